#include "ui/Traducao.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "install/Comandos.h"
#include "session/Sessao.h"
#include "translation/Dicionario.h"
#include "ui/Larguras.h"
#include "ui/RadioGroup.h"
#include "ui/TextoInteiro.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>

namespace vortiga::ui {

namespace {

const char* const kOriginal = "vortiga_pt";
const char* const kValor = "vortiga_valor"; // a label that shows a value, not a caption
const char* const kDica = "vortiga_dica_pt";  // the Portuguese original of a fixed tip
const char* const kDicaNome = "vortiga_dica_nome"; // the tip is also the control's accessible name
const char* const kPlaceholder = "vortiga_placeholder_pt"; // the Portuguese original of a fixed placeholder
const char* const kNome = "vortiga_nome_pt"; // the Portuguese parts of an accessible name
const char* const kNomeSemAtalhos = "vortiga_nome_sem_atalhos"; // the name is a caption without its marks
const char* const kGuardado = "vortiga_guardado"; // the stored value an edit shows (mostraValor)
const char* const kMostrado = "vortiga_mostrado"; // the text it was shown as
constexpr int kValorItem = Qt::UserRole + 78; // the value a list item keeps (defineItens)

const char* const kEscrito = "vortiga_escrito";   // the text the translation last wrote
const char* const kEscritoDe = "vortiga_escrito_de"; // the original it wrote it from

// One form's translation: the dictionary kept for the connection, taken once for the whole form.
struct Tradutor {
    std::shared_ptr<const Dicionario> dicionario;
    quint8 idioma;
    QString operator()(const QString& t) const { return t.isEmpty() ? t : dicionario->traduz(t, idioma); }
    QString valor(const QString& v) const { return v.isEmpty() ? v : dicionario->traduzValor(v, idioma); }
    QString linhas(const QString& v) const { return v.isEmpty() ? v : dicionario->traduzLinhas(v, idioma); }
};

// The text a control shows (`atual`) in the language of `t`: its Portuguese original translated.
// The original is remembered on the first translation. A text the program gave the control since the
// translation last wrote one (a unit caption that follows its figure, "kW" where "cv" stood; a
// caption a form changed) is the control's original from then on: a translation on the way back to
// the form (its activation, its showing again) never puts an older text back over it. A caption
// given with its original (defineLegenda, defineTitulo) keeps that original.
QString traduzido(QObject* o, const QString& atual, const Tradutor& t)
{
    const QVariant guardado = o->property(kOriginal);
    const QVariant escrito = o->property(kEscrito);
    const bool mudadoPeloPrograma =
        escrito.isValid() && escrito.toString() != atual && o->property(kEscritoDe) == guardado;
    QString original = guardado.toString();
    if (!guardado.isValid() || mudadoPeloPrograma) {
        original = atual;
        o->setProperty(kOriginal, original);
    }
    const QString texto = t(original);
    o->setProperty(kEscrito, texto);
    o->setProperty(kEscritoDe, original);
    return texto;
}

// The shortcut marks of a caption: each "&" before a character other than "&".
int marcas(const QString& legenda)
{
    int n = 0;
    for (qsizetype i = 0; i + 1 < legenda.size(); ++i)
        if (legenda.at(i) == QLatin1Char('&')) {
            if (legenda.at(i + 1) != QLatin1Char('&'))
                ++n;
            ++i;
        }
    return n;
}

// A screen reader takes the name of a control from its caption (a label's from its buddy's), losing
// only the first shortcut mark and keeping the blanks a caption is spaced with: a caption with more
// marks, or with blanks before or after its words ("     &Calcula" beside a picture), names its control
// without them.
void nomeDaLegenda(QWidget* w, const QString& legenda)
{
    if (!w)
        return;
    const bool proprio = w->property(kNomeSemAtalhos).toBool();
    if (!proprio && !w->accessibleName().isEmpty())
        return; // a name of its own
    const QString nome = semAtalhos(legenda);
    if (marcas(legenda) > 1 || nome != nome.trimmed()) {
        w->setAccessibleName(nome.trimmed());
        w->setProperty(kNomeSemAtalhos, true);
    } else if (proprio) {
        w->setAccessibleName(QString());
        w->setProperty(kNomeSemAtalhos, false);
    }
}

// A stored value shown in an edit, in the language of `t`.
void mostraGuardado(QLineEdit* e, const QString& valor, const QString& mostrado)
{
    const QSignalBlocker bloqueio(e);
    admiteTextoInteiro(e, mostrado);
    e->setText(mostrado);
    e->setCursorPosition(0);
    e->setProperty(kGuardado, valor);
    e->setProperty(kMostrado, mostrado);
    ajustaLargura(e);
}

// Whether the edit still shows the stored value mostraValor gave it.
bool guardadoIntocado(const QLineEdit* e)
{
    const QVariant mostrado = e->property(kMostrado);
    return mostrado.isValid() && e->text() == mostrado.toString();
}

// The accessible name of defineNomeAcessivel in the language of `t`.
QString nomeAcessivel(const QStringList& partes, const Tradutor& t)
{
    QStringList r;
    for (const QString& p : partes)
        r << semAtalhos(t(p));
    return r.join(QStringLiteral(" - "));
}

// A fixed tip (defineDica) in the language of `t`.
void mostraDica(QWidget* w, const QString& traduzida)
{
    w->setToolTip(traduzida);
    if (w->property(kDicaNome).toBool())
        w->setAccessibleName(traduzida);
}

void traduzMenu(QAction* acao, const Tradutor& t, int nivel)
{
    if (acao->isSeparator())
        return;
    acao->setText(traduzido(acao, acao->text(), t));
    if (nivel < 3 && acao->menu()) {
        QMenu* menu = acao->menu();
        menu->setTitle(acao->text());
        for (QAction* sub : menu->actions())
            traduzMenu(sub, t, nivel + 1);
    }
}

void traduzGrade(QTableView* grade, const Tradutor& t)
{
    QAbstractItemModel* m = grade->model();
    if (!m)
        return;
    QStringList originais = grade->property(kOriginal).toStringList();
    if (originais.size() != m->columnCount()) {
        originais.clear();
        for (int c = 0; c < m->columnCount(); ++c)
            originais << m->headerData(c, Qt::Horizontal).toString();
        grade->setProperty(kOriginal, originais);
    }
    for (int c = 0; c < originais.size(); ++c)
        m->setHeaderData(c, Qt::Horizontal, t(originais[c]));
}

void traduzLista(QListWidget* lista, const Tradutor& t)
{
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* item = lista->item(i);
        if (!(item->flags() & Qt::ItemIsUserCheckable))
            return; // only checkable lists carry captions
        QVariant v = item->data(Qt::UserRole + 77);
        if (!v.isValid()) {
            item->setData(Qt::UserRole + 77, item->text());
            v = item->text();
        }
        item->setText(t(v.toString()));
    }
}

} // namespace

