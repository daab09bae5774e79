/*
 * Supplies the behaviour that the pages of a scope set have in common, from window flags and unit
 * labels to failed saves, deletions and the handover to the price sheet. Sibling windows are
 * reached through conjunto_, a QPointer that turns null when the set is deleted, so it is tested
 * before use. What was read of the line is kept in the set: a deletion passes that record on and
 * stores the one it gets back. preenchendo_ silences the choice handlers while code, not the user,
 * changes a control. Closing a page releases the whole set, and regaining activation leads to
 * ativada.
 */
#include "scope/PaginaEscopo.h"

#include "db/Connection.h"
#include "scope/AbrePrecos.h"
#include "scope/AvisoPreco.h"
#include "scope/Cabecalho.h"
#include "scope/Comum.h"
#include "scope/Companheiros.h"
#include "scope/Horizontal.h"
#include "session/Sessao.h"
#include "ui/Ajuda.h"
#include "ui/CampoNumero.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace vortiga::escopo {

PaginaEscopo::PaginaEscopo(ConjuntoEscopo* conjunto, const char* nome, const QString& titulo)
    : QWidget(nullptr, Qt::Window), conjunto_(conjunto)
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(titulo);
    // setWindowFlags replaces the whole set of flags, and the minimise hint is not among them: the
    // title bar offers maximise and close.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

namespace {

const char* const kPropostaDaUnidade = "vortigaPropostaDaUnidade";

QString chaveDaUnidade(const QString& numero, const QString& versao)
{
    // " 123 " and "A " give "123/A", so padding in either part does not split one proposal into
    // two keys.
    return numero.trimmed() + QLatin1Char('/') + versao.trimmed();
}

} // namespace

void PaginaEscopo::mostraUnidadePotencia(QLabel* rotulo, const QString& numero, const QString& versao)
{
    if (!rotulo)
        return;
    const QString chave = chaveDaUnidade(numero, versao);
    // The label is tagged with its proposal before its value is looked up. If the unit is not
    // known yet, guardaUnidadePotencia finds the label by this tag later, so the two calls may
    // come in either order.
    rotulo->setProperty(kPropostaDaUnidade, chave);
    // A value of the line, not a caption: no translation puts another text over it. Nothing until
    // the proposal's header is read (guardaUnidadePotencia).
    ui::defineValor(rotulo, unidadesPotencia_.value(chave));
}

void PaginaEscopo::guardaUnidadePotencia(const QString& numero, const QString& versao, const QString& unidade)
{
    const QString chave = chaveDaUnidade(numero, versao);
    unidadesPotencia_.insert(chave, unidade);
    // A label without the tag yields an empty string, which cannot equal a key because a key
    // contains at least the slash.
    for (QLabel* rotulo : findChildren<QLabel*>())
        if (rotulo->property(kPropostaDaUnidade).toString() == chave)
            ui::defineValor(rotulo, unidade);
}

void PaginaEscopo::ligaAjuda(QPushButton* botao)
{
    connect(botao, &QPushButton::clicked, this, [this] { ui::abreAjudaDoFormulario(this); });
}

void PaginaEscopo::mostraCompanheiro(QWidget* companheiro)
{
    if (!companheiro)
        return;
    // show alone would leave a companion that is already open behind the other windows.
    companheiro->show();
    companheiro->raise();
    companheiro->activateWindow();
}

void PaginaEscopo::mostraTestes()
{
    mostraCompanheiro(conjunto_ ? conjunto_->fPCQAX.data() : nullptr);
}

void PaginaEscopo::mostraDesenhos()
{
    mostraCompanheiro(conjunto_ ? conjunto_->fDesenhosa.data() : nullptr);
}

