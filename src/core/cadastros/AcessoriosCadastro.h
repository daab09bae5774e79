#pragma once
// The accessory catalogue (ACESSORIOS) as its register edits it: one item with its prices read,
// its descriptive columns written. Prices are never written here, and no item is created here.
#include "cadastros/Clientes.h"
#include "db/Retrato.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace vortiga::cadastros {

// An item of the catalogue as the register shows it.
struct ItemCatalogo {
    QString codigo; // COD_SYMIX, the key
    QString descricao, norma, material;
    std::optional<double> peso;             // nothing when none is stored
    QVariant precoLocal, precoUss, precoFpk; // as stored
};

// What the register writes of an item.
struct EdicaoItemCatalogo {
    QString codigo;
    QString descricao, norma, material;
    QString peso; // as typed, in the interface language's number format; empty is 0 (none when none is stored)
};

// The item codes, in byte order.
QStringList codigosCatalogo(const QSqlDatabase& db);

// The item of that code; nothing when there is none. Throws db::DataError for a damaged weight
// (not a finite number), db::DbError when the database fails.
std::optional<ItemCatalogo> leItemCatalogo(const QSqlDatabase& db, const QString& codigo);

// The item as the register reads it to change it: the item (nothing when there is none) and the
// columns the register writes as read, which the save compares (gravaItemCatalogo). The prices,
// shown and never written here, are not compared. Throws as leItemCatalogo.
struct ItemCatalogoLido {
    std::optional<ItemCatalogo> item;
    db::RegistroLido lido;
};
ItemCatalogoLido leItemCatalogoLido(const QSqlDatabase& db, const QString& codigo);

// The weight as the register shows it: two decimals in the interface language's number format
// (12.5 -> "12,50", in English "12.50"); empty for none.
QString textoPeso(const std::optional<double>& peso);

// A price as stored, with the interface language's decimal mark; empty for none.
QString textoPreco(const QVariant& preco);

// The two parts of a description the scope forms read: DESC_ACES characters 1 to 19, TXT_ACES
// characters 20 to 40 (empty for a shorter description); characters past the 40th are in neither.
struct PartesDescricao {
    QString descAces, txtAces;
};
PartesDescricao partesDescricao(const QString& descricao);

// Writes description (with its two parts), standard, weight and material of a stored item; the
// prices stay. A weight that reads as the register shows the stored one (textoPeso) is written back
// as stored; a typed one must be a number from 0 to 99999 kg. Refused (CadastroRecusado, nothing
// written) when the weight is not a number or not such a weight, a text is longer than its column or
// the item is no longer stored. `lido`: the item as the form read it (leItemCatalogoLido): another
// save's change or delete of it meanwhile refuses the save (db::RegistroDesatualizado, one sentence
// naming the item), nothing written. In one transaction. Throws db::DbError when the database fails.
void gravaItemCatalogo(const QSqlDatabase& db, const EdicaoItemCatalogo& e, const db::RegistroLido& lido);

// Deletes the item of that code (nothing happens when there is none), in one transaction. `lido`: the
// item as the form read it (leItemCatalogoLido): another save's change, delete or insert of it
// meanwhile refuses the delete (db::RegistroDesatualizado, "Nada foi excluído: …", naming the item),
// nothing deleted. Throws db::DbError.
void excluiItemCatalogo(const QSqlDatabase& db, const QString& codigo, const db::RegistroLido& lido);

} // namespace vortiga::cadastros
