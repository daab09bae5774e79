#pragma once
// Reads and rules the six manual-line families share: catalogue lists, the construction row,
// the unit captions, the proposal's charges, the stored rows of a line, the scope rows of the
// price sheet and the catalogue prices of the UPK lookup.
#include "manual/Linha.h"

#include <QSqlRecord>
#include <QVariantList>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace vortiga::manual {

// The WHERE clause of a line's key (" WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND
// LINHA_PROPOSTA = ?") and its bound values.
extern const QString kOndeChave;
QVariantList chave(const CabecalhoLinha& c);

// Unit labels from the proposal's unit standard (PADROES_UNITARIOS by NOME_PADRAO_UNITARIO):
// `rotulos` maps a label name ("lblQ1") to its column ("Q_ORIGEM"). Without a row every label is
// empty.
void rotulosUnidades(const QSqlDatabase& db, EstadoLinha& e, const std::vector<std::pair<QString, QString>>& rotulos);
// The unit labels of a pump editor with its full duty point: flow, head and NPSH, specific
// gravity, absorbed power and motor. The impeller diameter keeps its stored caption "mm": the
// family rows keep it in millimetres whatever the standard.
const std::vector<std::pair<QString, QString>>& rotulosBomba();

// The liquids (DESC_LIQUIDO_PORT of LIQUIDO, each once).
QStringList liquidos(const QSqlDatabase& db);
// The material combinations of a model (COMB_MATL of MATERIAIS, each once).
QStringList combinacoes(const QSqlDatabase& db, const QString& modelo);
// The lists of a pump editor: liquids ("cbLiquido_Bombear") and the model's combinations
// ("cbComb_Matls").
void listasBomba(const QSqlDatabase& db, EstadoLinha& e);
// The pieces and materials of a combination (NOME_PECA, NOME_MATERIAL), in the order read.
std::vector<std::pair<QString, QString>> materiais(const QSqlDatabase& db, const QString& modelo,
                                                   const QString& combinacao);
// The CONSTRUTIVOS row of a model and size.
std::optional<QSqlRecord> construtivos(const QSqlDatabase& db, const QString& modelo, const QString& tamanho);

// The catalogue's construction data shown read-only in a pump editor (casing, impeller, bearings,
// stages, direction of rotation as "HORÁRIO" / "ANTI-HORÁRIO", empty for another code).
void construtivosFixos(EstadoLinha& e, const std::optional<QSqlRecord>& construcao);

// The stored rows of a line: LINHA_PROPOSTA; the family row of `tabela` and letter (any letter
// when empty); the scope rows in the order read.
std::optional<QSqlRecord> linhaGravada(const QSqlDatabase& db, const CabecalhoLinha& c);
std::optional<QSqlRecord> familiaGravada(const QSqlDatabase& db, const CabecalhoLinha& c, const QString& tabela);
std::vector<QSqlRecord> escopoGravado(const QSqlDatabase& db, const CabecalhoLinha& c);

// An edit (or combo) and the LINHA_PROPOSTA column it shows.
struct CampoDaLinha {
    const char* campo;
    const char* coluna;
};
// A stored line's duty data into a pump editor: the liquid, the material combination (only when
// it is in the combo's list), flow, head, temperature, specific gravity, speed, viscosity,
// recommended motor and remark, then the fields of `mais`.
void carregaDuty(EstadoLinha& e, const std::optional<QSqlRecord>& linha, std::initializer_list<CampoDaLinha> mais = {});

// Whether a stored line of this kind (TIPO_SELECAO) keeps it through an editor's save: a line the
// selection made ("A") or a data sheet ("M"), also after the scope forms, keeps its kind, and so its
// pages (its full data sheet, its curves) and its pricing rule, the build-up sheet's. A line of an
// editor ("S"), and one only registered on the follow-up sheet ("F"), is the editor's.
bool mantemSeuTipo(const QString& tipoSelecao);
// The same for a stored line (its LINHA_PROPOSTA row) saved by the editor of family letter `letra`:
// a line of such a kind that stays of its family letter. A line the save moves to another family
// (its model changed on the header) becomes the editor's.
bool mantemSeuTipo(const std::optional<QSqlRecord>& linha, const QString& letra);

// The line's five charges into the sheet (packing, freight, financial charges, commission,
// other), as every screen and page prices the line (precos::leEncargosDaLinha): its own as its
// last save stored them; a line saved without them (or a new one) takes the proposal's, and a
// proposal with none set the defaults of the price build-up sheet. A new line and the same line
// reopened so price alike. The sheet takes the line's pricing rule with them: the build-up sheet's
// for a stored line that keeps its kind (mantemSeuTipo), the editor's for every other. Throws
// db::DataError when one is damaged.
void encargosDaProposta(const QSqlDatabase& db, const CabecalhoLinha& c, PlanilhaManual& p);
// The line's stored rounding value (LINHA_PROPOSTA.VALOR_ARREDONDAMENTO; 0 when empty). Throws
// db::DataError naming the line when it is damaged.
Decimal arredondamentoGravado(const QSqlRecord& linha, const CabecalhoLinha& c);
// A stored scope row's QUANTIDADE, VALOR_UNITARIO, FATOR and PERC_DESCONTO into item row `item`
// (0-based). Throws db::DataError naming the row when one is damaged.
void itemDoEscopo(const QSqlRecord& aces, PlanilhaManual& p, int item);
// A text of a record ("" for NULL); numbers as the short text of their value in the interface
// language's number format, as they are typed ("12,5"; "12.5" in English).
QString campo(const QSqlRecord& r, const QString& coluna);
QString campo(const std::optional<QSqlRecord>& r, const QString& coluna);

// AlteraPlan: rows in use get their description, their kind and, when A is 0 (or always), the pump
// quantity (1 for drawings); rows not in use get A 0, an empty B and no kind. Other columns are
// kept. A pump quantity that is not a whole number leaves A as it is.
void aplicaPlano(PlanilhaManual& p, const std::vector<LinhaPlano>& linhas, const QString& qtdBombas);

// UPK lookup: the price of an item code (ACESSORIOS.PRECO_UNITARIO_FPK); nothing when the code is
// empty or unknown or the price empty. Throws db::DataError when the stored price is damaged.
std::optional<Decimal> precoUPK(const QSqlDatabase& db, const QString& codigo);
// Sets C of item row `item` from the code's price when there is one; leaves it otherwise.
void aplicaUPK(const QSqlDatabase& db, PlanilhaManual& p, int item, const QString& codigo);
// The pump's item code (BOMBA_SYMIX.COD_SYMIX_BOMBA) of a model, size and material combination;
// several rows: the lowest code. Empty when none.
QString codigoBomba(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, const QString& combinacao);
// The pump row (item row 1) priced from the pump's item code of the line's model, size and chosen
// combination.
void precoBomba(const QSqlDatabase& db, EstadoLinha& e);

} // namespace vortiga::manual
