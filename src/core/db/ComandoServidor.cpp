#include "db/ComandoServidor.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTime>

#include <libpq-fe.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace vortiga::db {

namespace {

// The server's numbers of the types whose values the driver reads as other than texts.
enum Tipo : Oid {
    kBool = 16,
    kBytea = 17,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kRegproc = 24,
    kXid = 28,
    kCid = 29,
    kFloat4 = 700,
    kFloat8 = 701,
    kAbstime = 702,
    kReltime = 703,
    kDate = 1082,
    kTime = 1083,
    kTimestamp = 1114,
    kTimestamptz = 1184,
    kTimetz = 1266,
    kNumeric = 1700,
    kVoid = 2278,
};

// The type a column's values read as, as the server's driver reads them.
QMetaType tipoDaColuna(Oid t)
{
    switch (t) {
    case kBool:
        return QMetaType(QMetaType::Bool);
    case kInt8:
        return QMetaType(QMetaType::LongLong);
    case kInt2:
    case kInt4:
    case kVoid:
    case kRegproc:
    case kXid:
    case kCid:
        return QMetaType(QMetaType::Int);
    case kNumeric:
    case kFloat4:
    case kFloat8:
        return QMetaType(QMetaType::Double);
    case kAbstime:
    case kReltime:
    case kDate:
        return QMetaType(QMetaType::QDate);
    case kTime:
    case kTimetz:
        return QMetaType(QMetaType::QTime);
    case kTimestamp:
    case kTimestamptz:
        return QMetaType(QMetaType::QDateTime);
    case kBytea:
        return QMetaType(QMetaType::QByteArray);
    default:
        return QMetaType(QMetaType::QString);
    }
}

// A value the server sent as text, read as the driver reads it.
QVariant valorLido(Oid tipo, const char* v)
{
    const QMetaType t = tipoDaColuna(tipo);
    switch (t.id()) {
    case QMetaType::Bool:
        return QVariant(v[0] == 't');
    case QMetaType::QString:
        return QString::fromUtf8(v);
    case QMetaType::LongLong:
        if (v[0] == '-')
            return QByteArray::fromRawData(v, qsizetype(qstrlen(v))).toLongLong();
        return QByteArray::fromRawData(v, qsizetype(qstrlen(v))).toULongLong();
    case QMetaType::Int:
        return std::atoi(v);
    case QMetaType::Double: {
        bool ok = false;
        double d = QByteArray::fromRawData(v, qsizetype(qstrlen(v))).toDouble(&ok);
        if (!ok) {
            if (qstricmp(v, "NaN") == 0)
                d = std::numeric_limits<double>::quiet_NaN();
            else if (qstricmp(v, "Infinity") == 0)
                d = std::numeric_limits<double>::infinity();
            else if (qstricmp(v, "-Infinity") == 0)
                d = -std::numeric_limits<double>::infinity();
            else
                return {};
        }
        return d;
    }
    case QMetaType::QDate:
        return QDate::fromString(QString::fromLatin1(v), Qt::ISODate);
    case QMetaType::QTime:
        return QTime::fromString(QString::fromLatin1(v), Qt::ISODate);
    case QMetaType::QDateTime: {
        const QString texto = QString::fromLatin1(v);
        const QString hora = texto.mid(11);
        if (hora.contains(QLatin1Char('-')) || hora.contains(QLatin1Char('+')) || hora.endsWith(QLatin1Char('Z')))
            return QDateTime::fromString(texto, Qt::ISODate);
        return QDateTime::fromString(texto + QLatin1Char('Z'), Qt::ISODate);
    }
    case QMetaType::QByteArray: {
        size_t n = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(v), &n);
        QByteArray b(reinterpret_cast<const char*>(bytes), qsizetype(n));
        PQfreemem(bytes);
        return b;
    }
    default:
        return {};
    }
}

