#pragma once
// The messages of the registers that name a field by its caption, as the form shows it, the one check
// of their texts against the widths of their columns, and the limits of their number fields.
#include "db/Sql.h"
#include "text/Mensagem.h"
#include "text/Numero.h"
#include "text/Texto.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <initializer_list>
#include <optional>

namespace vortiga::cadastros {

// A required field left empty: "O campo "<caption>" é obrigatório.", the caption translated too.
inline Mensagem mensagemObrigatorio(const QString& legenda)
{
    return Mensagem("O campo \"%1\" é obrigatório.").termo(legenda);
}

// A text longer than its column: "O campo "<caption>" tem no máximo <width> caracteres.", the
// caption translated too.
inline Mensagem mensagemLargura(const QString& legenda, int largura)
{
    return Mensagem("O campo \"%1\" tem no máximo %2 caracteres.").termo(legenda).arg(largura);
}

// A number field of a register and the values it takes, bounds included: what no such value can be
// (a negative weight, a counter wider than the five digits of the proposal number, a discount above
// 100 %) is refused, naming the field and its limits. The registers check a value only when it was
// typed: a value as stored is written back untouched, whatever it is.
struct FaixaCampo {
    const char* legenda; // the field's caption
    double minimo, maximo;
    const char* unidade = ""; // written after the limits ("kg", "%"); empty for none

    // False for a value outside the limits, NaN and the infinities included.
    bool contem(double v) const { return v >= minimo && v <= maximo; }

    // "O campo "<caption>" aceita valores de <minimo> a <maximo> <unidade>.", the caption translated
    // too, the limits in the interface's number format.
    Mensagem mensagem() const
    {
        const QString ate = *unidade ? numero::mostra(maximo) + QLatin1Char(' ') + QString::fromUtf8(unidade)
                                     : numero::mostra(maximo);
        return Mensagem("O campo \"%1\" aceita valores de %2 a %3.")
            .termo(QString::fromUtf8(legenda))
            .arg(numero::mostra(minimo))
            .arg(ate);
    }

    // The kind of field the one reader of typed numbers reads it as: any sign (a value outside the
    // limits is refused naming them), whole numbers only when `inteiro`.
    numero::Campo campo(bool inteiro = false) const
    {
        numero::Campo c = inteiro ? numero::Campo::inteiro() : numero::Campo::decimal();
        c.sinal = true;
        return c;
    }

    // A typed text read by the one reader in the interface language's format ("1.200" is 1200 in
    // Portuguese and Spanish, "1,200" in English): its value (nothing for an empty text), or the
    // refusal that names the field (not a number, an exponent, a thousands separator out of place, a
    // fraction where it takes whole numbers). The limits are checked by the caller.
    struct Lido {
        std::optional<double> valor;
        Mensagem recusa; // empty when read
        bool lido() const { return recusa.vazia(); }
    };
    Lido le(const QString& texto, bool inteiro = false) const
    {
        const numero::Leitura l = numero::le(texto, campo(inteiro));
        if (l.lido())
            return {l.valor, {}};
        return {std::nullopt, numero::recusa(l, QString::fromUtf8(legenda), campo(inteiro))};
    }
};

// A text of a register, the column of the table it is written into, and the field it was typed in
// (`campo`: the register's code of the field, or its caption).
template <class Campo>
struct TextoColuna {
    const QString& valor;
    const char* coluna;
    Campo campo;
};

// A text longer than its column: its field, its column and the column's width.
template <class Campo>
struct Excesso {
    Campo campo;
    const char* coluna;
    int largura;
};

// The first of `textos` longer than the width its column of `tabela` declares on the database
// (db::largurasTexto: the width the form's field stops typing at), so that both databases keep the
// same texts and none is ever cut; nothing when every text fits. A column that declares no width
// takes any length. Throws db::DbError.
template <class Campo>
std::optional<Excesso<Campo>> passaDaColuna(const QSqlDatabase& db, const QString& tabela,
                                               std::initializer_list<TextoColuna<Campo>> textos)
{
    const QHash<QString, int> larguras = db::largurasTexto(db, tabela);
    for (const TextoColuna<Campo>& t : textos) {
        const int largura = larguras.value(QString::fromLatin1(t.coluna).toUpper());
        if (largura > 0 && t.valor.size() > largura)
            return Excesso<Campo>{t.campo, t.coluna, largura};
    }
    return std::nullopt;
}

} // namespace vortiga::cadastros
