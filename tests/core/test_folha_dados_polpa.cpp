// The full data sheet of slurry lines: positions and fonts, values as stored and untranslated,
// materials by part name, the coupling and drive texts of the scope rows, the weights the rows
// store, the defaults of a line without rows, the picked version only, a missing family row, and database
// errors passed on. On SQLite and (when configured) PostgreSQL.
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "support/DadosFolhas.h"
#include "support/Insercao.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <utility>
#include <vector>

using namespace vortiga;
using documentos::ChaveProposta;
using teste::BancoTeste;

namespace {

const QString kNumero = QStringLiteral("TDP-0001");
const QString kModelo = QStringLiteral("TPL-POLPA");
const QString kTamanho = QStringLiteral("100-400");

using teste::Colunas;
using teste::insere;

// A scope row of a line: kind, description and attributes CA1, CA2, ...
struct Escopo {
    const char* tipo;
    QString descricao;
    std::vector<QString> ca;
};

void insereEscopo(const QSqlDatabase& d, const QString& versao, int linha, const Escopo& e)
{
    Colunas c{{"NUM_PROPOSTA", kNumero},
              {"VERSAO_PROPOSTA", versao},
              {"LINHA_PROPOSTA", linha},
              {"TIPO_DATASHEET", QStringLiteral("L")},
              {"ACESSORIO_PARA_BOMBA", QString::fromUtf8(e.tipo)},
              {"DESCRICAO", e.descricao},
              {"QUANTIDADE", 1}};
    static const char* const kCa[] = {"CA1", "CA2", "CA3", "CA4", "CA5", "CA6", "CA7",
                                      "CA8", "CA9", "CA10", "CA11", "CA12", "CA13"};
    for (size_t i = 0; i < e.ca.size(); ++i)
        c.push_back({kCa[i], e.ca[i]});
    insere(d, "ACESSORIO_LIN_PROPOSTA", c);
}

class FolhaDadosPolpa : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        const QSqlDatabase d = banco.db();
        teste::PropostaDeTeste p;
        p.numero = kNumero;
        p.cliente = QStringLiteral("Mineração Sul");
        p.insere(d);
        db::exec(d, "UPDATE PROPOSTA SET NUM_SOLICITACAO_CLIENTE = ? WHERE NUM_PROPOSTA = ?", {QStringLiteral("RFQ-77"), kNumero});
        teste::insereSerie(d, kModelo, QStringLiteral("L"));
        insere(d, "CONSTRUTIVOS",
               {{"MODELO", kModelo},
                {"TAMANHO", kTamanho},
                {"FLANGE_SUCCAO_DN1", QStringLiteral("150")},
                {"FLANGE_DESCARGA_DN2", QStringLiteral("100")},
                {"ROTOR_TIPO_CON", QStringLiteral("FECHADO")},
                {"CONSTRUTIVOS_PESO", 1250.0}});
        teste::insereMateriais(d, kModelo, QStringLiteral("HC"),
                               {{"CARCAÇA", "FERRO FUNDIDO"},
                                {"BASE", "AÇO CARBONO"},
                                {"REVESTIMENTO", "BORRACHA NATURAL"},
                                {"EIXO", "AÇO 1045"},
                                {"ROTOR", "HI-CHROME"},
                                {"PEDESTAL", "FERRO NODULAR"},
                                {"GAXETAS", "PTFE"},
                                {"LUVA PROT. DO EIXO", "AÇO INOX 420"},
                                {"ROLAMENTOS", "SKF"},
                                {"VOLUTA", "NÃO IMPRESSA"}});
    }

    // A slurry line of version `versao` with its POLPA row (unless `comPolpa` is false).
    void linha(int numero, const QString& versao = QStringLiteral("0"), bool comPolpa = true, double densidade = 1.35)
    {
        const QSqlDatabase d = banco.db();
        teste::LinhaDeTeste l;
        l.numero = kNumero;
        l.versao = versao;
        l.linha = numero;
        l.familia = QStringLiteral("L");
        l.modelo = kModelo;
        l.bombas = 2;
        l.tag = QStringLiteral("BP-501A/B");
        l.insere(d);
        db::exec(d,
                 "UPDATE LINHA_PROPOSTA SET TAMANHO = ?, COMB_MATLS = ?, LIQUIDO_BOMBEAR = ?, SERVICO = ?, DENSIDADE = ?, "
                 "VISCOSIDADE = ?, VISCOSIDADE_UNIDADE = ?, VAZAO_NOMINAL = ?, NPSH_DISPONIVEL = ?, NPSH_REQUERIDO = ?, "
                 "TEMPERATURA_OPERACAO = ?, PRESSAO_SUCCAO = ?, PRESSAO_DESCARGA = ?, ALTURA_MANOMETRICA_TOTAL = ?, "
                 "ROTACAO_NOMINAL = ?, RENDIMENTO_NOMINAL = ?, VAZAO_MINIMA_CONTINUA = ?, SENTIDO_ROTACAO = ?, "
                 "TIPO_LINHA_PROPOSTA = ?, LINHA_REF_ALTERN = ? "
                 "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                 {kTamanho, QStringLiteral("HC"), QStringLiteral("Polpa de minério"), QStringLiteral("REJEITO"), 1.3, 1.5,
                  QStringLiteral("cP"), 250.0, 9.0, 4.2, 35.0, 0.5, 3.25, 32.0, 1750.0, 66.0, 80.0, QStringLiteral("H"),
                  QStringLiteral("A"), 1, kNumero, versao, numero});
        if (!comPolpa)
            return;
        insere(d, "POLPA",
               {{"NUM_PROPOSTA", kNumero},
                {"VERSAO_PROPOSTA", versao},
                {"LINHA_PROPOSTA", numero},
                {"TIPO_DATASHEET", QStringLiteral("L")},
                {"D50", 150.0},
                {"DENSIDADE_SOLIDOS", 2.7},
                {"TAM_MAX_PARTICULA", 6.0},
                {"DENSIDADE_POLPA", densidade},
                {"VISCOSIDADE_POLPA", 4.0},
                {"CONC_SOLIDOS_PESO", 35.0},
                {"CONC_SOLIDOS_VOL", 16.6},
                {"VAZAO_SOLIDOS", 113.75},
                {"LB_RET_MALHA_20", QStringLiteral("#20")},
                {"LB_RET_MALHA_M200", QStringLiteral("-#200")},
                {"RET_MALHA_20", 2.5},
                {"RET_MALHA_M200", 40.0},
                {"CICLO_TRAB", QStringLiteral("24")},
                {"VELOC_SUCCAO", 3.1},
                {"VELOC_RECALQUE", 4.4},
                {"VELOC_PERIF", 27.8},
                {"PRESS_MAX_CARC", 12.0},
                {"ROTOR_DIAMETRO", 390.0},
                {"TIPO_VEDACAO", QStringLiteral("GAXETA")},
                {"TIPO_SELO", QStringLiteral("EXPELIDOR")},
                {"VAZAO_AGUA_GAXETA", 0.6},
                {"PRESSAO_AGUA_GAXETA", 3.5},
                {"MANCAIS_LUBRIFICACAO", QStringLiteral("GRAXA")},
                {"POSICAO_EIXO", QStringLiteral("HORIZONTAL")},
                {"ALTURA_MAX_PROJ", 45.0},
                {"POT_MAX_EM_AGUA", 120.0}});
    }

    relatorio::Documento folha(const std::vector<int>& linhas, quint8 idioma = 0, const QString& versao = QStringLiteral("0"))
    {
        documentos::ContextoImpressao c = documentos::contextoDaProposta(banco.db(), {kNumero, versao}, idioma, 1);
        const documentos::AmbienteFolhas a = documentos::ambienteFolhas(banco.db(), c);
        relatorio::Relatorio r = documentos::folhaPolpa(a, linhas);
        return relatorio::monta(r, a.opcoes());
    }

    BancoTeste banco{BancoTeste::Adiado{}};
};

TEST_P(FolhaDadosPolpa, RelatorioNomeTituloEUmaPaginaPorLinha)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    linha(2);
    const relatorio::Documento doc = folha({1, 2});
    EXPECT_EQ(doc.nome, "FDPolpa");
    ASSERT_EQ(doc.paginas.size(), 2u);
    EXPECT_EQ(doc.paginas[0].relatorio, "DSheet_LP");
    EXPECT_EQ(doc.paginas[1].texto("vItem"), "2");
    EXPECT_TRUE(folha({}).vazio());
}

struct Posicao {
    const char* item;
    const char* texto; // nullptr: a frame or picture
    double x, y;       // mm from the paper's corner
    double pontos;
    bool negrito;
};

TEST_P(FolhaDadosPolpa, ItensNasPosicoesEFontes)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    // The absorbed power the line holds: its unit beside it (a unit prints only beside a figure).
    db::exec(banco.db(), "UPDATE LINHA_PROPOSTA SET POTENCIA_ABSORVIDA_NOMINAL = 20.55 WHERE NUM_PROPOSTA = ?", {kNumero});
    insereEscopo(banco.db(), "0", 1, {"BASE", {}, {"AO LADO"}});
    const relatorio::Documento doc = folha({1});
    ASSERT_EQ(doc.paginas.size(), 1u);
    const relatorio::Pagina& p = doc.paginas[0];
    // The title is designed at 19 pt in its box and set smaller when the measure finds it wider.
    const relatorio::ItemPosto* titulo = p.procura("qrlTitulo");
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->texto, "FOLHA DE DADOS - BOMBA DE POLPA");
    EXPECT_NEAR(titulo->x, 51.7, 1e-6);
    EXPECT_NEAR(titulo->y, 18.9, 1e-6);
    EXPECT_TRUE(titulo->fonte.negrito);
    EXPECT_LE(titulo->fonte.pontos, 19);
    EXPECT_GE(titulo->fonte.pontos, 17);
    const Posicao casos[] = {
        {"rCliente", "CLIENTE", 12.0, 31.8, 10, true},
        {"vCliente", "Mineração Sul", 41.1, 31.8, 10, true},
        {"vReferencia", "RFQ-77", 41.1, 38.1, 10, true},
        {"vItem", "1", 41.1, 44.1, 10, true}, // no alternative suffix on this sheet
        {"vQtde", "2", 41.1, 50.3, 10, true},
        {"rTag", "TAG", 108.2, 44.1, 10, true},
        {"vTag", "BP-501A/B", 138.0, 44.1, 10, true},
        {"vProposta", "TDP-0001", 138.0, 50.3, 10, true},
        {"rModelo", "MODELO DA BOMBA:", 48.4, 59.3, 10, true},
        {"vModelo", "TPL-POLPA", 93.7, 59.3, 10, true},
        {"vTamanho", "100-400", 126.7, 59.3, 10, true},
        {"vTipoPolpa", "Polpa de minério", 38.1, 73.5, 10, true},
        {"rDensidadePolpa", "Densidade da Polpa", 120.8, 73.5, 10, false},
        {"vDensidadePolpa", "1,35", 172.1, 73.5, 10, true},
        {"uDensidadePolpa", "t/m3", 185.0, 73.5, 10, false},
        {"uViscosidadePolpa", "cP", 184.6, 78.5, 10, true},
        {"uViscosidadeFluido", "cP", 90.4, 97.6, 10, true},
        {"vMalha20", "#20", 54.6, 107.2, 10, true},
        {"vRetidaM200", "40", 178.0, 112.2, 10, true},
        {"vCiclo", "24", 72.2, 123.8, 10, true},
        {"vNpshDisp", "9", 162.5, 123.8, 10, true},
        {"uNpshDisp", "m", 180.7, 123.8, 10, false},
        // The row of the absorbed power under the operating data: the sections below one row lower.
        {"rPotAbsorvida", "Potência Absorvida", 13.6, 152.8, 10, false},
        {"uPotAbsorvida", "cv", 90.4, 152.8, 10, false},
        {"vLubrificacao", "GRAXA", 155.9, 165.4, 10, true},
        {"vRendimento", "66,00", 155.9, 178.9, 10, true},
        {"vSentido", "HORÁRIO", 162.5, 183.6, 10, true},
        {"vPotenciaAgua", "120", 182.6, 197.1, 10, true},
        {"uPotenciaAgua", "CV", 190.9, 197.1, 10, false}, // clear of the frame's side
        {"vMatLuvaEixo", "AÇO INOX 420", 90.7, 219.1, 9, true},
        {"vMatRolamentos", "SKF", 157.2, 219.1, 10, true},
        {"vBase", "AO LADO", 53.3, 232.5, 10, true},
        {"vPesoBomba", "1250", 54.6, 265.6, 10, true},
        {"shpSecao6", nullptr, 10.3, 263.6, 0, false},
        {"qriMarca", nullptr, 165.4, 12.0, 0, false},
    };
    for (const Posicao& c : casos) {
        const relatorio::ItemPosto* i = p.procura(QString::fromLatin1(c.item));
        ASSERT_NE(i, nullptr) << c.item;
        EXPECT_NEAR(i->x, c.x, 1e-6) << c.item;
        EXPECT_NEAR(i->y, c.y, 1e-6) << c.item;
        if (!c.texto)
            continue;
        EXPECT_EQ(i->texto, QString::fromUtf8(c.texto)) << c.item;
        EXPECT_EQ(i->fonte.pontos, c.pontos) << c.item;
        EXPECT_EQ(i->fonte.negrito, c.negrito) << c.item;
    }
    const relatorio::ItemPosto* marca = p.procura("qriMarca");
    EXPECT_NEAR(marca->largura, 33.7, 1e-6);
    EXPECT_NEAR(marca->altura, 15.2, 1e-6);
    const relatorio::ItemPosto* secao = p.procura("rSecao1");
    ASSERT_NE(secao, nullptr);
    EXPECT_EQ(secao->fonte, relatorio::fonte(12, true, false, true, "MS Sans Serif"));
    // Materials of other parts and other combinations are not printed.
    EXPECT_FALSE(p.textos().contains("NÃO IMPRESSA"));
}

