// The manual line editor's pages "Preços" and "Impressão": the price lookup and the apply buttons,
// the save, the delete and the print commands.
#include "manual/EditorManual.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/Editores.h"
#include "documents/Estradas.h"
#include "manual/Gravacao.h"
#include "manual/Memorial.h"
#include "manual/VisaoPlanilha.h"
#include "proposals/Alteracao.h"
#include "proposals/Lista.h"
#include "session/Sessao.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vortiga::manual {

namespace {

// Builds the price and print tabs of the line editor and carries out their commands. The commands
// work on estado_: the UPK lookup runs on a copy of it, while the two apply commands change its
// price sheet directly, and the screen is brought up to date afterwards. A save puts the rows it
// left behind into estado_.lida, which the next save and the delete both use, and it enables the
// print buttons. Most print commands hand over the proposal number and version, but the memorial
// is printed from the price sheet in memory. The outcome is kept in saida_, where the caller finds
// it after the editor has closed.
QLineEdit* editCurto(QWidget* pai, const QString& nome, const QString& texto)
{
    QLineEdit* e = ui::novoEdit(pai, nome, 90);
    e->setText(texto);
    return e;
}

} // namespace

// The price commands use plPrecos and the three edits made here, so this page has to be built
// before any of them can run.
void EditorManual::montaPrecos()
{
    auto* pagina = new QWidget(paginas_);
    pagina->setObjectName(QStringLiteral("TabSheet5"));
    pagina->setProperty("vortiga_titulo", QStringLiteral("Preços"));

    plPrecos = new VisaoPlanilha(pagina);
    QPushButton* btnPesqUPK = ui::novoBotao(pagina, QStringLiteral("Pesquisa preços em UPK"), QStringLiteral("btnPesqUPK"));
    eValorUPK = editCurto(pagina, QStringLiteral("eValorUPK"), QString());
    QPushButton* btnAplicaUPK = ui::novoBotao(pagina, QStringLiteral("Aplica UPK"), QStringLiteral("btnAplicaUPK"));
    // Factor and discount both start filled because aplicaFatorDesc reads the two together and
    // gives up when either cannot be read.
    eFator = editCurto(pagina, QStringLiteral("eFator"), QStringLiteral("1"));
    eDesconto = editCurto(pagina, QStringLiteral("eDesconto"), QStringLiteral("0"));
    // Read through the one reader, in the interface language's format.
    ui::declaraNumero(eValorUPK, precos::campoNumero(precos::TipoNumero::Valor), QStringLiteral("Valor do UPK"));
    ui::declaraNumero(eFator, precos::campoNumero(precos::TipoNumero::FatorAplicado), QStringLiteral("Fator"));
    ui::declaraNumero(eDesconto, precos::campoNumero(precos::TipoNumero::Percentual), QStringLiteral("%Desc"));
    // The default goes in as a number with two decimals, not as a fixed text: the field is read in
    // the interface language's format, and a literal would tie it to one decimal sign.
    ui::mostraNumero(eValorUPK, 10.5, 2);
    // A family may give this button its own object name; an empty name in the descriptor falls
    // back to Button1. The caption is the same in both cases.
    const QString nomeFatorDesc = familia_.descritor().botaoFatorDesc.isEmpty() ? QStringLiteral("Button1")
                                                                                : familia_.descritor().botaoFatorDesc;
    QPushButton* btnFatorDesc = ui::novoBotao(pagina, QStringLiteral("Aplica Fator/Desc"), nomeFatorDesc);

    auto* comandos = new QHBoxLayout;
    comandos->addWidget(btnPesqUPK);
    comandos->addSpacing(12);
    comandos->addWidget(ui::novoRotulo(pagina, QStringLiteral("Valor do UPK"), QStringLiteral("lblValorUPK"), eValorUPK));
    comandos->addWidget(eValorUPK);
    comandos->addWidget(btnAplicaUPK);
    comandos->addSpacing(12);
    comandos->addWidget(ui::novoRotulo(pagina, QStringLiteral("Fator"), QStringLiteral("lblFator"), eFator));
    comandos->addWidget(eFator);
    comandos->addWidget(ui::novoRotulo(pagina, QStringLiteral("%Desc"), QStringLiteral("lblDesconto"), eDesconto));
    comandos->addWidget(eDesconto);
    comandos->addWidget(btnFatorDesc);
    comandos->addStretch(1);

    // After "Pesquisa preços em UPK": the rows in use that found no code or price.
    auto* lblSemUPK = new QLabel(pagina);
    // pesquisaUPK finds this label by its object name, as no member points to it. If the two names
    // stop matching, the notice silently no longer appears.
    lblSemUPK->setObjectName(QStringLiteral("lblSemUPK"));
    lblSemUPK->setWordWrap(true);
    lblSemUPK->hide();

    auto* coluna = new QVBoxLayout(pagina);
    coluna->addWidget(plPrecos, 1);
    coluna->addWidget(lblSemUPK);
    coluna->addLayout(comandos);

    // addTab returns the position at that moment. A tab inserted before this one later would leave
    // indicePrecos_ pointing at the wrong page.
    indicePrecos_ = paginas_->addTab(pagina, QStringLiteral("Preços"));

    // The sheet edits the state in place; no other field depends on it.
    connect(btnPesqUPK, &QPushButton::clicked, this, &EditorManual::pesquisaUPK);
    connect(btnAplicaUPK, &QPushButton::clicked, this, &EditorManual::aplicaUPK);
    connect(btnFatorDesc, &QPushButton::clicked, this, &EditorManual::aplicaFatorDesc);
}

