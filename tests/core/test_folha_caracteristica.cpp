// The characteristic-curve sheet: the scale of its charts, and the sheet as recorded on a canvas
// for pumps of the demo catalogue (SQLite and, when configured, PostgreSQL).
#include "curves/CurvasCatalogo.h"
#include "curves/FolhaCaracteristica.h"
#include "db/Sql.h"
#include "documents/CurvaProposta.h"
#include "hydraulics/Rotacao.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/TesteBanco.h"
#include "text/Texto.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

using namespace vortiga;
using namespace vortiga::curvas;
using teste::BancoTeste;
using Cmd = CanvasGravador::Comando;
using Tipo = CanvasGravador::Tipo;

// --- scales ----------------------------------------------------------------------------------------

TEST(FolhaEscala, PassosEDivisoesDoGraficoSuperior)
{
    struct Caso {
        int hmin, hmax, qmin, qmax;
        int Hmin, passoH, divH, HmaxEixo;
        int passoQ, divQ, Qmax, passoRotulo, QSpan;
    };
    const Caso casos[] = {
        {0, 10, 0, 19, 0, 1, 10, 10, 1, 19, 19, 1, 19},     // head span 10: step 1; flow 19: step 1
        {0, 11, 0, 20, 0, 2, 6, 12, 2, 10, 20, 2, 20},      // span 11: 5.5 rounds up; flow 20: step 2
        {13, 50, 0, 22, 10, 5, 8, 50, 2, 11, 22, 2, 22},    // Hmin 13, step 5: one more division, from 10
        {0, 50, 0, 23, 0, 5, 10, 50, 2, 11, 22, 2, 22},     // flow 23: 0.4 added, the axis ends at 22
        {0, 100, 0, 1000, 0, 10, 10, 100, 200, 5, 1000, 200, 1000},
        {40, 40, 300, 300, 40, 1, 1, 41, 1, 1, 301, 1, 1},  // zero spans: one division each
        {50, 20, 0, 0, 50, 1, 1, 51, 1, 1, 1, 1, 1},        // reversed bounds count as zero
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "H " << c.hmin << ".." << c.hmax << " Q " << c.qmin << ".." << c.qmax);
        const EscalaFolha e = escalaFolha(c.hmin, c.hmax, c.qmin, c.qmax);
        EXPECT_EQ(e.Hmin, c.Hmin);
        EXPECT_EQ(e.passoH, c.passoH);
        EXPECT_EQ(e.divH, c.divH);
        EXPECT_EQ(e.HmaxEixo, c.HmaxEixo);
        EXPECT_EQ(e.passoQ, c.passoQ);
        EXPECT_EQ(e.divQ, c.divQ);
        EXPECT_EQ(e.Qmax, c.Qmax);
        EXPECT_EQ(e.passoRotuloQ, c.passoRotulo);
        EXPECT_EQ(e.QSpan, c.QSpan);
    }
    const std::pair<int, int> passos[] = {{19, 1},    {20, 2},     {39, 2},     {40, 5},     {99, 5},
                                          {100, 10},  {199, 10},   {200, 20},   {399, 20},   {400, 50},
                                          {999, 50},  {1000, 200}, {1999, 200}, {2000, 400}, {3999, 400},
                                          {4000, 1000}, {9999, 1000}, {10000, 2000}};
    for (auto [F, passo] : passos)
        EXPECT_EQ(passoVazaoFolha(F), passo) << "flow span " << F;
}

TEST(FolhaEscala, GradeDoGraficoSuperior)
{
    const GraficoSuperior g{caixasFolha(kAreaPadrao).superior, escalaFolha(0, 100, 0, 250)};
    const GradeSuperior grade = gradeSuperior(g);
    // Head: step 10, 10 lines of 167 units; labels at X0 - 150.
    ASSERT_EQ(grade.horizontais.size(), 11u);
    EXPECT_EQ(grade.horizontais.front(), (Traco{{615, 3300}, {3985, 3300}}));
    EXPECT_EQ(grade.horizontais.back(), (Traco{{615, 1630}, {3985, 1630}}));
    EXPECT_EQ(grade.numerosAltura.back().texto, "100");
    EXPECT_EQ(grade.numerosAltura.back().pos, (Pixel{495, 1630}));
    // Flow: step 20, 12 divisions (Qmax 240) of label step 20, vertical lines every half step.
    EXPECT_EQ(grade.vazao.verticais.size(), 24u);
    EXPECT_EQ(grade.vazao.verticais.back(), (Traco{{3985, 3350}, {3985, 1630}}));
    ASSERT_EQ(grade.vazao.numeros.size(), 13u);
    EXPECT_EQ(grade.vazao.numeros.back().texto, "240");
    EXPECT_EQ(grade.vazao.numeros.front().pos, (Pixel{595, 3380}));
    EXPECT_EQ(g.pixel(0, 0), (Pixel{645, 3300}));
    EXPECT_EQ(g.pixel(240, 100), (Pixel{3985, 1630}));
    EXPECT_EQ(g.pixel(120, 50), (Pixel{2315, 2465}));
}

TEST(FolhaEscala, CaixasDasAreas)
{
    struct Caso {
        Retangulo area;
        Pixel origemSup, fimSup, origemInf, fimInf;
    };
    const Caso casos[] = {
        {kAreaPadrao, {645, 3300}, {3985, 1630}, {645, 5480}, {3985, 4200}},
        {kAreaFax, {2445, 2960}, {2445 + 1840, 2960 - 1370}, {2445, 4915}, {2445 + 1840, 4915 - 1050}},
    };
    for (const Caso& c : casos) {
        const CaixasFolha f = caixasFolha(c.area);
        EXPECT_EQ((Pixel{f.superior.X0, f.superior.Y0}), c.origemSup);
        EXPECT_EQ((Pixel{f.superior.X0 + f.superior.W, f.superior.Y0 - f.superior.Hh}), c.fimSup);
        EXPECT_EQ((Pixel{f.inferior.X0, f.inferior.Y0}), c.origemInf);
        EXPECT_EQ((Pixel{f.inferior.X0 + f.inferior.W, f.inferior.Y0 - f.inferior.Hh}), c.fimInf);
    }
}

TEST(FolhaEscala, NPSHAlargadoAteCobrirOsValores)
{
    EXPECT_EQ(alargaNPSH(2, 9).Hmax, 12);
    EXPECT_EQ(alargaNPSH(2, 40, TipoFolha::Selecao).Hmax, 52);
    EXPECT_EQ(alargaNPSH(2, 40, TipoFolha::LinhaGravada).Hmax, 22);
    struct Caso {
        EscalaNPSH e;
        double maior;
        int Hmax;
    };
    const Caso casos[] = {
        {{2, 12}, 11.9, 12}, {{2, 12}, 12.0, 12}, {{2, 12}, 13.0, 17}, {{2, 22}, 40, 52},
        {{0, 50}, 120, 150}, {{0, 5}, std::numeric_limits<double>::quiet_NaN(), 5}, {{3, 3}, 4, 8},
    };
    for (const Caso& c : casos) {
        const EscalaNPSH r = cobreNPSH(c.e, c.maior);
        EXPECT_EQ(r.Hmin, c.e.Hmin);
        EXPECT_EQ(r.Hmax, c.Hmax) << c.e.Hmin << ".." << c.e.Hmax << " for " << c.maior;
    }
    EXPECT_NEAR(npshImpresso(2.0, 0.5, 1.0), 6.56, 0.005);
}

