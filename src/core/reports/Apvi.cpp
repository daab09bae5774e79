/*
 * Builds one coordinator's yearly sales performance report, from the database rows to the finished
 * document. leApvi runs the selection of selecaoApvi and brings the proposals, in number order,
 * together with the monthly plan; moedasApvi and fatorPlanoApvi serve the conversion factors;
 * conteudoApvi then groups the proposals by month and computes the figures without touching the
 * database. layoutApvi turns that content into page bands, and documentoApvi lays them out into
 * pages. The grouping depends on the number order set by leApvi: rows handed over unsorted would
 * split a month into several lines. Texts and the colour of the value percentage are fixed in the
 * content step, so the layout only places them.
 */
#include "reports/Apvi.h"

#include "db/Sql.h"
#include "documents/FolhasDados.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <set>

namespace vortiga::gerencial {

namespace {

// Compared with trimmed currency codes and used as the lookup key among the factor entries, so its
// spelling must match the stored one exactly.
const QString kUsdApvi = QStringLiteral("US$");

// The column name and the row text go along with the value so that the check can name the cell it
// concerns; a cell without a number counts as 0.
double numeroOuZero(const QVariant& v, const char* coluna, const QString& linha)
{
    return db::finiteNumber(v, QStringLiteral("PLANO_VENDAS"), QString::fromLatin1(coluna), linha).value_or(0.0);
}

// The plan figures are read as doubles but converted as Decimal; a double that has no Decimal form
// becomes zero.
Decimal decimalOuZero(double v)
{
    return Decimal::deDouble(v).value_or(Decimal());
}

// The bracket of the factor text: as the last entry written decides, 12 blanks after FPK, 25
// after US$ (35 in Portuguese), 37 after the default or another currency.
QString colcheteApvi(const Fatores& f, quint8 idioma)
{
    if (idioma == 0 && f.brancosColchete() == 25)
        return Fatores::aberturaColchete(idioma) + QString(35, QLatin1Char(' ')) + QLatin1Char(')');
    return f.colchete(idioma);
}

// Fills the twelve texts in column order, three per group: index / 3 is the group and index % 3 is
// planned, real or percentage, so text 8 is the visits percentage. The layout reads them by the
// same index. Call it only once every figure of the line is final, because later changes would not
// reach the texts.
void preencheTextos(LinhaApvi& l, bool anual, quint8 idioma)
{
    l.textos[0] = formataValor(l.valorPrevisto, idioma);
    l.textos[1] = formataValor(l.valorReal, idioma);
    l.textos[2] = formataInteiro(l.valorPct, idioma);
    // Only the pumps, the visits and the planned yield differ between the two kinds of line: the
    // year line goes through the formatter that takes the language, the month lines print them
    // without a separator.
    if (anual) {
        l.textos[3] = formataInteiro(l.bombasPrevistas, idioma);
        l.textos[4] = formataInteiro(l.bombasReais, idioma);
        l.textos[6] = formataInteiro(l.visitasPrevistas, idioma);
        l.textos[7] = formataInteiro(l.visitasReais, idioma);
        l.textos[9] = formataInteiro(l.rendPrevisto, idioma);
    } else {
        l.textos[3] = inteiroSemSeparador(l.bombasPrevistas);
        l.textos[4] = inteiroSemSeparador(l.bombasReais);
        l.textos[6] = inteiroSemSeparador(l.visitasPrevistas);
        l.textos[7] = inteiroSemSeparador(l.visitasReais);
        l.textos[9] = inteiroSemSeparador(l.rendPrevisto);
    }
    l.textos[5] = formataInteiro(l.bombasPct, idioma);
    l.textos[8] = formataInteiro(l.visitasPct, idioma);
    l.textos[10] = formataInteiro(l.rendReal, idioma);
    l.textos[11] = formataInteiro(l.rendPct, idioma);
    l.corValorPct = corPercentualApvi(l.valorPct);
}

} // namespace

SelecaoRelatorio selecaoApvi(const EntradasApvi& e)
{
    // The last digit of the year, as proposal numbers carry it: 2024 gives 4. The second modulo
    // keeps the result between 0 and 9 for a negative year too: -3 gives -3, then 7.
    const QString digito = QString::number(((e.ano % 10) + 10) % 10);
    SelecaoRelatorio s;
    // The digit in the number repeats every ten years, so the date bounds are needed to tell 2014
    // from 2024. The upper bound excludes 1 January of the next year, which keeps a consultation
    // stamped with a time on 31 December inside the year.
    s.de = fromPropostaLida() + QStringLiteral(" WHERE P.NUM_PROPOSTA LIKE ? ESCAPE '!' AND P.COD_COORDENADOR = ? "
                                               "AND P.CLASSE_PROPOSTA = 'C' AND P.STATUS <> 'DE' "
                                               "AND P.DATA_CONSULTA >= ? AND P.DATA_CONSULTA < ?");
    // The values stand in the order of the question marks: number pattern, coordinator, first day,
    // day after the last. The two underscores let any month through; the digit and the division
    // are escaped so that they match literally.
    s.valores = {db::likeEscapado(digito) + QStringLiteral("__") + db::likePrefixo(e.divisao), e.coordenador,
                 QDate(e.ano, 1, 1), QDate(e.ano + 1, 1, 1)};
    return s;
}

DadosApvi leApvi(const QSqlDatabase& db, const EntradasApvi& e, const ContextoRelatorio& contexto)
{
    DadosApvi d;
    if (const auto r = db::first(db,
                                 QStringLiteral("SELECT NOME, SOBRENOME FROM COORDENADOR WHERE COD_COORDENADOR = ? "
                                                "AND COORDEN_ORCAMEN = 'C'"),
                                 {e.coordenador}))
        d.nomeCoordenador = r->value(0).toString() + QLatin1Char(' ') + r->value(1).toString();
    else
        d.nomeCoordenador = QStringLiteral(" ");

    // The shared proposal column list names a column PROPOSTA does not have (DATA_EMISSAO): the
    // report reads the columns it needs itself.
    QVariantList valores;
    // The read loop below takes these columns by position, so a column added or moved here must be
    // moved there too. The bind values come back in the list passed last.
    const QString sql = sqlDaSelecao(selecaoApvi(e),
                                     QStringLiteral("P.NUM_PROPOSTA, P.VERSAO_PROPOSTA, P.STATUS, P.MOEDA, P.NOME_FANTASIA, "
                                                    "C.SEGMENTO_MERCADO, P.VALOR_TOTAL_PROPOSTA, P.VALOR_GANHO, "
                                                    "P.VALOR_CANCELADO, P.QTD_BOMBAS_GANHO"),
                                     contexto.autor, valores);
    {
        // The inner block ends this query before the plan query starts.
        QSqlQuery q = db::exec(db, sql, valores);
        q.setForwardOnly(true);
        static const char* const colunasValor[] = {"VALOR_TOTAL_PROPOSTA", "VALOR_GANHO", "VALOR_CANCELADO"};
        while (q.next()) {
            PropostaLida p;
            p.numero = q.value(0).toString();
            p.versao = q.value(1).toString();
            p.status = q.value(2).toString().trimmed();
            // Class and coordinator are not read back, since the selection admits only class C
            // rows of this one coordinator.
            p.classe = QStringLiteral("C");
            p.moeda = q.value(3).toString().trimmed();
            p.coordenador = e.coordenador;
            p.cliente = q.value(4).toString();
            p.segmento = q.value(5).toString().trimmed();
            const QString linha = p.numero + QStringLiteral(" / ") + p.versao;
            // The three targets run parallel to the column names above and to result columns 6, 7
            // and 8; all three orders must change together.
            Decimal* alvo[] = {&p.valorTotal, &p.valorGanho, &p.valorCancelado};
            for (int i = 0; i < 3; ++i)
                *alvo[i] = valorGuardado(q.value(6 + i), QStringLiteral("PROPOSTA"),
                                         QString::fromLatin1(colunasValor[i]), linha);
            p.qtdGanho = db::finiteNumber(q.value(9), QStringLiteral("PROPOSTA"), QStringLiteral("QTD_BOMBAS_GANHO"),
                                          linha)
                             .value_or(0.0);
            d.propostas.push_back(std::move(p));
        }
    }
    // Number order by the bytes of the number, the same on every database.
    std::stable_sort(d.propostas.begin(), d.propostas.end(), [](const PropostaLida& a, const PropostaLida& b) {
        // The selected numbers share their first digit, so this order is also month order and
        // keeps each month's rows adjacent, as conteudoApvi needs. The stable sort leaves versions
        // of the same number in the order read.
        return a.numero.toUtf8() < b.numero.toUtf8();
    });

    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT MES, VALOR_PEDIDOS_PREV, QTD_BOMBAS_PREV, QTD_VISITAS_PREV, "
                                          "QTD_VISITAS_REAL, REND_PROP_PREV FROM PLANO_VENDAS "
                                          "WHERE COD_COORDENADOR = ? AND ANO = ? ORDER BY MES"),
                           {e.coordenador, e.ano});
    while (q.next()) {
        const int mes = q.value(0).toInt();
        // Rows are ordered by month only, so among several rows of one month the first one
        // delivered is kept and the others are neither added nor merged.
        if (d.plano.count(mes))
            continue; // the first row of the month
        const QString linha = e.coordenador + QLatin1Char(' ') + QString::number(e.ano) + QLatin1Char('/') +
                              QString::number(mes);
        PlanoMesApvi p;
        p.valorPedidos = numeroOuZero(q.value(1), "VALOR_PEDIDOS_PREV", linha);
        p.bombas = numeroOuZero(q.value(2), "QTD_BOMBAS_PREV", linha);
        p.visitasPrevistas = numeroOuZero(q.value(3), "QTD_VISITAS_PREV", linha);
        p.visitasReais = numeroOuZero(q.value(4), "QTD_VISITAS_REAL", linha);
        p.rendimento = numeroOuZero(q.value(5), "REND_PROP_PREV", linha);
        d.plano.emplace(mes, p);
    }
    return d;
}

