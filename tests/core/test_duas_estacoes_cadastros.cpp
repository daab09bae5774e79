// Two workstations on one record of a register, each with the form it read: what one saves is never
// undone by the other's older form. For every register, on SQLite and PostgreSQL, the sequence
// read (A), read (B), save (B), save (A):
// - A's save is refused (db::RegistroDesatualizado, one sentence naming the record) and writes
//   nothing: the record is stored as B left it;
// - a record B deleted (or added) after A read it refuses A's save the same way;
// - one workstation's saves in a row, each after reading again, go through.
// The register's delete the same way: a delete from a reading another save overtook is refused
// ("Nada foi excluído: …") and deletes nothing; from a fresh reading it deletes.
#include "auth/Login.h"
#include "cadastros/AcessoriosCadastro.h"
#include "cadastros/Clientes.h"
#include "cadastros/Equipe.h"
#include "cadastros/Instalacoes.h"
#include "cadastros/Transferencia.h"
#include "cadastros/Usuarios.h"
#include "db/Retrato.h"
#include "db/Sql.h"
#include "install/Instalacao.h"
#include "proposals/Registro.h"
#include "session/Relogio.h"
#include "support/Consulta.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QDate>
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
    // The register's own delete of the record from a form's reading; none: the register deletes
    // no such record.
    std::function<void(const QSqlDatabase&, const db::RegistroLido&)> excluiA = {};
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

// A contact row of another client than `cliente`, to hand the deleted client's proposals to.
cadastros::ChaveContato contatoDeOutroCliente(const QSqlDatabase& d, const QString& cliente)
{
    for (const QString& outro : cadastros::clientesDestino(d, cliente))
        for (const cadastros::Contato& c : cadastros::contatosDoCliente(d, outro))
            return {c.nomeFantasia, c.contato, c.depto};
    return {};
}

// The demo coordinator "101" as the form shows him, or what it still shows once he is gone.
cadastros::Pessoa pessoaDemo(const QSqlDatabase& d)
{
    if (auto p = cadastros::lePessoa(d, QStringLiteral("101")))
        return *p;
    cadastros::Pessoa p;
    p.codigo = QStringLiteral("101");
    p.nome = QStringLiteral("Coordenador");
    p.tipo = cadastros::TipoPessoa::Coordenador;
    p.divisao = QStringLiteral("SE");
    return p;
}

// The demo division "SU" of this year as the form shows it (the counter as read), or what it still
// shows once the row is gone.
int anoDemo()
{
    return relogio::hoje().year();
}

cadastros::EntradaDivisao divisaoDemo(const QSqlDatabase& d)
{
    const cadastros::Divisao v = cadastros::leDivisao(d, anoDemo(), QStringLiteral("SU"))
                                     .value_or(cadastros::Divisao{anoDemo(), QStringLiteral("SU"), QStringLiteral("SUL"), 7,
                                                                  {}, {}, {}});
    return {QString::number(v.ano), v.codigo, v.nome, QString::number(v.contador), v.gerente, v.cargo, v.email};
}

const QString kAcessorioDemo = QStringLiteral("SUP0101");

cadastros::EdicaoItemCatalogo acessorioDemo(const QSqlDatabase& d)
{
    if (const auto i = cadastros::leItemCatalogo(d, kAcessorioDemo))
        return {i->codigo, i->descricao, i->norma, i->material, cadastros::textoPeso(i->peso)};
    return {kAcessorioDemo, QStringLiteral("SUPERVISAO"), {}, {}, QStringLiteral("0")};
}

// The language of the installation row a reading holds (what the settings form shows).
int idiomaLido(const db::RegistroLido& lido)
{
    return lido.existe() ? db::valorRetratado(lido.linhas.begin()->second, QStringLiteral("IDIOMA")).toInt() : 0;
}

// The demo administrator, who holds the right of the administration of users and rights.
const QString kAdministrador = QStringLiteral("admin");

