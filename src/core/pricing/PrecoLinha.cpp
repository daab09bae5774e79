/*
 * Works out what a proposal line costs and stores it. The line's row and the proposal's charges
 * give the rule and percentages, the priced rows are filtered and sorted into items, and
 * calculaPreco turns these into a total and a price per pump. The same path runs on rows fetched
 * query by query or on a LinhaLida read in one batch. PrecosDaLinha keeps a snapshot of the priced
 * rows taken before a change, compares it with the rows afterwards, and rewrites the line and then
 * the proposal's totals when they differ. The last functions derive the motor's share of a line
 * from the same items and charges.
 */
#include "pricing/PrecoLinha.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "proposals/Acessorios.h"
#include "proposals/Fornecimento.h"
#include "proposals/Linhas.h"

#include <QSqlField>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace vortiga::precos {

namespace {

const QString kAcessorios = QStringLiteral("ACESSORIO_LIN_PROPOSTA");
const QString kPecas = QStringLiteral("SOBRESSALENTES");
const QString kLinhas = QStringLiteral("LINHA_PROPOSTA");

bool antesPorBytes(const QString& a, const QString& b)
{
    // QString's own comparison goes by UTF-16 units, which orders characters beyond the basic
    // plane differently from their UTF-8 bytes, hence the conversion.
    return a.toUtf8() < b.toUtf8();
}

// The proposal's charge columns and the line's, in the order of the sheet's charge rows.
const char* const kColunasProposta[kEncargos] = {"PERCENTO_EMBALAGEM", "PERCENTO_FRETE", "PERCENTO_ENCARGOS_FINAN",
                                                 "PERCENTO_OUTROS", "PERCENTO_COMISSAO"};
// One index k means the same charge here, in kColunasProposta, in Percentuais and in the labels of
// rotuloEncargo, and encargoSobre splits the charges by that position. Moving a name in one array
// alone would apply a percentage as another charge.
const char* const kColunasLinha[kEncargos] = {"ENCARGO_EMBALAGEM", "ENCARGO_FRETE", "ENCARGO_FINANCEIRO",
                                              "ENCARGO_OUTROS", "ENCARGO_COMISSAO"};

// A stored charge: a fraction from 0 to 1; empty is nothing.
std::optional<Decimal> fracaoGuardada(const QSqlRecord& r, const char* coluna, const QString& tabela, const QString& onde,
                                      Leitura leitura)
{
    // Null and blank text both give nullopt, which callers tell apart from a stored 0: for a line,
    // a 0 is a charge of its own, an empty column is not.
    const QVariant v = r.value(QLatin1String(coluna));
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return std::nullopt;
    const Decimal d = decimalGuardado(v, tabela, QLatin1String(coluna), onde);
    // A value outside 0 to 1 stops the reading only under Leitura::Recusa; with another mode it is
    // returned as stored, so the caller has to cope with, say, 1.5 (150 %).
    if ((d < Decimal() || d > Decimal(1)) && leitura == Leitura::Recusa)
        throw db::DataError::badValue(tabela, QLatin1String(coluna), v.toString(), onde);
    return d;
}

// Rounded to a whole number, halves to the even neighbour (1234,5 -> 1234; 1235,5 -> 1236).
Decimal inteiroPar(Decimal v)
{
    // Done on the integer micros, so a half is recognised exactly, with no floating point error.
    // Division and remainder truncate towards zero, so a negative value is moved away from zero:
    // -1235.5 gives q = -1235 with a remainder of half a unit, and since q is odd it becomes
    // -1236.
    const std::int64_t escala = Decimal::kEscala;
    const std::int64_t m = v.micros();
    std::int64_t q = m / escala;
    const std::int64_t resto = m % escala; // same sign as m
    const std::int64_t meio = escala / 2;
    const std::int64_t absResto = resto < 0 ? -resto : resto;
    if (absResto > meio || (absResto == meio && (q % 2 != 0)))
        q += m < 0 ? -1 : 1;
    return Decimal::deInteiro(q);
}

// A line's LINHA_PROPOSTA row and its proposal's PROPOSTA row, whole; none when missing.
std::optional<QSqlRecord> linhaGuardada(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha)
{
    return db::first(db,
                     QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                    "LINHA_PROPOSTA = ?"),
                     {numero, versao, linha});
}

} // namespace

