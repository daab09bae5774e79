// Selection run over a generated series of 500 sizes, against the time of merely reading the
// same catalogue rows; and the run over the demo catalogue's largest series.
#include "BenchComum.h"
#include "demo/CatalogoDemo.h"
#include "catalogue/CatalogoSerie.h"
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "support/Dados.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace vortiga;

// Of the timings bench::mede gathers over the `vezes` runs, the median alone is kept, so one slow
// outlier run hardly moves the printed figure.
static double mediana(const std::function<void()>& f, int vezes) { return bench::mede(f, vezes).mediana; }

// Builds the selection input for a model. MIN picks one material the same way each time, so runs
// on equal data are comparable; a model without rows gives NULL, which becomes an empty string
// here.
static hidraulica::EntradaSelecao entrada(const QSqlDatabase& db, const QString& modelo)
{
    const QString comb =
        db::scalar(db, QStringLiteral("SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO = ?"), {modelo}).toString();
    hidraulica::EntradaSelecao e = teste::pontoDeServico(modelo, comb, QStringLiteral("100"), QStringLiteral("50"));
    e.login = QStringLiteral("bench");
    return e;
}

int main(int argc, char* argv[])
{
    // The application object has to exist before the database is opened, because Qt loads its SQL
    // drivers as plugins through it.
    QCoreApplication app(argc, argv);
    const bench::BancoBench banco(QStringLiteral("bench"));
    if (!banco.aberto())
        return 1;
    QElapsedTimer t;
    t.start();
    banco.cria();
    const QSqlDatabase db = banco.db();
    std::printf("new database with the demo catalogue: %.0f ms\n", t.nsecsElapsed() / 1e6);
    t.restart();
    catalogo::geraCatalogoGrande(db, 1, 500, QStringLiteral("GEN"));
    std::printf("generated series of 500 sizes:        %.0f ms\n", t.nsecsElapsed() / 1e6);

    const QString modelo = QStringLiteral("GEN-001");
    const hidraulica::EntradaSelecao e = entrada(db, modelo);
    const int vezes = 15;
    // Both counters are filled by reference inside the timed lambda, so what is printed comes from
    // the last run.
    size_t aceitos = 0, tamanhos = 0;
    const double selecao = mediana([&] {
        const hidraulica::ResultadoSelecao r = hidraulica::executaSelecao(db, e);
        // A failed selection ends the program, so its time never enters the median.
        if (!r.ok) {
            std::fprintf(stderr, "selection failed: %s\n", qPrintable(r.mensagem.texto()));
            std::exit(1);
        }
        aceitos = r.aceitos().size();
        tamanhos = r.linhas.size();
    }, vezes);
    const double leitura = mediana([&] {
        // Reads with the material the selection was given, so that the two medians are about the
        // same rows.
        const catalogo::Serie s = catalogo::carregaSerie(db, modelo, 3500, 60, e.combMatl);
        tamanhos = std::max(tamanhos, s.tamanhos.size());
    }, vezes);
    std::printf("selection over %zu sizes (%zu accepted): %8.2f ms (median of %d)\n", tamanhos, aceitos, selecao, vezes);
    std::printf("reading the same catalogue rows:          %8.2f ms (median of %d)\n", leitura, vezes);

    // The demo catalogue's largest series at 60 Hz, 3500 rpm.
    const auto maior = db::first(db, QStringLiteral(
        "SELECT MODELO, COUNT(DISTINCT TAMANHO) AS N FROM CURVA_BOMBA WHERE ROTACAO = 3500 AND FREQ = 60 "
        "AND MODELO NOT LIKE 'GEN-%' GROUP BY MODELO ORDER BY N DESC, MODELO"));
    // The generated series sits in the same database and is excluded by its prefix. On equal size
    // counts the first model by name wins.
    if (maior) {
        const QString m = maior->value(0).toString();
        const hidraulica::EntradaSelecao ed = entrada(db, m);
        size_t n = 0, ok = 0;
        const double tDemo = mediana([&] {
            const hidraulica::ResultadoSelecao r = hidraulica::executaSelecao(db, ed);
            n = r.linhas.size();
            ok = r.aceitos().size();
        }, vezes);
        std::printf("demo series %s, %zu sizes (%zu accepted): %8.2f ms\n", qPrintable(m), n, ok, tDemo);
    }
    // For example, 12 ms of selection against 8 ms of reading prints 1.50; a reading time of zero
    // prints 0.00 instead of dividing.
    std::printf("ratio selection/read: %.2f\n", leitura > 0 ? selecao / leitura : 0.0);
    return 0;
}
