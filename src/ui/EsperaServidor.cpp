#include "ui/EsperaServidor.h"

#include "db/Vigia.h"
#include "ui/Aplicacao.h"
#include "ui/Dialogos.h"
#include "ui/FilaEntrada.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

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

#include <chrono>
#include <memory>

namespace vortiga::ui {

namespace {

qint64 agoraMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// How long the small window stays between two statements of its action before it goes (ms): the
// next statement, which most often follows at once, finds it there.
constexpr int kEntreComandos = 300;

// The pointer over the program's windows while the small window shows: busy, but its button works.
class PonteiroDaJanela {
public:
    PonteiroDaJanela() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~PonteiroDaJanela() { QGuiApplication::restoreOverrideCursor(); }
    PonteiroDaJanela(const PonteiroDaJanela&) = delete;
    PonteiroDaJanela& operator=(const PonteiroDaJanela&) = delete;
};

// The small window of the action in progress, from its first wait to the action's end.
struct JanelaDaAcao {
    QPointer<JanelaEspera> janela;
    std::unique_ptr<PonteiroDaJanela> ponteiro;
    QTimer esconde;
    // The window that had the keyboard when the small window showed: it keeps it (where the window
    // system gives the small window the keyboard all the same, it is given back).
    QPointer<QWindow> foco;
    // When the action it shows began: another action begun since (with no events run between
    // them) has a window of its own.
    qint64 inicio = 0;

    JanelaDaAcao()
    {
        esconde.setSingleShot(true);
        QObject::connect(&esconde, &QTimer::timeout, [this] { oculta(); });
    }
    void oculta()
    {
        esconde.stop();
        ponteiro.reset();
        if (janela && janela->isVisible()) {
            janela->hide();
            devolveFoco();
        }
    }
    void devolveFoco()
    {
        QWindow* agora = QGuiApplication::focusWindow();
        if (foco && foco->isVisible() && agora != foco && (!agora || (janela && agora == janela->windowHandle())))
            foco->requestActivate();
    }
    void fecha()
    {
        oculta();
        delete janela.data();
    }
};
JanelaDaAcao& daAcao()
{
    static auto* j = new JanelaDaAcao; // goes with the program
    return *j;
}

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

JanelaEspera::JanelaEspera(const QString& acao, qint64 inicio, QWidget* pai)
    : QDialog(pai), acao_(acao), inicio_(inicio)
{
    setObjectName(QStringLiteral("JanelaEspera"));
    setWindowTitle(tr_(QStringLiteral("Esperando o servidor")));
    // It takes no focus: what is typed meanwhile is held for the window it is typed in.
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    oQue_ = new QLabel(this);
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
    desistir_->setFocusPolicy(Qt::NoFocus);
    botoes->addWidget(desistir_);
    layout->addLayout(botoes);
    setMinimumWidth(420);
    connect(desistir_, &QPushButton::clicked, this, [this] { desiste(); });
    relogio_.setInterval(250);
    connect(&relogio_, &QTimer::timeout, this, [this] { atualiza(); });
    relogio_.start();
}

void JanelaEspera::defineEspera(db::Espera* espera)
{
    if (espera && espera != espera_ && desistiu_) {
        // A statement of the action after one given up: it may be given up too.
        desistiu_ = false;
        desistencia_->setText(traduzida(Mensagem("Desistir abandona a operação, e nada dela é gravado.")));
    }
    espera_ = espera;
    if (espera) {
        setWindowTitle(tr_(espera->arquivo() ? QStringLiteral("Esperando o banco de dados")
                                             : QStringLiteral("Esperando o servidor")));
        const QString oQue = traduzida(fraseOQue(acao_, espera->servidor(), espera->arquivo()));
        if (oQue_->text() != oQue)
            oQue_->setText(oQue);
        if (!desistiu_)
            desistir_->setEnabled(true);
    }
    atualiza();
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
    // Closed by the user, it gives up; it goes when the action has ended.
    e->ignore();
    desiste();
}

void JanelaEspera::atualiza()
{
    const qint64 segundos = (agoraMs() - inicio_ + 500) / 1000;
    const QString tempo = traduzida(Mensagem("Tempo de espera: %1 s").arg(int(segundos)));
    if (tempo_->text() != tempo)
        tempo_->setText(tempo);
    if (porque_->isHidden() && !desistiu_ && espera_ && espera_->servidorResponde()) {
        porque_->setVisible(true);
        adjustSize();
    }
}

void JanelaEspera::desiste()
{
    if (desistiu_ || !espera_ || espera_->terminou())
        return;
    desistiu_ = true;
    espera_->desiste();
    // What was typed or clicked meanwhile goes with the action given up.
    FilaEntrada::instancia().descarta();
    desistir_->setEnabled(false);
    desistencia_->setText(traduzida(Mensagem("Desistindo: a operação está sendo cancelada no servidor…")));
}

void esperaNaInterface(db::Espera& espera)
{
    FilaEntrada& fila = FilaEntrada::instancia();
    // The window the action runs in, kept while it waits: a close or a deletion the program asks
    // meanwhile is carried out once the wait is over.
    QWidget* dono = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    if (auto* j = qobject_cast<JanelaEspera*>(dono))
        dono = j->parentWidget();
    const GuardaJanela guarda(dono);
    fila.confereAcao();
    fila.comecaEspera();
    JanelaDaAcao& a = daAcao();
    a.esconde.stop();
    const qint64 inicio = fila.inicioDaAcao() > 0 ? fila.inicioDaAcao() : agoraMs() - espera.decorridoMs();
    if (a.janela && a.inicio != inicio)
        a.fecha();
    a.inicio = inicio;
    const auto mostra = [&] {
        if (espera.terminou())
            return;
        if (!a.janela) {
            a.janela = new JanelaEspera(fila.nomeDaAcao(), inicio, dono);
        }
        a.janela->defineEspera(&espera);
        fila.permite(a.janela, [j = a.janela] { if (j) j->desiste(); }, a.janela->botaoDesistir()->shortcut());
        if (!a.ponteiro)
            a.ponteiro = std::make_unique<PonteiroDaJanela>();
        if (!a.janela->isVisible()) {
            a.foco = QGuiApplication::focusWindow();
            a.janela->show();
            a.janela->raise();
            a.devolveFoco();
        }
    };
    if (a.janela)
        a.janela->defineEspera(&espera);
    // Woken when the statement ends (a call queued for it), the events are run until then, a
    // timer's or the window system's as they come.
    QObject despertador;
    espera.aoTerminar(&despertador, [] {});
    // A lookup made as the user types, whose answer a key typed on makes unwanted, ends here.
    std::function<void()> abandonoAnterior = fila.defineAbandono([&espera] { espera.desiste(); });
    QTimer relogio;
    relogio.setSingleShot(true);
    QObject::connect(&relogio, &QTimer::timeout, &despertador, mostra);
    relogio.start(int(std::max<qint64>(0, kEsperaJanela - (agoraMs() - inicio))));
    while (!espera.terminou())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    relogio.stop();
    fila.defineAbandono(std::move(abandonoAnterior));
    if (a.janela) {
        a.janela->defineEspera(nullptr);
        // Given up, the action ends saying so: the window goes now. Otherwise it waits a moment for
        // the action's next statement.
        if (espera.desistiu())
            a.oculta();
        else
            a.esconde.start(kEntreComandos);
    }
    fila.terminaEspera();
}

void fimDaEsperaDaAcao()
{
    daAcao().fecha();
}

void escondeJanelaEspera()
{
    daAcao().oculta();
}

} // namespace vortiga::ui
