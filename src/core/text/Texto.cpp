/*
 * Reads typed numbers, compares stored codes and writes figures for storage or for messages. The
 * readers are layered: lerNumero trims its text and passes it through Virgula_Ponto, and
 * lerNumeroFinito and paraNumero build on it, so all three read an empty text as 0. Writing splits
 * in two: formataNumero keeps a fixed decimal comma, while numeroMensagem and figurasComparadas go
 * through numero::mostra and follow the interface language.
 */
#include "text/Texto.h"

#include "db/Sql.h"
#include "text/Numero.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vortiga {

QString Virgula_Ponto(const QString& texto)
{
    QString r = texto;
    const qsizetype i = r.indexOf(QLatin1Char(','));
    if (i >= 0)
        r = r.left(i) + QLatin1Char('.') + r.mid(i + 1);
    if (r.isEmpty())
        r = QStringLiteral("0");
    return r;
}

QString chaveCodigo(const QString& texto)
{
    QString r;
    // Decomposition splits "É" into "E" and a combining accent; the loop then drops the accent as
    // a non-spacing mark, so "Elétrico" ends as "ELETRICO".
    const QString decomposto = texto.normalized(QString::NormalizationForm_D);
    r.reserve(decomposto.size());
    for (const QChar c : decomposto) {
        if (c.isSpace() || c.category() == QChar::Mark_NonSpacing)
            continue;
        r.append(c.toUpper());
    }
    return r;
}

bool mesmoCodigo(const QString& guardado, const QString& codigo)
{
    const QString k = chaveCodigo(guardado);
    // Without the emptiness test, a stored code of blanks alone would match a blank choice, both
    // keys being empty.
    return !k.isEmpty() && k == chaveCodigo(codigo);
}

QString Tira_Apostrofo(const QString& texto)
{
    QString r = texto;
    r.remove(QLatin1Char('\''));
    return r;
}

QString Capitaliza(const QString& texto)
{
    if (texto.isEmpty())
        return {};
    QString r;
    r.reserve(texto.size());
    const QChar c0 = texto.at(0);
    r.append(c0 >= QLatin1Char('a') && c0 <= QLatin1Char('z') ? QChar(c0.unicode() - 32) : c0);
    // Every capital after the first character is lowered, accented ones included (Â, Ê, Ô, À as
    // well as Á, Ã, Ç, É, Í, Ó, Õ, Ú): "CÂMARA" gives "Câmara".
    for (qsizetype i = 1; i < texto.size(); ++i)
        r.append(texto.at(i).toLower());
    return r;
}

QString Polegada_DN(const QString& texto)
{
    static const QHash<QString, QString> tabela = {
        {"0", "0"},     {"3/4", "19"},  {"1", "25"},  {"1 1/4", "32"}, {"1 1/2", "40"},
        {"2", "50"},    {"2 1/2", "65"}, {"3", "80"}, {"4", "100"},    {"R 4", "100"},
        {"5", "125"},   {"6", "150"},   {"8", "200"}, {"R 8", "200"},
    };
    // The match is exact: "1 1/2" gives "40", but the same size typed with two blanks inside comes
    // back as typed.
    return tabela.value(texto, texto);
}

static QString asciiUpper(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

QString Tipo_Campo(const QSqlDatabase& db, const QString& tabela, const QString& campo)
{
    const QString tipo = db::scalar(db, QStringLiteral("SELECT TIPO FROM ESQUEMA WHERE TABELA = ? AND CAMPO = ?"),
                                    {asciiUpper(tabela), asciiUpper(campo)})
                             .toString();
    // No row and an empty TIPO both end here as an empty text, and so as "C".
    return tipo.isEmpty() ? QStringLiteral("C") : tipo;
}

std::optional<double> lerNumero(const QString& texto)
{
    // Trimming comes first so that a field of blanks counts as empty and reads as 0. A text with
    // both marks is refused: "1.200,5" becomes "1.200.5", which is no number.
    const QString t = Virgula_Ponto(texto.trimmed());
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<double> lerNumeroFinito(const QString& texto)
{
    // The parser takes the words "inf" and "nan" as numbers, so success in lerNumero does not yet
    // mean a finite value.
    const std::optional<double> v = lerNumero(texto);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

double paraNumero(const QString& texto)
{
    return lerNumero(texto).value_or(0.0);
}

QString formataNumero(double valor, int casas)
{
    // QString::number ignores the locale and writes no thousands separator, so the only point to
    // replace is the decimal one.
    return QString::number(valor, 'f', casas).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString numeroMensagem(double valor, int casas)
{
    return numero::mostra(valor, casas);
}

FigurasComparadas figurasComparadas(double maior, double menor, int casasMaior, int casasMenor)
{
    casasMaior = std::max(0, casasMaior);
    casasMenor = std::max(0, casasMenor);
    if (!std::isfinite(maior) || !std::isfinite(menor) || !(maior > menor))
        return {numeroMensagem(maior, casasMaior), numeroMensagem(menor, casasMenor)};
    // Each rounded to the nearest at its decimals, and read back as written.
    for (int mais = 0; mais <= kCasasAMaisComparadas; ++mais) {
        const QString a = QString::number(maior, 'f', casasMaior + mais);
        const QString b = QString::number(menor, 'f', casasMenor + mais);
        // Compares the rounded texts, not the values. With 2 decimals, 1.004 and 1.003 both read
        // 1.00; one more decimal tells them apart and ends the loop.
        if (a.toDouble() > b.toDouble())
            return {numeroMensagem(maior, casasMaior + mais), numeroMensagem(menor, casasMenor + mais)};
    }
    // Closer than the last decimals tell: the larger rounded up, the smaller down (one step apart
    // at least, should the two meet at that scale).
    const int casas = std::max(casasMaior, casasMenor) + kCasasAMaisComparadas;
    // From here on values are counted in steps of the last decimal. For 1.00000004 above
    // 1.00000001 at 2 decimals, casas is 6: the smaller floors to 1000000 steps, the larger rises
    // to 1000001, and they print as 1.000000 and 1.000001 in English.
    const double escala = std::pow(10.0, casas);
    // A value within the noise of binary fractions of a step counts as that step.
    auto passo = [escala](double v, double (*arredonda)(double)) {
        const double x = v * escala;
        const double r = std::nearbyint(x);
        // A product such as 28.999999999999996 would otherwise floor to 28, a whole step too low.
        return std::abs(x - r) <= 1e-6 ? r : arredonda(x);
    };
    const double baixo = passo(menor, [](double x) { return std::floor(x); });
    const double cima = std::max(passo(maior, [](double x) { return std::ceil(x); }), baixo + 1);
    return {numeroMensagem(cima / escala, casas), numeroMensagem(baixo / escala, casas)};
}

std::optional<int> lerInteiro(const QString& texto)
{
    bool ok = false;
    // toInt fails on an empty text, on decimals and on a value beyond int, so unlike lerNumero an
    // empty field gives nothing rather than 0.
    const int v = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace vortiga
