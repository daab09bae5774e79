// The duty point as the user types it, keystroke by keystroke: the unit standard chosen before and
// after typing, the density emptied and typed again, the liquid chosen after the head, the item box
// entered, "Cancelar", a second duty after a first. After every sequence the figures shown are the
// duty typed, the pressures shown belong to the head shown, and the duty the selection is given
// (the texts shown in their standard) is in base units what a hand conversion gives.
#include "hydraulics/PedidoSelecao.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"
#include "support/Traducoes.h"
#include "text/Texto.h"
#include "units/PontoTrabalho.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <string>

using namespace vortiga;
using Origem = PontoTrabalho::Origem;

namespace {

const Fatores_Unidade kSI{1, 1, 1, 1, 1, 1, 1, 1};
// gpm, ft, psi as the demo's "US" standard has them.
const Fatores_Unidade kUS{0.22712471, 0.3048, 0.3048, 0.45359237, 0.21645022, 1.0138697, 0.016018463, 0.070306958};

constexpr double kGpm = 0.22712471;
constexpr double kFt = 0.3048;
constexpr double kPsi = 0.070306958;

double num(const PontoTrabalho& p, CampoPonto c) { return paraNumero(p.texto(c)); }

// The duty-point form driven as a user drives it.
struct Tela {
    PontoTrabalho p;
    QStringList avisos; // what the form said when the standard changed

    // As the opener leaves it: the proposal's standard, head and suction pressure "0".
    explicit Tela(const QString& padrao = QStringLiteral("SI")) { abre(padrao); }

