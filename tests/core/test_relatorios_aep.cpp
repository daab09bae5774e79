// Proposal preparation follow-up per division and per coordinator: reading, content and page.
#include "db/Sql.h"
#include "reports/AepD.h"
#include "reports/AepI.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::gerencial;

namespace {

// Checks the two proposal follow-up reports, per division (AepD) and per coordinator (AepI), from
// database rows to printed page. Small builders make proposals, inputs and currency factors in
// memory; conteudoAepD and conteudoAepI turn them into figures and formatted texts, and the layout
// functions with relatorio::monta turn those into pages whose items are looked up by name. The
// database tests fill the tables first, read with leAepD or leAepI, then pass the result through
// the same content step. Factors must be collected from the proposals' currencies before the
// content is built, since the amounts are converted there.
PropostaLida proposta(const char* numero, const char* status, const char* classe, const char* moeda = "R$",
                      int total = 100, int qtd = 1)
{
    PropostaLida p;
    p.numero = QString::fromLatin1(numero);
    p.versao = QStringLiteral("0");
    p.status = QString::fromLatin1(status);
    p.classe = QString::fromLatin1(classe);
    p.moeda = QString::fromLatin1(moeda);
    p.valorTotal = Decimal(total);
    p.qtdBombas = qtd;
    // The date is held as year-month-day text, not as a QDate. It falls inside the March range
    // used by most tests, and the individual report prints it as 10/03/2026.
    p.dataConsulta = QStringLiteral("2026-03-10");
    return p;
}

ContextoRelatorio contexto()
{
    ContextoRelatorio c;
    c.autor.cargo = QStringLiteral("A");
    c.moedaPadrao = QStringLiteral("R$");
    // A fixed day stands in for the current date, so the issue date on the report can be compared
    // exactly (13/12/2026) whenever the tests run.
    c.hoje = QDate(2026, 12, 13);
    return c;
}

EntradasAepD entradasD()
{
    EntradasAepD e;
    e.divisao = QStringLiteral("ZZ");
    e.moeda = QStringLiteral("R$");
    // Both ends belong to the period: the database fixture has proposals dated 1 March and 31
    // March, and both must be read.
    e.inicio = QDate(2026, 3, 1);
    e.fim = QDate(2026, 3, 31);
    return e;
}

// Gives the same reply to every factor question, so a test needs one number to predict each
// conversion. With the default "2", US$ 500 becomes R$ 1.000. The reply is text, as the callback
// must return it.
Fatores fatoresDe(const QStringList& moedas, const char* resposta = "2")
{
    return pedeFatores(moedas, QStringLiteral("R$"), QStringLiteral("R$"),
                       [resposta](const PerguntaFator&) { return std::optional<QString>(QString::fromLatin1(resposta)); });
}

// Finds a row of the division report by its internal name. The reference points into the given
// content, so that content must outlive it; the callers keep it in a local variable.
const LinhaAepD& linhaD(const ConteudoAepD& c, const char* nome)
{
    for (const LinhaAepD& l : c.linhas)
        if (l.nome == QLatin1String(nome))
            return l;
    // An unknown name throws, so a renamed or dropped row fails the test instead of giving a
    // reference to nothing.
    throw std::out_of_range(nome);
}

} // namespace

TEST(RelatoriosAepD, PeriodoInvertidoNomeiaAsDatas)
{
    const QDate fimDoAno(2026, 12, 31), inicioDoAno(2026, 1, 1);
    EXPECT_FALSE(motivoPeriodoInvertido(inicioDoAno, fimDoAno));
    EXPECT_FALSE(motivoPeriodoInvertido(fimDoAno, fimDoAno)); // one day is a period
    // With the dates the wrong way round there is a message: texto() has both dates filled in,
    // while modelo() keeps the %1 and %2 places.
    const std::optional<Mensagem> m = motivoPeriodoInvertido(fimDoAno, inicioDoAno);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->texto(), QStringLiteral("O período está invertido: a data inicial 31/12/2026 é posterior à data final "
                                         "01/01/2026. Nada foi impresso."));
    EXPECT_EQ(m->modelo(), QStringLiteral("O período está invertido: a data inicial %1 é posterior à data final %2. "
                                          "Nada foi impresso."));
}

