// The scope of supply of a borehole pump line: the motor catalogue and its demo rows, the migration
// of an older database, the rules and look-ups of the page, the load of a line, the save of its
// rows with the SUBMERSA and LINHA_PROPOSTA updates, the delete, rights and refused saves; on
// SQLite and (when configured) PostgreSQL.
#include "db/Migracoes.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "proposals/Acessorios.h"
#include "scope/Comum.h"
#include "scope/PrecoTestesDesenhos.h"
#include "scope/Submersa.h"
#include "support/Dados.h"
#include "support/Escopo.h"
#include "support/TesteBanco.h"
#include "support/NumerosDigitados.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace vortiga;
using namespace vortiga::escopo::submersa;
using escopo::EntradaInvalida;
using escopo::Gravacao;
using teste::BancoTeste;
using teste::conta;
using teste::ca;
using teste::campo;
using teste::chaves;
using teste::kAdministrador;
using teste::motivoRecusa;

namespace {

// The proposal, model and size that the fixture stores. The helpers and the raw SQL below read the
// same constants, so a changed value stays consistent between the stored rows and the queries,
// except in the migration test and the demo-line test, which name their own.
const QString kNum = QStringLiteral("T4001");
const QString kModelo = QStringLiteral("WQB-SUB");
const QString kTamanho = QStringLiteral("6S17-10");

// One LINHA_PROPOSTA row, filled by default so that it loads as a borehole line of this program:
// family S, selection type A, and powers for which the catalogue has motors. A test copies it,
// changes only the fields it is about and hands it to insereLinha. A second line needs another
// item.
struct LinhaTeste {
    int item = 1;
    QString modelo = kModelo;
    QString tamanho = kTamanho;
    QString familia = QStringLiteral("S");
    QString frequencia = QStringLiteral("60");
    // A QVariant rather than a double, so that a test can store NULL: a default-built QVariant()
    // is bound as NULL, as in MotivoDaListaDePotenciasVazia.
    QVariant rotacao = 3500.0;
    QVariant potenciaAbsorvida = 13.7;
    // Both this and the absorbed power lie between 12,5 and 15, so the first motor offered is 15
    // cv. Raising it above 15 takes that motor off the list, and the tests that choose 15 would
    // then work with a power the list lacks.
    QVariant potenciaFinal = 14.6; // POTENCIA_FINAL_CURVA
    int qtd = 2;
    QString tipoSelecao = QStringLiteral("A");
    QString comb = QStringLiteral("AI");
    // False leaves the line without its family row, the case in which the save is refused. For a
    // family other than S the flag has no effect.
    bool folha = true; // with its SUBMERSA row
};

// The default status RE is one in which the save and the delete are accepted. The rights test
// changes it to EM, where the line still loads but both are refused.
void insereProposta(const QSqlDatabase& d, const QString& moeda, const QString& status = QStringLiteral("RE"))
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_FANTASIA, STATUS, MOEDA, COD_COORDENADOR, "
             "COD_ORCAMENTISTA) VALUES (?, '0', 'POCOS DO SERTAO', ?, ?, '12', '77')",
             {kNum, status, moeda});
}

void insereLinha(const QSqlDatabase& d, const LinhaTeste& l)
{
    // The recommended motor is stored as 17, which differs from the powers the tests choose, so a
    // save that left MOTOR_RECOMENDADO alone would be noticed when 15 is expected.
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, "
             "TAMANHO, TAG, QTD_BOMBAS, FREQUENCIA, ROTACAO_NOMINAL, POTENCIA_ABSORVIDA_NOMINAL, POTENCIA_FINAL_CURVA, "
             "MOTOR_RECOMENDADO, TEMPERATURA_OPERACAO, COMB_MATLS, ROSCADA_FLANGEADA) "
             "VALUES (?, '0', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 17, 25, ?, 'R')",
             {kNum, l.item, l.familia, l.tipoSelecao, l.modelo, l.tamanho, QStringLiteral("P-%1").arg(l.item), l.qtd,
              l.frequencia, l.rotacao, l.potenciaAbsorvida, l.potenciaFinal, l.comb});
    // The pump body material is a SUBMERSA column that the scope page does not write.
    // LinhasGravadas reads it back to show that the save updates this row instead of replacing it.
    if (l.folha && l.familia == QLatin1String("S"))
        db::exec(d,
                 "INSERT INTO SUBMERSA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, MATL_CORPO_BOMBA_SUBSA) "
                 "VALUES (?, '0', ?, 'S', 'AÇO INOX')",
                 {kNum, l.item});
}

// The key of a borehole line, with version 0 and family S fixed. The delete and the totals of
// tests and drawings take it.
ChaveLinha chave(int item = 1) { return {kNum, QStringLiteral("0"), item, QStringLiteral("S")}; }

// The accessory rows of line `item` of the test proposal.
teste::LinhasGravadas linhasGravadas(const QSqlDatabase& d, int item = 1, const QString& versao = QStringLiteral("0"))
{
    // The result maps the row's ACESSORIO_PARA_BOMBA to its record. Two stored rows of the same
    // name would share one entry, so a test for duplicates has to count the table as well.
    return teste::linhasGravadas(d, kNum, versao, item);
}

QSqlRecord folha(const QSqlDatabase& d, int item = 1)
{
    const auto r = db::first(d, "SELECT * FROM SUBMERSA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?",
                             {kNum, item});
    // Without a SUBMERSA row the result is an empty record, whose value() gives an invalid
    // QVariant instead of failing.
    return r ? *r : QSqlRecord();
}

double preco(const QSqlDatabase& d, const QString& codigo, const char* coluna)
{
    // The column name is put into the text because a placeholder can stand for a value but not for
    // an identifier. It must therefore be a literal written in the tests; the item code is bound
    // as usual.
    return db::scalar(d, QStringLiteral("SELECT %1 FROM ACESSORIOS WHERE COD_SYMIX = ?").arg(QLatin1String(coluna)), {codigo}).toDouble();
}

class EscopoSubmersa : public teste::TesteComBanco {
protected:
    // The line's scope with every choice the tests of spellings, factors and prices read back, saved.
    void gravaComTudo()
    {
        // The groups are aggregates, filled by position: the included flag, the quantity, then the
        // group's own values. Thus {true, "12", "2"} is 12 clamps of diameter 2, and {true, "3",
        // "10", "120"} is 3 cables of gauge 10 and length 120.
        EstadoSubmersa e = carrega();
        escolheMotor(e);
        e.abracadeiras = {true, "12", "2"};
        e.cabo = {true, "3", "10", "120"};
        e.rele = {true, "1", "220", "60"};
        e.supervisao = e.testes = e.desenhos = true;
        grava(d(), kAdministrador, teste::lendo(d(), e));
    }

    void preenche() override
    {
        insereProposta(d(), QStringLiteral("R$"));
        insereLinha(d(), LinhaTeste{});
    }

    EstadoSubmersa carrega(int item = 1)
    {
        const Carga c = carregaLinha(d(), kAdministrador, kNum, "0", item);
        // EXPECT and not ASSERT, since the ASSERT macros return without a value and cannot be used
        // in a function that returns one. After a refused load the test goes on with the state it
        // got, and the notice is printed with the failure.
        EXPECT_EQ(c.resultado, ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
        return c.estado;
    }

    // The motor chosen as the user does: power, starting method, voltage.
    void escolheMotor(EstadoSubmersa& e, const QString& potencia = QStringLiteral("15"),
                      MetodoPartida partida = MetodoPartida::EstrelaTriangulo, const QString& tensao = QStringLiteral("380T"))
    {
        // The order matters: applying a new power empties the voltage, so the voltage has to be
        // set last. Each field is followed by its own aplica, because the motor is looked up there
        // and not by the assignment.
        e.potencia = potencia;
        aplica(d(), e, Mudanca::Potencia);
        e.partida = partida;
        aplica(d(), e, Mudanca::Partida);
        e.tensao = tensao;
        aplica(d(), e, Mudanca::Tensao);
    }
};

// Built on the bare base class, without the stored proposal, because its test makes a database of
// an older version for itself.
class MigracaoSubmersa : public teste::TesteBanco {};

} // namespace

// ---------------------------------------------------------------------------------------------
// Rules without a database

TEST(EscopoSubmersaRegras, Enrolamento)
{
    struct Caso {
        const char* tensao;
        MetodoPartida partida;
        const char* enrolamento;
    };
    using M = MetodoPartida;
    // The result depends on both columns: 380T gives 220/380V when started direct but 380/660V in
    // star/delta, and 230T in star/delta gives 254/440V. Direct and autotransformer starting share
    // a winding at each voltage.
    const Caso casos[] = {
        {"230T", M::Direta, "220/380V"},   {"230T", M::Autotransformada, "220/380V"}, {"230T", M::EstrelaTriangulo, "254/440V"},
        {"380T", M::Direta, "220/380V"},   {"380T", M::Autotransformada, "220/380V"}, {"380T", M::EstrelaTriangulo, "380/660V"},
        {"440T", M::Direta, "254/440V"},   {"440T", M::Autotransformada, "254/440V"},
        // Outside the table: empty, whatever was assigned before.
        {"440T", M::EstrelaTriangulo, ""}, {"460T", M::Direta, ""},                    {"380T", M::Nenhum, ""},
        {"", M::EstrelaTriangulo, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tensao) + " " + textoPartida(c.partida).toStdString());
        EXPECT_EQ(enrolamento(c.tensao, c.partida), c.enrolamento);
    }
}

// Every list the scope pages offer is in the order a reader expects: numbers by their value (in the
// interface language's format), the numbers in a text by theirs, on every family's page alike; a
// stored choice a list lacks takes its place among them.
TEST(EscopoSubmersaRegras, ListasNaOrdemDosValores)
{
    // The comma is the decimal sign, so "0,75" counts as 0.75 and comes first. Sorted as plain
    // text, "10" and "100" would come before "5,5".
    QStringList potencias{"10", "5,5", "7,5", "0,75", "100"};
    escopo::ordena(potencias);
    EXPECT_EQ(potencias, (QStringList{"0,75", "5,5", "7,5", "10", "100"}));
    // The leading number decides and the letters break a tie: 90L and 90S come before 100L, and L
    // before S within 90.
    QStringList carcacas{"112M", "90S", "100L", "90L", "132S/M"};
    escopo::ordena(carcacas);
    EXPECT_EQ(carcacas, (QStringList{"90L", "90S", "100L", "112M", "132S/M"}));
    // A text with two numbers takes its place by the first one, so 220/380 stands before 380T.
    QStringList tensoes{"440", "220/380", "1000", "380T"};
    escopo::ordena(tensoes);
    EXPECT_EQ(tensoes, (QStringList{"220/380", "380T", "440", "1000"}));
    // Without any digits the order is plainly alphabetical.
    QStringList fabricantes{"WEG", "ABB", "SULMOTOR"};
    escopo::ordena(fabricantes);
    EXPECT_EQ(fabricantes, (QStringList{"ABB", "SULMOTOR", "WEG"}));
    // The value is inserted in its place instead of being appended: 12,5 lands between 10 and 100.
    escopo::garanteNaLista(potencias, QStringLiteral("12,5"));
    EXPECT_EQ(potencias, (QStringList{"0,75", "5,5", "7,5", "10", "12,5", "100"}));
    // A text without a number, added with the last argument true, goes to the head of the list,
    // before 0,75.
    escopo::garanteNaLista(potencias, QStringLiteral("a definir"), true);
    EXPECT_EQ(potencias.first(), QStringLiteral("a definir"));
}

