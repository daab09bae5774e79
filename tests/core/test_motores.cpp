// The motor catalogue look-ups shared by the vertical and slurry scopes: speed classes, the bound
// of the power list, the cascaded lists, electric data, weight, poles and shaft diameter; on SQLite
// and (when configured) PostgreSQL.
#include "db/Sql.h"
#include "scope/Comum.h"
#include "scope/Motores.h"
#include "text/Numero.h"
#include "support/Escopo.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

using namespace vortiga;
using namespace vortiga::escopo;
using teste::BancoTeste;

namespace {

const QString kWeg = QStringLiteral("WEG/STANDARD");
const QString kSul = QStringLiteral("SULMOTOR");

class Motores : public teste::TesteComBanco {
protected:

    static motor::Filtro filtro(const QString& fabricante = kWeg, int classe = 1800, const QString& freq = QStringLiteral("60"))
    {
        motor::Filtro f;
        f.classe = classe;
        f.frequencia = freq;
        f.fabricante = fabricante;
        return f;
    }
};

} // namespace

// The class of the motor catalogue a page looks a motor up by: the synchronous speed of the line's
// frequency at or above the pump's, from the speed and frequency as the page shows them.
TEST(MotorRegras, ClasseDeRotacaoNaFrequencia)
{
    struct Caso {
        const char* rotacao;
        const char* frequencia;
        int classe;
    };
    const Caso casos[] = {{"879", "60", 900},   {"880", "60", 900},   {"900", "60", 900},    {"901", "60", 1200},
                          {"960", "60", 1200},  {"961", "60", 1200},  {"1200", "60", 1200},  {"1450", "60", 1800},
                          {"1750", "60", 1800}, {"2950", "60", 3600}, {"3600", "60", 3600},  {"3601", "60", 0},
                          {"750", "50", 750},   {"751", "50", 1000},  {"875", "50", 1000},   {"960", "50", 1000},
                          {"1450", "50", 1500}, {"2950", "50", 3000}, {"3001", "50", 0},     {"", "60", 0},
                          {"abc", "60", 0},     {"17,5", "60", 0},    {" 1.750 ", "60", 1800}, {"1750", "", 1800}};
    for (const Caso& c : casos)
        EXPECT_EQ(motor::rotacaoSincrona(QString::fromUtf8(c.rotacao), QString::fromUtf8(c.frequencia)), c.classe)
            << c.rotacao << " rpm " << c.frequencia << " Hz";
}

// The poles of a synchronous speed of either frequency: 120·f / p.
TEST(MotorRegras, PolosPorClasse)
{
    EXPECT_EQ(motor::polos(900), "8");
    EXPECT_EQ(motor::polos(1200), "6");
    EXPECT_EQ(motor::polos(1800), "4");
    EXPECT_EQ(motor::polos(3600), "2");
    EXPECT_EQ(motor::polos(750), "8");
    EXPECT_EQ(motor::polos(1000), "6");
    EXPECT_EQ(motor::polos(1500), "4");
    EXPECT_EQ(motor::polos(3000), "2");
    EXPECT_EQ(motor::polos(0), "");
    EXPECT_EQ(motor::polos(1750), "");
}

// A pump's speed at a mains frequency: the synchronous speed just above it (120·f / p, p = 2 … 12)
// and its poles; 50 Hz as 60 Hz.
TEST(MotorRegras, PolosDaRotacaoNaFrequencia)
{
    struct Caso {
        int rotacao, frequencia, sincrona;
        const char* polos;
    };
    const Caso casos[] = {
        {3500, 60, 3600, "2"}, {1750, 60, 1800, "4"}, {1160, 60, 1200, "6"}, {880, 60, 900, "8"},  {875, 60, 900, "8"},
        {710, 60, 720, "10"},  {580, 60, 600, "12"},  {3600, 60, 3600, "2"}, {1800, 60, 1800, "4"}, {2900, 50, 3000, "2"},
        {1450, 50, 1500, "4"}, {960, 50, 1000, "6"},  {730, 50, 750, "8"},   {590, 50, 600, "10"},  {490, 50, 500, "12"},
        {3000, 50, 3000, "2"}, {3100, 50, 0, ""},     {3700, 60, 0, ""},     {500, 60, 0, ""},      {0, 60, 0, ""},
        {-1750, 60, 0, ""},    {1750, 0, 1800, "4"}, // a frequency not given is the program's 60 Hz
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.rotacao) + " rpm " + std::to_string(c.frequencia) + " Hz");
        EXPECT_EQ(motor::rotacaoSincrona(c.rotacao, c.frequencia), c.sincrona);
        EXPECT_EQ(motor::polosDaRotacao(c.rotacao, c.frequencia), QLatin1String(c.polos));
    }
    // As a page shows them, read in the interface language.
    EXPECT_EQ(motor::polosDaRotacao(QStringLiteral("2900"), QStringLiteral("50")), "2");
    EXPECT_EQ(motor::polosDaRotacao(QStringLiteral("1.450"), QStringLiteral("50")), "4");
    EXPECT_EQ(motor::polosDaRotacao(QStringLiteral("1450"), QString()), "4");
    EXPECT_EQ(motor::polosDaRotacao(QStringLiteral("1750,5"), QStringLiteral("60")), "");
    EXPECT_EQ(motor::polosDaRotacao(QString(), QStringLiteral("60")), "");
}

