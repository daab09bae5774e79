/*
 * Runs the queries behind the usage statistics and shapes their rows into plain structures for the
 * reports. A choice of year, month, division and estimator becomes two kinds of filter: registered
 * proposals are found by number prefix together with the year of DATA_CONSULTA, offered ones by
 * the month of DATA_PROPOSTA. The lists of years, divisions and estimators supply values for such
 * a choice. The functions share no state, and each reads the database afresh.
 */
#include "exchange/Estatisticas.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "text/Texto.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <set>

namespace vortiga::troca {

namespace {

// The half-open range of a month and of a year.
std::pair<QDate, QDate> mesDe(const EscolhaEstatistica& e)
{
    // The clamp keeps the date valid for a month outside 1 to 12, so 0 reads as January. The end
    // is the first day of the next month and is excluded by the queries; for December addMonths
    // moves on to January of the next year.
    const QDate inicio(e.ano, std::clamp(e.mes, 1, 12), 1);
    return {inicio, inicio.addMonths(1)};
}

std::pair<QDate, QDate> anoDe(const EscolhaEstatistica& e)
{
    return {QDate(e.ano, 1, 1), QDate(e.ano + 1, 1, 1)};
}

QString data(const QVariant& v)
{
    const QDate d = db::storedDate(v);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

int inteiro(const QVariant& v)
{
    // Text that gives no finite number counts as 0, and fractions are rounded, so 2.5 becomes 3.
    const auto n = lerNumero(v.toString());
    return n && std::isfinite(*n) ? int(std::lround(*n)) : 0;
}

const QString kVariosModelos = QStringLiteral("VÁRIOS MODELOS");

} // namespace

QString EscolhaEstatistica::prefixo() const
{
    // The month is padded to two digits so that the division always starts at the fourth
    // character: December 2010 for CI gives "012CI".
    return QString::number(ano % 10) + QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')) + divisao;
}

QString EscolhaEstatistica::referencia() const
{
    return QStringLiteral("%1/%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano);
}

QStringList anosEstatistica(const QSqlDatabase& db)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT DISTINCT DATA_CONSULTA FROM PROPOSTA WHERE DATA_CONSULTA IS NOT NULL"));
    // DISTINCT works on whole dates, so one year can come back many times; the set merges them and
    // its ordering puts the latest year first.
    std::set<int, std::greater<>> anos;
    while (q.next()) {
        QDate d = q.value(0).toDate();
        // A value that does not convert directly gets a second try with its first ten characters
        // as an ISO date. If that fails too, the row adds no year.
        if (!d.isValid())
            d = QDate::fromString(q.value(0).toString().left(10), Qt::ISODate);
        if (d.isValid())
            anos.insert(d.year());
    }
    QStringList l;
    for (int a : anos)
        l << QString::number(a);
    return l;
}

QStringList divisoesEstatistica(const QSqlDatabase& db)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT COD_DIV_VENDAS FROM DIV_VENDAS GROUP BY COD_DIV_VENDAS ORDER BY ") +
                                   db::ordemBytes(db, QStringLiteral("COD_DIV_VENDAS")));
    QStringList l;
    while (q.next())
        l << q.value(0).toString();
    return l;
}

QStringList orcamentistas(const QSqlDatabase& db, const EscolhaEstatistica& e)
{
    // Without a division the prefix would be only year digit and month, and would match the
    // numbers of every division.
    if (!e.completa())
        return {};
    // The prefix holds just the last digit of the year, so "503CI" fits March 2005 and March 2015
    // alike. The range over the whole year tells the decades apart.
    const auto [de, ate] = anoDe(e);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT COD_ORCAMENTISTA FROM PROPOSTA WHERE NUM_PROPOSTA LIKE ? ESCAPE '!' "
                                          "AND DATA_CONSULTA >= ? AND DATA_CONSULTA < ? AND COD_ORCAMENTISTA IS NOT "
                                          "NULL GROUP BY COD_ORCAMENTISTA ORDER BY ") +
                               db::ordemBytes(db, QStringLiteral("COD_ORCAMENTISTA")),
                           {db::likePrefixo(e.prefixo()), de, ate});
    QStringList l;
    while (q.next())
        l << q.value(0).toString();
    return l;
}

QString nomeOrcamentista(const QSqlDatabase& db, const QString& codigo)
{
    const auto r = db::first(db, QStringLiteral("SELECT NOME, SOBRENOME FROM COORDENADOR WHERE COD_COORDENADOR = ?"),
                             {codigo});
    return r ? r->value(0).toString() + QLatin1Char(' ') + r->value(1).toString() : QStringLiteral(" ");
}

