#pragma once
// The fifteen tables that hold a proposal version, in the orders the whole-proposal operations walk them.
#include <QStringList>

namespace vortiga::propostas {

// PROPOSTA first, then its items: the order of the export, the revision's copy and the import.
const QStringList& tabelasProposta();
// The same tables without PROPOSTA (the items of a version), in the same order.
const QStringList& tabelasItens();
// Children first, PROPOSTA last: the order in which a version is deleted.
const QStringList& tabelasExclusaoVersao();

} // namespace vortiga::propostas
