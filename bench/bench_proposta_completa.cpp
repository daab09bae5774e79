// The complete proposal of a generated 50-line proposal on a new demo database: 49 pump lines of the
// families H, V, B, S and L (each with its family row, a driver, other scope rows, drawings and tests;
// every fifth line an alternative of the one before) and one spare-parts line with its parts, plus a
// text of several pages for every free text of the proposal. Prints the time to lay out and write to
// a PDF the commercial part (every document), the technical part (every document) and the data
// sheets, each and in total. With a folder as first argument the three PDFs are also written there.
// Runs on the offscreen platform unless another is chosen.
#include "BenchComum.h"
#include "db/Connection.h"
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/DemoPropostas.h"
#include "documents/Contexto.h"
#include "documents/CurvaProposta.h"
#include "documents/FolhasDados.h"
#include "documents/PropostaCompleta.h"
#include "documents/Rtf.h"
#include "documents/TextosProposta.h"
#include "print/Recursos.h"
#include "print/Relatorios.h"
#include "session/Relogio.h"
#include "translation/Dicionario.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <deque>

using namespace vortiga;
using bench::mede;
using bench::Tempos;

namespace {

const documentos::ChaveProposta kChave{QStringLiteral("BENCH50"), QStringLiteral("0")};
constexpr int kLinhasBomba = 49;
constexpr int kLinhaPecas = 50;

// A family with the scope rows of its lines.
struct Familia {
    // The letter is matched against TIPO_DATASHEET to find a model, and also goes into the line
    // itself and its tag.
    const char* letra;
    std::vector<demo::Escopo> escopo;
};

const std::vector<Familia>& familias()
{
    // Built on the first call and kept for the whole run, so the references taken by geraProposta
    // stay valid.
    static const std::vector<Familia> f = {
        {"H",
         {{"BOMBA", "BOMBA CENTRÍFUGA", 1, 9800, "", {}},
          {"ACIONADOR", "MOTOR ELÉTRICO", 1, 5950, "MOT0230",
           {"160L", "SULMOTOR", "B3D", "IP55", "ELETRICO", "MOTOR WQB", "F", "220/380", "30", "3", "2", "3500", "160"}, 1.1,
           0.05},
          {"BASE", "BASE METÁLICA", 1, 1150, "BAS0102", {"DOBRADA", "46"}},
          {"LUVA ELASTICA", "LUVA ELÁSTICA", 1, 690, "LUV0102", {"SEM", "COM", "H-90", "AÇO CARBONO", "VULKAN", "WQB"}},
          {"DESENHOS", "DESENHOS", 1, 350, "DES001", {"COM"}},
          {"TESTES E ENSAIOS", "TESTES E ENSAIOS", 1, 2100, "TST0102", {"COM"}}}},
        {"V",
         {{"MOTOR", "MOTOR ELÉTRICO VERTICAL", 1, 16800, "MOT0140", {"SULMOTOR", "40", "IP55", "440"}},
          {"COLUNA", "COLUNA", 1, 5400, "", {}},
          {"DESENHOS", "DESENHOS", 1, 350, "DES001", {"COM"}},
          {"TESTES E ENSAIOS", "TESTES E ENSAIOS", 1, 2100, "TST0102", {"COM"}}}},
        {"B",
         {{"BOMBA", "BOMBA + MOTOR", 1, 12400, "", {}},
          {"MOTOR", "MOTOR", 1, 0, "MSB021000S40",
           {"DIRETA", "TRIFÁSICO 6 PONTAS", "10", "380T", "3500", "MSB021000S40", "S", "IP68", "F", "3"}},
          {"CABO", "CABO ELÉTRICO", 10, 46.2, "2070010", {"INCLUSO", "10", "4X10MM2"}},
          {"TESTES E ENSAIOS", "TESTES E ENSAIOS", 1, 1200, "TST0101", {"COM"}}}},
        {"S",
         {{"BOMBA", "BOMBEADOR", 1, 9800, "", {"", "38"}},
          {"MOTOR", "MOTOR SUBMERSO", 1, 9100, "", {"", "52", "15", "", "3500", "MS6-15", "21,5", "83", "0,85"}},
          {"CABO", "CABO ADICIONAL", 1, 3700, "", {"", "4X10MM2", "80"}}}},
        {"L",
         {{"BOMBA", "BOMBA DE POLPA", 1, 21800, "", {}},
          {"ACIONADOR", "MOTOR ELÉTRICO", 1, 29400, "MOT0175",
           {"225S/M", "SULMOTOR", "B3D", "IP55", "ELETRICO", "MOTOR CLIENTE", "F", "440", "75", "3", "4", "1750", "390"}},
          {"BASE", "BASE METÁLICA", 1, 5890, "BAS0202", {"ESTRUTURAL", "260"}}}},
    };
    return f;
}

// The proposal, its lines with their rows, drawings and tests, and the spare parts, in one
// transaction. `textos` keeps the texts the lines point to.
void geraProposta(const QSqlDatabase& db, std::deque<QByteArray>& textos)
{
    db::Transaction t(db);
    // Turns a temporary QString into a char pointer that outlives it. A deque does not move its
    // elements when it grows at the end, so the pointers handed out earlier stay good as long as
    // the caller keeps textos alive and unchanged.
    auto guarda = [&textos](const QString& s) { return textos.emplace_back(s.toUtf8()).constData(); };
    db::exec(db,
             QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_FANTASIA, CONTATO, DEPTO, "
                            "COD_COORDENADOR, COD_ORCAMENTISTA, NUM_SOLICITACAO_CLIENTE, NOME_PROJETO, STATUS, MOEDA, "
                            "NOME_PADRAO_UNITARIO, QUANTIDADE_ITENS, CLASSE_PROPOSTA, PERCENTO_EMBALAGEM, PERCENTO_FRETE, "
                            "PERCENTO_ENCARGOS_FINAN, PERCENTO_COMISSAO, PERCENTO_OUTROS) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'RE', 'R$', 'SI', ?, 'R', 0.02, 0.03, 0.01, 0.04, 0.01)"),
             {kChave.numero, kChave.versao, QStringLiteral("AGUAS DO VALE"), QStringLiteral("Paulo Rezende"),
              QStringLiteral("ENGENHARIA"), QStringLiteral("101"), QStringLiteral("1011"), QStringLiteral("RFQ-5050"),
              QStringLiteral("ETA Vale Norte - ampliação"), kLinhaPecas});
    const QString insDesenho = QStringLiteral(
        "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO, QTD_DESENHOS) "
        "VALUES (?, ?, ?, ?, ?)");
    const QString insTeste = QStringLiteral(
        "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE, TIPO_INSPECAO, "
        "DETALHE_INSPECAO) VALUES (?, ?, ?, ?, ?, ?)");
    const char* const desenhos[] = {"FOLHA DE DADOS DA BOMBA", "CURVAS CARACTERÍSTICAS - BOMBA", "PLANO DE FUNDAÇÃO",
                                    "LISTA DE PEÇAS DA BOMBA"};
    const char* const testes[][3] = {{"HIDROSTATICO", "C", "AGUA STD"}, {"PERFORMANCE", "S", "250"},
                                     {"VIBRACAO", "D", "STD"}, {"PINTURA", "C", "ADERENCIA"}};

