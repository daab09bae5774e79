/*
 * Translates Portuguese texts through in-memory tables, one kept per connection name in a hash
 * shared by all threads under a mutex. A request runs from Traduz to daInterface, which picks the
 * connection's table, read from the database if need be, or the rows embedded in the program, and
 * then to a lookup in that table. Tables are handed out as shared pointers to const, so replacing
 * or discarding one leaves those still in use intact.
 */
#include "translation/Dicionario.h"

#include "db/Sql.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSqlQuery>

#include <algorithm>

// Stays outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void iniciaRecursosDoNucleo() { Q_INIT_RESOURCE(core); }

namespace vortiga {

namespace {

// What a connection points at: a connection name re-opened on another database reads it anew.
QString identidade(const QSqlDatabase& db)
{
    // The bars keep neighbouring fields apart: host "a1" with port 23 and host "a12" with port 3
    // would otherwise give the same text.
    return db.driverName() + QLatin1Char('|') + db.hostName() + QLatin1Char('|') + QString::number(db.port()) +
           QLatin1Char('|') + db.databaseName() + QLatin1Char('|') + db.userName();
}

struct Guardado {
    QString identidade;
    std::shared_ptr<const Dicionario> dicionario;
};

// Guards dicionarios(); guarda, descarta and guardado each hold it. It is not recursive, so none
// of them may call another while holding it.
QMutex& mutexDicionarios()
{
    static QMutex m;
    return m;
}

QHash<QString, Guardado>& dicionarios()
{
    static QHash<QString, Guardado> d;
    return d;
}

// The innermost ConsultasDicionario of this thread, if any.
thread_local ConsultasDicionario* consultasAtivas = nullptr;

} // namespace

// Each object remembers the one active before it and its destructor puts that one back, so nested
// objects must end in reverse order, on the thread that made them, as block scope ensures.
ConsultasDicionario::ConsultasDicionario() : anterior_(consultasAtivas)
{
    consultasAtivas = this;
}

ConsultasDicionario::~ConsultasDicionario()
{
    consultasAtivas = anterior_;
}

QString chaveContexto(const QString& contexto, const QString& texto)
{
    return QLatin1Char('{') + contexto + QLatin1Char('}') + texto;
}

QString Dicionario::traduz(const QString& texto, quint8 idioma) const
{
    return traduz(texto, QString(), idioma);
}

QString Dicionario::traduz(const QString& texto, const QString& contexto, quint8 idioma) const
{
    if (idioma != Espanhol && idioma != Ingles)
        return texto;
    using R = ConsultasDicionario::Resultado;
    const int coluna = idioma == Espanhol ? 0 : 1;
    const QString chave = contexto.isEmpty() ? texto : chaveContexto(contexto, texto);
    auto it = linhas_.constFind(chave);
    // True when a context was given and its key has no row. It stays true if the plain text has no
    // row either, so such a lookup is noted as SemContexto, not SemLinha.
    const bool semContexto = it == linhas_.constEnd() && chave != texto;
    if (semContexto)
        it = linhas_.constFind(texto);
    // A row with an empty column gives an empty text here, not the Portuguese; traduzValor is
    // where an empty translation falls back to the stored value.
    const QString traduzido = it == linhas_.constEnd() ? texto : (*it)[coluna];
    if (consultasAtivas) {
        const R r = semContexto                       ? R::SemContexto
                    : it == linhas_.constEnd() ? R::SemLinha
                    : traduzido.isEmpty()      ? R::ColunaVazia
                                               : R::Traduzido;
        consultasAtivas->consultas_.push_back({chave, traduzido, idioma, r});
    }
    return traduzido;
}

QString Dicionario::traduzValor(const QString& valor, quint8 idioma) const
{
    return vortiga::traduzValor(valor, [this, idioma](const QString& t) { return traduz(t, idioma); });
}

QString traduzValor(const QString& valor, const std::function<QString(const QString&)>& traduz)
{
    // Values such as "3/4" and empty texts leave here without a lookup, so ConsultasDicionario
    // never notes them as lacking a row.
    if (!traduz || std::none_of(valor.begin(), valor.end(), [](QChar c) { return c.isLetter(); }))
        return valor;
    const QString traduzido = traduz(valor);
    // A lookup gives a text without a row back unchanged, so equality is read as "no row" and the
    // capitals are tried next.
    if (!traduzido.isEmpty() && traduzido != valor)
        return traduzido;
    const QString maiusculas = valor.toUpper();
    if (maiusculas != valor) {
        const QString dasMaiusculas = traduz(maiusculas);
        if (!dasMaiusculas.isEmpty() && dasMaiusculas != maiusculas)
            return dasMaiusculas;
    }
    return valor;
}

QString Dicionario::traduzLinhas(const QString& texto, quint8 idioma) const
{
    return vortiga::traduzLinhas(texto, [this, idioma](const QString& t) { return traduz(t, idioma); });
}

QString traduzLinhas(const QString& texto, const std::function<QString(const QString&)>& traduz)
{
    const QString inteiro = traduzValor(texto, traduz);
    // The whole text goes first because a row may hold all its lines; only a text that this leaves
    // unchanged, and that has a line break, is split.
    if (inteiro != texto || !texto.contains(QLatin1Char('\n')))
        return inteiro;
    QStringList linhas = QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (QString& l : linhas)
        l = traduzValor(l, traduz);
    // Lines are joined with "\n" alone, so a text stored with "\r\n" comes back with plain line
    // breaks even when no line was translated.
    return linhas.join(QLatin1Char('\n'));
}

const QString& Dicionario::sqlLeitura()
{
    // lido reads the columns by position, so their order here must stay Portuguese, Spanish,
    // English.
    static const QString sql = QStringLiteral("SELECT DIC_PORTUGUES, DIC_ESPANHOL, DIC_INGLES FROM DICIONARIO");
    return sql;
}

std::shared_ptr<const Dicionario> Dicionario::le(const QSqlDatabase& db)
{
    QSqlQuery q = db::exec(db, sqlLeitura());
    return lido(q);
}

std::shared_ptr<const Dicionario> Dicionario::lido(QSqlQuery& q)
{
    auto d = std::make_shared<Dicionario>();
    // Room for every row at once (the driver may not tell how many: a dictionary has a few
    // thousand), not grown again and again while they are read.
    d->linhas_.reserve(q.size() > 0 ? q.size() : 4096);
    while (q.next()) {
        // A missing translation reads as an empty text, as the column would.
        auto texto = [&q](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); };
        // Inserting an existing key replaces its row: of two rows with the same Portuguese text,
        // the last one read stays.
        d->linhas_.insert(texto(0), {texto(1), texto(2)});
    }
    return d;
}

