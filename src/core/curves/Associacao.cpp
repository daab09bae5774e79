/*
 * Builds the chart of one pump, or of n pumps in series or parallel, against a system curve, for
 * the screen and for a printed sheet. Both paths read the catalogue impellers, put the pump curve
 * at the service speed, load the system curve and gather everything in a DadosAssociacao in base
 * units. The points A to D are computed from that data and kept in it, so its flows and heads must
 * be final before calculaPontos runs. Drawing then samples the curves, fits a scale that covers
 * them and converts to pixels. Loading failures come back as a text key with an optional argument.
 */
#include "curves/Associacao.h"

#include "curves/CurvasCatalogo.h"
#include "curves/DesenhoFolha.h"
#include "curves/FolhaCaracteristica.h"
#include "db/Sql.h"
#include "documents/Formato.h"
#include "hydraulics/CartasViscosidade.h"
#include "hydraulics/Rotacao.h"
#include "text/Texto.h"
#include "translation/Dicionario.h"
#include "units/Unidades.h"

#include <QSqlRecord>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vortiga::curvas {

using hidraulica::valorSpline;

namespace {

// Unit factors are used as divisors, so zero, negative, infinite and NaN values (NaN fails `f >
// 0`) become 1, which leaves the number in the base unit.
double fatorValido(double f) { return f > 0 && std::isfinite(f) ? f : 1.0; }

// Two markers whose letters would overlap.
constexpr int kPertoTela = 10;
constexpr int kPertoFolha = 60;
// The test is a square, not a circle, with its edge included: at distance 10, offsets (10, 10) are
// near and (11, 0) are not.
bool perto(Pixel a, Pixel b, int distancia)
{
    return std::abs(a.x - b.x) <= distancia && std::abs(a.y - b.y) <= distancia;
}

// For functions that return the failure itself: a filled optional means failure and an empty one
// success, the opposite of the functions that use falhou.
std::optional<FalhaAssociacao> falhaDe(const QString& modelo, const QString& argumento = QString())
{
    return FalhaAssociacao{modelo, argumento};
}

// Fills the caller's failure record when there is one and returns the empty result, so that a
// loader can report and leave in one statement. A null `destino` just drops the reason.
template <class T> std::optional<T> falhou(FalhaAssociacao* destino, const QString& modelo,
                                           const QString& argumento = QString())
{
    if (destino)
        *destino = FalhaAssociacao{modelo, argumento};
    return std::nullopt;
}

} // namespace

// Case and surrounding blanks do not matter; an empty or unknown letter gives a single pump, not
// an error.
TipoAssociacao tipoAssociacao(const QString& letra)
{
    const QString l = letra.trimmed().toUpper();
    if (l == QLatin1String("S"))
        return TipoAssociacao::Serie;
    if (l == QLatin1String("P"))
        return TipoAssociacao::Paralelo;
    return TipoAssociacao::Nenhuma;
}

// Pumps in series add their heads at the same flow, pumps in parallel their flows at the same
// head. With n = 3, the point (100, 20) becomes (100, 60) in series and (300, 20) in parallel.
Ponto pontoAssociado(Ponto p, TipoAssociacao tipo, int n)
{
    switch (tipo) {
    case TipoAssociacao::Serie: return {p.x, n * p.y};
    case TipoAssociacao::Paralelo: return {n * p.x, p.y};
    case TipoAssociacao::Nenhuma: break;
    }
    return p;
}

// The inverse of pontoAssociado: (300, 20) for 3 pumps in parallel gives (100, 20) for each pump.
// A count below 1 returns the point unchanged, which also keeps a zero out of the division.
Ponto pontoPorBomba(Ponto p, TipoAssociacao tipo, int n)
{
    if (n < 1)
        return p;
    switch (tipo) {
    case TipoAssociacao::Serie: return {p.x, p.y / n};
    case TipoAssociacao::Paralelo: return {p.x / n, p.y};
    case TipoAssociacao::Nenhuma: break;
    }
    return p;
}

std::vector<Ponto> curvaAssociada(const std::vector<Ponto>& pontos, TipoAssociacao tipo, int n)
{
    return mapeiaPontos(pontos, [&](const Ponto& p) { return pontoAssociado(p, tipo, n); });
}

// --- catalogue -------------------------------------------------------------------------------

std::vector<RotorCatalogo> carregaRotores(const QSqlDatabase& db, const QString& modelo, const QString& tamanho,
                                          int rotacao, int frequencia)
{
    std::vector<RotorCatalogo> r;
    // Curves with fewer than two points are dropped, so the result can be empty even when rows
    // were read. The order of leCurvas is kept, and callers fall back on the last element for the
    // chart bounds.
    for (CurvaLida& c : leCurvas(db, kCurvasAltura, {modelo, tamanho, rotacao, frequencia}))
        if (c.pontos.size() >= 2)
            r.push_back({c.interno, c.externo, c.qmin, c.vmin, c.qmax, c.vmax, std::move(c.pontos)});
    return r;
}

std::optional<PontosSistema> carregaSistema(const QSqlDatabase& db, const hidraulica::ChaveLinha& linha,
                                            bool* semVazoes)
{
    // Cleared first, so that true afterwards means one thing: the curve exists but its flows do
    // not ascend. The other empty results leave it false.
    if (semVazoes)
        *semVazoes = false;
    if (!linha.valida())
        return std::nullopt;
    const auto pontos = hidraulica::carregaCurva(db, linha);
    // The copy below reads one stored point for each element of `s`, so a shorter curve is refused
    // before any index is used.
    if (pontos.size() < 6)
        return std::nullopt;
    PontosSistema s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = {static_cast<double>(pontos[i].vazao), pontos[i].altura};
        // The spline needs ascending flows (a duty flow under 2 m3/h gives six flows of 0).
        if (i > 0 && !(s[i].x > s[i - 1].x)) {
            if (semVazoes)
                *semVazoes = true;
            return std::nullopt;
        }
    }
    return s;
}

// --- axis ------------------------------------------------------------------------------------

