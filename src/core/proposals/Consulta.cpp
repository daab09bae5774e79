/*
 * Runs the proposal search and opens single proposals, with the role's access condition built into
 * the SQL. Searching and opening share one column list and one conversion from row to
 * ResumoProposta, so both give the same fields. Role "A" is treated apart: it is offered the codes
 * of all coordinators, and its search is not narrowed by a chosen code. The names of coordinator
 * and estimator come from the COORDENADOR table, one at a time or both in one statement that a
 * caller can also send along with others.
 */
#include "proposals/Consulta.h"

#include "catalogue/ListasSelecao.h"
#include "db/Sql.h"
#include "proposals/Acesso.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace vortiga::propostas {

namespace {

// resumo() reads these columns by name, so a field added there needs its column here too. The text
// ends at the table name; each caller adds its own WHERE.
const QString kColunas = QStringLiteral(
    "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, NOME_FANTASIA, NOME_PROJETO, DATA_PROPOSTA, DATA_CONSULTA, DATA_VENCIMENTO, "
    "MOTIVO_PERDA_CANCELAMENTO, COD_COORDENADOR, COD_ORCAMENTISTA, QUANTIDADE_ITENS FROM PROPOSTA");

QDate dataDe(const QSqlRecord& r, const char* coluna)
{
    return db::storedDate(r.value(QLatin1String(coluna)));
}

ResumoProposta resumo(const QSqlRecord& r)
{
    ResumoProposta p;
    p.numero = db::text(r, "NUM_PROPOSTA");
    p.versao = db::text(r, "VERSAO_PROPOSTA");
    p.status = db::text(r, "STATUS");
    p.nomeFantasia = db::text(r, "NOME_FANTASIA");
    p.nomeProjeto = db::text(r, "NOME_PROJETO");
    p.dataProposta = dataDe(r, "DATA_PROPOSTA");
    p.dataConsulta = dataDe(r, "DATA_CONSULTA");
    p.dataVencimento = dataDe(r, "DATA_VENCIMENTO");
    p.motivo = db::text(r, "MOTIVO_PERDA_CANCELAMENTO");
    p.codCoordenador = db::text(r, "COD_COORDENADOR");
    p.codOrcamentista = db::text(r, "COD_ORCAMENTISTA");
    // A count that quantidadeItens cannot give becomes 0, so the summary does not tell it from a
    // stored zero.
    p.quantidadeItens = catalogo::quantidadeItens(r.value(QStringLiteral("QUANTIDADE_ITENS"))).value_or(0);
    return p;
}

bool todas(const QString& cargo)
{
    return cargo.trimmed() == QLatin1String("A");
}

} // namespace

const QStringList& statusConsulta()
{
    static const QStringList s{QStringLiteral("RE"), QStringLiteral("DE"), QStringLiteral("EM")};
    return s;
}

// Role "A" gets the codes sorted again in memory, which makes the order independent of the
// database's collation. For the other roles a count under the access condition decides: with no
// reachable proposal the list stays empty, otherwise it holds just the user's own code.
QStringList codigosConsulta(const QSqlDatabase& db, const QString& cargo, const QString& codUsuario)
{
    QStringList codigos;
    if (todas(cargo)) {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT COD_COORDENADOR FROM COORDENADOR ORDER BY COD_COORDENADOR"));
        while (q.next())
            codigos << q.value(0).toString();
        codigos.sort();
        return codigos;
    }
    const QString codigo = codUsuario.trimmed();
    QString sql = QStringLiteral("SELECT COUNT(*) FROM PROPOSTA WHERE 1 = 1");
    QVariantList valores;
    acrescentaAcesso(sql, valores, cargo, codigo);
    if (db::scalar(db, sql, valores).toInt() > 0)
        codigos << codigo;
    return codigos;
}

std::vector<ResumoProposta> pesquisaPropostas(const QSqlDatabase& db, const QString& cargo,
                                              const QString& codUsuario, const QString& codEscolhido,
                                              const QString& status)
{
    std::vector<ResumoProposta> lista;
    if (!statusConsulta().contains(status))
        return lista;
    // Without this return an empty chosen code would go into the access condition below as if it
    // were a user's code.
    if (!todas(cargo) && codEscolhido.trimmed().isEmpty())
        return lista;
    QString sql = kColunas + QStringLiteral(" WHERE STATUS = ?");
    QVariantList valores{status};
    acrescentaAcesso(sql, valores, cargo, codUsuario);
    // The chosen code is added on top of the user's own condition, not in its place. Each call
    // appends its values after the status, in the order of the placeholders.
    if (!todas(cargo))
        acrescentaAcesso(sql, valores, cargo, codEscolhido);
    sql += QStringLiteral(" ORDER BY NUM_PROPOSTA, VERSAO_PROPOSTA");
    QSqlQuery q = db::exec(db, sql, valores);
    while (q.next())
        lista.push_back(resumo(q.record()));
    return lista;
}

QString nomeCoordenador(const QSqlDatabase& db, const QString& codigo)
{
    const auto r = db::first(db, QStringLiteral("SELECT NOME, SOBRENOME FROM COORDENADOR WHERE COD_COORDENADOR = ?"),
                             {codigo});
    if (!r)
        return {};
    // The trim removes the joining blank when one of the two names is empty.
    return (db::text(r, QStringLiteral("NOME")) + QLatin1Char(' ') + db::text(r, QStringLiteral("SOBRENOME"))).trimmed();
}

db::Pedido pedidoNomesCoordenadores(const QString& primeiro, const QString& segundo)
{
    return {QStringLiteral("SELECT COD_COORDENADOR, NOME, SOBRENOME FROM COORDENADOR WHERE COD_COORDENADOR IN (?, ?)"),
            {primeiro, segundo}};
}

// The rows may come in either order, and a single row comes back when both codes are equal, so
// each row is tested against both codes and may fill both names. The optionals keep the first
// match. A code without a row gives an empty name.
std::pair<QString, QString> nomesCoordenadoresDe(QSqlQuery& q, const QString& primeiro, const QString& segundo)
{
    std::optional<QString> a, b;
    while (q.next()) {
        const QString codigo = q.value(0).toString();
        const QString nome = (q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString()).trimmed();
        if (!a && codigo == primeiro)
            a = nome;
        if (!b && codigo == segundo)
            b = nome;
    }
    return {a.value_or(QString()), b.value_or(QString())};
}

std::pair<QString, QString> nomesCoordenadores(const QSqlDatabase& db, const QString& primeiro, const QString& segundo)
{
    const db::Pedido p = pedidoNomesCoordenadores(primeiro, segundo);
    QSqlQuery q = db::exec(db, p.sql, p.valores);
    return nomesCoordenadoresDe(q, primeiro, segundo);
}

// Access is tested twice: in the statement, and by podeVer on the row found. A proposal out of
// reach gives the same empty result as one that does not exist.
std::optional<ResumoProposta> abreProposta(const QSqlDatabase& db, const QString& cargo, const QString& codUsuario,
                                           const QString& numero, const QString& versao)
{
    QString sql = kColunas + QStringLiteral(" WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?");
    QVariantList valores{numero, versao};
    acrescentaAcesso(sql, valores, cargo, codUsuario);
    const auto r = db::first(db, sql, valores);
    if (!r)
        return std::nullopt;
    ResumoProposta p = resumo(*r);
    if (!podeVer(cargo, codUsuario, p.codCoordenador, p.codOrcamentista))
        return std::nullopt;
    return p;
}

} // namespace vortiga::propostas