QLocale localeDoIdioma(quint8 idioma)
{
    return idioma == 1   ? QLocale(QLocale::Spanish, QLocale::Spain)
           : idioma == 2 ? QLocale(QLocale::English, QLocale::UnitedStates)
                         : QLocale(QLocale::Portuguese, QLocale::Brazil);
}

void Traduz_Form(QWidget* form, const QSqlDatabase& db, quint8 idioma)
{
    if (!form)
        return;
    // The form speaks the interface's language in what Qt writes for it too: a calendar's month and
    // day names.
    form->setLocale(localeDoIdioma(idioma));
    // The dictionary in memory, also while the connection is closed or lost: a form opened then
    // speaks the interface's language too, and what it reads next says why it is empty.
    const Tradutor t{Dicionario::daInterface(db), idioma};
    form->setWindowTitle(traduzido(form, form->windowTitle(), t));
    const QList<QObject*> componentes = form->findChildren<QObject*>();
    // The boxes that show a stored text, shown again after the walk: a box's new text replaces objects
    // of its own document that the walk would still reach.
    QList<QPlainTextEdit*> caixas;
    for (QObject* o : componentes) {
        // Lists, fields and grids as wide as what they show, in this language and from now on.
        if (auto* w = qobject_cast<QWidget*>(o))
            acompanhaLargura(w);
        if (const QVariant dica = o->property(kDica); dica.isValid())
            if (auto* w = qobject_cast<QWidget*>(o))
                mostraDica(w, t(dica.toString()));
        if (const QVariant nome = o->property(kNome); nome.isValid())
            if (auto* w = qobject_cast<QWidget*>(o))
                w->setAccessibleName(nomeAcessivel(nome.toStringList(), t));
        if (auto* rotulo = qobject_cast<QLabel*>(o)) {
            if (rotulo->property(kValor).toBool())
                continue;
            if (!rotulo->text().isEmpty() || rotulo->property(kOriginal).isValid())
                rotulo->setText(traduzido(o, rotulo->text(), t));
            nomeDaLegenda(rotulo->buddy(), rotulo->text());
        } else if (auto* rg = qobject_cast<RadioGroup*>(o)) {
            rg->setTitle(traduzido(o, rg->title(), t));
            nomeDaLegenda(rg, rg->title());
            for (int i = 0; i < rg->count(); ++i) {
                QRadioButton* b = rg->botao(i);
                b->setText(traduzido(b, b->text(), t));
                nomeDaLegenda(b, b->text());
            }
        } else if (auto* grupo = qobject_cast<QGroupBox*>(o)) {
            grupo->setTitle(traduzido(o, grupo->title(), t));
            nomeDaLegenda(grupo, grupo->title());
        } else if (auto* botao = qobject_cast<QAbstractButton*>(o)) {
            if (qobject_cast<RadioGroup*>(botao->parent()))
                continue; // an item of a radio group, translated with it
            botao->setText(traduzido(o, botao->text(), t));
            nomeDaLegenda(botao, botao->text());
        } else if (auto* lista = qobject_cast<QListWidget*>(o)) {
            traduzLista(lista, t);
        } else if (auto* combo = qobject_cast<QComboBox*>(o)) {
            const QSignalBlocker bloqueio(combo);
            for (int i = 0; i < combo->count(); ++i)
                if (const QVariant v = combo->itemData(i, kValorItem); v.isValid())
                    combo->setItemText(i, t.valor(v.toString()));
            if (QLineEdit* e = combo->lineEdit(); e && guardadoIntocado(e))
                mostraGuardado(e, e->property(kGuardado).toString(), t.valor(e->property(kGuardado).toString()));
        } else if (auto* campo = qobject_cast<QLineEdit*>(o)) {
            if (const QVariant v = campo->property(kPlaceholder); v.isValid())
                campo->setPlaceholderText(t(v.toString()));
            if (guardadoIntocado(campo) && !qobject_cast<QComboBox*>(campo->parent()))
                mostraGuardado(campo, campo->property(kGuardado).toString(), t.valor(campo->property(kGuardado).toString()));
        } else if (auto* caixa = qobject_cast<QPlainTextEdit*>(o)) {
            if (caixa->property(kGuardado).isValid())
                caixas << caixa;
        } else if (auto* grade = qobject_cast<QTableView*>(o)) {
            traduzGrade(grade, t);
        } else if (auto* menu = qobject_cast<QMenuBar*>(o)) {
            for (QAction* a : menu->actions())
                traduzMenu(a, t, 1);
        }
    }
    for (QPlainTextEdit* caixa : std::as_const(caixas))
        caixa->setPlainText(t.linhas(caixa->property(kGuardado).toString()));
}

