// The data sheet of a horizontal pump line: the options and their stored codes, the catalogue
// defaults of a size, the load, the checks in order, the values written, the round trip of a line,
// the sense of rotation kept, a refused save that leaves nothing, and the delete of a whole line.
#include "datasheets/Horizontal.h"

#include "db/Sql.h"
#include "proposals/Linhas.h"
#include "session/Relogio.h"
#include "support/GravaLendo.h"
#include "support/Dados.h"
#include "support/Escopo.h"
#include "support/DadosFolhas.h"

#include <QDate>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::folhas;
namespace hz = vortiga::folhas::horizontal;
using teste::conta;
using teste::kAdministrador;

namespace {

// Key and catalogue names shared by the seeding in preenche, by linhaPreenchida and by the queries
// that read rows back. They must stay in step, since the tests find their rows by them.
const QString kNum = QStringLiteral("409FH00001");
const QString kVer = QStringLiteral("0");
const QString kModelo = QStringLiteral("TH-FOLHA");
const QString kTamanho = QStringLiteral("32-160");
// A size that deliberately gets no CONSTRUTIVOS row for kModelo, used to see what the catalogue
// step does when it finds nothing.
const QString kSemRow = QStringLiteral("40-200");

// A filled horizontal line as a user types it.
hz::Valores linhaPreenchida(int linha = 1, bool basica = true)
{
    // Numbers are kept as typed text with a decimal comma, for example "12,5", and become numbers
    // on saving. The fields that verifica demands are filled, so the line passes the checks as it
    // stands and a test can spoil a single field to provoke a single refusal.
    hz::Valores v;
    v.numero = kNum;
    v.versao = kVer;
    v.linha = QString::number(linha);
    v.basica = basica;
    v.linhaRefAltern = basica ? QStringLiteral("0") : QStringLiteral("2");
    v.tag = QStringLiteral("P-101A");
    v.qtdBombas = QStringLiteral("2");
    v.modelo = kModelo;
    v.tamanho = kTamanho;
    v.servico = QStringLiteral("ÁGUA DE REFRIGERAÇÃO");
    v.liquido = QStringLiteral("ÁGUA LIMPA");
    v.temperatura = QStringLiteral("45");
    v.pesoEspecifico = QStringLiteral("1,02");
    v.viscosidade = QStringLiteral("1,5");
    v.viscosidadeUnidade = QStringLiteral("CST");
    v.vazao = QStringLiteral("12,5");
    v.altura = QStringLiteral("30,5");
    v.pressaoSuccao = QStringLiteral("-0,5");
    v.pressaoDescarga = QStringLiteral("3,25");
    v.npshRequerido = QStringLiteral("2,40");
    v.npshDisponivel = QStringLiteral("8,5");
    v.rotacao = QStringLiteral("3500");
    v.rendimento = QStringLiteral("72,5");
    v.potenciaAbsorvida = QStringLiteral("7,25");
    v.motorRecomendado = QStringLiteral("10,00");
    v.amtShutoff = QStringLiteral("38,00");
    v.vazaoMinima = QStringLiteral("3,50");
    v.frequencia = QStringLiteral("60");
    // Diameter, standard, class and position, in that order. The values differ from the
    // catalogue's 50 / DIN / PN16 on purpose: if a save or a load put the catalogue's nozzle in
    // place of the typed one, the comparisons would show it.
    v.succao = {QStringLiteral("65"), QStringLiteral("ANSI"), QStringLiteral("150#"), QStringLiteral("AXIAL")};
    v.descarga = {QStringLiteral("40"), QStringLiteral("ANSI"), QStringLiteral("300#"), QStringLiteral("TOPO")};
    v.diamProjInt = QStringLiteral("152,5");
    v.diamProjExt = QStringLiteral("160");
    // Two of the four cooling flags are set and the other two keep their default false, so the
    // saved row must show a mix of 'S' and 'N'.
    v.resfCxGax = true;
    v.resfPedestal = true;
    v.consumoAgua = QStringLiteral("12");
    v.combinacao = QStringLiteral("AI");
    // Filled by position, so the order of the members matters: the body comes first, the shaft
    // sleeve ("AÇO INOX") second to last and sobreposta ("FERRO") last.
    v.materiais = {QStringLiteral("FERRO FUNDIDO"), QStringLiteral("BRONZE"), QStringLiteral("FOFO"),
                   QStringLiteral("BRONZE"),        QStringLiteral("AÇO 1045"), QStringLiteral("AÇO INOX"),
                   QStringLiteral("FERRO")};
    // Clockwise, while the catalogue row of this size says 'A'. The difference shows which of the
    // two a load or a save has used.
    v.sentido = Escolha::de(hz::sentidoRotacao(), QStringLiteral("H"));
    return v;
}

// Key of a line as the load and the delete take it, with the family letter "H". The line need not
// exist: loading a key without a row gives a new line, not a refusal.
ChaveLinha chave(int linha = 1)
{
    return ChaveLinha{kNum, kVer, linha, QStringLiteral("H")};
}

// Fixture for the tests that need a database. preenche seeds one series with one catalogue size,
// two material combinations and a proposal without lines, so the tests create the lines
// themselves. The three readers below fetch raw rows, which lets a test check what was stored
// without going through carrega.
class FolhaHorizontal : public teste::TesteComBanco {
protected:
    void preenche() override
    {
        const QSqlDatabase b = d();
        teste::insereSerie(b, kModelo, QStringLiteral("H"));
        // The one catalogue row of the model. It uses texts the option lists know, such as 'EM
        // PÉS' and 'ÓLEO', and a sense of rotation opposite to the one linhaPreenchida types. The
        // auxiliary connections alternate between 'S' and 'N', so that swapping two neighbours
        // would be noticed.
        db::exec(b,
                 "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, GD2, FLANGE_SUCCAO_DN1, FLANGE_SUCCAO_NORMA_CON, "
                 "FLANGE_SUCCAO_CLASSE_CON, FLANGE_SUCCAO_POSICAO_CON, FLANGE_DESCARGA_DN2, FLANGE_DESCARGA_NORMA_CON, "
                 "FLANGE_DESCARGA_CLASSE_CON, FLANGE_DESCARGA_POSICAO_CON, NUM_ESTAGIOS_CON, CARCACA_TIPO, "
                 "CARCACA_MONTAGEM, ROTOR_TIPO_CON, ROTOR_ENTRADA, ROTOR_MONTAGEM, ROTOR_FLUXO_CON, DIAM_ROTOR_INTERNO_MAX, "
                 "DIAM_ROTOR_EXTERNO_MAX, DIAM_ROTOR_INTERNO_MIN, DIAM_ROTOR_EXTERNO_MIN, MANCAIS_TIPO, "
                 "MANCAIS_LUBRIFICACAO, COPO_DE_RESSUPRIMENTO, CONEXAO_AUX_RESPIRO, CONEXAO_AUX_DRENO, "
                 "CONEXAO_AUX_GOTEJAMENTO, CONEXAO_AUX_MANOMETRO, CONEXAO_AUX_REFRIG, CONEXAO_AUX_SELAGEM, SENTIDO_ROTACAO) "
                 "VALUES (?, ?, 0.125, '50', 'DIN', 'PN16', 'AXIAL', '32', 'DIN', 'PN16', 'TOPO', 1, 'BIPARTIDA RADIALMENTE', "
                 "'EM PÉS', 'FECHADO', 'SIMPLES', 'EM BALANÇO', 'RADIAL', '120', '169', '130', '150', 'ROLAMENTOS', 'ÓLEO', "
                 "'S', 'S', 'N', 'S', 'N', 'S', 'N', 'A')",
                 {kModelo, kTamanho});
        // The two combinations differ in the body alone, cast iron for "AI" and bronze for "BZ". A
        // lookup that ignored the combination could therefore be caught by CORPO and by no other
        // part. No part is given for sobreposta.
        for (const auto& [comb, corpo] : {std::pair{"AI", "FERRO FUNDIDO"}, std::pair{"BZ", "BRONZE"}})
            teste::insereMateriais(b, kModelo, QLatin1String(comb),
                                   {{"CORPO", corpo}, {"ROTOR", "BRONZE"}, {"EIXO", "AÇO 1045"}, {"ANEL DESG. CORPO", "FOFO"},
                                    {"ANEL DESG. ROTOR", "BRONZE"}, {"LUVA", "AÇO INOX"}, {"GAXETA", "GRAFITE"}});
        // Flows typed in l/s: the base unit is 3.6 times as much.
        teste::PropostaDeTeste{.numero = kNum, .versao = kVer, .padrao = QStringLiteral("SI l/s")}.insere(b);
    }

    // The stored line, or an empty record when there is none. Use isEmpty() to tell a missing row
    // from a row with empty columns; horizontalGravada and proposta below work the same way.
    QSqlRecord linhaGravada(int linha = 1) const
    {
        return db::first(d(), "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                         {kNum, kVer, linha})
            .value_or(QSqlRecord());
    }
    QSqlRecord horizontalGravada(int linha = 1) const
    {
        return db::first(d(), "SELECT * FROM HORIZONTAL WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                         {kNum, kVer, linha})
            .value_or(QSqlRecord());
    }
    QSqlRecord proposta() const
    {
        return db::first(d(), "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?", {kNum, kVer})
            .value_or(QSqlRecord());
    }
};

// Why a save was refused; nothing when it was not.
std::optional<Recusa> recusaDe(const std::function<void()>& f)
{
    // Catches refusals by the checks and nothing else. A database error passes through and fails
    // the calling test, so it cannot be mistaken for a refusal or for a successful save.
    try {
        f();
    } catch (const FolhaRecusada& r) {
        return r.recusa();
    }
    return std::nullopt;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Options: each code and the texts other writers store.

struct CasoOpcao {
    // A pointer to the function and not the list itself: test parameters are created before the
    // tests run, and this way the list is first asked for inside the test body.
    const ListaCodigos& (*lista)();
    const char* guardado;
    // Position expected in the list, or -1 when no item matches. In that case codigo is not used,
    // because the stored text is expected back.
    int indice;
    const char* codigo;
};

// These cases need no database, so the suite stands apart from the FolhaHorizontal fixture and
// runs once, not per backend.
class OpcoesHorizontal : public ::testing::TestWithParam<CasoOpcao> {};

TEST_P(OpcoesHorizontal, CodigoEVariantes)
{
    const CasoOpcao& c = GetParam();
    const ListaCodigos& l = c.lista();
    // Reading and writing are tested as a pair. "EM PES" is found at index 1 and written back as
    // the list's own "EM PÉS", so known variants are brought to one code on saving. "PEDESTAL" is
    // not found, gives -1 and is written back as "PEDESTAL", so saving does not lose an unknown
    // text.
    const Escolha e = Escolha::de(l, QString::fromUtf8(c.guardado));
    EXPECT_EQ(e.indice, c.indice) << c.guardado;
    EXPECT_EQ(e.grava(l), c.indice >= 0 ? QString::fromUtf8(c.codigo) : QString::fromUtf8(c.guardado)) << c.guardado;
}

// Besides the plain codes, the cases cover three sorts of variant: different capitals ("Bipartida
// radialmente"), missing accents ("EM PES", "OLEO") and full words for a letter code ("HORÁRIO"
// for H). Adding an item in the middle of a list shifts the indexes expected here.
INSTANTIATE_TEST_SUITE_P(
    Casos, OpcoesHorizontal,
    ::testing::Values(CasoOpcao{hz::carcacaTipo, "BIPARTIDA AXIALMENTE", 0, "BIPARTIDA AXIALMENTE"},
                      CasoOpcao{hz::carcacaTipo, "Bipartida radialmente", 1, "BIPARTIDA RADIALMENTE"},
                      CasoOpcao{hz::carcacaMontagem, "SUPORTE", 0, "SUPORTE"},
                      CasoOpcao{hz::carcacaMontagem, "EM PÉS", 1, "EM PÉS"},
                      CasoOpcao{hz::carcacaMontagem, "EM PES", 1, "EM PÉS"},
                      CasoOpcao{hz::carcacaMontagem, "LINHA CENTRO", 2, "LINHA CENTRO"},
                      CasoOpcao{hz::rotorTipo, "FECHADO", 0, "FECHADO"},
                      CasoOpcao{hz::rotorTipo, "ABERTO", 1, "ABERTO"},
                      CasoOpcao{hz::rotorTipo, "TUBULAR", 2, "TUBULAR"},
                      CasoOpcao{hz::rotorEntrada, "SIMPLES", 0, "SIMPLES"},
                      CasoOpcao{hz::rotorEntrada, "DUPLA", 1, "DUPLA"},
                      CasoOpcao{hz::rotorMontagem, "EM BALANÇO", 0, "EM BALANÇO"},
                      CasoOpcao{hz::rotorMontagem, "ENTRE MANCAIS", 1, "ENTRE MANCAIS"},
                      CasoOpcao{hz::rotorFluxo, "RADIAL", 0, "RADIAL"},
                      CasoOpcao{hz::rotorFluxo, "MISTO", 1, "MISTO"},
                      CasoOpcao{hz::mancaisTipo, "ROLAMENTOS", 0, "ROLAMENTOS"},
                      CasoOpcao{hz::mancaisTipo, "DESLIZANTES", 1, "DESLIZANTES"},
                      CasoOpcao{hz::mancaisLubrificacao, "ÓLEO", 0, "ÓLEO"},
                      CasoOpcao{hz::mancaisLubrificacao, "OLEO", 0, "ÓLEO"},
                      CasoOpcao{hz::mancaisLubrificacao, "GRAXA", 1, "GRAXA"},
                      CasoOpcao{hz::copoRessuprimento, "S", 0, "S"},
                      CasoOpcao{hz::copoRessuprimento, "N", 1, "N"},
                      CasoOpcao{hz::sentidoRotacao, "H", 0, "H"},
                      CasoOpcao{hz::sentidoRotacao, "A", 1, "A"},
                      CasoOpcao{hz::sentidoRotacao, "HORÁRIO", 0, "H"},
                      CasoOpcao{hz::sentidoRotacao, "ANTI-HORÁRIO", 1, "A"},
                      // A text no item matches chooses nothing and is written back as it stands.
                      CasoOpcao{hz::sentidoRotacao, "X", -1, ""},
                      CasoOpcao{hz::carcacaMontagem, "PEDESTAL", -1, ""}));

// Discharge minus suction, with the suction passed first: 4 - 1,5 = 2,5, and a negative suction
// adds up, 3,25 - (-0,5) = 3,75. If either text is empty or a lone "-", the result is empty and
// not zero, so a half-typed pair shows no difference.
TEST(PressaoDiferencial, SoComDoisNumeros)
{
    EXPECT_EQ(hz::pressaoDiferencial(QStringLiteral("1,5"), QStringLiteral("4")), QStringLiteral("2,5"));
    EXPECT_EQ(hz::pressaoDiferencial(QStringLiteral("-0,5"), QStringLiteral("3,25")), QStringLiteral("3,75"));
    EXPECT_EQ(hz::pressaoDiferencial(QStringLiteral("-"), QStringLiteral("3")), QString());
    EXPECT_EQ(hz::pressaoDiferencial(QStringLiteral("2"), QStringLiteral("-")), QString());
    EXPECT_EQ(hz::pressaoDiferencial(QString(), QStringLiteral("3")), QString());
}

// ---------------------------------------------------------------------------------------------
// Checks.

// The mandatory fields in their order: emptying each field in turn, on a line with the fields
// before it filled, gives its message.
TEST(VerificaHorizontal, ObrigatoriosNaOrdem)
{
    // The pointer to member lets one table both fill a field and blank it, and ties it to the form
    // name that the refusal must report.
    struct Caso {
        QString hz::Valores::*campo;
        const char* nomeCampo;
        const char* mensagem;
    };
    // The order of the rows is the expected order of the checks, because the loop below fills the
    // fields above the current one. A new mandatory field has to be entered at the place where
    // verifica checks it.
    const Caso casos[] = {
        {&hz::Valores::numero, "cbNum_Proposta", "Numero da Proposta obrigatório."},
        {&hz::Valores::versao, "eVersao_Proposta", "Numero da Versão da Proposta obrigatória."},
        {&hz::Valores::linha, "cbLinha_Proposta", "Linha da Proposta obrigatória."},
        {&hz::Valores::modelo, "cbModelo", "Modelo da Bomba obrigatório."},
        {&hz::Valores::tamanho, "cbTamanho", "Tamanho da Bomba obrigatório."},
        {&hz::Valores::qtdBombas, "eQtd_Bombas", "Quantidade de Bombas obrigatória."},
        {&hz::Valores::vazao, "eVazao_Nominal", "Vazão Nominal obrigatória."},
        {&hz::Valores::altura, "eAltura_Manometrica_Total", "Altura Manométrica Total obrigatória."},
        {&hz::Valores::npshDisponivel, "eNpsh_Disponivel", "NPSH Disponível obrigatório."},
        {&hz::Valores::combinacao, "cbComb_Matls", "Combinação de Materiais obrigatória."},
    };
    hz::Valores vazio;
    // The reference is not mandatory: it is emptied here and not filled again, and the first
    // refusal must still be the field of the table.
    vazio.linhaRefAltern.clear();
    for (size_t i = 0; i < std::size(casos); ++i) {
        // Only the fields before this one filled: this one is the first refusal.
        hz::Valores v = vazio;
        const hz::Valores cheio = linhaPreenchida();
        // For i = 3 the number, version and line are copied from the full line and the model stays
        // empty, so the expected message is "Modelo da Bomba obrigatório.". For i = 0 nothing is
        // copied.
        for (size_t j = 0; j < i; ++j)
            v.*casos[j].campo = cheio.*casos[j].campo;
        const auto r = hz::verifica(v).resultado();
        ASSERT_TRUE(r.has_value()) << casos[i].nomeCampo;
        EXPECT_EQ(r->motivo, Motivo::Obrigatorio);
        EXPECT_EQ(r->mensagem.texto(), QString::fromUtf8(casos[i].mensagem));
        EXPECT_EQ(r->campo, QLatin1String(casos[i].nomeCampo));
        // Blanks count as empty.
        hz::Valores b = cheio;
        // The opposite approach to the one above: a full line with one field blank. It shows that
        // this field alone is enough for the refusal, and that two spaces do not count as a value.
        b.*casos[i].campo = QStringLiteral("  ");
        ASSERT_TRUE(hz::verifica(b).resultado().has_value());
        EXPECT_EQ(hz::verifica(b).resultado()->mensagem.texto(), QString::fromUtf8(casos[i].mensagem));
    }
    // The counter-check: the unspoilt line has no refusal, so the ones above come from the emptied
    // fields and not from something else in linhaPreenchida.
    EXPECT_FALSE(hz::verifica(linhaPreenchida()).resultado().has_value());
}

// Numbers that are no numbers are refused with the field; a lone "-" pressure too.
TEST(VerificaHorizontal, NumerosQueNaoSaoNumeros)
{
    struct Caso {
        QString hz::Valores::*campo;
        const char* texto;
        const char* nomeCampo;
    };
    // What counts as a number depends on the field: "2,5" is a proper decimal but is refused as a
    // quantity of pumps, which must be whole. The other texts are malformed anywhere, such as two
    // commas or a comma without digits.
    const Caso casos[] = {
        {&hz::Valores::pressaoSuccao, "-", "ePressao_Succao"},
        {&hz::Valores::pressaoDescarga, "-", "ePressao_Descarga"},
        {&hz::Valores::pesoEspecifico, "1,2,3", "ePeso_Especifico"},
        {&hz::Valores::viscosidade, "1,,5", "eViscosidade"},
        {&hz::Valores::qtdBombas, "2,5", "eQtd_Bombas"},
        {&hz::Valores::linhaRefAltern, "A", "eLinha_Ref_Altern"},
        {&hz::Valores::frequencia, "6x", "Edit1"},
        {&hz::Valores::diamProjInt, "15,2,1", "eRotor_Dia_Proj_Int_Hor"},
        {&hz::Valores::consumoAgua, ",", "eResfriamento_Consumo_Agua_Hor"},
    };
    for (const Caso& c : casos) {
        // Starting from the full line gets past the mandatory checks, so the first refusal is the
        // one about the number.
        hz::Valores v = linhaPreenchida();
        v.*c.campo = QString::fromUtf8(c.texto);
        const auto r = hz::verifica(v).resultado();
        ASSERT_TRUE(r.has_value()) << c.nomeCampo;
        EXPECT_EQ(r->motivo, Motivo::NaoNumero) << c.nomeCampo;
        EXPECT_EQ(r->campo, QLatin1String(c.nomeCampo));
    }
}

// A nozzle's diameter takes millimetres or an inch size as the catalogue writes a threaded nozzle
// (a change of size fills it in); anything else that is no number is refused by the field's name.
TEST(VerificaHorizontal, BocalEmMilimetrosOuPolegadasDoCatalogo)
{
    // The inch mark makes the difference: 1 1/4 with it is accepted here, and without it is
    // refused below. Blanks around the size are tolerated. Both nozzles are set, so the rule is
    // seen to hold for suction and discharge alike.
    for (const char* aceito : {"65", "1 1/4\"", " 2\" ", "1/2\""}) {
        hz::Valores v = linhaPreenchida();
        v.descarga.diametro = QString::fromUtf8(aceito);
        v.succao.diametro = QString::fromUtf8(aceito);
        EXPECT_FALSE(hz::verifica(v).resultado().has_value()) << aceito;
    }
    // An inch mark alone is not enough either, as 7" is refused. "1e3" is there because common
    // number parsers would read it as 1000, which is not something to accept as a diameter.
    for (const char* recusado : {"1e3", "1 1/4", "7\"", "3 pol"}) {
        hz::Valores v = linhaPreenchida();
        v.descarga.diametro = QString::fromUtf8(recusado);
        const auto r = hz::verifica(v).resultado();
        ASSERT_TRUE(r.has_value()) << recusado;
        EXPECT_EQ(r->campo, QStringLiteral("eFlange_Descarga_Diam_Hor")) << recusado;
    }
}

// ---------------------------------------------------------------------------------------------
// Catalogue.

TEST_P(FolhaHorizontal, ListasEConstrutivos)
{
    if (!bancoDisponivel())
        return;
    // Asked with contains() because other models may be in the database; sizes and combinations
    // are compared exactly, since preenche alone supplies those of kModelo.
    EXPECT_TRUE(hz::modelos(d()).contains(kModelo));
    EXPECT_EQ(hz::tamanhos(d(), kModelo), QStringList{kTamanho});
    EXPECT_EQ(hz::combinacoes(d(), kModelo), (QStringList{QStringLiteral("AI"), QStringLiteral("BZ")}));

    const hz::Construtivos c = hz::leConstrutivos(d(), kModelo, kTamanho);
    EXPECT_TRUE(c.existe);
    EXPECT_EQ(c.gd2, QStringLiteral("0,125"));
    hz::Valores v;
    // Copies the catalogue into the form: texts as they stand and options as list positions, for
    // example 'BIPARTIDA RADIALMENTE' becomes index 1. The connections array does not follow the
    // column order of the INSERT: cooling, stored as 'S', sits at index 3, ahead of the pressure
    // gauge ('N') at index 4.
    hz::aplicaConstrutivos(v, c);
    EXPECT_EQ(v.gd2, QStringLiteral("0,125"));
    EXPECT_EQ(v.succao.diametro, QStringLiteral("50"));
    EXPECT_EQ(v.descarga.posicao, QStringLiteral("TOPO"));
    EXPECT_EQ(v.numEstagios, QStringLiteral("1"));
    EXPECT_EQ(v.carcacaTipo.indice, 1);
    EXPECT_EQ(v.carcacaMontagem.indice, 1); // "EM PÉS"
    EXPECT_EQ(v.rotorTipo.indice, 0);
    EXPECT_EQ(v.rotorMontagem.indice, 0);
    EXPECT_EQ(v.mancaisLubrificacao.indice, 0); // "ÓLEO"
    EXPECT_EQ(v.copo.indice, 0);
    EXPECT_EQ(v.diamMaxExt, QStringLiteral("169"));
    EXPECT_EQ(v.diamMinInt, QStringLiteral("130"));
    // Respiro, dreno, gotejamento, refrigeração, manômetro, selagem.
    EXPECT_EQ(v.conexoes, (std::array<bool, hz::kConexoes>{true, false, true, true, false, false}));
    EXPECT_EQ(v.sentido.indice, 1);

    // A size without a row: empty texts and GD2 zero with three decimals; the options stay.
    const hz::Construtivos s = hz::leConstrutivos(d(), kModelo, kSemRow);
    EXPECT_FALSE(s.existe);
    // Applied over the values of the previous size, not over fresh ones, which is the situation
    // after a change of size. Texts such as diameters and stages are overwritten with nothing, so
    // that figures of the old size do not linger, while carcacaTipo keeps its index 1.
    hz::aplicaConstrutivos(v, s);
    EXPECT_EQ(v.gd2, QStringLiteral("0,000"));
    EXPECT_EQ(v.succao.diametro, QString());
    EXPECT_EQ(v.numEstagios, QString());
    EXPECT_EQ(v.diamMaxExt, QString());
    EXPECT_EQ(v.carcacaTipo.indice, 1);
}

// A size whose catalogue writes a threaded nozzle in inches: what the change of size fills in is
// saved as it stands, as the pages print it.
TEST_P(FolhaHorizontal, BocalEmPolegadasDoCatalogoGravado)
{
    if (!bancoDisponivel())
        return;
    // This model and size are not inserted by preenche, so the test depends on the catalogue data
    // the test database comes with. The ASSERT stops it with a clear cause if that row is gone.
    const hz::Construtivos c = hz::leConstrutivos(d(), QStringLiteral("TORVEGOLT"), QStringLiteral("TV-20"));
    ASSERT_TRUE(c.existe);
    hz::Valores v = linhaPreenchida(1, false);
    v.descarga.diametro = c.descarga.diametro;
    EXPECT_EQ(v.descarga.diametro, QStringLiteral("1 1/4\""));
    // The save runs the checks too, so this also shows that a diameter with an inch mark taken
    // from the catalogue gets past them.
    teste::gravaLendo(d(), kAdministrador, v);
    EXPECT_EQ(horizontalGravada().value("FLANGE_DESCARGA_DIAM_HOR").toString().trimmed(), QStringLiteral("1 1/4\""));
}

TEST_P(FolhaHorizontal, MateriaisPorNomeDaPeca)
{
    if (!bancoDisponivel())
        return;
    // "BZ" is asked for because its body is bronze; the "AI" rows would give "FERRO FUNDIDO". The
    // parts are matched by name, "ANEL DESG. CORPO" going to anelCorpo and "ANEL DESG. ROTOR" to
    // anelRotor, which hold different materials here so that a mix-up shows.
    const hz::Materiais m = hz::materiais(d(), kModelo, QStringLiteral("BZ"));
    EXPECT_EQ(m.corpo, QStringLiteral("BRONZE"));
    EXPECT_EQ(m.rotor, QStringLiteral("BRONZE"));
    EXPECT_EQ(m.eixo, QStringLiteral("AÇO 1045"));
    EXPECT_EQ(m.anelCorpo, QStringLiteral("FOFO"));
    EXPECT_EQ(m.anelRotor, QStringLiteral("BRONZE"));
    EXPECT_EQ(m.luva, QStringLiteral("AÇO INOX"));
    EXPECT_EQ(m.sobreposta, QString()); // typed, never from the catalogue
}

// ---------------------------------------------------------------------------------------------
// Save, load, delete.

TEST_P(FolhaHorizontal, ValoresGravados)
{
    if (!bancoDisponivel())
        return;
    // An alternative line, so that the type, the reference and the pump total further down differ
    // from those of a basic line. The helper returns the key it saved under.
    const ChaveLinha k = teste::gravaLendo(d(), kAdministrador, linhaPreenchida(1, false)).chave;
    EXPECT_EQ(k.linha, 1);
    const QSqlRecord l = linhaGravada();
    ASSERT_FALSE(l.isEmpty());
    // A new line saved from the sheet gets 'M'. A line that already came from the selection keeps
    // its 'A', as LinhaSemLinhaDaFamilia shows.
    EXPECT_EQ(l.value("TIPO_SELECAO").toString(), QStringLiteral("M"));
    EXPECT_EQ(l.value("TIPO_DATASHEET").toString(), QStringLiteral("H"));
    // The six factors must be stored as 1 for a typed line; leaving them null or zero would be a
    // different row.
    for (const char* f : {"FQ", "FR", "FH1", "FH2", "FH3", "FH4"})
        EXPECT_DOUBLE_EQ(l.value(f).toDouble(), 1.0) << f;
    // VAZAO_NOMINAL keeps the figure as typed in the proposal's unit, and QC holds the same flow
    // in the base unit: 12.5 l/s is 45 m³/h. The head needs no conversion here, so HC equals the
    // typed 30.5.
    EXPECT_DOUBLE_EQ(l.value("VAZAO_NOMINAL").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(l.value("QC").toDouble(), 12.5 * 3.6); // l/s into m³/h
    EXPECT_DOUBLE_EQ(l.value("HC").toDouble(), 30.5);
    // One typed field, the specific weight "1,02", is written to two columns, and both must agree.
    EXPECT_DOUBLE_EQ(l.value("DENSIDADE").toDouble(), 1.02);
    EXPECT_DOUBLE_EQ(l.value("PESO_ESPECIFICO").toDouble(), 1.02);
    EXPECT_DOUBLE_EQ(l.value("ROTACAO_CURVA").toDouble(), 3500);
    EXPECT_EQ(l.value("TIPO_LINHA_PROPOSTA").toString(), QStringLiteral("A"));
    EXPECT_EQ(l.value("LINHA_REF_ALTERN").toInt(), 2);
    EXPECT_EQ(l.value("SENTIDO_ROTACAO").toString(), QStringLiteral("H"));
    EXPECT_EQ(l.value("DATA_LINHA").toDate(), relogio::hoje());
    EXPECT_EQ(l.value("QTD_BOMBAS").toInt(), 2);
    const QSqlRecord h = horizontalGravada();
    ASSERT_FALSE(h.isEmpty());
    EXPECT_EQ(h.value("TIPO_DATASHEET").toString(), QStringLiteral("H"));
    // The four cooling flags are stored as 'S' or 'N', not as null for the unset ones.
    EXPECT_EQ(h.value("RESF_CX_GAX_HOR").toString(), QStringLiteral("S"));
    EXPECT_EQ(h.value("RESF_AP_GAX").toString(), QStringLiteral("N"));
    EXPECT_EQ(h.value("RESF_SUPORTE_HOR").toString(), QStringLiteral("N"));
    EXPECT_EQ(h.value("RESF_PEDESTAL_HOR").toString(), QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(h.value("ROTOR_DIA_PROJ_INT_HOR").toDouble(), 152.5);
    EXPECT_DOUBLE_EQ(h.value("ROTOR_DIA_PROJ_EXT_HOR").toDouble(), 160);
    EXPECT_DOUBLE_EQ(h.value("RESFRIAMENTO_CONSUMO_AGUA_HOR").toDouble(), 12);
    EXPECT_EQ(h.value("FLANGE_SUCCAO_DIAM_HOR").toString(), QStringLiteral("65"));
    EXPECT_EQ(h.value("MATL_LUVA_PROTETORA_EIXO_HOR").toString(), QStringLiteral("AÇO INOX"));
    EXPECT_EQ(h.value("FLANGE_DESCARGA_CLASSE_HOR").toString(), QStringLiteral("300#"));
    EXPECT_EQ(h.value("MATL_SOBREPOSTA_HOR").toString(), QStringLiteral("FERRO"));
    // The totals count the pumps of the basic lines only.
    EXPECT_EQ(proposta().value("QTD_BOMBAS_PROPOSTA").toInt(), 0);

    // The reference field left empty is written as 0.
    hz::Valores b = linhaPreenchida(2);
    // The second line is a basic one with two pumps. The total goes from 0 to 2, not to 4, since
    // the alternative line saved before still does not count.
    b.basica = true;
    b.linhaRefAltern.clear();
    teste::gravaLendo(d(), kAdministrador, b);
    EXPECT_EQ(linhaGravada(2).value("TIPO_LINHA_PROPOSTA").toString(), QStringLiteral("B"));
    EXPECT_EQ(linhaGravada(2).value("LINHA_REF_ALTERN").toInt(), 0);
    EXPECT_EQ(proposta().value("QTD_BOMBAS_PROPOSTA").toInt(), 2);
}

// A filled line saved and opened again shows the values typed; saving it again changes nothing.
TEST_P(FolhaHorizontal, IdaEVolta)
{
    if (!bancoDisponivel())
        return;
    // An alternative line with reference 2, so that neither the type nor the reference can come
    // back right merely by being the default.
    const hz::Valores v = linhaPreenchida(1, false);
    teste::gravaLendo(d(), kAdministrador, v);
    const hz::Valores lido = hz::carrega(d(), kAdministrador, chave());
    // Compared as text, so the formatting has to survive as well as the value: "2,40" and "10,00"
    // must come back with their zeros. The label is there to name the field in a failure.
    const std::pair<const char*, QString hz::Valores::*> textos[] = {
        {"tag", &hz::Valores::tag},
        {"qtd", &hz::Valores::qtdBombas},
        {"ref", &hz::Valores::linhaRefAltern},
        {"modelo", &hz::Valores::modelo},
        {"tamanho", &hz::Valores::tamanho},
        {"servico", &hz::Valores::servico},
        {"liquido", &hz::Valores::liquido},
        {"temperatura", &hz::Valores::temperatura},
        {"peso", &hz::Valores::pesoEspecifico},
        {"viscosidade", &hz::Valores::viscosidade},
        {"unidade", &hz::Valores::viscosidadeUnidade},
        {"vazao", &hz::Valores::vazao},
        {"altura", &hz::Valores::altura},
        {"succao", &hz::Valores::pressaoSuccao},
        {"descarga", &hz::Valores::pressaoDescarga},
        {"npshr", &hz::Valores::npshRequerido},
        {"npshd", &hz::Valores::npshDisponivel},
        {"rotacao", &hz::Valores::rotacao},
        {"rendimento", &hz::Valores::rendimento},
        {"potencia", &hz::Valores::potenciaAbsorvida},
        {"motor", &hz::Valores::motorRecomendado},
        {"shutoff", &hz::Valores::amtShutoff},
        {"vazaoMinima", &hz::Valores::vazaoMinima},
        {"frequencia", &hz::Valores::frequencia},
        {"projInt", &hz::Valores::diamProjInt},
        {"projExt", &hz::Valores::diamProjExt},
        {"consumo", &hz::Valores::consumoAgua},
        {"comb", &hz::Valores::combinacao},
    };
    for (const auto& [nome, campo] : textos) {
        // The shut-off head and the minimum flow show with the one decimal the printed sheet gives them.
        const bool umaCasa = campo == &hz::Valores::amtShutoff || campo == &hz::Valores::vazaoMinima;
        // For the two rounded fields the expectation is rounded in the same way before comparing:
        // "3,50" typed is expected with one decimal on loading. The rest must match exactly.
        EXPECT_EQ(lido.*campo, umaCasa ? folhas::arredondado(v.*campo, 1) : v.*campo) << nome;
    }
    EXPECT_EQ(lido.basica, v.basica);
    EXPECT_EQ(lido.succao.diametro, v.succao.diametro);
    EXPECT_EQ(lido.succao.classe, v.succao.classe);
    EXPECT_EQ(lido.descarga.posicao, v.descarga.posicao);
    EXPECT_EQ(lido.materiais.corpo, v.materiais.corpo);
    EXPECT_EQ(lido.materiais.luva, v.materiais.luva);
    EXPECT_EQ(lido.materiais.sobreposta, v.materiais.sobreposta);
    EXPECT_EQ(lido.resfCxGax, true);
    EXPECT_EQ(lido.resfApGax, false);
    EXPECT_EQ(lido.resfPedestal, true);
    EXPECT_EQ(lido.sentido.indice, 0);
    // The catalogue data of the size (not stored) come with it.
    EXPECT_EQ(lido.gd2, QStringLiteral("0,125"));
    EXPECT_EQ(lido.carcacaMontagem.indice, 1);

    // Saved again as loaded: the same rows.
    const QSqlRecord antes = linhaGravada();
    // Saves what was loaded, not what was typed. The two fields shown with one decimal hold 38 and
    // 3.5, which one decimal represents exactly, so the rounding in the form does not alter the
    // stored figures.
    teste::gravaLendo(d(), kAdministrador, lido);
    const QSqlRecord depois = linhaGravada();
    // Goes through the columns by index, so columns added to LINHA_PROPOSTA later are compared
    // too. Both records come from the same SELECT *, which keeps the positions equal.
    for (int i = 0; i < antes.count(); ++i)
        EXPECT_EQ(depois.value(i), antes.value(i)) << antes.fieldName(i).toStdString();
}

// A load starts from fresh values: nothing of the line loaded before stays.
TEST_P(FolhaHorizontal, CargaNaoLevaNadaDaLinhaAnterior)
{
    if (!bancoDisponivel())
        return;
    teste::gravaLendo(d(), kAdministrador, linhaPreenchida());
    const hz::Valores nova = hz::carrega(d(), kAdministrador, chave(3));
    EXPECT_EQ(nova.linha, QStringLiteral("3"));
    EXPECT_TRUE(nova.tag.isEmpty());
    EXPECT_TRUE(nova.succao.diametro.isEmpty());
    EXPECT_FALSE(nova.resfCxGax);
    EXPECT_TRUE(nova.consumoAgua.isEmpty());
    EXPECT_EQ(nova.sentido.indice, -1);
    EXPECT_TRUE(nova.basica);

    hz::Valores limpo = linhaPreenchida();
    // Clearing keeps the proposal number and the line number, so the user stays on the same line,
    // and puts the reference back to "0" instead of leaving it empty.
    hz::limpa(limpo);
    EXPECT_EQ(limpo.numero, kNum);
    EXPECT_EQ(limpo.linha, QStringLiteral("1"));
    EXPECT_TRUE(limpo.frequencia.isEmpty());
    EXPECT_TRUE(limpo.succao.diametro.isEmpty());
    EXPECT_FALSE(limpo.resfCxGax);
    EXPECT_EQ(limpo.linhaRefAltern, QStringLiteral("0"));
}

// The sense of rotation: the line's own, the catalogue's for a line without one, kept when none is
// chosen; a stored text no item matches is written back unchanged.
TEST_P(FolhaHorizontal, SentidoDeRotacao)
{
    if (!bancoDisponivel())
        return;
    // A line made by the selection on the size ("A" in the catalogue) but stored clockwise.
    db::exec(d(),
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_SELECAO, TIPO_DATASHEET, MODELO, "
             "TAMANHO, QTD_BOMBAS, COMB_MATLS, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, NPSH_DISPONIVEL, SENTIDO_ROTACAO) "
             "VALUES (?, ?, 1, 'A', 'H', ?, ?, 1, 'AI', 10, 20, 5, 'H')",
             {kNum, kVer, kModelo, kTamanho});
    // Both sources have a value here, 'H' in the line and 'A' in the catalogue. Index 0 shows that
    // the line's own wins.
    hz::Valores v = hz::carrega(d(), kAdministrador, chave(1));
    EXPECT_EQ(v.sentido.indice, 0);
    // With index -1 the save falls back on guardado, the text the choice was read from. Here that
    // is "H", so opening a line and saving it without a choice does not wipe what was stored.
    v.sentido.indice = -1; // none chosen
    v.sentido.guardado = QStringLiteral("H");
    teste::gravaLendo(d(), kAdministrador, v);
    EXPECT_EQ(linhaGravada(1).value("SENTIDO_ROTACAO").toString(), QStringLiteral("H"));

    // A line without one shows the catalogue's.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET SENTIDO_ROTACAO = NULL WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum});
    // With the column null there is nothing of the line's own to show, so the load takes the
    // catalogue's 'A', index 1.
    EXPECT_EQ(hz::carrega(d(), kAdministrador, chave(1)).sentido.indice, 1);

    // A stored text no item matches: nothing chosen, written back unchanged.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET SENTIDO_ROTACAO = 'X' WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum});
    // 'X' is a value, even if no item matches it, so the catalogue does not step in as it did for
    // null. The text travels in guardado through the load and the save.
    const hz::Valores x = hz::carrega(d(), kAdministrador, chave(1));
    EXPECT_EQ(x.sentido.indice, -1);
    teste::gravaLendo(d(), kAdministrador, x);
    EXPECT_EQ(linhaGravada(1).value("SENTIDO_ROTACAO").toString(), QStringLiteral("X"));

    // A new line with no sense chosen and none in the catalogue stores none (no default "A").
    hz::Valores n = linhaPreenchida(2);
    // A default Escolha has neither an index nor a stored text. The save takes the sense from the
    // values it is given and does not look it up for this size, so the column ends up null.
    n.sentido = Escolha{};
    teste::gravaLendo(d(), kAdministrador, n);
    EXPECT_TRUE(linhaGravada(2).value("SENTIDO_ROTACAO").isNull());
}

// A line of the selection without its HORIZONTAL row loads its line and the catalogue; the save
// then writes the row.
TEST_P(FolhaHorizontal, LinhaSemLinhaDaFamilia)
{
    if (!bancoDisponivel())
        return;
    // The line has an empty TIPO_DATASHEET and no HORIZONTAL row. An empty letter must be accepted
    // as a line not yet given to a family, unlike the 'V' that RecusasNaoGravamNada uses.
    db::exec(d(),
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_SELECAO, TIPO_DATASHEET, MODELO, "
             "TAMANHO, QTD_BOMBAS, COMB_MATLS, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, NPSH_DISPONIVEL, TAG) "
             "VALUES (?, ?, 1, 'A', '', ?, ?, 1, 'AI', 10, 20, 5, 'B-7')",
             {kNum, kVer, kModelo, kTamanho});
    const hz::Valores v = hz::carrega(d(), kAdministrador, chave(1));
    EXPECT_EQ(v.tag, QStringLiteral("B-7"));
    EXPECT_EQ(v.succao.diametro, QStringLiteral("50")); // the catalogue's
    teste::gravaLendo(d(), kAdministrador, v);
    // The nozzle shown from the catalogue becomes the line's own on saving: "50" is now stored in
    // HORIZONTAL. The save also fills in the letter "H" but leaves TIPO_SELECAO at 'A', so the
    // line is still known as one made by the selection.
    EXPECT_EQ(horizontalGravada().value("FLANGE_SUCCAO_DIAM_HOR").toString(), QStringLiteral("50"));
    EXPECT_EQ(linhaGravada().value("TIPO_DATASHEET").toString(), QStringLiteral("H"));
    EXPECT_EQ(linhaGravada().value("TIPO_SELECAO").toString(), QStringLiteral("A"));
}

// Refused lines and checks: nothing written.
TEST_P(FolhaHorizontal, RecusasNaoGravamNada)
{
    if (!bancoDisponivel())
        return;
    db::exec(d(),
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_SELECAO, TIPO_DATASHEET) "
             "VALUES (?, ?, 2, 'F', 'H')",
             {kNum, kVer});
    db::exec(d(),
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_SELECAO, TIPO_DATASHEET) "
             "VALUES (?, ?, 3, 'A', 'V')",
             {kNum, kVer});
    auto r = recusaDe([&] { hz::carrega(d(), kAdministrador, chave(2)); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->motivo, Motivo::ForaDoVortiga);
    r = recusaDe([&] { hz::carrega(d(), kAdministrador, chave(3)); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->motivo, Motivo::OutraFamilia);
    EXPECT_EQ(r->mensagem.texto(), QStringLiteral("TipoDataSheet não é Horizontal."));
    r = recusaDe([&] { teste::gravaLendo(d(), kAdministrador, linhaPreenchida(3)); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->motivo, Motivo::OutraFamilia);

    // A lone "-" pressure is refused before anything is written.
    hz::Valores v = linhaPreenchida(1);
    v.pressaoDescarga = QStringLiteral("-");
    r = recusaDe([&] { teste::gravaLendo(d(), kAdministrador, v); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->motivo, Motivo::NaoNumero);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum}), 0);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum}), 0);

    // A user whose role does not reach the proposal.
    const propostas::Autor outro{QStringLiteral("outro"), QStringLiteral("O"), QStringLiteral("77")};
    // Same values as a save that succeeds for kAdministrador elsewhere, so the author is the one
    // difference and access the one possible reason.
    r = recusaDe([&] { teste::gravaLendo(d(), outro, linhaPreenchida(1)); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->motivo, Motivo::SemAcesso);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum}), 0);
}