    void abre(const QString& padrao)
    {
        p.limpa();
        escolhePadrao(padrao);
        p.escreve(CampoPonto::Altura, QStringLiteral("0"));
        p.escreve(CampoPonto::PressaoSuc, QStringLiteral("0"));
    }
    void escolhePadrao(const QString& padrao)
    {
        const bool us = padrao == QLatin1String("US");
        const Mensagem m = p.definePadrao(padrao, us ? kUS : kSI, us ? QStringLiteral("ft") : QStringLiteral("m"));
        if (!m.vazia())
            avisos << m.texto();
    }
    // The edit's text selected and typed over, one key at a time.
    void digita(CampoPonto c, const QString& texto)
    {
        p.escreve(c, QString(), Origem::Digitacao);
        for (qsizetype i = 1; i <= texto.size(); ++i)
            p.escreve(c, texto.left(i), Origem::Digitacao);
    }
    std::optional<FalhaPonto> tab(CampoPonto c)
    {
        auto f = p.sai(c);
        if (const Mensagem m = p.tomaAviso(); !m.vazia())
            avisos << m.texto();
        return f;
    }
    void digitaETab(CampoPonto c, const QString& texto)
    {
        digita(c, texto);
        const auto f = tab(c);
        EXPECT_FALSE(f) << PontoTrabalho::nomeCampo(c).toStdString() << ": " << (f ? f->mensagem().toStdString() : "");
    }
    // A liquid picked: its density written into the edit, and the rule of a density left run at
    // once, as for a density typed.
    void liquido(const QString& densidade)
    {
        p.escreve(CampoPonto::Densidade, densidade);
        const auto f = tab(CampoPonto::Densidade);
        EXPECT_FALSE(f) << (f ? f->mensagem().toStdString() : "");
    }
    // "Cancelar": nothing of the duty stays; head and suction pressure "0".
    void cancela()
    {
        p.limpa();
        p.escreve(CampoPonto::Altura, QStringLiteral("0"));
        p.escreve(CampoPonto::PressaoSuc, QStringLiteral("0"));
    }
};

// The physical duty point, in base units.
struct Duty {
    double vazao = 0;  // m³/h
    double altura = 0; // m
    double succao = 0; // kgf/cm²
    double densidade = 1;
};

// What every sequence must leave: the figures shown, read in their standard, are the duty (to the
// last decimal shown); the values kept in base units are the duty; the pressures shown belong to
// the head shown.
void confere(const Tela& t, const Duty& d, const std::string& onde)
{
    SCOPED_TRACE(onde);
    const PontoTrabalho& p = t.p;
    const Fatores_Unidade& f = p.fatores();
    EXPECT_NEAR(num(p, CampoPonto::Vazao) * f.Q_Fator, d.vazao, 0.0005 * f.Q_Fator);
    EXPECT_NEAR(num(p, CampoPonto::Altura) * f.H_Fator, d.altura, 0.0005 * f.H_Fator);
    EXPECT_NEAR(num(p, CampoPonto::PressaoSuc) * f.PR_Fator, d.succao, 0.0005 * f.PR_Fator);
    EXPECT_NEAR(p.Vazao_Base, d.vazao, 1e-6);
    EXPECT_NEAR(p.Altura_Base, d.altura, 1e-6);
    EXPECT_NEAR(p.Pressao_Suc_Base, d.succao, 1e-9);
    // rise = density × head / 10; discharge = suction + rise; differential = rise.
    const double subida = d.densidade * d.altura / 10.0;
    ASSERT_FALSE(p.texto(CampoPonto::Diferencial).isEmpty());
    EXPECT_NEAR(num(p, CampoPonto::Diferencial) * f.PR_Fator, subida, 0.0005 * f.PR_Fator);
    EXPECT_NEAR(p.Pressao_Dif_Base, subida, 1e-6);
    if (!p.texto(CampoPonto::PressaoRec).isEmpty()) {
        EXPECT_NEAR(num(p, CampoPonto::PressaoRec) * f.PR_Fator, d.succao + subida, 0.0005 * f.PR_Fator);
    }
}

// A sequence of the form and the duty it must end on.
struct Sequencia {
    const char* nome;
    std::function<void(Tela&)> passos;
    QString padrao; // the standard shown at the end
    Duty duty;
};

// 440 gpm at 164 ft, clean water: the duty of the reports on the form.
const Duty kDutyUS{440 * kGpm, 164 * kFt, 0, 1};

std::vector<Sequencia> sequencias()
{
    using C = CampoPonto;
    return {
        {"US escolhido antes de digitar",
         [](Tela& t) {
             t.escolhePadrao("US");
             t.liquido("1,00");
             t.digitaETab(C::Vazao, "440");
             t.digitaETab(C::Altura, "164");
         },
         "US", kDutyUS},
        {"US escolhido depois de digitar: os valores são convertidos",
         [](Tela& t) {
             t.liquido("1,00");
             t.digitaETab(C::Vazao, "99,935");
             t.digitaETab(C::Altura, "49,987");
             t.escolhePadrao("US");
         },
         "US", {99.935, 49.987, 0, 1}},
        {"densidade esvaziada, padrão escolhido de novo, densidade redigitada",
         [](Tela& t) {
             t.escolhePadrao("US");
             t.liquido("1,00");
             t.digitaETab(C::Vazao, "440");
             t.digitaETab(C::Altura, "164");
             t.digita(C::Densidade, "");
             EXPECT_TRUE(t.tab(C::Densidade)); // the required-density message
             t.escolhePadrao("US");
             t.digitaETab(C::Densidade, "1");
         },
         "US", kDutyUS},
        {"líquido escolhido depois da altura",
         [](Tela& t) {
             t.escolhePadrao("US");
             t.digitaETab(C::Vazao, "440");
             t.digita(C::Altura, "164");
             EXPECT_TRUE(t.tab(C::Altura)); // no density yet
             t.liquido("1,00");
             EXPECT_FALSE(t.tab(C::Densidade));
         },
         "US", kDutyUS},
        {"Cancelar e o mesmo ponto de novo",
         [](Tela& t) {
             t.escolhePadrao("US");
             t.liquido("1,00");
             t.digitaETab(C::Vazao, "440");
             t.digitaETab(C::Altura, "164");
             t.escolhePadrao("SI");
             t.digitaETab(C::Densidade, "1");
             t.escolhePadrao("US");
             t.cancela();
             t.digitaETab(C::Vazao, "440");
             t.digita(C::Altura, "164");
             EXPECT_TRUE(t.tab(C::Altura)); // "Cancelar" emptied the density
             t.digitaETab(C::Densidade, "1");
         },
         "US", kDutyUS},
        {"segundo ponto depois do primeiro",
         [](Tela& t) {
             t.escolhePadrao("US");
             t.liquido("1,00");
             t.digitaETab(C::Vazao, "440");
             t.digitaETab(C::Altura, "164");
             t.digitaETab(C::PressaoSuc, "10");
             t.tab(C::PressaoRec);
             t.digitaETab(C::Vazao, "300");
             t.digitaETab(C::Altura, "100");
         },
         "US", {300 * kGpm, 100 * kFt, 10 * kPsi, 1}},
        {"a mesma densidade redigitada não move a altura",
         [](Tela& t) {
             t.escolhePadrao("US");
             t.liquido("1,00");
             t.digitaETab(C::Vazao, "440");
             t.digitaETab(C::Altura, "164");
             for (int i = 0; i < 3; ++i)
                 t.digitaETab(C::Densidade, "1");
         },
         "US", kDutyUS},
        {"pressão de recalque digitada dá a altura",
         [](Tela& t) {
             t.escolhePadrao("US");
             t.liquido("1,00");
             t.digitaETab(C::Vazao, "440");
             t.digitaETab(C::PressaoSuc, "10");
             t.digitaETab(C::PressaoRec, "81,099");
         },
         "US", {440 * kGpm, 10 * 71.099 * kPsi, 10 * kPsi, 1}}, // 164,002 ft
        {"recalque digitado sem densidade, a altura vem com a densidade",
         [](Tela& t) {
             t.digitaETab(C::Vazao, "100");
             t.digita(C::Altura, "20");
             EXPECT_TRUE(t.tab(C::Altura)); // no density yet
             t.digitaETab(C::PressaoRec, "5");
             t.liquido("1,00");
             EXPECT_FALSE(t.tab(C::Densidade));
         },
         "SI", {100, 50, 0, 1}},
        // Liquids of other densities than water's.
        {"líquido de 1,33 escolhido depois da altura: as pressões ficam, a altura segue",
         [](Tela& t) {
             t.escolhePadrao("US");
             t.liquido("1,00");
             t.digitaETab(C::Vazao, "440");
             t.digitaETab(C::Altura, "164");
             t.liquido("1,33");
             t.tab(C::Densidade); // a Tab through the density changes nothing more
         },
         "US", {440 * kGpm, 164 * kFt / 1.33, 0, 1.33}},
        {"líquido de 1,33 escolhido depois da altura, em SI",
         [](Tela& t) {
             t.liquido("1,00");
             t.digitaETab(C::Vazao, "100");
             t.digitaETab(C::Altura, "50");
             t.liquido("1,33");
         },
         "SI", {100, 50 / 1.33, 0, 1.33}},
        {"líquido de 0,9 escolhido antes da altura",
         [](Tela& t) {
             t.escolhePadrao("US");
             t.liquido("0,90");
             t.digitaETab(C::PressaoSuc, "10");
             t.digitaETab(C::Vazao, "440");
             t.digitaETab(C::Altura, "164");
         },
         "US", {440 * kGpm, 164 * kFt, 10 * kPsi, 0.9}},
        {"líquido de 0,9 escolhido depois de uma altura sem densidade: a altura fica",
         [](Tela& t) {
             t.digitaETab(C::Vazao, "100");
             t.digita(C::Altura, "50");
             EXPECT_TRUE(t.tab(C::Altura)); // no density yet
             t.liquido("0,9");
         },
         "SI", {100, 50, 0, 0.9}},
        {"densidade mudada e de volta: as pressões ficam, a altura segue",
         [](Tela& t) {
             t.escolhePadrao("US");
             t.liquido("1,00");
             t.digitaETab(C::Vazao, "440");
             t.digitaETab(C::Altura, "164");
             t.digitaETab(C::Densidade, "1,2");
             EXPECT_EQ(t.p.texto(C::Altura), formataNumero(164 / 1.2));
             t.digitaETab(C::Densidade, "1");
         },
         "US", kDutyUS},
    };
}

} // namespace

