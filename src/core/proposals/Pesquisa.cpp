/*
 * Builds and runs the proposal searches and reads one proposal version in full. A search takes its
 * columns, titles and order from one table entry per kind, narrows the rows by the typed text and
 * by the user's role, and returns text cells with the key of the version. leConsulta takes such a
 * key, checks that the user may see the version, and fills the header and items from two batches
 * of queries. NULLs become empty text on both paths, so a grid can show the results as they are.
 */
#include "proposals/Pesquisa.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "proposals/Acesso.h"
#include "proposals/Consulta.h"
#include "proposals/Projeto.h"
#include "proposals/Status.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <tuple>

namespace vortiga::propostas {

namespace {

struct DadosPesquisa {
    const char* rotulo;
    const char* colunas;  // the selected columns of the table (alias T), in the order of the titles
    const char* coluna;   // the searched column
    const char* ordem;    // text columns ordered first
    QStringList titulos;
};

// The enum value is the index into this array, so the entries must stay in the order of
// TipoPesquisa; a new kind needs its entry at the same position. The array is built on the first
// call and the returned reference stays valid for the rest of the program.
const DadosPesquisa& dados(TipoPesquisa t)
{
    static const DadosPesquisa d[] = {
        {"Num.Prop", "T.NUM_PROPOSTA, T.VERSAO_PROPOSTA, T.NOME_FANTASIA", "T.NUM_PROPOSTA", "T.NUM_PROPOSTA",
         {QStringLiteral("Num.Prop"), QStringLiteral("Rev."), QStringLiteral("Cliente")}},
        {"Cliente", "T.NOME_FANTASIA, T.NUM_PROPOSTA, T.VERSAO_PROPOSTA", "T.NOME_FANTASIA",
         "T.NOME_FANTASIA, T.NUM_PROPOSTA",
         {QStringLiteral("Cliente"), QStringLiteral("Num.Prop"), QStringLiteral("Rev.")}},
        {"Modelo", "T.MODELO, T.TAMANHO, T.NUM_PROPOSTA, T.VERSAO_PROPOSTA", "T.MODELO",
         "T.MODELO, T.TAMANHO, T.NUM_PROPOSTA",
         {QStringLiteral("Modelo"), QStringLiteral("Tamanho"), QStringLiteral("Num.Prop"), QStringLiteral("Rev.")}},
        {"Ref.Cli.", "T.NUM_SOLICITACAO_CLIENTE, T.NOME_FANTASIA, T.NUM_PROPOSTA, T.VERSAO_PROPOSTA",
         "T.NUM_SOLICITACAO_CLIENTE", "T.NUM_SOLICITACAO_CLIENTE, T.NOME_FANTASIA, T.NUM_PROPOSTA",
         {QStringLiteral("Ref.Cliente"), QStringLiteral("Cliente"), QStringLiteral("Num.Prop"), QStringLiteral("Rev.")}},
        {"Projeto", "T.NOME_PROJETO, T.NOME_FANTASIA, T.NUM_PROPOSTA, T.VERSAO_PROPOSTA", "T.NOME_PROJETO",
         "T.NOME_PROJETO, T.NOME_FANTASIA, T.NUM_PROPOSTA",
         {QStringLiteral("Projeto"), QStringLiteral("Cliente"), QStringLiteral("Num.Prop"), QStringLiteral("Rev.")}},
    };
    return d[static_cast<int>(t)];
}

// A stored number as the grids show it: general form, decimal comma; empty for NULL.
QString textoNumero(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return v.toString();
    // Twelve significant digits hide binary rounding: 0.1 + 0.2 gives "0,3" and 1234.5 gives
    // "1234,5". From 1e12 upwards the general form turns to an exponent.
    return QString::number(d, 'g', 12).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A stored amount of money: "##0.00", decimal comma; empty for NULL.
QString textoDinheiro(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    const std::optional<Decimal> d = Decimal::deDouble(v.toDouble());
    // An amount that deDouble cannot turn into a Decimal is shown as its raw text instead of being
    // dropped.
    return d ? textoValor(*d) : v.toString();
}

} // namespace

QString rotuloPesquisa(TipoPesquisa t)
{
    return QString::fromUtf8(dados(t).rotulo);
}

QStringList titulosPesquisa(TipoPesquisa t)
{
    return dados(t).titulos;
}

// The statement and its values grow side by side. Binding is by position, so each condition added
// to the SQL must append its values at the same moment and in the same order.
std::vector<ResultadoPesquisa> pesquisaConsulta(const QSqlDatabase& db, const Autor& autor, TipoPesquisa tipo,
                                                Palavra palavra, const QString& texto)
{
    const DadosPesquisa& d = dados(tipo);
    // Only the typed text is put in capitals here; the column gets the same treatment from UPPER
    // in the statement, and both are needed for a match regardless of case.
    const QString procurado = texto.toUpper();
    QString sql = QStringLiteral("SELECT %1 FROM ").arg(QString::fromLatin1(d.colunas));
    // A line search reaches its lines through the proposal's role rule.
    sql += tipo == TipoPesquisa::Modelo
               ? QStringLiteral("LINHA_PROPOSTA T JOIN PROPOSTA P ON P.NUM_PROPOSTA = T.NUM_PROPOSTA "
                                "AND P.VERSAO_PROPOSTA = T.VERSAO_PROPOSTA")
               : QStringLiteral("PROPOSTA T");
    const QString coluna = QString::fromLatin1(d.coluna);
    QVariantList valores;
    if (palavra == Palavra::Exata) {
        sql += QStringLiteral(" WHERE UPPER(%1) = ?").arg(coluna);
        valores << procurado;
    } else {
        // The escape character declared here must be the one db::likePrefixo puts before a typed
        // "%" or "_". Without the clause those characters would act as wildcards.
        sql += QStringLiteral(" WHERE UPPER(%1) LIKE ? ESCAPE '!'").arg(coluna);
        valores << db::likePrefixo(procurado);
    }
    sql += QStringLiteral(" AND T.NUM_PROPOSTA <> ?");
    valores << kNumProjeto;
    // This extends the WHERE, so it has to come before the ORDER BY. In a search by model T is the
    // line table, and the role rule is about the proposal, hence the alias P there.
    acrescentaAcesso(sql, valores, autor.cargo, autor.codigo,
                     tipo == TipoPesquisa::Modelo ? QStringLiteral("P") : QStringLiteral("T"));
    // The version comes after the kind's own columns, so revisions of one proposal stay together
    // in order when those columns are equal.
    sql += QStringLiteral(" ORDER BY ") +
           db::ordemBytes(db, QString::fromLatin1(d.ordem) + QStringLiteral(", T.VERSAO_PROPOSTA"));
    // Several lines of one version can share model and size; the line number gives them a fixed
    // order. It stays outside ordemBytes, which is handed the text columns.
    if (tipo == TipoPesquisa::Modelo)
        sql += QStringLiteral(", T.LINHA_PROPOSTA");

    // The number of titles decides how many columns are read, so the titles and the selected
    // columns of a DadosPesquisa entry must match in count and order.
    const int n = static_cast<int>(d.titulos.size());
    // The key is found by title because its place varies: cells 0 and 1 in a search by number, 2
    // and 3 in one by model. Every kind must therefore carry both titles, since at(-1) would be
    // out of range.
    const int iNumero = d.titulos.indexOf(QStringLiteral("Num.Prop"));
    const int iVersao = d.titulos.indexOf(QStringLiteral("Rev."));
    std::vector<ResultadoPesquisa> r;
    QSqlQuery q = db::exec(db, sql, valores);
    while (q.next()) {
        ResultadoPesquisa linha;
        for (int i = 0; i < n; ++i)
            linha.celulas << (q.value(i).isNull() ? QString() : q.value(i).toString());
        linha.chave = {linha.celulas.at(iNumero), linha.celulas.at(iVersao)};
        r.push_back(std::move(linha));
    }
    return r;
}

QString textoClasse(const QString& codigo)
{
    // Trimming lets a code padded by a fixed-width column, such as "C ", still match.
    const QString c = codigo.trimmed();
    if (c == QLatin1String("C"))
        return QStringLiteral("Compra");
    if (c == QLatin1String("E"))
        return QStringLiteral("Estimativa");
    if (c == QLatin1String("P"))
        return QStringLiteral("Projeto");
    if (c == QLatin1String("R"))
        return QStringLiteral("Concorrencia");
    return {};
}

DetalheConsulta leConsulta(const QSqlDatabase& db, const Autor& autor, const Chave& chave)
{
    // The proposal's row (which the visibility check reads) with its lines: one round trip; then the
    // names of its coordinator and estimator with its contact's position: one more.
    std::vector<QSqlQuery> lidas =
        db::execJuntos(db, {{QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                             {chave.numero, chave.versao}},
                            {QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                                            "ORDER BY LINHA_PROPOSTA"),
                             {chave.numero, chave.versao}}});
    const std::optional<QSqlRecord> p = lidas[0].next() ? std::optional<QSqlRecord>(lidas[0].record()) : std::nullopt;
    // This runs before the test for a missing row, so exigeVisivel may be handed an empty p.
    // Passing the row saves a second read of it.
    exigeVisivel(db, autor, chave.numero, chave.versao, p);
    if (!p)
        throw AlteracaoRecusada(MotivoRecusa::PropostaInexistente,
                                Mensagem("A proposta %1 revisão %2 não foi encontrada.").arg(chave.numero).arg(chave.versao));
    // The lambda dereferences p, so it may only be used after the missing row has been ruled out
    // above.
    const auto texto = [&p](const char* c) { return db::text(*p, QString::fromLatin1(c)); };
    DetalheConsulta d;
    d.chave = chave;
    // The snapshot comes from the same record as the fields shown, so a later comparison is
    // against exactly what the user saw.
    d.lida = retratoDaProposta(*p);
    d.cliente = texto("NOME_FANTASIA");
    d.contato = texto("CONTATO");
    d.cargo = texto("CARGO_CONTATO");
    d.depto = texto("DEPTO");
    d.projeto = texto("NOME_PROJETO");
    d.cidade = texto("CIDADE_PROJETO");
    d.estado = texto("UF_PROJETO");
    d.solicitacao = texto("NUM_SOLICITACAO_CLIENTE");
    d.dataConsulta = p->value(QStringLiteral("DATA_CONSULTA")).toDate();
    d.dataVencimento = p->value(QStringLiteral("DATA_VENCIMENTO")).toDate();
    d.dataProposta = p->value(QStringLiteral("DATA_PROPOSTA")).toDate();
    d.quantidadeItens = textoNumero(p->value(QStringLiteral("QUANTIDADE_ITENS")));
    d.valorTotal = textoDinheiro(p->value(QStringLiteral("VALOR_TOTAL_PROPOSTA")));
    d.status = texto("STATUS");
    d.comentarios = texto("COMENTARIOS_PROPOSTA");
    d.classe = textoClasse(texto("CLASSE_PROPOSTA"));
    // This batch cannot join the first one: the two codes and the contact's three-part key come
    // out of the proposal row just read.
    std::vector<QSqlQuery> nomes =
        db::execJuntos(db, {pedidoNomesCoordenadores(texto("COD_COORDENADOR"), texto("COD_ORCAMENTISTA")),
                            {QStringLiteral("SELECT CARGO FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?"),
                             {d.cliente, d.contato, d.depto}}});
    std::tie(d.coordenador, d.orcamentista) = nomesCoordenadoresDe(nomes[0], texto("COD_COORDENADOR"), texto("COD_ORCAMENTISTA"));
    // d.cargo holds the position written in the proposal, while this one comes from the contact's
    // own row, so the two can differ.
    d.cargoCadastro = nomes[1].next() ? db::text(nomes[1].record(), QStringLiteral("CARGO")) : QString();

