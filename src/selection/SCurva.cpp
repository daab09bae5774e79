/*
 * Loads, draws and prints the curves of pumps combined in series or parallel for the candidate
 * held by the pump-curve view. Each show event runs FormActivate, which reads the candidate and
 * the duty-point form through the shared selection context and leaves either chart data in dados_
 * or a reason in aviso_. Painting reads only those two, so a repaint makes no database query.
 * Printing takes its own path: entradaFolha gathers the screen fields again, the sheet is prepared
 * from them, and only then is the printer involved. The back button, closing the window and a
 * successful print all end in BitBtn1Click, which brings the pump-curve view back.
 */
#include "selection/SCurva.h"

#include "catalogue/DadosBombaSelecionada.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "print/Impressao.h"
#include "selection/ContextoSelecao.h"
#include "selection/Curva.h"
#include "selection/SelecaoEquip.h"
#include "text/Numero.h"
#include "text/Texto.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/PintorGrafico.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "units/Unidades.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vortiga::selecao {

using curvas::FalhaAssociacao;
using curvas::TipoAssociacao;

namespace {

// The text is translated first and its places filled afterwards, so a translation has to keep %1,
// and both %1 and %2 in the text for point D.
const QString kSerie = QStringLiteral("Curva da Associação de %1 Bombas em Série");
const QString kParalelo = QStringLiteral("Curva da Associação de %1 Bombas em Paralelo");
const QString kPontoD = QStringLiteral("Ponto D = (%1, %2)");

QString textoFalha(const FalhaAssociacao& f) { return f.preenche(ui::tr_(f.modelo)); }

// The view's chart in the area `r`; without a chart, the reason in its place.
void pintaAssociacao(QPainter& p, const QRect& r, const Tfscurva& vista)
{
    // This test has to come first: without data desenho() returns an empty drawing, and the user
    // would see no reason for the missing chart.
    if (!vista.dados()) {
        p.setPen(Qt::black);
        p.drawText(r.adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, vista.aviso());
        return;
    }
    // The frame depends only on the size of the area, so resizing the window lays the whole chart
    // out again from the same data.
    const curvas::DesenhoAssociacao d = vista.desenho(Tfscurva::quadroPara(r.size()));
    ui::PintorGrafico pintor(p);
    pintor.grade(d.grade);
    pintor.curva(d.sistema, ui::PintorGrafico::azul());
    pintor.curva(d.bomba, ui::PintorGrafico::lima());
    pintor.curva(d.associacao, ui::PintorGrafico::vermelho());
    pintor.curva(d.agua, ui::PintorGrafico::vermelho());
    // The entries refer to the optionals inside `d` instead of copying them, so `d` must outlive
    // this table. A point that does not exist is an empty optional and is skipped below.
    const struct {
        const std::optional<curvas::Marcador>& m;
        const char* letra;
    } marcadores[] = {{d.marcadorA, "A"}, {d.marcadorB, "B"}, {d.marcadorC, "C"}, {d.marcadorD, "D"}};
    for (const auto& m : marcadores)
        if (m.m)
            pintor.marcador(*m.m, QLatin1String(m.letra));
    if (d.legendas) {
        const QString linhas[] = {curvas::kLegendaA, curvas::kLegendaB, curvas::kLegendaC};
        for (int i = 0; i < 3; ++i)
            pintor.texto(curvas::legenda(d.escala.quadro, i + 1), ui::tr_(linhas[i]), ui::PintorGrafico::preto());
    }
}


// The number of associated pumps typed on the duty-point form, as its declared field reads it;
// nothing when it does not read as a whole number (or is empty).
std::optional<int> qtdAssociadas(const TfSelecaoEquip* f)
{
    // With 2.5 typed the truncated value is 2, which differs, so nothing is returned; 3 gives 3.
    // Zero gets through these tests, and leAssociacao refuses it with a message of its own.
    const numero::Leitura l = ui::leituraNumero(f->eQtdAssoc);
    if (!l.lido() || !l.valor || *l.valor > std::numeric_limits<int>::max() || std::trunc(*l.valor) != *l.valor)
        return std::nullopt;
    return static_cast<int>(*l.valor);
}

// What a declared field of the duty-point form holds, as its reader reads it, written as the sheet's
// inputs read numbers ("1.200" typed in Portuguese gives "1200"); a text the reader refuses, as
// typed, for the sheet to refuse it.
QString textoLido(const QLineEdit* e)
{
    const numero::Leitura l = ui::leituraNumero(e);
    // Seventeen significant digits let a double be read back exactly, at the price that 0.1 is
    // written as 0.10000000000000001. An empty field has no value and goes on as its own text.
    return l.lido() && l.valor ? QString::number(*l.valor, 'g', 17) : e->text();
}

} // namespace

