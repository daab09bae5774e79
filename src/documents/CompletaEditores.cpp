// The complete-proposal form's chain of editors and its single-editor commands.
#include "documents/Completa.h"
#include "documents/Editores.h"

#include <QCloseEvent>
#include <QFrame>

namespace vortiga::documentos {

void TfCompleta::criaCadeia() {}

bool TfCompleta::cadeiaAtiva() const
{
    return false;
}

void TfCompleta::closeEvent(QCloseEvent* e)
{
    QMainWindow::closeEvent(e);
}

void TfCompleta::btnOKCompClick()
{
    pCompleta->hide();
    indisponivel();
}

void TfCompleta::ComplementoComercial1Click() { mostraEditor(this, Editor::ComplCom); }
void TfCompleta::EscopodeFornecimento1Click() { mostraEditor(this, Editor::EscopoForn); }
void TfCompleta::RelaodeAnexos1Click() { mostraEditor(this, Editor::RelAnexCom); }
void TfCompleta::TermodeGarantia1Click() { mostraEditor(this, Editor::TermoGar); }
void TfCompleta::Comentrios1Click() { mostraEditor(this, Editor::Tela0); }
void TfCompleta::ComplementoTcnico1Click() { mostraEditor(this, Editor::ComplTec); }
void TfCompleta::RelaodeAnexos2Click() { mostraEditor(this, Editor::Tela4); }

} // namespace vortiga::documentos
