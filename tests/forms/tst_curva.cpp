// The pump-curve view of the first accepted candidate of a selection run over the demo catalogue.
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "selection/ContextoSelecao.h"
#include "selection/Curva.h"
#include "selection/SelecaoCurva.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "text/Texto.h"
#include "ui/Mensagens.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::selecao;
using hidraulica::EntradaSelecao;
using hidraulica::Ponto;

namespace {

// 100 m³/h at 50 m, 3500 rpm, 60 Hz, NPSH 10 m, 20 °C, no suction pressure, density 1.
EntradaSelecao pontoWqbEta()
{
    EntradaSelecao e;
    e.login = sessao().Usuario_Logado;
    e.modelo = "WQB-ETA";
    e.combMatl =
        db::scalar(db::database(), "SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO='WQB-ETA'", {}).toString();
    e.padraoUnitario = "SI";
    e.vazao = "100";
    e.altura = "50";
    e.npshDisponivel = "10";
    e.temperatura = "20";
    e.pressaoSuccao = "0";
    e.densidade = "1";
    e.rotacao = "3500";
    e.frequencia = 60;
    return e;
}

bool dentro(const curvas::QuadroTela& q, curvas::Pixel p)
{
    return p.x >= q.x0 && p.x <= q.x0 + q.w && p.y >= q.y0 - q.h && p.y <= q.y0;
}

} // namespace

