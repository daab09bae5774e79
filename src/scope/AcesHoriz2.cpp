/*
 * Runs the second horizontal scope page as a view over state that page 1 owns: leTela() copies the
 * controls into the p2 part of that state and mostraTela() paints it back, with enabling and
 * locks. A user choice that affects other fields is passed to page 1's mudou() instead of being
 * worked out here. Saving, deleting and cancelling work on the same shared state through database
 * helpers, then reset the page and return to page 1. Database errors are caught in the handlers
 * and shown to the user. Without page 1, most methods return at once.
 */
#include "scope/AcesHoriz2.h"

#include "db/Connection.h"
#include "install/Configuracao.h"
#include "proposals/Desenhos.h"
#include "scope/AcesHoriz1.h"
#include "scope/AvisoPreco.h"
#include "scope/Cabecalho.h"
#include "scope/Companheiros.h"
#include "session/Sessao.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace vortiga::escopo {

using tela::habilita;
using tela::mostraLista;

namespace {

int indice(FornecInstrumento f) { return static_cast<int>(f); }
// An unselected group (-1) becomes 0, since the clamp keeps the cast within the three values: -1
// gives 0, 2 stays 2, 5 would give 2.
FornecInstrumento instrumentoDe(int i) { return static_cast<FornecInstrumento>(std::clamp(i, 0, 2)); }
int indice(TipoSelo t) { return t == TipoSelo::Especial ? 0 : t == TipoSelo::Padrao ? 1 : -1; }
// Inverse of indice(TipoSelo): Especial is 0, Padrao is 1, and any other index, such as the -1 of
// an empty choice, is Nenhum. A state without a seal type thus survives being shown and read back.
TipoSelo seloDe(int i) { return i == 0 ? TipoSelo::Especial : i == 1 ? TipoSelo::Padrao : TipoSelo::Nenhum; }

} // namespace

TfAcesHoriz2::TfAcesHoriz2(ConjuntoEscopo* conjunto)
    : PaginaEscopo(conjunto, "fAcesHoriz2", QStringLiteral("Acessórios Horizontal - 2"))
{
    // The widgets must exist before liga() connects them; until montaTela() runs, the component
    // pointers are null.
    montaTela();
    liga();
    ui::dimensionaJanela(this, QSize(1340, 680));
    declaraNumeros(numeros(EstadoEscopo{}));
}

TfAcesHoriz1* TfAcesHoriz2::pagina1() const
{
    // The cast gives null when the set is gone, page 1 is gone, or the page there is of another
    // class, so callers test the result before using it.
    return conjunto_ ? qobject_cast<TfAcesHoriz1*>(conjunto_->pagina1.data()) : nullptr;
}

bool TfAcesHoriz2::modoProjeto() const
{
    // Asks about the session's current proposal number, which bPCQClick() also writes; the save
    // handler checks the number of the line being saved as well.
    return modoProjetista(sessao().Num_Proposta_Atual);
}