    const std::vector<Familia>& fs = familias();
    demo::Linha primeira{};
    for (int linha = 1; linha <= kLinhasBomba; ++linha) {
        const Familia& f = fs[static_cast<size_t>((linha - 1) % fs.size())];
        const QString letra = QString::fromLatin1(f.letra);
        // The ordering makes the pick repeatable, and lines of the same family share one model and
        // size. If the family has no row, the two fallbacks below keep the line usable, for
        // example BENCH-H with size 100-200.
        const auto r = db::first(db,
                                 QStringLiteral("SELECT C.MODELO, C.TAMANHO FROM CONSTRUTIVOS C JOIN MODELO_BOMBAS M ON "
                                                "M.MODELO = C.MODELO WHERE M.TIPO_DATASHEET = ? ORDER BY C.MODELO, C.TAMANHO"),
                                 {letra});
        const QString modelo = r ? db::text(*r, QStringLiteral("MODELO")) : QStringLiteral("BENCH-") + letra;
        const QString tamanho = r ? db::text(*r, QStringLiteral("TAMANHO")) : QStringLiteral("100-200");
        // Takes the first combination listed for the model, or FF when the list is empty.
        const QString comb = db::apoio::combinacoesMateriais(db, modelo).value(0, QStringLiteral("FF"));
        // The multiples of five are also the lines of family L, so each L line is an alternative
        // to the S line just before it.
        const bool alternativa = linha % 5 == 0;
        const int i = linha - 1;
        demo::Linha l{linha,
                      f.letra,
                      "M",
                      alternativa ? "A" : "B",
                      alternativa ? linha - 1 : 0,
                      guarda(modelo),
                      guarda(tamanho),
                      guarda(comb),
                      guarda(QStringLiteral("P-%1%2").arg(letra).arg(100 + linha)),
                      1 + i % 3,
                      "ÁGUA BRUTA",
                      "Água limpa",
                      i % 2 ? 120.0 : 80.0,
                      1.0,
                      40 + 2.5 * i,
                      30.0 + i % 20,
                      9.5,
                      3.2,
                      3500,
                      72.5,
                      25000.0 + 500 * i,
                      f.escopo};
        if (linha == 1)
            l.vinculo = "50";
        demo::linhaComFamilia(db, kChave.numero, kChave.versao, l);
        // Kept because the spare-parts line is generated from it after the loop. Its char pointers
        // still lead into textos.
        if (linha == 1)
            primeira = l;
        // The bound is the length of both desenhos and testes, so a change to either array has to
        // change it too. Each line gets four drawings, in quantities 1, 2, 3 and 1, and four
        // tests: 392 rows over the 49 lines.
        for (int k = 0; k < 4; ++k) {
            db::exec(db, insDesenho, {kChave.numero, kChave.versao, linha, QString::fromUtf8(desenhos[k]), 1 + k % 3});
            db::exec(db, insTeste,
                     {kChave.numero, kChave.versao, linha, QString::fromUtf8(testes[k][0]), QString::fromUtf8(testes[k][1]),
                      QString::fromUtf8(testes[k][2])});
        }
    }
    demo::sobressalentes(db, kChave.numero, kChave.versao, kLinhaPecas, primeira,
                         {{"ROTOR", "ASTM A743 CF8M", 2, 2380, 1.2, 0.05},
                          {"ANÉIS DE DESGASTE (JOGO)", "AISI 316", 2, 540},
                          {"LUVA PROTETORA DO EIXO", "AISI 420", 2, 460},
                          {"ROLAMENTOS (JOGO)", "", 4, 310},
                          {"SELO MECÂNICO (CONJUNTO)", "CARB.SIL.", 1, 1850, 1.1},
                          {"JUNTAS (JOGO)", "PTFE", 4, 85}},
                         "1");
    // Reached only when no insert has thrown; until here nothing of the proposal is committed.
    t.commit();
}

// A text of several pages: numbered paragraphs of a sentence repeated.
rtf::Documento textoLongo(const QString& titulo)
{
    // Sixty paragraphs numbered after the title, such as "Escopo.1 - ..." to "Escopo.60 - ...",
    // joined by line breaks and converted to a rich-text document.
    QStringList paragrafos;
    for (int i = 1; i <= 60; ++i)
        paragrafos << QStringLiteral("%1.%2 - %3").arg(titulo).arg(i).arg(QStringLiteral(
                          "Fornecimento conforme especificação técnica do cliente, com materiais e ensaios indicados "
                          "na folha de dados e no plano de controle da qualidade. "));
    return rtf::dePlano(paragrafos.join(QLatin1Char('\n')));
}

// The timings of one part. montagem covers the layout alone and pdf covers layout plus file
// writing, so the two overlap and must not be added. paginas stays 0 for a part that has nothing
// to print.
struct Medida {
    Tempos montagem{}, pdf{};
    std::size_t paginas = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    impressao::iniciaRecursosImpressao();
    const bench::BancoBench banco(QStringLiteral("bench_proposta_completa"));
    // The database has to be open before the demo content is created in it and the proposal is
    // generated on top.
    if (!banco.aberto())
        return 1;
    banco.cria();
    const QSqlDatabase db = banco.db();
    std::deque<QByteArray> textos;
    const QString pasta = QDir(banco.pasta()).filePath(QStringLiteral("rtf"));
    documentos::EntradaParte entrada;
    try {
        geraProposta(db, textos);
        // Reads the proposal back from the database, so it has to follow the generation.
        entrada.ctx = documentos::contextoDaProposta(db, kChave, 0, 1);
        auto dicionario = Dicionario::le(db);
        // The dictionary handle is captured by value because the local variable ends with this try
        // block, while entrada is used by the layouts further down.
        entrada.traduz = [dicionario](const QString& t) { return dicionario->traduz(t, 0); };
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "cannot generate the proposal: %s\n", qPrintable(e.aviso().texto()));
        return 1;
    }
    // The defaults are put in the folder before the loop reads and replaces texts there.
    documentos::instalaPadroes(pasta);
    using T = documentos::TextoProposta;
    // For each kind of text, the current one is read first, since its proprio value is an argument
    // of the call that then stores the long text in its place. The title of the generated text is
    // the name of the text's subfolder.
    for (T t : {T::ComplCom, T::EscopoFor, T::TermoGar, T::Notas1, T::Notas2, T::ComplTec, T::PlanoPinHV1,
                T::PlanoPinHV2, T::PlanoPinB, T::PlanoPinS})
        documentos::gravaTexto(db, pasta, t, kChave, textoLongo(documentos::subpastaTexto(t)),
                               documentos::leTexto(db, pasta, t, kChave).proprio);

    // p refers to the parts inside entrada.ctx, so this assignment also changes what the layouts
    // receive. It has to come before the document lists below are worked out from p. The values go
    // by position.
    documentos::PartesProposta& p = entrada.ctx.partes;
    p = {true, true, true, true, true, true, true, true, true, true, true, true, true, true};
    entrada.ctx.precoMotorSeparado = true;
    entrada.pasta = pasta;
    entrada.hoje = relogio::hoje();
    entrada.escopo = textoLongo(QStringLiteral("Escopo"));
    entrada.anexosCom = documentos::anexosComerciaisPadrao();
    for (int i = 1; i <= 15; ++i)
        entrada.anexosTec << QStringLiteral("Anexo técnico %1").arg(i);
    entrada.notas = textoLongo(QStringLiteral("Notas")).textoPlano();
    entrada.desvios = QStringLiteral("Sem desvios.");

    // The command line arrives in the local 8-bit encoding, so a folder name with accents needs
    // this conversion. Without an argument the PDFs go to the benchmark's own folder.
    const QString saida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : banco.pasta();
    // Both document lists are made once, outside the timed runs, and the layout functions below
    // use them by reference.
    const auto comerciais = documentos::documentosComerciais(p);
    // Every painting plan, as a proposal with lines of every family prints them.
    const auto tecnicos = documentos::documentosTecnicos(
        p, {documentos::PlanoPintura::HV1, documentos::PlanoPintura::HV2, documentos::PlanoPintura::S,
            documentos::PlanoPintura::B});
    const impressao::MedidorImpressao* medidor = &impressao::medidorImpressao();
    // One output to measure. Calling monta lays the part out again from the database each time, so
    // repeated runs repeat the full work. The functions hold references to locals of main and must
    // not outlive them.
    struct Parte {
        const char* nome;
        QString arquivo;
        std::function<relatorio::Documento()> monta;
        Medida medida;
    };
    std::vector<Parte> partes = {
        {"commercial part", QDir(saida).filePath(QStringLiteral("parte_comercial.pdf")),
         [&] { return documentos::parteComercial(db, entrada, comerciais, medidor); }, {}},
        {"technical part", QDir(saida).filePath(QStringLiteral("parte_tecnica.pdf")),
         [&] { return documentos::parteTecnica(db, entrada, tecnicos, medidor); }, {}},
        {"data sheets", QDir(saida).filePath(QStringLiteral("folhas_de_dados.pdf")),
         [&] { return documentos::compostoFolhas(db, entrada.ctx, medidor); }, {}},
    };
    const int vezes = 3;
    bool ok = true;
    try {
        // Taken by reference because the timings are stored in the elements and printed later.
        for (Parte& parte : partes) {
            // Each run overwrites the page count, so the last one stays.
            parte.medida.montagem = mede([&] { parte.medida.paginas = parte.monta().paginas.size(); }, vezes);
            // The document is built again inside the timed function, so this figure includes the
            // layout. If the layout takes 40 ms and this 55 ms, about 15 ms went into the file.
            parte.medida.pdf = mede(
                [&] {
                    const relatorio::Documento doc = parte.monta();
                    // The previous ok comes last so that a failed run does not stop later ones
                    // from being saved: with it first, the && would skip the call. Once false, it
                    // stays false. An empty document writes no file and counts as success.
                    ok = (doc.vazio() || impressao::salvaDocumentoPdf(parte.arquivo, doc)) && ok;
                },
                vezes);
        }
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "cannot build the documents: %s\n", qPrintable(e.aviso().texto()));
        return 1;
    }
    // Tested after the three parts have run, so a failed file ends the program before any timing
    // is printed.
    if (!ok) {
        std::fprintf(stderr, "cannot write the PDF files in %s\n", qPrintable(saida));
        return 1;
    }

    std::printf("proposal %s: %d lines (%d pump lines of the families H, V, B, S, L and a spare-parts line), "
                "%d runs each\n",
                qPrintable(kChave.numero), kLinhaPecas, kLinhasBomba, vezes);
    // Sums the layout-plus-PDF figures alone, since adding the layout figures would count that
    // work twice. The total median is a sum of the parts' medians, not the median of complete
    // runs.
    Tempos total{};
    std::size_t paginas = 0;
    for (const Parte& parte : partes) {
        std::printf("  %-17s laid out:        min %9.2f ms   median %9.2f ms   (%zu pages)\n", parte.nome,
                    parte.medida.montagem.minimo, parte.medida.montagem.mediana, parte.medida.paginas);
        std::printf("  %-17s laid out + PDF:  min %9.2f ms   median %9.2f ms\n", parte.nome, parte.medida.pdf.minimo,
                    parte.medida.pdf.mediana);
        total.minimo += parte.medida.pdf.minimo;
        total.mediana += parte.medida.pdf.mediana;
        paginas += parte.medida.paginas;
    }
    std::printf("  %-17s laid out + PDF:  min %9.2f ms   median %9.2f ms   (%zu pages)\n", "complete proposal",
                total.minimo, total.mediana, paginas);
    // The paths are listed just when the user named a folder, and a part without pages is left out
    // because no file was written for it.
    if (argc > 1)
        for (const Parte& parte : partes)
            if (parte.medida.paginas > 0)
                std::printf("written: %s\n", qPrintable(parte.arquivo));
    return 0;
}
