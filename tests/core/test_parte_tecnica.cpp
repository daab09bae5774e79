// The technical part of the complete proposal: the spare-parts prices, the drawings lists and test
// plans per line continued over further pages, the inspection column, the technical annexes as
// typed, the composite's order (the painting plans of the families present, no section without
// anything to print) and the chosen version only. On SQLite and (when configured) on
// PostgreSQL.
#include "db/Sql.h"
#include "documents/CurvaProposta.h"
#include "documents/PropostaCompleta.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/DadosTecnica.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QTemporaryDir>

#include <limits>
#include <set>

using namespace vortiga;
using namespace vortiga::documentos;
using teste::BancoTeste;

namespace {

using teste::kNumeroTecnica;
const QString& kNumero = kNumeroTecnica;
const ChaveProposta kVersao1{kNumero, QStringLiteral("1")};

// A line's charges in the sheet's order (packing, freight, financial, other, commission).
precos::EncargosLinha encargos(const char* embalagem, const char* frete, const char* financeiro, const char* outros,
                               const char* comissao)
{
    precos::EncargosLinha e;
    e.percentuais = {*Decimal::deTexto(QLatin1String(embalagem)), *Decimal::deTexto(QLatin1String(frete)),
                     *Decimal::deTexto(QLatin1String(financeiro)), *Decimal::deTexto(QLatin1String(outros)),
                     *Decimal::deTexto(QLatin1String(comissao))};
    return e;
}

// Spanish words of the test: anything else stays as it is.
QString espanhol(const QString& t)
{
    static const QHash<QString, QString> d{
        {QStringLiteral("COM"), QStringLiteral("CON")},
        {QStringLiteral("SEM"), QStringLiteral("SIN")},
        {QStringLiteral("COM INSPETOR"), QStringLiteral("CON INSPECTOR")},
        {QStringLiteral("SEM INSPETOR"), QStringLiteral("SIN INSPECTOR")},
        {QStringLiteral("AGUA STD"), QStringLiteral("AGUA STD ES")},
        {QStringLiteral("ADERENCIA"), QStringLiteral("ADHERENCIA")},
        {QStringLiteral("VISUAL"), QStringLiteral("VISUAL ES")},
        {QStringLiteral("DESENHO 01"), QStringLiteral("PLANO 01")},
        {QStringLiteral("TESTE 01"), QStringLiteral("PRUEBA 01")},
        {QStringLiteral("MANUAL DE OPERAÇÃO"), QStringLiteral("manual de operación")},
        {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE ES")},
    };
    return d.value(t, t);
}

EntradaParte entrada(int item = 0)
{
    EntradaParte e;
    e.ctx.chave = kVersao1;
    e.ctx.linha = item;
    e.ctx.idioma = 1;
    e.hoje = QDate(2031, 5, 7);
    e.traduz = espanhol;
    return e;
}

// The pages of the named report.
std::vector<const relatorio::Pagina*> paginasDe(const relatorio::Documento& doc, const QString& nome)
{
    std::vector<const relatorio::Pagina*> p;
    for (const relatorio::Pagina& pg : doc.paginas)
        if (pg.relatorio == nome)
            p.push_back(&pg);
    return p;
}

} // namespace

// ------------------------------------------------------------------------------------------------
// Spare-parts prices, without a database.

TEST(Sobressalentes, PrecosDasPecas)
{
    const precos::EncargosLinha pc = encargos("0.05", "0.05", "0.04", "0.03", "0.03");
    struct Caso {
        const char* quantidade;
        std::optional<double> valor;
        double fator, desconto;
        const char *unitario, *total;
    };
    const Caso casos[] = {
        {"2", 100.0, 1.5, 0.1, "162,00", "324,00"},   // 100 x 1.5 x 0.9 x 1.2
        {"1", 1000.0, 1.0, 0.0, "1.200,00", "1.200,00"},
        {"3", 0.005, 1.0, 0.0, "0,01", "0,03"},        // 0.006 prints 0,01: three of them as printed
        {"1", 1e7, 1.0, 0.0, "12.000.000,00", "12.000.000,00"}, // never in exponent form
        {"", 100.0, 1.0, 0.0, "120,00", ""},           // no quantity: no total
        {"2", std::nullopt, 1.0, 0.0, "", ""},         // no price: nothing
    };
    for (const Caso& c : casos) {
        const ListaSobressalentes l =
            calculaSobressalentes({{QString::fromLatin1(c.quantidade), QStringLiteral("P"), QStringLiteral("M"), c.valor,
                                    c.fator, c.desconto}},
                                  pc, Formato::doIdioma(0));
        ASSERT_EQ(l.pecas.size(), 1u);
        EXPECT_EQ(l.pecas[0].unitario, QString::fromUtf8(c.unitario)) << c.quantidade;
        EXPECT_EQ(l.pecas[0].total, QString::fromUtf8(c.total)) << c.quantidade;
        EXPECT_EQ(l.pecas[0].quantidade, QString::fromLatin1(c.quantidade));
    }
}

TEST(Sobressalentes, TotalDaLista)
{
    const precos::EncargosLinha pc = encargos("0.05", "0.05", "0.04", "0.03", "0.03");
    const ListaSobressalentes l = calculaSobressalentes(
        {{QStringLiteral("2"), QStringLiteral("SELO"), {}, 100.0, 1.5, 0.1},
         {QStringLiteral("1"), QStringLiteral("ROTOR"), {}, 1000.0, 1.0, 0.0},
         {QStringLiteral("5"), QStringLiteral("SEM PREÇO"), {}, std::nullopt, 1.0, 0.0}},
        pc, Formato::doIdioma(0));
    EXPECT_EQ(l.total, QStringLiteral("1.524,00"));
    EXPECT_EQ(l.soma, Decimal(1524));
    EXPECT_DOUBLE_EQ(l.valorTotal, 1524.0);
    EXPECT_EQ(calculaSobressalentes({}, pc, Formato::doIdioma(0)).total, QStringLiteral("0,00"));
    // In an English document the same list: decimal point, thousands comma.
    const ListaSobressalentes en = calculaSobressalentes(
        {{QStringLiteral("2"), QStringLiteral("SELO"), {}, 100.0, 1.5, 0.1},
         {QStringLiteral("1"), QStringLiteral("ROTOR"), {}, 1000.0, 1.0, 0.0}},
        pc, Formato::doIdioma(2));
    EXPECT_EQ(en.total, QStringLiteral("1,524.00"));
}

// The list's total is the value the line stores; when the parts' sum as printed differs from it
// (the price build-up truncates the exact sum and adds its rounding value), that sum and the
// rounding between them print above it, so that the list adds up to the figure of the offer's
// other pages.
TEST(Sobressalentes, TotalDaListaEOValorDaLinha)
{
    const precos::EncargosLinha pc = encargos("0", "0", "0", "0", "0");
    // 4141,263333 prints 4141,26: three of them 12423,78; the build-up sheet stores TRUNC of the
    // exact 12423,79: 12423.
    const std::vector<PecaEntrada> pecas{{QStringLiteral("3"), QStringLiteral("ROTOR"), {}, 4141.263333, 1.0, 0.0}};
    struct Caso {
        quint8 idioma;
        std::optional<double> valorDaLinha;
        const char *total, *soma, *arredondamento;
    };
    const Caso casos[] = {
        {0, 12423.0, "12.423,00", "12.423,78", "-0,78"},
        {2, 12423.0, "12,423.00", "12,423.78", "-0.78"},
        {0, 12500.0, "12.500,00", "12.423,78", "76,22"},  // a rounding value added on the sheet
        {0, 12423.78, "12.423,78", "", ""},               // the sum as it prints: nothing between
        {0, std::nullopt, "12.423,78", "", ""},           // no value stored: the sum
    };
    for (const Caso& c : casos) {
        const std::optional<Decimal> valor = c.valorDaLinha ? Decimal::deDouble(*c.valorDaLinha) : std::nullopt;
        const ListaSobressalentes l = calculaSobressalentes(pecas, pc, Formato::doIdioma(c.idioma), valor);
        EXPECT_EQ(l.total, QString::fromUtf8(c.total)) << c.total;
        EXPECT_EQ(l.somaPecas, QString::fromUtf8(c.soma)) << c.total;
        EXPECT_EQ(l.arredondamento, QString::fromUtf8(c.arredondamento)) << c.total;
    }
}

TEST(Sobressalentes, TextoDaInspecao)
{
    // By the code: Portuguese prints the short words, the other languages the inspection's own
    // words (never the generic "SEM", which reads "none" elsewhere).
    struct Caso {
        const char* tipo;
        quint8 idioma;
        const char* esperado;
    };
    const Caso casos[] = {{"C", 0, "COM"},           {"S", 0, "SEM"},           {"D", 0, ""},
                          {"C", 1, "CON INSPECTOR"}, {"S", 1, "SIN INSPECTOR"}, {"D", 1, ""},
                          {"X", 1, "X"},             {"", 1, ""},               {"S", 7, "SEM"}};
    for (const Caso& c : casos)
        EXPECT_EQ(textoInspecao(QString::fromLatin1(c.tipo), c.idioma, espanhol), QString::fromLatin1(c.esperado))
            << c.tipo << " " << int(c.idioma);
}

TEST(Sobressalentes, DetalheDoTestePalavraAPalavra)
{
    const QString sep(QChar(0x00A4));
    struct Caso {
        QString detalhe, esperado;
    };
    const Caso casos[] = {
        {QStringLiteral("AGUA STD"), QStringLiteral("AGUA STD ES")},
        {QStringLiteral("ADERENCIA") + sep + QStringLiteral("VISUAL"), QStringLiteral("ADHERENCIA") + sep + QStringLiteral("VISUAL ES")},
        {QStringLiteral("250"), QStringLiteral("250")},
        {QString(), QString()},
        {QStringLiteral("VISUAL") + sep, QStringLiteral("VISUAL ES") + sep},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(textoDetalheTeste(c.detalhe, espanhol), c.esperado) << c.detalhe.toStdString();
}

TEST(Sobressalentes, OrdemDosDocumentos)
{
    PartesProposta p;
    p.capaTec = p.complTec = p.dsheet = p.pintura = p.anexosTec = p.desenhos = p.pcq = true;
    const std::set<PlanoPintura> todos{PlanoPintura::HV1, PlanoPintura::HV2, PlanoPintura::S, PlanoPintura::B};
    const std::vector<DocTecnico> esperado{DocTecnico::Capa,        DocTecnico::Complemento, DocTecnico::Sobressalentes,
                                           DocTecnico::PlanoPinB,   DocTecnico::PlanoPinHV1, DocTecnico::PlanoPinHV2,
                                           DocTecnico::PlanoPinS,   DocTecnico::Anexos,      DocTecnico::Desenhos,
                                           DocTecnico::Pcq};
    EXPECT_EQ(documentosTecnicos(p, todos), esperado);
    // Only the plans the lines need, in the same order.
    struct Caso {
        std::set<PlanoPintura> planos;
        std::vector<DocTecnico> esperado;
    };
    const Caso casos[] = {
        {{PlanoPintura::HV1}, {DocTecnico::PlanoPinHV1}},
        {{PlanoPintura::S, PlanoPintura::HV2}, {DocTecnico::PlanoPinHV2, DocTecnico::PlanoPinS}},
        {{}, {}},
    };
    PartesProposta so;
    so.pintura = true;
    for (const Caso& c : casos)
        EXPECT_EQ(documentosTecnicos(so, c.planos), c.esperado);
    EXPECT_TRUE(documentosTecnicos(PartesProposta{}, todos).empty());
}

// ------------------------------------------------------------------------------------------------
// The pages, on each database.

class ParteTecnica : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        teste::insereParteTecnica(banco.db());
    }
    relatorio::Documento monta(const std::vector<DocTecnico>& docs, int item = 0)
    {
        return parteTecnica(banco.db(), entrada(item), docs);
    }
    BancoTeste banco{BancoTeste::Adiado{}};
};

