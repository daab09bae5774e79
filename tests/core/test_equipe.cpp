// The sales staff and their codes: the next free digit under the parent (managers under "1",
// coordinators under the division's manager, estimators under its first coordinator), the
// refusals (a second manager, a missing parent, no free digit, a code past four characters), codes
// still carried by a proposal, a user or a contact never given again, the required fields, an
// update that keeps kind and division, and the delete.
#include "cadastros/Clientes.h"
#include "cadastros/Equipe.h"
#include "db/Sql.h"
#include "session/Relogio.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace vortiga;
using cadastros::CampoPessoa;
using cadastros::Pessoa;
using cadastros::RecusaCodigo;
using cadastros::ResultadoPessoa;
using cadastros::TipoPessoa;
using teste::BancoTeste;

namespace {

constexpr auto G = TipoPessoa::Gerente;
constexpr auto C = TipoPessoa::Coordenador;
constexpr auto O = TipoPessoa::Orcamentista;

Pessoa pessoa(TipoPessoa tipo, const QString& divisao, const QString& nome = QStringLiteral("Ana"))
{
    Pessoa p;
    p.tipo = tipo;
    p.divisao = divisao;
    p.nome = nome;
    p.sobrenome = QStringLiteral("Teste");
    p.cargo = QStringLiteral("Cargo");
    p.fone = QStringLiteral("+55 11 0000-0000");
    p.email = QStringLiteral("ana@teste.example");
    return p;
}

// The register's delete of the person, from the reading of a form that has just read him.
bool excluiLido(const QSqlDatabase& d, const QString& codigo)
{
    return cadastros::excluiPessoa(d, codigo, cadastros::lePessoaLida(d, codigo).lido);
}

// One person saved after another: what each receives.
struct Passo {
    TipoPessoa tipo;
    const char* divisao;
    const char* codigo;                 // expected code; nullptr when refused
    std::optional<RecusaCodigo> recusa; // expected refusal
};

class Equipe : public teste::TesteBanco {
protected:
    BancoTeste banco{BancoTeste::Adiado{}};

    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        limpa();
    }

    // No staff but the administrator "1", and no code carried anywhere else.
    void limpa()
    {
        const QSqlDatabase d = banco.db();
        db::exec(d, "DELETE FROM COORDENADOR WHERE COORDEN_ORCAMEN <> 'A'");
        db::exec(d, "UPDATE PROPOSTA SET COD_COORDENADOR = NULL, COD_ORCAMENTISTA = NULL");
        db::exec(d, "UPDATE CONTATO SET COORDENADOR1 = NULL, COORDENADOR2 = NULL, COORDENADOR3 = NULL");
        db::exec(d, "UPDATE USUARIO SET COD_USUARIO = '1'");
    }

    QSqlDatabase d() const { return banco.db(); }

    ResultadoPessoa insere(TipoPessoa tipo, const QString& divisao)
    {
        return cadastros::inserePessoa(d(), pessoa(tipo, divisao));
    }

    void confere(const std::vector<Passo>& passos)
    {
        int i = 0;
        for (const Passo& p : passos) {
            SCOPED_TRACE(::testing::Message() << "step " << i++ << " division " << p.divisao);
            const int antes = teste::conta(d(), "SELECT COUNT(*) FROM COORDENADOR");
            const ResultadoPessoa r = insere(p.tipo, QString::fromUtf8(p.divisao));
            if (p.codigo) {
                ASSERT_EQ(r.situacao, ResultadoPessoa::Situacao::Gravada) << r.mensagem().texto().toStdString();
                EXPECT_EQ(r.codigo, QString::fromUtf8(p.codigo));
                const std::optional<Pessoa> lida = cadastros::lePessoa(d(), r.codigo);
                ASSERT_TRUE(lida);
                EXPECT_EQ(lida->tipo, p.tipo);
                EXPECT_EQ(lida->divisao, QString::fromUtf8(p.divisao).toUpper());
            } else {
                EXPECT_EQ(r.situacao, ResultadoPessoa::Situacao::CodigoRecusado);
                EXPECT_EQ(r.recusa, p.recusa);
                EXPECT_FALSE(r.mensagem().vazia());
                EXPECT_EQ(teste::conta(d(), "SELECT COUNT(*) FROM COORDENADOR"), antes);
            }
        }
    }
};

