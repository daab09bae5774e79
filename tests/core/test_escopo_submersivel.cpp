// The scope of supply of a submersible (drainage) line: the motor catalogues and their demo rows,
// the migration of a version-10 database, the rules and look-ups of the two pages, the load of a
// line, the save of its rows with the SUBMERSIVEL and LINHA_PROPOSTA updates, the delete, rights
// and refused saves; on SQLite and (when configured) PostgreSQL.
#include "db/Migracoes.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "proposals/Acessorios.h"
#include "scope/Comum.h"
#include "scope/Horizontal.h"
#include "scope/ListaDesenhos.h"
#include "scope/PrecoTestesDesenhos.h"
#include "scope/ProgramaTestes.h"
#include "scope/Submersivel.h"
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
using namespace vortiga::escopo::submersivel;
using vortiga::escopo::EntradaInvalida;
using vortiga::escopo::Pintura;
using vortiga::escopo::ResultadoCarga;
using teste::BancoTeste;
using teste::conta;
using teste::ca;
using teste::campo;
using teste::chaves;
using teste::kAdministrador;
using teste::motivoRecusa;

namespace {

const QString kNum = QStringLiteral("T4001");
// The series must have rows in CONSTRUTIVOS, BOMBA_MOTORSUB and BOMBA_SYMIX, which
// CatalogosDeDemonstracao checks. The look-up and save tests take their motors, pump codes and
// painting codes from those rows and would find nothing for a series without them.
const QString kSerie = QStringLiteral("WQB-DRENO");

// The defaults describe a line the submersible scope accepts: family "B", selection type "A" and a
// row in SUBMERSIVEL. A test changes just the field it is about, so LinhasRecusadas gets its
// refusals from a family "H", a selection type "F" and a missing family row, with the rest of the
// line valid.
struct LinhaTeste {
    int item = 1;
    QString familia = QStringLiteral("B");
    QString modelo = kSerie;
    QString tamanho = QStringLiteral("D65-140");
    QVariant rotacao = 3500;
    // This is the lower bound of the motors offered: potenciasMotor leaves out powers below the
    // absorbed one. With 2.9 a motor of 4 is still large enough, and many tests choose that power.
    QVariant potenciaAbsorvida = 2.9;
    // A null variant that still has the type double, so the insert binds NULL and not 0. The load
    // then finds no recommended motor and leaves the page's power empty, which
    // CargaDeUmaLinhaNuncaGravada relies on.
    QVariant motorRecomendado = QVariant(QMetaType(QMetaType::Double));
    QVariant temperatura = 20;
    int qtd = 2;
    QString tipoSelecao = QStringLiteral("A");
    // With false no SUBMERSIVEL row is inserted. For a line of family "B" the load still answers
    // Carregada, but leaves linhaCarregada false and the save refuses the state.
    bool familiaRow = true;
};

// The default status 'RE' lets the tests save; DireitosNaCargaNaGravacaoENaExclusao changes it to
// 'EM' to have the save and the delete refused. The currency 'R$' is the one the price test passes
// to precoTestes and precoDesenhos, so both sides of its comparison are in the same money.
void insereProposta(const QSqlDatabase& d, const QString& versao = QStringLiteral("0"), const QString& status = QStringLiteral("RE"))
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_FANTASIA, STATUS, MOEDA, COD_COORDENADOR, COD_ORCAMENTISTA) "
             "VALUES (?, ?, 'SANEAMENTO SUL', ?, 'R$', '12', '77')",
             {kNum, versao, status});
}

// The frequency '60', the materials 'FF' and the connection 'F' are fixed in the SQL because the
// catalogue queries of the tests ask for those same values; changing one here means changing the
// query in CodigoDaBombaPorFasesEPintura too. The bound values follow the order of the question
// marks, which skip the fixed columns.
void insereLinha(const QSqlDatabase& d, const LinhaTeste& l, const QString& versao = QStringLiteral("0"))
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, TAMANHO, "
             "TAG, QTD_BOMBAS, FREQUENCIA, ROTACAO_NOMINAL, POTENCIA_ABSORVIDA_NOMINAL, MOTOR_RECOMENDADO, TEMPERATURA_OPERACAO, "
             "COMB_MATLS, ROSCADA_FLANGEADA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '60', ?, ?, ?, ?, 'FF', 'F')",
             {kNum, versao, l.item, l.familia, l.tipoSelecao, l.modelo, l.tamanho, QStringLiteral("EE-%1").arg(l.item), l.qtd,
              l.rotacao, l.potenciaAbsorvida, l.motorRecomendado, l.temperatura});
    if (l.familiaRow)
        db::exec(d, "INSERT INTO SUBMERSIVEL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET) VALUES (?, ?, ?, ?)",
                 {kNum, versao, l.item, l.familia});
}

// The key is tied to version "0" and family "B". A line of another version, such as those of
// ListasPorNumeroEVersao, needs a key of its own.
ChaveLinha chave(int item) { return {kNum, QStringLiteral("0"), item, QStringLiteral("B")}; }

// The accessory rows of line `item` of the test proposal.
teste::LinhasGravadas linhasGravadas(const QSqlDatabase& d, int item = 1, const QString& versao = QStringLiteral("0"))
{
    // The call needs its namespace: unqualified, the name would find this very function, whose
    // parameters don't match. The result is looked up by accessory name, as in m.count("PCQ 01").
    return teste::linhasGravadas(d, kNum, versao, item);
}

double numeroDe(const std::map<QString, QSqlRecord>& m, const char* chave, const char* coluna)
{
    const auto it = m.find(QLatin1String(chave));
    return it == m.end() ? -1 : it->second.value(QLatin1String(coluna)).toDouble();
}

// Every field of a row, for comparing what two states would write.
QString textoLinha(const Reg_Aces& r)
{
    // Five named fields come first and then CA1 to CA15, twenty texts in a fixed order. The
    // separator keeps an empty field visible, so a value that moved from one CA to its neighbour
    // gives a different text.
    QStringList l{r.ACESSORIO_PARA_BOMBA, r.DESCRICAO, r.QUANTIDADE, r.VALOR_UNITARIO, r.CODIGO_SYMIX};
    for (int i = 1; i <= 15; ++i)
        l << r.ca(i);
    return l.join(QLatin1Char('|'));
}

// The order of the rows is kept, so comparing two of these lists also compares the order in which
// the rows would be written.
QStringList textos(const std::vector<Reg_Aces>& v)
{
    QStringList l;
    for (const Reg_Aces& r : v)
        l << textoLinha(r);
    return l;
}

// A full scope: every choice included, every field filled in.
void preencheTudo(Estado& e)
{
    // The references make the assignments below write straight into the caller's state. The motor
    // itself is not filled in here: after this call a test that needs one must run aplica with
    // Mudanca::Motor, which looks it up for the new choice, and then ativaPagina2 before it saves.
    Pagina1& p = e.p1;
    Pagina2& q = e.p2;
    // A loaded line has a list of offered powers and takes the first. The rule tests pass a state
    // that never came from the database, whose list is empty, and "4" stands in so that the field
    // is filled there too.
    p.potencia = p.potencias.isEmpty() ? QStringLiteral("4") : p.potencias.first();
    p.tensao = QStringLiteral("380T");
    p.seguranca = Seguranca::Explosao;
    p.kit = Fornec::Incluso;
    p.tipoKit = TipoKit::Movel;
    p.cabo = Fornec::Incluso;
    // Lengths are kept as typed text and multiplied by the pumps at the save. On the fixture's
    // line of 2 pumps, "12" gives the cable a quantity of 24 and "5" gives the chain 10.
    p.caboComprimento = "12";
    p.caboCodigo = "2070004";
    p.corrente = Fornec::Incluso;
    p.correnteComprimento = "5";
    p.correnteMaterial = "Aço Inox";
    p.correnteCodigo = "2071002";
    p.mangueira = Fornec::Incluso;
    p.mangueiraComprimento = "7";
    p.mangueiraDiametro = "65";
    p.mangueiraMaterial = "PVC";
    p.mangueiraCodigo = "2072080";
    q.chavePartida = Fornec::Incluso;
    q.chavePartidaMarca = "WEG";
    q.chavePartidaCodigo = "2074001";
    q.chaveBoia = Fornec::Incluso;
    q.chaveBoiaMarca = "ANAUGER";
    q.chaveBoiaCorrente = "10";
    q.chaveBoiaTensao = "220";
    q.chaveBoiaTemperatura = "60";
    q.chaveBoiaCodigo = "2075001";
    q.sensorUmidade = q.sensorTermico = q.sensorNivel = Fornec::Incluso;
    q.sensorUmidadeCodigo = "2073001";
    q.sensorTermicoCodigo = "2073002";
    q.sensorNivelCodigo = "2073003";
    // One free item has a code and the other has none, so both shapes go through the save: OUTROS1
    // must store "123", and OUTROS2 must be written although its code is empty.
    q.outros[0] = {"VÁLVULA DE RETENÇÃO", "123"};
    q.outros[1] = {"FLANGE", ""};
    q.pintura = Pintura::Especial;
    q.supervisao = true;
    q.testes = true;
    q.desenhos = true;
}