TEST(FolhaEscala, JanelaDeRendimentoCobreOsValores)
{
    const std::pair<double, JanelaRendimento> casos[] = {
        {60.4, {10, 60}}, {60.6, {30, 80}}, {82, {40, 90}}, {90.4, {40, 90}}, {93, {50, 100}}};
    for (const auto& [maior, janela] : casos)
        EXPECT_EQ(janelaRendimento({maior}, {}, 1.0), janela) << maior;
}

TEST(FolhaEscala, AmostragemDaFolha)
{
    const std::vector<Ponto> nos{{0, 50}, {50, 45}, {100, 30}};
    const auto v = amostraFolha(nos, 0.01);
    ASSERT_EQ(v.size(), 41u);
    EXPECT_DOUBLE_EQ(v[20].x, 49.99);   // 0.01 short of the next knot
    EXPECT_DOUBLE_EQ(v.back().x, 100);  // the last span reaches the last knot
    EXPECT_NEAR(v.back().y, 30, 1e-9);
    EXPECT_DOUBLE_EQ(amostraFolha(nos, 0)[20].x, 50);
    EXPECT_TRUE(amostraFolha({{0, 1}}, 0.01).empty());
}

// --- the recorded sheet ---------------------------------------------------------------------------

namespace {

constexpr int X0 = 645, Y0 = 3300, W = 3340, Hh = 1670;         // upper chart, standard area
constexpr int X0i = 645, Y0i = 5480, Hhi = 1280;                // lower chart

ArgumentosFolhaSelecao argumentos()
{
    ArgumentosFolhaSelecao a;
    a.numProposta = QStringLiteral("SE-0001");
    a.versao = QStringLiteral("0");
    a.linha = 1;
    a.modelo = QStringLiteral("WQB-ETA");
    a.tamanho = QStringLiteral("80-200");
    a.diamInterno = 195;   // between the stored 186 and 203
    a.diamExterno = 195;
    a.rotacaoCurva = 3500;
    a.rotacaoImpressao = 3500;
    a.vazao = 100;
    a.altura = 60;
    a.padraoUnitario = QStringLiteral("SI");
    a.frequencia = QStringLiteral("60");
    return a;
}

// The head (m) at the duty flow of the impeller of the sheet's design diameter, at the print speed:
// between the stored curves around that diameter, weighted by the diameters. The sheet's design
// curve passes through it when it is the duty head.
double alturaDoRotor(const QSqlDatabase& d, const ArgumentosFolhaSelecao& a)
{
    const auto lidas = leCurvas(d, kCurvasAltura, {a.modelo, a.tamanho, a.rotacaoCurva, a.frequencia.toInt()});
    const int soma = a.diamInterno + a.diamExterno;
    const CurvaLida* L = nullptr;
    const CurvaLida* U = nullptr;
    for (const CurvaLida& l : lidas) {
        if (l.soma() <= soma && (!L || l.soma() >= L->soma()))
            L = &l;
        if (l.soma() >= soma && (!U || l.soma() <= U->soma()))
            U = &l;
    }
    if (!U)
        U = L;
    if (!L)
        L = U;
    auto naRotacao = [&](const CurvaLida* c) {
        return hidraulica::curvaNaRotacao(c->pontos, hidraulica::ModoEscala::Rotor, a.rotacaoCurva,
                                          a.rotacaoImpressao);
    };
    const auto curva = hidraulica::curvaRotorProjeto(naRotacao(L), naRotacao(U), L->soma(), U->soma(), soma);
    return hidraulica::valorSpline(curva, a.vazao);
}

CanvasGravador desenha(const QSqlDatabase& d, const ArgumentosFolhaSelecao& a)
{
    CanvasGravador g;
    Imprime_Curva_Selecao(g, d, a);
    return g;
}

bool dentro(const Cmd& c, int x0, int y0, int w, int hh)
{
    auto ok = [&](int x, int y) { return x >= x0 && x <= x0 + w && y <= y0 && y >= y0 - hh; };
    return ok(c.x1, c.y1) && ok(c.x2, c.y2);
}

std::vector<Cmd> linhas(const CanvasGravador& g, int cor, int largura, EstiloCaneta estilo)
{
    std::vector<Cmd> r;
    for (const Cmd& c : g.linhas(cor, largura))
        if (c.estado.estiloCaneta == estilo)
            r.push_back(c);
    return r;
}

std::vector<Cmd> projeto(const CanvasGravador& g) { return linhas(g, cores::Azul, 8, EstiloCaneta::TracoPonto); }

// The numbers of an axis: texts at a fixed x (head) or y (flow), by position.
std::map<int, double> numeros(const CanvasGravador& g, bool porX, int fixo)
{
    std::map<int, double> r;
    for (const Cmd& c : g.comandos())
        if (c.tipo == Tipo::Texto && (porX ? c.y1 : c.x1) == fixo) {
            // The sheet writes its numbers in the print language (decimal comma or point).
            bool ok = false;
            const double v = QString(c.texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (ok)
                r[porX ? c.x1 : c.y1] = v;
        }
    return r;
}

// Reads a point of the upper chart back from the recorded axis numbers.
struct Leitura {
    double qmin = 0, qmax = 0, hmin = 0, htop = 0;
    explicit Leitura(const CanvasGravador& g)
    {
        const auto q = numeros(g, true, Y0 + 80);
        const auto h = numeros(g, false, X0 - 150);
        if (q.empty() || h.empty())
            return;
        qmin = q.begin()->second;
        qmax = q.rbegin()->second;
        hmin = h.rbegin()->second;   // at y = Y0
        htop = h.begin()->second;    // at the top
    }
    double q(int px) const { return qmin + (px - X0) * (qmax - qmin) / W; }
    double h(int py) const { return hmin + (Y0 - py) * (htop - hmin) / Hh; }
};

// Point A from its letter.
Pixel pontoA(const CanvasGravador& g)
{
    const Cmd* a = g.textoIgual(QStringLiteral("A"));
    return a ? Pixel{a->x1 - 30, a->y1 + 20} : Pixel{-1, -1};
}

// y of a polyline at x (linear between its vertices); NaN when x is outside it.
double yEm(const std::vector<Cmd>& ls, int x)
{
    for (const Cmd& c : ls) {
        const int a = std::min(c.x1, c.x2), b = std::max(c.x1, c.x2);
        if (x < a || x > b)
            continue;
        if (c.x1 == c.x2)
            return c.y1;
        return c.y1 + (c.y2 - c.y1) * double(x - c.x1) / (c.x2 - c.x1);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

std::vector<int> diametros(const QSqlDatabase& d, const ArgumentosFolhaSelecao& a)
{
    std::vector<int> r;
    QSqlQuery q = db::exec(d,
                           "SELECT DIAM_ROTOR_INTERNO FROM CURVA_BOMBA WHERE MODELO = ? AND TAMANHO = ? AND ROTACAO = ? "
                           "AND FREQ = 60 ORDER BY DIAM_ROTOR_INTERNO",
                           {a.modelo, a.tamanho, a.rotacaoCurva});
    while (q.next())
        r.push_back(q.value(0).toInt());
    return r;
}

// The catalogue curve polylines (black, width 4) without the two axes.
std::vector<std::vector<Cmd>> curvasCatalogo(const CanvasGravador& g)
{
    std::vector<std::vector<Cmd>> r;
    const Cmd* anterior = nullptr;
    for (const Cmd& c : g.comandos()) {
        const bool curva = c.tipo == Tipo::Linha && c.estado.corCaneta == cores::Preto && c.estado.larguraCaneta == 4 &&
                           !(c.x1 == X0 - 50 && c.y1 == Y0) && !(c.x1 == X0 && c.y1 == Y0 + 50);
        if (curva) {
            if (!anterior || anterior->x2 != c.x1 || anterior->y2 != c.y1)
                r.emplace_back();
            r.back().push_back(c);
            anterior = &c;
        } else if (c.tipo == Tipo::Linha) {
            anterior = nullptr;
        }
    }
    return r;
}

class Folha : public teste::TesteBanco {};

} // namespace

TEST_P(Folha, VerificaAntesDeImprimir)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    struct Caso {
        const char* nome;
        void (*muda)(ArgumentosFolhaSelecao&);
        const char* trecho;   // part of the message; nullptr: no fault
    };
    const Caso casos[] = {
        {"valid", [](ArgumentosFolhaSelecao&) {}, nullptr},
        {"frequency 55", [](ArgumentosFolhaSelecao& a) { a.frequencia = "55"; }, "frequência"},
        {"no frequency", [](ArgumentosFolhaSelecao& a) { a.frequencia = ""; }, "frequência"},
        {"print speed 0", [](ArgumentosFolhaSelecao& a) { a.rotacaoImpressao = 0; }, "rotação"},
        {"curve speed negative", [](ArgumentosFolhaSelecao& a) { a.rotacaoCurva = -3500; }, "rotação"},
        {"flow not a number", [](ArgumentosFolhaSelecao& a) { a.vazao = std::nan(""); }, "números"},
        {"unknown unit standard", [](ArgumentosFolhaSelecao& a) { a.padraoUnitario = "XYZ"; }, "Padrão unitário"},
        {"no such size", [](ArgumentosFolhaSelecao& a) { a.tamanho = "80-999"; }, "Não há curva"},
        {"no curve at that speed", [](ArgumentosFolhaSelecao& a) { a.rotacaoCurva = 1160; }, "Não há curva"},
        {"no curve at 50 Hz for that speed", [](ArgumentosFolhaSelecao& a) { a.frequencia = "50"; }, "Não há curva"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ArgumentosFolhaSelecao a = argumentos();
        c.muda(a);
        const QString msg = verificaFolhaSelecao(d, a);
        const CanvasGravador g = desenha(d, a);
        if (!c.trecho) {
            EXPECT_TRUE(msg.isEmpty()) << msg.toStdString();
            EXPECT_FALSE(g.comandos().empty());
        } else {
            EXPECT_TRUE(msg.contains(QString::fromUtf8(c.trecho))) << msg.toStdString();
            EXPECT_TRUE(g.comandos().empty());   // nothing drawn on a faulty sheet
        }
    }
}

TEST_P(Folha, SeriesSemGraficoInferior)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    struct Caso {
        const char* modelo;
        const char* tamanho;
        int rotacao, diametro;
        double vazao;
        bool inferior;
    };
    const Caso casos[] = {
        {"TORVEGOLT", "TV-20", 3500, 130, 16, false},
        {"ZOQ FENDRIX", "200-400F", 1750, 330, 600, false},
        {"TORVEGOLT FENDRIX", "TF-60", 3500, 140, 60, false},   // also begins with TORVEGOLT
        {"WQB-ETA", "80-200", 3500, 195, 100, true},
        {"ZOQ", "150-400", 880, 360, 290, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        ArgumentosFolhaSelecao a = argumentos();
        a.modelo = c.modelo;
        a.tamanho = c.tamanho;
        a.rotacaoCurva = a.rotacaoImpressao = c.rotacao;
        a.vazao = c.vazao;
        a.diamInterno = c.diametro;
        a.diamExterno = c.modelo == std::string("ZOQ") ? c.diametro * 112 / 100 : c.diametro;
        a.altura = alturaDoRotor(d, a);
        ASSERT_TRUE(verificaFolhaSelecao(d, a).isEmpty());
        const CanvasGravador g = desenha(d, a);
        int molduras = 0;
        for (const Cmd& cmd : g.comandos())
            molduras += cmd.tipo == Tipo::Retangulo;
        EXPECT_EQ(molduras, c.inferior ? 2 : 1);
        EXPECT_EQ(g.textoIgual("NPSHr") != nullptr, c.inferior);
        EXPECT_EQ(g.textoIgual("Rendimento %") != nullptr, c.inferior);
        EXPECT_EQ(g.linhas(cores::Vermelho, 3).empty(), !c.inferior);
        EXPECT_EQ(linhas(g, cores::Azul, 5, EstiloCaneta::Solido).empty(), !c.inferior);   // efficiency axis
        EXPECT_FALSE(projeto(g).empty());
        EXPECT_NE(g.textoIgual("A"), nullptr);
    }
}

TEST_P(Folha, BlocoDosFatoresDeViscosidade)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // The efficiency factor is "fr", as every page names it.
    const char* rotulos[] = {"fq:", "fr:", "fh 0,6:", "fh 0,8:", "fh 1,0:", "fh 1,2:"};
    // Inside the upper frame: below its top line (1400), above the plot (1630).
    const Pixel posRotulo[] = {{2800, 1430}, {3300, 1430}, {3800, 1430}, {2800, 1520}, {3300, 1520}, {3800, 1520}};
    const Pixel posValor[] = {{2900, 1430}, {3400, 1430}, {4000, 1430}, {3000, 1520}, {3500, 1520}, {4000, 1520}};
    // Water, whatever viscosity is typed (1, 0,8 cSt, 31 SSU), is not corrected: no factors; a
    // viscous liquid's corrected figures print them, each head factor the one of its caption's flow
    // worked out from the one the run used (0,98 at the best-efficiency flow), never 0,000.
    const struct {
        double viscosidade;
        hidraulica::FatoresCorrecao fatores;
        std::vector<const char*> valores; // empty: no factors printed
    } casos[] = {{1.0, {1, 1, 1, 0, 0, 0, 1}, {}},
                 {0.8, {1, 1, 1, 1, 1, 1, 1}, {}},
                 {31, {1, 1, 1, 0, 0, 0, 1}, {}},
                 {120, {0.95, 0.8714, 0.98, 0.97, 0.96, 0.955, 3}, {"0,950", "0,871", "0,986", "0,983", "0,980", "0,977"}},
                 {100, {0.95, 0.8714, 0.98, 0, 0, 0, 3}, {"0,950", "0,871", "0,986", "0,983", "0,980", "0,977"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.viscosidade);
        ArgumentosFolhaSelecao a = argumentos();
        a.viscosidade = c.viscosidade;
        a.fatores = c.fatores;
        const CanvasGravador g = desenha(d, a);
        EXPECT_EQ(g.textoIgual("fn:"), nullptr);
        EXPECT_EQ(g.textoIgual("0,000"), nullptr);
        if (c.valores.empty()) {
            for (const char* r : rotulos)
                EXPECT_EQ(g.textoIgual(r), nullptr) << r;
            continue;
        }
        // Each text after its caption, in reading order.
        std::vector<const Cmd*> textos;
        for (const Cmd& t : g.comandos())
            if (t.tipo == Tipo::Texto && t.y1 < Y0 - Hh && t.x1 >= 2800)
                textos.push_back(&t);
        ASSERT_EQ(textos.size(), 12u);
        for (int i = 0; i < 6; ++i) {
            const Cmd* r = textos[static_cast<std::size_t>(2 * i)];
            const Cmd* v = textos[static_cast<std::size_t>(2 * i + 1)];
            EXPECT_EQ(r->texto, QString::fromUtf8(rotulos[i]));
            EXPECT_EQ(v->texto, QString::fromUtf8(c.valores[static_cast<std::size_t>(i)]));
            EXPECT_EQ((Pixel{r->x1, r->y1}), posRotulo[i]);
            EXPECT_EQ((Pixel{v->x1, v->y1}), posValor[i]);
            // A text of 8 points (some 80 units high on its filled box) crosses neither the frame's
            // top line nor the plot's top.
            for (const Cmd* t : {r, v}) {
                EXPECT_GT(t->y1, kAreaPadrao.top + 10);
                EXPECT_LT(t->y1 + 80, Y0 - Hh);
            }
        }
    }
    // An English sheet: the decimal point.
    ArgumentosFolhaSelecao a = argumentos();
    a.viscosidade = 1.0001;
    a.fatores = {0.95, 0.8714, 0.98, 0.97, 0.96, 0.955, 3};
    a.idioma = 2;
    const CanvasGravador en = desenha(d, a);
    EXPECT_NE(en.textoIgual("fh 0.6:"), nullptr);
    EXPECT_NE(en.textoIgual("0.871"), nullptr);
    EXPECT_EQ(en.textoIgual("0,871"), nullptr);
}

TEST_P(Folha, JatoDeTintaDivideCadaCoordenada)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    ArgumentosFolhaSelecao a = argumentos();
    a.viscosidade = 50;
    a.fatores = {0.95, 0.8714, 0.98, 0.97, 0.96, 0.955, 3};
    const CanvasGravador laser = desenha(d, a);
    a.divisor = 2;
    const CanvasGravador jato = desenha(d, a);
    ASSERT_EQ(laser.comandos().size(), jato.comandos().size());
    ASSERT_GT(laser.comandos().size(), 100u);
    // The recorder holds coordinates as they reach the device: the laser's are undivided.
    for (std::size_t i = 0; i < laser.comandos().size(); ++i) {
        const Cmd& l = laser.comandos()[i];
        const Cmd& j = jato.comandos()[i];
        ASSERT_EQ(l.tipo, j.tipo) << i;
        EXPECT_EQ(j.x1, l.x1 / 2) << i;
        EXPECT_EQ(j.y1, l.y1 / 2) << i;
        EXPECT_EQ(j.x2, l.x2 / 2) << i;
        EXPECT_EQ(j.y2, l.y2 / 2) << i;
        EXPECT_EQ(j.texto, l.texto) << i;
    }
    const Cmd& logo = jato.comandos().front();
    ASSERT_EQ(logo.tipo, Tipo::Logotipo);
    EXPECT_EQ((Traco{{logo.x1, logo.y1}, {logo.x2, logo.y2}}), (Traco{{100, 40}, {475, 250}}));
    const Cmd* fq = jato.textoIgual("fq:");
    ASSERT_NE(fq, nullptr);
    EXPECT_EQ((Pixel{fq->x1, fq->y1}), (Pixel{1400, 715}));

    // The identification block likewise.
    CabecalhoFolhaCurva c;
    c.divisor = 2;
    c.nRef = "SE-0001";
    CanvasGravador cab;
    imprimeCabecalhoFolhaCurva(cab, d, c);
    const Cmd& caixa = cab.comandos().front();
    EXPECT_EQ((Traco{{caixa.x1, caixa.y1}, {caixa.x2, caixa.y2}}), (Traco{{100, 250}, {2325, 650}}));
    const Cmd* nref = cab.textoIgual("SE-0001");
    ASSERT_NE(nref, nullptr);
    EXPECT_EQ((Pixel{nref->x1, nref->y1}), (Pixel{450, 260}));
}

TEST_P(Folha, LegendaNoIdiomaDeImpressao)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    struct Caso {
        int idioma;
        const char *ponto, *rendimento;
    };
    const Caso casos[] = {{0, "A = Ponto de operação", "Rendimento %"},
                          {1, "A = Punto de operación", "Rendimiento %"},
                          {2, "A = Operating point", "Efficiency %"}};
    for (const Caso& c : casos) {
        ArgumentosFolhaSelecao a = argumentos();
        a.idioma = c.idioma;
        const CanvasGravador g = desenha(d, a);
        const Cmd* ponto = g.textoIgual(QString::fromUtf8(c.ponto));
        ASSERT_NE(ponto, nullptr) << c.ponto;
        EXPECT_EQ((Pixel{ponto->x1, ponto->y1}), (Pixel{X0, Y0 + 300}));
        const Cmd* rend = g.textoIgual(QString::fromUtf8(c.rendimento));
        ASSERT_NE(rend, nullptr) << c.rendimento;
        EXPECT_EQ((Pixel{rend->x1, rend->y1}), (Pixel{200 + 650, 6150 - 220}));
    }
}

// A duty flow beyond the chart's scale: the point is drawn nowhere, so its legend says so, in the
// print language; within the chart the legend stays as it is. The NPSH scale is captioned with
// its unit, as the head's scale is.
TEST_P(Folha, PontoForaDoGraficoDitoNaLegendaEEscalaDoNpshComUnidade)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    constexpr double kGpm = 0.22712471, kPe = 0.3048;
    ArgumentosFolhaSelecao a = argumentos();
    a.padraoUnitario = QStringLiteral("US");
    a.idioma = 2;
    a.vazao = 100 / kGpm;
    a.altura = 60 / kPe;
    const CanvasGravador dentro = desenha(d, a);
    EXPECT_NE(dentro.textoIgual("A = Operating point"), nullptr);
    EXPECT_NE(dentro.textoIgual("A"), nullptr);
    EXPECT_NE(dentro.textoIgual("NPSH = ft"), nullptr);
    EXPECT_EQ(dentro.textoIgual("NPSH"), nullptr);

