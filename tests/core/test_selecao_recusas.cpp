// Refusals of the selection run decided by codes, the trimmed curve kept whole, the shut-off head
// and the end of the trimmed curve at the typed speed, and the design curve through the duty point.
#include "db/Sql.h"
#include "hydraulics/Rotacao.h"
#include "hydraulics/Selecao.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"
#include "text/Texto.h"
#include "translation/Dicionario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vortiga;
using namespace vortiga::hidraulica;

namespace {

// An impeller of diameter d whose curve follows the trimming laws from a 200 mm curve
// H = 60 − 0.002 Q² at the catalogue speed; `n` points from 0 to the end flow 150·d/200.
CurvaRotor rotor(int d, int n = 6, double fimVazao = 150)
{
    CurvaRotor c;
    c.diamInterno = c.diamExterno = d;
    const double k = d / 200.0;
    for (int i = 0; i < n; ++i) {
        const double q = fimVazao * i / (n - 1);
        c.pontos.push_back({q * k, (60 - 0.002 * q * q) * k * k});
    }
    return c;
}

CurvaRotor plana(int d, double valor, double fimVazao)
{
    CurvaRotor c;
    c.diamInterno = c.diamExterno = d;
    for (int i = 0; i <= 5; ++i)
        c.pontos.push_back({fimVazao * i / 5.0 * d / 200.0, valor});
    return c;
}

// A size with the given impellers, NPSH and efficiency curves of its smallest and largest.
catalogo::Tamanho tamanho(const QString& nome, std::initializer_list<int> diametros, double fimVazao = 150)
{
    catalogo::Tamanho t;
    t.nome = nome;
    t.rotacao = 3500;
    for (int d : diametros) {
        t.rotores.push_back(rotor(d, 6, fimVazao));
        t.rendimentos.push_back(plana(d, 70, fimVazao));
    }
    t.minInterno = t.minExterno = *diametros.begin();
    t.maxInterno = t.maxExterno = *(diametros.end() - 1);
    t.npsh.push_back(plana(t.minInterno, 3, fimVazao));
    t.npsh.push_back(plana(t.maxInterno, 4, fimVazao));
    t.construtivo = catalogo::Construtivo{QStringLiteral("S"), 20, 0, 0};
    return t;
}

catalogo::Serie serie(std::vector<catalogo::Tamanho> tamanhos, const QString& familia = QStringLiteral("H"))
{
    catalogo::Serie s;
    s.modelo = QStringLiteral("TESTE");
    s.existe = true;
    s.tipoDatasheet = familia;
    s.rotacaoCurva = 3500;
    s.frequencia = 60;
    s.tamanhos = std::move(tamanhos);
    s.pressaoTemp = {{-10, 120, 16}};
    s.flanges = {{-10, 120, 0, 16, QStringLiteral("Topo")}};
    s.materiaisRotor = {QStringLiteral("A743CF8M")};
    return s;
}

ParametrosSelecao parametros(double vazao, double altura, int rotacao = 3500)
{
    ParametrosSelecao p;
    p.login = QStringLiteral("Vortiga");
    p.modelo = QStringLiteral("TESTE");
    p.combMatl = QStringLiteral("FF");
    p.fatores = {1, 1, 1, 1, 1, 1, 1, 1};
    p.vazaoBase = vazao;
    p.alturaBase = altura;
    p.npshDisponivel = 10;
    p.temperatura = 20;
    p.densidade = 1;
    p.rotacaoDigitada = rotacao;
    p.classeRotacao = 3500;
    return p;
}

const FatoresCorrecao kSemViscosidade{1, 1, 1, 1, 1, 1, 1};

const Candidato& linha(const ResultadoSelecao& r, const QString& nome)
{
    for (const Candidato& c : r.linhas)
        if (c.tamanho == nome)
            return c;
    throw std::runtime_error("no such size");
}

} // namespace

// A size refused at the head test is finished at once: nothing of a later test (computed with
// the impellers of the size before it) reaches its row, and its reason stays the head reason.
TEST(SelecaoRecusas, RecusadoNoTesteDeAlturaTemNPSHZeroEMotivoDeAltura)
{
    struct Caso {
        const char* nome;
        double vazao, altura;
    };
    const Caso casos[] = {
        {"head above the largest impeller", 80, 59},
        {"head below the smallest impeller", 20, 10},
        {"flow beyond the curves", 140, 30},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The first size accepts a duty point of 80 m³/h at 45 m; the second is a small pump
        // whose curves end at 75 m³/h and 15 m.
        const catalogo::Serie s = serie({tamanho("GRANDE", {160, 180, 200}), tamanho("PEQUENA", {100, 120}, 75)});
        const ResultadoSelecao r = calculaSelecao(s, parametros(c.vazao, c.altura), kSemViscosidade);
        const Candidato& p = linha(r, "PEQUENA");
        EXPECT_EQ(p.estado, "F");
        EXPECT_EQ(p.recusa, Recusa::ForaDaCurva);
        EXPECT_EQ(p.npsh, 0.0);
        EXPECT_EQ(p.potencia, 0.0);
        EXPECT_EQ(p.rendimento, 0.01);
        EXPECT_EQ(p.velPerif, "");
    }
}

// The first reason found is the one kept, whatever later tests find.
TEST(SelecaoRecusas, OPrimeiroMotivoFica)
{
    catalogo::Tamanho t = tamanho("A", {160, 180, 200});
    t.npsh = {plana(160, 30, 150), plana(200, 30, 150)}; // NPSH required 30 m > 10 m available
    catalogo::Serie s = serie({t});
    s.pressaoTemp = {{-10, 10, 16}}; // and the temperature outside every band
    const ResultadoSelecao r = calculaSelecao(s, parametros(80, 45), kSemViscosidade);
    EXPECT_EQ(linha(r, "A").recusa, Recusa::NPSHAcimaDisponivel);
    EXPECT_FALSE(linha(r, "A").motivo().isEmpty());
}

