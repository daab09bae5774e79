#pragma once
// Pumps in series or parallel against the line's system curve: the single-pump curve (the
// trimmed impeller through the duty point), the curve of n such pumps, the system curve and the
// points A (duty point on the single-pump curve), C (the same point for the association), D
// (operating point of one pump on the system curve) and B (the duty in the liquid pumped, when a
// viscosity correction moved the duty point).
//
// Two drawings are described here: the chart of the association view (screen pixels) and the
// printed association sheet (`Imprime_Curva_Sistema`, printer units on a `Canvas`). Both share the
// axis of this file: a fixed grid of 10 flow and 5 head divisions whose numbers are in the unit
// standard's units, and a mapping of values to the chart that agrees with those numbers.
// Values reach this file in base units (m³/h, m) at the duty speed.
#include "curves/Canvas.h"
#include "curves/Grafico.h"
#include "curves/PontoOperacao.h"
#include "hydraulics/PerdaCarga.h"
#include "hydraulics/Selecao.h"

#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vortiga::curvas {

enum class TipoAssociacao { Nenhuma = 0, Serie = 1, Paralelo = 2 };

// "S" series, "P" parallel, anything else none (the letters a proposal line stores).
TipoAssociacao tipoAssociacao(const QString& letra);

// A point of one pump as the point of n pumps: series (Q, n·H), parallel (n·Q, H); unchanged
// without association.
Ponto pontoAssociado(Ponto p, TipoAssociacao tipo, int n);
std::vector<Ponto> curvaAssociada(const std::vector<Ponto>& pontos, TipoAssociacao tipo, int n);
// The inverse: a point of the association (of the system it works on) as the point of one pump:
// series (Q, H/n), parallel (Q/n, H); unchanged without association. The total-head form works on
// the system, the duty point is that of one pump.
Ponto pontoPorBomba(Ponto p, TipoAssociacao tipo, int n);

// Why an association cannot be drawn: a Portuguese text (a dictionary key; "%1" is filled by
// `argumento`).
struct FalhaAssociacao {
    QString modelo;
    QString argumento;
    QString texto() const { return preenche(modelo); }
    // A translation of the model with the argument filled in.
    QString preenche(const QString& traducao) const
    {
        return traducao.contains(QLatin1String("%1")) ? traducao.arg(argumento) : traducao;
    }
};

// Texts of the failures, as keys of the dictionary.
namespace textos {
// What a chart lacks when one pump alone on the system curve (D) has no point: the duty point A
// and the association's point C it draws are there.
inline const QString kSemPontoD = QStringLiteral("Sem ponto D: uma bomba sozinha não cruza a curva do sistema.");
inline const QString kSemCurvaSistema = QStringLiteral("A curva do sistema desta linha não foi calculada.");
inline const QString kCurvaSistemaSemVazoes =
    QStringLiteral("A curva do sistema desta linha não tem vazões distintas (vazão de serviço muito pequena).");
inline const QString kSemCatalogo = QStringLiteral("As curvas de catálogo desta bomba não foram encontradas.");
inline const QString kNaoInteiro = QStringLiteral("\"%1\" não é um número inteiro válido.");
inline const QString kNaoNumero = QStringLiteral("\"%1\" não é um número válido.");
inline const QString kBombasInvalido = QStringLiteral("Número de bombas associadas inválido.");
inline const QString kRotacaoInvalida = QStringLiteral("A rotação deve ser maior que zero.");
inline const QString kSemLinha = QStringLiteral("A linha %1 da proposta não foi encontrada.");
inline const QString kSemDiametro = QStringLiteral("O diâmetro do rotor de projeto desta linha não foi encontrado.");
} // namespace textos

// ---------------------------------------------------------------------------------------------
// Catalogue
// ---------------------------------------------------------------------------------------------

