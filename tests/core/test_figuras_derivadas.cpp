// Every figure the program derives from another figure by a constant or a rule, for every kind of
// size and every unit standard, against values worked out by hand and written here.
//
// The hand values were worked out from the demo catalogue's rows with the rules a pump engineer
// signs, reading the curves straight between their catalogue points (never through the program):
// - shut-off head: a trimmed impeller's between the first heads of the smallest and the largest
//   impeller, in the proportion of the duty head between their heads at the duty flow
//   (H2₁ − (H2₁ − H1₁)·(Hmax − H)/(Hmax − Hmin)); an impeller that is not trimmed, the first head of
//   its own curve; both times (n / n catalogue)²;
// - NPSH required shown: the NPSH required between the curves of the smallest and the largest NPSH
//   impeller, by the mean diameter of the impeller supplied, plus 0,5 m;
// - minimum continuous flow: VAZAO_MINIMA % of the best-efficiency flow of the upper impeller;
// - motor: the shaft power (ρ·Q·H / (2,7·η), η the water efficiency cut to a whole number, times Fr,
//   less the reductions of the construction and the solids; a package set's, its shaft's maximum)
//   plus the reserve of the band of its whole cv (2: 50 %, 5: 30 %, 10: 20 %, 50: 15 %, 300: 10 %);
// - power at the end of the curve (a borehole pump): ρ·Q·H / (2,7·η) at the last point of the
//   impeller's head and efficiency curves, η less the same reductions the duty's efficiency takes
//   (the construction's and the solids'); a trimmed impeller's end flow, head and efficiency between
//   those of its bracketing impellers by its diameter ((D upper − D) / (D upper − D lower) from the
//   upper one); never below the power at the duty;
// - poles: those of the synchronous speed of the frequency just above the speed (120·f / p);
// - peripheral speed: π·D·n / 60 on the outer diameter;
// - viscous head factors at 0,6, 0,8, 1,0 and 1,2 of the best-efficiency flow:
//   1 − (1 − Fh)·(Q/Qbep)^0,75, Fh of the correlation the charts are drawn from;
// - pressures from heads: ρ·H / 10 kgf/cm²; the gland water 1 kgf/cm² above the discharge pressure;
// - pumps in series or parallel: the head or the flow of one pump is the association's over n;
// each in the unit of the standard: gpm 0,22712471 m³/h, ft 0,3048 m, hp 1,0138697 cv, psi
// 0,070306958 kgf/cm²; l/s 3,6 m³/h, kW 1,3596216 cv, bar 1,0197162 kgf/cm².
// A figure is checked only for the sizes its rule fits. On SQLite and (when configured) PostgreSQL.
#include "catalogue/DadosBombaSelecionada.h"
#include "curves/Associacao.h"
#include "curves/Canvas.h"
#include "datasheets/Polpa.h"
#include "db/Sql.h"
#include "documents/CurvaProposta.h"
#include "documents/Listagem.h"
#include "documents/Paginas.h"
#include "hydraulics/CartasViscosidade.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "scope/Motores.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/LinhaSelecionada.h"
#include "support/TesteBanco.h"
#include "text/Texto.h"
#include "units/PontoTrabalho.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace vortiga;

namespace {

struct Padrao {
    const char* nome;
    Fatores_Unidade f;
};
// The demo's standards: Q, H, L, W, V, P, PE, PR factors.
const Padrao kSI{"SI", {1, 1, 1, 1, 1, 1, 1, 1}};
const Padrao kLs{"SI l/s", {3.6, 1, 1, 1, 1, 1.3596216, 1, 1.0197162}};
const Padrao kUS{"US", {0.22712471, 0.3048, 0.3048, 0.45359237, 0.21645022, 1.0138697, 0.016018463, 0.070306958}};

constexpr double kNada = std::numeric_limits<double>::quiet_NaN();

} // namespace

// ---------------------------------------------------------------------------------------------
// The rules, in each standard

