/*
 * Fills the database with generated proposal versions by copying the rows of one model proposal
 * under new numbers. geraPropostas first gathers staff, clients and the model, and throws before
 * writing if one of them is lacking; it then draws dates, status, currency, people and prices from
 * one seeded generator and hands the rows to one batch per table. The header's totals are computed
 * from the lines just generated, then divided by status through divisaoDoStatus. All writing
 * happens in a single transaction, committed after the last batch is flushed. With the same seed,
 * date and database contents the draws come out the same, so the order of the draws matters.
 */
#include "proposals/GeradorPropostas.h"

#include "db/Lote.h"
#include "db/Sql.h"
#include "proposals/Tabelas.h"
#include "session/Relogio.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace vortiga::propostas {

namespace {

// The counters of the generated numbers begin here, far above what a division registers in a year.
constexpr int kPrimeiroContador = 50000;

// The rows of one table of the model proposal, with the positions of the key columns.
struct TabelaModelo {
    // Also the name of the table the batch writes to.
    QString nome;
    QStringList colunas;
    // Each row holds its values in the order of colunas; a position found with indice is valid for
    // every row.
    std::vector<QVariantList> linhas;
    int numero = -1, versao = -1;

    // Gives -1 for a column that is missing or that leModelo dropped, so the result must be
    // checked before it is used as a position.
    int indice(const char* coluna) const
    {
        for (int i = 0; i < colunas.size(); ++i)
            if (colunas.at(i).compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
};

// The rows of a table that each generated version receives at most: the lines and their family
// rows whole, of the scope, drawings, tests, spare parts and head-loss input the first (a head-loss
// curve its first points), so that 100 000 versions stay quick to write.
int linhasPorTabela(const QString& tabela)
{
    static const QStringList inteiras{QStringLiteral("PROPOSTA"),   QStringLiteral("LINHA_PROPOSTA"),
                                      QStringLiteral("HORIZONTAL"), QStringLiteral("VERTICAIS"),
                                      QStringLiteral("SUBMERSA"),   QStringLiteral("SUBMERSIVEL"),
                                      QStringLiteral("POLPA")};
    // The largest int stands for "no limit" in leModelo's row count test.
    if (inteiras.contains(tabela))
        return std::numeric_limits<int>::max();
    return tabela == QLatin1String("CURVA_PERDA_CARGA") ? 3 : 1;
}

// Reads the model's rows of one table up to its limit, then rebuilds columns and rows without the
// columns that are empty throughout. The key positions are looked up last, because dropping
// columns shifts them.
TabelaModelo leModelo(const QSqlDatabase& db, const QString& tabela, const QString& numero, const QString& versao)
{
    TabelaModelo t;
    t.nome = tabela;
    const int maximo = linhasPorTabela(tabela);
    // The order by the first three columns decides which rows survive the limit: a table limited
    // to one row keeps the lowest.
    QSqlQuery q =
        db::exec(db, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? ORDER BY 1, 2, 3").arg(tabela),
                 {numero, versao});
    const QSqlRecord r = q.record();
    // Upper case makes the exact name comparisons below work whichever case the driver reports.
    for (int i = 0; i < r.count(); ++i)
        t.colunas << r.fieldName(i).toUpper();
    while (static_cast<int>(t.linhas.size()) < maximo && q.next()) {
        QVariantList l;
        l.reserve(r.count());
        for (int i = 0; i < r.count(); ++i)
            l << q.value(i);
        t.linhas.push_back(std::move(l));
    }
    // Columns empty in every row are left out of the statement (they stay NULL): fewer bound values.
    QStringList colunas;
    std::vector<QVariantList> linhas(t.linhas.size());
    for (int i = 0; i < t.colunas.size(); ++i) {
        const QString& c = t.colunas.at(i);
        // These columns stay even when the model has them empty, because geraPropostas writes them
        // by position and its col throws when one is absent. The whole of PROPOSTA is kept for the
        // same reason.
        bool usada = c == QLatin1String("NUM_PROPOSTA") || c == QLatin1String("VERSAO_PROPOSTA") ||
                     (tabela == QLatin1String("PROPOSTA")) ||
                     (tabela == QLatin1String("LINHA_PROPOSTA") &&
                      (c == QLatin1String("QTD_BOMBAS") || c == QLatin1String("VALOR_UNITARIO") ||
                       c == QLatin1String("VALOR_UNIT_LIN_PROPOSTA") || c == QLatin1String("DATA_LINHA") ||
                       c == QLatin1String("TIPO_DATASHEET") || c == QLatin1String("TIPO_LINHA_PROPOSTA")));
        for (const QVariantList& l : t.linhas)
            usada = usada || !l.at(i).isNull();
        if (!usada)
            continue;
        colunas << c;
        // Names and values are appended in the same pass, which keeps every rebuilt row aligned
        // with colunas.
        for (std::size_t k = 0; k < t.linhas.size(); ++k)
            linhas[k] << t.linhas[k].at(i);
    }
    t.colunas = colunas;
    t.linhas = std::move(linhas);
    t.numero = t.indice("NUM_PROPOSTA");
    t.versao = t.indice("VERSAO_PROPOSTA");
    return t;
}

// The proposal version that has rows in every item table (the demo's complete proposal); with
// `todas` false, one with pump lines will do.
std::optional<std::pair<QString, QString>> propostaModelo(const QSqlDatabase& db, bool todas)
{
    // The condition that is always true lets each table add its own AND EXISTS without a special
    // case for the first. The final ORDER BY makes the choice repeatable: the lowest number and
    // version that qualifies.
    QString sql = QStringLiteral("SELECT P.NUM_PROPOSTA, P.VERSAO_PROPOSTA FROM PROPOSTA P WHERE 1 = 1");
    const QStringList itens = todas ? tabelasItens() : QStringList{QStringLiteral("LINHA_PROPOSTA")};
    for (const QString& t : itens)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 X WHERE X.NUM_PROPOSTA = P.NUM_PROPOSTA AND "
                              "X.VERSAO_PROPOSTA = P.VERSAO_PROPOSTA)")
                   .arg(t);
    sql += QStringLiteral(" ORDER BY P.NUM_PROPOSTA, P.VERSAO_PROPOSTA");
    const auto r = db::first(db, sql);
    if (!r)
        return std::nullopt;
    return std::make_pair(r->value(0).toString(), r->value(1).toString());
}

// The staff of one sales division. A team enters the draw only with at least one coordinator;
// orcamentistas may be empty.
struct Pessoal {
    QString divisao;
    QStringList coordenadores, orcamentistas;
};

// A client to draw from; contato and depto are empty when the client has no row in CONTATO.
struct ClienteGerado {
    QString nome, contato, depto;
};

// The highest counter of the numbers of a division at or above kPrimeiroContador; 0 when none.
int maiorContador(const QSqlDatabase& db, const QString& divisao)
{
    int maior = 0;
    // The three underscores match the year digit and the two month digits, so "503SE50007" is
    // found for division SE. The counter is what follows position 5, here 50007, which assumes a
    // division code of two letters. A tail that is not a number is skipped.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NUM_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA LIKE ? ESCAPE '!'"),
                           {QStringLiteral("___") + divisao + QStringLiteral("%")});
    while (q.next()) {
        bool ok = false;
        const int c = q.value(0).toString().mid(5).toInt(&ok);
        if (ok && c >= kPrimeiroContador)
            maior = std::max(maior, c);
    }
    return maior;
}

// Repeated entries weight the draw: "GT" fills two of the ten places and so comes up about one
// time in five. The lengths 10, 7 and 7 of these three lists are written out in the ate calls of
// geraPropostas and must change together with them.
const char* const kStatusGerados[] = {"RE", "EM", "EM", "DE", "GT", "GT", "GP", "PE", "PE", "CA"};
const char* const kClassesGeradas[] = {"C", "C", "C", "P", "P", "E", "R"};
const char* const kMoedasGeradas[] = {"R$", "R$", "R$", "US$", "US$", "FPK", "EUR"};

// On SQLite, a page cache large enough for the whole run while it lasts (the rows of 100 000
// versions would otherwise be spilled to the file page by page before the commit).
class CacheGrande {
public:
    explicit CacheGrande(const QSqlDatabase& db) : db_(db)
    {
        if (db_.driverName() != QLatin1String("QSQLITE"))
            return;
        QSqlQuery q(db_);
        // The old size is read before it is changed, and ativo_ becomes true only if both
        // statements succeed, so the destructor never restores a value it did not read.
        if (q.exec(QStringLiteral("PRAGMA cache_size")) && q.next()) {
            anterior_ = q.value(0).toLongLong();
            // SQLite takes a negative cache size as KiB: 262144 KiB are 256 MiB.
            ativo_ = q.exec(QStringLiteral("PRAGMA cache_size = -262144"));
        }
    }
    ~CacheGrande()
    {
        if (ativo_) {
            QSqlQuery q(db_);
            q.exec(QStringLiteral("PRAGMA cache_size = %1").arg(anterior_));
        }
    }
    // A copy would restore the old cache size when it is destroyed, while the run still needs the
    // large one.
    CacheGrande(const CacheGrande&) = delete;
    CacheGrande& operator=(const CacheGrande&) = delete;

private:
    QSqlDatabase db_;
    qint64 anterior_ = 0;
    bool ativo_ = false;
};

// Compares without surrounding blanks, so a code stored padded to its column width still matches.
bool eh(const QVariant& v, const char* texto)
{
    return v.toString().trimmed() == QLatin1String(texto);
}

} // namespace

