#pragma once
// The characteristic-curve sheet: an upper chart with the head curves of every stored impeller
// of a pump at one speed, the design impeller's curve and the operating point, and (for most
// series) a lower chart with the design impeller's NPSHr and efficiency curves. Drawn on a page
// the caller opened (the caller prints its identification block above the chart area first and
// ends the job afterwards); the routines open, end or abort no job and start no page.
//
// Values are shown in the unit standard's units: a base value (m³/h, m) is divided by the
// standard's factor; every point of a chart is in that chart's axis units.
#include "curves/Canvas.h"
#include "curves/Grafico.h"
#include "hydraulics/CartasViscosidade.h"

#include <QSqlDatabase>
#include <QString>

#include <array>

#include <optional>

namespace vortiga::curvas {

// Everything the sheet of a selection (or of any catalogue pump) is drawn from.
struct ArgumentosFolhaSelecao {
    QString numProposta;             // identifies the sheet for the caller; not drawn
    QString versao;                  // idem
    int linha = 0;                   // idem
    QString tamanho;                 // TAMANHO
    QString modelo;                  // MODELO (series)
    Retangulo area = kAreaPadrao;    // chart area: Left, Top, Right, Bottom
    int diamInterno = 0;             // design impeller, mm
    int diamExterno = 0;             // design impeller, mm
    int rotacaoCurva = 0;            // rpm of the catalogue curves to read
    int rotacaoImpressao = 0;        // rpm the sheet is drawn for
    double vazao = 0;                // duty flow in the unit standard's flow unit
    double altura = 0;               // duty head in the unit standard's head unit
    // When the viscosity correction moved the duty point: the water point the design impeller
    // meets (flow and head in the unit standard's units). The sheet then draws it as A, the duty
    // point (vazao, altura) as B, and captions both. Nothing: the duty point is A, alone.
    std::optional<hidraulica::Ponto> pontoCorrigido;
    double viscosidade = 1;          // exactly 1: no factor block
    hidraulica::FatoresCorrecao fatores{1, 1, 1, 0, 0, 0, 1}; // as Correcao_Viscosidade gives them
    int idioma = 0;                  // print language: 0 Portuguese, 1 Spanish, 2 English
    int divisor = 1;                 // 1 laser, 2 ink-jet
    QString padraoUnitario;          // NOME_PADRAO_UNITARIO
    QString frequencia;              // "50" or "60"
};

// Why a sheet cannot be drawn, as a Portuguese message (the dictionary key): a frequency other
// than 50 or 60, a speed that is not positive, a flow, head or viscosity that is not a number, a
// unit standard that does not exist (or has no positive flow and head factors), or no curve of
// the series, size and curve speed at that frequency. Empty when it can. Callers check before
// the print job begins.
QString verificaFolhaSelecao(const QSqlDatabase& db, const ArgumentosFolhaSelecao& a);

// The sheet of a selection. Draws nothing when `verificaFolhaSelecao` finds a fault.
void Imprime_Curva_Selecao(Canvas& tela, const QSqlDatabase& db, const ArgumentosFolhaSelecao& a);

// Why the sheet of a stored line cannot be drawn (as `verificaFolhaSelecao`, plus a line that
// does not exist); empty when it can.
QString verificaFolhaLinha(const QSqlDatabase& db, const QString& numProposta, const QString& versao, int linha,
                           const QString& frequencia);

// The sheet of a stored proposal line (number and version), its values read from the line and
// the proposal's unit standard: QC (m³/h) is the design flow, VAZAO_NOMINAL and
// ALTURA_MANOMETRICA_TOTAL (typed in the proposal's unit standard) the duty point in the liquid
// pumped.
// Draws nothing when the line or its unit standard cannot be read; a pump without curves gets
// the frames and a "no curve" text.
// The viscosity factors print once per page, in the chart's corner unless `fatoresNoGrafico` is
// false (a page whose header prints them: the curve page of an item, the listing's curve sheet).
void Imprime_Curva_Linha(Canvas& tela, const QSqlDatabase& db, const QString& numProposta, const QString& versao,
                         int linha, const Retangulo& area, int diamInterno, int diamExterno, int idioma, int divisor,
                         const QString& frequencia, bool fatoresNoGrafico = true);

// Whether a page prints the viscosity factors of a line or a selection (fq, fr, fh 0,6 … fh 1,2):
// only when one of them, as printed ("%4.3f"), is neither 1 nor 0 (one not worked out), that is
// when the figures were corrected for a viscous liquid; never for water, whatever viscosity and unit
// the line keeps. Every sheet of a line or a selection decides by this and names the efficiency
// factor "fr" (the system-curve page, which draws no pump's figures, by the liquid's viscosity).
bool imprimeFatoresViscosidade(const std::array<double, 6>& fatores);

// The design point the sheet of a stored line draws its design impeller through (the operating
// point A), in the proposal's unit standard: the corrected flow and the head the pump delivers in
// water terms (hidraulica::alturaEntregueDaLinha; a line the selection did not save, its typed
// head). Nothing when the sheet cannot be drawn (verificaFolhaLinha says why).
struct PontoFolha {
    double vazao = 0, altura = 0;
};
std::optional<PontoFolha> pontoDeOperacaoDaLinha(const QSqlDatabase& db, const QString& numProposta, const QString& versao,
                                                 int linha, const QString& frequencia);

// The row of the viscosity factors in the header of a page (the curve page of an item, the
// listing's curve sheet, the system-curve page) at height y, in the header's frame (200 to 4650):
// "fq: ", "fr: ", "fh(0,6): " … "fh(1,2): " (the fractions with the print language's decimal mark)
// in the regular style, each followed by its value (as printed) in bold; measured with the canvas,
// no caption runs into its value nor a value into the next caption (escreveLinhaCampos).
void escreveFatoresCabecalho(Canvas& tela, int y, const std::array<QString, 6>& valores, QChar decimal);

// The rows of the viscosity factors in the chart's corner: their tops below the top of the chart
// area (inside the upper frame, above the plot).
inline constexpr int kBlocoViscosidadeY[2] = {30, 120};

// The text written in the chart area when the pump has no curve at that speed and frequency.
inline constexpr const char* kTextoSemCurva =
    "Não há curva característica desta bomba para a rotação e a frequência escolhidas.";

// The identification block above the chart area, as printed by the pump-curve view and by the
// characteristic-curve form: the box (200, 500)-(4650, 1300) with the captions in the print
// language and the values in bold. Its figures print in the print language's number format
// (documentos::Formato, as every page): the flow with the digits typed, the head and the NPSHR
// with two decimals ("164.00" on an English page, "164,00" on a Portuguese one), each followed by
// the unit standard's caption given here; the NPSHR caption and value are left out when `npsh` is
// nothing. The viscosity prints as on every sheet (documentos::textoViscosidade).
struct CabecalhoFolhaCurva {
    enum class Origem { VistaCurva, FormularioCaracteristica } origem = Origem::VistaCurva;
    QString nRef, sRef;              // "N/Ref." and "S/Ref." (the view prints the version as "Revisão")
    QString item, tag, projeto;      // as typed; an empty one prints nothing
    QString bomba;                   // series and size
    double vazao = 0;                // in the standard's flow unit, as typed
    QString unidadeVazao;            // the standard's caption
    double altura = 0;               // in the standard's head unit
    QString unidadeAltura;
    std::optional<double> npsh;      // in the head unit; nothing: NPSHR not printed (series without NPSH data)
    QString rotacao;                 // print speed
    QString diametro;                // "265/260"
    double viscosidade = 1;
    QString unidadeViscosidade;      // "SSU" or "cSt"
    int idioma = 0;
    int divisor = 1;
};
void imprimeCabecalhoFolhaCurva(Canvas& tela, const QSqlDatabase& db, const CabecalhoFolhaCurva& c);

} // namespace vortiga::curvas
