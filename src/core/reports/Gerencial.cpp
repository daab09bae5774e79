/*
 * Holds the rules the management reports share: proposal number prefixes, figure formats, choice
 * lists, proposal reading and the reach of a user's role. A report joins a selection, the role
 * rule and an order into SQL with sqlDaSelecao, or writes its own query, and lePropostas turns the
 * result into PropostaLida records by column position. Values bind by position, so SQL text and
 * value list must grow together. The reach functions count the same selection with and without the
 * role rule, then word the outcome as a note or a refusal.
 */
#include "reports/Gerencial.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/Formato.h"
#include "proposals/Acesso.h"
#include "proposals/Projeto.h"
#include "translation/Dicionario.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace vortiga::gerencial {

namespace {

// Installation whose row supplies the default currency when the running installation has none.
const QString kInstalacaoFabricante = QStringLiteral("WQB");

// Year digit and month of a valid prefix.
std::optional<std::pair<int, int>> partesPrefixo(const QString& p)
{
    // Validated first, because the lines below take for granted three ASCII digits and a month
    // from 1 to 12.
    if (!prefixoValido(p))
        return std::nullopt;
    return std::pair{p.at(0).digitValue(), p.mid(1, 2).toInt()};
}

// Year digit plus two-digit month: 4 and 3 give "403". The year must already be a single digit, or
// the prefix grows past three characters.
QString montaPrefixo(int ano, int mes)
{
    return QString::number(ano) + QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
}

} // namespace

QString letraClasse(Classe c)
{
    switch (c) {
    case Classe::Compra: return QStringLiteral("C");
    case Classe::Projeto: return QStringLiteral("P");
    case Classe::Estatistica: return QStringLiteral("E");
    case Classe::Concorrencia: return QStringLiteral("R");
    // Geral has no letter of its own and leaves the switch for the empty string.
    case Classe::Geral: break;
    }
    return {};
}

// Groups the status codes into outcomes. The comparison ignores surrounding blanks but not case,
// and an empty or unlisted status becomes Outro.
Desfecho desfecho(const QString& status)
{
    const QString s = status.trimmed();
    if (s == QLatin1String("GT") || s == QLatin1String("GP"))
        return Desfecho::Ganho;
    if (s == QLatin1String("RE") || s == QLatin1String("EM"))
        return Desfecho::Aberto;
    if (s == QLatin1String("PE"))
        return Desfecho::Perdido;
    if (s == QLatin1String("CA"))
        return Desfecho::Cancelado;
    if (s == QLatin1String("DE"))
        return Desfecho::Declinado;
    return Desfecho::Outro;
}