TEST(PontoTrabalhoSequencias, OPontoMostradoEOPontoDigitado)
{
    for (const Sequencia& s : sequencias()) {
        Tela t;
        s.passos(t);
        EXPECT_EQ(t.p.padrao(), s.padrao) << s.nome;
        confere(t, s.duty, s.nome);
    }
}

// A liquid chosen after the head is a density change: the pressures stay, the head follows, and
// the form says so in one line naming both heads (in the head unit of the standard shown); a
// head given before any density, the same density again, or a head the user types anew, moves
// nothing and says nothing.
TEST(PontoTrabalhoSequencias, LiquidoDepoisDaAlturaDizAsDuasAlturas)
{
    using C = CampoPonto;
    const struct {
        const char* padrao;
        const char* vazao;
        const char* altura;
        const char* antes;
        const char* depois;
        const char* recalque;
    } casos[] = {{"US", "440", "164", "164,000 ft", "123,308 ft", "71,099"}, {"SI", "100", "50", "50,000 m", "37,594 m", "5,000"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.padrao);
        Tela t;
        t.escolhePadrao(c.padrao);
        t.liquido("1,00");
        t.digitaETab(C::Vazao, c.vazao);
        t.digitaETab(C::Altura, c.altura);
        EXPECT_EQ(t.p.texto(C::PressaoRec), QString::fromUtf8(c.recalque));
        EXPECT_TRUE(t.avisos.isEmpty()) << t.avisos.join('|').toStdString();
        t.liquido("1,33");
        EXPECT_EQ(t.p.texto(C::PressaoRec), QString::fromUtf8(c.recalque)); // held
        EXPECT_EQ(t.avisos, QStringList{QStringLiteral("Com a densidade 1,33, a altura manométrica passou de %1 para %2 "
                                                       "(as pressões foram mantidas).")
                                            .arg(QString::fromUtf8(c.antes), QString::fromUtf8(c.depois))});
        t.avisos.clear();
        // A Tab through the density, the same liquid again: nothing more moves, nothing is said.
        EXPECT_FALSE(t.tab(C::Densidade));
        t.liquido("1,33");
        EXPECT_TRUE(t.avisos.isEmpty()) << t.avisos.join('|').toStdString();
        // The head typed again at 1,33 stays, with its own pressures.
        t.digitaETab(C::Altura, c.altura);
        EXPECT_EQ(t.p.texto(C::Altura), formataNumero(paraNumero(QString::fromUtf8(c.altura))));
        EXPECT_TRUE(t.avisos.isEmpty());
    }
    // No head yet: a liquid says nothing.
    Tela t;
    t.liquido("1,33");
    t.liquido("0,9");
    EXPECT_TRUE(t.avisos.isEmpty()) << t.avisos.join('|').toStdString();
}

