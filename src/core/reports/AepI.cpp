/*
 * Reads, totals and lays out the proposal follow-up of a division, one report per coordinator.
 * leAepI reads the rows of the chosen coordinators in one query built on selecaoAepI, and
 * propostasDoCoordenador then cuts out the share of one of them. moedasAepI lists the currencies
 * whose factors conteudoAepI needs to convert the values. conteudoAepI turns the rows into listing
 * lines, subtotals and a summary, with their texts already formatted, and layoutAepI places them
 * in bands whose callbacks choose what shows on a page or line. Item name prefixes and the
 * summary's text keys link the filling to the drawing, so both sides must change together.
 */
#include "reports/AepI.h"

#include "db/Sql.h"
#include "reports/AepD.h"
#include "documents/FolhasDados.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vortiga::gerencial {

namespace {

// This report is laid out and printed in Portuguese only, its numbers too.
constexpr quint8 kIdiomaAepI = 0;

// Fills the eight texts in pairs, quantity at the even index and value at the odd one, in the
// order won, lost, cancelled, open. preencheDesfecho reads them back by the same positions. The
// texts are a snapshot of the numbers, so call this only after the last soma on the same object.
void preencheTextos(DesfechosAepI& d)
{
    d.textos[0] = inteiroSemSeparador(d.qtdGanho);
    d.textos[1] = formataValor(d.ganho, kIdiomaAepI);
    d.textos[2] = inteiroSemSeparador(d.qtdPerdido);
    d.textos[3] = formataValor(d.perdido, kIdiomaAepI);
    d.textos[4] = inteiroSemSeparador(d.qtdCancelado);
    d.textos[5] = formataValor(d.cancelado, kIdiomaAepI);
    d.textos[6] = inteiroSemSeparador(d.qtdAberto);
    d.textos[7] = formataValor(d.aberto, kIdiomaAepI);
}

// Converts the four values by the factor of the row's own currency, so that rows of different
// currencies can be added up afterwards. Quantities pass unchanged, and the texts are left to
// preencheTextos.
DesfechosAepI desfechosDe(const PropostaLida& p, const Fatores& f)
{
    DesfechosAepI d;
    d.qtdGanho = p.qtdGanho;
    d.qtdPerdido = p.qtdPerdido;
    d.qtdCancelado = p.qtdCancelado;
    d.qtdAberto = p.qtdAberto;
    d.ganho = f.converte(p.valorGanho, p.moeda);
    d.perdido = f.converte(p.valorPerdido, p.moeda);
    d.cancelado = f.converte(p.valorCancelado, p.moeda);
    d.aberto = f.converte(p.valorAberto, p.moeda);
    return d;
}

// Adds numbers only: the texts of `a` are stale after this until preencheTextos runs on it again.
void soma(DesfechosAepI& a, const DesfechosAepI& b)
{
    a.qtdGanho += b.qtdGanho;
    a.qtdPerdido += b.qtdPerdido;
    a.qtdCancelado += b.qtdCancelado;
    a.qtdAberto += b.qtdAberto;
    a.ganho += b.ganho;
    a.perdido += b.perdido;
    a.cancelado += b.cancelado;
    a.aberto += b.aberto;
}

// Takes the first ten characters, so "2026-03-05T10:30:00" is read as 2026-03-05 and the time is
// dropped. Text that does not parse as a date is returned as it came, so the page shows the stored
// content instead of a blank.
QString dataImpressa(const QString& iso)
{
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    return d.isValid() ? dataEmissao(d) : iso;
}

} // namespace

