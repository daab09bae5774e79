// The data sheet of a vertical line: the mandatory fields in order, the option lists shared with the
// construction form, the values written, the line the selection made loaded and saved again, a
// round trip, a refused save and the delete; on SQLite and (when configured) PostgreSQL.
#include "datasheets/Vertical.h"
#include "db/Sql.h"
#include "proposals/GravaLinha.h"
#include "proposals/Linhas.h"
#include "session/Relogio.h"
#include "support/GravaLendo.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"
#include "support/DadosFolhas.h"

#include <QDate>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::folhas;
using namespace vortiga::folhas::vertical;
using teste::BancoTeste;
using teste::kAdministrador;

namespace {

// The fixture inserts its proposal under this number and version, and preenchida() puts the same
// pair on the sheet, so a saved line belongs to a proposal that exists. The model and size are
// shared in the same way by the direct INSERTs.
const QString kNum = QStringLiteral("V13001");
const QString kVer = QStringLiteral("0");
const QString kModelo = QStringLiteral("ZOQ");
const QString kTamanho = QStringLiteral("150-400");

// A line typed on the four pages.
Valores preenchida(int linha = 1)
{
    // Fields not set below keep what valoresIniciais() gives them. Later tests rely on that: the
    // Manometro and Agua connections come out as item 1, and the viscosity unit is stored as "cSt"
    // although no test types it.
    Valores v = valoresIniciais();
    v.numero = kNum;
    v.versao = kVer;
    v.linha = QString::number(linha);
    v.tag = QStringLiteral("BV-01");
    v.qtd = QStringLiteral("3");
    v.modelo = kModelo;
    v.tamanho = kTamanho;
    v.liquido = QStringLiteral("ÁGUA LIMPA");
    v.solidos = QStringLiteral("15");
    v.temperatura = QStringLiteral("25");
    v.pesoEspecifico = QStringLiteral("1,02");
    v.viscosidade = QStringLiteral("1,1");
    v.vazao = QStringLiteral("850");
    v.alturaNominal = QStringLiteral("41,5");
    v.perdas = QStringLiteral("1,5");
    v.alturaTotal = QStringLiteral("43");
    v.npshRequerido = QStringLiteral("4,2");
    v.npshDisponivel = QStringLiteral("9,5");
    v.rotacao = QStringLiteral("1780");
    v.frequencia = QStringLiteral("50");
    v.rendimento = QStringLiteral("82,5");
    v.potenciaBombeador = QStringLiteral("160,3");
    v.potenciaMancais = QStringLiteral("2,1");
    v.potenciaTotal = QStringLiteral("162,4");
    v.motorRecomendado = QStringLiteral("200");
    v.amtShutoff = QStringLiteral("61");
    v.submergencia = QStringLiteral("900");
    v.sucDiametro = QStringLiteral("300");
    v.sucNorma = QStringLiteral("ANSI");
    v.sucClasse = QStringLiteral("150#");
    v.sucPosicao = QStringLiteral("Axial");
    v.descDiametro = QStringLiteral("250");
    v.descNorma = QStringLiteral("ANSI");
    v.descClasse = QStringLiteral("150#");
    v.descPosicao = QStringLiteral("Lateral");
    v.diametroMax = QStringLiteral("400");
    v.diametroMin = QStringLiteral("330");
    v.projInterno = QStringLiteral("372,5");
    v.projExterno = QStringLiteral("380");
    v.comprBombeador = QStringLiteral("1450");
    v.qtdTubos = QStringLiteral("4");
    v.comprTubos = QStringLiteral("3000");
    v.estagios = QStringLiteral("2");
    v.comprTuboSuperior = QStringLiteral("1200");
    v.diametroTubos = QStringLiteral("250");
    v.comprHaste = QStringLiteral("13500");
    v.mancaisColuna = QStringLiteral("5");
    v.comprCrivo = QStringLiteral("600");
    v.peso = QStringLiteral("2350");
    // Each option takes the last item of its own list, so the sheet does not simply rest on item
    // 0. Opcao::Tipo, for example, lands on item 3, which ValoresGravados expects to find stored
    // as "Vertical tipo CAN".
    for (int i = 0; i < kOpcoes; ++i)
        v.opcoes[static_cast<size_t>(i)].indice = lista(static_cast<Opcao>(i)).tamanho() - 1;
    // Item 0 of a connection is "Sim" and item 1 is "Não". Two connections are switched on and the
    // others stay as they began, so a save that mixed up the connection columns would show.
    v.conexao(Conexao::Dreno).indice = 0;
    v.conexao(Conexao::PreLubrificacao).indice = 0;
    // Item 1 is stored as "A" and item 0 as "H", in the line's row and in the VERTICAIS row alike.
    v.sentido.indice = 1;
    v.combinacao = QStringLiteral("VT1");
    // The materials are typed here and not looked up from the combination. The rotor ring says
    // BRONZE while the fixture's table gives LATÃO for VT1, so a typed material and a looked-up
    // one can be told apart.
    v.matlCorpo = QStringLiteral("FERRO FUNDIDO");
    v.matlRotor = QStringLiteral("BRONZE");
    v.matlEixo = QStringLiteral("AÇO 1045");
    v.matlLuva = QStringLiteral("AÇO INOX");
    v.matlAnelCorpo = QStringLiteral("BRONZE");
    v.matlAnelRotor = QStringLiteral("BRONZE");
    return v;
}

// ---------------------------------------------------------------------------------------------
// Checks and lists (no database)

struct CasoObrigatorio {
    // A pointer to member lets one test body blank whichever field the row names. The name beside
    // it is the one the refusal must report in campo, and the message is UTF-8 because of its
    // accents.
    QString Valores::*campo;
    const char* nome;
    const char* mensagem;
};

// The parameter is an index into kObrigatorios and not a row of it, because the test also needs
// the rows that come after the one under test.
class Obrigatorios : public ::testing::TestWithParam<int> {};

// The order of the rows is part of what is tested: it must be the order in which verifica() looks
// at the fields. A row put in the wrong place makes the test expect the message of another field.
const CasoObrigatorio kObrigatorios[] = {
    {&Valores::numero, "cbNum_Proposta", "Numero da Proposta obrigatório."},
    {&Valores::versao, "eVersao_Proposta", "Numero da Versão da Proposta obrigatória."},
    {&Valores::linha, "cbLinha_Proposta", "Linha da Proposta obrigatória."},
    {&Valores::modelo, "cbModelo", "Modelo da Bomba obrigatório."},
    {&Valores::tamanho, "cbTamanho", "Tamanho da Bomba obrigatório."},
    {&Valores::qtd, "fDataSheetVert1/Edit8", "Quantidade de Bombas obrigatória."},
    {&Valores::vazao, "eVazao_Nominal", "Vazão Nominal obrigatória."},
    {&Valores::alturaTotal, "eAltura_Manometrica_Total", "Altura Manométrica Total obrigatória."},
    {&Valores::npshDisponivel, "eNpsh_Disponivel", "NPSH Disponível obrigatório."},
};

// Field k and every field after it empty: field k's message is the one shown.
TEST_P(Obrigatorios, NaOrdemDaFolha)
{
    // With k = 6 the flow, the total head and the available NPSH are blanked and the flow's
    // message must come out. With k = 0 the nine fields are empty at once and the proposal number
    // is the one reported.
    const int k = GetParam();
    Valores v = preenchida();
    for (int i = k; i < static_cast<int>(std::size(kObrigatorios)); ++i)
        v.*(kObrigatorios[i].campo) = QStringLiteral("  ");
    const auto r = verifica(v).resultado();
    // The result is an optional that holds a value only when the sheet is refused. The ASSERT ends
    // the test before the lines below would read an empty one.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->motivo, Motivo::Obrigatorio);
    EXPECT_EQ(r->mensagem.modelo(), QString::fromUtf8(kObrigatorios[k].mensagem));
    EXPECT_EQ(r->campo, QLatin1String(kObrigatorios[k].nome));
}

// Range leaves out its upper bound, so 0 to 8 covers the nine rows of kObrigatorios. A row added
// to the table is tested on its own only when this bound is raised with it, and a bound above the
// row count would read past the array.
INSTANTIATE_TEST_SUITE_P(Campos, Obrigatorios, ::testing::Range(0, 9));

TEST(FolhaVertical, CombinacaoNaoEObrigatoria)
{
    // The combination is the one field cleared on an otherwise complete sheet, and an empty result
    // means the sheet is accepted. ValoresGravados shows what such a sheet stores: "00".
    Valores v = preenchida();
    v.combinacao.clear();
    EXPECT_FALSE(verifica(v).resultado());
}

// One wrong text for one field, with the control name and the reason the refusal must carry. The
// reason tells text that is no number from text that is too long for its field.
struct CasoNumero {
    QString Valores::*campo;
    const char* texto;
    const char* nome;
    Motivo motivo;
};

class NumerosAntesDeGravar : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(NumerosAntesDeGravar, RecusaOQueNaoENumero)
{
    const CasoNumero& c = GetParam();
    // The sheet is valid apart from the one field overwritten here, so the refusal can come from
    // nothing else.
    Valores v = preenchida();
    v.*(c.campo) = QString::fromUtf8(c.texto);
    const auto r = verifica(v).resultado();
    ASSERT_TRUE(r) << c.nome;
    EXPECT_EQ(r->motivo, c.motivo);
    EXPECT_EQ(r->campo, QLatin1String(c.nome));
}

// The quantity must be whole, so "2,5" is refused although a decimal comma is accepted in fields
// such as the specific gravity. The eleven-character texts are refused for their length, even the
// one made of digits alone. In "1.2" the point does not separate a thousands group, so it is no
// number, whereas DiametroDoBocalGuardaONumeroLido reads "1.200" as 1200.
INSTANTIATE_TEST_SUITE_P(
    Casos, NumerosAntesDeGravar,
    ::testing::Values(CasoNumero{&Valores::qtd, "2,5", "fDataSheetVert1/Edit8", Motivo::NaoNumero},
                      CasoNumero{&Valores::linhaRefAltern, "x", "eLinha_Ref_Altern", Motivo::NaoNumero},
                      CasoNumero{&Valores::temperatura, "vinte", "eTemperatura_Operacao", Motivo::NaoNumero},
                      CasoNumero{&Valores::vazao, "-", "eVazao_Nominal", Motivo::NaoNumero},
                      CasoNumero{&Valores::potenciaTotal, "1,2,3", "ePotencia_Absorvida_Total", Motivo::NaoNumero},
                      CasoNumero{&Valores::comprTubos, "3 m", "fDataSheetVert2/Edit17", Motivo::NaoNumero},
                      CasoNumero{&Valores::peso, "abc", "fDataSheetVert2/Edit19", Motivo::NaoNumero},
                      CasoNumero{&Valores::combinacao, "ABCDEFGHIJK", "cbComb_Matls", Motivo::ForaDoLimite},
                      CasoNumero{&Valores::sucDiametro, "12345678901", "fDataSheetVert2/Edit5", Motivo::ForaDoLimite},
                      // The nozzle diameters, kept in text columns, are numbers read by the one reader.
                      CasoNumero{&Valores::sucDiametro, "1e3", "fDataSheetVert2/Edit5", Motivo::NaoNumero},
                      CasoNumero{&Valores::descDiametro, "1.2", "fDataSheetVert2/Edit6", Motivo::NaoNumero}));

// A nozzle's diameter takes an inch size as the catalogue writes a threaded nozzle.
TEST(FolhaVertical, BocalEmPolegadasDoCatalogo)
{
    Valores v = preenchida();
    v.sucDiametro = QStringLiteral("2 1/2\"");
    v.descDiametro = QStringLiteral("2\"");
    EXPECT_FALSE(verifica(v).resultado());
    // The inch sign alone is not enough: 2" passed just above and 9" does not. The suction
    // diameter stays valid, so the refusal has to name the discharge field.
    v.descDiametro = QStringLiteral("9\"");
    const auto r = verifica(v).resultado();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->campo, QStringLiteral("fDataSheetVert2/Edit6"));
}

// Each option: the sheet's item, the code it stores, and the construction form's text for it.
struct CasoOpcao {
    // legenda is what the sheet shows, codigo what it writes to the column, and construcao what
    // the construction form writes for the same choice. The three can differ in more than letter
    // case: "Com luvas rosqueadas" on the sheet is "ACOPLADOS COM LUVAS ROSQUEADAS" on the form.
    Opcao opcao;
    int item;
    const char* legenda;
    const char* codigo;
    const char* construcao;
};

class OpcoesVerticais : public ::testing::TestWithParam<CasoOpcao> {};

TEST_P(OpcoesVerticais, CodigoEVariantes)
{
    const CasoOpcao& c = GetParam();
    const ListaCodigos& l = lista(c.opcao);
    // The ASSERT keeps an item number beyond the list from being used as an index in the lines
    // below.
    ASSERT_LT(c.item, l.tamanho());
    EXPECT_EQ(l.opcao(c.item).item, QString::fromUtf8(c.legenda));
    EXPECT_EQ(l.codigo(c.item), QString::fromUtf8(c.codigo));
    // Reading is wider than writing: indice() must find the item from the sheet's own code and
    // from the construction form's text, while codigo() gives back just the sheet's code. That is
    // how a line written by either form opens on the same choice.
    EXPECT_EQ(l.indice(QString::fromUtf8(c.codigo)), c.item);
    EXPECT_EQ(l.indice(QString::fromUtf8(c.construcao)), c.item);
    // The construction form finds its own item from the sheet's code.
    const ListaCodigos& k = listaConstrucao(c.opcao);
    // The position in the construction form's list may differ from the sheet's, so it is not
    // compared with c.item. What counts is that the item found writes the form's own text. A text
    // that is not found gives -1, which the ASSERT stops.
    const int i = k.indice(QString::fromUtf8(c.codigo));
    ASSERT_GE(i, 0);
    EXPECT_EQ(k.codigo(i), QString::fromUtf8(c.construcao));
}

// Each of the twelve options has at least one row, though not each of their items. Captions and
// codes are compared letter by letter, including where the two differ slightly, because the code
// is the text that stored lines hold.
INSTANTIATE_TEST_SUITE_P(
    Tabela, OpcoesVerticais,
    ::testing::Values(
        CasoOpcao{Opcao::Tipo, 0, "Vertical tipo tubina", "Vertical tipo turbina", "VERTICAL TIPO TURBINA"},
        CasoOpcao{Opcao::Tipo, 1, "Vertical tubular", "Vertical tubular", "VERTICAL TUBULAR"},
        CasoOpcao{Opcao::Tipo, 2, "Vertical com descarga lateral", "Vertical com descarga lateral",
                  "VERTICAL COM DESCARGA LATERAL"},
        CasoOpcao{Opcao::Tipo, 3, "Vertical tipo CAN", "Vertical tipo CAN", "VERTICAL TIPO CAN"},
        CasoOpcao{Opcao::Acionamento, 0, "Motor elétrico vertical com eixo sólido", "Motor elétrico vertical com eixo sólido",
                  "MOTOR ELÉTRICO VERTICAL COM EIXO SÓLIDO"},
        CasoOpcao{Opcao::Acionamento, 2, "Motor diesel com redutor angular com eixo oco",
                  "Motor diesel com redutor angular com eixo oco", "MOTOR DIESEL COM REDUTOR ANGULAR COM EIXO OCO"},
        CasoOpcao{Opcao::RotorTipo, 0, "Fechado", "Fechado", "FECHADO"},
        CasoOpcao{Opcao::RotorTipo, 2, "Tubular", "Tubular", "TUBULAR"},
        CasoOpcao{Opcao::RotorFluxo, 1, "Misto", "Misto", "MISTO"},
        CasoOpcao{Opcao::RotorFluxo, 2, "Axial", "Axial", "AXIAL"},
        CasoOpcao{Opcao::LubrifColuna, 0, "Pelo próprio líquido bombeado", "Pelo próprio líquido bombeado",
                  "PELO PRÓPRIO LÍQUIDO BOMBEADO"},
        CasoOpcao{Opcao::LubrifColuna, 1, "Graxa (com bomba de graxa)", "graxa (com bomba de graxa)",
                  "GRAXA (COM BOMBA DE GRAXA)"},
        CasoOpcao{Opcao::LubrifColuna, 2, "Óleo (com lubrificador)", "Óleo (com lubrificador", "ÓLEO (COM LUBRIFICADOR)"},
        CasoOpcao{Opcao::LubrifColuna, 3, "Água limpa de fonte externa", "Água limpa de fonte externa",
                  "ÁGUA LIMPA DE FONTE EXTERNA"},
        CasoOpcao{Opcao::LubrifEscora, 1, "Óleo", "Óleo", "ÓLEO"},
        CasoOpcao{Opcao::RefrigEscora, 0, "Com", "Com", "COM"},
        CasoOpcao{Opcao::Acoplamento, 0, "Com luvas rosqueadas", "Com luvas rosqueadas", "ACOPLADOS COM LUVAS ROSQUEADAS"},
        CasoOpcao{Opcao::Acoplamento, 1, "Com luvas bipartidas", "Com luvas bipartidas", "ACOPLADOS COM LUVAS BIPARTIDAS"},
        CasoOpcao{Opcao::TuboProtetor, 1, "Sem", "Sem", "SEM"},
        CasoOpcao{Opcao::BocaDescarga, 1, "Abaixo da placa base", "Abaixo da placa base", "ABAIXO DA PLACA BASE"},
        CasoOpcao{Opcao::Vedacao, 0, "Gaxeta de amianto grafitado", "Gaxeta de amianto grafitado", "GAXETA DE AMIANTO"},
        CasoOpcao{Opcao::Vedacao, 2, "Sêlo mecânico", "Sêlo mecânico", "SELO MECÂNICO"},
        CasoOpcao{Opcao::InjecaoLiquido, 0, "Com", "Com", "COM INJEÇÃO DE LÍQUIDO EXTERNO"},
        CasoOpcao{Opcao::InjecaoLiquido, 1, "Sem", "Sem", "SEM INJEÇÃO DE LÍQUIDO EXTERNO"}));

