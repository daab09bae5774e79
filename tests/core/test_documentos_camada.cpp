// The banded report layer: pages, bands, hooks, translation, growing boxes and composites, laid
// out with the default measure.
#include "documents/Relatorio.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace vortiga;
using namespace vortiga::relatorio;

namespace {

// Builds the smallest report the tests share: one detail band holding a single text, and no header
// or footer. Rows count from 0. Tests add bands and items, or swap the hook, before calling monta.
Relatorio relatorioDe(int linhas, double alturaDetalhe, const QString& nome = QStringLiteral("Teste"))
{
    Relatorio r;
    r.nome = nome;
    r.titulo = nome + QStringLiteral(" Job");
    r.linhas = linhas;
    Banda d;
    d.nome = QStringLiteral("Detalhe");
    d.altura = alturaDetalhe;
    // Placed without content, and empty texts are left off the page, so the detail hook has to
    // fill it. A test that replaces the hook and still looks for "linha" must write the row number
    // itself.
    d.texto(QStringLiteral("linha"), 5, 1);
    r.detalhe = d;
    r.antesDetalhe = [](Banda& b, int linha, const InfoPagina&) { b.item(QStringLiteral("linha")).com(QString::number(linha)); };
    return r;
}

// The rows (their "linha" texts) printed on each page.
std::vector<QStringList> linhasPorPagina(const Documento& d)
{
    // One list per page, kept even when the page has no row, so the index of a list is the index
    // of its page.
    std::vector<QStringList> r;
    for (const Pagina& p : d.paginas) {
        QStringList l;
        for (const ItemPosto& i : p.itens)
            if (i.nome == QLatin1String("linha"))
                l << i.texto;
        r.push_back(l);
    }
    return r;
}

// Looks a text up and gives it back unchanged when it has no entry. The table is captured by
// value, so the returned function does not depend on the argument's lifetime.
std::function<QString(const QString&)> tradutor(const QHash<QString, QString>& h)
{
    return [h](const QString& t) { return h.value(t, t); };
}

} // namespace

// Two ways to have nothing to print: a detail band with no rows, and rows with no detail band.
// Both give an empty document, not a blank page.
TEST(CamadaRelatorio, ConjuntoVazioNaoImprimeNada)
{
    Relatorio r = relatorioDe(0, 265);
    bool iniciou = false;
    r.aoIniciar = [&] { iniciou = true; };
    EXPECT_TRUE(monta(r).vazio());
    EXPECT_FALSE(iniciou); // an empty report is not even started

    Relatorio semBanda = relatorioDe(3, 10);
    semBanda.detalhe.reset();
    EXPECT_TRUE(monta(semBanda).vazio());
}

// A band of 265 mm leaves 12 of the 277 mm free on an A4 page, so the next row has to open a new
// one. The document takes its name from the report's title, not from its nome.
TEST(CamadaRelatorio, UmaPaginaPorLinhaDeBandaAlta)
{
    Relatorio r = relatorioDe(3, 265);
    const Documento d = monta(r);
    ASSERT_EQ(d.paginas.size(), 3u);
    EXPECT_EQ(d.nome, "Teste Job");
    for (int i = 0; i < 3; ++i) {
        const ItemPosto* l = d.paginas[size_t(i)].procura(QStringLiteral("linha"));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->texto, QString::number(i));
        EXPECT_DOUBLE_EQ(l->x, 15.0); // margin 10 + 5
        EXPECT_DOUBLE_EQ(l->y, 11.0); // margin 10 + 1
        EXPECT_EQ(d.paginas[size_t(i)].papel, Papel::A4);
    }
}

