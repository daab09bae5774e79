// The manual line editor: the pages built from the family's descriptor, the state written into the
// widgets and read back from them, the reactions of the fields and the page flow.
#include "manual/EditorManual.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "manual/Gravacao.h"
#include "manual/VisaoPlanilha.h"
#include "ui/CampoNumero.h"
#include "ui/Componentes.h"
#include "ui/Dialogos.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/TextoInteiro.h"
#include "ui/Traducao.h"

#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QScopeGuard>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vortiga::manual {

namespace {

// The list a combo box of the descriptor shows: the one filled at run time, else its fixed items;
// sorted when the control keeps its list sorted.
QStringList listaDoCombo(const Controle& c, const EstadoLinha& e)
{
    QStringList l = e.listas.contains(c.nome) ? e.listas.value(c.nome) : c.itens;
    if (c.ordenado) {
        // Alphabetical as the user reads it: accents and case do not move a text away from its letter.
        QCollator ordem(QLocale(QLocale::Portuguese, QLocale::Brazil));
        ordem.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(l.begin(), l.end(), [&ordem](const QString& a, const QString& b) { return ordem.compare(a, b) < 0; });
    }
    return l;
}

// A label whose text is state: written (and kept as its original for the form's translation) only
// when it changed.
void escreveLegenda(QLabel* l, const QString& texto)
{
    static const char* const kTexto = "vortiga_texto_estado";
    const QVariant atual = l->property(kTexto);
    if (atual.isValid() && atual.toString() == texto)
        return;
    l->setProperty(kTexto, texto);
    ui::defineLegenda(l, texto);
}

const char* const kItensAtuais = "vortiga_itens";

bool ehCaixaOuGrupo(TipoControle t)
{
    return t == TipoControle::Caixa || t == TipoControle::Grupo;
}

} // namespace

// ---------------------------------------------------------------------------------------------

EditorManual::EditorManual(QWidget* pai, const Familia& familia, const CabecalhoLinha& cab)
    : QDialog(pai), familia_(familia)
{
    estado_.cab = cab;
    const Descritor& d = familia_.descritor();
    setObjectName(d.nomeForma);
    // Modal over the header only: the commercial-complement editor it opens stays usable beside it.
    setWindowModality(Qt::WindowModal);

    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(d.nomePaginas);
    for (std::size_t i = 0; i < d.paginas.size(); ++i)
        montaPaginaDados(d.paginas[i], int(i));
    montaPrecos();
    montaImpressao();

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(6, 6, 6, 6);
    coluna->addWidget(paginas_);

    // The window title with the model and size is set after the translation: the family's title is
    // a caption, the model and size are values.
    const QString resto = QStringLiteral(" - %1 %2").arg(cab.modelo, cab.tamanho);
    setWindowTitle(d.titulo + resto);
    ui::Traduz_Form(this);
    setWindowTitle(ui::tr_(d.titulo) + resto);
    for (int i = 0; i < paginas_->count(); ++i)
        paginas_->setTabText(i, ui::tr_(paginas_->widget(i)->property("vortiga_titulo").toString()));

    connect(paginas_, &QTabWidget::currentChanged, this, &EditorManual::paginaMudou);
    ui::dimensionaJanela(this, QSize(900, 600));
}

EditorManual::~EditorManual()
{
    ui::encerraEdicoes(this);
}

