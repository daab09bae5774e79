// Whether the user's role reaches the proposals a management report is asked for (a division, a
// coordinator): out of reach only when such proposals exist and the role rule reaches none of them,
// with the message naming what was asked for. On SQLite and PostgreSQL.
#include "db/Sql.h"
#include "proposals/Projeto.h"
#include "reports/AepD.h"
#include "reports/AepI.h"
#include "reports/Apvi.h"
#include "reports/Apvp.h"
#include "reports/Gerencial.h"
#include "reports/RapD.h"
#include "reports/RapI.h"
#include "reports/RapM.h"
#include "reports/RapS.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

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
         "Parcial: o cargo de teste alcança 2 das 3 propostas da divisão ZZ que o relatório seleciona; o relatório mostra "
         "só essas."},
        {"O", "99011", "ZZ", "", 1,
         "Parcial: el cargo de teste alcanza 2 de las 3 propuestas de la división ZZ que el informe selecciona; el informe "
         "muestra solo esas."},
        {"O", "99011", "ZZ", "", 2,
         "Partial: the role of teste reaches 2 of the 3 proposals of division ZZ that the report selects; the report shows "
         "only those."},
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
              QStringLiteral("Partial: the role of teste reaches 1 of the %1 proposals that the report selects; the report "
                             "shows only those.")
                  .arg(todas));
}

// ---------------------------------------------------------------------------------------------
// The role line counts what the report selects.

namespace {

// One coordinator's proposals of division ZZ in 2026 (year digit 6), of two estimators, across
// months, statuses, classes and versions, and others around them; the estimator 99011's role
// reaches only his own.
class AlcanceDaSelecao : public teste::TesteComBanco {
protected:
    void preenche() override
    {
        db::exec(d(), "INSERT INTO CLIENTES (NOME_FANTASIA, SEGMENTO_MERCADO) VALUES ('CLI ALCANCE', 'X-AL')");
        struct Proposta {
            const char *numero, *versao, *coordenador, *orcamentista, *status, *classe;
            QDate consulta;
        };
        const Proposta propostas[] = {
            {"611ZZ00001", "0", "9901", "99011", "EM", "C", QDate(2026, 11, 3)},
            {"611ZZ00002", "0", "9901", "99012", "GT", "C", QDate(2026, 11, 5)},
            {"611ZZ00003", "0", "9901", "99011", "DE", "C", QDate(2026, 11, 7)},  // declined
            {"612ZZ00004", "0", "9901", "99011", "PE", "P", QDate(2026, 12, 1)},
            {"612ZZ00004", "1", "9901", "99012", "RE", "P", QDate(2026, 12, 2)},  // its second version
            {"612ZZ00008", "0", "9901", "99012", "RE", "E", QDate(2026, 12, 4)},  // an estimate
            {"601ZZ00005", "0", "9901", "99011", "RE", "C", QDate(2026, 1, 10)},  // another month
            {"601ZZ00009", "0", "9901", "99012", "RE", "C", QDate(2026, 1, 12)},
            {"511ZZ00010", "0", "9901", "99012", "RE", "C", QDate(2025, 11, 12)}, // another year
            {"611ZZ00006", "0", "9902", "99021", "RE", "C", QDate(2026, 11, 4)},  // another coordinator
            {"611YY00007", "0", "9901", "99011", "RE", "C", QDate(2026, 11, 6)},  // another division
        };
        for (const Proposta& p : propostas) {
            db::exec(d(),
                     "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, CLASSE_PROPOSTA, COD_COORDENADOR, "
                     "COD_ORCAMENTISTA, DATA_CONSULTA, MOEDA, VALOR_TOTAL_PROPOSTA, NOME_FANTASIA) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, 'R$', 1000, 'CLI ALCANCE')",
                     {QString::fromLatin1(p.numero), QString::fromLatin1(p.versao), QString::fromLatin1(p.status),
                      QString::fromLatin1(p.classe), QString::fromLatin1(p.coordenador),
                      QString::fromLatin1(p.orcamentista), p.consulta});
            // Two lines of one model: a report of lines counts the proposal once.
            for (int linha : {1, 2})
                db::exec(d(),
                         "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO, TAMANHO, "
                         "QTD_BOMBAS, VALOR_UNITARIO) VALUES (?, ?, ?, 'ALCMOD', '32-160', 1, 500)",
                         {QString::fromLatin1(p.numero), QString::fromLatin1(p.versao), linha});
        }
    }

    gerencial::ContextoRelatorio contexto(const propostas::Autor& a) const
    {
        gerencial::ContextoRelatorio c;
        c.autor = a;
        c.hoje = QDate(2026, 12, 13);
        return c;
    }
};

// The proposal versions a report's rows name, each once.
template <typename Linhas, typename Chave>
qint64 propostasLidas(const Linhas& linhas, Chave chave)
{
    std::set<std::pair<QString, QString>> vistas;
    for (const auto& l : linhas)
        vistas.insert(chave(l));
    return qint64(vistas.size());
}

} // namespace

