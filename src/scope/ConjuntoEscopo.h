#pragma once
// One scope-of-supply set in progress: the pages of one pump family with the tests programme and
// the drawings list, created together and released together. There is at most one open set per
// family; while a set is open the main window is disabled.
#include "scope/Conjuntos.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace vortiga::escopo {

class TfPCQAX;
class TfDesenhosa;
class LidoDaLinha;
enum class TipoCompanheiro;

class ConjuntoEscopo : public QObject {
    Q_OBJECT
public:
    // The open set of the family, or nullptr.
    static ConjuntoEscopo* atual(Conjunto familia);

    // Creates the set of `familia` (releasing an open one of the same family first): the pages made
    // by `criaPaginas` (first page, then the second, hidden), then the tests programme and the
    // drawings list, hidden. `principal` is the main window, disabled until the set is released.
    using CriaPaginas = std::function<void(ConjuntoEscopo*)>;
    static ConjuntoEscopo* cria(Conjunto familia, QWidget* principal, const CriaPaginas& criaPaginas);

    // The open set of `familia`, or a new one made by `criaPaginas`, with the second page hidden,
    // `abre` run on the first page and that page shown maximized in front. With no proposal
    // `numero` an open set is only brought forward.
    static ConjuntoEscopo* abre(Conjunto familia, QWidget* principal, const QString& numero, const CriaPaginas& criaPaginas,
                                const std::function<void(QWidget*)>& abrePagina1);

    ~ConjuntoEscopo() override;

    Conjunto familia() const { return familia_; }

    // Hides and releases the pages and both companions, then enables the main window.
    void liberaTodos();
    bool liberando() const { return liberando_; }

    // Brings the visible form of the set to the front.
    void trazParaFrente();

    // A companion saved (`com`) or deleted the rows of `tipo` of the set's line: every page of the
    // set shows it at once (PaginaEscopo::companheiroMudou).
    void companheiroMudou(TipoCompanheiro tipo, bool com);

    // What the set read of its line: taken by the page's load, given to every action of the set that
    // writes the line (the page's save and "Excluir", its "Sem", the companions' "Gravar" and
    // "Excluir") and replaced by what each of them left stored. Nothing while no line is loaded.
    std::optional<LidoDaLinha> lido() const;
    void defineLido(const std::optional<LidoDaLinha>& lido);

    QPointer<QWidget> pagina1;
    QPointer<QWidget> pagina2;
    QPointer<TfPCQAX> fPCQAX;
    QPointer<TfDesenhosa> fDesenhosa;
    QPointer<QWidget> principal;

private:
    ConjuntoEscopo(Conjunto familia, QWidget* principal);
    Conjunto familia_;
    bool liberando_ = false;
    std::shared_ptr<const LidoDaLinha> lido_;
};

// Opens the horizontal set with the proposal `numero` (and `versao`) preselected on its first page,
// shown; an open horizontal set is brought forward instead, with that proposal chosen when given.
// `linha` > 0 chooses that line of the version as well (the line just saved).
ConjuntoEscopo* abreHorizontal(QWidget* principal, const QString& numero = QString(), const QString& versao = QString(),
                               int linha = 0);

// The same for the other families: the vertical pair (`TfAcesVert2` shown), the submersible pair
// (`TfAcesSubm1` shown, its proposal list narrowed to `numero` when `restringe`, as the line save
// asks), the borehole form (`TfAcesSubmersa1`, narrowed alike), the package form (`TfAcesTorve`) and the slurry
// pair (`TfAcesPolpa1`). Each returns nullptr when it opened nothing.
ConjuntoEscopo* abreVertical(QWidget* principal, const QString& numero = QString(), const QString& versao = QString(),
                             int linha = 0);
ConjuntoEscopo* abreSubmersivel(QWidget* principal, const QString& numero = QString(), const QString& versao = QString(),
                                bool restringe = false, int linha = 0);
ConjuntoEscopo* abreSubmersa(QWidget* principal, const QString& numero = QString(), const QString& versao = QString(),
                             bool restringe = false, int linha = 0);
ConjuntoEscopo* abrePacote(QWidget* principal, const QString& numero = QString(), const QString& versao = QString(),
                           int linha = 0);
ConjuntoEscopo* abrePolpa(QWidget* principal, const QString& numero = QString(), const QString& versao = QString());

// Opens the set of `familia` by the functions above; nullptr for a family without scope forms.
// `restringe`: opened by the line save, whose proposal alone the sets that narrow their list show;
// `linha` > 0: the line chosen on the first page (without it the package set takes the session's
// current line).
ConjuntoEscopo* abreConjunto(Conjunto familia, QWidget* principal, const QString& numero = QString(),
                             const QString& versao = QString(), bool restringe = false, int linha = 0);

} // namespace vortiga::escopo
