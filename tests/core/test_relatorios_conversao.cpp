// Money of the management reports: a stored value with more places than cents is converted into the
// report currency first and rounded to cents afterwards, on every report that converts.
#include "db/Sql.h"
#include "reports/AepD.h"
#include "reports/AepI.h"
#include "reports/Apvi.h"
#include "reports/ApvpD.h"
#include "reports/ApvpS.h"
#include "reports/RapD.h"
#include "reports/RapI.h"
#include "reports/RapM.h"
#include "reports/RapS.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::gerencial;

namespace {

// Role A without a code, so that the role rule hides no row. The year 2026 and month 12 match the
// prefix 612 of the stored proposal: year digit 6, then the month.
ContextoRelatorio contexto()
{
    ContextoRelatorio c;
    c.autor = {QStringLiteral("teste"), QStringLiteral("A"), QString()};
    c.moedaPadrao = QStringLiteral("R$");
    c.hoje = QDate(2026, 12, 13);
    return c;
}

// Gives the same answer for each currency asked. Report and default currency are both R$, so only
// foreign currencies need a factor. The answer is text with a decimal comma, as a user would type
// it.
Fatores fator(const QStringList& moedas, const char* resposta)
{
    return pedeFatores(moedas, QStringLiteral("R$"), QStringLiteral("R$"),
                       [resposta](const PerguntaFator&) { return std::optional<QString>(QString::fromLatin1(resposta)); });
}

} // namespace

TEST(RelatoriosConversao, ConverteEDepoisArredonda)
{
    const struct {
        // Most of these values come out differently when rounded first: 1 234 567,89 x 5 ends in
        // ,45 instead of ,46; 0,33 x 3 gives 0,99 instead of 1,00; 2,00 x 2,5 gives 5,00 instead
        // of 5,01. With factor 1, the 0,005 shows that a half cent rounds up.
        double guardado;
        const char* fator;
        const char* impresso;
    } casos[] = {
        {1234567.891234567, "5", "6.172.839,46"},
        {0.333333, "3", "1,00"},
        {2.004, "2,5", "5,01"},
        {100.0, "5,2", "520,00"},
        {0.005, "1", "0,01"},
        {-7.125, "2", "-14,25"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.guardado) + " x " + c.fator);
        // The value goes in as a double inside a QVariant, the way a query would deliver it. The
        // table, column and key passed along identify where it was stored.
        const Decimal v = valorGuardado(QVariant(c.guardado), QStringLiteral("PROPOSTA"),
                                        QStringLiteral("VALOR_TOTAL_PROPOSTA"), QStringLiteral("612ZZ00001 / 0"));
        const Fatores f = fator({QStringLiteral("US$")}, c.fator);
        EXPECT_EQ(formataValor(f.converte(v, QStringLiteral("US$")), 0), QString::fromLatin1(c.impresso));
    }
}

class RelatoriosConversao : public teste::TesteComBanco {
protected:
    // One won proposal, with the same long value as total and as won amount so that both columns
    // can be checked. Its number prefix, its dates and its client each satisfy one of the filters
    // used below: prefix 612, December 2026 and segment W-AP.
    void preenche() override
    {
        db::exec(d(),
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, CLASSE_PROPOSTA, MOEDA, "
                 "VALOR_TOTAL_PROPOSTA, VALOR_GANHO, VALOR_PERDIDO, VALOR_CANCELADO, VALOR_ABERTO, DATA_CONSULTA, "
                 "DATA_PROPOSTA, COD_COORDENADOR, COD_ORCAMENTISTA, NOME_FANTASIA) "
                 "VALUES ('612ZZ00001', '0', 'GT', 'C', 'US$', ?, ?, 0, 0, 0, ?, ?, '9901', '99011', 'AGUAS DO VALE')",
                 {1234567.891234567, 1234567.891234567, QDate(2026, 12, 1), QDate(2026, 12, 2)});
    }
};

