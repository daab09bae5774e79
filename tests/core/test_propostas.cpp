// Proposals: who may see which proposal, the proposal search, the demo rows and the designer's
// project write, on SQLite and (when configured) on PostgreSQL.
#include "db/Sql.h"
#include "proposals/Acesso.h"
#include "proposals/Consulta.h"
#include "proposals/Projeto.h"
#include "session/Relogio.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <utility>
#include <gtest/gtest.h>
#include <latch>
#include <thread>

using namespace vortiga;
using teste::BancoTeste;

namespace {

int conta(const QSqlDatabase& d, const QString& sql, const QVariantList& valores = {})
{
    return db::scalar(d, sql, valores).toInt();
}

QStringList numeros(const std::vector<propostas::ResumoProposta>& lista)
{
    QStringList l;
    for (const auto& p : lista)
        l << p.numero + QLatin1Char('/') + p.versao;
    return l;
}

propostas::Projeto projeto(const QString& nome, const QString& contato)
{
    propostas::Projeto p;
    p.nome = nome;
    p.contato = contato;
    p.fone = QStringLiteral("11 5555-0101");
    p.referencia = QStringLiteral("REF-01");
    p.data = QDate(2024, 3, 9);
    return p;
}

void insereLinha(const QSqlDatabase& d, const QString& numero, const QString& versao, int linha)
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO, TIPO_SELECAO, DATA_LINHA) "
             "VALUES (?, ?, ?, ?, ?, ?)",
             {numero, versao, linha, QStringLiteral("ZOQ"), QStringLiteral("A"), QDate(2024, 3, 9)});
}

