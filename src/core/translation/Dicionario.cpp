#include "translation/Dicionario.h"

#include "db/Sql.h"

#include <QMutex>
#include <QSqlQuery>

namespace vortiga {

namespace {

// What a connection points at: a connection name re-opened on another database reads it anew.
QString identidade(const QSqlDatabase& db)
{
    return db.driverName() + QLatin1Char('|') + db.hostName() + QLatin1Char('|') + QString::number(db.port()) +
           QLatin1Char('|') + db.databaseName() + QLatin1Char('|') + db.userName();
}

struct Guardado {
    QString identidade;
    std::shared_ptr<const Dicionario> dicionario;
};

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
    const bool semContexto = it == linhas_.constEnd() && chave != texto;
    if (semContexto)
        it = linhas_.constFind(texto);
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

std::shared_ptr<const Dicionario> Dicionario::le(const QSqlDatabase& db)
{
    auto d = std::make_shared<Dicionario>();
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT DIC_PORTUGUES, DIC_ESPANHOL, DIC_INGLES FROM DICIONARIO"));
    while (q.next()) {
        // A missing translation reads as an empty text, as the column would.
        auto texto = [&q](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); };
        d->linhas_.insert(texto(0), {texto(1), texto(2)});
    }
    return d;
}

std::shared_ptr<const Dicionario> Dicionario::daConexao(const QSqlDatabase& db)
{
    const QString nome = db.connectionName();
    const QString id = identidade(db);
    {
        const QMutexLocker trava(&mutexDicionarios());
        const auto it = dicionarios().constFind(nome);
        if (it != dicionarios().constEnd() && it->identidade == id)
            return it->dicionario;
    }
    std::shared_ptr<const Dicionario> d = le(db);
    const QMutexLocker trava(&mutexDicionarios());
    dicionarios().insert(nome, {id, d});
    return d;
}

void Dicionario::carrega(const QSqlDatabase& db)
{
    std::shared_ptr<const Dicionario> d = le(db);
    const QMutexLocker trava(&mutexDicionarios());
    dicionarios().insert(db.connectionName(), {identidade(db), d});
}

void Dicionario::descarta(const QString& conexao)
{
    const QMutexLocker trava(&mutexDicionarios());
    dicionarios().remove(conexao);
}

QString Traduz(const QSqlDatabase& db, const QString& texto, quint8 idioma)
{
    if (texto.isEmpty() || !db.isOpen())
        return texto;
    // A dictionary that cannot be read (a login the server refuses the tables to) leaves the text
    // as it is: the message that says why still reaches the user.
    try {
        return Dicionario::daConexao(db)->traduz(texto, idioma);
    } catch (const db::DbError&) {
        return texto;
    }
}

} // namespace vortiga
