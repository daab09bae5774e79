#pragma once
// Pieces shared by the vertical and submersible data sheets: their fonts, header band and page
// set-up, the list of scope items that fills free lines in turn, the scope rows in a fixed order
// and the plain text of a stored value.
#include "documents/FolhasDados.h"
#include "documents/Formato.h"
#include "documents/Relatorio.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace vortiga::documentos::folhasVB {

// The fonts of captions and of values.
inline const relatorio::Fonte kLegenda = relatorio::fonte(10);
inline const relatorio::Fonte kValor = relatorio::fonte(10, true);

// One sheet a line of `linhas`: the page `detalhe` filled for each line by `prepara`.
relatorio::Relatorio folhaPorLinha(const AmbienteFolhas& a, const std::vector<int>& linhas, const QString& nome,
                                   const QString& titulo, relatorio::Banda detalhe,
                                   void (*prepara)(const AmbienteFolhas&, relatorio::Banda&, int));

// The header and model band of a line: client, reference, item, quantity, tag, proposal, model
// and size.
void poeCabecalho(relatorio::Banda& b, const AmbienteFolhas& a, const DadosPagina& d);

// The names of `n` list lines: prefixo + "01", prefixo + "02", ...
QStringList nomesDaLista(const QString& prefixo, int n);

// Writes `texto` into the first line of `nomes` (in that order) whose text is empty; when every
// line holds a text the new text is dropped (the list holds what fits on the page).
void acrescentaNaLista(relatorio::Banda& b, const QStringList& nomes, const QString& texto);

// The scope rows of a line in the order of their key (family letter, then kind), the order in
// which the embedded database returns them; the server returns the same rows in any order.
std::vector<QSqlRecord> emOrdemDaChave(std::vector<QSqlRecord> rows);

// A stored value as plain text: a number in its shortest decimal form with the formatter's decimal
// separator, a text as it is, nothing for null.
QString valorGravado(const Formato& f, const QVariant& v);
QString valorGravado(const Formato& f, const QSqlRecord& r, const QString& coluna);

// A value of a row formatted with `figura`; zero in that format when the row is missing.
QString numeroDaLinha(const Formato& f, const QSqlRecord* r, const QString& coluna, const QString& figura);

// `texto` translated; an empty text stays empty.
QString traduzido(const std::function<QString(const QString&)>& traduz, const QString& texto);

} // namespace vortiga::documentos::folhasVB
