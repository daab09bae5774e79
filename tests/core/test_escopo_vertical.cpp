// The scope of supply of a vertical line: the catalogue rows, the migration of an older database,
// the motor cascade and the coupling list, the load of a line, the save of its rows with the pump
// code of LINHA_PROPOSTA, the delete, rights and refused saves; on SQLite and (when configured)
// PostgreSQL.
#include "db/Migracoes.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "proposals/Acessorios.h"
#include "scope/Motores.h"
#include "scope/Vertical.h"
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
using namespace vortiga::escopo::vertical;
using vortiga::escopo::cabecalho;
using vortiga::escopo::EntradaInvalida;
using vortiga::escopo::exclui;
using vortiga::escopo::Gravacao;
using vortiga::escopo::outrosAcessorios;
using vortiga::escopo::Pintura;
using teste::BancoTeste;
using teste::conta;
using teste::ca;
using teste::campo;
using teste::chaves;
using teste::kAdministrador;
using teste::motivoRecusa;

namespace {

// Both versions used here, "0" and "1", share this number, so an SQL statement that filters by
// number alone touches every version and line of the proposal.
const QString kNum = QStringLiteral("T3101");

// The defaults describe a line for which the cascade finds a motor (1750 rpm at 60 Hz, 50
// recommended) and whose model, size and material have a pump code. Changing one shifts the
// literals that the tests compare against. The QVariant members can hold a null, which binds as
// SQL NULL; a plain double cannot.
struct LinhaTeste {
    int item = 1;
    QString modelo = QStringLiteral("ZOQ");
    QString tamanho = QStringLiteral("150-400");
    QString familia = QStringLiteral("V");
    QString frequencia = QStringLiteral("60");
    QVariant rotacao = 1750;
    // Three decimals on purpose for the load test: the page shows 45,67, so the value is cut to
    // two decimals and not rounded to 45,68.
    double potenciaAbsorvida = 45.678;
    QVariant motorRecomendado = 50.0;
    int qtd = 2;
    // The rest of the tests load lines with "A"; with 'F' the load answers ForaDoVortiga and
    // leaves no line loaded.
    QString tipoSelecao = QStringLiteral("A");
    QString comb = QStringLiteral("FB");
};

// The currency decides which catalogue price column a save uses, R$ or US$. The status 'RE' lets
// the saves of these tests through; the rights test switches it to 'EM' to see an author's save
// refused.
void insereProposta(const QSqlDatabase& d, const QString& numero, const QString& versao, const QString& moeda)
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_FANTASIA, STATUS, MOEDA, COD_COORDENADOR, "
             "COD_ORCAMENTISTA) VALUES (?, ?, ?, 'RE', ?, '12', '77')",
             {numero, versao, QStringLiteral("AGUAS DO VALE"), moeda});
}

// The version must already have its proposal row from insereProposta, since the load and the save
// read both tables.
void insereLinha(const QSqlDatabase& d, const QString& versao, const LinhaTeste& l)
{
    // The values bind by position: thirteen placeholders, the literal temperature 20, one more
    // placeholder for the material, then the literal 'F'. A new column needs its placeholder and
    // its value at the same place in both lists. The tag comes from the item, so item 2 becomes
    // "V-2".
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, "
             "TAMANHO, TAG, QTD_BOMBAS, FREQUENCIA, ROTACAO_NOMINAL, POTENCIA_ABSORVIDA_NOMINAL, MOTOR_RECOMENDADO, "
             "TEMPERATURA_OPERACAO, COMB_MATLS, ROSCADA_FLANGEADA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 20, ?, 'F')",
             {kNum, versao, l.item, l.familia, l.tipoSelecao, l.modelo, l.tamanho, QStringLiteral("V-%1").arg(l.item), l.qtd,
              l.frequencia, l.rotacao, l.potenciaAbsorvida, l.motorRecomendado, l.comb});
}

// The family is fixed to "V", so this key fits vertical lines only; the delete tests use it both
// to name the line and to read what is stored for it.
ChaveLinha chave(int item, const QString& versao = QStringLiteral("0"))
{
    return {kNum, versao, item, QStringLiteral("V")};
}

// The accessory rows of line `item` of the test proposal.
teste::LinhasGravadas linhasGravadas(const QSqlDatabase& d, int item = 1, const QString& versao = QStringLiteral("0"))
{
    return teste::linhasGravadas(d, kNum, versao, item);
}

// The column name is put into the SQL text because an identifier cannot be bound as a value; the
// code is bound. The default column is the R$ price. A null price converts to 0, so a check for
// "greater than 0" also catches a price left empty.
double preco(const QSqlDatabase& d, const QString& codigo, const char* coluna = "PRECO_UNITARIO_ACESSORIO")
{
    return db::scalar(d, QStringLiteral("SELECT %1 FROM ACESSORIOS WHERE COD_SYMIX = ?").arg(QLatin1String(coluna)), {codigo}).toDouble();
}

// Every choice of both screens that writes a row.
void escolheTudo(const QSqlDatabase& d, EstadoVertical& e)
{
    // References, not copies: aplica receives the whole state and changes it, and the lines below
    // must see and extend the result through p and q.
    Tela1& p = e.t1;
    Tela2& q = e.t2;
    // A vertical motor: the frame of the vertical motors.
    for (const QString& c : p.carcacas)
        if (c.endsWith("TP"))
            p.carcaca = c;
    // The loop keeps the last frame ending in "TP"; if the list has none, the frame chosen at the
    // load stays. The cascade has to run after the choice, because the motor code and the other
    // fields that hang on the frame are worked out there and not by the assignment.
    aplica(d, e, Mudanca::Carcaca);
    p.classArea = "ZONA 2";
    p.eixo = "Sólido";
    p.bombaGraxa = Fornec::WQB;
    p.fabrBG = "LINCOLN";
    p.tipoBG = "P203";
    p.ptlBG = "4";
    // Decimals are typed with a comma, as a Portuguese user enters them; the state holds the text
    // of the fields, not numbers.
    p.vazBG = "0,2";
    p.volBG = "4";
    p.potBG = "0,25";
    p.voltBG = "220";
    p.disLub = Fornec::WQB;
    p.pressLub = "2";
    p.vazLub = "1,5";
    p.lubrOleo = Fornec::WQB;
    p.marcaLub = "TRICO";
    p.tipoLub = "OPTO";
    p.volLub = "1";
    p.gotej = "S";
    // These four items have a supplier and no other attribute, so their rows carry the supplier in
    // CA1 and a price of 0.
    p.coluna = p.tuboElevacao = p.lanterna = p.manifold = Fornec::WQB;
    // The three entries cover different gaps. This one has no quantity and takes the number of
    // pumps, 2; the next has a quantity but no code; the last is complete.
    p.outros[0] = {"", "VALVULA GAVETA", "VG-100"};
    p.outros[1] = {"3", "JUNTA DE EXPANSAO", ""};
    p.outros[2] = {"1", "VALVULA DE RETENCAO", "VR-1"};
    q.crivo = q.cone = q.trilho = q.manometro = q.anel = Fornec::WQB;
    q.tipoCrivo = "CESTO";
    q.tipoCone = "CONE-1";
    q.tipoTrilho = "U6";
    q.tipoManometro = "GLICERINA";
    // Four yes/no services, each giving a row of its own when set: tests, drawings, assembly
    // supervision and the coupling service.
    q.testes = q.desenhos = q.supMontagem = q.conjugacao = true;
    // The order matters: choosing the supplier fills the list of makers, and choosing the maker
    // fills the list of models and picks the first one with its code and weight. Each assignment
    // therefore needs its own aplica before the next step reads the lists.
    q.luva = Fornec::WQB;
    aplica(d, e, Mudanca::FornecLuva);
    q.luvaFabricante = "FALK";
    aplica(d, e, Mudanca::LuvaFabricante);
    // No aplica follows, because the material is given here explicitly; the cascade would only
    // fill in a material when the guard has none.
    q.comProtetor = true;
    q.materialProtetor = "Latão";
    // The special painting is what produces a PINTURA row, with the standard in CA1; the default
    // painting writes no row.
    q.pintura = Pintura::Especial;
    q.normaPintura = "N-2912";
}

// Every test starts from the proposal in version "0", priced in R$, with the single default line;
// further versions and lines are added by the tests that need them. The helpers work as the
// administrator, so that rights do not interfere outside the rights test.
class EscopoVertical : public teste::TesteComBanco {
protected:
    // The line's scope with every choice the tests of spellings, factors and prices read back, saved.
    void gravaComTudo()
    {
        EstadoVertical e = carrega();
        escolheTudo(d(), e);
        grava(d(), kAdministrador, teste::lendo(d(), e));
    }