// Runs in three stages: collect and check everything needed, open the transaction and the batches,
// then build one version per turn of the loop. A count of zero or less returns an empty summary
// without touching the database.
ResumoGerador geraPropostas(const QSqlDatabase& db, const OpcoesGerador& opcoes)
{
    ResumoGerador resumo;
    if (opcoes.quantas <= 0)
        return resumo;
    const QDate hoje = opcoes.hoje.isValid() ? opcoes.hoje : relogio::hoje();
    // At least one month, since ate(meses) takes a remainder by this number and zero would be a
    // division by zero.
    const int meses = std::max(1, opcoes.meses);

    // The staff of the demo divisions: coordinators and their estimators.
    std::vector<Pessoal> equipes;
    // The order of the divisions here is the order in which proposals are dealt to the teams. A
    // division without coordinators is left out, and the other then receives all of them.
    for (const char* div : {"SE", "NE"}) {
        Pessoal p{QString::fromLatin1(div), {}, {}};
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT COD_COORDENADOR, COORDEN_ORCAMEN FROM COORDENADOR WHERE "
                                              "COD_DIV_VENDAS = ? AND COORDEN_ORCAMEN IN ('C', 'O') ORDER BY COD_COORDENADOR"),
                               {p.divisao});
        while (q.next())
            (eh(q.value(1), "C") ? p.coordenadores : p.orcamentistas) << q.value(0).toString().trimmed();
        if (!p.coordenadores.isEmpty())
            equipes.push_back(std::move(p));
    }
    if (equipes.empty())
        throw db::DbError(QStringLiteral("Não há coordenadores nas divisões de vendas SE e NE."));

    // The clients with their first contact, in byte order of the names (the same on every database;
    // every market segment among them).
    std::vector<ClienteGerado> clientes;
    {
        // Keeps the smallest pair of contact and department for each client, compared by contact
        // first: ("A", "Z") wins over ("B", "A"). The query has no order, so taking the first row
        // read could differ between databases.
        QHash<QString, std::pair<QString, QString>> contatos;
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT NOME_FANTASIA, CONTATO, DEPTO FROM CONTATO"));
        while (q.next()) {
            const QString nome = q.value(0).toString();
            const std::pair<QString, QString> c{q.value(1).toString(), q.value(2).toString()};
            const auto it = contatos.find(nome);
            if (it == contatos.end())
                contatos.insert(nome, c);
            else if (c < it.value())
                it.value() = c;
        }
        QSqlQuery c = db::exec(db, QStringLiteral("SELECT NOME_FANTASIA FROM CLIENTES WHERE SEGMENTO_MERCADO IS NOT NULL "
                                                  "AND SEGMENTO_MERCADO <> ''"));
        while (c.next()) {
            const QString nome = c.value(0).toString();
            const auto par = contatos.value(nome);
            clientes.push_back({nome, par.first, par.second});
        }
        // Clients are drawn by position in this list, so its order decides who a given draw picks.
        std::sort(clientes.begin(), clientes.end(),
                  [](const ClienteGerado& x, const ClienteGerado& y) { return x.nome < y.nome; });
    }
    if (clientes.empty())
        throw db::DbError(QStringLiteral("Não há clientes com segmento de mercado."));

    // The model proposal whose rows every generated version copies.
    const auto modelo = propostaModelo(db, opcoes.todasAsTabelas);
    if (!modelo)
        throw db::DbError(QStringLiteral("Não há proposta modelo com linhas em todas as tabelas."));
    const QStringList tabelas =
        opcoes.todasAsTabelas ? tabelasProposta() : QStringList{QStringLiteral("PROPOSTA"), QStringLiteral("LINHA_PROPOSTA")};
    std::vector<TabelaModelo> modelos;
    for (const QString& t : tabelas)
        modelos.push_back(leModelo(db, t, modelo->first, modelo->second));
    // The first two tables must be PROPOSTA and LINHA_PROPOSTA in this order, in the list from
    // tabelasProposta() too. Both names are references into modelos, which must not grow from here
    // on.
    TabelaModelo& cab = modelos.at(0);
    TabelaModelo& lin = modelos.at(1);
    if (cab.linhas.empty() || lin.linhas.empty())
        throw db::DbError(QStringLiteral("A proposta modelo não tem linhas."));

    // Unlike indice, this refuses a missing column, and does so before the transaction opens. The
    // positions it gives serve for all the rows generated below.
    const auto col = [](const TabelaModelo& t, const char* nome) {
        const int i = t.indice(nome);
        if (i < 0)
            throw db::DbError(QStringLiteral("A tabela %1 não tem a coluna %2.").arg(t.nome, QLatin1String(nome)));
        return i;
    };
    // Header columns written per proposal.
    const int cData = col(cab, "DATA_CONSULTA"), cProjeto = col(cab, "NOME_PROJETO"), cVenc = col(cab, "DATA_VENCIMENTO"),
              cEmissao = col(cab, "DATA_PROPOSTA"), cSolic = col(cab, "NUM_SOLICITACAO_CLIENTE"),
              cStatus = col(cab, "STATUS"), cTotal = col(cab, "VALOR_TOTAL_PROPOSTA"), cAberto = col(cab, "VALOR_ABERTO"),
              cCanc = col(cab, "VALOR_CANCELADO"), cPerd = col(cab, "VALOR_PERDIDO"), cGanho = col(cab, "VALOR_GANHO"),
              cDesc = col(cab, "VALOR_DESCONTO"), cQtd = col(cab, "QTD_BOMBAS_PROPOSTA"),
              cQAberto = col(cab, "QTD_BOMBAS_ABERTO"), cQCanc = col(cab, "QTD_BOMBAS_CANCELADO"),
              cQPerd = col(cab, "QTD_BOMBAS_PERDIDO"), cQGanho = col(cab, "QTD_BOMBAS_GANHO"),
              cSobr = col(cab, "VALOR_TOTAL_SOBRESSALENTES"), cAlt = col(cab, "VALOR_TOTAL_ALTERNATIVA"),
              cSobrAlt = col(cab, "VALOR_TOTAL_SOBRESS_ALTERN"), cMotivo = col(cab, "MOTIVO_PERDA_CANCELAMENTO"),
              cOrc = col(cab, "COD_ORCAMENTISTA"), cComent = col(cab, "COMENTARIOS_PROPOSTA"),
              cCoord = col(cab, "COD_COORDENADOR"), cCliente = col(cab, "NOME_FANTASIA"), cContato = col(cab, "CONTATO"),
              cDepto = col(cab, "DEPTO"), cClasse = col(cab, "CLASSE_PROPOSTA"), cMoeda = col(cab, "MOEDA");
    // Line columns.
    const int lFamilia = col(lin, "TIPO_DATASHEET"), lTipo = col(lin, "TIPO_LINHA_PROPOSTA"), lQtd = col(lin, "QTD_BOMBAS"),
              lUnit = col(lin, "VALOR_UNIT_LIN_PROPOSTA"), lValor = col(lin, "VALOR_UNITARIO");
    // The only optional column: it is looked up without the check and written only when it exists.
    const int lData = lin.indice("DATA_LINHA");

    // Declared before the transaction and therefore destroyed after it, so the large cache lasts
    // until the transaction has ended, also when an exception leaves the function.
    const CacheGrande cache(db);
    db::Transaction transacao(db);
    // One batch per table, at the same index as its entry in modelos; the loops below rely on that
    // match.
    std::vector<std::unique_ptr<db::Lote>> lotes;
    for (const TabelaModelo& t : modelos)
        lotes.push_back(std::make_unique<db::Lote>(db, t.nome, t.colunas));

    std::vector<int> contadores;
    for (const Pessoal& p : equipes) {
        // Continues after the highest generated number already stored, so another run does not
        // repeat one: 50007 leads to 50008, and a division with none starts at 50000.
        contadores.push_back(std::max(kPrimeiroContador, maiorContador(db, p.divisao) + 1));
        resumo.divisoes << p.divisao;
        for (const QString& c : p.coordenadores)
            if (!resumo.coordenadores.contains(c))
                resumo.coordenadores << c;
    }

    std::mt19937 sorteio(opcoes.semente);
    // Draws from 0 to n - 1; n must be greater than zero. Adding, removing or moving a call
    // changes everything generated after it for the same seed.
    const auto ate = [&sorteio](int n) { return static_cast<int>(sorteio() % static_cast<unsigned>(n)); };
    // A null that still carries the date type, for proposals without an issue date.
    const QVariant semData{QMetaType(QMetaType::QDate)};
    const QString comentario = QStringLiteral("Proposta gerada (semente %1).\n").arg(opcoes.semente);
    const QDate inicioMes(hoje.year(), hoje.month(), 1);
    std::vector<QVariantList> linhas;

    for (int n = 0; n < opcoes.quantas; ++n) {
        // Teams take turns: with two of them, even n goes to the first and odd n to the second.
        const int e = n % static_cast<int>(equipes.size());
        const Pessoal& eq = equipes.at(e);
        const QDate mes = inicioMes.addMonths(-ate(meses));
        // In the current month the draw stops at today, so no inquiry lies in the future: on the
        // 14th it gives days 1 to 14.
        const int ultimoDia = mes == inicioMes ? hoje.day() : mes.daysInMonth();
        const QDate consulta(mes.year(), mes.month(), 1 + ate(ultimoDia));
        // Last digit of the year, month in two digits, division, counter in five: March 2025, SE
        // and 50007 give "503SE50007". The counter runs on across months and years, so numbers
        // stay distinct within a division even where the leading digits repeat.
        const QString numero = QString::number(mes.year() % 10) +
                               QStringLiteral("%1").arg(mes.month(), 2, 10, QLatin1Char('0')) + eq.divisao +
                               QStringLiteral("%1").arg(contadores[e]++, 5, 10, QLatin1Char('0'));
        // About one version in twenty is "1"; it stands alone, with no version "0" generated
        // beside it.
        const QString versao = ate(20) == 0 ? QStringLiteral("1") : QStringLiteral("0");
        const QString status = QString::fromLatin1(kStatusGerados[ate(10)]);
        const QString classe = QString::fromLatin1(kClassesGeradas[ate(7)]);
        const QString moeda = QString::fromLatin1(kMoedasGeradas[ate(7)]);
        const QString coordenador = eq.coordenadores.at(ate(static_cast<int>(eq.coordenadores.size())));
        // Prefers the estimators whose code begins with the coordinator's code, falls back to the
        // whole team, and leaves the estimator empty when the team has none.
        QStringList seus;
        for (const QString& o : eq.orcamentistas)
            if (o.startsWith(coordenador))
                seus << o;
        if (seus.isEmpty())
            seus = eq.orcamentistas;
        const QString orcamentista = seus.isEmpty() ? QString() : seus.at(ate(static_cast<int>(seus.size())));
        const ClienteGerado& cliente = clientes.at(ate(static_cast<int>(clientes.size())));
        const bool declinada = status == QLatin1String("DE");

        // The lines: the model's, the basic pump lines with their own count and price; the totals follow.
        linhas = lin.linhas;
        double total = 0, alternativa = 0, sobressalentes = 0, sobressAltern = 0;
        qint64 bombas = 0;
        bool primeira = true;
        // Works on the copy taken above, so the model's lines stay as read for the next proposal.
        // Only basic lines outside family "P" get a new count and price; the others keep the
        // model's values.
        for (QVariantList& l : linhas) {
            l[lin.numero] = numero;
            l[lin.versao] = versao;
            if (lData >= 0)
                l[lData] = consulta;
            const bool peca = eh(l[lFamilia], "P");
            const bool basica = eh(l[lTipo], "B");
            if (!peca && basica) {
                // One to five pumps. With status "GP" the first such line gets one more, hence at
                // least two, so that divisaoDoStatus can give one to the won part and one to the
                // lost part.
                const int q = 1 + ate(5) + (primeira && status == QLatin1String("GP") ? 1 : 0);
                // The local price runs from 10500 to 108000 in steps of 2500, before conversion to
                // the proposal's currency.
                const double preco = precoNaMoeda(8000.0 + 2500.0 * (1 + ate(40)), moeda);
                l[lQtd] = q;
                l[lUnit] = preco;
                l[lValor] = q * preco;
                primeira = false;
            }
            // Read back from the row, because lines that were not redrawn still carry the model's
            // values. Family and type choose one of four totals; lines of family "P" add their
            // unit price without the count.
            const double qtd = l[lQtd].toDouble(), unit = l[lUnit].toDouble();
            if (!peca && basica) {
                total += qtd * unit;
                bombas += static_cast<qint64>(qtd);
            } else if (!peca) {
                alternativa += qtd * unit;
            } else if (basica) {
                sobressalentes += unit;
            } else {
                sobressAltern += unit;
            }
        }
        // A declined proposal keeps its lines and its alternative and spare part totals, but its
        // main total and pump count are zero. This must come before the division by status, which
        // uses both.
        if (declinada) {
            total = 0;
            bombas = 0;
        }
        const DivisaoStatus div = divisaoDoStatus(status, total, bombas);

        QVariantList p = cab.linhas.front();
        p[cab.numero] = numero;
        p[cab.versao] = versao;
        p[cData] = consulta;
        p[cProjeto] = QStringLiteral("Projeto gerado %1").arg(n % 100000);
        p[cVenc] = consulta.addDays(30);
        // Statuses "RE" and "DE" have no issue date. The others are issued three days after the
        // inquiry, but not later than today.
        p[cEmissao] = declinada || status == QLatin1String("RE") ? semData : QVariant(std::min(consulta.addDays(3), hoje));
        p[cSolic] = QStringLiteral("G-%1").arg(n);
        p[cStatus] = status;
        p[cTotal] = total;
        p[cAberto] = div.aberto;
        p[cCanc] = div.cancelado;
        p[cPerd] = div.perdido;
        p[cGanho] = div.ganho;
        p[cDesc] = total - div.aberto + div.ganho + div.perdido + div.cancelado;
        p[cQtd] = double(bombas);
        p[cQAberto] = double(div.qAberto);
        p[cQCanc] = double(div.qCancelado);
        p[cQPerd] = double(div.qPerdido);
        p[cQGanho] = double(div.qGanho);
        p[cSobr] = sobressalentes;
        p[cAlt] = alternativa;
        p[cSobrAlt] = sobressAltern;
        // The number is drawn even for a status that has no reason, so the draws that follow do
        // not shift with the status.
        p[cMotivo] = motivoDoStatus(status, sorteio());
        p[cOrc] = orcamentista;
        p[cComent] = comentario;
        p[cCoord] = coordenador;
        p[cCliente] = cliente.nome;
        p[cContato] = cliente.contato;
        p[cDepto] = cliente.depto;
        p[cClasse] = classe;
        p[cMoeda] = moeda;
        lotes[0]->adiciona(p);
        for (const QVariantList& l : linhas)
            lotes[1]->adiciona(l);
        // Starts at 2 because the header and the lines are already in their batches. The rows are
        // taken by value: only the copy gets the new key, and the rest stays the model's.
        for (std::size_t t = 2; t < modelos.size(); ++t) {
            const TabelaModelo& m = modelos[t];
            for (QVariantList l : m.linhas) {
                l[m.numero] = numero;
                l[m.versao] = versao;
                lotes[t]->adiciona(l);
            }
        }
        ++resumo.propostas;
    }
    for (auto& l : lotes) {
        // Writes what is still waiting in the batch. It must come before gravadas() is read, or
        // the last rows would be missing from the count, and before the commit.
        l->descarrega();
        // Counts the rows of all tables, not only the proposal lines.
        resumo.linhas += static_cast<int>(l->gravadas());
    }
    transacao.commit();
    return resumo;
}

