/*
 * Builds a one-page report of a division's proposals over a period, with totals and a mean per
 * estimator. Data moves in one direction: leAepD runs the selection and counts the estimators,
 * conteudoAepD turns the rows into ready-formatted lines, and layoutAepD places those texts on the
 * page without computing any figure. The conversion factors come from outside, and moedasAepD
 * needs just the data read, so it can run before conteudoAepD, which needs the factors. The
 * content's codigo and alcance are not filled here although the layout prints them, so they have
 * to be set between conteudoAepD and layoutAepD.
 */
#include "reports/AepD.h"

#include "db/Sql.h"
#include "documents/FolhasDados.h"

namespace vortiga::gerencial {

namespace {

// This report is laid out and printed in Portuguese only, its numbers too.
constexpr quint8 kIdiomaAepD = 0;

constexpr double kLarguraUtil = 190.0; // A4 portrait less 10 mm margins on each side
// Left edges of the captions by indent level. A line's recuo runs from 1 to 3 and is used less one
// as the index, so a fourth level needs a fourth entry here.
constexpr double kRecuos[] = {10.9, 19.8, 29.8};

// The captions carry accents and are read as UTF-8; the item names in conteudoAepD are plain
// ASCII, which is why they can go through fromLatin1.
QString legenda(const char* t)
{
    return QString::fromUtf8(t);
}

} // namespace

// Takes the last day as the user gave it: the extra day that selecaoAepD adds to the end stays
// inside the query and must not reach this text.
QString referenciaAep(const QDate& inicio, const QDate& fim)
{
    return dataEmissao(inicio) + QStringLiteral(" a ") + dataEmissao(fim);
}

// Adds both items even when there are no factors, then with empty texts, so the names exist in the
// layout either way. `colchete` itself is never printed: it just tells whether there is a bracket
// to show, while the visible text comes from the opening and from `texto`.
void linhaFatoresAep(relatorio::Banda& b, const QString& nomeRotulo, const QString& nomeTexto, double x,
                     double xTexto, double y, double largura, const QString& colchete, const QString& texto,
                     const relatorio::Fonte& f)
{
    // The bracket's blanks were room for the factors; the factors are laid out after its opening
    // and the bracket closes after them, so a long factor text wraps instead of running over it.
    const bool algum = !colchete.isEmpty();
    b.rotulo(nomeRotulo, x, y, algum ? Fatores::aberturaColchete(0) : QString(), f);
    b.caixa(nomeTexto, relatorio::TipoItem::Texto, xTexto, y, largura, 0,
            algum ? texto + QStringLiteral(")") : QString(), f)
        .quebra = true;
}

// Chooses the proposals by division and consultation date. The values are bound by position, so
// their order must follow the question marks in the condition.
SelecaoRelatorio selecaoAepD(const EntradasAepD& e)
{
    SelecaoRelatorio s;
    s.de = fromPropostaLida() + QStringLiteral(" WHERE P.NUM_PROPOSTA LIKE ? ESCAPE '!' AND P.DATA_CONSULTA >= ? "
                                               "AND P.DATA_CONSULTA < ?");
    // The three underscores each match one character, so the division is compared from the fourth
    // character of the number on. The end is exclusive and one day later: for a period ending on
    // 31 January the limit is before 1 February, which keeps rows stamped during the 31st.
    s.valores = {QStringLiteral("___") + db::likePrefixo(e.divisao), e.inicio, e.fim.addDays(1)};
    return s;
}

// Reads the estimators and the proposals with two separate queries. The estimator count depends on
// the division alone, not on the period, and later becomes the divisor of the means.
DadosAepD leAepD(const QSqlDatabase& db, const EntradasAepD& e, const ContextoRelatorio& c)
{
    DadosAepD d;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT COUNT(*) FROM COORDENADOR WHERE COD_DIV_VENDAS = ? "
                                          "AND COORDEN_ORCAMEN = 'O'"),
                           {e.divisao});
    if (q.next())
        d.orcamentistas = q.value(0).toInt();

    QVariantList valores;
    // This call fills `valores` along with the statement, so it must come before lePropostas,
    // which binds them.
    const QString sql = sqlDaSelecao(selecaoAepD(e), colunasPropostaLida(), c.autor, valores,
                                     QStringLiteral("P.NUM_PROPOSTA, P.VERSAO_PROPOSTA"));
    d.propostas = lePropostas(db, sql, valores);
    return d;
}

