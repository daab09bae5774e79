/*
 * Builds the yearly report of sales against proposals, from database rows to laid-out pages, for a
 * division, a market segment or a coordinator. leApvp turns the inputs into one ordered query, and
 * conteudoApvp folds its rows into month groups, totals, rates and texts without touching the
 * database. relatorioApvp then describes the bands, whose callbacks read that finished content,
 * and documentoApvp lays them out. Two agreements hold the steps together: rows must arrive in
 * number order so that each month forms one group, and the item names given when a band is built
 * are looked up again when it is filled.
 */
#include "reports/Apvp.h"

#include "db/Sql.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vortiga::gerencial {

namespace {

// Divides a month's finished sum, not the single proposals, so small amounts are not rounded away
// one by one.
const Decimal kMilhao = Decimal::deInteiro(1000000);

// QChar::isDigit also accepts digits of other scripts, so the code point test narrows it to ASCII
// 0 to 9. The size is tested first, which keeps at(0) and at(1) in range.
bool doisDigitos(const QString& t)
{
    return t.size() == 2 && t.at(0).isDigit() && t.at(1).isDigit() && t.at(0).unicode() < 128 &&
           t.at(1).unicode() < 128;
}

void formataFigura(FiguraApvp& f, quint8 idioma)
{
    f.textoQtd = formataInteiro(f.qtd, idioma);
    f.textoValor = formataValor(f.valor, idioma);
}

// Hit rate of a month: won over (total - cancelled) x 100, whole; "0" without a divisor.
QString aproveitamentoMes(double ganho, double total, double cancelado, quint8 idioma)
{
    // Cancelled proposals leave the base: 4 won out of 10 with 2 cancelled is 4 / 8, so 50.
    const double divisor = total - cancelado;
    if (divisor == 0)
        return QStringLiteral("0");
    return formataInteiro(ganho / divisor * 100.0, idioma);
}

// Same ratio as aproveitamentoMes, but formatted by formataPercentual, so the year's rate can show
// decimals where a month's is whole.
QString aproveitamentoAno(double ganho, double total, double cancelado, quint8 idioma)
{
    const double divisor = total - cancelado;
    if (divisor == 0)
        return QStringLiteral("0");
    return formataPercentual(ganho / divisor * 100.0, idioma);
}

} // namespace

