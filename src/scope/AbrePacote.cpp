// Opening the package pump scope set: the one page with the tests programme and the drawings list,
// on the line asked for (the session's current line when none) of the proposal chosen.
#include "scope/AcesTorve.h"
#include "scope/ConjuntoEscopo.h"
#include "session/Sessao.h"

namespace vortiga::escopo {

ConjuntoEscopo* abrePacote(QWidget* principal, const QString& numero, const QString& versao, int item)
{
    const Sessao& s = sessao();
    const QString proposta = numero.isEmpty() ? s.Num_Proposta_Atual : numero;
    const int linha = item > 0 ? item : s.Linha_Proposta_Atual.trimmed().toInt();
    ConjuntoEscopo* c = ConjuntoEscopo::cria(Conjunto::Pacote, principal, [](ConjuntoEscopo* conjunto) {
        conjunto->pagina1 = new TfAcesTorve(conjunto);
    });
    auto* p = qobject_cast<TfAcesTorve*>(c->pagina1.data());
    if (!p)
        return c;
    p->abre(proposta, versao, linha);
    p->showMaximized();
    p->raise();
    p->activateWindow();
    return c;
}

} // namespace vortiga::escopo
