// The scope of supply of a horizontal line: the catalogues and their demo rows, the migration of an
// older database, the rules and look-ups of the two pages, the load of a line, the save of its rows
// with the HORIZONTAL and LINHA_PROPOSTA updates, the deletes, rights and refused saves; on SQLite
// and (when configured) PostgreSQL.
#include "demo/CatalogoDemo.h"
#include "documents/Contexto.h"
#include "documents/FolhasDados.h"
#include "documents/Relatorio.h"
#include "db/Migracoes.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "proposals/Acessorios.h"
#include "proposals/Projeto.h"
#include "scope/Horizontal.h"
#include "scope/PrecoTestesDesenhos.h"
#include "support/Dados.h"
#include "support/Escopo.h"
#include "support/TesteBanco.h"
#include "support/NumerosDigitados.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vortiga;
using namespace vortiga::escopo;
using teste::BancoTeste;
using teste::conta;
using teste::ca;
using teste::campo;
using teste::chaves;
using teste::kAdministrador;
using teste::motivoRecusa;

namespace {

const QString kNum = QStringLiteral("T3001");
// The maker used wherever a test needs a motor that surely exists. CatalogosDeDemonstracao
// requires at least 11 distinct powers at 1800 rpm for it, and ListaDePotencias spells out its 60
// Hz powers, so a change to this maker's demo rows changes both tests.
const QString kWeg = QStringLiteral("WEG/STANDARD");

struct LinhaTeste {
    int item = 1;
    QString modelo = QStringLiteral("WQB-ETA");
    QString tamanho = QStringLiteral("65-200");
    // Only family "H" also gets a HORIZONTAL row from insereLinha(). With another letter the load
    // answers OutraFamilia.
    QString familia = QStringLiteral("H");
    QString frequencia = QStringLiteral("60");
    double rotacao = 1750;
    double potenciaAbsorvida = 12.3;
    // A QVariant, so that a test could also bind SQL NULL. The motor list preselects the smallest
    // power not below this value; with the default 15 the list starts at 12,5 and the second entry
    // is taken.
    QVariant motorRecomendado = 15.0;
    int qtd = 2;
    // Chooses the code of the special paint (PIN0201 at 60, PIN0202 at 80) and limits the seal
    // data sheets offered for the liquid: at 81 the default liquid has none.
    double temperatura = 20;
    // "A" is a line that the pages load; "F" makes carregaLinha() answer ForaDoVortiga.
    QString tipoSelecao = QStringLiteral("A");
    // Only this text is inserted, no liquid code, yet SelecaoWegGravadaELida expects the loaded
    // line to carry code "1". The spelling, accent included, should therefore stay as it is.
    QString liquido = QStringLiteral("Água limpa");
    QString comb = QStringLiteral("FF");
};

// The defaults make a proposal that can still be changed: with status "EM" the save and the delete
// are refused to a coordinator. The coordinator code decides who sees it: an author of role "C"
// with code "1" sees the proposals of coordinators 12 and 19 but not that of coordinator 2, and
// code "9" does not see that of 12.
void insereProposta(const QSqlDatabase& d, const QString& numero, const QString& versao, const QString& moeda,
                    const QString& status = QStringLiteral("RE"), const QString& coordenador = QStringLiteral("12"))
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_FANTASIA, STATUS, MOEDA, COD_COORDENADOR, "
             "COD_ORCAMENTISTA) VALUES (?, ?, ?, ?, ?, ?, ?)",
             {numero, versao, QStringLiteral("AGUAS DO VALE"), status, moeda, coordenador, QStringLiteral("77")});
}

// Inserts the line and, for a horizontal one, its data sheet row, which is what a line looks like
// before its scope was ever saved: no ACESSORIO_LIN_PROPOSTA row is written here. The parameters
// are bound in the order of the column list, so a new column needs its place in the list, the
// marks and the values.
void insereLinha(const QSqlDatabase& d, const QString& numero, const QString& versao, const LinhaTeste& l)
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, "
             "TAMANHO, TAG, QTD_BOMBAS, FREQUENCIA, ROTACAO_NOMINAL, POTENCIA_ABSORVIDA_NOMINAL, MOTOR_RECOMENDADO, "
             "TEMPERATURA_OPERACAO, LIQUIDO_BOMBEAR, COMB_MATLS, ROSCADA_FLANGEADA) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {numero, versao, l.item, l.familia, l.tipoSelecao, l.modelo, l.tamanho, QStringLiteral("B-%1").arg(l.item), l.qtd,
              l.frequencia, l.rotacao, l.potenciaAbsorvida, l.motorRecomendado, l.temperatura, l.liquido, l.comb,
              QStringLiteral("F")});
    // The row starts with packing ("G") and the made-up code BB-<item>. A refused save can then be
    // recognised by the "G" still standing, and a save that stores a pump code by BB-1 having been
    // replaced.
    if (l.familia == QLatin1String("H"))
        db::exec(d,
                 "INSERT INTO HORIZONTAL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, VEDACAO_GAXETA_HOR, "
                 "COD_SYMIX_HOR) VALUES (?, ?, ?, 'H', 'G', ?)",
                 {numero, versao, l.item, QStringLiteral("BB-%1").arg(l.item)});
}

// Key of a line of the test proposal. The family letter is fixed to "H", so lines inserted with
// another family cannot be addressed through it.
ChaveLinha chave(int item, const QString& versao = QStringLiteral("0"))
{
    return {kNum, versao, item, QStringLiteral("H")};
}

// The accessory rows of line `item` of the test proposal.
teste::LinhasGravadas linhasGravadas(const QSqlDatabase& d, int item = 1, const QString& versao = QStringLiteral("0"))
{
    return teste::linhasGravadas(d, kNum, versao, item);
}

// Price of a catalogue item in the currency column named by the caller. The column name is put
// into the text because SQL cannot bind an identifier; the code is bound. A NULL price reads as 0,
// so checks that need a real price also compare with 0 or with the other columns.
double precoItem(const QSqlDatabase& d, const QString& codigo, const QString& coluna)
{
    return db::scalar(d, QStringLiteral("SELECT %1 FROM ACESSORIOS WHERE COD_SYMIX = ?").arg(coluna), {codigo}).toDouble();
}

// A motor of the maker chosen as the user does: the maker, then everything that follows from it.
void escolheMotor(const QSqlDatabase& d, EstadoEscopo& e, const QString& fabricante = kWeg)
{
    // Setting the field alone changes nothing else in the state. aplica() with FabricanteMotor
    // then fills the list of powers, chooses one and goes on to protection, frame, voltage,
    // insulation, form and item code, and to the base that fits the frame.
    e.p1.fabricante = fabricante;
    aplica(d, e, Mudanca::FabricanteMotor);
}

// Call it after escolheMotor(): the couplings listed follow the motor's speed, and a motor changed
// later empties the coupling boxes again, as CodigoDaLuvaSaiComAListaDeModelos shows. The first
// model of the maker is taken with its code and weight.
void escolheLuva(const QSqlDatabase& d, EstadoEscopo& e, const QString& fabricante = QStringLiteral("VULKAN NOR-MEX"))
{
    e.p1.luvaFabricante = fabricante;
    aplica(d, e, Mudanca::LuvaFabricante);
}

// Each TEST_P of this fixture runs once per database of teste::backends(). The tests count on the
// demo catalogue and the demo proposals being in the database beside the proposal added by
// preenche().
class EscopoHorizontal : public teste::TesteComBanco {
protected:
    void preenche() override
    {
        insereProposta(d(), kNum, "0", QStringLiteral("R$"));
        insereLinha(d(), kNum, "0", LinhaTeste{});
    }

    // Loads as administrator, so rights never decide the outcome. The check is an EXPECT because
    // an ASSERT needs a function returning void; after a failed load the test therefore goes on
    // with whatever state came back, and the notice printed here is the first failure to look at.
    EstadoEscopo carrega(int item = 1, const QString& versao = QStringLiteral("0"))
    {
        const Carga c = carregaLinha(d(), kAdministrador, kNum, versao, item);
        EXPECT_EQ(c.resultado, ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
        return c.estado;
    }
};

// Has no data of its own. Its tests build a separate BancoTeste from GetParam() and stop it at
// schema version 9, because a database that is already up to date would leave the migration
// nothing to do.
class MigracaoEscopo : public teste::TesteBanco {};

// The distinct values of a column of LUVA, sorted.
QStringList coluna(const QSqlDatabase& d, const char* nome)
{
    // The name goes into the text because a column cannot be bound as a parameter; the caller
    // passes a literal.
    QStringList l;
    QSqlQuery q = db::exec(d, QStringLiteral("SELECT DISTINCT %1 FROM LUVA").arg(QLatin1String(nome)));
    while (q.next())
        l << q.value(0).toString();
    // Sorted in QString order, so the comparison with a written list does not depend on the
    // collation of either database.
    l.sort();
    return l;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Rules without a database

TEST(EscopoRegras, RotacaoSincronaPolosEClasseDaLuva)
{
    // From left to right: line frequency, pump speed, synchronous speed expected, its poles and
    // the coupling speed class. Poles follow 120 × frequency / speed: 1450 rpm at 50 Hz goes up to
    // 1500, and 6000 / 1500 is 4. Class 0 means that no coupling class exists for the speed, as at
    // 750 rpm.
    struct Caso {
        const char* freq;
        int nominal, sincrona;
        const char* polos;
        int classe;
    };
    // The lowest synchronous speed of the frequency at or above the pump's: 875 rpm at 50 Hz needs
    // 6 poles (1000 rpm), 901 to 960 rpm at 60 Hz 6 poles (1200 rpm).
    const Caso casos[] = {
        {"60", 1750, 1800, "4", 1750}, {"60", 3500, 3600, "2", 3500}, {"60", 960, 1200, "6", 1160},
        {"60", 901, 1200, "6", 1160},  {"60", 900, 900, "8", 960},    {"60", 880, 900, "8", 960},
        {"60", 1160, 1200, "6", 1160}, {"50", 1450, 1500, "4", 1450}, {"50", 2900, 3000, "2", 2900},
        {"50", 740, 750, "8", 0},      {"50", 875, 1000, "6", 1160},  {"50", 980, 1000, "6", 1160},
    };
    // The poles and the class are computed from the speed just returned, not from the expected
    // one. A wrong synchronous speed therefore usually fails all three checks of a case, and the
    // first failure is the one that explains the others.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.freq) + " Hz " + std::to_string(c.nominal));
        const int s = rotacaoSincrona(c.freq, c.nominal);
        EXPECT_EQ(s, c.sincrona);
        EXPECT_EQ(numPolos(s), c.polos);
        EXPECT_EQ(classeRotacaoLuva(s), c.classe);
    }
    // With no frequency there is nothing to round up to: the third argument comes back unchanged,
    // 1234 and not the 1800 that 60 Hz would give.
    EXPECT_EQ(rotacaoSincrona("", 1750, 1234), 1234);
}

// regraBase() changes its second argument in place and returns a message only when it changed
// something. The limit is exclusive: 75 keeps the folded base, 75,5 moves it to the structural
// one.
TEST(EscopoRegras, BaseDobradaAcimaDe75)
{
    struct Caso {
        const char* potencia;
        TipoBase antes, depois;
        bool mensagem;
    };
    // Beside the limit itself, the cases show what leaves the base alone: another kind of base at
    // any power (the light one at 90), and a power that is empty or no number at all, which counts
    // as no power and not as an error.
    const Caso casos[] = {
        {"90", TipoBase::Dobrada, TipoBase::Estrutural, true}, {"90", TipoBase::Leve, TipoBase::Leve, false},
        {"75", TipoBase::Dobrada, TipoBase::Dobrada, false},   {"", TipoBase::Dobrada, TipoBase::Dobrada, false},
        {"75,5", TipoBase::Dobrada, TipoBase::Estrutural, true}, {"abc", TipoBase::Dobrada, TipoBase::Dobrada, false},
    };
    // The base is copied for each case because regraBase() writes to it; the copy is then compared
    // with the kind expected afterwards.
    for (const Caso& c : casos) {
        TipoBase b = c.antes;
        const auto m = regraBase(c.potencia, b);
        EXPECT_EQ(b, c.depois) << c.potencia;
        EXPECT_EQ(m.has_value(), c.mensagem) << c.potencia;
        if (m) {
            EXPECT_EQ(m->texto(), "Tipo de Base deve ser Estrutural!");
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Catalogues and demo rows

TEST_P(EscopoHorizontal, CatalogosDeDemonstracao)
{
    // The call needs this->: inside its own initialiser the name d already means the new variable,
    // which hides the fixture's method.
    const QSqlDatabase d = this->d();
    // Other tests rest on these minimums. MotoresDaRotacaoSincronaDaLinha changes from one maker
    // to another, and the 50 Hz and 60 Hz cases need motors for both frequencies.
    EXPECT_GE(conta(d, "SELECT COUNT(DISTINCT FABRICANTE) FROM MOTORX"), 2);
    EXPECT_EQ(conta(d, "SELECT COUNT(DISTINCT FREQUENCIA) FROM MOTORX"), 2);
    EXPECT_GE(conta(d, "SELECT COUNT(DISTINCT POTENCIA) FROM MOTORX WHERE FABRICANTE = ? AND ROTACAO = 1800", {kWeg}), 11);
    // Couplings: the four makers, every speed class, without spacer and with each pump's spacer.
    EXPECT_EQ(coluna(d, "LUVA_FABRICANTE"), QStringList({"FALK", "FLEXIBOX", "TETEFLEX", "VULKAN NOR-MEX"}));
    // Two makers also have the three motor speeds of the manual line editor.
    const QStringList comRotacoesDoEditor{"FALK", "FLEXIBOX"};
    // Counted among rows without spacer only, where each maker has 6 coupling speeds. The two
    // makers that also carry the three motor speeds of the line editor come to 6 + 3 = 9.
    for (const char* fabricante : {"FALK", "FLEXIBOX", "TETEFLEX", "VULKAN NOR-MEX"})
        EXPECT_EQ(conta(d, "SELECT COUNT(DISTINCT ROTACAO_LUV) FROM LUVA WHERE LUVA_FABRICANTE = ? AND COMPR_ESPACADOR = 0",
                        {QString(fabricante)}),
                  comRotacoesDoEditor.contains(QLatin1String(fabricante)) ? 9 : 6)
            << fabricante;
    // Counts the spacer lengths of pumps for which no coupling exists. One such length would leave
    // the coupling list empty as soon as the user ticks the spacer.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS c WHERE c.COMPR_ESPACADOR > 0 AND NOT EXISTS (SELECT 1 FROM LUVA l "
                       "WHERE l.COMPR_ESPACADOR = c.COMPR_ESPACADOR)"),
              0);
    // Bases: every horizontal size, frame, spacer and base kind.
    const int tamanhosH =
        conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS c JOIN MODELO_BOMBAS m ON m.MODELO = c.MODELO WHERE m.TIPO_DATASHEET = 'H' "
                 "AND COALESCE(m.COM_CURVA, 'S') <> 'N'");
    // A floor for the count, so that the product compared below cannot pass as 0 = 0. COALESCE is
    // needed in the count because a NULL COM_CURVA compared with 'N' is neither true nor false,
    // and the row would drop out.
    EXPECT_GE(tamanhosH, 20);
    // The table must be complete: one base for every size and motor frame, with and without spacer
    // (2) and for each of the three kinds of base other than "Sem" (3). With 20 sizes and 5 frames
    // that is 20 × 5 × 2 × 3 = 600 rows. A missing combination would show as a page without a base
    // code.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM DIM_ACOPLAMENTO"),
              tamanhosH * conta(d, "SELECT COUNT(DISTINCT CARCACA) FROM MOTORX") * 2 * 3);
    // Two packing executions per series; a seal per data sheet and bearing support.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM GAXETA_COD_EXEC"), 2 * conta(d, "SELECT COUNT(*) FROM MODELO_BOMBAS WHERE COALESCE(COM_CURVA, 'S') <> 'N'"));
    // Orphans are counted rather than rows: each liquid must point to a data sheet for which at
    // least one seal exists. The next check does the same for the bearing supports of the pumps
    // that have curves.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LIQUIDO l WHERE NOT EXISTS (SELECT 1 FROM SELO s WHERE "
                       "s.FICHA_TEC_SELO = l.FICHA_TEC_SELO)"),
              0);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS c WHERE c.MODELO NOT IN (SELECT MODELO FROM MODELO_BOMBAS WHERE COM_CURVA = 'N') AND NOT EXISTS (SELECT 1 FROM SELO s WHERE "
                       "s.SUPORTE_MANCAL = c.SUPORTE_MANCAL)"),
              0);
    // Key words for every family letter, with rows that the lists skip.
    for (const char* familia : {"H", "V", "B", "S", "L", "F", "P"}) {
        // Both words must really stand in the table for each family letter. If they were missing,
        // the checks below that the list skips them would pass without testing anything.
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM ACESSORIOS_POSSIVEIS_BOMBA WHERE TIPO_DATASHEET = ? AND "
                           "ACESSORIO_PARA_BOMBA IN ('PCQ 01', 'DESENHO')",
                        {QString(familia)}),
                  2)
            << familia;
    }
    // The filter leaves out "DESENHO" but keeps "DESENHOS", so it must compare the whole word and
    // not its beginning. The list must also come sorted, as the page shows it in the order
    // received.
    const QStringList outros = outrosAcessorios(d);
    EXPECT_FALSE(outros.contains("PCQ 01"));
    EXPECT_FALSE(outros.contains("DESENHO"));
    EXPECT_TRUE(outros.contains("DESENHOS"));
    EXPECT_TRUE(std::is_sorted(outros.begin(), outros.end()));
    // One special series; pump codes of "OXRAGOLT" by power and speed.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM MODELO_BOMBAS WHERE CLASSE_BOMBA = 'ESP'"), 1);
    // The NULL test is written out because NOT IN gives no answer for a NULL class, and a series
    // without a class would escape the count.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM MODELO_BOMBAS WHERE COALESCE(COM_CURVA, 'S') <> 'N' AND (CLASSE_BOMBA IS NULL OR CLASSE_BOMBA NOT IN ('ESP', 'STD'))"), 0);
    // These are the rows from which the "OXRAGOLT" case of LinhasGravadas takes its pump code,
    // found by motor power and speed.
    EXPECT_GT(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = 'OXRAGOLT' AND POTENCIA_MOTOR IS NOT NULL"), 0);
    // Discharge nozzles in plain millimetres (as the suction beside them) or inches.
    const QRegularExpression bocal(QStringLiteral("^(\\d+|\\d+( \\d/\\d)?\"|\\d/\\d\")$"));
    // The pattern accepts forms such as 80, 2", 1 1/2" and 3/4", and nothing else: neither a unit
    // after the number nor a blank before the inch mark.
    QSqlQuery q = db::exec(d, "SELECT FLANGE_DESCARGA_DN2, m.ROSCADA_FLANGEADA FROM CONSTRUTIVOS c JOIN MODELO_BOMBAS m "
                              "ON m.MODELO = c.MODELO WHERE COALESCE(m.COM_CURVA, 'S') <> 'N'");
    int polegadas = 0;
    while (q.next()) {
        EXPECT_TRUE(bocal.match(q.value(0).toString()).hasMatch()) << q.value(0).toString().toStdString();
        // Adds 1 for each nozzle written in inches. The total is checked after the loop, so that
        // the inch forms of the pattern are known to have been met and not merely allowed.
        polegadas += q.value(0).toString().endsWith('"');
    }
    EXPECT_GT(polegadas, 0);
}

