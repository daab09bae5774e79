// The print commands of the complete-proposal form's menus.
#include "documents/Completa.h"
#include "documents/CurvaProposta.h"
#include "documents/Editores.h"
#include "documents/Estradas.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "proposals/Desenhos.h"
#include "translation/Dicionario.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QComboBox>

namespace vortiga::documentos {

namespace {

// The commands that print one item say so, before any dialog, when none is picked.
bool itemEscolhido(TfCompleta* f)
{
    if (f->cbLinha_Proposta->currentIndex() >= 0 && f->item() > 0)
        return true;
    ui::avisa(f, "Escolha o item a imprimir.");
    return false;
}

bool temItem(const TfCompleta* f)
{
    return f->cbLinha_Proposta->currentIndex() >= 0 && f->item() > 0;
}


} // namespace

void TfCompleta::Modelo31Click()
{
    if (const auto e = entradaDeImpressao(false))
        imprimeParteComercial(this, *e, {DocComercial::Capa});
}

void TfCompleta::PlanilhadePreos2Click()
{
    Preco_Motor_Separado = ui::confirma(this, "Imprimir preço de motor separado?");
    if (const auto e = entradaDeImpressao(false))
        imprimeParteComercial(this, *e, {DocComercial::Precos});
}

void TfCompleta::Capa1Click()
{
    if (const auto e = entradaDeImpressao(false))
        imprimeParteTecnica(this, *e, {DocTecnico::Capa});
}

void TfCompleta::RelaodePeasSobressalentes1Click()
{
    if (const auto e = entradaDeImpressao(temItem(this)))
        imprimeParteTecnica(this, *e, {DocTecnico::Sobressalentes});
}

void TfCompleta::ListadeDesenhos1Click()
{
    if (!itemEscolhido(this))
        return;
    if (const auto e = entradaDeImpressao(true))
        imprimeParteTecnica(this, *e, {DocTecnico::Desenhos});
}

void TfCompleta::PCQ1Click()
{
    if (const auto e = entradaDeImpressao(temItem(this)))
        imprimeParteTecnica(this, *e, {DocTecnico::Pcq});
}

void TfCompleta::CurvaCaracterstica1Click()
{
    if (!itemEscolhido(this))
        return;
    const auto ctx = contextoDeImpressao(true);
    if (!ctx)
        return;
    const QSqlDatabase banco = db::database();
    // Everything the page shows is read before the printer is asked for.
    PaginaCurva p;
    std::shared_ptr<const Dicionario> dic;
    try {
        p = lePaginaCurva(banco, ctx->chave, ctx->linha);
        dic = Dicionario::le(banco);
    } catch (const db::DbError& x) {
        ui::erro(this, x.aviso());
        return;
    }
    if (p.falha != FalhaCurva::Nenhuma) {
        ui::informa(this, mensagemFalhaCurva(p.falha, ctx->chave, ctx->linha, p.modelo));
        return;
    }
    const quint8 lingua = ctx->idioma;
    const auto traduz = [dic, lingua](const QString& t) { return dic->traduz(t, lingua); };
    const impressao::SaidaImpressao s = impressao::imprimePaginas(
        this, ctx->divisor, QStringLiteral("Curva Característica"), [&](Paginador& paginas) {
            desenhaPaginaCurva(paginas.tela(), banco, ctx->chave, ctx->linha, p, lingua, ctx->divisor, traduz);
            return true;
        });
    if (s.resultado == impressao::Resultado::Falhou)
        ui::erro(this, Mensagem("A Curva Característica não foi impressa: %1").arg(s.erro));
}

void TfCompleta::CurvadoSistema1Click()
{
    if (!itemEscolhido(this))
        return;
    const auto ctx = contextoDeImpressao(true);
    if (!ctx)
        return;
    const QSqlDatabase banco = db::database();
    FolhaSistemaLinha f;
    try {
        f = preparaSistemaLinha(banco, ctx->chave, ctx->linha, ctx->idioma, ctx->divisor);
    } catch (const db::DbError& x) {
        ui::erro(this, x.aviso());
        return;
    }
    if (f.falha != FalhaCurva::Nenhuma) {
        ui::informa(this, mensagemFalhaCurva(f.falha, ctx->chave, ctx->linha, f.modelo));
        return;
    }
    if (!f.folha) {
        const curvas::FalhaAssociacao falha = f.falhaFolha.value_or(curvas::FalhaAssociacao{});
        ui::erro(this, Mensagem(falha.preenche(ui::tr_(falha.modelo))));
        return;
    }
    const impressao::SaidaImpressao s = impressao::imprimePaginas(
        this, ctx->divisor, QStringLiteral("Curva do Sistema"), [&](Paginador& paginas) {
            curvas::Imprime_Curva_Sistema(paginas.tela(), banco, *f.folha);
            return true;
        });
    if (s.resultado == impressao::Resultado::Falhou)
        ui::erro(this, Mensagem("A Curva do Sistema não foi impressa: %1").arg(s.erro));
}

void TfCompleta::ExportaDadosFUCOLP1Click()
{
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
        ui::erro(this, x.aviso());
    }
}

void TfCompleta::PlanodePintura1Click()
{
    const auto ctx = contextoDeImpressao(false);
    if (!ctx)
        return;
    std::set<PlanoPintura> planos;
    try {
        planos = planosPintura(linhasPintura(db::database(), ctx->chave));
    } catch (const db::DbError& x) {
        ui::erro(this, x.aviso());
        return;
    }
    if (planos.empty()) {
        ui::informa(this, Mensagem("Nenhuma linha da proposta %1 revisão %2 precisa de plano de pintura.")
                              .arg(ctx->chave.numero)
                              .arg(ctx->chave.versao));
        return;
    }
    for (const PlanoPintura p : planos) {
        switch (p) {
        case PlanoPintura::HV1:
            mostraEditor(this, Editor::PlanoPinHV1);
            break;
        case PlanoPintura::HV2:
            mostraEditor(this, Editor::PlanoPinHV2);
            break;
        case PlanoPintura::S:
            mostraEditor(this, Editor::PlanoPinS);
            break;
        case PlanoPintura::B:
            mostraEditor(this, Editor::PlanoPinB);
            break;
        }
    }
}

void TfCompleta::btnVisualizarClick()
{
    visualizaProposta(this, chave(), item(), idioma());
}

} // namespace vortiga::documentos
