// The foot of the simplified proposal: the prices of a line (every row of a priced kind summed,
// charges, deductions), the scope-of-supply lines and where the prices land on the page. On
// SQLite and (when configured) PostgreSQL.
#include "documents/FaxComum.h"
#include "documents/FaxPrecos.h"
#include "documents/FolhasDados.h"
#include "documents/PropostaFax.h"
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
        teste::insereLinhaFax(banco.db(), kNum, 1);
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

TEST_P(PrecosFax, CadaTipoSomaTodasAsSuasLinhasComEncargos)
{
    if (!bancoDisponivel())
        return;
    encargos(0.01, 0.01, 0.01, 0.01, 0.01); // 1,05
    const QSqlDatabase d = banco.db();
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("TESTES E ENSAIOS"), 1000, 1.2, 0.1);
    // A second row of the same kind (held under another family letter) is summed too.
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("TESTES E ENSAIOS"), 1000, 1.2, 0.1, QStringLiteral("P"));
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("ACIONADOR"), 1000, 1.2, 0.1);
    teste::insereAcessorioPreco(d, kNum, 1, QStringLiteral("MOTOR"), 200);

    const fax::PrecosFax h = precos(true);
    EXPECT_EQ(h.fatorEncargos, *Decimal::deTexto(QStringLiteral("1.05")));
    EXPECT_EQ(h.motor, Decimal{1134});
    EXPECT_EQ(h.testes, Decimal{2268});
    EXPECT_TRUE(h.supervisao.ehZero());
    EXPECT_EQ(Formato(QStringLiteral("R$")).dinheiro(h.motor), QStringLiteral("R$ 1.134,00"));
    // The submersible families price the "MOTOR" kind.
    EXPECT_EQ(precos(true, QStringLiteral("B")).motor, Decimal{210});
    EXPECT_EQ(precos(true, QStringLiteral("S")).motor, Decimal{210});
    EXPECT_EQ(precos(true, QStringLiteral("L")).motor, Decimal{1134});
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
    } casos[] = {{true, "9350"}, {false, "9750"}}; // two pumps: each carries half of 500 (+ 800)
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
            EXPECT_EQ(textoEm(pg, 1870, 5800), QStringLiteral("R$ %1,00").arg(c.testes ? "9.350" : "9.750"));
            EXPECT_EQ(textoEm(pg, 2450, 5950), QStringLiteral("Preço de Sup. de Montagem"));
            EXPECT_EQ(textoEm(pg, 3830, 5950), QStringLiteral("R$ 500,00"));
            EXPECT_EQ(textoEm(pg, 1300, 5950), c.testes ? QStringLiteral("R$ 800,00") : QStringLiteral("<nada>"));
            EXPECT_EQ(textoEm(pg, 2650, 5800), motor ? QStringLiteral("Preço do Motor") : QStringLiteral("<nada>"));
            EXPECT_EQ(textoEm(pg, 3400, 5800), motor ? QStringLiteral("R$ 3.000,00") : QStringLiteral("<nada>"));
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
        {1, false, "R$ 21.216,50"}, {1, true, "R$ 20.616,50"}, {2, false, "R$ 22.215,50"},
        {3, false, "R$ 22.548,50"}, {3, true, "R$ 22.348,50"},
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
        EXPECT_EQ(textoEm(pg, 1300, 5950), c.testes ? QStringLiteral("R$ 600,00") : QStringLiteral("<nada>"));
    }
}

