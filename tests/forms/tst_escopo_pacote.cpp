// The scope page of a package pump line ("Acessórios para Torvegolt"), walked as a user does it in
// Portuguese, Spanish and English: a TORVEGOLT duty point saved with "Gravar e Selec. Motor" opens
// the page on the saved line of its proposal; the phases choice lists its voltages, the drawings
// list opens on the line, the save writes the rows and ends the set; "Gravar e &Definir Preços" goes
// on to the price sheet, which names no priced pump as without a price. The designer's project
// saves with "Finalizar" and offers no price sheet; a refused save keeps the page. With VORTIGA_CAPTURAS set,
// the page is saved there as pictures.
#include "app/TelaInicio.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "proposals/Projeto.h"
#include "scope/AcesTorve.h"
#include "scope/Companheiros.h"
#include "scope/Precos.h"
#include "scope/ConjuntoEscopo.h"
#include "selection/ConsultaProposta.h"
#include "selection/ContextoSelecao.h"
#include "selection/EquipSelecionado.h"
#include "selection/SelecaoCurva.h"
#include "selection/SelecaoEquip.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::escopo;
using teste::conta;
using teste::tentaEscolher;

namespace {

QSqlDatabase banco()
{
    return db::database();
}

TfAcesTorve* pagina()
{
    ConjuntoEscopo* c = ConjuntoEscopo::atual(Conjunto::Pacote);
    return c ? qobject_cast<TfAcesTorve*>(c->pagina1.data()) : nullptr;
}

// The captions of the visible controls of a form that do not read as the dictionary says in the
// interface language, or have no row there.
QStringList legendasErradas(QWidget* form, int idioma)
{
    QList<QPair<QString, QString>> legendas{{form->property("vortiga_pt").toString(), form->windowTitle()}};
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form))
            continue;
        const QString original = w->property("vortiga_pt").toString();
        if (original.isEmpty())
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            legendas.append({original, l->text()});
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            legendas.append({original, g->title()});
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            legendas.append({original, b->text()});
    }
    QStringList erradas;
    for (const auto& [pt, mostrado] : legendas) {
        if (pt.isEmpty())
            continue;
        const QVariantList linha = [&, &pt = pt] {
            QSqlQuery q = db::exec(banco(), "SELECT DIC_ESPANHOL, DIC_INGLES FROM DICIONARIO WHERE DIC_PORTUGUES = ?", {pt});
            return q.next() ? QVariantList{q.value(0), q.value(1)} : QVariantList{};
        }();
        if (linha.isEmpty()) {
            erradas << pt + QStringLiteral(": no dictionary row");
            continue;
        }
        const QString esperado = idioma == 0 ? pt : linha.value(idioma - 1).toString();
        if (mostrado != esperado)
            erradas << QStringLiteral("%1 -> %2 (expected %3)").arg(pt, mostrado, esperado);
    }
    return erradas;
}

// Every accessory row of a line, whole, in key order.
QString linhasInteiras(const QString& numero, int linha)
{
    QStringList l;
    QSqlQuery q = db::exec(banco(),
                           "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                           "LINHA_PROPOSTA = ? ORDER BY TIPO_DATASHEET, ACESSORIO_PARA_BOMBA",
                           {numero, linha});
    while (q.next()) {
        QStringList c;
        for (int i = 0; i < q.record().count(); ++i)
            c << q.record().fieldName(i).toUpper() + QLatin1Char('=') + q.value(i).toString();
        l << c.join(QLatin1Char(' '));
    }
    return l.join(QLatin1Char('\n'));
}

} // namespace