EncargosLinha encargosGuardados(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    // A proposal row that is not found is no error here: encargosDaProposta gets an empty optional
    // and answers with the default charges.
    return encargosDaProposta(
        db::first(db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"), {numero, versao}),
        QStringLiteral("%1 / %2").arg(numero, versao));
}

Decimal decimalGuardado(const QVariant& v, const QString& tabela, const QString& coluna, const QString& linha)
{
    // An empty value counts as 0. A number that is finite but that Decimal cannot hold is refused
    // with the table, column and row named, rather than clipped.
    const std::optional<double> d = db::finiteNumber(v, tabela, coluna, linha);
    if (!d)
        return Decimal();
    const std::optional<Decimal> r = Decimal::deDouble(*d);
    if (!r)
        throw db::DataError::badValue(tabela, coluna, v.toString(), linha);
    return *r;
}

qint64 inteiroGuardado(const QVariant& v, const QString& tabela, const QString& coluna, const QString& linha)
{
    // Accepts whole numbers from 0 to the largest int, so callers may narrow the result to int
    // without loss. Empty is 0; 2.5 or -1 throws, naming the row.
    const double d = db::finiteNumber(v, tabela, coluna, linha).value_or(0.0);
    if (d < 0 || d > double(std::numeric_limits<int>::max()) || d != std::trunc(d))
        throw db::DataError::badValue(tabela, coluna, v.toString(), linha);
    return qint64(d);
}

QString rotuloEncargo(int encargo)
{
    static const char* const rotulos[kEncargos] = {"Embalagem", "Frete", "Encargos Financeiros", "Outros", "Comissão"};
    // An index outside the charges gives an empty string instead of reading past the array.
    return encargo >= 0 && encargo < kEncargos ? QString::fromUtf8(rotulos[encargo]) : QString();
}

const Percentuais& percentuaisPadrao()
{
    // Parsed from text so that the fractions are exact: 1 %, 2 % and 2.5 %, with nothing for the
    // last two charges.
    static const Percentuais p{*Decimal::deTexto(QStringLiteral("0.01")), *Decimal::deTexto(QStringLiteral("0.02")),
                               *Decimal::deTexto(QStringLiteral("0.025")), Decimal(), Decimal()};
    return p;
}

RegraPreco regraDaLinha(const QString& tipoSelecao)
{
    // Only "S", spaces around it ignored, selects the editor's rule; an empty or unknown
    // TIPO_SELECAO falls to the sheet's rule.
    return tipoSelecao.trimmed() == QLatin1String("S") ? RegraPreco::Editor : RegraPreco::Planilha;
}

EncargosLinha encargosDaProposta(const std::optional<QSqlRecord>& proposta, const QString& onde, Leitura leitura)
{
    // The defaults replace the whole set only when no charge is other than 0. With just freight
    // stored as 0.03, the other four stay 0 and padrao is not set by this function.
    EncargosLinha e;
    bool algum = false;
    if (proposta)
        for (int k = 0; k < kEncargos; ++k) {
            const std::optional<Decimal> v = fracaoGuardada(*proposta, kColunasProposta[k], QStringLiteral("PROPOSTA"), onde, leitura);
            e.percentuais[size_t(k)] = v.value_or(Decimal());
            algum = algum || (v && !v->ehZero());
        }
    if (!algum) {
        e.percentuais = percentuaisPadrao();
        e.padrao = true;
    }
    return e;
}

EncargosLinha encargosDaLinha(const QSqlRecord& linha, const EncargosLinha& daProposta, const QString& onde,
                              Leitura leitura)
{
    // Starts as a copy of the proposal's charges, so each early return below hands those back with
    // the line's own rule already set. The rule must be set first, because calculaPreco reads it
    // even when the percentages are the proposal's.
    EncargosLinha e = daProposta;
    e.regra = regraDaLinha(linha.value(QStringLiteral("TIPO_SELECAO")).toString());
    e.proprios = false;
    if (e.regra != RegraPreco::Editor)
        return e;
    std::array<std::optional<Decimal>, kEncargos> proprios;
    bool guardados = false;
    for (int k = 0; k < kEncargos; ++k) {
        // A record without one of the ENCARGO_ columns, such as one read from a table lacking
        // them, takes the proposal's charges instead of failing.
        if (linha.indexOf(QLatin1String(kColunasLinha[k])) < 0)
            return e;
        proprios[size_t(k)] = fracaoGuardada(linha, kColunasLinha[k], kLinhas, onde, leitura);
        guardados = guardados || proprios[size_t(k)].has_value();
    }
    // One filled column is enough to make the charges the line's own, even if it holds 0. The
    // empty ones then count as 0 and are not filled from the proposal: packing 0 and the rest
    // empty prices the line with no charges at all.
    if (!guardados)
        return e;
    for (int k = 0; k < kEncargos; ++k)
        e.percentuais[size_t(k)] = proprios[size_t(k)].value_or(Decimal());
    e.proprios = true;
    e.padrao = false;
    return e;
}

EncargosLinha leEncargosDaLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha)
{
    // When the line does not exist the proposal's charges are returned as they are, with the rule
    // they came with.
    const EncargosLinha proposta = encargosGuardados(db, numero, versao);
    const std::optional<QSqlRecord> l = linhaGuardada(db, numero, versao, linha);
    if (!l)
        return proposta;
    return encargosDaLinha(*l, proposta, QStringLiteral("%1 / %2 / %3").arg(numero, versao).arg(linha));
}

