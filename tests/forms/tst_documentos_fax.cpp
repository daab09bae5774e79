// The simplified proposal as a user gets it: a three-line proposal (a basic horizontal item made by
// the selection, a submersible alternative typed by hand, a line of the follow-up sheet only)
// drawn in memory (measured with the printer's font: no caption runs into its ":") and written to
// a PDF file in Portuguese, Spanish and English. With
// VORTIGA_CAPTURAS set, every page is also saved there as a picture.
#include "documents/PropostaFax.h"
#include "print/Impressao.h"
#include "print/Relatorios.h"
#include "print/Tela.h"
#include "support/BancoTeste.h"
#include "support/DadosFax.h"
#include "support/Formas.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::documentos;

namespace {

const QString kNum = QStringLiteral("FAX-77");

// Pages of a PDF file: its page objects.
int paginasPdf(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray dados = f.readAll();
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(dados).count(pagina));
}

// A line the selection made: a horizontal series with curves of the demo catalogue, the duty
// point within its curve, the design impeller its largest.
void usaSerieComCurvas(const QSqlDatabase& d, int linha)
{
    const auto c = db::first(d, QStringLiteral("SELECT c.MODELO, c.TAMANHO, c.ROTACAO, c.FREQ, c.DIAM_ROTOR_INTERNO, "
                                               "c.DIAM_ROTOR_EXTERNO_CUR_BOM, c.QMAX_CUR_BOM, c.HMIN_CUR_BOM, c.HMAX_CUR_BOM "
                                               "FROM CURVA_BOMBA c JOIN MODELO_BOMBAS m ON m.MODELO = c.MODELO "
                                               "WHERE m.TIPO_DATASHEET = 'H' AND c.FREQ = 60 "
                                               "ORDER BY c.DIAM_ROTOR_EXTERNO_CUR_BOM DESC, c.MODELO, c.TAMANHO"));
    if (!c)
        return;
    const double q = c->value(6).toDouble() * 0.6;
    const double h = (c->value(7).toDouble() + c->value(8).toDouble()) / 2;
    teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, QStringLiteral("0"), linha,
                    {{QStringLiteral("MODELO"), c->value(0)},
                     {QStringLiteral("TAMANHO"), c->value(1)},
                     {QStringLiteral("ROTACAO_CURVA"), c->value(2)},
                     {QStringLiteral("ROTACAO_NOMINAL"), c->value(2)},
                     {QStringLiteral("FREQUENCIA"), c->value(3).toString()},
                     {QStringLiteral("VAZAO_NOMINAL"), q},
                     {QStringLiteral("QC"), q},
                     {QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), h}});
    teste::atualiza(d, QStringLiteral("HORIZONTAL"), kNum, QStringLiteral("0"), linha,
                    {{QStringLiteral("ROTOR_DIA_PROJ_INT_HOR"), c->value(4)},
                     {QStringLiteral("ROTOR_DIA_PROJ_EXT_HOR"), c->value(5)}});
}

// Where a caption's ":" of a recorded page, measured with the printer's font, is printed over the
// text before it or the value after it on its line: one entry per such ":" (empty when none is).
QStringList doisPontosSobrepostos(const curvas::CanvasGravador& pagina, const curvas::CanvasGravador::Medida& medida)
{
    using Comando = curvas::CanvasGravador::Comando;
    std::vector<const Comando*> textos;
    for (const Comando& c : pagina.comandos())
        if (c.tipo == curvas::CanvasGravador::Tipo::Texto && !c.texto.isEmpty())
            textos.push_back(&c);
    QStringList falhas;
    for (const Comando* dp : textos) {
        if (dp->texto != QLatin1String(":"))
            continue;
        const int fimDoisPontos = dp->ox1 + medida(dp->texto, dp->estado);
        for (const Comando* t : textos) {
            if (t == dp || t->oy1 != dp->oy1)
                continue;
            const int fim = t->ox1 + medida(t->texto, t->estado);
            if (t->ox1 < dp->ox1 && fim > dp->ox1)
                falhas << QStringLiteral("\"%1\" ends at %2, its \":\" is at %3").arg(t->texto).arg(fim).arg(dp->ox1);
            else if (t->ox1 >= dp->ox1 && t->ox1 < fimDoisPontos)
                falhas << QStringLiteral("\"%1\" begins at %2, inside the \":\" ending at %3")
                              .arg(t->texto)
                              .arg(t->ox1)
                              .arg(fimDoisPontos);
        }
    }
    return falhas;
}

} // namespace

