// An engineering check of the figures a selection gives, on the demo catalogue, on SQLite and
// (when configured) PostgreSQL.
//
// For a table of duty points the figures a pump engineer signs are worked out here from the
// catalogue rows with the textbook formulas, without the selection's code:
// - the head curves at the duty flow read straight between their catalogue points; the impellers
//   whose heads bracket the duty head, and the trimmed impeller between them (diameter, and with
//   it efficiency and NPSH required, interpolated in the same proportion);
// - a viscous liquid: the chart's factors of the run (Fq, Fh, Fr) turn the duty point into the
//   water point the catalogue curves are read at (Q/Fq, H/Fh) and the water efficiency into the
//   liquid's (η·Fr); the power is that of the liquid pumped: P = ρ·Q·H / (2,7·η) in cv
//   (1 cv = 75 kgf·m/s, Q in m³/h, H in m, η in %), with the duty's own head;
// - a vertical pump: the head plus its strainer and bowl loss, the column pipe and the bend (the
//   maker's tables), and the line-shaft bearings added to the power;
// - the NPSH required shown with its 0,5 m margin, and the size offered only when the NPSH
//   available is not below it;
// - the motor: the shaft power with the reserve of its band;
// - pumps in series or parallel against the line's system curve: the association point on the
//   system curve built for the association, and the operating point of one pump where its curve
//   crosses the system curve.
// They are compared with what the selection, the selected pump, the curve views and the data
// sheet give, in the units of the unit standard. A difference is a fault of the program, not of
// this table.
#include "catalogue/DadosBombaSelecionada.h"
#include "curves/Associacao.h"
#include "curves/FolhaCaracteristica.h"
#include "db/Sql.h"
#include "documents/Contexto.h"
#include "documents/FolhasDados.h"
#include "documents/Relatorio.h"
#include "hydraulics/PerdaCarga.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/TesteBanco.h"
#include "text/Texto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

using namespace vortiga;
using hidraulica::Candidato;
using hidraulica::EntradaSelecao;
using hidraulica::ResultadoSelecao;

