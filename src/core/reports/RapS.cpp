/*
 * Builds the hit-rate report in stages that documentoRapS chains together. janelaRapS turns the
 * chosen month into twelve number prefixes and a date range, and selecaoRapS turns those into a
 * condition with bound values. leRapS reads the rows, conteudoRapS converts them to the report's
 * currency, sums and formats them, and layoutRapS places the finished texts in bands. Rows whose
 * client is not registered travel beside the others until conteudoRapS splits them off, so they
 * are printed but never enter the summary. The layout does no arithmetic on amounts: every figure
 * it places was already a text.
 */
#include "reports/RapS.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "reports/RapComum.h"

#include <QSqlQuery>

#include <algorithm>
#include <utility>

namespace vortiga::gerencial {

namespace {

// Pads to two places with a zero, so 3 gives "03" and 12 stays "12"; a longer number would not be
// cut.
QString doisDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Only purchase and project narrow the rows; any other choice lists every class.
Classe classeRapS(Classe c)
{
    // The selection and the report's code and title both pass through here, so the heading names
    // the same class the rows were filtered by.
    return (c == Classe::Compra || c == Classe::Projeto) ? c : Classe::Geral;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The window.

std::optional<JanelaRapS> janelaRapS(int mes, int ano)
{
    // The year stops at 9998 so that the day after the window still has a four-digit year: for
    // 12/9998 it is 1/1/9999.
    if (mes < 1 || mes > 12 || ano < 1 || ano > 9998)
        return std::nullopt;
    const QDate escolhido(ano, mes, 1);
    // Eleven months back, not twelve, because the chosen month is itself part of the window:
    // 3/2005 starts at 1/4/2004.
    const QDate primeiro = escolhido.addMonths(-11);
    if (!escolhido.isValid() || !primeiro.isValid())
        return std::nullopt;
    JanelaRapS j;
    // The year digit is the remainder by ten and the month always takes two places, so 3/2005
    // gives "503" and 12/2010 gives "012".
    const QString p0 = QString::number(ano % 10) + doisDigitos(mes);
    // Position n is the month n steps before the chosen one. A step without a prefix still adds an
    // empty text, so the list always has twelve entries.
    for (int n = 0; n < 12; ++n)
        j.prefixos << prefixoAnterior(p0, n).value_or(QString());
    j.periodo = doisDigitos(primeiro.month()) + QLatin1Char('/') + QString::number(primeiro.year()) +
                QStringLiteral(" a ") + doisDigitos(mes) + QLatin1Char('/') + QString::number(ano);
    j.inicio = primeiro;
    // The first day after the window, used as an exclusive limit: for 3/2005 it is 1/4/2005, which
    // lets in the whole of 31 March whatever time of day a stored value carries.
    j.depois = escolhido.addMonths(1);
    return j;
}

// Writes the month in the form leMesRapS reads back, so a date put in the box and read again gives
// the same month and year.
QString textoMesRapS(const QDate& d)
{
    return QString::number(d.month()) + QLatin1Char('/') + QString::number(d.year());
}

// Gives the month and year, in that order, or nothing when the text does not have the expected
// shape. A leading zero is accepted, so "03/2005" and "3/2005" both give (3, 2005).
std::optional<std::pair<int, int>> leMesRapS(const QString& texto)
{
    const QStringList partes = texto.trimmed().split(QLatin1Char('/'));
    // The lengths are checked before the numbers: "3/05" is refused here rather than being read as
    // the year 5.
    if (partes.size() != 2 || partes[0].isEmpty() || partes[0].size() > 2 || partes[1].size() != 4)
        return std::nullopt;
    bool okMes = false, okAno = false;
    const int mes = partes[0].toInt(&okMes), ano = partes[1].toInt(&okAno);
    // Only the text is judged here. janelaRapS has its own limit for the year and checks again
    // before any window is built.
    if (!okMes || !okAno || mes < 1 || mes > 12 || ano < 1)
        return std::nullopt;
    return std::make_pair(mes, ano);
}

// ---------------------------------------------------------------------------------------------
// The rows.

SelecaoRelatorio selecaoRapS(const EntradasRapS& e)
{
    // The condition's text and its values grow side by side. The placeholders are matched by
    // position, so each piece of text must be added in the same order as its values: prefixes,
    // class letter, segment, dates.
    SelecaoRelatorio s;
    const auto janela = janelaRapS(e.mes, e.ano);
    if (!janela) {
        // A month without a window still gives a well-formed selection, one that matches no row.
        // leRapS returns before it gets this far, so this serves other callers of the selection.
        s.de = fromPropostaLida() + QStringLiteral(" WHERE 1 = 0");
        return s;
    }
    // Declined proposals are left out of every figure. A row whose status is NULL is left out too,
    // since in SQL the comparison is then neither true nor false.
    s.de = fromPropostaLida() + QStringLiteral(" WHERE P.STATUS <> 'DE'");
    acrescentaPrefixosRap(s.de, s.valores, QStringLiteral("P.NUM_PROPOSTA"), janela->prefixos);
    // For the general report no class condition is added, so rows with any class, or with none,
    // are listed.
    const Classe classe = classeRapS(e.classe);
    if (classe != Classe::Geral) {
        s.de += QStringLiteral(" AND P.CLASSE_PROPOSTA = ?");
        s.valores << letraClasse(classe);
    }
    // The clients of the segment, as a set: the proposals are walked once. A proposal whose client is
    // not registered here has no segment to tell: it is read too, and listed apart.
    s.de += QStringLiteral(" AND (P.NOME_FANTASIA IN (SELECT NOME_FANTASIA FROM CLIENTES WHERE SEGMENTO_MERCADO = ?) "
                           "OR C.NOME_FANTASIA IS NULL)");
    s.valores << e.segmento;
    // The year digit stands for the window's own years only.
    s.de += QStringLiteral(" AND P.DATA_CONSULTA >= ? AND P.DATA_CONSULTA < ?");
    // A prefix repeats every ten years: "503" fits March 1995 and March 2015 as well as March
    // 2005. The date range, open at its end, keeps just the one inside the window.
    s.valores << janela->inicio << janela->depois;
    return s;
}

// Reads the whole selection into memory. The result is complete before any factor is asked for or
// any total is made, because both need to see all the rows.
std::vector<LinhaLidaRapS> leRapS(const QSqlDatabase& db, const EntradasRapS& e, const ContextoRelatorio& contexto)
{
    if (!janelaRapS(e.mes, e.ano))
        return {};
    // The columns of PropostaLida (their issue date is the proposal date) and the project.
    QVariantList valores;
    // The two added columns come after those of colunasPropostaLida and are read below by
    // position, as 21 and 22. Adding or removing a column there moves them, and these numbers must
    // follow.
    const QString sql = sqlDaSelecao(selecaoRapS(e),
                                     colunasPropostaLida() +
                                         QStringLiteral(", P.NOME_PROJETO, CASE WHEN C.NOME_FANTASIA IS NULL THEN 1 ELSE 0 END"),
                                     contexto.autor, valores, db::ordemBytes(db, QStringLiteral("P.NUM_PROPOSTA, P.VERSAO_PROPOSTA")));

    QSqlQuery q = db::exec(db, sql, valores);
    q.setForwardOnly(true);
    std::vector<LinhaLidaRapS> l;
    while (q.next()) {
        LinhaLidaRapS r;
        r.proposta = propostaLida(q);
        // Column 10 is the date that PropostaLida's own columns carry. One that is missing or
        // cannot be read becomes an empty text, so the row is still listed, with a blank date.
        const QDate dp = db::storedDate(q.value(10));
        r.dataProposta = dp.isValid() ? dataEmissao(dp) : QString();
        r.projeto = q.value(21).toString();
        // The query gives 1 when the joined client row was not found, which is how conteudoRapS
        // later knows to keep the proposal out of the summary.
        r.clienteAusente = q.value(22).toInt() == 1;
        l.push_back(std::move(r));
    }
    return l;
}

QStringList moedasRapS(const std::vector<LinhaLidaRapS>& linhas)
{
    // One entry per row, repeats included. The rows of unregistered clients count too, since their
    // amounts are converted like the others.
    QStringList l;
    l.reserve(int(linhas.size()));
    for (const LinhaLidaRapS& r : linhas)
        l << r.proposta.moeda;
    return l;
}

// ---------------------------------------------------------------------------------------------
// The content.

ConteudoRapS conteudoRapS(const std::vector<LinhaLidaRapS>& linhas, const Fatores& fatores, const EntradasRapS& e,
                          const QDate& hoje, quint8 idioma)
{
    ConteudoRapS c;
    // Compra and Projeto have their own code and title; classeRapS has already turned every other
    // class into Geral, which the default branch covers.
    switch (classeRapS(e.classe)) {
    case Classe::Compra:
        c.codigo = QStringLiteral("RAP-SC");
        c.titulo = QStringLiteral("Aproveitamento de Propostas - por Segmento / Compra");
        break;
    case Classe::Projeto:
        c.codigo = QStringLiteral("RAP-SP");
        c.titulo = QStringLiteral("Aproveitamento de Propostas - por Segmento / Projeto");
        break;
    default:
        c.codigo = QStringLiteral("RAP-SG");
        c.titulo = QStringLiteral("Aproveitamento de Propostas - por Segmento / Geral");
        break;
    }
    c.segmento = e.segmento;
    // Without a valid window the period is simply left empty; the rest of the content does not
    // depend on it.
    if (const auto j = janelaRapS(e.mes, e.ano))
        c.periodo = j->periodo;
    c.emissao = dataEmissao(hoje);
    c.moeda = e.moeda;
    c.colchete = fatores.colchete(idioma);
    c.textoFator = fatores.texto(idioma);
    c.idioma = idioma;

    SomasRapS& s = c.somas;
    // Every row read ends up in this list, plus at most two more: the heading and the total of the
    // unregistered clients.
    c.linhas.reserve(linhas.size() + 2);
    // Held back here until the loop ends, so that they can be appended after all of the segment's
    // own proposals, whatever order the rows came in.
    std::vector<DetalheRapS> ausentes;
    ValoresRapS somaAusentes;
    for (const LinhaLidaRapS& r : linhas) {
        const PropostaLida& p = r.proposta;
        DetalheRapS d;
        d.numero = p.numero;
        d.versao = p.versao;
        d.data = r.dataProposta;
        d.cliente = p.cliente;
        d.projeto = r.projeto;
        d.status = p.status;
        // Each amount is converted from the row's own currency before anything is added, so the
        // sums below mix rows of different currencies without further care.
        const Decimal total = fatores.converte(p.valorTotal, p.moeda);
        const Decimal ganho = fatores.converte(p.valorGanho, p.moeda);
        const Decimal perdido = fatores.converte(p.valorPerdido, p.moeda);
        const Decimal cancelado = fatores.converte(p.valorCancelado, p.moeda);
        const Decimal aberto = fatores.converte(p.valorAberto, p.moeda);
        // The proposal has a single won amount, and its status decides the column: GT puts it
        // under won, GP under won in part. With any other status both columns show zero, even if
        // an amount is stored.
        const bool gt = p.status == QLatin1String("GT"), gp = p.status == QLatin1String("GP");
        // The order must be that of kCabecalhosValor and of the summary cells. For a GP proposal
        // of 1000 with 300 won and 700 lost it gives 1000, 0, 300, 700, 0, 0.
        d.valores = {total, gt ? ganho : Decimal(), gp ? ganho : Decimal(), perdido, cancelado, aberto};
        for (int i = 0; i < kColunasRapS; ++i)
            d.textos[i] = formataValor(d.valores[i], idioma);
        // These rows are added to their own total and then skip the summary sums. Their segment is
        // unknown, so counting them would distort the segment's percentages.
        if (r.clienteAusente) {
            for (int i = 0; i < kColunasRapS; ++i)
                somaAusentes[i] += d.valores[i];
            ausentes.push_back(std::move(d));
            continue;
        }

        // The sums use the converted values, not the formatted texts, so the rounding of what is
        // printed on each line does not pile up in the totals.
        s.emitido += total;
        if (gt)
            s.ganho += ganho;
        if (gp)
            s.parcial += ganho;
        s.perdido += perdido;
        s.cancelado += cancelado;
        s.aberto += aberto;
        // A cancelled proposal leaves the second set of sums entirely, its issued value included.
        // With proposals of 1000 and 200, the second cancelled, emitido is 1200 and emitidoExc is
        // 1000.
        if (p.status != QLatin1String("CA")) {
            s.emitidoExc += total;
            if (gt)
                s.ganhoExc += ganho;
            if (gp)
                s.parcialExc += ganho;
            s.perdidoExc += perdido;
            s.abertoExc += aberto;
        }
        c.linhas.push_back(std::move(d));
    }
    // Counts the proposals alone; the heading and the total line added below are not part of it.
    c.ausentes = int(ausentes.size());
    // The heading, the proposals and their total go in as one block at the end, and only when
    // there is something to show, so an ordinary run has no empty section.
    if (!ausentes.empty()) {
        DetalheRapS titulo;
        // This line carries no amounts or proposal texts; its type alone tells the layout which
        // caption to print.
        titulo.tipo = DetalheRapS::Tipo::TituloAusentes;
        c.linhas.push_back(titulo);
        for (DetalheRapS& d : ausentes)
            c.linhas.push_back(std::move(d));
        DetalheRapS total;
        total.tipo = DetalheRapS::Tipo::TotalAusentes;
        total.valores = somaAusentes;
        for (int i = 0; i < kColunasRapS; ++i)
            total.textos[i] = formataValor(somaAusentes[i], idioma);
        c.linhas.push_back(total);
    }

    const auto pct = [idioma](const Decimal& a, const Decimal& b) {
        return formataPercentual(percentual(a, b), idioma);
    };
    // The issued column is the base of each percentage row, so its cell is fixed text and not a
    // division of a number by itself.
    const QString cem = QStringLiteral("100");
    // Rows go in pairs, an amount row and the percentage row under it, and legendas must keep the
    // same order as celulas.
    ResumoRapS& z = c.resumo;
    z.legendas = {QStringLiteral("Total =>"),         QStringLiteral("% =>"), QStringLiteral("Exceto Cancelado =>"),
                  QStringLiteral("% =>"),             QStringLiteral("Aproveitamento =>"), QStringLiteral("% =>")};
    z.celulas[0] = {formataValor(s.emitido, idioma), formataValor(s.ganho, idioma),     formataValor(s.parcial, idioma),
                    formataValor(s.perdido, idioma), formataValor(s.cancelado, idioma), formataValor(s.aberto, idioma)};
    z.celulas[1] = {cem,
                    pct(s.ganho, s.emitido),
                    pct(s.parcial, s.emitido),
                    pct(s.perdido, s.emitido),
                    pct(s.cancelado, s.emitido),
                    pct(s.aberto, s.emitido)};
    // The cancelled column stays empty in this row and the next: rows with status CA were left out
    // of these sums, so there is no matching figure to show.
    z.celulas[2] = {formataValor(s.emitidoExc, idioma), formataValor(s.ganhoExc, idioma), formataValor(s.parcialExc, idioma),
                    formataValor(s.perdidoExc, idioma), QString(),                formataValor(s.abertoExc, idioma)};
    z.celulas[3] = {cem,
                    pct(s.ganhoExc, s.emitidoExc),
                    pct(s.parcialExc, s.emitidoExc),
                    pct(s.perdidoExc, s.emitidoExc),
                    QString(),
                    pct(s.abertoExc, s.emitidoExc)};
    // The hit rate joins full and partial wins over what was issued without the cancelled
    // proposals. With 800 issued, 300 won and 100 won in part, the row shows 400 and its
    // percentage is that of 400 in 800, one half.
    const Decimal ganhos = s.ganhoExc + s.parcialExc;
    z.celulas[4] = {formataValor(s.emitidoExc, idioma), formataValor(ganhos, idioma), QString(), formataValor(s.perdidoExc, idioma), QString(),
                    QString()};
    z.celulas[5] = {cem, pct(ganhos, s.emitidoExc), QString(), pct(s.perdidoExc, s.emitidoExc), QString(), QString()};
    return c;
}

// ---------------------------------------------------------------------------------------------
// The layout (Letter, landscape: 259.4 mm by 195.9 mm inside the margins).

namespace {

constexpr double kLargura = 279.4 - 20;
constexpr double kTopoTitulo = 13;   // where the first page's heading begins
constexpr double kAlturaTitulo = 27; // the first page's heading
constexpr double kTopoColunas = 1;   // column captions below the heading (or the page header)
// 13 + 27 + 1 + 6 gives 47 mm on the first page. Later pages lose the 27 mm of the heading and
// keep 20.
constexpr double kAlturaCabecalho = kTopoTitulo + kAlturaTitulo + kTopoColunas + 6;
constexpr double kXValores = 133.4;
// What is left to the right of the texts, shared equally: (259.4 - 133.4) / 6 = 21 mm for each
// column.
constexpr double kLarguraValor = (kLargura - kXValores) / kColunasRapS;
constexpr double kAlturaLinha = 4.5;

// The left edge of value column i, counted from 0: column 5 starts at 133.4 + 5 x 21 = 238.4 mm
// and ends at the right margin. Captions, rows and summary all use it, which keeps them aligned.
double xValor(int i)
{
    return kXValores + i * kLarguraValor;
}

// Same order as the array of values in conteudoRapS: position i here is the caption of amount i
// there.
const char* const kCabecalhosValor[kColunasRapS] = {"Emitidas", "Ganhas", "G. Parcial", "Perdidas", "Canceladas",
                                                    "Em Aberto"};
// The heading items that the page hook hides after the first page. A new heading item must be
// listed too, or it stays in place on later pages while the column captions move up over it.
const char* const kTitulo[] = {"lblSegmento", "txtSegmento", "lblRef",        "txtPeriodo", "lblEmissao",
                               "txtEmissao",  "lblValores",  "lblValoresFecha", "txtMoeda"};
// Kept apart from the list above because these items exist only when there is a factor bracket to
// print; the hook looks for them without requiring them.
const char* const kTituloFator[] = {"lblFator", "lblFatorFecha", "txtFator"};

} // namespace

relatorio::Relatorio layoutRapS(const ConteudoRapS& c, const relatorio::Medidor& medidor)
{
    using namespace relatorio;
    Relatorio r;
    r.nome = QStringLiteral("QuickRep1");
    r.titulo = QStringLiteral("RAP-S");
    r.papel = Papel::Carta;
    r.paisagem = true;
    r.margens = Margens{10, 10, 10, 10};
    // The detail hook uses the line number it receives as an index into c.linhas, so this count
    // must be the size of that list.
    r.linhas = int(c.linhas.size());
    r.contaPaginas = true;

    // Page header: code, title and logo; on the first page the heading; the column captions.
    Banda cab;
    cab.nome = QStringLiteral("PageHeaderBand1");
    cab.tipo = TipoBanda::CabecalhoPagina;
    cab.altura = kAlturaCabecalho;
    cab.texto(QStringLiteral("lblCodigo"), 0, 1, c.codigo, fonte(16, false, true));
    cab.caixa(QStringLiteral("lblTitulo"), TipoItem::Texto, 45, 3, kLargura - 90, 7, c.titulo, fonte(12, true, true),
              Alinhamento::Centro);
    cab.figura(QStringLiteral("qrLogo"), kLargura - 32, 0, 32, 11, QStringLiteral("logotipo"));
    notaAlcance(cab, 45, 9.6, kLargura - 90, c.alcance);

    const Fonte ft = fonte(10), ftn = fonte(10, true);
    const double y0 = kTopoTitulo;
    cab.texto(QStringLiteral("lblSegmento"), 0, y0, QStringLiteral("Segmento de Mercado:"), ftn);
    cab.texto(QStringLiteral("txtSegmento"), 42, y0, c.segmento, ft);
    cab.texto(QStringLiteral("lblRef"), 0, y0 + 5, QStringLiteral("Ref.:"), ftn);
    cab.texto(QStringLiteral("txtPeriodo"), 42, y0 + 5, c.periodo, ft);
    cab.texto(QStringLiteral("lblEmissao"), 0, y0 + 10, QStringLiteral("Data de Emissão:"), ftn);
    cab.texto(QStringLiteral("txtEmissao"), 42, y0 + 10, c.emissao, ft);
    // The brackets: the currency and the factor text printed over their blanks; a text longer
    // than the blanks pushes the closing parenthesis after it instead of running over it.
    const auto colchete = [&](const QString& nome, double y, const QString& abertura, const QString& rotulo,
                              const QString& valor) {
        // Without a bracket nothing is drawn, and the three items of that name do not exist.
        if (rotulo.isEmpty())
            return;
        const QString aberto = rotulo.left(rotulo.size() - 1); // without ")"
        const double xValor = medidor.largura(abertura + QLatin1Char(' '), ft);
        // The closing parenthesis goes to whichever is further right: the end of the blank bracket
        // or 0.8 mm after the value. With blanks ending at 45 mm and a 30 mm value starting at 22,
        // it lands at 52.8.
        const double xFecha = std::max(medidor.largura(aberto, ft), xValor + medidor.largura(valor, ft) + 0.8);
        cab.texto(QStringLiteral("lbl") + nome, 0, y, aberto, ft);
        cab.texto(QStringLiteral("lbl") + nome + QStringLiteral("Fecha"), xFecha, y, QStringLiteral(")"), ft);
        cab.texto(QStringLiteral("txt") + nome, xValor, y, valor, ft);
    };
    const QString valoresEm = QStringLiteral("(Valores em:");
    colchete(QStringLiteral("Valores"), y0 + 15, valoresEm,
             valoresEm + QString(26, QLatin1Char(' ')) + QLatin1Char(')'), c.moeda);
    // The helper builds the name from its argument, while kTitulo lists this item as txtMoeda.
    // Without the rename the hook would look for a name that is not in the band.
    cab.item(QStringLiteral("txtValores")).nome = QStringLiteral("txtMoeda");
    colchete(QStringLiteral("Fator"), y0 + 20, Fatores::aberturaColchete(c.idioma), c.colchete, c.textoFator);

    // 13 + 27 + 1 = 41 mm. The rule and captions below must stay at 40 mm or lower down the page,
    // the limit from which the hook moves items up.
    const double yc = y0 + kAlturaTitulo + kTopoColunas;
    const Fonte fc = fonte(8, true);
    cab.reguaHorizontal(QStringLiteral("rgColunas"), 0, yc - 0.5, kLargura, 3);
    cab.texto(QStringLiteral("colNumero"), 0, yc + 0.5, QStringLiteral("Nº Prop."), fc);
    cab.texto(QStringLiteral("colVersao"), 19, yc + 0.5, QStringLiteral("Ver."), fc);
    cab.texto(QStringLiteral("colData"), 26, yc + 0.5, QStringLiteral("Dt. Prop."), fc);
    cab.texto(QStringLiteral("colCliente"), 42.5, yc + 0.5, QStringLiteral("Cliente"), fc);
    cab.texto(QStringLiteral("colProjeto"), 82, yc + 0.5, QStringLiteral("Projeto"), fc);
    for (int i = 0; i < kColunasRapS; ++i)
        cab.caixa(QStringLiteral("colValor%1").arg(i), TipoItem::Texto, xValor(i), yc + 0.5, kLarguraValor - 0.5, 4,
                  QString::fromUtf8(kCabecalhosValor[i]), fc, Alinhamento::Direita);
    cab.reguaHorizontal(QStringLiteral("rgColunasBase"), 0, yc + 5, kLargura, 1);
    r.cabecalho = cab;
    r.antesCabecalho = [](Banda& b, const InfoPagina& info) {
        if (info.numero == 1)
            return;
        // The heading is printed on the first page only: the captions move up under the title.
        for (const char* nome : kTitulo)
            b.item(QString::fromLatin1(nome)).esconde();
        // These items may be missing, so they are searched for and tested before being hidden.
        for (const char* nome : kTituloFator)
            if (Item* i = b.procura(QString::fromLatin1(nome)))
                i->esconde();
        // The items from 40 mm down are the rules and the captions; a caption at 41.5 mm goes to
        // 14.5. The code, title and logo lie above that limit and stay where they are.
        for (Item& i : b.itens)
            if (i.y >= kTopoTitulo + kAlturaTitulo)
                i.y -= kAlturaTitulo;
        // The band must shrink by as much as its items moved. The hook therefore needs the band as
        // first laid out on every page: run twice on the same one, it would take the 27 mm off
        // again.
        b.altura -= kAlturaTitulo;
    };

    // One line per row.
    Banda det;
    det.nome = QStringLiteral("DetailBand2");
    det.tipo = TipoBanda::Detalhe;
    det.altura = kAlturaLinha;
    const Fonte fd = fonte(8);
    det.texto(QStringLiteral("num_proposta"), 0, 0.3, {}, fd);
    det.texto(QStringLiteral("versao_proposta"), 19.5, 0.3, {}, fd);
    det.texto(QStringLiteral("data_proposta"), 26, 0.3, {}, fd);
    det.caixa(QStringLiteral("nome_fantasia"), TipoItem::Texto, 42.5, 0.3, 39, 4, {}, fd).encolhe = true;
    // The width of 50.4 mm ends the project at 132.4, one millimetre before the first value
    // column.
    det.caixa(QStringLiteral("nome_projeto"), TipoItem::Texto, 82, 0.3, kXValores - 83, 4, {}, fd).encolhe = true;
    for (int i = 0; i < kColunasRapS; ++i)
        det.caixa(QStringLiteral("valor%1").arg(i), TipoItem::Texto, xValor(i), 0.3, kLarguraValor - 0.5, 4, {}, fd,
                  Alinhamento::Direita)
            .encolhe = true;
    // The captions of the lines of the proposals whose client is not registered.
    det.rotulo(QStringLiteral("titulo_ausentes"), 0, 0.3, {}, fonte(8, true));
    // Right-aligned to the same 132.4 mm edge, so that the caption sits next to the amounts it
    // introduces.
    det.caixa(QStringLiteral("total_ausentes"), TipoItem::Rotulo, 42.5, 0.3, kXValores - 43.5, 4, {}, fonte(8, true),
              Alinhamento::Direita);
    r.detalhe = det;
    r.antesDetalhe = [&c](Banda& b, int linha, const InfoPagina&) {
        const DetalheRapS& d = c.linhas.at(std::size_t(linha));
        // A proposal sets neither caption, so they stay as the band was laid out, empty.
        if (d.tipo == DetalheRapS::Tipo::TituloAusentes)
            b.item(QStringLiteral("titulo_ausentes")).com(kTituloAusentesRapS);
        else if (d.tipo == DetalheRapS::Tipo::TotalAusentes)
            b.item(QStringLiteral("total_ausentes")).com(kTotalAusentesRapS);
        // Written for every kind of line. The heading and total lines hold empty texts in these
        // fields, and the heading in its amounts too, so the blanks show only the caption and, for
        // the total, its sums.
        b.item(QStringLiteral("num_proposta")).com(d.numero);
        b.item(QStringLiteral("versao_proposta")).com(d.versao);
        b.item(QStringLiteral("data_proposta")).com(d.data);
        b.item(QStringLiteral("nome_fantasia")).com(d.cliente);
        b.item(QStringLiteral("nome_projeto")).com(d.projeto);
        for (int i = 0; i < kColunasRapS; ++i)
            b.item(QStringLiteral("valor%1").arg(i)).com(d.textos[std::size_t(i)]);
    };

    // The summary: its captions are labels, translated into the print language when laid out.
    Banda sum;
    sum.nome = QStringLiteral("QRBand1");
    sum.tipo = TipoBanda::Sumario;
    sum.reguaHorizontal(QStringLiteral("rgResumo"), 0, 1, kLargura, 3);
    sum.rotulo(QStringLiteral("lblResumo"), 82, 2.5, QStringLiteral("Resumo"), fonte(9, true));
    const Fonte fs = fonte(8), fsn = fonte(8, true);
    for (int l = 0; l < kLinhasResumoRapS; ++l) {
        // Rows start 8 mm down, below the word Resumo, and step by the height of a detail line: 8,
        // 12.5, 17 and so on.
        const double y = 8 + l * kAlturaLinha;
        sum.caixa(QStringLiteral("lblResumo%1").arg(l), TipoItem::Rotulo, 82, y, kXValores - 83, 4,
                  c.resumo.legendas[std::size_t(l)], fsn, Alinhamento::Direita);
        for (int i = 0; i < kColunasRapS; ++i)
            sum.caixa(QStringLiteral("resumo%1_%2").arg(l).arg(i), TipoItem::Texto, xValor(i), y, kLarguraValor - 0.5, 4,
                      c.resumo.celulas[std::size_t(l)][std::size_t(i)], fs, Alinhamento::Direita)
                .encolhe = true;
    }
    // 8 + 6 x 4.5 + 2 = 37 mm: it follows the number of summary rows, so adding one needs no
    // change here.
    sum.altura = 8 + kLinhasResumoRapS * kAlturaLinha + 2;
    r.sumario = sum;

    // The page footer: "Página  n  de  t." in the print language, under a short rule.
    Banda rod;
    rod.nome = QStringLiteral("PageFooterBand1");
    rod.tipo = TipoBanda::RodapePagina;
    rod.altura = 7;
    rod.reguaHorizontal(QStringLiteral("rgRodape"), kLargura / 2 - 20, 1, 40, 1);
    rod.caixa(QStringLiteral("lblPagina"), TipoItem::Texto, 0, 2, kLargura, 4, {}, fonte(8), Alinhamento::Centro);
    r.rodape = rod;
    // Copied so that the footer hook, unlike the detail hook, holds no reference to the content.
    const quint8 idioma = c.idioma;
    r.antesRodape = [idioma](Banda& b, const InfoPagina& info) {
        b.item(QStringLiteral("lblPagina")).com(textoPagina(info.numero, info.total, idioma));
    };
    return r;
}

// Joins the font's name, size and three style marks into one text, such as "X|8|b--" for a bold
// one, so widths measured in bold are not given back for plain text.
QString MedidorMemoRapS::chave(const relatorio::Fonte& f)
{
    return f.nome + QLatin1Char('|') + QString::number(f.pontos) + QLatin1Char('|') + QLatin1Char(f.negrito ? 'b' : '-') +
           QLatin1Char(f.italico ? 'i' : '-') + QLatin1Char(f.sublinhado ? 'u' : '-');
}

double MedidorMemoRapS::largura(const QString& texto, const relatorio::Fonte& f) const
{
    // Asking for the font creates its table on first use. The caches change even though the method
    // is const, so one measurer must not be used from two threads at once.
    QHash<QString, double>& daFonte = larguras_[chave(f)];
    const auto i = daFonte.constFind(texto);
    if (i != daFonte.cend())
        return *i;
    const double l = base_.largura(texto, f);
    daFonte.insert(texto, l);
    return l;
}

double MedidorMemoRapS::alturaLinha(const relatorio::Fonte& f) const
{
    // A line's height does not depend on the text, so one entry per font is enough.
    const QString k = chave(f);
    const auto i = alturas_.constFind(k);
    if (i != alturas_.cend())
        return *i;
    const double a = base_.alturaLinha(f);
    alturas_.insert(k, a);
    return a;
}

relatorio::Documento documentoRapS(const QSqlDatabase& db, const EntradasRapS& e, const ContextoRelatorio& contexto,
                                   const Perguntador& pergunta)
{
    // The rows come first because the factor questions depend on the currencies found in them.
    const std::vector<LinhaLidaRapS> linhas = leRapS(db, e, contexto);
    if (linhas.empty())
        return {};
    const Fatores fatores = pedeFatores(moedasRapS(linhas), e.moeda, contexto.moedaPadrao, pergunta);
    const ConteudoRapS c = conteudoRapS(linhas, fatores, e, contexto.hoje, contexto.idioma);
    static const relatorio::Medidor padrao;
    // Used for the layout and again by monta, so both work from the same measurements. It only
    // refers to the measurer under it, which is why the default one is static.
    const MedidorMemoRapS m(contexto.medidor ? *contexto.medidor : padrao);
    relatorio::Relatorio r = layoutRapS(c, m);
    return relatorio::monta(r, opcoesRelatorio(db, contexto.idioma, &m));
}

} // namespace vortiga::gerencial
