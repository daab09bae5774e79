// The technical part of a complete proposal: cover, technical complement, spare-parts lists,
// painting plans, technical annex list, drawings lists and test plans, laid out one after the
// other in one document.
#include "documents/PropostaCompleta.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/CurvaProposta.h"
#include "documents/FolhasDados.h"
#include "documents/Valor.h"
#include "scope/ProgramaTestes.h"
#include "translation/Dicionario.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <stdexcept>

namespace vortiga::documentos {

namespace {

using relatorio::Alinhamento;
using relatorio::fonte;
using relatorio::TipoItem;
using Traduz = std::function<QString(const QString&)>;

const QString kProposta = QStringLiteral("PROPOSTA");
// Handed to db::finiteNumber as the table of a part's quantity, price, factor and discount. The
// query in lePecas spells the same name out again, so a renamed table has to change in both
// places.
const QString kPecas = QStringLiteral("SOBRESSALENTES");

// Drawing rows a drawings page holds, test rows a test-plan page holds.
constexpr int kDesenhosPorPagina = 20;
// Both limits also size the tables of row heights (kTopoDesenhos, kTopoTestes) and the loops that
// create the row items. Raising a limit without adding heights would still compile, because
// missing array values become 0.0, and the new rows would land at the top of the page.
constexpr int kTestesPorPagina = 22;

// Titles of the drawings, test-plan, annex, complement and painting pages share this typeface and
// differ in size only. The spare-parts list sets its title in the ordinary bold font instead.
relatorio::Fonte fonteTitulo(double pontos)
{
    return fonte(pontos, false, false, false, QStringLiteral("Algerian"));
}

// What the pages read of the proposal version.
struct DadosProposta {
    // Stays false when no row matches the key. relatoriosComTradutor tests it before it lays
    // anything out, so the empty strings below never reach a page.
    bool existe = false;
    QString cliente, suaRef, numero, versao, moeda;
    // Number "1500" with version "2" gives "1500/2". The annex, complement and painting pages
    // print this form; the drawings, test-plan and spare-parts pages print the number alone.
    QString numeroVersao() const { return numero + QLatin1Char('/') + versao; }
};

// Number and version together pick the row. A missing row is no error here: the result comes back
// with `existe` false and the caller prints no report.
DadosProposta leProposta(const QSqlDatabase& db, const ChaveProposta& k)
{
    DadosProposta p;
    const auto r = db::first(db,
                             QStringLiteral("SELECT NOME_FANTASIA, NUM_SOLICITACAO_CLIENTE, NUM_PROPOSTA, VERSAO_PROPOSTA, "
                                            "MOEDA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                             {k.numero, k.versao});
    if (!r)
        return p;
    p.existe = true;
    p.cliente = campo(r, QStringLiteral("NOME_FANTASIA"));
    p.suaRef = campo(r, QStringLiteral("NUM_SOLICITACAO_CLIENTE"));
    p.numero = campo(r, QStringLiteral("NUM_PROPOSTA"));
    p.versao = campo(r, QStringLiteral("VERSAO_PROPOSTA"));
    p.moeda = campo(r, QStringLiteral("MOEDA"));
    return p;
}

// A line of the version as the technical pages show it.
struct LinhaTecnica {
    // Kept as a number because the queries for parts, drawings and tests use it as their key;
    // `item` holds the same column as text for the page.
    int linha = 0;
    QString item, qtdBombas, tag, familia, modelo, tamanho, obs1, obs2;
    // Left unchecked here and turned into a number only in valorDaLinha. A damaged amount
    // therefore stops a spare-parts list but not the drawings list or test plan of the same line.
    QVariant valor; // VALOR_UNIT_LIN_PROPOSTA as stored
};

// The lines of the version in item order; only `item` when it is not 0.
std::vector<LinhaTecnica> leLinhas(const QSqlDatabase& db, const ChaveProposta& k, int item, const Formato& f)
{
    // The loop below reads the columns by position, 0 to 8, so a column added or moved here has to
    // be matched there.
    QString sql = QStringLiteral("SELECT LINHA_PROPOSTA, QTD_BOMBAS, TAG, TIPO_DATASHEET, MODELO, TAMANHO, OBS1, OBS2, "
                                 "VALOR_UNIT_LIN_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?");
    QVariantList valores{k.numero, k.versao};
    // The extra condition and its value are added together, and before the ORDER BY, so that the
    // placeholders and the bound values stay in step.
    if (item != 0) {
        sql += QStringLiteral(" AND LINHA_PROPOSTA = ?");
        valores << item;
    }
    sql += QStringLiteral(" ORDER BY LINHA_PROPOSTA");
    std::vector<LinhaTecnica> linhas;
    QSqlQuery q = db::exec(db, sql, valores);
    while (q.next()) {
        LinhaTecnica l;
        l.linha = q.value(0).toInt();
        l.item = f.gravado(q.value(0));
        l.qtdBombas = f.gravado(q.value(1));
        l.tag = q.value(2).toString();
        l.familia = q.value(3).toString();
        l.modelo = q.value(4).toString();
        l.tamanho = q.value(5).toString();
        l.obs1 = q.value(6).toString();
        l.obs2 = q.value(7).toString();
        l.valor = q.value(8);
        linhas.push_back(std::move(l));
    }
    return linhas;
}

struct Desenho {
    QString tipo, quantidade;
};

// The rows come sorted by drawing type, and that order decides which page and row a drawing takes
// once divideEmPaginas cuts the list. The quantity is already print text when it leaves here,
// while the type is translated only when the page is filled.
std::vector<Desenho> leDesenhos(const QSqlDatabase& db, const ChaveProposta& k, int linha, const Formato& f)
{
    std::vector<Desenho> d;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT TIPO_DESENHO, QTD_DESENHOS FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ? "
                                          "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? ORDER BY ")
                               + db::ordemBytes(db, QStringLiteral("TIPO_DESENHO")),
                           {k.numero, k.versao, linha});
    while (q.next())
        d.push_back({q.value(0).toString(), f.gravado(q.value(1))});
    return d;
}

struct Teste {
    QString tipo, inspecao, detalhe;
};

// Texts are returned exactly as stored. The inspection code and the detail become words only in
// relatorioPcq, through textoInspecao and textoDetalheTeste.
std::vector<Teste> leTestes(const QSqlDatabase& db, const ChaveProposta& k, int linha)
{
    std::vector<Teste> t;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT TIPO_TESTE, TIPO_INSPECAO, DETALHE_INSPECAO FROM SIMPLES_PCQ WHERE "
                                          "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? ORDER BY ")
                               + db::ordemBytes(db, QStringLiteral("TIPO_TESTE")),
                           {k.numero, k.versao, linha});
    while (q.next())
        t.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return t;
}

