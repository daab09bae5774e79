#pragma once
// The messages of the registers that name a field by its caption, as the form shows it, and the one
// check of their texts against the widths of their columns.
#include "db/Sql.h"
#include "text/Mensagem.h"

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
