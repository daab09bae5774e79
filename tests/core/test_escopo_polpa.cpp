// The scope of supply of a slurry line: the demo rows of the slurry series, the rules of the pages,
// the load of a line, the save of its rows with the LINHA_PROPOSTA update, the delete, rights and
// refused saves; on SQLite and (when configured) PostgreSQL.
#include "db/Migracoes.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "proposals/Acessorios.h"
#include "scope/Motores.h"
#include "scope/PrecoTestesDesenhos.h"
#include "scope/ListaDesenhos.h"
#include "scope/Polpa.h"
#include "scope/ProgramaTestes.h"
#include "support/Dados.h"
#include "support/Escopo.h"
#include "support/TesteBanco.h"
#include "support/NumerosDigitados.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vortiga;
using namespace vortiga::escopo::polpa;
using vortiga::escopo::classeRotacaoLuva;
using vortiga::escopo::EntradaInvalida;
using vortiga::escopo::precoTestes;
namespace motor = vortiga::escopo::motor;
using teste::BancoTeste;
using teste::conta;
using teste::ca;
using teste::campo;
using teste::chaves;
using teste::kAdministrador;
using teste::motivoRecusa;

namespace {

// The proposal that the helpers below insert. Queries that filter by this number alone see every
// version and line a test has added to it, so counts must allow for that.
const QString kNum = QStringLiteral("T5001");
const QString kSerie = QStringLiteral("WQB-POLPA");
const QString kWeg = QStringLiteral("WEG/STANDARD");

// The defaults describe a line that loads completely: family L with selection A, 1750 rpm at 60 Hz
// (synchronous 1800, four poles) and a recommended motor of 15, the power its motor list opens
// with. A test changes just the fields it is about, so a new default here moves the expected
// values of many tests.
struct LinhaTeste {
    int item = 1;
    QString modelo = kSerie;
    QString tamanho = QStringLiteral("80-315P");
    QString familia = QStringLiteral("L");
    QString frequencia = QStringLiteral("60");
    double rotacao = 1750;
    // Three decimals on purpose: the page shows two, so 12.345 has to come back as "12,34".
    double potenciaAbsorvida = 12.345;
    // A QVariant, not a double, because a default-built QVariant binds as NULL, and that is how a
    // test describes a line without a recommended motor.
    QVariant motorRecomendado = 15.0;
    int qtd = 2;
    QString tipoSelecao = QStringLiteral("A");
    QString comb = QStringLiteral("HC");
};

// The currency decides which catalogue price a save takes. The proposal starts in status RE; the
// rights test later moves it to EM, where an author who may still load the line can no longer
// write to it.
void insereProposta(const QSqlDatabase& d, const QString& versao = QStringLiteral("0"), const QString& moeda = QStringLiteral("R$"))
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_FANTASIA, STATUS, MOEDA, COD_COORDENADOR, "
             "COD_ORCAMENTISTA) VALUES (?, ?, 'MINERADORA SUL', 'RE', ?, '12', '77')",
             {kNum, versao, moeda});
}

// The family goes into TIPO_DATASHEET and the selection type into TIPO_SELECAO, the two columns
// that decide whether the load accepts the line: L with A loads, F as the selection gives
// ForaDoVortiga, and family H gives OutraFamilia.
void insereLinha(const QSqlDatabase& d, const LinhaTeste& l, const QString& versao = QStringLiteral("0"))
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, "
             "TAMANHO, TAG, QTD_BOMBAS, FREQUENCIA, ROTACAO_NOMINAL, POTENCIA_ABSORVIDA_NOMINAL, MOTOR_RECOMENDADO, "
             "TEMPERATURA_OPERACAO, COMB_MATLS, ROSCADA_FLANGEADA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 30, ?, 'F')",
             {kNum, versao, l.item, l.familia, l.tipoSelecao, l.modelo, l.tamanho, QStringLiteral("P-%1").arg(l.item), l.qtd,
              l.frequencia, l.rotacao, l.potenciaAbsorvida, l.motorRecomendado, l.comb});
}

// The accessory rows of line `item` of the test proposal.
teste::LinhasGravadas linhasGravadas(const QSqlDatabase& d, int item = 1, const QString& versao = QStringLiteral("0"))
{
    return teste::linhasGravadas(d, kNum, versao, item);
}

// Filters by proposal and line but not by version, so it fits tests where the line number exists
// in a single version. The raw QVariant lets a caller compare the stored value before and after a
// save, NULL included.
QVariant motorRecomendado(const QSqlDatabase& d, int item = 1)
{
    return db::scalar(d, "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?", {kNum, item});
}

// Tests here follow the path of the pages: carregaLinha fills an EstadoPolpa, the test sets a
// field and calls aplica with the matching Mudanca so that dependent lists and codes are worked
// out again, and grava writes the state. Where a field has dependants, setting it without aplica
// leaves them as they were; fields such as the base or the tests flag are simply set and saved.
class EscopoPolpa : public teste::TesteComBanco {
protected:
    // The line's scope with every choice the tests of spellings, factors and prices read back, saved.
    void gravaComTudo()
    {
        EstadoPolpa e = carrega();
        escolheLuva(e);
        // Without a coupling model there would be no coupling or guard code to save. A fatal
        // assertion inside a helper ends only the helper: the calling test is marked as failed but
        // still runs on.
        ASSERT_FALSE(e.p1.luvaModelos.empty());
        // The flag alone is not enough: it is the Protetor change that fills in the guard
        // material, and the guard's code at the save depends on that material.
        e.p1.comProtetor = true;
        aplica(d(), e, Mudanca::Protetor);
        e.p1.base = Base::AtrasElevado;
        e.p2.testes = e.p2.desenhos = true;
        grava(d(), kAdministrador, teste::lendo(d(), e));
    }

    void preenche() override
    {
        insereProposta(d());
        insereLinha(d(), LinhaTeste{});
    }

    // Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value. When the load is refused the test goes on with whatever state came back, and the
    // notice printed here tells why.
    EstadoPolpa carrega(int item = 1)
    {
        const Carga c = carregaLinha(d(), kAdministrador, kNum, "0", item);
        EXPECT_EQ(c.resultado, ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
        return c.estado;
    }

    // A coupling with its maker chosen as the user does.
    void escolheLuva(EstadoPolpa& e, const QString& fabricante = QStringLiteral("VULKAN NOR-MEX"))
    {
        // Two changes in this order: the transmission first makes the coupling part of the page,
        // and only then does the maker fill luvaModelos and choose a model with its code. With the
        // transmission alone the model list stays empty, waiting for a maker. A maker without
        // models, such as OUTROS, also leaves it empty.
        e.p1.transmissao = Transmissao::LuvaElastica;
        aplica(d(), e, Mudanca::Transmissao);
        e.p1.luvaFabricante = fabricante;
        aplica(d(), e, Mudanca::LuvaFabricante);
    }
};

// Kept apart from EscopoPolpa because its test builds its own database, stopped at an old schema
// version, and so has no use for the proposal and line of the other fixture.
class MigracaoPolpa : public teste::TesteBanco {};

} // namespace

// ---------------------------------------------------------------------------------------------
// Rules without a database

