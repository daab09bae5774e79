// The selection run on a small hand-made catalogue whose numbers can be followed by hand.
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::hidraulica;

namespace {

// Head of the 200 mm impeller at 3500 rpm: H = 60 - 0.002 Q²; smaller impellers follow the
// trimming laws (Q ~ D, H ~ D²).
double cabeca200(double q) { return 60 - 0.002 * q * q; }
// Efficiency of the 200 mm impeller: 75 % at 100 m³/h.
double rend200(double q) { return 75 * (2 * q / 100 - (q / 100) * (q / 100)); }

// Writes catalogue rows straight into the tables the selection reads. db has to be an open
// connection before a method is called; the test class sets it in SetUp.
struct Fixture {
    QSqlDatabase db;

    // The last two values are the efficiency points lost by narrow solids passages, 3 and 1.5;
    // ReducaoDeRendimentoPorLarguraDeSolidos expects exactly these.
    void serie(const QString& modelo, const QString& familia)
    {
        db::exec(db, "INSERT INTO MODELO_BOMBAS (MODELO, DESCRICAO, TIPO_DATASHEET, COM_CURVA, SELECAO_PROJETISTA, "
                     "ROSCADA_FLANGEADA, REDUC_REND12, REDUC_REND15) VALUES (?, ?, ?, 'S', 'S', 'F', 3, 1.5)",
                 {modelo, "teste", familia});
    }
    // The default solids width of 20 is above the widths that cost efficiency, so sizes made
    // without it lose nothing. pme is the maximum shaft power, which the test of the untrimmable
    // impeller needs.
    void construtivo(const QString& modelo, const QString& tam, const QString& rebaixavel, double solidos = 20,
                     double reducao = 0, double pme = 0)
    {
        db::exec(db, "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, ROTOR_REBAIXAVEL, LARGURA_SOLIDOS, REDUCAO_RENDIMENTO, "
                     "POTENCIA_MAX_EIXO) VALUES (?, ?, ?, ?, ?, ?)",
                 {modelo, tam, rebaixavel, solidos, reducao, pme});
    }
    // Head, efficiency and (optionally) NPSH curves of the impellers `diametros` at 3500 rpm, 60 Hz.
    void tamanho(const QString& modelo, const QString& tam, std::initializer_list<int> diametros, bool comNpsh = true,
                 double escala = 1.0, double rendInicio = 0)
    {
        for (int d : diametros) {
            // The ratio to the 200 mm impeller scales flow once and head twice: for 180 mm, k =
            // 0.9, so the point (30, 58.2) becomes (27, 47.142). escala does the same to the whole
            // size, which makes a smaller pump of the same shape.
            const double k = d / 200.0;
            db::exec(db, "INSERT INTO CURVA_BOMBA (MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, "
                         "DIAM_ROTOR_EXTERNO_CUR_BOM) VALUES (?, ?, 3500, 60, ?, ?)",
                     {modelo, tam, d, d});
            db::exec(db, "INSERT INTO CURVA_RENDIMENTO (MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, "
                         "DIAM_ROTOR_EXTERNO_CUR_REN) VALUES (?, ?, 3500, 60, ?, ?)",
                     {modelo, tam, d, d});
            int ponto = 1;
            for (double q : {0.0, 30.0, 60.0, 90.0, 120.0, 150.0}) {
                db::exec(db, "INSERT INTO CURVA_BOMBA_DETALHE (MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, "
                             "DIAM_ROTOR_EXTERNO_CUR_BOM, PONTO, CURVA_BOMBA_Q, CURVA_BOMBA_H) VALUES (?, ?, 3500, 60, ?, ?, ?, ?, ?)",
                         {modelo, tam, d, d, ponto, q * k * escala, cabeca200(q) * k * k * escala * escala});
                ++ponto;
            }
            // Head and efficiency curves have points of their own, so the numbering starts again
            // at 1.
            ponto = 1;
            for (double q : {20.0, 50.0, 80.0, 100.0, 120.0, 150.0}) {
                if (q < rendInicio)
                    continue;
                // Smaller impellers lose 0.05 points of efficiency per millimetre below 200: 180
                // mm is 1 point lower and 160 mm is 2 points lower at corresponding flows. Tests
                // that work out an expected efficiency repeat this figure.
                db::exec(db, "INSERT INTO CURVA_RENDIMENTO_DETALHE (MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, "
                             "DIAM_ROTOR_EXTERNO_CUR_REN, PONTO, CURVA_RENDIMENTO_Q, CURVA_RENDIMENTO_H) "
                             "VALUES (?, ?, 3500, 60, ?, ?, ?, ?, ?)",
                         {modelo, tam, d, d, ponto++, q * k * escala, rend200(q) - (200 - d) * 0.05});
            }
        }
        // Leaving here gives a size with head and efficiency curves but no NPSH curve.
        if (!comNpsh)
            return;
        // NPSH curves exist for the first and last diameters of the list, so it has to be
        // ascending and hold at least two: with a single one, the same header row would be
        // inserted twice.
        for (int d : {*diametros.begin(), *(diametros.end() - 1)}) {
            db::exec(db, "INSERT INTO CURVA_NPSH (MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, DIAM_ROTOR_EXTERNO_CUR_NPS) "
                         "VALUES (?, ?, 3500, 60, ?, ?)",
                     {modelo, tam, d, d});
            int ponto = 1;
            // The flow isn't scaled by diameter here, so both impellers get the same curve and
            // trimming doesn't change the NPSH: at 80 m³/h it is 2 + 0.0003 · 6400 = 3.92 m when
            // escala is 1.
            for (double q : {0.0, 50.0, 100.0, 150.0})
                db::exec(db, "INSERT INTO CURVA_NPSH_DETALHE (MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, "
                             "DIAM_ROTOR_EXTERNO_CUR_NPS, PONTO, CURVA_NPSH_Q, CURVA_NPSH_H) VALUES (?, ?, 3500, 60, ?, ?, ?, ?, ?)",
                         {modelo, tam, d, d, ponto++, q * escala, (2 + 0.0003 * q * q) * escala * escala});
        }
    }
    // One impeller curve given point by point (3500 rpm, 60 Hz), with a flat efficiency curve.
    void curva(const QString& modelo, const QString& tam, int d, std::initializer_list<Ponto> pontos, double rend = 70)
    {
        db::exec(db, "INSERT INTO CURVA_BOMBA (MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, "
                     "DIAM_ROTOR_EXTERNO_CUR_BOM) VALUES (?, ?, 3500, 60, ?, ?)",
                 {modelo, tam, d, d});
        db::exec(db, "INSERT INTO CURVA_RENDIMENTO (MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, "
                     "DIAM_ROTOR_EXTERNO_CUR_REN) VALUES (?, ?, 3500, 60, ?, ?)",
                 {modelo, tam, d, d});
        db::exec(db, "INSERT INTO CURVA_NPSH (MODELO, TAMANHO, ROTACAO, FREQ, DIAM_ROTOR_INTERNO, DIAM_ROTOR_EXTERNO_CUR_NPS) "
                     "VALUES (?, ?, 3500, 60, ?, ?)",
                 {modelo, tam, d, d});
        int k = 1;
        for (const Ponto& p : pontos) {
            // The first five placeholders are shared by the three detail tables, so the point
            // number advances once per point, not once per insert. These inserts name no columns
            // and therefore depend on the column order of the schema.
            const QVariantList chave{modelo, tam, d, d, k++};
            db::exec(db, "INSERT INTO CURVA_BOMBA_DETALHE VALUES (?, ?, 3500, 60, ?, ?, ?, ?, ?)", chave + QVariantList{p.x, p.y});
            db::exec(db, "INSERT INTO CURVA_RENDIMENTO_DETALHE VALUES (?, ?, 3500, 60, ?, ?, ?, ?, ?)",
                     chave + QVariantList{p.x, rend});
            db::exec(db, "INSERT INTO CURVA_NPSH_DETALHE VALUES (?, ?, 3500, 60, ?, ?, ?, ?, ?)", chave + QVariantList{p.x, 3.0});
        }
    }
    // Two adjoining temperature bands, up to 80 with a limit of 16 and from 80 to 120 with a limit
    // of 10, plus one flange that covers both up to 16. The refusal cases are chosen around these
    // figures, so changing one here changes their expected state.
    void limites(const QString& modelo, const QString& comb, const QString& materialRotor)
    {
        db::exec(db, "INSERT INTO PRESSAO_TEMP VALUES (?, ?, 1, -10, 80, 16)", {modelo, comb});
        db::exec(db, "INSERT INTO PRESSAO_TEMP VALUES (?, ?, 2, 80, 120, 10)", {modelo, comb});
        db::exec(db, "INSERT INTO FLANGE VALUES (?, ?, 1, -10, 120, 0, 16, 'Topo')", {modelo, comb});
        // The rotor material decides the peripheral speed limit, 80 for A743CF8M. A 200 mm
        // impeller at 3500 rpm runs at about 36.7 m/s, so that limit doesn't interfere with the
        // other tests.
        db::exec(db, "INSERT INTO MATERIAIS VALUES (?, ?, 'ROTOR', ?)", {modelo, comb, materialRotor});
    }
};

// A valid duty point in the form a user types it: the figures are text, parsed by the run. Tests
// change one field of it at a time. The login matters as well, because the rows in TEMPORAL are
// counted by it.
EntradaSelecao ponto(const QString& modelo, const QString& vazao, const QString& altura)
{
    EntradaSelecao e;
    e.login = "Vortiga";
    e.modelo = modelo;
    e.combMatl = "FF";
    e.padraoUnitario = "SI";
    e.vazao = vazao;
    e.altura = altura;
    e.npshDisponivel = "10";
    e.temperatura = "20";
    e.pressaoSuccao = "0";
    e.densidade = "1";
    e.viscosidade = "";
    e.rotacao = "3500";
    e.frequencia = 60;
    return e;
}

// The pointer leads into r.linhas, so the result must outlive it. A size that the run didn't list
// gives nullptr, which is different from a size listed as refused.
const Candidato* tamanho(const ResultadoSelecao& r, const QString& t)
{
    for (const Candidato& c : r.linhas)
        if (c.tamanho == t)
            return &c;
    return nullptr;
}

class Selecao : public teste::TesteBanco {
protected:
    // Constructed without opening anything; SetUp opens it once the backend is known to be
    // available.
    teste::BancoTeste banco{teste::BancoTeste::Adiado{}};
    Fixture f;
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        f.db = banco.db();
        f.serie("TESTE-H", "H");
        // Three sizes with different fates at the usual duty of 80 m³/h and 45 m: A can be
        // accepted, SEM-NPSH has suitable heads but no NPSH curve, and PEQUENA is too small, since
        // a scale of 0.5 leaves it 15 m at shut-off and a curve ending at 75 m³/h.
        f.construtivo("TESTE-H", "A", "S");
        f.tamanho("TESTE-H", "A", {160, 180, 200});
        f.construtivo("TESTE-H", "SEM-NPSH", "S");
        f.tamanho("TESTE-H", "SEM-NPSH", {160, 200}, false);
        f.construtivo("TESTE-H", "PEQUENA", "S");
        f.tamanho("TESTE-H", "PEQUENA", {160, 200}, true, 0.5);
        f.limites("TESTE-H", "FF", "A743CF8M");
    }
};

} // namespace

