// The submersible data sheet: the checks of a save in order with their bounds, the poles of the
// rated speed, the codes of every option, what a save writes, the round trip of a line, what an
// existing line keeps, refused loads and saves that leave nothing written, and the delete of a line
// from every line table; on SQLite and (when configured) PostgreSQL.
#include "datasheets/Submersivel.h"
#include "db/Sql.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/GravaLendo.h"
#include "support/Dados.h"
#include "support/Escopo.h"
#include "support/TesteBanco.h"
#include "support/DadosFolhas.h"

#include <QDate>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <functional>

using namespace vortiga;
using namespace vortiga::folhas;
using namespace vortiga::folhas::submersivel;
using teste::conta;
using teste::kAdministrador;

namespace {

// The proposal number, version and series under which the fixture inserts its rows and with which
// cheia() fills its sheet. Both sides must use the same three values, or the loads and the SELECTs
// below would look for a proposal the fixture never created.
const QString kNum = QStringLiteral("T7001");
const QString kVer = QStringLiteral("0");
const QString kSerie = QStringLiteral("FB-SUB");

// Literals with accents must go through this helper. In UTF-8 a letter such as "Á" takes two
// bytes, and a Latin-1 conversion would turn it into two characters that match no stored text.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The family in the key is B whatever the stored line holds. RecusasNaCarga depends on that: it
// stores lines of other families and expects the load by this key to refuse them.
ChaveLinha chave(int linha)
{
    return {kNum, kVer, linha, QStringLiteral("B")};
}

// A sheet with every field filled in, valid, for line `linha` of the test proposal (size S100).
Folha cheia(int linha = 2)
{
    // The sheet has to pass verifica as it stands, since the tests below break one thing at a time
    // and attribute the refusal to it. Decimals are typed with a comma, as the sheet shows them,
    // and come back from the database as 1.05, 35.25 and so on.
    Folha f;
    Pagina1& p = f.p1;
    p.numero = kNum;
    p.versao = kVer;
    // The line number comes first in the item text, and the check needs it there: "2 _ " passes,
    // while "x _ B" is refused. The part after the underscore is left empty because a line not yet
    // saved has no family.
    p.item = QStringLiteral("%1 _ ").arg(linha);
    p.referencia = QString::number(linha);
    p.tag = QStringLiteral("B-101");
    p.qtd = QStringLiteral("2");
    p.modelo = kSerie;
    p.tamanho = QStringLiteral("S100");
    p.liquido = u("ÁGUA SERVIDA");
    p.temperatura = QStringLiteral("40");
    p.pesoEspecifico = QStringLiteral("1,05");
    p.viscosidade = QStringLiteral("1,5");
    p.vazao = QStringLiteral("120,5");
    p.altura = QStringLiteral("35,25");
    // The submergence, the flanges, the stages and the rotor diameters repeat what preenche puts
    // in the catalogue for size S100. IdaEVolta compares them after a load, so a change on one
    // side needs the same change on the other.
    p.submergencia = QStringLiteral("1200");
    // The speed has to agree with the poles and the frequency of page 3, because a load derives
    // the poles again from the speed: 1750 rpm at 60 Hz gives 4, the value set below.
    p.rotacao = QStringLiteral("1750");
    p.rendimento = QStringLiteral("72,5");
    p.potenciaAbsorvida = QStringLiteral("25,3");
    p.motorRecomendado = QStringLiteral("30");
    p.amtShutoff = QStringLiteral("48,5");
    p.vazaoMinima = QStringLiteral("30");
    Pagina2& q = f.p2;
    q.bomba = {QStringLiteral("100"), QStringLiteral("ANSI B16.5"), QStringLiteral("150#"), QStringLiteral("Vertical")};
    q.curva = {QStringLiteral("100m"), QStringLiteral("DIN 2576"), QStringLiteral("PN10"), QStringLiteral("Horizontal")};
    q.numEstagios = QStringLiteral("1");
    // Choices are positions in the option lists, counted from zero: casing 0 is written as
    // RADIALMENTE, mounting 1 as MÓVEL and rotor type 2 as VORTEX. Reordering a list would
    // silently change what these numbers save.
    q.carcaca.indice = 0;
    q.montagem.indice = 1;
    q.rotorTipo.indice = 2;
    q.rotorEntrada.indice = 0;
    q.rotorFluxo.indice = 0;
    q.diamMax = QStringLiteral("250");
    q.diamMin = QStringLiteral("180");
    q.projeto = QStringLiteral("230");
    q.vedacaoSuperior.indice = 1;
    q.vedacaoInferior.indice = 0;
    Pagina3& r = f.p3;
    r.numPolos = QStringLiteral("4");
    r.tensao = QStringLiteral("380");
    r.frequencia = QStringLiteral("60");
    // Page 3 repeats the operating temperature of page 1. After a load IdaEVolta compares it with
    // the field of page 1, so the two must not diverge here.
    r.temperatura = p.temperatura;
    r.tipoPartida = QStringLiteral("DIRETA");
    r.matlCorpo = u("FERRO FUNDIDO");
    r.matlRotorBomba = u("BRONZE");
    r.matlEixo = u("AÇO INOX 420");
    r.matlLuva = u("AÇO INOX 316");
    return f;
}

// ---------------------------------------------------------------------------------------------
// Checks in order

struct CasoVerificacao {
    const char* nome;
    // Applied to a fresh copy of the valid sheet, so what it changes is the sole reason for a
    // refusal. A case that spoils two fields is testing which of them is reported first.
    std::function<void(Folha&)> muda;
    const char* campo; // nullptr: the sheet passes
    // The default serves the mandatory-field cases, which leave it out. A case that expects a
    // bound or a malformed number has to state its reason, and a case that passes never has it
    // compared.
    Motivo motivo = Motivo::Obrigatorio;
};

class VerificacaoSubmersivel : public ::testing::TestWithParam<CasoVerificacao> {};

// Each case alters a valid sheet, runs the whole check and looks at the single refusal it yields.
// Comparing the field name as well as the reason is what pins the order, since two spoiled fields
// may share the same reason.
TEST_P(VerificacaoSubmersivel, RecusaNaOrdemComOsLimites)
{
    const CasoVerificacao& c = GetParam();
    Folha f = cheia();
    c.muda(f);
    // The result is empty for a sheet that passes. Otherwise it holds one refusal with its field,
    // reason and message, even when several fields are wrong.
    const auto r = verifica(f).resultado();
    if (!c.campo) {
        EXPECT_FALSE(r) << c.nome << ": " << r->mensagem.texto().toStdString();
        return;
    }
    // A fatal assertion, because the lines after it dereference the result.
    ASSERT_TRUE(r) << c.nome;
    EXPECT_EQ(r->campo, QLatin1String(c.campo)) << c.nome << ": " << r->mensagem.texto().toStdString();
    EXPECT_EQ(r->motivo, c.motivo) << c.nome;
}

// Bounds are tested in pairs where the edge matters: 999 passes and 1000 is refused for the
// temperature, 99,99 passes and 100 is refused for the density. Cases with two faults fix the
// order: a missing head wins over a temperature of 1000, and that temperature wins over 100 poles.
// A new check therefore needs its edge values and a case that places it among its neighbours.
INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacaoSubmersivel,
    ::testing::Values(
        CasoVerificacao{"cheia", [](Folha&) {}, nullptr},
        // The eight mandatory fields, in their order.
        CasoVerificacao{"tudo vazio", [](Folha& f) { f = Folha{}; }, "DBLookupComboBox1"},
        CasoVerificacao{"sem versao e sem item", [](Folha& f) { f.p1.versao.clear(); f.p1.item.clear(); }, "eVersao_Proposta"},
        CasoVerificacao{"sem item", [](Folha& f) { f.p1.item = QStringLiteral(" "); }, "DBLookupComboBox2"},
        CasoVerificacao{"item sem numero", [](Folha& f) { f.p1.item = QStringLiteral("x _ B"); }, "DBLookupComboBox2"},
        CasoVerificacao{"sem modelo nem tamanho", [](Folha& f) { f.p1.modelo.clear(); f.p1.tamanho.clear(); }, "cbModelo"},
        CasoVerificacao{"sem tamanho", [](Folha& f) { f.p1.tamanho.clear(); }, "cbTamanho"},
        CasoVerificacao{"sem qtde", [](Folha& f) { f.p1.qtd.clear(); }, "eQtd_Bombas"},
        CasoVerificacao{"sem vazao", [](Folha& f) { f.p1.vazao.clear(); }, "eVazao_Nominal"},
        CasoVerificacao{"sem altura", [](Folha& f) { f.p1.altura.clear(); }, "eAltura_Manometrica_Total"},
        // A mandatory field comes before any digit check.
        CasoVerificacao{"sem altura e temperatura 1000", [](Folha& f) { f.p1.altura.clear(); f.p1.temperatura = "1000"; },
                        "eAltura_Manometrica_Total"},
        // The bounds of the digit checks.
        CasoVerificacao{"temperatura 999", [](Folha& f) { f.p1.temperatura = "999"; }, nullptr},
        CasoVerificacao{"temperatura 1000", [](Folha& f) { f.p1.temperatura = "1000"; }, "eTemperatura_Operacao", Motivo::ForaDoLimite},
        CasoVerificacao{"densidade 1,05", [](Folha& f) { f.p1.pesoEspecifico = "1,05"; }, nullptr},
        CasoVerificacao{"densidade 99,99", [](Folha& f) { f.p1.pesoEspecifico = "99,99"; }, nullptr},
        CasoVerificacao{"densidade 100", [](Folha& f) { f.p1.pesoEspecifico = "100"; }, "ePeso_Especifico", Motivo::ForaDoLimite},
        CasoVerificacao{"viscosidade 99999,99", [](Folha& f) { f.p1.viscosidade = "99999,99"; }, nullptr},
        CasoVerificacao{"viscosidade 100000", [](Folha& f) { f.p1.viscosidade = "100000"; }, "eViscosidade", Motivo::ForaDoLimite},
        // A text that is no number is refused as such by the one number reader, before the digits.
        CasoVerificacao{"viscosidade 1,2,3", [](Folha& f) { f.p1.viscosidade = "1,2,3"; }, "eViscosidade", Motivo::NaoNumero},
        CasoVerificacao{"rotacao 10000", [](Folha& f) { f.p1.rotacao = "10000"; }, "eRotacao_Nominal", Motivo::ForaDoLimite},
        CasoVerificacao{"rendimento 100", [](Folha& f) { f.p1.rendimento = "100"; }, "eRendimento_Nominal", Motivo::ForaDoLimite},
        CasoVerificacao{"potencia 100000", [](Folha& f) { f.p1.potenciaAbsorvida = "100000"; }, "ePotencia_Absorvida_Nominal",
                        Motivo::ForaDoLimite},
        CasoVerificacao{"motor 100000", [](Folha& f) { f.p1.motorRecomendado = "100000"; }, "eMotor_Recomendado", Motivo::ForaDoLimite},
        CasoVerificacao{"motor texto", [](Folha& f) { f.p1.motorRecomendado = "30 cv"; }, "eMotor_Recomendado", Motivo::NaoNumero},
        CasoVerificacao{"shut-off 10000", [](Folha& f) { f.p1.amtShutoff = "10000"; }, "eAmt_Shutoff", Motivo::ForaDoLimite},
        CasoVerificacao{"vazao minima 100000", [](Folha& f) { f.p1.vazaoMinima = "100000"; }, "eVazao_Minima_Continua",
                        Motivo::ForaDoLimite},
        // The three checks that used to run after the line was written come with the others.
        CasoVerificacao{"polos 99", [](Folha& f) { f.p3.numPolos = "99"; }, nullptr},
        CasoVerificacao{"polos 100", [](Folha& f) { f.p3.numPolos = "100"; }, "eNum_Polos", Motivo::ForaDoLimite},
        // The minimum submergence comes from the catalogue or the stored line and cannot be typed:
        // no check of typed digits applies to it.
        CasoVerificacao{"submergencia 10000", [](Folha& f) { f.p1.submergencia = "10000"; }, nullptr},
        CasoVerificacao{"submergencia 360,75", [](Folha& f) { f.p1.submergencia = "360,75"; }, nullptr},
        CasoVerificacao{"projeto 10000", [](Folha& f) { f.p2.projeto = "10000"; }, "eRotor_Projeto_Subvel", Motivo::ForaDoLimite},
        CasoVerificacao{"temperatura 1000 e polos 100", [](Folha& f) { f.p1.temperatura = "1000"; f.p3.numPolos = "100"; },
                        "eTemperatura_Operacao", Motivo::ForaDoLimite},
        CasoVerificacao{"vazao minima e polos", [](Folha& f) { f.p1.vazaoMinima = "100000"; f.p3.numPolos = "100"; },
                        "eVazao_Minima_Continua", Motivo::ForaDoLimite},
        // Numbers that are no numbers.
        CasoVerificacao{"qtde x", [](Folha& f) { f.p1.qtd = "x"; }, "eQtd_Bombas", Motivo::NaoNumero},
        CasoVerificacao{"vazao -", [](Folha& f) { f.p1.vazao = "-"; }, "eVazao_Nominal", Motivo::NaoNumero},
        CasoVerificacao{"altura 1,2,3", [](Folha& f) { f.p1.altura = "1,2,3"; }, "eAltura_Manometrica_Total", Motivo::NaoNumero},
        CasoVerificacao{"frequencia 6O", [](Folha& f) { f.p3.frequencia = "6O"; }, "eFrequencia", Motivo::NaoNumero},
        CasoVerificacao{"tensao longa", [](Folha& f) { f.p3.tensao = "380/440/760V"; }, "cbTensao_Operacao", Motivo::ForaDoLimite},
        // An alternative names its reference line.
        CasoVerificacao{"alternativa com referencia", [](Folha& f) { f.p1.alternativa = true; f.p1.referencia = "1"; }, nullptr},
        CasoVerificacao{"alternativa sem referencia", [](Folha& f) { f.p1.alternativa = true; f.p1.referencia.clear(); }, "Edit3",
                        Motivo::SemReferencia},
        CasoVerificacao{"alternativa com referencia x", [](Folha& f) { f.p1.alternativa = true; f.p1.referencia = "x"; }, "Edit3",
                        Motivo::NaoNumero},
        CasoVerificacao{"basica sem referencia", [](Folha& f) { f.p1.referencia.clear(); }, nullptr}));

