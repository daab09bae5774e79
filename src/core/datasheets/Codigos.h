#pragma once
// The options of the data sheets and what is stored for each: one list per option with its
// items, the stored code and the texts that other writers store for the same choice (the
// selection's construction form, the line save). A stored text is matched ignoring case, accents
// and blanks; a text that no item matches chooses nothing and is written back unchanged.
#include "text/Texto.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace vortiga::folhas {

struct OpcaoCodigo {
    QString item;          // caption of the option's item
    QString codigo;        // the text this sheet stores
    QStringList variantes; // other stored texts that mean the same choice
};

// Upper case, without accents and without blanks: the form in which stored texts are compared.
using vortiga::chaveCodigo;

class ListaCodigos {
public:
    ListaCodigos(std::initializer_list<OpcaoCodigo> opcoes);
    explicit ListaCodigos(std::vector<OpcaoCodigo> opcoes);

    int tamanho() const { return static_cast<int>(opcoes_.size()); }
    const OpcaoCodigo& opcao(int i) const { return opcoes_.at(static_cast<size_t>(i)); }
    QStringList itens() const;
    // The item a stored text stands for (its code or a variant); -1 when none.
    int indice(const QString& guardado) const;
    QString codigo(int i) const { return opcao(i).codigo; }

private:
    std::vector<OpcaoCodigo> opcoes_;
};

// An option as loaded: the item chosen (-1 none) and the stored text it came from.
struct Escolha {
    int indice = -1;
    QString guardado;

    // The option of a stored text.
    static Escolha de(const ListaCodigos& lista, const QString& guardado);
    // What the save writes: the chosen item's code, else the stored text unchanged.
    QString grava(const ListaCodigos& lista) const;
};

// The item a catalogue code selects; a code that matches no item keeps the choice as it is.
void escolheSeCasa(Escolha& escolha, const ListaCodigos& lista, const QString& codigo);

} // namespace vortiga::folhas
