/*
 * Computes the values of demo catalogue rows and runs the small database steps with which they are
 * read and written. The arithmetic and text functions depend on their arguments alone; the
 * database functions work on the connection passed in, and no state is kept here between calls.
 * Catalogue data enters through tamanhos, which turns the stored nozzle text into a DN, the unit
 * in which the nozzle and construction formulas calculate. Prices start in reais and are converted
 * on the way into ACESSORIOS. Proposal numbers depend on a counter stored in DIV_VENDAS, which
 * moves on with each request for numbers.
 */
#include "db/MigracaoApoio.h"

#include "db/Escrita.h"
#include "db/Lote.h"
#include "db/Sql.h"
#include "session/Relogio.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vortiga::db::apoio {

// Scales by a power of ten, rounds to a whole number and scales back: 19.2307 with 2 places
// becomes 1923.07, then 1923, then 19.23.
double arredonda(double valor, int casas)
{
    const double f = std::pow(10.0, casas);
    return std::round(valor * f) / f;
}

// R$ 100,00 gives 19.23.
double precoDolar(double reais)
{
    return arredonda(reais / kReaisPorDolar, 2);
}

// R$ 100,00 gives 9.52.
double precoFpk(double reais)
{
    return arredonda(reais / kReaisPorFpk, 2);
}

namespace {

// Inch sizes of the threaded nozzles by DN.
const std::pair<int, const char*> kPolegadas[] = {
    {15, "1/2\""}, {20, "3/4\""}, {25, "1\""},  {32, "1 1/4\""}, {40, "1 1/2\""}, {50, "2\""},   {65, "2 1/2\""},
    {80, "3\""},   {100, "4\""},  {125, "5\""}, {150, "6\""},    {200, "8\""},    {250, "10\""}, {300, "12\""},
};

} // namespace

// A threaded DN that the inch table lacks, such as 350, falls through to the millimetre text.
QString textoBocal(int dn, bool roscada)
{
    if (roscada)
        for (const auto& [d, polegadas] : kPolegadas)
            if (d == dn)
                return QString::fromLatin1(polegadas);
    return QString::number(dn);
}

// The inch table is tried first and matches only with the inch mark, so 2" gives 50 while a bare 2
// is read as 2 mm. Zero and negative numbers count as unreadable and give 0.
int dnDoBocal(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const auto& [d, polegadas] : kPolegadas)
        if (t == QLatin1String(polegadas))
            return d;
    bool ok = false;
    const int dn = (t.endsWith(QLatin1Char('m')) ? t.chopped(1) : t).toInt(&ok);
    return ok && dn > 0 ? dn : 0;
}

// Text that is not a positive whole number followed by "m" comes back exactly as given, untrimmed.
QString bocalEmMilimetros(const QString& texto)
{
    const QString t = texto.trimmed();
    if (!t.endsWith(QLatin1Char('m')))
        return texto;
    bool ok = false;
    const int mm = t.chopped(1).trimmed().toInt(&ok);
    return ok && mm > 0 ? QString::number(mm) : texto;
}

// The formula takes m³/s and metres, hence the two divisions. The diameter must be above zero
// because it ends up in the denominator. For 36 m³/h in 100 mm the loss is about 0.022 m per
// metre.
double perdaTubo(double q, int d)
{
    if (q <= 0)
        return 0;
    const double vazao = q / 3600.0;
    const double diam = d / 1000.0;
    return 10.67 * std::pow(vazao, 1.852) / (std::pow(120.0, 1.852) * std::pow(diam, 4.87));
}

PerdasColuna perdasColuna(double q, int d)
{
    const double tubo = perdaTubo(q, d);
    // The bend is derived from the unrounded pipe loss, so rounding errors do not add up: at 36
    // m³/h and 100 mm, 0.022056 × 3 m of pipe gives 0.0662.
    return {arredonda(tubo, 6), arredonda(tubo * 30.0 * d / 1000.0, 4)};
}

int diametroConjuntoDemo(int diametroRotorMaximo)
{
    return std::max(diametroRotorMaximo, 0) + 22;
}