// The demo user "otavio" as stored, as the form sends him back.
cadastros::DadosUsuario usuarioDemo(const QSqlDatabase& d)
{
    const cadastros::Usuario u = cadastros::leUsuario(d, QStringLiteral("otavio")).value_or(cadastros::Usuario{
        QStringLiteral("otavio"), QStringLiteral("Otávio Mendes"), QStringLiteral("WQB"), QStringLiteral("0"),
        QStringLiteral("101"), QStringLiteral("C"), false});
    return {u.nome, u.login, u.depto, u.desconto.isEmpty() ? QStringLiteral("0") : u.desconto, u.codigo, u.cargo, QString()};
}

// The rights of "caio" as a form that read them shows them, with `programa` moved to `concede`.
void gravaDireitos(const QSqlDatabase& d, const db::RegistroLido& lido, const QString& programa, bool concede)
{
    QStringList concedidos, naoConcedidos;
    for (const auto& [chave, texto] : lido.linhas)
        (db::valorRetratado(texto, QStringLiteral("TIPO_PERMISSAO")) == QLatin1String("T") ? concedidos : naoConcedidos)
            << db::valorRetratado(texto, QStringLiteral("NOME_PROGRAMA"));
    concedidos.removeAll(programa);
    naoConcedidos.removeAll(programa);
    (concede ? concedidos : naoConcedidos) << programa;
    cadastros::gravaPermissoes(d, kAdministrador, QStringLiteral("caio"), naoConcedidos, concedidos, lido, [] { return true; });
}

// The installation "WQB" as stored, or what the form still shows once it is gone.
cadastros::RegistroInstalacao instalacaoDemo(const QSqlDatabase& d)
{
    if (auto i = cadastros::leInstalacao(d, QStringLiteral("WQB")))
        return *i;
    cadastros::RegistroInstalacao i;
    i.nomeFantasia = QStringLiteral("WQB");
    i.razaoSocial = QStringLiteral("WQB Bombas Ltda.");
    i.rodapeCarta = QStringLiteral("Atenciosamente");
    i.moedaPadrao = i.tipoPreco = QStringLiteral("R$");
    i.fator = QStringLiteral("1");
    i.padraoUnitario = QStringLiteral("SI");
    return i;
}

