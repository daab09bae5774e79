#pragma once
// What a driver of a proposal line is, read from its codes, for every editor that offers drivers
// and every page that prints one: a combustion engine or an electric motor.
#include <QString>

#include <functional>

namespace vortiga::propostas {

// The fuels of the combustion engines, as the driver codes name them: "DIESEL", "GASOLINA".
// A code names an engine when it is a fuel, a driver kind of the scope forms made of "A " and a
// fuel (the "ACIONADOR" row's CA5: "A DIESEL", "A GASOLINA"), or a make made of a fuel, "/" and the
// maker ("DIESEL/MWM", "DIESEL/SCANIA"); compared as codes (mesmoCodigo: case, accents and blanks
// do not count). Every other code ("WEG/STANDARD", "ELÉTRICO", "TURBINA", empty) does not.
bool motorACombustao(const QString& codigo);

// Whether a driver row ("ACIONADOR") describes an electric motor, whose phases, voltage, frame and
// protection a page prints: neither its driver kind (CA5) nor its make (CA2) names an engine, and
// its kind is not a turbine.
bool acionadorEletrico(const QString& tipo, const QString& marca);

// Whether a scope row is an item the maker chooses and supplies, whose data left empty are still to
// be chosen: a driver ("ACIONADOR") that is neither the customer's motor (CA6 "MOTOR CLIENTE") nor
// none ("SEM MOTOR"), or a coupling ("LUVA ELASTICA") of the maker's own (CA6 "WQB"); codes compared
// as codes (mesmoCodigo).
bool escolhidoPeloFabricante(const QString& tipo, const QString& ca6);

// Whether such an item was left to choose, its pages printing "a definir": a driver of the maker's
// without its maker (CA2) or power (CA9), a coupling of the maker's without its maker (CA5) or model
// (CA3). `ca(n)` gives the row's attribute CA<n>.
bool deixadoADefinir(const QString& tipo, const QString& ca6, const std::function<QString(int)>& ca);

// The unit of the powers the motor catalogues keep (MOTOR, MOTOR_SUBMERSIVEL and the motors of the
// other scopes): the base power unit of the unit standards (units/Unidades.h). A driver row a
// scope form writes holds its motor's power in it.
inline const QString kUnidadePotenciaCatalogo = QStringLiteral("cv");

} // namespace vortiga::propostas
