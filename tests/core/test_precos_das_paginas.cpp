// What the pages of a line print of its price, in Portuguese, Spanish and English, on SQLite and
// PostgreSQL: a spare-parts line's page prints its own price once and the one set of parts it
// holds; a motor prints apart on the simplified proposal and the price sheet by one rule (never a
// "ZOQ" line's); every printed unit price times its quantity makes the printed total, or the page
// says the rounding right under the figure it concerns (the simplified proposal's set price, the
// price sheet's set row, each part of the spare-parts list).
#include "db/Sql.h"
#include "documents/ConsultaProposta.h"
#include "documents/Formato.h"
#include "documents/Paginas.h"
#include "documents/PropostaCompleta.h"
#include "documents/PropostaFax.h"
#include "pricing/PrecoLinha.h"
#include "translation/Dicionario.h"
#include "support/DadosFax.h"
#include "support/TesteBanco.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace vortiga;
using namespace vortiga::documentos;
using curvas::CanvasGravador;

namespace {

const QString kNum = QStringLiteral("PRECO-1");
const QString kVersao = QStringLiteral("0");
const QDate kHoje(2026, 12, 13);

// Every text a recorded page draws, in the order drawn.
std::vector<const CanvasGravador::Comando*> textosDe(const CanvasGravador& g)
{
    std::vector<const CanvasGravador::Comando*> r;
    for (const auto& c : g.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto)
            r.push_back(&c);
    return r;
}

// The text drawn right after `legenda` on a page; nothing when the page does not draw it.
std::optional<QString> depoisDe(const CanvasGravador& g, const QString& legenda)
{
    const auto t = textosDe(g);
    for (size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i]->texto == legenda)
            return t[i + 1]->texto;
    return std::nullopt;
}

bool desenha(const CanvasGravador& g, const QString& texto)
{
    for (const auto* c : textosDe(g))
        if (c->texto == texto)
            return true;
    return false;
}

// The amounts a page prints in the proposal's currency.
QStringList valores(const CanvasGravador& g)
{
    QStringList r;
    for (const auto* c : textosDe(g))
        if (c->texto.startsWith(QStringLiteral("US$ ")))
            r << c->texto;
    return r;
}

class PrecosDasPaginas : public teste::TesteComBanco {
protected:
    void preenche() override
    {
        teste::insereProposta(d(), kNum, QStringLiteral("US$"));
        teste::insereLinhaFax(d(), kNum, 1, QStringLiteral("H"), QStringLiteral("M"), QStringLiteral("ZQX"));
        teste::insereHorizontal(d(), kNum, 1);
        dic = Dicionario::le(d());
    }

    QString tr(const char* t, quint8 idioma) const { return dic->traduz(QString::fromUtf8(t), idioma); }
    Formato formato(quint8 idioma) const { return Formato::doIdioma(idioma, QStringLiteral("US$")); }

    PaginasGravadas fax(quint8 idioma, std::optional<int> linha, bool motor = false, bool testes = false) const
    {
        PedidoFax p;
        p.chave = {kNum, kVersao};
        p.linha = linha;
        p.divisor = 1;
        p.idioma = p.idiomaFormulario = idioma;
        p.precoMotor = motor;
        p.precoTestes = testes;
        p.hoje = kHoje;
        PaginasGravadas g(1);
        desenhaPropostaFax(g, d(), p);
        return g;
    }

    // The price sheet of the proposal, the motor apart.
    relatorio::Documento planilha(quint8 idioma) const
    {
        EntradaParte e;
        e.ctx.chave = {kNum, kVersao};
        e.ctx.idioma = idioma;
        e.ctx.precoMotorSeparado = true;
        e.hoje = kHoje;
        e.pasta = textos.path();
        return parteComercial(d(), e, {DocComercial::Precos});
    }

    void linha(int item, const teste::Colunas& colunas) const
    {
        teste::atualiza(d(), QStringLiteral("LINHA_PROPOSTA"), kNum, kVersao, item, colunas);
    }

    void acessorio(int item, const char* tipo, int quantidade, double valor) const
    {
        teste::insereAcessorio(d(), kNum, kVersao, item, QLatin1String(tipo), {},
                               {{QStringLiteral("QUANTIDADE"), quantidade},
                                {QStringLiteral("VALOR_UNITARIO"), valor},
                                {QStringLiteral("FATOR"), 1.0},
                                {QStringLiteral("PERC_DESCONTO"), 0.0}});
    }