// Each test starts from the proposal and the single line that preenche inserts, and works through
// carrega, a change to the state and grava. Tests that need other lines insert them themselves.
class EscopoSubmersivel : public teste::TesteComBanco {
protected:
    // The line's scope with every choice the tests of spellings, factors and prices read back, saved.
    void gravaComTudo()
    {
        Estado e = carrega();
        preencheTudo(e);
        // preencheTudo has just changed power, voltage and safety, so the motor of the state no
        // longer belongs to the choice; this looks it up again. Without it the motor row would be
        // saved with the data from the load.
        aplica(d(), e, Mudanca::Motor);
        // Page 2 takes over values from page 1, the starter's power among them, so it has to be
        // activated after the motor is settled and before the save.
        ativaPagina2(e);
        grava(d(), kAdministrador, teste::lendo(d(), e));
    }

    void preenche() override
    {
        insereProposta(d());
        insereLinha(d(), LinhaTeste{});
    }

    // The check is an EXPECT because googletest's fatal ASSERT macros can't be used in a function
    // that returns a value; a failed load is reported with its message and the test goes on with
    // the state it got. Carregada alone doesn't promise linhaCarregada: a line without its family
    // row gives the first and not the second.
    Estado carrega(int item = 1)
    {
        const Carga c = carregaLinha(d(), kAdministrador, kNum, "0", item);
        EXPECT_EQ(c.resultado, ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
        return c.estado;
    }
};

// This suite derives from TesteBanco and not from the fixture above because its test builds its
// own database up to an older version, where the tables of this scope don't exist yet.
class MigracaoSubmersivel : public teste::TesteBanco {};

} // namespace

// ---------------------------------------------------------------------------------------------
// Rules without a database

TEST(SubmersivelRegras, PolosFasesEQuantidades)
{
    // The poles of the synchronous speed of the line's frequency.
    const struct {
        // A motor runs a little below its synchronous speed, 120 × frequency / poles: 1160 rpm at
        // 60 Hz belongs to the 1200 rpm of 6 poles, and 960 rpm at 50 Hz to the 1000 rpm of 6
        // poles. At 50 Hz no motor passes the 3000 rpm of 2 poles, so 3500 gives an empty text. An
        // empty speed and the fractional "1750,5" must give an empty text too.
        const char *rotacao, *frequencia, *polos;
    } polos[] = {{"3500", "60", "2"}, {"1750", "60", "4"}, {"1160", "60", "6"}, {"880", "60", "8"},  {"710", "60", "10"},
                 {"580", "60", "12"}, {"1800", "60", "4"}, {"875", "60", "8"},  {"", "60", ""},      {"2900", "50", "2"},
                 {"1450", "50", "4"}, {"960", "50", "6"},  {"730", "50", "8"},  {"3500", "50", ""},  {"1750,5", "60", ""}};
    for (const auto& c : polos)
        EXPECT_EQ(numPolos(QLatin1String(c.rotacao), QLatin1String(c.frequencia)), QLatin1String(c.polos))
            << c.rotacao << " " << c.frequencia;
    // The voltages ending in M count as "2" and those ending in T as "3". An empty voltage is
    // expected to give "2", so the function has an answer before a voltage is chosen.
    const std::pair<const char*, const char*> fasesCasos[] = {{"220M", "2"}, {"110M", "2"}, {"380T", "3"}, {"575T", "3"}, {"", "2"}};
    for (const auto& [t, f] : fasesCasos)
        EXPECT_EQ(fases(QLatin1String(t)), QLatin1String(f)) << t;
    // The expected value is optional because two outcomes must stay apart: a quantity that can be
    // worked out, and nullopt for input that can't be calculated with.
    struct Caso {
        const char* comprimento;
        const char* qtd;
        std::optional<QString> esperada;
    };
    // The quantity is length × pumps, 12 × 3 = 36. An empty length counts the pumps alone, "" × 2
    // = 2, while an empty pump quantity gives no result at all. The length may be typed with a
    // comma and the result comes back with a point: "2,5" × 3 = "7.5".
    const Caso casos[] = {{"12", "3", QStringLiteral("36")}, {"5", "2", QStringLiteral("10")}, {"", "2", QStringLiteral("2")},
                          {"2,5", "3", QStringLiteral("7.5")}, {"x", "2", std::nullopt},      {"4", "", std::nullopt}};
    for (const Caso& c : casos)
        EXPECT_EQ(quantidadePorComprimento(c.comprimento, c.qtd), c.esperada) << c.comprimento << " x " << c.qtd;
    EXPECT_EQ(tensoes(), QStringList({"110M", "220M", "230T", "380T", "460T", "575T"}));
}

// The reset is tried on a state filled by hand, without a database. The motor's code and starting
// method are set separately below because preencheTudo leaves the motor alone, and an already
// empty motor would show nothing.
TEST(SubmersivelRegras, ReposicaoLimpaTudoMenosSegurancaESupervisao)
{
    Estado e;
    preencheTudo(e);
    e.p1.motor.codigo = "X";
    e.p1.motor.tipoPartida = "DIRETA";
    e.linhaCarregada = true;
    zeraCampos(e);
    EXPECT_FALSE(e.linhaCarregada);
    EXPECT_EQ(e.p1.motor, Motor{});
    EXPECT_EQ(e.p1.kit, Fornec::NaoIncluso);
    // The reset doesn't turn each supply off: the cable returns as included with a length of "10".
    // This differs from the load of a line never saved, which shows the cable as not included and
    // its length empty, so the load must overwrite what the reset put there.
    EXPECT_EQ(e.p1.cabo, Fornec::Incluso);
    EXPECT_EQ(e.p1.caboComprimento, "10");
    EXPECT_EQ(e.p1.correnteComprimento, "5");
    EXPECT_EQ(e.p1.correnteMaterial, "Aço Galvanizado");
    EXPECT_EQ(e.p1.mangueira, Fornec::NaoIncluso);
    EXPECT_TRUE(e.p1.potencia.isEmpty() && e.p1.tensao.isEmpty() && e.p1.potencias.isEmpty());
    EXPECT_EQ(e.p2.chavePartida, Fornec::NaoIncluso);
    EXPECT_TRUE(e.p2.chavePartidaMarca.isEmpty());
    EXPECT_EQ(e.p2.sensorTermico, Fornec::NaoIncluso);
    EXPECT_TRUE(e.p2.outros[0].descricao.isEmpty());
    EXPECT_FALSE(e.p2.testes || e.p2.desenhos);
    EXPECT_EQ(e.p2.pintura, Pintura::Padrao);
    // Both values are the ones preencheTudo chose, not defaults set by the reset: the safety class
    // and the supervision are the two choices that outlive it.
    EXPECT_EQ(e.p1.seguranca, Seguranca::Explosao);
    EXPECT_TRUE(e.p2.supervisao);
}

// ---------------------------------------------------------------------------------------------
// Catalogues

TEST_P(EscopoSubmersivel, CatalogosDeDemonstracao)
{
    QStringList tamanhos;
    {
        // The query lives in a block of its own, so its cursor is closed before the many
        // statements that follow on the same connection.
        QSqlQuery q = db::exec(d(), "SELECT TAMANHO FROM CONSTRUTIVOS WHERE MODELO = ?", {kSerie});
        while (q.next())
            tamanhos << q.value(0).toString();
    }
    // This must stop the test: with an empty list the loop below would run no check and the
    // catalogue would seem complete.
    ASSERT_EQ(tamanhos.size(), 4);
    for (const QString& t : tamanhos) {
        // Four speed classes by two safety types make eight checks a size, 32 for the four sizes.
        // The slow classes accept either spelling, since a size may be listed under 875 or 880,
        // and under 700 or 710. The condition is put into the SQL as text because a bound value
        // can't stand for a column with its operator.
        for (const char* cond : {"ROTACAO = 3500", "ROTACAO = 1750", "ROTACAO IN (875, 880)", "ROTACAO IN (700, 710)"})
            for (const char* tipo : {"S", "E"})
                EXPECT_GT(conta(d(),
                                QStringLiteral("SELECT COUNT(*) FROM BOMBA_MOTORSUB WHERE MODELO = ? AND TAMANHO = ? AND %1 AND STD_EXPL = ?")
                                    .arg(QLatin1String(cond)),
                                {kSerie, t, QLatin1String(tipo)}),
                          0)
                    << t.toStdString() << " " << cond << " " << tipo;
        // Flanged pump codes of both phase kinds.
        for (const char* f : {"2", "3"})
            EXPECT_GT(conta(d(), "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND ROSCADA_FLANGEADA = 'F' "
                                 "AND FASES_MOTOR = ? AND FREQUENCIA_MOTOR = '60' AND POTENCIA_MOTOR IS NOT NULL",
                            {kSerie, t, QLatin1String(f)}),
                      0);
    }
    // Both spellings of the slow classes are in use, and temperature classes apply.
    EXPECT_GT(conta(d(), "SELECT COUNT(*) FROM BOMBA_MOTORSUB WHERE ROTACAO = 875"), 0);
    EXPECT_GT(conta(d(), "SELECT COUNT(*) FROM BOMBA_MOTORSUB WHERE ROTACAO = 880"), 0);
    // With a single temperature in the table, a motor look-up that ignored the water's temperature
    // would give the same answers. More than one class is what lets MotorPorTemperaturaESeguranca
    // tell a motor for 40 from one for 60.
    EXPECT_GT(conta(d(), "SELECT COUNT(DISTINCT TEMPERATURA) FROM BOMBA_MOTORSUB"), 1);
    // Every motor code of the series at the six voltages, and every code in the item catalogue (the
    // borehole sizes list their powers in the same table, with motors of their own).
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM BOMBA_MOTORSUB b WHERE MODELO = ? AND NOT EXISTS (SELECT 1 FROM "
                         "MOTOR_SUBMERSIVEL m WHERE m.CODIGO_MOTOR = b.CODIGO_MOTOR)",
                    {kSerie}),
              0);
    // The inner query keeps the codes whose number of rows is not six, so a count of 0 means none
    // has a voltage too few or a row too many. The subquery has a name because not all databases
    // accept an unnamed one after FROM.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM (SELECT CODIGO_MOTOR FROM MOTOR_SUBMERSIVEL GROUP BY CODIGO_MOTOR HAVING COUNT(*) <> 6) x"),
              0);
    for (const char* t : {"110M", "220M", "230T", "380T", "460T", "575T"})
        EXPECT_GT(conta(d(), "SELECT COUNT(*) FROM MOTOR_SUBMERSIVEL WHERE TENSAO_OPERACAO = ?", {QLatin1String(t)}), 0) << t;
    // These queries count the rows that have no partner in the item catalogue, so 0 is the good
    // result.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM MOTOR_SUBMERSIVEL m WHERE NOT EXISTS (SELECT 1 FROM ACESSORIOS a WHERE "
                         "a.COD_SYMIX = m.CODIGO_MOTOR)"),
              0);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM BOMBA_SYMIX s WHERE s.MODELO = ? AND NOT EXISTS (SELECT 1 FROM ACESSORIOS a WHERE "
                         "a.COD_SYMIX = s.COD_SYMIX_BOMBA)",
                    {kSerie}),
              0);
    // The count must be exactly 1: a code that is absent and a code inserted twice both fail.
    // PIN0201 and PIN0202 are the codes codigoPintura returns for the sizes of this series.
    for (const char* c : {"2070004", "2071001", "2072080", "2073001", "2073002", "2073003", "2074001", "2075001", "PIN0201", "PIN0202"})
        EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIOS WHERE COD_SYMIX = ?", {QLatin1String(c)}), 1) << c;
}

