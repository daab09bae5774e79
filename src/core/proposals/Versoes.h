#pragma once
// Whole proposal versions: the typed row copier, the delete of a version, the revision into the next
// version and the copy of one proposal's items onto another. Each operation runs in one transaction
// (the caller's when one is open): a refused statement leaves every table as it was and the error
// names the table.
#include "proposals/Alteracao.h"
#include "proposals/Lista.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace vortiga::propostas {

// The right that deletes proposals.
inline const QString kDireitoExcluir = QStringLiteral("EXCLUIR PROPOSTAS");

// Progress of a long operation: tables done of tables in all.
using Progresso = std::function<void(int feitas, int total)>;

// Deletes the rows of a proposal version from the fifteen tables, children first, with no check and
// no transaction of its own (the caller's). Throws db::DbError naming the table that failed.
void apagaVersao(const QSqlDatabase& db, const Chave& chave, const Progresso& progresso = {});

// Deletes a proposal version from the fifteen tables, children first, in one transaction. The user
// must hold the right "EXCLUIR PROPOSTAS" (read again here) and reach the proposal by his role.
// `lida` is the version's PROPOSTA row as the form that asks for the delete read it
// (retratoDaProposta): compared, locked, with the row stored then, the delete is refused
// (db::RegistroDesatualizado naming the version, nothing deleted) when another save changed or
// deleted it meanwhile. Throws ExclusaoRecusada or AlteracaoRecusada (nothing deleted) or
// db::DbError naming the table (nothing deleted).
void excluiVersao(const QSqlDatabase& db, const Autor& autor, const Chave& chave, const db::RetratoLinhas& lida,
                  const Progresso& progresso = {});

// ---------------------------------------------------------------------------------------------
// The typed row copier

// Copies the rows of `tabela` that belong to `origem` as rows of `destino`, in one statement
// (INSERT INTO … SELECT … FROM the same table): every column keeps its stored value and type (NULLs,
// decimals, dates), only NUM_PROPOSTA and VERSAO_PROPOSTA take the destination's values. The column
// list is read from the database, so a table of any width is copied whole. A table the database
// does not have copies nothing. Returns the rows copied. Opens no transaction of its own.
// Throws db::DbError naming the table.
int copiaTabela(const QSqlDatabase& db, const QString& tabela, const Chave& origem, const Chave& destino);

// ---------------------------------------------------------------------------------------------
// Revision: version v becomes v+1, again registered

// Why a revision or a copy is refused (besides AlteracaoRecusada, which tells the role and the
// existence of the proposal).
enum class RecusaVersao {
    MotivoVazio,     // no reason typed for the revision
    StatusRevisao,   // the proposal is not issued ("EM")
    VersaoInvalida,  // the version is not a whole number
    VersaoMaxima,    // version "9": the next one would need two characters
    ProximaExiste,   // version v+1 already exists
    NaoUltima,       // a higher version exists: only the last version is revised
    SemOrigem,       // the copy: no origin chosen
    SemDestino,      // the copy: no destination chosen
    MesmaProposta,   // the copy: origin and destination are the same proposal number
    MoedasDiferentes, // the copy: origin and destination are priced in different currencies
};

// A refused revision or copy: nothing was written.
class VersaoRecusada : public db::DbError {
public:
    VersaoRecusada(RecusaVersao motivo, Mensagem aviso);
    RecusaVersao motivo;
};

// Why a version in status `status` is not offered for revision (only an issued one, "EM", is):
// the form says it beside the greyed button. Nothing for an issued version.
std::optional<Mensagem> motivoSemRevisao(const Chave& chave, const QString& status);

// The stamp the revision adds to the comments of the proposal: the comments as they stand (a
// line break added after them when they do not end with one), then "=> Proposta Revisada em "
// date (dd/mm/yyyy) " por " login ". Motivo: " reason, the reason ending with a line break.
QString comentarioRevisado(const QString& comentarios, const QDate& data, const QString& login, const QString& motivo);

// Revises a proposal version: in one transaction the comments of v are stamped, the fifteen
// tables of v are copied to v+1 (typed, by copiaTabela), v is deleted (apagaVersao) and v+1 is set
// to "RE" without DATA_PROPOSTA. Refused (VersaoRecusada, nothing written) when the reason is empty,
// the status is not "EM", the version is not a number from 0 to 8, v+1 exists or v is not the
// highest version; refused (AlteracaoRecusada) when the proposal does not exist or the user's role
// does not reach it. `progresso` is told after every table (copies and deletes, 30 in all).
// Returns the new version. Throws db::DbError naming the table that failed; nothing is changed then.
Chave revisaProposta(const QSqlDatabase& db, const Autor& autor, const Chave& chave, const QString& motivo,
                     const QDate& hoje, const Progresso& progresso = {});

// ---------------------------------------------------------------------------------------------
// Copy of the items of one proposal onto another

// A line whose price a copy cannot work out again under the destination's charges: the build-up
// sheet holds no priced row of it (its price was given elsewhere), so it keeps the price it has,
// built on the charges of the proposal it was priced in.
struct PrecoMantido {
    int linha = 0;
    QVariant total;       // VALOR_UNITARIO as stored
    bool soNaFap = false; // TIPO_SELECAO "F": a line registered on the follow-up sheet only
    bool operator==(const PrecoMantido&) const = default;
};

// The lines of a version whose price the build-up sheet cannot work out (no priced row of their
// family letter, accessory rows or spare parts), by line number. Throws db::DbError.
std::vector<PrecoMantido> precosMantidos(const QSqlDatabase& db, const Chave& chave);

