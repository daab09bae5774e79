// The curve sheet of the designer's complete listing: the header box with the line's duty data
// (captions translated, values in bold with their formats), the design diameter text by family,
// the correction factors of a viscous liquid, the TORVEGOLT rules, the printer divisor, and no
// page at all for a model without catalogue curves.
#include "curves/Canvas.h"
#include "db/Sql.h"
#include "documents/Listagem.h"
#include "documents/Paginas.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <array>

using namespace vortiga;
using namespace vortiga::documentos;
using curvas::CanvasGravador;
using teste::BancoTeste;

namespace {

const QString kNumero = QStringLiteral("T7001");
const QString kVersao = QStringLiteral("0");
const ChaveProposta kChave{kNumero, kVersao};

struct Linha {
    int item = 1;
    const char* familia = "H";
    const char* modelo = "WQB-ETA";
    QVariant viscosidade = 1.0;
    QVariant diamA{}; // inner (H, V) or the only diameter (B, S)
    QVariant diamB{}; // outer (H, V)
    bool familiaGravada = true;
    bool corrigida = false; // the figures corrected for a viscous liquid (factors below 1), else water's (1)
};

class Listagem : public teste::TesteBanco {
protected:
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;

    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        db::exec(d,
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_FANTASIA, NUM_SOLICITACAO_CLIENTE, STATUS, "
                 "MOEDA, NOME_PADRAO_UNITARIO) VALUES (?, ?, ?, ?, 'RE', 'R$', 'SI')",
                 {kNumero, kVersao, QStringLiteral("Usina Azul"), QStringLiteral("RFQ-12")});
        db::exec(d, "UPDATE MODELO_BOMBAS SET COM_CURVA = 'S' WHERE MODELO = 'WQB-ETA'");
        for (const char* m : {"TORVEGOLT X", "TORVEGOLT FENDRIX", "TORVEGOLT SUBMERSA", "OXRA-B", "SEMCURVA"}) {
            const QString modelo = QString::fromUtf8(m);
            const QString comCurva = modelo == QLatin1String("SEMCURVA") ? QStringLiteral("N") : QStringLiteral("S");
            if (db::scalar(d, "SELECT COUNT(*) FROM MODELO_BOMBAS WHERE MODELO = ?", {modelo}).toInt() > 0)
                db::exec(d, "UPDATE MODELO_BOMBAS SET COM_CURVA = ? WHERE MODELO = ?", {comCurva, modelo});
            else
                db::exec(d, "INSERT INTO MODELO_BOMBAS (MODELO, COM_CURVA) VALUES (?, ?)", {modelo, comCurva});
        }
    }

    void insere(const Linha& l)
    {
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, "
                 "MODELO, TAMANHO, TAG, FREQUENCIA, ROTACAO_CURVA, ROTACAO_NOMINAL, VAZAO_NOMINAL, "
                 "ALTURA_MANOMETRICA_TOTAL, QC, NPSH_REQUERIDO, VISCOSIDADE, VISCOSIDADE_UNIDADE, FQ, FR, FH1, FH2, FH3, "
                 "FH4) VALUES (?, ?, ?, ?, 'A', ?, '80-200', 'B-101', '60', 3500, 3500, 100, 55.5, 100, 4.256, ?, "
                 "'cSt', ?, ?, ?, ?, ?, ?)",
                 QVariantList{kNumero, kVersao, l.item, QString::fromUtf8(l.familia), QString::fromUtf8(l.modelo),
                              l.viscosidade} +
                     (l.corrigida ? QVariantList{0.95, 0.9, 0.98, 0.97, 0.96, 0.955} : QVariantList{1, 1, 1, 1, 1, 1}));
        if (!l.familiaGravada)
            return;
        const QString f = QString::fromUtf8(l.familia);
        const QVariantList chave{kNumero, kVersao, l.item, f};
        if (f == "H")
            db::exec(d,
                     "INSERT INTO HORIZONTAL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                     "ROTOR_DIA_PROJ_INT_HOR, ROTOR_DIA_PROJ_EXT_HOR) VALUES (?, ?, ?, ?, ?, ?)",
                     chave + QVariantList{l.diamA, l.diamB});
        else if (f == "V")
            db::exec(d,
                     "INSERT INTO VERTICAIS (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                     "DIA_ROTOR_PROJ_VER, DIA_ROTOR_PROJ_EXT_VER) VALUES (?, ?, ?, ?, ?, ?)",
                     chave + QVariantList{l.diamA, l.diamB});
        else if (f == "B")
            db::exec(d,
                     "INSERT INTO SUBMERSIVEL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                     "ROTOR_PROJETO_SUBVEL) VALUES (?, ?, ?, ?, ?)",
                     chave + QVariantList{l.diamA});
        else if (f == "S")
            db::exec(d,
                     "INSERT INTO SUBMERSA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                     "DIAM_ROTOR_PROJETO) VALUES (?, ?, ?, ?, ?)",
                     chave + QVariantList{l.diamA});
        else if (f == "L")
            db::exec(d,
                     "INSERT INTO POLPA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, ROTOR_DIAMETRO) "
                     "VALUES (?, ?, ?, ?, ?)",
                     chave + QVariantList{l.diamA});
    }

    PaginasGravadas desenha(int item, quint8 idioma = 0, int divisor = 1, bool* desenhou = nullptr)
    {
        PaginasGravadas p(divisor);
        const bool feito = desenhaCurvaListagem(p, d, kChave, item, idioma, divisor);
        if (desenhou)
            *desenhou = feito;
        return p;
    }
};