// The value a spare-parts line stores (VALOR_UNIT_LIN_PROPOSTA); none when it is empty. A damaged
// value stops the list with a message.
std::optional<Decimal> valorDaLinha(const ChaveProposta& k, const LinhaTecnica& l)
{
    // The last argument names the row as number / version / line, such as "1500 / 2 / 3", so that
    // a message about a damaged value can say where it is.
    const std::optional<double> v =
        db::finiteNumber(l.valor, QStringLiteral("LINHA_PROPOSTA"), QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"),
                         QStringLiteral("%1 / %2 / %3").arg(k.numero, k.versao).arg(l.linha));
    // None also results when the number does not fit a Decimal. calculaSobressalentes then takes
    // the sum of the parts as the total.
    return v ? Decimal::deDouble(*v) : std::nullopt;
}

// The parts of a spare-parts line; their names and materials print as every stored value does
// (valorImpresso).
std::vector<PecaEntrada> lePecas(const QSqlDatabase& db, const ChaveProposta& k, int linha, const Formato& f,
                                 const std::function<QString(const QString&)>& traduz)
{
    // Rows follow their sequence, with the datasheet type settling equal sequences. The figures
    // are checked while reading, so calculaSobressalentes works only on finite numbers or on none.
    std::vector<PecaEntrada> p;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT SEQUENCIA, QUANTIDADE, DESCRICAO, MATERIAL, VALOR_UNITARIO, FATOR, "
                                          "PERC_DESCONTO FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ? AND "
                                          "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? ORDER BY SEQUENCIA, ") +
                               db::ordemBytes(db, QStringLiteral("TIPO_DATASHEET")),
                           {k.numero, k.versao, linha});
    while (q.next()) {
        // Names the part by proposal, version, line and sequence for the messages of the checks
        // below.
        const QString onde = QStringLiteral("%1 / %2 / %3 / %4").arg(k.numero, k.versao).arg(linha).arg(q.value(0).toString());
        PecaEntrada e;
        // A damaged quantity stops the list with a message; an empty one prints empty.
        db::finiteNumber(q.value(1), kPecas, QStringLiteral("QUANTIDADE"), onde);
        // The quantity travels as its printed text; calculaSobressalentes reads the number back
        // from it. The check above only looks at the stored value and its result is not kept.
        e.quantidade = f.gravado(q.value(1));
        e.descricao = valorImpresso(q.value(2), f, traduz);
        e.material = valorImpresso(q.value(3), f, traduz);
        // Unlike factor and discount, an empty price stays empty instead of becoming 0: the part
        // is then listed without amounts rather than with a price of zero.
        e.valorUnitario = db::finiteNumber(q.value(4), kPecas, QStringLiteral("VALOR_UNITARIO"), onde);
        // An empty factor or discount counts as 0, as the price sheet reads them.
        e.fator = db::finiteNumber(q.value(5), kPecas, QStringLiteral("FATOR"), onde).value_or(0.0);
        // Used as a fraction, not as a percentage: calculaSobressalentes multiplies by 1 minus
        // this value, so 0.1 takes off ten per cent.
        e.desconto = db::finiteNumber(q.value(6), kPecas, QStringLiteral("PERC_DESCONTO"), onde).value_or(0.0);
        p.push_back(std::move(e));
    }
    return p;
}

// The logo at the top left and the picture at the top right.
void figuras(relatorio::Banda& b, double xLogo, double yLogo, double xMarca, double yMarca)
{
    // Only the corners vary between pages; the sizes are fixed. relatorioSobressalentes places its
    // two pictures itself with the same sizes, so a changed size has to be repeated there.
    b.figura(QStringLiteral("qriLogotipo"), xLogo, yLogo, 30.1, 12.9, kFiguraLogotipo);
    b.figura(QStringLiteral("qriMarca"), xMarca, yMarca, 30.0, 13.5, kFiguraMarca);
}

// A value in a fixed box of one line, set smaller when it is too long for it.
relatorio::Item& valor(relatorio::Banda& b, const QString& nome, double x, double y, double largura,
                       const QString& texto, const relatorio::Fonte& f, Alinhamento a = Alinhamento::Esquerda)
{
    relatorio::Item& i = b.caixa(nome, TipoItem::Texto, x, y, largura, 0, texto, f, a);
    // Client names, tags and amounts have no limit on their length here, so a box without this
    // setting could not hold every stored value on its one line.
    i.encolhe = true;
    return i;
}

// The counterpart of `valor` for fixed captions: the same one-line box, but of the kind Rotulo
// instead of Texto. Captions are passed in Portuguese and not translated at this point;
// parteTecnica hands the translator to the layout in its options.
relatorio::Item& legenda(relatorio::Banda& b, const QString& nome, double x, double y, double largura,
                         const QString& texto, const relatorio::Fonte& f, Alinhamento a = Alinhamento::Esquerda)
{
    relatorio::Item& i = b.caixa(nome, TipoItem::Rotulo, x, y, largura, 0, texto, f, a);
    i.encolhe = true;
    return i;
}

// A title centred on the width of the page.
void titulo(relatorio::Banda& b, const QString& nome, double y, const QString& texto, const relatorio::Fonte& f)
{
    // Centring works because the box starts at 0.0 and takes the full 190.0 of width, whatever the
    // length of the text.
    legenda(b, nome, 0.0, y, 190.0, texto, f, Alinhamento::Centro);
}

// The page of one line: the line and its rows of that page.
template <typename Linha>
struct PaginaDaLinha {
    // A copy, repeated on each page of the line, so that a page can fill its heading block without
    // looking back at the list of lines.
    LinhaTecnica linha;
    std::vector<Linha> linhas;
};

// Cuts the rows of one line into pages and appends them, so that calling it line after line builds
// one list in line order. With 45 drawings and 20 to a page, i takes 0, 20 and 40 and the pages
// hold 20, 20 and 5 rows. Exactly 40 rows give two pages and no blank third one.
template <typename Linha>
void divideEmPaginas(std::vector<PaginaDaLinha<Linha>>& paginas, const LinhaTecnica& l, const std::vector<Linha>& linhas,
                     int porPagina)
{
    if (linhas.empty()) {
        // No rows still makes one page, with the heading block and an empty frame. Callers that
        // want no page for such a line have to skip the call, as the test plan does.
        paginas.push_back({l, {}});
        return;
    }
    // porPagina has to be above 0, or i would never advance.
    for (size_t i = 0; i < linhas.size(); i += size_t(porPagina)) {
        // The end is held to the size of the list, because the last group may be short: with 45
        // rows the third group would otherwise run to 60.
        const auto fim = linhas.begin() + qsizetype(std::min(linhas.size(), i + size_t(porPagina)));
        paginas.push_back({l, std::vector<Linha>(linhas.begin() + qsizetype(i), fim)});
    }
}