LimitesGrafico limitesAssociacao(const RotorCatalogo& rotor, double r, TipoAssociacao tipo, int n)
{
    // `r` is the curve speed over the service speed. Flow follows the speed and head its square:
    // with 3500 over 1750, r = 2, a flow limit of 200 becomes 100 and a head limit of 80 becomes
    // 20.
    const double r2 = r * r;
    LimitesGrafico l;
    l.Qmin = truncInt(rotor.qmin / r);
    l.Qmax = truncInt(rotor.qmax / r);
    l.Hmin = truncInt(rotor.hmin / r2);
    l.Hmax = truncInt(rotor.hmax / r2);
    // Only the upper bound grows, because the curve of the single pump is drawn on the same chart
    // and still needs the lower range. The bound is already an integer when it is multiplied.
    if (tipo == TipoAssociacao::Serie)
        l.Hmax *= n;
    else if (tipo == TipoAssociacao::Paralelo)
        l.Qmax *= n;
    return l;
}

EscalaAssociacao escalaAssociacao(const LimitesGrafico& l, double qFator, double hFator, const QuadroTela& quadro,
                                  PassoAltura passo)
{
    EscalaAssociacao e;
    e.quadro = quadro;
    e.qFator = fatorValido(qFator);
    e.hFator = fatorValido(hFator);
    // Origins and steps are integers in the display unit, so the axis numbers come out whole. The
    // steps are at least 1 because dx and dy divide by them, even when both limits are equal.
    e.q0 = arredondaPar(l.Qmin / e.qFator);
    e.passoQ = std::max(1, arredondaPar((l.Qmax - l.Qmin) / e.qFator / kDivisoesVazao));
    e.h0 = arredondaPar(l.Hmin / e.hFator);
    const double quinto = (l.Hmax - l.Hmin) / e.hFator / kDivisoesAltura;
    // The rounded step can leave the top of the axis below Hmax: 4.2 gives 4. The other mode goes
    // above even a whole value: 4.2 and 4.0 both give 5. escalaQueCobre later raises either one if
    // a drawn head needs it.
    e.passoH = std::max(1, passo == PassoAltura::Arredondado ? arredondaPar(quinto) : truncInt(quinto) + 1);
    return e;
}

// Distance from the left edge of the frame, not yet rounded. A flow one step above q0 lies at w /
// kDivisoesVazao. Flows outside the axis give values below 0 or above w; nothing is clipped here.
double EscalaAssociacao::dx(double Q) const
{
    return quadro.w * (Q / qFator - q0) / (static_cast<double>(kDivisoesVazao) * passoQ);
}

double EscalaAssociacao::dy(double H) const
{
    return quadro.h * (H / hFator - h0) / (static_cast<double>(kDivisoesAltura) * passoH);
}

// `y0` is the bottom of the frame and screen y grows downwards, so the height is subtracted. The
// result may lie outside the frame; callers that place markers test it with `dentro`.
Pixel EscalaAssociacao::pixel(double Q, double H) const
{
    return {quadro.x0 + arredondaPar(dx(Q)), quadro.y0 - arredondaPar(dy(H))};
}

// All four edges count as inside, so a point exactly on an axis or on the top line still gets its
// marker.
bool EscalaAssociacao::dentro(Pixel p) const
{
    return p.x >= quadro.x0 && p.x <= quadro.x0 + quadro.w && p.y >= quadro.y0 - quadro.h && p.y <= quadro.y0;
}

GradeTela gradeAssociacao(const EscalaAssociacao& e, const MedidasGrade& m)
{
    const QuadroTela& q = e.quadro;
    GradeTela g;
    g.eixos.push_back({{q.x0, q.y0}, {q.x0 + q.w, q.y0}});
    g.eixos.push_back({{q.x0, q.y0}, {q.x0, q.y0 - q.h}});
    // Starts at 1 because the head axis already stands at the left edge. The vertical lines have
    // their own count, separate from the flow marks further down.
    for (int j = 1; j <= kLinhasVerticais; ++j) {
        const int x = q.x0 + arredondaPar(static_cast<double>(q.w) * j / kLinhasVerticais);
        g.verticais.push_back({{x, q.y0 + m.abaixoVerticais}, {x, q.y0 - q.h}});
    }
    for (int j = 0; j <= kDivisoesAltura; ++j) {
        // Each position is computed from the full height instead of adding a rounded step, so
        // rounding errors do not pile up and the last line falls exactly on the top edge.
        const int y = q.y0 - arredondaPar(static_cast<double>(q.h) * j / kDivisoesAltura);
        g.horizontais.push_back({{q.x0 - m.antesHorizontais, y}, {q.x0 + q.w, y}});
        // Uses the same origin and step as `dy`, so number and line agree. A change to the scale
        // formula must be made in both places.
        const int v = e.h0 + j * e.passoH;
        g.numerosAltura.push_back({{q.x0 + m.rotuloAltura.x, y + m.rotuloAltura.y}, double(v), std::to_string(v)});
    }
    for (int i = 0; i <= kDivisoesVazao; ++i) {
        const int x = q.x0 + arredondaPar(static_cast<double>(q.w) * i / kDivisoesVazao);
        g.marcasVazao.push_back({{x, q.y0}, {x, q.y0 + m.marca}});
        const int v = e.q0 + i * e.passoQ;
        g.numerosVazao.push_back({{x + m.rotuloVazao.x, q.y0 + m.rotuloVazao.y}, double(v), std::to_string(v)});
    }
    return g;
}

std::vector<Polilinha> polilinhaAssociacao(const EscalaAssociacao& e, const std::vector<Ponto>& pontos)
{
    // Passes unrounded offsets from the frame's corner, not pixels, together with the frame. The
    // result is a list because one curve can come back as several pieces.
    return pixelsRecortados(mapeiaPontos(pontos, [&](const Ponto& p) { return Ponto{e.dx(p.x), e.dy(p.y)}; }), e.quadro);
}

// --- points ----------------------------------------------------------------------------------

std::vector<Ponto> amostraBomba(const std::vector<Ponto>& bomba)
{
    // The screen and the sheet share this sampling for the pump curve; just the system curve
    // changes its style between them.
    return amostraCurva(bomba.data(), static_cast<int>(bomba.size()), EstiloCurva::Rendimento);
}

