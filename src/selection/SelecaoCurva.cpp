/*
 * Shows the outcome of the last selection run held in the shared context: accepted sizes with
 * their figures, or refused sizes with their reasons. mostraCandidatos is the way in: it chooses
 * the view, fills the header, which also loads the unit standard, and then the grid, which
 * converts its figures with that standard. A grid row reaches its candidate through indices_ and
 * indiceDaLinha, and the curve and accept buttons work on the index obtained. Accepting records
 * that index in the context and refreshes the selected-pump form. Going back hides the window,
 * while closing it calls liberaTodos on the context.
 */
#include "ui/Componentes.h"
#include "selection/SelecaoCurva.h"

#include "catalogue/DadosBombaSelecionada.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "selection/Curva.h"
#include "selection/EquipSelecionado.h"
#include "selection/SelecaoEquip.h"
#include "session/Sessao.h"
#include "text/Numero.h"
#include "text/Texto.h"
#include "ui/Ajuda.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"
#include "units/Unidades.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vortiga::selecao {

namespace {

// Grid columns: TEMPORAL column and its stored width.
struct ColunaGrade {
    const char* campo;
    // A minimum rather than a fixed width: preencheGrade widens the column when its title or a
    // value needs more.
    int largura;
};
// The order is the column number. It must match both title lists (montaTela and titulosGrade), the
// constants below and the literal column numbers in preencheGrade, so a column inserted here moves
// all of those.
constexpr ColunaGrade kColunas[] = {
    {"MODELO", 105}, {"TAMANHO", 70}, {"RENDIMENTO", 84}, {"ROTACAO", 63}, {"POTENCIA", 62},
    {"NPSH", 41},    {"DIAM_ROTOR_INTERNO", 100}, {"DIAM_ROTOR_EXT", 105}, {"HCALC", 56},
    {"MOTIVO", 320}, // why a size was refused (the refused-sizes lists only)
};
constexpr int kNumColunas = static_cast<int>(std::size(kColunas));
constexpr int kColRendimento = 2;
constexpr int kColNpsh = 5;
constexpr int kColMotivo = 9;

// Header field for display: it is created disabled, and its text comes from preencheCabecalho.
QLineEdit* campo(QWidget* pai, const char* nome, int largura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setEnabled(false);
    e->setMinimumWidth(largura);
    return e;
}



// The flags leave out Qt::ItemIsEditable, so the cell can be selected but not typed over. The
// table owns the item once setItem receives it.
QTableWidgetItem* celula(const QString& texto, bool numero)
{
    auto* i = new QTableWidgetItem(texto);
    i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    i->setTextAlignment(numero ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
    return i;
}

} // namespace

// Qt::Window makes this a separate window even when it has a parent. The context is held by a
// QPointer, which turns null when the context is destroyed; hence the null tests in the methods
// below.
Tfselecaocurva::Tfselecaocurva(ContextoSelecao* contexto, QWidget* pai) : QWidget(pai, Qt::Window), contexto_(contexto)
{
    setObjectName(QStringLiteral("fselecaocurva"));
    setWindowTitle(QStringLiteral("Seleção da curva"));
    montaTela();
    ui::dimensionaJanela(this, QSize(980, 560));
}

// Runs once, from the constructor. The signals are connected last because atualizaBotoes, which
// currentCellChanged calls, needs the grid and both buttons to exist.
void Tfselecaocurva::montaTela()
{
    auto* raiz = new QVBoxLayout(this);

    auto* cabecalho = new QGridLayout;
    Edit6 = campo(this, "Edit6", 110);
    Edit7 = campo(this, "Edit7", 40);
    Edit1 = campo(this, "Edit1", 160);
    Edit2 = campo(this, "Edit2", 80);
    Edit3 = campo(this, "Edit3", 80);
    Edit4 = campo(this, "Edit4", 80);
    Edit5 = campo(this, "Edit5", 60);
    // Unit captions, empty until preencheCabecalho has read the unit standard.
    Label6 = ui::novoRotulo(this, QString(), "Label6");
    Label7 = ui::novoRotulo(this, QString(), "Label7");
    Label8 = ui::novoRotulo(this, QString(), "Label8");
    cabecalho->addWidget(ui::novoRotulo(this, QStringLiteral("Num.proposta"), "lblNumProposta", Edit6), 0, 0);
    cabecalho->addWidget(Edit6, 0, 1);
    cabecalho->addWidget(ui::novoRotulo(this, QStringLiteral("Item"), "lblItem", Edit7), 0, 3);
    cabecalho->addWidget(Edit7, 0, 4);
    cabecalho->addWidget(ui::novoRotulo(this, QStringLiteral("Modelo"), "lblModelo", Edit1), 0, 6);
    cabecalho->addWidget(Edit1, 0, 7, 1, 2);
    cabecalho->addWidget(ui::novoRotulo(this, QStringLiteral("Vazão"), "lblVazao", Edit2), 1, 0);
    cabecalho->addWidget(Edit2, 1, 1);
    cabecalho->addWidget(Label6, 1, 2);
    cabecalho->addWidget(ui::novoRotulo(this, QStringLiteral("Altura manométrica"), "lblAltura", Edit3), 1, 3);
    cabecalho->addWidget(Edit3, 1, 4);
    cabecalho->addWidget(Label7, 1, 5);
    cabecalho->addWidget(ui::novoRotulo(this, QStringLiteral("NPSH disponível"), "lblNpsh", Edit4), 1, 6);
    cabecalho->addWidget(Edit4, 1, 7);
    cabecalho->addWidget(Label8, 1, 8);
    cabecalho->addWidget(ui::novoRotulo(this, QStringLiteral("Rotação"), "lblRotacao", Edit5), 1, 9);
    cabecalho->addWidget(Edit5, 1, 10);
    cabecalho->addWidget(ui::novoRotulo(this, QStringLiteral("rpm"), "lblRpm"), 1, 11);
    cabecalho->setColumnStretch(12, 1);
    raiz->addLayout(cabecalho);

    gbTamanhos = new QGroupBox(QStringLiteral("Tamanhos encontrados"), this);
    gbTamanhos->setObjectName(QStringLiteral("gbTamanhos"));
    auto* grupo = new QVBoxLayout(gbTamanhos);
    dbgSelecao = new QTableWidget(0, kNumColunas, gbTamanhos);
    dbgSelecao->setObjectName(QStringLiteral("dbgSelecao"));
    // Whole-row, single selection lets currentRow() stand for the one candidate that the buttons
    // act on.
    dbgSelecao->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgSelecao->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgSelecao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgSelecao->verticalHeader()->setVisible(false);
    dbgSelecao->horizontalHeader()->setHighlightSections(false);
    dbgSelecao->setAlternatingRowColors(true);
    // Provisional titles without units; titulosGrade replaces them each time mostraCandidatos
    // runs.
    dbgSelecao->setHorizontalHeaderLabels({QStringLiteral("Modelo"), QStringLiteral("Tamanho"),
                                           QStringLiteral("Rendimento (%)"), QStringLiteral("Rotação (rpm)"),
                                           QStringLiteral("Potencia"), QStringLiteral("NPSH Req."),
                                           QStringLiteral("Diam.Rotor Int(mm)"), QStringLiteral("Diam.Rotor Ext(mm)"),
                                           QStringLiteral("H ajustado"), QStringLiteral("Motivo")});
    for (int c = 0; c < kNumColunas; ++c)
        dbgSelecao->setColumnWidth(c, kColunas[c].largura);
    grupo->addWidget(dbgSelecao);
    // Shares the group box with the grid; after a fill exactly one of the two is visible.
    lblSemTamanhos = ui::novoRotulo(gbTamanhos, QString(), QStringLiteral("lblSemTamanhos"));
    lblSemTamanhos->setWordWrap(true);
    lblSemTamanhos->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSemTamanhos->hide();
    grupo->addWidget(lblSemTamanhos, 1);
    raiz->addWidget(gbTamanhos, 1);

    auto* botoes = new QHBoxLayout;
    BitBtn7 = ui::novoBotao(this, QStringLiteral("&Ajuda"), "BitBtn7");
    BitBtn6 = ui::novoBotao(this, QStringLiteral("&Vel. Periférica"), "BitBtn6");
    BitBtn4 = ui::novoBotao(this, QStringLiteral("&Voltar"), "BitBtn4");
    BitBtn2 = ui::novoBotao(this, QStringLiteral("C&urva"), "BitBtn2");
    BitBtn3 = ui::novoBotao(this, QStringLiteral("&Aceitar"), "BitBtn3");
    BitBtn5 = ui::novoBotao(this, QStringLiteral("&Sair"), "BitBtn5");
    BitBtn2->setDefault(true);
    BitBtn2->setEnabled(false); // until a candidate is current
    botoes->addWidget(BitBtn7);
    botoes->addStretch(1);
    for (QPushButton* b : {BitBtn6, BitBtn4, BitBtn2, BitBtn3, BitBtn5})
        botoes->addWidget(b);
    raiz->addLayout(botoes);

    connect(BitBtn7, &QPushButton::clicked, this, [this] { abreAjuda(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    // "C&urva": a new curve view of the current candidate, shown without waiting.
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        // The row is resolved at the click, and the view receives the index into resultado.linhas,
        // not the grid row, since the two orders can differ.
        const int indice = indiceDaLinha(dbgSelecao->currentRow());
        if (indice < 0 || !contexto_)
            return;
        auto* vista = new Tfcurva(contexto_, indice, this);
        vista->show();
        vista->raise();
        vista->activateWindow();
    });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { close(); });
    connect(dbgSelecao, &QTableWidget::currentCellChanged, this, [this] { atualizaBotoes(); });
    // With no rows yet, currentRow() is -1, so both candidate buttons start disabled.
    atualizaBotoes();
}

// Rewrites the titles with the units in use. The unit is joined after the translation, so the text
// looked up stays the same for every standard: "Potencia" with unit "kW" gives "Potencia (kW)"
// when left untranslated. NPSH takes the head unit.
void Tfselecaocurva::titulosGrade(const QString& unidadePotencia, const QString& unidadeAltura)
{
    // Column 6 shows the inner impeller diameter and column 7 the outer one.
    auto t = [](const char* texto) { return ui::tr_(QString::fromUtf8(texto)); };
    const QStringList titulos{
        t("Modelo"),
        t("Tamanho"),
        t("Rendimento (%)"),
        t("Rotação (rpm)"),
        t("Potencia") + QStringLiteral(" (") + unidadePotencia + QLatin1Char(')'),
        t("NPSH Req.") + QLatin1Char('(') + unidadeAltura + QLatin1Char(')'),
        t("Diam.Rotor Int(mm)"),
        t("Diam.Rotor Ext(mm)"),
        t("H ajustado") + QStringLiteral(" (") + unidadeAltura + QLatin1Char(')'),
        t("Motivo"),
    };
    dbgSelecao->setHorizontalHeaderLabels(titulos);
}

// Needs a live context, which mostraCandidatos has checked. Besides filling the header it sets
// padrao_ and the grid titles, so it has to run before preencheGrade.
void Tfselecaocurva::preencheCabecalho()
{
    const Sessao& s = sessao();
    const hidraulica::EntradaSelecao& e = contexto_->entrada;
    Edit6->setText(s.Num_Proposta_Atual);
    Edit7->setText(s.Linha_Proposta_Atual);
    Edit1->setText(e.modelo);
    Edit2->setText(e.vazao);
    Edit3->setText(e.altura);
    Edit4->setText(e.npshDisponivel);
    // The speed text of the input wins. When it is blank and the run holds a nonzero
    // Rotacao_Digitada, that number is shown: "" with 1750 shows "1750", while "" with 0 stays
    // empty.
    Edit5->setText(!e.rotacao.trimmed().isEmpty() || contexto_->resultado.Rotacao_Digitada == 0
                       ? e.rotacao
                       : QString::number(contexto_->resultado.Rotacao_Digitada));

    std::optional<PadraoUnitario> padrao;
    // A failed read is not reported here: the window still opens, without the standard.
    try {
        padrao = Carga_Padrao_Unitario(db::database(), e.padraoUnitario);
    } catch (const db::DbError&) {
        padrao.reset(); // the captions stay empty
    }
    // Kept so that the rows are converted with the same standard as the titles, also when the grid
    // is refilled later without reading the database again.
    padrao_ = padrao;
    const QString vazao = padrao ? padrao->Q_ORIGEM : QString();
    // Every column in the units of the standard, as the figures of a candidate are shown.
    const catalogo::FigurasCandidato unidades =
        catalogo::figurasCandidato(hidraulica::Candidato{}, contexto_->resultado.Fatores_Unidade_, padrao);
    Label6->setText(vazao);
    Label7->setText(padrao ? padrao->H_ORIGEM : QString());
    // The available NPSH is a head, so it carries the head unit.
    Label8->setText(padrao ? padrao->H_ORIGEM : QString());
    // The blank candidate above serves just to obtain the unit captions; its figures are not used.
    titulosGrade(unidades.potencia.unidade, unidades.altura.unidade);
}

// Rebuilds the grid from the context's results according to vista_, which the caller sets first.
// Rows, index map, hidden columns, widths, group title, empty-list message and buttons are all
// renewed together.
void Tfselecaocurva::preencheGrade()
{
    dbgSelecao->setRowCount(0);
    indices_.clear();
    if (!contexto_)
        return;
    const hidraulica::ResultadoSelecao& r = contexto_->resultado;
    // Base address for turning a candidate pointer into its index. The subtraction below is valid
    // because aceitos() points into this same vector.
    const hidraulica::Candidato* inicio = r.linhas.empty() ? nullptr : r.linhas.data();
    auto linha = [&](const hidraulica::Candidato& c, bool completa) {
        const int l = dbgSelecao->rowCount();
        dbgSelecao->insertRow(l);
        dbgSelecao->setItem(l, 0, celula(c.modelo, false));
        dbgSelecao->setItem(l, 1, celula(c.tamanho, false));
        dbgSelecao->setItem(l, 3, celula(QString::number(c.rotacao), true));
        // A refused size gets model, size, speed and reason; the columns left without an item are
        // hidden further down.
        if (!completa) {
            dbgSelecao->setItem(l, kColMotivo, celula(ui::traduzida(c.mensagemRecusa()), false));
            return;
        }
        // Power, NPSH and head are converted to the standard's units, whereas the diameters are
        // written as stored, under titles fixed in mm.
        const catalogo::FigurasCandidato f = catalogo::figurasCandidato(c, r.Fatores_Unidade_, padrao_);
        dbgSelecao->setItem(l, 2, celula(numero::mostra(f.rendimento.valor, 2), true));
        dbgSelecao->setItem(l, 4, celula(numero::mostra(f.potencia.valor, 2), true));
        dbgSelecao->setItem(l, 5, celula(numero::mostra(f.npsh.valor, 2), true));
        dbgSelecao->setItem(l, 6, celula(QString::number(c.diamInterno), true));
        dbgSelecao->setItem(l, 7, celula(QString::number(c.diamExt), true));
        dbgSelecao->setItem(l, 8, celula(numero::mostra(f.altura.valor, 2), true));
    };
    // The refused views leave indices_ empty, so indiceDaLinha answers -1 and no refused size can
    // be accepted or plotted.
    if (vista_ == Vista::VelocidadePeriferica) {
        for (const hidraulica::Candidato& c : r.linhas)
            if (c.velPerif == QLatin1String("F"))
                linha(c, false);
    } else if (vista_ == Vista::Recusados) {
        for (const hidraulica::Candidato* c : r.recusados())
            linha(*c, false);
    } else {
        for (const hidraulica::Candidato* c : r.aceitos()) {
            // Records the place in linhas, not in the accepted list: if the first accepted size is
            // linhas[4], row 0 maps to 4.
            indices_.push_back(static_cast<int>(c - inicio));
            linha(*c, true);
        }
    }
    // Series without published efficiency and NPSH show neither.
    const QString serie = r.linhas.empty() ? contexto_->entrada.modelo : r.linhas.front().modelo;
    // Compares the first nine characters without regard to case, so "Torvegolt 80" matches too.
    const bool semRendimento = serie.trimmed().toUpper().left(9) == QLatin1String("TORVEGOLT");
    // The refused-sizes lists show the size and the reason; the operating data belong to the
    // candidates.
    const bool recusados = vista_ != Vista::Candidatos;
    // Set in both directions on each fill, so columns hidden for a refused list return with the
    // candidates.
    for (int c : {4, 6, 7, 8})
        dbgSelecao->setColumnHidden(c, recusados);
    dbgSelecao->setColumnHidden(kColRendimento, semRendimento || recusados);
    dbgSelecao->setColumnHidden(kColNpsh, semRendimento || recusados);
    dbgSelecao->setColumnHidden(kColMotivo, !recusados);
    // The stored widths, widened where a title or a value would be cut. Only the columns shown
    // are measured: a hidden one has no width to widen, and is measured when it shows again.
    for (int c = 0; c < kNumColunas; ++c) {
        if (dbgSelecao->isColumnHidden(c))
            continue;
        dbgSelecao->resizeColumnToContents(c);
        // With a stored width of 105, contents needing 90 keep 105 and contents needing 130 give
        // 130.
        dbgSelecao->setColumnWidth(c, std::max(kColunas[c].largura, dbgSelecao->columnWidth(c)));
    }
    ui::defineTitulo(gbTamanhos, recusados ? QStringLiteral("Tamanhos recusados") : QStringLiteral("Tamanhos encontrados"));
    // Makes the first row current, which mostraCandidatos relies on to choose the initial
    // candidate. An empty grid has no current row.
    if (dbgSelecao->rowCount() > 0)
        dbgSelecao->setCurrentCell(0, 0);
    // A list without sizes says why instead: the run judged none (a liquid beyond the viscosity
    // charts, a series without curves at the speed), or none was refused for peripheral speed.
    Mensagem semTamanhos;
    if (dbgSelecao->rowCount() == 0)
        semTamanhos = vista_ == Vista::VelocidadePeriferica
                          ? Mensagem("Nenhum tamanho foi recusado pela velocidade periférica.")
                          : r.motivoSemCandidatos();
    ui::defineValor(lblSemTamanhos, semTamanhos.vazia() ? QString() : ui::traduzida(semTamanhos));
    lblSemTamanhos->setVisible(!semTamanhos.vazia());
    dbgSelecao->setVisible(semTamanhos.vazia());
    atualizaBotoes();
}

int Tfselecaocurva::indiceDaLinha(int linha) const
{
    // Besides the view and the row range, the stored index is checked against the present results,
    // because a new run can replace them before the grid is refilled. With indices_ {4, 1}, row 1
    // gives 1 and row 2 gives -1.
    if (vista_ != Vista::Candidatos || linha < 0 || linha >= static_cast<int>(indices_.size()) || !contexto_)
        return -1;
    const int i = indices_[static_cast<size_t>(linha)];
    return i >= 0 && i < static_cast<int>(contexto_->resultado.linhas.size()) ? i : -1;
}

// Accepting and plotting share one condition: the current row must lead to a candidate.
void Tfselecaocurva::atualizaBotoes()
{
    const bool corrente = indiceDaLinha(dbgSelecao->currentRow()) >= 0;
    BitBtn3->setEnabled(corrente);
    BitBtn2->setEnabled(corrente);
}

// To be called after each run, once entrada and resultado are in the context; until then the grid
// and indices_ describe the previous run.
void Tfselecaocurva::mostraCandidatos()
{
    if (!contexto_)
        return;
    // An empty list always says why: the refused sizes are listed with their reasons.
    const Mensagem semCandidatos = contexto_->resultado.motivoSemCandidatos();
    vista_ = semCandidatos.vazia() ? Vista::Candidatos : Vista::Recusados;
    // Translated before the header and grid are filled, so the titles with units are written
    // afterwards and stay.
    ui::Traduz_Form(this);
    preencheCabecalho();
    preencheGrade();
    // Replaces whatever index the context held, with -1 when refused sizes are listed. Moving to
    // another row does not update it; BitBtn3Click does.
    contexto_->candidato = indiceDaLinha(dbgSelecao->currentRow()); // the first row, or none
    show();
    raise();
    activateWindow();
    if (!semCandidatos.vazia())
        ui::informa(this, semCandidatos);
}

void Tfselecaocurva::BitBtn6Click()
{
    // The view stays on this list until mostraCandidatos runs again; the context's candidate is
    // left as it was.
    vista_ = Vista::VelocidadePeriferica;
    preencheGrade();
}

void Tfselecaocurva::BitBtn4Click()
{
    ui::avisa(this, QStringLiteral("Os dados não foram Gravados"));
    if (contexto_ && contexto_->fSelecaoEquip) {
        contexto_->fSelecaoEquip->show();
        contexto_->fSelecaoEquip->raise();
        contexto_->fSelecaoEquip->activateWindow();
    }
    // Hidden, not closed: closeEvent would call liberaTodos, and the duty-point form still needs
    // the context.
    hide();
}

// Accepts the current row. Everything that can fail in the database comes before the context's
// candidate is changed, so an error leaves the earlier choice in place.
void Tfselecaocurva::BitBtn3Click()
{
    const int indice = indiceDaLinha(dbgSelecao->currentRow());
    // The button is disabled in this case, but the method is public and can be called without it.
    if (indice < 0) {
        ui::avisa(this, QStringLiteral("Escolha na lista o tamanho a aceitar."));
        return;
    }
    // A reference on purpose: the column data written below must land in the shared results, not
    // in a copy.
    hidraulica::Candidato& c = contexto_->resultado.linhas[static_cast<size_t>(indice)];
    try {
        const QSqlDatabase db = db::database();
        const catalogo::DadosSerie serie = catalogo::carregaDadosSerie(db, c.modelo);
        // Series with another datasheet type need no column dimensions and go straight to being
        // recorded.
        if (serie.tipoDatasheet == QLatin1String("V")) {
            const catalogo::DimensoesColuna dimensoes = catalogo::carregaDimensoesColuna(db, c.modelo, c.tamanho);
            // Created after the dimensions have loaded, so a failed read does not leave an empty
            // column on the candidate. An existing one is reused.
            if (!c.coluna)
                c.coluna = hidraulica::Dados_Coluna{};
            catalogo::aplicaAceite(*c.coluna, c, dimensoes);
        }
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // Set before the form is refreshed, since mostraSelecionado receives no index of its own.
    contexto_->candidato = indice;
    if (contexto_->fEquipSelecionado)
        contexto_->fEquipSelecionado->mostraSelecionado();
}

void Tfselecaocurva::abreAjuda()
{
    ui::abreAjudaDoFormulario(this);
}

// Reached from the exit button through close() as well as from the window frame. It ends the
// selection through the context, where the back button just hides this window.
void Tfselecaocurva::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (contexto_)
        contexto_->liberaTodos();
}

} // namespace vortiga::selecao
