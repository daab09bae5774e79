// Pumps in series and parallel: the association curve, the axis of the association chart and its
// numbers in the unit standard, the points A, C, D and B, the reading of a view's curves, and the
// association sheet (from the screens and for a stored line) on the recording canvas, on SQLite
// and PostgreSQL.
#include "curves/Associacao.h"
#include "db/Sql.h"
#include "hydraulics/Rotacao.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <cmath>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace vortiga;
using namespace vortiga::curvas;
using hidraulica::ChaveLinha;
using teste::BancoTeste;
using Comando = CanvasGravador::Comando;

namespace {

// A straight pump curve from (0, 100) to (200, 0) and a straight system curve from (0, 0) to
// (200, 100): they cross at (100, 50), the midpoint of the search.
std::vector<Ponto> bombaReta() { return {{0, 100}, {50, 75}, {100, 50}, {150, 25}, {200, 0}}; }
PontosSistema sistemaReto(double base = 0)
{
    PontosSistema s{};
    for (int i = 0; i < 6; ++i)
        s[static_cast<std::size_t>(i)] = {40.0 * i, base + 20.0 * i};
    return s;
}

DadosAssociacao dadosRetos(TipoAssociacao tipo, int n, double baseSistema = 0)
{
    DadosAssociacao d;
    d.tipo = tipo;
    d.n = n;
    d.bomba = bombaReta();
    d.fimBomba = 200;
    d.sistema = sistemaReto(baseSistema);
    d.vazaoA = 60;
    d.limites = {0, tipo == TipoAssociacao::Paralelo ? 200 * n : 200, 0, tipo == TipoAssociacao::Serie ? 100 * n : 100};
    return d;
}

// ---- A catalogue series of three impellers at 1750 rpm, 60 Hz, written for these tests ---------

const QString kModelo = QStringLiteral("TESTE-ASSOC");
const QString kTamanho = QStringLiteral("80-250");

// Head of impeller D at flow q: a - 0.001 q² with a = 30, 36 or 42.
double alturaRotor(int d, double q) { return (d == 200 ? 30 : d == 230 ? 36 : 42) - 0.001 * q * q; }

void insereRotor(const QSqlDatabase& db, int d, int freq, double deslocamento, double qmax)
{
    db::exec(db,
             "INSERT INTO CURVA_BOMBA (MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, DIAM_ROTOR_EXTERNO_CUR_BOM, "
             "QMIN_CUR_BOM, HMIN_CUR_BOM, QMAX_CUR_BOM, HMAX_CUR_BOM) VALUES (?, ?, 1750, ?, ?, ?, 0, 0, ?, 50)",
             {kModelo, kTamanho, freq, d, d, qmax});
    for (int i = 0; i < 6; ++i) {
        const double q = 30.0 * i;
        db::exec(db,
                 "INSERT INTO CURVA_BOMBA_DETALHE (MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, "
                 "DIAM_ROTOR_EXTERNO_CUR_BOM, PONTO, CURVA_BOMBA_Q, CURVA_BOMBA_H) VALUES (?, ?, 1750, ?, ?, ?, ?, ?, ?)",
                 {kModelo, kTamanho, freq, d, d, i + 1, q, alturaRotor(d, q) + deslocamento});
    }
}

void insereSerie(const QSqlDatabase& db)
{
    db::exec(db, "INSERT INTO MODELO_BOMBAS (MODELO, TIPO_DATASHEET) VALUES (?, 'H')", {kModelo});
    for (int d : {200, 230, 250})
        insereRotor(db, d, 60, 0, 200);
    // The same size at 50 Hz: its rows must never be taken for the 60 Hz curves.
    insereRotor(db, 250, 50, 57, 999);
}

// The registered proposal of the line, with its unit standard (written when missing).
void proposta(const QSqlDatabase& db, const ChaveLinha& chave, const QString& padrao = QStringLiteral("SI"))
{
    QSqlQuery u = db::exec(db, "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                           {padrao, chave.numero, chave.versao});
    if (u.numRowsAffected() == 0)
        db::exec(db, "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_PADRAO_UNITARIO, STATUS) VALUES (?, ?, ?, 'RE')",
                 {chave.numero, chave.versao, padrao});
}

// A user whose role reaches every proposal.
const propostas::Autor kAdmin{QStringLiteral("Vortiga"), QStringLiteral("A"), QStringLiteral("1")};

void gravaCurva(const QSqlDatabase& db, const ChaveLinha& chave, const hidraulica::CurvaSistema& c)
{
    proposta(db, chave);
    hidraulica::gravaCurva(db, kAdmin, chave, c);
}

// The system curve 10 + 0.001 q² (or `base` + 0.001 q²) at 0, 30 .. 150 m³/h.
void gravaSistema(const QSqlDatabase& db, const ChaveLinha& chave, double base = 10)
{
    hidraulica::CurvaSistema c{};
    for (int i = 0; i < 6; ++i)
        c[static_cast<std::size_t>(i)] = {i, 30 * i, base + 0.001 * 900.0 * i * i};
    gravaCurva(db, chave, c);
}

const ChaveLinha kChave{QStringLiteral("T-ASSOC"), QStringLiteral("0"), 1};

// A stored proposal line of the series, 2 pumps, design impeller 240 mm.
void insereLinha(const QSqlDatabase& db, const QString& padrao, const QString& tipoAssoc = "S", double viscosidade = 1,
                 double vazao = 100)
{
    proposta(db, kChave, padrao);
    db::exec(db,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TAG, MODELO, TAMANHO, "
             "ROTACAO_NOMINAL, ROTACAO_CURVA, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, TIPO_DATASHEET, NPSH_REQUERIDO, "
             "VISCOSIDADE, VISCOSIDADE_UNIDADE, FQ, FR, FH1, FH2, FH3, FH4, FREQUENCIA, TIPO_ASSOCIACAO, QTD_ASSOC) "
             "VALUES (?, ?, ?, 'B-101', ?, ?, 1750, 1750, ?, 30.5, 'H', 3.5, ?, 'cSt', 0.95, 0.9, 1, 0.99, 0.98, 0.97, "
             "'60', ?, 2)",
             {kChave.numero, kChave.versao, kChave.linha, kModelo, kTamanho, vazao, viscosidade, tipoAssoc});
    db::exec(db,
             "INSERT INTO HORIZONTAL (NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, TIPO_DATASHEET, ROTOR_DIA_PROJ_INT_HOR, "
             "ROTOR_DIA_PROJ_EXT_HOR) VALUES (?, ?, ?, 'H', 240, 240)",
             {kChave.numero, kChave.linha, kChave.versao});
}

// The inputs of a sheet from the screens for the series (SI units).
EntradaFolhaSistema entradaTelas(TipoAssociacao tipo = TipoAssociacao::Serie, int n = 2)
{
    EntradaFolhaSistema e;
    e.origem = OrigemFolha::Telas;
    e.numProposta = kChave.numero;
    e.linha = QStringLiteral("1");
    e.tag = QStringLiteral("B-101");
    e.modelo = kModelo;
    e.tamanho = kTamanho;
    e.vazaoTexto = QStringLiteral("100");
    e.diametroTexto = QStringLiteral("240");
    e.rotacaoTexto = QStringLiteral("1750");
    e.unidadeVazao = QStringLiteral("m³/h");
    e.unidadeAltura = QStringLiteral("m");
    e.unidadeViscosidade = QStringLiteral("CS");
    e.npsh = 3.5;
    e.altura = 30;
    e.tipo = tipo;
    e.n = n;
    e.rotacaoCurva = e.rotacaoServico = 1750;
    e.diametro = 240;
    e.vazao = 100;
    e.chave = kChave;
    return e;
}

std::vector<Comando> escritos(const CanvasGravador& t, const QString& texto)
{
    std::vector<Comando> r;
    for (const Comando& c : t.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto && c.texto == texto)
            r.push_back(c);
    return r;
}

const Comando* textoEm(const CanvasGravador& t, int x, int y)
{
    for (const Comando& c : t.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto && c.x1 == x && c.y1 == y)
            return &c;
    return nullptr;
}

QString textoNa(const CanvasGravador& t, int x, int y)
{
    const Comando* c = textoEm(t, x, y);
    return c ? c->texto : QStringLiteral("<none>");
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Without a database

TEST(Associacao, PontoDaAssociacao)
{
    const struct {
        TipoAssociacao tipo;
        int n;
        Ponto esperado;
    } casos[] = {
        {TipoAssociacao::Serie, 2, {80, 60}},    {TipoAssociacao::Serie, 3, {80, 90}},
        {TipoAssociacao::Paralelo, 2, {160, 30}}, {TipoAssociacao::Paralelo, 4, {320, 30}},
        {TipoAssociacao::Serie, 1, {80, 30}},    {TipoAssociacao::Paralelo, 1, {80, 30}},
        {TipoAssociacao::Nenhuma, 5, {80, 30}},
    };
    for (const auto& c : casos) {
        const Ponto p = pontoAssociado({80, 30}, c.tipo, c.n);
        EXPECT_EQ(p.x, c.esperado.x) << int(c.tipo) << " n=" << c.n;
        EXPECT_EQ(p.y, c.esperado.y) << int(c.tipo) << " n=" << c.n;
    }
    EXPECT_EQ(tipoAssociacao("S"), TipoAssociacao::Serie);
    EXPECT_EQ(tipoAssociacao(" p"), TipoAssociacao::Paralelo);
    EXPECT_EQ(tipoAssociacao("N"), TipoAssociacao::Nenhuma);
    EXPECT_EQ(tipoAssociacao(QString()), TipoAssociacao::Nenhuma);
}

TEST(Associacao, LimitesNaRotacaoEComAssociacao)
{
    const RotorCatalogo rotor{250, 250, 10, 5, 250, 87, {}};
    const struct {
        double r;
        TipoAssociacao tipo;
        int n;
        LimitesGrafico esperado;
    } casos[] = {
        {1, TipoAssociacao::Nenhuma, 3, {10, 250, 5, 87}},
        {1, TipoAssociacao::Serie, 3, {10, 250, 5, 261}},
        {1, TipoAssociacao::Paralelo, 2, {10, 500, 5, 87}},
        // 1750 rpm curves at 1450 rpm: flows / 1.2069 and heads / 1.4566, cut to whole numbers.
        {1750.0 / 1450.0, TipoAssociacao::Nenhuma, 1, {8, 207, 3, 59}},
        {1750.0 / 1450.0, TipoAssociacao::Paralelo, 2, {8, 414, 3, 59}},
    };
    for (const auto& c : casos) {
        const LimitesGrafico l = limitesAssociacao(rotor, c.r, c.tipo, c.n);
        EXPECT_EQ(l.Qmin, c.esperado.Qmin);
        EXPECT_EQ(l.Qmax, c.esperado.Qmax);
        EXPECT_EQ(l.Hmin, c.esperado.Hmin);
        EXPECT_EQ(l.Hmax, c.esperado.Hmax);
    }
}

TEST(Associacao, GradeDaTelaComNumerosNoPadrao)
{
    struct Caso {
        LimitesGrafico l;
        double qf, hf;
        std::vector<int> vazoes; // first, second and last flow numbers
        std::vector<int> alturas; // first, second and last head numbers
    };
    const Caso casos[] = {
        {{0, 250, 0, 87}, 1, 1, {0, 25, 250}, {0, 17, 85}},
        {{20, 233, 23, 87}, 1, 1, {20, 41, 230}, {23, 36, 88}},
        // US: flows in gpm (factor 0.22712471), heads in ft (factor 0.3048).
        {{0, 200, 0, 100}, 0.22712471, 0.3048, {0, 88, 880}, {0, 66, 330}},
        // Equal bounds: one unit per division, never a division by zero.
        {{50, 50, 30, 30}, 1, 1, {50, 51, 60}, {30, 31, 35}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.l.Qmin << ".." << c.l.Qmax << " " << c.l.Hmin << ".." << c.l.Hmax);
        const EscalaAssociacao e = escalaAssociacao(c.l, c.qf, c.hf, QuadroTela{}, PassoAltura::Arredondado);
        const GradeTela g = gradeAssociacao(e);
        ASSERT_EQ(g.verticais.size(), 20u);
        ASSERT_EQ(g.horizontais.size(), 6u);
        ASSERT_EQ(g.numerosAltura.size(), 6u);
        ASSERT_EQ(g.marcasVazao.size(), 11u);
        ASSERT_EQ(g.numerosVazao.size(), 11u);
        // The fixed screen grid: 26 pixels between vertical lines, 40 between head lines, 52 between ticks.
        for (int j = 1; j <= 20; ++j)
            EXPECT_EQ(g.verticais[j - 1], (Traco{{50 + 26 * j, 290}, {50 + 26 * j, 80}}));
        for (int j = 0; j <= 5; ++j) {
            EXPECT_EQ(g.horizontais[j], (Traco{{45, 280 - 40 * j}, {570, 280 - 40 * j}}));
            EXPECT_EQ(g.numerosAltura[j].pos, (Pixel{30, 275 - 40 * j}));
        }
        for (int i = 0; i <= 10; ++i) {
            EXPECT_EQ(g.marcasVazao[i], (Traco{{50 + 52 * i, 280}, {50 + 52 * i, 285}}));
            EXPECT_EQ(g.numerosVazao[i].pos, (Pixel{45 + 52 * i, 290}));
        }
        EXPECT_EQ(g.numerosVazao[0].texto, std::to_string(c.vazoes[0]));
        EXPECT_EQ(g.numerosVazao[1].texto, std::to_string(c.vazoes[1]));
        EXPECT_EQ(g.numerosVazao[10].texto, std::to_string(c.vazoes[2]));
        EXPECT_EQ(g.numerosAltura[0].texto, std::to_string(c.alturas[0]));
        EXPECT_EQ(g.numerosAltura[1].texto, std::to_string(c.alturas[1]));
        EXPECT_EQ(g.numerosAltura[5].texto, std::to_string(c.alturas[2]));
        // A value equal to a number stands on that number's line (non-zero minimum flow included).
        for (int i = 0; i <= 10; ++i)
            EXPECT_EQ(e.pixel(g.numerosVazao[i].valor * e.qFator, 0).x, g.marcasVazao[i].de.x) << i;
        for (int j = 0; j <= 5; ++j)
            EXPECT_EQ(e.pixel(0, g.numerosAltura[j].valor * e.hFator).y, g.horizontais[j].de.y) << j;
    }
}

TEST(Associacao, PassoDeAlturaDaFolhaAlcancaOLimite)
{
    const struct {
        LimitesGrafico l;
        double hf;
        int passo;
    } casos[] = {
        {{0, 200, 0, 50}, 1, 11},       // Trunc(10) + 1
        {{0, 200, 0, 49}, 1, 10},       // Trunc(9.8) + 1
        {{0, 200, 12, 100}, 1, 18},     // Trunc(17.6) + 1
        {{0, 200, 0, 100}, 0.3048, 66}, // Trunc(65.6) + 1 in ft
        {{0, 200, 40, 40}, 1, 1},
    };
    for (const auto& c : casos) {
        const EscalaAssociacao e = escalaAssociacao(c.l, 1, c.hf, kQuadroFolha, PassoAltura::Acima);
        EXPECT_EQ(e.passoH, c.passo);
        EXPECT_LE(e.dy(c.l.Hmax), kQuadroFolha.h + 1e-9);
    }
}

TEST(Associacao, SerieEParaleloNaTela)
{
    for (const TipoAssociacao tipo : {TipoAssociacao::Serie, TipoAssociacao::Paralelo}) {
        for (const int n : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << int(tipo) << " n=" << n);
            const DadosAssociacao d = dadosRetos(tipo, n);
            const DesenhoAssociacao r = desenhaAssociacao(d);
            ASSERT_FALSE(r.bomba.empty());
            ASSERT_FALSE(r.associacao.empty());
            // The association curve starts at the association point of the first pump point.
            EXPECT_EQ(r.associacao.front().front(), r.escala.pixel(pontoAssociado(d.bomba.front(), tipo, n)));
            // C is A moved by the association; with one pump it lies on A.
            ASSERT_TRUE(r.pontos.C);
            const Ponto A = r.pontos.A;
            EXPECT_NEAR(A.y, 70, 1e-9); // the pump line at 60 m³/h
            const Ponto C = *r.pontos.C;
            EXPECT_DOUBLE_EQ(C.x, tipo == TipoAssociacao::Paralelo ? n * A.x : A.x);
            EXPECT_DOUBLE_EQ(C.y, tipo == TipoAssociacao::Serie ? n * A.y : A.y);
            ASSERT_TRUE(r.marcadorA);
            ASSERT_TRUE(r.marcadorC);
            if (n == 1) {
                EXPECT_EQ(r.marcadorC->esquerda.de, r.marcadorA->esquerda.de);
            }
            EXPECT_EQ(r.marcadorA->esquerda.de, r.escala.pixel(A));
            EXPECT_EQ(r.marcadorC->letra, (Pixel{r.escala.pixel(C).x + 15, r.escala.pixel(C).y - 10}));
            // Every curve stays inside the frame.
            for (const auto* pedacos : {&r.bomba, &r.associacao, &r.sistema})
                for (const Polilinha& l : *pedacos)
                    for (const Pixel& p : l)
                        EXPECT_TRUE(r.escala.dentro(p));
        }
    }
}

TEST(Associacao, SemAssociacaoNaoHaCurvaVermelhaNemC)
{
    const DesenhoAssociacao r = desenhaAssociacao(dadosRetos(TipoAssociacao::Nenhuma, 3));
    EXPECT_TRUE(r.associacao.empty());
    EXPECT_FALSE(r.pontos.C);
    EXPECT_FALSE(r.marcadorC);
    EXPECT_TRUE(r.marcadorA);
    EXPECT_FALSE(r.marcadorB);
    EXPECT_FALSE(r.legendas);
}

TEST(Associacao, PontoDeOperacaoPorBisseccao)
{
    // Crossing at the first midpoint: D is (100, 50) after one iteration.
    const PontosAssociacao p = calculaPontos(dadosRetos(TipoAssociacao::Serie, 2));
    ASSERT_TRUE(p.D);
    EXPECT_DOUBLE_EQ(p.D->Q, 100);
    EXPECT_NEAR(p.D->H, 50, 1e-9);
    EXPECT_EQ(p.D->iteracoes, 1);

    // A system lifted by 30 m crosses lower on the pump line: 100 - Q/2 = 30 + Q/2 -> Q = 70.
    const PontosAssociacao q = calculaPontos(dadosRetos(TipoAssociacao::Serie, 2, 30));
    ASSERT_TRUE(q.D);
    EXPECT_NEAR(q.D->Q, 70, 0.1);
    EXPECT_NEAR(q.D->H, 65, 0.1);

    // A system above the pump curve everywhere, or below it everywhere: no operating point.
    for (const double base : {120.0, -150.0}) {
        const DadosAssociacao d = dadosRetos(TipoAssociacao::Serie, 2, base);
        EXPECT_FALSE(calculaPontos(d).D) << base;
        EXPECT_FALSE(desenhaAssociacao(d).marcadorD) << base;
    }
}

TEST(Associacao, PontoBComOTrechoDaCurvaDoSistema)
{
    DadosAssociacao d = dadosRetos(TipoAssociacao::Paralelo, 2);
    d.temB = true;
    d.vazaoServico = 80;
    d.alturaServico = 48; // the system gives 40 at 80 m³/h: f = 1.2
    const DesenhoAssociacao r = desenhaAssociacao(d);
    ASSERT_TRUE(r.pontos.B);
    ASSERT_TRUE(r.marcadorB);
    EXPECT_EQ(r.marcadorB->letra, (Pixel{r.escala.pixel(80, 48).x + 5, r.escala.pixel(80, 48).y + 5}));
    EXPECT_TRUE(r.legendas);
    // 20 samples from 80 - D/12 to 80 + D/12 (D = 100), each the system head times 1.2.
    ASSERT_EQ(r.pontos.agua.size(), 20u);
    EXPECT_NEAR(r.pontos.agua.front().x, 80 - 100.0 / 12, 1e-9);
    EXPECT_NEAR(r.pontos.agua.back().x, 80 + 100.0 / 12, 1e-9);
    for (const Ponto& a : r.pontos.agua)
        EXPECT_NEAR(a.y, 1.2 * a.x / 2, 1e-9);
    EXPECT_FALSE(r.agua.empty());
}

TEST(Associacao, LetraDeDSobreANaoEncobreA)
{
    DadosAssociacao d = dadosRetos(TipoAssociacao::Serie, 2);
    const DesenhoAssociacao longe = desenhaAssociacao(d);
    ASSERT_TRUE(longe.marcadorD);
    const Pixel pd = longe.marcadorD->esquerda.de;
    EXPECT_EQ(longe.marcadorD->letra, (Pixel{pd.x + 15, pd.y - 10}));
    d.vazaoA = 100; // A on D
    const DesenhoAssociacao r = desenhaAssociacao(d);
    ASSERT_TRUE(r.marcadorA && r.marcadorD);
    EXPECT_EQ(r.marcadorA->letra, (Pixel{pd.x + 15, pd.y - 10}));
    EXPECT_EQ(r.marcadorD->letra, (Pixel{pd.x + 5, pd.y + 5}));
}

TEST(Associacao, MarcadorForaDoQuadroNaoEDesenhado)
{
    DadosAssociacao d = dadosRetos(TipoAssociacao::Serie, 2);
    d.vazaoA = 400; // beyond the flow bound
    const DesenhoAssociacao r = desenhaAssociacao(d);
    EXPECT_FALSE(r.marcadorA);
    EXPECT_FALSE(r.marcadorC);
    EXPECT_TRUE(r.marcadorD);
}

TEST(Associacao, NumerosDaFolhaLidosAntesDeImprimir)
{
    struct Caso {
        TipoAssociacao tipo;
        TextosFolhaTelas t;
        QString modelo, argumento; // empty model: read well
    };
    const QString naoInteiro = textos::kNaoInteiro, naoNumero = textos::kNaoNumero;
    const Caso casos[] = {
        {TipoAssociacao::Serie, {"2", "1750", "1750", "100", "30,5", "240", "3,50", "1"}, {}, {}},
        {TipoAssociacao::Nenhuma, {"", "1750", "1750", "100", "30", "240", "3", ""}, {}, {}},
        {TipoAssociacao::Serie, {"", "1750", "1750", "100", "30", "240", "3", "1"}, naoInteiro, ""},
        {TipoAssociacao::Paralelo, {"dois", "1750", "1750", "100", "30", "240", "3", "1"}, naoInteiro, "dois"},
        {TipoAssociacao::Paralelo, {"0", "1750", "1750", "100", "30", "240", "3", "1"}, textos::kBombasInvalido, {}},
        {TipoAssociacao::Serie, {"2", "17x0", "1750", "100", "30", "240", "3", "1"}, naoInteiro, "17x0"},
        {TipoAssociacao::Serie, {"2", "1750", "", "100", "30", "240", "3", "1"}, naoInteiro, ""},
        {TipoAssociacao::Serie, {"2", "0", "1750", "100", "30", "240", "3", "1"}, textos::kRotacaoInvalida, {}},
        {TipoAssociacao::Serie, {"2", "1750", "1750", "cem", "30", "240", "3", "1"}, naoNumero, "cem"},
        {TipoAssociacao::Serie, {"2", "1750", "1750", "100", "30", "240,5", "3", "1"}, naoInteiro, "240,5"},
        {TipoAssociacao::Serie, {"2", "1750", "1750", "100", "30", "240", "3", "um"}, naoNumero, "um"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.t.qtdAssoc.toStdString() + "|" + c.t.rotacaoServico.toStdString() + "|" +
                     c.t.vazao.toStdString() + "|" + c.t.viscosidade.toStdString());
        EntradaFolhaSistema e;
        e.tipo = c.tipo;
        e.n = 7;
        const auto falha = leTextosTelas(c.t, e);
        if (c.modelo.isEmpty()) {
            ASSERT_FALSE(falha) << falha->texto().toStdString();
            EXPECT_EQ(e.n, c.tipo == TipoAssociacao::Nenhuma ? 1 : 2);
            EXPECT_EQ(e.rotacaoServico, 1750);
            EXPECT_EQ(e.diametro, 240);
            EXPECT_EQ(e.diametroTexto, "240");
            EXPECT_EQ(e.rotacaoTexto, "1750");
            EXPECT_DOUBLE_EQ(e.vazao, 100);
            EXPECT_DOUBLE_EQ(e.viscosidade, 1); // empty: water
        } else {
            ASSERT_TRUE(falha);
            EXPECT_EQ(falha->modelo, c.modelo);
            EXPECT_EQ(falha->argumento, c.argumento);
            EXPECT_EQ(e.n, 7); // nothing changed
        }
    }
    EntradaFolhaSistema e;
    ASSERT_FALSE(leTextosTelas({"2", "1750", "1750", "100", "30,5", "240", "3,5", "1,5"}, e));
    EXPECT_DOUBLE_EQ(e.altura, 30.5);
    EXPECT_DOUBLE_EQ(e.npsh, 3.5);
    EXPECT_DOUBLE_EQ(e.viscosidade, 1.5);
}

// ---------------------------------------------------------------------------------------------
// With a database

class AssociacaoBanco : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco = std::make_unique<BancoTeste>(GetParam());
        insereSerie(banco->db());
    }
    QSqlDatabase db() const { return banco->db(); }

