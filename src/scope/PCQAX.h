#pragma once
// "Programa de Controle de Qualidade": the tests and inspections ordered for the session's current
// line, each without or with the client's inspector and with its methods. Modeless; closing it only
// hides it, and each show reloads the line's stored programme.
#include "scope/Companheiro.h"
#include "scope/ProgramaTestes.h"

#include <array>

class QCheckBox;
class QLabel;

namespace vortiga::escopo {

// "Programa de Controle de Qualidade" (objectName "fPCQAX").
class TfPCQAX : public Companheiro {
    Q_OBJECT
public:
    explicit TfPCQAX(QWidget* pai = nullptr);
    ~TfPCQAX() override;
    TipoCompanheiro tipo() const override { return TipoCompanheiro::Testes; }

    // The programme as the boxes hold it, and the boxes set from a programme (each box ticked as a
    // click would tick it).
    ProgramaTestes programa() const;
    void mostra(const ProgramaTestes& p);

    void btnGravarClick() override; // checks, saves in place of the stored programme, hides

protected:
    void esvazia() override;
    void carrega(const ChaveLinha& linha) override;
    TrocasDaLinha exclui() override;

private:
    QWidget* painel(int primeiro, int ultimo, const char* nome);

    std::array<QCheckBox*, kNumTestes> caixaSem_{}, caixaCom_{};
    std::array<std::array<QCheckBox*, kMaxMetodos>, kNumTestes> caixaMetodo_{};
    QLabel* lblMantidas_ = nullptr; // the stored rows no box shows, which the save keeps
};

} // namespace vortiga::escopo