// The database refusing the HORIZONTAL row: no line, the totals unchanged, a message naming the step.
TEST_P(FolhaHorizontal, RecusaDaLinhaDaFamiliaDesfazTudo)
{
    if (!bancoDisponivel())
        return;
    // This save has to come before the trigger is installed, as it needs its own HORIZONTAL
    // insert. It gives the proposal a total of two pumps, so unchanged totals mean more than zeros
    // staying zeros.
    teste::gravaLendo(d(), kAdministrador, linhaPreenchida(1));
    const QSqlRecord totais = proposta();
    // From here on the database itself refuses inserts into HORIZONTAL, something the checks
    // cannot foresee. The failure thus comes in the middle of a save and not before it.
    teste::recusa(banco, QStringLiteral("HORIZONTAL"), QStringLiteral("INSERT"));
    QString mensagem;
    bool doGatilho = false;
    // Three outcomes are told apart: no error, a refusal by the checks, and the database error
    // that is wanted. The first two are failures, because neither would exercise the rollback.
    try {
        teste::gravaLendo(d(), kAdministrador, linhaPreenchida(2));
        ADD_FAILURE() << "saved without an error";
    } catch (const FolhaRecusada&) {
        ADD_FAILURE() << "refused by a check";
    } catch (const db::DbError& e) {
        mensagem = e.message();
        doGatilho = teste::recusaDoGatilho(e, QStringLiteral("gravacao recusada"));
    }
    EXPECT_TRUE(mensagem.contains(QStringLiteral("HORIZONTAL"))) << mensagem.toStdString();
    EXPECT_TRUE(doGatilho) << mensagem.toStdString();
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {kNum}), 0);
    const QSqlRecord depois = proposta();
    for (int i = 0; i < totais.count(); ++i)
        EXPECT_EQ(depois.value(i), totais.value(i)) << totais.fieldName(i).toStdString();
}

// The delete of a line with rows in every line table removes them all and recomputes the totals.
TEST_P(FolhaHorizontal, ExclusaoDeTodasAsTabelas)
{
    if (!bancoDisponivel())
        return;
    teste::gravaLendo(d(), kAdministrador, linhaPreenchida(1));
    teste::gravaLendo(d(), kAdministrador, linhaPreenchida(2));
    // Every line table but the two the save wrote (the head-loss tables where the database has them).
    QStringList tabelas;
    // Taken from the list the delete itself uses, so a table added there is covered here without a
    // change. Tables that this database does not have are skipped, as an INSERT into them would
    // fail.
    for (const QString& t : tabelasExclusaoLinha())
        if (t != QLatin1String("LINHA_PROPOSTA") && t != QLatin1String("HORIZONTAL") && db::tableExists(d(), t))
            tabelas << t;
    // A lower bound, because the number depends on which tables exist. Without it an empty list
    // would let the test pass while checking hardly anything.
    ASSERT_GE(tabelas.size(), 8);
    for (const QString& t : tabelas) {
        const QSqlRecord rec = db::tableRecord(d(), t);
        QStringList colunas, marcas;
        QVariantList valores;
        for (int i = 0; i < rec.count(); ++i) {
            const QString nome = rec.fieldName(i).toUpper();
            const int tipo = rec.field(i).metaType().id();
            QVariant valor;
            if (nome == QLatin1String("NUM_PROPOSTA"))
                valor = kNum;
            else if (nome == QLatin1String("VERSAO_PROPOSTA"))
                valor = kVer;
            else if (nome == QLatin1String("LINHA_PROPOSTA"))
                valor = 1;
            else if (tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::Double)
                valor = 1;
            else if (tipo == QMetaType::QDate || tipo == QMetaType::QDateTime)
                valor = QDate(2024, 3, 9);
            else
                valor = QStringLiteral("1");
            colunas << rec.fieldName(i);
            marcas << QStringLiteral("?");
            valores << valor;
        }
        // Table and column names cannot be bound as parameters, so they are put into the statement
        // text, while the values are bound. The three lists grow together in the loop above, which
        // keeps placeholders and values matched.
        db::exec(d(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t, colunas.join(','), marcas.join(',')), valores);
    }
    EXPECT_EQ(proposta().value("QTD_BOMBAS_PROPOSTA").toInt(), 4);
    // The delete takes a reading of the line along with the key. It is made here, after the extra
    // rows went in, so it describes the line as it stands at the moment of the delete.
    hz::exclui(d(), kAdministrador, chave(1), leLeitura(d(), chave(1), Familia::Horizontal));
    for (const QString& t : tabelas + QStringList{QStringLiteral("HORIZONTAL"), QStringLiteral("LINHA_PROPOSTA")})
        EXPECT_EQ(conta(d(),
                        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = 1")
                            .arg(t),
                        {kNum, kVer}),
                  0)
            << t.toStdString();
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {kNum}), 1);
    EXPECT_EQ(proposta().value("QTD_BOMBAS_PROPOSTA").toInt(), 2);
}

// The dictionary row of the header caption "# Tag" is a row, not a comment.
TEST_P(FolhaHorizontal, DicionarioComLinhaQueComecaComCerquilha)
{
    if (!bancoDisponivel())
        return;
    EXPECT_EQ(db::scalar(d(), "SELECT DIC_INGLES FROM DICIONARIO WHERE DIC_PORTUGUES = ?", {QStringLiteral("# Tag")}).toString(),
              QStringLiteral("# Tag"));
    // The other half of the rule: a heading that starts with "# Dictionary" must not have become a
    // row. Together the two checks show that a leading "#" alone does not decide whether a line is
    // a comment.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM DICIONARIO WHERE DIC_PORTUGUES LIKE '# Dictionary%'"), 0);
}

// Runs the FolhaHorizontal tests once per available backend. The TEST cases and OpcoesHorizontal
// above are not part of it, as they work on values in memory.
INSTANTIATE_TEST_SUITE_P(Bancos, FolhaHorizontal, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
