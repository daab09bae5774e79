#pragma once
// Helpers of the form tests.
#include "scope/ConjuntoEscopo.h"
#include "selection/ContextoSelecao.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"

#include <memory>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QStandardPaths>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>

namespace vortiga::teste {

// Types `texto` into the cell `celula` of `vista`, as the user does: the first key opens the cell's
// editor, which takes the rest and stays open. Gives that editor (nullptr: none opened).
inline QWidget* digitaNaCelula(QAbstractItemView* vista, const QModelIndex& celula, const QString& texto)
{
    vista->setFocus();
    vista->setCurrentIndex(celula);
    QTest::keyClicks(vista, texto.left(1));
    QWidget* editor = vista->indexWidget(celula);
    if (editor)
        QTest::keyClicks(editor, texto.mid(1));
    return editor;
}

// The texts typed into a cell that is still being edited when its window is deleted: a number, and
// a text the cell would refuse.
inline void linhasCelulaEmEdicao()
{
    QTest::addColumn<QString>("digitado");
    QTest::newRow("número") << QStringLiteral("7");
    QTest::newRow("texto recusado") << QStringLiteral("sete");
}

// Ends the selection in progress, if any, and deletes its forms at once.
inline void liberaSelecao()
{
    if (selecao::ContextoSelecao* c = selecao::ContextoSelecao::atual())
        c->liberaTodos();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Ends every open scope set, if any, and deletes its forms at once.
inline void liberaEscopo()
{
    for (escopo::Conjunto c : {escopo::Conjunto::Horizontal, escopo::Conjunto::Vertical, escopo::Conjunto::Submersivel,
                               escopo::Conjunto::Submersa, escopo::Conjunto::Pacote, escopo::Conjunto::Polpa})
        if (escopo::ConjuntoEscopo* aberto = escopo::ConjuntoEscopo::atual(c))
            aberto->liberaTodos();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The dialogs a test has seen: kind and text.
using Mensagens = QList<QPair<ui::TipoMensagem, QString>>;

// Records the dialogs in `destino` instead of showing them; every question is answered yes.
inline void gravaMensagens(Mensagens& destino)
{
    ui::defineTratadorMensagem([&destino](ui::TipoMensagem t, const QString& texto) {
        destino.append({t, texto});
        return true;
    });
}

// Whether `texto` is the one box of a save that changed prices: it names, under its heading in the
// interface's language, every row whose price it changed (added, dropped, re-priced) and the line's
// price before and after; `linha` the item. What else the save says follows it.
inline bool caixaDePrecos(const QString& texto, int linha)
{
    for (const char* cabecalho : {"Preços do item %1 mudados pela gravação:", "Precios del ítem %1 cambiados al grabar:",
                                  "Prices of item %1 changed by the save:", "Preços do item %1 mudados pela exclusão:",
                                  "Precios del ítem %1 cambiados al eliminar:", "Prices of item %1 changed by the delete:"})
        if (texto.startsWith(QString::fromUtf8(cabecalho).arg(linha) + QLatin1Char('\n')))
            return true;
    return false;
}

// Leaves out of the output the offscreen platform's notes on window calls it ignores.
inline void calaAvisosDaPlataforma()
{
    static QtMessageHandler anterior = nullptr;
    anterior = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
        if (tipo == QtWarningMsg && texto.startsWith(QLatin1String("This plugin does not support")))
            return;
        if (anterior)
            anterior(tipo, contexto, texto);
    });
}

// Files written under the test folders of a home of this program's own, so that test programs
// running side by side never share settings, alias files or data files.
inline void pastasDeTeste()
{
    static QTemporaryDir casa;
    if (casa.isValid())
        qputenv("HOME", QFile::encodeName(casa.path()));
    QStandardPaths::setTestModeEnabled(true);
}

// The start of every program of form tests: files written under the test folders, the dialogs
// recorded in `destino`.
inline void iniciaFormas(Mensagens& destino)
{
    pastasDeTeste();
    gravaMensagens(destino);
}

// The built-in login before the main form has given it a role and a user code.
inline const propostas::Autor kLoginEmbutido{QStringLiteral("Vortiga"), QString(), QString()};

// A new session in which `autor` is logged in: its login, role and user code. With `ultimoLogin`
// it is the last login too, so the main form keeps it; without, the main form still logs in.
inline void entraComo(const propostas::Autor& autor, bool ultimoLogin = true)
{
    Sessao& s = sessao();
    s = Sessao{};
    s.Usuario_Logado = autor.login;
    if (ultimoLogin)
        s.Ultimo_Login = autor.login;
    s.Cargo_Usuario = autor.cargo;
    s.Cod_Usuario = autor.codigo;
}

// Deletes a form the way the program does: closed first (a work form deletes itself on close), so
// that the focus leaving its fields reaches handlers of a whole object, never of one half destroyed.
struct FechaEApaga {
    void operator()(QWidget* janela) const
    {
        janela->close();
        delete janela;
    }
};
template <class Form>
using FormAberto = std::unique_ptr<Form, FechaEApaga>;

// Why the placeholder text of `w` (a combo box or a line edit, laid out in its shown window) is cut:
// the text is wider than the room the style paints it in. Empty when it reads whole (or there is none).
inline QString placeholderCortado(QWidget* w)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QString texto;
    int largura = 0;
    QFontMetrics medida = w->fontMetrics();
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) {
        return placeholderCortado(c->lineEdit());
    } else if (c) {
        texto = c->placeholderText();
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = false;
        o.frame = c->hasFrame();
        // The label is painted one pixel inside each side of the edit field.
        largura = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width() - 2;
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        texto = e->placeholderText();
        QStyleOptionFrame o;
        o.initFrom(e);
        o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
        // Two pixels of margin each side inside the contents.
        largura = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins()).width() - 4;
    }
    if (texto.isEmpty() || medida.horizontalAdvance(texto) <= largura)
        return {};
    return QStringLiteral("%1: \"%2\" needs %3 pixels, the field shows %4")
        .arg(w->objectName(), texto)
        .arg(medida.horizontalAdvance(texto))
        .arg(largura);
}