TEST(EscopoSubmersaRegras, ComprimentoDoConjunto)
{
    struct Caso {
        const char* bomba;
        const char* motor;
        // An empty optional means that a length could not be read as a whole number, which is
        // different from a total of 0. The save refuses the first and stores the second.
        std::optional<int> total;
    };
    // An empty length counts as 0, so 850 with an empty motor gives 850 and two empty lengths give
    // 0. A fraction such as 850,5 or a text such as x gives no total at all.
    const Caso casos[] = {
        {"850", "1200", 2050}, {"850", "", 850}, {"", "", 0}, {"", "1200", 1200},
        {"850,5", "1200", std::nullopt}, {"850", "x", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.bomba) + " + " + c.motor);
        EXPECT_EQ(comprimentoConjunto(c.bomba, c.motor), c.total);
    }
}

TEST(EscopoSubmersaRegras, MetodosDePartida)
{
    EXPECT_EQ(metodosPartida(), (QStringList{"AUTOTRANSFORMADA", "DIRETA", "ESTRELA/TRIANGULO"}));
    // Each listed method must survive the trip to text and back, since the text is what the
    // database stores. Nenhum is left out because its text is empty.
    for (const MetodoPartida m : {MetodoPartida::Autotransformada, MetodoPartida::Direta, MetodoPartida::EstrelaTriangulo})
        EXPECT_EQ(partidaDe(textoPartida(m)), m);
    // Part of a name does not choose a method: the stored text has to be the whole
    // ESTRELA/TRIANGULO.
    EXPECT_EQ(partidaDe("ESTRELA"), MetodoPartida::Nenhum);
    EXPECT_TRUE(textoPartida(MetodoPartida::Nenhum).isEmpty());
}

TEST(EscopoSubmersaRegras, ResetNaoDeixaLinhaCarregada)
{
    // The state is filled by hand as if a line had been loaded and edited. The reset must clear
    // the choices and the loaded flag, while the data of the line itself, here its tag and the
    // power at the end of the curve, stay.
    EstadoSubmersa e = estadoInicial();
    e.linhaCarregada = true;
    e.linha.temFolha = true;
    e.linha.tag = "P-1";
    e.potencia = "15";
    e.cabo = {true, "3", "10", "120"};
    e.testes = e.supervisao = true;
    e.outros[1] = {"QUADRO", "Q-1"};
    e.potenciaFinalCurva = "18,25";
    zeraCampos(e);
    EXPECT_FALSE(e.linhaCarregada);
    EXPECT_TRUE(e.potencia.isEmpty());
    EXPECT_FALSE(e.cabo.incluso);
    EXPECT_TRUE(e.cabo.quantidade.isEmpty());
    EXPECT_FALSE(e.testes || e.supervisao);
    EXPECT_TRUE(e.outros[1].descricao.isEmpty());
    EXPECT_EQ(e.linha.tag, "P-1");
    EXPECT_EQ(e.potenciaFinalCurva, "18,25");
    // Both buttons must be off here. A loaded line that merely lacks its family row keeps the
    // price button, as LinhaSemFolhaSoDefinePrecos shows.
    const Habilitacao h = habilitacao(e);
    EXPECT_FALSE(h.gravar);
    EXPECT_FALSE(h.definirPrecos); // no price button after a reset or a refused line
}

// ---------------------------------------------------------------------------------------------
// Catalogue

TEST_P(EscopoSubmersa, CatalogoDeMotores)
{
    // The local name db does not hide the namespace: before :: the compiler looks only for
    // namespaces and types, so db::exec(db, ...) still finds the function.
    const QSqlDatabase& db = d();
    // Every power with the three starting methods at the three voltages.
    EXPECT_EQ(tensoesMotor(db), (QStringList{"230T", "380T", "440T"}));
    QSqlQuery q = db::exec(db, "SELECT POTENCIA_MOTOR, COUNT(*) FROM MOTOR_SUBMERSA GROUP BY POTENCIA_MOTOR");
    int potencias = 0;
    while (q.next()) {
        ++potencias;
        // Three starting methods times three voltages make 9 rows for a power. Fewer would leave a
        // combination that the page offers without a motor.
        EXPECT_EQ(q.value(1).toInt(), 9) << q.value(0).toDouble();
    }
    // A lower bound, so that powers can be added to the catalogue without changing the test.
    EXPECT_GE(potencias, 12);
    // Counts the motors whose code has no row in ACESSORIOS. The save takes the motor's price from
    // that table, so the count must be 0.
    EXPECT_EQ(conta(db, "SELECT COUNT(*) FROM MOTOR_SUBMERSA m WHERE NOT EXISTS (SELECT 1 FROM ACESSORIOS a "
                        "WHERE a.COD_SYMIX = m.COD_SYMIX_MOTOR)"),
              0);
    // As many different codes as rows: a motor code stands for exactly one power, starting method
    // and voltage.
    EXPECT_EQ(conta(db, "SELECT COUNT(DISTINCT COD_SYMIX_MOTOR) FROM MOTOR_SUBMERSA"), conta(db, "SELECT COUNT(*) FROM MOTOR_SUBMERSA"));
    // Every borehole size: its powers at both speeds, a weight, a length and an item code with a price.
    struct Tamanho {
        QString nome;
        double peso;
        int comprimento;
    };
    std::vector<Tamanho> lidos;
    {
        // The sizes are copied into a vector inside a block of their own, so this query is gone
        // before the loop below runs its counts on the same connection.
        QSqlQuery t = db::exec(db, "SELECT TAMANHO, CONSTRUTIVOS_PESO, COMPRIM_TOTAL_CON FROM CONSTRUTIVOS WHERE MODELO = ?", {kModelo});
        while (t.next())
            lidos.push_back({t.value(0).toString(), t.value(1).toDouble(), t.value(2).toInt()});
    }
    int tamanhos = 0;
    for (const Tamanho& t : lidos) {
        ++tamanhos;
        const QString tamanho = t.nome;
        SCOPED_TRACE(tamanho.toStdString());
        EXPECT_GT(t.peso, 0);
        EXPECT_GT(t.comprimento, 0);
        for (const int r : {3500, 2900})
            EXPECT_GE(conta(db, "SELECT COUNT(*) FROM BOMBA_MOTORSUB WHERE MODELO = ? AND TAMANHO = ? AND ROTACAO = ?",
                            {kModelo, tamanho, r}),
                      4);
        // For each material combination listed for the model, this size needs a pump code. The
        // count is of combinations without one, and the save would have no code to write for them.
        EXPECT_EQ(conta(db, "SELECT COUNT(*) FROM MATERIAIS m WHERE m.MODELO = ? AND NOT EXISTS (SELECT 1 FROM BOMBA_SYMIX b "
                            "WHERE b.MODELO = m.MODELO AND b.TAMANHO = ? AND b.COMB_MATL = m.COMB_MATL)",
                        {kModelo, tamanho}),
                  0);
    }
    // An exact number, and also the proof that the loop ran: with no sizes read, none of its
    // checks would have failed. Adding a size to the catalogue means changing it.
    EXPECT_EQ(tamanhos, 5);
    // The same rule as for the motors: each pump code needs its item in ACESSORIOS, where the save
    // finds the price.
    EXPECT_EQ(conta(db, "SELECT COUNT(*) FROM BOMBA_SYMIX b WHERE b.MODELO = ? AND NOT EXISTS (SELECT 1 FROM ACESSORIOS a "
                        "WHERE a.COD_SYMIX = b.COD_SYMIX_BOMBA)",
                    {kModelo}),
              0);
}

TEST_P(MigracaoSubmersa, BancoDaVersao10)
{
    BancoTeste b(GetParam(), false);
    teste::criaAteVersao(b, 10);
    QSqlDatabase d = b.db();
    // Proves the starting point: at version 10 the motor catalogue does not exist yet, so what is
    // found later was made by the update.
    EXPECT_FALSE(db::tableExists(d, "MOTOR_SUBMERSA"));
    // A borehole size whose length was never filled.
    db::exec(d, "UPDATE CONSTRUTIVOS SET COMPRIM_TOTAL_CON = NULL WHERE MODELO = 'WQB-SUB' AND TAMANHO = '4S05-20'");
    // The length of another size is read before the update and compared after it, because the
    // migration may fill only the lengths that are empty.
    const int comprimentoOutro =
        db::scalar(d, "SELECT COMPRIM_TOTAL_CON FROM CONSTRUTIVOS WHERE MODELO = 'WQB-SUB' AND TAMANHO = '8S60-06'").toInt();
    db::atualizaBanco(d, b.opcoes());
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida());
    db::requireColumns(d, "CONSTRUTIVOS", {"CONSTRUTIVOS_PESO", "COMPRIM_TOTAL_CON"});
    EXPECT_GT(db::scalar(d, "SELECT COMPRIM_TOTAL_CON FROM CONSTRUTIVOS WHERE MODELO = 'WQB-SUB' AND TAMANHO = '4S05-20'").toInt(), 0);
    // A length already there stays.
    EXPECT_EQ(db::scalar(d, "SELECT COMPRIM_TOTAL_CON FROM CONSTRUTIVOS WHERE MODELO = 'WQB-SUB' AND TAMANHO = '8S60-06'").toInt(),
              comprimentoOutro);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO = 'WQB-SUB' AND CONSTRUTIVOS_PESO IS NULL"), 0);
    EXPECT_GT(conta(d, "SELECT COUNT(*) FROM MOTOR_SUBMERSA"), 0);

    // The group run again on a database that has everything adds nothing.
    const int motores = conta(d, "SELECT COUNT(*) FROM MOTOR_SUBMERSA");
    const int potencias = conta(d, "SELECT COUNT(*) FROM BOMBA_MOTORSUB");
    const int itens = conta(d, "SELECT COUNT(*) FROM ACESSORIOS");
    const int codigos = conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX");
    {
        // The version is already the latest at this point, so the group is called directly, in a
        // transaction committed here, instead of through atualizaBanco.
        db::Transaction t(d);
        db::escopoSubmersa(d, b.opcoes());
        t.commit();
    }
    // The four counts together show that the group looks for what is there before inserting. A
    // plain insert would either raise them or fail on a key.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM MOTOR_SUBMERSA"), motores);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_MOTORSUB"), potencias);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM ACESSORIOS"), itens);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX"), codigos);
}