// Pressures from a head (density 1,2, 50 m) and the gland water above them, in each standard.
TEST(FigurasDerivadas, PressoesDaAlturaEAguaDasGaxetasEmCadaPadrao)
{
    const struct {
        const Padrao* p;
        const char* altura;
        const char* recalque;  // 1,2 × 50 / 10 = 6 kgf/cm²
        const char* gaxetas;   // 7 kgf/cm²
    } casos[] = {{&kSI, "50", "6,000", "7"}, {&kLs, "50", "5,884", "6,865"}, {&kUS, "164,042", "85,340", "99,563"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.p->nome);
        PontoTrabalho p;
        p.definePadrao(QString::fromUtf8(c.p->nome), c.p->f);
        p.escreve(CampoPonto::Densidade, QStringLiteral("1,2"));
        p.escreve(CampoPonto::PressaoSuc, QStringLiteral("0"));
        p.escreve(CampoPonto::Altura, QString::fromUtf8(c.altura), PontoTrabalho::Origem::Digitacao);
        ASSERT_FALSE(p.sai(CampoPonto::Altura));
        EXPECT_EQ(p.texto(CampoPonto::PressaoRec), QString::fromUtf8(c.recalque));
        EXPECT_EQ(p.texto(CampoPonto::Diferencial), QString::fromUtf8(c.recalque));
        // The slurry sheet: the discharge pressure typed as shown, the gland water 1 kgf/cm² above.
        folhas::polpa::Valores v;
        v.tipoSelo = QStringLiteral("GAXETAS");
        v.pressaoDescarga = p.texto(CampoPonto::PressaoRec);
        folhas::Unidades u;
        u.fatorPR = c.p->f.PR_Fator;
        ASSERT_FALSE(folhas::polpa::mudaSelo(v, u));
        EXPECT_EQ(v.pressaoAguaGaxeta, QString::fromUtf8(c.gaxetas));
    }
}

// The motor of a shaft power shown in each standard: the reserve of the band of the whole cv.
TEST(FigurasDerivadas, MotorComAReservaDaFaixaEmCadaPadrao)
{
    const std::vector<catalogo::FaixaReserva> faixas{{2, 50}, {5, 30}, {10, 20}, {50, 15}, {300, 10}};
    const struct {
        const Padrao* p;
        double potencia; // shown, in the standard's unit
        double reserva;
        double motor;    // shown
    } casos[] = {
        {&kSI, 1.5, 50, 2.25},     {&kSI, 4.99, 30, 6.487},     {&kSI, 10.8, 20, 12.96}, {&kSI, 49.9, 15, 57.385},
        {&kSI, 350, 10, 385},      {&kUS, 7.3974002774, 20, 8.8768803328},             {&kLs, 5.5162406952, 20, 6.6194888342},
        {&kUS, 1.9726, 50, 2.9589}, // 1,9726 hp = 1,99998 cv: the band of 1 cv
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.p->nome) + " " + std::to_string(c.potencia));
        const catalogo::PotenciaMotor m = catalogo::potenciaMotor(faixas, c.potencia, c.p->f.P_Fator);
        EXPECT_DOUBLE_EQ(m.reserva, c.reserva);
        EXPECT_NEAR(m.potencia, c.motor, 1e-6);
    }
}

