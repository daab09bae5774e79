// The print context of the proposal documents: the proposal list of the complete-proposal form by
// role and status, the versions of a number (highest first), the lines and family sets of the
// picked version only, the rights check when a proposal is opened for print and the unit standard.
#include "db/Sql.h"
#include "documents/Contexto.h"
#include "proposals/Alteracao.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::documentos;
using teste::BancoTeste;

namespace {

class ContextoImpressaoTeste : public teste::TesteBanco {
protected:
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;

    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
    }

    void proposta(const char* numero, const char* versao, const char* status, const char* coordenador,
                  const char* orcamentista, const char* padrao = "SI")
    {
        teste::PropostaDeTeste p;
        p.numero = QString::fromUtf8(numero);
        p.versao = QString::fromUtf8(versao);
        p.status = QString::fromUtf8(status);
        p.coordenador = QString::fromUtf8(coordenador);
        p.orcamentista = QString::fromUtf8(orcamentista);
        p.padrao = QString::fromUtf8(padrao);
        p.insere(d);
    }

    void linha(const char* numero, const char* versao, int item, const char* familia, const char* tipoSelecao)
    {
        teste::LinhaDeTeste l;
        l.numero = QString::fromUtf8(numero);
        l.versao = QString::fromUtf8(versao);
        l.linha = item;
        l.familia = QString::fromUtf8(familia);
        l.tipoSelecao = QString::fromUtf8(tipoSelecao);
        l.insere(d);
    }

    // The numbers of the list that this test inserted (the demo proposals left out).
    static QStringList deTeste(const QStringList& l)
    {
        QStringList r;
        for (const QString& n : l)
            if (n.startsWith(QLatin1String("T9")))
                r << n;
        return r;
    }
};

