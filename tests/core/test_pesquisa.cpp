// The inquiry of proposals: the five searches, exact and by beginning, with typed wildcards taken
// literally, through the role rule; the header and items of the version found. SQLite and PostgreSQL.
#include "db/Sql.h"
#include "proposals/Pesquisa.h"
#include "proposals/Projeto.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::propostas;
using teste::BancoTeste;

namespace {

// Writes one proposal header. Only the seven arguments vary; the literals ('EM', class 'R', 9
// March 2024, 12500.5, 2 items) are shared by every row and are asserted again in
// CabecalhoEItensDaVersao, so change both together. QUANTIDADE_ITENS is a stored 2 and does not
// follow the number of lines that linha() adds.
void proposta(const QSqlDatabase& d, const QString& numero, const QString& versao, const QString& cliente,
              const QString& projeto, const QString& referencia, const QString& coordenador, const QString& orcamentista)
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, NOME_FANTASIA, CONTATO, DEPTO, NOME_PROJETO, "
             "NUM_SOLICITACAO_CLIENTE, COD_COORDENADOR, COD_ORCAMENTISTA, CLASSE_PROPOSTA, DATA_CONSULTA, "
             "VALOR_TOTAL_PROPOSTA, QUANTIDADE_ITENS, MOEDA) VALUES (?, ?, 'EM', ?, 'Paulo Rezende', 'ENGENHARIA', ?, ?, ?, "
             "?, 'R', ?, 12500.5, 2, 'R$')",
             {numero, versao, cliente, projeto, referencia, coordenador, orcamentista, QDate(2024, 3, 9)});
}

void linha(const QSqlDatabase& d, const QString& numero, const QString& versao, int n, const QString& modelo,
           const QString& tamanho)
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO, TAMANHO, TAG, QTD_BOMBAS, "
             "VALOR_UNITARIO, VALOR_UNIT_LIN_PROPOSTA, ROTACAO_NOMINAL, TIPO_DATASHEET, TIPO_SELECAO, VAZAO_NOMINAL) "
             "VALUES (?, ?, ?, ?, ?, ?, 2, 5000, 2500, 1750, 'H', 'A', 120.5)",
             {numero, versao, n, modelo, tamanho, QStringLiteral("B-%1").arg(n)});
}

// Reduces results to their "number / version" texts, keeping the order returned and any repeats.
// Comparing two such lists therefore checks sorting and duplicates as well as membership.
QStringList chaves(const std::vector<ResultadoPesquisa>& r)
{
    QStringList l;
    for (const ResultadoPesquisa& x : r)
        l << textoChave(x.chave);
    return l;
}

// The third field is the code the role rule compares by its beginning: C and G against
// COD_COORDENADOR, O against COD_ORCAMENTISTA. Thus G with "10" reaches the rows of both 101 and
// 102, while C with "101" reaches only the first of them.
const Autor kC101{QStringLiteral("otavio"), QStringLiteral("C"), QStringLiteral("101")};
const Autor kC102{QStringLiteral("lucia"), QStringLiteral("C"), QStringLiteral("102")};
const Autor kG10{QStringLiteral("renata"), QStringLiteral("G"), QStringLiteral("10")};
const Autor kO1011{QStringLiteral("caio"), QStringLiteral("O"), QStringLiteral("1011")};
const Autor kO1012{QStringLiteral("helena"), QStringLiteral("O"), QStringLiteral("1012")};
// A role that reaches no proposal at all; every search made with it must come back empty.
const Autor kS{QStringLiteral("sergio"), QStringLiteral("S"), QStringLiteral("1")};

} // namespace

TEST(Pesquisa, RotulosETitulos)
{
    EXPECT_EQ(rotuloPesquisa(TipoPesquisa::Numero), "Num.Prop");
    EXPECT_EQ(rotuloPesquisa(TipoPesquisa::ReferenciaCliente), "Ref.Cli.");
    // The titles stand in the same order as the cells of a result row, which the model test checks
    // with "ZZ-MODELO", "65-201", "999ZZ00001", "0".
    EXPECT_EQ(titulosPesquisa(TipoPesquisa::Modelo), (QStringList{"Modelo", "Tamanho", "Num.Prop", "Rev."}));
    EXPECT_EQ(titulosPesquisa(TipoPesquisa::Numero), (QStringList{"Num.Prop", "Rev.", "Cliente"}));
    EXPECT_EQ(textoClasse("R"), "Concorrencia");
    // An unknown class code gives an empty text rather than an error or the code itself.
    EXPECT_EQ(textoClasse("X"), "");
}

class PesquisaBanco : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        const QSqlDatabase d = banco.db();
        // The names hold a real "%", "_" and apostrophe, so that the search must treat them as
        // plain characters.
        proposta(d, "999ZZ00001", "0", "ALFA%BETA", "OBRA_1", "RQ'1", "101", "1011");
        proposta(d, "999ZZ00001", "1", "ALFA%BETA", "OBRA_1", "RQ'1", "101", "1011");
        // The counterpart of the rows above: an X stands exactly where they have "%" and "_". A
        // typed wildcard left active would match this row too, and the test would see one key too
        // many.
        proposta(d, "999ZZ00002", "0", "ALFAXBETA", "OBRAX1", "RQ-2", "102", "1012");
        // Only version 0 receives lines, with sizes 65-201 to 65-203. Version 1 has none, so a
        // search by model never lists it.
        for (int n : {1, 2, 3})
            linha(d, "999ZZ00001", "0", n, "ZZ-MODELO", QStringLiteral("65-20%1").arg(n));
        linha(d, "999ZZ00002", "0", 1, "ZZ-MODELO", "80-250");
        linha(d, "999ZZ00002", "0", 2, "ZZ-OUTRO", "80-250");
    }
    BancoTeste banco{BancoTeste::Adiado{}};
};

// One result row per matching line: a proposal with three lines of the model is listed three times.
TEST_P(PesquisaBanco, ModeloListaUmaLinhaPorItem)
{
    // Three lines of the first proposal and one of the second make 4 rows; ZZ-OUTRO stays out. The
    // search by "zz-" further down takes it in as well and gives 5.
    const auto r = pesquisaConsulta(banco.db(), teste::kAdministrador, TipoPesquisa::Modelo, Palavra::Exata, "ZZ-MODELO");
    EXPECT_EQ(chaves(r), (QStringList{"999ZZ00001 / 0", "999ZZ00001 / 0", "999ZZ00001 / 0", "999ZZ00002 / 0"}));
    // Stops the test here if the count is wrong, since r[0] and r[3] are read next.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].celulas, (QStringList{"ZZ-MODELO", "65-201", "999ZZ00001", "0"}));
    EXPECT_EQ(r[3].celulas, (QStringList{"ZZ-MODELO", "80-250", "999ZZ00002", "0"}));
    // By beginning, typed in small letters.
    EXPECT_EQ(pesquisaConsulta(banco.db(), teste::kAdministrador, TipoPesquisa::Modelo, Palavra::Aproximada, "zz-")
                  .size(),
              5u);
}