// The block of a drawings or test-plan page naming client, reference, item, quantity, tag and
// proposal.
struct PosicoesBloco {
    // Both users fill this struct by position with bare numbers, so the order of the fields is
    // part of its use: a field inserted in the middle would shift the later values without a
    // compile error as long as the count still fits.
    double yQuadro;
    double xCliente, yCliente;
    double yRef, yItem, yQtde, yTag, yProposta;
    double xValores, yValorCliente, xValores2;
};

// Draws the frame and captions and creates the value items empty. preencheBloco finds those items
// again by name for each page, so a name changed in one of the two has to change in the other.
void blocoDaLinha(relatorio::Banda& b, const PosicoesBloco& p)
{
    const relatorio::Fonte negrito = fonte(10, true);
    b.quadro(QStringLiteral("qrsDados"), 1.9, p.yQuadro, 186.0, 24.6, 3);
    legenda(b, QStringLiteral("qrlClienteLeg"), p.xCliente, p.yCliente, 28.0, QStringLiteral("CLIENTE"), negrito);
    legenda(b, QStringLiteral("qrlReferenciaLeg"), 3.6, p.yRef, 28.5, QStringLiteral("REFERÊNCIA"), negrito);
    legenda(b, QStringLiteral("qrlItemLeg"), 3.6, p.yItem, 28.5, QStringLiteral("ITEM"), negrito);
    legenda(b, QStringLiteral("qrlQtdeLeg"), 3.6, p.yQtde, 28.5, QStringLiteral("QTDE"), negrito);
    // The width follows from the value column. On the drawings page xValores2 is 133.0, so the
    // caption is 32.0 wide and ends at 132.2, just before its value. The proposal caption starts a
    // little further left and ends at the same place.
    legenda(b, QStringLiteral("qrlTagLeg"), 100.2, p.yTag, p.xValores2 - 101.0, QStringLiteral("TAG"), negrito);
    legenda(b, QStringLiteral("qrlPropostaLeg"), 99.9, p.yProposta, p.xValores2 - 100.7, QStringLiteral("PROPOSTA No."),
            negrito);
    // Client and reference may run across the block to 187.0, while item and quantity stop at 99.0
    // because tag and proposal share their height on the right. With xValores at 32.7 that gives
    // 154.3 and 66.3.
    valor(b, QStringLiteral("qrlCliente"), p.xValores, p.yValorCliente, 187.0 - p.xValores, {}, negrito);
    valor(b, QStringLiteral("qrlReferencia"), p.xValores, p.yRef, 187.0 - p.xValores, {}, negrito);
    valor(b, QStringLiteral("qrlItem"), p.xValores, p.yItem, 99.0 - p.xValores, {}, negrito);
    valor(b, QStringLiteral("qrlQtde"), p.xValores, p.yQtde, 99.0 - p.xValores, {}, negrito);
    valor(b, QStringLiteral("qrlTag"), p.xValores2, p.yTag, 187.0 - p.xValores2, {}, negrito);
    valor(b, QStringLiteral("qrlProposta"), p.xValores2, p.yProposta, 187.0 - p.xValores2, {}, negrito);
}

// Writes the texts of one page into the items made by blocoDaLinha, so the band needs to have been
// through that function first.
void preencheBloco(relatorio::Banda& b, const DadosProposta& p, const LinhaTecnica& l)
{
    b.item(QStringLiteral("qrlCliente")).com(p.cliente);
    b.item(QStringLiteral("qrlReferencia")).com(p.suaRef);
    b.item(QStringLiteral("qrlItem")).com(l.item);
    b.item(QStringLiteral("qrlQtde")).com(l.qtdBombas);
    b.item(QStringLiteral("qrlTag")).com(l.tag);
    b.item(QStringLiteral("qrlProposta")).com(p.numero);
}

// ------------------------------------------------------------------------------------------------
// Drawings list: one page per line and group of twenty drawings.

constexpr double kTopoDesenhos[kDesenhosPorPagina] = {80.4,  88.3,  96.6,  105.5, 113.8, 121.7, 130.6,
                                                      138.9, 147.5, 155.8, 165.0, 173.3, 182.2, 190.2,
                                                      198.4, 207.4, 215.6, 224.9, 234.8, 244.1};

// A row of this report is a whole page, not a drawing: `linhas` counts pages, and the index given
// to antesDetalhe picks one of them. The band is built once with twenty empty rows, and the
// callback writes the texts of the page at hand into it.
relatorio::Relatorio relatorioDesenhos(const DadosProposta& p, std::vector<PaginaDaLinha<Desenho>> paginas,
                                       const Traduz& traduz)
{
    relatorio::Relatorio r;
    r.nome = QStringLiteral("Desenhos");
    r.titulo = QStringLiteral("Lista de Desenhos");
    // Has to be read before `paginas` is moved into the shared list further down; afterwards the
    // size would no longer be that of the list.
    r.linhas = int(paginas.size());

    relatorio::Banda b;
    b.nome = QStringLiteral("Desenhos_B");
    b.altura = 255.7;
    figuras(b, 1.0, 2.0, 155.6, 1.1);
    titulo(b, QStringLiteral("qrlTitulo"), 9.9, QStringLiteral("LISTA DE DESENHOS E DOCUMENTOS"), fonteTitulo(16));
    // The values follow the field order of PosicoesBloco: frame top, client caption x and y, the
    // heights of reference, item, quantity, tag and proposal, then left value column, client value
    // height and right value column.
    blocoDaLinha(b, {40.2, 4.0, 42.3, 47.3, 52.9, 58.9, 52.9, 58.2, 32.7, 42.3, 133.0});
    const relatorio::Fonte negrito = fonte(10, true);
    const relatorio::Fonte normal = fonte(10);
    b.quadro(QStringLiteral("qrsDesenhos"), 1.9, 68.8, 186.0, 180.7, 3);
    legenda(b, QStringLiteral("qrlDesenhosLeg"), 4.0, 73.8, 113.0, QStringLiteral("DESENHOS E DOCUMENTOS"), negrito);
    legenda(b, QStringLiteral("qrlQuantidadeLeg"), 119.1, 73.8, 67.0, QStringLiteral("QUANTIDADE"), negrito);
    // The items are numbered from 1, qrlDesenho1 to qrlDesenho20, and the callback below builds
    // the same names from its own index.
    for (int n = 0; n < kDesenhosPorPagina; ++n) {
        // From the eleventh row on the text starts slightly further right. The width is taken from
        // 118.0, so the right edge stays the same for both groups and clear of the quantity at
        // 119.1.
        const double x = n < 10 ? 4.0 : 4.6;
        valor(b, QStringLiteral("qrlDesenho%1").arg(n + 1), x, kTopoDesenhos[n], 118.0 - x, {}, normal);
        valor(b, QStringLiteral("qrlQtdDesenho%1").arg(n + 1), 119.1, kTopoDesenhos[n], 67.0, {}, normal);
    }
    r.detalhe = std::move(b);

    // The callback runs after this function has returned, so it must own what it reads. Holding
    // the pages through a shared pointer also means that a copy of the callback shares the list
    // instead of duplicating it.
    auto dados = std::make_shared<const std::vector<PaginaDaLinha<Desenho>>>(std::move(paginas));
    // Proposal data and translator are captured by value for the same reason: references to the
    // parameters could be dangling by the time a page is filled. The band is the one passed to the
    // callback, not the local one, which has been moved away.
    r.antesDetalhe = [p, dados, traduz](relatorio::Banda& b, int i, const relatorio::InfoPagina&) {
        const PaginaDaLinha<Desenho>& pg = (*dados)[size_t(i)];
        preencheBloco(b, p, pg.linha);
        // The names stay within the items created above because divideEmPaginas never puts more
        // than kDesenhosPorPagina rows on a page.
        for (size_t n = 0; n < pg.linhas.size(); ++n) {
            // Only the type still needs translating; the quantity was formatted for the print
            // language in leDesenhos.
            b.item(QStringLiteral("qrlDesenho%1").arg(n + 1)).com(traduz(pg.linhas[n].tipo));
            b.item(QStringLiteral("qrlQtdDesenho%1").arg(n + 1)).com(pg.linhas[n].quantidade);
        }
    };
    return r;
}