// Averages of whole counts are rounded to the nearest integer, and an exact half goes to the even
// neighbour. So 5 / 2 = 2.5 gives 2, 7 / 2 = 3.5 gives 4 and 9 / 2 = 4.5 gives 4. Rounding halves
// up would break the first and last of these while still passing 7 / 2.
TEST(RelatoriosAepD, MediaPorOrcamentistaArredondaAoPar)
{
    const struct {
        int propostas, orcamentistas, media;
    } casos[] = {{5, 2, 2}, {7, 2, 4}, {0, 2, 0}, {6, 4, 2}, {9, 2, 4}, {3, 1, 3}};
    for (const auto& c : casos) {
        DadosAepD d;
        d.orcamentistas = c.orcamentistas;
        // All the rows carry the same number and version, yet the expected count is the number of
        // rows: the content step counts what it is given and does not remove duplicates.
        for (int i = 0; i < c.propostas; ++i)
            d.propostas.push_back(proposta("603ZZ00001", "EM", "C"));
        const ConteudoAepD ct = conteudoAepD(entradasD(), d, Fatores(), contexto());
        EXPECT_EQ(ct.propostas, c.propostas);
        EXPECT_EQ(linhaD(ct, "Propostas").textoMedia, QString::number(c.media)) << c.propostas << "/" << c.orcamentistas;
        EXPECT_EQ(linhaD(ct, "Propostas").textoTotal, QString::number(c.propostas));
    }
}

// Six proposals separate the rules. Classes C, P, E and R all enter the general totals, but just C
// and P have rows of their own. The "DE" proposal is counted as declined and adds no value or
// pumps, and the one with an empty status is counted nowhere, so the 999 and 888 must not show up
// in any sum.
TEST(RelatoriosAepD, ClassesEEREntramSoNosTotaisEDeclinadasApart)
{
    DadosAepD d;
    d.orcamentistas = 2;
    PropostaLida c = proposta("603ZZ00001", "RE", "C", "R$", 1000, 4);
    c.valorAberto = Decimal(1000);
    c.qtdAberto = 4;
    c.valorGanho = Decimal(7); // taken from its own column whatever the status
    PropostaLida p = proposta("603ZZ00002", "GT", "P", "US$", 500, 3);
    // Converted, this would be R$ 1.000 won; since it belongs to a class P proposal, the won total
    // must stay at the 7 of the purchase proposal.
    p.valorGanho = Decimal(500);
    d.propostas = {c,
                   p,
                   proposta("603ZZ00003", "PE", "E", "R$", 300, 2),
                   proposta("603ZZ00004", "CA", "R", "R$", 200, 1),
                   proposta("603ZZ00005", "DE", "C", "R$", 999, 9),
                   proposta("603ZZ00006", "", "C", "R$", 888, 8)};
    // The list may hold R$ as well as US$, but R$ is the report's own currency and takes no
    // factor, so the printed factor text names US$ alone.
    const Fatores f = fatoresDe(moedasAepD(d));
    const ConteudoAepD ct = conteudoAepD(entradasD(), d, f, contexto());
    EXPECT_EQ(ct.propostas, 4);
    EXPECT_EQ(ct.declinadas, 1);
    EXPECT_EQ(ct.valorTotal, Decimal(1000 + 1000 + 300 + 200)); // US$ 500 × 2
    EXPECT_EQ(ct.valorProjeto, Decimal(1000));
    EXPECT_EQ(ct.valorCompra, Decimal(1000));
    EXPECT_EQ(ct.valorAberto, Decimal(1000));
    EXPECT_EQ(ct.valorGanho, Decimal(7)); // the project's won value is not a purchase's
    // Pumps follow the same four proposals as the values: 4 + 3 + 2 + 1 = 10, or 5 for each of the
    // two estimators. The 9 and 8 of the last two rows stay out.
    EXPECT_EQ(ct.bombas, 10);
    EXPECT_EQ(ct.bombasProjeto, 3);
    EXPECT_EQ(ct.bombasCompra, 4);
    EXPECT_EQ(ct.bombasAberto, 4);
    EXPECT_EQ(linhaD(ct, "ValorTotal").textoTotal, "2.500,00");
    EXPECT_EQ(linhaD(ct, "ValorTotal").textoMedia, "1.250,00");
    EXPECT_EQ(linhaD(ct, "Bombas").textoMedia, "5");
    EXPECT_EQ(linhaD(ct, "BombasProjeto").textoMedia, "2"); // 1.5 -> 2
    EXPECT_EQ(ct.textoDeclinadas, "1");
    EXPECT_EQ(ct.textoFatores, "de US$ => 2");
    EXPECT_EQ(ct.colchete, QStringLiteral("(Fator de Conversão:") + QString(25, u' ') + QStringLiteral(")"));
    EXPECT_EQ(ct.referencia, "01/03/2026 a 31/03/2026");
    EXPECT_EQ(ct.emissao, "13/12/2026");
}