void EditorManual::montaPaginaDados(const Pagina& p, int indice)
{
    // The page scrolls when its controls do not fit the window.
    auto* rolagem = new QScrollArea(paginas_);
    rolagem->setObjectName(p.nome);
    rolagem->setProperty("vortiga_titulo", p.titulo);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setFocusPolicy(Qt::NoFocus);
    rolagem->setWidgetResizable(true);
    auto* corpo = new QWidget(rolagem);
    auto* lado = new QHBoxLayout(corpo);
    lado->setSpacing(18);

    // Each of the page's two columns: caption, fields, unit.
    struct Coluna {
        QGridLayout* grade = nullptr;
        int linhas = 0;
        QHBoxLayout* campos = nullptr; // the fields of the last row
        bool temUnidade = false;        // the last row's unit column is taken
    };
    Coluna colunas[2];
    for (Coluna& c : colunas) {
        c.grade = new QGridLayout;
        c.grade->setColumnStretch(1, 1);
        c.grade->setVerticalSpacing(4);
        lado->addLayout(c.grade, 1);
    }

    for (const Controle& c : p.controles) {
        Coluna& col = colunas[std::clamp(c.colunaPagina, 0, 1)];
        QWidget* campo = criaCampo(c, corpo);
        QLabel* unidade = nullptr;
        if (!c.unidade.isEmpty() || !c.nomeUnidade.isEmpty()) {
            unidade = new QLabel(c.unidade, corpo);
            unidade->setObjectName(c.nomeUnidade.isEmpty() ? c.nome + QStringLiteral("_Unidade") : c.nomeUnidade);
        }
        QLabel* rotulo = nullptr;
        if (!ehCaixaOuGrupo(c.tipo) && !c.rotulo.isEmpty())
            rotulo = ui::novoRotulo(corpo, c.rotulo, c.nome + QStringLiteral("_Rotulo"),
                                    c.tipo == TipoControle::Rotulo ? nullptr : campo);

        if (c.mesmaLinha && col.campos) {
            if (rotulo)
                col.campos->addWidget(rotulo);
            col.campos->addWidget(campo, 1);
            if (unidade) {
                if (col.temUnidade) {
                    col.campos->addWidget(unidade);
                } else {
                    col.grade->addWidget(unidade, col.linhas - 1, 2);
                    col.temUnidade = true;
                }
            }
        } else {
            const int r = col.linhas++;
            col.campos = new QHBoxLayout;
            col.campos->setSpacing(4);
            col.campos->addWidget(campo, 1);
            if (ehCaixaOuGrupo(c.tipo)) {
                col.grade->addLayout(col.campos, r, 0, 1, 2);
            } else {
                if (rotulo)
                    col.grade->addWidget(rotulo, r, 0);
                col.grade->addLayout(col.campos, r, 1);
            }
            col.temUnidade = unidade != nullptr;
            if (unidade)
                col.grade->addWidget(unidade, r, 2);
        }
        widgets_.insert(c.nome, Widgets{&c, campo, unidade, indice});
        liga(c, campo);
    }
    for (Coluna& c : colunas)
        c.grade->setRowStretch(c.linhas, 1);

    rolagem->setWidget(corpo);
    paginas_->addTab(rolagem, p.titulo);

    if (!p.ultimoCampo.isEmpty() && widgets_.contains(p.ultimoCampo)) {
        QWidget* ultimo = widgets_.value(p.ultimoCampo).campo;
        QList<QWidget*> alvos{ultimo};
        if (auto* g = qobject_cast<ui::RadioGroup*>(ultimo))
            for (int i = 0; i < g->count(); ++i)
                alvos << g->botao(i);
        if (auto* cb = qobject_cast<QComboBox*>(ultimo); cb && cb->lineEdit())
            alvos << cb->lineEdit();
        for (QWidget* w : alvos) {
            w->installEventFilter(this);
            ultimos_.insert(w, {indice, ultimo});
        }
    }
}

namespace {

// A control that takes a number is a numeric field: the save reads it through the one reader
// (numeroDigitado), and it types and shows numbers in the interface language's format.
// A field captioned by a sign alone is named by `anterior`, the caption before it.
void declaraSeNumero(QLineEdit* e, const Controle& c, const QString& anterior)
{
    if (const std::optional<numero::Campo> campo = campoNumericoManual(c.nome)) {
        QString rotulo = c.rotulo;
        rotulo.remove(QLatin1Char('&'));
        if (rotulo.endsWith(QLatin1Char(':')))
            rotulo.chop(1);
        if (std::none_of(rotulo.cbegin(), rotulo.cend(), [](QChar l) { return l.isLetter(); }))
            rotulo = anterior;
        ui::declaraNumero(e, *campo, rotulo.trimmed());
    }
}

// The caption of `c` when it has a word, else `anterior`.
QString legendaComPalavra(const Controle& c, const QString& anterior)
{
    QString rotulo = c.rotulo;
    rotulo.remove(QLatin1Char('&'));
    if (rotulo.endsWith(QLatin1Char(':')))
        rotulo.chop(1);
    return std::any_of(rotulo.cbegin(), rotulo.cend(), [](QChar l) { return l.isLetter(); }) ? rotulo.trimmed() : anterior;
}

} // namespace

