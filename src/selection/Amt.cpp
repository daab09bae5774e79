/*
 * Works out the total head of one proposal line and hands it back to the duty-point form. Showing
 * the form loads the stored installation, and its method decides whether pipe segments, a formula
 * or six typed points are in front. Metodo_Atual is the method as stored, while the radio group
 * may already show another; until that choice is saved, the stored rows are neither listed nor
 * calculated with. The segment methods recompute the head from stored components plus Hgeo, so
 * Hgeo must be up to date before Calculo runs. Leaving with btnSairClick converts the head to one
 * pump and the chosen units.
 */
#include "selection/Amt.h"

#include "curves/Associacao.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "selection/CurvaPerdaC.h"
#include "selection/SelecaoEquip.h"
#include "text/Numero.h"
#include "text/Texto.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "units/Unidades.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace vortiga::selecao {

using namespace hidraulica;

namespace {

// A figure the form shows (a level, a coefficient, a head): `digitos` significant digits, in the
// interface language's number format.
QString geral(double valor, int digitos = 15)
{
    // The comma in the text from numeroGeral is swapped for the interface's decimal separator:
    // "12,5" is shown as "12.5" where that separator is a point.
    return numeroGeral(valor, digitos).replace(QLatin1Char(','), numero::separadores().decimal);
}

// A figure shown by this form or the duty-point form, as the one reader reads it; nothing when it
// does not read or is empty.
std::optional<double> lido(const QString& texto, const numero::Campo& campo = numero::Campo::comSinal())
{
    return numero::le(texto, campo).valor;
}

// The duty flow shown (m3/h): a number from 0 up to what the system curves take.
std::optional<double> vazaoLida(const QString& texto)
{
    const std::optional<double> q = lido(texto, numero::Campo::decimal());
    // The limit itself is accepted. A flow above it gives the same empty result as text that does
    // not read, so callers have one case to handle.
    if (!q || *q > kVazaoMaxima)
        return std::nullopt;
    return q;
}

// While alive, the form's own writes run no change rules; the previous state comes back after.
class Carregando {
public:
    // The old state is remembered because guards nest: FormShow holds one while rgMetodoClick
    // calls preencheDiametros, which opens another. When the inner guard ends, the flag goes back
    // to true, not false, and the rest of the loading stays covered.
    explicit Carregando(bool& flag) : flag_(flag), antes_(flag) { flag_ = true; }
    ~Carregando() { flag_ = antes_; }
    // A copy would put the old state back in its own destructor, ending the protection while the
    // first guard is still in scope.
    Carregando(const Carregando&) = delete;
    Carregando& operator=(const Carregando&) = delete;

private:
    // Held by reference, so the flag has to outlive the guard; here it is a member of the form and
    // the guards are locals of its methods.
    bool& flag_;
    bool antes_;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Helpers

template <class F> bool TfAmt::protegido(F&& f)
{
    // Catches database errors alone; any other exception passes through to the caller. What f did
    // before the throw is not undone, so callers that go on to change the form's state test the
    // result first.
    try {
        f();
        return true;
    } catch (const db::DbError& e) {
        mostraErro(e);
        return false;
    }
}

void TfAmt::mostraErro(const db::DbError& e)
{
    // The error arrives as its base type, so the two special kinds are looked for before the
    // general message. For a failed write the message template is translated first and filled in
    // afterwards, which keeps its inserted values out of the translation lookup.
    if (const auto* g = dynamic_cast<const FalhaGravacao*>(&e))
        ui::erro(this, g->mensagem(ui::tr_(g->modelo)));
    else if (const auto* r = dynamic_cast<const propostas::AlteracaoRecusada*>(&e))
        ui::erro(this, r->aviso());
    else
        ui::erro(this, e);
}

void TfAmt::mostraErroExpressao(const ErroExpressao& e)
{
    ui::erro(this, e.mensagem(ui::tr_(e.modelo)));
    dbmFormula->setFocus(Qt::OtherFocusReason);
    if (e.posicao > 0) {
        // Puts the cursor where the fault was found (positions count the joined lines).
        QTextCursor c = dbmFormula->textCursor();
        const QString texto = dbmFormula->toPlainText();
        // Positions start at 1 and skip line breaks, while the cursor position counts them. With
        // "ab", a line break, "cd" and position 4, three characters are passed (a, b, c), the
        // break is stepped over without counting, and i ends at 4, just before the d.
        int alvo = e.posicao - 1, i = 0;
        for (; i < texto.size() && alvo > 0; ++i)
            if (texto[i] != QLatin1Char('\n') && texto[i] != QLatin1Char('\r'))
                --alvo;
        c.setPosition(qMin(i, int(texto.size())));
        dbmFormula->setTextCursor(c);
    }
}

void TfAmt::falha(QWidget* campo, const QString& mensagem)
{
    ui::erro(this, mensagem);
    if (campo) {
        if (auto* rg = qobject_cast<ui::RadioGroup*>(campo)) {
            // A radio group is focused through one of its buttons: the chosen one, or the first
            // when nothing is chosen and the index is negative.
            const int i = rg->itemIndex();
            if (rg->botao(i < 0 ? 0 : i))
                rg->botao(i < 0 ? 0 : i)->setFocus(Qt::OtherFocusReason);
        } else {
            campo->setFocus(Qt::OtherFocusReason);
        }
    }
}

TfSelecaoEquip* TfAmt::selecao() const
{
    // The result can be null, without a context or without the duty-point form, so each caller
    // tests it before use.
    return contexto_ ? contexto_->fSelecaoEquip.data() : nullptr;
}

// Loading code passes false, since a missing key then just means there is nothing to show. Actions
// of the user pass true, so that the refusal is explained.
std::optional<ChaveLinha> TfAmt::chave(bool avisar)
{
    TfSelecaoEquip* s = selecao();
    const ChaveLinha c = s ? s->chaveLinha() : ChaveLinha{};
    if (!c.valida()) {
        if (avisar)
            ui::erro(this, QStringLiteral("Proposta, revisão e item do formulário de seleção são obrigatórios."));
        return std::nullopt;
    }
    return c;
}

std::optional<double> TfAmt::vazaoServico(bool avisar)
{
    // Reads the flow as this form shows it, already converted to m3/h for the whole system, and
    // not the field of the duty-point form, which may be in another unit or for one pump.
    const std::optional<double> q = vazaoLida(eVazao->text());
    if (!q && avisar)
        ui::erro(this, QStringLiteral("Vazão do ponto de trabalho inválida: informe a vazão (m3/h) no formulário de seleção."));
    return q;
}

std::optional<int> TfAmt::segmentoAtual() const
{
    // The text of the combo is read rather than its chosen item, so a new segment number can be
    // typed before it has any row. Empty or unreadable text gives nothing.
    const numero::Leitura l = ui::leituraNumero(cbSegmento->lineEdit());
    if (!l.lido() || !l.valor)
        return std::nullopt;
    return int(*l.valor);
}

std::optional<double> TfAmt::diametroAtual() const
{
    if (cbDiametro->currentIndex() < 0)
        return std::nullopt;
    bool ok = false;
    // The number comes from the item's data and not from its caption, so it does not depend on the
    // decimal separator or on the rounding of the text shown.
    const double d = cbDiametro->currentData().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return d;
}

QString TfAmt::tipoAtual() const
{
    // The data holds the type's code, compared with "A" elsewhere. The caption cannot serve for
    // that, because FormActivate rewrites it in the interface language.
    return cbTipo->currentIndex() < 0 ? QString() : cbTipo->currentData().toString();
}

bool TfAmt::painelComponentesAberto() const
{
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // form around it is not on screen, even with the panel open.
    return !pComponentes->isHidden();
}

void TfAmt::modoTravado()
{
    // Once an installation is stored, its method and levels are locked, and btnAlterar is the way
    // back to editing through modoEntrada. The two methods must handle the same widgets, or a
    // field would stay locked or open.
    btnGravar->setEnabled(false);
    btnAlterar->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{rgMetodo, eDesnivel_Recalque, eDesnivel_Succao, rgTipo_Desnivel_Succao})
        w->setEnabled(false);
}

void TfAmt::modoEntrada()
{
    btnGravar->setEnabled(true);
    btnAlterar->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{rgMetodo, eDesnivel_Recalque, eDesnivel_Succao, rgTipo_Desnivel_Succao})
        w->setEnabled(true);
}

