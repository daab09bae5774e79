#pragma once
// Building blocks of the generated catalogues (the demo catalogue and the large benchmark
// catalogue): batched bound INSERTs, the dimensionless curve shapes and the writer that turns
// one size's nominal data into its head, efficiency and NPSH curves at every catalogue speed.
//
// Every curve of a size comes from one reference curve, the largest impeller at the reference
// speed (the size's highest 60 Hz speed). Smaller impellers follow the trimming laws
// (Q ∝ D, H ∝ D²) and the other speeds the affinity laws (Q ∝ n, H ∝ n², NPSH ∝ n²).
#include "db/Lote.h"
#include "db/MigracaoApoio.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace vortiga::catalogo::gerador {

using Lote = vortiga::db::Lote;

// A catalogue speed and the mains frequency it belongs to.
struct Rotacao {
    int rpm;
    int freq;
};

// The speed sets of the catalogue.
enum class Faixa {
    DoisQuatroPolos, // 3500 and 1750 rpm at 60 Hz, 2900 and 1450 rpm at 50 Hz
    QuatroSeisPolos, // large sizes: 1750 and 1160 rpm at 60 Hz, 1450 and 960 rpm at 50 Hz
    DoisPolos,       // borehole and benchmark sizes: 3500 rpm at 60 Hz, 2900 rpm at 50 Hz
    Lenta,           // large mixed-flow vertical pumps: 880 and 710 rpm at 60 Hz, 730 and 590 at 50 Hz
};

QVector<Rotacao> rotacoes(Faixa faixa);

// Head over best-efficiency head of the reference curve at x = Q / Qbep. Falls from
// `shutoff` at x = 0 through 1 at x = 1, always decreasing.
double alturaRelativa(double x, double shutoff);

// Efficiency over peak efficiency at x = Q / Qbep of the same impeller; 1 at x = 1.
double rendimentoRelativo(double x);

// NPSH required at the best-efficiency point of the largest impeller, m, from the suction
// speed number of an ordinary cast impeller eye.
double npshBep(int rpm, double qBep);

// Chart bound: the value rounded up to a round number.
double arredondaEscala(double valor);

// Maximum shaft power as the catalogue lists it: rounded up to two significant digits, cv.
double potenciaEixoCatalogo(double potencia);

// Shaft power in cv of water at flow q (m³/h), head h (m) and efficiency eta (%).
inline double potenciaCv(double q, double h, double eta) { return q * h / (eta * 2.7); }

// A value rounded to `casas` decimal places.
using db::apoio::arredonda;

// Nominal data of one size, enough to generate all its curves.
struct TamanhoNominal {
    QString modelo;
    QString tamanho;
    double qBep = 0;          // m³/h at the reference speed, largest impeller
    double hBep = 0;          // m, likewise (all stages)
    double rendimento = 0;    // peak efficiency of the largest impeller at the reference speed, %
    double shutoff = 1.28;    // shut-off head over best-efficiency head
    double qMaxRelativa = 1.35; // last flow of a curve over its best-efficiency flow
    QVector<int> diametros;   // inner impeller diameters, mm, largest first
    double razaoExterno = 1.0; // outer over inner diameter (mixed-flow impellers > 1)
    QVector<Rotacao> rotacoes; // catalogue speeds; the first one is the reference speed
    int pontosAltura = 14;
    int pontosRendimento = 12;
    int pontosNpsh = 10;
    bool comNpsh = true;
    double perdaPropria = 0;  // pump's own loss at the best-efficiency point (vertical pumps), m

    int rotacaoReferencia() const { return rotacoes.isEmpty() ? 0 : rotacoes.first().rpm; }
    int diametroMaximo() const { return diametros.isEmpty() ? 0 : diametros.first(); }
    int externo(int interno) const;
    // Largest shaft power on the largest impeller's curve at the reference speed, cv.
    double potenciaMaximaCurva() const;
};

// `n` whole-mm diameters from dMax down to dMin, evenly spaced.
QVector<int> diametrosEntre(int dMax, int dMin, int n);

// Writes the curves of sizes: CURVA_BOMBA(_DETALHE), CURVA_RENDIMENTO(_DETALHE),
// CURVA_NPSH(_DETALHE) and, for sizes with an own loss, PERDA_CARGA_BOMBA.
class GravadorCurvas {
public:
    explicit GravadorCurvas(const QSqlDatabase& db);
    void grava(const TamanhoNominal& t);
    void descarrega();

private:
    Lote curva_, curvaDet_, rend_, rendDet_, npsh_, npshDet_, perda_;
};

} // namespace vortiga::catalogo::gerador