    a.vazao = 2000 / kGpm; // far beyond the end of every curve of the size
    ASSERT_TRUE(verificaFolhaSelecao(d, a).isEmpty());
    const CanvasGravador fora = desenha(d, a);
    EXPECT_EQ(fora.textoIgual("A"), nullptr) << "no point drawn";
    EXPECT_NE(fora.textoIgual("A = Operating point (beyond the chart)"), nullptr);
    a.idioma = 0;
    EXPECT_NE(desenha(d, a).textoIgual("A = Ponto de operação (fora do gráfico)"), nullptr);
}

// The sheet of a selection whose duty point the viscosity correction moved: the design impeller
// meets the corrected (water) point, drawn as A; the duty point in the liquid pumped is B; each is
// captioned so, in the print language.
TEST_P(Folha, SelecaoViscosaDesenhaOsDoisPontosComSuasLegendas)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    ArgumentosFolhaSelecao a = argumentos();
    a.vazao = 110;
    const double hAgua = alturaDoRotor(d, a);
    a.pontoCorrigido = Ponto{110, hAgua};
    a.vazao = 100;
    a.altura = hAgua * 0.9;
    a.viscosidade = 200;
    EXPECT_TRUE(verificaFolhaSelecao(d, a).isEmpty());
    struct Caso {
        int idioma;
        const char *legendaA, *legendaB;
    };
    const Caso casos[] = {
        {0, "A = Ponto corrigido em função da viscosidade", "B = Ponto de operação para o líquido bombeado"},
        {1, "A = Punto corregido en función de la viscosidad", "B = Punto de operación para el líquido bombeado"},
        {2, "A = Point corrected for viscosity", "B = Operating point for the liquid pumped"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        a.idioma = c.idioma;
        const CanvasGravador g = desenha(d, a);
        const Cmd* la = g.textoIgual(QString::fromUtf8(c.legendaA));
        const Cmd* lb = g.textoIgual(QString::fromUtf8(c.legendaB));
        ASSERT_NE(la, nullptr);
        ASSERT_NE(lb, nullptr);
        EXPECT_EQ((Pixel{la->x1, la->y1}), (Pixel{X0, Y0 + 300}));
        EXPECT_EQ((Pixel{lb->x1, lb->y1}), (Pixel{X0, Y0 + 400}));
        // A on the design curve at the corrected point, B at the duty point.
        const Leitura l(g);
        const double dq = (l.qmax - l.qmin) / W, dh = (l.htop - l.hmin) / Hh;
        const Pixel pa = pontoA(g);
        EXPECT_NEAR(l.q(pa.x), 110, dq);
        EXPECT_NEAR(l.h(pa.y), hAgua, 0.05 * hAgua);
        EXPECT_NEAR(yEm(projeto(g), pa.x), pa.y, 2.0);
        const Cmd* letraB = g.textoIgual("B");
        ASSERT_NE(letraB, nullptr);
        EXPECT_NEAR(l.q(letraB->x1 - 30), 100, dq);
        EXPECT_NEAR(l.h(letraB->y1 - 5), a.altura, dh);
    }
    // Without the corrected point the duty point is A, alone.
    a.pontoCorrigido.reset();
    a.idioma = 0;
    const CanvasGravador um = desenha(d, a);
    EXPECT_EQ(um.textoIgual("B"), nullptr);
    EXPECT_NE(um.textoIgual("A = Ponto de operação"), nullptr);
}