bool encargoSobre(RegraPreco regra, int encargo, const QString& chave)
{
    // Under the sheet's rule the supervision item "SUPMONTAGEM" is left out of the base of
    // packing, freight and financial charges but stays in that of the last two. Under the editor's
    // rule all five charges fall on every item.
    return regra == RegraPreco::Editor || encargo > int(Encargo::EncargosFinanceiros) ||
           chave != QLatin1String("SUPMONTAGEM");
}

Decimal fatorEncargos(const EncargosLinha& e, const QString& chave)
{
    // What one item's total is multiplied by to include its charges, matching what calculaPreco
    // adds for it before truncation. With the default charges it is 1 + 0.01 + 0.02 + 0.025 =
    // 1.055, and 1 for "SUPMONTAGEM" under the sheet's rule.
    Decimal f{1};
    for (int k = 0; k < kEncargos; ++k)
        if (encargoSobre(e.regra, k, chave))
            f += e.percentuais[size_t(k)];
    return f;
}

bool passaAoLado(RegraPreco regra, const QString& familiaLinha, const QString& chave)
{
    // The editor's rule prices every key word. The sheet's rule drops "GAXETA" and "KIT" on any
    // line, but "MOTOR" only when the line's family is "B".
    if (regra == RegraPreco::Editor)
        return false;
    return chave == QLatin1String("GAXETA") || chave == QLatin1String("KIT") ||
           (chave == QLatin1String("MOTOR") && familiaLinha == QLatin1String("B"));
}

bool contaNaLinha(RegraPreco regra, const QString& familiaLinha, const QSqlRecord& acessorio)
{
    // Tells for a single accessory record whether it can enter the price, using the tests of
    // itensDaLinha plus the family letter, which that function expects its caller to have
    // filtered. The quantity is not looked at here. Keep the two in step when a filter changes.
    const QVariant preco = acessorio.value(QStringLiteral("VALOR_UNITARIO"));
    const QString chave = acessorio.value(QStringLiteral("ACESSORIO_PARA_BOMBA")).toString();
    return preco.isValid() && !preco.isNull() &&
           acessorio.value(QStringLiteral("TIPO_DATASHEET")).toString() == familiaLinha &&
           !passaAoLado(regra, familiaLinha, chave) && !propostas::foraDoFornecimento(acessorio);
}

Decimal ItemPreco::valorComDesconto() const
{
    // The discount is a fraction taken off the price after the factor: 100 x 1.2 = 120, less 0.10
    // x 120, gives 108. Nothing is rounded to the cent at this stage; that happens on the line's
    // total.
    const Decimal cd = preco * fator;
    return cd - desconto * cd;
}

Decimal ItemPreco::total() const
{
    return Decimal::deInteiro(quantidade) * valorComDesconto();
}

Decimal totalAoCentavo(Decimal total)
{
    return total.arredonda(2);
}

PrecoCalculado calculaPreco(const std::vector<ItemPreco>& itens, const EncargosLinha& encargos, Decimal arredondamento,
                            int bombas, bool pecas)
{
    // Reduces the items to key word and total, the only two things the calculation needs, so both
    // overloads share the same arithmetic.
    std::vector<TotalDoItem> totais;
    totais.reserve(itens.size());
    for (const ItemPreco& i : itens)
        totais.push_back({i.chave, i.total()});
    return calculaPreco(totais, encargos, arredondamento, bombas, pecas);
}