bool prefixoValido(const QString& p)
{
    // Compares with '0' to '9' because QChar::isDigit also accepts digits of other scripts. "012"
    // passes as year digit 0, December; "413" fails on its month.
    if (p.size() != 3 || !std::all_of(p.begin(), p.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    const int mes = p.mid(1, 2).toInt();
    return mes >= 1 && mes <= 12;
}

// Walks month by month from inicial, with final included. From "911" to "002" it gives 911, 912,
// 001, 002. The walk stops at twelve prefixes, so a final that is further away or not a valid
// prefix yields the full twelve.
std::optional<QStringList> listaPrefixos(const QString& inicial, const QString& final)
{
    auto partes = partesPrefixo(inicial);
    if (!partes)
        return std::nullopt;
    auto [ano, mes] = *partes;
    QStringList lista;
    for (int i = 0; i < 12; ++i) {
        const QString p = montaPrefixo(ano, mes);
        lista << p;
        if (p == final)
            break;
        if (++mes > 12) {
            mes = 1;
            // The year is a single digit, so December of year 9 is followed by January of year 0.
            ano = (ano + 1) % 10;
        }
    }
    return lista;
}

std::optional<Mensagem> motivoPeriodoInvertido(const QDate& inicio, const QDate& fim)
{
    // A missing or invalid date is not an inversion and gives no reason here; equal dates make a
    // valid one-day period.
    if (!inicio.isValid() || !fim.isValid() || inicio <= fim)
        return std::nullopt;
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return Mensagem("O período está invertido: a data inicial %1 é posterior à data final %2. Nada foi impresso.")
        .arg(inicio.toString(formato))
        .arg(fim.toString(formato));
}

std::optional<QString> prefixoAnterior(const QString& prefixo, int n)
{
    auto partes = partesPrefixo(prefixo);
    if (!partes || n < 0)
        return std::nullopt;
    // Months counted from year digit 0, January; ten years make the cycle.
    const int corrido = partes->first * 12 + (partes->second - 1) - n;
    // The remainder of a negative number is negative in C++, hence the added 120. One month before
    // "001" counts as -1, which becomes 119: year digit 9, month 12, "912".
    const int ciclo = ((corrido % 120) + 120) % 120;
    return montaPrefixo(ciclo / 12, ciclo % 12 + 1);
}

std::optional<int> anoDoDigito(QChar digito, const QDate& hoje)
{
    if (digito < u'0' || digito > u'9')
        return std::nullopt;
    const int d = digito.digitValue();
    const int ano = hoje.year();
    // Picks the latest year, not after today's, that ends in the digit. In 2024, '4' gives 2024,
    // '3' goes back 1 to 2023, and '5' goes back 9 to 2015. Adding 10 keeps the difference from
    // going negative.
    return ano - (((ano % 10) - d + 10) % 10);
}

QStringList listaAnos(const QSqlDatabase& db, const QDate& hoje)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT DISTINCT SUBSTR(NUM_PROPOSTA, 1, 1) FROM PROPOSTA"));
    std::vector<int> anos;
    while (q.next()) {
        const QString t = q.value(0).toString();
        if (t.isEmpty())
            continue;
        // Numbers that do not start with a digit give no year and are left out of the list.
        if (const auto a = anoDoDigito(t.at(0), hoje); a && std::find(anos.begin(), anos.end(), *a) == anos.end())
            anos.push_back(*a);
    }
    // Newest year first; with one year per digit the list holds at most ten.
    std::sort(anos.begin(), anos.end(), std::greater<>());
    QStringList l;
    for (int a : anos)
        l << QString::number(a);
    return l;
}

QString formataValor(const Decimal& v, quint8 idioma)
{
    const documentos::Formato f = documentos::Formato::doIdioma(idioma);
    return v.arredonda(2).textoLocal(2, f.decimal(), f.milhar());
}

// Halves round away from zero here, so 2.5 prints as 3. A value that is not finite, or that
// Decimal cannot hold, prints as "0".
QString formataInteiro(double v, quint8 idioma)
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    const auto d = Decimal::deDouble(std::round(v));
    const documentos::Formato f = documentos::Formato::doIdioma(idioma);
    return d ? d->textoLocal(0, f.decimal(), f.milhar()) : QStringLiteral("0");
}

QString formataPercentual(double v, quint8 idioma)
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    const QString t = documentos::Formato::doIdioma(idioma).geral(v, 3);
    return t.isEmpty() ? QStringLiteral("0") : t;
}

double percentual(double a, double b)
{
    // A zero base gives 0 and not an infinity or NaN, so an empty month still has a printable
    // percentage.
    return b == 0 ? 0.0 : a / b * 100.0;
}

double percentual(const Decimal& a, const Decimal& b)
{
    return percentual(a.paraDouble(), b.paraDouble());
}

// 2.5 gives 2 and 3.5 gives 4, unlike the rounding in formataInteiro, so the two are not
// interchangeable.
double arredondaPar(double v)
{
    return std::nearbyint(v); // the default rounding mode goes to the even neighbour
}