TEST(MotorRegras, CorteEmDuasCasas)
{
    EXPECT_EQ(motor::corteDuasCasas(45.678), "45,67");
    EXPECT_EQ(motor::corteDuasCasas(45.679999), "45,67");
    EXPECT_EQ(motor::corteDuasCasas(45), "45");
    EXPECT_EQ(motor::corteDuasCasas(7.5), "7,5");
    EXPECT_EQ(motor::corteDuasCasas(0), "0");
    EXPECT_EQ(motor::corteDuasCasas(std::numeric_limits<double>::quiet_NaN()), "");
}

// A line's power turned into the catalogue's unit is rounded to the hundredth, never cut: 6,64 kW
// (standard "SI l/s") is 9,0279 cv and shows 9,03; 7,15 hp ("US") 7,2492 cv, 7,25. One kept in the
// catalogue's unit shows as it stands.
TEST(MotorRegras, PotenciaConvertidaArredondadaNaoCortada)
{
    const struct {
        double fator;
        const char* daLinha;
        const char* noCatalogo;
    } casos[] = {{1.3596216, "6,64", "9,03"}, {1.0138697, "7,15", "7,25"}, {1.3596216, "10", "13,6"},
                 {1.0, "45,678", "45,678"}, {1.3596216, "", ""}};
    for (const auto& c : casos) {
        motor::PotenciasDaLinha p;
        p.fator = c.fator;
        EXPECT_EQ(p.noCatalogoTexto(QString::fromLatin1(c.daLinha)), QString::fromLatin1(c.noCatalogo)) << c.daLinha;
    }
}