// NPSH available at, just below and well below the NPSH required shown (3,8492 m + 0,5 m): at it
// the size is offered; below it the refusal gives both figures, which read apart and the right way
// round however close they are (4,3492 against 4,349 is no "4,35 above 4,35").
TEST(SelecaoRecusas, NpshRecusadoComFigurasQueSeDistinguem)
{
    catalogo::Tamanho t = tamanho("A", {160, 180, 200});
    t.npsh = {plana(160, 3.8492, 150), plana(200, 3.8492, 150)};
    ParametrosSelecao p = parametros(80, 45);
    p.unidadeAltura = QStringLiteral("m");
    const double requerido = linha(calculaSelecao(serie({t}), p, kSemViscosidade), "A").npsh;
    ASSERT_NEAR(requerido, 4.3492, 1e-12);
    const struct {
        const char* nome;
        double disponivel;
        const char* mensagem; // nullptr: the size is offered
    } casos[] = {
        {"at the required shown", requerido, nullptr},
        {"above it", 4.35, nullptr},
        {"0,0002 m below", 4.349, "NPSH requerido de 4,3492 m acima do disponível de 4,3490 m"},
        {"0,0001 m below", 4.3491, "NPSH requerido de 4,3492 m acima do disponível de 4,3491 m"},
        {"a binary step below", std::nextafter(requerido, 0.0),
         "NPSH requerido de 4,349201 m acima do disponível de 4,349200 m"},
        {"well below", 4, "NPSH requerido de 4,35 m acima do disponível de 4,00 m"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        p.npshDisponivel = c.disponivel;
        const ResultadoSelecao r = calculaSelecao(serie({t}), p, kSemViscosidade);
        const Candidato& a = linha(r, "A");
        if (!c.mensagem) {
            EXPECT_EQ(a.estado, "T") << a.mensagemRecusa().texto().toStdString();
            continue;
        }
        EXPECT_EQ(a.recusa, Recusa::NPSHAcimaDisponivel);
        EXPECT_EQ(a.mensagemRecusa().texto(), QString::fromUtf8(c.mensagem));
    }
}

// A submersible series (family "B") works submerged: no NPSH available is asked, so NPSH required
// refuses none of its sizes, and a size without NPSH data needs none. Other families compare.
TEST(SelecaoRecusas, SerieSubmersivelNaoComparaNPSH)
{
    struct Caso {
        const char* familia;
        bool comNpsh;
        Recusa motivo;
        double npsh;
    };
    // With NPSH curves of 3 m (smallest) and 4 m (largest) the required NPSH lies between them.
    const Caso casos[] = {
        {"B", true, Recusa::Nenhuma, -1},
        {"B", false, Recusa::Nenhuma, 0.5},
        {"H", true, Recusa::NPSHAcimaDisponivel, -1},
        {"H", false, Recusa::SemCurvaNPSH, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.familia) + (c.comNpsh ? " with NPSH" : " without NPSH"));
        catalogo::Tamanho t = tamanho("A", {160, 180, 200});
        if (!c.comNpsh)
            t.npsh.clear();
        ParametrosSelecao p = parametros(80, 45);
        p.npshDisponivel = 0; // what the duty-point form gives a submersible series
        const ResultadoSelecao r = calculaSelecao(serie({t}, QString::fromLatin1(c.familia)), p, kSemViscosidade);
        const Candidato& a = linha(r, "A");
        EXPECT_EQ(a.recusa, c.motivo) << a.motivo().toStdString();
        if (c.npsh >= 0) {
            EXPECT_EQ(a.npsh, c.npsh);
        } else {
            EXPECT_GT(a.npsh, 3.5);
            EXPECT_LT(a.npsh, 4.5);
        }
    }
}

// Merging two 12-point curves whose flows lie more than 5 % apart gives more than 20 flows; every
// one is kept and the trimmed curve ends where it meets the chord between the curves' ends.
TEST(SelecaoRecusas, CurvaRebaixadaGuardaTodasAsVazoesEOFimVerdadeiro)
{
    ArmazemCurvas a;
    std::vector<Ponto> L, U;
    for (int i = 0; i < 12; ++i) {
        const double q = 10.0 * i;
        L.push_back({q, 40 - 0.002 * q * q});
        U.push_back({q + 5, 50 - 0.0018 * (q + 5) * (q + 5)});
    }
    a.curva(1).define(L);
    a.curva(2).define(U);
    // 0, 5, 10, 15 … up to 110 (flows within 5 % of each other taken once): more than 20.
    const std::vector<double> xs = mesclaVazoes(a.curva(1), a.curva(2));
    ASSERT_GT(xs.size(), 20u);
    EXPECT_DOUBLE_EQ(xs.back(), 110);
    a.defineNos(U);
    double qf = 0, hf = 0, qc = 0;
    Curva_Rotor_Rebaixado(a, ModoRebaixado::QFinal, 180, 200, 190, qf, hf, qc);
    EXPECT_EQ(a.curva(3).p.size(), xs.size());
    // The curve runs to the end of the shorter curve, past the 20th flow: its end is the last
    // merged point, or the crossing with the chord between the curves' ends beyond it.
    EXPECT_GE(qf, xs.back() - 1e-9);
    EXPECT_LE(qf, U.back().x);
    EXPECT_GT(hf, L.back().y);
    EXPECT_LT(hf, U.back().y + (U.back().y - L.back().y));
}

// When the smallest and the largest impeller give the same head, the shut-off head is still
// moved to the typed speed.
TEST(SelecaoRecusas, AlturaDeShutoffComAlturasExtremasIguais)
{
    struct Caso {
        int rotacao;
        double vazao, altura;
    };
    // Speed ratio 0.5 (typed 7000 rpm on 3500 rpm curves) and 1; one untrimmable impeller, so
    // that the smallest and the largest are the same curve.
    const Caso casos[] = {{7000, 160, 150}, {3500, 80, 40}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotacao);
        catalogo::Tamanho t = tamanho("UNICO", {200});
        t.construtivo->rotorRebaixavel = QStringLiteral("N");
        const catalogo::Serie s = serie({t});
        const ResultadoSelecao r = calculaSelecao(s, parametros(c.vazao, c.altura, c.rotacao), kSemViscosidade);
        const Candidato& u = linha(r, "UNICO");
        const double razao = 3500.0 / c.rotacao;
        EXPECT_DOUBLE_EQ(u.amtShutoff, 60 / (razao * razao)) << u.motivo().toStdString();
    }
}

// An impeller that is not trimmed is supplied as the catalogue draws it: the shut-off head is its
// own curve's first head at the typed speed, never that of a trimmed impeller through the duty.
// Impellers Ø160, Ø180 and Ø200 (first heads 38,4, 48,6 and 60 m at 3500 rpm); the duty between
// the Ø160 and the Ø180 at 80 m³/h: the Ø180 is supplied.
TEST(SelecaoRecusas, ShutoffDoRotorNaoRebaixavelEODoProprioRotor)
{
    const struct {
        int rotacao;
        double altura, shutoff; // 48,6 × (n / 3500)²
    } casos[] = {{3500, 30, 48.6}, {3150, 22, 48.6 * 0.81}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rotacao);
        catalogo::Tamanho t = tamanho("FIXO", {160, 180, 200});
        t.construtivo->rotorRebaixavel = QStringLiteral("N");
        const ResultadoSelecao r = calculaSelecao(serie({t}), parametros(80, c.altura, c.rotacao), kSemViscosidade);
        const Candidato& u = linha(r, "FIXO");
        ASSERT_EQ(u.estado, "T") << u.motivo().toStdString();
        ASSERT_EQ(u.diamInterno, 180);
        EXPECT_NEAR(u.amtShutoff, c.shutoff, 1e-9);
    }
}