TEST_P(ParteTecnica, SobressalentesDeCadaLinhaP)
{
    const relatorio::Documento doc = monta({DocTecnico::Sobressalentes});
    const auto paginas = paginasDe(doc, QStringLiteral("Sobressalentes"));
    // Line 3 only: line 5 has no parts, version 0's line 3 is not printed.
    ASSERT_EQ(paginas.size(), 1u);
    const relatorio::Pagina& p = *paginas[0];
    const QStringList t = p.textos();
    EXPECT_TRUE(t.contains(QStringLiteral("162,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("324,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("1.200,00")));
    EXPECT_EQ(p.texto(QStringLiteral("qrlTotal")), QStringLiteral("1.524,00"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlTotalLista")), QStringLiteral("Total =>"));
    // The header: the chosen version's proposal, the line's own values.
    EXPECT_EQ(p.texto(QStringLiteral("qrlCliente")), QStringLiteral("CLIENTE NOVO"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlReferencia")), QStringLiteral("REF-1"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlProposta")), kNumero);
    EXPECT_EQ(p.texto(QStringLiteral("qrlItem")), QStringLiteral("3"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlTag")), QStringLiteral("TAG-3"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlModelo")), QStringLiteral("ZOQ"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlTamanho")), QStringLiteral("50-200"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlMoeda")), QStringLiteral("R$"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlObs1")), QStringLiteral("Obs um 1"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlObs2")), QStringLiteral("Obs dois 1"));
    EXPECT_FALSE(t.contains(QStringLiteral("PECA DA VERSAO ZERO")));
    // Parts in their sequence: the mechanical seal (1) before the impeller (2).
    EXPECT_LT(t.indexOf(QStringLiteral("SELO MECÂNICO")), t.indexOf(QStringLiteral("ROTOR")));

    // With an item: that line only, and nothing for a line that is not "P".
    EXPECT_EQ(paginasDe(monta({DocTecnico::Sobressalentes}, 3), QStringLiteral("Sobressalentes")).size(), 1u);
    EXPECT_TRUE(monta({DocTecnico::Sobressalentes}, 1).vazio());
}