// The amount printed by each report for the stored 1 234 567,891234567 US$ at 5 R$ per US$.
TEST_P(RelatoriosConversao, CadaRelatorioImprimeOValorConvertidoArredondado)
{
    const ContextoRelatorio ctx = contexto();
    const QString esperado = QStringLiteral("6.172.839,46");

    EntradasRapD rd;
    rd.divisao = QStringLiteral("ZZ");
    rd.moeda = QStringLiteral("R$");
    // Equal first and last prefixes restrict the reading to one month, December of the year ending
    // in 6.
    rd.prefixoInicial = rd.prefixoFinal = QStringLiteral("612");
    const std::vector<PropostaRap> linhasD = leRapD(d(), rd, ctx);
    ASSERT_EQ(linhasD.size(), 1u);
    const ConteudoRap cd = conteudoRapD(rd, linhasD, fator({QStringLiteral("US$")}, "5"), ctx);
    EXPECT_EQ(textosValoresRap(cd.listagem.linhas.front().valores, 0).front(), esperado);

    EntradasAepD ad;
    ad.divisao = QStringLiteral("ZZ");
    ad.moeda = QStringLiteral("R$");
    // This report selects by a period of dates instead of number prefixes, so the stored dates of
    // 1 and 2 December have to fall inside it.
    ad.inicio = QDate(2026, 12, 1);
    ad.fim = QDate(2026, 12, 31);
    const DadosAepD dadosA = leAepD(d(), ad, ctx);
    ASSERT_EQ(dadosA.propostas.size(), 1u);
    const ConteudoAepD ca = conteudoAepD(ad, dadosA, fator({QStringLiteral("US$")}, "5"), ctx);
    EXPECT_EQ(formataValor(ca.valorTotal, 0), esperado);
    EXPECT_EQ(formataValor(ca.valorGanho, 0), esperado);

    EntradasRapS rs;
    rs.segmento = QStringLiteral("W-AP");
    rs.moeda = QStringLiteral("R$");
    rs.mes = 12;
    rs.ano = 2026;
    std::vector<LinhaLidaRapS> linhasS = leRapS(d(), rs, ctx);
    // Segment W-AP may hold other proposals of the same month in the test database. They are
    // removed so that the first line of the content is certain to be the proposal stored by
    // preenche.
    std::erase_if(linhasS, [](const LinhaLidaRapS& l) { return l.proposta.numero != QLatin1String("612ZZ00001"); });
    ASSERT_EQ(linhasS.size(), 1u);
    const ConteudoRapS cs = conteudoRapS(linhasS, fator({QStringLiteral("US$")}, "5"), rs, ctx.hoje, 0);
    // The first two texts of the line are the total and the won amount, stored equal, so both must
    // print the same converted figure.
    EXPECT_EQ(cs.linhas.front().textos[0], esperado);
    EXPECT_EQ(cs.linhas.front().textos[1], esperado);
}

