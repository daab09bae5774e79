// The foot of the simplified proposal: the prices of a line (every row of a priced kind summed,
// charges, deductions), the scope-of-supply lines and where the prices land on the page. On
// SQLite and (when configured) PostgreSQL.
#include "documents/FaxComum.h"
#include "documents/FaxPrecos.h"
#include "documents/FolhasDados.h"
#include "documents/PropostaFax.h"
#include "documents/TiposEscopo.h"
#include "pricing/PlanilhaPrecos.h"
#include "text/Texto.h"
#include "translation/Dicionario.h"
#include "support/DadosFax.h"
#include "support/TesteBanco.h"

#include <QLocale>
#include <QSqlField>
#include <algorithm>
#include <set>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::documentos;
using curvas::CanvasGravador;
using teste::BancoTeste;
using teste::Colunas;

namespace {

const QString kNum = QStringLiteral("FAXP-1");
const QString kVersao = QStringLiteral("0");

class PrecosFax : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        teste::insereProposta(banco.db(), kNum);
        // A model whose motor is priced apart (not "ZOQ").
        teste::insereLinhaFax(banco.db(), kNum, 1, QStringLiteral("H"), QStringLiteral("M"), QStringLiteral("ZQX"));
        teste::insereHorizontal(banco.db(), kNum, 1);
    }

    QSqlRecord linha(int i = 1) const
    {
        return *db::first(banco.db(),
                          "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                          {kNum, kVersao, i});
    }
    std::optional<QSqlRecord> proposta() const
    {
        return db::first(banco.db(), "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?", {kNum, kVersao});
    }
    fax::PrecosFax precos(bool testesSeparados, const QString& familia = QStringLiteral("H")) const
    {
        return fax::precosDaLinha(banco.db(), {kNum, kVersao}, linha(), proposta(), familia, testesSeparados);
    }
    void encargos(double embalagem, double frete, double comissao, double financeiros, double outros)
    {
        teste::atualiza(banco.db(), QStringLiteral("PROPOSTA"), kNum, kVersao, 0,
                        {{QStringLiteral("PERCENTO_EMBALAGEM"), embalagem},
                         {QStringLiteral("PERCENTO_FRETE"), frete},
                         {QStringLiteral("PERCENTO_COMISSAO"), comissao},
                         {QStringLiteral("PERCENTO_ENCARGOS_FINAN"), financeiros},
                         {QStringLiteral("PERCENTO_OUTROS"), outros}});
    }
    void vinculo(const QVariant& v)
    {
        teste::atualiza(banco.db(), QStringLiteral("LINHA_PROPOSTA"), kNum, kVersao, 1, {{QStringLiteral("LINHA_VINCULO"), v}});
    }
    PaginasGravadas pagina(bool motor, bool testes, const QString& numero = kNum)
    {
        PedidoFax p;
        p.chave = {numero, kVersao};
        p.linha = 1;
        p.divisor = 1;
        p.precoMotor = motor;
        p.precoTestes = testes;
        PaginasGravadas g(1);
        desenhaPropostaFax(g, banco.db(), p);
        return g;
    }

    BancoTeste banco{BancoTeste::Adiado{}};
};

QString textoEm(const CanvasGravador& g, int x, int y)
{
    QString r = QStringLiteral("<nada>");
    int n = 0;
    for (const auto& c : g.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto && c.ox1 == x && c.oy1 == y) {
            r = c.texto;
            ++n;
        }
    return n > 1 ? QStringLiteral("<sobreposto>") : r;
}

const CanvasGravador::Comando* comandoEm(const CanvasGravador& g, int x, int y)
{
    for (const auto& c : g.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto && c.ox1 == x && c.oy1 == y)
            return &c;
    return nullptr;
}

// No two texts start on the same row of the foot at the same place, nor does one row's text
// land on another's.
void semSobreposicao(const CanvasGravador& g)
{
    std::set<std::pair<int, int>> vistos;
    for (const auto& c : g.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto) {
            EXPECT_TRUE(vistos.insert({c.ox1, c.oy1}).second) << c.ox1 << "," << c.oy1 << " " << c.texto.toStdString();
        }
}

// ---------------------------------------------------------------------------------------------
// Prices

// Each price the page prints apart is what the line's price holds of that kind: the rows its price
// sheet counts (its own family letter, a price, not a packing, a kit or a submersible line's
// motor), each with the charges the sheet's total takes on it (no packing, freight or financial
// charges on the supervision).
TEST_P(PrecosFax, CadaTipoSomaAsLinhasQueOPrecoDaLinhaContem)
{
    if (!bancoDisponivel())
        return;
    encargos(0.01, 0.01, 0.01, 0.01, 0.01); // 1,05; the supervision 1,02
    const QSqlDatabase d = banco.db();
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("TESTES E ENSAIOS"), 1000, 1.2, 0.1);
    // A row of the same kind kept under another family letter is not in the line's price.
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("TESTES E ENSAIOS"), 1000, 1.2, 0.1, QStringLiteral("P"));
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("ACIONADOR"), 1000, 1.2, 0.1);
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("SUPMONTAGEM"), 500);
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("SUPMONTAGEM"), 200, 1, 0, QStringLiteral("E"));

    const fax::PrecosFax h = precos(true);
    EXPECT_EQ(vortiga::precos::fatorEncargos(h.encargos, QStringLiteral("ACIONADOR")), *Decimal::deTexto(QStringLiteral("1.05")));
    EXPECT_EQ(h.motor.total, Decimal{1134});
    EXPECT_EQ(h.motor.porConjunto, Decimal{567}); // two pumps: one set's motor
    EXPECT_EQ(h.testes, Decimal{1134});
    EXPECT_EQ(h.supervisao, Decimal{510});
    EXPECT_EQ(Formato(QStringLiteral("R$")).dinheiro(h.motor.porConjunto), QStringLiteral("R$ 567,00"));

    // The submersa line prices its "MOTOR" rows; the submersible line's motor is priced with its
    // pump (its sheet passes it over); the slurry line's driver is "ACIONADOR".
    struct Caso {
        int linha;
        const char* familia;
        const char* tipo;
        int motor;
    } casos[] = {{2, "S", "MOTOR", 210}, {3, "B", "MOTOR", 0}, {4, "L", "ACIONADOR", 210}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.familia);
        const QString familia = QLatin1String(c.familia);
        teste::insereLinhaFax(d, kNum, c.linha, familia);
        teste::insereAcessorioPreco(d, kNum, c.linha, QLatin1String(c.tipo), 200, 1, 0, familia);
        const fax::PrecosFax r = fax::precosDaLinha(d, {kNum, kVersao}, linha(c.linha), proposta(), familia, true);
        EXPECT_EQ(r.motor.total, Decimal{c.motor});
    }
}