// Makes every insert into PROPOSTA fail, as a database failure half-way through a write would.
void falhaAoInserirProposta(const BancoTeste& b)
{
    const QSqlDatabase d = b.db();
    if (b.config().isServer()) {
        db::exec(d, "CREATE FUNCTION falha_proposta() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha injetada'; "
                    "END $$ LANGUAGE plpgsql");
        db::exec(d, "CREATE TRIGGER falha_proposta BEFORE INSERT ON PROPOSTA FOR EACH ROW EXECUTE FUNCTION "
                    "falha_proposta()");
    } else {
        db::exec(d, "CREATE TRIGGER falha_proposta BEFORE INSERT ON PROPOSTA BEGIN SELECT RAISE(ABORT, 'falha injetada'); "
                    "END");
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The role function.

struct CasoAcesso {
    const char* cargo;
    const char* codUsuario;
    const char* coordenador;
    const char* orcamentista;
    bool ve;
};

class Acesso : public ::testing::TestWithParam<CasoAcesso> {};

TEST_P(Acesso, PredicadoPorCargoECodigo)
{
    const CasoAcesso& c = GetParam();
    EXPECT_EQ(propostas::podeVer(c.cargo, c.codUsuario, c.coordenador, c.orcamentista), c.ve)
        << c.cargo << " " << c.codUsuario << " coordinator " << c.coordenador << " estimator " << c.orcamentista;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Acesso,
    ::testing::Values(
        // "A" sees all.
        CasoAcesso{"A", "1", "12", "1201", true}, CasoAcesso{"A", "1", "", "", true},
        CasoAcesso{"A", "", "99", "999", true},
        // "C" and "G" by the beginning of the coordinator code.
        CasoAcesso{"C", "12", "12", "", true}, CasoAcesso{"C", "12", "123", "", true},
        CasoAcesso{"C", "12", "13", "", false}, CasoAcesso{"C", "12", "1", "", false},
        CasoAcesso{"C", "12", "13", "12", false}, // the estimator code does not count
        CasoAcesso{"G", "12", "12", "", true}, CasoAcesso{"G", "12", "123", "", true},
        CasoAcesso{"G", "12", "13", "", false}, CasoAcesso{"G", "12", "1", "", false},
        CasoAcesso{"G", " 12 ", "121", "", true}, // the user code is trimmed
        // "O" by the beginning of the estimator code.
        CasoAcesso{"O", "1211", "12", "1211", true}, CasoAcesso{"O", "121", "12", "1211", true},
        CasoAcesso{"O", "1211", "1211", "1212", false}, CasoAcesso{"O", "1211", "12", "121", false},
        // Other roles and empty codes see nothing.
        CasoAcesso{"D", "12", "12", "12", false}, CasoAcesso{"S", "12", "12", "12", false},
        CasoAcesso{"", "12", "12", "12", false}, CasoAcesso{"C", "", "12", "12", false},
        CasoAcesso{"O", "", "12", "12", false}));

class Propostas : public teste::TesteBanco {};

TEST_P(Propostas, CondicaoSqlConcordaComOPredicado)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    db::exec(d, "DELETE FROM PROPOSTA");
    const QStringList codigos{"1", "12", "123", "13", "1211", "121", "1%", "1_"};
    int n = 0;
    for (const QString& coord : codigos)
        for (const QString& orc : codigos)
            db::exec(d,
                     "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, COD_ORCAMENTISTA) "
                     "VALUES (?, ?, ?, ?, ?)",
                     {QStringLiteral("X%1").arg(n++), QStringLiteral("0"), QStringLiteral("RE"), coord, orc});
    for (const char* cargo : {"A", "C", "G", "O", "D", "S", ""})
        for (const char* usuario : {"1", "12", "121", "13", "1%", "1_", ""}) {
            QString sql = QStringLiteral("SELECT COD_COORDENADOR, COD_ORCAMENTISTA FROM PROPOSTA WHERE 1 = 1");
            QVariantList valores;
            propostas::acrescentaAcesso(sql, valores, cargo, usuario);
            QSqlQuery q = db::exec(d, sql, valores);
            int vistas = 0;
            while (q.next()) {
                ++vistas;
                EXPECT_TRUE(propostas::podeVer(cargo, usuario, q.value(0).toString(), q.value(1).toString()))
                    << cargo << "/" << usuario;
            }
            int esperadas = 0;
            for (const QString& coord : codigos)
                for (const QString& orc : codigos)
                    esperadas += propostas::podeVer(cargo, usuario, coord, orc) ? 1 : 0;
            EXPECT_EQ(vistas, esperadas) << cargo << "/" << usuario;
        }
}

// ---------------------------------------------------------------------------------------------
// Demo rows and the search.

TEST_P(Propostas, CargaDemoTemCoordenadoresDivisoesEPropostas)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const int ano = relogio::hoje().year();
    EXPECT_EQ(db::scalar(d, "SELECT COORDEN_ORCAMEN FROM COORDENADOR WHERE COD_COORDENADOR = ?", {"1"}).toString(), "A");
    EXPECT_GE(conta(d, "SELECT COUNT(*) FROM DIV_VENDAS WHERE ANO = ?", {ano}), 1);
    EXPECT_GE(conta(d, "SELECT COUNT(*) FROM COORDENADOR WHERE COORDEN_ORCAMEN = 'C'"), 1);
    EXPECT_GE(conta(d, "SELECT COUNT(*) FROM CLIENTES"), 2);
    EXPECT_GE(conta(d, "SELECT COUNT(*) FROM CONTATO"), 2);
    for (const char* s : {"RE", "DE", "EM"})
        EXPECT_GE(conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE STATUS = ?", {s}), 1) << s;
    EXPECT_GE(conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE VERSAO_PROPOSTA = ?", {"01"}), 1);

    // Codes grow by a digit under the superior's code; proposals name existing people.
    QStringList codigos;
    {
        QSqlQuery q = db::exec(d, "SELECT COD_COORDENADOR FROM COORDENADOR");
        while (q.next())
            codigos << q.value(0).toString();
    }
    EXPECT_GE(codigos.size(), 5);
    for (const QString& cod : codigos) {
        if (cod.size() > 1) {
            EXPECT_TRUE(codigos.contains(cod.left(cod.size() - 1))) << cod.toStdString();
        }
    }
    const QRegularExpression formato(QStringLiteral("^%1%2[A-Z]{2}\\d{5}$")
                                         .arg(ano % 10)
                                         .arg(relogio::hoje().month(), 2, 10, QLatin1Char('0')));
    std::vector<QSqlRecord> linhas;
    {
        // (The demo proposals of the management reports and of the usage statistics span earlier
        // months: their own tests check them.)
        QSqlQuery q = db::exec(d, "SELECT NUM_PROPOSTA, COD_COORDENADOR, COD_ORCAMENTISTA, NOME_FANTASIA, DATA_CONSULTA "
                                  "FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA IS NULL OR (COMENTARIOS_PROPOSTA NOT LIKE ? "
                                  "AND COMENTARIOS_PROPOSTA NOT LIKE ?)",
                               {QStringLiteral("%relatórios gerenciais%"), QStringLiteral("%estatísticas de uso%")});
        while (q.next())
            linhas.push_back(q.record());
    }
    for (const QSqlRecord& r : linhas) {
        EXPECT_TRUE(formato.match(r.value(0).toString()).hasMatch()) << r.value(0).toString().toStdString();
        EXPECT_TRUE(codigos.contains(r.value(1).toString()));
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM COORDENADOR WHERE COD_COORDENADOR = ? AND COORDEN_ORCAMEN = 'O'",
                        {r.value(2)}),
                  1);
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?", {r.value(3)}), 1);
        EXPECT_TRUE(r.value(4).toDate().isValid()) << "dates are stored as ISO dates";
    }
    EXPECT_GE(linhas.size(), 5u);
}