    FolhaSistema folha(const EntradaFolhaSistema& e)
    {
        FalhaAssociacao falha;
        const auto f = preparaFolhaSistema(db(), e, &falha);
        EXPECT_TRUE(f) << falha.texto().toStdString();
        return f.value_or(FolhaSistema{});
    }

    CanvasGravador imprime(const EntradaFolhaSistema& e)
    {
        CanvasGravador t;
        Imprime_Curva_Sistema(t, db(), folha(e));
        return t;
    }

    std::unique_ptr<BancoTeste> banco;
};

TEST_P(AssociacaoBanco, RotoresDaFrequenciaComAmbosOsDiametros)
{
    const auto rotores = carregaRotores(db(), kModelo, kTamanho, 1750, 60);
    ASSERT_EQ(rotores.size(), 3u);
    EXPECT_EQ(rotores[0].interno, 200);
    EXPECT_EQ(rotores[2].interno, 250);
    EXPECT_EQ(rotores[2].externo, 250);
    EXPECT_EQ(rotores[2].qmax, 200); // not the 50 Hz row's 999
    ASSERT_EQ(rotores[2].pontos.size(), 6u);
    EXPECT_DOUBLE_EQ(rotores[2].pontos[5].y, alturaRotor(250, 150));
    EXPECT_EQ(carregaRotores(db(), kModelo, kTamanho, 1750, 50).size(), 1u);
    EXPECT_TRUE(carregaRotores(db(), kModelo, "OUTRO", 1750, 60).empty());
}

