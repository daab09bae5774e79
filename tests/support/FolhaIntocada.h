#pragma once
// A line read by its family's data sheet and saved back at once, as the sheet's "&Gravar e
// Voltar" does when the user typed nothing.
#include "datasheets/Folha.h"
#include "datasheets/Horizontal.h"
#include "datasheets/Polpa.h"
#include "datasheets/Submersa.h"
#include "datasheets/Submersivel.h"
#include "datasheets/Vertical.h"

#include <QSqlDatabase>
#include <QString>

namespace vortiga::teste {

// Loads line `linha` of the version with the sheet of `familia` ("H", "V", "B", "S" or "L") and
// saves it back untouched (the values as loaded given with the values saved). Throws what the
// sheet's load and save throw (folhas::FolhaRecusada for a refusal, db::DbError).
inline void carregaEGravaFolha(const QSqlDatabase& d, const folhas::Autor& a, const QString& numero, const QString& versao,
                               int linha, const QString& familia)
{
    using namespace vortiga::folhas;
    const ChaveLinha k{numero, versao, linha, familia};
    if (familia == QLatin1String("H")) {
        const horizontal::Valores v = horizontal::carrega(d, a, k);
        horizontal::grava(d, a, v, v);
    } else if (familia == QLatin1String("V")) {
        const vertical::Valores v = vertical::carrega(d, a, numero, versao, linha);
        vertical::grava(d, a, v, v);
    } else if (familia == QLatin1String("B")) {
        const submersivel::Folha f = submersivel::carrega(d, a, k, QStringLiteral("%1 _ B").arg(linha));
        submersivel::grava(d, a, f, f);
    } else if (familia == QLatin1String("S")) {
        const submersa::Valores v = submersa::carrega(d, a, k).valores;
        submersa::grava(d, a, v, v);
    } else {
        const Cabecalho cab = leCabecalho(d, a, numero, versao);
        polpa::Valores atual;
        atual.numero = numero;
        atual.versao = versao;
        atual.padraoUnitario = cab.padraoUnitario;
        atual.moeda = cab.moeda;
        atual.cliente = cab.nomeFantasia;
        const polpa::Valores v = polpa::carregaLinha(d, a, atual, linha);
        polpa::grava(d, a, v, v);
    }
}

} // namespace vortiga::teste