// The columns of a result, as the driver describes them.
QSqlRecord colunas(const PGresult* r)
{
    QSqlRecord rec;
    const int n = PQnfields(r);
    for (int i = 0; i < n; ++i) {
        const Oid tipo = PQftype(r, i);
        QSqlField f(QString::fromUtf8(PQfname(r, i)), tipoDaColuna(tipo));
        int tamanho = PQfsize(r, i);
        int precisao = PQfmod(r, i);
        if (tipo == kTimestamp || tipo == kTimestamptz) {
            precisao = 3;
        } else if (tipo == kNumeric) {
            if (precisao != -1) {
                tamanho = precisao >> 16;
                precisao = (precisao - 4) & 0xffff;
            }
        } else if (tamanho == -1 && precisao >= 4) {
            tamanho = precisao - 4;
            precisao = -1;
        }
        f.setLength(tamanho);
        f.setPrecision(precisao);
        rec.append(f);
    }
    return rec;
}

// The rows of a statement, read whole.
class ResultadoLido final : public QSqlResult {
public:
    ResultadoLido(const QSqlDriver* driver, const QString& sql) : QSqlResult(driver)
    {
        setQuery(sql);
        setForwardOnly(true);
    }

    // Takes what the server answered `r` on `c`: true when it did the statement.
    bool le(PGresult* r, pg_conn* c)
    {
        const ExecStatusType estado = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (estado == PGRES_TUPLES_OK || estado == PGRES_COMMAND_OK) {
            const char* tuplas = PQcmdTuples(r);
            afetadas_ = QByteArray::fromRawData(tuplas, qsizetype(qstrlen(tuplas))).toInt();
            if (estado == PGRES_TUPLES_OK) {
                colunas_ = colunas(r);
                acrescenta(r);
            }
            setSelect(estado == PGRES_TUPLES_OK);
            setActive(true);
            return true;
        }
        // Refused by the server (its SQLSTATE says why), or the connection failed.
        const QString codigo = r ? QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : QString();
        QString texto = QString::fromUtf8(PQerrorMessage(c));
        if (!codigo.isEmpty())
            texto += QStringLiteral("(%1)").arg(codigo);
        const bool perdida = PQstatus(c) != CONNECTION_OK;
        setLastError(QSqlError(QStringLiteral("QPSQL: Unable to create query"), texto,
                               perdida ? QSqlError::ConnectionError : QSqlError::StatementError, codigo));
        setSelect(false);
        setActive(false);
        return false;
    }

    // The rows of `r` after those already taken: the whole result, or one row of a statement the
    // connection answers a row at a time (PGRES_SINGLE_TUPLE, its end a result without rows).
    void acrescenta(PGresult* r)
    {
        const int linhas = PQntuples(r);
        const int n = PQnfields(r);
        std::vector<Oid> tipos(size_t(n), 0);
        for (int j = 0; j < n; ++j)
            tipos[size_t(j)] = PQftype(r, j);
        linhas_.reserve(linhas_.size() + size_t(linhas));
        for (int i = 0; i < linhas; ++i) {
            std::vector<QVariant> linha(static_cast<size_t>(n));
            for (int j = 0; j < n; ++j)
                linha[size_t(j)] = PQgetisnull(r, i, j) ? QVariant(tipoDaColuna(tipos[size_t(j)]), nullptr)
                                                         : valorLido(tipos[size_t(j)], PQgetvalue(r, i, j));
            linhas_.push_back(std::move(linha));
        }
    }

    // What could not be sent at all.
    void falhou(const QString& texto)
    {
        setLastError(QSqlError(QStringLiteral("QPSQL: Unable to send query"), texto, QSqlError::ConnectionError));
        setActive(false);
    }

protected:
    QVariant data(int i) override
    {
        const int l = at();
        if (l < 0 || size_t(l) >= linhas_.size() || i < 0 || size_t(i) >= linhas_[size_t(l)].size())
            return {};
        return linhas_[size_t(l)][size_t(i)];
    }
    bool isNull(int i) override { return data(i).isNull(); }
    bool reset(const QString&) override { return false; }
    bool fetch(int i) override
    {
        if (!isActive() || i < 0 || size_t(i) >= linhas_.size())
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(int(linhas_.size()) - 1); }
    int size() override { return isSelect() ? int(linhas_.size()) : -1; }
    int numRowsAffected() override { return afetadas_; }
    QSqlRecord record() const override { return isActive() && isSelect() ? colunas_ : QSqlRecord(); }

private:
    QSqlRecord colunas_;
    std::vector<std::vector<QVariant>> linhas_;
    int afetadas_ = -1;
};

