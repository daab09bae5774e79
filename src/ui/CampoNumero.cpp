/*
 * Ties a line edit to a numeric kind and caption, shows values in it and reads typed text back as
 * double, exact decimal or int. The declaration is a child object of the field, so a reader needs
 * only the field pointer and falls back to a signed, uncaptioned kind when there is none. The
 * typed readers go through leNumero, and their refusals meet in recusaCampo, which remembers the
 * last one told so that it isn't repeated. The grid delegate declares its editors the same way and
 * holds back the events that would close one whose text is refused.
 */
#include "ui/CampoNumero.h"

#include "ui/Mensagens.h"
#include "ui/TextoInteiro.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include <climits>
#include <cmath>

namespace vortiga::ui {

namespace {

// The declaration a numeric field carries: a child object of the field, found by its name.
constexpr const char* kNomeDeclaracao = "vortiga_campo_numero";

// Owned by the field and destroyed with it. Lookup goes by object name, so no other direct child
// of a field may carry that name.
class Declaracao : public QObject {
public:
    Declaracao(const CampoNumero& c, QObject* pai) : QObject(pai), campo(c) { setObjectName(QLatin1String(kNomeDeclaracao)); }
    CampoNumero campo;
};

const Declaracao* declaracaoDe(const QObject* w)
{
    // Direct children only: a combo box isn't taken for numeric because the edit inside it is
    // declared.
    return w ? w->findChild<const Declaracao*>(QLatin1String(kNomeDeclaracao), Qt::FindDirectChildrenOnly) : nullptr;
}

void focoDeVolta(QLineEdit* e)
{
    if (!e)
        return;
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
}

} // namespace

QLineEdit* declaraNumero(QLineEdit* e, const numero::Campo& campo, const QString& rotulo)
{
    if (!e)
        return e;
    // An existing declaration is changed in place, so a field never carries two and the lookup
    // stays unambiguous.
    if (auto* d = const_cast<Declaracao*>(declaracaoDe(e)))
        d->campo = CampoNumero{campo, rotulo};
    else
        new Declaracao(CampoNumero{campo, rotulo}, e);
    // Nothing typed is dropped: no validator, no mask, no typing limit; the reader refuses by name.
    e->setValidator(nullptr);
    e->setInputMask(QString());
    e->setMaxLength(32767);
    return e;
}

std::optional<CampoNumero> declaracaoNumero(const QLineEdit* e)
{
    if (const Declaracao* d = declaracaoDe(e))
        return d->campo;
    return std::nullopt;
}

bool ehCampoNumero(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) && declaracaoDe(w);
}

void mostraNumero(QLineEdit* e, double valor, int casas)
{
    mostraTextoInteiro(e, numero::mostra(valor, casas));
}

void mostraNumero(QLineEdit* e, std::optional<double> valor, int casas)
{
    mostraTextoInteiro(e, valor ? numero::mostra(*valor, casas) : QString());
}

void mostraNumero(QLineEdit* e, const Decimal& valor, int casas)
{
    mostraTextoInteiro(e, numero::mostra(valor, casas));
}

namespace {

// Gives a copy, so callers may adjust its limits for one refusal without touching the field's
// declaration.
CampoNumero declaracaoOuLivre(const QLineEdit* e)
{
    if (const Declaracao* d = declaracaoDe(e))
        return d->campo;
    return CampoNumero{numero::Campo::comSinal(), QString()};
}

} // namespace

// A null field reads as empty text.
numero::Leitura leituraNumero(const QLineEdit* e)
{
    return numero::le(e ? e->text() : QString(), declaracaoOuLivre(e).campo);
}

Mensagem recusaNumero(const QLineEdit* e)
{
    const CampoNumero c = declaracaoOuLivre(e);
    return numero::recusa(leituraNumero(e), c.rotulo, c.campo);
}

void recusaCampo(QLineEdit* e, const Mensagem& m)
{
    // The same refusal of the same field, with nothing done since, is said once.
    struct Ultima {
        // Turns null when the field is destroyed, so a new field at the same address isn't
        // mistaken for the old one.
        QPointer<QLineEdit> campo;
        QString texto;
        quint64 acoes = 0;
    };
    static Ultima ultima;
    QPointer<QLineEdit> campo(e);
    const quint64 acoes = acoesDoUsuario();
    const QString texto = m.texto();
    if (!(e && ultima.campo == e && ultima.texto == texto && ultima.acoes == acoes)) {
        // Recorded before the box opens: if the field loses focus to the box and is read again
        // with no new action counted, the refusal matches and stays silent.
        ultima = {campo, texto, acoes};
        avisa(e ? e->window() : nullptr, m);
    }
    // The field may be destroyed while the message is up; the guarded pointer is then null and
    // nothing is focused.
    focoDeVolta(campo);
}

