// Printed proposal documents of a generated 50-line proposal (ten lines of each data-sheet family
// H, V, B, L and S, each with its family row and a few scope rows) on a new demo database: time to
// lay out the full data sheets and write them to a PDF, and time to draw the simplified proposal
// (its H, B, S and L lines) and write it to a PDF. With a folder as first argument both PDFs are
// also written there. Runs on the offscreen platform unless another is chosen.
#include "BenchComum.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/Contexto.h"
#include "documents/FolhasDados.h"
#include "documents/PropostaFax.h"
#include "print/Recursos.h"
#include "print/Relatorios.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace vortiga;
using bench::mede;
using bench::Tempos;

namespace {

// The rows generated, the printing context and the simplified proposal all use this key, so the
// documents find the lines inserted here.
const documentos::ChaveProposta kChave{QStringLiteral("BENCH50"), QStringLiteral("0")};
// The total is written as 5 times this value, both in QUANTIDADE_ITENS and in the printed summary;
// the 5 must follow the number of entries in kFamilias.
constexpr int kLinhasPorFamilia = 10;

// Table and column names cannot be bound as SQL parameters, so they are kept as constants and put
// into the text of the INSERT.
struct Familia {
    const char* letra;
    const char* tabela;
    const char* diametro; // the family row's design diameter column
    const char* material; // one material column of the family row
};
// The order here decides the line numbers: H gets 1 to 10, V 11 to 20, B 21 to 30, L 31 to 40 and
// S 41 to 50.
const Familia kFamilias[] = {
    {"H", "HORIZONTAL", "ROTOR_DIA_PROJ_EXT_HOR", "MATL_CORPO_HOR"},
    {"V", "VERTICAIS", "DIA_ROTOR_PROJ_VER", "MATL_CORPO_VER"},
    {"B", "SUBMERSIVEL", "ROTOR_DIA_SUBVEL", "MATL_CORPO_SUBVEL"},
    {"L", "POLPA", "ROTOR_DIAMETRO", "MATL_CARCACA"},
    {"S", "SUBMERSA", "DIAM_ROTOR_PROJETO", "MATL_CORPO_BOMBA_SUBSA"},
};

// A model and size of the demo catalogue for a family letter (a made-up one when it has none).
QPair<QString, QString> modeloDaFamilia(const QSqlDatabase& db, const QString& letra)
{
    // The join leaves out models without a row in CONSTRUTIVOS, and the ordering makes the choice
    // repeatable: the same catalogue gives the same pair on each run.
    const auto r = db::first(db,
                             QStringLiteral("SELECT C.MODELO, C.TAMANHO FROM CONSTRUTIVOS C JOIN MODELO_BOMBAS M ON "
                                            "M.MODELO = C.MODELO WHERE M.TIPO_DATASHEET = ? ORDER BY C.MODELO, C.TAMANHO"),
                             {letra});
    if (r)
        return {db::text(*r, QStringLiteral("MODELO")), db::text(*r, QStringLiteral("TAMANHO"))};
    // For a letter V without a catalogue model this gives "BENCH-V" and "100-200", so the family
    // still gets its ten lines.
    return {QStringLiteral("BENCH-") + letra, QStringLiteral("100-200")};
}

// The proposal, its 50 lines, family rows and scope rows, in one transaction.
void geraProposta(const QSqlDatabase& db)
{
    // Commit is reached only after the last insert; a DbError on the way leaves the function
    // without it and is reported by main. One transaction also spares a commit for each row.
    db::Transaction t(db);
    db::exec(db,
             QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_FANTASIA, CONTATO, DEPTO, "
                            "COD_COORDENADOR, COD_ORCAMENTISTA, NUM_SOLICITACAO_CLIENTE, NOME_PROJETO, STATUS, MOEDA, "
                            "NOME_PADRAO_UNITARIO, QUANTIDADE_ITENS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {kChave.numero, kChave.versao, QStringLiteral("AGUAS DO VALE"), QStringLiteral("Compras"),
              QStringLiteral("SUPRIMENTOS"), QStringLiteral("101"), QStringLiteral("1011"), QStringLiteral("RFQ-5050"),
              QStringLiteral("ETA Vale Norte - ampliação"), QStringLiteral("RE"), QStringLiteral("R$"),
              QStringLiteral("SI"), 5 * kLinhasPorFamilia});
    // The 25 placeholders are bound by position, so the value list below must keep the order of
    // the columns. The literals fill the selection and line types, material combination,
    // frequency, direction of rotation, pump factor and discount, which are the same on every
    // line.
    const QString insLinha = QStringLiteral(
        "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, "
        "TIPO_LINHA_PROPOSTA, MODELO, TAMANHO, TAG, QTD_BOMBAS, COMB_MATLS, FREQUENCIA, SERVICO, LIQUIDO_BOMBEAR, "
        "TEMPERATURA_OPERACAO, DENSIDADE, VISCOSIDADE, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, PRESSAO_SUCCAO, "
        "PRESSAO_DESCARGA, NPSH_DISPONIVEL, NPSH_REQUERIDO, ROTACAO_NOMINAL, RENDIMENTO_NOMINAL, "
        "POTENCIA_ABSORVIDA_NOMINAL, VAZAO_MINIMA_CONTINUA, AMT_SHUTOFF, SENTIDO_ROTACAO, VALOR_UNITARIO, BOMBA_FATOR, "
        "BOMBA_PERC_DESC) VALUES (?, ?, ?, ?, 'M', 'B', ?, ?, ?, ?, '10', '60', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, 'H', ?, 1.2, 0.1)");
    // Takes 18 bound values: seven for the key, type, description and price, then eleven
    // attributes. CA7 and CA12 are not in the column list, so the attributes are not numbered
    // without gaps.
    const QString insAcessorio = QStringLiteral(
        "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
        "ACESSORIO_PARA_BOMBA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, PERC_DESCONTO, FATOR, CA1, CA2, CA3, CA4, CA5, "
        "CA6, CA8, CA9, CA10, CA11, CA13) VALUES (?, ?, ?, ?, ?, ?, 1, ?, 0.05, 1.1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Runs on across the families, because the line number has to be unique within the proposal
    // and not just within a family.
    int linha = 0;
    for (const Familia& f : kFamilias) {
        const QString letra = QString::fromLatin1(f.letra);
        const auto [modelo, tamanho] = modeloDaFamilia(db, letra);
        for (int i = 0; i < kLinhasPorFamilia; ++i) {
            ++linha;
            // Goes from 40 for the first line of a family to 152.5 for the tenth, so the lines of
            // a family have different duty points.
            const double vazao = 40 + 12.5 * i;
            // For i = 3 in family H the line has tag P-H103, quantity 1, flow 77.5, head 33,
            // minimum flow 19.375 and price 28000.
            db::exec(db, insLinha,
                     {kChave.numero, kChave.versao, linha, letra, modelo, tamanho,
                      QStringLiteral("P-%1%2").arg(letra).arg(100 + i), 1 + i % 3, QStringLiteral("Água bruta"),
                      QStringLiteral("ÁGUA LIMPA"), 25.0, 1.0, 1.0, vazao, 30.0 + i, 0.5, 3.5 + 0.1 * i, 9.5, 3.2, 3500.0,
                      72.5, 15.0 + i, vazao / 4, 38.0 + i, 25000.0 + 1000 * i});
            const QString tabela = QString::fromLatin1(f.tabela);
            // The family row repeats the line's key, which ties the two together. For L the text
            // becomes an INSERT into POLPA with ROTOR_DIAMETRO and MATL_CARCACA; the columns not
            // named are left to the table's defaults.
            db::exec(db,
                     QStringLiteral("INSERT INTO %1 (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, %2, %3) "
                                    "VALUES (?, ?, ?, ?, ?, ?)")
                         .arg(tabela, QString::fromLatin1(f.diametro), QString::fromLatin1(f.material)),
                     {kChave.numero, kChave.versao, linha, letra, 240.0 + i, QStringLiteral("FERRO FUNDIDO")});
            struct Escopo {
                const char* tipo;
                double valor;
                QVariantList atributos; // CA1, CA2, CA3, CA4, CA5, CA6, CA8, CA9, CA10, CA11, CA13
            };
            // Families B and S get a motor and cable scope; H, V and L get a driver, base and
            // coupling scope.
            const bool afogada = letra == QLatin1String("B") || letra == QLatin1String("S");
            // Four scope rows for a B or S line and five for the others make 2 x 40 + 3 x 50 = 230
            // rows in the whole proposal.
            const std::vector<Escopo> escopo =
                afogada ? std::vector<Escopo>{
                              {"BOMBA", 18000.0, {}},
                              {"MOTOR", 9000.0, {"", "", "30", "380", "3500", "MS-30", "", "", "", "", ""}},
                              {"CABO", 1200.0, {"INCLUSO", "20", "3x16", "", "", "", "", "", "", "", ""}},
                              {"TESTES E ENSAIOS", 800.0, {}},
                          }
                        : std::vector<Escopo>{
                              {"BOMBA", 21000.0, {}},
                              {"ACIONADOR", 11000.0,
                               {"160M", "WEG", "", "IP55", "", "WQB", "380", "25", "3", "2", "145"}},
                              {"BASE", 2500.0, {"DOBRADA", "80", "", "", "", "", "", "", "", "", ""}},
                              {"LUVA ELASTICA", 900.0, {"", "", "GL-40", "AÇO", "ACOPLA", "", "", "", "", "", ""}},
                              {"SUPMONTAGEM", 500.0, {}},
                          };
            for (const Escopo& e : escopo) {
                // The order must match the first seven placeholders of `insAcessorio`; quantity,
                // discount and factor are literals in that statement.
                QVariantList v{kChave.numero,
                               kChave.versao,
                               linha,
                               letra,
                               QString::fromLatin1(e.tipo),
                               QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(e.tipo), modelo, tamanho),
                               e.valor};
                // Rows listed with no attributes, such as BOMBA, are filled up to eleven, since
                // the statement needs a value for each placeholder.
                for (int k = 0; k < 11; ++k)
                    v << (k < e.atributos.size() ? e.atributos.at(k) : QVariant(QString()));
                db::exec(db, insAcessorio, v);
            }
        }
    }
    t.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    // Must come before the application object, whose constructor loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    impressao::iniciaRecursosImpressao();
    const bench::BancoBench banco(QStringLiteral("bench_documentos"));
    if (!banco.aberto())
        return 1;
    banco.cria();
    const QSqlDatabase db = banco.db();
    try {
        geraProposta(db);
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "cannot generate the proposal: %s\n", qPrintable(e.aviso().texto()));
        return 1;
    }
    // Without an argument the PDFs go to the temporary folder and disappear with `banco`; with one
    // they stay in the given folder.
    const QString saida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : banco.pasta();
    const QString pdfFolhas = QDir(saida).filePath(QStringLiteral("folhas_de_dados.pdf"));
    const QString pdfFax = QDir(saida).filePath(QStringLiteral("proposta_fax.pdf"));

    // Built once and shared by both data-sheet measurements, so reading the context is in neither
    // time.
    const documentos::ContextoImpressao contexto = documentos::contextoDaProposta(db, kChave, 0, 1);
    // Five runs put the median at the third shortest time.
    const int vezes = 5;
    bool ok = true;
    std::size_t paginasFolhas = 0;
    int linhasFax = 0, paginasFax = 0;
    Tempos montagem{}, folhas{}, fax{};
    try {
        // Lays out only and writes nothing. The page count kept here is also what later decides
        // whether the data-sheet PDF is named as written.
        montagem = mede(
            [&] { paginasFolhas = documentos::folhasDeDados(db, contexto, &impressao::medidorImpressao()).paginas.size(); },
            vezes);
        // Each run lays the sheets out again before writing, so this time includes the layout; its
        // distance from `montagem` is roughly the cost of the PDF.
        folhas = mede(
            [&] {
                const relatorio::Documento doc = documentos::folhasDeDados(db, contexto, &impressao::medidorImpressao());
                // An empty document counts as success with no file written. `ok` is tested last,
                // so a failed run does not stop later ones from writing.
                ok = (doc.vazio() || impressao::salvaDocumentoPdf(pdfFolhas, doc)) && ok;
            },
            vezes);
        documentos::PedidoFax pedido;
        pedido.chave = kChave;
        pedido.divisor = 1;
        fax = mede(
            [&] {
                // A new page recorder for each run keeps pages from piling up; the page count is
                // read only after the drawing has finished.
                documentos::PaginasGravadas paginas(pedido.divisor);
                linhasFax = documentos::desenhaPropostaFax(paginas, db, pedido);
                paginasFax = paginas.paginas();
                // When no line was drawn the PDF is skipped, and that is not a failure.
                ok = (linhasFax == 0 || impressao::salvaPaginasPdf(pdfFax, paginas, QStringLiteral("Proposta-Fax"))) && ok;
            },
            vezes);
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "cannot build the documents: %s\n", qPrintable(e.aviso().texto()));
        return 1;
    }
    if (!ok) {
        std::fprintf(stderr, "cannot write the PDF files in %s\n", qPrintable(saida));
        return 1;
    }

    std::printf("proposal %s: %d lines (%d per family H, V, B, L, S), %d runs each\n", qPrintable(kChave.numero),
                5 * kLinhasPorFamilia, kLinhasPorFamilia, vezes);
    std::printf("  full data sheets, laid out:          min %9.2f ms   median %9.2f ms   (%zu pages)\n",
                montagem.minimo, montagem.mediana, paginasFolhas);
    std::printf("  full data sheets, laid out + PDF:    min %9.2f ms   median %9.2f ms\n", folhas.minimo, folhas.mediana);
    std::printf("  simplified proposal, drawn + PDF:    min %9.2f ms   median %9.2f ms   (%d lines, %d pages)\n",
                fax.minimo, fax.mediana, linhasFax, paginasFax);
    // Only files that were really produced are named: a document with no pages or no lines left
    // none behind.
    if (argc > 1) {
        if (paginasFolhas > 0)
            std::printf("written: %s\n", qPrintable(pdfFolhas));
        if (linhasFax > 0)
            std::printf("written: %s\n", qPrintable(pdfFax));
    }
    return 0;
}