TEST(PolpaRegras, ClasseDoMotorPolosEClasseDaLuva)
{
    // A motor's synchronous speed is 120 times the frequency over its poles, and the class is the
    // lowest one not below the pump's speed. For 875 rpm at 50 Hz, eight poles give 750, too slow,
    // so the answer is 1000 with six poles. A classeLuva of 0 means that no coupling class takes
    // the speed.
    struct Caso {
        const char* rotacao;
        const char* frequencia;
        int classe;
        const char* polos;
        int classeLuva;
    };
    // The synchronous speed of the line's frequency at or above the pump's, and its poles.
    const Caso casos[] = {{"1750", "60", 1800, "4", 1750}, {"1450", "50", 1500, "4", 1450},
                          {"2900", "50", 3000, "2", 2900}, {"960", "50", 1000, "6", 960},
                          {"700", "60", 720, "10", 0},     {"875", "50", 1000, "6", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotacao);
        Pagina1 p;
        p.rotacao = QString::fromLatin1(c.rotacao);
        p.frequencia = QString::fromLatin1(c.frequencia);
        // The class is stored in the page before the poles are asked for, since polos receives
        // nothing but the page.
        p.classeRotacao = motor::rotacaoSincrona(p.rotacao, p.frequencia);
        EXPECT_EQ(p.classeRotacao, c.classe);
        EXPECT_EQ(polos(p), c.polos);
        // The coupling class comes from the pump's own speed, not from the synchronous one: 1450
        // rpm stays 1450 although its motor is of class 1500.
        EXPECT_EQ(classeRotacaoLuva(p.rotacao.toInt()), c.classeLuva);
    }
    // No poles for an engine, without a motor or without a speed.
    Pagina1 p;
    p.rotacao = "1750";
    p.classeRotacao = 1800;
    p.acionador = Acionador::Diesel;
    EXPECT_EQ(polos(p), "");
    // The driver goes back to electric before the supply is changed, so that each of the two
    // reasons for having no poles is tested by itself.
    p.acionador = Acionador::Eletrico;
    p.fornecimento = Fornecimento::SemMotor;
    EXPECT_EQ(polos(p), "");
}

TEST(PolpaRegras, FabricantesDeLuvaComESemEspacador)
{
    // QStringList equality includes the order, so this also fixes the order in which the makers
    // are offered. TETEFLEX is the one that drops out when a spacer is wanted.
    EXPECT_EQ(fabricantesLuva(true), QStringList({"VULKAN NOR-MEX", "FLEXIBOX", "FALK", "OUTROS"}));
    EXPECT_EQ(fabricantesLuva(false), QStringList({"VULKAN NOR-MEX", "FLEXIBOX", "FALK", "TETEFLEX", "OUTROS"}));
}

TEST(PolpaRegras, PotenciaComoNumero)
{
    // The decimal comma is read as typed. Empty text and words give nullopt rather than 0, so a
    // caller can tell "no power" from a power of zero.
    EXPECT_EQ(potenciaComoNumero("7,5"), 7.5);
    EXPECT_EQ(potenciaComoNumero("10"), 10.0);
    EXPECT_EQ(potenciaComoNumero(""), std::nullopt);
    EXPECT_EQ(potenciaComoNumero("sete"), std::nullopt);
}

TEST(PolpaRegras, TransmissaoEProtetor)
{
    EstadoPolpa e = estadoInicial();
    // "Polia" enables only the pulleys; the driven pulley follows the driving one.
    e.p1.transmissao = Transmissao::Polia;
    // A default-built QSqlDatabase is an invalid connection. These changes have to be settled by
    // the page rules alone on a state with no line, so a query that became necessary on this path
    // would show up here.
    aplica(QSqlDatabase(), e, Mudanca::Transmissao);
    Habilitacao h = habilitacao(e);
    EXPECT_TRUE(h.polias);
    EXPECT_FALSE(h.luva || h.espacador || h.protetor || h.materialProtetor);
    e.p1.polias.motoraCanais = "3";
    e.p1.polias.motoraPerfil = "B";
    // A belt drive needs the same number of channels and the same profile on both pulleys, so the
    // change copies these two to the driven pulley.
    aplica(QSqlDatabase(), e, Mudanca::PoliaMotora);
    EXPECT_EQ(e.p1.polias.movidaCanais, "3");
    EXPECT_EQ(e.p1.polias.movidaPerfil, "B");
    // "Luva Elástica" empties the pulleys; with the guard "Com" the carbon steel is chosen.
    e.p1.transmissao = Transmissao::LuvaElastica;
    aplica(QSqlDatabase(), e, Mudanca::Transmissao);
    // Leaving the belt drive clears its values; otherwise pulleys no longer shown on the page
    // could still reach a save.
    EXPECT_EQ(e.p1.polias.motoraCanais, "");
    e.p1.comProtetor = true;
    aplica(QSqlDatabase(), e, Mudanca::Protetor);
    EXPECT_EQ(e.p1.materialProtetor, "Aço Carbono");
    h = habilitacao(e);
    EXPECT_TRUE(h.luva && h.espacador && h.protetor && h.materialProtetor);
    EXPECT_FALSE(h.polias);
    // The spacer "Com" offers four makers, "Sem" five.
    e.p1.comEspacador = true;
    aplica(QSqlDatabase(), e, Mudanca::Espacador);
    EXPECT_EQ(e.p1.luvaFabricantes.size(), 4);
    e.p1.comEspacador = false;
    aplica(QSqlDatabase(), e, Mudanca::Espacador);
    EXPECT_EQ(e.p1.luvaFabricantes.size(), 5);
}

// ---------------------------------------------------------------------------------------------
// Demo rows

TEST_P(EscopoPolpa, CadaTamanhoDePolpaTemCodigoEItem)
{
    // The join pairs each size of the series with each of its material combinations, and the query
    // counts the pairs that have no pump code. Zero therefore means that a line of any such pair
    // can be given its pump.
    const int semCodigo = conta(d(),
                                "SELECT COUNT(*) FROM CONSTRUTIVOS c JOIN MATERIAIS m ON m.MODELO = c.MODELO "
                                "WHERE c.MODELO = ? AND NOT EXISTS (SELECT 1 FROM BOMBA_SYMIX b WHERE b.MODELO = c.MODELO "
                                "AND b.TAMANHO = c.TAMANHO AND b.COMB_MATL = m.COMB_MATL AND b.COD_SYMIX_BOMBA IS NOT NULL)",
                                {kSerie});
    EXPECT_EQ(semCodigo, 0);
    // A count of pumps without an item is also zero when there are no pumps at all, so the series
    // must have some rows for the next check to mean anything.
    EXPECT_GT(conta(d(), "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = ?", {kSerie}), 0);
    EXPECT_EQ(conta(d(),
                    "SELECT COUNT(*) FROM BOMBA_SYMIX b WHERE b.MODELO = ? AND NOT EXISTS "
                    "(SELECT 1 FROM ACESSORIOS a WHERE a.COD_SYMIX = b.COD_SYMIX_BOMBA)",
                    {kSerie}),
              0);
    // The guards of the couplings and the motors are items too.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIOS WHERE COD_SYMIX IN ('PRT0101', 'PRT0102')"), 2);
    // The saved rows carry item codes and the catalogue prices of those items, so a motor code
    // unknown to ACESSORIOS would leave the driver row without an item behind it.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM MOTOR m WHERE m.FORMA_CONSTRUTIVA = 'B3D' AND NOT EXISTS "
                         "(SELECT 1 FROM ACESSORIOS a WHERE a.COD_SYMIX = m.COD_SYMIX)"),
              0);
}

