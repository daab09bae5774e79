#pragma once
// Unit standards: a typed value times the standard's factor gives base units
// (flow m³/h, head m, pressure kgf/cm², power cv, viscosity cSt); a base value divided by
// the factor is what is shown or printed.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace vortiga {

struct Fatores_Unidade {
    double Q_Fator = 0, H_Fator = 0, L_Fator = 0, W_Fator = 0, V_Fator = 0, P_Fator = 0, PE_Fator = 0, PR_Fator = 0;
};

struct PadraoUnitario {
    QString nome;
    QString Q_ORIGEM, H_ORIGEM, PR_ORIGEM, P_ORIGEM, V_ORIGEM, L_ORIGEM, PE_ORIGEM;
    Fatores_Unidade fatores;
};

// The unit standard of that name, or nothing when it does not exist.
std::optional<PadraoUnitario> Carga_Padrao_Unitario(const QSqlDatabase& db, const QString& nome);

// The unit standard the duty-point form shows when its item is entered, from the standards of the
// list: the proposal's own once the proposal has a line (its lines are in that standard); before
// that the one the user chose, kept; when none is chosen yet, the proposal's, else the
// installation's, else the first of the list. Empty when the list is.
QString padraoDoItem(const QStringList& padroes, const QString& escolhido, const QString& daProposta,
                     const QString& daInstalacao, bool propostaComLinhas);

// The unit of a specific weight as the lines type and store it: the liquid's relative density,
// in kgf/dm³ whatever the standard (LIQUIDO.DENSIDADE, the selection's density). A page prints it
// in the standard's unit (value ÷ PE_FATOR, caption PE_ORIGEM); a form shows it in this one.
inline constexpr const char* kUnidadePesoEspecifico = "kgf/dm³";

// A figure typed in the unit of one standard's factor shown in the unit of another's: the same value
// in base units, three decimals, read and written in the interface language's number format. Nothing when the text is not a number other than 0, or when either
// factor is missing (0) or both are the same: the text stays as it is.
std::optional<QString> converteFigura(const QString& texto, double fatorDe, double fatorPara);

// Typed value -> base units.
inline double paraBase(double valor, double fator) { return valor * fator; }
// Base value -> units of the standard. A zero factor (no standard) gives 0, never a division by zero.
inline double daBase(double valor, double fator) { return fator == 0.0 ? 0.0 : valor / fator; }

} // namespace vortiga