PrecoCalculado calculaPreco(const std::vector<TotalDoItem>& itens, const EncargosLinha& encargos, Decimal arredondamento,
                            int bombas, bool pecas)
{
    // Items of 1000 and a "SUPMONTAGEM" of 200 with the default charges: the sub-total is 1200,
    // the sheet's rule charges 1000 (10 + 20 + 25 = 55) for a sum of 1255, the editor's rule
    // charges 1200 for a sum of 1266. Arithmetic beyond Decimal's range throws ForaDoAlcance,
    // which precoDe turns into a message.
    PrecoCalculado t;
    for (const TotalDoItem& i : itens)
        t.subTotal += i.total;
    Decimal soma = t.subTotal;
    for (int k = 0; k < kEncargos; ++k) {
        Decimal base;
        for (const TotalDoItem& i : itens)
            if (encargoSobre(encargos.regra, k, i.chave))
                base += i.total;
        t.encargos[size_t(k)] = base * encargos.percentuais[size_t(k)];
        soma += t.encargos[size_t(k)];
    }
    // With no pumps the divisor is 1, so a line without a pump count has its total as its unit
    // price and nothing is divided by zero.
    const Decimal divisor = Decimal::deInteiro(bombas > 0 ? bombas : 1);
    if (encargos.regra == RegraPreco::Editor) {
        t.total = totalAoCentavo(soma + arredondamento);
        t.precoUnitario = t.total / divisor;
    } else {
        // The sheet's rule cuts the cents off the sum before adding the rounding value, so a sum
        // of 1255.75 and a rounding of 0.50 give 1255.50, while the editor's rule gives 1256.25.
        t.total = totalAoCentavo(soma.trunca(0) + arredondamento);
        // The shown unit price is truncated after the rounding value is added: (1255 + 0.50) / 2
        // pumps gives 627. Without pumps the rounding value is left out of it, though it is still
        // in the total.
        t.precoUnitario =
            bombas >= 1 ? (soma + arredondamento).divideTruncando(Decimal::deInteiro(bombas), 0) : soma.trunca(0);
    }
    // This, not precoUnitario, is the figure stored for the line. It keeps its decimals (1255.50
    // over 2 pumps is 627.75), and for spare parts it is the total itself, whatever the pump
    // count.
    t.porBomba = pecas ? t.total : t.total / divisor;
    return t;
}

QString sqlItensDaLinha(bool pecas)
{
    // The four placeholders are bound by leItensDaLinha in this order: number, version, line,
    // family. There is no ORDER BY, as itensDaLinha sorts the rows itself.
    return QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND "
                          "TIPO_DATASHEET = ? AND VALOR_UNITARIO IS NOT NULL")
        .arg(pecas ? kPecas : kAcessorios);
}

QStringList chaveItensDaLinha(bool pecas)
{
    // The column that tells the rows of one line and family apart; itensDaLinha keys its snapshot
    // of the rows with it.
    return {pecas ? QStringLiteral("SEQUENCIA") : QStringLiteral("ACESSORIO_PARA_BOMBA")};
}

QString nomeDoItem(const QString& chave, const QString& descricao, const QString& familia)
{
    return descricao.trimmed().isEmpty() ? nomeDoAcessorio(chave, familia) : descricao;
}

db::Pedido pedidoRegistrosDaProposta(const QSqlDatabase& db, const QString& numero, const QString& versao, bool pecas,
                                     bool soComPreco, bool trava)
{
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?%2")
                      .arg(pecas ? kPecas : kAcessorios,
                           soComPreco ? QStringLiteral(" AND VALOR_UNITARIO IS NOT NULL") : QString());
    // The lock is asked for only on a server database, and it lasts until the transaction ends, so
    // a caller that passes `trava` needs one open.
    if (trava && db::isServer(db))
        sql += QStringLiteral(" FOR UPDATE");
    return {sql, {numero, versao}};
}

RegistrosPorLinha leRegistrosDaProposta(const QSqlDatabase& db, const QString& numero, const QString& versao, bool pecas,
                                        bool soComPreco, bool trava)
{
    const db::Pedido p = pedidoRegistrosDaProposta(db, numero, versao, pecas, soComPreco, trava);
    QSqlQuery q = db::exec(db, p.sql, p.valores);
    return registrosDaProposta(q);
}

RegistrosPorLinha registrosDaProposta(QSqlQuery& q)
{
    RegistrosPorLinha r;
    while (q.next()) {
        const QSqlRecord reg = q.record();
        // Grouped by line and family letter together, so rows kept under another family of the
        // same line do not mix with it. Within a group the rows stay in the order the query gave
        // them.
        r[{reg.value(QStringLiteral("LINHA_PROPOSTA")).toInt(), reg.value(QStringLiteral("TIPO_DATASHEET")).toString()}]
            .push_back(reg);
    }
    return r;
}

ItensDaLinha leItensDaLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha,
                            const QString& familia, RegraPreco regra, bool pecas)
{
    std::vector<QSqlRecord> registros;
    QSqlQuery q = db::exec(db, sqlItensDaLinha(pecas), {numero, versao, linha, familia});
    while (q.next())
        registros.push_back(q.record());
    return itensDaLinha(registros, numero, versao, linha, familia, regra, pecas);
}