TEST_P(MigracaoPolpa, BancoDaVersao10)
{
    BancoTeste b(GetParam(), false);
    // The database is built as it stood at schema version 10, so that the update below has real
    // migration steps to run over existing data.
    teste::criaAteVersao(b, 10);
    QSqlDatabase d = b.db();
    // A slurry size whose pump code was lost gets one.
    db::exec(d, "DELETE FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = '40-250P'", {kSerie});
    db::atualizaBanco(d, b.opcoes());
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida());
    // One pump code is expected for each distinct material combination of the series, so the
    // expected number is read from MATERIAIS instead of being written here; it follows the demo
    // data when that grows.
    const int combs = conta(d, "SELECT COUNT(DISTINCT COMB_MATL) FROM MATERIAIS WHERE MODELO = ?", {kSerie});
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = '40-250P'", {kSerie}), combs);
    EXPECT_EQ(conta(d,
                    "SELECT COUNT(*) FROM BOMBA_SYMIX b WHERE b.MODELO = ? AND NOT EXISTS "
                    "(SELECT 1 FROM ACESSORIOS a WHERE a.COD_SYMIX = b.COD_SYMIX_BOMBA)",
                    {kSerie}),
              0);
    // Run again, it writes nothing more.
    const int antes = conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX");
    // Called directly, because the database is already at its latest version and the step has to
    // be repeated on its own. An unchanged row count shows that it only fills gaps.
    db::escopoPolpa(d, b.opcoes());
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX"), antes);
}

// ---------------------------------------------------------------------------------------------
// Load

TEST_P(EscopoPolpa, LinhaSemLinhasGravadas)
{
    // Nothing has been saved for this line yet, so the whole state comes from LINHA_PROPOSTA, the
    // catalogue and the opening choices of the pages. The first maker of the list is taken, then
    // the motor is chosen down to its voltage and code.
    const EstadoPolpa e = carrega();
    const Pagina1& p = e.p1;
    EXPECT_TRUE(e.linhaCarregada);
    EXPECT_EQ(p.fornecimento, Fornecimento::MotorWQB);
    EXPECT_EQ(p.acionador, Acionador::Eletrico);
    EXPECT_EQ(p.fabricante, p.fabricantes.value(0));
    EXPECT_EQ(p.potenciaConsumida, "12,34");
    EXPECT_EQ(p.rotacao, "1750");
    EXPECT_EQ(p.classeRotacao, 1800);
    EXPECT_EQ(p.frequencia, "60");
    // The powers from the recommended one up, at most ten, the recommended one chosen.
    ASSERT_FALSE(p.potencias.isEmpty());
    EXPECT_LE(p.potencias.size(), motor::kMaximoPotencias);
    EXPECT_EQ(p.potencias.first(), "15");
    EXPECT_EQ(p.potencia, "15");
    EXPECT_FALSE(p.protecao.isEmpty());
    EXPECT_FALSE(p.carcaca.isEmpty());
    EXPECT_FALSE(p.voltagem.isEmpty());
    EXPECT_FALSE(p.codSymixMotor.isEmpty());
    // Follows from the class above: 1800 rpm at 60 Hz is a four-pole motor.
    EXPECT_EQ(p.polos, "4");
    // A size and material can have more than one pump code. The load takes the smallest, so the
    // expected value is found with MIN rather than with whichever row comes first.
    const QString codigo = db::scalar(d(), "SELECT MIN(COD_SYMIX_BOMBA) FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND COMB_MATL = 'HC'",
                                      {kSerie, "80-315P"})
                               .toString();
    EXPECT_EQ(p.codSymixBomba, codigo);
    EXPECT_EQ(e.linha.cliente, "MINERADORA SUL");
}

// A line of a "US" proposal keeps its powers in hp; the motors are listed and chosen in the
// catalogue's cv, from the recommended motor in cv up, and the motor saved goes back to the line in hp.
TEST_P(EscopoPolpa, PotenciasDaLinhaNaUnidadeDoCatalogo)
{
    db::exec(d(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'US' WHERE NUM_PROPOSTA = ?", {kNum});
    // 14.9 is chosen to sit just below a catalogue size. Compared without conversion it would open
    // the list at 15; converted to cv it passes 15, and 20 becomes the first motor large enough.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET POTENCIA_ABSORVIDA_NOMINAL = 12.2, MOTOR_RECOMENDADO = 14.9 WHERE NUM_PROPOSTA = ?",
             {kNum});
    const double fp = db::scalar(d(), "SELECT P_FATOR FROM PADROES_UNITARIOS WHERE NOME_PADRAO_UNITARIO = 'US'").toDouble();
    // With a factor of 1 or less, 14.9 would not pass 15 and the expectations below would say
    // nothing about the conversion.
    ASSERT_GT(fp, 1.0);
    EstadoPolpa e = carrega();
    EXPECT_EQ(e.p1.potenciaConsumida, "12,2"); // as the line keeps it, beside its unit (hp)
    ASSERT_FALSE(e.p1.potencias.isEmpty());
    EXPECT_EQ(e.p1.potencias.first(), "20"); // 14,9 hp is 15,1 cv
    EXPECT_EQ(e.p1.potencia, "20");
    // Takes the second power of the list, so that the value saved differs from the one the load
    // had chosen and the write can be told from an untouched column.
    e.p1.potencia = e.p1.potencias.value(1);
    aplica(d(), e, Mudanca::Potencia);
    const double escolhida = QString(e.p1.potencia).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    ASSERT_GT(escolhida, 20);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The way back divides by the factor that the load multiplied by. The tolerance of 0.005
    // leaves room for a value rounded to two decimals.
    EXPECT_NEAR(motorRecomendado(d(), 1).toDouble(), escolhida / fp, 0.005);
}

TEST_P(EscopoPolpa, SemMotorRecomendadoNemPotencia)
{
    LinhaTeste l;
    l.item = 2;
    l.motorRecomendado = QVariant();
    l.potenciaAbsorvida = 45.678;
    insereLinha(d(), l);
    EstadoPolpa e = carrega(2);
    // The third decimal is cut, not rounded: 45.678 becomes 45,67, where rounding would give
    // 45,68.
    EXPECT_EQ(e.p1.potenciaConsumida, "45,67");
    // With no recommended motor the consumed power becomes the basis of the list, in its shortened
    // form, and the list opens at 50, the first motor not below it.
    EXPECT_EQ(e.p1.potenciaBase, 45.67);
    ASSERT_FALSE(e.p1.potencias.isEmpty());
    EXPECT_EQ(e.p1.potencias.first(), "50");

    LinhaTeste sem;
    sem.item = 3;
    sem.motorRecomendado = QVariant();
    // Leaves out both the absorbed power and the recommended motor, so both are NULL. Its 3700 rpm
    // is above 3600, the two-pole speed at 60 Hz, so no class fits either and classeRotacao stays
    // 0.
    db::exec(d(), "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, "
                  "TAMANHO, QTD_BOMBAS, FREQUENCIA, ROTACAO_NOMINAL, COMB_MATLS) VALUES (?, '0', 3, 'L', 'A', ?, '80-315P', 1, '60', 3700, 'HC')",
             {kNum, kSerie});
    e = carrega(3);
    EXPECT_EQ(e.p1.potenciaBase, 0);
    EXPECT_TRUE(e.p1.potencias.isEmpty()); // no basis: no list, no error
    EXPECT_EQ(e.p1.classeRotacao, 0);
}

TEST_P(EscopoPolpa, LinhaForaDoVortigaEDeOutraFamilia)
{
    LinhaTeste f;
    f.item = 2;
    f.tipoSelecao = "F";
    insereLinha(d(), f);
    LinhaTeste h;
    h.item = 3;
    h.familia = "H";
    h.modelo = "WQB-ETA";
    h.tamanho = "65-200";
    insereLinha(d(), h);
    Carga c = carregaLinha(d(), kAdministrador, kNum, "0", 2);
    EXPECT_EQ(c.resultado, ResultadoCarga::ForaDoVortiga);
    EXPECT_FALSE(c.estado.linhaCarregada);
    c = carregaLinha(d(), kAdministrador, kNum, "0", 3);
    EXPECT_EQ(c.resultado, ResultadoCarga::OutraFamilia);
    EXPECT_EQ(c.aviso.texto(), "TipoDataSheet não é Polpa.");
    EXPECT_FALSE(c.estado.linhaCarregada);
    // The line's own data is filled in even though the load was refused, so it is linhaCarregada,
    // and not the presence of a model, that tells whether the state may be saved.
    EXPECT_EQ(c.estado.linha.modelo, "WQB-ETA");
    // Nothing goes onto that line: the state of another family is refused at the save.
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), c.estado)), db::DbError);
    // With the flag forced on, the save has to refuse the line on account of its family. This
    // shows that grava does not rely on the flag alone.
    EstadoPolpa forcado = c.estado;
    forcado.linhaCarregada = true;
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), forcado)), db::DbError);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);
}

