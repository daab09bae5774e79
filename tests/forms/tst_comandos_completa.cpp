// The print commands of the complete-proposal form, the preview of a proposal's lines and the
// manual fax cover: item commands without an item stop before any dialog, a model without curves
// says so and prints nothing, the preview shows one page per line (or the picked one), the manual
// cover prints one page. With VORTIGA_CAPTURAS the pages are saved as pictures.
#include "db/Sql.h"
#include "documents/Completa.h"
#include "documents/Consulta.h"
#include "documents/CurvaProposta.h"
#include "documents/Estradas.h"
#include "print/Impressao.h"
#include "print/Relatorios.h"
#include "print/Tela.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/Insercao.h"
#include "translation/Dicionario.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>

using namespace vortiga;
using documentos::TfCompleta;

namespace {
// The longest text a query gives.
QString maisLongo(const QSqlDatabase& d, const char* sql)
{
    // Starts empty and is replaced only by a strictly longer text, so the first of several equally
    // long values is kept and a query without rows gives an empty string.
    QString r;
    QSqlQuery q(d);
    // A failed query stops the whole program here, because returning an empty string would make it
    // look like a table without rows.
    if (!q.exec(QString::fromLatin1(sql)))
        qFatal("%s", qPrintable(q.lastError().text()));
    while (q.next())
        if (q.value(0).toString().size() > r.size())
            r = q.value(0).toString();
    return r;
}
} // namespace