ItensDaLinha itensDaLinha(const std::vector<QSqlRecord>& registros, const QString& numero, const QString& versao,
                          int linha, const QString& familia, RegraPreco regra, bool pecas)
{
    ItensDaLinha r;
    const QString tabela = pecas ? kPecas : kAcessorios;
    for (const QSqlRecord& reg : registros) {
        if (reg.value(QStringLiteral("VALOR_UNITARIO")).isNull())
            continue;
        // Set before the filters: a line whose priced rows are all passed over still counts as
        // priced, at 0, and precoDe does not go on to its spare parts.
        r.comPrecos = true;
        // Every priced row is recorded here, including those that become no item, so a comparison
        // with a later reading also sees changes in them.
        r.lidas[db::chaveDoRegistro(reg, chaveItensDaLinha(pecas))] = db::textoDoRegistro(reg);
        ItemPreco i;
        if (pecas) {
            i.sequencia = reg.value(QStringLiteral("SEQUENCIA")).toInt();
        } else {
            i.chave = reg.value(QStringLiteral("ACESSORIO_PARA_BOMBA")).toString();
            i.ca6 = reg.value(QStringLiteral("CA6")).toString();
            // What the client supplies is in no price of the maker's, whatever a row of it holds.
            if (passaAoLado(regra, familia, i.chave) || propostas::foraDoFornecimento(reg))
                continue;
        }
        const QString onde = QStringLiteral("%1 / %2 / %3 / %4")
                                 .arg(numero, versao)
                                 .arg(linha)
                                 .arg(pecas ? QString::number(i.sequencia) : i.chave);
        i.descricaoGuardada = reg.value(QStringLiteral("DESCRICAO"));
        i.descricao = pecas ? i.descricaoGuardada.toString() : nomeDoItem(i.chave, i.descricaoGuardada.toString(), familia);
        i.quantidade = inteiroGuardado(reg.value(QStringLiteral("QUANTIDADE")), tabela, QStringLiteral("QUANTIDADE"), onde);
        i.preco = decimalGuardado(reg.value(QStringLiteral("VALOR_UNITARIO")), tabela, QStringLiteral("VALOR_UNITARIO"), onde);
        i.fator = decimalGuardado(reg.value(QStringLiteral("FATOR")), tabela, QStringLiteral("FATOR"), onde);
        i.desconto = decimalGuardado(reg.value(QStringLiteral("PERC_DESCONTO")), tabela, QStringLiteral("PERC_DESCONTO"), onde);
        // A row of no quantity is nothing of the price: not offered, not priced.
        if (i.quantidade == 0)
            continue;
        r.itens.push_back(std::move(i));
    }
    if (pecas)
        std::stable_sort(r.itens.begin(), r.itens.end(),
                         [](const ItemPreco& a, const ItemPreco& b) { return a.sequencia < b.sequencia; });
    else
        std::stable_sort(r.itens.begin(), r.itens.end(),
                         [](const ItemPreco& a, const ItemPreco& b) { return antesPorBytes(a.chave, b.chave); });
    return r;
}