TEST_P(PrecosFax, PrecoUnitarioDescontaSupervisaoETestesSeparados)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("SUPMONTAGEM"), 500);
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("TESTES E ENSAIOS"), 800);
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("ACIONADOR"), 3000);
    struct Caso {
        bool testes;
        const char* unitario;
    } casos[] = {{true, "9328"}, {false, "9750"}}; // two pumps: each carries half of 500 (+ 800 x 1,055)
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.testes);
        const fax::PrecosFax r = precos(c.testes);
        ASSERT_TRUE(r.unitario);
        EXPECT_EQ(*r.unitario, *Decimal::deTexto(QString::fromLatin1(c.unitario)));
        // The motor price is never deducted, printed apart or not.
        for (const bool motor : {false, true}) {
            const PaginasGravadas g = pagina(motor, c.testes);
            const auto& pg = g.pagina(0);
            EXPECT_EQ(textoEm(pg, 250, 5800), QStringLiteral("Preço Unit. Conjunto Motobomba"));
            EXPECT_EQ(textoEm(pg, 1870, 5800), QStringLiteral("R$ %1,00").arg(c.testes ? "9.328" : "9.750"));
            // Each caption says its basis: the motor is one set's, as the set price that holds it;
            // the supervision and the tests split off the set price are the whole item's.
            EXPECT_EQ(textoEm(pg, 2450, 5950), QStringLiteral("Preço de Sup. de Montagem (total do item)"));
            EXPECT_EQ(textoEm(pg, 3830, 5950), QStringLiteral("R$ 500,00"));
            EXPECT_EQ(textoEm(pg, 250, 5950),
                      c.testes ? QStringLiteral("Preço dos Testes (total do item)") : QStringLiteral("<nada>"));
            EXPECT_EQ(textoEm(pg, 1300, 5950), c.testes ? QStringLiteral("R$ 844,00") : QStringLiteral("<nada>"));
            EXPECT_EQ(textoEm(pg, 2650, 5800), motor ? QStringLiteral("Preço do Motor por Conjunto") : QStringLiteral("<nada>"));
            // One set's motor, 3000 x 1,055 / 2 = 1582,50, to the whole unit (the even one).
            EXPECT_EQ(textoEm(pg, 3400, 5800), motor ? QStringLiteral("R$ 1.582,00") : QStringLiteral("<nada>"));
            const auto* u = comandoEm(pg, 1870, 5800);
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->estado.tamanhoFonte, 12);
            EXPECT_EQ(u->estado.estiloFonte, curvas::Negrito | curvas::Italico);
            EXPECT_EQ(textoEm(pg, 250, 6100), QStringLiteral("As demais condições comerciais estão descritas em nosso "
                                                             "complemento comercial anexo."));
            semSobreposicao(pg);
        }
    }
}

TEST_P(PrecosFax, PrecoUnitarioVezesBombasMaisPrecosAparteEOTotalDaLinha)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("SUPMONTAGEM"), 1998);
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("TESTES E ENSAIOS"), 600);
    struct Caso {
        int bombas;
        bool testes;
        const char* unitario; // as printed
    };
    const Caso casos[] = {
        {1, false, "R$ 21.216,50"}, {1, true, "R$ 20.583,50"}, {2, false, "R$ 22.215,50"},
        {3, false, "R$ 22.548,50"}, {3, true, "R$ 22.337,50"},
    };
    const Decimal porBomba = *Decimal::deTexto(QStringLiteral("23214.50"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.bombas) + (c.testes ? " testes apart" : ""));
        const Decimal total = porBomba * Decimal{c.bombas};
        teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, kVersao, 1,
                        {{QStringLiteral("QTD_BOMBAS"), c.bombas},
                         {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), 23214.50},
                         {QStringLiteral("VALOR_UNITARIO"), total.paraDouble()}});
        const fax::PrecosFax r = precos(c.testes);
        ASSERT_TRUE(r.unitario);
        EXPECT_EQ(r.bombas, c.bombas);
        // Unit price x pumps + the prices printed apart = the line's total.
        const Decimal aparte = r.supervisao + (c.testes ? r.testes : Decimal{});
        EXPECT_EQ(*r.unitario * Decimal{c.bombas} + aparte, total);
        const PaginasGravadas g = pagina(false, c.testes);
        const auto& pg = g.pagina(0);
        EXPECT_EQ(textoEm(pg, 1870, 5800), QString::fromUtf8(c.unitario));
        EXPECT_EQ(textoEm(pg, 3830, 5950), QStringLiteral("R$ 1.998,00"));
        EXPECT_EQ(textoEm(pg, 1300, 5950), c.testes ? QStringLiteral("R$ 633,00") : QStringLiteral("<nada>"));
    }
}

