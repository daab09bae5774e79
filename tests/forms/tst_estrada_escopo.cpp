// The whole road of a horizontal pump's scope of supply, walked through the forms as a user does it,
// in Portuguese, Spanish and English: the proposal search, a WQB-ETA duty point saved as a new line
// of the demo proposal in dollars with "&Gravar e Selec. Acessórios", both scope pages, the tests
// programme and the drawings list, the price sheet (the line's tests and drawings priced from the
// catalogue, a quantity edited, "&Gravar"), the print to a PDF; and the designer's road, which ends
// with "Finalizar" and the export to the drawings database. With VORTIGA_CAPTURAS set, the forms,
// the sheet, the summary and the printed pages are saved there as pictures.
#include "app/TelaInicio.h"
#include "datasheets/DataSheetHoriz1.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "install/Configuracao.h"
#include "pricing/PlanilhaPrecos.h"
#include "print/Impressao.h"
#include "proposals/Desenhos.h"
#include "proposals/Projeto.h"
#include "scope/AcesHoriz1.h"
#include "scope/AcesHoriz2.h"
#include "scope/Companheiros.h"
#include "scope/ConjuntoEscopo.h"
#include "scope/Precos.h"
#include "selection/ConsultaProposta.h"
#include "selection/ContextoSelecao.h"
#include "selection/EquipSelecionado.h"
#include "selection/RegPropCliente.h"
#include "selection/SelecaoCurva.h"
#include "selection/SelecaoEquip.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/FormasFolhas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::escopo;
using teste::botao;
using teste::Dicionario;
using teste::em;
using teste::grupo;
using teste::janelaVisivel;
using teste::tentaEscolher;

namespace vortiga {
// An amount as a failed comparison prints it.
char* toString(const Decimal& d)
{
    return QTest::toString(d.textoCurto());
}
} // namespace vortiga

namespace {

QSqlDatabase banco()
{
    return db::database();
}

// The catalogue price of an item in the proposal currency's column.
Decimal precoCatalogo(const QString& codigo, const QString& coluna)
{
    const QVariant v = db::scalar(banco(), QStringLiteral("SELECT %1 FROM ACESSORIOS WHERE COD_SYMIX = ?").arg(coluna), {codigo});
    if (v.isNull())
        qFatal("no price for %s", qPrintable(codigo));
    return *Decimal::deDouble(v.toDouble());
}

// The item code of a test and method, without or with the inspector.
QString codigoTeste(const QString& tipo, const QString& metodo, bool comInspetor)
{
    return db::scalar(banco(),
                      QStringLiteral("SELECT %1 FROM TIPO_TESTE WHERE TIPO_TESTE = ? AND METODO_TESTE = ?")
                          .arg(comInspetor ? "COD_SYMIX_COM_INSP" : "COD_SYMIX_SEM_INSP"),
                      {tipo, metodo})
        .toString();
}

QString codigoDesenho(const QString& tipo)
{
    return db::scalar(banco(), QStringLiteral("SELECT COD_SYMIX_DESENHO_STD FROM TIPO_DESENHO WHERE TIPO_DESENHO = ?"), {tipo})
        .toString();
}

// What a Portuguese caption reads in `idioma`: its row, or the row of a pattern with %1, %2 ...
// that it fills; nothing when the dictionary has no row for it.
std::optional<QString> esperado(const Dicionario& d, const QString& pt, int idioma)
{
    if (d.contains(pt))
        return idioma == 0 ? pt : d.value(pt).value(idioma - 1);
    // The longest pattern that fits: "Total do Item %1 - Sobressalentes do item %2" before "Total do Item %1".
    static const QRegularExpression marca(QStringLiteral("%(\\d)"));
    std::optional<QString> achado;
    qsizetype maior = -1;
    for (auto it = d.constBegin(); it != d.constEnd(); ++it) {
        if (!it.key().contains(marca))
            continue;
        // The pattern's text between its markers taken literally, each marker one captured value.
        QString padrao;
        int desde = 0;
        for (const QRegularExpressionMatch& mm : marca.globalMatch(it.key())) {
            padrao += QRegularExpression::escape(it.key().mid(desde, mm.capturedStart() - desde)) + QStringLiteral("(.+)");
            desde = mm.capturedEnd();
        }
        padrao += QRegularExpression::escape(it.key().mid(desde));
        const QRegularExpressionMatch m = QRegularExpression(QLatin1Char('^') + padrao + QLatin1Char('$')).match(pt);
        if (!m.hasMatch() || it.key().size() <= maior)
            continue;
        maior = it.key().size();
        QString t = idioma == 0 ? pt : it.value().value(idioma - 1);
        for (int i = m.lastCapturedIndex(); i >= 1 && idioma != 0; --i)
            t.replace(QStringLiteral("%%1").arg(i), m.captured(i));
        achado = t;
    }
    return achado;
}

// The captions of a form that do not read as the dictionary says for `idioma` ("original -> shown
// (expected)"); the Portuguese originals without a row are added to `semLinha`.
QStringList legendasErradas(QWidget* form, const Dicionario& d, int idioma, QStringList& semLinha)
{
    QList<QPair<QString, QString>> legendas; // original, shown
    legendas.append({form->property("vortiga_pt").toString(), form->windowTitle()});
    for (QObject* o : form->findChildren<QObject*>()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isVisibleTo(form))
            continue;
        if (auto* rg = qobject_cast<ui::RadioGroup*>(o)) {
            for (int i = 0; i < rg->count(); ++i)
                legendas.append({rg->botao(i)->property("vortiga_pt").toString(), rg->botao(i)->text()});
        }
        const QString original = o->property("vortiga_pt").toString();
        if (original.isEmpty())
            continue;
        if (auto* l = qobject_cast<QLabel*>(o))
            legendas.append({original, l->text()});
        else if (auto* g = qobject_cast<QGroupBox*>(o))
            legendas.append({original, g->title()});
        else if (auto* b = qobject_cast<QAbstractButton*>(o))
            legendas.append({original, b->text()});
    }
    for (QListWidget* lista : form->findChildren<QListWidget*>())
        for (int i = 0; i < lista->count(); ++i) {
            const QVariant v = lista->item(i)->data(Qt::UserRole + 77);
            if (v.isValid())
                legendas.append({v.toString(), lista->item(i)->text()});
        }
    QStringList erradas;
    for (const auto& [pt, mostrado] : legendas) {
        if (pt.isEmpty())
            continue;
        const std::optional<QString> e = esperado(d, pt, idioma);
        if (!e) {
            if (!semLinha.contains(pt))
                semLinha << pt;
            continue;
        }
        if (mostrado != *e)
            erradas << QStringLiteral("%1 -> %2 (expected %3)").arg(pt, mostrado, *e);
    }
    return erradas;
}

