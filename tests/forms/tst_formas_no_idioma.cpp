// Every form, opened from the main menu as the user opens it, in Spanish and in English, with a line
// of a demo proposal loaded where the form works on one: no number shown in another language's
// format; no caption, placeholder, column title, tab, tip, accessible name, list item or value shown
// (a stored key word in a field, a cell) that the dictionary translates shown untranslated; no text
// shown as the dictionary gave it back for want of a row (a list's item, a key word); every word
// shown a word of a translation the program looked up in the language or of what stays as typed
// (teste::comoDigitado: the registers the user types, names, codes, numbers, units); no caption
// without a dictionary row; no caption, list entry, column title or value only shown cut; no control
// a screen reader names with a shortcut mark; every widget speaking the interface's locale, and
// every numeric field refused by the caption it shows. The forms are those the menu's
// commands open (install/Comandos): a command added to the menu is walked too. The selection's forms
// are walked on the road the user takes: the proposal search, the duty point of the proposal's item,
// the candidates of a liquid other than water, the selected pump, the total head, the system curve,
// the curve view and the association view.
#include "app/Sobre.h"
#include "app/TelaInicio.h"
#include "documents/Completa.h"
#include "documents/ImprimePropSimples.h"
#include "install/Comandos.h"
#include "install/Configuracao.h"
#include "scope/ConjuntoEscopo.h"
#include "scope/Desenhosa.h"
#include "scope/PCQAX.h"
#include "selection/ContextoSelecao.h"
#include "selection/ConsultaProposta.h"
#include "selection/ConstrVert.h"
#include "selection/Curva.h"
#include "selection/SelecaoCurva.h"
#include "selection/SCurva.h"
#include "selection/SelecaoEquip.h"
#include "ui/Traducao.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/FormasFolhas.h"
#include "support/TelaNoIdioma.h"
#include "ui/Ajuda.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace vortiga;

namespace {

// The line every form is opened on: a registered proposal of the demo with lines of the families
// of the scope pages, data sheets and build-up sheet.
struct LinhaCarregada {
    QString numero, versao;
    int linha = 0;
};

// The line of family `letra` made by the selection (or, `manual`, by the manual editors), of a
// registered demo proposal, with the most scope rows (the fewest for a manual line, which its editor
// opens whole).
LinhaCarregada linhaDaFamilia(const QSqlDatabase& d, const QString& letra, bool manual = false)
{
    QSqlQuery q = db::exec(d,
                           QStringLiteral("SELECT L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA FROM LINHA_PROPOSTA L "
                                          "JOIN PROPOSTA P ON P.NUM_PROPOSTA = L.NUM_PROPOSTA AND P.VERSAO_PROPOSTA = "
                                          "L.VERSAO_PROPOSTA WHERE P.STATUS = 'RE' AND L.TIPO_DATASHEET = ? AND "
                                          "L.TIPO_SELECAO = ? AND L.NUM_PROPOSTA <> 'PROJETISTA' ORDER BY (SELECT "
                                          "COUNT(*) FROM ACESSORIO_LIN_PROPOSTA A WHERE A.NUM_PROPOSTA = L.NUM_PROPOSTA AND "
                                          "A.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA AND A.LINHA_PROPOSTA = L.LINHA_PROPOSTA) %1, "
                                          "L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA")
                               .arg(manual ? QStringLiteral("ASC") : QStringLiteral("DESC")),
                           {letra, manual ? QStringLiteral("M") : QStringLiteral("A")});
    if (!q.next())
        return {};
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toInt()};
}

// The family letter of the line a command's forms work on.
QString familiaDoComando(const QString& objeto)
{
    static const QHash<QString, QString> familias{
        {QStringLiteral("Horizontais1"), QStringLiteral("H")}, {QStringLiteral("Horizontal1"), QStringLiteral("H")},
        {QStringLiteral("Verticais1"), QStringLiteral("V")},   {QStringLiteral("Vertical1"), QStringLiteral("V")},
        {QStringLiteral("Submersiveis1"), QStringLiteral("B")}, {QStringLiteral("Submersvel1"), QStringLiteral("B")},
        {QStringLiteral("Submersas1"), QStringLiteral("S")},   {QStringLiteral("Submersa1"), QStringLiteral("S")},
        {QStringLiteral("Polpa2"), QStringLiteral("L")},        {QStringLiteral("Polpa1"), QStringLiteral("L")},
    };
    return familias.value(objeto, QStringLiteral("H"));
}

// Chooses in `janela` the line `l` as the user does: the proposal in a list that offers it, then its
// version and its item in the lists that offer them.
void carregaLinha(QWidget* janela, const LinhaCarregada& l)
{
    auto nome = [](const QComboBox* c) { return c->objectName().toLower(); };
    for (QComboBox* c : janela->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(janela) || !c->isEnabled())
            continue;
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i) == l.numero || c->itemText(i).startsWith(l.numero + QLatin1Char(' '))) {
                teste::escolhe(c, i);
                QCoreApplication::processEvents();
                break;
            }
    }
    for (QComboBox* c : janela->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(janela) || !c->isEnabled())
            continue;
        const QString n = nome(c);
        if (n.contains(QLatin1String("versao")) || n.contains(QLatin1String("revis")))
            teste::tentaEscolher(c, l.versao);
    }
    QCoreApplication::processEvents();
    for (QComboBox* c : janela->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(janela) || !c->isEnabled())
            continue;
        const QString n = nome(c);
        if (!n.contains(QLatin1String("linha")) && !n.contains(QLatin1String("item")) && !n.endsWith(QLatin1String("combobox2")))
            continue;
        const QString linha = QString::number(l.linha);
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i) == linha || c->itemText(i).startsWith(linha + QLatin1Char(' '))) {
                teste::escolhe(c, i);
                break;
            }
    }
    QCoreApplication::processEvents();
}

// The button of `janela` that goes on to the next page of its set ("Próxima"), or nullptr. The project
// form's "&Próxima >>" starts a new project: it is not pressed.
QPushButton* botaoProxima(QWidget* janela)
{
    if (janela->objectName() == QLatin1String("fRegPropCliente"))
        return nullptr;
    for (QPushButton* b : janela->findChildren<QPushButton*>()) {
        const QString original = b->property("vortiga_pt").toString().remove(QLatin1Char('&'));
        if (original.startsWith(QStringLiteral("Próxima")) && b->isVisibleTo(janela) && b->isEnabled())
            return b;
    }
    return nullptr;
}

// The selection's road from the proposal search: the first registered proposal opened for the
// selection, a duty point of a liquid other than water typed on the duty-point form, the run, the
// candidates, the first one accepted, the total-head form, the system curve, the curve view and the
// association view. Gives each form as it comes.
void estradaDaSelecao(const std::function<void(QWidget*)>& confere)
{
    selecao::ContextoSelecao* c = selecao::ContextoSelecao::atual();
    if (!c || !c->consulta)
        return;
    if (auto* codigos = c->consulta->findChild<QComboBox*>(QStringLiteral("cbCodUsuario")); codigos && codigos->count() > 0)
        teste::escolhe(codigos, 0);
    QCoreApplication::processEvents();
    if (auto* b = c->consulta->findChild<QPushButton*>(QStringLiteral("btnSelecao")))
        b->click();
    QCoreApplication::processEvents();
    selecao::TfSelecaoEquip* f = c->fSelecaoEquip;
    if (qEnvironmentVariableIsSet("VORTIGA_DEPURA"))
        qInfo() << "duty point" << (f && f->isVisible());
    if (!f || !f->isVisible())
        return;
    // The series and liquid as the user chooses them, the duty point typed.
    bool serie = false;
    for (int i = 0; i < f->cbAplicacao->count() && !serie; ++i) {
        teste::escolhe(f->cbAplicacao, i);
        serie = teste::tentaEscolher(f->cbModelo, QStringLiteral("WQB-ETA"));
    }
    if (!serie)
        return;
    f->cbModeloExit();
    for (int i = 0; i < f->DBLookupComboBox1->count(); ++i)
        if (f->DBLookupComboBox1->itemText(i) != ui::tr_(QStringLiteral("Água limpa"))) {
            teste::escolhe(f->DBLookupComboBox1, i);
            break;
        }
    if (f->dblcbComb_Matl->count() > 0)
        teste::escolhe(f->dblcbComb_Matl, 0);
    f->btnMatOkClick();
    f->eVazao->setText(QStringLiteral("40"));
    f->eVazaoExit();
    f->eAlt_Manom->setText(QStringLiteral("34"));
    f->eAlt_ManomExit();
    f->Edit18->setText(QStringLiteral("20"));
    f->Edit18Exit();
    f->Edit25->setText(QStringLiteral("10"));
    f->Edit25Exit();
    f->Edit14Exit();
    f->rb60->click();
    f->cbRotacao->setEditText(QStringLiteral("3500"));
    confere(f);
    f->BitBtn3->click();
    QCoreApplication::processEvents();
    if (qEnvironmentVariableIsSet("VORTIGA_DEPURA"))
        qInfo() << "selection" << c->resultado.ok << c->resultado.aceitos().size();
    if (!c->fselecaocurva || !c->fselecaocurva->isVisible())
        return;
    confere(c->fselecaocurva);
    c->fselecaocurva->findChild<QPushButton*>(QStringLiteral("BitBtn3"))->click();
    QCoreApplication::processEvents();
    if (c->fEquipSelecionado && c->fEquipSelecionado->isVisible())
        confere(c->fEquipSelecionado);
    c->fAmt->show();
    confere(c->fAmt);
    c->fAmt->hide();
    auto* curva = c->fselecaocurva->findChild<QPushButton*>(QStringLiteral("BitBtn2"));
    if (curva && curva->isEnabled()) {
        curva->click();
        QCoreApplication::processEvents();
        if (auto* vista = c->fselecaocurva->findChild<selecao::Tfcurva*>()) {
            confere(vista);
            if (QWidget* associacao = selecao::abreAssociacao(vista))
                confere(associacao);
        }
    }
}

} // namespace

class TstFormasNoIdioma : public QObject {
    Q_OBJECT
    teste::Mensagens mensagens;
    bool resposta = false; // questions are answered no: walking the forms changes nothing

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        teste::respondeCom(mensagens, resposta);
        teste::calaAvisosDaPlataforma();
        ui::defineTratadorAjuda([](QWidget*, int) {});
    }

    void cleanupTestCase() { ui::defineTratadorAjuda(nullptr); }

    void cadaFormaNoIdioma_data() { teste::linhasIdiomas({1, 2}); }

    void cadaFormaNoIdioma()
    {
        QFETCH(int, idioma);
        teste::BancoTeste banco;
        sessao() = Sessao{};
        const QList<QWidget*> existentes = QApplication::topLevelWidgets();
        const QSet<QWidget*> antes(existentes.begin(), existentes.end());
        // The drivers of the lines of a power with decimals, so that every form that shows one shows
        // its decimal mark.
        db::exec(banco.db(), QStringLiteral("UPDATE ACESSORIO_LIN_PROPOSTA SET CA9 = '7,5' WHERE ACESSORIO_PARA_BOMBA = "
                                            "'ACIONADOR' AND TIPO_DATASHEET IN ('H', 'L') AND CA9 <> ''"));
        db::exec(banco.db(), QStringLiteral("UPDATE ACESSORIO_LIN_PROPOSTA SET CA2 = '7,5' WHERE ACESSORIO_PARA_BOMBA IN "
                                            "('ACIONADOR', 'MOTOR') AND TIPO_DATASHEET = 'V' AND CA2 <> ''"));
        app::TTela_Inicio w;
        QCOMPARE(teste::abrePrincipal(w, banco.db(), idioma), QString());
        const teste::Dicionario dic = teste::dicionario(banco.db());
        const teste::ComoDigitado digitado = teste::comoDigitado(banco.db(), idioma);
        // What the program looks up while the forms are open (a word shown must come from a
        // translation or read as typed).
        const ConsultasDicionario notas;
        teste::Consultado consultado;

        QStringList falhas;
        QStringList abertas;
        QSet<QWidget*> vistas;
        // Each window at the size a 1366 x 768 screen gives it (a maximised one, the whole free area).
        const teste::Tela1366 tela;
        auto confere = [&](const QString& comando, QWidget* janela) {
            vistas.insert(janela);
            // What it shows with its line fits the screen (a value that widens it beyond would be cut).
            if (const QString fora = teste::foraDaTela(janela); !fora.isEmpty())
                falhas << comando + QStringLiteral(": ") + fora;
            // At its smallest size no caption nor value is cut (the header's model, a long client).
            if (janela->isMaximized())
                janela->showNormal();
            for (const QSize& tamanho : {janela->minimumSizeHint(), teste::kTela1366.size().shrunkBy(ui::kMolduraJanela)}) {
                janela->resize(tamanho);
                if (janela->layout())
                    janela->layout()->activate();
                QCoreApplication::processEvents();
                for (const QString& f : teste::rotulosCortados(janela))
                    falhas << comando + QStringLiteral(": ") + f;
            }
            abertas << comando + QStringLiteral(" / ") + janela->objectName();
            for (const QString& f : teste::foraDoIdioma(janela, dic, idioma, digitado, notas, consultado))
                falhas << comando + QStringLiteral(": ") + f;
            if (const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS"); !pasta.isEmpty()) {
                QDir().mkpath(pasta);
                janela->grab().save(QDir(pasta).filePath(
                    QStringLiteral("idioma-%1-%2-%3.png").arg(teste::kSufixosIdioma[idioma], comando, janela->objectName())));
            }
        };
        // The dialogs and windows a form opens, opened as the user opens them once its line is loaded:
        // the complete proposal's part panel and its text editors (the print language the interface's),
        // the simplified proposal's commercial complement, the About box's credits. The windows they
        // open are walked as the command's own.
        auto abreDialogos = [&](const QString& comando, QWidget* janela) {
            if (auto* completa = qobject_cast<documentos::TfCompleta*>(janela)) {
                completa->rgIdioma->setItemIndex(idioma);
                completa->dbClick();
                QCoreApplication::processEvents();
                confere(comando, completa);
                completa->BitBtn1->click();
                for (const char* editor : {"ComplementoComercial1", "EscopodeFornecimento1", "RelaodeAnexos1",
                                           "TermodeGarantia1", "Comentrios1", "ComplementoTcnico1", "PlanodePintura1",
                                           "RelaodeAnexos2"})
                    if (QAction* a = completa->acaoMenu(QLatin1String(editor)))
                        a->trigger();
            } else if (auto* fax = qobject_cast<documentos::TfImprimePropSimples*>(janela)) {
                fax->rgIdioma->setItemIndex(idioma);
                fax->btnComplCom->click();
            } else if (auto* sobre = qobject_cast<app::TSobre_*>(janela)) {
                sobre->ProgramIconMouseDown();
            }
            QCoreApplication::processEvents();
        };
        // What the forms said on the way, every message box, is in the interface's language and number
        // format too.
        mensagens.clear();
        auto confereMensagens = [&](const QString& comando) {
            consultado.le(notas, idioma);
            for (const auto& m : std::as_const(mensagens)) {
                if (qEnvironmentVariableIsSet("VORTIGA_DEPURA"))
                    qInfo().noquote() << comando << "message:" << m.second;
                falhas << teste::textoForaDoIdioma(comando + QStringLiteral(" (message)"), m.second, false, dic, idioma,
                                                   digitado, consultado);
            }
            mensagens.clear();
        };
        // A modal dialog a form opens while its line loads (the editor of a manual line) is walked too,
        // then given up.
        QString comandoAtual;
        QTimer vigia;
        vigia.setInterval(20);
        connect(&vigia, &QTimer::timeout, this, [&] {
            auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialogo || dialogo->property("vortiga_teste_visto").toBool())
                return;
            dialogo->setProperty("vortiga_teste_visto", true);
            confere(comandoAtual, dialogo);
            dialogo->reject();
        });
        vigia.start();
        for (const Comando& c : comandos()) {
            comandoAtual = c.objeto;
            QAction* item = w.item(c.objeto);
            if (!item || item->menu() || c.objeto == QLatin1String("Sair1") || c.objeto == QLatin1String("Ajuda2"))
                continue;
            const LinhaCarregada linha = linhaDaFamilia(banco.db(), familiaDoComando(c.objeto),
                                                        c.objeto == QLatin1String("SeleoSimplificada1"));
            QVERIFY2(!linha.numero.isEmpty(), qPrintable(c.objeto));
            Sessao& s = sessao();
            s.Num_Proposta_Atual = linha.numero;
            s.Versao_Proposta_Atual = linha.versao;
            s.Linha_Proposta_Atual = QString::number(linha.linha);
            item->setEnabled(true);
            w.setEnabled(true);
            const QList<QWidget*> antesDoComando = QApplication::topLevelWidgets();
            vistas.clear();
            item->trigger();
            QCoreApplication::processEvents();
            // Each window the command opened, its line loaded, then the pages its "Próxima" leads to and
            // the windows it opens.
            for (int passo = 0; passo < 24; ++passo) {
                QWidget* nova = nullptr;
                for (QWidget* janela : QApplication::topLevelWidgets())
                    if (!antesDoComando.contains(janela) && janela != &w && janela->isVisible() &&
                        !qobject_cast<QMenu*>(janela) && janela->windowType() != Qt::Popup && !vistas.contains(janela)) {
                        nova = janela;
                        break;
                    }
                if (!nova)
                    break;
                if (passo == 0)
                    carregaLinha(nova, linha);
                confere(c.objeto, nova);
                if (passo == 0)
                    abreDialogos(c.objeto, nova);
                if (qEnvironmentVariableIsSet("VORTIGA_DEPURA"))
                    qInfo() << c.objeto << nova->objectName() << "next" << (botaoProxima(nova) != nullptr);
                if (QPushButton* proxima = botaoProxima(nova)) {
                    proxima->click();
                    QCoreApplication::processEvents();
                }
            }
            if (c.objeto == QLatin1String("Seleo3")) {
                estradaDaSelecao([&](QWidget* janela) { confere(c.objeto, janela); });
                // The vertical construction data the selected pump's save asks for on a vertical line,
                // with the choices a vertical line of the demo keeps.
                const LinhaCarregada vertical = linhaDaFamilia(banco.db(), QStringLiteral("V"));
                s.Num_Proposta_Atual = vertical.numero;
                s.Versao_Proposta_Atual = vertical.versao;
                s.Linha_Proposta_Atual = QString::number(vertical.linha);
                selecao::TfConstrVert construcao(selecao::TfConstrVert::Modo::Grava);
                construcao.setProperty("vortiga_teste_visto", true); // walked here, not given up at once
                construcao.show();
                QCoreApplication::processEvents();
                confere(c.objeto, &construcao);
                construcao.close();
            }
            // The tests programme and the drawings list of a scope set, on its line.
            for (escopo::Conjunto f : {escopo::Conjunto::Horizontal, escopo::Conjunto::Vertical, escopo::Conjunto::Submersivel,
                                       escopo::Conjunto::Submersa, escopo::Conjunto::Polpa})
                if (escopo::ConjuntoEscopo* conjunto = escopo::ConjuntoEscopo::atual(f))
                    for (QWidget* companheiro : {static_cast<QWidget*>(conjunto->fPCQAX.data()),
                                                 static_cast<QWidget*>(conjunto->fDesenhosa.data())})
                        if (companheiro) {
                            companheiro->show();
                            QCoreApplication::processEvents();
                            confere(c.objeto, companheiro);
                        }
            // The forms the main window owns (the project form) close too.
            for (QWidget* janela : QApplication::topLevelWidgets())
                if (!antesDoComando.contains(janela) && janela != &w && janela->isVisible())
                    janela->close();
            teste::liberaFormasAbertas(antes, &w);
            confereMensagens(c.objeto);
        }
        // The package set, which the scope sets open on a package pump's line.
        {
            QSqlQuery q = db::exec(banco.db(), QStringLiteral("SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA FROM "
                                                              "LINHA_PROPOSTA WHERE MODELO LIKE 'TORVEGOLT%' AND NUM_PROPOSTA IN "
                                                              "(SELECT NUM_PROPOSTA FROM PROPOSTA WHERE STATUS = 'RE') ORDER BY "
                                                              "NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA"));
            QVERIFY(q.next());
            const QList<QWidget*> antesDoPacote = QApplication::topLevelWidgets();
            escopo::abrePacote(&w, q.value(0).toString(), q.value(1).toString(), q.value(2).toInt());
            QCoreApplication::processEvents();
            for (QWidget* janela : QApplication::topLevelWidgets())
                if (!antesDoPacote.contains(janela) && janela->isVisible() && janela->windowType() != Qt::Popup)
                    confere(QStringLiteral("Pacote"), janela);
            teste::liberaFormasAbertas(antes, &w);
            confereMensagens(QStringLiteral("Pacote"));
        }
        QVERIFY2(abertas.size() >= 40, qPrintable(abertas.join(QLatin1Char('\n'))));
        qInfo().noquote() << "Forms opened:" << abertas.join(QStringLiteral(", "));
        for (const QString& f : std::as_const(falhas))
            qWarning().noquote() << f;
        QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(falhas.size())));
    }
};

QTEST_MAIN(TstFormasNoIdioma)
#include "tst_formas_no_idioma.moc"
