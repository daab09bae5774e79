#pragma once
// The selection run: every size of one pump series is judged against the duty point, and the
// sizes become the user's candidate rows (TEMPORAL).
#include "catalogue/CatalogoSerie.h"
#include "hydraulics/CartasViscosidade.h"
#include "text/Mensagem.h"
#include "units/Unidades.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace vortiga::hidraulica {

// What the duty-point form holds, as typed (numbers in the units of the unit standard).
struct EntradaSelecao {
    QString login;
    QString modelo;
    QString combMatl;
    QString padraoUnitario;
    QString vazao, altura, npshDisponivel;
    QString temperatura;   // °C
    QString pressaoSuccao; // pressure unit of the standard
    QString densidade;
    QString viscosidade;
    bool viscosidadeSSU = false; // otherwise cSt
    QString rotacao;               // rpm; empty means 1750
    int frequencia = 60;           // 50 or 60
    QString profundidadePoco;      // mm; empty means 2000
    bool comCrivo = true;          // vertical pumps: with strainer
};

// The duty point checked and converted to base units.
struct ParametrosSelecao {
    QString login, modelo, combMatl;
    Fatores_Unidade fatores;
    QString unidadeVazao;          // flow unit of the standard (Q_ORIGEM), for the figures of a notice
    QString unidadeAltura;         // head unit of the standard (H_ORIGEM), for the figures of a refusal
    QString unidadePotencia;       // power unit of the standard (P_ORIGEM), for the figures of a refusal
    double vazaoBase = 0, alturaBase = 0, npshDisponivel = 0;
    double temperatura = 0, pressaoSuccao = 0, densidade = 1, viscosidade = 0;
    bool viscosidadeSSU = false;
    int rotacaoDigitada = 1750;    // 0: the catalogue speed (that of the first size)
    int frequencia = 60;
    int classeRotacao = 0;
    int profundidadePoco = 2000;
    bool comCrivo = true;
};

// Column and drive data of a vertical candidate.
struct Dados_Coluna {
    QString Diametro_Coluna, Comprimento_Crivo, Compr_Total_Haste, Tipo_Coluna, Compr_Tubos_Coluna, Compr_Tubo_Superior,
        Num_Mancais_Coluna, Num_Variacao;
    double Perda_Coluna_Crivo = 0, Potencia_Bombeador = 0, Potencia_Dissip_Mancais = 0;
};

// Why a size was refused.
enum class Recusa {
    Nenhuma,
    SemCurvaAltura,         // no head curve of its smallest or largest impeller at this speed
    ForaDaCurva,            // the duty head or flow lies outside the impeller curves
    ForaDaCurvaComColuna,   // a vertical pump: the impellers reach the duty head, not the column loss on top
    AlturaExcessiva,        // an untrimmable package pump more than 15 m above the duty head
    SemCurvaNPSH,           // no NPSH curve
    NPSHAcimaDisponivel,    // NPSH required above the NPSH available
    NPSHForaFaixa,          // NPSH required below 0 or above 40 m
    SemPressaoTemperatura,  // no pressure-temperature row for the material combination
    TemperaturaForaFaixa,   // the temperature lies outside every pressure-temperature band
    PressaoAcimaLimite,     // suction pressure above the band's limit
    SemFlange,              // no flange rating for the pressure and temperature
    SemCurvaRendimento,     // no efficiency curve of the bracketing impellers
    RendimentoInvalido,     // the corrected efficiency is zero or negative
    PotenciaForaFaixa,      // the power is not above 0 or above 9999.99
    VelocidadePeriferica,   // peripheral speed above the limit of the impeller material
    MotorInsuficiente,      // a package size whose fixed motor is smaller than its power with the reserve
};

// The reason as a Portuguese text (its dictionary key).
QString textoRecusa(Recusa r);

// Margin added to the NPSH required the run computes: the NPSH required shown (m).
inline constexpr double kMargemNpsh = 0.5;

// A size refused for its NPSH: the NPSH required shown and the NPSH available, each with its unit.
inline constexpr const char* kRecusaNpshFiguras = "NPSH requerido de %1 acima do disponível de %2";
// A package size refused for its motor: the motor of its pump codes and the motor it needs (its
// power with the reserve), each with its unit.
inline constexpr const char* kRecusaMotorFiguras = "Motor do conjunto de %1 abaixo dos %2 necessários";
// The most a package size's impeller may deliver above the duty head (m), and the range of NPSH
// required a size may have (m): the refusals say them in the head unit of the standard.
inline constexpr double kAlturaAcimaPacote = 15.0;
inline constexpr double kNpshRequeridoMaximo = 40.0;
// A package size refused for delivering more than that above the duty head: the figure with its unit.
inline constexpr const char* kRecusaAlturaFiguras = "Altura mais de %1 acima do ponto de trabalho";
// A size refused for an NPSH required outside the range: both ends, the second with its unit.
inline constexpr const char* kRecusaNpshFaixaFiguras = "NPSH requerido fora da faixa de %1 a %2";