QStringList moedasApvi(const DadosApvi& d)
{
    return moedasDe(d.propostas);
}

// Looks for the cheapest answer first: no conversion, then a factor the run already holds, and
// only then a question to the user. Asking again for a currency already answered could give the
// plan and the proposals two different US$ factors.
Decimal fatorPlanoApvi(const Fatores& fatores, const QString& escolhida, const Perguntador& pergunta)
{
    if (escolhida.trimmed() == kUsdApvi)
        return Decimal(1);
    for (const EntradaFator& e : fatores.entradas())
        if (e.moeda == kUsdApvi)
            return e.fator;
    // The US$ question alone (its own slot), outside the factor text.
    return pedeFatores({kUsdApvi}, escolhida.trimmed(), QString(), pergunta).fator(kUsdApvi);
}

quint32 corPercentualApvi(double percentual)
{
    // Rounding comes before the comparison so that the colour agrees with the whole number on
    // paper: 89.6 prints as 90 and is green, while 89.4 is yellow. A value that is not finite is
    // treated as 0 and turns red.
    const double impresso = std::isfinite(percentual) ? std::round(percentual) : 0.0;
    if (impresso >= 100)
        return kCorApviAzul;
    if (impresso >= 90)
        return kCorApviVerde;
    if (impresso >= 70)
        return kCorApviAmarelo;
    return kCorApviVermelho;
}

