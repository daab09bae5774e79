// The simplified proposal on the printer canvas: the lines a request prints, the page frame
// (header variants, scale, model line, curve box) and the horizontal page, checked on the
// recorded pages. On SQLite and (when configured) PostgreSQL.
#include "documents/FaxComum.h"
#include "documents/PropostaFax.h"
#include "support/DadosFax.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vortiga;
using namespace vortiga::documentos;
using curvas::CanvasGravador;
using teste::BancoTeste;
using teste::Colunas;

namespace {

// The proposal that SetUp inserts and pedido() asks for, with version "0". The fax header joins
// the two with a dash and prints "FAX-1-0".
const QString kNum = QStringLiteral("FAX-1");

// Fixture parameterised on the database backend: the instantiation at the end of the file runs
// each test once per value of teste::backends(). A test adds its own lines to the proposal from
// SetUp, draws through desenha() and reads positions from the recorded pages. When
// bancoDisponivel() is false the database stays unopened, so each test body repeats that check
// before it touches banco.
class PropostaFax : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        // A plain return from SetUp does not by itself keep GoogleTest from running the test body,
        // which is why the bodies test the same condition.
        if (!bancoDisponivel())
            return;
        // banco is constructed deferred, so it has to be opened with this run's backend before
        // banco.db() can take the proposal.
        banco.abre(GetParam());
        teste::insereProposta(banco.db(), kNum);
    }

    // Builds a request for version "0" of kNum. Without `linha` the whole proposal is asked for;
    // with it, just that line, and nothing at all if the line does not exist. Languages keep the
    // defaults of PedidoFax unless the caller changes them.
    PedidoFax pedido(std::optional<int> linha = std::nullopt, int divisor = 1) const
    {
        PedidoFax p;
        p.chave = {kNum, QStringLiteral("0")};
        p.linha = linha;
        p.divisor = divisor;
        // A fixed day keeps the header independent of the clock: it must print as "07/03/2024".
        p.hoje = QDate(2024, 3, 7);
        return p;
    }

    // The request drawn into recorded pages; the number of printed lines in `impressas`.
    PaginasGravadas desenha(const PedidoFax& p, int* impressas = nullptr)
    {
        // The recorder takes its divisor from the request, so the two cannot disagree. Tests look
        // texts up by undivided position (ox1, oy1) and compare the divided one (x1, y1) with this
        // divisor.
        PaginasGravadas g(p.divisor);
        const int n = desenhaPropostaFax(g, banco.db(), p);
        // The renderer's own count is handed out apart from g.paginas(), because a recording with
        // nothing on it still reports one page while the count is 0.
        if (impressas)
            *impressas = n;
        return g;
    }

    // Deferred construction leaves the choice of backend to SetUp, where GetParam() is read and
    // availability is known.
    BancoTeste banco{BancoTeste::Adiado{}};
};

// The text drawn at (x, y), in undivided units; nullptr when none.
const CanvasGravador::Comando* textoEm(const CanvasGravador& g, int x, int y)
{
    // The match is exact and the first text in drawing order wins, so a second text printed at the
    // same place goes unseen here; textosEm() counts those. The result points at a recorded
    // command, so callers keep the recording in a local for as long as they use it.
    for (const auto& c : g.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto && c.ox1 == x && c.oy1 == y)
            return &c;
    return nullptr;
}

// Turns "no text here" into the marker "<nada>", which lets a table expect absence with the same
// comparison it uses for a text. A recorded text that is empty gives "" and not the marker, so the
// two cases stay distinct.
QString textoEmXY(const CanvasGravador& g, int x, int y)
{
    const auto* c = textoEm(g, x, y);
    return c ? c->texto : QStringLiteral("<nada>");
}

// Tells an overprint from a single text, which textoEm() cannot do. It is used for the sealing
// value at (1130, 4500), where several rules and accessory rows compete for one place.
int textosEm(const CanvasGravador& g, int x, int y)
{
    int n = 0;
    for (const auto& c : g.comandos())
        n += c.tipo == CanvasGravador::Tipo::Texto && c.ox1 == x && c.oy1 == y;
    // The whole condition is a bool that adds 0 or 1; && and == bind tighter than +=, so no
    // parentheses are needed.
    return n;
}

// ---------------------------------------------------------------------------------------------
// Lines of a request

struct CasoLinhas {
    const char* nome;
    // Runs after the proposal's lines have been deleted, so a case states its complete set of
    // lines and not an addition to the previous one.
    std::function<void(const QSqlDatabase&)> prepara;
    std::optional<int> linha;
    // Line numbers in page order: page i must belong to esperadas[i]. An empty list means that
    // nothing may be drawn.
    std::vector<int> esperadas;
};

