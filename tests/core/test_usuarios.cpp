// Users, programs and rights: the rights save and its overwrite question, programs and their
// rights, users with hashed passwords, the deletes in one transaction, the demo users; on SQLite
// and (when configured) on PostgreSQL.
#include "auth/Login.h"
#include "auth/Senha.h"
#include "cadastros/Usuarios.h"
#include "db/Sql.h"
#include "proposals/Lista.h"
#include "proposals/Versoes.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace vortiga;
using namespace vortiga::cadastros;
using teste::BancoTeste;

namespace {

// Several tests insert PERMISSAO rows for this login without creating the user first, so they rely
// on the table accepting a login that has no USUARIO row.
const QString kNovo = QStringLiteral("novato");

// The rights of a login: program → letter and tag ("T/54", "F/-" for an empty tag).
std::map<QString, QString> linhas(const QSqlDatabase& d, const QString& login)
{
    // Keyed by program, so two rows of one program would collapse into the last one read; a size
    // check on this map counts distinct programs, not rows.
    std::map<QString, QString> r;
    QSqlQuery q = db::exec(d, "SELECT NOME_PROGRAMA, TIPO_PERMISSAO, ORDEM_TAG FROM PERMISSAO WHERE LOGIN_USUARIO = ?",
                           {login});
    // An empty ORDEM_TAG is kept apart from a zero one: null reads "F/-", while 0 would read
    // "F/0".
    while (q.next())
        r[q.value(0).toString()] = q.value(1).toString() + "/" +
                                   (q.value(2).isNull() ? QStringLiteral("-") : q.value(2).toString());
    return r;
}

// The tag of a program as a row of PERMISSAO carries it.
QString tag(const QSqlDatabase& d, const QString& programa)
{
    // Uses the same "-" as linhas() for a null number, so a test can build the expected row by
    // joining a letter and this result, e.g. "T/" + "54".
    const QVariant v = db::scalar(d, "SELECT NUMERO_ITEM FROM PROGRAMAS WHERE NOME_PROGRAMA = ?", {programa});
    return v.isNull() ? QStringLiteral("-") : v.toString();
}

// Writes the row directly, past gravaUsuario() and its checks, and leaves SENHA_USUARIO out. The
// fixed name 'Novato' is what carregaPermissoes() is later expected to report.
void insereUsuario(const QSqlDatabase& d, const QString& login, const QString& cargo = QStringLiteral("C"),
                   const QString& codigo = QStringLiteral("101"))
{
    db::exec(d,
             "INSERT INTO USUARIO (LOGIN_USUARIO, NOME_USUARIO, DEPTO_USUARIO, DESCONTO_AUTORIZADO, COD_USUARIO, "
             "CARGO_USUARIO) VALUES (?, 'Novato', 'WQB', 0, ?, ?)",
             {login, codigo, cargo});
}

// Writes directly, past the questions and the rights check of gravaPermissoes(). The tag is a
// QVariant so that a caller can pass QVariant() for a null one, or a number that differs from the
// program's own to see later whether the row was rewritten.
void inserePermissao(const QSqlDatabase& d, const QString& login, const QString& programa, const QString& letra,
                     const QVariant& tag)
{
    db::exec(d, "INSERT INTO PERMISSAO (LOGIN_USUARIO, NOME_PROGRAMA, TIPO_PERMISSAO, ORDEM_TAG) VALUES (?, ?, ?, ?)",
             {login, programa, letra, tag});
}

// Answers the overwrite questions from a list (then No), counting them.
struct Respostas {
    // In the order of the questions: true is Yes, false is No.
    std::vector<bool> respostas;
    int perguntas = 0;
    // The returned callback captures this object by pointer, so the Respostas must stay alive, and
    // in place, for the whole save that uses it. The count can be read from the same object
    // afterwards.
    PerguntaSobrepor pergunta()
    {
        return [this] {
            // The bound is tested before the element is read, so questions past the end of the
            // list get No and are still counted. With {true}, the first call returns true, the
            // second returns false and perguntas ends at 2.
            const bool r = perguntas < static_cast<int>(respostas.size()) && respostas[perguntas];
            ++perguntas;
            return r;
        };
    }
};

// A complete, valid user that the tests then spoil or change field by field. The discount is text
// with a decimal comma, as typed. Code "101" also belongs to a demo user, so these saves rely on a
// code being allowed to repeat. Passing QString() gives a user without a password.
DadosUsuario dadosNovato(const QString& senha = QStringLiteral("s3gr3d0"))
{
    return {"Novato da Silva", kNovo, "WQB", "12,5", "101", "C", senha};
}

// A null column comes back as an empty string here, so a test that must tell null from empty has
// to query the column itself.
QString senhaGuardada(const QSqlDatabase& d, const QString& login)
{
    return db::scalar(d, "SELECT SENHA_USUARIO FROM USUARIO WHERE LOGIN_USUARIO = ?", {login}).toString();
}

// Runs the action and returns the reason of its refusal. Only UsuarioRecusado is caught: a
// database error passes through and fails the test instead of being taken for a refusal.
template <class F>
MotivoUsuario motivo(F&& f)
{
    try {
        f();
    } catch (const UsuarioRecusado& e) {
        return e.motivo;
    }
    // The value returned below is only a filler. The recorded failure is what counts, so an action
    // that goes through fails the test even where the caller expects SemDireito.
    ADD_FAILURE() << "not refused";
    return MotivoUsuario::SemDireito;
}

} // namespace