// Compares the full message text, which the parameterised cases print but do not compare. The
// plain test belongs to suite VerificacaoSubmersivel while the parameterised ones run as
// Casos/VerificacaoSubmersivel, so the shared name does not mix two fixtures in one suite.
TEST(VerificacaoSubmersivel, MensagensDosLimites)
{
    Folha f = cheia();
    f.p1.temperatura = QStringLiteral("1000");
    EXPECT_EQ(verifica(f).resultado()->mensagem.texto(), u("Temperatura de operação inválida. (3 dig)"));
    // The sheet is rebuilt before each new fault. The check reports one refusal, so a temperature
    // left at 1000 would hide the message about the poles further down.
    f = cheia();
    f.p1.pesoEspecifico = QStringLiteral("100");
    EXPECT_EQ(verifica(f).resultado()->mensagem.texto(), u("Peso específico inválido. (2 dig)"));
    f = cheia();
    f.p3.numPolos = QStringLiteral("100");
    EXPECT_EQ(verifica(f).resultado()->mensagem.texto(), u("Número de pólos inválida. (2 dig)"));
    f = cheia();
    // A missing mandatory field has a message of its own kind, without the number of digits that
    // the bound messages carry.
    f.p1.qtd.clear();
    EXPECT_EQ(verifica(f).resultado()->mensagem.texto(), u("Quantidade de Bombas obrigatória."));
}

// ---------------------------------------------------------------------------------------------
// Poles and codes

TEST(PolosSubmersivel, DaRotacaoNominal)
{
    // The poles of the synchronous speed of the line's frequency.
    const std::pair<const char*, const char*> casos[] = {{"3500", "2"}, {"1750", "4"}, {"1160", "6"}, {"880", "8"},
                                                        {"710", "10"},  {"580", "12"}, {"3600", "2"}, {"1750,5", nullptr},
                                                        {"", nullptr},  {"3700", nullptr}};
    // The synchronous speed is 120 times the frequency divided by the poles: at 60 Hz, 4 poles
    // give 1800 rpm, and a rated 1750 runs a little below it. The speed of 3600 is itself accepted
    // as 2 poles, while 3700 exceeds the fastest synchronous speed and gives nothing. An empty
    // text and one with a decimal part also give nothing, and no poles are guessed for them.
    for (const auto& [rotacao, polos] : casos) {
        const auto p = polosDaRotacao(QLatin1String(rotacao), QStringLiteral("60"));
        // A null pointer in the table means that no number of poles may be returned, which is
        // different from returning an empty text.
        if (polos)
            EXPECT_EQ(p, std::optional<QString>(QLatin1String(polos))) << rotacao;
        else
            EXPECT_FALSE(p) << rotacao;
    }
    // A 50 Hz line: 2900, 1450 and 960 rpm run at 3000, 1500 and 1000 rpm synchronous.
    EXPECT_EQ(polosDaRotacao(QStringLiteral("2900"), QStringLiteral("50")), std::optional<QString>(QStringLiteral("2")));
    // With the 60 Hz formula 1450 would not sit just below a synchronous speed; at 50 Hz it does,
    // since 120 x 50 / 4 is 1500. This is why the frequency has to be passed along with the speed.
    EXPECT_EQ(polosDaRotacao(QStringLiteral("1450"), QStringLiteral("50")), std::optional<QString>(QStringLiteral("4")));
    EXPECT_EQ(polosDaRotacao(QStringLiteral("960"), QStringLiteral("50")), std::optional<QString>(QStringLiteral("6")));
}