// Makes one pass over the sorted proposals: each run of equal month characters becomes one line,
// which is added to the year line before it is stored. A month without selected proposals gets no
// line, and its plan does not enter the year's planned figures either.
ConteudoApvi conteudoApvi(const EntradasApvi& e, const DadosApvi& d, const Fatores& fatores, const Decimal& fatorPlano,
                          quint8 idioma, const QDate& hoje)
{
    ConteudoApvi c;
    c.idioma = idioma;
    c.divisao = e.divisao;
    c.coordenador = d.nomeCoordenador;
    c.ano = QString::number(e.ano);
    c.dataEmissao = dataEmissao(hoje);
    c.unidade = QStringLiteral("Milhares de ") + e.moeda;
    c.fatorTexto = fatores.texto(idioma);
    c.fatorColchete = colcheteApvi(fatores, idioma);

    // Segments of the clients served, listed from the last in ascending order to the first.
    std::set<QByteArray> segmentos;
    // The set removes duplicates and sorts by bytes; reading it backwards gives the descending
    // list. Clients in segments A, C and A yield "C / A", and blank segments are skipped.
    for (const PropostaLida& p : d.propostas)
        if (!p.segmento.isEmpty())
            segmentos.insert(p.segmento.toUtf8());
    QStringList ls;
    for (auto it = segmentos.rbegin(); it != segmentos.rend(); ++it)
        ls << QString::fromUtf8(*it);
    c.segmentos = ls.join(QStringLiteral(" / "));

    const Decimal mil(1000);
    LinhaApvi& a = c.anual;
    double somaRendPrevisto = 0;
    // The header has no increment because the inner loop moves the index. Its condition holds for
    // the row that opened the group, so every round consumes at least one proposal and the loop
    // ends.
    for (std::size_t i = 0; i < d.propostas.size();) {
        // Characters 2 and 3 of the number are the month: a number starting with 405 gives "05",
        // hence month 5.
        const QString mm = d.propostas[i].numero.mid(1, 2);
        LinhaApvi l;
        l.mesTexto = mm;
        bool ok = false;
        l.mes = mm.toInt(&ok);
        // Characters that are not a number still form a group of their own, with month 0 and no
        // plan lookup, so their amounts stay in the year's sums.
        if (!ok)
            l.mes = 0;
        l.legenda = legendaMes(l.mes, idioma);
        double bombas = 0;
        for (; i < d.propostas.size() && d.propostas[i].numero.mid(1, 2) == mm; ++i) {
            const PropostaLida& p = d.propostas[i];
            l.ganho += fatores.converte(p.valorGanho, p.moeda);
            l.total += fatores.converte(p.valorTotal, p.moeda);
            l.cancelado += fatores.converte(p.valorCancelado, p.moeda);
            // Each proposal's pumps are rounded before they are added, so two proposals of 1.5
            // count as 2 + 2 = 4, not 3.
            bombas += double(std::llround(p.qtdGanho));
        }
        // Stays all zeros when the month has no plan row; temPlano tells that case from a plan
        // filled with zeros.
        PlanoMesApvi plano;
        if (ok) {
            if (const auto it = d.plano.find(l.mes); it != d.plano.end()) {
                plano = it->second;
                l.temPlano = true;
            }
        }
        // The plan is already in thousands, so it only needs the currency factor; the won value is
        // in full units and is divided by 1000 below. A won sum of 250000 becomes 250 and can then
        // be compared with the plan.
        l.valorPrevisto = Fatores::convertido(decimalOuZero(plano.valorPedidos), fatorPlano);
        l.valorReal = l.ganho / mil;
        l.valorPct = percentual(l.valorReal, l.valorPrevisto);
        l.bombasPrevistas = plano.bombas;
        l.bombasReais = bombas;
        l.bombasPct = percentual(bombas, plano.bombas);
        l.visitasPrevistas = plano.visitasPrevistas;
        l.visitasReais = plano.visitasReais;
        l.visitasPct = percentual(plano.visitasReais, plano.visitasPrevistas);
        l.rendPrevisto = plano.rendimento;
        // The yield measures what was won against what could still be won, so cancelled value
        // leaves the base: total 1000, cancelled 200 and won 400 give 400 of 800, or 50. Against a
        // planned yield of 40 that is 125 percent. A zero base sets both figures to 0.
        const Decimal base = l.total - l.cancelado;
        l.rendReal = base.ehZero() ? 0.0 : percentual(l.ganho, base);
        l.rendPct = base.ehZero() ? 0.0 : percentual(l.rendReal, plano.rendimento);
        preencheTextos(l, false, idioma);

        // The year sums take the unrounded monthly figures, so the printed months may not add up
        // exactly to the printed year. This must come before the move below, which empties the
        // line.
        a.valorPrevisto += l.valorPrevisto;
        a.valorReal += l.valorReal;
        a.bombasPrevistas += l.bombasPrevistas;
        a.bombasReais += l.bombasReais;
        a.visitasPrevistas += l.visitasPrevistas;
        a.visitasReais += l.visitasReais;
        a.ganho += l.ganho;
        a.total += l.total;
        a.cancelado += l.cancelado;
        somaRendPrevisto += l.rendPrevisto;
        c.meses.push_back(std::move(l));
    }

    // The year line: the year's real against its planned figures; the planned yield is the mean of
    // the months printed, the real yield that of the year's sums.
    a.valorPct = percentual(a.valorReal, a.valorPrevisto);
    a.bombasPct = percentual(a.bombasReais, a.bombasPrevistas);
    a.visitasPct = percentual(a.visitasReais, a.visitasPrevistas);
    // Months without a plan count as 0 in this mean: planned yields of 40 and 0 over two lines
    // give 20. The test avoids dividing by zero when there are no lines.
    a.rendPrevisto = c.meses.empty() ? 0.0 : somaRendPrevisto / double(c.meses.size());
    // Computed from the year's sums, so large months weigh more than small ones; averaging the
    // monthly yields would give another result.
    const Decimal base = a.total - a.cancelado;
    a.rendReal = base.ehZero() ? 0.0 : percentual(a.ganho, base);
    a.rendPct = base.ehZero() ? 0.0 : percentual(a.rendReal, a.rendPrevisto);
    a.temPlano = std::any_of(c.meses.begin(), c.meses.end(), [](const LinhaApvi& l) { return l.temPlano; });
    preencheTextos(a, true, idioma);
    return c;
}