class TstCurva : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    ContextoSelecao* ctx = nullptr;

    Tfselecaocurva* lista() const { return ctx->fselecaocurva.data(); }
    QPushButton* botao(QWidget* f, const char* nome) const { return f->findChild<QPushButton*>(QLatin1String(nome)); }
    QString texto(QWidget* f, const char* nome) const { return f->findChild<QLineEdit*>(QLatin1String(nome))->text(); }

    // Runs the selection, lists the candidates and opens the view of the first one.
    Tfcurva* abreVista()
    {
        ctx = ContextoSelecao::cria(nullptr);
        ctx->entrada = pontoWqbEta();
        ctx->resultado = hidraulica::executaSelecao(banco->db(), ctx->entrada);
        if (!ctx->resultado.ok)
            qWarning() << ctx->resultado.mensagem;
        lista()->mostraCandidatos();
        QPushButton* curva = botao(lista(), "BitBtn2");
        if (!curva || !curva->isEnabled())
            return nullptr;
        curva->click();
        return lista()->findChild<Tfcurva*>();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        teste::gravaMensagens(mensagens);
    }

    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        sessao() = Sessao{};
        sessao().Usuario_Logado = "Vortiga";
        mensagens.clear();
    }

    void cleanup()
    {
        teste::liberaSelecao();
        ctx = nullptr;
        banco.reset();
    }

    void abreComOCabecalhoDoPrimeiroCandidato()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        QVERIFY(v->isVisible());
        QCOMPARE(v->windowTitle(), QString("Visualização da curva"));
        const auto aceitos = ctx->resultado.aceitos();
        QVERIFY(!aceitos.empty());
        const hidraulica::Candidato* c = aceitos.front();
        QCOMPARE(v->candidato(), c);
        QCOMPARE(texto(v, "Edit1"), c->modelo);
        QCOMPARE(texto(v, "Edit2"), c->tamanho);
        QCOMPARE(texto(v, "Edit3"), QString("3500"));
        QCOMPARE(texto(v, "Edit4"), QString("100"));
        QCOMPARE(texto(v, "Edit5"), formataNumero(c->hcalc, 2));
        QCOMPARE(texto(v, "Edit6"), formataNumero(c->rendimento, 2));
        QCOMPARE(texto(v, "Edit8"), formataNumero(c->potencia, 2));
        QCOMPARE(texto(v, "eNpsh_Req"), formataNumero(c->npsh, 2));
        const QString rotor = c->diamInterno == c->diamExt
                                  ? QString::number(c->diamInterno)
                                  : QString::number(c->diamExt) + "/" + QString::number(c->diamInterno);
        QCOMPARE(texto(v, "eRotor_Projeto"), rotor);
        QCOMPARE(v->findChild<QLabel*>("Label15")->text(), QString("m³/h"));
        QCOMPARE(v->findChild<QLabel*>("Label16")->text(), QString("m"));
        // Printing and the association view are not offered yet; "&Voltar" is.
        QVERIFY(!botao(v, "BitBtn3")->isEnabled());
        QVERIFY(!botao(v, "BitBtn2")->isEnabled());
        QVERIFY(botao(v, "BitBtn1")->isEnabled());
        QVERIFY(mensagens.isEmpty());
    }

    void graficoCobreAsCurvasEOPontoFicaDentro()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        const CurvasCandidato& k = v->curvas();
        QVERIFY(k.maior.size() >= 2);
        QVERIFY(k.menor.size() >= 2);
        QVERIFY(k.projeto.size() >= 2);
        QVERIFY(k.rendimento.size() >= 2);
        const DesenhoCurva d = v->desenho();
        QVERIFY(d.grafico);
        const curvas::GraficoTela& g = *d.grafico;
        // The axis maxima cover every head curve.
        for (const auto* curva : {&k.maior, &k.menor, &k.projeto})
            for (const Ponto& p : *curva) {
                QVERIFY2(p.y <= g.altura.Htop + 1e-9, qPrintable(QString::number(p.y)));
                QVERIFY(p.y >= g.altura.Hmin);
                QVERIFY(g.dxVazao(p.x) <= g.quadro.w + 1e-9);
                QVERIFY(p.x >= g.vazao.Qmin);
            }
        // The largest impeller lies above the design impeller, which lies above the smallest.
        QVERIFY(k.maior.front().y >= k.projeto.front().y - 1e-6);
        QVERIFY(k.projeto.front().y >= k.menor.front().y - 1e-6);
        // The duty point: inside the chart, on the design curve near the required head.
        QVERIFY(d.pontoA);
        QVERIFY(dentro(g.quadro, *d.pontoA));
        QCOMPARE(k.Qc, ctx->resultado.Vazao_Corrigida);
        QVERIFY(std::abs(k.HA - v->candidato()->hcalc) < 0.05 * v->candidato()->hcalc);
        // No viscosity correction: point A alone, no legend lines.
        QVERIFY(!d.pontoB);
        QVERIFY(!d.legendas);
        // Every polyline stays inside the frame.
        for (const auto* pedacos : {&d.maior, &d.menor, &d.projeto, &d.rendimento}) {
            QVERIFY(!pedacos->empty());
            for (const auto& l : *pedacos)
                for (const curvas::Pixel& p : l)
                    QVERIFY(dentro(g.quadro, p));
        }
        // Axis numbers in the unit standard: one per division.
        QCOMPARE(int(d.grade.numerosAltura.size()), g.altura.nH + 1);
        QCOMPARE(int(d.grade.numerosVazao.size()), g.vazao.nQ + 1);
        QCOMPARE(int(d.gradeRendimento.numeros.size()), g.altura.nH + 1);
    }

    void quadroDaTelaCheiaTambemCobre()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        const curvas::QuadroTela q = Tfcurva::quadroPara(QSize(900, 700));
        QVERIFY(q.w > curvas::QuadroTela{}.w);
        QVERIFY(q.h > curvas::QuadroTela{}.h);
        const DesenhoCurva d = v->desenho(q);
        QVERIFY(d.grafico);
        QCOMPARE(d.grafico->quadro.w, q.w);
        QVERIFY(d.pontoA && dentro(q, *d.pontoA));
        for (const Ponto& p : v->curvas().maior)
            QVERIFY(p.y <= d.grafico->altura.Htop + 1e-9 && d.grafico->dxVazao(p.x) <= q.w + 1e-9);
        for (const auto& l : d.projeto)
            for (const curvas::Pixel& p : l)
                QVERIFY(dentro(q, p));
    }

    void unidadesDoPadraoNosNumeros()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        const DesenhoCurva d = v->desenho();
        QVERIFY(d.grafico);
        // Base values divided by the factors: SI keeps them.
        QCOMPARE(d.grade.numerosAltura.front().valor, double(d.grafico->altura.Hmin));
        QCOMPARE(d.grade.numerosVazao.front().valor, double(d.grafico->vazao.Qmin));
    }

    void voltarLiberaAVistaEMostraALista()
    {
        QPointer<Tfcurva> v = abreVista();
        QVERIFY(v);
        botao(v, "BitBtn1")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(v.isNull());
        QVERIFY(lista()->isVisible());
    }

    void fecharSoEsconde()
    {
        QPointer<Tfcurva> v = abreVista();
        QVERIFY(v);
        v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!v.isNull());
        QVERIFY(!v->isVisible());
    }

    void pintaSemErro()
    {
        Tfcurva* v = abreVista();
        QVERIFY(v);
        v->resize(1280, 800);
        const QImage img = v->grab().toImage();
        QCOMPARE(img.size(), QSize(1280, 800));
    }

    void capturas()
    {
        const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
        if (pasta.isEmpty())
            QSKIP("VORTIGA_CAPTURAS is not set");
        QDir().mkpath(pasta);
        Tfcurva* v = abreVista();
        QVERIFY(v);
        v->resize(1280, 800);
        QCoreApplication::processEvents();
        QVERIFY(v->grab().save(QDir(pasta).filePath("curva.png")));
    }
};

QTEST_MAIN(TstCurva)
#include "tst_curva.moc"
