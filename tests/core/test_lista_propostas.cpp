// The shared pieces of the sales office: proposal lists by number and version through the role
// rule, the LIKE patterns of typed texts, the fifteen tables, the client and contact rows, the
// right "EXCLUIR PROPOSTAS" of a new database; on SQLite and (when configured) on PostgreSQL.
#include "auth/Login.h"
#include "cadastros/Clientes.h"
#include "db/Sql.h"
#include "proposals/Acesso.h"
#include "proposals/Lista.h"
#include "proposals/Tabelas.h"
#include "proposals/Versoes.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vortiga;
using teste::BancoTeste;

// The text joins number and version with " / ", and chaveDoTexto must read back exactly the key
// that textoChave wrote. A text that lacks the separator, the number or the version gives no key
// at all, rather than a key with an empty half.
TEST(ListaPropostas, TextoDaChaveIdaEVolta)
{
    const propostas::Chave c{QStringLiteral("307AB00042"), QStringLiteral("0")};
    EXPECT_EQ(propostas::textoChave(c), "307AB00042 / 0");
    EXPECT_EQ(propostas::chaveDoTexto(QStringLiteral("307AB00042 / 0")), c);
    EXPECT_FALSE(propostas::chaveDoTexto(QStringLiteral("307AB00042")));
    EXPECT_FALSE(propostas::chaveDoTexto(QStringLiteral(" / 0")));
    EXPECT_FALSE(propostas::chaveDoTexto(QStringLiteral("307AB00042 / ")));
}

// The question is built up from what is known: item number, proposal and version are in every
// wording, while model, size and price appear only when there is something to print.
TEST(ListaPropostas, PerguntaDeExclusaoNomeiaOItem)
{
    const propostas::Chave c{QStringLiteral("307AB00042"), QStringLiteral("1")};
    const struct {
        const char* modelo;
        const char* tamanho;
        const char* pergunta;
    } casos[] = {
        {"BHS", "50-200", "Confirma Exclusão do item 3 (BHS 50-200) da proposta 307AB00042 revisão 1 ?"},
        {"BHS", "", "Confirma Exclusão do item 3 (BHS) da proposta 307AB00042 revisão 1 ?"},
        {" ", "", "Confirma Exclusão do item 3 da proposta 307AB00042 revisão 1 ?"},
    };
    // A model of a single space counts as blank, so the third case loses its parentheses
    // altogether instead of printing empty ones. With a model but no size, the model stands alone
    // inside them.
    for (const auto& k : casos)
        EXPECT_EQ(propostas::perguntaExclusaoItem(c, 3, QString::fromUtf8(k.modelo), QString::fromUtf8(k.tamanho)).texto(),
                  QString::fromUtf8(k.pergunta))
            << k.modelo << '/' << k.tamanho;
    // The item's row as read names the price the proposal's total loses; a row without one, nothing.
    const QString lida = QStringLiteral("NUM_PROPOSTA=[307AB00042]|LINHA_PROPOSTA=[3]|VALOR_UNITARIO=[1234.5]|");
    // The row text holds FIELD=[value]| pairs. The stored 1234.5 has a decimal point and comes out
    // as 1.234,50 after the currency passed as the last argument.
    EXPECT_EQ(propostas::perguntaExclusaoItem(c, 3, QStringLiteral("BHS"), QString(), lida, QStringLiteral("US$")).texto(),
              QStringLiteral("Confirma Exclusão do item 3 (BHS) da proposta 307AB00042 revisão 1 ? O item está gravado a US$ 1.234,50; o "
                             "total da proposta perde esse valor."));
    // A null is written <NULL> without brackets, and it must count as no price, not as a price of
    // zero: the question then ends at its question mark.
    EXPECT_EQ(propostas::perguntaExclusaoItem(c, 3, QStringLiteral("BHS"), QString(), QStringLiteral("VALOR_UNITARIO=<NULL>|")).texto(),
              QStringLiteral("Confirma Exclusão do item 3 (BHS) da proposta 307AB00042 revisão 1 ?"));
}

// Cargo means the role itself reaches nothing: "S" with or without a code, "C" with a blank code,
// or no role. Condicao means the role could reach proposals, so the list is empty for some other
// cause. "A" needs no code to fall there, whereas "C" does.
TEST(ListaPropostas, MotivoDaListaVaziaPeloCargo)
{
    const struct {
        const char* cargo;
        const char* codigo;
        propostas::MotivoListaVazia motivo;
    } casos[] = {
        {"A", "", propostas::MotivoListaVazia::Condicao},   {"G", "10", propostas::MotivoListaVazia::Condicao},
        {"C", "101", propostas::MotivoListaVazia::Condicao}, {"O", "1011", propostas::MotivoListaVazia::Condicao},
        {"S", "", propostas::MotivoListaVazia::Cargo},       {"S", "10", propostas::MotivoListaVazia::Cargo},
        {"C", " ", propostas::MotivoListaVazia::Cargo},      {"", "", propostas::MotivoListaVazia::Cargo},
    };
    for (const auto& c : casos)
        EXPECT_EQ(propostas::motivoListaVazia(QString::fromLatin1(c.cargo), QString::fromLatin1(c.codigo)), c.motivo)
            << c.cargo << " '" << c.codigo << "'";
}

// The wording follows an order of precedence. A role without access is told so even when a
// condition is given; otherwise the condition's own text is used; without one, "C" with code 101
// is told about the reach of the code and "A" simply that there are no proposals.
TEST(ListaPropostas, MensagemDaListaVazia)
{
    const Mensagem condicao = Mensagem("A proposta %1 não está entre as que você pode ver.").arg(QStringLiteral("T1182"));
    const struct {
        const char* cargo;
        const char* codigo;
        bool comCondicao;
        const char* texto;
    } casos[] = {
        {"S", "", false, "O seu cargo não dá acesso a propostas: a lista não mostra nenhuma."},
        {"S", "10", true, "O seu cargo não dá acesso a propostas: a lista não mostra nenhuma."},
        {"C", " ", true, "O seu cargo não dá acesso a propostas: a lista não mostra nenhuma."},
        {"C", "101", false, "Nenhuma proposta está ao alcance do seu código de usuário."},
        {"A", "", false, "Não há propostas para esta lista."},
        {"O", "1011", true, "A proposta T1182 não está entre as que você pode ver."},
        {"A", "", true, "A proposta T1182 não está entre as que você pode ver."},
    };
    // An empty Mensagem stands for no condition. The text is compared as std::string so that the
    // accented literals are matched by their UTF-8 bytes.
    for (const auto& c : casos)
        EXPECT_EQ(propostas::mensagemListaVazia(QString::fromLatin1(c.cargo), QString::fromLatin1(c.codigo),
                                                c.comCondicao ? condicao : Mensagem())
                      .texto()
                      .toStdString(),
                  c.texto)
            << c.cargo << " '" << c.codigo << "'";
    // A condition worded for the reach of a code is told to those roles only; the role that reaches
    // every proposal is told the condition without it.
    const propostas::CondicaoVazia porCargo{Mensagem("Nenhuma proposta da divisão %1 está ao alcance do seu cargo.").arg(QStringLiteral("SE")),
                                           Mensagem("A divisão %1 não tem propostas.").arg(QStringLiteral("SE"))};
    EXPECT_EQ(propostas::mensagemListaVazia("C", "101", porCargo).texto(),
              QStringLiteral("Nenhuma proposta da divisão SE está ao alcance do seu cargo."));
    EXPECT_EQ(propostas::mensagemListaVazia("O", "1011", porCargo).texto(),
              QStringLiteral("Nenhuma proposta da divisão SE está ao alcance do seu cargo."));
    EXPECT_EQ(propostas::mensagemListaVazia("A", "1", porCargo).texto(), QStringLiteral("A divisão SE não tem propostas."));
    // Neither of the two wordings reaches "S": the missing access is reported before any condition
    // is looked at.
    EXPECT_EQ(propostas::mensagemListaVazia("S", "", porCargo).texto(),
              QStringLiteral("O seu cargo não dá acesso a propostas: a lista não mostra nenhuma."));
}

// The escape character is "!", so a typed "!" has to be doubled as well; left single, it would
// escape whatever follows it. Thus 10%_!a becomes 10!%!_!!a.
TEST(ListaPropostas, PadroesLikeEscapamOsCuringas)
{
    EXPECT_EQ(db::likeEscapado(QStringLiteral("10%_!a")), "10!%!_!!a");
    // The typed text is escaped first and the "%" added afterwards, so that only the added one
    // works as a wildcard. An empty prefix leaves just "%", which puts no limit on the text.
    EXPECT_EQ(db::likePrefixo(QStringLiteral("AB_")), "AB!_%");
    EXPECT_EQ(db::likePrefixo(QString()), "%");
}

TEST(ListaPropostas, QuinzeTabelasNasDuasOrdens)
{
    const QStringList& ida = propostas::tabelasProposta();
    const QStringList& volta = propostas::tabelasExclusaoVersao();
    // These sizes are asserted, not just expected, because first() and last() below must not be
    // called on an empty list.
    ASSERT_EQ(ida.size(), 15);
    ASSERT_EQ(volta.size(), 15);
    EXPECT_EQ(ida.first(), "PROPOSTA");
    EXPECT_EQ(volta.last(), "PROPOSTA");
    EXPECT_EQ(propostas::tabelasItens(), ida.mid(1));
    // Sorted copies compare the names regardless of order, so a table added to one list and
    // forgotten in the other fails here even if both sizes are changed.
    QStringList a = ida, b = volta;
    a.sort();
    b.sort();
    EXPECT_EQ(a, b);
}

class ListaPropostasBanco : public teste::TesteBanco {};

namespace {

// Stores one proposal with only the columns the list tests need. The last two arguments are the
// coordinator's and the estimator's codes, in that order, and the expected lists below depend on
// them.
void proposta(const QSqlDatabase& d, const char* num, const char* versao, const char* status, const char* coord,
              const char* orc)
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, COD_ORCAMENTISTA) "
             "VALUES (?, ?, ?, ?, ?)",
             {num, versao, status, coord, orc});
}

// Keeps the order of the keys, so each comparison checks the sorting as well as the content.
QStringList textos(const std::vector<propostas::Chave>& chaves)
{
    QStringList t;
    for (const propostas::Chave& c : chaves)
        t << propostas::textoChave(c);
    return t;
}

} // namespace

TEST_P(ListaPropostasBanco, PapelStatusPadraoEExclusao)
{
    // With false here the test creates its own five-column PROPOSTA; the tests that omit the
    // argument use tables already present.
    BancoTeste b(GetParam(), false);
    const QSqlDatabase d = b.db();
    db::exec(d, "CREATE TABLE PROPOSTA (NUM_PROPOSTA VARCHAR(11), VERSAO_PROPOSTA VARCHAR(2), STATUS VARCHAR(2), "
                "COD_COORDENADOR VARCHAR(4), COD_ORCAMENTISTA VARCHAR(4))");
    proposta(d, "312SE00002", "0", "RE", "101", "1011");
    proposta(d, "312SE00001", "9", "EM", "101", "1011");
    proposta(d, "312SE00001", "10", "EM", "101", "1011");
    proposta(d, "312SE00001", "2", "RE", "101", "1011");
    proposta(d, "312NE00001", "0", "RE", "111", "1111");
    proposta(d, "312S_00001", "0", "RE", "102", "1012");
    // Its codes equal those of the "A" and "S" users below, yet it appears in no expected list,
    // not even the administrator's.
    proposta(d, "PROJETISTA", "0", "RE", "1", "1");
    const propostas::Autor admin{"a", "A", "1"}, gerente{"g", "G", "10"}, coord{"c", "C", "101"},
        orc{"o", "O", "1012"}, outro{"s", "S", "1"};
    // Numbers ascend while versions descend by value: 10, 9, 2. Sorted as text, 10 would come
    // last. "312SE" precedes "312S_" by character code, an order that a language-aware collation
    // could change.
    EXPECT_EQ(textos(propostas::listaPropostas(d, admin)),
              QStringList({"312NE00001 / 0", "312SE00001 / 10", "312SE00001 / 9", "312SE00001 / 2", "312SE00002 / 0",
                           "312S_00001 / 0"}));
    // Code 10 reaches the rows whose codes begin with it (101 and 102) and leaves out 312NE00001,
    // whose codes begin with 11.
    EXPECT_EQ(textos(propostas::listaPropostas(d, gerente)),
              QStringList({"312SE00001 / 10", "312SE00001 / 9", "312SE00001 / 2", "312SE00002 / 0", "312S_00001 / 0"}));
    EXPECT_EQ(textos(propostas::listaPropostas(d, coord, {{"RE"}, {}, {}})),
              QStringList({"312SE00001 / 2", "312SE00002 / 0"}));
    EXPECT_EQ(textos(propostas::listaPropostas(d, orc)), QStringList({"312S_00001 / 0"}));
    EXPECT_TRUE(propostas::listaPropostas(d, outro).empty());
    // A typed "_" matches itself only; the excluded number is never offered.
    propostas::FiltroLista f;
    // The leading "___" is not escaped and skips any three characters, here 312. The full pattern
    // is ___S!_%, so 312SE00001 fails at its E.
    f.padraoNumero = QStringLiteral("___") + db::likePrefixo(QStringLiteral("S_"));
    EXPECT_EQ(textos(propostas::listaPropostas(d, admin, f)), QStringList({"312S_00001 / 0"}));
    // Clears the number pattern, which would otherwise still narrow the next list to one row.
    f = {};
    f.status = {QStringLiteral("EM"), QStringLiteral("RE")};
    f.excluiNumero = QStringLiteral("312SE00001");
    // Exclusion goes by number alone, so versions 10, 9 and 2 of 312SE00001 all disappear
    // together.
    EXPECT_EQ(textos(propostas::listaPropostas(d, admin, f)),
              QStringList({"312NE00001 / 0", "312SE00002 / 0", "312S_00001 / 0"}));
}