void TfAcesHoriz2::liga()
{
    // mostraTela() sets preenchendo_ while it fills the controls, so the signals it causes are not
    // taken for user choices. Without that test, painting the state would report changes back to
    // page 1 and could recurse.
    auto muda = [this](Mudanca m) {
        if (!preenchendo_)
            if (TfAcesHoriz1* p1 = pagina1())
                p1->mudou(m);
    };
    connect(rgVedacao, &ui::RadioGroup::itemIndexChanged, this, [muda] { muda(Mudanca::Vedacao); });
    connect(rgTipo_Selo, &ui::RadioGroup::itemIndexChanged, this, [muda] { muda(Mudanca::TipoSelo); });
    connect(cbExecucao_Gaxeta, &QComboBox::activated, this, [muda] { muda(Mudanca::ExecucaoGaxeta); });
    // Picking from the list and typing a value are separate signals, so both are wired. lineEdit()
    // is null for a combo that is not editable, so this list and the seal sheet list must stay
    // editable.
    connect(cbExecucao_Gaxeta->lineEdit(), &QLineEdit::editingFinished, this, [muda] { muda(Mudanca::ExecucaoGaxeta); });
    connect(cbFicha_Tec_Selo, &QComboBox::activated, this, [muda] { muda(Mudanca::FichaSelo); });
    connect(cbFicha_Tec_Selo->lineEdit(), &QLineEdit::editingFinished, this, [muda] { muda(Mudanca::FichaSelo); });

    // Tests and drawings: "Com" enables the button; "Sem" asks before deleting what the line has.
    const auto linha = [this]() -> std::optional<ChaveLinha> {
        TfAcesHoriz1* p1 = pagina1();
        if (!p1 || !p1->linhaCarregada())
            return std::nullopt;
        return p1->estado().linha.chave;
    };
    // The key is asked for through the function at the moment of the click, since the loaded line
    // changes during the page's life; with no line loaded it yields nullopt.
    ligaEscolhaSem(RadioGroup1, bPCQ, linha, &temTestes, &apagaTestes);
    ligaEscolhaSem(rgDesenhos, bDesenhos, linha, &temDesenhos, &apagaDesenhos);

    connect(bPCQ, &QPushButton::clicked, this, &TfAcesHoriz2::bPCQClick);
    connect(bDesenhos, &QPushButton::clicked, this, &TfAcesHoriz2::bDesenhosClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TfAcesHoriz2::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TfAcesHoriz2::BitBtn3Click);
    connect(btnSair, &QPushButton::clicked, this, &TfAcesHoriz2::btnSairClick);
    // Both save buttons share one handler and pass themselves, so that it can tell a plain save
    // from a save that goes on to the prices.
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(BitBtn5); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn5Click(BitBtn2); });
    connect(BitBtn7, &QPushButton::clicked, this, &TfAcesHoriz2::BitBtn7Click);
    ligaAjuda(btnAjuda);
}

void TfAcesHoriz2::leTela()
{
    TfAcesHoriz1* p1 = pagina1();
    if (!p1)
        return;
    // Writes straight into page 1's state. The packing text and the lists on offer are not read
    // back, because the page merely displays them.
    Pagina2& p = p1->estado().p2;
    // Index 1 is the mechanical seal; 0 and an empty choice (-1) both read as packing.
    p.vedacao = rgVedacao->itemIndex() == 1 ? Vedacao::SeloMecanico : Vedacao::Gaxeta;
    p.materialGaxeta = ui::valorDaLista(cbMaterial_Gaxeta);
    p.execucaoGaxeta = ui::valorDaLista(cbExecucao_Gaxeta);
    p.tipoSelo = seloDe(rgTipo_Selo->itemIndex());
    p.fichaTecSelo = ui::valorDaLista(cbFicha_Tec_Selo);
    p.fabricanteSelo = eFabricante_Selo->text();
    p.tipoSeloTexto = ui::valorDoCampo(eTipo_Selo);
    p.materialSelo = ui::valorDoCampo(eMaterial_Selo);
    p.codApiSelo = eCod_Api_Selo->text();
    p.planoApiSelo = ui::valorDoCampo(ePlano_Api_Selo);
    p.liqExtVedacao = cbxLiqExtVed->isChecked();
    p.vedacaoVazao = eVedacao_Vazao_Hor->text();
    p.vedacaoPressao = eVedacao_Pressao_Hor->text();
    p.liqRefrigVazao = eLiq_Refrig_Bomba_Vazao->text();
    p.liqRefrigPressao = eLiq_Refrig_Bomba_Pressao->text();
    p.manometro = instrumentoDe(RadioGroup4->itemIndex());
    p.manovacuometro = instrumentoDe(RadioGroup5->itemIndex());
    // "Com" is index 0 in these three groups, so "Sem" and an empty choice both read as false.
    p.supervisao = RadioGroup6->itemIndex() == 0;
    p.testes = RadioGroup1->itemIndex() == 0;
    p.desenhos = rgDesenhos->itemIndex() == 0;
    tela::leOutros(outros_, p.outros);
}

