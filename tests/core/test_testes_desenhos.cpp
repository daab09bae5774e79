// The tests programme and the drawings list of a proposal line: the test size of a discharge flange,
// the checks of the methods, the stored details, the load, the save and delete in one transaction,
// and the prices of the line's own rows in the three currencies; the catalogues and their demo rows.
// On SQLite and (when configured) on PostgreSQL.
#include "db/Sql.h"
#include "scope/ListaDesenhos.h"
#include "scope/PrecoTestesDesenhos.h"
#include "scope/ProgramaTestes.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <map>

using namespace vortiga;
using namespace vortiga::escopo;
using teste::BancoTeste;
using teste::conta;

namespace {

// Key of the proposal that SetUp creates. The fixture's queries and updates filter on these same
// constants, so a different number here moves the whole suite to another proposal at once.
const QString kNum = QStringLiteral("409SE00077");
const QString kVer = QStringLiteral("0");
const QString kModelo = QStringLiteral("WQB-ETA");
// Written as a literal, not taken from kSeparadorMetodos, so that the expected details are built
// independently of the constant under test; DetalhesGravados then compares the two.
const QChar kSep{0x00A4};

ChaveLinha chave(int linha = 1)
{
    return {kNum, kVer, linha, QStringLiteral("H")};
}

// Builds the detail text as the table stores it: the method words in the given order with one
// separator character between them and none at the ends. A single word comes back unchanged, and
// the caller is responsible for giving the words in the order of the method table.
QString sep(std::initializer_list<const char*> palavras)
{
    QStringList l;
    for (const char* p : palavras)
        l << QString::fromUtf8(p);
    return l.join(kSep);
}

// A programme with test `indice` ticked (`com`: with the inspector) and the given method boxes.
ProgramaTestes com(ProgramaTestes p, int indice, Inspecao inspecao, std::initializer_list<int> metodos = {})
{
    // The programme is taken by value, so calls can be nested and a shared base such as `vazio`
    // keeps its state. The inspection is overwritten, while method boxes are only switched on: a
    // second call for the same test adds boxes to those already ticked.
    p.itens[static_cast<size_t>(indice)].inspecao = inspecao;
    for (int m : metodos)
        p.itens[static_cast<size_t>(indice)].metodos[static_cast<size_t>(m)] = true;
    return p;
}

// Each pair is the index of a drawing kind and its quantity. The quantity stays text, as it is in
// the list itself, which lets the tests pass entries such as "" or "1,5" that a number could not
// hold.
ListaDesenhos lista(std::initializer_list<std::pair<int, const char*>> itens)
{
    ListaDesenhos l;
    for (const auto& [i, q] : itens)
        l.itens[static_cast<size_t>(i)] = {true, QString::fromUtf8(q)};
    return l;
}

// Looked up by name, so the tests do not depend on where the painting plan stands among the kinds.
int indicePintura()
{
    return indiceDesenho(QStringLiteral("PLANO DE PINTURA"));
}

// The data book has its own helper because its extra copies are priced with a different item from
// those of the other drawings tested here.
int indiceDataBook()
{
    return indiceDesenho(kDesenhoDataBook);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Rules without a database.

TEST(ProgramaTestes, TamanhoDoTestePelaFlangeDeDescarga)
{
    // The pairs sit on the edges of the ranges: up to 124 gives "100", 125 to 299 gives "250", 300
    // to 500 gives "400", and 501 upwards "500". A bare number is read as millimetres and an empty
    // text gives the smallest size. The 20 inch case fixes the factor: 20 x 25 = 500 stays in
    // "400", while 25.4 would give 508 and "500".
    const std::pair<const char*, const char*> casos[] = {
        {"100m", "100"}, {"124m", "100"}, {"125m", "250"}, {"150m", "250"}, {"299m", "250"}, {"300m", "400"},
        {"500m", "400"}, {"501m", "500"}, {"600m", "500"}, {"150mm", "250"}, {"4\"", "100"}, {"6\"", "250"},
        {"8\"", "250"},  {"R 8\"", "250"}, {"1 1/2\"", "100"}, {"150", "250"}, {"80", "100"}, {"", "100"},
        // Both marks: the inch reading wins (4 inches, not the text before the "m").
        {"4\" 150mm", "100"},
        // Whole inches the inch table does not hold: 25 mm to the inch, not millimetres.
        {"10\"", "250"}, {"12\"", "400"}, {"14\"", "400"}, {"20\"", "400"}, {"24\"", "500"}, {" 16 \"", "400"},
    };
    for (const auto& [flange, tamanho] : casos) {
        // The reading is optional, so it is asserted before the dereference below; an ASSERT
        // leaves the whole test at the first flange that cannot be read.
        const auto d = diametroDescarga(QString::fromUtf8(flange));
        ASSERT_TRUE(d.has_value()) << flange;
        EXPECT_EQ(tamanhoTeste(*d), QString::fromUtf8(tamanho)) << flange;
    }
    // Unreadable texts must give no diameter, not a default one, unlike the empty text above.
    // Decimal commas, negative values and marks without a number are refused. "R 8\"" is accepted
    // but "R 10\"" is not, and "1 3/4\"" is refused although "1 1/2\"" is read.
    for (const char* ruim : {"m", "DNm", "abc\"", "15,5m", "10,5\"", "R 10\"", "1 3/4\"", "-4\"", "\""})
        EXPECT_FALSE(diametroDescarga(QString::fromUtf8(ruim)).has_value()) << ruim;
    // A damaged inch size stops the detail, naming the column and the value.
    ItemPrograma performance;
    // Performance takes its detail from the flange size, so ticking the test is enough and no
    // method box is needed to reach the flange reading.
    performance.inspecao = Inspecao::Sem;
    // A try block is used instead of EXPECT_THROW because the message has to be inspected.
    // ADD_FAILURE marks the path where nothing is thrown.
    try {
        detalheTeste(posicao::Performance, performance, kModelo, "STD", "10,5\"");
        ADD_FAILURE() << "a damaged flange size was read";
    } catch (const db::DataError& e) {
        EXPECT_TRUE(e.message().contains("FLANGE_DESCARGA_DN2")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("10,5\"")) << e.message().toStdString();
    }
}

TEST(ProgramaTestes, VerificacaoDosMetodosNaOrdem)
{
    using namespace posicao;
    const ProgramaTestes vazio;
    // An empty `esperado` means the programme is accepted. Strip-Test needs two things: one of
    // Total or Parcial as its method, and one of PtoContratual or Preservacao as its detail.
    // PtoContratual alone therefore fails on the method, and Total alone fails on the detail.
    const struct {
        const char* nome;
        ProgramaTestes p;
        std::optional<RecusaTestes> esperado;
    } casos[] = {
        {"nada marcado", vazio, std::nullopt},
        {"hidrostático sem método", com(vazio, Hidrostatico, Inspecao::Sem), RecusaTestes::MetodoHidrostatico},
        {"hidrostático com querosene", com(vazio, Hidrostatico, Inspecao::Com, {Querosene}), std::nullopt},
        {"strip-test sem método", com(vazio, StripTest, Inspecao::Sem, {PtoContratual}), RecusaTestes::MetodoStripTest},
        {"strip-test sem detalhe", com(vazio, StripTest, Inspecao::Sem, {Total}), RecusaTestes::DetalheStripTest},
        // The detail check looks at the method boxes only, the test ticked or not.
        {"detalhe sem o teste marcado", com(vazio, StripTest, Inspecao::Nenhuma, {Parcial}), RecusaTestes::DetalheStripTest},
        {"strip-test completo", com(vazio, StripTest, Inspecao::Sem, {Parcial, Preservacao}), std::nullopt},
        {"pintura sem método", com(vazio, Pintura, Inspecao::Sem), RecusaTestes::MetodoPintura},
        {"inspeção final sem método", com(vazio, InspecaoFinal, Inspecao::Com), RecusaTestes::MetodoInspecaoFinal},
        {"ensaios elétricos sem método", com(vazio, EnsaiosEletricos, Inspecao::Sem), RecusaTestes::MetodoEnsaiosEletricos},
        {"data book sem método", com(vazio, DataBook, Inspecao::Sem), RecusaTestes::MetodoDataBook},
        // Several failures: the first in the order of the checks.
        {"pintura e data book", com(com(vazio, DataBook, Inspecao::Sem), Pintura, Inspecao::Sem), RecusaTestes::MetodoPintura},
    };
    // Comparing the optionals checks both whether there is a refusal and which one. In the last
    // case the data book is ticked before the painting, yet the painting is reported, so the order
    // of the checks decides and not the order of ticking.
    for (const auto& c : casos)
        EXPECT_EQ(verificaMetodos(c.p), c.esperado) << c.nome;
    // The full sentences are compared, so a change of wording in the messages has to be made here
    // too.
    EXPECT_EQ(mensagemRecusa(RecusaTestes::MetodoPintura).texto(), QString("Método do Teste Pintura deve ser especificado."));
    EXPECT_EQ(mensagemRecusa(RecusaTestes::DetalheStripTest).texto(),
              QString("Detalhe do Teste Strip-Test deve ser especificado."));
}

TEST(ProgramaTestes, DetalhesGravados)
{
    using namespace posicao;
    const ProgramaTestes vazio;
    // Strip-Test "Total" with both details; painting with "Espessura" and "Aderência" in table order.
    ProgramaTestes p = com(vazio, StripTest, Inspecao::Sem, {PtoContratual, Total, Preservacao});
    // The boxes are given in reverse, 2 before 0, and the detail checked below is still
    // "ADERENCIA" followed by "ESPESSURA". The stored order comes from the table, which keeps the
    // text the same however the boxes were ticked.
    p = com(p, Pintura, Inspecao::Com, {2, 0});
    p = com(p, Hidrostatico, Inspecao::Sem, {Agua});
    // Index 0 is "CERTIFICADO MATERIAIS", a test without methods; its detail is the plain "STD".
    p = com(p, 0, Inspecao::Com);
    p = com(p, Performance, Inspecao::Sem);
    // The class and the flange are passed straight in, so no database is needed: "ESP" completes
    // the water test to "AGUA ESP", and "300m" gives the performance size "400".
    const auto linhas = linhasDoPrograma(p, kModelo, QStringLiteral("ESP"), QStringLiteral("300m"));
    // Keyed by test so that the checks do not depend on row order. A map would hide a repeated
    // test, which is why the number of rows is asserted on the vector itself.
    std::map<QString, std::pair<QString, QString>> por;
    for (const LinhaPcq& l : linhas)
        por[l.tipo] = {l.inspecao, l.detalhe};
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_EQ(linhas.front().tipo, QString("CERTIFICADO MATERIAIS")); // order of the tests
    EXPECT_EQ(por["CERTIFICADO MATERIAIS"], std::make_pair(QString("C"), QString("STD")));
    EXPECT_EQ(por["STRIP-TEST"], std::make_pair(QString("S"), sep({"TOTAL", "PTO.CONTRATUAL", "PRESERVACAO"})));
    EXPECT_EQ(por["PINTURA"], std::make_pair(QString("C"), sep({"ADERENCIA", "ESPESSURA"})));
    EXPECT_EQ(por["HIDROSTATICO"].second, QString("AGUA ESP"));
    EXPECT_EQ(por["PERFORMANCE"].second, QString("400"));
    EXPECT_EQ(kSeparadorMetodos.unicode(), 0x00A4);

    const ItemPrograma agua = p.itens[Hidrostatico];
    // The water detail carries the class of the pump series; the same ticked item gives "AGUA ESP"
    // above and "AGUA STD" here. The empty flange does no harm because this test does not use it.
    EXPECT_EQ(detalheTeste(Hidrostatico, agua, kModelo, "STD", ""), QString("AGUA STD"));
    ItemPrograma querosene;
    querosene.inspecao = Inspecao::Sem;
    querosene.metodos[Querosene] = true;
    // Kerosene does not depend on the class, so an empty one is accepted. The expected word is
    // spelled as the catalogue has it, and the price lookup relies on that exact spelling.
    EXPECT_EQ(detalheTeste(Hidrostatico, querosene, kModelo, "", ""), QString("QUEROZENE"));
    // Only the exact classes "STD" and "ESP" can complete the water detail. The lower-case "std"
    // is refused as well, so the comparison is case-sensitive, and the message must name the
    // series whose class needs attention.
    for (const char* classe : {"", "XYZ", "std"}) {
        try {
            detalheTeste(Hidrostatico, agua, kModelo, QString::fromUtf8(classe), "");
            ADD_FAILURE() << "class \"" << classe << "\" accepted";
        } catch (const ProgramaRecusado& e) {
            EXPECT_EQ(e.motivo, RecusaTestes::ClasseHidrostatico);
            EXPECT_TRUE(e.message().contains(kModelo)) << e.message().toStdString();
        }
    }
    // NPSH takes its size from the flange just as Performance does. The item passed is not ticked,
    // which shows that detalheTeste reads the flange without looking at the inspection.
    EXPECT_THROW(detalheTeste(Npsh, p.itens[Npsh], kModelo, "", "DNm"), db::DataError);
}

TEST(ProgramaTestes, CargaDasLinhasGravadas)
{
    using namespace posicao;
    // programaDasLinhas turns stored rows into boxes without a database. The six rows cover a test
    // without methods, both kinds of method list, the water word with its class, a test name
    // outside the table and an inspection letter that has no box.
    const ProgramaTestes p = programaDasLinhas({
        {"ENSAIO DE DUREZA", "C", "STD"},
        {"DATA BOOK", "S", sep({"CERT.TESTES", "MAN.OPER."})},
        {"HIDROSTATICO", "S", "AGUA ESP"},
        {"STRIP-TEST", "C", sep({"PARCIAL", "PRESERVACAO"})},
        {"TESTE DESCONHECIDO", "S", "STD"},
        {"RUIDO", "X", "STD"},
    });
    EXPECT_EQ(p.itens[1].inspecao, Inspecao::Com); // only the C box
    EXPECT_EQ(p.itens[DataBook].inspecao, Inspecao::Sem);
    EXPECT_TRUE(p.itens[DataBook].metodos[0]);
    EXPECT_TRUE(p.itens[DataBook].metodos[1]); // "Man. Operação" from "MAN.OPER."
    EXPECT_FALSE(p.itens[DataBook].metodos[2]);
    // The loaded detail is "AGUA ESP", but only the water box is recovered from it. The class is
    // not kept in the programme; a save works it out again from the series.
    EXPECT_TRUE(p.itens[Hidrostatico].metodos[Agua]);
    EXPECT_FALSE(p.itens[Hidrostatico].metodos[Querosene]);
    EXPECT_TRUE(p.itens[StripTest].metodos[Parcial]);
    EXPECT_TRUE(p.itens[StripTest].metodos[Preservacao]);
    EXPECT_EQ(p.itens[11].inspecao, Inspecao::Nenhuma); // a letter neither "S" nor "C"
    // Counts the ticked tests over the whole programme, so a stray tick on a test not checked
    // above would show. The four are hardness, data book, hydrostatic and strip-test.
    int marcados = 0;
    for (const ItemPrograma& i : p.itens)
        marcados += i.inspecao != Inspecao::Nenhuma;
    EXPECT_EQ(marcados, 4);
    // The rows no box shows are kept for the save: an unknown test and a letter neither "S" nor "C".
    ASSERT_EQ(p.mantidas.size(), 2u);
    // Kept rows stay in the order in which they were read, and their original test names are
    // preserved.
    EXPECT_EQ(p.mantidas[0].tipo, QString("TESTE DESCONHECIDO"));
    EXPECT_EQ(p.mantidas[1].tipo, QString("RUIDO"));
}

TEST(ProgramaTestes, InspecaoPorDocumentoMantidaComOsMetodos)
{
    using namespace posicao;
    // "D" matches neither box, so both "D" rows have to be kept as rows. Their methods are loaded
    // all the same, so that a user who then ticks the test finds the methods already marked. The
    // second row has a trailing blank after the letter, which must not change the result.
    const ProgramaTestes p = programaDasLinhas({
        {"INSPECAO FINAL", "D", "DIMENSIONAL"},
        {"DATA BOOK", "D ", sep({"CERT.TESTES", "DES.CERTIFIC."})},
        {"VIBRACAO", "S", "STD"},
    });
    EXPECT_EQ(p.itens[InspecaoFinal].inspecao, Inspecao::Nenhuma); // neither box
    EXPECT_TRUE(p.itens[InspecaoFinal].metodos[2]);                 // "Dimensional" from its detail
    EXPECT_TRUE(p.itens[DataBook].metodos[0] && p.itens[DataBook].metodos[2]);
    // Two of the three rows are kept; the vibration row has the letter "S" and is fully
    // represented by its box.
    ASSERT_EQ(p.mantidas.size(), 2u);
    EXPECT_EQ(p.mantidas[0].tipo, QString("INSPECAO FINAL"));
    EXPECT_EQ(p.mantidas[1].detalhe, sep({"CERT.TESTES", "DES.CERTIFIC."}));
    // Blanks around the letter are ignored, so " C " still has a box. A row needs both a known
    // test and the letter "S" or "C" to have one, which is why the unknown test further down
    // counts as having none even with "S".
    for (const char* letra : {"S", "C", " C "})
        EXPECT_FALSE(linhaSemCaixa({"VIBRACAO", letra, "STD"})) << letra;
    for (const char* letra : {"D", "", "X"})
        EXPECT_TRUE(linhaSemCaixa({"VIBRACAO", letra, "STD"})) << letra;
    EXPECT_TRUE(linhaSemCaixa({"TESTE DESCONHECIDO", "S", "STD"}));
}

TEST(PrecoCompanheiros, ColunaDoCodigoPelaInspecao)
{
    // "D" shares the column for tests without inspector, so a kept row still gets a price although
    // it has no box. A null pointer stands for a letter without a column; the lower-case "c" is
    // one of these, because case matters.
    const std::pair<const char*, const char*> casos[] = {
        {"C", "COD_SYMIX_COM_INSP"}, {"S", "COD_SYMIX_SEM_INSP"}, {"D", "COD_SYMIX_SEM_INSP"},
        {" D ", "COD_SYMIX_SEM_INSP"}, {"X", nullptr}, {"", nullptr}, {"c", nullptr},
    };
    for (const auto& [letra, coluna] : casos) {
        // The letters are read with the blanks removed, as " D " shows; this matches how the
        // loading of the programme treats a padded letter.
        const std::optional<QString> c = colunaCodigoTeste(QString::fromUtf8(letra));
        if (coluna)
            EXPECT_EQ(c, std::optional<QString>(QString::fromUtf8(coluna))) << letra;
        else
            EXPECT_FALSE(c.has_value()) << letra;
    }
}

TEST(PrecoCompanheiros, UmaRegraPorFamilia)
{
    // The two flags are the expected answers for the tests row and the drawings row of one line;
    // both depend on the family letter together with the model.
    struct Caso {
        const char *familia, *modelo;
        bool testes, desenhos;
    };
    // Four families price both rows, "L" prices only the tests and "P" prices neither. The model
    // can overrule the letter: "H" prices both for the plain series but nothing for the packaged
    // one, whatever follows the packaged name.
    const Caso casos[] = {
        {"H", "WQB-ETA", true, true},           {"V", "WQB-VERT", true, true},
        {"B", "ZOQ", true, true},               {"S", "WQB-SUB", true, true},
        {"L", "WQB-POLPA", true, false},        {"H", "TORVEGOLT", false, false},
        {"H", "TORVEGOLT JET", false, false},   {"B", "TORVEGOLT FENDRIX", false, false},
        {"S", "TORVEGOLT SUBMERSA", false, false}, {"P", "WQB-ETA", false, false},
    };
    for (const Caso& c : casos) {
        // Puts the family and model into the failure message, since the two checks below would
        // otherwise show only true against false.
        SCOPED_TRACE(std::string(c.familia) + " " + c.modelo);
        EXPECT_EQ(companheiroComPreco(c.familia, c.modelo, TipoCompanheiro::Testes), c.testes);
        EXPECT_EQ(companheiroComPreco(c.familia, c.modelo, TipoCompanheiro::Desenhos), c.desenhos);
    }
}

TEST(ListaDesenhos, QuantidadesAceitas)
{
    // Blanks around the number are ignored and zero is a valid quantity. The last value,
    // 99999999999, consists only of digits but exceeds the int limit of 2147483647, so it must
    // give no value instead of a wrapped number.
    const std::pair<const char*, std::optional<int>> casos[] = {
        {"1", 1}, {" 3 ", 3}, {"0", 0}, {"12", 12}, {"", std::nullopt}, {"-1", std::nullopt},
        {"2,5", std::nullopt}, {"abc", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(quantidadeDesenhos(QString::fromUtf8(texto)), esperado) << texto;

    // Entry 0 is valid and comes first, so the refusal has to point at the painting plan and not
    // simply at the first ticked kind.
    const auto recusa = verificaQuantidades(lista({{0, "2"}, {indicePintura(), ""}}));
    ASSERT_TRUE(recusa.has_value());
    EXPECT_EQ(recusa->indice, indicePintura());
    EXPECT_TRUE(recusa->message().contains("Plano de Pintura")) << recusa->message().toStdString();
    // The refusal says the real reason: a whole number beyond the quantity's limit is refused by its
    // limit, a fraction as a fraction.
    const std::pair<const char*, const char*> razoes[] = {
        {"99.999.999.999", "\"Plano de Pintura\" aceita valores de 0 a 2.147.483.647: \"99.999.999.999\" não foi lido. "
                           "Nada foi gravado."},
        {"2,5", "\"Plano de Pintura\" aceita só números inteiros: \"2,5\" não foi lido. Nada foi gravado."},
        {"-1", "\"Plano de Pintura\" não aceita valor negativo: \"-1\" não foi lido. Nada foi gravado."},
    };
    for (const auto& [texto, mensagem] : razoes) {
        const auto r = verificaQuantidades(lista({{indicePintura(), texto}}));
        ASSERT_TRUE(r.has_value()) << texto;
        EXPECT_EQ(r->message(), QString::fromUtf8(mensagem));
    }
    // An unticked kind's quantity is not looked at.
    ListaDesenhos l;
    // Only the quantity is filled in and the entry stays unticked, so the unreadable "x" must not
    // block the save of the other kinds.
    l.itens[3].quantidade = QStringLiteral("x");
    EXPECT_FALSE(verificaQuantidades(l).has_value());
}

// ---------------------------------------------------------------------------------------------
// On a database.

class TestesDesenhos : public teste::TesteBanco {
protected:
    // Built without a connection; SetUp opens it for the backend of the current parameter. It is
    // declared before `d`, so the handle is destroyed first and the database object after it.
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;
    // The pump size of the proposal's lines, returned when the proposal is created. flange() needs
    // it together with the model to change the row those lines actually use.
    QString tamanho;

    void SetUp() override
    {
        // This return leaves only SetUp. The handle `d` then stays a default one whose isOpen() is
        // false, which is why each database test checks it first and ends without touching the
        // database.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        tamanho = teste::propostaDeEscopo(d, kNum, kVer, kModelo, QStringLiteral("12"), QStringLiteral("125"));
    }

    // The class belongs to the series, so the change reaches every line whose model is kModelo. A
    // save reads it from here, so it must be set before the save that should use it.
    void classe(const QString& c) { db::exec(d, "UPDATE MODELO_BOMBAS SET CLASSE_BOMBA = ? WHERE MODELO = ?", {c, kModelo}); }
    void flange(const QString& f)
    {
        // The discharge flange is stored per model and size; a line moved to another size is not
        // affected by this update.
        db::exec(d, "UPDATE CONSTRUTIVOS SET FLANGE_DESCARGA_DN2 = ? WHERE MODELO = ? AND TAMANHO = ?", {f, kModelo, tamanho});
    }
    // The currency of the proposal: the saves price in it.
    void emMoeda(const QString& m) { db::exec(d, "UPDATE PROPOSTA SET MOEDA = ? WHERE NUM_PROPOSTA = ?", {m, kNum}); }

    // The catalogue price of an item in a currency, as the pricing must read it.
    Decimal preco(const QString& codigo, const QString& moeda)
    {
        // A column name cannot be bound as a query parameter, so the currency's column is put into
        // the text and only the item code is bound.
        const QVariant v =
            db::scalar(d, QStringLiteral("SELECT %1 FROM ACESSORIOS WHERE COD_SYMIX = ?").arg(colunaPreco(moeda)), {codigo});
        // Without this check a missing or NULL price would become zero through value_or below, and
        // an expected total could match a wrong result of zero unnoticed.
        EXPECT_TRUE(v.isValid() && !v.isNull()) << codigo.toStdString();
        return Decimal::deDouble(v.toDouble()).value_or(Decimal());
    }
    // Reads the item code from the catalogue instead of repeating codes in the tests. A pair
    // without a row gives an empty string, which the catalogue test uses to detect gaps.
    QString codigoTeste(const QString& tipo, const QString& metodo, bool comInspetor)
    {
        return db::scalar(d,
                          QStringLiteral("SELECT %1 FROM TIPO_TESTE WHERE TIPO_TESTE = ? AND METODO_TESTE = ?")
                              .arg(comInspetor ? "COD_SYMIX_COM_INSP" : "COD_SYMIX_SEM_INSP"),
                          {tipo, metodo})
            .toString();
    }
    // The special column belongs to series of class "ESP" and the standard one to class "STD"; the
    // caller must pass the flag that fits the class set for the line.
    QString codigoDesenho(const QString& tipo, bool especial)
    {
        return db::scalar(d,
                          QStringLiteral("SELECT %1 FROM TIPO_DESENHO WHERE TIPO_DESENHO = ?")
                              .arg(especial ? "COD_SYMIX_DESENHO_ESP" : "COD_SYMIX_DESENHO_STD"),
                          {tipo})
            .toString();
    }

    int linhasPcq(int linha = 1)
    {
        // Counts the stored rows whatever their letter or test name, so kept rows that no box
        // shows are included.
        return conta(d, "SELECT COUNT(*) FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                     {kNum, kVer, linha});
    }
    int linhasDesenho(int linha = 1)
    {
        return conta(d,
                     "SELECT COUNT(*) FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                     {kNum, kVer, linha});
    }
    std::vector<LinhaPcq> pcq()
    {
        std::vector<LinhaPcq> r;
        QSqlQuery q = db::exec(d,
                               "SELECT TIPO_TESTE, TIPO_INSPECAO, DETALHE_INSPECAO FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ? "
                               "AND LINHA_PROPOSTA = 1 ORDER BY TIPO_TESTE",
                               {kNum});
        while (q.next())
            r.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
        return r;
    }
    // The line's row of that kind at that price, in place of the one the line has.
    void acessorio(const QString& tipo, double valor)
    {
        // The delete comes first so that the line has one row of this kind. The tests plant a
        // recognisable price such as 123.0 after a save: if it is still there later, nothing was
        // repriced, and if it changed, the save wrote the row.
        db::exec(d, "DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1 AND ACESSORIO_PARA_BOMBA = ?",
                 {kNum, tipo});
        db::exec(d,
                 "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, TIPO_DATASHEET, "
                 "ACESSORIO_PARA_BOMBA, QUANTIDADE, VALOR_UNITARIO, PERC_DESCONTO, FATOR) VALUES (?, 1, ?, 'H', ?, 1, ?, 0, 1)",
                 {kNum, kVer, tipo, valor});
    }
    QVariant valorAcessorio(const QString& tipo)
    {
        return db::scalar(d,
                          "SELECT VALOR_UNITARIO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1 "
                          "AND ACESSORIO_PARA_BOMBA = ?",
                          {kNum, tipo});
    }
};

TEST_P(TestesDesenhos, CatalogosComTodosOsParesEOs18Desenhos)
{
    if (!d.isOpen())
        return;
    // Every pair the programme looks up, and an item code for both inspections.
    int pares = 0;
    // Goes through the programme's own table of tests and rebuilds the method words each kind of
    // detail can produce, so a test added there without catalogue rows fails here.
    for (int i = 0; i < kNumTestes; ++i) {
        const DescricaoTeste& t = testes()[static_cast<size_t>(i)];
        QStringList metodos;
        if (t.detalhe == TipoDetalhe::Padrao)
            metodos << "STD";
        else if (t.detalhe == TipoDetalhe::Hidrostatico)
            metodos << "AGUA STD" << "AGUA ESP" << "QUEROZENE";
        else if (t.detalhe == TipoDetalhe::Tamanho)
            metodos << "100" << "250" << "400" << "500";
        else
            for (const MetodoTeste& m : t.metodos)
                metodos << m.palavra;
        for (const QString& m : metodos) {
            ++pares;
            EXPECT_FALSE(codigoTeste(t.nome, m, false).isEmpty()) << t.nome.toStdString() << " " << m.toStdString();
            EXPECT_FALSE(codigoTeste(t.nome, m, true).isEmpty()) << t.nome.toStdString() << " " << m.toStdString();
        }
    }
    // The two counts work together: every pair the programme can write was found above, and the
    // table holds exactly as many rows, so the catalogue has no leftover pair that the programme
    // cannot reach.
    EXPECT_EQ(pares, 36);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM TIPO_TESTE"), 36);

    // The 18 kinds with their accents, each with a standard and a special item.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM TIPO_DESENHO"), kNumDesenhos);
    for (const DescricaoDesenho& k : desenhos()) {
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM TIPO_DESENHO WHERE TIPO_DESENHO = ?", {k.nome}), 1) << k.nome.toStdString();
        // Checks more than the difference: if the kind had neither code, both calls would give an
        // empty string and the comparison would fail.
        EXPECT_NE(codigoDesenho(k.nome, false), codigoDesenho(k.nome, true)) << k.nome.toStdString();
    }
    // The accented capital is used both in the SQL text and in the expected value, so a wrong
    // encoding on either backend shows up here.
    EXPECT_EQ(db::scalar(d, "SELECT TIPO_DESENHO FROM TIPO_DESENHO WHERE TIPO_DESENHO LIKE 'ÍNDICE%'").toString(),
              QString("ÍNDICE DE DESENHOS/DOCUMENTOS"));

    // Every item those rows name is priced in three distinct currencies, but the one left out.
    QStringList codigos;
    for (const char* sql : {"SELECT COD_SYMIX_SEM_INSP FROM TIPO_TESTE", "SELECT COD_SYMIX_COM_INSP FROM TIPO_TESTE",
                            "SELECT COD_SYMIX_DESENHO_STD FROM TIPO_DESENHO", "SELECT COD_SYMIX_DESENHO_ESP FROM TIPO_DESENHO"}) {
        QSqlQuery q = db::exec(d, sql);
        while (q.next())
            codigos << q.value(0).toString();
    }
    QStringList semPreco;
    // Items without a catalogue row are collected instead of failing at once, so that the list can
    // be compared with the single exception at the end.
    for (const QString& c : codigos) {
        const auto r = db::first(d,
                                 "SELECT ACESSORIO_PESO, PRECO_UNITARIO_ACESSORIO, PRECO_UNITARIO_USS, PRECO_UNITARIO_FPK "
                                 "FROM ACESSORIOS WHERE COD_SYMIX = ?",
                                 {c});
        if (!r) {
            semPreco << c;
            continue;
        }
        EXPECT_FALSE(r->isNull(0)) << c.toStdString();
        const double local = r->value(1).toDouble(), dolar = r->value(2).toDouble(), fpk = r->value(3).toDouble();
        EXPECT_GT(dolar, 0) << c.toStdString();
        // Distinct prices give the currency tests their force: if two columns held the same
        // number, a total read from the wrong currency would still match.
        EXPECT_TRUE(local != dolar && local != fpk && dolar != fpk) << c.toStdString();
    }
    // This is the item of the noise test with inspector. It is left out on purpose by the demo
    // data, and the repricing test needs the gap to check that an item without price adds zero and
    // is named.
    EXPECT_EQ(semPreco, QStringList{"TST1201C"});
}

TEST_P(TestesDesenhos, StripTestPrecificadoPorPalavraNasTresMoedas)
{
    if (!d.isOpen())
        return;
    using namespace posicao;
    // Strip-Test stores several words in one detail, and each word has its own catalogue row. The
    // price is therefore a sum of three lookups for a single stored row.
    const ProgramaTestes p = com(ProgramaTestes{}, StripTest, Inspecao::Sem, {Total, PtoContratual, Preservacao});
    for (const char* moeda : {"R$", "US$", "FPK"}) {
        emMoeda(moeda);
        // leLidoDaLinha is called again for each save, because the save before it changed the
        // line. As an argument it is evaluated before the save begins.
        const PrecoItens r = gravaProgramaTestes(d, teste::kAdministrador, chave(), p, escopo::leLidoDaLinha(d, chave()));
        Decimal esperado;
        for (const char* m : {"TOTAL", "PTO.CONTRATUAL", "PRESERVACAO"})
            esperado += preco(codigoTeste("STRIP-TEST", m, false), moeda);
        EXPECT_EQ(r.total, esperado) << moeda;
        EXPECT_TRUE(r.semPreco.isEmpty()) << moeda;
        // Prices the rows already stored, without saving, and must agree with the total the save
        // returned.
        EXPECT_EQ(precoTestes(d, chave(), moeda).total, esperado) << moeda;
    }
    const auto linhas = pcq();
    // Three saves in a row leave one row, so each save replaces the programme instead of adding to
    // it.
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].tipo, QString("STRIP-TEST"));
    EXPECT_EQ(linhas[0].inspecao, QString("S"));
    EXPECT_EQ(linhas[0].detalhe, sep({"TOTAL", "PTO.CONTRATUAL", "PRESERVACAO"}));
    // 5 + 14 + 11 letters plus two separators make 32. The separator takes two bytes in UTF-8, so
    // a text decoded byte by byte would come back longer.
    EXPECT_EQ(linhas[0].detalhe.size(), 32); // the separator is one character
}

TEST_P(TestesDesenhos, TamanhoDaPerformancePelaFlangeEClasseDoHidrostatico)
{
    if (!d.isOpen())
        return;
    using namespace posicao;
    // Performance is ticked with the inspector and NPSH without, so both take the same size word
    // but their prices come from different code columns.
    ProgramaTestes p = com(ProgramaTestes{}, Performance, Inspecao::Com);
    p = com(p, Npsh, Inspecao::Sem);
    p = com(p, Hidrostatico, Inspecao::Sem, {Agua});
    const struct {
        // Each case changes flange and class together. For example, 10 inches is read as 250 mm
        // and falls in "250", while 80 mm lies below 125 and gives "100".
        const char *flange, *classe, *tamanho, *agua;
    } casos[] = {{"300m", "STD", "400", "AGUA STD"}, {"6\"", "ESP", "250", "AGUA ESP"}, {"80m", "STD", "100", "AGUA STD"},
                 {"10\"", "STD", "250", "AGUA STD"}};
    emMoeda("US$");
    for (const auto& c : casos) {
        // The flange and the class are changed in the database while the programme `p` stays the
        // same, so the details can follow only if the save reads both afresh.
        flange(c.flange);
        classe(c.classe);
        const PrecoItens r = gravaProgramaTestes(d, teste::kAdministrador, chave(), p, escopo::leLidoDaLinha(d, chave()));
        std::map<QString, QString> detalhes;
        for (const LinhaPcq& l : pcq())
            detalhes[l.tipo] = l.detalhe;
        EXPECT_EQ(detalhes["PERFORMANCE"], QString(c.tamanho)) << c.flange;
        EXPECT_EQ(detalhes["NPSH"], QString(c.tamanho)) << c.flange;
        EXPECT_EQ(detalhes["HIDROSTATICO"], QString(c.agua)) << c.classe;
        // The flags repeat the inspections chosen above: true for Performance, false for the other
        // two.
        const Decimal esperado = preco(codigoTeste("PERFORMANCE", c.tamanho, true), "US$") +
                                 preco(codigoTeste("NPSH", c.tamanho, false), "US$") +
                                 preco(codigoTeste("HIDROSTATICO", c.agua, false), "US$");
        EXPECT_EQ(r.total, esperado) << c.flange;
    }
}

TEST_P(TestesDesenhos, RecusasDoProgramaNaoMudamNada)
{
    if (!d.isOpen())
        return;
    using namespace posicao;
    // Two tests without methods, which pass every method check. Each refused attempt below adds
    // one cause to this programme or to the line.
    const ProgramaTestes antes = com(com(ProgramaTestes{}, 0, Inspecao::Sem), 1, Inspecao::Com);
    gravaProgramaTestes(d, teste::kAdministrador, chave(), antes, escopo::leLidoDaLinha(d, chave()));
    // Replaces the price written by the save above with 123.0, so that a refused save that still
    // repriced the line would be noticed.
    acessorio("TESTES E ENSAIOS", 123.0);
    const auto guardadas = pcq();

    // A method missing, "Água" for a series of neither class, a damaged flange size, an issued
    // proposal, a role that does not reach it, a line that does not exist.
    auto tenta = [&](const ProgramaTestes& p, const ChaveLinha& k = chave()) {
        // EXPECT_THROW also accepts exceptions derived from DbError, so the same lambda serves
        // different causes. The call to leLidoDaLinha is inside the macro, so for a line that does
        // not exist it may be either call that throws.
        EXPECT_THROW(gravaProgramaTestes(d, teste::kAdministrador, k, p, escopo::leLidoDaLinha(d, k)), db::DbError);
        EXPECT_EQ(pcq().size(), guardadas.size());
        EXPECT_EQ(valorAcessorio("TESTES E ENSAIOS").toDouble(), 123.0);
    };
    try {
        gravaProgramaTestes(d, teste::kAdministrador, chave(), com(antes, Pintura, Inspecao::Sem), escopo::leLidoDaLinha(d, chave()));
        ADD_FAILURE() << "painting without a method saved";
    } catch (const ProgramaRecusado& e) {
        EXPECT_EQ(e.motivo, RecusaTestes::MetodoPintura);
    }
    classe("XYZ");
    try {
        gravaProgramaTestes(d, teste::kAdministrador, chave(), com(antes, Hidrostatico, Inspecao::Sem, {Agua}), escopo::leLidoDaLinha(d, chave()));
        ADD_FAILURE() << "water test for a series of no class saved";
    } catch (const ProgramaRecusado& e) {
        EXPECT_EQ(e.motivo, RecusaTestes::ClasseHidrostatico);
    }
    // The class is restored before the flange is damaged, and the flange before the missing line
    // is tried. Otherwise an earlier cause could produce the refusal and hide the one being
    // tested.
    classe("STD");
    flange("DNm");
    tenta(com(antes, Npsh, Inspecao::Sem));
    flange("150m");
    tenta(antes, chave(9));

    db::exec(d, "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kNum});
    // Even an empty programme is refused for an issued proposal, because saving it would delete
    // the stored rows. The delete is refused with the same exception.
    EXPECT_THROW(gravaProgramaTestes(d, teste::kAdministrador, chave(), ProgramaTestes{}, escopo::leLidoDaLinha(d, chave())),
                 propostas::AlteracaoRecusada);
    EXPECT_THROW(excluiProgramaTestes(d, teste::kAdministrador, chave(), escopo::leLidoDaLinha(d, chave())), propostas::AlteracaoRecusada);
    EXPECT_EQ(pcq().size(), guardadas.size());
    // An issued proposal is still read.
    EXPECT_EQ(carregaProgramaTestes(d, teste::kAdministrador, chave()), antes);
    // The status goes back to one that allows changes, so the refusals that follow come from the
    // author alone.
    db::exec(d, "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {kNum});
    // This author and the one below differ in login and in the last field. The value "7" cannot
    // even load the programme, while "125", the same value given when the proposal was created,
    // can.
    const propostas::Autor outro{"outro", "O", "7"};
    EXPECT_THROW(gravaProgramaTestes(d, outro, chave(), ProgramaTestes{}, escopo::leLidoDaLinha(d, chave())), propostas::AlteracaoRecusada);
    EXPECT_THROW(carregaProgramaTestes(d, outro, chave()), db::DbError);
    const propostas::Autor orcamentista{"orc", "O", "125"};
    EXPECT_EQ(carregaProgramaTestes(d, orcamentista, chave()), antes);
    EXPECT_EQ(pcq().size(), guardadas.size());
}

TEST_P(TestesDesenhos, GravarSemTesteApagaOProgramaEZeraOPreco)
{
    if (!d.isOpen())
        return;
    const ProgramaTestes p = com(ProgramaTestes{}, 0, Inspecao::Sem);
    gravaProgramaTestes(d, teste::kAdministrador, chave(), p, escopo::leLidoDaLinha(d, chave()));
    gravaProgramaTestes(d, teste::kAdministrador, chave(2), p, escopo::leLidoDaLinha(d, chave(2)));
    acessorio("TESTES E ENSAIOS", 999.0);
    // Saving an empty programme is not the same as deleting it: the test rows go, but the line
    // keeps its "TESTES E ENSAIOS" row at zero. excluiProgramaTestes removes that row too.
    const PrecoItens r = gravaProgramaTestes(d, teste::kAdministrador, chave(), ProgramaTestes{}, escopo::leLidoDaLinha(d, chave()));
    EXPECT_TRUE(r.total.ehZero());
    EXPECT_EQ(linhasPcq(1), 0);
    EXPECT_EQ(linhasPcq(2), 1); // another line keeps its programme
    EXPECT_DOUBLE_EQ(valorAcessorio("TESTES E ENSAIOS").toDouble(), 0.0);
    // The line's own rows, not the last save: line 2 is still priced.
    EXPECT_EQ(precoTestes(d, chave(2), "R$").total, preco(codigoTeste("CERTIFICADO MATERIAIS", "STD", false), "R$"));
}

TEST_P(TestesDesenhos, GravarReprecaTestesEEnsaiosEItemSemPrecoENomeado)
{
    if (!d.isOpen())
        return;
    using namespace posicao;
    // No "TESTES E ENSAIOS" row: the line gets the one its page writes, at the programme's price,
    // and the save names it.
    const ProgramaTestes p = com(com(ProgramaTestes{}, 11, Inspecao::Com), 9, Inspecao::Sem);
    // Index 11 is the noise test, whose item with inspector has no price, and index 9 is the
    // vibration test. Together they give a total with one priced and one unpriced part.
    emMoeda("FPK");
    PrecoItens r = gravaProgramaTestes(d, teste::kAdministrador, chave(), p, escopo::leLidoDaLinha(d, chave()));
    // deDouble gives an optional, and an empty one is not equal to any total, so a value that
    // cannot be converted fails the check too.
    EXPECT_EQ(Decimal::deDouble(valorAcessorio("TESTES E ENSAIOS").toDouble()), r.total);
    // The line had no such row before, so the save reports one change and marks it as added.
    ASSERT_EQ(r.trocas.linhas.size(), 1u);
    EXPECT_EQ(r.trocas.linhas[0].troca, escopo::TipoTroca::Acrescentado);
    // Noise with the inspector has no catalogue row: it adds 0 and is named.
    EXPECT_EQ(r.total, preco(codigoTeste("VIBRACAO", "STD", false), "FPK"));
    ASSERT_EQ(r.semPreco.size(), 1);
    EXPECT_TRUE(r.semPreco[0].startsWith("TST1201C")) << r.semPreco[0].toStdString();

    // Now the row exists with another price, so the second save has to update it; the first one
    // covered the insert.
    acessorio("TESTES E ENSAIOS", 1.0);
    r = gravaProgramaTestes(d, teste::kAdministrador, chave(), p, escopo::leLidoDaLinha(d, chave()));
    EXPECT_EQ(Decimal::deDouble(valorAcessorio("TESTES E ENSAIOS").toDouble()), r.total);

    // A test or method the catalogue does not know adds 0 and is named too.
    db::exec(d, "DELETE FROM TIPO_TESTE WHERE TIPO_TESTE = 'VIBRACAO'");
    // No save is needed: the stored rows are priced against the changed catalogue. Vibration has
    // now lost its row and noise still has no price, so both are named and the total is zero.
    r = precoTestes(d, chave(), "FPK");
    EXPECT_TRUE(r.total.ehZero());
    EXPECT_EQ(r.semPreco.size(), 2);

    // The delete: rows gone, the line's tests row with them, only this line touched.
    gravaProgramaTestes(d, teste::kAdministrador, chave(2), p, escopo::leLidoDaLinha(d, chave(2)));
    excluiProgramaTestes(d, teste::kAdministrador, chave(), escopo::leLidoDaLinha(d, chave()));
    EXPECT_EQ(linhasPcq(1), 0);
    EXPECT_EQ(linhasPcq(2), 2);
    EXPECT_FALSE(valorAcessorio("TESTES E ENSAIOS").isValid());
}

TEST_P(TestesDesenhos, LinhasSemCaixaMantidasEPrecificadasPelaGravacao)
{
    if (!d.isOpen())
        return;
    using namespace posicao;
    emMoeda("US$");
    // The rows are inserted directly, because the boxes can write only "S" or "C" and could not
    // produce the "D" rows or the unknown test.
    const auto insere = [this](const char* tipo, const char* inspecao, const QString& detalhe) {
        db::exec(d,
                 "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE, TIPO_INSPECAO, "
                 "DETALHE_INSPECAO) VALUES (?, ?, 1, ?, ?, ?)",
                 {kNum, kVer, QString::fromUtf8(tipo), QString::fromUtf8(inspecao), detalhe});
    };
    insere("INSPECAO FINAL", "D", "DIMENSIONAL");
    insere("DATA BOOK", "D", "CERT.TESTES");
    insere("VIBRACAO", "S", "STD");
    insere("TESTE ANTIGO", "S", "STD");
    acessorio("TESTES E ENSAIOS", 1.0);

    ProgramaTestes p = carregaProgramaTestes(d, teste::kAdministrador, chave());
    // Kept are the two "D" rows and the unknown test; vibration has a box and is loaded as ticked.
    EXPECT_EQ(p.mantidas.size(), 3u);
    // The "D" rows are priced as the tests without inspector, by the scope saves and this one alike.
    const Decimal semInspetor = preco(codigoTeste("INSPECAO FINAL", "DIMENSIONAL", false), "US$") +
                                preco(codigoTeste("DATA BOOK", "CERT.TESTES", false), "US$");
    const PrecoItens guardado = precoTestes(d, chave(), "US$");
    // The unknown test is stored as well but has no catalogue row, so it adds nothing to the
    // expected sum.
    EXPECT_EQ(guardado.total, semInspetor + preco(codigoTeste("VIBRACAO", "STD", false), "US$"));
    // The price used by the scope saves must equal the one computed for the programme, otherwise
    // the line's price would depend on which form was saved last.
    EXPECT_EQ(precoCompanheiro(d, chave(), "US$", kModelo, TipoCompanheiro::Testes).total, guardado.total);

    // Untouched: nothing changes.
    const std::vector<LinhaPcq> antes = pcq();
    // The programme goes back just as it was loaded. The save must write the kept rows again, or
    // three of the four rows would disappear.
    EXPECT_EQ(gravaProgramaTestes(d, teste::kAdministrador, chave(), p, escopo::leLidoDaLinha(d, chave())).total, guardado.total);
    const std::vector<LinhaPcq> depois = pcq();
    ASSERT_EQ(depois.size(), antes.size());
    for (size_t i = 0; i < antes.size(); ++i)
        EXPECT_TRUE(antes[i].tipo == depois[i].tipo && antes[i].inspecao == depois[i].inspecao &&
                    antes[i].detalhe == depois[i].detalhe)
            << antes[i].tipo.toStdString();

    // Ticking a kept test replaces its row; the others stay; the tests row is priced from them all.
    p.itens[DataBook].inspecao = Inspecao::Com;
    // Vibration is not among the kept rows, so clearing its box removes its row. The data book can
    // be ticked without choosing a method, because the one in its "D" row was already loaded into
    // the boxes.
    p.itens[static_cast<size_t>(indiceTeste("VIBRACAO"))].inspecao = Inspecao::Nenhuma;
    const PrecoItens r = gravaProgramaTestes(d, teste::kAdministrador, chave(), p, escopo::leLidoDaLinha(d, chave()));
    std::map<QString, std::pair<QString, QString>> por;
    for (const LinhaPcq& l : pcq())
        por[l.tipo] = {l.inspecao, l.detalhe};
    // Three rows remain. The data book appears once, with "C", since ticking it replaces the kept
    // row instead of adding a second one.
    EXPECT_EQ(por.size(), 3u);
    EXPECT_EQ(por["INSPECAO FINAL"], std::make_pair(QString("D"), QString("DIMENSIONAL")));
    EXPECT_EQ(por["DATA BOOK"], std::make_pair(QString("C"), QString("CERT.TESTES")));
    EXPECT_EQ(por["TESTE ANTIGO"], std::make_pair(QString("S"), QString("STD")));
    // The data book now uses the code with inspector, while the final inspection keeps its "D" and
    // the code without. The unknown test still adds zero.
    EXPECT_EQ(r.total, preco(codigoTeste("INSPECAO FINAL", "DIMENSIONAL", false), "US$") +
                           preco(codigoTeste("DATA BOOK", "CERT.TESTES", true), "US$"));
    EXPECT_EQ(Decimal::deDouble(valorAcessorio("TESTES E ENSAIOS").toDouble()), r.total);
    // "&Excluir" deletes the whole programme, kept rows included.
    excluiProgramaTestes(d, teste::kAdministrador, chave(), escopo::leLidoDaLinha(d, chave()));
    EXPECT_EQ(linhasPcq(), 0);
}

// Every demo line's programme, loaded and saved untouched, keeps its rows (a test without methods
// stored with no detail gets its "STD"); the "D" rows of every family are priced and kept.
TEST_P(TestesDesenhos, ProgramasDaDemoGravadosSemMudar)
{
    if (!d.isOpen())
        return;
    struct Linha {
        QString numero, versao, familia;
        int linha;
    };
    std::vector<Linha> linhas;
    {
        // DISTINCT reduces the many test rows of a line to one entry, and the join supplies the
        // family letter needed for the key. The suite's own proposal is left out, so only demo
        // lines are checked.
        QSqlQuery q = db::exec(d,
                               "SELECT DISTINCT P.NUM_PROPOSTA, P.VERSAO_PROPOSTA, P.LINHA_PROPOSTA, L.TIPO_DATASHEET "
                               "FROM SIMPLES_PCQ P JOIN LINHA_PROPOSTA L ON L.NUM_PROPOSTA = P.NUM_PROPOSTA AND "
                               "L.VERSAO_PROPOSTA = P.VERSAO_PROPOSTA AND L.LINHA_PROPOSTA = P.LINHA_PROPOSTA "
                               "WHERE P.NUM_PROPOSTA <> ? ORDER BY 1, 2, 3",
                               {kNum});
        while (q.next())
            linhas.push_back({q.value(0).toString(), q.value(1).toString(), q.value(3).toString(), q.value(2).toInt()});
    }
    const auto linhasDe = [this](const ChaveLinha& c) {
        std::vector<LinhaPcq> r;
        // Like pcq(), but for any key and with the version in the filter. A NULL detail becomes an
        // empty string, so it can be compared and completed below.
        QSqlQuery q = db::exec(d,
                               "SELECT TIPO_TESTE, TIPO_INSPECAO, DETALHE_INSPECAO FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ? "
                               "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? ORDER BY TIPO_TESTE",
                               {c.numero, c.versao, c.linha});
        while (q.next())
            r.push_back({q.value(0).toString(), q.value(1).toString(), q.isNull(2) ? QString() : q.value(2).toString()});
        return r;
    };
    QStringList familias;
    int comDocumento = 0;
    // Issued proposals are not changed: each is registered again for the test.
    for (const Linha& l : linhas)
        db::exec(d, "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {l.numero});
    for (const Linha& l : linhas) {
        const ChaveLinha c{l.numero, l.versao, l.linha, l.familia};
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(l.numero, l.versao).arg(l.linha).toStdString());
        // The expected rows are read before the save and then adjusted for the one change a save
        // may make.
        std::vector<LinhaPcq> esperadas = linhasDe(c);
        for (LinhaPcq& e : esperadas) {
            comDocumento += e.inspecao == QLatin1String("D");
            // The index is negative for a test that is not in the table, so it is checked before
            // it is used. Only a test without methods may have its empty detail filled in.
            const int i = indiceTeste(e.tipo);
            if (e.detalhe.isEmpty() && i >= 0 && testes()[static_cast<size_t>(i)].detalhe == TipoDetalhe::Padrao)
                e.detalhe = kDetalhePadrao;
        }
        familias << l.familia;
        const ProgramaTestes p = carregaProgramaTestes(d, teste::kAdministrador, c);
        // A refused line is reported and the loop goes on, so one run shows every demo line that
        // cannot be saved.
        try {
            gravaProgramaTestes(d, teste::kAdministrador, c, p, escopo::leLidoDaLinha(d, c));
        } catch (const db::DbError& e) {
            ADD_FAILURE() << e.message().toStdString();
            continue;
        }
        const std::vector<LinhaPcq> depois = linhasDe(c);
        // Asserted, not just expected, because the loop below uses one index for both vectors.
        ASSERT_EQ(depois.size(), esperadas.size());
        for (size_t i = 0; i < depois.size(); ++i)
            EXPECT_TRUE(depois[i].tipo == esperadas[i].tipo && depois[i].inspecao == esperadas[i].inspecao &&
                        depois[i].detalhe == esperadas[i].detalhe)
                << depois[i].tipo.toStdString() << " " << depois[i].detalhe.toStdString();
    }
    // Makes sure the demo data still contains what is tested: without "D" rows, or without both
    // families, the loop above could pass and prove little.
    EXPECT_GE(comDocumento, 4);
    EXPECT_TRUE(familias.contains("H") && familias.contains("V")) << familias.join(' ').toStdString();
}

TEST_P(TestesDesenhos, CargaDevolveOQueFoiGravado)
{
    if (!d.isOpen())
        return;
    using namespace posicao;
    // The four tests use one, two, one and two method boxes and both inspections, so the load has
    // to rebuild the boxes from details with and without a separator.
    ProgramaTestes p = com(ProgramaTestes{}, DataBook, Inspecao::Com, {1});
    p = com(p, StripTest, Inspecao::Sem, {Parcial, PtoContratual});
    p = com(p, Hidrostatico, Inspecao::Com, {Querosene});
    p = com(p, InspecaoFinal, Inspecao::Sem, {0, 2});
    gravaProgramaTestes(d, teste::kAdministrador, chave(), p, escopo::leLidoDaLinha(d, chave()));
    EXPECT_EQ(carregaProgramaTestes(d, teste::kAdministrador, chave()), p);
    EXPECT_TRUE(carregaProgramaTestes(d, teste::kAdministrador, chave(2)).vazio());
}

// The series, size and currency come from the line and its proposal, whatever the caller holds.
TEST_P(TestesDesenhos, GravarLeSerieTamanhoEMoedaDaPropriaLinha)
{
    if (!d.isOpen())
        return;
    using namespace posicao;
    const QString outroTamanho =
        db::scalar(d, "SELECT MAX(TAMANHO) FROM CONSTRUTIVOS WHERE MODELO = ?", {kModelo}).toString();
    ASSERT_NE(outroTamanho, tamanho);
    db::exec(d, "UPDATE CONSTRUTIVOS SET FLANGE_DESCARGA_DN2 = '300m' WHERE MODELO = ? AND TAMANHO = ?", {kModelo, outroTamanho});
    db::exec(d, "UPDATE LINHA_PROPOSTA SET TAMANHO = ? WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {outroTamanho, kNum});
    emMoeda("US$");

    const ProgramaTestes p = com(ProgramaTestes{}, Performance, Inspecao::Sem);
    const std::pair<int, const char*> tamanhos[] = {{1, "250"}, {2, "400"}};
    for (const auto& [linha, tamanhoTeste] : tamanhos) {
        // The same programme goes to both lines and the call passes no series, size or currency,
        // so the different results can come only from each line's own data.
        const PrecoItens r = gravaProgramaTestes(d, teste::kAdministrador, chave(linha), p, escopo::leLidoDaLinha(d, chave(linha)));
        EXPECT_EQ(db::scalar(d, "SELECT DETALHE_INSPECAO FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                             {kNum, linha})
                      .toString(),
                  QString(tamanhoTeste))
            << linha;
        EXPECT_EQ(r.total, preco(codigoTeste("PERFORMANCE", tamanhoTeste, false), "US$")) << linha;
    }

    // Line 2 of a series of the special class: its drawings are priced with the special items.
    const QString outraSerie =
        db::scalar(d, "SELECT MIN(MODELO) FROM MODELO_BOMBAS WHERE MODELO <> ?", {kModelo}).toString();
    ASSERT_FALSE(outraSerie.isEmpty());
    db::exec(d, "UPDATE MODELO_BOMBAS SET CLASSE_BOMBA = 'ESP' WHERE MODELO = ?", {outraSerie});
    db::exec(d, "UPDATE LINHA_PROPOSTA SET MODELO = ? WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {outraSerie, kNum});
    const QString pintura = QStringLiteral("PLANO DE PINTURA");
    EXPECT_EQ(gravaListaDesenhos(d, teste::kAdministrador, chave(1), lista({{indicePintura(), "1"}}), escopo::leLidoDaLinha(d, chave(1))).total,
              preco(codigoDesenho(pintura, false), "US$"));
    EXPECT_EQ(gravaListaDesenhos(d, teste::kAdministrador, chave(2), lista({{indicePintura(), "1"}}), escopo::leLidoDaLinha(d, chave(2))).total,
              preco(codigoDesenho(pintura, true), "US$"));
    emMoeda("FPK");
    // Only the proposal's currency has changed since the previous save, so the new total shows
    // that the save reads it each time.
    EXPECT_EQ(gravaListaDesenhos(d, teste::kAdministrador, chave(2), lista({{indicePintura(), "1"}}), escopo::leLidoDaLinha(d, chave(2))).total,
              preco(codigoDesenho(pintura, true), "FPK"));
}

TEST_P(TestesDesenhos, GatilhoQueRecusaOProgramaNaoMudaNada)
{
    if (!d.isOpen())
        return;
    const ProgramaTestes antes = com(ProgramaTestes{}, 0, Inspecao::Sem);
    // This save must come before the trigger is installed, because from then on every insert into
    // the table is refused.
    gravaProgramaTestes(d, teste::kAdministrador, chave(), antes, escopo::leLidoDaLinha(d, chave()));
    acessorio("TESTES E ENSAIOS", 50.0);
    teste::recusa(banco, QStringLiteral("SIMPLES_PCQ"), QStringLiteral("INSERT"));
    try {
        gravaProgramaTestes(d, teste::kAdministrador, chave(), com(antes, 1, Inspecao::Com), escopo::leLidoDaLinha(d, chave()));
        ADD_FAILURE() << "the refused insert went unnoticed";
    } catch (const db::DbError& e) {
        // Checks that the error carries the trigger's own text, so a failure for some other reason
        // does not count as the expected refusal.
        EXPECT_TRUE(teste::recusaDoGatilho(e, QStringLiteral("gravacao recusada"))) << e.message().toStdString() << " / " << e.detalhe().toStdString();
    }
    // The old programme must still be complete after the refused insert, even if the save had
    // already cleared rows by then. This holds only when the delete and the inserts share one
    // transaction.
    EXPECT_EQ(carregaProgramaTestes(d, teste::kAdministrador, chave()), antes);
    EXPECT_DOUBLE_EQ(valorAcessorio("TESTES E ENSAIOS").toDouble(), 50.0);
    // A transaction left open after the error would hold back later work on the same connection.
    EXPECT_FALSE(db::emTransacao(d));
}

// --- Drawings.

TEST_P(TestesDesenhos, CopiasDoPlanoDePinturaEDoDataBookNasTresMoedas)
{
    if (!d.isOpen())
        return;
    const QString pintura = QStringLiteral("PLANO DE PINTURA");
    for (const char* c : {"STD", "ESP"}) {
        classe(c);
        // The flag selects the code column that matches the class just set, so each series is
        // compared with its own items.
        const bool especial = QString(c) == "ESP";
        for (const char* moeda : {"R$", "US$", "FPK"}) {
            emMoeda(moeda);
            const Decimal item = preco(codigoDesenho(pintura, especial), moeda);
            const Decimal dataBook = preco(codigoDesenho(kDesenhoDataBook, especial), moeda);
            // The first item covers up to three copies, and each further one costs the copy item:
            // five copies give the item plus 5 - 3 = 2 copies. Zero costs nothing.
            const struct {
                const char* qtd;
                Decimal esperado;
            } casos[] = {
                {"1", item}, {"2", item}, {"3", item},
                {"5", item + Decimal(2) * preco(kCopiaDesenho, moeda)},
                {"0", Decimal()},
            };
            for (const auto& caso : casos) {
                const PrecoItens r = gravaListaDesenhos(d, teste::kAdministrador, chave(), lista({{indicePintura(), caso.qtd}}), escopo::leLidoDaLinha(d, chave()));
                EXPECT_EQ(r.total, caso.esperado) << c << " " << moeda << " " << caso.qtd;
                // The quantity is stored even when it is zero, so a ticked kind with "0" keeps its
                // row in the list.
                EXPECT_EQ(db::scalar(d, "SELECT QTD_DESENHOS FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ? AND TIPO_DESENHO = ?",
                                     {kNum, pintura})
                              .toInt(),
                          QString(caso.qtd).toInt());
            }
            // The fourth copy of the data book is priced with kCopiaDataBook and not with the copy
            // item of the other drawings. The painting plan beside it adds just its own item.
            const PrecoItens r = gravaListaDesenhos(d, teste::kAdministrador, chave(),
                                                    lista({{indiceDataBook(), "4"}, {indicePintura(), "1"}}), escopo::leLidoDaLinha(d, chave()));
            EXPECT_EQ(r.total, dataBook + preco(kCopiaDataBook, moeda) + item) << c << " " << moeda;
            EXPECT_EQ(precoDesenhos(d, chave(), moeda, kModelo).total, r.total);
        }
    }
}

TEST_P(TestesDesenhos, ClasseSemCodigoNaoHerdaOCodigoDoTipoAnterior)
{
    if (!d.isOpen())
        return;
    classe("XYZ");
    // Two kinds are saved in one list, so a code left over from the first could reach the second.
    // With class "XYZ" neither has an item, and only the copy beyond three, 4 - 3 = 1, has a
    // price.
    const PrecoItens r = gravaListaDesenhos(d, teste::kAdministrador, chave(), lista({{0, "1"}, {indicePintura(), "4"}}), escopo::leLidoDaLinha(d, chave()));
    // No first-copies item for either kind; the fourth copy of the painting plan is still priced.
    EXPECT_EQ(r.total, preco(kCopiaDesenho, "R$"));
    EXPECT_EQ(r.semPreco.size(), 2);
    // An item without price in the catalogue adds 0 and is named.
    classe("STD");
    // Only the US$ price of one item is removed. The stored list is then priced again without a
    // save, now with class "STD".
    db::exec(d, "UPDATE ACESSORIOS SET PRECO_UNITARIO_USS = NULL WHERE COD_SYMIX = ?",
             {codigoDesenho("PLANO DE PINTURA", false)});
    const PrecoItens s = precoDesenhos(d, chave(), "US$", kModelo);
    // Entry 0 gives its standard item. The painting plan loses its first item but still pays for
    // the fourth copy, so a missing price does not drop the rest of the kind.
    EXPECT_EQ(s.total, preco(codigoDesenho(desenhos()[0].nome, false), "US$") + preco(kCopiaDesenho, "US$"));
    ASSERT_EQ(s.semPreco.size(), 1);
    EXPECT_TRUE(s.semPreco[0].contains("PLANO DE PINTURA"));
}

TEST_P(TestesDesenhos, GravarMantemALinhaDesenhosReprecadaEExcluirARemove)
{
    if (!d.isOpen())
        return;
    // Two kinds are stored first, so that the next save with a single kind shows whether the list
    // is replaced or merged.
    gravaListaDesenhos(d, teste::kAdministrador, chave(), lista({{0, "2"}, {5, "1"}}), escopo::leLidoDaLinha(d, chave()));
    gravaListaDesenhos(d, teste::kAdministrador, chave(2), lista({{0, "2"}}), escopo::leLidoDaLinha(d, chave(2)));
    acessorio("DESENHOS", 1.0);
    const PrecoItens r = gravaListaDesenhos(d, teste::kAdministrador, chave(), lista({{indicePintura(), "5"}}), escopo::leLidoDaLinha(d, chave()));
    EXPECT_EQ(linhasDesenho(1), 1);
    EXPECT_EQ(Decimal::deDouble(valorAcessorio("DESENHOS").toDouble()), r.total);
    EXPECT_EQ(carregaListaDesenhos(d, teste::kAdministrador, chave()), lista({{indicePintura(), "5"}}));

    // No entry ticked: the list goes, the row stays at 0.
    EXPECT_TRUE(gravaListaDesenhos(d, teste::kAdministrador, chave(), ListaDesenhos{}, escopo::leLidoDaLinha(d, chave())).total.ehZero());
    EXPECT_EQ(linhasDesenho(1), 0);
    // The row must exist before its zero means anything, since a missing row would read as 0.0
    // too.
    ASSERT_TRUE(valorAcessorio("DESENHOS").isValid());
    EXPECT_DOUBLE_EQ(valorAcessorio("DESENHOS").toDouble(), 0.0);

    gravaListaDesenhos(d, teste::kAdministrador, chave(), lista({{1, "1"}}), escopo::leLidoDaLinha(d, chave()));
    excluiListaDesenhos(d, teste::kAdministrador, chave(), escopo::leLidoDaLinha(d, chave()));
    EXPECT_EQ(linhasDesenho(1), 0);
    EXPECT_FALSE(valorAcessorio("DESENHOS").isValid());
    EXPECT_EQ(linhasDesenho(2), 1);
}

TEST_P(TestesDesenhos, QuantidadeRecusadaEGatilhoNaoMudamNada)
{
    if (!d.isOpen())
        return;
    const ListaDesenhos antes = lista({{0, "2"}, {indicePintura(), "1"}});
    gravaListaDesenhos(d, teste::kAdministrador, chave(), antes, escopo::leLidoDaLinha(d, chave()));
    acessorio("DESENHOS", 77.0);
    for (const char* q : {"", "-1", "1,5", "dois"}) {
        try {
            // The list also holds a valid entry with a lower index, so the refusal has to cover
            // the whole list: saving the valid kind and skipping the other would be wrong.
            gravaListaDesenhos(d, teste::kAdministrador, chave(), lista({{3, "1"}, {indicePintura(), q}}), escopo::leLidoDaLinha(d, chave()));
            ADD_FAILURE() << "quantity \"" << q << "\" saved";
        } catch (const ListaRecusada& e) {
            EXPECT_EQ(e.motivo, RecusaDesenhos::Quantidade);
            EXPECT_EQ(e.indice, indicePintura());
        }
        EXPECT_EQ(carregaListaDesenhos(d, teste::kAdministrador, chave()), antes) << q;
    }
    // Up to here the refusals came from checking the quantities. The trigger makes the database
    // itself refuse, and the list, the price and the transaction state must again be as before.
    teste::recusa(banco, QStringLiteral("SIMPLES_DESENHO"), QStringLiteral("INSERT"));
    EXPECT_THROW(gravaListaDesenhos(d, teste::kAdministrador, chave(), lista({{3, "1"}}), escopo::leLidoDaLinha(d, chave())), db::DbError);
    EXPECT_EQ(carregaListaDesenhos(d, teste::kAdministrador, chave()), antes);
    EXPECT_DOUBLE_EQ(valorAcessorio("DESENHOS").toDouble(), 77.0);
    EXPECT_FALSE(db::emTransacao(d));
}

// A horizontal line prices both rows, whichever form saved last: the programme's and the list's
// saves price the rows as the scope save does.
TEST_P(TestesDesenhos, LinhaHorizontalPrecificadaPelasDuasGravacoes)
{
    if (!d.isOpen())
        return;
    // Both rows start at zero, so the prices checked below must have been written by the two
    // saves.
    acessorio("TESTES E ENSAIOS", 0.0);
    acessorio("DESENHOS", 0.0);
    const PrecoItens t = gravaProgramaTestes(d, teste::kAdministrador, chave(), com(ProgramaTestes{}, 0, Inspecao::Sem), escopo::leLidoDaLinha(d, chave()));
    const PrecoItens l = gravaListaDesenhos(d, teste::kAdministrador, chave(), lista({{0, "2"}}), escopo::leLidoDaLinha(d, chave()));
    // Without these two checks every comparison below could pass as zero against zero.
    ASSERT_FALSE(t.total.ehZero());
    ASSERT_FALSE(l.total.ehZero());
    EXPECT_EQ(Decimal::deDouble(valorAcessorio("TESTES E ENSAIOS").toDouble()), t.total);
    // The list was saved after the programme, and the check just above shows that its save left
    // the tests row at the programme's price.
    EXPECT_EQ(Decimal::deDouble(valorAcessorio("DESENHOS").toDouble()), l.total);
    // The price the scope save writes for the rows is the same.
    EXPECT_EQ(precoCompanheiro(d, chave(), "R$", kModelo, TipoCompanheiro::Testes).total, t.total);
    EXPECT_EQ(precoCompanheiro(d, chave(), "R$", kModelo, TipoCompanheiro::Desenhos).total, l.total);
    // A package line of the same family letter: no price.
    EXPECT_TRUE(precoCompanheiro(d, chave(), "R$", QStringLiteral("TORVEGOLT"), TipoCompanheiro::Testes).total.ehZero());
}

// Runs every database test once for each backend that teste::backends() returns, with nomeBanco
// giving each run its name. Tests written with plain TEST do not take part.
INSTANTIATE_TEST_SUITE_P(Bancos, TestesDesenhos, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