// The peripheral speed is that of the impeller's tip, on its outer diameter (a mixed-flow impeller's
// is 12 % larger than its inner one), shown and held against the material's limit: a cast-iron
// impeller (40 m/s) of Ø200/224 at 3500 rpm runs at 41,05 m/s at its tip (36,65 m/s at Ø200), and
// is refused.
TEST(SelecaoRecusas, VelocidadePerifericaNoDiametroExterno)
{
    catalogo::Tamanho t = tamanho("MISTO", {180, 200});
    for (auto* curvas : {&t.rotores, &t.rendimentos, &t.npsh})
        for (CurvaRotor& c : *curvas)
            c.diamExterno = static_cast<int>(std::lround(c.diamInterno * 1.12));
    t.minExterno = 202;
    t.maxExterno = 224;
    t.construtivo->rotorRebaixavel = QStringLiteral("N");
    catalogo::Serie s = serie({t});
    s.materiaisRotor = {QStringLiteral("A48CL30")};
    const ResultadoSelecao r = calculaSelecao(s, parametros(80, 45), kSemViscosidade);
    const Candidato& u = linha(r, "MISTO");
    ASSERT_EQ(u.diamInterno, 200);
    ASSERT_EQ(u.diamExt, 224);
    EXPECT_NEAR(u.velocidadePeriferica, 3.1416 * 0.224 * 3500 / 60, 1e-9);
    EXPECT_EQ(u.recusa, Recusa::VelocidadePeriferica);
    EXPECT_EQ(u.velPerif, "F");
}

// The end of the trimmed head curve is built between the impellers that bracket the trimmed
// diameter, both at the typed speed.
TEST(SelecaoRecusas, FimDaCurvaEntreOsRotoresDoRebaixamentoNaRotacaoDigitada)
{
    struct Caso {
        int rotacao;
        double vazao, altura;
    };
    const Caso casos[] = {{3500, 80, 45}, {2900, 66, 30}, {3500, 60, 40}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotacao);
        const catalogo::Tamanho t = tamanho("A", {140, 160, 180, 200});
        const catalogo::Serie s = serie({t});
        const ResultadoSelecao r = calculaSelecao(s, parametros(c.vazao, c.altura, c.rotacao), kSemViscosidade);
        const Candidato& a = linha(r, "A");
        ASSERT_EQ(a.estado, "T") << a.motivo().toStdString();
        ASSERT_LT(a.rpMenor, a.rpMaior);
        const auto L = curvaNaRotacao(t.rotor(a.rpMenor, a.rpMenorExt)->pontos, ModoEscala::Rotor, 3500, c.rotacao);
        const auto U = curvaNaRotacao(t.rotor(a.rpMaior, a.rpMaiorExt)->pontos, ModoEscala::Rotor, 3500, c.rotacao);
        const auto esperada = curvaRotorProjeto(L, U, 2 * a.rpMenor, 2 * a.rpMaior, 2 * a.diamInterno);
        ASSERT_FALSE(esperada.empty());
        EXPECT_NEAR(a.fimCurva.x, esperada.back().x, 1e-9);
        EXPECT_NEAR(a.fimCurva.y, esperada.back().y, 1e-9);
        EXPECT_GT(a.fimCurva.x, L.back().x - 1e-9);
        EXPECT_LT(a.fimCurva.x, U.back().x + 1e-9);
    }
}

// A corrected efficiency of zero or below, or a power the run cannot list, refuses the size.
TEST(SelecaoRecusas, RendimentoOuPotenciaImpossivelRecusa)
{
    struct Caso {
        const char* nome;
        double reducao, densidade;
        Recusa motivo;
    };
    const Caso casos[] = {
        {"efficiency reduced to zero", 70, 1, Recusa::RendimentoInvalido},
        {"efficiency reduced below zero", 90, 1, Recusa::RendimentoInvalido},
        {"power above 9999.99", 0, 5000, Recusa::PotenciaForaFaixa},
        {"ordinary", 0, 1, Recusa::Nenhuma},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        catalogo::Tamanho t = tamanho("A", {160, 180, 200});
        t.construtivo->reducaoRendimento = c.reducao;
        ParametrosSelecao p = parametros(80, 45);
        p.densidade = c.densidade;
        const ResultadoSelecao r = calculaSelecao(serie({t}), p, kSemViscosidade);
        const Candidato& a = linha(r, "A");
        EXPECT_EQ(a.recusa, c.motivo);
        EXPECT_EQ(a.estado, c.motivo == Recusa::Nenhuma ? "T" : "F");
        for (const Candidato* x : r.aceitos()) {
            EXPECT_GT(x->potencia, 0.01);
            EXPECT_GT(x->rendimento, 0);
        }
    }
}