// One impeller of a size at the catalogue speed: its diameters, the bounds of its header row and
// its points in stored order.
struct RotorCatalogo {
    int interno = 0, externo = 0;
    double qmin = 0, hmin = 0, qmax = 0, hmax = 0;
    std::vector<Ponto> pontos;
};

// Every impeller of the size at that speed and frequency, by inner then outer diameter (only
// those with a header row and points).
std::vector<RotorCatalogo> carregaRotores(const QSqlDatabase& db, const QString& modelo, const QString& tamanho,
                                          int rotacao, int frequencia);

// The six points of the line's system curve in order; nothing when fewer than six are stored or
// their flows do not ascend (`semVazoes`, when given, tells the second case).
std::optional<PontosSistema> carregaSistema(const QSqlDatabase& db, const hidraulica::ChaveLinha& linha,
                                            bool* semVazoes = nullptr);

// ---------------------------------------------------------------------------------------------
// Axis
// ---------------------------------------------------------------------------------------------

// Whole-number bounds of a chart in base units.
struct LimitesGrafico {
    int Qmin = 0, Qmax = 0, Hmin = 0, Hmax = 0;
};

// The bounds of an impeller's header row moved to the duty speed (r = catalogue speed / duty
// speed: flows Trunc(q / r), heads Trunc(h / r²)); in series the upper head and in parallel the
// upper flow are multiplied by n.
LimitesGrafico limitesAssociacao(const RotorCatalogo& rotor, double r, TipoAssociacao tipo, int n);

inline constexpr int kDivisoesVazao = 10;
inline constexpr int kDivisoesAltura = 5;
inline constexpr int kLinhasVerticais = 20;

// How the head step is chosen: the screen rounds the fifth of the span, the sheet takes the
// whole part of it plus one (so that the grid always reaches the upper bound).
enum class PassoAltura { Arredondado, Acima };

// The axis of an association chart. Numbers at the axes are in the standard's units: flows
// q0 + i·passoQ (i = 0..10), heads h0 + j·passoH (j = 0..5); a value is placed where those
// numbers say.
struct EscalaAssociacao {
    QuadroTela quadro;
    double qFator = 1, hFator = 1;
    int q0 = 0, passoQ = 1;
    int h0 = 0, passoH = 1;

    // Unrounded offsets from the origin (right, up) of a flow and a head in base units.
    double dx(double Q) const;
    double dy(double H) const;
    Pixel pixel(double Q, double H) const;
    Pixel pixel(Ponto p) const { return pixel(p.x, p.y); }
    bool dentro(Pixel p) const;
};
// The factors of the unit standard (a factor that is not positive counts as 1).
EscalaAssociacao escalaAssociacao(const LimitesGrafico& l, double qFator, double hFator, const QuadroTela& quadro,
                                  PassoAltura passo);

// Where the grid's lines and numbers stand around the plotting area.
struct MedidasGrade {
    int abaixoVerticais = 10;      // vertical lines reach this far below the flow axis
    int antesHorizontais = 5;      // head lines start this far left of the head axis
    Pixel rotuloAltura{-20, -5};   // head number, from (x0, y of its line)
    int marca = 5;                 // flow ticks below the flow axis
    Pixel rotuloVazao{-5, 10};     // flow number, from (x of its tick, y0)
};
inline constexpr MedidasGrade kMedidasTela{};
inline constexpr MedidasGrade kMedidasFolha{50, 30, {-150, 0}, 5, {-50, 80}};

// The two axes, 20 vertical lines, 6 head lines with their numbers and 11 flow ticks with theirs.
GradeTela gradeAssociacao(const EscalaAssociacao& e, const MedidasGrade& m = kMedidasTela);

// A curve (base units) on the chart, clipped to the plotting area.
std::vector<Polilinha> polilinhaAssociacao(const EscalaAssociacao& e, const std::vector<Ponto>& pontos);

// ---------------------------------------------------------------------------------------------
// The association and its points
// ---------------------------------------------------------------------------------------------

