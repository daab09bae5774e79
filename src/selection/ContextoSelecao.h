#pragma once
// One selection in progress: the forms of the selection, created together and released together,
// and what they pass to one another (the last run and its current candidate).
#include "hydraulics/Selecao.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vortiga::selecao {

class TfSelecaoEquip;
class Tfselecaocurva;
class TfEquipSelecionado;
class Tconsulta;

class ContextoSelecao : public QObject {
    Q_OBJECT
public:
    // The selection in progress, or nullptr. There is at most one at a time.
    static ContextoSelecao* atual();

    // Creates the forms of a new selection (hidden). `principal` is the main window, disabled
    // while the selection is open and enabled again when it ends.
    static ContextoSelecao* cria(QWidget* principal);

    ~ContextoSelecao() override;

    // Closes and releases every form of the selection and enables the main window.
    void liberaTodos();

    // Brings the visible form of the selection to the front.
    void trazParaFrente();

    QPointer<TfSelecaoEquip> fSelecaoEquip;
    QPointer<Tfselecaocurva> fselecaocurva;
    QPointer<TfEquipSelecionado> fEquipSelecionado;
    QPointer<Tconsulta> consulta;
    QPointer<QWidget> fAmt;         // total-head form
    QPointer<QWidget> fCurvaPerdaC; // system-curve view
    QPointer<QWidget> principal;

    // The last selection run: its inputs and result; `candidato` is the index in
    // resultado.linhas of the current candidate (-1: none).
    hidraulica::EntradaSelecao entrada;
    hidraulica::ResultadoSelecao resultado;
    int candidato = -1;

    const hidraulica::Candidato* candidatoAtual() const;

private:
    explicit ContextoSelecao(QWidget* principal);
    bool liberando_ = false;
};

} // namespace vortiga::selecao
