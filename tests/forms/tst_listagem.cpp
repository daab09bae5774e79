// The designer's listing from the project form's listing layout: one printer set-up per listing;
// the complete listing prints the line's data sheet and then the curve sheet in that one job; a
// model without curves gets no curve sheet; Cancel prints nothing and says nothing; the simplified
// listing prints on the printer of its one set-up; a login without a project, or a project
// without its line, is told so before any dialog.
#include "db/Sql.h"
#include "proposals/Projeto.h"
#include "print/Impressao.h"
#include "selection/RegPropCliente.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/RadioGroup.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;
using selecao::TfRegPropCliente;

using teste::paginasPdf;

namespace {

// Every backend with both kinds of listing: columns "backend" and "completa".
void linhasBancoETipo()
{
    QTest::addColumn<std::string>("backend");
    QTest::addColumn<bool>("completa");
    for (const std::string& b : teste::backends()) {
        QTest::newRow((b + "-completa").c_str()) << b << true;
        QTest::newRow((b + "-simplificada").c_str()) << b << false;
    }
}

} // namespace

class TstListagem : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    QStringList arquivos; // the file each printer set-up chose, in order

    // The login's project with line 1 of a horizontal pump whose model has (or has not) curves.
    void projeto(const std::string& backend, bool comCurva)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        propostas::Projeto p;
        p.nome = QStringLiteral("Usina Azul");
        p.contato = QStringLiteral("Ana Lima");
        p.referencia = QStringLiteral("RFQ-12");
        p.data = QDate(2024, 5, 6);
        // The server's database registers its own user only: the login of the session is added.
        if (db::scalar(d, "SELECT COUNT(*) FROM USUARIO WHERE LOGIN_USUARIO = ?", {sessao().Usuario_Logado}).toInt() == 0)
            db::exec(d, "INSERT INTO USUARIO (LOGIN_USUARIO, COD_USUARIO, CARGO_USUARIO) VALUES (?, '1', 'A')",
                     {sessao().Usuario_Logado});
        QCOMPARE(propostas::gravaProjeto(d, sessao().Usuario_Logado, p).mensagem.texto(), QString());
        const QString versao = propostas::versaoProjeto(d, sessao().Usuario_Logado).value_or(QString());
        QVERIFY(!versao.isEmpty());
        db::exec(d, "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'SI' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                 {propostas::kNumProjeto, versao});
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, "
                 "MODELO, TAMANHO, TAG, FREQUENCIA, ROTACAO_CURVA, ROTACAO_NOMINAL, VAZAO_NOMINAL, "
                 "ALTURA_MANOMETRICA_TOTAL, QC, NPSH_REQUERIDO, VISCOSIDADE, VISCOSIDADE_UNIDADE, FQ, FR, FH1, FH2, FH3, "
                 "FH4) VALUES (?, ?, 1, 'H', 'A', 'WQB-ETA', '80-200', 'B-101', '60', 3500, 3500, 100, 55, 100, 4.2, 20, "
                 "'cSt', 0.95, 0.9, 0.98, 0.97, 0.96, 0.955)",
                 {propostas::kNumProjeto, versao});
        db::exec(d,
                 "INSERT INTO HORIZONTAL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                 "ROTOR_DIA_PROJ_INT_HOR, ROTOR_DIA_PROJ_EXT_HOR) VALUES (?, ?, 1, 'H', 195, 200)",
                 {propostas::kNumProjeto, versao});
        db::exec(d, "UPDATE MODELO_BOMBAS SET COM_CURVA = ? WHERE MODELO = 'WQB-ETA'",
                 {comCurva ? QStringLiteral("S") : QStringLiteral("N")});
    }

    // Each printer set-up answers `respostas[i]` (true: OK) and prints to a file of its own.
    void dialogos(const QString& prefixo, const QList<bool>& respostas)
    {
        arquivos.clear();
        impressao::defineTratadorConfiguracao([this, prefixo, respostas](QWidget*, QPrinter& p) {
            const int i = int(arquivos.size());
            const QString arquivo = pasta.filePath(QStringLiteral("%1-%2.pdf").arg(prefixo).arg(i + 1));
            QFile::remove(arquivo);
            arquivos << arquivo;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(arquivo);
            return respostas.value(i, false);
        });
    }

    std::unique_ptr<TfRegPropCliente> formListagem(bool completa, bool laser)
    {
        auto f = std::make_unique<TfRegPropCliente>(nullptr);
        f->layoutListagem();
        f->show();
        f->rgTipo->setItemIndex(completa ? 1 : 0);
        f->rgImpressora->setItemIndex(laser ? 1 : 0);
        return f;
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
    }

    void cleanup()
    {
        impressao::defineTratadorConfiguracao(nullptr);
        banco.reset();
    }

    void completaFolhaECurva_data() { teste::linhasBancoEIdioma(); }
    void completaFolhaECurva()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        projeto(backend, true);
        // The listing prints in the print language as last chosen.
        sessao().Idioma_Impressao = quint8(idioma);
        const QString prefixo = QStringLiteral("completa-%1-%2").arg(QString::fromStdString(backend)).arg(idioma);
        dialogos(prefixo, {true, true});
        auto f = formListagem(true, idioma != 1);
        f->btnImprimir->click();
        // One set-up: the data sheet and the curve sheet in its one file.
        QCOMPARE(arquivos.size(), 1);
        QVERIFY(QFile::exists(arquivos[0]));
        QCOMPARE(paginasPdf(arquivos[0]), 2);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Folha de Dados enviada à impressora."});
        QCOMPARE(sessao().Idioma_Impressao, quint8(idioma));
        teste::capturaPdf(arquivos[0], QStringLiteral("listagem_") + QString::number(idioma), 60);
    }

    void semCurvaSoAFolha_data() { teste::linhasBanco(); }
    void semCurvaSoAFolha()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        projeto(backend, false);
        dialogos(QStringLiteral("semcurva-") + QString::fromStdString(backend), {true, true});
        auto f = formListagem(true, true);
        f->btnImprimir->click();
        QCOMPARE(arquivos.size(), 1);
        QVERIFY(QFile::exists(arquivos[0]));
        QCOMPARE(paginasPdf(arquivos[0]), 1);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{"Folha de Dados enviada à impressora."});
    }

    void semProjetoDiz_data() { linhasBancoETipo(); }
    void semProjetoDiz()
    {
        QFETCH(std::string, backend);
        QFETCH(bool, completa);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        sessao().Usuario_Logado = QStringLiteral("Convidado"); // a login that owns no project version
        dialogos(QStringLiteral("semprojeto-") + QString::fromStdString(backend), {true, true});
        auto f = formListagem(completa, true);
        f->btnImprimir->click();
        // The reason first, and no dialog at all.
        QCOMPARE(arquivos.size(), 0);
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{"A listagem não foi impressa: este login não tem projeto gravado."});
    }

    void projetoSemLinhaDiz_data() { linhasBancoETipo(); }
    void projetoSemLinhaDiz()
    {
        QFETCH(std::string, backend);
        QFETCH(bool, completa);
        EXIGE_BANCO(backend);
        projeto(backend, true);
        db::exec(banco->db(), "DELETE FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {propostas::kNumProjeto});
        db::exec(banco->db(), "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {propostas::kNumProjeto});
        dialogos(QStringLiteral("semlinha-") + QString::fromStdString(backend), {true, true});
        auto f = formListagem(completa, true);
        f->btnImprimir->click();
        // The project's missing line is named before any dialog; the fax page is not blamed.
        QCOMPARE(arquivos.size(), 0);
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{"A listagem não foi impressa: o projeto não tem item gravado."});
    }

    void falhaDoBancoNaFolha_data() { teste::linhasBanco(); }
    void falhaDoBancoNaFolha()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        projeto(backend, true);
        // The sheet cannot read its catalogue row: no file, a message, and no curve page after it.
        db::exec(banco->db(), "ALTER TABLE CONSTRUTIVOS RENAME TO CONSTRUTIVOS_FORA");
        dialogos(QStringLiteral("falha-") + QString::fromStdString(backend), {true, true});
        auto f = formListagem(true, true);
        f->btnImprimir->click();
        QCOMPARE(arquivos.size(), 1);
        for (const QString& a : arquivos) {
            QVERIFY2(!QFile::exists(a), qPrintable(a));
            QVERIFY2(!QFile::exists(a + QStringLiteral(".parcial")), qPrintable(a));
        }
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().first, ui::TipoMensagem::Erro);
        QVERIFY(mensagens.first().second.startsWith(QStringLiteral("A folha de dados não foi impressa:")));
        db::exec(banco->db(), "ALTER TABLE CONSTRUTIVOS_FORA RENAME TO CONSTRUTIVOS");
    }

    void canceladoNaoImprime_data() { linhasBancoETipo(); }
    void canceladoNaoImprime()
    {
        QFETCH(std::string, backend);
        QFETCH(bool, completa);
        EXIGE_BANCO(backend);
        projeto(backend, true);
        dialogos(QStringLiteral("cancelado-") + QString::fromStdString(backend), {false});
        auto f = formListagem(completa, true);
        f->btnImprimir->click();
        // One dialog, nothing printed, no message.
        QCOMPARE(arquivos.size(), 1);
        QVERIFY2(!QFile::exists(arquivos[0]), qPrintable(arquivos[0]));
        QVERIFY(mensagens.isEmpty());
    }

    void simplificadaNoArquivoDoDialogo_data() { teste::linhasBanco(); }
    void simplificadaNoArquivoDoDialogo()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        projeto(backend, true);
        dialogos(QStringLiteral("simplificada-") + QString::fromStdString(backend), {true, true});
        auto f = formListagem(false, false);
        f->btnImprimir->click();
        // The page goes to the file named in the one dialog.
        QCOMPARE(arquivos.size(), 1);
        QVERIFY(QFile::exists(arquivos[0]));
        QCOMPARE(paginasPdf(arquivos[0]), 1);
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstListagem)
#include "tst_listagem.moc"