// A value as the server takes a parameter: text in the form the server reads for every type it may
// stand for (a number written out, a date in ISO form), bytes as they are; nothing for NULL (a null
// text, an invalid date, as the driver writes them). Its type is the server's to infer from where it
// stands, as for a value written in the statement.
struct Parametro {
    QByteArray valor;
    bool nulo = false;
    bool binario = false;
};

Parametro parametro(const QVariant& v)
{
    Parametro p;
    if (!v.isValid() || v.isNull()) {
        p.nulo = true;
        return p;
    }
    switch (v.typeId()) {
    case QMetaType::QString:
        p.nulo = static_cast<const QString*>(v.constData())->isNull();
        p.valor = v.toString().toUtf8();
        break;
    case QMetaType::QByteArray:
        p.nulo = static_cast<const QByteArray*>(v.constData())->isNull();
        p.valor = v.toByteArray();
        p.binario = true;
        break;
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        p.nulo = !d.isValid();
        p.valor = d.toString(Qt::ISODate).toLatin1();
        break;
    }
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        p.nulo = !t.isValid();
        p.valor = t.toString(Qt::ISODateWithMs).toLatin1();
        break;
    }
    case QMetaType::QDateTime: {
        const QDateTime t = v.toDateTime();
        p.nulo = !t.isValid();
        p.valor = t.toString(Qt::ISODateWithMs).toLatin1();
        break;
    }
    case QMetaType::Bool:
        p.valor = v.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (std::isnan(d))
            p.valor = QByteArrayLiteral("NaN");
        else if (std::isinf(d))
            p.valor = d > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity");
        else // written out, never with an exponent: "1e+05" is no integer to the server
            p.valor = QString::number(d, 'f', QLocale::FloatingPointShortest).toLatin1();
        break;
    }
    default:
        p.valor = v.toString().toUtf8();
        break;
    }
    return p;
}

} // namespace

