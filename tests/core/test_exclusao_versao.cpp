// The delete of a proposal version from the fifteen tables: every row of the version goes, other
// versions and proposals stay; a refused statement on any table changes nothing and the message names
// the table; the right "EXCLUIR PROPOSTAS" is read when the delete runs, and the role rule applies.
// SQLite and PostgreSQL.
#include "db/Sql.h"
#include "proposals/ExclusaoVersao.h"
#include "proposals/Tabelas.h"
#include "proposals/Versoes.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <QSqlField>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vortiga;
using namespace vortiga::propostas;
using teste::BancoTeste;

namespace {

const QString kNumero = QStringLiteral("999ZZ00009");
const QString kOutro = QStringLiteral("999ZZ00010");

// A row of `tabela` for the version: a copy of a stored row of another proposal (so that every
// column holds a value of its type), or the key columns alone when the table has no row yet.
void copiaLinha(const QSqlDatabase& d, const QString& tabela, const QString& numero, const QString& versao)
{
    const auto modelo =
        db::first(d, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA NOT IN ('PROJETISTA', ?, ?)").arg(tabela),
                  {kNumero, kOutro});
    QSqlRecord r = modelo ? *modelo : db::tableRecord(d, tabela);
    QStringList colunas, marcas;
    QVariantList valores;
    for (int i = 0; i < r.count(); ++i) {
        const QString c = r.fieldName(i).toUpper();
        QVariant v = modelo ? r.value(i) : QVariant();
        if (c == QLatin1String("NUM_PROPOSTA"))
            v = numero;
        else if (c == QLatin1String("VERSAO_PROPOSTA"))
            v = versao;
        else if (!modelo) {
            // No stored row: the columns that must hold a value get one of their type.
            const QSqlField f = r.field(i);
            if (f.requiredStatus() != QSqlField::Required && c != QLatin1String("LINHA_PROPOSTA"))
                continue;
            const QMetaType::Type tipo = static_cast<QMetaType::Type>(f.metaType().id());
            if (tipo == QMetaType::QString)
                v = QStringLiteral("X");
            else if (tipo == QMetaType::QDate || tipo == QMetaType::QDateTime)
                v = QDate(2024, 1, 2);
            else
                v = 1;
        }
        colunas << c;
        marcas << QStringLiteral("?");
        valores << v;
    }
    db::exec(d, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(", "), marcas.join(", ")),
             valores);
}

// The proposal in two versions and another proposal, each with a row in every table.
void versoesEmTodasAsTabelas(const QSqlDatabase& d)
{
    for (const QString& t : tabelasProposta())
        for (const auto& [numero, versao] : {std::pair{kNumero, QStringLiteral("0")}, std::pair{kNumero, QStringLiteral("1")},
                                             std::pair{kOutro, QStringLiteral("0")}})
            copiaLinha(d, t, numero, versao);
    db::exec(d, "UPDATE PROPOSTA SET COD_COORDENADOR = '101', COD_ORCAMENTISTA = '1011', STATUS = 'GT' "
                "WHERE NUM_PROPOSTA IN (?, ?)",
             {kNumero, kOutro});
}

// The rows of every table by number and version.
std::map<QString, int> contagens(const QSqlDatabase& d)
{
    std::map<QString, int> m;
    for (const QString& t : tabelasProposta())
        for (const auto& [numero, versao] : {std::pair{kNumero, QStringLiteral("0")}, std::pair{kNumero, QStringLiteral("1")},
                                             std::pair{kOutro, QStringLiteral("0")}})
            m[t + " " + numero + "/" + versao] = teste::conta(
                d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(t),
                {numero, versao});
    return m;
}

// The version's PROPOSTA row as the status form reads it before it asks for the delete.
db::RetratoLinhas lida(const QSqlDatabase& d, const char* versao)
{
    return retrataProposta(d, kNumero, QString::fromLatin1(versao), false);
}

} // namespace

class ExclusaoVersao : public teste::TesteBanco {
protected:
    bool abre(BancoTeste& b)
    {
        b.abre(GetParam());
        versoesEmTodasAsTabelas(b.db());
        return true;
    }
    Autor autor(const BancoTeste& b) const { return {b.login(), QStringLiteral("A"), QStringLiteral("1")}; }
};

