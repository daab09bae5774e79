#include "db/Sql.h"

#include "db/AcessoServidor.h"
#include "db/ComandoServidor.h"
#include "db/Connection.h"
#include "db/Memoria.h"
#include "db/Vigia.h"

#include <QLocale>
#include <QDateTime>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <utility>

namespace vortiga::db {

DbError DbError::noPasso(Mensagem quadro) const
{
    if (falhaDoBanco())
        return *this;
    return DbError(quadro.parte(aviso_), codigo_, falha_, detalhe_);
}

Falha falhaDoCodigo(bool servidor, const QString& codigo, int erroSistema)
{
    if (servidor) {
        if (codigo.startsWith(QLatin1String("08")) || codigo == QLatin1String("57P01") ||
            codigo == QLatin1String("57P02") || codigo == QLatin1String("57P03"))
            return Falha::ConexaoPerdida;
        if (codigo == QLatin1String("55P03"))
            return Falha::Ocupado;
        if (codigo == QLatin1String("40001") || codigo == QLatin1String("40P01"))
            return Falha::Conflito;
        if (codigo == QLatin1String("53100"))
            return Falha::DiscoCheio;
        if (codigo.startsWith(QLatin1String("53")))
            return Falha::SemRecursos;
        if (codigo == QLatin1String("25006"))
            return Falha::SomenteLeitura;
        if (codigo == QLatin1String("42501"))
            return Falha::SemPrivilegio;
        return Falha::Outra;
    }
    // The embedded database's result code, extended codes included (their low byte is the primary
    // code).
    bool ok = false;
    const int n = codigo.toInt(&ok);
    if (!ok)
        return Falha::Outra;
    switch (n & 0xff) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return Falha::Ocupado;
    case 13: // SQLITE_FULL
        return Falha::DiscoCheio;
    case 8:  // SQLITE_READONLY
        return Falha::SomenteLeitura;
    case 10: // SQLITE_IOERR
    case 14: // SQLITE_CANTOPEN
        // A file operation the system refused: its own code says why (a file system full, or one
        // that may only be read, such as one the system turned read-only after a fault).
        if (erroSistema == ENOSPC || erroSistema == EDQUOT)
            return Falha::DiscoCheio;
        if (erroSistema == EROFS || erroSistema == EACCES || erroSistema == EPERM)
            return Falha::SomenteLeitura;
        return Falha::Arquivo;
    case 3:  // SQLITE_PERM
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return Falha::Arquivo;
    default:
        return Falha::Outra;
    }
}

Falha classificaFalha(const QSqlDatabase& db, const QSqlError& erro)
{
    const bool servidor = isServer(db);
    // The server may go before it says why: a connection the driver found closed is lost, with or
    // without a code. The embedded database's driver gives every failed step the type of a
    // connection error: the type says nothing there.
    if (servidor && (!db.isOpen() || erro.type() == QSqlError::ConnectionError))
        return Falha::ConexaoPerdida;
    return falhaDoCodigo(servidor, erro.nativeErrorCode(), erroDoSistema(db));
}

int erroDoSistema(const QSqlDatabase& db)
{
    sqlite3* conexao = conexaoSqlite(db);
    return conexao ? sqlite3_system_errno(conexao) : 0;
}

