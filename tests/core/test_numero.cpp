#include "text/Numero.h"

#include "exchange/Troca.h"
#include "proposals/Versoes.h"
#include "session/Sessao.h"
#include "text/Texto.h"
#include "translation/Dicionario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vortiga;
using numero::Campo;
using numero::Motivo;

namespace {

constexpr int PT = 0, ES = 1, EN = 2;

struct Caso {
    const char* texto;
    int idioma;
    Campo campo;
    Motivo motivo;
    double valor; // when read; NaN: read as no value
};

const char* nome(Motivo m)
{
    switch (m) {
    case Motivo::Lido: return "Lido";
    case Motivo::Vazio: return "Vazio";
    case Motivo::NaoNumero: return "NaoNumero";
    case Motivo::Expoente: return "Expoente";
    case Motivo::Sinal: return "Sinal";
    case Motivo::Fracao: return "Fracao";
    case Motivo::CasasDemais: return "CasasDemais";
    case Motivo::Milhar: return "Milhar";
    case Motivo::Minimo: return "Minimo";
    case Motivo::Maximo: return "Maximo";
    }
    return "?";
}

} // namespace

// What each typed text reads as, in each language and kind of field: a thousands separator is read as
// such, never as the decimal mark; nothing typed is dropped: a text is read whole or refused by name.
TEST(Numero, LeituraDoQueFoiDigitado)
{
    const double nada = std::numeric_limits<double>::quiet_NaN();
    const Campo dec = Campo::decimal();
    const Campo sinal = Campo::comSinal();
    const Campo inteiro = Campo::inteiro();
    const Campo umaCasa = Campo::decimal(1);
    const Campo porcento = Campo::decimal(2).entre(0, 100);
    static const std::string grande = "1" + std::string(400, '0');
    const Caso casos[] = {
        // Portuguese and Spanish: a point between thousands, a decimal comma.
        {"1.200", PT, dec, Motivo::Lido, 1200},
        {"1.200,5", PT, dec, Motivo::Lido, 1200.5},
        {"1.200,5", ES, dec, Motivo::Lido, 1200.5},
        {"1,5", PT, dec, Motivo::Lido, 1.5},
        {"1200,5", PT, dec, Motivo::Lido, 1200.5},
        {",5", PT, dec, Motivo::Lido, 0.5},
        {"5,", PT, dec, Motivo::Lido, 5},
        {"12.345.678,25", PT, dec, Motivo::Lido, 12345678.25},
        {" 7 ", PT, dec, Motivo::Lido, 7},
        {"+7", PT, dec, Motivo::Lido, 7},
        {"1.5", PT, dec, Motivo::Milhar, 0},
        {"1.50", ES, dec, Motivo::Milhar, 0},
        {"1.2000", PT, dec, Motivo::Milhar, 0},
        {".200", PT, dec, Motivo::Milhar, 0},
        {"1,200.5", PT, dec, Motivo::Milhar, 0},
        {"1,2,3", PT, dec, Motivo::Milhar, 0},
        {"1e3", PT, dec, Motivo::Expoente, 0},
        {"1,5E-2", PT, dec, Motivo::Expoente, 0},
        {"-3", PT, dec, Motivo::Sinal, 0},
        {"-3", PT, sinal, Motivo::Lido, -3},
        {"-1.200,5", PT, sinal, Motivo::Lido, -1200.5},
        {"-0", PT, dec, Motivo::Lido, 0},
        {"", PT, dec, Motivo::Lido, nada},
        {"   ", PT, dec, Motivo::Lido, nada},
        {"", PT, Campo::decimal().exigido(), Motivo::Vazio, 0},
        {"abc", PT, dec, Motivo::NaoNumero, 0},
        {"1 200", PT, dec, Motivo::NaoNumero, 0},
        {"nan", PT, dec, Motivo::NaoNumero, 0},
        {"inf", PT, dec, Motivo::NaoNumero, 0},
        {"-", PT, sinal, Motivo::NaoNumero, 0},
        {",", PT, dec, Motivo::NaoNumero, 0},
        {"12kg", PT, dec, Motivo::NaoNumero, 0},
        {"1,5", PT, inteiro, Motivo::Fracao, 0},
        {"1.200", PT, inteiro, Motivo::Lido, 1200},
        {"5,00", PT, inteiro, Motivo::Lido, 5},
        {"30,366", PT, umaCasa, Motivo::CasasDemais, 0},
        {"30,4", PT, umaCasa, Motivo::Lido, 30.4},
        {"30,40", PT, umaCasa, Motivo::Lido, 30.4},
        {"3", PT, porcento, Motivo::Lido, 3},
        {"100,5", PT, porcento, Motivo::Maximo, 0},
        {grande.c_str(), PT, dec, Motivo::Maximo, 0},
        // English: a comma between thousands, a decimal point.
        {"1,200", EN, dec, Motivo::Lido, 1200},
        {"1,200.5", EN, dec, Motivo::Lido, 1200.5},
        {"1.5", EN, dec, Motivo::Lido, 1.5},
        {"2.5", EN, dec, Motivo::Lido, 2.5},
        {"90.5", EN, dec, Motivo::Lido, 90.5},
        {"1,5", EN, dec, Motivo::Milhar, 0},
        {"1.200,5", EN, dec, Motivo::Milhar, 0},
        {"1e3", EN, dec, Motivo::Expoente, 0},
        {"-3", EN, dec, Motivo::Sinal, 0},
        {"1.5", EN, inteiro, Motivo::Fracao, 0},
    };
    for (const Caso& c : casos) {
        const numero::Leitura l = numero::le(QString::fromUtf8(c.texto), c.campo, c.idioma);
        EXPECT_EQ(nome(l.motivo), std::string(nome(c.motivo))) << '"' << c.texto << "\" language " << c.idioma;
        if (c.motivo != Motivo::Lido) {
            EXPECT_FALSE(l.valor) << c.texto;
            continue;
        }
        if (std::isnan(c.valor)) {
            EXPECT_TRUE(l.vazio()) << c.texto;
            continue;
        }
        ASSERT_TRUE(l.valor) << c.texto;
        EXPECT_DOUBLE_EQ(*l.valor, c.valor) << c.texto;
        ASSERT_TRUE(l.decimal) << c.texto;
        EXPECT_EQ(l.decimal->paraDouble(), c.valor) << c.texto;
    }
}

// A field shows a number in the format the reader takes back, to the same value, in every language.
TEST(Numero, OQueOCampoMostraELidoDeVolta)
{
    const double valores[] = {0, 1200.5, -3.25, 30.366, 1e-7, 123456789012.5, 0.1 + 0.2, 1.045};
    for (int idioma : {PT, ES, EN})
        for (double v : valores) {
            const QString t = numero::mostra(v, -1, idioma);
            const numero::Leitura l = numero::le(t, Campo::comSinal(), idioma);
            ASSERT_TRUE(l.valor) << t.toStdString();
            EXPECT_NEAR(*l.valor, v, std::abs(v) * 1e-14) << t.toStdString();
        }
    EXPECT_EQ(numero::mostra(1200.5, 2, PT), "1200,50");
    EXPECT_EQ(numero::mostra(1200.5, 2, EN), "1200.50");
    EXPECT_EQ(numero::mostra(30.366000000000003, -1, PT), "30,366");
    EXPECT_EQ(numero::mostra(-0.001, 2, PT), "0,00");
    EXPECT_EQ(numero::mostra(std::nan(""), 2, PT), "");
    EXPECT_EQ(numero::mostra(*Decimal::dePtBr("1.234,5"), 2, EN), "1234.50");
    EXPECT_EQ(numero::mostra(*Decimal::dePtBr("1.234,5"), -1, PT), "1234,5");
}

// Every refusal names the field, what was typed and the rule, in the three languages.
TEST(Numero, RecusaDizOCampoEOMotivoNasTresLinguas)
{
    const Campo faixa = Campo::decimal(2).entre(0, 999999999999.99);
    const struct {
        const char* texto;
        int idioma;
        Campo campo;
        const char* esperado;
    } casos[] = {
        {"1.5", PT, Campo::decimal(), "O valor de \"Vazão\" não foi lido: em \"1.5\", o ponto separa os milhares (1.200) e a vírgula os decimais (1,5)."},
        {"1,5", EN, Campo::decimal(), "The value of \"Flow\" was not read: in \"1,5\", the comma separates thousands (1,200) and the point decimals (1.5)."},
        {"1e3", ES, Campo::decimal(), "El valor de \"Caudal\" no fue leído: \"1e3\" tiene exponente; escriba el número por extenso (1000, no 1e3)."},
        {"-3", EN, Campo::decimal(), "\"Flow\" takes no negative value: \"-3\" was not read."},
        {"1,5", PT, Campo::inteiro(), "\"Vazão\" aceita só números inteiros: \"1,5\" não foi lido."},
        // A typed number beside the limit is written as the limit is.
        {"1000000000000", PT, faixa, "\"Vazão\" aceita valores de 0 a 999.999.999.999,99: \"1.000.000.000.000\" não foi lido."},
        {"1000000000000.5", EN, faixa, "\"Flow\" takes values from 0 to 999,999,999,999.99: \"1,000,000,000,000.5\" was not read."},
        {"1234567890123,5", ES, faixa, "\"Caudal\" acepta valores de 0 a 999.999.999.999,99: \"1.234.567.890.123,5\" no fue leído."},
        {"", ES, Campo::decimal().exigido(), "\"Caudal\" necesita un valor."},
    };
    for (const auto& c : casos) {
        const numero::Leitura l = numero::le(QString::fromUtf8(c.texto), c.campo, c.idioma);
        ASSERT_FALSE(l.lido()) << c.texto;
        const Mensagem m = numero::recusa(l, QStringLiteral("Vazão"), c.campo, c.idioma);
        const QString texto = m.texto([&](const QString& t) {
            if (t == QStringLiteral("Vazão"))
                return c.idioma == ES ? QStringLiteral("Caudal") : c.idioma == EN ? QStringLiteral("Flow") : t;
            return Traduz(QSqlDatabase(), t, quint8(c.idioma));
        });
        EXPECT_EQ(texto.toStdString(), c.esperado);
    }
    EXPECT_TRUE(numero::recusa(numero::le("5", Campo::decimal(), PT), "Vazão", Campo::decimal(), PT).vazia());
}

// A typed number a refusal quotes beside a limit is written as the limit: the language's thousands
// separator and decimal mark, the decimals typed; a text that is no number as typed.
TEST(Numero, CitadoComoOLimite)
{
    const struct {
        const char* digitado;
        int idioma;
        const char* citado;
    } casos[] = {
        {"999999999999,99", PT, "999.999.999.999,99"}, {"999999999999.99", EN, "999,999,999,999.99"},
        {"1500,50", ES, "1.500,50"},                   {" 12 ", PT, "12"},
        {"1.200,5", PT, "1.200,5"},                    {"abc", PT, "abc"},
        {"1e3", EN, "1e3"},                            {"99999999999999999999999", PT, "99999999999999999999999"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(numero::citado(QString::fromUtf8(c.digitado), c.idioma).toStdString(), c.citado) << c.digitado;
}

// Every figure a message of the interface names is written in the interface language's format: the
// figures of the selection's notices (numeroMensagem, figurasComparadas), the amounts of the import's
// completion and of the copy's question (numero::quantia, with thousands separators) and a number a
// column keeps as text ("7,5") as a form shows it (numero::mostraGuardado).
TEST(Numero, MensagensNoFormatoDoIdioma)
{
    const struct {
        int idioma;
        const char* figura;     // numeroMensagem(40.625, 1)
        const char* maior;      // figurasComparadas(3.4, 3.38, 1).maior
        const char* quantia;    // quantia(24289)
        const char* guardado;   // mostraGuardado("7,5")
        const char* importacao; // the part of the import's notice with the amounts
        const char* mantido;    // the line a copy keeps the price of
    } casos[] = {
        {PT, "40,6", "3,40", "24.289,00", "7,5", "gravado 21.100,00, pela planilha 21.600,00", "1 (9.870,00)"},
        {ES, "40,6", "3,40", "24.289,00", "7,5", "gravado 21.100,00, pela planilha 21.600,00", "1 (9.870,00)"},
        {EN, "40.6", "3.40", "24,289.00", "7.5", "gravado 21,100.00, pela planilha 21,600.00", "1 (9,870.00)"},
    };
    const quint8 antes = sessao().Idioma_Sistema;
    for (const auto& c : casos) {
        sessao().Idioma_Sistema = quint8(c.idioma);
        EXPECT_EQ(numeroMensagem(40.625, 1), QString::fromUtf8(c.figura)) << c.idioma;
        EXPECT_EQ(figurasComparadas(3.4, 3.38, 1).maior, QString::fromUtf8(c.maior)) << c.idioma;
        EXPECT_EQ(numero::quantia(Decimal(24289), 2), QString::fromUtf8(c.quantia)) << c.idioma;
        EXPECT_EQ(numero::mostraGuardado(QStringLiteral("7,5")), QString::fromUtf8(c.guardado)) << c.idioma;
        EXPECT_EQ(numero::mostraGuardado(QStringLiteral("46,0")), c.idioma == EN ? QStringLiteral("46.0") : QStringLiteral("46,0"));
        EXPECT_EQ(numero::mostraGuardado(QStringLiteral("B3D")), QStringLiteral("B3D"));
        troca::ResultadoImportacao r;
        r.outroPreco.push_back({{QStringLiteral("0"), 1}, QVariant(21100.0), Decimal(21600)});
        ASSERT_TRUE(r.avisoPrecos());
        EXPECT_TRUE(r.avisoPrecos()->texto().contains(QString::fromUtf8(c.importacao))) << r.avisoPrecos()->texto().toStdString();
        const std::optional<Mensagem> mantido = propostas::avisoPrecosMantidos({{1, QVariant(9870.0), false}});
        ASSERT_TRUE(mantido);
        EXPECT_TRUE(mantido->texto().contains(QString::fromUtf8(c.mantido))) << mantido->texto().toStdString();
    }
    sessao().Idioma_Sistema = antes;
}