    std::shared_ptr<const Dicionario> dic;
    QTemporaryDir textos;
};

const char* const kJogo[] = {"1 jogo", "1 juego", "1 set"};

} // namespace

// The spare-parts line names in LINHA_VINCULO the pump line it serves: its page prints its own
// price once, as one unit of the one set of parts it holds, never the pump line's set price as
// "Preço de Sobressalentes"; the pump line's page, tied to it, prints the parts' price under that
// caption. The preview of the line says what it holds as its page does.
TEST_P(PrecosDasPaginas, PaginaDeSobressalentesImprimeSoOSeuPreco)
{
    linha(1, {{QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), 4916.0}, {QStringLiteral("LINHA_VINCULO"), QString()}});
    teste::insereLinhaFax(d(), kNum, 4, QStringLiteral("P"), QStringLiteral("M"), QStringLiteral("SOBRESSALENTES"));
    linha(4, {{QStringLiteral("QTD_BOMBAS"), 0},
              {QStringLiteral("VALOR_UNITARIO"), 529.0},
              {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), 529.0},
              {QStringLiteral("LINHA_VINCULO"), QStringLiteral("1")}});
    for (quint8 idioma = 0; idioma < 3; ++idioma) {
        SCOPED_TRACE(int(idioma));
        const QString preco = formato(idioma).dinheiro(Decimal(529));
        // Tied one way (the parts name the pump line) and both ways: the same page.
        for (const QString& vinculoDaBomba : {QString(), QStringLiteral("4")}) {
            linha(1, {{QStringLiteral("LINHA_VINCULO"), vinculoDaBomba}});
            const PaginasGravadas g = fax(idioma, 4);
            ASSERT_EQ(g.paginas(), 1);
            const CanvasGravador& p = g.pagina(0);
            EXPECT_EQ(valores(p), QStringList{preco});
            EXPECT_EQ(depoisDe(p, tr("Preço Unitário", idioma)), preco);
            EXPECT_FALSE(desenha(p, tr("Preço de Sobressalentes", idioma)));
            EXPECT_EQ(depoisDe(p, tr("Quantidade:", idioma)), QString::fromUtf8(kJogo[idioma]));
            // Its scope names what it supplies.
            EXPECT_TRUE(desenha(p, tr("Sobressalentes", idioma)));
        }
        // The pump line tied to it prints the parts' price apart; the whole proposal prints the
        // parts on the pump line's page only.
        const PaginasGravadas todas = fax(idioma, std::nullopt);
        ASSERT_EQ(todas.paginas(), 1);
        EXPECT_EQ(depoisDe(todas.pagina(0), tr("Preço de Sobressalentes", idioma)), preco);
        EXPECT_EQ(depoisDe(todas.pagina(0), tr("Quantidade:", idioma)), QStringLiteral("2"));

        const ConsultaProposta c =
            leConsultaProposta(d(), {kNum, kVersao}, 4, idioma, [this, idioma](const QString& t) { return dic->traduz(t, idioma); });
        ASSERT_EQ(c.paginas.size(), 1u);
        EXPECT_EQ(c.paginas[0].quantidade, tr("Quantidade:", idioma) + QLatin1Char(' ') + QString::fromUtf8(kJogo[idioma]));
    }
}