    void preenche() override
    {
        insereProposta(d(), kNum, "0", QStringLiteral("R$"));
        insereLinha(d(), "0", LinhaTeste{});
    }

    // The check is an EXPECT because googletest's ASSERT macros need a function returning void. A
    // load that fails is reported with its message, and the test goes on with whatever state came
    // back.
    EstadoVertical carrega(int item = 1, const QString& versao = QStringLiteral("0"))
    {
        const Carga c = carregaLinha(d(), kAdministrador, kNum, versao, item);
        EXPECT_EQ(c.resultado, ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
        return c.estado;
    }
};

// Based on the fixture without the prepared proposal: the migration test builds its own database
// at an older version and needs no line.
class MigracaoVertical : public teste::TesteBanco {};

} // namespace

// ---------------------------------------------------------------------------------------------
// Rules

TEST(VerticalRegras, ClassesDaLuva)
{
    struct Caso {
        const char* rotacao;
        int classe;
    };
    // The result is a nominal class, not the typed speed: 880 belongs to 960 and 1170 to 1160. The
    // neighbours just outside, 870 and 3700, give 0, as do empty text and letters. Zero means "no
    // class", and with it the search for couplings finds nothing, which is why other tests type
    // 3700 to empty the list.
    const Caso casos[] = {{"880", 960}, {"1170", 1160}, {"1750", 1750}, {"2950", 2900}, {"3550", 3500},
                          {"870", 0},   {"3700", 0},    {"", 0},        {"abc", 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(classeRotacaoLuva(QString::fromLatin1(c.rotacao)), c.classe) << c.rotacao;
}

// Runs without a database: exigeLinha looks at the state alone and returns a message when no line
// is loaded, or nothing when the user may go on.
TEST(VerticalRegras, ProximaPedeUmaLinhaCarregada)
{
    EstadoVertical e = estadoInicial();
    // An ASSERT, because the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(exigeLinha(e).has_value());
    EXPECT_EQ(exigeLinha(e)->texto(), "DataSheet da Proposta Inexistente!");
    // The key and the flag are set by hand, standing for what a load fills in; zera below must
    // undo them.
    e.linha.chave = {kNum, "0", 1, "V"};
    e.linhaCarregada = true;
    EXPECT_FALSE(exigeLinha(e).has_value());
    zera(e);
    EXPECT_TRUE(exigeLinha(e).has_value()) << "after clearing the line is chosen again";
}

// ---------------------------------------------------------------------------------------------
// Catalogue rows

TEST_P(EscopoVertical, CodigosDeBombaEProtetoresComPreco)
{
    // Without an available database the test ends here, before its first query.
    if (!bancoDisponivel())
        return;
    // Joining on the model alone pairs each size with each material of that model: two sizes and
    // three materials give six rows. The GROUP BY has no aggregate and serves to drop duplicates.
    QSqlQuery q = db::exec(d(), "SELECT c.MODELO, c.TAMANHO, m.COMB_MATL FROM CONSTRUTIVOS c JOIN MATERIAIS m ON m.MODELO = c.MODELO "
                                "WHERE c.MODELO IN ('ZOQ', 'WQB-VT') GROUP BY c.MODELO, c.TAMANHO, m.COMB_MATL");
    std::vector<std::tuple<QString, QString, QString>> tamanhos;
    while (q.next())
        tamanhos.emplace_back(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    // Keeps the loop from passing with nothing to check, should the join come back empty or nearly
    // so.
    ASSERT_GE(tamanhos.size(), 8u);
    for (const auto& [modelo, tamanho, comb] : tamanhos) {
        const QString codigo = db::scalar(d(), "SELECT COD_SYMIX_BOMBA FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND COMB_MATL = ?",
                                          {modelo, tamanho, comb})
                                   .toString();
        // Stops at the first combination without a pump code, since the price lookups below would
        // then search for an empty code.
        ASSERT_FALSE(codigo.isEmpty()) << modelo.toStdString() << " " << tamanho.toStdString();
        // Three prices and the weight must be filled in for each code: a proposal in another
        // currency reads another price column, so one good column does not vouch for the rest.
        for (const char* coluna : {"PRECO_UNITARIO_ACESSORIO", "PRECO_UNITARIO_USS", "PRECO_UNITARIO_FPK", "ACESSORIO_PESO"})
            EXPECT_GT(preco(d(), codigo, coluna), 0) << codigo.toStdString() << " " << coluna;
    }
    // UNION removes duplicates within and across the two columns, leaving the distinct guard
    // codes, whichever coupling they come from.
    QSqlQuery g = db::exec(d(), "SELECT DISTINCT COD_SYMIX_PROT_ACO FROM LUVA UNION SELECT DISTINCT COD_SYMIX_PROT_LATAO FROM LUVA");
    QStringList protetores;
    while (g.next())
        protetores << g.value(0).toString();
    // One code for steel and one for brass over the whole table. A NULL in either column would
    // come back as an empty entry and raise the count to three.
    EXPECT_EQ(protetores.size(), 2);
    for (const QString& c : protetores)
        EXPECT_GT(preco(d(), c, "PRECO_UNITARIO_USS"), 0) << c.toStdString();
}

TEST_P(MigracaoVertical, BancoDaVersao10)
{
    if (!bancoDisponivel())
        return;
    BancoTeste b(GetParam(), false);
    teste::criaAteVersao(b, 10);
    QSqlDatabase d = b.db();
    // Removed before the update, so that the row found afterwards can only have been put there by
    // the migration.
    db::exec(d, "DELETE FROM ACESSORIOS WHERE COD_SYMIX = 'PRT0102'");
    const int bombasAntes = conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX");
    db::atualizaBanco(d, b.opcoes());
    // The update must run through to the newest version the program knows, not stop at the step
    // under test.
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida());
    // Counts the combinations of size and material that have no pump code. The NOT EXISTS compares
    // model, size and material together, so a code for the same size in another material does not
    // hide a gap.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS c JOIN MATERIAIS m ON m.MODELO = c.MODELO WHERE c.MODELO IN "
                       "('ZOQ', 'WQB-VT') AND NOT EXISTS (SELECT 1 FROM BOMBA_SYMIX b WHERE b.MODELO = c.MODELO "
                       "AND b.TAMANHO = c.TAMANHO AND b.COMB_MATL = m.COMB_MATL)"),
              0);
    // The migration may add pump codes but must not end with fewer than the older database had.
    EXPECT_GE(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX"), bombasAntes);
    // Exactly one: zero would mean the guard was not restored, two that it was inserted twice.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM ACESSORIOS WHERE COD_SYMIX = 'PRT0102'"), 1);
    // The opposite direction of the check above: every pump code of the two models needs its
    // catalogue row, because the save takes the price from there.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX b WHERE b.MODELO IN ('ZOQ', 'WQB-VT') AND NOT EXISTS "
                       "(SELECT 1 FROM ACESSORIOS a WHERE a.COD_SYMIX = b.COD_SYMIX_BOMBA)"),
              0);
}

// ---------------------------------------------------------------------------------------------
// Load and cascade

TEST_P(EscopoVertical, LinhaNovaEscolheOPrimeiroFabricanteEACascata)
{
    if (!bancoDisponivel())
        return;
    const EstadoVertical e = carrega();
    const Tela1& p = e.t1;
    EXPECT_TRUE(e.linhaCarregada);
    // 45.678 in the database, cut after two decimals and shown with a comma.
    EXPECT_EQ(p.potenciaConsumida, "45,67");
    EXPECT_EQ(p.rotacao, "1750");
    // The list keeps its order, and the first entry becomes the chosen maker on a line that has no
    // saved scope.
    EXPECT_EQ(p.fabricantes, (QStringList{"SULMOTOR", "WEG/STANDARD"}));
    EXPECT_EQ(p.fabricante, "SULMOTOR");
    ASSERT_FALSE(p.potencias.isEmpty());
    EXPECT_EQ(p.potencias.first(), "50") << "not below the absorbed power";
    EXPECT_EQ(p.potencia, "50") << "the recommended power";
    EXPECT_EQ(p.protecao, "IP55");
    EXPECT_FALSE(p.carcaca.isEmpty());
    // With nothing saved, the first voltage of the list is taken, just like the first maker.
    EXPECT_EQ(p.voltagens, (QStringList{"220/380", "440"}));
    EXPECT_EQ(p.voltagem, "220/380");
    EXPECT_FALSE(p.codSymixMotor.isEmpty());
    EXPECT_FALSE(p.pesoMotor.isEmpty());
    // Fits the usual relation of speed and frequency: four poles at 60 Hz turn at 120 x 60 / 4 =
    // 1800 rpm without slip, close to the line's 1750.
    EXPECT_EQ(p.polos, "4");
    EXPECT_EQ(e.linha.chave.tipoDatasheet, "V");
}

