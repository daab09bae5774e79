#pragma once
// The words of what the program shows or prints, and what reads alike in every language: the checks
// that a document or a form speaks its language (a word of another language is a word that neither a
// translation nor a register gave) share them.
#include "db/Sql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace vortiga::teste {

// Names and codes that the program passes through the dictionary and that read the same in every
// language (checked by hand: none is a Portuguese word): makers, trade names, materials.
inline const char* const kNeutros[] = {
    "WQB", "VULKAN NOR-MEX", "FALK", "FLEXIBOX", "TETEFLEX", "SULMOTOR", "WEG/STANDARD", "SELOTEC", "VEDAMAX",
    "NIVELTEC", "PARTEC", "PTFE", "EPDM", "BUNA-N", "DIESEL", "Vulkan", "Falk", "Flexibox",
    // Makers and trade names the manual line editors offer.
    "ANTARES", "BURGMANN", "FLENDER", "FLOWSERVE", "JOHN CRANE", "NOR-MEX", "REXNORD", "STROMAG", "VULKAN", "ROTHATERM",
    // Alloys the selected pump offers for its parts.
    "DUPLEX", "MONEL", "K-MONEL", "NIRESIST", "KMONEL HARD",
    // Standards bodies.
    "ABNT",
    // The fonts the text editors offer.
    "Arial", "Times New Roman",
};

inline bool temLetra(const QString& t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
}

inline bool temDigito(const QString& t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// The words of a text: its runs of letters, folded to one case.
inline QStringList palavras(const QString& t)
{
    QStringList r;
    QString w;
    for (const QChar c : t + QLatin1Char(' ')) {
        if (c.isLetter()) {
            w += c;
        } else if (!w.isEmpty()) {
            r << w.toCaseFolded();
            w.clear();
        }
    }
    return r;
}

// A word without a vowel: a unit or an abbreviation ("mm", "x", "cSt", "BSP"), never a word of a
// language.
inline bool semVogal(const QString& palavra)
{
    for (const QChar c : palavra.toLower())
        if (QStringLiteral("aeiouyáàâãéêíóôõú").contains(c))
            return false;
    return true;
}

// An abbreviation of up to four unaccented capitals ("AISI", "SAE", "III").
inline bool sigla(const QString& palavra)
{
    if (palavra.size() > 4)
        return false;
    for (const QChar c : palavra)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    return true;
}

// Reads the same in every language: no letter at all; one word holding a digit or without a vowel
// (a code, a unit: "IP55", "4X10MM2", "cSt"); or a designation whose words are such codes and
// units, or abbreviations beside a code ("AISI 304", "NBR NM ISO 7-1", "A532 III A", "3 x 3000 mm").
inline bool neutro(const QString& t)
{
    if (!temLetra(t))
        return true;
    const QStringList palavras = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool comCodigo = std::any_of(palavras.begin(), palavras.end(), temDigito);
    return std::all_of(palavras.begin(), palavras.end(), [comCodigo](const QString& p) {
        return temDigito(p) || semVogal(p) || (comCodigo && sigla(p));
    });
}

// Every word of the texts of `tabelas`.
inline QSet<QString> palavrasDasTabelas(const QSqlDatabase& db, std::initializer_list<const char*> tabelas)
{
    QSet<QString> r;
    for (const char* tabela : tabelas) {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabela)));
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                if (q.value(i).typeId() == QMetaType::QString)
                    for (const QString& w : palavras(q.value(i).toString()))
                        r.insert(w);
    }
    return r;
}

} // namespace vortiga::teste