// Every list, power list and look-up, taken from the motors of the class read once for the session,
// is what its own statement on the table gives: for every class, frequency and maker of the
// catalogue, down the first choice of each list, then a motor written by the program (read anew).
TEST_P(Motores, ListasComoOsSeusComandos)
{
    if (!d().isOpen())
        return;
    const QSqlDatabase t = d();
    const auto direta = [&t](const char* coluna, const QString& condicao, const QVariantList& valores) {
        QStringList l;
        QSqlQuery q = db::exec(t, QStringLiteral("SELECT DISTINCT %1 FROM MOTOR WHERE %2").arg(QLatin1String(coluna), condicao), valores);
        while (q.next())
            l << q.value(0).toString();
        ordena(l);
        return l;
    };
    const auto confere = [&] {
        int listas = 0;
        QSqlQuery m = db::exec(t, "SELECT DISTINCT MOTOR_ROTACAO, MOTOR_FREQUENCIA, MOTOR_FABRICANTE FROM MOTOR");
        std::vector<std::tuple<int, int, QString>> casos;
        while (m.next())
            casos.emplace_back(m.value(0).toInt(), m.value(1).toInt(), m.value(2).toString());
        EXPECT_FALSE(casos.empty());
        for (const auto& [classe, frequencia, fabricante] : casos) {
            motor::Filtro f = filtro(fabricante, classe, QString::number(frequencia));
            QStringList potencias;
            QSqlQuery q = db::exec(t,
                                   "SELECT DISTINCT MOTOR_POTENCIA FROM MOTOR WHERE MOTOR_ROTACAO = ? AND MOTOR_FREQUENCIA = ? AND "
                                   "MOTOR_FABRICANTE = ? AND MOTOR_POTENCIA >= ? ORDER BY MOTOR_POTENCIA",
                                   {classe, frequencia, fabricante, 3.0});
            while (q.next() && potencias.size() < motor::kMaximoPotencias)
                potencias << numero::mostra(q.value(0).toDouble());
            EXPECT_EQ(motor::potencias(t, f, 3.0, 7.5).potencias, potencias) << classe << ' ' << fabricante.toStdString();
            QString condicao = QStringLiteral("MOTOR_ROTACAO = ? AND MOTOR_FREQUENCIA = ? AND MOTOR_FABRICANTE = ?");
            QVariantList valores{classe, frequencia, fabricante};
            if (potencias.isEmpty())
                continue;
            f.potencia = potencias.first();
            condicao += QStringLiteral(" AND MOTOR_POTENCIA = ?");
            valores << escopo::paraNumero(f.potencia).value_or(0.0);
            const std::pair<QStringList (*)(const QSqlDatabase&, const motor::Filtro&), const char*> colunas[] = {
                {&motor::protecoes, "MOTOR_PROTECAO"}, {&motor::carcacas, "CARCACA"}, {&motor::voltagens, "MOTOR_VOLTAGEM"}};
            QString* escolhas[] = {&f.protecao, &f.carcaca, &f.voltagem};
            for (size_t i = 0; i < std::size(colunas); ++i) {
                const QStringList esperada = direta(colunas[i].second, condicao, valores);
                EXPECT_EQ(colunas[i].first(t, f), esperada) << colunas[i].second << ' ' << fabricante.toStdString() << ' ' << classe;
                ++listas;
                if (esperada.isEmpty())
                    break;
                *escolhas[i] = esperada.first();
                condicao += QStringLiteral(" AND %1 = ?").arg(QLatin1String(colunas[i].second));
                valores << esperada.first();
            }
            // The first motor in key order of those choices: its electric data and its shaft.
            const std::optional<QSqlRecord> primeiro = db::first(
                t, QStringLiteral("SELECT FORMA_CONSTRUTIVA, COD_SYMIX, DIAM_EIXO FROM MOTOR WHERE ") + condicao +
                       QStringLiteral(" ORDER BY ") + db::ordemBytes(t, QStringLiteral("MOTOR_FABRICANTE")) +
                       QStringLiteral(", MOTOR_ROTACAO, MOTOR_FREQUENCIA, MOTOR_POTENCIA, ") +
                       db::ordemBytes(t, QStringLiteral("MOTOR_PROTECAO, CARCACA, MOTOR_VOLTAGEM, FORMA_CONSTRUTIVA")),
                valores);
            const motor::Eletricos e = motor::eletricos(t, f);
            EXPECT_EQ(e.encontrado, primeiro.has_value()) << fabricante.toStdString() << ' ' << classe;
            if (primeiro) {
                EXPECT_EQ(e.forma, primeiro->value(0).toString().trimmed());
                EXPECT_EQ(e.codigo, primeiro->value(1).toString().trimmed());
                EXPECT_EQ(motor::diametroEixo(t, f, e.forma, motor::Condicoes::Todas), primeiro->value(2).toInt());
            }
        }
        return listas;
    };
    EXPECT_GT(confere(), 0);
    // A motor the program writes into the catalogue is in the lists at once.
    db::exec(t, "INSERT INTO MOTOR (MOTOR_FABRICANTE, MOTOR_ROTACAO, MOTOR_FREQUENCIA, MOTOR_POTENCIA, MOTOR_PROTECAO, CARCACA, "
                "MOTOR_VOLTAGEM, FORMA_CONSTRUTIVA, MOTOR_NUM_FASES, ISOLACAO, COD_SYMIX, DIAM_EIXO) VALUES "
                "('AAA NOVO', 1800, 60, 4.0, 'IP55', '100L', '220/380', 'B3T', '3', 'F', '999', 28)");
    EXPECT_TRUE(motor::fabricantes(t).contains(QStringLiteral("AAA NOVO")));
    EXPECT_TRUE(motor::protecoes(t, [] {
                    motor::Filtro f = filtro(QStringLiteral("AAA NOVO"));
                    f.potencia = QStringLiteral("4");
                    return f;
                }())
                    .contains(QStringLiteral("IP55")));
    EXPECT_GT(confere(), 0);
}

TEST_P(Motores, FabricantesEmOrdemDeTexto)
{
    if (!bancoDisponivel())
        return;
    EXPECT_EQ(motor::fabricantes(d()), (QStringList{kSul, kWeg}));
}