// ---------------------------------------------------------------------------------------------
// Save

TEST_P(EscopoPolpa, SemMotorSemTransmissaoGravaBomba)
{
    EstadoPolpa e = carrega();
    e.p1.fornecimento = Fornecimento::SemMotor;
    // Taking the motor away also takes the transmission and empties the list of makers, which is
    // why a single change is enough to reach the state checked below.
    aplica(d(), e, Mudanca::Fornecimento);
    EXPECT_EQ(e.p1.transmissao, Transmissao::Sem);
    EXPECT_TRUE(e.p1.fabricantes.isEmpty());
    EXPECT_FALSE(habilitacao(e).acionador);
    // Read before the save, to be compared with the column afterwards.
    const QVariant antes = motorRecomendado(d());
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The guard "Com" of the opening state writes nothing without a coupling.
    EXPECT_EQ(chaves(linhasGravadas(d())), QStringList({"BOMBA"}));
    // No power chosen: the recommended motor stays.
    EXPECT_EQ(motorRecomendado(d()), antes);
    // The saved set holds nothing but BOMBA, yet the reload must give SemMotor and not MotorWQB,
    // which is what a line without saved rows opens with.
    EXPECT_EQ(carrega().p1.fornecimento, Fornecimento::SemMotor);
}

TEST_P(EscopoPolpa, PoliaSemProtetorNemCodigoDeLuva)
{
    EstadoPolpa e = carrega();
    escolheLuva(e); // a coupling chosen first leaves no code on the pulley drive
    ASSERT_FALSE(e.p1.codSymixLuva.isEmpty());
    e.p1.transmissao = Transmissao::Polia;
    aplica(d(), e, Mudanca::Transmissao);
    // The guard is switched on deliberately: on a belt drive it must not produce a PROTETOR row.
    e.p1.comProtetor = true;
    // The driving pulley comes first, then the driven one. The values land in order in the POLIAS
    // row from CA2 on: the first, 10, in CA2 and the last, B, in CA7, with CA1 holding COM.
    e.p1.polias = {"10", "3", "B", "14", "3", "B"};
    // Set directly, without aplica, so the power need not be in the list. The save turns "7,5"
    // into 7.5 for the line's recommended motor.
    e.p1.potencia = "7,5";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto m = linhasGravadas(d());
    // The coupling row is written on a belt drive too, but marked CLIENTE and with neither code
    // nor price. The code of the coupling chosen earlier must not come back here.
    EXPECT_EQ(chaves(m), QStringList({"ACIONADOR", "BOMBA", "LUVA ELASTICA", "POLIAS"}));
    EXPECT_EQ(ca(m, "LUVA ELASTICA", 6), "CLIENTE");
    EXPECT_EQ(ca(m, "LUVA ELASTICA", 7), "5");
    EXPECT_EQ(m.at("LUVA ELASTICA").value("CODIGO_SYMIX").toString(), "");
    EXPECT_EQ(m.at("LUVA ELASTICA").value("VALOR_UNITARIO").toDouble(), 0);
    EXPECT_EQ(m.at("POLIAS").value("QUANTIDADE").toDouble(), 1);
    EXPECT_EQ(ca(m, "POLIAS", 1), "COM");
    EXPECT_EQ(ca(m, "POLIAS", 2), "10");
    EXPECT_EQ(ca(m, "POLIAS", 7), "B");
    EXPECT_EQ(m.at("ACIONADOR").value("TIPO_DATASHEET").toString(), "L");
    EXPECT_EQ(m.at("ACIONADOR").value("CA15").toString(), "");
    EXPECT_DOUBLE_EQ(motorRecomendado(d()).toDouble(), 7.5);
}