// ------------------------------------------------------------------------------------------------
// Test plan: one page per line and group of twenty-two tests.

constexpr double kTopoTestes[kTestesPorPagina] = {84.3,  91.9,  100.2, 107.5, 114.8, 122.4, 130.6, 138.2,
                                                  146.2, 153.1, 160.7, 168.7, 176.3, 183.6, 191.5, 199.1,
                                                  206.0, 213.3, 220.3, 227.5, 234.5, 241.4};

// Built like the drawings list, one page to a report row, with three columns instead of two. The
// language is passed besides the translator because textoInspecao chooses between different
// wordings by language, which a word-for-word translation cannot do.
relatorio::Relatorio relatorioPcq(const DadosProposta& p, std::vector<PaginaDaLinha<Teste>> paginas, quint8 idioma,
                                  const Traduz& traduz)
{
    relatorio::Relatorio r;
    r.nome = QStringLiteral("PCQ");
    r.titulo = QStringLiteral("Plano de Controle de Qualidade");
    r.linhas = int(paginas.size());

    relatorio::Banda b;
    b.nome = QStringLiteral("PCQ_B");
    b.altura = 255.3;
    figuras(b, 1.0, 2.0, 155.6, 1.1);
    titulo(b, QStringLiteral("qrlTitulo"), 9.9, QStringLiteral("PLANO DE CONTROLE DA QUALIDADE"), fonteTitulo(16));
    // Again by position, as for the drawings list, with the block set lower and the columns a
    // little further left; the frame of the tests starts lower to match.
    blocoDaLinha(b, {43.9, 4.3, 46.0, 50.9, 56.6, 62.5, 56.6, 61.8, 32.1, 45.6, 128.7});
    const relatorio::Fonte negrito = fonte(10, true);
    const relatorio::Fonte normal = fonte(10);
    const relatorio::Fonte pequena = fonte(8);
    b.quadro(QStringLiteral("qrsTestes"), 1.9, 72.0, 186.0, 177.8, 3);
    legenda(b, QStringLiteral("qrlTesteLeg"), 5.6, 77.1, 76.0, QStringLiteral("TESTE/ENSAIO"), negrito);
    legenda(b, QStringLiteral("qrlInspecaoLeg"), 82.4, 76.4, 46.0, QStringLiteral("INSPEÇÃO"), negrito);
    for (int n = 0; n < kTestesPorPagina; ++n) {
        // Only the last row is shifted, by 0.4, and its width shrinks by as much, so that it still
        // ends at 81.5 before the inspection column.
        const double x = n == kTestesPorPagina - 1 ? 6.0 : 5.6;
        valor(b, QStringLiteral("qrlTeste%1").arg(n + 1), x, kTopoTestes[n], 81.5 - x, {}, normal);
        valor(b, QStringLiteral("qrlInspecao%1").arg(n + 1), 82.4, kTopoTestes[n], 46.0, {}, normal);
        // Details can join several methods, so they are set in the smaller font and in the widest
        // space left, from 129.0 to 187.0.
        valor(b, QStringLiteral("qrlDetalhe%1").arg(n + 1), 129.0, kTopoTestes[n], 58.0, {}, pequena);
    }
    r.detalhe = std::move(b);

    auto dados = std::make_shared<const std::vector<PaginaDaLinha<Teste>>>(std::move(paginas));
    // Captures follow the same ownership rule as in relatorioDesenhos: pages through a shared
    // pointer, the rest by value.
    r.antesDetalhe = [p, dados, idioma, traduz](relatorio::Banda& b, int i, const relatorio::InfoPagina&) {
        const PaginaDaLinha<Teste>& pg = (*dados)[size_t(i)];
        preencheBloco(b, p, pg.linha);
        for (size_t n = 0; n < pg.linhas.size(); ++n) {
            const Teste& t = pg.linhas[n];
            b.item(QStringLiteral("qrlTeste%1").arg(n + 1)).com(traduz(t.tipo));
            // Stored codes do not reach the page directly: "C" prints "COM" on a Portuguese sheet
            // and the translation of "COM INSPETOR" on a Spanish or English one.
            b.item(QStringLiteral("qrlInspecao%1").arg(n + 1)).com(textoInspecao(t.inspecao, idioma, traduz));
            b.item(QStringLiteral("qrlDetalhe%1").arg(n + 1)).com(textoDetalheTeste(t.detalhe, traduz));
        }
    };
    return r;
}

// ------------------------------------------------------------------------------------------------
// Technical annex list.

constexpr double kTopoAnexos[15] = {57.4,  70.6,  83.9,  96.0,  109.3, 122.2, 134.9, 149.5,
                                    163.2, 176.7, 191.3, 204.5, 218.3, 232.8, 246.9};

// One fixed page whose texts are known while it is built, so they go straight into the items and
// no antesDetalhe callback is needed.
relatorio::Relatorio relatorioAnexos(const DadosProposta& p, const QStringList& anexos, const Traduz& traduz)
{
    relatorio::Relatorio r;
    r.nome = QStringLiteral("AnexosTec");
    r.titulo = QStringLiteral("Relação de Anexos Técnicos");
    // A single row, since the whole page is one detail band.
    r.linhas = 1;

    relatorio::Banda b;
    b.nome = QStringLiteral("AnexosTec_B");
    b.altura = 260.0;
    figuras(b, 1.0, 2.0, 155.6, 1.1);
    valor(b, QStringLiteral("qrlNumeroVersao"), 156.1, 16.9, 33.0, p.numeroVersao(), fonte(9));
    titulo(b, QStringLiteral("qrlTitulo"), 7.9, QStringLiteral("RELAÇÃO DE ANEXOS"), fonteTitulo(20));
    titulo(b, QStringLiteral("qrlParteTecnica"), 41.3, QStringLiteral("PARTE TÉCNICA"), fonte(18, true, false, true));
    for (int n = 0; n < 15; ++n) {
        // The position in the list is the position on the page. An empty second entry leaves a gap
        // at height 70.6 instead of moving the third one up, and a list shorter than fifteen
        // leaves its last places empty.
        const QString t = n < anexos.size() ? anexos[n] : QString();
        // Empty places skip the translator and pass their empty text through as it is.
        valor(b, QStringLiteral("Anexo%1").arg(n + 1), 0.0, kTopoAnexos[n], 190.0, t.isEmpty() ? t : traduz(t), fonte(16),
              Alinhamento::Centro);
    }
    r.detalhe = std::move(b);
    return r;
}