QWidget* EditorManual::criaCampo(const Controle& c, QWidget* pai)
{
    // Whatever the control, its caption names the numeric fields captioned by a sign after it.
    const auto guardaLegenda = qScopeGuard([this, &c] { ultimaLegenda_ = legendaComPalavra(c, ultimaLegenda_); });
    const QByteArray nome = c.nome.toUtf8();
    QWidget* w = nullptr;
    switch (c.tipo) {
    case TipoControle::Edit: {
        QLineEdit* e = ui::novoEdit(pai, c.nome);
        if (c.maxLen > 0)
            e->setMaxLength(c.maxLen);
        declaraSeNumero(e, c, ultimaLegenda_);
        w = e;
        break;
    }
    case TipoControle::Combo:
    case TipoControle::ComboLista: {
        QComboBox* cb = ui::novoCombo(pai, nome.constData(), c.tipo == TipoControle::Combo);
        cb->setMinimumContentsLength(6);
        cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        if (c.maxLen > 0 && cb->lineEdit())
            cb->lineEdit()->setMaxLength(c.maxLen);
        if (cb->lineEdit())
            declaraSeNumero(cb->lineEdit(), c, ultimaLegenda_);
        w = cb;
        break;
    }
    case TipoControle::Caixa: w = ui::novaCaixa(pai, c.rotulo, c.nome); break;
    case TipoControle::Grupo: w = ui::novoGrupo(pai, nome.constData(), c.rotulo, c.itens, c.colunas, -1); break;
    case TipoControle::Rotulo: {
        auto* l = new QLabel(pai);
        l->setObjectName(c.nome);
        w = l;
        break;
    }
    }
    w->setEnabled(!c.fixoDesabilitado);
    return w;
}

void EditorManual::liga(const Controle& c, QWidget* campo)
{
    const QString nome = c.nome;
    const bool temReacao = c.temReacao;
    switch (c.tipo) {
    case TipoControle::Edit: {
        auto* e = static_cast<QLineEdit*>(campo);
        const bool maiusculas = c.maiusculas;
        connect(e, &QLineEdit::textEdited, this, [this, e, nome, maiusculas](const QString& t) {
            QString v = t;
            if (maiusculas && v != v.toUpper()) {
                const int pos = e->cursorPosition();
                v = v.toUpper();
                const QSignalBlocker b(e);
                e->setText(v);
                e->setCursorPosition(pos);
            }
            estado_.textos.insert(nome, v);
        });
        // An edit with a reaction reacts when it is left (its exit handler), not at every key.
        if (temReacao)
            connect(e, &QLineEdit::editingFinished, this, [this, nome] { reage(nome); });
        break;
    }
    case TipoControle::Combo:
        // The value of the item shown (its stored value, whatever language shows it), or what is typed.
        connect(static_cast<QComboBox*>(campo), &QComboBox::currentTextChanged, this, [this, campo, nome, temReacao] {
            estado_.textos.insert(nome, ui::valorDaLista(static_cast<QComboBox*>(campo)));
            if (temReacao)
                reage(nome);
        });
        break;
    case TipoControle::ComboLista: {
        auto* cb = static_cast<QComboBox*>(campo);
        connect(cb, &QComboBox::currentIndexChanged, this, [this, cb, nome, temReacao] {
            estado_.textos.insert(nome, ui::valorDaLista(cb));
            if (temReacao)
                reage(nome);
        });
        break;
    }
    case TipoControle::Caixa:
        connect(static_cast<QCheckBox*>(campo), &QCheckBox::clicked, this, [this, nome, temReacao](bool marcado) {
            estado_.marcas.insert(nome, marcado);
            if (temReacao)
                reage(nome);
        });
        break;
    case TipoControle::Grupo:
        connect(static_cast<ui::RadioGroup*>(campo), &ui::RadioGroup::itemIndexChanged, this,
                [this, nome, temReacao](int indice) {
                    estado_.escolhas.insert(nome, indice);
                    if (temReacao)
                        reage(nome);
                });
        break;
    case TipoControle::Rotulo: break;
    }
}

