#pragma once
// Unit standards: a typed value times the standard's factor gives base units
// (flow m³/h, head m, pressure kgf/cm², power cv, viscosity cSt); a base value divided by
// the factor is what is shown or printed.
#include "db/Memoria.h"
#include "text/Numero.h"

#include <QSqlDatabase>
#include <QSqlRecord>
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

// Whether a viscosity is typed in SSU under the standard: its own viscosity unit (V_ORIGEM) is SSU
// (US); cSt otherwise. The duty-point form's unit opens on it.
bool viscosidadeEmSSU(const PadraoUnitario& padrao);

// The unit standard of that name, or nothing when it does not exist.
std::optional<PadraoUnitario> Carga_Padrao_Unitario(const QSqlDatabase& db, const QString& nome);

// The row of PADROES_UNITARIOS named `nome` (exactly), or nothing. The unit standards are part of
// the catalogue: read once for the session, whole (db::leCatalogo).
std::optional<QSqlRecord> linhaPadraoUnitario(const QSqlDatabase& db, const QString& nome);
// The row of the standard the proposal's PROPOSTA row names, as the join of the two tables finds it
// (the name as stored, exactly); nothing without a row or a name.
std::optional<QSqlRecord> linhaPadraoDaProposta(const QSqlDatabase& db, const std::optional<QSqlRecord>& proposta);
// The names of the unit standards, in the order the database sorts them.
QStringList nomesDosPadroes(const QSqlDatabase& db);
// The read of the unit standards, to be sent with a step's other reads (db::leJuntos), which keeps
// them for the session as the calls above do.
db::Leitura leituraPadroes();

// The unit standard of a proposal (PROPOSTA.NOME_PADRAO_UNITARIO); nothing when the proposal names
// none the database has. Throws db::DbError.
std::optional<PadraoUnitario> padraoDaProposta(const QSqlDatabase& db, const QString& numero, const QString& versao);
// The same from the proposal's row already read; nothing without one.
std::optional<PadraoUnitario> padraoDaProposta(const QSqlDatabase& db, const std::optional<QSqlRecord>& proposta);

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

// The unit of a temperature: a line's is typed, kept and shown in degrees Celsius whatever the
// standard, captioned so on every form and page.
inline constexpr const char* kUnidadeTemperatura = "°C";

// A figure typed in the unit of one standard's factor shown in the unit of another's: the same value
// in base units, three decimals, read and written in the interface language's number format. Nothing when the text is not a number other than 0, or when either
// factor is missing (0) or both are the same: the text stays as it is.
std::optional<QString> converteFigura(const QString& texto, double fatorDe, double fatorPara);

// A figure the program keeps in a fixed unit of its own, whatever the proposal's standard (a well
// depth in mm, an external sealing or cooling liquid's flow in l/min and its pressure in kgf/cm², a
// vertical pump's losses in m), as every form and page of a line shows it: where the standard shows
// that quantity in the base unit (its factor 1), as kept, under the kept unit's caption; otherwise in
// the standard's unit of the quantity (kept × base units per kept unit ÷ the standard's factor) under
// the standard's caption, to three decimals. A figure typed in the unit shown is kept by the inverse
// factor.
struct UnidadeGuardada {
    QString legenda;         // the caption of the unit shown
    double porGuardada = 1;  // a kept figure times this is the figure shown
    bool convertida() const { return porGuardada != 1.0; }
    // A kept value as shown, in the interface language's format (every digit kept when not
    // converted); empty for nothing.
    QString mostra(std::optional<double> guardado) const;
    // The value kept for a text shown in this unit; nothing for an empty text or one the one reader
    // of typed numbers refuses.
    std::optional<double> guarda(const QString& mostrado, const numero::Campo& campo = numero::Campo::comSinal()) const;
};
UnidadeGuardada unidadeGuardada(const QString& legendaGuardada, double basePorGuardada, double fatorDoPadrao,
                                const QString& legendaDoPadrao);

// The units of the figures kept in fixed units, in a standard (none: as kept).
struct UnidadesGuardadas {
    // An external liquid's flow, kept in l/min (Q_FATOR, Q_ORIGEM).
    UnidadeGuardada vazaoLiquido{QStringLiteral("l/min"), 1.0};
    // A pressure kept in kgf/cm² (PR_FATOR, PR_ORIGEM).
    UnidadeGuardada pressao{QStringLiteral("kgf/cm2"), 1.0};
    // A depth kept in mm (L_FATOR, L_ORIGEM).
    UnidadeGuardada profundidade{QStringLiteral("mm"), 1.0};
    // A head kept in metres (H_FATOR, H_ORIGEM): a vertical pump's losses in its column and strainer.
    UnidadeGuardada perda{QStringLiteral("m"), 1.0};
};
UnidadesGuardadas unidadesGuardadas(const std::optional<PadraoUnitario>& padrao);
// The same from a standard's factors and captions of flow, pressure, length and head.
UnidadesGuardadas unidadesGuardadas(double fatorQ, const QString& legendaQ, double fatorPR, const QString& legendaPR,
                                    double fatorL, const QString& legendaL, double fatorH, const QString& legendaH);

// A figure kept in a fixed unit as a field shows it: the text shown (typed, or as loaded) against
// what was loaded, so that a text nobody changed keeps the stored value to its last digit, however
// the unit shown rounds it.
struct FiguraCarregada {
    QString mostrado;             // the text shown when the value was loaded
    std::optional<double> valor;  // the value loaded (nothing: empty)
};
// The loaded value shown in `u`, remembered.
FiguraCarregada carregaFigura(const UnidadeGuardada& u, std::optional<double> guardado);
// The value to keep for the text `mostrado`: the value loaded while the text is the one shown when
// it was loaded; otherwise the text read in the unit shown.
std::optional<double> figuraAGuardar(const UnidadeGuardada& u, const QString& mostrado, const FiguraCarregada& carregada,
                                     const numero::Campo& campo = numero::Campo::comSinal());

// Typed value -> base units.
inline double paraBase(double valor, double fator) { return valor * fator; }
// Base value -> units of the standard. A zero factor (no standard) gives 0, never a division by zero.
inline double daBase(double valor, double fator) { return fator == 0.0 ? 0.0 : valor / fator; }

} // namespace vortiga