std::optional<numero::Leitura> leNumero(QLineEdit* e)
{
    const CampoNumero c = declaracaoOuLivre(e);
    numero::Leitura l = numero::le(e ? e->text() : QString(), c.campo);
    if (l.lido())
        return l;
    recusaCampo(e, numero::recusa(l, c.rotulo, c.campo));
    return std::nullopt;
}

std::optional<double> leValor(QLineEdit* e, double seVazio)
{
    const std::optional<numero::Leitura> l = leNumero(e);
    if (!l)
        return std::nullopt;
    // A reading without a value is an empty field that its kind accepts, not a refusal.
    return l->valor.value_or(seVazio);
}

std::optional<Decimal> leDecimal(QLineEdit* e, const Decimal& seVazio)
{
    const std::optional<numero::Leitura> l = leNumero(e);
    if (!l)
        return std::nullopt;
    if (!l->valor)
        return seVazio;
    if (!l->decimal) {
        // Read as a number, but beyond what an exact figure holds.
        CampoNumero c = declaracaoOuLivre(e);
        numero::Leitura alem = *l;
        alem.motivo = numero::Motivo::Maximo;
        recusaCampo(e, numero::recusa(alem, c.rotulo, c.campo));
        return std::nullopt;
    }
    return l->decimal;
}

std::optional<int> leInteiro(QLineEdit* e, int seVazio)
{
    const std::optional<numero::Leitura> l = leNumero(e);
    if (!l)
        return std::nullopt;
    if (!l->valor)
        return seVazio;
    CampoNumero c = declaracaoOuLivre(e);
    numero::Leitura fora = *l;
    // The range is tested on the double, before the cast, because converting an out-of-range
    // double to int is undefined. 2.5 is refused as a fraction; 3000000000 is whole but above
    // 2147483647, so it is refused by the maximum.
    if (*l->valor > double(INT_MAX) || *l->valor < double(INT_MIN) || std::trunc(*l->valor) != *l->valor) {
        // Beyond what a whole number of the program holds (or a fraction where the field was not
        // declared whole): refused by name as the reader refuses.
        if (std::trunc(*l->valor) != *l->valor) {
            fora.motivo = numero::Motivo::Fracao;
        } else {
            fora.motivo = *l->valor > 0 ? numero::Motivo::Maximo : numero::Motivo::Minimo;
            // A missing or wider limit is replaced in the copy, so the refusal gets the int limit
            // that really applied; a tighter declared one is kept.
            if (!c.campo.maximo || *c.campo.maximo > double(INT_MAX))
                c.campo.maximo = double(INT_MAX);
            if (c.campo.sinal && (!c.campo.minimo || *c.campo.minimo < double(INT_MIN)))
                c.campo.minimo = double(INT_MIN);
        }
        recusaCampo(e, numero::recusa(fora, c.rotulo, c.campo));
        return std::nullopt;
    }
    return int(*l->valor);
}

void confereAoSair(QLineEdit* e, std::function<void(const numero::Leitura&)> lido)
{
    // The field is also the connection's context, so the lambda never runs with a destroyed field.
    QObject::connect(e, &QLineEdit::editingFinished, e, [e, lido = std::move(lido)] {
        if (const std::optional<numero::Leitura> l = leNumero(e); l && lido)
            lido(*l);
    });
}

// ---------------------------------------------------------------------------------------------

DelegadoNumero::DelegadoNumero(Declaracao declaracao, QObject* pai)
    : QStyledItemDelegate(pai), declaracao_(std::move(declaracao))
{
}

QWidget* DelegadoNumero::createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
    // Without a declaration function, or for a cell it declares nothing for, the editor stays the
    // standard one.
    if (const std::optional<CampoNumero> c = declaracao_ ? declaracao_(indice) : std::nullopt) {
        if (auto* e = qobject_cast<QLineEdit*>(editor))
            declaraNumero(e, c->campo, c->rotulo);
    }
    return editor;
}

void DelegadoNumero::setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const
{
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (!e || !ehCampoNumero(e)) {
        QStyledItemDelegate::setModelData(editor, modelo, indice);
        return;
    }
    // Checked here too, since a commit needn't come from the events the filter holds; after a
    // refusal the model is left untouched.
    if (!leNumero(e))
        return;
    modelo->setData(indice, e->text().trimmed(), Qt::EditRole);
}

// Tests silently first and reads aloud only when the text fails. Escape isn't among the closing
// keys, so a refused text can still be abandoned through the base class.
bool DelegadoNumero::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* e = qobject_cast<QLineEdit*>(objeto);
    if (e && ehCampoNumero(e)) {
        bool fecha = evento->type() == QEvent::FocusOut;
        if (evento->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(evento)->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Enter:
            case Qt::Key_Return: fecha = true; break;
            default: break;
            }
        }
        // A text the reader refuses keeps its editor, as typed, after its refusal.
        if (fecha && !leituraNumero(e).lido()) {
            leNumero(e);
            // Swallowing the event keeps the base class from committing and closing the editor.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}

} // namespace vortiga::ui