TEST_P(Folha, PontoANaCurvaDeProjetoEmUnidadesDoPadrao)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    constexpr double kGpm = 0.22712471, kPe = 0.3048;
    ArgumentosFolhaSelecao si = argumentos();
    si.altura = alturaDoRotor(d, si);
    ArgumentosFolhaSelecao us = si;
    us.padraoUnitario = "US";
    us.vazao = si.vazao / kGpm;   // the duty point in the standard's units
    us.altura = si.altura / kPe;
    const CanvasGravador gsi = desenha(d, si);
    const CanvasGravador gus = desenha(d, us);
    EXPECT_NE(gus.textoIgual("Q = gpm"), nullptr);
    EXPECT_NE(gus.textoIgual("H = ft"), nullptr);

    const Leitura lsi(gsi), lus(gus);
    const Pixel asi = pontoA(gsi), aus = pontoA(gus);
    // Resolution of one device unit on each axis.
    const double dq = (lus.qmax - lus.qmin) / W, dh = (lus.htop - lus.hmin) / Hh;
    EXPECT_NEAR(lsi.q(asi.x), 100, (lsi.qmax - lsi.qmin) / W);
    EXPECT_NEAR(lus.q(aus.x), 100 / kGpm, dq);
    // The same head, shown in feet.
    EXPECT_NEAR(lus.h(aus.y), lsi.h(asi.y) / kPe, dh + (lsi.htop - lsi.hmin) / Hh / kPe);
    // The axes of the US sheet are the metric ones divided by the factors.
    EXPECT_GT(lus.qmax, lsi.qmax * 4);
    EXPECT_GT(lus.htop, lsi.htop * 3);

    // A lies on the design curve, with the navy lines through it.
    for (const CanvasGravador* g : {&gsi, &gus}) {
        const Pixel a = pontoA(*g);
        ASSERT_TRUE(dentro(Cmd{Tipo::Linha, a.x, a.y, a.x, a.y, {}, {}}, X0, Y0, W, Hh));
        EXPECT_NEAR(yEm(projeto(*g), a.x), a.y, 2.0);
        const auto navy = linhas(*g, cores::Marinho, 1, EstiloCaneta::TracoPonto);
        ASSERT_GE(navy.size(), 3u);   // vertical and horizontal of A, design-flow line below
        EXPECT_EQ((Traco{{navy[0].x1, navy[0].y1}, {navy[0].x2, navy[0].y2}}), (Traco{{a.x, Y0}, {a.x, Y0 - Hh}}));
        EXPECT_EQ((Traco{{navy[1].x1, navy[1].y1}, {navy[1].x2, navy[1].y2}}),
                  (Traco{{X0 - 50, a.y - 3}, {X0 + W, a.y - 3}}));
        EXPECT_EQ(navy[2].x1, a.x);   // the design flow in the lower chart
    }
}