TEST_P(ContextoImpressaoTeste, ListaDaPropostaCompletaPorCargo)
{
    if (!d.isOpen())
        return;
    proposta("T901", "0", "RE", "101", "101");
    proposta("T902", "0", "EM", "1011", "1011");
    proposta("T903", "0", "DE", "101", "101");
    proposta("T904", "0", "RE", "20", "102");
    proposta("T905", "0", "RE", "20", "2101");
    proposta("T906", "0", "CA", "20", "20");
    // A number with a registered and a declined version is listed once.
    proposta("T907", "0", "DE", "101", "101");
    proposta("T907", "1", "RE", "101", "101");

    struct Caso {
        const char* cargo;
        const char* codigo;
        QStringList esperado;
    };
    const Caso casos[] = {
        // The estimator by prefix like every list (1011 among them), registered or issued only.
        {"O", "101", {"T901", "T902", "T907"}},
        {"C", "101", {"T901", "T902", "T907"}},
        {"G", "101", {"T901", "T902", "T907"}},
        {"O", "2", {"T905"}},
        {"C", "2", {"T904", "T905"}},
        // The administrator sees every proposal of any status.
        {"A", "999", {"T901", "T902", "T903", "T904", "T905", "T906", "T907"}},
        // Any other role, or no user code, sees nothing.
        {"X", "101", {}},
        {"", "101", {}},
        {"O", "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cargo) + "/" + c.codigo);
        const propostas::Autor autor{QStringLiteral("Vortiga"), QString::fromUtf8(c.cargo), QString::fromUtf8(c.codigo)};
        EXPECT_EQ(deTeste(propostasParaImpressao(d, autor, ListaImpressao::Completa)), c.esperado);
    }
}

TEST_P(ContextoImpressaoTeste, ListaEmOrdemDeBytesSemRepeticao)
{
    if (!d.isOpen())
        return;
    for (const char* n : {"T9b", "T9B", "T9a", "T9_1", "T9A"})
        proposta(n, "0", "RE", "101", "101");
    proposta("T9a", "1", "EM", "101", "101");
    const propostas::Autor autor{QStringLiteral("Vortiga"), QStringLiteral("C"), QStringLiteral("101")};
    EXPECT_EQ(deTeste(propostasParaImpressao(d, autor, ListaImpressao::Completa)),
              (QStringList{"T9A", "T9B", "T9_1", "T9a", "T9b"}));
}

TEST_P(ContextoImpressaoTeste, VersaoEscolhidaTemSoAsSuasLinhas)
{
    if (!d.isOpen())
        return;
    for (const char* v : {"0", "1", "2", "10"})
        proposta("T910", v, "RE", "101", "101");
    // Version 2: a line of each selection kind; version 10: one slurry line; version 0: a vertical line.
    linha("T910", "2", 1, "H", "A");
    linha("T910", "2", 2, "V", "M");
    linha("T910", "2", 3, "H", "S");
    linha("T910", "2", 4, "B", "F");
    linha("T910", "2", 5, "X", "A");
    linha("T910", "10", 1, "L", "A");
    linha("T910", "0", 1, "V", "A");

    const propostas::Autor autor{QStringLiteral("Vortiga"), QStringLiteral("O"), QStringLiteral("101")};
    // The highest version first (by value: 10 above 2).
    EXPECT_EQ(propostas::versoesProposta(d, autor, QStringLiteral("T910")), (QStringList{"10", "2", "1", "0"}));

    const ChaveProposta v2{QStringLiteral("T910"), QStringLiteral("2")};
    EXPECT_EQ(itensDaProposta(d, v2), (std::vector<int>{1, 2, 3, 4, 5}));
    const std::vector<LinhaDaVersao> grade = linhasDaVersao(d, v2);
    ASSERT_EQ(grade.size(), 5u);
    EXPECT_EQ(grade[1].linha, 2);
    EXPECT_EQ(grade[1].numero, "T910");
    EXPECT_EQ(grade[1].versao, "2");
    EXPECT_EQ(grade[1].tipoDatasheet, "V");

    // "Datasheet Proposta": selected and manual-data ("M") lines of each family, of version 2 only.
    const ContextoImpressao p = contextoDaProposta(d, v2, 2, 2);
    EXPECT_EQ(p.familias.horizontal, std::vector<int>{1});
    EXPECT_EQ(p.familias.vertical, std::vector<int>{2});
    EXPECT_TRUE(p.familias.submersivel.empty());
    EXPECT_TRUE(p.familias.polpa.empty());
    EXPECT_TRUE(p.familias.submersa.empty());
    EXPECT_EQ(p.idioma, 2);
    EXPECT_EQ(p.divisor, 2);
    EXPECT_EQ(p.moeda, "R$");

    const ContextoImpressao v10 = contextoDaProposta(d, {QStringLiteral("T910"), QStringLiteral("10")}, 0, 1);
    EXPECT_EQ(v10.familias.polpa, std::vector<int>{1});
    EXPECT_TRUE(v10.familias.vertical.empty());

    // "Datasheet Item": the line alone in its family's set, whatever its selection kind but "F".
    struct Caso {
        int linha;
        std::vector<int> horizontal, vertical, submersivel;
    };
    const Caso casos[] = {
        {1, {1}, {}, {}}, {2, {}, {2}, {}}, {3, {3}, {}, {}}, {4, {}, {}, {}}, {5, {}, {}, {}}, {99, {}, {}, {}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        const ContextoImpressao i = contextoDoItem(d, v2, c.linha, 1, 1);
        EXPECT_EQ(i.linha, c.linha);
        EXPECT_EQ(i.familias.horizontal, c.horizontal);
        EXPECT_EQ(i.familias.vertical, c.vertical);
        EXPECT_EQ(i.familias.submersivel, c.submersivel);
        EXPECT_TRUE(i.familias.polpa.empty());
    }
    EXPECT_EQ(familiaDaLinha(d, v2, 4), "B");
    EXPECT_EQ(familiaDaLinha(d, v2, 99), "");
}

TEST_P(ContextoImpressaoTeste, PadraoDeUnidadesDaProposta)
{
    if (!d.isOpen())
        return;
    proposta("T920", "0", "RE", "101", "101", "US");
    proposta("T921", "0", "RE", "101", "101", "NENHUM");
    const ContextoImpressao us = contextoDaProposta(d, {QStringLiteral("T920"), QStringLiteral("0")}, 0, 0);
    EXPECT_EQ(us.divisor, 1);
    EXPECT_EQ(us.unidades.nome, "US");
    EXPECT_EQ(us.unidades.q, "gpm");
    EXPECT_EQ(us.unidades.h, "ft");
    EXPECT_DOUBLE_EQ(us.unidades.fq, 0.22712471);
    EXPECT_DOUBLE_EQ(us.unidades.fh, 0.3048);
    EXPECT_DOUBLE_EQ(us.unidades.fpe, 0.016018463);
    // A unit standard that does not exist: empty captions, factors 0.
    const ContextoImpressao nenhum = contextoDaProposta(d, {QStringLiteral("T921"), QStringLiteral("0")}, 0, 1);
    EXPECT_TRUE(nenhum.unidades.q.isEmpty());
    EXPECT_EQ(nenhum.unidades.fq, 0.0);
    EXPECT_EQ(nenhum.unidades.fw, 0.0);
    // A proposal that does not exist: no standard, no currency, no line.
    const ContextoImpressao falta = contextoDaProposta(d, {QStringLiteral("T999"), QStringLiteral("0")}, 0, 1);
    EXPECT_TRUE(falta.moeda.isEmpty());
    EXPECT_TRUE(falta.familias.vazio());
}

TEST_P(ContextoImpressaoTeste, DireitosAoAbrirParaImpressao)
{
    if (!d.isOpen())
        return;
    proposta("T930", "0", "RE", "101", "101");
    proposta("T931", "0", "EM", "20", "102");
    proposta("T932", "0", "GA", "101", "1015");
    using M = propostas::MotivoRecusa;
    struct Caso {
        const char* cargo;
        const char* codigo;
        const char* numero;
        std::optional<M> esperado;
    };
    const Caso casos[] = {
        {"O", "101", "T930", std::nullopt},
        {"O", "101", "T932", std::nullopt}, // an estimator code beginning with 101; a closed proposal may be printed
        {"O", "101", "T931", M::SemAcesso},
        {"C", "101", "T931", M::SemAcesso},
        {"X", "101", "T930", M::SemAcesso},
        {"A", "9", "T931", std::nullopt},
        {"A", "9", "T999", M::PropostaInexistente},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cargo) + "/" + c.numero);
        const propostas::Autor autor{QStringLiteral("Vortiga"), QString::fromUtf8(c.cargo), QString::fromUtf8(c.codigo)};
        EXPECT_EQ(recusaImpressao(d, autor, {QString::fromUtf8(c.numero), QStringLiteral("0")}), c.esperado);
    }
    EXPECT_EQ(mensagemRecusaImpressao(M::SemAcesso, {QStringLiteral("T931"), QStringLiteral("0")}).texto(),
              "O seu cargo não permite abrir a proposta T931 revisão 0.");
}

INSTANTIATE_TEST_SUITE_P(Bancos, ContextoImpressaoTeste, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