// ---- layout ---------------------------------------------------------------------------------

namespace {

using relatorio::Alinhamento;
using relatorio::Banda;
using relatorio::TipoItem;

constexpr double kLargura = 279.4 - 20; // US Letter landscape, 10 mm margins
constexpr double kAlturaTitulo = 24;     // the heading block printed on the first page only
constexpr double kTopoTitulo = 16;
constexpr double kTopoColunas = kTopoTitulo + kAlturaTitulo;
constexpr double kMargemColunas = 24;    // room at the left of the figures
// Four equal groups share the width left of the margin: (259.4 - 24) / 4 = 58.85 mm. Two value
// columns of 22 leave 14.85 for the percentage, so widening kLarguraValor narrows the percentage
// column.
constexpr double kLarguraGrupo = (kLargura - kMargemColunas) / 4;
constexpr double kLarguraValor = 22;
constexpr double kLarguraPct = kLarguraGrupo - 2 * kLarguraValor;

// Maps a column from 0 to 11 to its left edge. Column 7 is group 2, position 1: 24 + 2 * 58.85 +
// 22 = 163.7 mm. The percentage starts after two value columns, so the same step works for all
// three positions.
double xColuna(int col)
{
    const int grupo = col / 3, dentro = col % 3;
    return kMargemColunas + grupo * kLarguraGrupo + dentro * kLarguraValor;
}

double larguraColuna(int col)
{
    return col % 3 == 2 ? kLarguraPct : kLarguraValor;
}

// Two-digit names, fig00 to fig11, are the link between the detail band and the hook that fills it
// for each month.
QString nomeFigura(int col)
{
    return QStringLiteral("fig%1").arg(col, 2, 10, QLatin1Char('0'));
}

relatorio::Item& textoFixo(Banda& b, const QString& nome, double x, double y, const QString& t, const relatorio::Fonte& f)
{
    return b.texto(nome, x, y, t, f);
}

// A bracket "(Caption:" + blanks + ")" with a text over its blanks: the blanks are widened so that
// the text never runs over the closing parenthesis.
void colchete(Banda& b, const QString& nome, double x, double y, const QString& rotulo, const QString& texto,
              const relatorio::Fonte& f, const relatorio::Medidor& m)
{
    // An empty label means no factor was asked, so neither the bracket nor its text is placed.
    if (rotulo.isEmpty())
        return;
    const int abre = int(rotulo.indexOf(QLatin1Char(':'))) + 1;
    const QString abertura = rotulo.left(abre);
    // Counts the blanks already in the label, leaving out the caption and the closing parenthesis:
    // "(Valores em:" has 12 characters, so 39 - 12 - 1 = 26.
    int brancos = int(rotulo.size()) - abre - 1;
    // The lower limit keeps the division below from using a zero width.
    const double larguraBranco = std::max(0.1, m.largura(QStringLiteral(" "), f));
    const double precisa = m.largura(QStringLiteral(" ") + texto + QStringLiteral(" "), f);
    // The bracket only grows: a text needing 50 mm with blanks of 1.2 mm asks for 42 blanks and
    // gets them, while a short text keeps the label's own 26.
    brancos = std::max(brancos, int(std::ceil(precisa / larguraBranco)));
    b.texto(nome, x, y, abertura + QString(brancos, QLatin1Char(' ')) + QLatin1Char(')'), f);
    b.texto(nome + QStringLiteral("Texto"), x + m.largura(abertura + QLatin1Char(' '), f), y, texto, f);
}

} // namespace

