// The tests programme and the drawings list of the session's current line: the exclusive pairs of
// boxes, the load of the stored rows into the boxes and entries, the save and delete through the
// buttons (with their refusals, the form staying open), the deleted flags, the translation and the
// fit on a 1366 x 768 screen.
#include "db/Sql.h"
#include "scope/Companheiros.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "ui/Mensagens.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::escopo;

namespace {

const QString kNum = QStringLiteral("409SE00088");
const QString kVer = QStringLiteral("0");
const QString kModelo = QStringLiteral("WQB-ETA");
const QChar kSep{0x00A4};

int conta(const QString& sql, const QVariantList& valores = {})
{
    return db::scalar(db::database(), sql, valores).toInt();
}

} // namespace

class TstPcqDesenhos : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    template <typename T = QCheckBox>
    T* em(QWidget* form, const QString& nome) const
    {
        T* w = form->findChild<T*>(nome);
        if (!w)
            qFatal("component %s not found", qPrintable(nome));
        return w;
    }
    QPushButton* botao(QWidget* form, const char* nome) const { return em<QPushButton>(form, QLatin1String(nome)); }

    QString tamanho_;

    // A registered proposal in reais with lines 1 and 2 of a standard-class series, line 1 current.
    void prepara(const std::string& backend = "sqlite")
    {
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        tamanho_ = teste::propostaDeEscopo(banco->db(), kNum, kVer, kModelo, QStringLiteral("1"));
        linhaUm();
    }
    // Line 1 of the proposal current in the session, as the scope page puts it there.
    void linhaUm()
    {
        Sessao& s = sessao();
        s.Num_Proposta_Atual = kNum;
        s.Versao_Proposta_Atual = kVer;
        s.Linha_Proposta_Atual = QStringLiteral("1");
        s.Modelo_Atual = kModelo;
        s.Tamanho_Atual = tamanho_;
        s.Moeda_Proposta = QStringLiteral("R$");
    }
    // The scope page has loaded line 2 of another series, size and currency meanwhile.
    static void outraLinha()
    {
        Sessao& s = sessao();
        s.Linha_Proposta_Atual = QStringLiteral("2");
        s.Modelo_Atual = QStringLiteral("ZOQ FENDRIX");
        s.Tamanho_Atual = QStringLiteral("150-400F");
        s.Moeda_Proposta = QStringLiteral("US$");
    }
    // The price in reais of an item of the catalogue.
    double precoReais(const QString& codigo)
    {
        return db::scalar(db::database(), "SELECT PRECO_UNITARIO_ACESSORIO FROM ACESSORIOS WHERE COD_SYMIX = ?", {codigo})
            .toDouble();
    }
    bool gravarLigado(QWidget* f) { return botao(f, "btnGravar")->isEnabled() && botao(f, "btnExcluir")->isEnabled(); }
    bool gravarDesligado(QWidget* f) { return !botao(f, "btnGravar")->isEnabled() && !botao(f, "btnExcluir")->isEnabled(); }

    int pcq(int linha = 1)
    {
        return conta("SELECT COUNT(*) FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?", {kNum, linha});
    }
    int desenhos(int linha = 1)
    {
        return conta("SELECT COUNT(*) FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?", {kNum, linha});
    }
    QListWidgetItem* entrada(TfDesenhosa& f, int i) { return em<QListWidget>(&f, "CheckListBox1")->item(i); }

    static void backends()
    {
        QTest::addColumn<std::string>("backend");
        for (const std::string& b : teste::backends())
            QTest::newRow(b.c_str()) << b;
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
    }

    void cleanup() { banco.reset(); }

    // Ticking one box of a pair unticks the other; unticking leaves the partner alone; the other
    // method boxes are independent.
    void paresExclusivos()
    {
        prepara();
        TfPCQAX f;
        f.show();
        QList<QPair<QString, QString>> pares;
        for (const DescricaoTeste& t : testes())
            pares.append({t.caixaSem, t.caixaCom});
        pares.append(qMakePair(QString("CheckBox25"), QString("CheckBox26")));
        pares.append(qMakePair(QString("CheckBox30"), QString("CheckBox31")));
        QCOMPARE(pares.size(), 20);
        for (const auto& [a, b] : pares) {
            QCheckBox *ca = em(&f, a), *cb = em(&f, b);
            QTest::mouseClick(ca, Qt::LeftButton);
            QVERIFY2(ca->isChecked() && !cb->isChecked(), qPrintable(a));
            QTest::mouseClick(cb, Qt::LeftButton);
            QVERIFY2(!ca->isChecked() && cb->isChecked(), qPrintable(b));
            QTest::mouseClick(cb, Qt::LeftButton);
            QVERIFY2(!ca->isChecked() && !cb->isChecked(), qPrintable(b));
        }
        em(&f, "CheckBox36")->setChecked(true);
        em(&f, "CheckBox41")->setChecked(true);
        em(&f, "CheckBox32")->setChecked(true);
        em(&f, "CheckBox33")->setChecked(true);
        QVERIFY(em(&f, "CheckBox36")->isChecked() && em(&f, "CheckBox41")->isChecked());
        QVERIFY(em(&f, "CheckBox32")->isChecked() && em(&f, "CheckBox33")->isChecked());
        QVERIFY(mensagens.isEmpty());
    }

    // Each show loads the boxes and entries of the session's current line.
    void cargaMarcaAsCaixas()
    {
        prepara();
        const QSqlDatabase d = banco->db();
        const QString ins = "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE, TIPO_INSPECAO, "
                            "DETALHE_INSPECAO) VALUES (?, ?, 1, ?, ?, ?)";
        db::exec(d, ins, {kNum, kVer, "ENSAIO DE DUREZA", "C", "STD"});
        db::exec(d, ins, {kNum, kVer, "DATA BOOK", "S", QStringList{"CERT.TESTES", "MAN.OPER."}.join(kSep)});
        db::exec(d, ins, {kNum, kVer, "HIDROSTATICO", "C", "AGUA ESP"});
        db::exec(d, "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO, QTD_DESENHOS) "
                    "VALUES (?, ?, 1, ?, 5)",
                 {kNum, kVer, "PLANO DE PINTURA"});

        TfPCQAX p;
        p.show();
        QCOMPARE(em<QLineEdit>(&p, "eNum_Proposta")->text(), kNum);
        QVERIFY(!em<QLineEdit>(&p, "eNum_Proposta")->isEnabled());
        QVERIFY(em(&p, "CheckBox4")->isChecked());
        QVERIFY(!em(&p, "CheckBox3")->isChecked());
        QVERIFY(em(&p, "CheckBox16")->isChecked());
        QVERIFY(em(&p, "CheckBox54")->isChecked());
        QVERIFY(em(&p, "CheckBox55")->isChecked()); // "MAN.OPER." ticks "Man. Operação"
        QVERIFY(!em(&p, "CheckBox57")->isChecked());
        QVERIFY(em(&p, "CheckBox11")->isChecked());
        QVERIFY(em(&p, "CheckBox25")->isChecked()); // "AGUA ESP" ticks "Água"
        QVERIFY(!em(&p, "CheckBox1")->isChecked());

        TfDesenhosa l;
        l.show();
        QCOMPARE(em<QLineEdit>(&l, "eNum_Proposta")->text(), kNum);
        QCOMPARE(entrada(l, 16)->checkState(), Qt::Checked);
        QCOMPARE(em<QLineEdit>(&l, "Edit42")->text(), QString("5"));
        QCOMPARE(entrada(l, 0)->checkState(), Qt::Unchecked);

        // Unsaved changes are dropped; another line shows its own (empty) rows.
        em(&p, "CheckBox1")->setChecked(true);
        p.hide();
        sessao().Linha_Proposta_Atual = "2";
        p.show();
        l.hide();
        l.show();
        QVERIFY(!em(&p, "CheckBox1")->isChecked());
        QVERIFY(!em(&p, "CheckBox4")->isChecked());
        QCOMPARE(entrada(l, 16)->checkState(), Qt::Unchecked);
        QCOMPARE(em<QLineEdit>(&l, "Edit42")->text(), QString());
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens[0].second));
    }

    void programaGravadoEExcluido_data() { backends(); }
    void programaGravadoEExcluido()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        prepara(backend);
        // The line's tests row, which the programme prices.
        db::exec(banco->db(),
                 "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, TIPO_DATASHEET, "
                 "ACESSORIO_PARA_BOMBA, QUANTIDADE, VALOR_UNITARIO, PERC_DESCONTO, FATOR, CA1) VALUES (?, 1, ?, 'H', "
                 "'TESTES E ENSAIOS', 2, 0, 0, 1, 'COM')",
                 {kNum, kVer});
        TfPCQAX f;
        QSignalSpy gravou(&f, &TfPCQAX::gravado), excluiu(&f, &TfPCQAX::excluiu);
        f.show();

        // A failed check: the message, nothing written, the form open.
        em(&f, "CheckBox34")->setChecked(true);
        botao(&f, "btnGravar")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Informacao);
        QCOMPARE(mensagens[0].second, QString("Método do Teste Pintura deve ser especificado."));
        QVERIFY(f.isVisible());
        QCOMPARE(pcq(), 0);

        // Painting by two methods, noise with the inspector (an item without price).
        em(&f, "CheckBox37")->setChecked(true);
        em(&f, "CheckBox36")->setChecked(true);
        em(&f, "CheckBox38")->setChecked(true);
        botao(&f, "btnGravar")->click();
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens[1].first, ui::TipoMensagem::Aviso);
        QVERIFY2(mensagens[1].second.contains("TST1201C"), qPrintable(mensagens[1].second));
        QVERIFY2(teste::caixaDePrecos(mensagens[1].second, 1), qPrintable(mensagens[1].second));
        QVERIFY(!f.isVisible());
        QCOMPARE(gravou.count(), 1);
        QCOMPARE(pcq(), 2);
        QCOMPARE(db::scalar(banco->db(), "SELECT DETALHE_INSPECAO FROM SIMPLES_PCQ WHERE TIPO_TESTE = 'PINTURA' AND NUM_PROPOSTA = ?", {kNum}).toString(),
                 QStringList({"ADERENCIA", "ESPESSURA"}).join(kSep));
        QVERIFY(sessao().Total_PCQ > 0);

        // An issued proposal: the refusal is shown, the form stays, nothing deleted.
        f.show();
        db::exec(banco->db(), "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kNum});
        botao(&f, "btnExcluir")->click();
        QCOMPARE(mensagens.size(), 4); // the question, then the refusal
        QCOMPARE(mensagens[2].first, ui::TipoMensagem::Confirmacao);
        QCOMPARE(mensagens[3].first, ui::TipoMensagem::Erro);
        QVERIFY(f.isVisible());
        QCOMPARE(excluiu.count(), 0);
        QCOMPARE(pcq(), 2);

        db::exec(banco->db(), "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {kNum});
        botao(&f, "btnExcluir")->click();
        QCOMPARE(pcq(), 0);
        // The delete names the row it takes out of the line's price, written at once.
        QCOMPARE(mensagens.size(), 6);
        QCOMPARE(mensagens[4].first, ui::TipoMensagem::Confirmacao);
        QVERIFY2(teste::caixaDePrecos(mensagens[5].second, 1), qPrintable(mensagens[5].second));
        QVERIFY2(mensagens[5].second.startsWith("Preços do item 1 mudados pela exclusão:\nTESTES E ENSAIOS: retirado, não incluído, 2 × "),
                 qPrintable(mensagens[5].second));
        QVERIFY2(mensagens[5].second.endsWith("Já gravado: o \"Cancelar\" da página de acessórios não o desfaz."),
                 qPrintable(mensagens[5].second));
        QCOMPARE(excluiu.count(), 1);
        QVERIFY(!f.isVisible());
    }

    void listaGravadaEExcluida_data() { backends(); }
    void listaGravadaEExcluida()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        prepara(backend);
        db::exec(banco->db(),
                 "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, TIPO_DATASHEET, "
                 "ACESSORIO_PARA_BOMBA, QUANTIDADE, VALOR_UNITARIO, PERC_DESCONTO, FATOR) VALUES (?, 1, ?, 'H', 'DESENHOS', 1, 0, 0, 1)",
                 {kNum, kVer});
        TfDesenhosa f;
        QSignalSpy gravou(&f, &TfDesenhosa::gravado);
        f.show();

        // A ticked entry without quantity: refused by name, nothing written, the form open.
        entrada(f, 16)->setCheckState(Qt::Checked);
        entrada(f, 4)->setCheckState(Qt::Checked);
        em<QLineEdit>(&f, "Edit30")->setText("4");
        botao(&f, "btnGravar")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QVERIFY2(mensagens[0].second.contains("Plano de Pintura"), qPrintable(mensagens[0].second));
        QVERIFY(f.isVisible());
        QCOMPARE(desenhos(), 0);

        em<QLineEdit>(&f, "Edit42")->setText("5");
        botao(&f, "btnGravar")->click();
        // The save prices the line's drawings row again and says so, in one box.
        QCOMPARE(mensagens.size(), 2);
        QVERIFY2(teste::caixaDePrecos(mensagens[1].second, 1), qPrintable(mensagens[1].second));
        QVERIFY2(mensagens[1].second.contains(QStringLiteral("DESENHOS")), qPrintable(mensagens[1].second));
        QVERIFY(!f.isVisible());
        QCOMPARE(gravou.count(), 1);
        QCOMPARE(desenhos(), 2);
        const double preco = db::scalar(banco->db(), "SELECT VALOR_UNITARIO FROM ACESSORIO_LIN_PROPOSTA WHERE "
                                                     "ACESSORIO_PARA_BOMBA = 'DESENHOS' AND NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                                          {kNum, kVer}).toDouble();
        QVERIFY(preco > 0);
        QCOMPARE(preco, sessao().Total_Desenhos);

        // "Cancelar" empties the form and stores nothing; the next show loads the list again.
        f.show();
        botao(&f, "btnCancelar")->click();
        QCOMPARE(entrada(f, 16)->checkState(), Qt::Unchecked);
        QCOMPARE(em<QLineEdit>(&f, "Edit42")->text(), QString());
        botao(&f, "btnVoltar")->click();
        QCOMPARE(desenhos(), 2);
        f.show();
        QCOMPARE(entrada(f, 16)->checkState(), Qt::Checked);

        mensagens.clear();
        botao(&f, "btnExcluir")->click();
        QCOMPARE(desenhos(), 0);
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE ACESSORIO_PARA_BOMBA = 'DESENHOS' AND NUM_PROPOSTA = ?", {kNum}), 0);
        // The delete names the drawings row it takes out of the line's price.
        QCOMPARE(mensagens.size(), 2);
        QVERIFY2(mensagens[1].second.startsWith("Preços do item 1 mudados pela exclusão:\nDESENHOS: retirado, não incluído, 1 × "),
                 qPrintable(mensagens[1].second));
        QVERIFY(!f.isVisible());
    }

    // The save and delete act on the line the window was shown for, priced for that line's series
    // and size in its proposal's currency, though the session has moved to another line meanwhile.
    void gravaALinhaMostrada_data() { backends(); }
    void gravaALinhaMostrada()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        prepara(backend);
        const QSqlDatabase d = banco->db();
        db::exec(d, "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE, TIPO_INSPECAO, "
                    "DETALHE_INSPECAO) VALUES (?, ?, 2, 'RUIDO', 'S', 'STD')",
                 {kNum, kVer});
        db::exec(d, "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO, QTD_DESENHOS) "
                    "VALUES (?, ?, 2, 'PLANO DE PINTURA', 2)",
                 {kNum, kVer});

        TfPCQAX p;
        p.show();
        outraLinha();
        em(&p, "CheckBox21")->setChecked(true); // performance without the inspector
        botao(&p, "btnGravar")->click();
        // Line 1 had no tests row: it gets one at the programme's price, named in the one box.
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, 1) &&
                     mensagens[0].second.contains(QStringLiteral("TESTES E ENSAIOS: acrescentado")),
                 qPrintable(mensagens[0].second));
        mensagens.clear();
        QCOMPARE(pcq(1), 1);
        QCOMPARE(pcq(2), 1);
        // The size of line 1 (a discharge flange of 150 mm), priced in reais.
        QCOMPARE(db::scalar(d, "SELECT DETALHE_INSPECAO FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum})
                     .toString(),
                 QString("250"));
        const QString codigoPerformance =
            db::scalar(d, "SELECT COD_SYMIX_SEM_INSP FROM TIPO_TESTE WHERE TIPO_TESTE = 'PERFORMANCE' AND METODO_TESTE = '250'")
                .toString();
        QVERIFY(precoReais(codigoPerformance) > 0);
        QCOMPARE(sessao().Total_PCQ, precoReais(codigoPerformance));

        linhaUm();
        p.show();
        QVERIFY(em(&p, "CheckBox21")->isChecked());
        outraLinha();
        botao(&p, "btnExcluir")->click();
        QCOMPARE(pcq(1), 0);
        QCOMPARE(pcq(2), 1);
        // The row the save added goes with the delete, and is named.
        QVERIFY2(teste::textosMensagens(mensagens).join(QLatin1Char('|')).contains(QStringLiteral("TESTES E ENSAIOS: retirado, não incluído")),
                 qPrintable(teste::textosMensagens(mensagens).join(QLatin1Char('|'))));
        mensagens.clear();

        linhaUm();
        TfDesenhosa l;
        l.show();
        outraLinha();
        entrada(l, 16)->setCheckState(Qt::Checked); // painting plan
        em<QLineEdit>(&l, "Edit42")->setText("1");
        botao(&l, "btnGravar")->click();
        QVERIFY2(mensagens.size() == 1, mensagens.size() > 1 ? qPrintable(mensagens[1].second) : "");
        QCOMPARE(desenhos(1), 1);
        QCOMPARE(desenhos(2), 1);
        QCOMPARE(conta("SELECT QTD_DESENHOS FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {kNum}), 2);
        const QString codigoPintura =
            db::scalar(d, "SELECT COD_SYMIX_DESENHO_STD FROM TIPO_DESENHO WHERE TIPO_DESENHO = 'PLANO DE PINTURA'").toString();
        QCOMPARE(sessao().Total_Desenhos, precoReais(codigoPintura));

        linhaUm();
        l.show();
        outraLinha();
        botao(&l, "btnExcluir")->click();
        QCOMPARE(desenhos(1), 0);
        QCOMPARE(desenhos(2), 1);
    }

    // A failed load (rights refused, rows unreadable, no line) leaves "&Gravar" and "&Excluir"
    // disabled: the empty boxes would replace the stored rows. A load that succeeds enables them.
    void cargaFalhaDesligaGravarEExcluir()
    {
        teste::entraComo(propostas::Autor{QStringLiteral("outro"), QStringLiteral("O"), QStringLiteral("7")});
        prepara();
        const QSqlDatabase d = banco->db();
        db::exec(d, "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE, TIPO_INSPECAO, "
                    "DETALHE_INSPECAO) VALUES (?, ?, 1, 'RUIDO', 'S', 'STD')",
                 {kNum, kVer});
        db::exec(d, "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO, QTD_DESENHOS) "
                    "VALUES (?, ?, 1, 'PLANO DE PINTURA', 2)",
                 {kNum, kVer});

        TfPCQAX p;
        TfDesenhosa l;
        p.show();
        l.show();
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QCOMPARE(mensagens[1].first, ui::TipoMensagem::Erro);
        QVERIFY(gravarDesligado(&p));
        QVERIFY(gravarDesligado(&l));
        p.btnGravarClick();
        p.btnExcluirClick();
        l.btnGravarClick();
        l.btnExcluirClick();
        QCOMPARE(mensagens.size(), 2); // not even the question of the delete
        QCOMPARE(pcq(1), 1);
        QCOMPARE(desenhos(1), 1);

        // Shown again to a user who may see the proposal: loaded, the buttons enabled.
        teste::entraComo(teste::kAdministrador);
        linhaUm();
        p.hide();
        p.show();
        QVERIFY(gravarLigado(&p));
        QVERIFY(em(&p, "CheckBox10")->isChecked());

        // Rows that cannot be read.
        db::exec(d, "DROP TABLE SIMPLES_DESENHO");
        l.hide();
        l.show();
        QCOMPARE(mensagens.size(), 3);
        QCOMPARE(mensagens[2].first, ui::TipoMensagem::Erro);
        QVERIFY(gravarDesligado(&l));

        // No line in the session.
        sessao().Num_Proposta_Atual.clear();
        p.hide();
        p.show();
        QVERIFY(gravarDesligado(&p));
        QCOMPARE(mensagens.size(), 3);
        QCOMPARE(pcq(1), 1);
    }

    void traducao()
    {
        prepara();
        sessao().Idioma_Sistema = 2;
        TfPCQAX p;
        p.show();
        QCOMPARE(p.windowTitle(), QString("Quality Control Programme"));
        QCOMPARE(em<QLabel>(&p, "lblTeste5")->text(), QString("Hydrostatic"));
        QCOMPARE(em(&p, "CheckBox26")->text(), QString("Kerosene"));
        QCOMPARE(botao(&p, "btnGravar")->text(), QString("&Save"));
        TfDesenhosa l;
        l.show();
        QCOMPARE(l.windowTitle(), QString("Drawings and Documents List"));
        QCOMPARE(entrada(l, 16)->text(), QString("Painting Plan"));
        QCOMPARE(em<QGroupBox>(&l, "GroupBox1")->title(), QString("Proposal Data"));
        sessao().Idioma_Sistema = 1;
        p.hide();
        p.show();
        QCOMPARE(p.windowTitle(), QString("Programa de Control de Calidad"));
    }

    // Both forms fit a 1366 x 768 screen (pictures saved with VORTIGA_CAPTURAS).
    void cabemNaTela()
    {
        const teste::Tela1366 tela;
        prepara();
        db::exec(banco->db(),
                 "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE, TIPO_INSPECAO, "
                 "DETALHE_INSPECAO) VALUES (?, ?, 1, 'STRIP-TEST', 'S', ?)",
                 {kNum, kVer, QStringList{"TOTAL", "PRESERVACAO"}.join(kSep)});
        db::exec(banco->db(), "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO, "
                              "QTD_DESENHOS) VALUES (?, ?, 1, 'PLANO DE PINTURA', 5)",
                 {kNum, kVer});
        TfPCQAX p;
        p.show();
        QString fora = teste::foraDaTela(&p, "pcqax_1366");
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        TfDesenhosa l;
        l.show();
        fora = teste::foraDaTela(&l, "desenhosa_1366");
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
    }
};

QTEST_MAIN(TstPcqDesenhos)
#include "tst_pcq_desenhos.moc"
