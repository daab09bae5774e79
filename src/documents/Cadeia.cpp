/*
 * Leads the user through the proposal editors one after another and prints the parts. inicia keeps
 * the entry and opens the first editor; printing or leaving the current editor moves on to the
 * next, the commercial part is printed after Tela0, and the technical part and data sheets after
 * Tela4. Editors opened outside the chain share the same slots, but print just their own document.
 * The pair ativa_ and corrente_ decides which of the two applies, so a handler tests both before
 * it touches entrada_, which is empty when no chain runs.
 */
#include "documents/Cadeia.h"

#include "db/Connection.h"
#include "documents/Completa.h"
#include "documents/EditorTexto.h"
#include "documents/Estradas.h"
#include "documents/FolhasDados.h"
#include "proposals/Acesso.h"
#include "ui/Mensagens.h"

#include <QLineEdit>
#include <QTextEdit>

namespace vortiga::documentos {

namespace {

size_t indice(Editor e)
{
    // ComplCom takes slot 0 and the others follow by their enum value, so the editors must stay
    // consecutive from there.
    return size_t(int(e) - int(Editor::ComplCom));
}

bool mesmaChave(const ChaveProposta& a, const ChaveProposta& b)
{
    return a.numero == b.numero && a.versao == b.versao;
}

} // namespace

CadeiaCompleta::CadeiaCompleta(TfCompleta* completa) : QObject(completa), completa_(completa) {}

CadeiaCompleta::~CadeiaCompleta()
{
    // A window already destroyed has left its guarded pointer null, and deleting null does
    // nothing.
    for (QPointer<JanelaEditor>& e : editores_)
        delete e.data();
}

JanelaEditor* CadeiaCompleta::editor(Editor e) const
{
    return editores_[indice(e)];
}

JanelaEditor* CadeiaCompleta::novo(Editor e)
{
    JanelaEditor* ed = novoEditor(e);
    connect(ed, &JanelaEditor::impresso, this, &CadeiaCompleta::aoImprimir);
    connect(ed, &JanelaEditor::saiu, this, &CadeiaCompleta::aoSair);
    connect(ed, &JanelaEditor::fechadoPeloUsuario, this, &CadeiaCompleta::aoFechar);
    QPointer<JanelaEditor>& vaga = editores_[indice(e)];
    // Deletion waits for the event loop, so a window still inside one of its own signals is not
    // destroyed under it.
    if (vaga)
        vaga->deleteLater(); // the earlier window of this editor is replaced
    vaga = ed;
    return ed;
}

void CadeiaCompleta::defineAtiva(bool ativa)
{
    if (ativa_ == ativa)
        return;
    ativa_ = ativa;
    emit ativaMudou(ativa);
}

void CadeiaCompleta::inicia(EntradaParte entrada)
{
    // A running chain is ended first, so its entry and current editor do not mix with the new one.
    if (ativa_) {
        if (corrente_)
            corrente_->fecha();
        abandona();
    }
    entrada_ = std::move(entrada);
    defineAtiva(true);
    abre(Editor::ComplCom);
}

void CadeiaCompleta::abandona()
{
    // Only the chain's state is dropped. The windows stay in their slots, where completaTextos can
    // still read their texts.
    corrente_ = nullptr;
    entrada_.reset();
    defineAtiva(false);
}

void CadeiaCompleta::abre(Editor e)
{
    // The chain builds a new window at each step, even when the slot is filled, and makes it
    // current before showing it.
    JanelaEditor* ed = novo(e);
    corrente_ = ed;
    ed->mostra({entrada_->ctx.chave, entrada_->ctx.idioma});
}

JanelaEditor* CadeiaCompleta::mostra(Editor e)
{
    QPointer<JanelaEditor>& vaga = editores_[indice(e)];
    // The commercial annex list and the guarantee open anew each time; an editor the chain is
    // standing at is shown as it is.
    const bool nova = !vaga || ((e == Editor::RelAnexCom || e == Editor::TermoGar) && !(ativa_ && vaga == corrente_));
    // Outside the chain, TermoGar is built anew although its slot is filled, while ComplTec is
    // reused. If the chain stands at TermoGar, that same window comes back, so its text is not
    // lost.
    JanelaEditor* ed = nova ? novo(e) : vaga.data();
    // The editor the chain stands at stays on the chain's proposal version.
    if (ativa_ && ed == corrente_)
        ed->mostra({entrada_->ctx.chave, entrada_->ctx.idioma});
    else
        ed->mostra({completa_->chave(), completa_->idioma()});
    return ed;
}

void CadeiaCompleta::aoImprimir(JanelaEditor* ed)
{
    // Within the chain nothing is printed here; the document waits for its part at Tela0 or Tela4.
    if (ativa_ && ed == corrente_)
        proximo(ed);
    else
        imprimeSozinho(ed);
}

void CadeiaCompleta::aoSair(JanelaEditor* ed)
{
    if (ativa_ && ed == corrente_)
        proximo(ed); // nothing saved
    else
        ed->fecha();
}

void CadeiaCompleta::aoFechar(JanelaEditor* ed)
{
    // Closing another editor leaves the chain running.
    if (ativa_ && ed == corrente_)
        abandona();
}

void CadeiaCompleta::proximo(JanelaEditor* de)
{
    // The type is read before the window is closed.
    const Editor e = de->tipo();
    de->fecha();
    switch (e) {
    case Editor::Tela0:
        // The end of the commercial editors: the comments stay alive (hidden) for the part.
        imprimeComercial();
        // The chain may have ended while the part was being printed, and abre needs entrada_.
        if (ativa_)
            abre(Editor::ComplTec);
        break;
    case Editor::Tela4: {
        // The end of the chain: the technical part is assembled, then the data sheets.
        const EntradaParte entrada = *entrada_;
        // abandona empties entrada_, so the technical part works from the copy taken just before.
        abandona();
        imprimeTecnica(entrada);
        break;
    }
    default:
        // The next editor is the next enum value: the order of Editor is the order of the chain.
        abre(Editor(int(e) + 1));
        break;
    }
}

void CadeiaCompleta::completaTextos(EntradaParte& e) const
{
    // An editor counts only if it was opened for the same number and version; otherwise its text
    // belongs to another proposal. The annex lists then fall back to defaults, 15 empty lines for
    // the technical one, while scope and comments keep what the entry already had.
    auto daVersao = [&e](JanelaEditor* ed) { return ed && mesmaChave(ed->alvo().chave, e.ctx.chave); };
    if (auto* escopo = qobject_cast<TfEditorTexto*>(editor(Editor::EscopoForn)); daVersao(escopo)) {
        e.escopo = escopo->documento();
        e.escopoLido = escopo->lido();
    }
    if (auto* anexos = qobject_cast<TfRelAnexCom*>(editor(Editor::RelAnexCom)); daVersao(anexos))
        e.anexosCom = anexos->linhas();
    else
        e.anexosCom = anexosComerciaisPadrao();
    if (auto* anexos = qobject_cast<TTela4*>(editor(Editor::Tela4)); daVersao(anexos))
        e.anexosTec = anexos->linhas();
    else
        e.anexosTec = QStringList(15, QString());
    if (auto* notas = qobject_cast<TfEditorTexto*>(editor(Editor::Tela0)); daVersao(notas)) {
        e.notas = notas->texto(0)->toPlainText();
        e.desvios = notas->texto(1)->toPlainText();
    }
}

void CadeiaCompleta::imprimeComercial()
{
    // The texts go into a copy, so entrada_ stays as given and the technical part collects them
    // again later.
    EntradaParte e = *entrada_;
    completaTextos(e);
    const std::vector<DocComercial> docs = documentosComerciais(e.ctx.partes);
    // Nothing ticked: nothing to print, no printer dialog. A cancelled part is skipped.
    if (!docs.empty())
        imprimeParteComercial(completa_, e, docs);
}

void CadeiaCompleta::imprimeTecnica(const EntradaParte& entrada)
{
    EntradaParte e = entrada;
    completaTextos(e);
    std::vector<DocTecnico> docs;
    try {
        // The painting plans of the families the version has lines of.
        docs = documentosTecnicosDaVersao(db::database(), e.ctx.chave, e.ctx.partes);
    } catch (const db::DbError& x) {
        ui::erro(completa_, x, Mensagem("A proposta técnica não foi impressa: %1"));
        // A failed read also skips the data sheets below; with no technical documents chosen, they
        // are still run.
        return;
    }
    if (!docs.empty())
        imprimeParteTecnica(completa_, e, docs);
    imprimeCompostoFolhas(completa_, e.ctx);
}

void CadeiaCompleta::imprimeSozinho(JanelaEditor* ed)
{
    // The editor prints the proposal version it saved its text for, whatever the form shows now.
    std::optional<EntradaParte> e = completa_->entradaDeImpressao(ed->alvo().chave);
    // Without an entry for that version there is nothing to print, and the editor stays open.
    if (!e)
        return;
    completaTextos(*e);
    switch (ed->tipo()) {
    case Editor::ComplCom:
        imprimeParteComercial(ed, *e, {DocComercial::Complemento});
        break;
    case Editor::EscopoForn:
        imprimeParteComercial(ed, *e, {DocComercial::Escopo});
        break;
    case Editor::RelAnexCom:
        imprimeParteComercial(ed, *e, {DocComercial::Anexos});
        break;
    case Editor::TermoGar:
        imprimeParteComercial(ed, *e, {DocComercial::Garantia});
        break;
    case Editor::Tela0:
        imprimeParteComercial(ed, *e, {DocComercial::Comentarios});
        break;
    case Editor::ComplTec:
        imprimeParteTecnica(ed, *e, {DocTecnico::Complemento});
        break;
    case Editor::PlanoPinHV1:
        imprimeParteTecnica(ed, *e, {DocTecnico::PlanoPinHV1});
        break;
    case Editor::PlanoPinHV2:
        imprimeParteTecnica(ed, *e, {DocTecnico::PlanoPinHV2});
        break;
    case Editor::PlanoPinB:
        imprimeParteTecnica(ed, *e, {DocTecnico::PlanoPinB});
        break;
    case Editor::PlanoPinS:
        imprimeParteTecnica(ed, *e, {DocTecnico::PlanoPinS});
        break;
    case Editor::Tela4:
        imprimeParteTecnica(ed, *e, {DocTecnico::Anexos});
        break;
    }
}

void CadeiaCompleta::liberaEditores()
{
    // No window is current from here on, so a late signal from one of them cannot move the chain.
    corrente_ = nullptr;
    for (QPointer<JanelaEditor>& e : editores_) {
        if (e) {
            e->hide();
            e->deleteLater();
        }
        e = nullptr;
    }
}

} // namespace vortiga::documentos