// Every price the page prints apart is the line's rows of that kind for all their units: a manual
// line of two pumps with tests 2 x 1.575,00 prints the tests of both pumps, and each pump's price
// carries half of them; a line of one pump, the tests of one. The supervision counts its quantity
// alike; the motor prints one set's.
TEST_P(PrecosFax, PrecosAparteContamAQuantidadeDasLinhas)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::atualiza(d, QStringLiteral("PROPOSTA"), kNum, kVersao, 0,
                    {{QStringLiteral("MOEDA"), QStringLiteral("US$")},
                     {QStringLiteral("PERCENTO_EMBALAGEM"), 0.03},
                     {QStringLiteral("PERCENTO_FRETE"), 0.02},
                     {QStringLiteral("PERCENTO_COMISSAO"), 0.03},
                     {QStringLiteral("PERCENTO_ENCARGOS_FINAN"), 0.025}}); // charge factor 1,105
    struct Caso {
        int bombas;
        const char* valorLinha; // VALOR_UNITARIO of the line (its total)
        const char* testes;     // printed apart
        const char* unitario;   // each pump's price without its share of the tests
        const char* motor;
        // Under the set price when the printed prices do not make the total: the sum they make
        // (22 633,00 + 1 740,38 is 24 373,38 for 24 373,37); the tests then print a row lower.
        const char* nota;
    };
    const Caso casos[] = {
        {1, "24373.37", "US$ 1,740.38", "US$ 22,633.00", "US$ 3,315.00",
         "Rounded to the cent: 1 x US$ 22,633.00 + US$ 1,740.38 = US$ 24,373.38; item total US$ 24,373.37."},
        {2, "48746.73", "US$ 3,480.75", "US$ 22,632.99", "US$ 3,315.00", nullptr}, // one set's motor
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bombas);
        db::exec(d, "DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
        const Decimal valorLinha = *Decimal::deTexto(QLatin1String(c.valorLinha));
        const Decimal porBomba = valorLinha / Decimal{c.bombas};
        teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, kVersao, 1,
                        {{QStringLiteral("TIPO_SELECAO"), QStringLiteral("S")},
                         {QStringLiteral("QTD_BOMBAS"), c.bombas},
                         {QStringLiteral("VALOR_UNITARIO"), valorLinha.paraDouble()},
                         {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), porBomba.paraDouble()}});
        for (const auto& [tipo, valor] : {std::pair{"TESTES E ENSAIOS", 1575.0}, {"ACIONADOR", 3000.0}})
            teste::insereAcessorio(d, kNum, kVersao, 1, QLatin1String(tipo), QLatin1String(tipo),
                                   {{QStringLiteral("QUANTIDADE"), c.bombas},
                                    {QStringLiteral("VALOR_UNITARIO"), valor},
                                    {QStringLiteral("FATOR"), 1.0},
                                    {QStringLiteral("PERC_DESCONTO"), 0.0}});

        const fax::PrecosFax r = precos(true);
        ASSERT_TRUE(r.unitario);
        EXPECT_EQ(r.testes, *Decimal::deTexto(QStringLiteral("1740.375")) * Decimal{c.bombas});
        // Unit price x pumps + the tests apart = the line's total (to the cent).
        EXPECT_EQ((*r.unitario * Decimal{c.bombas} + r.testes).arredonda(2), valorLinha);

        PedidoFax p;
        p.chave = {kNum, kVersao};
        p.linha = 1;
        p.divisor = 1;
        p.idioma = 2;
        p.precoMotor = p.precoTestes = true;
        PaginasGravadas g(1);
        desenhaPropostaFax(g, d, p);
        const auto& pg = g.pagina(0);
        EXPECT_EQ(textoEm(pg, 1300, c.nota ? 6050 : 5950), QString::fromLatin1(c.testes));
        EXPECT_EQ(textoEm(pg, 250, 5915), c.nota ? QString::fromLatin1(c.nota) : QStringLiteral("<nada>"));
        EXPECT_EQ(textoEm(pg, 1870, 5800), QString::fromLatin1(c.unitario));
        EXPECT_EQ(textoEm(pg, 3400, 5800), QString::fromLatin1(c.motor));
        semSobreposicao(pg);
    }

    // Three hours of supervision for two pumps: the three hours print apart, each pump carries half;
    // on this line of a manual editor the supervision takes every charge, as its editor priced it.
    db::exec(d, "DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, kVersao, 1,
                    {{QStringLiteral("QTD_BOMBAS"), 2}, {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), 1000.0}});
    teste::insereAcessorio(d, kNum, kVersao, 1, QStringLiteral("SUPMONTAGEM"), QStringLiteral("SUPERVISÃO"),
                           {{QStringLiteral("QUANTIDADE"), 3},
                            {QStringLiteral("VALOR_UNITARIO"), 100.0},
                            {QStringLiteral("FATOR"), 1.0},
                            {QStringLiteral("PERC_DESCONTO"), 0.0}});
    const fax::PrecosFax s = precos(false);
    EXPECT_EQ(s.supervisao, *Decimal::deTexto(QStringLiteral("331.5")));
    EXPECT_EQ(*s.unitario, *Decimal::deTexto(QStringLiteral("834.25")));
}

// The scope texts drawn on a page, in order (x 250, from y 5475 down).
QStringList linhasDeEscopo(const CanvasGravador& g)
{
    std::vector<std::pair<int, QString>> l;
    for (const auto& c : g.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto && c.ox1 == 250 && c.oy1 >= 5475 && c.oy1 < 5800 &&
            (c.oy1 - 5475) % 100 == 0)
            l.push_back({c.oy1, c.texto});
    std::sort(l.begin(), l.end());
    QStringList r;
    for (const auto& [y, t] : l)
        r << t;
    return r;
}

// A money text as the page prints it ("R$ 15.190,00") as a number.
Decimal dinheiro(const QString& t)
{
    QString n = t;
    n.remove(QStringLiteral("R$ ")).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<Decimal> d = Decimal::deTexto(n);
    EXPECT_TRUE(d) << t.toStdString();
    return d.value_or(Decimal{});
}

// Lines of one and of three pumps with motor, tests and supervision, priced on the build-up sheet
// and written back as a user does: the page's split adds up to the line's stored total. The
// set price times the pumps plus the prices split off it (the whole item's tests and supervision)
// is the total the sheet stored; the motor is one set's, inside the set price. The figures are
// computed here from the stored rows as the sheet computes them.
TEST_P(PrecosFax, DivisaoDaPaginaSomaOTotalGuardadoDaLinha)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    encargos(0.01, 0.02, 0.03, 0.025, 0.0); // packing, freight, commission, financial, other
    const Decimal cheio = *Decimal::deTexto(QStringLiteral("1.085"));      // every charge
    const Decimal supervisao = *Decimal::deTexto(QStringLiteral("1.03")); // commission and other only
    for (const int bombas : {1, 3}) {
        for (const bool testesAparte : {true, false}) {
            SCOPED_TRACE(std::to_string(bombas) + (testesAparte ? " tests apart" : ""));
            db::exec(d, "DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
            teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, kVersao, 1, {{QStringLiteral("QTD_BOMBAS"), bombas}});
            struct Linha {
                const char* tipo;
                int quantidade;
                double valor;
                const char* familia;
            };
            const Linha linhas[] = {
                {"BOMBA", bombas, 10000, "H"},     {"ACIONADOR", bombas, 4000, "H"}, {"TESTES E ENSAIOS", bombas, 600, "H"},
                {"SUPMONTAGEM", 1, 1000, "H"},
                // Kept under another family letter: in no price of the line.
                {"SUPMONTAGEM", 1, 200, "E"},
            };
            for (const Linha& l : linhas)
                teste::insereAcessorio(d, kNum, kVersao, 1, QLatin1String(l.tipo), {},
                                       {{QStringLiteral("QUANTIDADE"), l.quantidade},
                                        {QStringLiteral("VALOR_UNITARIO"), l.valor},
                                        {QStringLiteral("FATOR"), 1.0},
                                        {QStringLiteral("PERC_DESCONTO"), 0.0}},
                                       QLatin1String(l.familia));
            const propostas::Autor autor{QString(), QStringLiteral("A"), QString()};
            vortiga::precos::PlanilhaPrecos planilha = vortiga::precos::montaPlanilha(d, autor, kNum, kVersao);
            planilha.inicial.reset(); // written back as after a change of the user's
            ASSERT_TRUE(vortiga::precos::gravaPlanilha(d, autor, planilha));

            // The sheet's total: the items, packing, freight and financial charges on all but the
            // supervision, the commission on all, truncated.
            const Decimal q = Decimal::deInteiro(bombas);
            const Decimal itens = q * Decimal{10000} + q * Decimal{4000} + q * Decimal{600} + Decimal{1000};
            const Decimal total =
                (itens + (itens - Decimal{1000}) * *Decimal::deTexto(QStringLiteral("0.055")) +
                 itens * *Decimal::deTexto(QStringLiteral("0.03")))
                    .trunca(0);
            const QVariant guardado = db::scalar(d, "SELECT VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                    "LINHA_PROPOSTA = 1", {kNum});
            ASSERT_EQ(*Decimal::deDouble(guardado.toDouble()), total);

            const PaginasGravadas g = pagina(true, testesAparte);
            const auto& pg = g.pagina(0);
            const Decimal unitario = dinheiro(textoEm(pg, 1870, 5800));
            const Decimal sup = dinheiro(textoEm(pg, 3830, 5950));
            EXPECT_EQ(sup, Decimal{1000} * supervisao);
            EXPECT_EQ(dinheiro(textoEm(pg, 3400, 5800)), Decimal{4000} * cheio); // one set's motor
            Decimal soma = unitario * q + sup;
            if (testesAparte) {
                const Decimal testes = dinheiro(textoEm(pg, 1300, 5950));
                EXPECT_EQ(testes, q * Decimal{600} * cheio);
                soma += testes;
            } else {
                EXPECT_EQ(textoEm(pg, 1300, 5950), QStringLiteral("<nada>"));
            }
            EXPECT_EQ(soma, total);
            EXPECT_FALSE(unitario < Decimal{});
        }
    }
}

