// Demo rows of the management reports (version 17): group "Propostas". Twenty-four months of
// proposals up to this month in the south-east (coordinators 101 and 102, estimators 1011 and 1012)
// and north-east (coordinator 111, estimator 1111) divisions: every status with the split of value
// and pumps it leaves, the classes C, P, E and R, the currencies R$, US$, FPK and EUR, the enquiry
// date in the number's month, clients of the water ("W-"), industry ("E-") and other ("O-") market
// segments, and one or two pump lines per proposal that give its totals. A few proposals stand in
// their revised version "1". Counters of past years begin at 1 (below the counters the divisions
// ended those years with); those of this year follow the division's counter, which advances past them.
#include "db/Lote.h"
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "proposals/GeradorPropostas.h"
#include "session/Relogio.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <cmath>
#include <map>

namespace vortiga::demo {

using namespace db;

namespace {

// Fills the client, contact, proposal and proposal line tables with repeatable demo data for two
// sales divisions. Missing clients and contacts go in first, since the teams then read their
// contacts back from the database. One running step, combined with the month and the place in the
// month, picks status, class, currency, people and client by remainders, while Sequencia supplies
// line counts, models, quantities and prices. The lines of a proposal are drawn before its own row
// is built, because that row carries their totals. Rows are collected in two batches and flushed
// at the end, and each division's counter for the current year is moved on after its last month.
struct ClienteDemo {
    const char *nome, *razao, *municipio, *uf, *segmento, *contato, *depto, *cargo;
};

// The clients the reports' demo adds; the existing ones (AGUAS DO VALE, PETROQUIMA, USINA SERRANA)
// are used too.
const ClienteDemo kClientes[] = {
    {"SANEAR LITORAL", "Sanear Litoral Saneamento S.A.", "Santos", "SP", "W-DR", "Fábio Nogueira", "OBRAS",
     "Engenheiro"},
    {"IRRIGA CERRADO", "Irriga Cerrado Agropecuária Ltda.", "Petrolina", "PE", "W-IR", "Cláudia Reis", "IRRIGAÇÃO",
     "Gerente"},
    {"MINERACAO SERRA", "Mineração Serra Azul S.A.", "Itabira", "MG", "E-SM", "Rogério Dantas", "SUPRIMENTOS",
     "Comprador"},
    {"CELULOSE RIO", "Celulose Rio Doce S.A.", "Aracruz", "ES", "E-PC", "Márcia Lopes", "MANUTENÇÃO",
     "Engenheira"},
    {"HOTEL ATLANTICO", "Hotel Atlântico Ltda.", "Recife", "PE", "O-RH", "Eduardo Farias", "ENGENHARIA",
     "Gerente"},
    {"CONSTRUTORA DELTA", "Construtora Delta Engenharia Ltda.", "Campinas", "SP", "O-ID", "Vânia Correia", "COMPRAS",
     "Compradora"},
    {"PREFEITURA OLINDA", "Prefeitura Municipal de Olinda", "Olinda", "PE", "O-PF", "Sérgio Melo", "OBRAS",
     "Engenheiro"},
};

// What a proposal needs to know of its client. contato and depto are null strings when the client
// has no contact.
struct ContatoDemo {
    QString cliente, contato, depto;
};

// One division's staff, clients and monthly volume. The generator takes remainders by the size of
// the three lists, so none of them may be empty when it runs.
struct EquipeDemo {
    QString divisao;
    QStringList coordenadores, orcamentistas;
    std::vector<ContatoDemo> clientes;
    int porMes; // proposals a month
};

// A small deterministic sequence (the demo is the same on every database).
class Sequencia {
public:
    // The seed fixes the whole sequence, so the same calls in the same order give the same
    // numbers.
    explicit Sequencia(quint32 semente) : s_(semente) {}
    quint32 proximo()
    {
        // Unsigned arithmetic wraps at 32 bits, which is the modulus this generator relies on; a
        // signed type would overflow.
        s_ = s_ * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles (the lowest one merely
        // alternates), so they are dropped before ate takes a remainder.
        return s_ >> 8;
    }
    // Gives 0 to n - 1 and uses up exactly one number whatever n is. n must be above zero, as it
    // is the divisor.
    int ate(int n) { return static_cast<int>(proximo() % static_cast<quint32>(n)); }

private:
    quint32 s_;
};

// The index into this table and the next two is taken modulo a literal 7, 8 and 8 in
// relatoriosDemoPropostas, and modulo 10 for the project names. A changed length needs the
// matching divisor changed too.
const char* const kStatus[] = {"EM", "GT", "PE", "GP", "CA", "RE", "DE"};
// Repeats act as weights: C fills four of the eight places, P two, E and R one each.
const char* const kClasses[] = {"C", "C", "P", "E", "C", "R", "P", "C"};
const char* const kMoedas[] = {"R$", "R$", "US$", "R$", "FPK", "EUR", "R$", "US$"};
// These names hold accents, so they are read as UTF-8, while the plain ASCII tables above are read
// as Latin-1.
const char* const kProjetos[] = {"Adutora", "Estação Elevatória", "Captação", "Reservatório", "Caldeira",
                                 "Torre de Resfriamento", "Irrigação", "Drenagem", "Combate a Incêndio",
                                 "Recirculação"};

// Client and contact are checked separately: a client already present keeps its own data but still
// receives the demo contact if that is missing. Running it again adds nothing.
void insereClientes(const QSqlDatabase& db)
{
    for (const ClienteDemo& c : kClientes) {
        const QString nome = QString::fromUtf8(c.nome);
        if (!first(db, QStringLiteral("SELECT 1 FROM CLIENTES WHERE NOME_FANTASIA = ?"), {nome}))
            apoio::insere(db, QStringLiteral("CLIENTES"),
                          {{QStringLiteral("NOME_FANTASIA"), nome},
                           {QStringLiteral("RAZAO_SOCIAL"), QString::fromUtf8(c.razao)},
                           {QStringLiteral("ENDERECO1"), QStringLiteral("Av. Central, 100")},
                           {QStringLiteral("CEP"), QStringLiteral("00000-000")},
                           {QStringLiteral("MUNICIPIO"), QString::fromUtf8(c.municipio)},
                           {QStringLiteral("UF"), QString::fromUtf8(c.uf)},
                           {QStringLiteral("PAIS"), QStringLiteral("BRASIL")},
                           {QStringLiteral("SEGMENTO_MERCADO"), QString::fromUtf8(c.segmento)},
                           {QStringLiteral("INSCRITO_NO_ESTADO"), QStringLiteral("S")}});
        const QString contato = QString::fromUtf8(c.contato), depto = QString::fromUtf8(c.depto);
        // The contact is matched on all three columns, so the same person in another department
        // counts as a different contact.
        if (!first(db, QStringLiteral("SELECT 1 FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?"),
                   {nome, contato, depto}))
            apoio::insere(db, QStringLiteral("CONTATO"),
                          {{QStringLiteral("NOME_FANTASIA"), nome},
                           {QStringLiteral("CONTATO"), contato},
                           {QStringLiteral("DEPTO"), depto},
                           {QStringLiteral("CARGO"), QString::fromUtf8(c.cargo)}});
    }
}

// A contact of the client (the first one), or the client alone.
ContatoDemo contatoDe(const QSqlDatabase& db, const QString& cliente)
{
    // The ordering makes the choice repeatable when a client has several contacts.
    const auto r = first(db, QStringLiteral("SELECT CONTATO, DEPTO FROM CONTATO WHERE NOME_FANTASIA = ? "
                                            "ORDER BY CONTATO, DEPTO"),
                         {cliente});
    if (!r)
        return {cliente, QString(), QString()};
    return {cliente, r->value(0).toString(), r->value(1).toString()};
}

// Models of the catalogue with their smallest size, a few of them, in byte order (alike on every
// database).
std::vector<std::pair<QString, QString>> modelosDemo(const QSqlDatabase& db)
{
    // Keyed by model, so the map both keeps one size per model and yields the models sorted.
    // Comparing here rather than in SQL keeps the database's collation out of the result.
    std::map<QString, QString> menores;
    QSqlQuery q = exec(db, QStringLiteral("SELECT MODELO, TAMANHO FROM CONSTRUTIVOS WHERE MODELO IS NOT NULL "
                                          "AND TAMANHO IS NOT NULL"));
    while (q.next()) {
        const QString modelo = q.value(0).toString(), tamanho = q.value(1).toString();
        const auto it = menores.find(modelo);
        // Sizes compare as text, not as numbers: "100-200" counts as smaller than "32-125" because
        // "1" sorts before "3".
        if (it == menores.end())
            menores.emplace(modelo, tamanho);
        else if (tamanho < it->second)
            it->second = tamanho;
    }
    std::vector<std::pair<QString, QString>> l;
    for (const auto& [modelo, tamanho] : menores) {
        // The cut comes only after all rows are read, since a later row may bring a smaller size
        // or an earlier model.
        if (l.size() == 6)
            break;
        l.emplace_back(modelo, tamanho);
    }
    // An empty catalogue still has to yield one model, otherwise seq.ate would be called with
    // zero.
    if (l.empty())
        l.emplace_back(QStringLiteral("WQB-ETA"), QStringLiteral("32-125"));
    return l;
}

} // namespace

// Each call adds 288 proposals: 24 months of 7 for SE and of 5 for NE. Numbers already in the
// table are skipped, so a second call would add another set rather than replace the first.
void relatoriosDemoPropostas(const QSqlDatabase& db)
{
    // Must come before contatoDe is called below, or the clients new to this database would get
    // blank contacts.
    insereClientes(db);
    const QDate hoje = relogio::hoje();

    // The order matters: the client lists are filled below by position, 0 for SE and 1 for NE.
    std::vector<EquipeDemo> equipes{
        {QStringLiteral("SE"),
         {QStringLiteral("101"), QStringLiteral("102")},
         {QStringLiteral("1011"), QStringLiteral("1012")},
         {},
         7},
        {QStringLiteral("NE"), {QStringLiteral("111")}, {QStringLiteral("1111")}, {}, 5},
    };
    const char* const clientesSE[] = {"AGUAS DO VALE",   "USINA SERRANA",   "SANEAR LITORAL",
                                      "CELULOSE RIO",    "HOTEL ATLANTICO", "CONSTRUTORA DELTA"};
    const char* const clientesNE[] = {"PETROQUIMA", "IRRIGA CERRADO", "MINERACAO SERRA", "PREFEITURA OLINDA",
                                      "AGUAS DO VALE"};
    for (const char* c : clientesSE)
        equipes[0].clientes.push_back(contatoDe(db, QString::fromUtf8(c)));
    for (const char* c : clientesNE)
        equipes[1].clientes.push_back(contatoDe(db, QString::fromUtf8(c)));

    // Numbers are reserved whatever their version. Those handed out during this run are added as
    // well, so the set covers rows still held in the batch.
    QSet<QString> usados;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT NUM_PROPOSTA FROM PROPOSTA"));
        while (q.next())
            usados.insert(q.value(0).toString());
    }
    const auto modelos = modelosDemo(db);

