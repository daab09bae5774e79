#include "scope/Cabecalho.h"

#include "ui/Componentes.h"
#include "ui/Traducao.h"

#include <QSignalBlocker>

namespace vortiga::escopo::tela {

QLineEdit* campo(QWidget* pai, const char* nome, int largura, int maximo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (largura > 0)
        e->setMinimumWidth(largura);
    if (maximo > 0)
        e->setMaxLength(maximo);
    return e;
}

QLineEdit* campoExibido(QWidget* pai, const char* nome, int largura)
{
    QLineEdit* e = campo(pai, nome, largura);
    e->setReadOnly(true);
    e->setEnabled(false);
    return e;
}

QComboBox* lista(QWidget* pai, const char* nome, int largura, bool editavel)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setEditable(editavel);
    if (editavel)
        c->setInsertPolicy(QComboBox::NoInsert);
    if (largura > 0)
        c->setMinimumWidth(largura);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(4);
    return c;
}

QGroupBox* grupo(QWidget* pai, const char* nome, const QString& titulo, QGridLayout** grade)
{
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QLatin1String(nome));
    auto* l = new QGridLayout(g);
    l->setContentsMargins(6, 4, 6, 4);
    l->setVerticalSpacing(3);
    if (grade)
        *grade = l;
    return g;
}

void recarrega(QComboBox* c, const QStringList& itens)
{
    const QSignalBlocker b(c);
    c->clear();
    c->addItems(itens);
    c->setCurrentIndex(-1);
    if (c->isEditable())
        c->setEditText(QString());
}

void escolhe(QComboBox* c, const QString& texto)
{
    const QSignalBlocker b(c);
    const int i = c->findText(texto);
    c->setCurrentIndex(i);
    if (c->isEditable() && i < 0)
        c->setEditText(texto);
}

void mostraLista(QComboBox* c, const QStringList& itens, const QString& escolhido)
{
    QStringList atuais;
    for (int i = 0; i < c->count(); ++i)
        atuais << c->itemText(i);
    if (atuais != itens)
        recarrega(c, itens);
    escolhe(c, escolhido);
}

void habilita(std::initializer_list<QWidget*> ws, bool sim)
{
    for (QWidget* w : ws)
        w->setEnabled(sim);
}

QStringList textos(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* t : l)
        r << QString::fromUtf8(t);
    return r;
}

QGroupBox* grupoProposta(QWidget* pai, QWidget* numero, QWidget* versao, QWidget* item, RotulosCabecalho& r)
{
    QGridLayout* g = nullptr;
    auto* gbProposta = grupo(pai, "gbProposta", QStringLiteral("Proposta"), &g);
    const std::pair<const char*, QWidget*> campos[] = {{"Numero", numero}, {"Revisão", versao}, {"Item", item}};
    const char* const nomes[] = {"lblNumero", "lblRevisao", "lblItem"};
    int coluna = 0;
    for (int i = 0; i < 3; ++i) {
        campos[i].second->setParent(gbProposta);
        g->addWidget(ui::novoRotulo(gbProposta, QString::fromUtf8(campos[i].first), nomes[i], campos[i].second), 0, coluna++);
        g->addWidget(campos[i].second, 0, coluna++);
    }
    g->setColumnMinimumWidth(coluna++, 20);
    r.cliente = ui::novoRotulo(gbProposta, QString(), "lblCli");
    r.tag = ui::novoRotulo(gbProposta, QString(), "lblTag");
    r.qtd = ui::novoRotulo(gbProposta, QString(), "lblQtd");
    r.modelo = ui::novoRotulo(gbProposta, QString(), "lblMod");
    r.tamanho = ui::novoRotulo(gbProposta, QString(), "lblTam");
    const std::pair<const char*, QLabel*> cabecalho[] = {
        {"Cliente:", r.cliente}, {"Tag:", r.tag}, {"Qtd:", r.qtd}, {"Modelo:", r.modelo}, {"Tamanho:", r.tamanho}};
    int n = 0;
    for (const auto& [titulo, valor] : cabecalho) {
        g->addWidget(ui::novoRotulo(gbProposta, QString::fromUtf8(titulo), QStringLiteral("lblTitulo%1").arg(++n)), 0,
                     coluna++);
        valor->setMinimumWidth(valor == r.cliente ? 160 : 60);
        valor->setStyleSheet(QStringLiteral("font-weight: bold;"));
        g->addWidget(valor, 0, coluna++);
    }
    g->setColumnStretch(8, 2);
    g->setColumnStretch(coluna - 1, 1);
    return gbProposta;
}

} // namespace vortiga::escopo::tela