// A page deducts only what the line's price holds and prints no negative price: a line priced 0
// with a supervision row kept under another family letter prints its set price 0 and no
// supervision; a line whose price is below what it would split off splits nothing off.
TEST_P(PrecosFax, NenhumPrecoNegativo)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::insereLinhaFax(d, kNum, 2, QStringLiteral("B"));
    teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, kVersao, 2,
                    {{QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), 0.0}, {QStringLiteral("VALOR_UNITARIO"), 0.0}});
    teste::insereAcessorioPreco(d, kNum, 2, QStringLiteral("SUPMONTAGEM"), 200, 1, 0, QStringLiteral("E"));
    teste::insereAcessorioPreco(d, kNum, 2, QStringLiteral("MOTOR"), 5000, 1, 0, QStringLiteral("B"));
    PedidoFax p;
    p.chave = {kNum, kVersao};
    p.linha = 2;
    p.divisor = 1;
    p.precoMotor = p.precoTestes = true;
    {
        PaginasGravadas g(1);
        ASSERT_EQ(desenhaPropostaFax(g, d, p), 1);
        const auto& pg = g.pagina(0);
        EXPECT_EQ(textoEm(pg, 1870, 5800), QStringLiteral("R$ 0,00"));
        EXPECT_EQ(textoEm(pg, 3830, 5950), QStringLiteral("<nada>"));
        // The submersible motor is priced with its pump: nothing of it apart.
        EXPECT_EQ(textoEm(pg, 3400, 5800), QStringLiteral("<nada>"));
    }

    // Line 1: two sets at 100 each, a supervision of 500 and tests of 800 of its own.
    teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, kVersao, 1, {{QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), 100.0}});
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("SUPMONTAGEM"), 500);
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("TESTES E ENSAIOS"), 800);
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("ACIONADOR"), 3000);
    const fax::PrecosFax r = precos(true);
    EXPECT_FALSE(r.separa);
    EXPECT_EQ(*r.unitario, Decimal{100});
    EXPECT_EQ(r.motor.porConjunto, Decimal{100}); // never more than the set
    p.linha = 1;
    PaginasGravadas g(1);
    desenhaPropostaFax(g, d, p);
    const auto& pg = g.pagina(0);
    EXPECT_EQ(textoEm(pg, 1870, 5800), QStringLiteral("R$ 100,00"));
    EXPECT_EQ(textoEm(pg, 3400, 5800), QStringLiteral("R$ 100,00"));
    for (const auto& [x, y] : {std::pair{1300, 5950}, {3830, 5950}})
        EXPECT_EQ(textoEm(pg, x, y), QStringLiteral("<nada>"));
    for (const QString& t : pg.textos())
        EXPECT_FALSE(t.contains(QLatin1Char('-')) && t.contains(QStringLiteral("R$"))) << t.toStdString();
}

// A scope longer than the page has room for above the prices: the page prints the lines it has
// room for, the last saying that the list goes on in the commercial complement; the prices and the
// closing sentence stay inside the page.
TEST_P(PrecosFax, EscopoQueNaoCabeDizQueContinua)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    for (int i = 0; i < 12; ++i)
        teste::insereAcessorio(d, kNum, kVersao, 1, QStringLiteral("ITEM%1").arg(i, 2, 10, QLatin1Char('0')),
                               QStringLiteral("ITEM %1 ").arg(i).leftJustified(90, QLatin1Char('X')));
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("SUPMONTAGEM"), 500);
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("TESTES E ENSAIOS"), 800);
    const PaginasGravadas g = pagina(true, true);
    const auto& pg = g.pagina(0);
    int maisBaixo = 0;
    QStringList escopo;
    for (const auto& c : pg.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto) {
            maisBaixo = std::max(maisBaixo, c.oy1);
            if (c.ox1 == 250 && c.oy1 >= 5475 && c.estado.tamanhoFonte == 11 && !c.texto.startsWith(QStringLiteral("As demais")))
                escopo << c.texto;
        }
    ASSERT_GE(escopo.size(), 3);
    EXPECT_EQ(escopo.last(), QStringLiteral("(a lista continua no complemento comercial anexo)"));
    EXPECT_LE(maisBaixo, 6650);
    EXPECT_TRUE(textoEm(pg, 250, maisBaixo).startsWith(QStringLiteral("As demais")));
    semSobreposicao(pg);

    // A scope that fits prints whole, without the note.
    const fax::EscopoFax curto{{QStringLiteral("A"), QStringLiteral("B")}};
    EXPECT_EQ(fax::escopoQueCabe(curto, 2, {}), curto.linhas);
    EXPECT_EQ(fax::escopoQueCabe(curto, 1, {}), QStringList{QStringLiteral("(a lista continua no complemento comercial anexo)")});
}