// Gathers the item codes that the motor, coupling, base, seal and pump tables refer to, and looks
// each one up in ACESSORIOS. The save takes its prices from there, so a code without an item would
// end as a row priced 0.
TEST_P(EscopoHorizontal, CadaCodigoNovoNoCatalogoDeItens)
{
    const QSqlDatabase d = this->d();
    // Each query returns a single column of codes, since only value(0) is read below. The pump
    // queries leave out the series without curves, and the pump codes are limited to those found
    // by motor power.
    const char* const fontes[] = {
        "SELECT COD_SYMIX FROM MOTORX",       "SELECT COD_SYMIX FROM LUVA",
        "SELECT BASE_COD_SYMIX FROM DIM_ACOPLAMENTO", "SELECT COD_SYMIX FROM SELO",
        "SELECT COD_SYMIX_PROT_ACO FROM LUVA", "SELECT COD_SYMIX_PROT_LATAO FROM LUVA",
        "SELECT COD_SYMIX_PNT2 FROM CONSTRUTIVOS WHERE MODELO NOT IN (SELECT MODELO FROM MODELO_BOMBAS WHERE COM_CURVA = 'N')",
        "SELECT COD_SYMIX_PNT3 FROM CONSTRUTIVOS WHERE MODELO NOT IN (SELECT MODELO FROM MODELO_BOMBAS WHERE COM_CURVA = 'N')",
        "SELECT COD_SYMIX_BOMBA FROM BOMBA_SYMIX WHERE POTENCIA_MOTOR IS NOT NULL",
    };
    QStringList faltam;
    for (const char* f : fontes) {
        QStringList codigos;
        {
            // The inner block ends the query before the look-ups begin on the same connection; by
            // then all the codes are in the list.
            QSqlQuery q = db::exec(d, QLatin1String(f));
            while (q.next())
                codigos << q.value(0).toString();
        }
        // Duplicates go only within one source. A missing code referred to by two sources would be
        // listed twice in faltam and fail the comparison after the loop.
        codigos.removeDuplicates();
        for (const QString& c : codigos) {
            const auto a = db::first(d,
                                     "SELECT ACESSORIO_PESO, PRECO_UNITARIO_ACESSORIO, PRECO_UNITARIO_USS, PRECO_UNITARIO_FPK "
                                     "FROM ACESSORIOS WHERE COD_SYMIX = ?",
                                     {c});
            // Missing codes are collected and compared at the end, since one is expected. The rest
            // of the loop would read the record that was not found, hence the continue.
            if (!a) {
                faltam << c;
                continue;
            }
            // The three prices must be positive and differ from one another. If two were equal, a
            // save that read the column of the wrong currency would still pass TresMoedas.
            const double local = a->value(1).toDouble(), dolar = a->value(2).toDouble(), fpk = a->value(3).toDouble();
            // The weight must be stored, but 0 is accepted; only NULL, an unknown weight, fails.
            EXPECT_FALSE(a->value(0).isNull()) << c.toStdString();
            EXPECT_TRUE(local > 0 && dolar > 0 && fpk > 0 && local != dolar && local != fpk && dolar != fpk) << c.toStdString();
        }
    }
    // One seal deliberately left out of the catalogue.
    EXPECT_EQ(faltam, QStringList{"SMF09-3"});
    // None of the queries above covers the items of the sealing plans, so they are checked by
    // code. 010907552 is the one that the save writes for plan 11.
    for (const char* plano : {"010907552", "010907560"})
        EXPECT_GT(precoItem(d, plano, "PRECO_UNITARIO_USS"), 0) << plano;
}

// Takes a database from version 9 to the newest version and checks that the new tables and columns
// exist and are filled, not merely created.
TEST_P(MigracaoEscopo, BancoDaVersao9)
{
    BancoTeste b(GetParam(), false);
    teste::criaAteVersao(b, 9);
    QSqlDatabase d = b.db();
    // Makes sure that the starting point really lacks the new tables; otherwise the update would
    // have nothing to prove.
    EXPECT_FALSE(db::tableExists(d, "MOTORX"));
    // Read before the update, because the update may rewrite nozzle sizes and the value wanted
    // here is the one written by the version 9 catalogue.
    const QString dn2Antes = db::scalar(d, "SELECT FLANGE_DESCARGA_DN2 FROM CONSTRUTIVOS WHERE MODELO = 'WQB-ETA' AND TAMANHO = '80-160'")
                                 .toString();
    db::atualizaBanco(d, b.opcoes());
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida());
    EXPECT_EQ(dn2Antes, "80"); // the catalogue writer of this program writes plain millimetres
    db::requireColumns(d, "CONSTRUTIVOS", {"COMPR_ESPACADOR", "DIAM_EIXO_CON", "SUPORTE_MANCAL", "COD_SYMIX_PNT2", "COD_SYMIX_PNT3"});
    db::requireColumns(d, "MODELO_BOMBAS", {"CLASSE_BOMBA"});
    for (const char* t : {"MOTORX", "LUVA", "DIM_ACOPLAMENTO", "GAXETA_COD_EXEC", "SELO", "ACESSORIOS_POSSIVEIS_BOMBA"})
        EXPECT_GT(conta(d, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 0) << t;
    // Counts NULLs rather than rows: columns added to an existing table start empty, and the
    // update has to give every pump a spacer length and a shaft diameter.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE COMPR_ESPACADOR IS NULL OR DIAM_EIXO_CON IS NULL"), 0);
}

// Two concerns of the same update: which old nozzle sizes it rewrites, and that its step can be
// run a second time without doubling the catalogue.
TEST_P(MigracaoEscopo, BocaisAntigosEGrupoRepetido)
{
    BancoTeste b(GetParam(), false);
    teste::criaAteVersao(b, 9);
    QSqlDatabase d = b.db();
    // Nozzles written as bare digits: a threaded one gets its inch size, a flanged one stays.
    db::exec(d, "UPDATE CONSTRUTIVOS SET FLANGE_DESCARGA_DN2 = '80' WHERE MODELO = 'WQB-ETA' AND TAMANHO = '80-160'");
    // The threaded counterpart of the row above: 25 mm is expected to become 1". Both rows hold
    // bare digits before the update, so the digits alone cannot tell the two apart and the kind of
    // connection has to decide.
    db::exec(d, "UPDATE CONSTRUTIVOS SET FLANGE_DESCARGA_DN2 = '25' WHERE MODELO = 'TORVEGOLT' AND TAMANHO = 'TV-05'");
    db::atualizaBanco(d, b.opcoes());
    EXPECT_EQ(db::scalar(d, "SELECT FLANGE_DESCARGA_DN2 FROM CONSTRUTIVOS WHERE MODELO = 'WQB-ETA' AND TAMANHO = '80-160'").toString(),
              "80"); // a flanged nozzle stays in plain millimetres
    EXPECT_EQ(db::scalar(d, "SELECT FLANGE_DESCARGA_DN2 FROM CONSTRUTIVOS WHERE MODELO = 'TORVEGOLT' AND TAMANHO = 'TV-05'").toString(),
              "1\"");
    // The group run again on a database that has everything adds nothing.
    const int motores = conta(d, "SELECT COUNT(*) FROM MOTORX");
    // ACESSORIOS and BOMBA_SYMIX existed before this step and are only extended by it, so a
    // repeated run could add to them unnoticed if only the new motor table were counted.
    const int itens = conta(d, "SELECT COUNT(*) FROM ACESSORIOS");
    const int codigos = conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX");
    {
        // The step is called directly here, since atualizaBanco() would find the version up to
        // date. It gets a transaction of its own, committed before the rows are counted again.
        db::Transaction t(d);
        db::escopoAcessorios(d, b.opcoes());
        t.commit();
    }
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM MOTORX"), motores);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM ACESSORIOS"), itens);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX"), codigos);
}

// ---------------------------------------------------------------------------------------------
// Look-ups of page 1

TEST_P(EscopoHorizontal, ListaDePotencias)
{
    // The consumed power is text with a decimal comma, as on the page. selecionada is an index
    // into the list, and -1 means that nothing was chosen.
    struct Caso {
        const char* consumida;
        double recomendada;
        QStringList esperadas;
        int selecionada;
    };
    // Two limits work together. The consumed power cuts the list from below and the recommended
    // one picks from what is left: with 12,4 and 15 the list starts at 12,5 and index 1 is chosen.
    // With 100 and 200 the list still has three powers but none reaches 200, so the answer is -1
    // with a list that is not empty.
    const Caso casos[] = {
        // Every suitable power, ascending (none is left out); the smallest not below the recommended
        // one is chosen, the first without a recommendation.
        {"14", 30, {"15", "20", "25", "30", "40", "50", "60", "75", "100", "125", "150"}, 3},
        {"14", 0, {"15", "20", "25", "30", "40", "50", "60", "75", "100", "125", "150"}, 0},
        {"1", 30, {"1", "1,5", "2", "3", "4", "5", "6", "7,5", "10", "12,5", "15", "20", "25", "30", "40", "50", "60", "75", "100", "125", "150"}, 13},
        {"12,4", 15, {"12,5", "15", "20", "25", "30", "40", "50", "60", "75", "100", "125", "150"}, 1},
        {"100", 200, {"100", "125", "150"}, -1},
        {"200", 0, {}, -1},
    };
    for (const Caso& c : casos) {
        // Only speed, frequency and maker are set. The other fields of the filter stay as
        // constructed, and the full lists expected above show that they narrow nothing.
        FiltroMotor f;
        f.rotacao = "1800";
        f.frequencia = "60";
        f.fabricante = kWeg;
        const ListaPotencias l = potenciasMotor(d(), f, c.consumida, c.recomendada);
        EXPECT_EQ(l.potencias, c.esperadas) << c.consumida;
        EXPECT_EQ(l.selecionada, c.selecionada) << c.consumida;
    }
}

// Follows one line from its frequency and pump speed to the motor, the poles and the coupling
// class. The rules are tested alone further up; here they are tested through the load, the choice
// of maker and the data sheet.
TEST_P(EscopoHorizontal, VelocidadesDaLinhaEClassesDeLuva)
{
    struct Caso {
        const char* freq;
        double nominal;
        const char* rotacao;
        const char* polos;
        int classe; // of every coupling listed; 0: none listed
    };
    // The poles of the synchronous speed of the line's frequency, at 50 Hz as at 60 Hz.
    const Caso casos[] = {{"60", 1750, "1800", "4", 1750}, {"50", 1450, "1500", "4", 1450}, {"50", 740, "750", "8", 0},
                          {"50", 2900, "3000", "2", 2900}};
    int item = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotacao);
        LinhaTeste l;
        l.item = ++item;
        l.frequencia = c.freq;
        l.rotacao = c.nominal;
        // A small pump, so that the catalogue has a suitable motor at each of the four speeds. The
        // 4 recommended is also the power expected to be chosen.
        l.potenciaAbsorvida = 3;
        l.motorRecomendado = 4.0;
        insereLinha(d(), kNum, "0", l);
        EstadoEscopo e = carrega(item);
        // The speed is already the synchronous one right after the load, before any motor has been
        // chosen.
        EXPECT_EQ(e.p1.rotacao, c.rotacao);
        escolheMotor(d(), e);
        EXPECT_FALSE(e.p1.codSymixMotor.isEmpty());
        EXPECT_EQ(e.p1.potencia, "4");
        EXPECT_EQ(e.p1.numPolos, c.polos);
        if (QLatin1String(c.freq) == QLatin1String("50")) {
            // Saved, the data sheet's drive line names the poles.
            grava(d(), kAdministrador, teste::lendo(d(), e));
            // Only the 50 Hz lines go this far. The document is built from the saved rows, so the
            // save has to come first; it carries pages of other lines too, hence the search by
            // item number.
            const relatorio::Documento doc =
                documentos::folhasDeDados(d(), documentos::contextoDaProposta(d(), {kNum, QStringLiteral("0")}, 0, 1));
            // Without this flag a document that has no page for the item would run no check in the
            // loop and pass.
            bool achou = false;
            for (const relatorio::Pagina& p : doc.paginas)
                if (p.texto(QStringLiteral("valItem")) == QString::number(item)) {
                    achou = true;
                    EXPECT_TRUE(p.texto(QStringLiteral("valMotor")).contains(QStringLiteral("/ %1 Pólos").arg(QLatin1String(c.polos))))
                        << p.texto(QStringLiteral("valMotor")).toStdString();
                }
            EXPECT_TRUE(achou);
        }
        escolheLuva(d(), e);
        // At 750 rpm no coupling class exists, so the maker lists no model and the code stays
        // empty. The checks below need a first model, hence the continue.
        if (c.classe == 0) {
            EXPECT_TRUE(e.p1.luvaModelos.empty());
            EXPECT_TRUE(e.p1.codSymixLuva.isEmpty());
            continue;
        }
        // An ASSERT, because front() on an empty vector is undefined.
        ASSERT_FALSE(e.p1.luvaModelos.empty());
        // Looks at each listed model and not just the chosen one: a single coupling of another
        // speed class in the list would be a wrong offer to the user.
        for (const ModeloLuva& m : e.p1.luvaModelos)
            EXPECT_EQ(conta(d(), "SELECT ROTACAO_LUV FROM LUVA WHERE COD_SYMIX = ?", {m.codigo}), c.classe);
        EXPECT_EQ(e.p1.luvaModelo, e.p1.luvaModelos.front().modelo);
        EXPECT_EQ(e.p1.codSymixLuva, e.p1.luvaModelos.front().codigo);
        EXPECT_FALSE(e.p1.pesoLuva.isEmpty());
    }
}