// A package size is sold with the motor of its pump codes: one smaller than the motor the size's
// power needs with the series' reserve (as the selected-pump form shows it, two decimals) refuses
// the size, and the refusal gives both figures in the power unit of the standard. The largest motor
// of the codes counts; a size whose codes name no motor is not judged by it.
TEST(SelecaoRecusas, MotorFixoMenorQueONecessarioRecusa)
{
    struct Caso {
        const char* nome;
        const char* modelo;
        double potenciaMaxEixo; // listed as the power of a "TORVEGOLT" size; 0: the power of the curves
        std::vector<double> motores;
        double pFator;
        const char* unidade;
        Recusa motivo;
        const char* detalhe;
    };
    // 7,30 cv takes 20 % (8,76 cv); the power of the curves, 80 m³/h at 45 m with 70 %, is 19,05 cv
    // and takes 15 % (21,90 cv).
    const Caso casos[] = {
        {"2 cv for 7,30 cv", "TORVEGOLT", 7.3, {2}, 1, "cv", Recusa::MotorInsuficiente,
         "Motor do conjunto de 2,00 cv abaixo dos 8,76 cv necessários"},
        {"8,75 cv for 7,30 cv", "TORVEGOLT", 7.3, {8.75}, 1, "cv", Recusa::MotorInsuficiente,
         "Motor do conjunto de 8,75 cv abaixo dos 8,76 cv necessários"},
        {"8,76 cv as shown", "TORVEGOLT", 7.3, {8.76}, 1, "cv", Recusa::Nenhuma, ""},
        {"10 cv", "TORVEGOLT", 7.3, {10}, 1, "cv", Recusa::Nenhuma, ""},
        {"the largest of the codes", "TORVEGOLT", 7.3, {2, 10}, 1, "cv", Recusa::Nenhuma, ""},
        {"no motor in the codes", "TORVEGOLT", 7.3, {}, 1, "cv", Recusa::Nenhuma, ""},
        {"in kW", "TORVEGOLT", 7.3, {2}, 1.35962, "kW", Recusa::MotorInsuficiente,
         "Motor do conjunto de 1,47 kW abaixo dos 6,44 kW necessários"},
        {"power of the curves", "TESTE", 0, {20}, 1, "cv", Recusa::MotorInsuficiente,
         "Motor do conjunto de 20,00 cv abaixo dos 21,90 cv necessários"},
        {"power of the curves, 25 cv", "TESTE", 0, {25}, 1, "cv", Recusa::Nenhuma, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        catalogo::Tamanho t = tamanho("A", {160, 180, 200});
        t.construtivo->potenciaMaxEixo = c.potenciaMaxEixo;
        t.motoresFixos = c.motores;
        catalogo::Serie s = serie({t});
        s.modelo = QString::fromUtf8(c.modelo);
        s.reservas = {{2, 50}, {5, 30}, {10, 20}, {50, 15}, {300, 10}};
        ParametrosSelecao p = parametros(80, 45);
        p.fatores.P_Fator = c.pFator;
        p.unidadePotencia = QString::fromUtf8(c.unidade);
        const ResultadoSelecao r = calculaSelecao(s, p, kSemViscosidade);
        const Candidato& a = linha(r, "A");
        EXPECT_EQ(a.recusa, c.motivo) << a.motivo().toStdString();
        EXPECT_EQ(a.estado, c.motivo == Recusa::Nenhuma ? "T" : "F");
        EXPECT_EQ(a.mensagemRecusa().texto(), c.motivo == Recusa::Nenhuma ? QString() : QString::fromUtf8(c.detalhe));
    }
}

// The heads a rule allows are said in the head unit of the standard: a package size ("TORVEGOLT",
// impeller not trimmed) delivering more than 15 m above the duty head, and an NPSH required beyond
// 0 to 40 m, read in ft under "US" (49,21 ft, 131,23 ft), never in metres.
TEST(SelecaoRecusas, LimitesDeAlturaNaUnidadeDoPadrao)
{
    const struct {
        const char* nome;
        double hFator;
        const char* unidade;
        const char* excessiva;
        const char* faixa;
    } casos[] = {
        {"SI", 1, "m", "Altura mais de 15 m acima do ponto de trabalho", "NPSH requerido fora da faixa de 0 a 40 m"},
        {"US", 0.3048, "ft", "Altura mais de 49,21 ft acima do ponto de trabalho",
         "NPSH requerido fora da faixa de 0 a 131,23 ft"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ParametrosSelecao p = parametros(80, 20); // the largest impeller gives 47,2 m at 80 m³/h
        p.fatores.H_Fator = c.hFator;
        p.unidadeAltura = QString::fromUtf8(c.unidade);
        catalogo::Tamanho fixo = tamanho("FIXO", {160, 180, 200});
        fixo.construtivo->rotorRebaixavel = QStringLiteral("N");
        catalogo::Serie pacote = serie({fixo});
        pacote.modelo = QStringLiteral("TORVEGOLT");
        const ResultadoSelecao ra = calculaSelecao(pacote, p, kSemViscosidade);
        const Candidato& a = linha(ra, "FIXO");
        EXPECT_EQ(a.recusa, Recusa::AlturaExcessiva);
        EXPECT_EQ(a.mensagemRecusa().texto(), QString::fromUtf8(c.excessiva));

        catalogo::Tamanho alto = tamanho("ALTO", {160, 180, 200});
        alto.npsh = {plana(160, 45, 150), plana(200, 45, 150)};
        p = parametros(80, 45);
        p.fatores.H_Fator = c.hFator;
        p.unidadeAltura = QString::fromUtf8(c.unidade);
        p.npshDisponivel = 100;
        const ResultadoSelecao rb = calculaSelecao(serie({alto}), p, kSemViscosidade);
        const Candidato& b = linha(rb, "ALTO");
        EXPECT_EQ(b.recusa, Recusa::NPSHForaFaixa);
        EXPECT_EQ(b.mensagemRecusa().texto(), QString::fromUtf8(c.faixa));
    }
}

// The design impeller's head curve passes through the duty point; its first point is interpolated
// like every other (no mean of the two shut-off heads).
TEST(SelecaoRecusas, CurvaDeProjetoPassaPeloPontoDeTrabalho)
{
    std::vector<Ponto> L, U;
    for (int i = 0; i <= 10; ++i) {
        const double q = 15.0 * i;
        L.push_back({q * 0.9, 0.81 * (60 - 0.002 * q * q)});
        U.push_back({q, 60 - 0.002 * q * q});
    }
    struct Caso {
        double Q, H;
    };
    const Caso casos[] = {{80, 45}, {60, 50}, {100, 35}, {20, 55}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Q);
        double fim = 0;
        const auto p = curvaProjetoAltura(L, U, false, c.Q, c.H, &fim);
        ASSERT_GE(p.size(), 2u);
        EXPECT_NEAR(valorSpline(p, c.Q), c.H, 0.05);
        const double HL = valorSpline(L, c.Q), HU = valorSpline(U, c.Q);
        const double f = (HU - c.H) / (HU - HL);
        EXPECT_DOUBLE_EQ(p.front().x, 0);
        EXPECT_NEAR(p.front().y, U.front().y - (U.front().y - L.front().y) * f, 1e-9);
        // The curve ends on the chord between the ends of L and U.
        EXPECT_GE(fim, L.back().x);
        EXPECT_LE(fim, U.back().x);
        for (std::size_t i = 1; i < p.size(); ++i)
            EXPECT_GT(p[i].x, p[i - 1].x);
    }
    // One impeller for both brackets (or a lower curve missing) gives the upper curve itself.
    EXPECT_EQ(curvaProjetoAltura(L, U, true, 80, 45).size(), U.size());
    EXPECT_EQ(curvaProjetoAltura({}, U, false, 80, 45).size(), U.size());
    EXPECT_EQ(curvaProjetoAltura(L, {}, false, 80, 45).size(), L.size());
}

// A viscous liquid the correction charts cannot read is never selected as water: the run judges
// no size and says which limit of the charts the duty point lies beyond.
TEST(SelecaoRecusas, ViscosoForaDasCartasRecusaAExecucao)
{
    struct Caso {
        const char* nome;
        double viscosidade;
        bool ssu;
        double vazao, altura;
        LimiteCartas limite;
        const char* limiteNomeado; // empty: the run judges the sizes
    };
    const Caso casos[] = {
        {"2500 cSt", 2500, false, 100, 50, LimiteCartas::ViscosidadeAcima, "2200 cSt"},
        {"10001 SSU", 10001, true, 100, 50, LimiteCartas::ViscosidadeAcima, "10000 SSU"},
        {"flow above the charts", 100, false, 2500, 50, LimiteCartas::VazaoAcima, "2271 m³/h"},
        {"flow below the charts", 100, false, 2, 20, LimiteCartas::VazaoAbaixo, "2,27 m³/h"},
        {"head above the large-pump chart", 100, false, 100, 200, LimiteCartas::AlturaAcima, "182,87 m (600 ft)"},
        {"head above the small-pump chart", 100, false, 10, 130, LimiteCartas::AlturaAcima, "121,9 m (400 ft)"},
        {"head below the large-pump chart", 100, false, 100, 4, LimiteCartas::AlturaAbaixo, "4,57 m (15 ft)"},
        {"head below the small-pump chart", 100, false, 10, 1.5, LimiteCartas::AlturaAbaixo, "1,83 m (6 ft)"},
        {"2200 cSt is read", 2200, false, 80, 45, LimiteCartas::Nenhum, ""},
        {"10000 SSU is read", 10000, true, 80, 45, LimiteCartas::Nenhum, ""},
        {"water needs no chart", 1, false, 2500, 50, LimiteCartas::Nenhum, ""},
        {"4.3 cSt needs no chart", 4.3, false, 2500, 50, LimiteCartas::Nenhum, ""},
        {"40 SSU needs no chart", 40, true, 100, 200, LimiteCartas::Nenhum, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ParametrosSelecao p = parametros(c.vazao, c.altura);
        p.viscosidade = c.viscosidade;
        p.viscosidadeSSU = c.ssu;
        EXPECT_EQ(limiteCartas(c.ssu ? "SSU" : "cSt", c.altura, c.vazao, c.viscosidade), c.limite);
        const ResultadoSelecao r = calculaSelecao(serie({tamanho("A", {160, 180, 200})}), p, kSemViscosidade);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.limiteViscosidade, c.limite);
        if (c.limite == LimiteCartas::Nenhum) {
            EXPECT_EQ(r.linhas.size(), 1u);
            continue;
        }
        EXPECT_TRUE(r.linhas.empty()) << "no size is judged as if the liquid were water";
        EXPECT_TRUE(r.avisoViscosidade.vazia());
        const QString motivo = r.motivoSemCandidatos().texto();
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.limiteNomeado))) << motivo.toStdString();
    }
}