namespace {

// The price of line `l` whose proposal's charges are `daProposta`, its priced rows given by `itensDe`
// (accessory rows, or spare parts with `pecas`).
std::optional<PrecoLinha> precoDe(const std::optional<QSqlRecord>& l, const std::function<EncargosLinha()>& daProposta,
                                  const QString& numero, const QString& versao, int linha,
                                  const std::function<ItensDaLinha(const QString& familia, RegraPreco, bool pecas)>& itensDe)
{
    // The charges come as a function so that they are read only once the line is known to exist.
    if (!l)
        return std::nullopt;
    const QString onde = QStringLiteral("%1 / %2 / %3").arg(numero, versao).arg(linha);
    const QString familia = l->value(QStringLiteral("TIPO_DATASHEET")).toString();
    const EncargosLinha encargos = encargosDaLinha(*l, daProposta(), onde);
    // Accessory rows come first, and the first kind with priced rows decides the price; spare
    // parts count only when there is no priced accessory row, and are not asked for otherwise.
    for (const bool pecas : {false, true}) {
        const ItensDaLinha itens = itensDe(familia, encargos.regra, pecas);
        if (!itens.comPrecos)
            continue;
        PrecoLinha r;
        r.arredondamento = decimalGuardado(l->value(QStringLiteral("VALOR_ARREDONDAMENTO")), kLinhas,
                                           QStringLiteral("VALOR_ARREDONDAMENTO"), onde);
        int bombas = int(inteiroGuardado(l->value(QStringLiteral("QTD_BOMBAS")), kLinhas, QStringLiteral("QTD_BOMBAS"), onde));
        // The quantity of the "BOMBA" row overrides the stored QTD_BOMBAS and is carried in
        // `bombas` to be written back. Without such a row, or with one of quantity 0, which
        // itensDaLinha drops, the stored count is used and the column is left alone.
        for (const ItemPreco& i : itens.itens)
            if (i.chave == QLatin1String("BOMBA")) {
                bombas = int(i.quantidade);
                r.bombas = bombas;
                break;
            }
        try {
            const PrecoCalculado c = calculaPreco(itens.itens, encargos, r.arredondamento, bombas, pecas);
            r.total = c.total;
            r.porBomba = c.porBomba;
        } catch (const Decimal::ForaDoAlcance&) {
            throw PrecoForaDoAlcance(Mensagem("Os valores guardados do item %1 da proposta %2 / %3 são grandes demais "
                                               "para o cálculo do preço.")
                                  .arg(linha)
                                  .arg(numero)
                                  .arg(versao));
        }
        return r;
    }
    return std::nullopt;
}

// The UPDATE that writes price `p` into the line's row.
db::Pedido gravaPreco(const PrecoLinha& p, const QString& numero, const QString& versao, int linha)
{
    // The values must follow the placeholders: the optional pump count sits after the three prices
    // and before the key. VALOR_UNITARIO takes the line's total, while VALOR_UNIT_LIN_PROPOSTA
    // takes the price of one pump.
    QVariantList valores{p.total.paraDouble(), p.arredondamento.paraDouble(), p.porBomba.paraDouble()};
    if (p.bombas)
        valores << *p.bombas;
    valores << numero << versao << linha;
    return {QStringLiteral("UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = ?, VALOR_ARREDONDAMENTO = ?, "
                           "VALOR_UNIT_LIN_PROPOSTA = ?%1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                           "LINHA_PROPOSTA = ?")
                .arg(p.bombas ? QStringLiteral(", QTD_BOMBAS = ?") : QString()),
            valores};
}

// The rows of a line of family letter `familia`.
std::vector<QSqlRecord> daFamilia(const std::vector<QSqlRecord>& registros, const QString& familia)
{
    std::vector<QSqlRecord> r;
    for (const QSqlRecord& reg : registros)
        if (reg.value(QStringLiteral("TIPO_DATASHEET")).toString() == familia)
            r.push_back(reg);
    return r;
}

} // namespace

std::optional<PrecoLinha> precoDasLinhasGuardadas(const QSqlDatabase& db, const QString& numero, const QString& versao,
                                                  int linha)
{
    // Reads the database as it goes: the line, then the charges, then the rows of the line's
    // family, with spare parts fetched only if needed.
    return precoDe(
        linhaGuardada(db, numero, versao, linha), [&] { return encargosGuardados(db, numero, versao); }, numero, versao, linha,
        [&](const QString& familia, RegraPreco regra, bool pecas) {
            return leItensDaLinha(db, numero, versao, linha, familia, regra, pecas);
        });
}

QList<db::Pedido> pedidosLeLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha, bool trava)
{
    // The order of these four queries is a contract with linhaLidaDe, which reads them by
    // position. Only the line's row is locked, and it comes first; the rows of all families are
    // fetched, since the family is not known until the line is read.
    const QVariantList chave{numero, versao, linha};
    const QString onde = QStringLiteral(" WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?");
    return {{QStringLiteral("SELECT * FROM LINHA_PROPOSTA") + onde + (trava && db::isServer(db) ? QStringLiteral(" FOR UPDATE") : QString()),
             chave},
            {QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"), {numero, versao}},
            {QStringLiteral("SELECT * FROM ACESSORIO_LIN_PROPOSTA") + onde, chave},
            {QStringLiteral("SELECT * FROM SOBRESSALENTES") + onde, chave}};
}

LinhaLida linhaLidaDe(std::vector<QSqlQuery>& q, size_t desde)
{
    // Takes four consecutive results starting at `desde`, in the order of pedidosLeLinha, so they
    // may sit inside a larger batch. The queries are consumed, and a batch that is too short
    // throws from at().
    LinhaLida l;
    if (q.at(desde).next())
        l.linha = q[desde].record();
    if (q.at(desde + 1).next())
        l.proposta = q[desde + 1].record();
    while (q.at(desde + 2).next())
        l.acessorios.push_back(q[desde + 2].record());
    while (q.at(desde + 3).next())
        l.pecas.push_back(q[desde + 3].record());
    return l;
}

LinhaLida leLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha, bool trava)
{
    std::vector<QSqlQuery> q = db::execJuntos(db, pedidosLeLinha(db, numero, versao, linha, trava));
    return linhaLidaDe(q);
}

std::optional<PrecoLinha> precoDasLinhas(const LinhaLida& l, const QString& numero, const QString& versao, int linha)
{
    // Same price as precoDasLinhasGuardadas but from rows already in memory, with no query;
    // daFamilia does the family filter that the SQL does there.
    return precoDe(
        l.linha, [&] { return encargosDaProposta(l.proposta, QStringLiteral("%1 / %2").arg(numero, versao)); }, numero, versao,
        linha, [&](const QString& familia, RegraPreco regra, bool pecas) {
            return itensDaLinha(daFamilia(pecas ? l.pecas : l.acessorios, familia), numero, versao, linha, familia, regra, pecas);
        });
}

