#pragma once
// Small layout helpers shared by the scope pages.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <initializer_list>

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

// The items of a list box, replaced (nothing selected, no text), with no change signal.
void recarrega(QComboBox* c, const QStringList& itens);

// Selects `texto` in the list (typed into an editable box when not listed) without a change signal.
void escolhe(QComboBox* c, const QString& texto);

// The list shows `itens` (reloaded only when they changed) with `escolhido` selected.
void mostraLista(QComboBox* c, const QStringList& itens, const QString& escolhido);

// Enables or disables every widget of the list.
void habilita(std::initializer_list<QWidget*> ws, bool sim);

// The labels of the header of both scope pages.
struct RotulosCabecalho {
    QLabel *cliente, *tag, *qtd, *modelo, *tamanho;
};

// The group "Proposta" of a scope page: the number, version and line fields given (captions
// "Numero", "Revisão", "Item"), then the line's client, tag, quantity, model and size.
QGroupBox* grupoProposta(QWidget* pai, QWidget* numero, QWidget* versao, QWidget* item, RotulosCabecalho& rotulos);

// Texts written in the source as UTF-8.
QStringList textos(std::initializer_list<const char*> l);

} // namespace vortiga::escopo::tela