// Negative sizes count as 0 and a stage count below 1 as 1, so the formulas still give a length.
// Only the "V" and "S" lengths grow with the stages. Submergence and smallest well stay unset in
// the branches that do not assign them.
ConstrutivoLinha construtivoLinhaDemo(const QString& familia, int estagios, int dnDescarga, int diametroRotorMaximo)
{
    const int n = std::max(estagios, 1);
    const double d = std::max(diametroRotorMaximo, 0);
    const double dn = std::max(dnDescarga, 0);
    // Halves go up: a "V" pump with DN 65 needs 300 + 195 = 495 mm, stored as 500.
    auto mm = [](double v) { return static_cast<int>(std::lround(v / 10.0) * 10); }; // to 10 mm
    ConstrutivoLinha c;
    // Default direction, which the "V" and "S" branches replace.
    c.sentidoRotacao = QStringLiteral("H");
    if (familia == QLatin1String("V")) {
        // Vertical turbines and mixed-flow pumps turn anticlockwise seen from the driver; the bowls
        // need more flow to run steadily and their intake some submergence.
        c.vazaoMinima = 30;
        c.sentidoRotacao = QStringLiteral("A");
        c.submergencia = mm(300 + 3 * dn);
        c.comprimento = mm(300 + n * 1.1 * d);
    } else if (familia == QLatin1String("B")) {
        // Submersible pumps: the motor stays covered; the length is that of pump and motor.
        c.vazaoMinima = 25;
        c.submergencia = mm(200 + 2 * dn);
        c.comprimento = mm(400 + 2.4 * d);
    } else if (familia == QLatin1String("S")) {
        // Borehole pumps: the well takes the set, its bowls and the cable beside them.
        c.vazaoMinima = 15;
        c.sentidoRotacao = QStringLiteral("A");
        c.submergencia = 1000;
        c.comprimento = mm(350 + n * 0.75 * d);
        // Uses the same outer diameter that the catalogue gives for the set, so both columns
        // agree. A largest impeller of 80 mm makes a set of 102 mm, which is over the 100 limit
        // and so gets the "152" well.
        const double externo = diametroConjuntoDemo(static_cast<int>(d));
        c.diametroMinimoPoco = externo <= 100 ? QStringLiteral("102")
                               : externo <= 150 ? QStringLiteral("152")
                               : externo <= 200 ? QStringLiteral("203")
                                                : QStringLiteral("254");
    } else {
        c.vazaoMinima = familia == QLatin1String("L") ? 35 : 20;
        c.comprimento = mm(250 + 1.6 * d);
    }
    return c;
}

bool temColuna(const QSqlDatabase& db, const QString& tabela, const QString& coluna)
{
    return tableRecord(db, tabela).indexOf(coluna) >= 0;
}

// Table, column and type go into the statement as plain text, since SQL cannot bind identifiers;
// pass only names fixed in the code. False means either that the table is missing or that the
// column was already there.
bool acrescentaColuna(const QSqlDatabase& db, const QString& tabela, const QString& coluna, const QString& tipo)
{
    if (!tableExists(db, tabela) || temColuna(db, tabela, coluna))
        return false;
    exec(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(tabela, coluna, tipo));
    return true;
}

void gravaItens(const QSqlDatabase& db, const std::vector<NovoItem>& itens, const QSet<QString>& excluidos)
{
    if (!tableExists(db, QStringLiteral("ACESSORIOS")))
        return;
    // Excluded codes start in the same set as the stored ones, so one lookup below covers both.
    QSet<QString> existentes = excluidos;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT COD_SYMIX FROM ACESSORIOS"));
        while (q.next())
            existentes.insert(q.value(0).toString());
    }
    Lote lote(db, QStringLiteral("ACESSORIOS"),
              {QStringLiteral("COD_SYMIX"), QStringLiteral("DESCRICAO_ACESSORIO"), QStringLiteral("ACESSORIO_PESO"),
               QStringLiteral("PRECO_UNITARIO_ACESSORIO"), QStringLiteral("PRECO_UNITARIO_USS"),
               QStringLiteral("PRECO_UNITARIO_FPK"), QStringLiteral("DESC_ACES"), QStringLiteral("TXT_ACES")});
    for (const NovoItem& i : itens) {
        if (existentes.contains(i.codigo))
            continue;
        // Recorded at once, so a code repeated in the list is written only the first time.
        existentes.insert(i.codigo);
        // Rounded before converting, so the other two prices follow from the stored local price.
        const double preco = arredonda(i.preco, 2);
        // The description is cut at 60 characters; its first 19 go to DESC_ACES and the next 21 to
        // TXT_ACES.
        lote.adiciona({i.codigo, i.descricao.left(60), i.peso, preco, precoDolar(preco), precoFpk(preco),
                       i.descricao.left(19), i.descricao.mid(19, 21)});
    }
    lote.descarrega();
}

std::vector<DadosTamanho> tamanhos(const QSqlDatabase& db)
{
    std::vector<DadosTamanho> t;
    // The left join keeps sizes whose series is missing from MODELO_BOMBAS; their family and
    // nozzle kind are then empty.
    QSqlQuery q = exec(db, QStringLiteral("SELECT c.MODELO, c.TAMANHO, m.TIPO_DATASHEET, m.ROSCADA_FLANGEADA, "
                                          "c.FLANGE_DESCARGA_DN2 FROM CONSTRUTIVOS c "
                                          "LEFT JOIN MODELO_BOMBAS m ON m.MODELO = c.MODELO"));
    while (q.next())
        t.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString().trimmed(),
                     q.value(3).toString().trimmed(), dnDoBocal(q.value(4).toString())});
    // Sorted here instead of by ORDER BY, because text collation may differ between the databases.
    std::sort(t.begin(), t.end(), [](const DadosTamanho& a, const DadosTamanho& b) {
        return std::pair(a.modelo, a.tamanho) < std::pair(b.modelo, b.tamanho);
    });
    return t;
}