// The motor catalogue keeps synchronous speeds: whatever speed a line's driver row stored (its
// motor's, or its pump's as rows of earlier saves hold it), the page lists the catalogue's motors for
// the line's synchronous speed, shows and saves the stored speed until a motor is chosen again, and
// says why a list is empty or the motor is left to choose.
TEST_P(EscopoHorizontal, MotoresDaRotacaoSincronaDaLinha)
{
    const QString numero = QStringLiteral("612NE00003"); // 60 Hz, 3500 rpm: 3600 rpm, 2 poles
    // Reads attribute CA<n> of the saved driver row: 12 is the motor speed and 2 the maker.
    const auto motorGuardado = [&](int n) { return ca(teste::linhasGravadas(d(), numero, "0", 1), "ACIONADOR", n); };
    EXPECT_EQ(motorGuardado(12), "3600"); // the demo row holds what the save writes
    // Changes the stored speed behind the page's back, to imitate rows of earlier saves. Only CA12
    // is touched, so maker, power and frame still describe the same motor.
    const auto guarda = [&](const QString& rotacao) {
        db::exec(d(), "UPDATE ACESSORIO_LIN_PROPOSTA SET CA12 = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                      "LINHA_PROPOSTA = 1 AND ACESSORIO_PARA_BOMBA = 'ACIONADOR'",
                 {rotacao, numero});
    };
    // The motor's synchronous speed, the pump's own speed and no speed at all. The list of motors
    // must be the same for all three, because it follows the line and not the stored text.
    for (const char* guardada : {"3600", "3500", ""}) {
        SCOPED_TRACE(std::string("CA12 ") + guardada);
        guarda(QString::fromLatin1(guardada));
        const Carga c = carregaLinha(d(), kAdministrador, numero, "0", 1);
        ASSERT_EQ(c.resultado, ResultadoCarga::Carregada);
        const EstadoEscopo e = c.estado;
        EXPECT_EQ(e.p1.rotacao, QLatin1String(guardada));
        EXPECT_EQ(e.p1.fabricante, "SULMOTOR");
        EXPECT_EQ(e.p1.potencia, "40");
        // The maker's two-pole motors from the consumed power up, and the stored motor's attributes.
        const int potencias =
            conta(d(), "SELECT COUNT(DISTINCT POTENCIA) FROM MOTORX WHERE FABRICANTE = 'SULMOTOR' AND ROTACAO = 3600 AND "
                       "FREQUENCIA = 60 AND POTENCIA >= ?",
                  {e.p1.potenciasDaLinha.noCatalogo(e.linha.potenciaConsumida).value_or(0)});
        // The expected number is counted in SQL with the consumed power converted to the
        // catalogue's unit. More than one power is required, since a list holding only the stored
        // motor would otherwise look right.
        ASSERT_GT(potencias, 1);
        EXPECT_EQ(e.p1.potencias.size(), potencias);
        // The attributes of the stored motor must be among the choices. A list looked up with 3500
        // rpm would find none in a catalogue that keeps 3600.
        EXPECT_TRUE(e.p1.protecoes.contains("IP55"));
        EXPECT_TRUE(e.p1.carcacas.contains("200M"));
        EXPECT_TRUE(e.p1.voltagens.contains("220/380") && e.p1.voltagens.contains("440"));
        // An empty text means there is nothing to explain: the list of powers has entries and a
        // motor is chosen.
        EXPECT_TRUE(motivoSemPotencias(e).vazia());
        // Untouched, the row is saved as it stands.
        grava(d(), kAdministrador, teste::lendo(d(), e));
        EXPECT_EQ(motorGuardado(12), QLatin1String(guardada));
    }

    // A row of an earlier save holding the pump's speed. Another maker: its motors of the line's
    // speed, the first chosen, at the motor's speed.
    guarda(QStringLiteral("3500"));
    EstadoEscopo e = carregaLinha(d(), kAdministrador, numero, "0", 1).estado;
    escolheMotor(d(), e, kWeg);
    EXPECT_FALSE(e.p1.potencias.isEmpty());
    // Pointers to the fields, so that one loop checks the whole chain that follows from the maker.
    // One empty link would mean that the chain stopped half way.
    for (const QString* v : {&e.p1.potencia, &e.p1.protecao, &e.p1.carcaca, &e.p1.voltagem, &e.p1.isolacao, &e.p1.forma,
                             &e.p1.codSymixMotor})
        EXPECT_FALSE(v->isEmpty());
    // Choosing again replaces the stored 3500 with the speed of the new motor, so the next save
    // writes 3600.
    EXPECT_EQ(e.p1.rotacao, "3600");
    EXPECT_EQ(e.p1.numPolos, "2");
    EXPECT_TRUE(motivoSemPotencias(e).vazia());
    // (The motor chosen again leaves the coupling to choose again, which the save names.)
    const Gravacao g = grava(d(), kAdministrador, teste::lendo(d(), e));
    // The notice names what is still to be defined. Nothing that starts with "Motor (" may be in
    // it, because every field of the motor was filled above.
    EXPECT_FALSE(g.avisoADefinir.texto().contains("Motor (")) << g.avisoADefinir.texto().toStdString();
    EXPECT_EQ(motorGuardado(12), "3600");
    EXPECT_EQ(motorGuardado(2), kWeg);

    // The maker emptied: the motor is left to choose, which the page and the save say.
    e.p1.fabricante.clear();
    aplica(d(), e, Mudanca::FabricanteMotor);
    // The reason differs from the one given further down for a maker without suitable motors: here
    // no maker has been chosen, so nothing was looked up.
    EXPECT_EQ(motivoSemPotencias(e).texto(), "Escolha o fabricante do motor");
    EXPECT_TRUE(grava(d(), kAdministrador, teste::lendo(d(), e)).avisoADefinir.texto().contains("Motor (fabricante)"));

    // Six poles: 960 rpm at 60 Hz runs on a 1200 rpm motor, 875 rpm at 50 Hz on a 1000 rpm one. The
    // maker without six-pole motors lists none, and the page says why.
    const struct {
        const char* frequencia;
        double rotacao;
        const char* sincrona;
    } seis[] = {{"60", 960, "1200"}, {"50", 875, "1000"}};
    int item = 20;
    for (const auto& c : seis) {
        SCOPED_TRACE(c.sincrona);
        LinhaTeste l;
        l.item = ++item;
        l.frequencia = c.frequencia;
        l.rotacao = c.rotacao;
        l.potenciaAbsorvida = 3;
        l.motorRecomendado = 4.0;
        insereLinha(d(), kNum, "0", l);
        EstadoEscopo e = carrega(item);
        EXPECT_EQ(e.p1.rotacao, c.sincrona);
        escolheMotor(d(), e, kWeg);
        EXPECT_EQ(e.p1.potencia, "4");
        EXPECT_EQ(e.p1.numPolos, "6");
        EXPECT_FALSE(e.p1.codSymixMotor.isEmpty());
        // The change comes after a motor was successfully chosen, so the empty fields below show
        // that the earlier motor is cleared and not merely that none was ever filled in.
        escolheMotor(d(), e, QStringLiteral("SULMOTOR"));
        EXPECT_TRUE(e.p1.potencias.isEmpty());
        EXPECT_TRUE(e.p1.codSymixMotor.isEmpty());
        EXPECT_EQ(motivoSemPotencias(e).texto(), "Nenhum motor deste fabricante para esta rotação, frequência e potência consumida");
    }
}

// Taking the motor away takes with it everything that hangs on it. The coupling, spacer and guard
// are set beforehand, so that there is something to clear.
TEST_P(EscopoHorizontal, SemMotorSemLuva)
{
    EstadoEscopo e = carrega();
    escolheMotor(d(), e);
    e.p1.comEspacador = true;
    e.p1.comProtetor = true;
    // aplica() must be told which field changed: it reads the new value from the state and works
    // out the consequences, here the supply of the coupling and the kind of driver as well.
    e.p1.fornecMotor = FornecMotor::SemMotor;
    aplica(d(), e, Mudanca::FornecMotor);
    EXPECT_EQ(e.p1.fornecLuva, FornecLuva::SemLuva);
    EXPECT_FALSE(e.p1.comEspacador);
    EXPECT_FALSE(e.p1.comProtetor);
    EXPECT_EQ(e.p1.tipoAcionador, TipoAcionador::Nenhum);
    for (const QString* s : {&e.p1.fabricante, &e.p1.potencia, &e.p1.protecao, &e.p1.carcaca, &e.p1.voltagem, &e.p1.isolacao,
                             &e.p1.forma, &e.p1.pesoMotor, &e.p1.frequencia, &e.p1.codSymixMotor})
        EXPECT_TRUE(s->isEmpty());
    // Clearing alone is not enough: the coupling fields must also be disabled, or the user could
    // choose a coupling for a pump without a motor.
    EXPECT_FALSE(habilitacao(e).luva);
}

// The chain runs from protection to frame to base: in the catalogue the two protections use
// different frames, and the base is made for one frame.
TEST_P(EscopoHorizontal, ProtecaoNovaEscolheABaseDeNovo)
{
    EstadoEscopo e = carrega();
    escolheMotor(d(), e);
    // Asserted because the test depends on both values: IP55 comes first and is the one chosen
    // automatically, and IP56 is the one to change to.
    ASSERT_EQ(e.p1.protecoes, QStringList({"IP55", "IP56"}));
    const QString baseIp55 = e.p1.codSymixBase;
    const QString carcacaIp55 = e.p1.carcaca;
    EXPECT_FALSE(baseIp55.isEmpty());
    e.p1.protecao = "IP56";
    aplica(d(), e, Mudanca::Protecao);
    EXPECT_NE(e.p1.carcaca, carcacaIp55);
    EXPECT_NE(e.p1.codSymixBase, baseIp55);
    // The base code contains the name of the frame, which ties the new base to the new motor and
    // not just to some other one.
    EXPECT_TRUE(e.p1.codSymixBase.contains(e.p1.carcaca));
    // The base's whole catalogue description (its row's name on every page), never the first
    // twenty characters the catalogue keeps apart ("BASE ESTRUTURAL CAR").
    EXPECT_EQ(e.p1.baseDescricao,
              db::scalar(d(), "SELECT DESCRICAO_ACESSORIO FROM ACESSORIOS WHERE COD_SYMIX = ?", {e.p1.codSymixBase}).toString());
    EXPECT_GT(e.p1.baseDescricao.size(), 20);
}

// The same rule as BaseDobradaAcimaDe75, here through aplica(). The page must show the message,
// have the base set back and find the code of the structural base.
TEST_P(EscopoHorizontal, BaseDobradaComPotenciaAlta)
{
    EstadoEscopo e = carrega();
    escolheMotor(d(), e);
    // 100 lies above the limit of 75. The power is applied before the base is changed, because the
    // rule is checked against the power standing in the state.
    e.p1.potencia = "100";
    aplica(d(), e, Mudanca::Potencia);
    e.p1.base = TipoBase::Dobrada;
    const auto m = aplica(d(), e, Mudanca::Base);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->texto(), "Tipo de Base deve ser Estrutural!");
    EXPECT_EQ(e.p1.base, TipoBase::Estrutural);
    // The code was looked up after the correction: BBS begins the codes of structural bases. Had
    // the look-up come first, the code would belong to the folded base that was refused.
    EXPECT_TRUE(e.p1.codSymixBase.startsWith("BBS"));
    // The light base is not touched by the limit: at the same 100 it is accepted without a
    // message.
    e.p1.base = TipoBase::Leve;
    EXPECT_FALSE(aplica(d(), e, Mudanca::Base).has_value());
    EXPECT_EQ(e.p1.base, TipoBase::Leve);
}

// Ticking the spacer proposes the length of the pump itself, and changing the length builds the
// list of models again.
TEST_P(EscopoHorizontal, TamanhoDoEspacadorRefazAListaDeModelos)
{
    EstadoEscopo e = carrega();
    escolheMotor(d(), e);
    e.p1.comEspacador = true;
    aplica(d(), e, Mudanca::Espacador);
    EXPECT_EQ(e.p1.tamanhoEspacador, QString::number(e.linha.comprEspacador));
    // No maker has been chosen yet, so there is nothing to list; choosing one in the next step
    // fills the list.
    EXPECT_TRUE(e.p1.luvaModelos.empty());
    escolheLuva(d(), e);
    ASSERT_FALSE(e.p1.luvaModelos.empty());
    // Model and weight are emptied by hand, so that finding them filled afterwards proves the list
    // was built again.
    e.p1.luvaModelo.clear();
    e.p1.pesoLuva.clear();
    e.p1.tamanhoEspacador = "250";
    aplica(d(), e, Mudanca::TamanhoEspacador);
    ASSERT_FALSE(e.p1.luvaModelos.empty());
    EXPECT_EQ(e.p1.luvaModelo, e.p1.luvaModelos.front().modelo);
    EXPECT_FALSE(e.p1.pesoLuva.isEmpty());
    // The pump's spacer, not the typed one, chooses the couplings.
    EXPECT_EQ(conta(d(), "SELECT COMPR_ESPACADOR FROM LUVA WHERE COD_SYMIX = ?", {e.p1.codSymixLuva}), e.linha.comprEspacador);
}

// A coupling fits one motor. After a motor change its code must disappear together with the list
// of models; otherwise the old coupling would go on being priced.
TEST_P(EscopoHorizontal, CodigoDaLuvaSaiComAListaDeModelos)
{
    EstadoEscopo e = carrega();
    escolheMotor(d(), e);
    escolheLuva(d(), e);
    ASSERT_FALSE(e.p1.codSymixLuva.isEmpty());
    // With the guard ticked the save also writes a PROTETOR row, whose code comes from the
    // coupling's catalogue row and must be empty as well once the coupling is gone.
    e.p1.comProtetor = true;
    aplica(d(), e, Mudanca::Protetor);
    // A new motor empties the coupling boxes: no coupling is priced until one is chosen again.
    e.p1.potencia = "20";
    aplica(d(), e, Mudanca::Potencia);
    EXPECT_TRUE(e.p1.luvaModelos.empty());
    EXPECT_TRUE(e.p1.codSymixLuva.isEmpty());
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto linhas = linhasGravadas(d(), 1);
    // The row is still written, because the supply of the coupling was not changed; it just has no
    // code and the price 0. The ASSERT comes first because at() throws for a key that is not
    // there.
    ASSERT_TRUE(linhas.count("LUVA ELASTICA"));
    EXPECT_EQ(linhas.at("LUVA ELASTICA").value("CODIGO_SYMIX").toString(), "");
    EXPECT_EQ(linhas.at("LUVA ELASTICA").value("VALOR_UNITARIO").toDouble(), 0);
    EXPECT_EQ(linhas.at("PROTETOR").value("CODIGO_SYMIX").toString(), "");
}

// ---------------------------------------------------------------------------------------------
// Page 2: seals and packing

TEST_P(EscopoHorizontal, FichaESeloDoLiquido)
{
    EstadoEscopo e = carrega();
    // Sealing and kind of seal are set together, then applied once: TipoSelo is the change that
    // fills the list of data sheets for the line's liquid and temperature.
    e.p2.vedacao = Vedacao::SeloMecanico;
    e.p2.tipoSelo = TipoSelo::Padrao;
    aplica(d(), e, Mudanca::TipoSelo);
    ASSERT_EQ(e.p2.fichas.size(), 1);
    // Even with a single data sheet on offer none is chosen for the user. The seal code appears
    // only after FichaSelo has been applied.
    EXPECT_TRUE(e.p2.fichaTecSelo.isEmpty());
    e.p2.fichaTecSelo = e.p2.fichas.first();
    aplica(d(), e, Mudanca::FichaSelo);
    EXPECT_FALSE(e.p2.codSymixSelo.isEmpty());
    EXPECT_FALSE(e.p2.fabricanteSelo.isEmpty());
    EXPECT_EQ(e.p2.planoApiSelo, "11");
    // Too hot for the liquid's data sheet: none offered.
    EXPECT_TRUE(fichasSelo(d(), e.linha.codLiquido, e.linha.modelo, 81).isEmpty());
    // The series "OXRAKEST": data sheet "99", support with "KEST", plan "01".
    EXPECT_EQ(fichasSelo(d(), e.linha.codLiquido, "OXRAKEST", 200), QStringList{"99"});
    const SeloEscolhido s = seloEscolhido(d(), "99", e.linha.suporteMancal, "OXRAKEST", e.linha.codLiquido);
    EXPECT_EQ(s.codigo, db::scalar(d(), "SELECT COD_SYMIX FROM SELO WHERE FICHA_TEC_SELO = '99' AND SUPORTE_MANCAL = ?",
                                   {e.linha.suporteMancal + "KEST"})
                            .toString());
    // The plan is optional. value_or() turns a missing one into a failed comparison instead of an
    // access to an empty optional.
    EXPECT_EQ(s.plano.value_or(""), "01");
}

// The first execution is proposed at the load together with its text. A change replaces the text
// only if the execution exists for the series.
TEST_P(EscopoHorizontal, ExecucaoDaGaxeta)
{
    EstadoEscopo e = carrega();
    EXPECT_EQ(e.p2.execucoes, QStringList({"1", "2"}));
    EXPECT_EQ(e.p2.execucaoGaxeta, "1");
    EXPECT_FALSE(e.p2.textoGaxeta.isEmpty());
    e.p2.execucaoGaxeta = "2";
    EXPECT_FALSE(aplica(d(), e, Mudanca::ExecucaoGaxeta).has_value());
    EXPECT_EQ(e.p2.textoGaxeta, textoGaxeta(d(), "WQB-ETA", "2"));
    const QString antes = e.p2.textoGaxeta;
    // Not one of the listed executions, so it is answered with a message and the text stays as it
    // was. The quote in it would also end the SQL literal early if the value were put into the
    // text of the query.
    e.p2.execucaoGaxeta = "2'; DROP";
    EXPECT_TRUE(aplica(d(), e, Mudanca::ExecucaoGaxeta).has_value());
    EXPECT_EQ(e.p2.textoGaxeta, antes);
}

// ---------------------------------------------------------------------------------------------
// The save: the rows of the table of rows

namespace {

// One save to check. linha is inserted first and loaded, prepara changes the loaded state as the
// user would, and after the save confere receives the rows by key. prepara also gets the database,
// for cases that need rows of the test or drawing lists.
struct CasoLinhas {
    const char* nome;
    std::function<void(const QSqlDatabase&, EstadoEscopo&)> prepara;
    LinhaTeste linha;
    std::function<void(const QSqlDatabase&, const std::map<QString, QSqlRecord>&)> confere;
};

// A missing row gives -1, never a price, so that a check for the price 0 cannot pass because the
// row is absent.
double valor(const std::map<QString, QSqlRecord>& m, const char* chave)
{
    return m.count(chave) ? m.at(chave).value("VALOR_UNITARIO").toDouble() : -1;
}

// A line that differs from the defaults by series, size and temperature only. "OXRAGOLT" also
// needs another material code, "NN" instead of "FF".
LinhaTeste linhaDe(const char* modelo, const char* tamanho, double temperatura = 20)
{
    LinhaTeste l;
    l.modelo = modelo;
    l.tamanho = tamanho;
    l.temperatura = temperatura;
    l.comb = QString(modelo) == "OXRAGOLT" ? "NN" : "FF";
    return l;
}

} // namespace