TEST_P(AssociacaoBanco, CurvaDoSistemaEmOrdemOuNenhuma)
{
    EXPECT_FALSE(carregaSistema(db(), kChave));
    gravaSistema(db(), kChave);
    const auto s = carregaSistema(db(), kChave);
    ASSERT_TRUE(s);
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ((*s)[i].x, 30.0 * i);
        EXPECT_NEAR((*s)[i].y, 10 + 0.001 * 900 * i * i, 1e-9);
    }
    EXPECT_FALSE(carregaSistema(db(), ChaveLinha{kChave.numero, kChave.versao, 2}));

    // A duty flow too small for the curve's steps stores six flows of 0: no curve, and why.
    hidraulica::CurvaSistema plana{};
    for (int i = 0; i < 6; ++i)
        plana[static_cast<std::size_t>(i)] = {i, 0, 10.0};
    gravaCurva(db(), ChaveLinha{kChave.numero, kChave.versao, 3}, plana);
    bool semVazoes = false;
    EXPECT_FALSE(carregaSistema(db(), ChaveLinha{kChave.numero, kChave.versao, 3}, &semVazoes));
    EXPECT_TRUE(semVazoes);
    carregaSistema(db(), kChave, &semVazoes);
    EXPECT_FALSE(semVazoes);
}