sqlite3* conexaoSqlite(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

Mensagem fraseFalha(const QSqlDatabase& db, Falha falha, const QString& codigo, bool semVolta)
{
    const bool servidor = isServer(db);
    switch (falha) {
    case Falha::ConexaoPerdida:
        if (semVolta)
            return Mensagem("O servidor do banco de dados não responde e a conexão não pôde ser refeita: nada desta "
                            "operação foi gravado. Verifique a rede ou o servidor e repita a operação; se o servidor "
                            "estiver no ar e esta mensagem voltar, feche o programa e inicie-o de novo.");
        return Mensagem("A conexão com o servidor do banco de dados foi perdida, e nada desta operação foi gravado. "
                        "Repita a operação: o programa se conecta de novo ao servidor.");
    case Falha::Ocupado:
        return Mensagem("O banco de dados está ocupado com a gravação de outro usuário e não ficou livre a tempo: nada "
                        "desta operação foi gravado. Repita a operação em alguns instantes.");
    case Falha::Conflito:
        return Mensagem("Esta operação coincidiu com a de outro usuário sobre os mesmos dados e foi desfeita: nada dela "
                        "foi gravado. Repita a operação.");
    case Falha::DiscoCheio:
        if (servidor)
            return Mensagem("O disco do servidor do banco de dados está cheio: nada desta operação foi gravado. Peça ao "
                            "administrador do servidor que libere espaço e repita a operação.");
        return Mensagem("O disco do banco de dados está cheio: nada desta operação foi gravado. Libere espaço no disco "
                        "do arquivo \"%1\" e repita a operação.")
            .arg(db.databaseName());
    case Falha::SemRecursos:
        return Mensagem("O servidor do banco de dados está sem recursos (memória ou conexões) e não executou esta "
                        "operação: nada dela foi gravado. Repita a operação em alguns instantes; se esta mensagem "
                        "voltar, avise o administrador do servidor.");
    case Falha::SomenteLeitura:
        if (servidor)
            return Mensagem("O servidor do banco de dados só aceita leituras neste banco: nada desta operação foi "
                            "gravado. Peça ao administrador do servidor que libere o banco para gravação.");
        return Mensagem("O arquivo do banco de dados \"%1\" só pode ser lido: nada desta operação foi gravado. Peça ao "
                        "administrador desta máquina permissão de gravação no arquivo e na pasta dele, e inicie o "
                        "programa de novo.")
            .arg(db.databaseName());
    case Falha::SemPrivilegio:
        return fraseSemPrivilegio(db);
    case Falha::Arquivo:
        return Mensagem("O arquivo do banco de dados \"%1\" não pôde ser lido ou gravado (falha do disco, ou arquivo "
                        "danificado): esta operação não foi concluída. Verifique o disco e repita a operação; se esta "
                        "mensagem voltar, avise o suporte.")
            .arg(db.databaseName());
    case Falha::Desistencia:
        // Given up after the action's save was committed: the save stands, what came after it not.
        if (gravouNaAcao())
            return fraseDesistenciaDepoisDaGravacao();
        if (!servidor && db.isValid())
            return Mensagem("A operação foi abandonada a seu pedido enquanto esperava o banco de dados, ocupado com a "
                            "gravação de outro usuário: nada dela foi gravado. Repita-a em alguns instantes.");
        return Mensagem("A operação foi abandonada a seu pedido enquanto esperava o servidor do banco de dados: nada "
                        "dela foi gravado. Repita-a quando o servidor estiver livre.");
    case Falha::Nenhuma:
    case Falha::Outra:
        break;
    }
    if (codigo.isEmpty())
        return Mensagem("O banco de dados recusou esta operação: nada dela foi gravado. Se esta mensagem voltar ao "
                        "repeti-la, avise o suporte.");
    return Mensagem("O banco de dados recusou esta operação (código %1): nada dela foi gravado. Se esta mensagem "
                    "voltar ao repeti-la, informe o código ao suporte.")
        .arg(codigo);
}

Mensagem fraseDesistenciaDepoisDaGravacao()
{
    return Mensagem("A operação foi abandonada a seu pedido depois de gravar: o que ela gravou está guardado, e o que "
                    "vinha depois da gravação (como mostrar de novo o que foi gravado) não foi feito. Abra o registro de "
                    "novo para ver o que está gravado.");
}

Mensagem fraseConfirmacaoPerdida()
{
    return Mensagem("O servidor do banco de dados deixou de responder enquanto confirmava a gravação: não se sabe se ela "
                    "foi concluída. Quando o servidor voltar a responder, confira os dados antes de repetir a operação.");
}

namespace {

// Where and why a statement failed, as the database said it: for the developer, never shown.
QString detalheDe(const QSqlError& erro, const QString& contexto)
{
    const QString texto = erro.text().trimmed();
    return texto.isEmpty() ? contexto : QStringLiteral("%1: %2").arg(contexto, texto);
}

DbError erroConexao(const QSqlDatabase& db, const QString& codigo, bool semVolta, const QString& detalhe)
{
    return DbError(fraseFalha(db, Falha::ConexaoPerdida, codigo, semVolta), codigo, Falha::ConexaoPerdida, detalhe);
}

} // namespace

namespace {

// Runs `comando` (a call of the driver that waits for the server of `db`) as the watch waits for it
// (esperaServidor). A statement the user gave up reads so, nothing of it kept; one of `confirma` (a
// commit, a write outside a transaction) whose connection had to be cut before the server ended it
// reads that it is not known whether it was done. Otherwise the statement's own result.
bool aguarda(const QSqlDatabase& db, bool confirma, const QString& contexto, const std::function<bool()>& comando)
{
    bool ok = false;
    const FimEspera fim = esperaServidor(db, [&] { ok = comando(); });
    // Ended by the server as the cancel came: what it did stands.
    if (fim == FimEspera::Respondida || (fim == FimEspera::Cancelada && ok))
        return ok;
    if (fim == FimEspera::Cortada && confirma)
        throw DbError(fraseConfirmacaoPerdida(), {}, Falha::ConexaoPerdida,
                      contexto + QStringLiteral(": abandonada pelo usuário, conexão cortada"));
    throw DbError(fraseFalha(db, Falha::Desistencia), {}, Falha::Desistencia,
                  contexto + QStringLiteral(": abandonada pelo usuário"));
}

} // namespace

DbError erroComando(const QSqlDatabase& db, const QSqlError& erro, const QString& contexto)
{
    const QString codigo = erro.nativeErrorCode();
    const Falha falha = classificaFalha(db, erro);
    return DbError(fraseFalha(db, falha, codigo), codigo, falha, detalheDe(erro, contexto));
}

namespace {

// The server went while a connection was being opened again: the reads of one action that each
// find it gone wait for it once, not each the connection's time-out.
constexpr qint64 kPausaAposEspera = 2000; // ms during which the connection is not tried again
constexpr qint64 kEsperaLonga = 500;      // ms: an attempt that waited this long is not repeated at once
constexpr const char* kPropriedadeTentativa = "vortigaFimTentativa";

// Opens the lost connection of the server kind again; false when the server does not take it.
bool tentaReabrir(const QSqlDatabase& db)
{
    QSqlDriver* driver = db.driver();
    const qint64 agora = QDateTime::currentMSecsSinceEpoch();
    // Cut by the watch, its server did not answer a moment ago: it is not asked again now, as after
    // an attempt that waited.
    if (cortadaPeloVigia(db, int(kPausaAposEspera))) {
        if (driver)
            driver->setProperty(kPropriedadeTentativa, agora);
        return false;
    }
    if (driver) {
        const QVariant fim = driver->property(kPropriedadeTentativa);
        if (fim.isValid() && agora - fim.toLongLong() < kPausaAposEspera)
            return false;
    }
    if (reabreConexao(db)) {
        if (driver)
            driver->setProperty(kPropriedadeTentativa, QVariant());
        return true;
    }
    const qint64 fim = QDateTime::currentMSecsSinceEpoch();
    if (driver)
        driver->setProperty(kPropriedadeTentativa, fim - agora >= kEsperaLonga ? QVariant(fim) : QVariant());
    return false;
}

// A statement that only reads, which may run again on a connection opened again.
bool soLeitura(const QString& sql)
{
    const QString t = sql.trimmed();
    return t.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
           t.startsWith(QLatin1String("SHOW"), Qt::CaseInsensitive);
}

// A query of `db` to run a statement on: on the server kind, one whose rows the statement's own call
// reads (executaNoServidor), never the driver's, whose reads and release would each be a round trip
// of their own.
QSqlQuery consulta(const QSqlDatabase& db)
{
    return isServer(db) ? QSqlQuery() : QSqlQuery(db);
}

// Runs `sql` with `values` on a new query of `db`; false with the query's error when it fails. A
// statement the user gave up waiting for throws (aguarda).
bool corre(const QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, QString& contexto)
{
    const bool confirma = !emTransacao(db) && !soLeitura(sql);
    // On the server, one round trip: the statement with its values, its rows read whole and its
    // result released, all waited for as one.
    if (isServer(db)) {
        contexto = QStringLiteral("Erro no banco de dados");
        return aguarda(db, confirma, contexto, [&] { return executaNoServidor(db, sql, values, q); });
    }
    q.setForwardOnly(true);
    // Statements without values run directly: the server kind cannot prepare DDL.
    if (values.isEmpty()) {
        contexto = QStringLiteral("Erro no banco de dados");
        return aguarda(db, confirma, contexto, [&] { return q.exec(sql); });
    }
    contexto = QStringLiteral("Erro no comando");
    if (!aguarda(db, false, contexto, [&] { return q.prepare(sql); }))
        return false;
    for (const QVariant& v : values)
        q.addBindValue(v);
    contexto = QStringLiteral("Erro no banco de dados");
    return aguarda(db, confirma, contexto, [&] { return q.exec(); });
}

} // namespace

namespace {
// The connections that have a Transaction open, each with whether its BEGIN is still to be sent.
// Connections belong to one thread each, but test programs and concurrent openings run several
// threads, each with its own connection.
// On the server kind a Transaction begins for the program before it begins on the server: its BEGIN
// goes with the transaction's first statement, in the same round trip (the server takes no lock and
// no snapshot at BEGIN, only at the statement after it, so nothing changes but the round trip). A
// transaction that runs no statement sends nothing.
struct Transacoes {
    QMutex mutex;
    QHash<QString, bool> inicioPendente; // by connection name
};
Transacoes& transacoes()
{
    static Transacoes t;
    return t;
}
bool inicioPendente(const QSqlDatabase& db)
{
    Transacoes& t = transacoes();
    const QMutexLocker trava(&t.mutex);
    return t.inicioPendente.value(db.connectionName(), false);
}
// True when the BEGIN of the connection's transaction was still to be sent; it is no longer.
bool tiraInicioPendente(const QSqlDatabase& db)
{
    Transacoes& t = transacoes();
    const QMutexLocker trava(&t.mutex);
    const auto i = t.inicioPendente.find(db.connectionName());
    return i != t.inicioPendente.end() && std::exchange(i.value(), false);
}
// Registers the transaction of `conexao` (false: one is open already).
bool abreTransacao(const QString& conexao, bool inicioPendente)
{
    Transacoes& t = transacoes();
    const QMutexLocker trava(&t.mutex);
    if (t.inicioPendente.contains(conexao))
        return false;
    t.inicioPendente.insert(conexao, inicioPendente);
    return true;
}
void fechaTransacao(const QString& conexao)
{
    Transacoes& t = transacoes();
    const QMutexLocker trava(&t.mutex);
    t.inicioPendente.remove(conexao);
}
} // namespace

void garanteConexao(const QSqlDatabase& db)
{
    // A statement asked for a connection whose statement or connection attempt the interface waits
    // for, from the events run meanwhile, waits for nothing: the database is busy.
    if (conexaoEmEspera(db))
        throw DbError(fraseFalha(db, Falha::Ocupado), {}, Falha::Ocupado,
                      QStringLiteral("a conexão espera o servidor para outro comando"));
    // The interface shows that the program waits for the database until its events run again.
    marcaEspera();
    // A connection whose opening the user gave up is its opening's until it ends: opened again,
    // which waits for it first.
    if (!isServer(db) || (!aberturaEmCurso(db.connectionName()) && db.isOpen()))
        return;
    // A transaction whose BEGIN is still to be sent has done nothing yet: it begins on the connection
    // opened again.
    if (emTransacao(db) && !inicioPendente(db))
        throw erroConexao(db, {}, false, QStringLiteral("a conexão caiu durante uma transação"));
    if (!tentaReabrir(db))
        throw erroConexao(db, {}, true, QStringLiteral("a conexão não pôde ser refeita: %1").arg(db.lastError().text()));
}

QSqlQuery exec(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    // The first statement of a transaction on the server goes with its BEGIN.
    if (isServer(db) && inicioPendente(db))
        return std::move(execJuntos(db, {Pedido{sql, values}}).front());
    antesDoComando(db, sql);
    garanteConexao(db);
    QString contexto;
    {
        QSqlQuery q = consulta(db);
        if (corre(db, q, sql, values, contexto))
            return q;
        const QSqlError erro = q.lastError();
        // A read that finds the connection lost runs once more on the connection opened again; a
        // write is never run again, nor anything inside a transaction, whose work went with the
        // connection.
        if (!isServer(db) || classificaFalha(db, erro) != Falha::ConexaoPerdida)
            throw erroComando(db, erro, contexto);
        // A write outside a transaction whose answer never came may have been done by the server.
        if (!emTransacao(db) && !soLeitura(sql) && erro.nativeErrorCode().isEmpty())
            throw DbError(fraseConfirmacaoPerdida(), {}, Falha::ConexaoPerdida, detalheDe(erro, contexto));
        if (emTransacao(db) || !soLeitura(sql))
            throw erroComando(db, erro, contexto);
        if (!tentaReabrir(db))
            throw erroConexao(db, erro.nativeErrorCode(), true, detalheDe(erro, contexto));
    }
    QSqlQuery q = consulta(db);
    if (!corre(db, q, sql, values, contexto))
        throw erroComando(db, q.lastError(), contexto);
    return q;
}

std::vector<QSqlQuery> execJuntos(const QSqlDatabase& db, const QList<Pedido>& pedidos, qsizetype* falhou)
{
    std::vector<QSqlQuery> r;
    const bool comInicio = isServer(db) && inicioPendente(db);
    if (!comInicio && (!isServer(db) || pedidos.size() < 2)) {
        for (const Pedido& p : pedidos) {
            if (falhou)
                *falhou = qsizetype(r.size());
            r.push_back(exec(db, p.sql, p.valores));
        }
        return r;
    }
    QStringList sqls;
    QList<QVariantList> valores;
    bool leitura = true;
    if (comInicio) {
        // The transaction's BEGIN, first: its result is no one's.
        sqls << QStringLiteral("BEGIN");
        valores << QVariantList();
    }
    for (const Pedido& p : pedidos) {
        antesDoComando(db, p.sql);
        sqls << p.sql;
        valores << p.valores;
        leitura = leitura && soLeitura(p.sql);
    }
    garanteConexao(db);
    if (comInicio)
        tiraInicioPendente(db);
    const QString contexto = QStringLiteral("Erro no banco de dados");
    const auto corre = [&] {
        return aguarda(db, !emTransacao(db) && !leitura, contexto,
                       [&] { return executaJuntosNoServidor(db, sqls, valores, r); });
    };
    QSqlError erroDoInicio;
    const auto primeiroErro = [&] {
        if (falhou)
            *falhou = -1;
        if (erroDoInicio.isValid())
            return erroDoInicio;
        for (size_t i = 0; i < r.size(); ++i)
            if (r[i].lastError().isValid()) {
                if (falhou)
                    *falhou = qsizetype(i);
                return r[i].lastError();
            }
        return QSqlError();
    };
    if (comInicio) {
        // The BEGIN's own failure is the connection's, no statement's; a connection found lost there had
        // done nothing of the transaction: it begins again on the connection opened again.
        const auto inicioFalhou = [&] {
            std::vector<QSqlQuery> todos;
            const bool ok = aguarda(db, false, contexto, [&] { return executaJuntosNoServidor(db, sqls, valores, todos); });
            erroDoInicio = !ok && !todos.empty() ? todos.front().lastError() : QSqlError();
            if (!todos.empty())
                todos.erase(todos.begin());
            r = std::move(todos);
            return ok;
        };
        if (inicioFalhou())
            return r;
        if (erroDoInicio.isValid() && classificaFalha(db, erroDoInicio) == Falha::ConexaoPerdida) {
            if (!tentaReabrir(db))
                throw erroConexao(db, erroDoInicio.nativeErrorCode(), true, detalheDe(erroDoInicio, contexto));
            if (inicioFalhou())
                return r;
        }
        throw erroComando(db, primeiroErro(), contexto);
    }
    if (corre())
        return r;
    const QSqlError erro = primeiroErro();
    // Reads outside a transaction whose connection was lost run again on the connection opened again.
    if (leitura && !emTransacao(db) && classificaFalha(db, erro) == Falha::ConexaoPerdida) {
        if (!tentaReabrir(db))
            throw erroConexao(db, erro.nativeErrorCode(), true, detalheDe(erro, contexto));
        if (corre())
            return r;
        throw erroComando(db, primeiroErro(), contexto);
    }
    if (!emTransacao(db) && !leitura && classificaFalha(db, erro) == Falha::ConexaoPerdida && erro.nativeErrorCode().isEmpty())
        throw DbError(fraseConfirmacaoPerdida(), {}, Falha::ConexaoPerdida, detalheDe(erro, contexto));
    throw erroComando(db, erro, contexto);
}

Instrucao::Instrucao(QSqlDatabase db, QString sql) : db_(std::move(db)), sql_(std::move(sql)) {}

Instrucao::~Instrucao() = default;

QSqlQuery& Instrucao::executa(const QVariantList& valores)
{
    if (isServer(db_)) {
        consulta_ = exec(db_, sql_, valores);
        return consulta_;
    }
    antesDoComando(db_, sql_);
    garanteConexao(db_);
    if (!preparada_) {
        consulta_ = QSqlQuery(db_);
        consulta_.setForwardOnly(true);
        if (!consulta_.prepare(sql_))
            throw erroComando(db_, consulta_.lastError(), QStringLiteral("Erro no comando"));
        preparada_ = true;
    }
    for (int i = 0; i < valores.size(); ++i)
        consulta_.bindValue(i, valores.at(i));
    if (!consulta_.exec())
        throw erroComando(db_, consulta_.lastError(), QStringLiteral("Erro no banco de dados"));
    return consulta_;
}

std::optional<QSqlRecord> first(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = exec(db, sql, values);
    if (!q.next())
        return std::nullopt;
    return q.record();
}

QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = exec(db, sql, values);
    if (!q.next())
        return {};
    return q.value(0);
}