double indiceAvaliacao(double objetivoAnual, double mediaMensal)
{
    // Written as a negated comparison so that a NaN objective is caught along with zero and
    // negative ones.
    if (!(objetivoAnual > 0) || !std::isfinite(mediaMensal))
        return 0;
    // The monthly average as a percentage of one twelfth of the annual objective: 1 200 000 a year
    // is 100 000 a month, so an average of 90 000 gives 90.
    return mediaMensal / (objetivoAnual / 12.0) * 100.0;
}

QString avaliacao(double objetivoAnual, double mediaMensal, quint8 idioma)
{
    static const char* const textos[3][4] = {
        {"Insatisfatório", "Regular", "Bom", "Ótimo"},
        {"Não Bom", "Regular", "Bom", "Mui Bom"},
        {"Not Good", "Regular", "Good", "Very Good"},
    };
    static const char* const semObjetivo[3] = {"Sem objetivo", "Sin objetivo", "No objective"};
    // Must come before the tables are indexed, as they have rows for languages 0 to 2.
    if (idioma > 2)
        return {};
    // A missing objective has its own text; otherwise its index of 0 would read as the worst
    // grade.
    if (!(objetivoAnual > 0))
        return QString::fromUtf8(semObjetivo[idioma]);
    const double d = indiceAvaliacao(objetivoAnual, mediaMensal);
    // Each limit belongs to the higher grade: 90 is already level 2, 89.9 is still level 1. An
    // average that is not finite has index 0 and gets the lowest grade.
    const int nivel = d >= 100 ? 3 : d >= 90 ? 2 : d >= 70 ? 1 : 0;
    return QString::fromUtf8(textos[idioma][nivel]);
}

QString legendaMes(int mes, quint8 idioma)
{
    static const char* const pt[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                     "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    static const char* const en[] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
    // Checked before the tables are indexed with mes - 1. Spanish takes the Portuguese caption,
    // since language 2 alone branches off.
    const bool valido = mes >= 1 && mes <= 12;
    if (idioma == 2)
        return QStringLiteral("Month => ") + (valido ? QString::fromLatin1(en[mes - 1]) : QStringLiteral("Invalid"));
    return QStringLiteral("Mês => ") + (valido ? QString::fromUtf8(pt[mes - 1]) : QStringLiteral("Inválido"));
}

QString textoPagina(int pagina, int total, quint8 idioma)
{
    const QString p = QString::number(pagina), t = QString::number(total);
    switch (idioma) {
    case 1: return QStringLiteral("Pagina  ") + p + QStringLiteral("  de  ") + t + QLatin1Char('.');
    case 2: return QStringLiteral("Page  ") + p + QStringLiteral("  of  ") + t + QLatin1Char('.');
    default: return QStringLiteral("Página  ") + p + QStringLiteral("  de  ") + t + QLatin1Char('.');
    }
}

QString moedaPadrao(const QSqlDatabase& db, const QString& nomeInstalacao)
{
    const QString sql = QStringLiteral("SELECT MOEDA_PADRAO FROM INSTALACAO WHERE NOME_FANTASIA = ?");
    auto r = db::first(db, sql, {nomeInstalacao});
    // The fallback depends on a missing row. A row that exists with an empty currency returns the
    // empty text and does not reach it.
    if (!r)
        r = db::first(db, sql, {kInstalacaoFabricante});
    return r ? r->value(0).toString().trimmed() : QString();
}

QStringList moedasOferecidas(const QString& padrao)
{
    QStringList l;
    // The default leads the list, and the duplicate test matters when it is US$ or FPK itself: a
    // default of US$ offers US$, FPK.
    for (const QString& m : {padrao, QStringLiteral("US$"), QStringLiteral("FPK")})
        if (!m.isEmpty() && !l.contains(m))
            l << m;
    return l;
}

std::vector<std::pair<QString, QString>> listaDivisoes(const QSqlDatabase& db)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT COD_DIV_VENDAS, DIV_VENDAS, ANO FROM DIV_VENDAS ORDER BY ") +
                                   db::ordemBytes(db, QStringLiteral("COD_DIV_VENDAS")) + QStringLiteral(", ANO"));
    std::vector<std::pair<QString, QString>> l;
    while (q.next()) {
        const QString cod = q.value(0).toString(), nome = q.value(1).toString();
        // Relies on the ORDER BY: rows of one code stand together with their years ascending, so
        // comparing with the last entry is enough and each later name replaces the earlier one.
        if (!l.empty() && l.back().first == cod)
            l.back().second = nome; // the latest year's name
        else
            l.emplace_back(cod, nome);
    }
    return l;
}