TEST_P(Propostas, PesquisaPorCargoEStatus)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    db::exec(d, "DELETE FROM PROPOSTA");
    struct P {
        const char *num, *versao, *status, *coord, *orc;
    };
    for (const P& p : {P{"401AB00001", "0", "RE", "12", "1211"}, P{"401AB00002", "01", "RE", "123", "1231"},
                       P{"401AB00003", "0", "RE", "13", "1311"}, P{"401AB00004", "0", "RE", "1", "1211"},
                       P{"401AB00005", "0", "EM", "12", "1211"}, P{"401AB00006", "0", "DE", "12", "1212"},
                       P{"401AB00007", "0", "GT", "12", "1211"}})
        db::exec(d,
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, COD_ORCAMENTISTA, "
                 "NOME_FANTASIA) VALUES (?, ?, ?, ?, ?, ?)",
                 {p.num, p.versao, p.status, p.coord, p.orc, "CLIENTE"});

    auto pesquisa = [&d](const char* cargo, const char* cod, const char* escolhido, const char* status) {
        return numeros(propostas::pesquisaPropostas(d, cargo, cod, escolhido, status));
    };
    EXPECT_EQ(pesquisa("A", "1", "13", "RE"),
              QStringList({"401AB00001/0", "401AB00002/01", "401AB00003/0", "401AB00004/0"}));
    EXPECT_EQ(pesquisa("A", "1", "", "EM"), QStringList({"401AB00005/0"}));
    EXPECT_EQ(pesquisa("A", "1", "", "DE"), QStringList({"401AB00006/0"}));
    EXPECT_TRUE(pesquisa("A", "1", "", "GT").isEmpty()) << "the search offers RE, DE and EM only";
    EXPECT_EQ(pesquisa("C", "12", "12", "RE"), QStringList({"401AB00001/0", "401AB00002/01"}));
    EXPECT_EQ(pesquisa("G", "12", "12", "RE"), QStringList({"401AB00001/0", "401AB00002/01"}));
    EXPECT_EQ(pesquisa("G", "1", "1", "RE"),
              QStringList({"401AB00001/0", "401AB00002/01", "401AB00003/0", "401AB00004/0"}));
    EXPECT_TRUE(pesquisa("C", "12", "", "RE").isEmpty()) << "no code chosen";
    EXPECT_EQ(pesquisa("O", "1211", "1211", "RE"), QStringList({"401AB00001/0", "401AB00004/0"}));
    EXPECT_EQ(pesquisa("O", "121", "121", "DE"), QStringList({"401AB00006/0"}));
    EXPECT_TRUE(pesquisa("D", "12", "12", "RE").isEmpty());
    EXPECT_TRUE(pesquisa("S", "12", "12", "RE").isEmpty());
    EXPECT_TRUE(pesquisa("", "12", "12", "RE").isEmpty());
    // A chosen code cannot widen what the role allows.
    EXPECT_EQ(pesquisa("C", "12", "1", "RE"), QStringList({"401AB00001/0", "401AB00002/01"}));

    EXPECT_EQ(propostas::codigosConsulta(d, "C", " 12 "), QStringList({"12"}));
    EXPECT_EQ(propostas::codigosConsulta(d, "O", "1311"), QStringList({"1311"}));
    EXPECT_TRUE(propostas::codigosConsulta(d, "O", "99").isEmpty());
    EXPECT_TRUE(propostas::codigosConsulta(d, "D", "12").isEmpty());
    const QStringList todos = propostas::codigosConsulta(d, "A", "1");
    EXPECT_EQ(todos.size(), conta(d, "SELECT COUNT(*) FROM COORDENADOR"));
    EXPECT_TRUE(todos.contains("1"));

    // Opening keeps the version as stored and applies the same rule.
    const auto aberta = propostas::abreProposta(d, "C", "12", "401AB00002", "01");
    ASSERT_TRUE(aberta.has_value());
    EXPECT_EQ(aberta->versao, "01");
    EXPECT_FALSE(propostas::abreProposta(d, "C", "12", "401AB00002", "1").has_value());
    EXPECT_FALSE(propostas::abreProposta(d, "C", "12", "401AB00003", "0").has_value());
    EXPECT_FALSE(propostas::abreProposta(d, "D", "12", "401AB00001", "0").has_value());
}

