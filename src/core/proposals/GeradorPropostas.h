#pragma once
// A generator of proposals for benchmarks and tests: N proposal versions with rows in all fifteen
// proposal tables, spread over the years up to today, both demo divisions, their coordinators and
// estimators, clients of every market segment, the four classes, every status (with the split of
// value and pumps that status leaves) and the currencies "R$", "US$", "FPK" and "EUR". Numbers
// follow the proposal numbering (year digit, month, division, counter) with counters far above
// the demo's, so the generated rows never meet the demo's. Deterministic for a seed.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace vortiga::propostas {

struct OpcoesGerador {
    int quantas = 1000;          // proposal versions
    unsigned semente = 1;
    QDate hoje;                  // the last month generated (null: today)
    int meses = 36;              // months back from `hoje` the numbers spread over
    bool todasAsTabelas = true;  // rows in all fifteen tables (false: PROPOSTA and LINHA_PROPOSTA only)
};

struct ResumoGerador {
    int propostas = 0;           // versions written
    int linhas = 0;              // rows written over all tables
    QStringList divisoes;        // division codes used
    QStringList coordenadores;   // coordinator codes used
};

// Writes the proposals in one transaction (batched statements). Needs the demo's divisions, staff
// and clients (a new database); the item rows are copied from the demo's complete proposal (the
// version with rows in every item table: its lines and family rows whole, one row or a few of the
// other tables), the basic pump lines with their own counts and prices. On SQLite the page cache is
// enlarged while it writes. Throws db::DbError (nothing written).
ResumoGerador geraPropostas(const QSqlDatabase& db, const OpcoesGerador& opcoes);

} // namespace vortiga::propostas