TEST_P(Equipe, CodigosPelaRegra)
{
    if (!bancoDisponivel())
        return;
    confere({
        {G, "AA", "10", {}},
        {G, "BB", "11", {}},
        {G, "aa", nullptr, RecusaCodigo::GerenteExiste},
        {C, "CC", nullptr, RecusaCodigo::SemGerente},
        {O, "CC", nullptr, RecusaCodigo::SemCoordenador},
        {G, "CC", "12", {}},
        {O, "CC", nullptr, RecusaCodigo::SemCoordenador},
        {C, "CC", "121", {}},
        {C, "CC", "122", {}},
        {O, "CC", "1211", {}},
        {O, "CC", "1212", {}},
        {C, "BB", "111", {}},
        {O, "BB", "1111", {}},
    });
    EXPECT_EQ(cadastros::mensagemRecusa(RecusaCodigo::GerenteExiste, QStringLiteral("AA"), {}).texto(),
              QStringLiteral("Já existe Gerente para esta Divisão."));
}

// Coordinators 1 to 9 under the manager: the tenth is refused (never "110", the prefix of manager
// "11"); managers "10" to "19": the eleventh is refused (never "100", nor "20").
TEST_P(Equipe, SemDigitoLivre)
{
    if (!bancoDisponivel())
        return;
    std::vector<Passo> passos{{G, "AA", "10", {}}, {G, "BB", "11", {}}};
    static const char* coordenadores[] = {"101", "102", "103", "104", "105", "106", "107", "108", "109"};
    for (const char* c : coordenadores)
        passos.push_back({C, "AA", c, {}});
    passos.push_back({C, "AA", nullptr, RecusaCodigo::SemCodigoLivre});
    static const char* gerentes[] = {"12", "13", "14", "15", "16", "17", "18", "19"};
    static const char* divisoes[] = {"D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9"};
    for (int i = 0; i < 8; ++i)
        passos.push_back({G, divisoes[i], gerentes[i], {}});
    passos.push_back({G, "DX", nullptr, RecusaCodigo::SemCodigoLivre});
    confere(passos);
    EXPECT_EQ(teste::conta(d(), "SELECT COUNT(*) FROM COORDENADOR WHERE COD_COORDENADOR IN ('110', '100', '20')"), 0);
}

// A code past four characters (a manager of an older numbering, "100") is refused.
TEST_P(Equipe, CodigoLongoRecusado)
{
    if (!bancoDisponivel())
        return;
    db::exec(d(), "INSERT INTO COORDENADOR (COD_COORDENADOR, NOME, COORDEN_ORCAMEN, COD_DIV_VENDAS) VALUES "
                  "('100', 'Velho', 'G', 'EE')");
    confere({{C, "EE", "1001", {}}, {O, "EE", nullptr, RecusaCodigo::CodigoLongo}});
}