// The printed list ends on the value the line stores, the parts' sum and the rounding above it, in
// each language.
TEST_P(ParteTecnica, SobressalentesTerminamNoValorDaLinha)
{
    // The parts of line 3 sum 1524 with the proposal's charges; the line stores 1500.
    db::exec(banco.db(),
             "UPDATE LINHA_PROPOSTA SET VALOR_UNIT_LIN_PROPOSTA = 1500 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '1' "
             "AND LINHA_PROPOSTA = 3",
             {kNumero});
    struct Caso {
        quint8 idioma;
        const char *somaLeg, *arredLeg, *soma, *arred, *total;
    };
    const Caso casos[] = {
        {0, "Soma das Peças", "Arredondamento", "1.524,00", "-24,00", "1.500,00"},
        {1, "Suma de las Piezas", "Redondeo", "1.524,00", "-24,00", "1.500,00"},
        {2, "Parts Total", "Rounding", "1,524.00", "-24.00", "1,500.00"},
    };
    for (const Caso& c : casos) {
        EntradaParte e = entrada();
        e.ctx.idioma = c.idioma;
        e.traduz = {}; // the dictionary
        const relatorio::Documento doc = parteTecnica(banco.db(), e, {DocTecnico::Sobressalentes});
        const auto paginas = paginasDe(doc, QStringLiteral("Sobressalentes"));
        ASSERT_EQ(paginas.size(), 1u);
        const relatorio::Pagina& p = *paginas[0];
        SCOPED_TRACE(int(c.idioma));
        EXPECT_EQ(p.texto(QStringLiteral("qrlSomaPecasLeg")), QString::fromUtf8(c.somaLeg));
        EXPECT_EQ(p.texto(QStringLiteral("qrlSomaPecas")), QString::fromUtf8(c.soma));
        EXPECT_EQ(p.texto(QStringLiteral("qrlArredondamentoLeg")), QString::fromUtf8(c.arredLeg));
        EXPECT_EQ(p.texto(QStringLiteral("qrlArredondamento")), QString::fromUtf8(c.arred));
        EXPECT_EQ(p.texto(QStringLiteral("qrlTotal")), QString::fromUtf8(c.total));
        // The total below the other two, the remarks below the total.
        const relatorio::ItemPosto* arredondamento = p.procura(QStringLiteral("qrlArredondamento"));
        const relatorio::ItemPosto* total = p.procura(QStringLiteral("qrlTotal"));
        const relatorio::ItemPosto* obs = p.procura(QStringLiteral("qrlObs1"));
        ASSERT_TRUE(arredondamento && total && obs);
        EXPECT_LT(arredondamento->y, total->y);
        EXPECT_LT(total->y, obs->y);
    }
    // A line that stores the parts' sum prints its total alone.
    db::exec(banco.db(),
             "UPDATE LINHA_PROPOSTA SET VALOR_UNIT_LIN_PROPOSTA = 1524 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '1' "
             "AND LINHA_PROPOSTA = 3",
             {kNumero});
    const relatorio::Documento doc = monta({DocTecnico::Sobressalentes});
    const auto paginas = paginasDe(doc, QStringLiteral("Sobressalentes"));
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(paginas[0]->procura(QStringLiteral("qrlArredondamento")), nullptr);
    EXPECT_EQ(paginas[0]->texto(QStringLiteral("qrlTotal")), QStringLiteral("1.524,00"));
}