QString tipoObjetivoApvp(MembroApvp m)
{
    switch (m) {
    case MembroApvp::Divisao: return QStringLiteral("D");
    case MembroApvp::Segmento: return QStringLiteral("S");
    case MembroApvp::Individual: return QStringLiteral("I");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new member is left out.
    return {};
}

// Must branch the same way as tipoObjetivoApvp, because type and key together pick the objective
// row. A coordinator's run is keyed by the coordinator here, although its heading shows the
// division.
QString chaveObjetivoApvp(const EntradasApvp& e)
{
    switch (e.membro) {
    case MembroApvp::Divisao: return e.divisao;
    case MembroApvp::Segmento: return e.segmento;
    case MembroApvp::Individual: return e.coordenador;
    }
    return {};
}

SelecaoRelatorio selecaoApvp(const EntradasApvp& e)
{
    // Last digit of the year, the first character of a number: 2026 gives 6. The second modulo
    // keeps the digit non-negative, since % follows the sign of the year in C++.
    const QString digito = QString::number(((e.ano % 10) + 10) % 10);
    SelecaoRelatorio s;
    // The values are bound by position, so each one must be appended in the order of its question
    // mark: number pattern, two dates, then the member's own code.
    s.de = fromPropostaLida() + QStringLiteral(" WHERE P.NUM_PROPOSTA LIKE ? ESCAPE '!' AND P.STATUS <> 'DE'"
                                               " AND P.DATA_CONSULTA >= ? AND P.DATA_CONSULTA < ?");
    // A segment run takes any number with the year's digit, for example "6%". The others put two
    // single-character wildcards over the month and then the division code, as in "6__" plus the
    // prefix.
    if (e.membro == MembroApvp::Segmento)
        s.valores << digito + QLatin1Char('%');
    else
        s.valores << digito + QStringLiteral("__") + db::likePrefixo(e.divisao);
    // The upper bound is exclusive, so a time on 31 December still counts. The range also settles
    // the decade, because the digit 6 alone fits 2016 as well as 2026.
    s.valores << QDate(e.ano, 1, 1) << QDate(e.ano + 1, 1, 1);
    if (e.membro == MembroApvp::Segmento) {
        s.de += QStringLiteral(" AND C.SEGMENTO_MERCADO = ?");
        s.valores << e.segmento;
    } else if (e.membro == MembroApvp::Individual) {
        // Added on top of the division pattern above, so a coordinator's run covers only the
        // proposals made in that division.
        s.de += QStringLiteral(" AND P.COD_COORDENADOR = ?");
        s.valores << e.coordenador;
    }
    return s;
}

std::vector<PropostaLida> leApvp(const QSqlDatabase& db, const EntradasApvp& e, const ContextoRelatorio& ctx)
{
    QVariantList valores;
    // Ordering by number is what conteudoApvp depends on: the first character is the same in all
    // rows, so the month digits decide the order and a month's rows come together.
    const QString sql = sqlDaSelecao(selecaoApvp(e), colunasPropostaLida(), ctx.autor, valores,
                                     QStringLiteral("P.NUM_PROPOSTA, P.VERSAO_PROPOSTA"));
    return lePropostas(db, sql, valores);
}

int leObjetivoApvp(const QSqlDatabase& db, int ano, const QString& tipo, const QString& chave)
{
    const auto r = db::first(db,
                             QStringLiteral("SELECT QTD_PROPOSTAS FROM OBJETIVO_VENDAS WHERE ANO = ? AND TIPO = ? AND "
                                            "CLASSE = ?"),
                             {ano, tipo, chave});
    // A missing row and a NULL quantity both mean no objective, so callers get 0 and need no
    // separate case.
    if (!r || r->value(0).isNull())
        return 0;
    return r->value(0).toInt();
}

int objetivoApvp(const QSqlDatabase& db, const EntradasApvp& e)
{
    return leObjetivoApvp(db, e.ano, tipoObjetivoApvp(e.membro), chaveObjetivoApvp(e));
}

CabecalhoApvp cabecalhoApvp(const EntradasApvp& e, const ContextoRelatorio& ctx, const QString& nome)
{
    CabecalhoApvp c;
    c.membro = e.membro;
    // The coordinator's run falls in the division branch: its heading shows the division as key
    // and the coordinator's name apart.
    c.chave = e.membro == MembroApvp::Segmento ? e.segmento : e.divisao;
    c.coordenador = nome;
    c.ano = e.ano;
    c.moeda = e.moeda;
    c.hoje = ctx.hoje;
    c.idioma = e.membro == MembroApvp::Individual ? quint8(0) : ctx.idioma;
    return c;
}

QStringList moedasApvp(const std::vector<PropostaLida>& linhas)
{
    return moedasDe(linhas);
}

// Works in one pass over the rows for the month sums, then one over the months for rounding, texts
// and totals. The average and the rating come last because they need the totals and the last
// month.
ConteudoApvp conteudoApvp(const std::vector<PropostaLida>& linhas, const Fatores& fatores, const CabecalhoApvp& c,
                          int objetivoAnual)
{
    ConteudoApvp r;
    r.membro = c.membro;
    // Forced again here because a caller may fill CabecalhoApvp without going through the function
    // that already does it.
    r.idioma = c.membro == MembroApvp::Individual ? quint8(0) : c.idioma;
    switch (c.membro) {
    case MembroApvp::Divisao:
        r.codigo = QStringLiteral("APV-PD");
        r.titulo = QStringLiteral("Análise de Performance de Vendas x Propostas - por Divisão");
        r.rotuloChave = QStringLiteral("Divisão:");
        break;
    case MembroApvp::Segmento:
        r.codigo = QStringLiteral("APV-PS");
        r.titulo = QStringLiteral("Análise de Performance de Vendas x Propostas - por Segmento");
        r.rotuloChave = QStringLiteral("Segmento de Mercado:");
        break;
    case MembroApvp::Individual:
        r.codigo = QStringLiteral("APV-PI");
        r.titulo = QStringLiteral("Análise de Performance de Vendas x Propostas - Individual");
        r.rotuloChave = QStringLiteral("Divisão:");
        r.coordenador = c.coordenador.isEmpty() ? QStringLiteral(" ") : c.coordenador;
        break;
    }
    r.chave = c.chave;
    r.ano = QString::number(c.ano);
    r.dataEmissao = dataEmissao(c.hoje);

    // Unit and factor texts. The per-division report names the unit in the print language once an
    // FPK factor was asked; the others always in Portuguese.
    bool fpkPerguntado = false;
    // Looks at the questions asked, not at the rows, so the wording changes as soon as an FPK
    // entry exists among the factors.
    for (const EntradaFator& f : fatores.entradas())
        fpkPerguntado = fpkPerguntado || f.slot == SlotFator::Fpk;
    QString unidade = QStringLiteral("Milhões de ");
    if (c.membro == MembroApvp::Divisao && fpkPerguntado) {
        if (r.idioma == 1)
            unidade = QStringLiteral("Milhõnes de ");
        else if (r.idioma == 2)
            unidade = QStringLiteral("Millions of ");
    }
    r.unidade = unidade + c.moeda;
    r.textoFator = fatores.texto(r.idioma);
    r.colchete = fatores.colchete(r.idioma);

    // Month groups, in number order; a number whose month is not two digits belongs to none.
    struct Somas {
        // Sums stay in full units of the report currency and unrounded until the group is
        // complete.
        std::array<int, kApvpPares> qtd{};
        std::array<Decimal, kApvpPares> valor{};
    };
    std::vector<std::pair<int, Somas>> meses;
    QString chaveAtual;
    for (const PropostaLida& p : linhas) {
        // Skips the year's digit: a number starting "603" gives "03". A number that is too short
        // yields fewer than two characters and fails the test below.
        const QString mm = p.numero.mid(1, 2);
        if (!doisDigitos(mm))
            continue;
        // Only the previous row's month is compared, so rows out of order would open a second
        // group for a month already seen.
        if (meses.empty() || mm != chaveAtual) {
            chaveAtual = mm;
            meses.push_back({mm.toInt(), Somas{}});
        }
        // Taken after the push_back, which may move the vector's elements and would leave an
        // earlier reference dangling.
        Somas& s = meses.back().second;
        // Counts the row and adds its value converted from the proposal's own currency, so one
        // month can mix currencies.
        auto soma = [&](int par, const Decimal& v) {
            ++s.qtd[par];
            s.valor[par] += fatores.converte(v, p.moeda);
        };
        // Every row with a valid month enters the first pair. Only class "C" goes on to the total
        // and the outcomes, which makes the first count at least as large as the second.
        soma(kApvpTodas, p.valorTotal);
        if (p.classe != QLatin1String("C"))
            continue;
        soma(kApvpTotal, p.valorTotal);
        // Each outcome adds its own value field, not valorTotal, and a status with another outcome
        // counts in the total alone. The outcome pairs therefore need not add up to the total
        // pair.
        switch (desfecho(p.status)) {
        case Desfecho::Ganho: soma(kApvpGanho, p.valorGanho); break;
        case Desfecho::Perdido: soma(kApvpPerdido, p.valorPerdido); break;
        case Desfecho::Cancelado: soma(kApvpCancelado, p.valorCancelado); break;
        case Desfecho::Aberto: soma(kApvpAberto, p.valorAberto); break;
        default: break;
        }
    }

    for (auto& t : r.totais)
        t = FiguraApvp{};
    for (const auto& [mes, s] : meses) {
        MesApvp m;
        m.mes = mes;
        m.legenda = legendaMes(mes, r.idioma);
        for (int i = 0; i < kApvpPares; ++i) {
            FiguraApvp& f = m.pares[i];
            f.qtd = s.qtd[i];
            // Rounded before it joins the year's total, so the total equals the sum of the printed
            // months. Two months of 4,000 print 0.00 each and total 0.00, where the raw sum of
            // 0.008 million would round to 0.01.
            f.valor = (s.valor[i] / kMilhao).arredonda(2);
            formataFigura(f, r.idioma);
            r.totais[i].qtd += f.qtd;
            r.totais[i].valor += f.valor;
        }
        // Both rates start from the figures as printed. The value rate thus uses rounded millions,
        // and becomes "0" when total less cancelled is 0.00 after rounding.
        m.aproveitamentoQtd = aproveitamentoMes(m.pares[kApvpGanho].qtd, m.pares[kApvpTotal].qtd,
                                                m.pares[kApvpCancelado].qtd, r.idioma);
        m.aproveitamentoValor =
            aproveitamentoMes(m.pares[kApvpGanho].valor.paraDouble(), m.pares[kApvpTotal].valor.paraDouble(),
                              m.pares[kApvpCancelado].valor.paraDouble(), r.idioma);
        r.meses.push_back(std::move(m));
    }
    for (auto& t : r.totais)
        formataFigura(t, r.idioma);
    // Computed from the year's totals, not as a mean of the monthly rates, so a month with many
    // proposals weighs more.
    r.aproveitamentoQtd =
        aproveitamentoAno(r.totais[kApvpGanho].qtd, r.totais[kApvpTotal].qtd, r.totais[kApvpCancelado].qtd, r.idioma);
    r.aproveitamentoValor = aproveitamentoAno(r.totais[kApvpGanho].valor.paraDouble(),
                                              r.totais[kApvpTotal].valor.paraDouble(),
                                              r.totais[kApvpCancelado].valor.paraDouble(), r.idioma);

    // Average over the month of the last group (months without proposals before it count too);
    // a month "00" gives 0.
    r.ultimoMes = r.meses.empty() ? 0 : r.meses.back().mes;
    // With 20 proposals in months 1 and 4 only, the average is 20 / 4 = 5, not 10.
    r.mediaMensal = r.ultimoMes > 0 ? double(r.totais[kApvpTodas].qtd) / double(r.ultimoMes) : 0.0;
    r.textoMedia = formataInteiro(r.mediaMensal, r.idioma);
    r.objetivoAnual = objetivoAnual;
    r.textoObjetivoAnual = formataInteiro(objetivoAnual, r.idioma);
    // Dividing by 12.0 keeps the fraction for formataInteiro: 106 gives 8.83, where integer
    // division would already have cut it to 8.
    r.textoObjetivoMensal = formataInteiro(double(objetivoAnual) / 12.0, r.idioma);
    r.avaliacao = avaliacao(objetivoAnual, r.ultimoMes > 0 ? r.mediaMensal : 0.0, r.idioma);
    return r;
}

} // namespace vortiga::gerencial