// The demo proposal in dollars whose spare-parts line (stored 529) names its pump line (a set price
// of 4 916): that line's page, alone and in the whole proposal, prints 529 once and "1 jogo".
TEST_P(PrecosDasPaginas, DemonstracaoSobressalentesEmDolares)
{
    const auto l = db::first(d(),
                             "SELECT L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA, L.VALOR_UNIT_LIN_PROPOSTA FROM "
                             "LINHA_PROPOSTA L JOIN PROPOSTA P ON P.NUM_PROPOSTA = L.NUM_PROPOSTA AND P.VERSAO_PROPOSTA = "
                             "L.VERSAO_PROPOSTA WHERE L.TIPO_DATASHEET = 'P' AND P.MOEDA = 'US$' AND L.MODELO = "
                             "'SOBRESSALENTES' ORDER BY L.NUM_PROPOSTA");
    ASSERT_TRUE(l);
    const ChaveProposta chave{l->value(0).toString(), l->value(1).toString()};
    const int item = l->value(2).toInt();
    for (const quint8 idioma : {quint8(0), quint8(2)}) {
        SCOPED_TRACE(int(idioma));
        const QString preco = formato(idioma).dinheiro(*Decimal::deDouble(l->value(3).toDouble()));
        for (const std::optional<int> linha : {std::optional<int>(item), std::optional<int>()}) {
            PedidoFax p;
            p.chave = chave;
            p.linha = linha;
            p.divisor = 1;
            p.idioma = p.idiomaFormulario = idioma;
            p.hoje = kHoje;
            PaginasGravadas g(1);
            const int paginas = desenhaPropostaFax(g, d(), p);
            const std::vector<int> itens = linhasDoFax(d(), p);
            ASSERT_EQ(int(itens.size()), paginas);
            const auto i = std::find(itens.begin(), itens.end(), item);
            ASSERT_NE(i, itens.end());
            const CanvasGravador& pg = g.pagina(int(i - itens.begin()));
            EXPECT_EQ(valores(pg), QStringList{preco});
            EXPECT_EQ(depoisDe(pg, tr("Quantidade:", idioma)), QString::fromUtf8(kJogo[idioma]));
        }
    }
}

// One rule prints a line's motor apart: on the simplified proposal ("Preço do Motor por Conjunto")
// and on the price sheet (its motor row) alike, the same figure, and never for the model "ZOQ".
TEST_P(PrecosDasPaginas, MotorAparteNumaSoRegraNasDuasPaginas)
{
    acessorio(1, "ACIONADOR", 2, 1500);
    for (const char* modelo : {"ZOQ", "ZQX"}) {
        linha(1, {{QStringLiteral("MODELO"), QLatin1String(modelo)}});
        const bool aparte = QLatin1String(modelo) != QLatin1String("ZOQ");
        for (quint8 idioma = 0; idioma < 3; ++idioma) {
            SCOPED_TRACE(std::string(modelo) + " " + std::to_string(idioma));
            const std::optional<QString> noFax = depoisDe(fax(idioma, 1, true).pagina(0), tr("Preço do Motor por Conjunto", idioma));
            const relatorio::Documento doc = planilha(idioma);
            ASSERT_FALSE(doc.paginas.empty());
            const QString naPlanilha = doc.paginas[0].texto(QStringLiteral("qrlMotorUnitario"));
            EXPECT_EQ(noFax.has_value(), aparte);
            EXPECT_EQ(!naPlanilha.isEmpty(), aparte);
            if (aparte) {
                EXPECT_EQ(noFax.value_or(QString()), naPlanilha);
            }
            EXPECT_EQ(precos::motorImpressoAparte(true, QLatin1String(modelo), precos::MotorDaLinha{Decimal(1), Decimal(2), 2, {}}),
                      aparte);
        }
    }
}