// ---------------------------------------------------------------------------------------------

bool EditorManual::carrega()
{
    const CabecalhoLinha cab = estado_.cab;
    try {
        // What is stored is kept as read: a save refuses what another save changed since.
        estado_ = abreLinha(db::database(), familia_, cab);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return false;
    }
    // The header's data stand while the editor is open.
    estado_.cab = cab;
    gravado_ = estado_;
    carregado_ = true;
    plPrecos->defineNome(QStringLiteral("Item ") + linhaTexto());
    atualizaTela();
    {
        const QSignalBlocker b(paginas_);
        paginas_->setCurrentIndex(0);
    }
    if (!familia_.descritor().paginas.empty())
        focaCampo(familia_.descritor().paginas.front().primeiroCampo);
    return true;
}

void EditorManual::atualizaTela()
{
    for (const Widgets& w : std::as_const(widgets_))
        atualizaCampo(w);
    plPrecos->mostra(&estado_.planilha);
}

void EditorManual::atualizaCampo(const Widgets& w)
{
    const Controle& c = *w.controle;
    const bool habilitado = !c.fixoDesabilitado && !estado_.desabilitados.contains(c.nome);
    if (w.campo->isEnabled() != habilitado)
        w.campo->setEnabled(habilitado);
    if (w.unidade)
        escreveLegenda(w.unidade, estado_.textos.contains(c.nomeUnidade) && !c.nomeUnidade.isEmpty()
                                      ? estado_.textos.value(c.nomeUnidade)
                                      : c.unidade);

    const QSignalBlocker bloqueio(w.campo);
    switch (c.tipo) {
    case TipoControle::Edit: {
        auto* e = static_cast<QLineEdit*>(w.campo);
        // A stored value in the interface's language, kept as stored (what is typed is the state's).
        const QString t = estado_.texto(c.nome);
        if (ui::valorDoCampo(e) != t)
            ui::mostraValor(e, t);
        break;
    }
    case TipoControle::Combo:
    case TipoControle::ComboLista: {
        auto* cb = static_cast<QComboBox*>(w.campo);
        const QStringList lista = listaDoCombo(c, estado_);
        const QString t = estado_.texto(c.nome);
        if (cb->property(kItensAtuais).toStringList() != lista || !cb->property(kItensAtuais).isValid()) {
            // Each item a value shown in the interface language where the dictionary translates it.
            cb->clear();
            for (int i = 0; i < lista.size(); ++i) {
                cb->addItem(QString());
                ui::defineValorDoItem(cb, i, lista[i]);
            }
            cb->setProperty(kItensAtuais, lista);
            cb->setCurrentIndex(-1);
        }
        if (c.tipo == TipoControle::Combo) {
            ui::admiteTextoInteiro(cb, t);
            if (ui::valorDaLista(cb) != t) {
                const int i = ui::indiceDoValor(cb, t);
                cb->setCurrentIndex(i);
                if (i < 0)
                    ui::mostraValor(cb->lineEdit(), t);
            }
        } else {
            // A pick-only list shows nothing for a text that is not one of its items.
            const int i = ui::indiceDoValor(cb, t);
            if (cb->currentIndex() != i)
                cb->setCurrentIndex(i);
        }
        break;
    }
    case TipoControle::Caixa: {
        auto* cx = static_cast<QCheckBox*>(w.campo);
        if (cx->isChecked() != estado_.marcado(c.nome))
            cx->setChecked(estado_.marcado(c.nome));
        break;
    }
    case TipoControle::Grupo: {
        auto* g = static_cast<ui::RadioGroup*>(w.campo);
        const int i = estado_.escolha(c.nome);
        if (g->itemIndex() != i)
            g->setItemIndex(i);
        break;
    }
    case TipoControle::Rotulo: escreveLegenda(static_cast<QLabel*>(w.campo), estado_.texto(c.nome)); break;
    }
}

