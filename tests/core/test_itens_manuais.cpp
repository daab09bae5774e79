// Manual items of a proposal: the values written for pump and spare-parts items, basic and
// alternative; the item list of a version; the checks that refuse an item; the delete over every
// line table with the totals recomputed; the role rule on reads and saves; a refused statement
// that changes nothing; the demo's catalogue entries never offered by the selection; a change that
// would leave a part of a won-in-part proposal's split below zero, refused.
#include "catalogue/ListasSelecao.h"
#include "db/Sql.h"
#include "proposals/ItensManuais.h"
#include "proposals/Linhas.h"
#include "proposals/Lista.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <functional>

using namespace vortiga;
using propostas::Chave;
using propostas::FalhaItem;
using propostas::ItemManual;
using teste::BancoTeste;

namespace {

// The proposal version that SetUp stores and most of the tests write to. The role test picks its
// proposals from the demo's by the prefix "T118", so this number and that test's T1181 have to
// keep it.
const Chave kChave{QStringLiteral("T1180"), QStringLiteral("0")};
// A fixed day handed to the saves, so that DATA_LINHA can be compared exactly. A new line takes it
// as its date; a line already stored keeps its own.
const QDate kHoje(2024, 5, 17);

// The line's row as stored now: what a form that has just read it gives its save.
db::RegistroLido agoraLinha(const QSqlDatabase& d, const Chave& k, int linha)
{
    // Reads as the administrator whoever is to save. The role test relies on this: the coordinator
    // it refuses still gets a current row to hand over, so the refusal comes from the save or
    // delete under test and not from this read.
    return propostas::leItemLido(d, teste::kAdministrador, k, linha).lido;
}
// Called in the argument list of a save, so the row is read just before that save runs. For an
// item with no line yet it gives the record of an absent row, which is what inserting a new item
// needs.
db::RegistroLido agora(const QSqlDatabase& d, const Chave& k, const ItemManual& i)
{
    return agoraLinha(d, k, i.linha);
}

// Fixture of one test database per test. A plain return from SetUp does not keep GoogleTest from
// running the test body, so with no database available d stays closed and each test leaves at its
// first check of d.isOpen(). A new test needs the same check.
class ItensManuais : public teste::TesteBanco {
protected:
    // Built without opening; abre() in SetUp does that once the backend is known to be available.
    // Declared before d, it is destroyed after it, since C++ destroys members in reverse order, so
    // the handle d is gone before the database it came from.
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;

    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        // The codes 101 and 1011 are the ones the coordinator and estimator of the role test
        // carry, and the 3 announced items are what the test of the offered items counts from.
        // Changing them here changes what those tests expect.
        teste::PropostaDeTeste p;
        p.numero = kChave.numero;
        p.coordenador = QStringLiteral("101");
        p.orcamentista = QStringLiteral("1011");
        p.itens = 3;
        p.insere(d);
        // The catalogue entry behind the "V" expected in the tests: an item of model TMV saved
        // with no family letter of its own takes the letter from this row.
        db::exec(d, "INSERT INTO MODELO_BOMBAS (MODELO, TIPO_DATASHEET) VALUES (?, ?)",
                 {QStringLiteral("TMV"), QStringLiteral("V")});
        // The one size of TMV. The catalogue test expects exactly this list, so a second size
        // added here would break it.
        db::exec(d, "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO) VALUES (?, ?)",
                 {QStringLiteral("TMV"), QStringLiteral("100-250")});
    }

    // Reads the table directly rather than through leItem, so the tests compare what was stored
    // and not what the reading code makes of it. With no such line the record is empty and value()
    // gives an invalid QVariant, which is how the tests tell that a line is absent.
    QSqlRecord linha(int n) const
    {
        const auto r = db::first(d,
                                 "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                 "LINHA_PROPOSTA = ?",
                                 {kChave.numero, kChave.versao, n});
        return r ? *r : QSqlRecord();
    }

    // The column name is pasted into the statement because SQL binds values, not identifiers; the
    // callers pass literals. A NULL total reads as 0.
    double totalProposta(const char* coluna) const
    {
        return db::scalar(d, QStringLiteral("SELECT %1 FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?")
                                 .arg(QLatin1String(coluna)),
                          {kChave.numero, kChave.versao})
            .toDouble();
    }

    // A basic pump item of TMV 100-250. The total is the price of all its pumps: bombas(1, 4,
    // "10000") is 4 pumps at 2500 each. It goes in as text, so the Decimal never passes through a
    // binary fraction. The family is not set here, which leaves the letter to the catalogue.
    static ItemManual bombas(int n, int qtd, const char* total)
    {
        ItemManual i;
        i.linha = n;
        i.modelo = QStringLiteral("TMV");
        i.tamanho = QStringLiteral("100-250");
        i.quantidade = qtd;
        i.total = Decimal::deTexto(QString::fromLatin1(total));
        return i;
    }
};

// The item table: what each item writes.
struct CasoItem {
    // Shown through SCOPED_TRACE, so a failure in the loop names its case.
    const char* nome;
    ItemManual item;
    // Expected TIPO_DATASHEET: the letter of the model for pumps, but "P" for spare parts even
    // though their model is TMV, a "V".
    const char* familia;
    int qtd;
    // Mind the columns these are compared with: the item's total is stored in VALOR_UNITARIO and
    // the price per pump in VALOR_UNIT_LIN_PROPOSTA.
    double total, unitario;
    const char* tipoLinha;
    // Expected LINHA_REF_ALTERN: a basic item's own number, or for an alternative the number of
    // the item it stands in for.
    int referencia;
    // Expected LINHA_VINCULO, compared as text: the pump item that spare parts belong to, or "0"
    // when there is no such tie.
    const char* vinculo;
};