void PaginaEscopo::declaraNumeros(const std::vector<CampoNumero>& campos)
{
    for (const CampoNumero& c : campos) {
        // A field of another page ("page/field") is that page's, even where this page has a field of
        // the same name.
        const QString campo = QString::fromUtf8(c.campo);
        // On a page named "fA", "fB/eX" is skipped, while "fA/eX" and plain "eX" both go on to
        // look for "eX".
        if (campo.contains(QLatin1Char('/')) && campo.section(QLatin1Char('/'), 0, 0) != objectName())
            continue;
        const QString nome = campo.section(QLatin1Char('/'), -1);
        // A field is a line edit or the edit of an editable list.
        auto* e = findChild<QLineEdit*>(nome);
        if (!e)
            if (auto* lista = findChild<QComboBox*>(nome))
                e = lista->lineEdit();
        // Still null when the page has no such field, or when the list is not editable and so has
        // no line edit. The family's list may name fields that this page lacks; they are passed
        // over.
        if (!e)
            continue;
        ui::declaraNumero(e, c.tipo, QString::fromUtf8(c.rotulo));
        // Qt's own default limit, which lifts a shorter one set when the field was made.
        e->setMaxLength(32767);
    }
}

void PaginaEscopo::mostraFalha(const db::DbError& e)
{
    ui::erro(this, e);
    const auto* x = dynamic_cast<const EntradaInvalida*>(&e);
    if (!x || x->objeto.isEmpty())
        return;
    // This page comes first, so a field name without a page is looked for here before the other
    // two pages.
    const QList<QWidget*> paginas{this, conjunto_ ? conjunto_->pagina1.data() : nullptr, conjunto_ ? conjunto_->pagina2.data() : nullptr};
    // "page/field": the field of the page of that name.
    const QString pagina = x->objeto.contains(QLatin1Char('/')) ? x->objeto.section(QLatin1Char('/'), 0, 0) : QString();
    const QString nome = x->objeto.section(QLatin1Char('/'), -1);
    for (QWidget* p : paginas) {
        if (!p || (!pagina.isEmpty() && p->objectName() != pagina))
            continue;
        QLineEdit* campo = p->findChild<QLineEdit*>(nome);
        if (auto* lista = campo ? nullptr : p->findChild<QComboBox*>(nome))
            campo = lista->lineEdit();
        if (campo) {
            // Only a hidden page needs the switch; voltaPara hides this one and brings that one to
            // the front before the focus is set.
            if (p != this && !p->isVisible())
                voltaPara(p, campo);
            campo->setFocus();
            campo->selectAll();
            return;
        }
    }
}

void PaginaEscopo::voltaPara(QWidget* pagina, QWidget* foco)
{
    hide();
    if (!pagina)
        return;
    pagina->showMaximized();
    pagina->raise();
    pagina->activateWindow();
    if (foco)
        foco->setFocus();
}

void PaginaEscopo::passaAosPrecos(const ChaveLinha& linha)
{
    // The release may delete this page: nothing of it is used after it.
    QPointer<ConjuntoEscopo> conjunto = conjunto_;
    // The main window is taken from the set, and linha is used for the last time, before
    // liberaTodos: both may go with the release. The sheet is opened first and handed to the main
    // window only afterwards.
    QWidget* principal = conjunto ? conjunto->principal.data() : nullptr;
    QWidget* precos = abrePrecos(linha.numero, linha.versao, linha.linha);
    if (conjunto)
        conjunto->liberaTodos();
    if (precos && principal)
        ui::abreFormTrabalho(principal, precos);
}

void PaginaEscopo::passaAoPacote(const QString& numero, const QString& versao, int linha)
{
    abrePacote(conjunto_ ? conjunto_->principal.data() : nullptr, numero, versao, linha);
}