// Rows of one kind kept under two family letters: only the line's own letter's row is the line's
// (the other, left from an earlier family of the line, is in no price of it) and prints; a line
// stored without a family letter reads both in the order of their letters on both databases,
// whatever order they were written in and however the server reads them (here the server reads
// the table in the order its rows were written, as it may choose to).
TEST_P(PrecosFax, LinhasDeUmTipoNaOrdemDaLetraDaFamilia)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::insereAcessorio(d, kNum, kVersao, 1, QStringLiteral("SUPMONTAGEM"), QStringLiteral("SUPERVISÃO DE MONTAGEM/HORA"),
                           {}, QStringLiteral("H"));
    teste::insereAcessorio(d, kNum, kVersao, 1, QStringLiteral("SUPMONTAGEM"), QStringLiteral("SUPERVISÃO ADICIONAL"), {},
                           QStringLiteral("E"));
    const teste::LeituraNaOrdemGravada ordemGravada(d);
    const PaginasGravadas g = pagina(false, false);
    EXPECT_EQ(linhasDeEscopo(g.pagina(0)).join(QLatin1Char(' ')), QStringLiteral("Supervisão de montagem/hora"));
    const auto letras = [&] {
        std::vector<QString> l;
        for (const QSqlRecord& r : acessoriosDaLinha(d, kNum, kVersao, 1))
            l.push_back(db::text(r, QStringLiteral("TIPO_DATASHEET")));
        return l;
    };
    EXPECT_EQ(letras(), (std::vector<QString>{QStringLiteral("H")}));
    teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, kVersao, 1, {{QStringLiteral("TIPO_DATASHEET"), QVariant()}});
    EXPECT_EQ(letras(), (std::vector<QString>{QStringLiteral("E"), QStringLiteral("H")}));
}

TEST_P(PrecosFax, EscopoLongoQuebraSemCortarEOsPrecosDescem)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    // Five rows of 45 characters: two to a line, three lines; then the supervision price.
    const char* const tipos[] = {"BASE", "BOMBA", "LUVA ELASTICA", "PINTURA", "TESTES E ENSAIOS"};
    for (const char* t : tipos)
        teste::insereAcessorio(d, kNum, kVersao, 1, QLatin1String(t),
                               QStringLiteral("%1 ").arg(QLatin1String(t)).leftJustified(45, QLatin1Char('X')));
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("SUPMONTAGEM"), 500);
    const PaginasGravadas g = pagina(false, false);
    const auto& pg = g.pagina(0);
    const QStringList linhas = linhasDeEscopo(pg);
    ASSERT_EQ(linhas.size(), 3) << linhas.join(QLatin1Char('|')).toStdString();
    // A line the list goes on from ends with its comma; the last does not.
    EXPECT_TRUE(linhas.at(0).endsWith(QLatin1Char(','))) << linhas.at(0).toStdString();
    EXPECT_TRUE(linhas.at(1).endsWith(QLatin1Char(','))) << linhas.at(1).toStdString();
    EXPECT_FALSE(linhas.at(2).endsWith(QLatin1Char(','))) << linhas.at(2).toStdString();
    // The pump first, then the others by kind; every row whole.
    const QString tudo = linhas.join(QLatin1Char(' '));
    int antes = -1;
    for (const char* t : {"BOMBA", "BASE", "LUVA ELASTICA", "PINTURA", "TESTES E ENSAIOS"}) {
        const QString cap = Capitaliza(QStringLiteral("%1 ").arg(QLatin1String(t)).leftJustified(45, QLatin1Char('X')));
        const int i = int(tudo.indexOf(cap));
        EXPECT_GT(i, antes) << t;
        antes = i;
    }
    // One line more than the page's two: the prices and the closing sentence one row lower.
    EXPECT_EQ(textoEm(pg, 250, 5900), QStringLiteral("Preço Unit. Conjunto Motobomba"));
    EXPECT_EQ(textoEm(pg, 2450, 6050), QStringLiteral("Preço de Sup. de Montagem (total do item)"));
    EXPECT_TRUE(textoEm(pg, 250, 6200).startsWith(QStringLiteral("As demais")));
    semSobreposicao(pg);
}

// The demo proposal of the complete proposal in the three languages: every scope row of each line
// is on its page, translated and whole, in the same order.
TEST_P(PrecosFax, EscopoDaDemonstracaoInteiroEmTresIdiomas)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    const QString numero = db::scalar(d, "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA = ?",
                                      {QStringLiteral("Proposta de demonstração da proposta completa.")})
                               .toString();
    ASSERT_FALSE(numero.isEmpty());
    const auto dic = Dicionario::le(d);
    QStringList ordens;
    for (quint8 idioma = 0; idioma < 3; ++idioma) {
        PedidoFax p;
        p.chave = {numero, kVersao};
        p.divisor = 1;
        p.idioma = idioma;
        p.precoMotor = p.precoTestes = true;
        PaginasGravadas g(1);
        const int paginas = desenhaPropostaFax(g, d, p);
        ASSERT_GT(paginas, 0);
        int pagina = 0;
        QString ordem;
        for (const int linha : itensDaProposta(d, p.chave)) {
            const QSqlRecord r = *db::first(d, "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                               "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                                            {numero, kVersao, linha});
            const QString familia = db::text(r, QStringLiteral("TIPO_DATASHEET"));
            if (familia != QLatin1String("H"))
                continue; // the spare-parts line has no page
            ASSERT_LT(pagina, g.paginas());
            const QString escopo = linhasDeEscopo(g.pagina(pagina++)).join(QLatin1Char(' '));
            int antes = -1;
            for (const QSqlRecord& a : acessoriosDaLinha(d, numero, kVersao, linha)) {
                const QString tipo = db::text(a, QStringLiteral("ACESSORIO_PARA_BOMBA"));
                if (tipo == QLatin1String("ACIONADOR") && db::text(a, QStringLiteral("CA6")) == QLatin1String("MOTOR CLIENTE"))
                    continue;
                // A row without a description is named by its kind when its price sheet shows it.
                QString desc = db::text(a, QStringLiteral("DESCRICAO"));
                if (desc.isEmpty() && db::text(a, QStringLiteral("TIPO_DATASHEET")) == familia &&
                    !a.value(QStringLiteral("VALOR_UNITARIO")).isNull() && tipo != QLatin1String("GAXETA"))
                    desc = nomeDoTipo(tipo);
                if (desc.isEmpty())
                    continue;
                const QString t = documentos::nomeNaLista(dic->traduz(desc, idioma));
                const int i = int(escopo.indexOf(t));
                EXPECT_GT(i, antes) << t.toStdString() << " in " << escopo.toStdString();
                antes = i;
                ordem += db::text(a, QStringLiteral("ACESSORIO_PARA_BOMBA")) + QLatin1Char(';');
            }
        }
        ordens << ordem;
    }
    // One order in every language.
    EXPECT_EQ(ordens.value(1), ordens.value(0));
    EXPECT_EQ(ordens.value(2), ordens.value(0));
}