Tfscurva::Tfscurva(Tfcurva* vista) : QWidget(vista, Qt::Window), vista_(vista)
{
    preparaJanelaCurva(this, "fscurva");
    montaTela();
    ui::dimensionaJanela(this, QSize(1280, 800));
}

// The guarded pointer turns null once the pump-curve view is destroyed, so callers of contexto()
// and candidato() have to expect null.
ContextoSelecao* Tfscurva::contexto() const { return vista_ ? vista_->contexto() : nullptr; }

const hidraulica::Candidato* Tfscurva::candidato() const { return vista_ ? vista_->candidato() : nullptr; }

curvas::QuadroTela Tfscurva::quadroPara(QSize area)
{
    // An area of 640 x 400 gives w = 540, y0 = 280 and h = 250. Below 620 wide or 400 high the
    // frame stops shrinking, so the chart keeps a readable size instead of collapsing.
    curvas::QuadroTela q;
    q.x0 = 60;
    q.w = std::max(520, area.width() - q.x0 - 40);
    q.y0 = std::max(280, area.height() - 120);
    q.h = std::max(200, q.y0 - 30);
    return q;
}

curvas::DesenhoAssociacao Tfscurva::desenho(const curvas::QuadroTela& quadro) const
{
    return dados_ ? curvas::desenhaAssociacao(*dados_, quadro) : curvas::DesenhoAssociacao{};
}

void Tfscurva::montaTela()
{
    // The callback holds a bare `this`; the area is built as a child of this view, which keeps it
    // from outliving what it paints from.
    area_ = new AreaGrafico(this, QSize(640, 400), [this](QPainter& p, const QRect& r) { pintaAssociacao(p, r, *this); });
    QVBoxLayout* lado = divideVista(this, area_);
    cab_ = montaCabecalhoCurva(this, lado, "Edit7", "Edit9");
    // The speed, flow and head the sheet is printed with are read from the header through the one
    // reader, in the interface language's format.
    ui::declaraNumero(cab_.Edit3, numero::Campo::inteiro().exigido().entre(1, std::nullopt), QStringLiteral("Rotação"));
    ui::declaraNumero(cab_.Edit4, numero::Campo::decimal().exigido(), QStringLiteral("Vazão"));
    ui::declaraNumero(cab_.Edit5, numero::Campo::decimal().exigido(), QStringLiteral("Altura"));
    // Only the first legend label is kept, because leAssociacao rewrites it with the count and the
    // mode; the other two captions do not depend on the association.
    Label2 = montaLegenda(this, lado,
                          {{"Shape1", ui::PintorGrafico::vermelho(), "Label2", "Curva da Associação de x Bombas em Modo"},
                           {"Shape2", ui::PintorGrafico::lima(), "Label3", "Curva de 1 Bomba"},
                           {"Shape3", ui::PintorGrafico::azul(), "Label4", "Curva do Sistema"}})
                 .front();
    lado->addSpacing(12);
    Label21 = ui::novoRotulo(this, QStringLiteral("Ponto D = ()"), QStringLiteral("Label21"));
    Label21->setWordWrap(true);
    lado->addWidget(Label21);

    impressao_ = montaPainelImpressao(this, "RadioGroup1", "RadioGroup2", "BitBtn3");
    BitBtn2 = ui::novoBotao(this, QStringLiteral("&Imprimir"), "BitBtn2");
    BitBtn1 = ui::novoBotao(this, QStringLiteral("&Voltar"), "BitBtn1");
    fechaPainelLateral(lado, impressao_.painel, {BitBtn2, BitBtn1});

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(impressao_.ok, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
}

void Tfscurva::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    FormActivate();
}