// Works on the whole list read, including proposals that conteudoAepD leaves out of the sums.
QStringList moedasAepD(const DadosAepD& dados)
{
    return moedasDe(dados.propostas);
}

// Sums in one pass, then builds the lines in print order. Each amount is converted from its own
// proposal's currency before it is added, since the rows may mix currencies.
ConteudoAepD conteudoAepD(const EntradasAepD& e, const DadosAepD& dados, const Fatores& fatores,
                          const ContextoRelatorio& c)
{
    ConteudoAepD r;
    r.titulo = legenda("Acompanhamento de Elaboração de Propostas - por Divisão");
    r.divisao = e.divisao;
    r.referencia = referenciaAep(e.inicio, e.fim);
    r.emissao = dataEmissao(c.hoje);
    r.moeda = e.moeda;
    r.orcamentistas = dados.orcamentistas;
    r.textoOrcamentistas = QString::number(dados.orcamentistas);
    r.textoFatores = fatores.texto(kIdiomaAepD);
    r.colchete = fatores.colchete(kIdiomaAepD);

    for (const PropostaLida& p : dados.propostas) {
        const Desfecho d = desfecho(p.status);
        // Declined proposals are counted apart and add nothing to the totals or means. Of five
        // rows with one declined and one Outro, `propostas` ends at 3 and `declinadas` at 1.
        if (d == Desfecho::Declinado) {
            ++r.declinadas;
            continue;
        }
        if (d == Desfecho::Outro)
            continue;
        ++r.propostas;
        r.valorTotal = r.valorTotal + fatores.converte(p.valorTotal, p.moeda);
        r.bombas += p.qtdBombas;
        // The general totals are already added above, so a proposal of a class other than C or P
        // counts there and in no subtotal; project plus purchase can then be less than the total.
        if (p.classe == QLatin1String("C")) {
            r.valorCompra = r.valorCompra + fatores.converte(p.valorTotal, p.moeda);
            r.bombasCompra += p.qtdBombas;
            r.valorGanho = r.valorGanho + fatores.converte(p.valorGanho, p.moeda);
            r.valorPerdido = r.valorPerdido + fatores.converte(p.valorPerdido, p.moeda);
            r.valorCancelado = r.valorCancelado + fatores.converte(p.valorCancelado, p.moeda);
            r.valorAberto = r.valorAberto + fatores.converte(p.valorAberto, p.moeda);
            r.bombasGanho += p.qtdGanho;
            r.bombasPerdido += p.qtdPerdido;
            r.bombasCancelado += p.qtdCancelado;
            r.bombasAberto += p.qtdAberto;
        } else if (p.classe == QLatin1String("P")) {
            r.valorProjeto = r.valorProjeto + fatores.converte(p.valorTotal, p.moeda);
            r.bombasProjeto += p.qtdBombas;
        }
    }

    const int n = r.orcamentistas;
    auto contagem = [&](const char* nome, const char* texto, int recuo, double total) {
        LinhaAepD l;
        l.nome = QString::fromLatin1(nome);
        l.legenda = legenda(texto);
        l.recuo = recuo;
        l.total = total;
        // The total is a double, so 7 over 2 gives 3.5 before rounding, not 3. With no estimators
        // the mean is 0, avoiding a division by zero.
        l.media = n > 0 ? arredondaPar(total / n) : 0;
        l.textoTotal = formataInteiro(total, kIdiomaAepD);
        l.textoMedia = formataInteiro(l.media, kIdiomaAepD);
        r.linhas.push_back(l);
    };
    auto valor = [&](const char* nome, const char* texto, int recuo, const Decimal& total) {
        LinhaAepD l;
        l.nome = QString::fromLatin1(nome);
        l.legenda = legenda(texto);
        l.recuo = recuo;
        l.total = total.paraDouble();
        // Amounts are divided as Decimal and the printed text is made from that result; the double
        // in `media` is a copy for numeric use.
        const Decimal media = n > 0 ? total / Decimal(n) : Decimal(0);
        l.media = media.paraDouble();
        l.textoTotal = formataValor(total, kIdiomaAepD);
        l.textoMedia = formataValor(media, kIdiomaAepD);
        r.linhas.push_back(l);
    };
    // The order of these fifteen calls is the order on the page: layoutAepD pairs them by index
    // with its fixed heights, so adding, removing or moving one means changing `topos` too.
    contagem("Propostas", "Número de Propostas . . . . . . . . . . . . . . . . . . . . . .", 1, r.propostas);
    valor("ValorTotal", "Valor Total . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", 1, r.valorTotal);
    valor("ValorProjeto", "Valor Projeto . . . . . . . . . . . . . . . . . . . . . . . .", 2, r.valorProjeto);
    valor("ValorCompra", "Valor Compra . . . . . . . . . . . . . . . . . . . . . . .", 2, r.valorCompra);
    valor("ValorGanho", "Valor Ganho . . . . . . . . . . . . . . . . . . . .", 3, r.valorGanho);
    valor("ValorPerdido", "Valor Perdido . . . . . . . . . . . . . . . . . . .", 3, r.valorPerdido);
    valor("ValorCancelado", "Valor Cancelado . . . . . . . . . . . . . . . . .", 3, r.valorCancelado);
    valor("ValorAberto", "Valor Aberto . . . . . . . . . . . . . . . . . . . .", 3, r.valorAberto);
    contagem("Bombas", "Quantidade de Bombas . . . . . . . . . . . . . . . . . . . .", 1, r.bombas);
    contagem("BombasProjeto", "Qtde. Bombas Projeto . . . . . . . . . . . . . . . . .", 2, r.bombasProjeto);
    contagem("BombasCompra", "Qtde. Bombas Compra . . . . . . . . . . . . . . . . .", 2, r.bombasCompra);
    contagem("BombasGanho", "Qtde. Bombas Ganhas . . . . . . . . . . . .", 3, r.bombasGanho);
    contagem("BombasPerdido", "Qtde. Bombas Perdidas . . . . . . . . . . .", 3, r.bombasPerdido);
    contagem("BombasCancelado", "Qtde. Bombas Canceladas . . . . . . . . .", 3, r.bombasCancelado);
    contagem("BombasAberto", "Qtde. Bombas em Aberto . . . . . . . . . .", 3, r.bombasAberto);
    r.textoDeclinadas = QString::number(r.declinadas);
    return r;
}