TEST_P(ExclusaoVersao, ApagaAsQuinzeTabelasDaVersaoSo)
{
    BancoTeste b{BancoTeste::Adiado{}};
    ASSERT_TRUE(abre(b));
    const QSqlDatabase d = b.db();
    const auto antes = contagens(d);
    for (const auto& [k, n] : antes)
        ASSERT_EQ(n, 1) << k.toStdString();
    std::vector<int> passos;
    excluiVersao(d, autor(b), {kNumero, "0"}, lida(d, "0"), [&passos](int feitas, int total) {
        EXPECT_EQ(total, 15);
        passos.push_back(feitas);
    });
    EXPECT_EQ(passos.size(), 15u);
    for (const auto& [k, n] : contagens(d))
        EXPECT_EQ(n, k.contains(kNumero + "/0") ? 0 : 1) << k.toStdString();
}

// A refusing statement on any one of the fifteen tables: nothing is deleted anywhere, and the
// message names the table.
TEST_P(ExclusaoVersao, RecusaEmQualquerTabelaNaoApagaNada)
{
    for (const QString& tabela : tabelasExclusaoVersao()) {
        SCOPED_TRACE(tabela.toStdString());
        BancoTeste b{BancoTeste::Adiado{}};
        ASSERT_TRUE(abre(b));
        const QSqlDatabase d = b.db();
        teste::recusa(b, tabela, "DELETE");
        const auto antes = contagens(d);
        try {
            excluiVersao(d, autor(b), {kNumero, "0"}, lida(d, "0"));
            ADD_FAILURE() << "deleted in spite of the refusal";
        } catch (const AlteracaoRecusada&) {
            ADD_FAILURE() << "refused as a right";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains(" " + tabela + ":")) << e.message().toStdString();
            EXPECT_TRUE(teste::recusaDoGatilho(e, QStringLiteral("gravacao recusada"))) << e.message().toStdString() << " / " << e.detalhe().toStdString();
        }
        EXPECT_EQ(contagens(d), antes);
    }
}

TEST_P(ExclusaoVersao, SemODireitoNaHoraNadaEApagado)
{
    BancoTeste b{BancoTeste::Adiado{}};
    ASSERT_TRUE(abre(b));
    const QSqlDatabase d = b.db();
    const auto antes = contagens(d);
    const Autor semDireito{QStringLiteral("semdireito"), QStringLiteral("A"), QStringLiteral("1")};
    db::exec(d, "INSERT INTO USUARIO (LOGIN_USUARIO, COD_USUARIO, CARGO_USUARIO) VALUES (?, '1', 'A')",
             {semDireito.login});
    // Granted when the form was shown, revoked before the button was pressed; an "N" grants nothing.
    for (const char* tipo : {"T", "N"}) {
        db::exec(d, "DELETE FROM PERMISSAO WHERE LOGIN_USUARIO = ?", {semDireito.login});
        db::exec(d, "INSERT INTO PERMISSAO (LOGIN_USUARIO, NOME_PROGRAMA, TIPO_PERMISSAO) VALUES (?, ?, ?)",
                 {semDireito.login, kDireitoExcluir, QString::fromLatin1(tipo)});
        if (QLatin1String(tipo) == QLatin1String("T"))
            db::exec(d, "DELETE FROM PERMISSAO WHERE LOGIN_USUARIO = ?", {semDireito.login});
        try {
            excluiVersao(d, semDireito, {kNumero, "0"}, lida(d, "0"));
            ADD_FAILURE() << "deleted without the right";
        } catch (const ExclusaoRecusada& e) {
            EXPECT_EQ(e.motivo, MotivoExclusao::SemDireito);
            EXPECT_TRUE(e.message().contains("EXCLUIR PROPOSTAS"));
        }
        EXPECT_EQ(contagens(d), antes);
    }
}

