#include "ui/EsperaServidor.h"

#include "db/Vigia.h"
#include "ui/Aplicacao.h"
#include "ui/Dialogos.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace vortiga::ui {

namespace {

// While an action waits, the input meant for the program's windows is held off (dropped), but for
// the small window of the wait: nothing the user does there starts a second action, whatever road
// it takes. A close asked by the window system (the close box) is refused the same way; one the
// program asks goes on. The focus and the activation they lose to the small window, and get back,
// are not told to them.
class RetemEntrada : public QObject {
public:
    RetemEntrada() { qApp->installEventFilter(this); }
    ~RetemEntrada() override { qApp->removeEventFilter(this); }
    RetemEntrada(const RetemEntrada&) = delete;
    RetemEntrada& operator=(const RetemEntrada&) = delete;

    void permite(QWidget* janela) { janela_ = janela; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return !naJanela(objeto);
        case QEvent::Timer:
            // An accessibility client's press on a button is a click its timer ends: it waits
            // until the action is over (the timer fires again).
            return qobject_cast<QAbstractButton*>(objeto) && !naJanela(objeto);
        case QEvent::ActivationChange:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::FocusAboutToChange:
            // The small window taking the focus, and giving it back, is no leaving of a field nor
            // a window's coming back for the others: what they do then (a field read, a window's
            // lists read again) would run in the middle of the action.
            return objeto->isWidgetType() && !naJanela(objeto);
        case QEvent::Close:
            if (evento->spontaneous() && !naJanela(objeto)) {
                evento->ignore();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    bool naJanela(QObject* objeto) const
    {
        if (!janela_)
            return false;
        if (auto* w = qobject_cast<QWidget*>(objeto))
            return w->window() == janela_;
        if (auto* j = qobject_cast<QWindow*>(objeto))
            return j == janela_->windowHandle();
        return false;
    }

    QPointer<QWidget> janela_;
};

// The pointer over the program's windows while the small window shows: busy, but its button works.
class PonteiroDaJanela {
public:
    PonteiroDaJanela() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~PonteiroDaJanela() { QGuiApplication::restoreOverrideCursor(); }
    PonteiroDaJanela(const PonteiroDaJanela&) = delete;
    PonteiroDaJanela& operator=(const PonteiroDaJanela&) = delete;
};

Mensagem fraseOQue(const QString& acao, const QString& servidor, bool arquivo)
{
    if (arquivo) {
        if (acao.isEmpty())
            return Mensagem("Esta operação espera o banco de dados \"%1\", ocupado com a gravação de outro usuário.")
                .arg(servidor);
        return Mensagem("\"%1\" espera o banco de dados \"%2\", ocupado com a gravação de outro usuário.")
            .arg(acao)
            .arg(servidor);
    }
    if (acao.isEmpty())
        return Mensagem("Esta operação espera a resposta do servidor do banco de dados %1.").arg(servidor);
    return Mensagem("\"%1\" espera a resposta do servidor do banco de dados %2.").arg(acao).arg(servidor);
}

} // namespace

JanelaEspera::JanelaEspera(db::Espera& espera, const QString& acao, QWidget* pai) : QDialog(pai), espera_(espera)
{
    setObjectName(QStringLiteral("JanelaEspera"));
    setWindowTitle(tr_(espera.arquivo() ? QStringLiteral("Esperando o banco de dados") : QStringLiteral("Esperando o servidor")));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    oQue_ = new QLabel(traduzida(fraseOQue(acao, espera.servidor(), espera.arquivo())), this);
    oQue_->setObjectName(QStringLiteral("lblOQue"));
    tempo_ = new QLabel(this);
    tempo_->setObjectName(QStringLiteral("lblTempo"));
    porque_ = new QLabel(traduzida(Mensagem("O servidor está no ar, mas ainda não respondeu a esta operação: ele pode "
                                            "estar sobrecarregado, ou à espera de outro usuário que prende os mesmos "
                                            "dados.")),
                         this);
    porque_->setObjectName(QStringLiteral("lblPorque"));
    porque_->setVisible(false);
    desistencia_ = new QLabel(traduzida(Mensagem("Desistir abandona a operação, e nada dela é gravado.")), this);
    desistencia_->setObjectName(QStringLiteral("lblDesistencia"));
    for (QLabel* l : {oQue_, tempo_, porque_, desistencia_}) {
        l->setWordWrap(true);
        layout->addWidget(l);
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    desistir_ = new QPushButton(tr_(QStringLiteral("&Desistir")), this);
    desistir_->setObjectName(QStringLiteral("btnDesistir"));
    // Enter typed ahead for the form gives nothing up: Escape, a click, Space on the button or its
    // letter do.
    desistir_->setDefault(false);
    desistir_->setAutoDefault(false);
    botoes->addWidget(desistir_);
    layout->addLayout(botoes);
    setMinimumWidth(420);
    connect(desistir_, &QPushButton::clicked, this, [this] { desiste(); });
    relogio_.setInterval(250);
    connect(&relogio_, &QTimer::timeout, this, [this] { atualiza(); });
    relogio_.start();
    atualiza();
    desistir_->setFocus();
}

QString JanelaEspera::texto() const
{
    QStringList linhas;
    for (const QLabel* l : {oQue_, tempo_, porque_, desistencia_})
        if (!l->isHidden())
            linhas << l->text();
    return linhas.join(QLatin1Char('\n'));
}

void JanelaEspera::reject()
{
    desiste();
}

void JanelaEspera::closeEvent(QCloseEvent* e)
{
    // Closed by the user, it gives up; it goes when the statement has ended.
    e->ignore();
    desiste();
}

void JanelaEspera::atualiza()
{
    const qint64 segundos = (espera_.decorridoMs() + 500) / 1000;
    const QString tempo = traduzida(Mensagem("Tempo de espera: %1 s").arg(int(segundos)));
    if (tempo_->text() != tempo)
        tempo_->setText(tempo);
    if (porque_->isHidden() && !espera_.desistiu() && espera_.servidorResponde()) {
        porque_->setVisible(true);
        adjustSize();
    }
}

void JanelaEspera::desiste()
{
    if (espera_.desistiu() || espera_.terminou())
        return;
    espera_.desiste();
    desistir_->setEnabled(false);
    desistencia_->setText(traduzida(Mensagem("Desistindo: a operação está sendo cancelada no servidor…")));
}

void esperaNaInterface(db::Espera& espera)
{
    // The window the action runs in, kept while it waits: a close or a deletion the program asks
    // meanwhile is carried out once the wait is over.
    QWidget* dono = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    const GuardaJanela guarda(dono);
    const QString acao = acaoEmCurso();
    RetemEntrada retem;
    // Woken when the statement ends (a call queued for it), the events are run until then, a
    // timer's or the window system's as they come.
    QObject despertador;
    espera.aoTerminar(&despertador, [] {});
    QPointer<JanelaEspera> janela;
    std::unique_ptr<PonteiroDaJanela> ponteiro;
    QTimer mostra;
    mostra.setSingleShot(true);
    QObject::connect(&mostra, &QTimer::timeout, &despertador, [&] {
        if (espera.terminou())
            return;
        janela = new JanelaEspera(espera, acao, dono);
        retem.permite(janela);
        ponteiro = std::make_unique<PonteiroDaJanela>();
        janela->show();
        janela->raise();
        janela->activateWindow();
    });
    mostra.start(int(std::max<qint64>(0, kEsperaJanela - espera.decorridoMs())));
    while (!espera.terminou())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    mostra.stop();
    ponteiro.reset();
    delete janela.data();
}

} // namespace vortiga::ui