// Builds the condition and its bound values side by side: the values must stay in the order of the
// question marks, which is number pattern, start date, end date, then one per coordinator.
SelecaoRelatorio selecaoAepI(const EntradasAepI& e, const QStringList& coordenadores)
{
    SelecaoRelatorio s;
    // Three "any character" wildcards come before the division code, so the code is matched from
    // the fourth character of the proposal number. The end is the day after `fim` with a strict
    // "<": for 31/03/2026 the bound is 01/04/2026, and a consultation at 17:00 on the 31st is
    // still selected.
    s.valores = {QStringLiteral("___") + db::likePrefixo(e.divisao), e.inicio, e.fim.addDays(1)};
    QStringList marcas;
    for (const QString& cod : coordenadores) {
        marcas << QStringLiteral("?");
        s.valores << cod;
    }
    // What the page accounts for: every purchase proposal (listed; a declined one counted among the
    // declined) and the project proposals not declined (in the summary). A declined project proposal
    // is in none of its figures: it is not selected, nor counted by the role line.
    s.de = QStringLiteral("PROPOSTA P WHERE P.NUM_PROPOSTA LIKE ? ESCAPE '!' AND P.DATA_CONSULTA >= ? "
                          "AND P.DATA_CONSULTA < ? AND (P.CLASSE_PROPOSTA = 'C' OR (P.CLASSE_PROPOSTA = 'P' AND "
                          "COALESCE(P.STATUS, '') <> 'DE')) AND ") +
           (marcas.isEmpty() ? QStringLiteral("1 = 0")
                             : QStringLiteral("P.COD_COORDENADOR IN (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'));
    // With no coordinator the condition became "1 = 0", which selects nothing: an empty IN list is
    // not valid in standard SQL, and leaving the test out would select the rows of every
    // coordinator.
    return s;
}

// Runs two queries: the proposals of the chosen coordinators, then the coordinators' names. The
// rows come back in one list for all of them, to be split by propostasDoCoordenador.
DadosAepI leAepI(const QSqlDatabase& db, const EntradasAepI& e, const ContextoRelatorio& c)
{
    DadosAepI d;
    // The name query below has no fallback for an empty list, as selecaoAepI has, and would be
    // built with "IN ()".
    if (e.coordenadores.isEmpty())
        return d;
    QStringList marcas;
    QVariantList codigos;
    for (const QString& cod : e.coordenadores) {
        marcas << QStringLiteral("?");
        codigos << cod;
    }
    // Used by the name query only; the proposals' own list of coordinators is built in
    // selecaoAepI.
    const QString em = QStringLiteral(" IN (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")");

    // The reader's segment slot carries the project name: this report shows no segment.
    QString colunas = colunasPropostaLida();
    // The swap is by exact text: it works only while colunasPropostaLida spells the segment column
    // this way. If that spelling changes, nothing is replaced and the market segment is printed as
    // the project name.
    colunas.replace(QStringLiteral("C.SEGMENTO_MERCADO"), QStringLiteral("P.NOME_PROJETO"));
    QVariantList valores;
    const QString sql = sqlDaSelecao(selecaoAepI(e, e.coordenadores), colunas, c.autor, valores,
                                     QStringLiteral("P.COD_COORDENADOR, P.STATUS, P.NUM_PROPOSTA, P.VERSAO_PROPOSTA"));
    for (PropostaLida& p : lePropostas(db, sql, valores)) {
        PropostaAepI a;
        // The project name is taken out of the borrowed slot and the slot cleared before the row
        // is moved, so no later code can take it for a segment. Reading `p` after the move would
        // not be reliable.
        a.projeto = p.segmento;
        p.segmento.clear();
        a.p = std::move(p);
        d.propostas.push_back(std::move(a));
    }

    // Only records marked 'C' give a name. A chosen code without such a record has no entry in
    // `nomes`, though its proposals are still in the list. Keys are trimmed, so look them up with
    // a trimmed code.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT COD_COORDENADOR, NOME, SOBRENOME FROM COORDENADOR "
                                          "WHERE COORDEN_ORCAMEN = 'C' AND COD_COORDENADOR") +
                               em,
                           codigos);
    while (q.next())
        d.nomes.insert(q.value(0).toString().trimmed(),
                       q.value(1).toString().trimmed() + QLatin1Char(' ') + q.value(2).toString().trimmed());
    return d;
}

// Copies one coordinator's rows and keeps the order read. Only the argument is trimmed, so a row
// matches when its own code carries no padding; a code with no rows gives an empty list.
std::vector<PropostaAepI> propostasDoCoordenador(const DadosAepI& dados, const QString& codigo)
{
    std::vector<PropostaAepI> l;
    for (const PropostaAepI& p : dados.propostas)
        if (p.p.coordenador == codigo.trimmed())
            l.push_back(p);
    return l;
}

// Goes through the rows twice, purchase proposals first and project proposals after, keeping
// repeats. Rows read as P in USD, C in BRL, C in USD give BRL, USD, USD. Rows of another class add
// nothing.
QStringList moedasAepI(const std::vector<PropostaAepI>& linhas)
{
    QStringList l;
    for (const char* classe : {"C", "P"})
        for (const PropostaAepI& p : linhas)
            if (p.p.classe == QLatin1String(classe))
                l << p.p.moeda;
    return l;
}