TEST_P(Propostas, NomeDoCoordenador)
{
    BancoTeste b(GetParam());
    EXPECT_EQ(propostas::nomeCoordenador(b.db(), "1"), "Vortiga Projetista");
    EXPECT_EQ(propostas::nomeCoordenador(b.db(), "nenhum"), "");
}

// ---------------------------------------------------------------------------------------------
// The designer's project.

// The project is kept in the unit standard it is given (the installation's), one the database does
// not have in the maker's.
TEST_P(Propostas, ProjetoNoPadraoUnitarioConfigurado)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    for (const auto& [dado, guardado] : {std::pair{"US", "US"}, std::pair{"SI l/s", "SI l/s"},
                                         std::pair{"NENHUM", "WQB-BR"}, std::pair{"", "WQB-BR"}}) {
        propostas::Projeto p = projeto("Obra Padrao", "Rui");
        p.padraoUnitario = QString::fromUtf8(dado);
        ASSERT_EQ(propostas::gravaProjeto(d, b.login(), p).mensagem.texto(), "") << dado;
        EXPECT_EQ(db::scalar(d, "SELECT NOME_PADRAO_UNITARIO FROM PROPOSTA WHERE NUM_PROPOSTA = 'PROJETISTA' AND "
                                "VERSAO_PROPOSTA = '0'")
                      .toString(),
                  QString::fromUtf8(guardado))
            << dado;
    }
}

TEST_P(Propostas, ProjetoGravaClienteContatoEPropostaComApostrofo)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const int propostasAntes = conta(d, "SELECT COUNT(*) FROM PROPOSTA");
    EXPECT_EQ(propostas::gravaProjeto(d, b.login(), projeto("Obra d'Água", "João D'Ávila")).mensagem.texto(), "");

    const auto p = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                             {"PROJETISTA", "0"});
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(db::text(p, "NOME_FANTASIA"), "Obra d'Água");
    EXPECT_EQ(db::text(p, "CONTATO"), "João D'Ávila");
    EXPECT_EQ(db::text(p, "CARGO_CONTATO"), "11 5555-0101");
    EXPECT_EQ(db::text(p, "NUM_SOLICITACAO_CLIENTE"), "REF-01");
    EXPECT_EQ(db::text(p, "STATUS"), "RE");
    EXPECT_EQ(db::text(p, "DEPTO"), "COMPRAS");
    EXPECT_EQ(db::text(p, "COD_COORDENADOR"), "1");
    EXPECT_EQ(db::text(p, "CLASSE_PROPOSTA"), "C");
    EXPECT_EQ(db::text(p, "NOME_PADRAO_UNITARIO"), "WQB-BR");
    EXPECT_EQ(db::text(p, "MOEDA"), "R$");
    EXPECT_EQ(p->value("QUANTIDADE_ITENS").toDouble(), 1.0);
    EXPECT_EQ(p->value("DATA_CONSULTA").toDate(), QDate(2024, 3, 9));
    EXPECT_EQ(p->value("DATA_PROPOSTA").toDate(), QDate(2024, 3, 9));
    EXPECT_EQ(db::scalar(d, "SELECT COUNT(*) FROM PROPOSTA WHERE DATA_CONSULTA = ?", {QDate(2024, 3, 9)}).toInt(), 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA"), propostasAntes + 1);

    const auto c = db::first(d, "SELECT * FROM CLIENTES WHERE NOME_FANTASIA = ?", {"Obra d'Água"});
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(db::text(c, "RAZAO_SOCIAL"), "Obra d'Água");
    EXPECT_EQ(db::text(c, "SEGMENTO_MERCADO"), "W-ED");
    EXPECT_EQ(db::text(c, "CEP"), "12345-678");
    const auto k = db::first(d, "SELECT * FROM CONTATO WHERE NOME_FANTASIA = ?", {"Obra d'Água"});
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(db::text(k, "CONTATO"), "João D'Ávila");
    EXPECT_EQ(db::text(k, "DEPTO"), "COMPRAS");
    EXPECT_EQ(db::text(k, "COORDENADOR1"), "1");
}