class TstEscopoPacote : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco_;
    teste::Mensagens mensagens;
    QString pasta;

    QString ultimas() const { return teste::textos(mensagens); }

    void captura(QWidget* w, const QString& nome)
    {
        if (pasta.isEmpty())
            return;
        QCoreApplication::processEvents(); // the layout of what was shown or hidden meanwhile
        QDir().mkpath(pasta);
        w->grab().save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
    }

    void abrePrincipal(app::TTela_Inicio& w, int idioma)
    {
        db::exec(banco(), QStringLiteral("UPDATE INSTALACAO SET IDIOMA = ?"), {idioma});
        QVERIFY(w.FormShow());
        w.FormActivate();
        QCOMPARE(int(sessao().Idioma_Sistema), idioma);
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        ui::limpaEncerramento();
    }

    void cleanup()
    {
        teste::liberaEscopo();
        teste::liberaSelecao();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        banco_.reset();
    }

    // From the duty point of a TORVEGOLT pump to its saved scope.
    void daSelecaoAoEscopo_data() { teste::linhasBancoEIdioma(); }
    void daSelecaoAoEscopo()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        banco_ = std::make_unique<teste::BancoTeste>(backend);
        const teste::Tela1366 tela;
        const QString sufixo = teste::kSufixosIdioma[idioma];
        const QString numero = db::scalar(banco(), "SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE MOEDA = 'US$'").toString();
        const QString coordenador = db::scalar(banco(), "SELECT COD_COORDENADOR FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero}).toString();
        QVERIFY(!numero.isEmpty());

        app::TTela_Inicio w;
        abrePrincipal(w, idioma);
        w.item(QStringLiteral("Seleo3"))->trigger();
        selecao::ContextoSelecao* ctx = selecao::ContextoSelecao::atual();
        QVERIFY(ctx && ctx->consulta && ctx->consulta->isVisible());
        QVERIFY(tentaEscolher(ctx->consulta->cbCodUsuario, coordenador));
        int linhaGrade = -1;
        for (int r = 0; r < ctx->consulta->dbgProposta->rowCount(); ++r)
            if (ctx->consulta->dbgProposta->item(r, 3)->text() == numero)
                linhaGrade = r;
        QVERIFY2(linhaGrade >= 0, qPrintable(numero));
        ctx->consulta->dbgProposta->setCurrentCell(linhaGrade, 0);
        ctx->consulta->findChild<QPushButton*>(QStringLiteral("btnSelecao"))->click();
        selecao::TfSelecaoEquip* f = ctx->fSelecaoEquip;
        QVERIFY(f && f->isVisible());
        f->ComboBox2->setEditText(QStringLiteral("3"));
        f->Edit2->setText(QStringLiteral("2"));
        f->Edit5->setText(QStringLiteral("P-301"));
        // A TORVEGOLT pump for water, 60 Hz, 3500 rpm, 10 m³/h at 26 m.
        QVERIFY(tentaEscolher(f->cbAplicacao, QStringLiteral("Prédios")) || tentaEscolher(f->cbAplicacao, ui::tr_(QStringLiteral("Prédios"))));
        QVERIFY(tentaEscolher(f->cbModelo, QStringLiteral("TORVEGOLT")));
        f->cbModeloExit();
        QVERIFY(tentaEscolher(f->DBLookupComboBox1, QStringLiteral("Água limpa")));
        QVERIFY(tentaEscolher(f->dblcbComb_Matl, QStringLiteral("FF")));
        f->btnMatOkClick();
        f->eVazao->setText(QStringLiteral("10"));
        f->eVazaoExit();
        f->eAlt_Manom->setText(QStringLiteral("26"));
        f->eAlt_ManomExit();
        f->Edit14->setText(QStringLiteral("25"));
        f->Edit25->setText(QStringLiteral("10"));
        f->rb60->click();
        f->cbRotacao->setEditText(QStringLiteral("3500"));
        f->BitBtn3->click();
        QVERIFY2(ctx->fselecaocurva && ctx->fselecaocurva->isVisible(), qPrintable("no candidates: " + ultimas()));
        auto* grade = ctx->fselecaocurva->findChild<QTableWidget*>(QStringLiteral("dbgSelecao"));
        QVERIFY(grade && grade->rowCount() > 0);
        grade->setCurrentCell(0, 0);
        ctx->fselecaocurva->findChild<QPushButton*>(QStringLiteral("BitBtn3"))->click();
        QVERIFY(ctx->fEquipSelecionado->isVisible());
        auto* gravarSelec = ctx->fEquipSelecionado->findChild<QPushButton*>(QStringLiteral("btnGravarSelec"));
        QCOMPARE(gravarSelec->text(), ui::tr_(QStringLiteral("Gravar e Selec. Motor")));
        const QString tamanho = ctx->fEquipSelecionado->findChild<QLineEdit*>(QStringLiteral("Edit22"))->text();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));

        // The line saved, the selection over, the package page on the saved line.
        gravarSelec->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!selecao::ContextoSelecao::atual());
        TfAcesTorve* p = pagina();
        QVERIFY(p && p->isVisible());
        QVERIFY(p->linhaCarregada());
        QCOMPARE(p->estado().linha.chave.numero, numero);
        QCOMPARE(p->estado().linha.chave.versao, QString("0"));
        QCOMPARE(p->estado().linha.chave.linha, 3);
        QCOMPARE(p->estado().linha.tamanho, tamanho);
        QVERIFY(!w.isEnabled());
        QVERIFY(p->btnPrecos->isVisible());
        QVERIFY(!p->cbxCabo->isVisibleTo(p)); // cable and float switch: "TORVEGOLT FENDRIX" only
        QVERIFY(p->cbxTestes->isVisibleTo(p));

        // Three-phase: its voltages; the drawings list on the line.
        p->rgFases->botao(1)->click();
        QCOMPARE(p->cbTensao->count(), 2);
        QVERIFY(tentaEscolher(p->cbTensao, QStringLiteral("380")));
        p->cbxDesenhos->setChecked(true);
        p->cbxTestes->setChecked(true);
        p->btnDesenhos->click();
        ConjuntoEscopo* conjunto = ConjuntoEscopo::atual(Conjunto::Pacote);
        QVERIFY(conjunto->fDesenhosa && conjunto->fDesenhosa->isVisible());
        QCOMPARE(conjunto->fDesenhosa->findChild<QLineEdit*>(QStringLiteral("eNum_Proposta"))->text(), numero);
        conjunto->fDesenhosa->hide();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        const QStringList erradas = legendasErradas(p, idioma);
        QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(QStringLiteral("; "))));
        const QString fora = teste::foraDaTela(p, QStringLiteral("pacote_%1_1_pagina").arg(sufixo));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        p->showMaximized();
        captura(p, QStringLiteral("pacote_%1_2_maximizada").arg(sufixo));

        // The save: the rows of the line, the set ended, the main window back.
        p->btnGravar->click();
        // One box names the price the save added (the pump of the catalogue), in the interface's language.
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, 3), qPrintable(ultimas()));
        mensagens.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ConjuntoEscopo::atual(Conjunto::Pacote));
        QVERIFY(w.isEnabled());
        const QVariantList chave{numero, QStringLiteral("0")};
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = 3", chave),
                 5); // pump, driver, drawings, tests, seal
        QCOMPARE(db::scalar(banco(), "SELECT CA8 FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                     "LINHA_PROPOSTA = 3 AND ACESSORIO_PARA_BOMBA = 'ACIONADOR'",
                            chave)
                     .toString(),
                 QString("380"));
        QVERIFY(!db::scalar(banco(), "SELECT CODIGO_SYMIX FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                     "LINHA_PROPOSTA = 3 AND ACESSORIO_PARA_BOMBA = 'BOMBA'",
                            chave)
                     .toString()
                     .isEmpty());
        // Only the pump row is priced: its code's catalogue price in the proposal's currency (US$).
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = 3 "
                       "AND VALOR_UNITARIO <> 0",
                       chave),
                 1);
        const double catalogo =
            db::scalar(banco(), "SELECT c.PRECO_UNITARIO_USS FROM ACESSORIO_LIN_PROPOSTA a JOIN ACESSORIOS c ON c.COD_SYMIX = "
                                "a.CODIGO_SYMIX WHERE a.NUM_PROPOSTA = ? AND a.VERSAO_PROPOSTA = ? AND a.LINHA_PROPOSTA = 3 AND "
                                "a.ACESSORIO_PARA_BOMBA = 'BOMBA'",
                       chave)
                .toDouble();
        QVERIFY(catalogo > 0);
        QCOMPARE(db::scalar(banco(), "SELECT VALOR_UNITARIO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                     "LINHA_PROPOSTA = 3 AND ACESSORIO_PARA_BOMBA = 'BOMBA'",
                            chave)
                     .toDouble(),
                 catalogo);
    }

    // The designer's project: "Finalizar", no price sheet; a refused save keeps the page and says why.
    void projetistaFinalizaSemPrecos_data() { teste::linhasBancoEIdioma(); }
    void projetistaFinalizaSemPrecos()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        banco_ = std::make_unique<teste::BancoTeste>(backend);
        const teste::Tela1366 tela;
        db::exec(banco(), QStringLiteral("UPDATE INSTALACAO SET IDIOMA = ?"), {idioma});
        // The login's own project: the built-in login on SQLite, the database user on the server.
        const propostas::Autor autor{banco_->login(), QStringLiteral("A"), QStringLiteral("1")};
        teste::entraComo(autor);
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        propostas::Projeto projeto;
        projeto.nome = QStringLiteral("Condomínio Sol");
        projeto.contato = QStringLiteral("Eng. Lia");
        projeto.data = relogio::hoje();
        QVERIFY(propostas::gravaProjeto(banco(), autor.login, projeto).mensagem.texto().isEmpty());
        const QString versao = propostas::versoesProposta(banco(), autor, propostas::kNumProjeto).value(0);
        QVERIFY(!versao.isEmpty());
        db::exec(banco(), "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {propostas::kNumProjeto});
        db::exec(banco(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TAG, QTD_BOMBAS, TIPO_SELECAO, FREQUENCIA, "
                 "TIPO_DATASHEET, MODELO, TAMANHO) VALUES (?, ?, 1, 'P-1', 1, 'A', '60', 'B', 'TORVEGOLT FENDRIX', 'TF-40')",
                 {propostas::kNumProjeto, versao});
        Sessao& s = sessao();
        s.Num_Proposta_Atual = propostas::kNumProjeto;
        s.Versao_Proposta_Atual = versao;
        s.Linha_Proposta_Atual = QStringLiteral("1");

        QWidget principal;
        abrePacote(&principal, propostas::kNumProjeto, versao);
        TfAcesTorve* p = pagina();
        QVERIFY(p && p->isVisible() && p->linhaCarregada());
        QVERIFY(!principal.isEnabled());
        QVERIFY(!p->btnPrecos->isVisible());
        QCOMPARE(p->btnGravar->text(), ui::tr_(QStringLiteral("Finalizar")));
        QVERIFY(p->cbxCabo->isVisible());
        QVERIFY(p->cbxChaveBoia->isVisible());
        const QStringList erradas = legendasErradas(p, idioma);
        QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(QStringLiteral("; "))));

        // Single-phase has no pump of this size: the reason, and the save refused with the page kept.
        p->rgFases->botao(0)->click();
        QCOMPARE(p->cbTensao->count(), 0);
        QCOMPARE(mensagens.size(), 1);
        p->btnGravar->click();
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens.last().first, ui::TipoMensagem::Erro);
        QVERIFY(ConjuntoEscopo::atual(Conjunto::Pacote));
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {propostas::kNumProjeto}), 0);

        // Three-phase 220 V with cable and float switch.
        p->rgFases->botao(1)->click();
        QVERIFY(tentaEscolher(p->cbTensao, QStringLiteral("220")));
        p->cbxCabo->setChecked(true);
        p->eCaboComp->setText(QStringLiteral("20"));
        p->cbxChaveBoia->setChecked(true);
        p->eChaveBTen->setText(QStringLiteral("220"));
        p->eChaveBAmp->setText(QStringLiteral("2"));
        captura(p, QStringLiteral("pacote_%1_3_projetista").arg(teste::kSufixosIdioma[idioma]));
        mensagens.clear();
        p->btnGravar->click(); // "Finalizar"
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ConjuntoEscopo::atual(Conjunto::Pacote));
        QVERIFY(principal.isEnabled());
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {propostas::kNumProjeto}), 6);
        // The pump row only, at its code's catalogue price, as every family's save prices its codes.
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VALOR_UNITARIO <> 0",
                       {propostas::kNumProjeto}),
                 1);
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VALOR_UNITARIO <> 0 AND "
                       "ACESSORIO_PARA_BOMBA = 'BOMBA'",
                       {propostas::kNumProjeto}),
                 1);

        // Opened again on the line: the saved choices come back.
        abrePacote(&principal, propostas::kNumProjeto, versao);
        p = pagina();
        QVERIFY(p);
        QCOMPARE(p->rgFases->itemIndex(), 1);
        QCOMPARE(p->cbTensao->currentText(), QString("220"));
        QVERIFY(p->cbxCabo->isChecked());
        QCOMPARE(p->eCaboComp->text(), QString("20"));
        QVERIFY(p->cbxChaveBoia->isChecked());
        QVERIFY(!p->cbxDesenhos->isChecked());
    }

    // A package line chosen on the first page of its family's set, opened as the "Escopo" menu opens
    // it: the package page opens on that line in front of the set, and its save untouched writes
    // the line's rows as they were; the family's set waits behind it with no line chosen.
    void menuDaFamiliaPassaAoPacote_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<int>("familia");
        QTest::addColumn<QString>("projeto");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("lista");
        const struct {
            Conjunto familia;
            const char* nome;
            const char* projeto;
            int linha;
            const char* lista;
        } casos[] = {
            {Conjunto::Horizontal, "horizontal", "Estação Elevatória Norte", 3, "cbLinha_Proposta"},
            {Conjunto::Submersivel, "submersivel", "Drenagem da Unidade 2", 2, "DBLookupComboBox2"},
            {Conjunto::Submersa, "submersa", "Drenagem da Unidade 2", 6, "DBLOOKUPCOMBOBOX2"},
        };
        for (const std::string& b : teste::backends())
            for (const auto& c : casos)
                QTest::newRow(QStringLiteral("%1-%2").arg(QString::fromStdString(b), QLatin1String(c.nome)).toUtf8().constData())
                    << b << int(c.familia) << QString::fromUtf8(c.projeto) << c.linha << QString::fromLatin1(c.lista);
    }
    void menuDaFamiliaPassaAoPacote()
    {
        QFETCH(std::string, backend);
        QFETCH(int, familia);
        QFETCH(QString, projeto);
        QFETCH(int, linha);
        QFETCH(QString, lista);
        EXIGE_BANCO(backend);
        banco_ = std::make_unique<teste::BancoTeste>(backend);
        const teste::Tela1366 tela;
        const QString numero = db::scalar(banco(), "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE NOME_PROJETO = ?", {projeto}).toString();
        QVERIFY(!numero.isEmpty());
        const QString antes = linhasInteiras(numero, linha);
        QVERIFY(!antes.isEmpty());

        QWidget principal;
        ConjuntoEscopo* c = abreConjunto(Conjunto(familia), &principal, numero, QStringLiteral("0"));
        QVERIFY(c && c->pagina1);
        auto* combo = c->pagina1->findChild<QComboBox*>(lista);
        QVERIFY(combo);
        int i = combo->findText(QString::number(linha));
        if (i < 0)
            i = combo->findData(linha);
        QVERIFY2(i >= 0, qPrintable(QString::number(linha)));
        teste::escolhe(combo, i);
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        // Its way out leaves it, nothing saved, the family's set still open; the line chosen again
        // opens it again.
        TfAcesTorve* p = pagina();
        QVERIFY(p && p->isVisible() && p->btnSair->isVisible());
        p->btnSair->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ConjuntoEscopo::atual(Conjunto::Pacote));
        QVERIFY(ConjuntoEscopo::atual(Conjunto(familia)) == c);
        QCOMPARE(linhasInteiras(numero, linha), antes);
        teste::escolhe(combo, i);
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        p = pagina();
        QVERIFY(p && p->isVisible() && p->linhaCarregada());
        QCOMPARE(p->estado().linha.chave.numero, numero);
        QCOMPARE(p->estado().linha.chave.linha, linha);
        QVERIFY(p->rgFases->itemIndex() >= 0);
        QVERIFY(!p->cbTensao->currentText().isEmpty());
        captura(p, QStringLiteral("pacote_do_menu_%1").arg(QString::fromLatin1(QTest::currentDataTag())));

        p->btnGravar->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ConjuntoEscopo::atual(Conjunto::Pacote));
        QCOMPARE(linhasInteiras(numero, linha), antes);
        // The family's set is still open, waiting for a line; the main window with it.
        QVERIFY(ConjuntoEscopo::atual(Conjunto(familia)) == c);
        QVERIFY(!principal.isEnabled());
        c->liberaTodos();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(principal.isEnabled());
    }

    // "Gravar e &Definir Preços": the rows saved, the set ended, the price sheet on the proposal
    // with the main window waiting for it.
    void gravaEDefinePrecos_data() { teste::linhasBanco(); }
    void gravaEDefinePrecos()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco_ = std::make_unique<teste::BancoTeste>(backend);
        const teste::Tela1366 tela;
        const QString numero = db::scalar(banco(), "SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE STATUS = 'RE'").toString();
        const QString versao = db::scalar(banco(), "SELECT MIN(VERSAO_PROPOSTA) FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero}).toString();
        const int item = conta("SELECT MAX(LINHA_PROPOSTA) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                               {numero, versao}) + 1;
        db::exec(banco(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TAG, QTD_BOMBAS, TIPO_SELECAO, FREQUENCIA, "
                 "TIPO_DATASHEET, MODELO, TAMANHO) VALUES (?, ?, ?, 'P-9', 3, 'A', '60', 'S', 'TORVEGOLT SUBMERSA', 'TS-03')",
                 {numero, versao, item});
        Sessao& s = sessao();
        s.Num_Proposta_Atual = numero;
        s.Versao_Proposta_Atual = versao;
        s.Linha_Proposta_Atual = QString::number(item);

        QWidget principal;
        abrePacote(&principal, numero, versao);
        TfAcesTorve* p = pagina();
        QVERIFY(p && p->linhaCarregada());
        QVERIFY(p->btnPrecos->isVisible());
        QVERIFY(!p->cbxCabo->isVisibleTo(p));
        p->rgFases->botao(0)->click();
        QVERIFY(tentaEscolher(p->cbTensao, QStringLiteral("220")));
        p->btnPrecos->click();
        // One box names the price the save added: the pump of the catalogue.
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, item), qPrintable(ultimas()));
        mensagens.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ConjuntoEscopo::atual(Conjunto::Pacote));
        TfPrecos* precos = teste::janelaVisivel<TfPrecos>();
        QVERIFY(precos);
        QVERIFY(!principal.isEnabled());
        // The pump's code has its catalogue price: the sheet never names it as without one.
        auto* semPreco = precos->findChild<QLabel*>(QStringLiteral("lblSemPreco"));
        QVERIFY(semPreco);
        QVERIFY2(!semPreco->text().contains(QStringLiteral("BOMBA MONOBLOCO")), qPrintable(semPreco->text()));
        QVERIFY(db::scalar(banco(), "SELECT VALOR_UNITARIO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                                    "AND LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'BOMBA'",
                           {numero, versao, item})
                    .toDouble() > 0);
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? "
                       "AND TIPO_DATASHEET = 'S'",
                       {numero, versao, item}),
                 2); // pump and motor: no seal on the borehole version
        QCOMPARE(db::scalar(banco(), "SELECT CA8 FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                     "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'MOTOR'",
                            {numero, versao, item})
                     .toString(),
                 QString("MONOFÁSICO"));
        precos->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(principal.isEnabled());
    }
};

QTEST_MAIN(TstEscopoPacote)
#include "tst_escopo_pacote.moc"
