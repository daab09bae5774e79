/*
 * Prepares stored values, fixed sentences and letter lines for printing. Values go through the
 * dictionary or the format, sentences through the translator with their outer blanks kept, and
 * letter lines are joined before their punctuation is tidied. Format and translator come from the
 * caller. The unit helpers work on text already printed, where ehFigura decides whether comUnidade
 * may add a unit.
 */
#include "documents/Valor.h"

#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "translation/Dicionario.h"

#include <QRegularExpression>
#include <QSet>


namespace vortiga::documentos {

// Values that are not text take their form from `gravado` and skip the dictionary. A translated
// text is returned as it is; only one the dictionary leaves unchanged reaches f.texto.
QString valorImpresso(const QVariant& valor, const Formato& f, const Tradutor& traduz)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    if (valor.typeId() != QMetaType::QString)
        return f.gravado(valor);
    const QString t = valor.toString();
    // The value's own row, then its capitals' (the one rule of every form and document).
    if (const QString traduzido = traduzValor(t, traduz); traduzido != t)
        return traduzido;
    return f.texto(t);
}

QString textoFixo(const QString& portugues, const Tradutor& traduz)
{
    const QString t = portugues.trimmed();
    if (!traduz || t.isEmpty())
        return portugues;
    const QString traduzido = traduz(t);
    if (traduzido.isEmpty() || traduzido == t)
        return portugues;
    // `t` starts with a character that is not blank, so its first occurrence lies right after the
    // leading blanks.
    const qsizetype inicio = portugues.indexOf(t);
    return portugues.left(inicio) + traduzido + portugues.mid(inicio + t.size());
}

// A client record prints its RAZAO_SOCIAL even when empty; the notice is for a missing record
// only. The trade name follows it untranslated.
QString razaoDoCliente(const std::optional<QSqlRecord>& cliente, const QString& nomeFantasia, const Tradutor& traduz)
{
    if (cliente)
        return db::text(*cliente, QStringLiteral("RAZAO_SOCIAL"));
    const QString aviso = textoFixo(QStringLiteral("Cliente não cadastrado"), traduz);
    return nomeFantasia.trimmed().isEmpty() ? aviso : aviso + QStringLiteral(": ") + nomeFantasia.trimmed();
}

QStringList textosFixos(QStringList portugues, const Tradutor& traduz)
{
    for (QString& linha : portugues)
        linha = textoFixo(linha, traduz);
    return portugues;
}

// "Bomba  , motor;base" becomes "Bomba, motor; base". Only the plain space counts as a blank; tabs
// are copied.
QString pontuado(const QString& texto)
{
    const auto sinal = [](QChar c) {
        return c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char(':');
    };
    QString r;
    r.reserve(texto.size() + 4);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char(' ')) {
            // Blanks before a sign that follows a word go; a run of blanks inside a line is one.
            qsizetype j = i;
            while (j < texto.size() && texto.at(j) == QLatin1Char(' '))
                ++j;
            const bool inicio = r.isEmpty() || r.endsWith(QLatin1Char('\n'));
            const bool fim = j == texto.size() || texto.at(j) == QLatin1Char('\n');
            // Past this test `r` has a last character and `j` points inside the text, which
            // r.back() and texto.at(j) below rely on.
            if (inicio || fim) {
                r += texto.mid(i, j - i); // a line's own indent or trailing blanks stay
            } else if (!(sinal(texto.at(j)) && r.back().isLetterOrNumber())) {
                r += QLatin1Char(' ');
            }
            // The loop's own increment then lands on `j`, the first character after the run.
            i = j - 1;
            continue;
        }
        r += c;
        // A comma or a semicolon between two words is followed by a blank ("1,5" stays a number).
        if ((c == QLatin1Char(',') || c == QLatin1Char(';')) && i > 0 && i + 1 < texto.size() &&
            texto.at(i - 1).isLetter() && texto.at(i + 1).isLetter())
            r += QLatin1Char(' ');
    }
    return r;
}

