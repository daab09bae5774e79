/*
 * Checks that a password hash accepts its own password and refuses a wrong one, and that stored
 * text which is no valid hash is refused.
 */
#include "auth/Senha.h"

#include <gtest/gtest.h>

using namespace vortiga::auth;

TEST(Senha, HashConfereESalga)
{
    const QString a = hashSenha("Pz7Hv2c", 1000);
    const QString b = hashSenha("Pz7Hv2c", 1000);
    EXPECT_TRUE(ehHash(a));
    EXPECT_NE(a, b) << "each hash has its own salt";
    EXPECT_FALSE(a.contains("Pz7Hv2c"));
    EXPECT_TRUE(confereSenha("Pz7Hv2c", a));
    EXPECT_TRUE(confereSenha("Pz7Hv2c", b));
    // Same letters in the other case: the comparison must be case-sensitive.
    EXPECT_FALSE(confereSenha("PZ7HV2C", a));
    EXPECT_FALSE(confereSenha("", a));
}

TEST(Senha, ValorArmazenadoQueNaoEHashNuncaConfere)
{
    // Each text is both stored value and typed password, so a fallback to plain comparison would
    // fail here.
    for (const char* armazenada : {"Pz7Hv2c", "", "pbkdf2-sha256$x$y$z", "pbkdf2-sha256$0$AAAA$AAAA", "md5$1$a$b"})
        EXPECT_FALSE(confereSenha(QString::fromLatin1(armazenada), QString::fromLatin1(armazenada))) << armazenada;
    EXPECT_FALSE(confereSenha("Pz7Hv2c", "Pz7Hv2c")) << "a clear password in the table never logs in";
}
