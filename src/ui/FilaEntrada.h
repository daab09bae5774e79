#pragma once
// What the user types or clicks while the program is busy is carried out, in order, once it is free,
// as on any desktop program. While an action waits for the database (a statement the server has not
// answered, the embedded database's write lock, a connection attempt: db::esperaServidor) the input
// meant for the program's windows is held, but for the small window of the wait: a key, a mouse
// button, the wheel, a shortcut, a window's close box. Once the wait is over and the action done,
// what was held is carried out one by one as it came (a key in the window it was typed in, a click
// where it was made), any new input going behind it, until none is left; a window that a dialog the
// action opened blocks takes its own input once the dialog is closed, the dialog taking its own
// meanwhile. A press of the very button (or menu command) whose action is waiting, however it comes
// (a click, its key, its shortcut, Enter for a default button, a screen reader's press), is not
// carried out: it does not run that action a second time. Only giving up a wait drops what was held
// behind it, and the failure's sentence says so (descartadas).
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <utility>

class QWidget;
class QWindow;

namespace vortiga {
class Mensagem;
}

namespace vortiga::ui {

class FilaEntrada : public QObject {
public:
    // The one queue of the program, watching every window from its first use on.
    static FilaEntrada& instancia();
    ~FilaEntrada() override;

    // An action begins (its first statement): its name and the button or command that started it
    // (acionadoEmCurso), for the waits that follow until it ends.
    void acaoComeca();
    // A wait begins: the action it belongs to is the one begun, unless another has begun since with
    // no events run between them.
    void confereAcao();
    // The action has ended (the events run again after it).
    void acaoTermina();
    // The action in progress, as the wait names it (empty: none, or nothing names it).
    QString nomeDaAcao() const;
    // When the action in progress began, on the steady clock (ms; 0: none).
    qint64 inicioDaAcao() const { return inicio_; }

    // A wait of the action begins and ends; waits may nest (a statement of an action started from
    // the events of another's wait).
    void comecaEspera();
    void terminaEspera();
    // Input to `janela` (the small window of the wait) passes while a wait runs; so do Escape and
    // its button's shortcut, typed in any window, which give up through it (`desiste`).
    void permite(QWidget* janela, std::function<void()> desiste, const QKeySequence& atalho);

    // The user gave up the wait: what was held is dropped. Returns how much.
    int descarta();
    // A question (a box that asks, a dialog the action opens) is about to show: what was held is
    // dropped, not carried out after it, since the user has to read it first. Returns how much (not
    // counted in descartadas()).
    int descartaAntesDaPergunta();
    // How many inputs the last give-up dropped, forgotten once read.
    int descartadas() { return std::exchange(descartadas_, 0); }

    // Something is held, to be carried out.
    bool retendo() const { return !fila_.empty(); }
    // A key that edits a text is next in line to be carried out (before any key that does not, or
    // any click, which may send it elsewhere).
    bool teclaRetida() const;

    // A lookup made as the user types in `campo` (ConsultaAoDigitar) runs from now on (nullptr: it is
    // over). While one of its waits runs, a key typed in that field makes its answer unwanted: the
    // wait's `abandona` (defineAbandono) ends the wait, what was held is kept and carried out after,
    // and abandonada() says so.
    void consultaAoDigitar(QWidget* campo);
    // Sets the wait's `abandona` and gives back the one it replaces (waits may nest).
    std::function<void()> defineAbandono(std::function<void()> abandona) { return std::exchange(abandono_, std::move(abandona)); }
    bool abandonada() const { return abandonada_; }

