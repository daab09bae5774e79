// The price build-up form on the demo proposal in dollars: the sheets and the summary, an edited
// cell updating the totals, "&Gravar" writing back, "&Imprimir" to a PDF through the printer set-up
// (Cancel changes nothing), the partial print, and the window on a 1366 x 768 screen.
#include "db/Sql.h"
#include "print/Impressao.h"
#include "scope/AbrePrecos.h"
#include "scope/Precos.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/OutraConexao.h"
#include "ui/Mensagens.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace vortiga;
using namespace vortiga::escopo;

class TstPrecos : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QString numero;
    QPointer<TfPrecos> form;

    QString retrato()
    {
        QString s;
        for (const char* sql : {"SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? ORDER BY LINHA_PROPOSTA",
                                "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? ORDER BY LINHA_PROPOSTA, "
                                "ACESSORIO_PARA_BOMBA",
                                "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?"}) {
            QSqlQuery q = db::exec(banco->db(), QString::fromLatin1(sql), {numero});
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    s += q.value(i).toString() + QLatin1Char('|');
        }
        return s;
    }

    QPushButton* botao(const char* nome) { return form->findChild<QPushButton*>(QString::fromLatin1(nome)); }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        numero = db::scalar(banco->db(),
                            "SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE MOEDA = 'US$' AND (COMENTARIOS_PROPOSTA IS NULL "
                            "OR COMENTARIOS_PROPOSTA NOT LIKE ?)",
                            {QStringLiteral("%relatórios gerenciais%")})
                     .toString();
        QVERIFY(!numero.isEmpty());
        teste::Tela1366 tela;
        form = qobject_cast<TfPrecos*>(abrePrecos(numero));
        QVERIFY(form);
    }

    void cleanup()
    {
        impressao::defineTratadorConfiguracao(nullptr);
        TfPrecos::definePerguntaItem(nullptr);
        teste::gravaMensagens(mensagens);
        delete form;
        banco.reset();
    }

    void abreComFolhasEResumo()
    {
        QCOMPARE(form->abas()->count(), 4); // lines 1, 2, 4 and the summary
        QCOMPARE(form->abas()->tabText(3), QString("Resumo"));
        QCOMPARE(form->abas()->tabText(2), QString("Item 4"));
        auto* resumo = qobject_cast<QTableView*>(form->abas()->widget(3));
        QVERIFY(resumo);
        QCOMPARE(resumo->model()->rowCount(), 5); // three lines, basic and alternative totals
        QCOMPARE(teste::foraDaTela(form, "precos"), QString());
        QVERIFY(mensagens.isEmpty());
    }

    // In English the header and the footer show their figures in the English format, a slurry
    // line's tab its driver's power and speed like every family with a driver, and the rows named by
    // a key word the dictionary holds show its translation.
    void cabecalhoNoIdioma()
    {
        const QSqlDatabase d = banco->db();
        QSqlQuery q = db::exec(d, "SELECT L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA FROM LINHA_PROPOSTA L JOIN "
                                  "ACESSORIO_LIN_PROPOSTA A ON A.NUM_PROPOSTA = L.NUM_PROPOSTA AND A.VERSAO_PROPOSTA = "
                                  "L.VERSAO_PROPOSTA AND A.LINHA_PROPOSTA = L.LINHA_PROPOSTA WHERE L.TIPO_DATASHEET = 'L' "
                                  "AND A.ACESSORIO_PARA_BOMBA = 'ACIONADOR' AND A.CA9 <> '' ORDER BY 1, 2, 3");
        QVERIFY(q.next());
        const QString polpa = q.value(0).toString(), versao = q.value(1).toString();
        const int linha = q.value(2).toInt();
        q.finish();
        db::exec(d, "UPDATE ACESSORIO_LIN_PROPOSTA SET CA9 = '7,5' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                    "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'ACIONADOR'",
                 {polpa, versao, linha});
        delete form;
        sessao().Idioma_Sistema = 2;
        auto voltaAoPortugues = qScopeGuard([] { sessao().Idioma_Sistema = 0; });
        form = qobject_cast<TfPrecos*>(abrePrecos(polpa, versao, linha));
        QVERIFY(form);
        auto* potencia = form->findChild<QLineEdit*>(QStringLiteral("Edit4"));
        auto* rotacao = form->findChild<QLineEdit*>(QStringLiteral("Edit2"));
        QVERIFY(potencia && rotacao);
        QCOMPARE(form->abas()->tabText(form->abas()->currentIndex()), QStringLiteral("Item %1").arg(linha));
        QVERIFY(potencia->isVisibleTo(form) && rotacao->isVisibleTo(form));
        QCOMPARE(potencia->text(), QStringLiteral("7.5"));
        QVERIFY(!rotacao->text().isEmpty());
        const QString icms = form->findChild<QLabel*>(QStringLiteral("lblIcms"))->text();
        QVERIFY2(!icms.contains(QLatin1Char(',')) && icms.contains(QLatin1Char('.')), qPrintable(icms));
        auto* folha = qobject_cast<QTableView*>(form->abas()->currentWidget());
        QVERIFY(folha);
        QStringList descricoes;
        for (int r = 0; r < folha->model()->rowCount(); ++r)
            descricoes << folha->model()->index(r, 1).data().toString();
        // A row of no description by the name of its item, as the saves' messages name it.
        QVERIFY2(descricoes.contains(QStringLiteral("MOTOR")) && !descricoes.contains(QStringLiteral("ACIONADOR")) &&
                     !descricoes.contains(QStringLiteral("DRIVER")),
                 qPrintable(descricoes.join(QStringLiteral(" | "))));
    }

    void editaAtualizaEGrava()
    {
        auto* v = qobject_cast<QTableView*>(form->abas()->widget(0));
        QAbstractItemModel* m = v->model();
        const int u = int(form->planilha().folhas[0].itens.size());
        const QString totalAntes = m->index(u + 7, 6).data().toString();
        // The "BASE" row: its quantity to 5.
        const auto& itens = form->planilha().folhas[0].itens;
        const auto base = std::find_if(itens.begin(), itens.end(), [](const auto& i) { return i.chave == QLatin1String("BASE"); });
        QVERIFY(base != itens.end());
        const int linhaBase = int(base - itens.begin());
        QVERIFY(m->setData(m->index(linhaBase, 0), "5"));
        QVERIFY(m->index(u + 7, 6).data().toString() != totalAntes);
        QVERIFY(!m->setData(m->index(linhaBase, 0), "cinco"));
        QCOMPARE(mensagens.size(), 1);
        const QString total = m->index(u + 7, 6).data().toString();
        auto* resumo = form->abas()->widget(3)->findChild<QTableView*>();
        Q_UNUSED(resumo);
        QCOMPARE(qobject_cast<QTableView*>(form->abas()->widget(3))->model()->index(0, 1).data().toString(), total);
        QTest::mouseClick(botao("btnGravar"), Qt::LeftButton);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(db::scalar(banco->db(),
                            "SELECT QUANTIDADE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1 "
                            "AND ACESSORIO_PARA_BOMBA = 'BASE'",
                            {numero})
                     .toInt(),
                 5);
        QVERIFY(db::scalar(banco->db(), "SELECT VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1",
                           {numero})
                    .toDouble() > 0);
    }

    // The notice of a stored price other than the sheet's is for a stored difference: typing into
    // a cell raises none; a line whose row differs is named in the singular ("do item 2"). A price
    // too large is refused naming the limit.
    void precoDiferenteSoDoGravado()
    {
        auto* aviso = form->findChild<QLabel*>(QStringLiteral("lblSemPreco"));
        QVERIFY(aviso);
        auto* v = qobject_cast<QTableView*>(form->abas()->widget(0));
        QAbstractItemModel* m = v->model();
        QVERIFY(!aviso->text().contains(QStringLiteral("difere")));
        QVERIFY(m->setData(m->index(0, 2), "123.456,78"));
        QVERIFY2(!aviso->text().contains(QStringLiteral("difere")), qPrintable(aviso->text()));
        QVERIFY(mensagens.isEmpty());
        QVERIFY(!m->setData(m->index(0, 2), "1.000.000.000.000"));
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second, QStringLiteral("\"Vl. Unitário\" aceita valores de -999.999.999.999,99 a "
                                                     "999.999.999.999,99: \"1.000.000.000.000\" não foi lido."));
        db::exec(banco->db(), "UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = 1, VALOR_UNIT_LIN_PROPOSTA = 1 "
                              "WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {numero});
        form->escolheProposta(numero);
        QVERIFY(aviso->isVisibleTo(form));
        QVERIFY2(aviso->text().contains(QStringLiteral("O preço gravado do item 2 difere")), qPrintable(aviso->text()));
    }

    // "&Gravar" leaves the user on the sheet he was on, changed or not, the summary too, with the
    // keys back in that sheet: what he types next goes into its current cell, never into another
    // sheet's.
    void gravarFicaNaFolha_data()
    {
        QTest::addColumn<int>("aba");
        QTest::addColumn<bool>("altera");
        QTest::newRow("item 1 alterado") << 0 << true;
        QTest::newRow("item 2 alterado") << 1 << true;
        QTest::newRow("item 4 sem mudança") << 2 << false;
        QTest::newRow("resumo") << 3 << false;
    }
    void gravarFicaNaFolha()
    {
        QFETCH(int, aba);
        QFETCH(bool, altera);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->abas()->setCurrentIndex(aba);
        auto* v = qobject_cast<QTableView*>(form->abas()->widget(aba));
        QVERIFY(v);
        QAbstractItemModel* m = v->model();
        if (altera)
            QVERIFY(m->setData(m->index(0, 0), "3"));
        v->setCurrentIndex(m->index(0, 0));
        QTest::mouseClick(botao("btnGravar"), Qt::LeftButton);
        QCOMPARE(mensagens.size(), altera ? 0 : 1);
        QCOMPARE(form->abas()->currentIndex(), aba);
        QCOMPARE(QApplication::focusWidget(), v);
        if (aba == form->abas()->count() - 1)
            return;
        // The quantity typed next is the quantity of this sheet's first row.
        QTest::keyClicks(QApplication::focusWidget(), "2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The editor commits what it holds once the key's events are handled.
        QTRY_COMPARE(m->index(0, 0).data().toString(), QStringLiteral("2"));
        QCOMPARE(form->abas()->currentIndex(), aba);
    }

    // "Gravar" on sheets nobody changed writes nothing and says so; a proposal without charges shows
    // the defaults on the sheet and says that it does, until a change writes them.
    void gravarSemMudancaNaoGravaEPadraoDito()
    {
        const QString antes = retrato();
        QTest::mouseClick(botao("btnGravar"), Qt::LeftButton);
        QCOMPARE(retrato(), antes);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Informacao);
        QCOMPARE(mensagens[0].second, QString("Nenhum valor da planilha foi alterado: nada foi gravado."));
        auto* aviso = form->findChild<QLabel*>(QStringLiteral("lblSemPreco"));
        QVERIFY(aviso);
        QVERIFY(!aviso->text().contains(QStringLiteral("padrões")));

        db::exec(banco->db(),
                 "UPDATE PROPOSTA SET PERCENTO_EMBALAGEM = 0, PERCENTO_FRETE = 0, PERCENTO_ENCARGOS_FINAN = 0, "
                 "PERCENTO_OUTROS = 0, PERCENTO_COMISSAO = 0 WHERE NUM_PROPOSTA = ?",
                 {numero});
        form->escolheProposta(numero);
        QVERIFY(aviso->isVisibleTo(form));
        QVERIFY2(aviso->text().contains(QStringLiteral("A proposta não tem percentuais gravados")), qPrintable(aviso->text()));
        // The notice keeps the form on the screen.
        QCOMPARE(teste::foraDaTela(form, "precos-padrao"), QString());
        mensagens.clear();
        const QString semEncargos = retrato();
        QTest::mouseClick(botao("btnGravar"), Qt::LeftButton);
        QCOMPARE(retrato(), semEncargos);
        QCOMPARE(mensagens.size(), 1);
        auto* v = qobject_cast<QTableView*>(form->abas()->widget(0));
        QVERIFY(v->model()->setData(v->model()->index(0, 0), "7"));
        mensagens.clear();
        QTest::mouseClick(botao("btnGravar"), Qt::LeftButton);
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.value(0).second));
        QCOMPARE(db::scalar(banco->db(), "SELECT PERCENTO_ENCARGOS_FINAN FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero}).toDouble(),
                 0.025);
        QVERIFY(!aviso->text().contains(QStringLiteral("A proposta não tem percentuais gravados")));
    }

    // A cell typed into and left by Tab, by Enter or by clicking elsewhere keeps what was typed,
    // and the view never hears of an editor that is not its own.
    void edicaoDigitadaFicaAoSairDaCelula_data()
    {
        QTest::addColumn<QString>("saida");
        QTest::newRow("Tab") << "Tab";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("clique") << "clique";
    }

    void edicaoDigitadaFicaAoSairDaCelula()
    {
        QFETCH(QString, saida);
        static QStringList avisos;
        avisos.clear();
        static QtMessageHandler anterior = nullptr;
        anterior = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& m) {
            if (t == QtWarningMsg || t == QtCriticalMsg)
                avisos << m;
            if (anterior)
                anterior(t, c, m);
        });
        const auto restaura = qScopeGuard([] { qInstallMessageHandler(anterior); });
        auto* v = qobject_cast<QTableView*>(form->abas()->widget(0));
        QVERIFY(QTest::qWaitForWindowActive(form));
        QAbstractItemModel* m = v->model();
        const int u = int(form->planilha().folhas[0].itens.size());
        QVERIFY(u >= 2);
        // The quantity of the first row, then of the second: each typed, each left.
        for (int linha : {0, 1}) {
            const QModelIndex i = m->index(linha, 0);
            QVERIFY(m->flags(i) & Qt::ItemIsEditable);
            v->setFocus();
            v->setCurrentIndex(i);
            QTest::keyClicks(v, QString::number(3 + linha)); // typing opens the editor
            QWidget* editor = v->indexWidget(i) ? v->indexWidget(i) : QApplication::focusWidget();
            QVERIFY(editor && editor != v);
            if (saida == QLatin1String("Tab")) {
                // Tab goes on editing the next cell, the description, where typing goes on.
                QTest::keyClick(editor, Qt::Key_Tab);
                QCOMPARE(v->currentIndex(), m->index(linha, 1));
                QWidget* seguinte = QApplication::focusWidget();
                QVERIFY(seguinte && seguinte != v && v->isAncestorOf(seguinte));
                QTest::keyClick(seguinte, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(seguinte, QStringLiteral("Base %1").arg(linha));
                QTest::keyClick(seguinte, Qt::Key_Return);
                QCoreApplication::processEvents(); // Enter commits once the key is handled
                QCOMPARE(form->planilha().folhas[0].itens[size_t(linha)].descricao, QStringLiteral("Base %1").arg(linha));
            } else if (saida == QLatin1String("Enter")) {
                QTest::keyClick(editor, Qt::Key_Return);
            } else {
                QTest::mouseClick(form->findChild<QLineEdit*>("eFator"), Qt::LeftButton);
            }
            QCoreApplication::processEvents();
            QCOMPARE(form->planilha().folhas[0].itens[size_t(linha)].quantidade, qint64(3 + linha));
            QCOMPARE(m->index(linha, 0).data().toString(), QString::number(3 + linha));
        }
        QVERIFY2(avisos.filter("commitData").isEmpty(), qPrintable(avisos.join('\n')));
        QVERIFY2(avisos.filter("editor").isEmpty(), qPrintable(avisos.join('\n')));
        QVERIFY(mensagens.isEmpty());
    }

    // The sheet deleted while a cell is being typed into: the cell's editor goes with what it holds,
    // without writing into the sheet going with the window nor a message about it.
    void apagadaComCelulaEmEdicao_data() { teste::linhasCelulaEmEdicao(); }
    void apagadaComCelulaEmEdicao()
    {
        QFETCH(QString, digitado);
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* v = qobject_cast<QTableView*>(form->abas()->widget(0));
        const QModelIndex celula = v->model()->index(0, 0);
        QVERIFY(v->model()->flags(celula) & Qt::ItemIsEditable);
        const QPointer<QWidget> editor = teste::digitaNaCelula(v, celula, digitado);
        QVERIFY(editor);
        QVERIFY(editor->hasFocus());
        delete form;
        form = nullptr;
        QVERIFY(editor.isNull());
        QVERIFY(mensagens.isEmpty());
    }

    // "&Sair", Escape, the close box and another proposal chosen, with a price typed and not saved,
    // ask before dropping it: "Não" keeps the form, its sheets and what was typed; "Sim" drops it
    // and writes nothing. A value still being typed in its cell counts. Untouched, or saved, the form
    // closes at once, asking nothing.
    void sairComPrecoDigitadoPergunta()
    {
        const QString pergunta =
            QStringLiteral("Os preços desta proposta foram alterados e não foram gravados. Sair sem gravar?");
        bool resposta = false;
        ui::defineTratadorMensagem([this, &resposta](ui::TipoMensagem t, const QString& texto) {
            mensagens.append({t, texto});
            return resposta;
        });
        const auto restaura = qScopeGuard([this] { teste::gravaMensagens(mensagens); });
        QVERIFY(QTest::qWaitForWindowActive(form));
        const QString antes = retrato();
        auto* v = qobject_cast<QTableView*>(form->abas()->widget(0));
        QAbstractItemModel* m = v->model();
        const auto& itens = form->planilha().folhas[0].itens;
        const auto motor = std::find_if(itens.begin(), itens.end(), [](const auto& i) { return i.chave == QLatin1String("ACIONADOR"); });
        QVERIFY(motor != itens.end());
        const int linha = int(motor - itens.begin());
        QVERIFY(m->setData(m->index(linha, 2), QStringLiteral("4.100,00")));
        const Decimal digitado(4100);
        QCOMPARE(form->planilha().folhas[0].itens[size_t(linha)].preco, digitado);

        // "Não" to each road: the form stays with what was typed.
        const std::function<void()> estradas[] = {
            [this] { QTest::mouseClick(botao("BitBtn2"), Qt::LeftButton); },
            [v] {
                v->setFocus();
                QTest::keyClick(v, Qt::Key_Escape);
            },
            [this] { QVERIFY(!form->close()); },
            [this] {
                auto* lista = form->findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1"));
                const int outra = lista->findText(numero) == 0 ? 1 : 0;
                lista->setCurrentIndex(outra);
                emit lista->activated(outra);
            },
        };
        for (const auto& estrada : estradas) {
            mensagens.clear();
            estrada();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(form);
            QVERIFY(form->isVisible());
            QCOMPARE(teste::textosMensagens(mensagens), QStringList{pergunta});
            QCOMPARE(form->planilha().numero, numero);
            QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1"))->currentText(), numero);
            QCOMPARE(form->planilha().folhas[0].itens[size_t(linha)].preco, digitado);
        }
        // A value still in its cell's editor when the close box is pressed counts as typed.
        QVERIFY(m->setData(m->index(linha, 2), motor->preco.textoLocal(2, QLatin1Char(','), QLatin1Char('.'))));
        mensagens.clear();
        const QPointer<QWidget> editor = teste::digitaNaCelula(v, m->index(linha, 2), QStringLiteral("4200"));
        QVERIFY(editor);
        QVERIFY(!form->close());
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{pergunta});
        QCOMPARE(form->planilha().folhas[0].itens[size_t(linha)].preco, Decimal(4200));

        // "Sim": the form goes and nothing was written.
        resposta = true;
        mensagens.clear();
        QTest::mouseClick(botao("BitBtn2"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!form);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{pergunta});
        QCOMPARE(retrato(), antes);

        // Untouched, and typed then saved: each road closes at once.
        resposta = false;
        for (const bool grava : {false, true})
            for (int e = 0; e < 3; ++e) {
                form = qobject_cast<TfPrecos*>(abrePrecos(numero));
                QVERIFY(form);
                QVERIFY(QTest::qWaitForWindowActive(form));
                if (grava) {
                    auto* vista = qobject_cast<QTableView*>(form->abas()->widget(0));
                    QVERIFY(vista->model()->setData(vista->model()->index(linha, 2), QStringLiteral("4.100,00")));
                    QTest::mouseClick(botao("btnGravar"), Qt::LeftButton);
                }
                mensagens.clear();
                if (e == 0)
                    QTest::mouseClick(botao("BitBtn2"), Qt::LeftButton);
                else if (e == 1)
                    QTest::keyClick(form->abas()->currentWidget(), Qt::Key_Escape);
                else
                    QVERIFY(form->close());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY2(!form, qPrintable(QStringLiteral("road %1").arg(e)));
                QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join('\n')));
            }
        QVERIFY(retrato() != antes); // the price saved
    }

    void imprimePdfSoConfirmadoGrava()
    {
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("precos.pdf");
        auto* v = qobject_cast<QTableView*>(form->abas()->widget(0));
        QVERIFY(v->model()->setData(v->model()->index(0, 0), "7"));
        const QString antes = retrato();
        // Cancel in the printer set-up: nothing written, nothing printed.
        impressao::defineTratadorConfiguracao([](QWidget*, QPrinter&) { return false; });
        mensagens.clear();
        QTest::mouseClick(botao("btnImprimir"), Qt::LeftButton);
        QCOMPARE(retrato(), antes);
        QVERIFY(!QFile::exists(pdf));
        // The question before it says that the print saves the sheets first.
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Confirmacao);
        QCOMPARE(mensagens[0].second,
                 QString("A impressão grava antes as folhas na proposta. Confirma Impressão completa?"));
        // Confirmed: written back, then printed.
        impressao::defineTratadorConfiguracao([pdf](QWidget*, QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        QTest::mouseClick(botao("btnImprimir"), Qt::LeftButton);
        QVERIFY(retrato() != antes);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF"));
        const QString saida = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (!saida.isEmpty())
            QFile::copy(pdf, QDir(saida).filePath("precos.pdf"));
    }

    // Another user's save changed a row the sheets were built from: "&Gravar" says which, by the
    // item and the row's description as the sheet shows it, and writes nothing; the proposal chosen
    // again shows that user's row and saves.
    void outraGravacaoDepoisDaMontagemRecusaAGravacao()
    {
        const auto& lidos = form->planilha().folhas[0].itens;
        const auto base = std::find_if(lidos.begin(), lidos.end(), [](const auto& i) { return i.chave == QLatin1String("BASE"); });
        QVERIFY(base != lidos.end());
        const QString baseMostrada = base->descricao.trimmed();
        QVERIFY(!baseMostrada.isEmpty());
        auto* v = qobject_cast<QTableView*>(form->abas()->widget(0));
        QVERIFY(v->model()->setData(v->model()->index(0, 0), "7"));
        teste::OutraConexao outra(*banco);
        db::exec(outra.db(),
                 "UPDATE ACESSORIO_LIN_PROPOSTA SET CODIGO_SYMIX = 'BBSN-160L-1', VALOR_UNITARIO = 2719.2, DESCRICAO = "
                 "'BASE ESTRUTURAL CAR' WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1 AND ACESSORIO_PARA_BOMBA = 'BASE'",
                 {numero});
        const QString antes = retrato();
        mensagens.clear();
        QTest::mouseClick(botao("btnGravar"), Qt::LeftButton);
        QCOMPARE(retrato(), antes);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QCOMPARE(mensagens[0].second,
                 QString("Os preços não foram gravados: outra gravação alterou a linha \"%1\" do item 1 depois que a "
                         "planilha foi montada. Escolha a proposta de novo para ver o que está gravado.")
                     .arg(baseMostrada));
        mensagens.clear();
        form->escolheProposta(numero);
        const auto& itens = form->planilha().folhas[0].itens;
        QVERIFY(std::any_of(itens.begin(), itens.end(),
                            [](const auto& i) { return i.descricao == QLatin1String("BASE ESTRUTURAL CAR"); }));
        v = qobject_cast<QTableView*>(form->abas()->widget(0));
        QVERIFY(v->model()->setData(v->model()->index(0, 0), "7"));
        QTest::mouseClick(botao("btnGravar"), Qt::LeftButton);
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.value(0).second));
        QCOMPARE(db::scalar(banco->db(),
                            "SELECT CODIGO_SYMIX FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1 "
                            "AND ACESSORIO_PARA_BOMBA = 'BASE'",
                            {numero})
                     .toString(),
                 QString("BBSN-160L-1"));
    }

    // A demo line priced outside the sheet (a price and no priced rows) is on the summary with its
    // price, marked so, and in the proposal's total.
    void resumoMostraLinhaPrecificadaForaDaPlanilha()
    {
        const auto linha = db::first(banco->db(),
                                     "SELECT l.NUM_PROPOSTA, l.LINHA_PROPOSTA FROM LINHA_PROPOSTA l JOIN PROPOSTA p ON "
                                     "p.NUM_PROPOSTA = l.NUM_PROPOSTA AND p.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA WHERE "
                                     "p.COMENTARIOS_PROPOSTA = ? AND l.VERSAO_PROPOSTA = '0' AND l.VALOR_UNIT_LIN_PROPOSTA > 0 "
                                     "AND NOT EXISTS (SELECT 1 FROM ACESSORIO_LIN_PROPOSTA a WHERE a.NUM_PROPOSTA = "
                                     "l.NUM_PROPOSTA AND a.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA AND a.LINHA_PROPOSTA = "
                                     "l.LINHA_PROPOSTA) AND COALESCE(l.TIPO_DATASHEET, '') <> 'P' ORDER BY l.NUM_PROPOSTA, l.LINHA_PROPOSTA",
                                     {QStringLiteral("Proposta de demonstração dos documentos.")});
        QVERIFY(linha.has_value());
        const QString outro = linha->value(0).toString();
        form->escolheProposta(outro, QStringLiteral("0"));
        const int n = int(form->planilha().folhas.size());
        QCOMPARE(form->abas()->tabText(n), QString("Resumo"));
        form->abas()->setCurrentIndex(n);
        auto* resumo = qobject_cast<QTableView*>(form->abas()->widget(n));
        const int i = form->planilha().folhaDaLinha(linha->value(1).toInt());
        QVERIFY(resumo->model()->index(i, 0).data().toString().endsWith(" - preço gravado fora da planilha"));
        QVERIFY(!resumo->model()->index(i, 1).data().toString().isEmpty());
        const double total = db::scalar(banco->db(),
                                        "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                        "VERSAO_PROPOSTA = '0'",
                                        {outro})
                                 .toDouble();
        QCOMPARE(resumo->model()->index(n, 1).data().toString(),
                 precos::formataValor(*Decimal::deDouble(total)));
        QCOMPARE(teste::foraDaTela(form, "precos_resumo"), QString());
        QVERIFY(mensagens.isEmpty());

        // Its print: the summary alone ("No" to the whole print, then its number).
        ui::defineTratadorMensagem([this](ui::TipoMensagem t, const QString& texto) {
            mensagens.append({t, texto});
            return t != ui::TipoMensagem::Confirmacao;
        });
        const QString resumoItem = QString::number(form->planilha().maiorLinha() + 1);
        TfPrecos::definePerguntaItem([resumoItem](QWidget*) { return std::optional<QString>(resumoItem); });
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("resumo.pdf");
        impressao::defineTratadorConfiguracao([pdf](QWidget*, QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        QTest::mouseClick(botao("btnImprimir"), Qt::LeftButton);
        QVERIFY(QFile::exists(pdf));
        const QString saida = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (!saida.isEmpty())
            QFile::copy(pdf, QDir(saida).filePath("precos_resumo.pdf"));
    }

    void impressaoParcial()
    {
        ui::defineTratadorMensagem([this](ui::TipoMensagem t, const QString& texto) {
            mensagens.append({t, texto});
            return t != ui::TipoMensagem::Confirmacao; // "No": partial print
        });
        bool configurou = false;
        impressao::defineTratadorConfiguracao([&configurou](QWidget*, QPrinter&) {
            configurou = true;
            return false;
        });
        const QString antes = retrato();
        for (const char* resposta : {"0", "6", "3"}) {
            TfPrecos::definePerguntaItem([resposta](QWidget*) { return std::optional<QString>(resposta); });
            mensagens.clear();
            QTest::mouseClick(botao("btnImprimir"), Qt::LeftButton);
            QCOMPARE(mensagens.size(), 2);
            QCOMPARE(mensagens.last().second, QString("Item inválido."));
        }
        TfPrecos::definePerguntaItem([](QWidget*) { return std::optional<QString>("x"); });
        mensagens.clear();
        QTest::mouseClick(botao("btnImprimir"), Qt::LeftButton);
        QCOMPARE(mensagens.size(), 1);
        QVERIFY(!configurou);
        TfPrecos::definePerguntaItem([](QWidget*) { return std::optional<QString>("5"); }); // the summary
        QTest::mouseClick(botao("btnImprimir"), Qt::LeftButton);
        QVERIFY(configurou);
        QCOMPARE(retrato(), antes);
    }
};

QTEST_MAIN(TstPrecos)
#include "tst_precos.moc"