// Every price the page prints apart is the line's rows of that kind for all their units: a manual
// line of two pumps with tests 2 x 1.575,00 prints the tests of both pumps, and each pump's price
// carries half of them; a line of one pump, the tests of one. The motor and the supervision count
// their quantities alike.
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
    };
    const Caso casos[] = {
        {1, "24373.37", "US$ 1,740.38", "US$ 22,633.00", "US$ 3,315.00"},
        {2, "48746.73", "US$ 3,480.75", "US$ 22,632.99", "US$ 6,630.00"},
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
        EXPECT_EQ(textoEm(pg, 1300, 5950), QString::fromLatin1(c.testes));
        EXPECT_EQ(textoEm(pg, 1870, 5800), QString::fromLatin1(c.unitario));
        EXPECT_EQ(textoEm(pg, 3400, 5800), QString::fromLatin1(c.motor));
    }

    // Three hours of supervision for two pumps: the three hours print apart, each pump carries half.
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
    // The pump first, then the others by kind; every row whole.
    const QString tudo = linhas.join(QStringLiteral(", "));
    int antes = -1;
    for (const char* t : {"BOMBA", "BASE", "LUVA ELASTICA", "PINTURA", "TESTES E ENSAIOS"}) {
        const QString cap = Capitaliza(QStringLiteral("%1 ").arg(QLatin1String(t)).leftJustified(45, QLatin1Char('X')));
        const int i = int(tudo.indexOf(cap));
        EXPECT_GT(i, antes) << t;
        antes = i;
    }
    // One line more than the page's two: the prices and the closing sentence one row lower.
    EXPECT_EQ(textoEm(pg, 250, 5900), QStringLiteral("Preço Unit. Conjunto Motobomba"));
    EXPECT_EQ(textoEm(pg, 2450, 6050), QStringLiteral("Preço de Sup. de Montagem"));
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
            const QString escopo = linhasDeEscopo(g.pagina(pagina++)).join(QStringLiteral(", "));
            int antes = -1;
            for (const QSqlRecord& a : acessoriosDaLinha(d, numero, kVersao, linha)) {
                const QString desc = db::text(a, QStringLiteral("DESCRICAO"));
                if (desc.isEmpty() || (db::text(a, QStringLiteral("ACESSORIO_PARA_BOMBA")) == QLatin1String("ACIONADOR") &&
                                       db::text(a, QStringLiteral("CA6")) == QLatin1String("MOTOR CLIENTE")))
                    continue;
                const QString t = Capitaliza(dic->traduz(desc, idioma));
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
    EXPECT_EQ(textoEm(pg, 250, 5950), QStringLiteral("Preço dos Testes"));
    EXPECT_EQ(textoEm(pg, 1300, 5950), QStringLiteral("R$ 800,00"));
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
                           {{QStringLiteral("VALOR_UNITARIO"), 500}, {QStringLiteral("FATOR"), 1}, {QStringLiteral("PERC_DESCONTO"), 0}});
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

QSqlRecord escopo(const QString& tipo, const QString& descricao, const QString& ca6 = {})
{
    QSqlRecord r;
    for (const char* c : {"ACESSORIO_PARA_BOMBA", "DESCRICAO", "CA6"})
        r.append(QSqlField(QLatin1String(c), QMetaType(QMetaType::QString)));
    r.setValue(0, tipo);
    r.setValue(1, descricao);
    r.setValue(2, ca6);
    return r;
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
        {"o que nao cabe na linha vai para a seguinte", "H", {escopo("X", a90), escopo("Y", b95)}, false, {cap90, cap95}},
        {"ate 100 com a descricao; o separador nao conta", "H", {escopo("X", a90), escopo("Y", c10)}, false,
         {cap90 + ", " + cap10}},
        {"nada fica de fora e a ordem se mantem", "H",
         {escopo("X", a90), escopo("Y", b95), escopo("Z", b95), escopo("W", "LUVA")}, false,
         {cap90, cap95, cap95 + ", Luva"}},
        {"texto longo quebra nas palavras", "H", {escopo("BOMBA", "BOMBA"), escopo("X", longo)}, false,
         {"Bomba", linha20, linha20min, linha20min}},
        {"motor do cliente fora da horizontal", "H",
         {escopo("ACIONADOR", "MOTOR ELÉTRICO", "MOTOR CLIENTE"), escopo("BASE", "BASE")}, false, {"Base"}},
        {"motor do cliente fica na polpa", "L", {escopo("ACIONADOR", "MOTOR", "MOTOR CLIENTE")}, false, {"Motor"}},
        {"motor da submersivel fora", "B", {escopo("MOTOR", "MOTOR"), escopo("CABO", "CABO")}, false, {"Cabo"}},
        {"motor da submersa fica", "S", {escopo("MOTOR", "MOTOR")}, false, {"Motor"}},
        {"sobressalentes com 110", "H", {escopo("X", a90)}, true, {cap90 + ", Sobressalentes"}},
        {"sobressalentes na segunda", "H", {escopo("X", a100), escopo("Y", b95)}, true,
         {cap100, cap95 + ", Sobressalentes"}},
        {"sobressalentes numa linha nova", "H", {escopo("X", a100), escopo("Y", a100)}, true,
         {cap100, cap100, "Sobressalentes"}},
    };
    auto ident = [](const QString& t) { return t; };
    for (const CasoEscopo& c : casos) {
        SCOPED_TRACE(c.nome);
        const fax::EscopoFax e = fax::escopoDaLinha(c.linhas, c.familia, c.sobressalentes, ident);
        EXPECT_EQ(e.linhas, c.esperado);
        for (const QString& l : e.linhas)
            EXPECT_LE(l.size(), 112);
    }
}

} // namespace
