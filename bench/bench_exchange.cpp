// Export and import rates of the exchange files: generated proposals (10 000 by default, or the
// number given) exported month by month, then every number imported into a second database, on
// the embedded database and on the PostgreSQL server named by PGHOST/PGPORT/PGUSER/PGDATABASE
// when set. Prints proposals, rows and megabytes per second.
#include "db/Sql.h"
#include "exchange/FormatoTroca.h"
#include "exchange/Troca.h"
#include "proposals/GeradorPropostas.h"
#include "support/BancoTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

using namespace vortiga;

namespace {

// The three-character prefixes (year digit and month) of the generated numbers.
QStringList prefixos(const QSqlDatabase& db)
{
    // Prefixes the export would not accept are dropped here, so the export loop gets valid ones
    // only. Sorting fixes the order of the months for both export and import.
    QStringList l;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT DISTINCT SUBSTR(NUM_PROPOSTA, 1, 3) FROM PROPOSTA"));
    while (q.next())
        if (troca::prefixoExportacaoValido(q.value(0).toString()))
            l << q.value(0).toString();
    l.sort();
    return l;
}

// For example 10000 proposals in 4000 ms give 2500 per second. A time under one millisecond reads
// as zero and gives 0 instead of a division by zero.
double taxa(double quantos, qint64 ms)
{
    return ms > 0 ? quantos * 1000.0 / double(ms) : 0.0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to 10, the smallest run.
    const int total = argc > 1 ? std::max(10, std::atoi(argv[1])) : 10000;
    std::printf("exchange files: %d generated proposals exported month by month, then imported number by number\n",
                total);
    // Flushed so that the heading shows before the long work, even when the output goes to a pipe
    // or a file.
    std::fflush(stdout);
    int erros = 0;
    for (const std::string& backend : {std::string("sqlite"), std::string("postgres")}) {
        // A non-empty reason means that the backend cannot be used here; it is skipped without
        // counting as an error.
        const QString motivo = teste::motivoIndisponivel(backend);
        if (!motivo.isEmpty()) {
            std::printf("%-9s skipped: %s\n", backend.c_str(), qPrintable(motivo));
            continue;
        }
        try {
            const teste::BancoTeste origem(backend);
            propostas::OpcoesGerador o;
            o.quantas = total;
            propostas::geraPropostas(origem.db(), o);
            const QStringList meses = prefixos(origem.db());
            // Lives for one backend only, so the files of one are gone before the next exports its
            // own.
            QTemporaryDir pasta;

            // Started after the proposals are generated and the prefixes read; neither is part of
            // the export time.
            QElapsedTimer t;
            t.start();
            long long linhas = 0, versoes = 0;
            // A proposal with versions 0 and 1 adds two to `versoes` but one entry here. The
            // import works by number, so its rate uses the size of this set.
            std::set<QString> numeros;
            for (const QString& p : meses) {
                const troca::ResultadoExportacao r = troca::exporta(origem.db(), pasta.path(), p);
                // Thrown to the handler below, which counts the error and lets the loop go on with
                // the next backend.
                if (!r.ok())
                    throw std::runtime_error(r.falha->mensagem().toStdString());
                for (const troca::ContagemTabela& c : r.tabelas)
                    linhas += c.linhas;
                versoes += static_cast<long long>(r.chaves.size());
                for (const propostas::Chave& k : r.chaves)
                    numeros.insert(k.numero);
            }
            // Taken before the file sizes are added up, which keeps that step out of the rate.
            const qint64 msExporta = t.elapsed();
            qint64 bytes = 0;
            for (const QFileInfo& f : QDir(pasta.path()).entryInfoList(QDir::Files))
                bytes += f.size();
            const double mb = double(bytes) / (1024.0 * 1024.0);
            std::printf("%-9s export  %7lld versions %8lld rows %7.1f MB in %6.1f s: %8.1f proposals/s %9.1f rows/s "
                        "%6.2f MB/s\n",
                        backend.c_str(), versoes, linhas, mb, msExporta / 1000.0, taxa(double(versoes), msExporta),
                        taxa(double(linhas), msExporta), taxa(mb, msExporta));
            std::fflush(stdout);

            const teste::BancoTeste destino(backend, true, QStringLiteral("destino"));
            // Empties the exchange tables, going from the last of the list to the first, so the
            // import does not meet rows already there when the database was set up.
            for (auto it = troca::tabelasTroca().rbegin(); it != troca::tabelasTroca().rend(); ++it)
                db::exec(destino.db(), QStringLiteral("DELETE FROM %1").arg(it->tabela));
            // Restarted once the tables are empty. From here the time covers reading the files as
            // well as writing the rows.
            t.restart();
            long long escritas = 0;
            for (const QString& p : meses) {
                const troca::LeituraTroca leitura = troca::leConjunto(destino.db(), pasta.path(), p);
                if (!leitura.ok())
                    throw std::runtime_error(leitura.falha->mensagem().toStdString());
                for (const auto& [numero, tabelas] : leitura.conjunto.porNumero) {
                    const troca::ResultadoImportacao r = troca::importa(destino.db(), leitura.conjunto, numero, {});
                    // Any outcome other than a completed import ends this backend, since a skipped
                    // number would make the rates meaningless.
                    if (r.situacao != troca::ResultadoImportacao::Situacao::Importada)
                        throw std::runtime_error("import failed: " + numero.toStdString());
                    for (const troca::ContagemTabela& c : r.tabelas)
                        escritas += c.linhas;
                }
            }
            const qint64 msImporta = t.elapsed();
            // The megabytes are those of the exported files, the same figure as in the export
            // line, so the two MB/s values can be compared.
            std::printf("%-9s import  %7zu numbers  %8lld rows %7.1f MB in %6.1f s: %8.1f proposals/s %9.1f rows/s "
                        "%6.2f MB/s\n",
                        backend.c_str(), numeros.size(), escritas, mb, msImporta / 1000.0,
                        taxa(double(numeros.size()), msImporta), taxa(double(escritas), msImporta), taxa(mb, msImporta));
            std::fflush(stdout);
            // Every exported row should have been written once. A difference is reported after the
            // rates and makes the exit code 1.
            if (escritas != linhas) {
                std::printf("%-9s rows written (%lld) differ from rows exported (%lld)\n", backend.c_str(), escritas, linhas);
                ++erros;
            }
        } catch (const std::exception& e) {
            std::printf("%-9s failed: %s\n", backend.c_str(), e.what());
            ++erros;
        }
    }
    return erros == 0 ? 0 : 1;
}
