/*
 * Reads, lays out and issues the follow-up sheet of one proposal version. leDadosFap gathers the
 * database values into a DadosFap, relatorioFap turns them into a report with one detail band, and
 * montaFap lays that report out. The section functions build the band once from named items; a
 * callback run for a page then finds the item rows by those names and fills them, so the names
 * built in both places must agree. emiteProposta stands apart and is the only function here that
 * writes to the database. It changes the status the reissue banner depends on, so the sheet's data
 * must be read before it runs.
 */
#include "documents/Fap.h"

#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/ValoresLinha.h"

#include <QHash>

namespace vortiga::documentos {

namespace {

// Names the table for the number check and its errors. The SQL texts spell the table out
// themselves, so changing this value changes no query.
const QString kTabela = QStringLiteral("PROPOSTA");

// A stored total: nothing for null or empty; DataError for anything that is not a number.
std::optional<Decimal> total(const QSqlRecord& r, const char* coluna, const ChaveProposta& chave)
{
    const QString nome = QString::fromLatin1(coluna);
    const QVariant v = r.value(nome);
    // Identifies the row in an error as number/version: proposal 1234 in version 2 gives "1234/2".
    const QString linha = chave.numero + QLatin1Char('/') + chave.versao;
    const std::optional<double> n = db::finiteNumber(v, kTabela, nome, linha);
    // A missing total stays distinct from a stored 0, because valores shows or hides amounts by
    // whether a total is present.
    if (!n)
        return std::nullopt;
    // The conversion can refuse even a finite number. That is reported as a bad value, since
    // returning nothing would make it look like a null column.
    const std::optional<Decimal> d = Decimal::deDouble(*n);
    if (!d)
        throw db::DataError::badValue(kTabela, nome, v.toString(), linha);
    return d;
}

// Estimators are looked up in COORDENADOR as well, so leDadosFap uses this for both codes.
QString primeiroNome(const QSqlDatabase& db, const QString& codigo)
{
    return campo(db::first(db, QStringLiteral("SELECT NOME FROM COORDENADOR WHERE COD_COORDENADOR = ?"), {codigo}),
                 QStringLiteral("NOME"));
}

QString traduzido(const std::function<QString(const QString&)>& traduz, const QString& t)
{
    // An empty std::function throws when called, so without a translator the Portuguese text is
    // returned as it is.
    return traduz ? traduz(t) : t;
}

} // namespace

// Nothing here sets `idioma`, which keeps its default of 0; a caller printing in another language
// sets it on the result before laying the sheet out.
std::optional<DadosFap> leDadosFap(const QSqlDatabase& db, const ChaveProposta& chave)
{
    const auto p = db::first(
        db,
        QStringLiteral("SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, NOME_FANTASIA, NUM_SOLICITACAO_CLIENTE, CONTATO, "
                       "DEPTO, COD_COORDENADOR, COD_ORCAMENTISTA, MOEDA, CLASSE_PROPOSTA, NOME_PROJETO, "
                       "VALOR_TOTAL_PROPOSTA, VALOR_TOTAL_SOBRESSALENTES, VALOR_TOTAL_ALTERNATIVA, "
                       "VALOR_TOTAL_SOBRESS_ALTERN FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
        {chave.numero, chave.versao});
    // Leaves before the other queries run; everything below dereferences `p` without a further
    // check.
    if (!p)
        return std::nullopt;

    DadosFap d;
    // The printed key comes from the stored row, while the queries and error texts below keep
    // using the key passed in.
    d.chave = {campo(*p, QStringLiteral("NUM_PROPOSTA")), campo(*p, QStringLiteral("VERSAO_PROPOSTA"))};
    d.status = campo(*p, QStringLiteral("STATUS"));
    d.cliente = campo(*p, QStringLiteral("NOME_FANTASIA"));
    d.referencia = campo(*p, QStringLiteral("NUM_SOLICITACAO_CLIENTE"));
    d.contato = campo(*p, QStringLiteral("CONTATO"));
    d.moeda = campo(*p, QStringLiteral("MOEDA"));
    d.classe = campo(*p, QStringLiteral("CLASSE_PROPOSTA"));
    d.projeto = campo(*p, QStringLiteral("NOME_PROJETO"));
    // A total that is not a number throws here, before the contact and the lines are queried, so
    // no partly filled result gets out.
    d.totalProposta = total(*p, "VALOR_TOTAL_PROPOSTA", chave);
    d.totalSobressalentes = total(*p, "VALOR_TOTAL_SOBRESSALENTES", chave);
    d.totalAlternativa = total(*p, "VALOR_TOTAL_ALTERNATIVA", chave);
    d.totalSobressAltern = total(*p, "VALOR_TOTAL_SOBRESS_ALTERN", chave);

    // The contact is matched by client, name and department together, so a name listed under two
    // departments gets the details of the right one. The proposal's own DEPTO serves only this
    // lookup and is not kept in the result.
    const auto c = db::first(db,
                             QStringLiteral("SELECT DEPTO, CARGO, FONE, FAX, EMAIL FROM CONTATO WHERE NOME_FANTASIA = ? "
                                            "AND CONTATO = ? AND DEPTO = ?"),
                             {d.cliente, d.contato, campo(*p, QStringLiteral("DEPTO"))});
    // The slash is added whatever was found: "Compras" and "Gerente" give "Compras/Gerente", and a
    // contact with only a post gives "/Gerente".
    d.deptoCargo = campo(c, QStringLiteral("DEPTO")) + QLatin1Char('/') + campo(c, QStringLiteral("CARGO"));
    d.fone = campo(c, QStringLiteral("FONE"));
    d.fax = campo(c, QStringLiteral("FAX"));
    d.email = campo(c, QStringLiteral("EMAIL"));

    d.coordenador = primeiroNome(db, campo(*p, QStringLiteral("COD_COORDENADOR")));
    d.orcamentista = primeiroNome(db, campo(*p, QStringLiteral("COD_ORCAMENTISTA")));

    // The lines are read whole before anything else runs on the connection.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT LINHA_PROPOSTA, QTD_BOMBAS, TIPO_LINHA_PROPOSTA, TIPO_DATASHEET, MODELO, "
                                          "TAMANHO, OBS9, OBS10, LINHA_VINCULO FROM LINHA_PROPOSTA "
                                          "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA"),
                           {chave.numero, chave.versao});
    while (q.next()) {
        LinhaFap l;
        // The values are taken by position, so these indexes must follow the order of the SELECT
        // list; a column inserted in the middle shifts all those after it. Numbers are kept as
        // text, and a null becomes an empty string.
        l.item = q.value(0).toString();
        l.quantidade = q.value(1).toString();
        l.tipoLinha = q.value(2).toString();
        l.tipoDatasheet = q.value(3).toString();
        l.modelo = q.value(4).toString();
        l.tamanho = q.value(5).toString();
        l.obs9 = q.value(6).toString();
        l.obs10 = q.value(7).toString();
        l.vinculo = q.value(8).toString();
        d.linhas.push_back(std::move(l));
    }
    return d;
}