// ------------------------------------------------------------------------------------------------
// Spare-parts list of one "P" line.

relatorio::Relatorio relatorioSobressalentes(const DadosProposta& p, const LinhaTecnica& l, ListaSobressalentes lista)
{
    // Three bands make up this report: a page header naming the proposal and the pump line, a
    // detail row per part, and a summary with the total and the remarks. The amounts arrive as
    // finished text from calculaSobressalentes; nothing is calculated here. Unlike the drawings
    // list, a report row is one part, not one page.
    relatorio::Relatorio r;
    r.nome = QStringLiteral("Sobressalentes");
    r.titulo = QStringLiteral("Relação de Peças Sobressalentes");
    // Taken while the parts are still in `lista`; they are moved out for the callback near the end
    // of the function.
    r.linhas = int(lista.pecas.size());

    const relatorio::Fonte normal = fonte(10);
    const relatorio::Fonte negrito = fonte(10, true);

    relatorio::Banda c;
    c.nome = QStringLiteral("Sobressalentes_B");
    c.tipo = relatorio::TipoBanda::CabecalhoPagina;
    c.altura = 48.6;
    c.figura(QStringLiteral("qriLogotipo"), 0.0, 0.8, 30.1, 12.9, kFiguraLogotipo);
    c.figura(QStringLiteral("qriMarca"), 159.1, 0.8, 30.0, 13.5, kFiguraMarca);
    legenda(c, QStringLiteral("qrlTitulo"), 36.4, 4.3, 121.0, QStringLiteral("Relação de Peças Sobressalentes"),
            fonte(20, true), Alinhamento::Centro);
    struct Par {
        const char *nomeLeg, *leg;
        double xLeg, yLeg, larguraLeg;
        const char* nome;
        double x, y, largura;
        QString texto;
    };
    // Each entry is a caption with its place and width, then the item name, place and width of its
    // value, then the text. The values are constant for the whole list, so they are set once here
    // rather than from a callback.
    const Par pares[] = {
        {"qrlClienteLeg", "Cliente:", 0.7, 20.8, 18.6, "qrlCliente", 19.8, 20.8, 107.5, p.cliente},
        {"qrlReferenciaLeg", "Referência:", 0.7, 27.1, 20.0, "qrlReferencia", 21.2, 27.1, 41.5, p.suaRef},
        {"qrlItemLeg", "Item:", 0.7, 34.1, 9.4, "qrlItem", 10.6, 34.1, 52.0, l.item},
        {"qrlPropostaLeg", "Proposta Nº", 63.5, 27.1, 21.3, "qrlProposta", 85.3, 27.1, 42.5, p.numero},
        {"qrlTagLeg", "Tag:", 63.5, 34.1, 8.2, "qrlTag", 72.1, 34.4, 55.8, l.tag},
        {"qrlModeloLeg", "Modelo da Bomba:", 128.7, 20.8, 32.2, "qrlModelo", 161.4, 20.8, 28.3, l.modelo},
        {"qrlTamanhoLeg", "Tamanho da Bomba:", 128.7, 27.1, 35.5, "qrlTamanho", 164.7, 27.1, 25.0, l.tamanho},
        {"qrlMoedaLeg", "Valores em:", 128.7, 34.1, 20.6, "qrlMoeda", 149.8, 34.1, 39.9, p.moeda},
    };
    for (const Par& x : pares) {
        // Item names are plain ASCII, but captions hold accents, as in "Referência:", so these
        // have to be read as UTF-8 to print correctly.
        legenda(c, QString::fromLatin1(x.nomeLeg), x.xLeg, x.yLeg, x.larguraLeg, QString::fromUtf8(x.leg), negrito);
        valor(c, QString::fromLatin1(x.nome), x.x, x.y, x.largura, x.texto, negrito);
    }
    // The two rules enclose the column captions, which sit at 42.7 between 41.0 and 48.1.
    c.reguaHorizontal(QStringLiteral("qrsBarraTopo"), 0.0, 41.0, 189.7);
    c.reguaHorizontal(QStringLiteral("qrsBarraBase"), 0.0, 48.1, 189.7);
    legenda(c, QStringLiteral("qrlQtdeLeg"), 2.6, 42.7, 20.0, QStringLiteral("Qtde."), negrito);
    legenda(c, QStringLiteral("qrlDescricaoLeg"), 39.4, 42.7, 55.0, QStringLiteral("Descrição"), negrito);
    legenda(c, QStringLiteral("qrlMaterialLeg"), 105.2, 42.7, 34.0, QStringLiteral("Material"), negrito);
    legenda(c, QStringLiteral("qrlUnitarioLeg"), 139.9, 42.7, 29.5, QStringLiteral("Valor Unitário"), negrito);
    legenda(c, QStringLiteral("qrlTotalLeg"), 170.0, 42.7, 19.7, QStringLiteral("Valor Total"), negrito);
    r.cabecalho = std::move(c);

    relatorio::Banda d;
    d.nome = QStringLiteral("DetailBand16");
    d.altura = 7.6;
    // The item names of this row are looked up again in the callback at the end, which writes one
    // part into them. Single-line values shrink to fit, unlike the two wrapping columns below.
    valor(d, QStringLiteral("qrlQuantidade"), 3.3, 2.3, 20.0, {}, normal);
    // Long descriptions and materials break into further lines; the row grows.
    d.caixa(QStringLiteral("qrlDescricao"), TipoItem::Texto, 24.1, 2.3, 70.0, 0, {}, normal).quebra = true;
    d.caixa(QStringLiteral("qrlMaterial"), TipoItem::Texto, 94.9, 2.3, 47.5, 0, {}, normal).quebra = true;
    valor(d, QStringLiteral("qrlUnitario"), 143.2, 2.6, 19.8, {}, normal, Alinhamento::Direita);
    valor(d, QStringLiteral("qrlTotalPeca"), 168.3, 2.6, 19.8, {}, normal, Alinhamento::Direita);
    r.detalhe = std::move(d);

    relatorio::Banda s;
    s.nome = QStringLiteral("QRBand11");
    s.tipo = relatorio::TipoBanda::Sumario;
    // The rule over the total ends at the right margin.
    s.reguaHorizontal(QStringLiteral("qrsTotal"), 132.3, -1.1, 57.4);
    // A line whose value is not the parts' sum as printed shows that sum and the rounding first.
    double y = 1.7;
    // An empty rounding text is the sign from calculaSobressalentes that the printed figures
    // already agree; a real difference is never empty. The two extra lines move y from 1.7 to 6.3
    // and 10.9.
    if (!lista.arredondamento.isEmpty()) {
        const struct {
            const char *nomeLeg, *leg, *nome;
            QString texto;
        } linhas[] = {{"qrlSomaPecasLeg", "Soma das Peças", "qrlSomaPecas", lista.somaPecas},
                      {"qrlArredondamentoLeg", "Arredondamento", "qrlArredondamento", lista.arredondamento}};
        for (const auto& x : linhas) {
            legenda(s, QString::fromLatin1(x.nomeLeg), 100.0, y, 55.0, QString::fromUtf8(x.leg), negrito,
                    Alinhamento::Direita);
            valor(s, QString::fromLatin1(x.nome), 157.0, y, 31.1, x.texto, normal, Alinhamento::Direita);
            y += 4.6;
        }
        // This rule closes the two extra lines at 10.9, and the total follows at 12.1 instead of
        // 1.7.
        s.reguaHorizontal(QStringLiteral("qrsSoma"), 132.3, y, 57.4);
        y += 1.2;
    }
    s.rotulo(QStringLiteral("qrlTotalLista"), 134.9, y, QStringLiteral("Total =>"), fonte(12, true));
    valor(s, QStringLiteral("qrlTotal"), 157.0, y, 31.1, lista.total, fonte(12, true), Alinhamento::Direita);
    y += 9.2;
    legenda(s, QStringLiteral("qrlObservacaoLeg"), 0.3, y, 24.0, QStringLiteral("Observação:"), negrito);
    valor(s, QStringLiteral("qrlObs1"), 24.8, y, 164.9, l.obs1, normal);
    valor(s, QStringLiteral("qrlObs2"), 24.8, y + 4.3, 164.9, l.obs2, normal);
    // The height follows the running y, so the band grows with the optional lines: the remarks
    // start at 10.9 and the band is 21.5 high without them, or 21.3 and 31.9 with them. A new line
    // above has to advance y to keep this right.
    s.altura = y + 10.6;
    r.sumario = std::move(s);

    // The parts go to shared ownership because the callback outlives this function. From here on
    // `lista` no longer holds them.
    auto pecas = std::make_shared<const std::vector<PecaSaida>>(std::move(lista.pecas));
    // Copies texts only. A part without a price has empty unit and total texts and so prints
    // blanks in those columns.
    r.antesDetalhe = [pecas](relatorio::Banda& b, int i, const relatorio::InfoPagina&) {
        const PecaSaida& x = (*pecas)[size_t(i)];
        b.item(QStringLiteral("qrlQuantidade")).com(x.quantidade);
        b.item(QStringLiteral("qrlDescricao")).com(x.descricao);
        b.item(QStringLiteral("qrlMaterial")).com(x.material);
        b.item(QStringLiteral("qrlUnitario")).com(x.unitario);
        b.item(QStringLiteral("qrlTotalPeca")).com(x.total);
    };
    return r;
}