TEST_P(Motores, PotenciasLimitadasEPreSelecao)
{
    if (!bancoDisponivel())
        return;
    // The maker has more than ten powers at 1800 rpm, 60 Hz: only the first ten are listed, in
    // numeric order.
    const motor::Potencias todas = motor::potencias(d(), filtro(), 0, 0);
    ASSERT_EQ(todas.potencias.size(), motor::kMaximoPotencias);
    EXPECT_EQ(todas.potencias.mid(0, 10),
              (QStringList{"1", "1,5", "2", "3", "4", "5", "6", "7,5", "10", "12,5"}));
    EXPECT_EQ(todas.selecionada, 0) << "recommended 0: the first";
    EXPECT_EQ(motor::potencias(d(), filtro(), 0, 7.5).selecionada, 7);
    EXPECT_EQ(motor::potencias(d(), filtro(), 0, 7.6).selecionada, 8);
    EXPECT_EQ(motor::potencias(d(), filtro(), 0, 1000).selecionada, -1) << "above all: none";

    const motor::Potencias acima = motor::potencias(d(), filtro(), 13, 15);
    EXPECT_EQ(acima.potencias.first(), "15");
    EXPECT_EQ(acima.selecionada, 0);
}

TEST_P(Motores, LimiteCortadoEmDuasCasas)
{
    if (!bancoDisponivel())
        return;
    // A motor of 45,67: the absorbed 45,678 is compared as 45,67 and lists it.
    db::exec(d(),
             "INSERT INTO MOTOR (MOTOR_FABRICANTE, MOTOR_ROTACAO, MOTOR_FREQUENCIA, MOTOR_POTENCIA, MOTOR_PROTECAO, CARCACA, "
             "MOTOR_VOLTAGEM, FORMA_CONSTRUTIVA, MOTOR_NUM_FASES, ISOLACAO, COD_SYMIX, DIAM_EIXO) "
             "VALUES ('WEG/STANDARD', 1800, 60, 45.67, 'IP55', '225S/M', '440', 'B3D', '3', 'F', 'MX4567', 60)");
    const motor::Potencias p = motor::potencias(d(), filtro(), 45.678, 0);
    ASSERT_FALSE(p.potencias.isEmpty());
    EXPECT_EQ(p.potencias.first(), "45,67");
    EXPECT_EQ(motor::potencias(d(), filtro(), 45.68, 0).potencias.first(), "50");
}

TEST_P(Motores, ValoresQueNaoSaoNumerosDaoListasVazias)
{
    if (!bancoDisponivel())
        return;
    EXPECT_TRUE(motor::potencias(d(), filtro(kWeg, 1800, ""), 0, 0).potencias.isEmpty());
    EXPECT_TRUE(motor::potencias(d(), filtro(kWeg, 1800, "6O"), 0, 0).potencias.isEmpty());
    EXPECT_TRUE(motor::potencias(d(), filtro(""), 0, 0).potencias.isEmpty());
    EXPECT_TRUE(motor::potencias(d(), filtro(kWeg, 0), 0, 0).potencias.isEmpty()) << "empty speed: class 0";
    motor::Filtro f = filtro();
    f.potencia = QStringLiteral("");
    EXPECT_TRUE(motor::protecoes(d(), f).isEmpty());
    f.potencia = QStringLiteral("dez");
    EXPECT_TRUE(motor::protecoes(d(), f).isEmpty());
    EXPECT_FALSE(motor::eletricos(d(), f).encontrado);
    EXPECT_EQ(motor::diametroEixo(d(), f, QStringLiteral("V1"), motor::Condicoes::Preenchidas), 0);
}