// Saves one prepared state per case and compares the rows written, together with the HORIZONTAL
// and LINHA_PROPOSTA columns that the same save updates. Rows that must not appear are checked as
// carefully as those that must.
TEST_P(EscopoHorizontal, LinhasGravadas)
{
    const std::vector<CasoLinhas> casos = {
        {"gaxeta execução 2 Teflon",
         [](const QSqlDatabase&, EstadoEscopo& e) {
             e.p2.execucaoGaxeta = "2";
             e.p2.materialGaxeta = "Teflon";
         },
         LinhaTeste{},
         [](const QSqlDatabase& d, const std::map<QString, QSqlRecord>& m) {
             // CA1 holds the execution and CA2 the material. Packing has no catalogue item, hence
             // the empty code and the price 0.
             EXPECT_EQ(ca(m, "GAXETA", 1), "2");
             EXPECT_EQ(ca(m, "GAXETA", 2), "Teflon");
             EXPECT_EQ(campo(m, "GAXETA", "CODIGO_SYMIX"), "");
             EXPECT_EQ(valor(m, "GAXETA"), 0);
             EXPECT_EQ(db::scalar(d, "SELECT VEDACAO_GAXETA_HOR FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum}).toString(), "G");
             EXPECT_FALSE(m.count("SELO MECANICO"));
         }},
        {"selo plano 11",
         [](const QSqlDatabase&, EstadoEscopo& e) {
             e.p2.vedacao = Vedacao::SeloMecanico;
             e.p2.planoApiSelo = "11";
         },
         LinhaTeste{},
         [](const QSqlDatabase& d, const std::map<QString, QSqlRecord>& m) {
             // The plan is found as a catalogue item and priced from the R$ column, as the
             // fixture's proposal is in R$.
             EXPECT_EQ(campo(m, "PLANO SELAGEM", "CODIGO_SYMIX"), "010907552");
             EXPECT_DOUBLE_EQ(valor(m, "PLANO SELAGEM"), precoItem(d, "010907552", "PRECO_UNITARIO_ACESSORIO"));
             EXPECT_FALSE(m.count("GAXETA"));
             // Without packing its material column is cleared to a single blank, neither NULL nor
             // an empty text. Code that reads the column has to expect that blank.
             EXPECT_EQ(db::scalar(d, "SELECT GAXETA_MAT_HOR FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum}).toString(), " ");
         }},
        {"selo plano 52",
         [](const QSqlDatabase&, EstadoEscopo& e) {
             e.p2.vedacao = Vedacao::SeloMecanico;
             e.p2.planoApiSelo = "52";
         },
         LinhaTeste{},
         [](const QSqlDatabase&, const std::map<QString, QSqlRecord>& m) {
             // Plan 52 has no catalogue item here. The row is still written, so the choice is not
             // lost, but with no code and the price 0.
             EXPECT_EQ(campo(m, "PLANO SELAGEM", "CODIGO_SYMIX"), "");
             EXPECT_EQ(valor(m, "PLANO SELAGEM"), 0);
         }},
        {"plano com gaxeta",
         [](const QSqlDatabase&, EstadoEscopo& e) { e.p2.planoApiSelo = "11"; },
         LinhaTeste{},
         [](const QSqlDatabase&, const std::map<QString, QSqlRecord>& m) { EXPECT_FALSE(m.count("PLANO SELAGEM")); }},
        {"pintura especial a 80 graus",
         [](const QSqlDatabase&, EstadoEscopo& e) { e.p1.pintura = Pintura::Especial; },
         linhaDe("WQB-ETA", "65-200", 80),
         [](const QSqlDatabase&, const std::map<QString, QSqlRecord>& m) {
             // The operating temperature chooses the paint: 80 degrees gives PIN0202, and the next
             // case at 60 gives PIN0201.
             EXPECT_EQ(campo(m, "PINTURA", "CODIGO_SYMIX"), "PIN0202");
             EXPECT_EQ(campo(m, "PINTURA", "DESCRICAO"), "PINTURA ESPECIAL");
         }},
        {"pintura especial a 60 graus",
         [](const QSqlDatabase&, EstadoEscopo& e) { e.p1.pintura = Pintura::Especial; },
         linhaDe("WQB-ETA", "65-200", 60),
         [](const QSqlDatabase&, const std::map<QString, QSqlRecord>& m) { EXPECT_EQ(campo(m, "PINTURA", "CODIGO_SYMIX"), "PIN0201"); }},
        {"desenhos",
         [](const QSqlDatabase& d, EstadoEscopo& e) {
             // The drawing is inserted here and not before the loop, because the loop empties
             // SIMPLES_DESENHO at the start of each case.
             e.p2.desenhos = true;
             db::exec(d, "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO, QTD_DESENHOS) "
                         "VALUES (?, '0', 1, 'DESENHO DIMENSIONAL', 3)",
                      {kNum});
         },
         LinhaTeste{},
         [](const QSqlDatabase& d, const std::map<QString, QSqlRecord>& m) {
             // Drawings count once for the line: the quantity is 1, neither the 2 pumps of the
             // line nor the 3 copies asked for. The unit price is the total of the drawing list.
             EXPECT_EQ(campo(m, "DESENHOS", "QUANTIDADE").toDouble(), 1);
             EXPECT_EQ(campo(m, "DESENHOS", "DESCRICAO"), "DESENHOS");
             EXPECT_EQ(ca(m, "DESENHOS", 1), "COM");
             const PrecoItens p = precoDesenhos(d, chave(1), "R$", "WQB-ETA");
             EXPECT_DOUBLE_EQ(valor(m, "DESENHOS"), p.total.paraDouble());
         }},
        {"testes",
         [](const QSqlDatabase& d, EstadoEscopo& e) {
             e.p2.testes = true;
             db::exec(d, "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE, TIPO_INSPECAO) "
                         "VALUES (?, '0', 1, 'PERFORMANCE', 'S')",
                      {kNum});
         },
         LinhaTeste{},
         [](const QSqlDatabase& d, const std::map<QString, QSqlRecord>& m) {
             // Tests are charged per pump, so the quantity is the line's 2, unlike the drawings.
             // The unit price must be the total that precoTestes() works out for the same line.
             EXPECT_EQ(campo(m, "TESTES E ENSAIOS", "QUANTIDADE").toDouble(), 2);
             EXPECT_EQ(ca(m, "TESTES E ENSAIOS", 1), "COM");
             EXPECT_DOUBLE_EQ(valor(m, "TESTES E ENSAIOS"), precoTestes(d, chave(1), "R$").total.paraDouble());
         }},
        {"OXRAGOLT",
         [](const QSqlDatabase& d, EstadoEscopo& e) {
             // The supply is applied before the motor is chosen, in all the motor cases: a change
             // of supply may clear motor fields, and the motor chosen afterwards must be the one
             // saved.
             e.p1.fornecMotor = FornecMotor::MotorWQB;
             aplica(d, e, Mudanca::FornecMotor);
             escolheMotor(d, e);
         },
         linhaDe("OXRAGOLT", "50-260"),
         [](const QSqlDatabase& d, const std::map<QString, QSqlRecord>& m) {
             // For this series the motor keeps its code but costs 0: the pump is itself found by
             // the motor's power and speed. There is no coupling between them either, so neither a
             // coupling nor a mounting service is charged.
             EXPECT_NE(campo(m, "ACIONADOR", "CODIGO_SYMIX"), "");
             EXPECT_EQ(valor(m, "ACIONADOR"), 0);
             EXPECT_FALSE(m.count("SERVICO CONJUGACAO"));
             EXPECT_FALSE(m.count("LUVA ELASTICA"));
             // The pump code by motor power and speed.
             const QString codigo = campo(m, "BOMBA", "CODIGO_SYMIX");
             EXPECT_TRUE(codigo.startsWith("BX"));
             // The absorbed 12.3 and recommended 15 of the line lead to the 15 motor, and the pump
             // code saved must be the one listed for that power.
             EXPECT_EQ(db::scalar(d, "SELECT POTENCIA_MOTOR FROM BOMBA_SYMIX WHERE COD_SYMIX_BOMBA = ?", {codigo}).toDouble(), 15);
             EXPECT_DOUBLE_EQ(valor(m, "BOMBA"), precoItem(d, codigo, "PRECO_UNITARIO_ACESSORIO"));
             // The same pump code goes to three places: the BOMBA row, the data sheet and the
             // line. They must agree, because other parts read the code from one or another of
             // them.
             EXPECT_EQ(db::scalar(d, "SELECT COD_SYMIX_HOR FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum}).toString(), codigo);
             EXPECT_EQ(db::scalar(d, "SELECT BOMBA_COD_SYMIX FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(), codigo);
         }},
        {"motor do cliente",
         [](const QSqlDatabase& d, EstadoEscopo& e) {
             e.p1.fornecMotor = FornecMotor::MotorCliente;
             aplica(d, e, Mudanca::FornecMotor);
             escolheMotor(d, e);
         },
         LinhaTeste{},
         [](const QSqlDatabase&, const std::map<QString, QSqlRecord>& m) {
             // The client's motor is described but not sold: no code. The service of mounting it
             // still gets its row, at the price 0.
             EXPECT_EQ(ca(m, "ACIONADOR", 6), "MOTOR CLIENTE");
             EXPECT_EQ(campo(m, "ACIONADOR", "CODIGO_SYMIX"), "");
             EXPECT_EQ(campo(m, "SERVICO CONJUGACAO", "DESCRICAO"), "SERVIÇO DE CONJUGAÇÃO");
             EXPECT_EQ(valor(m, "SERVICO CONJUGACAO"), 0);
         }},
        {"seleção WEG",
         [](const QSqlDatabase& d, EstadoEscopo& e) {
             e.p1.fornecMotor = FornecMotor::SelecaoWEG;
             aplica(d, e, Mudanca::FornecMotor);
             escolheMotor(d, e);
         },
         LinhaTeste{},
         [](const QSqlDatabase&, const std::map<QString, QSqlRecord>& m) {
             // CA6 stores the supply without accents. Unlike the client's motor, this supply adds
             // no mounting service.
             EXPECT_EQ(ca(m, "ACIONADOR", 6), "SELECAO WEG");
             EXPECT_EQ(campo(m, "ACIONADOR", "CODIGO_SYMIX"), "");
             EXPECT_EQ(valor(m, "ACIONADOR"), 0);
             EXPECT_FALSE(m.count("SERVICO CONJUGACAO"));
         }},
        {"sem motor",
         [](const QSqlDatabase& d, EstadoEscopo& e) {
             e.p1.fornecMotor = FornecMotor::SemMotor;
             aplica(d, e, Mudanca::FornecMotor);
             aplica(d, e, Mudanca::Base); // the structural base looked up
         },
         LinhaTeste{},
         [](const QSqlDatabase&, const std::map<QString, QSqlRecord>& m) {
             // Without a motor three rows disappear together: the driver, its mounting service and
             // the coupling.
             EXPECT_FALSE(m.count("ACIONADOR"));
             EXPECT_FALSE(m.count("SERVICO CONJUGACAO"));
             EXPECT_FALSE(m.count("LUVA ELASTICA"));
         }},
        {"outros itens",
         [](const QSqlDatabase&, EstadoEscopo& e) {
             // Three forms of quantity: empty, a plain number and one with blanks around it. The
             // first has a description but no quantity and so writes no row at all.
             e.p2.outros[0] = {"", "VALVULA DE RETENCAO", ""};
             e.p2.outros[1] = {"3", "FILTRO Y D'ÁGUA", "PIN0201"};
             e.p2.outros[2] = {" 2 ", "JUNTA DE EXPANSAO", ""}; // a whole number, blanks around allowed
         },
         LinhaTeste{},
         [](const QSqlDatabase&, const std::map<QString, QSqlRecord>& m) {
             EXPECT_FALSE(m.count("OUTROS1"));
             // The row keeps the number of its place on the page: the second item is OUTROS2 even
             // though OUTROS1 was not written. The apostrophe in the description must come back
             // whole.
             EXPECT_EQ(campo(m, "OUTROS2", "DESCRICAO"), "FILTRO Y D'ÁGUA");
             EXPECT_EQ(campo(m, "OUTROS2", "CODIGO_SYMIX"), "PIN0201");
             // A code typed by the user is stored but not priced: PIN0201 is a catalogue item, yet
             // the price of the row stays 0.
             EXPECT_EQ(valor(m, "OUTROS2"), 0);
             EXPECT_EQ(campo(m, "OUTROS3", "QUANTIDADE").toDouble(), 2);
         }},
        {"motor, luva, base, instrumentos e supervisão",
         [](const QSqlDatabase& d, EstadoEscopo& e) {
             escolheMotor(d, e);
             escolheLuva(d, e);
             e.p1.comProtetor = true;
             aplica(d, e, Mudanca::Protetor);
             // Changed after aplica() and not applied again, so the code of the guard has to be
             // found from the material when the rows are built: this material gives PRT0102,
             // checked below.
             e.p1.materialProtetor = "Latão";
             e.p2.manometro = FornecInstrumento::WQB;
             e.p2.manovacuometro = FornecInstrumento::Cliente;
             e.p2.supervisao = true;
         },
         LinhaTeste{},
         [](const QSqlDatabase& d, const std::map<QString, QSqlRecord>& m) {
             // The complete set of keys. PINTURA is missing because standard paint writes no row,
             // and GAXETA is there because the packing proposed at the load was left alone.
             EXPECT_EQ(chaves(m), QStringList({"ACIONADOR", "BASE", "BOMBA", "GAXETA", "LUVA ELASTICA", "MANOMETRO",
                                               "MANOVACUOMETRO", "PROTETOR", "SERVICO CONJUGACAO", "SUPMONTAGEM"}));
             EXPECT_EQ(ca(m, "ACIONADOR", 5), "ELÉTRICO");
             EXPECT_EQ(ca(m, "ACIONADOR", 6), "MOTOR WQB");
             EXPECT_EQ(ca(m, "ACIONADOR", 9), "15");
             EXPECT_EQ(ca(m, "ACIONADOR", 11), "4");
             // CA9, CA11 and CA12 are power, poles and speed. They follow from the line's 1750 rpm
             // at 60 Hz with 15 recommended: 15, 4 and 1800.
             EXPECT_EQ(ca(m, "ACIONADOR", 12), "1800");
             EXPECT_DOUBLE_EQ(valor(m, "ACIONADOR"),
                              precoItem(d, campo(m, "ACIONADOR", "CODIGO_SYMIX"), "PRECO_UNITARIO_ACESSORIO"));
             EXPECT_EQ(ca(m, "BASE", 1), "ESTRUTURAL");
             EXPECT_EQ(ca(m, "LUVA ELASTICA", 6), "WQB");
             EXPECT_EQ(ca(m, "LUVA ELASTICA", 5), "VULKAN NOR-MEX");
             EXPECT_EQ(campo(m, "PROTETOR", "CODIGO_SYMIX"), "PRT0102");
             EXPECT_EQ(campo(m, "MANOMETRO", "DESCRICAO"), "Manômetro");
             EXPECT_EQ(ca(m, "MANOVACUOMETRO", 1), "CLIENTE");
             EXPECT_EQ(ca(m, "SUPMONTAGEM", 1), "INCLUSO");
             for (const auto& [k, r] : m)
                 if (k != "DESENHOS") {
                     // Every row of this case follows the number of pumps, 2 on the line,
                     // including the base, the gauges and the supervision.
                     EXPECT_EQ(r.value("QUANTIDADE").toDouble(), 2) << k.toStdString();
                 }
         }},
    };
    for (const CasoLinhas& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case on line 1 of the proposal, alone.
        for (const char* t : {"ACESSORIO_LIN_PROPOSTA", "SIMPLES_PCQ", "SIMPLES_DESENHO", "HORIZONTAL", "LINHA_PROPOSTA"})
            db::exec(d(), QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ?").arg(QLatin1String(t)), {kNum});
        // Inserted after the clearing above, which removes dependent rows before LINHA_PROPOSTA.
        // The insert also brings a new HORIZONTAL row, so no case sees what an earlier one saved.
        insereLinha(d(), kNum, "0", c.linha);
        EstadoEscopo e = carrega();
        c.prepara(d(), e);
        const Gravacao g = grava(d(), kAdministrador, teste::lendo(d(), e));
        const auto m = linhasGravadas(d(), 1);
        // The number that grava() reports must be the number of rows found in the table for the
        // line.
        EXPECT_EQ(g.linhas, int(m.size()));
        EXPECT_TRUE(m.count("BOMBA"));
        c.confere(d(), m);
    }
}

// A line of the package series is the package page's ("Acessórios para Torvegolt"), also when it is
// chosen on the horizontal pages: their load hands it over and their save refuses it, changing
// nothing. The rows the horizontal save would write for such a series have no coupling service.
TEST_P(EscopoHorizontal, LinhaDePacotePassaAoConjuntoDoPacote)
{
    const EstadoEscopo etaCarregada = carrega();
    LinhaTeste pacote = linhaDe("TORVEGOLT", "TV-10");
    pacote.item = 2;
    insereLinha(d(), kNum, "0", pacote);
    const Carga c = carregaLinha(d(), kAdministrador, kNum, "0", 2);
    // Pacote is a result of its own, so that the caller can open the other page; linhaCarregada
    // stays false, and the notice names the item and where to go.
    EXPECT_EQ(c.resultado, ResultadoCarga::Pacote);
    EXPECT_FALSE(c.estado.linhaCarregada);
    const QString aviso = QStringLiteral("O item 2 é de uma bomba Torvegolt: o seu escopo é gravado em \"Acessórios para Torvegolt\".");
    EXPECT_EQ(c.aviso.texto(), aviso);

    // The pages' values saved on that line (as a page that loaded another line would send them).
    EstadoEscopo naLinhaDoPacote = etaCarregada;
    naLinhaDoPacote.linha.chave.linha = 2;
    // Gives the line a row beforehand, so that "nothing changed" is checked against something that
    // a save would have replaced or deleted.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, PERC_DESCONTO, FATOR) VALUES (?, '0', 2, 'H', "
                  "'BOMBA', 'BOMBA MONOBLOCO', 2, 3200, 0, 1)",
             {kNum});
    // Whole rows and not just keys, so that a changed price or quantity would show as well.
    const QStringList antes = teste::linhasInteiras(d(), kNum, "0", 2);
    EXPECT_EQ(teste::mensagemDeErro([&] { grava(d(), kAdministrador, teste::lendo(d(), naLinhaDoPacote)); }), aviso);
    EXPECT_EQ(teste::linhasInteiras(d(), kNum, "0", 2), antes);

    // Here only the series in the state changes and nothing is saved: linhasAcessorio() builds the
    // rows from the state, which allows a look at rows that grava() would refuse.
    EstadoEscopo serie = etaCarregada;
    serie.linha.modelo = QStringLiteral("TORVEGOLT");
    escolheMotor(d(), serie);
    QStringList chaves;
    for (const Reg_Aces& r : linhasAcessorio(d(), serie))
        chaves << r.ACESSORIO_PARA_BOMBA;
    EXPECT_TRUE(chaves.contains("ACIONADOR"));
    EXPECT_FALSE(chaves.contains("SERVICO CONJUGACAO"));
}

// A line whose scope was never saved: its first untouched save writes what every later untouched
// save writes (a weight nobody knows, a spacer's length without a spacer), so the second changes
// nothing.
TEST_P(EscopoHorizontal, PrimeiraGravacaoIntocadaEAsSeguintesGravamOMesmo)
{
    // Writes every row as a text of column=value pairs over all columns, so a difference in any
    // column is found and named. NULL and an empty text read alike here, since toString() gives
    // the same for both.
    const auto linhas = [this] {
        QStringList l;
        QSqlQuery q = db::exec(d(), "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? ORDER BY ACESSORIO_PARA_BOMBA",
                               {kNum});
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.record().count(); ++i)
                campos << q.record().fieldName(i) + QLatin1Char('=') + q.value(i).toString();
            l << campos.join(QLatin1Char(' '));
        }
        return l;
    };
    for (const bool semMotor : {false, true}) {
        SCOPED_TRACE(semMotor ? "motor left to be chosen" : "motor proposed");
        // Only the accessory rows are removed, which makes the line count as never saved; the line
        // and its data sheet stay.
        db::exec(d(), "DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
        EstadoEscopo e = carrega();
        // The fields are emptied directly, without aplica(), to obtain a motor that is still to be
        // chosen while its supply stays set.
        if (semMotor) {
            e.p1.fabricante.clear();
            e.p1.potencia.clear();
            e.p1.codSymixMotor.clear();
            e.p1.pesoMotor.clear();
        }
        grava(d(), kAdministrador, teste::lendo(d(), e));
        const QStringList primeira = linhas();
        ASSERT_FALSE(primeira.isEmpty());
        // The second save starts from a fresh load and not from the first state. That is the
        // point: what the load makes of the saved rows must lead to the same rows.
        grava(d(), kAdministrador, teste::lendo(d(), carrega()));
        const QStringList segunda = linhas();
        // An ASSERT, as the loop below reads both lists with the same index.
        ASSERT_EQ(segunda.size(), primeira.size());
        for (qsizetype i = 0; i < segunda.size(); ++i) {
            EXPECT_EQ(segunda[i].toStdString(), primeira[i].toStdString());
        }
    }
}

// An empty flow is stored as 0 and not as NULL, and comes back as "0". The cooling liquid's flow,
// which the test never touches, reads the same.
TEST_P(EscopoHorizontal, VazoesVaziasGravadasComoZero)
{
    EstadoEscopo e = carrega();
    e.p2.vedacaoVazao = "";
    e.p2.vedacaoPressao = "2,5";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto h = db::first(d(), "SELECT VEDACAO_VAZAO_HOR, VEDACAO_PRESSAO_HOR, LIQ_REFRIG_BOMBA_VAZAO FROM HORIZONTAL "
                                  "WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1",
                             {kNum});
    ASSERT_TRUE(h);
    EXPECT_EQ(h->value(0).toDouble(), 0);
    EXPECT_FALSE(h->value(0).isNull());
    EXPECT_EQ(h->value(1).toDouble(), 2.5);
    const EstadoEscopo r = carrega();
    EXPECT_EQ(r.p2.vedacaoVazao, "0");
    EXPECT_EQ(r.p2.vedacaoPressao, "2,5");
    EXPECT_EQ(r.p2.liqRefrigVazao, "0");
}

// Under "US" the external liquids' figures, kept in l/min and kgf/cm², are shown and typed in gpm
// and psi; a figure nobody changed is saved as stored, to its last digit, a typed one back in l/min
// and kgf/cm². Under a standard whose units are the base ones they show as kept.
TEST_P(EscopoHorizontal, LiquidosExternosNaUnidadeDoPadrao)
{
    // Set on the proposal before the load, as the units are taken over into the state when the
    // line is loaded.
    db::exec(d(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'US' WHERE NUM_PROPOSTA = ?", {kNum});
    db::exec(d(),
             "UPDATE HORIZONTAL SET VEDACAO_LIQ_EXT_HOR = 'S', VEDACAO_VAZAO_HOR = 3.5, VEDACAO_PRESSAO_HOR = 2.25, "
             "LIQ_REFRIG_BOMBA_VAZAO = 6, LIQ_REFRIG_BOMBA_PRESSAO = 1.75 WHERE NUM_PROPOSTA = ?",
             {kNum});
    const auto guardados = [&] {
        const auto h = db::first(d(),
                                 "SELECT VEDACAO_VAZAO_HOR, VEDACAO_PRESSAO_HOR, LIQ_REFRIG_BOMBA_VAZAO, LIQ_REFRIG_BOMBA_PRESSAO "
                                 "FROM HORIZONTAL WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1",
                                 {kNum});
        return std::vector<double>{h->value(0).toDouble(), h->value(1).toDouble(), h->value(2).toDouble(),
                                   h->value(3).toDouble()};
    };
    EstadoEscopo e = carrega();
    EXPECT_EQ(e.linha.unidades.vazaoLiquido.legenda, "gpm");
    EXPECT_EQ(e.linha.unidades.pressao.legenda, "psi");
    // The page shows three decimals: 3.5 × 0.264172 = 0.9246, written 0,925, and 2.25 / 0.070307 =
    // 32.0025, written 32,003.
    EXPECT_EQ(e.p2.vedacaoVazao, "0,925");   // 3,5 l/min
    EXPECT_EQ(e.p2.vedacaoPressao, "32,003"); // 2,25 kgf/cm²
    EXPECT_EQ(e.p2.liqRefrigVazao, "1,585");  // 6 l/min
    EXPECT_EQ(e.p2.liqRefrigPressao, "24,891"); // 1,75 kgf/cm²
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // Compared exactly. Converting the text shown back would give 0.925 / 0.264172 = 3.5015
    // instead of 3.5, so an untouched figure must be saved from its stored value and not from its
    // text.
    EXPECT_EQ(guardados(), (std::vector<double>{3.5, 2.25, 6, 1.75}));

    e = carrega();
    // Only the cooling liquid is typed anew. 2 gpm are about 7.571 l/min and 30 psi about 2.109
    // kgf/cm², while the sealing liquid's figures must stay exactly as they were.
    e.p2.liqRefrigVazao = "2";
    e.p2.liqRefrigPressao = "30";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const std::vector<double> g = guardados();
    EXPECT_EQ(g[0], 3.5);
    EXPECT_EQ(g[1], 2.25);
    EXPECT_NEAR(g[2], 2 / (0.06 / 0.22712471), 1e-9);
    EXPECT_NEAR(g[3], 30 * 0.070306958, 1e-9);

    // Changed without another save, so this load shows the same stored figures in their own units,
    // with no rounding.
    db::exec(d(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'SI' WHERE NUM_PROPOSTA = ?", {kNum});
    e = carrega();
    EXPECT_EQ(e.linha.unidades.vazaoLiquido.legenda, "l/min");
    EXPECT_EQ(e.linha.unidades.pressao.legenda, "kgf/cm2");
    EXPECT_EQ(e.p2.vedacaoVazao, "3,5");
    EXPECT_EQ(e.p2.vedacaoPressao, "2,25");
}

// The power of page 1 becomes the line's recommended motor. An empty one does not erase it: the
// stored 15 stays.
TEST_P(EscopoHorizontal, MotorRecomendado)
{
    struct Caso {
        const char* potencia;
        double esperado;
    };
    // 18,5 is written with a decimal comma and is not among the maker's powers at this speed; it
    // is saved all the same, since it is set here without aplica().
    for (const Caso& c : {Caso{"", 15}, Caso{"18,5", 18.5}, Caso{"20", 20}}) {
        EstadoEscopo e = carrega();
        e.p1.potencia = c.potencia;
        grava(d(), kAdministrador, teste::lendo(d(), e));
        const QVariant v = db::scalar(d(), "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1",
                                      {kNum});
        EXPECT_DOUBLE_EQ(v.toDouble(), c.esperado) << c.potencia;
        // Sets the line back to 15, because the case that expects 15 and the motor list of each
        // load depend on the value stored before.
        db::exec(d(), "UPDATE LINHA_PROPOSTA SET MOTOR_RECOMENDADO = 15 WHERE NUM_PROPOSTA = ?", {kNum});
    }
}

// A line of a "US" proposal keeps its powers in hp; the motors are listed and chosen in the
// catalogue's cv: no motor below the absorbed power in cv is offered, the one chosen is the first
// not below the recommended motor in cv, and the motor saved goes back to the line in hp.
TEST_P(EscopoHorizontal, PotenciasDaLinhaNaUnidadeDoCatalogo)
{
    db::exec(d(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'US' WHERE NUM_PROPOSTA = ?", {kNum});
    // Chosen just under catalogue powers, so that the unit decides: 14.9 and 24.8 are below 15 and
    // 25 as numbers, but above them once converted to cv.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET POTENCIA_ABSORVIDA_NOMINAL = 14.9, MOTOR_RECOMENDADO = 24.8 WHERE NUM_PROPOSTA = ?",
             {kNum});
    const double fp = db::scalar(d(), "SELECT P_FATOR FROM PADROES_UNITARIOS WHERE NOME_PADRAO_UNITARIO = 'US'").toDouble();
    // With a factor of 1 the two units would be the same and the checks below would prove nothing.
    ASSERT_GT(fp, 1.0);
    EstadoEscopo e = carrega();
    EXPECT_EQ(e.p1.potenciaConsumida, "14,9"); // as the line keeps it, beside its unit (hp)
    escolheMotor(d(), e);
    ASSERT_FALSE(e.p1.potencias.isEmpty());
    // Taken as cv, 14.9 would offer 15 first and 24.8 would choose 25. Both expected values lie
    // one step higher because of the conversion.
    EXPECT_EQ(e.p1.potencias.first(), "20"); // 14,9 hp is 15,1 cv
    EXPECT_EQ(e.p1.potencia, "30");           // 24,8 hp is 25,1 cv
    e.p1.potencia = "25";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The way back: 25 cv divided by the factor, about 24.66 hp. The tolerance of 0.005 is as much
    // as rounding to two decimals can change.
    EXPECT_NEAR(db::scalar(d(), "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(),
                25 / fp, 0.005);
}

// The save replaces the rows of the line instead of adding to them, but has to leave the tests
// rows ("PCQ" and two digits) alone. The inserted rows try the edges of that exception.
TEST_P(EscopoHorizontal, GravarDuasVezesMantemUmConjuntoEOsTestes)
{
    EstadoEscopo e = carrega();
    escolheMotor(d(), e);
    e.p2.testes = true;
    // A genuine tests row, put in directly. It must survive both saves although the pages never
    // write it themselves.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA, QUANTIDADE, VALOR_UNITARIO) VALUES (?, '0', 1, 'H', 'PCQ 01', 1, 380)",
             {kNum});
    // Neither is a tests row, on either database: lower case, one character too many.
    for (const char* k : {"pcq 03", "PCQ 123"})
        db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                      "ACESSORIO_PARA_BOMBA) VALUES (?, '0', 1, 'H', ?)",
                 {kNum, QString(k)});
    // A row of another family letter under the same line goes too.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA) VALUES (?, '0', 1, 'V', 'COLUNA')",
             {kNum});
    // Saved twice with the same state: the first save clears the foreign rows, the second must
    // find nothing more to add or remove.
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList primeira = chaves(linhasGravadas(d(), 1));
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList segunda = chaves(linhasGravadas(d(), 1));
    EXPECT_EQ(primeira, segunda);
    EXPECT_TRUE(segunda.contains("PCQ 01"));
    EXPECT_FALSE(segunda.contains("COLUNA"));
    EXPECT_FALSE(segunda.contains("pcq 03"));
    EXPECT_FALSE(segunda.contains("PCQ 123"));
    // The map of saved rows holds one entry per key and would hide duplicates, so the rows are
    // counted in the table as well, over the whole proposal.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), int(segunda.size()));
}

// A line may have no data sheet row yet. The save must then insert one instead of updating nothing
// in silence.
TEST_P(EscopoHorizontal, LinhaSemFolhaHorizontalGanhaALinhaNaGravacao)
{
    EstadoEscopo e = carrega();
    escolheMotor(d(), e);
    // Removed after the load, so the state is complete and only the save meets the missing row.
    db::exec(d(), "DELETE FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum});
    e.p2.testes = true;
    e.p2.desenhos = true;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto h = db::first(d(), "SELECT PCQ_HOR, DESENHO_HOR, TIPO_DATASHEET FROM HORIZONTAL WHERE NUM_PROPOSTA = ? "
                                  "AND VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = 1",
                             {kNum});
    ASSERT_TRUE(h.has_value());
    // The flags for tests and drawings must be in the row from the same save that creates it, and
    // the family letter too.
    EXPECT_EQ(h->value(0).toString(), "S");
    EXPECT_EQ(h->value(1).toString(), "S");
    EXPECT_EQ(h->value(2).toString(), "H");
    grava(d(), kAdministrador, teste::lendo(d(), e)); // saved again: still one row
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum}), 1);
}

TEST_P(EscopoHorizontal, CarregarOutraLinhaEVoltarRestauraTudo)
{
    LinhaTeste outra;
    outra.item = 2;
    outra.frequencia = "50";
    outra.rotacao = 2900;
    outra.modelo = "ZOQ FENDRIX";
    outra.tamanho = "150-400F";
    insereLinha(d(), kNum, "0", outra);

    EstadoEscopo e = carrega();
    escolheMotor(d(), e);
    // The order follows the page: motor, then spacer, coupling, guard and base. A later motor
    // change would empty the coupling again, so the motor must come first.
    e.p1.forma = "B3E";
    aplica(d(), e, Mudanca::Forma);
    e.p1.comEspacador = true;
    aplica(d(), e, Mudanca::Espacador);
    escolheLuva(d(), e, "FALK");
    ASSERT_GE(e.p1.luvaModelos.size(), 2u);
    // The second model on purpose. The first is chosen automatically, so a load that ignored the
    // saved model would go unnoticed with it.
    e.p1.luvaModelo = e.p1.luvaModelos.at(1).modelo;
    aplica(d(), e, Mudanca::LuvaModelo);
    e.p1.comProtetor = true;
    aplica(d(), e, Mudanca::Protetor);
    e.p1.base = TipoBase::Leve;
    aplica(d(), e, Mudanca::Base);
    e.p1.pintura = Pintura::Especial;
    // The apostrophe checks that typed text passes through the save and the load unchanged.
    e.p1.normaPintura = "N-2677 D'OURO";
    e.p1.classArea = "Zona 2";
    e.p2.vedacao = Vedacao::SeloMecanico;
    e.p2.tipoSelo = TipoSelo::Padrao;
    aplica(d(), e, Mudanca::TipoSelo);
    // value(0) gives an empty text if no data sheet is listed, where first() on an empty list is
    // not allowed; the comparison after the reload then shows the problem.
    e.p2.fichaTecSelo = e.p2.fichas.value(0);
    aplica(d(), e, Mudanca::FichaSelo);
    e.p2.liqExtVedacao = true;
    e.p2.vedacaoVazao = "3,5";
    e.p2.manometro = FornecInstrumento::Cliente;
    e.p2.supervisao = true;
    e.p2.desenhos = true;
    e.p2.outros[2] = {"4", "VALVULA GAVETA", "X-1"};
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const auto gravadas = linhasGravadas(d(), 1);

    // The other line, with its own choices, and back.
    EstadoEscopo o = carrega(2);
    EXPECT_EQ(o.p1.rotacao, "3000");
    // Nothing of the line loaded before: the other line starts from the opening state.
    EXPECT_TRUE(o.p1.fabricante.isEmpty());
    EXPECT_TRUE(o.p1.codSymixMotor.isEmpty() && o.p1.codSymixLuva.isEmpty() && o.p2.codSymixSelo.isEmpty());
    EXPECT_EQ(o.p1.base, TipoBase::Estrutural);
    EXPECT_TRUE(o.p1.codSymixBase.isEmpty());
    EXPECT_EQ(o.p1.pintura, Pintura::Padrao);
    EXPECT_EQ(o.p2.vedacao, Vedacao::Gaxeta);
    EXPECT_FALSE(o.p2.supervisao || o.p2.desenhos || o.p2.liqExtVedacao);
    EXPECT_TRUE(o.p2.outros[2].descricao.isEmpty());
    o.p1.fornecMotor = FornecMotor::MotorCliente;
    aplica(d(), o, Mudanca::FornecMotor);
    grava(d(), kAdministrador, teste::lendo(d(), o));
    const EstadoEscopo r = carrega();

    EXPECT_EQ(r.p1.fornecMotor, FornecMotor::MotorWQB);
    EXPECT_EQ(r.p1.fabricante, kWeg);
    EXPECT_EQ(r.p1.potencia, e.p1.potencia);
    EXPECT_EQ(r.p1.protecao, e.p1.protecao);
    EXPECT_EQ(r.p1.carcaca, e.p1.carcaca);
    EXPECT_EQ(r.p1.voltagem, e.p1.voltagem);
    EXPECT_EQ(r.p1.isolacao, e.p1.isolacao);
    EXPECT_EQ(r.p1.forma, "B3E");
    EXPECT_EQ(r.p1.codSymixMotor, e.p1.codSymixMotor);
    EXPECT_EQ(r.p1.pesoMotor, e.p1.pesoMotor);
    EXPECT_EQ(r.p1.numPolos, "4");
    EXPECT_EQ(r.p1.classArea, "Zona 2");
    EXPECT_TRUE(r.p1.comEspacador);
    EXPECT_TRUE(r.p1.comProtetor);
    // The material was never set in this test: it is the one proposed for the guard, and it must
    // have been saved with it.
    EXPECT_EQ(r.p1.materialProtetor, "Aço Carbono");
    EXPECT_EQ(r.p1.luvaFabricante, "FALK");
    EXPECT_EQ(r.p1.luvaModelo, e.p1.luvaModelo);
    EXPECT_EQ(r.p1.codSymixLuva, e.p1.codSymixLuva);
    EXPECT_EQ(r.p1.pesoLuva, e.p1.pesoLuva);
    EXPECT_EQ(r.p1.base, TipoBase::Leve);
    EXPECT_EQ(r.p1.codSymixBase, e.p1.codSymixBase);
    EXPECT_EQ(r.p1.baseDescricao, e.p1.baseDescricao);
    EXPECT_EQ(r.p1.pesoBase, e.p1.pesoBase);
    EXPECT_EQ(r.p1.pintura, Pintura::Especial);
    EXPECT_EQ(r.p1.normaPintura, "N-2677 D'OURO");
    EXPECT_EQ(r.p2.vedacao, Vedacao::SeloMecanico);
    EXPECT_EQ(r.p2.tipoSelo, TipoSelo::Padrao);
    EXPECT_EQ(r.p2.fichaTecSelo, e.p2.fichaTecSelo);
    EXPECT_EQ(r.p2.codSymixSelo, e.p2.codSymixSelo);
    EXPECT_EQ(r.p2.fabricanteSelo, e.p2.fabricanteSelo);
    EXPECT_EQ(r.p2.planoApiSelo, e.p2.planoApiSelo);
    EXPECT_TRUE(r.p2.liqExtVedacao);
    EXPECT_EQ(r.p2.vedacaoVazao, "3,5");
    EXPECT_EQ(r.p2.manometro, FornecInstrumento::Cliente);
    // A gauge that is not included writes no row, so the load must take the missing row for this
    // value.
    EXPECT_EQ(r.p2.manovacuometro, FornecInstrumento::NaoIncluso);
    EXPECT_TRUE(r.p2.supervisao);
    EXPECT_TRUE(r.p2.desenhos);
    EXPECT_FALSE(r.p2.testes);
    EXPECT_EQ(r.p2.outros[2].descricao, "VALVULA GAVETA");
    EXPECT_EQ(r.p2.outros[2].quantidade, "4");
    EXPECT_EQ(r.p2.outros[2].codigo, "X-1");
    // Saved again as loaded, the line keeps exactly its rows.
    const std::vector<Reg_Aces> deNovo = linhasAcessorio(d(), r);
    ASSERT_EQ(deNovo.size(), gravadas.size());
    for (const Reg_Aces& a : deNovo) {
        SCOPED_TRACE(a.ACESSORIO_PARA_BOMBA.toStdString());
        ASSERT_TRUE(gravadas.count(a.ACESSORIO_PARA_BOMBA));
        const QSqlRecord& g = gravadas.at(a.ACESSORIO_PARA_BOMBA);
        EXPECT_EQ(a.CODIGO_SYMIX, g.value("CODIGO_SYMIX").toString());
        EXPECT_EQ(a.DESCRICAO, g.value("DESCRICAO").toString());
        // CA1 to CA15 are the attribute columns of a row. Their meaning changes with the key of
        // the row, so all of them are compared rather than a few picked out.
        for (int i = 1; i <= 15; ++i)
            EXPECT_EQ(a.ca(i), g.value(QStringLiteral("CA%1").arg(i)).toString()) << "CA" << i;
    }
}

// The choices that write no row ("Sem Motor", "Sem Luva", base "Sem") come back from a line saved
// before, so saving it again as loaded writes the same rows; a line never saved opens as always.
TEST_P(EscopoHorizontal, EscolhasSemLinhaVoltamNaCarga)
{
    LinhaTeste outra;
    outra.item = 2;
    insereLinha(d(), kNum, "0", outra);
    // escolhe makes the choice on a freshly loaded line; the other three fields are what a reload
    // must show. The same three also tell which rows may exist after the save.
    const struct {
        const char* nome;
        std::function<void(const QSqlDatabase&, EstadoEscopo&)> escolhe;
        FornecMotor motor;
        FornecLuva luva;
        TipoBase base;
    } casos[] = {
        {"sem motor",
         [](const QSqlDatabase& d, EstadoEscopo& e) {
             e.p1.fornecMotor = FornecMotor::SemMotor;
             aplica(d, e, Mudanca::FornecMotor);
             aplica(d, e, Mudanca::Base); // the structural base looked up
         },
         FornecMotor::SemMotor, FornecLuva::SemLuva, TipoBase::Estrutural},
        {"sem luva",
         [](const QSqlDatabase& d, EstadoEscopo& e) {
             escolheMotor(d, e);
             e.p1.fornecLuva = FornecLuva::SemLuva;
             aplica(d, e, Mudanca::FornecLuva);
         },
         FornecMotor::MotorWQB, FornecLuva::SemLuva, TipoBase::Estrutural},
        {"sem base",
         [](const QSqlDatabase& d, EstadoEscopo& e) {
             escolheMotor(d, e);
             escolheLuva(d, e);
             e.p1.base = TipoBase::Sem;
             aplica(d, e, Mudanca::Base);
         },
         FornecMotor::MotorWQB, FornecLuva::LuvaWQB, TipoBase::Sem},
        {"sem motor e sem base",
         [](const QSqlDatabase& d, EstadoEscopo& e) {
             e.p1.fornecMotor = FornecMotor::SemMotor;
             aplica(d, e, Mudanca::FornecMotor);
             e.p1.base = TipoBase::Sem;
             aplica(d, e, Mudanca::Base);
         },
         FornecMotor::SemMotor, FornecLuva::SemLuva, TipoBase::Sem},
        // The client's coupling has no guard attribute: no "PROTETOR" row appears after a reload.
        {"luva do cliente",
         [](const QSqlDatabase& d, EstadoEscopo& e) {
             // No maker is chosen for the coupling, since the client supplies it. The base is
             // applied last so that it is looked up for the final choice.
             escolheMotor(d, e);
             e.p1.fornecLuva = FornecLuva::LuvaCliente;
             aplica(d, e, Mudanca::FornecLuva);
             aplica(d, e, Mudanca::Base);
         },
         FornecMotor::MotorWQB, FornecLuva::LuvaCliente, TipoBase::Estrutural},
        // ... and with a guard (chosen before the supply became the client's) it keeps its row.
        {"luva do cliente com protetor",
         [](const QSqlDatabase& d, EstadoEscopo& e) {
             // The guard must be ticked while the coupling is still supplied with the pump; after
             // the change of supply the field is no longer open to the user.
             escolheMotor(d, e);
             e.p1.comProtetor = true;
             aplica(d, e, Mudanca::Protetor);
             e.p1.fornecLuva = FornecLuva::LuvaCliente;
             aplica(d, e, Mudanca::FornecLuva);
             aplica(d, e, Mudanca::Base);
         },
         FornecMotor::MotorWQB, FornecLuva::LuvaCliente, TipoBase::Estrutural},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        exclui(d(), kAdministrador, chave(1), escopo::leLidoDaLinha(d(), chave(1))); // line 1 as never saved
        // The delete just before took the rows of the last case away, so each case starts from the
        // opening choices, which the next check confirms.
        EstadoEscopo e = carrega();
        EXPECT_EQ(e.p1.fornecMotor, FornecMotor::MotorWQB);
        c.escolhe(d(), e);
        grava(d(), kAdministrador, teste::lendo(d(), e));
        const auto gravadas = linhasGravadas(d(), 1);
        // The choice leaves no trace but the missing row, so the test first makes sure that the
        // row is missing. The two client couplings do write theirs.
        EXPECT_EQ(gravadas.count("ACIONADOR"), c.motor == FornecMotor::SemMotor ? 0u : 1u);
        EXPECT_EQ(gravadas.count("LUVA ELASTICA"), c.luva == FornecLuva::SemLuva ? 0u : 1u);
        EXPECT_EQ(gravadas.count("BASE"), c.base == TipoBase::Sem ? 0u : 1u);

        // Another line, never saved: the opening choices.
        const EstadoEscopo o = carrega(2);
        EXPECT_EQ(o.p1.fornecMotor, FornecMotor::MotorWQB);
        EXPECT_EQ(o.p1.tipoAcionador, TipoAcionador::Eletrico);
        EXPECT_EQ(o.p1.fornecLuva, FornecLuva::LuvaWQB);
        EXPECT_EQ(o.p1.base, TipoBase::Estrutural);

        const EstadoEscopo r = carrega();
        // Supply, coupling and base read back from the rows present and absent.
        EXPECT_EQ(r.p1.fornecMotor, c.motor);
        EXPECT_EQ(r.p1.fornecLuva, c.luva);
        EXPECT_EQ(r.p1.base, c.base);
        if (c.motor == FornecMotor::SemMotor) {
            EXPECT_EQ(r.p1.tipoAcionador, TipoAcionador::Nenhum);
            // The lists of the motor must be closed as well, so that the user cannot pick a motor
            // while the supply says there is none.
            EXPECT_FALSE(habilitacao(r).listasMotor);
            for (const QString* v : {&r.p1.fabricante, &r.p1.potencia, &r.p1.carcaca, &r.p1.codSymixMotor, &r.p1.pesoMotor})
                EXPECT_TRUE(v->isEmpty());
        }
        if (c.luva == FornecLuva::SemLuva) {
            EXPECT_FALSE(habilitacao(r).luva);
            EXPECT_FALSE(r.p1.comEspacador || r.p1.comProtetor);
            EXPECT_TRUE(r.p1.codSymixLuva.isEmpty());
        }
        if (c.base == TipoBase::Sem) {
            EXPECT_FALSE(habilitacao(r).baseCampos);
            EXPECT_TRUE(r.p1.codSymixBase.isEmpty() && r.p1.baseDescricao.isEmpty());
        }

        // Saved again as loaded: the same rows, none added at price 0.
        grava(d(), kAdministrador, teste::lendo(d(), r));
        const auto deNovo = linhasGravadas(d(), 1);
        EXPECT_EQ(chaves(deNovo), chaves(gravadas));
        for (const auto& [k, g] : gravadas) {
            SCOPED_TRACE(k.toStdString());
            // The comparison of keys above has already reported a missing row; going on would make
            // at() throw and end the whole test.
            if (!deNovo.count(k))
                continue;
            const QSqlRecord& n = deNovo.at(k);
            // Price and quantity are compared beside the attributes, because a choice read back
            // wrongly would typically add or change a row priced 0.
            for (const char* col : {"CODIGO_SYMIX", "DESCRICAO", "QUANTIDADE", "VALOR_UNITARIO"})
                EXPECT_EQ(n.value(col).toString(), g.value(col).toString()) << col;
            for (int i = 1; i <= 15; ++i)
                EXPECT_EQ(n.value(QStringLiteral("CA%1").arg(i)).toString(), g.value(QStringLiteral("CA%1").arg(i)).toString())
                    << "CA" << i;
        }
    }
}

// This supply keeps maker and power but no item code, both in the row and after the load, because
// the motor is described and not priced.
TEST_P(EscopoHorizontal, SelecaoWegGravadaELida)
{
    EstadoEscopo e = carrega();
    e.p1.fornecMotor = FornecMotor::SelecaoWEG;
    aplica(d(), e, Mudanca::FornecMotor);
    escolheMotor(d(), e);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const EstadoEscopo r = carrega();
    EXPECT_EQ(r.p1.fornecMotor, FornecMotor::SelecaoWEG);
    EXPECT_EQ(r.p1.fabricante, kWeg);
    EXPECT_EQ(r.p1.potencia, e.p1.potencia);
    EXPECT_TRUE(r.p1.codSymixMotor.isEmpty());
    Sessao s;
    // Copies the loaded line into the session, where everything is text: the line number is "1"
    // and the number of pumps "2".
    gravaNaSessao(r.linha, s);
    EXPECT_EQ(s.Num_Proposta_Atual, kNum);
    EXPECT_EQ(s.Linha_Proposta_Atual, "1");
    EXPECT_EQ(s.Tipo_Datasheet_Atual, "H");
    EXPECT_EQ(s.Qtd_Bombas_Atual, "2");
    EXPECT_EQ(s.Suporte_Mancal_Atual, r.linha.suporteMancal);
    EXPECT_EQ(s.Cod_Liquido_Atual, "1");
}

TEST_P(EscopoHorizontal, CargaDeAcionadorDieselEDeLuvaDoCliente)
{
    // The rows are written by hand and hold few columns, as older ones may. A diesel engine has
    // its model in DESCRICAO, and CA5 names the kind of driver.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA, DESCRICAO, CA5, CA6) VALUES (?, '0', 1, 'H', 'ACIONADOR', 'MWM D229-4', 'A DIESEL', "
                  "'MOTOR WQB')",
             {kNum});
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA, CA1, CA6, CA7) VALUES (?, '0', 1, 'H', 'LUVA ELASTICA', 'SEM', 'CLIENTE', '5')",
             {kNum});
    const EstadoEscopo e = carrega();
    EXPECT_EQ(e.p1.tipoAcionador, TipoAcionador::Diesel);
    EXPECT_EQ(e.p1.motorModelo, "MWM D229-4");
    EXPECT_TRUE(habilitacao(e).motorModelo);
    EXPECT_EQ(e.p1.fornecLuva, FornecLuva::LuvaCliente);
    EXPECT_FALSE(e.p1.comProtetor); // saved without a guard: no "PROTETOR" row appears at the next save
    EXPECT_FALSE(e.p1.comEspacador);
    // The row says 5 in CA7, but without the mark for a spacer that length does not count and the
    // page shows "0".
    EXPECT_EQ(e.p1.tamanhoEspacador, "0");
    EXPECT_FALSE(habilitacao(e).luva);
}

// The stored codes of the rows are read whatever their case and accents, as rows of other
// installations and older rows spell them: the driver and its supply, the coupling's supply, spacer
// and guard, the gauges, supervision, tests and base. The guard material keeps the spelling stored and
// still finds the guard's item code.
TEST_P(EscopoHorizontal, CodigosGuardadosEmQualquerGrafia)
{
    // Each case mixes case and accents differently for the kind of driver (CA5) and its supply
    // (CA6). The expected values are the enumerators, so the spelling must be lost in reading.
    const struct {
        const char* ca5;
        const char* ca6;
        TipoAcionador acionador;
        FornecMotor fornec;
    } casos[] = {
        {"ELÉTRICO", "MOTOR WQB", TipoAcionador::Eletrico, FornecMotor::MotorWQB},
        {"ELETRICO", "MOTOR CLIENTE", TipoAcionador::Eletrico, FornecMotor::MotorCliente},
        {"Elétrico", "Motor Cliente", TipoAcionador::Eletrico, FornecMotor::MotorCliente},
        {"eletrico", "motor wqb", TipoAcionador::Eletrico, FornecMotor::MotorWQB},
        {"À GASOLINA", "MOTOR WQB", TipoAcionador::Gasolina, FornecMotor::MotorWQB},
        {"a diesel", "Seleção WEG", TipoAcionador::Diesel, FornecMotor::SelecaoWEG},
        {"TURBINA", "MOTOR WQB", TipoAcionador::Turbina, FornecMotor::MotorWQB},
    };
    const auto luva = db::first(d(), "SELECT COD_SYMIX, LUVA_MODELO, LUVA_FABRICANTE, COD_SYMIX_PROT_ACO FROM LUVA "
                                     "WHERE COD_SYMIX_PROT_ACO <> '' ORDER BY COD_SYMIX");
    // A coupling with a steel guard is needed, otherwise the last check would compare two empty
    // codes.
    ASSERT_TRUE(luva.has_value());
    // Kept as named variables because the lists below take plain pointers from constData(); a
    // temporary would be gone before the insert uses them.
    const QByteArray codigoLuva = luva->value(0).toString().toUtf8(), modeloLuva = luva->value(1).toString().toUtf8(),
                     fabricanteLuva = luva->value(2).toString().toUtf8();
    const QString protetorAco = luva->value(3).toString();
    // Builds the insert from pairs of attribute number and text, so that each row names only the
    // attributes it has. The column names come from the numbers, and the values are bound.
    auto insere = [&](const char* chave, const QString& codigo, std::initializer_list<std::pair<int, const char*>> cas) {
        QString colunas = QStringLiteral("NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, ACESSORIO_PARA_BOMBA, "
                                         "QUANTIDADE, CODIGO_SYMIX");
        QString marcas = QStringLiteral("?, '0', 1, 'H', ?, 2, ?");
        QVariantList valores{kNum, QString::fromUtf8(chave), codigo};
        for (const auto& [n, v] : cas) {
            colunas += QStringLiteral(", CA%1").arg(n);
            marcas += QStringLiteral(", ?");
            valores << QString::fromUtf8(v);
        }
        db::exec(d(), QStringLiteral("INSERT INTO ACESSORIO_LIN_PROPOSTA (%1) VALUES (%2)").arg(colunas, marcas), valores);
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ca5) + " / " + c.ca6);
        db::exec(d(), "DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
        insere("BOMBA", {}, {});
        insere("ACIONADOR", {}, {{5, c.ca5}, {6, c.ca6}});
        // CA1 and CA2 are yes/no marks, CA3 the model, CA4 the guard's material, CA5 the maker,
        // CA6 the supply and CA7 the spacer length. Model and maker are written exactly as in the
        // catalogue; only the codes vary in spelling.
        insere("LUVA ELASTICA", QString::fromUtf8(codigoLuva),
               {{1, "com"}, {2, "Com"}, {3, modeloLuva.constData()}, {4, "AÇO CARBONO"}, {5, fabricanteLuva.constData()},
                {6, "wqb"}, {7, "100"}});
        insere("BASE", {}, {{1, "Leve"}});
        insere("MANOMETRO", {}, {{1, "Cliente"}});
        insere("MANOVACUOMETRO", {}, {{1, "wqb"}});
        insere("SUPMONTAGEM", {}, {{1, "Incluso"}});
        insere("DESENHOS", {}, {{1, "com"}});
        const EstadoEscopo e = carrega();
        EXPECT_EQ(e.p1.tipoAcionador, c.acionador);
        EXPECT_EQ(e.p1.fornecMotor, c.fornec);
        EXPECT_EQ(e.p1.fornecLuva, FornecLuva::LuvaWQB);
        EXPECT_TRUE(e.p1.comEspacador);
        EXPECT_TRUE(e.p1.comProtetor);
        // Compared with its capital letters: unlike the other codes this text is kept as stored,
        // not replaced by the page's own spelling.
        EXPECT_EQ(e.p1.materialProtetor, QStringLiteral("AÇO CARBONO"));
        EXPECT_EQ(e.p1.base, TipoBase::Leve);
        EXPECT_EQ(e.p2.manometro, FornecInstrumento::Cliente);
        EXPECT_EQ(e.p2.manovacuometro, FornecInstrumento::WQB);
        EXPECT_TRUE(e.p2.supervisao);
        EXPECT_TRUE(e.p2.desenhos);

        grava(d(), kAdministrador, teste::lendo(d(), e));
        const auto m = linhasGravadas(d());
        // The material goes back into the row as it was read, and the guard's code is still found
        // through it, which needs a comparison that ignores case.
        EXPECT_EQ(ca(m, "LUVA ELASTICA", 4), QStringLiteral("AÇO CARBONO"));
        EXPECT_EQ(campo(m, "PROTETOR", "CODIGO_SYMIX"), protetorAco);
    }
}

// The lines of the demo's horizontal proposal loaded and saved untouched: the electric driver is
// read as such and stays stored as it was with its supply, the guard material stays as stored;
// each of two untouched saves leaves the rows exactly as the demo stored them.
TEST_P(EscopoHorizontal, LinhasDaPropostaDemoLidasComoGravadas)
{
    const QString numero = QStringLiteral("612NE00003");
    // All columns of each row as text, with the column names in capitals so that the text does not
    // depend on how a database driver reports them.
    auto linhas = [&](int item) {
        QStringList l;
        QSqlQuery q = db::exec(d(), "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' "
                                    "AND LINHA_PROPOSTA = ? ORDER BY ACESSORIO_PARA_BOMBA",
                               {numero, item});
        while (q.next()) {
            const QSqlRecord r = q.record();
            QString t;
            for (int i = 0; i < r.count(); ++i)
                t += r.fieldName(i).toUpper() + '=' + r.value(i).toString() + ' ';
            l << t;
        }
        return l;
    };
    const struct {
        int item;
        FornecMotor fornec;
        const char* materialProtetor;
    } casos[] = {{1, FornecMotor::MotorWQB, "AÇO CARBONO"}, {2, FornecMotor::MotorCliente, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item);
        const auto guardadas = teste::linhasGravadas(d(), numero, "0", c.item);
        // The demo rows are what the save writes.
        const QStringList demo = linhas(c.item);
        // Twice, since the first save could turn the rows into something that the second would
        // read differently.
        for (int vez = 0; vez < 2; ++vez) {
            const Carga carga = carregaLinha(d(), kAdministrador, numero, "0", c.item);
            ASSERT_EQ(carga.resultado, ResultadoCarga::Carregada);
            EXPECT_EQ(carga.estado.p1.tipoAcionador, TipoAcionador::Eletrico);
            EXPECT_EQ(carga.estado.p1.fornecMotor, c.fornec);
            EXPECT_EQ(carga.estado.p1.materialProtetor, QString::fromUtf8(c.materialProtetor));
            grava(d(), kAdministrador, teste::lendo(d(), carga.estado));
            const auto m = teste::linhasGravadas(d(), numero, "0", c.item);
            for (int n : {5, 6})
                EXPECT_EQ(ca(m, "ACIONADOR", n), ca(guardadas, "ACIONADOR", n)) << "CA" << n;
            EXPECT_TRUE(campo(m, "ACIONADOR", "DESCRICAO").isEmpty()); // no engine model: an electric motor
            EXPECT_EQ(ca(m, "LUVA ELASTICA", 4), ca(guardadas, "LUVA ELASTICA", 4));
            // The complete comparison. The checks above it cover the same rows but tell more
            // directly which attribute was lost.
            EXPECT_EQ(linhas(c.item).join('\n').toStdString(), demo.join('\n').toStdString()) << "save " << vez + 1;
        }
    }
}

// The factor and discount that the price sheet applied to a row stay through an untouched save.
TEST_P(EscopoHorizontal, FatoresDaPlanilhaMantidosNaGravacao)
{
    // The shared helper gets a function that loads and saves the line without changes, and calls
    // it around its own checks of the rows.
    const QString numero = QStringLiteral("612NE00003");
    teste::confereFatoresDaPlanilhaMantidos(d(), numero, "0", 1, [&] {
        grava(d(), kAdministrador, teste::lendo(d(), carregaLinha(d(), kAdministrador, numero, "0", 1).estado));
    });
}

// A price typed on the price sheet for a row the save does not price (the supervision) stays through
// an untouched save; a row priced from the catalogue (the motor) takes the catalogue's price again,
// named with both prices.
TEST_P(EscopoHorizontal, PrecoDaPlanilhaMantidoNaGravacao)
{
    const QString numero = QStringLiteral("612NE00003");
    // The supervision row stands for rows that the save does not price, the driver row for those
    // priced from the catalogue. The function returns the Gravacao, from which the helper can read
    // the changes that were named.
    teste::conferePrecoDaPlanilha(d(), numero, "0", 1, "SUPMONTAGEM", "ACIONADOR", [&] {
        return grava(d(), kAdministrador, teste::lendo(d(), carregaLinha(d(), kAdministrador, numero, "0", 1).estado));
    });
}

// A quantity typed on the price sheet for any row but the pump stays through an untouched save (the
// gauges of the demo line, two per pump, the supervision, the other item), and so does the line's
// price. An other item's quantity typed on page 2 afterwards is the page's, and the save names it
// with both quantities and the line's price.
TEST_P(EscopoHorizontal, QuantidadeDaPlanilhaMantidaNaGravacao)
{
    const QString numero = QStringLiteral("612NE00003");
    teste::confereQuantidadesDaPlanilha(d(), numero, "0", 1, [&] {
        return grava(d(), kAdministrador, teste::lendo(d(), carregaLinha(d(), kAdministrador, numero, "0", 1).estado));
    });

    EstadoEscopo e = carrega();
    e.p2.manometro = FornecInstrumento::WQB;
    e.p2.supervisao = true;
    e.p2.outros[0] = {"1", "PLACA DE IDENTIFICAÇÃO EM AÇO INOX", ""};
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The same check on the fixture's line, saved just before with a gauge, the supervision and
    // another item, so that it does not rest on the demo rows alone.
    teste::confereQuantidadesDaPlanilha(d(), kNum, "0", 1, [&] { return grava(d(), kAdministrador, teste::lendo(d(), carrega())); });
    EstadoEscopo outro = carrega();
    // The quantity that the check above typed on the price sheet is what page 2 shows after the
    // load. The step from 3 to 5 is therefore a change made on the page.
    EXPECT_EQ(outro.p2.outros[0].quantidade, "3");
    outro.p2.outros[0].quantidade = "5";
    const Gravacao g = grava(d(), kAdministrador, teste::lendo(d(), outro));
    EXPECT_EQ(teste::campo(linhasGravadas(d(), 1), "OUTROS1", "QUANTIDADE").toDouble(), 5);
    // Exactly one change may be named: the other rows kept the quantities of the price sheet. The
    // ASSERT protects front() below.
    ASSERT_EQ(g.trocas.linhas.size(), 1u) << g.avisoTrocas.texto().toStdString();
    const LinhaTrocada& t = g.trocas.linhas.front();
    EXPECT_EQ(t.item, "PLACA DE IDENTIFICAÇÃO EM AÇO INOX");
    EXPECT_EQ(t.qtdAntes, 3);
    EXPECT_EQ(t.qtdDepois, 5);
    // The price of the line as stored after the save, compared as a Decimal so that the figure in
    // the notice is the same to the last digit.
    const Decimal preco = *Decimal::deDouble(
        db::scalar(d(), "SELECT VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum}).toDouble());
    EXPECT_EQ(g.trocas.precoDepois, preco);
    // Each figure as the build-up sheet shows it: the row's quantity, unit price and total, then the
    // line's price.
    const QString texto = g.avisoTrocas.texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("PLACA DE IDENTIFICAÇÃO EM AÇO INOX: 3 × "))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral(" → 5 × "))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral(" a R$ %1 ").arg(preco.textoLocal(2, QLatin1Char(','), QLatin1Char('.')))))
        << texto.toStdString();
}

// An other item is told apart by its description too: its typed price stays with it and does not
// pass to another item typed in its place. The drawings row keeps its typed price while the list
// prices nothing, and takes the list's total, named with both prices, once the list has one.
TEST_P(EscopoHorizontal, PrecoDigitadoDeOutroItemEDosDesenhos)
{
    // Reads the row anew at each call, and gives -1 if it does not exist.
    auto preco = [&](const char* chave) { return valor(linhasGravadas(d(), 1), chave); };
    // Writes the price straight into the row, which is how a price typed on another page reaches
    // this one.
    auto digita = [&](const char* chave, double v) {
        db::exec(d(), "UPDATE ACESSORIO_LIN_PROPOSTA SET VALOR_UNITARIO = ? WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                 {v, kNum, QString::fromUtf8(chave)});
    };
    EstadoEscopo e = carrega();
    e.p2.outros[0] = {"1", "PLACA DE IDENTIFICAÇÃO EM AÇO INOX", ""};
    e.p2.desenhos = true;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // Neither row is priced by the save: the item has no code, and no drawing is in the list yet.
    // The prices typed next are thus the only ones there are.
    EXPECT_EQ(preco("OUTROS1"), 0);
    EXPECT_EQ(preco("DESENHOS"), 0);
    digita("OUTROS1", 250);
    digita("DESENHOS", 1500);
    Gravacao g = grava(d(), kAdministrador, teste::lendo(d(), carrega()));
    EXPECT_EQ(preco("OUTROS1"), 250);
    EXPECT_EQ(preco("DESENHOS"), 1500);
    // Prices that stay are not changes, so nothing may be named.
    EXPECT_TRUE(g.trocas.linhas.empty()) << g.avisoTrocas.texto().toStdString();

    EstadoEscopo outro = carrega();
    // The same place on the page but another description: the row is OUTROS1 as before, and its
    // 250 must not pass to the new item.
    outro.p2.outros[0].descricao = "MANUAL DE OPERAÇÃO";
    grava(d(), kAdministrador, teste::lendo(d(), outro));
    EXPECT_EQ(preco("OUTROS1"), 0);

    db::exec(d(), "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO, QTD_DESENHOS) "
                  "VALUES (?, '0', 1, ?, 1)",
             {kNum, QStringLiteral("CURVAS CARACTERÍSTICAS - BOMBA")});
    const Decimal lista = precoDesenhos(d(), chave(1), "R$", "WQB-ETA").total;
    // The list must now price something. With a total of 0 the typed 1500 would rightly stay, and
    // the checks below would have nothing to show.
    ASSERT_FALSE(lista.ehZero());
    g = grava(d(), kAdministrador, teste::lendo(d(), carrega()));
    EXPECT_DOUBLE_EQ(preco("DESENHOS"), lista.paraDouble());
    // Only the drawings changed price in this save; the other item had already gone to 0 in the
    // one before.
    ASSERT_EQ(g.trocas.linhas.size(), 1u) << g.avisoTrocas.texto().toStdString();
    EXPECT_EQ(g.trocas.linhas.front().item, "DESENHOS");
    // The notice shows both states as quantity × unit price = total, with a point for thousands
    // and a comma for decimals: 1 × 1.500,00 = 1.500,00 before, the list's total after.
    EXPECT_TRUE(g.avisoTrocas.texto().contains(QStringLiteral("DESENHOS: 1 × 1.500,00 = 1.500,00 → 1 × %1 = %1")
                                                   .arg(lista.textoLocal(2, QLatin1Char(','), QLatin1Char('.')))))
        << g.avisoTrocas.texto().toStdString();
}

// Two lines that the horizontal pages refuse to load, each with its own result and notice: one by
// its kind of selection, the other by its family.
TEST_P(EscopoHorizontal, LinhaForaDoVortigaEDeOutraFamilia)
{
    LinhaTeste f;
    f.item = 2;
    f.tipoSelecao = "F";
    insereLinha(d(), kNum, "0", f);
    LinhaTeste v;
    v.item = 3;
    // With family "V" insereLinha() writes no HORIZONTAL row, as for any line that is not
    // horizontal.
    v.familia = "V";
    v.modelo = "ZOQ";
    v.tamanho = "150-300";
    insereLinha(d(), kNum, "0", v);
    const Carga cf = carregaLinha(d(), kAdministrador, kNum, "0", 2);
    EXPECT_EQ(cf.resultado, ResultadoCarga::ForaDoVortiga);
    EXPECT_EQ(cf.aviso.texto(), "Este item não foi feito no Vortiga.");
    EXPECT_FALSE(cf.estado.linhaCarregada);
    const Carga cv = carregaLinha(d(), kAdministrador, kNum, "0", 3);
    EXPECT_EQ(cv.resultado, ResultadoCarga::OutraFamilia);
    EXPECT_EQ(cv.aviso.texto(), "TipoDataSheet não é Horizontal.");
    EXPECT_FALSE(cv.estado.linhaCarregada);
    // The refused state still tells which line it was, with family letter and series, although
    // linhaCarregada is false. Callers must look at the flag and not at whether the fields are
    // filled.
    EXPECT_EQ(cv.estado.linha.chave.tipoDatasheet, "V");
    EXPECT_EQ(cv.estado.linha.modelo, "ZOQ");
    // A state that was not loaded cannot be saved, even by an administrator.
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), cv.estado)), db::DbError);
}

