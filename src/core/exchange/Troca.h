#pragma once
// Moving proposals between installations through the exchange files (FormatoTroca.h): the export
// of a number prefix, the delete of exactly what an export wrote, and the import of one proposal
// number from a prefix's file set. Each returns a report: rows and files per table, or the fault
// with its file and line. Nothing is half-done: the export checks every value before it writes a
// file, the import checks every file of the prefix (against the export's control list, when the
// set carries one) before it touches the database, and every change of the database runs in one
// transaction.
#include "pricing/Decimal.h"
#include "proposals/Lista.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vortiga::troca {

struct FalhaTroca {
    enum class Tipo {
        PrefixoInvalido,     // empty, longer than 3, or not letters and digits
        NumeroInvalido,      // a number to import whose first three characters are not letters or digits
        ValorNaoTransportavel, // a value holding ";", a line break or a character Windows-1252 lacks
        PastaInacessivel,    // the folder cannot be created or read
        ArquivoNaoGravado,   // a file could not be written
        PrimeiroArquivoAusente,
        ArquivoIlegivel,     // a file could not be read
        Codificacao,         // NUL, undefined byte, UTF-8 mark or sequence
        FimDeLinha,          // a line not ended by CR LF (a lone CR or LF, or a truncated last line)
        NumeroDeValores,     // a line with the wrong number of values for its table
        ValorIlegivel,       // a number or date that does not read
        ValorAlemDoLimite,   // money (a price, a line's value, a total) beyond the program's limit
        VersaoSemCabecalho,  // lines of a version that has no PROPOSTA line
        ArquivoAusente,      // a file of a table's series is missing (file 1 of every table is always written)
        ArquivoIncompleto,   // a file followed by another of its table holds fewer lines than a full one
        ArquivoAlterado,     // a file whose lines or bytes differ from the control list (cut or changed on the way)
        ArquivoNaoListado,   // a table file of the prefix that the control list does not name
        ControleIlegivel,    // a line of the control list that does not read
        ComplementosDeOutroConjunto, // the complements' control list names another tables' control list
        ItemSemLinha,        // a row of an item table names a line the set does not hold
        ChaveRepetida,       // a row whose key an earlier line of the set already holds
        ChaveVazia,          // a row with an empty (NULL) number or date in a key column
        VersaoAlterada,      // the delete: exported versions changed since the export
        SobregravacaoAlterada, // the import: the stored proposal changed since the overwrite question
        ProjetoDoUsuario,    // the logins' scratch project is never exported, deleted nor imported
        Banco,               // the database refused a statement
        SemDireito,          // the login is no administrator of the exchange
    };
    Tipo tipo = Tipo::Banco;
    QString arquivo;   // file name (no folder), when a file is at fault
    int linha = 0;     // line number from 1, when a line is at fault
    QString tabela, coluna, proposta; // what holds the fault, when known
    QString valor;     // the value at fault, when there is one; the lines read of a changed file
    QString detalhe;   // database message; the earlier line of a repeated key; the lines the control list gives
    QString origemArquivo; // a repeated key: where it was first read
    int origemLinha = 0;
    Mensagem avisoBanco;   // a database failure: its message (translated where it is shown)

    // The message for the user: its pattern is looked up in the interface's language before the
    // values are filled in.
    Mensagem aviso() const;
    // The same in Portuguese.
    QString mensagem() const { return aviso().texto(); }
};

struct ContagemTabela {
    QString tabela;
    int linhas = 0;
    int arquivos = 0;
};

// The prefix typed for an export: 1 to 3 letters or digits; false otherwise.
bool prefixoExportacaoValido(const QString& prefixo);