void Tfscurva::closeEvent(QCloseEvent* e)
{
    // Closing the window is "&Voltar".
    e->accept();
    BitBtn1Click();
}

void Tfscurva::BitBtn1Click()
{
    // Several paths lead here, and a close event may arrive after the button has already released
    // the view. The flag lets the first call through and turns later ones into no-ops.
    if (liberada_)
        return;
    liberada_ = true;
    // The pump-curve view is shown before this one is hidden, so the user is not left without a
    // window in between.
    if (vista_) {
        vista_->show();
        vista_->raise();
        vista_->activateWindow();
    }
    hide();
    // Deletion waits for the event loop because this runs inside a handler of the view itself or
    // of its own button; deleting at once would destroy an object still in use.
    deleteLater();
}

void Tfscurva::BitBtn2Click() { impressao_.painel->setVisible(true); }

void Tfscurva::semGrafico(const QString& motivo)
{
    // Data and reason change together: whoever finds dados_ empty after an activation can show
    // aviso_ in its place.
    dados_.reset();
    aviso_ = motivo;
    if (area_)
        area_->update();
}

void Tfscurva::preencheCabecalho(const hidraulica::Candidato* c)
{
    // Clearing comes before the early return, so figures of an earlier candidate do not stay on
    // screen when there is none now. figuras_ must already belong to this activation.
    cab_.limpa();
    ContextoSelecao* ctx = contexto();
    if (!c || !ctx)
        return;
    cab_.preenche(*c, ctx->entrada.vazao, figuras_);
    ui::mostraNumero(cab_.Edit3, c->rotacao);
    cab_.Edit5->setText(ctx->entrada.altura);
    // QString::number ignores the interface language, which is why entradaFolha passes this field
    // on as it stands while the other header numbers go through textoLido.
    cab_.diametro->setText(QString::number(c->diamInterno));
}

bool Tfscurva::leAssociacao(TipoAssociacao& tipo, int& n)
{
    // The caller must have checked that the context and its duty-point form exist, as FormActivate
    // does; neither is tested here.
    const TfSelecaoEquip* f = contexto()->fSelecaoEquip;
    const int indice = f->rgTipoAssoc->itemIndex();
    // Index 1 is series and 2 is parallel; any other index, including -1 for no choice, means no
    // association and a single pump, and the count field is then not read.
    tipo = indice == 1 ? TipoAssociacao::Serie : indice == 2 ? TipoAssociacao::Paralelo : TipoAssociacao::Nenhuma;
    n = 1;
    if (tipo == TipoAssociacao::Nenhuma)
        return true;
    // The count is read as the duty-point form reads its field, in the interface language's format.
    const std::optional<int> v = qtdAssociadas(f);
    // Two refusals with different texts: 0 reads as a number but is too small, while 2.5 does not
    // read as a whole number and is quoted as typed.
    if (!v || *v < 1) {
        semGrafico(v ? ui::tr_(curvas::textos::kBombasInvalido)
                     : ui::tr_(curvas::textos::kNaoInteiro).arg(f->eQtdAssoc->text()));
        ui::erro(this, aviso_);
        return false;
    }
    n = *v;
    Label2->setText(ui::tr_(tipo == TipoAssociacao::Serie ? kSerie : kParalelo).arg(numero::mostra(n)));
    return true;
}

