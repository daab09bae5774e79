// The manual proposal header: the number text, the editor letter of a model, the proposals of a
// role under each status choice, the version worked on, the items of a proposal, the stored item
// and the refusal of one no manual editor takes, the models offered and their sizes; the catalogue
// columns the editors read and the demo proposal of the manual lines, on SQLite and PostgreSQL.
#include "db/Sql.h"
#include "manual/Cabecalho.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/TesteBanco.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <tuple>

using namespace vortiga;
using namespace vortiga::manual;
using teste::BancoTeste;

namespace {

// Keeps the proposals whose number begins with T8, the ones these tests insert, in the order
// received. The copied demo database has proposals of its own, which would otherwise break the
// exact comparison of lists.
QStringList deTeste(const QStringList& l)
{
    QStringList r;
    for (const QString& n : l)
        if (n.startsWith(QLatin1String("T8")))
            r << n;
    return r;
}

// Proposal versions: number, version, status, coordinator, estimator.
struct Versao {
    // Filled by position in the tables below, so the order of the members must not change without
    // changing every table.
    const char *numero, *versao, *status, *coordenador, *orcamentista;
};

// Inserts one proposal version per entry. The proposal object is created anew in each turn, so the
// fields not set here keep their defaults and nothing carries over from the previous entry.
void inserePropostas(const QSqlDatabase& d, std::initializer_list<Versao> versoes)
{
    for (const Versao& v : versoes) {
        teste::PropostaDeTeste p;
        p.numero = QString::fromUtf8(v.numero);
        p.versao = QString::fromUtf8(v.versao);
        p.status = QString::fromUtf8(v.status);
        p.coordenador = QString::fromUtf8(v.coordenador);
        p.orcamentista = QString::fromUtf8(v.orcamentista);
        p.insere(d);
    }
}

// The login is the same for all; what decides access in these tests is the role letter and the
// code.
propostas::Autor autor(const QString& cargo, const QString& codigo)
{
    return {QStringLiteral("teste"), cargo, codigo};
}

// Stores an item of version '0', by default a basic line ("B") with one pump. For an alternative
// pass "A" and in referencia the number of the line it is an alternative to. The family letter is
// written as given, without checking it against the catalogue letter of the model, which lets a
// test store combinations the editors would not produce.
void insereLinha(const QSqlDatabase& d, const QString& numero, int linha, const char* familia, const char* modelo,
                 const char* tipoLinha = "B", int referencia = 0, const char* tag = "", int bombas = 1,
                 const char* tamanho = "")
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, "
             "TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN, TAG, QTD_BOMBAS, MODELO, TAMANHO) "
             "VALUES (?, '0', ?, ?, 'S', ?, ?, ?, ?, ?, ?)",
             {numero, linha, QString::fromUtf8(familia), QString::fromUtf8(tipoLinha), referencia, QString::fromUtf8(tag),
              bombas, QString::fromUtf8(modelo), QString::fromUtf8(tamanho)});
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Without a database