// Needs no database, so it is a plain TEST and runs once, not once per backend.
TEST(Usuarios, DescontoLidoNoFormatoDoIdioma)
{
    // The comma is the decimal sign and the point groups thousands: "1.200" is 1200, while "7.25"
    // is refused because two digits follow the point. Blanks around the number are dropped. Zero
    // is a value and must not be confused with the empty optional that marks unreadable text, and
    // words or exponents that give no finite number are refused too.
    const std::pair<const char*, std::optional<double>> casos[] = {
        {"12,5", 12.5}, {"7.25", std::nullopt}, {"1.200", 1200.0}, {" 3 ", 3.0}, {"0", 0.0}, {"1,2,3", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(leDesconto(QString::fromUtf8(texto)), esperado) << texto;
    // List equality also compares the order, so reordering the roles breaks this check.
    EXPECT_EQ(cargosUsuario(), (QStringList{"D", "G", "C", "O", "S", "A"}));
}

// Gives each test its own BancoTeste on the backend named by the parameter, with a login that may
// do everything.
class UsuariosBanco : public teste::TesteBanco {
protected:
    // Built without opening, since the backend is only chosen in SetUp(). It is declared before d
    // so that d, destroyed first, has released its copy of the connection when this destructor
    // runs.
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;
    QString ator; // holds every right

    void SetUp() override
    {
        // Returning here leaves d default-constructed and therefore invalid. That is what the
        // isValid() test at the top of each database test looks for, and a new test needs the same
        // guard before its first query.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        ator = banco.login();
    }
};

// A login without rows: every program is offered as not granted; two moved across and saved give
// one "F" row per other program and two "T" rows, each with its program's tag, and no question.
TEST_P(UsuariosBanco, LoginSemLinhasGravaTodasSemPergunta)
{
    if (!d.isValid())
        return;
    // The user row is needed here because the loaded rights also carry the user's name, checked
    // below.
    insereUsuario(d, kNovo);
    Permissoes p = carregaPermissoes(d, kNovo);
    EXPECT_TRUE(p.concedidos.isEmpty());
    EXPECT_EQ(p.naoConcedidos, nomesProgramas(d));
    EXPECT_EQ(p.nomeUsuario, "Novato");
    // The two programs must leave this list before the save, which receives the not granted and
    // the granted programs as separate lists. ASSERT stops the test if a name was not there to be
    // moved.
    ASSERT_TRUE(p.naoConcedidos.removeOne("SELECAO"));
    ASSERT_TRUE(p.naoConcedidos.removeOne("PERMISSOES"));

    Respostas r;
    // p.lido is what the load above read, handed back to the save together with the changed lists.
    const ResultadoPermissoes g = gravaPermissoes(d, ator, kNovo, p.naoConcedidos, {"SELECAO", "PERMISSOES"}, p.lido,
                                                  r.pergunta());
    EXPECT_EQ(r.perguntas, 0);
    EXPECT_EQ(g.inseridas, nomesProgramas(d).size());
    EXPECT_EQ(g.sobrepostas + g.mantidas, 0);
    const auto l = linhas(d, kNovo);
    ASSERT_EQ(l.size(), static_cast<size_t>(nomesProgramas(d).size()));
    // The expected tag is looked up in PROGRAMAS for each row, so the loop holds for any
    // catalogue; the fixed values after it pin one program with a tag and one without.
    for (const auto& [programa, valor] : l) {
        const bool concedido = programa == "SELECAO" || programa == "PERMISSOES";
        EXPECT_EQ(valor, (concedido ? "T/" : "F/") + tag(d, programa)) << programa.toStdString();
    }
    EXPECT_EQ(l.at("SELECAO"), "T/54");
    EXPECT_EQ(l.at(propostas::kDireitoExcluir), "F/-") << "a program without a tag gets an empty one";

    // The rights take effect on the menu tags, and the lists read back what was saved.
    const QHash<int, bool> dir = auth::direitos(d, kNovo);
    // The hash is keyed by menu tag, not by program name. 54 is the tag of SELECAO and 74 that of
    // LISTAGEM, which was saved with "F". value() also gives false for a missing key, so the last
    // check holds whether the tag is stored as false or left out.
    EXPECT_TRUE(dir.value(54));
    EXPECT_TRUE(dir.value(157));
    EXPECT_FALSE(dir.value(74));
    p = carregaPermissoes(d, kNovo);
    // They were saved as SELECAO, PERMISSOES and come back in alphabetical order.
    EXPECT_EQ(p.concedidos, (QStringList{"PERMISSOES", "SELECAO"}));
}

// Three existing rows saved again: each answer sequence gives its questions and overwrites.
TEST_P(UsuariosBanco, PerguntaSobreporAteOPrimeiroSim)
{
    if (!d.isValid())
        return;
    struct Caso {
        std::vector<bool> respostas;
        int perguntas;
        const char* esperado[3]; // the rows of LISTAGEM, SAIR, SELECAO after the save
    };
    // In the first case No keeps LISTAGEM at "F/999", Yes rewrites SAIR as "T/92", and SELECAO is
    // then rewritten as "T/54" without a third question. In the second the first Yes covers all
    // three rows. With No each time, every existing row is asked about and kept.
    const Caso casos[] = {
        {{false, true}, 2, {"F/999", "T/92", "T/54"}},
        {{true}, 1, {"T/74", "T/92", "T/54"}},
        {{false, false, false}, 3, {"F/999", "F/998", "F/997"}},
    };
    for (const Caso& c : casos) {
        // The cases share one database, so the rows of the previous one, including AJUDA, must go
        // first or nothing would be new in the next.
        db::exec(d, "DELETE FROM PERMISSAO WHERE LOGIN_USUARIO = ?", {kNovo});
        // The tags 999, 998 and 997 differ from the programs' own. A kept row is recognised by
        // them, and an overwritten one shows that the tag is renewed along with the letter.
        inserePermissao(d, kNovo, "LISTAGEM", "F", 999);
        inserePermissao(d, kNovo, "SAIR", "F", 998);
        inserePermissao(d, kNovo, "SELECAO", "F", 997);
        Respostas r{c.respostas};
        const ResultadoPermissoes g =
            gravaPermissoes(d, ator, kNovo, {}, {"LISTAGEM", "SAIR", "SELECAO", "AJUDA"}, carregaPermissoes(d, kNovo).lido, r.pergunta());
        EXPECT_EQ(r.perguntas, c.perguntas);
        const auto l = linhas(d, kNovo);
        EXPECT_EQ(l.at("LISTAGEM"), c.esperado[0]);
        EXPECT_EQ(l.at("SAIR"), c.esperado[1]);
        EXPECT_EQ(l.at("SELECAO"), c.esperado[2]);
        EXPECT_EQ(l.at("AJUDA"), "T/181") << "a new row is written whatever the answers";
        EXPECT_EQ(g.inseridas, 1);
        // Each of the three existing rows is counted once, as overwritten or as kept; AJUDA counts
        // only as inserted.
        EXPECT_EQ(g.sobrepostas + g.mantidas, 3);
    }
}

// A refusing trigger on PERMISSAO: the row overwritten before the refused insert is back as it was.
TEST_P(UsuariosBanco, GravacaoRecusadaNaoMudaNada)
{
    if (!d.isValid())
        return;
    // This row has to be in place before the trigger is created, because the trigger refuses every
    // later insert into PERMISSAO.
    inserePermissao(d, kNovo, "LISTAGEM", "F", 74);
    teste::recusa(banco, "PERMISSAO", "INSERT");
    Respostas r{{true}};
    // LISTAGEM exists and is answered with Yes, so it is an update that the trigger lets through;
    // SELECAO is new, and its insert raises the error. Without a common transaction LISTAGEM would
    // stay at "T/74".
    EXPECT_THROW(gravaPermissoes(d, ator, kNovo, {}, {"LISTAGEM", "SELECAO"}, carregaPermissoes(d, kNovo).lido, r.pergunta()), db::DbError);
    // One question asked shows that the save got as far as the existing row and was not turned
    // away by an earlier check.
    EXPECT_EQ(r.perguntas, 1);
    EXPECT_EQ(linhas(d, kNovo), (std::map<QString, QString>{{"LISTAGEM", "F/74"}}));
}

TEST_P(UsuariosBanco, PermissoesExigemLoginEDireito)
{
    if (!d.isValid())
        return;
    // A login of blanks counts as missing. The callback is left empty in these calls because the
    // refusal has to come before any question.
    EXPECT_EQ(motivo([&] { gravaPermissoes(d, ator, " ", {}, {"SELECAO"}, carregaPermissoes(d, " ").lido, {}); }), MotivoUsuario::DadosInsuficientes);
    EXPECT_EQ(motivo([&] { gravaPermissoes(d, ator, "um-login-longo-demais", {}, {"SELECAO"}, carregaPermissoes(d, "um-login-longo-demais").lido, {}); }),
              MotivoUsuario::TextoLongo);
    // The demo estimator holds no right on the administration.
    EXPECT_EQ(motivo([&] { gravaPermissoes(d, "caio", kNovo, {}, {"SELECAO"}, carregaPermissoes(d, kNovo).lido, {}); }), MotivoUsuario::SemDireito);
    EXPECT_EQ(motivo([&] { excluiPermissoes(d, "caio", ator, carregaPermissoes(d, ator).lido); }), MotivoUsuario::SemDireito);
    // Checks both sides of the refusals: no row was written for the new login, and the rows that
    // "caio" tried to delete are still there.
    EXPECT_TRUE(linhas(d, kNovo).empty());
    EXPECT_FALSE(linhas(d, ator).empty());
}

// A program made here has no tag: a right on it carries an empty tag and enables no menu command.
TEST_P(UsuariosBanco, ProgramaNovoSemTagNaoHabilitaComando)
{
    if (!d.isValid())
        return;
    // Taken before the program exists, to compare with the rights after the grant.
    const QHash<int, bool> antes = auth::direitos(d, ator);
    // A name not yet in PROGRAMAS is inserted without a question, so no callback is needed.
    EXPECT_EQ(gravaPrograma(d, ator, "CONSULTA EXTRA", "Consulta extra", leProgramaLido(d, "CONSULTA EXTRA"), {}), GravacaoUsuario::Inserida);
    const auto p = lePrograma(d, "CONSULTA EXTRA");
    ASSERT_TRUE(p.has_value());
    EXPECT_FALSE(p->numeroItem.has_value());
    Respostas r{{true}};
    gravaPermissoes(d, ator, ator, {}, {"CONSULTA EXTRA"}, carregaPermissoes(d, ator).lido, r.pergunta());
    EXPECT_EQ(linhas(d, ator).at("CONSULTA EXTRA"), "T/-");
    // Equality of the whole hash shows that the null tag added no entry, not even under key 0, and
    // that the other rights of this login were left as they were.
    EXPECT_EQ(auth::direitos(d, ator), antes);
    EXPECT_TRUE(auth::temDireito(d, ator, "CONSULTA EXTRA")) << "an action may still test it by name";

    // The description is replaced only on Yes.
    Respostas nao{{false}};
    EXPECT_EQ(gravaPrograma(d, ator, "CONSULTA EXTRA", "Outra", leProgramaLido(d, "CONSULTA EXTRA"), nao.pergunta()), GravacaoUsuario::Mantida);
    EXPECT_EQ(lePrograma(d, "CONSULTA EXTRA")->descricao, "Consulta extra");
    Respostas sim{{true}};
    EXPECT_EQ(gravaPrograma(d, ator, "CONSULTA EXTRA", "Outra", leProgramaLido(d, "CONSULTA EXTRA"), sim.pergunta()), GravacaoUsuario::Sobreposta);
    EXPECT_EQ(lePrograma(d, "CONSULTA EXTRA")->descricao, "Outra");
    // Overwriting changes the description only; the program does not gain a tag on the way.
    EXPECT_FALSE(lePrograma(d, "CONSULTA EXTRA")->numeroItem.has_value());
    EXPECT_EQ(motivo([&] { gravaPrograma(d, ator, "X", "", leProgramaLido(d, "X"), {}); }), MotivoUsuario::DadosInsuficientes);
    EXPECT_EQ(motivo([&] { gravaPrograma(d, ator, "", "X", leProgramaLido(d, ""), {}); }), MotivoUsuario::DadosInsuficientes);
}

// Deleting a program removes its rights for every login, in one transaction.
TEST_P(UsuariosBanco, ExcluiProgramaComSeusDireitos)
{
    if (!d.isValid())
        return;
    gravaPrograma(d, ator, "CONSULTA EXTRA", "Consulta extra", leProgramaLido(d, "CONSULTA EXTRA"), {});
    // Rows for two logins, one granted and one not, so the delete must go by program and not by
    // the acting login or the letter.
    inserePermissao(d, ator, "CONSULTA EXTRA", "T", QVariant());
    inserePermissao(d, kNovo, "CONSULTA EXTRA", "F", QVariant());
    const auto contaDireitos = [&] {
        return teste::conta(d, "SELECT COUNT(*) FROM PERMISSAO WHERE NOME_PROGRAMA = 'CONSULTA EXTRA'");
    };
    // Counted after the two inserts and reduced by them, so it is the number of rows of all the
    // other programs. The last check compares with it to show that the delete took nothing else.
    const int outros = teste::conta(d, "SELECT COUNT(*) FROM PERMISSAO") - contaDireitos();

    // Makes the delete in PROGRAMAS fail. Had the rights been removed and committed on their own,
    // the count below would be 0 instead of 2.
    teste::recusa(banco, "PROGRAMAS", "DELETE");
    EXPECT_THROW(excluiPrograma(d, ator, "CONSULTA EXTRA", leProgramaLido(d, "CONSULTA EXTRA")), db::DbError);
    EXPECT_EQ(contaDireitos(), 2) << "the rights stay when the program cannot go";
    // The trigger must go before the second attempt. PostgreSQL requires the table in DROP
    // TRIGGER, while SQLite takes the name alone.
    db::exec(d, "DROP TRIGGER recusa_gravacao" + QString(banco.config().isServer() ? " ON PROGRAMAS" : ""));

    excluiPrograma(d, ator, "CONSULTA EXTRA", leProgramaLido(d, "CONSULTA EXTRA"));
    EXPECT_EQ(contaDireitos(), 0);
    EXPECT_FALSE(lePrograma(d, "CONSULTA EXTRA").has_value());
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM PERMISSAO"), outros);
}

// Passwords: stored as a salted hash, never read back; an empty field keeps the stored one; a new
// user without one cannot log in.
TEST_P(UsuariosBanco, SenhaGuardadaComoHash)
{
    if (!d.isValid())
        return;
    // The user does not exist yet, so the state read beforehand is that of an absent row, and the
    // save inserts without asking.
    EXPECT_EQ(gravaUsuario(d, ator, dadosNovato(), leUsuarioLido(d, (dadosNovato()).login).lido, {}), GravacaoUsuario::Inserida);
    const QString hash = senhaGuardada(d, kNovo);
    EXPECT_TRUE(auth::ehHash(hash));
    EXPECT_FALSE(hash.contains("s3gr3d0"));
    EXPECT_TRUE(auth::loginLocal(d, kNovo, "s3gr3d0").ok);
    const auto u = leUsuario(d, kNovo);
    ASSERT_TRUE(u.has_value());
    // The user that is read back tells only whether a password is stored; the discount returns as
    // text in the same form in which it was typed.
    EXPECT_TRUE(u->temSenha);
    EXPECT_EQ(u->nome, "Novato da Silva");
    EXPECT_EQ(u->desconto, "12,5");
    EXPECT_EQ(u->codigo, "101");
    EXPECT_EQ(u->cargo, "C");
    EXPECT_EQ(u->depto, "WQB");

    // Overwritten with an empty password: the hash stays, the other columns change.
    DadosUsuario outro = dadosNovato(QString());
    outro.nome = "Novato Souza";
    outro.desconto = "7,25";
    outro.cargo = "O";
    outro.codigo = "1011";
    Respostas sim{{true}};
    EXPECT_EQ(gravaUsuario(d, ator, outro, leUsuarioLido(d, outro.login).lido, sim.pergunta()), GravacaoUsuario::Sobreposta);
    EXPECT_EQ(sim.perguntas, 1);
    // Comparing the whole string also rules out a second hashing of the same password, since a new
    // salt would give a different text.
    EXPECT_EQ(senhaGuardada(d, kNovo), hash);
    EXPECT_EQ(leUsuario(d, kNovo)->nome, "Novato Souza");
    EXPECT_DOUBLE_EQ(db::scalar(d, "SELECT DESCONTO_AUTORIZADO FROM USUARIO WHERE LOGIN_USUARIO = ?", {kNovo}).toDouble(),
                     7.25);
    EXPECT_EQ(leUsuario(d, kNovo)->cargo, "O");

    // No: nothing written.
    Respostas nao{{false}};
    // Both a visible field and the password are changed, so the checks after the No cover the two
    // kinds of column.
    outro.nome = "Ninguém";
    outro.senha = "nova";
    EXPECT_EQ(gravaUsuario(d, ator, outro, leUsuarioLido(d, outro.login).lido, nao.pergunta()), GravacaoUsuario::Mantida);
    EXPECT_EQ(leUsuario(d, kNovo)->nome, "Novato Souza");
    EXPECT_EQ(senhaGuardada(d, kNovo), hash);

    // A new password typed: a new hash.
    Respostas sim2{{true}};
    // outro still holds the name and password that the No left unsaved, so the same data is now
    // written on Yes.
    EXPECT_EQ(gravaUsuario(d, ator, outro, leUsuarioLido(d, outro.login).lido, sim2.pergunta()), GravacaoUsuario::Sobreposta);
    EXPECT_NE(senhaGuardada(d, kNovo), hash);
    EXPECT_TRUE(auth::loginLocal(d, kNovo, "nova").ok);
    EXPECT_FALSE(auth::loginLocal(d, kNovo, "s3gr3d0").ok);

    // A new user without a password gets none, and cannot log in with an empty one.
    DadosUsuario semSenha = dadosNovato(QString());
    semSenha.login = "semsenha";
    EXPECT_EQ(gravaUsuario(d, ator, semSenha, leUsuarioLido(d, semSenha.login).lido, {}), GravacaoUsuario::Inserida);
    // Queried directly because senhaGuardada() would turn a null into an empty string and hide the
    // difference.
    EXPECT_TRUE(db::scalar(d, "SELECT SENHA_USUARIO FROM USUARIO WHERE LOGIN_USUARIO = 'semsenha'").isNull());
    EXPECT_FALSE(leUsuario(d, "semsenha")->temSenha);
    EXPECT_FALSE(auth::loginLocal(d, "semsenha", "").ok);
}

// Every required field, the role list, the widths and the discount: refused, nothing written.
TEST_P(UsuariosBanco, UsuarioIncompletoOuInvalidoNaoGrava)
{
    if (!d.isValid())
        return;
    // Each case spoils a valid user through muda and names the reason and the field that the
    // refusal must carry. The lambdas capture nothing, which lets them convert to the plain
    // function pointer.
    struct Caso {
        const char* nome;
        void (*muda)(DadosUsuario&);
        MotivoUsuario motivo;
        CampoUsuario campo;
    };
    // With several fields missing the first one is reported: an empty name and login give Nome. A
    // role outside the list counts as missing, not as a reason of its own. "1.200" is readable, as
    // 1200, but refused as a discount, whereas "7.25" already fails in the reader.
    const Caso casos[] = {
        {"nome", [](DadosUsuario& u) { u.nome.clear(); }, MotivoUsuario::DadosInsuficientes, CampoUsuario::Nome},
        {"login", [](DadosUsuario& u) { u.login = "  "; }, MotivoUsuario::DadosInsuficientes, CampoUsuario::Login},
        {"depto", [](DadosUsuario& u) { u.depto.clear(); }, MotivoUsuario::DadosInsuficientes, CampoUsuario::Depto},
        {"desconto", [](DadosUsuario& u) { u.desconto.clear(); }, MotivoUsuario::DadosInsuficientes,
         CampoUsuario::Desconto},
        {"codigo", [](DadosUsuario& u) { u.codigo.clear(); }, MotivoUsuario::DadosInsuficientes, CampoUsuario::Codigo},
        {"cargo", [](DadosUsuario& u) { u.cargo.clear(); }, MotivoUsuario::DadosInsuficientes, CampoUsuario::Cargo},
        {"cargo X", [](DadosUsuario& u) { u.cargo = "X"; }, MotivoUsuario::DadosInsuficientes, CampoUsuario::Cargo},
        {"nome e login", [](DadosUsuario& u) { u.nome.clear(); u.login.clear(); }, MotivoUsuario::DadosInsuficientes,
         CampoUsuario::Nome},
        {"desconto texto", [](DadosUsuario& u) { u.desconto = "dez"; }, MotivoUsuario::DescontoInvalido,
         CampoUsuario::Desconto},
        // Read whole through the one reader (no typing limit): a thousands point is no decimal point.
        {"desconto em milhares", [](DadosUsuario& u) { u.desconto = "1.200"; }, MotivoUsuario::DescontoInvalido,
         CampoUsuario::Desconto},
        {"desconto com ponto decimal", [](DadosUsuario& u) { u.desconto = "7.25"; }, MotivoUsuario::DescontoInvalido,
         CampoUsuario::Desconto},
        {"depto longo", [](DadosUsuario& u) { u.depto = "WQB-SP"; }, MotivoUsuario::TextoLongo, CampoUsuario::Depto},
    };
    const int antes = teste::conta(d, "SELECT COUNT(*) FROM USUARIO");
    for (const Caso& c : casos) {
        // A fresh copy for each case, so that one spoiled field does not carry over to the next.
        DadosUsuario u = dadosNovato();
        c.muda(u);
        // motivo() is not used here because it returns the reason alone, and the field is checked
        // as well.
        try {
            gravaUsuario(d, ator, u, leUsuarioLido(d, u.login).lido, {});
            ADD_FAILURE() << c.nome;
        } catch (const UsuarioRecusado& e) {
            EXPECT_EQ(e.motivo, c.motivo) << c.nome;
            EXPECT_EQ(e.campo, c.campo) << c.nome;
        }
    }
    // The data is valid this time, so the missing right is the only ground for refusal.
    EXPECT_EQ(motivo([&] { gravaUsuario(d, "caio", dadosNovato(), leUsuarioLido(d, (dadosNovato()).login).lido, {}); }), MotivoUsuario::SemDireito);
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM USUARIO"), antes);
}

// Nobody deletes his own login; deleting another removes his rights with him, in one transaction.
TEST_P(UsuariosBanco, ExclusaoDeUsuario)
{
    if (!d.isValid())
        return;
    // Kept to show that the refused deletion of the own login leaves the rights untouched, not
    // just the user row.
    const auto meus = linhas(d, ator);
    EXPECT_EQ(motivo([&] { excluiUsuario(d, ator, ator, leUsuarioLido(d, ator).lido); }), MotivoUsuario::ProprioLogin);
    EXPECT_TRUE(leUsuario(d, ator).has_value());
    EXPECT_EQ(linhas(d, ator), meus);

    gravaUsuario(d, ator, dadosNovato(), leUsuarioLido(d, (dadosNovato()).login).lido, {});
    // Writes two new rows, LISTAGEM with "F" and SELECAO with "T", hence no callback and the count
    // of 2 after the failed delete.
    gravaPermissoes(d, ator, kNovo, {"LISTAGEM"}, {"SELECAO"}, carregaPermissoes(d, kNovo).lido, {});
    // The user row cannot be deleted while this trigger stands, so rights removed in the same
    // transaction have to come back.
    teste::recusa(banco, "USUARIO", "DELETE");
    EXPECT_THROW(excluiUsuario(d, ator, kNovo, leUsuarioLido(d, kNovo).lido), db::DbError);
    EXPECT_EQ(linhas(d, kNovo).size(), 2u) << "the rights stay when the user cannot go";
    // Dropped so that the next attempt can succeed; the table is named for PostgreSQL only.
    db::exec(d, "DROP TRIGGER recusa_gravacao" + QString(banco.config().isServer() ? " ON USUARIO" : ""));

    excluiUsuario(d, ator, kNovo, leUsuarioLido(d, kNovo).lido);
    EXPECT_FALSE(leUsuario(d, kNovo).has_value());
    EXPECT_TRUE(linhas(d, kNovo).empty());
    EXPECT_FALSE(loginsUsuarios(d).contains(kNovo));
}

// A user of role "S" logs in normally and gets no proposal list.
TEST_P(UsuariosBanco, CargoSEntraSemListaDePropostas)
{
    if (!d.isValid())
        return;
    DadosUsuario u = dadosNovato("consulta!");
    // Only the role is meant to decide the result. The code set next is one that a demo user also
    // has, so it is not a value unknown to the data.
    u.cargo = "S";
    u.codigo = "1";
    gravaUsuario(d, ator, u, leUsuarioLido(d, u.login).lido, {});
    const auth::Usuario logado = auth::loginLocal(d, kNovo, "consulta!");
    ASSERT_TRUE(logado.ok);
    EXPECT_EQ(logado.cargo, "S");
    EXPECT_TRUE(propostas::listaPropostas(d, {logado.login, logado.cargo, logado.cod}).empty());
    // The counter-check: the same database does hold proposals, so the empty list above is not due
    // to an empty table.
    EXPECT_FALSE(propostas::listaPropostas(d, teste::kAdministrador).empty());
}

// The demo users: one per role, one row per program each, "EXCLUIR PROPOSTAS" for "A" and "G" only;
// on the embedded database each logs in with his demo password.
TEST_P(UsuariosBanco, UsuariosDeDemonstracao)
{
    if (!d.isValid())
        return;
    // The three flags are the expected rights: deleting proposals, the sales menu entries and the
    // administration entries.
    struct Caso {
        const char *login, *senha, *cargo, *codigo;
        bool exclui, vendas, cadastros;
    };
    const Caso casos[] = {
        {"admin", "admin123", "A", "1", true, true, true},
        {"renata", "renata123", "G", "10", true, true, false},
        {"otavio", "otavio123", "C", "101", false, true, false},
        {"caio", "caio123", "O", "1011", false, true, false},
        {"consulta", "consulta123", "S", "", false, false, false},
    };
    // Taken from the catalogue, so adding a program means that each demo user needs a row for it
    // as well, granted or not.
    const int programas = nomesProgramas(d).size();
    for (const Caso& c : casos) {
        const auto u = leUsuario(d, c.login);
        ASSERT_TRUE(u.has_value()) << c.login;
        EXPECT_EQ(u->cargo, c.cargo);
        EXPECT_EQ(u->codigo, c.codigo);
        const auto l = linhas(d, c.login);
        EXPECT_EQ(static_cast<int>(l.size()), programas) << c.login;
        EXPECT_EQ(auth::temDireito(d, c.login, propostas::kDireitoExcluir), c.exclui) << c.login;
        const QHash<int, bool> dir = auth::direitos(d, c.login);
        // The tags are joined with &&, so true requires all of them, while an expected false is
        // met as soon as one is missing. For "renata" the check on Cadastros passes if either 205
        // or 157 is not granted.
        EXPECT_EQ(dir.value(204) && dir.value(141) && dir.value(143), c.vendas) << c.login; // "Vendas"
        EXPECT_EQ(dir.value(205) && dir.value(157), c.cadastros) << c.login;               // "Cadastros"
        EXPECT_TRUE(dir.value(92)) << c.login;                                             // "Sair"
        // On the server the column must be empty, null included, because senhaGuardada() reads
        // both as "". The local login is therefore tried only on the embedded database.
        if (banco.config().isServer())
            EXPECT_TRUE(senhaGuardada(d, c.login).isEmpty()) << "the server checks the password";
        else
            EXPECT_TRUE(auth::loginLocal(d, c.login, c.senha).ok) << c.login;
    }
}

// Runs each TEST_P above once per entry of teste::backends(), with nomeBanco supplying the suffix
// of the test name.
INSTANTIATE_TEST_SUITE_P(Bancos, UsuariosBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