struct ResultadoExportacao {
    std::optional<FalhaTroca> falha;      // nothing written when the values fail; else the files so far
    std::vector<ContagemTabela> tabelas;  // in export order
    std::vector<ContagemTabela> complementos; // the complements' files (complementosTroca)
    QString prefixo;                      // the prefix exported
    QString pasta;                        // the folder written
    std::vector<propostas::Chave> chaves; // the versions written (for the delete)
    std::vector<QByteArray> assinaturas;  // per version of `chaves`: a digest of every line written of it
    bool ok() const { return !falha; }
};

// Writes every row of the fifteen tables whose number begins with `prefixo` into `pasta` (created
// when missing), the logins' scratch project (kNumProjeto) excepted, and then the complements
// (complementosTroca). After each series, its files of the same prefix numbered above its last one
// are removed; after the last, the complements' control list (arquivoControleComplementos) and then
// the control list (arquivoControle) name every file written with its lines and checksum,
// replacing an earlier export's. Throws nothing: database faults are reported.
ResultadoExportacao exporta(const QSqlDatabase& db, const QString& pasta, const QString& prefixo);

struct ResultadoExclusao {
    std::optional<FalhaTroca> falha;     // nothing deleted when there is one
    std::vector<ContagemTabela> tabelas; // rows deleted per table, children first
    bool ok() const { return !falha; }
};

// Deletes exactly the versions an export wrote from the fifteen tables, children first, in one
// transaction that holds the tables against other writers. When any of them no longer holds what
// was written (a row added, changed or removed since), nothing is deleted and the fault
// (VersaoAlterada) names them.
ResultadoExclusao excluiExportadas(const QSqlDatabase& db, const ResultadoExportacao& exportacao);

// A prefix's file set, read and checked whole, indexed by proposal number.
struct LinhaTroca {
    QString arquivo;
    int linha = 0;
    QVariantList valores; // typed per column, in file order (the fixed "Coment" as a text)
};
struct ConjuntoTroca {
    QString prefixo;
    // number -> table -> lines in file order (PROPOSTA: the last line of each version only)
    std::map<QString, std::map<QString, std::vector<LinhaTroca>>> porNumero;
    int arquivos = 0;
    qint64 bytes = 0;
    bool semContagem = false; // no control list: a file that lost whole lines cannot be told
    // number -> complement (its file word) -> lines in file order
    std::map<QString, std::map<QString, std::vector<LinhaTroca>>> complementos;
    // No complements belong to the set (written before they existed, or by an installation that
    // does not know them): the columns they carry come back empty.
    bool semComplementos = true;
    // Per complement (its file word), the typed NULL of each of its columns, for a row it does not name.
    std::map<QString, QVariantList> nulosDosComplementos;
};
struct LeituraTroca {
    std::optional<FalhaTroca> falha;
    ConjuntoTroca conjunto;
    bool ok() const { return !falha; }
};

// Reads and checks every file of the prefix in `pasta`: each table's series from file 1 with no
// number missing, every file but the last one full, no key twice (PROPOSTA: the last line of a
// version is its header), every row of a version that has a header and every item row of a line
// the set holds. When the control list of the export is there, every file it names must be present
// with its lines and bytes, and no other table file of the prefix beside them; without it the set
// is read as before and marked semContagem. The complements are read (and checked alike, each row
// naming a line the set holds) when their control list names the tables' list as it is; otherwise
// the set is marked semComplementos. The column types come from the database's ESQUEMA.
// Throws db::DbError.
LeituraTroca leConjunto(const QSqlDatabase& db, const QString& pasta, const QString& prefixo);

// What overwriting a stored proposal deletes, for the question asked before it: every version of
// the number stored here goes, and the files bring back theirs with only the columns they carry.
struct Sobregravacao {
    QString numero;
    QStringList guardadas; // the versions stored here, all deleted
    QStringList trazidas;  // the versions the files bring
    // The stored versions the files do not bring back, with their lines.
    std::vector<std::pair<QString, int>> perdidas;
    // The columns the files do not carry ("PROPOSTA.COMENTARIOS_PROPOSTA") that hold a value in the
    // stored rows of the versions the files bring back, with how many rows hold one: they come back
    // empty.
    std::vector<std::pair<QString, int>> vazias;
    // A digest of every stored row of the number in the fifteen tables, every column: "Sim" goes on
    // only while the rows are those the question read.
    QByteArray guardado;