// The free area of a 1366 x 768 screen under a taskbar of 40 pixels.
inline const QRect kTela1366{0, 0, 1366, 728};

// While alive, new windows are sized for a 1366 x 768 screen.
class Tela1366 {
public:
    Tela1366() { ui::defineAreaLivre(kTela1366); }
    ~Tela1366() { ui::defineAreaLivre(std::nullopt); }
    Tela1366(const Tela1366&) = delete;
    Tela1366& operator=(const Tela1366&) = delete;
};

// What of the window `janela`, shown, cannot be reached on a 1366 x 768 screen: a window (not
// maximised) made larger than that screen leaves room for, unless it cannot be smaller, a smallest size larger than that
// room, or a visible button outside the window at its smallest size or at the largest the screen
// allows. Empty when everything fits. With VORTIGA_CAPTURAS set, the window at the largest size is
// saved there as `captura`.png.
inline QString foraDaTela(QWidget* janela, const QString& captura = QString())
{
    if (!janela->isVisible())
        return janela->objectName() + QStringLiteral(": not shown");
    const QSize espaco = kTela1366.size().shrunkBy(ui::kMolduraJanela);
    const QSize minimo = janela->minimumSizeHint();
    const QSize permitido = espaco.expandedTo(minimo);
    // A maximised window gets the free area from the window manager: it is tried at that size below.
    const bool maximizada = janela->isMaximized();
    if (maximizada)
        janela->showNormal();
    else if (janela->width() > permitido.width() || janela->height() > permitido.height())
        return QStringLiteral("%1: made %2 x %3, the screen leaves %4 x %5")
            .arg(janela->objectName())
            .arg(janela->width())
            .arg(janela->height())
            .arg(espaco.width())
            .arg(espaco.height());
    if (minimo.width() > espaco.width() || minimo.height() > espaco.height())
        return QStringLiteral("%1: smallest size %2 x %3, the screen leaves %4 x %5")
            .arg(janela->objectName())
            .arg(minimo.width())
            .arg(minimo.height())
            .arg(espaco.width())
            .arg(espaco.height());
    QStringList fora;
    for (const QSize& tamanho : {minimo, espaco}) {
        janela->resize(tamanho);
        if (janela->layout())
            janela->layout()->activate();
        QCoreApplication::processEvents();
        if (janela->width() > espaco.width() || janela->height() > espaco.height())
            fora << QStringLiteral("window %1 x %2").arg(janela->width()).arg(janela->height());
        for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(janela))
                continue;
            const QRect r(b->mapTo(janela, QPoint(0, 0)), b->size());
            if (!janela->rect().contains(r))
                fora << QStringLiteral("%1 at %2 x %3").arg(b->objectName()).arg(tamanho.width()).arg(tamanho.height());
        }
    }
    const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS");
    if (!captura.isEmpty() && !pasta.isEmpty()) {
        QDir().mkpath(pasta);
        janela->grab().save(QDir(pasta).filePath(captura + QStringLiteral(".png")));
    }
    return fora.isEmpty() ? QString() : janela->objectName() + QStringLiteral(": ") + fora.join(QStringLiteral(", "));
}

} // namespace vortiga::teste

// In a Qt Test function: skips it (or the data row) when `backend` cannot be used in this run, or
// fails it when PostgreSQL is required.
#define EXIGE_BANCO(backend)                                                                                           \
    do {                                                                                                               \
        const vortiga::teste::Impedimento impedimento_ = vortiga::teste::impedimento(backend);                         \
        if (impedimento_.falha)                                                                                        \
            QFAIL(qPrintable(impedimento_.texto));                                                                     \
        if (!impedimento_.vazio())                                                                                     \
            QSKIP(qPrintable(impedimento_.texto));                                                                     \
    } while (false)
