/*
 * Runs against each database backend in turn: labels parented to a plain QObject are first
 * translated through the open database, then thinned by name. Both calls walk the same parent, so
 * the checks read its remaining children.
 */
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"
#include "translation/RotuloRelatorio.h"

#include <gtest/gtest.h>

using namespace vortiga;

class Relatorio : public teste::TesteBanco {};

TEST_P(Relatorio, TraduzRotulosERemoveGemeos)
{
    teste::BancoTeste b(GetParam());
    QObject relatorio;
    auto* titulo = new RotuloRelatorio(&relatorio, "lblTitulo", "Idioma");
    new RotuloRelatorio(&relatorio, "TradNome", "Inglês");
    new RotuloRelatorio(&relatorio, "TRADNome", "Espanhol");
    new QObject(&relatorio); // not a label: left alone
    Traduz_Relatorio(&relatorio, b.db(), 2);
    EXPECT_EQ(titulo->legenda, "Language");
    Remove_Trad(&relatorio);
    QStringList nomes;
    for (auto* r : relatorio.findChildren<RotuloRelatorio*>())
        nomes << r->objectName();
    // TradNome and TRADNome differ just in case, and the later one survives.
    EXPECT_EQ(nomes, QStringList({"lblTitulo", "TRADNome"}));
}

INSTANTIATE_TEST_SUITE_P(Bancos, Relatorio, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