TEST_P(ExclusaoVersao, CargoQueNaoAlcancaNaoApaga)
{
    BancoTeste b{BancoTeste::Adiado{}};
    ASSERT_TRUE(abre(b));
    const QSqlDatabase d = b.db();
    const auto antes = contagens(d);
    // The login holds the right, but as coordinator 102 his role does not reach a proposal of 101.
    const Autor lucia{b.login(), QStringLiteral("C"), QStringLiteral("102")};
    try {
        excluiVersao(d, lucia, {kNumero, "0"}, lida(d, "0"));
        ADD_FAILURE() << "deleted by a role that does not reach it";
    } catch (const AlteracaoRecusada& e) {
        EXPECT_EQ(e.motivo, MotivoRecusa::SemAcesso);
    }
    EXPECT_THROW(excluiVersao(d, autor(b), {kNumero, "7"}, lida(d, "7")), AlteracaoRecusada);
    EXPECT_EQ(contagens(d), antes);
    // As coordinator 101 he may.
    excluiVersao(d, {b.login(), QStringLiteral("C"), QStringLiteral("101")}, {kNumero, "0"}, lida(d, "0"));
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNumero}), 1);
}

// Two workstations show the same version; B changes it (or deletes it) after A read it: A's delete
// is refused naming the version, and nothing is deleted. Read again, the delete goes through.
TEST_P(ExclusaoVersao, UmaVersaoQueOutraGravacaoAlterouDepoisDaLeituraNaoEExcluida)
{
    struct Caso {
        const char* nome;
        std::function<void(const QSqlDatabase&)> gravaB;
        db::Mudanca mudanca;
        const char* aviso;
    };
    const Caso casos[] = {
        {"changed",
         [](const QSqlDatabase& d) {
             db::exec(d, "UPDATE PROPOSTA SET COMENTARIOS_PROPOSTA = 'Cliente pediu prazo' WHERE NUM_PROPOSTA = ? AND "
                         "VERSAO_PROPOSTA = '0'",
                      {kNumero});
         },
         db::Mudanca::Alterada, "Nada foi excluído: outra gravação alterou a proposta %1 revisão 0 depois que esta tela a leu. "
                                "Escolha a proposta de novo na lista para ver o que está gravado."},
        {"deleted", [](const QSqlDatabase& d) { apagaVersao(d, {kNumero, QStringLiteral("0")}); }, db::Mudanca::Excluida,
         "Nada foi excluído: outra gravação excluiu a proposta %1 revisão 0 depois que esta tela a leu. "
         "Escolha a proposta de novo na lista para ver o que está gravado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BancoTeste b{BancoTeste::Adiado{}};
        ASSERT_TRUE(abre(b));
        const QSqlDatabase d = b.db();
        const db::RetratoLinhas lidaA = lida(d, "0");
        const db::RetratoLinhas lidaB = lida(d, "0");
        ASSERT_EQ(lidaA, lidaB);
        c.gravaB(d);
        const auto antes = contagens(d);
        try {
            excluiVersao(d, autor(b), {kNumero, "0"}, lidaA);
            ADD_FAILURE() << "deleted a version changed since it was read";
        } catch (const db::RegistroDesatualizado& e) {
            EXPECT_EQ(e.mudanca, c.mudanca);
            EXPECT_EQ(e.aviso().texto(), QString::fromUtf8(c.aviso).arg(kNumero));
        }
        EXPECT_EQ(contagens(d), antes) << "nothing deleted";
    }
    // Read again after B's change, the delete goes through.
    BancoTeste b{BancoTeste::Adiado{}};
    ASSERT_TRUE(abre(b));
    const QSqlDatabase d = b.db();
    const db::RetratoLinhas lidaA = lida(d, "0");
    casos[0].gravaB(d);
    EXPECT_THROW(excluiVersao(d, autor(b), {kNumero, "0"}, lidaA), db::RegistroDesatualizado);
    excluiVersao(d, autor(b), {kNumero, "0"}, lida(d, "0"));
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'", {kNumero}), 0);
}

// A table this database lacks holds no rows: it is skipped.
TEST_P(ExclusaoVersao, TabelaAusenteEPulada)
{
    BancoTeste b{BancoTeste::Adiado{}};
    ASSERT_TRUE(abre(b));
    const QSqlDatabase d = b.db();
    db::exec(d, "DROP TABLE PERDA_CARGA_COMPONENTES");
    apagaVersao(d, {kNumero, "0"});
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'", {kNumero}), 0);
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM PERDA_CARGA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'", {kNumero}),
              0);
}

INSTANTIATE_TEST_SUITE_P(Bancos, ExclusaoVersao, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