TEST_P(Propostas, SegundoProjetoApagaSoOProjetoAnteriorDoLogin)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    ASSERT_EQ(propostas::gravaProjeto(d, b.login(), projeto("Primeiro", "Ana")).mensagem.texto(), "");
    EXPECT_EQ(propostas::versaoProjeto(d, b.login()), "0") << "the first login owns version 0";
    // Version 1 of the scratch proposal belongs to another login; lines of both, and a line of
    // another proposal.
    db::exec(d, "INSERT INTO USUARIO (LOGIN_USUARIO, COD_USUARIO, CARGO_USUARIO) VALUES ('Outro', '2', 'A')");
    db::exec(d, "INSERT INTO PROJETO_USUARIO (LOGIN_USUARIO, VERSAO_PROPOSTA) VALUES ('Outro', '1')");
    db::exec(d, "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, NOME_FANTASIA, CONTATO, DEPTO) "
                "VALUES (?, ?, ?, ?, ?, ?)",
             {"PROJETISTA", "1", "RE", "Primeiro", "Ana", "COMPRAS"});
    insereLinha(d, "PROJETISTA", "0", 1);
    insereLinha(d, "PROJETISTA", "1", 1);
    const QString outra = db::scalar(d, "SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA P WHERE NUM_PROPOSTA <> ? AND NOT EXISTS "
                                        "(SELECT 1 FROM LINHA_PROPOSTA L WHERE L.NUM_PROPOSTA = P.NUM_PROPOSTA)",
                                     {"PROJETISTA"}).toString();
    ASSERT_FALSE(outra.isEmpty());
    const QString versaoOutra =
        db::scalar(d, "SELECT MIN(VERSAO_PROPOSTA) FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {outra}).toString();
    insereLinha(d, outra, versaoOutra, 1);
    const int outrasPropostas = conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA <> ?", {"PROJETISTA"});
    const int clientes = conta(d, "SELECT COUNT(*) FROM CLIENTES");
    const int contatos = conta(d, "SELECT COUNT(*) FROM CONTATO");

    // The earlier project has a saved line: without the user's yes nothing changes.
    const QString pede = propostas::gravaProjeto(d, b.login(), projeto("Segundo", "Bruno")).mensagem.texto();
    EXPECT_TRUE(pede.startsWith("O projeto anterior tem linhas gravadas")) << pede.toStdString();
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {"PROJETISTA"}), 2);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?", {"Segundo"}), 0);

    // Confirmed for a count another workstation of the login changed since: nothing changes.
    insereLinha(d, "PROJETISTA", "0", 2);
    const QString outraContagem = propostas::gravaProjeto(d, b.login(), projeto("Segundo", "Bruno"), 1).mensagem.texto();
    EXPECT_TRUE(outraContagem.startsWith("O projeto anterior tem agora 2 linha(s) gravada(s), não as 1")) << outraContagem.toStdString();
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {"PROJETISTA"}), 3);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?", {"Segundo"}), 0);

    ASSERT_EQ(propostas::gravaProjeto(d, b.login(), projeto("Segundo", "Bruno"), 2).mensagem.texto(), "");

    EXPECT_EQ(db::scalar(d, "SELECT NOME_FANTASIA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                         {"PROJETISTA", "0"}).toString(),
              "Segundo");
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                    {"PROJETISTA", "0"}),
              0);
    // The other login's scratch proposal, its line and the client it names stay.
    EXPECT_EQ(db::scalar(d, "SELECT NOME_FANTASIA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                         {"PROJETISTA", "1"}).toString(),
              "Primeiro");
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                    {"PROJETISTA", "1"}),
              1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?", {"Primeiro"}), 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONTATO WHERE NOME_FANTASIA = ?", {"Primeiro"}), 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {outra}), 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA <> ?", {"PROJETISTA"}), outrasPropostas);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES"), clientes + 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONTATO"), contatos + 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?", {"PETROQUIMA"}), 1);
}