void TfAcesHoriz2::mostraTela()
{
    TfAcesHoriz1* p1 = pagina1();
    if (!p1)
        return;
    // Restores the previous value on every way out, including an exception, so a nested call does
    // not lift the guard of the outer one.
    const QScopedValueRollback<bool> r(preenchendo_, true);
    const EstadoEscopo& e = p1->estado();
    const Pagina2& p = e.p2;
    rgVedacao->setItemIndex(p.vedacao == Vedacao::SeloMecanico ? 1 : 0);
    tela::escolheGuardado(cbMaterial_Gaxeta, p.materialGaxeta);
    mostraLista(cbExecucao_Gaxeta, p.execucoes, p.execucaoGaxeta);
    ui::mostraValor(mTexto_Gaxeta, p.textoGaxeta);
    rgTipo_Selo->setItemIndex(indice(p.tipoSelo));
    mostraLista(cbFicha_Tec_Selo, p.fichas, p.fichaTecSelo);
    eFabricante_Selo->setText(p.fabricanteSelo);
    ui::mostraValor(eTipo_Selo, p.tipoSeloTexto);
    ui::mostraValor(eMaterial_Selo, p.materialSelo);
    eCod_Api_Selo->setText(p.codApiSelo);
    ui::mostraValor(ePlano_Api_Selo, p.planoApiSelo);
    cbxLiqExtVed->setChecked(p.liqExtVedacao);
    eVedacao_Vazao_Hor->setText(p.vedacaoVazao);
    eVedacao_Pressao_Hor->setText(p.vedacaoPressao);
    eLiq_Refrig_Bomba_Vazao->setText(p.liqRefrigVazao);
    eLiq_Refrig_Bomba_Pressao->setText(p.liqRefrigPressao);
    // The external liquids' figures in the units of the proposal's standard.
    const std::pair<const char*, const QString*> unidades[] = {
        {"lblVedacao_Vazao_Un", &e.linha.unidades.vazaoLiquido.legenda},
        {"lblVedacao_Pressao_Un", &e.linha.unidades.pressao.legenda},
        {"lblRefrig_Vazao_Un", &e.linha.unidades.vazaoLiquido.legenda},
        {"lblRefrig_Pressao_Un", &e.linha.unidades.pressao.legenda}};
    // The unit labels have no member, so they are found by the object names montaTela() gives
    // them; a name that no longer matches is skipped silently.
    for (const auto& [nome, legenda] : unidades)
        if (auto* l = findChild<QLabel*>(QLatin1String(nome)))
            ui::defineValor(l, *legenda);
    RadioGroup4->setItemIndex(indice(p.manometro));
    RadioGroup5->setItemIndex(indice(p.manovacuometro));
    RadioGroup6->setItemIndex(p.supervisao ? 0 : 1);
    RadioGroup1->setItemIndex(p.testes ? 0 : 1);
    rgDesenhos->setItemIndex(p.desenhos ? 0 : 1);
    tela::mostraOutros(outros_, p.outros, p.outrosOferecidos);

    // Habilitacao says what the current choices allow and Travas what is locked; a control guarded
    // by both needs the first true and the second false.
    const Habilitacao h = habilitacao(e);
    const Travas t = travas(e);
    rgVedacao->setEnabled(h.vedacao && !t.vedacao);
    habilita({cbMaterial_Gaxeta, cbExecucao_Gaxeta, mTexto_Gaxeta, lblMaterial_Gaxeta, lblExecucao_Gaxeta}, h.gaxeta);
    // Reaches every descendant of the seal box, radio buttons included, so the narrower rule for
    // the seal type has to come after this loop.
    for (QWidget* w : gbSelo->findChildren<QWidget*>())
        w->setEnabled(h.selo);
    rgTipo_Selo->setEnabled(h.selo && h.tipoSelo && !t.tipoSelo);
    // The loop above set each button on its own, so they are brought back in line with their
    // group: with h.selo true and t.tipoSelo true, the rest of the box is enabled but these
    // buttons are not.
    for (QRadioButton* b : rgTipo_Selo->findChildren<QRadioButton*>())
        b->setEnabled(rgTipo_Selo->isEnabled());
    RadioGroup1->setEnabled(h.testesDesenhos && !t.testesDesenhos);
    rgDesenhos->setEnabled(h.testesDesenhos && !t.testesDesenhos);
    bPCQ->setEnabled(h.pcq);
    bDesenhos->setEnabled(h.botaoDesenhos);
    bPCQ->setVisible(!t.testesDesenhos);
    bDesenhos->setVisible(!t.testesDesenhos);
    for (QPushButton* b : {BitBtn2, BitBtn7, btnSair})
        b->setVisible(!t.ocultaPrecoExcluirSair);
    const QString salvar = t.ocultaPrecoExcluirSair ? QStringLiteral("Finalizar") : QStringLiteral("&Gravar e Voltar");
    // The property holds the Portuguese source text, so the comparison still works when the
    // visible caption is a translation, and the caption is replaced just when the mode changes it.
    if (BitBtn5->property("vortiga_pt").toString() != salvar) {
        BitBtn5->setProperty("vortiga_pt", salvar);
        BitBtn5->setText(ui::tr_(salvar));
    }
}

