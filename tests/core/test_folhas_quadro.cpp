// What every data sheet shares with the database: the proposals each family offers a user, the
// lines of a proposal's list, the one save (rights, kind of line, insert or update, totals, family
// row, all or nothing) and the one delete; on SQLite and (when configured) PostgreSQL.
#include "datasheets/Folha.h"
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"
#include "support/DadosFolhas.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::folhas;
using teste::BancoTeste;
using teste::conta;
using teste::kAdministrador;

namespace {

const propostas::Autor kCoordenador{QStringLiteral("coord"), QStringLiteral("G"), QStringLiteral("12")};
const propostas::Autor kOrcamentista{QStringLiteral("orc"), QStringLiteral("O"), QStringLiteral("77")};

void proposta(const QSqlDatabase& d, const QString& numero, const QString& versao, const QString& status,
              const QString& coordenador, const QString& orcamentista, int itens)
{
    teste::PropostaDeTeste{.numero = numero,
                           .versao = versao,
                           .cliente = QStringLiteral("CLIENTE FOLHA"),
                           .status = status,
                           .coordenador = coordenador,
                           .orcamentista = orcamentista,
                           .itens = itens,
                           .bombas = QVariant(),
                           .valorTotal = QVariant()}
        .insere(d);
}

void linha(const QSqlDatabase& d, const QString& numero, const QString& versao, int item, const QString& familia,
           const QString& tipoSelecao = QStringLiteral("M"), double valor = 0)
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, "
             "QTD_BOMBAS, VALOR_UNIT_LIN_PROPOSTA, TIPO_LINHA_PROPOSTA) VALUES (?, ?, ?, ?, ?, 1, ?, 'B')",
             {numero, versao, item, familia, tipoSelecao, valor});
}

class QuadroFolhas : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        // Registered, issued and won proposals of two coordinators and estimators.
        proposta(d, "F9001", "0", "RE", "12", "77", 4);
        proposta(d, "F9002", "0", "EM", "12", "77", 1);
        proposta(d, "F9003", "0", "RE", "34", "88", 1);
        proposta(d, "F9004", "0", "GA", "1201", "7701", 1);
    }
    QStringList nossas(const propostas::Autor& a, Familia f)
    {
        QStringList r;
        for (const QString& n : propostasDaFolha(d, a, f))
            if (n.startsWith(QLatin1String("F900")))
                r << n;
        return r;
    }
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;
};

TEST_P(QuadroFolhas, CadaFamiliaOfereceAsPropostasDoPapelComSeuLimiteDeStatus)
{
    if (!d.isOpen())
        return;
    const QStringList todas{"F9001", "F9002", "F9003", "F9004"};
    EXPECT_EQ(nossas(kAdministrador, Familia::Horizontal), todas);
    EXPECT_EQ(nossas(kAdministrador, Familia::Polpa), todas);
    EXPECT_EQ(nossas(kAdministrador, Familia::Submersa), (QStringList{"F9001", "F9003"}));
    // A coordinator sees his own: registered or issued for H and V, any status for B and L,
    // registered only for S (never another coordinator's).
    EXPECT_EQ(nossas(kCoordenador, Familia::Vertical), (QStringList{"F9001", "F9002"}));
    EXPECT_EQ(nossas(kCoordenador, Familia::Submersivel), (QStringList{"F9001", "F9002", "F9004"}));
    EXPECT_EQ(nossas(kCoordenador, Familia::Submersa), (QStringList{"F9001"}));
    EXPECT_EQ(nossas(kOrcamentista, Familia::Polpa), (QStringList{"F9001", "F9002", "F9004"}));
    EXPECT_EQ(nossas(kOrcamentista, Familia::Submersa), (QStringList{"F9001"}));
}

TEST_P(QuadroFolhas, ListaDeLinhasPorFamilia)
{
    if (!d.isOpen())
        return;
    linha(d, "F9001", "0", 2, "H");
    linha(d, "F9001", "0", 3, "S");
    linha(d, "F9001", "0", 6, "B"); // beyond QUANTIDADE_ITENS: still offered
    const Cabecalho c = leCabecalho(d, kAdministrador, "F9001", "0");
    EXPECT_EQ(c.quantidadeItens, 4);
    EXPECT_EQ(c.nomeFantasia, QStringLiteral("CLIENTE FOLHA"));
    auto textos = [&](Familia f) {
        QStringList r;
        for (const ItemLinha& i : linhasDaFolha(d, c, f))
            r << i.texto;
        return r;
    };
    EXPECT_EQ(textos(Familia::Horizontal), (QStringList{"1", "2", "3", "4", "6"}));
    EXPECT_EQ(textos(Familia::Submersa), (QStringList{"1", "3", "4"}));
    EXPECT_EQ(textos(Familia::Submersivel), (QStringList{"1 _ ", "2 _ H", "3 _ S", "4 _ ", "6 _ B"}));
    // Another coordinator's proposal is not opened.
    EXPECT_THROW(leCabecalho(d, kCoordenador, "F9003", "0"), FolhaRecusada);
}

Gravacao gravacaoDe(const QString& numero, int item, Familia f)
{
    Gravacao g;
    g.chave = ChaveLinha{numero, "0", item, {}};
    g.familia = f;
    g.linha = {{"TAG", QStringLiteral("B-101")}, {"QTD_BOMBAS", 2}, {"VALOR_UNIT_LIN_PROPOSTA", 10.0}, {"TIPO_LINHA_PROPOSTA", QStringLiteral("B")}};
    g.familiaRow = {{"MATL_CORPO_HOR", QStringLiteral("FOFO")}};
    return g;
}