// ---------------------------------------------------------------------------------------------
// Look-ups

TEST_P(EscopoSubmersa, PotenciasEmOrdemDosValores)
{
    struct Caso {
        const char* rotacao;
        const char* absorvida;
        QStringList esperadas;
    };
    // The absorbed power is a lower bound: 13,7 drops 7,5, 10 and 12,5 and leaves 15 upwards.
    // Nothing is left for 26, since the largest motor of this size has 25 cv, nor for 1750 rpm, a
    // speed at which no motor is found for it.
    const Caso casos[] = {
        // In the order of their values, as a reader expects them: 7,5 before 10 (never "10, 7,5").
        {"3500", "5", {"7,5", "10", "12,5", "15", "20", "25"}},
        {"3500", "13,7", {"15", "20", "25"}},
        {"2900", "9", {"10", "12,5", "15", "20", "25"}},
        {"3500", "26", {}},
        {"1750", "5", {}},
        // An empty or damaged speed or power: an empty list, not a database error.
        {"", "5", {}},
        {"3500", "", {}},
        {"abc", "5", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.rotacao) + " rpm " + c.absorvida);
        EXPECT_EQ(potenciasMotor(d(), kModelo, kTamanho, c.rotacao, c.absorvida), c.esperadas);
    }
}

TEST_P(EscopoSubmersa, MotorPorPotenciaPartidaETensao)
{
    const MotorSubmersa m = motorSubmersa(d(), "15", MetodoPartida::EstrelaTriangulo, "380T");
    // The expected motor is read with a query of the test's own, so the values are not tied to the
    // present catalogue.
    const auto r = db::first(d(), "SELECT * FROM MOTOR_SUBMERSA WHERE POTENCIA_MOTOR = 15 AND METODO_PARTIDA = 'ESTRELA/TRIANGULO' "
                                  "AND TENSAO_MOTOR = '380T'");
    // ASSERT, because the lines below read through r and must not run when it is empty.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(m.codigo, r->value("COD_SYMIX_MOTOR").toString());
    EXPECT_EQ(m.modelo, r->value("MOTOR_MODELO").toString());
    EXPECT_EQ(m.comprimento, r->value("COMPRIM_TOTAL").toString());
    // Star/delta starting needs both ends of the three windings brought out, hence 6 cables.
    // Direct starting needs 3, as the last line of this test checks.
    EXPECT_EQ(m.quantCabos, "6");
    EXPECT_FALSE(m.diametro.isEmpty() || m.peso.isEmpty() || m.corrente.isEmpty() || m.rendimento.isEmpty() ||
                 m.fatorPotencia.isEmpty() || m.bitolaCabos.isEmpty());
    // Incomplete or not in the catalogue: no motor.
    EXPECT_EQ(motorSubmersa(d(), "15", MetodoPartida::Nenhum, "380T"), MotorSubmersa{});
    EXPECT_EQ(motorSubmersa(d(), "", MetodoPartida::Direta, "380T"), MotorSubmersa{});
    EXPECT_EQ(motorSubmersa(d(), "15", MetodoPartida::Direta, ""), MotorSubmersa{});
    // The power 17 is the one stored as recommended for the line, but the catalogue has no motor
    // of 17 cv. The answer is an empty motor, not the nearest one.
    EXPECT_EQ(motorSubmersa(d(), "17", MetodoPartida::Direta, "380T"), MotorSubmersa{});
    EXPECT_EQ(motorSubmersa(d(), "7,5", MetodoPartida::Direta, "230T").quantCabos, "3");
}

TEST_P(EscopoSubmersa, PotenciaNovaRecarregaTensoes)
{
    EstadoSubmersa e = carrega();
    escolheMotor(e);
    // Makes sure that there was a motor before the change. Otherwise the empty one expected below
    // would prove nothing.
    ASSERT_FALSE(e.motor.codigo.isEmpty());
    e.potencia = "20";
    aplica(d(), e, Mudanca::Potencia);
    EXPECT_TRUE(e.tensao.isEmpty());
    EXPECT_EQ(e.tensoes, (QStringList{"230T", "380T", "440T"}));
    EXPECT_EQ(e.motor, MotorSubmersa{}); // nothing looked up until a voltage is picked again
    e.tensao = "440T";
    aplica(d(), e, Mudanca::Tensao);
    // The starting method was not touched, so it still holds the earlier star/delta. After a new
    // power only the voltage has to be picked again.
    EXPECT_EQ(e.motor, motorSubmersa(d(), "20", MetodoPartida::EstrelaTriangulo, "440T"));
}

TEST_P(EscopoSubmersa, RegrasDosFornecimentos)
{
    EstadoSubmersa e = carrega();
    escolheMotor(e);
    // Additional cable: the motor cable's gauge when empty, the length kept.
    e.cabo.incluso = true;
    e.cabo.comprimento = "120";
    aplica(d(), e, Mudanca::Cabo);
    // The quantity was empty when the cable was included, so the change fills in 0, just as it
    // fills the gauge from the motor. The length was already typed and is left alone.
    EXPECT_EQ(e.cabo.quantidade, "0");
    EXPECT_EQ(e.cabo.bitola, e.motor.bitolaCabos);
    EXPECT_EQ(e.cabo.comprimento, "120");
    // A typed gauge must win over the motor's. The change fills the field only when it is empty,
    // so applying it a second time keeps the 8.
    e.cabo.bitola = "8";
    aplica(d(), e, Mudanca::Cabo);
    EXPECT_EQ(e.cabo.bitola, "8");
    // Left out, it keeps what was typed for it (disabled, not saved); included again, as it was.
    e.cabo.incluso = false;
    aplica(d(), e, Mudanca::Cabo);
    // The three fields are joined into one text, so a failure shows them together.
    EXPECT_EQ(e.cabo.quantidade + "|" + e.cabo.bitola + "|" + e.cabo.comprimento, "0|8|120");
    e.cabo.incluso = true;
    aplica(d(), e, Mudanca::Cabo);
    EXPECT_EQ(e.cabo.quantidade + "|" + e.cabo.bitola + "|" + e.cabo.comprimento, "0|8|120");
    e.cabo.incluso = false;
    aplica(d(), e, Mudanca::Cabo);
    // Relay: the quantity, voltage and frequency kept through "Não incluso" and back.
    e.rele = {true, "2", "220", "60"};
    aplica(d(), e, Mudanca::Rele);
    e.rele.incluso = false;
    aplica(d(), e, Mudanca::Rele);
    e.rele.incluso = true;
    aplica(d(), e, Mudanca::Rele);
    EXPECT_EQ(e.rele.quantidade, "2");
    EXPECT_EQ(e.rele.voltagem + "|" + e.rele.frequencia, "220|60");
    const Habilitacao h = habilitacao(e);
    // The enabled fields follow the included flags as last set: the relay was included again, the
    // cable was left out before it.
    EXPECT_TRUE(h.rele);
    EXPECT_FALSE(h.cabo);
}

// ---------------------------------------------------------------------------------------------
// The save

