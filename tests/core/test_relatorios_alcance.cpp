// Whether the user's role reaches the proposals a management report is asked for (a division, a
// coordinator): out of reach only when such proposals exist and the role rule reaches none of them,
// with the message naming what was asked for. On SQLite and PostgreSQL.
#include "db/Sql.h"
#include "proposals/Projeto.h"
#include "reports/Gerencial.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

using namespace vortiga;
using gerencial::AlcanceEscopo;
using gerencial::EscopoRelatorio;

namespace {

class RelatoriosAlcance : public teste::TesteComBanco {
protected:
    void preenche() override
    {
        // Division ZZ: coordinator 9901 (estimator 99011) and 9902 (estimator 99021).
        for (const auto& [numero, coordenador, orcamentista] :
             {std::tuple{"811ZZ00001", "9901", "99011"}, std::tuple{"811ZZ00002", "9901", "99011"},
              std::tuple{"811ZZ00003", "9902", "99021"}})
            db::exec(d(),
                     "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, COD_ORCAMENTISTA) "
                     "VALUES (?, '0', 'RE', ?, ?)",
                     {QString::fromLatin1(numero), QString::fromLatin1(coordenador), QString::fromLatin1(orcamentista)});
    }
};

propostas::Autor autor(const char* cargo, const char* codigo)
{
    return {QStringLiteral("teste"), QString::fromLatin1(cargo), QString::fromLatin1(codigo)};
}

} // namespace

TEST_P(RelatoriosAlcance, ForaSoQuandoHaPropostasEONenhumaAoAlcance)
{
    struct Caso {
        const char *cargo, *codigo, *divisao, *coordenador;
        AlcanceEscopo esperado;
    };
    const Caso casos[] = {
        {"A", "", "ZZ", "9901", AlcanceEscopo::Alcanca},
        {"G", "99", "ZZ", "9901", AlcanceEscopo::Alcanca},
        {"G", "9902", "ZZ", "9901", AlcanceEscopo::Fora},
        {"G", "9902", "", "9901", AlcanceEscopo::Fora},
        {"G", "9902", "ZZ", "", AlcanceEscopo::Alcanca}, // some of the division's are its own
        {"C", "9901", "ZZ", "9901", AlcanceEscopo::Alcanca},
        {"O", "99011", "ZZ", "9901", AlcanceEscopo::Alcanca},
        {"O", "99011", "ZZ", "9902", AlcanceEscopo::Fora},
        {"S", "", "ZZ", "", AlcanceEscopo::Fora},
        {"G", "7", "", "", AlcanceEscopo::Fora},         // no proposal at all within its code's reach
        {"G", "9902", "YY", "", AlcanceEscopo::Alcanca}, // nothing to reach: the conditions say why
        {"G", "9902", "Z_", "", AlcanceEscopo::Alcanca}, // the division's letters are matched as typed
        {"G", "9902", "", "9903", AlcanceEscopo::Alcanca},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cargo) + " " + c.codigo + " / " + c.divisao + " / " + c.coordenador);
        EXPECT_EQ(gerencial::alcanceEscopo(d(), autor(c.cargo, c.codigo),
                                           {QString::fromLatin1(c.divisao), QString::fromLatin1(c.coordenador)}),
                  c.esperado);
    }
}

TEST(RelatoriosAlcanceMensagem, NomeiaODivisaoEOCoordenador)
{
    EXPECT_EQ(gerencial::mensagemForaDoAlcance({QStringLiteral("NE"), QStringLiteral("111")}, QStringLiteral("Lia Rocha"))
                  .texto(),
              QStringLiteral("O seu cargo não alcança as propostas do coordenador 111 - Lia Rocha na divisão NE: o "
                             "relatório não mostra nenhuma."));
    EXPECT_EQ(gerencial::mensagemForaDoAlcance({{}, QStringLiteral("111")}).texto(),
              QStringLiteral("O seu cargo não alcança as propostas do coordenador 111: o relatório não mostra nenhuma."));
    EXPECT_EQ(gerencial::mensagemForaDoAlcance({QStringLiteral("NE"), {}}, QStringLiteral("ignorado")).texto(),
              QStringLiteral("O seu cargo não alcança as propostas da divisão NE: o relatório não mostra nenhuma."));
    EXPECT_EQ(gerencial::mensagemForaDoAlcance({}).texto(),
              QStringLiteral("Nenhuma proposta está ao alcance do seu código de usuário: o relatório não mostra nenhuma."));
}

INSTANTIATE_TEST_SUITE_P(Bancos, RelatoriosAlcance, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// A role that reaches part of the scope: the heading line says how many of its proposals it reaches,
// in the print language; a role that reaches all of them, or none, has no such line.
TEST_P(RelatoriosAlcance, CabecalhoDizQueOAlcanceEParcial)
{
    struct Caso {
        const char *cargo, *codigo, *divisao, *coordenador;
        quint8 idioma;
        const char* esperado;
    };
    const Caso casos[] = {
        {"O", "99011", "ZZ", "", 0,
         "Parcial: o cargo de teste alcança 2 das 3 propostas da divisão ZZ; o relatório mostra só essas."},
        {"O", "99011", "ZZ", "", 1,
         "Parcial: el cargo de teste alcanza 2 de las 3 propuestas de la división ZZ; el informe muestra solo esas."},
        {"O", "99011", "ZZ", "", 2,
         "Partial: the role of teste reaches 2 of the 3 proposals of division ZZ; the report shows only those."},
        {"C", "9901", "ZZ", "9901", 0, ""}, // all of the coordinator's
        {"A", "", "ZZ", "", 0, ""},
        {"G", "9902", "ZZ", "9901", 0, ""}, // none: said before the report instead (mensagemForaDoAlcance)
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cargo) + " " + c.codigo + " / " + c.divisao + " / " + std::to_string(c.idioma));
        const QString t = gerencial::textoAlcanceParcial(
            d(), autor(c.cargo, c.codigo), {QString::fromLatin1(c.divisao), QString::fromLatin1(c.coordenador)},
            c.idioma);
        EXPECT_EQ(t.toStdString(), std::string(c.esperado));
    }
    // No division nor coordinator asked for: every proposal of the database is the scope.
    const int todas = db::scalar(d(), "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA <> ?", {propostas::kNumProjeto}).toInt();
    EXPECT_EQ(gerencial::textoAlcanceParcial(d(), autor("G", "9902"), {}, 2),
              QStringLiteral("Partial: the role of teste reaches 1 of the %1 proposals; the report shows only those.")
                  .arg(todas));
}
