#pragma once
// Currency conversion factors of a report run. The rows' currencies are walked in row order; a
// currency other than the chosen one gets one question: the installation's default currency, FPK
// and US$ have their slots (the default first: a default of "US$" is asked under the default
// prompt), and any other currency is asked once after the slot questions, in order of first
// appearance. Every money value of a row is multiplied by the factor of its currency; a currency
// never asked multiplies by 1.
#include "pricing/Decimal.h"
#include "text/Mensagem.h"
#include "text/Numero.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vortiga::gerencial {

enum class SlotFator { Fpk, Usd, Padrao, Outra };

struct PerguntaFator {
    SlotFator slot = SlotFator::Outra;
    QString moeda;     // the currency asked about
    Mensagem mensagem; // "Digite o Fator de Conversão de %1 para %2." with the two currencies: the
                       // pattern is translated into the interface language, the currencies are not
    // Asked again after an answer that was not read: that answer as typed, and why it was refused.
    QString digitado;
    Mensagem recusa;
};

// The questions of a run, in the order they are asked.
std::vector<PerguntaFator> perguntasFator(const QStringList& moedasDasLinhas, const QString& escolhida,
                                          const QString& padrao);

// How a factor is read: a number of at least 0, read by the one reader of typed numbers in the
// interface language's format ("1.200,5" in Portuguese, "1,200.5" in English).
numero::Campo campoFator();
// A typed factor; nothing otherwise.
std::optional<Decimal> leFator(const QString& digitado);

struct EntradaFator {
    SlotFator slot = SlotFator::Outra;
    QString moeda;
    QString digitado; // as read, written with a decimal point and the decimals typed, without thousands
                      // separators ("1" when the question was cancelled)
    Decimal fator;
};

class Fatores {
public:
    Fatores() = default;
    Fatores(QString padrao, std::vector<EntradaFator> entradas);

    // The factor of a row's currency: the default-currency slot when it is the default currency,
    // else its own slot; 1 when that was never asked.
    Decimal fator(const QString& moeda) const;
    // A money value converted and then rounded to cents: the one place where the reports convert
    // money (the value as stored keeps its places until it is multiplied).
    Decimal converte(const Decimal& valor, const QString& moeda) const;
    // A money value times a factor, rounded to cents: what converte does with the factor of a
    // currency, for an amount whose factor the report settled otherwise (the planned sales).
    static Decimal convertido(const Decimal& valor, const Decimal& fator);

    const std::vector<EntradaFator>& entradas() const { return entradas_; }
    bool algumPerguntado() const { return !entradas_.empty(); }

    // The factor text: one entry per asked slot in the order FPK, US$, default currency, then the
    // other currencies in the order asked, joined by " / ": "de FPK => 2,5 / de R$ => 0,2". Each
    // factor as typed, its decimal separator the print language's ("5,5" typed prints "5.5" in
    // English). One language on the line: English writes "from " before every entry, FPK's too.
    // Empty when nothing was asked.
    QString texto(quint8 idioma) const;
    // Blanks of the bracket label, as the last entry written decides: 12 after FPK, 25 after US$,
    // 37 after the default currency or another currency; 0 when nothing was asked.
    int brancosColchete() const;
    // The bracket label: "(Fator de Conversão:" / "(Factor de Conversion:" / "(Convertion Factor:"
    // followed by brancosColchete() blanks and ")"; "" when nothing was asked. Each in the one
    // language of its line: the report members' own words, the Portuguese "Fator" never in a
    // Spanish or English line.
    QString colchete(quint8 idioma) const;
    // The bracket's opening text in a language, without blanks.
    static QString aberturaColchete(quint8 idioma);

private:
    QString padrao_;
    std::vector<EntradaFator> entradas_; // in the order asked
};

// Asks one question; nothing when it was cancelled.
using Perguntador = std::function<std::optional<QString>(const PerguntaFator&)>;

// Asks every question of the run through `pergunta`: a cancelled question gives "1", an answer
// that is not a number of at least 0 is asked again, with the answer and the reason of its refusal.
Fatores pedeFatores(const QStringList& moedasDasLinhas, const QString& escolhida, const QString& padrao,
                    const Perguntador& pergunta);

} // namespace vortiga::gerencial
