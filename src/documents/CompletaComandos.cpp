// The print commands of the complete-proposal form's menus.
#include "documents/Completa.h"
#include "documents/Estradas.h"

namespace vortiga::documentos {

void TfCompleta::Modelo31Click() { indisponivel(); }
void TfCompleta::PlanilhadePreos2Click() { indisponivel(); }
void TfCompleta::Capa1Click() { indisponivel(); }
void TfCompleta::CurvaCaracterstica1Click() { indisponivel(); }
void TfCompleta::RelaodePeasSobressalentes1Click() { indisponivel(); }
void TfCompleta::ListadeDesenhos1Click() { indisponivel(); }
void TfCompleta::PCQ1Click() { indisponivel(); }
void TfCompleta::ExportaDadosFUCOLP1Click() { indisponivel(); }
void TfCompleta::PlanodePintura1Click() { indisponivel(); }
void TfCompleta::CurvadoSistema1Click() { indisponivel(); }

void TfCompleta::btnVisualizarClick()
{
    visualizaProposta(this, chave(), item(), idioma());
}

} // namespace vortiga::documentos
