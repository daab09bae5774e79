/*
 * Matches stored texts to the items of an option list and turns the chosen item back into the text
 * to save. Escolha keeps the loaded text beside the index, so a text that matches nothing survives
 * a save.
 */
#include "datasheets/Codigos.h"

namespace vortiga::folhas {

ListaCodigos::ListaCodigos(std::initializer_list<OpcaoCodigo> opcoes) : opcoes_(opcoes) {}

ListaCodigos::ListaCodigos(std::vector<OpcaoCodigo> opcoes) : opcoes_(std::move(opcoes)) {}

QStringList ListaCodigos::itens() const
{
    QStringList r;
    for (const OpcaoCodigo& o : opcoes_)
        r << o.item;
    return r;
}

int ListaCodigos::indice(const QString& guardado) const
{
    const QString k = chaveCodigo(guardado);
    // Without this, a blank text would select an item whose code is blank.
    if (k.isEmpty())
        return -1;
    for (int i = 0; i < tamanho(); ++i) {
        const OpcaoCodigo& o = opcoes_[static_cast<size_t>(i)];
        // The first match in list order wins, so a variant of an earlier item comes before the
        // code of a later one.
        if (chaveCodigo(o.codigo) == k)
            return i;
        for (const QString& v : o.variantes)
            if (chaveCodigo(v) == k)
                return i;
    }
    return -1;
}

Escolha Escolha::de(const ListaCodigos& lista, const QString& guardado)
{
    return Escolha{lista.indice(guardado), guardado};
}

QString Escolha::grava(const ListaCodigos& lista) const
{
    if (indice >= 0 && indice < lista.tamanho())
        return lista.codigo(indice);
    return guardado;
}

void escolheSeCasa(Escolha& escolha, const ListaCodigos& lista, const QString& codigo)
{
    const int i = lista.indice(codigo);
    // guardado stays as loaded; grava prefers the index, so the new item's code is what gets
    // written.
    if (i >= 0)
        escolha.indice = i;
}

} // namespace vortiga::folhas
