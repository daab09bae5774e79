#pragma once
// Numeric fields of the forms. A line edit (or the edit of an editable combo box, or the editor of
// a grid cell) that takes a number is declared once with its kind (numero::Campo) and its caption;
// it then shows a value in the interface language's number format and reads what was typed through
// the one reader (numero::le): a text it cannot read is refused by name through the program's message
// box, once, nothing is changed and the focus goes back to the field with the text as typed. No key
// filter, no validator: nothing typed is dropped.
#include "pricing/Decimal.h"
#include "text/Numero.h"

#include <QLineEdit>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

namespace vortiga::ui {

// What a numeric field is: its kind and its caption (a word of the system, Portuguese, translated
// when a refusal names it).
struct CampoNumero {
    numero::Campo campo;
    QString rotulo;
};

// Declares `e` a numeric field of kind `campo` captioned `rotulo`; its validator, if any, is removed.
// Declaring it again replaces the kind and caption. Gives `e`.
QLineEdit* declaraNumero(QLineEdit* e, const numero::Campo& campo, const QString& rotulo);
// The declaration of `e`; nothing for a field that is not numeric.
std::optional<CampoNumero> declaracaoNumero(const QLineEdit* e);
// Whether `w` is a declared numeric field.
bool ehCampoNumero(const QWidget* w);

// Shows `valor` in the declared field `e` as numero::mostra writes it in the interface language
// (`casas` decimals, -1 as many as it needs); an empty optional, NaN or infinity empties the field.
// The field's typing limit grows to what it shows, so nothing of it is cut.
void mostraNumero(QLineEdit* e, double valor, int casas = -1);
void mostraNumero(QLineEdit* e, std::optional<double> valor, int casas = -1);
void mostraNumero(QLineEdit* e, const Decimal& valor, int casas);

// The reading of what `e` holds, in the interface language, by its declaration (an undeclared field
// is read as a field that takes any number). Says nothing.
numero::Leitura leituraNumero(const QLineEdit* e);
// The refusal of that reading, naming the field; empty when it was read.
Mensagem recusaNumero(const QLineEdit* e);

// Reads `e`. When its text is refused, the refusal is shown (once for one action: the same refusal
// met again before the user does anything else, by the field's exit and the button's click, is not
// shown twice), the focus goes back to `e` with its text selected, and nothing is returned.
std::optional<numero::Leitura> leNumero(QLineEdit* e);
// The value of `e`, `seVazio` when it is empty (and its kind takes no value then); nothing after a
// refusal.
std::optional<double> leValor(QLineEdit* e, double seVazio = 0);
// The exact value of `e` (money, quantities); `seVazio` when empty; nothing after a refusal.
std::optional<Decimal> leDecimal(QLineEdit* e, const Decimal& seVazio = Decimal());
// A whole value (declare the field numero::Campo::inteiro() with the limits of an int); `seVazio`
// when empty; nothing after a refusal.
std::optional<int> leInteiro(QLineEdit* e, int seVazio = 0);

// Shows the refusal `m` of the field `e` as leNumero does (once for one action, focus back to `e`):
// for a limit found beyond the reader (a total that would leave the money range).
void recusaCampo(QLineEdit* e, const Mensagem& m);

// Reads `e` whenever the user leaves it or presses Enter in it, refusing by name what does not read;
// `lido`, when given, runs with each reading that was read.
void confereAoSair(QLineEdit* e, std::function<void(const numero::Leitura&)> lido = {});

// The numeric cells of a grid: the editor of a cell for which `declaracao` gives a declaration is a
// numeric field of that kind and caption, showing the model's edit text; what is typed is read
// through the one reader, and a refused text keeps the editor open, as typed, after its refusal.
// A cell read is handed to the model as typed (its own reading is the same reader's).
class DelegadoNumero : public QStyledItemDelegate {
    Q_OBJECT
public:
    using Declaracao = std::function<std::optional<CampoNumero>(const QModelIndex&)>;
    DelegadoNumero(Declaracao declaracao, QObject* pai);

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Declaracao declaracao_;
};

} // namespace vortiga::ui
