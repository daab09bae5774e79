#pragma once
// The save of a selected pump as a proposal line: the unit standard of the proposal header, the
// LINHA_PROPOSTA row, the family data row (HORIZONTAL, VERTICAIS, SUBMERSIVEL, SUBMERSA or POLPA)
// with its first values, the construction options of a vertical pump, the calculated total head
// of the line's head-loss row and the proposal totals, all in one transaction.
#include "catalogue/ListasSelecao.h"
#include "hydraulics/Selecao.h"
#include "db/Retrato.h"
#include "proposals/Alteracao.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace vortiga::propostas {

// ---------------------------------------------------------------------------------------------
// Construction options of a vertical pump line (columns of VERTICAIS)

struct ConstrucaoVertical {
    QString bombaTipo;        // BOMBA_TIPO_VER
    QString acionamento;      // ACIONAMENTO_VER
    QString rotorTipo;        // ROTOR_TIPO_VER
    QString rotorFluxo;       // ROTOR_FLUXO_VER
    QString mancColLubrif;    // MANC_COL_LUBRIF_VER
    QString mancEscoraLubrif; // MANC_ESCORA_LUBRIF_VER
    QString mancEscoraRefrig; // MANC_ESCORA_REFRIG_VER
    QString eixoAcoplados;    // EIXO_ACOPLADOS_VER
    QString eixoTubo;         // EIXO_TUBO_VER
    QString bocaDesc;         // BOCA_DESC_VER
    QString vedacao;          // VEDACAO_VER
    QString vedacaoLiquido;   // VEDACAO_LIQUIDO_VER
    bool manometro = false, dreno = false, agua = false, lubrificacao = false; // 'SIM' / 'NÃO'
    bool horario = false;     // SENTIDO_ROTAC_VER 'H' when clockwise, 'A' otherwise

    bool operator==(const ConstrucaoVertical&) const = default;
};

// The options stored in the line's VERTICAIS row, or nothing when the line has no row.
std::optional<ConstrucaoVertical> carregaConstrucaoVertical(const QSqlDatabase& db, const QString& numero,
                                                            const QString& versao, int linha);

// The options as the construction form read them, and the VERTICAIS row they came from (its key and
// the option columns; none when the line had no row), which the form keeps for its save.
struct ConstrucaoLida {
    std::optional<ConstrucaoVertical> construcao;
    db::RegistroLido lido;
};
ConstrucaoLida leConstrucaoVertical(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha);

// Writes the options into the line's VERTICAIS row, in one transaction: an UPDATE when the row
// exists, otherwise an INSERT of the key with the options. The user must be allowed to change the
// proposal (propostas::exigeAlteracao): otherwise AlteracaoRecusada is thrown and nothing is written.
// `lido` is the row as the form read it (leConstrucaoVertical): when another save changed an option,
// deleted the row or added it since, db::RegistroDesatualizado is thrown and nothing is written (the
// row's other columns, which the data sheet writes, are no part of it and are kept as stored).
// Throws db::DbError when an option is longer than its column or the database refuses it; nothing
// is written then either. Returns the row as the save left it, the reading of the form's next save.
db::RegistroLido gravaConstrucaoVertical(const QSqlDatabase& db, const Autor& autor, const QString& numero,
                                         const QString& versao, int linha, const ConstrucaoVertical& c,
                                         const db::RegistroLido& lido);

// ---------------------------------------------------------------------------------------------
// The line save

// Materials of the six parts of the selected-pump form, in its order.
struct MateriaisLinha {
    QString corpo, rotor, eixo, luva, anelCorpo, anelRotor;
};

// One nozzle of the selected-pump form.
struct BocalLinha {
    QString diametro, norma, classe, posicao;
};

// Everything the save writes. Texts are as the forms hold them: numbers may be written with a
// decimal comma, and an empty number counts as 0.
struct LinhaSelecao {
    // Who saves: the save is refused unless this user may change the proposal (Alteracao.h).
    Autor autor;

    // Proposal key; the item is the line number.
    QString numero, versao, item;
    QString padraoUnitario; // the unit standard of the selection, stored in the proposal header

    // The line, as the duty-point form holds it.
    QString tag;
    QString combMatl;  // material combination of the selection
    QString qtdBombas; // whole number, at least 1
    int frequencia = 60;
    QString liquido;
    QString temperatura;
    double pesoEspecifico = 0; // catalogue density of the chosen liquid
    QString densidade;
    bool viscosidadeSSU = false;
    QString viscosidade;
    QString vazao, altura, pressaoSuccao, pressaoDescarga, npshDisponivel, rotacao;
    bool linhaBasica = true;
    QString linhaRefAltern; // empty counts as 0
    int tipoAssociacao = 0; // 0 none, 1 series, 2 parallel
    QString qtdAssoc;

    // The selected pump, as the selected-pump form shows it.
    QString tipoDatasheet;      // family letter of the series
    QString potenciaConsumida;  // power unit of the standard, as shown (checked; the line keeps the candidate's)
    QString motorRecomendado;   // power unit of the standard
    bool roscada = false;       // threaded nozzles
    QString combMatlBomba;      // the form's combination code ("99": materials of the user's own)
    MateriaisLinha materiais;
    BocalLinha succao, descarga;

    // The accepted candidate and the run's values of the duty point.
    hidraulica::Candidato candidato;
    std::array<double, 6> fatoresViscosidade{1, 1, 1, 1, 1, 1}; // FQ, FR, FH1, FH2, FH3, FH4
    double vazaoCorrigida = 0;
    double pFator = 1; // power unit of the standard -> cv (bearing losses are kept in cv)

    // The total head calculated for the line; empty leaves its head-loss row untouched.
    QString amtCalculada;

    // Construction options of a vertical line; nothing leaves those columns empty.
    std::optional<ConstrucaoVertical> construcao;
};

// What went wrong, for the user: a message model (Portuguese, the dictionary key) whose %1, %2 ...
// take `argumentos`, and the database's own text for a statement that failed.
struct FalhaLinha {
    QString modelo;
    QStringList argumentos;
    QString detalhe;

    // The message, each piece passed through `traduz` when given.
    QString mensagem(const std::function<QString(const QString&)>& traduz = {}) const;
};

// Checks the values and the proposal (the proposal exists, the user may change it, the item has no
// line yet) without writing anything; nothing when the line can be saved.
std::optional<FalhaLinha> validaLinhaSelecao(const QSqlDatabase& db, const LinhaSelecao& l);

// Saves the line in one transaction, which first checks again that the user may change the
// proposal. Nothing when it was written; otherwise what was wrong, and nothing was written (a
// refused change or a statement refused by the database rolls the whole save back). A catalogue
// column the save reads (CONSTRUTIVOS, BOMBA_SYMIX) that this database lacks, and a damaged stored
// number it uses, stop the save with a message naming the table and column.
std::optional<FalhaLinha> gravaLinhaSelecao(const QSqlDatabase& db, const LinhaSelecao& l);

// The next item of the proposal without a line: the first of the items 1..QUANTIDADE_ITENS that
// has none, else the item after the highest line.
QString proximoItemLivre(const QSqlDatabase& db, const QString& numero, const QString& versao);
// The same from the proposal's header and lines as read (catalogo::leAberturaPonto).
QString proximoItemLivre(const catalogo::CabecalhoProposta& cabecalho, const QList<int>& linhas, const QString& numero,
                         const QString& versao);

// The pump's item code of the catalogue (BOMBA_SYMIX) for a series, size and material combination:
// the first in code order, empty when the catalogue has none. The line save writes it into the
// horizontal row, where the scope save finds the pump's price.
QString codigoBombaCatalogo(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, const QString& comb);

// ---------------------------------------------------------------------------------------------
// Rules of the family rows

// Shaft sealing of a horizontal line: 'M' (mechanical seal) for "OXRAGOLT" and every series
// beginning with "TORVEGOLT", 'G' (packing) for all others.
QString vedacaoHorizontal(const QString& modelo);

// Design impeller diameters of a horizontal line: the larger and the smaller of the inner and
// outer diameters; when equal, the inner one goes first.
struct DiametrosHorizontal {
    int externo = 0, interno = 0;
};
DiametrosHorizontal diametrosHorizontal(int diamInterno, int diamExterno);

// Outer diameter of a submersible impeller, interpolated between the outer diameters of the two
// catalogue curves whose inner diameters bracket the candidate's.
double diametroExternoSubmersivel(int interno, int internoMaior, int internoMenor, int externoMaior, int externoMenor);

// The outer diameter of a submersible candidate's impeller: the above, with the outer diameters of
// its bracketing curves at its speed and frequency (`frequencia` for a candidate without one), as
// the line save writes it (SUBMERSIVEL.ROTOR_DIA_SUBVEL). Throws db::DataError for a damaged stored
// diameter.
double diametroExternoSubmersivel(const QSqlDatabase& db, const hidraulica::Candidato& c, int frequencia);

// Absorbed powers of a vertical line, all in the power unit of the standard: the candidate's
// power counts the column bearing losses once.
struct PotenciasVertical {
    double mancais = 0;    // bearing losses
    double bombeador = 0;  // bowl assembly
    double total = 0;      // bowl assembly and bearings
};
PotenciasVertical potenciasVertical(const hidraulica::Candidato& c, double pFator);

// ---------------------------------------------------------------------------------------------
// The figures of the line

// What the line save derives from the pump a run accepted and writes into LINHA_PROPOSTA beside the
// duty as typed: the NPSH required, efficiency and powers in the units of the line's standard, as the
// run gives them (the powers to the hundredth), the shut-off head and minimum flow in its head and
// flow units, the corrected duty and viscosity factors of the run.
struct FigurasLinha {
    double perdaColuna = 0;          // PERDA_COLUNA_CRIVO: a vertical pump's losses beyond the duty head (m)
    double npshRequerido = 0;        // NPSH_REQUERIDO
    double rendimento = 0;           // RENDIMENTO_NOMINAL (%)
    double potencia = 0;             // POTENCIA_ABSORVIDA_NOMINAL
    std::optional<double> potenciaFinalCurva; // POTENCIA_FINAL_CURVA: a borehole size's, none for others
    std::array<double, 6> fatores{1, 1, 1, 1, 1, 1}; // FQ, FR, FH1, FH2, FH3, FH4
    double vazaoCorrigida = 0;       // QC (m³/h)
    double alturaCorrigida = 0;      // HC (m)
    int rotacaoCurva = 0;            // ROTACAO_CURVA
    double amtShutoff = 0;           // AMT_SHUTOFF
    double vazaoMinima = 0;          // VAZAO_MINIMA_CONTINUA
};

// The figures of a line for the pump `c` of a run with the viscosity factors `fatoresViscosidade` and
// the corrected flow `vazaoCorrigida` (m³/h): `vazaoMinimaTamanho` is the size's minimum flow of the
// catalogue (CONSTRUTIVOS.VAZAO_MINIMA, m³/h), `qFator` and `hFator` the flow and head factors of the
// line's standard (1 for a standard without them). Every figure that is not a finite number is 0.
FigurasLinha figurasLinha(const hidraulica::Candidato& c, const std::array<double, 6>& fatoresViscosidade,
                          double vazaoCorrigida, double vazaoMinimaTamanho, double qFator, double hFator);

} // namespace vortiga::propostas