void TfAcesHoriz2::aplicaModoProjeto()
{
    TfAcesHoriz1* p1 = pagina1();
    if (!p1 || !modoProjeto())
        return;
    try {
        aplicaProjetista(db::database(), p1->estado());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

void TfAcesHoriz2::ativada()
{
    TfAcesHoriz1* p1 = pagina1();
    if (!p1)
        return;
    // Entries still in the controls go into the state first; otherwise mostraTela() below would
    // overwrite them with older values.
    leTela();
    // The header of page 1.
    Edit22->setText(p1->numero());
    Edit19->setText(p1->versao());
    Edit21->setText(p1->linha());
    tela::copiaRotulos({lblCli, lblTag, lblQtd, lblMod, lblTam}, {p1->lblCli, p1->lblTag, p1->lblQtd, p1->lblMod, p1->lblTam});
    mostraTela();
    ui::Traduz_Form(this);
}

void TfAcesHoriz2::companheiroMudou(TipoCompanheiro tipo, bool com)
{
    TfAcesHoriz1* p1 = pagina1();
    if (!p1)
        return;
    // The two callbacks let the helper collect the page's entries and repaint it, without knowing
    // this class.
    aplicaCompanheiro(tipo, com, p1->estado().p2.testes, p1->estado().p2.desenhos, [this] { leTela(); }, [this] { mostraTela(); });
}

void TfAcesHoriz2::showEvent(QShowEvent* ev)
{
    QWidget::showEvent(ev);
    if (TfAcesHoriz1* p1 = pagina1()) {
        leTela();
        try {
            // Read again at each showing. If the query fails, the assignment does not happen and
            // the list already held stays in use.
            p1->estado().p2.outrosOferecidos = outrosAcessorios(db::database());
        } catch (const db::DbError& e) {
            ui::erro(this, e);
        }
        aplicaModoProjeto();
    }
    ativada();
}

void TfAcesHoriz2::volta(bool focoNoNumero)
{
    TfAcesHoriz1* p1 = pagina1();
    // True puts the focus on the proposal number, false on the proposal line; without page 1 the
    // target is null.
    voltaPara(p1, p1 ? (focoNoNumero ? p1->cbNum_Proposta : p1->cbLinha_Proposta) : nullptr);
}

void TfAcesHoriz2::zeraCampos()
{
    TfAcesHoriz1* p1 = pagina1();
    if (!p1)
        return;
    p1->leTela();
    leTela();
    try {
        zeraPagina2(db::database(), p1->estado());
    } catch (const db::DbError& e) {
        // The overload without a database still resets the page when the query fails, so the
        // choices of the old line do not linger.
        zeraPagina2(p1->estado());
        ui::erro(this, e);
    }
    // No line is loaded any more: the item is chosen again before "Próxima".
    p1->descarregaLinha();
    p1->mostraAmbas();
}

void TfAcesHoriz2::BitBtn1Click()
{
    // Keeps the choices in the shared state, not in the database, so they are there when the page
    // is opened again.
    leTela();
    ui::avisa(this, Mensagem("Os dados não estam Gravados."));
    volta(false);
}

void TfAcesHoriz2::BitBtn3Click()
{
    zeraCampos();
    volta(true);
}

void TfAcesHoriz2::btnSairClick()
{
    close();
}

void TfAcesHoriz2::bPCQClick()
{
    TfAcesHoriz1* p1 = pagina1();
    if (!p1 || !conjunto_ || !conjunto_->fPCQAX)
        return;
    Sessao& s = sessao();
    // The session carries the line to the tests page, so these values must be set before
    // mostraTestes().
    s.Num_Proposta_Atual = p1->numero();
    s.Versao_Proposta_Atual = p1->versao();
    s.Linha_Proposta_Atual = p1->linha();
    s.Qtd_Bombas_Atual = p1->lblQtd->text();
    s.Tag_Atual = p1->lblTag->text();
    mostraTestes();
}

void TfAcesHoriz2::bDesenhosClick()
{
    mostraDesenhos();
}

void TfAcesHoriz2::BitBtn5Click(QObject* botao)
{
    TfAcesHoriz1* p1 = pagina1();
    if (!p1)
        return;
    p1->leTela();
    leTela();
    // Works on a copy: the key and the other values stay as they were at the save, even after
    // zeraCampos() has reset the shared state.
    EstadoEscopo estado = p1->estado();
    // What the set read of the line, as its last action left it.
    estado.lido = lidoDoConjunto();
    const QString numero = estado.linha.chave.numero;
    const QString versao = estado.linha.chave.versao;
    const QSqlDatabase db = db::database();
    Gravacao g;
    try {
        g = grava(db, propostas::autorDaSessao(), estado);
        guardaLido(g.trocas.lido);
    } catch (const db::DbError& e) {
        mostraFalha(e); // nothing was written; the pages keep their choices
        return;
    }
    avisaGravacao(this, g);

    if (g.projetista || modoProjetista(numero)) {
        // The designer's road ends here; the drawing office gets the proposal when the setting says so.
        QPointer<ConjuntoEscopo> conjunto = conjunto_;
        // Messages from here on hang on page 1 rather than on this page.
        QWidget* pai = p1;
        if (exportaAoGravarAcessorios(carregaConfiguracaoLocal(), numero)) {
            try {
                const ResultadoExportacao r = ExportaDadosZUDI(db, numero, versao);
                if (!r.mensagem.isEmpty())
                    ui::informa(pai, Mensagem(r.mensagem));
            } catch (const db::DbError& e) {
                // A failed export is reported but does not undo the save, and the set is released
                // just the same.
                ui::erro(pai, e);
            }
        }
        // The QPointer becomes null if the set was destroyed while a message was open. Nothing of
        // this page is used after the release.
        if (conjunto)
            conjunto->liberaTodos();
        return;
    }
    // The price route leaves without resetting the pages. Any other sender, including the default
    // null, falls through to the plain save.
    if (botao == BitBtn2) {
        passaAosPrecos(estado.linha.chave);
        return;
    }
    zeraCampos();
    // Cleared after zeraCampos(), which has by then redrawn both pages.
    for (QLabel* l : {p1->lblQtd, p1->lblCli, p1->lblTag})
        ui::defineValor(l, QString());
    volta(false);
}

void TfAcesHoriz2::BitBtn7Click()
{
    TfAcesHoriz1* p1 = pagina1();
    if (!p1)
        return;
    if (!p1->linhaCarregada()) {
        ui::informa(this, Mensagem("DataSheet da Proposta Inexistente!"));
        return;
    }
    if (!ui::confirma(this, Mensagem("Confirma Exclusão?"), QStringLiteral("Atenção")))
        return;
    try {
        // Deletes by the key of the loaded line in page 1's state, not by what the header shows.
        // On failure the handler returns before the reset, so the pages keep their contents.
        const TrocasDaLinha trocas = exclui(db::database(), propostas::autorDaSessao(), p1->estado().linha.chave, lidoDaPagina(lidoDoConjunto()));
        guardaLido(trocas.lido);
        avisaTrocas(this, trocas);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    zeraCampos();
    for (QLabel* l : {p1->lblQtd, p1->lblCli, p1->lblTag})
        ui::defineValor(l, QString());
    volta(true);
}

} // namespace vortiga::escopo
