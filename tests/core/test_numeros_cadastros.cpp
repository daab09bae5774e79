// The number fields of the registers take only what their value can be: an accessory's weight (0 to
// 99999 kg), a division's proposal counter (1 to 99999, the five digits of the proposal number), a
// user's authorised discount (0 to 100 %). Anything else is refused naming the field and its limits,
// and nothing is written; a value as stored (one an earlier version or another program wrote, or the
// counter the registration ran to its end), shown and saved untouched, is written back as it is.
// SQLite and PostgreSQL.
#include "cadastros/AcessoriosCadastro.h"
#include "cadastros/Equipe.h"
#include "cadastros/Usuarios.h"
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace vortiga;
using namespace vortiga::cadastros;

namespace {

// A number field of a register on the test database: a save with the typed text (the refusal's
// message, empty when saved), the value its row stores, a value written straight into the row (as
// another program would) and the text the register shows for the stored value.
struct CampoNumero {
    const char* nome;
    std::function<QString(const QSqlDatabase&, const QString&)> grava;
    std::function<QVariant(const QSqlDatabase&)> guardado;
    std::function<void(const QSqlDatabase&, const QVariant&)> guarda;
    std::function<QString(const QSqlDatabase&)> mostrado;
    QString limites;                                              // the message of a refusal
    std::vector<std::pair<const char*, std::optional<double>>> casos; // typed, and stored (nothing: refused)
    double estranho; // a stored value that no save would write, kept by an untouched save
};

template <class Recusa, class F>
QString recusa(F&& f)
{
    try {
        f();
    } catch (const Recusa& e) {
        return e.message();
    }
    return {};
}

const QString kLogin = QStringLiteral("novato");

std::vector<CampoNumero> campos(const QString& ator)
{
    return {
        {"peso",
         [](const QSqlDatabase& d, const QString& t) {
             return recusa<CadastroRecusado>([&] { gravaItemCatalogo(d, {"TST-001", "VALVULA", "DIN", "FOFO", t}, leItemCatalogoLido(d, "TST-001").lido); });
         },
         [](const QSqlDatabase& d) { return db::scalar(d, "SELECT ACESSORIO_PESO FROM ACESSORIOS WHERE COD_SYMIX = 'TST-001'"); },
         [](const QSqlDatabase& d, const QVariant& v) {
             db::exec(d, "UPDATE ACESSORIOS SET ACESSORIO_PESO = ? WHERE COD_SYMIX = 'TST-001'", {v});
         },
         [](const QSqlDatabase& d) { return textoPeso(leItemCatalogo(d, "TST-001")->peso); },
         QStringLiteral("O campo \"Peso\" aceita valores de 0 a 99999 kg."),
         {{"-7", std::nullopt},
          {"100.000", std::nullopt},
          {"-0,01", std::nullopt},
          {"100000", std::nullopt},
          {"99999,01", std::nullopt},
          {"0", 0},
          {"99999", 99999},
          {"12,5", 12.5},
          {"2.000", 2000}},
         -7.254}, // shown "-7,25"
        {"contador",
         [](const QSqlDatabase& d, const QString& t) {
             const ResultadoDivisao r = gravaDivisao(d, {"2031", "XY", "NORTE", t, "Ana", "Gerente", "ana@teste.example"},
                                                       leDivisaoLida(d, 2031, "XY").lido);
             return r.situacao == ResultadoDivisao::Situacao::Gravada ? QString() : r.mensagem().texto();
         },
         [](const QSqlDatabase& d) {
             return db::scalar(d, "SELECT ULTIMO_NUM_PROPOSTA FROM DIV_VENDAS WHERE ANO = 2031 AND COD_DIV_VENDAS = 'XY'");
         },
         [](const QSqlDatabase& d, const QVariant& v) {
             db::exec(d, "UPDATE DIV_VENDAS SET ULTIMO_NUM_PROPOSTA = ? WHERE ANO = 2031 AND COD_DIV_VENDAS = 'XY'", {v});
         },
         [](const QSqlDatabase& d) { return QString::number(leDivisao(d, 2031, "XY")->contador); },
         QStringLiteral("O campo \"Num. de proposta inicial\" aceita valores de 1 a 99999."),
         {{"599999999", std::nullopt},
          {"100000", std::nullopt},
          {"99999999999999999999999", std::nullopt},
          {"99999", 99999},
          {"42", 42}},
         100000},
        {"desconto",
         [ator](const QSqlDatabase& d, const QString& t) {
             return recusa<UsuarioRecusado>([&] {
                 gravaUsuario(d, ator, {"Novato da Silva", kLogin, "WQB", t, "101", "C", QString()}, leUsuarioLido(d, kLogin).lido, [] { return true; });
             });
         },
         [](const QSqlDatabase& d) {
             return db::scalar(d, "SELECT DESCONTO_AUTORIZADO FROM USUARIO WHERE LOGIN_USUARIO = ?", {kLogin});
         },
         [](const QSqlDatabase& d, const QVariant& v) {
             db::exec(d, "UPDATE USUARIO SET DESCONTO_AUTORIZADO = ? WHERE LOGIN_USUARIO = ?", {v, kLogin});
         },
         [](const QSqlDatabase& d) { return leUsuario(d, kLogin)->desconto; },
         QStringLiteral("O campo \"Desconto Autorizado\" aceita valores de 0 a 100 %."),
         {{"-7", std::nullopt}, {"1.200", std::nullopt}, {"101", std::nullopt}, {"100", 100}, {"0", 0}, {"7,5", 7.5}},
         150},
    };
}

class NumerosCadastros : public teste::TesteComBanco {
protected:
    void preenche() override
    {
        db::exec(d(), "INSERT INTO ACESSORIOS (COD_SYMIX, DESCRICAO_ACESSORIO, ACESSORIO_PESO) VALUES ('TST-001', "
                      "'VALVULA', 3.25)");
        ASSERT_EQ(gravaDivisao(d(), {"2031", "XY", "NORTE", "5", "Ana", "Gerente", "ana@teste.example"},
                               leDivisaoLida(d(), 2031, "XY").lido)
                      .situacao,
                  ResultadoDivisao::Situacao::Gravada);
        ASSERT_EQ(gravaUsuario(d(), banco.login(), {"Novato da Silva", kLogin, "WQB", "12,5", "101", "C", QString()}, leUsuarioLido(d(), kLogin).lido, {}),
                  GravacaoUsuario::Inserida);
    }
};

TEST_P(NumerosCadastros, SoOQueOCampoPodeSer)
{
    if (!bancoDisponivel())
        return;
    for (const CampoNumero& c : campos(banco.login())) {
        for (const auto& [digitado, esperado] : c.casos) {
            SCOPED_TRACE(std::string(c.nome) + " " + digitado);
            const QVariant antes = c.guardado(d());
            const QString m = c.grava(d(), QString::fromUtf8(digitado));
            if (!esperado) {
                EXPECT_EQ(m, c.limites);
                EXPECT_EQ(c.guardado(d()), antes) << "nothing written";
                continue;
            }
            EXPECT_EQ(m, QString());
            EXPECT_DOUBLE_EQ(c.guardado(d()).toDouble(), *esperado);
        }
        // What the one reader of typed numbers refuses is refused by name, nothing written: an
        // exponent, a thousands point taken for a decimal point.
        for (const char* recusado : {"1e3", "1.5"}) {
            SCOPED_TRACE(std::string(c.nome) + " " + recusado);
            const QVariant antes = c.guardado(d());
            const QString m = c.grava(d(), QString::fromUtf8(recusado));
            EXPECT_TRUE(m.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(recusado)))) << m.toStdString();
            EXPECT_NE(m, c.limites);
            EXPECT_EQ(c.guardado(d()), antes) << "nothing written";
        }
        // A stored value that no save would write (beyond the limits, or with more decimals than the
        // register shows) is shown and written back untouched, as it is stored.
        SCOPED_TRACE(c.nome);
        c.guarda(d(), c.estranho);
        EXPECT_EQ(c.grava(d(), c.mostrado(d())), QString());
        EXPECT_DOUBLE_EQ(c.guardado(d()).toDouble(), c.estranho);
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, NumerosCadastros, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
