// The slurry and submersa data sheets on paper: one slurry and one submersa line laid out with the
// printed fonts and written to PDF in Portuguese, Spanish and English (one page each), nothing
// painted outside the paper's margins and no text running past the frame it stands in. With
// VORTIGA_CAPTURAS set, every page is also saved as a picture there.
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "print/Relatorios.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/Insercao.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;

namespace {

using teste::insere;

// Shared by the rows written in linhas and the lookup in documento; all of them must use the same
// number for the sheets to find their data.
const QString kNumero = QStringLiteral("TDL-0001");

// The values of ca go to the columns by position: the first to CA1, the second to CA2. An empty
// string holds a place, so {"", "120"} puts 120 in CA2. The list may have at most eleven entries,
// the length of kCa.
void insereEscopo(const QSqlDatabase& d, int linha, const char* familia, const char* tipo, const QString& descricao,
                  const QStringList& ca, const QVariant& quantidade = 1)
{
    teste::Colunas c{{"NUM_PROPOSTA", kNumero},
                     {"VERSAO_PROPOSTA", QStringLiteral("0")},
                     {"LINHA_PROPOSTA", linha},
                     {"TIPO_DATASHEET", QString::fromLatin1(familia)},
                     {"ACESSORIO_PARA_BOMBA", QString::fromUtf8(tipo)},
                     {"DESCRICAO", descricao},
                     {"QUANTIDADE", quantidade}};
    static const char* const kCa[] = {"CA1", "CA2", "CA3", "CA4", "CA5", "CA6", "CA7", "CA8", "CA9", "CA10", "CA11"};
    // Only as many columns are named as there are values; the remaining CA columns are left out of
    // the insert altogether.
    for (int i = 0; i < ca.size(); ++i)
        c.push_back({kCa[i], ca[i]});
    insere(d, "ACESSORIO_LIN_PROPOSTA", c);
}

// The pages a PDF file holds.
int paginasPdf(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString t = QString::fromLatin1(f.readAll());
    // The character after "Page" must not be an s, so the "/Pages" nodes of the page tree aren't
    // counted as pages.
    return int(t.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

} // namespace

// The database is filled once in initTestCase and the data rows only read from it, so they can run
// in any order or singly. The helpers linhas and documento stand outside the slots section,
// otherwise Qt Test would run them as tests.
class TstDocumentosPolpa : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> banco;
    QTemporaryDir pasta;

    void linhas()
    {
        const QSqlDatabase d = banco->db();
        teste::PropostaDeTeste p;
        p.numero = kNumero;
        p.cliente = QStringLiteral("Mineração Sul");
        p.insere(d);
        // The customer's request number is set by an update after the insert, since the row has to
        // exist before this statement can find it.
        db::exec(d, "UPDATE PROPOSTA SET NUM_SOLICITACAO_CLIENTE = ? WHERE NUM_PROPOSTA = ?",
                 {QStringLiteral("RFQ-2024-0077"), kNumero});
        teste::insereSerie(d, QStringLiteral("TPL-POLPA"), QStringLiteral("L"));
        teste::insereSerie(d, QStringLiteral("TPL-SUBSA"), QStringLiteral("S"));
        insere(d, "CONSTRUTIVOS",
               {{"MODELO", QStringLiteral("TPL-POLPA")}, {"TAMANHO", QStringLiteral("100-400")},
                {"FLANGE_SUCCAO_DN1", QStringLiteral("150")}, {"FLANGE_DESCARGA_DN2", QStringLiteral("100")},
                {"ROTOR_TIPO_CON", QStringLiteral("FECHADO")}});
        insere(d, "CONSTRUTIVOS",
               {{"MODELO", QStringLiteral("TPL-SUBSA")}, {"TAMANHO", QStringLiteral("6-12")}, {"CONSTRUTIVOS_PESO", 150.0}});
        teste::insereMateriais(d, QStringLiteral("TPL-POLPA"), QStringLiteral("HC"),
                               {{"CARCAÇA", "FERRO NODULAR"}, {"BASE", "AÇO CARBONO"},
                                {"REVESTIMENTO", "BORRACHA NATURAL"}, {"EIXO", "AÇO SAE 4140"}, {"ROTOR", "HI-CHROME 27%"},
                                {"PEDESTAL", "FERRO FUNDIDO"}, {"GAXETAS", "PTFE"},
                                {"LUVA PROT. DO EIXO", "AÇO INOX 420"}, {"ROLAMENTOS", "SKF 22220"}});

        // One statement for both lines. Its 22 values are bound by position, 20 columns and then
        // the two keys, so a column added here needs a value at the same place in both calls.
        const char* const lin =
            "UPDATE LINHA_PROPOSTA SET TAMANHO = ?, COMB_MATLS = ?, LIQUIDO_BOMBEAR = ?, SERVICO = ?, DENSIDADE = ?, "
            "VISCOSIDADE = ?, VISCOSIDADE_UNIDADE = ?, VAZAO_NOMINAL = ?, NPSH_DISPONIVEL = ?, NPSH_REQUERIDO = ?, "
            "TEMPERATURA_OPERACAO = ?, PRESSAO_SUCCAO = ?, PRESSAO_DESCARGA = ?, ALTURA_MANOMETRICA_TOTAL = ?, "
            "ROTACAO_NOMINAL = ?, RENDIMENTO_NOMINAL = ?, VAZAO_MINIMA_CONTINUA = ?, SENTIDO_ROTACAO = ?, FREQUENCIA = ?, "
            "POTENCIA_ABSORVIDA_NOMINAL = ? WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?";
        teste::LinhaDeTeste l;
        l.numero = kNumero;
        l.linha = 1;
        l.familia = QStringLiteral("L");
        l.modelo = QStringLiteral("TPL-POLPA");
        l.bombas = 2;
        l.tag = QStringLiteral("BP-501A/B");
        l.insere(d);
        // Must come after l.insere: an update of a line that doesn't exist yet changes no row and
        // the sheet would print without these values.
        db::exec(d, lin,
                 {QStringLiteral("100-400"), QStringLiteral("HC"), QStringLiteral("Polpa de minério de ferro"),
                  QStringLiteral("REJEITO"), 1.3, 1.5, QStringLiteral("cP"), 1250.5, 9.0,
                  4.2, 35.0, 0.5, 3.25, 32.0, 1750.0, 66.0, 480.0, QStringLiteral("H"), QStringLiteral("60"), 165.3,
                  kNumero, 1});
        // The six RET_MALHA values add up to 100 (2.5 + 7.5 + 12.25 + 18 + 19.75 + 40), so the
        // sieve table holds a complete distribution.
        insere(d, "POLPA",
               {{"NUM_PROPOSTA", kNumero}, {"VERSAO_PROPOSTA", QStringLiteral("0")}, {"LINHA_PROPOSTA", 1},
                {"TIPO_DATASHEET", QStringLiteral("L")}, {"D50", 150.0}, {"DENSIDADE_SOLIDOS", 2.75},
                {"TAM_MAX_PARTICULA", 6.35}, {"DENSIDADE_POLPA", 1.35}, {"VISCOSIDADE_POLPA", 4.0},
                {"CONC_SOLIDOS_PESO", 35.5}, {"CONC_SOLIDOS_VOL", 16.65}, {"VAZAO_SOLIDOS", 113.75},
                {"LB_RET_MALHA_20", QStringLiteral("#20")}, {"LB_RET_MALHA_35", QStringLiteral("#35")},
                {"LB_RET_MALHA_48", QStringLiteral("#48")}, {"LB_RET_MALHA_100", QStringLiteral("#100")},
                {"LB_RET_MALHA_200", QStringLiteral("#200")}, {"LB_RET_MALHA_M200", QStringLiteral("-#200")},
                {"RET_MALHA_20", 2.5}, {"RET_MALHA_35", 7.5}, {"RET_MALHA_48", 12.25}, {"RET_MALHA_100", 18.0},
                {"RET_MALHA_200", 19.75}, {"RET_MALHA_M200", 40.0}, {"CICLO_TRAB", QStringLiteral("24")},
                {"VELOC_SUCCAO", 3.15}, {"VELOC_RECALQUE", 4.45}, {"VELOC_PERIF", 27.85}, {"PRESS_MAX_CARC", 12.5},
                {"ROTOR_DIAMETRO", 390.0}, {"TIPO_VEDACAO", QStringLiteral("GAXETA")},
                {"TIPO_SELO", QStringLiteral("EXPELIDOR")}, {"VAZAO_AGUA_GAXETA", 0.65}, {"PRESSAO_AGUA_GAXETA", 3.5},
                {"MANCAIS_LUBRIFICACAO", QStringLiteral("GRAXA")}, {"POSICAO_EIXO", QStringLiteral("HORIZONTAL")},
                {"ALTURA_MAX_PROJ", 45.5}, {"POT_MAX_EM_AGUA", 320.5}});
        // The only item here that fills all eleven CA columns.
        insereEscopo(d, 1, "L", "ACIONADOR", {},
               {"315S/M", "WEG", "B3", "IP55", "ELETRICO", "MOTOR WQB", "F", "440", "250", "3", "4"});
        insereEscopo(d, 1, "L", "BASE", {}, {"ATRÁS ELEVADO"});
        insereEscopo(d, 1, "L", "POLIAS", {}, {"COM", "315", "6", "C", "450", "6", "C"});
        // The OUTROS items carry a free description and no CA values; long ones like this put the
        // width of the section frame to the test.
        insereEscopo(d, 1, "L", "OUTROS1", QStringLiteral("Manômetro com selo diafragma na descarga da bomba"), {});
        insereEscopo(d, 1, "L", "OUTROS2", QStringLiteral("Dispositivo de elevação da carcaça"), {});
        insereEscopo(d, 1, "L", "OUTROS3", QStringLiteral("Pintura epóxi alcatrão de hulha"), {});

        l.linha = 2;
        l.familia = QStringLiteral("S");
        l.modelo = QStringLiteral("TPL-SUBSA");
        l.bombas = 1;
        l.tag = QStringLiteral("BS-01");
        l.insere(d);
        db::exec(d, lin,
                 {QStringLiteral("6-12"), QStringLiteral("FF"), QStringLiteral("Água"), QStringLiteral("CAPTAÇÃO"), 1.0, 1.0,
                  QStringLiteral("cSt"), 120.5, 10.0, 3.2, 25.0, 0.0, 9.5, 185.5, 3500.0, 74.5, 20.0, QStringLiteral("H"),
                  QStringLiteral("60"), 98.765, kNumero, 2});
        insere(d, "SUBMERSA",
               {{"NUM_PROPOSTA", kNumero}, {"VERSAO_PROPOSTA", QStringLiteral("0")}, {"LINHA_PROPOSTA", 2},
                {"TIPO_DATASHEET", QStringLiteral("S")}, {"TENSAO_OPERACAO_SUBSA", QStringLiteral("380")},
                {"METODO_PARTIDA_SUBSA", QStringLiteral("ESTRELA/TRIANGULO")}, {"ENROLAMENTO_SUBSA", QStringLiteral("PVC")},
                {"DIAM_ROTOR_PROJETO", 142.0}, {"DIAM_BOCA_ROSQUEADA_SUBSA", QStringLiteral("4\" BSP")},
                {"DIAM_MAX_CONJ_SUBSA", QStringLiteral("145")}, {"DIAM_MIN_POCO_SUBSA", QStringLiteral("6\"")},
                {"COMPR_TOT_GRUPO_SUBSA", 2350.5}, {"MATL_CORPO_BOMBA_SUBSA", QStringLiteral("FERRO FUNDIDO")},
                {"MATL_ROTOR_BOMBA_SUBSA", QStringLiteral("BRONZE")}, {"MATL_EIXO_BOMBA_SUBSA", QStringLiteral("AÇO INOX 420")},
                {"MATL_DIFUSOR_SUBSA", QStringLiteral("FERRO FUNDIDO")}, {"MATL_BUCHA_MANCAL_SUBSA", QStringLiteral("BORRACHA NITRÍLICA")},
                {"MATL_LUVA_MANCAL_SUBSA", QStringLiteral("AÇO INOX 304")}, {"MATL_CORPO_MOTOR_SUBSA", QStringLiteral("AÇO INOX 304")},
                {"MATL_CAMISA_ESTATOR_SUBSA", QStringLiteral("AÇO INOX 316")}, {"MATL_EIXO_MOTOR_SUBSA", QStringLiteral("AÇO INOX 431")},
                {"MATL_BUCHA_MANCAL_MOTOR_SUBSA", QStringLiteral("GRAFITE")},
                {"MATL_MANCAL_AXIAL_MOTOR_SUBSA", QStringLiteral("CARBONO/AÇO INOX")}});
        insereEscopo(d, 2, "S", "BOMBA", {}, {"", "120"});
        // CA1 and CA4 are left empty on purpose of position: without the two empty strings, 85,5
        // would land in CA1 and each later value in the wrong column.
        insereEscopo(d, 2, "S", "MOTOR", {}, {"", "85,5", "100", "", "3450", "M8-100", "142,5", "86,5", "0,84"});
        insereEscopo(d, 2, "S", "BRACADEIRA", {}, {"", "4"}, 12);
        insereEscopo(d, 2, "S", "EMENDA", {}, {"", "RESINA"}, 1);
        // With neither description nor CA values, the quantity of 40 is all this item brings to
        // the sheet.
        insereEscopo(d, 2, "S", "PRESILHA", {}, {}, 40);
        insereEscopo(d, 2, "S", "RELE", {}, {"", "220", "60"}, 1);
        insereEscopo(d, 2, "S", "CABO", {}, {"", "3x6", "120"}, 1);
        insereEscopo(d, 2, "S", "ELETRODO", {}, {}, 3);
        insereEscopo(d, 2, "S", "FIO PARA ELETRODO", {}, {"", "1,5"}, 150);
        insereEscopo(d, 2, "S", "OUTROS1", QStringLiteral("Quadro de comando"), {});
        insereEscopo(d, 2, "S", "OUTROS2", QStringLiteral("Tubo edutor"), {});
    }

    // Lays out one line's sheet in one language, measured with the printer's fonts, so the widths
    // checked in the test are those that reach the paper.
    relatorio::Documento documento(int linha, quint8 idioma)
    {
        const documentos::ContextoImpressao c =
            documentos::contextoDoItem(banco->db(), {kNumero, QStringLiteral("0")}, linha, idioma, 1);
        return documentos::folhasDeDados(banco->db(), c, &impressao::medidorImpressao());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(pasta.isValid());
        banco = std::make_unique<teste::BancoTeste>("sqlite");
        linhas();
    }

    void cleanupTestCase() { banco.reset(); }

    void paginasEmPdf_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("relatorio");
        QTest::addColumn<int>("idioma");
        const char* const nomes[] = {"pt", "es", "en"};
        // The index is the language number handed to the layout, so nomes must keep its order. Two
        // sheets in three languages make six rows.
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("polpa-%s", nomes[i]) << 1 << QStringLiteral("DSheet_LP") << i;
            QTest::addRow("submersa-%s", nomes[i]) << 2 << QStringLiteral("DSheet_SP") << i;
        }
    }

    void paginasEmPdf()
    {
        QFETCH(int, linha);
        QFETCH(QString, relatorio);
        QFETCH(int, idioma);
        const relatorio::Documento doc = documento(linha, quint8(idioma));
        QCOMPARE(int(doc.paginas.size()), 1);
        QCOMPARE(doc.paginas[0].relatorio, relatorio);
        // The row's tag, such as "polpa-es", names the file, which keeps the six PDFs apart in the
        // shared folder.
        const QString nome = QStringLiteral("%1.pdf").arg(QString::fromLatin1(QTest::currentDataTag()));
        const QString arquivo = pasta.filePath(nome);
        QVERIFY(impressao::salvaDocumentoPdf(arquivo, doc));
        QVERIFY(QFile::exists(arquivo));
        QVERIFY(!QFile::exists(arquivo + QStringLiteral(".parcial")));
        QCOMPARE(paginasPdf(arquivo), 1);

        // Every text within the margins; a text inside a section frame ends inside it.
        const relatorio::Pagina& p = doc.paginas[0];
        // Frames are gathered in a pass of their own, so a text is checked even if its frame comes
        // later in the list. The pointers refer into doc, which must stay unchanged while they are
        // used.
        std::vector<const relatorio::ItemPosto*> quadros;
        for (const relatorio::ItemPosto& i : p.itens)
            if (i.tipo == relatorio::TipoItem::Quadro && i.nome.startsWith(QLatin1String("shpSecao")))
                quadros.push_back(&i);
        for (const relatorio::ItemPosto& i : p.itens) {
            // An A4 sheet of 210 by 297 mm less 10 mm on each side leaves 10 to 200 across and 10
            // to 287 down; 1e-6 covers rounding only.
            QVERIFY2(i.x >= 10.0 - 1e-6 && i.x + i.largura <= 200.0 + 1e-6, qPrintable(i.nome));
            QVERIFY2(i.y >= 10.0 - 1e-6 && i.y + i.altura <= 287.0 + 1e-6, qPrintable(i.nome));
            if (i.tipo != relatorio::TipoItem::Rotulo && i.tipo != relatorio::TipoItem::Texto)
                continue;
            // A text belongs to the frame that holds its top left corner. The far edges don't
            // count as inside, so a text starting on the line between two stacked frames goes to
            // the lower one. It may end up to 0.5 mm past the frame: one reaching to 105 mm allows
            // 105.5.
            for (const relatorio::ItemPosto* q : quadros)
                if (i.y >= q->y && i.y < q->y + q->altura && i.x >= q->x && i.x < q->x + q->largura)
                    QVERIFY2(i.x + i.largura <= q->x + q->largura + 0.5,
                             qPrintable(QStringLiteral("%1 \"%2\" ends at %3 mm").arg(i.nome, i.texto).arg(i.x + i.largura)));
        }

        const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
        // Unlike the checks above, this runs only when the variable is set; then a picture that
        // can't be saved does fail the test.
        if (!capturas.isEmpty()) {
            QDir().mkpath(capturas);
            const QImage img = impressao::renderizaPagina(doc, 0, 100);
            QVERIFY(img.save(QDir(capturas).filePath(QStringLiteral("folha-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())))));
        }
    }
};

// Creates the application object before the test object, which the font measuring and the painting
// depend on.
QTEST_MAIN(TstDocumentosPolpa)
#include "tst_documentos_polpa.moc"