// The number of pages of a PDF file: from pdfinfo when installed, else from the page objects.
int paginasPdf(const QString& arquivo)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (!pdfinfo.isEmpty()) {
        QProcess p;
        p.start(pdfinfo, {arquivo});
        if (p.waitForFinished(30000)) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                    .match(QString::fromLocal8Bit(p.readAllStandardOutput()));
            if (m.hasMatch())
                return m.captured(1).toInt();
        }
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

} // namespace

class TstEstradaEscopo : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco_;
    teste::Mensagens mensagens;
    QString pasta; // pictures, when VORTIGA_CAPTURAS is set

    // Chooses the first entry of a list.
    static bool escolhePrimeiro(QComboBox* c)
    {
        if (c->count() == 0)
            return false;
        c->setCurrentIndex(0);
        emit c->activated(0);
        return true;
    }

    QString ultimas() const { return teste::textos(mensagens); }

    void captura(QWidget* w, const QString& nome)
    {
        if (pasta.isEmpty())
            return;
        QDir().mkpath(pasta);
        w->grab().save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
    }

    // The main window, logged in, in the interface language `idioma` of the installation.
    void abrePrincipal(app::TTela_Inicio& w, int idioma)
    {
        db::exec(banco(), QStringLiteral("UPDATE INSTALACAO SET IDIOMA = ?"), {idioma});
        QVERIFY(w.FormShow());
        w.FormActivate();
        QCOMPARE(int(sessao().Idioma_Sistema), idioma);
    }

    // The duty point of WQB-ETA as the user types it: water, 60 Hz, 3500 rpm, 100 m³/h at 50 m.
    static void pontoDeServico(selecao::TfSelecaoEquip* f)
    {
        QVERIFY(tentaEscolher(f->cbAplicacao, QStringLiteral("Saneamento")));
        QVERIFY(tentaEscolher(f->cbModelo, QStringLiteral("WQB-ETA")));
        f->cbModeloExit();
        QVERIFY(tentaEscolher(f->DBLookupComboBox1, QStringLiteral("Água limpa")));
        QVERIFY(tentaEscolher(f->dblcbComb_Matl, QStringLiteral("FF")));
        f->btnMatOkClick();
        f->eVazao->setText(QStringLiteral("100"));
        f->eVazaoExit();
        f->eAlt_Manom->setText(QStringLiteral("50"));
        f->eAlt_ManomExit();
        f->Edit14->setText(QStringLiteral("25"));
        f->Edit25->setText(QStringLiteral("10"));
        f->rb60->click();
        f->cbRotacao->setEditText(QStringLiteral("3500"));
    }

    // From the duty point to the selected pump: the run, the first candidate accepted.
    void selecionaPrimeiro(selecao::ContextoSelecao* c)
    {
        c->fSelecaoEquip->BitBtn3->click();
        QVERIFY2(c->fselecaocurva && c->fselecaocurva->isVisible(), qPrintable("no candidates: " + ultimas()));
        auto* grade = c->fselecaocurva->findChild<QTableWidget*>(QStringLiteral("dbgSelecao"));
        QVERIFY(grade && grade->rowCount() > 0);
        grade->setCurrentCell(0, 0);
        botao(c->fselecaocurva, "BitBtn3")->click(); // "&Aceitar"
        QVERIFY(c->fEquipSelecionado->isVisible());
        QCOMPARE(em(c->fEquipSelecionado, QStringLiteral("Edit21"))->text(), QString("WQB-ETA"));
    }

    // Page 1 on a loaded line: the first maker's motor, the first coupling maker's model, a folded base.
    void motorLuvaBase(TfAcesHoriz1* p1)
    {
        QVERIFY(p1->linhaCarregada());
        grupo(p1, "rgFornecMotor")->botao(0)->click();
        QVERIFY(escolhePrimeiro(p1->cbMotor_Fabricante));
        QVERIFY(p1->cbMotor_Potencia->count() > 0);
        QVERIFY(!p1->cbMotor_Potencia->currentText().isEmpty());
        QVERIFY(!p1->eNum_Polos->text().isEmpty());
        QVERIFY(escolhePrimeiro(p1->cbLuv_Fabr));
        QVERIFY(p1->ComboBox1->count() > 0);
        QVERIFY(!p1->ePesoLuva->text().isEmpty());
        grupo(p1, "rgBase")->botao(0)->click(); // "Dobrada"
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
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
        impressao::defineTratadorConfiguracao(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfPrecos*>(w))
                w->close();
        teste::liberaFolha(folhas::Familia::Horizontal);
        teste::liberaEscopo();
        teste::liberaSelecao();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QFile::remove(arquivoConfiguracao());
        banco_.reset();
    }

    // From the proposal search to the printed price sheet.
    void daConsultaAPlanilhaImpressa_data() { teste::linhasBancoEIdioma(); }
    void daConsultaAPlanilhaImpressa()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        banco_ = std::make_unique<teste::BancoTeste>(backend);
        const teste::Tela1366 tela;
        const QString sufixo = teste::kSufixosIdioma[idioma];
        const Dicionario dicionario = teste::dicionario(banco());
        QStringList semLinha, erradas;
        auto confere = [&](QWidget* form) { erradas << legendasErradas(form, dicionario, idioma, semLinha); };

        const QString numero =
            db::scalar(banco(), QStringLiteral("SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE MOEDA = 'US$' AND "
                                               "(COMENTARIOS_PROPOSTA IS NULL OR COMENTARIOS_PROPOSTA NOT LIKE ?)"),
                       {QStringLiteral("%relatórios gerenciais%")})
                .toString();
        const QString versao = QStringLiteral("0");
        QVERIFY(!numero.isEmpty());
        const QString coordenador =
            db::scalar(banco(), QStringLiteral("SELECT COD_COORDENADOR FROM PROPOSTA WHERE NUM_PROPOSTA = ?"), {numero}).toString();

        app::TTela_Inicio w;
        abrePrincipal(w, idioma);

        // 1. The proposal search: the coordinator's registered proposals, the demo one chosen.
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
        botao(ctx->consulta, "btnSelecao")->click();
        selecao::TfSelecaoEquip* duty = ctx->fSelecaoEquip;
        QVERIFY(duty->isVisible());
        QCOMPARE(duty->Edit22->text(), numero);
        // The item without a line (3; lines 1, 2 and 4 exist), two pumps, the tag.
        duty->ComboBox2->setEditText(QStringLiteral("3"));
        duty->Edit2->setText(QStringLiteral("2"));
        duty->Edit5->setText(QStringLiteral("B-301A/B"));
        pontoDeServico(duty);
        selecionaPrimeiro(ctx);
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        const QString tamanho = em(ctx->fEquipSelecionado, QStringLiteral("Edit22"))->text();
        QString fora = teste::foraDaTela(ctx->fEquipSelecionado, QStringLiteral("estrada_%1_0_equipamento").arg(sufixo));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));

        // "&Gravar e Selec. Acessórios": the line saved, the selection over, page 1 on the proposal.
        botao(ctx->fEquipSelecionado, "btnGravarSelec")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!selecao::ContextoSelecao::atual());
        QCOMPARE(db::scalar(banco(),
                            "SELECT TAMANHO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = 3",
                            {numero, versao})
                     .toString(),
                 tamanho);
        ConjuntoEscopo* conjunto = ConjuntoEscopo::atual(Conjunto::Horizontal);
        QVERIFY(conjunto);
        auto* p1 = qobject_cast<TfAcesHoriz1*>(conjunto->pagina1.data());
        auto* p2 = qobject_cast<TfAcesHoriz2*>(conjunto->pagina2.data());
        QVERIFY(p1 && p1->isVisible() && p2 && p2->isHidden());
        QCOMPARE(p1->cbNum_Proposta->currentText(), numero);
        QCOMPARE(p1->eVersao_Proposta->currentText(), versao);
        QVERIFY(!w.isEnabled());

        // The page opens on the line just saved (item 3 of 1 to 4), then motor, coupling and base.
        QCOMPARE(p1->cbLinha_Proposta->currentText(), QStringLiteral("3"));
        QCOMPARE(sessao().Linha_Proposta_Atual, QStringLiteral("3"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCOMPARE(p1->lblMod->text(), QString("WQB-ETA"));
        QCOMPARE(p1->lblTam->text(), tamanho);
        QCOMPARE(p1->lblQtd->text(), QString("2"));
        motorLuvaBase(p1);
        confere(p1);
        fora = teste::foraDaTela(p1, QStringLiteral("estrada_%1_1_pagina1").arg(sufixo));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        botao(p1, "BitBtn2")->click(); // "&Próxima"
        QVERIFY(p2->isVisible());
        QVERIFY(p1->isHidden());
        QCOMPARE(p2->Edit21->text(), QString("3"));

        // 2. Page 2: packing, a gauge, supervision; tests and drawings with their companions.
        grupo(p2, "rgVedacao")->botao(0)->click(); // "Gaxeta"
        QVERIFY(p2->cbMaterial_Gaxeta->isEnabled());
        QVERIFY(escolhePrimeiro(p2->cbMaterial_Gaxeta));
        QVERIFY(escolhePrimeiro(p2->cbExecucao_Gaxeta));
        grupo(p2, "RadioGroup4")->botao(0)->click(); // pressure gauge by the maker
        grupo(p2, "RadioGroup6")->botao(0)->click(); // supervision "Com"
        grupo(p2, "RadioGroup1")->botao(0)->click(); // tests "Com"
        QVERIFY(p2->bPCQ->isEnabled());
        botao(p2, "bPCQ")->click();
        TfPCQAX* pcq = conjunto->fPCQAX;
        QVERIFY(pcq && pcq->isVisible());
        QCOMPARE(em(pcq, QStringLiteral("eNum_Proposta"))->text(), numero);
        // Painting without the inspector by adhesion and thickness; hydrostatic with water, with the inspector.
        for (const char* caixa : {"CheckBox34", "CheckBox36", "CheckBox37", "CheckBox11", "CheckBox25"})
            QTest::mouseClick(em<QCheckBox>(pcq, QLatin1String(caixa)), Qt::LeftButton);
        for (const char* caixa : {"CheckBox34", "CheckBox36", "CheckBox37", "CheckBox11", "CheckBox25"})
            QVERIFY2(em<QCheckBox>(pcq, QLatin1String(caixa))->isChecked(), caixa);
        confere(pcq);
        fora = teste::foraDaTela(pcq, QStringLiteral("estrada_%1_3_pcq").arg(sufixo));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        botao(pcq, "btnGravar")->click();
        // The new line has no tests row yet: the programme's save adds it, named in one box.
        QVERIFY2(mensagens.size() == 1 && teste::caixaDePrecos(mensagens[0].second, 3), qPrintable(ultimas()));
        mensagens.clear();
        QVERIFY(!pcq->isVisible());
        QCOMPARE(teste::conta(banco(), "SELECT COUNT(*) FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 3", {numero}), 2);

        grupo(p2, "rgDesenhos")->botao(0)->click(); // drawings "Com"
        QVERIFY(p2->bDesenhos->isEnabled());
        botao(p2, "bDesenhos")->click();
        TfDesenhosa* des = conjunto->fDesenhosa;
        QVERIFY(des && des->isVisible());
        auto* lista = em<QListWidget>(des, QStringLiteral("CheckListBox1"));
        lista->item(16)->setCheckState(Qt::Checked); // "Plano de Pintura", 5 copies
        em(des, QStringLiteral("Edit42"))->setText(QStringLiteral("5"));
        lista->item(8)->setCheckState(Qt::Checked); // "Folha de Dados - Bomba", 2 copies
        em(des, QStringLiteral("Edit34"))->setText(QStringLiteral("2"));
        confere(des);
        fora = teste::foraDaTela(des, QStringLiteral("estrada_%1_4_desenhos").arg(sufixo));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        botao(des, "btnGravar")->click();
        // The same for the drawings row.
        QVERIFY2(mensagens.size() == 1 && teste::caixaDePrecos(mensagens[0].second, 3), qPrintable(ultimas()));
        mensagens.clear();
        QVERIFY(!des->isVisible());
        QCOMPARE(teste::conta(banco(), "SELECT COUNT(*) FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 3",
                              {numero}),
                 2);
        confere(p2);
        fora = teste::foraDaTela(p2, QStringLiteral("estrada_%1_2_pagina2").arg(sufixo));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));

        // 3. "Gravar e &Definir Preços": the set ends, the price sheet opens on the proposal and version;
        // one box names the prices the save added.
        botao(p2, "BitBtn2")->click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, 3), qPrintable(ultimas()));
        mensagens.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ConjuntoEscopo::atual(Conjunto::Horizontal));
        TfPrecos* precos = janelaVisivel<TfPrecos>();
        QVERIFY(precos);
        QVERIFY(!w.isEnabled());
        QCOMPARE(em<QComboBox>(precos, QStringLiteral("DBLookupComboBox1"))->currentText(), numero);
        QCOMPARE(em<QComboBox>(precos, QStringLiteral("Edit8"))->currentText(), versao);
        const precos::PlanilhaPrecos& planilha = precos->planilha();
        QCOMPARE(planilha.moeda, QString("US$"));
        const int folha = planilha.folhaDaLinha(3);
        QVERIFY(folha > 0);
        // The sheet opens on the tab of the line the scope pages worked on, not on the first one.
        QCOMPARE(precos->abas()->currentIndex(), folha);

        // The tests and drawings rows carry the catalogue prices of the line's own choices, in dollars.
        const QString coluna = QStringLiteral("PRECO_UNITARIO_USS");
        const Decimal testes = precoCatalogo(codigoTeste("PINTURA", "ADERENCIA", false), coluna) +
                               precoCatalogo(codigoTeste("PINTURA", "ESPESSURA", false), coluna) +
                               precoCatalogo(codigoTeste("HIDROSTATICO", "AGUA STD", true), coluna);
        const Decimal desenhos = precoCatalogo(codigoDesenho("PLANO DE PINTURA"), coluna) +
                                 precoCatalogo(QStringLiteral("DES099"), coluna) * Decimal(2) +
                                 precoCatalogo(codigoDesenho("FOLHA DE DADOS DA BOMBA"), coluna);
        QVERIFY(testes > Decimal() && desenhos > Decimal());
        auto* v = qobject_cast<QTableView*>(precos->abas()->widget(folha));
        QVERIFY(v);
        QAbstractItemModel* m = v->model();
        int linhaTestes = -1, linhaDesenhos = -1, linhaBomba = -1;
        const auto& itens = planilha.folhas[size_t(folha)].itens;
        for (int i = 0; i < int(itens.size()); ++i) {
            if (itens[size_t(i)].chave == QLatin1String("TESTES E ENSAIOS"))
                linhaTestes = i;
            else if (itens[size_t(i)].chave == QLatin1String("DESENHOS"))
                linhaDesenhos = i;
            else if (itens[size_t(i)].chave == QLatin1String("BOMBA"))
                linhaBomba = i;
        }
        QVERIFY(linhaTestes >= 0 && linhaDesenhos >= 0 && linhaBomba >= 0);
        QCOMPARE(itens[size_t(linhaTestes)].preco, testes);
        QCOMPARE(itens[size_t(linhaDesenhos)].preco, desenhos);
        QCOMPARE(m->index(linhaTestes, 2).data().toString(), precos::formataValor(testes));
        QCOMPARE(m->index(linhaDesenhos, 2).data().toString(), precos::formataValor(desenhos));
        QCOMPARE(m->index(linhaDesenhos, 0).data().toString(), QString("1"));

        // The captions of the sheet: the form, the tabs, the headings and the rows below the items.
        confere(precos);
        for (int t = 0; t < precos->abas()->count(); ++t) {
            const bool resumo = t == precos->abas()->count() - 1;
            const QString pt = resumo ? QStringLiteral("Resumo")
                                      : QStringLiteral("Item %1").arg(planilha.folhas[size_t(t)].linha);
            const std::optional<QString> e = esperado(dicionario, pt, idioma);
            QVERIFY2(e, qPrintable(pt));
            if (precos->abas()->tabText(t) != *e)
                erradas << QStringLiteral("tab %1 -> %2").arg(pt, precos->abas()->tabText(t));
        }
        auto confereGrade = [&](QTableView* g, const std::vector<precos::LinhaGrade>& original, int primeira, int colunas) {
            const QStringList titulos = colunas == precos::kColunasResumo ? precos::titulosResumo() : precos::titulosFolha();
            for (int c = 0; c < colunas; ++c) {
                const std::optional<QString> e = esperado(dicionario, titulos[c], idioma);
                if (!e || g->model()->headerData(c, Qt::Horizontal).toString() != *e)
                    erradas << QStringLiteral("heading %1 -> %2").arg(titulos[c], g->model()->headerData(c, Qt::Horizontal).toString());
            }
            const int coluna = colunas == precos::kColunasResumo ? 0 : 1;
            for (int r = primeira; r < int(original.size()); ++r) {
                const QString pt = original[size_t(r)][size_t(coluna)].texto;
                const QString mostrado = g->model()->index(r, coluna).data().toString();
                const std::optional<QString> e = esperado(dicionario, pt, idioma);
                if (!e)
                    semLinha << pt;
                else if (mostrado != *e)
                    erradas << QStringLiteral("row %1 -> %2 (expected %3)").arg(pt, mostrado, *e);
            }
        };
        confereGrade(v, precos::gradeFolha(planilha, folha), int(itens.size()), precos::kColunasFolha);
        auto* resumo = qobject_cast<QTableView*>(precos->abas()->widget(precos->abas()->count() - 1));
        QVERIFY(resumo);
        confereGrade(resumo, precos::gradeResumo(planilha), 0, precos::kColunasResumo);

        // A quantity edited through the cell's editor: three pumps instead of two.
        precos->abas()->setCurrentIndex(folha);
        const QModelIndex celula = m->index(linhaBomba, 0);
        v->setCurrentIndex(celula);
        v->edit(celula);
        auto* editor = v->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("3"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view commits the editor's text after the key
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCOMPARE(planilha.folhas[size_t(folha)].itens[size_t(linhaBomba)].quantidade, qint64(3));
        QCOMPARE(planilha.folhas[size_t(folha)].bombas(), 3);
        fora = teste::foraDaTela(precos, QStringLiteral("estrada_%1_5_folha_item3").arg(sufixo));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));

        // "&Gravar" writes the sheets back: the line's total and unit price, the pumps, the proposal totals.
        botao(precos, "btnGravar")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        const precos::TotaisFolha t3 = planilha.totais(folha);
        const auto linha3 = db::first(banco(),
                                      "SELECT QTD_BOMBAS, VALOR_UNITARIO, VALOR_UNIT_LIN_PROPOSTA FROM LINHA_PROPOSTA "
                                      "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = 3",
                                      {numero, versao});
        QVERIFY(linha3);
        QCOMPARE(linha3->value(0).toInt(), 3);
        QCOMPARE(*Decimal::deDouble(linha3->value(1).toDouble()), t3.total);
        // The line's price of one pump is its total divided by the pumps (the sheet shows it cut to units).
        QCOMPARE(*Decimal::deDouble(linha3->value(2).toDouble()), t3.total / Decimal(3));
        QCOMPARE(t3.precoUnitario, (t3.total / Decimal(3)).trunca(0));
        Decimal basica;
        qint64 bombas = 0;
        for (int f = 0; f < int(planilha.folhas.size()); ++f) {
            const precos::FolhaPrecos& fp = planilha.folhas[size_t(f)];
            if (fp.alternativa() || fp.sobressalentes())
                continue;
            basica += planilha.totais(f).total / Decimal(std::max(fp.bombas(), 1)) * Decimal(fp.bombas());
            bombas += fp.bombas();
        }
        const auto proposta = db::first(banco(),
                                        "SELECT QTD_BOMBAS_PROPOSTA, VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? "
                                        "AND VERSAO_PROPOSTA = ?",
                                        {numero, versao});
        QVERIFY(proposta);
        QCOMPARE(proposta->value(0).toLongLong(), bombas);
        QCOMPARE(*Decimal::deDouble(proposta->value(1).toDouble()), basica.arredonda(2));
        // The user stays on the sheet he saved from; the summary shows the line's new total.
        QCOMPARE(precos->abas()->currentIndex(), folha);
        precos->abas()->setCurrentIndex(precos->abas()->count() - 1);
        QCOMPARE(resumo->model()->index(folha, 1).data().toString(), precos::formataValor(t3.total));
        fora = teste::foraDaTela(precos, QStringLiteral("estrada_%1_6_resumo").arg(sufixo));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));

        // 4. "&Imprimir", the whole proposal, to a PDF: one page per sheet with prices and the summary.
        QTemporaryDir temporaria;
        QVERIFY(temporaria.isValid());
        const QString pdf = temporaria.filePath(QStringLiteral("precos.pdf"));
        impressao::defineTratadorConfiguracao([pdf](QWidget*, QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        mensagens.clear();
        botao(precos, "btnImprimir")->click();
        QCOMPARE(mensagens.size(), 1); // "Confirma Impressão completa?", answered yes
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Confirmacao);
        QCOMPARE(mensagens[0].second,
                 esperado(dicionario,
                          QStringLiteral("A impressão grava antes as folhas na proposta. Confirma Impressão completa?"),
                          idioma)
                     .value());
        QVERIFY(QFile::exists(pdf));
        int comPrecos = 0;
        for (const precos::FolhaPrecos& fp : planilha.folhas)
            comPrecos += fp.vazia() ? 0 : 1;
        QCOMPARE(comPrecos, 4);
        QCOMPARE(paginasPdf(pdf), comPrecos + 1);
        if (!pasta.isEmpty()) {
            QDir().mkpath(pasta);
            const QString prefixo = QDir(pasta).filePath(QStringLiteral("estrada_%1_7_pdf").arg(sufixo));
            QFile::remove(prefixo + QStringLiteral(".pdf"));
            QFile::copy(pdf, prefixo + QStringLiteral(".pdf"));
            const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
            if (!pdftoppm.isEmpty()) {
                QCOMPARE(QProcess::execute(pdftoppm, {QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-png"), pdf, prefixo}), 0);
            } else {
                // Without the tool: the summary drawn as the sheet prints it, and the item sheet on screen.
                precos->abas()->setCurrentIndex(folha);
                captura(precos->abas()->currentWidget(), QStringLiteral("estrada_%1_7_pdf-item3").arg(sufixo));
            }
        }

        semLinha.removeDuplicates();
        if (!semLinha.isEmpty())
            qInfo("captions without a dictionary row: %s", qPrintable(semLinha.join(QStringLiteral(" | "))));
        QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(QStringLiteral(" | "))));

        precos->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isEnabled());

        // 6. The data sheet opened next opens on the line the scope and the prices were made for:
        // its proposal, version and item chosen, the line loaded.
        mensagens.clear();
        w.item(QStringLiteral("Horizontal1"))->trigger();
        auto* dataSheet = teste::paginaFolha<folhas::TfDataSheetHoriz1>(folhas::Familia::Horizontal, 0);
        QVERIFY(dataSheet && dataSheet->isVisible());
        QCOMPARE(dataSheet->cbNum_Proposta->currentText(), numero);
        QCOMPARE(dataSheet->eVersao_Proposta->currentText(), versao);
        QCOMPARE(dataSheet->cbLinha_Proposta->currentText(), QStringLiteral("3"));
        QCOMPARE(dataSheet->cbModelo->currentText(), QStringLiteral("WQB-ETA"));
        QCOMPARE(dataSheet->cbTamanho->currentText(),
                 db::scalar(banco(), QStringLiteral("SELECT TAMANHO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                    "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = 3"),
                            {numero, versao})
                     .toString());
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        teste::liberaFolha(folhas::Familia::Horizontal);
        QVERIFY(w.isEnabled());
    }

    // 5. The designer's road: "Seleção", the project, the duty point, "Próxima >>", both pages,
    // "Finalizar": no price, delete or exit buttons; the line exported to the drawings database.
    void projetistaFinalizaEExporta_data() { teste::linhasBancoEIdioma(); }
    void projetistaFinalizaEExporta()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        banco_ = std::make_unique<teste::BancoTeste>(backend);
        const teste::Tela1366 tela;
        const QString sufixo = teste::kSufixosIdioma[idioma];
        const Dicionario dicionario = teste::dicionario(banco());
        QStringList semLinha, erradas;

        // The drawings database in a file of its own; the export on.
        QTemporaryDir temporaria;
        QVERIFY(temporaria.isValid());
        const QString arquivoDesenhos = temporaria.filePath(QStringLiteral("desenhos.db"));
        const QString aliases = db::aliasFile();
        QFile::remove(aliases + QStringLiteral(".guardado"));
        const bool tinha = QFile::exists(aliases) && QFile::copy(aliases, aliases + QStringLiteral(".guardado"));
        {
            QSettings s(aliases, QSettings::IniFormat);
            s.setValue(QStringLiteral("desenhos/file"), arquivoDesenhos);
        }
        db::closeAlias(db::kAliasDesenhos);
        ConfiguracaoLocal cfg = carregaConfiguracaoLocal();
        cfg.exportaDesenhos = QStringLiteral("S");
        gravaConfiguracaoLocal(cfg);
        auto restaura = qScopeGuard([&] {
            db::closeAlias(db::kAliasDesenhos);
            QFile::remove(aliases);
            if (tinha)
                QFile::rename(aliases + QStringLiteral(".guardado"), aliases);
        });

        app::TTela_Inicio w;
        abrePrincipal(w, idioma);
        w.item(QStringLiteral("Seleo1"))->trigger();
        selecao::TfRegPropCliente* projeto = w.formProjeto();
        QVERIFY(projeto);
        projeto->eNome_Fantasia->setText(QStringLiteral("Adutora D'Oeste"));
        projeto->eContato->setText(QStringLiteral("Eng. Marta"));
        projeto->btnAvancar->click();
        selecao::ContextoSelecao* ctx = selecao::ContextoSelecao::atual();
        QVERIFY2(ctx, qPrintable(ultimas()));
        pontoDeServico(ctx->fSelecaoEquip);
        selecionaPrimeiro(ctx);
        QPushButton* proxima = botao(ctx->fEquipSelecionado, "btnGravarSelec"); // "Próxima >>"
        QVERIFY(proxima->isVisible());
        QCOMPARE(proxima->text(), esperado(dicionario, QStringLiteral("Próxima >>"), idioma).value_or(QString()));
        QVERIFY(!botao(ctx->fEquipSelecionado, "btnGravar")->isVisible());
        proxima->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(ultimas()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString versao = sessao().Versao_Proposta_Atual;

        ConjuntoEscopo* conjunto = ConjuntoEscopo::atual(Conjunto::Horizontal);
        QVERIFY(conjunto);
        auto* p1 = qobject_cast<TfAcesHoriz1*>(conjunto->pagina1.data());
        auto* p2 = qobject_cast<TfAcesHoriz2*>(conjunto->pagina2.data());
        QVERIFY(p1 && p1->isVisible());
        QCOMPARE(p1->cbNum_Proposta->currentText(), propostas::kNumProjeto);
        QVERIFY(tentaEscolher(p1->cbLinha_Proposta, QStringLiteral("1")));
        motorLuvaBase(p1);
        erradas << legendasErradas(p1, dicionario, idioma, semLinha);
        botao(p1, "BitBtn2")->click();
        QVERIFY(p2->isVisible());
        const QString finalizar = esperado(dicionario, QStringLiteral("Finalizar"), idioma).value_or(QStringLiteral("?"));
        QCOMPARE(p2->BitBtn5->text(), finalizar);
        for (const char* b : {"BitBtn2", "BitBtn7", "btnSair"})
            QVERIFY2(!botao(p2, b)->isVisible(), b);
        grupo(p2, "rgVedacao")->botao(0)->click();
        grupo(p2, "RadioGroup4")->botao(0)->click();
        erradas << legendasErradas(p2, dicionario, idioma, semLinha);
        QString fora = teste::foraDaTela(p2, QStringLiteral("estrada_%1_8_projetista").arg(sufixo));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));

        mensagens.clear();
        botao(p2, "BitBtn5")->click(); // "Finalizar"
        for (const auto& [tipo, texto] : mensagens)
            QVERIFY2(tipo != ui::TipoMensagem::Erro, qPrintable(texto));
        QVERIFY(teste::conta(banco(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                             {propostas::kNumProjeto, versao}) > 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ConjuntoEscopo::atual(Conjunto::Horizontal));
        QVERIFY(w.isEnabled());

        // The drawing office has the line, in the file the alias names.
        QVERIFY(QFile::exists(arquivoDesenhos));
        const QSqlDatabase desenhos = abreBancoDesenhos();
        QCOMPARE(QFileInfo(desenhos.databaseName()).canonicalFilePath(), QFileInfo(arquivoDesenhos).canonicalFilePath());
        QCOMPARE(db::scalar(desenhos, "SELECT MODELO FROM PROPOSTAS WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1",
                            {propostas::kNumProjeto})
                     .toString(),
                 QString("WQB-ETA"));

        semLinha.removeDuplicates();
        if (!semLinha.isEmpty())
            qInfo("captions without a dictionary row: %s", qPrintable(semLinha.join(QStringLiteral(" | "))));
        QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(TstEstradaEscopo)
#include "tst_estrada_escopo.moc"