// The text written at (x, y) in undivided units; nullptr when none.
const CanvasGravador::Comando* textoEm(const CanvasGravador& g, int x, int y)
{
    for (const auto& c : g.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto && c.ox1 == x && c.oy1 == y)
            return &c;
    return nullptr;
}

QString textoEmPosicao(const CanvasGravador& g, int x, int y)
{
    const auto* c = textoEm(g, x, y);
    return c ? c->texto : QString();
}

TEST_P(Listagem, CabecalhoComRotulosEValores)
{
    if (!d.isOpen())
        return;
    insere({.item = 1, .diamA = 240, .diamB = 250});
    ASSERT_TRUE(listagemTemCurva(d, kChave, 1));
    bool desenhou = false;
    const PaginasGravadas p = desenha(1, 0, 1, &desenhou);
    ASSERT_TRUE(desenhou);
    ASSERT_EQ(p.paginas(), 1);
    const CanvasGravador& g = p.pagina(0);

    // The box first, pen 5.
    const auto& caixa = g.comandos().front();
    EXPECT_EQ(caixa.tipo, CanvasGravador::Tipo::Retangulo);
    EXPECT_EQ((std::array{caixa.x1, caixa.y1, caixa.x2, caixa.y2}), (std::array{200, 400, 4650, 1300}));
    EXPECT_EQ(caixa.estado.larguraCaneta, 5);

    struct Caso {
        int x, y;
        const char* texto;
        bool negrito;
    };
    const Caso casos[] = {
        {380, 420, "N/Ref.:", false},       {380, 560, "Item num.:", false},  {380, 710, "Bomba:", false},
        {380, 850, "Vazao:", false},        {380, 1000, "Altura:", false},    {2100, 1000, "Rotacao:", false},
        {2100, 420, "S/Ref.:", false},      {2100, 560, "Tag num. :", false}, {2100, 850, "NPSHR:", false},
        {3300, 850, "Diam.Rotor Projeto:", false},                            {4400, 850, "mm", false},
        {2900, 850, "m", false},            {2100, 710, "Projeto:", false},   {2900, 1000, "rpm", false},
        {1300, 850, "m³/h", false},         {1300, 1000, "m", false},         {3300, 1000, "Viscosidade:", false},
        {900, 420, "T7001", true},          {2600, 710, "Usina Azul", true},  {2600, 420, "RFQ-12", true},
        {900, 560, "1", true},              {2600, 560, "B-101", true},       {900, 710, "WQB-ETA 80-200", true},
        {900, 850, " 100,00", true},        {2600, 850, "4,26", true},        {890, 1000, "  55,50", true},
        {2600, 1000, "3500", true},         {4100, 1000, "  1,00", true},     {4400, 1000, "cSt", true},
        {4100, 850, "240/250", true}, // the design diameters in the order typed, as every page prints them
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto* t = textoEm(g, c.x, c.y);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(t->estado.estiloFonte == curvas::Negrito, c.negrito);
        EXPECT_EQ(t->estado.tamanhoFonte, 10);
    }
    // Viscosity 1: no correction factors. Then the curve sheet below the box (its logo).
    EXPECT_EQ(g.textoIgual("fq: "), nullptr);
    bool logotipo = false;
    for (const auto& c : g.comandos())
        logotipo = logotipo || c.tipo == CanvasGravador::Tipo::Logotipo;
    EXPECT_TRUE(logotipo);
}

