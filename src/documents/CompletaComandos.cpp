// The print commands of the complete-proposal form's menus.
#include "documents/Completa.h"
#include "documents/CurvaProposta.h"
#include "documents/Editores.h"
#include "documents/Estradas.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "proposals/Desenhos.h"
#include "translation/Dicionario.h"
#include "ui/ListaPropostas.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QComboBox>

namespace vortiga::documentos {

namespace {

// Runs the print commands of the proposal form's menus. A command gets a print entry or context
// from the form and stops when it comes back empty; the commercial and technical parts then go to
// a common print function with the one document wanted. The two curve commands read their data
// first and open the print job afterwards, so a database error or missing curve data ends them
// before any drawing. The paint plan command opens editors instead of printing, and the preview
// command checks that a proposal and a version are picked before it shows anything.
bool temItem(const TfCompleta* f)
{
    return f->cbLinha_Proposta->currentIndex() >= 0 && f->item() > 0;
}

// The commands that print one item say so, before any dialog, when none is picked.
bool itemEscolhido(TfCompleta* f)
{
    if (temItem(f))
        return true;
    ui::avisa(f, "Escolha o item a imprimir.");
    return false;
}

// A curve page of the picked line in its own job; only a failed job has a message here.
void imprimeCurva(TfCompleta* f, const ContextoImpressao& ctx, const QString& trabalho,
                  const std::function<void(Paginador&)>& desenha, Mensagem falha)
{
    const impressao::SaidaImpressao s = impressao::imprimePaginas(f, ctx.divisor, trabalho, [&](Paginador& paginas) {
        desenha(paginas);
        return true;
    });
    impressao::avisaFalha(f, s, falha);
}

Editor editorDoPlano(PlanoPintura p)
{
    // The switch has no default, so a compiler that checks enum switches can point out a plan
    // added later without a case.
    switch (p) {
    case PlanoPintura::HV1:
        return Editor::PlanoPinHV1;
    case PlanoPintura::HV2:
        return Editor::PlanoPinHV2;
    case PlanoPintura::S:
        return Editor::PlanoPinS;
    case PlanoPintura::B:
        return Editor::PlanoPinB;
    }
    return Editor::PlanoPinB; // every plan is named above
}

} // namespace

void TfCompleta::Modelo31Click()
{
    if (const auto e = entradaDeImpressao(false))
        imprimeParteComercial(this, *e, {DocComercial::Capa});
}

void TfCompleta::PlanilhadePreos2Click()
{
    // The answer goes into a form member that btnOKCompClick also sets, and it is stored before
    // the entry is requested. It therefore stays changed even when no entry comes back and nothing
    // is printed.
    Preco_Motor_Separado = ui::confirma(this, "Imprimir preço de motor separado?");
    if (const auto e = entradaDeImpressao(false))
        imprimeParteComercial(this, *e, {DocComercial::Precos});
}

void TfCompleta::Capa1Click()
{
    imprimeTecnico(DocTecnico::Capa, false);
}

void TfCompleta::RelaodePeasSobressalentes1Click()
{
    // Passes on whether an item is picked instead of demanding one, so the command goes on without
    // a pick; ListadeDesenhos1Click stops in that case.
    imprimeTecnico(DocTecnico::Sobressalentes, temItem(this));
}

void TfCompleta::ListadeDesenhos1Click()
{
    if (itemEscolhido(this))
        imprimeTecnico(DocTecnico::Desenhos, true);
}

void TfCompleta::PCQ1Click()
{
    imprimeTecnico(DocTecnico::Pcq, temItem(this));
}

void TfCompleta::imprimeTecnico(DocTecnico doc, bool doItem)
{
    // `doItem` must be true just when an item is picked, which the callers settle beforehand with
    // temItem or itemEscolhido.
    if (const auto e = entradaDeImpressao(doItem))
        imprimeParteTecnica(this, *e, {doc});
}

std::optional<ContextoImpressao> TfCompleta::contextoDoItemEscolhido()
{
    // The result is empty either because no item is picked, which is told here, or because
    // contextoDeImpressao gave none. The curve commands treat both alike and return without a
    // message of their own.
    if (!itemEscolhido(this))
        return std::nullopt;
    return contextoDeImpressao(true);
}

void TfCompleta::CurvaCaracterstica1Click()
{
    const auto ctx = contextoDoItemEscolhido();
    if (!ctx)
        return;
    const QSqlDatabase banco = db::database();
    // Everything the page shows is read before the printer is asked for.
    PaginaCurva p;
    std::shared_ptr<const Dicionario> dic;
    try {
        p = lePaginaCurva(banco, ctx->chave, ctx->linha, ctx->idioma);
        dic = Dicionario::le(banco);
    } catch (const db::DbError& x) {
        ui::erro(this, x);
        return;
    }
    // A failure value means the read itself worked but the line has no curve page to show, so it
    // is told as information and not as a database error.
    if (p.falha != FalhaCurva::Nenhuma) {
        ui::informa(this, mensagemFalhaCurva(p.falha, ctx->chave, ctx->linha, p.modelo));
        return;
    }
    const quint8 lingua = ctx->idioma;
    // The dictionary pointer and the language are captured by value, so the function keeps the
    // dictionary alive by itself wherever it is passed.
    const auto traduz = [dic, lingua](const QString& t) { return dic->traduz(t, lingua); };
    // The drawing function refers to the page data, the context and the connection in this
    // method's locals, so the drawing must be over before the method returns.
    imprimeCurva(
        this, *ctx, QStringLiteral("Curva Característica"),
        [&](Paginador& paginas) {
            desenhaPaginaCurva(paginas.tela(), banco, ctx->chave, ctx->linha, p, lingua, ctx->divisor, traduz);
        },
        Mensagem("A Curva Característica não foi impressa: %1"));
}

void TfCompleta::CurvadoSistema1Click()
{
    const auto ctx = contextoDoItemEscolhido();
    if (!ctx)
        return;
    const QSqlDatabase banco = db::database();
    FolhaSistemaLinha f;
    try {
        f = preparaSistemaLinha(banco, ctx->chave, ctx->linha, ctx->idioma, ctx->divisor);
    } catch (const db::DbError& x) {
        ui::erro(this, x);
        return;
    }
    if (f.falha != FalhaCurva::Nenhuma) {
        ui::informa(this, mensagemFalhaCurva(f.falha, ctx->chave, ctx->linha, f.modelo));
        return;
    }
    // Without a failure in the line itself the sheet can still be absent. The reason is then in
    // `falhaFolha`, and value_or supplies a default one so that a message can be built even when
    // that is empty too.
    if (!f.folha) {
        const curvas::FalhaAssociacao falha = f.falhaFolha.value_or(curvas::FalhaAssociacao{});
        // The message pattern is translated before its values are filled in, so the dictionary
        // lookup sees the fixed text and not the finished sentence.
        ui::erro(this, Mensagem(falha.preenche(ui::tr_(falha.modelo))));
        return;
    }
    imprimeCurva(
        this, *ctx, QStringLiteral("Curva do Sistema"),
        [&](Paginador& paginas) { curvas::Imprime_Curva_Sistema(paginas.tela(), banco, *f.folha); },
        Mensagem("A Curva do Sistema não foi impressa: %1"));
}

void TfCompleta::ExportaDadosFUCOLP1Click()
{
    // Takes the context of the proposal as a whole, so this command needs no picked item.
    const auto ctx = contextoDeImpressao(false);
    if (!ctx)
        return;
    try {
        const ResultadoExportacao r = ExportaDadosZUDI(db::database(), ctx->chave.numero, ctx->chave.versao);
        if (r.linhas == 0)
            ui::informa(this, Mensagem("A proposta %1 versão %2 não tem linhas.").arg(ctx->chave.numero).arg(ctx->chave.versao));
        else
            ui::informa(this, Mensagem("%1 linha(s) exportada(s).").arg(r.linhas));
    } catch (const db::DbError& x) {
        ui::erro(this, x);
    }
}

void TfCompleta::PlanodePintura1Click()
{
    const auto ctx = contextoDeImpressao(false);
    if (!ctx)
        return;
    // A set keeps a plan once however many lines need it: HV1, B and HV1 lead to two editors, not
    // three.
    std::set<PlanoPintura> planos;
    try {
        planos = planosPintura(linhasPintura(db::database(), ctx->chave));
    } catch (const db::DbError& x) {
        ui::erro(this, x);
        return;
    }
    if (planos.empty()) {
        ui::informa(this, Mensagem("Nenhuma linha da proposta %1 revisão %2 precisa de plano de pintura.")
                              .arg(ctx->chave.numero)
                              .arg(ctx->chave.versao));
        return;
    }
    for (const PlanoPintura p : planos)
        mostraEditor(this, editorDoPlano(p));
}

bool TfCompleta::versaoEscolhida()
{
    const ChaveProposta c = chave();
    // The number is tested before the version, so with both fields empty the message and the focus
    // go to the proposal number.
    const ui::FaltaEscolha falta = c.numero.isEmpty()   ? ui::FaltaEscolha::Proposta
                                   : c.versao.isEmpty() ? ui::FaltaEscolha::Versao
                                                        : ui::FaltaEscolha::Nada;
    if (falta == ui::FaltaEscolha::Nada)
        return true;
    ui::informa(this, ui::mensagemFaltaEscolha(falta, c.numero, c.versao, cbNum_Proposta));
    (falta == ui::FaltaEscolha::Proposta ? cbNum_Proposta : Edit1)->setFocus();
    return false;
}

void TfCompleta::btnVisualizarClick()
{
    // An item of 0 is valid here and previews the lines of the whole version, so no item is
    // demanded.
    if (versaoEscolhida())
        visualizaProposta(this, chave(), item(), idioma());
}

} // namespace vortiga::documentos