// Expects the rows of a single coordinator, as propostasDoCoordenador returns them, because the
// summary counts whatever it is given. The listing and the purchase figures come from one pass
// over the sorted purchase rows, and the project figures from a second pass over all rows.
ConteudoAepI conteudoAepI(const EntradasAepI& e, const QString& coordenador, const QString& nome,
                          const std::vector<PropostaAepI>& linhas, const Fatores& fatores,
                          const ContextoRelatorio& c)
{
    ConteudoAepI r;
    r.titulo = QString::fromUtf8("Acompanhamento de Elaboração de Propostas - Individual");
    r.divisao = e.divisao;
    r.coordenador = coordenador;
    r.nome = nome;
    r.referencia = referenciaAep(e.inicio, e.fim);
    r.emissao = dataEmissao(c.hoje);
    r.moeda = e.moeda;
    r.textoFatores = fatores.texto(kIdiomaAepI);
    r.colchete = fatores.colchete(kIdiomaAepI);
    r.sintetico = e.sintetico;
    // Kept apart from an empty listing: a coordinator with project proposals only has no lines but
    // still has a summary, and layoutAepI tells the two cases apart by this flag.
    r.semPropostas = linhas.empty();

    // The listing: purchase proposals by status, then number and version.
    std::vector<const PropostaAepI*> compra;
    for (const PropostaAepI& p : linhas)
        if (p.p.classe == QLatin1String("C"))
            compra.push_back(&p);
    // The grouping below closes a group whenever the status changes, so equal statuses must be
    // adjacent: in the order DE, another, DE the declined ones would get two groups and two
    // subtotals. Pointers are sorted, so the rows themselves are neither copied nor moved.
    std::stable_sort(compra.begin(), compra.end(), [](const PropostaAepI* a, const PropostaAepI* b) {
        return std::tie(a->p.status, a->p.numero, a->p.versao) < std::tie(b->p.status, b->p.numero, b->p.versao);
    });

    ResumoAepI& s = r.resumo;
    std::size_t i = 0;
    // Each turn handles one status. The inner loop shares `i` and takes at least the row that
    // opened the group, so the outer loop always advances.
    while (i < compra.size()) {
        const QString status = compra[i]->p.status;
        LinhaAepI g;
        g.tipo = TipoLinhaAepI::Grupo;
        g.status = status;
        // A synthetic run drops the group, proposal and subtotal lines but still goes through
        // every row, because the summary is built in the same loop.
        if (!e.sintetico)
            r.linhas.push_back(g);
        LinhaAepI sub;
        sub.tipo = TipoLinhaAepI::Subtotal;
        sub.status = status;
        for (; i < compra.size() && compra[i]->p.status == status; ++i) {
            const PropostaAepI& a = *compra[i];
            LinhaAepI l;
            l.tipo = TipoLinhaAepI::Proposta;
            l.status = status;
            l.numero = a.p.numero;
            l.versao = a.p.versao;
            l.data = dataImpressa(a.p.dataConsulta);
            l.cliente = a.p.cliente;
            l.projeto = a.projeto;
            l.orcamentista = a.p.orcamentista;
            l.valores = desfechosDe(a.p, fatores);
            preencheTextos(l.valores);
            // The subtotal adds the converted numbers, not the printed texts, and includes
            // declined rows, since they form a group of their own.
            soma(sub.valores, l.valores);
            if (!e.sintetico)
                r.linhas.push_back(l);

            // Declined purchase proposals are listed and subtotalled but enter the summary only as
            // a count. With one declined row of 100.00 and one other of 250.00, the purchase value
            // is 250.00, with one purchase proposal and one declined. `continue` still runs the
            // loop's ++i.
            if (status == QLatin1String("DE")) {
                ++s.declinadas;
                continue;
            }
            ++s.propostasCompra;
            s.valorCompra += fatores.converte(a.p.valorTotal, a.p.moeda);
            s.bombasCompra += a.p.qtdBombas;
            s.ganho += l.valores.ganho;
            s.perdido += l.valores.perdido;
            s.cancelado += l.valores.cancelado;
            s.aberto += l.valores.aberto;
            s.ganhas += a.p.qtdGanho;
            s.perdidas += a.p.qtdPerdido;
            s.canceladas += a.p.qtdCancelado;
            s.abertas += a.p.qtdAberto;
        }
        // Formatted here because the subtotal is complete only once the group's rows have all been
        // added.
        preencheTextos(sub.valores);
        if (!e.sintetico)
            r.linhas.push_back(sub);
    }
    // Project proposals appear in no listing line, only in these three figures. The test for
    // declined ones repeats the rule of selecaoAepI, so the summary keeps it for any rows passed
    // in.
    for (const PropostaAepI& p : linhas) {
        if (p.p.classe != QLatin1String("P") || p.p.status == QLatin1String("DE"))
            continue;
        ++s.propostasProjeto;
        s.valorProjeto += fatores.converte(p.p.valorTotal, p.p.moeda);
        s.bombasProjeto += p.p.qtdBombas;
    }
    // The keys are the ones layoutAepI asks for by name. A key renamed on one side only raises no
    // error: the lookup returns an empty text and the figure prints blank.
    s.textos.insert(QStringLiteral("PropostasProjeto"), QString::number(s.propostasProjeto));
    s.textos.insert(QStringLiteral("ValorProjeto"), formataValor(s.valorProjeto, kIdiomaAepI));
    s.textos.insert(QStringLiteral("BombasProjeto"), formataInteiro(s.bombasProjeto, kIdiomaAepI));
    s.textos.insert(QStringLiteral("PropostasCompra"), QString::number(s.propostasCompra));
    s.textos.insert(QStringLiteral("ValorCompra"), formataValor(s.valorCompra, kIdiomaAepI));
    s.textos.insert(QStringLiteral("BombasCompra"), formataInteiro(s.bombasCompra, kIdiomaAepI));
    s.textos.insert(QStringLiteral("Ganho"), formataValor(s.ganho, kIdiomaAepI));
    s.textos.insert(QStringLiteral("Perdido"), formataValor(s.perdido, kIdiomaAepI));
    s.textos.insert(QStringLiteral("Cancelado"), formataValor(s.cancelado, kIdiomaAepI));
    s.textos.insert(QStringLiteral("Aberto"), formataValor(s.aberto, kIdiomaAepI));
    s.textos.insert(QStringLiteral("Ganhas"), formataInteiro(s.ganhas, kIdiomaAepI));
    s.textos.insert(QStringLiteral("Perdidas"), formataInteiro(s.perdidas, kIdiomaAepI));
    s.textos.insert(QStringLiteral("Canceladas"), formataInteiro(s.canceladas, kIdiomaAepI));
    s.textos.insert(QStringLiteral("Abertas"), formataInteiro(s.abertas, kIdiomaAepI));
    s.textos.insert(QStringLiteral("Declinadas"), QString::number(s.declinadas));
    return r;
}