// The sentence that names such lines with their prices and says why they keep them; nothing for
// none.
std::optional<Mensagem> avisoPrecosMantidos(const std::vector<PrecoMantido>& mantidos);

// What a copy of items did: the lines the destination received, those of them whose price was
// worked out again under the destination's charges (by line number), and those that kept the
// origin's price because it cannot be worked out again; whether the two proposals carry different
// charges (a kept price then stands on the origin's).
struct CopiaFeita {
    int linhas = 0;
    std::vector<int> reprecificadas;
    std::vector<PrecoMantido> mantidos;
    bool encargosDiferentes = false;
};

// The line the copy form shows when the copy is done: what the destination received, how many
// prices were worked out again and, when the charges differ, the lines that kept the origin's.
Mensagem conclusaoDaCopia(const Chave& origem, const Chave& destino, const CopiaFeita& feita);

// Replaces the items of `destino` by copies of the items of `origem`, in one transaction: the
// fourteen item tables of the destination are emptied (children first), the origin's rows of the
// fourteen tables are copied under the destination's number and version, the destination takes
// the origin's QUANTIDADE_ITENS and status "RE", each copied line is priced under the charges it
// takes in the destination (precos::regravaPrecoDaLinha: the destination's charges, or those a
// manual line keeps as its own), and the totals are recomputed (Atualiza_Totais); a line whose price
// was given outside the build-up sheet (no priced row) keeps it. The destination keeps the rest of
// its header. The origin must be one the user may see (exigeVisivel), the destination one he may
// change (exigeAlteracao: role and "RE"), and they must be different proposal numbers priced in the
// same currency (MOEDA): a copy between currencies is refused (MoedasDiferentes). `progresso` is
// told after every table (28 in all). `linhasDestino` is what the form asked about: the
// destination's LINHA_PROPOSTA rows as it read them (linhasLidas). They are compared, the
// destination's PROPOSTA row and lines locked, with the rows stored then, and the copy is refused
// (db::RegistroDesatualizado naming the line another save added, changed or deleted; nothing
// written) when they differ. Throws VersaoRecusada or AlteracaoRecusada (nothing written),
// db::DbError naming the table that failed (nothing written).
CopiaFeita copiaItens(const QSqlDatabase& db, const Autor& autor, const std::optional<Chave>& origem,
                      const std::optional<Chave>& destino, const db::RetratoLinhas& linhasDestino,
                      const Progresso& progresso = {});

// What the confirmation of a copy says of its prices when the two proposals carry different
// charges (the defaults standing for a proposal with none set): the lines will be priced under the
// destination's charges, both sets of charges named, a manual line keeps its own, and the lines
// whose price cannot be worked out again (precosMantidos) keep the origin's, named with it. Nothing
// when the charges are the same. Throws db::DbError when a proposal cannot be read, db::DataError
// when a charge is damaged.
std::optional<Mensagem> avisoEncargosDaCopia(const QSqlDatabase& db, const Chave& origem, const Chave& destino);

// What copiaItens checks before it writes (both chosen, different numbers, the origin visible, the
// destination changeable, one currency), for the form to tell a refusal before it asks for the
// copy. Throws VersaoRecusada or AlteracaoRecusada as copiaItens does, db::DbError when a proposal
// cannot be read; writes nothing.
void verificaCopia(const QSqlDatabase& db, const Autor& autor, const std::optional<Chave>& origem,
                   const std::optional<Chave>& destino);

// ---------------------------------------------------------------------------------------------
// What the revision and copy forms show

// A line of a proposal as the item grid shows it.
struct ItemVersao {
    int linha = 0;
    QString tag;
    QVariant qtdBombas;
    QString modelo, tamanho;
    QVariant valorTotal;    // VALOR_UNITARIO: the line's total
    QVariant valorUnitario; // VALOR_UNIT_LIN_PROPOSTA: one pump
    QVariant rotacao;
};

// The header of a proposal version as the revision and copy forms show it.
struct DadosVersao {
    Chave chave;
    QString status;
    QString nomeFantasia, contato, cargoContato, depto;
    QString nomeProjeto, cidadeProjeto, ufProjeto, numSolicitacaoCliente;
    QDate dataProposta, dataVencimento;
    QString coordenador; // name and surname of COD_COORDENADOR
    QString comentarios;
    QVariant quantidadeItens;
    std::vector<ItemVersao> itens; // by line number
};

// The proposal version when the user's role reaches it (throws AlteracaoRecusada otherwise,
// db::DbError when it cannot be read).
DadosVersao leVersao(const QSqlDatabase& db, const Autor& autor, const Chave& chave);

// The number of lines of a proposal version (the lines a copy onto it replaces).
int linhasDaVersao(const QSqlDatabase& db, const Chave& chave);
// The LINHA_PROPOSTA rows of a proposal version, every column, each under its line number (with
// `trava` locked until the transaction ends): what the copy form read of its destination, as
// copiaItens compares it.
db::RetratoLinhas linhasLidas(const QSqlDatabase& db, const Chave& chave, bool trava = false);

// The lists of the forms, through the role rule: the revision lists every version the user's role
// reaches; the copy offers every version as origin and, as destination, the registered ("RE")
// versions of the other numbers.
std::vector<Chave> listaRevisao(const QSqlDatabase& db, const Autor& autor);
std::vector<Chave> listaOrigensCopia(const QSqlDatabase& db, const Autor& autor);
std::vector<Chave> listaDestinosCopia(const QSqlDatabase& db, const Autor& autor, const QString& numeroOrigem);

} // namespace vortiga::propostas
