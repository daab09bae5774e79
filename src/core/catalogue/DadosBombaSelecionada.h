#pragma once
// What the candidate list and the selected-pump form read of the catalogue for an accepted
// candidate, and the rules they apply to it: motor power with reserve, nozzle flanges by nozzle
// type, suggested materials by pump family, column data of a vertical pump.
#include "catalogue/ReservaMotor.h"
#include "hydraulics/Selecao.h"
#include "units/Unidades.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace vortiga::catalogo {

// ---------------------------------------------------------------------------------------------
// Series

struct DadosSerie {
    bool existe = false;
    QString tipoDatasheet;    // family letter: H, V, B, S, L ...
    QString roscadaFlangeada; // "F" flanged, "R" threaded, anything else: the user chooses
};

DadosSerie carregaDadosSerie(const QSqlDatabase& db, const QString& modelo);

// ---------------------------------------------------------------------------------------------
// Motor power with reserve (the bands and their rule: catalogue/ReservaMotor.h)

struct PotenciaMotor {
    double reserva = 0; // %
    double potencia = 0; // motor power, in the power unit of the standard
};

// The motor power for a shaft power given in the power unit of the standard (`pFator` converts
// it to the base unit, where the bands are).
PotenciaMotor potenciaMotor(const std::vector<FaixaReserva>& faixas, double potenciaExibida, double pFator);

// ---------------------------------------------------------------------------------------------
// Construction row and flanges

struct ConstrutivoBocais {
    bool existe = false;
    QString numeroEstagios;
    QString flangeSuccaoDn1, flangeDescargaDn2;
    QString normaSuccaoCon, classeSuccaoCon, normaDescargaCon, classeDescargaCon;
    QString normaSuccaoAco, classeSuccaoAco, normaDescargaAco, classeDescargaAco;
    QString posicaoSuccao, posicaoDescarga;
};

// The construction row of a size; `existe` false (and every field empty) when there is none.
ConstrutivoBocais carregaConstrutivo(const QSqlDatabase& db, const QString& modelo, const QString& tamanho);

struct Flanges {
    QString normaSuccao, classeSuccao, normaDescarga, classeDescarga;
    QString diametroSuccao, diametroDescarga;
};

// Nozzle norms, classes and sizes by nozzle type: flanged nozzles take the construction norms
// and classes (_CON) and the nominal sizes; threaded nozzles take the _ACO norms and classes and
// the thread size in inches of each nominal size found in the thread table.
Flanges Carga_Flange(const ConstrutivoBocais& c, bool roscada);

// The thread size of a nominal nozzle size ("80mm" -> 3", "32mm" -> 1 1/4"); a size written
// without its unit ("80") is read in millimetres; any other text is returned unchanged.
QString tamanhoRosca(const QString& tamanho);

// True for the body materials of steel: their flanges follow the _ACO norms and classes.
bool corpoDeAco(const QString& material);

// The norms and classes of a steel body, the sizes unchanged.
Flanges flangesDeAco(const ConstrutivoBocais& c, const Flanges& atual);

// ---------------------------------------------------------------------------------------------
// Suggested materials by family

enum class Familia { Nenhuma, Submersivel, Submersa, HorizontalVertical };

// The family block of a family letter: "B", "S", "H" or "V"; any other letter has none.
Familia familiaDe(const QString& tipoDatasheet);

// How the selected-pump form presents a family: its piece names in the order of the six
// material combos (body, impeller, shaft, sleeve, casing ring, impeller ring) and their
// captions, whether the series is a package (motor and pump sold as one), and which rows show.
struct BlocoFamilia {
    Familia familia = Familia::Nenhuma;
    std::array<QString, 6> pecas;    // NOME_PECA read into each combo (empty: none)
    std::array<QString, 6> legendas; // captions of the six combos (empty: as designed)
    QString legendaClasse;           // caption of the pressure-class column (empty: as designed)
    QString legendaFlanges;          // title of the flange group (empty: as designed)
    QString legendaSuccao, legendaDescarga; // row captions (empty: as designed)
    bool pacote = false;             // package series: fewer fields, save goes to the motor
    bool mostraSuccao = true;        // the suction row
    bool mostraPosicaoSuccao = true; // the suction position combo
    bool mostraDescarga = true;      // the discharge caption
};