TEST(CabecalhoManual, TrocaVirgula)
{
    struct Caso {
        const char *entrada, *saida;
    };
    // Only the first comma becomes a point: "1,2,3" gives "1.2,3", which is still not a number.
    // Text without a comma, empty text included, passes unchanged.
    for (const Caso& c : {Caso{"12,5", "12.5"}, Caso{"1,2,3", "1.2,3"}, Caso{"12", "12"}, Caso{"", ""},
                          Caso{",5", ".5"}, Caso{"12.5", "12.5"}})
        EXPECT_EQ(TrocaVirgula(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
}

TEST(CabecalhoManual, LetraDoEditorPeloNomeDoModelo)
{
    struct Caso {
        const char *modelo, *catalogo;
        char letra; // 0: none
    };
    // The name is looked at first: the two FENDRIX series give D and OXRAPOLDEN gives E whatever
    // the catalogue letter, even an empty one. The comparison is exact, so "zoq fendrix" in lower
    // case or a trailing space misses it and falls back to the catalogue letter B.
    const Caso casos[] = {
        {"ZOQ FENDRIX", "B", 'D'},       {"ZOQ FENDRIX", "H", 'D'},   {"TORVEGOLT FENDRIX", "B", 'D'},
        {"TORVEGOLT FENDRIX", "", 'D'},  {"OXRAPOLDEN", "H", 'E'},    {"OXRAPOLDEN", "", 'E'},
        {"WQB-ETA", "H", 'H'},           {"WQB-DRENO", "B", 'B'},     {"TORVEGOLT SUBMERSA", "S", 'S'},
        {"zoq fendrix", "B", 'B'},       {"TORVEGOLT FENDRIX ", "B", 'B'}, {"WQB-VERT", "V", 'V'},
        {"", "", 0},
    };
    for (const Caso& c : casos) {
        const QChar l = letraEditor(QString::fromUtf8(c.modelo), QString::fromUtf8(c.catalogo));
        // 0 in the table stands for a null QChar, the answer when neither the name nor the
        // catalogue gives a letter.
        EXPECT_EQ(l, c.letra ? QChar(QLatin1Char(c.letra)) : QChar()) << c.modelo << " " << c.catalogo;
    }
}

TEST(CabecalhoManual, ItensDaQuantidade)
{
    // The quantity arrives as a database value, whole or floating, and becomes the list of item
    // numbers as text, starting at 1.
    EXPECT_EQ(itensDaQuantidade(3, "T"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(itensDaQuantidade(3.0, "T"), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(itensDaQuantidade(0, "T").isEmpty());
    // A null quantity counts as no items, not as an error.
    EXPECT_TRUE(itensDaQuantidade(QVariant(), "T").isEmpty());
    EXPECT_EQ(itensDaQuantidade(12, "T").size(), 12);
    EXPECT_EQ(itensDaQuantidade(12, "T").last(), "12");
    // Quantities that cannot be a list of items are refused: a fraction is not cut to 2, and 1.0e9
    // is stopped before a list of that length is built. NaN needs a check of its own, since every
    // ordering comparison with it is false and a plain range test can let it through.
    for (const QVariant& v : {QVariant(2.5), QVariant(-1), QVariant(QStringLiteral("dois")), QVariant(1.0e9),
                              QVariant(std::numeric_limits<double>::quiet_NaN())})
        EXPECT_THROW(itensDaQuantidade(v, "T"), db::DataError) << v.toString().toStdString();
}

TEST(CabecalhoManual, ItemRecusadoSoSemEditor)
{
    struct Caso {
        const char *familia, *modelo;
        bool recusado;
    };
    // What counts is the family stored with the item, combined with the special names. WQB-ETA is
    // accepted as H but refused as P, while TORVEGOLT FENDRIX stored as L is accepted because its
    // name alone leads to the drainage editor. V has no manual editor.
    const Caso casos[] = {
        {"H", "WQB-ETA", false}, {"B", "WQB-DRENO", false}, {"S", "TORVEGOLT SUBMERSA", false},
        {"F", "VALV", false},    {"E", "MOTORIZADA", false}, {"D", "DRENAGEM", false},
        {"V", "WQB-VERT", true}, {"L", "POLPA", true},       {"P", "WQB-ETA", true},
        {"", "", true},          {"L", "TORVEGOLT FENDRIX", false}, {"H", "OXRAPOLDEN", false},
    };
    for (const Caso& c : casos) {
        ItemCabecalho i;
        i.existe = true;
        i.tipoDatasheet = QString::fromUtf8(c.familia);
        i.modelo = QString::fromUtf8(c.modelo);
        EXPECT_EQ(itemRecusado(i), c.recusado) << c.familia << " " << c.modelo;
        // The same fields on an item not yet stored are never refused; the check concerns lines
        // that already exist.
        i.existe = false;
        EXPECT_FALSE(itemRecusado(i)) << "new item " << c.familia;
    }
}

TEST(CabecalhoManual, DestinoDoItem)
{
    const QStringList oferecidos{"TST-B", "TST-H", "TST-V"};
    struct Caso {
        const char* modelo;
        char letra;
        bool existe;
        DestinoItem destino;
    };
    // Each row is a way out of the decision. An empty model on a new line just means none was
    // chosen yet, but on a stored line it counts as a model not offered. TST-V is in the offered
    // list and still cannot be edited, because V has no editor; that holds for new and stored
    // lines alike.
    const Caso casos[] = {
        {"TST-H", 'H', false, DestinoItem::Editor},       {"TST-H", 'H', true, DestinoItem::Editor},
        {"TST-B", 'B', false, DestinoItem::Editor},       {"", 0, false, DestinoItem::SemModelo},
        {"", 0, true, DestinoItem::NaoOferecido},         {"OUTRO", 'H', true, DestinoItem::NaoOferecido},
        {"TST-V", 'V', false, DestinoItem::SemEditor},    {"TST-V", 'V', true, DestinoItem::SemEditor},
    };
    for (const Caso& c : casos) {
        CabecalhoLinha cab;
        cab.modelo = QString::fromUtf8(c.modelo);
        // The letter is set by hand here, since destinoDoItem takes it from the header and does
        // not look it up.
        cab.letraEditor = c.letra ? QChar(QLatin1Char(c.letra)) : QChar();
        cab.linhaExiste = c.existe;
        EXPECT_EQ(destinoDoItem(oferecidos, cab), c.destino) << c.modelo << " " << c.existe;
    }
    CabecalhoLinha cab;
    cab.modelo = QStringLiteral("TST-V");
    cab.tipoDatasheet = QStringLiteral("V");
    cab.linha = 4;
    // The refusal texts are built from the header: model and datasheet letter when there is no
    // editor, the item number when the model is not offered.
    EXPECT_TRUE(mensagemDestino(DestinoItem::SemEditor, cab).texto().contains(QStringLiteral("\"TST-V\" (tipo \"V\")")));
    EXPECT_TRUE(mensagemDestino(DestinoItem::NaoOferecido, cab).texto().contains(QStringLiteral("do item 4")));
    // When the item can be opened there is nothing to say, so an empty message doubles as the sign
    // of no refusal.
    EXPECT_TRUE(mensagemDestino(DestinoItem::Editor, cab).vazia());
    EXPECT_EQ(mensagemItemRecusado().texto(), QStringLiteral("Usar Proposta Automatica ou Manual para este item."));
}

// ---------------------------------------------------------------------------------------------
// On the databases

class CabecalhoManualBanco : public teste::TesteBanco {
protected:
    // Created with opening deferred: a member is constructed before SetUp runs, which is too early
    // to know whether the backend can be used.
    BancoTeste banco{BancoTeste::Adiado{}};
    // Stays an invalid handle when SetUp returns early; the tests check isValid() first and leave
    // without touching it.
    QSqlDatabase d;

    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        // The database has to be opened before its handle is copied into d.
        banco.abre(GetParam());
        d = banco.db();
    }
};

TEST_P(CabecalhoManualBanco, PropostasPeloCargoEStatus)
{
    if (!d.isValid())
        return;
    // Number, version, status, coordinator, estimator.
    inserePropostas(d, {{"T801", "0", "RE", "12", "99"},
                               {"T802", "0", "RE", "99", "1234"},
                               {"T803", "0", "EM", "12", "1234"},
                               {"T804", "0", "RE", "30", "30"},
                               {"T805", "0", "CA", "30", "30"},
                               {"T805", "1", "RE", "30", "30"}});
    // One query by role, code and status choice, with the proposals expected from the six versions
    // inserted above.
    struct Caso {
        const char *cargo, *codigo;
        StatusCabecalho status;
        QStringList esperadas;
    };
    // T803 is issued, so it drops out under EmAberto. T805 has two versions but is listed once,
    // and its open version 1 keeps it there although version 0 is not open. A short code reaches
    // the longer ones that begin with it: estimator 12 gets those of 1234, estimator 9 those of
    // 99, and G with 3 those of 30. Blanks around a code are ignored. An unknown or empty role, or
    // a coordinator with an empty code, gets nothing.
    const Caso casos[] = {
        {"A", "1", StatusCabecalho::Todas, {"T801", "T802", "T803", "T804", "T805"}},
        {"A", "1", StatusCabecalho::EmAberto, {"T801", "T802", "T804", "T805"}},
        // A coordinator sees by his coordinator code only: T802's estimator 1234 does not count.
        {"C", "12", StatusCabecalho::Todas, {"T801", "T803"}},
        {"C", "12", StatusCabecalho::EmAberto, {"T801"}},
        {"C", " 12 ", StatusCabecalho::EmAberto, {"T801"}},
        {"G", "3", StatusCabecalho::Todas, {"T804", "T805"}},
        // An estimator by his estimator code.
        {"O", "12", StatusCabecalho::Todas, {"T802", "T803"}},
        {"O", "12", StatusCabecalho::EmAberto, {"T802"}},
        {"O", "9", StatusCabecalho::Todas, {"T801"}},
        {"X", "12", StatusCabecalho::Todas, {}},
        {"", "12", StatusCabecalho::Todas, {}},
        {"C", "", StatusCabecalho::Todas, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(deTeste(propostasCabecalho(d, autor(c.cargo, c.codigo), c.status)), c.esperadas)
            << c.cargo << " '" << c.codigo << "' " << int(c.status);
}

TEST_P(CabecalhoManualBanco, RevisaoDeTrabalho)
{
    if (!d.isValid())
        return;
    // T812 is there for the order of versions: compared as text "2" comes after "10", compared as
    // numbers 10 is the later one. T811 and T813 have an issued last version, with and without an
    // open one before it.
    inserePropostas(d, {{"T810", "0", "RE", "1", "1"},
                               {"T810", "1", "RE", "1", "1"},
                               {"T811", "0", "RE", "1", "1"},
                               {"T811", "1", "EM", "1", "1"},
                               {"T812", "2", "RE", "1", "1"},
                               {"T812", "10", "RE", "1", "1"},
                               {"T813", "0", "EM", "1", "1"},
                               {"T814", "0", "RE", "12", "99"}});
    const propostas::Autor a = autor("A", "1");
    // A null versao means that no version is expected, which is not the same as an empty text.
    struct Caso {
        const char* numero;
        StatusCabecalho status;
        const char* versao; // nullptr: none
    };
    // The version worked on is the highest among those the status choice admits. T811 gives 0
    // under EmAberto, because version 1 is issued, and 1 under Todas; T813 has nothing open and
    // gives none. T899 does not exist and also gives none, without an exception.
    const Caso casos[] = {
        {"T810", StatusCabecalho::EmAberto, "1"}, {"T810", StatusCabecalho::Todas, "1"},
        {"T811", StatusCabecalho::EmAberto, "0"}, {"T811", StatusCabecalho::Todas, "1"},
        {"T812", StatusCabecalho::EmAberto, "10"}, {"T812", StatusCabecalho::Todas, "10"},
        {"T813", StatusCabecalho::EmAberto, nullptr}, {"T813", StatusCabecalho::Todas, "0"},
        {"T899", StatusCabecalho::Todas, nullptr},
    };
    for (const Caso& c : casos) {
        const std::optional<QString> v = versaoCabecalho(d, a, QString::fromUtf8(c.numero), c.status);
        if (c.versao)
            EXPECT_EQ(v.value_or(QStringLiteral("<none>")), QString::fromUtf8(c.versao)) << c.numero;
        else
            EXPECT_FALSE(v.has_value()) << c.numero;
    }
    // A role that does not reach the proposal gets no version either.
    EXPECT_FALSE(versaoCabecalho(d, autor("C", "55"), "T814", StatusCabecalho::Todas).has_value());
    // The same proposal with its own coordinator's code, which shows that the refusal above comes
    // from the code and not from the proposal.
    EXPECT_EQ(versaoCabecalho(d, autor("C", "12"), "T814", StatusCabecalho::Todas).value_or(""), "0");
}

TEST_P(CabecalhoManualBanco, AberturaDaProposta)
{
    if (!d.isValid())
        return;
    // One object is changed and inserted four times, so fields carry over: the coordinator 12 and
    // the SI standard hold for T820 to T823, and T823 also keeps the 2 items of T822. The number
    // has to be changed before each insert.
    teste::PropostaDeTeste p;
    p.numero = QStringLiteral("T820");
    p.coordenador = QStringLiteral("12");
    p.itens = 3;
    p.padrao = QStringLiteral("SI");
    p.insere(d);
    db::exec(d, "UPDATE PROPOSTA SET NUM_SOLICITACAO_CLIENTE = 'RFQ-77' WHERE NUM_PROPOSTA = 'T820'");
    p.numero = QStringLiteral("T821");
    p.itens = 0;
    p.insere(d);
    p.numero = QStringLiteral("T822");
    p.itens = 2;
    p.insere(d);
    // A fractional quantity is written directly into the row to show that opening the proposal
    // fails instead of offering 2 items.
    db::exec(d, "UPDATE PROPOSTA SET QUANTIDADE_ITENS = 2.5 WHERE NUM_PROPOSTA = 'T822'");
    p.numero = QStringLiteral("T823");
    p.status = QStringLiteral("EM");
    p.insere(d);

    // Opening collects in one call what the header shows: the version found, its status, client,
    // reference, unit standard and the item numbers made from the quantity.
    const PropostaCabecalho a = abrePropostaCabecalho(d, autor("C", "12"), "T820", StatusCabecalho::EmAberto);
    EXPECT_EQ(a.versao, "0");
    EXPECT_EQ(a.status, "RE");
    EXPECT_EQ(a.cliente, QStringLiteral("Águas do Norte"));
    EXPECT_EQ(a.referencia, "RFQ-77");
    EXPECT_EQ(a.padraoUnitario, "SI");
    EXPECT_EQ(a.itens, QStringList({"1", "2", "3"}));
    // A proposal with no items can be opened; its item list is just empty.
    EXPECT_TRUE(abrePropostaCabecalho(d, autor("A", "1"), "T821", StatusCabecalho::Todas).itens.isEmpty());
    // The error from the quantity is passed on as db::DataError and not turned into a
    // RecusaCabecalho, which is kept for refusals of access or version.
    EXPECT_THROW(abrePropostaCabecalho(d, autor("A", "1"), "T822", StatusCabecalho::Todas), db::DataError);

    // No open version; a role that does not reach it.
    for (const auto& [numero, a2, status] :
         {std::tuple{"T823", autor("A", "1"), StatusCabecalho::EmAberto},
          std::tuple{"T820", autor("C", "55"), StatusCabecalho::Todas},
          std::tuple{"T820", autor("O", "12"), StatusCabecalho::Todas}}) {
        // try and catch instead of EXPECT_THROW, because the reason and the text carried by the
        // exception are checked too. ADD_FAILURE records a call that did not throw and lets the
        // loop go on.
        try {
            abrePropostaCabecalho(d, a2, QString::fromUtf8(numero), status);
            ADD_FAILURE() << numero << " opened";
        } catch (const RecusaCabecalho& e) {
            // A proposal the role does not reach gives the same reason as one without an open
            // version, so the caller is not told that it exists.
            EXPECT_EQ(e.motivo, MotivoCabecalho::SemRevisao) << numero;
            EXPECT_TRUE(e.aviso().texto().contains(QString::fromUtf8(numero)));
        }
    }
    // The issued T823 was refused under EmAberto but opens when all statuses are admitted.
    EXPECT_EQ(abrePropostaCabecalho(d, autor("A", "1"), "T823", StatusCabecalho::Todas).status, "EM");

    // Reading is checked again on its own: a role that does not reach the version is refused.
    try {
        // Here the version is given by the caller instead of being looked up, so access and
        // existence must be checked again before anything is read.
        exigeLeitura(d, autor("C", "55"), "T820", "0");
        ADD_FAILURE() << "read";
    } catch (const RecusaCabecalho& e) {
        // Recusada says that the general proposal rules refused, and recusa then holds their exact
        // reason; here the role has no access.
        EXPECT_EQ(e.motivo, MotivoCabecalho::Recusada);
        EXPECT_EQ(e.recusa, propostas::MotivoRecusa::SemAcesso);
    }
    try {
        // Number and version are checked together: T820 exists, but its version 7 does not, and
        // even the administrator is refused.
        exigeLeitura(d, autor("A", "1"), "T820", "7");
        ADD_FAILURE() << "missing version";
    } catch (const RecusaCabecalho& e) {
        EXPECT_EQ(e.recusa, propostas::MotivoRecusa::PropostaInexistente);
    }
    EXPECT_NO_THROW(exigeLeitura(d, autor("C", "12"), "T823", "0")); // issued: read, not changed
}

TEST_P(CabecalhoManualBanco, ItemGravado)
{
    if (!d.isValid())
        return;
    // Just the proposal itself; the lines are added one by one below, with numbers 1 to 7.
    inserePropostas(d, {{"T830", "0", "RE", "1", "1"}});
    const QString n = QStringLiteral("T830");
    insereLinha(d, n, 1, "H", "WQB-ETA", "B", 0, "B-101", 2, "65-200");
    insereLinha(d, n, 2, "H", "WQB-ETA", "A", 1, "B-101R", 3, "80-200");
    insereLinha(d, n, 3, "V", "WQB-VERT");
    insereLinha(d, n, 4, "E", "MOTORIZADA");
    insereLinha(d, n, 5, "D", "DRENAGEM");
    insereLinha(d, n, 6, "P", "WQB-ETA");
    insereLinha(d, n, 7, "B", "ZOQ FENDRIX");

    // The item is found by number, version and line. Quantities and references come back as text,
    // ready for the form.
    const ItemCabecalho basica = leItem(d, n, "0", 1);
    EXPECT_TRUE(basica.existe);
    EXPECT_EQ(basica.tipoDatasheet, "H");
    EXPECT_FALSE(basica.alternativa);
    // A basic line refers to no other, and this is read as the text "0", not as an empty one.
    EXPECT_EQ(basica.refAltern, "0");
    EXPECT_EQ(basica.tag, "B-101");
    EXPECT_EQ(basica.qtdBombas, "2");
    EXPECT_EQ(basica.modelo, "WQB-ETA");
    EXPECT_EQ(basica.tamanho, "65-200");

    const ItemCabecalho alternativa = leItem(d, n, "0", 2);
    EXPECT_TRUE(alternativa.alternativa);
    EXPECT_EQ(alternativa.refAltern, "1");
    EXPECT_EQ(alternativa.qtdBombas, "3");

    // A free line number is not an error: it comes back with existe false and empty fields, which
    // the header treats as a new item.
    const ItemCabecalho nova = leItem(d, n, "0", 8);
    EXPECT_FALSE(nova.existe);
    EXPECT_TRUE(nova.modelo.isEmpty() && nova.tag.isEmpty() && nova.qtdBombas.isEmpty());
    EXPECT_FALSE(itemRecusado(nova));
    // Another version is another item.
    EXPECT_FALSE(leItem(d, n, "1", 1).existe);

    // Stored "E" and "D" lines reopen; vertical and spare-parts lines are refused.
    const std::pair<int, bool> casos[] = {{1, false}, {2, false}, {3, true}, {4, false}, {5, false}, {6, true}, {7, false}};
    for (const auto& [linha, recusado] : casos)
        EXPECT_EQ(itemRecusado(leItem(d, n, "0", linha)), recusado) << linha;
}

TEST_P(CabecalhoManualBanco, ModelosOferecidosETamanhos)
{
    if (!d.isValid())
        return;
    // TST-B goes in before TST-A, so the order checked below cannot come from the order of
    // insertion. TST-N is marked 'N' and TST-X gets no mark at all; neither may be offered.
    db::exec(d, "INSERT INTO MODELO_BOMBAS (MODELO, TIPO_DATASHEET, SELECAO_SIMPLIFICADA) VALUES ('TST-B', 'B', 'S')");
    db::exec(d, "INSERT INTO MODELO_BOMBAS (MODELO, TIPO_DATASHEET, SELECAO_SIMPLIFICADA) VALUES ('TST-A', 'H', 'S')");
    db::exec(d, "INSERT INTO MODELO_BOMBAS (MODELO, TIPO_DATASHEET, SELECAO_SIMPLIFICADA) VALUES ('TST-N', 'H', 'N')");
    db::exec(d, "INSERT INTO MODELO_BOMBAS (MODELO, TIPO_DATASHEET) VALUES ('TST-X', 'H')");
    // Inserted out of order, so the list of sizes has to be sorted by the query.
    for (const char* t : {"80-200", "100-250", "65-160"})
        db::exec(d, "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO) VALUES ('TST-A', ?)", {QString::fromUtf8(t)});

    const QStringList m = modelosOferecidos(d);
    // The demo catalogue offers models too, so the test looks for its own instead of comparing the
    // whole list.
    EXPECT_TRUE(m.contains("TST-A") && m.contains("TST-B"));
    EXPECT_FALSE(m.contains("TST-N") || m.contains("TST-X"));
    EXPECT_LT(m.indexOf("TST-A"), m.indexOf("TST-B"));
    QStringList ordenada = m;
    // Compared byte by byte in UTF-8, so that the expected order is the same on both databases;
    // the collation of a PostgreSQL database can order letters, blanks and hyphens differently.
    std::sort(ordenada.begin(), ordenada.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    EXPECT_EQ(m, ordenada);
    // removeDuplicates changes the list and returns how many entries it took out, hence the copy
    // of the constant m and the 0.
    EXPECT_EQ(QStringList(m).removeDuplicates(), 0);

    // Sizes are ordered as text, not by number: "100-250" comes before "65-160" because 1 sorts
    // before 6.
    EXPECT_EQ(tamanhosDoModelo(d, "TST-A"), QStringList({"100-250", "65-160", "80-200"}));
    // A model without construction rows is offered all the same, with an empty list of sizes.
    EXPECT_TRUE(tamanhosDoModelo(d, "TST-B").isEmpty());
    EXPECT_EQ(letraCatalogo(d, "TST-B"), "B");
    EXPECT_EQ(letraCatalogo(d, "NENHUM"), "");

    CabecalhoLinha cab;
    cab.modelo = QStringLiteral("TST-B");
    // Works from cab.modelo alone: the catalogue letter goes into tipoDatasheet and the editor's
    // letter, which can differ from it, into letraEditor.
    completaLetras(d, cab);
    EXPECT_EQ(cab.tipoDatasheet, "B");
    EXPECT_EQ(cab.letraEditor, QLatin1Char('B'));
    // The drainage series keeps its catalogue letter and gets the drainage editor.
    if (teste::conta(d, "SELECT COUNT(*) FROM MODELO_BOMBAS WHERE MODELO = 'ZOQ FENDRIX'") == 0)
        db::exec(d, "INSERT INTO MODELO_BOMBAS (MODELO, TIPO_DATASHEET) VALUES ('ZOQ FENDRIX', 'B')");
    else
        db::exec(d, "UPDATE MODELO_BOMBAS SET TIPO_DATASHEET = 'B' WHERE MODELO = 'ZOQ FENDRIX'");
    // The row was inserted or updated just before, so the letter is B whether or not the demo
    // catalogue has the series.
    cab.modelo = QStringLiteral("ZOQ FENDRIX");
    completaLetras(d, cab);
    EXPECT_EQ(cab.tipoDatasheet, "B");
    EXPECT_EQ(cab.letraEditor, QLatin1Char('D'));
    // The header still holds B and D from the previous model. With the model cleared both letters
    // must be reset, or the form would keep an editor for a model no longer chosen.
    cab.modelo.clear();
    completaLetras(d, cab);
    EXPECT_TRUE(cab.tipoDatasheet.isEmpty());
    EXPECT_TRUE(cab.letraEditor.isNull());
}

TEST_P(CabecalhoManualBanco, ColunasDoCatalogo)
{
    if (!d.isValid())
        return;
    // Columns by table that the manual editors read. A column missing or renamed in the schema of
    // either backend fails here under the table's name, before it shows up as a failed query in an
    // editor.
    const std::pair<const char*, QStringList> tabelas[] = {
        {"MOTOR",
         {"COD_SYMIX", "MOTOR_FABRICANTE", "MOTOR_PROTECAO", "MOTOR_ROTACAO", "MOTOR_FREQUENCIA", "MOTOR_POTENCIA", "CARCACA",
          "MOTOR_VOLTAGEM", "FORMA_CONSTRUTIVA", "MOTOR_NUM_FASES", "ISOLACAO", "DIAM_EIXO"}},
        {"LUVA",
         {"LUVA_FABRICANTE", "LUVA_MODELO", "COD_SYMIX", "POTENCIA_LUVA", "ROTACAO_LUV", "COMPR_ESPACADOR", "DIAM_MAX_EIXO",
          "COD_SYMIX_PROT_ACO", "COD_SYMIX_PROT_LATAO"}},
        {"DIM_ACOPLAMENTO",
         {"BASE_COD_SYMIX", "MODELO", "TAMANHO", "BASE_TIPO", "CARCACA", "ESPACADOR", "COMPLEMENTO"}},
        {"BOMBA_SYMIX", {"COD_SYMIX_BOMBA", "MODELO", "TAMANHO", "COMB_MATL"}},
        {"BOMBA_MOTORSUB",
         {"MODELO", "TAMANHO", "ROTACAO", "POTENCIA_NOMINAL", "TEMPERATURA", "STD_EXPL", "CODIGO_MOTOR"}},
        {"MOTOR_SUBMERSIVEL",
         {"CODIGO_MOTOR", "TENSAO_OPERACAO", "ENROLAMENTO", "CLASSE_ISOLACAO", "CLASSE_PROTECAO", "TIPO_PARTIDA",
          "CORRENTE_NOMINAL_100", "TIPO_CABO_FORCA", "TIPO_CABO_CONTROLE", "LIGACAO", "EFICIENCIA_100",
          "FATOR_POTENCIA_100"}},
    };
    for (const auto& [tabela, colunas] : tabelas)
        EXPECT_NO_THROW(db::requireColumns(d, QLatin1String(tabela), colunas)) << tabela;
    // The bases written before the complement existed have none.
    EXPECT_GT(teste::conta(d, "SELECT COUNT(*) FROM DIM_ACOPLAMENTO"), 0);
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM DIM_ACOPLAMENTO WHERE COMPLEMENTO IS NULL"), 0);
    // The new columns keep their texts as typed, at the widths of their neighbours.
    db::exec(d, "INSERT INTO MOTOR_SUBMERSIVEL (CODIGO_MOTOR, TENSAO_OPERACAO, LIGACAO, EFICIENCIA_100, FATOR_POTENCIA_100) "
                "VALUES ('TST-M', '380T', 'ESTRELA-TRIANGULO', '88,5', '0,86')");
    // The comma in "88,5" and "0,86" is the point of the check: the columns have to be text, as a
    // numeric one would refuse the value or change how it reads.
    const auto r = db::first(d, "SELECT * FROM MOTOR_SUBMERSIVEL WHERE CODIGO_MOTOR = 'TST-M'");
    EXPECT_EQ(db::text(r, "LIGACAO"), "ESTRELA-TRIANGULO");
    EXPECT_EQ(db::text(r, "EFICIENCIA_100"), "88,5");
    EXPECT_EQ(db::text(r, "FATOR_POTENCIA_100"), "0,86");
}

TEST_P(CabecalhoManualBanco, PropostaDeDemonstracao)
{
    if (!d.isValid())
        return;
    // The demo proposal is found by its comment text, not by its number, so its number can change
    // freely but this text cannot.
    const auto p = db::first(d, "SELECT * FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA = ?",
                             {QStringLiteral("Proposta de demonstração das linhas manuais.")});
    ASSERT_TRUE(p.has_value());
    const QString numero = db::text(p, "NUM_PROPOSTA");
    const QString versao = db::text(p, "VERSAO_PROPOSTA");
    EXPECT_EQ(db::text(p, "STATUS"), "RE");
    // No lines are stored yet, which is what leaves the eight items free below.
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {numero}), 0);
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM PADROES_UNITARIOS WHERE NOME_PADRAO_UNITARIO = ?",
                           {db::text(p, "NOME_PADRAO_UNITARIO")}),
              1);
    // The client and the unit standard are referred to by name, so each name must lead to exactly
    // one row.
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?", {db::text(p, "NOME_FANTASIA")}), 1);

    // The administrator and its coordinator open it with its eight free items.
    for (const propostas::Autor& a : {teste::kAdministrador, autor("C", db::text(p, "COD_COORDENADOR")),
                                      autor("O", db::text(p, "COD_ORCAMENTISTA"))}) {
        // Checked for the administrator, for the proposal's own coordinator and for its estimator,
        // the last two with the codes read from the row; an empty code in the demo data would make
        // the coordinator's check fail.
        EXPECT_TRUE(propostasCabecalho(d, a, StatusCabecalho::EmAberto).contains(numero)) << a.cargo.toStdString();
        // Goes through the same opening as the form, so the version, the access rule and the eight
        // items are checked together.
        const PropostaCabecalho c = abrePropostaCabecalho(d, a, numero, StatusCabecalho::EmAberto);
        EXPECT_EQ(c.versao, versao);
        EXPECT_EQ(c.itens, QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
        // Reading each item gives an empty new one, so a manual line can be started in any of
        // them.
        for (const QString& i : c.itens)
            EXPECT_FALSE(leItem(d, numero, versao, i.toInt()).existe) << i.toStdString();
    }

    // The series the demo offers to manual lines besides the families' own.
    for (const char* modelo : {"OXRAGOLT", "WQB-DRENO", "TORVEGOLT SUBMERSA"}) {
        // A series that is not in the catalogue is passed over; one that is there must be offered
        // to manual lines.
        if (teste::conta(d, "SELECT COUNT(*) FROM MODELO_BOMBAS WHERE MODELO = ?", {QString::fromUtf8(modelo)}) == 0)
            continue;
        EXPECT_TRUE(modelosOferecidos(d).contains(QString::fromUtf8(modelo))) << modelo;
        // An offered series without sizes would leave the user nothing to choose in the next
        // field.
        EXPECT_FALSE(tamanhosDoModelo(d, QString::fromUtf8(modelo)).isEmpty()) << modelo;
    }
}

// Runs the fixture's tests once for each backend that teste::backends() returns; the plain TEST
// cases above need no database and run once.
INSTANTIATE_TEST_SUITE_P(Bancos, CabecalhoManualBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