// Captions translated; values in the print language where the dictionary holds them (the rotation
// words, the pulley text's words, the liquid), as stored otherwise ("B").
TEST_P(FolhaDadosPolpa, TraduzLegendasEValoresDoDicionario)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    db::exec(banco.db(), "UPDATE LINHA_PROPOSTA SET SENTIDO_ROTACAO = 'A' WHERE NUM_PROPOSTA = ?", {kNumero});
    insereEscopo(banco.db(), "0", 1, {"POLIAS", {}, {"COM", "200", "3", "B", "300", "3", "B"}});
    struct Caso {
        quint8 idioma;
        const char* titulo;
        const char* densidade;
        const char* sentido;
        const char* polias;
        const char* polpa;
    } const casos[] = {
        {0, "FOLHA DE DADOS - BOMBA DE POLPA", "Densidade da Polpa", "ANTI-HORÁRIO",
         "POLIAS - Motora: Diam 200/ Canais 3/ Perf B Movida: Diam 300/ Canais 3/ Perf B", "Polpa de minério"},
        {1, "HOJA DE DATOS - BOMBA DE PULPA", "Densidad de la Pulpa", "ANTIHORARIO",
         "POLEAS - Motora: Diám 200/ Canales 3/ Perf. B Conducida: Diám 300/ Canales 3/ Perf. B", "Pulpa de mineral"},
        {2, "DATA SHEET - SLURRY PUMP", "Slurry Density", "COUNTERCLOCKWISE",
         "PULLEYS - Driving: Diam 200/ Grooves 3/ Bore B Driven: Diam 300/ Grooves 3/ Bore B", "Ore slurry"},
    };
    for (const Caso& c : casos) {
        const relatorio::Pagina p = folha({1}, c.idioma).paginas.at(0);
        EXPECT_EQ(p.texto("qrlTitulo"), QString::fromUtf8(c.titulo));
        EXPECT_EQ(p.texto("rDensidadePolpa"), QString::fromUtf8(c.densidade));
        EXPECT_EQ(p.texto("vSentido"), QString::fromUtf8(c.sentido));
        EXPECT_EQ(p.texto("vAcoplamento"), QString::fromUtf8(c.polias));
        EXPECT_EQ(p.procura("vAcoplamento")->fonte.pontos, 8);
        EXPECT_EQ(p.texto("vTipoPolpa"), QString::fromUtf8(c.polpa));
        // The total head in the unit of every head of the sheet.
        EXPECT_EQ(p.texto("uAmt"), QStringLiteral("m"));
        EXPECT_EQ(p.texto("uAmt"), p.texto("uNpshReq"));
    }
}

// The accessories section from the scope rows, in the order they are read.
TEST_P(FolhaDadosPolpa, AcessoriosDasLinhasDeEscopo)
{
    if (!bancoDisponivel())
        return;
    const std::vector<QString> motor{"225S/M", "WEG", "B3", "IP55", "ELETRICO", "MOTOR WQB", "F", "440", "75", "3", "4"};
    auto comCa6 = [&](const QString& ca6) {
        std::vector<QString> m = motor;
        m[5] = ca6;
        return m;
    };
    struct Caso {
        const char* nome;
        std::vector<Escopo> escopo;
        const char* base, *acoplamento, *acionamento, *outros1, *outros3;
        // The driver row's CA13; "a definir" when the maker's motor keeps none, blank for the
        // customer's motor or without a motor.
        const char* pesoMotor = "";
    };
    const Caso casos[] = {
        {"acionador, base, polias e outros",
         {{"ACIONADOR", {}, motor},
          {"BASE", {}, {"EM CIMA"}},
          {"POLIAS", {}, {"COM", "250", "4", "C", "315", "4", "C"}},
          {"OUTROS1", "Manômetro na descarga", {}}},
         "EM CIMA", "POLIAS - Motora: Diam 250/ Canais 4/ Perf C Movida: Diam 315/ Canais 4/ Perf C",
         "WEG/75 cv / 4 Pólos / 225S/M / IP55 / 440", "Manômetro na descarga", "", "a definir"},
        {"sem motor", {{"ACIONADOR", {}, comCa6("SEM MOTOR")}}, "", "", "Não Incluso", "", ""},
        // A diesel engine: its make and power, no poles, frame, protection or voltage.
        {"motor a diesel",
         {{"ACIONADOR", {}, {"225S/M", "SCANIA", "B3", "IP55", "A DIESEL", "MOTOR WQB", "F", "440", "75", "3", "4"}}},
         "", "", "SCANIA/75 cv", "", "", "a definir"},
        // The client's motor is named his, with its power and frame, never as the maker's.
        {"motor do cliente", {{"ACIONADOR", {}, comCa6("MOTOR CLIENTE")}}, "", "", "CLIENTE/75 cv / 225S/M", "", "", ""},
        {"luva elástica do fornecimento",
         {{"LUVA ELASTICA", {}, {"COM", "COM", "GE-40", "AÇO", "ACOPLA", "WQB", "140"}}}, "",
         "LUVA ELÁSTICA ACOPLA GE-40 COM ESPAÇADOR COM PROTETOR", "", "", ""},
        {"luva elástica sem espaçador nem protetor",
         {{"LUVA ELASTICA", {}, {"SEM", "SEM", "GE-40", "", "ACOPLA", "WQB"}}}, "",
         "LUVA ELÁSTICA ACOPLA GE-40 SEM ESPAÇADOR SEM PROTETOR", "", "", ""},
        {"luva de polias: só as polias",
         {{"LUVA ELASTICA", {}, {"SEM", "", "", "", "", "CLIENTE", "5"}},
          {"POLIAS", {}, {"COM", "200", "3", "B", "300", "3", "B"}}},
         "", "POLIAS - Motora: Diam 200/ Canais 3/ Perf B Movida: Diam 300/ Canais 3/ Perf B", "", "", ""},
        {"luva de outro tipo com espaçador", {{"LUVA", {}, {"COM", "COM", "L-9", "", "FAB"}}}, "",
         "LUVA ELÁSTICA FAB L-9 COM ESPAÇADOR COM PROTETOR", "", "", ""},
        {"luva de outro tipo sem espaçador", {{"LUVA", {}, {"SEM", "COM", "L-9", "", "FAB"}}}, "", "", "", "", ""},
        {"polias sem", {{"POLIAS", {}, {"SEM", "200"}}}, "", "", "", "", ""},
        {"terceira descrição", {{"OUTROS3", "Sensor de vibração", {}}}, "", "", "", "", "Sensor de vibração"},
    };
    int numero = 0;
    for (const Caso& c : casos) {
        ++numero;
        linha(numero);
        for (const Escopo& e : c.escopo)
            insereEscopo(banco.db(), "0", numero, e);
        const relatorio::Pagina p = folha({numero}).paginas.at(0);
        // A base or coupling the saved scope has none of is not included (and a base not included
        // has no material), in the words of every page.
        const auto ouNaoIncluso = [](const char* t) { return *t ? QString::fromUtf8(t) : QStringLiteral("Não Incluso"); };
        EXPECT_EQ(p.texto("vBase"), ouNaoIncluso(c.base)) << c.nome;
        if (!*c.base) {
            EXPECT_EQ(p.texto("vMatBase"), QStringLiteral("Não Incluso")) << c.nome;
        }
        EXPECT_EQ(p.texto("vAcoplamento"), ouNaoIncluso(c.acoplamento)) << c.nome;
        // A line without a driver row has no motor supplied, as every page of it says.
        const bool semAcionador = std::none_of(c.escopo.begin(), c.escopo.end(), [](const Escopo& e) {
            return QLatin1String(e.tipo) == QLatin1String("ACIONADOR");
        });
        EXPECT_EQ(p.texto("vAcionamento"), semAcionador ? QStringLiteral("Não Incluso") : QString::fromUtf8(c.acionamento))
            << c.nome;
        EXPECT_EQ(p.texto("vOutros1"), QString::fromUtf8(c.outros1)) << c.nome;
        EXPECT_EQ(p.texto("vOutros3"), QString::fromUtf8(c.outros3)) << c.nome;
        // A text too long for the row at 10 pt (the pulley text) prints at 8 pt.
        for (const char* nome : {"vAcoplamento", "vAcionamento"}) {
            const relatorio::ItemPosto* i = p.procura(QString::fromLatin1(nome));
            if (i) {
                EXPECT_EQ(i->fonte, relatorio::fonte(i->texto.size() > 60 ? 8 : 10, true)) << c.nome << " " << nome;
            }
        }
        // The weights the rows store: the catalogue's pump, the driver row's motor.
        EXPECT_EQ(p.texto("vPesoBomba"), "1250") << c.nome;
        EXPECT_EQ(p.texto("vPesoMotor"), QString::fromUtf8(c.pesoMotor)) << c.nome;
    }
}

// A line without scope rows after one with rows prints the defaults, never the earlier rows.
TEST_P(FolhaDadosPolpa, LinhaSemEscopoImprimeOsPadroes)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    linha(2);
    insereEscopo(banco.db(), "0", 1, {"BASE", {}, {"AO LADO"}});
    insereEscopo(banco.db(), "0", 1, {"OUTROS2", "Pintura especial", {}});
    const relatorio::Documento doc = folha({1, 2});
    ASSERT_EQ(doc.paginas.size(), 2u);
    EXPECT_EQ(doc.paginas[0].texto("vBase"), "AO LADO");
    EXPECT_EQ(doc.paginas[0].texto("vOutros2"), "Pintura especial");
    EXPECT_EQ(doc.paginas[1].procura("vBase"), nullptr);
    EXPECT_EQ(doc.paginas[1].procura("vOutros2"), nullptr);
    EXPECT_EQ(doc.paginas[1].texto("rBase"), "Base Metálica Tipo");
    EXPECT_EQ(doc.paginas[1].texto("vPesoBomba"), "1250");
    EXPECT_EQ(doc.paginas[1].procura("vPesoMotor"), nullptr);
}

// The weights print as the rows store them, as the other families' sheets print them: the pump's
// catalogue weight and the motor weight of the driver row, in the page's number format.
TEST_P(FolhaDadosPolpa, PesosQueAsLinhasGuardam)
{
    if (!bancoDisponivel())
        return;
    db::exec(banco.db(), "UPDATE CONSTRUTIVOS SET CONSTRUTIVOS_PESO = 1250.5 WHERE MODELO = ?", {kModelo});
    linha(1);
    insereEscopo(banco.db(), "0", 1,
                 {"ACIONADOR", {}, {"225S/M", "WEG", "B3", "IP55", "ELETRICO", "MOTOR WQB", "F", "440", "75", "3", "4", "1750", "390"}});
    for (const quint8 idioma : {quint8(0), quint8(1), quint8(2)}) {
        const relatorio::Pagina p = folha({1}, idioma).paginas.at(0);
        EXPECT_EQ(p.texto("vPesoBomba"), idioma == 2 ? QStringLiteral("1250.5") : QStringLiteral("1250,5")) << int(idioma);
        EXPECT_EQ(p.texto("vPesoMotor"), QStringLiteral("390")) << int(idioma);
        EXPECT_FALSE(p.texto("uPesoMotor").isEmpty());
    }
}

// Only the picked version's line, family row and scope rows print.
TEST_P(FolhaDadosPolpa, SoAVersaoEscolhida)
{
    if (!bancoDisponivel())
        return;
    teste::PropostaDeTeste v1;
    v1.numero = kNumero;
    v1.versao = QStringLiteral("1");
    v1.cliente = QStringLiteral("Mineração Sul");
    v1.insere(banco.db());
    linha(1, QStringLiteral("0"), true, 1.35);
    linha(1, QStringLiteral("1"), true, 1.42);
    insereEscopo(banco.db(), "0", 1, {"BASE", {}, {"AO LADO"}});
    insereEscopo(banco.db(), "1", 1, {"BASE", {}, {"EM CIMA"}});
    db::exec(banco.db(), "UPDATE LINHA_PROPOSTA SET TAG = 'BP-9' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '1'", {kNumero});
    const relatorio::Pagina p = folha({1}, 0, QStringLiteral("1")).paginas.at(0);
    EXPECT_EQ(p.texto("vDensidadePolpa"), "1,42");
    EXPECT_EQ(p.texto("vBase"), "EM CIMA");
    EXPECT_EQ(p.texto("vTag"), "BP-9");
    const relatorio::Pagina p0 = folha({1}).paginas.at(0);
    EXPECT_EQ(p0.texto("vDensidadePolpa"), "1,35");
    EXPECT_EQ(p0.texto("vBase"), "AO LADO");
}

// Without its POLPA row, its catalogue row or its materials the page still prints: blanks, the
// pump weight "0" and no motor weight.
TEST_P(FolhaDadosPolpa, SemLinhaDaFamiliaOuDoCatalogo)
{
    if (!bancoDisponivel())
        return;
    linha(1, QStringLiteral("0"), false);
    db::exec(banco.db(), "DELETE FROM CONSTRUTIVOS WHERE MODELO = ?", {kModelo});
    db::exec(banco.db(), "DELETE FROM MATERIAIS WHERE MODELO = ?", {kModelo});
    const relatorio::Pagina p = folha({1}).paginas.at(0);
    for (const char* vazio : {"vDensidadePolpa", "vD50", "vMalha20", "vRetida20", "vCiclo", "vVelSuccao", "vDiametroRotor",
                              "vPotenciaAgua", "vBocaSuccao", "vTipoRotor", "vMatCarcaca", "vMatRotor"})
        EXPECT_EQ(p.procura(vazio), nullptr) << vazio;
    // The line's own values and the captions stay.
    EXPECT_EQ(p.texto("vDensidadeFluido"), "1,30");
    EXPECT_EQ(p.texto("uDensidadeFluido"), "kgf/dm³");
    EXPECT_EQ(p.texto("vAmt"), "32");
    EXPECT_EQ(p.texto("rDensidadePolpa"), "Densidade da Polpa");
    EXPECT_EQ(p.texto("vPesoBomba"), "0");
    EXPECT_EQ(p.procura("vPesoMotor"), nullptr);
}

// A statement that fails is not hidden: the layout stops with the database error.
TEST_P(FolhaDadosPolpa, ErroDoBancoInterrompe)
{
    if (!bancoDisponivel())
        return;
    linha(1);
    db::exec(banco.db(), "DROP TABLE POLPA");
    EXPECT_THROW(folha({1}), db::DbError);
}

INSTANTIATE_TEST_SUITE_P(Bancos, FolhaDadosPolpa, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
