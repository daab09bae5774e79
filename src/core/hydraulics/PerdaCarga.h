#pragma once
// Total head and system curve of a proposal line from its installation: the static head and the
// losses of its pipe segments by one of four methods, and the tables that keep them.
//
// Methods (index and letter): 0 "K" the maker's loss table PERDA_CARGA_WQB (loss per unit of
// quantity by flow band), 1 "H" Hazen-Williams (pipe kinds PERDA_CARGA_HWT, equivalent lengths of
// fittings PERDA_CARGA_HWA), 2 "F" a formula in the flow q (see Expressao.h), 3 "C" six typed
// points. Flows are m³/h, heads and lengths metres, diameters mm.
//
// Working values follow single precision (32-bit floats) where the original arithmetic kept them:
// the static head, the segment losses and their sum, the catalogue coefficient of a band, C, L and
// D of a Hazen-Williams segment and the flow in m³/s.
#include "db/Retrato.h"
#include "db/Sql.h"
#include "hydraulics/Expressao.h"
#include "proposals/Alteracao.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vortiga::hidraulica {

// ---- Methods --------------------------------------------------------------------------------------

enum MetodoPerda : int { MetodoNenhum = -1, MetodoTabela = 0, MetodoHazenWilliams = 1, MetodoFormula = 2, MetodoCoordenadas = 3 };

// "K", "H", "F", "C" for 0..3; empty otherwise.
QString letraMetodo(int metodo);
// 0..3 for "K", "H", "F", "C"; -1 for any other text.
int indiceMetodo(const QString& letra);

// ---- The line ------------------------------------------------------------------------------------

// The proposal line the head-loss rows belong to. Every lookup uses number, version and line.
struct ChaveLinha {
    QString numero;
    QString versao;
    int linha = 0;
    bool valida() const { return !numero.trimmed().isEmpty() && !versao.trimmed().isEmpty() && linha > 0; }
};

// The installation row PERDA_CARGA of a line.
struct InstalacaoPerda {
    double desnivelSuccao = 0;   // Ds, m
    QString tipoDesnivelSuccao;  // "P": static head Dr - Ds; "N": Dr + Ds
    double desnivelRecalque = 0; // Dr, m
    QString metodo;              // "K", "H", "F", "C"
    std::optional<double> amtCalculada;
};

// A pipe run ("T") or fitting ("A") of a segment: a row of PERDA_CARGA_COMPONENTES.
struct ComponentePerda {
    int segmento = 0;
    QString componente;
    QString tipo;                      // "A" fitting, "T" pipe run
    int quantidade = 0;                // number of fittings, or metres of pipe
    double diametro = 0;               // mm
    std::optional<double> coeficiente; // K: loss per unit of quantity at the duty flow; H: C of a pipe run
    std::optional<double> comprEquiv;  // H: equivalent length of one fitting, m
};

// One band of the maker's loss table: the loss per unit up to the flow vazaoMax.
struct FaixaPerda {
    double vazaoMax = 0;
    double coeficiente = 0;
};

// A point of the system curve.
struct PontoSistema {
    int indice = 0; // 0..5
    int vazao = 0;  // m³/h, whole
    double altura = 0;
};
using CurvaSistema = std::array<PontoSistema, 6>;

// ---- Arithmetic (no database) --------------------------------------------------------------------

// The largest duty flow the curve accepts, m³/h.
inline constexpr double kVazaoMaxima = 1.0e7;

// The duty flow typed (decimal comma or point): a finite number from 0 to kVazaoMaxima; an empty
// text is no flow.
std::optional<double> lerVazao(const QString& texto);

// The step of the curve: the duty flow / 4 rounded to a whole number, a half to the even
// neighbour (150 -> 38, 10 -> 2, 14 -> 4).
int passoCurva(double vazaoServico);
// The six flows 0, s, 2s, 3s, 4s, 5s.
std::array<int, 6> vazoesCurva(double vazaoServico);

// Static head: Dr - Ds ("P", positive suction level) or Dr + Ds ("N").
float alturaGeometrica(double desnivelRecalque, double desnivelSuccao, bool positivo);

// Hazen-Williams loss, m: 10.643 Q^1.852 / (C^1.852 D^4.87) L with Q in m³/s and D in m.
// 0 when C, L or D is not positive or the flow is not positive.
float perdaHazenWilliams(double vazao, float c, float comprimento, float diametroMm);

