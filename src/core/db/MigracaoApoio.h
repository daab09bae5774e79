#pragma once
// Helpers shared by the migration steps that add catalogue tables with demo rows.
#include <QSet>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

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

// ---------------------------------------------------------------------------------------------
// Demo proposals

// The columns of a new row with their values.
using Colunas = std::vector<std::pair<QString, QVariant>>;

// Inserts a row of `colunas` into the table, the values bound.
void insere(const QSqlDatabase& db, const QString& tabela, const Colunas& colunas);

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