TEST_P(AssociacaoBanco, CurvasDaVista)
{
    gravaSistema(db(), kChave);
    EntradaVistaAssociacao e;
    e.modelo = kModelo;
    e.tamanho = kTamanho;
    e.frequencia = 60;
    e.rotacaoCurva = e.rotacaoServico = 1750;
    e.menorInterno = e.menorExterno = 230;
    e.maiorInterno = e.maiorExterno = 250;
    e.projetoInterno = e.projetoExterno = 240;
    e.maximoInterno = e.maximoExterno = 250;
    e.tipo = TipoAssociacao::Paralelo;
    e.n = 2;
    e.vazaoCorrigida = e.vazaoServico = 100;
    e.alturaServico = 29;
    e.alturaProjeto = 29;
    e.linha = kChave;
    FalhaAssociacao falha;
    const auto d = carregaAssociacao(db(), e, &falha);
    ASSERT_TRUE(d) << falha.texto().toStdString();
    EXPECT_EQ(d->limites.Qmax, 400); // 200 times 2 pumps in parallel
    EXPECT_EQ(d->limites.Hmax, 50);
    EXPECT_FALSE(d->temB);
    // The trimmed impeller lies between its brackets, through the duty head at the corrected
    // flow; D is on the system curve.
    const PontosAssociacao p = calculaPontos(*d);
    EXPECT_GT(p.A.y, alturaRotor(230, 100));
    EXPECT_LT(p.A.y, alturaRotor(250, 100));
    EXPECT_NEAR(p.A.y, 29, 0.05);
    ASSERT_TRUE(p.D);
    EXPECT_NEAR(p.D->H, 10 + 0.001 * p.D->Q * p.D->Q, 0.01);

    // Missing rows: a clear reason each time.
    const struct {
        std::function<void(EntradaVistaAssociacao&)> muda;
        QString motivo;
    } casos[] = {
        {[](EntradaVistaAssociacao& x) { x.linha.linha = 9; }, textos::kSemCurvaSistema},
        {[](EntradaVistaAssociacao& x) { x.tamanho = "OUTRO"; }, textos::kSemCatalogo},
        {[](EntradaVistaAssociacao& x) {
             x.frequencia = 50; // only the 250 mm impeller exists at 50 Hz
             x.maiorInterno = x.maiorExterno = 230;
         },
         textos::kSemCatalogo},
        {[](EntradaVistaAssociacao& x) { x.rotacaoServico = 0; }, textos::kRotacaoInvalida},
        {[](EntradaVistaAssociacao& x) { x.n = 0; }, textos::kBombasInvalido},
    };
    for (const auto& c : casos) {
        EntradaVistaAssociacao x = e;
        c.muda(x);
        FalhaAssociacao f;
        EXPECT_FALSE(carregaAssociacao(db(), x, &f));
        EXPECT_EQ(f.modelo, c.motivo);
    }
}

