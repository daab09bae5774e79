/*
 * Keeps tables, columns and rows of reads per connection name, in one hash for the whole process
 * behind one mutex. A read looks for its key under the lock, runs its query with the lock
 * released, and takes the lock again to store the rows. Reads of a Passo live beside the
 * catalogue's, in a map that exists only while the Passo does. antesDoComando empties what a
 * statement may change. The mutex is not recursive, so the helpers that expect it held must not
 * lock it themselves.
 */
#include "db/Memoria.h"

#include "db/Sql.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlQuery>

#include <map>

namespace vortiga::db {

// Upper case matters: antesDoComando compares the upper-cased table of a statement with these
// names. leCatalogo does not check the list, so a table read through it but absent here would keep
// giving old rows after a write.
const QStringList kTabelasCatalogo{
    QStringLiteral("APLICACAO"),
    QStringLiteral("APLICACAO_MODELO"),
    QStringLiteral("MODELO_BOMBAS"),
    QStringLiteral("MODELO_BOMBAS_IMAGEM"),
    QStringLiteral("MODELO_BOMBAS_MEMO"),
    QStringLiteral("LIQUIDO"),
    QStringLiteral("COMB_MATERIAIS"),
    QStringLiteral("COMB_MATERIAIS_DETALHE"),
    QStringLiteral("MATERIAIS"),
    QStringLiteral("PADROES_UNITARIOS"),
    QStringLiteral("CURVA_BOMBA"),
    QStringLiteral("CURVA_BOMBA_DETALHE"),
    QStringLiteral("CURVA_NPSH_DETALHE"),
    QStringLiteral("CURVA_RENDIMENTO_DETALHE"),
    QStringLiteral("PERDA_CARGA_BOMBA"),
    QStringLiteral("CONSTRUTIVOS"),
    QStringLiteral("PRESSAO_TEMP"),
    QStringLiteral("FLANGE"),
    QStringLiteral("RESERVA_POTENCIA"),
    QStringLiteral("BOMBA_SYMIX"),
    QStringLiteral("MOTORX"),
    QStringLiteral("MOTOR"),
    QStringLiteral("BOMBA_MOTORSUB"),
    QStringLiteral("MOTOR_SUBMERSIVEL"),
    QStringLiteral("MOTOR_SUBMERSA"),
    QStringLiteral("LUVA"),
    QStringLiteral("GAXETA_COD_EXEC"),
    QStringLiteral("ACESSORIOS_POSSIVEIS_BOMBA"),
    QStringLiteral("DIM_BOMBA"),
    QStringLiteral("DIM_BOMBA_DETALHE"),
    QStringLiteral("COLUNA"),
    QStringLiteral("PERDA_CARGA_WQB"),
    QStringLiteral("SELO"),
    QStringLiteral("DIM_ACOPLAMENTO"),
    QStringLiteral("TIPO_TESTE"),
    QStringLiteral("TIPO_DESENHO"),
    QStringLiteral("ESTADO"),
};

namespace {

// What one connection keeps. For both optionals "no value" differs from "empty": `tabelas` without
// a value was never kept, while an empty list is a kept answer; `passo` without a value means that
// no Passo lasts.
struct Guardado {
    std::optional<QStringList> tabelas;
    QHash<QString, QSqlRecord> colunas;   // by the table's name in upper case
    std::map<QString, Linhas> catalogo;   // by the statement and its values
    std::optional<std::map<QString, Linhas>> passo; // while a Passo lasts: its reads, keyed alike
};

// Connections belong to one thread each, but test programs and concurrent openings run several.
QMutex& mutex()
{
    // Made on the first call, which C++ guarantees to be thread-safe, so it does not depend on the
    // order in which static objects of different files are built.
    static QMutex m;
    return m;
}

QHash<QString, Guardado>& guardados()
{
    static QHash<QString, Guardado> g;
    return g;
}

// The key of a read: its text and each value with its type, so that 1 and '1' are two reads.
QString chaveLeitura(const QString& sql, const QVariantList& values)
{
    // The int 1 adds "2:1" after the separator and the string "1" adds "10:1", by Qt's type
    // numbers. A null goes in as type -1, so a null string and an empty one are different reads.
    QString k = sql;
    for (const QVariant& v : values)
        k += QStringLiteral("\x1f%1:%2").arg(v.isNull() ? -1 : v.typeId()).arg(v.toString());
    return k;
}

// Where a read of `l`'s kind is kept for the connection `g` (nothing: it is not kept). The mutex is held.
std::map<QString, Linhas>* ondeGuarda(Guardado& g, const Leitura& l)
{
    // Tested first, so a read marked both ways goes to the catalogue's map and outlives the Passo.
    if (l.doCatalogo)
        return &g.catalogo;
    if (l.doPasso && g.passo)
        return &*g.passo;
    return nullptr;
}

// The rows of `l` kept for `db`, if any. The mutex is held.
std::optional<Linhas> guardada(const QSqlDatabase& db, const Leitura& l, const QString& chave)
{
    // find and not operator[], which would add an entry for a connection that has kept nothing.
    const auto g = guardados().find(db.connectionName());
    if (g == guardados().end())
        return std::nullopt;
    const std::map<QString, Linhas>* onde = ondeGuarda(*g, l);
    if (!onde)
        return std::nullopt;
    if (const auto i = onde->find(chave); i != onde->end())
        return i->second;
    return std::nullopt;
}

// `linhas` kept as the rows of `l` for `db`, where its kind is kept. The mutex is held.
void guarda(const QSqlDatabase& db, const Leitura& l, const QString& chave, Linhas linhas)
{
    // Leaves before operator[] below makes an entry for a read that would not be kept anyway.
    if (!l.doCatalogo && !l.doPasso)
        return;
    if (std::map<QString, Linhas>* onde = ondeGuarda(guardados()[db.connectionName()], l))
        (*onde)[chave] = std::move(linhas);
}

} // namespace

std::optional<QStringList> tabelasGuardadas(const QSqlDatabase& db)
{
    const QMutexLocker trava(&mutex());
    const auto i = guardados().constFind(db.connectionName());
    return i == guardados().constEnd() ? std::nullopt : i->tabelas;
}

void guardaTabelas(const QSqlDatabase& db, const QStringList& tabelas)
{
    const QMutexLocker trava(&mutex());
    guardados()[db.connectionName()].tabelas = tabelas;
}

std::optional<QSqlRecord> colunasGuardadas(const QSqlDatabase& db, const QString& tabela)
{
    const QMutexLocker trava(&mutex());
    const auto i = guardados().constFind(db.connectionName());
    if (i == guardados().constEnd())
        return std::nullopt;
    // guardaColunas stores under the upper-cased name too, so "Motor" and "MOTOR" find the same
    // record.
    const auto c = i->colunas.constFind(tabela.toUpper());
    if (c == i->colunas.constEnd())
        return std::nullopt;
    return *c;
}

void guardaColunas(const QSqlDatabase& db, const QString& tabela, const QSqlRecord& colunas)
{
    const QMutexLocker trava(&mutex());
    guardados()[db.connectionName()].colunas.insert(tabela.toUpper(), colunas);
}

Linhas leCatalogo(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    const Leitura leitura = doCatalogo(sql, values);
    const QString chave = chaveLeitura(sql, values);
    {
        // The lock ends with this block. antesDoComando takes the same mutex, so a statement
        // announced there while the lock was held would deadlock; other threads would also wait
        // for the whole query.
        const QMutexLocker trava(&mutex());
        if (std::optional<Linhas> l = guardada(db, leitura, chave))
            return std::move(*l);
    }
    Linhas linhas;
    QSqlQuery q = exec(db, sql, values);
    while (q.next())
        linhas.push_back(q.record());
    const QMutexLocker trava(&mutex());
    guarda(db, leitura, chave, linhas);
    return linhas;
}

std::optional<QSqlRecord> primeiraDoCatalogo(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    const Linhas l = leCatalogo(db, sql, values);
    if (l.empty())
        return std::nullopt;
    return l.front();
}

QVariant escalarDoCatalogo(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    const Linhas l = leCatalogo(db, sql, values);
    return l.empty() ? QVariant() : l.front().value(0);
}

QStringList colunaDoCatalogo(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QStringList r;
    for (const QSqlRecord& l : leCatalogo(db, sql, values))
        r << l.value(0).toString();
    return r;
}

std::vector<Linhas> leJuntos(const QSqlDatabase& db, const QList<Leitura>& leituras)
{
    std::vector<Linhas> r(size_t(leituras.size()));
    std::vector<QString> chaves(r.size());
    QList<Pedido> pedidos;
    // deQual[k] is the place in `leituras` of the kth read sent. With three reads and the second
    // one kept, it holds 0 and 2, and the result q[1] fills r[2]. Two equal reads in one call are
    // both sent, since nothing is stored until the results are in.
    std::vector<size_t> deQual;
    {
        const QMutexLocker trava(&mutex());
        for (qsizetype i = 0; i < leituras.size(); ++i) {
            chaves[size_t(i)] = chaveLeitura(leituras[i].sql, leituras[i].valores);
            if (std::optional<Linhas> l = guardada(db, leituras[i], chaves[size_t(i)])) {
                r[size_t(i)] = std::move(*l);
                continue;
            }
            pedidos.append({leituras[i].sql, leituras[i].valores});
            deQual.push_back(size_t(i));
        }
    }
    if (pedidos.isEmpty())
        return r;
    std::vector<QSqlQuery> q = execJuntos(db, pedidos);
    for (size_t k = 0; k < deQual.size(); ++k) {
        Linhas& linhas = r[deQual[k]];
        while (q[k].next())
            linhas.push_back(q[k].record());
    }
    const QMutexLocker trava(&mutex());
    for (size_t i : deQual)
        guarda(db, leituras[qsizetype(i)], chaves[i], r[i]);
    return r;
}

Linhas leDoPasso(const QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    return leJuntos(db, {doPasso(sql, values)}).front();
}

Passo::Passo(const QSqlDatabase& db) : conexao_(db.connectionName())
{
    const QMutexLocker trava(&mutex());
    Guardado& g = guardados()[conexao_];
    // Only the Passo that found no map makes one and owns it. An inner Passo has dono_ false and
    // its destructor changes nothing, so the outer one's reads survive it.
    dono_ = !g.passo.has_value();
    if (dono_)
        g.passo.emplace();
}

Passo::~Passo()
{
    if (!dono_)
        return;
    const QMutexLocker trava(&mutex());
    // esqueceMemoria may have removed the entry while the Passo lasted; find then gives nothing to
    // reset, and no entry is made again.
    if (const auto g = guardados().find(conexao_); g != guardados().end())
        g->passo.reset();
}

void antesDoComando(const QSqlDatabase& db, const QString& sql)
{
    Q_UNUSED(db);
    static const QRegularExpression esquema(QStringLiteral("^\\s*(CREATE|ALTER|DROP)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The second group is the table name with an opening quote skipped: UPDATE "MOTOR" SET gives
    // MOTOR. Both patterns look only at the start of the statement.
    static const QRegularExpression escrita(
        QStringLiteral("^\\s*(INSERT\\s+INTO|UPDATE|DELETE\\s+FROM|REPLACE\\s+INTO)\\s+\"?(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    const bool mudaEsquema = esquema.match(sql).hasMatch();
    // A schema statement drops the catalogue's reads too, whatever table it names, because kept
    // records carry the columns they were read with.
    bool mudaCatalogo = mudaEsquema;
    if (!mudaEsquema) {
        const QRegularExpressionMatch m = escrita.match(sql);
        if (!m.hasMatch())
            return;
        mudaCatalogo = kTabelasCatalogo.contains(m.captured(2).toUpper());
        if (!mudaCatalogo)
            return;
    }
    // Any connection may read what this one changed.
    const QMutexLocker trava(&mutex());
    for (Guardado& g : guardados()) {
        if (mudaEsquema) {
            g.tabelas.reset();
            g.colunas.clear();
        }
        if (mudaCatalogo)
            g.catalogo.clear();
    }
}

void esqueceMemoria(const QString& conexao)
{
    const QMutexLocker trava(&mutex());
    guardados().remove(conexao);
}

} // namespace vortiga::db