pg_conn* conexaoServidor(const QSqlDatabase& db)
{
    if (!db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    // The driver names the type as the compiler does ("pg_conn*"), or by its typedef.
    if (!h.isValid() || (qstrcmp(h.typeName(), "pg_conn*") != 0 && qstrcmp(h.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<pg_conn* const*>(h.constData());
}

QString parametrosNumerados(const QString& sql)
{
    QString r;
    r.reserve(sql.size() + 8);
    int n = 0;
    QChar aspas;           // inside a quoted text (') or name (") until it closes
    bool comentario = false; // inside a "--" comment until the line ends
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (comentario) {
            comentario = c != QLatin1Char('\n');
        } else if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            aspas = c;
        } else if (c == QLatin1Char('-') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char('-')) {
            comentario = true;
        } else if (c == QLatin1Char('?')) {
            r += QStringLiteral("$%1").arg(++n);
            continue;
        }
        r += c;
    }
    return r;
}

namespace {

// The values of a statement as the client library takes them, kept while it is sent.
struct Valores {
    std::vector<Parametro> ps;
    std::vector<const char*> textos;
    std::vector<int> tamanhos, formatos;

    explicit Valores(const QVariantList& valores)
    {
        ps.reserve(size_t(valores.size()));
        for (const QVariant& v : valores)
            ps.push_back(parametro(v));
        textos.assign(ps.size(), nullptr);
        tamanhos.assign(ps.size(), 0);
        formatos.assign(ps.size(), 0);
        for (size_t i = 0; i < ps.size(); ++i) {
            if (ps[i].nulo)
                continue;
            textos[i] = ps[i].valor.constData();
            tamanhos[i] = int(ps[i].valor.size());
            formatos[i] = ps[i].binario ? 1 : 0;
        }
    }
    int n() const { return int(ps.size()); }
};

} // namespace

bool executaJuntosNoServidor(const QSqlDatabase& db, const QStringList& sqls, const QList<QVariantList>& valores,
                             std::vector<QSqlQuery>& resultados)
{
    resultados.clear();
    std::vector<ResultadoLido*> rs;
    for (const QString& sql : sqls) {
        rs.push_back(new ResultadoLido(db.driver(), sql));
        resultados.emplace_back(rs.back());
    }
    pg_conn* c = conexaoServidor(db);
    const auto falhamTodos = [&](qsizetype desde, const QString& texto) {
        for (size_t i = size_t(desde); i < rs.size(); ++i)
            rs[i]->falhou(texto);
        return false;
    };
    if (!c || PQstatus(c) != CONNECTION_OK)
        return falhamTodos(0, QStringLiteral("a conexão com o servidor não está aberta"));
    if (PQenterPipelineMode(c) != 1)
        return falhamTodos(0, QString::fromUtf8(PQerrorMessage(c)));
    qsizetype enviados = 0;
    for (; enviados < sqls.size(); ++enviados) {
        const Valores v(enviados < valores.size() ? valores.at(enviados) : QVariantList());
        const QByteArray comando = parametrosNumerados(sqls.at(enviados)).toUtf8();
        if (PQsendQueryParams(c, comando.constData(), v.n(), nullptr, v.textos.data(), v.tamanhos.data(),
                              v.formatos.data(), 0) != 1)
            break;
    }
    bool ok = enviados == sqls.size() && PQpipelineSync(c) == 1;
    // What the server answered, statement by statement: a result, then the end of its results.
    qsizetype lidos = 0;
    for (; lidos < enviados && PQstatus(c) == CONNECTION_OK; ++lidos) {
        PGresult* r = PQgetResult(c);
        // The driver's own reads (of the tables, of a table's columns) leave the connection
        // answering the next statement a row at a time: its rows, up to its end.
        while (r && PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
            rs[size_t(lidos)]->acrescenta(r);
            PQclear(r);
            r = PQgetResult(c);
        }
        if (r && PQresultStatus(r) == PGRES_PIPELINE_ABORTED) {
            rs[size_t(lidos)]->falhou(QStringLiteral("não executado: um comando anterior falhou"));
            ok = false;
        } else {
            ok = rs[size_t(lidos)]->le(r, c) && ok;
        }
        PQclear(r);
        while (PGresult* resto = PQgetResult(c))
            PQclear(resto);
    }
    if (lidos < sqls.size())
        falhamTodos(lidos, QString::fromUtf8(PQerrorMessage(c)));
    // The end of the pipeline, and back to one statement at a time.
    if (PQstatus(c) == CONNECTION_OK && enviados == sqls.size()) {
        while (PGresult* r = PQgetResult(c)) {
            const bool fim = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
            PQclear(r);
            if (fim)
                break;
        }
    }
    PQexitPipelineMode(c);
    return ok && lidos == sqls.size();
}

bool executaNoServidor(const QSqlDatabase& db, const QString& sql, const QVariantList& valores, QSqlQuery& resultado)
{
    auto* r = new ResultadoLido(db.driver(), sql);
    resultado = QSqlQuery(r);
    pg_conn* c = conexaoServidor(db);
    if (!c || PQstatus(c) != CONNECTION_OK) {
        r->falhou(QStringLiteral("a conexão com o servidor não está aberta"));
        return false;
    }
    PGresult* res = nullptr;
    if (valores.isEmpty()) {
        res = PQexec(c, sql.toUtf8().constData());
    } else {
        const QByteArray comando = parametrosNumerados(sql).toUtf8();
        const Valores v(valores);
        // The types are the server's to infer from where each value stands, as for a value written
        // in the statement.
        res = PQexecParams(c, comando.constData(), v.n(), nullptr, v.textos.data(), v.tamanhos.data(),
                           v.formatos.data(), 0);
    }
    const bool ok = r->le(res, c);
    PQclear(res);
    return ok;
}

} // namespace vortiga::db
