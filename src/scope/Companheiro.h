#pragma once
// What the tests programme and the drawings list share as windows: the proposal number on top, the
// row of buttons at the foot, the reload of the session's current line at each show, the save and
// delete ending in a hidden window, and the flag and signals the scope page reads. Modeless;
// closing one only hides it. The line is taken from the session when the window is shown and kept:
// the save and delete act on that line whatever the session holds by then, and they stay disabled
// until its rows have been loaded.
#include "proposals/Acessorios.h"
#include "scope/LidoDaLinha.h"
#include "scope/PrecoTestesDesenhos.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace vortiga::escopo {

class ConjuntoEscopo;

class Companheiro : public QWidget {
    Q_OBJECT
public:
    ~Companheiro() override;

    // The set whose line the window saves: its reading of the line goes with each save and delete.
    void defineConjunto(ConjuntoEscopo* c);

    // Handlers, as the form runs them.
    void FormShow();                   // takes and loads the session's current line
    virtual void btnGravarClick() = 0; // checks, saves in place of the stored rows, hides
    void btnExcluirClick();            // deletes the stored rows after a confirmation, hides
    void btnVoltarClick();             // hides; nothing is stored
    void btnSairClick();               // hides; nothing is stored

signals:
    void gravado(); // the rows were saved
    void excluiu(); // the rows were deleted

protected:
    Companheiro(QWidget* pai, const QString& nome, const QString& titulo);

    // The group `grupo` with the read-only proposal number, its label `rotulo`, added to `raiz`.
    void poeProposta(QVBoxLayout* raiz, const QString& grupo, const QString& rotulo);
    // The row of buttons "&Gravar", "&Excluir", "&Voltar", "&Cancelar" (only with `comCancelar`;
    // the form connects it) and "&Sair", added to `raiz`.
    void poeBotoes(QVBoxLayout* raiz, bool comCancelar);

    // The entries emptied and the number of the window's proposal shown.
    void zera();
    // The line the window was shown for; `carregada()` once its rows were loaded.
    const ChaveLinha& chave() const { return m_chave; }
    bool carregada() const { return m_carregada; }
    // After a save: the items priced at 0 named, gravado() sent, the window hidden.
    void gravou(const PrecoItens& preco);

    // What was read of chave()'s line, for a save or delete: the set's reading when the set's page
    // has that line loaded, else the window's own, taken when it loaded the line. After the action,
    // adota() keeps what it left stored for the next.
    LidoDaLinha lido() const;
    void adota(const std::optional<LidoDaLinha>& lido);

    virtual TipoCompanheiro tipo() const = 0;           // the rows the window saves
    virtual void esvazia() = 0;                        // the entries as for a line with no rows
    virtual void carrega(const ChaveLinha& linha) = 0; // the line's stored rows shown; throws db::DbError
    // chave()'s stored rows deleted, what that did to the line's price returned; throws db::DbError
    virtual TrocasDaLinha exclui() = 0;

    void showEvent(QShowEvent* e) override;

    QLineEdit* eNum_Proposta = nullptr;
    QPushButton *btnGravar = nullptr, *btnExcluir = nullptr, *btnVoltar = nullptr, *btnCancelar = nullptr,
                *btnSair = nullptr;

private:
    void habilitaGravacao(bool sim);
    // The set told what a save (`com`) or delete did to its line's rows.
    void avisaConjunto(bool com);

    ChaveLinha m_chave;
    bool m_carregada = false;
    // Whether the set's reading is of chave()'s line.
    bool lidoDoConjunto() const;

    QPointer<ConjuntoEscopo> m_conjunto;
    std::optional<LidoDaLinha> m_lido;
};

} // namespace vortiga::escopo
