/*
 * Gives the data-sheet pages their common window behaviour, header group, button wiring and
 * messages. A page is a top-level window that reaches the others through conjunto_, a guarded
 * pointer that is tested before use because the set may be gone. Button handlers ask the set to
 * show, go back or release; closing a page by its window frame releases the whole set as well.
 * Calls into the core go through executa, which turns a refusal into a message with the cursor in
 * the refused field, and a database error into a message alone.
 */
#include "datasheets/PaginaFolha.h"

#include "scope/Cabecalho.h"
#include "scope/Comum.h"
#include "session/Sessao.h"
#include "ui/Ajuda.h"
#include "ui/CampoNumero.h"
#include "ui/Mensagens.h"
#include "ui/TextoInteiro.h"
#include "ui/Traducao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vortiga::folhas {

// Edits still null are skipped, so a header need not have all eight fields.
void CabecalhoFolha::mostra(const ValoresCabecalho& v) const
{
    const std::pair<QLineEdit*, const QString*> pares[] = {{numero, &v.numero}, {versao, &v.versao}, {item, &v.item},
                                                          {qtd, &v.qtd},       {cliente, &v.cliente}, {tag, &v.tag},
                                                          {modelo, &v.modelo}, {tamanho, &v.tamanho}};
    for (const auto& [e, t] : pares)
        if (e)
            ui::mostraValor(e, *t);
}

void mostraGuardado(QComboBox* c, const QStringList& itens, const QString& guardado, bool noInicio)
{
    // Works on a copy, so a stored value added for this list does not reach the caller's choices.
    QStringList l = itens;
    escopo::garanteNaLista(l, guardado, noInicio);
    escopo::tela::mostraLista(c, l, guardado);
}

PaginaFolha::PaginaFolha(ConjuntoFolhas* conjunto, const char* nome, const QString& titulo)
    : QWidget(nullptr, Qt::Window), conjunto_(conjunto)
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(titulo);
    // Replaces the whole set of window flags; there is no minimize button because its hint is not
    // in the list.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

QGroupBox* PaginaFolha::grupoCabecalho(CabecalhoFolha& c, const char* const* nomes)
{
    static const char* const padrao[] = {"eNum_Proposta", "eVersao_Proposta", "eLinha_Proposta", "eQtd_Bombas",
                                         "eNome_Fantasia", "eTag", "eModelo", "eTamanho"};
    // A caller's own nomes must hold eight names in the same order as padrao. Names, captions,
    // widths and campos are read in step by one index, so a change to one array needs the same
    // change in the others.
    const char* const* n = nomes ? nomes : padrao;
    static const char* const legendas[] = {"Número", "Rev", "Item", "Qtde", "Cliente", "# Tag", "Modelo", "Tamanho"};
    static const int larguras[] = {90, 30, 40, 40, 160, 120, 140, 110};
    QLineEdit** campos[] = {&c.numero, &c.versao, &c.item, &c.qtd, &c.cliente, &c.tag, &c.modelo, &c.tamanho};
    auto* g = new QGroupBox(QStringLiteral("Proposta"), this);
    g->setObjectName(QStringLiteral("gbProposta"));
    auto* grade = new QGridLayout(g);
    for (int i = 0; i < 8; ++i) {
        auto* e = new QLineEdit(g);
        e->setObjectName(QLatin1String(n[i]));
        // The header only shows values; disabled edits cannot be typed in or take the focus.
        e->setEnabled(false);
        e->setMinimumWidth(larguras[i]);
        auto* l = new QLabel(QString::fromUtf8(legendas[i]), g);
        l->setBuddy(e);
        grade->addWidget(l, 0, i);
        grade->addWidget(e, 1, i);
        *campos[i] = e;
    }
    return g;
}

QHBoxLayout* PaginaFolha::linhaBotoes(QPushButton* aEsquerda, std::initializer_list<QPushButton*> aDireita,
                                      int larguraMinima)
{
    auto* botoes = new QHBoxLayout;
    if (aEsquerda)
        botoes->addWidget(aEsquerda);
    // The stretch stands between the left button and the rest, and pushes the others to the right
    // even when there is no left button.
    botoes->addStretch(1);
    for (QPushButton* b : aDireita) {
        if (larguraMinima > 0)
            b->setMinimumWidth(larguraMinima);
        botoes->addWidget(b);
    }
    return botoes;
}