// ---------------------------------------------------------------------------------------------
// Currencies, typed numbers, refusals

TEST_P(EscopoHorizontal, TresMoedas)
{
    // Currency of the proposal and the ACESSORIOS column that its prices must come from. The
    // catalogue test makes sure that the three columns differ for the same item.
    struct Caso {
        const char* moeda;
        const char* coluna;
    };
    const Caso casos[] = {{"US$", "PRECO_UNITARIO_USS"}, {"FPK", "PRECO_UNITARIO_FPK"}, {"R$", "PRECO_UNITARIO_ACESSORIO"}};
    for (const Caso& c : casos) {
        // Changed before the load, because the currency is taken over with the proposal.
        db::exec(d(), "UPDATE PROPOSTA SET MOEDA = ? WHERE NUM_PROPOSTA = ?", {QString(c.moeda), kNum});
        EstadoEscopo e = carrega();
        escolheMotor(d(), e);
        e.p2.vedacao = Vedacao::SeloMecanico;
        e.p2.planoApiSelo = "13";
        grava(d(), kAdministrador, teste::lendo(d(), e));
        const auto m = linhasGravadas(d(), 1);
        // Three rows whose codes come from different look-ups, a motor, a base and a sealing plan,
        // so that the choice of column is tested for each of them. The code must not be empty, or
        // two zeros would be compared.
        for (const char* k : {"ACIONADOR", "BASE", "PLANO SELAGEM"}) {
            const QString codigo = campo(m, k, "CODIGO_SYMIX");
            EXPECT_FALSE(codigo.isEmpty()) << k;
            EXPECT_DOUBLE_EQ(valor(m, k), precoItem(d(), codigo, c.coluna)) << c.moeda << " " << k;
        }
    }
}

