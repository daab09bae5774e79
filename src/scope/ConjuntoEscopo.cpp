/*
 * Keeps the open sets in a registry keyed by family and ties the lifetime of their windows
 * together. cria registers a set, builds its pages and companions and disables the main window;
 * liberaTodos undoes this, with the deletions left to the event loop. In between, the set holds
 * the shared reading of its line and passes companion changes on to its pages.
 */
#include "scope/ConjuntoEscopo.h"

#include "scope/LidoDaLinha.h"
#include "scope/PaginaEscopo.h"

#include "scope/Companheiros.h"

#include <QHash>

namespace vortiga::escopo {

namespace {
QHash<int, QPointer<ConjuntoEscopo>>& abertos()
{
    // The entries are guarded pointers, so a set destroyed by other means reads as null instead of
    // dangling.
    static QHash<int, QPointer<ConjuntoEscopo>> c;
    return c;
}
} // namespace

ConjuntoEscopo* ConjuntoEscopo::atual(Conjunto familia)
{
    return abertos().value(static_cast<int>(familia)).data();
}

ConjuntoEscopo::ConjuntoEscopo(Conjunto familia, QWidget* p) : principal(p), familia_(familia) {}

ConjuntoEscopo* ConjuntoEscopo::cria(Conjunto familia, QWidget* principal, const CriaPaginas& criaPaginas)
{
    // The old set leaves the registry at once, though its deletion is deferred, so the new one can
    // take the same key.
    if (ConjuntoEscopo* aberto = atual(familia))
        aberto->liberaTodos();
    auto* c = new ConjuntoEscopo(familia, principal);
    // Registered before the pages are built, so atual(familia) already finds the set while
    // `criaPaginas` runs.
    abertos().insert(static_cast<int>(familia), c);
    if (criaPaginas)
        criaPaginas(c);
    // The companions have no parent widget, so nothing but liberaTodos deletes them here.
    c->fPCQAX = new TfPCQAX(nullptr);
    c->fDesenhosa = new TfDesenhosa(nullptr);
    c->fPCQAX->defineConjunto(c);
    c->fDesenhosa->defineConjunto(c);

    c->fPCQAX->hide();
    c->fDesenhosa->hide();
    if (principal)
        principal->setEnabled(false);
    return c;
}

ConjuntoEscopo* ConjuntoEscopo::abre(Conjunto familia, QWidget* principal, const QString& numero,
                                     const CriaPaginas& criaPaginas, const std::function<void(QWidget*)>& abrePagina1)
{
    ConjuntoEscopo* c = atual(familia);
    if (!c) {
        c = cria(familia, principal, criaPaginas);
    } else if (numero.isEmpty()) {
        c->trazParaFrente();
        return c;
    }
    QWidget* p1 = c->pagina1.data();
    if (!p1)
        return c;
    if (c->pagina2)
        c->pagina2->hide();
    abrePagina1(p1);
    p1->showMaximized();
    p1->raise();
    p1->activateWindow();
    return c;
}

std::optional<LidoDaLinha> ConjuntoEscopo::lido() const
{
    return lido_ ? std::optional<LidoDaLinha>(*lido_) : std::nullopt;
}

void ConjuntoEscopo::defineLido(const std::optional<LidoDaLinha>& lido)
{
    // Each call replaces the whole object; an empty optional leaves the set without a reading.
    lido_ = lido ? std::make_shared<const LidoDaLinha>(*lido) : nullptr;
}

ConjuntoEscopo::~ConjuntoEscopo()
{
    if (!liberando_)
        liberaTodos();
}

void ConjuntoEscopo::liberaTodos()
{
    // Runs once per set: the destructor that follows the deferred deletion finds the flag set and
    // does not repeat the release.
    if (liberando_)
        return;
    liberando_ = true;
    const QList<QWidget*> formas{pagina1.data(), pagina2.data(), fPCQAX.data(), fDesenhosa.data()};
    for (QWidget* f : formas)
        if (f) {
            f->hide();
            f->deleteLater();
        }
    const int chave = static_cast<int>(familia_);
    // Removes the entry only if it is still this set's, so that a successor under the same family
    // is not unregistered.
    if (abertos().value(chave) == this)
        abertos().remove(chave);
    // The main window comes back only when no other set keeps it disabled.
    bool outroAberto = false;
    for (const QPointer<ConjuntoEscopo>& c : std::as_const(abertos()))
        if (c && c != this && c->principal == principal)
            outroAberto = true;
    if (principal && !outroAberto)
        principal->setEnabled(true);
    deleteLater();
}

void ConjuntoEscopo::trazParaFrente()
{
    // Companions come before pages: the first visible form in this order gets the focus.
    const QList<QWidget*> formas{fPCQAX.data(), fDesenhosa.data(), pagina2.data(), pagina1.data()};
    for (QWidget* f : formas)
        if (f && f->isVisible()) {
            f->raise();
            f->activateWindow();
            return;
        }
}

void ConjuntoEscopo::companheiroMudou(TipoCompanheiro tipo, bool com)
{
    // The cast gives null both for an absent page and for a widget that is not a PaginaEscopo, and
    // both are skipped.
    for (QWidget* w : {pagina1.data(), pagina2.data()})
        if (auto* p = qobject_cast<PaginaEscopo*>(w))
            p->companheiroMudou(tipo, com);
}

} // namespace vortiga::escopo