    // "Proposta já existe. Sobregravar ?" and what the overwrite deletes, each part looked up in the
    // interface's language before its values are filled in.
    Mensagem pergunta() const;
    bool operator==(const Sobregravacao&) const = default;
};

// A line of an imported version, by its version and line number.
struct LinhaImportada {
    QString versao;
    int linha = 0;
    bool operator==(const LinhaImportada&) const = default;
};
// An imported line whose stored price is not what the build-up sheet works out from its rows now:
// the sheet will show it at `planilha`.
struct PrecoDaPlanilha {
    LinhaImportada linha;
    QVariant guardado; // VALOR_UNITARIO as imported
    Decimal planilha;
};

struct ResultadoImportacao {
    enum class Situacao { Importada, NaoEncontrada, Cancelada, Falhou };
    Situacao situacao = Situacao::Falhou;
    std::optional<FalhaTroca> falha;
    std::vector<ContagemTabela> tabelas; // rows written per table, in export order
    bool semContagem = false;            // the set read carries no control list
    // The lines of a manual editor (priced by the editor's rule) imported from a set that carries no
    // complements: they come without the charges of their own and take the proposal's.
    std::vector<LinhaImportada> semEncargosProprios;
    // The imported lines of a manual editor whose stored price differs from what the build-up sheet
    // gives them now.
    std::vector<PrecoDaPlanilha> outroPreco;
    // What the import did beyond writing the rows, for its completion: the lines that came without
    // their own charges and the prices the sheet will give; nothing when there is nothing to say.
    std::optional<Mensagem> avisoPrecos() const;
    // What the imported versions name that this database lacks (the files carry no client nor
    // contact): the clients, and the contacts as "CONTATO (DEPTO), NOME_FANTASIA", each once, in
    // byte order.
    QStringList clientesAusentes;
    QStringList contatosAusentes;
};

// Asked before a stored proposal is overwritten, with what the overwrite deletes; true goes on.
using ConfirmaSobregravar = std::function<bool(const Sobregravacao&)>;

// Imports one proposal number (all its versions) from the files of its first three characters.
// The files are checked first; a number absent from them changes nothing, and so does the logins'
// scratch project (ProjetoDoUsuario). When the number is stored, `confirmaSobregravar` decides,
// told what the overwrite deletes; then the stored versions are deleted and the rows written, in
// one transaction that holds the tables against other writers, unless a stored row of the number
// (any of the fifteen tables, any column) changed, appeared or went since the question
// (SobregravacaoAlterada: nothing changes). An imported proposal whose client or contact this
// database lacks is written all the same; the result names them.
ResultadoImportacao importa(const QSqlDatabase& db, const QString& pasta, const QString& numero,
                            const ConfirmaSobregravar& confirmaSobregravar);
// The same from a file set already read.
ResultadoImportacao importa(const QSqlDatabase& db, const ConjuntoTroca& conjunto, const QString& numero,
                            const ConfirmaSobregravar& confirmaSobregravar);

// Who runs an operation: the login and the setting of the administrators (Administracao.h). The
// three operations below check it again before they do anything.
struct Operador {
    QString login;
    QString administradores;
};
ResultadoExportacao exporta(const QSqlDatabase& db, const Operador& operador, const QString& pasta,
                            const QString& prefixo);
ResultadoExclusao excluiExportadas(const QSqlDatabase& db, const Operador& operador,
                                   const ResultadoExportacao& exportacao);
ResultadoImportacao importa(const QSqlDatabase& db, const Operador& operador, const QString& pasta,
                            const QString& numero, const ConfirmaSobregravar& confirmaSobregravar);

} // namespace vortiga::troca