QString cabecalhoOrcamentista(const QSqlDatabase& db, const QString& codigo)
{
    // Name and division come from one read. An unknown code still yields a heading, with a blank
    // for the name and nothing after the last dash.
    const auto r = db::first(
        db, QStringLiteral("SELECT NOME, SOBRENOME, COD_DIV_VENDAS FROM COORDENADOR WHERE COD_COORDENADOR = ?"), {codigo});
    const QString nome = r ? r->value(0).toString() + QLatin1Char(' ') + r->value(1).toString() : QStringLiteral(" ");
    return codigo + QStringLiteral(" - ") + nome + QStringLiteral(" - ") + (r ? r->value(2).toString() : QString());
}

QString parcela(int parte, int todo)
{
    if (todo == 0)
        return QStringLiteral("-");
    // Rounded to one decimal, so 2 of 3 gives "66,7%" and shares printed together may not add up
    // to exactly 100. QString::number writes a point whatever the locale, which is why the
    // replacement is enough.
    const double p = double(parte) / double(todo) * 100.0;
    return QString::number(p, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char('%');
}

Sintetico sintetico(const QSqlDatabase& db, const EscolhaEstatistica& e)
{
    // Two independent passes fill the result: proposals registered under the number prefix, then
    // proposals offered in the month. The same proposal may count in both.
    Sintetico s;
    s.orcamentista = cabecalhoOrcamentista(db, e.orcamentista);
    s.referencia = e.referencia();
    {
        const auto [de, ate] = anoDe(e);
        // The LEFT JOIN keeps a proposal without lines as one row with a null line, so it is still
        // counted. The loop below needs the ordering: it takes each change of number or version as
        // the start of a new proposal.
        QSqlQuery q = db::exec(
            db,
            QStringLiteral("SELECT P.NUM_PROPOSTA, P.VERSAO_PROPOSTA, P.QUANTIDADE_ITENS, L.LINHA_PROPOSTA, "
                           "L.TIPO_SELECAO FROM PROPOSTA P LEFT JOIN LINHA_PROPOSTA L ON L.NUM_PROPOSTA = "
                           "P.NUM_PROPOSTA AND L.VERSAO_PROPOSTA = P.VERSAO_PROPOSTA WHERE P.NUM_PROPOSTA LIKE ? "
                           "ESCAPE '!' AND P.COD_ORCAMENTISTA = ? AND P.STATUS <> 'DE' AND P.DATA_CONSULTA >= ? AND "
                           "P.DATA_CONSULTA < ? ORDER BY P.NUM_PROPOSTA, P.VERSAO_PROPOSTA"),
            {db::likePrefixo(e.prefixo()), e.orcamentista, de, ate});
        QString chave;
        int n = 0, ferramenta = 0, manuais = 0;
        std::set<int> vistas;
        // Adds the counts of the proposal just read to the totals. It does nothing while the key
        // is empty, which is the case only before the first row, and it has to run at each change
        // of key and once more after the last row.
        auto fecha = [&] {
            if (chave.isEmpty())
                return;
            s.itensFerramenta += ferramenta;
            s.itensManuais += manuais;
            // The missing lines count only when none of the proposal's lines exists.
            if (ferramenta + manuais == 0)
                s.itensFaltando += n;
        };
        while (q.next()) {
            // The separator keeps pairs apart that would otherwise join to the same text, such as
            // "12" with "3" and "1" with "23".
            const QString k = q.value(0).toString() + QLatin1Char('\x1f') + q.value(1).toString();
            if (k != chave) {
                fecha();
                chave = k;
                ++s.propostas;
                // The declared number of items limits which lines count below; a negative or
                // unreadable quantity becomes 0 and then no line counts.
                n = std::max(0, inteiro(q.value(2)));
                ferramenta = manuais = 0;
                vistas.clear();
            }
            if (q.value(3).isNull())
                continue;
            const int linha = inteiro(q.value(3));
            if (linha < 1 || linha > n || !vistas.insert(linha).second)
                continue;
            if (q.value(4).toString() == QLatin1String("F"))
                ++manuais;
            else
                ++ferramenta;
        }
        // No change of key follows the last proposal, so it is closed here.
        fecha();
    }
    {
        // This pass filters by estimator and offer date alone, so it takes in proposals of any
        // division and registration month.
        const auto [de, ate] = mesDe(e);
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT P.NUM_PROPOSTA, P.VERSAO_PROPOSTA, L.LINHA_PROPOSTA, L.TIPO_SELECAO "
                                              "FROM PROPOSTA P LEFT JOIN LINHA_PROPOSTA L ON L.NUM_PROPOSTA = "
                                              "P.NUM_PROPOSTA AND L.VERSAO_PROPOSTA = P.VERSAO_PROPOSTA WHERE "
                                              "P.COD_ORCAMENTISTA = ? AND P.STATUS <> 'DE' AND P.DATA_PROPOSTA >= ? "
                                              "AND P.DATA_PROPOSTA < ? ORDER BY P.NUM_PROPOSTA, P.VERSAO_PROPOSTA"),
                               {e.orcamentista, de, ate});
        QString chave;
        while (q.next()) {
            const QString k = q.value(0).toString() + QLatin1Char('\x1f') + q.value(1).toString();
            if (k != chave) {
                chave = k;
                ++s.ofertadas;
            }
            if (q.value(2).isNull())
                continue;
            // Here each stored line counts, without the range and duplicate checks of the first
            // pass, so the manual and tool counts always add up to this one.
            ++s.itensOfertados;
            if (q.value(3).toString() == QLatin1String("F"))
                ++s.ofertadosManuais;
            else
                ++s.ofertadosFerramenta;
        }
    }
    return s;
}