// A line whose stored codes are spelled as other installations spell them (other case, no accents)
// loads the same choices: saved untouched, it writes exactly the rows of the line stored in this
// installation's spelling.
TEST_P(EscopoPolpa, CodigosEmOutraGrafiaLidosComoOsNossos)
{
    gravaComTudo();
    // The function passed in loads the line again before it saves, so what is written comes from
    // the respelled codes in the database and not from a state kept in memory.
    teste::confereCodigosEmOutraGrafia(d(), kNum, "0", 1, [&] { grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
    // The factors and discounts of the price sheet stay too.
    teste::confereFatoresDaPlanilhaMantidos(d(), kNum, "0", 1, [&] { grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
}

// A price typed on the price sheet for a row the save does not price (BASE) stays through an
// untouched save; a row the save prices (LUVA ELASTICA) takes its price again, named with both prices.
TEST_P(EscopoPolpa, PrecoDaPlanilhaMantidoNaGravacao)
{
    gravaComTudo();
    // Unlike the checks of the spellings, this one returns the result of grava, which is where a
    // price that was replaced can be reported.
    teste::conferePrecoDaPlanilha(d(), kNum, "0", 1, "BASE", "LUVA ELASTICA", [&] { return grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
}

// A quantity typed on the price sheet for any row but the pump stays through an untouched save, and
// so does the line's price.
TEST_P(EscopoPolpa, QuantidadeDaPlanilhaMantidaNaGravacao)
{
    gravaComTudo();
    teste::confereQuantidadesDaPlanilha(d(), kNum, "0", 1, [&] { return grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
}

TEST_P(EscopoPolpa, LuvaElasticaComProtetorDoMaterial)
{
    EstadoPolpa e = carrega();
    escolheLuva(e);
    ASSERT_FALSE(e.p1.luvaModelos.empty());
    e.p1.comProtetor = true;
    // This change sets the material to carbon steel, which leads to PRT0101 below.
    aplica(d(), e, Mudanca::Protetor);
    e.p1.base = Base::OverHead;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    auto m = linhasGravadas(d());
    EXPECT_EQ(chaves(m), QStringList({"ACIONADOR", "BASE", "BOMBA", "LUVA ELASTICA", "PROTETOR"}));
    EXPECT_EQ(m.at("PROTETOR").value("CODIGO_SYMIX").toString(), "PRT0101");
    EXPECT_EQ(m.at("LUVA ELASTICA").value("CODIGO_SYMIX").toString(), e.p1.codSymixLuva);
    EXPECT_EQ(ca(m, "LUVA ELASTICA", 6), "WQB");
    EXPECT_EQ(ca(m, "LUVA ELASTICA", 3), e.p1.luvaModelo);
    EXPECT_EQ(ca(m, "BASE", 1), "EM CIMA");
    EXPECT_GT(m.at("LUVA ELASTICA").value("VALOR_UNITARIO").toDouble(), 0);
    EXPECT_GT(m.at("ACIONADOR").value("VALOR_UNITARIO").toDouble(), 0);
    EXPECT_GT(m.at("BOMBA").value("VALOR_UNITARIO").toDouble(), 0);
    // No aplica here: the guard code is looked up from the material at the save, so Latão gives
    // PRT0102 without a further change on the page.
    e.p1.materialProtetor = "Latão";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_EQ(linhasGravadas(d()).at("PROTETOR").value("CODIGO_SYMIX").toString(), "PRT0102");
    // A coupling whose guard code is not found gets no guard row, not the last one.
    db::exec(d(), "UPDATE LUVA SET COD_SYMIX_PROT_LATAO = NULL WHERE COD_SYMIX = ?", {e.p1.codSymixLuva});
    // Besides writing no guard, this save has to remove the PRT0102 row left by the one before,
    // since a save replaces the rows of the scope.
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_FALSE(chaves(linhasGravadas(d())).contains("PROTETOR"));
}

TEST_P(EscopoPolpa, TestesPrecificadosEDesenhosSemPreco)
{
    // Gives the test programme and the drawing list of the line one entry each before the scope is
    // loaded.
    db::exec(d(), "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE, TIPO_INSPECAO) "
                  "VALUES (?, '0', 1, 'PERFORMANCE', 'S')",
             {kNum});
    db::exec(d(), "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO) VALUES (?, '0', 1, 'CURVA')",
             {kNum});
    EstadoPolpa e = carrega();
    e.p2.testes = e.p2.desenhos = true;
    // Builds the rows without writing them, so that prices and quantities can be compared as the
    // texts that go to the save.
    const std::vector<Reg_Aces> regs = linhasAcessorio(d(), e);
    const ChaveLinha chave{kNum, "0", 1, "L"};
    for (const Reg_Aces& r : regs) {
        if (r.ACESSORIO_PARA_BOMBA == "TESTES E ENSAIOS") {
            EXPECT_EQ(r.VALOR_UNITARIO, precoTestes(d(), chave, "R$").total.textoCurto());
            // The tests are charged per pump and this line has two; the drawings count once for
            // the line.
            EXPECT_EQ(r.QUANTIDADE, "2");
        }
        if (r.ACESSORIO_PARA_BOMBA == "DESENHOS") {
            EXPECT_EQ(r.VALOR_UNITARIO, "0");
            EXPECT_EQ(r.QUANTIDADE, "1");
            EXPECT_EQ(r.DESCRICAO, "DESENHOS");
        }
    }
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The loop above passes silently when a row is absent. Here at throws for a missing key, so
    // the presence of the drawings row is proved as well.
    const auto m = linhasGravadas(d());
    EXPECT_EQ(ca(m, "TESTES E ENSAIOS", 1), "COM");
    EXPECT_EQ(m.at("DESENHOS").value("VALOR_UNITARIO").toDouble(), 0);
}

// One rule per family prices the tests and drawings rows, whichever form saved last: on a slurry
// line the tests row carries the programme's total and the drawings row nothing.
TEST_P(EscopoPolpa, TestesEDesenhosPelaRegraDaFamiliaEmQualquerOrdem)
{
    using namespace vortiga::escopo;
    db::exec(d(), "UPDATE MODELO_BOMBAS SET CLASSE_BOMBA = 'STD' WHERE MODELO = ?", {kSerie});
    const ChaveLinha chave{kNum, "0", 1, "L"};
    ProgramaTestes programa;
    programa.itens[0].inspecao = Inspecao::Sem; // certificate of materials
    ListaDesenhos lista;
    lista.itens[0] = {true, QStringLiteral("2")};
    // Reads the rows from the database at each call, so every comparison sees the last write,
    // whichever form made it. A missing row makes at throw instead of passing as a price of zero.
    auto valor = [&](const char* k) { return linhasGravadas(d()).at(k).value("VALOR_UNITARIO").toDouble(); };

    EstadoPolpa e = carrega();
    e.p2.testes = e.p2.desenhos = true;
    // The scope first, then the programme and the list.
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The reading of the line is taken anew for each write, because the write before it has
    // changed the line's rows.
    const PrecoItens testes = gravaProgramaTestes(d(), kAdministrador, chave, programa, escopo::leLidoDaLinha(d(), chave));
    const PrecoItens desenhos = gravaListaDesenhos(d(), kAdministrador, chave, lista, escopo::leLidoDaLinha(d(), chave));
    // Both totals must differ from zero: otherwise a tests row that took no price, or a drawings
    // row that wrongly took one, would still satisfy the comparisons below.
    ASSERT_FALSE(testes.total.ehZero());
    ASSERT_FALSE(desenhos.total.ehZero()); // the list has a price, the row does not take it
    EXPECT_DOUBLE_EQ(valor("TESTES E ENSAIOS"), testes.total.paraDouble());
    EXPECT_DOUBLE_EQ(valor("DESENHOS"), 0.0);
    // The scope again: the same prices.
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_DOUBLE_EQ(valor("TESTES E ENSAIOS"), testes.total.paraDouble());
    EXPECT_DOUBLE_EQ(valor("DESENHOS"), 0.0);
    // The companions again, the other way round: still the same.
    gravaListaDesenhos(d(), kAdministrador, chave, lista, escopo::leLidoDaLinha(d(), chave));
    gravaProgramaTestes(d(), kAdministrador, chave, programa, escopo::leLidoDaLinha(d(), chave));
    EXPECT_DOUBLE_EQ(valor("TESTES E ENSAIOS"), testes.total.paraDouble());
    EXPECT_DOUBLE_EQ(valor("DESENHOS"), 0.0);

    // Tests "Sem", the delete confirmed: the programme and its row go at once.
    apagaTestes(d(), kAdministrador, chave, escopo::leLidoDaLinha(d(), chave));
    const auto m = linhasGravadas(d());
    // Only the tests go; the drawings row stays, although both flags were saved together.
    EXPECT_FALSE(m.count("TESTES E ENSAIOS"));
    EXPECT_TRUE(m.count("DESENHOS"));
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ?", {kNum}), 0);
}

TEST_P(EscopoPolpa, GravarDuasVezesMantemUmConjuntoEOsTestes)
{
    // This row has the family of the line but belongs to the test programme. It shows that the
    // save replaces only the rows it writes itself, not all those of family L.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA) VALUES (?, '0', 1, 'L', 'PCQ 01')",
             {kNum});
    // A row of another family on the line is never touched.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA) VALUES (?, '0', 1, 'H', 'GAXETA')",
             {kNum});
    EstadoPolpa e = carrega();
    // Position 0 of the other items is saved as OUTROS1.
    e.p2.outros[0] = {"2", "VALVULA GAVETA", "X1"};
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList primeira = chaves(linhasGravadas(d()));
    // Saves a freshly loaded state, so this checks both that the load brings everything back and
    // that the second save replaces the first instead of adding to it.
    grava(d(), kAdministrador, teste::lendo(d(), carrega()));
    EXPECT_EQ(chaves(linhasGravadas(d())), primeira);
    EXPECT_TRUE(primeira.contains("PCQ 01"));
    EXPECT_TRUE(primeira.contains("GAXETA"));
    EXPECT_TRUE(primeira.contains("OUTROS1"));
    // The count goes straight to the table because a set of rows keyed by accessory name could
    // hide a second BOMBA row.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'BOMBA'", {kNum}), 1);
}

// "&Cancelar" of page 1 puts the choices back to their opening values: the pages no longer show
// the line, so no save writes those values over it until the line is chosen again.
TEST_P(EscopoPolpa, CancelarDeixaSemLinha)
{
    EstadoPolpa e = carrega();
    e.p2.testes = true;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList gravadas = chaves(linhasGravadas(d()));
    // Clears linhaCarregada along with the choices. That flag is what makes the save below refuse.
    zera(e);
    EXPECT_FALSE(e.linhaCarregada);
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), e)), db::DbError);
    EXPECT_EQ(chaves(linhasGravadas(d())), gravadas);
    // Makes sure the tests row was among the rows compared; if it had never been written, the
    // equality above would prove little.
    EXPECT_TRUE(gravadas.contains("TESTES E ENSAIOS"));
}

TEST_P(EscopoPolpa, CarregarOutraLinhaEVoltarRestauraTudo)
{
    LinhaTeste outra;
    outra.item = 2;
    outra.rotacao = 1450;
    outra.frequencia = "50";
    insereLinha(d(), outra);

    EstadoPolpa e = carrega();
    // The choices go from maker to power to coupling. The order matters: a change of motor power
    // clears the coupling, so one chosen earlier would be lost.
    e.p1.fabricante = kWeg;
    aplica(d(), e, Mudanca::Fabricante);
    e.p1.potencia = e.p1.potencias.value(1);
    aplica(d(), e, Mudanca::Potencia);
    escolheLuva(e);
    e.p1.comProtetor = true;
    aplica(d(), e, Mudanca::Protetor);
    e.p1.materialProtetor = "Latão";
    // The last model is taken so that it differs from the one chosen automatically. With a single
    // model there is nothing to change and the test goes on with that one.
    if (e.p1.luvaModelos.size() > 1) {
        e.p1.luvaModelo = e.p1.luvaModelos.back().modelo;
        aplica(d(), e, Mudanca::LuvaModelo);
    }
    e.p1.classArea = "ZONA 1";
    e.p1.base = Base::AtrasAlinhado;
    e.p2.testes = true;
    e.p2.desenhos = true;
    // Positions 0 and 1 stay empty on purpose: the item has to come back at position 2, not moved
    // up to the first free place.
    e.p2.outros[2] = {"1", "JUNTA DE EXPANSAO", "J9"};
    grava(d(), kAdministrador, teste::lendo(d(), e));

    // The other line, of the other frequency, loads its own state; saved with a diesel engine.
    EstadoPolpa o = carrega(2);
    EXPECT_EQ(o.p1.classeRotacao, 1500);
    EXPECT_EQ(o.p1.transmissao, Transmissao::Sem);
    EXPECT_EQ(o.p1.classArea, "");
    EXPECT_FALSE(o.p2.testes);
    o.p1.acionador = Acionador::Diesel;
    aplica(d(), o, Mudanca::Acionador);
    o.p1.modeloAcionador = "MWM D229";
    grava(d(), kAdministrador, teste::lendo(d(), o));
    const EstadoPolpa o2 = carrega(2);
    EXPECT_EQ(o2.p1.acionador, Acionador::Diesel);
    EXPECT_EQ(o2.p1.modeloAcionador, "MWM D229");
    // An engine is not a catalogue motor, so its row carries the model typed by the user but no
    // item code.
    EXPECT_EQ(linhasGravadas(d(), 2).at("ACIONADOR").value("CODIGO_SYMIX").toString(), "");

    const EstadoPolpa r = carrega();
    EXPECT_EQ(r.p1.fornecimento, e.p1.fornecimento);
    EXPECT_EQ(r.p1.fabricante, e.p1.fabricante);
    EXPECT_EQ(r.p1.potencia, e.p1.potencia);
    EXPECT_EQ(r.p1.protecao, e.p1.protecao);
    EXPECT_EQ(r.p1.carcaca, e.p1.carcaca);
    EXPECT_EQ(r.p1.voltagem, e.p1.voltagem);
    EXPECT_EQ(r.p1.codSymixMotor, e.p1.codSymixMotor);
    EXPECT_EQ(r.p1.pesoMotor, e.p1.pesoMotor);
    EXPECT_EQ(r.p1.fases, e.p1.fases);
    EXPECT_EQ(r.p1.isolacao, e.p1.isolacao);
    EXPECT_EQ(r.p1.forma, e.p1.forma);
    EXPECT_EQ(r.p1.polos, e.p1.polos);
    EXPECT_EQ(r.p1.classArea, "ZONA 1");
    EXPECT_EQ(r.p1.transmissao, Transmissao::LuvaElastica);
    EXPECT_EQ(r.p1.comProtetor, true);
    EXPECT_EQ(r.p1.materialProtetor, "Latão");
    EXPECT_EQ(r.p1.luvaFabricante, e.p1.luvaFabricante);
    EXPECT_EQ(r.p1.luvaModelo, e.p1.luvaModelo);
    EXPECT_EQ(r.p1.codSymixLuva, e.p1.codSymixLuva);
    EXPECT_EQ(r.p1.pesoLuva, e.p1.pesoLuva);
    EXPECT_EQ(r.p1.base, Base::AtrasAlinhado);
    EXPECT_TRUE(r.p2.testes);
    EXPECT_TRUE(r.p2.desenhos);
    EXPECT_EQ(r.p2.outros[2].descricao, "JUNTA DE EXPANSAO");
    EXPECT_EQ(r.p2.outros[2].quantidade, "1");
    EXPECT_EQ(r.p2.outros[2].codigo, "J9");
    // The same rows again from the restored state.
    const QStringList antes = chaves(linhasGravadas(d()));
    grava(d(), kAdministrador, teste::lendo(d(), r));
    EXPECT_EQ(chaves(linhasGravadas(d())), antes);
}

TEST_P(EscopoPolpa, QuantidadeInvalidaNaoGravaNada)
{
    EstadoPolpa e = carrega();
    // A first valid save gives a known set of rows, so that "nothing changed" can be told from
    // "nothing was ever written".
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList antes = chaves(linhasGravadas(d()));
    e.p2.outros[1] = {"dois", "VALVULA GAVETA", ""};
    // A valid change made together with the invalid quantity. Without a chosen base there is no
    // BASE row, so one appearing afterwards would show a partial save.
    e.p1.base = Base::AoLado;
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), e)), EntradaInvalida);
    EXPECT_EQ(chaves(linhasGravadas(d())), antes);
}

