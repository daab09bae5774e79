// Two workstations on one record of a register, each with the form it read: what one saves is never
// undone by the other's older form. For every register, on SQLite and PostgreSQL, the sequence
// read (A), read (B), save (B), save (A):
// - A's save is refused (db::RegistroDesatualizado, one sentence naming the record) and writes
//   nothing: the record is stored as B left it;
// - a record B deleted (or added) after A read it refuses A's save the same way;
// - one workstation's saves in a row, each after reading again, go through.
#include "cadastros/Clientes.h"
#include "db/Retrato.h"
#include "db/Sql.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vortiga;

namespace {

// One register's record: how a form reads it, B's change, A's other change, and B's change seen in
// the stored record.
struct CasoRegistro {
    const char* nome;
    std::function<db::RegistroLido(const QSqlDatabase&)> le;
    std::function<void(const QSqlDatabase&, const db::RegistroLido&)> gravaB;
    std::function<void(const QSqlDatabase&, const db::RegistroLido&)> gravaA;
    std::function<bool(const QSqlDatabase&)> guardadoB;
    // Deletes the record (as another workstation's delete would); none: the register's own delete
    // needs more than a row's statement and the case is covered by a change.
    std::function<void(const QSqlDatabase&)> exclui = {};
};

// The demo record as stored (as the form shows it), or what the form still shows once it is gone.
cadastros::Cliente clienteDemo(const QSqlDatabase& d)
{
    if (auto c = cadastros::leCliente(d, QStringLiteral("AGUAS DO VALE")))
        return *c;
    cadastros::Cliente c;
    c.nomeFantasia = QStringLiteral("AGUAS DO VALE");
    c.razaoSocial = QStringLiteral("Águas do Vale S.A.");
    c.segmentoMercado = QStringLiteral("W-AP");
    return c;
}

cadastros::EdicaoContato contatoDemo(const QSqlDatabase& d)
{
    const cadastros::Contato c =
        cadastros::leContato(d, QStringLiteral("AGUAS DO VALE"), QStringLiteral("Paulo Rezende"), QStringLiteral("ENGENHARIA"))
            .value_or(cadastros::contatoNovo(QStringLiteral("AGUAS DO VALE"), QStringLiteral("Paulo Rezende"),
                                             QStringLiteral("ENGENHARIA")));
    return {c.nomeFantasia, c.contato, c.depto, c.cargo, c.fone, c.fax, c.email, c.coordenador1};
}

std::vector<CasoRegistro> casos()
{
    std::vector<CasoRegistro> l;
    l.push_back({"Cadastro de Clientes",
                 [](const QSqlDatabase& d) { return cadastros::leClienteLido(d, QStringLiteral("AGUAS DO VALE")).lido; },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::Cliente c = clienteDemo(d);
                     c.fone = QStringLiteral("+55 11 4000-0002");
                     cadastros::salvaCliente(d, c, lido);
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::Cliente c = clienteDemo(d);
                     c.municipio = QStringLiteral("Campinas");
                     cadastros::salvaCliente(d, c, lido);
                 },
                 [](const QSqlDatabase& d) { return clienteDemo(d).fone == QLatin1String("+55 11 4000-0002"); },
                 [](const QSqlDatabase& d) {
                     db::exec(d, "DELETE FROM CLIENTES WHERE NOME_FANTASIA = ?", {QStringLiteral("AGUAS DO VALE")});
                 }});
    l.push_back({"Cadastro de Contatos",
                 [](const QSqlDatabase& d) {
                     return cadastros::leContatoLido(d, QStringLiteral("AGUAS DO VALE"), QStringLiteral("Paulo Rezende"),
                                                     QStringLiteral("ENGENHARIA"))
                         .lido;
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::EdicaoContato e = contatoDemo(d);
                     e.email = QStringLiteral("b@vale.example");
                     cadastros::salvaContato(d, e, lido);
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::EdicaoContato e = contatoDemo(d);
                     e.cargo = QStringLiteral("Diretor");
                     cadastros::salvaContato(d, e, lido);
                 },
                 [](const QSqlDatabase& d) { return contatoDemo(d).email == QLatin1String("b@vale.example"); },
                 [](const QSqlDatabase& d) {
                     db::exec(d, "DELETE FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?",
                              {QStringLiteral("AGUAS DO VALE"), QStringLiteral("Paulo Rezende"), QStringLiteral("ENGENHARIA")});
                 }});
    return l;
}