QPushButton* PaginaFolha::botao(const char* nome, const QString& legenda)
{
    auto* b = new QPushButton(legenda, this);
    b->setObjectName(QLatin1String(nome));
    return b;
}

void PaginaFolha::ligaSair(QPushButton* b)
{
    connect(b, &QPushButton::clicked, this, [this] {
        if (conjunto_)
            conjunto_->liberaTodos();
    });
}

void PaginaFolha::ligaAjuda(QPushButton* b)
{
    connect(b, &QPushButton::clicked, this, [this] { ui::abreAjudaDoFormulario(this); });
}

void PaginaFolha::ligaProxima(QPushButton* b, int proxima, const std::function<QWidget*()>& foco,
                              const std::function<bool()>& pode)
{
    // The functions are copied into the handler and called at the click, so foco may name a widget
    // that does not exist yet when the button is wired. pode is asked first, and foco is not
    // called when it refuses.
    connect(b, &QPushButton::clicked, this, [this, proxima, foco, pode] {
        if (pode && !pode())
            return;
        if (conjunto_)
            conjunto_->mostra(proxima, foco ? foco() : nullptr);
    });
}

void PaginaFolha::ligaVoltar(QPushButton* b, int anterior, const std::function<QWidget*()>& foco)
{
    connect(b, &QPushButton::clicked, this, [this, anterior, foco] {
        if (conjunto_)
            conjunto_->volta(anterior, foco ? foco() : nullptr);
    });
}

void PaginaFolha::formata(QLineEdit* e, const QString& dica, int maximo, Especie)
{
    e->setProperty("Hint", dica);
    e->setToolTip(ui::traduzida(dicaDoFormato(dica)));
    // A number field takes what is typed whole (the save reads it through the one number reader and
    // names what it refuses); only a text keeps its typing limit.
    if (maximo > 0 && formatoDaDica(dica).tipo != Formato::Tipo::Numero)
        e->setMaxLength(maximo);
}

void PaginaFolha::declaraNumeros(const std::vector<CampoNumero>& campos)
{
    for (const CampoNumero& c : campos) {
        // A field of another page ("page/field") is that page's, even where this page has a field of
        // the same name.
        if (const QString campo = QString::fromUtf8(c.campo);
            campo.contains(QLatin1Char('/')) && campo.section(QLatin1Char('/'), 0, 0) != objectName())
            continue;
        // A field is a line edit or the edit of an editable list.
        auto* e = findChild<QLineEdit*>(nomeDoCampo(c.campo));
        // No plain edit has this name, so a list is tried. A list that is not editable has no line
        // edit, and the field is then skipped like one that is not on this page.
        if (!e)
            if (auto* lista = findChild<QComboBox*>(nomeDoCampo(c.campo)))
                e = lista->lineEdit();
        if (!e)
            continue;
        ui::declaraNumero(e, c.tipo, QString::fromUtf8(c.rotulo));
        // This is the default limit of a line edit and undoes any smaller one set before, so a
        // page must declare its numbers after it sets typing limits.
        e->setMaxLength(32767);
        if (c.dica) {
            e->setProperty("Hint", QLatin1String(c.dica));
            e->setToolTip(ui::traduzida(dicaDoFormato(QLatin1String(c.dica))));
        }
    }
}

void PaginaFolha::maiusculas(QLineEdit* e)
{
    // textEdited is sent for typing but not for setText, so the correction below does not call
    // this handler again.
    connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        // A number field keeps what was typed as it was typed.
        if (ui::ehCampoNumero(e))
            return;
        const QString m = t.toUpper();
        if (m == t)
            return;
        // setText moves the cursor to the end; without restoring it, typing in the middle of a
        // word would jump.
        const int pos = e->cursorPosition();
        e->setText(m);
        e->setCursorPosition(pos);
    });
}