// ---- Layout ----------------------------------------------------------------------------------

namespace vortiga::gerencial {

namespace {

using relatorio::Alinhamento;
using relatorio::Banda;
using relatorio::TipoItem;

// Has to hold the caption column and seven pairs: 38 + 7 x 31.6 = 259.2. Widening a pair or adding
// a column overruns it.
constexpr double kLargura = 259.4;     // Letter landscape within 10 mm margins
constexpr double kColunaRotulo = 38.0; // month captions and summary captions
constexpr double kPar = 31.6;          // one count-and-value pair
constexpr double kQtd = 12.0;
// Leaves 19 mm for the value. The 0.6 mm held back separates a right-aligned value from the next
// pair's count.
constexpr double kValor = kPar - kQtd - 0.6;
constexpr double kTitulo = 16.0;       // the title part of the first page's heading
constexpr double kColunas = 15.0;      // the column header
constexpr double kGrupo = 5.0;         // month caption band
constexpr double kMes = 6.0;           // month figures band

const QString kAproveitamento = QStringLiteral("Aproveitamento (%)");

double xPar(int i) { return kColunaRotulo + i * kPar; }

relatorio::Fonte fonteCorpo(bool negrito = false) { return relatorio::fonte(8, negrito); }

// A bracket caption with its value printed over the blanks: the opening, the value right after it
// and the closing parenthesis past both the blanks and the value.
void colcheteComValor(Banda& b, const QString& nome, double x, double y, const QString& abertura, int brancos,
                      const QString& valor, const relatorio::Medidor& m)
{
    const relatorio::Fonte f = relatorio::fonte(9);
    const double wAbre = m.largura(abertura, f);
    const double wBrancos = m.largura(QString(brancos, QLatin1Char(' ')), f);
    const double wValor = valor.isEmpty() ? 0.0 : m.largura(valor, f);
    b.texto(nome + QStringLiteral("Abre"), x, y, abertura, f);
    b.texto(nome, x + wAbre + 1.0, y, valor, f);
    // Placed after the wider of blanks and value, so a long value pushes the parenthesis outwards:
    // blanks of 20 mm and a value of 30 mm put it 31.5 mm past the opening text.
    b.texto(nome + QStringLiteral("Fecha"), x + wAbre + 1.5 + std::max(wBrancos, wValor), y, QStringLiteral(")"), f);
}

// Creates the boxes empty, named prefix, "Qtd" or "Valor", then the index. The loop runs through
// kApvpPares itself because the hit rate takes a seventh pair of boxes.
void pares(Banda& b, const QString& prefixo, double y, bool negrito)
{
    for (int i = 0; i <= kApvpPares; ++i) {
        b.caixa(prefixo + QStringLiteral("Qtd") + QString::number(i), TipoItem::Texto, xPar(i), y, kQtd, 4.0, {},
                fonteCorpo(negrito), Alinhamento::Direita);
        b.caixa(prefixo + QStringLiteral("Valor") + QString::number(i), TipoItem::Texto, xPar(i) + kQtd, y, kValor,
                4.0, {}, fonteCorpo(negrito), Alinhamento::Direita);
    }
}

// Expects a band that pares built with the same prefix, since it finds the boxes by name. The
// rates are passed apart because they are not part of the six figures.
void preenchePares(Banda& b, const QString& prefixo, const std::array<FiguraApvp, kApvpPares>& f,
                   const QString& aproveitamentoQtd, const QString& aproveitamentoValor)
{
    for (int i = 0; i < kApvpPares; ++i) {
        b.item(prefixo + QStringLiteral("Qtd") + QString::number(i)).texto = f[i].textoQtd;
        b.item(prefixo + QStringLiteral("Valor") + QString::number(i)).texto = f[i].textoValor;
    }
    b.item(prefixo + QStringLiteral("Qtd") + QString::number(kApvpPares)).texto = aproveitamentoQtd;
    b.item(prefixo + QStringLiteral("Valor") + QString::number(kApvpPares)).texto = aproveitamentoValor;
}

// Lays out the full heading of the first page, 43 mm high. The first letter of an item's name
// matters: the page callback in relatorioApvp hides "t" items and moves "c" items on later pages,
// while other items stay put.
Banda cabecalhoApvp(const ConteudoApvp& c, const relatorio::Medidor& m)
{
    Banda b;
    b.nome = QStringLiteral("PageHeaderBand1");
    b.tipo = relatorio::TipoBanda::CabecalhoPagina;
    b.altura = kTitulo + 12.0 + kColunas;
    b.texto(QStringLiteral("QRLabel1"), 0, 0, c.codigo, relatorio::fonte(16, true, true));
    b.caixa(QStringLiteral("QRLabel2"), TipoItem::Texto, 40, 1.5, kLargura - 80, 6, c.titulo, relatorio::fonte(12, true),
            Alinhamento::Centro);
    b.figura(QStringLiteral("QRImage1"), kLargura - 30, 0, 30, 11, QStringLiteral("logotipo"));
    notaAlcance(b, 40, 7.8, kLargura - 80, c.alcance);
    if (!c.ausentes.isEmpty())
        b.caixa(QStringLiteral("notaAusentes"), TipoItem::Texto, 40, 10.8, kLargura - 80, 0, c.ausentes,
                relatorio::fonte(8, true), Alinhamento::Centro)
            .encolhe = true;

    // Title part (first page only): names begin with "t".
    const relatorio::Fonte f = relatorio::fonte(9);
    const relatorio::Fonte fn = relatorio::fonte(9, true);
    const double y1 = kTitulo - 2.0;
    double x = 0;
    b.texto(QStringLiteral("tRotuloChave"), x, y1, c.rotuloChave, f);
    // The key starts where the measured caption ends, as the captions of division and segment
    // differ in length.
    x += m.largura(c.rotuloChave, f) + 2.0;
    b.texto(QStringLiteral("tChave"), x, y1, c.chave, fn);
    if (c.membro == MembroApvp::Individual) {
        b.texto(QStringLiteral("tRotuloCoordenador"), 45, y1, QStringLiteral("Coordenador:"), f);
        b.texto(QStringLiteral("tCoordenador"), 45 + m.largura(QStringLiteral("Coordenador:"), f) + 2.0, y1,
                c.coordenador, fn);
    }
    b.texto(QStringLiteral("tRotuloAno"), 150, y1, QStringLiteral("Ref.:"), f);
    b.texto(QStringLiteral("tAno"), 150 + m.largura(QStringLiteral("Ref.:"), f) + 2.0, y1, c.ano, fn);
    b.texto(QStringLiteral("tRotuloData"), 195, y1, QStringLiteral("Data de Emissão:"), f);
    b.texto(QStringLiteral("tData"), 195 + m.largura(QStringLiteral("Data de Emissão:"), f) + 2.0, y1, c.dataEmissao,
            fn);
    const double y2 = y1 + 5.5;
    colcheteComValor(b, QStringLiteral("tUnidade"), 0, y2, QStringLiteral("(Valores em:"), 26, c.unidade, m);
    if (!c.colchete.isEmpty()) {
        // "(Fator de Conversão:" + blanks + ")": the opening up to the blanks.
        QString abertura = c.colchete;
        abertura.chop(1);
        // With ")" chopped off, the text starts with "(" and ends in blanks, so trimming removes
        // only those blanks and the size difference counts them. This must be done before abertura
        // is replaced by its trimmed form.
        const int brancos = int(abertura.size() - abertura.trimmed().size());
        abertura = abertura.trimmed();
        colcheteComValor(b, QStringLiteral("tFator"), 95, y2, abertura, brancos, c.textoFator, m);
    }

    // Column header: names begin with "c".
    const double y = kTitulo + 12.0;
    const relatorio::Fonte fc = relatorio::fonte(8, true);
    b.reguaHorizontal(QStringLiteral("cRegua1"), 0, y, kLargura, 3);
    b.caixa(QStringLiteral("cTodas"), TipoItem::Texto, xPar(0), y + 0.8, kPar, 4, QStringLiteral("Propostas (P+C)"), fc,
            Alinhamento::Centro);
    b.caixa(QStringLiteral("cCompra"), TipoItem::Texto, xPar(1), y + 0.8, 5 * kPar, 4,
            QStringLiteral("Propostas para Compra"), fc, Alinhamento::Centro);
    b.caixa(QStringLiteral("cAproveitamento"), TipoItem::Texto, xPar(6), y + 0.8, kPar, 4, kAproveitamento, fc,
            Alinhamento::Centro);
    b.reguaHorizontal(QStringLiteral("cRegua2"), xPar(1) + 1, y + 5.0, 5 * kPar - 2, 1);
    // Same order as ParApvp from kApvpTotal on; a change in one needs the same change in the
    // other, or figures print under the wrong heading.
    const QString grupos[] = {QStringLiteral("Total"), QStringLiteral("Ganho"), QStringLiteral("Perdido"),
                              QStringLiteral("Cancelado"), QStringLiteral("Aberto")};
    for (int i = 0; i < 5; ++i)
        b.caixa(QStringLiteral("cGrupo") + QString::number(i + 1), TipoItem::Texto, xPar(i + 1), y + 5.3, kPar, 4,
                grupos[i], fc, Alinhamento::Centro);
    for (int i = 0; i <= kApvpPares; ++i) {
        b.caixa(QStringLiteral("cQtd") + QString::number(i), TipoItem::Texto, xPar(i), y + 9.8, kQtd, 4,
                QStringLiteral("Qtd."), fc, Alinhamento::Direita);
        b.caixa(QStringLiteral("cValor") + QString::number(i), TipoItem::Texto, xPar(i) + kQtd, y + 9.8, kValor, 4,
                QStringLiteral("Valor"), fc, Alinhamento::Direita);
    }
    b.reguaHorizontal(QStringLiteral("cRegua3"), 0, y + kColunas - 0.3, kLargura, 3);
    return b;
}

} // namespace

// The callbacks hold the shared pointer by value, so the content lives as long as the report. The
// measurer is used only while the bands are built here and is not captured.
relatorio::Relatorio relatorioApvp(std::shared_ptr<const ConteudoApvp> c, const relatorio::Medidor& m)
{
    relatorio::Relatorio r;
    r.nome = QStringLiteral("QuickRep1");
    r.titulo = c->codigo;
    r.papel = relatorio::Papel::Carta;
    r.paisagem = true;
    r.contaPaginas = true;
    r.linhas = int(c->meses.size()) * 2; // per month its caption, then its figures

    r.cabecalho = cabecalhoApvp(*c, m);
    r.antesCabecalho = [](Banda& b, const relatorio::InfoPagina& info) {
        if (info.numero <= 1)
            return;
        // 16 + 12 - 13 = 15 mm: the column header moves up from 28 to 13, just below the code and
        // title, and the band shrinks by the same amount, from 43 to 28.
        const double sobe = kTitulo + 12.0 - 13.0;
        for (relatorio::Item& i : b.itens) {
            if (i.nome.startsWith(QLatin1Char('t')))
                i.visivel = false;
            else if (i.nome.startsWith(QLatin1Char('c')))
                i.y -= sobe;
        }
        b.altura -= sobe;
    };

    // One band serves both kinds of row: it carries the month caption and the figure boxes, and
    // the callback below shows one or the other.
    Banda d;
    d.nome = QStringLiteral("QRBand1");
    d.altura = kMes;
    d.texto(QStringLiteral("QRLabel3"), 0, 0.8, {}, relatorio::fonte(9, true));
    pares(d, QStringLiteral("m"), 1.0, false);
    r.detalhe = std::move(d);
    r.antesDetalhe = [c](Banda& b, int linha, const relatorio::InfoPagina&) {
        // Rows 0 and 1 belong to the first month, 2 and 3 to the second; even rows are captions.
        // This relies on r.linhas being twice the number of months.
        const MesApvp& mes = c->meses[std::size_t(linha / 2)];
        const bool grupo = linha % 2 == 0;
        for (relatorio::Item& i : b.itens)
            i.visivel = grupo == (i.nome == QLatin1String("QRLabel3"));
        if (grupo) {
            b.nome = QStringLiteral("QRGroup1");
            b.altura = kGrupo;
            b.item(QStringLiteral("QRLabel3")).texto = mes.legenda;
        } else {
            b.altura = kMes;
            preenchePares(b, QStringLiteral("m"), mes.pares, mes.aproveitamentoQtd, mes.aproveitamentoValor);
        }
    };

    Banda s;
    s.nome = QStringLiteral("SummaryBand1");
    s.tipo = relatorio::TipoBanda::Sumario;
    s.altura = 32;
    s.reguaHorizontal(QStringLiteral("sRegua"), 0, 1.0, kLargura, 3);
    const relatorio::Fonte fs = relatorio::fonte(8, true);
    s.texto(QStringLiteral("sTotais"), 0, 2.5, QStringLiteral("Totais"), relatorio::fonte(9, true));
    pares(s, QStringLiteral("s"), 2.7, true);
    // Runs parallel to nomes below: the same index gives a line its caption and the name under
    // which antesSumario fills it.
    const QString rotulos[] = {QStringLiteral("Média Mensal"), QStringLiteral("Objetivo Mensal"),
                               QStringLiteral("Objetivo Anual"), QStringLiteral("Avaliação")};
    const QString nomes[] = {QStringLiteral("QRLabel70"), QStringLiteral("QRLabel86"), QStringLiteral("QRLabel87"),
                             QStringLiteral("QRLabel98")};
    for (int i = 0; i < 4; ++i) {
        // The lines fall at 10, 15, 20 and 25 mm, within the 32 mm of the band; a fifth would need
        // more height.
        s.texto(QStringLiteral("sRotulo") + QString::number(i), 0, 10.0 + i * 5.0, rotulos[i], fs);
        s.texto(nomes[i], kColunaRotulo + 2.0, 10.0 + i * 5.0, {}, fs);
    }
    r.sumario = std::move(s);
    r.antesSumario = [c](Banda& b, const relatorio::InfoPagina&) {
        preenchePares(b, QStringLiteral("s"), c->totais, c->aproveitamentoQtd, c->aproveitamentoValor);
        b.item(QStringLiteral("QRLabel70")).texto = c->textoMedia;
        b.item(QStringLiteral("QRLabel86")).texto = c->textoObjetivoMensal;
        b.item(QStringLiteral("QRLabel87")).texto = c->textoObjetivoAnual;
        b.item(QStringLiteral("QRLabel98")).texto = c->avaliacao;
    };

    Banda f;
    f.nome = QStringLiteral("PageFooterBand1");
    f.tipo = relatorio::TipoBanda::RodapePagina;
    f.altura = 6;
    f.reguaHorizontal(QStringLiteral("fRegua"), 0, 0.5, kLargura, 1);
    f.caixa(QStringLiteral("QRLabel68"), TipoItem::Texto, kLargura - 60, 1.5, 60, 4, {}, relatorio::fonte(8),
            Alinhamento::Direita);
    r.rodape = std::move(f);
    // The footer needs only the language, so it is copied out and the callback does not hold the
    // content.
    const quint8 idioma = c->idioma;
    r.antesRodape = [idioma](Banda& b, const relatorio::InfoPagina& info) {
        b.item(QStringLiteral("QRLabel68")).texto = textoPagina(info.numero, info.total, idioma);
    };
    return r;
}

relatorio::Documento documentoApvp(const QSqlDatabase& db, std::shared_ptr<const ConteudoApvp> c,
                                   const relatorio::Medidor* medidor)
{
    // Returns before the options are read from the database, so an empty year gives a document
    // without pages.
    if (c->vazio())
        return {};
    // Stands in when the caller gives no measurer. The options still receive the original pointer,
    // which may be null.
    const relatorio::Medidor padrao;
    relatorio::Relatorio r = relatorioApvp(c, medidor ? *medidor : padrao);
    const relatorio::Opcoes o = opcoesRelatorio(db, c->idioma, medidor);
    return relatorio::monta(r, o);
}

} // namespace vortiga::gerencial
