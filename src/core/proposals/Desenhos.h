#pragma once
// Export of a proposal's lines to the drawings database (alias "desenhos", table PROPOSTAS): one
// row per line number for the maker's drawing office, with the general data of the line and, for
// horizontal lines, the suction flange, the part materials, the motor, the coupling, the base and
// the mechanical seal taken from the line's HORIZONTAL row and accessory rows.
#include "db/Connection.h"
#include "install/Configuracao.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace vortiga {

// The setting that switches the export of the designer's accessory save on ("S").
bool exportacaoDesenhosLigada(const ConfiguracaoLocal& c);

// True when the horizontal accessory save of proposal `numero` exports to the drawings database:
// the designer's scratch proposal with the setting switched on.
bool exportaAoGravarAcessorios(const ConfiguracaoLocal& c, const QString& numero);

// The columns of PROPOSTAS after its key (NUM_PROPOSTA, LINHA_PROPOSTA), in the order written.
const QStringList& colunasDesenhos();

// Creates the table PROPOSTAS in the drawings database when it is missing.
void criaTabelaDesenhos(const QSqlDatabase& desenhos);

// The drawings database: the alias "desenhos" as `arquivoAlias` names it (an SQLite file
// desenhos.db in the data folder when it names nothing), opened unless already open, with its
// table PROPOSTAS. Throws db::DbError with the reason when it cannot be opened.
QSqlDatabase abreBancoDesenhos(const QString& arquivoAlias = db::aliasFile());

struct ResultadoExportacao {
    int linhas = 0;   // lines exported
    QString mensagem; // for the user: the count, or empty (nothing exported, or the scratch proposal)
};

// Copies the lines of the proposal's version `versao` (that version only) from `db` into
// PROPOSTAS of `desenhos`, inserting the row of a line number that is not there yet and updating
// it, all in one transaction on `desenhos`. On failure that transaction is rolled back, so the
// drawings database is left as it was, and db::DbError says which line or step failed.
ResultadoExportacao ExportaDadosZUDI(const QSqlDatabase& db, const QSqlDatabase& desenhos, const QString& numero,
                                     const QString& versao);

// As above, on the drawings database of abreBancoDesenhos().
ResultadoExportacao ExportaDadosZUDI(const QSqlDatabase& db, const QString& numero, const QString& versao);

} // namespace vortiga