// Puts the whole total and pump count under one heading, except for "GP", which splits them
// between won and lost. A status not named here, such as "DE", leaves the result as it was
// initialised.
DivisaoStatus divisaoDoStatus(const QString& status, double total, qint64 bombas)
{
    DivisaoStatus d;
    if (status == QLatin1String("RE") || status == QLatin1String("EM")) {
        d.aberto = total;
        d.qAberto = bombas;
    } else if (status == QLatin1String("GT")) {
        d.ganho = total;
        d.qGanho = bombas;
    } else if (status == QLatin1String("GP")) {
        // Half the pumps, rounded down but at least one, are won, and the value follows in
        // proportion: 7 pumps at 70000 give 3 won for 30000 and 4 lost for 40000.
        d.qGanho = std::max<qint64>(1, bombas / 2);
        d.ganho = std::round(total * double(d.qGanho) / double(std::max<qint64>(bombas, 1)));
        // Taken by subtraction rather than rounded on its own, so that won and lost add up to the
        // total.
        d.perdido = total - d.ganho;
        d.qPerdido = bombas - d.qGanho;
    } else if (status == QLatin1String("PE")) {
        d.perdido = total;
        d.qPerdido = bombas;
    } else if (status == QLatin1String("CA")) {
        d.cancelado = total;
        d.qCancelado = bombas;
    }
    return d;
}