QString faixaReemissao(const QString& status)
{
    // Built on the first call and kept for later ones. The codes are matched exactly, including
    // upper case.
    static const QHash<QString, QString> faixas{
        {QStringLiteral("EM"), QStringLiteral("** REEMISSÃO ** (STATUS ATUAL: EMITIDA)")},
        {QStringLiteral("DE"), QStringLiteral("** REEMISSÃO ** (STATUS ATUAL: DECLINADA)")},
        {QStringLiteral("CA"), QStringLiteral("** REEMISSÃO ** (STATUS ATUAL: CANCELADA)")},
        {QStringLiteral("GP"), QStringLiteral("** REEMISSÃO ** (STATUS ATUAL: GANHA PARCIAL)")},
        {QStringLiteral("GT"), QStringLiteral("** REEMISSÃO ** (STATUS ATUAL: GANHA TOTAL)")},
        {QStringLiteral("PE"), QStringLiteral("** REEMISSÃO ** (STATUS ATUAL: PERDIDA)")},
    };
    // QHash::value gives an empty string for a code not in the table, which is how "RE" ends up
    // without a banner.
    return faixas.value(status);
}

QString valorFap(const QString& moeda, const std::optional<Decimal>& valor, quint8 idioma)
{
    const Formato f = Formato::doIdioma(idioma);
    // A missing amount is written as zero with two decimals, so the caller has to hide the item if
    // nothing should appear.
    const QString numero = valor.value_or(Decimal{}).textoLocal(2, f.decimal(), f.milhar());
    // Only the number is padded, not the currency: "1.234,50" has 8 characters and gets 7 blanks,
    // so with "US$" in front the whole text is 18 long. A number longer than 15 characters is not
    // cut.
    return moeda + numero.leftJustified(15, QLatin1Char(' '));
}

ModeloTamanho modeloTamanhoFap(const LinhaFap& l, const std::function<QString(const QString&)>& traduz)
{
    ModeloTamanho r;
    // Spare-parts lines are settled first and return early, so their stored model, size and notes
    // are not looked at.
    if (l.tipoDatasheet == QLatin1String("P")) {
        r.modelo = traduzido(traduz, QStringLiteral("Sobressalentes"));
        // Trimming serves only the test, so a link made of blanks counts as none. The text itself
        // is appended as stored: "3" gives "do item 3".
        if (!l.vinculo.trimmed().isEmpty())
            r.tamanho = traduzido(traduz, QStringLiteral("do item")) + QLatin1Char(' ') + l.vinculo;
        return r;
    }
    // Model and size are decided independently, so a line may show its own model next to a size
    // taken from OBS10. The accented markers need QStringLiteral; a QLatin1String would misread
    // their UTF-8 bytes and never match.
    r.modelo = l.modelo == QStringLiteral("VÁRIOS MODELOS") ? l.obs9 : l.modelo;
    r.tamanho = l.tamanho == QStringLiteral("VÁRIOS TAMANHOS") ? l.obs10 : l.tamanho;
    return r;
}

