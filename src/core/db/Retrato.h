#pragma once
// What a form read of some rows, kept until it writes them back: the write-back compares it with
// the rows as they are stored then, and refuses (writing nothing) when another save changed,
// deleted or added one of them in the meantime, instead of writing the form's stale values over
// that save's.
#include "db/Sql.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vortiga::db {

// Each row by its key (a prefix naming its kind, then its key columns), with the text of every
// column read.
using RetratoLinhas = std::map<QString, QString>;

// The text a row is kept as: every column with its value, NULL apart from the empty text.
QString textoDoRegistro(const QSqlRecord& r);

// The key of a row: `prefixo` followed by the values of the columns `chave`, joined by " / ".
QString chaveDoRegistro(const QSqlRecord& r, const QStringList& chave, const QString& prefixo = {});

// Adds the rows of the SELECT `sql` to `r`, each under chaveDoRegistro. With `trava` the rows are
// locked on the server until the transaction ends, so that no other save changes them between the
// comparison and the write (the embedded database refuses a second writer of the file anyway).
void retrata(RetratoLinhas& r, const QSqlDatabase& db, const QString& sql, const QVariantList& valores,
             const QStringList& chave, const QString& prefixo = {}, bool trava = false);
// The same read sent with other statements (execJuntos): its statement, and the rows it gave.
Pedido pedidoRetrato(const QSqlDatabase& db, const QString& sql, const QVariantList& valores, bool trava = false);
void retrata(RetratoLinhas& r, QSqlQuery& q, const QStringList& chave, const QString& prefixo = {});
// The same of rows already read.
void retrata(RetratoLinhas& r, const std::vector<QSqlRecord>& linhas, const QStringList& chave, const QString& prefixo = {});

// How a row differs from what was read.
enum class Mudanca { Alterada, Excluida, Incluida };
struct DiferencaRetrato {
    Mudanca mudanca = Mudanca::Alterada;
    QString chave;
};
// The first row read that `agora` holds otherwise or not at all, else the first row that `agora`
// holds and the reading did not; nothing when both hold the same rows.
std::optional<DiferencaRetrato> diferenca(const RetratoLinhas& lido, const RetratoLinhas& agora);

// The value of column `coluna` (upper case) in a row kept by textoDoRegistro, trimmed; empty when
// the column is NULL or was not read.
QString valorRetratado(const QString& texto, const QString& coluna);

// What another save did to the row the refusal names in the user's words (`linha`, a part of the
// sentence: "o item 3", "a linha \"BASE METÁLICA\" do item 1"): "outra gravação alterou %1",
// "outra gravação excluiu %1", "outra gravação incluiu %1", each translated.
Mensagem mudancaDaLinha(Mudanca m, const Mensagem& linha);

// One record of a register (a client, a user and his rights, a division …) as a form read it: the
// statement that reads its rows and those rows. Its save is given it and passes it to
// exigeRegistro inside its transaction; a form that read no row (a new record) keeps that too.
struct RegistroLido {
    Pedido leitura;        // the SELECT of the record's rows, every column
    QStringList chave;     // the columns that tell its rows apart
    RetratoLinhas linhas;  // the rows it gave (none: the record was not stored)
    bool existe() const { return !linhas.empty(); }
    // Keeps a row of its statement as read.
    void guarda(const QSqlRecord& r) { linhas[chaveDoRegistro(r, chave)] = textoDoRegistro(r); }
};
// Reads it (one round trip), or takes the rows of its statement sent with others (execJuntos);
// each row is also given to `cadaLinha`, so that what the form shows is made of the rows the
// reading keeps, in the same round trip.
RegistroLido leRegistro(const QSqlDatabase& db, const Pedido& leitura, const QStringList& chave,
                        const std::function<void(const QSqlRecord&)>& cadaLinha = {});
RegistroLido registroLido(const Pedido& leitura, const QStringList& chave, QSqlQuery& q,
                          const std::function<void(const QSqlRecord&)>& cadaLinha = {});
// Whether two statements are the same read: the same text and the same values.
bool mesmoPedido(const Pedido& a, const Pedido& b);
// What a form gives its save: `lido` when it is a reading of `naoLido`'s statement (the form read
// that record), else `naoLido` (a record the form did not read, which is new to it).
RegistroLido lidoOuNovo(const std::optional<RegistroLido>& lido, RegistroLido naoLido);

// Another save changed the record between the form's reading and its save: nothing was written.
class RegistroDesatualizado : public DbError {
public:
    RegistroDesatualizado(Mudanca mudanca, Mensagem aviso) : DbError(std::move(aviso)), mudanca(mudanca) {}
    Mudanca mudanca;
};

// What the write that compares the record does with it: the refusal says what was not done.
enum class Escrita {
    Gravacao, // a save: "Nada foi gravado: …"
    Exclusao, // a delete: "Nada foi excluído: …"
};

// Inside the save's (or the delete's) transaction, before it writes: reads the record's rows again
// (locked on the server until the transaction ends) and throws RegistroDesatualizado when they
// differ from `lido` ("Nada foi gravado: outra gravação alterou %1 …", `nome` naming the record in
// the user's words: "o cliente \"X\""; "Nada foi excluído: …" for a delete) or when `lido` is not a
// reading of `leitura` (the form read another record, or none). The rows as they are now are
// returned.
RetratoLinhas exigeRegistro(const QSqlDatabase& db, const RegistroLido& lido, const Pedido& leitura,
                            const Mensagem& nome, Escrita escrita = Escrita::Gravacao);

} // namespace vortiga::db
