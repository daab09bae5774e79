/*
 * Builds the named fields, lists and header groups that scope screens are put together from, and
 * moves values into and out of them. For a list box, mostraLista first undoes what an earlier
 * stored value did to the items, refills the box only if the items differ, and passes the choice
 * to escolheGuardado, which leaves the plain cases to escolhe. What has to be undone is remembered
 * on the items themselves, in two data roles, so no state is kept outside the box. The choice is
 * made with the box's signals blocked, so showing a value does not pass for a change by the user.
 */
#include "scope/Cabecalho.h"

#include "scope/Horizontal.h"
#include "text/Texto.h"
#include "ui/Componentes.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/TextoInteiro.h"
#include "ui/Traducao.h"

#include <QSignalBlocker>

namespace vortiga::escopo::tela {

// A width or a length limit of zero or less leaves Qt's default in place. The parent owns the
// field, and the object name set here is the one captions can be named after.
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
    // Disabled as well as read-only, so the field takes no focus either; code can still set its
    // text.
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
    // The size hint comes from the four characters set below and not from the longest item, so a
    // long description does not widen the screen; the minimum width above still holds.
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
    // The grid already belongs to the box; the pointer is only lent to the caller, who may pass
    // null if it is not needed.
    if (grade)
        *grade = l;
    return g;
}

void recarrega(QComboBox* c, const QStringList& itens)
{
    ui::defineItens(c, itens);
}

void escolhe(QComboBox* c, const QString& texto)
{
    const QSignalBlocker b(c);
    // An empty text is looked up among the shown texts, so it selects a blank item if the list has
    // one. Otherwise the index is -1, which leaves nothing selected.
    const int i = texto.isEmpty() ? c->findText(texto) : ui::indiceDoValor(c, texto);
    c->setCurrentIndex(i);
    if (c->isEditable() && i < 0) {
        // A stored text is shown whole, whatever the box's typing limit, in the interface's language
        // where the dictionary holds it; the box keeps it as stored (ui::valorDaLista).
        ui::mostraValor(c->lineEdit(), texto);
    }
}

namespace {

// Roles of the items that escolheGuardado touched: the item's own value while it shows a stored
// spelling, and the mark of an item added for a stored value the list lacks.
constexpr int kTextoProprio = Qt::UserRole + 71;
constexpr int kAcrescentado = Qt::UserRole + 72;

// The box's own items again: added items go, items showing a stored spelling get their own text.
void restauraItens(QComboBox* c)
{
    // Runs backwards because removing an item shifts the ones after it: with five items, taking
    // out number 4 leaves 0 to 3 where they were.
    for (int i = c->count() - 1; i >= 0; --i) {
        if (c->itemData(i, kAcrescentado).toBool()) {
            c->removeItem(i);
        } else if (const QVariant proprio = c->itemData(i, kTextoProprio); proprio.isValid()) {
            ui::defineValorDoItem(c, i, proprio.toString());
            // An invalid value marks the item as showing its own text again, so the next call
            // passes over it.
            c->setItemData(i, QVariant(), kTextoProprio);
        }
    }
}

} // namespace

// Shows a stored value even if the list lacks it. A value on the list is simply chosen; one that
// mesmoCodigo matches to an item is shown in that item's place; any other gets an item of its own
// at the end. In a list of five the added item has index 5, and the next call removes it before
// choosing again.
void escolheGuardado(QComboBox* c, const QString& texto)
{
    const QSignalBlocker b(c);
    restauraItens(c);
    // An editable box can show any text in its line and a blank value needs no item, so neither
    // touches the list.
    if (c->isEditable() || texto.trimmed().isEmpty() || ui::indiceDoValor(c, texto) >= 0) {
        escolhe(c, texto);
        return;
    }
    int i = -1;
    // The loop stops at the first match, so if several items match the value, the earliest one
    // shows it.
    for (int j = 0; j < c->count() && i < 0; ++j)
        if (mesmoCodigo(texto, ui::valorDoItem(c, j)))
            i = j;
    if (i >= 0) {
        // The item's own value has to be saved before defineValorDoItem below overwrites it, or
        // restauraItens would have nothing to put back.
        c->setItemData(i, ui::valorDoItem(c, i), kTextoProprio);
    } else {
        c->addItem(QString());
        i = c->count() - 1;
        c->setItemData(i, true, kAcrescentado);
    }
    ui::defineValorDoItem(c, i, texto);
    c->setCurrentIndex(i);
}

void mostraLista(QComboBox* c, const QStringList& itens, const QString& escolhido)
{
    {
        const QSignalBlocker b(c);
        restauraItens(c);
    }
    // Compared only after the items have been restored; an item added for the last stored value
    // would otherwise count as a difference. The order of the items counts too.
    QStringList atuais;
    for (int i = 0; i < c->count(); ++i)
        atuais << ui::valorDoItem(c, i);
    if (atuais != itens)
        recarrega(c, itens);
    escolheGuardado(c, escolhido);
}

void mostraMotivo(QComboBox* c, const QString& motivo, const QString& resumo)
{
    ui::mostraMotivo(c, motivo, resumo);
}