// ------------------------------------------------------------------------------------------------
// Complement and painting plans.

struct TextoTecnico {
    // Pairs the stored text to load with the layout of the page it prints on. The first goes to
    // textoParaImpressao, the second to relatorioTexto.
    TextoProposta texto;
    DesenhoTexto desenho;
};

// Starts from the common layout of the painting plans and lets each case replace only what
// differs. A change to a value up here reaches the cases that do not set their own, so HV1, HV2
// and S follow together while B and the complement keep some positions of their own.
TextoTecnico desenhoDoTexto(DocTecnico d)
{
    DesenhoTexto t;
    t.fonteCabecalho = fonteTitulo(16);
    t.fonteBase = fonte(10);
    t.cabecalho = QStringLiteral("PLANO DE PINTURA");
    t.titulo = QStringLiteral("Plano de Pintura");
    t.alturaCabecalho = 29.9;
    t.xNumero = 158.0;
    t.yNumero = 16.3;
    t.x = 7.6;
    t.y = 1.5;
    t.largura = 181.1;
    TextoProposta qual = TextoProposta::PlanoPinHV1;
    switch (d) {
    // Replaces title and heading too, since the defaults name a painting plan. The left edge of
    // the text and the fonts are still the common ones.
    case DocTecnico::Complemento:
        qual = TextoProposta::ComplTec;
        t.nome = QStringLiteral("ComplTec");
        t.titulo = QStringLiteral("Complemento Técnico");
        t.cabecalho = QStringLiteral("COMPLEMENTO TÉCNICO");
        t.alturaCabecalho = 25.1;
        t.xNumero = 157.4;
        t.yNumero = 16.2;
        t.y = 1.7;
        t.largura = 180.9;
        break;
    case DocTecnico::PlanoPinB:
        qual = TextoProposta::PlanoPinB;
        t.nome = QStringLiteral("PlanoPinB");
        t.alturaCabecalho = 29.8;
        t.xNumero = 158.1;
        t.yNumero = 16.2;
        break;
    case DocTecnico::PlanoPinHV2:
        qual = TextoProposta::PlanoPinHV2;
        t.nome = QStringLiteral("PlanoPinHV2");
        break;
    case DocTecnico::PlanoPinS:
        qual = TextoProposta::PlanoPinS;
        t.nome = QStringLiteral("PlanoPinS");
        break;
    // HV1 is the default and needs only its name. Any other document would also end up here and
    // load the HV1 text, so callers pass only the complement and the painting plans.
    default:
        t.nome = QStringLiteral("PlanoPinHV1");
        break;
    }
    return {qual, t};
}

// A translator supplied by the caller wins; otherwise one is built on the dictionary read from the
// database. That read happens on each call here, which is why parteTecnica calls it once and
// passes the result on.
Traduz tradutor(const QSqlDatabase& db, const EntradaParte& e)
{
    if (e.traduz)
        return e.traduz;
    const std::shared_ptr<const Dicionario> dic = Dicionario::le(db);
    // Copied out of the input because the returned function may outlive it. The dictionary is kept
    // alive by the shared pointer in the capture.
    const quint8 idioma = e.ctx.idioma;
    return [dic, idioma](const QString& t) { return dic->traduz(t, idioma); };
}

} // namespace