void TfAmt::preencheDiametros()
{
    const QString anterior = cbDiametro->currentText();
    // The list is read before the combo is cleared, so a database error leaves the old entries in
    // place. For the formula and typed-point methods it stays empty and the combo ends up empty
    // too.
    std::vector<double> lista;
    if (rgMetodo->itemIndex() == MetodoTabela)
        lista = diametrosTabela(db::database());
    else if (rgMetodo->itemIndex() == MetodoHazenWilliams)
        lista = diametrosHazenWilliams(db::database());
    const Carregando guarda(carregando_);
    cbDiametro->clear();
    for (double d : lista)
        cbDiametro->addItem(geral(d), d);
    // The previous choice is kept when the new method lists the same text. Otherwise findText
    // gives -1 and no diameter is chosen, instead of the first entry being taken silently.
    cbDiametro->setCurrentIndex(cbDiametro->findText(anterior));
}

void TfAmt::selecionaDiametro(double diametro)
{
    int i = -1;
    // Compared with a tolerance of 1e-9 because the stored diameter and the catalogue's are
    // doubles from different reads. If two entries matched, the last one would win.
    for (int k = 0; k < cbDiametro->count(); ++k)
        if (std::fabs(cbDiametro->itemData(k).toDouble() - diametro) < 1e-9)
            i = k;
    if (i < 0) {
        // A diameter the catalogue no longer lists is still the segment's.
        cbDiametro->addItem(geral(diametro), diametro);
        i = cbDiametro->count() - 1;
    }
    cbDiametro->setCurrentIndex(i);
}

void TfAmt::preencheSegmentos()
{
    const QString atual = cbSegmento->currentText();
    const Carregando guarda(carregando_);
    cbSegmento->clear();
    if (const auto c = chave(false))
        for (int s : segmentos(db::database(), *c))
            cbSegmento->addItem(QString::number(s));
    // Adding to an empty combo selects its first item, so the choice is removed and the typed text
    // put back last. A segment the user just typed therefore survives the refill even when it has
    // no rows.
    cbSegmento->setCurrentIndex(-1);
    cbSegmento->setEditText(atual);
}

void TfAmt::mostraSegmentos(bool visivel)
{
    gbSegmentos->setVisible(visivel);
    // Enabled on each call because posicionaFormula disables the group for typed points; without
    // this, going back to a segment method would show it greyed out.
    gbSegmentos->setEnabled(true);
}

void TfAmt::habilitaSegmentos(bool habilita)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cbSegmento, btnComponentes, dbgListaComp})
        w->setEnabled(habilita);
    // The diameter is switched off here but not on again: whether it may be edited depends on the
    // segment having rows, which diametroDoSegmento and mostraDadosGravados decide.
    if (!habilita)
        cbDiametro->setEnabled(false);
}

// Method F: the panel takes the place of the segment group, full width. Method C: it takes the
// place of the picture, in the right half.
void TfAmt::posicionaFormula(bool larguraToda)
{
    // The panel may be in either layout, or in neither, so it is taken out of both; removing a
    // widget that a layout does not hold has no effect.
    meio_->removeWidget(pFormula);
    direita_->removeWidget(pFormula);
    if (larguraToda) {
        meio_->addWidget(pFormula, 1);
        pInstalacaoTipica->setVisible(true);
        mostraSegmentos(false);
    } else {
        direita_->addWidget(pFormula, 1);
        pInstalacaoTipica->setVisible(false);
        // The order matters: mostraSegmentos enables the group, so disabling it has to come
        // afterwards.
        mostraSegmentos(true);
        gbSegmentos->setEnabled(false); // typed points have no segments
    }
    pFormula->setVisible(true);
}

void TfAmt::limpaPontos()
{
    for (int i = 0; i < 6; ++i) {
        eQ_Perda[i]->clear();
        eH_Perda[i]->clear();
    }
}

void TfAmt::mostraPontos(const std::vector<PontoSistema>& pontos)
{
    limpaPontos();
    // Fewer than six points leave the remaining fields empty, and points beyond the sixth are not
    // shown.
    for (size_t n = 0; n < pontos.size() && n < 6; ++n) {
        eQ_Perda[n]->setText(QString::number(pontos[n].vazao));
        eH_Perda[n]->setText(geral(pontos[n].altura, 7));
    }
}

void TfAmt::mostraCurva(const CurvaSistema& curva)
{
    mostraPontos(std::vector<PontoSistema>(curva.begin(), curva.end()));
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void TfAmt::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Loading again then would discard what was typed and not saved.
    if (!e->spontaneous()) {
        FormShow();
        FormActivate();
    }
}

void TfAmt::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The event also arrives when the window loses activation; the test restricts the work to
    // gaining it, when captions are translated again in case the language changed meanwhile.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TfAmt::closeEvent(QCloseEvent* e)
{
    e->accept(); // hidden, not freed; the duty-point form's head stays as it is
}