// Each test opens its own database for the backend of its data row, drives the form, and then
// reads the two lists that collect what the program showed: mensagens for message boxes and vistos
// for previews. Both lists are emptied before every row, so the counts compared in a test belong
// to that row alone.
class TstComandosCompleta : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    // One folder serves the whole run, so files written for one backend are still there when the
    // next backend's row runs.
    QTemporaryDir pasta;
    std::vector<relatorio::Documento> vistos;

    // Fills the database with proposal T891 in versions 0 and 1. Version 1 has items 1, 2 and 3
    // and version 0 a single line, so a preview with three pages also shows that version 1 was the
    // one read.
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        teste::inserePropostas(d, {{"T891", "0", "RE", "101", "101"}, {"T891", "1", "RE", "101", "101"}});
        // The only model on these lines is marked as having no curves, which is what makes both
        // curve commands answer with a message in modeloSemCurva.
        teste::insere(d, QStringLiteral("MODELO_BOMBAS"),
                      {{QStringLiteral("MODELO"), QStringLiteral("KT-SEM")},
                       {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("H")},
                       {QStringLiteral("COM_CURVA"), QStringLiteral("N")}});
        teste::insereLinhas(d, QStringLiteral("T891"), QStringLiteral("KT-SEM"),
                            {{"1", 1, "H", "A"}, {"1", 2, "V", "M"}, {"1", 3, "E", "A"}, {"0", 1, "L", "A"}});
        // Thirty accessories on item 1 make its page a full one. The page counts in visualiza
        // still expect one page per line, so they also check that this long list does not spill
        // onto a second page.
        for (int i = 0; i < 30; ++i)
            teste::insere(d, QStringLiteral("ACESSORIO_LIN_PROPOSTA"),
                          {{QStringLiteral("NUM_PROPOSTA"), QStringLiteral("T891")},
                           {QStringLiteral("VERSAO_PROPOSTA"), QStringLiteral("1")},
                           {QStringLiteral("LINHA_PROPOSTA"), 1},
                           {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("H")},
                           {QStringLiteral("ACESSORIO_PARA_BOMBA"), QStringLiteral("ACESSÓRIO %1").arg(i + 1)}});
    }

    // Opens the form on T891, with the given item picked when it is above 0 and with no item
    // picked when it is 0. The proposal is chosen first, then the item within it.
    std::unique_ptr<TfCompleta> form(int item)
    {
        auto f = std::make_unique<TfCompleta>();
        // The unique_ptr owns the form, so Qt must not delete it on close as well; otherwise it
        // would be freed twice.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        teste::escolhe(f->cbNum_Proposta, QStringLiteral("T891"));
        if (item > 0)
            teste::escolhe(f->cbLinha_Proposta, QString::number(item));
        else
            f->cbLinha_Proposta->setCurrentIndex(-1);
        return f;
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
        // Previews land in vistos in the order they are asked for instead of going to a viewer.
        // The handler is set once and stays for every test.
        documentos::defineVisualizadorConsulta(
            [this](QWidget*, const relatorio::Documento& doc) { vistos.push_back(doc); });
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        vistos.clear();
    }

    // Qt Test runs this after every data row, even when a check returned early. The forms are
    // locals of the tests, so they are gone before the database is dropped here.
    void cleanup()
    {
        impressao::defineTratadorConfiguracao(nullptr);
        banco.reset();
    }

    void itemAntesDeQualquerDialogo_data() { teste::linhasBanco(); }
    void itemAntesDeQualquerDialogo()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        int dialogos = 0;
        // The true makes the print dialog count as accepted and false as cancelled, as capaManual
        // shows with both. The counter records how many dialogs came up, so 0 at the end proves
        // the commands stopped earlier.
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("nada.pdf")), true, &dialogos);
        auto f = form(0);
        // The drawings list stays disabled until an item is picked; the curve commands say why.
        QVERIFY(!f->acaoMenu(QStringLiteral("ListadeDesenhos1"))->isEnabled());
        for (const char* acao : {"CurvaCaracterstica1", "CurvadoSistema1"})
            f->acaoMenu(QString::fromLatin1(acao))->trigger();
        QCOMPARE(dialogos, 0);
        const QString escolha = QStringLiteral("Escolha o item a imprimir.");
        // One message for each of the two commands, in the order they were triggered.
        QCOMPARE(teste::textosMensagens(mensagens), (QStringList{escolha, escolha}));
    }

    void modeloSemCurva_data() { teste::linhasBanco(); }
    void modeloSemCurva()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        int dialogos = 0;
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("curva.pdf")), true, &dialogos);
        auto f = form(1);
        f->acaoMenu(QStringLiteral("CurvaCaracterstica1"))->trigger();
        f->acaoMenu(QStringLiteral("CurvadoSistema1"))->trigger();
        QCOMPARE(dialogos, 0);
        const QString sem = QStringLiteral("O modelo KT-SEM não tem curvas características: o item 1 não tem página de curva.");
        QCOMPARE(teste::textosMensagens(mensagens), (QStringList{sem, sem}));
    }

    void visualiza_data() { teste::linhasBanco(); }
    void visualiza()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto todas = form(0);
        // With no item picked the preview covers the whole proposal, one page for each of the
        // three lines.
        todas->btnVisualizar->click();
        QCOMPARE(int(vistos.size()), 1);
        QCOMPARE(int(vistos[0].paginas.size()), 3);
        auto uma = form(2);
        uma->btnVisualizar->click();
        QCOMPARE(int(vistos.size()), 2);
        // vistos still holds the first preview at index 0, so the one for item 2 is at index 1.
        QCOMPARE(int(vistos[1].paginas.size()), 1);
        QCOMPARE(vistos[1].paginas[0].texto(QStringLiteral("qrlItem")), QStringLiteral("Item: 2"));
        QVERIFY(mensagens.empty());
        for (quint8 idioma : {quint8(0), quint8(1), quint8(2)}) {
            const auto doc = documentos::TfConsulta_Prop(nullptr, {QStringLiteral("T891"), QStringLiteral("1")}, 0, idioma);
            QVERIFY(doc.has_value());
            const QString pdf = pasta.filePath(QStringLiteral("consulta_%1_%2.pdf").arg(idioma).arg(QString::fromStdString(backend)));
            QVERIFY(impressao::salvaDocumentoPdf(pdf, *doc));
            // Counts the pages of the written PDF too, since the document's own page list does not
            // prove how many pages the file ends up with.
            QCOMPARE(teste::paginasPdf(pdf), 3);
            teste::capturaPdf(pdf, QStringLiteral("consulta_%1").arg(idioma), 60);
        }
    }

    void capaManual_data() { teste::linhasBanco(); }
    void capaManual()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = pasta.filePath(QStringLiteral("capa_manual.pdf"));
        // The same file name is used for every backend, so a cover left by the previous row would
        // make the check after the cancelled print fail.
        QFile::remove(pdf);
        int dialogos = 0;
        teste::imprimeEmPdf(pdf, false, &dialogos);
        QCOMPARE(documentos::imprimeCapaFaxManual(nullptr, {QStringLiteral("T891"), QStringLiteral("1")}),
                 impressao::Resultado::Cancelado);
        QVERIFY(!QFile::exists(pdf));
        teste::imprimeEmPdf(pdf, true, &dialogos);
        QCOMPARE(documentos::imprimeCapaFaxManual(nullptr, {QStringLiteral("T891"), QStringLiteral("1")}),
                 impressao::Resultado::Impresso);
        // The same counter is passed to both set-ups and never reset, so it counts the cancelled
        // dialog and the accepted one.
        QCOMPARE(dialogos, 2);
        QCOMPARE(teste::paginasPdf(pdf), 1);
        teste::capturaPdf(pdf, QStringLiteral("capa_manual"), 60);
    }

    // The header of a line's curve page in every print language, with the program's dictionary and
    // the longest values a line can hold, laid out as the printer's fonts measure it: no text runs
    // into the next one on its line and every text ends inside the frame. The caption of the
    // customer's project reads "Project:" in English.
    void cabecalhoCurvaSemTextosSobrepostos_data() { teste::linhasBanco(); }
    void cabecalhoCurvaSemTextosSobrepostos()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QSqlDatabase d = banco->db();
        const auto dic = Dicionario::daConexao(d);
        // A page of the printer canvas at 600 dpi measures each text in the font it was written in.
        QImage pagina(8, 8, QImage::Format_RGB32);
        // QImage takes its resolution in dots per metre: 600 / 0.0254 = 23622.05, rounded to
        // 23622. The image can be tiny because texts are only measured on it, never painted.
        const int ppm = int(std::lround(impressao::kDpiTela / 0.0254));
        pagina.setDotsPerMeterX(ppm);
        pagina.setDotsPerMeterY(ppm);
        QPainter pintor(&pagina);
        impressao::Tela tela(pintor);
        // Each recorded text carries its own font, which has to be set on the canvas before
        // measuring; otherwise the width would come from the font of the text measured before it.
        const auto largura = [&tela](const curvas::CanvasGravador::Comando& c) {
            tela.defineNomeFonte(c.estado.nomeFonte);
            tela.defineTamanhoFonte(c.estado.tamanhoFonte);
            tela.defineEstiloFonte(c.estado.estiloFonte);
            return tela.tamanhoTexto(c.texto).width();
        };

        documentos::CabecalhoCurva c;
        c.numero = QStringLiteral("503TS00001");
        c.sRef = QStringLiteral("RFQ-2024-000123-REV3");
        c.projeto = QStringLiteral("Ampliação da Adutora do Sul II");
        c.item = QStringLiteral("999");
        c.tag = QStringLiteral("B-101A/B/C - Recalque Reservat");
        c.bomba = maisLongo(d, "SELECT MODELO || ' ' || TAMANHO FROM CURVA_BOMBA");
        c.unidadeVazao = maisLongo(d, "SELECT Q_ORIGEM FROM PADROES_UNITARIOS");
        c.unidadeAltura = maisLongo(d, "SELECT H_ORIGEM FROM PADROES_UNITARIOS");
        c.rotacao = QStringLiteral("3600");
        c.unidadeViscosidade = QStringLiteral("SSU");
        c.fatores = true;
        // An empty value would take no room and let the overlap checks pass without testing
        // anything.
        QVERIFY(!c.bomba.isEmpty() && !c.unidadeVazao.isEmpty() && !c.unidadeAltura.isEmpty());
        for (const quint8 idioma : {quint8(Portugues), quint8(Espanhol), quint8(Ingles)}) {
            const QChar dec = idioma == Ingles ? QLatin1Char('.') : QLatin1Char(',');
            // Sample numbers are written with a comma and changed to the language's decimal sign:
            // "12345,67" becomes "12345.67" in English and stays as it is in the other two.
            const auto n = [dec](const char* t) { return QString::fromLatin1(t).replace(QLatin1Char(','), dec); };
            c.decimal = dec;
            c.vazao = n("12345,67");
            c.altura = n("1234,56");
            c.npsh = n("12,50");
            c.viscosidade = n("1500,00");
            c.diametro = n("262,5/250,5");
            c.fq = c.fr = c.fh1 = c.fh2 = c.fh3 = c.fh4 = n("0,950");

            curvas::CanvasGravador g;
            g.defineMedida(impressao::medidaTela());
            desenhaCabecalhoCurva(g, c, [&dic, idioma](const QString& t) { return dic->traduz(t, idioma); });
            // The pointers refer to the recorder's own command list, so nothing more may be drawn
            // on g while this map is in use.
            std::map<int, std::vector<const curvas::CanvasGravador::Comando*>> linhas; // by height
            for (const auto& t : g.comandos())
                if (t.tipo == curvas::CanvasGravador::Tipo::Texto)
                    linhas[t.oy1].push_back(&t);
            // Texts share a line only when their heights are exactly equal. One moved by a single
            // unit would form a seventh group and escape the comparison with its neighbours, so
            // the count is checked first.
            QCOMPARE(linhas.size(), std::size_t(6));
            for (auto& [y, textos] : linhas) {
                // The neighbour check needs the texts from left to right, whatever order they were
                // drawn in.
                std::sort(textos.begin(), textos.end(), [](auto a, auto b) { return a->ox1 < b->ox1; });
                for (std::size_t i = 0; i < textos.size(); ++i) {
                    const int fim = textos[i]->ox1 + largura(*textos[i]);
                    const QString onde = QStringLiteral("language %1, line %2: \"%3\" ends at %4")
                                             .arg(idioma).arg(y).arg(textos[i]->texto).arg(fim);
                    QVERIFY2(textos[i]->ox1 > 200, qPrintable(onde));
                    QVERIFY2(fim < 4650, qPrintable(onde));
                    // The last text on a line has no neighbour and is held only by the right
                    // limit. The comparison is strict: a text ending at 1000 fails if the next
                    // begins at 1000.
                    if (i + 1 < textos.size())
                        QVERIFY2(fim < textos[i + 1]->ox1,
                                 qPrintable(onde + QStringLiteral(", \"%1\" begins at %2")
                                                       .arg(textos[i + 1]->texto)
                                                       .arg(textos[i + 1]->ox1)));
                }
            }
            const QString projeto = QString::fromUtf8(idioma == Ingles     ? "Project:"
                                                      : idioma == Espanhol ? "Proyecto:"
                                                                           : "Projeto:");
            QVERIFY2(g.textoIgual(projeto), qPrintable(projeto));
            QVERIFY(!g.textoIgual(QStringLiteral("Design:")));
        }
    }
};

// The class is declared in this source file, so the moc output has to be included after it for its
// slots to be found and linked.
QTEST_MAIN(TstComandosCompleta)
#include "tst_comandos_completa.moc"