// Creates rgIdioma, which idioma() reads, so this page must exist before a command that prints in
// a chosen language.
void EditorManual::montaImpressao()
{
    auto* pagina = new QWidget(paginas_);
    pagina->setObjectName(QStringLiteral("TabSheet6"));
    pagina->setProperty("vortiga_titulo", QStringLiteral("Impressão"));

    QPushButton* btnGravar = ui::novoBotao(pagina, QStringLiteral("Gravar"), QStringLiteral("btnGravar"));
    QPushButton* btnSair = ui::novoBotao(pagina, QStringLiteral("Sair"), QStringLiteral("btnSair"));
    btnImprFD = ui::novoBotao(pagina, QStringLiteral("Folha de Dados"), QStringLiteral("btnImprFD"));
    btnImprCapa = ui::novoBotao(pagina, QStringLiteral("Capa Fax"), QStringLiteral("btnImprCapa"));
    btnMemoPrecos = ui::novoBotao(pagina, QStringLiteral("Memorial Preços"), QStringLiteral("btnMemoPrecos"));
    btnComplCom = ui::novoBotao(pagina, QStringLiteral("Compl.Comercial"), QStringLiteral("btnComplCom"));
    btnFap = ui::novoBotao(pagina, QStringLiteral("FAP"), QStringLiteral("btnFap"));
    // The order of the captions is the language code: 0 is Português, 1 is Espanhol and 2 is
    // Inglês. idioma() hands the index on as it is, so reordering them changes the language
    // printed.
    rgIdioma = ui::novoGrupo(pagina, "rgIdioma", QStringLiteral("Idioma"),
                             {QStringLiteral("Português"), QStringLiteral("Espanhol"), QStringLiteral("Inglês")}, 1, 0);
    QPushButton* btnExcluir = ui::novoBotao(pagina, QStringLiteral("Excluir Item"), QStringLiteral("btnExcluir"));

    // Printing needs a saved line: a save enables the prints.
    for (QPushButton* b : {btnImprFD, btnImprCapa, btnMemoPrecos, btnComplCom, btnFap})
        b->setEnabled(false);

    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(24);
    grade->setVerticalSpacing(8);
    grade->addWidget(btnGravar, 0, 0);
    grade->addWidget(btnSair, 1, 0);
    // Row 2 of this column stays empty, which sets the delete button apart from Gravar and Sair.
    grade->addWidget(btnExcluir, 3, 0);
    grade->addWidget(btnImprFD, 0, 1);
    grade->addWidget(btnImprCapa, 1, 1);
    grade->addWidget(btnMemoPrecos, 2, 1);
    grade->addWidget(btnComplCom, 3, 1);
    grade->addWidget(btnFap, 4, 1);
    grade->addWidget(rgIdioma, 0, 2, 4, 1, Qt::AlignTop);
    for (int c = 0; c < 2; ++c)
        grade->setColumnMinimumWidth(c, 160);

    auto* linha = new QHBoxLayout;
    linha->addLayout(grade);
    linha->addStretch(1);
    auto* coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(24, 24, 24, 24);
    coluna->addLayout(linha);
    coluna->addStretch(1);

    paginas_->addTab(pagina, QStringLiteral("Impressão"));

    connect(btnGravar, &QPushButton::clicked, this, &EditorManual::grava);
    // Closing a visible QDialog goes through reject(), so Sair asks about unsaved values just as
    // Escape does.
    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(btnExcluir, &QPushButton::clicked, this, &EditorManual::exclui);
    connect(btnImprFD, &QPushButton::clicked, this, &EditorManual::imprimeFolha);
    connect(btnImprCapa, &QPushButton::clicked, this, &EditorManual::imprimeCapa);
    connect(btnMemoPrecos, &QPushButton::clicked, this, &EditorManual::imprimeMemorial);
    connect(btnComplCom, &QPushButton::clicked, this, &EditorManual::abreComplCom);
    connect(btnFap, &QPushButton::clicked, this, &EditorManual::imprimeFap);
}