TEST_P(EscopoPolpa, GatilhoQueRecusaUmaLinhaNaoMudaNada)
{
    EstadoPolpa e = carrega();
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList antes = chaves(linhasGravadas(d()));
    const QVariant motorAntes = motorRecomendado(d());
    const QVariant bombaAntes = db::scalar(d(), "SELECT BOMBA_COD_SYMIX FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum});
    // From here on the database itself refuses inserts into the accessory table, so the failure
    // comes in the middle of the save and not from a check made beforehand.
    teste::recusa(banco, "ACESSORIO_LIN_PROPOSTA", "INSERT");
    // Three changes with three destinations: an accessory row, the line's recommended motor and
    // the line's pump code. Each destination is compared below, so a partial write of any of them
    // is seen.
    e.p1.base = Base::AoLado;
    e.p1.potencia = "40";
    e.p1.codSymixBomba = "OUTRO";
    const QString erro = teste::mensagemDeErro([&] { grava(d(), kAdministrador, teste::lendo(d(), e)); });
    EXPECT_TRUE(erro.contains("não foi gravado")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("BOMBA")) << erro.toStdString();
    // A save replaces the earlier rows, so whatever it had already done when the insert was
    // refused must have been undone with it.
    EXPECT_EQ(chaves(linhasGravadas(d())), antes);
    EXPECT_EQ(motorRecomendado(d()), motorAntes);
    EXPECT_EQ(db::scalar(d(), "SELECT BOMBA_COD_SYMIX FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum}),
              bombaAntes);
}

TEST_P(EscopoPolpa, GatilhoNaLinhaDaPropostaNaoMudaNada)
{
    EstadoPolpa e = carrega();
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList antes = chaves(linhasGravadas(d()));
    // The accessory rows are accepted this time and the update of the line is what fails. The rows
    // must still be the earlier ones, which requires both tables to be written in one transaction.
    teste::recusa(banco, "LINHA_PROPOSTA", "UPDATE");
    e.p1.base = Base::AoLado;
    e.p1.potencia = "40";
    const QString erro = teste::mensagemDeErro([&] { grava(d(), kAdministrador, teste::lendo(d(), e)); });
    EXPECT_TRUE(erro.contains("LINHA_PROPOSTA")) << erro.toStdString();
    EXPECT_EQ(chaves(linhasGravadas(d())), antes);
    // The 15 given by LinhaTeste, not the 40 that the refused save carried.
    EXPECT_DOUBLE_EQ(motorRecomendado(d()).toDouble(), 15);
}

TEST_P(EscopoPolpa, DireitosNaCargaNaGravacaoENaExclusao)
{
    EstadoPolpa e = carrega();
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const int linhas = conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    // Two authors who differ in their codes: outro has no access to the proposal at all, while
    // dono may open it and is then stopped by the status alone.
    const propostas::Autor outro{QStringLiteral("outro"), QStringLiteral("C"), QStringLiteral("9")};
    const propostas::Autor dono{QStringLiteral("dono"), QStringLiteral("C"), QStringLiteral("1")};
    using propostas::MotivoRecusa;
    const ChaveLinha chave{kNum, "0", 1, "L"};
    EXPECT_EQ(motivoRecusa([&] { carregaLinha(d(), outro, kNum, "0", 1); }), MotivoRecusa::SemAcesso);
    EXPECT_EQ(motivoRecusa([&] { grava(d(), outro, teste::lendo(d(), e)); }), MotivoRecusa::SemAcesso);
    EXPECT_EQ(motivoRecusa([&] { escopo::polpa::exclui(d(), outro, chave, escopo::leLidoDaLinha(d(), chave)); }), MotivoRecusa::SemAcesso);
    // In this status the line can still be read by those with access, hence the nullopt for the
    // load, while saving and deleting are refused with Status and not with SemAcesso.
    db::exec(d(), "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kNum});
    EXPECT_EQ(motivoRecusa([&] { carregaLinha(d(), dono, kNum, "0", 1); }), std::nullopt);
    EXPECT_EQ(motivoRecusa([&] { grava(d(), dono, teste::lendo(d(), e)); }), MotivoRecusa::Status);
    EXPECT_EQ(motivoRecusa([&] { escopo::polpa::exclui(d(), dono, chave, escopo::leLidoDaLinha(d(), chave)); }), MotivoRecusa::Status);
    // None of the refused calls may have touched the rows counted before them.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), linhas);
}

TEST_P(EscopoPolpa, ExcluirApagaTestesDesenhosELinhasDaPolpa)
{
    EstadoPolpa e = carrega();
    e.p2.testes = e.p2.desenhos = true;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    db::exec(d(), "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE) VALUES (?, '0', 1, 'HIDROSTATICO')",
             {kNum});
    db::exec(d(), "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO) VALUES (?, '0', 1, 'CURVA')",
             {kNum});
    // A row of another family on the same line, which the delete has to leave alone.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA) VALUES (?, '0', 1, 'H', 'GAXETA')",
             {kNum});
    // Deleting the scope does not take the pump code off the line, so the value is kept for the
    // comparison at the end.
    const QVariant bomba = db::scalar(d(), "SELECT BOMBA_COD_SYMIX FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum});
    escopo::polpa::exclui(d(), kAdministrador, {kNum, "0", 1, "L"}, escopo::leLidoDaLinha(d(), {kNum, "0", 1, "L"}));
    EXPECT_EQ(chaves(linhasGravadas(d())), QStringList({"GAXETA"}));
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ?", {kNum}), 0);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ?", {kNum}), 0);
    EXPECT_EQ(db::scalar(d(), "SELECT BOMBA_COD_SYMIX FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum}), bomba);
}

TEST_P(EscopoPolpa, MudancaDoMotorLimpaALuva)
{
    EstadoPolpa e = carrega();
    escolheLuva(e);
    ASSERT_FALSE(e.p1.luvaModelo.isEmpty());
    // Index 2 needs at least three powers in the list. Any power other than the chosen one would
    // do, since the coupling had been selected for the old motor.
    e.p1.potencia = e.p1.potencias.value(2);
    aplica(d(), e, Mudanca::Potencia);
    EXPECT_EQ(e.p1.luvaFabricante, "");
    EXPECT_EQ(e.p1.luvaModelo, "");
    EXPECT_TRUE(e.p1.luvaModelos.empty());
    EXPECT_EQ(e.p1.codSymixLuva, ""); // an empty coupling list leaves no code
    // The makers remain on offer, all five as there is no spacer, so that a coupling can be chosen
    // again for the new motor.
    EXPECT_EQ(e.p1.luvaFabricantes.size(), 5);
}

TEST_P(EscopoPolpa, MotivoDasListasVazias)
{
    EstadoPolpa e = carrega();
    EXPECT_TRUE(motivoSemPotencias(e).vazia());
    EXPECT_TRUE(motivoSemModelosLuva(e).vazia()); // no elastic coupling: the list is not in use

    // The motor powers.
    struct CasoPotencia {
        const char* nome;
        std::function<void(EstadoPolpa&)> muda;
        const char* motivo;
    };
    const CasoPotencia potencias[] = {
        {"sem fabricante", [&](EstadoPolpa& x) { x.p1.fabricante.clear(); aplica(d(), x, Mudanca::Fabricante); },
         "Escolha o fabricante e informe a frequência do motor"},
        {"fabricante sem motores", [&](EstadoPolpa& x) { x.p1.fabricante = "NENHUM"; aplica(d(), x, Mudanca::Fabricante); },
         "Nenhum motor deste fabricante para esta rotação, frequência e potência"},
        {"sem motor", [&](EstadoPolpa& x) { x.p1.fornecimento = Fornecimento::SemMotor; aplica(d(), x, Mudanca::Fornecimento); }, ""},
    };
    for (const CasoPotencia& c : potencias) {
        SCOPED_TRACE(c.nome);
        EstadoPolpa x = carrega();
        c.muda(x);
        // The expected texts hold accented letters as UTF-8 bytes, hence fromUtf8 and not a
        // Latin-1 conversion.
        EXPECT_EQ(motivoSemPotencias(x).texto(), QString::fromUtf8(c.motivo));
    }
    // A diesel engine saved without a power comes back without a list.
    LinhaTeste quatro;
    quatro.item = 4;
    insereLinha(d(), quatro);
    EstadoPolpa diesel = carrega(4);
    diesel.p1.acionador = Acionador::Diesel;
    aplica(d(), diesel, Mudanca::Acionador);
    diesel.p1.modeloAcionador = "MWM";
    // With a power saved, the reload would have something to show in the list, and the reason for
    // its being empty could not be tested.
    diesel.p1.potencia.clear();
    grava(d(), kAdministrador, teste::lendo(d(), diesel));
    diesel = carrega(4);
    EXPECT_TRUE(diesel.p1.potencias.isEmpty());
    EXPECT_EQ(motivoSemPotencias(diesel).texto(), "Potências listadas só para acionador elétrico");

    // A speed outside the classes (above the two-pole speed), and no consumed power nor recommended motor.
    db::exec(d(), "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, "
                  "TAMANHO, QTD_BOMBAS, FREQUENCIA, ROTACAO_NOMINAL, COMB_MATLS) VALUES (?, '0', 2, 'L', 'A', ?, '80-315P', 1, '60', ?, 'HC')",
             {kNum, kSerie, 3700});
    db::exec(d(), "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, "
                  "TAMANHO, QTD_BOMBAS, FREQUENCIA, ROTACAO_NOMINAL, COMB_MATLS) VALUES (?, '0', 3, 'L', 'A', ?, '80-315P', 1, '60', ?, 'HC')",
             {kNum, kSerie, 1750});
    EXPECT_EQ(motivoSemPotencias(carrega(2)).texto(), "Nenhum motor do catálogo para esta rotação");
    EXPECT_EQ(motivoSemPotencias(carrega(3)).texto(), "A linha não tem potência consumida nem motor recomendado");

    // The coupling models.
    EstadoPolpa l = carrega();
    l.p1.transmissao = Transmissao::LuvaElastica;
    aplica(d(), l, Mudanca::Transmissao);
    EXPECT_EQ(motivoSemModelosLuva(l).texto(), "Escolha o fabricante da luva");
    escolheLuva(l);
    ASSERT_FALSE(l.p1.luvaModelos.empty());
    EXPECT_TRUE(motivoSemModelosLuva(l).vazia());
    escolheLuva(l, "OUTROS");
    EXPECT_TRUE(l.p1.luvaModelos.empty());
    EXPECT_EQ(motivoSemModelosLuva(l).texto(), "Nenhuma luva deste fabricante para esta potência, rotação, espaçador e eixos");
    // The maker is still OUTROS, which has no models, yet the reason changes: a motor not chosen
    // down to its voltage comes before the maker's lack of models.
    l.p1.voltagem.clear();
    aplica(d(), l, Mudanca::LuvaFabricante);
    EXPECT_EQ(motivoSemModelosLuva(l).texto(), "Escolha o motor até a voltagem antes da luva");
    EstadoPolpa lenta = carrega();
    // The speed is changed on the page only, after the load, so the motor remains chosen and the
    // speed is left as the sole reason for the empty list.
    lenta.p1.rotacao = "700";
    escolheLuva(lenta);
    EXPECT_TRUE(lenta.p1.luvaModelos.empty());
    // No coupling class takes 700 rpm: said whatever maker is chosen.
    EXPECT_EQ(motivoSemModelosLuva(lenta).texto(),
              "Nenhuma luva para um motor de 700 rpm: as luvas do catálogo têm classes de rotação de 960 a 3500 rpm, e nenhuma "
              "serve a essa rotação");
    // No line loaded: nothing to say.
    EXPECT_TRUE(motivoSemPotencias(estadoInicial()).vazia());
    EXPECT_TRUE(motivoSemModelosLuva(estadoInicial()).vazia());
}

TEST_P(EscopoPolpa, SelecaoWegNaoDisponivel)
{
    EstadoPolpa e = carrega();
    e.p1.fornecimento = Fornecimento::SelecaoWEG;
    // aplica returns a message when it does not accept a change. It also puts the supply back to
    // MotorWQB, so the motor lists stay usable and the page does not keep a choice that has no
    // effect.
    const std::optional<Mensagem> m = aplica(d(), e, Mudanca::Fornecimento);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->texto(), "Esta opção não está disponível no momento!");
    EXPECT_EQ(e.p1.fornecimento, Fornecimento::MotorWQB);
    EXPECT_FALSE(e.p1.fabricantes.isEmpty());
    // Any other supply carries no motor code.
    e.p1.fornecimento = Fornecimento::MotorCliente;
    aplica(d(), e, Mudanca::Fornecimento);
    EXPECT_EQ(e.p1.codSymixMotor, "");
}

TEST_P(EscopoPolpa, CargaPorNumeroEVersaoEPrecoNaMoedaDaVersao)
{
    // Version 1 of the proposal, in dollars, with its own line 1.
    insereProposta(d(), "1", "US$");
    LinhaTeste l;
    l.frequencia = "50";
    l.rotacao = 1450;
    insereLinha(d(), l, "1");
    // Version 0 is saved first, in R$, so that its rows exist when version 1 is written and the
    // final count can show that they were not replaced.
    EstadoPolpa v0 = carrega();
    grava(d(), kAdministrador, teste::lendo(d(), v0));
    const Carga c = carregaLinha(d(), kAdministrador, kNum, "1", 1);
    ASSERT_EQ(c.resultado, ResultadoCarga::Carregada);
    EXPECT_EQ(c.estado.linha.chave.versao, "1");
    EXPECT_EQ(c.estado.linha.moeda, "US$");
    EXPECT_EQ(c.estado.p1.classeRotacao, 1500);
    EXPECT_EQ(c.estado.p1.polos, "4"); // 1450 rpm at 50 Hz: 1500 rpm synchronous
    grava(d(), kAdministrador, teste::lendo(d(), c.estado));
    QSqlQuery q = db::exec(d(), "SELECT CODIGO_SYMIX, VALOR_UNITARIO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? "
                                "AND VERSAO_PROPOSTA = '1' AND ACESSORIO_PARA_BOMBA = 'BOMBA'",
                           {kNum});
    ASSERT_TRUE(q.next());
    // The expected price is read from the dollar column for the very code that was saved, so the
    // check does not depend on which pump the load picked.
    const double dolar = db::scalar(d(), "SELECT PRECO_UNITARIO_USS FROM ACESSORIOS WHERE COD_SYMIX = ?", {q.value(0)}).toDouble();
    EXPECT_GT(dolar, 0);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), dolar);
    // Each version keeps its own set.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'BOMBA'", {kNum}), 2);
}