// A line of a "US" proposal keeps its powers in hp; the motors are listed and chosen in the
// catalogue's cv: none below the absorbed power in cv, the first not below the recommended one in cv.
TEST_P(EscopoVertical, PotenciasDaLinhaNaUnidadeDoCatalogo)
{
    if (!bancoDisponivel())
        return;
    db::exec(d(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'US' WHERE NUM_PROPOSTA = ?", {kNum});
    // Both values sit just under a catalogue step, so a missing conversion shows. Taken as cv,
    // 49.8 would let the list begin at 50 and 59.5 would pick 60; converted they are about 50.5
    // and 60.3 cv, which gives 60 and 75.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET POTENCIA_ABSORVIDA_NOMINAL = 49.8, MOTOR_RECOMENDADO = 59.5 WHERE NUM_PROPOSTA = ?",
             {kNum});
    const EstadoVertical e = carrega();
    EXPECT_EQ(e.t1.potenciaConsumida, "49,8"); // as the line keeps it, beside its unit (hp)
    ASSERT_FALSE(e.t1.potencias.isEmpty());
    EXPECT_EQ(e.t1.potencias.first(), "60"); // 49,8 hp is 50,5 cv
    EXPECT_EQ(e.t1.potencia, "75");          // 59,5 hp is 60,3 cv
}

// The motor chosen on the page is the line's motor, in the line's unit (hp under "US"), whoever
// supplies it; a motor left out leaves the line's motor as it was.
TEST_P(EscopoVertical, MotorEscolhidoEOMotorDaLinha)
{
    if (!bancoDisponivel())
        return;
    db::exec(d(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'US' WHERE NUM_PROPOSTA = ?", {kNum});
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET POTENCIA_ABSORVIDA_NOMINAL = 49.8, MOTOR_RECOMENDADO = 59.5 WHERE NUM_PROPOSTA = ?",
             {kNum});
    // Queries the table at each call, so the checks below see what the latest save stored and not
    // a value kept in the state.
    const auto motorDaLinha = [&] {
        return db::scalar(d(), "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1",
                          {kNum})
            .toDouble();
    };
    EstadoVertical e = carrega();
    ASSERT_EQ(e.t1.potencias.first(), "60");
    e.t1.potencia = e.t1.potencias.first(); // 60 cv, not the 75 cv the recommended motor preselects
    aplica(d(), e, Mudanca::Potencia);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // 60 cv is 59.179 hp, stored with two decimals as 59.18. The narrow tolerance demands the
    // rounded value; 59.179 itself would fail.
    EXPECT_NEAR(motorDaLinha(), 59.18, 1e-9); // 60 cv in hp
    // The same motor is kept in two units: the accessory row holds the catalogue's 60 cv, the line
    // holds hp.
    EXPECT_EQ(linhasGravadas(d(), 1).at("MOTOR").value("CA2").toString(), "60");

    e = carrega();
    // The rounded 59.18 hp converts back to slightly more than 60 cv (about 60.0008), so a strict
    // "not below" on the line's value would jump to 75. The page must still show the motor that
    // was saved.
    EXPECT_EQ(e.t1.potencia, "60"); // reopens as chosen
    e.t1.fornecMotor = Fornec::Cliente;
    e.t1.potencia = "75";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_NEAR(motorDaLinha(), 73.97, 1e-9); // 75 cv in hp

    e.t1.fornecMotor = Fornec::NaoIncluso;
    // A different power is set on purpose: the line must still hold 73.97 after the save, which
    // shows that the power of a motor not included is ignored.
    e.t1.potencia = "100";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_NEAR(motorDaLinha(), 73.97, 1e-9);
}

TEST_P(EscopoVertical, PotenciaRecomendadaAcimaDeTodasNaoEscolheNada)
{
    if (!bancoDisponivel())
        return;
    // Higher than any motor in the list, so no entry satisfies "not below the recommended power".
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET MOTOR_RECOMENDADO = 900 WHERE NUM_PROPOSTA = ?", {kNum});
    const EstadoVertical e = carrega();
    EXPECT_FALSE(e.t1.potencias.isEmpty());
    // The list is full but nothing is chosen, rather than the largest motor being taken. The
    // cascade stops at this point: without a power there are no protections, no voltages and no
    // motor code.
    EXPECT_EQ(e.t1.potencia, "");
    EXPECT_TRUE(e.t1.protecoes.isEmpty());
    EXPECT_TRUE(e.t1.voltagens.isEmpty());
    EXPECT_EQ(e.t1.codSymixMotor, "");
}

TEST_P(EscopoVertical, RotacaoVaziaDaListasVaziasSemErro)
{
    if (!bancoDisponivel())
        return;
    // Covers both forms of a missing value, NULL for the speed and an empty string for the
    // frequency. Both must lead to empty lists and not to an error.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET ROTACAO_NOMINAL = NULL, FREQUENCIA = '' WHERE NUM_PROPOSTA = ?", {kNum});
    const EstadoVertical e = carrega();
    EXPECT_EQ(e.t1.rotacao, "");
    EXPECT_TRUE(e.t1.potencias.isEmpty());
    EXPECT_EQ(e.t1.polos, "");
}

TEST_P(EscopoVertical, LuvaSegueOMotorEListaVaziaLimpaOCodigo)
{
    if (!bancoDisponivel())
        return;
    EstadoVertical e = carrega();
    e.t2.luva = Fornec::WQB;
    aplica(d(), e, Mudanca::FornecLuva);
    // The makers are listed as soon as the coupling is ours; the models still wait for a maker.
    EXPECT_EQ(e.t2.luvaFabricantes, (QStringList{"FALK", "FLEXIBOX", "TETEFLEX", "VULKAN NOR-MEX"}));
    e.t2.luvaFabricante = "FALK";
    aplica(d(), e, Mudanca::LuvaFabricante);
    ASSERT_FALSE(e.t2.luvaModelos.empty());
    // The first model is taken automatically, and code and weight come with it, so the three must
    // stay in step.
    EXPECT_EQ(e.t2.luvaModelo, e.t2.luvaModelos.front().modelo);
    EXPECT_EQ(e.t2.codSymixLuva, e.t2.luvaModelos.front().codigo);
    EXPECT_FALSE(e.t2.pesoLuva.isEmpty());
    // A motor whose speed finds no coupling: the list is empty and the code goes with it.
    e.t1.rotacao = "3700";
    // The maker has not changed; repeating the event makes the list be built again with the new
    // speed. 3700 has no coupling class, so nothing may remain of the coupling found before.
    aplica(d(), e, Mudanca::LuvaFabricante);
    EXPECT_TRUE(e.t2.luvaModelos.empty());
    EXPECT_EQ(e.t2.codSymixLuva, "");
    EXPECT_EQ(e.t2.pesoLuva, "");
    // The motor cascade rebuilds the coupling list.
    e.t1.rotacao = "1750";
    e.t1.fabricante = "WEG/STANDARD";
    // The event is about the motor, not the coupling: the motor cascade must go on into the
    // coupling list, using the coupling maker that is still chosen.
    aplica(d(), e, Mudanca::Fabricante);
    EXPECT_FALSE(e.t2.luvaModelos.empty());
    EXPECT_FALSE(e.t2.codSymixLuva.isEmpty());
    // A hollow shaft: no coupling supplied.
    e.t1.eixo = "Oco";
    aplica(d(), e, Mudanca::EixoMotor);
    // The supplier itself changes, not just the list, and habilitacao then keeps the user from
    // choosing a coupling for this shaft.
    EXPECT_EQ(e.t2.luva, Fornec::NaoIncluso);
    EXPECT_FALSE(habilitacao(e).luva);
}

// A maker without motor at the line's class empties the power: the coupling of the motor before
// goes with it, and the save writes no coupling code and no guard for it.
TEST_P(EscopoVertical, MotorSemPotenciaLevaALuvaEOCodigo)
{
    if (!bancoDisponivel())
        return;
    // At 60 Hz this is the speed of an eight-pole motor. One maker has such motors in the
    // catalogue and the other has none, which lets the test switch between a full and an empty
    // power list.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET ROTACAO_NOMINAL = 880 WHERE NUM_PROPOSTA = ?", {kNum});
    EstadoVertical e = carrega();
    ASSERT_EQ(e.t1.fabricante, "SULMOTOR");
    // The whole test rests on this gap in the catalogue, so it ends here if the maker ever gets
    // such a motor.
    ASSERT_TRUE(e.t1.potencias.isEmpty()) << "no eight-pole motor of that maker";
    e.t1.fabricante = "WEG/STANDARD";
    aplica(d(), e, Mudanca::Fabricante);
    ASSERT_FALSE(e.t1.potencia.isEmpty());
    e.t2.luva = Fornec::WQB;
    aplica(d(), e, Mudanca::FornecLuva);
    e.t2.luvaFabricante = "FALK";
    aplica(d(), e, Mudanca::LuvaFabricante);
    // Makes sure there is a coupling code to lose; otherwise the checks for an empty code below
    // would prove nothing.
    ASSERT_FALSE(e.t2.codSymixLuva.isEmpty());
    e.t2.comProtetor = true;
    aplica(d(), e, Mudanca::Protetor);

    e.t1.fabricante = "SULMOTOR";
    aplica(d(), e, Mudanca::Fabricante);
    EXPECT_EQ(e.t1.potencia, "");
    EXPECT_EQ(e.t1.codSymixMotor, "");
    EXPECT_TRUE(e.t2.luvaModelos.empty());
    EXPECT_EQ(e.t2.luvaModelo, "");
    EXPECT_EQ(e.t2.codSymixLuva, "");
    EXPECT_EQ(e.t2.pesoLuva, "");
    // Saves the state with the coupling still marked as ours. The row must exist, since the
    // supplier was chosen, but without a code, a model (CA5) or a price.
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto m = linhasGravadas(d(), 1);
    ASSERT_TRUE(m.count("LUVA ELASTICA"));
    EXPECT_EQ(m.at("LUVA ELASTICA").value("CODIGO_SYMIX").toString(), "");
    EXPECT_EQ(m.at("LUVA ELASTICA").value("CA5").toString(), "");
    EXPECT_DOUBLE_EQ(m.at("LUVA ELASTICA").value("VALOR_UNITARIO").toDouble(), 0);
    // The guard is still switched on in the state, yet it gets no row because its code comes from
    // the coupling, and there is no coupling.
    EXPECT_FALSE(m.count("PROTETOR"));

    // The maker with motors again: the coupling list comes back with the motor.
    e.t1.fabricante = "WEG/STANDARD";
    aplica(d(), e, Mudanca::Fabricante);
    EXPECT_FALSE(e.t2.luvaModelos.empty());
    EXPECT_FALSE(e.t2.codSymixLuva.isEmpty());
}

// The guard chosen on the maker's coupling takes the first material when it has none: on the
// choice, on the coupling supply, at a load whose row has none; "Sem" and a reset clear it.
TEST_P(EscopoVertical, ProtetorSemMaterialTomaOPrimeiro)
{
    if (!bancoDisponivel())
        return;
    EXPECT_EQ(estadoInicial().t2.materialProtetor, "");
    EstadoVertical e = carrega();
    e.t2.luva = Fornec::WQB;
    aplica(d(), e, Mudanca::FornecLuva);
    EXPECT_EQ(e.t2.materialProtetor, "") << "no guard yet";
    e.t2.luvaFabricante = "FALK";
    aplica(d(), e, Mudanca::LuvaFabricante);
    e.t2.comProtetor = true;
    // The material is filled in by this step, not by setting the flag, so the page has to report
    // the change before it saves.
    aplica(d(), e, Mudanca::Protetor);
    EXPECT_EQ(e.t2.materialProtetor, "Aço Carbono");
    grava(d(), kAdministrador, teste::lendo(d(), e));
    auto m = linhasGravadas(d(), 1);
    EXPECT_EQ(m.at("LUVA ELASTICA").value("CA2").toString(), "C");
    EXPECT_EQ(m.at("LUVA ELASTICA").value("CA3").toString(), "Aço Carbono");
    // The expected guard code is read from the coupling's own catalogue row, in the steel column,
    // because the material just filled in is carbon steel. It is trimmed so that padding in the
    // column does not break the comparison.
    const QString aco =
        db::scalar(d(), "SELECT COD_SYMIX_PROT_ACO FROM LUVA WHERE COD_SYMIX = ?", {e.t2.codSymixLuva}).toString().trimmed();
    ASSERT_TRUE(m.count("PROTETOR"));
    EXPECT_EQ(m.at("PROTETOR").value("CODIGO_SYMIX").toString(), aco);

    // A material chosen stays; "Sem" clears it.
    e.t2.materialProtetor = "Latão";
    aplica(d(), e, Mudanca::Protetor);
    // The default fills a gap and does not replace: brass is already there, so it is kept.
    EXPECT_EQ(e.t2.materialProtetor, "Latão");
    e.t2.comProtetor = false;
    aplica(d(), e, Mudanca::Protetor);
    EXPECT_EQ(e.t2.materialProtetor, "");
    // The guard kept while the coupling supply comes back to the maker.
    e.t2.comProtetor = true;
    e.t2.luva = Fornec::Cliente;
    aplica(d(), e, Mudanca::FornecLuva);
    // The guard flag stays true, but with the client's coupling its material is cleared.
    EXPECT_EQ(e.t2.materialProtetor, "");
    e.t2.luva = Fornec::WQB;
    aplica(d(), e, Mudanca::FornecLuva);
    // The first material comes back, not the brass chosen earlier, because the change to the
    // client had cleared it.
    EXPECT_EQ(e.t2.materialProtetor, "Aço Carbono");

    // A stored guard row without material: loaded with the first one, saved with its guard.
    db::exec(d(), "UPDATE ACESSORIO_LIN_PROPOSTA SET CA3 = NULL WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'LUVA ELASTICA'",
             {kNum});
    // The guard row is deleted too, so the one found after the save must have been written by that
    // save. The flag then has to come from the coupling row, whose CA2 still says "C".
    db::exec(d(), "DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'PROTETOR'", {kNum});
    EstadoVertical v = carrega();
    EXPECT_TRUE(v.t2.comProtetor);
    EXPECT_EQ(v.t2.materialProtetor, "Aço Carbono");
    grava(d(), kAdministrador, teste::lendo(d(), v));
    m = linhasGravadas(d(), 1);
    EXPECT_EQ(m.at("LUVA ELASTICA").value("CA3").toString(), "Aço Carbono");
    ASSERT_TRUE(m.count("PROTETOR"));
    EXPECT_EQ(m.at("PROTETOR").value("CODIGO_SYMIX").toString(), aco);
    // The reset: no guard, no material.
    zera(v);
    EXPECT_FALSE(v.t2.comProtetor);
    EXPECT_EQ(v.t2.materialProtetor, "");
}

// Why the power list and the coupling model list are empty or show nothing chosen.
TEST_P(EscopoVertical, ListasVaziasDizemPorque)
{
    if (!bancoDisponivel())
        return;
    // Follows the order of the page, supplier first and then maker, because the list of makers
    // depends on the supplier. An empty maker leaves the choice open.
    auto comLuva = [&](EstadoVertical& e, const char* fabricante) {
        e.t2.luva = Fornec::WQB;
        aplica(d(), e, Mudanca::FornecLuva);
        e.t2.luvaFabricante = QString::fromUtf8(fabricante);
        aplica(d(), e, Mudanca::LuvaFabricante);
    };
    // One row of the table below. The two reasons are independent of each other: the power list
    // can be in order while the coupling list is empty, and the other way round.
    struct Caso {
        const char* nome;
        std::function<void()> linha;                   // the line changed before the load
        std::function<void(EstadoVertical&)> escolhas; // the choices after the load
        MotivoLista potencias;
        MotivoLista modelos;
        const char* aviso; // a piece of the power list's message, or of the coupling's when the power has none
    };
    // Returns a function that runs later, in the loop. The pointer is captured by value, because
    // the parameter is gone once this lambda returns; the text it points to is a string literal
    // and lives on.
    auto linha = [&](const char* sql) { return [&, sql] { db::exec(d(), QString::fromUtf8(sql), {kNum}); }; };
    const auto nada = [] {};
    const auto nenhuma = [](EstadoVertical&) {};
    // When the power list has no choice and a coupling of ours is asked for, the coupling's reason
    // is SemPotencia, whatever emptied the powers. Where no coupling of ours is asked for, its
    // reason stays Nenhum even if the motor list is empty.
    const Caso casos[] = {
        {"a motor and a coupling chosen", nada, [&](EstadoVertical& e) { comLuva(e, "FALK"); }, MotivoLista::Nenhum,
         MotivoLista::Nenhum, ""},
        {"no motor of the maker at the class", linha("UPDATE LINHA_PROPOSTA SET ROTACAO_NOMINAL = 880 WHERE NUM_PROPOSTA = ?"),
         [&](EstadoVertical& e) { comLuva(e, "FALK"); }, MotivoLista::SemMotor, MotivoLista::SemPotencia,
         "Nenhum motor deste fabricante"},
        {"recommended power above every listed one", linha("UPDATE LINHA_PROPOSTA SET MOTOR_RECOMENDADO = 900 WHERE NUM_PROPOSTA = ?"),
         [&](EstadoVertical& e) { comLuva(e, "FALK"); }, MotivoLista::RecomendadaAcima, MotivoLista::SemPotencia, "900"},
        {"no speed", linha("UPDATE LINHA_PROPOSTA SET ROTACAO_NOMINAL = NULL WHERE NUM_PROPOSTA = ?"), nenhuma, MotivoLista::SemRotacao,
         MotivoLista::Nenhum, "não tem rotação"},
        {"speed outside the classes", linha("UPDATE LINHA_PROPOSTA SET ROTACAO_NOMINAL = 3700 WHERE NUM_PROPOSTA = ?"), nenhuma,
         MotivoLista::RotacaoForaDasClasses, MotivoLista::Nenhum, "3700"},
        {"no frequency", linha("UPDATE LINHA_PROPOSTA SET FREQUENCIA = '' WHERE NUM_PROPOSTA = ?"), nenhuma, MotivoLista::SemFrequencia,
         MotivoLista::Nenhum, "frequência"},
        {"no coupling maker chosen", nada, [&](EstadoVertical& e) { comLuva(e, ""); }, MotivoLista::Nenhum,
         MotivoLista::SemFabricanteLuva, "fabricante da luva"},
        {"no coupling for the motor", [&] { db::exec(d(), "UPDATE LUVA SET POTENCIA_LUVA = 0 WHERE LUVA_FABRICANTE = 'FALK'"); },
         [&](EstadoVertical& e) { comLuva(e, "FALK"); }, MotivoLista::Nenhum, MotivoLista::SemLuva, "Nenhuma luva"},
        {"speed outside the coupling classes", nada,
         [&](EstadoVertical& e) {
             // Changed after the load, so the motor lists were still built for 1750 and stay
             // filled. Only the coupling search sees 3700, which separates this case from the one
             // where the line itself has that speed.
             e.t1.rotacao = "3700";
             comLuva(e, "FALK");
         },
         MotivoLista::Nenhum, MotivoLista::RotacaoForaDasLuvas, "3700"},
        {"the client's motor and coupling", linha("UPDATE LINHA_PROPOSTA SET ROTACAO_NOMINAL = 880 WHERE NUM_PROPOSTA = ?"),
         [&](EstadoVertical& e) {
             // SULMOTOR has no motor at 880, so the list is empty, but a motor and coupling from
             // the client need no choice from our lists and therefore no explanation.
             e.t1.fornecMotor = Fornec::Cliente;
             e.t2.luva = Fornec::Cliente;
         },
         MotivoLista::Nenhum, MotivoLista::Nenhum, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The line's changes are rolled back for the next case.
        const db::Transaction t(d());
        // The line has to change before the load that reads it, and the choices need the loaded
        // state; swapping the steps would test the default line.
        c.linha();
        EstadoVertical e = carrega();
        c.escolhas(e);
        const Motivo p = motivoPotencias(e);
        const Motivo l = motivoModelosLuva(e);
        EXPECT_EQ(p.codigo, c.potencias);
        EXPECT_EQ(l.codigo, c.modelos);
        // A message goes with a reason and is absent without one, so the page can rely on either.
        EXPECT_EQ(p.aviso.vazia(), c.potencias == MotivoLista::Nenhum);
        EXPECT_EQ(l.aviso.vazia(), c.modelos == MotivoLista::Nenhum);
        // The message about the power comes first, since a missing power is also what empties the
        // coupling list. For a case that expects no message the searched piece is empty, and an
        // empty piece is found in any text.
        const QString aviso = (p.aviso.vazia() ? l.aviso : p.aviso).texto();
        EXPECT_TRUE(aviso.contains(QString::fromUtf8(c.aviso))) << aviso.toStdString();
    }
    // No line loaded: nothing to say.
    EXPECT_EQ(motivoPotencias(estadoInicial()).codigo, MotivoLista::Nenhum);
    EXPECT_EQ(motivoModelosLuva(estadoInicial()).codigo, MotivoLista::Nenhum);
}

// ---------------------------------------------------------------------------------------------
// Save

// A line whose stored codes are spelled as other installations spell them (other case, no accents)
// loads the same choices: saved untouched, it writes exactly the rows of the line stored in this
// installation's spelling.
TEST_P(EscopoVertical, CodigosEmOutraGrafiaLidosComoOsNossos)
{
    gravaComTudo();
    // The function passed in loads the line from the database and saves it with no change in
    // between, so a spelling the load does not recognise would turn up as a lost or altered row.
    teste::confereCodigosEmOutraGrafia(d(), kNum, "0", 1, [&] { grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
    // The factors and discounts of the price sheet stay too.
    teste::confereFatoresDaPlanilhaMantidos(d(), kNum, "0", 1, [&] { grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
}

// A price typed on the price sheet for a row the save does not price (OUTROS2) stays through an
// untouched save; a row the save prices (MOTOR) takes its price again, named with both prices.
TEST_P(EscopoVertical, PrecoDaPlanilhaMantidoNaGravacao)
{
    gravaComTudo();
    // The result of the save is returned here, because the helper also checks what the save
    // reports about the price it replaced.
    teste::conferePrecoDaPlanilha(d(), kNum, "0", 1, "OUTROS2", "MOTOR", [&] { return grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
}

// A quantity typed on the price sheet for any row but the pump stays through an untouched save, and
// so does the line's price.
TEST_P(EscopoVertical, QuantidadeDaPlanilhaMantidaNaGravacao)
{
    gravaComTudo();
    // Again a plain load and save: quantities typed elsewhere must survive because the load reads
    // them, not because the state still remembers them.
    teste::confereQuantidadesDaPlanilha(d(), kNum, "0", 1, [&] { return grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
}

TEST_P(EscopoVertical, VinteEQuatroLinhas)
{
    if (!bancoDisponivel())
        return;
    EstadoVertical e = carrega();
    escolheTudo(d(), e);
    const Gravacao g = grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto m = linhasGravadas(d(), 1);
    // The keys come back sorted, so the list is in alphabetical order and a new kind of row has to
    // be entered at its place, with the counts of 24 and 25 adjusted as well.
    EXPECT_EQ(chaves(m), (QStringList{"ANEL FUNDACAO", "BOMBA", "BOMBA DE GRAXA", "COLUNA", "CONE DE ENTRADA", "CRIVO DE SUCCAO",
                                      "DESENHOS", "DISP. LUB. AGUA", "LANTERNA", "LUBRIF. PARA OLEO", "LUVA ELASTICA", "MANIFOLD",
                                      "MANOMETRO", "MOTOR", "OUTROS1", "OUTROS2", "OUTROS3", "PINTURA", "PROTETOR", "SERVICO CONJUGACAO",
                                      "SUPMONTAGEM", "TESTES E ENSAIOS", "TRILHO FUNDACAO", "TUBO ELEVACAO"}));
    EXPECT_EQ(g.linhas, 24);
    // Holds for every row: the family belongs to the row's key, and a row saved for the first time
    // starts with the neutral factor 1.
    for (const auto& [k, r] : m) {
        EXPECT_EQ(r.value("TIPO_DATASHEET").toString(), "V") << k.toStdString();
        EXPECT_DOUBLE_EQ(r.value("FATOR").toDouble(), 1) << k.toStdString();
    }
    // Looks the row up with at, which throws when the key is missing, so an absent row ends the
    // test instead of being read as empty text.
    auto txt = [&](const char* k, const char* c) { return m.at(QString::fromLatin1(k)).value(QLatin1String(c)).toString(); };
    auto num = [&](const char* k, const char* c) { return m.at(QString::fromLatin1(k)).value(QLatin1String(c)).toDouble(); };
    // Pump: its code, priced, also written into the line.
    const QString codBomba = txt("BOMBA", "CODIGO_SYMIX");
    EXPECT_FALSE(codBomba.isEmpty());
    EXPECT_EQ(txt("BOMBA", "DESCRICAO"), "BOMBEADOR");
    EXPECT_DOUBLE_EQ(num("BOMBA", "VALOR_UNITARIO"), preco(d(), codBomba));
    // The pump row takes the line's number of pumps, 2 in the default line.
    EXPECT_DOUBLE_EQ(num("BOMBA", "QUANTIDADE"), 2);
    // The pump code is kept twice, in the accessory row and in the line, and a save has to write
    // both alike.
    EXPECT_EQ(db::scalar(d(), "SELECT BOMBA_COD_SYMIX FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(), codBomba);
    // Motor: code, price and the fourteen attributes.
    EXPECT_EQ(txt("MOTOR", "CODIGO_SYMIX"), e.t1.codSymixMotor);
    EXPECT_DOUBLE_EQ(num("MOTOR", "VALOR_UNITARIO"), preco(d(), e.t1.codSymixMotor));
    EXPECT_EQ(txt("MOTOR", "CA1"), "WQB");
    EXPECT_EQ(txt("MOTOR", "CA2"), "50");
    EXPECT_EQ(txt("MOTOR", "CA4"), "SULMOTOR");
    EXPECT_EQ(txt("MOTOR", "CA5"), "1750");
    // Text columns: poles, speed and power are compared as the strings shown on the page, not as
    // numbers.
    EXPECT_EQ(txt("MOTOR", "CA7"), "4");
    EXPECT_EQ(txt("MOTOR", "CA11"), "V1");
    EXPECT_EQ(txt("MOTOR", "CA12"), "Sólido");
    EXPECT_EQ(txt("MOTOR", "CA14"), "ZONA 2");
    // Coupling and its guard.
    EXPECT_EQ(txt("LUVA ELASTICA", "CODIGO_SYMIX"), e.t2.codSymixLuva);
    EXPECT_DOUBLE_EQ(num("LUVA ELASTICA", "VALOR_UNITARIO"), preco(d(), e.t2.codSymixLuva));
    EXPECT_EQ(txt("LUVA ELASTICA", "CA2"), "C");
    EXPECT_EQ(txt("LUVA ELASTICA", "CA3"), "Latão");
    EXPECT_EQ(txt("LUVA ELASTICA", "CA4"), "FALK");
    EXPECT_EQ(txt("LUVA ELASTICA", "CA5"), e.t2.luvaModelo);
    // The brass code, since escolheTudo chose Latão; with carbon steel the save would take the
    // other guard code of the same coupling.
    EXPECT_EQ(txt("PROTETOR", "CODIGO_SYMIX"), "PRT0102");
    EXPECT_DOUBLE_EQ(num("PROTETOR", "VALOR_UNITARIO"), preco(d(), "PRT0102"));
    // Items with their attributes.
    EXPECT_EQ(txt("BOMBA DE GRAXA", "CA2"), "LINCOLN");
    EXPECT_EQ(txt("BOMBA DE GRAXA", "CA8"), "220");
    EXPECT_EQ(txt("CRIVO DE SUCCAO", "CA2"), "CESTO");
    EXPECT_EQ(txt("LUBRIF. PARA OLEO", "CA5"), "S");
    EXPECT_EQ(txt("PINTURA", "CA1"), "N-2912");
    EXPECT_EQ(txt("PINTURA", "DESCRICAO"), "Pintura Especial");
    EXPECT_EQ(txt("SUPMONTAGEM", "DESCRICAO"), "Supervisão de Montagem");
    EXPECT_EQ(txt("SERVICO CONJUGACAO", "DESCRICAO"), "Serviço de Conjugação");
    EXPECT_EQ(txt("TESTES E ENSAIOS", "CA1"), "COM");
    EXPECT_EQ(txt("DESENHOS", "DESCRICAO"), "JOGO DE DESENHOS");
    // One set of drawings for the line, whatever the number of pumps; the column and similar items
    // are not the place to look for this exception.
    EXPECT_DOUBLE_EQ(num("DESENHOS", "QUANTIDADE"), 1);
    EXPECT_EQ(txt("COLUNA", "CA1"), "WQB");
    EXPECT_DOUBLE_EQ(num("COLUNA", "VALOR_UNITARIO"), 0);
    // Other items: without quantity the pumps, never priced.
    EXPECT_DOUBLE_EQ(num("OUTROS1", "QUANTIDADE"), 2);
    EXPECT_EQ(txt("OUTROS1", "CODIGO_SYMIX"), "VG-100");
    EXPECT_DOUBLE_EQ(num("OUTROS2", "QUANTIDADE"), 3);
    EXPECT_DOUBLE_EQ(num("OUTROS3", "VALOR_UNITARIO"), 0);
}

// What the client supplies is kept, marked his and without a price, so that the pages reopen on
// it and every page names it his; what is not included writes no row.
TEST_P(EscopoVertical, DoClienteSemPrecoENenhumaLinhaDoNaoIncluso)
{
    if (!bancoDisponivel())
        return;
    EstadoVertical e = carrega();
    // Read before the supplier changes, to show that the code of the motor is kept when the client
    // supplies it.
    const QString codigo = e.t1.codSymixMotor;
    ASSERT_FALSE(codigo.isEmpty());
    e.t1.fornecMotor = Fornec::Cliente;
    e.t1.coluna = Fornec::Cliente;
    e.t2.luva = Fornec::Cliente;
    // The guard is asked for together with the client's coupling, a combination that must not
    // produce a guard row.
    e.t2.comProtetor = true;
    e.t2.materialProtetor = "Aço Carbono";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    auto m = linhasGravadas(d(), 1);
    ASSERT_TRUE(m.count("MOTOR"));
    EXPECT_EQ(m.at("MOTOR").value("CA1").toString(), "CLIENTE");
    EXPECT_EQ(m.at("MOTOR").value("CODIGO_SYMIX").toString(), codigo);
    // NULL and not 0: a price of 0 is what our own items without a catalogue price get, while NULL
    // marks something that is not ours to price.
    EXPECT_TRUE(m.at("MOTOR").value("VALOR_UNITARIO").isNull());
    for (const char* chave : {"COLUNA", "LUVA ELASTICA"}) {
        ASSERT_TRUE(m.count(chave)) << chave;
        EXPECT_EQ(m.at(chave).value("CA1").toString(), "CLIENTE") << chave;
        EXPECT_TRUE(m.at(chave).value("VALOR_UNITARIO").isNull()) << chave;
        EXPECT_EQ(m.at(chave).value("CODIGO_SYMIX").toString(), "") << chave;
    }
    EXPECT_FALSE(m.count("PROTETOR")) << "a guard only with the maker's coupling";

    e.t1.fornecMotor = Fornec::NaoIncluso;
    e.t1.coluna = Fornec::NaoIncluso;
    e.t2.luva = Fornec::NaoIncluso;
    // The second save goes over the rows of the first, so it also shows that rows no longer wanted
    // are removed.
    grava(d(), kAdministrador, teste::lendo(d(), e));
    m = linhasGravadas(d(), 1);
    EXPECT_FALSE(m.count("MOTOR"));
    // The pump is the one row left when nothing is included, because it does not depend on a
    // choice on the pages.
    EXPECT_EQ(chaves(m), QStringList{"BOMBA"});
}

TEST_P(EscopoVertical, ProtetorSoComCodigoDaLuva)
{
    if (!bancoDisponivel())
        return;
    EstadoVertical e = carrega();
    escolheTudo(d(), e);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    ASSERT_TRUE(linhasGravadas(d(), 1).count("PROTETOR"));
    // A coupling without guard code: no guard row, not the one of the save before.
    db::exec(d(), "UPDATE LUVA SET COD_SYMIX_PROT_LATAO = NULL WHERE COD_SYMIX = ?", {e.t2.codSymixLuva});
    // The state is the same as before; the changed catalogue alone decides. The save reads the
    // guard code from the LUVA table, finds none, and must also remove the guard row that the
    // earlier save had left.
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_FALSE(linhasGravadas(d(), 1).count("PROTETOR"));
    // No coupling found: the coupling row carries no code and no guard row is written.
    e.t1.rotacao = "3700";
    aplica(d(), e, Mudanca::LuvaFabricante);
    // Set back without running the cascade, so the speed is valid again while the coupling list
    // and code stay empty. That isolates the missing coupling as the reason for having no guard.
    e.t1.rotacao = "1750";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto m = linhasGravadas(d(), 1);
    EXPECT_EQ(m.at("LUVA ELASTICA").value("CODIGO_SYMIX").toString(), "");
    EXPECT_FALSE(m.count("PROTETOR"));
}

TEST_P(EscopoVertical, GravarDuasVezesDeixaUmConjuntoEOsTestes)
{
    if (!bancoDisponivel())
        return;
    EstadoVertical e = carrega();
    escolheTudo(d(), e);
    // A row of the same line and table that the scope pages do not write. Replacing the scope's
    // rows must leave it alone.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA, QUANTIDADE, VALOR_UNITARIO, PERC_DESCONTO, FATOR) VALUES (?, '0', 1, 'V', 'PCQ 01', 1, 0, 0, 1)",
             {kNum});
    grava(d(), kAdministrador, teste::lendo(d(), e));
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The 24 rows of a full scope and the foreign one. Rows added twice would give 49.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 25);
    EXPECT_TRUE(linhasGravadas(d(), 1).count("PCQ 01"));
}

TEST_P(EscopoVertical, CarregarOutraLinhaEVoltarRestauraTudo)
{
    if (!bancoDisponivel())
        return;
    // Differs from the first line in model, size, speed and power, so that values left over from
    // the other line would stand out.
    LinhaTeste outra;
    outra.item = 2;
    outra.modelo = "WQB-VT";
    outra.tamanho = "VT100-3";
    outra.rotacao = 3500;
    outra.potenciaAbsorvida = 20;
    outra.motorRecomendado = 25.0;
    insereLinha(d(), "0", outra);

    EstadoVertical e = carrega();
    escolheTudo(d(), e);
    // From here on, choices that are not the first of their list: a load that fell back on the
    // defaults would give another maker, voltage and possibly another coupling model.
    e.t1.fabricante = "WEG/STANDARD";
    aplica(d(), e, Mudanca::Fabricante);
    e.t1.voltagem = "440";
    aplica(d(), e, Mudanca::Voltagem);
    e.t2.luvaModelo = e.t2.luvaModelos.back().modelo;
    aplica(d(), e, Mudanca::LuvaModelo);
    grava(d(), kAdministrador, teste::lendo(d(), e));

    // Another line, never saved: nothing of the first one stays.
    const EstadoVertical o = carrega(2);
    EXPECT_EQ(o.t1.bombaGraxa, Fornec::NaoIncluso);
    EXPECT_EQ(o.t1.coluna, Fornec::NaoIncluso);
    EXPECT_EQ(o.t1.classArea, "");
    EXPECT_EQ(o.t2.luva, Fornec::NaoIncluso);
    EXPECT_FALSE(o.t2.testes);
    EXPECT_EQ(o.t2.pintura, Pintura::Padrao);
    EXPECT_EQ(o.t1.outros[0].descricao, "");
    EXPECT_EQ(o.t1.rotacao, "3500");
    // 3500 rpm at 60 Hz is a two-pole motor (3600 rpm without slip), against four poles on the
    // first line.
    EXPECT_EQ(o.t1.polos, "2");

    // Back: everything as saved, codes from the stored rows.
    const EstadoVertical v = carrega(1);
    EXPECT_EQ(v.t1.fornecMotor, Fornec::WQB);
    EXPECT_EQ(v.t1.fabricante, e.t1.fabricante);
    EXPECT_EQ(v.t1.potencia, e.t1.potencia);
    EXPECT_EQ(v.t1.protecao, e.t1.protecao);
    EXPECT_EQ(v.t1.carcaca, e.t1.carcaca);
    EXPECT_EQ(v.t1.voltagem, "440");
    EXPECT_EQ(v.t1.codSymixMotor, e.t1.codSymixMotor);
    EXPECT_EQ(v.t1.pesoMotor, e.t1.pesoMotor);
    EXPECT_EQ(v.t1.polos, e.t1.polos);
    EXPECT_EQ(v.t1.eixo, "Sólido");
    EXPECT_EQ(v.t1.classArea, "ZONA 2");
    EXPECT_TRUE(v.t1.voltagens.contains("440"));
    EXPECT_EQ(v.t1.bombaGraxa, Fornec::WQB);
    EXPECT_EQ(v.t1.fabrBG, "LINCOLN");
    EXPECT_EQ(v.t1.voltBG, "220");
    EXPECT_EQ(v.t1.pressLub, "2");
    EXPECT_EQ(v.t1.gotej, "S");
    EXPECT_EQ(v.t1.coluna, Fornec::WQB);
    EXPECT_EQ(v.t1.tuboElevacao, Fornec::WQB);
    EXPECT_EQ(v.t1.lanterna, Fornec::WQB);
    EXPECT_EQ(v.t1.manifold, Fornec::WQB);
    EXPECT_EQ(v.t1.outros[0].descricao, "VALVULA GAVETA");
    // The quantity was saved from an empty field, so the number of pumps that was stored comes
    // back and not the empty text.
    EXPECT_EQ(v.t1.outros[0].quantidade, "2");
    EXPECT_EQ(v.t1.outros[2].codigo, "VR-1");
    EXPECT_EQ(v.t2.crivo, Fornec::WQB);
    EXPECT_EQ(v.t2.tipoCrivo, "CESTO");
    EXPECT_EQ(v.t2.tipoCone, "CONE-1");
    EXPECT_EQ(v.t2.tipoTrilho, "U6");
    EXPECT_EQ(v.t2.tipoManometro, "GLICERINA");
    EXPECT_EQ(v.t2.anel, Fornec::WQB);
    EXPECT_TRUE(v.t2.testes);
    EXPECT_TRUE(v.t2.desenhos);
    EXPECT_TRUE(v.t2.supMontagem);
    EXPECT_TRUE(v.t2.conjugacao);
    EXPECT_EQ(v.t2.luva, Fornec::WQB);
    EXPECT_TRUE(v.t2.comProtetor);
    EXPECT_EQ(v.t2.materialProtetor, "Latão");
    EXPECT_EQ(v.t2.luvaFabricante, "FALK");
    EXPECT_EQ(v.t2.luvaModelo, e.t2.luvaModelo);
    EXPECT_EQ(v.t2.codSymixLuva, e.t2.codSymixLuva);
    EXPECT_EQ(v.t2.pesoLuva, e.t2.pesoLuva);
    EXPECT_EQ(v.t2.pintura, Pintura::Especial);
    EXPECT_EQ(v.t2.normaPintura, "N-2912");
    // Saved again unchanged: the same rows.
    std::map<QString, QString> antes;
    // Code and price are joined into one text per row, so that a single comparison of the two maps
    // covers missing rows, extra rows and changed values.
    for (const auto& [k, r] : linhasGravadas(d(), 1))
        antes[k] = r.value("CODIGO_SYMIX").toString() + "|" + r.value("VALOR_UNITARIO").toString();
    // Saves v, the state read from the database, and not e; otherwise a field lost at the load
    // would go unnoticed.
    grava(d(), kAdministrador, teste::lendo(d(), v));
    std::map<QString, QString> depois;
    for (const auto& [k, r] : linhasGravadas(d(), 1))
        depois[k] = r.value("CODIGO_SYMIX").toString() + "|" + r.value("VALOR_UNITARIO").toString();
    EXPECT_EQ(antes, depois);
}

TEST_P(EscopoVertical, ListaELinhaPorNumeroEVersao)
{
    if (!bancoDisponivel())
        return;
    // The same number in another currency: lines and prices must follow the version and not the
    // number alone.
    insereProposta(d(), kNum, "1", QStringLiteral("US$"));
    LinhaTeste l;
    l.item = 3;
    insereLinha(d(), "1", l);
    LinhaTeste h;
    h.item = 2;
    h.familia = "H";
    insereLinha(d(), "0", h);
    EXPECT_EQ(cabecalho(d(), kAdministrador, kNum, "0", "V").linhas, std::vector<int>{1});
    EXPECT_EQ(cabecalho(d(), kAdministrador, kNum, "1", "V").linhas, std::vector<int>{3});
    // A line of another family is refused and leaves no line loaded.
    const Carga c = carregaLinha(d(), kAdministrador, kNum, "0", 2);
    EXPECT_EQ(c.resultado, ResultadoCarga::OutraFamilia);
    EXPECT_EQ(c.aviso.texto(), "TipoDataSheet não é Vertical.");
    EXPECT_TRUE(exigeLinha(c.estado).has_value());
    // The refused load returned a state without a line, and a save of such a state must fail
    // rather than write rows under an empty key.
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), c.estado)), db::DbError);
    // The version's own currency prices the rows.
    EstadoVertical v1 = carrega(3, "1");
    grava(d(), kAdministrador, teste::lendo(d(), v1));
    const auto m = linhasGravadas(d(), 3, "1");
    EXPECT_DOUBLE_EQ(m.at("BOMBA").value("VALOR_UNITARIO").toDouble(), preco(d(), m.at("BOMBA").value("CODIGO_SYMIX").toString(), "PRECO_UNITARIO_USS"));
    // Version "0" was not saved here; its line must have no rows although it shares the proposal
    // number.
    EXPECT_TRUE(linhasGravadas(d(), 1, "0").empty());
}

TEST_P(EscopoVertical, LinhaForaDoVortiga)
{
    if (!bancoDisponivel())
        return;
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET TIPO_SELECAO = 'F' WHERE NUM_PROPOSTA = ?", {kNum});
    const Carga c = carregaLinha(d(), kAdministrador, kNum, "0", 1);
    EXPECT_EQ(c.resultado, ResultadoCarga::ForaDoVortiga);
    EXPECT_EQ(c.aviso.texto(), "Este item não foi feito no Vortiga.");
    EXPECT_FALSE(c.estado.linhaCarregada);
}

TEST_P(EscopoVertical, QuantidadeInvalidaNaoGravaNada)
{
    if (!bancoDisponivel())
        return;
    EstadoVertical e = carrega();
    // A first valid save gives the refused one something that it could have damaged.
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList antes = chaves(linhasGravadas(d(), 1));
    // A word in the quantity field. It is refused as a wrong entry, with an exception of its own
    // and not a database error, and the rows stored before must still be there.
    e.t1.outros[1] = {"dois", "JUNTA", ""};
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), e)), EntradaInvalida);
    EXPECT_EQ(chaves(linhasGravadas(d(), 1)), antes);
}

TEST_P(EscopoVertical, GatilhoQueRecusaUmaLinhaNaoMudaNada)
{
    if (!bancoDisponivel())
        return;
    EstadoVertical e = carrega();
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // A marker in place of the real pump code. The save overwrites this column, so finding the
    // marker afterwards shows that the change to the line was undone together with the rows.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET BOMBA_COD_SYMIX = 'ANTIGO' WHERE NUM_PROPOSTA = ?", {kNum});
    const QStringList antes = chaves(linhasGravadas(d(), 1));
    teste::recusaAcessorio(banco, "MOTOR");
    // Without these choices the refused save would aim at the same set of rows as before, and the
    // comparison of the keys could not tell an undone save from a finished one.
    escolheTudo(d(), e);
    const QString erro = teste::mensagemDeErro([&] { grava(d(), kAdministrador, teste::lendo(d(), e)); });
    EXPECT_TRUE(erro.contains("MOTOR")) << erro.toStdString();
    // The message has to name the row that was refused and also say that nothing was saved.
    EXPECT_TRUE(erro.contains("não foi gravado")) << erro.toStdString();
    EXPECT_EQ(chaves(linhasGravadas(d(), 1)), antes);
    EXPECT_EQ(db::scalar(d(), "SELECT BOMBA_COD_SYMIX FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(), "ANTIGO");
    // The database is usable afterwards.
    e.t1.fornecMotor = Fornec::NaoIncluso;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_TRUE(linhasGravadas(d(), 1).count("COLUNA"));
}

TEST_P(EscopoVertical, DireitosNaCargaNaGravacaoENaExclusao)
{
    if (!bancoDisponivel())
        return;
    EstadoVertical e = carrega();
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The number of rows before the refused actions; the last check compares with it, so that a
    // refused save or delete that still changed the rows would show.
    const int linhas = conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    // The two authors differ in their code: the one with "9" has no access to the proposal, the
    // one with "1" does.
    const propostas::Autor outro{QStringLiteral("outro"), QStringLiteral("C"), QStringLiteral("9")};
    const propostas::Autor dono{QStringLiteral("dono"), QStringLiteral("C"), QStringLiteral("1")};
    using propostas::MotivoRecusa;
    EXPECT_EQ(motivoRecusa([&] { carregaLinha(d(), outro, kNum, "0", 1); }), MotivoRecusa::SemAcesso);
    EXPECT_EQ(motivoRecusa([&] { grava(d(), outro, teste::lendo(d(), e)); }), MotivoRecusa::SemAcesso);
    EXPECT_EQ(motivoRecusa([&] { exclui(d(), outro, chave(1), escopo::leLidoDaLinha(d(), chave(1))); }), MotivoRecusa::SemAcesso);
    db::exec(d(), "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kNum});
    // The status blocks changes, not reading: the author with access can still load the line, and
    // the refusal below gives the status as its reason and not a lack of access.
    EXPECT_EQ(motivoRecusa([&] { carregaLinha(d(), dono, kNum, "0", 1); }), std::nullopt);
    EXPECT_EQ(motivoRecusa([&] { grava(d(), dono, teste::lendo(d(), e)); }), MotivoRecusa::Status);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), linhas);
}

TEST_P(EscopoVertical, ExcluirApagaTudoMenosOCodigoDaBomba)
{
    if (!bancoDisponivel())
        return;
    EstadoVertical e = carrega();
    escolheTudo(d(), e);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // Read before the delete for comparison. The code belongs to the line, not to the scope rows,
    // so deleting the scope leaves it in place.
    const QString cod = db::scalar(d(), "SELECT BOMBA_COD_SYMIX FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString();
    exclui(d(), kAdministrador, chave(1), escopo::leLidoDaLinha(d(), chave(1)));
    EXPECT_TRUE(linhasGravadas(d(), 1).empty());
    EXPECT_EQ(db::scalar(d(), "SELECT BOMBA_COD_SYMIX FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(), cod);
}

TEST_P(EscopoVertical, OutrosItensOferecidos)
{
    if (!bancoDisponivel())
        return;
    // The list offers names for the free items. Names such as the test rows "PCQ 01" must not
    // appear in it for the vertical family.
    const QStringList l = outrosAcessorios(d(), "V");
    EXPECT_TRUE(l.contains("COLUNA"));
    EXPECT_FALSE(l.contains("DESENHO"));
    EXPECT_FALSE(l.contains("PCQ 01"));
    EXPECT_FALSE(l.contains("GAXETA"));
}

// Runs each test of the suite once per database backend. This covers the TEST_P defined further
// down as well, because googletest combines tests and parameters when the run starts, not in the
// order of the source.
INSTANTIATE_TEST_SUITE_P(Bancos, EscopoVertical, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
INSTANTIATE_TEST_SUITE_P(Bancos, MigracaoVertical, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// Every number field of both screens, typed in Portuguese and in English, is stored, shown again
// and read back alike (the coupling weight typed is the line's); the absorbed power and frequency
// only choose the motor lists. "1e3", "-3", "1.5" and letters are refused naming the field.
TEST_P(EscopoVertical, NumerosDigitadosEmCadaCampo)
{
    if (!bancoDisponivel())
        return;
    // The shared helper knows nothing of this page; the functions below tell it how to load, list
    // the number fields, fill the page, save and check the entries.
    teste::NumerosDaPagina<EstadoVertical> p;
    p.carrega = [&] { return carrega(); };
    p.numeros = [](const EstadoVertical& e) { return numeros(e); };
    // Chooses everything first, since the numbers of an item that is not included would not be
    // stored and could not be read back.
    p.prepara = [&](EstadoVertical& e) { escolheTudo(d(), e); };
    p.grava = [&](const EstadoVertical& e) { grava(d(), kAdministrador, teste::lendo(d(), e)); };
    p.verifica = [](const EstadoVertical& e) { verificaEntradas(e); };
    // The speed is given a fixed value because it steers the search for the coupling: 1750 lies in
    // a class, while an arbitrary number could empty the list.
    p.valores = {{QStringLiteral("eRotacao"), 1750}};
    // These two fields are read from the line and not written back by a save, so the helper must
    // not expect a typed value to return.
    p.naoGuardados = {QStringLiteral("ePot_Abs"), QStringLiteral("eFrequencia")};
    teste::confereNumeros(p);
}