TEST_P(AssociacaoBanco, DiametroAcimaDeTodosUsaOMaiorRotor)
{
    gravaSistema(db(), kChave);
    EntradaFolhaSistema e = entradaTelas();
    e.diametro = 260;
    const FolhaSistema f = folha(e);
    ASSERT_EQ(f.dados.bomba.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(f.dados.bomba[i].y, alturaRotor(250, 30.0 * i));
    // The 250 mm impeller meets 10 + 0.001 q² at q = 126.5 m³/h, 26 m.
    const PontosAssociacao p = calculaPontos(f.dados);
    ASSERT_TRUE(p.D);
    EXPECT_NEAR(p.D->Q, std::sqrt(16000.0), 0.2);
    EXPECT_NEAR(p.D->H, 26, 0.2);
    // A design diameter below every impeller draws the smallest one.
    e.diametro = 150;
    const FolhaSistema g = folha(e);
    ASSERT_EQ(g.dados.bomba.size(), 6u);
    EXPECT_DOUBLE_EQ(g.dados.bomba[0].y, alturaRotor(200, 0));
}

TEST_P(AssociacaoBanco, FolhaRecusadaNaoDesenhaNada)
{
    EntradaFolhaSistema e = entradaTelas();
    CanvasGravador t;
    auto falha = Imprime_Curva_Sistema(t, db(), e);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->modelo, textos::kSemCurvaSistema);
    EXPECT_TRUE(t.comandos().empty());
    gravaSistema(db(), kChave);
    e.modelo = "OUTRO";
    falha = Imprime_Curva_Sistema(t, db(), e);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->modelo, textos::kSemCatalogo);
    EXPECT_TRUE(t.comandos().empty());
}