// Loads the line shown on the duty-point form.
void TfAmt::FormShow()
{
    protegido([&] {
        {
            const Carregando guarda(carregando_);
            if (TfSelecaoEquip* s = selecao())
                eVazao->setText(vazaoDoPontoDeTrabalho(*s));
            // The state is cleared before the database is read. If the read fails, the form counts
            // as having no installation and no method, instead of treating the previous line's
            // method as this line's.
            temInstalacao_ = false;
            Metodo_Atual = MetodoNenhum;
            metodoConfirmado_ = MetodoNenhum; // a change not saved is dropped
            limpaAmt();
            ui::defineLegenda(lPerda_Segmento, QString());
            pComponentes->setVisible(false);
            habilitaSegmentos(true);

            const std::optional<ChaveLinha> c = chave(false);
            lidoInstalacao_.reset();
            std::optional<InstalacaoPerda> inst;
            if (c) {
                hidraulica::InstalacaoLida lida = leInstalacaoLida(db::database(), *c);
                inst = std::move(lida.instalacao);
                // Kept until the next save, which passes it back so that a change made by someone
                // else in between can be detected.
                lidoInstalacao_ = std::move(lida.lido);
            }
            if (inst) {
                temInstalacao_ = true;
                eDesnivel_Succao->setText(geral(inst->desnivelSuccao));
                rgTipo_Desnivel_Succao->setItemIndex(inst->tipoDesnivelSuccao == QLatin1String("P") ? 0 : 1);
                eDesnivel_Recalque->setText(geral(inst->desnivelRecalque));
                const int m = indiceMetodo(inst->metodo);
                if (m >= 0)
                    rgMetodo->setItemIndex(m);
                // Taken from the group after it was set, so both agree and no method change counts
                // as pending. rgMetodoClick needs that: with a pending change CheckFormula would
                // show an empty formula or empty points.
                Metodo_Atual = rgMetodo->itemIndex();
                rgMetodoClick();
                modoTravado();
            } else {
                modoEntrada();
                pFormula->setVisible(false);
                pInstalacaoTipica->setVisible(true);
                mostraSegmentos(true);
                // Without an installation the group keeps whatever choice it had. The segment
                // methods get their diameters at once, while the formula and point panels wait for
                // a save, since CheckFormula returns early.
                if (rgMetodo->itemIndex() == MetodoTabela || rgMetodo->itemIndex() == MetodoHazenWilliams)
                    preencheDiametros();
            }
            // Computes Hgeo from the levels just loaded. It has to run before mostraDadosGravados,
            // whose Calculo adds the static head to the losses.
            eDesnivel_RecalqueChange();
        }
        mostraDadosGravados();
    });
    if (temInstalacao_)
        btnSair->setFocus(Qt::OtherFocusReason);
    else if (rgMetodo->botao(qMax(0, rgMetodo->itemIndex())))
        rgMetodo->botao(qMax(0, rgMetodo->itemIndex()))->setFocus(Qt::OtherFocusReason);
}

void TfAmt::mostraDadosGravados()
{
    std::vector<ComponentePerda> linha;
    {
        const Carregando guarda(carregando_);
        cbSegmento->clear();
        cbSegmento->setEditText(QString());
        if (const std::optional<ChaveLinha> c = chave(false)) {
            linha = carregaComponentes(db::database(), *c);
            for (int s : segmentosDe(linha))
                cbSegmento->addItem(QString::number(s));
        }
        cbDiametro->setEnabled(true);
        if (!linha.empty()) {
            cbSegmento->setCurrentIndex(0);
            // The first segment listed and the first row's diameter are taken to belong together,
            // so segmentosDe must keep the order in which carregaComponentes returns the rows.
            selecionaDiametro(linha.front().diametro);
            // A segment that already has components keeps their diameter, so it cannot be changed
            // here; a segment without rows leaves the field open.
            cbDiametro->setEnabled(false);
        } else {
            cbSegmento->setCurrentIndex(-1);
        }
    }
    ListaComp();
    // With no components nothing is calculated, so amtCalculada_ stays false and leaving the form
    // does not overwrite the head on the duty-point form.
    if (!linha.empty())
        Calculo();
    restauraAmt();
}

void TfAmt::FormActivate()
{
    // The captions of cbTipo are set item by item, without refilling the combo, so the current
    // choice and the code behind each item are kept.
    ui::Traduz_Form(this);
    cbTipo->setItemText(0, ui::tr_(kTipoAcessorio));
    cbTipo->setItemText(1, ui::tr_(kTipoTubulacao));
}

namespace {
// Factors of the unit standard chosen on the duty-point form (1 when it cannot be read).
Fatores_Unidade fatoresDoPontoDeTrabalho(const TfSelecaoEquip& s)
{
    try {
        // Both factors must be positive, otherwise the pair is dropped and 1 and 1 are used, which
        // treats the figures as m3/h and metres. A database error ends the same way, without a
        // message.
        if (const auto p = Carga_Padrao_Unitario(db::database(), s.cbNome_Padrao_Unitario->currentText()))
            if (p->fatores.Q_Fator > 0 && p->fatores.H_Fator > 0)
                return p->fatores;
    } catch (const db::DbError&) {
    }
    Fatores_Unidade f;
    f.Q_Fator = f.H_Fator = 1;
    return f;
}

// The pumps the duty point is that of: with an association the duty point is one pump's, while
// this form works on the whole system. Nothing when an association is chosen and its number of
// pumps is not a whole number of at least 1.
struct AssociacaoPonto {
    // The defaults describe one pump on its own, which is also what vazaoDoPontoDeTrabalho falls
    // back on when the number of pumps does not read.
    curvas::TipoAssociacao tipo = curvas::TipoAssociacao::Nenhuma;
    int n = 1;
};
std::optional<AssociacaoPonto> associacaoDoPontoDeTrabalho(const TfSelecaoEquip& s)
{
    const int i = s.rgTipoAssoc->itemIndex();
    AssociacaoPonto a;
    a.tipo = i == 1 ? curvas::TipoAssociacao::Serie : i == 2 ? curvas::TipoAssociacao::Paralelo : curvas::TipoAssociacao::Nenhuma;
    // Without an association the number of pumps is not looked at, so a leftover or invalid figure
    // in that field does no harm.
    if (a.tipo == curvas::TipoAssociacao::Nenhuma)
        return a;
    const std::optional<double> n = lido(s.eQtdAssoc->text(), numero::Campo::inteiro().entre(1, 999));
    if (!n)
        return std::nullopt;
    a.n = int(*n);
    return a;
}
} // namespace

// The total-head form works on the system in m3/h and metres: the duty flow typed in the unit
// standard's flow unit is shown here in m3/h, and with pumps in parallel it is the flow of all of
// them (in series each pump carries the whole flow).
QString TfAmt::vazaoDoPontoDeTrabalho(const TfSelecaoEquip& s) const
{
    const QString typed = s.eVazao->text();
    const double fator = fatoresDoPontoDeTrabalho(s).Q_Fator;
    const std::optional<double> q = vazaoLida(typed);
    const AssociacaoPonto a = associacaoDoPontoDeTrabalho(s).value_or(AssociacaoPonto{});
    // Unreadable text is shown as typed, so the user sees the same entry here, and it is refused
    // later by whatever action needs the flow.
    if (!q)
        return typed;
    // With a factor of 1, a typed flow of 50 and two pumps in parallel, the system flow is 100;
    // with the same pumps in series it stays 50.
    const double sistema = curvas::pontoAssociado({paraBase(*q, fator), 0.0}, a.tipo, a.n).x;
    if (fator == 1.0 && sistema == *q)
        return numero::mostra(*q);
    return geral(sistema, 7);
}