TEST_P(ListaPropostasBanco, ClienteEContatoGravadosELidos)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    cadastros::Cliente c;
    c.nomeFantasia = QStringLiteral("D'ÁGUA");
    c.razaoSocial = QStringLiteral("Companhia D'Água");
    c.uf = QStringLiteral("SP");
    EXPECT_TRUE(cadastros::gravaCliente(d, c));
    c.fone = QStringLiteral("+55 11 1234-5678");
    // False here means that an existing row was updated, not that saving failed: the phone is read
    // back below.
    EXPECT_FALSE(cadastros::gravaCliente(d, c));
    const auto lido = cadastros::leCliente(d, QStringLiteral("D'ÁGUA"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->razaoSocial, "Companhia D'Água");
    EXPECT_EQ(lido->fone, "+55 11 1234-5678");
    EXPECT_TRUE(cadastros::nomesClientes(d).contains(QStringLiteral("D'ÁGUA")));

    cadastros::Contato k = cadastros::contatoNovo(c.nomeFantasia, QStringLiteral("ANA"), QStringLiteral("COMPRAS"));
    k.coordenador1 = k.coordenador2 = k.coordenador3 = QStringLiteral("101");
    EXPECT_TRUE(cadastros::gravaContato(d, k));
    // Same client and same name but another department makes a second contact, so the department
    // is part of what identifies one.
    cadastros::Contato k2 = cadastros::contatoNovo(c.nomeFantasia, QStringLiteral("ANA"), QStringLiteral("ADM"));
    EXPECT_TRUE(cadastros::gravaContato(d, k2));
    k.email = QStringLiteral("ana@example.com");
    EXPECT_FALSE(cadastros::gravaContato(d, k));
    const auto lk = cadastros::leContato(d, c.nomeFantasia, QStringLiteral("ANA"), QStringLiteral("COMPRAS"));
    ASSERT_TRUE(lk);
    EXPECT_EQ(lk->email, "ana@example.com");
    // The test never sets this date or the gift type; both come from contatoNovo and must survive
    // saving and reading.
    EXPECT_EQ(lk->dataNascimento, "2001-01-01");
    EXPECT_EQ(lk->tipoBrinde, "X");
    EXPECT_EQ(lk->coordenador3, "101");
    EXPECT_EQ(cadastros::contatosDoCliente(d, c.nomeFantasia).size(), 2u);
    const auto primeiro = cadastros::primeiroContato(d, c.nomeFantasia, QStringLiteral("ANA"));
    ASSERT_TRUE(primeiro);
    // ADM was stored after COMPRAS, so the first contact is not the first one inserted.
    EXPECT_EQ(primeiro->depto, "ADM");
}

TEST_P(ListaPropostasBanco, DireitoDeExcluirDoLoginEmbutido)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    EXPECT_TRUE(auth::temDireito(d, b.login(), propostas::kDireitoExcluir));
    EXPECT_FALSE(auth::temDireito(d, QStringLiteral("ninguem"), propostas::kDireitoExcluir));
    EXPECT_TRUE(db::tableExists(d, QStringLiteral("ZN")));
    EXPECT_TRUE(db::tableExists(d, QStringLiteral("SOBRESSALENTES_APLICACAO")));
}

// Runs each TEST_P above once for every database that teste::backends() returns.
INSTANTIATE_TEST_SUITE_P(Bancos, ListaPropostasBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
