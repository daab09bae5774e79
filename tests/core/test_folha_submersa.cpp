// The data sheet of a borehole pump line: the checks in order, the proposal and line lists, the
// materials by part name, the load, the save (insert or update by the rows found, the sense of
// rotation of the catalogue row, the reference line) and the delete; on SQLite and (when
// configured) PostgreSQL. The catalogue and proposal rows are the fixture's own.
#include "datasheets/Submersa.h"
#include "db/Sql.h"
#include "proposals/Linhas.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/GravaLendo.h"
#include "support/Dados.h"
#include "support/Escopo.h"
#include "support/TesteBanco.h"
#include "support/DadosFolhas.h"

#include <QDate>
#include <QSqlField>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::folhas;
using namespace vortiga::folhas::submersa;
using teste::conta;
using teste::kAdministrador;

namespace {

// The helpers below write and read lines of this proposal only, version "0". The T500 prefix
// matters too: the proposal list test drops every number that does not start with it.
const QString kNum = QStringLiteral("T5001");
const QString kModelo = QStringLiteral("TS-POCO");
// The last letter of these two constants is the sense of rotation insereCatalogo gives the size:
// "H" for 4P-10, "A" for 4P-12.
const QString kTamanhoH = QStringLiteral("4P-10");
const QString kTamanhoA = QStringLiteral("4P-12");

// The defaults are values the tests count on. Four items make the item list run from 1 to 4,
// estimator "77" matches no user tried here, and the total of 7 is a marker: it must still be 7
// after a failed save and become 0 once a delete recomputes it.
void insereProposta(const QSqlDatabase& d, const QString& numero, const QString& status, const QString& coordenador,
                    int itens = 4, const QString& orcamentista = QStringLiteral("77"))
{
    teste::PropostaDeTeste{.numero = numero,
                           .cliente = QStringLiteral("POCOS DO SERTAO"),
                           .status = status,
                           .coordenador = coordenador,
                           .orcamentista = orcamentista,
                           .itens = itens,
                           .bombas = 7,
                           .valorTotal = 7}
        .insere(d);
}

// Puts a line in the proposal without going through the save, so it has no SUBMERSA row. The
// default selection type "A" differs from the "M" the save gives a new line, which lets a test
// tell a kept value from a rewritten one.
void insereLinha(const QSqlDatabase& d, int item, const QString& familia, const QString& tipoSelecao = QStringLiteral("A"))
{
    teste::LinhaDeTeste{.numero = kNum, .linha = item, .familia = familia, .tipoSelecao = tipoSelecao}.insere(d);
}

// The series of family "S" with two sizes of opposite rotation, a size without one, and the eleven
// parts of combination "AI" (with a part the sheet has no field for); a liquid.
void insereCatalogo(const QSqlDatabase& d)
{
    teste::insereSerie(d, kModelo, QStringLiteral("S"));
    // A series of another family, present so that the model list has something to leave out.
    teste::insereSerie(d, QStringLiteral("TS-HORIZ"), QStringLiteral("H"));
    // The third size binds a null string, so its SENTIDO_ROTACAO is NULL. Reading it must give an
    // empty text, and saving a line of that size must leave the sense already on the line.
    for (const auto& [tamanho, sentido] : {std::pair{kTamanhoH, QVariant(QStringLiteral("H"))},
                                           std::pair{kTamanhoA, QVariant(QStringLiteral("A"))},
                                           std::pair{QStringLiteral("4P-14"), QVariant(QMetaType(QMetaType::QString))}})
        db::exec(d, "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, SENTIDO_ROTACAO) VALUES (?, ?, ?)", {kModelo, tamanho, sentido});
    // The names are matched by their full text when materials are loaded, so a changed spelling
    // here loses that part. "GAXETA" is the entry with no field and must be passed over without an
    // error.
    const char* const pecas[][2] = {
        {"CORPO BOMBA", "FERRO FUNDIDO"}, {"ROTOR", "BRONZE"},          {"DIFUSOR", "NORYL"},
        {"EIXO BOMBA", "AÇO INOX 420"},   {"BUCHA MANCAL", "BORRACHA"}, {"LUVA MANCAL", "AÇO INOX 304"},
        {"CORPO DO MOTOR", "AÇO INOX"},   {"CAMISA ESTATOR", "AÇO INOX 316"}, {"EIXO MOTOR", "AÇO 1045"},
        {"BUCHA M MOTOR", "GRAFITE"},     {"MANCAL AXIAL", "CARBETO"},  {"GAXETA", "AMIANTO"},
    };
    for (const auto& p : pecas)
        db::exec(d, "INSERT INTO MATERIAIS (MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL) VALUES (?, 'AI', ?, ?)",
                 {kModelo, QString::fromUtf8(p[0]), QString::fromUtf8(p[1])});
    // Combination "BR" has a single part, which shows that applying it leaves the other ten fields
    // alone. It also gives the combination list a second entry.
    db::exec(d, "INSERT INTO MATERIAIS (MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL) VALUES (?, 'BR', 'ROTOR', 'NORYL')",
             {kModelo});
    // The density is stored as the number 1.18 and must come back as the text "1,18", with a
    // decimal comma.
    db::exec(d, "INSERT INTO LIQUIDO (COD_LIQUIDO, DESC_LIQUIDO_PORT, DENSIDADE) VALUES (9901, 'SALMOURA DE TESTE', 1.18)");
}

// A line typed in full.
Valores linhaCheia(int item = 1)
{
    // Each text is written just as a load shows it, for example "42,5" and not "42,50", because
    // the round trip test compares strings and not numbers. The alternative flag and the reference
    // are left at their defaults, which makes this a basic line.
    Valores v;
    v.numero = kNum;
    v.versao = QStringLiteral("0");
    v.item = item;
    v.tag = QStringLiteral("BP-101");
    v.qtd = QStringLiteral("2");
    v.modelo = kModelo;
    v.tamanho = kTamanhoA;
    v.liquido = QStringLiteral("SALMOURA DE TESTE");
    v.pesoEspecifico = QStringLiteral("1,18");
    v.temperatura = QStringLiteral("25");
    v.vazao = QStringLiteral("42,5");
    v.altura = QStringLiteral("118");
    v.npshRequerido = QStringLiteral("3,2");
    v.npshDisponivel = QStringLiteral("9");
    v.rendimento = QStringLiteral("71,5");
    v.potencia = QStringLiteral("24,8");
    v.bocaRosqueada = QStringLiteral("3\"");
    v.diamMinPoco = QStringLiteral("152");
    v.diamMaxConjunto = QStringLiteral("142");
    v.comprimento = QStringLiteral("2350");
    v.diamRotorInterno = QStringLiteral("98");
    v.diamRotorExterno = QStringLiteral("99,5");
    v.rotacao = QStringLiteral("3500");
    v.frequencia = QStringLiteral("60");
    v.combinacao = QStringLiteral("AI");
    // The texts count from 1 while the array counts from 0: the impeller, at index 1, gets
    // "MATERIAL 2" and the last part, at index 10, gets "MATERIAL 11". As all eleven differ, a
    // material saved in the wrong column shows up.
    for (int i = 0; i < kPecas; ++i)
        v.materiais[static_cast<size_t>(i)] = QStringLiteral("MATERIAL %1").arg(i + 1);
    return v;
}

// The key carries the family as well as the number, version and item; a load under family "S"
// refuses a line that holds another one.
ChaveLinha chave(int item = 1) { return {kNum, QStringLiteral("0"), item, QStringLiteral("S")}; }

// Without a matching row the result is an empty record. Reading a column from it gives an invalid
// value, which turns into an empty text or 0, and isNull answers true.
QSqlRecord linha(const QSqlDatabase& d, int item = 1)
{
    const auto r = db::first(d, "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?",
                             {kNum, item});
    return r ? *r : QSqlRecord();
}

// Same contract as linha, for the sheet's own table: an empty record when the line has no sheet.
QSqlRecord folha(const QSqlDatabase& d, int item = 1)
{
    const auto r = db::first(d, "SELECT * FROM SUBMERSA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?",
                             {kNum, item});
    return r ? *r : QSqlRecord();
}

// The table name is put into the text because SQL cannot bind an identifier; the proposal and the
// item are still bound. The version is fixed at "0", as in the other readers.
int linhasEm(const QSqlDatabase& d, const QString& tabela, int item = 1)
{
    return conta(d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?")
                        .arg(tabela),
                 {kNum, item});
}

// The reason `f` was refused by the sheet; nothing when it was not.
std::optional<Recusa> recusaDe(const std::function<void()>& f)
{
    // Only the sheet's own refusal is caught. A database error or any other exception passes
    // through and fails the test, so it can't be mistaken for a refused value.
    try {
        f();
    } catch (const FolhaRecusada& r) {
        return r.recusa();
    }
    return std::nullopt;
}

// Each TEST_P of this class runs once per backend listed at the end of the file and counts on the
// rows preenche writes: the catalogue and one proposal with no lines yet.
class FolhaSubmersa : public teste::TesteComBanco {
protected:
    void preenche() override
    {
        insereCatalogo(d());
        // Status "RE" is what makes the proposal appear in the lists, and coordinator "12" is what
        // lets manager 12 reach it and keeps manager 99 out.
        insereProposta(d(), kNum, QStringLiteral("RE"), QStringLiteral("12"));
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Checks without a database

TEST(FolhaSubmersaVerifica, ObrigatoriosNaOrdem)
{
    // One mandatory field: how to empty it, the message expected and the name of the form field
    // the refusal must point to.
    struct Caso {
        std::function<void(Valores&)> esvazia;
        const char* mensagem;
        const char* campo;
    };
    // The order of the entries is the order in which verifica must check, so moving one breaks the
    // test. The quantity is filled with blanks instead of cleared, which proves that a text of
    // spaces counts as empty. The item is a number, and 0 stands for a missing one.
    const std::vector<Caso> casos = {
        {[](Valores& v) { v.numero.clear(); }, "Numero da Proposta obrigatório.", "cbNum_Proposta"},
        {[](Valores& v) { v.versao.clear(); }, "Numero da Versão da Proposta obrigatória.", "eVersao_Proposta"},
        {[](Valores& v) { v.item = 0; }, "Linha da Proposta obrigatória.", "cbLinha_Proposta"},
        {[](Valores& v) { v.modelo.clear(); }, "Modelo da Bomba obrigatório.", "cbModelo"},
        {[](Valores& v) { v.tamanho.clear(); }, "Tamanho da Bomba obrigatório.", "cbTamanho"},
        {[](Valores& v) { v.qtd = QStringLiteral("  "); }, "Quantidade de Bombas obrigatória.", "eQtd_Bombas"},
        {[](Valores& v) { v.vazao.clear(); }, "Vazão Nominal obrigatória.", "eVazao_Nominal"},
        {[](Valores& v) { v.altura.clear(); }, "Altura Manométrica Total obrigatória.", "eAltura_Manometrica_Total"},
        {[](Valores& v) { v.npshDisponivel.clear(); }, "NPSH Disponível obrigatório.", "eNPSH_Disponivel"},
    };
    // Emptying field i and every one after it: the message of field i comes first.
    for (size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(casos[i].mensagem);
        Valores v = linhaCheia();
        // With i = 7 the head and the available NPSH are both empty and the head must be reported.
        // Were the NPSH checked first, this round would fail, though emptying the head alone would
        // not show it.
        for (size_t j = i; j < casos.size(); ++j)
            casos[j].esvazia(v);
        v.pesoEspecifico = QStringLiteral("x"); // a number check comes after every mandatory one
        const auto r = recusaDe([&] { verifica(v); });
        ASSERT_TRUE(r);
        EXPECT_EQ(r->motivo, Motivo::Obrigatorio);
        EXPECT_EQ(r->mensagem.modelo(), QString::fromUtf8(casos[i].mensagem));
        EXPECT_EQ(r->campo, QLatin1String(casos[i].campo));
    }
    // The untouched line passes, so the refusals above come from the emptied fields and not from
    // something else in the line.
    EXPECT_FALSE(recusaDe([] { verifica(linhaCheia()); }));
}

TEST(FolhaSubmersaVerifica, NumerosEReferenciaAntesDeGravar)
{
    // Here the reason varies from case to case, unlike in the test above, so it is part of the
    // table.
    struct Caso {
        std::function<void(Valores&)> muda;
        Motivo motivo;
        const char* campo;
    };
    // Each case spoils one thing in a full line. For an alternative line a reference that is empty
    // or "0" counts as missing, while "2a" is there but is no number. "1,5" fails as a quantity
    // although decimals pass elsewhere. "nan" and "1e3" are texts Qt's own conversion would
    // accept, so the sheet's reader has to be stricter. "1.2" fails because the point separates
    // thousands and needs three digits after it, as in "1.200".
    const std::vector<Caso> casos = {
        {[](Valores& v) { v.alternativa = true; v.referencia.clear(); }, Motivo::SemReferencia, "eLinha_Ref_Altern"},
        {[](Valores& v) { v.alternativa = true; v.referencia = QStringLiteral("0"); }, Motivo::SemReferencia, "eLinha_Ref_Altern"},
        {[](Valores& v) { v.alternativa = true; v.referencia = QStringLiteral("2a"); }, Motivo::NaoNumero, "eLinha_Ref_Altern"},
        {[](Valores& v) { v.qtd = QStringLiteral("1,5"); }, Motivo::NaoNumero, "eQtd_Bombas"},
        {[](Valores& v) { v.pesoEspecifico = QStringLiteral("1,0,2"); }, Motivo::NaoNumero, "ePeso_Especifico"},
        {[](Valores& v) { v.vazao = QStringLiteral("-"); }, Motivo::NaoNumero, "eVazao_Nominal"},
        {[](Valores& v) { v.rendimento = QStringLiteral("nan"); }, Motivo::NaoNumero, "eRendimento_Nominal"},
        // The three values stored as typed are numbers too.
        {[](Valores& v) { v.comprimento = QStringLiteral("2,3,5"); }, Motivo::NaoNumero, "eCompr_Tot_Grupo"},
        {[](Valores& v) { v.diamRotorInterno = QStringLiteral("98 mm"); }, Motivo::NaoNumero, "eDiam_Rotor_Projeto"},
        {[](Valores& v) { v.diamRotorExterno = QStringLiteral("ab"); }, Motivo::NaoNumero, "eDiam_Rotor_Projeto_ext"},
        {[](Valores& v) { v.frequencia = QStringLiteral("6O"); }, Motivo::NaoNumero, "eFrequencia"},
        // The well's and the set's diameters, kept in text columns, are numbers read by the one reader.
        {[](Valores& v) { v.diamMinPoco = QStringLiteral("1e3"); }, Motivo::NaoNumero, "eDiam_Min_Poco"},
        {[](Valores& v) { v.diamMaxConjunto = QStringLiteral("1.2"); }, Motivo::NaoNumero, "eDia_Max_Conjunto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        Valores v = linhaCheia();
        c.muda(v);
        const auto r = recusaDe([&] { verifica(v); });
        ASSERT_TRUE(r);
        EXPECT_EQ(r->motivo, c.motivo);
        EXPECT_EQ(r->campo, QLatin1String(c.campo));
    }
    // A basic line needs no reference.
    Valores v = linhaCheia();
    // In an alternative line this text would be refused as no number; with the flag off it is not
    // looked at.
    v.referencia = QStringLiteral("x");
    EXPECT_FALSE(recusaDe([&] { verifica(v); }));
}

TEST(FolhaSubmersaVerifica, PecasPeloNome)
{
    // The match ignores case and outer blanks but needs the whole name. "CORPO" alone begins two
    // part names and gives nothing, so a shortened name is never assigned to the wrong part.
    EXPECT_EQ(pecaDoNome(QStringLiteral(" bucha m motor ")), Peca::BuchaMancalMotor);
    EXPECT_EQ(pecaDoNome(QStringLiteral("CORPO DO MOTOR")), Peca::CorpoMotor);
    EXPECT_EQ(pecaDoNome(QStringLiteral("CORPO BOMBA")), Peca::CorpoBomba);
    EXPECT_FALSE(pecaDoNome(QStringLiteral("CORPO")));
    EXPECT_FALSE(pecaDoNome(QStringLiteral("GAXETA")));
    // Takes every part to its name and back. Two parts sharing a name, or a part without one,
    // would break the circle for at least one index.
    for (int i = 0; i < kPecas; ++i)
        EXPECT_EQ(pecaDoNome(nomePeca(static_cast<Peca>(i))), static_cast<Peca>(i));
}

TEST(FolhaSubmersaVerifica, LimpaGuardaChaveTipoPesoECombinacao)
{
    // Item 3 and the alternative flag are set away from linhaCheia's defaults, so a reset to those
    // would be noticed.
    Valores v = linhaCheia(3);
    v.alternativa = true;
    v.referencia = QStringLiteral("1");
    // Clearing keeps the key, the line type, the specific weight and the combination. The length
    // becomes "0" and not empty. The reference goes although the alternative flag stays, so a
    // cleared alternative line needs its reference typed again before it can pass verifica.
    limpa(v);
    EXPECT_EQ(v.numero, kNum);
    EXPECT_EQ(v.item, 3);
    EXPECT_TRUE(v.alternativa);
    EXPECT_EQ(v.pesoEspecifico, QStringLiteral("1,18"));
    EXPECT_EQ(v.combinacao, QStringLiteral("AI"));
    EXPECT_EQ(v.comprimento, QStringLiteral("0"));
    // Pointers let one loop look at the fields without copying them.
    for (const QString* t : {&v.tag, &v.qtd, &v.modelo, &v.tamanho, &v.liquido, &v.vazao, &v.referencia, &v.frequencia,
                             &v.diamRotorExterno, &v.bocaRosqueada})
        EXPECT_TRUE(t->isEmpty());
    for (const QString& m : v.materiais)
        EXPECT_TRUE(m.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Lists

TEST_P(FolhaSubmersa, PropostasPorCargoSoRegistradas)
{
    // Leaves before the first query when this backend cannot be used. The same guard opens every
    // database test here.
    if (!bancoDisponivel())
        return;
    // The added proposals separate the two conditions. T5002 is registered but has another
    // coordinator, and has 12 as estimator; T5003 has the right coordinator but the wrong status;
    // T5004 fails on both for manager 12.
    insereProposta(d(), QStringLiteral("T5002"), QStringLiteral("RE"), QStringLiteral("99"), 1, QStringLiteral("12"));
    insereProposta(d(), QStringLiteral("T5003"), QStringLiteral("EM"), QStringLiteral("12"));
    insereProposta(d(), QStringLiteral("T5004"), QStringLiteral("EM"), QStringLiteral("99"));
    struct Caso {
        const char* cargo;
        const char* codigo;
        QStringList esperadas;
    };
    // The role decides which column the code is compared with: code "12" as "G" finds T5001
    // through its coordinator, and as "O" finds T5002 through its estimator.
    const Caso casos[] = {
        {"A", "1", {"T5001", "T5002"}},
        // A manager sees only the registered proposals he coordinates.
        {"G", "12", {"T5001"}},
        {"C", "1", {"T5001"}},
        {"O", "12", {"T5002"}},
        {"G", "99", {"T5002"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cargo) + " " + c.codigo);
        QStringList l = propostasDaFolha(d(), {QStringLiteral("u"), QLatin1String(c.cargo), QLatin1String(c.codigo)},
                                         Familia::Submersa);
        // The list may hold other proposals of the database, so only this test's numbers are
        // compared.
        l.removeIf([](const QString& n) { return !n.startsWith(QLatin1String("T500")); });
        EXPECT_EQ(l, c.esperadas);
        EXPECT_FALSE(l.contains(QStringLiteral("T5003")) || l.contains(QStringLiteral("T5004")));
    }
}

TEST_P(FolhaSubmersa, ItensLivresOuDaFamilia)
{
    if (!bancoDisponivel())
        return;
    // Item 2 is taken by another family and item 3 by this one, while 1 and 4 have no row. Only
    // item 2 must be missing from the list.
    insereLinha(d(), 2, QStringLiteral("H"));
    insereLinha(d(), 3, QStringLiteral("S"));
    const Cabecalho cab = leCabecalho(d(), kAdministrador, kNum, QStringLiteral("0"));
    // The count comes from the proposal row, not from the lines stored: just two exist at this
    // point.
    EXPECT_EQ(cab.quantidadeItens, 4);
    QStringList textos;
    for (const ItemLinha& i : linhasDaFolha(d(), cab, Familia::Submersa))
        textos << i.texto;
    EXPECT_EQ(textos, (QStringList{"1", "3", "4"}));
}

TEST_P(FolhaSubmersa, ListasDoCatalogo)
{
    if (!bancoDisponivel())
        return;
    // Both models are in the catalogue; the family alone keeps TS-HORIZ out.
    EXPECT_TRUE(modelos(d()).contains(kModelo));
    EXPECT_FALSE(modelos(d()).contains(QStringLiteral("TS-HORIZ")));
    // The size without a sense of rotation is listed like the others.
    EXPECT_EQ(tamanhos(d(), kModelo), (QStringList{"4P-10", "4P-12", "4P-14"}));
    EXPECT_EQ(combinacoes(d(), kModelo), (QStringList{"AI", "BR"}));
    EXPECT_TRUE(liquidos(d()).contains(QStringLiteral("SALMOURA DE TESTE")));
    EXPECT_EQ(pesoEspecifico(d(), QStringLiteral("SALMOURA DE TESTE")), QStringLiteral("1,18"));
    // The liquid is looked up by its full name. The beginning of a name finds nothing and gives an
    // empty text, not the weight of the first liquid that resembles it.
    EXPECT_EQ(pesoEspecifico(d(), QStringLiteral("SALMOURA")), QString());
    EXPECT_EQ(sentidoRotacao(d(), kModelo, kTamanhoH), QStringLiteral("H"));
    EXPECT_EQ(sentidoRotacao(d(), kModelo, kTamanhoA), QStringLiteral("A"));
    EXPECT_EQ(sentidoRotacao(d(), kModelo, QStringLiteral("4P-14")), QString());
}

TEST_P(FolhaSubmersa, MateriaisPeloNomeDaPeca)
{
    if (!bancoDisponivel())
        return;
    // The result has one optional slot per part, at the index of its enum value. A slot without a
    // value means the combination has no row for that part.
    const Materiais m = materiais(d(), kModelo, QStringLiteral("AI"));
    const std::pair<Peca, const char*> esperados[] = {
        {Peca::CorpoBomba, "FERRO FUNDIDO"}, {Peca::Rotor, "BRONZE"},          {Peca::Difusor, "NORYL"},
        {Peca::EixoBomba, "AÇO INOX 420"},   {Peca::BuchaMancal, "BORRACHA"}, {Peca::LuvaMancal, "AÇO INOX 304"},
        {Peca::CorpoMotor, "AÇO INOX"},      {Peca::CamisaEstator, "AÇO INOX 316"}, {Peca::EixoMotor, "AÇO 1045"},
        {Peca::BuchaMancalMotor, "GRAFITE"}, {Peca::MancalAxial, "CARBETO"},
    };
    for (const auto& [p, material] : esperados) {
        SCOPED_TRACE(nomePeca(p).toStdString());
        // This has to be an ASSERT: the next line dereferences the slot, which is undefined when
        // it is empty.
        ASSERT_TRUE(m[static_cast<size_t>(p)]);
        EXPECT_EQ(*m[static_cast<size_t>(p)], QString::fromUtf8(material));
    }
    // A combination with the impeller only: the other fields keep their texts.
    Valores v = linhaCheia();
    // Only the slots with a value are written. The first and last parts are checked below to show
    // that neither end of the array is touched.
    aplica(v, materiais(d(), kModelo, QStringLiteral("BR")));
    EXPECT_EQ(v.material(Peca::Rotor), QStringLiteral("NORYL"));
    EXPECT_EQ(v.material(Peca::CorpoBomba), QStringLiteral("MATERIAL 1"));
    EXPECT_EQ(v.material(Peca::MancalAxial), QStringLiteral("MATERIAL 11"));
}

// ---------------------------------------------------------------------------------------------
// Load and save

TEST_P(FolhaSubmersa, IdaEVoltaComOsMesmosValores)
{
    if (!bancoDisponivel())
        return;
    // Loading an item with no row is not an error: the flag is false and the sheet comes back
    // blank, with the length at "0" as limpa leaves it.
    const Carga nova = carrega(d(), kAdministrador, chave());
    EXPECT_FALSE(nova.linhaExiste);
    EXPECT_EQ(nova.valores.comprimento, QStringLiteral("0"));
    const Valores v = linhaCheia();
    teste::gravaLendo(d(), kAdministrador, v);

    const Carga c = carrega(d(), kAdministrador, chave());
    EXPECT_TRUE(c.linhaExiste);
    EXPECT_TRUE(c.folhaExiste);
    const Valores& l = c.valores;
    // Pairs of the loaded and the saved text of each field. The pointers stay valid because both
    // objects live until the end of the test. A number has to survive being read, stored and
    // formatted: "42,5" must return as "42,5".
    const std::pair<const QString*, const QString*> pares[] = {
        {&l.tag, &v.tag},
        {&l.qtd, &v.qtd},
        {&l.modelo, &v.modelo},
        {&l.tamanho, &v.tamanho},
        {&l.liquido, &v.liquido},
        {&l.pesoEspecifico, &v.pesoEspecifico},
        {&l.temperatura, &v.temperatura},
        {&l.vazao, &v.vazao},
        {&l.altura, &v.altura},
        {&l.npshRequerido, &v.npshRequerido},
        {&l.npshDisponivel, &v.npshDisponivel},
        {&l.rendimento, &v.rendimento},
        {&l.potencia, &v.potencia},
        {&l.bocaRosqueada, &v.bocaRosqueada},
        {&l.diamMinPoco, &v.diamMinPoco},
        {&l.diamMaxConjunto, &v.diamMaxConjunto},
        {&l.comprimento, &v.comprimento},
        {&l.diamRotorInterno, &v.diamRotorInterno},
        {&l.diamRotorExterno, &v.diamRotorExterno},
        {&l.rotacao, &v.rotacao},
        {&l.frequencia, &v.frequencia},
        {&l.combinacao, &v.combinacao},
    };
    for (const auto& [lido, gravado] : pares)
        EXPECT_EQ(*lido, *gravado);
    EXPECT_EQ(l.materiais, v.materiais);
    EXPECT_FALSE(l.alternativa);
    EXPECT_EQ(l.referencia, QStringLiteral("1")); // a basic line stands for itself
    EXPECT_EQ(c.tamanhos, (QStringList{"4P-10", "4P-12", "4P-14"}));

    // These columns are filled by the save and not typed in the sheet, so they are read from the
    // table. A new line gets selection type "M", family "S" in both tables, line type "B" and its
    // own number as reference.
    const QSqlRecord r = linha(d());
    EXPECT_EQ(r.value("TIPO_SELECAO").toString(), QStringLiteral("M"));
    EXPECT_EQ(r.value("TIPO_DATASHEET").toString(), QStringLiteral("S"));
    EXPECT_EQ(r.value("TIPO_LINHA_PROPOSTA").toString(), QStringLiteral("B"));
    EXPECT_EQ(r.value("LINHA_REF_ALTERN").toInt(), 1);
    EXPECT_EQ(r.value("DATA_LINHA").toDate(), relogio::hoje());
    EXPECT_EQ(folha(d()).value("TIPO_DATASHEET").toString(), QStringLiteral("S"));
}

TEST_P(FolhaSubmersa, CarregarNaoLevaValoresDeOutraLinha)
{
    if (!bancoDisponivel())
        return;
    teste::gravaLendo(d(), kAdministrador, linhaCheia(1));
    const Carga c = carrega(d(), kAdministrador, chave(4));
    EXPECT_FALSE(c.linhaExiste);
    const Valores& v = c.valores;
    EXPECT_EQ(v.item, 4);
    // Unlike limpa, which keeps the weight, the combination and the alternative flag, loading a
    // line that does not exist starts with these empty too.
    EXPECT_TRUE(v.pesoEspecifico.isEmpty());
    EXPECT_TRUE(v.combinacao.isEmpty());
    EXPECT_TRUE(v.tag.isEmpty());
    EXPECT_FALSE(v.alternativa);
    EXPECT_TRUE(v.material(Peca::Rotor).isEmpty());
    // The lists are filled even though the line does not exist, since a new line is chosen from
    // them.
    EXPECT_TRUE(c.modelos.contains(kModelo));
    EXPECT_TRUE(c.liquidos.contains(QStringLiteral("SALMOURA DE TESTE")));
}

TEST_P(FolhaSubmersa, SemCombinacaoGravaXXENumerosVaziosZero)
{
    if (!bancoDisponivel())
        return;
    Valores v = linhaCheia();
    // Only optional fields are emptied; a mandatory one would have the save refused before
    // anything was written. An empty combination must be stored as "XX".
    v.combinacao.clear();
    for (QString* t : {&v.pesoEspecifico, &v.temperatura, &v.npshRequerido, &v.rendimento, &v.potencia, &v.rotacao,
                       &v.frequencia, &v.comprimento, &v.diamRotorInterno, &v.diamRotorExterno})
        t->clear();
    teste::gravaLendo(d(), kAdministrador, v);
    const QSqlRecord r = linha(d());
    EXPECT_EQ(r.value("COMB_MATLS").toString(), QStringLiteral("XX"));
    for (const char* col : {"PESO_ESPECIFICO", "TEMPERATURA_OPERACAO", "NPSH_REQUERIDO", "RENDIMENTO_NOMINAL",
                            "POTENCIA_ABSORVIDA_NOMINAL", "ROTACAO_NOMINAL"}) {
        SCOPED_TRACE(col);
        // Checked apart from the value because a NULL also converts to 0.0, and the next check
        // alone would accept it.
        EXPECT_FALSE(r.isNull(col));
        EXPECT_EQ(r.value(col).toDouble(), 0.0);
    }
    // The frequency is read as text, so the empty field must have become the character "0".
    EXPECT_EQ(r.value("FREQUENCIA").toString(), QStringLiteral("0"));
    // The values stored as typed stay empty.
    const QSqlRecord f = folha(d());
    // An empty length or impeller diameter becomes NULL in the sheet's table, in contrast with the
    // zeros written to the line's table above.
    for (const char* col : {"COMPR_TOT_GRUPO_SUBSA", "DIAM_ROTOR_PROJETO", "DIAM_ROTOR_EXT_SUBSA"})
        EXPECT_TRUE(f.isNull(col)) << col;
}

TEST_P(FolhaSubmersa, GravarDuasVezesAtualiza)
{
    if (!bancoDisponivel())
        return;
    Valores v = linhaCheia();
    teste::gravaLendo(d(), kAdministrador, v);
    // One change per table: the tag belongs to LINHA_PROPOSTA and the diffuser material to
    // SUBMERSA. Together with the counts of 1 they show that both rows were updated and neither
    // was inserted twice.
    v.tag = QStringLiteral("BP-102");
    v.material(Peca::Difusor) = QStringLiteral("BRONZE");
    teste::gravaLendo(d(), kAdministrador, v);
    EXPECT_EQ(linhasEm(d(), "LINHA_PROPOSTA"), 1);
    EXPECT_EQ(linhasEm(d(), "SUBMERSA"), 1);
    EXPECT_EQ(linha(d()).value("TAG").toString(), QStringLiteral("BP-102"));
    EXPECT_EQ(folha(d()).value("MATL_DIFUSOR_SUBSA").toString(), QStringLiteral("BRONZE"));
}

TEST_P(FolhaSubmersa, LinhaSemFolhaGanhaAFolha)
{
    if (!bancoDisponivel())
        return;
    // Makes the halfway state in which the line has a row and the sheet has none. The save must
    // then update one table and insert into the other.
    insereLinha(d(), 3, QStringLiteral("S"));
    const Carga c = carrega(d(), kAdministrador, chave(3));
    EXPECT_TRUE(c.linhaExiste);
    EXPECT_FALSE(c.folhaExiste);
    // With the line present but no sheet the length is empty, while for a line that does not exist
    // it is "0".
    EXPECT_TRUE(c.valores.comprimento.isEmpty());
    // The stored model, though not of the family, is offered so that a save keeps it.
    EXPECT_TRUE(c.modelos.contains(QStringLiteral("ZOQ")));
    Valores v = linhaCheia(3);
    v.comprimento.clear();
    teste::gravaLendo(d(), kAdministrador, v);
    EXPECT_EQ(linhasEm(d(), "SUBMERSA", 3), 1);
    EXPECT_EQ(linhasEm(d(), "LINHA_PROPOSTA", 3), 1);
    // The "A" written by insereLinha survives the update; "M" is for lines the save itself
    // inserts.
    EXPECT_EQ(linha(d(), 3).value("TIPO_SELECAO").toString(), QStringLiteral("A")); // kept
}

TEST_P(FolhaSubmersa, GravarDepoisDeExcluirInsereDeNovo)
{
    if (!bancoDisponivel())
        return;
    const Valores v = linhaCheia();
    teste::gravaLendo(d(), kAdministrador, v);
    // The delete receives the state of the line as leLeitura finds it just before.
    exclui(d(), kAdministrador, chave(), leLeitura(d(), chave(), Familia::Submersa));
    EXPECT_EQ(linhasEm(d(), "LINHA_PROPOSTA"), 0);
    EXPECT_EQ(linhasEm(d(), "SUBMERSA"), 0);
    // The same values are saved again. The save must look at the rows now in the tables and insert
    // both, as an update would match nothing and lose the line.
    teste::gravaLendo(d(), kAdministrador, v);
    EXPECT_EQ(linhasEm(d(), "LINHA_PROPOSTA"), 1);
    EXPECT_EQ(linhasEm(d(), "SUBMERSA"), 1);
    EXPECT_EQ(folha(d()).value("MATL_ROTOR_BOMBA_SUBSA").toString(), QStringLiteral("MATERIAL 2"));
}

TEST_P(FolhaSubmersa, SentidoDeRotacaoDoCatalogoNaGravacao)
{
    if (!bancoDisponivel())
        return;
    struct Caso {
        QString tamanho;
        const char* sentido;
    };
    // The order matters. The last size has no sense of its own, so the "H" expected for it is what
    // the second case left on the line. Placed after the first case it would have to be "A".
    const Caso casos[] = {
        {kTamanhoA, "A"},
        {kTamanhoH, "H"},
        // A catalogue row without a sense keeps the line's.
        {QStringLiteral("4P-14"), "H"},
    };
    Valores v = linhaCheia();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tamanho.toStdString());
        v.tamanho = c.tamanho;
        teste::gravaLendo(d(), kAdministrador, v);
        EXPECT_EQ(linha(d()).value("SENTIDO_ROTACAO").toString(), QLatin1String(c.sentido));
        EXPECT_EQ(linha(d()).value("TAMANHO").toString(), c.tamanho);
    }
}

TEST_P(FolhaSubmersa, ReferenciaDaLinhaAlternativa)
{
    if (!bancoDisponivel())
        return;
    // Item 3 refers to item 1, so a save that stored the line's own number, as it does for a basic
    // line, would give 3 and fail.
    Valores v = linhaCheia(3);
    v.alternativa = true;
    v.referencia = QStringLiteral("1");
    teste::gravaLendo(d(), kAdministrador, v);
    EXPECT_EQ(linha(d(), 3).value("TIPO_LINHA_PROPOSTA").toString(), QStringLiteral("A"));
    EXPECT_EQ(linha(d(), 3).value("LINHA_REF_ALTERN").toInt(), 1);
    const Carga c = carrega(d(), kAdministrador, chave(3));
    EXPECT_TRUE(c.valores.alternativa);
    EXPECT_EQ(c.valores.referencia, QStringLiteral("1"));

    // Without its reference it is refused and nothing changes.
    v.referencia.clear();
    // The tag changes along with the missing reference so that a write made before the refusal
    // would show. The stored tag must still be "BP-101" at the end.
    v.tag = QStringLiteral("OUTRA");
    const auto r = recusaDe([&] { teste::gravaLendo(d(), kAdministrador, v); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->motivo, Motivo::SemReferencia);
    EXPECT_EQ(r->mensagem.modelo(), QStringLiteral("Linha de Referência obrigatória."));
    EXPECT_EQ(linha(d(), 3).value("TAG").toString(), QStringLiteral("BP-101"));
}

// The diameters kept in text columns store the number read, whole ("1.200" is twelve hundred, never
// cut to "1.2"), and show it back; a stored text that is no number ("6\"") is shown and saved whole.
TEST_P(FolhaSubmersa, DiametrosEmTextoGuardamONumeroLido)
{
    if (!bancoDisponivel())
        return;
    Valores v = linhaCheia();
    // The point separates thousands and the comma decimals. "1.200" is therefore stored as "1200"
    // without the separator, and "142,5" keeps its comma in the text column.
    v.diamMinPoco = QStringLiteral("1.200");
    v.diamMaxConjunto = QStringLiteral("142,5");
    teste::gravaLendo(d(), kAdministrador, v);
    EXPECT_EQ(folha(d()).value("DIAM_MIN_POCO_SUBSA").toString(), QStringLiteral("1200"));
    EXPECT_EQ(folha(d()).value("DIAM_MAX_CONJ_SUBSA").toString(), QStringLiteral("142,5"));
    Carga c = carrega(d(), kAdministrador, chave());
    EXPECT_EQ(c.valores.diamMinPoco, QStringLiteral("1200"));
    EXPECT_EQ(c.valores.diamMaxConjunto, QStringLiteral("142,5"));
    // The language only changes how the number is shown: the column still holds "142,5" and the
    // load gives "142.5". The session is shared by the whole process, so it goes back to 0 before
    // the next load. The check between is an EXPECT, which lets a mismatch still reach that reset.
    sessao().Idioma_Sistema = 2;
    EXPECT_EQ(carrega(d(), kAdministrador, chave()).valores.diamMaxConjunto, QStringLiteral("142.5"));
    sessao().Idioma_Sistema = 0;

    // A text another writer stored stays whole through a save that leaves it as loaded.
    db::exec(d(), "UPDATE SUBMERSA SET DIAM_MIN_POCO_SUBSA = '6\"' WHERE NUM_PROPOSTA = ?", {kNum});
    c = carrega(d(), kAdministrador, chave());
    EXPECT_EQ(c.valores.diamMinPoco, QStringLiteral("6\""));
    // The edited copy is saved together with the values as loaded. Only the tag differs between
    // them, so the diameter counts as unchanged and its text is kept, although 6\" could not be
    // read as a number.
    Valores outra = c.valores;
    outra.tag = QStringLiteral("BP-102");
    grava(d(), kAdministrador, outra, c.valores);
    EXPECT_EQ(folha(d()).value("DIAM_MIN_POCO_SUBSA").toString(), QStringLiteral("6\""));
}

TEST_P(FolhaSubmersa, RecusadoNaoGravaNada)
{
    if (!bancoDisponivel())
        return;
    Valores v = linhaCheia();
    // Two decimal commas make it no number. This value belongs to the sheet's table, yet the
    // line's table must stay empty too: the checks come before the first write.
    v.diamRotorExterno = QStringLiteral("99,5,1");
    EXPECT_TRUE(recusaDe([&] { teste::gravaLendo(d(), kAdministrador, v); }));
    EXPECT_EQ(linhasEm(d(), "LINHA_PROPOSTA"), 0);
    EXPECT_EQ(linhasEm(d(), "SUBMERSA"), 0);
}

TEST_P(FolhaSubmersa, OutraFamiliaEOutroCargoRecusados)
{
    if (!bancoDisponivel())
        return;
    // The line exists under family "H", so a save that only looked for the row by its key would
    // find it and turn it into a borehole pump line.
    insereLinha(d(), 2, QStringLiteral("H"));
    auto r = recusaDe([&] { carrega(d(), kAdministrador, chave(2)); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->motivo, Motivo::OutraFamilia);
    EXPECT_EQ(r->mensagem.modelo(), QStringLiteral("TipoDataSheet não é Submersa."));
    r = recusaDe([&] { teste::gravaLendo(d(), kAdministrador, linhaCheia(2)); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->motivo, Motivo::OutraFamilia);
    // The refused save left the family of the stored line as it was.
    EXPECT_EQ(linha(d(), 2).value("TIPO_DATASHEET").toString(), QStringLiteral("H"));

    // A user whose role does not reach the proposal can neither load, save nor delete.
    const propostas::Autor estranho{QStringLiteral("x"), QStringLiteral("G"), QStringLiteral("99")};
    for (const auto& f : std::vector<std::function<void()>>{[&] { carrega(d(), estranho, chave()); },
                                                            [&] { teste::gravaLendo(d(), estranho, linhaCheia()); },
                                                            [&] { exclui(d(), estranho, chave(), leLeitura(d(), chave(), Familia::Submersa)); }}) {
        r = recusaDe(f);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->motivo, Motivo::SemAcesso);
    }
    EXPECT_EQ(linhasEm(d(), "LINHA_PROPOSTA"), 0);
}

TEST_P(FolhaSubmersa, FolhaRecusadaPeloBancoNaoDeixaLinhaNemMudaTotais)
{
    if (!bancoDisponivel())
        return;
    // Makes the database itself refuse the sheet's insert, a failure no check on the values can
    // foresee. It tests that the line, the sheet and the totals are saved together or not at all.
    teste::recusa(banco, QStringLiteral("SUBMERSA"), QStringLiteral("INSERT"));
    const auto antes = db::first(d(), "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'", {kNum});
    ASSERT_TRUE(antes);
    // The error must name SUBMERSA, which shows that the save got as far as the sheet and did not
    // stop earlier for another reason.
    const QString erro = teste::mensagemDeErro([&] { teste::gravaLendo(d(), kAdministrador, linhaCheia()); });
    EXPECT_TRUE(erro.contains(QStringLiteral("SUBMERSA"))) << erro.toStdString();
    EXPECT_EQ(linhasEm(d(), "LINHA_PROPOSTA"), 0);
    EXPECT_EQ(linhasEm(d(), "SUBMERSA"), 0);
    const auto depois = db::first(d(), "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'", {kNum});
    ASSERT_TRUE(depois);
    // Compares every column of the proposal row, so a changed date or count is noticed as well as
    // a changed total.
    for (int i = 0; i < antes->count(); ++i)
        EXPECT_EQ(depois->value(i), antes->value(i)) << antes->fieldName(i).toStdString();
    // Still the fixture's marker. A recomputed total that had been kept would have replaced it.
    EXPECT_EQ(depois->value("VALOR_TOTAL_PROPOSTA").toDouble(), 7.0);
}

TEST_P(FolhaSubmersa, ExcluiALinhaDeTodasAsTabelas)
{
    if (!bancoDisponivel())
        return;
    // Its lines get the same version and item as those deleted and differ only in the proposal
    // number, so a delete that left the number out of its condition would remove them.
    insereProposta(d(), QStringLiteral("T5009"), QStringLiteral("RE"), QStringLiteral("12"));
    // One row of the line in every line table (every column filled), and the same line number of
    // another proposal, which stays.
    QStringList tabelas;
    // The list may name tables this backend does not have; those are left out, as nothing can be
    // inserted or counted there.
    for (const QString& t : tabelasExclusaoLinha())
        if (db::tableExists(d(), t))
            tabelas << t;
    // With few or no tables found the loops below would prove next to nothing and still pass, so
    // the test stops here.
    ASSERT_GE(tabelas.size(), 10);
    for (const QString& numero : {kNum, QStringLiteral("T5009")})
        for (const QString& tabela : tabelas) {
            // The columns are read from the table itself, so a column added later is filled
            // without a change here.
            const QSqlRecord rec = db::tableRecord(d(), tabela);
            QStringList colunas, marcas;
            QVariantList valores;
            for (int i = 0; i < rec.count(); ++i) {
                const QSqlField f = rec.field(i);
                // PostgreSQL reports unquoted names in lower case, so the comparison is made in
                // upper case while the statement uses the name as reported.
                const QString nome = f.name().toUpper();
                colunas << f.name();
                marcas << QStringLiteral("?");
                // Names are tested before types: the key and the control columns need particular
                // values, and the others take any value their type accepts. The text "1" is a
                // single character, so it also fits the narrowest text column.
                if (nome == QLatin1String("NUM_PROPOSTA"))
                    valores << numero;
                else if (nome == QLatin1String("VERSAO_PROPOSTA"))
                    valores << QStringLiteral("0");
                else if (nome == QLatin1String("LINHA_PROPOSTA"))
                    valores << 1;
                else if (nome == QLatin1String("TIPO_DATASHEET"))
                    valores << QStringLiteral("S");
                else if (nome == QLatin1String("TIPO_SELECAO") || nome == QLatin1String("TIPO_LINHA_PROPOSTA"))
                    valores << (nome == QLatin1String("TIPO_SELECAO") ? QStringLiteral("M") : QStringLiteral("B"));
                else if (f.metaType().id() == QMetaType::QDate || f.metaType().id() == QMetaType::QDateTime)
                    valores << QDate(2024, 3, 9);
                else if (f.metaType().id() == QMetaType::QString || f.metaType().id() == QMetaType::QByteArray)
                    valores << QStringLiteral("1");
                else
                    valores << 1;
            }
            // Names and marks are added in step, one mark for each column, so the values bind in
            // the same order.
            db::exec(d(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(", "), marcas.join(", ")),
                     valores);
        }
    exclui(d(), kAdministrador, chave(), leLeitura(d(), chave(), Familia::Submersa));
    for (const QString& tabela : tabelas) {
        EXPECT_EQ(linhasEm(d(), tabela), 0) << tabela.toStdString();
        // Exactly one row must be left for the other proposal: 0 would mean the delete reached too
        // far.
        EXPECT_EQ(conta(d(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = 'T5009'").arg(tabela)), 1)
            << tabela.toStdString();
    }
    // The totals were recomputed: the proposal has no line left.
    EXPECT_EQ(db::scalar(d(), "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(), 0.0);
}

// Runs the whole class once for each backend teste::backends() returns, with nomeBanco supplying
// the suffix that tells the runs apart in the test names.
INSTANTIATE_TEST_SUITE_P(Bancos, FolhaSubmersa, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
