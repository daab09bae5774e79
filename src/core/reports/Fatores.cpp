/*
 * Settles which currencies of a report need a conversion factor, asks for them and applies them to
 * money values. pedeFatores takes the questions from perguntasFator, reads each answer through
 * leFator and builds a Fatores in the order asked. That object then converts the rows' values and
 * writes the factor text and bracket label. The slot of each entry decides both its place in the
 * questions and its place in the printed text.
 */
#include "reports/Fatores.h"

#include "documents/Formato.h"
#include "text/Texto.h"

#include <algorithm>

namespace vortiga::gerencial {

namespace {

const QString kFpk = QStringLiteral("FPK");
const QString kUsd = QStringLiteral("US$");

// The default currency is tested first, so a default of US$ lands in Padrao and not in Usd.
SlotFator slotDe(const QString& moeda, const QString& padrao)
{
    if (moeda == padrao)
        return SlotFator::Padrao;
    if (moeda == kFpk)
        return SlotFator::Fpk;
    if (moeda == kUsd)
        return SlotFator::Usd;
    return SlotFator::Outra;
}

// Order of the entries in the factor text.
int ordemTexto(SlotFator s)
{
    switch (s) {
    case SlotFator::Fpk: return 0;
    case SlotFator::Usd: return 1;
    case SlotFator::Padrao: return 2;
    case SlotFator::Outra: break;
    }
    return 3;
}

} // namespace

std::vector<PerguntaFator> perguntasFator(const QStringList& moedasDasLinhas, const QString& escolhida,
                                          const QString& padrao)
{
    std::vector<PerguntaFator> daSlot, outras;
    auto jaTem = [](const std::vector<PerguntaFator>& l, const QString& m) {
        return std::any_of(l.begin(), l.end(), [&](const PerguntaFator& p) { return p.moeda == m; });
    };
    // With rows in R$, EUR, FPK, R$, chosen US$ and default R$, the questions come out as R$, FPK,
    // EUR: EUR waits in the second list and the repeated R$ is skipped. The chosen currency is
    // compared as passed, while the row's is trimmed first.
    for (const QString& bruta : moedasDasLinhas) {
        const QString m = bruta.trimmed();
        if (m == escolhida || jaTem(daSlot, m) || jaTem(outras, m))
            continue;
        PerguntaFator p;
        p.slot = slotDe(m, padrao);
        p.moeda = m;
        p.mensagem = Mensagem("Digite o Fator de Conversão de %1 para %2.").arg(m).arg(escolhida);
        (p.slot == SlotFator::Outra ? outras : daSlot).push_back(std::move(p));
    }
    daSlot.insert(daSlot.end(), outras.begin(), outras.end());
    return daSlot;
}

numero::Campo campoFator()
{
    // Up to a thousand million: a factor the money figures it multiplies still hold.
    return numero::Campo::decimal().exigido().entre(0, 1e9);
}

std::optional<Decimal> leFator(const QString& digitado)
{
    // The reading's valor tells whether the text was accepted; its decimal is what the caller
    // gets.
    const numero::Leitura l = numero::le(digitado, campoFator());
    if (!l.valor)
        return std::nullopt;
    return l.decimal;
}

namespace {

// A factor read, written as the factor text prints it: a decimal point, the decimals typed.
QString escrito(const Decimal& fator, const QString& digitado)
{
    const QString t = digitado.trimmed();
    const qsizetype marca = t.indexOf(numero::separadores().decimal);
    // Counts the characters after the decimal mark, at most six: "2,50" with a comma mark has it
    // at index 1 of 4 characters, so 2 places are kept. Without a mark there are none.
    const int casas = marca < 0 ? 0 : int(std::min<qsizetype>(6, t.size() - marca - 1));
    return fator.texto(casas);
}

} // namespace

Fatores::Fatores(QString padrao, std::vector<EntradaFator> entradas)
    : padrao_(std::move(padrao)), entradas_(std::move(entradas))
{
}

// Looks up by currency code and not by slot; the first entry that matches wins.
Decimal Fatores::fator(const QString& moeda) const
{
    const QString m = moeda.trimmed();
    for (const EntradaFator& e : entradas_)
        if (e.moeda == m)
            return e.fator;
    return Decimal(1);
}

Decimal Fatores::converte(const Decimal& valor, const QString& moeda) const
{
    return convertido(valor, fator(moeda));
}

Decimal Fatores::convertido(const Decimal& valor, const Decimal& fator)
{
    // Converted first, then rounded: a stored value with more places than cents keeps them through
    // the factor (1 234 567,891234567 x 5 is 6 172 839,46, not 6 172 839,45).
    return (valor * fator).arredonda(2);
}

QString Fatores::texto(quint8 idioma) const
{
    // Sorts pointers so that entradas_ keeps the order asked. The sort must be stable, because all
    // the currencies of slot Outra share rank 3 and would otherwise lose that order.
    std::vector<const EntradaFator*> ordem;
    for (const EntradaFator& e : entradas_)
        ordem.push_back(&e);
    std::stable_sort(ordem.begin(), ordem.end(),
                     [](const EntradaFator* a, const EntradaFator* b) { return ordemTexto(a->slot) < ordemTexto(b->slot); });
    const documentos::Formato numeros = documentos::Formato::doIdioma(idioma);
    QStringList partes;
    for (const EntradaFator* e : ordem) {
        const QString de = idioma == 2 ? QStringLiteral("from ") : QStringLiteral("de ");
        partes << de + e->moeda + QStringLiteral(" => ") + numeros.texto(e->digitado);
    }
    return partes.join(QStringLiteral(" / "));
}

int Fatores::brancosColchete() const
{
    // Takes the highest text rank among the entries, which is the rank of the last one texto
    // writes; -1 stands for no entry. FPK and US$ together give rank 1, hence 25 blanks.
    int maior = -1;
    for (const EntradaFator& e : entradas_)
        maior = std::max(maior, ordemTexto(e.slot));
    switch (maior) {
    case -1: return 0;
    case 0: return 12;
    case 1: return 25;
    default: return 37;
    }
}

QString Fatores::aberturaColchete(quint8 idioma)
{
    switch (idioma) {
    case 1: return QStringLiteral("(Factor de Conversion:");
    case 2: return QStringLiteral("(Convertion Factor:");
    default: return QStringLiteral("(Fator de Conversão:");
    }
}

QString Fatores::colchete(quint8 idioma) const
{
    const int n = brancosColchete();
    if (n == 0)
        return {};
    return aberturaColchete(idioma) + QString(n, QLatin1Char(' ')) + QLatin1Char(')');
}

Fatores pedeFatores(const QStringList& moedasDasLinhas, const QString& escolhida, const QString& padrao,
                    const Perguntador& pergunta)
{
    std::vector<EntradaFator> entradas;
    for (const PerguntaFator& p : perguntasFator(moedasDasLinhas, escolhida, padrao)) {
        EntradaFator e;
        e.slot = p.slot;
        e.moeda = p.moeda;
        // Works on a copy, so a refused answer stays with this question and the next one starts
        // without it.
        PerguntaFator q = p;
        for (;;) {
            // Without a callback each question counts as cancelled and the factor is 1, so the
            // loop still ends.
            const std::optional<QString> r = pergunta ? pergunta(q) : std::optional<QString>();
            if (!r) {
                e.digitado = QStringLiteral("1");
                e.fator = Decimal(1);
                break;
            }
            if (const auto f = leFator(*r)) {
                e.digitado = escrito(*f, *r);
                e.fator = *f;
                break;
            }
            // Asked again, saying why, with the answer as typed.
            q.digitado = *r;
            q.recusa = numero::recusa(numero::le(*r, campoFator()), QStringLiteral("Fator de Conversão"), campoFator());
        }
        entradas.push_back(std::move(e));
    }
    return Fatores(padrao, std::move(entradas));
}

} // namespace vortiga::gerencial