TEST_P(Listagem, RotulosTraduzidosMenosUnidades)
{
    if (!d.isOpen())
        return;
    insere({.item = 1, .diamA = 240, .diamB = 240});
    const PaginasGravadas p = desenha(1, 2);
    const CanvasGravador& g = p.pagina(0);
    EXPECT_EQ(textoEmPosicao(g, 380, 850), "Flow:");
    EXPECT_EQ(textoEmPosicao(g, 3300, 1000), "Viscosity:");
    EXPECT_EQ(textoEmPosicao(g, 1300, 850), "m³/h");
    EXPECT_EQ(textoEmPosicao(g, 4400, 850), "mm");
    EXPECT_EQ(textoEmPosicao(g, 4100, 850), "240");
    // The customer's project, not the impeller's design diameter.
    EXPECT_EQ(textoEmPosicao(g, 2100, 710), "Project:");
}

// The viscosity factors print for a line corrected for a viscous liquid only (never for water,
// whatever viscosity it keeps), once: in the header, not again in the chart's corner.
TEST_P(Listagem, FatoresDeCorrecaoUmaVezSoDeLinhaCorrigida)
{
    if (!d.isOpen())
        return;
    struct Caso {
        int item;
        QVariant viscosidade;
        bool corrigida;
    };
    const Caso casos[] = {{1, 10.0, false}, {2, 10.5, true}, {3, QVariant(), false}, {4, 31.0, false}, {5, 8.0, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        insere({.item = c.item, .viscosidade = c.viscosidade, .diamA = 240, .diamB = 240, .corrigida = c.corrigida});
        const PaginasGravadas p = desenha(c.item);
        const CanvasGravador& g = p.pagina(0);
        EXPECT_EQ(textoEm(g, 250, 1150) != nullptr, c.corrigida);
        for (const char* canto : {"fq:", "fr:", "fn:", "fh 0,6:"})
            EXPECT_EQ(g.textoIgual(QString::fromLatin1(canto)), nullptr) << canto;
        const bool fatores = c.corrigida;
        if (!fatores)
            continue;
        const struct {
            int x;
            const char* texto;
            bool negrito;
        } rotulos[] = {{250, "fq: ", false},        {900, "fr: ", false},      {1600, "fh(0,6): ", false},
                       {2400, "fh(0,8): ", false},  {3200, "fh(1,0): ", false}, {4000, "fh(1,2): ", false},
                       // Each head factor that of its caption's flow, from the 0,98 the run used.
                       {400, "0,950", true},        {1100, "0,900", true},     {1900, "0,986", true},
                       {2700, "0,983", true},       {3500, "0,980", true},     {4250, "0,977", true}};
        for (const auto& f : rotulos) {
            SCOPED_TRACE(f.texto);
            const auto* t = textoEm(g, f.x, 1150);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->texto, QString::fromUtf8(f.texto));
            EXPECT_EQ(t->estado.estiloFonte == curvas::Negrito, f.negrito);
        }
    }
}