QStringList listaSegmentos(const QSqlDatabase& db)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT DISTINCT SEGMENTO_MERCADO FROM CLIENTES WHERE SEGMENTO_MERCADO "
                                              "IS NOT NULL AND SEGMENTO_MERCADO <> '' ORDER BY 1"));
    QStringList l;
    while (q.next())
        l << q.value(0).toString();
    // Sorted again by UTF-8 bytes, so the order does not depend on the collation the database
    // applied to ORDER BY.
    std::sort(l.begin(), l.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    return l;
}

std::vector<std::pair<QString, QString>> listaCoordenadores(const QSqlDatabase& db, const QString& divisao)
{
    // The 'C' filter limits the list to the rows of this table marked as coordinators.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT COD_COORDENADOR, NOME, SOBRENOME FROM COORDENADOR WHERE "
                                          "COORDEN_ORCAMEN = 'C' AND COD_DIV_VENDAS = ? ORDER BY ") +
                               db::ordemBytes(db, QStringLiteral("COD_COORDENADOR")),
                           {divisao});
    std::vector<std::pair<QString, QString>> l;
    while (q.next())
        l.emplace_back(q.value(0).toString(),
                       (q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString()).trimmed());
    return l;
}

QString nomeCoordenador(const QSqlDatabase& db, const QString& codigo)
{
    const auto r = db::first(db, QStringLiteral("SELECT NOME, SOBRENOME FROM COORDENADOR WHERE COD_COORDENADOR = ?"),
                             {codigo});
    // An unknown code gives an empty name. The joined name is not trimmed here;
    // mensagemForaDoAlcance trims what it receives.
    return r ? r->value(0).toString() + QLatin1Char(' ') + r->value(1).toString() : QString();
}

// The order is a contract with propostaLida, which reads by index: 0 to 10 descriptive columns, 11
// to 15 money, 16 to 20 pump quantities. A column added in the middle shifts every later index.
QString colunasPropostaLida()
{
    return QStringLiteral(
        "P.NUM_PROPOSTA, P.VERSAO_PROPOSTA, P.STATUS, P.CLASSE_PROPOSTA, P.MOEDA, P.COD_COORDENADOR, "
        "P.COD_ORCAMENTISTA, P.NOME_FANTASIA, C.SEGMENTO_MERCADO, P.DATA_CONSULTA, P.DATA_PROPOSTA, "
        "P.VALOR_TOTAL_PROPOSTA, P.VALOR_GANHO, P.VALOR_PERDIDO, P.VALOR_CANCELADO, P.VALOR_ABERTO, "
        "P.QTD_BOMBAS_PROPOSTA, P.QTD_BOMBAS_GANHO, P.QTD_BOMBAS_PERDIDO, P.QTD_BOMBAS_CANCELADO, P.QTD_BOMBAS_ABERTO");
}

// The left join keeps proposals whose client has no row, with an empty segment. Aliases P and C
// are the ones colunasPropostaLida uses, and P is also what the role rule expects.
QString fromPropostaLida()
{
    return QStringLiteral("PROPOSTA P LEFT JOIN CLIENTES C ON C.NOME_FANTASIA = P.NOME_FANTASIA");
}

QString inteiroSemSeparador(double v)
{
    // Halves round away from zero. The value must fit in 64 bits, or the result of llround is
    // unspecified.
    return QString::number(static_cast<qint64>(std::llround(v)));
}