// At 80 m³/h the 200 mm impeller gives 60 - 0.002 · 6400 = 47.2 m and the 180 mm one (60 - 0.002 ·
// 88.9²) · 0.81, about 35.8 m. The duty of 45 m lies between them, so these two are the brackets
// and the trimmed diameter falls strictly between 180 and 200.
TEST_P(Selecao, PontoTipicoAceitaComDiametroRendimentoEPotencia)
{
    const ResultadoSelecao r = executaSelecao(banco.db(), ponto("TESTE-H", "80", "45"));
    ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
    EXPECT_EQ(r.Rotacao_Curva, 3500);
    EXPECT_EQ(r.Classe_Rotacao, 3500);
    const Candidato* a = tamanho(r, "A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->estado, "T") << a->motivo().toStdString();
    EXPECT_EQ(a->rpMenor, 180);
    EXPECT_EQ(a->rpMaior, 200);
    EXPECT_GT(a->diamInterno, 180);
    EXPECT_LT(a->diamInterno, 200);
    EXPECT_EQ(a->rotorRebaixavel, "S");
    EXPECT_DOUBLE_EQ(a->hcalc, 45);
    // Efficiency between the two brackets' values at 80 m³/h, whole number, less nothing.
    const double etaUp = rend200(80), etaLo = rend200(80 / 0.9) - 1;
    EXPECT_GE(a->rendimento, std::trunc(std::min(etaLo, etaUp)) - 1);
    EXPECT_LE(a->rendimento, std::trunc(std::max(etaLo, etaUp)));
    EXPECT_EQ(a->rendimento, std::trunc(a->rendimento));
    // Density times flow times head over 2.7 times the efficiency in percent, which gives cv: with
    // 72 % that would be 3600 / 194.4, about 18.5.
    EXPECT_NEAR(a->potencia, 1.0 * 80 * 45 / (a->rendimento * 2.7), 1e-9);
    EXPECT_GT(a->npsh, 2.5);
    EXPECT_EQ(a->velPerif, "T");
    // The run uses 3.1416 for pi; the tolerance of 1e-9 would fail with the full value. 60000
    // turns millimetres and minutes into metres and seconds.
    EXPECT_NEAR(a->velocidadePeriferica, a->diamInterno * 3.1416 * 3500 / 60000, 1e-9);

    // The candidate rows are in TEMPORAL, refused sizes marked "F".
    EXPECT_EQ(db::scalar(banco.db(), "SELECT COUNT(*) FROM TEMPORAL WHERE LOGIN_USUARIO = ?", {"Vortiga"}).toInt(), 3);
    EXPECT_EQ(db::scalar(banco.db(), "SELECT ESTADO FROM TEMPORAL WHERE TAMANHO = ?", {"PEQUENA"}).toString(), "F");
    EXPECT_EQ(r.aceitos().size(), 1u);
}

// The heads of this size at 160 and 200 mm bracket the duty just as those of A do, so the missing
// NPSH curve is what refuses it.
TEST_P(Selecao, TamanhoSemNPSHNuncaEAceito)
{
    const ResultadoSelecao r = executaSelecao(banco.db(), ponto("TESTE-H", "80", "45"));
    const Candidato* c = tamanho(r, "SEM-NPSH");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->estado, "F");
}