PontosAssociacao calculaPontos(const DadosAssociacao& d)
{
    PontosAssociacao p;
    // A lies on the pump curve by construction: its head is read from the spline at the flow, not
    // taken from a stored head. C is this same A multiplied by the association.
    p.A = {d.vazaoA, valorSpline(d.bomba, d.vazaoA)};
    if (d.tipo != TipoAssociacao::Nenhuma)
        p.C = pontoAssociado(p.A, d.tipo, d.n);
    // D is where the curve of one pump, not the association, meets the system curve. It stays
    // empty when Ponto_Operacao finds none, and the code that uses it has to test for that.
    p.D = Ponto_Operacao(d.bomba.data(), static_cast<int>(d.bomba.size()), d.sistema);
    if (!d.temB)
        return p;
    p.B = Ponto{d.vazaoServico, d.alturaServico};
    // The system curve scaled through B, over a twelfth of D's flow on each side of it.
    const double e = (p.D ? p.D->Q : d.fimBomba) / 12.0;
    // With D at a flow of 120, e is 10, so the stretch is 20 wide. Without D the end of the pump
    // curve stands in for its flow. When e is zero or less the stretch stays empty, though B is
    // kept.
    if (e > 0)
        p.agua = trechoPorPonto(d.sistema.data(), static_cast<int>(d.sistema.size()), *p.B, e);
    return p;
}

// Points kept in the data win over a fresh calculation. Code that changes flows, heads or curves
// after loading must therefore renew or clear `pontos`, or the drawing keeps the old ones.
PontosAssociacao pontosDe(const DadosAssociacao& d)
{
    return d.pontos ? *d.pontos : calculaPontos(d);
}

namespace {

// A missing impeller gives an empty curve, so that monta can hand both sides to curvaProjetoAltura
// without testing for null.
std::vector<Ponto> naRotacao(const RotorCatalogo* r, int rotacaoCurva, int rotacaoServico)
{
    return r ? hidraulica::curvaNaRotacao(r->pontos, hidraulica::ModoEscala::Rotor, rotacaoCurva, rotacaoServico)
             : std::vector<Ponto>{};
}

// The association between the bracketing impellers L and U (diameters dL, dU) for the trimmed
// impeller d, whose curve passes through (vazao, altura) in base units; the chart bounds from
// `limite`.
struct Montagem {
    // L, U and `limite` point into the caller's vector of impellers, which must outlive this
    // struct and must not be resized while it is in use. L may be null; monta dereferences
    // `limite`.
    const RotorCatalogo* L = nullptr;
    const RotorCatalogo* U = nullptr;
    int dL = 0, dU = 0, d = 0;
    double vazao = 0, altura = 0;
    const RotorCatalogo* limite = nullptr;
};

DadosAssociacao monta(const Montagem& m, int rotacaoCurva, int rotacaoServico, TipoAssociacao tipo, int n,
                      const PontosSistema& sistema, double qFator, double hFator)
{
    DadosAssociacao d;
    d.tipo = tipo;
    // A single pump gets n = 1 whatever the caller sent, which is why rotoresVerificados checks
    // the count just when there is an association.
    d.n = tipo == TipoAssociacao::Nenhuma ? 1 : n;
    // Equal pointers tell curvaProjetoAltura that both curves are of one impeller. It also fills
    // `fimBomba`, which calculaPontos uses when there is no D.
    d.bomba = hidraulica::curvaProjetoAltura(naRotacao(m.L, rotacaoCurva, rotacaoServico),
                                             naRotacao(m.U, rotacaoCurva, rotacaoServico), m.L == m.U, m.vazao,
                                             m.altura, &d.fimBomba);
    d.sistema = sistema;
    // The cast avoids integer division: 3500 over 3000 would otherwise give 1. The service speed
    // was checked to be above zero before this point.
    d.limites = limitesAssociacao(*m.limite, static_cast<double>(rotacaoCurva) / rotacaoServico, tipo, d.n);
    d.qFator = fatorValido(qFator);
    d.hFator = fatorValido(hFator);
    return d;
}

// Both diameters must match exactly. The pointer refers to an element of `v` and lives no longer
// than it; null means that the catalogue has no such impeller.
const RotorCatalogo* rotor(const std::vector<RotorCatalogo>& v, int interno, int externo)
{
    for (const RotorCatalogo& r : v)
        if (r.interno == interno && r.externo == externo)
            return &r;
    return nullptr;
}

// The catalogue impellers of the pump of `e` (a view's or a sheet's inputs), once its speeds and
// its number of pumps are sound; nothing, with the reason, otherwise or without any impeller.
template <class Entrada>
std::optional<std::vector<RotorCatalogo>> rotoresVerificados(const QSqlDatabase& db, const Entrada& e,
                                                            FalhaAssociacao* falha)
{
    using R = std::vector<RotorCatalogo>;
    // The speeds are checked before the catalogue is read, since they form the ratio that scales
    // the curves and the chart bounds.
    if (e.rotacaoCurva <= 0 || e.rotacaoServico <= 0)
        return falhou<R>(falha, textos::kRotacaoInvalida);
    if (e.tipo != TipoAssociacao::Nenhuma && e.n < 1)
        return falhou<R>(falha, textos::kBombasInvalido);
    R rotores = carregaRotores(db, e.modelo, e.tamanho, e.rotacaoCurva, e.frequencia);
    if (rotores.empty())
        return falhou<R>(falha, textos::kSemCatalogo);
    return rotores;
}

// The association of the impellers `m` against the system curve of `linha`; nothing, with the
// reason, without that curve or when the pump curve has fewer than two points.
template <class Entrada>
std::optional<DadosAssociacao> montaComSistema(const QSqlDatabase& db, const Montagem& m, const Entrada& e,
                                               const hidraulica::ChaveLinha& linha, FalhaAssociacao* falha)
{
    using R = DadosAssociacao;
    bool semVazoes = false;
    const auto sistema = carregaSistema(db, linha, &semVazoes);
    // The flag separates a curve that is absent or too short from one whose flows do not ascend,
    // so that the user gets the matching text.
    if (!sistema)
        return falhou<R>(falha, semVazoes ? textos::kCurvaSistemaSemVazoes : textos::kSemCurvaSistema);
    DadosAssociacao d = monta(m, e.rotacaoCurva, e.rotacaoServico, e.tipo, e.n, *sistema, e.qFator, e.hFator);
    // Tested after assembly, because the number of points is known once the two impeller curves
    // have been combined. Drawing and the search for D need at least two.
    if (d.bomba.size() < 2)
        return falhou<R>(falha, textos::kSemCatalogo);
    return d;
}

} // namespace

