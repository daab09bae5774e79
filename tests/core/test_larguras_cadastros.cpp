// Every text of the registers (clients, contacts, coordinators, sales divisions, the installation,
// users, programs, the accessory catalogue) and of the designer's project is held to the width its
// column declares on the database: a text of that full width is saved whole, one character more is
// refused naming the field (by its caption and by its code) and changes nothing; once the columns are
// widened on the database, the saves take the new width. The project's refusals say which field they
// are about. SQLite and PostgreSQL.
#include "cadastros/AcessoriosCadastro.h"
#include "cadastros/Clientes.h"
#include "cadastros/Equipe.h"
#include "cadastros/Instalacoes.h"
#include "cadastros/Usuarios.h"
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "proposals/Projeto.h"
#include "session/Relogio.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace vortiga;
using namespace vortiga::cadastros;

namespace {

// What a save answered: nothing (written), or the refusal's message and the code of the field it
// names, as text (a column, a caption or an enum's number, as the register names its fields).
struct Resposta {
    QString mensagem;
    QString campo;
};

// A text field of a register: the column it is written into, the caption its refusal names, the
// code by which the refusal names the field, and the save of the register with `texto` in it by
// `login` (who holds every right).
using Gravacao = std::function<Resposta(const QSqlDatabase& d, const QString& login, const QString& texto)>;
struct Caso {
    const char* tabela;
    const char* coluna;
    const char* legenda;
    QString campo;
    Gravacao grava;
};

template <class F>
Resposta recusaDe(F&& grava, const std::function<QString(const db::DbError&)>& campo)
{
    try {
        grava();
    } catch (const CadastroRecusado& e) {
        return {e.aviso().texto(), e.coluna};
    } catch (const UsuarioRecusado& e) {
        return {e.aviso().texto(), QString::number(static_cast<int>(e.campo))};
    } catch (const db::DbError& e) {
        return {e.aviso().texto(), campo ? campo(e) : QString()};
    }
    return {};
}

QString numero(auto campo)
{
    return QString::number(static_cast<int>(campo));
}

// The client of the demo database with one field changed.
Caso cliente(const char* coluna, const char* legenda, QString Cliente::*valor)
{
    return {"CLIENTES", coluna, legenda, QLatin1String(coluna), [valor](const QSqlDatabase& d, const QString&, const QString& t) {
                Cliente c = *leCliente(d, QStringLiteral("AGUAS DO VALE"));
                c.*valor = t;
                return recusaDe([&] { salvaCliente(d, c, leClienteLido(d, c.nomeFantasia).lido); }, {});
            }};
}

// A new contact of a demo client.
Caso contato(const char* coluna, const char* legenda, QString EdicaoContato::*valor)
{
    return {"CONTATO", coluna, legenda, QLatin1String(coluna), [valor](const QSqlDatabase& d, const QString&, const QString& t) {
                EdicaoContato e{QStringLiteral("AGUAS DO VALE"), QStringLiteral("Teo Largo"), QStringLiteral("OBRAS"),
                                QStringLiteral("Gerente"), QString(), QString(), QString(), QStringLiteral("101")};
                e.*valor = t;
                return recusaDe([&] { salvaContato(d, e, leContatoLido(d, e.nomeFantasia, e.contato, e.depto).lido); }, {});
            }};
}

// The demo coordinator "101" changed.
Caso pessoa(const char* coluna, const char* legenda, QString Pessoa::*valor)
{
    return {"COORDENADOR", coluna, legenda, QString::fromUtf8(legenda), [valor](const QSqlDatabase& d, const QString&, const QString& t) {
                Pessoa p = *lePessoa(d, QStringLiteral("101"));
                p.*valor = t;
                const ResultadoPessoa r = alteraPessoa(d, p, lePessoaLida(d, p.codigo).lido);
                return Resposta{r.mensagem().texto(), r.campoLongo};
            }};
}

// A new division of a year no proposal has.
Caso divisao(const char* coluna, const char* legenda, CampoDivisao campo, QString EntradaDivisao::*valor)
{
    return {"DIV_VENDAS", coluna, legenda, numero(campo), [valor](const QSqlDatabase& d, const QString&, const QString& t) {
                EntradaDivisao e{QStringLiteral("2031"), QStringLiteral("QQ"), QStringLiteral("DIVISAO QQ"),
                                 QString(),          QString(),          QString(),
                                 QString()};
                e.*valor = t;
                const ResultadoDivisao r = gravaDivisao(d, e, leDivisaoLida(d, 2031, e.codigo).lido);
                return Resposta{r.mensagem().texto(), r.campo ? numero(*r.campo) : QString()};
            }};
}

// The installation "WQB" changed (the refusal names its field by the caption only).
Caso instalacao(const char* coluna, const char* legenda, QString RegistroInstalacao::*valor)
{
    return {"INSTALACAO", coluna, legenda, QString::fromUtf8(legenda),
            [valor](const QSqlDatabase& d, const QString&, const QString& t) {
                RegistroInstalacao r = *leInstalacao(d, QStringLiteral("WQB"));
                r.*valor = t;
                const ResultadoInstalacao g = gravaInstalacao(d, r, cadastros::leInstalacaoLida(d, r.nomeFantasia).lido);
                return Resposta{g.mensagem().texto(), g.legenda};
            }};
}

// The demo user "admin" changed (a new login is a new user), saved by the database's own login.
Caso usuario(const char* coluna, const char* legenda, CampoUsuario campo, QString DadosUsuario::*valor)
{
    return {"USUARIO", coluna, legenda, numero(campo), [valor](const QSqlDatabase& d, const QString& ator, const QString& t) {
                const Usuario u = *leUsuario(d, QStringLiteral("admin"));
                DadosUsuario e{u.nome, u.login, u.depto, u.desconto.isEmpty() ? QStringLiteral("0") : u.desconto,
                               u.codigo, u.cargo, QString()};
                e.*valor = t;
                return recusaDe([&] { gravaUsuario(d, ator, e, leUsuarioLido(d, e.login).lido, [] { return true; }); }, {});
            }};
}

Caso programa(const char* coluna, const char* legenda, CampoUsuario campo, bool nome)
{
    return {"PROGRAMAS", coluna, legenda, numero(campo), [nome](const QSqlDatabase& d, const QString& ator, const QString& t) {
                return recusaDe(
                    [&] {
                        gravaPrograma(d, ator, nome ? t : QStringLiteral("CONSULTA EXTRA"),
                                      nome ? QStringLiteral("Consulta extra") : t, leProgramaLido(d, nome ? t : QStringLiteral("CONSULTA EXTRA")), [] { return true; });
                    },
                    {});
            }};
}

// The first item of the accessory catalogue changed.
Caso acessorio(const char* coluna, const char* legenda, QString EdicaoItemCatalogo::*valor)
{
    return {"ACESSORIOS", coluna, legenda, QLatin1String(coluna), [valor](const QSqlDatabase& d, const QString&, const QString& t) {
                EdicaoItemCatalogo e{codigosCatalogo(d).value(0), QStringLiteral("Descricao"), QString(), QString(),
                                     QStringLiteral("1")};
                e.*valor = t;
                return recusaDe([&] { gravaItemCatalogo(d, e, leItemCatalogoLido(d, e.codigo).lido); }, {});
            }};
}

// The designer's project of the database's login with one field typed.
Caso projeto(const char* tabela, const char* coluna, const char* legenda, propostas::CampoProjeto campo,
             QString propostas::Projeto::*valor)
{
    return {tabela, coluna, legenda, numero(campo), [valor](const QSqlDatabase& d, const QString& login, const QString& t) {
                propostas::Projeto p{QStringLiteral("Obra Larga"), QStringLiteral("Ana"), QStringLiteral("11 5555"),
                                     QStringLiteral("REF-1"), relogio::hoje()};
                p.*valor = t;
                const propostas::ResultadoProjeto r = propostas::gravaProjeto(d, login, p, propostas::projetoAnterior(d, login).value_or(propostas::ProjetoAnterior{}).linhas);
                return Resposta{r.mensagem.texto(), r.recusado() ? numero(r.campo) : QString()};
            }};
}

const std::vector<Caso>& casos()
{
    using propostas::CampoProjeto;
    static const std::vector<Caso> c{
        cliente("NOME_FANTASIA", "Nome fantasia", &Cliente::nomeFantasia),
        cliente("RAZAO_SOCIAL", "Razão social", &Cliente::razaoSocial),
        cliente("ENDERECO1", "Endereço", &Cliente::endereco1),
        cliente("ENDERECO2", "Complemento", &Cliente::endereco2),
        cliente("CEP", "CEP", &Cliente::cep),
        cliente("MUNICIPIO", "Município", &Cliente::municipio),
        cliente("UF", "U.F.", &Cliente::uf),
        cliente("PAIS", "País", &Cliente::pais),
        cliente("SEGMENTO_MERCADO", "Segmento de mercado", &Cliente::segmentoMercado),
        cliente("FONE", "Telefone", &Cliente::fone),
        cliente("FAX", "Fax", &Cliente::fax),
        cliente("COD_CLIENTE", "Código cliente", &Cliente::codCliente),
        contato("NOME_FANTASIA", "Cliente", &EdicaoContato::nomeFantasia),
        contato("CONTATO", "Contato", &EdicaoContato::contato),
        contato("DEPTO", "Departamento", &EdicaoContato::depto),
        contato("CARGO", "Cargo", &EdicaoContato::cargo),
        contato("FONE", "Telefone", &EdicaoContato::fone),
        contato("FAX", "Fax", &EdicaoContato::fax),
        contato("EMAIL", "e-mail", &EdicaoContato::email),
        contato("COORDENADOR1", "Coordenador", &EdicaoContato::coordenador),
        pessoa("NOME", "Nome", &Pessoa::nome),
        pessoa("SOBRENOME", "Sobrenome", &Pessoa::sobrenome),
        pessoa("CARGO", "Cargo", &Pessoa::cargo),
        pessoa("FONE", "Fone", &Pessoa::fone),
        pessoa("EMAIL", "e-mail", &Pessoa::email),
        divisao("COD_DIV_VENDAS", "Sigla da Divisão", CampoDivisao::Codigo, &EntradaDivisao::codigo),
        divisao("DIV_VENDAS", "Descrição da Divisão", CampoDivisao::Nome, &EntradaDivisao::nome),
        divisao("GERENTE", "Responsável", CampoDivisao::Gerente, &EntradaDivisao::gerente),
        divisao("CARGO", "Cargo", CampoDivisao::Cargo, &EntradaDivisao::cargo),
        divisao("EMAIL", "e-mail", CampoDivisao::Email, &EntradaDivisao::email),
        instalacao("RAZAO_SOCIAL", "Razão social", &RegistroInstalacao::razaoSocial),
        instalacao("ENDERECO1", "Endereço", &RegistroInstalacao::endereco1),
        instalacao("ENDERECO2", "Complemento", &RegistroInstalacao::endereco2),
        instalacao("CEP", "CEP", &RegistroInstalacao::cep),
        instalacao("MUNICIPIO", "Município", &RegistroInstalacao::municipio),
        instalacao("UF", "Estado", &RegistroInstalacao::uf),
        instalacao("PAIS", "País", &RegistroInstalacao::pais),
        instalacao("FONE", "Fone", &RegistroInstalacao::fone),
        instalacao("FAX", "Fax", &RegistroInstalacao::fax),
        instalacao("HOME_PAGE", "Home Page", &RegistroInstalacao::homePage),
        instalacao("EMAIL", "e-mail", &RegistroInstalacao::email),
        instalacao("MOEDA_PADRAO", "Símbolo monetário", &RegistroInstalacao::moedaPadrao),
        instalacao("PADRAO_UNITARIO", "Padrão unitário", &RegistroInstalacao::padraoUnitario),
        instalacao("TIPO_PRECO", "Tipo de Preço", &RegistroInstalacao::tipoPreco),
        instalacao("PASTA_RTF", "Pasta dos padrões de documentos servidor", &RegistroInstalacao::pastaRtf),
        instalacao("PASTA_RTF_EST", "Buscar padrões de documentos no drive", &RegistroInstalacao::pastaRtfEst),
        usuario("NOME_USUARIO", "Nome do Usuário", CampoUsuario::Nome, &DadosUsuario::nome),
        usuario("LOGIN_USUARIO", "Login", CampoUsuario::Login, &DadosUsuario::login),
        usuario("DEPTO_USUARIO", "Departamento", CampoUsuario::Depto, &DadosUsuario::depto),
        usuario("COD_USUARIO", "Código", CampoUsuario::Codigo, &DadosUsuario::codigo),
        programa("NOME_PROGRAMA", "Nome do Programa", CampoUsuario::Programa, true),
        programa("DESCRICAO_PROGRAMA", "Descrição do Programa", CampoUsuario::Descricao, false),
        acessorio("DESCRICAO_ACESSORIO", "Descrição", &EdicaoItemCatalogo::descricao),
        acessorio("NORMA_ACESSORIO", "Norma", &EdicaoItemCatalogo::norma),
        acessorio("DESC_MATL_ACE", "Material", &EdicaoItemCatalogo::material),
        projeto("CLIENTES", "NOME_FANTASIA", "Nome do Projeto", CampoProjeto::Nome, &propostas::Projeto::nome),
        projeto("CONTATO", "CONTATO", "Contato", CampoProjeto::Contato, &propostas::Projeto::contato),
        projeto("PROPOSTA", "CARGO_CONTATO", "Fone", CampoProjeto::Fone, &propostas::Projeto::fone),
        projeto("PROPOSTA", "NUM_SOLICITACAO_CLIENTE", "Referência do Cliente", CampoProjeto::Referencia,
                &propostas::Projeto::referencia),
    };
    return c;
}

// Columns the project writes its name and contact into besides those of the cases: widened with
// them, so that the narrowest of a field's columns widens too.
const std::pair<const char*, const char*> kOutrasColunas[] = {{"PROPOSTA", "NOME_FANTASIA"}, {"PROPOSTA", "CONTATO"}};

constexpr int kAlargamento = 5;

} // namespace

