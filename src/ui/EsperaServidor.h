#pragma once
// The wait for the database, as the user sees it. While a statement of an action waits for the
// server (db::esperaServidor), or the embedded database's write lock, the program's windows stay
// painted and what the user types or clicks in them is held, to be carried out once the action is
// done (ui/FilaEntrada.h): nothing starts a second action meanwhile. Half a second after the action
// began, whatever its statements, a small window says what is waited for (the action and the server)
// and for how long, counting the seconds, with "Desistir" (also Escape, its shortcut and its close
// box), which gives up at any time: the statement is cancelled on the server (its connection cut when
// the server does not end it), what was held is dropped, and the action ends saying so. The small
// window stays from one statement of the action to the next, and goes when the action ends or gives
// way to a dialog of the action's own. It takes no focus: keys typed meanwhile are held for the
// window they were typed in.
#include "db/Vigia.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>

class QLabel;
class QPushButton;

namespace vortiga::ui {

// How long an action waits before its small window shows (ms).
inline constexpr int kEsperaJanela = db::kEsperaAcao;

// Runs the events while `espera` has not ended, as said above. Installed by instalaCursorDeEspera.
void esperaNaInterface(db::Espera& espera);
// The action whose statements were waited for has ended: its small window goes.
void fimDaEsperaDaAcao();
// A dialog of the action's own is about to show: the small window gives way to it.
void escondeJanelaEspera();

// The small window of an action's wait (object name "JanelaEspera").
class JanelaEspera : public QDialog {
    Q_OBJECT
public:
    // `acao` names the action waiting (empty: none does); `inicio` is when it began (steady clock, ms).
    JanelaEspera(const QString& acao, qint64 inicio, QWidget* pai);

    // The statement (or lock, or connection attempt) waited for now; nullptr between two of them.
    void defineEspera(db::Espera* espera);

    QPushButton* botaoDesistir() const { return desistir_; }
    // What it says, line by line, as shown.
    QString texto() const;

    // Escape and the close box give up.
    void reject() override;
    void desiste();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void atualiza();

    db::Espera* espera_ = nullptr;
    QString acao_;
    qint64 inicio_;
    QLabel* oQue_ = nullptr;
    QLabel* tempo_ = nullptr;
    QLabel* porque_ = nullptr;
    QLabel* desistencia_ = nullptr;
    QPushButton* desistir_ = nullptr;
    QTimer relogio_;
    bool desistiu_ = false;
};

} // namespace vortiga::ui