TEST_P(PrecosFax, LinhaSemTiposPrecificadosImprimeSoOPrecoUnitario)
{
    if (!bancoDisponivel())
        return;
    const fax::PrecosFax r = precos(true);
    EXPECT_TRUE(r.motor.ehZero());
    EXPECT_TRUE(r.testes.ehZero());
    EXPECT_TRUE(r.supervisao.ehZero());
    EXPECT_EQ(*r.unitario, Decimal{10000});
    EXPECT_FALSE(r.temSobressalentes);
    const PaginasGravadas g = pagina(true, true);
    const auto& pg = g.pagina(0);
    EXPECT_EQ(textoEm(pg, 1870, 5800), QStringLiteral("R$ 10.000,00"));
    for (const auto& [x, y] : {std::pair{2650, 5800}, {250, 5950}, {2450, 5950}})
        EXPECT_EQ(textoEm(pg, x, y), QStringLiteral("<nada>"));
    EXPECT_EQ(textoEm(pg, 250, 5350), QStringLiteral("Escopo de Fornecimento:"));
}

TEST_P(PrecosFax, SobressalentesPorLinhaVinculo)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::insereLinhaFax(d, kNum, 2, QStringLiteral("P"));
    teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, kVersao, 2,
                    {{QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), 1234.5}});
    teste::insereAcessorio(d, kNum, kVersao, 1, QStringLiteral("BASE"), QStringLiteral("BASE METÁLICA"));
    struct Caso {
        QVariant vinculo;
        bool sobressalentes;
    } casos[] = {{QStringLiteral("0"), false}, {QString(), false}, {QVariant(), false}, {QStringLiteral("2"), true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vinculo.toString().toStdString());
        vinculo(c.vinculo);
        const fax::PrecosFax r = precos(false);
        EXPECT_EQ(r.temSobressalentes, c.sobressalentes);
        const PaginasGravadas g = pagina(false, false);
        const auto& pg = g.pagina(0);
        EXPECT_EQ(textoEm(pg, 250, 5475), c.sobressalentes ? QStringLiteral("Base metálica, Sobressalentes")
                                                           : QStringLiteral("Base metálica"));
        EXPECT_EQ(textoEm(pg, 250, 5950), c.sobressalentes ? QStringLiteral("Preço de Sobressalentes") : QStringLiteral("<nada>"));
        EXPECT_EQ(textoEm(pg, 1450, 5950), c.sobressalentes ? QStringLiteral("R$ 1.234,50") : QStringLiteral("<nada>"));
        EXPECT_EQ(textoEm(pg, 250, 6100).startsWith(QStringLiteral("As demais")), true);
    }
}

TEST_P(PrecosFax, TestesESobressalentesJuntosNaoSeSobrepoem)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::insereLinhaFax(d, kNum, 2, QStringLiteral("P"));
    vinculo(QStringLiteral("2"));
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("TESTES E ENSAIOS"), 800);
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("SUPMONTAGEM"), 500);
    const PaginasGravadas g = pagina(false, true);
    const auto& pg = g.pagina(0);
    EXPECT_EQ(textoEm(pg, 250, 5950), QStringLiteral("Preço dos Testes (total do item)"));
    EXPECT_EQ(textoEm(pg, 1300, 5950), QStringLiteral("R$ 844,00")); // 800 with the default charges
    EXPECT_EQ(textoEm(pg, 250, 6100), QStringLiteral("Preço de Sobressalentes"));
    EXPECT_EQ(textoEm(pg, 1450, 6100), QStringLiteral("R$ 10.000,00"));
    EXPECT_TRUE(textoEm(pg, 250, 6250).startsWith(QStringLiteral("As demais")));
    semSobreposicao(pg);
}

TEST_P(PrecosFax, ModoProjetistaSemTituloPrecoUnitarioNemFecho)
{
    if (!bancoDisponivel())
        return;
    const QString projetista = QStringLiteral("PROJETISTA");
    const QSqlDatabase d = banco.db();
    for (const char* t : {"PROPOSTA", "LINHA_PROPOSTA", "HORIZONTAL", "ACESSORIO_LIN_PROPOSTA"})
        db::exec(d, QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ?").arg(QLatin1String(t)), {projetista});
    teste::insereProposta(d, projetista);
    teste::insereLinhaFax(d, projetista, 1);
    teste::insereLinhaFax(d, projetista, 2, QStringLiteral("P"));
    teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), projetista, kVersao, 1, {{QStringLiteral("LINHA_VINCULO"), QStringLiteral("2")}});
    teste::insereAcessorio(d, projetista, kVersao, 1, QStringLiteral("SUPMONTAGEM"), QStringLiteral("SUPERVISÃO DE MONTAGEM"),
                           {{QStringLiteral("QUANTIDADE"), 1},
                            {QStringLiteral("VALOR_UNITARIO"), 500},
                            {QStringLiteral("FATOR"), 1},
                            {QStringLiteral("PERC_DESCONTO"), 0}});
    const PedidoFax p = pedidoProjetista(1, 0);
    PaginasGravadas g(1);
    ASSERT_EQ(desenhaPropostaFax(g, d, p), 1);
    const auto& pg = g.pagina(0);
    EXPECT_EQ(textoEm(pg, 250, 5350), QStringLiteral("<nada>"));
    EXPECT_EQ(textoEm(pg, 250, 5800), QStringLiteral("<nada>"));
    EXPECT_EQ(textoEm(pg, 1870, 5800), QStringLiteral("<nada>"));
    EXPECT_EQ(textoEm(pg, 250, 6100), QStringLiteral("<nada>"));
    EXPECT_EQ(textoEm(pg, 3830, 5950), QStringLiteral("R$ 500,00"));
    EXPECT_EQ(textoEm(pg, 1450, 5950), QStringLiteral("R$ 10.000,00"));
    EXPECT_EQ(textoEm(pg, 250, 5475), QStringLiteral("Supervisão de montagem, Sobressalentes"));
}

TEST_P(PrecosFax, MoedaDaPropostaSemMudarALocalidade)
{
    if (!bancoDisponivel())
        return;
    teste::atualiza(banco.db(), QStringLiteral("PROPOSTA"), kNum, kVersao, 0, {{QStringLiteral("MOEDA"), QStringLiteral("US$")}});
    const QString antes = QLocale().currencySymbol();
    const PaginasGravadas g = pagina(false, false);
    EXPECT_EQ(textoEm(g.pagina(0), 1870, 5800), QStringLiteral("US$ 10.000,00"));
    EXPECT_EQ(QLocale().currencySymbol(), antes);
}