// The database is brought to version 10 first and then migrated the way an existing installation
// would be. After that the group of this scope is run a second time by itself, to show that it can
// meet its own rows without doubling them.
TEST_P(MigracaoSubmersivel, BancoDaVersao10EGrupoRepetido)
{
    BancoTeste b(GetParam(), false);
    teste::criaAteVersao(b, 10);
    QSqlDatabase d = b.db();
    // This shows that the starting point really is older than the motor catalogue. If the table
    // were already here, the checks after atualizaBanco would pass without the migration having
    // created anything.
    EXPECT_FALSE(db::tableExists(d, "BOMBA_MOTORSUB"));
    db::atualizaBanco(d, b.opcoes());
    // The version must reach the latest one known, so the steps that follow this scope's group
    // have to run on an old database as well.
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida());
    db::requireColumns(d, "BOMBA_MOTORSUB", {"MODELO", "TAMANHO", "ROTACAO", "POTENCIA_NOMINAL", "TEMPERATURA", "STD_EXPL", "CODIGO_MOTOR"});
    db::requireColumns(d, "MOTOR_SUBMERSIVEL", {"CODIGO_MOTOR", "TENSAO_OPERACAO", "ENROLAMENTO", "CLASSE_ISOLACAO", "CLASSE_PROTECAO",
                                                "TIPO_PARTIDA", "CORRENTE_NOMINAL_100", "TIPO_CABO_FORCA", "TIPO_CABO_CONTROLE"});
    EXPECT_GT(conta(d, "SELECT COUNT(*) FROM BOMBA_MOTORSUB"), 0);
    EXPECT_GT(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = 'WQB-DRENO' AND FASES_MOTOR = '2'"), 0);
    // Run again on a database that has everything: nothing is added.
    const int motores = conta(d, "SELECT COUNT(*) FROM MOTOR_SUBMERSIVEL");
    // The three counts cover the tables where a second run could add rows: the motors by voltage,
    // the items and the pump codes. They are taken before that run and compared after it.
    const int itens = conta(d, "SELECT COUNT(*) FROM ACESSORIOS");
    const int codigos = conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX");
    {
        db::Transaction t(d);
        // The group is called directly because the database already stands at the latest version;
        // going through the version check would not show what the group does on tables that are
        // full. The commit comes before the counts, so they see what the second run really stored.
        db::escopoSubmersivel(d, b.opcoes());
        t.commit();
    }
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM MOTOR_SUBMERSIVEL"), motores);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM ACESSORIOS"), itens);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX"), codigos);
}

// ---------------------------------------------------------------------------------------------
// Look-ups