// A duty point just beyond a bound of the charts: the bound the check compared and the value are
// written so that they read apart, the right way round (a flow of 2,2705 m³/h is no "2,27 below
// 2,27"); the selection's and the calculator's bounds each as that check compares them.
TEST(SelecaoRecusas, LimitesDasCartasComFigurasQueSeDistinguem)
{
    const struct {
        const char* nome;
        UsoCartas uso;
        double vazao, altura;
        LimiteCartas limite;
        const char* limiteEscrito;
        const char* valorEscrito;
    } casos[] = {
        {"flow just below", UsoCartas::Selecao, 2.2705, 20, LimiteCartas::VazaoAbaixo, "2,2711 m³/h", "2,2705 m³/h"},
        {"flow just above", UsoCartas::Selecao, 2271.04, 50, LimiteCartas::VazaoAcima, "2271,0 m³/h", "2271,04 m³/h"},
        {"head just below, small pumps", UsoCartas::Selecao, 10, 1.8286, LimiteCartas::AlturaAbaixo, "1,8287 m",
         "1,8286 m"},
        {"head just above, large pumps", UsoCartas::Selecao, 100, 182.8705, LimiteCartas::AlturaAcima, "182,8700 m",
         "182,8705 m"},
        {"well beyond: as ever", UsoCartas::Selecao, 2, 20, LimiteCartas::VazaoAbaixo, "2,27 m³/h", "2,00 m³/h"},
        {"calculator: 9,999 gpm", UsoCartas::Calculadora, 9.999 / 4.403, 20, LimiteCartas::VazaoAbaixo, "2,2712 m³/h",
         "2,2710 m³/h"},
        {"calculator: 5,9995 ft", UsoCartas::Calculadora, 10, 5.9995 / 3.281, LimiteCartas::AlturaAbaixo, "1,8287 m",
         "1,8286 m"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.uso == UsoCartas::Selecao) {
            EXPECT_EQ(limiteCartas("cSt", c.altura, c.vazao, 100), c.limite);
        }
        const QString m = mensagemLimiteCartas(c.limite, 100, false, c.vazao, c.altura, c.uso).texto();
        const qsizetype limite = m.indexOf(QString::fromUtf8(c.limiteEscrito));
        const qsizetype valor = m.indexOf(QStringLiteral("de ") + QString::fromUtf8(c.valorEscrito));
        EXPECT_GE(limite, 0) << m.toStdString();
        EXPECT_GT(valor, limite) << m.toStdString();
    }
}

// A typed speed of 0 runs at the speed of the first size, as if that speed had been typed.
TEST(SelecaoRecusas, RotacaoZeroTomaARotacaoDoPrimeiroTamanho)
{
    const catalogo::Serie s = serie({tamanho("A", {160, 180, 200}), tamanho("B", {140, 160})});
    const ResultadoSelecao zero = calculaSelecao(s, parametros(80, 45, 0), kSemViscosidade);
    const ResultadoSelecao digitada = calculaSelecao(s, parametros(80, 45, 3500), kSemViscosidade);
    EXPECT_TRUE(zero.rotacaoDoCatalogo);
    EXPECT_FALSE(digitada.rotacaoDoCatalogo);
    EXPECT_EQ(zero.Rotacao_Digitada, 3500);
    ASSERT_EQ(zero.linhas.size(), digitada.linhas.size());
    for (std::size_t i = 0; i < zero.linhas.size(); ++i) {
        EXPECT_EQ(zero.linhas[i].estado, digitada.linhas[i].estado);
        EXPECT_EQ(zero.linhas[i].diamInterno, digitada.linhas[i].diamInterno);
        EXPECT_DOUBLE_EQ(zero.linhas[i].potencia, digitada.linhas[i].potencia);
        EXPECT_DOUBLE_EQ(zero.linhas[i].velocidadePeriferica, digitada.linhas[i].velocidadePeriferica);
    }
    ASSERT_FALSE(zero.aceitos().empty());
}

// Size names order by their numbers, not as text.
TEST(SelecaoRecusas, TamanhosPelosNumeros)
{
    QStringList nomes{"100-200", "32-160", "VT150-4", "80-200", "VT75-4", "40-200", "VT100-3", "125-250", "80-160",
                      "VT100-10", "vt100-5", "D50-120", "D100-200"};
    std::sort(nomes.begin(), nomes.end(), catalogo::tamanhoAntes);
    EXPECT_EQ(nomes, (QStringList{"32-160", "40-200", "80-160", "80-200", "100-200", "125-250", "D50-120", "D100-200",
                                  "VT75-4", "VT100-3", "vt100-5", "VT100-10", "VT150-4"}));
    EXPECT_FALSE(catalogo::tamanhoAntes("32-160", "32-160"));
    EXPECT_TRUE(catalogo::tamanhoAntes("32-16", "32-160"));
    EXPECT_TRUE(catalogo::tamanhoAntes("32-016", "32-17"));
}

// --- on the demo catalogue --------------------------------------------------------------------