EntradaVistaAssociacao entradaDoCandidato(const hidraulica::Candidato& c, const hidraulica::ResultadoSelecao& r,
                                          int frequenciaDaEntrada, TipoAssociacao tipo, int n,
                                          const hidraulica::ChaveLinha& linha)
{
    EntradaVistaAssociacao e;
    e.modelo = c.modelo;
    e.tamanho = c.tamanho;
    // A candidate without a frequency of its own takes the one of the selection's input.
    e.frequencia = c.freq > 0 ? c.freq : frequenciaDaEntrada;
    // The curve speed has to be settled before the next line, which falls back on it. Without a
    // typed speed both are equal, their ratio is 1 and the curve keeps its catalogue size.
    e.rotacaoCurva = r.Rotacao_Curva > 0 ? r.Rotacao_Curva : c.rotacao;
    e.rotacaoServico = r.Rotacao_Digitada > 0 ? r.Rotacao_Digitada : e.rotacaoCurva;
    e.menorInterno = c.rpMenor;
    e.menorExterno = c.rpMenorExt;
    e.maiorInterno = c.rpMaior;
    e.maiorExterno = c.rpMaiorExt;
    e.projetoInterno = c.diamInterno;
    e.projetoExterno = c.diamExt;
    e.maximoInterno = c.maximoRotor;
    e.maximoExterno = c.maximoRotorExt;
    e.tipo = tipo;
    e.n = n;
    e.vazaoCorrigida = r.Vazao_Corrigida;
    e.alturaProjeto = c.hcalc;
    e.vazaoServico = r.Vazao_Servico;
    e.alturaServico = r.Altura_Servico;
    e.qFator = r.Fatores_Unidade_.Q_Fator;
    e.hFator = r.Fatores_Unidade_.H_Fator;
    e.linha = linha;
    return e;
}

std::optional<DadosAssociacao> carregaAssociacao(const QSqlDatabase& db, const EntradaVistaAssociacao& e,
                                                 FalhaAssociacao* falha)
{
    using R = DadosAssociacao;
    // Kept in a local until the end of the function, because the Montagem below points into this
    // vector.
    const auto lidos = rotoresVerificados(db, e, falha);
    if (!lidos)
        return std::nullopt;
    const std::vector<RotorCatalogo>& rotores = *lidos;
    Montagem m;
    m.L = rotor(rotores, e.menorInterno, e.menorExterno);
    m.U = rotor(rotores, e.maiorInterno, e.maiorExterno);
    // When just the lower impeller is found it moves to U, leaving L null. From here on U is the
    // side that must exist, and if it is still null neither impeller is in the catalogue.
    if (!m.U)
        std::swap(m.L, m.U);
    if (!m.U)
        return falhou<R>(falha, textos::kSemCatalogo);
    m.dL = e.menorInterno + e.menorExterno;
    m.dU = e.maiorInterno + e.maiorExterno;
    m.d = e.projetoInterno + e.projetoExterno;
    m.vazao = e.vazaoCorrigida;
    m.altura = e.alturaProjeto;
    // The largest impeller sets the axes, so the chart does not change with the trimmed diameter.
    // If it is not found the last one read serves; the list was checked not to be empty.
    m.limite = rotor(rotores, e.maximoInterno, e.maximoExterno);
    if (!m.limite)
        m.limite = &rotores.back();
    std::optional<DadosAssociacao> d = montaComSistema(db, m, e, e.linha, falha);
    if (!d)
        return std::nullopt;
    d->vazaoA = e.vazaoCorrigida;
    d->vazaoServico = e.vazaoServico;
    d->alturaServico = e.alturaServico;
    // B is shown just when the service flow differs from the corrected one. Equal flows would put
    // it at the flow of A.
    d->temB = e.vazaoServico != e.vazaoCorrigida;
    // Must stay last: calculaPontos reads vazaoA, temB and the service values set above.
    d->pontos = calculaPontos(*d);
    return d;
}

// --- screen chart ----------------------------------------------------------------------------

namespace {

// The curves of a chart as drawn (base units): the single pump, the association (none without
// one) and the system curve sampled in the given style.
struct CurvasAssociacao {
    std::vector<Ponto> bomba, associacao, sistema;
};

CurvasAssociacao curvasAssociacao(const DadosAssociacao& d, EstiloCurva estiloSistema)
{
    CurvasAssociacao c;
    c.bomba = amostraBomba(d.bomba);
    // Built from the sampled points of the single pump, not from the catalogue points, so each
    // point of the association corresponds to one on the pump curve.
    if (d.tipo != TipoAssociacao::Nenhuma)
        c.associacao = curvaAssociada(c.bomba, d.tipo, d.n);
    c.sistema = amostraCurva(d.sistema.data(), static_cast<int>(d.sistema.size()), estiloSistema);
    return c;
}

// The scale of the chart, its head step grown until the top reaches every head drawn within the
// chart's flows: the curves, the system points and the points A to D.
EscalaAssociacao escalaQueCobre(const DadosAssociacao& d, const CurvasAssociacao& c, const PontosAssociacao& p,
                                const QuadroTela& quadro, PassoAltura passo)
{
    EscalaAssociacao e = escalaAssociacao(d.limites, d.qFator, d.hFator, quadro, passo);
    // The flow range goes back to base units, the unit of the curves. Heads outside it do not show
    // on the chart and must not stretch the axis.
    const double qDe = e.q0 * e.qFator, qAte = (e.q0 + kDivisoesVazao * e.passoQ) * e.qFator;
    double topo = -std::numeric_limits<double>::infinity();
    auto considera = [&](const Ponto& q) {
        // The finite test keeps a NaN or infinite head out of `topo`; an infinite one would end
        // the search for a step.
        if (std::isfinite(q.x) && std::isfinite(q.y) && q.x >= qDe && q.x <= qAte)
            topo = std::max(topo, q.y);
    };
    for (const auto* curva : {&c.bomba, &c.associacao, &c.sistema})
        for (const Ponto& q : *curva)
            considera(q);
    for (const Ponto& q : d.sistema)
        considera(q);
    considera(p.A);
    if (p.C)
        considera(*p.C);
    if (p.D)
        considera({p.D->Q, p.D->H});
    if (p.B)
        considera(*p.B);
    for (const Ponto& q : p.agua)
        considera(q);
    // With no point inside the range `topo` is still minus infinity and the step stays as it was.
    // Otherwise each turn raises the top by kDivisoesAltura display units while h0 stays fixed.
    // The small tolerance saves a step when a head lies exactly on the top line.
    if (std::isfinite(topo))
        while (e.h0 + kDivisoesAltura * static_cast<double>(e.passoH) < topo / e.hFator - 1e-9)
            ++e.passoH;
    return e;
}

} // namespace