TEST(CamadaRelatorio, LinhasPequenasDividemAPaginaAteORodape)
{
    // Rows per page follow from 277 mm less header and footer. With 40 mm rows: 277 holds 6 (240;
    // a seventh needs 280), 237 holds 5 (200; a sixth needs 240), and 207 also holds 5. Two cases
    // fill the space exactly, 10 x 27.7 = 277 and 5 x 50 = 250, and the last row must still fit in
    // spite of floating-point rounding.
    struct Caso {
        const char* nome;
        double detalhe, cabecalho, rodape;
        int linhas;
        std::vector<int> porPagina;
    };
    // A4: 297 - 10 - 10 = 277 mm for the bands.
    const Caso casos[] = {
        {"sem cabecalho nem rodape", 40, 0, 0, 13, {6, 6, 1}},
        {"rodape tira espaco", 40, 0, 40, 13, {5, 5, 3}},
        {"cabecalho e rodape", 40, 30, 40, 11, {5, 5, 1}},
        {"cabe exatamente", 27.7, 0, 0, 21, {10, 10, 1}},
        {"uma a mais que cabe", 50, 0, 27, 6, {5, 1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Relatorio r = relatorioDe(c.linhas, c.detalhe);
        // A height of 0 in the table means the report has no such band at all, not a band of no
        // height.
        if (c.cabecalho > 0) {
            Banda b;
            b.nome = QStringLiteral("Cabecalho");
            b.tipo = TipoBanda::CabecalhoPagina;
            b.altura = c.cabecalho;
            b.rotulo(QStringLiteral("titulo"), 0, 0, QStringLiteral("Título"));
            r.cabecalho = b;
        }
        if (c.rodape > 0) {
            Banda b;
            b.nome = QStringLiteral("Rodape");
            b.tipo = TipoBanda::RodapePagina;
            b.altura = c.rodape;
            b.rotulo(QStringLiteral("fim"), 0, 0, QStringLiteral("Fim"));
            r.rodape = b;
        }
        const Documento d = monta(r);
        const auto porPagina = linhasPorPagina(d);
        // Stops the test here, since the loop below indexes the expected list by the page number
        // of the document.
        ASSERT_EQ(porPagina.size(), c.porPagina.size());
        for (size_t p = 0; p < porPagina.size(); ++p) {
            EXPECT_EQ(porPagina[p].size(), c.porPagina[p]) << "page " << p + 1;
            // Rows follow each other below the page header.
            const ItemPosto* primeira = d.paginas[p].procura(QStringLiteral("linha"));
            ASSERT_NE(primeira, nullptr);
            // Top margin 10, then the header, then the 1 mm offset of the text inside its band:
            // with a 30 mm header the first row's text is at 41.
            EXPECT_NEAR(primeira->y, 10 + c.cabecalho + 1, 1e-9);
            if (c.rodape > 0) {
                const ItemPosto* fim = d.paginas[p].procura(QStringLiteral("fim"));
                ASSERT_NE(fim, nullptr);
                // The footer is held to the bottom margin, also on a last page with a single row,
                // and does not follow the rows: with 40 mm it starts at 247.
                EXPECT_NEAR(fim->y, 297 - 10 - c.rodape, 1e-9);
            }
            // No row reaches into the footer.
            double fundo = 0;
            // The text sits 1 mm below the top of its band, so y - 1 + height is the lower edge of
            // the row. The largest one is the last row of the page.
            for (const ItemPosto& i : d.paginas[p].itens)
                if (i.nome == QLatin1String("linha"))
                    fundo = std::max(fundo, i.y - 1 + c.detalhe);
            EXPECT_LE(fundo, 297 - 10 - c.rodape + 1e-6);
        }
    }
}

// Fixes the order of the hooks: the row that opens a page is prepared first, then that page's
// header. A header can therefore show data that the detail hook has just read.
TEST(CamadaRelatorio, CabecalhoEmCadaPaginaPreparadoDepoisDoDetalhe)
{
    Relatorio r = relatorioDe(5, 100); // 277 - 20 = 257: two rows per page
    Banda c;
    c.nome = QStringLiteral("Cabecalho");
    c.tipo = TipoBanda::CabecalhoPagina;
    c.altura = 20;
    c.rotulo(QStringLiteral("legenda"), 0, 0, QStringLiteral("Primeira linha:"));
    c.texto(QStringLiteral("primeira"), 40, 0);
    r.cabecalho = c;
    // Passes the row from the detail hook to the header hook. Both capture it by reference, so it
    // has to outlive the call to monta.
    QString ultimaPreparada;
    std::vector<int> paginasDosCabecalhos;
    // Replaces the hook set by relatorioDe, so it also repeats the filling of "linha".
    r.antesDetalhe = [&](Banda& b, int linha, const InfoPagina&) {
        b.item(QStringLiteral("linha")).com(QString::number(linha));
        ultimaPreparada = QString::number(linha);
    };
    r.antesCabecalho = [&](Banda& b, const InfoPagina& info) {
        b.item(QStringLiteral("primeira")).com(ultimaPreparada);
        paginasDosCabecalhos.push_back(info.numero);
    };
    const Documento d = monta(r);
    ASSERT_EQ(d.paginas.size(), 3u);
    // Five rows, two to a page, open their pages with rows 0, 2 and 4. If the header were prepared
    // before the row, it would show the previous page's last row, and nothing on page 1.
    const QStringList esperado{"0", "2", "4"};
    for (size_t p = 0; p < 3; ++p) {
        EXPECT_EQ(d.paginas[p].texto(QStringLiteral("legenda")), "Primeira linha:");
        // The header shows the row that opened its page: that row was prepared before it.
        EXPECT_EQ(d.paginas[p].texto(QStringLiteral("primeira")), esperado[qsizetype(p)]);
        EXPECT_EQ(d.paginas[p].procura(QStringLiteral("primeira"))->y, 10.0);
    }
    EXPECT_EQ(paginasDosCabecalhos, (std::vector<int>{1, 2, 3}));
}

TEST(CamadaRelatorio, RodapePaginaXDeYEmDuasPassagens)
{
    Relatorio r = relatorioDe(7, 100); // 277 - 10 = 267: two rows per page, four pages
    // Asks for two passes: the total is known once the pages have been laid out, so a second pass
    // prints it. Hooks run again in that pass, and state they keep must be reset in aoIniciar.
    r.contaPaginas = true;
    Banda f;
    f.nome = QStringLiteral("Rodape");
    f.tipo = TipoBanda::RodapePagina;
    f.altura = 10;
    f.texto(QStringLiteral("pagina"), 150, 2);
    r.rodape = f;
    int inicios = 0;
    r.aoIniciar = [&] { ++inicios; };
    r.antesRodape = [](Banda& b, const InfoPagina& info) {
        b.item(QStringLiteral("pagina")).com(QStringLiteral("Página %1 de %2").arg(info.numero).arg(info.total));
    };
    const Documento d = monta(r);
    ASSERT_EQ(d.paginas.size(), 4u);
    for (size_t p = 0; p < 4; ++p) {
        EXPECT_EQ(d.paginas[p].texto(QStringLiteral("pagina")), QStringLiteral("Página %1 de 4").arg(p + 1));
        // The footer starts at 277 and its text lies 2 mm lower, at 279 on each of the four pages,
        // the last with its single row included.
        EXPECT_NEAR(d.paginas[p].procura(QStringLiteral("pagina"))->y, 297 - 10 - 10 + 2, 1e-9);
    }
    EXPECT_EQ(inicios, 2); // one start per pass

    // With a single pass the footer hook receives a total of 0, so a report that prints "de N" has
    // to set contaPaginas.
    r.contaPaginas = false; // one pass: the total is not known
    EXPECT_EQ(monta(r).paginas[0].texto(QStringLiteral("pagina")), "Página 1 de 0");
}

// Row 0 hides, moves, refills and restyles items; row 1 touches none of them and must print as
// designed. Otherwise one row's exceptions would leak into the rows after it.
TEST(CamadaRelatorio, MudancasDeUmGanchoNaoPassamParaAProximaPagina)
{
    Relatorio r = relatorioDe(2, 265);
    // Refers to the band inside the report, so the items are added to the design itself. The hook
    // below receives a band whose changes do not reach that design.
    Banda& d = *r.detalhe;
    d.rotulo(QStringLiteral("escondido"), 10, 10, QStringLiteral("Pressão Sucção"));
    d.rotulo(QStringLiteral("movido"), 10, 20, QStringLiteral("Rendimento"));
    d.texto(QStringLiteral("valor"), 50, 20, QStringLiteral("padrão"));
    d.rotulo(QStringLiteral("fonte"), 10, 30, QStringLiteral("GD ²"), fonte(10));
    r.antesDetalhe = [](Banda& b, int linha, const InfoPagina&) {
        b.item(QStringLiteral("linha")).com(QString::number(linha));
        if (linha == 0) {
            b.item(QStringLiteral("escondido")).esconde();
            b.item(QStringLiteral("movido")).em(100, 200);
            b.item(QStringLiteral("valor")).com(QStringLiteral("da linha 0"));
            b.item(QStringLiteral("fonte")).fonte = fonte(8, true);
        }
    };
    const Documento doc = monta(r);
    ASSERT_EQ(doc.paginas.size(), 2u);
    const Pagina& p1 = doc.paginas[0];
    const Pagina& p2 = doc.paginas[1];
    EXPECT_EQ(p1.procura(QStringLiteral("escondido")), nullptr);
    // Positions given to em are relative to the band, as in the design: 100 and 200 become 110 and
    // 210 with the 10 mm margins.
    EXPECT_DOUBLE_EQ(p1.procura(QStringLiteral("movido"))->x, 110);
    EXPECT_DOUBLE_EQ(p1.procura(QStringLiteral("movido"))->y, 210);
    EXPECT_EQ(p1.texto(QStringLiteral("valor")), "da linha 0");
    EXPECT_EQ(p1.procura(QStringLiteral("fonte"))->fonte, fonte(8, true));

    ASSERT_NE(p2.procura(QStringLiteral("escondido")), nullptr);
    EXPECT_EQ(p2.texto(QStringLiteral("escondido")), "Pressão Sucção");
    EXPECT_DOUBLE_EQ(p2.procura(QStringLiteral("movido"))->x, 20);
    EXPECT_DOUBLE_EQ(p2.procura(QStringLiteral("movido"))->y, 30);
    EXPECT_EQ(p2.texto(QStringLiteral("valor")), "padrão");
    EXPECT_EQ(p2.procura(QStringLiteral("fonte"))->fonte, fonte(10));
    // The design itself is untouched.
    EXPECT_TRUE(r.detalhe->item(QStringLiteral("escondido")).visivel);
    // The design keeps its own text after the layout, so the same report can be laid out again.
    EXPECT_EQ(r.detalhe->item(QStringLiteral("valor")).texto, "padrão");
}

// Captions go through the translator and values do not. Each layout starts from the Portuguese of
// the design, never from an earlier translation.
TEST(CamadaRelatorio, RotulosTraduzidosDoPortuguesACadaPassagem)
{
    Relatorio r = relatorioDe(1, 265);
    r.detalhe->rotulo(QStringLiteral("rotulo"), 10, 10, QStringLiteral("Vazão Nominal"));
    r.detalhe->rotulo(QStringLiteral("semEntrada"), 10, 20, QStringLiteral("Texto sem tradução"));
    // A value equal to a dictionary key is still a value: printed as given.
    r.detalhe->texto(QStringLiteral("valor"), 10, 30, QStringLiteral("Vazão Nominal"));
    // The second entry is a trap: if a caption already turned into "Caudal Nominal" were
    // translated again, in the same language or after changing to English, "NÃO" would be printed.
    const QHash<QString, QString> es{{"Vazão Nominal", "Caudal Nominal"}, {"Caudal Nominal", "NÃO"}};
    const QHash<QString, QString> en{{"Vazão Nominal", "Rated Flow"}, {"Caudal Nominal", "NÃO"}};

    Opcoes o;
    o.traduz = tradutor(es);
    const Documento emEspanhol = monta(r, o);
    EXPECT_EQ(emEspanhol.paginas[0].texto(QStringLiteral("rotulo")), "Caudal Nominal");
    EXPECT_EQ(emEspanhol.paginas[0].texto(QStringLiteral("semEntrada")), "Texto sem tradução");
    EXPECT_EQ(emEspanhol.paginas[0].texto(QStringLiteral("valor")), "Vazão Nominal");

    // A second pass in Spanish, then in English, from the same design: each from Portuguese.
    EXPECT_EQ(monta(r, o).paginas[0].texto(QStringLiteral("rotulo")), "Caudal Nominal");
    o.traduz = tradutor(en);
    const Documento emIngles = monta(r, o);
    EXPECT_EQ(emIngles.paginas[0].texto(QStringLiteral("rotulo")), "Rated Flow");
    EXPECT_EQ(emIngles.paginas[0].texto(QStringLiteral("valor")), "Vazão Nominal");
    EXPECT_EQ(r.detalhe->item(QStringLiteral("rotulo")).texto, "Vazão Nominal");

    // Without a translator the Portuguese caption prints.
    EXPECT_EQ(monta(r).paginas[0].texto(QStringLiteral("rotulo")), "Vazão Nominal");
}

TEST(CamadaRelatorio, QuebraECaixaQueCresceAumentamABanda)
{
    const Medidor m;
    const Fonte f = fonte(10);
    const QString longo = QStringLiteral("um texto longo que nao cabe numa linha so da caixa estreita de teste");
    // The line count is computed with the same default measure that monta uses, not written as a
    // fixed number, so the expected heights follow the font's metrics.
    const int nLinhas = int(quebraLinhas(longo, f, 40, m).size());
    // The text must really wrap, or the cases with and without breaking could not be told apart.
    ASSERT_GT(nLinhas, 2);
    const double passo = m.alturaLinha(f);

    struct Caso {
        const char* nome;
        bool quebra, cresce;
        double alturaCaixa;
        double alturaBanda; // expected height of a row
        int linhas;         // expected lines in the box
    };
    // The box starts 8 mm down, so a growing one needs 8 + lines x step, and the band never
    // shrinks below its 20 mm; six lines of 4 mm would give 32. A box with height 0 grows by
    // breaking alone, while a fixed 5 mm box breaks its text and leaves the band at 20.
    const Caso casos[] = {
        {"caixa fixa sem quebra", false, false, 5, 20, 1},
        {"caixa fixa com quebra", true, false, 5, 20, nLinhas},
        {"quebra sem altura", true, false, 0, std::max(20.0, 8 + nLinhas * passo), nLinhas},
        {"caixa que cresce", true, true, 5, std::max(20.0, 8 + nLinhas * passo), nLinhas},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Relatorio r = relatorioDe(2, 20);
        Item& i = r.detalhe->caixa(QStringLiteral("caixa"), TipoItem::Texto, 10, 8, 40, c.alturaCaixa, longo, f);
        i.quebra = c.quebra;
        i.cresce = c.cresce;
        const Documento d = monta(r);
        ASSERT_EQ(d.paginas.size(), 1u);
        std::vector<const ItemPosto*> linhas, caixas;
        for (const ItemPosto& p : d.paginas[0].itens) {
            if (p.nome == QLatin1String("linha"))
                linhas.push_back(&p);
            if (p.nome == QLatin1String("caixa"))
                caixas.push_back(&p);
        }
        ASSERT_EQ(linhas.size(), 2u);
        // Both texts have the same offset in their bands, so the distance between them is the
        // height of the first row's band, growth included.
        EXPECT_NEAR(linhas[1]->y - linhas[0]->y, c.alturaBanda, 1e-9);
        // A broken text stays one placed item, its lines joined by newlines, so the pieces count
        // the lines.
        EXPECT_EQ(caixas[0]->texto.split(QLatin1Char('\n')).size(), c.linhas);
        EXPECT_DOUBLE_EQ(caixas[0]->largura, 40);
    }
}

TEST(CamadaRelatorio, CaixaFixaGuardaAlinhamentoEFonte)
{
    Relatorio r = relatorioDe(1, 20);
    r.detalhe->caixa(QStringLiteral("peso"), TipoItem::Texto, 31.0, 5, 15.2, 4, QStringLiteral("1234"), fonte(9, true),
                     Alinhamento::Direita);
    r.detalhe->caixa(QStringLiteral("titulo"), TipoItem::Rotulo, 40.3, 7.9, 109.1, 6, QStringLiteral("FOLHA"),
                     fonte(14, true, false, false, QStringLiteral("MS Sans Serif")), Alinhamento::Centro);
    r.detalhe->rotulo(QStringLiteral("secao"), 3.3, 58.5, QStringLiteral("1- Dados"), fonte(12, true, true, true));
    r.detalhe->quadro(QStringLiteral("quadro"), 2.1, 21.4, 186.3, 24.9, 3);
    r.detalhe->reguaVertical(QStringLiteral("regua"), 24.1, 23.2, 60.9, 2);
    r.detalhe->figura(QStringLiteral("logo"), 1.0, 2.0, 30.1, 12.9, QStringLiteral("logotipo"));
    // Copies the page, because the document returned by monta is a temporary and the pointers from
    // procura below point into the page.
    const Pagina p = monta(r).paginas.at(0);

    const ItemPosto* peso = p.procura(QStringLiteral("peso"));
    ASSERT_NE(peso, nullptr);
    EXPECT_EQ(peso->alinhamento, Alinhamento::Direita);
    EXPECT_DOUBLE_EQ(peso->x, 41.0);
    EXPECT_DOUBLE_EQ(peso->largura, 15.2);
    EXPECT_DOUBLE_EQ(peso->altura, 4);
    EXPECT_EQ(peso->fonte, fonte(9, true));

    const ItemPosto* titulo = p.procura(QStringLiteral("titulo"));
    EXPECT_EQ(titulo->alinhamento, Alinhamento::Centro);
    EXPECT_EQ(titulo->fonte.nome, "MS Sans Serif");
    const ItemPosto* secao = p.procura(QStringLiteral("secao"));
    EXPECT_TRUE(secao->fonte.negrito && secao->fonte.italico && secao->fonte.sublinhado);
    EXPECT_GT(secao->largura, 0); // automatic width

    const ItemPosto* quadro = p.procura(QStringLiteral("quadro"));
    EXPECT_EQ(quadro->tipo, TipoItem::Quadro);
    EXPECT_DOUBLE_EQ(quadro->caneta, 3);
    EXPECT_DOUBLE_EQ(quadro->x, 12.1);
    EXPECT_DOUBLE_EQ(quadro->y, 31.4);
    const ItemPosto* regua = p.procura(QStringLiteral("regua"));
    EXPECT_EQ(regua->tipo, TipoItem::Regua);
    // A vertical rule is placed as a box of zero width whose height is its length.
    EXPECT_DOUBLE_EQ(regua->largura, 0);
    EXPECT_DOUBLE_EQ(regua->altura, 60.9);
    const ItemPosto* logo = p.procura(QStringLiteral("logo"));
    EXPECT_EQ(logo->tipo, TipoItem::Figura);
    // For a figure, the text field carries the name of the picture instead of words to print.
    EXPECT_EQ(logo->texto, "logotipo");
    EXPECT_DOUBLE_EQ(logo->largura, 30.1);
}

// A text that is null or all blanks places no item, so procura gives a null pointer for it just as
// for a hidden one; hooks need not hide empty fields.
TEST(CamadaRelatorio, TextosVaziosEEscondidosFicamForaDaPagina)
{
    Relatorio r = relatorioDe(1, 20);
    r.detalhe->texto(QStringLiteral("vazio"), 0, 0, QString());
    r.detalhe->texto(QStringLiteral("branco"), 0, 0, QStringLiteral("   "));
    r.detalhe->rotulo(QStringLiteral("escondido"), 0, 0, QStringLiteral("Algo")).esconde();
    r.detalhe->memo(QStringLiteral("memo"), 0, 5, 100, 20, QStringLiteral("a\n\nb"));
    const Pagina p = monta(r).paginas.at(0);
    EXPECT_EQ(p.procura(QStringLiteral("vazio")), nullptr);
    EXPECT_EQ(p.procura(QStringLiteral("branco")), nullptr);
    EXPECT_EQ(p.procura(QStringLiteral("escondido")), nullptr);
    EXPECT_EQ(p.texto(QStringLiteral("memo")), "a\n\nb"); // memo lines kept, empty ones too
}

// Report A uses just 20 mm of its page, yet B starts on another one, because each page has one
// paper and one report name. An empty report adds no page and is not started.
TEST(CamadaRelatorio, CompostoComecaCadaRelatorioEmPaginaNova)
{
    Relatorio vazio = relatorioDe(0, 10, QStringLiteral("Vazio"));
    Relatorio a = relatorioDe(2, 10, QStringLiteral("A"));
    Relatorio b = relatorioDe(1, 10, QStringLiteral("B"));
    b.papel = Papel::Carta;
    int inicioVazio = 0;
    vazio.aoIniciar = [&] { ++inicioVazio; };

    const Documento d = monta({&vazio, &a, &b});
    ASSERT_EQ(d.paginas.size(), 2u);
    EXPECT_EQ(d.paginas[0].relatorio, "A");
    EXPECT_EQ(d.paginas[1].relatorio, "B");
    // Row numbers start again at 0 in each report.
    EXPECT_EQ(linhasPorPagina(d)[0], QStringList({"0", "1"}));
    EXPECT_EQ(linhasPorPagina(d)[1], QStringList({"0"}));
    EXPECT_EQ(d.paginas[1].papel, Papel::Carta);
    EXPECT_EQ(inicioVazio, 0);
    EXPECT_EQ(d.nome, "Vazio Job"); // the job is named by the first report's title
    // A name given explicitly takes the place of the first report's title.
    EXPECT_EQ(monta({&vazio, &a, &b}, {}, QStringLiteral("Data Sheet")).nome, "Data Sheet");

    EXPECT_TRUE(monta({&vazio}).vazio());
}

TEST(CamadaRelatorio, PapelCarta)
{
    EXPECT_DOUBLE_EQ(larguraPapel(Papel::Carta), 215.9);
    EXPECT_DOUBLE_EQ(alturaPapel(Papel::Carta), 279.4);
    EXPECT_DOUBLE_EQ(larguraPapel(Papel::A4), 210.0);
    EXPECT_DOUBLE_EQ(alturaPapel(Papel::A4), 297.0);

    Relatorio r = relatorioDe(3, 100); // Letter: 279.4 - 20 = 259.4 -> two rows per page
    r.papel = Papel::Carta;
    Banda f;
    f.nome = QStringLiteral("Rodape");
    // The band's tipo is left unset here; being assigned to rodape is enough to put it at the
    // bottom, at 264.4 on Letter. Its 5 mm leave 254.4 for rows, still two of 100, and the third
    // goes to page 2.
    f.altura = 5;
    f.texto(QStringLiteral("fim"), 0, 0, QStringLiteral("fim"));
    r.rodape = f;
    const Documento d = monta(r);
    ASSERT_EQ(d.paginas.size(), 2u);
    EXPECT_EQ(d.paginas[0].papel, Papel::Carta);
    EXPECT_EQ(linhasPorPagina(d)[0].size(), 2);
    EXPECT_NEAR(d.paginas[0].procura(QStringLiteral("fim"))->y, 279.4 - 10 - 5, 1e-9);
}

// Row 0 is already laid out when row 1 throws. The exception leaves monta unchanged in type, so
// the caller gets the error and no partial document.
TEST(CamadaRelatorio, ErroNumGanchoInterrompeAMontagem)
{
    Relatorio r = relatorioDe(3, 265);
    r.antesDetalhe = [](Banda&, int linha, const InfoPagina&) {
        if (linha == 1)
            throw std::runtime_error("falhou");
    };
    EXPECT_THROW(monta(r), std::runtime_error);
}

TEST(CamadaRelatorio, BrancosNoFimDaLinhaNaoQuebram)
{
    const Medidor m;
    const Fonte f = fonte(10);
    // Room for four letters and a hair more, so that rounding does not break a word that fits
    // exactly.
    const double quatro = m.largura(QStringLiteral("abcd"), f) + 0.01;
    // The trailing blank goes past the width but stays on its line; counting it would add an empty
    // second line.
    EXPECT_EQ(quebraLinhas(QStringLiteral("abcd "), f, quatro, m), QStringList({"abcd "}));
    EXPECT_EQ(quebraLinhas(QStringLiteral("abcd  efgh "), f, quatro, m).size(), 2);
    // The blank at which a line breaks is dropped, while the empty line between the two newlines
    // is kept as a line of its own.
    EXPECT_EQ(quebraLinhas(QStringLiteral("abcd efgh\n\nijkl"), f, quatro, m),
              QStringList({"abcd", "efgh", "", "ijkl"}));
}

// A shrinking text is set in smaller type until it fits the width, down to 6 points, and at that
// floor it is broken at words instead.
TEST(CamadaRelatorio, TextoQueEncolheCabeNaCaixa)
{
    struct Caso {
        const char* texto;
        double pontosEsperadosMax;
        bool menor;
    };
    // One case for each outcome: fits at 10 points and stays there, fits after shrinking, and does
    // not fit even at 6 points, so it wraps.
    const Caso casos[] = {
        {"Curto", 10, false},
        {"WQB Bombas Centrífugas Ltda. - Divisão Sudeste", 9.5, true},
        {"Um nome tão comprido que nem em seis pontos caberia dentro da caixa de sessenta milímetros", 6, true},
    };
    const Medidor m;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto);
        Relatorio r = relatorioDe(1, 20);
        Item& i = r.detalhe->caixa(QStringLiteral("nome"), TipoItem::Texto, 10, 5, 61.5, 0, QString::fromUtf8(k.texto),
                                   fonte(10));
        i.encolhe = true;
        const Documento d = monta(r);
        const ItemPosto* p = d.paginas.at(0).procura(QStringLiteral("nome"));
        ASSERT_NE(p, nullptr);
        EXPECT_LE(p->fonte.pontos, k.pontosEsperadosMax);
        EXPECT_GE(p->fonte.pontos, 6.0);
        EXPECT_EQ(p->fonte.pontos < 10, k.menor);
        // It fits: set smaller, and at the floor broken at words within the box.
        for (const QString& linha : p->texto.split(QLatin1Char('\n')))
            EXPECT_LE(m.largura(linha, p->fonte), 61.5) << linha.toStdString();
        // Line breaks and the floor go together: a text that fits above 6 points stays on one
        // line. The exact comparison needs the floor to be set to 6.0 itself, not merely
        // approached.
        EXPECT_EQ(p->texto.contains(QLatin1Char('\n')), p->fonte.pontos == 6.0);
        // Each break replaces exactly one blank, so putting the blanks back must give the full
        // original text.
        EXPECT_EQ(QString(p->texto).replace(QLatin1Char('\n'), QLatin1Char(' ')), QString::fromUtf8(k.texto)); // never cut
    }
}