// A proposal without charges prices its parts with the defaults the build-up sheet prices the
// line with: the list prints the parts' unit prices with them, each part's total the quantity times its
// unit price as printed, and adds up to the stored price by the rounding it states.
TEST_P(ParteTecnica, SobressalentesComOsEncargosDaLinha)
{
    db::exec(banco.db(),
             "UPDATE PROPOSTA SET PERCENTO_EMBALAGEM = NULL, PERCENTO_FRETE = NULL, PERCENTO_COMISSAO = NULL, "
             "PERCENTO_ENCARGOS_FINAN = NULL, PERCENTO_OUTROS = NULL WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '1'",
             {kNumero});
    ASSERT_TRUE(precos::regravaPrecoDaLinha(banco.db(), kNumero, QStringLiteral("1"), 3));
    // 2 x 100 x 1,5 x 0,9 + 1 x 1000 = 1270, with 1 + 2 + 2,5 %: 1339,85; the line keeps 1339.
    EXPECT_DOUBLE_EQ(db::scalar(banco.db(),
                                "SELECT VALOR_UNIT_LIN_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                "VERSAO_PROPOSTA = '1' AND LINHA_PROPOSTA = 3",
                                {kNumero})
                         .toDouble(),
                     1339.0);
    const relatorio::Documento doc = monta({DocTecnico::Sobressalentes});
    const auto paginas = paginasDe(doc, QStringLiteral("Sobressalentes"));
    ASSERT_EQ(paginas.size(), 1u);
    const relatorio::Pagina& p = *paginas[0];
    const QStringList textos = p.textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("142,43"))) << textos.join(u'|').toStdString(); // 135 x 1,055
    // Two parts at the unit price as printed: 2 x 142,43.
    EXPECT_TRUE(textos.contains(QStringLiteral("284,86"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("1.055,00"))) << textos.join(u'|').toStdString();
    EXPECT_EQ(p.texto(QStringLiteral("qrlSomaPecas")), QStringLiteral("1.339,86"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlArredondamento")), QStringLiteral("-0,86"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlTotal")), QStringLiteral("1.339,00"));
}

