#include "ui/TextoInteiro.h"

#include "db/Sql.h"

#include <QComboBox>
#include <QHash>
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

void limitaPelasColunas(const QSqlDatabase& db, const QString& tabela, std::initializer_list<CampoColuna> campos)
{
    QHash<QString, int> larguras;
    try {
        larguras = db::largurasTexto(db, tabela);
    } catch (const db::DbError&) {
        return; // the limits the fields were built with stay
    }
    for (const CampoColuna& c : campos)
        limitaALargura(c.campo, larguras.value(QString::fromLatin1(c.coluna).toUpper()));
}

void limitaALargura(QWidget* campo, int largura)
{
    QLineEdit* e = qobject_cast<QLineEdit*>(campo);
    if (auto* combo = qobject_cast<QComboBox*>(campo))
        e = combo->lineEdit();
    if (!e || largura <= 0)
        return;
    // The column's width is the limit for new typing from now on (see admiteTextoInteiro).
    e->setProperty(kLimiteDigitado, largura);
    e->setMaxLength(std::max(largura, static_cast<int>(e->text().size())));
}

void admiteItensInteiros(QComboBox* c)
{
    if (!c || !c->lineEdit())
        return;
    QString maior;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).size() > maior.size())
            maior = c->itemText(i);
    admiteTextoInteiro(c, maior);
}

void mostraTextoInteiro(QLineEdit* e, const QString& texto)
{
    admiteTextoInteiro(e, texto);
    e->setText(texto);
}

} // namespace vortiga::ui