// With no proposals the division report still prints one page, filled with zeros, unlike the
// analytic individual report, which then has no pages.
TEST(RelatoriosAepD, UmaPaginaA4RetratoSemRodape)
{
    DadosAepD d;
    d.orcamentistas = 2;
    const ConteudoAepD ct = conteudoAepD(entradasD(), d, Fatores(), contexto());
    relatorio::Relatorio r = layoutAepD(ct);
    const relatorio::Documento doc = relatorio::monta(r);
    // This has to stop the test on failure, because front() on an empty page list would be
    // undefined.
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& pg = doc.paginas.front();
    EXPECT_EQ(pg.papel, relatorio::Papel::A4);
    EXPECT_FALSE(pg.paisagem);
    EXPECT_EQ(pg.texto("lblCodigo"), "AEP-D");
    EXPECT_EQ(pg.texto("lblTitulo"), "Acompanhamento de Elaboração de Propostas - por Divisão");
    EXPECT_EQ(pg.texto("txtDivisao"), "ZZ");
    EXPECT_EQ(pg.texto("txtOrcamentistas"), "2");
    EXPECT_EQ(pg.texto("txtTotalValorTotal"), "0,00");
    EXPECT_EQ(pg.texto("txtMediaValorAberto"), "0,00");
    EXPECT_EQ(pg.texto("txtTotalPropostas"), "0");
    EXPECT_EQ(pg.texto("txtDeclinadas"), "0");
    EXPECT_EQ(pg.texto("lblFator"), ""); // nothing asked
    for (const relatorio::ItemPosto& i : pg.itens) {
        EXPECT_LE(i.x + i.largura, 210.0) << i.nome.toStdString();
        // A4 is 297 mm high, so 287 keeps the last 10 mm free; the extra 0.01 absorbs
        // floating-point error in the sums.
        EXPECT_LE(i.y + i.altura, 287.01) << i.nome.toStdString();
    }
    const auto* p = pg.procura(QStringLiteral("txtTotalPropostas"));
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->y, 10 + 95.6, 0.01);
}