// Neighbouring lines with text join into one paragraph; a blank line on either side gives a line
// break. "Prezados", "senhores", "", "Segue" become "Prezados senhores", an empty line and
// "Segue".
QString textoCarta(const QStringList& linhas)
{
    QString texto;
    bool anteriorComTexto = false;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const bool comTexto = !linhas[i].trimmed().isEmpty();
        if (i > 0) {
            if (!comTexto || !anteriorComTexto)
                texto += QLatin1Char('\n');
            else if (!texto.endsWith(QLatin1Char(' ')))
                texto += QLatin1Char(' ');
        }
        texto += linhas[i];
        anteriorComTexto = comTexto;
    }
    // Runs on the joined text, because the indent of a continued line ends up inside a paragraph
    // and must shrink to one blank.
    return pontuado(texto);
}

QString diametroBocalImpresso(const QVariant& valor, const Formato& f, const Tradutor& traduz)
{
    if (valor.typeId() == QMetaType::QString && !valor.isNull())
        return valorImpresso(db::apoio::bocalEmMilimetros(valor.toString()), f, traduz);
    return valorImpresso(valor, f, traduz);
}

// Accepts numbers parted by "/" or blanks, such as "1 1/2", "220/380" or "-5"; "220 V", "10 a 20"
// and an empty text fail.
bool ehFigura(const QString& impresso)
{
    static const QRegularExpression figura(QStringLiteral("^[-+]?\\d[\\d.,]*(\\s*[/ ]\\s*[-+]?\\d[\\d.,]*)*$"));
    return figura.match(impresso.trimmed()).hasMatch();
}

// Letter case counts: "kg" and "Kg" are listed, "KG" is not.
bool ehUnidade(const QString& impresso)
{
    static const QSet<QString> unidades{
        QStringLiteral("m"),       QStringLiteral("mca"),     QStringLiteral("m3/h"),    QStringLiteral("m³/h"),
        QStringLiteral("l/s"),     QStringLiteral("gpm"),     QStringLiteral("GPM"),     QStringLiteral("ft"),
        QStringLiteral("kgf/cm2"), QStringLiteral("kgf/cm²"), QStringLiteral("psi"),     QStringLiteral("bar"),
        QStringLiteral("cv"),      QStringLiteral("CV"),      QStringLiteral("hp"),      QStringLiteral("HP"),
        QStringLiteral("kW"),      QStringLiteral("V"),       QStringLiteral("A"),       QStringLiteral("Hz"),
        QStringLiteral("rpm"),     QStringLiteral("mm"),      QStringLiteral("Kg"),      QStringLiteral("kg"),
        QStringLiteral("°C"),      QStringLiteral("C"),       QStringLiteral("%"),       QStringLiteral("Cst"),
        QStringLiteral("cSt"),     QStringLiteral("cst"),     QStringLiteral("SSU"),     QStringLiteral("t/m3"),
        QStringLiteral("t/h"),     QStringLiteral("m/s"),     QStringLiteral("l/min"),   QStringLiteral("g/m³"),
        QStringLiteral("kg·m²"),   QStringLiteral("lb/ft³"),  QStringLiteral("Kgf/dm3"), QStringLiteral("Kg/dm3"),
        QStringLiteral("kgf/dm³"), QStringLiteral("mcl"),     QStringLiteral("ppm"),     QStringLiteral("mícrons"),
        QStringLiteral("Pol"),     QStringLiteral("h/dia"),   QStringLiteral("L")};
    return unidades.contains(impresso.trimmed());
}

// "12,5" with "m" gives "12,5 m", while "12 m" stays as it is, so a unit already there is not
// doubled. The result is trimmed in either case.
QString comUnidade(const QString& impresso, const QString& unidade)
{
    const QString v = impresso.trimmed();
    if (v.isEmpty() || unidade.isEmpty() || !ehFigura(v))
        return v;
    return v + QLatin1Char(' ') + unidade;
}

// The empty unit for a value that is not a number makes comUnidade leave the text alone.
QString unidadeMilimetros(const QVariant& valor)
{
    return Formato::numero(valor) ? QStringLiteral("mm") : QString();
}

} // namespace vortiga::documentos