void PaginaEscopo::ligaEscolhaSem(ui::RadioGroup* grupo, QPushButton* botao, const LinhaCarregada& linha,
                                  TemLinhas tem, ApagaLinhas apaga, const EscolhaSem& opcoes)
{
    // The lambda copies linha, tem, apaga and opcoes, since it runs long after the parameters are
    // gone. An index other than 0 or 1 merely disables the button.
    connect(grupo, &ui::RadioGroup::itemIndexChanged, this, [=, this](int i) {
        if (preenchendo_)
            return;
        if (opcoes.le)
            opcoes.le();
        botao->setEnabled(i == 0 && (!opcoes.botaoPermitido || opcoes.botaoPermitido()));
        if (i != 1)
            return;
        const std::optional<ChaveLinha> chave = linha();
        if (!chave)
            return;
        try {
            // With nothing stored there is nothing to ask about, and "Sem" simply stands.
            if (!tem(db::database(), *chave))
                return;
            if (ui::confirma(this, opcoes.pergunta, QStringLiteral("Atenção"))) {
                const TrocasDaLinha trocas = apaga(db::database(), propostas::autorDaSessao(), *chave, lidoDaPagina(lidoDoConjunto()));
                guardaLido(trocas.lido);
                avisaTrocas(this, trocas);
            } else {
                // setItemIndex emits itemIndexChanged again; with preenchendo_ set that call
                // returns at once. The button and the page's state are therefore put right by hand
                // here, and the rollback restores the flag when the block ends.
                const QScopedValueRollback<bool> r(preenchendo_, true);
                grupo->setItemIndex(0);
                botao->setEnabled(true);
                if (opcoes.le)
                    opcoes.le();
            }
        } catch (const db::DbError& e) {
            ui::erro(this, e);
        }
    });
}

std::optional<LidoDaLinha> PaginaEscopo::lidoDoConjunto() const
{
    return conjunto_ ? conjunto_->lido() : std::nullopt;
}

void PaginaEscopo::guardaLido(const std::optional<LidoDaLinha>& lido)
{
    if (conjunto_)
        conjunto_->defineLido(lido);
}

void PaginaEscopo::preleAbertura(const QString& numero, const QString& versao, const QString& familia, int linha)
{
    // The namespace has to be written out, because inside the class the plain name finds this
    // member instead.
    escopo::preleAbertura(db::database(), propostas::autorDaSessao(), numero,
                          versao.isEmpty() ? sessao().Versao_Proposta_Atual : versao, familia, linha);
}

void PaginaEscopo::preferePropostas(const QString& numero, const QString& versao)
{
    numeroPreferido_ = numero;
    // An empty version is resolved now, so a later change of the session's version does not move
    // the preference.
    versaoPreferida_ = versao.isEmpty() ? sessao().Versao_Proposta_Atual : versao;
}

QStringList PaginaEscopo::listaVersoes(QComboBox* lista, const QString& numero)
{
    QStringList versoes;
    try {
        // The preference counts only for the proposal the page was opened on. If the read fails,
        // the list is reloaded empty and the empty result is returned.
        versoes = versoesProposta(db::database(), propostas::autorDaSessao(), numero,
                                  numero == numeroPreferido_ ? versaoPreferida_ : QString());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    tela::recarrega(lista, versoes);
    return versoes;
}

void PaginaEscopo::closeEvent(QCloseEvent* e)
{
    e->accept();
    // liberando() keeps a page that is closed during the release from starting the release again.
    if (conjunto_ && !conjunto_->liberando())
        conjunto_->liberaTodos();
}

void PaginaEscopo::aplicaCompanheiro(TipoCompanheiro tipo, bool com, bool& testes, bool& desenhos,
                                     const std::function<void()>& le, const std::function<void()>& mostra)
{
    // le has to come before the flag is set: it copies the controls into the state and would
    // overwrite the new choice with the old one still shown. A hidden page's controls are not
    // read.
    if (isVisible())
        le();
    (tipo == TipoCompanheiro::Testes ? testes : desenhos) = com;
    mostra();
}

void PaginaEscopo::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Qt sends ActivationChange both when a window gains and when it loses activation;
    // isActiveWindow keeps only the gain.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        ativada();
}

} // namespace vortiga::escopo