TEST_P(EscopoSubmersivel, PotenciasPorRotacao875880700710)
{
    // A series of its own: one power per speed spelling.
    const std::pair<int, double> linhas[] = {{875, 1}, {880, 2}, {700, 3}, {710, 4}, {3500, 5}};
    // The codes are built from the speed, so speed 875 has motor MT875 with power 1 and speed 880
    // has MT880 with power 2. All five are standard motors for 40 degrees, which leaves speed,
    // temperature and absorbed power as the things the cases vary.
    for (const auto& [rpm, cv] : linhas)
        db::exec(d(), "INSERT INTO BOMBA_MOTORSUB (MODELO, TAMANHO, ROTACAO, POTENCIA_NOMINAL, TEMPERATURA, STD_EXPL, CODIGO_MOTOR) "
                      "VALUES ('TESTE-SUB', 'T1', ?, ?, 40, 'S', ?)",
                 {rpm, cv, QStringLiteral("MT%1").arg(rpm)});
    struct Caso {
        const char* rotacao;
        const char* temperatura;
        const char* absorvida;
        QStringList esperadas;
    };
    // The higher spelling takes in the lower one but not the other way round: 880 offers "1" and
    // "2", 875 just "1"; 710 offers "3" and "4", 700 just "3". An absorbed power of 3,5 at 710
    // removes the motor of 3 and keeps 4. The temperature limit is inclusive, 40 being accepted
    // and 41 not. An absorbed power of "0" is a value, while an empty or unreadable input gives an
    // empty list, not an error.
    const Caso casos[] = {
        {"875", "20", "0,5", {"1"}},       {"880", "20", "0,5", {"1", "2"}}, {"700", "20", "0,5", {"3"}},
        {"710", "20", "0,5", {"3", "4"}},  {"710", "20", "3,5", {"4"}},      {"3500", "40", "0", {"5"}},
        {"3500", "41", "0", {}},           {"", "20", "0", {}},             {"3500", "", "0", {}},
        {"3500", "20", "", {}},            {"abc", "20", "1", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(potenciasMotor(d(), "TESTE-SUB", "T1", c.rotacao, c.temperatura, c.absorvida), c.esperadas)
            << c.rotacao << " " << c.temperatura << " " << c.absorvida;
    // The motor look-up takes both spellings alike; 875 alone is 875.
    db::exec(d(), "INSERT INTO MOTOR_SUBMERSIVEL (CODIGO_MOTOR, TENSAO_OPERACAO, TIPO_PARTIDA) VALUES ('MT875', '220M', 'DIRETA')");
    // Power 1 exists only under speed 875, yet it is found when asked for at 880. The temperature
    // is empty here: the motor look-up still answers without it, whereas the list of powers comes
    // back empty.
    EXPECT_EQ(motorEscolhido(d(), "TESTE-SUB", "T1", "1", "880", "", Seguranca::Standard, "220M").codigo, "MT875");
    EXPECT_EQ(motorEscolhido(d(), "TESTE-SUB", "T1", "1", "875", "20", Seguranca::Standard, "220M").tipoPartida, "DIRETA");
    // Power 2 is stored only under 880 and 875 doesn't reach up to it, so the answer is an empty
    // motor. The next check fails to match for another reason: MT875 has a row for 220M and none
    // for 380T.
    EXPECT_EQ(motorEscolhido(d(), "TESTE-SUB", "T1", "2", "875", "", Seguranca::Standard, "220M"), Motor{});
    EXPECT_EQ(motorEscolhido(d(), "TESTE-SUB", "T1", "1", "880", "", Seguranca::Standard, "380T"), Motor{});
}

// The ending of the code tells which motor was found: S or E for the safety type, then the
// temperature class. Water at 20 gets the class 40 motor although the class 60 one would cover it
// too, and at 50 the choice moves up to 60.
TEST_P(EscopoSubmersivel, MotorPorTemperaturaESeguranca)
{
    const QString t = "D65-140";
    const Motor s20 = motorEscolhido(d(), kSerie, t, "4", "3500", "20", Seguranca::Standard, "380T");
    const Motor s50 = motorEscolhido(d(), kSerie, t, "4", "3500", "50", Seguranca::Standard, "380T");
    const Motor e20 = motorEscolhido(d(), kSerie, t, "4", "3500", "20", Seguranca::Explosao, "380T");
    EXPECT_TRUE(s20.codigo.endsWith("S40")) << s20.codigo.toStdString();
    EXPECT_TRUE(s50.codigo.endsWith("S60")) << s50.codigo.toStdString();
    EXPECT_TRUE(e20.codigo.endsWith("E40")) << e20.codigo.toStdString();
    EXPECT_FALSE(s20.correnteNominal.isEmpty());
    EXPECT_FALSE(s20.tipoCaboForca.isEmpty());
    // At 70 degrees both classes are exceeded, so there is no motor. This case and the two after
    // it, without a power and without a voltage, must give an empty Motor and not an exception.
    EXPECT_EQ(motorEscolhido(d(), kSerie, t, "4", "3500", "70", Seguranca::Standard, "380T"), Motor{});
    EXPECT_EQ(motorEscolhido(d(), kSerie, t, "", "3500", "20", Seguranca::Standard, "380T"), Motor{});
    EXPECT_EQ(motorEscolhido(d(), kSerie, t, "4", "3500", "20", Seguranca::Standard, ""), Motor{});
}

TEST_P(EscopoSubmersivel, CodigoDaBombaPorFasesEPintura)
{
    Estado e = carrega();
    for (const char* tensao : {"220M", "380T"}) {
        e.p1.potencia = "4";
        e.p1.tensao = tensao;
        // Several pump codes may match the line, and the save is expected to take the smallest.
        // The phases come from the voltage by the same rule the scope uses: 220M looks among the
        // codes for "2" and 380T among those for "3".
        const QString esperado =
            db::scalar(d(), "SELECT MIN(COD_SYMIX_BOMBA) FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = 'D65-140' AND COMB_MATL = 'FF' "
                            "AND FASES_MOTOR = ? AND FREQUENCIA_MOTOR = '60' AND POTENCIA_MOTOR = 4 AND ROTACAO_MOTOR = 3500",
                       {kSerie, fases(QLatin1String(tensao))})
                .toString();
        // An empty expected code would equal the empty code of a pump row that found nothing, so
        // the test must stop here if the catalogue has no match.
        ASSERT_FALSE(esperado.isEmpty()) << tensao;
        // The motor is emptied so that the pump's code has to be found from the line, the power
        // and the voltage alone.
        e.p1.motor = {};
        grava(d(), kAdministrador, teste::lendo(d(), e));
        EXPECT_EQ(campo(linhasGravadas(d(), 1), "BOMBA", "CODIGO_SYMIX"), esperado) << tensao;
        EXPECT_GT(numeroDe(linhasGravadas(d(), 1), "BOMBA", "VALOR_UNITARIO"), 0) << tensao;
    }
    // The boundary lies just above 60: 60 still takes PIN0201 and 61 takes PIN0202. An unknown
    // size has no painting code and gives an empty text. The loop below repeats the two
    // temperatures through a load and a save, where the value comes from the line itself.
    EXPECT_EQ(codigoPintura(d(), kSerie, "D65-140", 60), "PIN0201");
    EXPECT_EQ(codigoPintura(d(), kSerie, "D65-140", 61), "PIN0202");
    EXPECT_TRUE(codigoPintura(d(), kSerie, "XX", 20).isEmpty());
    for (const auto& [temperatura, codigo] : {std::pair(60, "PIN0201"), std::pair(61, "PIN0202")}) {
        db::exec(d(), "UPDATE LINHA_PROPOSTA SET TEMPERATURA_OPERACAO = ? WHERE NUM_PROPOSTA = ?", {temperatura, kNum});
        Estado x = carrega();
        x.p2.pintura = Pintura::Especial;
        grava(d(), kAdministrador, teste::lendo(d(), x));
        EXPECT_EQ(campo(linhasGravadas(d(), 1), "PINTURA", "CODIGO_SYMIX"), codigo) << temperatura;
    }
}

// ---------------------------------------------------------------------------------------------
// Load and save

TEST_P(EscopoSubmersivel, CargaDeUmaLinhaNuncaGravada)
{
    const Estado e = carrega();
    EXPECT_TRUE(e.linhaCarregada);
    EXPECT_EQ(e.linha.modelo, kSerie);
    EXPECT_EQ(e.linha.qtdBombas, "2");
    EXPECT_EQ(e.linha.cliente, "SANEAMENTO SUL");
    EXPECT_EQ(e.p1.rotacao, "3500");
    EXPECT_EQ(e.p1.numPolos, "2");
    EXPECT_EQ(e.p1.frequencia, "60");
    EXPECT_FALSE(e.p1.potencias.isEmpty());
    EXPECT_TRUE(e.p1.potencia.isEmpty()); // no recommended motor stored
    // Every supply choice "Não incluso", with its fields empty.
    EXPECT_EQ(e.p1.kit, Fornec::NaoIncluso);
    EXPECT_EQ(e.p1.cabo, Fornec::NaoIncluso);
    EXPECT_EQ(e.p1.corrente, Fornec::NaoIncluso);
    EXPECT_TRUE(e.p1.caboComprimento.isEmpty());
    EXPECT_TRUE(e.p1.correnteMaterial.isEmpty());
    EXPECT_EQ(e.p2.chavePartida, Fornec::NaoIncluso);
    EXPECT_EQ(e.p2.sensorTermico, Fornec::NaoIncluso);
    EXPECT_FALSE(e.p2.supervisao || e.p2.testes || e.p2.desenhos);
    EXPECT_FALSE(e.p2.outrosOferecidos.contains("DESENHO"));
    // Saved as loaded: "BOMBA" and "MOTOR" only.
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The MOTOR row is written even though no power, voltage or motor has been chosen, and the
    // items shown as "Não incluso" leave no row at all.
    EXPECT_EQ(chaves(linhasGravadas(d(), 1)), QStringList({"BOMBA", "MOTOR"}));
}

TEST_P(EscopoSubmersivel, CorrenteECaboPorComprimento)
{
    // Three pumps make the two factors easy to tell apart: the chain is 5 × 3 = 15 and the cable
    // 12 × 3 = 36, while CA2 keeps the length for one pump, as it was typed.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET QTD_BOMBAS = 3 WHERE NUM_PROPOSTA = ?", {kNum});
    Estado e = carrega();
    e.p1.corrente = Fornec::Incluso;
    e.p1.correnteComprimento = "5";
    e.p1.cabo = Fornec::Incluso;
    e.p1.caboComprimento = "12";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    auto m = linhasGravadas(d(), 1);
    EXPECT_DOUBLE_EQ(numeroDe(m, "CORRENTE", "QUANTIDADE"), 15);
    EXPECT_DOUBLE_EQ(numeroDe(m, "CABO", "QUANTIDADE"), 36);
    EXPECT_EQ(campo(m, "CABO", "CA2"), "12");
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET QTD_BOMBAS = 2 WHERE NUM_PROPOSTA = ?", {kNum});
    // The line is loaded again because the state holds the pump quantity it was loaded with. The
    // stored length of 5 is then multiplied by the new 2 pumps, giving 10, which shows that the
    // quantity is worked out from CA2 and not from the old total of 15.
    e = carrega();
    EXPECT_EQ(e.p1.corrente, Fornec::Incluso);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    m = linhasGravadas(d(), 1);
    EXPECT_DOUBLE_EQ(numeroDe(m, "CORRENTE", "QUANTIDADE"), 10);
    EXPECT_DOUBLE_EQ(numeroDe(m, "CORRENTE", "VALOR_UNITARIO"), 2.5);
    EXPECT_EQ(campo(m, "CORRENTE", "CA2"), "5");
    EXPECT_EQ(campo(m, "CORRENTE", "CA1"), "INCLUSO");
    // An empty length counts the pumps.
    e.p1.caboComprimento.clear();
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_DOUBLE_EQ(numeroDe(linhasGravadas(d(), 1), "CABO", "QUANTIDADE"), 2);
}

// A row priced by its length put back without one (the cable priced on the build-up sheet, the
// chain at its own price) is counted one unit a pump, and the save says so for each, whatever its price.
TEST_P(EscopoSubmersivel, LinhaPorComprimentoSemComprimentoDizOQueFalta)
{
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET QTD_BOMBAS = 2 WHERE NUM_PROPOSTA = ?", {kNum});
    Estado e = carrega();
    e.p1.corrente = Fornec::NaoIncluso;
    e.p1.cabo = Fornec::NaoIncluso;
    // This first save leaves the line without the two rows, so in the second one they are new and
    // have no earlier quantity to keep.
    static_cast<void>(grava(d(), kAdministrador, teste::lendo(d(), e)));
    e = carrega();
    e.p1.corrente = Fornec::Incluso;
    e.p1.correnteComprimento.clear();
    e.p1.cabo = Fornec::Incluso;
    e.p1.caboComprimento.clear();
    const QString aviso = grava(d(), kAdministrador, teste::lendo(d(), e)).trocas.aviso().texto();
    const auto m = linhasGravadas(d(), 1);
    EXPECT_DOUBLE_EQ(numeroDe(m, "CORRENTE", "QUANTIDADE"), 2);
    EXPECT_DOUBLE_EQ(numeroDe(m, "CABO", "QUANTIDADE"), 2);
    for (const char* item : {"CORRENTE", "CABO"}) {
        // The message is cut into lines and those naming the item are kept, so "CABO" also finds a
        // line that says "CABO ELÉTRICO". Looking for the text about the missing length inside
        // these lines proves that it is said of each item, not just once in the message.
        const QStringList linhas = aviso.split(QLatin1Char('\n')).filter(QString::fromUtf8(item));
        ASSERT_FALSE(linhas.isEmpty()) << item << "\n" << aviso.toStdString();
        EXPECT_TRUE(linhas.join(QLatin1Char(' ')).contains(QStringLiteral("falta o comprimento")))
            << item << "\n" << aviso.toStdString();
    }
    // Saved again as it stands, nothing is named again.
    EXPECT_TRUE(grava(d(), kAdministrador, teste::lendo(d(), carrega())).trocas.aviso().texto().isEmpty());
}

// A value the save derives (the motor's starting method) is written only when what it derives from
// is known: with no motor found for the line, the stored one stays.
TEST_P(EscopoSubmersivel, DerivadoSemOrigemMantemOGuardado)
{
    Estado e = carrega();
    // The starting method is emptied in the state while the next statement stores 'DIRETA' in the
    // table. The two then disagree, and the check can tell a save that keeps the stored value from
    // one that writes its own empty one.
    e.p1.motor.tipoPartida.clear(); // no motor found for the choice
    db::exec(d(), "UPDATE SUBMERSIVEL SET TIPO_PARTIDA = 'DIRETA' WHERE NUM_PROPOSTA = ?", {kNum});
    static_cast<void>(grava(d(), kAdministrador, teste::lendo(d(), e)));
    EXPECT_EQ(db::text(db::first(d(), "SELECT TIPO_PARTIDA FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ?", {kNum}), "TIPO_PARTIDA"),
              "DIRETA");
}

// A line whose stored codes are spelled as other installations spell them (other case, no accents)
// loads the same choices: saved untouched, it writes exactly the rows of the line stored in this
// installation's spelling.
TEST_P(EscopoSubmersivel, CodigosEmOutraGrafiaLidosComoOsNossos)
{
    gravaComTudo();
    // The load is inside the callback on purpose. A state loaded before the helper changes the
    // stored codes would still hold this installation's spelling, and the save would write good
    // rows without having read the altered ones.
    teste::confereCodigosEmOutraGrafia(d(), kNum, "0", 1, [&] { grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
    // The factors and discounts of the price sheet stay too.
    teste::confereFatoresDaPlanilhaMantidos(d(), kNum, "0", 1, [&] { grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
}

// A price typed on the price sheet for a row the save does not price (KIT) stays through an
// untouched save; a row the save prices (CORRENTE) takes its price again, named with both prices.
TEST_P(EscopoSubmersivel, PrecoDaPlanilhaMantidoNaGravacao)
{
    gravaComTudo();
    // The callback returns the result of grava because the helper also checks what the save
    // reports. KIT stands for the rows whose price is kept and CORRENTE for those priced again.
    teste::conferePrecoDaPlanilha(d(), kNum, "0", 1, "KIT", "CORRENTE", [&] { return grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
}

// A quantity typed on the price sheet for any row but the pump stays through an untouched save, and
// so does the line's price; the cable's too, worked out from its length, while the length stays.
// A length changed on the page gives the cable the quantity of the new length, and the save names it
// with both quantities and the line's price.
TEST_P(EscopoSubmersivel, QuantidadeDaPlanilhaMantidaNaGravacao)
{
    gravaComTudo();
    teste::confereQuantidadesDaPlanilha(d(), kNum, "0", 1, [&] { return grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
    // This is the quantity typed for the cable by the helper above, still in the row after its
    // untouched saves. It is read back here so the test doesn't depend on the number the helper
    // uses.
    const double digitada = numeroDe(linhasGravadas(d(), 1), "CABO", "QUANTIDADE");
    Estado e = carrega();
    // The new length gives 20 × 2 pumps = 40, and that replaces the typed quantity, since the
    // length it belonged to is gone.
    e.p1.caboComprimento = "20";
    const escopo::Gravacao g = grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_DOUBLE_EQ(numeroDe(linhasGravadas(d(), 1), "CABO", "QUANTIDADE"), 40);
    // Exactly one changed row: the quantities typed for the other rows must have stayed. The test
    // must also stop here on an empty list, because front() on an empty container is undefined.
    ASSERT_EQ(g.trocas.linhas.size(), 1u) << g.avisoTrocas.texto().toStdString();
    const escopo::LinhaTrocada& t = g.trocas.linhas.front();
    EXPECT_EQ(t.item, "CABO ELÉTRICO");
    EXPECT_EQ(double(t.qtdAntes), digitada);
    EXPECT_EQ(t.qtdDepois, 40);
    // The price is read from the line after the save, so the report is compared with what was
    // stored and not with a number written into the test.
    const Decimal preco = *Decimal::deDouble(
        db::scalar(d(), "SELECT VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum}).toDouble());
    EXPECT_EQ(g.trocas.precoDepois, preco);
    const QString texto = g.avisoTrocas.texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("CABO ELÉTRICO: %1 × ").arg(digitada))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral(" → 40 × "))) << texto.toStdString();
    // The message prints the price the Portuguese way, two decimals after a comma and points
    // between the thousands, so 1234.5 would read 1.234,50. The expected text is built with the
    // same separators.
    EXPECT_TRUE(texto.contains(QStringLiteral(" a R$ %1 ").arg(preco.textoLocal(2, QLatin1Char(','), QLatin1Char('.')))))
        << texto.toStdString();
}

// The installation chosen with the kit is the line's installation, which every page prints; a
// line without a kit keeps the one it holds.
TEST_P(EscopoSubmersivel, InstalacaoDoKitEDaLinha)
{
    auto instalacao = [&] {
        return db::scalar(d(), "SELECT CARCACA_MONTAGEM_SUBVEL FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1",
                          {kNum})
            .toString();
    };
    // The order matters for the end of the test: MÓVEL is saved last and is the value the save
    // without a kit must leave in place. With the two pairs swapped, the final check would have to
    // expect FIXA.
    for (const auto& [tipo, texto] : {std::pair{TipoKit::Fixa, "FIXA"}, std::pair{TipoKit::Movel, "MÓVEL"}}) {
        Estado e = carrega();
        e.p1.kit = Fornec::Incluso;
        e.p1.tipoKit = tipo;
        grava(d(), kAdministrador, teste::lendo(d(), e));
        EXPECT_EQ(instalacao(), QString::fromUtf8(texto));
    }
    Estado e = carrega();
    e.p1.kit = Fornec::NaoIncluso;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_EQ(instalacao(), QStringLiteral("MÓVEL"));
}

// A motor's power, code, current and classes belong to one motor: a line whose recommended motor was
// changed after its motor row was saved (a power the pump's catalogue has no motor of) loads the
// stored motor with its own power, and the save writes that pair, the recommended motor with it.
TEST_P(EscopoSubmersivel, MotorGuardadoComSuaPotencia)
{
    // This test uses a demonstration proposal and not the fixture's, because it needs a line whose
    // motor row is already stored. Its number is looked up by project name.
    const QString numero =
        db::scalar(d(), "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE NOME_PROJETO = ?", {QStringLiteral("Drenagem da Unidade 2")})
            .toString();
    // The line now recommends 2 while its stored motor row is of a motor of 4. The load must show
    // 4 with that motor's code, since taking the power from the line and the code from the row
    // would mix two motors.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET MOTOR_RECOMENDADO = 2 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 3", {numero});
    Estado e = carregaLinha(d(), kAdministrador, numero, "0", 3).estado;
    EXPECT_EQ(e.p1.potencia, "4");
    EXPECT_EQ(e.p1.motor.codigo, "MSB020400S40");
    const Motor catalogo = motorDoCodigo(d(), "MSB020400S40", e.p1.tensao);
    // Without this the two comparisons below could pass by finding both sides empty.
    ASSERT_FALSE(catalogo.correnteNominal.isEmpty());
    EXPECT_EQ(e.p1.motor.correnteNominal, catalogo.correnteNominal);
    EXPECT_EQ(e.p1.motor.tipoCaboControle, catalogo.tipoCaboControle);
    ativaPagina2(e);
    EXPECT_EQ(e.p2.chavePartidaPotencia, "4");
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The save settles the disagreement in favour of the motor: the line's recommended motor, set
    // to 2 above, goes back to 4, the same power as CA3 of the motor row.
    EXPECT_DOUBLE_EQ(db::scalar(d(), "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 3",
                                {numero})
                         .toDouble(),
                     4);
    const auto m = teste::linhasGravadas(d(), numero, "0", 3);
    EXPECT_EQ(ca(m, "MOTOR", 3), "4");
    EXPECT_EQ(ca(m, "MOTOR", 6), "MSB020400S40");
}

// The test compares the rows worked out before the first save with those in the table after two
// saves, and again with those worked out from a fresh load. A field that is written but not read
// back, or read into the wrong place, changes one of these lists.
TEST_P(EscopoSubmersivel, GravarDuasVezesDeixaUmConjuntoERecarregaTudo)
{
    Estado e = carrega();
    preencheTudo(e);
    aplica(d(), e, Mudanca::Motor);
    ASSERT_FALSE(e.p1.motor.codigo.isEmpty());
    ativaPagina2(e);
    const QStringList esperadas = textos(linhasAcessorio(d(), e));
    // A tests row of the tests programme stays through the saves.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA, QUANTIDADE) VALUES (?, '0', 1, 'B', 'PCQ 01', 1)",
             {kNum});
    grava(d(), kAdministrador, teste::lendo(d(), e));
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto m = linhasGravadas(d(), 1);
    EXPECT_TRUE(m.count("PCQ 01"));
    // The extra 1 is the "PCQ 01" row inserted by hand, which the saves must not delete. The map
    // holds one entry for a name, so a row written twice would not show here; the COUNT on the
    // next line is what catches it.
    EXPECT_EQ(static_cast<int>(m.size()), esperadas.size() + 1);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), esperadas.size() + 1);
    for (const char* k : {"BOMBA", "MOTOR", "KIT", "PE DE APOIO", "CABO", "CORRENTE", "MANGUEIRA", "CHAVE DE PARTIDA", "CHAVE BOIA",
                          "SENSOR NIVEL OLEO", "SENSOR DE UMIDADE", "SENSOR TERMICO", "SUPMONTAGEM", "OUTROS1", "OUTROS2",
                          "TESTES E ENSAIOS", "DESENHOS", "PINTURA"})
        EXPECT_TRUE(m.count(QLatin1String(k))) << k;
    EXPECT_FALSE(m.count("CURVA DE SAIDA") || m.count("CABOS GUIA"));
    EXPECT_EQ(campo(m, "MOTOR", "CA6"), e.p1.motor.codigo);
    EXPECT_EQ(campo(m, "MOTOR", "CA7"), "E");
    EXPECT_EQ(campo(m, "MOTOR", "CA15"), "");
    EXPECT_EQ(campo(m, "KIT", "CA2"), "MÓVEL");
    EXPECT_EQ(campo(m, "OUTROS1", "CODIGO_SYMIX"), "123");
    // A result of 0 means the row exists without a price, as numeroDe would give -1 for a missing
    // one.
    EXPECT_DOUBLE_EQ(numeroDe(m, "OUTROS1", "VALOR_UNITARIO"), 0);
    EXPECT_EQ(campo(m, "DESENHOS", "QUANTIDADE").toDouble(), 1);
    // The family row and the line.
    const auto sub = db::first(d(), "SELECT * FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ?", {kNum});
    // The family row keeps the choices as letters: "C" for tests and drawings that are included,
    // where other tests expect "S" when they are not, and "E" for the special painting against "P"
    // for the standard one.
    EXPECT_EQ(db::text(sub, "PCQ_SUBVEL"), "C");
    EXPECT_EQ(db::text(sub, "DESENHO_SUBVEL"), "C");
    EXPECT_EQ(db::text(sub, "PINTURA_SUBVEL"), "E");
    EXPECT_EQ(db::text(sub, "NUM_POLOS"), "2");
    EXPECT_EQ(db::text(sub, "TENSAO_OPERACAO"), "380T");
    EXPECT_EQ(db::text(sub, "TIPO_PARTIDA"), e.p1.motor.tipoPartida);

    // Another line loaded in between (nothing of it stays), then this one again: all restored.
    LinhaTeste outra;
    outra.item = 2;
    outra.tamanho = "D80-160";
    outra.rotacao = 1750;
    insereLinha(d(), outra);
    const Estado dois = carrega(2);
    EXPECT_EQ(dois.p1.kit, Fornec::NaoIncluso);
    EXPECT_TRUE(dois.p1.tensao.isEmpty());
    EXPECT_TRUE(dois.p1.motor.codigo.isEmpty());
    EXPECT_TRUE(dois.p2.outros[0].descricao.isEmpty());
    EXPECT_EQ(dois.p2.pintura, Pintura::Padrao);
    Estado de_novo = carrega(1);
    // The expected rows were worked out after ativaPagina2, so the reloaded state has to go
    // through the same step before it is compared.
    ativaPagina2(de_novo);
    EXPECT_EQ(textos(linhasAcessorio(d(), de_novo)), esperadas);
    EXPECT_EQ(de_novo.p1.motor, e.p1.motor);
    EXPECT_EQ(de_novo.p1.seguranca, Seguranca::Explosao);
    EXPECT_EQ(de_novo.p1.tipoKit, TipoKit::Movel);
}

TEST_P(EscopoSubmersivel, TestesEDesenhosPrecificadosPelasLinhasDoItem)
{
    db::exec(d(), "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE, TIPO_INSPECAO, DETALHE_INSPECAO) "
                  "VALUES (?, '0', 1, 'PERFORMANCE', 'S', '100')",
             {kNum});
    db::exec(d(), "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO, QTD_DESENHOS) "
                  "VALUES (?, '0', 1, 'CURVAS CARACTERÍSTICAS - BOMBA', 4)",
             {kNum});
    // Another line's programme does not count.
    LinhaTeste outra;
    outra.item = 2;
    insereLinha(d(), outra);
    db::exec(d(), "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE, TIPO_INSPECAO) "
                  "VALUES (?, '0', 2, 'HIDROSTATICO', 'C')",
             {kNum});
    Estado e = carrega();
    e.p2.testes = e.p2.desenhos = true;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto m = linhasGravadas(d(), 1);
    const double testes = escopo::precoTestes(d(), chave(1), "R$").total.paraDouble();
    const double desenhos = escopo::precoDesenhos(d(), chave(1), "R$", kSerie).total.paraDouble();
    // Prices above zero are required first, because a total of 0 would equal the 0 of a row that
    // was never priced.
    EXPECT_GT(testes, 0);
    EXPECT_GT(desenhos, 0);
    EXPECT_DOUBLE_EQ(numeroDe(m, "TESTES E ENSAIOS", "VALOR_UNITARIO"), testes);
    EXPECT_DOUBLE_EQ(numeroDe(m, "TESTES E ENSAIOS", "QUANTIDADE"), 2);
    EXPECT_DOUBLE_EQ(numeroDe(m, "DESENHOS", "VALOR_UNITARIO"), desenhos);
    EXPECT_EQ(campo(m, "TESTES E ENSAIOS", "CA1"), "COM");
}

TEST_P(EscopoSubmersivel, CodigoDoMotorVemDaLinhaGravada)
{
    Estado e = carrega();
    e.p1.potencia = "4";
    e.p1.tensao = "220M";
    aplica(d(), e, Mudanca::Motor);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // A code stored by an earlier catalogue stays the line's.
    db::exec(d(), "UPDATE ACESSORIO_LIN_PROPOSTA SET CA6 = 'MOTOR-ANTIGO', CA1 = 'COMPENSADORA' WHERE ACESSORIO_PARA_BOMBA = 'MOTOR'");
    // The catalogue has no 'MOTOR-ANTIGO', so a load that searched by power and voltage would
    // replace it. The code and the starting method must come from the stored row, from CA6 and
    // CA1, and the power and voltage come back with them.
    const Estado r = carrega();
    EXPECT_EQ(r.p1.motor.codigo, "MOTOR-ANTIGO");
    EXPECT_EQ(r.p1.motor.tipoPartida, "COMPENSADORA");
    EXPECT_EQ(r.p1.potencia, "4");
    EXPECT_EQ(r.p1.tensao, "220M");
}

TEST_P(EscopoSubmersivel, PotenciaDoMotorRecomendado)
{
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET MOTOR_RECOMENDADO = 5 WHERE NUM_PROPOSTA = ?", {kNum});
    Estado e = carrega();
    EXPECT_EQ(e.p1.potencia, "5");
    // An emptied power means that nothing was chosen, and the save leaves the stored 5 in place
    // instead of writing NULL or 0.
    e.p1.potencia.clear();
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_DOUBLE_EQ(db::scalar(d(), "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(), 5);
    e.p1.potencia = "7,5";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_DOUBLE_EQ(db::scalar(d(), "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(), 7.5);
    // Text that isn't a number is refused with EntradaInvalida before anything is written, so the
    // 7.5 of the previous save is still there.
    e.p1.potencia = "sete";
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), e)), EntradaInvalida);
    EXPECT_DOUBLE_EQ(db::scalar(d(), "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(), 7.5);
}

// A line of a "US" proposal keeps its powers in hp; the page lists and offers the motors of the
// catalogue in cv: the absorbed power and the recommended motor are turned into cv (a motor smaller
// than the absorbed power is never offered), and the motor chosen is kept on the line in hp.
TEST_P(EscopoSubmersivel, PotenciasDaLinhaNaUnidadeDoCatalogo)
{
    db::exec(d(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'US' WHERE NUM_PROPOSTA = ?", {kNum});
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET POTENCIA_ABSORVIDA_NOMINAL = 5.95, MOTOR_RECOMENDADO = 7.15 WHERE NUM_PROPOSTA = ?",
             {kNum});
    const double fp = db::scalar(d(), "SELECT P_FATOR FROM PADROES_UNITARIOS WHERE NOME_PADRAO_UNITARIO = 'US'").toDouble();
    // With a factor of 1 the two units would be equal and a missing conversion would go unnoticed.
    ASSERT_GT(fp, 1.0);
    Estado e = carrega();
    EXPECT_EQ(e.p1.potenciaAbsorvida, "5,95"); // as the line keeps it, beside its unit (hp)
    ASSERT_FALSE(e.p1.potencias.isEmpty());
    // The offered powers are in cv and the line's 5.95 is in hp, so the bound is multiplied by the
    // factor: 5.95 hp is about 6.03 cv, and the motor of 6 cv must not be offered. Comparing
    // without the factor would let it through.
    for (const QString& p : e.p1.potencias)
        EXPECT_GE(escopo::paraNumero(p).value_or(0), 5.95 * fp) << p.toStdString(); // 6 cv is 5,92 hp
    EXPECT_EQ(e.p1.potencia, "7,25"); // 7,15 hp is 7,2492 cv: rounded, never cut
    e.p1.potencia = "7,5";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The way back divides by the factor: 7.5 cv is about 7.40 hp. The tolerance of half a
    // hundredth allows for a value stored with two decimals.
    EXPECT_NEAR(db::scalar(d(), "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(),
                7.5 / fp, 0.005);
}

TEST_P(EscopoSubmersivel, VaziosDaoListaVazia)
{
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET TEMPERATURA_OPERACAO = NULL WHERE NUM_PROPOSTA = ?", {kNum});
    Estado e = carrega();
    EXPECT_TRUE(e.p1.potencias.isEmpty());
    // The temperature is put back before the speed is removed, so this second empty list has the
    // missing speed as its only cause. Without a speed the number of poles is empty as well.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET TEMPERATURA_OPERACAO = 20, ROTACAO_NOMINAL = NULL WHERE NUM_PROPOSTA = ?", {kNum});
    e = carrega();
    EXPECT_TRUE(e.p1.potencias.isEmpty());
    EXPECT_TRUE(e.p1.numPolos.isEmpty());
}

// Each of the three added lines fails for one reason, and the load tells them apart by its result.
// None of the states it returns may be saved, whichever the reason.
TEST_P(EscopoSubmersivel, LinhasRecusadas)
{
    LinhaTeste h;
    h.item = 2;
    h.familia = "H";
    h.familiaRow = false;
    insereLinha(d(), h);
    LinhaTeste f;
    f.item = 3;
    f.tipoSelecao = "F";
    insereLinha(d(), f);
    LinhaTeste semFamilia;
    semFamilia.item = 4;
    semFamilia.familiaRow = false;
    insereLinha(d(), semFamilia);
    const Carga ch = carregaLinha(d(), kAdministrador, kNum, "0", 2);
    EXPECT_EQ(ch.resultado, ResultadoCarga::OutraFamilia);
    EXPECT_EQ(ch.aviso.texto(), "TipoDataSheet não é Submersível.");
    EXPECT_FALSE(ch.estado.linhaCarregada);
    const Carga cf = carregaLinha(d(), kAdministrador, kNum, "0", 3);
    EXPECT_EQ(cf.resultado, ResultadoCarga::ForaDoVortiga);
    EXPECT_FALSE(cf.estado.linhaCarregada);
    const Carga cs = carregaLinha(d(), kAdministrador, kNum, "0", 4);
    EXPECT_EQ(cs.resultado, ResultadoCarga::Carregada);
    EXPECT_FALSE(cs.estado.linhaCarregada); // "Próxima" and the save wait for a line with its family row
    // The loop takes pointers to the three loads and so doesn't copy them. A state with
    // linhaCarregada false must be refused by the save itself, not just by the page.
    for (const Carga* c : {&ch, &cf, &cs})
        EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), c->estado)), db::DbError);
    // A loaded line that became of another family is refused at the save.
    Estado e = carrega();
    // The family changes after the load, so the state still says that all is well. The save has to
    // look at the line as it is now; the check after it shows that no row was written.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET TIPO_DATASHEET = 'H' WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum});
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), e)), db::DbError);
    EXPECT_TRUE(linhasGravadas(d(), 1).empty());
}

// A valid save comes first, so there are rows that a refused save could damage. Comparing with
// them after each case shows that the check happens before the old rows are touched, or that they
// are put back.
TEST_P(EscopoSubmersivel, ComprimentoInvalidoNaoGravaNada)
{
    Estado e = carrega();
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList antes = chaves(linhasGravadas(d(), 1));
    struct Caso {
        std::function<void(Estado&)> estraga;
        const char* campo;
    };
    // Each case spoils one field and gives the name the error must carry. "nan" is here because
    // common number parsers accept it as a value, and "1.2.3" because it starts like a valid
    // number. The voltage case has a valid voltage followed by more text, which must not be cut
    // down to it.
    const Caso casos[] = {
        {[](Estado& x) { x.p1.cabo = Fornec::Incluso, x.p1.caboComprimento = "doze"; }, "Comprimento (Cabo elétrico)"},
        {[](Estado& x) { x.p1.corrente = Fornec::Incluso, x.p1.correnteComprimento = "nan"; }, "Comprimento (Corrente de içamento)"},
        {[](Estado& x) { x.p1.mangueira = Fornec::Incluso, x.p1.mangueiraComprimento = "1.2.3"; }, "Comprimento (Mangueira)"},
        {[](Estado& x) { x.p1.tensao = "380T TRIFÁSICO"; }, "Tensão de operação"},
    };
    for (const Caso& c : casos) {
        // Each case works on a fresh copy of the valid state, so the error of one case can't be
        // what refuses the next.
        Estado x = e;
        x.p2.supervisao = true;
        c.estraga(x);
        try {
            grava(d(), kAdministrador, teste::lendo(d(), x));
            // Reached only if the save accepted the bad input; the EXPECT in the handler would
            // never run in that case and the test would pass in silence.
            ADD_FAILURE() << c.campo;
        } catch (const EntradaInvalida& erro) {
            EXPECT_EQ(erro.campo, c.campo);
        }
        EXPECT_EQ(chaves(linhasGravadas(d(), 1)), antes);
    }
}

// One refused accessory row has to undo the whole save. The first save leaves known values, and
// the second changes the accessory rows, the voltage, the painting and the power, so a part that
// stayed written would show in one of the checks.
TEST_P(EscopoSubmersivel, GatilhoQueRecusaUmaLinhaNaoMudaNada)
{
    Estado e = carrega();
    e.p1.potencia = "4";
    e.p1.tensao = "220M";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList antes = chaves(linhasGravadas(d(), 1));
    const auto subAntes = db::first(d(), "SELECT TENSAO_OPERACAO, PINTURA_SUBVEL FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ?", {kNum});
    teste::recusaAcessorio(banco, "SENSOR TERMICO");
    preencheTudo(e);
    // The power moves from 4 to 5 so that the last check can tell whether the line's recommended
    // motor was changed by the refused save.
    e.p1.potencia = "5";
    const QString erro = teste::mensagemDeErro([&] { grava(d(), kAdministrador, teste::lendo(d(), e)); });
    EXPECT_TRUE(erro.contains("SENSOR TERMICO")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("não foi gravado")) << erro.toStdString();
    EXPECT_EQ(chaves(linhasGravadas(d(), 1)), antes);
    const auto sub = db::first(d(), "SELECT TENSAO_OPERACAO, PINTURA_SUBVEL FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ?", {kNum});
    EXPECT_EQ(db::text(sub, "TENSAO_OPERACAO"), db::text(subAntes, "TENSAO_OPERACAO"));
    EXPECT_EQ(db::text(sub, "PINTURA_SUBVEL"), "P");
    EXPECT_DOUBLE_EQ(db::scalar(d(), "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(), 4);
}

// Here the refusal comes from the update of the family row and not from an accessory. The trigger
// is set after the first save, which needs that same update to succeed.
TEST_P(EscopoSubmersivel, AtualizacaoRecusadaDaFamiliaNaoMudaNada)
{
    Estado e = carrega();
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList antes = chaves(linhasGravadas(d(), 1));
    teste::recusa(banco, "SUBMERSIVEL", "UPDATE");
    preencheTudo(e);
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), e)), db::DbError);
    EXPECT_EQ(chaves(linhasGravadas(d(), 1)), antes);
    // The fixture's line has no recommended motor, and the first save was made without a power, so
    // the value must still be NULL although the refused state had one chosen.
    EXPECT_TRUE(db::scalar(d(), "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).isNull());
}

// Two kinds of refusal are told apart. The author "outro" is stopped for lack of access at the
// load, the header, the save and the delete. The author "dono" may open the line, but once the
// status is 'EM' the save and the delete are refused for the status.
TEST_P(EscopoSubmersivel, DireitosNaCargaNaGravacaoENaExclusao)
{
    Estado e = carrega();
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const int linhas = conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    const propostas::Autor outro{QStringLiteral("outro"), QStringLiteral("C"), QStringLiteral("9")};
    const propostas::Autor dono{QStringLiteral("dono"), QStringLiteral("C"), QStringLiteral("1")};
    using propostas::MotivoRecusa;
    EXPECT_EQ(motivoRecusa([&] { carregaLinha(d(), outro, kNum, "0", 1); }), MotivoRecusa::SemAcesso);
    EXPECT_EQ(motivoRecusa([&] { cabecalho(d(), outro, kNum, "0"); }), MotivoRecusa::SemAcesso);
    EXPECT_EQ(motivoRecusa([&] { grava(d(), outro, teste::lendo(d(), e)); }), MotivoRecusa::SemAcesso);
    EXPECT_EQ(motivoRecusa([&] { escopo::submersivel::exclui(d(), outro, chave(1), escopo::leLidoDaLinha(d(), chave(1))); }), MotivoRecusa::SemAcesso);
    db::exec(d(), "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kNum});
    // nullopt means that no refusal was raised: status 'EM' blocks changes, not reading. The final
    // count shows that the refused saves and deletes left the rows as they were.
    EXPECT_EQ(motivoRecusa([&] { carregaLinha(d(), dono, kNum, "0", 1); }), std::nullopt);
    EXPECT_EQ(motivoRecusa([&] { grava(d(), dono, teste::lendo(d(), e)); }), MotivoRecusa::Status);
    EXPECT_EQ(motivoRecusa([&] { escopo::submersivel::exclui(d(), dono, chave(1), escopo::leLidoDaLinha(d(), chave(1))); }), MotivoRecusa::Status);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), linhas);
}

TEST_P(EscopoSubmersivel, ExcluirApagaTestesDesenhosELinhas)
{
    Estado e = carrega();
    e.p2.testes = e.p2.desenhos = true;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The programme and the drawings are inserted after the save, so the delete finds both the
    // rows written by the scope and those of the two companion tables.
    db::exec(d(), "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE) VALUES (?, '0', 1, 'HIDROSTATICO')",
             {kNum});
    db::exec(d(), "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO) VALUES (?, '0', 1, 'CURVA')",
             {kNum});
    // A row of another family letter on the line is not the submersible scope's.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA, QUANTIDADE) VALUES (?, '0', 1, 'D', 'OUTRA', 1)",
             {kNum});
    escopo::submersivel::exclui(d(), kAdministrador, chave(1), escopo::leLidoDaLinha(d(), chave(1)));
    EXPECT_EQ(chaves(linhasGravadas(d(), 1)), QStringList({"OUTRA"}));
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ?", {kNum}), 0);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ?", {kNum}), 0);
    // The delete removes the rows but leaves the choice on the family row as the last save wrote
    // it, so "C" remains here with no tests row behind it.
    EXPECT_EQ(db::scalar(d(), "SELECT PCQ_SUBVEL FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ?", {kNum}).toString(), "C");
    // A new save writes the rows again.
    e = carrega();
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_TRUE(chaves(linhasGravadas(d(), 1)).contains("BOMBA"));
}