// One entry per row, repeats included and in row order; perguntasFator drops the repeats and
// depends on that order for its questions.
QStringList moedasDe(const std::vector<PropostaLida>& linhas)
{
    QStringList l;
    l.reserve(int(linhas.size()));
    for (const PropostaLida& p : linhas)
        l << p.moeda;
    return l;
}

Decimal valorGuardado(const QVariant& v, const QString& tabela, const QString& coluna, const QString& linha)
{
    const auto n = db::finiteNumber(v, tabela, coluna, linha);
    // A column without a number counts as zero, whereas a number Decimal cannot hold stops the
    // read with an error that names the table, column and row.
    if (!n)
        return Decimal();
    const auto d = Decimal::deDouble(*n);
    if (!d)
        throw db::DataError::badValue(tabela, coluna, v.toString(), linha);
    return *d; // every place kept: a value is rounded to cents once converted (Fatores::converte)
}

PropostaLida propostaLida(const QSqlQuery& q)
{
    static const char* const colunasValor[] = {"VALOR_TOTAL_PROPOSTA", "VALOR_GANHO", "VALOR_PERDIDO",
                                               "VALOR_CANCELADO", "VALOR_ABERTO"};
    static const char* const colunasQtd[] = {"QTD_BOMBAS_PROPOSTA", "QTD_BOMBAS_GANHO", "QTD_BOMBAS_PERDIDO",
                                             "QTD_BOMBAS_CANCELADO", "QTD_BOMBAS_ABERTO"};
    PropostaLida p;
    p.numero = q.value(0).toString();
    p.versao = q.value(1).toString();
    p.status = q.value(2).toString().trimmed();
    p.classe = q.value(3).toString().trimmed();
    p.moeda = q.value(4).toString().trimmed();
    p.coordenador = q.value(5).toString().trimmed();
    p.orcamentista = q.value(6).toString().trimmed();
    p.cliente = q.value(7).toString();
    p.segmento = q.value(8).toString().trimmed();
    // Ten characters keep the date part of an ISO text: "2024-03-15T08:30:00" leaves "2024-03-15".
    p.dataConsulta = q.value(9).toString().left(10);
    p.dataEmissao = q.value(10).toString().left(10);
    // Number and version identify the row in the error raised for a bad value.
    const QString linha = p.numero + QStringLiteral(" / ") + p.versao;
    // Same order as colunasValor and as the SELECT, so index i names the column, its position 11 +
    // i and the field together; the quantities below follow the same scheme from 16.
    Decimal* valores[] = {&p.valorTotal, &p.valorGanho, &p.valorPerdido, &p.valorCancelado, &p.valorAberto};
    for (int i = 0; i < 5; ++i)
        *valores[i] =
            valorGuardado(q.value(11 + i), QStringLiteral("PROPOSTA"), QString::fromLatin1(colunasValor[i]), linha);
    double* qtds[] = {&p.qtdBombas, &p.qtdGanho, &p.qtdPerdido, &p.qtdCancelado, &p.qtdAberto};
    for (int i = 0; i < 5; ++i)
        *qtds[i] = db::finiteNumber(q.value(16 + i), QStringLiteral("PROPOSTA"), QString::fromLatin1(colunasQtd[i]), linha)
                       .value_or(0.0);
    return p;
}

// The SQL must select exactly the columns of colunasPropostaLida, in that order. One bad value
// throws out of the loop, so no partial list is returned.
std::vector<PropostaLida> lePropostas(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    QSqlQuery q = db::exec(db, sql, valores);
    q.setForwardOnly(true);
    std::vector<PropostaLida> l;
    while (q.next())
        l.push_back(propostaLida(q));
    return l;
}

void acrescentaAcesso(QString& sql, QVariantList& valores, const propostas::Autor& autor)
{
    // The alias is fixed, so each query passed in must call the proposal table P. The condition
    // goes at the end of the text, which must therefore still be inside its WHERE clause.
    propostas::acrescentaAcesso(sql, valores, autor.cargo, autor.codigo, QStringLiteral("P"));
}