// Turns the chosen parts into documents, and the order in which they are added is the order of
// printing, since relatoriosComTradutor follows the list as it stands. It needs no database: the
// painting plans in use are passed in.
std::vector<DocTecnico> documentosTecnicos(const PartesProposta& p, const std::set<PlanoPintura>& planos)
{
    std::vector<DocTecnico> d;
    if (p.capaTec) d.push_back(DocTecnico::Capa);
    if (p.complTec) d.push_back(DocTecnico::Complemento);
    if (p.dsheet) d.push_back(DocTecnico::Sobressalentes);
    // A painting plan needs both the choice of the painting part and a place in `planos`; with an
    // empty set no plan is added.
    if (p.pintura) {
        // The printing order is fixed by this table and does not depend on how the set sorts its
        // values. With S and B in the set the result is B, then S.
        const std::pair<DocTecnico, PlanoPintura> ordem[] = {{DocTecnico::PlanoPinB, PlanoPintura::B},
                                                             {DocTecnico::PlanoPinHV1, PlanoPintura::HV1},
                                                             {DocTecnico::PlanoPinHV2, PlanoPintura::HV2},
                                                             {DocTecnico::PlanoPinS, PlanoPintura::S}};
        for (const auto& [doc, plano] : ordem)
            if (planos.count(plano))
                d.push_back(doc);
    }
    if (p.anexosTec) d.push_back(DocTecnico::Anexos);
    if (p.desenhos) d.push_back(DocTecnico::Desenhos);
    if (p.pcq) d.push_back(DocTecnico::Pcq);
    return d;
}

std::vector<DocTecnico> documentosTecnicosDaVersao(const QSqlDatabase& db, const ChaveProposta& chave,
                                                   const PartesProposta& p)
{
    // The painting lines are read only when the painting part is chosen; otherwise an empty set
    // stands in and the database is not asked.
    return documentosTecnicos(p, p.pintura ? planosPintura(linhasPintura(db, chave)) : std::set<PlanoPintura>{});
}

// Turns the stored inspection code into the words of the sheet: "C" and "S" are with and without
// inspector, "D" prints nothing. Any language other than Spanish or English is treated as
// Portuguese.
QString textoInspecao(const QString& tipo, quint8 idioma, const std::function<QString(const QString&)>& traduz)
{
    // Decided by the code: the Portuguese sheet prints the short "COM" / "SEM" under "INSPEÇÃO";
    // the other languages print the inspection's own words, not those of the generic "COM" / "SEM"
    // (which elsewhere read "with" / "none").
    const bool portugues = idioma != Espanhol && idioma != Ingles;
    if (tipo == QLatin1String("C"))
        return portugues ? QStringLiteral("COM") : traduz(QStringLiteral("COM INSPETOR"));
    if (tipo == QLatin1String("S"))
        return portugues ? QStringLiteral("SEM") : traduz(QStringLiteral("SEM INSPETOR"));
    if (tipo == QLatin1String("D"))
        return {};
    // An unknown code, or an empty one, prints as it is stored and is not translated.
    return tipo;
}

QString textoDetalheTeste(const QString& detalhe, const std::function<QString(const QString&)>& traduz)
{
    if (detalhe.isEmpty())
        return detalhe;
    // A detail of several method words is translated word by word, so that every combination
    // the tests programme can store reads in the print language.
    QStringList palavras = detalhe.split(escopo::kSeparadorMetodos);
    // Empty pieces stay in the list untranslated, so joining puts back as many separators as were
    // stored. Dropping them would change a detail that has two separators in a row.
    for (QString& p : palavras)
        p = p.isEmpty() ? p : traduz(p);
    return palavras.join(escopo::kSeparadorMetodos);
}

// Gives the printed texts of each part, their sum and the total of the list. A price of 10.00 with
// factor 1.5, discount 0.1 and a charge factor of 1.2 makes 10 × 1.5 × 0.9 × 1.2 = 16.20 a unit,
// and a quantity of 3 makes 48.60. When the line stores a value of its own, that value becomes the
// total and the difference is shown as rounding.
ListaSobressalentes calculaSobressalentes(const std::vector<PecaEntrada>& pecas, const precos::EncargosLinha& encargos,
                                         const Formato& f, std::optional<Decimal> valorDaLinha)
{
    auto dec = [](double v) { return Decimal::deDouble(v).value_or(Decimal()); };
    // A part is no row of a key word: every charge is on it, as on the build-up sheet.
    const Decimal acrescimo = precos::fatorEncargos(encargos, QString());
    // Collects the rows in the order of the input; parts without amounts are kept, so the list has
    // as many rows as it was given.
    ListaSobressalentes l;
    for (const PecaEntrada& e : pecas) {
        PecaSaida s{e.quantidade, e.descricao, e.material, {}, {}, Decimal()};
        // Read back from the print text. When it is no number, the unit price still prints, but
        // the part has no total and adds nothing to the sum.
        const std::optional<double> qtd = Formato::numero(e.quantidade);
        // Without a price both amounts stay empty, whatever the quantity.
        const std::optional<Decimal> preco = e.valorUnitario ? Decimal::deDouble(*e.valorUnitario) : std::nullopt;
        // Rounding comes before the multiplication. A unit price of 1.004 prints as 1.00, and 100
        // of them make 100.00; multiplying first would give 100.40, which a reader could not get
        // from the printed figures.
        if (preco) {
            // The unit price as it prints, to the cent: the part's total is the quantity times it.
            const Decimal unitario = (*preco * dec(e.fator) * (Decimal(1) - dec(e.desconto)) * acrescimo).arredonda(2);
            s.unitario = f.dinheiro(unitario);
            if (qtd) {
                // Not rounded again: a fractional quantity can give more than two decimals, as 0.5
                // × 0.25 = 0.125, and the sum keeps them.
                const Decimal total = dec(*qtd) * unitario;
                s.total = f.dinheiro(total);
                s.valor = total;
                l.soma += total;
            }
        }
        l.pecas.push_back(std::move(s));
    }
    // Holds when the line stores no value; otherwise the stored value replaces it below.
    Decimal total = l.soma;
    if (valorDaLinha) {
        // The difference from the sum as it prints, so that the printed figures add up.
        const Decimal arredondamento = *valorDaLinha - l.soma.arredonda(2);
        // With a sum of 148.60 and a stored value of 150.00 the list shows 148.60, a rounding of
        // 1.40 and a total of 150.00. When the two agree, both texts stay empty and
        // relatorioSobressalentes leaves the lines out.
        if (!arredondamento.ehZero()) {
            l.somaPecas = f.dinheiro(l.soma);
            l.arredondamento = f.dinheiro(arredondamento);
        }
        // Outside the test above on purpose of the total: a sum of 48.625 that rounds to the
        // stored value shows no rounding line, yet the stored value is still what the total has to
        // be.
        total = *valorDaLinha;
    }
    l.valorTotal = total.paraDouble();
    l.total = f.dinheiro(total);
    return l;
}