BlocoFamilia blocoFamilia(const QString& tipoDatasheet, const QString& modelo);

// The captions of the two nozzle rows of a submersible series (family "B"): the first row is
// saved as the pump's discharge nozzle (SUBMERSIVEL.FLANGE_BOMBA_*), the second as the outlet
// bend's (FLANGE_CURVA_*); a package series shows the second row alone, saved as the pump's.
inline const QString kLegendaBocalBomba = QStringLiteral("Bomba");
inline const QString kLegendaBocalCurva = QStringLiteral("Curva");

// The materials of the six combos for a series and material combination: each MATERIAIS row
// whose piece is one of the block's pieces fills that combo; a later row of a piece wins.
std::array<QString, 6> carregaMateriais(const QSqlDatabase& db, const QString& modelo, const QString& combMatl,
                                        const BlocoFamilia& bloco);

// The impeller of the small brass-impeller sizes of "TORVEGOLT C": "LATÃO", or empty.
QString rotorDeLatao(const QString& modelo, const QString& tamanho);

// ---------------------------------------------------------------------------------------------
// Column of a vertical pump

// Nominal column diameter (mm, text) of a column type: "75", "100", "150"; empty for an
// unknown type.
QString diametroColuna(const QString& tipoColuna);

struct DimensoesColuna {
    std::optional<QString> comprimentoCrivo; // DIM_BOMBA_B of the last "F" row
    std::optional<QString> diametroColuna;   // from the last "COLUNA" row of a known type
};

// The strainer length and column diameter of a size, from its dimension rows.
DimensoesColuna carregaDimensoesColuna(const QSqlDatabase& db, const QString& modelo, const QString& tamanho);

// What acceptance sets in the column data of a vertical candidate: the power as the candidate
// shows it, its bearing losses, and the strainer and column of the dimension rows (a value not
// found leaves what the run computed).
void aplicaAceite(hidraulica::Dados_Coluna& dc, const hidraulica::Candidato& c, const DimensoesColuna& d);

// ---------------------------------------------------------------------------------------------
// Shown values

// Efficiency as shown: the nearest whole number, halves to the even neighbour.
int rendimentoExibido(double rendimento);

// Peripheral speed (m/s) in the length unit of the standard per second: the value and its unit.
struct ValorComUnidade {
    double valor = 0;
    QString unidade;
};
ValorComUnidade velocidadeExibida(double metrosPorSegundo, const std::optional<PadraoUnitario>& padrao);

// The operating figures of an accepted candidate as the candidate list, the curve views and the
// selected-pump form show them, each in the unit of the unit standard of the run with that
// unit's caption: the head the size works against (HCALC, kept in m by the run), the NPSH
// required shown and the power (converted by the run), and the efficiency (%). Without a
// standard the base units are shown (m, cv).
struct FigurasCandidato {
    ValorComUnidade altura, npsh, potencia, rendimento;
};
FigurasCandidato figurasCandidato(const hidraulica::Candidato& c, const Fatores_Unidade& fatores,
                                  const std::optional<PadraoUnitario>& padrao);

// The one duty the header of a curve view and of its printed sheet shows with the candidate's
// efficiency and power: the figures of figurasCandidato with, as the head, the head the pump
// delivers in the liquid pumped (HCALC, the water head the impeller works against, times the head
// factor of the run's viscosity correction). The power was computed from that head, the duty flow
// and that efficiency, so the four figures shown together give it; for water (factors 1) the head
// is HCALC.
FigurasCandidato figurasDoServico(const hidraulica::Candidato& c, const hidraulica::ResultadoSelecao& r,
                                  const std::optional<PadraoUnitario>& padrao);

} // namespace vortiga::catalogo