TEST_P(Folha, CurvasDentroDasCaixas)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const ArgumentosFolhaSelecao a = argumentos();
    // Header bounds narrower than the curves: the curves leave the head scale at the top and the
    // NPSHr values exceed the stored bounds.
    db::exec(d, "UPDATE CURVA_BOMBA SET HMAX_CUR_BOM = HMAX_CUR_BOM * 0.6 WHERE MODELO = ? AND TAMANHO = ?",
             {a.modelo, a.tamanho});
    db::exec(d, "UPDATE CURVA_NPSH SET HMAX_CUR_NPS = 1, HMIN_CUR_NPS = 0 WHERE MODELO = ? AND TAMANHO = ?",
             {a.modelo, a.tamanho});
    for (int rotacao : {3500, 2900, 4200}) {
        SCOPED_TRACE(rotacao);
        ArgumentosFolhaSelecao c = a;
        c.rotacaoImpressao = rotacao;
        c.altura = alturaDoRotor(d, c);
        const CanvasGravador g = desenha(d, c);
        const auto catalogo = curvasCatalogo(g);
        // The smallest impeller stays inside; the larger ones leave through the top (the largest
        // may lie wholly above the scale and leave nothing).
        ASSERT_GE(catalogo.size(), 3u);
        EXPECT_EQ(catalogo.front().front().x1, X0);
        EXPECT_EQ(catalogo.back().front().y1, Y0 - Hh);
        for (const auto& curva : catalogo)
            for (const Cmd& l : curva)
                EXPECT_TRUE(dentro(l, X0, Y0, W, Hh)) << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
        ASSERT_FALSE(projeto(g).empty());
        for (const Cmd& l : projeto(g))
            EXPECT_TRUE(dentro(l, X0, Y0, W, Hh));
        // Lower chart: the NPSHr curve (red, width 3) and the efficiency curve (blue, width 8),
        // without their legend lines at the foot of the area.
        int npsh = 0, rend = 0;
        for (const Cmd& l : g.linhas(cores::Vermelho, 3))
            if (l.y1 != 6150 - 70) {
                ++npsh;
                EXPECT_TRUE(dentro(l, X0i, Y0i, W, Hhi));
            }
        for (const Cmd& l : linhas(g, cores::Azul, 8, EstiloCaneta::Solido))
            if (l.y1 != 6150 - 170) {
                ++rend;
                EXPECT_TRUE(dentro(l, X0i, Y0i, W, Hhi));
            }
        EXPECT_GT(npsh, 100);
        EXPECT_GT(rend, 100);
        // The widened NPSHr scale reaches above the highest point drawn.
        const auto escala = numeros(g, false, X0i - 180);
        ASSERT_EQ(escala.size(), 6u);
        int topo = Y0i;
        for (const Cmd& l : g.linhas(cores::Vermelho, 3))
            if (l.y1 != 6150 - 70)
                topo = std::min({topo, l.y1, l.y2});
        EXPECT_GT(topo, Y0i - Hhi);
    }
}