// Poles from the synchronous speed of the frequency, peripheral speed on the outer diameter, the
// viscous head factors of each flow, one pump of an association.
TEST(FigurasDerivadas, PolosVelocidadeFatoresEAssociacao)
{
    const struct {
        int rotacao, frequencia;
        const char* polos;
    } polos[] = {{3500, 60, "2"}, {1750, 60, "4"}, {1160, 60, "6"}, {880, 60, "8"},
                 {2900, 50, "2"}, {1450, 50, "4"}, {960, 50, "6"},  {730, 50, "8"}};
    for (const auto& p : polos)
        EXPECT_EQ(escopo::motor::polosDaRotacao(p.rotacao, p.frequencia), QLatin1String(p.polos)) << p.rotacao;

    // π × 0,415 m × 880 / 60 (outer diameter 415 mm, inner 370 mm); a radial impeller's are one.
    EXPECT_NEAR(hidraulica::velocidadePeriferica(370, 415, 880), 19.1219, 1e-4);
    EXPECT_NEAR(hidraulica::velocidadePeriferica(415, 370, 880), 19.1219, 1e-4);
    EXPECT_NEAR(hidraulica::velocidadePeriferica(178, 178, 3500), 32.6203, 1e-4);

    // Fh 0,9516 at the best-efficiency flow: 0,9670 / 0,9591 / 0,9516 / 0,9445.
    const std::array<double, 6> f = hidraulica::fatoresImpressos({0.9516, 0.7754, 0.9516, 1, 1, 1});
    const double esperados[] = {0.9516, 0.7754, 0.96700, 0.95906, 0.9516, 0.94451};
    for (std::size_t i = 0; i < f.size(); ++i)
        EXPECT_NEAR(f[i], esperados[i], 5e-5) << i;
    for (double x : hidraulica::fatoresImpressos({1, 1, 1, 1, 1, 1}))
        EXPECT_DOUBLE_EQ(x, 1.0);

    // Two pumps: in series each gives half the head, in parallel half the flow.
    const curvas::Ponto serie = curvas::pontoPorBomba({100, 100}, curvas::TipoAssociacao::Serie, 2);
    const curvas::Ponto paralelo = curvas::pontoPorBomba({200, 50}, curvas::TipoAssociacao::Paralelo, 2);
    EXPECT_DOUBLE_EQ(serie.x, 100);
    EXPECT_DOUBLE_EQ(serie.y, 50);
    EXPECT_DOUBLE_EQ(paralelo.x, 100);
    EXPECT_DOUBLE_EQ(paralelo.y, 50);
}

// ---------------------------------------------------------------------------------------------
// Every kind of size, through the selection run and the line it saves