// Loss of one Hazen-Williams segment at a flow: C and D of its (last) pipe run, L the pipe
// lengths plus quantity x equivalent length of each fitting. 0 without a pipe run.
float perdaSegmentoHW(const std::vector<ComponentePerda>& linhas, double vazao);

// Loss of rows by their stored coefficients (method K): sum of quantity x coefficient.
float perdaSegmentoK(const std::vector<ComponentePerda>& linhas);

// The coefficient of the first band whose upper flow is at or above q, the bands taken in
// ascending order of their upper flow (compared as numbers); nothing above the last band.
std::optional<double> coeficienteNaFaixa(std::vector<FaixaPerda> faixas, double vazao);

// The loss per unit at a flow of the system curve: the band's coefficient within the table; above
// its last band the last band's coefficient grown with the square of the flow (a loss grows with
// the square of the flow), so that the curve never falls beyond the table. Nothing without bands.
std::optional<double> coeficienteCurva(const std::vector<FaixaPerda>& faixas, double vazao);

// The segment numbers of some rows, ascending, each once.
std::vector<int> segmentosDe(const std::vector<ComponentePerda>& linhas);
// The rows of one segment.
std::vector<ComponentePerda> doSegmento(const std::vector<ComponentePerda>& linhas, int segmento);

// Losses of the segment shown and total head at the duty flow (methods K and H).
struct ResultadoCalculo {
    float perdaSegmento = 0;
    float perdaTotal = 0; // sum of the segment losses
    double amt = 0;       // perdaTotal + static head
};
ResultadoCalculo calculoTabela(const std::vector<ComponentePerda>& linha, int segmento, float hgeo);
ResultadoCalculo calculoHazenWilliams(const std::vector<ComponentePerda>& linha, int segmento, float hgeo, double vazao);

// The bands of a component of the maker's table (by name, diameter and type).
using FonteFaixas = std::function<std::vector<FaixaPerda>(const ComponentePerda&)>;

// System curves. K: each point is the static head plus, over every row, quantity x its
// coefficient at the point's flow (coeficienteCurva: extrapolated above the row's last band; a row
// without bands adds nothing). H: the static head plus the Hazen-Williams loss of every segment at
// the point's flow.
CurvaSistema curvaTabela(const std::vector<ComponentePerda>& linha, float hgeo, double vazaoServico,
                         const FonteFaixas& faixas);
CurvaSistema curvaHazenWilliams(const std::vector<ComponentePerda>& linha, float hgeo, double vazaoServico);

// The flow up to which the maker's table gives the K losses of these rows: the lowest last band
// among them (rows without bands aside); nothing when no row has a band.
std::optional<double> limiteTabela(const std::vector<ComponentePerda>& linha, const FonteFaixas& faixas);

// F: the formula at the six flows (the static head is not added: the formula gives the total head).
// Nothing, with the reason in `erro`, when it has no value at one of them.
std::optional<CurvaSistema> curvaFormula(const Expressao& formula, double vazaoServico, ErroExpressao* erro = nullptr);

// ---- Tables ---------------------------------------------------------------------------------------

// A failed write of the head-loss rows: nothing of the write was kept. `modelo` is the Portuguese
// text of what failed (a dictionary key, "%1" filled by `argumento`), `detalhe` the sentence of the
// database's refusal (`causa`, whose code and kind it keeps). A failure of the database itself (its
// connection, lock, disk …) is not one of these: it goes on as the DbError it is.
class FalhaGravacao : public db::DbError {
public:
    FalhaGravacao(const QString& modelo, const QString& argumento, const db::DbError& causa);
    QString mensagem(const QString& modeloTraduzido) const;
    QString modelo, argumento, detalhe;
};

// Every write below runs in one transaction that first checks that `autor` may change the line's
// proposal (propostas::exigeAlteracao): a refused change throws propostas::AlteracaoRecusada and
// writes nothing.

