// The print commands of the complete-proposal form, the preview of a proposal's lines and the
// manual fax cover: item commands without an item stop before any dialog, a model without curves
// says so and prints nothing, the preview shows one page per line (or the picked one), the manual
// cover prints one page. With VORTIGA_CAPTURAS the pages are saved as pictures.
#include "db/Sql.h"
#include "documents/Completa.h"
#include "documents/Consulta.h"
#include "documents/Estradas.h"
#include "print/Impressao.h"
#include "print/Relatorios.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/Insercao.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;
using documentos::TfCompleta;

class TstComandosCompleta : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    std::vector<relatorio::Documento> vistos;

    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        teste::inserePropostas(d, {{"T891", "0", "RE", "101", "101"}, {"T891", "1", "RE", "101", "101"}});
        teste::insere(d, QStringLiteral("MODELO_BOMBAS"),
                      {{QStringLiteral("MODELO"), QStringLiteral("KT-SEM")},
                       {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("H")},
                       {QStringLiteral("COM_CURVA"), QStringLiteral("N")}});
        teste::insereLinhas(d, QStringLiteral("T891"), QStringLiteral("KT-SEM"),
                            {{"1", 1, "H", "A"}, {"1", 2, "V", "M"}, {"1", 3, "E", "A"}, {"0", 1, "L", "A"}});
        for (int i = 0; i < 30; ++i)
            teste::insere(d, QStringLiteral("ACESSORIO_LIN_PROPOSTA"),
                          {{QStringLiteral("NUM_PROPOSTA"), QStringLiteral("T891")},
                           {QStringLiteral("VERSAO_PROPOSTA"), QStringLiteral("1")},
                           {QStringLiteral("LINHA_PROPOSTA"), 1},
                           {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("H")},
                           {QStringLiteral("ACESSORIO_PARA_BOMBA"), QStringLiteral("ACESSÓRIO %1").arg(i + 1)}});
    }

    std::unique_ptr<TfCompleta> form(int item)
    {
        auto f = std::make_unique<TfCompleta>();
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
        documentos::defineVisualizadorConsulta(
            [this](QWidget*, const relatorio::Documento& doc) { vistos.push_back(doc); });
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        vistos.clear();
    }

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
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("nada.pdf")), true, &dialogos);
        auto f = form(0);
        // The drawings list stays disabled until an item is picked; the curve commands say why.
        QVERIFY(!f->acaoMenu(QStringLiteral("ListadeDesenhos1"))->isEnabled());
        for (const char* acao : {"CurvaCaracterstica1", "CurvadoSistema1"})
            f->acaoMenu(QString::fromLatin1(acao))->trigger();
        QCOMPARE(dialogos, 0);
        const QString escolha = QStringLiteral("Escolha o item a imprimir.");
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
        todas->btnVisualizar->click();
        QCOMPARE(int(vistos.size()), 1);
        QCOMPARE(int(vistos[0].paginas.size()), 3);
        auto uma = form(2);
        uma->btnVisualizar->click();
        QCOMPARE(int(vistos.size()), 2);
        QCOMPARE(int(vistos[1].paginas.size()), 1);
        QCOMPARE(vistos[1].paginas[0].texto(QStringLiteral("qrlItem")), QStringLiteral("Item: 2"));
        QVERIFY(mensagens.empty());
        for (quint8 idioma : {quint8(0), quint8(1), quint8(2)}) {
            const auto doc = documentos::TfConsulta_Prop(nullptr, {QStringLiteral("T891"), QStringLiteral("1")}, 0, idioma);
            QVERIFY(doc.has_value());
            const QString pdf = pasta.filePath(QStringLiteral("consulta_%1_%2.pdf").arg(idioma).arg(QString::fromStdString(backend)));
            QVERIFY(impressao::salvaDocumentoPdf(pdf, *doc));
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
        QFile::remove(pdf);
        int dialogos = 0;
        teste::imprimeEmPdf(pdf, false, &dialogos);
        QCOMPARE(documentos::imprimeCapaFaxManual(nullptr, {QStringLiteral("T891"), QStringLiteral("1")}),
                 impressao::Resultado::Cancelado);
        QVERIFY(!QFile::exists(pdf));
        teste::imprimeEmPdf(pdf, true, &dialogos);
        QCOMPARE(documentos::imprimeCapaFaxManual(nullptr, {QStringLiteral("T891"), QStringLiteral("1")}),
                 impressao::Resultado::Impresso);
        QCOMPARE(dialogos, 2);
        QCOMPARE(teste::paginasPdf(pdf), 1);
        teste::capturaPdf(pdf, QStringLiteral("capa_manual"), 60);
    }
};

QTEST_MAIN(TstComandosCompleta)
#include "tst_comandos_completa.moc"