TEST_P(Listagem, DiametroDeProjetoPorFamilia)
{
    if (!d.isOpen())
        return;
    struct Caso {
        Linha linha;
        const char* diametro; // "" when none is printed
        bool npsh;
    };
    // The design diameters as every page of the offer prints them (diametrosProjeto): in the order
    // the forms type them, each as typed, for every family.
    const Caso casos[] = {
        {{.item = 1, .familia = "H", .diamA = 240, .diamB = 240}, "240", true},
        {{.item = 2, .familia = "H", .diamA = 240, .diamB = 250}, "240/250", true},
        {{.item = 3, .familia = "V", .diamA = 280, .diamB = 300}, "280/300", true},
        {{.item = 4, .familia = "V", .diamA = 280, .diamB = 280}, "280", true},
        {{.item = 5, .familia = "B", .modelo = "OXRA-B", .diamA = 180.4}, "180,4", true},
        {{.item = 6, .familia = "S", .modelo = "WQB-ETA", .diamA = 210}, "210", true},
        // A slurry line: the diameter its row keeps, as its simplified page prints it.
        {{.item = 7, .familia = "L", .diamA = 279}, "279", true},
        // The TORVEGOLT models: the first nine characters for NPSHR and the horizontal diameter, the
        // whole name for the submersible and submersa diameters.
        {{.item = 8, .familia = "H", .modelo = "TORVEGOLT X", .diamA = 240, .diamB = 240}, "", false},
        {{.item = 9, .familia = "V", .modelo = "TORVEGOLT X", .diamA = 280, .diamB = 300}, "280/300", false},
        {{.item = 10, .familia = "B", .modelo = "TORVEGOLT FENDRIX", .diamA = 180}, "", false},
        {{.item = 11, .familia = "B", .modelo = "TORVEGOLT X", .diamA = 180}, "180", false},
        {{.item = 12, .familia = "S", .modelo = "TORVEGOLT SUBMERSA", .diamA = 210}, "", false},
        // A family row missing, or a value missing in a present row: no diameter (never a 0 mm one).
        {{.item = 13, .familia = "H", .familiaGravada = false}, "", true},
        {{.item = 14, .familia = "S", .diamA = QVariant()}, "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha.item);
        insere(c.linha);
        const PaginasGravadas p = desenha(c.linha.item);
        const CanvasGravador& g = p.pagina(0);
        EXPECT_EQ(textoEmPosicao(g, 4100, 850), QString::fromUtf8(c.diametro));
        EXPECT_EQ(textoEm(g, 2100, 850) != nullptr, c.npsh);
        EXPECT_EQ(textoEm(g, 3300, 850) != nullptr, c.npsh);
        EXPECT_EQ(textoEm(g, 2600, 850) != nullptr && !textoEm(g, 2600, 850)->texto.isEmpty(), c.npsh);
    }
}

TEST_P(Listagem, DeskJetDivideOCabecalho)
{
    if (!d.isOpen())
        return;
    insere({.item = 1, .viscosidade = 20.0, .diamA = 240, .diamB = 240, .corrigida = true});
    const PaginasGravadas p = desenha(1, 0, 2);
    const CanvasGravador& g = p.pagina(0);
    const auto& caixa = g.comandos().front();
    EXPECT_EQ((std::array{caixa.x1, caixa.y1, caixa.x2, caixa.y2}), (std::array{100, 200, 2325, 650}));
    EXPECT_EQ((std::array{caixa.ox1, caixa.oy1, caixa.ox2, caixa.oy2}), (std::array{200, 400, 4650, 1300}));
    for (const auto& c : g.comandos())
        if (c.tipo == CanvasGravador::Tipo::Texto && c.oy1 <= 1300) {
            EXPECT_EQ(c.x1, c.ox1 / 2);
            EXPECT_EQ(c.y1, c.oy1 / 2);
        }
    const auto* fr = textoEm(g, 900, 1150);
    ASSERT_NE(fr, nullptr);
    EXPECT_EQ((std::array{fr->x1, fr->y1}), (std::array{450, 575}));
}

TEST_P(Listagem, SemCurvaNadaDesenhado)
{
    if (!d.isOpen())
        return;
    struct Caso {
        int item;
        const char* modelo;
        const char* tipoSelecao;
    };
    // A model without catalogue curves, a model that is not in the catalogue, a follow-up-only line
    // and a line that does not exist.
    for (const Caso& c : {Caso{1, "SEMCURVA", "A"}, Caso{2, "NAOEXISTE", "A"}, Caso{3, "WQB-ETA", "F"}, Caso{9, "", ""}}) {
        SCOPED_TRACE(c.item);
        if (*c.modelo)
            db::exec(d,
                     "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                     "TIPO_SELECAO, MODELO, TAMANHO, FREQUENCIA) VALUES (?, ?, ?, 'H', ?, ?, '80-200', '60')",
                     {kNumero, kVersao, c.item, QString::fromUtf8(c.tipoSelecao), QString::fromUtf8(c.modelo)});
        EXPECT_FALSE(listagemTemCurva(d, kChave, c.item));
        bool desenhou = true;
        const PaginasGravadas p = desenha(c.item, 0, 1, &desenhou);
        EXPECT_FALSE(desenhou);
        EXPECT_TRUE(p.vazio());
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, Listagem, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