TEST_P(Selecao, RecusasPorLimite)
{
    struct Caso {
        const char* nome;
        const char* vazao;
        const char* altura;
        const char* npsh;
        const char* temperatura;
        const char* pressao;
        const char* estado;
    };
    // Each refusal moves away from the accepted first row. 60 m exceeds the 47.2 m of the largest
    // impeller, 160 m³/h is past its last knot at 150, and 1 m of NPSH is below the 3.92 m
    // required. At 100 degrees the second band applies, so 12 fails and 9 passes against 10; at 20
    // degrees the limit is 16, so 15.9 passes and 16.5 fails.
    const Caso casos[] = {
        {"accepted", "80", "45", "10", "20", "0", "T"},
        {"head above the largest impeller", "80", "60", "10", "20", "0", "F"},
        {"flow beyond the curve", "160", "5", "10", "20", "0", "F"},
        {"NPSH available too low", "80", "45", "1", "20", "0", "F"},
        {"temperature outside every band", "80", "45", "10", "150", "0", "F"},
        {"pressure above the band", "80", "45", "10", "100", "12", "F"},
        {"pressure within the band", "80", "45", "10", "100", "9", "T"},
        {"pressure above every flange", "80", "45", "10", "20", "15.9", "T"},
        {"no flange for the pressure", "80", "45", "10", "20", "16.5", "F"},
    };
    for (const Caso& c : casos) {
        EntradaSelecao e = ponto("TESTE-H", c.vazao, c.altura);
        e.npshDisponivel = c.npsh;
        e.temperatura = c.temperatura;
        e.pressaoSuccao = c.pressao;
        const ResultadoSelecao r = executaSelecao(banco.db(), e);
        ASSERT_TRUE(r.ok) << c.nome;
        EXPECT_EQ(tamanho(r, "A")->estado, c.estado) << c.nome << ": " << tamanho(r, "A")->motivo().toStdString();
    }
}

TEST_P(Selecao, AlturaIgualAoMaiorRotorPassaUmMilimetroAcimaNao)
{
    // The largest impeller's head at 80 m³/h exactly as the run's spline gives it.
    std::vector<Ponto> nos;
    // These have to be the knots that Fixture::tamanho inserts for 200 mm, or the spline here
    // would differ from that of the run in the last digits.
    for (double q : {0.0, 30.0, 60.0, 90.0, 120.0, 150.0})
        nos.push_back({q, cabeca200(q)});
    const double hmax = valorSpline(nos.data(), 6, 80);
    EXPECT_NEAR(hmax, cabeca200(80), 1e-9);
    // Seventeen significant digits carry a double through text unchanged. With fewer, the typed
    // head could round to just above hmax and be refused.
    ResultadoSelecao r = executaSelecao(banco.db(), ponto("TESTE-H", "80", QString::number(hmax, 'g', 17)));
    EXPECT_EQ(tamanho(r, "A")->estado, "T");
    EXPECT_EQ(tamanho(r, "A")->diamInterno, 200);
    r = executaSelecao(banco.db(), ponto("TESTE-H", "80", QString::number(hmax + 0.001, 'f', 10)));
    EXPECT_EQ(tamanho(r, "A")->estado, "F");
}

TEST_P(Selecao, SemFaixaDePressaoETemperaturaRecusa)
{
    EntradaSelecao e = ponto("TESTE-H", "80", "45");
    e.combMatl = "XX"; // a combination without bands
    const ResultadoSelecao r = executaSelecao(banco.db(), e);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(tamanho(r, "A")->estado, "F");
    EXPECT_TRUE(r.aceitos().empty());
}

// Validation has to finish before the user's earlier candidates are deleted. One good run fills
// TEMPORAL, and the count must be the same after the whole series of bad ones.
TEST_P(Selecao, EntradaRuimNaoTocaOsCandidatosAnteriores)
{
    ASSERT_TRUE(executaSelecao(banco.db(), ponto("TESTE-H", "80", "45")).ok);
    const int antes = db::scalar(banco.db(), "SELECT COUNT(*) FROM TEMPORAL").toInt();
    struct Caso {
        const char* campo;
        EntradaSelecao e;
    };
    // Starts from a valid duty and spoils one field, so the field named in the refusal can be none
    // but that one.
    auto com = [](auto ajuste) {
        EntradaSelecao e = ponto("TESTE-H", "80", "45");
        ajuste(e);
        return e;
    };
    // Some of these are well-formed numbers refused for their value: a density of 0, a speed with
    // a fraction, and 5000 rpm, which has no speed class at 60 Hz. "1,2,3" shows that accepting a
    // decimal comma doesn't allow more than one.
    const Caso casos[] = {
        {"vazao", com([](EntradaSelecao& e) { e.vazao = ""; })},
        {"vazao", com([](EntradaSelecao& e) { e.vazao = "abc"; })},
        {"altura", com([](EntradaSelecao& e) { e.altura = "1,2,3"; })},
        {"temperatura", com([](EntradaSelecao& e) { e.temperatura = ""; })},
        {"densidade", com([](EntradaSelecao& e) { e.densidade = "0"; })},
        {"viscosidade", com([](EntradaSelecao& e) { e.viscosidade = "x"; })},
        {"rotacao", com([](EntradaSelecao& e) { e.rotacao = "3500.5"; })},
        {"rotacao", com([](EntradaSelecao& e) { e.rotacao = "5000"; })},
        {"profundidadePoco", com([](EntradaSelecao& e) { e.profundidadePoco = "fundo"; })},
        {"padraoUnitario", com([](EntradaSelecao& e) { e.padraoUnitario = "NENHUM"; })},
        {"modelo", com([](EntradaSelecao& e) { e.modelo = "NAO EXISTE"; })},
    };
    for (const Caso& c : casos) {
        const ResultadoSelecao r = executaSelecao(banco.db(), c.e);
        EXPECT_FALSE(r.ok) << c.campo;
        EXPECT_EQ(r.campo.toStdString(), c.campo);
        EXPECT_FALSE(r.mensagem.vazia());
    }
    EXPECT_EQ(db::scalar(banco.db(), "SELECT COUNT(*) FROM TEMPORAL").toInt(), antes);
}