namespace {

struct Caso {
    const char* nome;
    const Padrao* padrao;
    const char* modelo;
    const char* tamanho;
    const char* comb;
    const char* vazao;  // as typed, in the standard's unit (one pump's)
    const char* altura;
    const char* densidade;
    const char* viscosidade; // cSt
    int frequencia;
    const char* rotacao;
    curvas::TipoAssociacao associacao = curvas::TipoAssociacao::Nenhuma;
    // Hand values, in the standard's units; NaN where the rule does not fit the size.
    double shutoff = kNada;
    double npsh = kNada;          // NPSH required shown
    double vazaoMinima = kNada;
    double motor = kNada;         // recommended motor
    double finalCurva = kNada;    // power at the end of the curve
    double velocidade = kNada;    // m/s
    const char* polos = "";
    std::array<double, 4> fh{1, 1, 1, 1};
};

const Caso kCasos[] = {
    // Trimmable: WQB-ETA 80-160, 100 m³/h at 50 m, 3500 rpm; Ø178 between Ø170 and Ø184.
    {"aparável SI", &kSI, "WQB-ETA", "80-160", "FF", "100", "50", "1", "", 60, "3500", {},
     62.312, 4.5180, 22.000, 28.7788, kNada, 32.620, "2"},
    {"aparável US", &kUS, "WQB-ETA", "80-160", "FF", "440,287", "164,042", "1", "", 60, "3500", {},
     204.437, 14.8230, 96.863, 28.3851, kNada, 32.620, "2"},
    {"aparável SI l/s", &kLs, "WQB-ETA", "80-160", "FF", "27,778", "50", "1", "", 60, "3500", {},
     62.312, 4.5180, 6.111, 21.1668, kNada, 32.620, "2"},
    // Two in series at 100 m³/h, 100 m; two in parallel at 200 m³/h, 50 m: one pump at 100 m³/h, 50 m.
    {"duas em série SI", &kSI, "WQB-ETA", "80-160", "FF", "100", "100", "1", "", 60, "3500",
     curvas::TipoAssociacao::Serie, 62.312, 4.5180, 22.000, 28.7788, kNada, 32.620, "2"},
    {"duas em paralelo US", &kUS, "WQB-ETA", "80-160", "FF", "880,574", "164,042", "1", "", 60, "3500",
     curvas::TipoAssociacao::Paralelo, 204.437, 14.8230, 96.863, 28.3851, kNada, 32.620, "2"},
    // Fixed impeller (package set): TF-60 Ø144, its shaft's 18 cv; at 3400 rpm × (34/35)².
    {"rotor fixo US", &kUS, "TORVEGOLT FENDRIX", "TF-60", "AI", "242", "100", "1,01", "", 60, "3500", {},
     138.189, 11.8227, 61.354, 20.4168, kNada, 26.389, "2"},
    {"rotor fixo SI a 3400 rpm", &kSI, "TORVEGOLT FENDRIX", "TF-60", "AI", "55", "30,48", "1,01", "", 60, "3400", {},
     39.748, 3.5406, 13.537, 20.700, kNada, 25.635, "2"},
    {"rotor fixo SI l/s", &kLs, "TORVEGOLT FENDRIX", "TF-60", "AI", "15,278", "30,48", "1", "", 60, "3500", {},
     42.120, 3.6054, 3.871, 15.2248, kNada, 26.389, "2"},
    // Vertical multistage: VT100-5, 45 m³/h at 115 m plus 0,40 m of strainer, column and bend;
    // Ø120; the line shaft's one bearing 0,27 cv.
    {"vertical SI", &kSI, "WQB-VT", "VT100-5", "FB", "45", "115", "1", "", 60, "3500", {},
     144.362, 3.2652, 15.522, 31.4637, kNada, 21.991, "2"},
    {"vertical US", &kUS, "WQB-VT", "VT100-5", "FB", "198,129", "377,297", "1", "", 60, "3500", {},
     473.628, 10.7126, 68.341, 31.0333, kNada, 21.991, "2"},
    // Borehole, fixed impeller: 4S05-20 Ø62 at 5 m³/h, 100 m, below its own curve (107,5 m);
    // the end of its curve 6,03 m³/h at 88,84 m, 43,3 % less the 3 points its stainless impeller
    // takes off at the duty too: 6,03 × 88,84 / (40,3 × 2,7) = 4,9233 cv (4,8560 hp).
    {"submersa de rotor fixo SI", &kSI, "WQB-SUB", "4S05-20", "AI", "5", "100", "1", "", 60, "3500", {},
     156.610, 2.1525, 0.6465, 5.2828, 4.9233, 11.362, "2"},
    {"submersa de rotor fixo US", &kUS, "WQB-SUB", "4S05-20", "AI", "22,0143", "328,084", "1", "", 60, "3500", {},
     513.812, 7.0621, 2.8464, 5.2105, 4.8560, 11.362, "2"},
    // Borehole, trimmable: 6S30-08 at 20 m³/h, 120 m; Ø93 between Ø89 and Ø94, 0,2 from Ø94: the
    // end of its curves 37,2 m³/h at 79,93 m, 56,12 % (Ø89 35,6 m³/h, 73,17 m, 55,8 %; Ø94 37,6 m³/h,
    // 81,62 m, 56,2 %) less the impeller's 3 points: 37,2 × 79,93 / (53,12 × 2,7) = 20,7315 cv.
    {"submersa aparável SI", &kSI, "WQB-SUB", "6S30-08", "AI", "20", "120", "1", "", 60, "3500", {},
     141.364, 2.3983, 4.029, 16.2257, 20.7315, 17.043, "2"},
    // Viscous: 100 cSt at 100 m³/h, 50 m (Fq = Fh 0,9516, Fr 0,7754): Ø183.
    {"viscoso SI", &kSI, "WQB-ETA", "80-160", "FF", "100", "50", "0,85", "100", 60, "3500", {},
     66.050, 4.6695, 22.000, 31.5475, kNada, 33.537, "2", {0.9670, 0.9591, 0.9516, 0.9445}},
    // 50 Hz: 80 m³/h at 30 m, 2900 rpm; Ø167 between Ø156 and Ø170.
    {"50 Hz SI", &kSI, "WQB-ETA", "80-160", "FF", "80", "30", "1", "", 50, "2900", {},
     37.795, 3.2214, 16.842, 14.0030, kNada, 25.358, "2"},
    {"50 Hz SI l/s", &kLs, "WQB-ETA", "80-160", "FF", "22,222", "30", "1", "", 50, "2900", {},
     37.795, 3.2214, 4.678, 10.2991, kNada, 25.358, "2"},
    // Mixed flow: ZOQ 150-400 at 250 m³/h, 14 m plus 1,19 m, 880 rpm; Ø370/415.
    {"fluxo misto SI", &kSI, "ZOQ", "150-400", "FB", "250", "14", "1", "", 60, "880", {},
     kNada, kNada, 81.999, kNada, kNada, 19.122, "8"},
};

class FigurasDerivadas : public teste::TesteComBanco {};

const QString kProposta = QStringLiteral("DERIVADAS");

// The header row of the viscosity factors of the listing's curve sheet, as printed.
QStringList fatoresDaListagem(const documentos::PaginasGravadas& p)
{
    QStringList r = teste::textosDaLinha(p.pagina(0), 1150);
    for (QString& texto : r)
        texto = texto.trimmed();
    return r;
}

} // namespace

TEST_P(FigurasDerivadas, CadaTipoDeTamanhoEmCadaPadrao)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    int item = 0;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        ++item;
        const Fatores_Unidade& u = c.padrao->f;
        teste::PropostaDeTeste proposta;
        proposta.numero = kProposta + QString::number(item);
        proposta.padrao = QString::fromUtf8(c.padrao->nome);
        proposta.insere(d);

        hidraulica::EntradaSelecao e;
        e.login = QStringLiteral("Vortiga");
        e.modelo = QString::fromUtf8(c.modelo);
        e.combMatl = QString::fromUtf8(c.comb);
        e.padraoUnitario = proposta.padrao;
        // The association's duty, as the total-head form hands one pump's to the selection.
        QString vazao = QString::fromUtf8(c.vazao), altura = QString::fromUtf8(c.altura);
        if (c.associacao != curvas::TipoAssociacao::Nenhuma) {
            const curvas::Ponto um = curvas::pontoPorBomba({paraNumero(vazao), paraNumero(altura)}, c.associacao, 2);
            vazao = formataNumero(um.x, 3);
            altura = formataNumero(um.y, 3);
        }
        e.vazao = vazao;
        e.altura = altura;
        e.npshDisponivel = QStringLiteral("100");
        e.temperatura = QStringLiteral("25");
        e.pressaoSuccao = QStringLiteral("0");
        e.densidade = QString::fromUtf8(c.densidade);
        e.viscosidade = QString::fromUtf8(c.viscosidade);
        e.rotacao = QString::fromUtf8(c.rotacao);
        e.frequencia = c.frequencia;
        const hidraulica::ResultadoSelecao r = hidraulica::calculaSelecao(d, e);
        ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
        const auto k = std::find_if(r.linhas.begin(), r.linhas.end(),
                                    [&](const auto& x) { return x.tamanho == QString::fromUtf8(c.tamanho); });
        ASSERT_NE(k, r.linhas.end());
        ASSERT_EQ(k->estado, "T") << k->mensagemRecusa().texto().toStdString();

        // The run's figures.
        if (!std::isnan(c.shutoff)) {
            EXPECT_NEAR(k->amtShutoff / u.H_Fator, c.shutoff, c.shutoff * 1e-3) << "shut-off";
        }
        if (!std::isnan(c.npsh)) {
            EXPECT_NEAR(k->npsh, c.npsh, c.npsh * 3e-3) << "NPSH required";
        }
        const catalogo::PotenciaMotor m =
            catalogo::potenciaMotor(catalogo::carregaFaixasReserva(d, e.modelo), k->potencia, u.P_Fator);
        if (!std::isnan(c.motor)) {
            EXPECT_NEAR(m.potencia, c.motor, c.motor * 5e-4) << "recommended motor";
        }
        if (std::isnan(c.finalCurva)) {
            EXPECT_EQ(k->potenciaFinalCurva, 0.0) << "no end-of-curve power for this kind of size";
        } else {
            EXPECT_NEAR(k->potenciaFinalCurva, c.finalCurva, 5e-4) << "power at the end of the curve";
        }
        EXPECT_NEAR(k->velocidadePeriferica, c.velocidade, 1e-3) << "peripheral speed";
        EXPECT_EQ(escopo::motor::polosDaRotacao(e.rotacao, QString::number(c.frequencia)), QLatin1String(c.polos));
        const std::array<double, 6> fatores = hidraulica::fatoresImpressos(r.Fatores_Viscosidade);
        for (std::size_t i = 0; i < c.fh.size(); ++i)
            EXPECT_NEAR(fatores[2 + i], c.fh[i], 1e-4) << "fh " << hidraulica::kRazoesFatorAltura[i];

        // The line saved as the selected-pump form saves it keeps them in the standard's units.
        propostas::LinhaSelecao l = teste::linhaSelecionada(proposta.numero, e, r, *k);
        l.liquido = QStringLiteral("Água limpa");
        l.tipoDatasheet = catalogo::carregaDadosSerie(d, e.modelo).tipoDatasheet;
        l.potenciaConsumida = formataNumero(k->potencia, 2);
        l.motorRecomendado = formataNumero(m.potencia, 2);
        l.pFator = u.P_Fator;
        const auto falha = propostas::gravaLinhaSelecao(d, l);
        ASSERT_FALSE(falha) << falha->mensagem().toStdString();
        const auto g = db::first(d, QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1"),
                                 {proposta.numero});
        ASSERT_TRUE(g);
        const auto n = [&g](const char* coluna) { return g->value(QLatin1String(coluna)).toDouble(); };
        if (!std::isnan(c.shutoff)) {
            EXPECT_NEAR(n("AMT_SHUTOFF"), c.shutoff, c.shutoff * 1e-3) << "stored shut-off";
        }
        if (!std::isnan(c.npsh)) {
            EXPECT_NEAR(n("NPSH_REQUERIDO"), c.npsh, c.npsh * 3e-3) << "stored NPSH required";
        }
        EXPECT_NEAR(n("VAZAO_MINIMA_CONTINUA"), c.vazaoMinima, 2e-3) << "stored minimum flow";
        if (std::isnan(c.finalCurva)) {
            EXPECT_TRUE(g->isNull(QStringLiteral("POTENCIA_FINAL_CURVA")));
        } else {
            EXPECT_NEAR(n("POTENCIA_FINAL_CURVA"), c.finalCurva, 0.005)
                << "stored end-of-curve power";
        }

        // The curve page of the proposal and the listing's curve sheet print each head factor
        // under its flow.
        if (e.viscosidade.isEmpty())
            continue;
        const documentos::ChaveProposta chave{proposta.numero, QStringLiteral("0")};
        const documentos::PaginaCurva pagina = documentos::lePaginaCurva(d, chave, 1, 0);
        ASSERT_TRUE(pagina.cabecalho.fatores);
        const QStringList fh{pagina.cabecalho.fh1, pagina.cabecalho.fh2, pagina.cabecalho.fh3, pagina.cabecalho.fh4};
        EXPECT_EQ(fh, (QStringList{"0,967", "0,959", "0,952", "0,945"}));
        documentos::PaginasGravadas listagem(1);
        ASSERT_TRUE(documentos::desenhaCurvaListagem(listagem, d, chave, 1, 2, 1));
        EXPECT_EQ(fatoresDaListagem(listagem), (QStringList{"fq:", "0.952", "fr:", "0.775", "fh(0.6):", "0.967", "fh(0.8):",
                                                            "0.959", "fh(1.0):", "0.952", "fh(1.2):", "0.945"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, FigurasDerivadas, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

namespace {

struct CurvaDoCatalogo {
    int interno = 0, externo = 0;
    std::vector<std::pair<double, double>> pontos; // flow (m³/h), head (m) at the catalogue speed
};

double naVazao(const std::vector<std::pair<double, double>>& p, double q)
{
    std::size_t i = 1;
    while (i + 1 < p.size() && q > p[i].first)
        ++i;
    const auto [x0, y0] = p[i - 1];
    const auto [x1, y1] = p[i];
    return y0 + (y1 - y0) * (q - x0) / (x1 - x0);
}

} // namespace

// Every size of the demo whose impeller is not trimmed, at a duty its middle impeller is supplied
// for (halfway between the heads of its smaller and its middle impeller, at 60 % of the middle
// one's last flow), at the catalogue speed and 100 rpm below it: the shut-off head is the first
// head of the middle impeller's catalogue curve, times (n / n catalogue)².
TEST_P(FigurasDerivadas, ShutoffDeCadaTamanhoDeRotorFixo)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    std::vector<std::pair<QString, QString>> tamanhos;
    {
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT MODELO, TAMANHO FROM CONSTRUTIVOS WHERE ROTOR_REBAIXAVEL = 'N' "
                                                 "ORDER BY MODELO, TAMANHO"));
        while (q.next())
            tamanhos.emplace_back(q.value(0).toString(), q.value(1).toString());
    }
    ASSERT_GE(tamanhos.size(), 10u);
    int conferidos = 0;
    for (const auto& [modeloTamanho, tamanhoTamanho] : tamanhos) {
        const QString modelo = modeloTamanho, tamanho = tamanhoTamanho;
        SCOPED_TRACE((modelo + QLatin1Char(' ') + tamanho).toStdString());
        const int catalogo = db::scalar(d, QStringLiteral("SELECT MAX(ROTACAO) FROM CURVA_BOMBA WHERE MODELO = ? AND TAMANHO = ? "
                                                          "AND FREQ = 60"),
                                        {modelo, tamanho})
                                 .toInt();
        std::vector<CurvaDoCatalogo> rotores;
        {
            QSqlQuery q = db::exec(d,
                                   QStringLiteral("SELECT DIAM_ROTOR_INTERNO, DIAM_ROTOR_EXTERNO_CUR_BOM FROM CURVA_BOMBA WHERE "
                                                  "MODELO = ? AND TAMANHO = ? AND ROTACAO = ? AND FREQ = 60 ORDER BY "
                                                  "DIAM_ROTOR_INTERNO"),
                                   {modelo, tamanho, catalogo});
            while (q.next())
                rotores.push_back({q.value(0).toInt(), q.value(1).toInt(), {}});
        }
        ASSERT_GE(rotores.size(), 2u);
        for (CurvaDoCatalogo& r : rotores) {
            QSqlQuery q = db::exec(d,
                                   QStringLiteral("SELECT CURVA_BOMBA_Q, CURVA_BOMBA_H FROM CURVA_BOMBA_DETALHE WHERE MODELO = ? AND "
                                                  "TAMANHO = ? AND ROTACAO = ? AND FREQ = 60 AND DIAM_ROTOR_INTERNO = ? AND "
                                                  "DIAM_ROTOR_EXTERNO_CUR_BOM = ? ORDER BY PONTO"),
                                   {modelo, tamanho, catalogo, r.interno, r.externo});
            while (q.next())
                r.pontos.emplace_back(q.value(0).toDouble(), q.value(1).toDouble());
        }
        const CurvaDoCatalogo& menor = rotores[rotores.size() / 2 - 1];
        const CurvaDoCatalogo& meio = rotores[rotores.size() / 2];
        const double q = 0.6 * meio.pontos.back().first;
        const double h = (naVazao(menor.pontos, q) + naVazao(meio.pontos, q)) / 2;
        for (const int rotacao : {catalogo, catalogo - 100}) {
            SCOPED_TRACE(rotacao);
            const double razao = double(rotacao) / catalogo;
            hidraulica::EntradaSelecao e;
            e.login = QStringLiteral("Vortiga");
            e.modelo = modelo;
            e.combMatl = db::scalar(d, QStringLiteral("SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO = ?"), {modelo}).toString();
            e.padraoUnitario = QStringLiteral("SI");
            e.vazao = formataNumero(q * razao, 3);
            e.altura = formataNumero(h * razao * razao, 3);
            e.npshDisponivel = QStringLiteral("100");
            e.temperatura = QStringLiteral("25");
            e.pressaoSuccao = QStringLiteral("0");
            e.densidade = QStringLiteral("1");
            e.viscosidade = QStringLiteral("1");
            e.rotacao = QString::number(rotacao);
            const hidraulica::ResultadoSelecao r = hidraulica::calculaSelecao(d, e);
            ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
            const auto k = std::find_if(r.linhas.begin(), r.linhas.end(), [&](const auto& x) { return x.tamanho == tamanho; });
            ASSERT_NE(k, r.linhas.end());
            ASSERT_EQ(k->rotorRebaixavel, "N") << k->mensagemRecusa().texto().toStdString();
            ASSERT_EQ(k->diamInterno, meio.interno);
            EXPECT_NEAR(k->amtShutoff, meio.pontos.front().second * razao * razao, 1e-9);
            ++conferidos;
        }
    }
    EXPECT_EQ(conferidos, 2 * int(tamanhos.size()));
}
