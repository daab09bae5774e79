// Figures every data sheet prints alike, whatever the family and the unit standard: a line's
// specific weight in the unit of its caption (water 62,43 lb/ft³ under "US", 1,00 kgf/dm³ under
// "SI", never "1,00 lb/ft³") with the digits stored (1,045, not 1,05), the pump's GD² as the moment of inertia it is (kg·m², metric in
// every standard) and the duty pressures with one precision (two decimals). Printed from the demo
// proposals that have lines of every family, made by the selection, typed on a sheet and written
// by hand, in their standard and again in "US". On SQLite and (when configured) PostgreSQL.
#include "datasheets/Folha.h"
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/Paginas.h"
#include "documents/PropostaFax.h"
#include "support/LinhasManuais.h"
#include "support/TesteBanco.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace vortiga;

namespace {

class FigurasFolhas : public teste::TesteComBanco {};

// The proposal versions with lines, each with the specific weights its lines store.
std::vector<std::pair<documentos::ChaveProposta, std::vector<double>>> versoes(const QSqlDatabase& d)
{
    std::map<std::pair<QString, QString>, std::vector<double>> m;
    QSqlQuery q = db::exec(d, QStringLiteral("SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, DENSIDADE, PESO_ESPECIFICO FROM "
                                             "LINHA_PROPOSTA WHERE TIPO_SELECAO IN ('A', 'M', 'S')"));
    while (q.next()) {
        auto& v = m[{q.value(0).toString().trimmed(), q.value(1).toString().trimmed()}];
        for (int i : {2, 3})
            if (const auto n = documentos::Formato::numero(q.value(i)))
                v.push_back(*n);
    }
    std::vector<std::pair<documentos::ChaveProposta, std::vector<double>>> r;
    for (const auto& [k, v] : m)
        r.push_back({{k.first, k.second}, v});
    return r;
}

// The items of a specific weight on each family's page: value and unit.
const std::pair<const char*, const char*> kPesoEspecifico[] = {
    {"valPesoEspecifico", "uniPesoEspecifico"},   // horizontal, submersible
    {"valDensidade", "uniDensidade"},             // vertical
    {"vPesoEspecifico", "uPesoEspecifico"},       // submersa
    {"vDensidadeFluido", "uDensidadeFluido"},     // slurry
    {"qrlPeso_Especifico", "uniPeso_Especifico"}, // one-page sheet of a line written by hand
};

// The duty pressures of the pages that print them.
const char* const kPressoes[] = {"valPressaoSuccao", "valPressaoDescarga", "valPressaoDiferencial", "vPressaoSuccao",
                                 "vPressaoDescarga"};

} // namespace

TEST_P(FigurasFolhas, PesoEspecificoGd2EPressoesEmTodaFolhaETodoPadrao)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    // A line written by hand in each editor that has a one-page sheet.
    teste::gravaLinhasManuais(d, teste::digitaForaDoCatalogo);
    const auto todas = versoes(d);
    ASSERT_FALSE(todas.empty());
    const QRegularExpression duasCasas(QStringLiteral("^-?\\d+,\\d\\d$"));
    const QRegularExpression duasOuMais(QStringLiteral("^-?\\d+,\\d\\d+$"));
    for (const char* padrao : {"", "US"}) {
        SCOPED_TRACE(padrao);
        if (*padrao)
            db::exec(d, QStringLiteral("UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = ?"), {QString::fromLatin1(padrao)});
        std::map<std::string, int> pesos; // pages that printed a specific weight, by item
        int gd2 = 0, pressoes = 0;
        for (const auto& [chave, guardados] : todas) {
            const documentos::ContextoImpressao c = documentos::contextoDaProposta(d, chave, 0, 1);
            const documentos::PadraoUnidades& u = c.unidades;
            const bool us = u.nome == QLatin1String("US");
            const relatorio::Documento doc = documentos::folhasDeDados(d, c);
            for (const relatorio::Pagina& p : doc.paginas) {
                const std::string onde = (chave.numero + QLatin1Char('/') + chave.versao + QLatin1Char(' ') + p.relatorio).toStdString();
                for (const auto& [valor, unidade] : kPesoEspecifico) {
                    const relatorio::ItemPosto* v = p.procura(QLatin1String(valor));
                    if (!v || v->texto.isEmpty())
                        continue;
                    ++pesos[valor];
                    // In the unit of its caption: the stored relative density divided by PE_FATOR.
                    ASSERT_NE(p.procura(QLatin1String(unidade)), nullptr) << onde << " " << unidade;
                    EXPECT_EQ(p.texto(QLatin1String(unidade)), us ? QStringLiteral("lb/ft³") : u.pe) << onde;
                    EXPECT_TRUE(duasOuMais.match(v->texto).hasMatch()) << onde << " " << v->texto.toStdString();
                    const double figura = documentos::Formato::numero(v->texto).value_or(-1);
                    const double fator = us ? 0.016018463 : 1.0;
                    bool guardado = false;
                    for (double g : guardados)
                        guardado = guardado || std::abs(figura - g / fator) <= 0.005 + 1e-9;
                    EXPECT_TRUE(guardado) << onde << " " << v->texto.toStdString();
                    if (us) {
                        EXPECT_GT(figura, 40.0) << onde; // no liquid of the demo is lighter than 0,64 kgf/dm³
                    }
                }
                // GD²: a moment of inertia, kg·m² in every standard (horizontal and vertical sheets).
                for (const char* nome : {"uniGd2", "uni2_8"})
                    if (const relatorio::ItemPosto* g = p.procura(QLatin1String(nome))) {
                        EXPECT_EQ(g->texto, QStringLiteral("kg·m²")) << onde << " " << nome;
                        ++gd2;
                    }
                for (const char* nome : kPressoes)
                    if (const relatorio::ItemPosto* i = p.procura(QLatin1String(nome)); i && !i->texto.isEmpty()) {
                        EXPECT_TRUE(duasCasas.match(i->texto).hasMatch()) << onde << " " << nome << " " << i->texto.toStdString();
                        ++pressoes;
                    }
            }
        }
        // Every family's sheet was printed.
        for (const auto& [valor, unidade] : kPesoEspecifico)
            EXPECT_GT(pesos[valor], 0) << valor;
        EXPECT_GT(gd2, 1);
        EXPECT_GT(pressoes, 0);
    }
}

// A specific weight stored with three decimals prints them on every page that prints it: the data
// sheets, the one-page sheets of the lines written by hand and the fax pages ("1,045", never
// "1,05"), under "US" the same digits of its lb/ft³ (65,237).
TEST_P(FigurasFolhas, PesoEspecificoImpressoComOsDigitosGuardados)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::gravaLinhasManuais(d, teste::digitaForaDoCatalogo);
    db::exec(d, QStringLiteral("UPDATE LINHA_PROPOSTA SET DENSIDADE = 1.045, PESO_ESPECIFICO = 1.045"));
    const auto todas = versoes(d);
    for (const char* padrao : {"SI", "US"}) {
        SCOPED_TRACE(padrao);
        db::exec(d, QStringLiteral("UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = ?"), {QString::fromLatin1(padrao)});
        const QString esperado = QString::fromLatin1(padrao) == QLatin1String("US") ? QStringLiteral("65,237") : QStringLiteral("1,045");
        int folhas = 0, fax = 0;
        for (const auto& [chave, guardados] : todas) {
            const documentos::ContextoImpressao c = documentos::contextoDaProposta(d, chave, 0, 1);
            for (const relatorio::Pagina& p : documentos::folhasDeDados(d, c).paginas)
                for (const auto& [valor, unidade] : kPesoEspecifico)
                    if (const relatorio::ItemPosto* v = p.procura(QLatin1String(valor)); v && !v->texto.isEmpty()) {
                        EXPECT_EQ(v->texto, esperado) << chave.numero.toStdString() << " " << p.relatorio.toStdString();
                        ++folhas;
                    }
            documentos::PedidoFax f;
            f.chave = chave;
            f.divisor = 1;
            documentos::PaginasGravadas g(1);
            if (documentos::desenhaPropostaFax(g, d, f) == 0)
                continue;
            for (int i = 0; i < g.paginas(); ++i)
                for (const auto& cmd : g.pagina(i).comandos()) {
                    if (cmd.tipo != curvas::CanvasGravador::Tipo::Texto)
                        continue;
                    EXPECT_FALSE(cmd.texto.contains(QStringLiteral("1,05 ")) || cmd.texto.endsWith(QStringLiteral("1,05")))
                        << chave.numero.toStdString() << " " << cmd.texto.toStdString();
                    if (cmd.texto.contains(esperado))
                        ++fax;
                }
        }
        EXPECT_GT(folhas, 5);
        EXPECT_GT(fax, 0);
    }
}

// The data-sheet forms show the specific weight in the unit it is typed and stored in, whatever the
// standard, beside the standard's units of flow and head.
TEST_P(FigurasFolhas, FormaMostraOPesoEspecificoNaUnidadeEmQueEDigitado)
{
    if (!bancoDisponivel())
        return;
    for (const char* padrao : {"SI", "US", ""}) {
        const auto u = folhas::unidadesDoPadrao(banco.db(), QString::fromLatin1(padrao));
        EXPECT_EQ(u.pe, QStringLiteral("kgf/dm³")) << padrao;
    }
    EXPECT_EQ(folhas::unidadesDoPadrao(banco.db(), QStringLiteral("US")).q, QStringLiteral("gpm"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, FigurasFolhas, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
