#include "ui/TextoInteiro.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace vortiga::ui {

namespace {
// The property holding the typing limit the edit had before it was first widened.
constexpr const char* kLimiteDigitado = "limiteDigitado";
} // namespace

void admiteTextoInteiro(QLineEdit* e, const QString& texto)
{
    if (!e)
        return;
    QVariant limite = e->property(kLimiteDigitado);
    if (!limite.isValid()) {
        limite = e->maxLength();
        e->setProperty(kLimiteDigitado, limite);
    }
    const int largura = std::max(limite.toInt(), static_cast<int>(texto.size()));
    if (e->maxLength() != largura)
        e->setMaxLength(largura);
}

void admiteTextoInteiro(QComboBox* c, const QString& texto)
{
    if (c)
        admiteTextoInteiro(c->lineEdit(), texto);
}

void mostraTextoInteiro(QLineEdit* e, const QString& texto)
{
    admiteTextoInteiro(e, texto);
    e->setText(texto);
}

} // namespace vortiga::ui
