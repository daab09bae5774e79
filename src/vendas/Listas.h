#pragma once
// Proposal lists of the sales forms: number and version together in one combo item.
#include "proposals/Lista.h"

#include <QComboBox>
#include <optional>
#include <vector>

namespace vortiga::vendas {

// Fills the combo with the versions ("307AB00042 / 0"), none selected.
inline void carregaPropostas(QComboBox* cb, const std::vector<propostas::Chave>& chaves)
{
    const QSignalBlocker bloqueio(cb);
    cb->clear();
    for (const propostas::Chave& c : chaves)
        cb->addItem(propostas::textoChave(c));
    cb->setCurrentIndex(-1);
}

// The version chosen in the combo; nothing when none is.
inline std::optional<propostas::Chave> propostaEscolhida(const QComboBox* cb)
{
    if (cb->currentIndex() < 0)
        return std::nullopt;
    return propostas::chaveDoTexto(cb->currentText());
}

// Selects the version in the combo (no selection when it is not listed), without signals.
inline void selecionaProposta(QComboBox* cb, const propostas::Chave& c)
{
    const QSignalBlocker bloqueio(cb);
    cb->setCurrentIndex(cb->findText(propostas::textoChave(c)));
}

} // namespace vortiga::vendas