void Tfscurva::FormActivate()
{
    // The old chart is dropped before anything can fail, and each early return below sets a new
    // reason, so a failed activation cannot leave the previous curves on screen.
    dados_.reset();
    aviso_.clear();
    ui::Traduz_Form(this);
    ContextoSelecao* ctx = contexto();
    const TfSelecaoEquip* f = ctx ? ctx->fSelecaoEquip.data() : nullptr;
    const hidraulica::Candidato* c = candidato();
    // Every figure in the unit standard of the run, captioned with its unit.
    const std::optional<PadraoUnitario> padrao = ctx ? padraoDasFiguras(ctx->entrada.padraoUnitario) : std::nullopt;
    // Without a candidate a default one is used, so the header still gets its unit captions. This
    // has to precede defineUnidades and preencheCabecalho, which both use figuras_.
    figuras_ = catalogo::figurasCandidato(c ? *c : hidraulica::Candidato{},
                                          ctx ? ctx->resultado.Fatores_Unidade_ : Fatores_Unidade{}, padrao);
    cab_.defineUnidades(f ? f->Label11->text() : QStringLiteral("rpm"), padrao ? padrao->Q_ORIGEM : QString(), figuras_);
    preencheCabecalho(c);
    if (!c || !f) {
        semGrafico(ui::tr_(curvas::textos::kSemCatalogo));
        return;
    }
    TipoAssociacao tipo;
    int n;
    if (!leAssociacao(tipo, n))
        return;

    // This is a reference into the shared context, so the factor adjusted below stays adjusted
    // there, and entradaFolha later copies it to the sheet. A factor of 0 or 1.2 becomes 1; 0.85
    // is kept.
    auto& r = ctx->resultado;
    // The efficiency factor of the viscosity correction is never above 1.
    double& FR = r.Fatores_Viscosidade[1];
    if (FR == 0 || FR > 1)
        FR = 1;
    const curvas::EntradaVistaAssociacao e =
        curvas::entradaDoCandidato(*c, r, ctx->entrada.frequencia, tipo, n, f->chaveLinha());

    FalhaAssociacao falha;
    try {
        dados_ = curvas::carregaAssociacao(db::database(), e, &falha);
    } catch (const db::DbError& x) {
        // The view says in its chart's place why there is none, and the failure reads as every
        // database failure does.
        dados_.reset();
        semGrafico(ui::textoFalha(x));
        ui::erro(this, x);
        return;
    }
    // An empty result without an exception means the curves could not be associated; `falha` then
    // carries the reason, shown both in the chart's place and as a notice.
    if (!dados_) {
        semGrafico(textoFalha(falha));
        ui::avisa(this, aviso_);
        return;
    }
    const curvas::PontosAssociacao p = curvas::pontosDe(*dados_);
    if (p.D) {
        // Values are converted from base units with the factor of the loaded data, then cut, not
        // rounded: a converted flow of 120.9 reads as 120 followed by the unit caption.
        auto numero = [](double v, double fator, const QLabel* u) {
            return QString::number(static_cast<long long>(std::trunc(daBase(v, fator)))) + QLatin1Char(' ') + u->text();
        };
        Label21->setText(ui::tr_(kPontoD).arg(numero(p.D->Q, dados_->qFator, cab_.Label15),
                                              numero(p.D->H, dados_->hFator, cab_.Label16)));
    } else {
        Label21->setText(ui::tr_(curvas::textos::kSemPontoD));
    }
    if (area_)
        area_->update();
}