// The tests programme and the drawings list write the line's choice as they add or remove its
// companion (their "Gravar", their "Excluir", the page's "Sem"): the line loaded again shows what is
// stored, whichever road came last.
TEST_P(EscopoSubmersivel, ProgramaEListaGravamAEscolhaDaLinha)
{
    Estado e = carrega();
    e.p2.testes = e.p2.desenhos = false;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The column name is placed in the SQL as text because a name can't be bound as a parameter.
    // Each call reads the table again, so the steps below see the value of the moment.
    const auto escolha = [this](const char* coluna) {
        return db::scalar(d(), QStringLiteral("SELECT %1 FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1")
                                   .arg(QLatin1String(coluna)),
                          {kNum})
            .toString();
    };
    // Both choices must start as "S"; otherwise the first step could seem to have set a "C" that
    // was already there.
    ASSERT_EQ(escolha("PCQ_SUBVEL"), "S");
    ASSERT_EQ(escolha("DESENHO_SUBVEL"), "S");

    escopo::ProgramaTestes programa;
    programa.itens[0].inspecao = escopo::Inspecao::Com;
    escopo::ListaDesenhos lista;
    lista.itens[8] = {true, QStringLiteral("2")};
    struct Passo {
        const char* nome;
        std::function<void()> faz;
        bool testes, desenhos;
    };
    // The steps build on one another, so their order is part of the test: each pair of flags is
    // the state after all the steps up to that one. Saving the tests must leave the drawings as
    // they are, and deleting the tests must not take the drawings with them. Each call reads the
    // line again through leLidoDaLinha, because the step before it has changed what is stored.
    const Passo passos[] = {
        {"tests saved", [&] { escopo::gravaProgramaTestes(d(), kAdministrador, chave(1), programa, escopo::leLidoDaLinha(d(), chave(1))); },
         true, false},
        {"drawings saved", [&] { escopo::gravaListaDesenhos(d(), kAdministrador, chave(1), lista, escopo::leLidoDaLinha(d(), chave(1))); },
         true, true},
        {"tests deleted", [&] { escopo::excluiProgramaTestes(d(), kAdministrador, chave(1), escopo::leLidoDaLinha(d(), chave(1))); },
         false, true},
        {"drawings deleted", [&] { escopo::excluiListaDesenhos(d(), kAdministrador, chave(1), escopo::leLidoDaLinha(d(), chave(1))); },
         false, false},
        {"tests saved again", [&] { escopo::gravaProgramaTestes(d(), kAdministrador, chave(1), programa, escopo::leLidoDaLinha(d(), chave(1))); },
         true, false},
        {"tests \"Sem\"", [&] { escopo::apagaTestes(d(), kAdministrador, chave(1), escopo::leLidoDaLinha(d(), chave(1))); }, false, false},
    };
    // After each step three places must agree: the letter on the family row, the choice shown by a
    // fresh load, and the presence of the accessory row. Checking one alone would miss a step that
    // updates the others and forgets it.
    for (const Passo& p : passos) {
        p.faz();
        EXPECT_EQ(escolha("PCQ_SUBVEL"), p.testes ? "C" : "S") << p.nome;
        EXPECT_EQ(escolha("DESENHO_SUBVEL"), p.desenhos ? "C" : "S") << p.nome;
        const Estado lido = carrega();
        EXPECT_EQ(lido.p2.testes, p.testes) << p.nome;
        EXPECT_EQ(lido.p2.desenhos, p.desenhos) << p.nome;
        const teste::LinhasGravadas linhas = linhasGravadas(d(), 1);
        EXPECT_EQ(linhas.count(QStringLiteral("TESTES E ENSAIOS")), p.testes ? 1u : 0u) << p.nome;
        EXPECT_EQ(linhas.count(QStringLiteral("DESENHOS")), p.desenhos ? 1u : 0u) << p.nome;
    }
}