// Parts of one sequence kept under two family letters print in the order of their letters on
// both databases, however the server reads them.
TEST_P(ParteTecnica, PecasDeUmaSequenciaNaOrdemDaLetraDaFamilia)
{
    teste::insere(banco.db(), QStringLiteral("SOBRESSALENTES"),
                  {{QStringLiteral("NUM_PROPOSTA"), kNumero},
                   {QStringLiteral("VERSAO_PROPOSTA"), QStringLiteral("1")},
                   {QStringLiteral("LINHA_PROPOSTA"), 3},
                   {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("A")},
                   {QStringLiteral("SEQUENCIA"), 1},
                   {QStringLiteral("DESCRICAO"), QStringLiteral("JUNTA DA CARCAÇA")},
                   {QStringLiteral("QUANTIDADE"), 1},
                   {QStringLiteral("VALOR_UNITARIO"), 10.0},
                   {QStringLiteral("FATOR"), 1.0},
                   {QStringLiteral("PERC_DESCONTO"), 0.0}});
    const teste::LeituraNaOrdemGravada ordemGravada(banco.db());
    const relatorio::Documento doc = monta({DocTecnico::Sobressalentes});
    const auto paginas = paginasDe(doc, QStringLiteral("Sobressalentes"));
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList t = paginas[0]->textos();
    ASSERT_TRUE(t.contains(QStringLiteral("JUNTA DA CARCAÇA")));
    EXPECT_LT(t.indexOf(QStringLiteral("JUNTA DA CARCAÇA")), t.indexOf(QStringLiteral("SELO MECÂNICO")));
}