// A run the role rule narrows: every report prints its heading line (ContextoRelatorio::alcance
// carried by the content) on its first page, under the title; without it, none.
TEST_P(RelatoriosConversao, CadaRelatorioImprimeONotaDeAlcance)
{
    // preenche stores no item line, so this test adds one to the proposal before any of the
    // reports is read.
    db::exec(d(),
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO, TAMANHO, QTD_BOMBAS, "
             "VALOR_UNITARIO) VALUES ('612ZZ00001', '0', 1, 'ZQMOD', '32-160', 2, 1000)");
    const ContextoRelatorio ctx = contexto();
    const Fatores f = fator({QStringLiteral("US$")}, "5");
    const QString nota = QStringLiteral("Parcial: nota de teste");
    // A document without pages gives a marker instead of an empty string. Otherwise the second
    // round, which expects no note, would pass on a report that printed nothing at all.
    const auto primeira = [](const relatorio::Documento& doc) {
        return doc.paginas.empty() ? QStringLiteral("<sem páginas>")
                                   : doc.paginas.front().texto(QStringLiteral("notaAlcance"));
    };
    // Two rounds: with a note, which must appear word for word, and with an empty one, which must
    // leave the label empty. The text is set directly on the content, so what is tested is the
    // printing and not how the role rule words it.
    for (const QString& texto : {nota, QString()}) {
        SCOPED_TRACE(texto.toStdString());
        // Collects the code of each report and the note it printed. The comparison waits until the
        // end of the round, so one wrong report does not hide the others and the message names it.
        std::vector<std::pair<const char*, QString>> impressas;

        EntradasRapD rd{QStringLiteral("ZZ"), QStringLiteral("R$"), QStringLiteral("612"), QStringLiteral("612")};
        ConteudoRap cd = conteudoRapD(rd, leRapD(d(), rd, ctx), f, ctx);
        cd.alcance = texto;
        impressas.emplace_back("RAP-D", primeira(documentoRapD(d(), cd, nullptr)));

        EntradasRapI ri;
        ri.divisao = QStringLiteral("ZZ");
        ri.moeda = QStringLiteral("R$");
        ri.prefixoInicial = ri.prefixoFinal = QStringLiteral("612");
        ConteudoRap ci = conteudoRapI(ri, QStringLiteral("Coordenador"), leRapI(d(), ri, QStringLiteral("9901"), ctx), f, ctx);
        ci.alcance = texto;
        impressas.emplace_back("RAP-I", primeira(documentoRapI(d(), ci, nullptr)));

        EntradasRapM rm;
        rm.prefixoInicial = rm.prefixoFinal = QStringLiteral("612");
        // RAP-M takes no conversion factors, unlike the other reports in this round.
        ConteudoRapM cm = conteudoRapM(rm, leRapM(d(), rm, ctx), ctx);
        cm.alcance = texto;
        impressas.emplace_back("RAP-M", primeira(documentoRapM(cm, nullptr)));

        EntradasRapS rs;
        rs.segmento = QStringLiteral("W-AP");
        rs.moeda = QStringLiteral("R$");
        rs.mes = 12;
        rs.ano = 2026;
        ConteudoRapS cs = conteudoRapS(leRapS(d(), rs, ctx), f, rs, ctx.hoje, 0);
        cs.alcance = texto;
        const relatorio::Medidor medidor;
        relatorio::Relatorio rS = layoutRapS(cs, medidor);
        impressas.emplace_back("RAP-S", primeira(relatorio::monta(rS)));

        EntradasAepD ad;
        ad.divisao = QStringLiteral("ZZ");
        ad.moeda = QStringLiteral("R$");
        ad.inicio = QDate(2026, 12, 1);
        ad.fim = QDate(2026, 12, 31);
        ConteudoAepD ca = conteudoAepD(ad, leAepD(d(), ad, ctx), f, ctx);
        ca.alcance = texto;
        relatorio::Relatorio rA = layoutAepD(ca);
        impressas.emplace_back("AEP-D", primeira(relatorio::monta(rA)));

        EntradasAepI ai;
        ai.divisao = QStringLiteral("ZZ");
        ai.moeda = QStringLiteral("R$");
        ai.inicio = QDate(2026, 12, 1);
        ai.fim = QDate(2026, 12, 31);
        ai.coordenadores = {QStringLiteral("9901")};
        const DadosAepI dadosI = leAepI(d(), ai, ctx);
        // The reading covers all the coordinators asked for, while a content is made for one of
        // them, so propostasDoCoordenador first picks that coordinator's proposals.
        ConteudoAepI cai = conteudoAepI(ai, QStringLiteral("9901"), QStringLiteral("Coordenador"),
                                        propostasDoCoordenador(dadosI, QStringLiteral("9901")), f, ctx);
        cai.alcance = texto;
        relatorio::Relatorio rI = layoutAepI(cai);
        impressas.emplace_back("AEP-I", primeira(relatorio::monta(rI)));

        const EntradasApvpD pd{QStringLiteral("ZZ"), 2026, QStringLiteral("R$")};
        ConteudoApvp cp = conteudoApvpD(leApvpD(d(), pd, ctx), f, pd, ctx, 0);
        cp.alcance = texto;
        // make_shared copies cp into a const object, so the note has to be set before this point.
        impressas.emplace_back("APV-PD",
                               primeira(documentoApvp(d(), std::make_shared<const ConteudoApvp>(cp), nullptr)));

        // The order of the fields differs from EntradasApvpD above: here the currency comes before
        // the year, and the coordinator closes the list.
        const EntradasApvi vi{QStringLiteral("ZZ"), QStringLiteral("R$"), 2026, QStringLiteral("9901")};
        ConteudoApvi cv = conteudoApvi(vi, leApvi(d(), vi, ctx), f, Decimal(1), 0, ctx.hoje);
        cv.alcance = texto;
        impressas.emplace_back("APV-I", primeira(documentoApvi(d(), cv, nullptr)));

        for (const auto& [codigo, impresso] : impressas)
            EXPECT_EQ(impresso, texto) << codigo;
    }
}