    // Values are matched to these names by position: the row given to propostas.adiciona must keep
    // the same 41 entries in the same order.
    const QStringList colunasProposta{
        QStringLiteral("NUM_PROPOSTA"),          QStringLiteral("VERSAO_PROPOSTA"),
        QStringLiteral("DATA_CONSULTA"),         QStringLiteral("NOME_PROJETO"),
        QStringLiteral("DATA_VENCIMENTO"),       QStringLiteral("DATA_PROPOSTA"),
        QStringLiteral("CARGO_CONTATO"),         QStringLiteral("NUM_SOLICITACAO_CLIENTE"),
        QStringLiteral("STATUS"),                QStringLiteral("QUANTIDADE_ITENS"),
        QStringLiteral("VALOR_TOTAL_PROPOSTA"),  QStringLiteral("VALOR_ABERTO"),
        QStringLiteral("VALOR_CANCELADO"),       QStringLiteral("VALOR_PERDIDO"),
        QStringLiteral("VALOR_GANHO"),           QStringLiteral("VALOR_DESCONTO"),
        QStringLiteral("QTD_BOMBAS_PROPOSTA"),   QStringLiteral("QTD_BOMBAS_ABERTO"),
        QStringLiteral("QTD_BOMBAS_CANCELADO"),  QStringLiteral("QTD_BOMBAS_PERDIDO"),
        QStringLiteral("QTD_BOMBAS_GANHO"),      QStringLiteral("VALOR_TOTAL_SOBRESSALENTES"),
        QStringLiteral("VALOR_TOTAL_ALTERNATIVA"), QStringLiteral("VALOR_TOTAL_SOBRESS_ALTERN"),
        QStringLiteral("MOTIVO_PERDA_CANCELAMENTO"), QStringLiteral("COD_ORCAMENTISTA"),
        QStringLiteral("UF_PROJETO"),            QStringLiteral("CIDADE_PROJETO"),
        QStringLiteral("COMENTARIOS_PROPOSTA"),  QStringLiteral("PERCENTO_EMBALAGEM"),
        QStringLiteral("PERCENTO_FRETE"),        QStringLiteral("PERCENTO_ENCARGOS_FINAN"),
        QStringLiteral("PERCENTO_COMISSAO"),     QStringLiteral("PERCENTO_OUTROS"),
        QStringLiteral("COD_COORDENADOR"),       QStringLiteral("NOME_FANTASIA"),
        QStringLiteral("CONTATO"),               QStringLiteral("DEPTO"),
        QStringLiteral("CLASSE_PROPOSTA"),       QStringLiteral("NOME_PADRAO_UNITARIO"),
        QStringLiteral("MOEDA")};
    const QStringList colunasLinha{
        QStringLiteral("NUM_PROPOSTA"),   QStringLiteral("VERSAO_PROPOSTA"), QStringLiteral("LINHA_PROPOSTA"),
        QStringLiteral("TIPO_DATASHEET"), QStringLiteral("TIPO_SELECAO"),    QStringLiteral("TIPO_LINHA_PROPOSTA"),
        QStringLiteral("MODELO"),         QStringLiteral("TAMANHO"),         QStringLiteral("TAG"),
        QStringLiteral("QTD_BOMBAS"),     QStringLiteral("VALOR_UNITARIO"),  QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"),
        QStringLiteral("DATA_LINHA")};
    Lote propostas(db, QStringLiteral("PROPOSTA"), colunasProposta);
    Lote linhas(db, QStringLiteral("LINHA_PROPOSTA"), colunasLinha);