TEST_P(Folha, EscalasDoGraficoInferior)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const CanvasGravador g = desenha(d, argumentos());
    // Efficiency window on the right: the peak of the 80-200 lies between 60 and 80.
    std::vector<QString> efic;
    for (const auto& [y, v] : numeros(g, false, X0 + W + 100))
        efic.push_back(QString::number(v));
    EXPECT_EQ(efic, (std::vector<QString>{"80", "70", "60", "50", "40", "30"}));
    // Five NPSHr divisions with two decimals after the print language's decimal separator (a
    // comma on a Portuguese or Spanish sheet, a point on an English one); flow numbers shared with
    // the upper chart.
    const auto divisoesNpsh = [](const CanvasGravador& c, QChar decimal) {
        int n = 0;
        for (const Cmd& t : c.comandos())
            n += t.tipo == Tipo::Texto && t.x1 == X0i - 180 &&
                 QRegularExpression(QStringLiteral("^\\s*\\d+") + QRegularExpression::escape(QString(decimal)) + QStringLiteral("\\d\\d$"))
                     .match(t.texto)
                     .hasMatch();
        return n;
    };
    EXPECT_EQ(divisoesNpsh(g, QLatin1Char(',')), 6);
    for (int idioma : {1, 2}) {
        ArgumentosFolhaSelecao a = argumentos();
        a.idioma = idioma;
        EXPECT_EQ(divisoesNpsh(desenha(d, a), idioma == 2 ? QLatin1Char('.') : QLatin1Char(',')), 6) << idioma;
    }
    const auto sup = numeros(g, true, Y0 + 80), inf = numeros(g, true, Y0i + 80);
    EXPECT_EQ(sup, inf);
    // With its unit, the head's.
    ASSERT_NE(g.textoIgual("NPSH = m"), nullptr);
    // Above its numbers, as the head's caption stands above the upper chart's.
    EXPECT_EQ(g.textoIgual("NPSH = m")->y1, Y0i - Hhi - 120);
}

TEST_P(Folha, DiametrosDeProjetoNosLimites)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const ArgumentosFolhaSelecao base = argumentos();
    const std::vector<int> ds = diametros(d, base);
    ASSERT_EQ(ds.size(), 4u);
    struct Caso {
        const char* nome;
        int diametro;
        int curva;   // index of the stored curve the design curve is; -1: between two
    };
    const Caso casos[] = {
        {"equal to a stored diameter", ds[2], 2},
        {"below every stored diameter", ds[0] - 20, 0},
        {"above every stored diameter", ds[3] + 20, 3},
        {"between two", (ds[1] + ds[2]) / 2, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ArgumentosFolhaSelecao a = base;
        a.diamInterno = a.diamExterno = c.diametro;
        const CanvasGravador g = desenha(d, a);
        const auto catalogo = curvasCatalogo(g);
        ASSERT_EQ(catalogo.size(), 4u);
        const auto p = projeto(g);
        ASSERT_FALSE(p.empty());
        if (c.curva < 0) {
            // Strictly between the neighbouring stored curves at the duty flow.
            const Pixel A = pontoA(g);
            EXPECT_LT(yEm(catalogo[2], A.x), A.y);
            EXPECT_GT(yEm(catalogo[1], A.x), A.y);
            continue;
        }
        const auto& cat = catalogo[static_cast<std::size_t>(c.curva)];
        // Same knots: same start and end and as many strokes (no cut at the chord).
        EXPECT_EQ(p.size(), cat.size());
        EXPECT_EQ((Pixel{p.front().x1, p.front().y1}), (Pixel{cat.front().x1, cat.front().y1}));
        EXPECT_EQ((Pixel{p.back().x2, p.back().y2}), (Pixel{cat.back().x2, cat.back().y2}));
        EXPECT_NEAR(yEm(p, 2000), yEm(cat, 2000), 2.0);
    }
}

TEST_P(Folha, DiametrosRotuladosEOrdemDeterminada)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const CanvasGravador g = desenha(d, argumentos());
    std::vector<QString> rotulos;
    for (const Cmd& c : g.comandos())
        if (c.tipo == Tipo::Texto && c.texto.startsWith("Diam.")) {
            rotulos.push_back(c.texto);
            EXPECT_EQ(c.estado.tamanhoFonte, 5);
            EXPECT_EQ(c.estado.estiloFonte, Normal);
            EXPECT_EQ(c.x1, X0 + 10);
        }
    EXPECT_EQ(rotulos, (std::vector<QString>{"Diam.170/170", "Diam.186/186", "Diam.203/203", "Diam.219/219"}));
    EXPECT_EQ(g.estado().nomeFonte, "Arial");
    const Cmd* h = g.textoIgual("H = m");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ((Pixel{h->x1, h->y1}), (Pixel{X0 - 200, Y0 - Hh - 120}));   // above the head numbers
    EXPECT_NE(g.textoIgual("Q = m³/h"), nullptr);

    // An area with no room for the charts draws nothing.
    ArgumentosFolhaSelecao a = argumentos();
    a.area = {200, 1400, 200, 1400};
    EXPECT_TRUE(desenha(d, a).comandos().empty());
}

TEST_P(Folha, EixosZeradosDaoUmaDivisao)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const ArgumentosFolhaSelecao a = argumentos();
    db::exec(d, "UPDATE CURVA_BOMBA SET HMIN_CUR_BOM = 40, HMAX_CUR_BOM = 40, QMIN_CUR_BOM = 0, QMAX_CUR_BOM = 0 "
                "WHERE MODELO = ? AND TAMANHO = ?",
             {a.modelo, a.tamanho});
    const CanvasGravador g = desenha(d, a);
    EXPECT_EQ(numeros(g, false, X0 - 150).size(), 2u);
    EXPECT_EQ(numeros(g, true, Y0 + 80).size(), 2u);
    for (const auto& curva : curvasCatalogo(g))
        for (const Cmd& l : curva)
            EXPECT_TRUE(dentro(l, X0, Y0, W, Hh));
}

namespace {

struct LinhaGravada {
    double vazao, qc, viscosidade;
};

void gravaLinha(const QSqlDatabase& d, const QString& num, const QString& versao, int item, const LinhaGravada& l,
                const QString& tamanho = "80-200")
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO, TAMANHO, FREQUENCIA, "
             "ROTACAO_CURVA, ROTACAO_NOMINAL, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, QC, VISCOSIDADE, FQ, FR, FH1, "
             "FH2, FH3, FH4) VALUES (?, ?, ?, 'WQB-ETA', ?, '60', 3500, 3500, ?, 55, ?, ?, ?, ?, ?, ?, ?, ?)",
             // A viscous liquid's factors; water's are 1.
             QVariantList{num, versao, item, tamanho, l.vazao, l.qc, l.viscosidade} +
                 (l.viscosidade == 1.0 ? QVariantList{1, 1, 1, 1, 1, 1} : QVariantList{0.95, 0.9, 0.98, 0.97, 0.96, 0.955}));
}

} // namespace