std::shared_ptr<const Dicionario> Dicionario::daConexao(const QSqlDatabase& db)
{
    // The lock is released between this look and the read below, so no thread waits on another's
    // statement; two threads may both read, and the later one's table is kept.
    if (std::shared_ptr<const Dicionario> d = guardado(db))
        return d;
    return lidoEGuardado(db);
}

void Dicionario::carrega(const QSqlDatabase& db)
{
    lidoEGuardado(db);
}

std::shared_ptr<const Dicionario> Dicionario::lidoEGuardado(const QSqlDatabase& db)
{
    // A read that throws leaves before guarda, so the table kept earlier stays in place.
    std::shared_ptr<const Dicionario> d = le(db);
    guarda(db, d);
    return d;
}

void Dicionario::guarda(const QSqlDatabase& db, std::shared_ptr<const Dicionario> d)
{
    const QMutexLocker trava(&mutexDicionarios());
    dicionarios().insert(db.connectionName(), {identidade(db), std::move(d)});
}

std::shared_ptr<const Dicionario> Dicionario::daMemoria(const QSqlDatabase& db)
{
    if (std::shared_ptr<const Dicionario> d = guardado(db))
        return d;
    return doPrograma();
}

void Dicionario::descarta(const QString& conexao)
{
    const QMutexLocker trava(&mutexDicionarios());
    dicionarios().remove(conexao);
}