TEST_P(PrecosFax, FamiliaSubmersaPrecosEm12Normal)
{
    if (!bancoDisponivel())
        return;
    teste::insereLinhaFax(banco.db(), kNum, 2, QStringLiteral("S"));
    teste::insereAcessorioPreco(banco.db(), kNum, 2, QStringLiteral("SUPMONTAGEM"), 500, 1, 0, QStringLiteral("S"));
    PedidoFax p;
    p.chave = {kNum, kVersao};
    p.linha = 2;
    PaginasGravadas g(2);
    ASSERT_EQ(desenhaPropostaFax(g, banco.db(), p), 1);
    for (const auto& [x, y] : {std::pair{2450, 5950}, {3830, 5950}, {250, 5800}, {1870, 5800}}) {
        const auto* c = comandoEm(g.pagina(0), x, y);
        ASSERT_NE(c, nullptr) << x << "," << y;
        EXPECT_EQ(c->estado.tamanhoFonte, 12);
        EXPECT_EQ(c->estado.estiloFonte, curvas::Normal);
        EXPECT_EQ(c->x1, x / 2);
    }
}

TEST_P(PrecosFax, ValorVazioImprimeEmBranco)
{
    if (!bancoDisponivel())
        return;
    teste::atualiza(banco.db(), QStringLiteral("LINHA_PROPOSTA"), kNum, kVersao, 1,
                    {{QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), QVariant()}});
    EXPECT_FALSE(precos(false).unitario);
    const PaginasGravadas g = pagina(false, false);
    EXPECT_EQ(textoEm(g.pagina(0), 250, 5800), QStringLiteral("Preço Unit. Conjunto Motobomba"));
    EXPECT_EQ(textoEm(g.pagina(0), 1870, 5800), QStringLiteral("<nada>"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, PrecosFax, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// ---------------------------------------------------------------------------------------------
// Scope lines (no database)

QSqlRecord escopo(const QString& tipo, const QString& descricao, const QString& ca6 = {}, const QString& familia = {},
                  const QVariant& valor = {}, const QString& ca1 = {})
{
    QSqlRecord r;
    for (const char* c : {"ACESSORIO_PARA_BOMBA", "DESCRICAO", "CA6", "TIPO_DATASHEET"})
        r.append(QSqlField(QLatin1String(c), QMetaType(QMetaType::QString)));
    r.append(QSqlField(QStringLiteral("VALOR_UNITARIO"), QMetaType(QMetaType::Double)));
    r.append(QSqlField(QStringLiteral("CA1"), QMetaType(QMetaType::QString)));
    r.setValue(0, tipo);
    r.setValue(1, descricao);
    r.setValue(2, ca6);
    r.setValue(3, familia);
    r.setValue(4, valor);
    r.setValue(5, ca1);
    return r;
}

// A row saved without a description, of family `familia`, priced `valor` (null: no price).
QSqlRecord semDescricao(const QString& tipo, const QString& familia, const QVariant& valor = 100.0)
{
    return escopo(tipo, {}, {}, familia, valor);
}

struct CasoEscopo {
    const char* nome;
    QString familia;
    std::vector<QSqlRecord> linhas;
    bool sobressalentes;
    QStringList esperado;
};

TEST(EscopoFax, LinhasDeCemCaracteresQueQuebramSemCortar)
{
    const QString a90 = QString(90, QLatin1Char('A'));
    const QString b95 = QString(95, QLatin1Char('B'));
    const QString c10 = QString(10, QLatin1Char('C'));
    const QString a100 = QString(100, QLatin1Char('A'));
    const QString cap100 = QStringLiteral("A") + QString(99, QLatin1Char('a'));
    const QString cap90 = QStringLiteral("A") + QString(89, QLatin1Char('a'));
    const QString cap95 = QStringLiteral("B") + QString(94, QLatin1Char('b'));
    const QString cap10 = QStringLiteral("C") + QString(9, QLatin1Char('c'));
    // A text longer than a line: sixty words of four letters.
    QStringList palavras;
    for (int i = 0; i < 60; ++i)
        palavras << QStringLiteral("ITEM");
    const QString longo = palavras.join(QLatin1Char(' '));
    const QString linha20 = QStringLiteral("Item ") + QStringList(19, QStringLiteral("item")).join(QLatin1Char(' '));
    const QString linha20min = QStringList(20, QStringLiteral("item")).join(QLatin1Char(' '));
    const CasoEscopo casos[] = {
        {"capitalizados e separados", "H", {escopo("BOMBA", "BOMBA CENTRÍFUGA"), escopo("BASE", "BASE METÁLICA")}, false,
         {"Bomba centrífuga, Base metálica"}},
        {"descricao vazia nao acrescenta nada", "H", {escopo("BOMBA", ""), escopo("BASE", "BASE")}, false, {"Base"}},
        {"o que nao cabe na linha vai para a seguinte", "H", {escopo("X", a90), escopo("Y", b95)}, false,
         {cap90 + ",", cap95}},
        {"ate 100 com a descricao; o separador nao conta", "H", {escopo("X", a90), escopo("Y", c10)}, false,
         {cap90 + ", " + cap10}},
        {"nada fica de fora e a ordem se mantem", "H",
         {escopo("X", a90), escopo("Y", b95), escopo("Z", b95), escopo("W", "LUVA")}, false,
         {cap90 + ",", cap95 + ",", cap95 + ", Luva"}},
        {"texto longo quebra nas palavras", "H", {escopo("BOMBA", "BOMBA"), escopo("X", longo)}, false,
         {"Bomba,", linha20, linha20min, linha20min}},
        {"motor do cliente fora da horizontal", "H",
         {escopo("ACIONADOR", "MOTOR ELÉTRICO", "MOTOR CLIENTE"), escopo("BASE", "BASE")}, false, {"Base"}},
        // What the client supplies is in no maker's scope, on every family's page: it is named
        // his after the maker's items (the horizontal and slurry pages name their driver and
        // coupling in fields of their own).
        {"motor do cliente fora da polpa", "L",
         {escopo("ACIONADOR", "MOTOR", "MOTOR CLIENTE"), escopo("LUVA ELASTICA", "LUVA ELÁSTICA", "CLIENTE"),
          escopo("BASE", "BASE")},
         false, {"Base"}},
        {"manometro e luva do cliente fora da horizontal", "H",
         {escopo("MANOMETRO", "MANÔMETRO", {}, {}, {}, "CLIENTE"), escopo("LUVA ELASTICA", "LUVA ELÁSTICA", "CLIENTE"),
          escopo("MANOVACUOMETRO", "MANOVACUÔMETRO", {}, {}, {}, "WQB")},
         false, {"Manovacuômetro, Manômetro - CLIENTE"}},
        {"motor do cliente fora da vertical", "V",
         {escopo("MOTOR", "MOTOR", {}, {}, {}, "CLIENTE"), escopo("COLUNA", "COLUNA", {}, {}, {}, "WQB")}, false,
         {"Coluna, Motor - CLIENTE"}},
        {"o que nao esta incluso em escopo nenhum", "V",
         {escopo("COLUNA", "COLUNA", {}, {}, {}, "NAO INCLUSO"), escopo("MANIFOLD", "MANIFOLD", {}, {}, {}, "WQB")}, false,
         {"Manifold"}},
        {"motor da submersivel fora", "B", {escopo("MOTOR", "MOTOR"), escopo("CABO", "CABO")}, false, {"Cabo"}},
        {"motor da submersa fica", "S", {escopo("MOTOR", "MOTOR")}, false, {"Motor"}},
        {"sobressalentes com 110", "H", {escopo("X", a90)}, true, {cap90 + ", Sobressalentes"}},
        {"sobressalentes na segunda", "H", {escopo("X", a100), escopo("Y", b95)}, true,
         {cap100 + ",", cap95 + ", Sobressalentes"}},
        {"sobressalentes numa linha nova", "H", {escopo("X", a100), escopo("Y", a100)}, true,
         {cap100 + ",", cap100 + ",", "Sobressalentes"}},
        // A row saved without a description is named by its kind when the line's price sheet
        // shows it: its own family letter and a price, not a packing, a kit or a submersible
        // line's motor.
        {"sem descricao: o tipo", "H",
         {semDescricao("BOMBA", "H"), semDescricao("ACIONADOR", "H"), semDescricao("LUVA ELASTICA", "H", 0.0),
          semDescricao("SELO MECANICO", "H"), semDescricao("PLANO SELAGEM", "H"), semDescricao("PROTETOR", "H"),
          semDescricao("TESTES E ENSAIOS", "H")},
         false,
         {"Bomba, Motor elétrico, Luva elástica, Selo mecânico, Plano de selagem, Protetor do acoplamento,",
          "Testes e ensaios"}},
        {"sem descricao: so o que a planilha mostra", "H",
         {semDescricao("GAXETA", "H"), semDescricao("KIT", "H"), semDescricao("BASE", "H", QVariant()),
          semDescricao("SUPMONTAGEM", "E"), semDescricao("CABO", "H")},
         false, {"Cabo força"}},
        {"sem descricao: motor da submersa sim, da submersivel nao", "S",
         {semDescricao("BOMBA", "S"), semDescricao("MOTOR", "S"), semDescricao("BRACADEIRA", "S"),
          semDescricao("EMENDA", "S"), semDescricao("CORRENTE", "S")},
         false, {"Bomba, Motor elétrico, Abraçadeiras, Emenda para cabo, Corrente de içamento"}},
        {"sem descricao: tipo que a tabela nao conhece", "L", {semDescricao("ROTOR RESERVA", "L")}, false,
         {"Rotor reserva"}},
        // A word that holds a digit keeps its letters: a motor frame, a power, a gauge never read
        // small ("carc.200m" reads 200 metres).
        {"carcaca e potencia como guardadas", "H",
         {escopo("BASE", "BASE ESTRUTURAL PERFIL U ATÉ CARC.200M"), escopo("CABO", "CABO 3X10MM2 10CV")}, false,
         {"Base estrutural perfil u até CARC.200M, Cabo 3X10MM2 10CV"}},
        // The list that runs over two lines keeps the comma between its items at the break.
        {"a lista que segue na linha seguinte termina a linha com virgula", "H",
         {escopo("BOMBA", "BOMBA CENTRÍFUGA"), escopo("ACIONADOR", "MOTOR ELÉTRICO"),
          escopo("LUVA ELASTICA", "LUVA ELÁSTICA"), escopo("PROTETOR", "PROTETOR DO ACOPLAMENTO"),
          escopo("MANOVACUOMETRO", "MANOVACUÔMETRO"), escopo("BASE", "BASE"),
          escopo("PLANO SELAGEM", "PLANO DE SELAGEM"),
          escopo("TESTES E ENSAIOS", "TESTES E ENSAIOS")},
         false,
         {"Bomba centrífuga, Motor elétrico, Luva elástica, Protetor do acoplamento, Manovacuômetro, Base,",
          "Plano de selagem, Testes e ensaios"}},
    };
    auto ident = [](const QString& t) { return t; };
    for (const CasoEscopo& c : casos) {
        SCOPED_TRACE(c.nome);
        const fax::EscopoFax e = fax::escopoDaLinha(c.linhas, c.familia, vortiga::precos::RegraPreco::Planilha,
                                                    c.sobressalentes, Formato(), ident);
        EXPECT_EQ(e.linhas, c.esperado);
        for (const QString& l : e.linhas)
            EXPECT_LE(l.size(), 112);
    }

    // Measured, a line also keeps to the page's width (4400 canvas units from the left margin to
    // the frame's right end): at 50 units a character, two texts of 45 characters go on two lines.
    const auto largura = [](const QString& t) { return int(t.size()) * 50; };
    const QString a45 = QString(45, QLatin1Char('A')), b45 = QString(45, QLatin1Char('B'));
    const QString cap45a = QStringLiteral("A") + QString(44, QLatin1Char('a'));
    const QString cap45b = QStringLiteral("B") + QString(44, QLatin1Char('b'));
    EXPECT_EQ(fax::escopoDaLinha({escopo("X", a45), escopo("Y", b45)}, QStringLiteral("H"),
                                 vortiga::precos::RegraPreco::Planilha, false, Formato(), ident)
                  .linhas,
              QStringList{cap45a + ", " + cap45b});
    EXPECT_EQ(fax::escopoDaLinha({escopo("X", a45), escopo("Y", b45)}, QStringLiteral("H"),
                                 vortiga::precos::RegraPreco::Planilha, false, Formato(), ident, largura)
                  .linhas,
              (QStringList{cap45a + ",", cap45b}));
    // The closing comma is measured with its line: two texts that fill the width exactly without
    // it go on two lines, and no line runs past the frame with its comma.
    const QString a43 = QString(43, QLatin1Char('A')), b43 = QString(43, QLatin1Char('B'));
    const QString cap43a = QStringLiteral("A") + QString(42, QLatin1Char('a'));
    const QString cap43b = QStringLiteral("B") + QString(42, QLatin1Char('b'));
    const std::vector<QSqlRecord> tres{escopo("X", a43), escopo("Y", b43), escopo("Z", "LUVA")};
    const QStringList justas =
        fax::escopoDaLinha(tres, QStringLiteral("H"), vortiga::precos::RegraPreco::Planilha, false, Formato(), ident, largura).linhas;
    EXPECT_EQ(justas, (QStringList{cap43a + ",", cap43b + ", Luva"}));
    for (const QString& l : justas)
        EXPECT_LE(largura(l), 4400) << l.toStdString();
}

} // namespace