namespace {

using relatorio::Alinhamento;
using relatorio::Banda;
using relatorio::fonte;
using relatorio::Item;
using relatorio::TipoItem;

// A caption or value kept within its room: set smaller when it would reach the next item.
Item& cabe(Banda& b, const QString& nome, TipoItem tipo, double x, double y, double largura, const QString& t,
           const relatorio::Fonte& f, Alinhamento a = Alinhamento::Esquerda)
{
    // `largura` is a width, not a right edge. Callers work it out as the start of the next item
    // less the start of this one, less a small gap.
    Item& i = b.caixa(nome, tipo, x, y, largura, 0, t, f, a);
    i.encolhe = true;
    return i;
}

// A square to tick by hand.
void quadrado(Banda& b, const QString& nome, double x, double y, double lado)
{
    b.quadro(nome, x, y, lado, lado, 3);
}

// A square with the dot of the proposal's class inside; the dot shows only when `marcado`.
void quadradoComPonto(Banda& b, const QString& nome, double x, double y, bool marcado)
{
    // The dot is centred by half the difference of the sides: (4.5 - 2.4) / 2 = 1.05, so a square
    // at x 16.1 has its dot at 17.15.
    const double lado = 4.5, ponto = 2.4;
    quadrado(b, nome, x, y, lado);
    Item& p = b.quadro(QStringLiteral("Ponto") + nome, x + (lado - ponto) / 2, y + (lado - ponto) / 2, ponto, ponto);
    p.preenchido = true;
    // The dot is created in either case and only hidden, so the band holds the same items for
    // every class.
    p.visivel = marcado;
}

// Item rows of the page: left box rows 1 to 5, right box rows 6 to 10.
struct ColunasItens {
    // Left edges of the five columns, then the right end of the last one. Widths are derived from
    // neighbouring edges, so moving one edge also resizes the column before it.
    double item, tipo, quantidade, modelo, tamanho, fim;
};
const ColunasItens kEsquerda{15.2, 21.2, 28.4, 38.4, 78.1, 98.0};
const ColunasItens kDireita{102.5, 109.3, 116.4, 126.5, 165.4, 185.2};
// The rows are not evenly spaced (steps of 5.9, 5.3, 5.3 and 6.0 on the left) and the upper three
// differ between the boxes, so each top is listed instead of calculated.
const double kTopoEsquerda[] = {101.9, 107.8, 113.1, 118.4, 124.4};
const double kTopoDireita[] = {101.2, 107.2, 112.4, 118.4, 124.4};

// Creates the item rows empty, named "Item1", "Tipo1" and so on up to 10. The callback in
// relatorioFap looks them up by exactly these names, so a renamed column must change in both
// places.
void linhasDeItens(Banda& b)
{
    const relatorio::Fonte normal = fonte(10);
    for (int n = 1; n <= kLinhasPorPaginaFap; ++n) {
        const bool esquerda = n <= 5;
        const ColunasItens& c = esquerda ? kEsquerda : kDireita;
        // Row 7 is the second on the right: kTopoDireita[7 - 6] = 107.2. Both tables have five
        // entries, so kLinhasPorPaginaFap cannot go above 10 without extending them; row 11 would
        // read past the end.
        const double y = esquerda ? kTopoEsquerda[n - 1] : kTopoDireita[n - 6];
        const QString s = QString::number(n);
        cabe(b, QStringLiteral("Item") + s, TipoItem::Texto, c.item, y, c.tipo - c.item - 0.2, {}, normal);
        // The left type column is 28.4 - 21.2 - 0.2 = 7.0 wide; the small gap keeps it off the
        // quantity.
        cabe(b, QStringLiteral("Tipo") + s, TipoItem::Texto, c.tipo, y, c.quantidade - c.tipo - 0.2, {}, normal);
        cabe(b, QStringLiteral("Qtd") + s, TipoItem::Texto, c.quantidade, y, c.modelo - c.quantidade - 0.4, {}, normal);
        cabe(b, QStringLiteral("Modelo") + s, TipoItem::Texto, c.modelo, y, c.tamanho - c.modelo - 0.6, {}, normal);
        cabe(b, QStringLiteral("Tamanho") + s, TipoItem::Texto, c.tamanho, y, c.fim - c.tamanho, {}, normal);
    }
}

// Draws the frame and the caption and value pairs from one table, so a new field is a new row
// there. The date is written day first whatever the print language.
void cabecalho(Banda& b, const DadosFap& d, const QDate& hoje)
{
    const relatorio::Fonte normal = fonte(10);
    const relatorio::Fonte negrito = fonte(10, true);

    // The banner is a caption: it prints in the sheet's language.
    b.rotulo(QStringLiteral("qrlReemissao"), 13.2, 4.6, faixaReemissao(d.status), negrito);
    cabe(b, QStringLiteral("qrlTitulo"), TipoItem::Rotulo, 13.2, 11.9, 147.6,
         QStringLiteral("FOLHA DE ACOMPANHAMENTO DE PROPOSTA (FAP)"), fonte(16, true));
    b.figura(QStringLiteral("qriMarca"), 161.8, 0.9, 33.5, 15.0, kFiguraMarca);

    b.quadro(QStringLiteral("qrsCabecalho"), 12.8, 20.7, 172.9, 27.8, 5);
    struct Campo {
        const char* legenda;
        // Left edge of the caption, common top, left edge of the value and right limit of the
        // value. Where two fields share a row, `fim` equals the next caption's `xl`; the two must
        // be moved together.
        double xl, y, xv, fim;
        const char* nome;
        QString valor;
        relatorio::Fonte fonte;
    };
    // Right limit of the last field in a row, just inside the frame, which ends at 12.8 + 172.9 =
    // 185.7.
    const double direita = 185.2;
    const Campo campos[] = {
        {"Proposta nº:", 16.5, 22.5, 39.0, 73.1, "qrlNumero", d.chave.numero, negrito},
        {"Versão:", 73.1, 22.5, 87.0, 95.9, "qrlVersao", d.chave.versao, negrito},
        {"Data:", 95.9, 22.5, 106.5, 122.0, "qrlData", hoje.toString(QStringLiteral("dd/MM/yyyy")), negrito},
        {"Coordenador:", 122.0, 22.5, 145.2, direita, "qrlCoordenador", d.coordenador, negrito},
        {"Cliente:", 16.5, 27.5, 39.0, 122.0, "qrlCliente", d.cliente, negrito},
        {"Orçamentista:", 122.0, 27.5, 145.2, direita, "qrlOrcamentista", d.orcamentista, negrito},
        {"Referência:", 16.5, 32.4, 39.0, direita, "qrlReferencia", d.referencia, negrito},
        {"Contato:", 16.5, 37.0, 39.0, 101.2, "qrlContato", d.contato, negrito},
        {"Tel:", 101.2, 37.0, 108.1, 137.3, "qrlFone", d.fone, negrito},
        {"Fax:", 137.3, 37.0, 145.5, direita, "qrlFax", d.fax, negrito},
        {"Depto/Cargo:", 16.5, 42.0, 39.0, 101.2, "qrlDeptoCargo", d.deptoCargo, negrito},
        {"e-mail:", 101.2, 42.0, 114.4, direita, "qrlEmail", d.email, fonte(8, true)},
    };
    for (const Campo& c : campos) {
        const QString nome = QString::fromLatin1(c.nome);
        // The "Leg" suffix keeps the caption's name apart from its value's. For the proposal
        // number the caption gets 39.0 - 16.5 - 0.5 = 22.0 of width and the value 73.1 - 39.0 -
        // 1.5 = 32.6.
        cabe(b, nome + QStringLiteral("Leg"), TipoItem::Rotulo, c.xl, c.y, c.xv - c.xl - 0.5,
             QString::fromUtf8(c.legenda), normal);
        // The e-mail in 8 pt stands on the line of its 10 pt caption.
        const double y = c.fonte.pontos < 10 ? c.y + 0.5 : c.y;
        cabe(b, nome, TipoItem::Texto, c.xv, y, c.fim - c.xv - 1.5, c.valor, c.fonte);
    }
}

// Draws the four purposes and marks the one matching the proposal's class. As one value is
// compared with four different codes, at most one dot shows; any other class leaves all squares
// empty.
void finalidade(Banda& b, const DadosFap& d)
{
    const relatorio::Fonte normal = fonte(10);
    b.quadro(QStringLiteral("qrsFinalidade"), 12.7, 48.7, 172.8, 23.3, 5);
    b.caixa(QStringLiteral("qrlFinalidade"), TipoItem::Rotulo, 12.7, 50.5, 172.8, 0,
            QStringLiteral("Finalidade da Proposta"), fonte(10, true), Alinhamento::Centro);

    const QString& classe = d.classe;
    quadradoComPonto(b, QStringLiteral("Compra"), 16.1, 56.1, classe == QLatin1String("C"));
    cabe(b, QStringLiteral("qrlCompra"), TipoItem::Rotulo, 22.6, 56.4, 84.0, QStringLiteral("Para Compra"), normal);
    quadradoComPonto(b, QStringLiteral("Concorrencia"), 15.9, 64.6, classe == QLatin1String("R"));
    cabe(b, QStringLiteral("qrlConcorrencia"), TipoItem::Rotulo, 22.4, 64.9, 46.6,
         QStringLiteral("Cliente em concorrência para"), normal);
    // The project name has two possible places, here for class "R" and beside "Projeto" for class
    // "P". The place not used still gets its item, with an empty text.
    cabe(b, QStringLiteral("qrlProjetoConcorrencia"), TipoItem::Texto, 69.5, 64.2, 39.5,
         classe == QLatin1String("R") ? d.projeto : QString(), fonte(10, true));
    quadradoComPonto(b, QStringLiteral("Projeto"), 109.5, 57.9, classe == QLatin1String("P"));
    cabe(b, QStringLiteral("qrlProjeto"), TipoItem::Rotulo, 116.0, 58.2, 13.0, QStringLiteral("Projeto"), normal);
    cabe(b, QStringLiteral("qrlNomeProjeto"), TipoItem::Texto, 129.3, 58.5, 55.9,
         classe == QLatin1String("P") ? d.projeto : QString(), fonte(10, true));
    quadradoComPonto(b, QStringLiteral("Estimativa"), 109.5, 65.5, classe == QLatin1String("E"));
    cabe(b, QStringLiteral("qrlEstimativa"), TipoItem::Rotulo, 116.0, 65.8, 69.0, QStringLiteral("Estimativa de Custo"),
         normal);
}

// Draws the basic and the alternative amounts as two rows of the same shape. Items of both rows
// are always created, then hidden where there is nothing to show.
void valores(Banda& b, const DadosFap& d)
{
    const relatorio::Fonte normal = fonte(10);
    const relatorio::Fonte negrito = fonte(10, true);
    const relatorio::Fonte pequena = fonte(8);
    b.quadro(QStringLiteral("qrsValores"), 12.7, 72.2, 172.8, 18.0, 5);

    // One row of values: caption and value of the pump with accessories, of the spare parts and
    // of the total. The value texts end at the number (the padding blanks print nothing).
    struct Linha {
        // Appended to the item names so that the rows do not clash: "qrlBombaBasica" and
        // "qrlBombaAlternativa".
        const char* sufixo;
        double yTitulo, y;
        const char* titulo;
        std::optional<Decimal> bomba, sobressalentes;
        // `mostra` governs the title, the pump amount and the total; the spare-parts caption and
        // amount follow their own flag, since the basic row can appear without them.
        bool mostra, mostraSobressalentes;
    };
    // Tests whether a total is present, not its size: a stored 0 in either column brings up the
    // alternative row.
    const bool alternativa = d.totalAlternativa || d.totalSobressAltern;
    // The basic row always shows, its spare parts only when stored. The alternative row shows
    // whole or not at all, so with only VALOR_TOTAL_ALTERNATIVA at 500 it prints spare parts of
    // 0,00 and a total of 500,00.
    const Linha linhas[] = {
        {"Basica", 73.4, 76.7, "Proposta Básica", d.totalProposta, d.totalSobressalentes, true,
         d.totalSobressalentes.has_value()},
        {"Alternativa", 81.0, 85.0, "Proposta Alternativa", d.totalAlternativa, d.totalSobressAltern, alternativa,
         alternativa},
    };
    for (const Linha& l : linhas) {
        const QString s = QString::fromLatin1(l.sufixo);
        // A missing part counts as zero, so the sum exists even when only one amount is stored:
        // 1000 and 250.5 give 1250.50.
        const Decimal soma = l.bomba.value_or(Decimal{}) + l.sobressalentes.value_or(Decimal{});
        auto valor = [&](const std::optional<Decimal>& v) { return valorFap(d.moeda, v, d.idioma).trimmed(); };
        const QString titulo = QStringLiteral("qrlTitulo") + s, bombaLeg = QStringLiteral("qrlBombaLeg") + s,
                      bomba = QStringLiteral("qrlBomba") + s, totalLeg = QStringLiteral("qrlTotalLeg") + s,
                      totalValor = QStringLiteral("qrlTotal") + s,
                      sobrLeg = QStringLiteral("qrlSobressalentesLeg") + s,
                      sobr = QStringLiteral("qrlSobressalentes") + s;
        cabe(b, titulo, TipoItem::Rotulo, 13.9, l.yTitulo, 60.0, QString::fromUtf8(l.titulo), pequena);
        cabe(b, bombaLeg, TipoItem::Rotulo, 13.9, l.y, 41.2, QStringLiteral("Valor Bomba+Acessórios:"), normal);
        cabe(b, bomba, TipoItem::Texto, 55.6, l.y, 24.0, valor(l.bomba), negrito);
        cabe(b, sobrLeg, TipoItem::Rotulo, 80.0, l.y, 34.6, QStringLiteral("Valor Sobressalentes:"), normal);
        cabe(b, sobr, TipoItem::Texto, 115.1, l.y, 23.4, valor(l.sobressalentes), negrito);
        cabe(b, totalLeg, TipoItem::Rotulo, 138.9, l.y, 17.7, QStringLiteral("Valor Total:"), normal);
        cabe(b, totalValor, TipoItem::Texto, 157.1, l.y, 28.0, valor(soma), negrito);
        // The names are looked up again in the band, so this has to come after the items of the
        // row are created.
        for (const QString& n : {titulo, bombaLeg, bomba, totalLeg, totalValor})
            b.item(n).visivel = l.mostra;
        for (const QString& n : {sobrLeg, sobr})
            b.item(n).visivel = l.mostraSobressalentes;
    }
}

void itens(Banda& b)
{
    const relatorio::Fonte negrito = fonte(10, true);
    b.quadro(QStringLiteral("qrsItensEsquerda"), 12.6, 90.3, 85.7, 42.3, 5);
    b.quadro(QStringLiteral("qrsItensDireita"), 99.5, 90.6, 86.0, 42.0, 5);
    struct Coluna {
        const char* nome;
        const char* legenda;
        // `esquerda` and `direita` are the heading's left edges in the two boxes. `fim` is handed
        // to cabe as the width, unlike the right limits of the same name in ColunasItens and in
        // the header table.
        double esquerda, direita, fim;
    };
    // The type column between ITEM and QT has no heading of its own. These positions are separate
    // from kEsquerda and kDireita, so shifting a column means changing both.
    const Coluna colunas[] = {
        {"ITEM", "ITEM", 15.2, 102.5, 10.0},
        {"QT", "QT", 29.1, 115.4, 9.0},
        {"MODELO", "MODELO", 39.0, 125.7, 38.5},
        {"TAMANHO", "TAMANHO", 78.1, 165.4, 19.8},
    };
    for (const Coluna& c : colunas) {
        const QString n = QString::fromLatin1(c.nome);
        // The last letter tells the boxes apart: "qrlColQTE" on the left, "qrlColQTD" on the
        // right.
        cabe(b, QStringLiteral("qrlCol%1E").arg(n), TipoItem::Rotulo, c.esquerda, 93.9, c.fim,
             QString::fromLatin1(c.legenda), negrito);
        cabe(b, QStringLiteral("qrlCol%1D").arg(n), TipoItem::Rotulo, c.direita, 93.9, c.fim,
             QString::fromLatin1(c.legenda), negrito);
    }
    linhasDeItens(b);
}

// Takes no proposal data: the frame holds a caption and three ruled lines for handwriting.
void acompanhamento(Banda& b)
{
    b.quadro(QStringLiteral("qrsFollowUp"), 12.8, 134.5, 172.9, 31.3, 5);
    b.rotulo(QStringLiteral("qrlFollowUp"), 15.2, 136.9, QStringLiteral("Observações / Follow UP:"), fonte(10, true));
    const double linhas[] = {144.2, 150.8, 157.4};
    for (int i = 0; i < 3; ++i)
        b.reguaHorizontal(QStringLiteral("qrsFollowUp%1").arg(i + 1), 15.2, linhas[i], 167.8, 3);
}

// Draws the outcome form to be completed by hand. Only the currency comes from the proposal; no
// square is marked from its status, even on a reissue.
void resultado(Banda& b, const DadosFap& d)
{
    const relatorio::Fonte normal = fonte(10);
    const relatorio::Fonte negrito = fonte(10, true);
    b.quadro(QStringLiteral("qrsResultado"), 12.8, 168.0, 172.9, 63.9, 5);
    b.caixa(QStringLiteral("qrlResultado"), TipoItem::Rotulo, 12.8, 169.8, 172.9, 0,
            QStringLiteral("Resultado Final da Proposta"), fonte(10, true, false, true), Alinhamento::Centro);

    // The large squares stand for the main outcomes, the small ones for the reasons and details
    // below them.
    const double grande = 4.5, pequeno = 3.5;
    // Left: won in full, lost.
    quadrado(b, QStringLiteral("qrsGanhaTotal"), 17.2, 176.8, grande);
    cabe(b, QStringLiteral("qrlGanhaTotal"), TipoItem::Rotulo, 23.7, 177.1, 72.0, QStringLiteral("GANHA TOTALMENTE"),
         negrito);
    cabe(b, QStringLiteral("qrlPedido"), TipoItem::Rotulo, 29.8, 185.2, 13.4, QStringLiteral("Pedido:"), normal);
    cabe(b, QStringLiteral("qrlMoedaPedido"), TipoItem::Texto, 43.7, 185.2, 13.0, d.moeda, normal);
    // The blank to fill in starts just past the currency's room, which ends at 43.7 + 13.0 = 56.7.
    b.texto(QStringLiteral("qrlPedidoValor"), 57.0, 185.2, QStringLiteral("____________"), normal);
    quadrado(b, QStringLiteral("qrsPerdida"), 17.2, 195.4, grande);
    cabe(b, QStringLiteral("qrlPerdida"), TipoItem::Rotulo, 23.7, 195.7, 72.0, QStringLiteral("PERDIDA PARA"), negrito);
    struct Motivo {
        const char* nome;
        // Top of the caption; the loops set the smaller square 0.4 lower to line it up with the
        // text.
        double y;
        const char* legenda;
        double largura;
    };
    // "Técnica" and "Outros" are kept narrow because a separate line to write on follows them:
    // 32.3 + 15.5 = 47.8, and that line starts at 48.3.
    const Motivo perdas[] = {
        {"Preco", 201.7, "Preço _____ % + Barata", 63.0},
        {"Prazo", 208.4, "Prazo _____ dias", 63.0},
        {"Tecnica", 215.6, "Técnica", 15.5},
        {"Outros", 222.9, "Outros", 15.5},
    };
    for (const Motivo& m : perdas) {
        const QString n = QString::fromLatin1(m.nome);
        quadrado(b, QStringLiteral("qrs") + n, 27.3, m.y + 0.4, pequeno);
        cabe(b, QStringLiteral("qrl") + n, TipoItem::Rotulo, 32.3, m.y, m.largura, QString::fromUtf8(m.legenda),
             normal);
    }
    b.texto(QStringLiteral("qrlTecnicaLinha"), 48.3, 216.3, QStringLiteral("________________________"), normal);
    b.texto(QStringLiteral("qrlOutrosLinha"), 48.3, 222.9, QStringLiteral("________________________"), normal);

    // Right: partly won, no effect on sales.
    quadrado(b, QStringLiteral("qrsGanhaParcial"), 98.3, 176.4, grande);
    cabe(b, QStringLiteral("qrlGanhaParcial"), TipoItem::Rotulo, 104.8, 176.7, 80.0,
         QStringLiteral("GANHA PARCIAL WQB"), negrito);
    quadrado(b, QStringLiteral("qrsPedidoParcial"), 105.8, 181.6, pequeno);
    cabe(b, QStringLiteral("qrlPedidoParcial"), TipoItem::Rotulo, 111.1, 181.2, 14.7, QStringLiteral("PEDIDO"), normal);
    cabe(b, QStringLiteral("qrlMoedaPedidoParcial"), TipoItem::Texto, 126.3, 181.2, 13.0, d.moeda, normal);
    b.texto(QStringLiteral("qrlPedidoParcialValor"), 140.0, 181.2, QStringLiteral("__________"), normal);
    quadrado(b, QStringLiteral("qrsPerdidoParcial"), 105.8, 188.9, pequeno);
    cabe(b, QStringLiteral("qrlPerdidoParcial"), TipoItem::Rotulo, 110.5, 188.5, 17.0, QStringLiteral("PERDIDO"),
         normal);
    cabe(b, QStringLiteral("qrlMoedaPerdidoParcial"), TipoItem::Texto, 128.0, 188.5, 11.5, d.moeda, normal);
    b.texto(QStringLiteral("qrlPerdidoParcialValor"), 140.0, 188.5, QStringLiteral("__________"), normal);
    quadrado(b, QStringLiteral("qrsSemEfeito"), 98.3, 196.7, grande);
    cabe(b, QStringLiteral("qrlSemEfeito"), TipoItem::Rotulo, 104.8, 197.0, 80.0,
         QStringLiteral("SEM EFEITO PARA VENDA"), negrito);
    // These names share the band with the loss reasons, hence "OutrosSemEfeito": a second "Outros"
    // would repeat the names "qrsOutros" and "qrlOutros". The width of 74.5 ends at 110.5 + 74.5 =
    // 185.0, inside the frame.
    const Motivo semEfeito[] = {
        {"CompraCancelada", 202.4, "Compra Cancelada ou Adiada p/ Longo Tempo", 74.5},
        {"ClientePerdeu", 208.4, "Cliente perdeu concorrência p/", 74.5},
        {"EstimativaCusto", 214.3, "Estimativa de Custo", 74.5},
        {"ProjetoPrevisao", 220.3, "Projeto (Previsão de Compra p/)", 74.5},
        {"OutrosSemEfeito", 226.2, "Outros __________________", 74.5},
    };
    for (const Motivo& m : semEfeito) {
        const QString n = QString::fromLatin1(m.nome);
        quadrado(b, QStringLiteral("qrs") + n, 105.8, m.y + 0.4, pequeno);
        cabe(b, QStringLiteral("qrl") + n, TipoItem::Rotulo, 110.5, m.y, m.largura, QString::fromUtf8(m.legenda),
             normal);
    }
}

void circulacao(Banda& b)
{
    const relatorio::Fonte negrito = fonte(10, true);
    // Shared by the frame and the vertical rules, so the rules keep spanning the full height of
    // the box when it is moved or resized.
    const double topo = 233.7, altura = 20.7;
    b.quadro(QStringLiteral("qrsCirculacao"), 12.8, topo, 172.9, altura, 5);
    cabe(b, QStringLiteral("qrlCirculacao"), TipoItem::Rotulo, 15.2, 236.1, 23.2, QStringLiteral("CIRCULAÇÃO"), negrito);
    b.rotulo(QStringLiteral("qrlDataCirculacao"), 15.2, 244.1, QStringLiteral("DATA"), negrito);
    b.rotulo(QStringLiteral("qrlVisto"), 15.2, 249.0, QStringLiteral("VISTO"), negrito);
    // The horizontal rules stop at the last vertical one, 102.7, and leave the right part of the
    // box undivided for the general remarks. That figure must follow the last entry of `colunas`.
    b.reguaHorizontal(QStringLiteral("qrsCirculacaoLinha1"), 12.8, 242.5, 102.7 - 12.8, 3);
    b.reguaHorizontal(QStringLiteral("qrsCirculacaoLinha2"), 12.8, 248.3, 102.7 - 12.8, 3);
    // Four rules enclose three columns. The caption loop reads `colunas[i + 1]` for the right
    // edge, so there must be one entry more than there are captions.
    const double colunas[] = {38.8, 56.4, 78.9, 102.7};
    for (int i = 0; i < 4; ++i)
        b.reguaVertical(QStringLiteral("qrsCirculacaoColuna%1").arg(i + 1), colunas[i], topo, altura, 3);
    const char* legendas[] = {"COORD.", "GERÊNCIA", "DIRETORIA"};
    const char* nomes[] = {"qrlCoord", "qrlGerencia", "qrlDiretoria"};
    // Each caption is centred between its two rules with 0.3 kept free on either side: "COORD."
    // gets 56.4 - 38.8 - 0.6 = 17.0.
    for (int i = 0; i < 3; ++i)
        cabe(b, QString::fromLatin1(nomes[i]), TipoItem::Rotulo, colunas[i] + 0.3, 236.1,
             colunas[i + 1] - colunas[i] - 0.6, QString::fromUtf8(legendas[i]), negrito, Alinhamento::Centro);
    cabe(b, QStringLiteral("qrlObservacoesGerais"), TipoItem::Rotulo, 103.2, 236.1, 184.8 - 103.2,
         QStringLiteral("Observações Gerais"), negrito, Alinhamento::Centro);
}

} // namespace