TEST_P(ParteTecnica, DesenhosContinuamNaPaginaSeguinte)
{
    const relatorio::Documento doc = monta({DocTecnico::Desenhos});
    const auto paginas = paginasDe(doc, QStringLiteral("Desenhos"));
    // Line 1: 20 + 5; line 2 has no drawings; line 4: 3.
    ASSERT_EQ(paginas.size(), 3u);
    struct Caso {
        size_t pagina;
        const char *item, *tag, *primeiro, *ultimo;
        int ultimoCheio;
    };
    const Caso casos[] = {{0, "1", "TAG-1", "PLANO 01", "DESENHO 20", 20},
                          {1, "1", "TAG-1", "DESENHO 21", "DESENHO 25", 5},
                          {2, "4", "TAG-4", "CURVA", "manual de operación", 3}};
    for (const Caso& c : casos) {
        const relatorio::Pagina& p = *paginas[c.pagina];
        EXPECT_EQ(p.texto(QStringLiteral("qrlItem")), QString::fromLatin1(c.item)) << c.pagina;
        EXPECT_EQ(p.texto(QStringLiteral("qrlTag")), QString::fromLatin1(c.tag)) << c.pagina;
        EXPECT_EQ(p.texto(QStringLiteral("qrlCliente")), QStringLiteral("CLIENTE NOVO")) << c.pagina;
        EXPECT_EQ(p.texto(QStringLiteral("qrlReferencia")), QStringLiteral("REF-1")) << c.pagina;
        EXPECT_EQ(p.texto(QStringLiteral("qrlProposta")), kNumero) << c.pagina;
        EXPECT_EQ(p.texto(QStringLiteral("qrlDesenho1")), QString::fromUtf8(c.primeiro)) << c.pagina;
        EXPECT_EQ(p.texto(QStringLiteral("qrlDesenho%1").arg(c.ultimoCheio)), QString::fromUtf8(c.ultimo)) << c.pagina;
        EXPECT_EQ(p.texto(QStringLiteral("qrlDesenho%1").arg(c.ultimoCheio + 1)), QString()) << c.pagina;
        EXPECT_EQ(p.texto(QStringLiteral("qrlClienteLeg")), QStringLiteral("CLIENTE ES")) << c.pagina;
    }
    EXPECT_EQ(paginas[0]->texto(QStringLiteral("qrlQtde")), QStringLiteral("2"));
    EXPECT_EQ(paginas[0]->texto(QStringLiteral("qrlQtdDesenho20")), QStringLiteral("20"));
    EXPECT_EQ(paginas[2]->texto(QStringLiteral("qrlQtde")), QStringLiteral("3"));
    for (const relatorio::Pagina& p : doc.paginas)
        EXPECT_FALSE(p.textos().contains(QStringLiteral("DESENHO DA VERSAO ZERO")));

    // The picked item alone; a picked line without drawings prints its empty frame.
    EXPECT_EQ(paginasDe(monta({DocTecnico::Desenhos}, 4), QStringLiteral("Desenhos")).size(), 1u);
    const relatorio::Documento vazio = monta({DocTecnico::Desenhos}, 2);
    ASSERT_EQ(vazio.paginas.size(), 1u);
    EXPECT_EQ(vazio.paginas[0].texto(QStringLiteral("qrlItem")), QStringLiteral("2"));
    EXPECT_EQ(vazio.paginas[0].texto(QStringLiteral("qrlDesenho1")), QString());
}

