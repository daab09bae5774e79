#pragma once
// Values the core tests share: a duty point on the demo catalogue, a user whose role reaches every
// proposal, and a row count.
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "proposals/Alteracao.h"

#include <QSqlDatabase>
#include <QString>

namespace vortiga::teste {

// A user whose role reaches every proposal.
inline const propostas::Autor kAdministrador{QStringLiteral("Vortiga"), QStringLiteral("A"), QStringLiteral("1")};

// The duty point of `modelo` typed in the SI standard: water at 20 °C, 3500 rpm, 60 Hz, NPSH
// available 10 m, no suction pressure, by the built-in login.
inline hidraulica::EntradaSelecao pontoDeServico(const QString& modelo, const QString& comb, const QString& vazao,
                                                 const QString& altura)
{
    hidraulica::EntradaSelecao e;
    e.login = QStringLiteral("Vortiga");
    e.modelo = modelo;
    e.combMatl = comb;
    e.padraoUnitario = QStringLiteral("SI");
    e.vazao = vazao;
    e.altura = altura;
    e.npshDisponivel = QStringLiteral("10");
    e.temperatura = QStringLiteral("20");
    e.pressaoSuccao = QStringLiteral("0");
    e.densidade = QStringLiteral("1");
    e.rotacao = QStringLiteral("3500");
    e.frequencia = 60;
    return e;
}

// The first column of the first row as a whole number.
inline int conta(const QSqlDatabase& d, const QString& sql, const QVariantList& valores = {})
{
    return db::scalar(d, sql, valores).toInt();
}

// The rows of a proposal table (keyed by NUM_PROPOSTA) outside the demo proposals of a new
// database that are priced in dollars and in "FPK".
inline int contaForaDaDemo(const QSqlDatabase& d, const QString& tabela)
{
    return conta(d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA NOT IN (SELECT NUM_PROPOSTA FROM PROPOSTA "
                                   "WHERE MOEDA IN ('US$', 'FPK'))")
                        .arg(tabela));
}

} // namespace vortiga::teste
