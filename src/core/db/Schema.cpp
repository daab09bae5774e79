#include "db/Schema.h"

#include "db/AcessoServidor.h"
#include "db/CargaInicial.h"
#include "db/Connection.h"
#include "db/Memoria.h"
#include "db/Sql.h"
#include "db/Migracoes.h"
#include "translation/Dicionario.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>
#include <QTextStream>

#include <utility>
#include <vector>

namespace vortiga::db {

const CargaInicial& carga(const OpcoesCarga& opcoes)
{
    if (!opcoes.carga)
        throw DbError(QStringLiteral("O banco de dados não pode ser criado nem atualizado: faltam as linhas iniciais do programa."));
    return *opcoes.carga;
}

int versaoConhecida()
{
    return static_cast<int>(migracoes().size());
}

int versaoAtual(const QSqlDatabase& db)
{
    if (!tableExists(db, QStringLiteral("SCHEMA_VERSAO")))
        return 0;
    return scalar(db, QStringLiteral("SELECT MAX(VERSAO) FROM SCHEMA_VERSAO")).toInt();
}

namespace {

// What a start asks first of the schema, in one statement: its version (0 for an empty database) and
// the hash of the dictionary rows written into it.
struct EstadoEsquema {
    int versao = 0;
    QString dicionario;
};
const QString kSqlEstado =
    QStringLiteral("SELECT MAX(VERSAO), MAX(CASE WHEN VERSAO = 0 THEN DICIONARIO END) FROM SCHEMA_VERSAO");

EstadoEsquema estadoLido(QSqlQuery& q)
{
    return q.next() ? EstadoEsquema{q.value(0).toInt(), q.value(1).toString()} : EstadoEsquema{};
}

EstadoEsquema estadoEsquema(const QSqlDatabase& db)
{
    if (!tableExists(db, QStringLiteral("SCHEMA_VERSAO")))
        return {};
    QSqlQuery q = exec(db, kSqlEstado);
    return estadoLido(q);
}

// The mark of the dictionary rows shipped with the program, as SCHEMA_VERSAO keeps it once written.
QString marcaDoDicionario(const QByteArray& dados)
{
    return QString::fromLatin1(QCryptographicHash::hash(dados, QCryptographicHash::Sha1).toHex());
}

// The dictionary rows of the program written into the database when the hash it keeps differs from
// theirs; `guardado`, when given, is the hash as the start read it, so that it is not read again.
void sincronizaDicionario(QSqlDatabase db, const std::optional<QString>& guardado)
{
    const QByteArray dados = dicionarioDoPrograma();
    const QString hash = marcaDoDicionario(dados);
    auto gravado = [&db] {
        return scalar(db, QStringLiteral("SELECT DICIONARIO FROM SCHEMA_VERSAO WHERE VERSAO = 0")).toString();
    };
    if ((guardado ? *guardado : gravado()) == hash)
        return;
    // Clients starting together after an upgrade: one writes the rows, the others find them written.
    Transaction t(db, Bloqueio::Esquema);
    if (gravado() == hash)
        return;
    for (const auto& c : linhasDoDicionario(dados)) {
        QSqlQuery u = exec(db, QStringLiteral("UPDATE DICIONARIO SET DIC_ESPANHOL = ?, DIC_INGLES = ? WHERE DIC_PORTUGUES = ?"),
                           {c[1], c[2], c[0]});
        if (u.numRowsAffected() == 0)
            exec(db, QStringLiteral("INSERT INTO DICIONARIO (DIC_PORTUGUES, DIC_ESPANHOL, DIC_INGLES) VALUES (?, ?, ?)"),
                 {c[0], c[1], c[2]});
    }
    exec(db, QStringLiteral("UPDATE SCHEMA_VERSAO SET DICIONARIO = ? WHERE VERSAO = 0"), {hash});
    t.commit();
}

} // namespace

void sincronizaDicionario(QSqlDatabase db)
{
    sincronizaDicionario(std::move(db), std::nullopt);
}

// The type letter of a column declared as `declarado` in a statement of the embedded database,
// whose driver reads only some of the declared types (not DOUBLE PRECISION or DATE): the letter
// the server gives the same declaration.
static QString letraDeclarada(const QString& declarado)
{
    const QString t = declarado.trimmed().toUpper();
    for (const char* numero : {"INT", "DOUBLE", "REAL", "FLOA", "NUMERIC", "DECIMAL"})
        if (t.contains(QLatin1String(numero)))
            return QStringLiteral("N");
    if (t.startsWith(QLatin1String("DATE")) || t.startsWith(QLatin1String("TIME")))
        return QStringLiteral("D");
    if (t.startsWith(QLatin1String("BOOL")))
        return QStringLiteral("L");
    return QStringLiteral("C");
}

// ESQUEMA lists the type letter of every column: "N" numbers, "D" dates, "L" logicals, "C" texts;
// both databases list the same columns (generated ones included) with the same letters.
static void atualizaEsquema(QSqlDatabase db)
{
    exec(db, QStringLiteral("DELETE FROM ESQUEMA"));
    const QString insere = QStringLiteral("INSERT INTO ESQUEMA (TABELA, CAMPO, TIPO) VALUES (?, ?, ?)");
    const bool embutido = !isServer(db);
    const QStringList tabelas = db.tables(QSql::Tables);
    for (const QString& tabela : tabelas) {
        if (embutido) {
            std::vector<std::pair<QString, QString>> colunas; // name, declared type
            {
                QSqlQuery q = exec(db, QStringLiteral("PRAGMA table_xinfo(\"%1\")").arg(tabela));
                while (q.next())
                    colunas.emplace_back(q.value(1).toString(), q.value(2).toString());
            }
            for (const auto& [nome, declarado] : colunas)
                exec(db, insere, {tabela.toUpper(), nome.toUpper(), letraDeclarada(declarado)});
            continue;
        }
        const QSqlRecord rec = db.record(tabela);
        for (int i = 0; i < rec.count(); ++i) {
            const QSqlField f = rec.field(i);
            QString tipo = QStringLiteral("C");
            switch (f.metaType().id()) {
            case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Double: case QMetaType::UInt:
            case QMetaType::ULongLong: tipo = QStringLiteral("N"); break;
            case QMetaType::QDate: case QMetaType::QDateTime: tipo = QStringLiteral("D"); break;
            case QMetaType::Bool: tipo = QStringLiteral("L"); break;
            default: break;
            }
            exec(db, insere, {tabela.toUpper(), f.name().toUpper(), tipo});
        }
    }
}

static DbError maisNova(int atual, int conhecida)
{
    return DbError(QStringLiteral("O banco de dados está na versão %1 do esquema, mais nova que a deste programa (%2). "
                                  "Atualize o programa antes de usar este banco.")
                       .arg(atual)
                       .arg(conhecida));
}

// The version up to which a database was created from nothing (0 when it was not, or when it
// predates the record).
static int criadoAte(const QSqlDatabase& db)
{
    return scalar(db, QStringLiteral("SELECT DICIONARIO FROM SCHEMA_VERSAO WHERE VERSAO = -1")).toString().toInt();
}

int atualizaBanco(QSqlDatabase db, const OpcoesCarga& opcoesDadas)
{
    const int conhecida = versaoConhecida();
    const EstadoEsquema inicial = estadoEsquema(db);
    int atual = inicial.versao;
    const int antes = atual;
    OpcoesCarga opcoes = opcoesDadas;
    if (atual > conhecida)
        throw maisNova(atual, conhecida);
    if (atual < conhecida)
        carga(opcoes);
    // On the server kind an existing schema is upgraded by its owner only: the tables a step creates
    // belong to whoever creates them, and only the owner's reach every user through the group.
    if (atual > 0 && atual < conhecida && isServer(db)) {
        const QString dono = donoEsquema(db);
        if (!dono.isEmpty() && dono != scalar(db, QStringLiteral("SELECT CURRENT_USER")).toString())
            throw DbError(Mensagem("O banco de dados está na versão %1 do esquema e este programa precisa da versão %2. "
                                   "Só o dono do esquema, \"%3\", pode atualizá-lo: peça-lhe que inicie o programa uma vez.")
                              .arg(atual)
                              .arg(conhecida)
                              .arg(dono));
    }
    // One step per transaction. Clients opening the same new or older database together take the
    // schema lock in turn; each reads the version again under the lock and applies only the steps
    // that are still missing, so the second one finds the work done.
    while (atual < conhecida) {
        Transaction t(db, Bloqueio::Esquema);
        // Another client may have changed the schema before this one took the lock.
        esqueceMemoria(db.connectionName());
        atual = versaoAtual(db);
        if (atual > conhecida)
            throw maisNova(atual, conhecida);
        if (atual == conhecida)
            break;
        const int v = atual + 1;
        if (v == 1) {
            exec(db, QStringLiteral("CREATE TABLE SCHEMA_VERSAO (VERSAO INTEGER NOT NULL PRIMARY KEY, DICIONARIO VARCHAR(64))"));
            exec(db, QStringLiteral("INSERT INTO SCHEMA_VERSAO (VERSAO, DICIONARIO) VALUES (0, '')"));
            // A database created from nothing records the version it was created up to: every
            // client finishing that creation (another one may have begun it) writes the demo
            // rows of those steps, while a later upgrade of it adds none.
            exec(db, QStringLiteral("INSERT INTO SCHEMA_VERSAO (VERSAO, DICIONARIO) VALUES (-1, ?)"),
                 {QString::number(conhecida)});
        }
        opcoes.bancoNovo = criadoAte(db) >= v;
        migracoes()[static_cast<size_t>(v - 1)](db, opcoes);
        exec(db, QStringLiteral("INSERT INTO SCHEMA_VERSAO (VERSAO) VALUES (?)"), {v});
        if (v == conhecida)
            atualizaEsquema(db);
        t.commit();
        atual = v;
    }
    // What the steps wrote (the catalogue too) is read anew.
    if (atual != antes)
        esqueceMemoria(db.connectionName());
    // The hash read at first stands when no step ran.
    sincronizaDicionario(db, atual == antes ? std::optional<QString>(inicial.dicionario) : std::nullopt);
    // The translations are read from memory from here on.
    Dicionario::carrega(db);
    return antes;
}

Inicio iniciaBanco(QSqlDatabase db, const OpcoesCarga& opcoes, const QList<Pedido>& leituras)
{
    Inicio r;
    if (isServer(db)) {
        // With them, the columns of the catalogue's tables, which the saves of a line check before
        // they read the catalogue.
        QList<Pedido> pedidos{pedidoTabelas(), {kSqlEstado, {}}, {Dicionario::sqlLeitura(), {}}, pedidoAcesso(),
                              pedidoColunas(kTabelasCatalogo)};
        pedidos += leituras;
        std::optional<std::vector<QSqlQuery>> q;
        try {
            q = execJuntos(db, pedidos);
        } catch (const DbError& e) {
            // A statement refused (a database without the schema yet, or without the tables of its
            // current version, or a login refused some of them): everything is read in its order
            // below, and what fails is told there as it always was.
            if (e.falha() != Falha::Outra && e.falha() != Falha::SemPrivilegio)
                throw;
        }
        if (q) {
            guardaTabelasLidas(db, (*q)[0]);
            const EstadoEsquema estado = estadoLido((*q)[1]);
            if (estado.versao == versaoConhecida() && estado.dicionario == marcaDoDicionario(dicionarioDoPrograma())) {
                // Nothing to bring up to date: what was read with the schema stands.
                Dicionario::guarda(db, Dicionario::lido((*q)[2]));
                r.soLeitura = lembraAcesso(db, (*q)[3]);
                guardaColunasLidas(db, (*q)[4]);
                r.versaoAntes = estado.versao;
                r.lidas.assign(std::make_move_iterator(q->begin() + 5), std::make_move_iterator(q->end()));
                return r;
            }
        }
    }
    r.versaoAntes = atualizaBanco(db, opcoes);
    r.soLeitura = lembraAcesso(db);
    return r;
}

} // namespace vortiga::db