void PaginaFolha::mostraRecusa(const Recusa& r)
{
    const bool informa = r.motivo == Motivo::ForaDoVortiga || r.motivo == Motivo::OutraFamilia;
    if (informa)
        ui::informa(this, r.mensagem);
    else
        ui::erro(this, r.mensagem);
    if (r.campo.isEmpty())
        return;
    // With "fDataSheetVert4/cbComb_Matls" the slash is at 15: the first 15 characters name the
    // page and the text from 16 on names the field. The search stays within that page, even if the
    // field is not found there.
    const int barra = static_cast<int>(r.campo.indexOf(QLatin1Char('/')));
    if (barra >= 0) {
        // "page/field": the field of the page of that name.
        if (!conjunto_)
            return;
        const QString pagina = r.campo.left(barra);
        for (int i = 0; i < conjunto_->paginas.size(); ++i) {
            QWidget* p = conjunto_->pagina(i);
            if (p && p->objectName() == pagina) {
                if (QWidget* w = p->findChild<QWidget*>(r.campo.mid(barra + 1))) {
                    conjunto_->mostra(i, w);
                    w->setFocus();
                }
                return;
            }
        }
        return;
    }
    // A bare name is looked for page by page, and the first match wins; a name used on several
    // pages needs the "page/field" form. Without a set only this page is searched.
    for (QWidget* p : conjunto_ ? conjunto_->paginas : QList<QPointer<QWidget>>{this}) {
        if (!p)
            continue;
        if (auto* w = p->findChild<QWidget*>(r.campo)) {
            // The page is brought up before the focus is set, since a hidden page could not show
            // the cursor.
            if (conjunto_ && !p->isVisible())
                conjunto_->mostra(static_cast<int>(conjunto_->paginas.indexOf(p)));
            w->setFocus();
            break;
        }
    }
}

void PaginaFolha::mostraFalha(const db::DbError& e)
{
    ui::erro(this, e);
}

bool PaginaFolha::executa(const std::function<void()>& chamada)
{
    // Only these two kinds of exception are handled; others pass through to the caller. A false
    // result means the message has already been shown, so callers just stop.
    try {
        chamada();
    } catch (const FolhaRecusada& r) {
        mostraRecusa(r.recusa());
        return false;
    } catch (const db::DbError& e) {
        mostraFalha(e);
        return false;
    }
    return true;
}

void PaginaFolha::tornaAtual(const ChaveLinha& k)
{
    Sessao& s = sessao();
    s.Num_Proposta_Atual = k.numero;
    s.Versao_Proposta_Atual = k.versao;
    s.Linha_Proposta_Atual = QString::number(k.linha);
}

void PaginaFolha::passaAoEscopo(const ChaveLinha& salva, const QString& modelo, const std::optional<Mensagem>& aviso,
                                bool ficaAberta)
{
    if (!conjunto_)
        return;
    // The hand-over may destroy this page. The guard is tested after the call and before this is
    // used as the parent of the message.
    QPointer<PaginaFolha> eu(this);
    if (!conjunto_->passaAoEscopo(salva, modelo, ficaAberta) && eu && aviso)
        ui::informa(this, *aviso);
}

void PaginaFolha::mostraReferencia(QWidget* painel, QLineEdit* referencia, bool alternativa)
{
    painel->setVisible(alternativa);
    if (alternativa)
        referencia->setFocus();
}

void PaginaFolha::confirmaReferencia(QWidget* painel, QLineEdit* referencia, QWidget* seguinte)
{
    // Blanks alone count as an empty reference.
    if (ui::valorDoCampo(referencia).trimmed().isEmpty()) {
        referencia->setFocus();
        return;
    }
    painel->hide();
    seguinte->setFocus();
}

void PaginaFolha::closeEvent(QCloseEvent* e)
{
    e->accept();
    // Releasing the set can close its pages in turn; the liberando test keeps such a close from
    // starting a second release.
    if (conjunto_ && !conjunto_->liberando())
        conjunto_->liberaTodos();
}

void PaginaFolha::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The event comes both when a window gains and when it loses activation; isActiveWindow lets
    // only the gain through.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
        ui::Traduz_Form(this);
        ativada();
    }
}

} // namespace vortiga::folhas