// Saves four new items one after another and checks the row of each. None is removed between
// cases, because the proposal's totals and the read-back further down are worked out from all four
// together.
TEST_P(ItensManuais, GravaOsValoresDeCadaTipoDeItem)
{
    if (!d.isOpen())
        return;
    // Spare parts may have a quantity of 0, which is refused for a pump item. There is then
    // nothing to divide by, and the price per unit is the total itself.
    ItemManual pecas = bombas(2, 0, "800");
    pecas.sobressalentes = true;
    pecas.vinculo = 1;
    // An alternative has to name the item it replaces, here item 2. Its number 5 is above the 3
    // items announced, and it is saved all the same.
    ItemManual alternativa = bombas(5, 1, "1500");
    alternativa.alternativa = true;
    alternativa.referencia = 2;
    ItemManual basica = bombas(3, 2, "3000");
    basica.referencia = 7; // a basic item refers to itself
    // Prices per unit: 10000 / 4 = 2500, 800 undivided, 1500 / 1 = 1500 and 3000 / 2 = 1500.
    const CasoItem casos[] = {
        {"bombas 4 x 2500", bombas(1, 4, "10000"), "V", 4, 10000, 2500, "B", 1, "0"},
        {"sobressalentes 800", pecas, "P", 0, 800, 800, "B", 2, "1"},
        {"alternativa 5 de 2", alternativa, "V", 1, 1500, 1500, "A", 2, "0"},
        {"básica 3", basica, "V", 2, 3000, 1500, "B", 3, "0"},
    };
    for (const CasoItem& c : casos) {
        SCOPED_TRACE(c.nome);
        // Inserido, because the line did not exist when agora() read it; a save over a stored line
        // answers Alterado.
        EXPECT_EQ(propostas::gravaItem(d, teste::kAdministrador, kChave, c.item, agora(d, kChave, c.item), kHoje), propostas::Gravacao::Inserido);
        const QSqlRecord r = linha(c.item.linha);
        EXPECT_EQ(r.value("TIPO_DATASHEET").toString(), QLatin1String(c.familia));
        EXPECT_EQ(r.value("QTD_BOMBAS").toInt(), c.qtd);
        EXPECT_DOUBLE_EQ(r.value("VALOR_UNITARIO").toDouble(), c.total);
        EXPECT_DOUBLE_EQ(r.value("VALOR_UNIT_LIN_PROPOSTA").toDouble(), c.unitario);
        EXPECT_EQ(r.value("TIPO_LINHA_PROPOSTA").toString(), QLatin1String(c.tipoLinha));
        EXPECT_EQ(r.value("LINHA_REF_ALTERN").toInt(), c.referencia);
        EXPECT_EQ(r.value("LINHA_VINCULO").toString(), QLatin1String(c.vinculo));
        // A new manual line gets 'F' as its selection type, '99' as its materials and the day of
        // the save. These are values for new lines only: the tests below check that a stored line
        // keeps its own.
        EXPECT_EQ(r.value("TIPO_SELECAO").toString(), QStringLiteral("F"));
        EXPECT_EQ(r.value("COMB_MATLS").toString(), QStringLiteral("99"));
        EXPECT_EQ(r.value("DATA_LINHA").toDate(), kHoje);
        EXPECT_EQ(r.value("VAZAO_NOMINAL").toDouble(), 0.0);
    }
    // Totals: basic pumps 10000 + 3000, alternative 1500, spare parts 800.
    EXPECT_DOUBLE_EQ(totalProposta("VALOR_TOTAL_PROPOSTA"), 13000.0);
    EXPECT_DOUBLE_EQ(totalProposta("VALOR_TOTAL_ALTERNATIVA"), 1500.0);
    EXPECT_DOUBLE_EQ(totalProposta("VALOR_TOTAL_SOBRESSALENTES"), 800.0);
    // The pumps follow the basic items alone: 4 + 2 = 6. The alternative's single pump is left out
    // and the spare parts bring none.
    EXPECT_DOUBLE_EQ(totalProposta("QTD_BOMBAS_PROPOSTA"), 6.0);

    // Read back as the form shows it.
    const std::optional<ItemManual> lido = propostas::leItem(d, teste::kAdministrador, kChave, 1);
    // Fatal on purpose of what follows: the checks below dereference the optional.
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->quantidade, 4);
    EXPECT_EQ(*lido->total, Decimal(10000));
    EXPECT_EQ(*propostas::valorUnitarioItem(*lido), Decimal(2500));
    EXPECT_EQ(lido->familia, QStringLiteral("V"));
    const std::optional<ItemManual> lidoPecas = propostas::leItem(d, teste::kAdministrador, kChave, 2);
    ASSERT_TRUE(lidoPecas);
    EXPECT_TRUE(lidoPecas->sobressalentes);
    EXPECT_EQ(lidoPecas->vinculo, 1);
    EXPECT_EQ(*propostas::valorUnitarioItem(*lidoPecas), Decimal(800));
    // Asking for an item that has no line is not an error: it gives an empty optional, where an
    // author without access gets an exception.
    EXPECT_FALSE(propostas::leItem(d, teste::kAdministrador, kChave, 9));
}

// A line made by the selection and then edited as a manual item keeps its selection type and
// family letter, and the two free texts go with the entries for several models and sizes: stored
// with them, blanked once a single model is chosen.
TEST_P(ItensManuais, UmaLinhaExistenteGuardaComoFoiFeitaEOsModelosVarios)
{
    if (!d.isOpen())
        return;
    teste::LinhaDeTeste l;
    l.numero = kChave.numero;
    l.linha = 1;
    // Neither the "V" of TMV nor the "H" of the entry for several models, so a letter worked out
    // again from the model would show in the check below.
    l.familia = QStringLiteral("S");
    l.tipoSelecao = QStringLiteral("A");
    l.insere(d);
    // As the form loads it: the line's family letter comes along.
    ItemManual i = bombas(1, 3, "9000");
    // A family letter present in the item is written as it is; an empty one makes the save look up
    // the model's. Without this copy the line would lose its "S".
    i.familia = propostas::leItem(d, teste::kAdministrador, kChave, 1)->familia;
    i.modelo = propostas::kVariosModelos;
    i.tamanho = propostas::kVariosTamanhos;
    i.obs9 = QStringLiteral("TMV / ZOQ");
    i.obs10 = QStringLiteral("80 a 125");
    EXPECT_EQ(propostas::gravaItem(d, teste::kAdministrador, kChave, i, agora(d, kChave, i), kHoje), propostas::Gravacao::Alterado);
    const QSqlRecord r = linha(1);
    EXPECT_EQ(r.value("TIPO_SELECAO").toString(), QStringLiteral("A"));
    EXPECT_EQ(r.value("TIPO_DATASHEET").toString(), QStringLiteral("S")); // the line's own letter is kept
    EXPECT_EQ(r.value("OBS9").toString(), QStringLiteral("TMV / ZOQ"));
    EXPECT_EQ(r.value("OBS10").toString(), QStringLiteral("80 a 125"));
    EXPECT_DOUBLE_EQ(r.value("VALOR_UNIT_LIN_PROPOSTA").toDouble(), 3000.0);

    // Texts of several models or sizes stay only with those entries.
    i.modelo = QStringLiteral("TMV");
    i.tamanho = QStringLiteral("100-250");
    i.familia.clear(); // a model chosen anew: its own letter
    propostas::gravaItem(d, teste::kAdministrador, kChave, i, agora(d, kChave, i), kHoje);
    // In Qt a null QString equals an empty one, so this holds whether the blanked text comes back
    // as NULL or as an empty string.
    EXPECT_EQ(linha(1).value("OBS9").toString(), QString());
    EXPECT_EQ(linha(1).value("OBS10").toString(), QString());
    EXPECT_EQ(linha(1).value("TIPO_DATASHEET").toString(), QStringLiteral("V"));
}

