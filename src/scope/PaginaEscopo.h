#pragma once
// What every page of a scope set shares: its window, its place in the set (closing any page
// releases the whole set), the refresh when it becomes the active window again, the way to the
// companions, the help, the price sheet and back to the other page, and the tests and drawings
// choices that ask before deleting what the line already has.
#include "proposals/Acessorios.h"
#include "proposals/Alteracao.h"
#include "scope/ConjuntoEscopo.h"
#include "scope/Horizontal.h"
#include "scope/PrecoTestesDesenhos.h"
#include "text/Mensagem.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSqlDatabase;

namespace vortiga::ui {
class RadioGroup;
}

namespace vortiga::escopo {

// How a page's tests or drawings choice asks and reads (see PaginaEscopo::ligaEscolhaSem).
struct OpcoesEscolhaSem {
    Mensagem pergunta = Mensagem("Confirma Exclusão?");
    std::function<void()> le;             // the page read into its state before and after
    std::function<bool()> botaoPermitido; // the button may be enabled at all
};

class PaginaEscopo : public QWidget {
    Q_OBJECT
public:
    ConjuntoEscopo* conjunto() const { return conjunto_; }

    // A companion of the set (the tests programme, the drawings list) saved (`com`) or deleted the
    // line's rows of `tipo`: the page that shows that choice shows it so at once, and its next save
    // writes what it shows (nothing by default).
    virtual void companheiroMudou(TipoCompanheiro tipo, bool com) {}

protected:
    // What every page's companheiroMudou does: the page read into the state when it is shown (`le`),
    // the choice (`testes` or `desenhos`) set, the state shown again (`mostra`).
    void aplicaCompanheiro(TipoCompanheiro tipo, bool com, bool& testes, bool& desenhos, const std::function<void()>& le,
                           const std::function<void()>& mostra);

public:

protected:
    // A top-level window named `nome` with the title `titulo`, part of `conjunto`.
    PaginaEscopo(ConjuntoEscopo* conjunto, const char* nome, const QString& titulo);

    // Run each time the shown page becomes the active window (nothing by default).
    virtual void ativada() {}

    // The button opens the program's help.
    void ligaAjuda(QPushButton* botao);

    // The number fields of the family (the core's one list) that stand on this page: each takes
    // whatever is typed (no key dropped, no typing limit), and is read at the save through the one
    // number reader, which names the field it refuses.
    void declaraNumeros(const std::vector<CampoNumero>& campos);
    // A failure of a save shown; a typed number the save refused puts the cursor in its field, on
    // whichever page of the set it stands.
    void mostraFalha(const db::DbError& e);

    // The unit label beside a power of the line (its absorbed power): the unit the line's proposal
    // keeps its powers in (escopo::unidadePotenciaDaProposta), as the page's last read of that
    // proposal's header gave it (guardaUnidadePotencia); empty until then. The motor lists' powers
    // show the catalogue's unit (propostas::kUnidadePotenciaCatalogo).
    void mostraUnidadePotencia(QLabel* rotulo, const QString& numero, const QString& versao);
    // The unit of the proposal's powers its header's read gave: every unit label of the page on
    // that proposal shows it at once.
    void guardaUnidadePotencia(const QString& numero, const QString& versao, const QString& unidade);

    // A companion of the set shown in front.
    static void mostraCompanheiro(QWidget* companheiro);
    void mostraTestes();
    void mostraDesenhos();

    // This page hidden and `pagina` shown maximised in front, the focus on `foco`.
    void voltaPara(QWidget* pagina, QWidget* foco);

    // After a line's save ("Gravar e Definir Preços", every family alike): the price sheet takes
    // over on that line's proposal and version, on the line's tab; the set ends and the main window
    // waits for the sheet instead.
    void passaAosPrecos(const ChaveLinha& linha);

    // A line of the package series chosen on a family's page: the package page opens on it in front
    // ("Acessórios para Torvegolt", as after the line's save), this set staying open behind it.
    void passaAoPacote(const QString& numero, const QString& versao, int linha);

    // Tests or drawings: "Com" (index 0) enables `botao`; "Sem" asks before deleting what the
    // loaded line (`linha`, nothing when none is loaded) has, and a refusal puts "Com" back. A delete
    // says what it did to the line's price, written at once.
    using LinhaCarregada = std::function<std::optional<ChaveLinha>()>;
    using TemLinhas = bool (*)(const QSqlDatabase&, const ChaveLinha&);
    using ApagaLinhas = TrocasDaLinha (*)(const QSqlDatabase&, const propostas::Autor&, const ChaveLinha&, const LidoDaLinha&);
    using EscolhaSem = OpcoesEscolhaSem;
    void ligaEscolhaSem(ui::RadioGroup* grupo, QPushButton* botao, const LinhaCarregada& linha, TemLinhas tem,
                        ApagaLinhas apaga, const EscolhaSem& opcoes = {});

    // What the set read of its line (ConjuntoEscopo::lido): nothing while no line is loaded. A load
    // keeps what it read, every action of the page gives it and keeps what the action left stored.
    std::optional<LidoDaLinha> lidoDoConjunto() const;
    void guardaLido(const std::optional<LidoDaLinha>& lido);

    // What the page of the family letter `familia` reads as it opens on the proposal `numero`
    // (`versao` empty: the session's current version) and on its line `linha` when given, sent in one
    // round trip and kept for the db::Passo the caller holds (escopo::preleAbertura). Throws
    // db::DbError.
    static void preleAbertura(const QString& numero, const QString& versao, const QString& familia = {}, int linha = 0);
    // The proposal the page was opened on (`versao` empty: the session's current version).
    void preferePropostas(const QString& numero, const QString& versao);
    // The versions of `numero` the user may see, into `lista` with nothing chosen: the preferred
    // version first for the proposal the page was opened on, else the highest first.
    QStringList listaVersoes(QComboBox* lista, const QString& numero);

    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

    QPointer<ConjuntoEscopo> conjunto_;
    bool preenchendo_ = false; // the page is being filled from its state: no change handlers

private:
    QString numeroPreferido_, versaoPreferida_;
    QHash<QString, QString> unidadesPotencia_; // by "number/version", as the header's read gave it
};

} // namespace vortiga::escopo
