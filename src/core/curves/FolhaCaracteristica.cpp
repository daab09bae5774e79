#include "curves/FolhaCaracteristica.h"

#include "curves/CurvasCatalogo.h"
#include "curves/DesenhoFolha.h"

#include "db/Sql.h"
#include "documents/Formato.h"
#include "hydraulics/AlturaEntregue.h"
#include "hydraulics/CartasViscosidade.h"
#include "hydraulics/Rotacao.h"
#include "hydraulics/Spline.h"
#include "translation/Dicionario.h"
#include "units/Unidades.h"


#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace vortiga::curvas {

using hidraulica::Ponto;

namespace {

// --- messages ---------------------------------------------------------------------------------

const QString kMsgFrequencia = QStringLiteral("A frequência deve ser 50 ou 60 Hz.");
const QString kMsgRotacao = QStringLiteral("A rotação da curva e a rotação de impressão devem ser maiores que zero.");
const QString kMsgNumeros = QStringLiteral("A vazão, a altura e a viscosidade devem ser números.");
const QString kMsgPadrao = QStringLiteral("Padrão unitário não encontrado.");
const QString kMsgLinha = QStringLiteral("Linha da proposta não encontrada.");

// --- what a sheet is drawn from ----------------------------------------------------------------

struct Folha {
    TipoFolha tipo = TipoFolha::Selecao;
    ChaveCurvas chave;
    double rotacaoCurva = 1, rotacaoImpressao = 1; // r = curve speed / print speed
    Retangulo area = kAreaPadrao;
    int diamInterno = 0, diamExterno = 0;
    double Q1 = 0, H1 = 0;   // duty point in the liquid pumped (point B), printed units
    double Q2 = 0;           // design flow (point A), printed flow unit
    double H2 = 0;           // head of the design impeller at Q2, printed head unit
    double viscosidade = 1;
    std::array<double, 6> fatores{1, 1, 1, 1, 1, 1}; // fq, fr, fh 0.6, fh 0.8, fh 1.0, fh 1.2
    bool fatoresNoGrafico = true; // the chart's corner prints them (no header of the page does)
    double fatorRendimento = 1;
    int idioma = 0;
    PadraoUnitario padrao;

    bool linha() const { return tipo == TipoFolha::LinhaGravada; }
    double r() const { return rotacaoCurva / rotacaoImpressao; }
    double qF() const { return padrao.fatores.Q_Fator; }
    double hF() const { return padrao.fatores.H_Fator; }
    int somaProjeto() const { return diamInterno + diamExterno; }
};

std::optional<int> frequenciaValida(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t == QLatin1String("50") || t == QLatin1String("60"))
        return t.toInt();
    return std::nullopt;
}

// The unit standard, when it exists and has positive flow and head factors.
std::optional<PadraoUnitario> padraoValido(const QSqlDatabase& db, const QString& nome)
{
    auto p = Carga_Padrao_Unitario(db, nome);
    if (!p || !(p->fatores.Q_Fator > 0) || !(p->fatores.H_Fator > 0))
        return std::nullopt;
    return p;
}

bool temCurva(const QSqlDatabase& db, const ChaveCurvas& k)
{
    return db::scalar(db,
                      QStringLiteral("SELECT COUNT(*) FROM CURVA_BOMBA WHERE MODELO = ? AND TAMANHO = ? AND ROTACAO = ? "
                                     "AND FREQ = ?"),
                      {k.modelo, k.tamanho, k.rotacao, k.freq})
               .toInt() > 0;
}

std::optional<Folha> folhaDaSelecao(const QSqlDatabase& db, const ArgumentosFolhaSelecao& a, QString& erro)
{
    const auto freq = frequenciaValida(a.frequencia);
    if (!freq) {
        erro = kMsgFrequencia;
        return std::nullopt;
    }
    if (a.rotacaoCurva <= 0 || a.rotacaoImpressao <= 0) {
        erro = kMsgRotacao;
        return std::nullopt;
    }
    if (!std::isfinite(a.vazao) || !std::isfinite(a.altura) || !std::isfinite(a.viscosidade) ||
        (a.pontoCorrigido && (!std::isfinite(a.pontoCorrigido->x) || !std::isfinite(a.pontoCorrigido->y)))) {
        erro = kMsgNumeros;
        return std::nullopt;
    }
    const auto padrao = padraoValido(db, a.padraoUnitario);
    if (!padrao) {
        erro = kMsgPadrao;
        return std::nullopt;
    }
    Folha f;
    f.chave = {a.modelo, a.tamanho, a.rotacaoCurva, *freq};
    f.rotacaoCurva = a.rotacaoCurva;
    f.rotacaoImpressao = a.rotacaoImpressao;
    f.area = a.area;
    f.diamInterno = a.diamInterno;
    f.diamExterno = a.diamExterno;
    // The duty point is B; the design impeller meets the corrected point A, when there is one,
    // else the duty point itself (the single-point sheet).
    f.Q1 = f.Q2 = a.vazao;
    f.H1 = f.H2 = a.altura;
    if (a.pontoCorrigido) {
        f.Q2 = a.pontoCorrigido->x;
        f.H2 = a.pontoCorrigido->y;
    }
    f.viscosidade = a.viscosidade;
    // The factors a run keeps and a line stores: the sheet of a selection prints what the sheet of
    // the line saved from it prints.
    f.fatores = hidraulica::fatoresDaSelecao(a.fatores);
    f.fatorRendimento = a.fatores[1] > 0 ? a.fatores[1] : 1.0;
    f.idioma = a.idioma;
    f.padrao = *padrao;
    return f;
}