bool guardaOPreco(const QSqlRecord& linha, const PrecoLinha& p)
{
    // Compared as the columns keep them (double precision).
    const auto igual = [](const QVariant& v, Decimal d) {
        // Both sides go through double and back to Decimal, so a difference smaller than Decimal
        // can express does not count as a change. A null price never matches, so it gets written.
        return !v.isNull() && Decimal::deDouble(v.toDouble()) == Decimal::deDouble(d.paraDouble());
    };
    const auto coluna = [&linha](const char* c) { return linha.value(QLatin1String(c)); };
    const bool bombasIguais =
        !p.bombas || (!coluna("QTD_BOMBAS").isNull() && coluna("QTD_BOMBAS").toDouble() == double(*p.bombas));
    // An empty rounding value is read as 0.
    const bool arredondamentoIgual = coluna("VALOR_ARREDONDAMENTO").isNull() ? p.arredondamento.ehZero()
                                                                              : igual(coluna("VALOR_ARREDONDAMENTO"), p.arredondamento);
    return igual(coluna("VALOR_UNITARIO"), p.total) && arredondamentoIgual &&
           igual(coluna("VALOR_UNIT_LIN_PROPOSTA"), p.porBomba) && bombasIguais;
}

bool regravaPrecoDaLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha)
{
    // Returns true only when the row was written; a line that is missing, has no priced rows or
    // already holds the price gives false. The proposal's totals are not updated here.
    const std::optional<PrecoLinha> p = precoDasLinhasGuardadas(db, numero, versao, linha);
    if (!p)
        return false;
    const std::optional<QSqlRecord> l = linhaGuardada(db, numero, versao, linha);
    if (!l || guardaOPreco(*l, *p))
        return false;
    const db::Pedido u = gravaPreco(*p, numero, versao, linha);
    db::exec(db, u.sql, u.valores);
    return true;
}

// Reads the line with a lock, so it belongs inside the transaction and before the rows are
// changed. The strings are copied, not moved, because leLinha uses them in the same argument list,
// whose evaluation order is not fixed.
PrecosDaLinha::PrecosDaLinha(const QSqlDatabase& db, QString numero, QString versao, int linha)
    : PrecosDaLinha(db, numero, versao, linha, leLinha(db, numero, versao, linha, true))
{
}

PrecosDaLinha::PrecosDaLinha(const QSqlDatabase& db, QString numero, QString versao, int linha, const LinhaLida& lida)
    : db_(db), numero_(std::move(numero)), versao_(std::move(versao)), linha_(linha)
{
    // The line's row was locked first by the read, as the build-up sheet's write-back locks it
    // before the priced rows, so that the two saves on one line wait for each other instead of
    // locking each other out.
    antes_ = retrato(lida);
}

db::RetratoLinhas PrecosDaLinha::retrato(const LinhaLida& l) const
{
    // Every priced row of the line, of any family letter, accessory rows and spare parts: the
    // columns of its price.
    db::RetratoLinhas r;
    const auto retrata = [&r](const std::vector<QSqlRecord>& registros, const QString& chave, const QString& prefixo) {
        for (const QSqlRecord& reg : registros) {
            // A row without a price is left out, so clearing a price looks the same as deleting
            // the row.
            if (reg.isNull(QStringLiteral("VALOR_UNITARIO")))
                continue;
            QSqlRecord c;
            for (const QString& coluna : {QStringLiteral("TIPO_DATASHEET"), chave, QStringLiteral("QUANTIDADE"),
                                          QStringLiteral("VALOR_UNITARIO"), QStringLiteral("FATOR"), QStringLiteral("PERC_DESCONTO")}) {
                // Only these columns are compared; a changed description alone does not cause the
                // line to be priced again.
                c.append(reg.field(coluna));
            }
            // The prefixes "A:" and "S:" keep accessory rows and spare parts apart in the one map,
            // and the family letter in the key does the same for equal key words of two families.
            r[db::chaveDoRegistro(c, {QStringLiteral("TIPO_DATASHEET"), chave}, prefixo)] = db::textoDoRegistro(c);
        }
    };
    retrata(l.acessorios, QStringLiteral("ACESSORIO_PARA_BOMBA"), QStringLiteral("A:"));
    retrata(l.pecas, QStringLiteral("SEQUENCIA"), QStringLiteral("S:"));
    return r;
}

bool PrecosDaLinha::atualiza()
{
    return atualiza(leLinha(db_, numero_, versao_, linha_));
}

