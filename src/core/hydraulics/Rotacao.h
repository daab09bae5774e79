#pragma once
// Speed classes, affinity scaling of catalogue curves, and the trimmed impeller.
#include "hydraulics/Spline.h"

#include <QString>
#include <optional>
#include <vector>

namespace vortiga::hidraulica {

// The speed class that bounds the catalogue speed for a typed speed at a mains frequency;
// nothing when the speed lies outside every class.
std::optional<int> classeRotacao(int rotacao, int frequencia, const QString& modelo);

// Speed ratios of the last scaling: r = curve speed / typed speed, r², r^1.6.
struct FatoresRotacao {
    double r = 1, r2 = 1, r16 = 1;
};

enum class ModoEscala { Rotor, NPSH, Rendimento };

// Affinity laws on the first n knots: flow / r; head / r² (Rotor), NPSH / r^1.6 (NPSH),
// efficiency unchanged (Rendimento).
FatoresRotacao Corrige_Rotacao(Ponto* nos, int n, ModoEscala modo, double rotacaoCurva, double rotacaoDigitada);

// One impeller curve of a size as stored in the catalogue.
struct CurvaRotor {
    int diamInterno = 0;
    int diamExterno = 0;
    std::vector<Ponto> pontos; // flows ascending, catalogue speed
};

// Impeller brackets and trimmed diameters of a size for a duty point.
struct Diametros {
    int intMenor = 0, extMenor = 0, intMaior = 0, extMaior = 0, intRebaixado = 0, extRebaixado = 0;
};

struct ResultadoDiametro {
    Diametros d;
    double alturaSuperior = 10000.0; // head of the upper bracket at the duty flow
    double alturaInferior = 0.0;     // head of the lower bracket at the duty flow
    std::optional<double> hcalcNaoRebaixavel; // the upper bracket's head, for an untrimmable size
    Pontos nos{};                    // the last impeller curve read, scaled to the typed speed
    int nNos = 0;
};

// Finds the impellers whose heads at Qc bracket Hc (curves scaled from the catalogue speed to
// the typed speed) and interpolates the trimmed diameter between them. `preset` holds the
// brackets the caller starts from (a bracket that no impeller fills keeps its preset value).
// When the two bracket heads coincide the trimmed impeller is the upper bracket.
ResultadoDiametro Calcula_Diametro_Rotor(const std::vector<CurvaRotor>& rotores, double rotacaoCurva,
                                         double rotacaoDigitada, double Hc, double Qc, bool naoRebaixavel,
                                         const Diametros& preset);

// The flows of two curves merged in ascending order until either curve is used up; flows
// closer than 5 % of the curve-1 flow are taken once.
std::vector<double> mesclaVazoes(const Curva& c1, const Curva& c2);

enum class ModoRebaixado { QFinal, VazaoContinua };

struct ResultadoRebaixado {
    double vazaoFinal = 0, alturaFinal = 0;
};

// Builds curve 3 of the store between curves 1 (smaller impeller a) and 2 (larger impeller b)
// for the trimmed diameter c, cuts it at the chord between the curve ends, and gives the end
// point (QFinal) or updates `vazaoContinua` (VazaoContinua: the largest sampled flow between the
// flows of greatest value of curves 1 and 2). The knots on entry are the caller's last curve.
void Curva_Rotor_Rebaixado(ArmazemCurvas& a, ModoRebaixado modo, int da, int db, int dc, double& vazaoFinal,
                           double& alturaFinal, double& vazaoContinua);

// A catalogue curve moved to the typed speed by the affinity laws of the mode.
std::vector<Ponto> curvaNaRotacao(const std::vector<Ponto>& catalogo, ModoEscala modo, double rotacaoCurva,
                                  double rotacaoDigitada);

// The curve of the trimmed impeller (diameter sum d = inner + outer) between the lower bracketing
// curve L (diameter sum dL) and the upper one U (dU), both at the same speed: built by
// `Curva_Rotor_Rebaixado` and cut at the chord joining their ends. Equal brackets (or an L of
// fewer than two points) give U; a U of fewer than two points gives L. `fim`, when given,
// receives the end flow of the curve. The efficiency and NPSHr curves of the design impeller are
// drawn with it.
std::vector<Ponto> curvaRotorProjeto(const std::vector<Ponto>& L, const std::vector<Ponto>& U, int dL, int dU, int d,
                                     double* fim = nullptr);

// The head curve of the design impeller between the lower bracketing head curve L and the upper
// one U (same speed, same units), through the duty point (Q, H): when the first flow of L is
// above 2 both curves start at the smaller first flow; the flows of both are merged as
// `mesclaVazoes` merges them; every merged point, the first included, is U − (U − L)·f with
// f = (HU − H)/(HU − HL), HL and HU the heads of L and U at Q (f = 1 when they are equal); the
// curve is then cut at the chord joining the ends of L and U. `mesmoRotor` (the brackets are one
// impeller) or an L of fewer than two points give U; a U of fewer than two points gives L.
// `fim`, when given, receives the end flow. Every view and sheet draws the design impeller's head
// curve with it.
std::vector<Ponto> curvaProjetoAltura(std::vector<Ponto> L, std::vector<Ponto> U, bool mesmoRotor, double Q, double H,
                                      double* fim = nullptr);

} // namespace vortiga::hidraulica