class SelecaoRecusasBanco : public teste::TesteBanco {
protected:
    teste::BancoTeste banco{teste::BancoTeste::Adiado{}};

    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
    }

    static EntradaSelecao ponto(const QString& vazao, const QString& altura)
    {
        return teste::pontoDeServico(QStringLiteral("WQB-ETA"), QStringLiteral("FF"), vazao, altura);
    }
};

// A flow no size reaches: nothing accepted, every size says why, the rows refused at the head
// test carry NPSH 0 in TEMPORAL, and the run says why the list is empty.
TEST_P(SelecaoRecusasBanco, VazaoForaDeTodasAsCurvasDizPorque)
{
    const ResultadoSelecao r = executaSelecao(banco.db(), ponto("5000", "50"));
    ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
    EXPECT_TRUE(r.aceitos().empty());
    ASSERT_FALSE(r.linhas.empty());
    for (const Candidato* c : r.recusados()) {
        EXPECT_EQ(c->recusa, Recusa::ForaDaCurva) << c->tamanho.toStdString();
        EXPECT_FALSE(c->motivo().isEmpty());
    }
    EXPECT_EQ(r.recusados().size(), r.linhas.size());
    EXPECT_FALSE(r.motivoSemCandidatos().vazia());
    EXPECT_TRUE(r.motivoSemCandidatos().texto().contains("WQB-ETA"));
    EXPECT_EQ(db::scalar(banco.db(), "SELECT COUNT(*) FROM TEMPORAL WHERE LOGIN_USUARIO = ? AND NPSH <> 0",
                         {"Vortiga"})
                  .toInt(),
              0);
    EXPECT_EQ(db::scalar(banco.db(), "SELECT COUNT(*) FROM TEMPORAL WHERE LOGIN_USUARIO = ? AND ESTADO = 'F'",
                         {"Vortiga"})
                  .toInt(),
              static_cast<int>(r.linhas.size()));

    // A typical duty point accepts sizes: no reason to give.
    const ResultadoSelecao bom = executaSelecao(banco.db(), ponto("100", "50"));
    ASSERT_FALSE(bom.aceitos().empty());
    EXPECT_TRUE(bom.motivoSemCandidatos().vazia());
    for (const Candidato* c : bom.aceitos())
        EXPECT_EQ(c->recusa, Recusa::Nenhuma);
}

// At 100 m³/h and 50 m, 2000 cSt is corrected by the charts (a much larger motor than for water);
// 2500 cSt lies beyond them: the run refuses, keeps no candidate and names the limit.
TEST_P(SelecaoRecusasBanco, ViscosoAcimaDasCartasNaoSelecionaComoAgua)
{
    EntradaSelecao e = ponto("100", "50");
    const ResultadoSelecao agua = executaSelecao(banco.db(), e);
    ASSERT_FALSE(agua.aceitos().empty());
    e.viscosidade = QStringLiteral("2000");
    const ResultadoSelecao corrigida = executaSelecao(banco.db(), e);
    ASSERT_TRUE(corrigida.ok);
    EXPECT_FALSE(corrigida.avisoViscosidade.vazia());
    ASSERT_FALSE(corrigida.aceitos().empty());
    EXPECT_GT(corrigida.aceitos().front()->potencia, 3 * agua.aceitos().front()->potencia);

    e.viscosidade = QStringLiteral("2500");
    const ResultadoSelecao r = executaSelecao(banco.db(), e);
    ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
    EXPECT_EQ(r.limiteViscosidade, LimiteCartas::ViscosidadeAcima);
    EXPECT_TRUE(r.avisoViscosidade.vazia());
    EXPECT_TRUE(r.linhas.empty());
    EXPECT_TRUE(r.motivoSemCandidatos().texto().contains("2200 cSt"));
    EXPECT_EQ(db::scalar(banco.db(), "SELECT COUNT(*) FROM TEMPORAL WHERE LOGIN_USUARIO = ?", {"Vortiga"}).toInt(), 0);
}

// The notice of the viscosity correction gives the corrected point in the duty's units with their
// captions and the decimal comma: 440 gpm at 164 ft of 100 cSt, its SI twin and its SI l/s twin.
TEST_P(SelecaoRecusasBanco, AvisoDeViscosidadeNasUnidadesDoPonto)
{
    const double gpm = 0.22712471, ft = 0.3048;
    const struct {
        const char* padrao;
        QString vazao, altura;
        double qFator, hFator;
        const char* unidadeQ;
        const char* unidadeH;
    } casos[] = {
        {"US", QStringLiteral("440"), QStringLiteral("164"), gpm, ft, "gpm", "ft"},
        {"SI", formataNumero(440 * gpm), formataNumero(164 * ft), 1, 1, "m³/h", "m"},
        {"SI l/s", formataNumero(440 * gpm / 3.6), formataNumero(164 * ft), 3.6, 1, "l/s", "mca"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.padrao);
        EntradaSelecao e = ponto(c.vazao, c.altura);
        e.padraoUnitario = QString::fromUtf8(c.padrao);
        e.npshDisponivel = formataNumero(10 / c.hFator);
        e.viscosidade = QStringLiteral("100");
        const ResultadoSelecao r = executaSelecao(banco.db(), e);
        ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
        ASSERT_FALSE(r.avisoViscosidade.vazia());
        const QString q = formataNumero(r.Vazao_Corrigida / c.qFator, 1) + QLatin1Char(' ') + QString::fromUtf8(c.unidadeQ);
        const QString h = formataNumero(r.Altura_Corrigida / c.hFator, 1) + QLatin1Char(' ') + QString::fromUtf8(c.unidadeH);
        EXPECT_EQ(r.avisoViscosidade.texto().toStdString(),
                  QStringLiteral("Correção Viscosidade: Q=%1 e H=%2").arg(q, h).toStdString());
        if (QByteArray(c.padrao) == "US") {
            EXPECT_EQ(r.avisoViscosidade.texto().toStdString(), "Correção Viscosidade: Q=462,4 gpm e H=172,3 ft");
        }
    }
}

// A typed speed of 0 takes the catalogue speed of the series, that of its first size.
TEST_P(SelecaoRecusasBanco, RotacaoZeroNoCatalogo)
{
    EntradaSelecao e = ponto("100", "50");
    e.rotacao = QStringLiteral("0");
    const ResultadoSelecao r = executaSelecao(banco.db(), e);
    ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
    ASSERT_FALSE(r.linhas.empty());
    EXPECT_GT(r.Rotacao_Digitada, 0);
    EXPECT_EQ(r.Rotacao_Digitada, r.linhas.front().rotacao);
    EXPECT_EQ(r.Rotacao_Digitada, r.Rotacao_Curva);
    EXPECT_EQ(r.Rotacao_Curva, db::scalar(banco.db(), "SELECT MIN(ROTACAO) FROM CURVA_BOMBA WHERE MODELO = ? AND FREQ = 60",
                                          {"WQB-ETA"})
                                   .toInt());
    e.rotacao = QStringLiteral("-1");
    EXPECT_FALSE(executaSelecao(banco.db(), e).ok) << "a negative speed is still refused";
}

