// The utilities form: the administrator panel only for the administrators of the exchange; an
// export of the demo month, the delete of exactly what it wrote, the import of a proposal back; the
// synthetic statistics of an estimator in the preview and as PDF.
#include "db/Connection.h"
#include "db/Sql.h"
#include "exchange/FormatoTroca.h"
#include "exchange/Utilitarios.h"
#include "install/Configuracao.h"
#include "print/Relatorios.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "translation/Dicionario.h"
#include "ui/Janela.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;

// Works the utilities form by its own fields and buttons on a demo database made for each run,
// then checks what came of it: the boxes shown, the rows and files of the exchange, the setting
// kept and the documents sent to the preview. The tests follow one order: open the database, write
// the local configuration where the test needs one, enter a login, and only then open the form.
// Boxes and previews do not wait for a person; they gather in lists that start empty for each run.
// The temporary folder lasts for the whole program, so the exports are told apart by subfolder
// names.
class TstUtilitarios : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    // Each entry pairs the type of a box with its text, in the order shown. A question takes an
    // entry as a report does: a delete asked and carried out counts two.
    teste::Mensagens mensagens;
    // Shared by the runs on both databases: a test that exports puts the backend's name in its
    // subfolder, or one run would find the files of the other.
    QTemporaryDir pasta;
    // Filled by the handler set in initTestCase, one entry for each document sent to the preview.
    std::vector<relatorio::Documento> previas;

    // The login that holds every right of the new database.
    QString loginEmbutido(const std::string& backend) const
    {
        // SQLite has no server user, so the login is a fixed one there; on PostgreSQL it is the
        // user of the connection, and the database must be open before this is asked.
        return backend == "sqlite" ? QStringLiteral("Vortiga")
                                   : db::scalar(banco->db(), QStringLiteral("SELECT CURRENT_USER")).toString();
    }

    // The form is returned shown, because a child widget of a hidden window never answers
    // isVisible() with true.
    std::unique_ptr<troca::TfUtilitarios> abre()
    {
        auto f = std::make_unique<troca::TfUtilitarios>();
        // The unique_ptr owns the form: if closing deleted it too, it would be destroyed twice.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        return f;
    }

    // Counts the rows whose number starts with the prefix: "905" becomes the pattern "905%", which
    // takes in 905ZZ00001. The table name goes into the text because an identifier cannot be a
    // bound value.
    int contaPrefixo(const QString& tabela, const QString& prefixo) const
    {
        return teste::conta(banco->db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA LIKE ?").arg(tabela),
                            {prefixo + QLatin1Char('%')});
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
        // The handler keeps a copy of the document, so a test can read its pages after the click
        // that made it.
        impressao::defineTratadorVisualizacao(
            [this](QWidget*, const relatorio::Documento& d) { previas.push_back(d); });
    }
    // Qt runs this before each data row, not once for each test, so the counts of boxes and
    // previews start at zero for each backend.
    void init()
    {
        mensagens.clear();
        previas.clear();
    }
    // Runs after a failed check too. The form is a local of the test and is already gone by then,
    // so the database never closes under an open form.
    void cleanup() { banco.reset(); }

    void painelSoParaAdministradores_data() { teste::linhasBanco(); }
    // The panel needs two things at once: the login named in the setting and the right in the
    // database. The form is opened with both, with neither, and with the name alone, the last in
    // two languages.
    void painelSoParaAdministradores()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        // Comes before the setting is written, since loginEmbutido asks this database for its user
        // on the server.
        banco = std::make_unique<teste::BancoTeste>(backend);
        ConfiguracaoLocal c = carregaConfiguracaoLocal();
        // Small letters and a space after the first ";" are there to be tidied: the label below is
        // expected to show the names trimmed and in capitals.
        c.administradores = QStringLiteral("lumicor; vortiga;") + loginEmbutido(backend);
        c.pastaTroca = pasta.filePath(QStringLiteral("troca"));
        gravaConfiguracaoLocal(c);

        // On SQLite this enters "vortiga" where loginEmbutido gives "Vortiga"; the panel has to
        // appear all the same.
        teste::entraComo({loginEmbutido(backend).toLower(), QStringLiteral("A"), QStringLiteral("1")});
        auto f = abre();
        QVERIFY(f->pAdministrador->isVisible());
        // Nothing was exported from this form yet, so there is nothing the delete could name.
        QVERIFY(!f->btnExclui->isEnabled());
        // The pending layout events are delivered first, so the size measured is the one the form
        // settles at.
        QCoreApplication::processEvents();
        QVERIFY(f->width() <= 1366 && f->height() <= 768);
        // Names a folder for pictures of the form; unset, none is saved. Only the SQLite run saves
        // them, because both runs would write the same file names.
        const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (!capturas.isEmpty() && backend == "sqlite") {
            QDir().mkpath(capturas);
            QVERIFY(f->grab().save(QDir(capturas).filePath(QStringLiteral("TfUtilitarios.png"))));
        }
        QVERIFY(!f->lblSemTroca->isVisible());
        // The form goes before the session passes to another login.
        f.reset();
        // A coordinator: statistics only; the core refuses him too. In place of the panel the form
        // says who may exchange data and where that is set, and why he may not.
        teste::entraComo({QStringLiteral("otavio"), QStringLiteral("C"), QStringLiteral("101")});
        f = abre();
        QVERIFY(!f->pAdministrador->isVisible());
        QVERIFY(f->gbEstatistica->isVisible());
        // The names are joined by commas with " e " before the last, and a repeated one is kept:
        // on SQLite the list "lumicor; vortiga;Vortiga" reads "LUMICOR, VORTIGA e VORTIGA".
        const QString logins = QStringLiteral("LUMICOR, VORTIGA e ") + loginEmbutido(backend).toUpper();
        const QString quem =
            QStringLiteral("A exportação e a importação de dados são só para os logins nomeados na configuração "
                           "utilitarios/administradores do arquivo %1 (agora: %2; vários logins vão entre aspas, "
                           "separados por \";\") que também têm o direito \"ADMINISTRACAO DE DADOS\" (Cadastros › "
                           "Permissões).")
                .arg(QDir::toNativeSeparators(arquivoConfiguracao()), logins);
        QVERIFY(f->lblSemTroca->isVisible());
        // Compared whole: the rule about who may exchange data, then the reason that holds for
        // this login.
        QCOMPARE(f->lblSemTroca->text(), quem + QStringLiteral(" O login otavio não está nessa configuração."));
        // Whole, at the size the menu opens it with and at the smallest.
        for (const QSize tamanho : {QSize(790, 543), f->minimumSizeHint()}) {
            ui::dimensionaJanela(f.get(), tamanho, teste::kTela1366);
            // The layout is applied at once and its events delivered, or the label would be
            // measured at its former size.
            f->layout()->activate();
            QCoreApplication::processEvents();
            const QLabel* l = f->lblSemTroca;
            QVERIFY(l->wordWrap());
            // A wrapped label needs more height the narrower it gets; heightForWidth gives the
            // height its text takes at the present width, and a lower label would cut the last
            // lines.
            QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(QStringLiteral("%1 x %2").arg(f->width()).arg(f->height())));
            // The label's position is relative to its parent, so it is mapped to the form before
            // asking whether it lies wholly inside.
            QVERIFY(f->rect().contains(QRect(l->mapTo(f.get(), QPoint(0, 0)), l->size())));
            if (!capturas.isEmpty() && backend == "sqlite")
                QVERIFY(f->grab().save(QDir(capturas).filePath(QStringLiteral("TfUtilitarios_sem_troca_%1.png").arg(tamanho.width()))));
        }
        // Calls the exchange directly, without the form: a hidden panel alone would not prove that
        // the operation itself refuses this login.
        const troca::ResultadoExportacao r =
            troca::exporta(banco->db(), troca::Operador{QStringLiteral("otavio"), c.administradores}, c.pastaTroca,
                           QStringLiteral("5"));
        QVERIFY(!r.ok());
        QCOMPARE(r.falha->tipo, troca::FalhaTroca::Tipo::SemDireito);
        // Named in the setting but without the right: no panel either, and the form says which.
        c.administradores += QStringLiteral(";otavio");
        gravaConfiguracaoLocal(c);
        f = abre();
        QVERIFY(!f->pAdministrador->isVisible());
        QVERIFY(f->lblSemTroca->isVisible());
        // Only the end is compared: the last name of the list is now OTAVIO, and the reason has
        // changed from a missing name to a missing right.
        QVERIFY2(f->lblSemTroca->text().endsWith(QStringLiteral(" e OTAVIO; vários logins vão entre aspas, separados por "
                                                                "\";\") que também têm o direito \"ADMINISTRACAO DE "
                                                                "DADOS\" (Cadastros › Permissões). O login otavio está "
                                                                "nessa configuração, mas não tem esse direito.")),
                 qPrintable(f->lblSemTroca->text()));
        // In the interface's language.
        sessao().Idioma_Sistema = 2;
        f = abre();
        // The label got its text while the form opened, so it stays in English for the checks
        // below although the session is back in Portuguese.
        sessao().Idioma_Sistema = 0;
        QVERIFY2(f->lblSemTroca->text().startsWith(QStringLiteral("Exporting and importing data is only for the logins "
                                                                  "named in the setting utilitarios/administradores of "
                                                                  "the file ")),
                 qPrintable(f->lblSemTroca->text()));
        // The path of the file stands between the two parts compared. The name of the right stays
        // in Portuguese, as it is stored, while the menu path is translated.
        QVERIFY2(f->lblSemTroca->text().endsWith(QStringLiteral(" and OTAVIO; several logins go in double quotes, "
                                                                "separated by \";\") that also hold the right "
                                                                "\"ADMINISTRACAO DE DADOS\" (Master Data › "
                                                                "Permissions). The login otavio is in that setting but "
                                                                "does not hold that right.")),
                 qPrintable(f->lblSemTroca->text()));
        if (!capturas.isEmpty() && backend == "sqlite") {
            ui::dimensionaJanela(f.get(), QSize(790, 543), teste::kTela1366);
            QCoreApplication::processEvents();
            QVERIFY(f->grab().save(QDir(capturas).filePath(QStringLiteral("TfUtilitarios_sem_troca_en.png"))));
        }
    }

    // Every question and message of the exchange reads in the interface's language: an export, the
    // delete of what it wrote, an import, the overwrite question and its import, a folder without
    // the files, each in Portuguese, Spanish and English; every text of their boxes has its row.
    void mensagensNoIdiomaDaInterface_data() { teste::linhasBanco(); }
    // One round for each language, in the same order of clicks, so that a box is known by its
    // place in the list. A round leaves the proposal stored as it found it: the delete removes it,
    // the first import brings it back, the second replaces it and the last one fails.
    void mensagensNoIdiomaDaInterface()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        ConfiguracaoLocal c = carregaConfiguracaoLocal();
        c.administradores = QStringLiteral("LUMICOR;VORTIGA;") + loginEmbutido(backend);
        teste::entraComo({loginEmbutido(backend), QStringLiteral("A"), QStringLiteral("1")});
        // The export of "905" must find this proposal alone, since the report expected below
        // counts exactly 1 version.
        const QString numero = QStringLiteral("905ZZ00001");
        db::exec(banco->db(), QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS) VALUES (?, '0', 'RE')"),
                 {numero});
        db::exec(banco->db(), QStringLiteral("INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, "
                                             "TIPO_DATASHEET, TIPO_SELECAO, QTD_BOMBAS) VALUES (?, '0', 1, 'H', 'S', 1)"),
                 {numero});
        // The texts expected in one language. They are UTF-8 literals, hence the fromUtf8 at each
        // comparison.
        struct Caso {
            quint8 idioma;
            const char* exportada;
            const char* pergunta;
            const char* importada;
        };
        const Caso casos[] = {
            {0, "Exportação concluída: 1 versões de propostas", "Proposta já existe. Sobregravar ?\n\nSerá excluída a "
             "versão 0 da proposta 905ZZ00001 gravada aqui, e gravada a versão 0 dos arquivos.", "Proposta 905ZZ00001 importada"},
            {1, "Exportación concluida: 1 versiones de propuestas", "La propuesta ya existe. ¿Sobrescribir?\n\nSe "
             "eliminará la versión 0 de la propuesta 905ZZ00001 grabada aquí, y se grabará la versión 0 de los archivos.",
             "Propuesta 905ZZ00001 importada"},
            {2, "Export finished: 1 proposal versions", "The proposal already exists. Overwrite?\n\nVersion 0 of proposal "
             "905ZZ00001 stored here will be deleted, and version 0 of the files written.", "Proposal 905ZZ00001 imported"},
        };
        for (const Caso& caso : casos) {
            // A folder for each backend and language, such as "idioma-sqlite-0", so an import can
            // only read the files its own round exported.
            c.pastaTroca = pasta.filePath(QStringLiteral("idioma-%1-%2").arg(QString::fromStdString(backend)).arg(caso.idioma));
            gravaConfiguracaoLocal(c);
            // Set before the form opens, so that its own texts and its boxes are made in the same
            // language.
            sessao().Idioma_Sistema = caso.idioma;
            auto f = abre();
            mensagens.clear();
            // Made after the form is open, so that the lookups checked below are those of the
            // boxes and not of the form's labels.
            ConsultasDicionario consultas;
            QTest::keyClicks(f->ePrefixo, QStringLiteral("905"));
            f->btnExporta->click();
            f->btnExclui->click(); // asked, answered yes
            QTest::keyClicks(f->eNum_Prop, numero);
            f->btnImportacao->click();
            // Typed again because an import that succeeds empties the field.
            QTest::keyClicks(f->eNum_Prop, numero);
            f->btnImportacao->click(); // the overwrite question, answered yes
            // A folder that was never made: the import fails and gives the seventh box.
            f->ePasta->setText(pasta.filePath(QStringLiteral("sem-arquivos")));
            QTest::keyClicks(f->eNum_Prop, numero);
            f->btnImportacao->click();
            // Put back before the first check: a check that fails leaves the function at once, and
            // the session would keep the language of this round.
            sessao().Idioma_Sistema = 0;
            const QStringList textos = teste::textosMensagens(mensagens);
            // In order: export report, delete question, delete report, import report, overwrite
            // question, import report, and the error of the folder without files. The indexes
            // below rest on this count.
            QCOMPARE(textos.size(), 7);
            QVERIFY2(textos.at(0).startsWith(QString::fromUtf8(caso.exportada)), qPrintable(textos.at(0)));
            QVERIFY2(textos.at(3).startsWith(QString::fromUtf8(caso.importada)), qPrintable(textos.at(3)));
            // The question is compared whole because it must name both versions, the one deleted
            // and the one written; of the reports only the start is compared.
            QCOMPARE(textos.at(4), QString::fromUtf8(caso.pergunta));
            QVERIFY2(textos.at(5).startsWith(QString::fromUtf8(caso.importada)), qPrintable(textos.at(5)));
            QCOMPARE(mensagens.at(6).first, ui::TipoMensagem::Erro);
            // Portuguese is the language the texts are written in, so no translation is asked of
            // it.
            if (caso.idioma == 0)
                continue;
            // Texts without a single letter, such as numbers or punctuation, have nothing to
            // translate and are passed over.
            for (const ConsultasDicionario::Consulta& k : consultas.consultas())
                if (std::any_of(k.texto.begin(), k.texto.end(), [](QChar ch) { return ch.isLetter(); }))
                    QVERIFY2(k.resultado == ConsultasDicionario::Resultado::Traduzido, qPrintable(k.texto));
        }
    }

    void exportaExcluiImporta_data() { teste::linhasBanco(); }
    void exportaExcluiImporta()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        ConfiguracaoLocal c = carregaConfiguracaoLocal();
        c.administradores = QStringLiteral("LUMICOR;VORTIGA;") + loginEmbutido(backend);
        c.pastaTroca = pasta.filePath(QStringLiteral("troca-") + QString::fromStdString(backend));
        gravaConfiguracaoLocal(c);
        teste::entraComo({loginEmbutido(backend), QStringLiteral("A"), QStringLiteral("1")});

        const QDate hoje = relogio::hoje();
        // The last digit of the year and the month in two digits: March 2031 gives "103". The date
        // is the program's clock, the one the demo rows are made with, so the prefix finds them.
        const QString prefixo = QString::number(hoje.year() % 10) + QStringLiteral("%1").arg(hoje.month(), 2, 10, QLatin1Char('0'));
        const int antes = contaPrefixo(QStringLiteral("PROPOSTA"), prefixo);
        // Without proposals under the prefix, the zero counts after the delete would prove
        // nothing.
        QVERIFY(antes > 0);
        // Taken from the lines and not from the proposals, so the one chosen has at least one line
        // whose return can be checked.
        const QString numero =
            db::scalar(banco->db(), QStringLiteral("SELECT MIN(NUM_PROPOSTA) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA LIKE ?"),
                       {prefixo + QLatin1Char('%')})
                .toString();
        const int linhasNumero = teste::conta(banco->db(), QStringLiteral("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?"), {numero});

        auto f = abre();
        QTest::keyClicks(f->ePrefixo, prefixo);
        f->btnExporta->click();
        QVERIFY(f->btnExclui->isEnabled());
        QCOMPARE(mensagens.size(), 1);
        QVERIFY(mensagens.front().second.startsWith(QStringLiteral("Exportação concluída")));
        QVERIFY(QFile::exists(QDir(c.pastaTroca).filePath(QStringLiteral("Proposta_") + prefixo + QStringLiteral("_1.txt"))));
        // Typing in the prefix disables the delete until the next export.
        QTest::keyClick(f->ePrefixo, Qt::Key_Backspace);
        // The text ends as it began ("103", "10", "103"): it is the typing that disables the
        // delete, not a prefix that differs from the exported one.
        QTest::keyClicks(f->ePrefixo, prefixo.right(1));
        QCOMPARE(f->ePrefixo->text(), prefixo);
        QVERIFY(!f->btnExclui->isEnabled());
        f->btnExporta->click();
        QVERIFY(f->btnExclui->isEnabled());
        mensagens.clear();
        f->btnExclui->click(); // the question is answered yes
        // The question and the report of the delete.
        QCOMPARE(mensagens.size(), 2);
        // The question has to tell how many rows of PROPOSTA go, counted before anything was
        // exported.
        QVERIFY2(mensagens.front().second.contains(QString::number(antes)), qPrintable(mensagens.front().second + QStringLiteral(" / ") + QString::number(antes)));
        QCOMPARE(contaPrefixo(QStringLiteral("PROPOSTA"), prefixo), 0);
        QCOMPARE(contaPrefixo(QStringLiteral("LINHA_PROPOSTA"), prefixo), 0);
        // Field and button go back to their first state, so the same delete cannot be pressed
        // twice.
        QVERIFY(f->ePrefixo->text().isEmpty());
        QVERIFY(!f->btnExclui->isEnabled());

        // One proposal back from the files.
        mensagens.clear();
        QTest::keyClicks(f->eNum_Prop, numero);
        f->btnImportacao->click();
        // One box only: the delete removed the proposal, so there is nothing to overwrite and no
        // question.
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens.front().second.startsWith(QStringLiteral("Proposta ") + numero + QStringLiteral(" importada")),
                 qPrintable(mensagens.front().second));
        QVERIFY(f->eNum_Prop->text().isEmpty());
        // The lines must come back in the number they had before the delete, not just the proposal
        // itself.
        QCOMPARE(teste::conta(banco->db(), QStringLiteral("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?"), {numero}),
                 linhasNumero);
        // Again: the overwrite question, answered yes.
        mensagens.clear();
        QTest::keyClicks(f->eNum_Prop, numero);
        f->btnImportacao->click();
        // The proposal is stored now, so the question comes before the report.
        QCOMPARE(mensagens.size(), 2);
        // It names what it deletes: the version stored here, replaced by the files' one.
        QVERIFY2(mensagens.front().second.startsWith(QStringLiteral("Proposta já existe. Sobregravar ?")),
                 qPrintable(mensagens.front().second));
        QVERIFY2(mensagens.front().second.contains(QStringLiteral("da proposta ") + numero + QStringLiteral(" gravada")),
                 qPrintable(mensagens.front().second));
    }

    // The files carry no client: an import whose proposal names a client and a contact this database
    // lacks says which, in the interface's language, and the proposal is written all the same.
    void importacaoNomeiaClienteAusente_data() { teste::linhasBanco(); }
    void importacaoNomeiaClienteAusente()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        ConfiguracaoLocal c = carregaConfiguracaoLocal();
        c.administradores = QStringLiteral("LUMICOR;VORTIGA;") + loginEmbutido(backend);
        c.pastaTroca = pasta.filePath(QStringLiteral("ausente-") + QString::fromStdString(backend));
        gravaConfiguracaoLocal(c);
        teste::entraComo({loginEmbutido(backend), QStringLiteral("A"), QStringLiteral("1")});
        // A proposal whose client is registered, so that deleting the client below does take
        // something away.
        const QString numero =
            db::scalar(banco->db(), QStringLiteral("SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE NOME_FANTASIA IN "
                                                   "(SELECT NOME_FANTASIA FROM CLIENTES)"))
                .toString();
        QVERIFY(!numero.isEmpty());
        const QString cliente =
            db::scalar(banco->db(), QStringLiteral("SELECT NOME_FANTASIA FROM PROPOSTA WHERE NUM_PROPOSTA = ?"), {numero})
                .toString()
                .trimmed();
        auto f = abre();
        QTest::keyClicks(f->ePrefixo, numero.left(3));
        f->btnExporta->click();
        QVERIFY(f->btnExclui->isEnabled());
        // Contacts and client go only after the export. The proposal stays and still names them,
        // which is what the import has to notice.
        db::exec(banco->db(), QStringLiteral("DELETE FROM CONTATO WHERE NOME_FANTASIA = ?"), {cliente});
        db::exec(banco->db(), QStringLiteral("DELETE FROM CLIENTES WHERE NOME_FANTASIA = ?"), {cliente});

        // Each named with the menu command that registers it: contacts in their own register.
        struct Caso {
            quint8 idioma;
            const char* clientes;
            const char* contatos;
            const char *ondeClientes, *ondeContatos;
        };
        const Caso casos[] = {
            {0, "Clientes que a proposta nomeia e que este banco de dados não tem: ",
             "Contatos que a proposta nomeia e que este banco de dados não tem: ",
             "Cadastre-os em Cadastros › Clientes: até lá", "Cadastre-os em Cadastros › Contatos."},
            {1, "Clientes que la propuesta nombra y que esta base de datos no tiene: ",
             "Contactos que la propuesta nombra y que esta base de datos no tiene: ",
             "Regístrelos en Registros › Clientes: hasta entonces", "Regístrelos en Registros › Contactos."},
            {2, "Clients the proposal names that this database lacks: ", "Contacts the proposal names that this database lacks: ",
             "Register them in Master Data › Clients: until then", "Register them in Master Data › Contacts."},
        };
        // The same form serves the three languages: the boxes must follow the session's language
        // at the click, not the one the form was opened in.
        for (const Caso& caso : casos) {
            sessao().Idioma_Sistema = caso.idioma;
            mensagens.clear();
            QTest::keyClicks(f->eNum_Prop, numero);
            f->btnImportacao->click(); // the overwrite question is answered yes
            sessao().Idioma_Sistema = 0;
            QVERIFY(!mensagens.empty());
            // The report is the last box; the overwrite question comes before it.
            const QString m = mensagens.back().second;
            QCOMPARE(mensagens.back().first, ui::TipoMensagem::Informacao);
            // The full stop right after the client shows that the list of missing clients ends
            // with it.
            QVERIFY2(m.contains(QString::fromUtf8(caso.clientes) + cliente + QLatin1Char('.')), qPrintable(m));
            QVERIFY2(m.contains(QString::fromUtf8(caso.contatos)) && m.contains(QStringLiteral("), ") + cliente),
                     qPrintable(m));
            QVERIFY2(m.contains(QString::fromUtf8(caso.ondeClientes)), qPrintable(m));
            QVERIFY2(m.contains(QString::fromUtf8(caso.ondeContatos)), qPrintable(m));
            // Missing clients are a notice and not a refusal: the proposal must be in the database
            // after the import.
            QVERIFY(teste::conta(banco->db(), QStringLiteral("SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ?"),
                                 {numero}) > 0);
        }
    }

    // The folder typed in "Pasta dos arquivos" is the one the export writes, the delete names and the
    // import reads; it is kept as the setting, and every message names it. An empty one is said.
    void pastaDigitadaEUsadaEGuardada_data() { teste::linhasBanco(); }
    void pastaDigitadaEUsadaEGuardada()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QString sufixo = QString::fromStdString(backend);
        ConfiguracaoLocal c = carregaConfiguracaoLocal();
        c.administradores = QStringLiteral("LUMICOR;VORTIGA;") + loginEmbutido(backend);
        // Only named here, never made: if this folder exists later, the export wrote to the saved
        // folder instead of the typed one.
        const QString guardada = pasta.filePath(QStringLiteral("guardada-") + sufixo);
        c.pastaTroca = guardada;
        gravaConfiguracaoLocal(c);
        teste::entraComo({loginEmbutido(backend), QStringLiteral("A"), QStringLiteral("1")});
        const QDate hoje = relogio::hoje();
        const QString prefixo =
            QString::number(hoje.year() % 10) + QStringLiteral("%1").arg(hoje.month(), 2, 10, QLatin1Char('0'));
        const QString numero =
            db::scalar(banco->db(), QStringLiteral("SELECT MIN(NUM_PROPOSTA) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA LIKE ?"),
                       {prefixo + QLatin1Char('%')})
                .toString();
        QVERIFY(!numero.isEmpty());
        // Gives the first box that does not name the folder, or an empty text when they all do, so
        // empty is the good answer and anything else is the text to print. An empty list would
        // pass as well, which is why the number of boxes is checked first.
        auto contem = [this](const QString& pastaEsperada) {
            for (const auto& m : mensagens)
                if (!m.second.contains(QDir::toNativeSeparators(pastaEsperada)))
                    return m.second;
            return QString();
        };

        auto f = abre();
        QCOMPARE(f->ePasta->text(), QDir::toNativeSeparators(guardada));
        const QString digitada = pasta.filePath(QStringLiteral("digitada-") + sufixo);
        // Emptied first, since keyClicks adds to what the field already holds.
        f->ePasta->clear();
        QTest::keyClicks(f->ePasta, QDir::toNativeSeparators(digitada));
        QTest::keyClicks(f->ePrefixo, prefixo);
        f->btnExporta->click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(contem(digitada).isEmpty(), qPrintable(contem(digitada)));
        QVERIFY(QFile::exists(QDir(digitada).filePath(QStringLiteral("Proposta_") + prefixo + QStringLiteral("_1.txt"))));
        // The control list is written beside the data files; the import below relies on it to be
        // silent about counts.
        QVERIFY(QFile::exists(QDir(digitada).filePath(troca::arquivoControle(prefixo))));
        QVERIFY(!QDir(guardada).exists());
        // Read back from the configuration: the export itself keeps the typed folder, with no
        // other step to save it.
        QCOMPARE(carregaConfiguracaoLocal().pastaTroca, digitada);

        // The delete: its question and its report name the folder of the export.
        mensagens.clear();
        f->btnExclui->click();
        QCOMPARE(mensagens.size(), 2);
        QVERIFY2(contem(digitada).isEmpty(), qPrintable(contem(digitada)));

        // The import reads the folder shown; the set carries its control list, so no word of a count.
        mensagens.clear();
        QTest::keyClicks(f->eNum_Prop, numero);
        f->btnImportacao->click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens.front().second.startsWith(QStringLiteral("Proposta ") + numero + QStringLiteral(" importada")),
                 qPrintable(mensagens.front().second));
        QVERIFY2(contem(digitada).isEmpty(), qPrintable(contem(digitada)));
        QVERIFY(!mensagens.front().second.contains(QStringLiteral("lista de controle")));
        QVERIFY(f->eNum_Prop->text().isEmpty());

        // Another folder typed, without the files: the failure names it, and it is kept.
        const QString vazia = pasta.filePath(QStringLiteral("vazia-") + sufixo);
        // The folder exists but holds nothing, so the import fails for want of the files and not
        // of the folder.
        QVERIFY(QDir().mkpath(vazia));
        f->ePasta->clear();
        QTest::keyClicks(f->ePasta, QDir::toNativeSeparators(vazia));
        mensagens.clear();
        QTest::keyClicks(f->eNum_Prop, numero);
        f->btnImportacao->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.front().first, ui::TipoMensagem::Erro);
        QVERIFY2(contem(vazia).isEmpty(), qPrintable(contem(vazia)));
        // An import that fails leaves the number typed, unlike one that succeeds, so it can be
        // tried again in another folder.
        QCOMPARE(f->eNum_Prop->text(), numero);
        // The folder is kept although the import from it failed.
        QCOMPARE(carregaConfiguracaoLocal().pastaTroca, vazia);

        // No folder: said, nothing read or written.
        f->ePasta->clear();
        mensagens.clear();
        // The number is still in its field from the failed import, so the empty folder is the only
        // thing left to complain about.
        f->btnImportacao->click();
        QTest::keyClicks(f->ePrefixo, prefixo);
        f->btnExporta->click();
        // The same sentence twice, once for the import and once for the export, and no other box.
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList({QStringLiteral("Indique a pasta dos arquivos de troca."),
                              QStringLiteral("Indique a pasta dos arquivos de troca.")}));
        QVERIFY(!f->btnExclui->isEnabled());
        // An empty field does not replace the setting: the last folder typed stays.
        QCOMPARE(carregaConfiguracaoLocal().pastaTroca, vazia);
    }

    // Statistics are open to a login without the exchange panel, so an estimator is entered and no
    // administrator is set up.
    void estatisticaSintetica()
    {
        EXIGE_BANCO("sqlite");
        banco = std::make_unique<teste::BancoTeste>("sqlite");
        teste::entraComo({QStringLiteral("caio"), QStringLiteral("O"), QStringLiteral("1011")});
        auto f = abre();
        const QDate hoje = relogio::hoje();
        f->cbAno->setCurrentText(QString::number(hoje.year()));
        // The list of months counts from 0: March, month 3, is index 2.
        f->cbMes->setCurrentIndex(hoje.month() - 1);
        f->cbDivisao->setCurrentText(QStringLiteral("SE"));
        // The estimator must be in the list first: choosing a text that a pick-only list lacks
        // changes nothing, and the statistics would be of someone else.
        QVERIFY(f->cbOrcamentista->findText(QStringLiteral("1011")) >= 0);
        f->cbOrcamentista->setCurrentText(QStringLiteral("1011"));
        QVERIFY(!f->lblOrc->text().trimmed().isEmpty());
        f->btnEstatOrc->click();
        QCOMPARE(previas.size(), size_t(1));
        // A reference into previas, whose storage may move when a document is added: it is read
        // before Button3 and Button2 are clicked.
        const relatorio::Pagina& p = previas.front().paginas.front();
        QVERIFY(p.texto(QStringLiteral("Orcamentista")).startsWith(QStringLiteral("1011 - ")));
        // toInt gives 0 for a text that is not a number, so this also fails when the field is
        // blank.
        QVERIFY(p.texto(QStringLiteral("Propostas")).toInt() > 0);
        QVERIFY(p.texto(QStringLiteral("Manuais")).toInt() > 0);
        const QString pdf = pasta.filePath(QStringLiteral("sintetico.pdf"));
        // The PDF is made from the very document the preview received, not from a second query.
        QVERIFY(impressao::salvaDocumentoPdf(pdf, previas.front()));
        teste::capturaPdf(pdf, QStringLiteral("estatistica_sintetica"), 80);
        f->Button3->click();
        f->Button2->click();
        // The two buttons add one document each to the first.
        QCOMPARE(previas.size(), size_t(3));
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }
};

// In the form tests this is the macro of support/AplicacaoTeste.h, which runs the class under
// vortiga::ui::Aplicacao. The .moc included after it is needed because a class with Q_OBJECT is
// declared in this source and not in a header.
QTEST_MAIN(TstUtilitarios)
#include "tst_utilitarios.moc"