// The segment's sales-versus-proposals report cannot tell the segment of a proposal whose client is
// not registered: its heading says how many of the year's there are, in the print language; none,
// no line.
TEST_P(RelatoriosConversao, ApvpsDizAsPropostasDeClienteNaoCadastrado)
{
    const EntradasApvpS e{QStringLiteral("W-AP"), 2026, QStringLiteral("R$")};
    // The one proposal stored so far has a registered client, so nothing is missing and the text
    // is empty.
    EXPECT_EQ(textoAusentesApvpS(d(), e, contexto()), QString());
    // Removes the client in case the test database already has it; the count below depends on its
    // not being registered.
    db::exec(d(), "DELETE FROM CLIENTES WHERE NOME_FANTASIA = 'SEM CADASTRO'");
    // Both proposals are dated 3 November 2026 although one number says December. The count covers
    // the whole year, so both are included and the text ends in 2.
    for (const char* numero : {"612ZZ00002", "611ZZ00003"})
        db::exec(d(),
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, CLASSE_PROPOSTA, MOEDA, "
                 "VALOR_TOTAL_PROPOSTA, DATA_CONSULTA, COD_COORDENADOR, NOME_FANTASIA) "
                 "VALUES (?, '0', 'EM', 'C', 'R$', 10, ?, '9901', 'SEM CADASTRO')",
                 {QString::fromLatin1(numero), QDate(2026, 11, 3)});
    // The parentheses in the Spanish entry mark its two adjacent literals as one array element, so
    // the array has three entries, indexed by language.
    const char* esperados[] = {
        "Propostas do ano de clientes não cadastrados neste banco de dados (segmento desconhecido, fora dos números): 2.",
        ("Propuestas del año de clientes no registrados en esta base de datos (segmento desconocido, fuera de las "
         "cifras): 2."),
        "Proposals of the year of clients not registered in this database (segment unknown, not in the figures): 2."};
    for (quint8 idioma = 0; idioma < 3; ++idioma) {
        SCOPED_TRACE(int(idioma));
        ContextoRelatorio ctx = contexto();
        ctx.idioma = idioma;
        const QString t = textoAusentesApvpS(d(), e, ctx);
        EXPECT_EQ(t, QString::fromUtf8(esperados[idioma]));
        ConteudoApvp c = conteudoApvpS(leApvpS(d(), e, ctx), fator({QStringLiteral("US$")}, "5"), e, ctx, 0);
        // The sentence is worked out apart from the figures and handed to the content here, before
        // the copy into the shared object; the layout prints what the content carries.
        c.ausentes = t;
        const relatorio::Documento doc = documentoApvp(d(), std::make_shared<const ConteudoApvp>(c), nullptr);
        // Has to stop the test when there are no pages, because calling front() on an empty vector
        // is undefined.
        ASSERT_FALSE(doc.paginas.empty());
        EXPECT_EQ(doc.paginas.front().texto(QStringLiteral("notaAusentes")), t);
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, RelatoriosConversao, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