// The save as a sheet that just read the line makes it: with the line's rows as stored now.
void gravaLida(const QSqlDatabase& d, const propostas::Autor& a, const Gravacao& g)
{
    grava(d, a, g, leLeitura(d, g.chave, g.familia));
}

TEST_P(QuadroFolhas, GravaInsereOuAtualizaEmUmaTransacao)
{
    if (!d.isOpen())
        return;
    gravaLida(d, kAdministrador, gravacaoDe("F9001", 1, Familia::Horizontal));
    EXPECT_EQ(db::scalar(d, "SELECT TIPO_SELECAO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = 'F9001' AND LINHA_PROPOSTA = 1")
                  .toString(),
              QStringLiteral("M"));
    EXPECT_EQ(db::scalar(d, "SELECT TIPO_DATASHEET FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = 'F9001' AND LINHA_PROPOSTA = 1")
                  .toString(),
              QStringLiteral("H"));
    EXPECT_EQ(db::scalar(d, "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = 'F9001'").toDouble(), 20.0);
    // Saved again: updated, not inserted twice; a selection-made line keeps its TIPO_SELECAO.
    Gravacao g = gravacaoDe("F9001", 1, Familia::Horizontal);
    g.linha[0].second = QStringLiteral("B-102");
    gravaLida(d, kAdministrador, g);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = 'F9001'"), 1);
    EXPECT_EQ(db::scalar(d, "SELECT TAG FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = 'F9001' AND LINHA_PROPOSTA = 1").toString(),
              QStringLiteral("B-102"));
}

TEST_P(QuadroFolhas, GravaRecusaSemMudarNada)
{
    if (!d.isOpen())
        return;
    auto motivo = [&](const propostas::Autor& a, const QString& numero, int item, Familia f) -> std::optional<Motivo> {
        try {
            gravaLida(d, a, gravacaoDe(numero, item, f));
        } catch (const FolhaRecusada& r) {
            return r.recusa().motivo;
        }
        return std::nullopt;
    };
    linha(d, "F9001", "0", 2, "F", "F");
    linha(d, "F9001", "0", 3, "V");
    EXPECT_EQ(motivo(kAdministrador, "F9001", 2, Familia::Horizontal), Motivo::ForaDoVortiga);
    EXPECT_EQ(motivo(kAdministrador, "F9001", 3, Familia::Horizontal), Motivo::OutraFamilia);
    EXPECT_EQ(motivo(kCoordenador, "F9003", 1, Familia::Horizontal), Motivo::SemAcesso);
    EXPECT_EQ(motivo(kAdministrador, "F9002", 1, Familia::Horizontal), Motivo::SemAcesso); // issued
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA LIKE 'F900%'"), 0);

    // The family row refused: no line, totals unchanged, the failing table named.
    teste::recusa(banco, "HORIZONTAL", "INSERT");
    try {
        gravaLida(d, kAdministrador, gravacaoDe("F9001", 1, Familia::Horizontal));
        ADD_FAILURE() << "saved";
    } catch (const FolhaRecusada&) {
        ADD_FAILURE() << "refused by a check";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("HORIZONTAL"))) << e.message().toStdString();
    }
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = 'F9001' AND LINHA_PROPOSTA = 1"), 0);
    EXPECT_EQ(db::scalar(d, "SELECT COALESCE(VALOR_TOTAL_PROPOSTA, 0) FROM PROPOSTA WHERE NUM_PROPOSTA = 'F9001'").toDouble(), 0.0);
}

TEST_P(QuadroFolhas, ExcluiALinhaDeTodasAsTabelasERecalculaOsTotais)
{
    if (!d.isOpen())
        return;
    gravaLida(d, kAdministrador, gravacaoDe("F9001", 1, Familia::Horizontal));
    gravaLida(d, kAdministrador, gravacaoDe("F9001", 2, Familia::Horizontal));
    const QVariantList chave{"F9001", "0", 1};
    db::exec(d, "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                "ACESSORIO_PARA_BOMBA) VALUES (?, ?, ?, 'H', 'BASE')",
             chave);
    db::exec(d, "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE) VALUES (?, ?, ?, 'T1')",
             chave);
    EXPECT_EQ(db::scalar(d, "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = 'F9001'").toDouble(), 40.0);
    EXPECT_THROW(excluiLinha(d, kCoordenador, ChaveLinha{"F9003", "0", 1, {}}, Familia::Horizontal,
                             leLeitura(d, ChaveLinha{"F9003", "0", 1, {}}, Familia::Horizontal)),
                 FolhaRecusada);
    excluiLinha(d, kAdministrador, ChaveLinha{"F9001", "0", 1, {}}, Familia::Horizontal,
                leLeitura(d, ChaveLinha{"F9001", "0", 1, {}}, Familia::Horizontal));
    for (const char* t : {"LINHA_PROPOSTA", "HORIZONTAL", "ACESSORIO_LIN_PROPOSTA", "SIMPLES_PCQ"})
        EXPECT_EQ(conta(d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                          "LINHA_PROPOSTA = ?")
                               .arg(QLatin1String(t)),
                        chave),
                  0)
            << t;
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = 'F9001'"), 1);
    EXPECT_EQ(db::scalar(d, "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = 'F9001'").toDouble(), 20.0);
}

INSTANTIATE_TEST_SUITE_P(Bancos, QuadroFolhas, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