// A form that shows no pressure (the drainage and borehole duty forms): a liquid chosen after the
// head never moves the head typed, whatever its density, and says nothing; the pressures, unseen,
// follow the head. The drainage form writes "0" into the pressures it hides. In US and in SI.
TEST(PontoTrabalhoSequencias, SemPressoesALiquidoNaoMoveAAltura)
{
    using C = CampoPonto;
    const struct {
        const char* padrao;
        const char* vazao;
        const char* altura;
        const char* densidade;
        bool drenagem;
        double hFator;
    } casos[] = {{"US", "440", "91,86", "0,777", true, kFt},  {"US", "100", "394", "1,33", false, kFt},
                 {"SI", "60", "28", "1,33", true, 1.0},       {"SI", "20", "120", "0,85", false, 1.0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.padrao) + " " + c.altura);
        Tela t(QString::fromLatin1(c.padrao));
        t.p.mostraPressoes(false);
        if (c.drenagem) {
            t.p.escreve(C::PressaoSuc, QStringLiteral("0"));
            t.p.escreve(C::PressaoRec, QStringLiteral("0"));
        }
        t.liquido("1,00");
        t.digitaETab(C::Vazao, QString::fromLatin1(c.vazao));
        t.digitaETab(C::Altura, QString::fromUtf8(c.altura));
        const QString altura = t.p.texto(C::Altura);
        t.liquido(QString::fromLatin1(c.densidade));
        EXPECT_EQ(t.p.texto(C::Altura), altura);
        EXPECT_NEAR(t.p.Altura_Base, paraNumero(QString::fromUtf8(c.altura)) * c.hFator, 1e-9);
        EXPECT_TRUE(t.avisos.isEmpty()) << t.avisos.join('|').toStdString();
        // The pressures follow the head: rise = density × head / 10.
        EXPECT_NEAR(t.p.Pressao_Dif_Base, paraNumero(QString::fromLatin1(c.densidade)) * t.p.Altura_Base / 10.0, 1e-9);
        // A Tab through the density and another liquid: the head still stays.
        EXPECT_FALSE(t.tab(C::Densidade));
        t.liquido("1,00");
        EXPECT_EQ(t.p.texto(C::Altura), altura);
        EXPECT_TRUE(t.avisos.isEmpty()) << t.avisos.join('|').toStdString();
    }
    // The same form showing its pressures again holds them, as it always did: the head follows.
    Tela t(QStringLiteral("SI"));
    t.p.mostraPressoes(false);
    t.p.mostraPressoes(true);
    t.liquido("1,00");
    t.digitaETab(C::Vazao, QStringLiteral("100"));
    t.digitaETab(C::Altura, QStringLiteral("50"));
    t.liquido("1,25");
    EXPECT_EQ(t.p.texto(C::Altura), formataNumero(40.0, 3));
}

