#pragma once
// The kinds of scope rows (ACESSORIO_PARA_BOMBA) and the names every document prints for them: one
// table for the fax pages, the price sheet and the data sheets' lists. Each name is a Portuguese
// text with its Spanish and English rows in the dictionary, printed in the document's language.
#include "pricing/PrecoLinha.h"
#include "documents/Valor.h"

#include <QSqlRecord>
#include <QString>

#include <utility>
#include <vector>

namespace vortiga::documentos {

// Every kind of the table with its Portuguese name, in key-word order.
const std::vector<std::pair<QString, QString>>& tiposDeEscopo();

// The Portuguese name of a kind; the key word itself for a kind the table does not know.
QString nomeDoTipo(const QString& tipo);

// The text a document prints for a scope row of a line of family `familiaLinha`: its DESCRICAO as
// every stored value prints (valorImpresso); when the row has none, the name of its kind in the
// print language for a row the line's price holds (precos::contaNaLinha under the line's rule
// `regra`: its own family letter, a price, under the sheet's rule not a packing, a kit or a
// submersible line's motor), as the sheet shows it by its kind; nothing for any other row without
// a description.
QString nomeDoAcessorioImpresso(const QSqlRecord& acessorio, const QString& familiaLinha, precos::RegraPreco regra,
                                const Formato& f, const Tradutor& traduz);

// The name of the item of a scope row whatever its price: its DESCRICAO as every stored value
// prints, or, without one, the name of its kind in the print language. What the client supplies is
// named so on the pages that list it his.
QString nomeDoItemImpresso(const QSqlRecord& acessorio, const Formato& f, const Tradutor& traduz);

// A scope row's name as the lists of the simplified proposal and the one-page sheets print it:
// its first letter a capital and its other letters small (Capitaliza), but every word that holds
// a digit as it stands, so that a frame, a power or a gauge keeps its letters ("BASE DOBRADA ATÉ
// CARC.200M" prints "Base dobrada até CARC.200M", never "carc.200m", which reads 200 metres).
QString nomeNaLista(const QString& nome);

} // namespace vortiga::documentos