// A declined purchase proposal is listed under its own "DE" group but stays out of the purchase
// figures. Class P proposals are never listed: the open one goes to the summary, and the declined
// one of 5000 appears nowhere.
TEST(RelatoriosAepI, DeclinadaDeCompraNoGrupoDE)
{
    EntradasAepI e;
    e.divisao = QStringLiteral("ZZ");
    e.moeda = QStringLiteral("R$");
    e.inicio = QDate(2026, 3, 1);
    e.fim = QDate(2026, 3, 31);
    auto linha = [](const char* num, const char* status, const char* classe, const char* moeda, int total) {
        PropostaAepI a;
        a.p = proposta(num, status, classe, moeda, total, 2);
        a.p.coordenador = QStringLiteral("97");
        // Wrapping the literal in QLatin1String compares the characters; two plain char pointers
        // would be compared by address.
        a.p.valorGanho = Decimal(status == QLatin1String("GT") ? total : 0);
        a.p.qtdGanho = status == QLatin1String("GT") ? 2 : 0;
        a.p.valorAberto = Decimal(status == QLatin1String("EM") ? total : 0);
        a.p.qtdAberto = status == QLatin1String("EM") ? 2 : 0;
        a.projeto = QStringLiteral("Obra ") + QString::fromLatin1(num).right(1);
        return a;
    };
    // The statuses are deliberately mixed, with the two "EM" purchases apart, so the expected
    // order below holds only if the content step gathers them into groups.
    const std::vector<PropostaAepI> linhas = {
        linha("603ZZ00001", "EM", "C", "R$", 100), linha("603ZZ00002", "DE", "C", "R$", 50),
        linha("603ZZ00003", "GT", "C", "US$", 200), linha("603ZZ00004", "EM", "C", "R$", 300),
        linha("603ZZ00005", "EM", "P", "R$", 1000), linha("603ZZ00006", "DE", "P", "R$", 5000),
    };
    const Fatores f = fatoresDe(moedasAepI(linhas), "3");
    const ConteudoAepI ct = conteudoAepI(e, QStringLiteral("97"), QStringLiteral("Ana Lima"), linhas, f, contexto());

    struct Esperada {
        TipoLinhaAepI tipo;
        const char* status;
        const char* numero;
    };
    // Each status gives a heading, its proposals and a subtotal, with the groups in alphabetical
    // order. Three groups and four purchase proposals make 3 + 4 + 3 = 10 lines; the two class P
    // rows add none.
    const Esperada esperadas[] = {
        {TipoLinhaAepI::Grupo, "DE", ""},          {TipoLinhaAepI::Proposta, "DE", "603ZZ00002"},
        {TipoLinhaAepI::Subtotal, "DE", ""},       {TipoLinhaAepI::Grupo, "EM", ""},
        {TipoLinhaAepI::Proposta, "EM", "603ZZ00001"}, {TipoLinhaAepI::Proposta, "EM", "603ZZ00004"},
        {TipoLinhaAepI::Subtotal, "EM", ""},       {TipoLinhaAepI::Grupo, "GT", ""},
        {TipoLinhaAepI::Proposta, "GT", "603ZZ00003"}, {TipoLinhaAepI::Subtotal, "GT", ""},
    };
    // The sizes must match before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(ct.linhas.size(), std::size(esperadas));
    for (std::size_t i = 0; i < ct.linhas.size(); ++i) {
        EXPECT_EQ(ct.linhas[i].tipo, esperadas[i].tipo) << i;
        EXPECT_EQ(ct.linhas[i].status, esperadas[i].status) << i;
        EXPECT_EQ(ct.linhas[i].numero, esperadas[i].numero) << i;
    }
    // Subtotals: the lines of their group, converted row by row.
    EXPECT_EQ(ct.linhas[6].valores.textos[7], "400,00");
    // The two "EM" proposals have 2 pumps each, so the subtotal is 4, next to the 100 + 300 =
    // 400,00 checked above.
    EXPECT_EQ(ct.linhas[6].valores.textos[6], "4");
    EXPECT_EQ(ct.linhas[9].valores.textos[1], "600,00"); // US$ 200 × 3
    EXPECT_EQ(ct.linhas[8].valores.textos[1], "600,00");
    EXPECT_EQ(ct.linhas[4].data, "10/03/2026");
    EXPECT_EQ(ct.linhas[4].projeto, "Obra 1");

    const ResumoAepI& s = ct.resumo;
    EXPECT_EQ(s.declinadas, 1);
    EXPECT_EQ(s.propostasCompra, 3);
    // The declined 50 is left out, and the US$ 200 enters as 600 after conversion.
    EXPECT_EQ(s.valorCompra, Decimal(100 + 600 + 300));
    EXPECT_EQ(s.ganho, Decimal(600));
    EXPECT_EQ(s.aberto, Decimal(400));
    EXPECT_EQ(s.bombasCompra, 6);
    EXPECT_EQ(s.propostasProjeto, 1);
    EXPECT_EQ(s.valorProjeto, Decimal(1000));
    EXPECT_EQ(s.textos.value("Declinadas"), "1");
    EXPECT_EQ(s.textos.value("ValorCompra"), "1.000,00");
    EXPECT_EQ(ct.textoFatores, "de US$ => 3");
    EXPECT_EQ(ct.nome, "Ana Lima");

    // The synthetic form drops the listing but must still compute the summary from the same rows,
    // so its texts have to equal those of the analytic form built earlier.
    e.sintetico = true;
    const ConteudoAepI sint = conteudoAepI(e, QStringLiteral("97"), QStringLiteral("Ana Lima"), linhas, f, contexto());
    EXPECT_TRUE(sint.linhas.empty());
    EXPECT_EQ(sint.resumo.textos, s.textos);
}