// A number that cannot be read must stop the save before anything is written, and the error must
// carry the label that the user sees on the page.
TEST_P(EscopoHorizontal, NumeroDigitadoInvalidoNaoGravaNada)
{
    EstadoEscopo e = carrega();
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList antes = chaves(linhasGravadas(d(), 1));
    struct Caso {
        std::function<void(EstadoEscopo&)> estraga;
        const char* campo;
    };
    const Caso casos[] = {
        {[](EstadoEscopo& x) { x.p2.outros[1] = {"dois", "FILTRO Y", ""}; }, "Qtde (Outros acessórios 2)"},
        {[](EstadoEscopo& x) { x.p2.vedacaoVazao = "1.2.3"; }, "Vazão (Líquido Ext. Vedação)"},
        {[](EstadoEscopo& x) { x.p2.liqRefrigPressao = "nan"; }, "Pressão (Líq. Refrigeração da Bomba)"},
        {[](EstadoEscopo& x) { x.p2.outros[0] = {"inf", "VALVULA", ""}; }, "Qtde (Outros acessórios 1)"},
    };
    for (const Caso& c : casos) {
        EstadoEscopo x = e;
        // A valid change beside the bad number. If the save wrote part of the rows before
        // noticing, the supervision row would turn up in the comparison at the end.
        x.p2.supervisao = true;
        c.estraga(x);
        // Written as try and catch, because the exception's campo is checked as well as its
        // message.
        try {
            grava(d(), kAdministrador, teste::lendo(d(), x));
            // Reached only if the save went through; without it a save that accepts the bad number
            // would pass unnoticed.
            ADD_FAILURE() << c.campo;
        } catch (const EntradaInvalida& erro) {
            EXPECT_EQ(erro.campo, c.campo);
            EXPECT_TRUE(erro.message().contains(c.campo)) << erro.message().toStdString();
        }
        EXPECT_EQ(chaves(linhasGravadas(d(), 1)), antes);
    }
}