// Builds the report description without touching the database. `traduz` is used here only inside
// the page callback for values; the captions stay in Portuguese until montaFap passes the
// translator on.
relatorio::Relatorio relatorioFap(const DadosFap& dados, const QDate& hoje,
                                  const std::function<QString(const QString&)>& traduz)
{
    relatorio::Relatorio r;
    r.nome = QStringLiteral("qrFAP");
    r.titulo = QStringLiteral("FAP");
    r.papel = relatorio::Papel::Carta;
    r.margens = relatorio::Margens{10, 10, 10, 10};
    // Number of pages, rounded up: 10 lines give (10 + 9) / 10 = 1, 11 lines give 2, and none give
    // 0.
    r.linhas = int((dados.linhas.size() + kLinhasPorPaginaFap - 1) / kLinhasPorPaginaFap);

    Banda b;
    b.nome = QStringLiteral("DetailBand1");
    // Leaves room below the last frame, which ends at 233.7 + 20.7 = 254.4. A section made taller
    // must still fit within this height.
    b.altura = 258.6;
    cabecalho(b, dados, hoje);
    finalidade(b, dados);
    valores(b, dados);
    itens(b);
    acompanhamento(b);
    resultado(b, dados);
    circulacao(b);
    r.detalhe = std::move(b);

    // Page `pagina` shows lines 10 * pagina + 1 to 10 * pagina + 10; rows past the last line stay empty.
    const std::vector<LinhaFap> linhas = dados.linhas;
    // The format, the lines and the translator are captured by value, because the callback runs
    // during layout, after this function has returned. A reference to `dados` could by then point
    // to data that is gone.
    const Formato formato = Formato::doIdioma(dados.idioma);
    r.antesDetalhe = [linhas, traduz, formato](Banda& banda, int pagina, const relatorio::InfoPagina&) {
        for (int n = 1; n <= kLinhasPorPaginaFap; ++n) {
            // Pages count from 0 and rows from 1: row 3 of page 1 gives index 10 + 2 = 12, the
            // thirteenth line.
            const std::size_t i = std::size_t(pagina) * kLinhasPorPaginaFap + std::size_t(n - 1);
            // With 13 lines, page 1 fills rows 1 to 3 and stops at row 4, whose index 13 is past
            // the end.
            if (i >= linhas.size())
                break;
            const LinhaFap& l = linhas[i];
            // The model and size may be replaced by notes or by the spare-parts wording, so they
            // are taken from this result and not from the line itself.
            const ModeloTamanho mt = modeloTamanhoFap(l, traduz);
            const QString s = QString::number(n);
            banda.item(QStringLiteral("Item") + s).com(l.item);
            banda.item(QStringLiteral("Tipo") + s).com(l.tipoLinha);
            // What the line holds: its pumps, or the one set of parts of a spare-parts line.
            banda.item(QStringLiteral("Qtd") + s).com(quantidadeDaLinha(l.tipoDatasheet, l.quantidade, formato, traduz));
            banda.item(QStringLiteral("Modelo") + s).com(mt.modelo);
            banda.item(QStringLiteral("Tamanho") + s).com(mt.tamanho);
        }
    };
    return r;
}

