// The horizontal data sheet as a user gets it: a proposal of two horizontal lines (a common pump
// and a TORVEGOLT package) laid out with the printed fonts and written to PDF in Portuguese,
// Spanish and English. With VORTIGA_CAPTURAS=<dir> every page is also saved as a picture to look
// at. On SQLite and (when configured) PostgreSQL.
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "print/Relatorios.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/Formas.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

using namespace vortiga;
using namespace vortiga::documentos;

namespace {

// Number under which the proposal and its child rows are stored; with version "0" it is also the
// key the test hands to contextoDaProposta, so both sides must keep the same pair.
const QString kNumero = QStringLiteral("5120HZ00002");

// Builds one INSERT from a column-to-value map. Names, placeholders and values are appended in the
// same pass, so the nth "?" receives the nth value: {A: 1, B: 2} gives "(A, B) VALUES (?, ?)".
// Table and column names go into the SQL text itself and must be plain identifiers; only the
// values are bound. The map needs at least one entry, or the column list comes out empty.
void insere(const QSqlDatabase& d, const QString& tabela, const std::map<QString, QVariant>& c)
{
    QStringList nomes, marcas;
    QVariantList valores;
    for (const auto& [k, v] : c) {
        nomes << k;
        marcas << QStringLiteral("?");
        valores << v;
    }
    db::exec(d, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(", "), marcas.join(", ")),
             valores);
}

// Inserts one scope item of a line through insere. The keys of ca are column numbers, so {3,
// "GR-110"} fills CA3, and numbers not given are left out of the INSERT altogether.
void insereEscopo(const QSqlDatabase& d, int linha, const QString& tipo, const std::map<int, QString>& ca,
                  const QString& codigo = {}, const QString& descricao = {})
{
    std::map<QString, QVariant> c{{"NUM_PROPOSTA", kNumero}, {"VERSAO_PROPOSTA", "0"},  {"LINHA_PROPOSTA", linha},
                                  {"TIPO_DATASHEET", "H"},   {"ACESSORIO_PARA_BOMBA", tipo}, {"CODIGO_SYMIX", codigo},
                                  {"DESCRICAO", descricao},  {"QUANTIDADE", 1.0}};
    for (const auto& [n, v] : ca)
        c[QStringLiteral("CA%1").arg(n)] = v;
    insere(d, "ACESSORIO_LIN_PROPOSTA", c);
}