// The demo's "ZOQ" line whose motor is priced: neither page prints its motor apart, in Spanish.
TEST_P(PrecosDasPaginas, DemonstracaoZoqSemMotorAparte)
{
    const auto l = db::first(d(),
                             "SELECT L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA FROM LINHA_PROPOSTA L WHERE "
                             "L.MODELO = 'ZOQ' AND EXISTS (SELECT 1 FROM ACESSORIO_LIN_PROPOSTA A WHERE A.NUM_PROPOSTA = "
                             "L.NUM_PROPOSTA AND A.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA AND A.LINHA_PROPOSTA = "
                             "L.LINHA_PROPOSTA AND A.TIPO_DATASHEET = L.TIPO_DATASHEET AND A.ACESSORIO_PARA_BOMBA IN "
                             "('ACIONADOR', 'MOTOR') AND A.VALOR_UNITARIO > 0) ORDER BY L.NUM_PROPOSTA, L.LINHA_PROPOSTA");
    ASSERT_TRUE(l);
    const ChaveProposta chave{l->value(0).toString(), l->value(1).toString()};
    const int item = l->value(2).toInt();
    const quint8 espanhol = 1;
    PedidoFax p;
    p.chave = chave;
    p.linha = item;
    p.divisor = 1;
    p.idioma = p.idiomaFormulario = espanhol;
    p.precoMotor = true;
    p.hoje = kHoje;
    PaginasGravadas g(1);
    ASSERT_EQ(desenhaPropostaFax(g, d(), p), 1);
    EXPECT_FALSE(depoisDe(g.pagina(0), tr("Preço do Motor por Conjunto", espanhol)));
    EntradaParte e;
    e.ctx.chave = chave;
    e.ctx.idioma = espanhol;
    e.ctx.precoMotorSeparado = true;
    e.hoje = kHoje;
    e.pasta = textos.path();
    const relatorio::Documento doc = parteComercial(d(), e, {DocComercial::Precos});
    // The line's row: the items of its band, from its item number to the next line's.
    bool achado = false;
    for (const relatorio::Pagina& pg : doc.paginas) {
        bool daLinha = false;
        for (const relatorio::ItemPosto& it : pg.itens) {
            if (it.nome == QLatin1String("qrlItem"))
                daLinha = it.texto == QString::number(item);
            achado = achado || daLinha;
            if (daLinha && (it.nome == QLatin1String("qrlMotorTotal") || it.nome == QLatin1String("qrlMotorUnitario"))) {
                EXPECT_TRUE(it.texto.isEmpty()) << it.texto.toStdString();
            }
        }
    }
    EXPECT_TRUE(achado);
}

// A line of 3 pumps of 13 934 with a supervision of 852,12: its set price prints 4 360,63, and
// 3 x 4 360,63 + 852,12 makes 13 934,01; the page says so right under the set price, the prices
// below it one line lower. A line whose printed prices make its total says nothing.
TEST_P(PrecosDasPaginas, FaxDizOArredondamentoSobOPrecoDoConjunto)
{
    linha(1, {{QStringLiteral("QTD_BOMBAS"), 3},
              {QStringLiteral("VALOR_UNITARIO"), 13934.0},
              {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), 13934.0 / 3}});
    acessorio(1, "SUPMONTAGEM", 1, 852.12); // no packing, freight or financial charge on it
    const char* const notas[] = {
        "Arredondado ao centavo: 3 x US$ 4.360,63 + US$ 852,12 = US$ 13.934,01; total do item US$ 13.934,00.",
        "Redondeado al centavo: 3 x US$ 4.360,63 + US$ 852,12 = US$ 13.934,01; total del ítem US$ 13.934,00.",
        "Rounded to the cent: 3 x US$ 4,360.63 + US$ 852.12 = US$ 13,934.01; item total US$ 13,934.00.",
    };
    for (quint8 idioma = 0; idioma < 3; ++idioma) {
        SCOPED_TRACE(int(idioma));
        const PaginasGravadas g = fax(idioma, 1);
        const CanvasGravador& p = g.pagina(0);
        const Formato f = formato(idioma);
        EXPECT_EQ(depoisDe(p, tr("Preço Unit. Conjunto Motobomba", idioma)), f.dinheiro(*Decimal::deTexto(QStringLiteral("4360.63"))));
        EXPECT_EQ(depoisDe(p, tr("Preço de Sup. de Montagem (total do item)", idioma)),
                  f.dinheiro(*Decimal::deTexto(QStringLiteral("852.12"))));
        int yUnitario = -1, yNota = -1, ySupervisao = -1;
        for (const auto* c : textosDe(p)) {
            if (c->texto == tr("Preço Unit. Conjunto Motobomba", idioma))
                yUnitario = c->oy1;
            if (c->texto == QString::fromUtf8(notas[idioma])) {
                yNota = c->oy1;
                EXPECT_EQ(c->ox1, 250);
            }
            if (c->texto == tr("Preço de Sup. de Montagem (total do item)", idioma))
                ySupervisao = c->oy1;
        }
        EXPECT_LT(yUnitario, yNota);
        EXPECT_LT(yNota, ySupervisao);
    }
    // One pump of 13 081,88 and the supervision: 13 081,88 + 852,12 is the total.
    linha(1, {{QStringLiteral("QTD_BOMBAS"), 1}, {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), 13934.0}});
    for (quint8 idioma = 0; idioma < 3; ++idioma) {
        const PaginasGravadas g = fax(idioma, 1);
        for (const auto* c : textosDe(g.pagina(0)))
            EXPECT_FALSE(c->texto.startsWith(tr("Arredondado ao centavo:", idioma))) << c->texto.toStdString();
    }
}

