#pragma once
// The save and the delete of a manual line, shared by the six families.
//
// A save is one transaction: the user's right to change the proposal is checked, the
// LINHA_PROPOSTA row and the family row are each inserted or updated by whether the row exists
// now, the line's scope rows (ACESSORIO_LIN_PROPOSTA of the line and family letter) are written,
// and the proposal totals are recomputed. A failure rolls everything back.
//
// A stored line is compared with what the same save writes from the line as stored (the family's
// load of it, saved untouched): of its LINHA_PROPOSTA and family rows only the columns that differ
// are written, its scope rows are deleted and written again only when they differ, and a save that
// changes nothing writes no row at all (rows of the key left in another family table or under
// another letter go only with a save that changes the line). So a stored value the editor cannot show as it is (a NULL
// shown as an empty field) stays as it is until its field is changed. The columns the save sets
// itself (GravacaoManual::proprias: TIPO_SELECAO "S" and the other codes of its own) are compared
// with the stored row instead: a line stored with another code (a line made outside the tool, "F")
// gets the save's own on its first save. A line made by the selection ("A") or on a data sheet
// ("M"), the scope forms' lines among them, keeps what it is through every save of an editor
// (mantemSeuTipo): its TIPO_SELECAO and the editor's other codes are not written, nor charges of its
// own, so it keeps the documents it prints on (its full data sheet in its place, its curves) and its
// pricing rule (the build-up sheet's, which its editor's sheet shows); its rows the editor does not
// write (a kit, a motor priced with the set, rows of another family table or letter) and the
// figures of the rows it writes that the user did not change stay as stored. The line's date (DATA_LINHA)
// is today's for a new line and after a save that changes the line (its row, its family row or its
// scope rows), the data sheets' rule; a valve line ("F") keeps the date of its first save.
// Texts are written as typed, an empty one as the empty text (never NULL), so that both databases
// keep the same rows.
#include "manual/Linha.h"
#include "proposals/Acessorios.h"
#include "proposals/Mudancas.h"
#include "text/Numero.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>
#include <stdexcept>
#include <vector>

namespace vortiga::manual {

// A typed value that cannot be written: nothing was written. `campo` is the control to focus
// (a control name of the editor, or of the header: "cbModelo", "eQtd_Bombas" ...).
class EntradaInvalida : public std::runtime_error {
public:
    EntradaInvalida(QString campo, Mensagem aviso)
        : std::runtime_error(aviso.texto().toStdString()), campo(std::move(campo)), aviso(std::move(aviso))
    {
    }
    QString campo;
    Mensagem aviso;
};

// One column and its value: a QString for a text, a double (or int) for a number, a null
// QVariant for NULL.
using Coluna = propostas::ColunaLinha;
using Colunas = propostas::ColunasLinha;

// The controls of the manual editors that take a number, and what each takes (a temperature may be
// negative, an efficiency is from 0 to 100, a frequency, a pump count and a reference line are whole
// numbers); nothing for a control that takes a text.
std::optional<numero::Campo> campoNumericoManual(const QString& controle);
// Reads a typed number through the one reader of typed numbers, in the interface language's format
// ("1.750" is 1750 in Portuguese, "1,750" in English), as its control takes it
// (campoNumericoManual; any number from 0 otherwise): "" is 0. Throws EntradaInvalida naming
// `rotulo` (the field's caption) and focusing `campo` when the reader refuses the text.
double numeroDigitado(const QString& texto, const QString& campo, const QString& rotulo);
// Reads a whole number typed in a field the same way; empty is refused too. Throws EntradaInvalida.
int inteiroDigitado(const QString& texto, const QString& campo, const QString& rotulo);

// The poles of a speed typed in rpm, read as a number (" 1750" and "1750,0" give 4), at a mains
// frequency ("50"; any other is 60 Hz) by the rule of the submersible scope (the synchronous speed's:
// 3500 rpm at 60 Hz and 2900 rpm at 50 Hz give 2); 0 for a speed that gives none.
int numeroPolos(const QString& rotacao, const QString& frequencia);

// The frequency typed in "cbFrequencia" as LINHA_PROPOSTA.FREQUENCIA stores it: empty when none is
// chosen (a frequency not chosen is not stored as chosen), otherwise a whole number from 1 to 99
// ("50", "60"). Throws EntradaInvalida on the field.
QString frequenciaDigitada(const EstadoLinha& e);

// Checks the header's part common to every family: model and size chosen ("Modelo Obrigatório!",
// "Tamanho Obrigatório!"), the number of pumps a whole number from 1, the line a whole number from
// 1, an alternative's reference a whole number other than the line, A1 not 0, and a price sheet
// that PlanilhaManual::recusaGravacao accepts (no negative price). Throws EntradaInvalida.
void validaCabecalho(const EstadoLinha& e);

// What one family's save writes.
struct GravacaoManual {
    QString tabelaFamilia;       // HORIZONTAL, SUBMERSIVEL or SUBMERSA
    QString tipoDatasheet;       // letter written in LINHA_PROPOSTA.TIPO_DATASHEET
    Colunas linha;               // LINHA_PROPOSTA columns besides the key (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA)
    Colunas familia;             // family columns besides the key (the three and TIPO_DATASHEET)
    std::vector<Reg_Aces> escopo; // scope rows, in order
    // The columns of `linha` and `familia` whose value the save sets itself, whatever the editor
    // shows (codes of its own), besides those of colunasComunsLinha (colunasPropriasComuns).
    QStringList proprias;
};

// The columns of colunasComunsLinha that every save sets itself: TIPO_SELECAO, VISCOSIDADE_UNIDADE
// and TIPO_DATASHEET.
const QStringList& colunasPropriasComuns();

// The LINHA_PROPOSTA columns every family writes the same way, from the header and the sheet:
// TAG, QTD_BOMBAS, MODELO, TAMANHO, TIPO_SELECAO "S", TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN,
// DATA_LINHA (today, ISO; on a stored line the save decides it, see above), VISCOSIDADE_UNIDADE
// "cSt", VALOR_UNITARIO (the sheet's total), VALOR_UNIT_LIN_PROPOSTA (the unit price),
// TIPO_DATASHEET. NPSH_DISPONIVEL is never among them.
Colunas colunasComunsLinha(const EstadoLinha& e, const QString& tipoDatasheet);

// A scope row priced from item row `item` (0-based) of the sheet: QUANTIDADE, VALOR_UNITARIO,
// FATOR and PERC_DESCONTO from it; kind and description given. A row of no item row (`item` -1:
// the motor the borehole and engine-driven editors price with the set) carries no price
// (Reg_Aces::semPreco), as no sheet may price it. Every row is described: without a
// description given, the row carries the name of its item (nomeDoAcessorio), so that the documents
// name the pump, the motor, the base and the coupling as they name the other items.
Reg_Aces regDaPlanilha(const PlanilhaManual& p, int item, const QString& tipo, const QString& descricao = {});

// The stored rows of a line as its save compares them: its LINHA_PROPOSTA row, its rows of every
// family table and its scope rows (every family letter), each by its table and key. With `trava`
// they are locked on the server until the transaction ends.
db::RetratoLinhas retrataLinha(const QSqlDatabase& db, const CabecalhoLinha& cab, bool trava = false);
// The same for the line `linha` of proposal `numero`, version `versao`.
db::RetratoLinhas retrataLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha,
                               bool trava = false);