TEST_P(Propostas, CadaLoginTemSeuProjeto)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const QString eu = b.login();
    for (const char* login : {"Ana", "Bruno"})
        db::exec(d, "INSERT INTO USUARIO (LOGIN_USUARIO, COD_USUARIO, CARGO_USUARIO) VALUES (?, '12', 'O')", {login});

    // Each login takes the lowest free version at its first project and keeps it.
    ASSERT_EQ(propostas::gravaProjeto(d, eu, projeto("Obra Um", "Rui")).mensagem.texto(), "");
    ASSERT_EQ(propostas::gravaProjeto(d, "Ana", projeto("Obra Ana", "Rui")).mensagem.texto(), "");
    ASSERT_EQ(propostas::gravaProjeto(d, "Bruno", projeto("Obra Bruno", "Rui")).mensagem.texto(), "");
    EXPECT_EQ(propostas::versaoProjeto(d, eu), "0");
    EXPECT_EQ(propostas::versaoProjeto(d, "Ana"), "1");
    EXPECT_EQ(propostas::versaoProjeto(d, "Bruno"), "2");
    EXPECT_FALSE(propostas::versaoProjeto(d, "Ninguem").has_value());
    insereLinha(d, "PROJETISTA", "1", 1);
    insereLinha(d, "PROJETISTA", "2", 1);

    // Starting again replaces the login's own project only.
    ASSERT_EQ(propostas::gravaProjeto(d, eu, projeto("Obra Dois", "Rui")).mensagem.texto(), "");
    ASSERT_EQ(propostas::gravaProjeto(d, "Bruno", projeto("Obra Bruno 2", "Rui"), propostas::projetoAnterior(d, "Bruno").value_or(propostas::ProjetoAnterior{}).linhas).mensagem.texto(), "");
    EXPECT_EQ(propostas::versaoProjeto(d, "Bruno"), "2");
    const auto ana = propostas::projetoAnterior(d, "Ana");
    ASSERT_TRUE(ana.has_value());
    EXPECT_EQ(ana->versao, "1");
    EXPECT_EQ(ana->nome, "Obra Ana");
    EXPECT_EQ(ana->linhas, 1);
    EXPECT_EQ(propostas::projetoAnterior(d, "Bruno")->linhas, 0);
    EXPECT_EQ(propostas::projetoAnterior(d, eu)->nome, "Obra Dois");
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?", {"Obra Ana"}), 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {"PROJETISTA"}), 3);

    // A name that is not a login gets no version.
    const QString msg = propostas::gravaProjeto(d, "Ninguem", projeto("Obra X", "Rui")).mensagem.texto();
    EXPECT_TRUE(msg.contains("não está cadastrado")) << msg.toStdString();
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROJETO_USUARIO WHERE LOGIN_USUARIO = 'Ninguem'"), 0);
}