relatorio::Relatorio layoutAepD(const ConteudoAepD& ct)
{
    using namespace relatorio;
    Relatorio r;
    r.nome = QStringLiteral("TfAEPD");
    r.titulo = ct.titulo;
    r.papel = Papel::A4;
    r.paisagem = false;
    r.margens = Margens{10, 10, 10, 10};
    r.linhas = 1; // one page, whatever the installation table holds

    Banda b;
    b.nome = QStringLiteral("DetailBand1");
    b.tipo = TipoBanda::Detalhe;
    // Fits the 277 mm left on an A4 page by the two 10 mm margins (297 less 20).
    b.altura = 276.5;
    const Fonte normal = fonte(10);
    const Fonte negrito = fonte(10, true);

    b.rotulo(QStringLiteral("lblCodigo"), 1.7, 1.3, ct.codigo, fonte(26, false, true));
    b.figura(QStringLiteral("imgLogo"), 154.8, 0.7, 34.7, 14.9, documentos::kFiguraLogotipo);
    b.caixa(QStringLiteral("lblTitulo"), TipoItem::Texto, 0, 30.8, kLarguraUtil, 0, ct.titulo, fonte(16, true, true),
            Alinhamento::Centro);
    notaAlcance(b, 0, 39.0, kLarguraUtil, ct.alcance);

    b.rotulo(QStringLiteral("lblDivisao"), 10.9, 45.6, QStringLiteral("Divisão:"), negrito);
    b.texto(QStringLiteral("txtDivisao"), 27.5, 45.6, ct.divisao, normal);
    b.rotulo(QStringLiteral("lblRef"), 74.1, 45.6, QStringLiteral("Ref.:"), negrito);
    b.texto(QStringLiteral("txtRef"), 84.5, 45.6, ct.referencia, normal);
    b.rotulo(QStringLiteral("lblEmissao"), 144.9, 45.6, QStringLiteral("Data de Emissão:"), negrito);
    b.texto(QStringLiteral("txtEmissao"), 176.0, 45.6, ct.emissao, normal);

    b.rotulo(QStringLiteral("lblOrcamentistas"), 10.9, 55.6, QStringLiteral("Qtd. de Orçamentistas"), negrito);
    b.texto(QStringLiteral("txtOrcamentistas"), 52.5, 55.6, ct.textoOrcamentistas, normal);
    // The blanks inside the parentheses leave room for the currency, a separate item placed at
    // 89.3; changing the font or either position shifts one against the other.
    b.rotulo(QStringLiteral("lblValoresEm"), 64.8, 55.6, QStringLiteral("(Valores em:             )"), negrito);
    b.texto(QStringLiteral("txtMoeda"), 89.3, 55.6, ct.moeda, negrito);
    // The factors start at 149.2 and take what remains of the usable width, 190 less 149.2, or
    // 40.8 mm.
    linhaFatoresAep(b, QStringLiteral("lblFator"), QStringLiteral("txtFatores"), 110.1, 149.2, 55.6,
                    kLarguraUtil - 149.2, ct.colchete, ct.textoFatores, negrito);

    b.rotulo(QStringLiteral("lblDescricao"), 10.9, 81.0, QStringLiteral("Descrição do Item"), negrito);
    b.rotulo(QStringLiteral("lblTotais"), 91.6, 81.0, QStringLiteral("Valores Totais"), negrito);
    b.rotulo(QStringLiteral("lblMedia"), 144.5, 81.0, QStringLiteral("Média por Orçamentista"), negrito);

    static const double topos[] = {95.6,  110.8, 120.7, 131.0, 140.9, 150.5, 160.4, 170.7,
                                   185.9, 195.8, 205.7, 216.0, 225.9, 235.8, 246.4};
    // Stops at the shorter of the two lists, so a line beyond the fifteenth would not be printed
    // and fewer lines leave the lower positions blank.
    for (std::size_t i = 0; i < ct.linhas.size() && i < std::size(topos); ++i) {
        const LinhaAepD& l = ct.linhas[i];
        const double y = topos[i];
        b.rotulo(QStringLiteral("lbl") + l.nome, kRecuos[l.recuo - 1], y, l.legenda, normal);
        b.caixa(QStringLiteral("txtTotal") + l.nome, TipoItem::Texto, 98.6, y, 17.2, 0, l.textoTotal, normal,
                Alinhamento::Direita)
            .encolhe = true;
        b.caixa(QStringLiteral("txtMedia") + l.nome, TipoItem::Texto, 168.3, y, 17.2, 0, l.textoMedia, normal,
                Alinhamento::Direita)
            .encolhe = true;
    }
    b.rotulo(QStringLiteral("lblDeclinadas"), 9.9, 260.0,
             legenda("Quantidade de Propostas Declinadas . . . . . . . . . . . . . . . . ."), fonte(10, false, true));
    b.texto(QStringLiteral("txtDeclinadas"), 103.8, 260.0, ct.textoDeclinadas, fonte(10, false, true));
    // The band is moved into the report, so every item must have been added to it before this
    // point.
    r.detalhe = std::move(b);
    return r;
}

} // namespace vortiga::gerencial