// Six significant digits: 7.5 gives "7,5" and 10 gives "10", without trailing zeros.
QString potenciaTexto(double valor)
{
    return QString::number(valor, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

QStringList combinacoesMateriais(const QSqlDatabase& db, const QString& modelo)
{
    QStringList l;
    QSqlQuery q = exec(db, QStringLiteral("SELECT DISTINCT COMB_MATL FROM MATERIAIS WHERE MODELO = ?"), {modelo});
    while (q.next())
        l << q.value(0).toString();
    l.sort();
    return l;
}

// Values must be supplied in this same order, with the motor columns between the nozzle kind and
// the code.
QStringList colunasBombas(bool porMotor)
{
    QStringList l{QStringLiteral("MODELO"), QStringLiteral("TAMANHO"), QStringLiteral("COMB_MATL"), QStringLiteral("ROSCADA_FLANGEADA")};
    if (porMotor)
        l << QStringLiteral("FASES_MOTOR") << QStringLiteral("FREQUENCIA_MOTOR") << QStringLiteral("VOLTAGEM_MOTOR")
          << QStringLiteral("POTENCIA_MOTOR") << QStringLiteral("ROTACAO_MOTOR");
    l << QStringLiteral("COD_SYMIX_BOMBA");
    return l;
}

void insere(const QSqlDatabase& db, const QString& tabela, const Colunas& colunas)
{
    insereLinha(db, tabela, colunas);
}

// The key count must be at least 1 and no more than the number of columns. A null key value never
// equals anything in SQL, so such a row is inserted again on each call.
void insereSeFalta(const QSqlDatabase& db, const QString& tabela, const Colunas& colunas, int colunasChave)
{
    QStringList onde;
    QVariantList valores;
    for (int i = 0; i < colunasChave; ++i) {
        onde << colunas[std::size_t(i)].first + QStringLiteral(" = ?");
        valores << colunas[std::size_t(i)].second;
    }
    if (first(db, QStringLiteral("SELECT 1 FROM ") + tabela + QStringLiteral(" WHERE ") + onde.join(QStringLiteral(" AND ")),
              valores))
        return;
    insere(db, tabela, colunas);
}

Colunas chaveFamilia(const QString& numero, const QString& versao, int linha, const QString& familia)
{
    return {{QStringLiteral("NUM_PROPOSTA"), numero},
            {QStringLiteral("VERSAO_PROPOSTA"), versao},
            {QStringLiteral("LINHA_PROPOSTA"), linha},
            {QStringLiteral("TIPO_DATASHEET"), familia}};
}

// The empty record works with textoDe, which then returns empty text for each column asked.
QSqlRecord construtivo(const QSqlDatabase& db, const QString& modelo, const QString& tamanho)
{
    return first(db, QStringLiteral("SELECT * FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"), {modelo, tamanho})
        .value_or(QSqlRecord());
}

QString textoDe(const QSqlRecord& r, const char* coluna)
{
    const int i = r.indexOf(QLatin1String(coluna));
    return i < 0 ? QString() : r.value(i).toString().trimmed();
}

QString material(const QSqlDatabase& db, const QString& modelo, const QString& comb, const QString& peca)
{
    return scalar(db, QStringLiteral("SELECT NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ? AND NOME_PECA = ?"),
                  {modelo, comb, peca})
        .toString();
}

// A number is the last digit of the year, the month in two digits, the division and a five-digit
// counter: March 2025, "SE" and 12 give "503SE00012". The date is read once, so prefix and counter
// row belong to the same year.
QStringList numerosPropostas(const QSqlDatabase& db, int quantos, const QString& divisao)
{
    const QDate hoje = relogio::hoje();
    const QString prefixo =
        QString::number(hoje.year() % 10) + QStringLiteral("%1").arg(hoje.month(), 2, 10, QLatin1Char('0')) + divisao;
    int contador =
        scalar(db, QStringLiteral("SELECT ULTIMO_NUM_PROPOSTA FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = ?"),
               {hoje.year(), divisao})
            .toInt();
    // The counter holds the number the next registration receives: the numbers from it on that are
    // still free are taken, and it is left past the last of them.
    contador = std::max(contador, 1);
    // The counter advances past taken numbers too. Starting at 5 with 00006 in use, a request for
    // two returns 00005 and 00007 and leaves 8.
    QStringList l;
    while (l.size() < quantos) {
        const QString n = prefixo + QStringLiteral("%1").arg(contador++, 5, 10, QLatin1Char('0'));
        if (scalar(db, QStringLiteral("SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ?"), {n}).toInt() == 0)
            l << n;
    }
    // Stored before the caller has registered any proposal, so the returned numbers count as used
    // even if they are not.
    exec(db, QStringLiteral("UPDATE DIV_VENDAS SET ULTIMO_NUM_PROPOSTA = ? WHERE ANO = ? AND COD_DIV_VENDAS = ?"),
         {contador, hoje.year(), divisao});
    return l;
}

} // namespace vortiga::db::apoio
