#pragma once
// The table of typed texts every number field of the data sheets and of the scope pages is tried
// with, in Portuguese and in English: a value typed with its thousands separator (where the field
// has no limit below it), stored, shown again on reopening in the interface language and read back
// alike; and the texts the field refuses by name (an exponent, letters, a separator out of place,
// a sign, a fraction or more decimals than it takes, a value beyond its limit).
#include "scope/Horizontal.h"
#include "session/Sessao.h"
#include "text/Numero.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace vortiga::teste {

// A number as a user types it in language `idioma` (0 Portuguese, 2 English): thousands grouped,
// `casas` decimals.
inline QString digitado(double x, int casas, int idioma)
{
    const numero::Separadores s = numero::separadores(idioma);
    const QString t = QString::number(std::abs(x), 'f', casas);
    QString inteira = t.section(QLatin1Char('.'), 0, 0);
    const QString fracao = t.section(QLatin1Char('.'), 1);
    for (qsizetype i = inteira.size() - 3; i > 0; i -= 3)
        inteira.insert(i, s.milhar);
    return (x < 0 ? QStringLiteral("-") : QString()) + inteira + (fracao.isEmpty() ? QString() : s.decimal + fracao);
}

// The value typed into the `i`-th field, within what the field takes: above a thousand wherever the
// field has no limit below it, so that the thousands separator is typed.
inline double valorDoCampo(const numero::Campo& c, size_t i)
{
    const double n = static_cast<double>(i % 40);
    if (c.maximo && *c.maximo <= 100)
        return c.casas == 0 ? 50 + n : 50.25 + n;
    if (c.casas == 0)
        return 1200 + n;
    if (c.casas == 1)
        return 1200.5 + n;
    return 1200.25 + n;
}

// The decimals a value is typed with in a field of kind `c`.
inline int casasDigitadas(const numero::Campo& c)
{
    return c.casas < 0 ? 2 : c.casas;
}

// What a field of kind `c` refuses in language `idioma`.
inline std::vector<QString> recusados(const numero::Campo& c, int idioma)
{
    std::vector<QString> r{QStringLiteral("1e3"), QStringLiteral("12abc")};
    r.push_back(idioma == 2 ? QStringLiteral("1,5") : QStringLiteral("1.5")); // a thousands separator out of place
    if (!c.sinal)
        r.push_back(QStringLiteral("-3"));
    if (c.casas == 0)
        r.push_back(idioma == 2 ? QStringLiteral("2.5") : QStringLiteral("2,5"));
    if (c.casas > 0)
        r.push_back(digitado(1.0 + std::pow(10.0, -(c.casas + 1)), c.casas + 1, idioma));
    if (c.maximo)
        r.push_back(digitado(*c.maximo + 1, 0, idioma));
    return r;
}

// The scope page of a family: its state, its number fields, the choices that enable them all, the
// save and the checks.
template <class E>
struct NumerosDaPagina {
    std::function<E()> carrega;
    std::function<std::vector<escopo::CampoNumero>(const E&)> numeros;
    std::function<void(E&)> prepara; // every group that holds a number field included
    std::function<void(const E&)> grava;
    std::function<void(const E&)> verifica;
    std::map<QString, double> valores; // a field's value where the page keeps it in a range
    QStringList naoGuardados;          // inputs of a look-up the save does not keep (read, not stored)
};

// Types a value into every number field in Portuguese and in English, saves, reopens and reads each
// field back; then types each refused text into one field at a time: the check names that field and
// what was typed.
template <class E>
void confereNumeros(const NumerosDaPagina<E>& p)
{
    const int idiomaAntes = sessao().Idioma_Sistema;
    for (const int idioma : {0, 2}) {
        SCOPED_TRACE(idioma);
        sessao().Idioma_Sistema = idioma;
        E e = p.carrega();
        if (p.prepara)
            p.prepara(e);
        const std::vector<escopo::CampoNumero> campos = p.numeros(e);
        ASSERT_FALSE(campos.empty());
        std::vector<double> esperado(campos.size());
        for (size_t i = 0; i < campos.size(); ++i) {
            const auto fixo = p.valores.find(QString::fromUtf8(campos[i].campo));
            esperado[i] = fixo != p.valores.end() ? fixo->second : valorDoCampo(campos[i].tipo, i);
            *const_cast<QString*>(campos[i].texto) = fixo != p.valores.end()
                                                         ? numero::mostra(esperado[i], -1, idioma)
                                                         : digitado(esperado[i], casasDigitadas(campos[i].tipo), idioma);
        }
        ASSERT_NO_THROW(p.grava(e));

        const E relida = p.carrega();
        const std::vector<escopo::CampoNumero> lidos = p.numeros(relida);
        ASSERT_EQ(lidos.size(), campos.size());
        for (size_t i = 0; i < lidos.size(); ++i) {
            if (p.naoGuardados.contains(QString::fromUtf8(lidos[i].campo)))
                continue;
            const numero::Leitura l = numero::le(*lidos[i].texto, numero::Campo::comSinal(), idioma);
            EXPECT_TRUE(l.valor && std::abs(*l.valor - esperado[i]) < 1e-9)
                << lidos[i].campo << " typed " << campos[i].texto->toStdString() << " shows " << lidos[i].texto->toStdString();
        }

        for (size_t i = 0; i < lidos.size(); ++i)
            for (const QString& t : recusados(lidos[i].tipo, idioma)) {
                E w = relida;
                *const_cast<QString*>(p.numeros(w)[i].texto) = t;
                try {
                    p.verifica(w);
                    ADD_FAILURE() << lidos[i].campo << " took " << t.toStdString();
                } catch (const escopo::EntradaInvalida& x) {
                    EXPECT_EQ(x.objeto, QString::fromUtf8(lidos[i].campo)) << t.toStdString();
                    EXPECT_TRUE(x.aviso().texto().contains(t)) << lidos[i].campo << " " << x.aviso().texto().toStdString();
                }
            }
    }
    sessao().Idioma_Sistema = idiomaAntes;
}

} // namespace vortiga::teste