namespace {

constexpr double kLargura = 259.6;
constexpr double kAltCabecalho = 16.9, kAltTitulo = 20.2, kAltColunas = 15.9;
constexpr double kAltGrupo = 10.6, kAltProposta = 7.3, kAltSubtotal = 7.6;

// Item name prefixes of the detail band by line kind.
const QString kGrupo = QStringLiteral("grp");
// antesDetalhe shows or hides items by these prefixes, so a new item of the detail band needs the
// prefix of its line kind, and no prefix may be the beginning of another.
const QString kProp = QStringLiteral("det");
const QString kSub = QStringLiteral("sub");
// And of the page header: heading on the first page only ("tit"), column header ("col").
const QString kTit = QStringLiteral("tit");
// The header callback hides "tit" items and moves "col" items up after the first page; an item
// with neither prefix stays in place on every page.
const QString kCol = QStringLiteral("col");

// The four outcome columns: quantity box (left edge) and value box (right edge).
constexpr double kXQtd[] = {139.6, 170.7, 201.1, 230.2};
// Value boxes are placed by their right edge, so the left one is derived: 170.4 - 19.8 = 150.6,
// clear of the quantity box that ends at 139.6 + 8.6 = 148.2. The last edge equals the page width
// kLargura.
constexpr double kFimValor[] = {170.4, 200.4, 230.2, 259.6};
constexpr double kLarguraQtd = 8.6, kLarguraValor = 19.8;

// Creates the eight empty boxes of one line kind, named prefix + "Qtd" or "Valor" + outcome.
// preencheDesfecho finds them by the same names, so the two name tables must agree.
void colunasDesfecho(relatorio::Banda& b, const QString& prefixo, const relatorio::Fonte& fq,
                     const relatorio::Fonte& fv, double y)
{
    using namespace relatorio;
    static const char* const nomes[] = {"Ganho", "Perdido", "Cancelado", "Aberto"};
    for (int k = 0; k < 4; ++k) {
        const QString n = QString::fromLatin1(nomes[k]);
        // A smaller quantity font sits on the values' base line.
        const double dy = (fv.pontos - fq.pontos) * 0.3;
        // With an 8 point quantity beside a 9 point value the quantity is lowered by (9 - 8) * 0.3
        // = 0.3; with equal fonts, as in the subtotals, the shift is zero.
        b.caixa(prefixo + QStringLiteral("Qtd") + n, TipoItem::Texto, kXQtd[k], y + dy, kLarguraQtd, 0, {}, fq,
                Alinhamento::Direita)
            .encolhe = true;
        b.caixa(prefixo + QStringLiteral("Valor") + n, TipoItem::Texto, kFimValor[k] - kLarguraValor, y, kLarguraValor,
                0, {}, fv, Alinhamento::Direita)
            .encolhe = true;
    }
}

// Reads the texts in the order preencheTextos wrote them: for k = 2, the cancelled outcome, the
// quantity is textos[4] and the value textos[5].
void preencheDesfecho(relatorio::Banda& b, const QString& prefixo, const DesfechosAepI& d)
{
    static const char* const nomes[] = {"Ganho", "Perdido", "Cancelado", "Aberto"};
    for (int k = 0; k < 4; ++k) {
        const QString n = QString::fromLatin1(nomes[k]);
        b.item(prefixo + QStringLiteral("Qtd") + n).texto = d.textos[2 * k];
        b.item(prefixo + QStringLiteral("Valor") + n).texto = d.textos[2 * k + 1];
    }
}

} // namespace

