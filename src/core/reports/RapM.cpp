/*
 * Lists proposal lines by the beginning of their model name and totals them per currency, without
 * converting any amount. leRapM runs the statement of selecaoRapM and reads trimmed, rounded
 * records; conteudoRapM turns these into printable texts and sums; layoutRapM places them in
 * bands, and documentoRapM assembles the pages. Each step works only on the result of the one
 * before, and the database is needed just for the first. The column table drives both the page
 * header and the detail band, so its order ties the layout to the row texts.
 */
#include "reports/RapM.h"

#include "db/Sql.h"

#include <QDate>
#include <QSqlQuery>

#include <algorithm>
#include <memory>

namespace vortiga::gerencial {

namespace {

// This report is laid out and printed in Portuguese only, its numbers too.
constexpr quint8 kIdiomaRapM = 0;

// The quantity may be stored as text: null or blank prints nothing, a number is formatted as an
// integer, and a text that does not convert, such as "2 + 1", prints as stored instead of becoming
// 0.
QString textoQuantidade(const QVariant& v)
{
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? formataInteiro(d, kIdiomaRapM) : v.toString();
}

} // namespace

QString cabecalhoTipoRapM(Classe c)
{
    switch (c) {
    case Classe::Compra: return QStringLiteral("(Propostas para COMPRA)");
    case Classe::Projeto: return QStringLiteral("(Propostas para PROJETO)");
    case Classe::Estatistica: return QStringLiteral("(Propostas para ESTATÍSTICA)");
    case Classe::Concorrencia: return QStringLiteral("(Propostas para CONCORRÊNCIA)");
    case Classe::Geral: break;
    }
    return {};
}

SelecaoRelatorio selecaoRapM(const EntradasRapM& e)
{
    SelecaoRelatorio s;
    // The proposals of the lines it lists: a proposal version is counted once, however many lines.
    s.proposta = QStringLiteral("L.NUM_PROPOSTA, L.VERSAO_PROPOSTA");
    // The join needs both number and version, or a line would repeat once for each version of its
    // proposal. Being a LEFT JOIN, it keeps a line whose proposal row is missing, with nulls in
    // the P columns.
    s.de = QStringLiteral("LINHA_PROPOSTA L LEFT JOIN PROPOSTA P ON P.NUM_PROPOSTA = L.NUM_PROPOSTA "
                          "AND P.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA ");
    const auto prefixos = listaPrefixos(e.prefixoInicial.trimmed(), e.prefixoFinal.trimmed());
    if (!prefixos) {
        s.de += QStringLiteral("WHERE 1 = 0");
        return s;
    }
    // Null never matches LIKE, so a line with both MODELO and OBS9 null is left out even when no
    // model is typed.
    s.de += QStringLiteral("WHERE (L.MODELO LIKE ? ESCAPE '!' OR L.OBS9 LIKE ? ESCAPE '!')");
    const QString modelo = db::likePrefixo(e.modelo);
    // Bound twice, once for each LIKE, and before the prefixes, because the placeholders are
    // positional.
    s.valores << modelo << modelo;
    acrescentaPrefixosRap(s.de, s.valores, QStringLiteral("L.NUM_PROPOSTA"), *prefixos);
    if (e.classe != Classe::Geral) {
        // The class is looked up by number alone: a line passes when any version of its proposal
        // has the class. With version 1 of class C and version 2 of class P, a search for C lists
        // the lines of both, and the class printed is that of the line's own version.
        s.de += QStringLiteral(" AND L.NUM_PROPOSTA IN (SELECT NUM_PROPOSTA FROM PROPOSTA WHERE CLASSE_PROPOSTA = ?)");
        s.valores << letraClasse(e.classe);
    }
    return s;
}

std::vector<LinhaModeloRapM> leRapM(const QSqlDatabase& db, const EntradasRapM& e, const ContextoRelatorio& contexto)
{
    if (!listaPrefixos(e.prefixoInicial.trimmed(), e.prefixoFinal.trimmed()))
        return {};
    QVariantList v;
    // The loop below reads these columns by position, 0 to 13, so a column added or moved here
    // must be renumbered there.
    const QString sql = sqlDaSelecao(
        selecaoRapM(e),
        QStringLiteral("L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA, L.MODELO, L.TAMANHO, L.OBS9, L.OBS10, "
                       "L.QTD_BOMBAS, L.VALOR_UNITARIO, P.DATA_PROPOSTA, P.NOME_FANTASIA, P.STATUS, P.CLASSE_PROPOSTA, "
                       "P.MOEDA"),
        contexto.autor, v, QStringLiteral("L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA"));

    QSqlQuery q = db::exec(db, sql, v);
    q.setForwardOnly(true);
    std::vector<LinhaModeloRapM> l;
    while (q.next()) {
        LinhaModeloRapM m;
        m.numero = q.value(0).toString().trimmed();
        m.versao = q.value(1).toString().trimmed();
        m.item = q.value(2).toString();
        m.modelo = q.value(3).toString().trimmed();
        m.tamanho = q.value(4).toString().trimmed();
        m.obs9 = q.value(5).toString().trimmed();
        m.obs10 = q.value(6).toString().trimmed();
        m.quantidade = textoQuantidade(q.value(7));
        // Number, version and item identify the row to valorGuardado, for instance "81105001 / 1 /
        // 3".
        const QString linha = m.numero + QStringLiteral(" / ") + m.versao + QStringLiteral(" / ") + m.item;
        // Printed in its own currency, unconverted: rounded to cents as read, so that the totals
        // add the amounts the lines print.
        m.valor = valorGuardado(q.value(8), QStringLiteral("LINHA_PROPOSTA"), QStringLiteral("VALOR_UNITARIO"), linha)
                      .arredonda(2);
        m.data = db::storedDateText(q.value(9));
        m.cliente = q.value(10).toString();
        m.status = q.value(11).toString().trimmed();
        m.classe = q.value(12).toString().trimmed();
        m.moeda = q.value(13).toString().trimmed();
        l.push_back(std::move(m));
    }
    return l;
}

// Builds the texts and the totals in one pass and keeps the order of the rows. The totals add the
// decimal amounts, not the formatted texts. `alcance` stays empty here.
ConteudoRapM conteudoRapM(const EntradasRapM& e, const std::vector<LinhaModeloRapM>& linhas,
                          const ContextoRelatorio& contexto)
{
    ConteudoRapM c;
    c.codigo = QStringLiteral("RAP-M");
    c.titulo = QStringLiteral("Aproveitamento de Propostas - Por Modelo");
    c.cabTipo = cabecalhoTipoRapM(e.classe);
    c.referencia = referenciaRap(e.prefixoInicial, e.prefixoFinal);
    c.emissao = dataEmissao(contexto.hoje);
    for (const LinhaModeloRapM& m : linhas) {
        LinhaConteudoRapM l;
        l.numero = m.numero;
        l.versao = m.versao;
        l.data = m.data;
        l.cliente = m.cliente;
        l.item = m.item;
        // A line of several models carries this fixed text in MODELO, and its real model and size
        // are in OBS9 and OBS10. The comparison is exact, accents and capitals included; leRapM
        // has already trimmed the field.
        const bool varios = m.modelo == QStringLiteral("VÁRIOS MODELOS");
        l.modelo = varios ? m.obs9 : m.modelo;
        l.tamanho = varios ? m.obs10 : m.tamanho;
        l.quantidade = m.quantidade;
        l.valor = formataValor(m.valor, kIdiomaRapM);
        l.moeda = m.moeda;
        l.status = m.status;
        l.tipo = m.classe;
        c.linhas.push_back(std::move(l));
        // The currency text is the key, compared exactly, and an empty one forms a group of its
        // own. Lines of US$ 100, R$ 50 and US$ 25 give US$ 125 first and R$ 50 second.
        auto t = std::find_if(c.totais.begin(), c.totais.end(), [&m](const TotalRapM& x) { return x.moeda == m.moeda; });
        if (t == c.totais.end())
            c.totais.push_back({m.moeda, m.valor, {}});
        else
            t->valor += m.valor;
    }
    // Formatted after the loop, since a sum is final only when every line has been added.
    for (TotalRapM& t : c.totais)
        t.texto = formataValor(t.valor, kIdiomaRapM);
    return c;
}

namespace {

// One column of the listing, used for its caption and for its detail cell. `nome` is the key by
// which the cell is found again when a row is filled, so it must be unique. The caption has
// accents and is decoded as UTF-8.
struct ColunaRapM {
    const char* nome;
    const char* legenda;
    double x, largura;
    relatorio::Alinhamento alinhamento;
};

// The order must match that of `textos` in layoutRapM. Right-aligned columns need a gap after
// them: "item" ends at 82 + 9 = 91 and "modelo" starts at 94, so their texts do not touch.
const ColunaRapM kColunasRapM[] = {
    {"numero", "Nº Prop.", 0, 20, relatorio::Alinhamento::Esquerda},
    {"versao", "Ver.", 20, 8, relatorio::Alinhamento::Esquerda},
    {"data", "Dt. Prop.", 28, 18, relatorio::Alinhamento::Esquerda},
    {"cliente", "Cliente", 46, 36, relatorio::Alinhamento::Esquerda},
    {"item", "Item", 82, 9, relatorio::Alinhamento::Direita},
    {"modelo", "Modelo", 94, 48, relatorio::Alinhamento::Esquerda},
    {"tamanho", "Tamanho", 142, 30, relatorio::Alinhamento::Esquerda},
    {"quantidade", "Quantidade", 172, 18, relatorio::Alinhamento::Direita},
    {"valor", "Valor Total", 192, 28, relatorio::Alinhamento::Direita},
    {"moeda", "Moeda", 223, 13, relatorio::Alinhamento::Esquerda},
    {"status", "Status", 238, 14, relatorio::Alinhamento::Esquerda},
    {"tipo", "Tipo", 254, 12, relatorio::Alinhamento::Esquerda},
};

// The length of the rules in the header, the summary and the footer; the last column ends inside
// it, at 254 + 12 = 266.
constexpr double kLarguraRapM = 277;

} // namespace

relatorio::Relatorio layoutRapM(const ConteudoRapM& conteudo)
{
    using namespace relatorio;
    // The detail callback outlives this function, since it runs when the pages are assembled. It
    // shares ownership of this copy, so the caller's `conteudo` may be gone by then.
    auto c = std::make_shared<const ConteudoRapM>(conteudo);
    Relatorio r;
    r.nome = QStringLiteral("QuickRep1");
    r.titulo = c->codigo;
    r.papel = Papel::A4;
    r.paisagem = true;
    // The callback uses the row number as an index into the same vector, so this count must be its
    // size.
    r.linhas = int(c->linhas.size());

    const Fonte f9 = fonte(9);
    const Fonte f9n = fonte(9, true);

    Banda cab;
    cab.nome = QStringLiteral("PageHeaderBand1");
    cab.tipo = TipoBanda::CabecalhoPagina;
    cab.altura = 32;
    cab.texto(QStringLiteral("QRLabel75"), 0, 1, c->codigo, fonte(14, true, true));
    cab.caixa(QStringLiteral("qrlTitulo"), TipoItem::Texto, 40, 1, 190, 7, c->titulo, fonte(13, true, true),
              Alinhamento::Centro);
    cab.figura(QStringLiteral("logotipo"), 245, 0, 32, 12, QStringLiteral("logotipo"));
    cab.caixa(QStringLiteral("qrlCabTipo"), TipoItem::Texto, 40, 9, 190, 5, c->cabTipo, f9n, Alinhamento::Centro);
    notaAlcance(cab, 40, 13.0, 190, c->alcance);
    cab.texto(QStringLiteral("rotRef"), 0, 17, QStringLiteral("Ref.:"), f9);
    cab.texto(QStringLiteral("referencia"), 10, 17, c->referencia, f9n);
    cab.texto(QStringLiteral("rotEmissao"), 215, 17, QStringLiteral("Emissão:"), f9);
    cab.texto(QStringLiteral("emissao"), 231, 17, c->emissao, f9n);
    for (const ColunaRapM& col : kColunasRapM)
        cab.caixa(QStringLiteral("cab_") + QString::fromLatin1(col.nome), TipoItem::Texto, col.x, 25, col.largura, 4,
                  QString::fromUtf8(col.legenda), fonte(7.5, true), col.alinhamento);
    cab.reguaHorizontal(QStringLiteral("reguaCabecalho"), 0, 30, kLarguraRapM, 4);
    r.cabecalho = cab;

    Banda det;
    det.nome = QStringLiteral("DetailBand2");
    det.tipo = TipoBanda::Detalhe;
    det.altura = 4;
    // The cells start empty and receive their texts row by row from the callback below.
    for (const ColunaRapM& col : kColunasRapM)
        det.caixa(QString::fromLatin1(col.nome), TipoItem::Texto, col.x, 0, col.largura, 4, {}, fonte(7.5),
                  col.alinhamento)
            .encolhe = true;
    r.detalhe = det;
    // `n` counts from 0 and is not checked here. Every cell is overwritten for each row, so no
    // text of the previous row remains in the band.
    r.antesDetalhe = [c](Banda& b, int n, const InfoPagina&) {
        const LinhaConteudoRapM& l = c->linhas[std::size_t(n)];
        const QString textos[] = {l.numero, l.versao,     l.data,  l.cliente, l.item,   l.modelo,
                                  l.tamanho, l.quantidade, l.valor, l.moeda,   l.status, l.tipo};
        int i = 0;
        // Walks the columns and `textos` in step: a column added to the table without a text here
        // would read past the end of the array.
        for (const ColunaRapM& col : kColunasRapM)
            b.item(QString::fromLatin1(col.nome)).texto = textos[i++];
    };

    // Summary: "Resumo" and one "Total =>" line per currency.
    Banda sum;
    sum.nome = QStringLiteral("QRBand1");
    sum.tipo = TipoBanda::Sumario;
    const double alturaLinha = 4.5;
    // The band grows with the number of currencies. With two it is 10 + 4.5 × 2 + 2 = 21 high, and
    // the second total, at 9 + 4.5 = 13.5 and 4 high, ends at 17.5; without rows only "Resumo" is
    // left, in a height of 12.
    sum.altura = 10 + alturaLinha * double(c->totais.size()) + 2;
    sum.reguaHorizontal(QStringLiteral("reguaResumo"), 0, 1, kLarguraRapM, 4);
    sum.rotulo(QStringLiteral("rotResumo"), 94, 3, QStringLiteral("Resumo"), fonte(10, true));
    for (std::size_t k = 0; k < c->totais.size(); ++k) {
        const double y = 9 + alturaLinha * double(k);
        // The index keeps the item names distinct between currencies. The amount and the currency
        // repeat the positions and widths of the "valor" and "moeda" columns, so they line up
        // under them; a change in the table must be made here too.
        sum.caixa(QStringLiteral("total%1_rotulo").arg(k), TipoItem::Rotulo, 142, y, 48, 4, QStringLiteral("Total =>"),
                  fonte(8, true), Alinhamento::Direita);
        sum.caixa(QStringLiteral("total%1_valor").arg(k), TipoItem::Texto, 192, y, 28, 4, c->totais[k].texto,
                  fonte(8, true), Alinhamento::Direita);
        sum.caixa(QStringLiteral("total%1_moeda").arg(k), TipoItem::Texto, 223, y, 13, 4, c->totais[k].moeda,
                  fonte(8, true));
    }
    r.sumario = sum;

    rodapeRap(r, kLarguraRapM);
    return r;
}

relatorio::Documento documentoRapM(const ConteudoRapM& c, const relatorio::Medidor* medidor)
{
    relatorio::Relatorio r = layoutRapM(c);
    // No connection is taken, unlike in RAP-I and RAP-D: apart from the measurer the options keep
    // their defaults.
    relatorio::Opcoes o;
    o.medidor = medidor;
    return relatorio::monta(r, o);
}

} // namespace vortiga::gerencial