// Every report counts, for its role line and its empty-report check, the proposals it selects by
// its own conditions (period or prefixes, statuses, classes, segment, versions), not every proposal
// of the coordinator or division: the role line's "n of m" is what the report shows of what an
// administrator's run shows.
TEST_P(AlcanceDaSelecao, CadaRelatorioContaASuaSelecao)
{
    using namespace gerencial;
    const propostas::Autor admin = autor("A", "");
    const propostas::Autor orcamentista = autor("O", "99011");
    struct Relatorio {
        const char* nome;
        EscopoRelatorio escopo;
        std::function<qint64(const propostas::Autor&)> le;
    };
    const auto pl = [](const PropostaLida& p) { return std::pair{p.numero, p.versao}; };
    const auto pr = [](const PropostaRap& p) { return std::pair{p.numero, p.versao}; };

    EntradasRapI ri;
    ri.divisao = QStringLiteral("ZZ");
    ri.prefixoInicial = QStringLiteral("611");
    ri.prefixoFinal = QStringLiteral("612");
    EntradasRapD rd{QStringLiteral("ZZ"), QStringLiteral("R$"), QStringLiteral("611"), QStringLiteral("612")};
    EntradasRapM rm;
    rm.prefixoInicial = QStringLiteral("611");
    rm.prefixoFinal = QStringLiteral("612");
    rm.modelo = QStringLiteral("ALCMOD");
    EntradasRapS rs;
    rs.segmento = QStringLiteral("X-AL");
    rs.mes = 12;
    rs.ano = 2026;
    rs.classe = Classe::Compra;
    EntradasAepD ad;
    ad.divisao = QStringLiteral("ZZ");
    ad.inicio = QDate(2026, 11, 1);
    ad.fim = QDate(2026, 12, 31);
    EntradasAepI ai;
    ai.divisao = QStringLiteral("ZZ");
    ai.inicio = QDate(2026, 11, 1);
    ai.fim = QDate(2026, 12, 31);
    ai.coordenadores = {QStringLiteral("9901")};
    const EntradasApvi vi{QStringLiteral("ZZ"), QStringLiteral("R$"), 2026, QStringLiteral("9901")};
    EntradasApvp pd;
    pd.membro = MembroApvp::Divisao;
    pd.divisao = QStringLiteral("ZZ");
    pd.ano = 2026;
    EntradasApvp pi = pd;
    pi.membro = MembroApvp::Individual;
    pi.coordenador = QStringLiteral("9901");
    EntradasApvp ps;
    ps.membro = MembroApvp::Segmento;
    ps.segmento = QStringLiteral("X-AL");
    ps.ano = 2026;

    const Relatorio relatorios[] = {
        {"RAP-I", {{}, QStringLiteral("9901"), selecaoRapI(ri, QStringLiteral("9901"))},
         [&](const propostas::Autor& a) { return propostasLidas(leRapI(d(), ri, QStringLiteral("9901"), contexto(a)), pr); }},
        {"RAP-D", {QStringLiteral("ZZ"), {}, selecaoRapD(rd)},
         [&](const propostas::Autor& a) { return propostasLidas(leRapD(d(), rd, contexto(a)), pr); }},
        {"RAP-M", {{}, {}, selecaoRapM(rm)},
         [&](const propostas::Autor& a) {
             return propostasLidas(leRapM(d(), rm, contexto(a)),
                                   [](const LinhaModeloRapM& l) { return std::pair{l.numero, l.versao}; });
         }},
        {"RAP-S", {{}, {}, selecaoRapS(rs)},
         [&](const propostas::Autor& a) {
             return propostasLidas(leRapS(d(), rs, contexto(a)), [](const LinhaLidaRapS& l) { return std::pair{l.proposta.numero, l.proposta.versao}; });
         }},
        {"AEP-D", {QStringLiteral("ZZ"), {}, selecaoAepD(ad)},
         [&](const propostas::Autor& a) { return propostasLidas(leAepD(d(), ad, contexto(a)).propostas, pl); }},
        {"AEP-I", {QStringLiteral("ZZ"), QStringLiteral("9901"), selecaoAepI(ai, {QStringLiteral("9901")})},
         [&](const propostas::Autor& a) {
             return propostasLidas(leAepI(d(), ai, contexto(a)).propostas,
                                   [](const PropostaAepI& p) { return std::pair{p.p.numero, p.p.versao}; });
         }},
        {"APV-I", {QStringLiteral("ZZ"), QStringLiteral("9901"), selecaoApvi(vi)},
         [&](const propostas::Autor& a) { return propostasLidas(leApvi(d(), vi, contexto(a)).propostas, pl); }},
        {"APV-PD", {QStringLiteral("ZZ"), {}, selecaoApvp(pd)},
         [&](const propostas::Autor& a) { return propostasLidas(leApvp(d(), pd, contexto(a)), pl); }},
        {"APV-PI", {QStringLiteral("ZZ"), QStringLiteral("9901"), selecaoApvp(pi)},
         [&](const propostas::Autor& a) { return propostasLidas(leApvp(d(), pi, contexto(a)), pl); }},
        {"APV-PS", {{}, {}, selecaoApvp(ps)},
         [&](const propostas::Autor& a) { return propostasLidas(leApvp(d(), ps, contexto(a)), pl); }},
    };
    for (const Relatorio& r : relatorios) {
        SCOPED_TRACE(r.nome);
        const qint64 todas = r.le(admin), vistas = r.le(orcamentista);
        // The fixture leaves every report a selection the role reaches in part.
        ASSERT_GT(vistas, 0);
        ASSERT_LT(vistas, todas);
        const ContagemAlcance c = contagemAlcance(d(), orcamentista, r.escopo);
        EXPECT_EQ(c.total, todas);
        EXPECT_EQ(c.alcancadas, vistas);
        // What the scope alone holds is more than the report selects.
        EXPECT_GT(contagemAlcance(d(), orcamentista, {r.escopo.divisao, r.escopo.coordenador, {}}).total, todas);
        const QString linha = textoAlcanceParcial(d(), orcamentista, r.escopo, 0);
        EXPECT_TRUE(linha.contains(QStringLiteral(" alcança %1 das %2 propostas ").arg(vistas).arg(todas)))
            << linha.toStdString();
    }
}

// The line of a coordinator's hit-rate report, in the three languages: the 6 proposal versions of
// November and December the report selects (the declined one and the other months left out, the
// other division's kept: the report selects by coordinator), of which the estimator reaches 3,
// though the coordinator has 10.
TEST_P(AlcanceDaSelecao, LinhaDoRapINosTresIdiomas)
{
    using namespace gerencial;
    EntradasRapI ri;
    ri.divisao = QStringLiteral("ZZ");
    ri.prefixoInicial = QStringLiteral("611");
    ri.prefixoFinal = QStringLiteral("612");
    ri.classe = Classe::Geral;
    const EscopoRelatorio escopo{{}, QStringLiteral("9901"), selecaoRapI(ri, QStringLiteral("9901"))};
    const char* const esperados[] = {
        "Parcial: o cargo de teste alcança 3 das 6 propostas do coordenador 9901 que o relatório seleciona; o relatório "
        "mostra só essas.",
        "Parcial: el cargo de teste alcanza 3 de las 6 propuestas del coordinador 9901 que el informe selecciona; el "
        "informe muestra solo esas.",
        "Partial: the role of teste reaches 3 of the 6 proposals of coordinator 9901 that the report selects; the report "
        "shows only those.",
    };
    for (quint8 idioma = 0; idioma < 3; ++idioma)
        EXPECT_EQ(textoAlcanceParcial(d(), autor("O", "99011"), escopo, idioma).toStdString(), std::string(esperados[idioma]));
    EXPECT_EQ(leRapI(d(), ri, QStringLiteral("9901"), contexto(autor("O", "99011"))).size(), 3u);
    EXPECT_EQ(contagemAlcance(d(), autor("O", "99011"), {{}, QStringLiteral("9901"), {}}).total, 10);
}

// A selection the role reaches none of, while it reaches other proposals of the coordinator: the
// report says so rather than that no proposal meets its conditions; a selection that holds none says
// nothing of the role.
TEST_P(AlcanceDaSelecao, SelecaoForaDoAlcanceDitaAntesDoRelatorio)
{
    using namespace gerencial;
    EntradasRapI ri;
    ri.prefixoInicial = ri.prefixoFinal = QStringLiteral("601");
    // January of 2026: 601ZZ00005 (99011's) and 601ZZ00009 (99012's): the estimator 99012's role
    // reaches one. The open ones of November are both 99011's: it reaches none of them.
    const EscopoRelatorio janeiro{{}, QStringLiteral("9901"), selecaoRapI(ri, QStringLiteral("9901"))};
    EXPECT_EQ(alcanceEscopo(d(), autor("O", "99012"), janeiro), AlcanceEscopo::Alcanca);
    ri.prefixoInicial = ri.prefixoFinal = QStringLiteral("611");
    ri.somenteAberto = true; // 611ZZ00001 alone: the estimator 99011's
    const EscopoRelatorio novembro{{}, QStringLiteral("9901"), selecaoRapI(ri, QStringLiteral("9901"))};
    EXPECT_EQ(alcanceEscopo(d(), autor("O", "99012"), novembro), AlcanceEscopo::ForaDaSelecao);
    EXPECT_EQ(mensagemForaDoAlcance(novembro, {}, AlcanceEscopo::ForaDaSelecao).texto(),
              QStringLiteral("O seu cargo não alcança nenhuma das propostas que o relatório seleciona: o relatório não "
                             "mostra nenhuma."));
    ri.prefixoInicial = ri.prefixoFinal = QStringLiteral("603");
    EXPECT_EQ(alcanceEscopo(d(), autor("O", "99012"), {{}, QStringLiteral("9901"), selecaoRapI(ri, QStringLiteral("9901"))}),
              AlcanceEscopo::Alcanca);
}

INSTANTIATE_TEST_SUITE_P(Bancos, AlcanceDaSelecao, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