std::optional<curvas::EntradaFolhaSistema> Tfscurva::entradaFolha(FalhaAssociacao* falha) const
{
    ContextoSelecao* ctx = contexto();
    const TfSelecaoEquip* f = ctx ? ctx->fSelecaoEquip.data() : nullptr;
    const hidraulica::Candidato* c = candidato();
    if (!f || !c) {
        // The caller may pass null when it does not need the reason, so each write to `falha` is
        // guarded.
        if (falha)
            *falha = {curvas::textos::kSemCatalogo, QString()};
        return std::nullopt;
    }
    const auto& r = ctx->resultado;
    curvas::EntradaFolhaSistema e;
    e.origem = curvas::OrigemFolha::Telas;
    // With nothing selected the index is -1, which the clamp turns into the first language; the
    // printer choice below likewise treats -1 as its first entry.
    e.idioma = std::clamp(impressao_.idioma->itemIndex(), 0, 2);
    e.divisor = impressao_.impressora->itemIndex() <= 0 ? 1 : 2;
    e.numProposta = f->Edit22->text();
    e.linha = f->ComboBox2->currentText();
    e.tag = f->Edit5->text();
    e.modelo = cab_.Edit1->text();
    e.tamanho = cab_.Edit2->text();
    e.vazaoTexto = f->eVazao->text();
    e.unidadeVazao = f->Label38->text();
    e.unidadeAltura = f->Label39->text();
    e.unidadeViscosidade = f->RadioButton3->isChecked() ? QStringLiteral("SSU") : QStringLiteral("cSt");
    e.fatores = r.Fatores_Viscosidade;
    const int indice = f->rgTipoAssoc->itemIndex();
    e.tipo = indice == 1 ? TipoAssociacao::Serie : indice == 2 ? TipoAssociacao::Paralelo : TipoAssociacao::Nenhuma;
    e.frequencia = c->freq > 0 ? c->freq : ctx->entrada.frequencia;
    e.qFator = r.Fatores_Unidade_.Q_Fator;
    e.hFator = r.Fatores_Unidade_.H_Fator;
    e.chave = f->chaveLinha();
    // The speed chosen on the form wins, then the typed speed kept in the result if above zero,
    // then 1750.
    QString rotacao = f->cbRotacao->currentText().trimmed();
    if (rotacao.isEmpty())
        rotacao = QString::number(r.Rotacao_Digitada > 0 ? r.Rotacao_Digitada : 1750);
    // The header and the count and viscosity typed on the duty-point form are read as the one reader
    // reads them in the interface language: a text it refuses is refused by its text.
    for (const QLineEdit* campo : {cab_.Edit3, cab_.Edit4, cab_.Edit5, cab_.npsh, f->Edit18, f->eQtdAssoc}) {
        // Without an association the count is not used, so a leftover text in that field must not
        // block printing.
        if (campo == f->eQtdAssoc && e.tipo == TipoAssociacao::Nenhuma)
            continue;
        if (!campo->text().trimmed().isEmpty() && !ui::leituraNumero(campo).lido()) {
            const bool inteiro = campo == f->eQtdAssoc || campo == cab_.Edit3;
            if (falha)
                *falha = {inteiro ? curvas::textos::kNaoInteiro : curvas::textos::kNaoNumero, campo->text()};
            return std::nullopt;
        }
    }
    // The members are filled by position and are all texts, so a swapped pair would compile and
    // put one figure in another's place.
    const curvas::TextosFolhaTelas t{textoLido(f->eQtdAssoc), rotacao,
                                     textoLido(cab_.Edit3),   textoLido(cab_.Edit4),
                                     textoLido(cab_.Edit5),   cab_.diametro->text(),
                                     textoLido(cab_.npsh),    textoLido(f->Edit18)};
    // The optional returned here holds a failure, so an empty one means that the texts were
    // accepted.
    if (const auto x = curvas::leTextosTelas(t, e)) {
        if (falha)
            *falha = *x;
        return std::nullopt;
    }
    return e;
}

void Tfscurva::BitBtn3Click()
{
    impressao_.painel->hide();
    // Every number is read and the curves are read before the printer is asked for.
    FalhaAssociacao falha;
    // Both preparation steps report through the same `falha`, so an empty sheet after this block
    // has its reason there whichever step stopped.
    std::optional<curvas::FolhaSistema> folha;
    try {
        if (const auto entrada = entradaFolha(&falha))
            folha = curvas::preparaFolhaSistema(db::database(), *entrada, &falha);
    } catch (const db::DbError& x) {
        ui::erro(this, x);
        return;
    }
    if (!folha) {
        ui::erro(this, textoFalha(falha));
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    impressao::preparaImpressora(impressora);
    const QSqlDatabase banco = db::database();
    std::optional<db::DbError> erro;
    const bool impresso = impressao::imprime(
        this, impressora,
        [&](impressao::Trabalho& t) {
            // The exception is caught inside the callback so that it does not unwind through the
            // printing routine; it is kept in `erro` and reported once printing has returned.
            try {
                curvas::Imprime_Curva_Sistema(t.tela(), banco, *folha);
            } catch (const db::DbError& x) {
                erro = x;
            }
        },
        folha->entrada.divisor);
    // A failure met after the printer set-up reads as every database failure does.
    if (erro)
        ui::erro(this, *erro);
    else if (impresso)
        BitBtn1Click();
}

QWidget* abreAssociacao(Tfcurva* vista)
{
    if (!vista)
        return nullptr;
    auto* f = new Tfscurva(vista);
    // Showing the new view runs its FormActivate, so the curves have been read, and a failure
    // reported, before this function returns. The caller does not own the result, which is a child
    // of `vista` and deletes itself on the way back.
    vista->hide();
    f->show();
    return f;
}

} // namespace vortiga::selecao
