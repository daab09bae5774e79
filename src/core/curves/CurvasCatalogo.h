#pragma once
// The stored catalogue curves of one pump size at one speed and frequency: head, NPSHr and
// efficiency curves, each a header row (diameters and bounds) with its points.
#include "hydraulics/Spline.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

namespace vortiga::curvas {

using hidraulica::Ponto;

// Series, size, catalogue speed and frequency of the curves to read.
struct ChaveCurvas {
    QString modelo, tamanho;
    int rotacao = 0;
    int freq = 60;
};

// Header and point tables of one kind of catalogue curve.
struct TabelaCurva {
    const char* cabecalho;
    const char* detalhe;
    const char* externo;    // outer diameter column
    const char* q;          // flow of a point
    const char* valor;      // head, NPSHr or efficiency of a point
    const char* limites;    // the header's bounds: lower flow, lower value, upper flow, upper value
};

extern const TabelaCurva kCurvasAltura;
extern const TabelaCurva kCurvasNpsh;
extern const TabelaCurva kCurvasRendimento;

// One stored curve as read: diameters, header bounds and its points (catalogue units).
struct CurvaLida {
    int interno = 0, externo = 0;
    double qmin = 0, vmin = 0, qmax = 0, vmax = 0;
    std::vector<Ponto> pontos;
    int soma() const { return interno + externo; }
};

// Every curve of the pump at that speed and frequency, ordered by inner and outer diameter, with
// its points in PONTO order (a header without points comes with none).
std::vector<CurvaLida> leCurvas(const QSqlDatabase& db, const TabelaCurva& t, const ChaveCurvas& k);

} // namespace vortiga::curvas