    // A null that still carries the date type, for proposals without an issue date.
    const QVariant semData{QMetaType(QMetaType::QDate)};
    const int kMeses = 24;
    Sequencia seq(20031);
    // Runs on across both divisions and is not reset: NE starts at 168. This keeps the client
    // request numbers distinct, from RQ-5000 to RQ-5287.
    int passo = 0;
    for (const EquipeDemo& eq : equipes) {
        std::map<int, int> contadores; // per year
        // A missing or null counter reads as 0 and is raised to 1.
        const int contadorAtual = std::max(
            1, scalar(db, QStringLiteral("SELECT ULTIMO_NUM_PROPOSTA FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = ?"),
                      {hoje.year(), eq.divisao})
                   .toInt());
        // Seeded before the months are walked, so that try_emplace below finds this year's entry
        // and leaves it alone. The stored value is itself the first number tried: with 40 stored,
        // the first candidate ends in 00040, and the value written back is one past the last
        // number taken.
        contadores[hoje.year()] = contadorAtual;
        // Oldest month first, so the counters of a year rise with its months.
        for (int atras = kMeses - 1; atras >= 0; --atras) {
            const QDate mes = QDate(hoje.year(), hoje.month(), 1).addMonths(-atras);
            // Last digit of the year and two digits of the month: March 2024 gives "403", and a
            // first SE number of "403SE00001".
            const QString prefixo =
                QString::number(mes.year() % 10) + QStringLiteral("%1").arg(mes.month(), 2, 10, QLatin1Char('0'));
            // The current month stops at today, so that no enquiry is dated in the future.
            const int ultimoDia = atras == 0 ? hoje.day() : mes.daysInMonth();
            // A reference into the map, so each increment below is kept for the year's later
            // months and for the final update. Map entries do not move when others are added.
            int& contador = contadores.try_emplace(mes.year(), 1).first->second;
            for (int k = 0; k < eq.porMes; ++k, ++passo) {
                QString numero;
                // A taken number costs its counter value: the loop moves to the next one and never
                // goes back.
                do
                    numero = prefixo + eq.divisao + QStringLiteral("%1").arg(contador++, 5, 10, QLatin1Char('0'));
                while (usados.contains(numero));
                usados.insert(numero);

                // Seven proposals in a row cover all seven statuses, so each SE month holds every
                // status once and each NE month five different ones.
                const QString status = QString::fromLatin1(kStatus[(passo + atras) % 7]);
                const QString classe = QString::fromLatin1(kClasses[(passo * 3 + atras) % 8]);
                // Within a month passo and k rise together, so the index moves by 6 and stays on
                // even or on odd places. FPK (place 4) and EUR (place 5) therefore fall in
                // alternate months, with EUR in the current one.
                const QString moeda = QString::fromLatin1(kMoedas[(passo * 5 + k) % 8]);
                // With two coordinators the month shifts who comes first, so the four and three
                // proposals of an SE month swap between them every month.
                const QString coordenador = eq.coordenadores.at((k + atras) % eq.coordenadores.size());
                // Twice the month never changes the remainder by two, so the first SE estimator
                // has four proposals each month and the second three. The pairing with
                // coordinators thus varies from month to month.
                const QString orcamentista = eq.orcamentistas.at((k + 2 * atras) % eq.orcamentistas.size());
                // The index moves by 2. The five NE clients each get one proposal a month; of the
                // six SE clients, three appear in one month and the other three in the next.
                const ContatoDemo& cliente = eq.clientes.at((passo + k) % eq.clientes.size());
                // Steps 5, 16, 27 and so on. Only the revised version is written; no version "0"
                // row accompanies it.
                const QString versao = passo % 11 == 5 ? QStringLiteral("1") : QStringLiteral("0");
                // The remainder keeps the day within the month: on the 10th, the current month's k
                // = 6 gives 24 % 10 = 4, hence the 5th.
                const QDate consulta(mes.year(), mes.month(), 1 + (k * 4 + atras) % ultimoDia);

                // Lines: one or two basic pump lines (none for a declined proposal).
                const bool declinada = status == QLatin1String("DE");
                // A declined proposal draws nothing from the sequence. Adding, removing or
                // reordering draws here or in the loop changes all the proposals that follow.
                const int nLinhas = declinada ? 0 : 1 + seq.ate(2);
                double total = 0;
                int bombas = 0;
                for (int l = 1; l <= nLinhas; ++l) {
                    const auto& [modelo, tamanho] = modelos.at(seq.ate(static_cast<int>(modelos.size())));
                    // One to four pumps; the first line of a GP proposal has one more, so such a
                    // proposal has at least two.
                    const int q = 1 + seq.ate(4) + (status == QLatin1String("GP") && l == 1 ? 1 : 0);
                    // The base price runs from 12000 to 50500 in steps of 3500 before conversion
                    // to the proposal's currency.
                    const double preco = propostas::precoNaMoeda(12000.0 + 3500.0 * seq.ate(12), moeda);
                    total += q * preco;
                    bombas += q;
                    // VALOR_UNITARIO receives the value of the whole line (q * preco) and
                    // VALOR_UNIT_LIN_PROPOSTA the price of one pump. With 3 pumps at 12000 these
                    // are 36000 and 12000.
                    linhas.adiciona({numero, versao, l, QStringLiteral("H"), QStringLiteral("F"), QStringLiteral("B"),
                                     modelo, tamanho, QStringLiteral("B-%1").arg(100 + l), q, q * preco, preco,
                                     consulta});
                }
                // The split the status leaves.
                const propostas::DivisaoStatus div = propostas::divisaoDoStatus(status, total, bombas);
                const bool semEmissao = declinada || status == QLatin1String("RE");
                // Five days after the enquiry, but not later than today.
                const QDate emissao = std::min(consulta.addDays(5), hoje);
                // The words "relatórios gerenciais" in the comment column are a marker:
                // versoesDemo, in the version 18 demo, excludes proposals containing them from the
                // recalculation of totals and prices. Changing the text would bring these rows
                // into it.
                propostas.adiciona(
                    {numero,
                     versao,
                     consulta,
                     QStringLiteral("%1 %2").arg(QString::fromUtf8(kProjetos[passo % 10])).arg(passo % 90 + 10),
                     consulta.addDays(30),
                     semEmissao ? semData : QVariant(emissao),
                     QString(),
                     QStringLiteral("RQ-%1").arg(passo + 5000),
                     status,
                     double(nLinhas),
                     total,
                     div.aberto,
                     div.cancelado,
                     div.perdido,
                     div.ganho,
                     total - div.aberto + div.ganho + div.perdido + div.cancelado,
                     double(bombas),
                     double(div.qAberto),
                     double(div.qCancelado),
                     double(div.qPerdido),
                     double(div.qGanho),
                     0.0,
                     0.0,
                     0.0,
                     propostas::motivoDoStatus(status, unsigned(passo)),
                     orcamentista,
                     eq.divisao == QLatin1String("SE") ? QStringLiteral("SP") : QStringLiteral("PE"),
                     eq.divisao == QLatin1String("SE") ? QStringLiteral("São Paulo") : QStringLiteral("Recife"),
                     QStringLiteral("Proposta de demonstração do escritório de vendas (relatórios gerenciais).\n"),
                     0.0,
                     0.0,
                     0.0,
                     0.0,
                     0.0,
                     coordenador,
                     cliente.cliente,
                     cliente.contato,
                     cliente.depto,
                     classe,
                     QStringLiteral("SI"),
                     moeda});
            }
        }
        // This year's counter goes past the numbers taken.
        if (contadores[hoje.year()] > contadorAtual)
            exec(db, QStringLiteral("UPDATE DIV_VENDAS SET ULTIMO_NUM_PROPOSTA = ? WHERE ANO = ? AND COD_DIV_VENDAS = ?"),
                 {contadores[hoje.year()], hoje.year(), eq.divisao});
    }
    // Writes the rows still waiting. Proposals go before lines, which refer to them by number and
    // version.
    propostas.descarrega();
    linhas.descarrega();
}

} // namespace vortiga::demo
