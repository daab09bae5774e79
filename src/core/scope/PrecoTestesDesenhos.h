#pragma once
// The prices of a line's tests programme (SIMPLES_PCQ) and drawings list (SIMPLES_DESENHO), read
// from the line's own stored rows: the scope saves write them as the unit prices of the accessory
// rows "TESTES E ENSAIOS" and "DESENHOS".
#include "pricing/Decimal.h"
#include "proposals/Acessorios.h"

#include <QSqlDatabase>
#include <QStringList>

namespace vortiga::escopo {

struct PrecoItens {
    Decimal total;         // in the proposal's currency
    QStringList semPreco;  // items that added nothing because the catalogue has no price for them
};

// Total of the line's stored tests programme in the currency `moeda` ("US$", "FPK", other).
// Throws db::DbError when the rows cannot be read, db::DataError when a stored row is damaged.
PrecoItens precoTestes(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda);

// Total of the line's stored drawings list for the pump series `modelo` in the currency `moeda`.
// Throws as precoTestes.
PrecoItens precoDesenhos(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda, const QString& modelo);

} // namespace vortiga::escopo