// "Aproximada" with an empty text lists every proposal the role reaches, the designer's scratch one never.
TEST_P(PesquisaBanco, AproximadaVaziaListaTudoQueOCargoAlcanca)
{
    const QSqlDatabase d = banco.db();
    // condicao restates the role rule as plain SQL, so the expected count comes from a separate
    // query and not from the search being tested.
    struct Caso {
        const char* nome;
        Autor autor;
        const char* condicao;
    };
    const Caso casos[] = {
        {"A", teste::kAdministrador, "1 = 1"},
        {"G 10", kG10, "COD_COORDENADOR LIKE '10%'"},
        {"C 101", kC101, "COD_COORDENADOR LIKE '101%'"},
        {"C 102", kC102, "COD_COORDENADOR LIKE '102%'"},
        {"O 1011", kO1011, "COD_ORCAMENTISTA LIKE '1011%'"},
        {"S", kS, "1 = 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Counted at run time because the database holds more rows than the fixture adds; a fixed
        // number would break whenever those rows change.
        const int esperado = teste::conta(
            d, QStringLiteral("SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA <> 'PROJETISTA' AND %1").arg(c.condicao));
        const auto r = pesquisaConsulta(d, c.autor, TipoPesquisa::Numero, Palavra::Aproximada, "");
        EXPECT_EQ(static_cast<int>(r.size()), esperado);
        // Equal counts alone would not show a scratch row listed in place of a proper one, so the
        // keys are looked at too.
        for (const ResultadoPesquisa& x : r)
            EXPECT_NE(x.chave.numero, "PROJETISTA");
    }
    // More than the three fixture rows must exist, otherwise the counts above would say nothing
    // about other data.
    EXPECT_GT(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA"), 3);
}

// Each role finds the fixture's proposals it reaches, whatever the kind of search.
TEST_P(PesquisaBanco, CadaCargoAchaAsSuas)
{
    const QSqlDatabase d = banco.db();
    struct Caso {
        const char* nome;
        Autor autor;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"A", teste::kAdministrador, {"999ZZ00001 / 0", "999ZZ00001 / 1", "999ZZ00002 / 0"}},
        {"G 10", kG10, {"999ZZ00001 / 0", "999ZZ00001 / 1", "999ZZ00002 / 0"}},
        {"C 101", kC101, {"999ZZ00001 / 0", "999ZZ00001 / 1"}},
        {"C 102", kC102, {"999ZZ00002 / 0"}},
        {"O 1011", kO1011, {"999ZZ00001 / 0", "999ZZ00001 / 1"}},
        {"O 1012", kO1012, {"999ZZ00002 / 0"}},
        {"S", kS, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(chaves(pesquisaConsulta(d, c.autor, TipoPesquisa::Numero, Palavra::Aproximada, "999ZZ")), c.esperado);
        // Both fixture clients begin with "ALFA". The list is exact, so another reachable client
        // with that beginning would break this line.
        EXPECT_EQ(chaves(pesquisaConsulta(d, c.autor, TipoPesquisa::Cliente, Palavra::Aproximada, "ALFA")), c.esperado);
        // Folds the one-row-per-line results into distinct keys, in order of first appearance: the
        // three rows of 999ZZ00001 / 0 become one.
        QStringList porModelo;
        for (const ResultadoPesquisa& x : pesquisaConsulta(d, c.autor, TipoPesquisa::Modelo, Palavra::Exata, "ZZ-MODELO"))
            if (!porModelo.contains(textoChave(x.chave)))
                porModelo << textoChave(x.chave);
        // Version 1 has no lines, so it is dropped from what a search by model may find. For C 101
        // that leaves only 999ZZ00001 / 0.
        QStringList esperadoLinhas;
        for (const QString& k : c.esperado)
            if (k != "999ZZ00001 / 1")
                esperadoLinhas << k;
        EXPECT_EQ(porModelo, esperadoLinhas);
    }
}

// Typed "%" and "_" match themselves; an apostrophe neither breaks nor changes the statement.
TEST_P(PesquisaBanco, CuringasDigitadosValemOProprioCaractere)
{
    const QSqlDatabase d = banco.db();
    const Autor& a = teste::kAdministrador;
    // As a wildcard, "ALFA%" would also bring 999ZZ00002 / 0, whose client is ALFAXBETA.
    EXPECT_EQ(chaves(pesquisaConsulta(d, a, TipoPesquisa::Cliente, Palavra::Aproximada, "ALFA%")),
              (QStringList{"999ZZ00001 / 0", "999ZZ00001 / 1"}));
    EXPECT_EQ(chaves(pesquisaConsulta(d, a, TipoPesquisa::Projeto, Palavra::Aproximada, "OBRA_")),
              (QStringList{"999ZZ00001 / 0", "999ZZ00001 / 1"}));
    // An exact search compares the whole name, and no client is called just "ALFA%". An active
    // wildcard would return rows here.
    EXPECT_TRUE(pesquisaConsulta(d, a, TipoPesquisa::Cliente, Palavra::Exata, "ALFA%").empty());
    EXPECT_EQ(chaves(pesquisaConsulta(d, a, TipoPesquisa::Cliente, Palavra::Exata, "alfaxbeta")),
              QStringList{"999ZZ00002 / 0"});
    EXPECT_EQ(chaves(pesquisaConsulta(d, a, TipoPesquisa::ReferenciaCliente, Palavra::Exata, "RQ'1")),
              (QStringList{"999ZZ00001 / 0", "999ZZ00001 / 1"}));
    EXPECT_EQ(chaves(pesquisaConsulta(d, a, TipoPesquisa::ReferenciaCliente, Palavra::Aproximada, "RQ'")),
              (QStringList{"999ZZ00001 / 0", "999ZZ00001 / 1"}));
    const auto r = pesquisaConsulta(d, a, TipoPesquisa::Projeto, Palavra::Exata, "OBRAX1");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].celulas, (QStringList{"OBRAX1", "ALFAXBETA", "999ZZ00002", "0"}));
}

TEST_P(PesquisaBanco, CabecalhoEItensDaVersao)
{
    const QSqlDatabase d = banco.db();
    // Client, contact and department repeat those of the proposal, and the CARGO of this row is
    // what comes back as cargoCadastro. It has to be in place before leConsulta() runs.
    db::exec(d,
             "INSERT INTO CONTATO (NOME_FANTASIA, CONTATO, DEPTO, CARGO) VALUES ('ALFAXBETA', 'Paulo Rezende', "
             "'ENGENHARIA', 'Engenheiro Chefe')");
    const DetalheConsulta c = leConsulta(d, teste::kAdministrador, {"999ZZ00002", "0"});
    EXPECT_EQ(c.cliente, "ALFAXBETA");
    EXPECT_EQ(c.projeto, "OBRAX1");
    EXPECT_EQ(c.classe, "Concorrencia");
    // Codes 102 and 1012 come back as names. Nothing here inserts them, so these two checks rely
    // on data already in the opened database.
    EXPECT_EQ(c.coordenador, "Lúcia Ferraz");
    EXPECT_EQ(c.orcamentista, "Helena Prado");
    EXPECT_EQ(c.cargoCadastro, "Engenheiro Chefe");
    EXPECT_EQ(c.dataConsulta, QDate(2024, 3, 9));
    // Figures arrive as text with a decimal comma and no thousands separator. Money has two
    // places, so 12500.5 reads "12500,50", while the flow of 120.5 stays "120,5".
    EXPECT_EQ(c.valorTotal, "12500,50");
    EXPECT_EQ(c.quantidadeItens, "2");
    ASSERT_EQ(c.itens.size(), 2u);
    EXPECT_EQ(c.itens[0].linha, "1");
    EXPECT_EQ(c.itens[0].modelo, "ZZ-MODELO");
    EXPECT_EQ(c.itens[0].valorTotal, "5000,00");
    EXPECT_EQ(c.itens[0].valorUnitario, "2500,00");
    EXPECT_EQ(c.itens[0].rotacao, "1750");
    EXPECT_EQ(c.itens[0].vazao, "120,5");
    EXPECT_EQ(c.itens[1].modelo, "ZZ-OUTRO");
    // A role that does not reach it cannot open it.
    try {
        // The proposal belongs to coordinator 102, so 101 must be refused by an exception. If the
        // call returns, the next line records the failure.
        leConsulta(d, kC101, {"999ZZ00002", "0"});
        ADD_FAILURE() << "opened by a role that does not reach it";
    } catch (const AlteracaoRecusada& e) {
        EXPECT_EQ(e.motivo, MotivoRecusa::SemAcesso);
    }
}

// Accented letters fold to capitals on both databases alike: every demo project name that holds an
// accented small letter is found typed exactly, in small letters and in capitals, and by its
// beginning; so is a name added here, on a client name too.
TEST_P(PesquisaBanco, AcentosDobradosComoNoServidor)
{
    const QSqlDatabase d = banco.db();
    proposta(d, "999ZZ00003", "0", "ÁGUAS ÚNICAS ZZ", "Estação Ñandú çé", "RQ-3", "101", "1011");
    // True when a name has at least one small letter outside ASCII: "Estação" passes, "ÁGUAS" does
    // not. Only such names can show whether accented letters are folded.
    const auto acentoMinusculo = [](const QString& s) {
        return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() > 127 && c.isLower(); });
    };
    // Gives each stored name with its number of proposals, which the exact search must equal.
    // Names grouped apart though differing only in case would upset this, because the search finds
    // them together.
    QSqlQuery q = db::exec(d, "SELECT NOME_PROJETO, COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA <> ? GROUP BY NOME_PROJETO",
                           {kNumProjeto});
    // Read whole before searching: one statement at a time on the connection.
    std::vector<std::pair<QString, size_t>> lidos;
    while (q.next())
        lidos.emplace_back(q.value(0).toString(), size_t(q.value(1).toInt()));
    q.finish();
    int nomes = 0;
    for (const auto& [nome, quantas] : lidos) {
        if (!acentoMinusculo(nome))
            continue;
        ++nomes;
        for (const QString& digitado : {nome, nome.toLower(), nome.toUpper()})
            EXPECT_EQ(pesquisaConsulta(d, teste::kAdministrador, TipoPesquisa::Projeto, Palavra::Exata, digitado).size(),
                      quantas)
                << digitado.toStdString();
        // Cuts just after the first non-ASCII character, so the beginning includes it: "Estação
        // Ñandú çé" gives "Estaç", searched as "estaç". The filter above guarantees that such a
        // character exists. Other names may share the beginning, hence "at least" and not "equal".
        const QString inicio = nome.left(int(nome.indexOf(QRegularExpression(QStringLiteral("[^\\x00-\\x7f]")))) + 1);
        EXPECT_GE(pesquisaConsulta(d, teste::kAdministrador, TipoPesquisa::Projeto, Palavra::Aproximada, inicio.toLower())
                      .size(),
                  quantas)
            << inicio.toStdString();
    }
    // The name added above accounts for one; a second proves that the loop also covered a name
    // already in the database.
    EXPECT_GT(nomes, 1);
    EXPECT_EQ(chaves(pesquisaConsulta(d, teste::kAdministrador, TipoPesquisa::Projeto, Palavra::Exata, "ESTAÇÃO ÑANDÚ ÇÉ")),
              QStringList{"999ZZ00003 / 0"});
    EXPECT_EQ(chaves(pesquisaConsulta(d, teste::kAdministrador, TipoPesquisa::Cliente, Palavra::Aproximada, "águas únicas")),
              QStringList{"999ZZ00003 / 0"});
}

// Runs every TEST_P once for each value of teste::backends(), which SetUp passes to banco.abre().
// The plain TEST on labels needs no database and runs once.
INSTANTIATE_TEST_SUITE_P(Bancos, PesquisaBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