namespace {

// Builds a coordinator's content with n purchase proposals spread over three statuses, for tests
// that depend on length. None is declined, so the purchase count equals n; all are in R$, so no
// factors are needed.
ConteudoAepI conteudoLongo(bool sintetico, int n)
{
    EntradasAepI e;
    e.divisao = QStringLiteral("ZZ");
    e.moeda = QStringLiteral("R$");
    e.inicio = QDate(2026, 1, 1);
    e.fim = QDate(2026, 12, 31);
    e.sintetico = sintetico;
    std::vector<PropostaAepI> linhas;
    for (int i = 0; i < n; ++i) {
        PropostaAepI a;
        a.p = proposta("601ZZ00001", i % 3 == 0 ? "GT" : i % 3 == 1 ? "PE" : "EM", "C", "R$", 100 + i, 1);
        // Replaces the number given above with a distinct one, zero-padded to five digits: i = 0
        // gives 601ZZ00001 and i = 23 gives 601ZZ00024.
        a.p.numero = QStringLiteral("601ZZ%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        a.p.cliente = QStringLiteral("CLIENTE %1").arg(i);
        linhas.push_back(a);
    }
    return conteudoAepI(e, QStringLiteral("97"), QStringLiteral("Ana Lima"), linhas, Fatores(), contexto());
}

} // namespace

// The 24 proposals with three headings and three subtotals make 30 listing lines, enough to spread
// the report over several pages and put the summary on the third.
TEST(RelatoriosAepI, AnaliticoCartaPaisagemComPaginaDeTotal)
{
    const ConteudoAepI ct = conteudoLongo(false, 24);
    relatorio::Relatorio r = layoutAepI(ct);
    const relatorio::Documento doc = relatorio::monta(r);
    ASSERT_EQ(doc.paginas.size(), 3u);
    for (std::size_t i = 0; i < doc.paginas.size(); ++i) {
        const relatorio::Pagina& pg = doc.paginas[i];
        EXPECT_EQ(pg.papel, relatorio::Papel::Carta);
        EXPECT_TRUE(pg.paisagem);
        // Every page states the total, which is known only once all pages are laid out, so this
        // also checks that the first page received the final count.
        EXPECT_EQ(pg.texto("txtPagina"), QStringLiteral("Página  %1  de  3.").arg(i + 1));
        EXPECT_EQ(pg.texto("lblCodigo"), "AEP-I");
        EXPECT_TRUE(pg.textos().contains("Nº Prop."));
        // Text items with nothing to print are exempt from the bounds; other kinds are measured
        // even without text. Letter paper on its side is 279.4 by 215.9 mm, so 205.9 leaves 10 mm
        // at the bottom.
        for (const relatorio::ItemPosto& it : pg.itens)
            if (!it.texto.isEmpty() || it.tipo != relatorio::TipoItem::Texto) {
                EXPECT_LE(it.x + it.largura, 279.4) << it.nome.toStdString();
                EXPECT_LE(it.y + it.altura, 205.91) << it.nome.toStdString();
            }
    }
    // The heading with the selection on the first page only.
    EXPECT_EQ(doc.paginas[0].texto("titTxtNome"), "Ana Lima");
    EXPECT_EQ(doc.paginas[1].texto("titTxtNome"), "");
    EXPECT_TRUE(doc.paginas[0].textos().contains("Status =>"));
    EXPECT_TRUE(doc.paginas[2].textos().contains("Resumo"));
    EXPECT_TRUE(doc.paginas[0].textos().contains("Sub-Totais =>"));
}

TEST(RelatoriosAepI, SinteticoImprimeCabecalhoResumoERodapeSemListagem)
{
    // Zero proposals is the edge case: the synthetic form still prints its single page, with "0"
    // purchase proposals.
    for (int n : {0, 24}) {
        const ConteudoAepI ct = conteudoLongo(true, n);
        relatorio::Relatorio r = layoutAepI(ct);
        const relatorio::Documento doc = relatorio::monta(r);
        ASSERT_EQ(doc.paginas.size(), 1u) << n;
        const relatorio::Pagina& pg = doc.paginas.front();
        EXPECT_EQ(pg.texto("txtPagina"), "Página  1  de  1.");
        EXPECT_EQ(pg.texto("lblTitulo"), "Acompanhamento de Elaboração de Propostas - Individual");
        EXPECT_TRUE(pg.textos().contains("Resumo"));
        EXPECT_FALSE(pg.textos().contains("Status =>"));
        EXPECT_FALSE(pg.textos().contains("Sub-Totais =>"));
        EXPECT_EQ(pg.texto("txtPropostasCompra"), QString::number(n));
    }
    // An analytic report of a coordinator without proposals has no pages.
    relatorio::Relatorio vazio = layoutAepI(conteudoLongo(false, 0));
    EXPECT_TRUE(relatorio::monta(vazio).vazio());
}

namespace {

class RelatoriosAepBanco : public teste::TesteBanco {
protected:
    // The bound values follow the column order, not the parameter order: the name goes second and
    // the type fourth. Every surname is "Teste", hence the "Ana Teste" expected later.
    static void coordenador(const QSqlDatabase& d, const char* cod, const char* tipo, const char* div,
                            const char* nome)
    {
        db::exec(d,
                 QStringLiteral("INSERT INTO COORDENADOR (COD_COORDENADOR, NOME, SOBRENOME, COORDEN_ORCAMEN, "
                                "COD_DIV_VENDAS) VALUES (?, ?, ?, ?, ?)"),
                 {QString::fromLatin1(cod), QString::fromLatin1(nome), QStringLiteral("Teste"),
                  QString::fromLatin1(tipo), QString::fromLatin1(div)});
    }
    // The same total is stored as the open value whatever the status, so a sum that ignores class
    // or status comes out wrong. Estimator 971 prepared every row, which decides what the
    // estimator role sees. No division is stored here; it shows in the letters of the proposal
    // number.
    static void insere(const QSqlDatabase& d, const char* num, const QDate& data, const char* status,
                       const char* classe, const char* coord, double total)
    {
        db::exec(d,
                 QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, DATA_CONSULTA, STATUS, "
                                "CLASSE_PROPOSTA, MOEDA, COD_COORDENADOR, COD_ORCAMENTISTA, NOME_FANTASIA, "
                                "NOME_PROJETO, VALOR_TOTAL_PROPOSTA, QTD_BOMBAS_PROPOSTA, VALOR_ABERTO, "
                                "QTD_BOMBAS_ABERTO) VALUES (?, '0', ?, ?, ?, 'R$', ?, '971', 'CLIENTE ZZ', "
                                "'Obra', ?, 2, ?, 2)"),
                 {QString::fromLatin1(num), data, QString::fromLatin1(status), QString::fromLatin1(classe),
                  QString::fromLatin1(coord), total, total});
    }
    // Division ZZ has five proposals in March, two of them on the first and last day. The rows
    // that must be left out are worth 1000 each, so a single one slipping in would stand out in
    // the totals.
    static void fixture(const QSqlDatabase& d)
    {
        coordenador(d, "97", "C", "ZZ", "Ana");
        coordenador(d, "98", "C", "ZZ", "Rui");
        coordenador(d, "971", "O", "ZZ", "Eva");
        coordenador(d, "972", "O", "ZZ", "Ivo");
        coordenador(d, "973", "O", "ZY", "Lia"); // another division
        insere(d, "603ZZ90001", QDate(2026, 3, 1), "EM", "C", "97", 100);
        insere(d, "603ZZ90002", QDate(2026, 3, 31), "DE", "C", "97", 50);
        insere(d, "603ZZ90003", QDate(2026, 3, 15), "GT", "P", "97", 70);
        insere(d, "604ZZ90004", QDate(2026, 4, 1), "EM", "C", "97", 1000); // after the range
        insere(d, "602ZZ90005", QDate(2026, 2, 28), "EM", "C", "97", 1000); // before it
        insere(d, "603ZZ90006", QDate(2026, 3, 20), "PE", "E", "98", 30);
        insere(d, "603ZZ90007", QDate(2026, 3, 20), "EM", "C", "98", 40);
        // Coordinator 97 belongs to division ZZ, so this row is kept out by the letters of its own
        // number, not by its coordinator's division.
        insere(d, "603ZY90008", QDate(2026, 3, 20), "EM", "C", "97", 1000); // another division
    }
};

} // namespace

