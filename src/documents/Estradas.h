#pragma once
// The print roads of the proposal documents. Each runs: printer set-up (Cancel: nothing printed,
// nothing changed, no message) -> the rights check and the document built in memory (a database
// error or a refusal: a message, nothing printed) -> the job on the chosen printer; the message of
// a good job only after the job ended well.
#include "documents/Contexto.h"
#include "documents/PropostaCompleta.h"
#include "documents/PropostaFax.h"
#include "print/Relatorios.h"

#include <vector>

class QWidget;

namespace vortiga::documentos {

// The full data sheets of the context's line sets; after a good job "Folha de Dados enviada à
// impressora.". A context without lines says that there is no data sheet to print.
impressao::Resultado imprimeFolhasDados(QWidget* pai, const ContextoImpressao& c);

// The data sheets of the complete proposal (composite order), only when "Folha de Dados" is
// ticked; nothing to print says nothing.
impressao::Resultado imprimeCompostoFolhas(QWidget* pai, const ContextoImpressao& c);

// The simplified proposal; a request that prints no line says so.
impressao::Resultado imprimePropostaFax(QWidget* pai, const PedidoFax& p);

// The fax cover letter of a proposal version in the print language.
impressao::Resultado imprimeCapaFax(QWidget* pai, const ChaveProposta& chave, quint8 idioma);

// The designer's listing of line 1 of the login's scratch proposal: `completa` the full data
// sheet, then (when the model has curves) the curve sheet, in one job; otherwise the simplified
// page. `divisor` 1 laser, 2 ink-jet. One printer set-up per listing (Cancel prints nothing); a
// login without a project, or a project without its line, is told so before any dialog.
void imprimeListagem(QWidget* pai, bool completa, int divisor);

// The chosen documents of the commercial part in one job (a composite, or one document by
// itself). Nothing chosen, or nothing to print: Vazio, no dialog.
impressao::Resultado imprimeParteComercial(QWidget* pai, const EntradaParte& e, const std::vector<DocComercial>& docs);

// The chosen documents of the technical part in one job.
impressao::Resultado imprimeParteTecnica(QWidget* pai, const EntradaParte& e, const std::vector<DocTecnico>& docs);

// The follow-up sheet of a proposal version (ten lines a page) in one job after one set-up;
// only once it is written is the proposal issued (today's date; "RE" becomes "EM").
impressao::Resultado imprimeFap(QWidget* pai, const ChaveProposta& chave, quint8 idioma);

// The on-screen preview of a proposal version's lines (of one line when `linha` is not 0).
void visualizaProposta(QWidget* pai, const ChaveProposta& chave, int linha, quint8 idioma);

// The fax cover of a manual proposal (untranslated, US Letter).
impressao::Resultado imprimeCapaFaxManual(QWidget* pai, const ChaveProposta& chave);

// The one-page data sheet of a manual line (H, B, D, E, F or S by its model) in the print
// language; after a good job "Folha de Dados enviada à impressora.".
impressao::Resultado imprimeFolhaManual(QWidget* pai, const ChaveProposta& chave, int linha, quint8 idioma);

// The commercial complement of a proposal version by itself, from its text file.
impressao::Resultado imprimeComplementoComercial(QWidget* pai, const ChaveProposta& chave, quint8 idioma);

} // namespace vortiga::documentos
