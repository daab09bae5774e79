// The four statistics reports laid out: captions stay in Portuguese (the utilities form is not
// translated), values printed as given.
#include "exchange/Estatisticas.h"

#include <memory>

namespace vortiga::troca {

using relatorio::Alinhamento;
using relatorio::Banda;
using relatorio::TipoBanda;
using relatorio::TipoItem;
using relatorio::fonte;

namespace {

// Sets only the page; the callers add the bands and the number of detail rows.
relatorio::Relatorio base(const QString& nome, const QString& titulo, relatorio::Papel papel, bool paisagem)
{
    relatorio::Relatorio r;
    r.nome = nome;
    r.titulo = titulo;
    r.papel = papel;
    r.paisagem = paisagem;
    r.margens = relatorio::Margens{10, 10, 10, 10};
    return r;
}

// A value of the synthetic report: caption, value and share on one row.
void linhaSintetico(Banda& b, const QString& nome, double y, const QString& legenda, const QString& valor,
                    const QString& parcela = {})
{
    // The name is the stem of up to three item names, for example "Manuais", "ManuaisRotulo" and
    // "ManuaisParcela", so each call on a band needs a stem of its own.
    b.rotulo(nome + QStringLiteral("Rotulo"), 10, y, legenda, fonte(10));
    b.caixa(nome, TipoItem::Texto, 110, y, 30, 5, valor, fonte(10), Alinhamento::Direita);
    // Tests for null rather than empty: the default argument is null and leaves the column out,
    // while a share of nothing arrives as "-" and is printed.
    if (!parcela.isNull())
        b.caixa(nome + QStringLiteral("Parcela"), TipoItem::Texto, 145, y, 25, 5, parcela, fonte(10),
                Alinhamento::Direita);
}

// A listing: title band (title and estimator heading), column captions, one detail line per row;
// an empty listing prints its headings over one blank line.
template <class Linha>
relatorio::Relatorio listagem(const QString& nome, const QString& titulo, relatorio::Papel papel, bool paisagem,
                              const QStringList& titulos, const std::vector<std::pair<QString, double>>& colunas,
                              std::shared_ptr<const std::vector<Linha>> linhas,
                              std::function<QStringList(const Linha&)> valores)
{
    // Builds the report in three steps: a page header with titles and captions, a detail band with
    // one empty cell per column, and a callback that fills those cells for each row. Both bands
    // walk the same column widths, which keeps captions and values aligned.
    relatorio::Relatorio r = base(nome, titulo, papel, paisagem);
    Banda c;
    c.nome = QStringLiteral("Cabecalho");
    c.tipo = TipoBanda::CabecalhoPagina;
    double y = 0;
    for (int i = 0; i < titulos.size(); ++i) {
        c.texto(QStringLiteral("Titulo%1").arg(i + 1), 0, y, titulos.at(i), fonte(i == 0 ? 12 : 10, true));
        // With two titles y ends at 13, which puts the captions at 15, the rule at 21 and the band
        // height at 23. Without titles the captions start at 2 and the height is 10.
        y += i == 0 ? 7 : 6;
    }
    double x = 0;
    for (const auto& [legenda, largura] : colunas) {
        c.rotulo(QStringLiteral("Coluna_") + legenda, x, y + 2, legenda, fonte(9, true));
        x += largura;
    }
    // After the loop x is the sum of the column widths, so the rule spans the whole table.
    c.reguaHorizontal(QStringLiteral("Regua"), 0, y + 8, x, 3);
    c.altura = y + 10;
    r.cabecalho = c;

    Banda d;
    d.nome = QStringLiteral("Detalhe");
    // Back to the left edge, so that the cells start where their captions do.
    x = 0;
    int i = 0;
    for (const auto& col : colunas) {
        // Cells are named from Valor1 upwards, and the callback finds them by these names. The 2
        // taken off the width leaves a gap before the next column.
        d.caixa(QStringLiteral("Valor%1").arg(++i), TipoItem::Texto, x, 0, col.second - 2, 5, {}, fonte(9));
        x += col.second;
    }
    d.altura = 5;
    r.detalhe = d;
    // At least one row is asked for, otherwise an empty listing would have no detail line.
    r.linhas = std::max<int>(1, int(linhas->size()));
    // The callback is kept in the report and runs after this function has returned, so it holds
    // the shared rows and the value function by copy and not by reference.
    r.antesDetalhe = [linhas, valores](Banda& b, int linha, const relatorio::InfoPagina&) {
        // True for the single row of an empty listing, which has no element to read.
        if (size_t(linha) >= linhas->size()) {
            for (relatorio::Item& it : b.itens)
                it.esconde();
            return;
        }
        const QStringList v = valores(linhas->at(size_t(linha)));
        // Values are matched to columns by position; one that finds no cell is dropped.
        for (int k = 0; k < v.size(); ++k)
            if (relatorio::Item* it = b.procura(QStringLiteral("Valor%1").arg(k + 1)))
                it->com(v.at(k));
    };
    return r;
}

} // namespace

relatorio::Relatorio relatorioSintetico(const Sintetico& s)
{
    // The whole report is a single detail band printed once, with every item placed at a fixed
    // position.
    relatorio::Relatorio r = base(QStringLiteral("QuickRep1"), QStringLiteral("Indice de utilização do Vortiga"),
                                  relatorio::Papel::Carta, false);
    Banda b;
    b.nome = QStringLiteral("Titulo");
    // The width is that of a Letter page, 215.9 mm, less the two margins of 10, so the title is
    // centred on the page.
    b.caixa(QStringLiteral("Titulo"), TipoItem::Rotulo, 0, 0, 195.9, 8, QStringLiteral("Indice de utilização do Vortiga"),
            fonte(14, true), Alinhamento::Centro);
    b.rotulo(QStringLiteral("OrcamentistaRotulo"), 10, 16, QStringLiteral("Orçamentista:"), fonte(10, true));
    b.texto(QStringLiteral("Orcamentista"), 45, 16, s.orcamentista, fonte(10));
    b.rotulo(QStringLiteral("ReferenciaRotulo"), 10, 23, QStringLiteral("Referência:"), fonte(10, true));
    b.texto(QStringLiteral("Referencia"), 45, 23, s.referencia, fonte(10));
    // The three shares below use this same total. With 6, 1 and 1 items it is 8 and they print as
    // 75,0%, 12,5% and 12,5%; with no items all three print as "-".
    const int total = s.totalItens();
    linhaSintetico(b, QStringLiteral("Propostas"), 35, QStringLiteral("Quant. de Propostas Registradas:"),
                   QString::number(s.propostas));
    linhaSintetico(b, QStringLiteral("TotalItens"), 42, QStringLiteral("Quant. Total de Itens:"), QString::number(total));
    linhaSintetico(b, QStringLiteral("Ferramenta"), 49, QStringLiteral("Quant. de Itens Selecionados pelo Vortiga:"),
                   QString::number(s.itensFerramenta), parcela(s.itensFerramenta, total));
    linhaSintetico(b, QStringLiteral("Manuais"), 56, QStringLiteral("Quant. de Itens Somente FAP:"),
                   QString::number(s.itensManuais), parcela(s.itensManuais, total));
    linhaSintetico(b, QStringLiteral("Faltando"), 63, QStringLiteral("Quant. de Itens Não Selecionados:"),
                   QString::number(s.itensFaltando), parcela(s.itensFaltando, total));
    // The frame runs from 75 to 108 and encloses the four rows on offered proposals, the last of
    // which ends at 105. A further row needs a taller frame and a larger band height.
    b.quadro(QStringLiteral("Quadro"), 5, 75, 170, 33, 3);
    linhaSintetico(b, QStringLiteral("Ofertadas"), 79, QStringLiteral("Qtd. propostas ofertadas no mês:"),
                   QString::number(s.ofertadas));
    linhaSintetico(b, QStringLiteral("ItensOfertados"), 86, QStringLiteral("Qtd. itens ofertados no mês:"),
                   QString::number(s.itensOfertados));
    // The shares of the offered items are taken from the offered total, not from the registered
    // one above.
    linhaSintetico(b, QStringLiteral("OfertadosFerramenta"), 93, QStringLiteral("Qtd. itens VORTIGA"),
                   QString::number(s.ofertadosFerramenta), parcela(s.ofertadosFerramenta, s.itensOfertados));
    linhaSintetico(b, QStringLiteral("OfertadosManuais"), 100, QStringLiteral("Qtd. itens MANUAL"),
                   QString::number(s.ofertadosManuais), parcela(s.ofertadosManuais, s.itensOfertados));
    b.altura = 112;
    r.detalhe = b;
    r.linhas = 1;
    return r;
}

relatorio::Relatorio relatorioPropostas(const std::vector<PropostaOfertada>& l, const QString& referencia,
                                        const QString& cabecalho)
{
    // The rows are copied into shared storage, so the report does not depend on the caller's
    // vector staying alive. The column widths add up to 188 of the 190 mm between the margins.
    return listagem<PropostaOfertada>(
        QStringLiteral("qrProposta"), QStringLiteral("Propostas ofertadas"), relatorio::Papel::A4, false,
        {QStringLiteral("Propostas ofertadas em ") + referencia, cabecalho},
        {{QStringLiteral("Num.Prop."), 32}, {QStringLiteral("Data"), 24}, {QStringLiteral("Cliente"), 50},
         {QStringLiteral("Contato"), 66}, {QStringLiteral("Status"), 16}},
        std::make_shared<const std::vector<PropostaOfertada>>(l), [](const PropostaOfertada& p) {
            // Must give the values in the order of the columns above; number and version share the
            // first one.
            return QStringList{p.numero + QLatin1Char('-') + p.versao, p.data, p.cliente, p.contato, p.status};
        });
}

relatorio::Relatorio relatorioItens(const std::vector<ItemOfertado>& l, const QString& referencia,
                                    const QString& cabecalho)
{
    // The row type has to be named, because a lambda does not let the compiler deduce it through
    // std::function.
    return listagem<ItemOfertado>(
        QStringLiteral("qrLinha"), QStringLiteral("Itens ofertados"), relatorio::Papel::A4, false,
        {QStringLiteral("Itens ofertados em ") + referencia, cabecalho},
        {{QStringLiteral("Prop/ver/linha"), 40}, {QStringLiteral("Modelo/Tamanho"), 80}, {QStringLiteral("Quant."), 20},
         {QStringLiteral("Seleção (Vortiga/Manual)"), 48}},
        std::make_shared<const std::vector<ItemOfertado>>(l),
        [](const ItemOfertado& i) { return QStringList{i.chave, i.modelo, i.quantidade, i.selecao}; });
}

relatorio::Relatorio relatorioContatos(const std::vector<ContatoProposta>& l)
{
    // The empty title list leaves only the captions in the page header. The widths add up to 277
    // mm, exactly an A4 landscape page less its margins, so a wider column has to take its space
    // from another.
    return listagem<ContatoProposta>(
        QStringLiteral("qrContato"), QStringLiteral("Contatos das vendas"), relatorio::Papel::A4, true, {},
        {{QStringLiteral("Num Proposta"), 28}, {QStringLiteral("Cliente"), 45}, {QStringLiteral("Contato"), 55},
         {QStringLiteral("Fone"), 35}, {QStringLiteral("Fax"), 35}, {QStringLiteral("e-mail"), 79}},
        std::make_shared<const std::vector<ContatoProposta>>(l), [](const ContatoProposta& c) {
            return QStringList{c.numero, c.cliente, c.contato, c.fone, c.fax, c.email};
        });
}

} // namespace vortiga::troca