// Builds the bands once and leaves what varies to callbacks that run later, while pages are
// produced. These callbacks must not refer to locals or to the parameter, which may be gone by
// then.
relatorio::Relatorio layoutAepI(const ConteudoAepI& ct)
{
    using namespace relatorio;
    Relatorio r;
    r.nome = QStringLiteral("TfAEPI");
    r.titulo = ct.titulo + QStringLiteral(" - ") + ct.coordenador;
    r.papel = Papel::Carta;
    r.paisagem = true;
    r.margens = Margens{10, 10, 10, 10};
    r.contaPaginas = true;

    // Page header: the report's heading, the selection (first page only) and the column header.
    Banda h;
    h.nome = QStringLiteral("PageHeaderBand1");
    h.tipo = TipoBanda::CabecalhoPagina;
    h.altura = kAltCabecalho + kAltTitulo + kAltColunas;
    h.rotulo(QStringLiteral("lblCodigo"), 0.0, 4.6, ct.codigo, fonte(26, false, true));
    h.caixa(QStringLiteral("lblTitulo"), TipoItem::Texto, 0, 7.9, kLargura, 0, ct.titulo, fonte(16, true, true),
            Alinhamento::Centro);
    h.figura(QStringLiteral("imgLogo"), 224.6, 0.3, 34.7, 14.9, documentos::kFiguraLogotipo);
    notaAlcance(h, 40.0, 13.9, 180.0, ct.alcance);

    const double yt = kAltCabecalho;
    const Fonte normal = fonte(10), negrito = fonte(10, true);
    h.rotulo(kTit + QStringLiteral("Divisao"), 1.7, yt + 5.3, QStringLiteral("Divisão:"), negrito);
    h.texto(kTit + QStringLiteral("TxtDivisao"), 17.0, yt + 5.3, ct.divisao, normal);
    h.rotulo(kTit + QStringLiteral("Coordenador"), 55.2, yt + 5.3, QStringLiteral("Coordenador:"), negrito);
    h.caixa(kTit + QStringLiteral("TxtNome"), TipoItem::Texto, 79.7, yt + 5.3, 60.0, 0, ct.nome, normal).encolhe = true;
    h.rotulo(kTit + QStringLiteral("Ref"), 141.2, yt + 5.3, QStringLiteral("Ref.:"), negrito);
    h.texto(kTit + QStringLiteral("TxtRef"), 150.7, yt + 5.3, ct.referencia, normal);
    h.rotulo(kTit + QStringLiteral("Emissao"), 211.7, yt + 5.3, QStringLiteral("Data de Emissão:"), negrito);
    h.texto(kTit + QStringLiteral("TxtEmissao"), 242.6, yt + 5.3, ct.emissao, normal);
    // The run of spaces inside the brackets leaves room for the currency, which is a separate item
    // laid over it at 27.5.
    h.rotulo(kTit + QStringLiteral("ValoresEm"), 1.3, yt + 12.9, QStringLiteral("(Valores em:             )"), negrito);
    h.texto(kTit + QStringLiteral("TxtMoeda"), 27.5, yt + 12.9, ct.moeda, negrito);
    linhaFatoresAep(h, kTit + QStringLiteral("Fator"), kTit + QStringLiteral("TxtFatores"), 55.2, 93.9, yt + 12.9,
                    kLargura - 93.9, ct.colchete, ct.textoFatores, negrito);

    const double yc = kAltCabecalho + kAltTitulo;
    const Fonte f9 = fonte(9, true);
    // Positions are relative to the column header's top; 1.0 is the row of outcome names and 7.9
    // the row of column captions. Captions hold accented characters and are decoded as UTF-8,
    // while the item names are plain ASCII.
    const struct {
        const char* nome;
        const char* legenda;
        double x, y;
    } colunas[] = {
        {"Ganho", "Ganho", 149.8, 1.0},      {"Perdido", "Perdido", 179.3, 1.0},
        {"Cancelado", "Cancelado", 207.0, 1.0}, {"Aberto", "Aberto", 240.4, 1.0},
        {"NumProp", "Nº Prop.", 0.3, 7.9},   {"Ver", "Ver.", 23.2, 7.9},
        {"DtCons", "Dt. Cons.", 34.1, 7.9},  {"Cliente", "Cliente", 53.9, 7.9},
        {"Projeto", "Projeto", 89.3, 7.9},   {"Orcam", "Orçam.", 120.1, 7.9},
        {"QtdG", "Qtd.", 141.2, 7.9},        {"ValorG", "Valor", 162.1, 7.9},
        {"QtdP", "Qtd.", 171.3, 7.9},        {"ValorP", "Valor", 191.8, 7.9},
        {"QtdC", "Qtd", 202.1, 7.9},         {"ValorC", "Valor", 221.6, 7.9},
        {"QtdA", "Qtd", 231.5, 7.9},         {"ValorA", "Valor", 250.0, 7.9},
    };
    for (const auto& c : colunas)
        h.rotulo(kCol + QString::fromLatin1(c.nome), c.x, yc + c.y, QString::fromUtf8(c.legenda), f9);
    int k = 0;
    for (double x : {144.5, 175.0, 204.7, 235.1})
        h.reguaHorizontal(kCol + QStringLiteral("Regua") + QString::number(++k), x, yc + 5.0, 20.8);
    h.reguaHorizontal(kCol + QStringLiteral("ReguaBase"), 0, yc + 12.9, kLargura, 4);
    r.cabecalho = std::move(h);
    // On later pages the selection block is hidden and the column header takes its place: a
    // caption at 37.1 + 7.9 = 45.0 moves to 24.8. The move is relative to the current position, so
    // the callback needs the band as built here for each page; applied twice to the same band it
    // would move the captions twice.
    r.antesCabecalho = [](Banda& b, const InfoPagina& pg) {
        if (pg.numero == 1)
            return;
        for (Item& i : b.itens) {
            if (i.nome.startsWith(kTit))
                i.visivel = false;
            else if (i.nome.startsWith(kCol))
                i.y -= kAltTitulo;
        }
        b.altura = kAltCabecalho + kAltColunas;
    };

    // Detail: a status header, a proposal or a status subtotal, by the line's kind.
    Banda d;
    // One band holds the items of the three line kinds on top of each other, and antesDetalhe
    // leaves one kind visible at a time.
    d.nome = QStringLiteral("DetailBand2");
    d.tipo = TipoBanda::Detalhe;
    d.altura = kAltProposta;
    const Fonte gi = fonte(12, true, true);
    d.rotulo(kGrupo + QStringLiteral("Rotulo"), 0.7, 2.5, QStringLiteral("Status =>"), gi);
    d.texto(kGrupo + QStringLiteral("Status"), 20.8, 2.5, {}, gi);
    const Fonte f8 = fonte(8);
    d.caixa(kProp + QStringLiteral("Numero"), TipoItem::Texto, 1.0, 1.5, 22.0, 0, {}, f8);
    d.caixa(kProp + QStringLiteral("Versao"), TipoItem::Texto, 23.8, 1.5, 10.0, 0, {}, f8);
    d.caixa(kProp + QStringLiteral("Data"), TipoItem::Texto, 35.4, 1.5, 19.0, 0, {}, f8);
    d.caixa(kProp + QStringLiteral("Cliente"), TipoItem::Texto, 55.2, 1.5, 34.0, 0, {}, f8).encolhe = true;
    d.caixa(kProp + QStringLiteral("Projeto"), TipoItem::Texto, 90.0, 1.5, 29.5, 0, {}, f8).encolhe = true;
    d.caixa(kProp + QStringLiteral("Orcamentista"), TipoItem::Texto, 120.1, 1.5, 18.0, 0, {}, f8).encolhe = true;
    colunasDesfecho(d, kProp, f8, fonte(9), 1.5);
    d.reguaHorizontal(kSub + QStringLiteral("Regua"), 119.1, 0.5, kLargura - 119.1, 4);
    d.rotulo(kSub + QStringLiteral("Rotulo"), 120.1, 2.2, QStringLiteral("Sub-Totais =>"), fonte(8, true));
    colunasDesfecho(d, kSub, f9, f9, 2.0);
    r.detalhe = std::move(d);

    // Three cases: a listing prints its lines; a synthetic run, or one with no listing but with
    // some proposal, gets a single empty line; a full run without any proposal gets none.
    if (!ct.sintetico && !ct.linhas.empty())
        r.linhas = static_cast<int>(ct.linhas.size());
    else if (ct.sintetico || !ct.semPropostas)
        r.linhas = 1; // one empty line: the heading and the summary print without a listing
    else
        r.linhas = 0;
    // Must cover every case in which the single empty line is used, because the callback indexes
    // ct.linhas whenever this is false.
    const bool vazia = ct.sintetico || ct.linhas.empty();
    // `ct` is captured by value, since the callback lives on in the returned report after the
    // caller's content may have been destroyed.
    r.antesDetalhe = [ct, vazia](Banda& b, int linha, const InfoPagina&) {
        const TipoLinhaAepI tipo = vazia ? TipoLinhaAepI::Vazia : ct.linhas[std::size_t(linha)].tipo;
        const QString prefixo = tipo == TipoLinhaAepI::Grupo      ? kGrupo
                                : tipo == TipoLinhaAepI::Proposta ? kProp
                                : tipo == TipoLinhaAepI::Subtotal ? kSub
                                                                  : QString(QStringLiteral("-"));
        // Visibility is set both ways for each item, so the result does not depend on which kind
        // the previous line had. The "-" prefix of an empty line matches no item name and hides
        // them all.
        for (Item& i : b.itens)
            i.visivel = i.nome.startsWith(prefixo);
        switch (tipo) {
        case TipoLinhaAepI::Vazia:
            // The empty line takes no space on the page.
            b.altura = 0;
            return;
        case TipoLinhaAepI::Grupo:
            b.altura = kAltGrupo;
            b.item(kGrupo + QStringLiteral("Status")).texto = ct.linhas[std::size_t(linha)].status;
            return;
        case TipoLinhaAepI::Proposta: {
            const LinhaAepI& l = ct.linhas[std::size_t(linha)];
            b.altura = kAltProposta;
            b.item(kProp + QStringLiteral("Numero")).texto = l.numero;
            b.item(kProp + QStringLiteral("Versao")).texto = l.versao;
            b.item(kProp + QStringLiteral("Data")).texto = l.data;
            b.item(kProp + QStringLiteral("Cliente")).texto = l.cliente;
            b.item(kProp + QStringLiteral("Projeto")).texto = l.projeto;
            b.item(kProp + QStringLiteral("Orcamentista")).texto = l.orcamentista;
            preencheDesfecho(b, kProp, l.valores);
            return;
        }
        case TipoLinhaAepI::Subtotal:
            b.altura = kAltSubtotal;
            preencheDesfecho(b, kSub, ct.linhas[std::size_t(linha)].valores);
            return;
        }
    };

    // Summary.
    Banda s;
    s.nome = QStringLiteral("QRBand1");
    s.tipo = TipoBanda::Sumario;
    s.altura = 80.4;
    const ResumoAepI& rs = ct.resumo;
    // Captures by reference, which is fine here because it is called only while this function
    // runs, unlike the callbacks stored in the report.
    auto t = [&](const char* chave) { return rs.textos.value(QString::fromLatin1(chave)); };
    const Fonte vb = fonte(9, true);
    s.rotulo(QStringLiteral("lblResumo"), 1.0, 5.0, QStringLiteral("Resumo"), fonte(14, true, true));
    s.rotulo(QStringLiteral("lblPropostasProjeto"), 9.9, 15.2, QStringLiteral("Quantidade de Propostas para Projeto =>"),
             normal);
    s.texto(QStringLiteral("txtPropostasProjeto"), 78.2, 15.2, t("PropostasProjeto"), normal);
    s.rotulo(QStringLiteral("lblValorProjeto"), 9.9, 19.8, QStringLiteral("- Valor Projeto =>"), normal);
    s.caixa(QStringLiteral("txtValorProjeto"), TipoItem::Texto, 42.0, 19.8, 28.0, 0, t("ValorProjeto"), vb,
            Alinhamento::Direita);
    s.rotulo(QStringLiteral("lblBombasProjeto"), 130.0, 19.8, QStringLiteral("Quantidade Projeto =>"), normal);
    s.texto(QStringLiteral("txtBombasProjeto"), 169.3, 19.8, t("BombasProjeto"), normal);
    s.rotulo(QStringLiteral("lblPropostasCompra"), 9.9, 30.8, QStringLiteral("Quantidade de Propostas para Compra =>"),
             normal);
    s.texto(QStringLiteral("txtPropostasCompra"), 78.2, 30.8, t("PropostasCompra"), normal);
    s.rotulo(QStringLiteral("lblValorCompra"), 9.6, 35.7, QStringLiteral("Valor Compra =>"), normal);
    s.caixa(QStringLiteral("txtValorCompra"), TipoItem::Texto, 42.0, 35.7, 28.0, 0, t("ValorCompra"), vb,
            Alinhamento::Direita);
    s.rotulo(QStringLiteral("lblBombasCompra"), 130.0, 35.4, QStringLiteral("Quantidade Compra =>"), normal);
    s.texto(QStringLiteral("txtBombasCompra"), 169.3, 35.4, t("BombasCompra"), normal);
    // `nome` and `qtdNome` serve both as the key of the summary text and as the end of the item
    // names: "Ganho" gives lblGanho and txtGanho, filled from the text stored under "Ganho".
    const struct {
        const char *nome, *legenda, *qtdNome, *qtdLegenda;
        double y;
    } desf[] = {
        {"Ganho", "Valor Ganho       =>", "Ganhas", "Quantidade Ganha       =>", 45.0},
        {"Perdido", "Valor Perdido     =>", "Perdidas", "Quantidade Perdida     =>", 50.9},
        {"Cancelado", "Valor Cancelado =>", "Canceladas", "Quantidade Cancelada =>", 55.9},
        {"Aberto", "Valor Aberto       =>", "Abertas", "Quantidade Aberta       =>", 60.9},
    };
    for (const auto& x : desf) {
        const QString n = QString::fromLatin1(x.nome), q = QString::fromLatin1(x.qtdNome);
        s.rotulo(QStringLiteral("lbl") + n, 20.2, x.y, QString::fromUtf8(x.legenda), normal);
        s.caixa(QStringLiteral("txt") + n, TipoItem::Texto, 52.6, x.y, 28.0, 0, t(x.nome), vb, Alinhamento::Direita);
        s.rotulo(QStringLiteral("lbl") + q, 140.2, x.y, QString::fromUtf8(x.qtdLegenda), normal);
        s.texto(QStringLiteral("txt") + q, 182.6, x.y, t(x.qtdNome), normal);
    }
    s.rotulo(QStringLiteral("lblDeclinadas"), 9.9, 71.1, QStringLiteral("Quantidade de Propostas Declinadas =>"), normal);
    s.texto(QStringLiteral("txtDeclinadas"), 78.2, 71.1, t("Declinadas"), normal);
    r.sumario = std::move(s);

    // Page footer: "Página  n  de  t.".
    Banda p;
    p.nome = QStringLiteral("PageFooterBand1");
    p.tipo = TipoBanda::RodapePagina;
    p.altura = 9.3;
    p.reguaHorizontal(QStringLiteral("rodRegua"), 109.5, 1.0, 40.5);
    // Centred under the short rule: both have their middle at 129.75, from 99.5 + 60.5 / 2 and
    // 109.5 + 40.5 / 2.
    p.caixa(QStringLiteral("txtPagina"), TipoItem::Texto, 99.5, 2.5, 60.5, 0, {}, normal, Alinhamento::Centro);
    r.rodape = std::move(p);
    // The box is created empty because the page number is known only when each page is produced.
    r.antesRodape = [](Banda& b, const InfoPagina& pg) {
        b.item(QStringLiteral("txtPagina")).texto = textoPagina(pg.numero, pg.total, 0);
    };
    return r;
}

} // namespace vortiga::gerencial