TEST_P(Folha, LinhaGravadaComUmOuDoisPontos)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const auto p = db::first(d, "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM PROPOSTA WHERE NOME_PADRAO_UNITARIO = 'SI' "
                                "ORDER BY NUM_PROPOSTA, VERSAO_PROPOSTA");
    ASSERT_TRUE(p);
    const QString num = p->value(0).toString(), versao = p->value(1).toString();
    gravaLinha(d, num, versao, 91, {100, 100, 1.0});
    gravaLinha(d, num, versao, 92, {100, 110, 120});
    gravaLinha(d, num, versao, 93, {100, 100, 1.0}, "80-999");

    struct Caso {
        int linha;
        bool doisPontos;
    };
    for (const Caso& c : {Caso{91, false}, Caso{92, true}}) {
        SCOPED_TRACE(c.linha);
        EXPECT_TRUE(verificaFolhaLinha(d, num, versao, c.linha, "60").isEmpty());
        CanvasGravador g;
        Imprime_Curva_Linha(g, d, num, versao, c.linha, kAreaPadrao, 195, 195, 2, 1, "60");
        const Cmd& logo = g.comandos().front();
        EXPECT_EQ((Traco{{logo.x1, logo.y1}, {logo.x2, logo.y2}}), (Traco{{200, 80}, {732, 385}}));
        EXPECT_EQ(g.textoIgual("B") != nullptr, c.doisPontos);
        EXPECT_EQ(g.textoIgual("A = Operating point") != nullptr, !c.doisPontos);
        EXPECT_EQ(g.textoIgual("A = Point corrected for viscosity") != nullptr, c.doisPontos);
        EXPECT_EQ(g.textoIgual("B = Operating point for the liquid pumped") != nullptr, c.doisPontos);
        // The red piece through B in the upper chart.
        int pedaco = 0;
        for (const Cmd& l : g.linhas(cores::Vermelho, 3))
            if (l.y1 <= Y0 && l.y2 <= Y0) {
                ++pedaco;
                EXPECT_TRUE(dentro(l, X0, Y0, W, Hh));
            }
        EXPECT_EQ(pedaco > 0, c.doisPontos);
        // Factors at the stored-line positions; the horizontal line through A at A itself.
        const Cmd* fq = g.textoIgual("0.950");
        EXPECT_EQ(fq != nullptr, c.doisPontos);
        if (fq) {
            EXPECT_EQ((Pixel{fq->x1, fq->y1}), (Pixel{2950, 1430}));
        }
        const Pixel a = pontoA(g);
        const auto navy = linhas(g, cores::Marinho, 1, EstiloCaneta::TracoPonto);
        ASSERT_GE(navy.size(), 3u);
        EXPECT_EQ(navy[1].y1, a.y);
        EXPECT_EQ(navy.back().y1, Y0i + 50);   // design-flow line of the lower chart
        if (c.doisPontos) {
            // A at QC, B at the typed duty flow to its left; B at the typed head.
            const Leitura l(g);
            const Cmd* bl = g.textoIgual("B");
            EXPECT_NEAR(l.q(a.x), 110, 0.2);
            EXPECT_NEAR(l.q(bl->x1 - 30), 100, 0.2);
            EXPECT_NEAR(l.h(bl->y1 - 5), 55, 0.2);
        }
        const Cmd* npsh = g.textoIgual("NPSH = m");
        ASSERT_NE(npsh, nullptr);
        EXPECT_EQ(npsh->y1, Y0i - Hhi - 120);
        for (const Cmd& cmd : g.comandos())
            if (cmd.tipo == Tipo::Texto && cmd.texto.startsWith("D.")) {
                EXPECT_EQ(cmd.estado.estiloFonte, Negrito);
            }
    }

    // A pump without curves: the frames and the text, nothing else.
    EXPECT_FALSE(verificaFolhaLinha(d, num, versao, 93, "60").isEmpty());
    CanvasGravador sem;
    Imprime_Curva_Linha(sem, d, num, versao, 93, kAreaPadrao, 195, 195, 0, 1, "60");
    EXPECT_NE(sem.textoIgual(QString::fromUtf8(kTextoSemCurva)), nullptr);
    EXPECT_TRUE(sem.linhas(cores::Preto).empty());
    // A line that does not exist, or a wrong frequency: nothing drawn.
    EXPECT_FALSE(verificaFolhaLinha(d, num, versao, 999, "60").isEmpty());
    EXPECT_FALSE(verificaFolhaLinha(d, num, versao, 91, "").isEmpty());
    CanvasGravador nada;
    Imprime_Curva_Linha(nada, d, num, versao, 999, kAreaPadrao, 195, 195, 0, 1, "60");
    EXPECT_TRUE(nada.comandos().empty());
}

TEST_P(Folha, CabecalhoDosDoisChamadores)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    CabecalhoFolhaCurva c;
    c.nRef = "SE-0001";
    c.sRef = "01";
    c.item = "3";
    c.tag = "P-101";
    c.projeto = "ETA";
    c.bomba = "WQB-ETA 80-200";
    c.vazao = 440.3;
    c.unidadeVazao = "gpm";
    c.altura = 196.9;
    c.unidadeAltura = "ft";
    c.rotacao = "3500";
    c.diametro = "195/195";
    c.viscosidade = 100;
    c.unidadeViscosidade = "SSU";
    c.idioma = 1;

    struct Esperado {
        const char* texto;
        int x, y;
        bool negrito;
    };
    auto confere = [](const CanvasGravador& g, const std::vector<Esperado>& es) {
        for (const Esperado& e : es) {
            const Cmd* t = g.textoIgual(QString::fromUtf8(e.texto));
            ASSERT_NE(t, nullptr) << e.texto;
            EXPECT_EQ((Pixel{t->x1, t->y1}), (Pixel{e.x, e.y})) << e.texto;
            EXPECT_EQ(t->estado.estiloFonte == Negrito, e.negrito) << e.texto;
            EXPECT_EQ(t->estado.tamanhoFonte, 10) << e.texto;
        }
        const Cmd& caixa = g.comandos().front();
        EXPECT_EQ(caixa.tipo, Tipo::Retangulo);
        EXPECT_EQ((Traco{{caixa.x1, caixa.y1}, {caixa.x2, caixa.y2}}), (Traco{{200, 500}, {4650, 1300}}));
        EXPECT_EQ(caixa.estado.larguraCaneta, 5);
    };

    // The pump-curve view, in Spanish, for a series without NPSH.
    CanvasGravador vista;
    imprimeCabecalhoFolhaCurva(vista, d, c);
    confere(vista, {{"N/Ref.:", 380, 520, false},
                    {"Ítem núm.:", 380, 660, false},
                    {"Caudal:", 380, 950, false},
                    {"Revisión:", 2100, 520, false},
                    {"rpm", 2900, 1100, false},
                    {"Visc.:", 3300, 1100, false},
                    {"100,00 SSU", 3520, 1100, false},
                    {"Diám.Rodete Proy.:", 3300, 950, false},
                    {"01", 2600, 520, true},
                    {"440,3 gpm", 900, 950, true},
                    {"196,90  ft", 900, 1100, true},
                    {"195/195mm", 4100, 950, true}});
    EXPECT_EQ(vista.textoIgual("NPSHR:"), nullptr);
    // With NPSH: its value in the head unit, as every figure of the header.
    c.npsh = 14.81;
    CanvasGravador comNpsh;
    imprimeCabecalhoFolhaCurva(comNpsh, d, c);
    confere(comNpsh, {{"NPSHR:", 2100, 950, false}, {"14,81  ft", 2600, 950, true}});
    c.npsh.reset();

    // The characteristic-curve form, in English, with NPSHr: every figure in the English format.
    c.origem = CabecalhoFolhaCurva::Origem::FormularioCaracteristica;
    c.idioma = 2;
    c.npsh = 10;
    CanvasGravador form;
    imprimeCabecalhoFolhaCurva(form, d, c);
    confere(form, {{"Our Ref.", 380, 520, false},
                   {"Item", 380, 660, false},
                   {"Your Ref.", 2100, 520, false},
                   {"NPSHR", 2100, 950, false},
                   {"Design Imp. Diam.", 3300, 950, false},
                   {"Viscosity", 3300, 1100, false},
                   {"10.00  ft", 2600, 950, true},
                   {"100.00 SSU", 3800, 1100, true},
                   {"195/195 mm", 4100, 950, true},
                   {"440.3  gpm", 900, 950, true}});
    EXPECT_EQ(form.textoIgual("Visc.:"), nullptr);
}