DesenhoAssociacao desenhaAssociacao(const DadosAssociacao& d, const QuadroTela& quadro)
{
    DesenhoAssociacao r;
    r.pontos = pontosDe(d);
    // The screen samples the system curve in the style `Limite`, the sheet in `Rendimento`. The
    // same samples feed the scale and the drawing, so what is measured is what is drawn.
    const CurvasAssociacao c = curvasAssociacao(d, EstiloCurva::Limite);
    const EscalaAssociacao e = escalaQueCobre(d, c, r.pontos, quadro, PassoAltura::Arredondado);
    r.escala = e;
    r.grade = gradeAssociacao(e, kMedidasTela);
    r.bomba = polilinhaAssociacao(e, c.bomba);
    if (d.tipo != TipoAssociacao::Nenhuma)
        r.associacao = polilinhaAssociacao(e, c.associacao);
    r.sistema = polilinhaAssociacao(e, c.sistema);
    // An absent point and one outside the frame both give no marker, so the letters can be set
    // without further tests.
    auto marca = [&](std::optional<Ponto> p, char letra) -> std::optional<Marcador> {
        if (!p)
            return std::nullopt;
        const Pixel px = e.pixel(*p);
        if (!e.dentro(px))
            return std::nullopt;
        return marcador(px, letra);
    };
    const PontosAssociacao& p = r.pontos;
    r.marcadorA = marca(p.A, 'A');
    r.marcadorC = marca(p.C, 'C');
    if (p.D)
        r.marcadorD = marca(Ponto{p.D->Q, p.D->H}, 'D');
    // D on A: its letter goes below the point, so that both letters stay readable.
    if (r.marcadorA && r.marcadorD && perto(r.marcadorA->esquerda.de, r.marcadorD->esquerda.de, kPertoTela)) {
        // The point is taken from the marker's own stroke, and just the letter moves; the strokes
        // still meet at D.
        const Pixel pd = r.marcadorD->esquerda.de;
        r.marcadorD->letra = {pd.x + 5, pd.y + 5};
    }
    if (p.B) {
        r.agua = polilinhaAssociacao(e, p.agua);
        r.marcadorB = marca(p.B, 'B');
        r.legendas = true;
    }
    return r;
}

// --- inputs of the sheet ---------------------------------------------------------------------

std::optional<FalhaAssociacao> leTextosTelas(const TextosFolhaTelas& t, EntradaFolhaSistema& e)
{
    // Works on a copy that replaces `e` at the very end, so a failure halfway leaves the caller's
    // values untouched. The association type must already be in `e`.
    EntradaFolhaSistema r = e;
    r.n = 1;
    if (r.tipo != TipoAssociacao::Nenhuma) {
        // The count is read just for an association; for a single pump the field may be blank or
        // hold anything.
        const auto n = lerInteiro(t.qtdAssoc);
        if (!n)
            return falhaDe(textos::kNaoInteiro, t.qtdAssoc);
        if (*n < 1)
            return falhaDe(textos::kBombasInvalido);
        r.n = *n;
    }
    // Each text is paired with a reference into the copy, so the loop writes straight to its
    // fields. The order of the rows decides which bad text is reported first.
    const struct {
        const QString& texto;
        int& destino;
    } inteiros[] = {{t.rotacaoServico, r.rotacaoServico}, {t.rotacaoCurva, r.rotacaoCurva}, {t.diametro, r.diametro}};
    for (const auto& c : inteiros) {
        const auto v = lerInteiro(c.texto);
        if (!v)
            return falhaDe(textos::kNaoInteiro, c.texto);
        c.destino = *v;
    }
    if (r.rotacaoServico <= 0 || r.rotacaoCurva <= 0)
        return falhaDe(textos::kRotacaoInvalida);
    // A blank viscosity means 1, while other text that is not a number is still an error. The
    // other numeric fields have no such default.
    const QString viscosidade = t.viscosidade.trimmed().isEmpty() ? QStringLiteral("1") : t.viscosidade;
    const struct {
        const QString& texto;
        double& destino;
    } numeros[] = {{t.vazao, r.vazao}, {t.altura, r.altura}, {t.npsh, r.npsh}, {viscosidade, r.viscosidade}};
    for (const auto& c : numeros) {
        const auto v = lerNumero(c.texto);
        if (!v || !std::isfinite(*v))
            return falhaDe(textos::kNaoNumero, c.texto);
        c.destino = *v;
    }
    // The typed texts are kept beside the numbers because the sheet's header prints them, not the
    // converted values.
    r.diametroTexto = t.diametro.trimmed();
    r.rotacaoTexto = t.rotacaoCurva.trimmed();
    e = r;
    return std::nullopt;
}

namespace {

// The design diameter of a line from its family row.
std::optional<double> diametroProjeto(const QSqlDatabase& db, const QString& tipo, const QString& numero,
                                      const QString& versao, int linha)
{
    // The letter of the line chooses the table and column that hold its design diameter. A letter
    // not listed ends in an empty result, as does a missing row.
    static const struct {
        const char* tipo;
        const char* tabela;
        const char* coluna;
    } familias[] = {
        {"H", "HORIZONTAL", "ROTOR_DIA_PROJ_INT_HOR"},
        {"B", "SUBMERSIVEL", "ROTOR_DIA_SUBVEL"},
        {"V", "VERTICAIS", "DIA_ROTOR_PROJ_VER"},
        {"S", "SUBMERSA", "DIAM_ROTOR_PROJETO"},
    };
    for (const auto& f : familias) {
        if (tipo.trimmed().toUpper() != QLatin1String(f.tipo))
            continue;
        // SQL cannot bind table and column names, so they are inserted from the fixed list above;
        // the proposal, version and line are bound as values.
        const QVariant v = db::scalar(db,
                                      QStringLiteral("SELECT %1 FROM %2 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                                                     "AND LINHA_PROPOSTA = ?")
                                          .arg(QLatin1String(f.coluna), QLatin1String(f.tabela)),
                                      {numero, versao, linha});
        // Written as a negated comparison so that NaN is refused together with zero and negative
        // diameters.
        if (v.isNull() || !(v.toDouble() > 0))
            return std::nullopt;
        return v.toDouble();
    }
    return std::nullopt;
}

// The values of a line row (the columns of `kColunasLinha`, in order).
EntradaFolhaSistema daLinha(const QSqlRecord& l)
{
    EntradaFolhaSistema e;
    e.origem = OrigemFolha::LinhaGravada;
    e.n = arredondaPar(l.value(0).toDouble());
    e.tipo = tipoAssociacao(l.value(1).toString());
    const double rotacaoNominal = l.value(2).toDouble();
    // The calculation uses the rounded speed while the text keeps the stored value for printing.
    // The flow below is split the same way: 12.4 is computed as 12 but printed as 12.4.
    e.rotacaoServico = arredondaPar(rotacaoNominal);
    e.rotacaoCurva = arredondaPar(l.value(3).toDouble());
    e.rotacaoTexto = QString::number(rotacaoNominal);
    const double vazao = l.value(4).toDouble();
    e.vazaoTexto = QString::number(vazao);
    e.vazao = arredondaPar(vazao);
    e.altura = l.value(5).toDouble();
    e.tag = l.value(7).toString();
    e.modelo = l.value(8).toString();
    e.tamanho = l.value(9).toString();
    e.npsh = l.value(10).toDouble();
    // A NULL viscosity becomes 1, for which the sheet prints no correction factors; a stored 0
    // stays 0.
    e.viscosidade = l.value(11).isNull() ? 1.0 : l.value(11).toDouble();
    e.unidadeViscosidade = l.value(12).toString();
    // Columns 13 to 18 are FQ, FR and FH1 to FH4, in that order.
    for (int i = 0; i < 6; ++i)
        e.fatores[static_cast<std::size_t>(i)] = l.value(13 + i).toDouble();
    bool ok = false;
    const int frequencia = l.value(19).toString().trimmed().toInt(&ok);
    // An empty or non-numeric frequency counts as 60.
    e.frequencia = ok ? frequencia : 60;
    return e;
}

// The order is a contract: values are read by position, 0 to 19 for the line and 20 for the unit
// standard. Position 6 is read by carregaEntradaLinha, not by daLinha. A column inserted in the
// middle would shift all later reads.
const QString kColunasLinha = QStringLiteral(
    "L.QTD_ASSOC, L.TIPO_ASSOCIACAO, L.ROTACAO_NOMINAL, L.ROTACAO_CURVA, L.VAZAO_NOMINAL, L.ALTURA_MANOMETRICA_TOTAL, "
    "L.TIPO_DATASHEET, L.TAG, L.MODELO, L.TAMANHO, L.NPSH_REQUERIDO, L.VISCOSIDADE, L.VISCOSIDADE_UNIDADE, L.FQ, L.FR, "
    "L.FH1, L.FH2, L.FH3, L.FH4, L.FREQUENCIA, P.NOME_PADRAO_UNITARIO");

} // namespace

std::optional<EntradaFolhaSistema> carregaEntradaLinha(const QSqlDatabase& db, const QString& numero,
                                                       const QString& versao, int linha, int idioma, int divisor,
                                                       FalhaAssociacao* falha)
{
    using R = EntradaFolhaSistema;
    // The left join still returns the line when its proposal has no row; the name of the unit
    // standard is then NULL.
    const auto row = db::first(db,
                               QStringLiteral("SELECT %1 FROM LINHA_PROPOSTA L LEFT JOIN PROPOSTA P "
                                              "ON P.NUM_PROPOSTA = L.NUM_PROPOSTA AND P.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA "
                                              "WHERE L.NUM_PROPOSTA = ? AND L.VERSAO_PROPOSTA = ? AND L.LINHA_PROPOSTA = ?")
                                   .arg(kColunasLinha),
                               {numero, versao, linha});
    if (!row)
        return falhou<R>(falha, textos::kSemLinha, QString::number(linha));
    const auto diametro = diametroProjeto(db, row->value(6).toString(), numero, versao, linha);
    if (!diametro)
        return falhou<R>(falha, textos::kSemDiametro);
    EntradaFolhaSistema e = daLinha(*row);
    e.idioma = idioma;
    e.divisor = divisor;
    e.numProposta = numero;
    e.linha = QString::number(linha);
    e.chave = {numero, versao, linha};
    // The rounded diameter selects the impellers, and the text is for the header: 209.6 gives 210
    // and, padded to four places, " 210".
    e.diametro = arredondaPar(*diametro);
    e.diametroTexto = QString::asprintf("%4.0f", *diametro);
    // Without a unit standard the units and factors keep the defaults of EntradaFolhaSistema.
    if (const auto padrao = Carga_Padrao_Unitario(db, row->value(20).toString())) {
        e.unidadeVazao = padrao->Q_ORIGEM;
        e.unidadeAltura = padrao->H_ORIGEM;
        e.qFator = fatorValido(padrao->fatores.Q_Fator);
        e.hFator = fatorValido(padrao->fatores.H_Fator);
    }
    return e;
}

namespace {

// The stored impellers that bracket the design diameter d (inner diameters): the largest at or
// below it and the smallest above it, of equal diameters the later one. Without a larger one
// the lower one alone, without a lower one the upper one alone.
Montagem brackets(const std::vector<RotorCatalogo>& rotores, int d)
{
    // With impellers of 180, 200 and 220, d = 205 gives L = 200 and U = 220, and d = 200 gives the
    // same pair, since an equal diameter counts as lower. d = 230 gives 220 on both sides; d = 170
    // leaves L null and U = 180.
    Montagem m;
    int inferior = 0, superior = 10000;
    for (const RotorCatalogo& r : rotores) {
        if (r.interno <= d && r.interno >= inferior) {
            inferior = r.interno;
            m.L = &r;
        }
        if (r.interno > d && r.interno <= superior) {
            superior = r.interno;
            m.U = &r;
        }
    }
    // Copying L makes the two pointers equal, which monta passes on as the sign of a single
    // impeller.
    if (!m.U) {
        m.U = m.L;
        superior = inferior;
    }
    m.dL = m.L ? inferior : superior;
    m.dU = superior;
    m.d = d;
    // `back()` needs a list that is not empty, which rotoresVerificados guarantees to the caller.
    m.limite = &rotores.back();
    return m;
}

} // namespace

std::optional<FolhaSistema> preparaFolhaSistema(const QSqlDatabase& db, const EntradaFolhaSistema& e,
                                                FalhaAssociacao* falha)
{
    const auto rotores = rotoresVerificados(db, e, falha);
    if (!rotores)
        return std::nullopt;
    Montagem m = brackets(*rotores, e.diametro);
    // The inputs are in the display unit and the curves in base units, so both values are
    // multiplied by their factors; the printed ones in `e` stay as they are.
    m.vazao = e.vazao * fatorValido(e.qFator);
    m.altura = e.altura * fatorValido(e.hFator);
    std::optional<DadosAssociacao> d = montaComSistema(db, m, e, e.chave, falha);
    if (!d)
        return std::nullopt;
    FolhaSistema f;
    f.entrada = e;
    f.dados = std::move(*d);
    // Set before calculaPontos, which takes A from it. The factor in `dados` has already been
    // through fatorValido.
    f.dados.vazaoA = e.vazao * f.dados.qFator;
    f.dados.pontos = calculaPontos(f.dados);
    return f;
}

// --- printed sheet ---------------------------------------------------------------------------

namespace {

using folha::caneta;
using folha::desenhaMarcador;
using folha::polilinhas;
using folha::rotulos;
using folha::traco;
using folha::tracos;

// The numbers of the sheet are written in its print language.
documentos::Formato numeros(const EntradaFolhaSistema& e)
{
    return documentos::Formato::doIdioma(static_cast<quint8>(e.idioma));
}

// A number kept as typed, written with the print language's decimal separator.
QString numeroDigitado(const EntradaFolhaSistema& e, const QString& texto)
{
    // Text that does not parse as a number is printed exactly as it was given.
    const auto v = documentos::Formato::numero(texto);
    return v ? numeros(e).gravado(*v) : texto;
}

void cabecalho(Canvas& t, const EntradaFolhaSistema& e)
{
    // Captions in Portuguese or English (Spanish prints the Portuguese ones), values in bold; a
    // longer caption ends before its value and no text of a line runs into another.
    const bool ingles = e.idioma == Ingles;
    const auto rotulo = [ingles](const char* portugues, const char* emIngles) {
        return QString::fromUtf8(ingles ? emIngles : portugues);
    };
    const documentos::Formato f = numeros(e);
    // The right limit is the frame's edge at 4650 less the text margin. It is passed for the two
    // lines that have a third group of fields.
    constexpr int kLimite = 4650 - kFolgaTexto;
    escreveLinhaCampos(t, 420, {{380, rotulo(" N/Ref.: ", " Our Ref.: "), 900, e.numProposta},
                                {2100, rotulo("S/Ref.: ", "Your Ref.: "), 2600, {}}});
    escreveLinhaCampos(t, 560, {{380, rotulo(" Item num.: ", " Item NR: "), 900, e.linha},
                                {2100, rotulo("Tag num. : ", "Tag NR. : "), 2600, e.tag}});
    escreveLinhaCampos(t, 710, {{380, rotulo(" Bomba: ", " Pump: "), 900, e.modelo + QStringLiteral("  ") + e.tamanho}});
    escreveLinhaCampos(t, 850,
                       {{380, rotulo(" Vazao: ", " Flow: "), 900, numeroDigitado(e, e.vazaoTexto), 1300, e.unidadeVazao},
                        {2100, QStringLiteral("NPSHR: "), 2600, f.printf(e.npsh, QStringLiteral("%4.2f")), 2900,
                         e.unidadeAltura},
                        {3300, rotulo("Diam.Rotor Projeto:", "Rated Impeller Diam.:"), 4100, e.diametroTexto, 4400,
                         QStringLiteral("mm")}},
                       kLimite);
    escreveLinhaCampos(t, 1000,
                       {{380, rotulo(" Altura: ", " Head: "), 890, f.printf(e.altura, QStringLiteral("%6.2f")), 1300,
                         e.unidadeAltura},
                        {2100, rotulo("Rotacao: ", "Speed: "), 2600, numeroDigitado(e, e.rotacaoTexto), 2900,
                         QStringLiteral("rpm")},
                        {3300, QStringLiteral("Visc.: "), 4100, documentos::valorViscosidade(e.viscosidade, f), 4400,
                         documentos::unidadeViscosidade(e.unidadeViscosidade), true}},
                       kLimite);
}

void fatoresViscosidade(Canvas& t, const EntradaFolhaSistema& e)
{
    // The factors are left out when the viscosity rounds to 1, so 1.2 prints none.
    if (arredondaPar(e.viscosidade) == 1)
        return;
    const documentos::Formato n = numeros(e);
    // Each head factor is the one of its caption's flow.
    const std::array<double, 6> fatores = hidraulica::fatoresImpressos(e.fatores);
    std::array<QString, 6> valores;
    for (std::size_t i = 0; i < valores.size(); ++i)
        valores[i] = n.printf(fatores[i], QStringLiteral("%4.3f"));
    escreveFatoresCabecalho(t, 1150, valores, n.decimal());
}

void grade(Canvas& t, const EscalaAssociacao& escala, const EntradaFolhaSistema& e)
{
    // Axes.
    caneta(t, 2, cores::Preto);
    t.defineEstiloPincel(EstiloPincel::Solido);
    traco(t, 450, 3500, 4300, 3500);
    traco(t, 500, 3550, 500, 1500);
    // Axes are drawn with width 2, the grid with 1, and the pen is left at 3; callers set their
    // own pen before drawing a curve.
    t.defineLarguraCaneta(1);
    // Grid with its numbers.
    const GradeTela g = gradeAssociacao(escala, kMedidasFolha);
    for (const auto* ts : {&g.verticais, &g.horizontais, &g.marcasVazao})
        tracos(t, *ts);
    rotulos(t, g.numerosAltura);
    rotulos(t, g.numerosVazao);
    t.texto(2700, 3700, QStringLiteral("Q = ") + e.unidadeVazao);
    t.texto(250, 1700, QStringLiteral("H = ") + e.unidadeAltura);
    t.defineLarguraCaneta(3);
}

// A marker of the sheet: two strokes (left-down and down) and the letter, up and right of the
// point (or down and right, `abaixo`, when another letter stands there).
void marcadorFolha(Canvas& t, const EscalaAssociacao& escala, Ponto p, const QString& letra, bool abaixo = false)
{
    // A point outside the frame is skipped without notice, as on the screen. Drawing a marker
    // changes the pen to black with width 5.
    const Pixel px = escala.pixel(p);
    if (!escala.dentro(px))
        return;
    caneta(t, 5, cores::Preto);
    desenhaMarcador(t, px, letra, {30, abaixo ? 40 : -20});
}

QStringList legendas(const QSqlDatabase& db, const EntradaFolhaSistema& e, bool temD)
{
    QStringList l;
    const bool telas = e.origem == OrigemFolha::Telas;
    // Spanish and English explain just A. The Portuguese default adds C, and D if it exists, for
    // pumps in series.
    switch (e.idioma) {
    case Espanhol: l << QStringLiteral("A = Ponto de operacion"); break;
    case Ingles: l << QStringLiteral("A = Operating Point"); break;
    default:
        l << (telas ? QStringLiteral("A = Ponto de operação da bomba") : QStringLiteral("A = Ponto de operação"));
        if (e.tipo == TipoAssociacao::Serie) {
            l << QStringLiteral("C = Ponto de operação da associação em série");
            if (temD)
                l << QStringLiteral("D = Ponto de operação de 1 bomba");
        }
        break;
    }
    // Added in every language, so that a sheet without D says why the letter is missing.
    if (!temD)
        l << Traduz(db, textos::kSemPontoD, static_cast<quint8>(e.idioma));
    return l;
}

} // namespace

void Imprime_Curva_Sistema(Canvas& t, const QSqlDatabase& db, const FolhaSistema& folha)
{
    const EntradaFolhaSistema& e = folha.entrada;
    const DadosAssociacao& d = folha.dados;
    const bool telas = e.origem == OrigemFolha::Telas;
    t.defineDivisor(e.divisor);
    t.logotipoNatural(0, 0);
    t.defineEstiloPincel(EstiloPincel::Solido);
    t.defineEstiloFonte(Normal);
    t.defineTamanhoFonte(10);
    t.defineCorFonte(cores::Preto);
    caneta(t, 5, cores::Preto);
    t.retangulo(200, 400, 4650, 1300);
    t.retangulo(200, 1400, 4650, 4100);
    cabecalho(t, e);
    fatoresViscosidade(t, e);

    const PontosAssociacao p = pontosDe(d);
    const CurvasAssociacao c = curvasAssociacao(d, EstiloCurva::Rendimento);
    // Uses the step that rounds up, unlike the screen, and then grows it if a head still does not
    // fit.
    const EscalaAssociacao escala = escalaQueCobre(d, c, p, kQuadroFolha, PassoAltura::Acima);
    grade(t, escala, e);

    caneta(t, 8, telas ? cores::Azul : cores::Preto, EstiloCaneta::TracoPonto);
    polilinhas(t, polilinhaAssociacao(escala, c.bomba));
    if (d.tipo != TipoAssociacao::Nenhuma) {
        // The line style tells the two associations apart: dash-dot for series and solid for
        // parallel.
        caneta(t, telas ? 1 : 8, cores::Vermelho,
               d.tipo == TipoAssociacao::Serie ? EstiloCaneta::TracoPonto : EstiloCaneta::Solido);
        polilinhas(t, polilinhaAssociacao(escala, c.associacao));
    }
    marcadorFolha(t, escala, p.A, QStringLiteral("A"));
    if (p.C)
        marcadorFolha(t, escala, *p.C, QStringLiteral("C"));
    // The pen is set again because the markers for A and C have changed it.
    caneta(t, telas ? 1 : 8, cores::Azul);
    polilinhas(t, polilinhaAssociacao(escala, c.sistema));
    if (p.D) {
        const Ponto D{p.D->Q, p.D->H};
        // D's letter goes below the point when it lies within kPertoFolha of A on both axes, so
        // that the two letters do not overlap.
        marcadorFolha(t, escala, D, QStringLiteral("D"), perto(escala.pixel(D), escala.pixel(p.A), kPertoFolha));
    }

    const QStringList l = legendas(db, e, p.D.has_value());
    // The lines start at 3700 and go down by 100 each: 3700, 3800, 3900.
    for (int i = 0; i < l.size(); ++i)
        t.texto(500, 3700 + 100 * i, l[i]);
    // Puts the pen back to solid black, so that later drawing on the same canvas does not inherit
    // the blue of the system curve.
    t.defineEstiloCaneta(EstiloCaneta::Solido);
    t.defineCorCaneta(cores::Preto);
}

std::optional<FalhaAssociacao> Imprime_Curva_Sistema(Canvas& tela, const QSqlDatabase& db,
                                                     const EntradaFolhaSistema& e)
{
    FalhaAssociacao falha;
    // Everything is loaded and checked before the canvas is touched, so a failure leaves nothing
    // half drawn. An empty result means that the sheet was printed.
    const auto folha = preparaFolhaSistema(db, e, &falha);
    if (!folha)
        return falha;
    Imprime_Curva_Sistema(tela, db, *folha);
    return std::nullopt;
}

} // namespace vortiga::curvas
