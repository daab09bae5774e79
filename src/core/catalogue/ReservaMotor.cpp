/*
 * Picks a motor for a shaft power in two steps: the bands of a series are read once into a vector,
 * then plain functions work on that vector without the database. The check builds on the motor
 * with reserve, which builds on the band lookup.
 */
#include "catalogue/ReservaMotor.h"

#include "db/Memoria.h"
#include "db/Sql.h"

#include <cmath>

namespace vortiga::catalogo {

db::Leitura leituraFaixasReserva(const QString& modelo)
{
    return db::doCatalogo(QStringLiteral("SELECT FAIXA_POTENCIA, POTENCIA_RESERVA FROM RESERVA_POTENCIA "
                                         "WHERE MODELO = ? ORDER BY FAIXA_POTENCIA"),
                          {modelo});
}

std::vector<FaixaReserva> carregaFaixasReserva(const QSqlDatabase& db, const QString& modelo)
{
    std::vector<FaixaReserva> faixas;
    const db::Leitura leitura = leituraFaixasReserva(modelo);
    for (const QSqlRecord& q : db::leCatalogo(db, leitura.sql, leitura.valores))
        faixas.push_back({q.value(0).toDouble(), q.value(1).toDouble()});
    return faixas;
}

double reservaMotor(const std::vector<FaixaReserva>& faixas, double potenciaBase)
{
    if (faixas.empty())
        return 0;
    // A power of 5.9 counts as 5, so a band limited to 5 still takes it; a non-finite power counts
    // as 0.
    const double inteira = std::isfinite(potenciaBase) ? std::trunc(potenciaBase) : 0.0;
    const FaixaReserva* escolhida = nullptr;
    const FaixaReserva* maior = nullptr;
    for (const FaixaReserva& f : faixas) {
        if (f.faixaPotencia >= inteira && (!escolhida || f.faixaPotencia < escolhida->faixaPotencia))
            escolhida = &f;
        if (!maior || f.faixaPotencia > maior->faixaPotencia)
            maior = &f;
    }
    // `maior` is set here, since the list is not empty.
    return escolhida ? escolhida->reserva : maior->reserva;
}

double motorComReserva(const std::vector<FaixaReserva>& faixas, double potenciaBase)
{
    return (reservaMotor(faixas, potenciaBase) + 100.0) / 100.0 * potenciaBase;
}

bool motorAciona(const std::vector<FaixaReserva>& faixas, double potenciaBase, double motor)
{
    // The slack of 1e-9 absorbs floating-point error after rounding to two decimals.
    const double necessario = std::round(motorComReserva(faixas, potenciaBase) * 100.0) / 100.0;
    return motor >= necessario - 1e-9;
}

} // namespace vortiga::catalogo