QString text(const std::optional<QSqlRecord>& row, const QString& column)
{
    return row ? text(*row, column) : QString();
}

QString text(const QSqlRecord& row, const QString& column)
{
    const QVariant v = row.value(column);
    return v.isNull() ? QString() : v.toString();
}

DataError::DataError(Kind kind, QString table, QString column, Mensagem aviso)
    : DbError(std::move(aviso)), kind_(kind), table_(std::move(table)), column_(std::move(column))
{
}

DataError DataError::missingTable(const QString& table)
{
    return DataError(Kind::MissingTable, table, {}, Mensagem("A tabela %1 não existe neste banco de dados.").arg(table));
}

DataError DataError::missingColumn(const QString& table, const QString& column)
{
    return DataError(Kind::MissingColumn, table, column,
                     Mensagem("A coluna %1 da tabela %2 não existe neste banco de dados.").arg(column).arg(table));
}

DataError DataError::badValue(const QString& table, const QString& column, const QString& value, const QString& row)
{
    if (row.isEmpty())
        return DataError(Kind::BadValue, table, column,
                         Mensagem("O valor \"%1\" da coluna %2 da tabela %3 não é válido.").arg(value).arg(column).arg(table));
    return DataError(Kind::BadValue, table, column,
                     Mensagem("O valor \"%1\" da coluna %2 da tabela %3 (%4) não é válido.")
                         .arg(value)
                         .arg(column)
                         .arg(table)
                         .arg(row));
}