TEST_P(ParteTecnica, TestesContinuamNaPaginaSeguinte)
{
    const relatorio::Documento doc = monta({DocTecnico::Pcq});
    const auto paginas = paginasDe(doc, QStringLiteral("PCQ"));
    // Line 1: 22 + 3; line 4: 4; lines without tests print nothing.
    ASSERT_EQ(paginas.size(), 3u);
    EXPECT_EQ(paginas[0]->texto(QStringLiteral("qrlTeste1")), QStringLiteral("PRUEBA 01"));
    EXPECT_EQ(paginas[0]->texto(QStringLiteral("qrlTeste22")), QStringLiteral("TESTE 22"));
    EXPECT_EQ(paginas[0]->texto(QStringLiteral("qrlDetalhe22")), QStringLiteral("DET 22"));
    EXPECT_EQ(paginas[1]->texto(QStringLiteral("qrlTeste1")), QStringLiteral("TESTE 23"));
    EXPECT_EQ(paginas[1]->texto(QStringLiteral("qrlTeste3")), QStringLiteral("TESTE 25"));
    EXPECT_EQ(paginas[1]->texto(QStringLiteral("qrlTeste4")), QString());
    EXPECT_EQ(paginas[1]->texto(QStringLiteral("qrlItem")), QStringLiteral("1"));

    const relatorio::Pagina& p = *paginas[2];
    EXPECT_EQ(p.texto(QStringLiteral("qrlItem")), QStringLiteral("4"));
    struct Caso {
        int linha;
        const char *teste, *inspecao, *detalhe;
    };
    const Caso casos[] = {{1, "A COM INSPETOR", "CON INSPECTOR", "100"},
                          {2, "B SEM INSPETOR", "SIN INSPECTOR", "250"},
                          {3, "C DISPENSADO", "", ""},
                          {4, "D DESCONHECIDO", "X", ""}};
    for (const Caso& c : casos) {
        EXPECT_EQ(p.texto(QStringLiteral("qrlTeste%1").arg(c.linha)), QString::fromLatin1(c.teste));
        EXPECT_EQ(p.texto(QStringLiteral("qrlInspecao%1").arg(c.linha)), QString::fromLatin1(c.inspecao)) << c.teste;
        EXPECT_EQ(p.texto(QStringLiteral("qrlDetalhe%1").arg(c.linha)), QString::fromLatin1(c.detalhe)) << c.teste;
    }
    for (const relatorio::Pagina& pg : doc.paginas)
        EXPECT_FALSE(pg.textos().contains(QStringLiteral("TESTE DA VERSAO ZERO")));

    // A picked line without tests prints no test plan.
    EXPECT_TRUE(monta({DocTecnico::Pcq}, 2).vazio());
    EXPECT_EQ(paginasDe(monta({DocTecnico::Pcq}, 4), QStringLiteral("PCQ")).size(), 1u);
}

TEST_P(ParteTecnica, AnexosComoDigitados)
{
    EntradaParte e = entrada();
    e.anexosTec = QStringList{QStringLiteral("Curvas características"), QStringLiteral("MANUAL DE OPERAÇÃO"), {}};
    while (e.anexosTec.size() < 15)
        e.anexosTec << QString();
    e.anexosTec[14] = QStringLiteral("último anexo");
    const relatorio::Documento doc = parteTecnica(banco.db(), e, {DocTecnico::Anexos});
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];
    EXPECT_EQ(p.relatorio, QStringLiteral("AnexosTec"));
    EXPECT_EQ(p.texto(QStringLiteral("Anexo1")), QStringLiteral("Curvas características"));
    EXPECT_EQ(p.texto(QStringLiteral("Anexo2")), QStringLiteral("manual de operación"));
    EXPECT_EQ(p.texto(QStringLiteral("Anexo3")), QString());
    EXPECT_EQ(p.texto(QStringLiteral("Anexo15")), QStringLiteral("último anexo"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlNumeroVersao")), QStringLiteral("T0001/1"));
}

TEST_P(ParteTecnica, OrdemDoComposto)
{
    // Texts for the complement and two painting plans; the version's lines (horizontal and
    // vertical, no temperature) need the first plan of horizontal and vertical pumps only.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    for (TextoProposta t : {TextoProposta::ComplTec, TextoProposta::PlanoPinHV1, TextoProposta::PlanoPinB})
        ASSERT_EQ(gravaTexto(banco.db(), pasta.path(), t, kVersao1, rtf::dePlano(QStringLiteral("Texto da seção.")),
                             leTexto(banco.db(), pasta.path(), t, kVersao1).proprio),
                  FalhaTexto::Nenhuma);
    EntradaParte e = entrada();
    e.pasta = pasta.path();
    e.anexosTec = QStringList(15, QString());
    e.anexosTec[3] = QStringLiteral("Curvas características");

    PartesProposta partes;
    partes.capaTec = partes.complTec = partes.dsheet = partes.pintura = partes.anexosTec = partes.desenhos =
        partes.pcq = true;
    const std::vector<DocTecnico> docs = documentosTecnicosDaVersao(banco.db(), kVersao1, partes);
    const std::vector<relatorio::Relatorio> r = relatoriosTecnicos(banco.db(), e, docs);
    QStringList nomes;
    for (const relatorio::Relatorio& x : r)
        nomes << x.nome;
    // Every document once, the plan of the families present only.
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("CapaTec"), QStringLiteral("ComplTec"), QStringLiteral("Sobressalentes"),
                                  QStringLiteral("PlanoPinHV1"), QStringLiteral("AnexosTec"), QStringLiteral("Desenhos"),
                                  QStringLiteral("PCQ")}));

    // The laid-out pages follow the same order.
    const relatorio::Documento doc = parteTecnica(banco.db(), e, docs);
    EXPECT_EQ(doc.nome, QStringLiteral("Proposta Técnica"));
    QStringList ordem;
    for (const relatorio::Pagina& p : doc.paginas)
        if (ordem.isEmpty() || ordem.last() != p.relatorio)
            ordem << p.relatorio;
    EXPECT_EQ(ordem, nomes);
}