TEST_P(Motores, CascataAteOsDadosEletricos)
{
    if (!bancoDisponivel())
        return;
    motor::Filtro f = filtro();
    f.potencia = QStringLiteral("7,5");
    ASSERT_EQ(motor::protecoes(d(), f), QStringList{"IP55"});
    f.protecao = QStringLiteral("IP55");
    const QStringList carcacas = motor::carcacas(d(), f);
    ASSERT_EQ(carcacas.size(), 2) << "one vertical and one horizontal frame";
    EXPECT_LT(carcacas[0].compare(carcacas[1]), 0);
    f.carcaca = carcacas.filter(QStringLiteral("TP")).value(0);
    ASSERT_FALSE(f.carcaca.isEmpty());
    EXPECT_EQ(motor::voltagens(d(), f), (QStringList{"220/380", "440"}));
    f.voltagem = QStringLiteral("440");
    const motor::Eletricos e = motor::eletricos(d(), f);
    ASSERT_TRUE(e.encontrado);
    EXPECT_EQ(e.forma, "V1");
    EXPECT_EQ(e.fases, "3");
    EXPECT_EQ(e.isolacao, "F");
    EXPECT_EQ(e.codigo, "MVW604-0075");
    EXPECT_FALSE(motor::peso(d(), e.codigo).isEmpty());
    EXPECT_EQ(motor::peso(d(), QString()), "");
    EXPECT_EQ(motor::peso(d(), QStringLiteral("NAO EXISTE")), "");

    // 50 Hz motors have only "380/660".
    motor::Filtro g = filtro(kWeg, 1500, QStringLiteral("50"));
    g.potencia = QStringLiteral("7,5");
    g.protecao = QStringLiteral("IP55");
    g.carcaca = motor::carcacas(d(), g).value(0);
    EXPECT_EQ(motor::voltagens(d(), g), QStringList{"380/660"});
}

TEST_P(Motores, EletricosDoPrimeiroEmOrdemDaChave)
{
    if (!bancoDisponivel())
        return;
    // Two motors differing only in mounting form: the first in key order ("B3D" < "V1") wins.
    for (const char* forma : {"V1", "B3D"})
        db::exec(d(),
                 "INSERT INTO MOTOR (MOTOR_FABRICANTE, MOTOR_ROTACAO, MOTOR_FREQUENCIA, MOTOR_POTENCIA, MOTOR_PROTECAO, CARCACA, "
                 "MOTOR_VOLTAGEM, FORMA_CONSTRUTIVA, MOTOR_NUM_FASES, ISOLACAO, COD_SYMIX, DIAM_EIXO) "
                 "VALUES ('ZETA', 1800, 60, 10, 'IP55', 'X1', '440', ?, '3', 'F', ?, ?)",
                 {QString::fromLatin1(forma), QStringLiteral("Z-") + QString::fromLatin1(forma), forma[0] == 'V' ? 42 : 38});
    motor::Filtro f = filtro(QStringLiteral("ZETA"));
    f.potencia = QStringLiteral("10");
    f.protecao = QStringLiteral("IP55");
    f.carcaca = QStringLiteral("X1");
    f.voltagem = QStringLiteral("440");
    EXPECT_EQ(motor::eletricos(d(), f).codigo, "Z-B3D");
    EXPECT_EQ(motor::diametroEixo(d(), f, QStringLiteral("V1"), motor::Condicoes::Todas), 42);
    EXPECT_EQ(motor::diametroEixo(d(), f, QStringLiteral("B3D"), motor::Condicoes::Todas), 38);
}

TEST_P(Motores, EixoComCondicoesPreenchidasOuTodas)
{
    if (!bancoDisponivel())
        return;
    motor::Filtro f = filtro();
    f.potencia = QStringLiteral("15");
    // Only the chosen attributes: protection, frame and voltage left out still find the motor.
    const int eixoV = motor::diametroEixo(d(), f, QStringLiteral("V1"), motor::Condicoes::Preenchidas);
    EXPECT_GT(eixoV, 0);
    // Every condition: an empty one matches nothing.
    EXPECT_EQ(motor::diametroEixo(d(), f, QStringLiteral("B3D"), motor::Condicoes::Todas), 0);
    f.protecao = QStringLiteral("IP55");
    f.carcaca = motor::carcacas(d(), f).filter(QStringLiteral("TP")).value(0);
    f.voltagem = QStringLiteral("440");
    EXPECT_EQ(motor::diametroEixo(d(), f, QStringLiteral("V1"), motor::Condicoes::Todas), eixoV);
    EXPECT_EQ(motor::diametroEixo(d(), f, QStringLiteral("B3D"), motor::Condicoes::Todas), 0) << "a vertical frame";
    motor::Filtro h = f;
    h.carcaca.clear();
    for (const QString& c : motor::carcacas(d(), f))
        if (!c.endsWith(QLatin1String("TP")))
            h.carcaca = c;
    EXPECT_GT(motor::diametroEixo(d(), h, QStringLiteral("B3D"), motor::Condicoes::Todas), 0);
}

INSTANTIATE_TEST_SUITE_P(Bancos, Motores, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