void Traduz_Form(QWidget* form)
{
    Traduz_Form(form, db::database(), sessao().Idioma_Sistema);
}

QString tr_(const QString& texto)
{
    return Traduz(db::database(), texto, sessao().Idioma_Sistema);
}

QString trDaMemoria(const QString& texto)
{
    return texto.isEmpty() ? texto : Dicionario::daMemoria(db::database())->traduz(texto, sessao().Idioma_Sistema);
}

QString valorMostrado(const QString& valor)
{
    return Dicionario::daInterface(db::database())->traduzValor(valor, sessao().Idioma_Sistema);
}

QString semAtalhos(const QString& legenda)
{
    QString r;
    r.reserve(legenda.size());
    for (qsizetype i = 0; i < legenda.size(); ++i) {
        if (legenda.at(i) == QLatin1Char('&')) {
            if (i + 1 < legenda.size() && legenda.at(i + 1) == QLatin1Char('&'))
                r += legenda.at(++i);
            continue;
        }
        r += legenda.at(i);
    }
    return r;
}

void defineNomeAcessivel(QWidget* controle, const QStringList& partes)
{
    controle->setProperty(kNome, partes);
    controle->setAccessibleName(nomeAcessivel(partes, Tradutor{Dicionario::daInterface(db::database()), sessao().Idioma_Sistema}));
}