// --- the NPSHr curve at the duty against the header --------------------------------------------------

namespace {

// The NPSHr the lower chart draws at its design-flow line: the red curve read at that line's x,
// on the scale of the NPSHr numbers written beside its grid. NaN when the chart has no such curve.
double npshNoGrafico(const CanvasGravador& g, const Retangulo& area)
{
    const CaixaGrafico c = caixasFolha(area).inferior;
    std::map<int, double> escala; // y of a grid line -> its NPSHr
    for (const Cmd& t : g.comandos())
        if (t.tipo == Tipo::Texto && t.x1 == c.X0 - 180)
            escala[t.y1 + 5] = paraNumero(QString(t.texto).replace(QLatin1Char('.'), QLatin1Char(',')).trimmed());
    const auto navy = linhas(g, cores::Marinho, 1, EstiloCaneta::TracoPonto);
    std::vector<Cmd> curva;
    for (const Cmd& l : g.linhas(cores::Vermelho, 3))
        if (dentro(l, c.X0, c.Y0, c.W, c.Hh))
            curva.push_back(l);
    if (escala.size() < 2 || navy.empty() || curva.empty())
        return std::numeric_limits<double>::quiet_NaN();
    const int x = navy.back().x1;   // the design-flow line of the lower chart
    const double y = yEm(curva, x);
    const auto [yTopo, vTopo] = *escala.begin();
    const auto [yBase, vBase] = *escala.rbegin();
    return vBase + (yBase - y) * (vTopo - vBase) / (yBase - yTopo);
}

// The text written after a caption on the same row of a header (the caption's first match).
QString depoisDe(const CanvasGravador& g, const QString& rotulo)
{
    const Cmd* r = g.textoIgual(rotulo);
    if (!r)
        return {};
    const Cmd* melhor = nullptr;
    for (const Cmd& t : g.comandos())
        if (t.tipo == Tipo::Texto && t.y1 == r->y1 && t.x1 > r->x1 && (!melhor || t.x1 < melhor->x1))
            melhor = &t;
    return melhor ? melhor->texto : QString();
}

} // namespace

// A 0,5 m margin over the NPSH required is a height: the NPSHr curve of a line (440 gpm at 164 ft,
// WQB-ETA 80-160) at its duty reads the NPSHR of its header on the curve page of the complete
// proposal, in the curve box of the simplified proposal and on the sheet of the characteristic-
// curve form, in US, SI and SI l/s alike; the same physical curve in every standard.
TEST_P(Folha, NpshrNaVazaoDeProjetoEODoCabecalho)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const double gpm = 0.22712471, ft = 0.3048;
    const struct {
        const char* padrao;
        double qF, hF;
    } padroes[] = {{"US", gpm, ft}, {"SI", 1, 1}, {"SI l/s", 3.6, 1}};
    std::vector<double> emMetros;
    int n = 0;
    for (const auto& p : padroes) {
        SCOPED_TRACE(p.padrao);
        teste::PropostaDeTeste proposta;
        proposta.numero = QStringLiteral("NPSH-%1").arg(++n);
        proposta.padrao = QString::fromUtf8(p.padrao);
        proposta.insere(d);

        hidraulica::EntradaSelecao e = teste::pontoDeServico(QStringLiteral("WQB-ETA"), QStringLiteral("FF"),
                                                            formataNumero(440 * gpm / p.qF), formataNumero(164 * ft / p.hF));
        e.padraoUnitario = proposta.padrao;
        e.npshDisponivel = formataNumero(10 / p.hF);
        e.viscosidade = QStringLiteral("1");
        const hidraulica::ResultadoSelecao r = hidraulica::executaSelecao(d, e);
        ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
        const auto aceitos = r.aceitos();
        const auto it = std::find_if(aceitos.begin(), aceitos.end(), [](const hidraulica::Candidato* c) { return c->tamanho == "80-160"; });
        ASSERT_NE(it, aceitos.end());
        const hidraulica::Candidato& c = **it;

        propostas::LinhaSelecao l;
        l.autor = teste::kAdministrador;
        l.numero = proposta.numero;
        l.versao = proposta.versao;
        l.item = QStringLiteral("1");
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
        l.tipoDatasheet = QStringLiteral("H");
        l.potenciaConsumida = formataNumero(c.potencia, 1);
        l.motorRecomendado = formataNumero(c.potencia * 1.2, 2);
        l.combMatlBomba = e.combMatl;
        l.candidato = c;
        l.fatoresViscosidade = r.Fatores_Viscosidade;
        l.vazaoCorrigida = r.Vazao_Corrigida;
        l.pFator = r.Fatores_Unidade_.P_Fator;
        const auto falha = propostas::gravaLinhaSelecao(d, l);
        ASSERT_FALSE(falha) << falha->mensagem().toStdString();

        // The curve page of the complete proposal: the header's NPSHR and the curve under it.
        const documentos::ChaveProposta chave{proposta.numero, proposta.versao};
        const documentos::PaginaCurva pagina = documentos::lePaginaCurva(d, chave, 1, 0);
        ASSERT_EQ(pagina.falha, documentos::FalhaCurva::Nenhuma);
        CanvasGravador completa;
        documentos::desenhaPaginaCurva(completa, d, chave, 1, pagina, 0, 1, {});
        const double cabecalho = paraNumero(depoisDe(completa, QStringLiteral("NPSHR:")));
        EXPECT_NEAR(cabecalho, c.npsh, 0.005);
        const double tolerancia = 0.03 / p.hF; // 3 cm: the width of the pen, hardly a pixel
        EXPECT_NEAR(npshNoGrafico(completa, kAreaPadrao), cabecalho, tolerancia);

        // The curve box of the simplified proposal.
        CanvasGravador fax;
        Imprime_Curva_Linha(fax, d, proposta.numero, proposta.versao, 1, kAreaFax, c.diamInterno, c.diamExt, 0, 1,
                            QStringLiteral("60"));
        EXPECT_NEAR(npshNoGrafico(fax, kAreaFax), cabecalho, tolerancia);

        // The characteristic-curve form's sheet of the same pump and duty.
        ArgumentosFolhaSelecao a = argumentos();
        a.tamanho = c.tamanho;
        a.diamInterno = c.diamInterno;
        a.diamExterno = c.diamExt;
        a.rotacaoCurva = c.rotacao;
        a.rotacaoImpressao = r.Rotacao_Digitada;
        a.vazao = r.Vazao_Servico / p.qF;
        a.altura = c.hcalc / p.hF;
        a.padraoUnitario = proposta.padrao;
        CanvasGravador tecnico;
        Imprime_Curva_Selecao(tecnico, d, a);
        EXPECT_NEAR(npshNoGrafico(tecnico, kAreaPadrao), c.npsh, tolerancia);
        emMetros.push_back(npshNoGrafico(completa, kAreaPadrao) * p.hF);
    }
    // One curve in every standard.
    ASSERT_EQ(emMetros.size(), 3u);
    EXPECT_NEAR(emMetros[0], emMetros[1], 0.03);
    EXPECT_NEAR(emMetros[2], emMetros[1], 0.03);
}

INSTANTIATE_TEST_SUITE_P(Bancos, Folha, ::testing::ValuesIn(teste::backends()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });
