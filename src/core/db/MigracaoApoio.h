#pragma once
// Helpers shared by the migration steps that add catalogue tables with demo rows.
#include <QSet>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace vortiga::db::apoio {

// Whether the table has the column.
bool temColuna(const QSqlDatabase& db, const QString& tabela, const QString& coluna);

// Adds the column when the table exists and lacks it; true when added here.
bool acrescentaColuna(const QSqlDatabase& db, const QString& tabela, const QString& coluna, const QString& tipo);

// Widens text columns of a table to the given widths; a column wider already, or missing, is kept.
void alteraLarguras(const QSqlDatabase& db, const QString& tabela, const std::vector<std::pair<QString, int>>& larguras);

// An item of the accessory catalogue named by new demo rows.
struct NovoItem {
    QString codigo, descricao;
    double peso = 0;
    double preco = 0; // local currency; the dollar and "FPK" prices follow from it
};

// Inserts into ACESSORIOS the items whose code it does not have yet (each code once), leaving out
// the codes of `excluidos`. The dollar price is the local one / 5.20, the "FPK" one × 0.78.
void gravaItens(const QSqlDatabase& db, const std::vector<NovoItem>& itens, const QSet<QString>& excluidos = {});

// The sizes of the catalogue with their family letter, nozzles kind and discharge DN (mm), sorted
// by series and size so that both databases write their rows alike.
struct DadosTamanho {
    QString modelo, tamanho, familia, roscada;
    int dn = 0;
};
std::vector<DadosTamanho> tamanhos(const QSqlDatabase& db);

// The material combinations of a series in MATERIAIS, in text order.
QStringList combinacoesMateriais(const QSqlDatabase& db, const QString& modelo);

// The columns of the pump code rows of BOMBA_SYMIX: model, size, combination, nozzles and code,
// with `porMotor` the motor's phases, frequency, voltage, power and speed before the code.
QStringList colunasBombas(bool porMotor);

// A power as the catalogues show it: shortest text, decimal comma ("7,5").
QString potenciaTexto(double valor);

// A value rounded to `casas` decimal places (halves away from zero).
double arredonda(double valor, int casas);

// The catalogue's prices in the other currencies, from the price in reais: US$ at R$ 5,20 and the
// price unit FPK at R$ 10,50, the value of one UPK the manual line editor starts with, so that
// "Pesquisa preços em UPK" followed by "Aplica UPK" gives back the price in reais.
inline constexpr double kReaisPorDolar = 5.20;
inline constexpr double kReaisPorFpk = 10.50;
double precoDolar(double reais);
double precoFpk(double reais);

// The text of a nozzle size as the demo catalogue keeps it: plain millimetres ("65"), as the
// suction size beside it, or for threaded nozzles inches followed by the inch mark ("2\"",
// "1 1/2\""). A DN without an inch size is written in millimetres.
QString textoBocal(int dn, bool roscada);
// The DN in millimetres of a nozzle text: "65m", an inch size of textoBocal, or bare digits as
// older catalogues wrote them; 0 when the text is none of these.
int dnDoBocal(const QString& texto);

// A catalogue nozzle text as a line's nozzle-diameter column holds it, in plain millimetres:
// "65m" gives "65"; inch sizes and any other text stay as they are.
QString bocalEmMilimetros(const QString& texto);

// Loss in m per m of steel pipe (Hazen-Williams, C = 120) at q m³/h in a pipe of d mm.
double perdaTubo(double q, int d);

// The demo loss coefficients of the column at q m³/h in a pipe of d mm, as written in PERDA_CARGA_WQB:
// the pipe's loss per metre (6 decimals) and the loss of one 90° bend, taken as 30 diameters of pipe
// (4 decimals).
struct PerdasColuna {
    double tubo = 0;
    double curva90 = 0;
};
PerdasColuna perdasColuna(double q, int d);

// The construction columns of the line save (VAZAO_MINIMA, SENTIDO_ROTACAO, SUBMERGENCIA_MIN,
// COMPRIM_TOTAL_CON, DIAM_MIN_POCO) of one size as the demo catalogue gives them, from the family
// letter of the series, the number of stages, the discharge nozzle (DN) and the largest impeller (mm).
struct ConstrutivoLinha {
    double vazaoMinima = 0;             // VAZAO_MINIMA: minimum continuous flow, % of the flow at the end of the curve
    QString sentidoRotacao;             // SENTIDO_ROTACAO: "H" clockwise, "A" anticlockwise
    std::optional<double> submergencia; // SUBMERGENCIA_MIN, mm: vertical, submersible and borehole pumps only
    int comprimento = 0;                // COMPRIM_TOTAL_CON: length of the pump (bowl assembly, pump and motor), mm
    QString diametroMinimoPoco;         // DIAM_MIN_POCO: smallest well, mm: borehole pumps only
};
ConstrutivoLinha construtivoLinhaDemo(const QString& familia, int estagios, int dnDescarga, int diametroRotorMaximo);

// The largest diameter of a borehole set of the demo catalogue (DIA_MAX_CONJUNTO), mm: its bowls
// (the largest impeller and 20 mm) with the flat cable beside them. The smallest well of its size
// (DIAM_MIN_POCO, construtivoLinhaDemo) takes it.
int diametroConjuntoDemo(int diametroRotorMaximo);

// Description and text of the demo series "TORVEGOLT FENDRIX", a submersible series (family "B").
inline constexpr const char* kDescricaoTorvegoltFendrix = "Bomba submersível compacta com motor estanque e rotor fixo";
inline constexpr const char* kTextoTorvegoltFendrix =
    "Bomba submersível de construção compacta, motor estanque acoplado e rotor fechado fixo, flanges ANSI B16.1 125#. "
    "Para esgotamento de cisternas, poços de drenagem, subsolos de prédios e uso industrial geral. "
    "Vazões até 120 m³/h.";

// ---------------------------------------------------------------------------------------------
// Demo proposals

// The columns of a new row with their values.
using Colunas = std::vector<std::pair<QString, QVariant>>;

// Inserts a row of `colunas` into the table, the values bound.
void insere(const QSqlDatabase& db, const QString& tabela, const Colunas& colunas);
// Inserts the row unless the table has one with the same values in its first `colunasChave`
// columns (the key, listed first).
void insereSeFalta(const QSqlDatabase& db, const QString& tabela, const Colunas& colunas, int colunasChave);

// The key columns of a family row: proposal, version, line and family letter (TIPO_DATASHEET).
Colunas chaveFamilia(const QString& numero, const QString& versao, int linha, const QString& familia);

// The construction row of a size (an empty record when the catalogue lacks it).
QSqlRecord construtivo(const QSqlDatabase& db, const QString& modelo, const QString& tamanho);

// A column of a record as trimmed text; empty when the record lacks the column.
QString textoDe(const QSqlRecord& r, const char* coluna);

// The material of a part in a combination of a series; empty when the catalogue lacks it.
QString material(const QSqlDatabase& db, const QString& modelo, const QString& comb, const QString& peca);

// The next free proposal numbers of a sales division this month (by default the built-in user's);
// its counter of this year advances past them.
QStringList numerosPropostas(const QSqlDatabase& db, int quantos, const QString& divisao = QStringLiteral("SE"));

} // namespace vortiga::db::apoio
