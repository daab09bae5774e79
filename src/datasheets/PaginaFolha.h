#pragma once
// What every data-sheet page shares: its window in the family's set (closing any page releases the
// whole sheet), the refresh when it becomes the active window, the disabled header group
// "Proposta" of the later pages, the standard buttons, the format hint of the fields, upper-case
// fields, and the messages of a refusal.
#include "datasheets/ConjuntoFolhas.h"
#include "datasheets/Campos.h"
#include "datasheets/Folha.h"
#include "ui/TextoInteiro.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace vortiga::folhas {

// The header of the later pages: Número, Rev, Item, Qtde, Cliente, "# Tag", Modelo, Tamanho.
struct ValoresCabecalho {
    QString numero, versao, item, qtd, cliente, tag, modelo, tamanho;
};
struct CabecalhoFolha {
    QLineEdit *numero = nullptr, *versao = nullptr, *item = nullptr, *qtd = nullptr, *cliente = nullptr, *tag = nullptr,
              *modelo = nullptr, *tamanho = nullptr;
    void mostra(const ValoresCabecalho& v) const;
};

// The list shows `itens` with the stored `guardado` chosen; a stored value the list no longer
// offers is added (first when `noInicio`), so that it is shown and a save keeps it. No change signal.
void mostraGuardado(QComboBox* c, const QStringList& itens, const QString& guardado, bool noInicio = false);

class PaginaFolha : public QWidget {
    Q_OBJECT
public:
    ConjuntoFolhas* conjunto() const { return conjunto_; }

protected:
    // A top-level window named `nome` with the title `titulo`, page `indice` of `conjunto`.
    PaginaFolha(ConjuntoFolhas* conjunto, const char* nome, const QString& titulo);

    // Run each time the shown page becomes the active window (translation done first).
    virtual void ativada() {}

    // The disabled group "Proposta" of a later page, its edits named by `nomes` (number, revision,
    // item, quantity, client, tag, model, size; nullptr takes "eNum_Proposta" … "eTamanho").
    QGroupBox* grupoCabecalho(CabecalhoFolha& c, const char* const* nomes = nullptr);

    // The row of buttons at the foot of a page: `aEsquerda` (if any) alone on the left, the others
    // on the right in the given order, each at least `larguraMinima` wide when given.
    static QHBoxLayout* linhaBotoes(QPushButton* aEsquerda, std::initializer_list<QPushButton*> aDireita,
                                    int larguraMinima = 0);

    // A button named `nome` with the caption `legenda`.
    QPushButton* botao(const char* nome, const QString& legenda);
    // Standard buttons: "&Sair" releases the sheet, "&Ajuda" opens the help, "Próxima" shows page
    // `proxima`, "Voltar" warns and shows page `anterior` (each connected when given).
    void ligaSair(QPushButton* b);
    void ligaAjuda(QPushButton* b);
    // `pode`, when given, is asked first: false keeps the page (it has said why).
    void ligaProxima(QPushButton* b, int proxima, const std::function<QWidget*()>& foco = {},
                     const std::function<bool()>& pode = {});
    void ligaVoltar(QPushButton* b, int anterior, const std::function<QWidget*()>& foco = {});

    // The field takes its format hint ("Number (4,2)", shown as its tip); a text field ("Text(30)")
    // takes at most `maximo` characters (0: no limit), a number field any text, read at the save.
    static void formata(QLineEdit* e, const QString& dica, int maximo = 0, Especie especie = Especie::Comum);
    // A field whose letters become capitals as they are typed (a number field keeps what is typed).
    static void maiusculas(QLineEdit* e);

    // The number fields of the family (the core's one list) that stand on this page: each takes
    // whatever is typed (no key dropped, no typing limit: a stored value of any width is shown
    // whole), shows its format hint as its tip, and is read at the save through the one number
    // reader, which names the field it refuses.
    void declaraNumeros(const std::vector<CampoNumero>& campos);

    // Shows a refusal (error for a check, information for a refused line) and puts the cursor in its field,
    // which may be named "page/field" where the pages repeat a component name.
    void mostraRecusa(const Recusa& r);
    // Shows a database failure.
    void mostraFalha(const db::DbError& e);
    // Runs a call into the sheet's core; a refusal or a database failure is shown and gives false.
    bool executa(const std::function<void()>& chamada);

    // The line becomes the session's current proposal, version and line (before a delete).
    static void tornaAtual(const ChaveLinha& k);
    // After a save, the hand-over to the family's scope forms (see ConjuntoFolhas::passaAoEscopo);
    // when they cannot be opened, `aviso` is shown if given.
    void passaAoEscopo(const ChaveLinha& salva, const QString& modelo, const std::optional<Mensagem>& aviso,
                       bool ficaAberta = false);

    // The reference-line panel of page 1 ("Altern."): shown with the cursor in the reference for an
    // alternative line, hidden for a basic one.
    static void mostraReferencia(QWidget* painel, QLineEdit* referencia, bool alternativa);
    // Its "&Ok": an empty reference keeps the cursor in it; otherwise the panel closes and the cursor
    // goes to `seguinte`.
    static void confirmaReferencia(QWidget* painel, QLineEdit* referencia, QWidget* seguinte);

    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

    QPointer<ConjuntoFolhas> conjunto_;
    bool preenchendo_ = false; // filled by program: no change handlers
};

} // namespace vortiga::folhas