relatorio::Relatorio layoutApvi(const ConteudoApvi& c, const relatorio::Medidor* medidor)
{
    static const relatorio::Medidor medidorPadrao;
    const relatorio::Medidor& m = medidor ? *medidor : medidorPadrao;
    relatorio::Relatorio r;
    r.nome = QStringLiteral("QuickRep1");
    r.titulo = QStringLiteral("APV-I");
    r.papel = relatorio::Papel::Carta;
    r.paisagem = true;
    r.margens = {10, 10, 10, 10};
    r.contaPaginas = true;
    // The detail band repeats once per month line; this count must equal the size of the list
    // captured by the detail hook, which indexes it by row.
    r.linhas = int(c.meses.size());

    const auto f8 = relatorio::fonte(8), f8n = relatorio::fonte(8, true), f9 = relatorio::fonte(9),
               f9n = relatorio::fonte(9, true);

    // Page header, the heading block (first page) and the column header.
    Banda cab;
    cab.nome = QStringLiteral("PageHeaderBand1");
    cab.tipo = relatorio::TipoBanda::CabecalhoPagina;
    cab.altura = kTopoColunas + 16;
    textoFixo(cab, QStringLiteral("codigo"), 0, 1, QStringLiteral("APV-I"), relatorio::fonte(18, true, true));
    cab.caixa(QStringLiteral("titulo"), TipoItem::Texto, 40, 3, kLargura - 80, 7,
              QStringLiteral("Análise de Performance de Vendas - Individual"), relatorio::fonte(14, true),
              Alinhamento::Centro);
    cab.figura(QStringLiteral("logo"), kLargura - 30.1, 0, 30.1, 12.9, documentos::kFiguraLogotipo);
    // conteudoApvi leaves alcance empty, so a narrowed run shows this line only if the caller
    // fills it in before the layout.
    notaAlcance(cab, 40, 10.0, kLargura - 80, c.alcance);
    cab.reguaHorizontal(QStringLiteral("reguaCab"), 0, 14, kLargura, 3);

    const double y1 = kTopoTitulo, y2 = kTopoTitulo + 6, y3 = kTopoTitulo + 16;
    // Item names matter from here on: the hook for later pages hides names starting with "tit" or
    // "QRLabel" and moves up those starting with "col". A new heading or column item needs the
    // matching prefix.
    textoFixo(cab, QStringLiteral("titDivisao"), 0, y1, QStringLiteral("Divisão:"), f9n);
    textoFixo(cab, QStringLiteral("QRLabel26"), 17, y1, c.divisao, f9);
    textoFixo(cab, QStringLiteral("titCoordenador"), 40, y1, QStringLiteral("Coordenador:"), f9n);
    textoFixo(cab, QStringLiteral("QRLabel30"), 64, y1, c.coordenador, f9);
    textoFixo(cab, QStringLiteral("titRef"), 150, y1, QStringLiteral("Ref.:"), f9n);
    textoFixo(cab, QStringLiteral("QRLabel28"), 161, y1, c.ano, f9);
    textoFixo(cab, QStringLiteral("titData"), 195, y1, QStringLiteral("Data de Emissão:"), f9n);
    textoFixo(cab, QStringLiteral("QRLabel29"), 226, y1, c.dataEmissao, f9);
    textoFixo(cab, QStringLiteral("titSegmentos"), 0, y2, QStringLiteral("Segmentos Atendidos:"), f9n);
    {
        // A box two lines high: what does not fit ends in "...".
        constexpr double larguraSegmentos = 148;
        QStringList linhas = relatorio::quebraLinhas(c.segmentos, f9, larguraSegmentos, m);
        if (linhas.size() > 2) {
            QString segunda = linhas[1] + QStringLiteral(" ...");
            // Each round cuts five characters, the four of " ..." and one of the text, then adds
            // the dots again, until the line fits the 148 mm. The size test stops the loop when
            // only the dots are left.
            while (segunda.size() > 4 && m.largura(segunda, f9) > larguraSegmentos)
                segunda = segunda.left(segunda.size() - 5).trimmed() + QStringLiteral(" ...");
            linhas = QStringList{linhas[0], segunda};
        }
        relatorio::Item& s = cab.caixa(QStringLiteral("QRLabel105"), TipoItem::Texto, 40, y2, larguraSegmentos, 9,
                                       linhas.join(QLatin1Char(' ')), f9);
        s.quebra = true;
    }
    colchete(cab, QStringLiteral("titValores"), 195, y2,
             QStringLiteral("(Valores em:") + QString(26, QLatin1Char(' ')) + QLatin1Char(')'), c.unidade, f9, m);
    colchete(cab, QStringLiteral("titFator"), 0, y3, c.fatorColchete, c.fatorTexto, f9, m);
    // colchete names its text after the bracket plus "Texto"; these items get their final names
    // here. Both the old and the new prefixes are among those hidden on later pages.
    for (auto& it : cab.itens)
        if (it.nome == QStringLiteral("titValoresTexto"))
            it.nome = QStringLiteral("QRLabel31");
        else if (it.nome == QStringLiteral("titFatorTexto"))
            it.nome = QStringLiteral("QRLabel32");
        else if (it.nome == QStringLiteral("titFator"))
            it.nome = QStringLiteral("QRLabel8");

    // Column header.
    const double yc = kTopoColunas;
    cab.reguaHorizontal(QStringLiteral("colRegua0"), 0, yc, kLargura, 3);
    const double xg0 = xColuna(0), xg2 = xColuna(6), xg3 = xColuna(9);
    // Covers two groups, because the value and quantity columns are both about orders; their own
    // captions stand one row lower.
    cab.caixa(QStringLiteral("colPedidos"), TipoItem::Texto, xg0, yc + 1, 2 * kLarguraGrupo, 4.5,
              QStringLiteral("Pedidos"), f9n, Alinhamento::Centro);
    cab.caixa(QStringLiteral("colVisitas"), TipoItem::Texto, xg2, yc + 1, kLarguraGrupo, 4.5,
              QStringLiteral("Número de Visitas"), f9n, Alinhamento::Centro);
    cab.caixa(QStringLiteral("colRendimento"), TipoItem::Texto, xg3, yc + 1, kLarguraGrupo, 4.5,
              QStringLiteral("Rendimento das Propostas"), f9n, Alinhamento::Centro);
    cab.caixa(QStringLiteral("colValor"), TipoItem::Texto, xg0, yc + 5.5, kLarguraGrupo, 4.5, QStringLiteral("Valor"),
              f9n, Alinhamento::Centro);
    cab.caixa(QStringLiteral("colQuantidade"), TipoItem::Texto, xColuna(3), yc + 5.5, kLarguraGrupo, 4.5,
              QStringLiteral("Quantidade"), f9n, Alinhamento::Centro);
    static const char* const sub[] = {"Previsto", "Real", "%"};
    for (int col = 0; col < 12; ++col)
        cab.caixa(QStringLiteral("colSub%1").arg(col, 2, 10, QLatin1Char('0')), TipoItem::Texto, xColuna(col),
                  yc + 10, larguraColuna(col) - 1, 4.5, QString::fromUtf8(sub[col % 3]), f8n, Alinhamento::Direita);
    // Five lines bound the four groups. The second starts 5.5 mm lower so it does not cut the
    // shared caption, and its length shrinks by as much, so all end on the lower rule.
    for (int g = 0; g <= 4; ++g) {
        const double topo = g == 1 ? 5.5 : 0; // "Pedidos" spans the value and quantity groups
        cab.reguaVertical(QStringLiteral("colDiv%1").arg(g), kMargemColunas + g * kLarguraGrupo - 0.5, yc + topo,
                          15 - topo);
    }
    cab.reguaHorizontal(QStringLiteral("colRegua1"), 0, yc + 15, kLargura, 3);
    r.cabecalho = cab;
    r.antesCabecalho = [](Banda& b, const relatorio::InfoPagina& info) {
        if (info.numero == 1)
            return;
        // Later pages: the page header and the column header only.
        for (auto& it : b.itens) {
            // Closes the gap left by the hidden heading: the column header moves from 40 to 16 mm.
            if (it.nome.startsWith(QStringLiteral("tit")) || it.nome.startsWith(QStringLiteral("QRLabel")))
                it.visivel = false;
            else if (it.nome.startsWith(QStringLiteral("col")))
                it.y -= kAlturaTitulo;
        }
        // The band shrinks by the same 24 mm, from 56 to 32, which gives the space to the month
        // rows.
        b.altura -= kAlturaTitulo;
    };

    // One row per month: the month caption, then its figures.
    Banda det;
    det.nome = QStringLiteral("QRBand1");
    det.tipo = relatorio::TipoBanda::Detalhe;
    det.altura = 10;
    textoFixo(det, QStringLiteral("QRLabel3"), 0, 0.5, QStringLiteral("Mês => "), f9n);
    for (int col = 0; col < 12; ++col) {
        relatorio::Item& it = det.caixa(nomeFigura(col), TipoItem::Texto, xColuna(col), 5, larguraColuna(col) - 1, 4.5,
                                    QString(), f8, Alinhamento::Direita);
        it.encolhe = true;
    }
    r.detalhe = det;
    // The hook holds its own copy of the months, so the report stays usable after the content
    // object is gone. An index outside the list throws instead of reading past the end.
    r.antesDetalhe = [meses = c.meses](Banda& b, int linha, const relatorio::InfoPagina&) {
        const LinhaApvi& l = meses.at(std::size_t(linha));
        b.item(QStringLiteral("QRLabel3")).texto = l.legenda;
        for (int col = 0; col < 12; ++col)
            b.item(nomeFigura(col)).texto = l.textos[std::size_t(col)];
        // Only the value percentage, column 2, carries a colour, and it is set again for each row
        // so that no month keeps the colour of the one before.
        b.item(nomeFigura(2)).cor = l.corValorPct;
    };

    // The year line.
    Banda sum;
    sum.nome = QStringLiteral("SummaryBand1");
    sum.tipo = relatorio::TipoBanda::Sumario;
    sum.altura = 8;
    sum.reguaHorizontal(QStringLiteral("reguaAno"), kMargemColunas, 1, kLargura - kMargemColunas, 3);
    // There is one year line, so its texts are written directly and no hook is needed.
    for (int col = 0; col < 12; ++col) {
        relatorio::Item& it = sum.caixa(QStringLiteral("ano%1").arg(col, 2, 10, QLatin1Char('0')), TipoItem::Texto,
                                    xColuna(col), 2.5, larguraColuna(col) - 1, 4.5, c.anual.textos[std::size_t(col)],
                                    f8n, Alinhamento::Direita);
        it.encolhe = true;
    }
    sum.item(QStringLiteral("ano02")).cor = c.anual.corValorPct;
    r.sumario = sum;

    Banda rod;
    rod.nome = QStringLiteral("PageFooterBand1");
    rod.tipo = relatorio::TipoBanda::RodapePagina;
    rod.altura = 7;
    rod.reguaHorizontal(QStringLiteral("reguaRodape"), 0, 0.5, kLargura, 3);
    rod.caixa(QStringLiteral("QRLabel68"), TipoItem::Texto, kLargura - 80, 1.5, 80, 4.5, QString(), f8,
              Alinhamento::Direita);
    r.rodape = rod;
    // Copied to a local so that the footer hook captures the language by value and keeps no
    // reference to the content.
    const quint8 idioma = c.idioma;
    // The page text is written while pages are produced, because number and total are not known
    // when the band is built.
    r.antesRodape = [idioma](Banda& b, const relatorio::InfoPagina& info) {
        b.item(QStringLiteral("QRLabel68")).texto = textoPagina(info.numero, info.total, idioma);
    };
    return r;
}

// The same measure goes to the layout and to the page options, so the brackets are widened with
// the measure handed on for the pages; a null one is passed on as it is.
relatorio::Documento documentoApvi(const QSqlDatabase& db, const ConteudoApvi& c, const relatorio::Medidor* medidor)
{
    relatorio::Relatorio r = layoutApvi(c, medidor);
    return relatorio::monta(r, opcoesRelatorio(db, c.idioma, medidor));
}

} // namespace vortiga::gerencial
