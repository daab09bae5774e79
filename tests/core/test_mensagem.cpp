// Messages translated by their pattern before their values are filled in.
#include "text/Mensagem.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace vortiga;

TEST(Mensagem, TraduzOModeloEDepoisPreencheOsValores)
{
    const QHash<QString, QString> ingles{{"Correção Viscosidade: Q=%1 e H=%2", "Viscosity Correction: Q=%1 and H=%2"},
                                         {"O valor de \"%1\" não é um número: \"%2\".", "The value of \"%1\" is not a number: \"%2\"."},
                                         {"Vazão", "Flow"},
                                         {"%1 e %2", "%2 then %1"},
                                         {"outra gravação alterou %1", "another save changed %1"},
                                         {"a linha \"%1\" do item %2", "the row \"%1\" of item %2"}};
    auto traduz = [&](const QString& t) { return ingles.value(t); }; // empty when there is no row
    struct Caso {
        Mensagem m;
        const char* portugues;
        const char* traduzida;
    };
    const Caso casos[] = {
        {Mensagem("Correção Viscosidade: Q=%1 e H=%2").arg(96.44, 'f', 1).arg(52.0, 'f', 1),
         "Correção Viscosidade: Q=96.4 e H=52.0", "Viscosity Correction: Q=96.4 and H=52.0"},
        // A word of the system among the values is translated too; a typed value is not.
        {Mensagem("O valor de \"%1\" não é um número: \"%2\".").termo("Vazão").arg(QString("Vazão")),
         "O valor de \"Vazão\" não é um número: \"Vazão\".", "The value of \"Flow\" is not a number: \"Vazão\"."},
        // Values in the translated order; a value holding "%1" is never taken for a placeholder.
        {Mensagem("%1 e %2").arg(QString("%2")).arg(7), "%2 e 7", "7 then %2"},
        // Without a dictionary row the Portuguese text stays.
        {Mensagem("Sem tradução: %1").arg(3), "Sem tradução: 3", "Sem tradução: 3"},
        // A placeholder without a value stays as it is.
        {Mensagem("Falta %1 e %2").arg(1), "Falta 1 e %2", "Falta 1 e %2"},
        // A part of the sentence with a pattern and values of its own: translated by its own row,
        // its values filled in, never taken for the outer pattern's placeholders.
        {Mensagem("outra gravação alterou %1").parte(Mensagem("a linha \"%1\" do item %2").arg(QString("BASE %2")).arg(1)),
         "outra gravação alterou a linha \"BASE %2\" do item 1", "another save changed the row \"BASE %2\" of item 1"},
        {Mensagem(), "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.m.texto(), QString::fromUtf8(c.portugues));
        EXPECT_EQ(c.m.texto(traduz), QString::fromUtf8(c.traduzida));
    }
    EXPECT_TRUE(Mensagem().vazia());
    EXPECT_FALSE(Mensagem("x").vazia());
}