// A typed speed the catalogue has no curves for at the frequency is refused naming what the user can
// act on: the catalogue's speed of that class at that frequency, below the typed one (1480 rpm at
// 50 Hz: 1450 rpm, never the 60 Hz class of 1750 rpm the rule compares with), or the series' speeds
// at that frequency when none is in the class.
TEST_P(SelecaoRecusasBanco, RotacaoSemCurvasNaFrequenciaDizAsDoCatalogo)
{
    if (!bancoDisponivel())
        return;
    EntradaSelecao e = ponto("100", "50");
    e.frequencia = 50;
    e.rotacao = QStringLiteral("1480");
    ResultadoSelecao r = executaSelecao(banco.db(), e);
    ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
    EXPECT_TRUE(r.linhas.empty());
    EXPECT_EQ(r.motivoSemCandidatos().texto(),
              "O modelo WQB-ETA tem curvas a 50 Hz a 1450 rpm, abaixo de 1480 rpm: as curvas do catálogo servem a rotações até a "
              "sua, nunca acima. Digite 1450 rpm ou menos.");
    EXPECT_FALSE(r.motivoSemCandidatos().texto().contains("1750"));
    // In English, with its values.
    const QString ingles = r.motivoSemCandidatos().texto([&](const QString& t) { return Traduz(banco.db(), t, 2); });
    EXPECT_TRUE(ingles.contains("1450 rpm") && ingles.contains("1480 rpm")) << ingles.toStdString();
    EXPECT_NE(ingles, r.motivoSemCandidatos().texto());

    e.modelo = QStringLiteral("WQB-POLPA");
    e.combMatl = QStringLiteral("HC");
    e.rotacao = QStringLiteral("2800");
    r = executaSelecao(banco.db(), e);
    ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
    EXPECT_EQ(r.motivoSemCandidatos().texto(),
              "O modelo WQB-POLPA não tem curvas a 50 Hz para 2800 rpm: suas rotações do catálogo a 50 Hz são 960, 1450 rpm.");
}

// Candidates of equal power and refused sizes follow the sizes' numbers.
TEST_P(SelecaoRecusasBanco, TamanhosNaOrdemDosNumeros)
{
    const ResultadoSelecao r = executaSelecao(banco.db(), ponto("100", "50"));
    ASSERT_TRUE(r.ok);
    ASSERT_GT(r.linhas.size(), 2u);
    for (std::size_t i = 1; i < r.linhas.size(); ++i)
        EXPECT_TRUE(catalogo::tamanhoAntes(r.linhas[i - 1].tamanho, r.linhas[i].tamanho))
            << r.linhas[i - 1].tamanho.toStdString() << " " << r.linhas[i].tamanho.toStdString();
    const auto recusados = r.recusados();
    for (std::size_t i = 1; i < recusados.size(); ++i)
        EXPECT_TRUE(catalogo::tamanhoAntes(recusados[i - 1]->tamanho, recusados[i]->tamanho));
    EXPECT_EQ(r.linhas.front().tamanho, "32-160");
}

// The submersible series of the catalogue are selected with the NPSH available the duty-point form
// gives them (0).
TEST_P(SelecaoRecusasBanco, SeriesSubmersiveisSelecionadas)
{
    struct Caso {
        const char* modelo;
        const char* vazao;
        const char* altura;
    };
    for (const Caso& c : {Caso{"TORVEGOLT FENDRIX", "60", "40"}, Caso{"WQB-DRENO", "35", "20"}}) {
        SCOPED_TRACE(c.modelo);
        EntradaSelecao e = ponto(c.vazao, c.altura);
        e.modelo = QString::fromUtf8(c.modelo);
        e.npshDisponivel = QStringLiteral("0");
        e.pressaoSuccao = QStringLiteral("0");
        const ResultadoSelecao r = executaSelecao(banco.db(), e);
        ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
        QStringList motivos;
        for (const Candidato& x : r.linhas)
            motivos << x.tamanho + ": " + x.motivo();
        EXPECT_FALSE(r.aceitos().empty()) << motivos.join("; ").toStdString();
    }
}

// On the demo catalogue every package size the run lists at 16 m³/h and 32 m has a motor that
// drives it (the largest motor of its pump codes at least the motor its power needs with the
// reserve); a size whose codes at the run's frequency carry a smaller motor is refused with both
// figures, in the three languages, while a smaller motor at the other frequency refuses nothing.
TEST_P(SelecaoRecusasBanco, PacoteComMotorMenorQueONecessario)
{
    const QSqlDatabase d = banco.db();
    const EntradaSelecao e = teste::pontoDeServico(QStringLiteral("TORVEGOLT"), QStringLiteral("FF"), "16", "32");
    const std::vector<catalogo::FaixaReserva> faixas = catalogo::carregaFaixasReserva(d, QStringLiteral("TORVEGOLT"));
    auto motor = [&](const QString& tamanho) {
        return db::scalar(d, "SELECT MAX(POTENCIA_MOTOR) FROM BOMBA_SYMIX WHERE MODELO = 'TORVEGOLT' AND TAMANHO = ? AND "
                             "FREQUENCIA_MOTOR = '60'",
                          {tamanho})
            .toDouble();
    };
    const ResultadoSelecao r = executaSelecao(d, e);
    ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
    const double pFator = r.Fatores_Unidade_.P_Fator;
    bool tv30 = false;
    for (const Candidato* c : r.aceitos()) {
        const double necessario = catalogo::motorComReserva(faixas, paraBase(c->potencia, pFator));
        EXPECT_GE(motor(c->tamanho), std::round(necessario * 100) / 100 - 1e-9) << c->tamanho.toStdString();
        tv30 = tv30 || c->tamanho == QLatin1String("TV-30");
    }
    ASSERT_TRUE(tv30) << "TV-30 meets the duty point";

    const double eixo =
        db::scalar(d, "SELECT POTENCIA_MAX_EIXO FROM CONSTRUTIVOS WHERE MODELO = 'TORVEGOLT' AND TAMANHO = 'TV-30'").toDouble();
    const QString unidade = db::scalar(d, "SELECT P_ORIGEM FROM PADROES_UNITARIOS WHERE NOME_PADRAO_UNITARIO = ?", {e.padraoUnitario})
                                .toString()
                                .trimmed();
    auto figura = [&](double cv) { return formataNumero(daBase(cv, pFator), 2) + QLatin1Char(' ') + unidade; };
    struct Caso {
        const char* frequencia; // the codes whose motor becomes 2 cv (cumulative)
        bool recusado;
    };
    for (const Caso& c : {Caso{"50", false}, Caso{"60", true}}) {
        SCOPED_TRACE(c.frequencia);
        db::exec(d, "UPDATE BOMBA_SYMIX SET POTENCIA_MOTOR = 2 WHERE MODELO = 'TORVEGOLT' AND TAMANHO = 'TV-30' AND "
                    "FREQUENCIA_MOTOR = ?",
                 {QString::fromLatin1(c.frequencia)});
        const ResultadoSelecao x = executaSelecao(d, e);
        ASSERT_TRUE(x.ok);
        const auto tv = std::find_if(x.linhas.begin(), x.linhas.end(), [](const Candidato& k) { return k.tamanho == "TV-30"; });
        ASSERT_NE(tv, x.linhas.end());
        EXPECT_EQ(tv->estado, c.recusado ? "F" : "T");
        EXPECT_EQ(tv->recusa, c.recusado ? Recusa::MotorInsuficiente : Recusa::Nenhuma);
        EXPECT_EQ(db::scalar(d, "SELECT ESTADO FROM TEMPORAL WHERE LOGIN_USUARIO = ? AND TAMANHO = 'TV-30'", {e.login}).toString(),
                  c.recusado ? "F" : "T");
        if (!c.recusado)
            continue;
        const Mensagem m = tv->mensagemRecusa();
        const QString necessario = figura(catalogo::motorComReserva(faixas, eixo));
        const struct {
            int idioma;
            QString esperado;
        } idiomas[] = {
            {0, "Motor do conjunto de " + figura(2) + " abaixo dos " + necessario + " necessários"},
            {1, "Motor del conjunto de " + figura(2) + " por debajo de los " + necessario + " necesarios"},
            {2, "Motor of the set of " + figura(2) + " below the " + necessario + " required"},
        };
        for (const auto& i : idiomas)
            EXPECT_EQ(i.idioma == 0 ? m.texto() : m.texto([&](const QString& t) { return Traduz(d, t, i.idioma); }), i.esperado);
    }
}

