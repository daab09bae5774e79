#pragma once
// The editors of the complete-proposal form and the chain in which a complete proposal passes
// through them: commercial complement, scope, commercial annexes, guarantee, comments, [the
// commercial part printed], technical complement, the four painting plans, technical annexes,
// [the technical part printed], [the data sheets printed].
//
// While the chain runs, each editor's print and exit buttons pass on to the next editor (the
// print button saves its texts first). The chain ends when the technical part is assembled, or
// when it is abandoned: its current editor, or the complete-proposal form, closed by the user.
// Outside the chain (and for an editor that is not the chain's current one) the print button
// prints the editor's own part by itself and the exit button closes the editor.
#include "documents/EditorTexto.h"
#include "documents/Editores.h"
#include "documents/PropostaCompleta.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <optional>

namespace vortiga::documentos {

class TfCompleta;

class CadeiaCompleta : public QObject {
    Q_OBJECT
public:
    explicit CadeiaCompleta(TfCompleta* completa);
    ~CadeiaCompleta() override;

    bool ativa() const { return ativa_; }
    // Starts the chain with the first editor for the picks captured in `entrada` (a chain already
    // running is abandoned first).
    void inicia(EntradaParte entrada);
    // Ends the chain where it stands (its editors stay as they are).
    void abandona();

    // Shows an editor by itself for the form's current picks: the annex list of the commercial
    // part and the guarantee in a new window, the others in the window they already have.
    JanelaEditor* mostra(Editor e);

    // The editor's window, while it exists; the chain's current editor.
    JanelaEditor* editor(Editor e) const;
    JanelaEditor* corrente() const { return corrente_; }

    // Closes and releases every editor window.
    void liberaEditores();

    // The live texts of the editors of the same proposal version as `e` (scope, annex lists,
    // comments) into `e`; the presets where a list has no window.
    void completaTextos(EntradaParte& e) const;

signals:
    void ativaMudou(bool ativa);

private:
    JanelaEditor* novo(Editor e);
    void abre(Editor e);
    void proximo(JanelaEditor* de);
    void aoImprimir(JanelaEditor* ed);
    void aoSair(JanelaEditor* ed);
    void aoFechar(JanelaEditor* ed);
    void imprimeSozinho(JanelaEditor* ed);
    void imprimeComercial();
    void imprimeTecnica(const EntradaParte& entrada);
    void defineAtiva(bool ativa);

    TfCompleta* completa_;
    std::array<QPointer<JanelaEditor>, 11> editores_;
    QPointer<JanelaEditor> corrente_;
    std::optional<EntradaParte> entrada_;
    bool ativa_ = false;
};

} // namespace vortiga::documentos