struct PontosAssociacao {
    Ponto A;
    std::optional<Ponto> C;                 // none without association
    std::optional<PontoOperacao> D;         // none when the curves do not cross
    std::optional<Ponto> B;
    std::vector<Ponto> agua;                // the system curve through B, around B
};

// Everything an association chart is drawn from (base units, duty speed).
struct DadosAssociacao {
    TipoAssociacao tipo = TipoAssociacao::Nenhuma;
    int n = 1;
    std::vector<Ponto> bomba;        // the single-pump curve, ascending flow (at least two points)
    double fimBomba = 0;             // its end flow
    PontosSistema sistema{};         // the line's system curve
    double vazaoA = 0;               // flow of A (the corrected duty flow on the screen)
    bool temB = false;               // the viscosity correction moved the duty point
    double vazaoServico = 0, alturaServico = 0; // B
    LimitesGrafico limites;
    double qFator = 1, hFator = 1;
    // The points A..D of these data, computed once by the loaders (`carregaAssociacao`,
    // `preparaFolhaSistema`); when absent the drawings compute them.
    std::optional<PontosAssociacao> pontos;
};

PontosAssociacao calculaPontos(const DadosAssociacao& d);
// The stored points of `d`, or computed when it has none.
PontosAssociacao pontosDe(const DadosAssociacao& d);

// The samples the single-pump curve is drawn through: 20 per pair of neighbouring points, up to
// 0.1 short of the next point (the last pair up to the last point).
std::vector<Ponto> amostraBomba(const std::vector<Ponto>& bomba);

// What the view reads of its candidate, the run and the duty-point form.
struct EntradaVistaAssociacao {
    QString modelo, tamanho;
    int frequencia = 60;
    int rotacaoCurva = 0, rotacaoServico = 0;
    int menorInterno = 0, menorExterno = 0;     // lower bracketing impeller
    int maiorInterno = 0, maiorExterno = 0;     // upper bracketing impeller
    int projetoInterno = 0, projetoExterno = 0; // trimmed impeller
    int maximoInterno = 0, maximoExterno = 0;   // largest impeller of the size (chart bounds)
    TipoAssociacao tipo = TipoAssociacao::Nenhuma;
    int n = 1;
    double vazaoCorrigida = 0, vazaoServico = 0, alturaServico = 0;
    double alturaProjeto = 0; // head of the design impeller at the corrected flow (the candidate's)
    double qFator = 1, hFator = 1;
    hidraulica::ChaveLinha linha;
};
// The view's inputs for a candidate of a selection run: its impellers, the run's speeds and duty
// point (the water point when a viscosity correction moved it) and the unit standard's factors.
EntradaVistaAssociacao entradaDoCandidato(const hidraulica::Candidato& c, const hidraulica::ResultadoSelecao& r,
                                          int frequenciaDaEntrada, TipoAssociacao tipo, int n,
                                          const hidraulica::ChaveLinha& linha);
// Reads the curves of the view; nothing, with the reason, when the speeds, the catalogue rows
// or the system curve are missing.
std::optional<DadosAssociacao> carregaAssociacao(const QSqlDatabase& db, const EntradaVistaAssociacao& e,
                                                 FalhaAssociacao* falha = nullptr);

// ---------------------------------------------------------------------------------------------
// Screen chart
// ---------------------------------------------------------------------------------------------

struct DesenhoAssociacao {
    EscalaAssociacao escala;
    GradeTela grade;
    std::vector<Polilinha> bomba;       // lime
    std::vector<Polilinha> associacao;  // red; none without association
    std::vector<Polilinha> sistema;     // blue
    std::vector<Polilinha> agua;        // red stretch of the system curve through B
    PontosAssociacao pontos;            // in base units
    // Markers of the points that fall inside the plotting area.
    std::optional<Marcador> marcadorA, marcadorB, marcadorC, marcadorD;
    bool legendas = false;              // the three lines explaining A, B and C
};
DesenhoAssociacao desenhaAssociacao(const DadosAssociacao& d, const QuadroTela& quadro = {});