// Every line the proposal's totals count is named on a page: the families without a page of their
// own and the lines registered only on the follow-up sheet get a page of the line's data; a
// spare-parts line is named, with its price, on the page of the pump line that names it.
TEST_P(PropostaFax, TodaLinhaDoTotalGanhaPagina)
{
    if (!bancoDisponivel())
        return;
    const CasoLinhas casos[] = {
        {"sem linha", [](const QSqlDatabase&) {}, std::nullopt, {}},
        {"1..3 com a 3 so no acompanhamento",
         [](const QSqlDatabase& d) {
             teste::insereLinhaFax(d, kNum, 1);
             teste::insereLinhaFax(d, kNum, 2, QStringLiteral("B"));
             teste::insereLinhaFax(d, kNum, 3, QStringLiteral("H"), QStringLiteral("F"));
         },
         std::nullopt,
         {1, 2, 3}},
        {"familias sem pagina propria e numero sem linha",
         [](const QSqlDatabase& d) {
             // Number 2 is absent. Pages follow the stored numbers and no page is made for the
             // gap, so the five lines give five pages, tagged P-101, P-103, P-104, P-105 and
             // P-106.
             teste::insereLinhaFax(d, kNum, 1, QStringLiteral("V"));
             teste::insereLinhaFax(d, kNum, 3, QStringLiteral("L"));
             teste::insereLinhaFax(d, kNum, 4, QStringLiteral("P"));
             teste::insereLinhaFax(d, kNum, 5, QStringLiteral("S"));
             teste::insereLinhaFax(d, kNum, 6, QStringLiteral("F"));
         },
         std::nullopt,
         {1, 3, 4, 5, 6}},
        {"sobressalentes na pagina da bomba",
         [](const QSqlDatabase& d) {
             teste::insereLinhaFax(d, kNum, 1);
             teste::insereLinhaFax(d, kNum, 2, QStringLiteral("P"));
             teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, QStringLiteral("0"), 1,
                             {{QStringLiteral("LINHA_VINCULO"), QStringLiteral("2")}});
             teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, QStringLiteral("0"), 2,
                             {{QStringLiteral("LINHA_VINCULO"), QStringLiteral("1")}});
         },
         std::nullopt,
         {1}},
        {"linha escolhida",
         [](const QSqlDatabase& d) {
             teste::insereLinhaFax(d, kNum, 1);
             teste::insereLinhaFax(d, kNum, 2);
         },
         2,
         {2}},
        {"linha escolhida so no acompanhamento",
         [](const QSqlDatabase& d) { teste::insereLinhaFax(d, kNum, 1, QStringLiteral("H"), QStringLiteral("F")); }, 1,
         {1}},
        {"linha escolhida que nao existe", [](const QSqlDatabase& d) { teste::insereLinhaFax(d, kNum, 1); }, 2, {}},
    };
    for (const CasoLinhas& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database and reuse the same line numbers, while each expected list
        // assumes that no other line exists; the previous case's lines therefore have to go first.
        db::exec(banco.db(), "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
        c.prepara(banco.db());
        const PedidoFax p = pedido(c.linha);
        // The choice of lines is checked apart from the drawing, so a wrong list can be told from
        // a wrong page.
        EXPECT_EQ(linhasDoFax(banco.db(), p), c.esperadas);
        // -1 is not a possible count. If the value were left unset, the empty cases would fail
        // instead of passing on a stale 0.
        int impressas = -1;
        const PaginasGravadas g = desenha(p, &impressas);
        EXPECT_EQ(impressas, int(c.esperadas.size()));
        // A request without lines draws nothing, yet the recorder still holds one blank page.
        // vazio() is what separates this from a request with a single line, since paginas() is 1
        // for both.
        if (c.esperadas.empty()) {
            EXPECT_TRUE(g.vazio());
            EXPECT_EQ(g.paginas(), 1);
        } else {
            // This has to stop the test on a mismatch, because the loop uses the page index to
            // read esperadas.
            ASSERT_EQ(g.paginas(), int(c.esperadas.size()));
            for (int i = 0; i < g.paginas(); ++i) // no empty page, and each page is its line's
                EXPECT_EQ(textoEmXY(g.pagina(i), 3500, 700), QStringLiteral("P-10%1").arg(c.esperadas[size_t(i)]));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Frame

TEST_P(PropostaFax, CoordenadasDivididasPeloDivisorEPenaInteira)
{
    if (!bancoDisponivel())
        return;
    teste::insereLinhaFax(banco.db(), kNum, 1);
    // Expected device positions, worked out from the undivided 925 and 4650. With divisor 2, 925 /
    // 2 is 462, the half being dropped, and 4650 / 2 is 2325.
    struct Caso {
        int divisor;
        int yModelo;
        int x2Quadro;
    } casos[] = {{1, 925, 4650}, {2, 462, 2325}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.divisor);
        const PaginasGravadas g = desenha(pedido(1, c.divisor));
        const auto& pg = g.pagina(0);
        // The lookup position is undivided, so (250, 925) finds the model caption under both
        // divisors; what changes is y1.
        const auto* modelo = textoEm(pg, 250, 925);
        ASSERT_NE(modelo, nullptr);
        EXPECT_EQ(modelo->y1, c.yModelo);
        EXPECT_EQ(modelo->texto, QStringLiteral("Conjunto Moto Bomba Modelo:"));
        EXPECT_EQ(modelo->estado.tamanhoFonte, 15);
        EXPECT_EQ(modelo->estado.estiloFonte, curvas::Italico | curvas::Sublinhado);
        EXPECT_EQ(textoEmXY(pg, 2000, 925), QStringLiteral("ZOQ 32-160"));
        EXPECT_EQ(textoEm(pg, 2000, 925)->estado.estiloFonte, curvas::Italico);
        // The frame must be the first command recorded on the page. Its top left corner is checked
        // in undivided units and its right edge divided. front() needs a command to exist, which
        // the assertion on `modelo` has already shown.
        const auto& quadro = pg.comandos().front();
        ASSERT_EQ(quadro.tipo, CanvasGravador::Tipo::Retangulo);
        EXPECT_EQ(quadro.ox1, 250);
        EXPECT_EQ(quadro.oy1, 500);
        EXPECT_EQ(quadro.x2, c.x2Quadro);
        // The pen stays 4 wide under both divisors: positions are divided, the line width is not.
        EXPECT_EQ(quadro.estado.larguraCaneta, 4);
        EXPECT_EQ(quadro.estado.estiloCaneta, curvas::EstiloCaneta::Solido);
        EXPECT_EQ(quadro.estado.nomeFonte, QStringLiteral("Arial"));
    }
}

struct CasoCabecalho {
    const char* nome;
    // The number alone switches the header. Both proposals of the test get the same lines, and
    // "PROJETISTA" brings the designer's form.
    QString numero;
    QString tipoLinha;
    quint8 idioma;
    std::vector<std::tuple<int, int, QString, int, int>> textos; // x, y, text, size, style
};

TEST_P(PropostaFax, CabecalhoDoFaxEDoProjetista)
{
    if (!bancoDisponivel())
        return;
    const QString projetista = QStringLiteral("PROJETISTA");
    // SetUp does not insert this second proposal, so its rows are cleared from four tables before
    // it is inserted. The table name goes in as text because a placeholder cannot stand for an
    // identifier; the number is bound.
    for (const char* t : {"PROPOSTA", "LINHA_PROPOSTA", "HORIZONTAL", "ACESSORIO_LIN_PROPOSTA"})
        db::exec(banco.db(), QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ?").arg(QLatin1String(t)), {projetista});
    teste::insereProposta(banco.db(), projetista);
    for (const QString& n : {kNum, projetista}) {
        teste::insereLinhaFax(banco.db(), n, 1);
        teste::insereLinhaFax(banco.db(), n, 3);
        teste::atualiza(banco.db(), QStringLiteral("LINHA_PROPOSTA"), n, QStringLiteral("0"), 3,
                        {{QStringLiteral("TIPO_LINHA_PROPOSTA"), QStringLiteral("A")},
                         {QStringLiteral("LINHA_REF_ALTERN"), 2}});
    }
    using curvas::Negrito;
    using curvas::Normal;
    // The first case goes through the fax header text by text. The two alternatives look at the
    // item text, which joins number and reference, and in language 2 also at one caption, so that
    // both composed and fixed texts are seen translated.
    const CasoCabecalho casos[] = {
        {"fax, item basico",
         kNum,
         QStringLiteral("B"),
         0,
         {{300, 550, QStringLiteral("N/Ref.:"), 10, Normal},
          {650, 540, QStringLiteral("FAX-1-0"), 12, Negrito},
          {2000, 550, QStringLiteral("S/Ref.:"), 10, Normal},
          {2350, 540, QStringLiteral("RFQ-77"), 12, Negrito},
          {3900, 550, QStringLiteral("Data:"), 10, Normal},
          {4100, 540, QStringLiteral("07/03/2024"), 12, Negrito},
          {280, 700, QStringLiteral("Item:"), 12, Normal},
          {600, 700, QStringLiteral("3"), 12, Negrito},
          {2000, 700, QStringLiteral("Quantidade:"), 12, Normal},
          {2650, 700, QStringLiteral("2"), 12, Negrito},
          {3300, 700, QStringLiteral("Tag: "), 12, Normal},
          {3500, 700, QStringLiteral("P-103"), 12, Negrito}}},
        {"fax, alternativa",
         kNum,
         QStringLiteral("A"),
         0,
         {{600, 700, QStringLiteral("3 - Alternativa do item 2"), 12, Negrito}}},
        {"fax, alternativa em ingles",
         kNum,
         QStringLiteral("A"),
         2,
         {{600, 700, QStringLiteral("3 - Alternative to item 2"), 12, Negrito},
          {300, 550, QStringLiteral("Our ref:"), 10, Normal}}},
        {"projetista",
         projetista,
         QStringLiteral("A"),
         0,
         {{300, 550, QStringLiteral("Cliente:"), 10, Normal},
          {650, 540, QStringLiteral("Águas do Norte"), 10, Normal},
          {2350, 540, QStringLiteral("RFQ-77"), 10, Normal},
          {4100, 540, QStringLiteral("07/03/2024"), 10, Normal},
          {280, 700, QStringLiteral("Contato:"), 10, Normal},
          {650, 700, QStringLiteral("Ana Lima"), 10, Normal},
          {2000, 700, QStringLiteral("Tel/Fax:"), 10, Normal},
          {2600, 700, QStringLiteral("11 5555-0101"), 10, Normal},
          {3500, 700, QStringLiteral("P-103"), 10, Normal}}},
    };
    for (const CasoCabecalho& c : casos) {
        SCOPED_TRACE(c.nome);
        teste::atualiza(banco.db(), QStringLiteral("LINHA_PROPOSTA"), c.numero, QStringLiteral("0"), 3,
                        {{QStringLiteral("TIPO_LINHA_PROPOSTA"), c.tipoLinha}});
        PedidoFax p = pedido(3);
        p.chave.numero = c.numero; // the fax road on "PROJETISTA" gets the designer header too
        p.idioma = c.idioma;
        const PaginasGravadas g = desenha(p);
        ASSERT_EQ(g.paginas(), 1);
        for (const auto& [x, y, t, tamanho, estilo] : c.textos) {
            const auto* cmd = textoEm(g.pagina(0), x, y);
            // The following checks dereference cmd, so a missing text ends the test here, with its
            // position in the message.
            ASSERT_NE(cmd, nullptr) << x << "," << y;
            EXPECT_EQ(cmd->texto, t);
            EXPECT_EQ(cmd->estado.tamanhoFonte, tamanho) << t.toStdString();
            EXPECT_EQ(cmd->estado.estiloFonte, estilo) << t.toStdString();
        }
        // Both headers print a caption at (300, 550), the reference in one and the client in the
        // other. Comparing with a bool checks both directions: "Cliente:" must be there for the
        // designer's number and must not be there for the fax.
        const bool designer = c.numero == projetista;
        EXPECT_EQ(textoEm(g.pagina(0), 300, 550)->texto == QStringLiteral("Cliente:"), designer);
    }
}

// Selection kind "A" brings the curve drawing, while "M" and "S" bring the text "Elaboração
// Manual" in its place. The two exclude each other, and both are checked under divisors 1 and 2.
TEST_P(PropostaFax, CaixaDeCurvasSoParaLinhaDaSelecao)
{
    if (!bancoDisponivel())
        return;
    struct Caso {
        const char* selecao;
        bool curvas;
    } casos[] = {{"A", true}, {"M", false}, {"S", false}};
    // Each selection kind gets its own line, 1 to 3, so the cases can stay side by side in one
    // database without deletions.
    int linha = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.selecao);
        ++linha;
        teste::insereLinhaFax(banco.db(), kNum, linha, QStringLiteral("H"), QString::fromLatin1(c.selecao));
        teste::insereHorizontal(banco.db(), kNum, linha);
        for (const int divisor : {1, 2}) {
            const PaginasGravadas g = desenha(pedido(linha, divisor));
            const auto& pg = g.pagina(0);
            const auto* manual = textoEm(pg, 3000, 1350);
            EXPECT_EQ(manual != nullptr, !c.curvas);
            if (manual) {
                EXPECT_EQ(manual->texto, QStringLiteral("Elaboração Manual"));
                EXPECT_EQ(manual->estado.tamanhoFonte, 20);
                EXPECT_EQ(manual->x1, 3000 / divisor);
            }
            // The curve routine draws the logo at the top left and its charts inside the box.
            int dentro = 0, logos = 0;
            for (const auto& cmd : pg.comandos()) {
                // Checking x1 as well as ox1 shows that the logo went through the same division as
                // the page. Under divisor 2 it must reach the device at 100, not 200.
                if (cmd.tipo == CanvasGravador::Tipo::Logotipo && cmd.ox1 == 200 && cmd.oy1 == 80 && cmd.x1 == 200 / divisor)
                    ++logos;
                // A rectangle counts as a chart when it lies wholly inside x 2200 to 4650 and y
                // 1400 to 5300, in undivided units. The page frame begins at x 250 and so is not
                // counted.
                if (cmd.tipo == CanvasGravador::Tipo::Retangulo && cmd.ox1 >= 2200 && cmd.ox2 <= 4650 && cmd.oy1 >= 1400 &&
                    cmd.oy2 <= 5300 && cmd.x1 == cmd.ox1 / divisor)
                    ++dentro;
            }
            // The logo must come out exactly once. The number of charts is left open: any count
            // above zero will do.
            EXPECT_EQ(logos, c.curvas ? 1 : 0);
            EXPECT_EQ(dentro > 0, c.curvas);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Horizontal page

TEST_P(PropostaFax, PaginaHorizontalDadosOperacionaisEConstrutivos)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::insereLinhaFax(d, kNum, 1);
    // Unequal diameters print together, ROTOR_DIA_PROJ_INT_HOR first, as "240/250". Equal ones
    // print once, as the "160" case of the model test shows.
    teste::insereHorizontal(d, kNum, 1, {{QStringLiteral("ROTOR_DIA_PROJ_EXT_HOR"), 250.0},
                                         {QStringLiteral("ROTOR_DIA_PROJ_INT_HOR"), 240.0}});
    // The base's stored "ESTRUTURAL" must come out as "Estrutural" at (1130, 4100), whereas the
    // coupling's code "AT-45", kept in CA3, prints as it is stored.
    teste::insereAcessorio(d, kNum, QStringLiteral("0"), 1, QStringLiteral("BASE"), {},
                           {{QStringLiteral("CA1"), QStringLiteral("ESTRUTURAL")}});
    teste::insereAcessorio(d, kNum, QStringLiteral("0"), 1, QStringLiteral("LUVA ELASTICA"), {},
                           {{QStringLiteral("CA3"), QStringLiteral("AT-45")}});
    // This row feeds two places. CA2 is printed as the motor at (1130, 4300); CA9, CA4, CA1, CA8
    // and CA10 are joined in that order at (350, 4400), where the power gains its unit and the "3"
    // of CA10 becomes "Trifásico".
    teste::insereAcessorio(d, kNum, QStringLiteral("0"), 1, QStringLiteral("ACIONADOR"), {},
                           {{QStringLiteral("CA1"), QStringLiteral("132M")},
                            {QStringLiteral("CA2"), QStringLiteral("WEG")},
                            {QStringLiteral("CA4"), QStringLiteral("IP55")},
                            {QStringLiteral("CA8"), QStringLiteral("380V")},
                            {QStringLiteral("CA9"), QStringLiteral("15")},
                            {QStringLiteral("CA10"), QStringLiteral("3")}});

    const PaginasGravadas g = desenha(pedido(1));
    const auto& pg = g.pagina(0);
    // Captions stand at x 250, colons at 1080, values at 1130 and units at 1550. The leading
    // spaces belong to the expected text: flow, head and viscosity are padded to 7 characters, as
    // in "  12,50", and NPSH and efficiency to 5, as in " 2,40".
    const std::tuple<int, int, QString> esperados[] = {
        {250, 1150, QStringLiteral("Dados Operacionais:")},
        {250, 1350, QStringLiteral("Vazão")},
        {1080, 1350, QStringLiteral(":")},
        {1130, 1350, QStringLiteral("  12,50")},
        {1550, 1350, QStringLiteral("m³/h")},
        {1130, 1450, QStringLiteral("  32,00")},
        {1130, 1550, QStringLiteral(" 2,40")},
        {1130, 1650, QStringLiteral("61,25")},
        {1130, 1750, QStringLiteral("240/250")}, // first field "/" second
        {1550, 1750, QStringLiteral("mm")},
        {1130, 1850, QStringLiteral("ÁGUA LIMPA")},
        {1130, 1950, QStringLiteral("20")},
        {1130, 2050, QStringLiteral("1,00")}, // the specific weight as every page prints it
        {1130, 2150, QStringLiteral("3500")},
        {1130, 2250, QStringLiteral("   1,00")},
        {1550, 2250, QStringLiteral("cSt")},
        {250, 2350, QStringLiteral("Potência Consumida")},
        {1130, 2350, QStringLiteral("3,10")},
        {1550, 2350, QStringLiteral("cv")},
        {250, 2750, QStringLiteral("Dados Construtivos:")},
        {1130, 2900, QStringLiteral("50")},
        {1130, 3000, QStringLiteral("HORIZONTAL")},
        {1130, 3600, QStringLiteral("DIN 2533")},
        {1130, 4000, QStringLiteral("HORÁRIO")},
        {250, 4100, QStringLiteral("Base")},
        {1130, 4100, QStringLiteral("Estrutural")},
        {250, 4200, QStringLiteral("Luva Elástica")},
        {1130, 4200, QStringLiteral("AT-45")},
        {1130, 4300, QStringLiteral("WEG")},
        {350, 4400, QStringLiteral("15 cv / IP55 / 132M / 380V / Trifásico")}, // the catalogue's unit
        {250, 4650, QStringLiteral("Materiais:")},
        {250, 5200, QStringLiteral("Anel de Desgaste")},
        {1130, 4800, QStringLiteral("FERRO FUNDIDO")},
        {1130, 5200, QStringLiteral("BRONZE")},
    };
    for (const auto& [x, y, t] : esperados)
        EXPECT_EQ(textoEmXY(pg, x, y), t) << x << "," << y;
    EXPECT_EQ(textoEm(pg, 1130, 1350)->estado.estiloFonte, curvas::Negrito | curvas::Italico);
    EXPECT_EQ(textoEm(pg, 1130, 1350)->estado.tamanhoFonte, 10);
    // Sizes go by column: the value above is 10, this caption and the flow unit below are 11, and
    // the viscosity unit is 10 like the values.
    EXPECT_EQ(textoEm(pg, 250, 1350)->estado.tamanhoFonte, 11);
    EXPECT_EQ(textoEm(pg, 1550, 2250)->estado.tamanhoFonte, 10); // the viscosity unit
    EXPECT_EQ(textoEm(pg, 1550, 1350)->estado.tamanhoFonte, 11);
    EXPECT_EQ(textosEm(pg, 1130, 4500), 0); // no sealing row, no model rule
}

struct CasoModelo {
    const char* nome;
    QString modelo, tamanho;
    // The emission form's language choice, set apart from the print language in `idioma`. One case
    // has 2 here and 0 there, and must still print the unit "cv".
    int idiomaFormulario;
    quint8 idioma;
    // A text that begins with "!" is stored in CA2 without the mark, any other in CA6. The mark
    // belongs to this table and does not reach the database.
    std::vector<std::pair<QString, QString>> acessorios; // kind, CA6 / CA2
    // Columns handed to insereHorizontal for the family row, such as a material set to blank or
    // another suction standard.
    Colunas horizontal;
    std::vector<std::tuple<int, int, QString>> textos;   // "<nada>": nothing there
};

TEST_P(PropostaFax, PaginaHorizontalRegrasDeModeloVedacaoEMotor)
{
    if (!bancoDisponivel())
        return;
    const QString nada = QStringLiteral("<nada>");
    const QString ca6 = QStringLiteral("CA6"), ca2 = QStringLiteral("CA2");
    // Comparing cases shows which sealing rule wins. TORVEGOLT 40 of size "M40-125" prints the
    // mechanical seal although a GAXETA row is stored, while flanged OXRAGOLT prints "Gaxeta" from
    // the same row. A stored suction standard of "ROSCA BSP" brings the seal without any accessory
    // row.
    const CasoModelo casos[] = {
        {"serie compacta",
         QStringLiteral("TORVEGOLT 40"),
         QStringLiteral("40-125"),
         0,
         0,
         {},
         {},
         // No base or coupling of its own; the material values it prints are named; the absorbed
         // power its line holds, as every page of the line prints it.
         {{250, 1550, nada}, {250, 1650, nada}, {250, 1750, nada}, {250, 2350, QStringLiteral("Potência Consumida")},
          {250, 4100, nada},
          {250, 4200, nada}, {250, 5000, QStringLiteral("Eixo")}, {250, 5100, QStringLiteral("Luva Protetora Eixo")},
          {250, 5200, QStringLiteral("Anel de Desgaste")}, {1130, 5200, QStringLiteral("BRONZE")},
          {250, 4300, QStringLiteral("Motor")}, {250, 4500, QStringLiteral("Vedação")}}},
        {"serie compacta sem os outros materiais",
         QStringLiteral("TORVEGOLT 40"),
         QStringLiteral("40-160"),
         0,
         0,
         {},
         {{QStringLiteral("MATL_EIXO_HOR"), QString()},
          {QStringLiteral("MATL_LUVA_PROTETORA_EIXO_HOR"), QString()},
          {QStringLiteral("MATL_ANEL_DESGASTE_CORPO_HOR"), QString()}},
         {{250, 5000, nada}, {250, 5100, nada}, {250, 5200, nada}, {250, 4800, QStringLiteral("Carcaça")}}},
        {"serie compacta de tamanho M: selo pelo modelo sobre a gaxeta",
         QStringLiteral("TORVEGOLT 40"),
         QStringLiteral("M40-125"),
         0,
         0,
         {{QStringLiteral("GAXETA"), {}}},
         {},
         {{1130, 4500, QStringLiteral("Selo Mecânico")}}},
        {"OXRAGOLT rosca BSP em ingles: a norma gravada decide",
         QStringLiteral("OXRAGOLT"),
         QStringLiteral("32-160"),
         0,
         2,
         {},
         {{QStringLiteral("FLANGE_SUCCAO_NORMA_HOR"), QStringLiteral("ROSCA BSP")}},
         {{1130, 4500, QStringLiteral("Mechanical Seal")}, {1130, 3200, QStringLiteral("ROSCA BSP")}}},
        {"OXRAGOLT flangeada: a gaxeta",
         QStringLiteral("OXRAGOLT"),
         QStringLiteral("32-160"),
         0,
         0,
         {{QStringLiteral("GAXETA"), {}}},
         {},
         {{1130, 4500, QStringLiteral("Gaxeta")}}},
        {"OXRATEMS: placa de desgaste",
         QStringLiteral("OXRATEMS"),
         QStringLiteral("32-160"),
         0,
         0,
         {},
         {},
         {{250, 5200, QStringLiteral("Placa Desgaste")}}},
        {"ingles no formulario: unidade da norma (cv); diametros iguais",
         QStringLiteral("ZOQ"),
         QStringLiteral("32-160"),
         2,
         0,
         {},
         {},
         {{1550, 2350, QStringLiteral("cv")}, {1130, 1750, QStringLiteral("160")}}},
        {"motor do cliente",
         QStringLiteral("ZOQ"),
         QStringLiteral("32-160"),
         0,
         0,
         {{QStringLiteral("ACIONADOR"), QStringLiteral("MOTOR CLIENTE")}},
         {},
         {{1130, 4300, QStringLiteral("CLIENTE")}, {350, 4400, QStringLiteral("15 cv / 132M")}}},
        {"motor nao incluso",
         QStringLiteral("ZOQ"),
         QStringLiteral("32-160"),
         0,
         0,
         {{QStringLiteral("ACIONADOR"), QStringLiteral("!Não Incluso")}},
         {},
         // The saved scope has no base: not included, as every page says.
         {{1130, 4300, QStringLiteral("Não Incluso")}, {350, 4400, nada}, {1130, 4100, QStringLiteral("Não Incluso")}}},
        {"motor a diesel: uma maquina, sem dados eletricos",
         QStringLiteral("ZOQ"),
         QStringLiteral("32-160"),
         0,
         0,
         {{QStringLiteral("ACIONADOR"), QStringLiteral("!DIESEL/MWM")}},
         {},
         {{1130, 4300, QStringLiteral("DIESEL/MWM")}, {350, 4400, QStringLiteral("15 cv")}}},
    };
    int linha = 0;
    for (const CasoModelo& c : casos) {
        SCOPED_TRACE(c.nome);
        ++linha;
        const QSqlDatabase d = banco.db();
        teste::insereLinhaFax(d, kNum, linha, QStringLiteral("H"), QStringLiteral("M"), c.modelo);
        // insereLinhaFax is given the model but not the size. The size has to be stored before the
        // drawing because it takes part in the rules, as the "M40-125" case shows.
        teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, QStringLiteral("0"), linha,
                        {{QStringLiteral("TAMANHO"), c.tamanho}});
        teste::insereHorizontal(d, kNum, linha, c.horizontal);
        for (const auto& [tipo, v] : c.acessorios) {
            // Each accessory gets frame 132M and power 15, so the printed details show what a rule
            // holds back: the client's motor prints "15 cv / 132M", the diesel one "15 cv", and a
            // motor not included prints none.
            Colunas cols{{QStringLiteral("CA1"), QStringLiteral("132M")}, {QStringLiteral("CA9"), QStringLiteral("15")}};
            if (v.startsWith(QLatin1Char('!')))
                cols.push_back({ca2, v.mid(1)});
            else
                cols.push_back({ca6, v});
            teste::insereAcessorio(d, kNum, QStringLiteral("0"), linha, tipo, {}, cols);
        }
        PedidoFax p = pedido(linha);
        p.idiomaFormulario = c.idiomaFormulario;
        p.idioma = c.idioma;
        const PaginasGravadas g = desenha(p);
        for (const auto& [x, y, t] : c.textos)
            EXPECT_EQ(textoEmXY(g.pagina(0), x, y), t) << x << "," << y;
        // Holds for each case, whatever its table checks: the sealing value may be missing but
        // must not be printed twice.
        EXPECT_LE(textosEm(g.pagina(0), 1130, 4500), 1);
    }
}

// With a seal row and a packing row on the same line, one text must come out and not one over the
// other. The test accepts either text, so it fixes the count and leaves open which of the two
// wins.
TEST_P(PropostaFax, UmSoTextoDeVedacaoComSeloEGaxeta)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::insereLinhaFax(d, kNum, 1);
    teste::insereHorizontal(d, kNum, 1);
    teste::insereAcessorio(d, kNum, QStringLiteral("0"), 1, QStringLiteral("SELO MECANICO"));
    teste::insereAcessorio(d, kNum, QStringLiteral("0"), 1, QStringLiteral("GAXETA"));
    const PaginasGravadas g = desenha(pedido(1));
    EXPECT_EQ(textosEm(g.pagina(0), 1130, 4500), 1);
    const QString v = textoEmXY(g.pagina(0), 1130, 4500);
    EXPECT_TRUE(v == QStringLiteral("Gaxeta") || v == QStringLiteral("Selo Mecânico")) << v.toStdString();
}

// The line has no HORIZONTAL row, and its own flow and rotation are cleared as well. Values then
// disappear while captions such as "Carcaça" stay.
TEST_P(PropostaFax, LinhaSemLinhaDaFamiliaImprimeZerosEBrancos)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::insereLinhaFax(d, kNum, 1);
    teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, QStringLiteral("0"), 1,
                    {{QStringLiteral("VAZAO_NOMINAL"), QVariant()}, {QStringLiteral("SENTIDO_ROTACAO"), QString()}});
    const PaginasGravadas g = desenha(pedido(1));
    const auto& pg = g.pagina(0);
    EXPECT_EQ(textoEmXY(pg, 1130, 1750), QStringLiteral("<nada>")); // no design diameter stored
    EXPECT_EQ(textoEmXY(pg, 1130, 1350), QStringLiteral("<nada>")); // an empty value prints blank
    EXPECT_EQ(textoEmXY(pg, 1130, 2900), QStringLiteral("<nada>"));
    // An empty rotation does not print blank like the other values: anything stored here that is
    // not clockwise falls to "ANTI-HORÁRIO", and so does no value at all.
    EXPECT_EQ(textoEmXY(pg, 1130, 4000), QStringLiteral("ANTI-HORÁRIO"));
    EXPECT_EQ(textoEmXY(pg, 250, 4800), QStringLiteral("Carcaça"));
    EXPECT_EQ(textoEmXY(pg, 1130, 4800), QStringLiteral("<nada>"));
}

// A missing table must not look like a missing row. The row's absence gives a page with blanks,
// but a failed query has to leave desenhaPropostaFax as a db::DbError.
TEST_P(PropostaFax, ErroDeBancoPropaga)
{
    if (!bancoDisponivel())
        return;
    teste::insereLinhaFax(banco.db(), kNum, 1);
    db::exec(banco.db(), "DROP TABLE HORIZONTAL");
    PaginasGravadas g(1);
    EXPECT_THROW(desenhaPropostaFax(g, banco.db(), pedido(1)), db::DbError);
}

// Adds one run of the suite per backend, with teste::nomeBanco supplying the readable part of the
// test names.
INSTANTIATE_TEST_SUITE_P(Bancos, PropostaFax, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