std::shared_ptr<const Dicionario> Dicionario::guardado(const QSqlDatabase& db)
{
    const QMutexLocker trava(&mutexDicionarios());
    const auto it = dicionarios().constFind(db.connectionName());
    // An entry read from another database is left in the hash but not given out; the next guarda
    // under that connection name overwrites it.
    if (it == dicionarios().constEnd() || it->identidade != identidade(db))
        return nullptr;
    return it->dicionario;
}

std::shared_ptr<const Dicionario> Dicionario::doPrograma()
{
    // Built once, on first use, even when several threads arrive together. The exception is caught
    // inside so that the initialisation completes; let out, it would make every later call try
    // again.
    static const std::shared_ptr<const Dicionario> embutido = [] {
        auto d = std::make_shared<Dicionario>();
        try {
            for (const auto& l : linhasDoDicionario(dicionarioDoPrograma()))
                d->linhas_.insert(l[0], {l[1], l[2]});
        } catch (const db::DbError&) {
            // No file shipped: every text reads as it is.
        }
        return d;
    }();
    return embutido;
}

std::shared_ptr<const Dicionario> Dicionario::daInterface(const QSqlDatabase& db)
{
    // Read only from a connection that is open: a closed one is not opened again to translate.
    if (db.isOpen()) {
        try {
            // Gives the kept table when there is one, else reads. A failed read keeps nothing, so
            // the next call tries the database again.
            return daConexao(db);
        } catch (const db::DbError&) {
            // A dictionary that cannot be read (a connection lost, a login the server refuses the
            // tables to): the rows shipped with the program say why in the interface's language.
        }
    } else if (std::shared_ptr<const Dicionario> d = guardado(db)) {
        return d;
    }
    return doPrograma();
}

QByteArray dicionarioDoPrograma()
{
    // Registers the embedded files before ":/data" is listed; in a static library they may
    // otherwise not be found.
    iniciaRecursosDoNucleo();
    QDir pasta(QStringLiteral(":/data"));
    // The order by name matters: doPrograma inserts rows in this order, so a text repeated in a
    // later file takes that file's translation.
    const QStringList arquivos = pasta.entryList({QStringLiteral("dicionario*.tsv")}, QDir::Files, QDir::Name);
    QByteArray dados;
    for (const QString& nome : arquivos) {
        QFile f(pasta.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            throw db::DbError(QStringLiteral("O dicionário do programa não foi encontrado."));
        dados += f.readAll();
        // Without the line break, the last row of one file would run into the first row of the
        // next.
        if (!dados.endsWith('\n'))
            dados += '\n';
    }
    if (dados.isEmpty())
        throw db::DbError(QStringLiteral("O dicionário do programa não foi encontrado."));
    return dados;
}

std::vector<std::array<QString, 3>> linhasDoDicionario(const QByteArray& dados)
{
    std::vector<std::array<QString, 3>> linhas;
    const QStringList texto = QString::fromUtf8(dados).split(QLatin1Char('\n'));
    for (const QString& linha : texto) {
        if (linha.trimmed().isEmpty() || (linha.startsWith(QLatin1Char('#')) && !linha.contains(QLatin1Char('\t'))))
            continue;
        const QStringList c = linha.split(QLatin1Char('\t'));
        // A line with fewer than three columns is skipped, and columns past the third are ignored.
        if (c.size() < 3)
            continue;
        linhas.push_back({c[0], c[1], c[2]});
    }
    return linhas;
}

QString Traduz(const QSqlDatabase& db, const QString& texto, quint8 idioma)
{
    // An empty caption returns before daInterface, which might otherwise read the whole table for
    // it.
    if (texto.isEmpty())
        return texto;
    return Dicionario::daInterface(db)->traduz(texto, idioma);
}

} // namespace vortiga