TEST_P(Selecao, VirgulaDecimalEAceita)
{
    const ResultadoSelecao r = executaSelecao(banco.db(), ponto("TESTE-H", "80,0", "45,0"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(tamanho(r, "A")->estado, "T");
}

TEST_P(Selecao, PadraoAmericanoDaAMesmaBomba)
{
    const ResultadoSelecao si = executaSelecao(banco.db(), ponto("TESTE-H", "80", "45"));
    // The same duty in US units, about 352.23 gpm and 147.64 ft. Six decimals keep the conversion
    // error far below what could move the diameter or the efficiency to another whole number, so
    // both can be compared exactly further down.
    EntradaSelecao e = ponto("TESTE-H", QString::number(80 / 0.22712471, 'f', 6), QString::number(45 / 0.3048, 'f', 6));
    e.padraoUnitario = "US";
    e.npshDisponivel = QString::number(10 / 0.3048, 'f', 6);
    const ResultadoSelecao us = executaSelecao(banco.db(), e);
    ASSERT_TRUE(us.ok);
    const Candidato* a = tamanho(si, "A");
    const Candidato* b = tamanho(us, "A");
    EXPECT_EQ(b->estado, "T");
    EXPECT_EQ(a->diamInterno, b->diamInterno);
    EXPECT_EQ(a->rendimento, b->rendimento);
    EXPECT_NEAR(b->potencia, a->potencia / 1.0138697, 1e-6) << "power in hp";
    EXPECT_NEAR(b->npsh, a->npsh / 0.3048, 1e-6) << "NPSH in ft";
}

TEST_P(Selecao, RotacaoMenorEscalaAsCurvas)
{
    // Typed 3450 rpm uses the 3500 rpm curves scaled by the affinity laws.
    EntradaSelecao e = ponto("TESTE-H", "80", "43");
    e.rotacao = "3450";
    const ResultadoSelecao r = executaSelecao(banco.db(), e);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.Rotacao_Curva, 3500);
    EXPECT_EQ(r.Rotacao_Digitada, 3450);
    const Candidato* a = tamanho(r, "A");
    EXPECT_EQ(a->estado, "T");
    // At 3450 rpm the 200 mm impeller gives H = (3450/3500)² · H(80 · 3500/3450).
    const double rr = 3500.0 / 3450.0;
    const double hmax = cabeca200(80 * rr) / (rr * rr);
    EXPECT_NEAR(a->amtShutoff, 0, 100); // computed
    // The same input with the head just 0.01 m above the scaled maximum. With unscaled curves it
    // would still be accepted, since 47.2 m would be available.
    const ResultadoSelecao acima = executaSelecao(banco.db(), [&] {
        EntradaSelecao x = e;
        x.altura = QString::number(hmax + 0.01, 'f', 6);
        return x;
    }());
    EXPECT_EQ(tamanho(acima, "A")->estado, "F");
}

// The row of the other user has the same model, size and speed as the candidates of the run, so a
// deletion that ignored the login would take it. Running twice shows that a user's own rows are
// replaced: three remain, not six.
TEST_P(Selecao, OutrosUsuariosNaoSaoApagados)
{
    db::exec(banco.db(), "INSERT INTO TEMPORAL (LOGIN_USUARIO, MODELO, TAMANHO, ROTACAO, DIAM_ROTOR_INTERNO, ESTADO) "
                         "VALUES ('Outro', 'TESTE-H', 'A', 3500, 180, 'T')");
    ASSERT_TRUE(executaSelecao(banco.db(), ponto("TESTE-H", "80", "45")).ok);
    ASSERT_TRUE(executaSelecao(banco.db(), ponto("TESTE-H", "80", "45")).ok);
    EXPECT_EQ(db::scalar(banco.db(), "SELECT COUNT(*) FROM TEMPORAL WHERE LOGIN_USUARIO = 'Outro'").toInt(), 1);
    EXPECT_EQ(db::scalar(banco.db(), "SELECT COUNT(*) FROM TEMPORAL WHERE LOGIN_USUARIO = 'Vortiga'").toInt(), 3);
}

// Decimals beyond the second are cut, not rounded: 9.999 gives 9.99. Values that would be cut to
// 10.00, such as 10.002, give 9.99 as well, while 10.01 stays. From 10000 up the result is 0.01.
TEST(SelecaoRegras, ArredondamentoDaPotencia)
{
    const struct { double entrada, saida; } casos[] = {
        {10.002, 9.99}, {9.999, 9.99}, {10.0035, 9.99}, {10.01, 10.01}, {9.5, 9.5},
        {9999.99, 9999.99}, {10000.0, 0.01}, {1e9, 0.01},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(arredondaPotencia(c.entrada), c.saida) << c.entrada;
    // Comparisons with NaN are false, so it could slip past a range test; it must give the same
    // 0.01 as a value out of range.
    EXPECT_DOUBLE_EQ(arredondaPotencia(std::nan("")), 0.01);
}

// The limit depends on the pair of material and model: the two materials limited to 40 have no
// limit (0) in the OXRA models, while GCUSN10 keeps 60 there. A blank material falls to the
// general limit of 80.
TEST(SelecaoRegras, LimiteDeVelocidadePerifericaPorMaterial)
{
    const struct { const char* material; const char* modelo; double limite; } casos[] = {
        {"A48CL30", "WQB-ETA", 40},      {"A536GR.60.40.18", "WQB-ETA", 40}, {"A48CL30", "OXRAKESTGOLT", 0},
        {"A536GR.60.40.18", "OXRAGOLT", 0}, {"GCUSN10", "OXRAGOLT", 60},    {"GCUSN10", "WQB-ETA", 60},
        {"A743CF8M", "WQB-ETA", 80},     {"", "WQB-ETA", 80},
    };
    for (const auto& c : casos)
        EXPECT_EQ(limiteVelocidadePeriferica(c.material, c.modelo), c.limite) << c.material << " " << c.modelo;
}

// At 10 m³/h the flow is below the first point of both efficiency curves, so each value is that
// point's efficiency scaled by flow: 27 · 10 / 20 = 13.5 and 26 · 10 / 18 = 14.44. With 55 m the
// trim is 192 mm, w = 0.4, and 13.5 + 0.4 · 0.94 = 13.88 is cut to 13.
TEST_P(Selecao, RendimentoAbaixoDoPrimeiroPontoEProporcional)
{
    const ResultadoSelecao r = executaSelecao(banco.db(), ponto("TESTE-H", "10", "55"));
    ASSERT_TRUE(r.ok);
    const Candidato* a = tamanho(r, "A");
    ASSERT_EQ(a->estado, "T") << a->motivo().toStdString();
    ASSERT_EQ(a->rpMaior, 200);
    ASSERT_EQ(a->rpMenor, 180);
    const double etaUp = rend200(20) * 10 / 20;        // first point (20, 27) of the 200 mm curve
    const double etaLo = (rend200(20) - 1) * 10 / 18;  // first point (18, 26) of the 180 mm curve
    const double w = (200.0 - a->diamInterno) / (200.0 - 180.0);
    EXPECT_EQ(a->rendimento, std::trunc(etaUp - w * (etaUp - etaLo)));
}

TEST_P(Selecao, ReducaoDeRendimentoPorLarguraDeSolidos)
{
    // The result is a temporary that lives to the end of this statement, long enough to copy the
    // efficiency out; keeping the pointer from tamanho would leave it dangling.
    const double base = tamanho(executaSelecao(banco.db(), ponto("TESTE-H", "80", "45")), "A")->rendimento;
    // The steps include their upper ends: up to 12 costs 3 points, above 12 and up to 15 costs
    // 1.5, and 16 costs nothing. The loss comes off after the efficiency was cut to a whole
    // number, so base - 1.5 is expected as it is.
    const struct { double largura, perda; } casos[] = {{12, 3}, {13, 1.5}, {15, 1.5}, {16, 0}, {20, 0}};
    for (const auto& c : casos) {
        db::exec(banco.db(), "UPDATE CONSTRUTIVOS SET LARGURA_SOLIDOS = ? WHERE MODELO = 'TESTE-H'", {c.largura});
        const ResultadoSelecao r = executaSelecao(banco.db(), ponto("TESTE-H", "80", "45"));
        const Candidato* a = tamanho(r, "A");
        ASSERT_NE(a, nullptr) << "solids " << c.largura;
        EXPECT_DOUBLE_EQ(a->rendimento, base - c.perda) << "solids " << c.largura;
    }
}

// The limit itself is accepted and 0.01 above it is refused. A limit of 0 means no limit and not
// that any speed is too high: 95 passes for the two OXRA models.
TEST(SelecaoRegras, VelocidadePerifericaNoLimite)
{
    const struct { double u; const char* material; const char* modelo; bool aceita; } casos[] = {
        {80.0, "A743CF8M", "WQB-ETA", true}, {80.01, "A743CF8M", "WQB-ETA", false},
        {40.0, "A48CL30", "WQB-ETA", true},  {40.01, "A48CL30", "WQB-ETA", false},
        {60.0, "GCUSN10", "WQB-ETA", true},  {60.01, "GCUSN10", "WQB-ETA", false},
        {95.0, "A48CL30", "OXRAKESTGOLT", true}, {95.0, "A536GR.60.40.18", "OXRAGOLT", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(velocidadePerifericaAceita(c.u, c.material, c.modelo), c.aceita) << c.u << " " << c.material;
}

TEST_P(Selecao, RotorNaoRebaixavelComLimiteDe15Metros)
{
    f.serie("TORVEGOLT TESTE", "H");
    // "N" makes the impeller untrimmable, and the last argument gives a maximum shaft power of 20,
    // which becomes the power of the result.
    f.construtivo("TORVEGOLT TESTE", "T1", "N", 20, 0, 20.0);
    f.curva("TORVEGOLT TESTE", "T1", 180, {{0, 50}, {27, 47}, {54, 41}, {81, 30}, {108, 15}});
    f.curva("TORVEGOLT TESTE", "T1", 200, {{0, 62}, {30, 58.25}, {60, 50}, {90, 36}, {120, 18}});
    f.limites("TORVEGOLT TESTE", "FF", "A743CF8M");
    // The largest impeller gives 58.25 m at 30 m³/h; the 180 mm one about 46.5 m. The chosen
    // impeller is the smallest whose head is not below the duty head, and the size works at its head.
    std::vector<Ponto> nos180{{0, 50}, {27, 47}, {54, 41}, {81, 30}, {108, 15}};
    const double h180 = valorSpline(nos180.data(), 5, 30);
    // The largest impeller may exceed the duty head by 15 m at most: 58.25 - 43.25 = 15.00 passes
    // and 58.25 - 43.24 = 15.01 is refused, although the chosen impeller is the 180 mm one in
    // both. At 50 m the 180 mm impeller falls short, so the 200 mm one is taken.
    const struct { const char* altura; const char* estado; int diametro; double hcalc; } casos[] = {
        {"43.25", "T", 180, h180}, {"43.24", "F", 180, h180}, {"50", "T", 200, 58.25}};
    for (const auto& c : casos) {
        const ResultadoSelecao r = executaSelecao(banco.db(), ponto("TORVEGOLT TESTE", "30", c.altura));
        ASSERT_TRUE(r.ok);
        const Candidato* t = tamanho(r, "T1");
        EXPECT_EQ(t->estado, c.estado) << c.altura << " " << t->motivo().toStdString();
        EXPECT_EQ(t->rotorRebaixavel, "N");
        EXPECT_EQ(t->diamInterno, c.diametro) << c.altura;
        EXPECT_DOUBLE_EQ(t->hcalc, c.hcalc) << c.altura;
        if (QString(c.estado) == "T") {
            EXPECT_DOUBLE_EQ(t->potencia, 20.0) << "the series' power is its maximum shaft power";
            // The calculation runs backwards here: the power is given and the efficiency follows
            // from it, so the flat 70 % of the curve doesn't appear. For the 200 mm impeller it is
            // 30 · 58.25 / (20 · 2.7), about 32.4 %.
            EXPECT_NEAR(t->rendimento, 30 * c.hcalc / (20.0 * 2.7), 1e-9);
        }
    }
}

TEST_P(Selecao, BombaVerticalSomaPerdasDaColunaEDosMancais)
{
    f.serie("TESTE-V", "V");
    f.construtivo("TESTE-V", "V1", "S");
    f.tamanho("TESTE-V", "V1", {180, 200});
    f.limites("TESTE-V", "FF", "A743CF8M");
    auto dim = [&](const char* nome, const char* valor) {
        db::exec(banco.db(), "INSERT INTO DIM_BOMBA_DETALHE VALUES ('TESTE-V', 'V1', ?, '0', ?)", {nome, valor});
    };
    dim("DN3", "100"); dim("e1", "500"); dim("F", "300"); dim("L", "200");
    dim("t1", "100"); dim("t2", "100"); dim("g1", "50"); dim("COLUNA", "V50");
    // Rows already in the table could match the lookup as well, so it is emptied first; the same
    // goes for PERDA_CARGA_WQB below.
    db::exec(banco.db(), "DELETE FROM COLUNA");
    for (auto [comp, num] : {std::pair{500, 2}, std::pair{1000, 4}, std::pair{1500, 6}})
        db::exec(banco.db(), "INSERT INTO COLUNA VALUES ('V50', 3500, ?, ?, '3000', '1500', '1')", {comp, num});
    db::exec(banco.db(), "DELETE FROM PERDA_CARGA_WQB");
    for (auto [q, c] : {std::pair{50.0, 1.0}, std::pair{100.0, 3.0}})
        db::exec(banco.db(), "INSERT INTO PERDA_CARGA_WQB VALUES ('TUBULAÇÃO', 100, ?, ?)", {q, c});
    for (auto [q, c] : {std::pair{50.0, 0.2}, std::pair{100.0, 0.6}})
        db::exec(banco.db(), "INSERT INTO PERDA_CARGA_WQB VALUES ('CURVA DE 90', 100, ?, ?)", {q, c});
    // The points follow h = 2 · (q / 100)², which puts the pump's own loss at 80 m³/h at 1.28 m,
    // the figure used in the cases.
    for (auto [k, q, h] : {std::tuple{1, 0.0, 0.0}, std::tuple{2, 100.0, 2.0}, std::tuple{3, 150.0, 4.5}})
        db::exec(banco.db(), "INSERT INTO PERDA_CARGA_BOMBA VALUES ('TESTE-V', 'V1', 3500, ?, ?, ?)", {k, q, h});

    // Heads of the two impellers at 80 m³/h, read as the run reads them.
    auto alturaRotor = [](int d) {
        // This repeats the scaling and the knots of Fixture::tamanho; a change there has to be
        // made here too.
        const double k = d / 200.0;
        std::vector<Ponto> pontos;
        for (double q : {0.0, 30.0, 60.0, 90.0, 120.0, 150.0})
            pontos.push_back({q * k, cabeca200(q) * k * k});
        return valorSpline(pontos, 80);
    };
    const double h180 = alturaRotor(180), h200 = alturaRotor(200); // about 38.2 and 47.2 m
    // The head of a trimmed impeller at 80 m³/h, between the two (the trimming rule of the run).
    auto alturaDoDiametro = [&](int d) { return h180 + (d - 180) / 20.0 * (h200 - h180); };
    // Linear in head between the two diameters; adding 0.5 before cutting rounds to the nearest
    // millimetre.
    auto diametroPara = [&](double h) { return static_cast<int>(std::trunc(200 - (h200 - h) / (h200 - h180) * 20 + 0.5)); };

    // Column: depth 2000 - e1 500 - F 300 - L 200 = 1000 mm; pipe 1.05 x 1250 = 1312.5 -> 1312.
    const double tubo = (3.0 - (100 - 80) / 50.0 * 2.0) * 1312 / 1000.0;
    // Both losses are interpolated at 80 m³/h between the rows for 50 and 100: the pipe gives 2.2
    // · 1.312, about 2.89 m, and the bend 0.44 m, together about 3.33 m.
    const double curva = 0.6 - (100 - 80) / 50.0 * 0.4;
    struct Caso {
        const char* altura;
        bool crivo;
        double perdaCrivo;
        Recusa recusa;
    };
    // With 40 m the pump has to give 40 + 1.28 + 3.33, about 44.61 m, which the 200 mm impeller
    // can. With 45 m the duty and the pump's own loss make 46.28 m, still within 47.2, and the
    // column loss takes it to about 49.61. With 48 m the duty is out of reach before the column is
    // considered, so the reason differs.
    const Caso casos[] = {
        {"40", true, 1.28, Recusa::Nenhuma},
        {"40", false, 0.0, Recusa::Nenhuma},
        // 45 m is within the largest impeller (47.2 m); with the column and strainer loss on top
        // (the pump's own 1.28 m among it) it is not.
        {"45", true, 1.28, Recusa::ForaDaCurvaComColuna},
        {"48", true, 1.28, Recusa::ForaDaCurva},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.altura) + (c.crivo ? " with strainer" : " without strainer"));
        EntradaSelecao e = ponto("TESTE-V", "80", c.altura);
        e.comCrivo = c.crivo;
        const ResultadoSelecao r = executaSelecao(banco.db(), e);
        ASSERT_TRUE(r.ok);
        const Candidato* v = tamanho(r, "V1");
        EXPECT_EQ(v->recusa, c.recusa) << v->motivo().toStdString();
        // The pump's own loss (1.28 m) is counted once, with or without the strainer.
        const double duty = std::stod(c.altura) + 1.28;
        // A refused size must not keep a power, which would look like a usable result, and nothing
        // below applies to it.
        if (c.recusa != Recusa::Nenhuma) {
            EXPECT_EQ(v->estado, "F");
            EXPECT_FALSE(v->motivo().isEmpty());
            EXPECT_EQ(v->potencia, 0.0);
            EXPECT_TRUE(r.aceitos().empty());
            continue;
        }
        ASSERT_EQ(v->estado, "T") << v->motivo().toStdString();
        ASSERT_TRUE(v->coluna.has_value());
        const Dados_Coluna& dc = *v->coluna;
        // The strainer setting changes what this field holds, not the head: the pump's own 1.28 m
        // is in it with the strainer and absent without, while hcalc on the next line is the same
        // in both cases.
        EXPECT_NEAR(dc.Perda_Coluna_Crivo, c.perdaCrivo + tubo + curva, 1e-9);
        EXPECT_NEAR(v->hcalc, duty + tubo + curva, 1e-9) << "the column, strainer and pump losses once";
        // The impeller is trimmed for the head with the column loss, and delivers it.
        EXPECT_EQ(v->diamInterno, diametroPara(v->hcalc));
        EXPECT_GT(v->diamInterno, diametroPara(duty));
        // The diameter is a whole number of millimetres, so the head it delivers can miss the
        // target by what half a millimetre is worth.
        EXPECT_NEAR(alturaDoDiametro(v->diamInterno), v->hcalc, (h200 - h180) / 20 / 2 + 1e-9);
        EXPECT_EQ(dc.Diametro_Coluna, "100");
        EXPECT_EQ(dc.Compr_Total_Haste, "1500");
        EXPECT_EQ(dc.Tipo_Coluna, "V50");
        // The clear column length of 1000 mm selects the middle row inserted above, with 4
        // bearings.
        EXPECT_EQ(dc.Num_Mancais_Coluna, "4");
        EXPECT_DOUBLE_EQ(dc.Potencia_Dissip_Mancais, 5 * 0.27);
        EXPECT_DOUBLE_EQ(v->potenciaDissipMancais, 5 * 0.27);
        EXPECT_NEAR(dc.Potencia_Bombeador, 80 * v->hcalc / (v->rendimento * 2.7), 1e-9);
        // The bearing loss of 1.35 is added to the pump's power after the efficiency has been
        // applied, so the total can't be derived from the efficiency alone.
        EXPECT_NEAR(v->potencia, dc.Potencia_Bombeador + 5 * 0.27, 1e-9);
    }
}

// These tests open the demo catalogue themselves and insert no rows of their own, so their
// expected figures depend on its data.
class SelecaoDemo : public teste::TesteBanco {};

TEST_P(SelecaoDemo, PontoTipicoNoCatalogoDemo)
{
    teste::BancoTeste banco(GetParam());
    EntradaSelecao e = ponto("WQB-ETA", "100", "50");
    const ResultadoSelecao r = executaSelecao(banco.db(), e);
    ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
    const auto aceitos = r.aceitos();
    ASSERT_GE(aceitos.size(), 3u);
    double anterior = 0;
    for (const Candidato* c : aceitos) {
        EXPECT_GE(c->rendimento, 55) << c->tamanho.toStdString();
        EXPECT_LE(c->rendimento, 85) << c->tamanho.toStdString();
        // Power in cv: rho Q H / (2.7 eta) with eta in %.
        EXPECT_NEAR(c->potencia, 100.0 * 50 / (2.7 * c->rendimento), 1e-9);
        // Consistent with the efficiency range above: 5000 / (2.7 · 85) is about 21.8 cv and 5000
        // / (2.7 · 55) about 33.7.
        EXPECT_GT(c->potencia, 18);
        EXPECT_LT(c->potencia, 40);
        EXPECT_GT(c->npsh, 1);
        EXPECT_LT(c->npsh, 10);
        EXPECT_GE(c->potencia, anterior) << "ordered by power";
        anterior = c->potencia;
        EXPECT_GE(c->diamInterno, c->minimoRotor);
        EXPECT_LE(c->diamInterno, c->maximoRotor);
    }
    int recusados = 0;
    for (const Candidato& c : r.linhas)
        recusados += c.estado == "F";
    EXPECT_GT(recusados, 0);
    // What is stored has to agree with what is returned, refused sizes included.
    EXPECT_EQ(db::scalar(banco.db(), "SELECT COUNT(*) FROM TEMPORAL WHERE ESTADO = 'F'").toInt(), recusados);

    // The same duty point at 50 Hz, 2900 rpm, uses the 50 Hz curves.
    e.frequencia = 50;
    // Frequency and speed have to change together: 2900 rpm at 50 Hz belongs to the 3500 class,
    // since 1.2 · 2900 = 3480.
    e.rotacao = "2900";
    const ResultadoSelecao r50 = executaSelecao(banco.db(), e);
    ASSERT_TRUE(r50.ok);
    EXPECT_EQ(r50.Rotacao_Curva, 2900);
    for (const Candidato& c : r50.linhas)
        EXPECT_EQ(c.freq, 50);
}

TEST_P(SelecaoDemo, CadaFamiliaDoCatalogoDemoSeleciona)
{
    teste::BancoTeste banco(GetParam());
    // A duty point inside each family's range; the run must finish and accept at least one size.
    const struct { const char* modelo; const char* vazao; const char* altura; const char* rotacao; } casos[] = {
        {"WQB-VT", "40", "70", "3500"},   {"ZOQ", "200", "15", "880"}, {"WQB-DRENO", "60", "15", "3500"},
        {"WQB-SUB", "15", "120", "3500"}, {"WQB-POLPA", "80", "30", "1750"},
    };
    for (const auto& c : casos) {
        EntradaSelecao e = ponto(c.modelo, c.vazao, c.altura);
        e.rotacao = c.rotacao;
        // Any combination that has pressure bands for the model will do; without one, each size
        // would be refused for lack of a band, whatever its curves.
        e.combMatl = db::scalar(banco.db(), "SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO = ?", {c.modelo}).toString();
        const ResultadoSelecao r = executaSelecao(banco.db(), e);
        ASSERT_TRUE(r.ok) << c.modelo << ": " << r.mensagem.texto().toStdString();
        EXPECT_FALSE(r.linhas.empty()) << c.modelo;
        // The reasons are gathered for the failure message, so that a family with nothing accepted
        // shows what refused each size.
        QStringList motivos;
        for (const Candidato& x : r.linhas)
            motivos << x.tamanho + ": " + x.motivo();
        EXPECT_FALSE(r.aceitos().empty()) << c.modelo << " " << motivos.join("; ").toStdString();
        for (const Candidato* a : r.aceitos()) {
            EXPECT_GT(a->rendimento, 20) << c.modelo << " " << a->tamanho.toStdString();
            EXPECT_GT(a->potencia, 0) << c.modelo;
            // Of the families listed, these two are the ones checked for column data, so the
            // optional is opened under this condition.
            if (QString(c.modelo) == "WQB-VT" || QString(c.modelo) == "ZOQ") {
                ASSERT_TRUE(a->coluna.has_value());
                EXPECT_GT(a->potenciaDissipMancais, 0);
            }
        }
    }
}

// A vertical turbine whose largest impeller cannot lift the duty head plus the column and
// strainer loss is refused at the head test, with that reason.
TEST_P(SelecaoDemo, TurbinaVerticalSemAlturaParaAColunaRecusada)
{
    teste::BancoTeste banco(GetParam());
    EntradaSelecao e = ponto("WQB-VT", "30", "60");
    e.combMatl = db::scalar(banco.db(), "SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO = ?", {"WQB-VT"}).toString();
    const ResultadoSelecao r = executaSelecao(banco.db(), e);
    ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
    const Candidato* vt = tamanho(r, "VT75-4");
    ASSERT_NE(vt, nullptr);
    EXPECT_EQ(vt->estado, "F");
    EXPECT_EQ(vt->recusa, Recusa::ForaDaCurvaComColuna) << vt->motivo().toStdString();
    EXPECT_FALSE(vt->motivo().isEmpty());
    // Every accepted size works at the head with its column loss (the pump's own loss, which the
    // strainer's column loss holds too, counted once).
    for (const Candidato* a : r.aceitos()) {
        ASSERT_TRUE(a->coluna.has_value());
        EXPECT_GT(a->hcalc, a->alturaCorrigida) << a->tamanho.toStdString();
        // An upper bound and not an equality, because alturaCorrigida already holds the pump's own
        // loss and the column loss may hold it again. In the 55 m case further down the sum is
        // 55.5766 + 0.8089, about 56.39, while hcalc is 55.81.
        EXPECT_LE(a->hcalc, a->alturaCorrigida + a->coluna->Perda_Coluna_Crivo + 1e-9) << a->tamanho.toStdString();
    }
}

// A viscous duty: its power is that of the liquid pumped, with the duty's own head (50 m), not the
// water-equivalent head the impeller is trimmed for (50 / Fh), over the corrected efficiency.
TEST_P(SelecaoDemo, PotenciaViscosaComAAlturaDoPonto)
{
    teste::BancoTeste banco(GetParam());
    EntradaSelecao e = ponto("WQB-ETA", "100", "50");
    e.combMatl = "AI"; // stainless impellers: the solids passage takes off 3 or 1,5 points
    e.viscosidade = "200";
    const ResultadoSelecao r = executaSelecao(banco.db(), e);
    ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
    const double FH = r.Fatores_Viscosidade[2];
    // Makes sure that the viscosity correction is large enough for the test to tell the two heads
    // apart: a power taken from 50 / FH would be over 5 % higher than the one expected.
    ASSERT_LT(FH, 0.95);
    const struct {
        const char* tamanho;
        double rendimento, potencia;
    } casos[] = {{"80-200", 47.03, 39.37}, {"100-200", 46.51, 39.81}, {"65-200", 38.79, 47.74}};
    for (const auto& c : casos) {
        const Candidato* a = tamanho(r, c.tamanho);
        ASSERT_NE(a, nullptr) << c.tamanho;
        ASSERT_EQ(a->estado, "T") << c.tamanho << " " << a->motivo().toStdString();
        EXPECT_NEAR(a->hcalc, 50 / FH, 1e-9) << "the impeller works against the water head";
        // For 65-200 this is 5000 / (2.7 · 38.79), about 47.74 cv.
        EXPECT_NEAR(a->potencia, 100.0 * 50 / (2.7 * a->rendimento), 1e-9) << c.tamanho;
        EXPECT_NEAR(a->rendimento, c.rendimento, 0.005) << c.tamanho;
        EXPECT_NEAR(a->potencia, c.potencia, 0.005) << c.tamanho;
    }
}

// A vertical turbine with its strainer: the pump's own loss is counted once, with the column pipe
// and the bend (55 + 0.5766 + 0.0885 + 0.1437 m), and the power follows that head.
TEST_P(SelecaoDemo, PerdaPropriaDaVerticalContadaUmaVez)
{
    teste::BancoTeste banco(GetParam());
    EntradaSelecao e = ponto("WQB-VT", "30", "55");
    e.combMatl = db::scalar(banco.db(), "SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO = ?", {"WQB-VT"}).toString();
    // The depth sets the length of the column pipe, and with it the loss of 0.0885 m, so it is
    // given here instead of being left to the default.
    e.profundidadePoco = "2000";
    // The pump's own loss is 0,5766 m; the strainer's column loss holds it beside the pipe's 0,0885
    // and the bend's 0,1437. The head is 55,81 m either way.
    for (const auto& [crivo, perdaColuna] : {std::pair{true, 0.8089}, std::pair{false, 0.2322}}) {
        SCOPED_TRACE(crivo ? "with strainer" : "without strainer");
        e.comCrivo = crivo;
        const ResultadoSelecao r = executaSelecao(banco.db(), e);
        ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
        const Candidato* a = tamanho(r, "VT75-4");
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->estado, "T") << a->motivo().toStdString();
        ASSERT_TRUE(a->coluna.has_value());
        EXPECT_NEAR(a->coluna->Perda_Coluna_Crivo, perdaColuna, 0.0001);
        EXPECT_NEAR(a->alturaCorrigida, 55.5766, 0.0001);
        EXPECT_NEAR(a->hcalc, 55.8089, 0.0001);
        EXPECT_NEAR(a->perdaSobreServico, 0.8089, 0.0001); // what the line stores: the head over the duty
        EXPECT_NEAR(a->potencia, 10.78, 0.005);
    }
}

// NPSH available 4,3 m at 100 m³/h and 50 m: the sizes whose NPSH required, as the list shows it,
// is above 4,3 m are refused, and their reason says both figures. (The NPSH required of the trimmed
// impeller lies between the NPSH curves of the smallest and the largest impeller by its diameter.)
TEST_P(SelecaoDemo, NpshMostradoAcimaDoDisponivelRecusado)
{
    teste::BancoTeste banco(GetParam());
    EntradaSelecao e = ponto("WQB-ETA", "100", "50");
    // Typed with a comma, as the messages show it; the refusal repeats it with two decimals,
    // "4,30".
    e.npshDisponivel = "4,3";
    const ResultadoSelecao r = executaSelecao(banco.db(), e);
    ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
    for (const auto& [t, npsh] : {std::pair{"80-160", "4,52"}, std::pair{"80-200", "4,54"}}) {
        const Candidato* a = tamanho(r, t);
        ASSERT_NE(a, nullptr) << t;
        EXPECT_EQ(a->estado, "F") << t;
        EXPECT_EQ(a->recusa, Recusa::NPSHAcimaDisponivel) << t;
        // The whole sentence is compared, so its wording and the decimal comma are fixed here as
        // well as the figures. Both sizes need over 4.5 m and are refused for the NPSH, not for an
        // earlier limit.
        EXPECT_EQ(a->mensagemRecusa().texto().toStdString(),
                  std::string("NPSH requerido de ") + npsh + " m acima do disponível de 4,30 m");
    }
    for (const Candidato* a : r.aceitos())
        EXPECT_LE(a->npsh, 4.3) << a->tamanho.toStdString();
}

// The TEST_P cases run once for each backend in teste::backends(), with the suffix from
// teste::nomeBanco; the SelecaoRegras tests are plain TESTs, need no database and run once.
INSTANTIATE_TEST_SUITE_P(Bancos, Selecao, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
INSTANTIATE_TEST_SUITE_P(Bancos, SelecaoDemo, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