    // Index 1 is the line query, second in the first batch. Its rows already come ordered by line
    // number, and a version without lines leaves itens empty.
    QSqlQuery& q = lidas[1];
    while (q.next()) {
        const auto v = [&q](const char* c) { return q.value(QString::fromLatin1(c)); };
        const auto t = [&v](const char* c) { return v(c).isNull() ? QString() : v(c).toString(); };
        ItemConsulta i;
        i.linha = textoNumero(v("LINHA_PROPOSTA"));
        i.tag = t("TAG");
        i.quantidade = textoNumero(v("QTD_BOMBAS"));
        i.modelo = t("MODELO");
        i.tamanho = t("TAMANHO");
        i.valorTotal = textoDinheiro(v("VALOR_UNITARIO"));
        i.valorUnitario = textoDinheiro(v("VALOR_UNIT_LIN_PROPOSTA"));
        i.rotacao = textoNumero(v("ROTACAO_NOMINAL"));
        i.datasheet = t("TIPO_DATASHEET");
        i.selecao = t("TIPO_SELECAO");
        i.liquido = t("LIQUIDO_BOMBEAR");
        i.temperatura = textoNumero(v("TEMPERATURA_OPERACAO"));
        i.vazao = textoNumero(v("VAZAO_NOMINAL"));
        i.altura = textoNumero(v("ALTURA_MANOMETRICA_TOTAL"));
        i.rendimento = textoNumero(v("RENDIMENTO_NOMINAL"));
        i.motor = textoNumero(v("MOTOR_RECOMENDADO"));
        d.itens.push_back(std::move(i));
    }
    return d;
}

} // namespace vortiga::propostas