// Does the work for both public functions below. It takes the translator as an argument so that
// parteTecnica can use the same one for the reports and for the layout. Reports come out in the
// order of `docs`, and a document may give none, one or, for spare parts, one for each line.
static std::vector<relatorio::Relatorio> relatoriosComTradutor(const QSqlDatabase& db, const EntradaParte& e,
                                                               const std::vector<DocTecnico>& docs, const Traduz& traduz)
{
    std::vector<relatorio::Relatorio> relatorios;
    // Nothing asked for means no query at all.
    if (docs.empty())
        return relatorios;
    const ChaveProposta& k = e.ctx.chave;
    const DadosProposta p = leProposta(db, k);
    // A version that is not in the database gives an empty list, not an error.
    if (!p.existe)
        return relatorios;
    // Every number of the part in the print language; amounts without a currency.
    const Formato numeros = Formato::doIdioma(e.ctx.idioma);

    std::vector<LinhaTecnica> linhas; // read once, when a per-line document asks for them
    bool linhasLidas = false;
    // Drawings, test plan and spare parts walk the same lines, so the first of them reads and the
    // others reuse. The flag is separate from the vector because a version without lines would
    // otherwise be read again each time. The reference returned is valid only within this call.
    auto linhasDaVersao = [&]() -> const std::vector<LinhaTecnica>& {
        if (!linhasLidas) {
            // A picked line other than 0 limits the list here, and with it all three per-line
            // documents.
            linhas = leLinhas(db, k, e.ctx.linha, numeros);
            linhasLidas = true;
        }
        return linhas;
    };

    for (DocTecnico d : docs) {
        switch (d) {
        case DocTecnico::Capa:
            // The cover is the letter of the proposal laid out for the technical part. It takes
            // its own data from the database and does not use the lines.
            relatorios.push_back(relatorioCarta(Parte::Tecnica, leDadosCarta(db, k, e.hoje, traduz), corpoCarta(e.ctx.idioma, traduz),
                                                traduz, Formato::doIdioma(e.ctx.idioma)));
            break;
        case DocTecnico::Complemento:
        case DocTecnico::PlanoPinB:
        case DocTecnico::PlanoPinHV1:
        case DocTecnico::PlanoPinHV2:
        case DocTecnico::PlanoPinS: {
            // A text that has no file, or holds nothing, has nothing to print: no page of it.
            const TextoTecnico t = desenhoDoTexto(d);
            std::shared_ptr<const rtf::Documento> texto = textoParaImpressao(db, e.pasta, t.texto, k);
            // The pointer is tested first because a text without a file comes back as null; only
            // then may its content be asked for.
            if (texto && !texto->vazio())
                relatorios.push_back(relatorioTexto(t.desenho, std::move(texto), p.numeroVersao()));
            break;
        }
        case DocTecnico::Sobressalentes:
            for (const LinhaTecnica& l : linhasDaVersao()) {
                // Only lines of the family "P" carry a spare-parts list; the others are passed
                // over before their parts are read.
                if (l.familia != QLatin1String("P"))
                    continue;
                // Parts, charges and stored value are all read for the same line, and each
                // eligible line gets a list and a total of its own.
                ListaSobressalentes lista =
                    calculaSobressalentes(lePecas(db, k, l.linha, numeros, traduz),
                                          precos::leEncargosDaLinha(db, k.numero, k.versao, l.linha), numeros,
                                          valorDaLinha(k, l));
                // The model of a spare-parts line is a word ("SOBRESSALENTES"): in the print language.
                LinhaTecnica pecas = l;
                // Changed on a copy, because the lines are shared with the other documents and
                // reached through a const reference.
                pecas.modelo = valorImpresso(l.modelo, numeros, traduz);
                // The test comes after the calculation, so a line without parts prints no list
                // even when it stores a value.
                if (!lista.pecas.empty())
                    relatorios.push_back(relatorioSobressalentes(p, pecas, std::move(lista)));
            }
            break;
        case DocTecnico::Anexos:
            // An annex list with no line typed has nothing to print.
            if (std::any_of(e.anexosTec.begin(), e.anexosTec.end(),
                            [](const QString& l) { return !l.trimmed().isEmpty(); }))
                relatorios.push_back(relatorioAnexos(p, e.anexosTec, traduz));
            break;
        case DocTecnico::Desenhos: {
            // Pages of the different lines gather in one list and make a single report, so the
            // drawings of the whole version print as one document.
            std::vector<PaginaDaLinha<Desenho>> paginas;
            for (const LinhaTecnica& l : linhasDaVersao()) {
                const std::vector<Desenho> desenhos = leDesenhos(db, k, l.linha, numeros);
                // The picked item prints its list even without drawings (an empty frame).
                if (!desenhos.empty() || e.ctx.linha != 0)
                    divideEmPaginas(paginas, l, desenhos, kDesenhosPorPagina);
            }
            if (!paginas.empty())
                relatorios.push_back(relatorioDesenhos(p, std::move(paginas), traduz));
            break;
        }
        case DocTecnico::Pcq: {
            std::vector<PaginaDaLinha<Teste>> paginas;
            for (const LinhaTecnica& l : linhasDaVersao()) {
                // A line without tests gives no page here, even when it is the picked one; that
                // differs from the drawings list, which prints an empty frame for it.
                const std::vector<Teste> testes = leTestes(db, k, l.linha);
                if (!testes.empty())
                    divideEmPaginas(paginas, l, testes, kTestesPorPagina);
            }
            // With no page from any line the report is left out altogether.
            if (!paginas.empty())
                relatorios.push_back(relatorioPcq(p, std::move(paginas), e.ctx.idioma, traduz));
            break;
        }
        }
    }
    return relatorios;
}

// For callers that want the separate reports and not a finished document; the translator is
// resolved as in parteTecnica.
std::vector<relatorio::Relatorio> relatoriosTecnicos(const QSqlDatabase& db, const EntradaParte& e,
                                                    const std::vector<DocTecnico>& docs)
{
    return relatoriosComTradutor(db, e, docs, tradutor(db, e));
}

relatorio::Documento parteTecnica(const QSqlDatabase& db, const EntradaParte& e, const std::vector<DocTecnico>& docs,
                                  const relatorio::Medidor* medidor)
{
    // Returns before the translator is made, so an empty request does not read the dictionary.
    if (docs.empty())
        return {};
    const Traduz traduz = tradutor(db, e);
    std::vector<relatorio::Relatorio> relatorios = relatoriosComTradutor(db, e, docs, traduz);
    // These are pointers into `relatorios`, so that vector has to be complete before they are
    // taken and must not grow or go away until monta has returned.
    std::vector<relatorio::Relatorio*> lista;
    for (relatorio::Relatorio& r : relatorios)
        lista.push_back(&r);
    relatorio::Opcoes o;
    o.traduz = traduz;
    o.medidor = medidor;
    // The common title depends on how many documents were asked for, not on how many had something
    // to print: two requested, one of them empty, still carry "Proposta Técnica". A single request
    // passes an empty title.
    return relatorio::monta(lista, o, docs.size() > 1 ? QStringLiteral("Proposta Técnica") : QString());
}

} // namespace vortiga::documentos
