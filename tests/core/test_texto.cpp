#include "text/Texto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vortiga;

TEST(Texto, VirgulaPonto)
{
    const struct { const char* entrada; const char* saida; } casos[] = {
        {"", "0"}, {"12,5", "12.5"}, {"1,234,5", "1.234,5"}, {"12.5", "12.5"}, {",", "."}, {"abc", "abc"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Virgula_Ponto(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
}

// A stored code means its choice whatever its case, accents and blanks; nothing else matches it.
TEST(Texto, CodigosGuardados)
{
    const struct { const char* guardado; const char* codigo; bool mesmo; } casos[] = {
        {"ELÉTRICO", "ELÉTRICO", true},      {"ELETRICO", "ELÉTRICO", true},        {"Elétrico", "ELÉTRICO", true},
        {" eletrico ", "ELÉTRICO", true},     {"Motor Cliente", "MOTOR CLIENTE", true}, {"AÇO CARBONO", "Aço Carbono", true},
        {"LATAO", "Latão", true},             {"ESTRELA / TRIANGULO", "ESTRELA/TRIANGULO", true},
        {"TURBINA", "ELÉTRICO", false},       {"A DIESEL", "A GASOLINA", false},      {"ELETRICA", "ELÉTRICO", false},
        {"", "", false},                      {" ", "", false},                       {"", "COM", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(mesmoCodigo(QString::fromUtf8(c.guardado), QString::fromUtf8(c.codigo)), c.mesmo) << c.guardado << " / " << c.codigo;
    EXPECT_EQ(chaveCodigo(QStringLiteral("Aço Carbono")), QStringLiteral("ACOCARBONO"));
}

TEST(Texto, TiraApostrofo)
{
    EXPECT_EQ(Tira_Apostrofo("D'AGUA"), "DAGUA");
    EXPECT_EQ(Tira_Apostrofo("'a'b'"), "ab");
    EXPECT_EQ(Tira_Apostrofo("SEM"), "SEM");
}

TEST(Texto, Capitaliza)
{
    const struct { const char* entrada; const char* saida; } casos[] = {
        {"", ""},
        {"SÃO PAULO", "São paulo"},
        {"ÁGUA", "Água"},
        {"âNCORA", "âncora"},
        {"bomba CENTRÍFUGA", "Bomba centrífuga"},
        {"ÀS ÊXITO", "Às êxito"}, // the first letter keeps its case; every later capital is lowered
        {"SELO MECÂNICO", "Selo mecânico"},
        {"CÂMARA", "Câmara"},
        {"ÔNIBUS À VÊ", "Ônibus à vê"},
        {"PÊSSEGO PÔR", "Pêssego pôr"},
        {"ÇAÍ ÜÑÈ", "Çaí üñè"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Capitaliza(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
}

TEST(Texto, PolegadaDN)
{
    const struct { const char* entrada; const char* saida; } casos[] = {
        {"0", "0"}, {"3/4", "19"}, {"1", "25"}, {"1 1/4", "32"}, {"1 1/2", "40"}, {"2", "50"}, {"2 1/2", "65"},
        {"3", "80"}, {"4", "100"}, {"R 4", "100"}, {"5", "125"}, {"6", "150"}, {"8", "200"}, {"R 8", "200"},
        {" 4", " 4"}, {"4\"", "4\""}, {"r 4", "r 4"}, {"10", "10"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Polegada_DN(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
}

TEST(Texto, LerNumero)
{
    EXPECT_DOUBLE_EQ(*lerNumero("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(*lerNumero(""), 0.0);
    EXPECT_DOUBLE_EQ(*lerNumero(" 100 "), 100.0);
    EXPECT_FALSE(lerNumero("abc").has_value());
    EXPECT_FALSE(lerNumero("1,2,3").has_value());
    EXPECT_DOUBLE_EQ(paraNumero("x"), 0.0);
    EXPECT_EQ(formataNumero(12.5), "12,500");
}

TEST(Texto, LerInteiro)
{
    const struct { const char* texto; std::optional<int> valor; } casos[] = {
        {"2", 2}, {" 12 ", 12}, {"-3", -3}, {"", std::nullopt}, {"1,5", std::nullopt}, {"2a", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(lerInteiro(QString::fromUtf8(c.texto)), c.valor) << c.texto;
}

// The two figures of an "x above y" sentence read apart and the right way round: the decimals
// asked, more where those read equal, and the larger rounded up, the smaller down, when even four
// more do not tell them apart. Equal values (the exact boundary, where nothing is above) and a
// pair in the wrong order are written with the decimals asked.
TEST(Texto, FigurasComparadasSempreDistintas)
{
    const double depoisDe4349 = std::nextafter(4.3492, 5.0);
    const struct {
        double maior, menor;
        int casasMaior, casasMenor;
        const char* textoMaior;
        const char* textoMenor;
    } casos[] = {
        {10, 4, 2, 2, "10,00", "4,00"},
        {4.36, 4.349, 2, 2, "4,36", "4,35"},
        {4.3492, 4.349, 2, 2, "4,3492", "4,3490"},       // 4,35 and 4,349 each read equal
        {4.3501, 4.35, 2, 2, "4,3501", "4,3500"},
        {4.3500001, 4.35, 2, 2, "4,350001", "4,350000"}, // closer than six decimals tell
        {depoisDe4349, 4.3492, 2, 2, "4,349201", "4,349200"},
        {2271.04, 2271, 1, 0, "2271,04", "2271,0"},      // 2271,0 would read as 2271
        {10.4, 10.36, 0, 1, "10,4", "10,36"},            // 10 would read below 10,4
        {2.2711, 2.2705, 2, 2, "2,2711", "2,2705"},
        {4.35, 4.35, 2, 2, "4,35", "4,35"},              // the boundary itself
        {4.349, 4.3492, 2, 2, "4,35", "4,35"},           // not above
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.maior << " above " << c.menor);
        const FigurasComparadas f = figurasComparadas(c.maior, c.menor, c.casasMaior, c.casasMenor);
        EXPECT_EQ(f.maior, QString::fromUtf8(c.textoMaior));
        EXPECT_EQ(f.menor, QString::fromUtf8(c.textoMenor));
        if (c.maior > c.menor) {
            EXPECT_GT(paraNumero(f.maior), paraNumero(f.menor));
        }
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(figurasComparadas(nan, 1, 2).menor, "1,00");
}