void EditorManual::reage(const QString& nome)
{
    if (!carregado_)
        return;
    // The reaction works on a copy: a failure half-way keeps the state as the user left it.
    EstadoLinha novo = estado_;
    try {
        familia_.reage(db::database(), novo, nome);
        estado_ = std::move(novo);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    atualizaTela();
}

// ---------------------------------------------------------------------------------------------
// Page flow: leaving the last field of a page shows the next page; entering a page puts the focus
// on its first field; entering "Preços" brings the sheet's rows up to date.

void EditorManual::paginaMudou(int indice)
{
    if (!carregado_)
        return;
    if (indice == indicePrecos_) {
        reage(QStringLiteral("TabSheet5"));
        return;
    }
    const auto& paginas = familia_.descritor().paginas;
    if (indice >= 0 && indice < int(paginas.size())) {
        const QString primeiro = paginas[std::size_t(indice)].primeiroCampo;
        if (widgets_.contains(primeiro))
            focaCampo(primeiro);
        else
            paginas_->widget(indice)->setFocus(Qt::OtherFocusReason);
    }
}

void EditorManual::saiDoUltimo(int pagina)
{
    if (paginas_->currentIndex() != pagina || pagina + 1 >= paginas_->count())
        return;
    paginas_->setCurrentIndex(pagina + 1);
    // A page without a first field of its own (the sheet, the print page) takes the focus itself.
    if (paginas_->currentIndex() >= int(familia_.descritor().paginas.size()))
        paginas_->currentWidget()->setFocus(Qt::OtherFocusReason);
}

void EditorManual::reject()
{
    // What was typed and not saved is not dropped without asking, whichever way the editor is left.
    if (!ui::podeDescartar(this, carregado_ && saida_ != SaidaEditor::Excluido && !mesmaEdicao(estado_, gravado_),
                           Mensagem("Os dados desta linha foram alterados e não foram gravados. Sair sem gravar?")))
        return;
    QDialog::reject();
}

bool EditorManual::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut && carregado_) {
        const auto it = ultimos_.constFind(objeto);
        if (it != ultimos_.constEnd()) {
            const auto* foco = static_cast<QFocusEvent*>(evento);
            // Another window or a drop-down list taking the focus is no exit of the field.
            if (foco->reason() != Qt::ActiveWindowFocusReason && foco->reason() != Qt::PopupFocusReason) {
                const int pagina = it.value().first;
                QWidget* campo = it.value().second;
                QWidget* novo = QApplication::focusWidget();
                // Moving inside the field (between a radio group's items) is no exit either; a page
                // switched by its tab is left as it is.
                const bool dentro = novo && campo && (novo == campo || campo->isAncestorOf(novo));
                if (!dentro && paginas_->currentIndex() == pagina)
                    QTimer::singleShot(0, this, [this, pagina] { saiDoUltimo(pagina); });
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void EditorManual::focaCampo(const QString& nome)
{
    QWidget* w = widgets_.contains(nome) ? widgets_.value(nome).campo : findChild<QWidget*>(nome);
    if (!w)
        return;
    for (int i = 0; i < paginas_->count(); ++i) {
        if (paginas_->widget(i)->isAncestorOf(w) && paginas_->currentIndex() != i) {
            // Shown for the focus only: the page's entry does not run.
            const QSignalBlocker b(paginas_);
            paginas_->setCurrentIndex(i);
        }
    }
    if (auto* g = qobject_cast<ui::RadioGroup*>(w)) {
        const int i = std::max(0, g->itemIndex());
        if (g->count() > 0)
            w = g->botao(i);
    }
    w->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------

SaidaEditor abreEditorManual(QWidget* pai, const CabecalhoLinha& cab)
{
    const Familia* f = familia(cab.letraEditor);
    if (!f)
        return SaidaEditor::Fechado;
    ui::DialogoModal<EditorManual> editor(pai, *f, cab);
    if (!editor->carrega())
        return SaidaEditor::Fechado;
    // When the header was asked to close meanwhile, it goes now (ui::saindo tells its code).
    editor.executa();
    return editor.get() ? editor->saida() : SaidaEditor::Fechado;
}

} // namespace vortiga::manual