// A discharge pressure below the suction pressure would give a negative head: the head stays as it
// was, leaving the edit refuses it naming both pressures, and the run refuses it the same way
// (never naming the head the user did not type). At the suction pressure the head is 0.
TEST(PontoTrabalhoSequencias, RecalqueAbaixoDaSuccaoERecusadoPeloNome)
{
    using C = CampoPonto;
    for (const char* succao : {"0", "2"}) {
        SCOPED_TRACE(succao);
        Tela t;
        t.liquido("1,00");
        t.digitaETab(C::Vazao, "100");
        t.digitaETab(C::PressaoSuc, QString::fromLatin1(succao));
        t.digitaETab(C::Altura, "50");
        t.digita(C::PressaoRec, "-3");
        EXPECT_EQ(t.p.texto(C::Altura), QStringLiteral("50,000"));
        EXPECT_NEAR(t.p.Altura_Base, 50.0, 1e-9);
        const auto f = t.tab(C::PressaoRec);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->campo, C::PressaoRec);
        EXPECT_EQ(f->mensagem(), QStringLiteral("\"Pressão de recalque\" (-3) é menor que \"Pressão de sucção\" (%1): a "
                                                "altura manométrica ficaria negativa. Digite uma pressão de recalque igual ou "
                                                "maior que a de sucção.")
                                     .arg(QString::fromLatin1(succao)));
        EXPECT_EQ(t.p.texto(C::Altura), QStringLiteral("50,000"));
        const auto antesDaSelecao = t.p.confere();
        ASSERT_TRUE(antesDaSelecao);
        EXPECT_EQ(antesDaSelecao->campo, C::PressaoRec);
        // The suction pressure itself gives a head of 0, and the run goes on.
        t.digitaETab(C::PressaoRec, QString::fromLatin1(succao));
        EXPECT_EQ(t.p.texto(C::Altura), QStringLiteral("0,000"));
        EXPECT_FALSE(t.p.confere());
    }
}