QVariant columnValue(const QSqlRecord& row, const QString& table, const QString& column)
{
    const int i = row.indexOf(column);
    if (i < 0)
        throw DataError::missingColumn(table, column);
    return row.value(i);
}

void requireColumns(const QSqlDatabase& db, const QString& table, const QStringList& columns)
{
    if (!tableExists(db, table))
        throw DataError::missingTable(table);
    const QSqlRecord r = tableRecord(db, table);
    for (const QString& c : columns)
        if (r.indexOf(c) < 0)
            throw DataError::missingColumn(table, c);
}

QDate storedDate(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return QDate::fromString(value.toString().trimmed().left(10), Qt::ISODate);
}

QString storedDateText(const QVariant& value)
{
    const QDate d = storedDate(value);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : value.toString();
}

std::optional<double> finiteNumber(const QVariant& value, const QString& table, const QString& column, const QString& row)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    bool ok = false;
    double v = 0;
    switch (value.metaType().id()) {
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::LongLong: case QMetaType::ULongLong:
        v = value.toDouble(&ok);
        break;
    default: {
        const QString t = value.toString().trimmed();
        if (t.isEmpty())
            return std::nullopt;
        v = QLocale::c().toDouble(t, &ok);
        break;
    }
    }
    if (!ok || !std::isfinite(v))
        throw DataError::badValue(table, column, value.toString(), row);
    return v;
}