// A line row as text, column by column.
QString inteira(const QSqlRecord& r)
{
    // NULL is spelled out so that a column turning from NULL to an empty text, or back, counts as
    // a change. Names are put in capitals because PostgreSQL reports unquoted column names in
    // lower case.
    QStringList c;
    for (int i = 0; i < r.count(); ++i)
        c << r.fieldName(i).toUpper() + QLatin1Char('=') + (r.isNull(i) ? QStringLiteral("NULL") : r.value(i).toString());
    return c.join(QLatin1Char('|'));
}

TEST_P(ItensManuais, UmaLinhaDeOutroEditorGravadaSemMudancaFicaIgual)
{
    if (!d.isOpen())
        return;
    // A line made by a manual editor: duty point, materials, free texts, a date, a total with more
    // decimals than the form shows, and the line of its spare parts (LINHA_VINCULO).
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_SELECAO, COMB_MATLS, "
             "QTD_BOMBAS, DATA_LINHA, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, NPSH_DISPONIVEL, TIPO_DATASHEET, "
             "VALOR_UNITARIO, VALOR_UNIT_LIN_PROPOSTA, MODELO, TAMANHO, OBS9, OBS10, TIPO_LINHA_PROPOSTA, "
             "LINHA_REF_ALTERN, TAG, LINHA_VINCULO) VALUES (?, ?, 1, 'S', 'FF', 3, ?, 90, 68, 8, 'H', 2774.575, "
             "924.858333, 'TMV', '100-250', ?, ?, 'B', 0, ?, '2')",
             {kChave.numero, kChave.versao, QDate(2023, 2, 1), QStringLiteral("Bomba reserva do tanque TQ-2001"),
              QStringLiteral("Rotor aparado em 245,5 mm"), QStringLiteral("P-2001 A/B/C")});
    const QString antes = inteira(linha(1));

    // Loaded and saved as the form does: the free texts it hides are not its own.
    ItemManual i = *propostas::leItem(d, teste::kAdministrador, kChave, 1);
    // Blank here means "not shown by the form" and not "erased by the user". The model is
    // unchanged and is not the entry for several models, so the save leaves both stored texts
    // alone.
    i.obs9.clear();
    i.obs10.clear();
    EXPECT_EQ(propostas::gravaItem(d, teste::kAdministrador, kChave, i, agora(d, kChave, i), kHoje), propostas::Gravacao::Alterado);
    // Comparing the whole row catches what separate checks could miss: a total cut to 2774.58, the
    // reference turned into 1, the date moved to kHoje or the texts blanked.
    EXPECT_EQ(inteira(linha(1)), antes);

    // What the form shows and the user changes is written, the rest kept.
    i.quantidade = 4;
    // Now the total and the quantity both differ from the stored ones, so the price per pump is
    // worked out again: 4000 / 4 = 1000.
    i.total = Decimal::deTexto(QStringLiteral("4000"));
    propostas::gravaItem(d, teste::kAdministrador, kChave, i, agora(d, kChave, i), kHoje);
    const QSqlRecord r = linha(1);
    EXPECT_EQ(r.value("QTD_BOMBAS").toInt(), 4);
    EXPECT_DOUBLE_EQ(r.value("VALOR_UNITARIO").toDouble(), 4000);
    EXPECT_DOUBLE_EQ(r.value("VALOR_UNIT_LIN_PROPOSTA").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(r.value("VAZAO_NOMINAL").toDouble(), 90);
    EXPECT_DOUBLE_EQ(r.value("ALTURA_MANOMETRICA_TOTAL").toDouble(), 68);
    EXPECT_DOUBLE_EQ(r.value("NPSH_DISPONIVEL").toDouble(), 8);
    EXPECT_EQ(r.value("COMB_MATLS").toString(), QStringLiteral("FF"));
    EXPECT_EQ(r.value("OBS9").toString(), QStringLiteral("Bomba reserva do tanque TQ-2001"));
    EXPECT_EQ(r.value("OBS10").toString(), QStringLiteral("Rotor aparado em 245,5 mm"));
    EXPECT_EQ(r.value("DATA_LINHA").toDate(), QDate(2023, 2, 1));
    EXPECT_EQ(r.value("TIPO_SELECAO").toString(), QStringLiteral("S"));
    // The tie to the line of its spare parts survives, although the item saved is a pump item and
    // the form has no such tie to give for it.
    EXPECT_EQ(r.value("LINHA_VINCULO").toString(), QStringLiteral("2"));
}

// Save, read back, save again: the second save must leave the row identical, with both free texts
// coming through whole at 20 and 15 characters. One character more in the first is refused, as the
// test of incomplete items checks.
TEST_P(ItensManuais, UmItemComVariosModelosGravadoSemMudancaFicaIgual)
{
    if (!d.isOpen())
        return;
    // The total has six decimals and does not divide evenly: 1000.123457 / 3 = 333.374485666...
    // Any rounding on the way through the form would make the second save store another value.
    ItemManual i = bombas(1, 3, "1000.123457");
    i.modelo = propostas::kVariosModelos;
    i.tamanho = propostas::kVariosTamanhos;
    i.obs9 = QStringLiteral("TMV 100 / ZOQ 80 / X");  // 20 characters
    i.obs10 = QStringLiteral("80-125 A 150-31"); // 15 characters
    propostas::gravaItem(d, teste::kAdministrador, kChave, i, agora(d, kChave, i), kHoje);
    const QString antes = inteira(linha(1));
    const ItemManual lido = *propostas::leItem(d, teste::kAdministrador, kChave, 1);
    EXPECT_EQ(lido.obs9, i.obs9);
    EXPECT_EQ(lido.obs10, i.obs10);
    EXPECT_EQ(lido.total, i.total);
    // Another day than the first save, so that a date written again would show in the comparison.
    propostas::gravaItem(d, teste::kAdministrador, kChave, lido, agora(d, kChave, lido), QDate(2025, 1, 2));
    EXPECT_EQ(inteira(linha(1)), antes);
}