// The figures of the reports, as the user saw them.
TEST(PontoTrabalhoSequencias, FigurasDoRelato)
{
    using C = CampoPonto;
    // US typed before anything: 164,000 ft beside 71,099 psi.
    Tela t;
    t.escolhePadrao("US");
    t.liquido("1,00");
    t.digitaETab(C::Vazao, "440");
    t.digitaETab(C::Altura, "164");
    EXPECT_EQ(t.p.texto(C::Altura), formataNumero(164.0));
    EXPECT_EQ(t.p.texto(C::PressaoRec), formataNumero(71.099));
    EXPECT_EQ(t.p.texto(C::Diferencial), formataNumero(71.099));
    // The density emptied and typed again: the head stays 164,000 ft (not 538,058 nor 164,001).
    t.digita(C::Densidade, "");
    EXPECT_TRUE(t.tab(C::Densidade));
    t.escolhePadrao("US");
    EXPECT_EQ(t.p.texto(C::PressaoRec), formataNumero(71.099));
    t.digitaETab(C::Densidade, "1");
    EXPECT_EQ(t.p.texto(C::Altura), formataNumero(164.0));
    t.digitaETab(C::Densidade, "1,00");
    EXPECT_EQ(t.p.texto(C::Altura), formataNumero(164.0));
    EXPECT_TRUE(t.avisos.isEmpty());

    // A fresh form, the liquid after the head: the head stays (not 0,000) and the pressures follow it.
    Tela u;
    u.escolhePadrao("US");
    u.digitaETab(C::Vazao, "440");
    u.digita(C::Altura, "164");
    const auto f = u.tab(C::Altura);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->mensagem(), QString::fromUtf8("É obrigatório a informação da Densidade."));
    EXPECT_EQ(u.p.texto(C::PressaoRec), ""); // no pressure belongs to a head without a density
    u.liquido("1,00");
    EXPECT_FALSE(u.tab(C::Densidade));
    EXPECT_EQ(u.p.texto(C::Altura), "164");
    EXPECT_EQ(u.p.texto(C::PressaoRec), formataNumero(71.099));

    // "Cancelar": the cancelled duty's pressure does not come back as a head of 538,058 ft.
    u.cancela();
    EXPECT_EQ(u.p.texto(C::Altura), "0");
    EXPECT_EQ(u.p.texto(C::PressaoSuc), "0");
    for (C c : {C::Vazao, C::PressaoRec, C::Diferencial, C::Densidade, C::Temperatura, C::Viscosidade, C::Npsh})
        EXPECT_EQ(u.p.texto(c), "") << PontoTrabalho::nomeCampo(c).toStdString();
    EXPECT_EQ(u.p.Pressao_Dif_Base, 0.0);
    EXPECT_EQ(u.p.Pressao_Rec_Base, 0.0);
    EXPECT_EQ(u.p.Vazao_Base, 0.0);
    u.digitaETab(C::Vazao, "440");
    u.digita(C::Altura, "164");
    u.tab(C::Altura);
    u.digitaETab(C::Densidade, "1");
    EXPECT_EQ(u.p.texto(C::Altura), "164");
    EXPECT_EQ(u.p.texto(C::PressaoRec), formataNumero(71.099));
}

// Another standard converts the figures shown and says so; the same digits are never read in other
// units. Back in the first standard the figures typed come back.
TEST(PontoTrabalhoSequencias, PadraoNovoConverteEDiz)
{
    using C = CampoPonto;
    Tela t;
    t.escolhePadrao("US");
    t.liquido("1,00");
    t.digitaETab(C::Vazao, "440");
    t.digitaETab(C::Altura, "164");
    t.digitaETab(C::Npsh, "32,8");
    t.digitaETab(C::PressaoSuc, "10");
    t.tab(C::PressaoRec);
    ASSERT_TRUE(t.avisos.isEmpty());
    t.escolhePadrao("SI");
    ASSERT_EQ(t.avisos.size(), 1);
    EXPECT_EQ(t.avisos[0], QString::fromUtf8(
                               "Os valores do ponto de trabalho foram convertidos do padrão unitário \"US\" para o padrão \"SI\"."));
    EXPECT_EQ(t.p.texto(C::Vazao), formataNumero(440 * kGpm));
    EXPECT_EQ(t.p.texto(C::Altura), formataNumero(164 * kFt));
    EXPECT_EQ(t.p.texto(C::Npsh), formataNumero(32.8 * kFt));
    EXPECT_EQ(t.p.texto(C::PressaoSuc), formataNumero(10 * kPsi));
    EXPECT_EQ(t.p.texto(C::PressaoRec), formataNumero(10 * kPsi + 164 * kFt / 10));
    EXPECT_EQ(t.p.texto(C::Diferencial), formataNumero(164 * kFt / 10));
    EXPECT_NEAR(t.p.NPSH_Disp_Base, 32.8 * kFt, 1e-9);
    confere(t, {440 * kGpm, 164 * kFt, 10 * kPsi, 1}, "SI");
    t.escolhePadrao("US");
    EXPECT_EQ(t.p.texto(C::Vazao), formataNumero(440));
    EXPECT_EQ(t.p.texto(C::Altura), formataNumero(164));
    EXPECT_EQ(t.p.texto(C::PressaoSuc), formataNumero(10));
    EXPECT_EQ(t.avisos.size(), 2);

    // Nothing but zeros shown: nothing to convert, nothing said; the same standard again says nothing.
    Tela v;
    v.escolhePadrao("US");
    v.escolhePadrao("US");
    v.escolhePadrao("SI");
    EXPECT_TRUE(v.avisos.isEmpty());
    EXPECT_EQ(v.p.texto(C::Altura), "0");
}

