#pragma once
// The lists of proposals of the sales office: number and version together, through the role rule.
#include "proposals/Alteracao.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vortiga::propostas {

// A proposal version.
struct Chave {
    QString numero;
    QString versao;
    bool operator==(const Chave&) const = default;
};

// What a list offers besides the role rule.
struct FiltroLista {
    QStringList status;   // STATUS values offered; empty: every status
    QString padraoNumero; // LIKE pattern on NUM_PROPOSTA (escape character "!"); empty: every number
    QString excluiNumero; // a number never offered (the copy's origin); empty: none
};

// The proposal versions that the user's role reaches (condicaoAcesso) and that pass the filter,
// by number (byte order), the versions of a number from the highest (by value) down. The
// designer's scratch proposal "PROJETISTA" is never offered. Throws db::DbError.
std::vector<Chave> listaPropostas(const QSqlDatabase& db, const Autor& autor, const FiltroLista& filtro = {});

// The text of a version in a list: number, " / ", version ("307AB00042 / 0").
QString textoChave(const Chave& c);
// The version named by such a text; nothing for a text of another shape.
std::optional<Chave> chaveDoTexto(const QString& texto);

// The question asked before an item (a line) of a proposal version is deleted, naming it: item,
// model and size when it has them, number and version ("Confirma Exclusão do item 3 (BHS 50-200) da
// proposta 307AB00042 revisão 0 ?"); then the price the item is stored at, which the proposal's total
// loses, when the item's row as read (`linhaLida`, db::textoDoRegistro of LINHA_PROPOSTA) has one, in
// `moeda` when given ("O item está gravado a R$ 1.234,00; o total da proposta perde esse valor.").
Mensagem perguntaExclusaoItem(const Chave& chave, int item, const QString& modelo, const QString& tamanho,
                              const QString& linhaLida = {}, const QString& moeda = {});

} // namespace vortiga::propostas