// A stored line an editor cannot carry whole, refused as it opens.
class LinhaRecusada : public db::DbError {
public:
    using db::DbError::DbError;
};

// Why the editor of family `f` cannot open the header's stored line: it has scope rows of its
// family letter with a price and a quantity whose figures the editor's sheet does not hold (a
// supervision or an other item of the scope forms, a kit typed on the build-up sheet), which its
// price would leave out, named in the message. Nothing when it can, and for a new line.
std::optional<Mensagem> recusaEscopo(const QSqlDatabase& db, const Familia& f, const CabecalhoLinha& cab);

// The state an editor opens the header's line in: the stored rows read first (retrataLinha, kept in
// EstadoLinha::lida), then the family's load of them (Familia::carrega), or a new line
// (Familia::nova) when the item has no row. Throws LinhaRecusada (recusaEscopo), db::DbError as the
// load.
EstadoLinha abreLinha(const QSqlDatabase& db, const Familia& f, const CabecalhoLinha& cab);

// The line's price is the total of the sheet: every item row with a quantity must be stored as a
// scope row. The first item row with a quantity that the save `g` built from `e` does not store
// (its box not ticked, its choice not made on the scope page), refused naming that control and
// focusing it (`campo`); nothing when every such row is stored.
std::optional<EntradaInvalida> linhaDaPlanilhaNaoGravada(const Familia& f, const EstadoLinha& e, const GravacaoManual& g);

// "Gravar" of family `f`: checks and builds what `e` writes (Familia::gravacao, then
// linhaDaPlanilhaNaoGravada; throws EntradaInvalida, nothing written), then writes it as described above, compared with the family's
// load of the line as stored (its header fields as the header reads them). A line that is new, or
// stored for another editor or family letter, or whose stored values make no save, is written
// whole. Throws as the other overload.
db::RetratoLinhas gravaLinhaManual(const QSqlDatabase& db, const propostas::Autor& autor, const Familia& f,
                                   const EstadoLinha& e);

// Writes `g` as described above. The key comes from e.cab; the scope rows are written with the
// family letter e.cab.tipoDatasheet. `carregada` is what the same save writes from the line as
// stored: a stored line is compared with it (every column is written without it). When `e.lida`
// holds the rows the editor read, the stored rows are first compared with them: a row another save
// changed, deleted or added since refuses the save, naming the row. Returns the line's rows as
// stored after the save. Throws propostas::AlteracaoRecusada when the user may not change the
// proposal, StatusDesatualizado when the proposal totals refuse the change, LinhaDesatualizada for
// a row changed since it was read, db::DbError naming what failed otherwise; nothing is changed
// then.
db::RetratoLinhas gravaLinhaManual(const QSqlDatabase& db, const propostas::Autor& autor, const EstadoLinha& e,
                                   const GravacaoManual& g,
                                   const std::optional<GravacaoManual>& carregada = std::nullopt);

// A save refused because another save changed the line's stored rows since the editor read them.
class LinhaDesatualizada : public db::DbError {
public:
    using db::DbError::DbError;
};

// "Excluir Item": deletes the line from every line table (every family's rows of that key) and
// recomputes the totals, in one transaction, after checking the user's right. Throws
// propostas::AlteracaoRecusada or db::DbError; nothing is changed then.
// `lida`: the line's rows as the editor read them (EstadoLinha::lida): another save's change of them
// meanwhile refuses the delete (LinhaDesatualizada), nothing deleted.
void excluiLinhaManual(const QSqlDatabase& db, const propostas::Autor& autor, const QString& numero,
                       const QString& versao, int linha, const db::RetratoLinhas& lida);

} // namespace vortiga::manual
