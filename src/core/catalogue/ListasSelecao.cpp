/*
 * Answers the lookups of the duty-point form from two kinds of table. Catalogue data goes through
 * db::Leitura values built by small leitura functions, so that a read sent ahead in a batch and
 * the later single lookup use the same statement and bound values. Proposal data is read by
 * db::first, db::exec or a joint db::leJuntos, after a check that the table exists. A header is
 * turned into a CabecalhoProposta without failing on a damaged item count; the error is raised
 * only when free items are worked out from it. The item functions come in pairs, one that reads
 * the database and one that works on data already read.
 */
#include "catalogue/ListasSelecao.h"

#include "db/Memoria.h"
#include "db/Sql.h"
#include "units/Unidades.h"

#include <QSqlRecord>
#include <algorithm>
#include <cmath>

namespace vortiga::catalogo {

QString chaveOrdem(const QString& texto)
{
    // Form D splits an accented letter into its base letter and combining marks, so "Á" becomes
    // "A" plus an acute accent. The loop can then drop the marks by category and fold the case of
    // the rest, giving "agua" for "Água". A letter with no decomposition, such as "ø", keeps its
    // shape.
    const QString decomposto = texto.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(decomposto.size());
    for (const QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing)
            r.append(c.toCaseFolded());
    return r;
}

QStringList ordenada(QStringList lista)
{
    // Names with equal keys fall back to the plain text comparison, so the result does not depend
    // on the order of the input: "Agua" and "Água" share the key "agua", and "Agua" comes first
    // because "A" has the lower code.
    std::stable_sort(lista.begin(), lista.end(), [](const QString& a, const QString& b) {
        const QString ka = chaveOrdem(a), kb = chaveOrdem(b);
        return ka == kb ? a < b : ka < kb;
    });
    return lista;
}

namespace {

// The reads of a series of the duty-point form, each kept for the session.
db::Leitura leituraSerie(const QString& modelo)
{
    return db::doCatalogo(QStringLiteral("SELECT COM_CURVA, SELECAO_PROJETISTA, TIPO_DATASHEET, ROSCADA_FLANGEADA "
                                         "FROM MODELO_BOMBAS WHERE MODELO = ?"),
                          {modelo});
}
// The picture and the description text of a series, read together (each the first row of its table).
db::Leitura leituraImagemETexto(const QString& modelo)
{
    // Two scalar subqueries give one row even when either table has nothing for the series; the
    // missing part is NULL and the other still arrives. The model is bound twice, once for each
    // placeholder.
    return db::doCatalogo(QStringLiteral("SELECT (SELECT BLOB_IMAGEM FROM MODELO_BOMBAS_IMAGEM WHERE MODELO = ? LIMIT 1), "
                                         "(SELECT BLOB_MEMO FROM MODELO_BOMBAS_MEMO WHERE MODELO = ? LIMIT 1)"),
                          {modelo, modelo});
}
db::Leitura leituraLiquidos(const QString& modelo)
{
    // The IN subquery yields each LIQUIDO row once, however many COMB_MATERIAIS rows name it.
    // There is no ORDER BY because liquidosDaSerie sorts by chaveOrdem.
    return db::doCatalogo(QStringLiteral("SELECT COD_LIQUIDO, DESC_LIQUIDO_PORT, DENSIDADE FROM LIQUIDO WHERE COD_LIQUIDO IN "
                                         "(SELECT COD_LIQUIDO FROM COMB_MATERIAIS WHERE MODELO = ?)"),
                          {modelo});
}
db::Leitura leituraCombinacoes(const QString& modelo, int codLiquido)
{
    // The placeholders take the liquid first and then the model, the reverse of the parameter
    // order. DISTINCT works on the pair, so a code stored with two descriptions gives two rows.
    return db::doCatalogo(QStringLiteral("SELECT DISTINCT COMB_MATL, COMB_DESC_MATL FROM COMB_MATERIAIS_DETALHE "
                                         "WHERE COD_LIQUIDO = ? AND MODELO = ? ORDER BY COMB_MATL"),
                          {codLiquido, modelo});
}

std::optional<QSqlRecord> primeira(const QSqlDatabase& db, const db::Leitura& l)
{
    return db::primeiraDoCatalogo(db, l.sql, l.valores);
}

// One read serves both imagemSerie and textoSerie, which pick column 0 and column 1 of the same
// row.
std::optional<QSqlRecord> imagemETexto(const QSqlDatabase& db, const QString& modelo)
{
    return primeira(db, leituraImagemETexto(modelo));
}

QString campo(const QSqlRecord& rec, const char* nome)
{
    const int i = rec.indexOf(QLatin1String(nome));
    // The header is read with SELECT *, so a column the table lacks is found only here, as index
    // -1, and reads as empty text.
    return i < 0 ? QString() : rec.value(i).toString();
}

} // namespace

// ---- Proposal header and items ----------------------------------------------------------------

std::optional<int> quantidadeItens(const QVariant& valor)
{
    std::optional<double> v;
    try {
        v = db::finiteNumber(valor, QStringLiteral("PROPOSTA"), QStringLiteral("QUANTIDADE_ITENS"));
    } catch (const db::DataError&) {
        // Damage is reported as an empty optional instead of an exception, so a proposal with a
        // bad count can still show the rest of its header.
        return std::nullopt;
    }
    if (!v || *v <= 0)
        return 0;
    // The bound is one above the maximum because the fraction is cut off afterwards: 1998.7 passes
    // and counts as 1998, while 1999 is refused. Testing before the cast also keeps a huge double
    // from overflowing the int.
    if (*v >= kMaxItensProposta + 1)
        return std::nullopt;
    return static_cast<int>(std::trunc(*v));
}

namespace {

const QString kSqlCabecalho = QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?");
const QString kSqlLinhas =
    QStringLiteral("SELECT LINHA_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                   "ORDER BY LINHA_PROPOSTA");

CabecalhoProposta cabecalhoLido(const std::optional<QSqlRecord>& r)
{
    CabecalhoProposta c;
    if (!r)
        return c;
    c.existe = true;
    const QVariant itens = r->value(QStringLiteral("QUANTIDADE_ITENS"));
    const std::optional<int> n = quantidadeItens(itens);
    // A damaged count becomes 0 here, and its stored text goes into itensDanificados. That text is
    // what lets itensSemLinha tell damage from a real 0 and throw.
    c.quantidadeItens = n.value_or(0);
    if (!n)
        c.itensDanificados = itens.toString();
    c.moeda = campo(*r, "MOEDA");
    c.nomePadraoUnitario = campo(*r, "NOME_PADRAO_UNITARIO");
    c.status = campo(*r, "STATUS");
    c.cliente = campo(*r, "NOME_FANTASIA");
    c.projeto = campo(*r, "NOME_PROJETO");
    return c;
}

} // namespace

CabecalhoProposta cabecalhoProposta(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    if (!db::tableExists(db, QStringLiteral("PROPOSTA")))
        return {};
    return cabecalhoLido(db::first(db, kSqlCabecalho, {numero, versao}));
}

QList<int> linhasDaProposta(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    QList<int> r;
    if (!db::tableExists(db, QStringLiteral("LINHA_PROPOSTA")))
        return r;
    QSqlQuery q = db::exec(db, kSqlLinhas, {numero, versao});
    while (q.next())
        r << q.value(0).toInt();
    return r;
}

namespace {

// The header's and the lines' reads of a proposal, after `antes` (sent with them in one round trip),
// and both made of what they read; the rows of `antes` into `lidasAntes`.
CabecalhoELinhas leComCabecalhoELinhas(const QSqlDatabase& db, const QString& numero, const QString& versao,
                                       const QList<db::Leitura>& antes, std::vector<db::Linhas>* lidasAntes = nullptr)
{
    const bool comProposta = db::tableExists(db, QStringLiteral("PROPOSTA"));
    const bool comLinhas = db::tableExists(db, QStringLiteral("LINHA_PROPOSTA"));
    // The results come back in the order of this list: the caller's reads, then the header, then
    // the lines. A read whose table is absent is left out, so the positions after `antes` vary.
    QList<db::Leitura> leituras = antes;
    if (comProposta)
        leituras.append({kSqlCabecalho, {numero, versao}});
    if (comLinhas)
        leituras.append({kSqlLinhas, {numero, versao}});
    std::vector<db::Linhas> lidas = db::leJuntos(db, leituras);
    CabecalhoELinhas r;
    // Steps past the caller's reads. With three of them and both tables present, the header is at
    // 3 and the lines at 4; without PROPOSTA the lines are at 3.
    size_t i = size_t(antes.size());
    if (comProposta) {
        r.cabecalho = cabecalhoLido(lidas[i].empty() ? std::nullopt : std::optional<QSqlRecord>(lidas[i].front()));
        ++i;
    }
    if (comLinhas)
        for (const QSqlRecord& l : lidas[i])
            r.linhas << l.value(0).toInt();
    // Cuts off the header and line results so the caller gets exactly one entry for each of its
    // own reads. This must come last, since the steps above still use those results.
    if (lidasAntes) {
        lidas.resize(size_t(antes.size()));
        *lidasAntes = std::move(lidas);
    }
    return r;
}

} // namespace

AberturaPonto leAberturaPonto(const QSqlDatabase& db, const QString& numero, const QString& versao,
                              const QString& nomeInstalacao)
{
    const db::Pedido instalacao = pedidoInstalacao(nomeInstalacao);
    std::vector<db::Linhas> lidas;
    // Only the installation's rows are used below, at index 0 because that read is first in the
    // list. The unit standards and the applications are sent along for what they leave in the
    // session's memory.
    CabecalhoELinhas c = leComCabecalhoELinhas(
        db, numero, versao, {{instalacao.sql, instalacao.valores}, leituraPadroes(), leituraAplicacoes()}, &lidas);
    AberturaPonto a;
    a.instalacao = instalacaoLida(lidas[0], nomeInstalacao);
    a.cabecalho = std::move(c.cabecalho);
    a.linhas = std::move(c.linhas);
    return a;
}

QStringList itensSemLinha(const CabecalhoProposta& c, const QList<int>& linhas, const QString& numero,
                          const QString& versao)
{
    // Checked before anything else, because a damaged count is held as 0 and would otherwise look
    // like a proposal with no free items.
    if (!c.itensDanificados.isEmpty())
        throw db::DataError::badValue(QStringLiteral("PROPOSTA"), QStringLiteral("QUANTIDADE_ITENS"), c.itensDanificados,
                                      numero + QStringLiteral(" / ") + versao);
    QStringList r;
    for (int i = 1; i <= c.quantidadeItens; ++i)
        if (!linhas.contains(i))
            r << QString::number(i);
    return r;
}

CabecalhoELinhas leCabecalhoELinhas(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    return leComCabecalhoELinhas(db, numero, versao, {});
}

QStringList itensSemLinha(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    const CabecalhoELinhas c = leCabecalhoELinhas(db, numero, versao);
    // The overload throws on a damaged count before it looks at the lines, so an empty list is
    // enough in that case.
    return itensSemLinha(c.cabecalho, c.cabecalho.itensDanificados.isEmpty() ? c.linhas : QList<int>{}, numero, versao);
}

QStringList itensOferecidos(const CabecalhoProposta& c, const QList<int>& linhas, const QString& numero,
                            const QString& versao)
{
    const QStringList livres = itensSemLinha(c, linhas, numero, versao);
    // A proposal that does not exist also has no free items, and the second test keeps it from
    // being offered item 1. An existing one with count 0 and no lines goes on and gets "1".
    if (!livres.isEmpty() || !c.existe)
        return livres;
    // Every item 1..QUANTIDADE_ITENS has a line, so the highest line is at least the item count.
    const int proximo = (linhas.isEmpty() ? 0 : *std::max_element(linhas.begin(), linhas.end())) + 1;
    if (proximo > kMaxItensProposta)
        return {};
    return {QString::number(proximo)};
}

QStringList itensOferecidos(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    const CabecalhoELinhas c = leCabecalhoELinhas(db, numero, versao);
    return itensOferecidos(c.cabecalho, c.cabecalho.itensDanificados.isEmpty() ? c.linhas : QList<int>{}, numero, versao);
}

// ---- Applications and series ------------------------------------------------------------------

db::Leitura leituraAplicacoes()
{
    return db::doCatalogo(QStringLiteral("SELECT APLICACAO_APL FROM APLICACAO"));
}

QStringList aplicacoes(const QSqlDatabase& db)
{
    // Takes its statement from leituraAplicacoes, the same one leAberturaPonto sends ahead; a
    // separate copy of the text could drift from it and miss the kept rows.
    return db::colunaDoCatalogo(db, leituraAplicacoes().sql);
}

QStringList modelosDaAplicacao(const QSqlDatabase& db, const QString& aplicacao)
{
    return db::colunaDoCatalogo(db, QStringLiteral("SELECT MODELO FROM APLICACAO_MODELO WHERE APLICACAO_APL = ?"), {aplicacao});
}

SerieInfo serie(const QSqlDatabase& db, const QString& modelo)
{
    SerieInfo s;
    // Set before the read, so the name is present even when no row is found; `existe` is what
    // tells the two cases apart.
    s.modelo = modelo;
    const auto r = primeira(db, leituraSerie(modelo));
    if (!r)
        return s;
    s.existe = true;
    s.comCurva = db::text(r, QStringLiteral("COM_CURVA"));
    s.selecaoProjetista = db::text(r, QStringLiteral("SELECAO_PROJETISTA"));
    s.tipoDatasheet = db::text(r, QStringLiteral("TIPO_DATASHEET"));
    s.roscadaFlangeada = db::text(r, QStringLiteral("ROSCADA_FLANGEADA"));
    return s;
}

void antecipaSerie(const QSqlDatabase& db, const QString& modelo, int codLiquido)
{
    // These must be the same builders that serie, imagemSerie, textoSerie, liquidosDaSerie and
    // combinacoesMateriais use, with the same values, or those calls would not find what was read
    // ahead.
    QList<db::Leitura> l{leituraSerie(modelo), leituraImagemETexto(modelo), leituraLiquidos(modelo),
                         leituraCombinacoes(modelo, codLiquido)};
    // A liquid the series does not pump is let go (the form then lists the combinations of none).
    if (codLiquido != 0)
        l.append(leituraCombinacoes(modelo, 0));
    // The returned rows are dropped on purpose; the call is made for what it keeps in memory.
    db::leJuntos(db, l);
}

bool mostraAlerta(const SerieInfo& s, const QString& numeroProposta)
{
    // Only an exact "N" raises the alert. A series with no row has empty fields and raises none.
    if (s.comCurva == QLatin1String("N"))
        return true;
    return numeroProposta == QLatin1String("PROJETISTA") && s.selecaoProjetista == QLatin1String("N");
}

QByteArray imagemSerie(const QSqlDatabase& db, const QString& modelo)
{
    const auto r = imagemETexto(db, modelo);
    return r && !r->value(0).isNull() ? r->value(0).toByteArray() : QByteArray();
}

QString textoSerie(const QSqlDatabase& db, const QString& modelo)
{
    const auto r = imagemETexto(db, modelo);
    return r && !r->value(1).isNull() ? r->value(1).toString() : QString();
}

// ---- Liquids and materials --------------------------------------------------------------------

QList<Liquido> liquidosDaSerie(const QSqlDatabase& db, const QString& modelo)
{
    QList<Liquido> r;
    const db::Leitura leitura = leituraLiquidos(modelo);
    for (const QSqlRecord& l : db::leCatalogo(db, leitura.sql, leitura.valores))
        r << Liquido{l.value(0).toInt(), l.value(1).toString(), l.value(2).toDouble()};
    // Unlike ordenada, this has no second criterion: liquids whose names differ only in accents or
    // case stay in the order the database returned them.
    std::stable_sort(r.begin(), r.end(),
                     [](const Liquido& a, const Liquido& b) { return chaveOrdem(a.descricao) < chaveOrdem(b.descricao); });
    return r;
}

Liquido liquidoPorNome(const QSqlDatabase& db, const QString& descricao)
{
    Liquido l;
    const auto r = db::primeiraDoCatalogo(db, QStringLiteral("SELECT COD_LIQUIDO, DENSIDADE FROM LIQUIDO WHERE DESC_LIQUIDO_PORT = ?"),
                                    {descricao});
    // The name must match the stored one as the database compares it. With no match the
    // description stays empty too, not just the code and density.
    if (!r)
        return l;
    l.codigo = r->value(0).toInt();
    l.descricao = descricao;
    l.densidade = r->value(1).toDouble();
    return l;
}

QList<CombinacaoMateriais> combinacoesMateriais(const QSqlDatabase& db, const QString& modelo, int codLiquido)
{
    QList<CombinacaoMateriais> r;
    const db::Leitura leitura = leituraCombinacoes(modelo, codLiquido);
    for (const QSqlRecord& l : db::leCatalogo(db, leitura.sql, leitura.valores))
        r << CombinacaoMateriais{l.value(0).toString(), l.value(1).toString()};
    return r;
}

MateriaisCombinacao materiaisDaCombinacao(const QSqlDatabase& db, const QString& modelo, const QString& combMatl)
{
    MateriaisCombinacao m;
    QString carcaca;
    // A flag rather than a test for empty text: a "CORPO" row with a blank material still counts
    // as the body and keeps the casing from replacing it.
    bool temCorpo = false;
    for (const QSqlRecord& l : db::leCatalogo(
             db,
             QStringLiteral("SELECT NOME_PECA, NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ? "
                            "ORDER BY NOME_PECA"),
             {modelo, combMatl})) {
        // Spaces around the part name and its case are ignored, so " Corpo " matches "CORPO".
        const QString peca = l.value(0).toString().trimmed().toUpper();
        const QString material = l.value(1).toString();
        if (peca == QLatin1String("CORPO")) {
            m.corpo = material;
            temCorpo = true;
        } else if (peca == QStringLiteral("CARCAÇA")) {
            // The casing is held aside until all rows are read, so the choice does not depend on
            // which part comes first. The literal is a QStringLiteral because QLatin1String would
            // misread the "Ç" of a UTF-8 source.
            carcaca = material;
        } else if (peca == QLatin1String("ROTOR"))
            m.rotor = material;
        else if (peca == QLatin1String("EIXO"))
            m.eixo = material;
    }
    if (!temCorpo)
        m.corpo = carcaca;
    return m;
}

// ---- Speeds -----------------------------------------------------------------------------------

QList<int> rotacoes(const QSqlDatabase& db, const QString& modelo, int frequencia)
{
    QList<int> r;
    for (const QSqlRecord& l :
         db::leCatalogo(db, QStringLiteral("SELECT DISTINCT ROTACAO FROM CURVA_BOMBA WHERE MODELO = ? AND FREQ = ? ORDER BY ROTACAO"),
                        {modelo, frequencia}))
        r << l.value(0).toInt();
    return r;
}

// ---- Characteristic curves ------------------------------------------------------------------------

QStringList modelosComCurva(const QSqlDatabase& db)
{
    // Looks at the curve points, while tamanhosDoModelo and rotacoesDoTamanho look at CURVA_BOMBA,
    // so a model with curve rows but no points is not listed here.
    return db::colunaDoCatalogo(db, QStringLiteral("SELECT DISTINCT MODELO FROM CURVA_BOMBA_DETALHE ORDER BY MODELO"));
}

QStringList tamanhosDoModelo(const QSqlDatabase& db, const QString& modelo)
{
    return db::colunaDoCatalogo(db, QStringLiteral("SELECT DISTINCT TAMANHO FROM CURVA_BOMBA WHERE MODELO = ? ORDER BY TAMANHO"), {modelo});
}

QStringList rotacoesDoTamanho(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, int frequencia)
{
    // The database sorts on the column itself, before the speeds become text for the list.
    return db::colunaDoCatalogo(db,
                  QStringLiteral("SELECT DISTINCT ROTACAO FROM CURVA_BOMBA WHERE MODELO = ? AND TAMANHO = ? "
                                 "AND FREQ = ? ORDER BY ROTACAO"),
                  {modelo, tamanho, frequencia});
}

// ---- Contacts of the sales divisions ----------------------------------------------------------

ContatoDivisao contatoDivisao(const QSqlDatabase& db, const QString& divisao)
{
    ContatoDivisao c;
    c.divisao = divisao;
    // Without the table the result still carries the division's name, with the contact fields
    // empty.
    if (!db::tableExists(db, QStringLiteral("CONTATO_DIVISAO")))
        return c;
    const auto r = db::first(db, QStringLiteral("SELECT NOME, FONE, EMAIL FROM CONTATO_DIVISAO WHERE DIVISAO = ?"), {divisao});
    c.nome = db::text(r, QStringLiteral("NOME"));
    c.fone = db::text(r, QStringLiteral("FONE"));
    c.email = db::text(r, QStringLiteral("EMAIL"));
    return c;
}

} // namespace vortiga::catalogo