bool PrecosDaLinha::atualiza(const LinhaLida& lida)
{
    // An empty result list still counts as written: only nullopt means that nothing was changed.
    return atualiza(lida, {}).has_value();
}

// Returns nullopt when nothing was written; otherwise the results of `releitura`, in its order,
// run after the new totals so that they see them. `lida` must be a reading made after the caller's
// changes.
std::optional<std::vector<QSqlQuery>> PrecosDaLinha::atualiza(const LinhaLida& lida, const QList<db::Pedido>& releitura)
{
    const db::RetratoLinhas agora = retrato(lida);
    if (!db::diferenca(antes_, agora))
        return std::nullopt;
    QList<db::Pedido> escrita;
    if (agora.empty()) {
        // The rows its price came from are gone: so is the price (a line whose price is 0 already,
        // or that is gone, is left as it is).
        const auto zero = [&lida](const char* coluna) { return lida.linha->value(QLatin1String(coluna)).toDouble() == 0.0; };
        // The missing line is tested first because the lambda dereferences it. The UPDATE below
        // clears the two prices and leaves the rounding value and the pump count as they are.
        if (!lida.linha || (zero("VALOR_UNITARIO") && zero("VALOR_UNIT_LIN_PROPOSTA"))) {
            antes_ = agora;
            return std::nullopt;
        }
        escrita << db::Pedido{QStringLiteral("UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = 0, VALOR_UNIT_LIN_PROPOSTA = 0 "
                                             "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                              {numero_, versao_, linha_}};
    } else {
        const std::optional<PrecoLinha> p = precoDasLinhas(lida, numero_, versao_, linha_);
        // There may be no price even with priced rows present, when they all belong to a family
        // other than the line's; the line then keeps what it has.
        if (!p || !lida.linha || guardaOPreco(*lida.linha, *p))
            return std::nullopt;
        escrita << gravaPreco(*p, numero_, versao_, linha_);
    }
    // The line's price with the reads of the totals, then the totals with the caller's read.
    escrita << pedidosDosTotais(numero_, versao_);
    // `escrita` holds exactly one UPDATE before the reads of the totals, so result 0 is the UPDATE
    // and 1 and 2 are those reads. Adding a statement ahead of them would shift the indexes.
    std::vector<QSqlQuery> lidas = db::execJuntos(db_, escrita);
    QList<db::Pedido> totais{totaisDaProposta(numero_, versao_, lidas[1], lidas[2])};
    totais << releitura;
    std::vector<QSqlQuery> depois = db::execJuntos(db_, totais);
    // Drops the result of the totals' own statement, leaving only the caller's.
    depois.erase(depois.begin());
    // Only the line's own row and the proposal's totals were written since the read.
    antes_ = agora;
    return depois;
}

MotorDaLinha motorDaLinha(const std::vector<ItemPreco>& itens, const EncargosLinha& encargos, int bombas,
                          std::optional<Decimal> precoDoConjunto)
{
    MotorDaLinha m;
    m.bombas = bombas > 0 ? bombas : 1;
    // The outer loop gives "ACIONADOR" precedence over "MOTOR" wherever they stand in the list;
    // the first match is kept.
    for (const char* tipo : {"ACIONADOR", "MOTOR"})
        for (const ItemPreco& i : itens)
            if (!m.item && i.chave == QLatin1String(tipo))
                m.item = i;
    // For a "MOTOR CLIENTE" the item is still returned, but the amounts keep their initial values.
    if (!m.item || m.item->ca6 == QLatin1String("MOTOR CLIENTE"))
        return m;
    // Two motors at 1171 with the default charges: 2342 x 1.055 = 2470.81, over 2 pumps 1235.405,
    // rounded to 1235 per set.
    const Decimal linha = m.item->total() * fatorEncargos(encargos, m.item->chave);
    m.porConjunto = inteiroPar(linha / Decimal::deInteiro(m.bombas));
    // The motor is never worth more than the set it belongs to, and the floor of 0 comes after
    // this cap so that a negative set price also ends at 0.
    if (precoDoConjunto && *precoDoConjunto < m.porConjunto)
        m.porConjunto = *precoDoConjunto;
    if (m.porConjunto < Decimal())
        m.porConjunto = Decimal();
    // Multiplied back from the rounded price, so the sets add up exactly: 1235 x 2 = 2470, not
    // 2470.81.
    m.total = m.porConjunto * Decimal::deInteiro(m.bombas);
    return m;
}

bool modeloComMotorAparte(const QString& modelo)
{
    return modelo != QLatin1String("ZOQ");
}

bool motorImpressoAparte(bool pedido, const QString& modelo, const MotorDaLinha& motor)
{
    return pedido && modeloComMotorAparte(modelo) && !motor.ehZero();
}

} // namespace vortiga::precos