TEST_P(Propostas, LoginsQueIniciamJuntosTomamVersoesDiferentes)
{
    BancoTeste b(GetParam());
    const QStringList logins{"Ana", "Bruno", "Carla", "Davi"};
    for (const QString& l : logins)
        db::exec(b.db(), "INSERT INTO USUARIO (LOGIN_USUARIO, COD_USUARIO, CARGO_USUARIO) VALUES (?, '12', 'O')", {l});
    // Each login from its own workstation: its own connection, all at once.
    std::vector<QString> resultados(static_cast<size_t>(logins.size()));
    std::latch largada(logins.size());
    std::vector<std::thread> fios;
    for (qsizetype i = 0; i < logins.size(); ++i)
        fios.emplace_back([&, i] {
            db::AliasConfig cfg = b.config();
            cfg.alias = QStringLiteral("estacao_%1").arg(i);
            const db::OpenResult aberto = db::openAlias(cfg);
            largada.arrive_and_wait();
            try {
                resultados[static_cast<size_t>(i)] =
                    aberto.ok ? propostas::gravaProjeto(db::database(cfg.alias), logins[i], projeto("Obra " + logins[i], "Rui")).mensagem.texto()
                              : aberto.message;
            } catch (const db::DbError& e) {
                resultados[static_cast<size_t>(i)] = e.message();
            }
            db::closeAlias(cfg.alias);
        });
    for (std::thread& f : fios)
        f.join();
    QSet<QString> versoes;
    for (qsizetype i = 0; i < logins.size(); ++i) {
        EXPECT_EQ(resultados[static_cast<size_t>(i)], "") << logins[i].toStdString();
        const auto v = propostas::versaoProjeto(b.db(), logins[i]);
        ASSERT_TRUE(v.has_value()) << logins[i].toStdString();
        versoes.insert(*v);
        EXPECT_EQ(db::scalar(b.db(), "SELECT NOME_FANTASIA FROM PROPOSTA WHERE NUM_PROPOSTA = 'PROJETISTA' AND "
                                     "VERSAO_PROPOSTA = ?",
                             {*v})
                      .toString(),
                  "Obra " + logins[i]);
    }
    EXPECT_EQ(versoes.size(), logins.size());
}

TEST_P(Propostas, VersoesDoProjetoEsgotadasDizemPorque)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    db::exec(d, "DELETE FROM PROJETO_USUARIO");
    for (int i = 0; i < propostas::kVersoesProjeto; ++i) {
        const QString login = QStringLiteral("u%1").arg(i);
        db::exec(d, "INSERT INTO USUARIO (LOGIN_USUARIO, COD_USUARIO, CARGO_USUARIO) VALUES (?, '9', 'O')", {login});
        db::exec(d, "INSERT INTO PROJETO_USUARIO (LOGIN_USUARIO, VERSAO_PROPOSTA) VALUES (?, ?)", {login, QString::number(i)});
    }
    const int antes = conta(d, "SELECT COUNT(*) FROM PROPOSTA");
    const QString msg = propostas::gravaProjeto(d, b.login(), projeto("Obra", "Ana")).mensagem.texto();
    EXPECT_TRUE(msg.startsWith("Todas as revisões")) << msg.toStdString();
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA"), antes);
    EXPECT_FALSE(propostas::versaoProjeto(d, b.login()).has_value());
}

TEST_P(Propostas, ClienteDoProjetoUsadoPorOutraPropostaFica)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    ASSERT_EQ(propostas::gravaProjeto(d, b.login(), projeto("Compartilhado", "Ana")).mensagem.texto(), "");
    db::exec(d, "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, NOME_FANTASIA, CONTATO, DEPTO) "
                "VALUES (?, ?, ?, ?, ?, ?)",
             {"401XY00001", "0", "RE", "Compartilhado", "Ana", "COMPRAS"});
    ASSERT_EQ(propostas::gravaProjeto(d, b.login(), projeto("Outro", "Bia")).mensagem.texto(), "");
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?", {"Compartilhado"}), 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONTATO WHERE NOME_FANTASIA = ?", {"Compartilhado"}), 1);
}