// A line whose stored codes are spelled as other installations spell them (other case, no accents)
// loads the same choices: saved untouched, it writes exactly the rows of the line stored in this
// installation's spelling.
TEST_P(EscopoSubmersa, CodigosEmOutraGrafiaLidosComoOsNossos)
{
    gravaComTudo();
    // The load is part of the lambda, so it runs after the helper has changed the stored codes. A
    // state loaded beforehand would not contain the other spelling.
    teste::confereCodigosEmOutraGrafia(d(), kNum, "0", 1, [&] { grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
    // The factors and discounts of the price sheet stay too.
    teste::confereFatoresDaPlanilhaMantidos(d(), kNum, "0", 1, [&] { grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
}

// A price typed on the price sheet for a row the save does not price (RELE) stays through an
// untouched save; a row the save prices (MOTOR) takes its price again, named with both prices.
TEST_P(EscopoSubmersa, PrecoDaPlanilhaMantidoNaGravacao)
{
    gravaComTudo();
    // RELE stands for the rows that the save does not price and MOTOR for those it does. The
    // lambda returns the Gravacao, so the helper can also look at what the save reported.
    teste::conferePrecoDaPlanilha(d(), kNum, "0", 1, "RELE", "MOTOR", [&] { return grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
}

// A quantity typed on the price sheet for any row but the pump stays through an untouched save, and
// so does the line's price.
TEST_P(EscopoSubmersa, QuantidadeDaPlanilhaMantidaNaGravacao)
{
    // The line then has rows whose quantity was typed on the page, such as 12 clamps, next to rows
    // that the save counts itself, such as 2 motors for 2 pumps. Both kinds have to keep a
    // quantity changed on the price sheet.
    gravaComTudo();
    teste::confereQuantidadesDaPlanilha(d(), kNum, "0", 1, [&] { return grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
}

TEST_P(EscopoSubmersa, LinhasGravadas)
{
    const QSqlDatabase& db = d();
    EstadoSubmersa e = carrega();
    EXPECT_EQ(e.rotacao, "3500");
    // The powers to the hundredth, as the pages print them.
    EXPECT_EQ(e.potenciaAbsorvida, "13,70");
    EXPECT_EQ(e.potenciaFinalCurva, "14,60");
    // The list starts above both powers of the line, 13,7 absorbed and 14,6 at the end of the
    // curve. The smaller motors of the size, 7,5 to 12,5, are not offered.
    EXPECT_EQ(e.potencias, (QStringList{"15", "20", "25"}));
    escolheMotor(e);
    e.abracadeiras = {true, "12", "2"};
    e.presilhas = {true, "30"};
    e.cabo = {true, "3", "10", "120"};
    e.emenda = {true, "1", "4"};
    e.rele = {true, "1", "220", "60"};
    e.eletrodos = {true, "3"};
    e.fio = {true, "150", "14"};
    e.supervisao = true;
    e.testes = true;
    e.desenhos = true;
    e.outros[0] = {"QUADRO", "Q-77"};
    // A free item with a description but no code still gets its row, OUTROS2.
    e.outros[1] = {"TUBO EDUTOR", ""};
    const Gravacao g = grava(db, kAdministrador, e);
    const auto linhas = linhasGravadas(db);
    // The fifteen names are in alphabetical order, not in that of the page. They are the seven
    // supply groups, the three ticked services, the two free items, and BOMBA, MOTOR and SERVICO
    // CONJUGACAO, for which no box was ticked here.
    EXPECT_EQ(chaves(linhas), (QStringList{"BOMBA", "BRACADEIRA", "CABO", "DESENHOS", "ELETRODO", "EMENDA", "FIO PARA ELETRODO",
                                           "MOTOR", "OUTROS1", "OUTROS2", "PRESILHA", "RELE", "SERVICO CONJUGACAO",
                                           "SUPMONTAGEM", "TESTES E ENSAIOS"}));
    EXPECT_EQ(g.linhas, 15);
    // Values common to the new rows: no discount and a factor of 1, which leave the price as it
    // is, and empty columns from CA10 on. Later saves must not put these back over what the price
    // sheet stored.
    for (const auto& [k, r] : linhas) {
        SCOPED_TRACE(k.toStdString());
        EXPECT_EQ(r.value("TIPO_DATASHEET").toString(), "S");
        EXPECT_EQ(r.value("PERC_DESCONTO").toDouble(), 0);
        EXPECT_EQ(r.value("FATOR").toDouble(), 1);
        for (int i = 10; i <= 15; ++i)
            EXPECT_TRUE(r.value(QStringLiteral("CA%1").arg(i)).toString().isEmpty()) << "CA" << i;
    }
    // This lambda hides the teste::ca imported at the top of the file. It reads from the rows
    // fetched above, and at() throws if the row is missing.
    auto ca = [&](const char* k, int n) { return linhas.at(k).value(QStringLiteral("CA%1").arg(n)).toString(); };
    auto valor = [&](const char* k, const char* c) { return linhas.at(k).value(c); };

    const MotorSubmersa m = motorSubmersa(db, "15", MetodoPartida::EstrelaTriangulo, "380T");
    EXPECT_EQ(valor("MOTOR", "CODIGO_SYMIX").toString(), m.codigo);
    EXPECT_DOUBLE_EQ(valor("MOTOR", "VALOR_UNITARIO").toDouble(), preco(db, m.codigo, "PRECO_UNITARIO_ACESSORIO"));
    // The motor counts once for each pump: the line has QTD_BOMBAS 2.
    EXPECT_EQ(valor("MOTOR", "QUANTIDADE").toDouble(), 2);
    // The meaning of the CA columns depends on the row. For the motor they are length, weight,
    // power, an empty CA4, speed, model, current, efficiency and power factor. The load takes the
    // chosen power back from CA3, so moving a value here breaks lines already stored.
    EXPECT_EQ(ca("MOTOR", 1), m.comprimento);
    EXPECT_EQ(ca("MOTOR", 2), m.peso);
    EXPECT_EQ(ca("MOTOR", 3), "15");
    EXPECT_EQ(ca("MOTOR", 4), "");
    EXPECT_EQ(ca("MOTOR", 5), "3500");
    EXPECT_EQ(ca("MOTOR", 6), m.modelo);
    EXPECT_EQ(ca("MOTOR", 7), m.corrente);
    EXPECT_EQ(ca("MOTOR", 8), m.rendimento);
    EXPECT_EQ(ca("MOTOR", 9), m.fatorPotencia);

    // The pump's code depends on the model, the size and the material combination of the line, AI
    // here. The scope page offers no choice of it.
    const QString codBomba =
        db::scalar(db, "SELECT COD_SYMIX_BOMBA FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND COMB_MATL = 'AI'", {kModelo, kTamanho})
            .toString();
    const auto cons = db::first(db, "SELECT COMPRIM_TOTAL_CON, CONSTRUTIVOS_PESO FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?",
                                {kModelo, kTamanho});
    ASSERT_TRUE(cons.has_value());
    EXPECT_EQ(valor("BOMBA", "CODIGO_SYMIX").toString(), codBomba);
    EXPECT_DOUBLE_EQ(valor("BOMBA", "VALOR_UNITARIO").toDouble(), preco(db, codBomba, "PRECO_UNITARIO_ACESSORIO"));
    EXPECT_EQ(ca("BOMBA", 1), cons->value(0).toString());
    // The weight is written with a comma and without padding: 85.5 would become "85,5" and 85 just
    // "85". The powers shown on the page, in contrast, have two decimals.
    EXPECT_EQ(ca("BOMBA", 2), QString::number(cons->value(1).toDouble(), 'g', 12).replace('.', ','));

    // The typed quantities, not multiplied by the pumps.
    struct Fornecido {
        const char* chave;
        double quantidade;
        const char* ca2;
        const char* ca3;
    };
    // A quantity is stored as typed: 12 clamps stay 12 on a line with 2 pumps. In these rows CA1
    // holds the word INCLUSO, and the group's own values follow in CA2 and CA3, so the cable has
    // gauge 10 and length 120 there.
    const Fornecido fornecidos[] = {{"BRACADEIRA", 12, "2", ""}, {"PRESILHA", 30, "", ""},   {"CABO", 3, "10", "120"},
                                    {"EMENDA", 1, "4", ""},      {"RELE", 1, "220", "60"},  {"ELETRODO", 3, "", ""},
                                    {"FIO PARA ELETRODO", 150, "14", ""}};
    for (const Fornecido& f : fornecidos) {
        SCOPED_TRACE(f.chave);
        EXPECT_EQ(valor(f.chave, "QUANTIDADE").toDouble(), f.quantidade);
        EXPECT_EQ(ca(f.chave, 1), "INCLUSO");
        EXPECT_EQ(ca(f.chave, 2), f.ca2);
        EXPECT_EQ(ca(f.chave, 3), f.ca3);
        EXPECT_EQ(valor(f.chave, "VALOR_UNITARIO").toDouble(), 0);
        EXPECT_TRUE(valor(f.chave, "DESCRICAO").toString().isEmpty());
    }
    EXPECT_EQ(valor("SUPMONTAGEM", "DESCRICAO").toString(), "Supervisão de Montagem/Hora");
    // Supervision and coupling service count 2 on this line of 2 pumps, while the drawings and the
    // free items count 1.
    EXPECT_EQ(valor("SUPMONTAGEM", "QUANTIDADE").toDouble(), 2);
    EXPECT_EQ(valor("SERVICO CONJUGACAO", "DESCRICAO").toString(), "Serviços de Conjugação");
    EXPECT_EQ(valor("SERVICO CONJUGACAO", "QUANTIDADE").toDouble(), 2);
    EXPECT_EQ(valor("SERVICO CONJUGACAO", "VALOR_UNITARIO").toDouble(), 0);
    EXPECT_EQ(valor("TESTES E ENSAIOS", "DESCRICAO").toString(), "TESTES E ENSAIOS");
    EXPECT_EQ(ca("TESTES E ENSAIOS", 1), "COM");
    EXPECT_EQ(valor("DESENHOS", "QUANTIDADE").toDouble(), 1);
    EXPECT_EQ(ca("DESENHOS", 1), "COM");
    EXPECT_EQ(valor("OUTROS1", "DESCRICAO").toString(), "QUADRO");
    EXPECT_EQ(valor("OUTROS1", "CODIGO_SYMIX").toString(), "Q-77");
    EXPECT_EQ(valor("OUTROS1", "QUANTIDADE").toDouble(), 1);
    EXPECT_EQ(valor("OUTROS1", "VALOR_UNITARIO").toDouble(), 0);

    // The family row and the line.
    const QSqlRecord f = folha(db);
    EXPECT_EQ(f.value("TENSAO_OPERACAO_SUBSA").toString(), "380T");
    EXPECT_EQ(f.value("METODO_PARTIDA_SUBSA").toString(), "ESTRELA/TRIANGULO");
    // Derived when saving from the voltage and the starting method: 380T in star/delta gives
    // 380/660V, as in the table of the Enrolamento test.
    EXPECT_EQ(f.value("ENROLAMENTO_SUBSA").toString(), "380/660V");
    EXPECT_EQ(f.value("COD_SYMIX_MOTOR_SUBSA").toString(), m.codigo);
    // The ticked tests and drawings are stored here as the letter C, besides having their own
    // accessory rows with COM in CA1.
    EXPECT_EQ(f.value("PCQ_SUBSA").toString(), "C");
    EXPECT_EQ(f.value("DESENHO_SUBSA").toString(), "C");
    EXPECT_EQ(f.value("COD_SYMIX_BOMBA_SUBSA").toString(), codBomba);
    // The largest diameter of the set is the motor's diameter, whereas its length is the sum of
    // pump and motor.
    EXPECT_EQ(f.value("DIAM_MAX_CONJ_SUBSA").toString(), m.diametro);
    EXPECT_EQ(f.value("COMPR_TOT_GRUPO_SUBSA").toInt(), cons->value(0).toInt() + m.comprimento.toInt());
    // Stored by insereLinha and not part of the page: the update has to leave such columns of the
    // family row alone.
    EXPECT_EQ(f.value("MATL_CORPO_BOMBA_SUBSA").toString(), "AÇO INOX");
    const auto lp = db::first(db, "SELECT BOMBA_COD_SYMIX, MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    EXPECT_EQ(lp->value(0).toString(), codBomba);
    EXPECT_EQ(lp->value(1).toDouble(), 15); // the motor chosen, no longer the recommended 17
}

// The motor chosen on the page is the line's motor, in the line's unit (hp under "US").
TEST_P(EscopoSubmersa, MotorEscolhidoEOMotorDaLinha)
{
    // Leaves before d() is used when there is no database to work on.
    if (!bancoDisponivel())
        return;
    db::exec(d(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'US' WHERE NUM_PROPOSTA = ?", {kNum});
    EstadoSubmersa e = carrega();
    escolheMotor(e, QStringLiteral("15"));
    ASSERT_FALSE(e.motor.codigo.isEmpty());
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // 15 cv × 0.98632 is 14.795 hp, stored as 14.79. The narrow tolerance means that the value
    // itself is kept to two decimals; an unrounded conversion would fail here.
    EXPECT_NEAR(db::scalar(d(), "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(),
                14.79, 1e-9); // 15 cv in hp
}

TEST_P(EscopoSubmersa, EnrolamentoForaDaTabelaGravadoVazio)
{
    EstadoSubmersa e = carrega();
    // The three voltages are saved one after the other onto the same line. The last has no winding
    // in the table, so the save must overwrite the 254/440V of the step before with an empty text,
    // not leave it there.
    const std::pair<const char*, const char*> casos[] = {{"380T", "380/660V"}, {"230T", "254/440V"}, {"440T", ""}};
    for (const auto& [tensao, esperado] : casos) {
        SCOPED_TRACE(tensao);
        escolheMotor(e, "15", MetodoPartida::EstrelaTriangulo, tensao);
        grava(d(), kAdministrador, teste::lendo(d(), e));
        EXPECT_EQ(folha(d()).value("ENROLAMENTO_SUBSA").toString(), esperado);
    }
}

// A motor the line's row names, whose power the pump's catalogue no longer offers (as after a
// catalogue update), stays with everything it gave: an untouched save changes no row, the set's
// diameter and length included. Another power chosen looks the motor up in the catalogue again.
TEST_P(EscopoSubmersa, MotorGuardadoForaDaListaMantidoNaGravacao)
{
    // This test works on a line of the demo proposal, found by its project name, and not on T4001.
    // Its number is therefore passed to each call instead of kNum.
    const QString numero =
        db::scalar(d(), "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE NOME_PROJETO = ?", {QStringLiteral("Drenagem da Unidade 2")})
            .toString();
    // Only the power in the motor's row is changed. The rest of the row and SUBMERSA still
    // describe the 20 cv motor, so the stored data no longer agree with any single motor of the
    // catalogue.
    db::exec(d(), "UPDATE ACESSORIO_LIN_PROPOSTA SET CA3 = '17,5' WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 4 AND "
                  "ACESSORIO_PARA_BOMBA = 'MOTOR'",
             {numero});
    // Hides the folha function of this file and turns the whole row into one text of name=value
    // pairs, so that a change in any column shows. The names go to upper case because PostgreSQL
    // returns unquoted names in lower case. No row gives an empty text.
    auto folha = [&] {
        const auto r = db::first(d(), "SELECT * FROM SUBMERSA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 4", {numero});
        QStringList l;
        for (int i = 0; r && i < r->count(); ++i)
            l << r->fieldName(i).toUpper() + '=' + r->value(i).toString();
        return l.join(' ');
    };
    const QStringList linhas = teste::linhasInteiras(d(), numero, "0", 4);
    const QString familia = folha();
    // The demo line's 20 cv motor, direct on 380 V: a 6" frame of 142 mm, (700 + 30 × 20) mm long.
    ASSERT_TRUE(familia.contains("COD_SYMIX_MOTOR_SUBSA=MSB6-0200-380D")) << familia.toStdString();
    const Carga c = carregaLinha(d(), kAdministrador, numero, "0", 4);
    ASSERT_EQ(c.resultado, ResultadoCarga::Carregada);
    // The power comes from the changed row, while code, diameter and length are still those of the
    // 20 cv motor. Looking the motor up by 17,5 would have lost them.
    EXPECT_EQ(c.estado.potencia, "17,5");
    EXPECT_EQ(c.estado.motor.codigo, "MSB6-0200-380D");
    EXPECT_EQ(c.estado.motor.diametro, "142");
    EXPECT_EQ(c.estado.motor.comprimento, "1300");
    grava(d(), kAdministrador, teste::lendo(d(), c.estado));
    EXPECT_EQ(teste::linhasInteiras(d(), numero, "0", 4).join('\n').toStdString(), linhas.join('\n').toStdString());
    EXPECT_EQ(folha().toStdString(), familia.toStdString());

    EstadoSubmersa e = carregaLinha(d(), kAdministrador, numero, "0", 4).estado;
    ASSERT_FALSE(e.potencias.isEmpty());
    e.potencia = e.potencias.first();
    aplica(d(), e, Mudanca::Potencia);
    // The new power has emptied the voltage, so it is set again here. The starting method is still
    // the one loaded, and the three together find the motor.
    e.tensao = QStringLiteral("380T");
    aplica(d(), e, Mudanca::Tensao);
    EXPECT_EQ(e.motor, motorSubmersa(d(), e.potencia, e.partida, e.tensao));
}

TEST_P(EscopoSubmersa, ComprimentoDoConjuntoGravado)
{
    // Fixed lengths make the sum plain: 850 for the pump and 1200 for the motor give 2050. Without
    // the motor's length 850 is stored, and without either 0.
    db::exec(d(), "UPDATE CONSTRUTIVOS SET COMPRIM_TOTAL_CON = 850 WHERE MODELO = ? AND TAMANHO = ?", {kModelo, kTamanho});
    db::exec(d(), "UPDATE MOTOR_SUBMERSA SET COMPRIM_TOTAL = 1200 WHERE POTENCIA_MOTOR = 15");
    EstadoSubmersa e = carrega();
    escolheMotor(e);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_EQ(folha(d()).value("COMPR_TOT_GRUPO_SUBSA").toInt(), 2050);
    db::exec(d(), "UPDATE MOTOR_SUBMERSA SET COMPRIM_TOTAL = NULL WHERE POTENCIA_MOTOR = 15");
    // The state carries its own copy of the motor, so the motor must be chosen again for the
    // changed length to be seen.
    escolheMotor(e);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_EQ(folha(d()).value("COMPR_TOT_GRUPO_SUBSA").toInt(), 850);
    db::exec(d(), "UPDATE CONSTRUTIVOS SET COMPRIM_TOTAL_CON = NULL WHERE MODELO = ? AND TAMANHO = ?", {kModelo, kTamanho});
    // The motor is not chosen again here, yet the stored total falls to 0: the pump's length is
    // not taken from the loaded state but read afresh for the save.
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_EQ(folha(d()).value("COMPR_TOT_GRUPO_SUBSA").toInt(), 0);
}

TEST_P(EscopoSubmersa, PotenciaSemMotorNoCatalogo)
{
    // Only the motors are deleted. The power 20 stays among those of the pump, so it can still be
    // chosen although no motor answers to it.
    db::exec(d(), "DELETE FROM MOTOR_SUBMERSA WHERE POTENCIA_MOTOR = 20");
    EstadoSubmersa e = carrega();
    escolheMotor(e, "20", MetodoPartida::Direta, "380T");
    EXPECT_EQ(e.motor, MotorSubmersa{});
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto linhas = linhasGravadas(d());
    // at() throws when the row is missing, so this line also checks that a MOTOR row is written
    // without a catalogue motor. It then carries the chosen power, no code and a price of 0.
    const QSqlRecord& m = linhas.at("MOTOR");
    EXPECT_TRUE(m.value("CODIGO_SYMIX").toString().isEmpty());
    EXPECT_EQ(m.value("VALOR_UNITARIO").toDouble(), 0);
    EXPECT_EQ(m.value("CA3").toString(), "20");
    // These columns are filled from the catalogue motor. CA3 and CA5 are not among them, as they
    // hold the chosen power and the speed of the line.
    for (const int i : {1, 2, 6, 7, 8, 9})
        EXPECT_TRUE(m.value(QStringLiteral("CA%1").arg(i)).toString().isEmpty()) << i;
    EXPECT_TRUE(folha(d()).value("COD_SYMIX_MOTOR_SUBSA").toString().isEmpty());
    EXPECT_TRUE(folha(d()).value("DIAM_MAX_CONJ_SUBSA").toString().isEmpty());
}

// The values the save derives from the chosen motor (its code and diameter) stay as stored when no
// motor is chosen: an untouched save of such a line changes nothing of them.
TEST_P(EscopoSubmersa, DerivadosDoMotorSemMotorMantemOsGuardados)
{
    db::exec(d(), "DELETE FROM MOTOR_SUBMERSA WHERE POTENCIA_MOTOR = 20");
    EstadoSubmersa e = carrega();
    escolheMotor(e, "20", MetodoPartida::Direta, "380T");
    ASSERT_EQ(e.motor, MotorSubmersa{});
    // Written after the load, so the state knows nothing of these values. The save has to tell
    // that it has no motor and keep the columns, instead of writing its empty code and diameter
    // over them.
    db::exec(d(), "UPDATE SUBMERSA SET DIAM_MAX_CONJ_SUBSA = '121', COD_SYMIX_MOTOR_SUBSA = 'MSB-GUARDADO' WHERE NUM_PROPOSTA = ?",
             {kNum});
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_EQ(folha(d()).value("DIAM_MAX_CONJ_SUBSA").toString(), "121");
    EXPECT_EQ(folha(d()).value("COD_SYMIX_MOTOR_SUBSA").toString(), "MSB-GUARDADO");
}

TEST_P(EscopoSubmersa, TestesEDesenhosDasLinhasDoItem)
{
    db::exec(d(), "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE, TIPO_INSPECAO) "
                  "VALUES (?, '0', 1, 'PERFORMANCE', 'S')",
             {kNum});
    db::exec(d(), "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO, QTD_DESENHOS) "
                  "VALUES (?, '0', 1, 'DESENHO DIMENSIONAL', 3)",
             {kNum});
    // What the session left from another line does not count.
    sessao().Total_PCQ = 999;
    // Running totals held in the session are set to an amount that would be recognised if the save
    // took it.
    sessao().Total_Desenhos = 999;
    EstadoSubmersa e = carrega();
    e.testes = e.desenhos = true;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto linhas = linhasGravadas(d());
    const escopo::PrecoItens t = escopo::precoTestes(d(), chave(), "R$");
    const escopo::PrecoItens dd = escopo::precoDesenhos(d(), chave(), "R$", kModelo);
    EXPECT_DOUBLE_EQ(linhas.at("TESTES E ENSAIOS").value("VALOR_UNITARIO").toDouble(), t.total.paraDouble());
    EXPECT_DOUBLE_EQ(linhas.at("DESENHOS").value("VALOR_UNITARIO").toDouble(), dd.total.paraDouble());
    EXPECT_NE(linhas.at("TESTES E ENSAIOS").value("VALOR_UNITARIO").toDouble(), 999);
}

TEST_P(EscopoSubmersa, TresMoedas)
{
    // Each currency has its own price column in ACESSORIOS. The price is read from there and not
    // converted from another currency.
    const std::pair<const char*, const char*> moedas[] = {
        {"US$", "PRECO_UNITARIO_USS"}, {"FPK", "PRECO_UNITARIO_FPK"}, {"R$", "PRECO_UNITARIO_ACESSORIO"}};
    for (const auto& [moeda, coluna] : moedas) {
        SCOPED_TRACE(moeda);
        db::exec(d(), "UPDATE PROPOSTA SET MOEDA = ? WHERE NUM_PROPOSTA = ?", {QString(moeda), kNum});
        // Loaded again in each round, after the currency of the proposal was changed, so no state
        // of the previous currency reaches the save.
        EstadoSubmersa e = carrega();
        escolheMotor(e);
        grava(d(), kAdministrador, teste::lendo(d(), e));
        EXPECT_DOUBLE_EQ(linhasGravadas(d()).at("MOTOR").value("VALOR_UNITARIO").toDouble(), preco(d(), e.motor.codigo, coluna));
    }
}

TEST_P(EscopoSubmersa, GravarDuasVezesMantemUmConjuntoEOsTestes)
{
    EstadoSubmersa e = carrega();
    escolheMotor(e);
    e.eletrodos = {true, "3"};
    // A PCQ row belongs to the tests of the line and is not one that this page writes. The save
    // replaces its own rows and must pass over this one.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA, QUANTIDADE, VALOR_UNITARIO) VALUES (?, '0', 1, 'S', 'PCQ 01', 1, 380)",
             {kNum});
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList primeira = chaves(linhasGravadas(d()));
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList segunda = chaves(linhasGravadas(d()));
    EXPECT_EQ(primeira, segunda);
    EXPECT_TRUE(segunda.contains("PCQ 01"));
    EXPECT_TRUE(segunda.contains("ELETRODO"));
    // The map of rows would hide a duplicate, since both would have the same name. Comparing the
    // number of names with the number of rows in the table reveals it.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), int(segunda.size()));
    // Included no more: its row goes.
    e.eletrodos = {};
    // An empty group has its included flag false. The row of the earlier save must then be
    // deleted, not just left without an update.
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_FALSE(chaves(linhasGravadas(d())).contains("ELETRODO"));
}

TEST_P(EscopoSubmersa, CarregarOutraLinhaEVoltarRestauraTudo)
{
    LinhaTeste outra;
    outra.item = 2;
    outra.tamanho = "4S08-14";
    outra.potenciaAbsorvida = 5.9;
    outra.potenciaFinal = 6.4;
    insereLinha(d(), outra);

    EstadoSubmersa e = carrega();
    escolheMotor(e, "20", MetodoPartida::Autotransformada, "230T");
    e.abracadeiras = {true, "12", "2"};
    e.presilhas = {true, "30"};
    e.cabo = {true, "3", "10", "120"};
    e.emenda = {true, "1", "4"};
    e.rele = {true, "1", "220", "60"};
    e.eletrodos = {true, "3"};
    e.fio = {true, "150", "14"};
    e.supervisao = e.testes = e.desenhos = true;
    e.outros[0] = {"QUADRO", "Q-77"};
    // The description is the same word as the name of the cable row. The item is stored as
    // OUTROS2, so it must come back as a free item and not be mixed up with the cable.
    e.outros[1] = {"CABO", "C-9"};
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto gravadas = linhasGravadas(d());

    // The other line starts from nothing of the line before.
    EstadoSubmersa o = carrega(2);
    EXPECT_EQ(o.potencias, (QStringList{"7,5", "10"}));
    EXPECT_TRUE(o.potencia.isEmpty());
    EXPECT_EQ(o.partida, MetodoPartida::Nenhum);
    EXPECT_TRUE(o.tensao.isEmpty());
    EXPECT_EQ(o.motor, MotorSubmersa{});
    EXPECT_FALSE(o.abracadeiras.incluso || o.cabo.incluso || o.rele.incluso || o.fio.incluso);
    EXPECT_FALSE(o.supervisao || o.testes || o.desenhos);
    EXPECT_TRUE(o.outros[0].descricao.isEmpty());
    escolheMotor(o, "10", MetodoPartida::Direta, "440T");
    grava(d(), kAdministrador, teste::lendo(d(), o));

    const EstadoSubmersa r = carrega();
    EXPECT_EQ(r.potencia, "20");
    EXPECT_EQ(r.partida, MetodoPartida::Autotransformada);
    EXPECT_EQ(r.tensao, "230T");
    // Compares the whole motor, so each value it holds has to come back through the stored rows.
    EXPECT_EQ(r.motor, e.motor);
    EXPECT_EQ(r.rotacao, "3500");
    EXPECT_EQ(r.abracadeiras.quantidade, "12");
    EXPECT_EQ(r.abracadeiras.diametro, "2");
    EXPECT_TRUE(r.presilhas.incluso);
    EXPECT_EQ(r.cabo.bitola, "10");
    EXPECT_EQ(r.cabo.comprimento, "120");
    EXPECT_EQ(r.emenda.tipo, "4");
    EXPECT_EQ(r.rele.voltagem, "220");
    EXPECT_EQ(r.rele.frequencia, "60");
    EXPECT_EQ(r.eletrodos.quantidade, "3");
    EXPECT_EQ(r.fio.bitola, "14");
    EXPECT_TRUE(r.supervisao && r.testes && r.desenhos);
    EXPECT_EQ(r.outros[0].descricao, "QUADRO");
    EXPECT_EQ(r.outros[0].codigo, "Q-77");
    EXPECT_EQ(r.outros[1].descricao, "CABO");
    EXPECT_TRUE(r.linha.temFolha);
    EXPECT_TRUE(r.linhaCarregada);
    // Saved again as loaded, the line keeps exactly its rows.
    const std::vector<Reg_Aces> deNovo = linhasAcessorio(d(), r);
    // linhasAcessorio builds the rows for a state without storing them, which allows comparing
    // them with what the first save wrote. Equal sizes, with each name found below, mean that no
    // row is lost or added.
    ASSERT_EQ(deNovo.size(), gravadas.size());
    for (const Reg_Aces& a : deNovo) {
        SCOPED_TRACE(a.ACESSORIO_PARA_BOMBA.toStdString());
        ASSERT_TRUE(gravadas.count(a.ACESSORIO_PARA_BOMBA));
        const QSqlRecord& g = gravadas.at(a.ACESSORIO_PARA_BOMBA);
        EXPECT_EQ(a.CODIGO_SYMIX, g.value("CODIGO_SYMIX").toString());
        EXPECT_EQ(a.DESCRICAO, g.value("DESCRICAO").toString());
        // An unreadable quantity becomes -1, which no saved quantity equals, so it fails the check
        // instead of counting as 0.
        EXPECT_EQ(lerNumero(a.QUANTIDADE).value_or(-1), g.value("QUANTIDADE").toDouble());
        for (int i = 1; i <= 15; ++i)
            EXPECT_EQ(a.ca(i), g.value(QStringLiteral("CA%1").arg(i)).toString()) << "CA" << i;
    }
}

TEST_P(EscopoSubmersa, CodigoDoMotorVemDaLinhaGravada)
{
    EstadoSubmersa e = carrega();
    escolheMotor(e);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    db::exec(d(), "UPDATE ACESSORIO_LIN_PROPOSTA SET CODIGO_SYMIX = 'MOTOR-GRAVADO' WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'MOTOR'",
             {kNum});
    // The code stored in the MOTOR row wins over the one that the catalogue gives for the same
    // power, method and voltage. A loaded line thus keeps naming the motor that was saved.
    EXPECT_EQ(carrega().motor.codigo, "MOTOR-GRAVADO");
}

TEST_P(EscopoSubmersa, PotenciaETensaoGravadasForaDasListasFicamEscolhidas)
{
    EstadoSubmersa e = carrega();
    escolheMotor(e);
    e.cabo = {true, "3", "10", "120"};
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto gravadas = linhasGravadas(d());
    const QSqlRecord folhaAntes = folha(d());

    // The line's absorbed power rose above the stored power: the list no longer holds it.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET POTENCIA_ABSORVIDA_NOMINAL = 21 WHERE NUM_PROPOSTA = ?", {kNum});
    // With 21 cv absorbed the catalogue offers only 25. The stored 15 is then added to the list on
    // loading, as otherwise the page could not show the choice and the next save would lose it.
    const EstadoSubmersa r = carrega();
    EXPECT_EQ(r.potencias, (QStringList{"15", "25"})); // the stored power in its place among the values
    EXPECT_EQ(r.potencia, "15");
    EXPECT_EQ(r.motor, e.motor);
    EXPECT_EQ(r.partida, MetodoPartida::EstrelaTriangulo);
    EXPECT_EQ(r.tensao, "380T");
    // Saved again unchanged, the line keeps its rows and its SUBMERSA row.
    grava(d(), kAdministrador, teste::lendo(d(), r));
    const auto depois = linhasGravadas(d());
    ASSERT_EQ(chaves(depois), chaves(gravadas));
    for (const auto& [chave, g] : gravadas) {
        SCOPED_TRACE(chave.toStdString());
        // The price is compared too: the motor has dropped out of the list but is still in the
        // catalogue, so its price does not change.
        for (const char* c : {"CODIGO_SYMIX", "QUANTIDADE", "VALOR_UNITARIO", "CA1", "CA2", "CA3", "CA5", "CA6", "CA7", "CA8", "CA9"})
            EXPECT_EQ(depois.at(chave).value(c), g.value(c)) << c;
    }
    const QSqlRecord folhaDepois = folha(d());
    for (const char* c : {"TENSAO_OPERACAO_SUBSA", "METODO_PARTIDA_SUBSA", "ENROLAMENTO_SUBSA", "COD_SYMIX_MOTOR_SUBSA",
                          "DIAM_MAX_CONJ_SUBSA", "COMPR_TOT_GRUPO_SUBSA"})
        EXPECT_EQ(folhaDepois.value(c), folhaAntes.value(c)) << c;

    // A stored voltage the catalogue no longer has stays chosen at the end of its list.
    db::exec(d(), "UPDATE SUBMERSA SET TENSAO_OPERACAO_SUBSA = '460T' WHERE NUM_PROPOSTA = ?", {kNum});
    const EstadoSubmersa t = carrega();
    EXPECT_EQ(t.tensao, "460T");
    // The added voltage is sorted by value like the others. It comes last because 460 is the
    // largest.
    EXPECT_EQ(t.tensoes, (QStringList{"230T", "380T", "440T", "460T"}));
}

// A stored starting method is shown and saved back as stored: one the list lacks, and one of the
// list in another spelling, which still chooses its method; a method chosen then writes its own text.
TEST_P(EscopoSubmersa, PartidaGuardadaForaDaListaGravadaComoEstava)
{
    // Three cases: a text that matches no method, a method in another spelling, and the usual
    // text. The second shows that the method is recognised regardless of case while the stored
    // text is still kept.
    const struct {
        const char* guardada;
        MetodoPartida partida;
    } casos[] = {{"SOFT-STARTER", MetodoPartida::Nenhum}, {"Direta", MetodoPartida::Direta},
                 {"ESTRELA/TRIANGULO", MetodoPartida::EstrelaTriangulo}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardada);
        db::exec(d(), "UPDATE SUBMERSA SET METODO_PARTIDA_SUBSA = ? WHERE NUM_PROPOSTA = ?", {QString::fromUtf8(c.guardada), kNum});
        EstadoSubmersa e = carrega();
        EXPECT_EQ(e.partida, c.partida);
        // This overload takes the whole state and gives the stored text while the method is the
        // one loaded. The overload that takes a method knows only the texts of the list and would
        // give DIREITA's counterpart, not what was stored.
        EXPECT_EQ(textoPartida(e), QString::fromUtf8(c.guardada));
        grava(d(), kAdministrador, teste::lendo(d(), e));
        EXPECT_EQ(folha(d()).value("METODO_PARTIDA_SUBSA").toString(), QString::fromUtf8(c.guardada));
        e = carrega();
        // Assigning another method is enough: the stored text no longer applies, and no aplica is
        // needed for it.
        e.partida = MetodoPartida::Autotransformada;
        EXPECT_EQ(textoPartida(e), QStringLiteral("AUTOTRANSFORMADA"));
    }
}

TEST_P(EscopoSubmersa, LinhaForaDoVortigaEDeOutraFamilia)
{
    LinhaTeste fora;
    fora.item = 2;
    // The selection type F makes the line count as not made in this program, although its family
    // is S and it has its SUBMERSA row.
    fora.tipoSelecao = "F";
    insereLinha(d(), fora);
    LinhaTeste horizontal;
    horizontal.item = 3;
    // A line of family H, for which insereLinha adds no SUBMERSA row.
    horizontal.familia = "H";
    horizontal.modelo = "WQB-ETA";
    horizontal.tamanho = "65-200";
    insereLinha(d(), horizontal);

    const Carga f = carregaLinha(d(), kAdministrador, kNum, "0", 2);
    EXPECT_EQ(f.resultado, ResultadoCarga::ForaDoVortiga);
    EXPECT_EQ(f.aviso.texto(), "Este item não foi feito no Vortiga.");
    EXPECT_FALSE(f.estado.linhaCarregada);
    const Carga h = carregaLinha(d(), kAdministrador, kNum, "0", 3);
    EXPECT_EQ(h.resultado, ResultadoCarga::OutraFamilia);
    EXPECT_EQ(h.aviso.texto(), "TipoDataSheet não é Submersa.");
    EXPECT_FALSE(h.estado.linhaCarregada);
    EXPECT_FALSE(habilitacao(h.estado).definirPrecos);
    // Nothing is saved onto a refused line, even with the rest of a borehole line's state.
    EstadoSubmersa e = carrega();
    e.linha.chave.linha = 3;
    const QString erro = teste::mensagemDeErro([&] { grava(d(), kAdministrador, teste::lendo(d(), e)); });
    EXPECT_EQ(erro, "TipoDataSheet não é Submersa.");
    EstadoSubmersa semLinha = h.estado;
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), semLinha)), db::DbError);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);
}

TEST_P(EscopoSubmersa, LinhaSemFolhaSoDefinePrecos)
{
    LinhaTeste semFolha;
    semFolha.item = 2;
    semFolha.folha = false;
    insereLinha(d(), semFolha);
    const EstadoSubmersa e = carrega(2);
    EXPECT_FALSE(e.linha.temFolha);
    const Habilitacao h = habilitacao(e);
    EXPECT_FALSE(h.gravar);
    EXPECT_TRUE(h.definirPrecos);
    EXPECT_TRUE(habilitacao(carrega()).gravar);
}

TEST_P(EscopoSubmersa, GravarSemFolhaRecusaENaoGravaNada)
{
    LinhaTeste semFolha;
    semFolha.item = 2;
    semFolha.folha = false;
    insereLinha(d(), semFolha);
    // A mark in a column that a successful save overwrites with the pump's code. If it is still
    // there afterwards, the refusal left LINHA_PROPOSTA alone as well.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET BOMBA_COD_SYMIX = 'ANTIGO' WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {kNum});
    EstadoSubmersa e = carrega(2);
    escolheMotor(e);
    e.cabo = {true, "3", "10", "120"};
    const QString erro = teste::mensagemDeErro([&] { grava(d(), kAdministrador, teste::lendo(d(), e)); });
    EXPECT_EQ(erro, "DataSheet da Proposta Inexistente!");
    EXPECT_TRUE(linhasGravadas(d(), 2).empty());
    EXPECT_EQ(db::scalar(d(), "SELECT BOMBA_COD_SYMIX FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {kNum}).toString(),
              "ANTIGO");
    // The save does not make up for the missing family row by inserting one.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM SUBMERSA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {kNum}), 0);
    // The rows an earlier save left on the line stay as they were.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA, QUANTIDADE, VALOR_UNITARIO) VALUES (?, '0', 2, 'S', 'MOTOR', 2, 100)",
             {kNum});
    // The save replaces the rows of the line, so a check made only after the deletion, and without
    // a rollback, would lose this MOTOR row.
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), e)), db::DbError);
    EXPECT_EQ(chaves(linhasGravadas(d(), 2)), QStringList{"MOTOR"});
}

TEST_P(EscopoSubmersa, MotivoDaListaDePotenciasVazia)
{
    LinhaTeste semMotor;
    semMotor.item = 2;
    // Far above the largest motor, so the powers of the line are present but nothing matches them.
    // The other line has no speed at all and must get a different reason.
    semMotor.potenciaAbsorvida = 99.0;
    insereLinha(d(), semMotor);
    LinhaTeste semRotacao;
    semRotacao.item = 3;
    semRotacao.rotacao = QVariant();
    insereLinha(d(), semRotacao);
    struct Caso {
        int item;
        const char* motivo;
    };
    const Caso casos[] = {
        {1, ""},
        {2, "Nenhuma potência de motor para esta bomba, rotação e potência absorvida"},
        {3, "A linha não tem rotação ou potência absorvida"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        const EstadoSubmersa e = carrega(c.item);
        // The text starts with a zero character only when it is empty, so the list has to be empty
        // exactly when a reason is given.
        EXPECT_EQ(e.potencias.isEmpty(), *c.motivo != 0);
        EXPECT_EQ(motivoSemPotencias(e).texto(), QString::fromUtf8(c.motivo));
    }
    // No line loaded: nothing to say.
    EXPECT_TRUE(motivoSemPotencias(estadoInicial()).vazia());
}

// A borehole pump may run out to the end of its curve: no motor below the power there is offered
// (6S17-10: 14,11 cv absorbed, 15,21 cv at the end of the curve: 15 cv is not, 20 cv is the first);
// a motor the line stored below it stays chosen and the page says so; a line no motor of the size
// carries at the end of its curve is told why the list is empty.
TEST_P(EscopoSubmersa, NenhumMotorAbaixoDaPotenciaFinalDeCurva)
{
    LinhaTeste l;
    l.item = 2;
    // The two powers lie on either side of 15: the absorbed 14.11 alone would allow that motor,
    // the 15.21 at the end of the curve does not. The list therefore begins with 20.
    l.potenciaAbsorvida = 14.11;
    l.potenciaFinal = 15.21;
    insereLinha(d(), l);
    EstadoSubmersa e = carrega(2);
    EXPECT_EQ(e.potenciaFinalCurva, "15,21");
    EXPECT_EQ(e.potencias, (QStringList{"20", "25"}));
    EXPECT_TRUE(motivoSemPotencias(e).vazia());

    // A line that stored a 15 cv motor before: kept, and named below the end of the curve.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA, QUANTIDADE, VALOR_UNITARIO, CA3) VALUES (?, '0', 2, 'S', 'MOTOR', 2, 0, '15')",
             {kNum});
    e = carrega(2);
    // The power was read from CA3 of the row inserted above. It stays chosen although it is below
    // the limit, and the page gives a notice instead of changing it.
    EXPECT_EQ(e.potencia, "15");
    EXPECT_EQ(motivoSemPotencias(e).texto(), "O motor de 15 cv está abaixo da potência final de curva de 15,21 cv");
    e.potencia = "20";
    // The notice depends on the power chosen at the moment, so it goes away without aplica being
    // called.
    EXPECT_TRUE(motivoSemPotencias(e).vazia());

    // No motor of the size carries the end of the curve.
    l.item = 3;
    // Above the largest motor, 25 cv, while the absorbed power stays at 14.11. The reason must
    // therefore name the end of the curve and not the absorbed power.
    l.potenciaFinal = 26.0;
    insereLinha(d(), l);
    e = carrega(3);
    EXPECT_TRUE(e.potencias.isEmpty());
    EXPECT_EQ(motivoSemPotencias(e).texto(),
              "Nenhuma potência de motor para esta bomba e rotação não abaixo da potência final de curva");
}

TEST_P(EscopoSubmersa, QuantidadeInvalidaNaoGravaNada)
{
    EstadoSubmersa e = carrega();
    escolheMotor(e);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto antes = linhasGravadas(d());
    // Each case pairs a typed quantity with part of the expected message. In "-0,5" the fraction
    // is reported and not the sign, and "1.5" fails because the point separates thousands in
    // Portuguese. Empty and 0 get the same reason, as a row needs at least 1.
    struct Caso {
        QString quantidade;
        const char* motivo;
    };
    // Each read through the one number reader, which says its reason.
    const Caso casos[] = {{"doze", "não é um número"},
                          {"", "número inteiro de 1 em diante"},
                          {"-3", "não aceita valor negativo"},
                          {"-0,5", "aceita só números inteiros"},
                          {"1,5", "aceita só números inteiros"},
                          {"1.5", "o ponto separa os milhares"},
                          {"1e3", "tem expoente"},
                          {"0", "número inteiro de 1 em diante"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quantidade.toStdString());
        e.abracadeiras = {true, c.quantidade, "2"};
        try {
            grava(d(), kAdministrador, teste::lendo(d(), e));
            // Reached only when the save did not throw. Without it, an accepted quantity would let
            // the test pass.
            ADD_FAILURE() << "gravou";
        } catch (const EntradaInvalida& erro) {
            EXPECT_EQ(erro.campo, "Qtde (Abraçadeiras)");
            EXPECT_TRUE(erro.message().contains(QString::fromUtf8(c.motivo))) << erro.message().toStdString();
            // The first letter is left out, so the words match with a capital or a small N.
            EXPECT_TRUE(erro.message().contains("ada foi gravado")) << erro.message().toStdString();
        }
    }
    // Every quantity of the page is checked.
    e.abracadeiras = {};
    e.fio = {true, "-1", "14"};
    try {
        grava(d(), kAdministrador, teste::lendo(d(), e));
        ADD_FAILURE() << "gravou";
    } catch (const EntradaInvalida& erro) {
        EXPECT_EQ(erro.campo, "Qtde (Fio para Eletrodos)");
    }
    // Checked after all the refused saves above: the row names are still those of the first save.
    EXPECT_EQ(chaves(linhasGravadas(d())), chaves(antes));
    EXPECT_FALSE(chaves(linhasGravadas(d())).contains("FIO PARA ELETRODO"));
    // A row counts at least one of its item.
    e.fio = {true, "0", "14"};
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), e)), EntradaInvalida);
    e.fio = {true, "1", "14"};
    EXPECT_NO_THROW(grava(d(), kAdministrador, teste::lendo(d(), e)));
    e.fio = {};
    // Not included: its quantity is not read.
    e.abracadeiras = {false, "doze", ""};
    // The same text that was refused above is accepted here, because a group that is left out is
    // not stored and its fields are not checked.
    EXPECT_NO_THROW(grava(d(), kAdministrador, teste::lendo(d(), e)));
}

TEST_P(EscopoSubmersa, ComprimentoQueNaoEInteiroNaoGravaNada)
{
    EstadoSubmersa e = carrega();
    escolheMotor(e);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList antes = chaves(linhasGravadas(d()));
    const QVariant comprimento = folha(d()).value("COMPR_TOT_GRUPO_SUBSA");
    // A fraction gives no total length, as in ComprimentoDoConjunto, so the save has no whole
    // number to store for the set.
    e.motor.comprimento = "1200,5";
    // A valid group that would add a row. Its absence afterwards shows that the refused length
    // stopped the accessory rows too, and not just the SUBMERSA update.
    e.abracadeiras = {true, "3", ""};
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), e)), EntradaInvalida);
    EXPECT_EQ(chaves(linhasGravadas(d())), antes);
    EXPECT_EQ(folha(d()).value("COMPR_TOT_GRUPO_SUBSA"), comprimento);
}

TEST_P(EscopoSubmersa, GatilhoQueRecusaUmaLinhaNaoMudaNada)
{
    EstadoSubmersa e = carrega();
    escolheMotor(e);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto antes = linhasGravadas(d());
    const QSqlRecord folhaAntes = folha(d());
    // Changed after the first save, so a later save that got as far as LINHA_PROPOSTA would
    // replace the mark with the pump's code.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET BOMBA_COD_SYMIX = 'ANTIGO' WHERE NUM_PROPOSTA = ?", {kNum});
    // From here on the database itself refuses a RELE row. The error thus comes up in the middle
    // of the save, when the checks of the input have already passed.
    teste::recusaAcessorio(banco, "RELE");
    // Power, method and voltage all differ from the saved ones, so a partly stored change would
    // show in the MOTOR row or in SUBMERSA.
    escolheMotor(e, "20", MetodoPartida::Direta, "440T");
    e.rele = {true, "1", "220", "60"};
    e.testes = true;
    const QString erro = teste::mensagemDeErro([&] { grava(d(), kAdministrador, teste::lendo(d(), e)); });
    EXPECT_TRUE(erro.contains("RELE")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("não foi gravado")) << erro.toStdString();
    EXPECT_EQ(chaves(linhasGravadas(d())), chaves(antes));
    EXPECT_EQ(linhasGravadas(d()).at("MOTOR").value("CA3").toString(), "15");
    const QSqlRecord folhaDepois = folha(d());
    for (const char* c : {"TENSAO_OPERACAO_SUBSA", "METODO_PARTIDA_SUBSA", "ENROLAMENTO_SUBSA", "COD_SYMIX_MOTOR_SUBSA", "PCQ_SUBSA"})
        EXPECT_EQ(folhaDepois.value(c), folhaAntes.value(c)) << c;
    EXPECT_EQ(db::scalar(d(), "SELECT BOMBA_COD_SYMIX FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(), "ANTIGO");
    // The database is usable afterwards.
    e.rele = {};
    // Without the relay the refusal is not met. The save must work on the same connection, which
    // needs the failed transaction to have been rolled back: PostgreSQL refuses further commands
    // until then.
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_EQ(folha(d()).value("TENSAO_OPERACAO_SUBSA").toString(), "440T");
}

TEST_P(EscopoSubmersa, FolhaRecusadaNaoMudaNada)
{
    EstadoSubmersa e = carrega();
    escolheMotor(e);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList antes = chaves(linhasGravadas(d()));
    // Here the family row is what gets refused. The accessory rows and the SUBMERSA update have to
    // stand or fall together, so the supervision row must not remain.
    teste::recusa(banco, "SUBMERSA", "UPDATE");
    e.supervisao = true;
    const QString erro = teste::mensagemDeErro([&] { grava(d(), kAdministrador, teste::lendo(d(), e)); });
    EXPECT_TRUE(erro.contains("SUBMERSA")) << erro.toStdString();
    EXPECT_EQ(chaves(linhasGravadas(d())), antes);
    EXPECT_FALSE(antes.contains("SUPMONTAGEM"));
}

TEST_P(EscopoSubmersa, DireitosNaCargaNaGravacaoENaExclusao)
{
    EstadoSubmersa e = carrega();
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const int linhas = conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    // Two users of the same kind who differ in their code: 9 has no access to this proposal, 1
    // has.
    const propostas::Autor outro{QStringLiteral("outro"), QStringLiteral("C"), QStringLiteral("9")};
    const propostas::Autor dono{QStringLiteral("dono"), QStringLiteral("C"), QStringLiteral("1")};
    using propostas::MotivoRecusa;
    EXPECT_EQ(motivoRecusa([&] { carregaLinha(d(), outro, kNum, "0", 1); }), MotivoRecusa::SemAcesso);
    EXPECT_EQ(motivoRecusa([&] { cabecalho(d(), outro, kNum, "0"); }), MotivoRecusa::SemAcesso);
    EXPECT_EQ(motivoRecusa([&] { grava(d(), outro, teste::lendo(d(), e)); }), MotivoRecusa::SemAcesso);
    // The read that the delete needs is done inside the lambda and takes no user. The refusal
    // comes from exclui itself.
    EXPECT_EQ(motivoRecusa([&] { escopo::submersa::exclui(d(), outro, chave(), escopo::leLidoDaLinha(d(), chave())); }), MotivoRecusa::SemAcesso);
    // A version that does not exist is reported as a missing proposal and not as missing access.
    EXPECT_EQ(motivoRecusa([&] { carregaLinha(d(), dono, kNum, "9", 1); }), MotivoRecusa::PropostaInexistente);
    // The list leaves out what the user may not see and does not raise a refusal, unlike the load
    // and the save.
    EXPECT_TRUE(listaPropostas(d(), outro, kNum).isEmpty());
    EXPECT_EQ(listaPropostas(d(), dono, kNum), QStringList{kNum});
    // An issued proposal is still seen, no longer changed.
    db::exec(d(), "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kNum});
    // nullopt means that the call was not refused: with this status the owner can still load the
    // line.
    EXPECT_EQ(motivoRecusa([&] { carregaLinha(d(), dono, kNum, "0", 1); }), std::nullopt);
    EXPECT_EQ(motivoRecusa([&] { grava(d(), dono, teste::lendo(d(), e)); }), MotivoRecusa::Status);
    EXPECT_EQ(motivoRecusa([&] { escopo::submersa::exclui(d(), dono, chave(), escopo::leLidoDaLinha(d(), chave())); }), MotivoRecusa::Status);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), linhas);
}

TEST_P(EscopoSubmersa, ExcluirApagaTestesDesenhosELinhas)
{
    EstadoSubmersa e = carrega();
    escolheMotor(e);
    e.testes = e.desenhos = true;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    db::exec(d(), "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE) VALUES (?, '0', 1, 'HIDROSTATICO')",
             {kNum});
    db::exec(d(), "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO) VALUES (?, '0', 1, 'CURVA')",
             {kNum});
    // A test row like the one that GravarDuasVezes expects the save to keep. The delete, in
    // contrast, has to remove it with the rest.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA) VALUES (?, '0', 1, 'S', 'PCQ 02')",
             {kNum});
    EXPECT_TRUE(escopo::temTestes(d(), chave()));
    EXPECT_TRUE(escopo::temDesenhos(d(), chave()));
    const QSqlRecord antes = folha(d());
    // Removes the accessory rows together with the tests and drawings of the line, but not its
    // SUBMERSA row. The line therefore stays loadable and can be saved again, as the end of the
    // test does.
    escopo::submersa::exclui(d(), kAdministrador, chave(), escopo::leLidoDaLinha(d(), chave()));
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ?", {kNum}), 0);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ?", {kNum}), 0);
    // The family row keeps its flags and motor.
    EXPECT_EQ(folha(d()).value("PCQ_SUBSA"), antes.value("PCQ_SUBSA"));
    EXPECT_EQ(folha(d()).value("COD_SYMIX_MOTOR_SUBSA"), antes.value("COD_SYMIX_MOTOR_SUBSA"));
    // A new save writes the rows again.
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The state from before the delete is used again: the save must insert the rows afresh and not
    // count on finding earlier ones to update.
    EXPECT_TRUE(chaves(linhasGravadas(d())).contains("MOTOR"));
}