std::vector<PropostaOfertada> propostasOfertadas(const QSqlDatabase& db, const EscolhaEstatistica& e)
{
    const auto [de, ate] = mesDe(e);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, DATA_PROPOSTA, NOME_FANTASIA, STATUS, "
                                          "CONTATO FROM PROPOSTA WHERE COD_ORCAMENTISTA = ? AND STATUS <> 'DE' AND "
                                          "DATA_PROPOSTA >= ? AND DATA_PROPOSTA < ? ORDER BY ") +
                               db::ordemBytes(db, QStringLiteral("NUM_PROPOSTA, VERSAO_PROPOSTA")),
                           {e.orcamentista, de, ate});
    std::vector<PropostaOfertada> l;
    // The values go in by position in the struct, which has the contact before the status, while
    // the query returns them the other way round; hence 5 before 4.
    while (q.next())
        l.push_back({q.value(0).toString(), q.value(1).toString(), data(q.value(2)), q.value(3).toString(),
                     q.value(5).toString(), q.value(4).toString()});
    return l;
}

std::vector<ItemOfertado> itensOfertados(const QSqlDatabase& db, const EscolhaEstatistica& e)
{
    const auto [de, ate] = mesDe(e);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO, TAMANHO, OBS9, "
                                          "OBS10, QTD_BOMBAS, TIPO_SELECAO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA IN "
                                          "(SELECT NUM_PROPOSTA FROM PROPOSTA WHERE COD_ORCAMENTISTA = ? AND STATUS <> "
                                          "'DE' AND DATA_PROPOSTA >= ? AND DATA_PROPOSTA < ?) ORDER BY ") +
                               db::ordemBytes(db, QStringLiteral("NUM_PROPOSTA, VERSAO_PROPOSTA")) +
                               QStringLiteral(", LINHA_PROPOSTA"),
                           {e.orcamentista, de, ate});
    std::vector<ItemOfertado> l;
    while (q.next()) {
        ItemOfertado i;
        i.chave = q.value(0).toString() + QLatin1Char('-') + q.value(1).toString() + QLatin1Char('-') +
                  QString::number(inteiro(q.value(2)));
        // The comparison is exact; a MODELO written in any other way is printed with its own
        // TAMANHO.
        i.modelo = q.value(3).toString() == kVariosModelos
                       ? q.value(5).toString() + QLatin1Char(' ') + q.value(6).toString()
                       : q.value(3).toString() + QLatin1Char(' ') + q.value(4).toString();
        const auto n = lerNumero(q.value(7).toString());
        // A null quantity stays blank, whereas one that is present but unreadable is formatted as
        // 0.
        i.quantidade = q.value(7).isNull() ? QString() : formataNumero(n.value_or(0), 0);
        i.selecao = q.value(8).toString() == QLatin1String("F") ? QStringLiteral("M") : QStringLiteral("V");
        l.push_back(i);
    }
    return l;
}

std::vector<ContatoProposta> contatosPropostas(const QSqlDatabase& db, const EscolhaEstatistica& e)
{
    // The estimator plays no part here: the listing covers the whole division. Proposals without a
    // matching contact stay in it with phone, fax and e-mail blank, and a proposal with several
    // versions gives a row for each.
    const auto [de, ate] = anoDe(e);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT P.NUM_PROPOSTA, P.NOME_FANTASIA, P.CONTATO, C.FONE, C.FAX, C.EMAIL FROM "
                                          "PROPOSTA P LEFT JOIN CONTATO C ON C.NOME_FANTASIA = P.NOME_FANTASIA AND "
                                          "C.CONTATO = P.CONTATO AND C.DEPTO = P.DEPTO WHERE P.NUM_PROPOSTA LIKE ? "
                                          "ESCAPE '!' AND P.STATUS <> 'DE' AND P.DATA_CONSULTA >= ? AND "
                                          "P.DATA_CONSULTA < ? ORDER BY ") +
                               db::ordemBytes(db, QStringLiteral("P.NUM_PROPOSTA")),
                           {db::likePrefixo(e.prefixo()), de, ate});
    std::vector<ContatoProposta> l;
    while (q.next())
        l.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                     q.value(4).toString(), q.value(5).toString()});
    return l;
}

} // namespace vortiga::troca