TEST_P(Propostas, FalhaNoMeioDaGravacaoNaoMudaNada)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    ASSERT_EQ(propostas::gravaProjeto(d, b.login(), projeto("Primeiro", "Ana")).mensagem.texto(), "");
    insereLinha(d, "PROJETISTA", "0", 1);
    const int propostasAntes = conta(d, "SELECT COUNT(*) FROM PROPOSTA");
    falhaAoInserirProposta(b);

    EXPECT_THROW(propostas::gravaProjeto(d, b.login(), projeto("Segundo", "Bruno"), propostas::projetoAnterior(d, b.login()).value_or(propostas::ProjetoAnterior{}).linhas), db::DbError);

    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA"), propostasAntes);
    EXPECT_EQ(db::scalar(d, "SELECT NOME_FANTASIA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                         {"PROJETISTA", "0"}).toString(),
              "Primeiro");
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {"PROJETISTA"}), 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?", {"Primeiro"}), 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONTATO WHERE NOME_FANTASIA = ?", {"Primeiro"}), 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?", {"Segundo"}), 0);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONTATO WHERE NOME_FANTASIA = ?", {"Segundo"}), 0);
}

TEST_P(Propostas, TabelaDeLinhaAusenteFalhaSemMudarNada)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    ASSERT_EQ(propostas::gravaProjeto(d, b.login(), projeto("Primeiro", "Ana")).mensagem.texto(), "");
    insereLinha(d, "PROJETISTA", "0", 1);
    db::exec(d, "DROP TABLE CONTATO");
    EXPECT_THROW(propostas::gravaProjeto(d, b.login(), projeto("Segundo", "Bruno"), propostas::projetoAnterior(d, b.login()).value_or(propostas::ProjetoAnterior{}).linhas), db::DbError);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {"PROJETISTA"}), 1);
    EXPECT_EQ(db::scalar(d, "SELECT NOME_FANTASIA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {"PROJETISTA"}).toString(),
              "Primeiro");
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?", {"Primeiro"}), 1);
}

TEST_P(Propostas, ProjetoComNomeDeClienteExistenteERecusado)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    ASSERT_EQ(propostas::gravaProjeto(d, b.login(), projeto("Primeiro", "Ana")).mensagem.texto(), "");
    const int propostasAntes = conta(d, "SELECT COUNT(*) FROM PROPOSTA");
    const QString msg = propostas::gravaProjeto(d, b.login(), projeto("PETROQUIMA", "Ana")).mensagem.texto();
    EXPECT_TRUE(msg.startsWith("Já existe um cliente")) << msg.toStdString();
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA"), propostasAntes);
    EXPECT_EQ(db::scalar(d, "SELECT NOME_FANTASIA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {"PROJETISTA"}).toString(),
              "Primeiro");
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?", {"Primeiro"}), 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONTATO WHERE NOME_FANTASIA = ?", {"PETROQUIMA"}), 1);
    // The same name again is the project's own scratch client: accepted.
    EXPECT_EQ(propostas::gravaProjeto(d, b.login(), projeto("Primeiro", "Ana")).mensagem.texto(), "");
}

TEST_P(Propostas, ValoresInvalidosNaoGravamNada)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const int antes = conta(d, "SELECT COUNT(*) FROM PROPOSTA");
    EXPECT_EQ(propostas::gravaProjeto(d, b.login(), projeto("", "Ana")).mensagem.texto(), "Nome do Projeto obrigatório.");
    EXPECT_EQ(propostas::gravaProjeto(d, b.login(), projeto("   ", "Ana")).mensagem.texto(), "Nome do Projeto obrigatório.");
    EXPECT_EQ(propostas::gravaProjeto(d, b.login(), projeto("Obra", "")).mensagem.texto(), "Contato obrigatório.");
    EXPECT_FALSE(propostas::gravaProjeto(d, b.login(), projeto("123456789012345678901", "Ana")).mensagem.texto().isEmpty());
    auto p = projeto("Obra", "Ana");
    p.fone = QString(31, QLatin1Char('9'));
    EXPECT_EQ(propostas::gravaProjeto(d, b.login(), p).mensagem.texto(), "O campo \"Fone\" tem no máximo 30 caracteres.");
    p = projeto("Obra", "Ana");
    p.data = QDate();
    EXPECT_FALSE(propostas::gravaProjeto(d, b.login(), p).mensagem.texto().isEmpty());
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA"), antes);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?", {"Obra"}), 0);
}

INSTANTIATE_TEST_SUITE_P(Bancos, Propostas, ::testing::ValuesIn(teste::backends()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });
