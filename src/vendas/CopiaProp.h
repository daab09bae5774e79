#pragma once
// The copy of proposal items: the items of one proposal (the origin) replace those of a registered
// one (the destination).
#include "proposals/Versoes.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vortiga::vendas {

class TfCopiaProp : public QWidget {
    Q_OBJECT
public:
    explicit TfCopiaProp(QWidget* pai = nullptr);

    // Showing: the labels emptied, the origin list filled (every status the user's role reaches).
    void FormShow();
    // The origin chosen: its labels, and the destinations it may be copied onto.
    void cbNum_Proposta_OrigChange();
    // The destination chosen: its labels and the warning about its lines (after a copy: that the copy
    // was made).
    void cbNum_Proposta_DestChange();
    // "Copiar": asks first, naming the destination and its lines, then copies.
    void btnCopiaClick();
    // "OK": the gauge and the button hidden.
    void btnOkClick();

    QComboBox* cbNum_Proposta_Orig;
    QLabel* lblRev_Orig;
    QLabel* lblCliente_Orig;
    QLabel* lblRef_Orig;
    QLabel* lblQtd_Orig;
    QComboBox* cbNum_Proposta_Dest;
    QLabel* lblRev_Dest;
    QLabel* lblCliente_Dest;
    QLabel* lblRef_Dest;
    QLabel* lblQtd_Dest;
    QLabel* lblAtencao;
    QProgressBar* Tempo;
    QPushButton* btnCopia;
    QPushButton* btnOk;
    QPushButton* btnSair;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CargaOrig();
    void CargaDest();
    void mostraOrigem();
    void mostraDestino();
    // The line under the destination: a warning (red) about its lines, or the copy made.
    void mostraAtencao(const Mensagem& m, bool aviso);
    void habilitaCopia();
    int linhasDestino_ = 0;
    // The destination's lines as read when it was chosen (what the question speaks of): the copy
    // is given them and refuses when another save changed them since.
    db::RetratoLinhas linhasLidas_;
    bool mostrou_ = false;
};

} // namespace vortiga::vendas
