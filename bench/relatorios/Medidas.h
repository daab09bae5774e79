#pragma once
// The report runs timed by bench_reports: each slice times its reports from the selection to a
// finished PDF in `pasta` and prints one line per report through `imprime`.
#include "reports/Contexto.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace vortiga::bancada {

// Prints "<banco> <relatorio>: <ms> ms, <paginas> pages".
using Imprime = std::function<void(const QString& relatorio, double ms, int paginas)>;

struct Bancada {
    QSqlDatabase db;
    gerencial::ContextoRelatorio contexto; // role "A", default currency, today, the print measure
    QString pasta;                          // where the PDF files go
    Imprime imprime;
};

void medeRap(const Bancada& b);   // RAP-I, RAP-D, RAP-M
void medeRapS(const Bancada& b);  // RAP-S
void medeAep(const Bancada& b);   // AEP-D, AEP-I
void medeApvp(const Bancada& b);  // APVP-D, APVP-S, APVP-I
void medeApvi(const Bancada& b);  // APV-I

} // namespace vortiga::bancada