// The totals of a proposal of each status after an item is added: the status keeps its split.
struct CasoStatus {
    const char* status;
    double ganhoGuardado, perdidoGuardado; // the split the status form left (with a total of 20 250)
    // Where the new total of 21250 must end up, in the order of the columns VALOR_ABERTO,
    // VALOR_GANHO, VALOR_PERDIDO and VALOR_CANCELADO.
    double aberto, ganho, perdido, cancelado;
    // The same split for the proposal's 2 pumps. It is kept apart from the split in money, and for
    // a proposal won in part the two need not agree.
    int bombasAbertas, bombasGanhas, bombasPerdidas, bombasCanceladas;
};

// For each status: one line of 20250, the status and its split put in place, then a second item of
// 1000 saved. That last save must bring the total to 21250 and share it out as the status
// requires.
TEST_P(ItensManuais, OsTotaisGuardamADivisaoDoStatus)
{
    if (!d.isOpen())
        return;
    // Open, won, lost and cancelled proposals put the whole 21250 in their one part. "GP" keeps
    // the won 15000 as it was and lets the lost part take the rest: 21250 - 15000 = 6250, and 2 -
    // 0 = 2 pumps. "DE" counts in none of the parts, though its total is still kept.
    const CasoStatus casos[] = {
        {"RE", 0, 0, 21250, 0, 0, 0, 2, 0, 0, 0},
        {"EM", 0, 0, 21250, 0, 0, 0, 2, 0, 0, 0},
        {"GT", 20250, 0, 0, 21250, 0, 0, 0, 2, 0, 0},
        {"GP", 15000, 5250, 0, 15000, 6250, 0, 0, 0, 2, 0}, // no pump counted as won yet
        {"PE", 0, 20250, 0, 0, 21250, 0, 0, 0, 2, 0},
        {"CA", 0, 0, 0, 0, 0, 21250, 0, 0, 0, 2},
        {"DE", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const CasoStatus& c : casos) {
        SCOPED_TRACE(c.status);
        db::exec(d, "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kChave.numero});
        // This save still runs under the status of the case before. After "GP" the won 15000 fits
        // in 20250, so it is accepted; a smaller first item could be refused there for a negative
        // lost part.
        propostas::gravaItem(d, teste::kAdministrador, kChave, bombas(1, 1, "20250"), agora(d, kChave, bombas(1, 1, "20250")), kHoje);
        // Written by SQL, after the first save, because that save has just shared out the total by
        // the previous status. All the parts are set, so nothing of the case before reaches the
        // save under test.
        db::exec(d,
                 "UPDATE PROPOSTA SET STATUS = ?, VALOR_ABERTO = 0, VALOR_GANHO = ?, VALOR_PERDIDO = ?, VALOR_CANCELADO = ?, "
                 "QTD_BOMBAS_ABERTO = 0, QTD_BOMBAS_GANHO = 0, QTD_BOMBAS_PERDIDO = 0, QTD_BOMBAS_CANCELADO = 0 "
                 "WHERE NUM_PROPOSTA = ?",
                 {QLatin1String(c.status), c.ganhoGuardado, c.perdidoGuardado,
                  QLatin1String(c.status) == QLatin1String("CA") ? 20250.0 : 0.0, kChave.numero});
        // The save under test: it adds 1000 and one pump, and has to work out the parts from the
        // status and split just stored.
        propostas::gravaItem(d, teste::kAdministrador, kChave, bombas(2, 1, "1000"), agora(d, kChave, bombas(2, 1, "1000")), kHoje);
        EXPECT_DOUBLE_EQ(totalProposta("VALOR_TOTAL_PROPOSTA"), 21250);
        EXPECT_DOUBLE_EQ(totalProposta("VALOR_ABERTO"), c.aberto);
        EXPECT_DOUBLE_EQ(totalProposta("VALOR_GANHO"), c.ganho);
        EXPECT_DOUBLE_EQ(totalProposta("VALOR_PERDIDO"), c.perdido);
        EXPECT_DOUBLE_EQ(totalProposta("VALOR_CANCELADO"), c.cancelado);
        EXPECT_DOUBLE_EQ(totalProposta("QTD_BOMBAS_PROPOSTA"), 2);
        EXPECT_DOUBLE_EQ(totalProposta("QTD_BOMBAS_ABERTO"), c.bombasAbertas);
        EXPECT_DOUBLE_EQ(totalProposta("QTD_BOMBAS_GANHO"), c.bombasGanhas);
        EXPECT_DOUBLE_EQ(totalProposta("QTD_BOMBAS_PERDIDO"), c.bombasPerdidas);
        EXPECT_DOUBLE_EQ(totalProposta("QTD_BOMBAS_CANCELADO"), c.bombasCanceladas);
    }
}

TEST_P(ItensManuais, OsItensOferecidosVaoAteOMaiorDeLinhasEItensAnunciados)
{
    if (!d.isOpen())
        return;
    // QUANTIDADE_ITENS 3, highest line 5: 1 to 5; the announced items alone 1 to 3.
    for (int n : {2, 5}) {
        teste::LinhaDeTeste l;
        l.numero = kChave.numero;
        l.linha = n;
        l.insere(d);
    }
    const propostas::CabecalhoItens c = propostas::leCabecalhoItens(d, teste::kAdministrador, kChave);
    EXPECT_EQ(propostas::itensOferecidos(c), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(propostas::itensAnunciados(c), (QList<int>{1, 2, 3}));
    EXPECT_EQ(c.moeda, QStringLiteral("R$"));
    // The number of lines stored, not the highest line number, which is 5.
    EXPECT_EQ(c.linhas, 2);

    // 3 items and 2 spare items announced, no line: 1 to 5.
    db::exec(d, "UPDATE PROPOSTA SET QUANTIDADE_ITENS = 5 WHERE NUM_PROPOSTA = ?", {kChave.numero});
    db::exec(d, "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kChave.numero});
    // With no line left the announced number alone sets the end, so both lists are the same.
    const propostas::CabecalhoItens semLinhas = propostas::leCabecalhoItens(d, teste::kAdministrador, kChave);
    EXPECT_EQ(propostas::itensAnunciados(semLinhas), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(propostas::itensOferecidos(semLinhas), (QList<int>{1, 2, 3, 4, 5}));
}

// Each case is a complete item with one thing wrong, so the FalhaItem reported tells which check
// refused it. An item with two faults would depend on the order of the checks.
TEST_P(ItensManuais, UmItemIncompletoNaoGravaNada)
{
    if (!d.isOpen())
        return;
    ItemManual semModelo = bombas(1, 1, "10");
    semModelo.modelo.clear();
    ItemManual semTamanho = bombas(1, 1, "10");
    semTamanho.tamanho.clear();
    ItemManual semValor = bombas(1, 1, "10");
    // No total at all is a different refusal from a negative one, which is why total is an
    // optional; "-5" below gives ValorNegativo.
    semValor.total.reset();
    ItemManual alternativaSemReferencia = bombas(1, 1, "10");
    // The reference is left unset: an alternative must say which item it stands in for.
    alternativaSemReferencia.alternativa = true;
    ItemManual obs9Longa = bombas(1, 1, "10");
    // The length of the text is tried with the entry for several models because the text is stored
    // only with that entry. 21 characters are one more than the 20 another test saves and reads
    // back.
    obs9Longa.modelo = propostas::kVariosModelos;
    obs9Longa.obs9 = QString(21, QLatin1Char('x'));
    const struct {
        const char* nome;
        ItemManual item;
        FalhaItem falha;
    } casos[] = {
        {"sem item", bombas(0, 1, "10"), FalhaItem::Item},
        {"sem modelo", semModelo, FalhaItem::Modelo},
        {"sem tamanho", semTamanho, FalhaItem::Tamanho},
        {"bombas sem quantidade", bombas(1, 0, "10000"), FalhaItem::Quantidade},
        {"sem valor", semValor, FalhaItem::Valor},
        {"valor negativo", bombas(1, 1, "-5"), FalhaItem::ValorNegativo},
        {"alternativa sem referência", alternativaSemReferencia, FalhaItem::Referencia},
        {"observação 9 longa", obs9Longa, FalhaItem::Obs9},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            propostas::gravaItem(d, teste::kAdministrador, kChave, c.item, agora(d, kChave, c.item), kHoje);
            // Does not end the test, so the count below still runs and shows whether a line was
            // written.
            ADD_FAILURE() << "saved";
        } catch (const propostas::ItemRecusado& e) {
            EXPECT_EQ(e.falha, c.falha);
        }
        // Counts the lines of the whole proposal, not of the item's number, so a line written
        // under another number would show as well. The proposal starts with none.
        EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kChave.numero}), 0);
    }
    EXPECT_EQ(propostas::mensagemFalha(FalhaItem::Quantidade).texto(),
              QStringLiteral("Um item de bombas precisa de uma quantidade de bombas maior que zero."));
}

TEST_P(ItensManuais, AExclusaoLimpaTodasAsTabelasDaLinhaERecalculaOsTotais)
{
    if (!d.isOpen())
        return;
    propostas::gravaItem(d, teste::kAdministrador, kChave, bombas(1, 4, "10000"), agora(d, kChave, bombas(1, 4, "10000")), kHoje);
    propostas::gravaItem(d, teste::kAdministrador, kChave, bombas(2, 1, "700"), agora(d, kChave, bombas(2, 1, "700")), kHoje);
    for (const char* t : {"HORIZONTAL", "VERTICAIS", "POLPA", "SUBMERSA", "SUBMERSIVEL"})
        db::exec(d, QStringLiteral("INSERT INTO %1 (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET) "
                                   "VALUES (?, ?, ?, ?)")
                        .arg(QLatin1String(t)),
                 {kChave.numero, kChave.versao, 1, QStringLiteral("H")});
    // A statement of its own, since this table takes a TIPO_TESTE where the ones above take a
    // family letter.
    db::exec(d, "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE) VALUES (?, ?, ?, ?)",
             {kChave.numero, kChave.versao, 1, QStringLiteral("HID")});
    db::exec(d, "INSERT INTO PERDA_CARGA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA) VALUES (?, ?, ?)",
             {kChave.numero, kChave.versao, 1});
    // The starting point, 10000 + 700, so that the 700 after the delete proves a recalculation.
    EXPECT_DOUBLE_EQ(totalProposta("VALOR_TOTAL_PROPOSTA"), 10700.0);

    propostas::excluiItemManual(d, teste::kAdministrador, kChave, 1, agoraLinha(d, kChave, 1));
    for (const char* t : {"LINHA_PROPOSTA", "HORIZONTAL", "VERTICAIS", "POLPA", "SUBMERSA", "SUBMERSIVEL", "SIMPLES_PCQ",
                          "PERDA_CARGA"})
        EXPECT_EQ(teste::conta(d,
                               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1")
                                   .arg(QLatin1String(t)),
                               {kChave.numero}),
                  0)
            << t;
    // The delete goes by line number as well as by proposal: the other item has to stay.
    EXPECT_TRUE(linha(2).value("LINHA_PROPOSTA").isValid());
    EXPECT_DOUBLE_EQ(totalProposta("VALOR_TOTAL_PROPOSTA"), 700.0);
    EXPECT_DOUBLE_EQ(totalProposta("QTD_BOMBAS_PROPOSTA"), 1.0);
}

// A save and a delete each write the line and then the proposal's totals as one unit. If the
// second step fails the first must be undone, or the lines and the totals would no longer agree.
TEST_P(ItensManuais, UmaGravacaoRecusadaPeloBancoNaoMudaNada)
{
    if (!d.isOpen())
        return;
    propostas::gravaItem(d, teste::kAdministrador, kChave, bombas(1, 4, "10000"), agora(d, kChave, bombas(1, 4, "10000")), kHoje);
    // Set up after the first save, because that one has to update PROPOSTA too. From here on the
    // database itself turns down any UPDATE of that table.
    teste::recusa(banco, QStringLiteral("PROPOSTA"), QStringLiteral("UPDATE"));
    // The line is written, the totals are refused: the line goes back too.
    EXPECT_THROW(propostas::gravaItem(d, teste::kAdministrador, kChave, bombas(2, 1, "500"), agora(d, kChave, bombas(2, 1, "500")), kHoje), db::DbError);
    EXPECT_FALSE(linha(2).value("LINHA_PROPOSTA").isValid());
    // The same for the delete: the line is gone when the totals are refused, and has to come back.
    EXPECT_THROW(propostas::excluiItemManual(d, teste::kAdministrador, kChave, 1, agoraLinha(d, kChave, 1)), db::DbError);
    EXPECT_TRUE(linha(1).value("LINHA_PROPOSTA").isValid());
    EXPECT_DOUBLE_EQ(totalProposta("VALOR_TOTAL_PROPOSTA"), 10000.0);
}

// Two workstations on one item, each with the form it read: B's save, then every action of A's older
// form is refused (nothing written, B's value and the totals kept); a new item B added meanwhile is
// not replaced by A's; A's own actions in a row, each after reading again, go through.
TEST_P(ItensManuais, DuasEstacoesNaoDesfazemAGravacaoUmaDaOutra)
{
    if (!d.isOpen())
        return;
    // Item 1 as both workstations will find it; item 2 does not exist yet.
    propostas::gravaItem(d, teste::kAdministrador, kChave, bombas(1, 4, "10000"), agoraLinha(d, kChave, 1), kHoje);
    // Two readings of the same stored row. Either could be saved now; the first one written makes
    // the other outdated.
    const propostas::ItemLido a = propostas::leItemLido(d, teste::kAdministrador, kChave, 1);
    const propostas::ItemLido b = propostas::leItemLido(d, teste::kAdministrador, kChave, 1);
    // A reading of an item that has no line. It records the absence, so a save that carries it is
    // good only while there is still no such line.
    const db::RegistroLido novoA = propostas::leItemLido(d, teste::kAdministrador, kChave, 2).lido;
    ASSERT_TRUE(a.item && a.lido.existe());
    // B's reading still matches the stored row, so this goes through, and from here A's no longer
    // does.
    propostas::gravaItem(d, teste::kAdministrador, kChave, bombas(1, 4, "12000"), b.lido, kHoje);
    propostas::gravaItem(d, teste::kAdministrador, kChave, bombas(2, 1, "700"), propostas::itemNaoLido(kChave, 2), kHoje);
    // Taken after B's saves: the state each of A's refused actions has to leave behind.
    const QString guardada = db::textoDoRegistro(linha(1));
    // Kept as functions so that they run inside the loop, each in its own try. All three carry
    // readings made before B's saves: two of the old row 1 and one of the absent row 2.
    const std::pair<const char*, std::function<void()>> acoes[] = {
        {"save", [&] { propostas::gravaItem(d, teste::kAdministrador, kChave, bombas(1, 5, "10000"), a.lido, kHoje); }},
        {"delete", [&] { propostas::excluiItemManual(d, teste::kAdministrador, kChave, 1, a.lido); }},
        {"new item", [&] { propostas::gravaItem(d, teste::kAdministrador, kChave, bombas(2, 2, "900"), novoA, kHoje); }},
    };
    for (const auto& [nome, acao] : acoes) {
        SCOPED_TRACE(nome);
        try {
            acao();
            ADD_FAILURE() << "A's older form was written";
        } catch (const db::RegistroDesatualizado& e) {
            // Only the beginning of the message is compared; what follows is left free.
            EXPECT_TRUE(e.aviso().texto().startsWith(QStringLiteral("Nada foi gravado: outra gravação "))) << e.aviso().texto().toStdString();
        }
        EXPECT_EQ(db::textoDoRegistro(linha(1)), guardada);
        EXPECT_DOUBLE_EQ(linha(2).value("VALOR_UNITARIO").toDouble(), 700.0);
        // B's two items, 12000 + 700.
        EXPECT_DOUBLE_EQ(totalProposta("VALOR_TOTAL_PROPOSTA"), 12700.0);
    }
    // A reads again: its save, then its delete, each from what the one before left.
    propostas::gravaItem(d, teste::kAdministrador, kChave, bombas(1, 5, "15000"), agoraLinha(d, kChave, 1), kHoje);
    // Needs a reading of its own: the save just above changed the row, so the one handed to that
    // save would now be refused as outdated.
    propostas::excluiItemManual(d, teste::kAdministrador, kChave, 1, agoraLinha(d, kChave, 1));
    // B's item 2 is what remains.
    EXPECT_DOUBLE_EQ(totalProposta("VALOR_TOTAL_PROPOSTA"), 700.0);
}

// The demo's proposal won in part ("GP": 10 pumps for 100 000, 4 pumps and 30 000 won): an item
// change or delete that would leave its lost value or pumps below zero is refused, naming the
// proposal, its version and the part, and nothing changes; a change that keeps every part at zero
// or above is saved, the lost part following the new total.
TEST_P(ItensManuais, UmaParteDoStatusNuncaFicaNegativa)
{
    // The demo's proposal is looked up by its status and the client's request number, so the test
    // does not depend on the number it was given.
    if (!d.isOpen())
        return;
    const Chave gp{db::scalar(d, "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE STATUS = 'GP' AND NUM_SOLICITACAO_CLIENTE = "
                                 "'US-0461'")
                       .toString(),
                   QStringLiteral("0")};
    ASSERT_FALSE(gp.numero.isEmpty());
    // Like totalProposta, which reads kChave alone, but for the demo's proposal.
    auto proposta = [&](const char* coluna) {
        return db::scalar(d, QStringLiteral("SELECT %1 FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?")
                                 .arg(QLatin1String(coluna)),
                          {gp.numero, gp.versao})
            .toDouble();
    };
    // All rows of the proposal in these four tables as one text, so that a refused change can be
    // shown to have left no trace in the totals, the line, its data sheet or its accessories.
    auto fotografia = [&] {
        QStringList r;
        for (const char* t : {"PROPOSTA", "LINHA_PROPOSTA", "HORIZONTAL", "ACESSORIO_LIN_PROPOSTA"}) {
            QSqlQuery q = db::exec(d, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? ORDER BY VERSAO_PROPOSTA")
                                          .arg(QLatin1String(t)),
                                   {gp.numero});
            while (q.next()) {
                const QSqlRecord rec = q.record();
                for (int i = 0; i < rec.count(); ++i)
                    r << QLatin1String(t) + QLatin1Char('.') + rec.fieldName(i) + QLatin1Char('=') + rec.value(i).toString();
            }
        }
        return r.join(QLatin1Char('\n')).toStdString();
    };
    // The cases below are worked out from these figures; if the demo changes, this fails first and
    // says why.
    ASSERT_DOUBLE_EQ(proposta("VALOR_TOTAL_PROPOSTA"), 100000.0);
    ASSERT_DOUBLE_EQ(proposta("VALOR_GANHO"), 30000.0);
    ASSERT_DOUBLE_EQ(proposta("QTD_BOMBAS_GANHO"), 4.0);
    std::optional<ItemManual> item = propostas::leItem(d, teste::kAdministrador, gp, 1);
    ASSERT_TRUE(item.has_value());

    // Lost value is total - 30000 and lost pumps are pumps - 4. 20000 gives -10000, and also -2
    // pumps, but the value is the part reported. 90000 leaves 60000, yet 3 - 4 = -1 pump. 48000
    // and 6 pumps leave 18000 and 2. The accepted case comes last because it changes the stored
    // proposal.
    const struct {
        const char* caso;
        int bombas;
        const char* total;
        // The part the refusal must name, or nothing when the change is to be saved.
        std::optional<ParteProposta> recusa;
    } casos[] = {
        {"2 bombas x 10 000", 2, "20000", ParteProposta::ValorPerdido},
        {"3 bombas por 90 000", 3, "90000", ParteProposta::BombasPerdidas},
        {"6 bombas x 8 000", 6, "48000", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string antes = fotografia();
        // A copy of the item as first read, so no case carries over the figures of the one before;
        // the stored row it is checked against is read afresh at the save.
        ItemManual mudado = *item;
        mudado.quantidade = c.bombas;
        mudado.total = Decimal::deTexto(QString::fromLatin1(c.total));
        if (!c.recusa) {
            propostas::gravaItem(d, teste::kAdministrador, gp, mudado, agora(d, gp, mudado), kHoje);
            EXPECT_DOUBLE_EQ(proposta("VALOR_TOTAL_PROPOSTA"), 48000.0);
            EXPECT_DOUBLE_EQ(proposta("VALOR_GANHO"), 30000.0);
            // 48000 - 30000: the won part stays and the lost part takes the difference, as 6 - 4
            // does for the pumps below.
            EXPECT_DOUBLE_EQ(proposta("VALOR_PERDIDO"), 18000.0);
            EXPECT_DOUBLE_EQ(proposta("QTD_BOMBAS_GANHO"), 4.0);
            EXPECT_DOUBLE_EQ(proposta("QTD_BOMBAS_PERDIDO"), 2.0);
            continue;
        }
        try {
            propostas::gravaItem(d, teste::kAdministrador, gp, mudado, agora(d, gp, mudado), kHoje);
            ADD_FAILURE() << "saved";
        } catch (const StatusDesatualizado& e) {
            EXPECT_EQ(e.parte, *c.recusa);
            EXPECT_EQ(e.numero.toStdString(), gp.numero.toStdString());
            EXPECT_EQ(e.versao.toStdString(), gp.versao.toStdString());
            EXPECT_TRUE(e.message().contains(gp.numero)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("atualize primeiro o status"))) << e.message().toStdString();
        }
        EXPECT_EQ(fotografia(), antes);
        // A refusal must also end its transaction; one left open would take in whatever the
        // connection does next.
        EXPECT_FALSE(db::emTransacao(d));
    }

    // Deleting the only item would lose the won part: refused too.
    const std::string antes = fotografia();
    try {
        propostas::excluiItemManual(d, teste::kAdministrador, gp, 1, agoraLinha(d, gp, 1));
        ADD_FAILURE() << "deleted";
    } catch (const StatusDesatualizado& e) {
        // With no item left the total is 0 and the lost value 0 - 30000 = -30000, the figure in
        // the message, written with a decimal comma. The pumps would fall to -4 as well, but again
        // the value is reported.
        EXPECT_EQ(e.parte, ParteProposta::ValorPerdido);
        EXPECT_TRUE(e.message().contains(QStringLiteral("-30000,00"))) << e.message().toStdString();
    }
    EXPECT_EQ(fotografia(), antes);
    EXPECT_TRUE(propostas::leItem(d, teste::kAdministrador, gp, 1).has_value());
}

// Two proposals with different coordinators and estimators, and one author per role. The lists
// show whom each role reaches; the saves, deletes and reads after them must follow the same
// limits.
TEST_P(ItensManuais, OCargoDecideQuemVeEQuemGrava)
{
    if (!d.isOpen())
        return;
    teste::PropostaDeTeste outra;
    outra.numero = QStringLiteral("T1181");
    outra.coordenador = QStringLiteral("111");
    outra.orcamentista = QStringLiteral("1111");
    outra.status = QStringLiteral("EM");
    outra.insere(d);
    // Name, role letter and code. These two carry the codes of T1180's coordinator and estimator,
    // so they reach that proposal and not T1181.
    const propostas::Autor coordenador{QStringLiteral("otavio"), QStringLiteral("C"), QStringLiteral("101")};
    const propostas::Autor orcamentista{QStringLiteral("caio"), QStringLiteral("O"), QStringLiteral("1011")};
    // Code 11 reaches T1181, whose coordinator is 111, and not T1180, whose coordinator is 101.
    const propostas::Autor gerenteNE{QStringLiteral("jorge"), QStringLiteral("G"), QStringLiteral("11")};
    const propostas::Autor suporte{QStringLiteral("sara"), QStringLiteral("S"), QStringLiteral("1")};
    // Leaves out the demo's own proposals, which share the database. The order of the list is
    // kept, so the administrator's check also fixes T1180 before T1181.
    const auto lista = [&](const propostas::Autor& a) {
        QStringList l;
        for (const Chave& c : propostas::listaPropostas(d, a))
            if (c.numero.startsWith(QLatin1String("T118")))
                l << propostas::textoChave(c);
        return l;
    };
    EXPECT_EQ(lista(teste::kAdministrador), (QStringList{QStringLiteral("T1180 / 0"), QStringLiteral("T1181 / 0")}));
    EXPECT_EQ(lista(coordenador), QStringList{QStringLiteral("T1180 / 0")});
    EXPECT_EQ(lista(orcamentista), QStringList{QStringLiteral("T1180 / 0")});
    EXPECT_EQ(lista(gerenteNE), QStringList{QStringLiteral("T1181 / 0")}); // every status, an issued one too
    // Not filtered by number: this role gets no proposal at all, the demo's included.
    EXPECT_TRUE(propostas::listaPropostas(d, suporte).empty());

    // Every status takes items; a role that does not reach the proposal writes nothing.
    const Chave emitida{QStringLiteral("T1181"), QStringLiteral("0")};
    EXPECT_NO_THROW(propostas::gravaItem(d, gerenteNE, emitida, bombas(1, 1, "100"), agora(d, emitida, bombas(1, 1, "100")), kHoje));
    try {
        // The row handed over is current, being read as the administrator, so the one reason left
        // to refuse is the author's access.
        propostas::gravaItem(d, coordenador, emitida, bombas(2, 1, "100"), agora(d, emitida, bombas(2, 1, "100")), kHoje);
        ADD_FAILURE() << "saved";
    } catch (const propostas::AlteracaoRecusada& e) {
        EXPECT_EQ(e.motivo, propostas::MotivoRecusa::SemAcesso);
    }
    // Tried on the line the manager has just added, so there is something to delete.
    EXPECT_THROW(propostas::excluiItemManual(d, coordenador, emitida, 1, agoraLinha(d, emitida, 1)), propostas::AlteracaoRecusada);
    EXPECT_THROW(propostas::leCabecalhoItens(d, coordenador, emitida), propostas::AlteracaoRecusada);
    EXPECT_THROW(propostas::leItem(d, coordenador, emitida, 1), propostas::AlteracaoRecusada);
    // The manager's line alone: the coordinator's save added none and his delete removed none.
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = 'T1181'"), 1);
}

TEST_P(ItensManuais, ModelosTamanhosEFamiliaDoCatalogo)
{
    if (!d.isOpen())
        return;
    const QStringList modelos = propostas::modelosItens(d);
    EXPECT_TRUE(modelos.contains(QStringLiteral("TMV")));
    EXPECT_TRUE(modelos.contains(propostas::kVariosModelos));
    // contains() would not notice a model listed twice; the count does.
    EXPECT_EQ(modelos.count(QStringLiteral("TMV")), 1);
    EXPECT_EQ(propostas::tamanhosItens(d, QStringLiteral("TMV")), QStringList{QStringLiteral("100-250")});
    // The entry for several models goes with the one for several sizes and with no real size.
    EXPECT_EQ(propostas::tamanhosItens(d, propostas::kVariosModelos), QStringList{propostas::kVariosTamanhos});
    EXPECT_EQ(propostas::familiaDoModelo(d, QStringLiteral("TMV")), QStringLiteral("V"));
    // The entry for several models has a letter too, so an item saved with it and no family of its
    // own still gets one.
    EXPECT_EQ(propostas::familiaDoModelo(d, propostas::kVariosModelos), QStringLiteral("H"));

    propostas::gravaItem(d, teste::kAdministrador, kChave, bombas(1, 2, "10"), agora(d, kChave, bombas(1, 2, "10")), kHoje);
    const auto mt = propostas::modeloTamanhoDoItem(d, kChave, 1);
    ASSERT_TRUE(mt);
    EXPECT_EQ(mt->modelo, QStringLiteral("TMV"));
    EXPECT_EQ(mt->tamanho, QStringLiteral("100-250"));
    EXPECT_FALSE(propostas::modeloTamanhoDoItem(d, kChave, 4));
}

// The demo's entries for several models and sizes are never offered by the selection: it lists
// the models of the applications and, of a model, the sizes that have curves.
TEST_P(ItensManuais, ASelecaoNuncaOfereceOsModelosETamanhosVarios)
{
    if (!d.isOpen())
        return;
    for (const QString& aplicacao : catalogo::aplicacoes(d))
        EXPECT_FALSE(catalogo::modelosDaAplicacao(d, aplicacao).contains(propostas::kVariosModelos)) << aplicacao.toStdString();
    const QStringList comCurva = catalogo::modelosComCurva(d);
    // An empty list would let the checks below pass without looking at a single model.
    ASSERT_FALSE(comCurva.isEmpty());
    EXPECT_FALSE(comCurva.contains(propostas::kVariosModelos));
    for (const QString& modelo : comCurva)
        EXPECT_FALSE(catalogo::tamanhosDoModelo(d, modelo).contains(propostas::kVariosTamanhos)) << modelo.toStdString();
    // Asked outright for the entry for several models, the selection has no size to give, while
    // tamanhosItens offers one to the manual items.
    EXPECT_TRUE(catalogo::tamanhosDoModelo(d, propostas::kVariosModelos).isEmpty());
}

// The demo: a registered proposal of manual items, and one announcing more items than it has.
TEST_P(ItensManuais, ADemonstracaoTemItensManuaisEItensAnunciados)
{
    if (!d.isOpen())
        return;
    // MIN makes one answer of however many lines or proposals match, and gives NULL, read as an
    // empty text, when there is none; the next check catches that.
    const QString manual =
        db::scalar(d, "SELECT MIN(p.NUM_PROPOSTA) FROM PROPOSTA p JOIN LINHA_PROPOSTA l ON l.NUM_PROPOSTA = p.NUM_PROPOSTA "
                      "AND l.VERSAO_PROPOSTA = p.VERSAO_PROPOSTA WHERE p.STATUS = 'RE' AND l.MODELO = ?",
                   {propostas::kVariosModelos})
            .toString();
    ASSERT_FALSE(manual.isEmpty());
    // Its three lines written as manual items include the one of spare parts counted next.
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND TIPO_SELECAO = 'F'", {manual}), 3);
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND TIPO_DATASHEET = 'P'", {manual}), 1);
    // The EXISTS leaves out proposals with no line at all, which would meet the first condition
    // merely by announcing an item. Lines are counted within the same version.
    EXPECT_GT(teste::conta(d,
                           "SELECT COUNT(*) FROM PROPOSTA p WHERE p.QUANTIDADE_ITENS > (SELECT COUNT(*) FROM "
                           "LINHA_PROPOSTA l WHERE l.NUM_PROPOSTA = p.NUM_PROPOSTA AND l.VERSAO_PROPOSTA = "
                           "p.VERSAO_PROPOSTA) AND EXISTS (SELECT 1 FROM LINHA_PROPOSTA l WHERE l.NUM_PROPOSTA = "
                           "p.NUM_PROPOSTA AND l.VERSAO_PROPOSTA = p.VERSAO_PROPOSTA)"),
              0);
    // Its items read back with the totals of the decision: a pump item's total over its pumps.
    const std::optional<ItemManual> i1 = propostas::leItem(d, teste::kAdministrador, {manual, QStringLiteral("0")}, 1);
    ASSERT_TRUE(i1);
    // 10000 in all at 2500 each, which makes 4 pumps.
    EXPECT_EQ(*i1->total, Decimal(10000));
    EXPECT_EQ(*propostas::valorUnitarioItem(*i1), Decimal(2500));
}

} // namespace

// Runs every test of the fixture once for each backend that backends() returns; SetUp gets that
// backend from GetParam(), and nomeBanco names the runs.
INSTANTIATE_TEST_SUITE_P(Bancos, ItensManuais, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
