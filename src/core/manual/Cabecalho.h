#pragma once
// The manual proposal header: the proposals a user may pick, the version and items of one, the
// stored item's key data, the models offered to manual lines and their sizes, and the letter of
// the editor and one-page data sheet of a model.
#include "db/Sql.h"
#include "manual/Linha.h"
#include "proposals/Alteracao.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace vortiga::manual {

// The text with its first comma turned into a point ("12,5" 12.5, "1,2,3" "1.2,3"); a text
// without a comma, the empty one included, unchanged.
QString TrocaVirgula(const QString& texto);

// The editor (and one-page sheet) letter of a model: "D" for "ZOQ FENDRIX" and "TORVEGOLT
// FENDRIX", "E" for "OXRAPOLDEN" (exact names), otherwise the model's catalogue letter.
QChar letraEditor(const QString& modelo, const QString& tipoDatasheet);

// ---------------------------------------------------------------------------------------------
// Proposals

// The header's status choice: proposals with a registered version (status "RE") or any.
enum class StatusCabecalho { EmAberto = 0, Todas = 1 };

// The proposal numbers the user's role reaches (propostas::condicaoAcesso), limited by the status
// choice; each once, in byte order.
QStringList propostasCabecalho(const QSqlDatabase& db, const propostas::Autor& autor, StatusCabecalho status);

// The version to work on: the highest the user may see (numbers by value, see
// propostas::versoesProposta), of status "RE" under EmAberto. Nothing when there is none.
std::optional<QString> versaoCabecalho(const QSqlDatabase& db, const propostas::Autor& autor, const QString& numero,
                                       StatusCabecalho status);

// The proposal as the header shows it.
struct PropostaCabecalho {
    QString numero, versao;
    QString status;          // STATUS
    QString cliente;         // NOME_FANTASIA
    QString referencia;      // NUM_SOLICITACAO_CLIENTE
    QString padraoUnitario;  // NOME_PADRAO_UNITARIO
    QStringList itens;       // "1" .. QUANTIDADE_ITENS
};

// Why a proposal is not opened.
enum class MotivoCabecalho {
    SemRevisao, // no version of the number fits the status choice (or the user's role)
    Recusada,   // the user may not see the version (propostas::recusaLeitura)
};

class RecusaCabecalho : public db::DbError {
public:
    RecusaCabecalho(MotivoCabecalho motivo, std::optional<propostas::MotivoRecusa> recusa, Mensagem aviso);
    MotivoCabecalho motivo;
    std::optional<propostas::MotivoRecusa> recusa; // with Recusada
};

// The items "1" .. n of a QUANTIDADE_ITENS value (none for NULL or 0). Throws db::DataError naming
// the proposal `nome` when the value is not a whole number from 0 to 9999.
QStringList itensDaQuantidade(const QVariant& quantidade, const QString& nome);

// Opens the proposal: the version to work on (versaoCabecalho), the user's right to see it checked
// again (propostas::recusaLeitura), and its row. Throws RecusaCabecalho when it is not opened,
// db::DataError when QUANTIDADE_ITENS is damaged, db::DbError when it cannot be read.
PropostaCabecalho abrePropostaCabecalho(const QSqlDatabase& db, const propostas::Autor& autor, const QString& numero,
                                        StatusCabecalho status);

// Checks again that the user may see the version (an item is picked): throws RecusaCabecalho.
void exigeLeitura(const QSqlDatabase& db, const propostas::Autor& autor, const QString& numero, const QString& versao);

// ---------------------------------------------------------------------------------------------
// Items

// The stored item as the header loads it.
struct ItemCabecalho {
    bool existe = false;     // the LINHA_PROPOSTA row exists
    QString tipoDatasheet;   // the line's TIPO_DATASHEET
    bool alternativa = false; // TIPO_LINHA_PROPOSTA "A"
    QString refAltern;       // LINHA_REF_ALTERN as text
    QString tag, qtdBombas, modelo, tamanho;
};

// The item `linha` of the proposal version (existe false and everything empty for a new item).
ItemCabecalho leItem(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha);

// The header's line takes the stored item's key data: tag, pumps, model, size, basic or alternative,
// reference line, and whether it exists.
void aplicaItem(CabecalhoLinha& cab, const ItemCabecalho& item);

// True for a stored item that no manual editor takes: the letter of its stored model and
// TIPO_DATASHEET (letraEditor) has no family (a vertical, slurry or spare-parts line).
bool itemRecusado(const ItemCabecalho& item);

// ---------------------------------------------------------------------------------------------
// Models

// The models offered to manual lines (MODELO_BOMBAS.SELECAO_SIMPLIFICADA "S"), each once, in byte
// order.
QStringList modelosOferecidos(const QSqlDatabase& db);
// The sizes of a model (CONSTRUTIVOS), each once, in byte order.
QStringList tamanhosDoModelo(const QSqlDatabase& db, const QString& modelo);
// The catalogue letter of a model (MODELO_BOMBAS.TIPO_DATASHEET); empty when it has no row.
QString letraCatalogo(const QSqlDatabase& db, const QString& modelo);

// Fills the letters of the header's line from its model: tipoDatasheet the catalogue letter,
// letraEditor by letraEditor().
void completaLetras(const QSqlDatabase& db, CabecalhoLinha& cab);

// What the header does with its line when the size is picked or a stored item is loaded.
enum class DestinoItem {
    Editor,       // the family editor opens
    SemModelo,    // a new item without a model: nothing opens yet
    NaoOferecido, // the model is not one of `oferecidos`
    SemEditor,    // the model's editor letter has no family
};
DestinoItem destinoDoItem(const QStringList& oferecidos, const CabecalhoLinha& cab);

// The message of a destination other than Editor and SemModelo.
Mensagem mensagemDestino(DestinoItem destino, const CabecalhoLinha& cab);

// The refusal of a stored item no manual editor takes.
Mensagem mensagemItemRecusado();

} // namespace vortiga::manual
