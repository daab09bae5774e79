#pragma once
// The wait for the database server, as the user sees it. While a statement of an action waits for
// the server (db::esperaServidor), the program's windows stay painted and take no input, so that
// nothing starts a second action: a key, a mouse button, a shortcut, a window's close box or an
// accessibility client's press on them is held off. After a moment a small window says what is
// waited for (the action and the server) and for how long, counting the seconds, with "Desistir"
// (also Escape and its close box), which gives up at any time: the statement is cancelled on the
// server (its connection cut when the server does not end it), and the action ends saying so.
#include <QDialog>
#include <QString>
#include <QTimer>

class QLabel;
class QPushButton;

namespace vortiga::db {
class Espera;
}

namespace vortiga::ui {

// How long an action waits for the server before its small window shows (ms).
inline constexpr int kEsperaJanela = 500;

// Runs the events while `espera` has not ended, as said above. Installed by instalaCursorDeEspera.
void esperaNaInterface(db::Espera& espera);

// The small window of a wait (object name "JanelaEspera").
class JanelaEspera : public QDialog {
    Q_OBJECT
public:
    // `acao` names the action waiting (empty: none does).
    JanelaEspera(db::Espera& espera, const QString& acao, QWidget* pai);

    QPushButton* botaoDesistir() const { return desistir_; }
    // What it says, line by line, as shown.
    QString texto() const;

    // Escape and the close box give up.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void atualiza();
    void desiste();

    db::Espera& espera_;
    QLabel* oQue_ = nullptr;
    QLabel* tempo_ = nullptr;
    QLabel* porque_ = nullptr;
    QLabel* desistencia_ = nullptr;
    QPushButton* desistir_ = nullptr;
    QTimer relogio_;
};

} // namespace vortiga::ui