// Runs each test of the fixture once per database returned by backends. The place of this line
// does not matter: GoogleTest also includes tests of the fixture defined after it, such as the one
// below.
INSTANTIATE_TEST_SUITE_P(Bancos, EscopoPolpa, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
INSTANTIATE_TEST_SUITE_P(Bancos, MigracaoPolpa, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// Every number field of both pages, typed in Portuguese and in English, is stored, shown again and
// read back alike: the spacer length of a coupling, the pulleys of a belt drive, the motor weight,
// the other items' quantities; the absorbed power and frequency only choose the motor lists.
// "1e3", "-3", "1.5" and letters are refused naming the field.
TEST_P(EscopoPolpa, NumerosDigitadosEmCadaCampo)
{
    // Ends the test early when the database of this parameter cannot be used, since everything
    // below reads and writes it.
    if (!bancoDisponivel())
        return;
    // The spacer length belongs to a coupling and the pulley fields to a belt drive. No single
    // state stores both, so the check is run once for each drive.
    for (const Transmissao t : {Transmissao::LuvaElastica, Transmissao::Polia}) {
        SCOPED_TRACE(static_cast<int>(t));
        teste::NumerosDaPagina<EstadoPolpa> p;
        p.carrega = [&] { return carrega(); };
        p.numeros = [](const EstadoPolpa& e) { return numeros(e); };
        // Brings a loaded state to the point where the fields of this drive are in use. The
        // coupling comes before the spacer, because the spacer is one of its options.
        p.prepara = [&](EstadoPolpa& e) {
            if (t == Transmissao::LuvaElastica) {
                escolheLuva(e);
                e.p1.comEspacador = true;
                aplica(d(), e, Mudanca::Espacador);
            } else {
                e.p1.transmissao = t;
                aplica(d(), e, Mudanca::Transmissao);
            }
            // Gives every other item a description, so that its quantity belongs to a real item
            // when it is saved and read back.
            for (escopo::OutroItem& o : e.p2.outros)
                o.descricao = QStringLiteral("VALVULA");
        };
        p.grava = [&](const EstadoPolpa& e) { grava(d(), kAdministrador, teste::lendo(d(), e)); };
        p.verifica = [](const EstadoPolpa& e) { verificaEntradas(e); };
        p.valores = {{QStringLiteral("Edit2"), 1750}};
        p.naoGuardados = {QStringLiteral("Edit7"), QStringLiteral("Edit14")};
        // Fields of the drive that is not chosen are not kept by a save: the four pulley numbers
        // under a coupling, the spacer length (Edit3) under a belt drive.
        if (t == Transmissao::LuvaElastica)
            p.naoGuardados << QStringLiteral("ePol_Mot_Diam") << QStringLiteral("ePol_Mot_Can") << QStringLiteral("ePol_Mov_Diam")
                           << QStringLiteral("ePol_Mov_Can");
        else
            p.naoGuardados << QStringLiteral("Edit3");
        teste::confereNumeros(p);
    }
}