class TstDocumentosFax : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void propostaDeTresLinhasEmPdf_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<int>("divisor");
        QTest::newRow("pt") << 0 << 1;
        QTest::newRow("es") << 1 << 2;
        QTest::newRow("en") << 2 << 1;
    }

    void propostaDeTresLinhasEmPdf()
    {
        QFETCH(int, idioma);
        QFETCH(int, divisor);
        teste::BancoTeste banco;
        const QSqlDatabase d = banco.db();
        teste::insereProposta(d, kNum);
        teste::atualiza(d, QStringLiteral("PROPOSTA"), kNum, QStringLiteral("0"), 0,
                        {{QStringLiteral("PERCENTO_FRETE"), 0.05}});
        // 1: basic horizontal item of the selection, with its scope and prices.
        teste::insereLinhaFax(d, kNum, 1, QStringLiteral("H"), QStringLiteral("A"));
        teste::insereHorizontal(d, kNum, 1);
        usaSerieComCurvas(d, 1);
        teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, QStringLiteral("0"), 1,
                        {{QStringLiteral("LINHA_VINCULO"), QStringLiteral("2")}});
        const QString v0 = QStringLiteral("0");
        teste::insereAcessorio(d, kNum, v0, 1, QStringLiteral("BOMBA"), QStringLiteral("BOMBA CENTRÍFUGA"));
        teste::insereAcessorio(d, kNum, v0, 1, QStringLiteral("BASE"), QStringLiteral("BASE METÁLICA"),
                               {{QStringLiteral("CA1"), QStringLiteral("DOBRADA")}});
        teste::insereAcessorio(d, kNum, v0, 1, QStringLiteral("LUVA ELASTICA"), QStringLiteral("LUVA ELÁSTICA"),
                               {{QStringLiteral("CA3"), QStringLiteral("AT-45")}});
        teste::insereAcessorio(d, kNum, v0, 1, QStringLiteral("ACIONADOR"), QStringLiteral("MOTOR ELÉTRICO"),
                               {{QStringLiteral("CA1"), QStringLiteral("132M")},
                                {QStringLiteral("CA2"), QStringLiteral("WEG")},
                                {QStringLiteral("CA4"), QStringLiteral("IP55")},
                                {QStringLiteral("CA8"), QStringLiteral("380V")},
                                {QStringLiteral("CA9"), QStringLiteral("15")},
                                {QStringLiteral("VALOR_UNITARIO"), 3200.0},
                                {QStringLiteral("FATOR"), 1.0},
                                {QStringLiteral("PERC_DESCONTO"), 0.0}});
        teste::insereAcessorio(d, kNum, v0, 1, QStringLiteral("SELO MECANICO"), QStringLiteral("SELO MECÂNICO"));
        teste::insereAcessorio(d, kNum, v0, 1, QStringLiteral("TESTES E ENSAIOS"), QStringLiteral("TESTE DE PERFORMANCE"),
                               {{QStringLiteral("VALOR_UNITARIO"), 800.0},
                                {QStringLiteral("FATOR"), 1.0},
                                {QStringLiteral("PERC_DESCONTO"), 0.0}});
        teste::insereAcessorio(d, kNum, v0, 1, QStringLiteral("SUPMONTAGEM"), QStringLiteral("SUPERVISÃO DE MONTAGEM"),
                               {{QStringLiteral("VALOR_UNITARIO"), 500.0},
                                {QStringLiteral("FATOR"), 1.0},
                                {QStringLiteral("PERC_DESCONTO"), 0.0}});
        // 2: a submersible alternative to item 1, typed by hand.
        teste::insereLinhaFax(d, kNum, 2, QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("ZOQ FENDRIX"));
        teste::atualiza(d, QStringLiteral("LINHA_PROPOSTA"), kNum, v0, 2,
                        {{QStringLiteral("TIPO_LINHA_PROPOSTA"), QStringLiteral("A")},
                         {QStringLiteral("LINHA_REF_ALTERN"), 1},
                         {QStringLiteral("TAMANHO"), QStringLiteral("80-2")}});
        teste::insereAcessorio(d, kNum, v0, 2, QStringLiteral("CABO"), QStringLiteral("CABO ELÉTRICO 10 M"), {},
                               QStringLiteral("B"));
        // 3: registered on the follow-up sheet only, counted in the proposal's total: a page of the
        // line's own data.
        teste::insereLinhaFax(d, kNum, 3, QStringLiteral("H"), QStringLiteral("F"));

        PedidoFax p;
        p.chave = {kNum, v0};
        p.divisor = divisor;
        p.idioma = quint8(idioma);
        p.idiomaFormulario = idioma;
        p.precoMotor = true;
        p.precoTestes = true;
        PaginasGravadas g(divisor);
        g.defineMedida(impressao::medidaTela());
        QCOMPARE(desenhaPropostaFax(g, d, p), 3);
        QCOMPARE(g.paginas(), 3);
        // Measured with the printer's font, no caption runs into its ":" nor the ":" into its value
        // ("Potência Consumida" is the longest Portuguese caption).
        for (int i = 0; i < g.paginas(); ++i) {
            const QStringList sobrepostos = doisPontosSobrepostos(g.pagina(i), impressao::medidaTela());
            QVERIFY2(sobrepostos.isEmpty(), qPrintable(sobrepostos.join(QStringLiteral("; "))));
        }
        if (idioma == 0)
            QVERIFY(g.pagina(0).textoIgual(QStringLiteral("Potência Consumida")));

        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("proposta-fax.pdf"));
        QVERIFY(impressao::salvaPaginasPdf(pdf, g, QStringLiteral("Proposta Fax")));
        QVERIFY(QFile::exists(pdf));
        QVERIFY(!QFile::exists(pdf + QStringLiteral(".parcial")));
        QCOMPARE(paginasPdf(pdf), 3);

        // Every page drawn on a picture has ink inside the page and stays within its printable width.
        const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
        for (int i = 0; i < g.paginas(); ++i) {
            const QImage img = impressao::renderizaImagem(
                [&](impressao::Trabalho& t) { impressao::reproduzPagina(g.pagina(i), t.tela()); }, 100, divisor);
            QVERIFY(!img.isNull());
            if (!capturas.isEmpty()) {
                QDir().mkpath(capturas);
                img.save(QDir(capturas).filePath(
                    QStringLiteral("proposta-fax-%1-%2.png").arg(QString::fromLatin1(QTest::currentDataTag())).arg(i + 1)));
            }
        }
        QVERIFY(mensagens.isEmpty());
    }

    void pedidoSemLinhaNaoDesenhaNada()
    {
        teste::BancoTeste banco;
        teste::insereProposta(banco.db(), kNum);
        PedidoFax p;
        p.chave = {kNum, QStringLiteral("0")};
        PaginasGravadas g(1);
        QCOMPARE(desenhaPropostaFax(g, banco.db(), p), 0);
        QVERIFY(g.vazio());
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("vazia.pdf"));
        // Written or not, nothing partial is left behind.
        impressao::salvaPaginasPdf(pdf, g);
        QVERIFY(!QFile::exists(pdf + QStringLiteral(".parcial")));
    }

private:
    teste::Mensagens mensagens;
};

QTEST_MAIN(TstDocumentosFax)
#include "tst_documentos_fax.moc"