QString textNotNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QString likeEscapado(const QString& texto)
{
    QString p;
    p.reserve(texto.size() + 4);
    for (const QChar ch : texto) {
        if (ch == QLatin1Char('!') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            p += QLatin1Char('!');
        p += ch;
    }
    return p;
}

QString likePrefixo(const QString& texto)
{
    return likeEscapado(texto) + QLatin1Char('%');
}

namespace {
// The tables of the database; on the server kind a connection found lost by the catalogue read is
// opened again and read once more (the read gives no error of its own: an empty list).
QStringList tabelas(const QSqlDatabase& db)
{
    // The schema does not change during the session but by the program's own statements (db/Memoria.h).
    if (std::optional<QStringList> guardadas = tabelasGuardadas(db))
        return *guardadas;
    garanteConexao(db);
    QStringList l;
    const auto le = [&] {
        return aguarda(db, false, QStringLiteral("Leitura das tabelas"), [&] {
            l = db.tables(QSql::Tables);
            return true;
        });
    };
    le();
    if (isServer(db) && !db.isOpen()) {
        garanteConexao(db);
        le();
        if (!db.isOpen())
            throw erroConexao(db, {}, false, QStringLiteral("a conexão caiu na leitura das tabelas"));
    }
    guardaTabelas(db, l);
    return l;
}
} // namespace

Pedido pedidoTabelas()
{
    // The tables as the server's driver lists them (QSql::Tables).
    return {QStringLiteral("SELECT pg_class.relname, pg_namespace.nspname FROM pg_class LEFT JOIN pg_namespace ON "
                           "(pg_class.relnamespace = pg_namespace.oid) WHERE (pg_class.relkind = 'r') AND "
                           "(pg_class.relname !~ '^Inv') AND (pg_class.relname !~ '^pg_') AND "
                           "(pg_namespace.nspname != 'information_schema')"),
            {}};
}

void guardaTabelasLidas(const QSqlDatabase& db, QSqlQuery& q)
{
    // Named as the driver names them: those of the public schema by their own name.
    QStringList l;
    while (q.next()) {
        const QString esquema = q.value(1).toString();
        l << (esquema.isEmpty() || esquema == QLatin1String("public") ? q.value(0).toString()
                                                                        : esquema + QLatin1Char('.') + q.value(0).toString());
    }
    guardaTabelas(db, l);
}

Pedido pedidoColunas(const QStringList& tabelas)
{
    QStringList marcas;
    QVariantList nomes;
    for (const QString& t : tabelas) {
        marcas << QStringLiteral("?");
        nomes << t.toLower();
    }
    // What the server's driver reads of a table's columns (QSqlDatabase::record), of every table named.
    return {QStringLiteral("SELECT pg_class.relname, pg_attribute.attname, pg_attribute.atttypid::int, pg_attribute.attnotnull, "
                           "pg_attribute.attlen, pg_attribute.atttypmod, pg_get_expr(pg_attrdef.adbin, pg_attrdef.adrelid) "
                           "FROM pg_class JOIN pg_attribute ON pg_attribute.attrelid = pg_class.oid LEFT JOIN pg_attrdef ON "
                           "(pg_attrdef.adrelid = pg_attribute.attrelid AND pg_attrdef.adnum = pg_attribute.attnum) WHERE "
                           "pg_table_is_visible(pg_class.oid) AND pg_class.relkind = 'r' AND pg_class.relname IN (%1) AND "
                           "pg_attribute.attnum > 0 AND NOT pg_attribute.attisdropped ORDER BY pg_class.relname, "
                           "pg_attribute.attnum")
                .arg(marcas.join(QStringLiteral(", "))),
            nomes};
}

namespace {
// The value type of a column of the server's type `oid`, as its driver gives the column's values.
QMetaType tipoDaColuna(int oid)
{
    switch (oid) {
    case 16: return QMetaType(QMetaType::Bool);                                     // bool
    case 20: return QMetaType(QMetaType::LongLong);                                 // int8
    case 21: case 23: case 24: case 26: case 28: case 29: return QMetaType(QMetaType::Int); // int2, int4, regproc, oid, xid, cid
    case 700: case 701: case 1700: return QMetaType(QMetaType::Double);             // float4, float8, numeric
    case 702: case 703: case 1082: return QMetaType(QMetaType::QDate);              // abstime, reltime, date
    case 1083: case 1266: return QMetaType(QMetaType::QTime);                       // time, timetz
    case 1114: case 1184: return QMetaType(QMetaType::QDateTime);                   // timestamp, timestamptz
    case 17: return QMetaType(QMetaType::QByteArray);                               // bytea
    default: return QMetaType(QMetaType::QString);
    }
}
} // namespace

void guardaColunasLidas(const QSqlDatabase& db, QSqlQuery& q)
{
    QString tabela;
    QSqlRecord colunas;
    const auto guardaTabela = [&] {
        if (!tabela.isEmpty())
            guardaColunas(db, tabela, colunas);
    };
    while (q.next()) {
        const QString nome = q.value(0).toString();
        if (nome != tabela) {
            guardaTabela();
            tabela = nome;
            colunas = QSqlRecord();
        }
        // A variable width (attlen -1) is told by the type's modifier: a text's width plus 4.
        int largura = q.value(4).toInt();
        int precisao = q.value(5).toInt();
        if (largura == -1 && precisao > -1) {
            largura = precisao - 4;
            precisao = -1;
        }
        QString padrao = q.value(6).toString();
        if (padrao.startsWith(QLatin1Char('\''))) {
            const qsizetype fim = padrao.lastIndexOf(QLatin1Char('\''));
            if (fim > 0)
                padrao = padrao.mid(1, fim - 1);
        }
        const int oid = q.value(2).toInt();
        QSqlField f(q.value(1).toString(), tipoDaColuna(oid), tabela);
        f.setRequired(q.value(3).toBool());
        f.setLength(largura);
        f.setPrecision(precisao);
        f.setDefaultValue(padrao);
        f.setSqlType(oid);
        colunas.append(f);
    }
    guardaTabela();
}

bool tableExists(const QSqlDatabase& db, const QString& table)
{
    const QStringList tables = tabelas(db);
    for (const QString& t : tables)
        if (t.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QSqlRecord tableRecord(const QSqlDatabase& db, const QString& table)
{
    const QStringList tables = tabelas(db);
    for (const QString& t : tables)
        if (t.compare(table, Qt::CaseInsensitive) == 0) {
            if (std::optional<QSqlRecord> guardadas = colunasGuardadas(db, t))
                return *guardadas;
            QSqlRecord r;
            aguarda(db, false, QStringLiteral("Leitura das colunas"), [&] {
                r = db.record(t);
                return true;
            });
            // A record read from a connection lost meanwhile is empty: not kept.
            if (!r.isEmpty())
                guardaColunas(db, t, r);
            return r;
        }
    return {};
}

QHash<QString, int> largurasTexto(const QSqlDatabase& db, const QString& table)
{
    QHash<QString, int> l;
    if (isServer(db)) {
        const QSqlRecord r = tableRecord(db, table);
        for (int i = 0; i < r.count(); ++i)
            if (r.field(i).metaType().id() == QMetaType::QString && r.field(i).length() > 0)
                l.insert(r.fieldName(i).toUpper(), r.field(i).length());
        return l;
    }
    const auto ddl = first(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND UPPER(name) = ?"),
                           {table.toUpper()});
    if (!ddl)
        return l;
    static const QRegularExpression tipo(QStringLiteral("(\\w+)\\s+VARCHAR\\s*\\(\\s*(\\d+)\\s*\\)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatchIterator it = tipo.globalMatch(ddl->value(0).toString());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        l.insert(m.captured(1).toUpper(), m.captured(2).toInt());
    }
    return l;
}

bool emTransacao(const QSqlDatabase& db)
{
    Transacoes& t = transacoes();
    const QMutexLocker trava(&t.mutex);
    return t.inicioPendente.contains(db.connectionName());
}

void sobPontoDeSalvamento(const QSqlDatabase& db, const std::function<bool()>& f)
{
    exec(db, QStringLiteral("SAVEPOINT VORTIGA_PONTO"));
    bool mantem = false;
    try {
        mantem = f();
    } catch (...) {
        exec(db, QStringLiteral("ROLLBACK TO SAVEPOINT VORTIGA_PONTO"));
        exec(db, QStringLiteral("RELEASE SAVEPOINT VORTIGA_PONTO"));
        throw;
    }
    if (!mantem)
        exec(db, QStringLiteral("ROLLBACK TO SAVEPOINT VORTIGA_PONTO"));
    exec(db, QStringLiteral("RELEASE SAVEPOINT VORTIGA_PONTO"));
}

namespace {
// SQLite's "database is locked" (SQLITE_BUSY, extended codes included): another connection
// writes.
bool sqliteOcupado(const QSqlError& e)
{
    bool ok = false;
    const int codigo = e.nativeErrorCode().toInt(&ok);
    return ok && (codigo & 0xff) == 5;
}
// Undoes the transaction open on `db`, its connection still open: on the server kind waited for as a
// statement is, the user able to give up (which cuts the connection, and the transaction with it).
// Never throws: it runs where a failure is already being told, or in a destructor.
void desfaz(const QSqlDatabase& db) noexcept
{
    try {
        // A transaction whose BEGIN was never sent has nothing to undo.
        if (tiraInicioPendente(db) || !db.isOpen())
            return;
        if (!isServer(db)) {
            QSqlDatabase(db).rollback();
            return;
        }
        aguarda(db, false, QStringLiteral("Desfazer a transação"), [&] { return QSqlDatabase(db).rollback(); });
    } catch (...) {
        // Given up, or the connection lost: the server undoes what the connection had open.
    }
}

} // namespace

Transaction::Transaction(QSqlDatabase db, Bloqueio bloqueio) : db_(std::move(db)), conexao_(db_.connectionName())
{
    const auto aninhada = [] {
        return DbError(QStringLiteral("Uma transação já está aberta nesta conexão; transações não podem ser aninhadas."));
    };
    if (emTransacao(db_))
        throw aninhada();
    garanteConexao(db_);
    const bool servidor = isServer(db_);
    // On the server kind its BEGIN is still to be sent (below).
    if (!abreTransacao(conexao_, servidor))
        throw aninhada();
    bool ok = false;
    QSqlError erro;
    if (!servidor) {
        // The embedded database: the write lock of the whole file from the first statement on, so
        // that the connection's busy time is waited for another client's write, and what this one
        // reads is what it then writes over. A lock of the program's (Bloqueio) is waited for, as
        // the server's advisory lock is, as long as another client holds it (a schema being
        // created may take longer than any busy time): each refused attempt has already waited
        // the busy time.
        QSqlQuery q(db_);
        if (sqlite3* conexao = conexaoSqlite(db_); conexao && bloqueioComEventos()) {
            // Waited for with the interface's events running, the user able to give up (db/Vigia.h):
            // each attempt waits a moment only, and the busy time of the connection bounds the wait.
            int espera = 5000;
            {
                QSqlQuery t(db_);
                if (t.exec(QStringLiteral("PRAGMA busy_timeout")) && t.next())
                    espera = t.value(0).toInt();
            }
            sqlite3_busy_timeout(conexao, kIntervaloBloqueio / 2);
            const auto volta = qScopeGuard([&] { sqlite3_busy_timeout(conexao, espera); });
            const std::function<bool()> tenta = [&] {
                ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
                return ok || !sqliteOcupado(q.lastError());
            };
            if (esperaBloqueio(db_, tenta, bloqueio == Bloqueio::Nenhum ? espera : -1) == FimBloqueio::Desistiu) {
                fechaTransacao(conexao_);
                throw DbError(fraseFalha(db_, Falha::Desistencia), {}, Falha::Desistencia,
                              QStringLiteral("o início da transação foi abandonado pelo usuário"));
            }
        } else {
            for (;;) {
                ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
                if (ok || bloqueio == Bloqueio::Nenhum || !sqliteOcupado(q.lastError()))
                    break;
            }
        }
        erro = q.lastError();
    } else {
        // The BEGIN goes with the transaction's first statement (exec, execJuntos), in its round
        // trip: a lock of the program's is that statement, a write transaction's locked read the
        // one after it in the same request. A connection the server dropped meanwhile is found
        // there, nothing having been done in the transaction: it begins again on the connection
        // opened again.
        ok = true;
        try {
            if (bloqueio != Bloqueio::Nenhum)
                exec(db_, QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {static_cast<qint64>(bloqueio)});
        } catch (const DbError&) {
            // Given up, refused, or not opened again: no transaction is open.
            desfaz(db_);
            fechaTransacao(conexao_);
            throw;
        }
    }
    if (!ok) {
        fechaTransacao(conexao_);
        throw erroComando(db_, erro, QStringLiteral("Não foi possível iniciar a transação"));
    }
}

void Transaction::termina()
{
    done_ = true;
    fechaTransacao(conexao_);
}

Transaction::~Transaction()
{
    if (!done_) {
        // A lost connection took the transaction with it.
        desfaz(db_);
        termina();
    }
}

void Transaction::commit()
{
    if (done_)
        throw DbError(QStringLiteral("Os dados não foram gravados: a transação já foi encerrada."));
    if (!isServer(db_)) {
        // The embedded database ends its transaction by a statement of its own, as it begins it:
        // a commit that fails keeps its result code (a full disk, a file that may only be read),
        // which the driver's own commit call loses.
        std::optional<DbError> falha;
        {
            QSqlQuery q(db_);
            if (!q.exec(QStringLiteral("COMMIT")))
                // Told before any other statement runs: the system's code of the failure goes with it.
                falha = erroComando(db_, q.lastError(), QStringLiteral("Os dados não foram gravados"));
        }
        if (falha) {
            // What the failed commit left of the transaction goes: nothing of it is written.
            QSqlQuery desfaz(db_);
            desfaz.exec(QStringLiteral("ROLLBACK"));
        }
        termina();
        if (falha)
            throw *falha;
        marcaGravacao();
        return;
    }
    // Nothing was sent in the transaction: nothing to confirm.
    if (tiraInicioPendente(db_)) {
        termina();
        return;
    }
    marcaEspera();
    bool confirmado = false;
    try {
        confirmado = aguarda(db_, true, QStringLiteral("Os dados não foram gravados"), [this] { return db_.commit(); });
    } catch (const DbError&) {
        // Given up: what the server had of the transaction goes with it (cancelled, or its
        // connection cut).
        desfaz(db_);
        termina();
        throw;
    }
    if (confirmado)
        marcaGravacao();
    if (!confirmado) {
        const QSqlError err = db_.lastError();
        desfaz(db_);
        termina();
        // The connection lost without a word of the server while it confirmed: the server may have
        // written it all.
        if (classificaFalha(db_, err) == Falha::ConexaoPerdida && err.nativeErrorCode().isEmpty())
            throw DbError(fraseConfirmacaoPerdida(), {}, Falha::ConexaoPerdida,
                          detalheDe(err, QStringLiteral("A confirmação da gravação ficou sem resposta")));
        throw erroComando(db_, err, QStringLiteral("Os dados não foram gravados"));
    }
    termina();
}

} // namespace vortiga::db