QString caminhoNoMenu(const QString& objeto)
{
    QStringList partes;
    for (const Comando* c = comando(objeto); c; c = c->grupo.isEmpty() ? nullptr : comando(c->grupo)) {
        partes.prepend(tr_(c->legenda).remove(QLatin1Char('&'))); // no caption holds a "&&"
    }
    return partes.join(QStringLiteral(" › "));
}

bool carregaTraducaoQt(quint8 idioma)
{
    // One translator for the program run, owned by the application; reloaded on every change of
    // the interface language. The "qt" catalogue pulls in the base and print-support catalogues.
    static QTranslator* traducao = nullptr;
    static int carregado = -1; // the language the installed translator speaks
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (traducao && carregado == idioma)
        return true;
    carregado = -1;
    if (traducao)
        QCoreApplication::removeTranslator(traducao);
    else
        traducao = new QTranslator(app);
    if (!traducao->load(localeDoIdioma(idioma), QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(traducao);
    carregado = idioma;
    return true;
}

void defineLegenda(QLabel* rotulo, const QString& texto, bool traduz)
{
    rotulo->setProperty(kOriginal, texto);
    rotulo->setText(traduz ? tr_(texto) : texto);
}

void defineDica(QWidget* controle, const QString& dica, bool nomeAcessivel)
{
    controle->setProperty(kDica, dica);
    controle->setProperty(kDicaNome, nomeAcessivel);
    mostraDica(controle, tr_(dica));
}

void definePlaceholder(QLineEdit* campo, const QString& texto)
{
    campo->setProperty(kPlaceholder, texto);
    campo->setPlaceholderText(tr_(texto));
}

void defineItens(QComboBox* lista, const QStringList& valores)
{
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    for (int i = 0; i < valores.size(); ++i) {
        lista->addItem(QString());
        defineValorDoItem(lista, i, valores[i]);
    }
    lista->setCurrentIndex(-1);
    if (lista->isEditable())
        lista->setEditText(QString());
}

void defineValorDoItem(QComboBox* lista, int i, const QString& valor)
{
    lista->setItemData(i, valor, kValorItem);
    lista->setItemText(i, valorMostrado(valor));
}

QString valorDoItem(const QComboBox* lista, int i)
{
    if (i < 0 || i >= lista->count())
        return {};
    const QVariant v = lista->itemData(i, kValorItem);
    return v.isValid() ? v.toString() : lista->itemText(i);
}

QString valorDaLista(const QComboBox* lista)
{
    const int i = lista->currentIndex();
    if (!lista->isEditable())
        return valorDoItem(lista, i);
    const QString mostrado = lista->currentText();
    if (i >= 0 && lista->itemText(i) == mostrado)
        return valorDoItem(lista, i);
    if (const QLineEdit* e = lista->lineEdit(); e && guardadoIntocado(e))
        return e->property(kGuardado).toString();
    const int j = lista->findText(mostrado, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    return j >= 0 ? valorDoItem(lista, j) : mostrado;
}

int indiceDoValor(const QComboBox* lista, const QString& valor)
{
    for (int i = 0; i < lista->count(); ++i)
        if (valorDoItem(lista, i) == valor)
            return i;
    return -1;
}

void mostraValor(QComboBox* lista, const QString& valor)
{
    const QSignalBlocker bloqueio(lista);
    const int i = valor.isEmpty() ? -1 : indiceDoValor(lista, valor);
    lista->setCurrentIndex(i);
    if (lista->isEditable() && i < 0)
        mostraValor(lista->lineEdit(), valor);
}

void mostraValor(QLineEdit* campo, const QString& valor)
{
    if (campo)
        mostraGuardado(campo, valor, valorMostrado(valor));
}

QString valorDoCampo(const QLineEdit* campo)
{
    if (!campo)
        return {};
    return guardadoIntocado(campo) ? campo->property(kGuardado).toString() : campo->text();
}

void mostraValor(QPlainTextEdit* caixa, const QString& valor)
{
    caixa->setProperty(kGuardado, valor);
    caixa->setPlainText(Dicionario::daInterface(db::database())->traduzLinhas(valor, sessao().Idioma_Sistema));
}

void defineValor(QLabel* rotulo, const QString& valor)
{
    rotulo->setProperty(kValor, true);
    rotulo->setProperty(kOriginal, QVariant());
    rotulo->setText(valor);
}

void defineTitulo(QGroupBox* grupo, const QString& texto)
{
    grupo->setProperty(kOriginal, texto);
    grupo->setTitle(tr_(texto));
}

} // namespace vortiga::ui