TEST(FolhaVertical, TextosSemItemFicamComoEstao)
{
    // Items only one of the forms has: nothing chosen, the text written back unchanged.
    const Escolha retentor = Escolha::de(lista(Opcao::Vedacao), QStringLiteral("RETENTOR"));
    // An unknown text gives index -1, but the choice keeps the text and grava() returns it.
    // Without this, opening and saving a line would erase a value that only the other form offers.
    EXPECT_EQ(retentor.indice, -1);
    EXPECT_EQ(retentor.grava(lista(Opcao::Vedacao)), QStringLiteral("RETENTOR"));
    const Escolha outro = Escolha::de(listaConstrucao(Opcao::Acionamento), QStringLiteral("Outro"));
    EXPECT_EQ(outro.indice, -1);
    EXPECT_EQ(outro.grava(listaConstrucao(Opcao::Acionamento)), QStringLiteral("Outro"));
    // Connections.
    EXPECT_EQ(listaConexao().indice(QStringLiteral("SIM")), 0);
    // Connections are read in capitals as well as in the sheet's spelling, but written as "Sim"
    // and "Não". A bare "S" is not taken as an abbreviation and gives -1.
    EXPECT_EQ(listaConexao().indice(QStringLiteral("NÃO")), 1);
    EXPECT_EQ(listaConexao().codigo(0), QStringLiteral("Sim"));
    EXPECT_EQ(listaConexao().codigo(1), QStringLiteral("Não"));
    EXPECT_EQ(listaConexaoConstrucao().indice(QStringLiteral("Sim")), 0);
    EXPECT_EQ(listaConexao().indice(QStringLiteral("S")), -1);
}

// ---------------------------------------------------------------------------------------------
// On the databases

class FolhaVerticalBanco : public teste::TesteBanco {
protected:
    // The test database is built without being opened. SetUp opens it for the backend of the
    // current parameter, once bancoDisponivel() has said that backend can be used.
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;

    void SetUp() override
    {
        // A plain return from SetUp does not keep GoogleTest from running the test body. That is
        // why each database test repeats this check before it touches d, which would still be an
        // invalid connection.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        // Pump count and total value start as NULL, so a figure found there later was put there by
        // the totals update. The client's name comes back as nomeFantasia when IdaEVolta loads a
        // line.
        teste::PropostaDeTeste{.numero = kNum,
                               .versao = kVer,
                               .cliente = QStringLiteral("AGUAS DO VALE"),
                               .coordenador = QStringLiteral("12"),
                               .orcamentista = QStringLiteral("77"),
                               .itens = 4,
                               .bombas = QVariant(),
                               .valorTotal = QVariant()}
            .insere(d);
        // The two wear rings get different materials here, BRONZE for the body and LATÃO for the
        // rotor, so a lookup that swapped them would be noticed.
        teste::insereMateriais(d, kModelo, QStringLiteral("VT1"),
                               {{"CORPO", "FERRO FUNDIDO"}, {"ROTOR", "BRONZE"}, {"EIXO", "AÇO 1045"}, {"LUVA", "AÇO INOX"},
                                {"ANEL DESG. CORPO", "BRONZE"}, {"ANEL DESG. ROTOR", "LATÃO"}, {"GAXETA", "GRAFITE"}});
    }

    // An empty optional means there is no such row, which is how the refusal and delete tests show
    // that nothing is left. The number and version are fixed to the fixture's proposal.
    std::optional<QSqlRecord> linha(int n = 1)
    {
        return db::first(d, "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                         {kNum, kVer, n});
    }
    // The family half of the line: the same three-part key as in LINHA_PROPOSTA, with the columns
    // particular to vertical pumps.
    std::optional<QSqlRecord> verticais(int n = 1)
    {
        return db::first(d, "SELECT * FROM VERTICAIS WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                         {kNum, kVer, n});
    }
    // Both helpers read through the optional without testing it, so the row must exist. A NULL
    // column gives empty text or 0 here, the same as a stored empty text or 0; where the
    // difference matters, isNull() has to be asked on the record itself.
    static QString t(const std::optional<QSqlRecord>& r, const char* c) { return r->value(QLatin1String(c)).toString(); }
    static double n(const std::optional<QSqlRecord>& r, const char* c) { return r->value(QLatin1String(c)).toDouble(); }

    // A basic line of two pumps on line 4, already in the totals.
    void linhaExistente()
    {
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, "
                 "MODELO, TAMANHO, QTD_BOMBAS, TIPO_LINHA_PROPOSTA, VALOR_UNITARIO) VALUES (?, ?, 4, 'V', 'M', ?, ?, 2, 'B', 1000)",
                 {kNum, kVer, kModelo, kTamanho});
        Atualiza_Totais(d, kNum, kVer);
    }
};

TEST_P(FolhaVerticalBanco, ListasEMateriaisPorPeca)
{
    if (!bancoDisponivel())
        return;
    EXPECT_TRUE(modelos(d).contains(kModelo));
    EXPECT_FALSE(modelos(d).contains(QStringLiteral("ZOQ FENDRIX"))); // horizontal
    EXPECT_TRUE(tamanhos(d, kModelo).contains(kTamanho));
    EXPECT_TRUE(combinacoes(d, kModelo).contains(QStringLiteral("VT1")));
    // The materials come from the rows the fixture inserted, matched by part name: "ANEL DESG.
    // CORPO" fills anelCorpo and "ANEL DESG. ROTOR" fills anelRotor.
    const Materiais m = materiais(d, kModelo, QStringLiteral("VT1"));
    EXPECT_EQ(m.corpo, QStringLiteral("FERRO FUNDIDO"));
    EXPECT_EQ(m.rotor, QStringLiteral("BRONZE"));
    EXPECT_EQ(m.eixo, QStringLiteral("AÇO 1045"));
    EXPECT_EQ(m.luva, QStringLiteral("AÇO INOX"));
    EXPECT_EQ(m.anelCorpo, QStringLiteral("BRONZE"));
    EXPECT_EQ(m.anelRotor, QStringLiteral("LATÃO"));
}

// "00" for an empty combination, "Proj. Ext" from "Proj. Int.", the rotation in both tables, the
// kind and the columns of a typed line.
TEST_P(FolhaVerticalBanco, ValoresGravados)
{
    if (!bancoDisponivel())
        return;
    Valores v = preenchida(1);
    v.combinacao.clear();
    v.projExterno.clear();
    v.alternativa = true;
    v.linhaRefAltern = QStringLiteral("2");
    teste::gravaLendo(d, kAdministrador, v);
    auto l = linha(1);
    auto f = verticais(1);
    // Both rows must be there before t(), n() and the direct reads below go through the optionals.
    ASSERT_TRUE(l && f);
    EXPECT_EQ(t(l, "COMB_MATLS"), QStringLiteral("00"));
    EXPECT_EQ(t(f, "COD_COMBINACAO_VER"), QStringLiteral("00"));
    EXPECT_DOUBLE_EQ(n(f, "DIA_ROTOR_PROJ_EXT_VER"), 372.5);
    EXPECT_DOUBLE_EQ(n(f, "DIA_ROTOR_PROJ_VER"), 372.5);
    EXPECT_EQ(t(f, "SENTIDO_ROTAC_VER"), QStringLiteral("A"));
    EXPECT_EQ(t(l, "SENTIDO_ROTACAO"), QStringLiteral("A"));
    // A line typed on the sheet is marked "M". One made by the selection keeps its "A" through a
    // save, as LinhaDaSelecaoGravadaDeNovo shows.
    EXPECT_EQ(t(l, "TIPO_SELECAO"), QStringLiteral("M"));
    EXPECT_EQ(t(l, "TIPO_DATASHEET"), QStringLiteral("V"));
    EXPECT_EQ(t(f, "TIPO_DATASHEET"), QStringLiteral("V"));
    // "A" follows from the alternativa flag set above. The second line of this test leaves the
    // flag off and is stored as "B".
    EXPECT_EQ(t(l, "TIPO_LINHA_PROPOSTA"), QStringLiteral("A"));
    EXPECT_EQ(l->value("LINHA_REF_ALTERN").toInt(), 2);
    EXPECT_EQ(t(l, "VISCOSIDADE_UNIDADE"), QStringLiteral("cSt"));
    EXPECT_EQ(t(l, "FREQUENCIA"), QStringLiteral("50"));
    EXPECT_EQ(l->value("QTD_BOMBAS").toInt(), 3);
    EXPECT_DOUBLE_EQ(n(l, "PESO_ESPECIFICO"), 1.02);
    EXPECT_DOUBLE_EQ(n(l, "ROTACAO_CURVA"), 1780);
    // The sheet has to leave these two columns NULL and not 0. n() would return 0 in both cases,
    // so the record is asked directly.
    EXPECT_TRUE(l->value("QC").isNull());
    EXPECT_TRUE(l->value("HC").isNull());
    EXPECT_EQ(l->value("DATA_LINHA").toDate(), relogio::hoje());
    EXPECT_DOUBLE_EQ(n(f, "ALTURA_MANOM_NOMINAL"), 41.5);
    EXPECT_EQ(t(f, "BOMBA_TIPO_VER"), QStringLiteral("Vertical tipo CAN"));
    EXPECT_EQ(t(f, "MANC_COL_LUBRIF_VER"), QStringLiteral("Água limpa de fonte externa"));
    EXPECT_EQ(t(f, "CONEXAO_AUX_VER_DRENO"), QStringLiteral("Sim"));
    EXPECT_EQ(t(f, "CONEXAO_AUX_VER_MANOMETRO"), QStringLiteral("Não"));
    EXPECT_EQ(t(f, "FLANGE_SUC_CLASS_VER"), QStringLiteral("150#"));

    // Both design diameters empty store 0; "Horário" writes "H" to both tables.
    v = preenchida(2);
    v.projInterno.clear();
    v.projExterno.clear();
    v.sentido.indice = 0;
    teste::gravaLendo(d, kAdministrador, v);
    f = verticais(2);
    l = linha(2);
    EXPECT_DOUBLE_EQ(n(f, "DIA_ROTOR_PROJ_VER"), 0);
    EXPECT_DOUBLE_EQ(n(f, "DIA_ROTOR_PROJ_EXT_VER"), 0);
    EXPECT_EQ(t(f, "SENTIDO_ROTAC_VER"), QStringLiteral("H"));
    EXPECT_EQ(t(l, "SENTIDO_ROTACAO"), QStringLiteral("H"));
    EXPECT_EQ(t(l, "TIPO_LINHA_PROPOSTA"), QStringLiteral("B"));
}

// A nozzle diameter typed "1.200" is twelve hundred millimetres: stored as the number read and
// shown back; a catalogue's "80m" shows as its millimetres.
TEST_P(FolhaVerticalBanco, DiametroDoBocalGuardaONumeroLido)
{
    if (!bancoDisponivel())
        return;
    Valores v = preenchida(3);
    v.sucDiametro = QStringLiteral("1.200");
    v.descDiametro = QStringLiteral("250,5");
    teste::gravaLendo(d, kAdministrador, v);
    // The diameter columns hold text, so the stored spelling is what counts: the thousands point
    // is dropped, giving "1200", and the decimal comma stays in "250,5".
    EXPECT_EQ(t(verticais(3), "FLANGE_SUC_DIA_VER"), QStringLiteral("1200"));
    EXPECT_EQ(t(verticais(3), "FLANGE_DESC_DIA_VER"), QStringLiteral("250,5"));
    const Valores lida = carrega(d, kAdministrador, kNum, kVer, 3);
    EXPECT_EQ(lida.sucDiametro, QStringLiteral("1200"));
    EXPECT_EQ(lida.descDiametro, QStringLiteral("250,5"));
    // The trailing m of a catalogue size is dropped, but an inch size passes through unchanged,
    // since its sign is what tells it from millimetres.
    EXPECT_EQ(numeroEmTexto(QStringLiteral("80m")), QStringLiteral("80"));
    EXPECT_EQ(numeroEmTexto(QStringLiteral("3\"")), QStringLiteral("3\""));
}

// A line saved and loaded again shows the values typed; saving it again writes the same.
TEST_P(FolhaVerticalBanco, IdaEVolta)
{
    if (!bancoDisponivel())
        return;
    const Valores v = preenchida(3);
    teste::gravaLendo(d, kAdministrador, v);
    const Valores lida = carrega(d, kAdministrador, kNum, kVer, 3);
    EXPECT_EQ(lida.tag, v.tag);
    EXPECT_EQ(lida.pesoEspecifico, QStringLiteral("1,02"));
    EXPECT_EQ(lida.projInterno, QStringLiteral("372,5"));
    EXPECT_EQ(lida.frequencia, QStringLiteral("50"));
    // This value was not typed: preenchida() does not set it, and the load takes it from the
    // proposal's client.
    EXPECT_EQ(lida.nomeFantasia, QStringLiteral("AGUAS DO VALE"));
    EXPECT_EQ(lida.sentido.indice, 1);
    EXPECT_EQ(lida.conexao(Conexao::Dreno).indice, 0);
    EXPECT_EQ(lida.conexao(Conexao::Agua).indice, 1);
    for (int i = 0; i < kOpcoes; ++i)
        EXPECT_EQ(lida.opcoes[static_cast<size_t>(i)].indice, v.opcoes[static_cast<size_t>(i)].indice) << i;
    // gravacao() turns a sheet into the column and value pairs of the two tables. Building them
    // from the typed sheet and from the loaded one compares whole saves, including columns that
    // have no check of their own here.
    Gravacao a = gravacao(v);
    Gravacao b = gravacao(lida);
    // The pairs are compared by position, so the sizes must agree before b is indexed with a's
    // count. Values are compared as text, and the column name is printed when one differs.
    ASSERT_EQ(a.linha.size(), b.linha.size());
    for (size_t i = 0; i < a.linha.size(); ++i)
        EXPECT_EQ(a.linha[i].second.toString(), b.linha[i].second.toString()) << a.linha[i].first.toStdString();
    ASSERT_EQ(a.familiaRow.size(), b.familiaRow.size());
    for (size_t i = 0; i < a.familiaRow.size(); ++i)
        EXPECT_EQ(a.familiaRow[i].second.toString(), b.familiaRow[i].second.toString())
            << a.familiaRow[i].first.toStdString();
    // Another line loaded afterwards starts clean.
    const Valores nova = carrega(d, kAdministrador, kNum, kVer, 2);
    EXPECT_TRUE(nova.tag.isEmpty());
    EXPECT_TRUE(nova.matlCorpo.isEmpty());
    EXPECT_FALSE(nova.alternativa);
}

// The line the selection made, with the construction form's texts, keeps its options, rotation and
// kind when the sheet loads and saves it; the construction form reads the sheet's texts back.
TEST_P(FolhaVerticalBanco, LinhaDaSelecaoGravadaDeNovo)
{
    if (!bancoDisponivel())
        return;
    // The line's own rotation is "A" while the construction form below is set to horario, so the
    // two tables disagree on purpose and the load has to choose between them.
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, "
             "TAMANHO, TAG, QTD_BOMBAS, FREQUENCIA, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, NPSH_DISPONIVEL, COMB_MATLS, "
             "TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN, SENTIDO_ROTACAO) VALUES (?, ?, 2, 'V', 'A', ?, ?, 'SEL-2', 2, '60', 500, "
             "30, 8, 'VT1', 'A', 1, 'A')",
             {kNum, kVer, kModelo, kTamanho});
    propostas::ConstrucaoVertical c;
    c.bombaTipo = QStringLiteral("VERTICAL TUBULAR");
    c.acionamento = QStringLiteral("MOTOR ELÉTRICO VERTICAL COM EIXO OCO");
    c.rotorTipo = QStringLiteral("ABERTO");
    c.rotorFluxo = QStringLiteral("AXIAL");
    c.mancColLubrif = QStringLiteral("ÓLEO (COM LUBRIFICADOR)");
    c.mancEscoraLubrif = QStringLiteral("ÓLEO");
    c.mancEscoraRefrig = QStringLiteral("SEM");
    c.eixoAcoplados = QStringLiteral("ACOPLADOS COM LUVAS BIPARTIDAS");
    c.eixoTubo = QStringLiteral("COM");
    c.bocaDesc = QStringLiteral("ABAIXO DA PLACA BASE");
    c.vedacao = QStringLiteral("RETENTOR"); // no item on the sheet
    c.vedacaoLiquido = QStringLiteral("COM INJEÇÃO DE LÍQUIDO EXTERNO");
    c.dreno = true;
    c.agua = true;
    c.horario = true;
    // The construction form's save also takes the state read from the line, so that state is read
    // in the same call, just before saving. The VERTICAIS row this leaves is what the sheet loads
    // next.
    propostas::gravaConstrucaoVertical(d, kAdministrador, kNum, kVer, 2, c,
                                       propostas::leConstrucaoVertical(d, kNum, kVer, 2).lido);

    Valores v = carrega(d, kAdministrador, kNum, kVer, 2);
    EXPECT_TRUE(v.alternativa);
    EXPECT_EQ(v.linhaRefAltern, QStringLiteral("1"));
    EXPECT_EQ(v.sentido.indice, 0); // "H" of the VERTICAIS row, not the line's "A"
    // The items expected, in the numeric order of Opcao, which is also the order in which the
    // texts were set above. "VERTICAL TUBULAR" gives 1, "AXIAL" gives 2, "COM" for the protecting
    // tube gives 0, and RETENTOR, which the sheet does not list, gives -1.
    const int esperado[kOpcoes] = {1, 1, 1, 2, 2, 1, 1, 1, 0, 1, -1, 0};
    for (int i = 0; i < kOpcoes; ++i)
        EXPECT_EQ(v.opcoes[static_cast<size_t>(i)].indice, esperado[i]) << i;
    EXPECT_EQ(v.conexao(Conexao::Dreno).indice, 0);
    EXPECT_EQ(v.conexao(Conexao::Manometro).indice, 1);

    v.tag = QStringLiteral("SEL-2B");
    // Saved with no values as loaded (every column written), as a sheet cleared on the line saves.
    Valores nada;
    // The last argument of grava() holds the values to compare with. Here it carries just the read
    // state of the load, so the other fields count as changed and their columns are written.
    // FigurasCalculadasMostradasComSeisCasasEGuardadasInteiras passes the loaded sheet instead and
    // keeps its untouched figures.
    nada.lida = v.lida;
    grava(d, kAdministrador, v, nada);
    const auto l = linha(2);
    const auto f = verticais(2);
    // Saving from the sheet must not turn an alternative line into a basic one, lose its reference
    // or mark it as typed. The rotation does change: the line's "A" gives way to the "H" that was
    // loaded from VERTICAIS.
    EXPECT_EQ(t(l, "TIPO_LINHA_PROPOSTA"), QStringLiteral("A"));
    EXPECT_EQ(l->value("LINHA_REF_ALTERN").toInt(), 1);
    EXPECT_EQ(t(l, "TIPO_SELECAO"), QStringLiteral("A"));
    EXPECT_EQ(t(l, "SENTIDO_ROTACAO"), QStringLiteral("H"));
    EXPECT_EQ(t(f, "SENTIDO_ROTAC_VER"), QStringLiteral("H"));
    // The form's capitals are replaced by the sheet's codes, because each known text was resolved
    // to an item on loading. RETENTOR had no item and goes back as it came.
    EXPECT_EQ(t(f, "BOMBA_TIPO_VER"), QStringLiteral("Vertical tubular"));
    EXPECT_EQ(t(f, "MANC_COL_LUBRIF_VER"), QStringLiteral("Óleo (com lubrificador"));
    EXPECT_EQ(t(f, "EIXO_ACOPLADOS_VER"), QStringLiteral("Com luvas bipartidas"));
    EXPECT_EQ(t(f, "VEDACAO_VER"), QStringLiteral("RETENTOR"));
    EXPECT_EQ(t(f, "VEDACAO_LIQUIDO_VER"), QStringLiteral("Com"));
    EXPECT_EQ(t(f, "CONEXAO_AUX_VER_DRENO"), QStringLiteral("Sim"));
    EXPECT_EQ(t(f, "CONEXAO_AUX_VER_MANOMETRO"), QStringLiteral("Não"));

    // The construction form reads the sheet's texts as its own choices.
    const auto lido = propostas::carregaConstrucaoVertical(d, kNum, kVer, 2);
    // The way back is tested too: "Sim" and "Não" as written by the sheet must become true and
    // false on the construction form, and the sheet's "H" must set horario.
    ASSERT_TRUE(lido);
    EXPECT_TRUE(lido->dreno);
    EXPECT_TRUE(lido->agua);
    EXPECT_FALSE(lido->manometro);
    EXPECT_TRUE(lido->horario);
}

// The figures the selection worked out ("22,685408593762826" hp of a US line's powers, a head, an
// NPSH) are shown to six decimals at most, never fifteen digits cut in a narrow field; the line saved
// untouched keeps them whole, and a figure typed over one is stored as typed.
TEST_P(FolhaVerticalBanco, FigurasCalculadasMostradasComSeisCasasEGuardadasInteiras)
{
    if (!bancoDisponivel())
        return;
    db::exec(d, "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'US' WHERE NUM_PROPOSTA = ?", {kNum});
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, "
             "TAMANHO, TAG, QTD_BOMBAS, FREQUENCIA, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, NPSH_DISPONIVEL, NPSH_REQUERIDO, "
             "POTENCIA_ABSORVIDA_NOMINAL, COMB_MATLS, TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN) VALUES (?, ?, 2, 'V', 'A', ?, ?, "
             "'SEL-2', 2, '60', 2201.5, 98.4, 26.2, 6.5944753528205525, 23.000408593762826, 'VT1', 'B', 2)",
             {kNum, kVer, kModelo, kTamanho});
    // The line's absorbed power is the pump's whole, as the selection stores it; the bowls' is the
    // whole less the bearings'.
    db::exec(d,
             "INSERT INTO VERTICAIS (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, ALTURA_MANOM_NOMINAL, "
             "POTENCIA_ABSORVIDA_TOTAL, POTENCIA_ABSORVIDA_BOMBEADOR, POTENCIA_DISSIP_MANCAIS_VER) VALUES (?, ?, 2, 'V', "
             "146.78037250152, 23.000408593762826, 22.685408593762826, 0.315)",
             {kNum, kVer});
    // The sheet as loaded is kept apart from the copy that is edited, because grava() needs it to
    // tell which fields were changed.
    const Valores carregados = carrega(d, kAdministrador, kNum, kVer, 2);
    Valores v = carregados;
    // Figures the selection works out with the decimals the printed sheet gives them (NPSH
    // required 2, the bowl's and the total power 3); any other to six at most. The bowls' power is
    // the one the printed sheet gives under the same caption, not the line's whole.
    EXPECT_EQ(v.npshRequerido, QStringLiteral("6,59"));
    EXPECT_EQ(v.potenciaBombeador, QStringLiteral("22,685"));
    EXPECT_EQ(v.alturaNominal, QStringLiteral("146,780373"));
    // A figure with fixed decimals keeps its zeros, so 23.0004 shows as "23,000". The nominal head
    // above is rounded at the sixth decimal, from 146.7803725 to "146,780373".
    EXPECT_EQ(v.potenciaTotal, QStringLiteral("23,000"));
    EXPECT_EQ(v.vazao, QStringLiteral("2201,5")); // a figure of fewer decimals as it is

    v.tag = QStringLiteral("SEL-2B");
    // The tag and this power are the two fields changed. The others still show the text they were
    // loaded with, which is how the save knows to leave their stored digits alone.
    v.potenciaTotal = QStringLiteral("23,5");
    grava(d, kAdministrador, v, carregados);
    // The comparison is exact on purpose. A tolerance could hide a figure rewritten from its
    // rounded text, such as 6.59 in place of 6.5944753528205525.
    EXPECT_EQ(n(linha(2), "NPSH_REQUERIDO"), 6.5944753528205525);
    // The line's nominal power is a separate column from the total in VERTICAIS, so typing 23,5
    // over the total leaves this one as it was.
    EXPECT_EQ(n(linha(2), "POTENCIA_ABSORVIDA_NOMINAL"), 23.000408593762826);
    EXPECT_EQ(n(verticais(2), "POTENCIA_ABSORVIDA_BOMBEADOR"), 22.685408593762826);
    EXPECT_EQ(n(verticais(2), "ALTURA_MANOM_NOMINAL"), 146.78037250152);
    EXPECT_EQ(n(verticais(2), "POTENCIA_ABSORVIDA_TOTAL"), 23.5);
}

// The losses a line keeps in metres show in the head unit of its standard (ft under "US"), as every
// page prints them: an untouched save keeps them to the last digit, a typed one goes back to metres.
TEST_P(FolhaVerticalBanco, PerdasNaUnidadeDaAltura)
{
    if (!bancoDisponivel())
        return;
    db::exec(d, "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'US' WHERE NUM_PROPOSTA = ?", {kNum});
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, "
             "TAMANHO, QTD_BOMBAS, FREQUENCIA, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, NPSH_DISPONIVEL, COMB_MATLS, "
             "PERDA_COLUNA_CRIVO) VALUES (?, ?, 2, 'V', 'A', ?, ?, 2, '60', 132, 180, 33, 'VT1', 0.808867269628103)",
             {kNum, kVer, kModelo, kTamanho});
    Valores v = carrega(d, kAdministrador, kNum, kVer, 2);
    EXPECT_EQ(v.unidadePerdas.legenda, QStringLiteral("ft"));
    // One foot is 0.3048 m, so 0.808867 m divided by 0.3048 is 2.65376, shown with three decimals.
    EXPECT_EQ(v.perdas, QStringLiteral("2,654")); // 0,8089 m
    teste::gravaLendo(d, kAdministrador, v);
    // Converting the shown 2,654 ft back would give 0.8089392 m. Finding the first figure to the
    // last digit proves that the untouched field was not converted and written again.
    EXPECT_EQ(n(linha(2), "PERDA_COLUNA_CRIVO"), 0.808867269628103);
    v = carrega(d, kAdministrador, kNum, kVer, 2);
    v.perdas = QStringLiteral("3");
    teste::gravaLendo(d, kAdministrador, v);
    // 3 ft times 0.3048 is 0.9144 m. A small tolerance is allowed because this value comes from a
    // floating-point conversion.
    EXPECT_NEAR(n(linha(2), "PERDA_COLUNA_CRIVO"), 0.9144, 1e-12);
}

// A database refusing the VERTICAIS row: no line, totals unchanged, a message naming the table.
TEST_P(FolhaVerticalBanco, RecusaDaFamiliaDesfazTudo)
{
    if (!bancoDisponivel())
        return;
    linhaExistente();
    const double antes = db::scalar(d, "SELECT QTD_BOMBAS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble();
    ASSERT_DOUBLE_EQ(antes, 2);
    // The refusal is set for inserts into VERTICAIS alone. Whatever the save does to the line's
    // row or the totals is not blocked by it, so it has to be undone together with the failed
    // insert.
    teste::recusa(banco, QStringLiteral("VERTICAIS"), QStringLiteral("INSERT"));
    try {
        teste::gravaLendo(d, kAdministrador, preenchida(1));
        FAIL() << "saved";
    } catch (const FolhaRecusada&) {
        // A refused check is caught apart from a database error: it would mean the save stopped
        // before reaching the table, and the undoing would not have been tested.
        FAIL() << "refused by a check";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("VERTICAIS"))) << e.message().toStdString();
    }
    // Both tables are looked at, since a row left in just one of them would be half a line.
    EXPECT_FALSE(linha(1));
    EXPECT_FALSE(verticais(1));
    EXPECT_DOUBLE_EQ(db::scalar(d, "SELECT QTD_BOMBAS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(), antes);
}

// A number field holding no number stops the save before anything is written.
TEST_P(FolhaVerticalBanco, NumeroInvalidoNaoGravaNada)
{
    if (!bancoDisponivel())
        return;
    Valores v = preenchida(1);
    // The unit after the figure makes the text no number, as "3 m" does in the checks without a
    // database. Here the save itself must run those checks and raise the refusal.
    v.comprHaste = QStringLiteral("13,5 m");
    EXPECT_THROW(teste::gravaLendo(d, kAdministrador, v), FolhaRecusada);
    EXPECT_FALSE(linha(1));
    EXPECT_FALSE(verticais(1));
}

TEST_P(FolhaVerticalBanco, ExcluiDeTodasAsTabelasDaLinha)
{
    if (!bancoDisponivel())
        return;
    linhaExistente();
    teste::gravaLendo(d, kAdministrador, preenchida(1));
    db::exec(d,
             "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
             "ACESSORIO_PARA_BOMBA, QUANTIDADE) VALUES (?, ?, 1, 'V', 'ACIONADOR', 1)",
             {kNum, kVer});
    EXPECT_DOUBLE_EQ(db::scalar(d, "SELECT QTD_BOMBAS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(), 5);
    // exclui() takes the state read from the line, here by its full key including the "V" type. It
    // is read after the accessory went in, so it reflects the line as it stands at the delete.
    exclui(d, kAdministrador, kNum, kVer, 1, leLeitura(d, ChaveLinha{kNum, kVer, 1, QStringLiteral("V")}, Familia::Vertical));
    EXPECT_FALSE(linha(1));
    EXPECT_FALSE(verticais(1));
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);
    EXPECT_DOUBLE_EQ(db::scalar(d, "SELECT QTD_BOMBAS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(), 2);
    EXPECT_TRUE(linha(4));
}

// Lines made outside the tool or of another family are refused at load.
TEST_P(FolhaVerticalBanco, LinhasRecusadasNaCarga)
{
    if (!bancoDisponivel())
        return;
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO) "
             "VALUES (?, ?, 1, 'H', 'A'), (?, ?, 2, 'V', 'F')",
             {kNum, kVer, kNum, kVer});
    // Gives the reason of a refusal, or nothing when the sheet loads. An exception of another type
    // is not caught here and fails the test instead of passing for a refusal.
    auto motivo = [&](int n) -> std::optional<Motivo> {
        try {
            carrega(d, kAdministrador, kNum, kVer, n);
        } catch (const FolhaRecusada& r) {
            return r.recusa().motivo;
        }
        return std::nullopt;
    };
    EXPECT_EQ(motivo(1), Motivo::OutraFamilia);
    EXPECT_EQ(motivo(2), Motivo::ForaDoVortiga);
    EXPECT_FALSE(motivo(3));
}

// The database tests run once for each backend that teste::backends() lists, and nomeBanco puts
// the backend's name in the test's name, so a failure shows which database it came from.
INSTANTIATE_TEST_SUITE_P(Bancos, FolhaVerticalBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