// The standard shown when the item box is entered: the user's choice stays until the proposal has a
// line, which fixes the proposal's.
TEST(PontoTrabalhoSequencias, PadraoAoEntrarNoItem)
{
    const QStringList padroes{"SI", "SI l/s", "US"};
    const struct {
        const char* escolhido;
        const char* daProposta;
        const char* daInstalacao;
        bool comLinhas;
        const char* esperado;
    } casos[] = {
        {"", "SI", "SI", false, "SI"},         // opened: the proposal's
        {"US", "SI", "SI", false, "US"},       // chosen by the user: kept
        {"US", "SI", "SI", true, "SI"},        // the proposal has lines: its own
        {"", "XYZ", "SI l/s", false, "SI l/s"}, // a standard the table lacks: the installation's
        {"", "", "", false, "SI"},              // none at all: the first
        {"US", "XYZ", "SI", true, "US"},       // lines in a standard the table lacks: the choice stays
    };
    for (const auto& c : casos)
        EXPECT_EQ(padraoDoItem(padroes, c.escolhido, c.daProposta, c.daInstalacao, c.comLinhas), QString(c.esperado))
            << c.escolhido << " / " << c.daProposta << " / " << c.comLinhas;
    EXPECT_EQ(padraoDoItem({}, "US", "SI", "SI", false), QString());
}

// One figure shown in another standard's unit: the same value, three decimals; nothing to convert
// for a text that is not a number other than 0, or without two different factors.
TEST(PontoTrabalhoSequencias, FiguraConvertida)
{
    const struct {
        const char* texto;
        double de, para;
        const char* esperado; // nullptr: nothing converted
    } casos[] = {
        {"440", kGpm, 1, "99,935"}, {"99,935", 1, kGpm, "440,001"}, {" 164 ", kFt, 1, "49,987"},
        {"0", kGpm, 1, nullptr},    {"", kGpm, 1, nullptr},         {"x", kGpm, 1, nullptr},
        {"440", kGpm, kGpm, nullptr}, {"440", 0, 1, nullptr},       {"440", kGpm, 0, nullptr},
    };
    for (const auto& c : casos) {
        const auto r = converteFigura(QString::fromUtf8(c.texto), c.de, c.para);
        EXPECT_EQ(r.has_value(), c.esperado != nullptr) << c.texto;
        if (r && c.esperado) {
            EXPECT_EQ(*r, QString::fromUtf8(c.esperado)) << c.texto;
        }
    }
}

// The duty given to the selection is the duty shown: the run reads the texts in the standard shown
// and gets, in base units, what a hand conversion of the duty typed gives.
class PontoTrabalhoSelecao : public teste::TesteBanco {};

