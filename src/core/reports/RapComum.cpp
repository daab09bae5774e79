/*
 * Turns proposals selected by number prefix into a monthly listing with a six-row summary, and
 * lays that out on landscape A4. The helpers check the prefixes and supply the column list and
 * LIKE conditions of the statement; lePropostasRap reads its rows, listagemRap converts them to
 * the report currency and totals them, and layoutRap builds the bands from the finished listing
 * without further arithmetic on the amounts. Two orders tie the steps together: the six value
 * columns (issued, won, partly won, lost, cancelled, open) and the class index 0 to 3 for C, P, E,
 * R. A change to either has to be made in the totals, the captions and the layout alike.
 */
#include "reports/RapComum.h"

#include "db/Sql.h"

#include <QDate>
#include <QSqlQuery>

#include <memory>

namespace vortiga::gerencial {

namespace {

// Compares with '0' to '9' instead of asking whether the character is a digit, so that digits of
// other scripts are refused. The month is not looked at: "813" passes here.
bool tresAlgarismos(const QString& t)
{
    if (t.size() != 3)
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The class subtotal of a class letter: 0 to 3 for C, P, E, R; -1 for any other.
int indiceClasse(const QString& classe)
{
    // The position in this array is the index into the subtotals of listagemRap, the captions of
    // rotulosSubtotalRap and the four subtotal rows of layoutRap, so the order must stay the same
    // in all of them. The match is exact: a lower-case letter or an empty class gives -1.
    static const QString letras[] = {QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("E"), QStringLiteral("R")};
    for (int i = 0; i < 4; ++i)
        if (classe == letras[i])
            return i;
    return -1;
}

// Holds the figure twice, as a number and as text in the print language; layoutRap prints the
// text.
CelulaRap celulaValor(const Decimal& v, quint8 idioma)
{
    return {v.paraDouble(), formataValor(v, idioma), false};
}

// A base of 0 gives 0 and not a division by zero, because percentual answers 0 for it.
CelulaRap celulaPercentual(const Decimal& parte, const Decimal& base, quint8 idioma)
{
    const double p = percentual(parte, base);
    return {p, formataPercentual(p, idioma), false};
}

// The 100 is fixed, not calculated, so the base column of a percentage row shows 100 even when
// nothing was issued, while the cells beside it then show 0. The text needs no language, having no
// separator.
CelulaRap celulaCem()
{
    return {100, QStringLiteral("100"), false};
}

// A cell where no figure applies: its text is empty, unlike an amount of zero, which prints as
// "0,00".
CelulaRap celulaVazia()
{
    return {0, QString(), true};
}

} // namespace

// An empty answer means that both prefixes are accepted. The two are held to different rules: the
// first must name a real month, the last only needs three digits, since listaPrefixos takes a last
// prefix it never meets as twelve months from the first. So "801" with "813" is accepted, while
// "813" as the first prefix is refused.
QString motivoPrefixosRap(const QString& inicial, const QString& final)
{
    if (!prefixoValido(inicial.trimmed()))
        return QStringLiteral("O prefixo inicial deve ter três algarismos: o último do ano e os dois do mês (01 a 12).");
    if (!tresAlgarismos(final.trimmed()))
        return QStringLiteral("O prefixo final deve ter três algarismos: o último do ano e os dois do mês.");
    return {};
}

// Writes the factor text into the blank space of a bracket and keeps the bracket's length where
// the text fits. With 10 blanks and a text of 4 characters the result has one blank, the text and
// 5 blanks, again 10. An empty bracket gives the text alone; a bracket that does not begin with
// the opening of this language comes back unchanged, without the text.
QString colcheteComFatorRap(const QString& colchete, const QString& texto, quint8 idioma)
{
    const QString abertura = Fatores::aberturaColchete(idioma);
    if (colchete.isEmpty() || !colchete.startsWith(abertura))
        return colchete.isEmpty() ? texto : colchete;
    // The 1 taken off is the closing parenthesis; what remains is the space between the opening
    // and it.
    const qsizetype brancos = colchete.size() - abertura.size() - 1;
    if (texto.isEmpty())
        return colchete;
    // A text too long for the space still keeps one blank before the parenthesis, and the result
    // grows longer than the bracket was.
    return abertura + QLatin1Char(' ') + texto + QString(qMax<qsizetype>(1, brancos - 1 - texto.size()), u' ') +
           QLatin1Char(')');
}

QString referenciaRap(const QString& inicial, const QString& final)
{
    return inicial.trimmed() + QStringLiteral(" a ") + final.trimmed();
}

// Appends one parenthesised group of alternatives, so `sql` must already hold a WHERE condition
// for the " AND " to follow. Each pattern is bound in the order of its placeholder, which requires
// that `valores` already holds exactly the values of the placeholders before this point. When no
// prefix is left, neither argument changes and the statement is not narrowed by number.
void acrescentaPrefixosRap(QString& sql, QVariantList& valores, const QString& coluna, const QStringList& prefixos,
                           const QString& sufixo)
{
    QStringList alternativas;
    // An empty prefix is passed over, as its pattern would have only the suffix left to select by.
    for (const QString& p : prefixos) {
        if (p.isEmpty())
            continue;
        alternativas << coluna + QStringLiteral(" LIKE ? ESCAPE '!'");
        valores << db::likePrefixo(p + sufixo);
    }
    // Without the parentheses, AND would bind tighter than OR, and every alternative after the
    // first would escape the conditions written before it.
    if (!alternativas.isEmpty())
        sql += QStringLiteral(" AND (") + alternativas.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// The order is a contract with lePropostasRap, which reads by position: a column added or moved
// here shifts the indexes there. The statement must name PROPOSTA as P and CLIENTES as C.
QString colunasPropostaRap()
{
    return QStringLiteral("P.NUM_PROPOSTA, P.VERSAO_PROPOSTA, P.DATA_PROPOSTA, P.NOME_FANTASIA, C.SEGMENTO_MERCADO, "
                          "P.NOME_PROJETO, P.STATUS, P.CLASSE_PROPOSTA, P.MOEDA, P.VALOR_TOTAL_PROPOSTA, P.VALOR_GANHO, "
                          "P.VALOR_PERDIDO, P.VALOR_CANCELADO, P.VALOR_ABERTO");
}

// Expects the columns of colunasPropostaRap first in the select list, in that order. The rows keep
// the order of the statement, on which the month grouping of listagemRap depends.
std::vector<PropostaRap> lePropostasRap(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    QSqlQuery q = db::exec(db, sql, valores);
    q.setForwardOnly(true);
    // Runs parallel to `destinos` below: entry i names column 9 + i in an error message and must
    // belong to the member that receives it.
    static const char* const colunasValor[] = {"VALOR_TOTAL_PROPOSTA", "VALOR_GANHO", "VALOR_PERDIDO",
                                               "VALOR_CANCELADO", "VALOR_ABERTO"};
    std::vector<PropostaRap> l;
    while (q.next()) {
        PropostaRap p;
        p.numero = q.value(0).toString().trimmed();
        p.versao = q.value(1).toString().trimmed();
        p.data = db::storedDateText(q.value(2));
        p.cliente = q.value(3).toString();
        p.segmento = q.value(4).toString().trimmed();
        p.projeto = q.value(5).toString();
        p.status = q.value(6).toString().trimmed();
        p.classe = q.value(7).toString().trimmed();
        p.moeda = q.value(8).toString().trimmed();
        // Names the proposal and its version, so that a damaged amount can be traced to its row.
        const QString linha = p.numero + QStringLiteral(" / ") + p.versao;
        Decimal* destinos[] = {&p.total, &p.ganho, &p.perdido, &p.cancelado, &p.aberto};
        for (int i = 0; i < 5; ++i)
            *destinos[i] =
                valorGuardado(q.value(9 + i), QStringLiteral("PROPOSTA"), QString::fromLatin1(colunasValor[i]), linha);
        l.push_back(std::move(p));
    }
    return l;
}

ValoresRap& ValoresRap::operator+=(const ValoresRap& o)
{
    emitidas += o.emitidas;
    ganhas += o.ganhas;
    parcial += o.parcial;
    perdidas += o.perdidas;
    canceladas += o.canceladas;
    aberto += o.aberto;
    return *this;
}

// Column i of the printed report takes text i of this list, so the order must match
// kLegendasValores and the cells of the summary.
QStringList textosValoresRap(const ValoresRap& v, quint8 idioma)
{
    return {formataValor(v.emitidas, idioma), formataValor(v.ganhas, idioma),     formataValor(v.parcial, idioma),
            formataValor(v.perdidas, idioma), formataValor(v.canceladas, idioma), formataValor(v.aberto, idioma)};
}

// Converts every amount from the proposal's own currency, so that all later sums are in one
// currency.
ValoresRap valoresDaPropostaRap(const PropostaRap& p, const Fatores& fatores)
{
    ValoresRap v;
    v.emitidas = fatores.converte(p.total, p.moeda);
    // The single stored won amount goes to one of two columns: "GT" fills the won column, "GP" the
    // partly won one. Under any other status it is left out of both, even if the row holds one.
    // The lost, cancelled and open amounts are taken whatever the status.
    if (p.status == QLatin1String("GT"))
        v.ganhas = fatores.converte(p.ganho, p.moeda);
    else if (p.status == QLatin1String("GP"))
        v.parcial = fatores.converte(p.ganho, p.moeda);
    v.perdidas = fatores.converte(p.perdido, p.moeda);
    v.canceladas = fatores.converte(p.cancelado, p.moeda);
    v.aberto = fatores.converte(p.aberto, p.moeda);
    return v;
}

// Entry i captions row i of the summary cells filled by listagemRap; each amount row is followed
// by its percentage row.
const std::array<QString, 6>& ResumoRap::rotulos()
{
    static const std::array<QString, 6> r = {QStringLiteral("Total =>"),          QStringLiteral("% =>"),
                                             QStringLiteral("Exceto Cancelado =>"), QStringLiteral("% =>"),
                                             QStringLiteral("Aproveitamento =>"),   QStringLiteral("% =>")};
    return r;
}

const std::array<QString, 4>& rotulosSubtotalRap()
{
    static const std::array<QString, 4> r = {QStringLiteral("Sub-Total : Propostas para Compra (C)"),
                                             QStringLiteral("Sub-Total : Propostas para Projeto (P)"),
                                             QStringLiteral("Sub-Total : Propostas para Estimativa (E)"),
                                             QStringLiteral("Sub-Total : Propostas para Concorrencia (R)")};
    return r;
}

// Walks the proposals once, adding each converted line to the grand total, the total without
// cancelled proposals and its class subtotal. The rows must come with equal first three characters
// of the number side by side: numbers beginning 801, 801, 802 give two lines, a subtotal, one line
// and a subtotal, but 801, 802, 801 would give the month 801 two subtotals. No proposals give no
// lines at all, not even a subtotal, and a summary of zeros.
ListagemRap listagemRap(const std::vector<PropostaRap>& propostas, const Fatores& fatores, quint8 idioma)
{
    ListagemRap l;
    ValoresRap& t = l.resumo.total;
    ValoresRap& x = l.resumo.exceto;
    std::array<ValoresRap, 4> subtotais{};
    for (std::size_t i = 0; i < propostas.size(); ++i) {
        const PropostaRap& p = propostas[i];
        LinhaRap linha;
        linha.tipo = TipoLinhaRap::Proposta;
        linha.numero = p.numero;
        linha.versao = p.versao;
        linha.data = p.data;
        linha.cliente = p.cliente;
        linha.segmento = p.segmento;
        linha.projeto = p.projeto;
        linha.classe = p.classe;
        linha.valores = valoresDaPropostaRap(p, fatores);
        t += linha.valores;
        // A proposal of another class is still listed and counted in the totals, so the four
        // subtotals of a month may add up to less than its lines.
        if (const int c = indiceClasse(p.classe); c >= 0)
            subtotais[std::size_t(c)] += linha.valores;
        // A proposal with status "CA" is left out whole. Of the others only the cancelled column
        // is cleared: one of 100 with 60 won and 40 cancelled still adds 100 to the issued amount.
        if (p.status != QLatin1String("CA")) {
            ValoresRap semCancelado = linha.valores;
            semCancelado.canceladas = Decimal();
            x += semCancelado;
        }
        l.linhas.push_back(std::move(linha));
        // A month ends at the last row or where the next row's year digit and month differ.
        const bool fimDoMes = i + 1 == propostas.size() || propostas[i + 1].numero.left(3) != p.numero.left(3);
        if (fimDoMes) {
            LinhaRap s;
            s.tipo = TipoLinhaRap::Subtotal;
            s.subtotais = subtotais;
            l.linhas.push_back(std::move(s));
            // The next month starts from zero; otherwise its subtotals would include the months
            // before it.
            subtotais = {};
        }
    }

    const auto valor = [idioma](const Decimal& v) { return celulaValor(v, idioma); };
    const auto pct = [idioma](const Decimal& parte, const Decimal& base) {
        return celulaPercentual(parte, base, idioma);
    };
    // Rows 0 and 1 are the grand total, 2 and 3 the total without cancelled proposals, 4 and 5 the
    // success rate. With 1000 issued, of which 300 won, 100 partly won, 400 lost and 200 in
    // cancelled proposals, the won share is 30 in row 1, 37,5 in row 3 (300 of 800) and 50 in row
    // 5 (400 of 800).
    auto& c = l.resumo.celulas;
    c[0] = {valor(t.emitidas), valor(t.ganhas), valor(t.parcial),
            valor(t.perdidas), valor(t.canceladas), valor(t.aberto)};
    c[1] = {celulaCem(),
            pct(t.ganhas, t.emitidas),
            pct(t.parcial, t.emitidas),
            pct(t.perdidas, t.emitidas),
            pct(t.canceladas, t.emitidas),
            pct(t.aberto, t.emitidas)};
    // The cancelled cell is blank and not zero, because `x` never takes in a cancelled amount.
    c[2] = {valor(x.emitidas), valor(x.ganhas), valor(x.parcial),
            valor(x.perdidas), celulaVazia(),          valor(x.aberto)};
    c[3] = {celulaCem(),
            pct(x.ganhas, x.emitidas),
            pct(x.parcial, x.emitidas),
            pct(x.perdidas, x.emitidas),
            celulaVazia(),
            pct(x.aberto, x.emitidas)};
    // The success rate counts partial wins as won, so the two are joined in the won column and the
    // partial column stays blank.
    const Decimal ganhoTodo = x.ganhas + x.parcial;
    c[4] = {valor(x.emitidas), valor(ganhoTodo), celulaVazia(),
            valor(x.perdidas), celulaVazia(),          celulaVazia()};
    c[5] = {celulaCem(),
            pct(ganhoTodo, x.emitidas),
            celulaVazia(),
            pct(x.perdidas, x.emitidas),
            celulaVazia(),
            celulaVazia()};
    return l;
}

// ---------------------------------------------------------------------------------------------
// Layout: landscape A4, 277 mm between the margins.

namespace {

constexpr double kLargura = 277;
// The six columns start at 129, 151 and so on to 239; the last ends at 260, leaving 3 mm before
// the class column.
constexpr double kXValores = 129;   // first value column
constexpr double kPassoValor = 22;  // columns of 21 mm, right-aligned
constexpr double kLarguraValor = 21;
constexpr double kXClasse = 263;
constexpr double kAlturaLinha = 4;
// Four rows of 4 mm that start 1 mm down end at 17, which leaves 1 mm free below them.
constexpr double kAlturaSubtotal = 18;

double xValor(int i)
{
    return kXValores + kPassoValor * i;
}

struct ColunaTexto {
    const char* nome;
    const char* legenda;
    double x, largura;
};

// Both variants end at 128, just before the first value column; with the segment shown, client and
// project give up the room for it. The names become the item names that the detail hook of
// layoutRap looks up.
std::vector<ColunaTexto> colunasTexto(bool comSegmento)
{
    if (comSegmento)
        return {{"numero", "Nº Prop.", 0, 19},   {"versao", "Ver.", 19, 7},     {"data", "Dt. Prop.", 26, 17},
                {"cliente", "Cliente", 43, 32}, {"segmento", "Seg", 76, 9},    {"projeto", "Projeto", 86, 42}};
    return {{"numero", "Nº Prop.", 0, 19}, {"versao", "Ver.", 19, 7},      {"data", "Dt. Prop.", 26, 17},
            {"cliente", "Cliente", 43, 38}, {"projeto", "Projeto", 82, 46}};
}

const char* const kLegendasValores[] = {"Emitidas", "Ganhas", "G. Parcial", "Perdidas", "Canceladas", "Em Aberto"};

} // namespace

// Builds the whole report description: fixed texts are written into the bands now, the detail
// texts by a hook for each line. `comCoordenador` switches two things together, the coordinator in
// the heading and the segment column.
relatorio::Relatorio layoutRap(const ConteudoRap& conteudo, bool comCoordenador)
{
    using namespace relatorio;
    // The hook below outlives this call inside the returned report, so it holds a shared copy and
    // not a reference to the caller's object.
    auto c = std::make_shared<const ConteudoRap>(conteudo);
    Relatorio r;
    r.nome = QStringLiteral("QuickRep1");
    r.titulo = c->codigo;
    r.papel = Papel::A4;
    r.paisagem = true;
    // One detail band is printed for each listing line, proposals and subtotals alike; the hook
    // uses its row number directly as an index into the same list.
    r.linhas = int(c->listagem.linhas.size());

    const Fonte f9 = fonte(9);
    const Fonte f9n = fonte(9, true);
    const Fonte fCol = fonte(7.5, true);
    const Fonte fLin = fonte(7.5);

    // Page header: code, title, logo, heading lines and the column captions.
    Banda cab;
    cab.nome = QStringLiteral("PageHeaderBand1");
    cab.tipo = TipoBanda::CabecalhoPagina;
    cab.altura = 38;
    cab.texto(QStringLiteral("QRLabel75"), 0, 1, c->codigo, fonte(14, true, true));
    cab.caixa(QStringLiteral("qrlTitulo"), TipoItem::Texto, 40, 1, 190, 7, c->titulo, fonte(13, true, true),
              Alinhamento::Centro);
    cab.figura(QStringLiteral("logotipo"), 245, 0, 32, 12, QStringLiteral("logotipo"));
    cab.caixa(QStringLiteral("qrlAberto"), TipoItem::Texto, 40, 9, 190, 5, c->emAberto, f9n, Alinhamento::Centro);
    notaAlcance(cab, 40, 12.6, 190, c->alcance);
    cab.texto(QStringLiteral("rotDivisao"), 0, 16, QStringLiteral("Divisão:"), f9);
    cab.texto(QStringLiteral("divisao"), 15, 16, c->divisao, f9n);
    if (comCoordenador) {
        cab.texto(QStringLiteral("rotCoordenador"), 35, 16, QStringLiteral("Coordenador:"), f9);
        cab.caixa(QStringLiteral("coordenador"), TipoItem::Texto, 57, 16, 90, 5, c->coordenador, f9n)
            .encolhe = true;
    }
    cab.texto(QStringLiteral("rotRef"), 150, 16, QStringLiteral("Ref.:"), f9);
    cab.texto(QStringLiteral("referencia"), 160, 16, c->referencia, f9n);
    cab.texto(QStringLiteral("rotEmissao"), 215, 16, QStringLiteral("Emissão:"), f9);
    cab.texto(QStringLiteral("emissao"), 231, 16, c->emissao, f9n);
    // The blanks between the parentheses leave room for the currency, a separate bold item placed
    // over them.
    cab.texto(QStringLiteral("rotValores"), 0, 22, QStringLiteral("(Valores em:") + QString(26, u' ') + QLatin1Char(')'),
              f9);
    cab.texto(QStringLiteral("moeda"), 22, 22, c->moeda, f9n);
    cab.texto(QStringLiteral("rotFator"), 75, 22, colcheteComFatorRap(c->colchete, c->textoFator, c->idioma), f9);
    for (const ColunaTexto& col : colunasTexto(comCoordenador))
        cab.texto(QStringLiteral("cab_") + QString::fromLatin1(col.nome), col.x, 31, QString::fromUtf8(col.legenda), fCol);
    for (int i = 0; i < 6; ++i)
        cab.caixa(QStringLiteral("cab_v%1").arg(i), TipoItem::Texto, xValor(i), 31, kLarguraValor, 4,
                  QString::fromUtf8(kLegendasValores[i]), fCol, Alinhamento::Direita);
    cab.texto(QStringLiteral("cab_classe"), kXClasse, 31, QStringLiteral("Classe"), fCol);
    cab.reguaHorizontal(QStringLiteral("reguaCabecalho"), 0, 36, kLargura, 4);
    r.cabecalho = cab;

    // Detail: a proposal line, or a month's four class subtotal rows.
    Banda det;
    // Proposal items and subtotal items lie on top of each other in this one band; the hook shows
    // one of the two sets for each line.
    det.nome = QStringLiteral("DetailBand2");
    det.tipo = TipoBanda::Detalhe;
    det.altura = kAlturaLinha;
    const std::vector<ColunaTexto> colunas = colunasTexto(comCoordenador);
    for (const ColunaTexto& col : colunas) {
        Item& i = det.caixa(QString::fromLatin1(col.nome), TipoItem::Texto, col.x, 0, col.largura - 1, kAlturaLinha,
                            {}, fLin);
        // Client and project may be wider than their column: set smaller rather than overlap.
        i.encolhe = i.nome == QLatin1String("cliente") || i.nome == QLatin1String("projeto");
    }
    for (int i = 0; i < 6; ++i)
        det.caixa(QStringLiteral("v%1").arg(i), TipoItem::Texto, xValor(i), 0, kLarguraValor, kAlturaLinha, {}, fLin,
                  Alinhamento::Direita);
    det.caixa(QStringLiteral("classe"), TipoItem::Texto, kXClasse + 3, 0, 8, kAlturaLinha, {}, fLin);
    det.reguaHorizontal(QStringLiteral("sub_regua"), kXValores, 0.5, xValor(5) + kLarguraValor - kXValores, 2);
    for (int k = 0; k < 4; ++k) {
        const double y = 1 + 4 * k;
        det.caixa(QStringLiteral("sub%1_rotulo").arg(k), TipoItem::Texto, 43, y, 85, kAlturaLinha,
                  rotulosSubtotalRap()[std::size_t(k)], fonte(7.5, true));
        for (int i = 0; i < 6; ++i)
            det.caixa(QStringLiteral("sub%1_v%2").arg(k).arg(i), TipoItem::Texto, xValor(i), y, kLarguraValor,
                      kAlturaLinha, {}, fonte(7.5, true), Alinhamento::Direita);
    }
    r.detalhe = det;
    // Item names of the hook, made once.
    auto nomes = std::make_shared<std::vector<QString>>();
    // The flat list holds "v0" to "v5" at 0 to 5 and subtotal k, column i at 6 + 6k + i: "sub2_v3"
    // is at 21.
    for (int i = 0; i < 6; ++i)
        nomes->push_back(QStringLiteral("v%1").arg(i));
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 6; ++i)
            nomes->push_back(QStringLiteral("sub%1_v%2").arg(k).arg(i));
    r.antesDetalhe = [c, nomes](Banda& b, int n, const InfoPagina&) {
        const LinhaRap& l = c->listagem.linhas[std::size_t(n)];
        const bool subtotal = l.tipo == TipoLinhaRap::Subtotal;
        // The height follows the line, so that a proposal does not take up the 18 mm of a
        // subtotal.
        b.altura = subtotal ? kAlturaSubtotal : kAlturaLinha;
        // The prefix "sub" alone decides to which set an item belongs. A proposal item given such
        // a name would vanish from its lines and appear in the subtotals.
        for (Item& i : b.itens)
            i.visivel = i.nome.startsWith(QLatin1String("sub")) == subtotal;
        if (subtotal) {
            for (int k = 0; k < 4; ++k) {
                const QStringList v = textosValoresRap(l.subtotais[std::size_t(k)], c->idioma);
                for (int i = 0; i < 6; ++i)
                    b.item((*nomes)[std::size_t(6 + 6 * k + i)]).texto = v[i];
            }
            return;
        }
        static const QString textosNomes[] = {QStringLiteral("numero"),  QStringLiteral("versao"),
                                              QStringLiteral("data"),    QStringLiteral("cliente"),
                                              QStringLiteral("segmento"), QStringLiteral("projeto")};
        const QString textos[] = {l.numero, l.versao, l.data, l.cliente, l.segmento, l.projeto};
        // Looked up with procura, which may find nothing, because the segment item exists only in
        // the variant with the coordinator.
        for (int i = 0; i < 6; ++i)
            if (Item* it = b.procura(textosNomes[i]))
                it->texto = textos[i];
        const QStringList v = textosValoresRap(l.valores, c->idioma);
        for (int i = 0; i < 6; ++i)
            b.item((*nomes)[std::size_t(i)]).texto = v[i];
        b.item(QStringLiteral("classe")).texto = l.classe;
    };

    // Summary: "Resumo" and its six rows; the captions are labels, translated into the print language.
    Banda sum;
    sum.nome = QStringLiteral("QRBand1");
    sum.tipo = TipoBanda::Sumario;
    sum.altura = 38;
    sum.reguaHorizontal(QStringLiteral("reguaResumo"), 0, 1, kLargura, 4);
    sum.rotulo(QStringLiteral("rotResumo"), 43, 3, QStringLiteral("Resumo"), fonte(10, true));
    // The cells were already formatted by listagemRap, so this band needs no hook. The last row
    // starts at 31.5 and ends at 35.5, within the 38 mm.
    for (int l = 0; l < 6; ++l) {
        const double y = 9 + 4.5 * l;
        sum.caixa(QStringLiteral("res%1_rotulo").arg(l), TipoItem::Rotulo, 43, y, 84, kAlturaLinha,
                  ResumoRap::rotulos()[std::size_t(l)], fonte(8, true), Alinhamento::Direita);
        for (int i = 0; i < 6; ++i)
            sum.caixa(QStringLiteral("res%1_v%2").arg(l).arg(i), TipoItem::Texto, xValor(i), y, kLarguraValor,
                      kAlturaLinha, c->listagem.resumo.celulas[std::size_t(l)][std::size_t(i)].texto, fonte(8),
                      Alinhamento::Direita);
    }
    r.sumario = sum;

    rodapeRap(r, kLargura);
    return r;
}

// Replaces the footer band and its hook together; the hook finds its item by the name "pagina", so
// the two must agree. The text starts empty because the page number is known only when the page is
// printed.
void rodapeRap(relatorio::Relatorio& r, double largura)
{
    using namespace relatorio;
    Banda rod;
    rod.nome = QStringLiteral("PageFooterBand1");
    rod.tipo = TipoBanda::RodapePagina;
    rod.altura = 8;
    rod.reguaHorizontal(QStringLiteral("reguaRodape"), 0, 1, largura, 4);
    rod.caixa(QStringLiteral("pagina"), TipoItem::Texto, 0, 2.5, largura, 5, {}, fonte(9), Alinhamento::Centro);
    r.rodape = rod;
    r.antesRodape = [](Banda& b, const InfoPagina& info) { b.item(QStringLiteral("pagina")).texto = QString::number(info.numero); };
}

} // namespace vortiga::gerencial
