// Every form of the main menu, opened from the menu as the user opens it, fits a 1366 x 768 screen
// for every role (the administrator; an estimator, role "O", whose code reaches some proposals; a
// coordinator whose code reaches none; a role that reaches no proposal) in every language,
// Portuguese, Spanish and English, with whatever its lists say about why they are empty: its size
// and its smallest size fit the screen's free area and every button stays reachable at the smallest
// and the largest size the screen allows; and a choice that changes what a list says (a division of
// the status update, the origin of the copy, the status choice of the manual proposal, the
// registration's "Alterar", a proposal selected in the proposal search) never widens the window nor
// its smallest size; after the proposal search's selection every caption and column title reads whole.
#include "app/TelaInicio.h"
#include "datasheets/ConjuntoFolhas.h"
#include "install/Comandos.h"
#include "install/Configuracao.h"
#include "install/Instalacao.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/FormasFolhas.h"
#include "support/TelaNoIdioma.h"
#include "ui/Ajuda.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTableWidget>
#include <QtTest>

#include <functional>

using namespace vortiga;

Q_DECLARE_METATYPE(vortiga::propostas::Autor)

namespace {

const propostas::Autor kAdmin{QStringLiteral("admin"), QStringLiteral("A"), QString()};
const propostas::Autor kOrcamentista{QStringLiteral("caio"), QStringLiteral("O"), QStringLiteral("1011")};
const propostas::Autor kSemAlcance{QStringLiteral("nadia"), QStringLiteral("G"), QStringLiteral("9")};
const propostas::Autor kConsulta{QStringLiteral("consulta"), QStringLiteral("S"), QString()};

// The width of the window and the smallest width its layout allows, its lists' reasons shown.
struct Largura {
    int janela = 0, minima = 0;
};
Largura largura(QWidget* janela)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return {janela->width(), janela->minimumSizeHint().expandedTo(janela->minimumSize()).width()};
}

// How a choice widened the window (empty when it did not): a reason a list shows never asks for
// more room than the form gives the list.
QString alargou(const Largura& antes, const Largura& depois)
{
    if (depois.janela <= antes.janela && depois.minima <= antes.minima)
        return {};
    return QStringLiteral("widened from %1 (at least %2) to %3 (at least %4) pixels")
        .arg(antes.janela)
        .arg(antes.minima)
        .arg(depois.janela)
        .arg(depois.minima);
}

// A choice that changes what a list of the form says, as the user makes it; with `inteiros`, every
// caption, column title and reason of the form reads whole after it.
struct Escolha {
    const char* descricao;
    std::function<void(QWidget*)> faz;
    bool inteiros = false;
};

void textoDaLista(QWidget* janela, const char* lista, const QString& texto)
{
    if (auto* c = janela->findChild<QComboBox*>(QLatin1String(lista)))
        c->setEditText(texto);
}

void primeiraDaLista(QWidget* janela, const char* lista)
{
    if (auto* c = janela->findChild<QComboBox*>(QLatin1String(lista)); c && c->count() > 0)
        teste::escolhe(c, 0);
}

void opcao(QWidget* janela, const char* grupo, int i)
{
    if (auto* g = janela->findChild<ui::RadioGroup*>(QLatin1String(grupo)))
        g->setItemIndex(i);
}

// The choices of each form that change what its lists say, by the form's object name.
const QHash<QString, std::vector<Escolha>>& escolhas()
{
    static const QHash<QString, std::vector<Escolha>> e{
        {QStringLiteral("TfAtualiza"),
         {{"division NE", [](QWidget* j) { textoDaLista(j, "cbDiv_Vendas", QStringLiteral("NE")); }},
          {"division SE", [](QWidget* j) { textoDaLista(j, "cbDiv_Vendas", QStringLiteral("SE")); }},
          {"division NE, every status",
           [](QWidget* j) {
               opcao(j, "rgSelecao", 1);
               textoDaLista(j, "cbDiv_Vendas", QStringLiteral("NE"));
           }},
          {"a division without proposals", [](QWidget* j) { textoDaLista(j, "cbDiv_Vendas", QStringLiteral("QQ")); }}}},
        {QStringLiteral("TfCopiaProp"), {{"the first origin", [](QWidget* j) { primeiraDaLista(j, "cbNum_Proposta_Orig"); }}}},
        {QStringLiteral("TfPropSimples"), {{"every status", [](QWidget* j) { opcao(j, "rgStatProp", 1); }}}},
        {QStringLiteral("TfRegistro"), {{"Alterar", [](QWidget* j) { opcao(j, "rgAcao", 1); }}}},
        // The proposal search with a proposal selected: the grid's header highlights its titles.
        {QStringLiteral("consulta"),
         {{"a proposal selected",
           [](QWidget* j) {
               primeiraDaLista(j, "cbCodUsuario");
               if (auto* g = j->findChild<QTableWidget*>(QStringLiteral("dbgProposta")); g && g->rowCount() > 0)
                   g->selectRow(0);
               QCoreApplication::processEvents();
           },
           true}}},
    };
    return e;
}

} // namespace

