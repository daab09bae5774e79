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

// What the demo rows and the generator share. The split a status leaves of a version's value and
// pumps, as the status form saves it: open for "RE"/"EM", won for "GT", lost for "PE", cancelled
// for "CA"; a partial win ("GP") keeps half the pumps (at least one) and their share of the value
// and loses the rest; other statuses leave nothing.
struct DivisaoStatus {
    double aberto = 0, ganho = 0, perdido = 0, cancelado = 0;
    qint64 qAberto = 0, qGanho = 0, qPerdido = 0, qCancelado = 0;
};
DivisaoStatus divisaoDoStatus(const QString& status, double total, qint64 bombas);
// A reason code the status form stores for a status ("99" for a total win, "00"/"01" for a
// decline, a code of the status's range chosen by `n` otherwise; "" for an open proposal).
QString motivoDoStatus(const QString& status, unsigned n);
// A price in the local currency as another currency shows it (US$ at 5.20, FPK at 0.78 of the
// dollar, EUR at 5.90), rounded to a whole unit; the local currency as it is.
double precoNaMoeda(double local, const QString& moeda);

// Writes the proposals in one transaction (batched statements). Needs the demo's divisions, staff
// and clients (a new database); the item rows are copied from the demo's complete proposal (the
// version with rows in every item table: its lines and family rows whole, one row or a few of the
// other tables), the basic pump lines with their own counts and prices. On SQLite the page cache is
// enlarged while it writes. Throws db::DbError (nothing written).
ResumoGerador geraPropostas(const QSqlDatabase& db, const OpcoesGerador& opcoes);

} // namespace vortiga::propostas