TEST_P(RelatoriosAepBanco, LeAepDNoIntervaloDeDatas)
{
    // Checked before the test database is created; when it is false, none of the checks below run.
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    fixture(d);
    const DadosAepD dados = leAepD(d, entradasD(), contexto());
    // 971 and 972 count; 973 is an estimator too, but of division ZY.
    EXPECT_EQ(dados.orcamentistas, 2);
    QStringList numeros;
    for (const PropostaLida& p : dados.propostas)
        numeros << p.numero;
    // Comparing lists also checks the order, here ascending by number.
    EXPECT_EQ(numeros, (QStringList{"603ZZ90001", "603ZZ90002", "603ZZ90003", "603ZZ90006", "603ZZ90007"}));
    const ConteudoAepD ct = conteudoAepD(entradasD(), dados, Fatores(), contexto());
    EXPECT_EQ(ct.propostas, 4);
    EXPECT_EQ(ct.declinadas, 1);
    EXPECT_EQ(linhaD(ct, "Propostas").textoMedia, "2");
    // 100 + 70 + 30 + 40 = 240, without the declined 50. The purchase row keeps 100 + 40 = 140,
    // and its open value averages 140 / 2 = 70, although the project and class E rows also have
    // open values stored.
    EXPECT_EQ(linhaD(ct, "ValorTotal").textoTotal, "240,00");
    EXPECT_EQ(linhaD(ct, "ValorCompra").textoTotal, "140,00");
    EXPECT_EQ(linhaD(ct, "ValorAberto").textoMedia, "70,00");

    // An estimator sees only the proposals he prepared.
    ContextoRelatorio c = contexto();
    c.autor.cargo = QStringLiteral("O");
    // 972 belongs to the division but prepared none of the rows, so the same period reads as empty
    // for him.
    c.autor.codigo = QStringLiteral("972");
    EXPECT_TRUE(leAepD(d, entradasD(), c).propostas.empty());
}

