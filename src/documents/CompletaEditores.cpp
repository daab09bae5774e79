// The complete-proposal form's chain of editors and its single-editor commands.
#include "documents/Cadeia.h"
#include "documents/Completa.h"
#include "documents/Editores.h"
#include "ui/Mensagens.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>

namespace vortiga::documentos {

void TfCompleta::criaCadeia()
{
    cadeia_ = new CadeiaCompleta(this);
    // The commands that would print a part of the proposal are not usable while the chain runs.
    connect(cadeia_, &CadeiaCompleta::ativaMudou, this, [this](bool ativa) {
        for (const char* nome : {"Modelo31", "PlanilhadePreos2", "TermodeGarantia1", "Capa1"})
            if (QAction* a = acaoMenu(QLatin1String(nome)))
                a->setEnabled(!ativa);
    });
}

bool TfCompleta::cadeiaAtiva() const
{
    return cadeia_ && cadeia_->ativa();
}

void TfCompleta::closeEvent(QCloseEvent* e)
{
    if (cadeia_) {
        cadeia_->abandona();
        cadeia_->liberaEditores();
    }
    QMainWindow::closeEvent(e);
}

void TfCompleta::btnOKCompClick()
{
    pCompleta->hide();
    if (cbxPrecos->isChecked())
        Preco_Motor_Separado = ui::confirma(this, "Imprimir preço de motor separado?");
    // The picks after the rights check: a refusal (told) starts nothing.
    std::optional<EntradaParte> entrada = entradaDeImpressao(false);
    if (!entrada)
        return;
    cadeia_->inicia(std::move(*entrada));
}

void TfCompleta::ComplementoComercial1Click() { mostraEditor(this, Editor::ComplCom); }
void TfCompleta::EscopodeFornecimento1Click() { mostraEditor(this, Editor::EscopoForn); }
void TfCompleta::RelaodeAnexos1Click() { mostraEditor(this, Editor::RelAnexCom); }
void TfCompleta::TermodeGarantia1Click() { mostraEditor(this, Editor::TermoGar); }
void TfCompleta::Comentrios1Click() { mostraEditor(this, Editor::Tela0); }
void TfCompleta::ComplementoTcnico1Click() { mostraEditor(this, Editor::ComplTec); }
void TfCompleta::RelaodeAnexos2Click() { mostraEditor(this, Editor::Tela4); }

} // namespace vortiga::documentos