// Here the database itself refuses a row in the middle of the save. Everything written before that
// point must be undone, in all the tables that the save touches.
TEST_P(EscopoHorizontal, GatilhoQueRecusaUmaLinhaNaoMudaNada)
{
    EstadoEscopo e = carrega();
    escolheMotor(d(), e);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QStringList antes = chaves(linhasGravadas(d(), 1));
    const QVariant motorAntes = db::scalar(d(), "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    // Makes the database refuse an accessory row with this key, and only this one. The first save
    // above wrote packing, so it was not concerned.
    teste::recusaAcessorio(banco, "SELO MECANICO");
    // Changes aimed at each part of the save: the seal for the refused row and the data sheet, the
    // paint for another row, the power for the line's recommended motor.
    e.p2.vedacao = Vedacao::SeloMecanico;
    e.p2.planoApiSelo = "11";
    e.p1.pintura = Pintura::Especial;
    e.p1.potencia = "40";
    const QString erro = teste::mensagemDeErro([&] { grava(d(), kAdministrador, teste::lendo(d(), e)); });
    // The message must name the row that was refused and say that nothing was saved, not just pass
    // on the text of the database.
    EXPECT_TRUE(erro.contains("SELO MECANICO")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("não foi gravado")) << erro.toStdString();
    EXPECT_EQ(chaves(linhasGravadas(d(), 1)), antes);
    EXPECT_EQ(db::scalar(d(), "SELECT VEDACAO_GAXETA_HOR FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum}).toString(), "G");
    EXPECT_EQ(db::scalar(d(), "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), motorAntes);
    // The database is usable afterwards.
    e.p2.vedacao = Vedacao::Gaxeta;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The paint chosen before the failed save is still in the state and is written now. With
    // packing again no seal row is attempted, so the refusal no longer applies.
    EXPECT_TRUE(chaves(linhasGravadas(d(), 1)).contains("PINTURA"));
}

// Three different refusals: no access to the proposal, a proposal or version that does not exist,
// and a status that no longer allows changes.
TEST_P(EscopoHorizontal, DireitosNaCargaNaGravacaoENaExclusao)
{
    EstadoEscopo e = carrega();
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const int linhas = conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    const propostas::Autor outro{QStringLiteral("outro"), QStringLiteral("C"), QStringLiteral("9")};
    // Code "1" gives access to the proposal of coordinator 12, code "9" above does not.
    const propostas::Autor dono{QStringLiteral("dono"), QStringLiteral("C"), QStringLiteral("1")};
    using propostas::MotivoRecusa;
    EXPECT_EQ(motivoRecusa([&] { carregaLinha(d(), outro, kNum, "0", 1); }), MotivoRecusa::SemAcesso);
    EXPECT_EQ(motivoRecusa([&] { cabecalho(d(), outro, kNum, "0"); }), MotivoRecusa::SemAcesso);
    EXPECT_EQ(motivoRecusa([&] { grava(d(), outro, teste::lendo(d(), e)); }), MotivoRecusa::SemAcesso);
    EXPECT_EQ(motivoRecusa([&] { exclui(d(), outro, chave(1), escopo::leLidoDaLinha(d(), chave(1))); }), MotivoRecusa::SemAcesso);
    EXPECT_EQ(motivoRecusa([&] { apagaTestes(d(), outro, chave(1), escopo::leLidoDaLinha(d(), chave(1))); }), MotivoRecusa::SemAcesso);
    // The proposal exists but not its version 9, and the author would have access. The answer is
    // therefore that it does not exist, not that access is missing.
    EXPECT_EQ(motivoRecusa([&] { carregaLinha(d(), dono, kNum, "9", 1); }), MotivoRecusa::PropostaInexistente);
    // An issued proposal is still seen, no longer changed.
    db::exec(d(), "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kNum});
    // nullopt means that no refusal was thrown: reading is still allowed after the proposal was
    // issued.
    EXPECT_EQ(motivoRecusa([&] { carregaLinha(d(), dono, kNum, "0", 1); }), std::nullopt);
    EXPECT_EQ(motivoRecusa([&] { grava(d(), dono, teste::lendo(d(), e)); }), MotivoRecusa::Status);
    EXPECT_EQ(motivoRecusa([&] { exclui(d(), dono, chave(1), escopo::leLidoDaLinha(d(), chave(1))); }), MotivoRecusa::Status);
    // Counts the rows after all the refused calls, to show that none of them had written or
    // deleted anything before refusing.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), linhas);
}

// Goes in two steps: first only the drawings are deleted, then the whole scope of the line. After
// each step the test checks what must be gone and what must still be there.
TEST_P(EscopoHorizontal, ExcluirApagaTestesDesenhosELinhas)
{
    EstadoEscopo e = carrega();
    e.p2.testes = e.p2.desenhos = true;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    // The lists of tests and drawings are tables of their own beside the accessory rows, and the
    // delete has to clear them as well.
    db::exec(d(), "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE) VALUES (?, '0', 1, 'HIDROSTATICO')",
             {kNum});
    db::exec(d(), "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO) VALUES (?, '0', 1, 'CURVA')",
             {kNum});
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA) VALUES (?, '0', 1, 'H', 'PCQ 02')",
             {kNum});
    // Another line keeps its rows.
    LinhaTeste outra;
    outra.item = 2;
    insereLinha(d(), kNum, "0", outra);
    EstadoEscopo o = carrega(2);
    grava(d(), kAdministrador, teste::lendo(d(), o));
    EXPECT_TRUE(temTestes(d(), chave(1)));
    EXPECT_TRUE(temDesenhos(d(), chave(1)));
    // Removes the list and the DESENHOS row together. What was read of the line is taken anew
    // right before each delete, since the call before has changed the line.
    apagaDesenhos(d(), kAdministrador, chave(1), escopo::leLidoDaLinha(d(), chave(1)));
    EXPECT_FALSE(temDesenhos(d(), chave(1)));
    EXPECT_FALSE(chaves(linhasGravadas(d(), 1)).contains("DESENHOS"));
    EXPECT_TRUE(chaves(linhasGravadas(d(), 1)).contains("TESTES E ENSAIOS"));
    // The delete covers the "PCQ 02" row too, which a save would have left in place.
    exclui(d(), kAdministrador, chave(1), escopo::leLidoDaLinha(d(), chave(1)));
    EXPECT_TRUE(linhasGravadas(d(), 1).empty());
    EXPECT_FALSE(temTestes(d(), chave(1)));
    EXPECT_FALSE(linhasGravadas(d(), 2).empty());
    // The family row keeps its flags.
    EXPECT_EQ(db::scalar(d(), "SELECT PCQ_HOR FROM HORIZONTAL WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum}).toString(), "S");
}

// ---------------------------------------------------------------------------------------------
// Lists of proposals and versions; resets; designer mode

TEST_P(EscopoHorizontal, PropostasEVersoes)
{
    insereProposta(d(), kNum, "1", "R$");
    insereProposta(d(), kNum, "2", "R$", "PE");
    // Coordinators 19 and 2 with the author's code "1": the first proposal is listed, the second
    // is not.
    insereProposta(d(), "T3002", "0", "R$", "CA", "19");
    insereProposta(d(), "T3003", "0", "R$", "RE", "2");
    const propostas::Autor c1{QStringLiteral("c1"), QStringLiteral("C"), QStringLiteral("1")};
    const QStringList visiveis = listaPropostas(d(), c1);
    EXPECT_TRUE(visiveis.contains(kNum));
    EXPECT_TRUE(visiveis.contains("T3002")); // any status
    EXPECT_FALSE(visiveis.contains("T3003"));
    // Listed once, although the proposal has three versions by now.
    EXPECT_EQ(visiveis.count(kNum), 1);
    // The newest version comes first. A version asked for moves to the front and the rest keep
    // their order; one that does not exist, as "7", changes nothing.
    EXPECT_EQ(versoesProposta(d(), c1, kNum), QStringList({"2", "1", "0"}));
    EXPECT_EQ(versoesProposta(d(), c1, kNum, "1"), QStringList({"1", "2", "0"}));
    EXPECT_EQ(versoesProposta(d(), c1, kNum, "7"), QStringList({"2", "1", "0"}));
    // A proposal that the author may not see gives an empty list, the same answer as for one
    // without versions, and no exception.
    EXPECT_TRUE(versoesProposta(d(), c1, "T3003").isEmpty());
    // A login's own project is in its list whatever its role; another login's is not.
    insereProposta(d(), propostas::kNumProjeto, "7", "R$", "RE", "1");
    // The project belongs to the login named here; the coordinator's code on the proposal plays no
    // part for these authors.
    db::exec(d(), "INSERT INTO PROJETO_USUARIO (LOGIN_USUARIO, VERSAO_PROPOSTA) VALUES ('o5', '7')");
    const propostas::Autor o5{QStringLiteral("o5"), QStringLiteral("O"), QStringLiteral("55")};
    const propostas::Autor o6{QStringLiteral("o6"), QStringLiteral("O"), QStringLiteral("66")};
    EXPECT_TRUE(listaPropostas(d(), o5).contains(propostas::kNumProjeto));
    EXPECT_EQ(versoesProposta(d(), o5, propostas::kNumProjeto), QStringList({"7"}));
    EXPECT_FALSE(listaPropostas(d(), o6).contains(propostas::kNumProjeto));
    LinhaTeste l;
    l.item = 5;
    insereLinha(d(), kNum, "0", l);
    const CabecalhoProposta cab = cabecalho(d(), c1, kNum, "0");
    EXPECT_EQ(cab.cliente, "AGUAS DO VALE");
    EXPECT_EQ(cab.moeda, "R$");
    // The items as they are stored, with the gap between 1 and 5: the numbers of the lines need
    // not follow one another.
    EXPECT_EQ(cab.linhas, std::vector<int>({1, 5}));
}

// Both pages have a reset, and each clears something different. Values are set on both pages
// first, and each reset works on its own copy, so neither sees the effect of the other.
TEST_P(EscopoHorizontal, ReposicoesDasPaginas)
{
    EstadoEscopo e = carrega();
    escolheMotor(d(), e);
    escolheLuva(d(), e);
    e.p1.fornecMotor = FornecMotor::MotorCliente;
    e.p1.base = TipoBase::Leve;
    e.p2.vedacao = Vedacao::SeloMecanico;
    e.p2.testes = e.p2.desenhos = true;
    e.p2.outros[0] = {"1", "X", "Y"};
    EstadoEscopo um = e;
    // Resets the motor, the coupling and the other items but leaves the supply of the motor and
    // the sealing. The base goes to "Sem" here, where the reset of page 2 puts it back to
    // structural.
    zeraPagina1(d(), um);
    EXPECT_EQ(um.p1.fornecMotor, FornecMotor::MotorCliente);
    EXPECT_EQ(um.p1.base, TipoBase::Sem);
    EXPECT_EQ(um.p2.vedacao, Vedacao::SeloMecanico);
    EXPECT_TRUE(um.p1.fabricante.isEmpty());
    EXPECT_TRUE(um.p1.isolacao.isEmpty());
    EXPECT_TRUE(um.p1.codSymixLuva.isEmpty());
    EXPECT_TRUE(um.p1.luvaModelos.empty());
    // The lists of makers are filled again although the choice is empty, so the user can go on
    // choosing straight away.
    EXPECT_FALSE(um.p1.luvaFabricantes.isEmpty());
    EXPECT_FALSE(um.p2.testes || um.p2.desenhos);
    EXPECT_TRUE(um.p2.outros[0].descricao.isEmpty());
    EXPECT_FALSE(um.linhaCarregada);
    EstadoEscopo dois = e;
    // Brings back the opening choices of both pages: motor supplied with the pump, structural
    // base, packing. The insulation text is the one exception checked here: it keeps its value.
    zeraPagina2(d(), dois);
    EXPECT_EQ(dois.p1.fornecMotor, FornecMotor::MotorWQB);
    EXPECT_EQ(dois.p1.base, TipoBase::Estrutural);
    EXPECT_EQ(dois.p2.vedacao, Vedacao::Gaxeta);
    EXPECT_EQ(dois.p1.isolacao, e.p1.isolacao);
    EXPECT_FALSE(dois.p1.fabricantes.isEmpty());
    EXPECT_TRUE(dois.p1.fabricante.isEmpty());
    // The pages no longer show the line: it is chosen again before the next save.
    EXPECT_FALSE(dois.linhaCarregada);
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), dois)), db::DbError);
}

TEST_P(EscopoHorizontal, ModoProjetista)
{
    EstadoEscopo e = carrega();
    EXPECT_FALSE(travas(e).ocultaPrecoExcluirSair);
    // The mode hangs on the proposal number alone; nothing else in the state was changed since the
    // check above.
    e.linha.chave.numero = "PROJETISTA";
    Travas t = travas(e);
    EXPECT_TRUE(t.ocultaPrecoExcluirSair);
    EXPECT_TRUE(t.testesDesenhos);
    EXPECT_FALSE(t.vedacao);
    EXPECT_FALSE(habilitacao(e).pcq);
    // In this mode the series adds locks of its own: the sealing, free a moment ago, is now fixed,
    // as are the driver and the base.
    e.linha.modelo = "OXRAGOLT";
    t = travas(e);
    EXPECT_TRUE(t.fornecMotor && t.tipoAcionador && t.base && t.vedacao && t.tipoSelo);
    // The locks only close the fields. This call sets the values that they must hold, here the
    // mechanical seal of the standard kind, in place of the packing proposed at the load.
    aplicaProjetista(d(), e);
    EXPECT_EQ(e.p2.vedacao, Vedacao::SeloMecanico);
    EXPECT_EQ(e.p2.tipoSelo, TipoSelo::Padrao);
    EXPECT_FALSE(habilitacao(e).fornecLuva);
}

// Runs the whole suite once per configured database, with the name of the database in the test's
// name. A TEST_P written further down still belongs to it, as GoogleTest combines tests and
// instantiations only when the program starts.
INSTANTIATE_TEST_SUITE_P(Bancos, EscopoHorizontal, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
INSTANTIATE_TEST_SUITE_P(Bancos, MigracaoEscopo, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// Every number field of both pages, typed in Portuguese and in English (spacer length, base weight,
// the seal and cooling liquids' flows and pressures, the other items' quantities), is stored, shown
// again on reopening and read back alike: a typed base weight or spacer length is the line's, not
// the catalogue's; "1.200" is twelve hundred, "1e3" and "-3" are refused naming the field.
TEST_P(EscopoHorizontal, NumerosDigitadosEmCadaCampo)
{
    // The body must not run without the database of this parameter, since the functions below use
    // d().
    if (!bancoDisponivel())
        return;
    // The page is handed to the shared check as a set of functions: load, list the number fields,
    // prepare the state, save and check the entries. The check itself knows nothing of pumps.
    teste::NumerosDaPagina<EstadoEscopo> p;
    p.carrega = [&] { return carrega(); };
    p.numeros = [](const EstadoEscopo& e) { return numeros(e); };
    // Opens every number field: the spacer length needs a coupling with spacer, the base weight a
    // base, the sealing liquid its tick. Weight and length are typed afterwards, because aplica()
    // fills them from the catalogue.
    p.prepara = [&](EstadoEscopo& e) {
        escolheMotor(d(), e);
        e.p1.fornecLuva = FornecLuva::LuvaWQB;
        aplica(d(), e, Mudanca::FornecLuva);
        e.p1.comEspacador = true;
        aplica(d(), e, Mudanca::Espacador);
        e.p1.base = TipoBase::Estrutural;
        aplica(d(), e, Mudanca::Base);
        e.p2.liqExtVedacao = true;
        // Every other item gets a description, so that the quantity typed beside it belongs to a
        // named item and is saved with its row.
        for (OutroItem& o : e.p2.outros)
            o.descricao = QStringLiteral("VALVULA");
    };
    p.grava = [&](const EstadoEscopo& e) { grava(d(), kAdministrador, teste::lendo(d(), e)); };
    // Checks the typed texts without saving, so that a refusal can be tested apart from the
    // database.
    p.verifica = [](const EstadoEscopo& e) { verificaEntradas(e); };
    teste::confereNumeros(p);
}
