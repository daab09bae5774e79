// A nozzle diameter that a line copied from the catalogue with its millimetre mark ("65m") prints as
// its number of millimetres on every document that prints a nozzle: the full data sheet of every
// family, the one-page sheet of every manual line editor, the pages of the simplified proposal and
// the preview of the lines. On SQLite and (when configured) PostgreSQL.
#include "db/Sql.h"
#include "documents/ConsultaProposta.h"
#include "documents/Contexto.h"
#include "documents/FolhasDados.h"
#include "documents/Paginas.h"
#include "documents/PropostaFax.h"
#include "documents/Valor.h"
#include "support/LinhasManuais.h"
#include "support/TesteBanco.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <map>

using namespace vortiga;
using namespace vortiga::documentos;

namespace {

TEST(DiametroBocal, MarcaDeMilimetrosDoCatalogoImprimeONumero)
{
    struct Caso {
        QVariant valor;
        const char* impresso;
    };
    const Caso casos[] = {
        {QStringLiteral("80m"), "80"},           {QStringLiteral(" 150m "), "150"},
        {QStringLiteral("40 m"), "40"},          {QStringLiteral("80"), "80"},
        {QStringLiteral("3\""), "3\""},          {QStringLiteral("2 1/2\""), "2 1/2\""},
        {QStringLiteral("80mm"), "80mm"},        {QStringLiteral("DN80"), "DN80"},
        {QStringLiteral("m"), "m"},              {QStringLiteral(""), ""},
        {QVariant(QMetaType(QMetaType::QString)), ""}, {QVariant(65), "65"},
    };
    const Formato f = Formato::doIdioma(2);
    for (const Caso& c : casos)
        EXPECT_EQ(diametroBocalImpresso(c.valor, f, {}), QString::fromUtf8(c.impresso)) << c.valor.toString().toStdString();
    // A text with a letter is still looked up, as every stored value.
    const auto traduz = [](const QString& t) { return t == QLatin1String("ROSCA") ? QStringLiteral("THREAD") : t; };
    EXPECT_EQ(diametroBocalImpresso(QStringLiteral("ROSCA"), f, traduz), QStringLiteral("THREAD"));
}

class DiametroBocalDocumentos : public teste::TesteComBanco {};

// The nozzle columns of the family rows and of the catalogue, each set to a marked diameter:
// suction (or the bend's outlet) 65 mm, discharge (or the pump's outlet) 50 mm.
struct ColunaBocal {
    const char *tabela, *coluna, *valor;
};
const ColunaBocal kColunas[] = {
    {"HORIZONTAL", "FLANGE_SUCCAO_DIAM_HOR", "65m"},  {"HORIZONTAL", "FLANGE_DESCARGA_DIAM_HOR", "50m"},
    {"VERTICAIS", "FLANGE_SUC_DIA_VER", "65m"},       {"VERTICAIS", "FLANGE_DESC_DIA_VER", "50m"},
    {"SUBMERSIVEL", "FLANGE_CURVA_DIAM_SUBVEL", "65m"}, {"SUBMERSIVEL", "FLANGE_BOMBA_DIAM_SUBVEL", "50m"},
    {"SUBMERSA", "DIAM_BOCA_ROSQUEADA_SUBSA", "50m"}, {"CONSTRUTIVOS", "FLANGE_SUCCAO_DN1", "65m"},
    {"CONSTRUTIVOS", "FLANGE_DESCARGA_DN2", "50m"},
};

// Where each sheet prints a nozzle diameter: the item and what it prints.
struct ItemBocal {
    const char *item, *impresso;
};
const ItemBocal kItens[] = {
    // Full data sheets: horizontal, vertical, submersible, borehole, slurry.
    {"valSuccaoDiam", "65"},
    {"valDescargaDiam", "50"},
    {"FLANGE_SUC_DIA_VER", "65"},
    {"FLANGE_DESC_DIA_VER", "50"},
    {"FLANGE_CURVA_DIAM_SUBVEL", "65"},
    {"FLANGE_BOMBA_DIAM_SUBVEL", "50"},
    {"vBocaRosqueada", "50"},
    {"vBocaSuccao", "65"},
    {"vBocaRecalque", "50"},
    // One-page sheets of the manual lines: H and E, B and D, S, F (the valve's diameter).
    {"qrlSuccao_Diam", "65"},
    {"qrlDescarga_Diam", "50"},
    {"qrlBocal_Curva_Diam", "65"},
    {"qrlBocal_Bomba_Diam", "50"},
    {"qrlDiam_Boca_Rosqueada_Subsa", "50"},
    {"qrlDiametro", "65"},
};

// A number followed by the catalogue's millimetre mark, as a reader would take for metres.
const QRegularExpression kMarcado(QStringLiteral("(^|[^\\w.,])\\d+ ?m($|[^\\w²³/])"));

TEST_P(DiametroBocalDocumentos, CadaFolhaImprimeOsMilimetros)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase db = d();
    // A version with a line of every family of full data sheet, and a manual line of every editor.
    const QString numero = db::scalar(db, QStringLiteral("SELECT NUM_PROPOSTA FROM LINHA_PROPOSTA WHERE VERSAO_PROPOSTA "
                                                         "= '0' AND TIPO_SELECAO IN ('A', 'M') GROUP BY NUM_PROPOSTA "
                                                         "HAVING COUNT(DISTINCT TIPO_DATASHEET) >= 5 ORDER BY NUM_PROPOSTA"))
                               .toString();
    ASSERT_FALSE(numero.isEmpty());
    const ChaveProposta k{numero, QStringLiteral("0")};
    const std::vector<teste::LinhaManualDeTeste> manuais = teste::gravaLinhasManuais(db);
    const ChaveProposta km = teste::propostaDasLinhasManuais(db);
    for (const ColunaBocal& c : kColunas)
        db::exec(db, QStringLiteral("UPDATE %1 SET %2 = ?").arg(QLatin1String(c.tabela), QLatin1String(c.coluna)),
                 {QString::fromLatin1(c.valor)});
    // A valve line keeps the seat's material where the other lines keep the discharge diameter.
    db::exec(db, QStringLiteral("UPDATE HORIZONTAL SET FLANGE_DESCARGA_DIAM_HOR = NULL WHERE TIPO_DATASHEET = 'F'"));

    // The full data sheets of the first version, the one-page sheets of the second.
    const ContextoImpressao ctx = contextoDaProposta(db, k, 0, 1);
    for (const std::vector<int>* linhas : {&ctx.familias.horizontal, &ctx.familias.vertical, &ctx.familias.submersivel,
                                           &ctx.familias.submersa, &ctx.familias.polpa})
        EXPECT_FALSE(linhas->empty());
    const ContextoImpressao ctxManuais = contextoDaProposta(db, km, 0, 1);
    EXPECT_EQ(ctxManuais.manuais.size(), manuais.size());
    std::map<QString, int> vistos;
    QStringList marcados;
    for (const ContextoImpressao* c : {&ctx, &ctxManuais})
        for (const relatorio::Pagina& p : folhasDeDados(db, *c).paginas)
            for (const relatorio::ItemPosto& i : p.itens) {
                // The lines of a scope list print a cable's or a hose's length in metres ("Cabo
                // Força 10 m"): a length, no diameter.
                if (kMarcado.match(i.texto).hasMatch() && !i.nome.startsWith(QLatin1String("qrlAce")))
                    marcados << i.nome + QStringLiteral(": ") + i.texto;
                for (const ItemBocal& b : kItens)
                    if (i.nome == QLatin1String(b.item)) {
                        EXPECT_EQ(i.texto.toStdString(), b.impresso) << b.item;
                        ++vistos[i.nome];
                    }
            }
    for (const ItemBocal& b : kItens)
        EXPECT_GT(vistos[QString::fromLatin1(b.item)], 0) << b.item << " not printed";

    // The simplified proposal: every page, the horizontal, submersible, borehole and slurry ones.
    PedidoFax pedido;
    pedido.chave = k;
    pedido.divisor = 1;
    PaginasGravadas fax(1);
    desenhaPropostaFax(fax, db, pedido);
    QSet<QString> textosFax;
    for (int i = 0; i < fax.paginas(); ++i)
        for (const QString& t : fax.pagina(i).textos()) {
            textosFax.insert(t);
            if (kMarcado.match(t).hasMatch())
                marcados << QStringLiteral("fax: ") + t;
        }
    EXPECT_TRUE(textosFax.contains(QStringLiteral("65")));
    EXPECT_TRUE(textosFax.contains(QStringLiteral("50")));

    // The preview of the lines.
    const ConsultaProposta c = leConsultaProposta(db, k, 0, 0, {});
    int comBocal = 0;
    for (const PaginaConsulta& p : c.paginas)
        for (const QString& t : {p.succaoDiam, p.recalqueDiam}) {
            if (kMarcado.match(t).hasMatch())
                marcados << QStringLiteral("preview: ") + t;
            comBocal += t.isEmpty() ? 0 : 1;
        }
    EXPECT_GT(comBocal, 0);
    EXPECT_TRUE(marcados.isEmpty()) << marcados.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Bancos, DiametroBocalDocumentos, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
