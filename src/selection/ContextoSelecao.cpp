/*
 * Creates, tracks and releases the group of forms that make up one selection. cria ends any
 * earlier selection before building the new one, and liberaTodos undoes its work, giving the main
 * window back.
 */
#include "selection/ContextoSelecao.h"

#include "selection/Amt.h"
#include "selection/ConsultaProposta.h"
#include "selection/CurvaPerdaC.h"
#include "selection/EquipSelecionado.h"
#include "selection/SelecaoCurva.h"
#include "selection/SelecaoEquip.h"


namespace vortiga::selecao {

namespace {
// A QPointer resets itself when its object is destroyed, so atual() cannot return a dangling
// context.
QPointer<ContextoSelecao>& corrente()
{
    static QPointer<ContextoSelecao> c;
    return c;
}
} // namespace

ContextoSelecao* ContextoSelecao::atual()
{
    return corrente().data();
}

ContextoSelecao::ContextoSelecao(QWidget* p) : principal(p) {}

ContextoSelecao* ContextoSelecao::cria(QWidget* principal)
{
    if (corrente())
        corrente()->liberaTodos();
    auto* c = new ContextoSelecao(principal);
    corrente() = c;
    c->fSelecaoEquip = new TfSelecaoEquip(c);
    c->fselecaocurva = new Tfselecaocurva(c);
    c->fEquipSelecionado = new TfEquipSelecionado(c);
    c->consulta = new Tconsulta(c);
    c->fAmt = new TfAmt(c);
    c->fCurvaPerdaC = new TfCurvaPerdaC(c);
    if (principal)
        principal->setEnabled(false);
    return c;
}

ContextoSelecao::~ContextoSelecao()
{
    if (!liberando_)
        liberaTodos();
}

void ContextoSelecao::liberaTodos()
{
    if (liberando_)
        return;
    // Set first, so that a second call, or the destructor run later by deleteLater, does not
    // repeat the release.
    liberando_ = true;
    const QList<QWidget*> formas{fSelecaoEquip.data(), fselecaocurva.data(), fEquipSelecionado.data(), consulta.data(),
                                fAmt.data(), fCurvaPerdaC.data()};
    for (QWidget* f : formas)
        if (f) {
            f->hide();
            f->deleteLater();
        }
    if (principal)
        principal->setEnabled(true);
    if (corrente() == this)
        corrente() = nullptr;
    // Deletion waits for the event loop because the call may come from an event handler of one of
    // these forms.
    deleteLater();
}

void ContextoSelecao::trazParaFrente()
{
    // The order is the priority: the first visible form found is raised and the rest are left
    // alone.
    const QList<QWidget*> formas{fEquipSelecionado.data(), fselecaocurva.data(), fSelecaoEquip.data(), consulta.data()};
    for (QWidget* f : formas)
        if (f && f->isVisible()) {
            f->raise();
            f->activateWindow();
            return;
        }
}

const hidraulica::Candidato* ContextoSelecao::candidatoAtual() const
{
    if (candidato < 0 || candidato >= static_cast<int>(resultado.linhas.size()))
        return nullptr;
    return &resultado.linhas[static_cast<size_t>(candidato)];
}

} // namespace vortiga::selecao
