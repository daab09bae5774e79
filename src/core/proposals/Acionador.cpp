/*
 * Reads driver kinds, makes and attributes as text to tell combustion drivers from electric ones,
 * and to tell which driver and coupling rows the maker chooses and which of those are still
 * undecided. motorACombustao underlies acionadorEletrico, as escolhidoPeloFabricante underlies
 * deixadoADefinir. Nothing is kept between calls.
 */
#include "proposals/Acionador.h"

#include "text/Texto.h"

namespace vortiga::propostas {

namespace {

const char* const kCombustiveis[] = {"DIESEL", "GASOLINA"};

bool ehCombustivel(const QString& t)
{
    for (const char* c : kCombustiveis)
        if (mesmoCodigo(t, QLatin1String(c)))
            return true;
    return false;
}

} // namespace

bool motorACombustao(const QString& codigo)
{
    const QString t = codigo.trimmed();
    if (t.isEmpty())
        return false;
    if (ehCombustivel(t))
        return true;
    // A driver kind: "A " and the fuel.
    if (t.size() > 2 && t.at(0).toUpper() == QLatin1Char('A') && t.at(1) == QLatin1Char(' ') && ehCombustivel(t.mid(2)))
        return true;
    // A make: the fuel, "/" and the maker.
    const qsizetype barra = t.indexOf(QLatin1Char('/'));
    // There must be text before the slash: "DIESEL/X" tests "DIESEL", while "/DIESEL" and a text
    // without a slash give false.
    return barra > 0 && ehCombustivel(t.left(barra));
}

bool acionadorEletrico(const QString& tipo, const QString& marca)
{
    return !motorACombustao(tipo) && !motorACombustao(marca) && !mesmoCodigo(tipo, QStringLiteral("TURBINA"));
}

bool escolhidoPeloFabricante(const QString& tipo, const QString& ca6)
{
    if (tipo == QLatin1String("ACIONADOR"))
        return !mesmoCodigo(ca6, QStringLiteral("MOTOR CLIENTE")) && !mesmoCodigo(ca6, QStringLiteral("SEM MOTOR"));
    if (tipo == QLatin1String("LUVA ELASTICA"))
        return mesmoCodigo(ca6, QStringLiteral("WQB"));
    return false;
}

bool deixadoADefinir(const QString& tipo, const QString& ca6, const std::function<QString(int)>& ca)
{
    if (!escolhidoPeloFabricante(tipo, ca6))
        return false;
    const auto vazio = [&ca](int n) { return ca(n).trimmed().isEmpty(); };
    if (tipo == QLatin1String("ACIONADOR"))
        return vazio(2) || vazio(9);
    // Only a "LUVA ELASTICA" row with CA6 "WQB" gets this far.
    return vazio(5) || vazio(3);
}

} // namespace vortiga::propostas