class DuasEstacoesCadastros : public teste::TesteComBanco {
protected:
    // A's save is refused with one sentence, and nothing of it is written.
    void recusada(const CasoRegistro& c, const db::RegistroLido& lidoA)
    {
        const db::RetratoLinhas antes = c.le(d()).linhas;
        try {
            c.gravaA(d(), lidoA);
            ADD_FAILURE() << "A's save from its older reading went through";
        } catch (const db::RegistroDesatualizado& e) {
            const QString t = e.aviso().texto();
            EXPECT_TRUE(t.startsWith(QStringLiteral("Nada foi gravado: outra gravação"))) << t.toStdString();
        }
        EXPECT_EQ(c.le(d()).linhas, antes) << "nothing of A's save is written";
    }
};

TEST_P(DuasEstacoesCadastros, ASegundaGravacaoDeUmRegistroLidoAntesERecusada)
{
    if (!d().isOpen())
        return;
    for (const CasoRegistro& c : casos()) {
        SCOPED_TRACE(c.nome);
        const db::RegistroLido lidoA = c.le(d());
        const db::RegistroLido lidoB = c.le(d());
        ASSERT_TRUE(lidoA.existe());
        c.gravaB(d(), lidoB);
        ASSERT_TRUE(c.guardadoB(d()));
        recusada(c, lidoA);
        EXPECT_TRUE(c.guardadoB(d())) << "B's change is kept";

        // A reads again and saves: through, B's change kept where A did not touch it.
        c.gravaA(d(), c.le(d()));
        EXPECT_TRUE(c.guardadoB(d()));
        // Saves in a row, each from what the one before left: through.
        c.gravaB(d(), c.le(d()));
    }
}

TEST_P(DuasEstacoesCadastros, UmRegistroExcluidoDepoisDaLeituraNaoVolta)
{
    if (!d().isOpen())
        return;
    for (const CasoRegistro& c : casos()) {
        if (!c.exclui)
            continue;
        SCOPED_TRACE(c.nome);
        const db::RegistroLido lidoA = c.le(d());
        c.exclui(d());
        ASSERT_FALSE(c.le(d()).existe());
        recusada(c, lidoA);
        EXPECT_FALSE(c.le(d()).existe()) << "the deleted record does not come back";
    }
}

TEST_P(DuasEstacoesCadastros, UmClienteNovoQueOutraEstacaoIncluiuERecusado)
{
    if (!d().isOpen())
        return;
    cadastros::Cliente b;
    b.nomeFantasia = QStringLiteral("NOVO DE B");
    b.razaoSocial = QStringLiteral("Novo de B Ltda.");
    b.segmentoMercado = QStringLiteral("W-DR");
    const db::RegistroLido lidoA = cadastros::leClienteLido(d(), b.nomeFantasia).lido;
    ASSERT_FALSE(lidoA.existe());
    cadastros::salvaCliente(d(), b, cadastros::clienteNaoLido(b.nomeFantasia));
    cadastros::Cliente a = b;
    a.razaoSocial = QStringLiteral("Novo de A S.A.");
    try {
        cadastros::salvaCliente(d(), a, lidoA);
        ADD_FAILURE() << "A's new client replaced B's";
    } catch (const db::RegistroDesatualizado& e) {
        EXPECT_EQ(e.mudanca, db::Mudanca::Incluida);
        EXPECT_EQ(e.aviso().texto(),
                  QStringLiteral("Nada foi gravado: outra gravação incluiu o cliente \"NOVO DE B\" depois que esta tela leu os "
                                 "dados. Escolha o registro de novo para ver o que está gravado."));
    }
    EXPECT_EQ(cadastros::leCliente(d(), b.nomeFantasia)->razaoSocial, b.razaoSocial);
}

INSTANTIATE_TEST_SUITE_P(Bancos, DuasEstacoesCadastros, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