// Every head-test refusal of a real run keeps NPSH 0 and its head reason.
TEST_P(SelecaoRecusasBanco, RecusadosNoTesteDeAlturaNoCatalogo)
{
    for (const char* altura : {"20", "50", "90"}) {
        const ResultadoSelecao r = executaSelecao(banco.db(), ponto("100", altura));
        ASSERT_TRUE(r.ok);
        for (const Candidato& c : r.linhas)
            if (c.recusa == Recusa::ForaDaCurva) {
                EXPECT_EQ(c.npsh, 0.0) << altura << " " << c.tamanho.toStdString();
                EXPECT_EQ(c.potencia, 0.0);
            }
    }
}

// The material combination is required before the run, like the other fields.
TEST_P(SelecaoRecusasBanco, CombinacaoDeMateriaisObrigatoria)
{
    EntradaSelecao e = ponto("100", "50");
    e.combMatl = QStringLiteral("  ");
    executaSelecao(banco.db(), ponto("100", "50"));
    const int antes = db::scalar(banco.db(), "SELECT COUNT(*) FROM TEMPORAL").toInt();
    const ResultadoSelecao r = executaSelecao(banco.db(), e);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.campo, "combMatl");
    EXPECT_FALSE(r.mensagem.vazia());
    EXPECT_EQ(db::scalar(banco.db(), "SELECT COUNT(*) FROM TEMPORAL").toInt(), antes) << "the previous candidates stay";
}

// Every reason and message pattern of the run has its Spanish and English rows, so that the
// pattern is translated before its values are filled in.
TEST_P(SelecaoRecusasBanco, MotivosEMensagensTraduzidos)
{
    const QSqlDatabase d = banco.db();
    std::vector<QString> textos;
    for (int i = static_cast<int>(Recusa::SemCurvaAltura); i <= static_cast<int>(Recusa::MotorInsuficiente); ++i)
        textos.push_back(textoRecusa(static_cast<Recusa>(i)));
    textos.push_back(QString::fromUtf8(kAvisoViscosidade));
    textos.push_back(QString::fromUtf8(kRecusaNpshFiguras));
    textos.push_back(QString::fromUtf8(kRecusaMotorFiguras));
    textos.push_back(QString::fromUtf8(kRecusaAlturaFiguras));
    textos.push_back(QString::fromUtf8(kRecusaNpshFaixaFiguras));
    ResultadoSelecao vazio;
    vazio.ok = true;
    vazio.modelo = QStringLiteral("X");
    vazio.Rotacao_Curva = 3500;
    textos.push_back(vazio.motivoSemCandidatos().modelo());
    vazio.linhas.push_back(Candidato{});
    textos.push_back(vazio.motivoSemCandidatos().modelo());
    vazio.Rotacao_Curva = 0;
    textos.push_back(vazio.motivoSemCandidatos().modelo());
    // A typed speed the catalogue has no curves for: above the class's catalogue speed, or in a class
    // the series has no curves in at that frequency.
    vazio.frequencia = 50;
    vazio.Rotacao_Digitada = 1480;
    vazio.Classe_Rotacao = 1750;
    vazio.rotacoesCatalogo = {1450, 2900};
    textos.push_back(vazio.motivoSemCandidatos().modelo());
    vazio.rotacoesCatalogo = {2900};
    textos.push_back(vazio.motivoSemCandidatos().modelo());
    vazio.rotacoesCatalogo.clear();
    vazio.rotacaoDoCatalogo = true;
    textos.push_back(vazio.motivoSemCandidatos().modelo());
    for (LimiteCartas l : {LimiteCartas::ViscosidadeAcima, LimiteCartas::VazaoAbaixo, LimiteCartas::VazaoAcima,
                           LimiteCartas::AlturaAbaixo, LimiteCartas::AlturaAcima}) {
        vazio.limiteViscosidade = l;
        textos.push_back(vazio.motivoSemCandidatos().modelo());
    }
    EntradaSelecao e = ponto("100", "50");
    e.combMatl.clear();
    textos.push_back(executaSelecao(d, e).mensagem.modelo());
    e = ponto("abc", "50");
    textos.push_back(executaSelecao(d, e).mensagem.modelo());
    for (const QString& t : textos) {
        ASSERT_FALSE(t.isEmpty());
        EXPECT_NE(Traduz(d, t, 2), t) << t.toStdString();
        EXPECT_FALSE(Traduz(d, t, 2).isEmpty()) << t.toStdString();
        EXPECT_FALSE(Traduz(d, t, 1).isEmpty()) << t.toStdString();
    }
    // The notice of the viscosity correction, in English, with its values.
    const Mensagem aviso = Mensagem(kAvisoViscosidade).arg(96.4, 'f', 1).arg(52.1, 'f', 1);
    const QString ingles = aviso.texto([&](const QString& t) { return Traduz(d, t, 2); });
    EXPECT_TRUE(ingles.contains("96.4"));
    EXPECT_TRUE(ingles.contains("52.1"));
    EXPECT_NE(ingles, aviso.texto());
}

INSTANTIATE_TEST_SUITE_P(Bancos, SelecaoRecusasBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