TEST_P(AssociacaoBanco, CabecalhoELegendaPorIdioma)
{
    gravaSistema(db(), kChave);
    const struct {
        int idioma;
        QString nRef, diametro, legenda, npsh, altura;
    } casos[] = {
        {0, " N/Ref.: ", "Diam.Rotor Projeto:", "A = Ponto de operação da bomba", "3,50", " 30,00"},
        {1, " N/Ref.: ", "Diam.Rotor Projeto:", "A = Ponto de operacion", "3,50", " 30,00"},
        {2, " Our Ref.: ", "Rated Impeller Diam.:", "A = Operating Point", "3.50", " 30.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        EntradaFolhaSistema e = entradaTelas();
        e.idioma = c.idioma;
        const CanvasGravador t = imprime(e);
        EXPECT_EQ(textoNa(t, 380, 420), c.nRef);
        EXPECT_EQ(textoNa(t, 3300, 850), c.diametro);
        EXPECT_EQ(textoNa(t, 500, 3700), c.legenda);
        // Values in bold, captions regular.
        const Comando* numero = textoEm(t, 900, 420);
        ASSERT_TRUE(numero);
        EXPECT_EQ(numero->texto, kChave.numero);
        EXPECT_EQ(numero->estado.estiloFonte, Negrito);
        EXPECT_EQ(textoEm(t, 380, 420)->estado.estiloFonte, Normal);
        EXPECT_EQ(textoNa(t, 900, 710), kModelo + "  " + kTamanho);
        // Numbers in the print language: decimal comma in Portuguese and Spanish, point in English.
        EXPECT_EQ(textoNa(t, 2600, 850), c.npsh);
        EXPECT_EQ(textoNa(t, 890, 1000), c.altura);
        // The viscosity's unit as every sheet prints it ("CS" kept by an older form reads cSt).
        EXPECT_EQ(textoNa(t, 4400, 1000), "cSt");
        // Spanish and English print only the line of A; Portuguese in series also C and D.
        const bool portugues = c.idioma == 0;
        EXPECT_EQ(textoNa(t, 500, 3800),
                  portugues ? QString("C = Ponto de operação da associação em série") : QString("<none>"));
        EXPECT_EQ(textoNa(t, 500, 3900), portugues ? QString("D = Ponto de operação de 1 bomba") : QString("<none>"));
    }
    // In parallel the Portuguese legend is the line of A alone.
    const CanvasGravador p = imprime(entradaTelas(TipoAssociacao::Paralelo));
    EXPECT_EQ(textoNa(p, 500, 3700), "A = Ponto de operação da bomba");
    EXPECT_FALSE(textoEm(p, 500, 3800));
}

// Measured about as the printer measures (an Arial 10 pt character at 600 dpi, bold wider), the
// header's captions end before their values in every language and no two texts of a line meet:
// "Rated Impeller Diam.:" used to run into the diameter.
TEST_P(AssociacaoBanco, CabecalhoMedidoSemTextosSobrepostos)
{
    gravaSistema(db(), kChave);
    const CanvasGravador::Medida medida = [](const QString& texto, const Canvas::Estado& e) {
        int largura = 0;
        for (const QChar c : texto)
            largura += c == QLatin1Char(' ') ? 23 : (e.estiloFonte & Negrito) ? 46 : 42;
        return largura;
    };
    for (int idioma : {0, 1, 2}) {
        SCOPED_TRACE(idioma);
        EntradaFolhaSistema e = entradaTelas();
        e.idioma = idioma;
        e.diametroTexto = QStringLiteral("262,5/250,5");
        CanvasGravador t;
        t.defineMedida(medida);
        Imprime_Curva_Sistema(t, db(), folha(e));
        std::map<int, std::vector<const Comando*>> linhas;
        for (const Comando& c : t.comandos())
            if (c.tipo == CanvasGravador::Tipo::Texto && c.y1 >= 420 && c.y1 <= 1000 && !c.texto.isEmpty())
                linhas[c.y1].push_back(&c);
        ASSERT_EQ(linhas.size(), 5u);
        for (auto& [y, textos] : linhas) {
            std::sort(textos.begin(), textos.end(), [](const Comando* a, const Comando* b) { return a->x1 < b->x1; });
            for (std::size_t i = 1; i < textos.size(); ++i) {
                const Comando& a = *textos[i - 1];
                EXPECT_LE(a.x1 + medida(a.texto, a.estado), textos[i]->x1)
                    << y << ": \"" << a.texto.toStdString() << "\" runs into \"" << textos[i]->texto.toStdString() << '"';
            }
            EXPECT_LE(textos.back()->x1 + medida(textos.back()->texto, textos.back()->estado), 4650) << y;
        }
        // The diameter keeps its caption before it and its unit after it.
        const Comando* diametro = t.textoIgual(e.diametroTexto);
        ASSERT_TRUE(diametro);
        const Comando* mm = t.textoIgual(QStringLiteral("mm"));
        ASSERT_TRUE(mm);
        EXPECT_GT(mm->x1, diametro->x1);
    }
}

TEST_P(AssociacaoBanco, LinhaDeFatoresSoComViscosidadeDiferenteDeUm)
{
    gravaSistema(db(), kChave);
    const struct {
        double viscosidade;
        bool linha;
    } casos[] = {{1, false}, {1.4, false}, {0.6, false}, {1.5, true}, {10, true}, {0, true}};
    for (const auto& c : casos) {
        EntradaFolhaSistema e = entradaTelas();
        e.viscosidade = c.viscosidade;
        e.fatores = {0.95, 0.9, 0.96, 1, 1, 1}; // fh(1,2): 1 − 0,04·1,2^0,75
        const CanvasGravador t = imprime(e);
        EXPECT_EQ(textoEm(t, 250, 1150) != nullptr, c.linha) << c.viscosidade;
        if (!c.linha)
            continue;
        EXPECT_EQ(textoNa(t, 250, 1150), "fq: ");
        EXPECT_EQ(textoNa(t, 4000, 1150), "fh(1,2): ");
        EXPECT_EQ(textoNa(t, 400, 1150), "0,950");
        EXPECT_EQ(textoNa(t, 1100, 1150), "0,900");
        EXPECT_EQ(textoNa(t, 4250, 1150), "0,954");
        EXPECT_EQ(textoEm(t, 400, 1150)->estado.estiloFonte, Negrito);
        // An English sheet writes them with the decimal point.
        e.idioma = 2;
        const CanvasGravador en = imprime(e);
        EXPECT_EQ(textoNa(en, 4000, 1150), "fh(1.2): ");
        EXPECT_EQ(textoNa(en, 400, 1150), "0.950");
    }
}

TEST_P(AssociacaoBanco, DeskJetDivideTudoMenosOLogotipo)
{
    gravaSistema(db(), kChave);
    EntradaFolhaSistema e = entradaTelas();
    const CanvasGravador laser = imprime(e);
    e.divisor = 2;
    const CanvasGravador deskjet = imprime(e);
    ASSERT_EQ(laser.comandos().size(), deskjet.comandos().size());
    ASSERT_GT(laser.comandos().size(), 100u);
    for (std::size_t i = 0; i < laser.comandos().size(); ++i) {
        const Comando& a = laser.comandos()[i];
        const Comando& b = deskjet.comandos()[i];
        ASSERT_EQ(a.tipo, b.tipo);
        if (a.tipo == CanvasGravador::Tipo::Logotipo) {
            // At its own size from the corner of the page, on both printers.
            EXPECT_EQ(b.x1, 0);
            EXPECT_EQ(b.y1, 0);
            EXPECT_EQ(b.x2, -1);
            EXPECT_EQ(a.x2, -1);
            continue;
        }
        EXPECT_EQ(b.x1, a.x1 / 2) << i;
        EXPECT_EQ(b.y1, a.y1 / 2) << i;
        if (a.tipo != CanvasGravador::Tipo::Texto) {
            EXPECT_EQ(b.x2, a.x2 / 2) << i;
            EXPECT_EQ(b.y2, a.y2 / 2) << i;
        }
        EXPECT_EQ(b.estado.larguraCaneta, a.estado.larguraCaneta);
    }
    EXPECT_EQ(laser.comandos().front().tipo, CanvasGravador::Tipo::Logotipo);
}

TEST_P(AssociacaoBanco, PaginaDaFolha)
{
    gravaSistema(db(), kChave);
    const CanvasGravador t = imprime(entradaTelas());
    // Frames with the black pen of width 5.
    std::vector<Comando> molduras;
    for (const Comando& c : t.comandos())
        if (c.tipo == CanvasGravador::Tipo::Retangulo)
            molduras.push_back(c);
    ASSERT_EQ(molduras.size(), 2u);
    EXPECT_EQ((std::array{molduras[0].x1, molduras[0].y1, molduras[0].x2, molduras[0].y2}),
              (std::array{200, 400, 4650, 1300}));
    EXPECT_EQ((std::array{molduras[1].x1, molduras[1].y1, molduras[1].x2, molduras[1].y2}),
              (std::array{200, 1400, 4650, 4100}));
    EXPECT_EQ(molduras[0].estado.larguraCaneta, 5);
    // Axes of width 2, the grid of width 1: 20 vertical lines, 6 head lines, 11 ticks.
    const auto eixos = t.linhas(cores::Preto, 2);
    ASSERT_EQ(eixos.size(), 2u);
    EXPECT_EQ((std::array{eixos[0].x1, eixos[0].y1, eixos[0].x2, eixos[0].y2}), (std::array{450, 3500, 4300, 3500}));
    EXPECT_EQ((std::array{eixos[1].x1, eixos[1].y1, eixos[1].x2, eixos[1].y2}), (std::array{500, 3550, 500, 1500}));
    EXPECT_EQ(t.linhas(cores::Preto, 1).size(), 37u);
    // Numbers: heads at (350, y), flows at (x - 50, 3580); series of 2: heads up to 100 m.
    EXPECT_EQ(textoNa(t, 350, 3500), "0");
    EXPECT_EQ(textoNa(t, 350, 3100), "21");  // Trunc(100 / 5) + 1
    EXPECT_EQ(textoNa(t, 350, 1500), "105");
    EXPECT_EQ(textoNa(t, 450, 3580), "0");
    EXPECT_EQ(textoNa(t, 830, 3580), "20");
    EXPECT_EQ(textoNa(t, 4250, 3580), "200");
    EXPECT_EQ(textoNa(t, 2700, 3700), "Q = m³/h");
    EXPECT_EQ(textoNa(t, 250, 1700), "H = m");
    // Markers: pen 5, a stroke left-down and one down, the letter up-right.
    const auto marcas = t.linhas(cores::Preto, 5);
    ASSERT_EQ(marcas.size(), 6u); // A, C, D
    EXPECT_EQ(marcas[0].x2, marcas[0].x1 - 100);
    EXPECT_EQ(marcas[0].y2, marcas[0].y1 + 50);
    EXPECT_EQ(marcas[1].x2, marcas[1].x1);
    EXPECT_EQ(marcas[1].y2, marcas[1].y1 + 100);
    const auto letraA = escritos(t, "A");
    ASSERT_EQ(letraA.size(), 1u);
    EXPECT_EQ(letraA[0].x1, marcas[0].x1 + 30);
    EXPECT_EQ(letraA[0].y1, marcas[0].y1 - 20);
    EXPECT_EQ(escritos(t, "C").size(), 1u);
    EXPECT_EQ(escritos(t, "D").size(), 1u);
    // A is the duty flow on the single-pump curve: 100 m³/h at x = 500 + 3800 * 100 / 200.
    EXPECT_EQ(marcas[0].x1, 2400);
}

TEST_P(AssociacaoBanco, CanetasDasDuasFolhas)
{
    gravaSistema(db(), kChave);
    insereLinha(db(), "SI");
    FalhaAssociacao falha;
    const auto linha = carregaEntradaLinha(db(), kChave.numero, kChave.versao, kChave.linha, 0, 1, &falha);
    ASSERT_TRUE(linha) << falha.texto().toStdString();
    const struct {
        EntradaFolhaSistema e;
        int corBomba, larguraAssociacao, larguraSistema;
        QString legenda;
    } casos[] = {
        {entradaTelas(), cores::Azul, 1, 1, "A = Ponto de operação da bomba"},
        {*linha, cores::Preto, 8, 8, "A = Ponto de operação"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.e.origem));
        const CanvasGravador t = imprime(c.e);
        const auto bomba = t.linhas(c.corBomba, 8);
        ASSERT_GT(bomba.size(), 50u);
        for (const Comando& l : bomba)
            EXPECT_EQ(l.estado.estiloCaneta, EstiloCaneta::TracoPonto);
        const auto associacao = t.linhas(cores::Vermelho, c.larguraAssociacao);
        ASSERT_GT(associacao.size(), 50u);
        for (const Comando& l : associacao) // series keeps the dash-dot pen
            EXPECT_EQ(l.estado.estiloCaneta, EstiloCaneta::TracoPonto);
        const auto sistema = t.linhas(cores::Azul, c.larguraSistema);
        ASSERT_GT(sistema.size(), 50u);
        std::size_t solidas = 0;
        for (const Comando& l : sistema)
            solidas += l.estado.estiloCaneta == EstiloCaneta::Solido;
        EXPECT_GT(solidas, 50u);
        EXPECT_EQ(textoNa(t, 500, 3700), c.legenda);
        EXPECT_EQ(textoNa(t, 500, 3800), "C = Ponto de operação da associação em série");
    }
    // In parallel the association pen is solid.
    const CanvasGravador p = imprime(entradaTelas(TipoAssociacao::Paralelo));
    for (const Comando& l : p.linhas(cores::Vermelho, 1))
        EXPECT_EQ(l.estado.estiloCaneta, EstiloCaneta::Solido);
    // Without association: no red curve and no C.
    const CanvasGravador s = imprime(entradaTelas(TipoAssociacao::Nenhuma));
    EXPECT_TRUE(s.linhas(cores::Vermelho).empty());
    EXPECT_TRUE(escritos(s, "C").empty());
    EXPECT_EQ(escritos(s, "A").size(), 1u);
}

