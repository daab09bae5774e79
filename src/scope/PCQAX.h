#pragma once
// "Programa de Controle de Qualidade": the tests and inspections ordered for the session's current
// line, each without or with the client's inspector and with its methods. Modeless; closing it only
// hides it, and each show reloads the line's stored programme.
#include "scope/ProgramaTestes.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vortiga::escopo {

// "Programa de Controle de Qualidade" (objectName "fPCQAX").
class TfPCQAX : public QWidget {
    Q_OBJECT
public:
    explicit TfPCQAX(QWidget* pai = nullptr);
    ~TfPCQAX() override;

    // Set when the user deleted the programme; the second scope page reads and clears it.
    bool excluido() const { return m_excluido; }
    void limpaExcluido() { m_excluido = false; }

    // The programme as the boxes hold it, and the boxes set from a programme (each box ticked as a
    // click would tick it).
    ProgramaTestes programa() const;
    void mostra(const ProgramaTestes& p);

    // Handlers, as the form runs them.
    void FormShow();        // loads the session's current line
    void btnGravarClick();  // checks, saves in place of the stored programme, hides
    void btnExcluirClick(); // deletes the stored programme after a confirmation, hides
    void btnVoltarClick();  // hides; nothing is stored
    void btnSairClick();    // hides; nothing is stored

signals:
    void gravado();   // the programme was saved
    void excluiu();   // the programme was deleted

protected:
    void showEvent(QShowEvent* e) override;

    bool m_excluido = false;

private:
    QWidget* painel(int primeiro, int ultimo, const char* nome);

    QLineEdit* eNum_Proposta = nullptr;
    QPushButton *btnGravar = nullptr, *btnExcluir = nullptr, *btnVoltar = nullptr, *btnSair = nullptr;
    std::array<QCheckBox*, kNumTestes> caixaSem_{}, caixaCom_{};
    std::array<std::array<QCheckBox*, kMaxMetodos>, kNumTestes> caixaMetodo_{};
};

} // namespace vortiga::escopo
