// What the candidate list and the selected-pump form read and decide for an accepted candidate:
// motor reserve, flanges by nozzle type, materials by family, column data of vertical pumps.
#include "catalogue/DadosBombaSelecionada.h"
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::catalogo;

namespace {

// Each band is an upper limit in cv and the reserve in percent for powers up to it, so {5, 30}
// means 30% for what lies above 2 and up to 5 cv.
const std::vector<FaixaReserva> kFaixas{{2, 50}, {5, 30}, {10, 20}, {50, 15}, {300, 10}};

} // namespace

// ---------------------------------------------------------------------------------------------
// Motor reserve

TEST(ReservaMotor, FaixaPelaParteInteiraDaPotencia)
{
    // The power is cut to its integer part before it is compared with the limits. 5.5 becomes 5
    // and still fits the 5 cv band (30%), while 6.0 falls into the next one (20%); 300.9 becomes
    // 300 and stays in the last. Rounding instead of cutting would move 2.9 to the 5 cv band.
    const struct { double potencia; double reserva; } casos[] = {
        {0.0, 50},   {0.5, 50},  {1.99, 50},  {2.0, 50},  // up to 2 cv, the limit included
        {2.9, 50},                                       // 2.9 cv is cut to 2
        {3.0, 30},   {4.5, 30},  {5.0, 30},              // up to 5 cv
        {5.5, 30},   {6.0, 20},  {10.0, 20}, {10.7, 20}, // up to 10 cv
        {11.0, 15},  {27.4, 15}, {50.0, 15},             // up to 50 cv
        {51.0, 10},  {120, 10},  {300.0, 10}, {300.9, 10}, // up to 300 cv
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(reservaMotor(kFaixas, c.potencia), c.reserva) << c.potencia;
}

TEST(ReservaMotor, AcimaDaMaiorFaixaTomaAReservaDaMaiorFaixa)
{
    // Above the last limit there is no matching band, and the reserve of the largest one is kept
    // instead of dropping to zero.
    EXPECT_DOUBLE_EQ(reservaMotor(kFaixas, 301), 10);
    EXPECT_DOUBLE_EQ(reservaMotor(kFaixas, 5000), 10);
    // The bands need not come ordered.
    const std::vector<FaixaReserva> desordenadas{{50, 15}, {2, 50}, {300, 10}, {10, 20}, {5, 30}};
    // Taking the last element would give 30 here, since {5, 30} closes the list; the fallback has
    // to look for the largest limit, 300, whose reserve is 10.
    EXPECT_DOUBLE_EQ(reservaMotor(desordenadas, 400), 10);
    // 7 fits the bands of 50, 300 and 10 in this order. The answer is the smallest limit that
    // holds it, 10 cv with 20%, not the first one met, which would give 15.
    EXPECT_DOUBLE_EQ(reservaMotor(desordenadas, 7), 20);
}

TEST(ReservaMotor, SerieSemFaixasNaoTemReserva)
{
    EXPECT_DOUBLE_EQ(reservaMotor({}, 25), 0);
    // Without bands the reserve is 0%, so the motor power is the pump power unchanged: 25 * (1 +
    // 0/100) = 25.
    const PotenciaMotor m = potenciaMotor({}, 25, 1.0);
    EXPECT_DOUBLE_EQ(m.reserva, 0);
    EXPECT_DOUBLE_EQ(m.potencia, 25);
}

TEST(ReservaMotor, PotenciaDoMotorNaUnidadeDoPadrao)
{
    // cv: 25 cv in the 50 cv band.
    PotenciaMotor m = potenciaMotor(kFaixas, 25, 1.0);
    // The third argument is the factor from the caller's unit to cv, 1.0 for cv itself. It serves
    // to choose the band; the power returned stays in the caller's unit.
    EXPECT_DOUBLE_EQ(m.reserva, 15);
    // 25 * 1.15 = 28.75.
    EXPECT_NEAR(m.potencia, 28.75, 1e-12);
    // hp: 49.5 hp are 50.19 cv, cut to 50, still in the 50 cv band.
    m = potenciaMotor(kFaixas, 49.5, 1.0138697);
    // 49.5 * 1.0138697 = 50.19, cut to 50, which the 50 cv band still includes.
    EXPECT_DOUBLE_EQ(m.reserva, 15);
    // The reserve is applied to the 49.5 hp passed in, not to the 50.19 cv used for the lookup, so
    // the result is again in hp.
    EXPECT_NEAR(m.potencia, 49.5 * 1.15, 1e-9);
    // 50 hp are 50.69 cv: still 50 once cut.
    EXPECT_DOUBLE_EQ(potenciaMotor(kFaixas, 50, 1.0138697).reserva, 15);
    // 51 hp are 51.7 cv: the 300 cv band.
    EXPECT_DOUBLE_EQ(potenciaMotor(kFaixas, 51, 1.0138697).reserva, 10);
    // kW: 1.5 kW are 2.04 cv, band of 2 cv.
    m = potenciaMotor(kFaixas, 1.5, 1.3596216);
    // 1.5 * 1.3596216 = 2.04, cut to 2, so the first band applies. Looking up the 1.5 kW directly
    // would also give 50%, but 2.25 below shows that the result remains in kW.
    EXPECT_DOUBLE_EQ(m.reserva, 50);
    EXPECT_NEAR(m.potencia, 2.25, 1e-9);
    // Nothing usable gives nothing.
    EXPECT_DOUBLE_EQ(potenciaMotor(kFaixas, std::nan(""), 1.0).potencia, 0);
    // A zero factor would turn any power into 0 cv and so pick the first band; the function
    // returns no power at all instead of a figure that looks valid.
    EXPECT_DOUBLE_EQ(potenciaMotor(kFaixas, 10, 0.0).potencia, 0);
}

// ---------------------------------------------------------------------------------------------
// Flanges

namespace {

// Builds a construction row without a database. The eight norms and classes all differ between
// suction and discharge and between the Con and Aco sets, so a field copied from the wrong side or
// the wrong set makes a test fail. The two sizes are passed in because the thread conversion
// depends on them.
ConstrutivoBocais construtivo(const QString& suc, const QString& des)
{
    ConstrutivoBocais c;
    c.existe = true;
    c.flangeSuccaoDn1 = suc;
    c.flangeDescargaDn2 = des;
    c.normaSuccaoCon = "ANSI B16.1";
    c.classeSuccaoCon = "125#";
    c.normaDescargaCon = "ANSI B16.1 D";
    c.classeDescargaCon = "250#";
    c.normaSuccaoAco = "ANSI B16.5";
    c.classeSuccaoAco = "150#";
    c.normaDescargaAco = "ANSI B16.5 D";
    c.classeDescargaAco = "300#";
    return c;
}

} // namespace

TEST(CargaFlange, FlangeadaUsaNormasDeConstrucaoEDiametrosNominais)
{
    // With false the Con norms and classes are taken and the nominal sizes pass through as stored,
    // with no conversion to inches.
    const Flanges f = Carga_Flange(construtivo("80mm", "65mm"), false);
    EXPECT_EQ(f.normaSuccao, "ANSI B16.1");
    EXPECT_EQ(f.classeSuccao, "125#");
    EXPECT_EQ(f.normaDescarga, "ANSI B16.1 D");
    EXPECT_EQ(f.classeDescarga, "250#");
    EXPECT_EQ(f.diametroSuccao, "80mm");
    EXPECT_EQ(f.diametroDescarga, "65mm");
}

TEST(CargaFlange, RoscadaUsaNormasDeAcoEPolegadas)
{
    // With true the norms and classes come from the Aco fields, and each size goes through the
    // thread table: 80mm becomes 3".
    Flanges f = Carga_Flange(construtivo("80mm", "80mm"), true);
    EXPECT_EQ(f.normaSuccao, "ANSI B16.5");
    EXPECT_EQ(f.classeSuccao, "150#");
    EXPECT_EQ(f.normaDescarga, "ANSI B16.5 D");
    EXPECT_EQ(f.classeDescarga, "300#");
    EXPECT_EQ(f.diametroSuccao, "3\"");
    EXPECT_EQ(f.diametroDescarga, "3\"");
    // A size outside the table stays as stored.
    f = Carga_Flange(construtivo("90mm", "32mm"), true);
    // Suction and discharge are converted independently: 90mm has no thread and stays in
    // millimetres beside a discharge already shown in inches.
    EXPECT_EQ(f.diametroSuccao, "90mm");
    EXPECT_EQ(f.diametroDescarga, "1 1/4\"");
}

TEST(CargaFlange, TabelaDeRoscas)
{
    // The lookup compares the stored text rather than a parsed number. "40" is accepted without
    // its unit, yet "80 mm" with a space and "DN 80" are not recognised and come back unchanged,
    // as does 250mm, which has no entry. An empty size stays empty.
    const struct { const char* dn; const char* rosca; } casos[] = {
        {"0mm", "0\""},   {"25mm", "1\""},  {"32mm", "1 1/4\""}, {"40mm", "1 1/2\""}, {"50mm", "2\""},
        {"65mm", "2 1/2\""}, {"80mm", "3\""}, {"100mm", "4\""},  {"125mm", "5\""},    {"150mm", "6\""},
        {"200mm", "8\""}, {"40", "1 1/2\""}, {"250mm", "250mm"}, {"DN 80", "DN 80"},   {"", ""},
        {"80 mm", "80 mm"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(tamanhoRosca(QString::fromUtf8(c.dn)), QString::fromUtf8(c.rosca)) << c.dn;
}

TEST(CargaFlange, CorpoDeAcoTomaNormasDeAco)
{
    // The names are read as UTF-8 because of the Ç; as Latin-1 the first one would not match.
    for (const char* m : {"AÇO", "A743CF8M", "A216WCB", "A743CD4MCU"})
        EXPECT_TRUE(corpoDeAco(QString::fromUtf8(m))) << m;
    // The match is on the whole name and its case. A743CF8 is refused although it is the beginning
    // of the accepted A743CF8M, and lower-case "aço" is refused too.
    for (const char* m : {"A48CL30", "A743CF8", "GCUSN10", "", "aço"})
        EXPECT_FALSE(corpoDeAco(QString::fromUtf8(m))) << m;
    const ConstrutivoBocais c = construtivo("100", "80");
    // Works on flanges that are already loaded: the norms and classes are replaced by the Aco ones
    // from the construction row. Carga_Flange therefore has to run first, since it supplies the
    // sizes that are kept.
    const Flanges f = flangesDeAco(c, Carga_Flange(c, false));
    EXPECT_EQ(f.normaSuccao, "ANSI B16.5");
    EXPECT_EQ(f.classeDescarga, "300#");
    EXPECT_EQ(f.diametroSuccao, "100") << "the sizes stay";
}

// ---------------------------------------------------------------------------------------------
// Families

TEST(BlocoFamilia, PecasLegendasEPacotes)
{
    // The two arrays of a block run in parallel: pecas[i] is the part name used to find the
    // material and legendas[i] the caption shown for it. carregaMateriais returns its six
    // materials in the same order, so moving an entry in one array means moving it in the others.
    BlocoFamilia b = blocoFamilia("H", "WQB-ETA");
    EXPECT_EQ(b.familia, Familia::HorizontalVertical);
    EXPECT_FALSE(b.pacote);
    EXPECT_EQ(b.pecas[0], "CORPO");
    EXPECT_EQ(b.pecas[5], "ANEL DESG. ROTOR");
    EXPECT_EQ(b.legendas[3], "Luva do Eixo");
    EXPECT_EQ(b.legendaClasse, "Classe pressão");
    EXPECT_EQ(b.legendaFlanges, "Flanges");
    EXPECT_TRUE(b.mostraSuccao);

    // Some series keep the family's block but change captions; here positions 4 and 5 become the
    // wear plates.
    b = blocoFamilia("V", "OXRATEMS 40");
    EXPECT_EQ(b.legendas[4], "Placa de desgaste corpo");
    EXPECT_EQ(b.legendas[5], "Placa de desgaste rotor");

    EXPECT_TRUE(blocoFamilia("H", "TORVEGOLT FENDRIX").pacote) << "first nine letters TORVEGOLT";
    // The series name is compared without regard to case, and the name alone, with nothing after
    // it, is enough.
    EXPECT_TRUE(blocoFamilia("H", "torvegolt").pacote);

    b = blocoFamilia("B", "WQB-DRENO");
    EXPECT_EQ(b.familia, Familia::Submersivel);
    EXPECT_EQ(b.legendas[0], "Corpo Bomba/Motor");
    // The first row is saved into FLANGE_BOMBA_*, the second into FLANGE_CURVA_*.
    EXPECT_EQ(b.legendaSuccao, "Bomba");
    EXPECT_EQ(b.legendaDescarga, "Curva");
    EXPECT_EQ(b.legendaClasse, "Tipo");
    EXPECT_EQ(b.legendaFlanges, "Bocal de Descarga");
    EXPECT_FALSE(b.pacote);
    EXPECT_TRUE(b.mostraSuccao);
    // For a package set of this family the whole first row is hidden, its position included, and
    // the second row loses its caption because there is no bend to name. What remains is the
    // single discharge nozzle, under the group caption.
    b = blocoFamilia("B", "TORVEGOLT FENDRIX");
    EXPECT_TRUE(b.pacote);
    EXPECT_FALSE(b.mostraSuccao);
    EXPECT_FALSE(b.mostraPosicaoSuccao);
    EXPECT_TRUE(b.legendaDescarga.isEmpty()) << "its one discharge nozzle keeps its caption";
    // FENDRIX alone, without the TORVEGOLT prefix, also leaves both nozzle captions empty.
    b = blocoFamilia("B", "FENDRIX");
    EXPECT_TRUE(b.legendaSuccao.isEmpty());
    EXPECT_TRUE(b.legendaDescarga.isEmpty());

    b = blocoFamilia("S", "WQB-SUB");
    EXPECT_EQ(b.familia, Familia::Submersa);
    // Same array positions as the horizontal block but other parts: index 4 is the motor casing
    // here. A material index has no meaning without the block it was loaded with.
    EXPECT_EQ(b.pecas[0], "CORPO BOMBA");
    EXPECT_EQ(b.pecas[4], "CORPO DO MOTOR");
    EXPECT_FALSE(b.mostraSuccao);
    EXPECT_FALSE(b.pacote);
    EXPECT_TRUE(blocoFamilia("S", "TORVEGOLT SUBMERSA").pacote);

    // Letters without a block, the empty one included, give Familia::Nenhuma instead of falling
    // back to one of the known families.
    for (const char* f : {"L", "F", "P", ""})
        EXPECT_EQ(blocoFamilia(f, "WQB-POLPA").familia, Familia::Nenhuma) << f;
}

TEST(BlocoFamilia, RotorDeLataoDosTamanhosPequenosDaTorvegoltC)
{
    // The size may carry letters after its number, as in "800 T". 500 and 800 get the brass
    // impeller and 1200 does not; the series must be "TORVEGOLT C", since plain "TORVEGOLT" with
    // the same size 500 returns an empty text, meaning no override.
    EXPECT_EQ(rotorDeLatao("TORVEGOLT C", "800 T"), QStringLiteral("LATÃO"));
    EXPECT_EQ(rotorDeLatao("TORVEGOLT C", "500"), QStringLiteral("LATÃO"));
    EXPECT_TRUE(rotorDeLatao("TORVEGOLT C", "1200").isEmpty());
    EXPECT_TRUE(rotorDeLatao("TORVEGOLT", "500").isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Columns and shown values

TEST(Coluna, DiametroPeloTipo)
{
    // Maps a column type to its nominal diameter in millimetres, as text. V40, V40R and V50 share
    // 100, so the type cannot be recovered from the diameter; an unknown type such as V70 gives an
    // empty text.
    EXPECT_EQ(diametroColuna("V30"), "75");
    EXPECT_EQ(diametroColuna("V40"), "100");
    EXPECT_EQ(diametroColuna("V40R"), "100");
    EXPECT_EQ(diametroColuna("V50"), "100");
    EXPECT_EQ(diametroColuna("V60"), "150");
    EXPECT_EQ(diametroColuna("V70"), "");
}

TEST(Coluna, AceiteGuardaPotenciaEMantemOQueNaoAchou)
{
    // Starts from values already filled in, so the test can tell what an acceptance overwrites
    // from what it leaves alone.
    hidraulica::Dados_Coluna dc;
    dc.Diametro_Coluna = "75";
    dc.Comprimento_Crivo = "250";
    dc.Potencia_Bombeador = 1;
    hidraulica::Candidato c;
    c.potencia = 31.5;
    c.potenciaDissipMancais = 1.35;
    // Empty dimensions mean nothing was found: the two powers are still copied from the candidate,
    // but the 75 and 250 already there must not be blanked.
    aplicaAceite(dc, c, {});
    EXPECT_DOUBLE_EQ(dc.Potencia_Bombeador, 31.5);
    EXPECT_DOUBLE_EQ(dc.Potencia_Dissip_Mancais, 1.35);
    EXPECT_EQ(dc.Diametro_Coluna, "75");
    EXPECT_EQ(dc.Comprimento_Crivo, "250");
    // The initialiser gives the strainer length first and the column diameter second, so "300"
    // lands in Comprimento_Crivo and "150" in Diametro_Coluna.
    aplicaAceite(dc, c, {QStringLiteral("300"), QStringLiteral("150")});
    EXPECT_EQ(dc.Diametro_Coluna, "150");
    EXPECT_EQ(dc.Comprimento_Crivo, "300");
}

TEST(ValoresExibidos, RendimentoArredondadoAoParNoEmpate)
{
    // Ties go to the even neighbour: 72.5 gives 72 and 73.5 gives 74, where ordinary half-up
    // rounding would give 73 for the first. A value that is not a number shows as 0, because
    // converting it straight to an integer has no defined result.
    EXPECT_EQ(rendimentoExibido(72.5), 72);
    EXPECT_EQ(rendimentoExibido(73.5), 74);
    EXPECT_EQ(rendimentoExibido(73.49), 73);
    EXPECT_EQ(rendimentoExibido(0.01), 0);
    EXPECT_EQ(rendimentoExibido(std::nan("")), 0);
}

TEST(ValoresExibidos, VelocidadePerifericaNaUnidadeDeComprimento)
{
    // Without a unit standard the speed is shown as it comes, in metres per second.
    ValorComUnidade v = velocidadeExibida(38.5, std::nullopt);
    EXPECT_DOUBLE_EQ(v.valor, 38.5);
    EXPECT_EQ(v.unidade, "m/s");
    PadraoUnitario us;
    us.L_ORIGEM = "ft";
    // L_Fator is the length of one display unit in metres, so the speed is divided by it: 30.48 /
    // 0.3048 = 100 ft/s. The unit text is built from L_ORIGEM by adding "/s".
    us.fatores.L_Fator = 0.3048;
    v = velocidadeExibida(30.48, us);
    EXPECT_NEAR(v.valor, 100, 1e-9);
    EXPECT_EQ(v.unidade, "ft/s");
}

// ---------------------------------------------------------------------------------------------
// On the demo database

class BombaSelecionadaBanco : public teste::TesteBanco {
protected:
    // Opens a new copy of the demo database for each test, so rows inserted by one test are not
    // seen by the next. When the backend is not available banco stays null.
    void SetUp() override
    {
        if (bancoDisponivel())
            banco = std::make_unique<teste::BancoTeste>(GetParam());
    }
    // Dereferences banco, so it may be called only after SetUp has created the database.
    QSqlDatabase d() const { return banco->db(); }
    std::unique_ptr<teste::BancoTeste> banco;
};

TEST_P(BombaSelecionadaBanco, FaixasDeReservaDeCadaSerie)
{
    QStringList series;
    // COALESCE counts a series whose COM_CURVA is null as one with curves; a bare comparison with
    // null would leave it out.
    QSqlQuery s = db::exec(d(), "SELECT MODELO FROM MODELO_BOMBAS WHERE COALESCE(COM_CURVA, 'S') <> 'N'"); // series with curves (not the manual-only ones)
    while (s.next())
        series << s.value(0).toString();
    for (const QString& modelo : series) {
        const std::vector<FaixaReserva> f = carregaFaixasReserva(d(), modelo);
        // ASSERT rather than EXPECT: front() and back() below are undefined on an empty vector.
        ASSERT_EQ(f.size(), 5u) << modelo.toStdString();
        EXPECT_DOUBLE_EQ(f.front().faixaPotencia, 2);
        EXPECT_DOUBLE_EQ(f.front().reserva, 50);
        EXPECT_DOUBLE_EQ(f.back().faixaPotencia, 300);
        EXPECT_DOUBLE_EQ(f.back().reserva, 10);
        // reservaMotor accepts the bands in any order, but the loader must return them ascending
        // and without repeated limits; the checks on the first and last band rely on it.
        for (size_t i = 1; i < f.size(); ++i)
            EXPECT_LT(f[i - 1].faixaPotencia, f[i].faixaPotencia);
    }
    // Keeps the loop above from passing by having found no series.
    EXPECT_GE(series.size(), 10);
    EXPECT_TRUE(carregaFaixasReserva(d(), "NAO EXISTE").empty());
}

TEST_P(BombaSelecionadaBanco, ConstrutivosTemFlangesDeDescargaAcoEPosicoes)
{
    // Suction 100 and discharge 80 differ, so a swap of the two sizes would show. The Con and Aco
    // norms come from separate columns of the same row.
    ConstrutivoBocais c = carregaConstrutivo(d(), "WQB-ETA", "80-160");
    ASSERT_TRUE(c.existe);
    EXPECT_EQ(c.numeroEstagios, "1");
    EXPECT_EQ(c.flangeSuccaoDn1, "100");
    EXPECT_EQ(c.flangeDescargaDn2, "80"); // plain millimetres, as the suction beside it
    EXPECT_EQ(c.normaSuccaoCon, "ANSI B16.1");
    EXPECT_EQ(c.classeSuccaoCon, "125#");
    EXPECT_EQ(c.normaDescargaCon, "ANSI B16.1");
    EXPECT_EQ(c.classeDescargaCon, "125#");
    EXPECT_EQ(c.normaSuccaoAco, "ANSI B16.5");
    EXPECT_EQ(c.classeSuccaoAco, "150#");
    EXPECT_EQ(c.normaDescargaAco, "ANSI B16.5");
    EXPECT_EQ(c.classeDescargaAco, "150#");
    EXPECT_EQ(c.posicaoSuccao, "Horiz. a Direita");
    EXPECT_EQ(c.posicaoDescarga, "Vertical");

    // Threaded series keep the thread norm for the threaded nozzles.
    c = carregaConstrutivo(d(), "TORVEGOLT", "TV-30");
    ASSERT_TRUE(c.existe);
    EXPECT_EQ(c.normaSuccaoAco, "NBR NM ISO 7-1");
    EXPECT_EQ(c.classeSuccaoAco, "BSP");
    // The converted sizes show that what the database stores for a threaded series is in a form
    // the thread table recognises; otherwise they would come back in millimetres.
    const Flanges f = Carga_Flange(c, true);
    EXPECT_EQ(f.diametroSuccao, "2\"") << "DN 50";
    EXPECT_EQ(f.diametroDescarga, "1 1/2\"") << "DN 40";

    // Higher flange classes take the 300# steel class; vertical pumps deliver sideways.
    EXPECT_EQ(carregaConstrutivo(d(), "OXRAGOLT", "50-260").classeSuccaoAco, "300#");
    c = carregaConstrutivo(d(), "WQB-VT", "VT100-3");
    EXPECT_EQ(c.posicaoSuccao, "Vertical");
    EXPECT_EQ(c.posicaoDescarga, "Horiz. a Direita");

    // Every size has its flanges complete.
    QSqlQuery q = db::exec(d(), "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO NOT IN (SELECT MODELO FROM MODELO_BOMBAS WHERE COM_CURVA = 'N') AND (FLANGE_DESCARGA_NORMA_CON IS NULL "
                                "OR FLANGE_DESCARGA_CLASSE_CON IS NULL OR FLANGE_SUCCAO_NORMA_ACO IS NULL "
                                "OR FLANGE_DESCARGA_CLASSE_ACO IS NULL OR FLANGE_SUCCAO_POSICAO_CON IS NULL "
                                "OR FLANGE_DESCARGA_POSICAO_CON IS NULL)");
    // A COUNT query returns exactly one row, but the query has to be moved onto it before value(0)
    // can be read.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);

    // A size without a construction row reads as empty.
    c = carregaConstrutivo(d(), "WQB-ETA", "NAO EXISTE");
    // A missing row is reported by existe with the fields left empty, not by an exception, so
    // callers have to check existe.
    EXPECT_FALSE(c.existe);
    EXPECT_TRUE(c.flangeSuccaoDn1.isEmpty());
    EXPECT_TRUE(c.numeroEstagios.isEmpty());
}

TEST_P(BombaSelecionadaBanco, MateriaisDeCadaFamilia)
{
    // The result follows the order of the block's parts: m[0] is the casing, m[5] the impeller
    // wear ring. The same series in another material combination, AA below, gives other values at
    // the same positions.
    std::array<QString, 6> m = carregaMateriais(d(), "WQB-ETA", "FF", blocoFamilia("H", "WQB-ETA"));
    EXPECT_EQ(m[0], "A48CL30");
    EXPECT_EQ(m[1], "A48CL30");
    EXPECT_EQ(m[2], "SAE 1045");
    EXPECT_EQ(m[3], "AISI 420");
    EXPECT_EQ(m[4], "A48CL30");
    EXPECT_EQ(m[5], "A48CL30");
    m = carregaMateriais(d(), "WQB-ETA", "AA", blocoFamilia("H", "WQB-ETA"));
    EXPECT_EQ(m[0], "A743CF8M");
    // The casing material read here is what decides whether the steel norms apply, so its stored
    // spelling has to match the list in corpoDeAco exactly.
    EXPECT_TRUE(corpoDeAco(m[0]));
    EXPECT_EQ(m[4], "AISI316 HARD");

    // With the submersible block, index 4 is the motor casing; passing the block of another family
    // would look for parts this series does not have.
    m = carregaMateriais(d(), "WQB-SUB", "AI", blocoFamilia("S", "WQB-SUB"));
    EXPECT_EQ(m[0], "A743CF8");
    EXPECT_EQ(m[1], "A743CF8");
    EXPECT_EQ(m[2], "AISI 304");
    EXPECT_EQ(m[4], "AISI 304");
    EXPECT_EQ(m[5], "A743CF8");

    m = carregaMateriais(d(), "WQB-DRENO", "FF", blocoFamilia("B", "WQB-DRENO"));
    for (const QString& x : m)
        EXPECT_FALSE(x.isEmpty());

    // No family block, no material.
    m = carregaMateriais(d(), "WQB-POLPA", "FF", blocoFamilia("L", "WQB-POLPA"));
    for (const QString& x : m)
        EXPECT_TRUE(x.isEmpty());

    // The impeller the selection reads stays one row per combination.
    QSqlQuery q = db::exec(d(), "SELECT COUNT(*) FROM MATERIAIS WHERE NOME_PECA = 'ROTOR' AND MODELO NOT IN (SELECT MODELO FROM MODELO_BOMBAS WHERE COM_CURVA = 'N')");
    ASSERT_TRUE(q.next());
    // One impeller row per combination means that the number of ROTOR rows equals the number of
    // distinct model and combination pairs. A combination without an impeller would lower the
    // first count, a duplicate would raise it. The alias x is there because PostgreSQL can require
    // one on a subquery in FROM.
    QSqlQuery c = db::exec(d(), "SELECT COUNT(*) FROM (SELECT DISTINCT MODELO, COMB_MATL FROM MATERIAIS WHERE MODELO NOT IN (SELECT MODELO FROM MODELO_BOMBAS WHERE COM_CURVA = 'N')) x");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(q.value(0).toInt(), c.value(0).toInt());
}

TEST_P(BombaSelecionadaBanco, DimensoesDasColunasVerticais)
{
    // Expected strainer length and column diameter by size. Both are compared as text, as stored
    // and shown.
    const struct { const char* modelo; const char* tamanho; const char* crivo; const char* coluna; } casos[] = {
        {"WQB-VT", "VT75-4", "250", "75"},   {"WQB-VT", "VT100-3", "300", "100"}, {"WQB-VT", "VT100-5", "300", "100"},
        {"WQB-VT", "VT100-7", "300", "100"}, {"WQB-VT", "VT150-4", "400", "150"}, {"ZOQ", "150-400", "220", "150"},
    };
    for (const auto& c : casos) {
        const DimensoesColuna dim = carregaDimensoesColuna(d(), c.modelo, c.tamanho);
        // The assertions stop the test before an empty optional is dereferenced below.
        ASSERT_TRUE(dim.comprimentoCrivo.has_value()) << c.tamanho;
        ASSERT_TRUE(dim.diametroColuna.has_value()) << c.tamanho;
        EXPECT_EQ(*dim.comprimentoCrivo, c.crivo) << c.tamanho;
        EXPECT_EQ(*dim.diametroColuna, c.coluna) << c.tamanho;
    }
    // Every vertical size has its strainer and column rows.
    QSqlQuery q = db::exec(d(), "SELECT c.MODELO, c.TAMANHO FROM CONSTRUTIVOS c JOIN MODELO_BOMBAS m ON m.MODELO = c.MODELO "
                                "WHERE m.TIPO_DATASHEET = 'V'");
    // The rows are copied out first, so the loads that follow do not run while this result is
    // still being read.
    std::vector<std::pair<QString, QString>> verticais;
    while (q.next())
        verticais.emplace_back(q.value(0).toString(), q.value(1).toString());
    for (const auto& [modelo, tamanho] : verticais) {
        const DimensoesColuna dim = carregaDimensoesColuna(d(), modelo, tamanho);
        EXPECT_TRUE(dim.comprimentoCrivo && dim.diametroColuna) << tamanho.toStdString();
    }
    // Without a minimum, a query that finds no vertical sizes would let the loop pass unnoticed.
    EXPECT_GE(verticais.size(), 9u);

    // A size with no column row, or a column type outside the table, keeps nothing.
    db::exec(d(), "INSERT INTO DIM_BOMBA_DETALHE (MODELO, TAMANHO, DIM_BOMBA_A, COMPLEMENTO, DIM_BOMBA_B) "
                  "VALUES (?, ?, ?, ?, ?)",
             {"WQB-VT", "VT-X", "COLUNA", "0", "V99"});
    // The row just inserted has a column type without a diameter and there is no strainer row for
    // the size, so both optionals stay empty. That is what lets aplicaAceite keep earlier values
    // instead of overwriting them with blanks.
    const DimensoesColuna x = carregaDimensoesColuna(d(), "WQB-VT", "VT-X");
    EXPECT_FALSE(x.diametroColuna.has_value());
    EXPECT_FALSE(x.comprimentoCrivo.has_value());
}

TEST_P(BombaSelecionadaBanco, DadosDaSerie)
{
    // The flange letter tells flanged series (F) from threaded ones (R), and the datasheet letter
    // is the one blocoFamilia takes. An unknown series is marked by existe and has empty letters.
    DadosSerie s = carregaDadosSerie(d(), "WQB-VT");
    EXPECT_TRUE(s.existe);
    EXPECT_EQ(s.tipoDatasheet, "V");
    EXPECT_EQ(s.roscadaFlangeada, "F");
    s = carregaDadosSerie(d(), "TORVEGOLT");
    EXPECT_EQ(s.roscadaFlangeada, "R");
    s = carregaDadosSerie(d(), "NAO EXISTE");
    EXPECT_FALSE(s.existe);
    EXPECT_TRUE(s.tipoDatasheet.isEmpty());
}

// The backend name itself becomes the test name suffix, so it may hold only letters, digits and
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Backends, BombaSelecionadaBanco, ::testing::ValuesIn(teste::backends()),
                         [](const auto& info) { return info.param; });