TEST_P(EscopoSubmersivel, ListasPorNumeroEVersao)
{
    insereProposta(d(), "1");
    LinhaTeste l;
    l.item = 3;
    insereLinha(d(), l, "1");
    LinhaTeste h;
    h.item = 5;
    h.familia = "H";
    h.familiaRow = false;
    insereLinha(d(), h, "1");
    const CabecalhoSub c = cabecalho(d(), kAdministrador, kNum, "1");
    EXPECT_EQ(c.linhas, std::vector<LinhaDaProposta>({{3, "B"}, {5, "H"}}));
    EXPECT_EQ(c.cliente, "SANEAMENTO SUL");
    EXPECT_EQ(cabecalho(d(), kAdministrador, kNum, "0").linhas, std::vector<LinhaDaProposta>({{1, "B"}}));
    EXPECT_EQ(listaPropostas(d(), kAdministrador, kNum), QStringList({kNum}));
    EXPECT_TRUE(listaPropostas(d(), kAdministrador).contains(kNum));
    // A number that matches nothing gives the same list as no number at all, so the filter falls
    // back to the full list and not to an empty one.
    EXPECT_EQ(listaPropostas(d(), kAdministrador, "NAO-EXISTE"), listaPropostas(d(), kAdministrador));
    // The load is of the version asked for.
    const Carga c1 = carregaLinha(d(), kAdministrador, kNum, "1", 3);
    EXPECT_EQ(c1.estado.linha.chave.versao, "1");
    EXPECT_TRUE(c1.estado.linhaCarregada);
}

