/*
 * Shows the performance chart and operating data of one candidate of a selection run, and prints
 * its characteristic-curve sheet. FormActivate fills the header and has leCurvas read the curves
 * from the database into curvas_, in base units. Each paint then calls desenho, which turns
 * curvas_ into pixels for the current area without touching the database, and pintaCurva puts the
 * result on the painter. Printing takes another path: folhaImpressao collects the header fields,
 * the run and the duty-point form into a FolhaCurva, which imprimeFolhaCurva draws on the printer.
 * The run is shared through contexto_, so FormActivate has to be called again after it changes.
 */
#include "selection/Curva.h"

#include "catalogue/CatalogoSerie.h"
#include "catalogue/DadosBombaSelecionada.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "hydraulics/CartasViscosidade.h"
#include "hydraulics/PedidoSelecao.h"
#include "hydraulics/Rotacao.h"
#include "print/Impressao.h"
#include "selection/SCurva.h"
#include "selection/SelecaoCurva.h"
#include "selection/SelecaoEquip.h"
#include "session/Sessao.h"
#include "text/Numero.h"
#include "text/Texto.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/PintorGrafico.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "units/PontoTrabalho.h"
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

namespace vortiga::selecao {

using hidraulica::Ponto;

namespace {

// One drawing of the chart; nothing without a chart.
void pintaCurva(QPainter& p, const DesenhoCurva& d)
{
    // A drawing without a chart carries no frame either; the legend code below dereferences
    // d.grafico and relies on this return.
    if (!d.grafico)
        return;
    ui::PintorGrafico pintor(p);
    pintor.grade(d.grade);
    pintor.curva(d.maior, ui::PintorGrafico::vermelho());
    pintor.curva(d.menor, ui::PintorGrafico::vermelho());
    pintor.curva(d.projeto, ui::PintorGrafico::lima());
    if (d.marcadorA)
        pintor.marcador(*d.marcadorA, QStringLiteral("A"));
    if (!d.agua.empty())
        pintor.curva(d.agua, ui::PintorGrafico::vermelho());
    if (d.marcadorB)
        pintor.marcador(*d.marcadorB, QStringLiteral("B"));
    if (d.legendas) {
        const curvas::QuadroTela& q = d.grafico->quadro;
        for (std::size_t i = 0; i < d.textosLegenda.size(); ++i)
            pintor.texto(curvas::legenda(q, static_cast<int>(i) + 1), d.textosLegenda[i], ui::PintorGrafico::preto());
    }
    pintor.eixoRendimento(d.gradeRendimento);
    pintor.curva(d.rendimento, ui::PintorGrafico::azul());
}

// A null curve becomes an empty vector, so leCurvas can pass a catalogue lookup straight in and
// test only the number of points.
std::vector<Ponto> naRotacao(const hidraulica::CurvaRotor* c, hidraulica::ModoEscala modo, double rotacaoCurva,
                             double rotacaoDigitada)
{
    return c ? hidraulica::curvaNaRotacao(c->pontos, modo, rotacaoCurva, rotacaoDigitada) : std::vector<Ponto>{};
}

} // namespace

// Qt::Window keeps the view a top-level window even when it has a parent. No curves are read here;
// that waits for the first show event.
Tfcurva::Tfcurva(ContextoSelecao* contexto, int indice, QWidget* pai)
    : QWidget(pai, Qt::Window), contexto_(contexto), indice_(indice)
{
    preparaJanelaCurva(this, "fcurva");
    montaTela();
    ui::dimensionaJanela(this, QSize(1280, 800));
}

// An index of 0 or more pins the view to that row, and a row past the end gives nullptr instead of
// falling back to the current candidate: with 3 rows, index 2 is the last and index 3 gives
// nothing. The pinned pointer leads into the run's own vector, so don't keep it across a change of
// the run.
const hidraulica::Candidato* Tfcurva::candidato() const
{
    if (!contexto_)
        return nullptr;
    const auto& linhas = contexto_->resultado.linhas;
    if (indice_ >= 0)
        return indice_ < static_cast<int>(linhas.size()) ? &linhas[static_cast<size_t>(indice_)] : nullptr;
    return contexto_->candidatoAtual();
}

// The lower limits stop the frame from collapsing in a small window. An area of 1000 x 700 gives w
// = 880, y0 = 600 and h = 570; one of 640 x 360 gives w = 520, y0 held at 280 and h = 250. In
// anything smaller the frame keeps that size and runs past the area.
curvas::QuadroTela Tfcurva::quadroPara(QSize area)
{
    curvas::QuadroTela q;
    q.x0 = 60;
    q.w = std::max(520, area.width() - q.x0 - 60);
    q.y0 = std::max(280, area.height() - 100);
    q.h = std::max(200, q.y0 - 30);
    return q;
}

void Tfcurva::montaTela()
{
    // The lambda reads curvas_ at paint time and builds the frame from the rectangle it is given,
    // so new curves need only an update() and a resize needs no extra code.
    area_ = new AreaGrafico(this, QSize(640, 360),
                            [this](QPainter& p, const QRect& r) { pintaCurva(p, desenho(quadroPara(r.size()))); });
    QVBoxLayout* lado = divideVista(this, area_);
    cab_ = montaCabecalhoCurva(this, lado, "eRotor_Projeto", "eNpsh_Req");
    // The speed and the flow the sheet is printed with are read from the header through the one
    // reader, in the interface language's format.
    ui::declaraNumero(cab_.Edit3, numero::Campo::inteiro().exigido().entre(1, std::nullopt), QStringLiteral("Rotação"));
    ui::declaraNumero(cab_.Edit4, numero::Campo::decimal().exigido(), QStringLiteral("Vazão"));
    montaLegenda(this, lado,
                 {{"Shape1", ui::PintorGrafico::vermelho(), "Label2", "Curva do Rotor Máximo/Mínimo"},
                  {"Shape2", ui::PintorGrafico::lima(), "Label3", "Curva do Rotor de Projeto"},
                  {"Shape3", ui::PintorGrafico::azul(), "Label4", "Curva de Rendimento"}});

    BitBtn3 = ui::novoBotao(this, QStringLiteral("&Imprimir"), "BitBtn3");
    BitBtn2 = ui::novoBotao(this, QStringLiteral("&Associação"), "BitBtn2");
    BitBtn1 = ui::novoBotao(this, QStringLiteral("&Voltar"), "BitBtn1");
    BitBtn2->setDefault(true);
    BitBtn3->setEnabled(false); // until a candidate is shown
    BitBtn2->setEnabled(false); // until an association is chosen
    impressao_ = montaPainelImpressao(this, "rgIdioma", "RadioGroup2", "BitBtn4");
    fechaPainelLateral(lado, impressao_.painel, {BitBtn3, BitBtn2, BitBtn1});

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(impressao_.ok, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
}

// Qt also sends a show event when a minimised window is restored, so FormActivate must bear being
// run repeatedly.
void Tfcurva::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    FormActivate();
}

void Tfcurva::closeEvent(QCloseEvent* e)
{
    // Closing the window only hides it.
    e->accept();
    hide();
}

// The click comes from a child button of this window, so deletion is left to the event loop with
// deleteLater; a direct delete would destroy the button while its signal is still being delivered.
void Tfcurva::BitBtn1Click()
{
    if (contexto_ && contexto_->fselecaocurva) {
        contexto_->fselecaocurva->show();
        contexto_->fselecaocurva->raise();
        contexto_->fselecaocurva->activateWindow();
    }
    hide();
    deleteLater();
}

void Tfcurva::FormActivate()
{
    // Cleared first, so that a missing candidate or a read that stops early shows an empty chart
    // and not the curves of the previous candidate.
    curvas_ = CurvasCandidato{};
    const hidraulica::Candidato* c = candidato();
    if (c) {
        // Series without published efficiency and NPSH hide both.
        const bool semRendimento = c->modelo.left(9) == QLatin1String("TORVEGOLT");
        // Visibility is set both ways, so the fields come back when the view moves on to another
        // series. folhaImpressao leaves the NPSH off the sheet by the same prefix test; change the
        // two together.
        for (QWidget* w : std::initializer_list<QWidget*>{cab_.Label10, cab_.Edit6, cab_.Label17, cab_.Label13,
                                                          cab_.Label20, cab_.npsh})
            w->setVisible(!semRendimento);
    }
    ui::Traduz_Form(this);

    // Every figure in the unit standard of the run, captioned with its unit.
    const std::optional<PadraoUnitario> padrao =
        contexto_ ? padraoDasFiguras(contexto_->entrada.padraoUnitario) : std::nullopt;
    // Without a candidate the figures are built from an empty Candidato, so defineUnidades still
    // receives a complete set for the captions.
    const Fatores_Unidade fatores = contexto_ ? contexto_->resultado.Fatores_Unidade_ : Fatores_Unidade{};
    // The header shows one duty: the flow and head in the liquid pumped, whose efficiency and power
    // the candidate has.
    const catalogo::FigurasCandidato figuras = c ? catalogo::figurasDoServico(*c, contexto_->resultado, padrao)
                                                 : catalogo::figurasCandidato(hidraulica::Candidato{}, fatores, padrao);
    // The association view is offered when the duty-point form asks for pumps in series or parallel.
    TfSelecaoEquip* s = contexto_ ? contexto_->fSelecaoEquip.data() : nullptr;
    cab_.defineUnidades(s ? s->Label11->text() : QStringLiteral("rpm"), padrao ? padrao->Q_ORIGEM : QString(), figuras);
    BitBtn2->setEnabled(s && s->rgTipoAssoc->itemIndex() > 0);
    BitBtn3->setEnabled(c != nullptr);

    // Emptied before the test, so the header stays blank when there is no candidate.
    cab_.limpa();
    if (c) {
        // A candidate implies a live contexto_, because candidato() returns nullptr without one;
        // that is why it is used unchecked from here on.
        const auto& r = contexto_->resultado;
        cab_.preenche(*c, contexto_->entrada.vazao, figuras);
        // The speed appears exactly as typed for the run, or as the run's number when none was
        // typed. Either way an edit made in this field is overwritten at every activation.
        if (contexto_->entrada.rotacao.trimmed().isEmpty())
            ui::mostraNumero(cab_.Edit3, r.Rotacao_Digitada);
        else
            cab_.Edit3->setText(contexto_->entrada.rotacao);
        // The head in the unit standard's head unit, as the caption beside it says.
        cab_.Edit5->setText(numero::mostra(figuras.altura.valor, 2));
        // One number when both diameters agree, otherwise external before internal: external 210
        // with internal 200 reads 210/200.
        cab_.diametro->setText(c->diamInterno == c->diamExt ? numero::mostra(c->diamInterno)
                                                            : numero::mostra(c->diamExt) + QLatin1Char('/') +
                                                                  numero::mostra(c->diamInterno));
        // A database failure costs only the chart: the header filled above stays, and the empty
        // curves make desenho return no chart.
        try {
            leCurvas(*c);
        } catch (const db::DbError& e) {
            curvas_ = CurvasCandidato{};
            ui::erro(this, e);
        }
    }
    if (area_)
        area_->update();
}

// Works on a local CurvasCandidato and assigns curvas_ in the last step, so each early return or
// exception leaves the member as FormActivate cleared it. The caller must have a live contexto_.
void Tfcurva::leCurvas(const hidraulica::Candidato& c)
{
    auto& r = contexto_->resultado;
    // The curve speed falls back to the candidate's, and the typed speed to the curve speed. With
    // 1750 for the curve and nothing typed both are 1750, so the curves are asked for at their own
    // speed.
    const double rotCurva = r.Rotacao_Curva > 0 ? r.Rotacao_Curva : c.rotacao;
    const double rotDigitada = r.Rotacao_Digitada > 0 ? r.Rotacao_Digitada : rotCurva;
    // Written as a negation so that a NaN is turned away as well as zero and negative speeds.
    if (!(rotCurva > 0))
        return;
    // The efficiency factor of the viscosity correction is never above 1.
    double& FR = r.Fatores_Viscosidade[1];
    // FR is a reference into the shared run, so the replacement is stored there for later readers
    // too. A factor of 0 becomes 1, since it would flatten the efficiency curve onto the axis; 1.2
    // also becomes 1, and 0.85 stays.
    if (FR == 0 || FR > 1)
        FR = 1;

    // The speed is cut to a whole number for the lookup, so 1749.6 asks for 1749. The run's
    // frequency is used only when the candidate has none.
    const catalogo::Serie serie = catalogo::carregaSerie(db::database(), c.modelo, static_cast<int>(rotCurva),
                                                         c.freq > 0 ? c.freq : contexto_->entrada.frequencia,
                                                         contexto_->entrada.combMatl);
    const auto t = std::find_if(serie.tamanhos.begin(), serie.tamanhos.end(),
                                [&](const catalogo::Tamanho& x) { return x.nome == c.tamanho; });
    if (t == serie.tamanhos.end())
        return;

    CurvasCandidato k;
    k.qFator = r.Fatores_Unidade_.Q_Fator > 0 ? r.Fatores_Unidade_.Q_Fator : 1;
    k.hFator = r.Fatores_Unidade_.H_Fator > 0 ? r.Fatores_Unidade_.H_Fator : 1;
    using hidraulica::ModoEscala;
    k.menor = naRotacao(t->rotor(c.minimoRotor, c.minimoRotorExt), ModoEscala::Rotor, rotCurva, rotDigitada);
    k.maior = naRotacao(t->rotor(c.maximoRotor, c.maximoRotorExt), ModoEscala::Rotor, rotCurva, rotDigitada);
    // A line needs two points. desenho makes the same test on k.maior, so the largest impeller
    // decides whether there is a chart at all; the smallest may be empty.
    if (k.maior.size() < 2)
        return;

    // The design impeller between the bracketing impellers, through the required head at the
    // corrected flow, from the shared routine.
    const auto L = naRotacao(t->rotor(c.rpMenor, c.rpMenorExt), ModoEscala::Rotor, rotCurva, rotDigitada);
    const auto U = naRotacao(t->rotor(c.rpMaior, c.rpMaiorExt), ModoEscala::Rotor, rotCurva, rotDigitada);
    // The sum makes a single number of an impeller with two diameters. Brackets of 200/200 and
    // 220/220 with a trimmed 210/210 give 400, 440 and 420, which keeps the trimmed one half way.
    // These sums serve the efficiency curve only; the head curve is placed by flow and head.
    const int dL = c.rpMenor + c.rpMenorExt, dU = c.rpMaior + c.rpMaiorExt, d = c.diamInterno + c.diamExt;
    const bool mesmoRotor = c.rpMenor == c.rpMaior && c.rpMenorExt == c.rpMaiorExt;
    // fimProjeto is filled through the pointer. Together with nU it later sets the length of the
    // short curve piece drawn through B.
    k.projeto = hidraulica::curvaProjetoAltura(L, U, mesmoRotor, r.Vazao_Corrigida, c.hcalc, &k.fimProjeto);
    k.nU = static_cast<int>(U.size());

    // Efficiency of the trimmed impeller, times the viscosity factor.
    auto rendimento = [&](int interno, int externo) {
        auto v = naRotacao(t->rendimento(interno, externo), ModoEscala::Rendimento, rotCurva, rotDigitada);
        // Only the efficiency is scaled, the flow stays: 80 % with a factor of 0.9 becomes 72 %.
        for (Ponto& p : v)
            p.y *= FR;
        return v;
    };
    k.rendimento = hidraulica::curvaRotorProjeto(rendimento(c.rpMenor, c.rpMenorExt), rendimento(c.rpMaior, c.rpMaiorExt), dL, dU, d,
                               nullptr);

    // Point A on the design curve at the corrected flow (the water point); B at the duty in the
    // liquid pumped when the viscosity correction moved the flow.
    k.Qc = r.Vazao_Corrigida;
    // A spline needs at least two points; without a design curve A sits at the required head
    // itself.
    k.HA = k.projeto.size() >= 2 ? hidraulica::valorSpline(k.projeto, k.Qc) : c.hcalc;
    k.vazaoServico = r.Vazao_Servico;
    k.alturaServico = r.Altura_Servico;
    // Point B also needs the design curve, because desenho scales a piece of it to pass through B.
    // folhaImpressao compares the same two flows to decide whether the sheet gets a corrected
    // point.
    k.temB = r.Vazao_Servico != r.Vazao_Corrigida && k.projeto.size() >= 2;
    curvas_ = std::move(k);
}

DesenhoCurva Tfcurva::desenho(const curvas::QuadroTela& quadro) const
{
    DesenhoCurva d;
    const CurvasCandidato& k = curvas_;
    if (k.maior.size() < 2)
        return d;
    // Bounds from every head curve drawn, widened until the frame covers them.
    double qMin = 1e300, qMax = -1e300, hMin = 1e300, hMax = -1e300;
    // The efficiency curve is left out because it has an axis of its own. The extreme start values
    // are always replaced, since k.maior has at least two points here, and an empty curve adds
    // nothing.
    for (const auto* v : {&k.maior, &k.menor, &k.projeto})
        for (const Ponto& p : *v) {
            qMin = std::min(qMin, p.x);
            qMax = std::max(qMax, p.x);
            hMin = std::min(hMin, p.y);
            hMax = std::max(hMax, p.y);
        }
    // Bounds are rounded outwards and kept at 0 or above: flows from 12.4 to 98.2 give 12 and 99.
    // The + 1 keeps the range open when a curve is flat, so a constant head of 30 spans 30 to 31.
    const int Qmin = static_cast<int>(std::floor(std::max(0.0, qMin)));
    const int Hmin = static_cast<int>(std::floor(std::max(0.0, hMin)));
    int Qmax = std::max(Qmin + 1, static_cast<int>(std::ceil(qMax)));
    int Hmax = std::max(Hmin + 1, static_cast<int>(std::ceil(hMax)));
    std::optional<curvas::GraficoTela> g;
    // The axis built from the bounds may still end short of the curves, so each pass raises only
    // the bound that falls short and builds the chart again. The limit of 1000 passes guarantees
    // an end; if it is reached, the last chart built is used.
    for (int i = 0; i < 1000; ++i) {
        g = curvas::montaGraficoTela(Hmin, Hmax, Qmin, Qmax, k.qFator, k.hFator, quadro);
        if (!g)
            return d;
        const bool alturaCobre = g->alturaTopo() >= hMax;
        // The largest flow must land within the frame's width in pixels.
        const bool vazaoCobre = g->dxVazao(qMax) <= g->quadro.w;
        if (alturaCobre && vazaoCobre)
            break;
        if (!alturaCobre)
            ++Hmax;
        if (!vazaoCobre)
            ++Qmax;
    }
    d.grafico = g;
    d.grade = curvas::gradeTela(*g);
    d.gradeRendimento = curvas::gradeRendimento(*g);

    using curvas::EstiloCurva;
    auto amostra = [](const std::vector<Ponto>& v, EstiloCurva e) {
        return curvas::amostraCurva(v.data(), static_cast<int>(v.size()), e);
    };
    d.maior = curvas::polilinhaAltura(*g, amostra(k.maior, EstiloCurva::Limite));
    d.menor = curvas::polilinhaAltura(*g, amostra(k.menor, EstiloCurva::Limite));
    d.projeto = curvas::polilinhaAltura(*g, amostra(k.projeto, EstiloCurva::Projeto));
    d.rendimento = curvas::polilinhaRendimento(*g, amostra(k.rendimento, EstiloCurva::Rendimento));

    d.pontoA = g->pixel(k.Qc, k.HA);
    d.marcadorA = curvas::marcador(*d.pontoA, 'A');
    if (k.temB) {
        const double hServico = hidraulica::valorSpline(k.projeto, k.vazaoServico);
        // Factor that makes the design curve pass through B: if it gives 40 at the duty flow and
        // the duty head is 36, s is 0.9, and 0.9 x 40 is 36 again. A zero head gives 1 to avoid
        // the division.
        const double s = hServico != 0 ? k.alturaServico / hServico : 1;
        // Half the average point spacing of the upper bracketing curve: an end flow of 200 with 10
        // points gives 10, so the piece runs from 10 below the duty flow to 10 above it.
        const double e = k.nU > 0 ? k.fimProjeto / (2.0 * k.nU) : 0;
        std::vector<Ponto> peca;
        for (int i = 0; i < 20; ++i) {
            // Dividing by 19 makes the 20 samples hit both ends: i = 0 gives the flow minus e, i =
            // 19 the flow plus e.
            const double q = k.vazaoServico - e + 2 * e * i / 19.0;
            peca.push_back({q, s * hidraulica::valorSpline(k.projeto, q)});
        }
        d.agua = curvas::polilinhaAltura(*g, peca);
        d.pontoB = g->pixel(k.vazaoServico, k.alturaServico);
        d.marcadorB = curvas::marcador(*d.pontoB, 'B');
        d.legendas = true;
        d.textosLegenda = {ui::tr_(curvas::kLegendaPontoCorrigido), ui::tr_(curvas::kLegendaPontoLiquido)};
    }
    return d;
}

// ---------------------------------------------------------------------------------------------
// Association and printing

void Tfcurva::BitBtn2Click()
{
    // The handler is public, so a direct call must respect the disabled state as a click does.
    if (BitBtn2->isEnabled())
        abreAssociacao(this);
}

void Tfcurva::BitBtn3Click()
{
    if (candidato())
        impressao_.painel->setVisible(true);
}

// Checks run one after another and stop at the first refusal, so the user gets one message at a
// time. The header block and the sheet arguments are then filled from the same local values, which
// keeps the two parts of the page in agreement. The duty-point form has to exist, since the
// references, tag and project come from it.
std::optional<FolhaCurva> Tfcurva::folhaImpressao()
{
    const hidraulica::Candidato* c = candidato();
    TfSelecaoEquip* s = contexto_ ? contexto_->fSelecaoEquip.data() : nullptr;
    if (!c || !s)
        return std::nullopt;
    const hidraulica::EntradaSelecao& e = contexto_->entrada;
    const hidraulica::ResultadoSelecao& r = contexto_->resultado;

    // Every number is read before anything is printed, as the interface language writes it; a text
    // that does not read is refused by name and nothing is printed.
    const std::optional<int> linha = ui::leInteiro(s->ComboBox2->lineEdit(), 0);
    if (!linha)
        return std::nullopt;
    // Speed and flow are taken from the header fields, so an edit made there reaches the sheet,
    // while the head still comes from the run.
    const std::optional<int> rotacao = ui::leInteiro(cab_.Edit3);
    if (!rotacao)
        return std::nullopt;
    const std::optional<double> vazao = ui::leValor(cab_.Edit4);
    if (!vazao)
        return std::nullopt;
    // A viscosity left empty is water's: no correction. It is read as the duty-point form reads it.
    const QString textoVisc =
        e.viscosidade.trimmed().isEmpty() ? hidraulica::viscosidadeDaAgua(e.viscosidadeSSU) : e.viscosidade.trimmed();
    const numero::Campo campoVisc = PontoTrabalho::campoNumero(CampoPonto::Viscosidade);
    const numero::Leitura leituraVisc = numero::le(textoVisc, campoVisc);
    // A text can read without error and still yield no value, so both are tested before the
    // dereference.
    if (!leituraVisc.lido() || !leituraVisc.valor) {
        ui::erro(this, numero::recusa(leituraVisc, PontoTrabalho::nomeCampo(CampoPonto::Viscosidade), campoVisc));
        return std::nullopt;
    }
    const double viscosidade = *leituraVisc.valor;

    // Used below to turn the corrected point, held in base units, into the units of the sheet.
    const double hFator = r.Fatores_Unidade_.H_Fator > 0 ? r.Fatores_Unidade_.H_Fator : 1;
    const double qFator = r.Fatores_Unidade_.Q_Fator > 0 ? r.Fatores_Unidade_.Q_Fator : 1;
    // The duty the view's header shows, printed in the sheet's header and drawn as its duty point.
    const catalogo::FigurasCandidato servico =
        catalogo::figurasDoServico(*c, r, padraoDasFiguras(e.padraoUnitario));
    const QString unidadeVisc = e.viscosidadeSSU ? QStringLiteral("SSU") : QStringLiteral("cSt");
    // A negative index counts as the first choice. The printer choice counts from 0 and the
    // divisor from 1, so the second choice gives 2.
    const int idioma = std::max(0, impressao_.idioma->itemIndex());
    const int divisor = std::max(0, impressao_.impressora->itemIndex()) + 1;

    FolhaCurva f;
    curvas::CabecalhoFolhaCurva& h = f.cabecalho;
    h.origem = curvas::CabecalhoFolhaCurva::Origem::VistaCurva;
    h.nRef = s->Edit22->text();
    h.sRef = s->Edit19->text();
    h.item = QString::number(*linha);
    h.tag = s->Edit5->text();
    h.projeto = s->Edit23->text();
    h.bomba = c->modelo + QLatin1Char(' ') + c->tamanho;
    // The figures as numbers: the sheet prints them in its own language's number format.
    h.vazao = *vazao;
    h.unidadeVazao = cab_.Label15->text();
    h.altura = servico.altura.valor;
    h.unidadeAltura = cab_.Label16->text();
    if (c->modelo.left(9) != QLatin1String("TORVEGOLT"))
        h.npsh = c->npsh;
    h.rotacao = QString::number(*rotacao);
    h.diametro = cab_.diametro->text();
    h.viscosidade = viscosidade;
    h.unidadeViscosidade = unidadeVisc;
    h.idioma = idioma;
    h.divisor = divisor;

    curvas::ArgumentosFolhaSelecao& a = f.argumentos;
    a.numProposta = h.nRef;
    a.versao = h.sRef;
    a.linha = *linha;
    a.tamanho = c->tamanho;
    a.modelo = c->modelo;
    a.area = curvas::kAreaPadrao;
    a.diamInterno = c->diamInterno;
    a.diamExterno = c->diamExt;
    a.rotacaoCurva = c->rotacao;
    a.rotacaoImpressao = *rotacao;
    a.vazao = *vazao;
    a.altura = servico.altura.valor;
    // The viscosity correction moved the duty point: the design impeller meets the water point
    // (the corrected flow and HCALC), drawn as A beside the duty point B, as the view draws them.
    if (r.Vazao_Servico != r.Vazao_Corrigida)
        a.pontoCorrigido = Ponto{daBase(r.Vazao_Corrigida, qFator), daBase(c->hcalc, hFator)};
    a.viscosidade = viscosidade;
    a.idioma = idioma;
    a.divisor = divisor;
    a.padraoUnitario = e.padraoUnitario;
    a.frequencia = QString::number(c->freq > 0 ? c->freq : e.frequencia);
    // Checked before any printer is opened, so a sheet that cannot be drawn never starts a job. A
    // non-empty text is the reason for the refusal.
    try {
        if (const QString falha = corrigeEVerificaFolha(a, unidadeVisc, r.Altura_Servico, r.Vazao_Servico);
            !falha.isEmpty()) {
            ui::erro(this, falha);
            return std::nullopt;
        }
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return std::nullopt;
    }
    return f;
}

void Tfcurva::BitBtn4Click()
{
    // Built before the panel is hidden: after a refusal the panel stays open and the user can
    // correct the value and press the button again.
    const std::optional<FolhaCurva> f = folhaImpressao();
    if (!f)
        return;
    impressao_.painel->setVisible(false);
    // Held as a QPointer because the form may be destroyed before the callback runs; the callback
    // tests it again.
    QPointer<TfSelecaoEquip> s = contexto_ ? contexto_->fSelecaoEquip.data() : nullptr;
    const quint8 idioma = static_cast<quint8>(f->argumentos.idioma);
    // The language is remembered only when the job has begun, so a cancelled set-up leaves the
    // session unchanged.
    imprimeFolhaCurva(this, *f, [s, idioma] {
        sessao().Idioma_Impressao = idioma;
        // The line printed as 0 shows 0 on the duty-point form.
        if (s && s->ComboBox2->currentText().trimmed().isEmpty())
            s->ComboBox2->setEditText(QStringLiteral("0"));
    });
    // Runs whether or not anything was printed, and puts the run's values back over edits made in
    // the header.
    FormActivate();
}

// ---------------------------------------------------------------------------------------------
// The sheet on a printer

void desenhaFolhaCurva(curvas::Canvas& tela, const QSqlDatabase& db, const FolhaCurva& folha)
{
    // Database errors are not caught here; they pass to the caller, which owns the page.
    curvas::imprimeCabecalhoFolhaCurva(tela, db, folha.cabecalho);
    curvas::Imprime_Curva_Selecao(tela, db, folha.argumentos);
}

bool imprimeFolhaCurva(QWidget* pai, const FolhaCurva& folha, const std::function<void()>& aoIniciar)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressao::preparaImpressora(impressora);
    // Carries a database error out of the drawing callback, so the exception doesn't unwind
    // through the printing code and the message waits until the job is over.
    std::optional<db::DbError> falha;
    const bool ok = impressao::imprime(
        pai, impressora,
        [&](impressao::Trabalho& trabalho) {
            // Calling an empty std::function throws, and the default argument is an empty one.
            if (aoIniciar)
                aoIniciar();
            try {
                desenhaFolhaCurva(trabalho.tela(), db::database(), folha);
            } catch (const db::DbError& e) {
                falha = e;
            }
        },
        folha.argumentos.divisor);
    // A failure met after the printer set-up reads as every database failure does.
    if (falha) {
        // Tested ahead of ok, because the callback returns normally after catching the error and
        // ok alone need not show the failure.
        ui::erro(pai, *falha);
        return false;
    }
    return ok;
}

} // namespace vortiga::selecao