// One candidate row (the columns of TEMPORAL) and what the run knew about it.
struct Candidato {
    QString modelo, tamanho;
    int rotacao = 0, freq = 0;
    int diamInterno = 0, diamExt = 0;
    int minimoRotor = 0, maximoRotor = 0, minimoRotorExt = 0, maximoRotorExt = 0;
    int rpMenor = 0, rpMaior = 0, rpMenorExt = 0, rpMaiorExt = 0;
    QString rotorRebaixavel;
    // HCALC and the shut-off head in m; the NPSH required shown (with its margin), the power and the
    // power at the end of the curve (a borehole size's) in the units of the standard once the run
    // has accepted the size (in m and cv otherwise).
    double hcalc = 0, amtShutoff = 0, npsh = 0, rendimento = 0.01, potencia = 0, potenciaFinalCurva = 0,
           potenciaDissipMancais = 0, vazaoMinContinua = 0;
    QString estado, velPerif;
    Recusa recusa = Recusa::Nenhuma;   // why the size was refused (the first reason found)
    QString motivo() const { return textoRecusa(recusa); }
    Mensagem detalheRecusa;            // the reason with its figures, when it has them
    // The reason as the list of refused sizes shows it: with its figures when it has them.
    Mensagem mensagemRecusa() const { return detalheRecusa.vazia() ? Mensagem(motivo()) : detalheRecusa; }
    double velocidadePeriferica = 0;   // m/s
    // A package size: the largest motor of its pump codes and the motor its power needs (cv).
    double motorFixo = 0, motorNecessario = 0;
    double alturaCorrigida = 0;        // head the size works against before column losses
    // What a vertical pump lifts beyond the duty head, in m: its column, bend and strainer and its
    // own loss, each once (hcalc is the duty head in water terms plus this; 0 for other series).
    double perdaSobreServico = 0;
    Ponto fimCurva;                    // end of the trimmed head curve at the typed speed (m³/h, m)
    std::optional<Dados_Coluna> coluna;
};

// The notice of a run whose duty point the viscosity correction changed: the corrected flow and
// head in the duty's units, each with its unit, one decimal.
inline constexpr const char* kAvisoViscosidade = "Correção Viscosidade: Q=%1 e H=%2";
// The notice for the corrected flow and head (base units) shown in a standard's units.
Mensagem avisoViscosidade(double vazaoCorrigida, double alturaCorrigida, const Fatores_Unidade& fatores,
                          const QString& unidadeVazao, const QString& unidadeAltura);

struct ResultadoSelecao {
    bool ok = false;
    Mensagem mensagem;     // why the run did not start
    QString campo;         // the field at fault
    Mensagem avisoViscosidade;
    QString modelo;        // the series of the run
    int frequencia = 0;
    int Rotacao_Digitada = 0, Rotacao_Curva = 0, Classe_Rotacao = 0;
    double Vazao_Servico = 0, Altura_Servico = 0, Vazao_Corrigida = 0, Altura_Corrigida = 0;
    std::array<double, 6> Fatores_Viscosidade{1, 1, 1, 1, 1, 1};
    double abscissaViscosidade = 1;
    double viscosidade = 0;            // as typed, in cSt or SSU
    bool viscosidadeSSU = false;
    // The limit of the viscosity charts the duty point lies beyond: the run judged no size.
    LimiteCartas limiteViscosidade = LimiteCartas::Nenhum;
    bool rotacaoDoCatalogo = false;    // the typed speed was 0: the run took the catalogue speed
    // The catalogue speeds of the series at the frequency, ascending, when the run found none for the
    // typed speed (Rotacao_Curva 0): the refusal names what the catalogue has.
    std::vector<int> rotacoesCatalogo;
    Fatores_Unidade Fatores_Unidade_{};
    double Velocidade_Periferica = 0;
    std::vector<Candidato> linhas;   // one per size, in catalogue order

    std::vector<const Candidato*> aceitos() const; // ESTADO "T", ordered by power
    std::vector<const Candidato*> recusados() const; // ESTADO "F", in catalogue order
    // Why the run accepted no size (empty when it accepted one). A typed speed the catalogue has no
    // curves for is refused naming the catalogue's speed at that frequency and why it cannot serve:
    // the curves of a catalogue speed below the typed one in its class cannot (curves are brought
    // down to a speed, never up: "digite 1450 rpm ou menos"), or the series has no curves in that
    // class at the frequency (its speeds there named), or none at the frequency at all.
    Mensagem motivoSemCandidatos() const;
};

// Checks the typed values; on failure `mensagem` and `campo` say what is wrong.
std::optional<ParametrosSelecao> validaEntrada(const QSqlDatabase& db, const EntradaSelecao& e, Mensagem& mensagem,
                                               QString& campo);