TEST_P(AssociacaoBanco, UmaBombaPoeCSobreA)
{
    gravaSistema(db(), kChave);
    for (const TipoAssociacao tipo : {TipoAssociacao::Serie, TipoAssociacao::Paralelo}) {
        const CanvasGravador t = imprime(entradaTelas(tipo, 1));
        const auto a = escritos(t, "A"), c = escritos(t, "C");
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(a[0].x1, c[0].x1);
        EXPECT_EQ(a[0].y1, c[0].y1);
        // The association curve lies on the single-pump curve.
        const auto bomba = t.linhas(cores::Azul, 8), associacao = t.linhas(cores::Vermelho, 1);
        ASSERT_EQ(bomba.size(), associacao.size());
        for (std::size_t i = 0; i < bomba.size(); ++i)
            EXPECT_EQ((std::array{bomba[i].x1, bomba[i].y1, bomba[i].x2, bomba[i].y2}),
                      (std::array{associacao[i].x1, associacao[i].y1, associacao[i].x2, associacao[i].y2}));
    }
}

TEST_P(AssociacaoBanco, LetraDeDSobreANaFolha)
{
    gravaSistema(db(), kChave);
    EntradaFolhaSistema e = entradaTelas();
    const auto D = calculaPontos(folha(e).dados).D;
    ASSERT_TRUE(D);
    // A on D: the curve through the duty point passes through D again.
    e.vazao = D->Q;
    e.altura = D->H;
    const CanvasGravador t = imprime(e);
    const auto a = escritos(t, "A"), d = escritos(t, "D");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].x1, a[0].x1);
    EXPECT_EQ(d[0].y1, a[0].y1 + 60); // below the point instead of over A
}