// One stored text, the item it must select and the text a save must write back. The last two are
// separate because the written text may differ from the stored one even though an item was found.
struct CasoCodigo {
    const char* opcao;
    // A pointer to the function and not the list itself, so the list is asked for when the test
    // runs and not while the parameter table is being built.
    const ListaCodigos& (*lista)();
    const char* guardado;
    // -1 means that the stored text matches no item of the list.
    int indice;
    // Equal to the stored text for an exact match and for a text without an item. It differs where
    // another spelling was recognised: MOVEL selects item 1 and is written as MÓVEL.
    const char* gravado;
};

class CodigosSubmersivel : public ::testing::TestWithParam<CasoCodigo> {};

// Reads a stored text into a choice and writes it straight back without touching it, as happens to
// an option the user leaves alone between load and save.
TEST_P(CodigosSubmersivel, CadaTextoGuardadoEscolheSeuItem)
{
    const CasoCodigo& c = GetParam();
    // The choice has to remember the text it was made from and not just the index: AXIAL has no
    // item in the flow list, yet the same word must come out again.
    const Escolha e = Escolha::de(c.lista(), u(c.guardado));
    EXPECT_EQ(e.indice, c.indice) << c.opcao << " " << c.guardado;
    EXPECT_EQ(e.grava(c.lista()), u(c.gravado)) << c.opcao << " " << c.guardado;
}

// Three behaviours are covered: exact texts, other spellings that are normalised on writing, and
// texts without an item, which survive unchanged. The same stored SÊLO MECÂNICO becomes the steel
// and carbon seal in the upper list and the silicon carbide one in the lower, so a text can be
// interpreted only together with its list. An empty text stays empty and selects nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, CodigosSubmersivel,
    ::testing::Values(CasoCodigo{"Bipartida", listaBipartida, "RADIALMENTE", 0, "RADIALMENTE"},
                      CasoCodigo{"Bipartida", listaBipartida, "AXIALMENTE", 1, "AXIALMENTE"},
                      CasoCodigo{"Bipartida", listaBipartida, "BIPARTIDA RADIALMENTE", 0, "RADIALMENTE"},
                      CasoCodigo{"Bipartida", listaBipartida, "BIPARTIDA AXIALMENTE", 1, "AXIALMENTE"},
                      CasoCodigo{"Montagem", listaMontagem, "FIXA", 0, "FIXA"},
                      CasoCodigo{"Montagem", listaMontagem, "MÓVEL", 1, "MÓVEL"},
                      CasoCodigo{"Montagem", listaMontagem, "MOVEL", 1, "MÓVEL"},
                      CasoCodigo{"Tipo", listaRotorTipo, "PÁ ÚNICA", 0, "PÁ ÚNICA"},
                      CasoCodigo{"Tipo", listaRotorTipo, "TRITURADOR", 1, "TRITURADOR"},
                      CasoCodigo{"Tipo", listaRotorTipo, "VORTEX", 2, "VORTEX"},
                      CasoCodigo{"Entrada", listaRotorEntrada, "SIMPLES", 0, "SIMPLES"},
                      CasoCodigo{"Entrada", listaRotorEntrada, "DUPLA", 1, "DUPLA"},
                      CasoCodigo{"Fluxo", listaRotorFluxo, "RADIAL", 0, "RADIAL"},
                      CasoCodigo{"Fluxo", listaRotorFluxo, "AXIAL", -1, "AXIAL"},
                      CasoCodigo{"Superior", listaVedacaoSuperior, "RETENTOR", 0, "RETENTOR"},
                      CasoCodigo{"Superior", listaVedacaoSuperior, "SELO MECÂNICO AÇO/CARVÃO", 1, "SELO MECÂNICO AÇO/CARVÃO"},
                      CasoCodigo{"Superior", listaVedacaoSuperior, "SÊLO MECÂNICO", 1, "SELO MECÂNICO AÇO/CARVÃO"},
                      CasoCodigo{"Inferior", listaVedacaoInferior, "SELO MECÂNICO CARB.SIL.", 0, "SELO MECÂNICO CARB.SIL."},
                      CasoCodigo{"Inferior", listaVedacaoInferior, "SÊLO MECÂNICO", 0, "SELO MECÂNICO CARB.SIL."},
                      CasoCodigo{"Inferior", listaVedacaoInferior, "Sem vedação inferior", -1, "Sem vedação inferior"},
                      CasoCodigo{"Superior", listaVedacaoSuperior, "", -1, ""}));

// The order is part of what is tested, because the sheet keeps positions and not labels. These are
// the labels shown to the user, written in mixed case, while the texts saved to the database are
// the upper-case ones of the cases above.
TEST(CodigosSubmersivel, ItensDasOpcoes)
{
    EXPECT_EQ(listaBipartida().itens(), (QStringList{u("Radialmente"), u("Axialmente")}));
    EXPECT_EQ(listaMontagem().itens(), (QStringList{u("Fixa"), u("Móvel")}));
    EXPECT_EQ(listaRotorTipo().itens(), (QStringList{u("Pá única"), u("Triturador"), u("Vortex")}));
    EXPECT_EQ(listaRotorEntrada().itens(), (QStringList{u("Simples"), u("Dupla")}));
    EXPECT_EQ(listaRotorFluxo().itens(), (QStringList{u("Radial")}));
    EXPECT_EQ(listaVedacaoSuperior().itens(), (QStringList{u("Retentor"), u("Selo mecânico aço/carvão")}));
    EXPECT_EQ(listaVedacaoInferior().itens(), (QStringList{u("Selo mecânico carb.sil.")}));
    EXPECT_EQ(tensoes(), (QStringList{"220", "380", "720"}));
}

// ---------------------------------------------------------------------------------------------
// With a database

class FolhaSubmersivel : public teste::TesteComBanco {
protected:
    // Prepares the series, two catalogue sizes and the proposal, but no line. Each test adds the
    // lines it needs, which is what lets the first save be checked as a new line and the count
    // afterwards be exactly 1.
    void preenche() override
    {
        teste::insereSerie(d(), kSerie, QStringLiteral("B"));
        // S100 holds the same values as cheia(), but its codes use other spellings, BIPARTIDA
        // RADIALMENTE and MOVEL. A load or a change of size has to recognise them to reach items 0
        // and 1.
        db::exec(d(),
                 "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, LARGURA_SOLIDOS, SUBMERGENCIA_MIN, FLANGE_SUCCAO_DN1, "
                 "FLANGE_SUCCAO_NORMA_CON, FLANGE_SUCCAO_CLASSE_CON, FLANGE_SUCCAO_POSICAO_CON, FLANGE_DESCARGA_DN2, "
                 "FLANGE_DESCARGA_NORMA_CON, FLANGE_DESCARGA_CLASSE_CON, FLANGE_DESCARGA_POSICAO_CON, NUM_ESTAGIOS_CON, "
                 "CARCACA_TIPO, CARCACA_MONTAGEM, ROTOR_TIPO_CON, ROTOR_ENTRADA, ROTOR_FLUXO_CON, DIAM_ROTOR_INTERNO_MAX, "
                 "DIAM_ROTOR_INTERNO_MIN) VALUES (?, 'S100', 35, 1200, '100', 'ANSI B16.5', '150#', 'Vertical', '100m', "
                 "'DIN 2576', 'PN10', 'Horizontal', 1, 'BIPARTIDA RADIALMENTE', 'MOVEL', 'VORTEX', 'SIMPLES', 'RADIAL', '250', "
                 "'180')",
                 {kSerie});
        // A size whose codes match no item.
        db::exec(d(),
                 "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, LARGURA_SOLIDOS, SUBMERGENCIA_MIN, CARCACA_TIPO, CARCACA_MONTAGEM, "
                 "ROTOR_TIPO_CON) VALUES (?, 'S150', 50, 1500, 'OUTRA', '', 'HELICOIDAL')",
                 {kSerie});
        // The coordinator is 12 and the estimator 77. The author the refusal tests use has code 99
        // and so is neither of them.
        teste::PropostaDeTeste{.numero = kNum,
                               .versao = kVer,
                               .cliente = QStringLiteral("SANEAMENTO SUL"),
                               .coordenador = QStringLiteral("12"),
                               .orcamentista = QStringLiteral("77"),
                               .bombas = QVariant()}
            .insere(d());
    }

    // A line as the selection writes it, with its SUBMERSIVEL row.
    void insereLinhaSelecao(int linha, const QString& familia = QStringLiteral("B"), const QString& selecao = QStringLiteral("A"),
                            const QVariant& rotacao = 3500)
    {
        // The combination FF, the NPSH of 3.5, the rotation A and the 50 Hz differ on purpose from
        // what a new line gets from the sheet, so a test can tell a kept value from a rewritten
        // one. Three pumps at a unit value of 1000 also give the total expected after a delete.
        // The bound values follow the order of the columns, not that of the parameters.
        db::exec(d(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TAG, COMB_MATLS, QTD_BOMBAS, "
                 "TIPO_SELECAO, FREQUENCIA, LIQUIDO_BOMBEAR, TEMPERATURA_OPERACAO, PESO_ESPECIFICO, VAZAO_NOMINAL, "
                 "ALTURA_MANOMETRICA_TOTAL, NPSH_DISPONIVEL, ROTACAO_NOMINAL, TIPO_DATASHEET, MODELO, TAMANHO, "
                 "TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN, SENTIDO_ROTACAO, VALOR_UNIT_LIN_PROPOSTA) "
                 "VALUES (?, ?, ?, 'EE-1', 'FF', 3, ?, '50', 'ESGOTO', 25, 1.02, 80, 22.5, 3.5, ?, ?, ?, 'S100', 'B', ?, 'A', 1000)",
                 {kNum, kVer, linha, selecao, rotacao, familia, kSerie, linha});
        // Other families get the line alone, without a family row. The row stores 6 poles, which
        // the default 3500 rpm does not replace: at 50 Hz the fastest synchronous speed is 3000.
        // Its sealing texts use the spelling SÊLO, so each test that loads it also goes through
        // the recognition of spellings.
        if (familia == QLatin1String("B"))
            db::exec(d(),
                     "INSERT INTO SUBMERSIVEL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, NUM_POLOS, "
                     "TENSAO_OPERACAO, TIPO_PARTIDA, VEDACAO_SUPERIOR_SUBVEL, VEDACAO_INFERIOR_SUBVEL, MATL_CORPO_SUBVEL, "
                     "MATL_ROTOR_BOMBA_SUBVEL, MATL_EIXO_SUBVEL, MATL_LUVA_PROT_EIXO_SUBVEL, CARCACA_SUBVEL, ROTOR_PROJETO_SUBVEL, "
                     "COD_SYMIX_SUBVEL, PCQ_SUBVEL) VALUES (?, ?, ?, 'B', '6', '380T', 'ESTRELA-TRIANGULO', ?, ?, 'FOFO', "
                     "'BRONZE', 'INOX', 'INOX 316', 'AXIALMENTE', 210, 'SYM-77', 'C')",
                     {kNum, kVer, linha, u("SÊLO MECÂNICO"), u("SÊLO MECÂNICO")});
    }

    // Dereferences the query result at once, so it may be called only for a line that exists. To
    // ask whether a line is there, use linhas().
    QSqlRecord linhaGravada(int linha)
    {
        return *db::first(d(), "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                          {kNum, kVer, linha});
    }
    // Returns the optional as it is, because several tests need to see that the family row is
    // absent. The family is not part of the condition, so it suits lines with a single row in this
    // table.
    std::optional<QSqlRecord> submersivelGravada(int linha)
    {
        return db::first(d(), "SELECT * FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                         {kNum, kVer, linha});
    }
    // Tells whether the line exists, and is used after refused saves and deletes, where reading
    // the record would find nothing to dereference.
    int linhas(int linha)
    {
        return conta(d(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?", {kNum, linha});
    }
    // Flattens the whole proposal row into one text of name=value pairs. Comparing it before and
    // after a refused save notices a change in any column, the totals included, without naming
    // them. A null and an empty text look the same in it.
    QString proposta()
    {
        const QSqlRecord r = *db::first(d(), "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?", {kNum, kVer});
        QStringList l;
        for (int i = 0; i < r.count(); ++i)
            l << r.fieldName(i) + QLatin1Char('=') + r.value(i).toString();
        return l.join(QLatin1Char('|'));
    }
};

// A null column also reads as 0 here, so a test that requires a stored zero has to check isNull as
// well.
static double num(const QSqlRecord& r, const char* c)
{
    return r.value(QLatin1String(c)).toDouble();
}
// Trims the text so that blank padding in a fixed-width column does not make a comparison fail.
// Null and empty both give an empty text.
static QString txt(const QSqlRecord& r, const char* c)
{
    return r.value(QLatin1String(c)).toString().trimmed();
}

TEST_P(FolhaSubmersivel, ListasDaFamilia)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    // The series only has to be among the models, whereas the sizes are compared as a complete
    // list, because the fixture defines both sizes of this series.
    EXPECT_TRUE(modelos(d()).contains(kSerie));
    EXPECT_EQ(tamanhos(d(), kSerie), (QStringList{"S100", "S150"}));
    const QStringList l = liquidos(d());
    QStringList ordenada = l;
    // Sorts a copy by the code units of QString and expects no difference. The list has to arrive
    // in that order whatever collation the database uses, or the two backends would show the
    // liquids differently.
    std::sort(ordenada.begin(), ordenada.end());
    EXPECT_EQ(l, ordenada);
}

TEST_P(FolhaSubmersivel, GravaUmaLinhaNovaComOsValoresDaFolha)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    // Starts from the valid sheet and leaves two options without an item. The two are saved
    // differently, as the assertions on the family row show, so both are needed.
    Folha f = cheia(2);
    f.p2.vedacaoInferior.indice = -1;
    f.p2.rotorFluxo.indice = -1;
    teste::gravaLendo(d(), kAdministrador, f);

    const QSqlRecord l = linhaGravada(2);
    // The sheet has no field for these values, so a new line receives fixed ones: selection M,
    // combination 99, NPSH 0 and rotation H. LinhaExistenteGuardaOQueOutrosGravaram checks the
    // opposite, that a line already stored keeps its own.
    EXPECT_EQ(txt(l, "TIPO_SELECAO"), "M");
    EXPECT_EQ(txt(l, "TIPO_DATASHEET"), "B");
    EXPECT_EQ(txt(l, "COMB_MATLS"), "99");
    EXPECT_EQ(num(l, "NPSH_DISPONIVEL"), 0.0);
    // Needed besides the comparison with zero, because num() would give 0 for a null too.
    EXPECT_FALSE(l.value("NPSH_DISPONIVEL").isNull());
    EXPECT_EQ(txt(l, "SENTIDO_ROTACAO"), "H");
    EXPECT_EQ(txt(l, "TIPO_LINHA_PROPOSTA"), "B");
    // The reference of a basic line is its own number, and the save stores it as it does for an
    // alternative.
    EXPECT_EQ(l.value("LINHA_REF_ALTERN").toInt(), 2);
    EXPECT_EQ(txt(l, "TAG"), "B-101");
    EXPECT_EQ(l.value("QTD_BOMBAS").toInt(), 2);
    EXPECT_EQ(txt(l, "FREQUENCIA"), "60");
    EXPECT_EQ(txt(l, "LIQUIDO_BOMBEAR"), u("ÁGUA SERVIDA"));
    EXPECT_EQ(num(l, "TEMPERATURA_OPERACAO"), 40.0);
    EXPECT_DOUBLE_EQ(num(l, "PESO_ESPECIFICO"), 1.05);
    EXPECT_DOUBLE_EQ(num(l, "VISCOSIDADE"), 1.5);
    EXPECT_DOUBLE_EQ(num(l, "VAZAO_NOMINAL"), 120.5);
    EXPECT_DOUBLE_EQ(num(l, "ALTURA_MANOMETRICA_TOTAL"), 35.25);
    EXPECT_EQ(num(l, "ROTACAO_NOMINAL"), 1750.0);
    EXPECT_DOUBLE_EQ(num(l, "RENDIMENTO_NOMINAL"), 72.5);
    EXPECT_DOUBLE_EQ(num(l, "POTENCIA_ABSORVIDA_NOMINAL"), 25.3);
    EXPECT_EQ(num(l, "MOTOR_RECOMENDADO"), 30.0);
    EXPECT_DOUBLE_EQ(num(l, "AMT_SHUTOFF"), 48.5);
    EXPECT_EQ(num(l, "VAZAO_MINIMA_CONTINUA"), 30.0);
    EXPECT_EQ(txt(l, "MODELO"), kSerie);
    EXPECT_EQ(txt(l, "TAMANHO"), "S100");
    EXPECT_EQ(l.value("DATA_LINHA").toDate(), relogio::hoje());

    const auto s = submersivelGravada(2);
    ASSERT_TRUE(s);
    EXPECT_EQ(txt(*s, "TIPO_DATASHEET"), "B");
    EXPECT_EQ(txt(*s, "NUM_POLOS"), "4");
    EXPECT_EQ(txt(*s, "TENSAO_OPERACAO"), "380");
    EXPECT_EQ(txt(*s, "TIPO_PARTIDA"), "DIRETA");
    // The minimum submergence belongs to the family row and not to the line, although the sheet
    // shows it on page 1 among the line's data.
    EXPECT_EQ(num(*s, "SUBMERGENCIA_MINIMA"), 1200.0);
    EXPECT_EQ(txt(*s, "FLANGE_BOMBA_DIAM_SUBVEL"), "100");
    EXPECT_EQ(txt(*s, "FLANGE_BOMBA_NORMA_SUBVEL"), "ANSI B16.5");
    EXPECT_EQ(txt(*s, "FLANGE_BOMBA_CLASSE_SUBVEL"), "150#");
    EXPECT_EQ(txt(*s, "FLANGE_BOMBA_POSICAO_SUBVEL"), "Vertical");
    EXPECT_EQ(txt(*s, "FLANGE_CURVA_DIAM_SUBVEL"), "100m");
    EXPECT_EQ(txt(*s, "FLANGE_CURVA_NORMA_SUBVEL"), "DIN 2576");
    EXPECT_EQ(txt(*s, "FLANGE_CURVA_CLASSE_SUBVEL"), "PN10");
    EXPECT_EQ(txt(*s, "FLANGE_CURVA_POSICAO_SUBVEL"), "Horizontal");
    EXPECT_EQ(txt(*s, "CARCACA_SUBVEL"), "RADIALMENTE");
    EXPECT_EQ(txt(*s, "CARCACA_MONTAGEM_SUBVEL"), u("MÓVEL"));
    EXPECT_EQ(txt(*s, "ROTOR_TIPO_SUBVEL"), "VORTEX");
    EXPECT_EQ(txt(*s, "ROTOR_ENTRADA_SUBVEL"), "SIMPLES");
    EXPECT_EQ(txt(*s, "ROTOR_FLUXO_RADIAL_SUBVEL"), ""); // no item chosen
    EXPECT_EQ(num(*s, "ROTOR_PROJETO_SUBVEL"), 230.0);
    EXPECT_EQ(txt(*s, "VEDACAO_SUPERIOR_SUBVEL"), u("SELO MECÂNICO AÇO/CARVÃO"));
    // Without an item the lower seal is saved as a text that says so, while the rotor flow above
    // is saved empty. The text matches no item when read back, so loading and saving again leaves
    // it unchanged.
    EXPECT_EQ(txt(*s, "VEDACAO_INFERIOR_SUBVEL"), u("Sem vedação inferior"));
    EXPECT_EQ(txt(*s, "MATL_CORPO_SUBVEL"), u("FERRO FUNDIDO"));
    EXPECT_EQ(txt(*s, "MATL_ROTOR_BOMBA_SUBVEL"), "BRONZE");
    EXPECT_EQ(txt(*s, "MATL_EIXO_SUBVEL"), u("AÇO INOX 420"));
    EXPECT_EQ(txt(*s, "MATL_LUVA_PROT_EIXO_SUBVEL"), u("AÇO INOX 316"));
    // The totals count the new line.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 1);
}

TEST_P(FolhaSubmersivel, NumerosVaziosGravamZero)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    Folha f = cheia(1);
    // Clears through pointers the numeric fields that the check lets be empty. Quantity, flow and
    // head stay filled because they are mandatory, and clearing one of them would have the save
    // refused before anything was written.
    for (QString* c : {&f.p1.temperatura, &f.p1.pesoEspecifico, &f.p1.viscosidade, &f.p1.rotacao, &f.p1.rendimento,
                       &f.p1.potenciaAbsorvida, &f.p1.motorRecomendado, &f.p1.amtShutoff, &f.p1.vazaoMinima, &f.p2.projeto,
                       &f.p3.frequencia, &f.p3.numPolos})
        c->clear();
    teste::gravaLendo(d(), kAdministrador, f);
    const QSqlRecord l = linhaGravada(1);
    for (const char* c : {"TEMPERATURA_OPERACAO", "PESO_ESPECIFICO", "VISCOSIDADE", "ROTACAO_NOMINAL", "RENDIMENTO_NOMINAL",
                          "POTENCIA_ABSORVIDA_NOMINAL", "MOTOR_RECOMENDADO", "AMT_SHUTOFF", "VAZAO_MINIMA_CONTINUA"}) {
        // An empty number must arrive as a stored zero and not as null, which num() cannot tell
        // apart by itself.
        EXPECT_FALSE(l.value(QLatin1String(c)).isNull()) << c;
        EXPECT_EQ(num(l, c), 0.0) << c;
    }
    // Frequency and poles are compared as text, so an empty field has to give "0" and not an empty
    // text. The frequency sits in the line's row and the poles in the family's.
    EXPECT_EQ(txt(l, "FREQUENCIA"), "0");
    EXPECT_EQ(txt(*submersivelGravada(1), "NUM_POLOS"), "0");
    EXPECT_EQ(num(*submersivelGravada(1), "ROTOR_PROJETO_SUBVEL"), 0.0);
}

TEST_P(FolhaSubmersivel, IdaEVolta)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    Folha f = cheia(3);
    f.p1.alternativa = true;
    f.p1.referencia = QStringLiteral("1");
    f.p1.item = QStringLiteral("3 _ ");
    teste::gravaLendo(d(), kAdministrador, f);

    // The item text now ends in the family, since the save gave the line one. When it was saved
    // the part after the underscore was still empty.
    const Folha g = carrega(d(), kAdministrador, chave(3), QStringLiteral("3 _ B"));
    EXPECT_EQ(g.estado, EstadoLinha::Existente);
    EXPECT_TRUE(g.temFamilia);
    const Pagina1& p = g.p1;
    // The client's name was never set in the sheet that was saved; the load takes it from the
    // proposal.
    EXPECT_EQ(p.nomeFantasia, "SANEAMENTO SUL");
    EXPECT_EQ(p.padraoUnitario, "SI");
    EXPECT_TRUE(p.alternativa);
    EXPECT_EQ(p.referencia, "1");
    // Pairs each loaded field with the one saved, as pointers, so one loop compares them all. Some
    // do not simply come back from a column of the line: the poles are derived again from 1750 rpm
    // at 60 Hz, and the temperature of page 3 is compared with that of page 1. A field added to
    // the sheet should get its pair here.
    const std::pair<const QString*, const QString*> pares[] = {
        {&p.tag, &f.p1.tag},
        {&p.qtd, &f.p1.qtd},
        {&p.modelo, &f.p1.modelo},
        {&p.tamanho, &f.p1.tamanho},
        {&p.liquido, &f.p1.liquido},
        {&p.temperatura, &f.p1.temperatura},
        {&p.pesoEspecifico, &f.p1.pesoEspecifico},
        {&p.viscosidade, &f.p1.viscosidade},
        {&p.vazao, &f.p1.vazao},
        {&p.altura, &f.p1.altura},
        {&p.submergencia, &f.p1.submergencia},
        {&p.rotacao, &f.p1.rotacao},
        {&p.rendimento, &f.p1.rendimento},
        {&p.potenciaAbsorvida, &f.p1.potenciaAbsorvida},
        {&p.motorRecomendado, &f.p1.motorRecomendado},
        {&p.amtShutoff, &f.p1.amtShutoff},
        {&p.vazaoMinima, &f.p1.vazaoMinima},
        {&g.p2.bomba.diametro, &f.p2.bomba.diametro},
        {&g.p2.bomba.posicao, &f.p2.bomba.posicao},
        {&g.p2.curva.norma, &f.p2.curva.norma},
        {&g.p2.curva.classe, &f.p2.curva.classe},
        {&g.p2.numEstagios, &f.p2.numEstagios},
        {&g.p2.diamMax, &f.p2.diamMax},
        {&g.p2.diamMin, &f.p2.diamMin},
        {&g.p2.projeto, &f.p2.projeto},
        {&g.p3.numPolos, &f.p3.numPolos},
        {&g.p3.tensao, &f.p3.tensao},
        {&g.p3.frequencia, &f.p3.frequencia},
        {&g.p3.tipoPartida, &f.p3.tipoPartida},
        {&g.p3.matlCorpo, &f.p3.matlCorpo},
        {&g.p3.matlRotorBomba, &f.p3.matlRotorBomba},
        {&g.p3.matlEixo, &f.p3.matlEixo},
        {&g.p3.matlLuva, &f.p3.matlLuva},
        {&g.p3.temperatura, &f.p1.temperatura},
    };
    for (const auto& [lido, gravado] : pares)
        EXPECT_EQ(*lido, *gravado);
    // cheia() leaves the solids width empty, so the 35 can only come from the catalogue row of
    // size S100.
    EXPECT_EQ(g.p1.larguraSolidos, "35");
    // Compares the indices and not the whole choices, because a loaded choice also carries the
    // text it was read from, while one set by hand in cheia() has just its position.
    for (const auto& [lido, gravado] : {std::pair{g.p2.carcaca, f.p2.carcaca}, std::pair{g.p2.montagem, f.p2.montagem},
                                        std::pair{g.p2.rotorTipo, f.p2.rotorTipo}, std::pair{g.p2.rotorEntrada, f.p2.rotorEntrada},
                                        std::pair{g.p2.rotorFluxo, f.p2.rotorFluxo},
                                        std::pair{g.p2.vedacaoSuperior, f.p2.vedacaoSuperior},
                                        std::pair{g.p2.vedacaoInferior, f.p2.vedacaoInferior}})
        EXPECT_EQ(lido.indice, gravado.indice);

    // Saved again unchanged, the rows stay as they were (but the date).
    const QSqlRecord antes = linhaGravada(3);
    const QSqlRecord subAntes = *submersivelGravada(3);
    // Saves the loaded sheet and not the original one. This shows that the texts the load
    // produces, decimal commas included, are read back as the same numbers by the save.
    teste::gravaLendo(d(), kAdministrador, g);
    const QSqlRecord depois = linhaGravada(3);
    const QSqlRecord subDepois = *submersivelGravada(3);
    // Walks through the columns by position, so a column added to the table later is covered
    // without changing the test.
    for (int i = 0; i < antes.count(); ++i)
        EXPECT_EQ(antes.value(i), depois.value(i)) << antes.fieldName(i).toStdString();
    for (int i = 0; i < subAntes.count(); ++i)
        EXPECT_EQ(subAntes.value(i), subDepois.value(i)) << subAntes.fieldName(i).toStdString();
}

// An existing line keeps what the selection and the scope wrote that the sheet does not show: the
// combination, the available NPSH, the rotation, the kind of selection and the starting method.
TEST_P(FolhaSubmersivel, LinhaExistenteGuardaOQueOutrosGravaram)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    // 3600 rpm on a 50 Hz line is above the fastest synchronous speed of 3000, so no poles can be
    // derived and the stored 6 must remain.
    insereLinhaSelecao(1, QStringLiteral("B"), QStringLiteral("A"), 3600);
    Folha f = carrega(d(), kAdministrador, chave(1), QStringLiteral("1 _ B"));
    // The voltage and the poles of the row (3600 rpm leaves the poles as stored).
    EXPECT_EQ(f.p3.tensao, "380T");
    EXPECT_EQ(f.p3.numPolos, "6");
    EXPECT_EQ(f.p3.tipoPartida, "ESTRELA-TRIANGULO");
    EXPECT_EQ(f.p3.frequencia, "50");
    // The line save's sealing texts choose the sheet's items.
    EXPECT_EQ(f.p2.vedacaoSuperior.indice, 1);
    // Both seals were stored with the same text, and each list resolves it to its own item: 1 in
    // the upper list, 0 in the lower.
    EXPECT_EQ(f.p2.vedacaoInferior.indice, 0);
    // The casing the row stored stays: the catalogue fills only a line without its row.
    EXPECT_EQ(f.p2.carcaca.indice, 1);
    EXPECT_EQ(f.p2.projeto, "210");

    // Two edits with opposite outcomes: the flow belongs to the sheet and must be saved, while the
    // starting method of an existing row must be kept in spite of the change.
    f.p1.vazao = QStringLiteral("90");
    f.p3.tipoPartida = QStringLiteral("DIRETA");
    // Saved with no pages as loaded (every column written), as a sheet cleared on the line saves.
    Folha nada;
    // Keeps what was read from the database together with empty pages, so every filled field
    // differs from the baseline. This is the hardest case for columns that must survive, as none
    // can be skipped merely for being unchanged.
    nada.lida = f.lida;
    // Calls grava directly because the baseline is built by hand; the other tests save through
    // teste::gravaLendo.
    grava(d(), kAdministrador, f, nada);
    const QSqlRecord l = linhaGravada(1);
    // These four would be 99, 0, H and M if the save treated the line as new.
    EXPECT_EQ(txt(l, "COMB_MATLS"), "FF");
    EXPECT_DOUBLE_EQ(num(l, "NPSH_DISPONIVEL"), 3.5);
    EXPECT_EQ(txt(l, "SENTIDO_ROTACAO"), "A");
    EXPECT_EQ(txt(l, "TIPO_SELECAO"), "A");
    EXPECT_EQ(num(l, "VAZAO_NOMINAL"), 90.0);
    EXPECT_EQ(l.value("LINHA_REF_ALTERN").toInt(), 1);
    const QSqlRecord s = *submersivelGravada(1);
    // DIRETA was set on the sheet, but the row keeps its own method. On a new line the same field
    // is written, as GravaUmaLinhaNovaComOsValoresDaFolha shows.
    EXPECT_EQ(txt(s, "TIPO_PARTIDA"), "ESTRELA-TRIANGULO");
    EXPECT_EQ(txt(s, "TENSAO_OPERACAO"), "380T");
    EXPECT_EQ(txt(s, "NUM_POLOS"), "6");
    // These two columns were filled by the insert alone. A save that deleted the family row and
    // inserted it again from the sheet would lose them.
    EXPECT_EQ(txt(s, "COD_SYMIX_SUBVEL"), "SYM-77");
    EXPECT_EQ(txt(s, "PCQ_SUBVEL"), "C");
    // The seal was not edited, yet its text changes: the stored SÊLO MECÂNICO matched an item, and
    // the item's own spelling is what gets written.
    EXPECT_EQ(txt(s, "VEDACAO_SUPERIOR_SUBVEL"), u("SELO MECÂNICO AÇO/CARVÃO"));
    EXPECT_EQ(txt(s, "VEDACAO_INFERIOR_SUBVEL"), u("SELO MECÂNICO CARB.SIL."));
}