TEST_P(RelatoriosAepBanco, LeAepIDeTodosOsCoordenadoresDeUmaVez)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    fixture(d);
    EntradasAepI e;
    e.divisao = QStringLiteral("ZZ");
    e.moeda = QStringLiteral("R$");
    e.inicio = QDate(2026, 3, 1);
    e.fim = QDate(2026, 3, 31);
    // One read serves all three coordinators and propostasDoCoordenador then splits the result.
    // Code 99 has no record: it must give an empty name and not disturb the others.
    e.coordenadores = {QStringLiteral("97"), QStringLiteral("98"), QStringLiteral("99")};
    const DadosAepI dados = leAepI(d, e, contexto());
    EXPECT_EQ(dados.propostas.size(), 4u); // class "E" left out
    EXPECT_EQ(dados.nomes.value("97"), "Ana Teste");
    EXPECT_EQ(dados.nomes.value("99"), "");
    const auto ana = propostasDoCoordenador(dados, QStringLiteral("97"));
    ASSERT_EQ(ana.size(), 3u);
    EXPECT_EQ(ana.front().projeto, "Obra");
    const ConteudoAepI ct = conteudoAepI(e, QStringLiteral("97"), dados.nomes.value("97"), ana, Fatores(), contexto());
    EXPECT_EQ(ct.resumo.textos.value("PropostasCompra"), "1");
    EXPECT_EQ(ct.resumo.textos.value("Declinadas"), "1");
    EXPECT_EQ(ct.resumo.textos.value("PropostasProjeto"), "1");
    EXPECT_EQ(ct.resumo.textos.value("ValorProjeto"), "70,00");
    // Two groups, "DE" and "EM", with one proposal each: 2 × (heading + proposal + subtotal) = 6.
    // The class P proposal is in the summary alone.
    ASSERT_EQ(ct.linhas.size(), 6u);
    EXPECT_EQ(ct.linhas[0].status, "DE");
    EXPECT_EQ(ct.linhas[1].cliente, "CLIENTE ZZ");
    EXPECT_EQ(propostasDoCoordenador(dados, QStringLiteral("98")).size(), 1u);
}