// A proposal with a common horizontal line 1 and a TORVEGOLT line 2 (an alternative to item 1).
void insereProposta(const QSqlDatabase& d)
{
    teste::PropostaDeTeste p;
    p.numero = kNumero;
    p.cliente = QStringLiteral("Águas do Norte");
    p.insere(d);
    // Runs after p.insere because an UPDATE needs the proposal row to exist; without it no row
    // would match and both fields would stay unset.
    db::exec(d, "UPDATE PROPOSTA SET NUM_SOLICITACAO_CLIENTE = ?, NOME_PROJETO = ? WHERE NUM_PROPOSTA = ?",
             {QStringLiteral("RFQ-2024/118"), QStringLiteral("Adutora Sul"), kNumero});
    // The pair deduces its second type as const char*, not as an array, which lets names of
    // different lengths share one initializer list.
    for (const auto& [linha, modelo] : {std::pair{1, "HZT"}, std::pair{2, "TORVEGOLT"}}) {
        // Both models receive the same construction data, GD2 included. A value missing from the
        // TORVEGOLT page therefore comes from the layout and not from an empty column.
        insere(d, "CONSTRUTIVOS",
               {{"MODELO", modelo}, {"TAMANHO", "80-250"}, {"NUM_ESTAGIOS_CON", 1},
                {"CARCACA_TIPO", "BIPARTIDA RADIALMENTE"}, {"CARCACA_MONTAGEM", "EM PÉS"}, {"ROTOR_TIPO_CON", "FECHADO"},
                {"ROTOR_ENTRADA", "SIMPLES"}, {"ROTOR_FLUXO_CON", "RADIAL"}, {"DIAM_ROTOR_INTERNO_MAX", "265"},
                {"DIAM_ROTOR_INTERNO_MIN", "210"}, {"MANCAIS_TIPO", "ROLAMENTOS"}, {"MANCAIS_LUBRIFICACAO", "ÓLEO"},
                {"CONEXAO_AUX_RESPIRO", "N"}, {"CONEXAO_AUX_DRENO", "S"}, {"CONEXAO_AUX_MANOMETRO", "S"},
                {"CONEXAO_AUX_GOTEJAMENTO", "N"}, {"GD2", 0.1234}, {"CONSTRUTIVOS_PESO", 185.0}});
        insere(d, "LINHA_PROPOSTA",
               {{"NUM_PROPOSTA", kNumero}, {"VERSAO_PROPOSTA", "0"}, {"LINHA_PROPOSTA", linha},
                {"TIPO_DATASHEET", "H"}, {"TIPO_SELECAO", "A"}, {"TIPO_LINHA_PROPOSTA", linha == 1 ? "B" : "A"},
                {"LINHA_REF_ALTERN", linha == 1 ? 0 : 1}, {"MODELO", modelo}, {"TAMANHO", "80-250"},
                {"QTD_BOMBAS", 2}, {"TAG", "P-101 A/B"}, {"LIQUIDO_BOMBEAR", linha == 1 ? "Água" : "Esgoto sanitário"},
                {"TEMPERATURA_OPERACAO", 40.0}, {"DENSIDADE", 1.0}, {"VISCOSIDADE", 1.0}, {"VAZAO_NOMINAL", 120.0},
                {"ALTURA_MANOMETRICA_TOTAL", 45.5}, {"PRESSAO_SUCCAO", 1.25}, {"PRESSAO_DESCARGA", 5.5},
                {"AMT_SHUTOFF", 52.0}, {"NPSH_REQUERIDO", 3.2}, {"NPSH_DISPONIVEL", 8.0}, {"ROTACAO_NOMINAL", 1750.0},
                {"RENDIMENTO_NOMINAL", 74.5}, {"POTENCIA_ABSORVIDA_NOMINAL", 26.4}, {"VAZAO_MINIMA_CONTINUA", 30.0},
                {"SENTIDO_ROTACAO", linha == 1 ? "H" : "A"}});
        // Identical for both lines, so their painting texts can be compared with each other.
        // PINTURA "E" and the norm "N-2677" are the source of the "ESPECIAL NORMA N-2677" expected
        // later.
        insere(d, "HORIZONTAL",
               {{"NUM_PROPOSTA", kNumero}, {"VERSAO_PROPOSTA", "0"}, {"LINHA_PROPOSTA", linha}, {"TIPO_DATASHEET", "H"},
                {"MATL_CORPO_HOR", "FERRO FUNDIDO"}, {"MATL_ROTOR_HOR", "BRONZE"},
                {"MATL_ANEL_DESGASTE_CORPO_HOR", "BRONZE"}, {"MATL_ANEL_DESGASTE_ROTOR_HOR", "AÇO INOX"},
                {"MATL_EIXO_HOR", "SAE 1045"}, {"MATL_LUVA_PROTETORA_EIXO_HOR", "AISI 420"},
                {"FLANGE_SUCCAO_DIAM_HOR", "100"}, {"FLANGE_SUCCAO_NORMA_HOR", "ANSI B16.1"},
                {"FLANGE_SUCCAO_CLASSE_HOR", "125#"}, {"FLANGE_SUCCAO_POSICAO_HOR", "HORIZONTAL"},
                {"FLANGE_DESCARGA_DIAM_HOR", "80"}, {"FLANGE_DESCARGA_NORMA_HOR", "ANSI B16.1"},
                {"FLANGE_DESCARGA_CLASSE_HOR", "125#"}, {"FLANGE_DESCARGA_POSICAO_HOR", "VERTICAL"},
                {"ROTOR_DIA_PROJ_EXT_HOR", 250.0}, {"ROTOR_DIA_PROJ_INT_HOR", 240.0}, {"VEDACAO_GAXETA_HOR", "G"},
                {"GAXETA_MAT_HOR", "GRAFITE"}, {"VEDACAO_VAZAO_HOR", 2.5}, {"VEDACAO_PRESSAO_HOR", 3.0},
                {"PINTURA", "E"}, {"PINTURA_NORMA_HOR", "N-2677"}, {"LIQ_REFRIG_BOMBA_VAZAO", 4.0},
                {"LIQ_REFRIG_BOMBA_PRESSAO", 2.0}});
        insereEscopo(d, linha, "BASE", {{1, "Dobrada"}, {2, "95"}});
        insereEscopo(d, linha, "LUVA ELASTICA", {{3, "GR-110"}, {4, "AÇO CARBONO"}, {5, "ANTARES"}}, "LUVA-F1");
        insereEscopo(d, linha, "SELO MECANICO", {{1, "API 682"}, {2, "JOHN CRANE"}, {3, "TIPO 1"}, {4, "PLANO 11"}});
        insereEscopo(d, linha, "ACIONADOR",
                     {{1, "160M"}, {2, "WEG"}, {4, "IP55"}, {8, "380/660 V"}, {9, "30"}, {10, "3"}, {11, "4"},
                      {13, "148"}});
        insereEscopo(d, linha, "MANOMETRO", {{1, "WIKA"}});
        insereEscopo(d, linha, "MANOVACUOMETRO", {{1, "WIKA"}});
        // Carries no CA columns, only a free description, unlike the items above.
        insereEscopo(d, linha, "OUTROS1", {}, {}, QStringLiteral("Válvula de pé com crivo"));
    }
    // Inserted once, after the loop, because the couplings of both lines carry the code LUVA-F1;
    // inside the loop the row would be duplicated.
    insere(d, "ACESSORIOS", {{"COD_SYMIX", "LUVA-F1"}, {"ACESSORIO_PESO", 12.5}});
}