class LargurasCadastros : public teste::TesteComBanco {
protected:
    int largura(const Caso& c) const { return db::largurasTexto(d(), QLatin1String(c.tabela)).value(QLatin1String(c.coluna)); }

    int guardados(const Caso& c, const QString& texto) const
    {
        return db::scalar(d(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(QLatin1String(c.tabela),
                                                                                          QLatin1String(c.coluna)),
                          {texto})
            .toInt();
    }

    // Each field: its full width saved whole, one character more refused naming it, nothing written.
    void confereTodos(const char* etapa)
    {
        int i = 0;
        for (const Caso& c : casos()) {
            SCOPED_TRACE(std::string(etapa) + " " + c.tabela + "." + c.coluna);
            const int n = largura(c);
            ASSERT_GT(n, 0);
            // Capitals (an upper-cased field keeps them), another for each field, so that no field
            // finds the text saved by one before it ("Z" is never saved).
            const QString cheio(n, QChar(u'A' + i++ % 25));
            const Resposta ok = c.grava(d(), banco.login(), cheio);
            EXPECT_EQ(ok.mensagem.toStdString(), "");
            EXPECT_EQ(guardados(c, cheio), 1);
            const QString longo(n + 1, QLatin1Char('Z'));
            const Resposta recusa = c.grava(d(), banco.login(), longo);
            EXPECT_EQ(recusa.mensagem.toStdString(),
                      QStringLiteral("O campo \"%1\" tem no máximo %2 caracteres.").arg(QString::fromUtf8(c.legenda)).arg(n).toStdString());
            EXPECT_EQ(recusa.campo.toStdString(), c.campo.toStdString());
            EXPECT_EQ(guardados(c, longo), 0);
        }
    }
};

TEST_P(LargurasCadastros, TextoNaLarguraDaColunaGravaEUmAMaisERecusado)
{
    confereTodos("declaradas");
}

TEST_P(LargurasCadastros, ColunaAlargadaNoBancoAlargaOQueSeGrava)
{
    QHash<QString, QSet<QString>> colunas;
    for (const Caso& c : casos())
        colunas[QLatin1String(c.tabela)].insert(QLatin1String(c.coluna));
    for (const auto& [tabela, coluna] : kOutrasColunas)
        colunas[QLatin1String(tabela)].insert(QLatin1String(coluna));
    for (auto t = colunas.cbegin(); t != colunas.cend(); ++t) {
        const QHash<QString, int> larguras = db::largurasTexto(d(), t.key());
        std::vector<std::pair<QString, int>> novas;
        for (const QString& coluna : t.value())
            novas.emplace_back(coluna, larguras.value(coluna) + kAlargamento);
        db::apoio::alteraLarguras(d(), t.key(), novas);
    }
    EXPECT_EQ(db::largurasTexto(d(), QStringLiteral("CONTATO")).value(QStringLiteral("COORDENADOR1")), 20 + kAlargamento);
    EXPECT_EQ(db::largurasTexto(d(), QStringLiteral("PROPOSTA")).value(QStringLiteral("CARGO_CONTATO")), 30 + kAlargamento);
    confereTodos("alargadas");
}

// The project's refusals name their field by its code; the form puts the cursor there.
TEST_P(LargurasCadastros, RecusaDoProjetoDizOCampo)
{
    using propostas::CampoProjeto;
    const QString login = banco.login();
    const auto so = [](const QString& nome, const QString& contato) {
        return propostas::Projeto{nome, contato, QString(), QString(), relogio::hoje()};
    };
    const struct {
        propostas::Projeto p;
        CampoProjeto campo;
        const char* mensagem;
    } recusas[] = {
        {so("", "Ana"), CampoProjeto::Nome, "Nome do Projeto obrigatório."},
        {so("Obra", " "), CampoProjeto::Contato, "Contato obrigatório."},
        {so("Obra", QString(31, 'C')), CampoProjeto::Contato, "O campo \"Contato\" tem no máximo 30 caracteres."},
        {{"Obra", "Ana", QString(31, '9'), QString(), relogio::hoje()},
         CampoProjeto::Fone,
         "O campo \"Fone\" tem no máximo 30 caracteres."},
        {{"Obra", "Ana", QString(), QString(21, 'R'), relogio::hoje()},
         CampoProjeto::Referencia,
         "O campo \"Referência do Cliente\" tem no máximo 20 caracteres."},
        {so("AGUAS DO VALE", "Ana"), CampoProjeto::Nome,
         "Já existe um cliente com este Nome do Projeto. Escolha outro nome."},
        {{"Obra", "Ana", QString(), QString(), QDate()}, CampoProjeto::Nenhum, "Data inválida."},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.mensagem);
        const propostas::ResultadoProjeto v = propostas::gravaProjeto(d(), login, r.p, propostas::projetoAnterior(d(), login).value_or(propostas::ProjetoAnterior{}).linhas);
        EXPECT_TRUE(v.recusado());
        EXPECT_EQ(v.mensagem.texto().toStdString(), r.mensagem);
        EXPECT_EQ(v.campo, r.campo);
    }
    EXPECT_EQ(db::scalar(d(), "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = 'Obra'").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bancos, LargurasCadastros, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