void gravaDaInstalacao(const QSqlDatabase& d, const cadastros::RegistroInstalacao& i, const db::RegistroLido& lido)
{
    EXPECT_EQ(cadastros::gravaInstalacao(d, i, lido).situacao, cadastros::ResultadoInstalacao::Situacao::Gravada);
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
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     const QString cliente = QStringLiteral("AGUAS DO VALE");
                     const db::RegistroLido contatos = cadastros::contatosNaoLidos(cliente);
                     cadastros::excluiClienteTransferindo(d, cliente, contatoDeOutroCliente(d, cliente), lido,
                                                          db::leRegistro(d, contatos.leitura, contatos.chave));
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
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     const cadastros::ChaveContato excluido{QStringLiteral("AGUAS DO VALE"), QStringLiteral("Paulo Rezende"),
                                                            QStringLiteral("ENGENHARIA")};
                     const std::vector<cadastros::Contato> outros =
                         cadastros::contatosDestino(d, excluido.nomeFantasia, excluido.contato);
                     ASSERT_FALSE(outros.empty());
                     cadastros::excluiContatoTransferindo(
                         d, excluido, {outros.front().nomeFantasia, outros.front().contato, outros.front().depto}, lido);
                 }});
    l.push_back({"Cadastro de Coordenadores",
                 [](const QSqlDatabase& d) { return cadastros::lePessoaLida(d, QStringLiteral("101")).lido; },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::Pessoa p = pessoaDemo(d);
                     p.fone = QStringLiteral("+55 11 4000-0101");
                     ASSERT_EQ(cadastros::alteraPessoa(d, p, lido).situacao, cadastros::ResultadoPessoa::Situacao::Gravada);
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::Pessoa p = pessoaDemo(d);
                     p.cargo = QStringLiteral("Coordenador Sênior");
                     cadastros::alteraPessoa(d, p, lido);
                 },
                 [](const QSqlDatabase& d) { return pessoaDemo(d).fone == QLatin1String("+55 11 4000-0101"); },
                 [](const QSqlDatabase& d) {
                     db::exec(d, "DELETE FROM COORDENADOR WHERE COD_COORDENADOR = ?", {QStringLiteral("101")});
                 },
                 // The register keeps a person whom proposals name: they are handed to another
                 // coordinator first, as the user must.
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     db::exec(d, "UPDATE PROPOSTA SET COD_COORDENADOR = '102' WHERE TRIM(COD_COORDENADOR) = '101'");
                     db::exec(d, "UPDATE PROPOSTA SET COD_ORCAMENTISTA = '1021' WHERE TRIM(COD_ORCAMENTISTA) = '101'");
                     ASSERT_TRUE(cadastros::excluiPessoa(d, QStringLiteral("101"), lido));
                 }});
    l.push_back({"Divisões de Vendas",
                 [](const QSqlDatabase& d) { return cadastros::leDivisaoLida(d, anoDemo(), QStringLiteral("SU")).lido; },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::EntradaDivisao e = divisaoDemo(d);
                     e.email = QStringLiteral("b@wqb.example");
                     ASSERT_EQ(cadastros::gravaDivisao(d, e, lido).situacao, cadastros::ResultadoDivisao::Situacao::Gravada);
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::EntradaDivisao e = divisaoDemo(d);
                     e.cargo = QStringLiteral("Diretor");
                     cadastros::gravaDivisao(d, e, lido);
                 },
                 [](const QSqlDatabase& d) { return divisaoDemo(d).email == QLatin1String("b@wqb.example"); },
                 [](const QSqlDatabase& d) {
                     db::exec(d, "DELETE FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = ?", {anoDemo(), QStringLiteral("SU")});
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::excluiDivisao(d, anoDemo(), QStringLiteral("SU"), lido);
                 }});
    l.push_back({"Acessórios",
                 [](const QSqlDatabase& d) { return cadastros::leItemCatalogoLido(d, kAcessorioDemo).lido; },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::EdicaoItemCatalogo e = acessorioDemo(d);
                     e.norma = QStringLiteral("NR-12");
                     cadastros::gravaItemCatalogo(d, e, lido);
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::EdicaoItemCatalogo e = acessorioDemo(d);
                     e.material = QStringLiteral("BRONZE");
                     cadastros::gravaItemCatalogo(d, e, lido);
                 },
                 [](const QSqlDatabase& d) { return acessorioDemo(d).norma == QLatin1String("NR-12"); },
                 [](const QSqlDatabase& d) {
                     db::exec(d, "DELETE FROM ACESSORIOS WHERE COD_SYMIX = ?", {kAcessorioDemo});
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::excluiItemCatalogo(d, kAcessorioDemo, lido);
                 }});
    // B sets the language to Spanish and another standard; A, from its reading, changes the standard
    // too: the field both changed refuses A's save (a field only one changed is merged: see
    // ConfiguracaoJuntaOQueCadaEstacaoMudou).
    l.push_back({"Configuração",
                 [](const QSqlDatabase& d) { return leInstalacaoLida(d).lido; },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     ASSERT_EQ(gravaConfiguracao(d, 1, QStringLiteral("US"), lido), ResultadoConfiguracao::Gravada);
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     gravaConfiguracao(d, idiomaLido(lido), QStringLiteral("SI l/s"), lido);
                 },
                 [](const QSqlDatabase& d) { return carregaInstalacao(d, QStringLiteral("WQB")).idioma == 1; },
                 [](const QSqlDatabase& d) { db::exec(d, "DELETE FROM INSTALACAO WHERE NOME_FANTASIA = 'WQB'"); }});
    // Two administrators: B changes the user's department, A his discount.
    l.push_back({"Usuários",
                 [](const QSqlDatabase& d) { return cadastros::leUsuarioLido(d, QStringLiteral("otavio")).lido; },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::DadosUsuario u = usuarioDemo(d);
                     u.depto = QStringLiteral("ENG");
                     cadastros::gravaUsuario(d, kAdministrador, u, lido, [] { return true; });
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::DadosUsuario u = usuarioDemo(d);
                     u.desconto = QStringLiteral("7,5");
                     cadastros::gravaUsuario(d, kAdministrador, u, lido, [] { return true; });
                 },
                 [](const QSqlDatabase& d) { return usuarioDemo(d).depto == QLatin1String("ENG"); },
                 [](const QSqlDatabase& d) {
                     db::exec(d, "DELETE FROM USUARIO WHERE LOGIN_USUARIO = ?", {QStringLiteral("otavio")});
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::excluiUsuario(d, kAdministrador, QStringLiteral("otavio"), lido);
                 }});
    // B takes a right away from "caio"; A, from the rights it read, grants another (and would give
    // the taken one back).
    l.push_back({"Permissões",
                 [](const QSqlDatabase& d) { return cadastros::carregaPermissoes(d, QStringLiteral("caio")).lido; },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     gravaDireitos(d, lido, QStringLiteral("ACESSORIOS POLPA"), false);
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     gravaDireitos(d, lido, QStringLiteral("CADASTRO CLIENTES"), true);
                 },
                 [](const QSqlDatabase& d) {
                     return !auth::temDireito(d, QStringLiteral("caio"), QStringLiteral("ACESSORIOS POLPA"));
                 },
                 [](const QSqlDatabase& d) {
                     db::exec(d, "DELETE FROM PERMISSAO WHERE LOGIN_USUARIO = ?", {QStringLiteral("caio")});
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::excluiPermissoes(d, kAdministrador, QStringLiteral("caio"), lido);
                 }});
    // B changes the program's description; A saves the description its form shows.
    l.push_back({"Programas",
                 [](const QSqlDatabase& d) { return cadastros::leProgramaLido(d, QStringLiteral("LISTAGEM")); },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::gravaPrograma(d, kAdministrador, QStringLiteral("LISTAGEM"), QStringLiteral("Listagem de B"),
                                              lido, [] { return true; });
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     const QString descricao = lido.linhas.empty()
                                                   ? QStringLiteral("Listagem")
                                                   : db::valorRetratado(lido.linhas.begin()->second,
                                                                        QStringLiteral("DESCRICAO_PROGRAMA"));
                     cadastros::gravaPrograma(d, kAdministrador, QStringLiteral("LISTAGEM"), descricao, lido,
                                              [] { return true; });
                 },
                 [](const QSqlDatabase& d) {
                     const auto p = cadastros::lePrograma(d, QStringLiteral("LISTAGEM"));
                     return p && p->descricao == QLatin1String("Listagem de B");
                 },
                 [](const QSqlDatabase& d) {
                     db::exec(d, "DELETE FROM PROGRAMAS WHERE NOME_PROGRAMA = ?", {QStringLiteral("LISTAGEM")});
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::excluiPrograma(d, kAdministrador, QStringLiteral("LISTAGEM"), lido);
                 }});
    l.push_back({"Instalação",
                 [](const QSqlDatabase& d) { return cadastros::leInstalacaoLida(d, QStringLiteral("WQB")).lido; },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::RegistroInstalacao i = instalacaoDemo(d);
                     i.fone = QStringLiteral("+55 11 5000-0002");
                     gravaDaInstalacao(d, i, lido);
                 },
                 [](const QSqlDatabase& d, const db::RegistroLido& lido) {
                     cadastros::RegistroInstalacao i = instalacaoDemo(d);
                     i.municipio = QStringLiteral("Campinas");
                     gravaDaInstalacao(d, i, lido);
                 },
                 [](const QSqlDatabase& d) { return instalacaoDemo(d).fone == QLatin1String("+55 11 5000-0002"); },
                 [](const QSqlDatabase& d) {
                     db::exec(d, "DELETE FROM INSTALACAO WHERE NOME_FANTASIA = ?", {QStringLiteral("WQB")});
                 }});
    return l;
}

class DuasEstacoesCadastros : public teste::TesteComBanco {
protected:
    // A's save is refused with one sentence, and nothing of it is written.
    void recusada(const CasoRegistro& c, const db::RegistroLido& lidoA) { recusada(c, lidoA, d()); }
    void recusada(const CasoRegistro& c, const db::RegistroLido& lidoA, const QSqlDatabase& d)
    {
        const db::RetratoLinhas antes = c.le(d).linhas;
        try {
            c.gravaA(d, lidoA);
            ADD_FAILURE() << "A's save from its older reading went through";
        } catch (const db::RegistroDesatualizado& e) {
            const QString t = e.aviso().texto();
            EXPECT_TRUE(t.startsWith(QStringLiteral("Nada foi gravado: outra gravação"))) << t.toStdString();
        }
        EXPECT_EQ(c.le(d).linhas, antes) << "nothing of A's save is written";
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
        // A database of its own: some registers share a row (the settings and the installation).
        teste::BancoTeste b(GetParam(), true, QStringLiteral("excluido"));
        const QSqlDatabase e = b.db();
        const db::RegistroLido lidoA = c.le(e);
        ASSERT_TRUE(lidoA.existe());
        c.exclui(e);
        ASSERT_FALSE(c.le(e).existe());
        recusada(c, lidoA, e);
        EXPECT_FALSE(c.le(e).existe()) << "the deleted record does not come back";
    }
}

// A deletes the record from the form it read before B saved a change: refused with one sentence,
// nothing deleted, B's change stored. Read again, A's delete goes; B's delete from its reading of
// the record A then deleted is refused the same way.
TEST_P(DuasEstacoesCadastros, AExclusaoDeUmRegistroLidoAntesDaGravacaoDeOutraERecusada)
{
    if (!d().isOpen())
        return;
    int excluidos = 0;
    for (const CasoRegistro& c : casos()) {
        if (!c.excluiA)
            continue;
        SCOPED_TRACE(c.nome);
        ++excluidos;
        // A database of its own: each case deletes its record.
        teste::BancoTeste b(GetParam(), true, QStringLiteral("exclusao"));
        const QSqlDatabase e = b.db();
        const auto recusada = [&](const db::RegistroLido& lido, const char* feito) {
            const db::RetratoLinhas antes = c.le(e).linhas;
            try {
                c.excluiA(e, lido);
                ADD_FAILURE() << "a delete from an older reading went through";
            } catch (const db::RegistroDesatualizado& f) {
                const QString t = f.aviso().texto();
                EXPECT_TRUE(t.startsWith(QStringLiteral("Nada foi excluído: outra gravação %1 ").arg(QLatin1String(feito))))
                    << t.toStdString();
                EXPECT_TRUE(t.endsWith(QStringLiteral("Escolha o registro de novo para ver o que está gravado.")))
                    << t.toStdString();
            }
            EXPECT_EQ(c.le(e).linhas, antes) << "nothing is deleted";
        };
        const db::RegistroLido lidoA = c.le(e);
        const db::RegistroLido lidoB = c.le(e);
        ASSERT_TRUE(lidoA.existe());
        c.gravaB(e, lidoB);
        ASSERT_TRUE(c.guardadoB(e));
        recusada(lidoA, "alterou");
        EXPECT_TRUE(c.le(e).existe()) << "the record stays";
        EXPECT_TRUE(c.guardadoB(e)) << "B's change is kept";

        // B reads it once more; A reads again and deletes: deleted.
        const db::RegistroLido lidoB2 = c.le(e);
        c.excluiA(e, c.le(e));
        EXPECT_FALSE(c.le(e).existe()) << "deleted from a fresh reading";
        recusada(lidoB2, "excluiu");
        EXPECT_FALSE(c.le(e).existe());
    }
    EXPECT_EQ(excluidos, 8) << "every register's delete is in the table";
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

// The registration of an enquiry advances the division's counter while the division form is open:
// the form's save of the other columns, the counter typed as read, goes through and leaves the
// advanced counter; a counter typed over another one than the stored is refused, never set back.
TEST_P(DuasEstacoesCadastros, OContadorQueUmaConsultaAvancouNaoVolta)
{
    if (!d().isOpen())
        return;
    const auto contador = [this] { return cadastros::leDivisao(d(), anoDemo(), QStringLiteral("SU"))->contador; };
    const auto consulta = [this] {
        db::exec(d(), "UPDATE DIV_VENDAS SET ULTIMO_NUM_PROPOSTA = ULTIMO_NUM_PROPOSTA + 1 WHERE ANO = ? AND COD_DIV_VENDAS = ?",
                 {anoDemo(), QStringLiteral("SU")});
    };
    cadastros::DivisaoLida a = cadastros::leDivisaoLida(d(), anoDemo(), QStringLiteral("SU"));
    ASSERT_TRUE(a.divisao);
    const int lido = a.divisao->contador;
    consulta();
    cadastros::EntradaDivisao e{QString::number(anoDemo()), QStringLiteral("SU"), a.divisao->nome, QString::number(lido),
                                a.divisao->gerente, QStringLiteral("Diretor Regional"), a.divisao->email};
    const cadastros::ResultadoDivisao r = cadastros::gravaDivisao(d(), e, a.lido);
    ASSERT_EQ(r.situacao, cadastros::ResultadoDivisao::Situacao::Gravada);
    EXPECT_EQ(r.contador, lido + 1);
    EXPECT_EQ(contador(), lido + 1) << "the counter the enquiry advanced stays";
    EXPECT_EQ(cadastros::leDivisao(d(), anoDemo(), QStringLiteral("SU"))->cargo, "Diretor Regional");

    // A counter typed on a form that read an older one.
    a = cadastros::leDivisaoLida(d(), anoDemo(), QStringLiteral("SU"));
    consulta();
    consulta();
    e.contador = QString::number(lido + 200);
    e.cargo = QStringLiteral("Gerente");
    try {
        cadastros::gravaDivisao(d(), e, a.lido);
        ADD_FAILURE() << "a counter typed over an older reading was written";
    } catch (const db::RegistroDesatualizado& f) {
        EXPECT_EQ(f.aviso().texto(),
                  QStringLiteral("Nada foi gravado: outra gravação alterou a divisão de vendas SU de %1 depois que esta tela "
                                 "leu os dados. Escolha o registro de novo para ver o que está gravado.")
                      .arg(anoDemo()));
    }
    EXPECT_EQ(contador(), lido + 3);
    EXPECT_EQ(cadastros::leDivisao(d(), anoDemo(), QStringLiteral("SU"))->cargo, "Diretor Regional");
    // Read again, the typed counter is written.
    EXPECT_EQ(cadastros::gravaDivisao(d(), e, cadastros::leDivisaoLida(d(), anoDemo(), QStringLiteral("SU")).lido).situacao,
              cadastros::ResultadoDivisao::Situacao::Gravada);
    EXPECT_EQ(contador(), lido + 200);
}

// The settings: B sets the language to Spanish; A, from its older form, changes the unit standard:
// A's save writes only the standard and B's language stays. A save that changed nothing writes
// nothing.
TEST_P(DuasEstacoesCadastros, ConfiguracaoJuntaOQueCadaEstacaoMudou)
{
    if (!d().isOpen())
        return;
    const InstalacaoLida a = leInstalacaoLida(d());
    const InstalacaoLida b = leInstalacaoLida(d());
    ASSERT_TRUE(a.instalacao.existe);
    ASSERT_NE(a.instalacao.idioma, 1);
    ASSERT_NE(a.instalacao.padraoUnitario, "US");
    ASSERT_EQ(gravaConfiguracao(d(), 1, b.instalacao.padraoUnitario, b.lido), ResultadoConfiguracao::Gravada);
    ASSERT_EQ(gravaConfiguracao(d(), a.instalacao.idioma, QStringLiteral("US"), a.lido), ResultadoConfiguracao::Gravada);
    Instalacao agora = carregaInstalacao(d(), QStringLiteral("WQB"));
    EXPECT_EQ(agora.idioma, 1) << "B's language stays";
    EXPECT_EQ(agora.padraoUnitario, "US");
    // A form that changed nothing of what it read leaves both as stored.
    ASSERT_EQ(gravaConfiguracao(d(), a.instalacao.idioma, a.instalacao.padraoUnitario, a.lido),
              ResultadoConfiguracao::Gravada);
    agora = carregaInstalacao(d(), QStringLiteral("WQB"));
    EXPECT_EQ(agora.idioma, 1);
    EXPECT_EQ(agora.padraoUnitario, "US");
}

// The registration of an enquiry writes the client's and the contact's rows from the form's look-up:
// a value the form changed that another save changed meanwhile refuses it (nothing written, no
// number taken), a value the form did not change keeps the other save's.
TEST_P(DuasEstacoesCadastros, ORegistroDeUmaConsultaNaoDesfazOCadastroDeOutraEstacao)
{
    if (!d().isOpen())
        return;
    const QString cliente = QStringLiteral("AGUAS DO VALE");
    // A's form: the client and its contact as looked up, the contact registered under a new department.
    const auto formA = [&](const propostas::CadastroDaConsulta& k) {
        propostas::Consulta c = teste::consultaOutroDepartamento();
        c.razaoSocial = k.cliente->razaoSocial;
        c.endereco1 = k.cliente->endereco1;
        c.endereco2 = k.cliente->endereco2;
        c.municipio = k.cliente->municipio;
        c.cep = k.cliente->cep;
        c.uf = k.cliente->uf.trimmed();
        c.pais = k.cliente->pais;
        const auto ct = cadastros::contatoDaLista(k.contatos, c.contato, QString());
        c.deptoCarregado = ct->depto;
        c.depto = ct->depto;
        c.cargo = ct->cargo;
        c.foneContato = ct->fone;
        c.faxContato = ct->fax;
        c.email = ct->email;
        c.clienteLido = k.clienteLido;
        c.contatosLidos = k.contatosLidos;
        return c;
    };
    const auto contagem = [&] {
        return db::scalar(d(), "SELECT COUNT(*) FROM PROPOSTA").toLongLong() * 1000000 +
               db::scalar(d(), "SELECT SUM(ULTIMO_NUM_PROPOSTA) FROM DIV_VENDAS").toLongLong();
    };
    const auto salvaB = [&](auto muda) {
        cadastros::ClienteLido l = cadastros::leClienteLido(d(), cliente);
        cadastros::Cliente c = *l.cliente;
        muda(c);
        cadastros::salvaCliente(d(), c, l.lido);
    };

    // B changes the address after A's look-up; A typed another address: refused, B's kept.
    propostas::Consulta a = formA(propostas::leCadastroDaConsulta(d(), cliente));
    salvaB([](cadastros::Cliente& c) { c.endereco1 = QStringLiteral("Av. de B, 200"); });
    a.endereco1 = QStringLiteral("Rua de A, 10");
    const long long antes = contagem();
    try {
        propostas::registraConsulta(d(), a);
        ADD_FAILURE() << "A's registration wrote its older client over B's";
    } catch (const db::RegistroDesatualizado& e) {
        EXPECT_EQ(e.mudanca, db::Mudanca::Alterada);
        EXPECT_EQ(e.aviso().texto(),
                  QStringLiteral("A consulta não foi gravada: outra gravação alterou o cliente \"AGUAS DO VALE\" depois "
                                 "que o formulário o leu. Escolha o cliente de novo para ver o que está gravado."));
    }
    EXPECT_EQ(cadastros::leCliente(d(), cliente)->endereco1, "Av. de B, 200");
    EXPECT_EQ(contagem(), antes) << "no proposal written, no number taken";

    // A changed the city only: registered; B's address kept, A's city written.
    a = formA(propostas::leCadastroDaConsulta(d(), cliente));
    salvaB([](cadastros::Cliente& c) { c.endereco1 = QStringLiteral("Av. de B, 300"); });
    a.municipio = QStringLiteral("Taubaté");
    propostas::registraConsulta(d(), a);
    EXPECT_EQ(cadastros::leCliente(d(), cliente)->endereco1, "Av. de B, 300");
    EXPECT_EQ(cadastros::leCliente(d(), cliente)->municipio, "Taubaté");

    // B changes the contact's e-mail; A typed another: refused, naming the contact.
    a = formA(propostas::leCadastroDaConsulta(d(), cliente));
    {
        cadastros::ContatoLido l = cadastros::leContatoLido(d(), cliente, a.contato, a.depto);
        cadastros::EdicaoContato e{l.contato->nomeFantasia, l.contato->contato, l.contato->depto, l.contato->cargo,
                                   l.contato->fone, l.contato->fax, QStringLiteral("b@vale.example"),
                                   l.contato->coordenador1};
        cadastros::salvaContato(d(), e, l.lido);
    }
    a.email = QStringLiteral("a@vale.example");
    const long long antesContato = contagem();
    try {
        propostas::registraConsulta(d(), a);
        ADD_FAILURE() << "A's registration wrote its older contact over B's";
    } catch (const db::RegistroDesatualizado& e) {
        EXPECT_TRUE(e.aviso().texto().contains(QStringLiteral("outra gravação alterou o contato \"Paulo Rezende\" do cliente")))
            << e.aviso().texto().toStdString();
    }
    EXPECT_EQ(cadastros::leContato(d(), cliente, a.contato, a.depto)->email, "b@vale.example");
    EXPECT_EQ(contagem(), antesContato);
}

// A client's delete removes its contacts: a contact another workstation added after the user was
// asked refuses the delete, nothing changed; asked again, the delete goes through.
TEST_P(DuasEstacoesCadastros, ContatoIncluidoDepoisDaPerguntaRecusaAExclusaoDoCliente)
{
    if (!d().isOpen())
        return;
    const QString cliente = QStringLiteral("AGUAS DO VALE");
    const db::RegistroLido lido = cadastros::leClienteLido(d(), cliente).lido;
    const db::RegistroLido naoLidos = cadastros::contatosNaoLidos(cliente);
    const db::RegistroLido contatos = db::leRegistro(d(), naoLidos.leitura, naoLidos.chave);
    cadastros::salvaContato(d(), {cliente, QStringLiteral("Nova Pessoa"), QStringLiteral("OBRAS"), {}, {}, {}, {}, QStringLiteral("101")},
                            cadastros::contatoNaoLido(cliente, QStringLiteral("Nova Pessoa"), QStringLiteral("OBRAS")));
    try {
        cadastros::excluiClienteTransferindo(d(), cliente, contatoDeOutroCliente(d(), cliente), lido, contatos);
        ADD_FAILURE() << "the client's delete removed a contact added after the question";
    } catch (const db::RegistroDesatualizado& e) {
        EXPECT_TRUE(e.aviso().texto().startsWith(QStringLiteral("Nada foi excluído: outra gravação"))) << e.aviso().texto().toStdString();
    }
    EXPECT_TRUE(cadastros::leCliente(d(), cliente).has_value());
    EXPECT_TRUE(cadastros::leContato(d(), cliente, QStringLiteral("Nova Pessoa"), QStringLiteral("OBRAS")).has_value());
    cadastros::excluiClienteTransferindo(d(), cliente, contatoDeOutroCliente(d(), cliente), cadastros::leClienteLido(d(), cliente).lido,
                                         db::leRegistro(d(), naoLidos.leitura, naoLidos.chave));
    EXPECT_FALSE(cadastros::leCliente(d(), cliente).has_value());
}

INSTANTIATE_TEST_SUITE_P(Bancos, DuasEstacoesCadastros, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