// Pages of a PDF file.
int paginasPdf(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 turns each byte into one character, so binary streams in the file cannot break the
    // decoding.
    const QString texto = QString::fromLatin1(f.readAll());
    int n = 0;
    // The character after "Page" must not be an "s", which keeps the page tree node out: "/Type
    // /Page" followed by a line break counts, "/Type /Pages" does not. Page objects inside
    // compressed streams would not be seen.
    auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")).globalMatch(texto);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

} // namespace

class TstDocumentosHorizontal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { teste::pastasDeTeste(); }

    void folhaEmPdfNosTresIdiomas_data()
    {
        // The column type has to be the one QFETCH asks for, which is why the rows below wrap the
        // name in std::string instead of streaming a const char*.
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<int>("idioma");
        // Two backends by three languages give six rows, tagged from "sqlite-0" to "postgres-2".
        for (const char* b : {"sqlite", "postgres"})
            for (int i : {0, 1, 2})
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(QLatin1String(b)).arg(i))) << std::string(b) << i;
    }

    void folhaEmPdfNosTresIdiomas()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        // Stands before the database is created, since PostgreSQL takes part only when it is
        // configured.
        EXIGE_BANCO(backend);
        teste::BancoTeste banco(backend);
        insereProposta(banco.db());

        const ContextoImpressao c = contextoDaProposta(banco.db(), {kNumero, QStringLiteral("0")}, quint8(idioma), 1);
        QCOMPARE(c.familias.horizontal, (std::vector<int>{1, 2}));
        const relatorio::Documento doc = folhasDeDados(banco.db(), c, &impressao::medidorImpressao());
        // A failed QCOMPARE leaves the test function, so the indexing of pages 0 and 1 below is
        // reached only when both exist.
        QCOMPARE(int(doc.paginas.size()), 2);
        QCOMPARE(doc.nome, QStringLiteral("Data Sheet Horizontal"));

        // The common page prints every section; the TORVEGOLT page leaves its items blank.
        const relatorio::Pagina& comum = doc.paginas[0];
        const relatorio::Pagina& torvegolt = doc.paginas[1];
        QVERIFY(comum.procura("valGd2"));
        QVERIFY(!torvegolt.procura("valGd2"));
        QCOMPARE(torvegolt.texto("valPintura"), comum.texto("valPintura"));
        // Indexed by idioma: 0 Portuguese, 1 Spanish, 2 English. The first two texts are the same
        // in this case.
        const QString esperado[] = {"ESPECIAL NORMA N-2677", "ESPECIAL NORMA N-2677", "SPECIAL STANDARD N-2677"};
        QCOMPARE(comum.texto("valPintura"), esperado[idioma]);

        // No text runs past the frame it stands in (paper 210 mm less the 10 mm margin).
        for (const relatorio::Pagina& p : doc.paginas)
            for (const relatorio::ItemPosto& i : p.itens)
                if (i.tipo == relatorio::TipoItem::Rotulo || i.tipo == relatorio::TipoItem::Texto)
                    QVERIFY2(i.x + i.largura <= 10 + 2.1 + 186.3 + 0.01, qPrintable(i.nome + ": " + i.texto));

        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("folha.pdf"));
        QVERIFY(impressao::salvaDocumentoPdf(pdf, doc));
        QVERIFY(QFile::exists(pdf));
        QVERIFY(!QFile::exists(pdf + QStringLiteral(".parcial")));
        // Counts the pages again from the written bytes, independently of the size of doc.paginas.
        QCOMPARE(paginasPdf(pdf), 2);

        const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
        // Picture names hold the language and page but not the backend, so a PostgreSQL run would
        // overwrite the same files.
        if (!capturas.isEmpty() && backend == "sqlite") {
            QDir().mkpath(capturas);
            // Same order as idioma; language 1 and page index 1 give "folha_horizontal_es_2.png".
            const char* nomes[] = {"pt", "es", "en"};
            for (int i = 0; i < int(doc.paginas.size()); ++i)
                QVERIFY(impressao::renderizaPagina(doc, i, 100).save(
                    QDir(capturas).filePath(QStringLiteral("folha_horizontal_%1_%2.png").arg(QLatin1String(nomes[idioma])).arg(i + 1))));
        }
    }
};

// Provides main and runs the private slots. The .moc include after it is needed because the
// Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TstDocumentosHorizontal)
#include "tst_documentos_horizontal.moc"