// A system curve above every pump curve: the sheet draws A and the association's C and names what
// it lacks, D (one pump alone on the system curve), in series and in parallel, in every language;
// never "no operating point" beside the points it draws.
TEST_P(AssociacaoBanco, SemPontoDAFolhaDiz)
{
    gravaSistema(db(), kChave, 60); // above every pump curve
    for (const TipoAssociacao tipo : {TipoAssociacao::Serie, TipoAssociacao::Paralelo}) {
        SCOPED_TRACE(tipo == TipoAssociacao::Serie ? "series" : "parallel");
        EntradaFolhaSistema e = entradaTelas(tipo, 3);
        const CanvasGravador t = imprime(e);
        EXPECT_TRUE(escritos(t, "D").empty());
        EXPECT_EQ(escritos(t, "A").size(), 1u);
        EXPECT_EQ(escritos(t, "C").size(), 1u);
        const int y = tipo == TipoAssociacao::Serie ? 3900 : 3800; // after the series' legend of C
        if (tipo == TipoAssociacao::Serie) {
            EXPECT_EQ(textoNa(t, 500, 3800), "C = Ponto de operação da associação em série");
        }
        EXPECT_EQ(textoNa(t, 500, y), "Sem ponto D: uma bomba sozinha não cruza a curva do sistema.");
        e.idioma = 1;
        EXPECT_EQ(textoNa(imprime(e), 500, 3800), "Sin punto D: una bomba sola no cruza la curva del sistema.");
        e.idioma = 2;
        EXPECT_EQ(textoNa(imprime(e), 500, 3800), "No point D: one pump alone does not cross the system curve.");
    }
}

TEST_P(AssociacaoBanco, LinhaGravadaNoPadraoUS)
{
    gravaSistema(db(), kChave);
    insereLinha(db(), "US", "S", 1, 440.3);
    FalhaAssociacao falha;
    const auto e = carregaEntradaLinha(db(), kChave.numero, kChave.versao, kChave.linha, 2, 2, &falha);
    ASSERT_TRUE(e) << falha.texto().toStdString();
    EXPECT_EQ(e->origem, OrigemFolha::LinhaGravada);
    EXPECT_EQ(e->idioma, 2);
    EXPECT_EQ(e->divisor, 2);
    EXPECT_EQ(e->tipo, TipoAssociacao::Serie);
    EXPECT_EQ(e->n, 2);
    EXPECT_EQ(e->diametro, 240);
    EXPECT_EQ(e->diametroTexto, " 240");
    EXPECT_EQ(e->tag, "B-101");
    EXPECT_EQ(e->vazaoTexto, "440.3");
    EXPECT_DOUBLE_EQ(e->vazao, 440); // whole number
    EXPECT_EQ(e->unidadeVazao, "gpm");
    EXPECT_EQ(e->unidadeAltura, "ft");
    EXPECT_DOUBLE_EQ(e->qFator, 0.22712471);
    EXPECT_DOUBLE_EQ(e->hFator, 0.3048);
    EXPECT_EQ(e->fatores[1], 0.9);
    EXPECT_EQ(e->chave.linha, 1);

    // The sheet in the standard's units: flow numbers in gpm, head numbers in ft.
    EntradaFolhaSistema laser = *e;
    laser.divisor = 1;
    const CanvasGravador t = imprime(laser);
    EXPECT_EQ(textoNa(t, 830, 3580), "88");  // Round(200 / 0.2271 / 10)
    EXPECT_EQ(textoNa(t, 350, 3100), "66");  // Trunc(100 / 0.3048 / 5) + 1
    EXPECT_EQ(textoNa(t, 2700, 3700), "Q = gpm");
    EXPECT_EQ(textoNa(t, 250, 1700), "H = ft");
    EXPECT_EQ(textoNa(t, 900, 850), "440.3");
    EXPECT_EQ(textoNa(t, 1300, 850), "gpm");
    // A at 440 gpm = 99.9 m³/h.
    const auto a = escritos(t, "A");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].x1 - 30, 500 + arredondaPar(3800 * (440.0 / 880.0)));

    // The screen chart of the same data divides as well.
    const FolhaSistema f = folha(laser);
    const DesenhoAssociacao r = desenhaAssociacao(f.dados);
    EXPECT_EQ(r.grade.numerosVazao[1].texto, "88");
    EXPECT_EQ(r.grade.numerosAltura[1].texto, "66");
}

TEST_P(AssociacaoBanco, LinhaSemDadosDizPorque)
{
    FalhaAssociacao falha;
    EXPECT_FALSE(carregaEntradaLinha(db(), kChave.numero, kChave.versao, 5, 0, 1, &falha));
    EXPECT_EQ(falha.modelo, textos::kSemLinha);
    EXPECT_EQ(falha.texto(), "A linha 5 da proposta não foi encontrada.");
    insereLinha(db(), "SI");
    db::exec(db(), "UPDATE LINHA_PROPOSTA SET TIPO_DATASHEET = 'P'");
    EXPECT_FALSE(carregaEntradaLinha(db(), kChave.numero, kChave.versao, kChave.linha, 0, 1, &falha));
    EXPECT_EQ(falha.modelo, textos::kSemDiametro);
    // A line without its system curve is refused before anything is drawn.
    db::exec(db(), "UPDATE LINHA_PROPOSTA SET TIPO_DATASHEET = 'H'");
    const auto e = carregaEntradaLinha(db(), kChave.numero, kChave.versao, kChave.linha, 0, 1, &falha);
    ASSERT_TRUE(e);
    EXPECT_FALSE(preparaFolhaSistema(db(), *e, &falha));
    EXPECT_EQ(falha.modelo, textos::kSemCurvaSistema);
}

INSTANTIATE_TEST_SUITE_P(Bancos, AssociacaoBanco, ::testing::ValuesIn(teste::backends()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });
