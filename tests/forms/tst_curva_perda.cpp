// The system-curve view: opened by the total-head form's "Cur&va" after the line's curve was
// written, the points read in order, point A on the curve at the duty flow, the numbers in the
// duty-point form's unit standard, a line without a curve, a curve whose flows are all 0, hiding
// and release with the selection, and a screenshot.
#include "db/Sql.h"
#include "hydraulics/PerdaCarga.h"
#include "proposals/Projeto.h"
#include "selection/Amt.h"
#include "selection/ContextoSelecao.h"
#include "selection/CurvaPerdaC.h"
#include "selection/SelecaoEquip.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "text/Texto.h"
#include "ui/RadioGroup.h"
#include "units/Unidades.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>

using namespace vortiga;
using namespace vortiga::selecao;
using namespace vortiga::hidraulica;

class TstCurvaPerda : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    std::unique_ptr<QWidget> principal;
    ContextoSelecao* ctx = nullptr;
    const ChaveLinha linha{"PROJETISTA", "0", 1};

    // A designer's selection on the scratch proposal in unit standard `padrao`, duty flow `vazao`;
    // the total-head form, shown.
    TfAmt* abre(const QString& vazao, const QString& padrao = "SI")
    {
        ctx = ContextoSelecao::cria(principal.get());
        TfSelecaoEquip* duty = ctx->fSelecaoEquip;
        duty->abreParaProposta("PROJETISTA", "0", "1", "RE", true);
        const int i = duty->cbNome_Padrao_Unitario->findText(padrao);
        if (i < 0)
            return nullptr;
        duty->cbNome_Padrao_Unitario->setCurrentIndex(i);
        duty->eDensidade->setText("1");
        duty->eVazao->setText(vazao);
        duty->eVazaoExit();
        auto* a = qobject_cast<TfAmt*>(ctx->fAmt.data());
        if (a) {
            a->show();
            QCoreApplication::processEvents();
        }
        return a;
    }

    TfCurvaPerdaC* vista() const { return qobject_cast<TfCurvaPerdaC*>(ctx->fCurvaPerdaC.data()); }

    static void instalacao(TfAmt* a, int metodo)
    {
        a->eDesnivel_Recalque->setText("20");
        a->eDesnivel_Succao->setText("5");
        a->rgTipo_Desnivel_Succao->setItemIndex(0);
        a->rgMetodo->setItemIndex(metodo);
        a->btnGravarClick();
    }

    static void formula(TfAmt* a, const QString& texto)
    {
        instalacao(a, MetodoFormula);
        a->dbmFormula->setPlainText(texto);
    }

    // A Hazen-Williams line of the demo tables: 100 m of used cast iron and two bends, 100 mm.
    static void linhaHazenWilliams(TfAmt* a)
    {
        instalacao(a, MetodoHazenWilliams);
        for (const auto& [acessorio, nome, quantidade] :
             {std::tuple{false, "FERRO FUNDIDO USADO", "100"}, std::tuple{true, "CURVA DE 90", "2"}}) {
            a->cbSegmento->setEditText("1");
            if (a->cbDiametro->isEnabled())
                a->cbDiametro->setCurrentIndex(a->cbDiametro->findText("100"));
            a->btnComponentesClick();
            a->cbTipo->setCurrentIndex(acessorio ? 0 : 1);
            a->cbComponente->setCurrentIndex(a->cbComponente->findText(QString::fromUtf8(nome)));
            a->eQuantidade->setText(quantidade);
            a->btnGravarCompClick();
        }
    }

    // A line of the maker's table (method K): 100 m of 100 mm pipe.
    static void linhaTabela(TfAmt* a)
    {
        instalacao(a, MetodoTabela);
        a->cbSegmento->setEditText("1");
        if (a->cbDiametro->isEnabled())
            a->cbDiametro->setCurrentIndex(a->cbDiametro->findText("100"));
        a->btnComponentesClick();
        a->cbTipo->setCurrentIndex(1);
        a->cbComponente->setCurrentIndex(a->cbComponente->findText(QString::fromUtf8("TUBULAÇÃO")));
        a->eQuantidade->setText("100");
        a->btnGravarCompClick();
    }

    QStringList numeros(const std::vector<curvas::Rotulo>& r) const
    {
        QStringList t;
        for (const auto& x : r)
            t << QString::fromStdString(x.texto);
        return t;
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        teste::entraComo(teste::kLoginEmbutido);
        mensagens.clear();
        principal = std::make_unique<QWidget>();
        // The login's project: the scratch proposal whose line the head-loss rows belong to.
        propostas::Projeto projeto;
        projeto.nome = QStringLiteral("Adutora Norte");
        projeto.contato = QStringLiteral("Eng. Marta");
        projeto.data = relogio::hoje();
        QCOMPARE(propostas::gravaProjeto(banco->db(), QStringLiteral("Vortiga"), projeto).mensagem.texto(), QString());
    }

    void cleanup()
    {
        teste::liberaSelecao();
        ctx = nullptr;
        principal.reset();
        banco.reset();
    }

    void curvaDaLinhaHazenWilliams()
    {
        TfAmt* a = abre("150");
        QVERIFY(a);
        QVERIFY(a->btnCurva->isEnabled());
        QVERIFY(vista());
        QVERIFY(!vista()->isVisible());
        linhaHazenWilliams(a);
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.value(0).second));
        a->btnCurva->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.value(0).second));

        TfCurvaPerdaC* v = vista();
        QVERIFY(v->isVisible());
        QCOMPARE(v->objectName(), QString("fCurvaPerdaC"));
        QCOMPARE(v->windowTitle(), QString("Visualização da curva"));
        QVERIFY(v->windowState() & Qt::WindowMaximized);
        QVERIFY(v->lblSemCurva->isHidden());

        // The six stored points, in their order: flows 0, 38, ... 190.
        const auto guardados = carregaCurva(banco->db(), linha);
        const CurvaSistemaLida& c = v->curva();
        QCOMPARE(int(c.pontos.size()), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(c.pontos[i].x, 38.0 * i);
            QCOMPARE(c.pontos[i].y, guardados[i].altura);
        }
        QVERIFY(c.vazaoServico && *c.vazaoServico == 150);
        QCOMPARE(c.unidadeVazao, QString("m³/h"));

        const auto d = v->desenho();
        QVERIFY(d);
        QCOMPARE(numeros(d->numerosVazao),
                 QStringList({"0", "19", "38", "57", "76", "95", "114", "133", "152", "171", "190"}));
        // Point A on the curve at the duty flow: the total head the form computed there.
        QVERIFY(d->alturaA && d->pontoA && d->marcadorA);
        QVERIFY(std::abs(*d->alturaA - paraNumero(a->eAmt->text())) < 0.02 * paraNumero(a->eAmt->text()));
        QVERIFY(*d->alturaA > c.pontos[3].y && *d->alturaA < c.pontos[4].y);
        QCOMPARE(d->pontoA->x, d->grafico.pixel(150, 0).x);
        for (const auto& l : d->curva)
            for (const curvas::Pixel& p : l)
                QVERIFY(d->grafico.dentro(p));

        v->resize(1280, 800);
        QCOMPARE(v->grab().size(), QSize(1280, 800));
    }

    // A K line whose curve runs beyond the maker's table: the curve rises at every point and the
    // view says from which flow it is extrapolated, in the form's language; a curve within the
    // table says nothing.
    void curvaAlemDaTabelaDizQueEExtrapolada()
    {
        TfAmt* a = abre("100");
        QVERIFY(a);
        linhaTabela(a);
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.value(0).second));
        a->btnCurva->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.value(0).second));
        TfCurvaPerdaC* v = vista();
        QVERIFY(v->isVisible());
        const CurvaSistemaLida& c = v->curva();
        QCOMPARE(int(c.pontos.size()), 6);
        QCOMPARE(c.pontos[5].x, 125.0);
        for (int i = 1; i < 6; ++i)
            QVERIFY2(c.pontos[i].y > c.pontos[i - 1].y, qPrintable(QString::number(i)));
        const double limite = faixasTabela(banco->db(), QString::fromUtf8("TUBULAÇÃO"), 100, "T").back().vazaoMax;
        QVERIFY(c.limiteTabela && *c.limiteTabela == limite);
        QVERIFY(!v->lblExtrapolada->isHidden());
        QVERIFY(v->lblExtrapolada->text().contains(QString::number(limite) + QStringLiteral(" m³/h")));
        QVERIFY(v->lblExtrapolada->text().contains(QStringLiteral("extrapolada")));

        sessao().Idioma_Sistema = 2;
        v->FormActivate();
        const QString ingles = v->lblExtrapolada->text();
        sessao().Idioma_Sistema = 0;
        QVERIFY2(ingles.startsWith(QStringLiteral("Above ")) && ingles.contains(QStringLiteral("extrapolated")),
                 qPrintable(ingles));
        QVERIFY(ingles.contains(QString::number(limite) + QStringLiteral(" m³/h")));

        // The same line at 60 m³/h stays within the table.
        a->eVazao->setText("60");
        a->btnCurva->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.value(0).second));
        QVERIFY(!v->curva().limiteTabela);
        QVERIFY(v->lblExtrapolada->isHidden());
    }

    // The duty point typed in gpm reaches the total-head form in m³/h; the curve is stored in
    // m³/h and metres and shown in gpm and ft; the total head goes back to the duty point in ft.
    void padraoUSDivideOsNumeros()
    {
        TfAmt* a = abre("660,43", "US"); // 150 m³/h
        QVERIFY(a);
        const double qFator = Carga_Padrao_Unitario(db::database(), "US")->fatores.Q_Fator;
        const double hFator = Carga_Padrao_Unitario(db::database(), "US")->fatores.H_Fator;
        QVERIFY(std::abs(*lerNumero(a->eVazao->text()) - 660.43 * qFator) < 0.01);
        formula(a, "10+0,001*q*q");
        a->btnCurvaClick();
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.value(0).second));
        const CurvaSistemaLida& c = vista()->curva();
        QCOMPARE(c.unidadeVazao, QString("gpm"));
        QCOMPARE(c.unidadeAltura, QString("ft"));
        QCOMPARE(c.pontos.back().x, 190.0); // stored in m³/h
        const auto d = vista()->desenho();
        QVERIFY(d);
        // 190 m³/h = 836.5 gpm, numbered by 84 gpm; heads up to 46.1 m = 151.2 ft: steps of 31 ft
        // reach above it.
        QCOMPARE(d->numerosVazao.back().texto, std::string("840"));
        QCOMPARE(numeros(d->numerosAltura), QStringList({"0", "31", "62", "93", "124", "155"}));
        QVERIFY(d->pontoA);

        // 10 + 0.001 x 150² = 32.5 m = 106.6 ft on the duty-point form.
        a->btnSairClick();
        const std::optional<double> h = lerNumero(ContextoSelecao::atual()->fSelecaoEquip->eAlt_Manom->text());
        QVERIFY(h);
        QVERIFY2(std::abs(*h - 32.5 / hFator) < 0.05, qPrintable(QString::number(*h)));
    }

    // A duty of 10 l/s: the curve is stored in m³/h and numbered in l/s by whole steps, each number
    // the flow of its line (never 0, 1, 3, 4 … 13 on lines of 1,25 l/s).
    void padraoLsNumeraCadaLinhaPeloSeuValor()
    {
        TfAmt* a = abre("10", "SI l/s");
        QVERIFY(a);
        formula(a, "10+0,001*q*q");
        a->btnCurvaClick();
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.value(0).second));
        QCOMPARE(vista()->curva().unidadeVazao, QString("l/s"));
        const auto d = vista()->desenho();
        QVERIFY(d);
        QCOMPARE(d->numerosVazao.size(), size_t(11));
        for (size_t j = 0; j < d->numerosVazao.size(); ++j) {
            const curvas::Rotulo& r = d->numerosVazao[j];
            QCOMPARE(QString::fromStdString(r.texto), QString::number(r.valor));
            const int x = j == 0 ? d->grafico.quadro.x0 : d->verticais[2 * j - 1].de.x;
            QCOMPARE(d->grafico.pixel(r.valor * 3.6, 0).x, x);
        }
        QVERIFY(d->numerosVazao.back().valor * 3.6 >= vista()->curva().pontos.back().x - 1e-9);
    }

    void semCurvaDizQueNaoFoiCalculada()
    {
        TfAmt* a = abre("150");
        QVERIFY(a);
        // Without a method nothing is written and the view is not shown.
        a->btnCurvaClick();
        QCOMPARE(mensagens.value(0).second, QString("Método de cálculo obrigatório."));
        QVERIFY(!vista()->isVisible());
        // Shown anyway, it says so and draws no chart.
        vista()->show();
        QVERIFY(!vista()->lblSemCurva->isHidden());
        QCOMPARE(vista()->lblSemCurva->text(), QString("Curva do sistema não calculada."));
        QVERIFY(vista()->curva().pontos.empty());
        QVERIFY(!vista()->desenho());
        vista()->resize(900, 600);
        QCOMPARE(vista()->grab().size(), QSize(900, 600));
    }

    void vazoesTodasZeroNaoQuebram()
    {
        // A duty flow under 2 m³/h gives the step 0: every point at flow 0.
        TfAmt* a = abre("1,5");
        QVERIFY(a);
        formula(a, "10+q");
        a->btnCurvaClick();
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.value(0).second));
        const CurvaSistemaLida& c = vista()->curva();
        QCOMPARE(int(c.pontos.size()), 6);
        for (const auto& p : c.pontos)
            QCOMPARE(p.x, 0.0);
        const auto d = vista()->desenho();
        QVERIFY(d);
        QCOMPARE(d->grafico.qPasso, 1.0);
        QVERIFY(d->grafico.dH >= 1);
        QVERIFY(!d->pontoA);
        for (const auto& l : d->curva)
            for (const curvas::Pixel& p : l)
                QCOMPARE(p.x, d->grafico.quadro.x0);
        vista()->resize(900, 600);
        QCOMPARE(vista()->grab().size(), QSize(900, 600));
    }

    void curvaReescritaComAVistaAberta()
    {
        TfAmt* a = abre("150");
        QVERIFY(a);
        formula(a, "10+0,001*q*q");
        a->btnCurvaClick();
        QVERIFY(std::abs(vista()->curva().pontos.back().y - 46.1) < 1e-4); // stored in single precision
        a->dbmFormula->setPlainText("20+0,002*q*q");
        a->btnCurvaClick();
        QVERIFY(vista()->isVisible());
        QVERIFY(std::abs(vista()->curva().pontos.back().y - 92.2) < 1e-4);
    }

    void voltarEscondeELiberadaComASelecao()
    {
        TfAmt* a = abre("150");
        QVERIFY(a);
        formula(a, "10+0,001*q*q");
        a->btnCurvaClick();
        QPointer<TfCurvaPerdaC> v = vista();
        QVERIFY(v->isVisible());
        v->btnVoltar->click();
        QVERIFY(!v->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!v.isNull()); // hidden, kept
        ctx->liberaTodos();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(v.isNull());
        ctx = nullptr;
    }

    // At 1366 x 768 the total-head form, with each of its panels, and the system-curve view keep
    // every button on the screen.
    void cabemNaTela()
    {
        const teste::Tela1366 tela;
        TfAmt* a = abre("150");
        QVERIFY(a);
        linhaHazenWilliams(a);
        a->cbSegmento->setEditText("1");
        a->btnComponentesClick();
        QVERIFY(a->painelComponentesAberto());
        QString fora = teste::foraDaTela(a, "amt_1366");
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        a->btnSairCompClick();
        a->btnCurvaClick();
        TfCurvaPerdaC* v = vista();
        QVERIFY(v->isVisible());
        fora = teste::foraDaTela(v, "curva_sistema_1366");
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        for (int metodo : {int(MetodoFormula), int(MetodoCoordenadas)}) {
            a->btnAlterarClick();
            a->rgMetodo->setItemIndex(metodo);
            a->rgMetodoExit();
            a->btnGravarClick();
            QVERIFY(a->pFormula->isVisible());
            fora = teste::foraDaTela(a, QStringLiteral("amt_1366_%1").arg(metodo));
            QVERIFY2(fora.isEmpty(), qPrintable(fora));
        }
    }

    void capturas()
    {
        const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (pasta.isEmpty())
            QSKIP("VORTIGA_CAPTURAS is not set");
        QDir().mkpath(pasta);
        TfAmt* a = abre("150");
        QVERIFY(a);
        linhaHazenWilliams(a);
        a->btnCurvaClick();
        TfCurvaPerdaC* v = vista();
        v->showNormal();
        v->resize(1280, 800);
        QCoreApplication::processEvents();
        QVERIFY(v->grab().save(QDir(pasta).filePath("curva_sistema.png")));
        teste::liberaSelecao();

        a = abre("150", "US");
        QVERIFY(a);
        formula(a, "10+0,001*q*q");
        a->btnCurvaClick();
        v = vista();
        v->showNormal();
        v->resize(1000, 650);
        QCoreApplication::processEvents();
        QVERIFY(v->grab().save(QDir(pasta).filePath("curva_sistema_us.png")));
        teste::liberaSelecao();

        a = abre("10", "SI l/s");
        QVERIFY(a);
        formula(a, "10+0,001*q*q");
        a->btnCurvaClick();
        v = vista();
        v->showNormal();
        v->resize(1000, 650);
        QCoreApplication::processEvents();
        QVERIFY(v->grab().save(QDir(pasta).filePath("curva_sistema_ls.png")));
        teste::liberaSelecao();

        db::exec(banco->db(), "DELETE FROM CURVA_PERDA_CARGA");
        QVERIFY(abre("150"));
        v = vista();
        v->showNormal();
        v->resize(1000, 650);
        QCoreApplication::processEvents();
        QVERIFY(v->grab().save(QDir(pasta).filePath("curva_sistema_vazia.png")));
    }
};

QTEST_MAIN(TstCurvaPerda)
#include "tst_curva_perda.moc"