TEST_P(PontoTrabalhoSelecao, ADutyDaSelecaoEAMostrada)
{
    teste::BancoTeste banco(GetParam());
    for (const Sequencia& s : sequencias()) {
        Tela t;
        s.passos(t);
        hidraulica::EntradaSelecao e = teste::pontoDeServico("WQB-ETA", "FF", "", "");
        hidraulica::pontoNaEntrada(t.p, e);
        e.npshDisponivel = "10";
        e.temperatura = "20";
        Mensagem m;
        QString campo;
        const auto par = hidraulica::validaEntrada(banco.db(), e, m, campo);
        ASSERT_TRUE(par) << s.nome << ": " << m.texto().toStdString();
        const Fatores_Unidade& f = t.p.fatores();
        EXPECT_EQ(e.padraoUnitario, s.padrao) << s.nome;
        EXPECT_NEAR(par->vazaoBase, s.duty.vazao, 0.0005 * f.Q_Fator) << s.nome;
        EXPECT_NEAR(par->alturaBase, s.duty.altura, 0.0005 * f.H_Fator) << s.nome;
        EXPECT_NEAR(par->pressaoSuccao, s.duty.succao, 0.0005 * f.PR_Fator) << s.nome;
        EXPECT_NEAR(par->densidade, s.duty.densidade, 1e-12) << s.nome;
        EXPECT_NEAR(par->vazaoBase, t.p.Vazao_Base, 0.0005 * f.Q_Fator) << s.nome;
        EXPECT_NEAR(par->alturaBase, t.p.Altura_Base, 0.0005 * f.H_Fator) << s.nome;
    }
    // The form's words on a conversion and on a head a density moved read in every language.
    EXPECT_EQ(teste::semTraducao(banco.db(), PontoTrabalho::avisoConversao("US", "SI")), QStringList());
    EXPECT_EQ(teste::semTraducao(banco.db(), PontoTrabalho::avisoAlturaPelaDensidade(1.33, "164,000 ft", "123,308 ft")),
              QStringList());
}

INSTANTIATE_TEST_SUITE_P(Bancos, PontoTrabalhoSelecao, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// A figure typed with a thousands separator is read as it is written, in the interface language
// (Portuguese "1.200", English "1,200"), never 1 000 times smaller: the duty the selection runs is
// the duty shown; the texts the rules write back are in the same language's format; what the reader
// refuses is named. SQLite and PostgreSQL.
TEST_P(PontoTrabalhoSelecao, MilharLidoComoEscritoNoIdioma)
{
    teste::BancoTeste banco(GetParam());
    const struct {
        quint8 idioma;
        const char *vazao, *altura, *densidade;
        double q, h;
        const char* pressao; // the discharge pressure the rules write: 1,33 x 12 000,5 m / 10
    } casos[] = {
        {0, "1.200", "12.000,5", "1,33", 1200, 12000.5, "1596,067"},
        {1, "1.200", "12.000,5", "1,33", 1200, 12000.5, "1596,067"},
        {2, "1,200", "12,000.5", "1.33", 1200, 12000.5, "1596.067"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.idioma));
        sessao().Idioma_Sistema = c.idioma;
        Tela t;
        t.liquido(QString::fromLatin1(c.densidade));
        t.digitaETab(CampoPonto::Vazao, QString::fromLatin1(c.vazao));
        t.digitaETab(CampoPonto::Altura, QString::fromLatin1(c.altura));
        EXPECT_DOUBLE_EQ(t.p.Vazao_Base, c.q);
        EXPECT_DOUBLE_EQ(t.p.Altura_Base, c.h);
        EXPECT_EQ(t.p.texto(CampoPonto::PressaoRec), QString::fromLatin1(c.pressao));
        hidraulica::EntradaSelecao e = teste::pontoDeServico("WQB-ETA", "FF", "", "");
        hidraulica::pontoNaEntrada(t.p, e);
        e.npshDisponivel = "10";
        e.temperatura = "20";
        Mensagem m;
        QString campo;
        const auto par = hidraulica::validaEntrada(banco.db(), e, m, campo);
        sessao().Idioma_Sistema = 0;
        ASSERT_TRUE(par) << m.texto().toStdString();
        EXPECT_DOUBLE_EQ(par->vazaoBase, c.q);
        EXPECT_DOUBLE_EQ(par->alturaBase, c.h);
    }
    // Refused by name, nothing changed: an exponent, a thousands point where a decimal is meant.
    for (const char* texto : {"1e3", "1.5", "-3"}) {
        SCOPED_TRACE(texto);
        Tela t;
        t.liquido(QStringLiteral("1"));
        t.digitaETab(CampoPonto::Vazao, QStringLiteral("100"));
        t.digita(CampoPonto::Vazao, QString::fromLatin1(texto));
        const auto f = t.tab(CampoPonto::Vazao);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->mensagem().contains(QStringLiteral("\"Vazão\""))) << f->mensagem().toStdString();
        EXPECT_TRUE(f->mensagem().contains(QStringLiteral("\"%1\"").arg(QLatin1String(texto))));
        EXPECT_DOUBLE_EQ(t.p.Vazao_Base, 100);
    }
}
