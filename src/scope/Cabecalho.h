#pragma once
// Small layout helpers shared by the scope pages.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>

namespace vortiga::escopo {
struct OutroItem;
}

namespace vortiga::escopo::tela {

// A line edit named `nome`, at least `largura` pixels wide (0: its own width), at most `maximo`
// characters (0: no limit).
QLineEdit* campo(QWidget* pai, const char* nome, int largura = 0, int maximo = 0);

// A read-only edit that only shows a value.
QLineEdit* campoExibido(QWidget* pai, const char* nome, int largura = 0);

// A drop-down list (no typing) or an editable box that never adds what is typed.
QComboBox* lista(QWidget* pai, const char* nome, int largura = 0, bool editavel = false);

// A group box named `nome` with a grid layout.
QGroupBox* grupo(QWidget* pai, const char* nome, const QString& titulo, QGridLayout** grade);

// The items of a list box, replaced (nothing selected, no text), with no change signal. Each item is
// a value shown in the interface language where the dictionary translates it (ui::defineItens): the
// pages read a list by ui::valorDaLista, so that the value kept is the stored one in any language.
void recarrega(QComboBox* c, const QStringList& itens);

// Selects the item of value `texto` in the list (shown in an editable box when not listed, as
// ui::mostraValor shows a stored value: whole, in the interface's language, kept as stored) without
// a change signal.
void escolhe(QComboBox* c, const QString& texto);

// A value that a stored row gave the list box, shown as stored: selected when listed; otherwise
// shown in the place of the item it means (mesmoCodigo: "AÇO CARBONO" in the place of "Aço Carbono"),
// else added to the list, so that reading the box (ui::valorDaLista) gives the stored text back and
// an untouched save
// writes it unchanged. The box's own items come back at its next choice or reload. An editable box
// takes the text as escolhe does.
void escolheGuardado(QComboBox* c, const QString& texto);

// The list shows `itens` (reloaded only when they changed) with `escolhido` selected, as escolheGuardado.
void mostraLista(QComboBox* c, const QStringList& itens, const QString& escolhido);

// Why the list is empty, shown in the interface language as its placeholder text and tip (a
// narrow list shows `resumo`, the whole reason in the tip; ui::mostraMotivo); an empty text clears
// both.
void mostraMotivo(QComboBox* c, const QString& motivo, const QString& resumo = {});

// The proposal list `c` holding `numeros` says why it is empty (the user's role reaches no
// proposal, none is within reach of the user's code, or the one proposal `somente` the list was
// narrowed to is out of reach); a list with numbers says nothing, nor does one whose read failed
// (`lida` false: the failure has been shown already).
void mostraMotivoPropostas(QComboBox* c, const QStringList& numeros, bool lida, const QString& somente = {});

// Enables or disables every widget of the list.
void habilita(std::initializer_list<QWidget*> ws, bool sim);

// The labels of the header of both scope pages.
struct RotulosCabecalho {
    QLabel *cliente, *tag, *qtd, *modelo, *tamanho;
};

// The group "Proposta" of a scope page: the number, version and line fields given (captions
// "Numero", "Revisão", "Item"), then the line's client, tag, quantity, model and size.
QGroupBox* grupoProposta(QWidget* pai, QWidget* numero, QWidget* versao, QWidget* item, RotulosCabecalho& rotulos);

// The values of the header labels `origem` shown in `destino` (the second page's copy).
void copiaRotulos(const RotulosCabecalho& destino, const RotulosCabecalho& origem);

// One row of the box "Outros acessórios": quantity, description (the key words offered or typed)
// and item code.
struct LinhaOutro {
    QLineEdit* quantidade = nullptr;
    QComboBox* descricao = nullptr;
    QLineEdit* codigo = nullptr;
};
using LinhasOutros = std::array<LinhaOutro, 3>;

// The object names and widths of a page's box "Outros acessórios".
struct NomesOutros {
    const char* rotulos[3];   // the captions "Qtde", "Descrição", "Código Symix"
    const char* campos[3][3]; // per row: quantity, description, code
    int larguras[3];          // minimum widths of quantity, description, code
};

// The group "gbOutros", its captions on top of three rows made into `linhas`.
QGroupBox* grupoOutros(QWidget* pai, LinhasOutros& linhas, const NomesOutros& nomes);

// The rows into the state, and the state into the rows: the key words offered in the lists, what
// the line stored kept even when it is not one of them.
void leOutros(const LinhasOutros& linhas, std::array<OutroItem, 3>& itens);
void mostraOutros(const LinhasOutros& linhas, const std::array<OutroItem, 3>& itens, const QStringList& oferecidos);

// Texts written in the source as UTF-8.
QStringList textos(std::initializer_list<const char*> l);

} // namespace vortiga::escopo::tela