class TstFormasNaTela : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        teste::calaAvisosDaPlataforma();
        ui::defineTratadorAjuda([](QWidget*, int) {});
    }

    void cleanupTestCase() { ui::defineTratadorAjuda(nullptr); }

    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        sessao() = Sessao{};
        mensagens.clear();
        ui::limpaEncerramento();
    }

    void cleanup()
    {
        QFile::remove(arquivoConfiguracao());
        banco.reset();
    }

    void cadaFormaCabeNaTela_data()
    {
        QTest::addColumn<propostas::Autor>("autor");
        QTest::addColumn<int>("idioma");
        for (const propostas::Autor& a : {kAdmin, kOrcamentista, kSemAlcance, kConsulta})
            for (int idioma = 0; idioma < 3; ++idioma)
                QTest::newRow(QStringLiteral("%1-%2").arg(a.login, teste::kSufixosIdioma[idioma]).toUtf8().constData())
                    << a << idioma;
    }

    void cadaFormaCabeNaTela()
    {
        QFETCH(propostas::Autor, autor);
        QFETCH(int, idioma);
        gravaConfiguracao(banco->db(), idioma, QStringLiteral("SI"), leInstalacaoLida(banco->db()).lido);
        const teste::Tela1366 tela;
        const QList<QWidget*> existentes = QApplication::topLevelWidgets();
        const QSet<QWidget*> antes(existentes.begin(), existentes.end());
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QCOMPARE(sessao().Idioma_Sistema, quint8(idioma));
        // The menu as the built-in user has it (every command), the forms as the role sees them.
        sessao().Usuario_Logado = autor.login;
        sessao().Cargo_Usuario = autor.cargo;
        sessao().Cod_Usuario = autor.codigo;

        QStringList falhas;
        int formas = 0;
        for (const Comando& c : comandos()) {
            QAction* item = w.item(c.objeto);
            if (!item || item->menu() || c.objeto == QLatin1String("Sair1") || c.objeto == QLatin1String("Ajuda2"))
                continue;
            item->setEnabled(true);
            w.setEnabled(true);
            const QList<QWidget*> antesDoComando = QApplication::topLevelWidgets();
            item->trigger();
            QCoreApplication::processEvents();
            for (QWidget* janela : QApplication::topLevelWidgets()) {
                if (antesDoComando.contains(janela) || janela == &w || !janela->isVisible() || qobject_cast<QMenu*>(janela))
                    continue;
                ++formas;
                const QString onde = c.objeto + QStringLiteral(" / ") + janela->objectName();
                const Largura aberta = largura(janela);
                for (const Escolha& e : escolhas().value(janela->objectName())) {
                    e.faz(janela);
                    if (const QString mais = alargou(aberta, largura(janela)); !mais.isEmpty())
                        falhas << onde + QStringLiteral(" after ") + QLatin1String(e.descricao) + QStringLiteral(": ") + mais;
                    if (e.inteiros)
                        for (const QString& cortado : teste::rotulosCortados(janela))
                            falhas << onde + QStringLiteral(" after ") + QLatin1String(e.descricao) + QStringLiteral(": ") +
                                          cortado;
                }
                if (const QString fora = teste::foraDaTela(janela); !fora.isEmpty())
                    falhas << onde + QStringLiteral(": ") + fora;
            }
            teste::liberaFormasAbertas(antes, &w);
            mensagens.clear();
        }
        QVERIFY2(formas >= 40, qPrintable(QString::number(formas)));
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstFormasNaTela)
#include "tst_formas_na_tela.moc"