void TfAmt::btnSairClick()
{
    // Only a head the form computed goes back; without one the duty-point form keeps its head. A
    // head computed for a flow the duty point no longer has is not its head either.
    TfSelecaoEquip* s = selecao();
    // The flag is needed besides the text: it is set by mostraAmt and dropped by limpaAmt, so a
    // head left over from another line or method is not sent back. Without a duty-point form the
    // window just closes.
    const bool calculada = s && amtCalculada_ && !eAmt->text().trimmed().isEmpty();
    const std::optional<AssociacaoPonto> a = s ? associacaoDoPontoDeTrabalho(*s) : std::nullopt;
    // The two texts can be compared because the same function wrote eVazao when the form was
    // shown. A new flow, another unit factor or a different association usually changes the text,
    // and the old head is then held back.
    if (calculada && vazaoDoPontoDeTrabalho(*s) != eVazao->text()) {
        ui::avisa(this, QStringLiteral("A vazão do ponto de trabalho mudou depois do cálculo: a altura manométrica "
                                       "calculada não foi levada ao ponto de trabalho."));
    } else if (calculada && !a) {
        ui::avisa(this, QStringLiteral("Número de bombas associadas inválido: a altura manométrica calculada não foi "
                                       "levada ao ponto de trabalho."));
    } else if (calculada) {
        // The total head (metres) of the system goes back as the head of one pump (in series each
        // pump lifts its share), in the unit standard's head unit.
        QString amt = eAmt->text();
        const double fator = fatoresDoPontoDeTrabalho(*s).H_Fator;
        if (const std::optional<double> h = lido(amt)) {
            // A system head of 60 m with three pumps in series goes back as 20 m for each pump; in
            // parallel it goes back as 60 m.
            const double porBomba = curvas::pontoPorBomba({0.0, *h}, a->tipo, a->n).y;
            // When neither the unit nor the number of pumps changes the figure, the text shown is
            // passed on unchanged, which avoids rounding it again to seven digits.
            if (fator != 1.0 || porBomba != *h)
                amt = geral(daBase(porBomba, fator), 7);
        }
        s->eAlt_Manom->setText(amt);
        // Setting the text does not count as leaving the field, so the duty-point form's own
        // handling of a new head is called explicitly.
        s->eAlt_ManomExit();
    }
    close();
}

void TfAmt::mostraAmt(const QString& texto)
{
    // The text and the flag change together. A head written straight into eAmt would not be
    // recognised by btnSairClick as a calculated one.
    eAmt->setText(texto);
    amtCalculada_ = true;
}

void TfAmt::limpaAmt()
{
    eAmt->clear();
    amtCalculada_ = false;
}

// The total head of a formula or of typed points is not recomputed by Calculo: on show it is
// taken from what is stored for the line.
void TfAmt::restauraAmt()
{
    if (!temInstalacao_)
        return;
    const std::optional<ChaveLinha> c = chave(false);
    if (!c)
        return;
    const std::optional<double> q = vazaoLida(eVazao->text());
    // A formula's head depends on the flow, so it is looked up for the flow now shown, and nothing
    // is restored when that flow does not read.
    if (Metodo_Atual == MetodoFormula && q) {
        if (const std::optional<double> h = amtGravada(db::database(), *c, MetodoFormula, *q))
            mostraAmt(geral(*h));
    } else if (Metodo_Atual == MetodoCoordenadas) {
        // The typed points' head does not depend on the flow.
        if (const std::optional<double> h = amtGravada(db::database(), *c, MetodoCoordenadas, q.value_or(0.0)))
            mostraAmt(geral(*h, 7));
    }
}

// ---------------------------------------------------------------------------------------------
// Static head

void TfAmt::eDesnivel_RecalqueChange()
{
    const QString dr = eDesnivel_Recalque->text();
    const QString ds = eDesnivel_Succao->text();
    ui::defineLegenda(lDr, QStringLiteral("Dr = ") + dr);
    ui::defineLegenda(lDs, QStringLiteral("Ds = ") + ds);
    const int tipo = rgTipo_Desnivel_Succao->itemIndex();
    if (dr.isEmpty() || ds.isEmpty() || tipo < 0) {
        ui::defineLegenda(lHgeo, QStringLiteral("Hgeo = "));
        return;
    }
    // Read without raising a message, so a figure that is only half typed blanks the Hgeo caption
    // instead of interrupting the user.
    const std::optional<double> r = ui::leituraNumero(eDesnivel_Recalque).valor;
    const std::optional<double> s = ui::leituraNumero(eDesnivel_Succao).valor;
    if (!r || !s) {
        ui::defineLegenda(lHgeo, QStringLiteral("Hgeo = "));
        return;
    }
    Hgeo = alturaGeometrica(*r, *s, tipo == 0);
    ui::defineLegenda(lHgeo, QStringLiteral("Hgeo = ") + geral(Hgeo, 7));
}

// ---------------------------------------------------------------------------------------------
// Installation data