// The role line and the page count the same proposals: every proposal the report selects is one the
// page accounts for (a purchase proposal listed, a declined one among the declined, a project
// proposal in the summary). A declined project proposal is in none of its figures: not selected,
// not read, not counted.
TEST_P(RelatoriosAepBanco, LinhaDoCargoEPaginaContamAsMesmasPropostas)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    fixture(d);
    insere(d, "603ZZ90009", QDate(2026, 3, 16), "DE", "P", "97", 80); // a declined project proposal
    EntradasAepI e;
    e.divisao = QStringLiteral("ZZ");
    e.moeda = QStringLiteral("R$");
    e.inicio = QDate(2026, 3, 1);
    e.fim = QDate(2026, 3, 31);
    e.coordenadores = {QStringLiteral("97")};
    const DadosAepI dados = leAepI(d, e, contexto());
    for (const PropostaAepI& p : dados.propostas)
        EXPECT_NE(p.p.numero, QStringLiteral("603ZZ90009"));
    const ConteudoAepI ct = conteudoAepI(e, QStringLiteral("97"), dados.nomes.value("97"),
                                         propostasDoCoordenador(dados, QStringLiteral("97")), Fatores(), contexto());
    // One purchase, one declined and one project proposal: 1 + 1 + 1 = 3.
    const qint64 naPagina = ct.resumo.propostasCompra + ct.resumo.declinadas + ct.resumo.propostasProjeto;
    EXPECT_EQ(naPagina, 3);
    propostas::Autor orcamentista;
    orcamentista.cargo = QStringLiteral("O");
    orcamentista.codigo = QStringLiteral("971");
    // The selection must be the one the report reads with: division and coordinator alone would
    // also take in the February and April rows and the declined project proposal, six in all.
    // Since 971 prepared every row, the total and the reached count must both be 3.
    const ContagemAlcance c =
        contagemAlcance(d, orcamentista, {e.divisao, QStringLiteral("97"), selecaoAepI(e, e.coordenadores)});
    EXPECT_EQ(c.total, naPagina);
    EXPECT_EQ(c.alcancadas, naPagina);
}

// Runs each TEST_P above once per database backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Bancos, RelatoriosAepBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
