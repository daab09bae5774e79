#pragma once
// The motor reserve of a series (RESERVA_POTENCIA): the motor a shaft power needs. The selected-pump
// form shows it, and the selection refuses a package size whose fixed motor falls short of it.
#include "db/Memoria.h"

#include <QSqlDatabase>
#include <QString>
#include <vector>

namespace vortiga::catalogo {

// One band of RESERVA_POTENCIA: shaft powers up to `faixaPotencia` (base unit, cv) get a
// motor `reserva` % larger.
struct FaixaReserva {
    double faixaPotencia = 0;
    double reserva = 0;
};

// The bands of a series, by ascending power limit.
std::vector<FaixaReserva> carregaFaixasReserva(const QSqlDatabase& db, const QString& modelo);
// Its read, to be sent with others (db::leJuntos), which keeps it for the session as the call does.
db::Leitura leituraFaixasReserva(const QString& modelo);

// Reserve (%) for a shaft power in the base unit: the band with the smallest limit not below
// the power cut to a whole number; a power above the highest band takes the highest band's
// reserve; a series without bands has none.
double reservaMotor(const std::vector<FaixaReserva>& faixas, double potenciaBase);

// The motor a shaft power needs, both in the base unit: the power with its reserve.
double motorComReserva(const std::vector<FaixaReserva>& faixas, double potenciaBase);

// True when a motor of `motor` (base unit) drives a shaft power of `potenciaBase` with its reserve,
// the motor needed taken as the selected-pump form shows it (two decimals).
bool motorAciona(const std::vector<FaixaReserva>& faixas, double potenciaBase, double motor);

} // namespace vortiga::catalogo