void mostraMotivoPropostas(QComboBox* c, const QStringList& numeros, bool lida, const QString& somente)
{
    // A reason is shown only for a list that was read and came back empty. Before the reading, or
    // with at least one number, an earlier reason is cleared.
    if (!lida || !numeros.isEmpty()) {
        mostraMotivo(c, {});
        return;
    }
    const Mensagem fora = somente.isEmpty() ? Mensagem()
                                            : Mensagem("A proposta %1 não está entre as que você pode ver.").arg(somente);
    mostraMotivo(c, ui::traduzida(ui::motivoListaPropostas(fora)), ui::tr_(QStringLiteral("Nenhuma")));
}

// The pointers are used unchecked, so the widgets must exist already.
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

// The three widgets for number, revision and item are made by the caller and move into the new
// group, which owns them from then on. The labels for the values are created here and handed back
// through r.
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
    // The three pairs above used columns 0 to 5, so the gap is column 6 and the header titles
    // start at 7.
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
        // Room for the value before there is one, and never less than its text (a long model or
        // client widens the header, never cut).
        g->setColumnMinimumWidth(coluna, valor == r.cliente ? 160 : 60);
        valor->setStyleSheet(QStringLiteral("font-weight: bold;"));
        g->addWidget(valor, 0, coluna++);
    }
    // Column 8 holds the client's value. After five more pairs coluna is 17, so the last stretch
    // falls on column 16, the size. A field added before these would shift both, and the fixed 8
    // would have to move with it.
    g->setColumnStretch(8, 2);
    g->setColumnStretch(coluna - 1, 1);
    return gbProposta;
}

// Only the texts are copied, so both headers keep their own labels. Both structures must have been
// filled by grupoProposta first, as no pointer is checked.
void copiaRotulos(const RotulosCabecalho& destino, const RotulosCabecalho& origem)
{
    ui::defineValor(destino.cliente, origem.cliente->text());
    ui::defineValor(destino.tag, origem.tag->text());
    ui::defineValor(destino.qtd, origem.qtd->text());
    ui::defineValor(destino.modelo, origem.modelo->text());
    ui::defineValor(destino.tamanho, origem.tamanho->text());
}

QGroupBox* grupoOutros(QWidget* pai, LinhasOutros& linhas, const NomesOutros& nomes)
{
    QGridLayout* g = nullptr;
    auto* gbOutros = grupo(pai, "gbOutros", QStringLiteral("Outros acessórios"), &g);
    g->addWidget(ui::novoRotulo(gbOutros, QStringLiteral("Qtde"), nomes.rotulos[0]), 0, 0);
    g->addWidget(ui::novoRotulo(gbOutros, QStringLiteral("Descrição"), nomes.rotulos[1]), 0, 1);
    g->addWidget(ui::novoRotulo(gbOutros, QStringLiteral("Código Symix"), nomes.rotulos[2]), 0, 2);
    for (int i = 0; i < 3; ++i) {
        // A reference, so the widgets made below land in the caller's rows, where leOutros and
        // mostraOutros find them.
        LinhaOutro& o = linhas[size_t(i)];
        o.quantidade = campo(gbOutros, nomes.campos[i][0], nomes.larguras[0]);
        o.descricao = lista(gbOutros, nomes.campos[i][1], nomes.larguras[1], true);
        o.descricao->setMaxVisibleItems(10);
        o.codigo = campo(gbOutros, nomes.campos[i][2], nomes.larguras[2]);
        g->addWidget(o.quantidade, i + 1, 0);
        g->addWidget(o.descricao, i + 1, 1);
        g->addWidget(o.codigo, i + 1, 2);
        // A row is written only with its description: its quantity and code take typing once the
        // row has one, so that nothing typed there is dropped by the save.
        QLineEdit* quantidade = o.quantidade;
        QLineEdit* codigo = o.codigo;
        // The pointers are captured by value because the handler outlives this function. A
        // description of spaces alone counts as none.
        const auto habilita = [quantidade, codigo](const QString& descricao) {
            const bool com = !descricao.trimmed().isEmpty();
            quantidade->setEnabled(com);
            codigo->setEnabled(com);
        };
        QObject::connect(o.descricao, &QComboBox::editTextChanged, gbOutros, habilita);
        // No signal has come yet, so the row is put in its empty state by hand: quantity and code
        // start disabled.
        habilita(QString());
    }
    g->setColumnStretch(1, 1);
    return gbOutros;
}

// The description is read through valorDaLista, which gives the stored value where the box shows a
// translation. Quantity and code are read from disabled fields as well.
void leOutros(const LinhasOutros& linhas, std::array<OutroItem, 3>& itens)
{
    for (size_t i = 0; i < linhas.size(); ++i)
        itens[i] = {linhas[i].quantidade->text(), ui::valorDaLista(linhas[i].descricao), linhas[i].codigo->text()};
}

void mostraOutros(const LinhasOutros& linhas, const std::array<OutroItem, 3>& itens, const QStringList& oferecidos)
{
    for (size_t i = 0; i < linhas.size(); ++i) {
        // The choice is made with the box's signals blocked, so the handler connected in
        // grupoOutros does not hear of it; that is why the enabling is worked out again below,
        // after the description is in place.
        mostraLista(linhas[i].descricao, oferecidos, itens[i].descricao);
        linhas[i].quantidade->setText(itens[i].quantidade);
        linhas[i].codigo->setText(itens[i].codigo);
        // The row's quantity and code take typing once it has a description (grupoOutros).
        const bool comDescricao = !linhas[i].descricao->currentText().trimmed().isEmpty();
        linhas[i].quantidade->setEnabled(comDescricao);
        linhas[i].codigo->setEnabled(comDescricao);
    }
}

} // namespace vortiga::escopo::tela
