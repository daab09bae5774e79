/*
 * Keeps the open sheets in one table, an entry per family, and runs the life of each: making its
 * pages, moving between them, releasing them and handing over to the scope forms. abre enters the
 * set in the table and disables the main window, mostra leaves one page visible, and liberaTodos
 * removes the entry and enables the window again. The flag liberando_ makes the release run once,
 * whether a page, a caller or the destructor starts it. Pages and set go through deleteLater, so a
 * page's own slot can end the sheet it belongs to.
 */
#include "datasheets/ConjuntoFolhas.h"

#include "scope/Conjuntos.h"
#include "scope/ConjuntoEscopo.h"
#include "session/Sessao.h"
#include "ui/Mensagens.h"

#include <QHash>

namespace vortiga::folhas {

namespace {
QHash<int, QPointer<ConjuntoFolhas>>& abertos()
{
    // The key is the family as an integer. The QPointer turns null when its set is destroyed, so a
    // leftover entry reads as no open sheet.
    static QHash<int, QPointer<ConjuntoFolhas>> c;
    return c;
}
} // namespace

ConjuntoFolhas* ConjuntoFolhas::atual(Familia familia)
{
    return abertos().value(static_cast<int>(familia)).data();
}

ConjuntoFolhas::ConjuntoFolhas(Familia familia, QWidget* p) : principal(p), familia_(familia) {}

ConjuntoFolhas* ConjuntoFolhas::abre(Familia familia, QWidget* principal, const CriaPaginas& criaPaginas)
{
    if (ConjuntoFolhas* aberto = atual(familia)) {
        aberto->trazParaFrente();
        return aberto;
    }
    auto* c = new ConjuntoFolhas(familia, principal);
    // Entered before the pages are made, so code that runs while they are built already finds this
    // sheet through atual.
    abertos().insert(static_cast<int>(familia), c);
    if (criaPaginas)
        criaPaginas(c);
    for (const QPointer<QWidget>& p : std::as_const(c->paginas))
        if (p) {
            p->hide();
            // Destroying any page releases the whole sheet.
            QObject::connect(p.data(), &QObject::destroyed, c, [c] {
                if (!c->liberando_)
                    c->liberaTodos();
            });
        }
    if (principal)
        principal->setEnabled(false);
    c->mostra(0);
    return c;
}

ConjuntoFolhas::~ConjuntoFolhas()
{
    if (!liberando_)
        liberaTodos();
}

void ConjuntoFolhas::mostra(int i, QWidget* foco)
{
    QWidget* alvo = pagina(i);
    if (!alvo)
        return;
    for (const QPointer<QWidget>& p : std::as_const(paginas))
        if (p && p != alvo)
            p->hide();
    alvo->showMaximized();
    alvo->raise();
    alvo->activateWindow();
    if (foco)
        foco->setFocus();
}

void ConjuntoFolhas::volta(int i, QWidget* foco)
{
    // The warning belongs over the page still in view, so that page is found before mostra hides
    // it.
    QWidget* atual = nullptr;
    for (const QPointer<QWidget>& p : std::as_const(paginas))
        if (p && p->isVisible())
            atual = p;
    ui::avisa(atual, Mensagem("Os dados não foram Gravados."));
    mostra(i, foco);
}

void ConjuntoFolhas::liberaTodos()
{
    if (liberando_)
        return;
    liberando_ = true;
    for (const QPointer<QWidget>& p : std::as_const(paginas))
        if (p) {
            p->hide();
            p->deleteLater();
        }
    const int chave = static_cast<int>(familia_);
    if (abertos().value(chave) == this)
        abertos().remove(chave);
    // Sheets of several families can share the main window: with a horizontal and a vertical one
    // open, releasing the first leaves the window disabled for the second.
    bool outroAberto = false;
    for (const QPointer<ConjuntoFolhas>& c : std::as_const(abertos()))
        if (c && c != this && c->principal == principal)
            outroAberto = true;
    if (principal && !outroAberto)
        principal->setEnabled(true);
    deleteLater();
}

void ConjuntoFolhas::trazParaFrente()
{
    for (const QPointer<QWidget>& p : std::as_const(paginas))
        if (p && p->isVisible()) {
            p->raise();
            p->activateWindow();
            return;
        }
    mostra(0);
}

bool ConjuntoFolhas::passaAoEscopo(const ChaveLinha& salva, const QString& modelo, bool ficaAberta)
{
    const QString letraFamilia = letra(familia_);
    const escopo::Conjunto conjunto = escopo::conjuntoDaLinha(letraFamilia, modelo);
    if (conjunto == escopo::Conjunto::Nenhum)
        return false;
    // The session moves only once a scope set is known to exist; the early return above leaves its
    // current line untouched.
    Sessao& s = sessao();
    s.Num_Proposta_Atual = salva.numero;
    s.Versao_Proposta_Atual = salva.versao;
    s.Linha_Proposta_Atual = QString::number(salva.linha);
    s.Tipo_Datasheet_Atual = letraFamilia;
    s.Modelo_Atual = modelo;
    // The sheet may be gone when the scope set ends, so the handler below asks this guarded
    // pointer first. With p as the connection's context, the handler cannot run after the main
    // window is destroyed.
    QPointer<ConjuntoFolhas> eu(this);
    QWidget* p = principal.data();
    const bool restringe = familia_ == Familia::Submersivel;
    escopo::ConjuntoEscopo* escopoAberto = escopo::abreConjunto(conjunto, p, salva.numero, salva.versao, restringe);
    if (!ficaAberta) {
        liberaTodos();
        // The scope set keeps the main window disabled until it is released.
        if (p && escopoAberto)
            p->setEnabled(false);
    } else if (escopoAberto && p) {
        // The sheet stays open: when the scope set ends first, the main window still waits for it.
        QObject::connect(escopoAberto, &QObject::destroyed, p, [eu, p] {
            if (eu && !eu->liberando())
                p->setEnabled(false);
        });
    }
    return escopoAberto != nullptr;
}

ConjuntoFolhas* abreFolhas(Familia familia, QWidget* principal)
{
    switch (familia) {
    case Familia::Horizontal:
        return abreFolhaHorizontal(principal);
    case Familia::Vertical:
        return abreFolhaVertical(principal);
    case Familia::Submersivel:
        return abreFolhaSubmersivel(principal);
    case Familia::Submersa:
        return abreFolhaSubmersa(principal);
    case Familia::Polpa:
        return abreFolhaPolpa(principal);
    }
    return nullptr;
}

} // namespace vortiga::folhas
