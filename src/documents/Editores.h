#pragma once
// The text editors of the complete proposal: one editor window per text (commercial complement,
// scope of supply, guarantee, comments, technical complement, four painting plans) and the two
// annex lists. They run one after the other in the complete-proposal chain, or one by one from
// the complete-proposal form's menus; the stand-alone commercial-complement editor opens from
// the fax-proposal form.
#include "documents/Contexto.h"

#include <QString>

#include <functional>

class QWidget;

namespace vortiga::documentos {

class TfCompleta;

// In the order of the chain.
enum class Editor {
    ComplCom = 1,
    EscopoForn,
    RelAnexCom,
    TermoGar,
    Tela0,        // comments: notes and deviations
    ComplTec,
    PlanoPinHV1,
    PlanoPinHV2,
    PlanoPinB,
    PlanoPinS,
    Tela4,        // technical annex list
};

// Shows one editor in single mode for the complete-proposal form's picks (the existing instance,
// or a new one where the editor's last instance was released). Returns the editor window.
QWidget* mostraEditor(TfCompleta* completa, Editor e);

// The stand-alone commercial-complement editor of a proposal version (a new window each time,
// released on closing). `idioma` gives the print language chosen on the opener at the moment the
// complement prints (the opener's choice may change while the editor stays open).
using IdiomaImpressao = std::function<quint8()>;
QWidget* abreComplCom1(QWidget* pai, const ChaveProposta& chave, IdiomaImpressao idioma);

// The open dialog of "&Carregar padrão": receives the window, the folder it starts in and the file
// name it proposes; returns the file picked, or nothing when the user cancels. Tests replace it
// (nullptr restores the dialog); returns the previous one.
using EscolhaArquivo = std::function<QString(QWidget* pai, const QString& pasta, const QString& proposto)>;
EscolhaArquivo defineEscolhaArquivo(EscolhaArquivo escolha);

} // namespace vortiga::documentos