quint8 EditorManual::idioma() const
{
    // An index below zero, meaning no choice, becomes 0 (Português). Without the lower bound, -1
    // would turn into 255 in a quint8.
    return quint8(std::max(0, rgIdioma->itemIndex()));
}

// ---------------------------------------------------------------------------------------------
// "Preços"

void EditorManual::pesquisaUPK()
{
    // The lookup works on a copy that replaces estado_ only once it has returned. If it throws
    // halfway, the values on screen and in the state stay as they were.
    EstadoLinha novo = estado_;
    try {
        familia_.pesquisaUPK(db::database(), novo);
        estado_ = std::move(novo);
    } catch (const EntradaInvalida& e) {
        // The exception carries both the message and the name of the field at fault, so the cursor
        // can be put where the correction is needed.
        ui::erro(this, e.aviso);
        focaCampo(e.campo);
        return;
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // The lookup was given the whole state and not just the sheet, so every widget is written
    // again.
    atualizaTela();
    if (auto* lbl = findChild<QLabel*>(QStringLiteral("lblSemUPK"))) {
        const std::optional<Mensagem> aviso = avisoSemUPK(estado_.planilha);
        // Without a notice the text is emptied and the label hidden, so a warning from an earlier
        // lookup does not outlive the rows it spoke of.
        ui::defineValor(lbl, aviso ? ui::traduzida(*aviso) : QString());
        lbl->setVisible(aviso.has_value());
    }
}

void EditorManual::aplicaUPK()
{
    if (!ui::leNumero(eValorUPK))
        return;
    // A returned message means the sheet refused the value: it is shown and the view is not
    // redrawn. An empty result means the value was applied.
    if (const auto m = estado_.planilha.aplicaUPK(eValorUPK->text())) {
        ui::avisa(this, *m);
        return;
    }
    // The view gets the address of the sheet inside estado_. pesquisaUPK assigns into that same
    // object, so the address stays the same after a lookup.
    plPrecos->mostra(&estado_.planilha);
}

void EditorManual::aplicaFatorDesc()
{
    // Both fields are read before either is used, so an unreadable discount does not leave the
    // factor applied on its own. The loop stops at the first field that fails.
    for (QLineEdit* e : {eFator, eDesconto})
        if (!ui::leNumero(e))
            return;
    if (const auto m = estado_.planilha.aplicaFatorDesc(eFator->text(), eDesconto->text())) {
        ui::avisa(this, *m);
        return;
    }
    plPrecos->mostra(&estado_.planilha);
}

// ---------------------------------------------------------------------------------------------
// "Impressão"

void EditorManual::grava()
{
    // When the save throws, nothing after it runs: lida keeps the earlier rows, gravado_ still
    // differs from what was typed, and saida_ is unchanged, so leaving the editor still asks about
    // the unsaved values.
    try {
        // The rows as this save left them: the next save compares with them.
        estado_.lida = familia_.grava(db::database(), propostas::autorDaSessao(), estado_);
    } catch (const EntradaInvalida& e) {
        // A field of the header (model, size, quantity ...) is not on this form: the message says which.
        ui::erro(this, e.aviso);
        focaCampo(e.campo);
        return;
    } catch (const db::DbError& e) {
        // A refusal of the rights check says why; any other failure says what was not saved.
        ui::erro(this, e);
        return;
    }
    // The rows exist now: a further save updates them.
    estado_.cab.linhaExiste = true;
    estado_.familiaExiste = true;
    // Copied last, after lida and the two flags are set, so that the comparison made on leaving
    // starts from the complete saved state.
    gravado_ = estado_;
    // A later save that fails does not take this back, because the first one did go through.
    saida_ = SaidaEditor::Gravado;
    for (QPushButton* b : {btnImprFD, btnImprCapa, btnComplCom, btnMemoPrecos, btnFap})
        b->setEnabled(true);
}

// Asks first, then deletes the line, and closes the editor only when the delete succeeded. After a
// refusal or a failure the editor stays open with its values.
void EditorManual::exclui()
{
    const CabecalhoLinha& c = estado_.cab;
    // The question names the price the item is stored at, as the editor read it.
    const db::RetratoLinhas lida = estado_.lida.value_or(db::RetratoLinhas{});
    // The rows are looked up by table name. The snapshot is held in a named local because this
    // iterator points into it and is used in the question below; a line never read or saved has no
    // entry, and the question then gets an empty text.
    const auto linhaLida = lida.find(QStringLiteral("LINHA_PROPOSTA"));
    if (!ui::confirma(this,
                      propostas::perguntaExclusaoItem({c.numero, c.versao}, c.linha, c.modelo, c.tamanho,
                                                      linhaLida == lida.end() ? QString() : linhaLida->second),
                      QStringLiteral("Atenção")))
        return;
    try {
        // The rows as last read or saved go along with the delete, or an empty set when there are
        // none.
        excluiLinhaManual(db::database(), propostas::autorDaSessao(), c.numero, c.versao, c.linha,
                          estado_.lida.value_or(db::RetratoLinhas{}));
    } catch (const propostas::AlteracaoRecusada& e) {
        ui::erro(this, e.aviso());
        return;
    } catch (const db::DbError& e) {
        // The three arguments fill %1 to %3, for example item 2, proposal and version. The %4 is
        // still open when the message is handed over together with the failure.
        ui::erro(this, e,
                 Mensagem("O item %1 da proposta %2 versão %3 não foi excluído: %4").arg(c.linha).arg(c.numero).arg(c.versao));
        return;
    }
    // Replaces a Gravado left by an earlier save. accept() closes without passing through
    // reject(), so there is no question about unsaved values of a line that is gone.
    saida_ = SaidaEditor::Excluido;
    accept();
}

void EditorManual::imprimeFolha()
{
    Sessao& s = sessao();
    // The session is brought to this proposal, line and language before the print starts. The same
    // values are also passed as arguments, with the line as a number there and as text in the
    // session.
    s.Num_Proposta_Atual = estado_.cab.numero;
    s.Versao_Proposta_Atual = estado_.cab.versao;
    s.Linha_Proposta_Atual = linhaTexto();
    s.Idioma_Impressao = idioma();
    documentos::imprimeFolhaManual(this, {estado_.cab.numero, estado_.cab.versao}, estado_.cab.linha, idioma());
}

void EditorManual::imprimeCapa()
{
    documentos::imprimeCapaFaxManual(this, {estado_.cab.numero, estado_.cab.versao});
}

void EditorManual::imprimeMemorial()
{
    // The qualifier is needed: inside the class the plain name finds this method, which takes no
    // arguments. The sheet comes from memory, so changes made since the last save are printed too.
    manual::imprimeMemorial(this, estado_.planilha, estado_.cab);
}

// The language is handed over as a function and not as a value, so a choice changed later still
// counts. The guarded pointer turns null when the editor is destroyed, and the function then
// answers 0, Português.
void EditorManual::abreComplCom()
{
    sessao().Num_Proposta_Atual = estado_.cab.numero;
    // The complement prints in the language chosen on this editor when it prints.
    documentos::abreComplCom1(this, {estado_.cab.numero, estado_.cab.versao},
                              [editor = QPointer<EditorManual>(this)] { return editor ? editor->idioma() : quint8(0); });
}

void EditorManual::imprimeFap()
{
    // Only number, version and language are set; the session's line is left alone because this
    // print is given none.
    Sessao& s = sessao();
    s.Num_Proposta_Atual = estado_.cab.numero;
    s.Versao_Proposta_Atual = estado_.cab.versao;
    s.Idioma_Impressao = idioma();
    documentos::imprimeFap(this, {estado_.cab.numero, estado_.cab.versao}, idioma());
}

} // namespace vortiga::manual