TEST_P(ParteTecnica, SecoesSemConteudoNaoImprimem)
{
    // No text file for the complement or any plan, and no annex typed: none of them has a page.
    EntradaParte e = entrada();
    e.anexosTec = QStringList(15, QStringLiteral("  "));
    const std::vector<DocTecnico> docs{DocTecnico::Complemento, DocTecnico::PlanoPinB, DocTecnico::PlanoPinHV1,
                                       DocTecnico::PlanoPinHV2, DocTecnico::PlanoPinS, DocTecnico::Anexos};
    EXPECT_TRUE(relatoriosTecnicos(banco.db(), e, docs).empty());
    EXPECT_TRUE(parteTecnica(banco.db(), e, docs).vazio());
}

TEST_P(ParteTecnica, PlanosDasFamiliasPresentes)
{
    PartesProposta partes;
    partes.pintura = true;
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, double>> linhas; // family, temperature
        std::vector<DocTecnico> esperado;
    };
    const Caso casos[] = {
        {"so horizontal", {{"H", 80}}, {DocTecnico::PlanoPinHV1}},
        {"horizontal quente e vertical fria", {{"H", 120}, {"V", 90}}, {DocTecnico::PlanoPinHV1, DocTecnico::PlanoPinHV2}},
        {"submersivel e submersa", {{"B", 0}, {"S", 0}}, {DocTecnico::PlanoPinB, DocTecnico::PlanoPinS}},
        {"so polpa", {{"L", 0}}, {}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const ChaveProposta k{QStringLiteral("PINT%1").arg(++n), QStringLiteral("0")};
        teste::PropostaDeTeste pr;
        pr.numero = k.numero;
        pr.versao = k.versao;
        pr.insere(banco.db());
        int linha = 0;
        for (const auto& [familia, temperatura] : c.linhas) {
            teste::LinhaDeTeste l;
            l.numero = k.numero;
            l.versao = k.versao;
            l.linha = ++linha;
            l.familia = QString::fromLatin1(familia);
            l.insere(banco.db());
            db::exec(banco.db(),
                     "UPDATE LINHA_PROPOSTA SET TEMPERATURA_OPERACAO = ? WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                     {temperatura, k.numero, linha});
        }
        EXPECT_EQ(documentosTecnicosDaVersao(banco.db(), k, partes), c.esperado);
    }
}

TEST_P(ParteTecnica, VersaoInexistenteNaoImprime)
{
    EntradaParte e = entrada();
    e.ctx.chave.versao = QStringLiteral("7");
    EXPECT_TRUE(parteTecnica(banco.db(), e, {DocTecnico::Desenhos, DocTecnico::Pcq, DocTecnico::Anexos}).vazio());
}

TEST_P(ParteTecnica, PecaDanificadaParaComMensagem)
{
    // The embedded database keeps a text in a number column; the server keeps NaN.
    const QVariant danificado = GetParam() == "sqlite" ? QVariant(QStringLiteral("abc"))
                                                       : QVariant(std::numeric_limits<double>::quiet_NaN());
    db::exec(banco.db(), "UPDATE SOBRESSALENTES SET VALOR_UNITARIO = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                         "AND SEQUENCIA = 2",
             {danificado, kNumero, QStringLiteral("1")});
    EXPECT_THROW(monta({DocTecnico::Sobressalentes}), db::DataError);
}

INSTANTIATE_TEST_SUITE_P(Bancos, ParteTecnica, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