TEST_P(EscopoSubmersa, CabecalhoComAsFamiliasDasLinhas)
{
    LinhaTeste horizontal;
    horizontal.item = 2;
    horizontal.familia = "H";
    insereLinha(d(), horizontal);
    const CabecalhoSubmersa c = cabecalho(d(), kAdministrador, kNum, "0");
    EXPECT_EQ(c.cliente, "POCOS DO SERTAO");
    EXPECT_EQ(c.moeda, "R$");
    // The header lists the lines of each family, with their item and family letter, and not only
    // the borehole ones. The horizontal line is listed although it cannot be loaded here.
    EXPECT_EQ(c.linhas, (std::vector<ItemLinha>{{1, "S"}, {2, "H"}}));
    EXPECT_TRUE(outrosAcessorios(d()).contains("TUBO EDUTOR"));
    QStringList ordenados = outrosAcessorios(d());
    // The expected order is that of QString::compare, which is case-sensitive and independent of
    // the language.
    std::sort(ordenados.begin(), ordenados.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    EXPECT_EQ(outrosAcessorios(d()), ordenados);
}

TEST_P(EscopoSubmersa, ModoProjetista)
{
    EstadoSubmersa e = carrega();
    // The number PROJETISTA in the key switches the page to this mode. The state is otherwise a
    // normally loaded line, so the hidden and disabled buttons come from the number alone.
    e.linha.chave.numero = "PROJETISTA";
    const Habilitacao h = habilitacao(e);
    EXPECT_TRUE(h.ocultaPrecoExcluir);
    EXPECT_TRUE(h.ocultaPcqDesenhos);
    EXPECT_FALSE(h.testesDesenhos);
    EXPECT_FALSE(h.pcq || h.botaoDesenhos);
}

// A TEST_P body runs only through such an instantiation, once for each value of backends().
// GoogleTest expands it when the program starts, so the test defined further down is included as
// well.
INSTANTIATE_TEST_SUITE_P(Bancos, EscopoSubmersa, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
INSTANTIATE_TEST_SUITE_P(Bancos, MigracaoSubmersa, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// Every number field of the supply groups, typed in Portuguese and in English, is stored, shown
// again and read back alike; "1e3" clips, "-3", "1.5" and letters are refused naming the field.
TEST_P(EscopoSubmersa, NumerosDigitadosEmCadaCampo)
{
    if (!bancoDisponivel())
        return;
    // The helper knows nothing of this page: it works through the functions set here to load a
    // line, list its number fields, prepare it, save it and check it. A number field missing from
    // numeros(e) would not be tested.
    teste::NumerosDaPagina<EstadoSubmersa> p;
    p.carrega = [&] { return carrega(); };
    p.numeros = [](const EstadoSubmersa& e) { return numeros(e); };
    // Chooses a motor and includes all seven groups, because the quantity of a group that is left
    // out is not checked, and its typed numbers would then be accepted unread.
    p.prepara = [&](EstadoSubmersa& e) {
        escolheMotor(e);
        e.abracadeiras.incluso = e.presilhas.incluso = e.cabo.incluso = e.emenda.incluso = true;
        e.rele.incluso = e.eletrodos.incluso = e.fio.incluso = true;
    };
    p.grava = [&](const EstadoSubmersa& e) { grava(d(), kAdministrador, teste::lendo(d(), e)); };
    // Checks the typed fields without saving, so the helper can test the check on its own, apart
    // from the save.
    p.verifica = [](const EstadoSubmersa& e) { verificaEntradas(e); };
    teste::confereNumeros(p);
}
