/*
 * Declares two dialogs linked by one pointer: the about box creates and owns the credits window,
 * which runs its own scroll from a timer and a counter.
 */
#pragma once
// The about box and the credits window it opens from its icon.
#include <QDialog>
#include <QPointer>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace vortiga::app {

class TfApresent : public QDialog {
    Q_OBJECT
public:
    explicit TfApresent(QWidget* pai = nullptr);
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Animate1 = nullptr;
    QTimer* Timer1 = nullptr;
    int contador() const { return contador_; }
    void Timer1Timer();
protected:
    void showEvent(QShowEvent* e) override;
private:
    // Current y of the text; it runs from 225 down to 3, within quint8's 0 to 255, and never
    // wraps.
    quint8 contador_ = 225;
};

class TSobre_ : public QDialog {
    Q_OBJECT
public:
    explicit TSobre_(QWidget* pai = nullptr);
    QLabel* ProgramIcon = nullptr;
    QPushButton* OKButton = nullptr;
    void ProgramIconMouseDown();
    TfApresent* creditos() const { return apresent_; }
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
private:
    // Null until the first press on the icon, and again if that window is destroyed.
    QPointer<TfApresent> apresent_;
};

} // namespace vortiga::app