// Each test runs once for each backend the support code lists. Googletest applies this to the
// whole suite, including a test defined further down, so NumerosDigitadosEmCadaCampo needs no line
// of its own.
INSTANTIATE_TEST_SUITE_P(Bancos, EscopoSubmersivel, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
INSTANTIATE_TEST_SUITE_P(Bancos, MigracaoSubmersivel, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// Every number field of both pages, typed in Portuguese and in English ("1.200,25" and "1,200.25"
// of chain, hose or cable), is stored, shown again and read back alike; "1,5" in English, "1.5" in
// Portuguese, "1e3", "-3" and letters are refused naming the field, never read as 15, 25 or 13.
TEST_P(EscopoSubmersivel, NumerosDigitadosEmCadaCampo)
{
    if (!bancoDisponivel())
        return;
    // The helper knows nothing of this scope and works through these five functions. They capture
    // by reference, which holds because confereNumeros runs before the test function ends.
    teste::NumerosDaPagina<Estado> p;
    p.carrega = [&] { return carrega(); };
    p.numeros = [](const Estado& e) { return numeros(e); };
    // The items are all included before the numbers are tried, so that each length, current or
    // voltage belongs to something that is saved and can be read back.
    p.prepara = [](Estado& e) { preencheTudo(e); };
    p.grava = [&](const Estado& e) { grava(d(), kAdministrador, teste::lendo(d(), e)); };
    p.verifica = [](const Estado& e) { verificaEntradas(e); };
    teste::confereNumeros(p);
}