namespace {

// ---------------------------------------------------------------------------------------------
// The catalogue, read here

using Pontos = std::vector<std::pair<double, double>>;

// Straight between neighbouring catalogue points, and on beyond the ends.
double interpola(const Pontos& p, double x)
{
    if (p.size() < 2)
        return p.empty() ? 0.0 : p.front().second;
    std::size_t i = 1;
    while (i + 1 < p.size() && x > p[i].first)
        ++i;
    const auto [x0, y0] = p[i - 1];
    const auto [x1, y1] = p[i];
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

struct Rotor {
    int interno = 0, externo = 0;
    Pontos curva; // head (m) or NPSH required (m) against flow (m³/h)
    Pontos rendimento;
    double dm() const { return (interno + externo) / 2.0; }
};

struct Chave {
    QString modelo, tamanho;
    int rotacao = 0, freq = 60;
};

Pontos lePontos(const QSqlDatabase& d, const char* tabela, const char* externo, const char* q, const char* h,
                const Chave& k, int interno, int ext)
{
    Pontos p;
    QSqlQuery s = db::exec(d,
                           QStringLiteral("SELECT %1, %2 FROM %3 WHERE MODELO = ? AND TAMANHO = ? AND ROTACAO = ? AND FREQ = ? "
                                          "AND DIAM_ROTOR_INTERNO = ? AND %4 = ? ORDER BY PONTO")
                               .arg(QLatin1String(q), QLatin1String(h), QLatin1String(tabela), QLatin1String(externo)),
                           {k.modelo, k.tamanho, k.rotacao, k.freq, interno, ext});
    while (s.next())
        p.emplace_back(s.value(0).toDouble(), s.value(1).toDouble());
    return p;
}

// The impellers of a size with their head and efficiency curves, or their NPSH curves.
std::vector<Rotor> rotores(const QSqlDatabase& d, const Chave& k, bool npsh)
{
    std::vector<Rotor> v;
    QSqlQuery s = db::exec(d,
                           npsh ? QStringLiteral("SELECT DIAM_ROTOR_INTERNO, DIAM_ROTOR_EXTERNO_CUR_NPS FROM CURVA_NPSH "
                                                 "WHERE MODELO = ? AND TAMANHO = ? AND ROTACAO = ? AND FREQ = ?")
                                : QStringLiteral("SELECT DIAM_ROTOR_INTERNO, DIAM_ROTOR_EXTERNO_CUR_BOM FROM CURVA_BOMBA "
                                                 "WHERE MODELO = ? AND TAMANHO = ? AND ROTACAO = ? AND FREQ = ?"),
                           {k.modelo, k.tamanho, k.rotacao, k.freq});
    while (s.next())
        v.push_back({s.value(0).toInt(), s.value(1).toInt(), {}, {}});
    for (Rotor& r : v) {
        if (npsh) {
            r.curva = lePontos(d, "CURVA_NPSH_DETALHE", "DIAM_ROTOR_EXTERNO_CUR_NPS", "CURVA_NPSH_Q", "CURVA_NPSH_H", k,
                               r.interno, r.externo);
        } else {
            r.curva = lePontos(d, "CURVA_BOMBA_DETALHE", "DIAM_ROTOR_EXTERNO_CUR_BOM", "CURVA_BOMBA_Q", "CURVA_BOMBA_H", k,
                               r.interno, r.externo);
            r.rendimento = lePontos(d, "CURVA_RENDIMENTO_DETALHE", "DIAM_ROTOR_EXTERNO_CUR_REN", "CURVA_RENDIMENTO_Q",
                                    "CURVA_RENDIMENTO_H", k, r.interno, r.externo);
        }
    }
    std::sort(v.begin(), v.end(), [](const Rotor& a, const Rotor& b) { return a.dm() < b.dm(); });
    return v;
}

double numero(const QSqlDatabase& d, const QString& sql, const QVariantList& valores)
{
    return db::scalar(d, sql, valores).toDouble();
}

QString texto(const QSqlDatabase& d, const QString& sql, const QVariantList& valores)
{
    return db::scalar(d, sql, valores).toString().trimmed();
}

struct Padrao {
    double q = 1, h = 1, p = 1;
    QString unidadeQ, unidadeH, unidadeP;
};

Padrao padrao(const QSqlDatabase& d, const QString& nome)
{
    const auto r = db::first(d,
                             "SELECT Q_FATOR, H_FATOR, P_FATOR, Q_ORIGEM, H_ORIGEM, P_ORIGEM FROM PADROES_UNITARIOS "
                             "WHERE NOME_PADRAO_UNITARIO = ?",
                             {nome});
    if (!r)
        return {};
    return {r->value(0).toDouble(), r->value(1).toDouble(), r->value(2).toDouble(), r->value(3).toString().trimmed(),
            r->value(4).toString().trimmed(), r->value(5).toString().trimmed()};
}

// ---------------------------------------------------------------------------------------------
// The figures, worked out

// A vertical pump's losses at a flow: its strainer and bowl (with the strainer), the column pipe
// of the well and the bend at its top, and its line-shaft bearings.
struct Coluna {
    double perda = 0;    // m
    double mancais = 0;  // cv
};

// The loss coefficient of a component of the maker's table for a diameter at a flow, straight
// between the bands around it.
double coeficienteTabela(const QSqlDatabase& d, const QString& componente, int diametro, double q)
{
    Pontos bandas;
    QSqlQuery s = db::exec(d,
                           "SELECT VAZAO_MAX, COEFICIENTE_PERDA FROM PERDA_CARGA_WQB WHERE COMPONENTE = ? AND DIAMETRO = ? "
                           "ORDER BY VAZAO_MAX",
                           {componente, diametro});
    while (s.next())
        bandas.emplace_back(s.value(0).toDouble(), s.value(1).toDouble());
    return interpola(bandas, q);
}

Coluna coluna(const QSqlDatabase& d, const Chave& k, double q, int poco, bool crivo)
{
    auto dim = [&](const char* nome) {
        return texto(d, "SELECT DIM_BOMBA_B FROM DIM_BOMBA_DETALHE WHERE MODELO = ? AND TAMANHO = ? AND DIM_BOMBA_A = ?",
                     {k.modelo, k.tamanho, QLatin1String(nome)});
    };
    const int dn3 = dim("DN3").toInt(), e1 = dim("e1").toInt(), f = dim("F").toInt(), l = dim("L").toInt(),
              t1 = dim("t1").toInt(), t2 = dim("t2").toInt(), g1 = dim("g1").toInt();
    const QString tipo = dim("COLUNA");
    Coluna c;
    if (crivo) {
        Pontos perda;
        QSqlQuery s = db::exec(d,
                               "SELECT PERDA_CARGA_BOMBA_Q, PERDA_CARGA_BOMBA_H FROM PERDA_CARGA_BOMBA WHERE MODELO = ? AND "
                               "TAMANHO = ? AND ROTACAO = ? ORDER BY PONTO",
                               {k.modelo, k.tamanho, k.rotacao});
        while (s.next())
            perda.emplace_back(s.value(0).toDouble(), s.value(1).toDouble());
        c.perda += interpola(perda, q);
    }
    // The pipe from the bowls to the top, 5 % more for its joints.
    const double comprimento = std::nearbyint((poco - e1 - f - l + t1 + t2 + g1) * 1.05);
    c.perda += coeficienteTabela(d, QStringLiteral("TUBULAÇÃO"), dn3, q) * comprimento / 1000.0;
    c.perda += coeficienteTabela(d, QStringLiteral("CURVA DE 90"), dn3, q);
    // A bearing at each section joint and one on top.
    const int secoes = static_cast<int>(numero(d,
                                               "SELECT NUM_COLUNAS FROM COLUNA WHERE COLUNA = ? AND ROTACAO = ? AND COMPRIMENTO = "
                                               "(SELECT MAX(COMPRIMENTO) FROM COLUNA WHERE COLUNA = ? AND ROTACAO = ? AND "
                                               "COMPRIMENTO <= ?)",
                                               {tipo, k.rotacao, tipo, k.rotacao, poco - e1 - f - l}));
    const bool leve = tipo == "V30" || tipo == "V40" || tipo == "V40R" || tipo == "V50";
    c.mancais = (secoes + 1) * (leve ? 0.27 : 0.4);
    return c;
}

struct Figuras {
    bool alcanca = false;  // the impellers bracket the duty head at the duty flow
    double diamInterno = 0, diamExterno = 0;
    double alturaAgua = 0; // the head the impeller works against at the water flow, m
    double rendimentoAgua = 0; // %, interpolated (before the efficiency is cut to a whole number)
    double npsh = 0;       // NPSH required shown, m
    Pontos curvaProjeto;   // the trimmed impeller's head curve
};

// The trimmed impeller of a size that delivers `altura` at `vazao` (water terms).
Figuras figuras(const QSqlDatabase& d, const Chave& k, double vazao, double altura)
{
    Figuras f;
    const std::vector<Rotor> rs = rotores(d, k, false);
    const Rotor* baixo = nullptr;
    const Rotor* alto = nullptr;
    for (const Rotor& r : rs) {
        const double h = interpola(r.curva, vazao);
        if (h <= altura && (!baixo || h > interpola(baixo->curva, vazao)))
            baixo = &r;
        if (h >= altura && (!alto || h < interpola(alto->curva, vazao)))
            alto = &r;
    }
    if (!baixo || !alto)
        return f;
    f.alcanca = true;
    f.alturaAgua = altura;
    const double hB = interpola(baixo->curva, vazao), hA = interpola(alto->curva, vazao);
    // The part of the way from the upper to the lower impeller.
    const double t = hA == hB ? 0.0 : (hA - altura) / (hA - hB);
    f.diamInterno = alto->interno - t * (alto->interno - baixo->interno);
    f.diamExterno = alto->externo - t * (alto->externo - baixo->externo);
    const double eB = interpola(baixo->rendimento, vazao), eA = interpola(alto->rendimento, vazao);
    f.rendimentoAgua = eA - t * (eA - eB);
    for (const auto& [q, h] : alto->curva)
        f.curvaProjeto.emplace_back(q, h - t * (h - interpola(baixo->curva, q)));

    // NPSH required between the NPSH curves of the smallest and the largest impeller, by diameter.
    const std::vector<Rotor> ns = rotores(d, k, true);
    if (!ns.empty()) {
        const Rotor& menor = ns.front();
        const Rotor& maior = ns.back();
        const double dmT = (f.diamInterno + f.diamExterno) / 2;
        const double nMaior = interpola(maior.curva, vazao), nMenor = interpola(menor.curva, vazao);
        const double w = maior.dm() == menor.dm() ? 0.0 : (maior.dm() - dmT) / (maior.dm() - menor.dm());
        f.npsh = nMaior - w * (nMaior - nMenor) + 0.5;
    }
    return f;
}

// The efficiency points taken off for the construction and the solids passage of the impeller.
double reducaoRendimento(const QSqlDatabase& d, const Chave& k, const QString& comb)
{
    double r = numero(d, "SELECT REDUCAO_RENDIMENTO FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?", {k.modelo, k.tamanho});
    const QString rotor = texto(d, "SELECT NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ? AND NOME_PECA = 'ROTOR'",
                                {k.modelo, comb});
    if (rotor == "A743CF8" || rotor == "A743CF8M") {
        const int solidos = static_cast<int>(
            numero(d, "SELECT LARGURA_SOLIDOS FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?", {k.modelo, k.tamanho}));
        if (solidos <= 12)
            r += numero(d, "SELECT REDUC_REND12 FROM MODELO_BOMBAS WHERE MODELO = ?", {k.modelo});
        else if (solidos <= 15)
            r += numero(d, "SELECT REDUC_REND15 FROM MODELO_BOMBAS WHERE MODELO = ?", {k.modelo});
    }
    return r;
}

// The motor for a shaft power (cv): the reserve of the smallest band not below the power's
// whole part (the largest band above them all).
double motor(const QSqlDatabase& d, const QString& modelo, double potencia)
{
    Pontos faixas;
    QSqlQuery s = db::exec(d, "SELECT FAIXA_POTENCIA, POTENCIA_RESERVA FROM RESERVA_POTENCIA WHERE MODELO = ? ORDER BY FAIXA_POTENCIA",
                           {modelo});
    while (s.next())
        faixas.emplace_back(s.value(0).toDouble(), s.value(1).toDouble());
    if (faixas.empty())
        return potencia;
    double reserva = faixas.back().second;
    for (const auto& [faixa, r] : faixas)
        if (faixa >= std::trunc(potencia)) {
            reserva = r;
            break;
        }
    return potencia * (1 + reserva / 100);
}

// ---------------------------------------------------------------------------------------------
// The table

struct Caso {
    const char* nome;
    const char* modelo;
    const char* padrao;
    const char* vazao;  // as typed, in the standard's units
    const char* altura;
    const char* npsh;
    int frequencia;
    const char* rotacao;
    const char* viscosidade;   // cSt; "" for water
    bool folha;                // saved and its data sheet printed
    curvas::TipoAssociacao associacao = curvas::TipoAssociacao::Nenhuma;
};

const Caso kCasos[] = {
    {"água 60 Hz", "WQB-ETA", "SI", "100", "50", "10", 60, "3500", "", true},
    {"água 50 Hz", "WQB-ETA", "SI", "80", "34", "10", 50, "2900", "", false},
    {"água, padrão US", "WQB-ETA", "US", "440,287", "164,042", "32,8", 60, "3500", "", true},
    {"viscoso 200 cSt", "WQB-ETA", "SI", "100", "50", "10", 60, "3500", "200", true},
    {"vertical com crivo", "WQB-VT", "SI", "30", "55", "10", 60, "3500", "", true},
    {"duas em série", "WQB-ETA", "SI", "100", "50", "10", 60, "3500", "", false, curvas::TipoAssociacao::Serie},
    {"duas em paralelo", "WQB-ETA", "SI", "100", "50", "10", 60, "3500", "", false, curvas::TipoAssociacao::Paralelo},
};

const QString kProposta = QStringLiteral("ORACULO-1");
const propostas::Autor& kAdmin = teste::kAdministrador;

EntradaSelecao entrada(const QSqlDatabase& d, const Caso& c)
{
    EntradaSelecao e;
    e.login = QStringLiteral("Vortiga");
    e.modelo = QString::fromUtf8(c.modelo);
    e.combMatl = texto(d, "SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO = ?", {e.modelo});
    e.padraoUnitario = QString::fromUtf8(c.padrao);
    e.vazao = QString::fromUtf8(c.vazao);
    e.altura = QString::fromUtf8(c.altura);
    e.npshDisponivel = QString::fromUtf8(c.npsh);
    e.temperatura = QStringLiteral("20");
    e.pressaoSuccao = QStringLiteral("0");
    e.densidade = QStringLiteral("1");
    e.viscosidade = QString::fromUtf8(c.viscosidade);
    e.rotacao = QString::fromUtf8(c.rotacao);
    e.frequencia = c.frequencia;
    e.profundidadePoco = QStringLiteral("2000");
    e.comCrivo = true;
    return e;
}

class FigurasEngenharia : public teste::TesteComBanco {};

// What the program gives for one accepted size, against the figures worked out above.
void confere(const QSqlDatabase& d, const Caso& caso, const EntradaSelecao& e, const ResultadoSelecao& r,
             const Candidato& c, const Padrao& u)
{
    SCOPED_TRACE(c.tamanho.toStdString());
    const Chave k{c.modelo, c.tamanho, c.rotacao, c.freq};
    const double Q = paraNumero(e.vazao) * u.q, H = paraNumero(e.altura) * u.h; // m³/h, m
    const double FQ = r.Fatores_Viscosidade[0], FR = r.Fatores_Viscosidade[1], FH = r.Fatores_Viscosidade[2];
    const double Qw = Q / FQ;
    const bool vertical = caso.modelo == QByteArray("WQB-VT");
    const Coluna col = vertical ? coluna(d, k, Qw, 2000, true) : Coluna{};
    const double Hw = H / FH + col.perda;
    const Figuras f = figuras(d, k, Qw, Hw);
    ASSERT_TRUE(f.alcanca) << "the impellers of an accepted size reach the duty head";

    // Head the size works against (water terms), and the trimmed impeller.
    EXPECT_NEAR(c.hcalc, Hw, 0.02);
    EXPECT_NEAR(c.diamInterno, f.diamInterno, 1.0);
    EXPECT_NEAR(c.diamExt, f.diamExterno, 1.0);

    // Efficiency of the liquid: the water efficiency (cut to a whole number), times Fr, less the
    // construction's reductions.
    const double reducao = reducaoRendimento(d, k, e.combMatl);
    const double etaMax = (f.rendimentoAgua + 0.3) * FR - reducao;
    const double etaMin = (f.rendimentoAgua - 1.3) * FR - reducao;
    EXPECT_LE(c.rendimento, etaMax);
    EXPECT_GE(c.rendimento, etaMin);

    // Power of the liquid pumped with the duty's own head (and, for a vertical pump, its losses
    // and bearings), in the power unit of the standard.
    const double alturaLiquido = H + col.perda * FH;
    const double potencia = Q * alturaLiquido / (2.7 * c.rendimento) + col.mancais; // cv, as shown efficiency
    // Within what the head's tolerance above allows (the losses are read straight between the
    // maker's points here).
    const double folga = Q * 0.02 / (2.7 * c.rendimento) + 1e-6;
    EXPECT_NEAR(c.potencia * u.p, potencia, folga);
    EXPECT_LE(c.potencia * u.p, Q * alturaLiquido / (2.7 * etaMin) + col.mancais);
    EXPECT_GE(c.potencia * u.p, Q * alturaLiquido / (2.7 * etaMax) + col.mancais);

    // NPSH required shown, and the NPSH available not below it.
    EXPECT_NEAR(c.npsh * u.h, f.npsh, 0.05);
    EXPECT_GE(paraNumero(e.npshDisponivel) * u.h, c.npsh * u.h);

    // The selected pump and the curve views: every figure in the standard's units, captioned so.
    const std::optional<PadraoUnitario> pu = Carga_Padrao_Unitario(d, e.padraoUnitario);
    const catalogo::FigurasCandidato fig = catalogo::figurasCandidato(c, r.Fatores_Unidade_, pu);
    EXPECT_NEAR(fig.altura.valor, Hw / u.h, 0.02 / u.h);
    EXPECT_EQ(fig.altura.unidade, u.unidadeH);
    EXPECT_NEAR(fig.npsh.valor, f.npsh / u.h, 0.05 / u.h);
    EXPECT_EQ(fig.npsh.unidade, u.unidadeH);
    EXPECT_NEAR(fig.potencia.valor, potencia / u.p, folga / u.p);
    EXPECT_EQ(fig.potencia.unidade, u.unidadeP);
    EXPECT_EQ(fig.rendimento.unidade, "%");
    const catalogo::PotenciaMotor m =
        catalogo::potenciaMotor(catalogo::carregaFaixasReserva(d, c.modelo), fig.potencia.valor, u.p);
    EXPECT_NEAR(m.potencia * u.p, motor(d, c.modelo, c.potencia * u.p), 1e-6);

    // The one duty the curve view's header and its sheet show: the head in the liquid pumped, with
    // the efficiency and power of the candidate, which that head and the duty flow give.
    const catalogo::FigurasCandidato servico = catalogo::figurasDoServico(c, r, pu);
    EXPECT_NEAR(servico.altura.valor, alturaLiquido / u.h, 0.02 / u.h);
    EXPECT_EQ(servico.altura.unidade, u.unidadeH);
    EXPECT_NEAR(servico.potencia.valor * u.p,
                Q * servico.altura.valor * u.h / (2.7 * servico.rendimento.valor) + col.mancais, folga);
}

// The line saved as the selected-pump form saves it, its data sheet and its characteristic-curve
// sheet: every figure they print is the one the selection showed, in the caption's unit and with
// the decimals of its picture.
void confereFolha(const QSqlDatabase& d, const Caso& caso, const EntradaSelecao& e, const ResultadoSelecao& r,
                  const Candidato& c, const Padrao& u, int item)
{
    SCOPED_TRACE("data sheet");
    const std::optional<PadraoUnitario> pu = Carga_Padrao_Unitario(d, e.padraoUnitario);
    const catalogo::FigurasCandidato fig = catalogo::figurasCandidato(c, r.Fatores_Unidade_, pu);
    const catalogo::PotenciaMotor m =
        catalogo::potenciaMotor(catalogo::carregaFaixasReserva(d, c.modelo), fig.potencia.valor, u.p);
    propostas::LinhaSelecao l;
    l.autor = kAdmin;
    l.numero = kProposta;
    l.versao = QStringLiteral("0");
    l.item = QString::number(item);
    l.padraoUnitario = e.padraoUnitario;
    l.combMatl = e.combMatl;
    l.qtdBombas = QStringLiteral("1");
    l.frequencia = e.frequencia;
    l.liquido = QStringLiteral("ÁGUA LIMPA");
    l.temperatura = e.temperatura;
    l.densidade = e.densidade;
    l.viscosidade = e.viscosidade;
    l.vazao = e.vazao;
    l.altura = e.altura;
    l.pressaoSuccao = e.pressaoSuccao;
    l.npshDisponivel = e.npshDisponivel;
    l.rotacao = e.rotacao;
    const bool vertical = caso.modelo == QByteArray("WQB-VT");
    l.tipoDatasheet = vertical ? QStringLiteral("V") : QStringLiteral("H");
    l.potenciaConsumida = formataNumero(fig.potencia.valor, 1);
    l.motorRecomendado = formataNumero(m.potencia, 2);
    l.combMatlBomba = e.combMatl;
    l.candidato = c;
    l.fatoresViscosidade = r.Fatores_Viscosidade;
    l.vazaoCorrigida = r.Vazao_Corrigida;
    l.pFator = u.p;
    const auto falha = propostas::gravaLinhaSelecao(d, l);
    ASSERT_FALSE(falha) << falha->mensagem().toStdString();

    // The characteristic-curve sheet draws its design impeller through the flow and the head the
    // selection judged the size at (water terms: the vertical pump's losses once).
    const std::optional<curvas::PontoFolha> ponto =
        curvas::pontoDeOperacaoDaLinha(d, kProposta, QStringLiteral("0"), item, QString::number(e.frequencia));
    ASSERT_TRUE(ponto);
    EXPECT_NEAR(ponto->vazao, r.Vazao_Corrigida / u.q, 1e-6);
    EXPECT_NEAR(ponto->altura, c.hcalc / u.h, 1e-6) << "the curve sheet's operating point";

    documentos::ContextoImpressao ctx;
    ctx.chave = {kProposta, QStringLiteral("0")};
    ctx.unidades = documentos::lePadraoUnidades(d, e.padraoUnitario);
    ctx.moeda = QStringLiteral("R$");
    (vertical ? ctx.familias.vertical : ctx.familias.horizontal) = {item};
    const documentos::AmbienteFolhas a = documentos::ambienteFolhas(d, ctx);
    relatorio::Relatorio rel = vertical ? documentos::folhaVertical(a, {item}) : documentos::folhaHorizontal(a, {item});
    const relatorio::Documento doc = relatorio::monta(rel, a.opcoes());
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas.front();
    const double H = paraNumero(e.altura);
    const double FH = r.Fatores_Viscosidade[2];
    // A figure as the page's picture of it prints it.
    const auto figura = [&](double v, int casas) {
        return a.formato.figura(QVariant(v), casas == 2 ? QStringLiteral("#0.00") : QStringLiteral("#0.000"));
    };
    if (vertical) {
        const propostas::PotenciasVertical pot = propostas::potenciasVertical(c, u.p);
        EXPECT_EQ(p.texto("valAlturaNominal"), figura(H, 3));
        EXPECT_EQ(p.texto("valPerdaColuna"), figura(c.perdaSobreServico, 3));
        // The total head is the one the power belongs to: the duty and the losses over it.
        EXPECT_EQ(p.texto("valAlturaTotal"), figura((H * u.h + c.perdaSobreServico * FH) / u.h, 3));
        EXPECT_EQ(p.texto("valAlturaTotal"), figura(c.hcalc * FH / u.h, 3));
        EXPECT_EQ(p.texto("uniAlturaTotal"), u.unidadeH);
        EXPECT_EQ(p.texto("valNpshRequerido"), figura(fig.npsh.valor, 2));
        EXPECT_EQ(p.texto("valPotBombeador"), figura(pot.bombeador, 3));
        EXPECT_EQ(p.texto("valPotMancais"), figura(pot.mancais, 3));
        EXPECT_EQ(p.texto("valPotTotal"), figura(c.potencia, 3));
        EXPECT_NEAR(paraNumero(p.texto("valPotTotal")), fig.potencia.valor, 0.0006);
        for (const char* unidade : {"uniPotBombeador", "uniPotMancais", "uniPotTotal"})
            EXPECT_EQ(p.texto(unidade), u.unidadeP) << unidade;
        EXPECT_EQ(p.texto("valRendimento"), figura(c.rendimento, 2));
        EXPECT_EQ(p.texto("valAmtShutoff"), figura(c.amtShutoff / u.h, 2));
        EXPECT_EQ(p.texto("uniAmtShutoff"), u.unidadeH);
        EXPECT_TRUE(p.texto("valDiamRotor").contains(QString::number(c.diamInterno))) << p.texto("valDiamRotor").toStdString();
        return;
    }
    EXPECT_NEAR(paraNumero(p.texto("valAmt")), H, 0.006);
    EXPECT_EQ(p.texto("uniAmt"), u.unidadeH);
    EXPECT_NEAR(paraNumero(p.texto("valVazao")), paraNumero(e.vazao), 0.051);
    EXPECT_EQ(p.texto("uniVazao"), u.unidadeQ);
    EXPECT_EQ(p.texto("valNpshRequerido"), formataNumero(fig.npsh.valor, 2));
    EXPECT_EQ(p.texto("uniNpshRequerido"), u.unidadeH);
    EXPECT_EQ(p.texto("valRendimento"), figura(c.rendimento, 2));
    EXPECT_NEAR(paraNumero(p.texto("valPotenciaConsumida")), fig.potencia.valor, 0.051);
    EXPECT_EQ(p.texto("uniPotenciaConsumida"), u.unidadeP);
    EXPECT_NEAR(paraNumero(p.texto("valAmtShutoff")), c.amtShutoff / u.h, 0.051);
    EXPECT_EQ(p.texto("uniAmtShutoff"), u.unidadeH);
    const double vazaoMinima =
        numero(d, "SELECT VAZAO_MINIMA FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?", {c.modelo, c.tamanho}) *
        c.vazaoMinContinua / 100.0;
    EXPECT_NEAR(paraNumero(p.texto("valVazaoMinima")), vazaoMinima / u.q, 0.051);
    EXPECT_EQ(p.texto("uniVazaoMinima"), u.unidadeQ);
}

// Pumps in series or parallel: the system curve of the line typed as six points of
// H = Hs + k·Q² through the association's duty point (series: n × the head at the flow;
// parallel: the head at n × the flow), as the total-head form stores it; the duty point handed
// to the selection is that of one pump, as that form gives it back.
void confereAssociacao(const QSqlDatabase& d, const Caso& caso, const EntradaSelecao& e, const ResultadoSelecao& r,
                       const Candidato& c, int item)
{
    SCOPED_TRACE("association");
    const int n = 2;
    const double Q = paraNumero(e.vazao), H = paraNumero(e.altura);
    const curvas::Ponto sistemaNoPonto = curvas::pontoAssociado({Q, H}, caso.associacao, n);
    // A static head of 40 % of the association's head.
    const double estatica = 0.4 * sistemaNoPonto.y;
    const double k = (sistemaNoPonto.y - estatica) / (sistemaNoPonto.x * sistemaNoPonto.x);
    auto sistema = [&](double q) { return estatica + k * q * q; };
    // What the total-head form hands back for one pump.
    const curvas::Ponto porBomba = curvas::pontoPorBomba(sistemaNoPonto, caso.associacao, n);
    EXPECT_NEAR(porBomba.x, Q, 1e-9);
    EXPECT_NEAR(porBomba.y, H, 1e-9);

    const hidraulica::ChaveLinha chave{kProposta, QStringLiteral("0"), item};
    hidraulica::CurvaSistema curva{};
    const int passo = hidraulica::passoCurva(sistemaNoPonto.x);
    for (int i = 0; i < 6; ++i)
        curva[static_cast<std::size_t>(i)] = {i, passo * i, sistema(passo * i)};
    hidraulica::gravaCurva(d, kAdmin, chave, curva);

    // What the association view reads of the candidate.
    const curvas::EntradaVistaAssociacao v = curvas::entradaDoCandidato(c, r, e.frequencia, caso.associacao, n, chave);
    curvas::FalhaAssociacao falha;
    const auto dados = curvas::carregaAssociacao(d, v, &falha);
    ASSERT_TRUE(dados) << falha.texto().toStdString();
    const curvas::PontosAssociacao p = curvas::pontosDe(*dados);

    // A on the duty point of one pump; C, the association's, on the system curve.
    EXPECT_NEAR(p.A.x, Q, 1e-9);
    EXPECT_NEAR(p.A.y, H, 0.1);
    ASSERT_TRUE(p.C);
    EXPECT_NEAR(p.C->x, sistemaNoPonto.x, 1e-9);
    EXPECT_NEAR(p.C->y, sistema(p.C->x), 0.2);

    // D: one pump alone on the system, where the trimmed impeller's curve crosses it; none when
    // the pump's curve ends above the system curve.
    const Figuras f = figuras(d, {c.modelo, c.tamanho, c.rotacao, c.freq}, Q, H);
    double a = 0, b = f.curvaProjeto.back().first;
    if (interpola(f.curvaProjeto, b) > sistema(b)) {
        EXPECT_FALSE(p.D);
        return;
    }
    for (int i = 0; i < 60; ++i) {
        const double m = (a + b) / 2;
        (interpola(f.curvaProjeto, m) > sistema(m) ? a : b) = m;
    }
    ASSERT_TRUE(p.D);
    EXPECT_NEAR(p.D->Q, a, a * 0.01);
    EXPECT_NEAR(p.D->H, sistema(a), 0.3);
}

TEST_P(FigurasEngenharia, PontosDeTrabalhoContraOCatalogo)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::PropostaDeTeste proposta;
    proposta.numero = kProposta;
    proposta.itens = 20;
    proposta.insere(d);

    int item = 0;
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.nome);
        ++item;
        const EntradaSelecao e = entrada(d, caso);
        const ResultadoSelecao r = hidraulica::executaSelecao(d, e);
        ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
        const auto aceitos = r.aceitos();
        ASSERT_FALSE(aceitos.empty()) << r.motivoSemCandidatos().texto().toStdString();
        const Padrao u = padrao(d, e.padraoUnitario);
        for (const Candidato* c : aceitos)
            confere(d, caso, e, r, *c, u);
        if (caso.folha)
            confereFolha(d, caso, e, r, *aceitos.front(), u, item);
        if (caso.associacao != curvas::TipoAssociacao::Nenhuma)
            confereAssociacao(d, caso, e, r, *aceitos.front(), item);
    }
}

// NPSH available just above and just below the NPSH required the list shows: the size is offered,
// then refused with both figures in the standard's unit.
TEST_P(FigurasEngenharia, NpshDisponivelJuntoAoRequeridoMostrado)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    for (const char* nomePadrao : {"SI", "US"}) {
        SCOPED_TRACE(nomePadrao);
        Caso caso = kCasos[0];
        caso.padrao = nomePadrao;
        EntradaSelecao e = entrada(d, caso);
        const Padrao u = padrao(d, e.padraoUnitario);
        e.vazao = formataNumero(100 / u.q, 3);
        e.altura = formataNumero(50 / u.h, 3);
        const double Q = paraNumero(e.vazao) * u.q, H = paraNumero(e.altura) * u.h;
        const Chave k{QStringLiteral("WQB-ETA"), QStringLiteral("80-160"), 3500, 60};
        const Figuras f = figuras(d, k, Q, H);
        ASSERT_TRUE(f.alcanca);
        for (const double margem : {0.05, -0.05}) {
            SCOPED_TRACE(margem);
            e.npshDisponivel = formataNumero((f.npsh + margem) / u.h, 3);
            const ResultadoSelecao r = hidraulica::executaSelecao(d, e);
            ASSERT_TRUE(r.ok);
            const auto c = std::find_if(r.linhas.begin(), r.linhas.end(), [](const Candidato& x) { return x.tamanho == "80-160"; });
            ASSERT_NE(c, r.linhas.end());
            if (margem > 0) {
                EXPECT_EQ(c->estado, "T") << c->mensagemRecusa().texto().toStdString();
                continue;
            }
            EXPECT_EQ(c->estado, "F");
            EXPECT_EQ(c->recusa, hidraulica::Recusa::NPSHAcimaDisponivel);
            // Both figures, each with its unit.
            const QStringList v = c->mensagemRecusa().valores();
            ASSERT_EQ(v.size(), 2);
            EXPECT_NEAR(paraNumero(v[0].section(' ', 0, 0)), f.npsh / u.h, 0.05 / u.h + 0.006);
            EXPECT_EQ(v[0].section(' ', 1), u.unidadeH);
            EXPECT_EQ(v[1], formataNumero(paraNumero(e.npshDisponivel), 2) + " " + u.unidadeH);
        }

        // The NPSH available a fraction of the last decimal shown below the required: the two
        // figures of the refusal still read apart, the required the larger.
        e.npshDisponivel = QStringLiteral("100");
        const ResultadoSelecao livre = hidraulica::executaSelecao(d, e);
        const auto aceito = std::find_if(livre.linhas.begin(), livre.linhas.end(),
                                         [](const Candidato& x) { return x.tamanho == "80-160"; });
        ASSERT_NE(aceito, livre.linhas.end());
        ASSERT_EQ(aceito->estado, "T");
        // Four decimals of the required shown, less 0,0003: both read alike with two decimals.
        const double quase = std::round(aceito->npsh * 1e4) / 1e4 - 0.0003;
        e.npshDisponivel = formataNumero(quase, 4);
        const ResultadoSelecao r = hidraulica::executaSelecao(d, e);
        const auto c = std::find_if(r.linhas.begin(), r.linhas.end(), [](const Candidato& x) { return x.tamanho == "80-160"; });
        ASSERT_NE(c, r.linhas.end());
        ASSERT_EQ(c->recusa, hidraulica::Recusa::NPSHAcimaDisponivel);
        const QStringList v = c->mensagemRecusa().valores();
        ASSERT_EQ(v.size(), 2);
        const QString requerido = v[0].section(' ', 0, 0), disponivel = v[1].section(' ', 0, 0);
        EXPECT_NE(requerido, disponivel);
        EXPECT_GT(paraNumero(requerido), paraNumero(disponivel));
        EXPECT_NEAR(paraNumero(disponivel), quase, 1e-9);
    }
}

// The demo's vertical lines of the selection hold what the selection gives for their duty: the
// nominal head is the duty head, the losses over it are those the power belongs to (ρ·Q·(H + losses)
// / (2,7·η) and the bearings), and the curve sheet's operating point is that head.
TEST_P(FigurasEngenharia, LinhasVerticaisDaDemonstracao)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    std::vector<std::tuple<QString, QString, int>> linhas;
    QSqlQuery q = db::exec(d, "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA FROM LINHA_PROPOSTA WHERE "
                              "TIPO_DATASHEET = 'V' AND TIPO_SELECAO = 'A' ORDER BY NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA");
    while (q.next())
        linhas.emplace_back(q.value(0).toString(), q.value(1).toString(), q.value(2).toInt());
    ASSERT_GE(linhas.size(), 3u);
    for (const auto& [numero, versao, item] : linhas) {
        SCOPED_TRACE(QStringLiteral("%1 / %2 / %3").arg(numero, versao).arg(item).toStdString());
        const auto l = db::first(d, "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                                 {numero, versao, item});
        const auto v = db::first(d, "SELECT * FROM VERTICAIS WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                                 {numero, versao, item});
        ASSERT_TRUE(l && v);
        const auto n = [](const std::optional<QSqlRecord>& r, const char* c) { return r->value(QLatin1String(c)).toDouble(); };
        const double Q = n(l, "VAZAO_NOMINAL"), H = n(l, "ALTURA_MANOMETRICA_TOTAL"), perda = n(l, "PERDA_COLUNA_CRIVO");
        const double eta = n(l, "RENDIMENTO_NOMINAL");
        EXPECT_DOUBLE_EQ(n(v, "ALTURA_MANOM_NOMINAL"), H);
        EXPECT_GT(perda, 0.0);
        EXPECT_LT(perda, 5.0);
        EXPECT_NEAR(n(v, "POTENCIA_ABSORVIDA_BOMBEADOR"), Q * (H + perda) / (2.7 * eta), 0.001);
        EXPECT_NEAR(n(v, "POTENCIA_ABSORVIDA_TOTAL"), n(v, "POTENCIA_ABSORVIDA_BOMBEADOR") + n(v, "POTENCIA_DISSIP_MANCAIS_VER"), 1e-9);
        // The line keeps it to the hundredth, as the selected-pump form's save writes it.
        EXPECT_NEAR(n(l, "POTENCIA_ABSORVIDA_NOMINAL"), std::round(n(v, "POTENCIA_ABSORVIDA_TOTAL") * 100.0) / 100.0, 1e-9);
        const auto ponto = curvas::pontoDeOperacaoDaLinha(d, numero, versao, item, l->value("FREQUENCIA").toString());
        ASSERT_TRUE(ponto);
        EXPECT_NEAR(ponto->altura, H + perda, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, FigurasEngenharia, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