std::optional<Folha> folhaDaLinha(const QSqlDatabase& db, const QString& num, const QString& versao, int linha,
                                  const QString& frequencia, QString& erro)
{
    const auto freq = frequenciaValida(frequencia);
    if (!freq) {
        erro = kMsgFrequencia;
        return std::nullopt;
    }
    const auto l = db::first(db,
                             QStringLiteral("SELECT MODELO, TAMANHO, ROTACAO_CURVA, ROTACAO_NOMINAL, VAZAO_NOMINAL, "
                                            "ALTURA_MANOMETRICA_TOTAL, QC, VISCOSIDADE, FQ, FR, FH1, FH2, FH3, FH4, HC, "
                                            "PERDA_COLUNA_CRIVO, TIPO_SELECAO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                                            "AND LINHA_PROPOSTA = ?"),
                             {num, versao, linha});
    if (!l) {
        erro = kMsgLinha;
        return std::nullopt;
    }
    auto n = [&](int i) { return l->value(i).toDouble(); };
    Folha f;
    f.tipo = TipoFolha::LinhaGravada;
    f.rotacaoCurva = n(2);
    f.rotacaoImpressao = n(3);
    if (!(f.rotacaoCurva > 0) || !(f.rotacaoImpressao > 0)) {
        erro = kMsgRotacao;
        return std::nullopt;
    }
    const QString nomePadrao = db::scalar(db,
                                          QStringLiteral("SELECT NOME_PADRAO_UNITARIO FROM PROPOSTA "
                                                         "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                                          {num, versao})
                                   .toString();
    const auto padrao = padraoValido(db, nomePadrao);
    if (!padrao) {
        erro = kMsgPadrao;
        return std::nullopt;
    }
    f.padrao = *padrao;
    f.chave = {l->value(0).toString(), l->value(1).toString(), static_cast<int>(std::lround(f.rotacaoCurva)), *freq};
    // VAZAO_NOMINAL and ALTURA_MANOMETRICA_TOTAL are kept as typed (unit standard); QC in m³/h.
    f.Q1 = n(4);
    f.H1 = n(5);
    f.Q2 = n(6) / f.qF();
    // The design impeller meets the head the pump delivers in water terms (a vertical pump's losses
    // over the duty head counted once, as the selection counts them) at the corrected flow; a line
    // the selection did not save is drawn through its typed head.
    std::optional<hidraulica::AlturaEntregue> entregue;
    try {
        entregue = hidraulica::alturaEntregueDaLinha(*l, f.hF(), QStringLiteral("%1 / %2 / %3").arg(num, versao).arg(linha));
    } catch (const db::DataError& e) {
        erro = e.message();
        return std::nullopt;
    }
    f.H2 = entregue && std::isfinite(entregue->agua) && entregue->agua > 0 ? daBase(entregue->agua, f.hF()) : f.H1;
    f.viscosidade = l->value(7).isNull() ? 1.0 : n(7);
    for (int i = 0; i < 6; ++i)
        f.fatores[static_cast<std::size_t>(i)] = n(8 + i);
    f.fatorRendimento = n(9) > 0 ? n(9) : 1.0;
    return f;
}

// --- catalogue curves ----------------------------------------------------------------------------


// The stored curves that bracket the design impeller (indices; -1 when there is no curve). The
// lower one is the largest whose two diameters are at most the design ones, the upper one the
// smallest whose two diameters are at least those. Without an upper bracket the lower one takes
// its place, and the other way round (a design impeller smaller than every stored one); when
// neither is found, the smallest stored curve is both.
struct Suportes {
    int inferior = -1, superior = -1;
    bool iguais() const { return inferior == superior; }
};

Suportes suportes(const std::vector<CurvaLida>& c, int dInterno, int dExterno)
{
    Suportes s;
    int li = 0, le = 0, ui = 10000, ue = 10000;
    for (int i = 0; i < static_cast<int>(c.size()); ++i) {
        const CurvaLida& l = c[static_cast<std::size_t>(i)];
        if (l.interno <= dInterno && l.externo <= dExterno && l.interno >= li && l.externo >= le) {
            s.inferior = i;
            li = l.interno;
            le = l.externo;
        }
        if (l.interno >= dInterno && l.externo >= dExterno && l.interno <= ui && l.externo <= ue) {
            s.superior = i;
            ui = l.interno;
            ue = l.externo;
        }
    }
    if (s.superior < 0)
        s.superior = s.inferior;
    if (s.inferior < 0)
        s.inferior = s.superior;
    if (s.inferior < 0 && !c.empty())
        s.inferior = s.superior = 0;
    return s;
}

// The design impeller's curve between the two brackets (points in printed units), its end flow
// and the upper bracket's point count.
struct CurvaProjeto {
    std::vector<Ponto> pontos;
    double fim = 0;
    int nSuperior = 0;
};

// The design impeller's head curve: through the design point (Q2, H2) of the sheet.
CurvaProjeto curvaProjetoAltura(const std::vector<std::vector<Ponto>>& impressas, const Suportes& s, const Folha& f)
{
    CurvaProjeto p;
    if (s.inferior < 0)
        return p;
    const auto iL = static_cast<std::size_t>(s.inferior), iU = static_cast<std::size_t>(s.superior);
    p.pontos = hidraulica::curvaProjetoAltura(impressas[iL], impressas[iU], s.iguais(), f.Q2, f.H2, &p.fim);
    p.nSuperior = static_cast<int>(impressas[iU].size());
    return p;
}

CurvaProjeto curvaProjeto(const std::vector<CurvaLida>& lidas, const std::vector<std::vector<Ponto>>& impressas,
                          const Suportes& s, int somaProjeto)
{
    CurvaProjeto p;
    if (s.inferior < 0)
        return p;
    const auto iL = static_cast<std::size_t>(s.inferior), iU = static_cast<std::size_t>(s.superior);
    // Equal brackets draw the one curve as it is (the shared routine takes the upper curve).
    const int dL = lidas[iL].soma();
    const int dU = s.iguais() ? dL : lidas[iU].soma();
    p.pontos = hidraulica::curvaRotorProjeto(impressas[iL], impressas[iU], dL, dU, somaProjeto, &p.fim);
    p.nSuperior = static_cast<int>(impressas[iU].size());
    return p;
}

double maiorValor(const std::vector<Ponto>& v)
{
    double m = -1e300;
    for (const Ponto& p : v)
        m = std::max(m, p.y);
    return m;
}

// Head curves at the print speed in the printed units.
std::vector<Ponto> alturaImpressa(const CurvaLida& l, const Folha& f)
{
    auto v = hidraulica::curvaNaRotacao(l.pontos, hidraulica::ModoEscala::Rotor, f.rotacaoCurva, f.rotacaoImpressao);
    for (Ponto& p : v)
        p = {p.x / f.qF(), p.y / f.hF()};
    return v;
}

std::vector<Ponto> npshImpressa(const CurvaLida& l, const Folha& f)
{
    std::vector<Ponto> v;
    for (const Ponto& p : l.pontos)
        v.push_back(npshParaImpresso(p, f.r(), f.qF(), f.hF()));
    return v;
}

std::vector<Ponto> rendimentoImpresso(const CurvaLida& l, const Folha& f)
{
    std::vector<Ponto> v;
    for (const Ponto& p : l.pontos)
        v.push_back(rendimentoParaImpresso(p, f.r(), f.qF(), f.fatorRendimento));
    return v;
}

template <typename Conversao>
std::vector<std::vector<Ponto>> impressas(const std::vector<CurvaLida>& lidas, const Folha& f, Conversao converte)
{
    std::vector<std::vector<Ponto>> v;
    v.reserve(lidas.size());
    for (const CurvaLida& l : lidas)
        v.push_back(converte(l, f));
    return v;
}

// --- drawing helpers -----------------------------------------------------------------------------

using folha::caneta;
using folha::Desvio;
using folha::Escritos;
using folha::polilinhas;
using folha::traco;
using folha::tracosMarcador;

// The size of the charts' texts, in points.
constexpr int kFonte = 8;
// Where the numbers left of a chart end at most: clear of its grid lines, which begin 30 units left
// of the axis.
constexpr int kAntesDaGrade = 45;

// The series whose sheet has no NPSHr and efficiency chart.
bool temGraficoInferior(const QString& modelo)
{
    return !modelo.startsWith(QLatin1String("TORVEGOLT")) && !modelo.startsWith(QLatin1String("ZOQ FENDRIX"));
}

// The numbers of the sheet are written in its print language.
documentos::Formato numeros(const Folha& f)
{
    return documentos::Formato::doIdioma(static_cast<quint8>(f.idioma));
}

void blocoViscosidade(Canvas& tela, const Folha& f)
{
    struct Posicao {
        const char* rotulo;
        int x, y, xSelecao, xLinha;
    };
    // Two rows in the top right corner of the upper frame, below its top line and above the plot
    // (each text is written on a filled box, which would cover the frame it crossed).
    static const Posicao pos[] = {{"fq:", 2800, kBlocoViscosidadeY[0], 2900, 2950},
                                  {"fr:", 3300, kBlocoViscosidadeY[0], 3400, 3450},
                                  {"fh 0.6:", 3800, kBlocoViscosidadeY[0], 4000, 4050},
                                  {"fh 0.8:", 2800, kBlocoViscosidadeY[1], 3000, 3050},
                                  {"fh 1.0:", 3300, kBlocoViscosidadeY[1], 3500, 3550},
                                  {"fh 1.2:", 3800, kBlocoViscosidadeY[1], 4000, 4050}};
    // Each caption ends clear of its value, measured in the print language (escreveLinhaCampos);
    // the values print in the regular style, as the captions do (in the unit's place of a field).
    // Each head factor is the one of its caption's flow.
    const std::array<double, 6> fatores = hidraulica::fatoresImpressos(f.fatores);
    for (std::size_t linha = 0; linha < 2; ++linha) {
        std::vector<CampoLinha> campos;
        for (std::size_t i = 3 * linha; i < 3 * linha + 3; ++i) {
            const Posicao& p = pos[i];
            const int xValor = f.linha() ? p.xLinha : p.xSelecao;
            // "fh 0.6:" names the factor at 0,6 of the best-efficiency flow: a number like the others.
            campos.push_back({p.x, QString::fromLatin1(p.rotulo).replace(QLatin1Char('.'), numeros(f).decimal()), xValor,
                              QString(), xValor, numeros(f).printf(fatores[i], QStringLiteral("%4.3f"))});
        }
        escreveLinhaCampos(tela, f.area.top + pos[3 * linha].y, campos, f.area.right - kFolgaTexto);
    }
}

// --- upper chart --------------------------------------------------------------------------------

// One axis for every head curve: the bounds of all header rows, moved to the print speed and
// shown in the printed units (cut to whole numbers).
GraficoSuperior graficoSuperior(const CaixaGrafico& caixa, const std::vector<CurvaLida>& lidas, const Folha& f)
{
    const double r = f.r();
    int hmin = 0, hmax = 0, qmin = 0, qmax = 0;
    for (std::size_t i = 0; i < lidas.size(); ++i) {
        const CurvaLida& l = lidas[i];
        const int h0 = truncInt(l.vmin / (r * r) / f.hF()), h1 = truncInt(l.vmax / (r * r) / f.hF());
        const int q0 = truncInt(l.qmin / r / f.qF()), q1 = truncInt(l.qmax / r / f.qF());
        hmin = i == 0 ? h0 : std::min(hmin, h0);
        hmax = i == 0 ? h1 : std::max(hmax, h1);
        qmin = i == 0 ? q0 : std::min(qmin, q0);
        qmax = i == 0 ? q1 : std::max(qmax, q1);
    }
    return {caixa, escalaFolha(hmin, hmax, qmin, qmax)};
}

void eixosSuperiores(Canvas& tela, Escritos& escritos, const GraficoSuperior& g, const Folha& f)
{
    const CaixaGrafico& c = g.caixa;
    tela.defineTamanhoFonte(kFonte);
    caneta(tela, f.linha() ? 2 : 4, cores::Preto);
    traco(tela, c.X0 - 50, c.Y0, c.X0 + c.W, c.Y0);
    traco(tela, c.X0, c.Y0 + 50, c.X0, c.Y0 - c.Hh);
    tela.moveTo(c.X0, c.Y0);
    tela.defineLarguraCaneta(1);

    const GradeSuperior grade = gradeSuperior(g);
    for (const Traco& t : grade.vazao.verticais)
        traco(tela, t);
    tela.moveTo(c.X0, c.Y0);
    for (const Traco& t : grade.horizontais)
        traco(tela, t);
    escritos.numeros(grade.numerosAltura, kFonte, c.X0 - kAntesDaGrade);
    for (const Traco& t : grade.vazao.marcas)
        traco(tela, t);
    escritos.numerosEmLinha(grade.vazao.numeros, kFonte);
    escritos.escreve(c.X0 + c.W / 2, c.Y0 + 200, QStringLiteral("Q = ") + f.padrao.Q_ORIGEM, kFonte, Desvio::Direita);
    // Above the head numbers (below the top line it would cover one of them).
    escritos.escreve(c.X0 - 200, c.Y0 - c.Hh - 120, QStringLiteral("H = ") + f.padrao.H_ORIGEM, kFonte);
}

QString rotuloDiametro(const CurvaLida& l, bool linhaGravada)
{
    if (!linhaGravada)
        return QStringLiteral("Diam.%1/%2").arg(l.externo).arg(l.interno);
    if (l.externo != l.interno)
        return QStringLiteral("D.%1/%2").arg(l.externo).arg(l.interno);
    return QStringLiteral("D.%1").arg(l.interno);
}

void curvasCatalogo(Canvas& tela, Escritos& escritos, const GraficoSuperior& g, const std::vector<CurvaLida>& lidas,
                    const std::vector<std::vector<Ponto>>& pontos, const Folha& f)
{
    caneta(tela, f.linha() ? 3 : 4, cores::Preto);
    for (std::size_t i = 0; i < lidas.size(); ++i) {
        const std::vector<Ponto>& v = pontos[i];
        polilinhas(tela, polilinhaAltura(g, amostraFolha(v, f.linha() ? 0.0 : 0.01)));
        if (v.empty())
            continue;
        const Pixel p = g.pixel(v.front().x, v.front().y);
        if (!dentroDaCaixa(g.caixa, p))
            continue;
        const int pontos = f.linha() ? 6 : 5;
        tela.defineEstiloFonte(f.linha() ? Negrito : Normal);
        tela.defineTamanhoFonte(pontos);
        escritos.escreve(p.x + (f.linha() ? 50 : 10), p.y - 10, rotuloDiametro(lidas[i], f.linha()), pontos);
    }
    tela.defineTamanhoFonte(kFonte);
    tela.defineEstiloFonte(f.linha() ? Negrito : Normal);
}

// The legend line of a point, in the print language; a point beyond the chart, drawn nowhere,
// says so: "A = Ponto de operação (fora do gráfico)".
QString legendaPonto(const QSqlDatabase& db, const QString& legenda, bool desenhado, const Folha& f)
{
    const quint8 idioma = static_cast<quint8>(f.idioma);
    const QString t = Traduz(db, legenda, idioma);
    return desenhado ? t : t + QLatin1Char(' ') + Traduz(db, QString::fromUtf8(kForaDoGrafico), idioma);
}

// The short piece of the design curve scaled through B, point B and the two-line legend (A drawn
// or not: `aDesenhado`).
void pontoB(Canvas& tela, Escritos& escritos, const QSqlDatabase& db, const GraficoSuperior& g, const CurvaProjeto& p,
            const Folha& f, bool aDesenhado)
{
    const CaixaGrafico& c = g.caixa;
    caneta(tela, 3, cores::Vermelho);
    if (p.nSuperior > 0)
        polilinhas(tela, polilinhaAltura(g, trechoPorPonto(p.pontos.data(), static_cast<int>(p.pontos.size()),
                                                           {f.Q1, f.H1}, p.fim / (2.0 * p.nSuperior))));
    caneta(tela, 4, cores::Preto);
    const Pixel b = g.pixel(f.Q1, f.H1);
    if (dentroDaCaixa(c, b)) {
        tracosMarcador(tela, b);
        // Below A's letter when the two points stand that close.
        escritos.escreve(b.x + 30, b.y + 5, QStringLiteral("B"), kFonte, Desvio::Abaixo);
    }
    escritos.escreve(c.X0, c.Y0 + 300, legendaPonto(db, kLegendaPontoCorrigido, aDesenhado, f), kFonte);
    escritos.escreve(c.X0, c.Y0 + 400, legendaPonto(db, kLegendaPontoLiquido, dentroDaCaixa(c, b), f), kFonte);
}

void pontoOperacao(Canvas& tela, Escritos& escritos, const QSqlDatabase& db, const GraficoSuperior& g,
                   const CurvaProjeto& p, const Folha& f)
{
    if (p.pontos.size() < 2)
        return;
    const CaixaGrafico& c = g.caixa;
    const Pixel a = g.pixel(f.Q2, hidraulica::valorSpline(p.pontos, f.Q2));
    caneta(tela, 5, cores::Preto);
    tela.defineTamanhoFonte(kFonte);
    const bool aDesenhado = dentroDaCaixa(c, a);
    if (aDesenhado) {
        tracosMarcador(tela, a);
        escritos.escreve(a.x + 30, a.y - 20, QStringLiteral("A"), kFonte);
    }
    caneta(tela, 1, cores::Marinho, EstiloCaneta::TracoPonto);
    if (a.x >= c.X0 && a.x <= c.X0 + c.W)
        traco(tela, a.x, c.Y0, a.x, c.Y0 - c.Hh);
    const int yh = f.linha() ? a.y : a.y - 3;
    if (yh <= c.Y0 && yh >= c.Y0 - c.Hh)
        traco(tela, c.X0 - 50, yh, c.X0 + c.W, yh);
    caneta(tela, 1, cores::Preto);

    const bool umPonto = std::fabs(f.Q1 - f.Q2) <= 1e-9 * std::max(1.0, std::fabs(f.Q2));
    if (umPonto) {
        tela.defineEstiloFonte(Normal);
        escritos.escreve(c.X0, c.Y0 + 300, legendaPonto(db, QStringLiteral("A = Ponto de operação"), aDesenhado, f), kFonte);
        return;
    }
    pontoB(tela, escritos, db, g, p, f, aDesenhado);
}

// --- lower chart --------------------------------------------------------------------------------

// The design impeller's NPSHr (or efficiency) curve, the two bracketing curves (printed units)
// and the header of the upper one.
struct CurvaInferior {
    CurvaProjeto projeto;
    std::vector<Ponto> inferior, superior;
    std::optional<CurvaLida> cabecalhoSuperior;
};

template <typename Conversao>
CurvaInferior curvaInferior(const QSqlDatabase& db, const TabelaCurva& t, const Folha& f, Conversao converte)
{
    CurvaInferior c;
    const std::vector<CurvaLida> lidas = leCurvas(db, t, f.chave);
    const Suportes s = suportes(lidas, f.diamInterno, f.diamExterno);
    if (s.superior < 0)
        return c;
    const auto pontos = impressas(lidas, f, converte);
    c.projeto = curvaProjeto(lidas, pontos, s, f.somaProjeto());
    c.inferior = pontos[static_cast<std::size_t>(s.inferior)];
    c.superior = pontos[static_cast<std::size_t>(s.superior)];
    c.cabecalhoSuperior = lidas[static_cast<std::size_t>(s.superior)];
    return c;
}

std::vector<double> valores(const std::vector<Ponto>& v)
{
    std::vector<double> r;
    r.reserve(v.size());
    for (const Ponto& p : v)
        r.push_back(p.y);
    return r;
}

void graficoInferior(Canvas& tela, Escritos& escritos, const QSqlDatabase& db, const Folha& f, const CaixaGrafico& c,
                     const EscalaFolha& e)
{
    const CurvaInferior npsh = curvaInferior(db, kCurvasNpsh, f, npshImpressa);
    const CurvaInferior rend = curvaInferior(db, kCurvasRendimento, f, rendimentoImpresso);

    // Scales: the NPSHr header's bounds widened until they cover the curve drawn; the efficiency
    // window of the largest value of the two bracketing curves. Without curves, 0-5 and 10-60.
    GraficoInferior g{c, static_cast<double>(e.Qmin), static_cast<double>(e.QSpan), {}, {}};
    if (npsh.cabecalhoSuperior)
        g.npsh = cobreNPSH(escalaNPSH(npsh.cabecalhoSuperior->vmin, npsh.cabecalhoSuperior->vmax, f.r(), f.hF(), f.tipo),
                           maiorValor(npsh.projeto.pontos));
    g.rendimento = janelaRendimento(valores(rend.inferior), valores(rend.superior), 1.0);

    // Grid, NPSHr numbers and flow numbers.
    caneta(tela, 1, cores::Preto);
    tela.defineEstiloPincel(EstiloPincel::Solido);
    tela.defineEstiloFonte(Normal);
    tela.defineTamanhoFonte(kFonte);
    traco(tela, c.X0 - 50, c.Y0, c.X0 + c.W, c.Y0);
    traco(tela, c.X0, c.Y0 + 50, c.X0, c.Y0 - c.Hh);
    const GradeVazaoFolha vazao = gradeVazaoFolha(c, e.divQ, e.Qmin, e.passoRotuloQ);
    for (const Traco& t : vazao.verticais)
        traco(tela, t);
    GradeInferior grade = gradeInferior(g);
    for (Rotulo& r : grade.numerosNPSH)
        r.texto = numeros(f).printf(r.valor, QStringLiteral("%2.2f")).toStdString();
    for (const Traco& t : grade.horizontais)
        traco(tela, t);
    escritos.numeros(grade.numerosNPSH, kFonte, c.X0 - kAntesDaGrade);
    for (const Traco& t : vazao.marcas)
        traco(tela, t);
    escritos.numerosEmLinha(vazao.numeros, kFonte);

    // Legend lines at the foot of the chart area.
    const Retangulo& a = f.area;
    caneta(tela, 8, cores::Azul);
    traco(tela, a.left + 150, a.bottom - 170, a.left + 550, a.bottom - 170);
    escritos.escreve(a.left + 650, a.bottom - 220, Traduz(db, QStringLiteral("Rendimento %"), static_cast<quint8>(f.idioma)),
                     kFonte);
    caneta(tela, 3, cores::Vermelho);
    traco(tela, a.left + 150, a.bottom - 70, a.left + 550, a.bottom - 70);
    escritos.escreve(a.left + 650, a.bottom - 120, QStringLiteral("NPSHr"), kFonte);
    caneta(tela, 1, cores::Preto);

    // The flow's caption right of the legend where the chart area is too narrow for both.
    escritos.escreve(c.X0 + c.W / 2, c.Y0 + 200, QStringLiteral("Q = ") + f.padrao.Q_ORIGEM, kFonte, Desvio::Direita);
    // Each scale's caption above its numbers, as the head's is, with its unit: the NPSHr is a
    // height, in the head unit.
    escritos.escreve(c.X0 - 200, c.Y0 - c.Hh - 120, QStringLiteral("NPSH = ") + f.padrao.H_ORIGEM, kFonte);
    escritos.escreve(c.X0 + c.W + 100, c.Y0 - c.Hh - 120, QStringLiteral("%"), kFonte);

    // NPSHr curve.
    caneta(tela, 3, cores::Vermelho);
    polilinhas(tela, polilinhaNPSH(g, amostraFolha(npsh.projeto.pontos, f.linha() ? 0.001 : 0.01)));

    // Efficiency axis, its numbers and the efficiency curve.
    caneta(tela, 5, cores::Azul);
    traco(tela, grade.eixoRendimento);
    escritos.numeros(grade.numerosRendimento, kFonte);
    caneta(tela, 8, cores::Azul);
    polilinhas(tela, polilinhaRendimento(g, amostraFolha(rend.projeto.pontos, 0.001)));

    // The design flow.
    const int px = g.pixelNPSH(f.Q2, g.npsh.Hmin).x;
    if (px >= c.X0 && px <= c.X0 + c.W) {
        caneta(tela, 1, cores::Marinho, EstiloCaneta::TracoPonto);
        traco(tela, px, c.Y0 + (f.linha() ? 50 : 0), px, c.Y0 - c.Hh);
    }
    caneta(tela, 1, cores::Preto);
}

// --- the sheet ----------------------------------------------------------------------------------

void desenhaFolha(Canvas& tela, const QSqlDatabase& db, const Folha& f)
{
    const bool inferior = temGraficoInferior(f.chave.modelo);
    const CaixasFolha caixas = caixasFolha(f.area);
    if (caixas.superior.W <= 0 || caixas.superior.Hh <= 0 || caixas.inferior.Hh <= 0)
        return;   // no room for the charts in that area
    tela.defineNomeFonte(QStringLiteral("Arial"));
    if (f.linha())
        tela.logotipo(200, 80, 732, 385);
    else
        tela.logotipo(200, 80, 950, 500);

    tela.defineEstiloPincel(EstiloPincel::Solido);
    caneta(tela, 4, cores::Preto);
    tela.defineTamanhoFonte(kFonte);
    tela.defineEstiloFonte(Normal);
    const Retangulo& ms = caixas.superior.moldura;
    tela.retangulo(ms.left, ms.top, ms.right, ms.bottom);
    if (inferior) {
        const Retangulo& mi = caixas.inferior.moldura;
        tela.retangulo(mi.left, mi.top, mi.right, mi.bottom);
    }
    if (f.fatoresNoGrafico && imprimeFatoresViscosidade(f.fatores))
        blocoViscosidade(tela, f);

    const std::vector<CurvaLida> lidas = leCurvas(db, kCurvasAltura, f.chave);
    if (lidas.empty()) {
        tela.defineTamanhoFonte(10);
        tela.texto(caixas.superior.X0, (ms.top + ms.bottom) / 2,
                   Traduz(db, QString::fromUtf8(kTextoSemCurva), static_cast<quint8>(f.idioma)));
        return;
    }
    // Every text of the charts stands clear of those written before it.
    Escritos escritos(tela);
    const GraficoSuperior g = graficoSuperior(caixas.superior, lidas, f);
    eixosSuperiores(tela, escritos, g, f);
    const auto pontos = impressas(lidas, f, alturaImpressa);
    curvasCatalogo(tela, escritos, g, lidas, pontos, f);

    const CurvaProjeto projeto = curvaProjetoAltura(pontos, suportes(lidas, f.diamInterno, f.diamExterno), f);
    caneta(tela, 8, cores::Azul, EstiloCaneta::TracoPonto);
    polilinhas(tela, polilinhaAltura(g, amostraFolha(projeto.pontos, f.linha() ? 0.01 : 0.001)));
    pontoOperacao(tela, escritos, db, g, projeto, f);

    if (inferior)
        graficoInferior(tela, escritos, db, f, caixas.inferior, g.escala);
}

} // namespace

QString verificaFolhaSelecao(const QSqlDatabase& db, const ArgumentosFolhaSelecao& a)
{
    QString erro;
    const auto f = folhaDaSelecao(db, a, erro);
    if (!f)
        return erro;
    if (!temCurva(db, f->chave))
        return QString::fromUtf8(kTextoSemCurva);
    return {};
}

void Imprime_Curva_Selecao(Canvas& tela, const QSqlDatabase& db, const ArgumentosFolhaSelecao& a)
{
    QString erro;
    const auto f = folhaDaSelecao(db, a, erro);
    if (!f || !temCurva(db, f->chave))
        return;
    tela.defineDivisor(a.divisor);
    desenhaFolha(tela, db, *f);
}

QString verificaFolhaLinha(const QSqlDatabase& db, const QString& numProposta, const QString& versao, int linha,
                           const QString& frequencia)
{
    QString erro;
    const auto f = folhaDaLinha(db, numProposta, versao, linha, frequencia, erro);
    if (!f)
        return erro;
    if (!temCurva(db, f->chave))
        return QString::fromUtf8(kTextoSemCurva);
    return {};
}

std::optional<PontoFolha> pontoDeOperacaoDaLinha(const QSqlDatabase& db, const QString& numProposta, const QString& versao,
                                                 int linha, const QString& frequencia)
{
    QString erro;
    const auto f = folhaDaLinha(db, numProposta, versao, linha, frequencia, erro);
    if (!f)
        return std::nullopt;
    return PontoFolha{f->Q2, f->H2};
}

void Imprime_Curva_Linha(Canvas& tela, const QSqlDatabase& db, const QString& numProposta, const QString& versao,
                         int linha, const Retangulo& area, int diamInterno, int diamExterno, int idioma, int divisor,
                         const QString& frequencia, bool fatoresNoGrafico)
{
    QString erro;
    auto f = folhaDaLinha(db, numProposta, versao, linha, frequencia, erro);
    if (!f)
        return;
    f->fatoresNoGrafico = fatoresNoGrafico;
    f->area = area;
    f->diamInterno = diamInterno;
    f->diamExterno = diamExterno;
    f->idioma = idioma;
    tela.defineDivisor(divisor);
    desenhaFolha(tela, db, *f);
}

bool imprimeFatoresViscosidade(const std::array<double, 6>& fatores)
{
    // A factor is a fraction of at most 1; a 0 is one that was not worked out.
    return std::any_of(fatores.begin(), fatores.end(), [](double x) {
        const long milesimos = std::isfinite(x) ? std::lround(x * 1000.0) : 0;
        return milesimos != 0 && milesimos != 1000;
    });
}

void escreveFatoresCabecalho(Canvas& tela, int y, const std::array<QString, 6>& valores, QChar decimal)
{
    // The factors at 0,6 to 1,2 of the best-efficiency flow: numbers like the values.
    const auto fh = [decimal](const char* fracao) {
        return QStringLiteral("fh(%1): ").arg(QString::fromLatin1(fracao).replace(QLatin1Char('.'), decimal));
    };
    escreveLinhaCampos(tela, y,
                       {{250, QStringLiteral("fq: "), 400, valores[0]},
                        {900, QStringLiteral("fr: "), 1100, valores[1]},
                        {1600, fh("0.6"), 1900, valores[2]},
                        {2400, fh("0.8"), 2700, valores[3]},
                        {3200, fh("1.0"), 3500, valores[4]},
                        {4000, fh("1.2"), 4250, valores[5]}},
                       4650 - kFolgaTexto);
}

// --- identification block ---------------------------------------------------------------------------

void imprimeCabecalhoFolhaCurva(Canvas& tela, const QSqlDatabase& db, const CabecalhoFolhaCurva& c)
{
    tela.defineDivisor(c.divisor);
    tela.defineNomeFonte(QStringLiteral("Arial"));
    tela.defineTamanhoFonte(10);
    tela.defineEstiloFonte(Normal);
    tela.defineEstiloPincel(EstiloPincel::Solido);
    caneta(tela, 5, cores::Preto);
    tela.retangulo(200, 500, 4650, 1300);

    const bool vista = c.origem == CabecalhoFolhaCurva::Origem::VistaCurva;
    const QString doisPontos = vista ? QStringLiteral(":") : QString();
    auto rotulo = [&](int x, int y, const char* texto) {
        tela.texto(x, y, Traduz(db, QString::fromUtf8(texto), static_cast<quint8>(c.idioma)) + doisPontos);
    };
    rotulo(380, 520, "N/Ref.");
    rotulo(380, 660, vista ? "Item num." : "Item");
    rotulo(380, 810, "Bomba");
    rotulo(380, 950, "Vazão");
    rotulo(380, 1100, "Altura");
    rotulo(2100, 520, vista ? "Revisão" : "S/Ref.");
    rotulo(2100, 660, vista ? "Tag num." : "Tag");
    rotulo(2100, 810, "Projeto");
    if (c.npsh)
        rotulo(2100, 950, "NPSHR");
    rotulo(2100, 1100, "Rotação");
    tela.texto(2900, 1100, QStringLiteral("rpm"));
    rotulo(3300, 950, vista ? "Diam.Rotor Projeto" : "Diâm. Rotor Projeto");
    // Every figure in the print language's number format, as on every page; the viscosity as every
    // sheet of a line prints it ("1.00 cSt" in English).
    const documentos::Formato numeros = documentos::Formato::doIdioma(static_cast<quint8>(c.idioma));
    const QString viscosidade = documentos::textoViscosidade(c.viscosidade, c.unidadeViscosidade, numeros);
    if (vista) {
        tela.texto(3520, 1100, viscosidade);
        tela.texto(3300, 1100, Traduz(db, QStringLiteral("Visc.:"), static_cast<quint8>(c.idioma)));
    } else {
        rotulo(3300, 1100, "Viscosidade");
    }

    tela.defineEstiloFonte(Negrito);
    const QString doisEspacos = QStringLiteral("  ");
    tela.texto(900, 520, c.nRef);
    tela.texto(900, 660, c.item);
    tela.texto(900, 810, c.bomba);
    tela.texto(900, 950, numeros.gravado(c.vazao) + (vista ? QStringLiteral(" ") : doisEspacos) + c.unidadeVazao);
    tela.texto(900, 1100, numeros.figura(c.altura, QStringLiteral("#0.00")) + doisEspacos + c.unidadeAltura);
    tela.texto(2600, 520, c.sRef);
    tela.texto(2600, 660, c.tag);
    tela.texto(2600, 810, c.projeto);
    if (c.npsh) // a height, in the head unit
        tela.texto(2600, 950, numeros.figura(*c.npsh, QStringLiteral("#0.00")) + doisEspacos + c.unidadeAltura);
    tela.texto(2600, 1100, c.rotacao);
    tela.texto(4100, 950, c.diametro + (vista ? QStringLiteral("mm") : QStringLiteral(" mm")));
    if (!vista)
        tela.texto(3800, 1100, viscosidade);
}

} // namespace vortiga::curvas