// Each part of the spare-parts list prints its unit price to the cent and its total as the quantity
// times that price: 2 x 142,425 prints 142,43 and 284,86 (not 284,85), in each language's numbers.
TEST(ListaDeSobressalentes, TotalDaPecaEAQuantidadeVezesOPrecoImpresso)
{
    precos::EncargosLinha encargos;
    encargos.percentuais = precos::percentuaisPadrao(); // 1 + 5,5 %
    const std::vector<PecaEntrada> pecas{{QStringLiteral("2"), QStringLiteral("ROTOR"), QStringLiteral("BRONZE"), 135.0, 1, 0},
                                         {QStringLiteral("3"), QStringLiteral("EIXO"), QStringLiteral("AÇO"), 2842.38, 1, 0}};
    struct Caso {
        quint8 idioma;
        const char *unitario1, *total1, *unitario2, *total2;
    };
    const Caso casos[] = {{0, "142,43", "284,86", "2.998,71", "8.996,13"},
                          {1, "142,43", "284,86", "2.998,71", "8.996,13"},
                          {2, "142.43", "284.86", "2,998.71", "8,996.13"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.idioma));
        const ListaSobressalentes l = calculaSobressalentes(pecas, encargos, Formato::doIdioma(c.idioma));
        ASSERT_EQ(l.pecas.size(), 2u);
        EXPECT_EQ(l.pecas[0].unitario, QLatin1String(c.unitario1));
        EXPECT_EQ(l.pecas[0].total, QLatin1String(c.total1));
        EXPECT_EQ(l.pecas[1].unitario, QLatin1String(c.unitario2));
        EXPECT_EQ(l.pecas[1].total, QLatin1String(c.total2));
        // The list's total is the sum of the totals it prints.
        EXPECT_EQ(l.soma, *Decimal::deTexto(QStringLiteral("9280.99")));
    }
}

// The price sheet says the rounding of a set row right under that row, above the motor row that
// follows it (3 pumps: 12 860 prints 4 286,67 each, "Total arredondado de US$ 12.860,01"); a line
// without a motor row has the note under its row as well.
TEST_P(PrecosDasPaginas, PlanilhaDizOArredondamentoSobALinhaDoConjunto)
{
    linha(1, {{QStringLiteral("QTD_BOMBAS"), 3},
              {QStringLiteral("VALOR_UNITARIO"), 21206.0},
              {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), 21206.0 / 3}});
    acessorio(1, "ACIONADOR", 1, 7912); // 8 347,16 with the charges: 2 782 a set
    const char* const notas[] = {"Total arredondado de US$ 12.860,01", "Total redondeado de US$ 12.860,01",
                                 "Total rounded from US$ 12,860.01"};
    for (quint8 idioma = 0; idioma < 3; ++idioma) {
        SCOPED_TRACE(int(idioma));
        const relatorio::Documento doc = planilha(idioma);
        ASSERT_FALSE(doc.paginas.empty());
        const relatorio::Pagina& p = doc.paginas[0];
        const relatorio::ItemPosto* total = p.procura(QStringLiteral("qrlTotal"));
        const relatorio::ItemPosto* nota = p.procura(QStringLiteral("qrlArredondamento"));
        const relatorio::ItemPosto* motor = p.procura(QStringLiteral("qrlMotorTotal"));
        ASSERT_TRUE(total && nota && motor);
        EXPECT_EQ(total->texto, formato(idioma).dinheiro(Decimal(12860)));
        EXPECT_EQ(nota->texto, QString::fromUtf8(notas[idioma]));
        EXPECT_EQ(motor->texto, formato(idioma).dinheiro(Decimal(8346)));
        // Under the set row, above the motor row: nothing of one runs into the other.
        EXPECT_GE(nota->y, total->y + total->altura) << total->y << " " << total->altura << " " << nota->y;
        EXPECT_GE(motor->y, nota->y + nota->altura) << nota->altura << " " << motor->y;
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, PrecosDasPaginas, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