void TfAmt::btnGravarClick()
{
    // The checks run from the method down to the key and stop at the first failure, with the focus
    // on the field concerned. Nothing is written before all of them have passed.
    const int metodo = rgMetodo->itemIndex();
    if (metodo < 0)
        return falha(rgMetodo, QStringLiteral("Método de cálculo obrigatório."));
    if (eDesnivel_Recalque->text().trimmed().isEmpty())
        return falha(eDesnivel_Recalque, QStringLiteral("Desnível de recalque obrigatório."));
    if (eDesnivel_Succao->text().trimmed().isEmpty())
        return falha(eDesnivel_Succao, QStringLiteral("Desnível de sucção obrigatório."));
    if (rgTipo_Desnivel_Succao->itemIndex() < 0)
        return falha(rgTipo_Desnivel_Succao, QStringLiteral("Tipo de desnível de sucção obrigatório."));
    const std::optional<double> dr = ui::leValor(eDesnivel_Recalque);
    if (!dr)
        return;
    const std::optional<double> ds = ui::leValor(eDesnivel_Succao);
    if (!ds)
        return;
    const std::optional<ChaveLinha> c = chave(true);
    if (!c)
        return;
    // A change of method not yet confirmed is confirmed now; refused, nothing is saved.
    const bool mudaMetodo = Metodo_Atual != MetodoNenhum && metodo != Metodo_Atual;
    if (mudaMetodo && metodoConfirmado_ != metodo) {
        rgMetodoExit();
        // A refusal in rgMetodoExit puts the stored method back in the group and leaves the new
        // one unconfirmed, so either sign ends the save.
        if (metodoConfirmado_ != metodo || rgMetodo->itemIndex() != metodo)
            return;
    }
    InstalacaoPerda inst;
    inst.desnivelSuccao = *ds;
    inst.tipoDesnivelSuccao = rgTipo_Desnivel_Succao->itemIndex() == 0 ? QStringLiteral("P") : QStringLiteral("N");
    inst.desnivelRecalque = *dr;
    inst.metodo = letraMetodo(metodo);
    // With another method, the old method's rows are deleted by the same save.
    // Refused when another save changed the row since the form read it: the fields keep what was typed.
    if (!protegido([&] {
            // The save returns the row as it now stands, and a second save without reopening the
            // form is compared with that. When no row was read before, an empty record is passed.
            // If the save throws, the assignment does not happen and the earlier record is kept.
            lidoInstalacao_ = gravaInstalacao(db::database(), propostas::autorDaSessao(), *c, inst,
                                              lidoInstalacao_.value_or(db::RegistroLido{}));
        }))
        return;
    temInstalacao_ = true;
    // Updated before CheckFormula, which compares it with the group: with the old value the change
    // would still look pending and the stored formula or points would not be loaded.
    Metodo_Atual = metodo;
    metodoConfirmado_ = MetodoNenhum;
    protegido([&] { CheckFormula(); });
    modoTravado();
    // Comes after CheckFormula because that method moves the focus to the formula or to the first
    // point.
    btnSair->setFocus(Qt::OtherFocusReason);
    // The new static head reaches the total head of the component methods at once.
    if ((Metodo_Atual == MetodoTabela || Metodo_Atual == MetodoHazenWilliams) && cbSegmento->count() > 0)
        Calculo();
}

void TfAmt::btnAlterarClick()
{
    modoEntrada();
}

// ---------------------------------------------------------------------------------------------
// Method

void TfAmt::rgMetodoClick()
{
    protegido([&] {
        // Only rearranges the panels for the method chosen. Metodo_Atual is left alone, so the
        // choice can still be refused in rgMetodoExit or dropped by reopening the form.
        const int m = rgMetodo->itemIndex();
        if (m == MetodoTabela || m == MetodoHazenWilliams) {
            preencheDiametros();
            pFormula->setVisible(false);
            pInstalacaoTipica->setVisible(true);
            mostraSegmentos(true);
        } else if (m == MetodoFormula || m == MetodoCoordenadas) {
            CheckFormula();
        }
    });
}

// Leaving the method group with another method than the stored one: confirmed, the new method's
// panels are shown empty and the change waits for the save, which deletes the old method's rows;
// refused, the stored method is chosen again. Nothing is deleted here.
void TfAmt::rgMetodoExit()
{
    // The question box takes the focus away, which can bring control back here while it is still
    // open; the flag prevents a second question on top of the first.
    static bool perguntando = false;
    const int novo = rgMetodo->itemIndex();
    if (perguntando || Metodo_Atual == MetodoNenhum || novo < 0)
        return;
    if (novo == Metodo_Atual) {
        if (metodoConfirmado_ != MetodoNenhum) {
            // Back to the stored method: its rows are shown again.
            metodoConfirmado_ = MetodoNenhum;
            rgMetodoClick();
            protegido([&] { mostraDadosGravados(); });
        }
        return;
    }
    // A choice already confirmed is not asked about again on each exit from the group. Picking a
    // third method is asked about, because it differs from both the stored and the confirmed one.
    if (novo == metodoConfirmado_)
        return;
    perguntando = true;
    const bool sim = ui::confirma(this, QStringLiteral("Confirma mudança do MÉTODO DE CÁLCULO ?"));
    perguntando = false;
    if (sim) {
        metodoConfirmado_ = novo;
        // What the old method showed does not belong to the new one.
        {
            const Carregando guarda(carregando_);
            cbSegmento->clear();
            cbSegmento->setEditText(QString());
            dbmFormula->clear();
        }
        limpaPontos();
        dbgListaComp->setRowCount(0);
        ui::defineLegenda(lPerda_Segmento, QString());
        limpaAmt();
        cbDiametro->setEnabled(true);
        // Runs after the clearing, so the new method's panels are built on empty fields. The
        // stored method has not changed yet, so CheckFormula sees a pending change and loads none
        // of the old rows.
        rgMetodoClick();
        return;
    }
    {
        const Carregando guarda(carregando_);
        rgMetodo->setItemIndex(Metodo_Atual);
    }
    // The group was set back under the guard, so its panels are put back by this direct call.
    rgMetodoClick();
    // An earlier confirmed change had emptied the fields, so the stored rows are loaded again. If
    // nothing had been confirmed, they were never cleared and no reload is needed.
    if (metodoConfirmado_ != MetodoNenhum) {
        metodoConfirmado_ = MetodoNenhum;
        protegido([&] { mostraDadosGravados(); });
    }
}

bool TfAmt::mudancaDeMetodoPendente() const
{
    // With no stored method there is nothing to conflict with, so a first choice does not count as
    // a change.
    return Metodo_Atual != MetodoNenhum && rgMetodo->itemIndex() >= 0 && rgMetodo->itemIndex() != Metodo_Atual;
}