    // What happens when a held input is not carried out because what it was aimed at changed or
    // went (by default a box tells the user, after the events in progress): `quantas` inputs
    // dropped, that one and those behind it.
    using AvisoDescarte = std::function<void(int quantas)>;
    void defineAvisoDescarte(AvisoDescarte aviso) { avisoDescarte_ = std::move(aviso); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Entrada;
    FilaEntrada();
    bool naJanelaPermitida(QObject* objeto) const;
    bool pressaoDoOcupado(QObject* objeto, QEvent* evento);
    void retem(QObject* objeto, QEvent* evento);
    void agenda(int depoisMs = 0);
    void reproduz();
    bool bloqueada(const Entrada& e) const;
    void entrega(Entrada& e);

    // The held click `e` still lands on what it was aimed at (the same widget, the same item).
    bool noMesmoAlvo(const Entrada& e) const;
    void descartaDesde();
    void avisaDescartadasSemFalha();
    // Tells that `n` inputs were dropped: to the notice set (defineAvisoDescarte), else in the box
    // `aviso` once the events run.
    void avisaDescarte(int n, const Mensagem& aviso);

    std::deque<std::unique_ptr<Entrada>> fila_;
    AvisoDescarte avisoDescarte_;
    int esperas_ = 0;
    int reproduzindo_ = 0;
    bool pausada_ = false;
    bool agendada_ = false;
    int descartadas_ = 0;

    // The action in progress.
    QString nome_;
    QPointer<QObject> ocupado_;
    qint64 inicio_ = 0;
    // The presses of the busy button dropped, whose release goes with them.
    Qt::MouseButtons botoesDescartados_;
    std::set<int> teclasDescartadas_;
    // A screen reader's press of the busy button, held while it waited: its click comes without
    // its action.
    QPointer<QObject> engolir_;

    QPointer<QWidget> permitida_;
    QPointer<QWidget> campoDaConsulta_;
    std::function<void()> abandono_;
    bool abandonada_ = false;
    std::function<void()> desiste_;
    QKeySequence atalhoDesistir_;
};

// The button pressed or the menu command triggered of the action being handled: the one pressed or
// triggered within the event being handled (a click, a key, a shortcut, a screen reader's press, the
// program on the user's command), else the innermost of the user's events whose destination is one.
// Null when none is.
QObject* acionadoEmCurso();
// A button was pressed or a menu command triggered (what the program's watch of the user's actions
// tells).
void marcaAcionado(QObject* objeto);

// A lookup made as the user types in a field (a client's row as its name is typed): when the user
// has typed on in that field before it begins (a key held, to be carried out), its answer is not
// wanted and it is not made (dispensada); when he types on in that field while it waits, the wait
// ends at once (abandonada), the key being carried out after it, and the lookup's failure is no
// failure to tell. The key's own change then makes the lookup of what the field holds.
class ConsultaAoDigitar {
public:
    explicit ConsultaAoDigitar(QWidget* campo);
    ~ConsultaAoDigitar();
    ConsultaAoDigitar(const ConsultaAoDigitar&) = delete;
    ConsultaAoDigitar& operator=(const ConsultaAoDigitar&) = delete;
    bool dispensada() const { return dispensada_; }
    bool abandonada() const;

private:
    QPointer<QWidget> anterior_;
    bool dispensada_ = false;
};

// The lookup a form makes each time the user types in `campo` (`consulta`, the form's handler of the
// change: it reads and shows, and tells its own failure), made as a ConsultaAoDigitar: not made when
// a key that edits the field is next in line, its wait given up when one comes (the give-up being no
// failure to tell, ui::erro), and then made once the keys are carried out unless one of them made
// the lookup of what the field then holds (`texto`). What to connect to the field's change.
std::function<void()> consultaAoDigitar(QWidget* campo, QObject* dono, std::function<QString()> texto,
                                        std::function<void()> consulta);

// An action of the program's own that is no press of the user (the start): the waits it meets name it.
class AcaoDoPrograma {
public:
    explicit AcaoDoPrograma(QString nome);
    ~AcaoDoPrograma();
    AcaoDoPrograma(const AcaoDoPrograma&) = delete;
    AcaoDoPrograma& operator=(const AcaoDoPrograma&) = delete;

private:
    QString anterior_;
};
// The name an AcaoDoPrograma in progress gives (empty: none).
QString acaoDoPrograma();

} // namespace vortiga::ui