relatorio::Documento montaFap(const DadosFap& dados, const QDate& hoje,
                              const std::function<QString(const QString&)>& traduz, const relatorio::Medidor* medidor)
{
    // The translator is needed twice: here for the values put in by the page callback, and in the
    // options below for the fixed captions.
    relatorio::Relatorio r = relatorioFap(dados, hoje, traduz);
    relatorio::Opcoes o;
    o.traduz = traduz;
    o.medidor = medidor;
    return relatorio::monta(r, o);
}

Emissao emiteProposta(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveProposta& chave,
                      const QDate& hoje)
{
    // Opened before the permission check, so the check, the status read and both updates belong to
    // one transaction.
    db::Transaction t(db);
    // A refusal throws before either update has run.
    if (const auto recusa = recusaImpressao(db, autor, chave))
        throw propostas::AlteracaoRecusada(*recusa, mensagemRecusaImpressao(*recusa, chave));
    // Read before the updates to decide whether the status change is to be tried at all.
    const QString status =
        db::scalar(db, QStringLiteral("SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                   {chave.numero, chave.versao})
            .toString();
    // The date is set for every status, so a reissue moves it too. It is stored in ISO form, year
    // first, unlike the day-first date printed on the sheet.
    db::exec(db,
             QStringLiteral("UPDATE PROPOSTA SET DATA_PROPOSTA = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
             {hoje.toString(Qt::ISODate), chave.numero, chave.versao});
    // Issued only when this statement turned "RE" into "EM" (another user may have changed the
    // status since it was read).
    bool emitida = false;
    // If the status stops being "RE" after the read, the update matches no row, zero rows are
    // affected and the result is Reemitida.
    if (status == QLatin1String("RE"))
        emitida = db::exec(db,
                           QStringLiteral("UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ? AND "
                                          "VERSAO_PROPOSTA = ? AND STATUS = 'RE'"),
                           {chave.numero, chave.versao})
                      .numRowsAffected() > 0;
    // Date and status are saved together here; an exception further up leaves before this point.
    // The outcome is returned only after the commit.
    t.commit();
    return emitida ? Emissao::Emitida : Emissao::Reemitida;
}

} // namespace vortiga::documentos
