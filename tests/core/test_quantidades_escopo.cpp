// The typed quantities of the scope pages that count rows: the other items of the horizontal,
// vertical and slurry pages and the included supplies of the borehole page are whole numbers of 1
// or more, read through the one number reader and checked before anything is written, the refusal
// naming the field and what was typed.
#include "scope/Horizontal.h"
#include "scope/Polpa.h"
#include "scope/Submersa.h"
#include "scope/Vertical.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vortiga;
using namespace vortiga::escopo;

namespace {

struct Caso {
    const char* quantidade;
    const char* motivo; // "" accepted; otherwise a part of the refusal
};

// Read through the one number reader: a thousands point is no decimal mark, and each refusal says
// its own reason.
const Caso kCasos[] = {
    {"2", ""},
    {" 3 ", ""},
    {"12", ""},
    {"1.200", ""},
    {"1,5", "aceita só números inteiros"},
    {"1.5", "o ponto separa os milhares"},
    {"-3", "não aceita valor negativo"},
    {"1e3", "tem expoente"},
    {"0", "número inteiro de 1 em diante"},
    {"dois", "não é um número"},
};

// Runs `verifica` on a state whose quantity field is `quantidade` and checks the outcome.
void confere(const char* familia, const QString& campo, const std::function<void(const QString&)>& verifica)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(familia) + " \"" + c.quantidade + "\"");
        try {
            verifica(QString::fromUtf8(c.quantidade));
            EXPECT_EQ(*c.motivo, '\0') << "accepted";
        } catch (const EntradaInvalida& e) {
            EXPECT_NE(*c.motivo, '\0') << e.message().toStdString();
            EXPECT_EQ(e.campo, campo);
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.motivo))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(campo)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.quantidade).trimmed())) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("ada foi gravado")) << e.message().toStdString();
        }
    }
}

} // namespace

TEST(QuantidadesDoEscopo, OutrosItensHorizontais)
{
    confere("horizontal", QStringLiteral("Qtde (Outros acessórios 2)"), [](const QString& q) {
        EstadoEscopo e = estadoInicial();
        e.p2.outros[1] = {q, QStringLiteral("VALVULA GAVETA"), QStringLiteral("X1")};
        verificaEntradas(e);
    });
    // Without a quantity the item is not written: nothing to check.
    EstadoEscopo e = estadoInicial();
    e.p2.outros[0] = {QString(), QStringLiteral("VALVULA GAVETA"), QString()};
    EXPECT_NO_THROW(verificaEntradas(e));
}

TEST(QuantidadesDoEscopo, OutrosItensVerticais)
{
    confere("vertical", QStringLiteral("Qtde (Outros acessórios 3)"), [](const QString& q) {
        vertical::EstadoVertical e = vertical::estadoInicial();
        e.t1.outros[2] = {q, QStringLiteral("VALVULA GAVETA"), QString()};
        vertical::verificaEntradas(e);
    });
    // Without a quantity the item takes the number of pumps.
    vertical::EstadoVertical e = vertical::estadoInicial();
    e.t1.outros[0] = {QString(), QStringLiteral("VALVULA GAVETA"), QString()};
    EXPECT_NO_THROW(vertical::verificaEntradas(e));
}

TEST(QuantidadesDoEscopo, OutrosItensDaPolpa)
{
    confere("polpa", QStringLiteral("Qtde (Outros acessórios 1)"), [](const QString& q) {
        polpa::EstadoPolpa e = polpa::estadoInicial();
        e.p2.outros[0] = {q, QStringLiteral("VALVULA GAVETA"), QString()};
        polpa::verificaEntradas(e);
    });
}

TEST(QuantidadesDoEscopo, FornecimentosDaSubmersa)
{
    confere("abraçadeiras", QStringLiteral("Qtde (Abraçadeiras)"), [](const QString& q) {
        submersa::EstadoSubmersa e = submersa::estadoInicial();
        e.abracadeiras = {true, q, QStringLiteral("2")};
        submersa::verificaEntradas(e);
    });
    confere("fio", QStringLiteral("Qtde (Fio para Eletrodos)"), [](const QString& q) {
        submersa::EstadoSubmersa e = submersa::estadoInicial();
        e.fio = {true, q, QStringLiteral("14")};
        submersa::verificaEntradas(e);
    });
    // An included supply needs its quantity; one not included is not read.
    submersa::EstadoSubmersa e = submersa::estadoInicial();
    e.cabo = {true, QString(), QString(), QString()};
    EXPECT_THROW(submersa::verificaEntradas(e), EntradaInvalida);
    e.cabo = {false, QStringLiteral("1,5"), QString(), QString()};
    EXPECT_NO_THROW(submersa::verificaEntradas(e));
}