// The three legend lines of the view (drawn when B is shown).
inline const QString kLegendaA = kLegendaPontoCorrigido + QLatin1Char('.');
inline const QString kLegendaB = kLegendaPontoLiquido + QLatin1Char('.');
inline const QString kLegendaC = QStringLiteral("C = Ponto corrigido para a Associação.");

// ---------------------------------------------------------------------------------------------
// Printed sheet
// ---------------------------------------------------------------------------------------------

enum class OrigemFolha {
    Telas,        // the candidate being selected, from the association view
    LinhaGravada, // a line stored in a proposal
};

// Everything the sheet is printed from, gathered by its caller.
struct EntradaFolhaSistema {
    OrigemFolha origem = OrigemFolha::Telas;
    int idioma = 0;   // 0 Portuguese, 1 Spanish, 2 English
    int divisor = 1;  // 1 laser, 2 ink-jet
    // Header, as printed.
    QString numProposta, linha, tag, modelo, tamanho;
    QString vazaoTexto;         // the duty flow as typed
    QString diametroTexto;      // the design impeller
    QString rotacaoTexto;       // the speed
    QString unidadeVazao, unidadeAltura, unidadeViscosidade;
    double npsh = 0;            // NPSHr in the head unit
    double altura = 0;          // duty head in the head unit
    double viscosidade = 1;
    std::array<double, 6> fatores{1, 1, 1, 1, 1, 1}; // FQ, FR, FH1 .. FH4
    // Chart.
    TipoAssociacao tipo = TipoAssociacao::Nenhuma;
    int n = 1;
    int rotacaoCurva = 0, rotacaoServico = 0, frequencia = 60;
    int diametro = 0;           // design impeller (inner diameter), mm
    double vazao = 0;           // duty flow in the flow unit
    double qFator = 1, hFator = 1;
    hidraulica::ChaveLinha chave; // line of the system curve
};

// The numbers the association view shows, as texts.
struct TextosFolhaTelas {
    QString qtdAssoc, rotacaoServico, rotacaoCurva, vazao, altura, diametro, npsh, viscosidade;
};
// Reads the texts into `e` (n only with an association; an empty viscosity counts as 1).
// Nothing is changed and the reason is returned when a text is not a number.
std::optional<FalhaAssociacao> leTextosTelas(const TextosFolhaTelas& t, EntradaFolhaSistema& e);

// The inputs of a stored line: the line, its proposal's unit standard and the design diameter
// of its family row. Nothing, with the reason, when the line or its diameter is not found.
std::optional<EntradaFolhaSistema> carregaEntradaLinha(const QSqlDatabase& db, const QString& numero,
                                                       const QString& versao, int linha, int idioma, int divisor,
                                                       FalhaAssociacao* falha = nullptr);

// The sheet ready to be drawn: its inputs and the curves read for them.
struct FolhaSistema {
    EntradaFolhaSistema entrada;
    DadosAssociacao dados;
};
// Checks the inputs and reads the catalogue and the system curve, before any printing.
std::optional<FolhaSistema> preparaFolhaSistema(const QSqlDatabase& db, const EntradaFolhaSistema& e,
                                                FalhaAssociacao* falha = nullptr);

// The chart frame of the sheet and its scale.
inline constexpr QuadroTela kQuadroFolha{500, 3500, 3800, 2000};

// Draws the sheet on the page the caller opened (the divisor of the inputs is set on the canvas).
void Imprime_Curva_Sistema(Canvas& tela, const QSqlDatabase& db, const FolhaSistema& folha);
// Prepares and draws; draws nothing and returns the reason when the sheet cannot be prepared.
std::optional<FalhaAssociacao> Imprime_Curva_Sistema(Canvas& tela, const QSqlDatabase& db,
                                                     const EntradaFolhaSistema& e);

} // namespace vortiga::curvas