std::optional<InstalacaoPerda> carregaInstalacao(const QSqlDatabase& db, const ChaveLinha& chave);
// The line's installation data as the head-loss form read them: the values, and the PERDA_CARGA
// row they came from (its key and the four columns the save writes; none when the line had no row),
// which the form keeps for its save.
struct InstalacaoLida {
    std::optional<InstalacaoPerda> instalacao;
    db::RegistroLido lido;
};
InstalacaoLida leInstalacaoLida(const QSqlDatabase& db, const ChaveLinha& chave);
// Inserts or updates the line's PERDA_CARGA row (AMT_CALCULADA is left as it is), in one transaction.
// When the row held another method, that method's rows (components, curve points, formula) are
// deleted in the same transaction: the stored rows always belong to the stored method.
// `lido` is the row as the form read it (leInstalacaoLida): when another save changed, deleted or
// added the row since, db::RegistroDesatualizado is thrown and nothing is written. Returns the row as
// the save left it, the reading of the form's next save.
db::RegistroLido gravaInstalacao(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave,
                                 const InstalacaoPerda& instalacao, const db::RegistroLido& lido);

// The line's components, by segment and name; only those of `segmento` when given.
std::vector<ComponentePerda> carregaComponentes(const QSqlDatabase& db, const ChaveLinha& chave,
                                                std::optional<int> segmento = std::nullopt);
std::vector<int> segmentos(const QSqlDatabase& db, const ChaveLinha& chave);
std::optional<ComponentePerda> carregaComponente(const QSqlDatabase& db, const ChaveLinha& chave, int segmento,
                                                 const QString& componente);
// Inserts or updates a component (key: segment and name), in one transaction.
void gravaComponente(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave,
                     const ComponentePerda& c);
void excluiComponente(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave, int segmento,
                      const QString& componente);

std::optional<QString> carregaFormula(const QSqlDatabase& db, const ChaveLinha& chave);
// The formula row and the six curve points it gives, in one transaction.
void gravaFormula(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave, const QString& formula,
                  const CurvaSistema& curva);

// The line's stored curve points, in ascending point index.
std::vector<PontoSistema> carregaCurva(const QSqlDatabase& db, const ChaveLinha& chave);
// Replaces the line's curve points by these six, in one transaction.
void gravaCurva(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave, const CurvaSistema& curva);

// ---- Catalogue ------------------------------------------------------------------------------------

// Diameters offered for method K (PERDA_CARGA_WQB) and method H (PERDA_CARGA_HWA), ascending.
std::vector<double> diametrosTabela(const QSqlDatabase& db);
std::vector<double> diametrosHazenWilliams(const QSqlDatabase& db);

// K: components of a type ("A"/"T") with a band at or above the flow for the diameter, by name.
QStringList componentesTabela(const QSqlDatabase& db, double diametro, double vazao, const QString& tipo);
// K: the bands of a component, ascending upper flow.
std::vector<FaixaPerda> faixasTabela(const QSqlDatabase& db, const QString& componente, double diametro,
                                     const QString& tipo);
// K: the loss per unit at the flow (first band at or above it).
std::optional<double> coeficienteTabela(const QSqlDatabase& db, const QString& componente, double diametro,
                                        double vazao, const QString& tipo);
// H: pipe kinds (every kind, whatever the diameter) and fittings of a diameter, by name.
QStringList tubosHazenWilliams(const QSqlDatabase& db);
QStringList acessoriosHazenWilliams(const QSqlDatabase& db, double diametro);
std::optional<double> coeficienteHazenWilliams(const QSqlDatabase& db, const QString& tubo);
std::optional<double> comprimentoEquivalente(const QSqlDatabase& db, const QString& acessorio, double diametro);

// The K curve of a line with the bands read from the maker's table.
CurvaSistema curvaTabela(const QSqlDatabase& db, const std::vector<ComponentePerda>& linha, float hgeo,
                         double vazaoServico);

// The flow above which the line's stored curve was extrapolated beyond the maker's table: the
// table's limit for the line's components when its method is K and a point of `curva` lies above
// it; nothing otherwise.
std::optional<double> extrapolacaoCurva(const QSqlDatabase& db, const ChaveLinha& chave,
                                        const std::vector<PontoSistema>& curva);

// A number as the form shows it: general format with up to `digitos` significant digits, decimal
// comma ("15", "2,5"). Values kept in single precision are shown with 7.
QString numeroGeral(double valor, int digitos = 15);

} // namespace vortiga::hidraulica