// The rows of a method can only be entered once the method is saved.
bool TfAmt::recusaSeMetodoPendente()
{
    if (!mudancaDeMetodoPendente())
        return false;
    falha(btnGravar, QStringLiteral("Grave a instalação com o novo método de cálculo antes de continuar."));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Segments

void TfAmt::diametroDoSegmento()
{
    // Opened first and locked again if the segment has rows. A new segment, an unreadable one or a
    // failed read therefore leaves the diameter free to choose.
    cbDiametro->setEnabled(true);
    const std::optional<ChaveLinha> c = chave(false);
    const std::optional<int> s = segmentoAtual();
    if (c && s)
        protegido([&] {
            const std::vector<ComponentePerda> linhas = carregaComponentes(db::database(), *c, *s);
            if (!linhas.empty()) {
                const Carregando guarda(carregando_);
                selecionaDiametro(linhas.front().diametro);
                cbDiametro->setEnabled(false);
            }
        });
}

void TfAmt::cbSegmentoChange()
{
    diametroDoSegmento();
    ListaComp();
    Calculo();
}

void TfAmt::ListaComp()
{
    // Emptied before any test, so an early return shows an empty grid instead of the previous
    // segment's rows.
    dbgListaComp->setRowCount(0);
    const std::optional<ChaveLinha> c = chave(false);
    const std::optional<int> s = segmentoAtual();
    if (!c || !s || mudancaDeMetodoPendente())
        return;
    protegido([&] {
        const std::vector<ComponentePerda> linhas = carregaComponentes(db::database(), *c, *s);
        dbgListaComp->setRowCount(static_cast<int>(linhas.size()));
        for (int r = 0; r < static_cast<int>(linhas.size()); ++r) {
            const ComponentePerda& k = linhas[static_cast<size_t>(r)];
            const QString textos[] = {k.componente, QString::number(k.quantidade),
                                      k.coeficiente ? geral(*k.coeficiente) : QString(),
                                      k.comprEquiv ? geral(*k.comprEquiv) : QString()};
            for (int col = 0; col < 4; ++col) {
                auto* item = new QTableWidgetItem(textos[col]);
                if (col > 0)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                dbgListaComp->setItem(r, col, item);
            }
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Component panel

void TfAmt::btnComponentesClick()
{
    if (recusaSeMetodoPendente())
        return;
    // The stored method is tested, not the one in the group, so a first installation must be saved
    // before components can be entered.
    if (Metodo_Atual != MetodoTabela && Metodo_Atual != MetodoHazenWilliams)
        return falha(rgMetodo, QStringLiteral("Grave a instalação com o método \"Tabela de Perdas de Carga WQB\" ou "
                                              "\"Hazen-Willians\" antes de informar os componentes."));
    if (cbSegmento->currentText().trimmed().isEmpty())
        return falha(cbSegmento, QStringLiteral("Segmento obrigatório."));
    // A segment typed that does not read is refused by name, with the reason.
    if (!ui::leNumero(cbSegmento->lineEdit()) || !segmentoAtual())
        return;
    if (!diametroAtual())
        return falha(cbDiametro, QStringLiteral("Diametro do segmento obrigatório."));
    if (!chave(true))
        return;
    TelaCompInic();
}

void TfAmt::TelaCompInic()
{
    {
        // Resetting the type under the guard keeps cbTipoChange from running in the middle of the
        // setup; the panel's fields are reset explicitly below.
        const Carregando guarda(carregando_);
        cbComponente->clear();
        cbTipo->setCurrentIndex(-1);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lQuant, eQuantidade, lUnidq, lCoef, eCoeficiente, lCompr_equiv, eCompr_Equiv,
                                                      lUnidCompr})
        w->setVisible(false);
    for (QLineEdit* e : {eQuantidade, eCoeficiente, eCompr_Equiv})
        e->clear();
    componenteExiste_ = false;
    btnGravarComp->setEnabled(false);
    btnExcluirComp->setEnabled(false);
    // The segment and the diameter stay fixed while the panel is open, so a component is stored
    // under the segment that was checked when the panel opened.
    habilitaSegmentos(false);
    pComponentes->setVisible(true);
    cbTipo->setFocus(Qt::OtherFocusReason);
}

void TfAmt::cbTipoChange()
{
    {
        const Carregando guarda(carregando_);
        cbComponente->clear();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lQuant, eQuantidade, lUnidq, lCoef, eCoeficiente, lCompr_equiv, eCompr_Equiv,
                                                      lUnidCompr})
        w->setVisible(false);
    for (QLineEdit* e : {eQuantidade, eCoeficiente, eCompr_Equiv})
        e->clear();
    // Both buttons stay off until cbComponenteExit has looked at a chosen component and knows
    // whether it is already stored.
    btnGravarComp->setEnabled(false);
    btnExcluirComp->setEnabled(false);
    const QString tipo = tipoAtual();
    const std::optional<double> d = diametroAtual();
    if (tipo.isEmpty() || !d)
        return;
    QStringList lista;
    const bool ok = protegido([&] {
        // The loss table's components depend on diameter, flow and type. With Hazen-Williams the
        // fittings depend on the diameter, while the pipes are listed whatever it is. Without a
        // readable flow the table's list stays empty, after the message.
        if (Metodo_Atual == MetodoTabela) {
            if (const std::optional<double> q = vazaoServico(true))
                lista = componentesTabela(db::database(), *d, *q, tipo);
        } else if (Metodo_Atual == MetodoHazenWilliams) {
            lista = tipo == QLatin1String("A") ? acessoriosHazenWilliams(db::database(), *d) : tubosHazenWilliams(db::database());
        }
    });
    if (!ok)
        return;
    const Carregando guarda(carregando_);
    cbComponente->addItems(lista);
    cbComponente->setCurrentIndex(-1);
}

void TfAmt::cbComponenteChange()
{
    const QString tipo = tipoAtual();
    const QString nome = cbComponente->currentText();
    const std::optional<double> d = diametroAtual();
    if (tipo.isEmpty() || nome.isEmpty() || !d)
        return;
    const bool acessorio = tipo == QLatin1String("A");
    const bool hw = Metodo_Atual == MetodoHazenWilliams;
    lQuant->setVisible(true);
    eQuantidade->setVisible(true);
    ui::defineLegenda(lQuant, acessorio ? QStringLiteral("&Quantidade") : QStringLiteral("&Comprimento"));
    ui::declaraNumero(eQuantidade, numero::Campo::inteiro().entre(1, 99999),
                      acessorio ? QStringLiteral("Quantidade") : QStringLiteral("Comprimento"));
    lUnidq->setVisible(!acessorio);
    // A Hazen-Williams fitting is described by its equivalent length; the other combinations use a
    // coefficient. btnGravarCompClick repeats this rule, and the two must agree, or a hidden field
    // would be demanded.
    const bool comCoeficiente = !(hw && acessorio);
    for (QWidget* w : std::initializer_list<QWidget*>{lCoef, eCoeficiente})
        w->setVisible(comCoeficiente);
    for (QWidget* w : std::initializer_list<QWidget*>{lCompr_equiv, eCompr_Equiv, lUnidCompr})
        w->setVisible(!comCoeficiente);
    // Cleared before the lookup, so a component missing from the catalogue, or a failed read, does
    // not keep the previous one's figure.
    eCoeficiente->clear();
    eCompr_Equiv->clear();
    protegido([&] {
        const QSqlDatabase banco = db::database();
        std::optional<double> valor;
        if (!hw) {
            if (const std::optional<double> q = vazaoServico(true))
                valor = coeficienteTabela(banco, nome, *d, *q, tipo);
            eCoeficiente->setText(valor ? geral(*valor) : QString());
        } else if (!acessorio) {
            valor = coeficienteHazenWilliams(banco, nome);
            eCoeficiente->setText(valor ? geral(*valor) : QString());
        } else {
            valor = comprimentoEquivalente(banco, nome, *d);
            eCompr_Equiv->setText(valor ? geral(*valor) : QString());
        }
    });
    // Called last so that the values stored for this segment replace the catalogue's. If the
    // component is not stored yet, the catalogue's value stays as a proposal.
    cbComponenteExit();
}

void TfAmt::cbComponenteExit()
{
    // Assumed new until its row is found. After a database error deletion therefore stays
    // disabled, though saving is still enabled.
    componenteExiste_ = false;
    const std::optional<ChaveLinha> c = chave(false);
    const std::optional<int> s = segmentoAtual();
    const QString nome = cbComponente->currentText();
    if (!c || !s || nome.isEmpty())
        return;
    protegido([&] {
        if (const std::optional<ComponentePerda> k = carregaComponente(db::database(), *c, *s, nome)) {
            eQuantidade->setText(QString::number(k->quantidade));
            eCoeficiente->setText(k->coeficiente ? geral(*k->coeficiente) : QString());
            eCompr_Equiv->setText(k->comprEquiv ? geral(*k->comprEquiv) : QString());
            componenteExiste_ = true;
        }
    });
    btnExcluirComp->setEnabled(componenteExiste_);
    btnGravarComp->setEnabled(true);
}

void TfAmt::btnGravarCompClick()
{
    const bool hw = Metodo_Atual == MetodoHazenWilliams;
    const QString tipo = tipoAtual();
    const QString nome = cbComponente->currentText();
    const bool acessorio = tipo == QLatin1String("A");
    if (tipo.isEmpty())
        return falha(cbTipo, QStringLiteral("Tipo do componente obrigatório."));
    if (nome.isEmpty())
        return falha(cbComponente, QStringLiteral("Componente obrigatório."));
    // The field is named by its caption: the number of fittings, or the length of a pipe run.
    if (eQuantidade->text().trimmed().isEmpty())
        return falha(eQuantidade, acessorio ? QStringLiteral("Quantidade obrigatória.") : QStringLiteral("Comprimento obrigatório."));
    const bool comCoeficiente = !(hw && acessorio);
    if (comCoeficiente && eCoeficiente->text().trimmed().isEmpty())
        return falha(eCoeficiente, QStringLiteral("Coeficiente obrigatório."));
    if (!comCoeficiente && eCompr_Equiv->text().trimmed().isEmpty())
        return falha(eCompr_Equiv, QStringLiteral("Comprimento equivalente obrigatório."));

    const std::optional<int> quantidade = ui::leInteiro(eQuantidade);
    if (!quantidade)
        return;
    ComponentePerda k;
    if (comCoeficiente) {
        const std::optional<double> v = ui::leValor(eCoeficiente);
        if (!v)
            return;
        // In the Hazen-Williams formula the loss is divided by a power of this coefficient, so
        // zero would have no finite result.
        if (hw && *v == 0)
            return falha(eCoeficiente, QStringLiteral("Coeficiente inválido."));
        k.coeficiente = v;
    } else {
        const std::optional<double> v = ui::leValor(eCompr_Equiv);
        if (!v)
            return;
        // One of the two figures is filled in and the other stays empty, which is why the grid and
        // the panel test each before showing it.
        k.comprEquiv = v;
    }
    if (cbSegmento->currentText().trimmed().isEmpty())
        return falha(cbSegmento, QStringLiteral("Segmento obrigatório."));
    if (!ui::leNumero(cbSegmento->lineEdit()))
        return;
    const std::optional<int> s = segmentoAtual();
    if (!s)
        return falha(cbSegmento, QStringLiteral("Segmento obrigatório."));
    const std::optional<double> d = diametroAtual();
    if (!d)
        return falha(cbDiametro, QStringLiteral("Diametro do segmento obrigatório."));
    const std::optional<ChaveLinha> c = chave(true);
    if (!c)
        return;
    k.segmento = *s;
    k.componente = nome;
    k.tipo = acessorio ? QStringLiteral("A") : QStringLiteral("T");
    k.quantidade = *quantidade;
    k.diametro = *d;
    // If the write fails, the panel stays open with the typed values, so the user can correct them
    // or try again.
    if (!protegido([&] { gravaComponente(db::database(), propostas::autorDaSessao(), *c, k); }))
        return;
    TelaCompFim();
}

void TfAmt::btnExcluirCompClick()
{
    // Set by cbComponenteExit when the chosen component has a row in this segment; without one
    // there is nothing to delete and no question is asked.
    if (!componenteExiste_)
        return;
    if (!ui::confirma(this, QStringLiteral("Confirma exclusão do componente ?")))
        return;
    const std::optional<ChaveLinha> c = chave(true);
    const std::optional<int> s = segmentoAtual();
    if (!c || !s)
        return;
    if (!protegido([&] { excluiComponente(db::database(), propostas::autorDaSessao(), *c, *s, cbComponente->currentText()); }))
        return;
    TelaCompFim();
}

void TfAmt::btnSairCompClick()
{
    TelaCompFim();
}

void TfAmt::TelaCompFim()
{
    // The segments are listed again first, so that a number just used appears and one whose last
    // component was deleted goes. The controls are then enabled, because a disabled button could
    // not take the focus given to it at the end.
    protegido([&] { preencheSegmentos(); });
    habilitaSegmentos(true);
    diametroDoSegmento();
    pComponentes->setVisible(false);
    ListaComp();
    Calculo();
    btnComponentes->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Formula and coordinates

void TfAmt::CheckFormula()
{
    // A formula or points belong to a stored installation, so nothing is prepared before the first
    // save.
    if (!temInstalacao_)
        return;
    const std::optional<ChaveLinha> c = chave(false);
    if (!c)
        return;
    const QSqlDatabase banco = db::database();
    const int m = rgMetodo->itemIndex();
    // A method chosen but not yet saved has no rows: the stored ones belong to the old method.
    const bool gravado = !mudancaDeMetodoPendente();
    if (m == MetodoFormula) {
        posicionaFormula(true);
        for (QWidget* w : std::initializer_list<QWidget*>{textoFormula_, lFormula, dbmFormula, btnGravarFormula, pHelp})
            w->setVisible(true);
        btnCoord->setVisible(false);
        // With a formula the points are results that CalcCurva fills in, so they cannot be typed
        // over; the method with typed points enables them below.
        for (int i = 0; i < 6; ++i) {
            eQ_Perda[i]->setEnabled(false);
            eH_Perda[i]->setEnabled(false);
        }
        {
            // setPlainText signals a change just as typing does, so the load runs under the guard.
            const Carregando guarda(carregando_);
            dbmFormula->setPlainText(gravado ? carregaFormula(banco, *c).value_or(QString()) : QString());
        }
        curvaMarcada_ = false;
        mostraPontos(gravado ? carregaCurva(banco, *c) : std::vector<PontoSistema>{});
        dbmFormula->setFocus(Qt::OtherFocusReason);
    } else if (m == MetodoCoordenadas) {
        posicionaFormula(false);
        for (QWidget* w : std::initializer_list<QWidget*>{textoFormula_, lFormula, dbmFormula, btnGravarFormula, pHelp})
            w->setVisible(false);
        btnCoord->setVisible(true);
        btnCoord->setEnabled(true);
        for (int i = 0; i < 6; ++i) {
            eQ_Perda[i]->setEnabled(true);
            eH_Perda[i]->setEnabled(true);
        }
        curvaMarcada_ = false;
        const std::vector<PontoSistema> pontos = gravado ? carregaCurva(banco, *c) : std::vector<PontoSistema>{};
        if (!pontos.empty()) {
            curvaMarcada_ = true;
            mostraPontos(pontos);
        } else {
            // With no points stored, six flows derived from the duty flow are proposed, each with
            // a head of 0 to be replaced. If the duty flow does not read, the flow fields are left
            // empty.
            const std::optional<double> q = vazaoLida(eVazao->text());
            const std::array<int, 6> vazoes = vazoesCurva(q.value_or(0.0));
            for (int i = 0; i < 6; ++i) {
                eQ_Perda[i]->setText(q ? QString::number(vazoes[static_cast<size_t>(i)]) : QString());
                eH_Perda[i]->setText(QStringLiteral("0"));
            }
        }
        eQ_Perda[0]->setFocus(Qt::OtherFocusReason);
    }
}

void TfAmt::btnGravarFormulaClick()
{
    CalcCurva();
}

void TfAmt::dbmFormulaChange()
{
    curvaMarcada_ = true;
}

void TfAmt::btnCoordClick()
{
    CalcCurva();
}

void TfAmt::btnCurvaClick()
{
    // The view reads the curve from what is stored, so it is not opened when the calculation or
    // the write was refused.
    if (!CalcCurva())
        return;
    auto* vista = contexto_ ? qobject_cast<TfCurvaPerdaC*>(contexto_->fCurvaPerdaC.data()) : nullptr;
    if (!vista)
        return;
    // Shown, the view reads the curve just written; already open, it reads it again.
    if (vista->isVisible())
        vista->FormActivate();
    vista->show();
    vista->raise();
    vista->activateWindow();
}

// ---------------------------------------------------------------------------------------------
// Arithmetic

void TfAmt::Calculo()
{
    const int m = Metodo_Atual;
    // The formula and the typed points are left to CalcCurva and restauraAmt. A pending change
    // stops here too, since the stored components belong to the old method.
    if ((m != MetodoTabela && m != MetodoHazenWilliams) || mudancaDeMetodoPendente())
        return;
    const std::optional<ChaveLinha> c = chave(false);
    if (!c)
        return;
    std::optional<double> q;
    if (m == MetodoHazenWilliams) {
        q = vazaoLida(eVazao->text());
        if (!q)
            return; // said when the duty flow is needed by an action of the user
    }
    protegido([&] {
        const std::vector<ComponentePerda> linha = carregaComponentes(db::database(), *c);
        // Without a readable segment, -1 is passed to mean none; the total is still asked for over
        // all the line's components.
        const int segmento = segmentoAtual().value_or(-1);
        // The flow is dereferenced for Hazen-Williams alone, where it was checked above; the table
        // method works from the stored coefficients and is not given it.
        const ResultadoCalculo r =
            m == MetodoTabela ? calculoTabela(linha, segmento, Hgeo) : calculoHazenWilliams(linha, segmento, Hgeo, *q);
        Perda_Segmento = r.perdaSegmento;
        Perda_Total = r.perdaTotal;
        ui::defineLegenda(lPerda_Segmento, numero::mostra(r.perdaSegmento, 4));
        mostraAmt(numero::mostra(r.amt, 4));
    });
}

// Writes the six-point curve by the stored method, and returns true only when the write succeeded.
// Typed points are taken as they are, a formula is evaluated at the duty flow, and the segment
// methods compute from the stored components, not from the grid.
bool TfAmt::CalcCurva()
{
    const int m = Metodo_Atual;
    if (m == MetodoNenhum) {
        falha(rgMetodo, QStringLiteral("Método de cálculo obrigatório."));
        return false;
    }
    if (recusaSeMetodoPendente())
        return false;
    const std::optional<ChaveLinha> c = chave(true);
    if (!c)
        return false;
    const QSqlDatabase banco = db::database();

    if (m == MetodoCoordenadas) {
        // Each point read by the one reader (a refusal names the field); the points then go on as
        // written without thousands separators.
        std::array<QString, 6> vazoes, alturas;
        for (int i = 0; i < 6; ++i) {
            for (QLineEdit* e : {eQ_Perda[i], eH_Perda[i]})
                if (!ui::leNumero(e))
                    return false;
            const auto valor = [](QLineEdit* e) {
                const std::optional<double> v = ui::leituraNumero(e).valor;
                return v ? numero::mostra(*v) : QString();
            };
            vazoes[static_cast<size_t>(i)] = valor(eQ_Perda[i]);
            alturas[static_cast<size_t>(i)] = valor(eH_Perda[i]);
        }
        const PontosDigitados pontos = lePontosDigitados(vazoes, alturas);
        if (!pontos.curva) {
            // The failing point is counted from 0 to index the fields and shown to the user from
            // 1, so index 2 is reported as point 3.
            const int i = pontos.ponto;
            if (pontos.falha == CampoDigitado::Vazao)
                falha(eQ_Perda[i], ui::tr_(QStringLiteral("Vazão do ponto %1 inválida: informe um número inteiro.")).arg(i + 1));
            else
                falha(eH_Perda[i], ui::tr_(QStringLiteral("Altura do ponto %1 inválida.")).arg(i + 1));
            return false;
        }
        const CurvaSistema curva = *pontos.curva;
        if (!protegido([&] { gravaCurva(banco, propostas::autorDaSessao(), *c, curva); }))
            return false;
        curvaMarcada_ = true;
        // The fifth of the six points gives the total head: if its head was typed as 32.5, that is
        // the head shown and later carried to the duty-point form.
        mostraAmt(geral(curva[4].altura, 7));
        btnCoord->setEnabled(false);
        return true;
    }

    const std::optional<double> q = vazaoServico(true);
    if (!q)
        return false;

    if (m == MetodoFormula) {
        const QString texto = dbmFormula->toPlainText();
        // The formula is evaluated before anything is written, so one that fails leaves the stored
        // text and curve as they were and puts the cursor at the fault.
        const ResultadoFormula r = calculaFormula(texto, *q);
        if (!r.ok()) {
            mostraErroExpressao(r.erro);
            return false;
        }
        // The text and its curve go into a single call, and the form's head and points are updated
        // after it succeeds, so they do not show a result that was not stored.
        if (!protegido([&] { gravaFormula(banco, propostas::autorDaSessao(), *c, texto, r.curva); }))
            return false;
        curvaMarcada_ = false;
        mostraAmt(geral(*r.amt));
        mostraCurva(r.curva);
        return true;
    }

    CurvaSistema curva{};
    // Reading, computing and writing share one guard: if the rows cannot be read or the curve
    // cannot be built because of a database error, the write is not reached.
    const bool ok = protegido([&] {
        const std::vector<ComponentePerda> linha = carregaComponentes(banco, *c);
        curva = m == MetodoTabela ? curvaTabela(banco, linha, Hgeo, *q) : curvaHazenWilliams(linha, Hgeo, *q);
        gravaCurva(banco, propostas::autorDaSessao(), *c, curva);
    });
    return ok;
}

} // namespace vortiga::selecao
