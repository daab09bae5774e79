// The price sheet of a manual line: the layout of a new and of a stored line, the item-row
// figures, the charges on the whole sub-total, the unit price, "Aplica UPK", "Aplica Fator/Desc",
// typed cells (refusals change nothing) and the grid's texts and formats.
#include "manual/Planilha.h"

#include "session/Sessao.h"

#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::manual;
using precos::Estilo;

namespace {

Decimal dec(const char* t)
{
    return *Decimal::deTexto(QString::fromLatin1(t));
}

// A sheet of `n` item rows laid out as for a new line (or a stored one).
PlanilhaManual nova(int n = 13, bool linhaNova = true)
{
    PlanilhaManual p(n);
    p.formata(linhaNova);
    return p;
}

ItemManual item(const char* qtd, const char* valor, const char* fator = "1", const char* desconto = "0", const char* upk = "0")
{
    ItemManual i;
    i.quantidade = dec(qtd);
    i.valor = dec(valor);
    i.fator = dec(fator);
    i.desconto = dec(desconto);
    i.upk = dec(upk);
    return i;
}

QString texto(const std::vector<precos::LinhaGrade>& g, int linha1, char coluna)
{
    return g.at(std::size_t(linha1 - 1)).at(std::size_t(coluna - 'A')).texto;
}

const precos::Celula& celula(const std::vector<precos::LinhaGrade>& g, int linha1, char coluna)
{
    return g.at(std::size_t(linha1 - 1)).at(std::size_t(coluna - 'A'));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Layout.

TEST(PlanilhaManual, LayoutOfANewAndOfAStoredLine)
{
    struct Caso {
        bool linhaNova;
        const char* encargos[kEncargosManual];
        const char* textos[kEncargosManual];
    };
    const Caso casos[] = {
        {true, {"0.03", "0.02", "0.025", "0", "0"}, {"3,0%", "2,0%", "2,5%", "", ""}},
        {false, {"0", "0", "0", "0", "0"}, {"", "", "", "", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhaNova);
        PlanilhaManual p(13);
        p.itens[2] = item("3", "50", "2", "0.5", "7"); // left over from before: cleared
        p.itens[2].descricao = QStringLiteral("Motor");
        p.arredondamento = dec("12");
        p.formata(c.linhaNova);
        ASSERT_EQ(p.n(), 13);
        for (const ItemManual& i : p.itens) {
            EXPECT_TRUE(i.quantidade.ehZero());
            EXPECT_TRUE(i.descricao.isEmpty());
            EXPECT_TRUE(i.upk.ehZero());
            EXPECT_TRUE(i.valor.ehZero());
            EXPECT_EQ(i.fator, Decimal(1));
            EXPECT_TRUE(i.desconto.ehZero());
        }
        for (int k = 0; k < kEncargosManual; ++k)
            EXPECT_EQ(p.encargos[std::size_t(k)], dec(c.encargos[k])) << k;
        EXPECT_TRUE(p.arredondamento.ehZero());

        const auto g = gradePlanilha(p);
        ASSERT_EQ(g.size(), 21u);
        for (int r = 1; r <= 13; ++r)
            for (char col = 'A'; col <= 'H'; ++col)
                EXPECT_EQ(texto(g, r, col), col == 'E' ? QStringLiteral("1,0") : QString()) << r << col;
        EXPECT_EQ(texto(g, 14, 'B'), QStringLiteral("Sub-Total"));
        const char* rotulos[] = {"Embalagem", "Frete", "Encargos Financeiros", "Comissão", "Outros"};
        for (int k = 0; k < kEncargosManual; ++k) {
            EXPECT_EQ(texto(g, 15 + k, 'B'), QString::fromUtf8(rotulos[k]));
            EXPECT_EQ(texto(g, 15 + k, 'C'), QString::fromLatin1(c.textos[k]));
            EXPECT_EQ(texto(g, 15 + k, 'H'), QString());
        }
        EXPECT_EQ(texto(g, 20, 'B'), QStringLiteral("Valor para Arredondamento"));
        EXPECT_EQ(texto(g, 21, 'B'), QStringLiteral("Total"));
        EXPECT_EQ(texto(g, 21, 'D'), QString()); // A1 = 0: no unit price
        EXPECT_EQ(texto(g, 21, 'H'), QString());
        EXPECT_FALSE(p.precoUnitario());
    }
}

TEST(PlanilhaManual, RowsUsedByEachFamily)
{
    for (const auto& [n, linhas] : std::vector<std::pair<int, std::size_t>>{{13, 21}, {16, 24}, {8, 16}, {6, 14}, {5, 13}, {12, 20}})
        EXPECT_EQ(gradePlanilha(nova(n)).size(), linhas) << n;
}

// ---------------------------------------------------------------------------------------------
// Figures.

TEST(PlanilhaManual, ItemRowFigures)
{
    struct Caso {
        const char *qtd, *valor, *fator, *desconto;
        const char *g, *h;
    };
    const Caso casos[] = {
        {"2", "100", "1.2", "0.1", " 108,00", " 216,00"},
        {"1", "1000", "1", "0", " 1.000,00", " 1.000,00"},
        // A row's price and total show the decimals the total uses: its shown price times its
        // quantity is its shown total (never 0,33 x 3 shown as 1,00, nor 210,09 x 2 as 420,19).
        {"3", "0.333333", "1", "0", " 0,333333", " 0,999999"},
        {"2", "221.15", "1", "0.05", " 210,0925", " 420,185"},
        {"0", "100", "1", "0", " 100,00", ""},           // not in use: no row total
        {"1", "2500000", "1.0001", "0.25", " 1.875.187,50", " 1.875.187,50"},
        {"4", "-10", "1", "0", "-10,00", "-40,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        PlanilhaManual p = nova();
        p.itens[0] = item(c.qtd, c.valor, c.fator, c.desconto);
        const auto g = gradePlanilha(p);
        EXPECT_EQ(texto(g, 1, 'G'), QString::fromLatin1(c.g));
        EXPECT_EQ(texto(g, 1, 'H'), QString::fromLatin1(c.h));
        EXPECT_EQ(p.totalItem(0), dec(c.qtd) * p.valorComDesconto(0));
        // What the row shows adds up, and so do the rows to the sub-total shown.
        const auto mostrado = [](const QString& t) { return t.trimmed().isEmpty() ? Decimal() : *Decimal::dePtBr(t.trimmed()); };
        EXPECT_EQ(dec(c.qtd) * mostrado(texto(g, 1, 'G')), mostrado(texto(g, 1, 'H')));
        EXPECT_EQ(mostrado(texto(g, 1, 'H')).arredonda(2), mostrado(texto(g, p.n() + 1, 'H')));
    }
}

TEST(PlanilhaManual, ChargesOnTheWholeSubTotalAndTheUnitPrice)
{
    struct Caso {
        const char* a1;
        std::vector<ItemManual> itens;
        const char* arredondamento;
        const char* total;
        const char* unitario; // "" none
    };
    const Caso casos[] = {
        {"1", {item("1", "1000")}, "-5", "1070", "1070"},
        {"2", {item("2", "500")}, "-5", "1070", "535"},
        {"1", {item("1", "600"), item("2", "200")}, "-5", "1070", "1070"},
        {"3", {item("3", "100")}, "0", "322.5", "107.5"},      // unit price = total / A1, no cut
        {"3", {item("3", "100")}, "0.01", "322.51", "107.503333"},
        // The total to the cent (101,40 x 1,075 = 109,005), as the line keeps it on every road.
        {"1", {item("1", "101.40")}, "0", "109.01", "109.01"},
        {"0", {item("0", "1000"), item("1", "1000")}, "-5", "1070", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        PlanilhaManual p = nova(13, true); // packing 3 %, freight 2 %, financial charges 2,5 %
        for (std::size_t i = 0; i < c.itens.size(); ++i)
            p.itens[i] = c.itens[i];
        p.itens[0].quantidade = dec(c.a1);
        p.arredondamento = dec(c.arredondamento);
        const Decimal sub = p.subTotal();
        EXPECT_EQ(p.encargo(0), sub * dec("0.03"));
        EXPECT_EQ(p.encargo(1), sub * dec("0.02"));
        EXPECT_EQ(p.encargo(2), sub * dec("0.025"));
        EXPECT_TRUE(p.encargo(3).ehZero());
        EXPECT_TRUE(p.encargo(4).ehZero());
        EXPECT_EQ(p.total(), dec(c.total));
        if (*c.unitario) {
            EXPECT_EQ(p.precoUnitario(), dec(c.unitario));
        } else {
            EXPECT_FALSE(p.precoUnitario());
        }
    }
}

// A line another road made keeps its pricing rule on its editor's sheet: the build-up sheet's, as
// every page prices it (precos::calculaPreco): the proposal's charges, the site supervision carries
// only the commission and the others, a packing is no part of the price, and the total is cut to
// units before the rounding value. The charges are the proposal's: the sheet does not let them be
// typed over, and says where they are changed. The same rows on a line of the editor's own take every
// charge on every row, the total not cut.
TEST(PlanilhaManual, ALineOfAnotherRoadKeepsItsPricingRule)
{
    PlanilhaManual p = nova(16, false);
    p.familia = QStringLiteral("B");
    p.encargos = {dec("0.01"), dec("0.02"), dec("0.025"), dec("0.03"), dec("0.015")}; // packing .. other
    p.itens[0] = item("2", "1000.37");
    p.itens[0].chave = QStringLiteral("BOMBA");
    p.itens[1] = item("2", "80");
    p.itens[1].chave = QStringLiteral("GAXETA");
    p.itens[14] = item("1", "500");
    p.itens[14].chave = QStringLiteral("SUPMONTAGEM");
    p.arredondamento = dec("0.4");
    // Sub-total 2.000,74 + 500; charges: 5,5 % of 2.000,74 and 4,5 % of both.
    p.regra = precos::RegraPreco::Planilha;
    EXPECT_FALSE(p.noPreco(1));
    EXPECT_EQ(p.subTotal(), dec("2500.74"));
    EXPECT_EQ(p.encargo(0), dec("20.0074"));
    EXPECT_EQ(p.encargo(3), dec("75.0222"));
    EXPECT_EQ(p.total(), dec("2723.4")); // TRUNC(2.500,74 + 110,0407 + 112,5333) + 0,4
    EXPECT_EQ(p.precoUnitario(), dec("1361.7"));
    const auto g = gradePlanilha(p);
    EXPECT_EQ(texto(g, 24, 'H'), QStringLiteral(" 2.723,40"));
    EXPECT_FALSE(celula(g, 18, 'C').editavel);
    EXPECT_FALSE(celulaEditavel(p, 17, 2));
    const std::optional<Mensagem> recusa = editaCelula(p, 17, 2, QStringLiteral("5"));
    ASSERT_TRUE(recusa.has_value());
    EXPECT_TRUE(recusa->texto().contains(QStringLiteral("Composição de Preços"))) << recusa->texto().toStdString();
    EXPECT_EQ(p.encargos[0], dec("0.01"));

    p.regra = precos::RegraPreco::Editor;
    EXPECT_TRUE(celula(gradePlanilha(p), 18, 'C').editavel);
    EXPECT_TRUE(p.noPreco(1));
    EXPECT_EQ(p.subTotal(), dec("2660.74"));
    EXPECT_EQ(p.total(), dec("2927.21")); // 2.660,74 × 1,1 + 0,4 = 2.927,214, to the cent
    EXPECT_TRUE(celulaEditavel(p, 17, 2));
    EXPECT_FALSE(editaCelula(p, 17, 2, QStringLiteral("5")));
    EXPECT_EQ(p.encargos[0], dec("0.05"));
}

TEST(PlanilhaManual, TheTotalsAsTheGridShowsThem)
{
    PlanilhaManual p = nova();
    p.itens[0] = item("1", "1000");
    p.arredondamento = dec("-5");
    const auto g = gradePlanilha(p);
    EXPECT_EQ(texto(g, 14, 'H'), QStringLiteral(" 1.000,00"));
    EXPECT_EQ(texto(g, 15, 'H'), QStringLiteral(" 30,00"));
    EXPECT_EQ(texto(g, 16, 'H'), QStringLiteral(" 20,00"));
    EXPECT_EQ(texto(g, 17, 'H'), QStringLiteral(" 25,00"));
    EXPECT_EQ(texto(g, 18, 'H'), QString());
    EXPECT_EQ(texto(g, 20, 'H'), QStringLiteral("-5,00"));
    EXPECT_EQ(texto(g, 21, 'H'), QStringLiteral(" 1.070,00"));
    EXPECT_EQ(texto(g, 21, 'D'), QStringLiteral(" 1.070,00"));
}

// ---------------------------------------------------------------------------------------------
// The grid: formats, fonts, kinds of cells.

TEST(PlanilhaManual, GridFormats)
{
    struct Caso {
        char coluna;
        const char* valor;
        const char* texto;
    };
    const Caso casos[] = {
        {'A', "2", "2"},          {'A', "0", ""},
        {'C', "20", "20,0"},      {'C', "12.75", "12,8"},    {'C', "1234.5", "1234,5"}, {'C', "0", ""},
        {'D', "1070", " 1.070,00"}, {'D', "1234567.891", " 1.234.567,89"}, {'D', "0.004", ""},
        {'E', "1", "1,0"},        {'E', "1.2", "1,2"},       {'E', "1.23456", "1,2346"}, {'E', "0", ""},
        {'F', "0.1", "10,0%"},    {'F', "0.125", "12,5%"},   {'F', "0.0125", "1,25%"},  {'F', "0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, c.coluna) + " " + c.valor);
        PlanilhaManual p = nova();
        ItemManual& i = p.itens[1];
        const Decimal v = dec(c.valor);
        switch (c.coluna) {
        case 'A': i.quantidade = v; break;
        case 'C': i.upk = v; break;
        case 'D': i.valor = v; break;
        case 'E': i.fator = v; break;
        case 'F': i.desconto = v; break;
        }
        EXPECT_EQ(texto(gradePlanilha(p), 2, c.coluna), QString::fromLatin1(c.texto));
    }
}

TEST(PlanilhaManual, GridFontsAndEditableCells)
{
    const int n = 5;
    PlanilhaManual p = nova(n);
    const auto g = gradePlanilha(p);
    ASSERT_EQ(g.size(), std::size_t(n + 8));
    for (const auto& l : g)
        ASSERT_EQ(l.size(), std::size_t(kColunasManual));
    // Fonts: the sub-total bold, the rounding italic, the total bold 10 (B, D and H).
    EXPECT_EQ(celula(g, n + 1, 'B').estilo, Estilo::Negrito);
    EXPECT_EQ(celula(g, n + 1, 'H').estilo, Estilo::Negrito);
    EXPECT_EQ(celula(g, n + 2, 'B').estilo, Estilo::Normal);
    EXPECT_EQ(celula(g, n + 7, 'B').estilo, Estilo::Italico);
    EXPECT_EQ(celula(g, n + 7, 'H').estilo, Estilo::Italico);
    for (char c : {'B', 'D', 'H'})
        EXPECT_EQ(celula(g, n + 8, c).estilo, Estilo::Total) << c;
    EXPECT_EQ(celula(g, 1, 'A').estilo, Estilo::Normal);

    // Editable: A to F of the item rows, C of the charges, H of the rounding row; nothing else.
    for (int r = 1; r <= n + 8; ++r)
        for (char c = 'A'; c <= 'H'; ++c) {
            const bool esperado = (r <= n && c <= 'F') || (r >= n + 2 && r <= n + 6 && c == 'C') || (r == n + 7 && c == 'H');
            EXPECT_EQ(celula(g, r, c).editavel, esperado) << r << c;
            EXPECT_EQ(celulaEditavel(p, r - 1, c - 'A'), esperado) << r << c;
        }
    EXPECT_FALSE(celulaEditavel(p, -1, 0));
    EXPECT_FALSE(celulaEditavel(p, n + 8, 0));
    EXPECT_FALSE(celulaEditavel(p, 0, 8));
    // Numbers right-aligned, texts not.
    EXPECT_TRUE(celula(g, 1, 'A').numero);
    EXPECT_FALSE(celula(g, 1, 'B').numero);
    EXPECT_TRUE(celula(g, n + 8, 'H').numero);
    EXPECT_FALSE(celula(g, n + 8, 'B').numero);
}

TEST(PlanilhaManual, HeadingsWidthsAndName)
{
    EXPECT_EQ(titulosPlanilha(), (QStringList{"Qtde.", "Descrição", "UPK", "Vl. Unitário", "Fator", "% Desc.",
                                              "Vl. c/ Desc.", "Vl. Total"}));
    EXPECT_EQ(largurasPlanilha(), (std::vector<int>{1792, 7936, 1792, 3840, 2560, 2560, 3840, 3840}));
    EXPECT_EQ(nomePlanilha(3).texto(), QStringLiteral("Item 3"));
}

TEST(PlanilhaManual, GridCaptionsTranslated)
{
    const PlanilhaManual p = nova(2);
    const auto g = gradePlanilha(p, [](const QString& t) { return QStringLiteral("<%1>").arg(t); });
    EXPECT_EQ(texto(g, 3, 'B'), QStringLiteral("<Sub-Total>"));
    EXPECT_EQ(texto(g, 4, 'B'), QStringLiteral("<Embalagem>"));
    EXPECT_EQ(texto(g, 7, 'B'), QStringLiteral("<Comissão>"));
    EXPECT_EQ(texto(g, 9, 'B'), QStringLiteral("<Valor para Arredondamento>"));
    EXPECT_EQ(texto(g, 10, 'B'), QStringLiteral("<Total>"));
}

TEST(PlanilhaManual, FiguresBeyondTheRangeShowAMarkInsteadOfFailing)
{
    PlanilhaManual p = nova(2);
    p.itens[0] = item("9000", "4000000000000"); // as stored: 3,6 x 10^16 cannot be computed
    EXPECT_FALSE(p.calculavel());
    std::vector<precos::LinhaGrade> g;
    ASSERT_NO_THROW(g = gradePlanilha(p));
    EXPECT_EQ(texto(g, 1, 'G'), QStringLiteral(" 4.000.000.000.000,00"));
    EXPECT_EQ(texto(g, 1, 'H'), QStringLiteral("#####"));
    EXPECT_EQ(texto(g, 3, 'H'), QStringLiteral("#####"));
    EXPECT_EQ(texto(g, 10, 'H'), QStringLiteral("#####"));
    EXPECT_EQ(texto(g, 10, 'D'), QStringLiteral("#####"));
}

// ---------------------------------------------------------------------------------------------
// "Aplica UPK" and "Aplica Fator/Desc".

TEST(PlanilhaManual, AplicaUPK)
{
    struct Caso {
        const char* valor;
        const char* d0; // D of the row with C 20
        bool recusado;
    };
    const Caso casos[] = {
        {"10,50", "210", false}, {" 2 ", "40", false}, {"0", "0", false},
        {"", "7", false},        {"   ", "7", false},     // empty: nothing happens
        // The sheet's pt-BR form: thousands points, decimal comma; a point is never the decimal mark.
        {"1.000,50", "20010", false}, {"10.5", "7", true},
        {"abc", "7", true},      {"10,5x", "7", true},
        {"500000000000", "7", true}, // 10^13: beyond the range of computing
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        PlanilhaManual p = nova();
        p.itens[0] = item("1", "7", "1", "0", "20");
        p.itens[1] = item("1", "33"); // C 0: keeps its value
        p.itens[4] = item("0", "0", "1", "0", "1.5");
        const PlanilhaManual antes = p;
        const std::optional<Mensagem> m = p.aplicaUPK(QString::fromLatin1(c.valor));
        EXPECT_EQ(bool(m), c.recusado);
        if (m) {
            EXPECT_TRUE(m->texto().contains(QStringLiteral("Valor do UPK")) || m->texto().contains(QStringLiteral("grandes demais")))
                << m->texto().toStdString();
        }
        EXPECT_EQ(p.itens[0].valor, dec(c.d0));
        EXPECT_EQ(p.itens[1].valor, dec("33"));
        if (c.recusado || QString::fromLatin1(c.valor).trimmed().isEmpty()) {
            EXPECT_EQ(p.itens[4].valor, antes.itens[4].valor);
        }
        for (int i = 0; i < p.n(); ++i) {
            EXPECT_EQ(p.itens[std::size_t(i)].upk, antes.itens[std::size_t(i)].upk);
            EXPECT_EQ(p.itens[std::size_t(i)].fator, antes.itens[std::size_t(i)].fator);
        }
    }
    PlanilhaManual p = nova();
    p.itens[0] = item("1", "0", "1", "0", "20");
    ASSERT_FALSE(p.aplicaUPK(QStringLiteral("10,50")));
    EXPECT_EQ(gradePlanilha(p)[0][3].texto, QStringLiteral(" 210,00"));
}

TEST(PlanilhaManual, AplicaFatorDesc)
{
    struct Caso {
        const char *fator, *desconto;
        const char *e, *f; // of every row afterwards
        const char* campo; // the field a refusal names, "" none
    };
    const Caso casos[] = {
        {"1,1", "", "1.1", "0.05", ""},
        // The discount is typed in percent, as the sheet shows it.
        {"", "10", "2", "0.1", ""},
        {"", "10%", "2", "0.1", ""},
        {"", "2,5", "2", "0.025", ""},
        {"1,1", "20", "1.1", "0.2", ""},
        {"", "", "2", "0.05", ""},
        {"1,1", "x", "2", "0.05", "%Desc"},   // nothing changed: not even E of row 1
        {"1,1", "150", "2", "0.05", "%Desc"}, // beyond 100 %
        {"1,1", "-1", "2", "0.05", "%Desc"},
        {"x", "10", "2", "0.05", "Fator"},
        // A factor multiplies the prices: 0 or less is refused.
        {"0", "10", "2", "0.05", "Fator"},
        {"0,0", "", "2", "0.05", "Fator"},
        {"-1", "", "2", "0.05", "Fator"},
        // The sheet's own form: thousands points, decimal comma; a point is never the decimal mark.
        {"1.000,0", "", "1000", "0.05", ""},
        {"1.5", "", "2", "0.05", "Fator"},
        {"9000000000", "", "2", "0.05", "9000000000"}, // totals beyond the range
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fator) + " / " + c.desconto);
        PlanilhaManual p = nova(6);
        for (ItemManual& i : p.itens) {
            i.fator = Decimal(2);
            i.desconto = dec("0.05");
        }
        p.itens[0].quantidade = Decimal(1);
        p.itens[0].valor = Decimal(2000);
        const std::optional<Mensagem> m = p.aplicaFatorDesc(QString::fromLatin1(c.fator), QString::fromLatin1(c.desconto));
        EXPECT_EQ(bool(m), *c.campo != '\0');
        if (m) {
            EXPECT_TRUE(m->texto().contains(QString::fromLatin1(c.campo))) << m->texto().toStdString();
        }
        for (const ItemManual& i : p.itens) { // every row, in use or not
            EXPECT_EQ(i.fator, dec(c.e));
            EXPECT_EQ(i.desconto, dec(c.f));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Typed cells.

TEST(PlanilhaManual, TypedCells)
{
    const int n = 13;
    enum class Alvo { A, B, C, D, E, F, Encargo0, Encargo4, Arredondamento, Nada };
    struct Caso {
        int linha1;
        char coluna;
        const char* texto;
        bool aceito;
        Alvo alvo;
        const char* valor; // the value afterwards (for B the text)
    };
    const Caso casos[] = {
        {1, 'A', "2", true, Alvo::A, "2"},
        {1, 'A', "", true, Alvo::A, "0"},
        {1, 'A', "2,5", false, Alvo::A, "1"},
        {1, 'A', "-1", false, Alvo::A, "1"},
        {1, 'A', "dois", false, Alvo::A, "1"},
        {1, 'B', "Bomba centrífuga", true, Alvo::B, "Bomba centrífuga"},
        {1, 'C', "20", true, Alvo::C, "20"},
        {1, 'C', "20,5", true, Alvo::C, "20.5"},
        {1, 'C', "vinte", false, Alvo::C, "0"},
        {1, 'D', "100,5", true, Alvo::D, "100.5"},
        {1, 'D', "-3", true, Alvo::D, "-3"},
        {1, 'D', "1.000,00", true, Alvo::D, "1000"},
        {1, 'D', "1.500", true, Alvo::D, "1500"},
        {1, 'D', "1.5", false, Alvo::D, "1000"},
        {1, 'D', "4000000000000", false, Alvo::D, "1000"}, // x A1 = 3: beyond the range of computing
        {1, 'E', "1,2", true, Alvo::E, "1.2"},
        {1, 'E', "nan", false, Alvo::E, "1"},
        {1, 'F', "10", true, Alvo::F, "0.1"},
        {1, 'F', "0,1", true, Alvo::F, "0.001"},
        {1, 'F', "10%", true, Alvo::F, "0.1"},
        {1, 'F', "10 %", true, Alvo::F, "0.1"},
        {1, 'F', "-1", false, Alvo::F, "0"},
        {1, 'F', "150", false, Alvo::F, "0"},
        {1, 'F', "dez", false, Alvo::F, "0"},
        {n + 2, 'C', "5", true, Alvo::Encargo0, "0.05"},
        {n + 2, 'C', "5%", true, Alvo::Encargo0, "0.05"},
        {n + 2, 'C', "3", true, Alvo::Encargo0, "0.03"},
        {n + 2, 'C', "150", false, Alvo::Encargo0, "0.03"},
        {n + 2, 'C', "-1", false, Alvo::Encargo0, "0.03"},
        {n + 2, 'C', "", true, Alvo::Encargo0, "0"},
        {n + 2, 'C', "x%", false, Alvo::Encargo0, "0.03"},
        {n + 6, 'C', "1%", true, Alvo::Encargo4, "0.01"},
        {n + 7, 'H', "-5", true, Alvo::Arredondamento, "-5"},
        {n + 7, 'H', "-5,25", true, Alvo::Arredondamento, "-5.25"},
        {n + 7, 'H', "menos", false, Alvo::Arredondamento, "0"},
        // Captions and computed cells.
        {1, 'G', "5", false, Alvo::Nada, ""},
        {1, 'H', "5", false, Alvo::Nada, ""},
        {n + 1, 'H', "5", false, Alvo::Nada, ""},
        {n + 2, 'H', "5", false, Alvo::Nada, ""},
        {n + 2, 'D', "5", false, Alvo::Nada, ""},
        {n + 7, 'B', "x", false, Alvo::Nada, ""},
        {n + 8, 'H', "5", false, Alvo::Nada, ""},
        {n + 8, 'D', "5", false, Alvo::Nada, ""},
        {n + 9, 'A', "5", false, Alvo::Nada, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.linha1) + c.coluna + " " + c.texto);
        PlanilhaManual p = nova(n);
        p.itens[0] = item("1", "1000");
        p.itens[1] = item("3", "5");
        if (c.alvo == Alvo::D && !c.aceito)
            p.itens[0].quantidade = Decimal(3);
        if (c.alvo == Alvo::A && !c.aceito)
            p.itens[0].quantidade = Decimal(1);
        const PlanilhaManual antes = p;
        const std::optional<Mensagem> m = editaCelula(p, c.linha1 - 1, c.coluna - 'A', QString::fromUtf8(c.texto));
        EXPECT_EQ(!m, c.aceito) << (m ? m->texto().toStdString() : std::string());
        if (m) {
            EXPECT_FALSE(m->texto().isEmpty());
        }
        const ItemManual& i = p.itens[0];
        switch (c.alvo) {
        case Alvo::A: EXPECT_EQ(i.quantidade, dec(c.valor)); break;
        case Alvo::B: EXPECT_EQ(i.descricao, QString::fromUtf8(c.valor)); break;
        case Alvo::C: EXPECT_EQ(i.upk, dec(c.valor)); break;
        case Alvo::D: EXPECT_EQ(i.valor, dec(c.valor)); break;
        case Alvo::E: EXPECT_EQ(i.fator, dec(c.valor)); break;
        case Alvo::F: EXPECT_EQ(i.desconto, dec(c.valor)); break;
        case Alvo::Encargo0: EXPECT_EQ(p.encargos[0], dec(c.valor)); break;
        case Alvo::Encargo4: EXPECT_EQ(p.encargos[4], dec(c.valor)); break;
        case Alvo::Arredondamento: EXPECT_EQ(p.arredondamento, dec(c.valor)); break;
        case Alvo::Nada: break;
        }
        if (!c.aceito) { // a refusal changes nothing at all
            EXPECT_EQ(p.total(), antes.total());
            for (int k = 0; k < n; ++k) {
                const ItemManual &a = p.itens[std::size_t(k)], &b = antes.itens[std::size_t(k)];
                EXPECT_TRUE(a.quantidade == b.quantidade && a.descricao == b.descricao && a.upk == b.upk &&
                            a.valor == b.valor && a.fator == b.fator && a.desconto == b.desconto)
                    << k;
            }
            EXPECT_EQ(p.encargos, antes.encargos);
            EXPECT_EQ(p.arredondamento, antes.arredondamento);
        }
    }
}

// In the English interface the factor, the discount and the UPK value read as English writes them.
TEST(PlanilhaManual, FatorEValoresNoIdiomaDaInterface)
{
    PlanilhaManual p = nova(3);
    p.itens[0].quantidade = Decimal(1);
    p.itens[0].upk = Decimal(2);
    sessao().Idioma_Sistema = 2;
    EXPECT_FALSE(p.aplicaFatorDesc(QStringLiteral("1.5"), QStringLiteral("2.5")).has_value());
    EXPECT_FALSE(p.aplicaUPK(QStringLiteral("1,200.5")).has_value());
    const std::optional<Mensagem> m = p.aplicaFatorDesc(QStringLiteral("1,5"), QString());
    EXPECT_EQ(textoEdicao(p, 0, 3), QStringLiteral("2401"));
    EXPECT_EQ(textoEdicao(p, 0, 4), QStringLiteral("1.5"));
    sessao().Idioma_Sistema = 0;
    EXPECT_EQ(p.itens[0].fator, dec("1.5"));
    EXPECT_EQ(p.itens[0].desconto, dec("0.025"));
    EXPECT_EQ(p.itens[0].valor, dec("2401"));
    ASSERT_TRUE(m.has_value());
    EXPECT_TRUE(m->texto().contains(QStringLiteral("\"Fator\""))) << m->texto().toStdString();
}

TEST(PlanilhaManual, RefusalsSayWhy)
{
    PlanilhaManual p = nova(3);
    struct Caso {
        int linha, coluna;
        QString texto;
        const char* motivo;
    };
    const Caso casos[] = {
        // Each refused number names its cell by its column (or its row's caption).
        {0, 0, "2,5", "\"Qtde.\""},              {0, 2, "x", "\"UPK\""},
        {0, 3, "x", "\"Vl. Unitário\""},         {0, 4, "x", "\"Fator\""},
        {0, 5, "x", "\"% Desc.\""},              {4, 2, "x", "\"Embalagem\""},
        {9, 7, "x", "\"Valor para Arredondamento\""}, {0, 6, "1", "não pode ser alterada"},
        {0, 1, QString(256, QLatin1Char('a')), "255"},
    };
    for (const Caso& c : casos) {
        const std::optional<Mensagem> m = editaCelula(p, c.linha, c.coluna, c.texto);
        ASSERT_TRUE(m) << c.linha << " " << c.coluna;
        EXPECT_TRUE(m->texto().contains(QString::fromUtf8(c.motivo))) << m->texto().toStdString();
    }
    EXPECT_FALSE(editaCelula(p, 0, 1, QString(255, QLatin1Char('a'))));
}

TEST(PlanilhaManual, TextOfferedForEditing)
{
    PlanilhaManual p = nova(3);
    p.itens[0] = item("2", "100.5", "1.2", "0.1", "20");
    p.itens[0].descricao = QStringLiteral("Bomba");
    p.arredondamento = dec("-5");
    const struct {
        int linha, coluna;
        const char* texto;
    } casos[] = {
        {0, 0, "2"},  {0, 1, "Bomba"}, {0, 2, "20"}, {0, 3, "100,5"}, {0, 4, "1,2"}, {0, 5, "10"},
        {0, 6, ""},   {0, 7, ""},      {4, 2, "3"},  {6, 2, "2,5"}, {9, 7, "-5"}, {10, 3, ""}, {10, 7, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(textoEdicao(p, c.linha, c.coluna), QString::fromLatin1(c.texto)) << c.linha << " " << c.coluna;
    // What is offered reads back to the same value.
    for (int col = 0; col < 6; ++col) {
        PlanilhaManual q = p;
        ASSERT_FALSE(editaCelula(q, 0, col, textoEdicao(p, 0, col))) << col;
        EXPECT_EQ(q.total(), p.total());
    }
}

TEST(PlanilhaManual, AStoredLineShowsTheProposalsChargesAgain)
{
    // The charges are not kept by the sheet: a stored line is laid out with 0 and gets the
    // proposal's fractions; a changed packing fraction changes the unit price.
    PlanilhaManual p = nova(13, false);
    p.itens[0] = item("1", "1000");
    p.encargos[0] = dec("0.03");
    const Decimal antes = *p.precoUnitario();
    ASSERT_FALSE(editaCelula(p, 14, 2, QStringLiteral("4%")));
    EXPECT_EQ(*p.precoUnitario(), antes + Decimal(10));
}

// ---------------------------------------------------------------------------------------------
// The save's check, the UPK notice.

TEST(PlanilhaManual, ADiscountOfTenIsTenPercentAndANegativePriceIsRefused)
{
    // One pump at 1 000 with the charges of a new line (7,5 % in all).
    PlanilhaManual p = nova(13);
    p.itens[0] = item("1", "1000");
    ASSERT_FALSE(editaCelula(p, 0, 5, QStringLiteral("10")));
    EXPECT_EQ(p.itens[0].desconto, dec("0.1"));
    EXPECT_EQ(*p.precoUnitario(), dec("967.5"));
    EXPECT_FALSE(p.recusaGravacao());
    // What a discount read as a fraction gave: 1 000 %, a price of -9 675, refused by the save.
    p.itens[0].desconto = Decimal(10);
    EXPECT_EQ(*p.precoUnitario(), dec("-9675"));
    struct Caso {
        const char* nome;
        void (*muda)(PlanilhaManual&);
        const char* motivo; // "" accepted
    };
    const Caso casos[] = {
        {"desconto de 1 000 %", [](PlanilhaManual& q) { q.itens[0].desconto = Decimal(10); }, "desconto da linha 1"},
        {"desconto negativo", [](PlanilhaManual& q) { q.itens[1].desconto = Decimal(-1); }, "desconto da linha 2"},
        {"fator negativo", [](PlanilhaManual& q) { q.itens[1] = item("1", "10", "-1"); }, "linha 2 da planilha de preços ficaria negativo"},
        {"arredondamento abaixo de zero", [](PlanilhaManual& q) { q.arredondamento = Decimal(-2000); }, "preço unitário"},
        {"encargo de 150 %", [](PlanilhaManual& q) { q.encargos[3] = dec("1.5"); }, "Comissão"},
        {"arredondamento pequeno", [](PlanilhaManual& q) { q.arredondamento = Decimal(-5); }, ""},
        {"desconto de 100 %", [](PlanilhaManual& q) { q.itens[0].desconto = Decimal(1); }, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PlanilhaManual q = nova(13);
        q.itens[0] = item("1", "1000");
        c.muda(q);
        const std::optional<Mensagem> m = q.recusaGravacao();
        EXPECT_EQ(m.has_value(), *c.motivo != '\0');
        if (m) {
            EXPECT_TRUE(m->texto().contains(QString::fromUtf8(c.motivo))) << m->texto().toStdString();
        }
    }
}

TEST(PlanilhaManual, RowsLeftWithoutUPKAreNamed)
{
    PlanilhaManual p = nova(5);
    p.itens[0] = item("1", "0", "1", "0", "20");
    p.itens[0].descricao = QStringLiteral("Bomba WQB-ETA 65-200");
    p.itens[1].descricao = QStringLiteral("Motor Elétrico");   // no code or no price found
    p.itens[3].descricao = QStringLiteral("Supervisão ");      // never in the catalogue
    const std::optional<Mensagem> m = avisoSemUPK(p);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->texto(), QStringLiteral("Linhas sem código ou sem preço em UPK no catálogo (UPK 0): 2: Motor Elétrico; 4: Supervisão."));
    p.itens[1].upk = Decimal(3);
    p.itens[3].descricao.clear(); // a row not in use
    EXPECT_FALSE(avisoSemUPK(p));
}