// A code that a proposal, a user or a contact still carries (or a code that begins with it) is not
// given again after its person was deleted; a code nobody carries is.
TEST_P(Equipe, CodigoCarregadoNaoReutilizado)
{
    if (!bancoDisponivel())
        return;
    struct Caso {
        const char* sql; // stores a code somewhere
        const char* excluido;
        TipoPessoa tipo;
        const char* divisao;
        const char* esperado;
    };
    const Caso casos[] = {
        {"UPDATE PROPOSTA SET COD_COORDENADOR = '102'", "102", C, "AA", "103"},
        {"UPDATE PROPOSTA SET COD_ORCAMENTISTA = '1012'", "1012", O, "AA", "1013"},
        {"UPDATE USUARIO SET COD_USUARIO = '102'", "102", C, "AA", "103"},
        {"UPDATE CONTATO SET COORDENADOR3 = '102'", "102", C, "AA", "103"},
        {"UPDATE CONTATO SET COORDENADOR1 = '102'", "102", C, "AA", "103"},
        {"UPDATE PROPOSTA SET COD_ORCAMENTISTA = '1021'", "102", C, "AA", "103"}, // begins with "102"
        {"UPDATE USUARIO SET COD_USUARIO = '11'", "11", G, "CC", "12"},
        {"SELECT 1", "11", G, "CC", "11"},
        {"SELECT 1", "102", C, "AA", "102"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        limpa();
        ASSERT_EQ(insere(G, "AA").codigo, "10");
        ASSERT_EQ(insere(G, "BB").codigo, "11");
        ASSERT_EQ(insere(C, "AA").codigo, "101");
        ASSERT_EQ(insere(C, "AA").codigo, "102");
        ASSERT_EQ(insere(O, "AA").codigo, "1011");
        ASSERT_EQ(insere(O, "AA").codigo, "1012");
        db::exec(d(), QString::fromUtf8(c.sql));
        const QString excluido = QString::fromUtf8(c.excluido);
        if (cadastros::propostasDaPessoa(d(), excluido) > 0) {
            // Proposals name him: the register refuses; a row an earlier version deleted all the
            // same leaves its code carried by them.
            EXPECT_THROW(excluiLido(d(), excluido), cadastros::CadastroRecusado);
            ASSERT_TRUE(cadastros::lePessoa(d(), excluido));
            db::exec(d(), "DELETE FROM COORDENADOR WHERE COD_COORDENADOR = ?", {excluido});
        } else {
            ASSERT_TRUE(excluiLido(d(), excluido));
        }
        EXPECT_EQ(insere(c.tipo, QString::fromUtf8(c.divisao)).codigo, QString::fromUtf8(c.esperado));
    }
}

// Estimators are numbered under the first coordinator of the division, whoever they work for.
TEST_P(Equipe, OrcamentistaSobPrimeiroCoordenador)
{
    if (!bancoDisponivel())
        return;
    confere({{G, "AA", "10", {}}, {C, "AA", "101", {}}, {C, "AA", "102", {}}, {O, "AA", "1011", {}}});
    ASSERT_TRUE(excluiLido(d(), QStringLiteral("101")));
    // "101" still has its estimator "1011": neither is handed out again; "102" is now the first.
    confere({{O, "AA", "1021", {}}, {C, "AA", "103", {}}});
}

TEST_P(Equipe, CamposObrigatorios)
{
    if (!bancoDisponivel())
        return;
    struct Caso {
        const char* divisao;
        std::optional<TipoPessoa> tipo;
        const char* nome;
        CampoPessoa campo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"", G, "Ana", CampoPessoa::Divisao, "O campo \"Divisão de Vendas\" é obrigatório."},
        {"  ", std::nullopt, "", CampoPessoa::Divisao, "O campo \"Divisão de Vendas\" é obrigatório."},
        {"AA", std::nullopt, "Ana", CampoPessoa::Tipo, "O campo \"Tipo\" é obrigatório."},
        {"AA", std::nullopt, "", CampoPessoa::Tipo, "O campo \"Tipo\" é obrigatório."},
        {"AA", G, " ", CampoPessoa::Nome, "O campo \"Nome\" é obrigatório."},
    };
    for (const Caso& c : casos) {
        Pessoa p = pessoa(G, QString::fromUtf8(c.divisao), QString::fromUtf8(c.nome));
        p.tipo = c.tipo;
        const ResultadoPessoa r = cadastros::inserePessoa(d(), p);
        EXPECT_EQ(r.situacao, ResultadoPessoa::Situacao::CampoVazio);
        EXPECT_EQ(r.campo, c.campo);
        EXPECT_EQ(r.mensagem().texto(), QString::fromUtf8(c.mensagem));
    }
    Pessoa longo = pessoa(G, QStringLiteral("AA"), QStringLiteral("Um nome de mais de vinte"));
    const ResultadoPessoa r = cadastros::inserePessoa(d(), longo);
    EXPECT_EQ(r.situacao, ResultadoPessoa::Situacao::TextoLongo);
    EXPECT_EQ(r.mensagem().texto(), QStringLiteral("O campo \"Nome\" tem no máximo 20 caracteres."));
    EXPECT_EQ(teste::conta(d(), "SELECT COUNT(*) FROM COORDENADOR WHERE COORDEN_ORCAMEN <> 'A'"), 0);
}

// An update writes names, title, telephone and e-mail; kind and division stay as stored.
TEST_P(Equipe, AlteracaoMantemTipoEDivisao)
{
    if (!bancoDisponivel())
        return;
    ASSERT_EQ(insere(G, "AA").codigo, "10");
    Pessoa p = pessoa(C, QStringLiteral("ZZ"), QStringLiteral("Bruno"));
    p.codigo = QStringLiteral("10");
    p.cargo = QStringLiteral("Diretor");
    const ResultadoPessoa r = cadastros::alteraPessoa(d(), p, cadastros::lePessoaLida(d(), p.codigo).lido);
    ASSERT_EQ(r.situacao, ResultadoPessoa::Situacao::Gravada);
    const std::optional<Pessoa> lida = cadastros::lePessoa(d(), QStringLiteral("10"));
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->nome, "Bruno");
    EXPECT_EQ(lida->cargo, "Diretor");
    EXPECT_EQ(lida->tipo, G);
    EXPECT_EQ(lida->divisao, "AA");

    p.codigo = QStringLiteral("19");
    EXPECT_EQ(cadastros::alteraPessoa(d(), p, cadastros::lePessoaLida(d(), p.codigo).lido).situacao, ResultadoPessoa::Situacao::Inexistente);
    // The administrator's row is no staff row of this register.
    p.codigo = QStringLiteral("1");
    EXPECT_EQ(cadastros::alteraPessoa(d(), p, cadastros::lePessoaLida(d(), p.codigo).lido).situacao, ResultadoPessoa::Situacao::Inexistente);
    EXPECT_FALSE(cadastros::lePessoa(d(), QStringLiteral("1")));
    EXPECT_FALSE(excluiLido(d(), QStringLiteral("1")));
    EXPECT_EQ(teste::conta(d(), "SELECT COUNT(*) FROM COORDENADOR WHERE COD_COORDENADOR = '1' AND NOME = 'Vortiga'"), 1);
}

TEST_P(Equipe, ListasSemAdministrador)
{
    if (!bancoDisponivel())
        return;
    ASSERT_EQ(insere(G, "bb").codigo, "10");
    ASSERT_EQ(insere(G, "AA").codigo, "11");
    ASSERT_EQ(insere(C, "BB").codigo, "101");
    EXPECT_EQ(cadastros::divisoesComEquipe(d()), (QStringList{"AA", "BB"}));
    QStringList codigos;
    for (const Pessoa& p : cadastros::equipe(d()))
        codigos << p.codigo;
    EXPECT_EQ(codigos, (QStringList{"10", "101", "11"}));
    EXPECT_TRUE(excluiLido(d(), QStringLiteral("101")));
    EXPECT_FALSE(cadastros::lePessoa(d(), QStringLiteral("101")));
}

INSTANTIATE_TEST_SUITE_P(Bancos, Equipe, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// The demo staff: the south division's manager coordinates it himself, both with codes by the rule.
class EquipeDemo : public teste::TesteBanco {};

TEST_P(EquipeDemo, DivisaoSulUmaPessoa)
{
    if (!bancoDisponivel())
        return;
    BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    const std::optional<Pessoa> gerente = cadastros::lePessoa(d, QStringLiteral("12"));
    const std::optional<Pessoa> coordenador = cadastros::lePessoa(d, QStringLiteral("121"));
    ASSERT_TRUE(gerente && coordenador);
    EXPECT_EQ(gerente->tipo, G);
    EXPECT_EQ(coordenador->tipo, C);
    EXPECT_EQ(gerente->divisao, "SU");
    EXPECT_EQ(coordenador->divisao, "SU");
    EXPECT_EQ(gerente->nome + gerente->sobrenome, coordenador->nome + coordenador->sobrenome);
    const auto div = cadastros::leDivisao(d, relogio::hoje().year(), QStringLiteral("SU"));
    ASSERT_TRUE(div);
    EXPECT_EQ(div->gerente, coordenador->nome + QLatin1Char(' ') + coordenador->sobrenome);
    const std::optional<Pessoa> orcamentista = cadastros::lePessoa(d, QStringLiteral("1211"));
    ASSERT_TRUE(orcamentista);
    EXPECT_EQ(orcamentista->tipo, O);
    // Last year's rows of the two older divisions.
    for (const char* codigo : {"SE", "NE"})
        EXPECT_TRUE(cadastros::leDivisao(d, relogio::hoje().year() - 1, QString::fromUtf8(codigo))) << codigo;
}

// A person that proposals name as coordinator or estimator is not deleted: the refusal says how many
// proposals name him, and nothing changes; once none names him, he goes.
TEST_P(EquipeDemo, PessoaDePropostasNaoEExcluida)
{
    if (!bancoDisponivel())
        return;
    BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    const char* propostas = "SELECT COUNT(*) FROM PROPOSTA WHERE COD_COORDENADOR = ? OR COD_ORCAMENTISTA = ?";
    const struct {
        const char* codigo;
        int propostas;
        const char* mensagem;
    } casos[] = {
        {"1012", 82,
         "Helena Prado (código 1012) é coordenador ou orçamentista de 82 proposta(s): a exclusão deixaria essas "
         "propostas sem ninguém. Nada foi excluído."},
        {"101", 107,
         "Otávio Mendes (código 101) é coordenador ou orçamentista de 107 proposta(s): a exclusão deixaria essas "
         "propostas sem ninguém. Nada foi excluído."},
    };
    for (const auto& c : casos) {
        const QString codigo = QString::fromUtf8(c.codigo);
        SCOPED_TRACE(c.codigo);
        const int antes = teste::conta(d, propostas, {codigo, codigo});
        EXPECT_EQ(cadastros::propostasDaPessoa(d, codigo), c.propostas);
        try {
            excluiLido(d, codigo);
            ADD_FAILURE() << "deleted";
        } catch (const cadastros::CadastroRecusado& e) {
            EXPECT_EQ(e.motivo, cadastros::MotivoCadastro::EmUso);
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_TRUE(cadastros::lePessoa(d, codigo));
        EXPECT_EQ(teste::conta(d, propostas, {codigo, codigo}), antes);
    }
    // Handed to another estimator, the proposals name him no more: he goes.
    db::exec(d, "UPDATE PROPOSTA SET COD_ORCAMENTISTA = '1011' WHERE COD_ORCAMENTISTA = '1012'");
    EXPECT_EQ(cadastros::propostasDaPessoa(d, QStringLiteral("1012")), 0);
    EXPECT_TRUE(excluiLido(d, QStringLiteral("1012")));
    EXPECT_FALSE(cadastros::lePessoa(d, QStringLiteral("1012")));
}

INSTANTIATE_TEST_SUITE_P(Bancos, EquipeDemo, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