// The driver data of page 3 are those of the motor the scope of supply chose (its "MOTOR" row and the
// motor catalogue by its code and the line's voltage), as the printed data sheet reads them: loaded
// with the line, never typed, never written by the sheet.
TEST_P(FolhaSubmersivel, DadosDoAcionadorSaoOsDoEscopo)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    insereLinhaSelecao(1);
    // Without a motor in the scope the line still loads and the driver fields are simply empty.
    EXPECT_EQ(carrega(d(), kAdministrador, chave(1), QStringLiteral("1 _ B")).p3.acionador.potenciaNominal, QString());
    db::exec(d(),
             "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
             "ACESSORIO_PARA_BOMBA, QUANTIDADE, VALOR_UNITARIO, PERC_DESCONTO, FATOR, CA1, CA2, CA3, CA5, CA6, CA8, CA9) "
             "VALUES (?, ?, 1, 'B', 'MOTOR', 3, 0, 0, 1, 'DIRETA', '220/380V', '7,5', '1750', 'MTS-T1', 'IP68', 'F')",
             {kNum, kVer});
    // The catalogue row is found by the code in CA6 of the accessory together with voltage 380T,
    // the one insereLinhaSelecao stores in the family row. The 220/380V of the accessory is the
    // winding and plays no part in that search.
    db::exec(d(),
             "INSERT INTO MOTOR_SUBMERSIVEL (CODIGO_MOTOR, TENSAO_OPERACAO, CORRENTE_NOMINAL_100, EFICIENCIA_100, "
             "FATOR_POTENCIA_100, TIPO_CABO_FORCA) VALUES ('MTS-T1', '380T', '12,5', '84,5', '0,86', '4X6')");
    const Folha f = carrega(d(), kAdministrador, chave(1), QStringLiteral("1 _ B"));
    const DadosAcionador& a = f.p3.acionador;
    // Down to the insulation class the values come from the scope row: CA3 is the power, CA6 the
    // model, CA5 the speed, CA2 the winding, CA8 the protection and CA9 the insulation.
    EXPECT_EQ(a.potenciaNominal, "7,5");
    EXPECT_EQ(a.modeloTipo, "MTS-T1");
    EXPECT_EQ(a.velocidadeAssincrona, "1750");
    EXPECT_EQ(a.enrolamento, "220/380V");
    EXPECT_EQ(a.classeProtecao, "IP68");
    EXPECT_EQ(a.classeIsolacao, "F");
    // From here on the values come from the motor catalogue, so they also prove that the row was
    // found by code and voltage.
    EXPECT_EQ(a.corrente, "12,5");
    EXPECT_EQ(a.eficiencia, "84,5");
    EXPECT_EQ(a.fatorPotencia, "0,86");
    EXPECT_EQ(a.tipoCabo, "4X6");
    // In English the numbers read as English writes them.
    sessao().Idioma_Sistema = 2;
    // Reads the driver directly with the voltage as an argument, which allows another language or
    // voltage to be tried without changing the stored line.
    EXPECT_EQ(acionadorDaLinha(d(), chave(1), QStringLiteral("380T")).corrente, "12.5");
    // The session is shared by the whole process. If the language stayed at 2, the following
    // comparisons and later tests would see decimal points where they expect commas.
    sessao().Idioma_Sistema = 0;
    // Another voltage finds no catalogue row: the row's own data stay, the catalogue's are empty.
    EXPECT_EQ(acionadorDaLinha(d(), chave(1), QStringLiteral("220M")).corrente, QString());
}

// The specific weight is the line's density: the sheet writes a changed one into both columns, so
// the documents, which print DENSIDADE as the selection stores it, print the sheet's value.
TEST_P(FolhaSubmersivel, PesoEspecificoEADensidadeDaLinha)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    insereLinhaSelecao(1);
    // The insert leaves DENSIDADE out, so it is first made equal to the specific weight, 1.02 in
    // both. Only then does a common value of 1.2 show that the save changed the two together.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET DENSIDADE = PESO_ESPECIFICO WHERE NUM_PROPOSTA = ?", {kNum});
    Folha f = carrega(d(), kAdministrador, chave(1), QStringLiteral("1 _ B"));
    f.p1.pesoEspecifico = QStringLiteral("1,2");
    teste::gravaLendo(d(), kAdministrador, f);
    const QSqlRecord l = linhaGravada(1);
    EXPECT_DOUBLE_EQ(num(l, "PESO_ESPECIFICO"), 1.2);
    EXPECT_DOUBLE_EQ(num(l, "DENSIDADE"), 1.2);
}

TEST_P(FolhaSubmersivel, PolosDaRotacaoNaCarga)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    // The poles of the synchronous speed of the line's frequency.
    const struct {
        // The expected poles follow 120 x frequency / poles, as in the last case: 8 poles at 50 Hz
        // give 750 rpm, and 730 runs just below.
        int rotacao;
        const char *frequencia, *polos;
    } casos[] = {{3500, "60", "2"}, {1750, "60", "4"}, {1160, "60", "6"}, {880, "60", "8"}, {710, "60", "10"},
                 {580, "60", "12"}, {2900, "50", "2"}, {1450, "50", "4"}, {960, "50", "6"},  {730, "50", "8"}};
    for (const auto& c : casos) {
        db::exec(d(), "DELETE FROM SUBMERSIVEL");
        db::exec(d(), "DELETE FROM LINHA_PROPOSTA");
        insereLinhaSelecao(1, QStringLiteral("B"), QStringLiteral("A"), c.rotacao);
        // The helper always inserts 50 Hz, so the frequency of the case is set afterwards and
        // before the load, which needs it to derive the poles.
        db::exec(d(), "UPDATE LINHA_PROPOSTA SET FREQUENCIA = ? WHERE NUM_PROPOSTA = ?", {QLatin1String(c.frequencia), kNum});
        // The row stores 6 poles in every case, so a different result proves that the load derived
        // them from the speed and did not just read them.
        EXPECT_EQ(carrega(d(), kAdministrador, chave(1), "1 _ B").p3.numPolos, QLatin1String(c.polos))
            << c.rotacao << " " << c.frequencia;
    }
}

// A line with its row keeps the choices and the submergence the row stored, whatever the catalogue
// holds; a size changed by the user takes the catalogue's codes that match an item.
TEST_P(FolhaSubmersivel, CodigoDoCatalogoSemItemGuardaAEscolha)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    insereLinhaSelecao(1);
    // S150 has casing OUTRA, an empty mounting and rotor type HELICOIDAL, none of which matches an
    // item. If the load applied the catalogue to this line, the stored choices would be lost.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET TAMANHO = 'S150'");
    db::exec(d(), "UPDATE SUBMERSIVEL SET CARCACA_MONTAGEM_SUBVEL = 'FIXA', ROTOR_TIPO_SUBVEL = 'ESPECIAL'");
    Folha f = carrega(d(), kAdministrador, chave(1), "1 _ B");
    EXPECT_EQ(f.p2.carcaca.indice, 1);
    EXPECT_EQ(f.p2.montagem.indice, 0);
    // ESPECIAL matches no item, so nothing is selected, but the choice retains the text and the
    // save below writes it back.
    EXPECT_EQ(f.p2.rotorTipo.indice, -1);
    // The catalogue has 1500 for this size. The field stays empty because the line already has its
    // family row, even though that row holds no submergence.
    EXPECT_EQ(f.p1.submergencia, ""); // the row holds none
    teste::gravaLendo(d(), kAdministrador, f);
    const QSqlRecord s = *submersivelGravada(1);
    EXPECT_EQ(txt(s, "CARCACA_SUBVEL"), "AXIALMENTE");
    EXPECT_EQ(txt(s, "CARCACA_MONTAGEM_SUBVEL"), "FIXA");
    EXPECT_EQ(txt(s, "ROTOR_TIPO_SUBVEL"), "ESPECIAL");
    // Changing the size to one whose codes match chooses them.
    f.p1.tamanho = QStringLiteral("S100");
    // Uses the size now in the sheet. Unlike the load, it replaces the choices: AXIALMENTE gives
    // way to item 0 of the casing, FIXA to item 1 of the mounting, and ESPECIAL to item 2 of the
    // rotor types.
    aplicaConstrutivos(d(), f);
    EXPECT_EQ(f.p2.carcaca.indice, 0);
    EXPECT_EQ(f.p2.montagem.indice, 1);
    EXPECT_EQ(f.p2.rotorTipo.indice, 2);
    EXPECT_EQ(f.p2.bomba.norma, "ANSI B16.5");
}

// Each load starts from nothing: the next line does not inherit the previous one's values.
TEST_P(FolhaSubmersivel, CargaComecaDoZero)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    insereLinhaSelecao(1);
    // Loaded first so that there are values that could leak into the next load.
    const Folha a = carrega(d(), kAdministrador, chave(1), "1 _ B");
    EXPECT_EQ(a.p3.tensao, "380T");
    const Folha b = carrega(d(), kAdministrador, chave(2), "2 _ ");
    EXPECT_EQ(b.estado, EstadoLinha::Nova);
    EXPECT_FALSE(b.temFamilia);
    EXPECT_EQ(b.p1.nomeFantasia, "SANEAMENTO SUL");
    EXPECT_EQ(b.p1.referencia, "2");
    for (const QString& v : {b.p1.tag, b.p1.qtd, b.p1.modelo, b.p1.vazao, b.p3.tensao, b.p3.numPolos, b.p3.tipoPartida,
                             b.p3.matlCorpo, b.p2.projeto, b.p3.frequencia})
        EXPECT_TRUE(v.isEmpty()) << v.toStdString();
    // An option without a choice must be -1. Zero would already be the first item and would be
    // saved as if the user had picked it.
    EXPECT_EQ(b.p2.vedacaoSuperior.indice, -1);
    EXPECT_EQ(b.p2.carcaca.indice, -1);
}

TEST_P(FolhaSubmersivel, RecusasNaCarga)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    struct Caso {
        const char* familia;
        const char* selecao;
        std::optional<Motivo> motivo;
    };
    // The family and the kind of selection can each refuse a line: H and D belong to other
    // families, and selection F is refused even with family B. A line without a family is
    // accepted, because the sheet is where it gets one, and so is a line of family B entered by
    // the sheet itself, with selection M.
    const Caso casos[] = {{"H", "A", Motivo::OutraFamilia},
                          {"D", "M", Motivo::OutraFamilia},
                          {"B", "F", Motivo::ForaDoVortiga},
                          {"", "A", std::nullopt},
                          {"B", "M", std::nullopt}};
    for (const Caso& c : casos) {
        db::exec(d(), "DELETE FROM SUBMERSIVEL");
        db::exec(d(), "DELETE FROM LINHA_PROPOSTA");
        insereLinhaSelecao(1, QLatin1String(c.familia), QLatin1String(c.selecao));
        // Stays empty when the load succeeds, so one comparison covers both the refusals and the
        // cases that must load. Another kind of exception is not caught and fails the test.
        std::optional<Motivo> m;
        try {
            carrega(d(), kAdministrador, chave(1), "1 _ ");
        } catch (const FolhaRecusada& e) {
            m = e.recusa().motivo;
        }
        EXPECT_EQ(m, c.motivo) << c.familia << c.selecao;
    }
    // A user who may not see the proposal loads nothing.
    const propostas::Autor outro{QStringLiteral("outro"), QStringLiteral("O"), QStringLiteral("99")};
    // Written with try and catch because the reason matters: EXPECT_THROW alone would also accept
    // a refusal for another motive.
    try {
        carrega(d(), outro, chave(1), "1 _ B");
        ADD_FAILURE() << "loaded";
    } catch (const FolhaRecusada& e) {
        EXPECT_EQ(e.recusa().motivo, Motivo::SemAcesso);
    }
}

// A refused check writes nothing, not even the line (the poles used to be checked after it).
TEST_P(FolhaSubmersivel, ChecagemRecusadaNadaGrava)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    // Taken before the first attempt and compared after the last, so it covers all the refused
    // saves at once.
    const QString antes = proposta();
    // Each lambda has a type of its own, so they are wrapped in std::function to fit in one list.
    // The faults are spread over the three pages, and the last is a missing reference rather than
    // a bound.
    for (const auto& muda : {std::function<void(Folha&)>([](Folha& f) { f.p3.numPolos = "100"; }),
                             std::function<void(Folha&)>([](Folha& f) { f.p1.temperatura = "1000"; }),
                             std::function<void(Folha&)>([](Folha& f) { f.p2.projeto = "10000"; }),
                             std::function<void(Folha&)>([](Folha& f) { f.p1.alternativa = true; f.p1.referencia.clear(); })}) {
        Folha f = cheia(2);
        muda(f);
        EXPECT_THROW(teste::gravaLendo(d(), kAdministrador, f), FolhaRecusada);
        // Both tables are checked, since the line and its family row are written separately and
        // either could be left behind.
        EXPECT_EQ(linhas(2), 0);
        EXPECT_FALSE(submersivelGravada(2));
    }
    EXPECT_EQ(proposta(), antes);
    // Nor does a user who may not change the proposal.
    const propostas::Autor outro{QStringLiteral("outro"), QStringLiteral("O"), QStringLiteral("99")};
    try {
        // The sheet is valid, so the author's lack of access is the one thing that can refuse it.
        teste::gravaLendo(d(), outro, cheia(2));
        ADD_FAILURE() << "saved";
    } catch (const FolhaRecusada& e) {
        EXPECT_EQ(e.recusa().motivo, Motivo::SemAcesso);
    }
    EXPECT_EQ(linhas(2), 0);
}

// A database that refuses the family row leaves no line and the totals as they were.
TEST_P(FolhaSubmersivel, TabelaDaFamiliaRecusadaNaoDeixaLinha)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    // A line stored beforehand shows that the failed save touches neither a neighbour nor the
    // totals.
    insereLinhaSelecao(1);
    const QString antes = proposta();
    // Has to come after insereLinhaSelecao, which itself inserts into SUBMERSIVEL and would be
    // refused as well.
    teste::recusa(banco, QStringLiteral("SUBMERSIVEL"), QStringLiteral("INSERT"));
    try {
        teste::gravaLendo(d(), kAdministrador, cheia(2));
        ADD_FAILURE() << "saved";
    } catch (const FolhaRecusada&) {
        // A refusal by the checks would also leave no line, but it would prove nothing about
        // undoing a write. It is therefore caught separately and counted as a failure.
        ADD_FAILURE() << "refused by a check";
    } catch (const db::DbError& e) {
        // The error must name the family table, which shows that the save got as far as that
        // insert and did not stop earlier.
        EXPECT_TRUE(e.message().contains(QLatin1String("SUBMERSIVEL"))) << e.message().toStdString();
    }
    // The line must not remain without its family row: a failure in one table has to undo what the
    // same save wrote in the other.
    EXPECT_EQ(linhas(2), 0);
    EXPECT_FALSE(submersivelGravada(2));
    EXPECT_EQ(proposta(), antes);
    EXPECT_EQ(linhas(1), 1);
}

TEST_P(FolhaSubmersivel, ExcluiALinhaDeTodasAsTabelas)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    insereLinhaSelecao(1);
    // A second line with the same rows in every table, so that a delete with too wide a condition
    // would be noticed.
    insereLinhaSelecao(2);
    for (int linha : {1, 2}) {
        // The three key values in the order in which all the inserts below bind them.
        const QVariantList k{kNum, kVer, linha};
        db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                      "ACESSORIO_PARA_BOMBA, QUANTIDADE, VALOR_UNITARIO, FATOR) VALUES (?, ?, ?, 'B', 'MOTOR', 1, 500, 1)", k);
        db::exec(d(), "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE) VALUES (?, ?, ?, 'HIDROSTATICO')", k);
        db::exec(d(), "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO) VALUES (?, ?, ?, 'DIMENSIONAL')", k);
        db::exec(d(), "INSERT INTO SOBRESSALENTES (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, SEQUENCIA) VALUES (?, ?, ?, 'B', 1)", k);
        db::exec(d(), "INSERT INTO PERDA_CARGA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, AMT_CALCULADA) VALUES (?, ?, ?, 20)", k);
        db::exec(d(), "INSERT INTO PERDA_CARGA_COMPONENTES (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, SEGMENTO, COMPONENTE) "
                      "VALUES (?, ?, ?, 1, 'CURVA 90')", k);
        db::exec(d(), "INSERT INTO PERDA_CARGA_FORMULA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, FORMULA) VALUES (?, ?, ?, 'Q*2')", k);
        db::exec(d(), "INSERT INTO CURVA_PERDA_CARGA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, I_PERDA, H_PERDA) VALUES (?, ?, ?, 1, 5)", k);
    }
    // A drainage row of the line goes too.
    db::exec(d(), "INSERT INTO SUBMERSIVEL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET) VALUES (?, ?, 1, 'D')", {kNum, kVer});
    // The delete receives what was read of the line just before, through leLeitura, along with its
    // key. The key names family B, yet the rows of the line under other families must go too.
    exclui(d(), kAdministrador, chave(1), leLeitura(d(), chave(1), Familia::Submersivel));
    for (const char* t : {"LINHA_PROPOSTA", "SUBMERSIVEL", "ACESSORIO_LIN_PROPOSTA", "SIMPLES_PCQ", "SIMPLES_DESENHO", "SOBRESSALENTES",
                          "PERDA_CARGA", "PERDA_CARGA_COMPONENTES", "PERDA_CARGA_FORMULA", "CURVA_PERDA_CARGA"}) {
        // A table name cannot be bound as a parameter, so it is put into the text; the names come
        // from the fixed list above.
        EXPECT_EQ(conta(d(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1").arg(t), {kNum}), 0) << t;
        EXPECT_EQ(conta(d(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2").arg(t), {kNum}), 1) << t;
    }
    // The totals count what is left.
    EXPECT_EQ(db::scalar(d(), "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(), 3000.0);
    EXPECT_EQ(db::scalar(d(), "SELECT QTD_BOMBAS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(), 3.0);

    // A user who may not change the proposal deletes nothing.
    const propostas::Autor outro{QStringLiteral("outro"), QStringLiteral("O"), QStringLiteral("99")};
    // leLeitura takes no author, so it is exclui that has to judge the access. The count below
    // confirms that the refusal came before the line was removed.
    EXPECT_THROW(exclui(d(), outro, chave(2), leLeitura(d(), chave(2), Familia::Submersivel)), FolhaRecusada);
    EXPECT_EQ(linhas(2), 1);
}

// Runs every database test once for each backend that teste::backends() returns, and nomeBanco
// gives each run its name.
INSTANTIATE_TEST_SUITE_P(Bancos, FolhaSubmersivel, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