QString sqlDaSelecao(const SelecaoRelatorio& s, const QString& colunas, const propostas::Autor& autor,
                     QVariantList& valores, const QString& ordem)
{
    QString sql = QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + s.de;
    // Replaces whatever the caller had in valores. The selection's values come first because its
    // marks precede those of the role rule, so colunas cannot carry marks of its own.
    valores = s.valores;
    acrescentaAcesso(sql, valores, autor);
    // Has to follow the role condition, which would be invalid SQL after an ORDER BY.
    if (!ordem.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ordem;
    return sql;
}

namespace {

// Every proposal of the division and coordinator asked for, the designer's scratch proposal never
// counted: the selection of a scope given without one.
SelecaoRelatorio selecaoDoEscopo(const EscopoRelatorio& escopo)
{
    SelecaoRelatorio s;
    s.de = QStringLiteral("PROPOSTA P WHERE P.NUM_PROPOSTA <> ?");
    s.valores << propostas::kNumProjeto;
    if (!escopo.divisao.trimmed().isEmpty()) {
        s.de += QStringLiteral(" AND P.NUM_PROPOSTA LIKE ? ESCAPE '!'");
        // The three underscores skip the first three characters of the number, so the division
        // code is matched from the fourth on. They are added outside likePrefixo and stay
        // wildcards.
        s.valores << QStringLiteral("___") + db::likePrefixo(escopo.divisao.trimmed());
    }
    if (!escopo.coordenador.trimmed().isEmpty()) {
        s.de += QStringLiteral(" AND P.COD_COORDENADOR = ?");
        s.valores << escopo.coordenador.trimmed();
    }
    return s;
}

} // namespace

ContagemAlcance contagemAlcance(const QSqlDatabase& db, const propostas::Autor& autor, const EscopoRelatorio& escopo)
{
    // A given selection replaces the division and coordinator filter altogether; those two fields
    // then serve the wording of the messages.
    const SelecaoRelatorio s = escopo.selecao.de.isEmpty() ? selecaoDoEscopo(escopo) : escopo.selecao;
    // The proposal versions the selection holds, each once (a report that reads lines reads a
    // proposal once per line), without and with the role rule.
    const auto conta = [&db, &s](const std::optional<propostas::Autor>& a) {
        // Copied on each call, because the role rule appends its own values and the two counts
        // must start from the same list.
        QVariantList valores = s.valores;
        QString sql = QStringLiteral("SELECT DISTINCT ") + s.proposta + QStringLiteral(" FROM ") + s.de;
        if (a)
            acrescentaAcesso(sql, valores, *a);
        const auto r = db::first(db, QStringLiteral("SELECT COUNT(*) FROM (") + sql + QStringLiteral(") S"), valores);
        return r ? r->value(0).toLongLong() : 0;
    };
    ContagemAlcance c;
    c.total = conta(std::nullopt);
    // With nothing selected the second count could not differ, so its query is spared.
    if (c.total == 0)
        return c;
    c.alcancadas = conta(autor);
    return c;
}

QString textoAlcanceParcial(const QSqlDatabase& db, const propostas::Autor& autor, const EscopoRelatorio& escopo,
                            quint8 idioma)
{
    const ContagemAlcance c = contagemAlcance(db, autor, escopo);
    if (!c.parcial())
        return {};
    const QString divisao = escopo.divisao.trimmed(), codigo = escopo.coordenador.trimmed();
    Mensagem m;
    // The coordinator takes precedence over the division when both are given, and the pattern
    // names just one of them, as %4.
    if (!codigo.isEmpty())
        m = Mensagem("Parcial: o cargo de %1 alcança %2 das %3 propostas do coordenador %4 que o relatório seleciona; o "
                     "relatório mostra só essas.");
    else if (!divisao.isEmpty())
        m = Mensagem("Parcial: o cargo de %1 alcança %2 das %3 propostas da divisão %4 que o relatório seleciona; o "
                     "relatório mostra só essas.");
    else
        m = Mensagem("Parcial: o cargo de %1 alcança %2 das %3 propostas que o relatório seleciona; o relatório mostra "
                     "só essas.");
    // Arguments fill the marks in call order: login, reached, total, then the code. The branches
    // below must mirror those that chose the pattern, or %4 would get the wrong code or none.
    m.arg(autor.login.trimmed()).arg(QString::number(c.alcancadas)).arg(QString::number(c.total));
    if (!codigo.isEmpty())
        m.arg(codigo);
    else if (!divisao.isEmpty())
        m.arg(divisao);
    const std::shared_ptr<const Dicionario> dic = Dicionario::le(db);
    return m.texto([&dic, idioma](const QString& t) { return dic->traduz(t, idioma); });
}

void notaAlcance(relatorio::Banda& b, double x, double y, double largura, const QString& texto)
{
    if (texto.isEmpty())
        return;
    b.caixa(QStringLiteral("notaAlcance"), relatorio::TipoItem::Texto, x, y, largura, 0, texto,
            relatorio::fonte(8, true), relatorio::Alinhamento::Centro)
        .encolhe = true;
}

AlcanceEscopo alcanceEscopo(const QSqlDatabase& db, const propostas::Autor& autor, const EscopoRelatorio& escopo)
{
    // Nothing to reach: the report's own conditions say why.
    const auto fora = [](const ContagemAlcance& c) { return c.total > 0 && c.alcancadas == 0; };
    // Asks first about the whole division and coordinator, with the selection left empty so that
    // contagemAlcance builds its own. This broader answer has to win, since a scope out of reach
    // puts its selections out of reach too.
    if (fora(contagemAlcance(db, autor, {escopo.divisao, escopo.coordenador, {}})))
        return AlcanceEscopo::Fora;
    // If the role reaches 8 of a division's 40 proposals but none of the 5 selected, the result is
    // ForaDaSelecao. Without a selection this would repeat the count just made.
    if (!escopo.selecao.de.isEmpty() && fora(contagemAlcance(db, autor, escopo)))
        return AlcanceEscopo::ForaDaSelecao;
    return AlcanceEscopo::Alcanca;
}

Mensagem mensagemForaDoAlcance(const EscopoRelatorio& escopo, const QString& nomeCoordenador, AlcanceEscopo alcance)
{
    // Handled before the scope is worded: in this case the role does reach proposals of the
    // division or coordinator, so naming them would mislead.
    if (alcance == AlcanceEscopo::ForaDaSelecao)
        return Mensagem("O seu cargo não alcança nenhuma das propostas que o relatório seleciona: o relatório não "
                        "mostra nenhuma.");
    const QString divisao = escopo.divisao.trimmed();
    const QString codigo = escopo.coordenador.trimmed();
    // Shows "code - name", or the code alone when the name is blank.
    const QString coordenador =
        nomeCoordenador.trimmed().isEmpty() ? codigo : codigo + QStringLiteral(" - ") + nomeCoordenador.trimmed();
    // The tests run from the most specific scope to the least, so the combined case must precede
    // the two single ones; the last message is for a run with neither code.
    if (!codigo.isEmpty() && !divisao.isEmpty())
        return Mensagem("O seu cargo não alcança as propostas do coordenador %1 na divisão %2: o relatório não mostra "
                        "nenhuma.")
            .arg(coordenador)
            .arg(divisao);
    if (!codigo.isEmpty())
        return Mensagem("O seu cargo não alcança as propostas do coordenador %1: o relatório não mostra nenhuma.")
            .arg(coordenador);
    if (!divisao.isEmpty())
        return Mensagem("O seu cargo não alcança as propostas da divisão %1: o relatório não mostra nenhuma.")
            .arg(divisao);
    return Mensagem("Nenhuma proposta está ao alcance do seu código de usuário: o relatório não mostra nenhuma.");
}

} // namespace vortiga::gerencial