// Turns any number into a two-digit reason code within the range of the status: 00 to 01 for "DE",
// 02 to 06 for "GP", 07 to 11 for "PE", 12 to 16 for "CA", and always 99 for "GT". With "PE" and n
// = 13 the remainder is 3 and the code "10". Other statuses get an empty text.
QString motivoDoStatus(const QString& status, unsigned n)
{
    if (status == QLatin1String("DE"))
        return QStringLiteral("0%1").arg(n % 2);
    if (status == QLatin1String("GT"))
        return QStringLiteral("99");
    if (status == QLatin1String("GP"))
        return QStringLiteral("%1").arg(2 + n % 5, 2, 10, QLatin1Char('0'));
    if (status == QLatin1String("PE"))
        return QStringLiteral("%1").arg(7 + n % 5, 2, 10, QLatin1Char('0'));
    if (status == QLatin1String("CA"))
        return QStringLiteral("%1").arg(12 + n % 5, 2, 10, QLatin1Char('0'));
    return QString();
}

// Converts at fixed rates and rounds to whole units: 10500 becomes 2019 in "US$", 1575 in "FPK"
// and 1780 in "EUR". Any other code, "R$" included, returns the amount unchanged and unrounded.
double precoNaMoeda(double local, const QString& moeda)
{
    if (moeda == QLatin1String("US$"))
        return std::round(local / 5.2);
    if (moeda == QLatin1String("FPK"))
        return std::round(local / 5.2 * 0.78);
    if (moeda == QLatin1String("EUR"))
        return std::round(local / 5.9);
    return local;
}

} // namespace vortiga::propostas
