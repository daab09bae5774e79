#pragma once
// Whether a user may change a proposal: the one check that every save of a proposal's rows runs
// inside its transaction before it writes anything.
//
//   - the proposal (number and version) must exist;
//   - the designer's scratch proposal "PROJETISTA" may be changed by the login that owns that
//     version (see Projeto.h) and by nobody else, whatever the role;
//   - any other proposal must be one the user's role reaches (propostas::podeVer) and still
//     registered (status "RE"): issued, declined, won, lost or cancelled proposals no longer
//     take new lines, head-loss input or construction data.
#include "db/Memoria.h"
#include "db/Retrato.h"
#include "db/Sql.h"
#include "session/Sessao.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vortiga::propostas {

// Who changes a proposal.
struct Autor {
    QString login;
    QString cargo;  // role letter
    QString codigo; // user code
};

// The logged-in user of the session.
Autor autorDaSessao(const Sessao& s = sessao());

enum class MotivoRecusa {
    PropostaInexistente, // no proposal of that number and version
    SemAcesso,           // the user's role does not reach the proposal
    Status,              // the proposal is no longer registered
    ProjetoDeOutroLogin, // a scratch proposal that belongs to another login (or to none)
};

// True for the statuses that still allow changes: registered ("RE").
bool statusPermiteAlteracao(const QString& status);

// Why the user may not change the proposal; nothing when he may. Reads the proposal (and the owner
// of a scratch version). Throws db::DbError when they cannot be read.
std::optional<MotivoRecusa> recusaAlteracao(const QSqlDatabase& db, const Autor& autor, const QString& numero,
                                            const QString& versao);

// Why the user may not see the proposal (as recusaAlteracao, but an issued proposal may be seen:
// never MotivoRecusa::Status); nothing when he may. Throws db::DbError when it cannot be read.
std::optional<MotivoRecusa> recusaLeitura(const QSqlDatabase& db, const Autor& autor, const QString& numero,
                                          const QString& versao);
// The same from the proposal's PROPOSTA row already read (none: it does not exist); only the owner
// of a scratch version is read.
std::optional<MotivoRecusa> recusaLeitura(const QSqlDatabase& db, const Autor& autor, const QString& numero,
                                          const QString& versao, const std::optional<QSqlRecord>& proposta);

// The proposal numbers the user's role reaches (condicaoAcesso), whatever their status, each once,
// in byte order.
QStringList propostasVisiveis(const QSqlDatabase& db, const Autor& autor);
// The reads of the proposals list, of the login's own project version that exists (its
// PROJETO_USUARIO row with the PROPOSTA row of the designer's number: one row, or none) and of a
// proposal's versions (versoesProposta), which a step sends ahead with its others (db::doPasso: kept
// while a db::Passo lasts); the numbers of the first from its rows.
db::Leitura leituraPropostasVisiveis(const Autor& autor);
QStringList propostasVisiveis(const db::Linhas& linhas);
db::Leitura leituraVersaoDoProjeto(const QString& login);
db::Leitura leituraVersoes(const Autor& autor, const QString& numero);

// The versions of a proposal number that the user may see: `preferida` first when it is one of
// them, then the others from the highest down (numbers by value, other texts after them); of the
// designer's project only the login's own version. Empty when there is none.
QStringList versoesProposta(const QSqlDatabase& db, const Autor& autor, const QString& numero,
                            const QString& preferida = {});

// A refused change: nothing was written.
class AlteracaoRecusada : public db::DbError {
public:
    AlteracaoRecusada(MotivoRecusa motivo, Mensagem aviso);
    MotivoRecusa motivo;
    // The message, its pattern passed through `traduz` when given.
    QString mensagem(const std::function<QString(const QString&)>& traduz = {}) const;
};

// Throws AlteracaoRecusada when the user may not change the proposal (db::DbError when it cannot be
// read). Call it inside the transaction of the save.
void exigeAlteracao(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao);
// The same from the proposal's PROPOSTA row read inside that transaction (none: it does not exist).
void exigeAlteracao(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao,
                    const std::optional<QSqlRecord>& proposta);

// Throws AlteracaoRecusada when the user may not see the proposal (recusaLeitura): for the
// operations of the sales office that check the status themselves (status update, decline,
// revision, deletion). Throws db::DbError when it cannot be read.
void exigeVisivel(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao);
// The same from the proposal's PROPOSTA row already read (none: it does not exist).
void exigeVisivel(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao,
                  const std::optional<QSqlRecord>& proposta);

// What a form read of a proposal's row, as its save compares it (db::RetratoLinhas, under
// "PROPOSTA"): from the row as read, or read now (with `trava` locked until the transaction ends).
db::RetratoLinhas retratoDaProposta(const QSqlRecord& proposta);
db::RetratoLinhas retrataProposta(const QSqlDatabase& db, const QString& numero, const QString& versao, bool trava);

} // namespace vortiga::propostas