// Judges every size of a loaded series (no database access). Viscosity factors and the speed
// of the curves come with the series and `fatoresVisc`. A typed speed of 0 takes the speed of
// the first size; a viscous liquid beyond the correction charts judges no size.
ResultadoSelecao calculaSelecao(const catalogo::Serie& serie, const ParametrosSelecao& p,
                                const FatoresCorrecao& fatoresVisc);

// Replaces the user's candidate rows with those of the result, in one transaction.
void gravaTemporal(const QSqlDatabase& db, const QString& login, const ResultadoSelecao& r);

// The whole run: checks, reads the series, judges its sizes and writes the user's rows. A bad
// input or a failure leaves the previous candidates as they were.
ResultadoSelecao executaSelecao(const QSqlDatabase& db, const EntradaSelecao& e);
// The same run without writing the user's rows.
ResultadoSelecao calculaSelecao(const QSqlDatabase& db, const EntradaSelecao& e);

// Power rounding of the run: a power just above 9.999 is written 9.99, one above 9999.99 as 0.01.
double arredondaPotencia(double p);

// True for a power the run lists: above 0 and at most 9999.99.
bool potenciaNaFaixa(double p);

// Peripheral-speed limit of an impeller material, m/s (0 = no limit for the series).
double limiteVelocidadePeriferica(const QString& material, const QString& modelo);

// The peripheral speed (m/s) of an impeller (diameters in mm) at a speed (rpm): that of its tip, on
// the outer diameter, the larger of its two.
double velocidadePeriferica(int diamInterno, int diamExterno, int rotacao);

// True when a peripheral speed (m/s) is within the limit of the impeller material.
bool velocidadePerifericaAceita(double u, const QString& material, const QString& modelo);

// The end of an impeller's curves at the typed speed: the last flow (m³/h) at which both its head
// and its efficiency curves are drawn, the head (m) and the water efficiency (%) there.
struct FimDeCurva {
    double vazao = 0, altura = 0, rendimento = 0;
};

// The end of the curves of one catalogue impeller (its head and efficiency curves as stored, at the
// catalogue speed `rotacaoCurva`) moved to the typed speed by the affinity laws; nothing without
// both curves of two points or more.
std::optional<FimDeCurva> fimDasCurvas(const CurvaRotor* altura, const CurvaRotor* rendimento, double rotacaoCurva,
                                       double rotacaoDigitada);

// The weight of a trimmed impeller between its bracketing impellers by their mean diameters
// ((inner + outer) / 2): 0 at the upper bracket, 1 at the lower, never outside 0…1 (0 when the
// brackets are one impeller).
double pesoDiametro(int internoMenor, int externoMenor, int internoMaior, int externoMaior, int interno, int externo);

// The end of the curves of the impeller a candidate is supplied with, at the typed speed: an
// impeller that is not trimmed (ROTOR_REBAIXAVEL "N") ends where its own curves end; a trimmed one
// between the ends of its two bracketing impellers, its end flow, head and efficiency each by the
// weight of its mean diameter (pesoDiametro), so that each lies between theirs. A bracket without
// curves gives way to the other; nothing when neither has them.
std::optional<FimDeCurva> fimDoRotorFornecido(const catalogo::Tamanho& t, const Candidato& c, double rotacaoCurva,
                                              double rotacaoDigitada);

// The efficiency points the impeller material takes off a size's efficiency: a stainless impeller
// ("A743CF8", "A743CF8M") among the combination's impeller materials loses REDUC_REND12 of its series
// for a solids passage (LARGURA_SOLIDOS, whole millimetres) up to 12, REDUC_REND15 above 12 and up to
// 15, nothing above 15; each such material row counts.
double reducaoMaterialRotor(const catalogo::Serie& serie, double larguraSolidos);

// The liquid and the construction a power at the end of the curve is worked out for: the same
// corrections the power at the duty takes.
struct LiquidoFimDeCurva {
    double densidade = 1;
    double FQ = 1, FH = 1, FR = 1; // viscosity factors of flow, head and efficiency
    double reducaoRendimento = 0;  // REDUCAO_RENDIMENTO of the size, efficiency points
    double reducaoMaterial = 0;    // the impeller material's (reducaoMaterialRotor), efficiency points
};

// The power (cv) at the end of the curve of a borehole size:
// ρ·(Q·FQ)·(H·FH) / ((η·FR − size's reduction − material's reduction)·2,7) at the end of the impeller
// supplied, on the efficiency basis of the power at the duty; never below the power at the duty
// `potenciaServico` (which it is when the end cannot be worked out): the least power a motor of the
// size must carry.
double potenciaFinalCurva(const std::optional<FimDeCurva>& fim, double potenciaServico, const LiquidoFimDeCurva& l);

} // namespace vortiga::hidraulica
