#include "ui/Traducao.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "install/Comandos.h"
#include "session/Sessao.h"
#include "translation/Dicionario.h"
#include "ui/RadioGroup.h"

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
constexpr int kValorItem = Qt::UserRole + 78; // the value a list item keeps (defineItens)

const char* const kEscrito = "vortiga_escrito";   // the text the translation last wrote
const char* const kEscritoDe = "vortiga_escrito_de"; // the original it wrote it from

// One form's translation: the dictionary kept for the connection, taken once for the whole form.
struct Tradutor {
    std::shared_ptr<const Dicionario> dicionario;
    quint8 idioma;
    QString operator()(const QString& t) const { return t.isEmpty() ? t : dicionario->traduz(t, idioma); }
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
    for (QObject* o : componentes) {
        if (const QVariant dica = o->property(kDica); dica.isValid())
            if (auto* w = qobject_cast<QWidget*>(o))
                mostraDica(w, t(dica.toString()));
        if (auto* rotulo = qobject_cast<QLabel*>(o)) {
            if (rotulo->property(kValor).toBool())
                continue;
            if (!rotulo->text().isEmpty() || rotulo->property(kOriginal).isValid())
                rotulo->setText(traduzido(o, rotulo->text(), t));
        } else if (auto* rg = qobject_cast<RadioGroup*>(o)) {
            rg->setTitle(traduzido(o, rg->title(), t));
            for (int i = 0; i < rg->count(); ++i) {
                QRadioButton* b = rg->botao(i);
                b->setText(traduzido(b, b->text(), t));
            }
        } else if (auto* grupo = qobject_cast<QGroupBox*>(o)) {
            grupo->setTitle(traduzido(o, grupo->title(), t));
        } else if (auto* botao = qobject_cast<QAbstractButton*>(o)) {
            if (qobject_cast<RadioGroup*>(botao->parent()))
                continue; // an item of a radio group, translated with it
            botao->setText(traduzido(o, botao->text(), t));
        } else if (auto* lista = qobject_cast<QListWidget*>(o)) {
            traduzLista(lista, t);
        } else if (auto* combo = qobject_cast<QComboBox*>(o)) {
            const QSignalBlocker bloqueio(combo);
            for (int i = 0; i < combo->count(); ++i)
                if (const QVariant v = combo->itemData(i, kValorItem); v.isValid())
                    combo->setItemText(i, t(v.toString()));
        } else if (auto* campo = qobject_cast<QLineEdit*>(o)) {
            if (const QVariant v = campo->property(kPlaceholder); v.isValid())
                campo->setPlaceholderText(t(v.toString()));
        } else if (auto* grade = qobject_cast<QTableView*>(o)) {
            traduzGrade(grade, t);
        } else if (auto* menu = qobject_cast<QMenuBar*>(o)) {
            for (QAction* a : menu->actions())
                traduzMenu(a, t, 1);
        }
    }
}

void Traduz_Form(QWidget* form)
{
    Traduz_Form(form, db::database(), sessao().Idioma_Sistema);
}

QString tr_(const QString& texto)
{
    return Traduz(db::database(), texto, sessao().Idioma_Sistema);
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
    lista->setItemText(i, tr_(valor));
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
        lista->setEditText(valor);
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
