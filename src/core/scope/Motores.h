#pragma once
// The motor catalogue (MOTOR) of the vertical and slurry scopes: the speed class, the cascaded
// lists (maker, power, protection, frame, voltage), the electric data, weight, poles and shaft
// diameter of a chosen motor. Plain values in and out; a number that is not a number (an empty
// speed, power or frequency) gives an empty list or an empty value, never a database error.
// Lists are in text order (byte order on both databases), the powers in numeric order.
#include "db/Memoria.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <optional>

namespace vortiga::escopo::motor {

// The poles of a synchronous speed: "2", "4", "6", "8" for 3600, 1800, 1200 and 900 rpm (60 Hz)
// and for 3000, 1500, 1000 and 750 rpm (50 Hz); empty for any other speed.
QString polos(int sincrona);

// The synchronous speed of a motor that drives a pump at `rotacao` rpm on a mains of `frequencia`
// Hz (50; anything else is taken as 60, the program's frequency): the lowest synchronous speed of
// the frequency at or above the pump's, 120·f/p for the most poles p (2, 4 … 12) whose speed is not
// below it (875 rpm at 50 Hz: 1000 rpm, 6 poles; 960 rpm at 60 Hz: 1200 rpm, 6 poles). 0 for a speed
// of 0 or less, or above the two-pole speed or below the twelve-pole one. The one rule by which
// every family's page takes its motor's speed (the class its motor catalogue keeps) and poles.
int rotacaoSincrona(int rotacao, int frequencia);
// The same for a speed and a frequency as a page shows them (read in the interface language); 0 for
// a speed that is not a whole number.
int rotacaoSincrona(const QString& rotacao, const QString& frequencia);
// The poles of that synchronous speed ("2" … "12"); empty when it has none.
QString polosDaRotacao(int rotacao, int frequencia);
// The same for a speed and a frequency as a page shows them (read in the interface language); empty
// for a speed that is not a whole number.
QString polosDaRotacao(const QString& rotacao, const QString& frequencia);

// The catalogue speed a line belongs to, on the pages whose motor catalogue keeps a size's motors by
// the speed of its curves (BOMBA_MOTORSUB: the submersible and borehole pages): that of its series
// at its speed and frequency as the page shows them (catalogo::rotacaoCatalogoDaLinha: 2850 rpm at
// 50 Hz belongs to 2900 rpm); 0 when either is not a number or the series has none.
int rotacaoCatalogoDaLinha(const QSqlDatabase& db, const QString& modelo, const QString& rotacao, const QString& frequencia);
// Its read, to be sent with a load's others (db::leJuntos); none where it reads nothing.
std::optional<db::Leitura> leituraRotacaoCatalogoDaLinha(const QString& modelo, const QString& rotacao, const QString& frequencia);
// Why such a list is empty whatever the power asked: the series has no catalogue speed for the line's
// speed and frequency (`rotacaoCatalogo` 0), or the size has no motor at it (`motoresNaRotacao`
// false). Empty otherwise.
Mensagem motivoDaRotacaoCatalogo(const QString& modelo, const QString& tamanho, const QString& rotacao,
                                 const QString& frequencia, int rotacaoCatalogo, bool motoresNaRotacao);

// A power cut (not rounded) after its second decimal place: 45.678 → 45.67. The lower bound of the
// power list.
double corteDuasCasasValor(double valor);
// The same as the page shows it, in the interface language: "45,67", "45", "7,5" in Portuguese
// ("7.5" in English). The absorbed power shown.
QString corteDuasCasas(double valor);

// A line's powers (its absorbed power and recommended motor, kept in the power unit of its
// proposal's standard) against the motor catalogues the pages list, whose powers are in their own
// unit (propostas::kUnidadePotenciaCatalogo, the base unit of powers): a figure of the line times
// the standard's factor (P_FATOR) is the catalogue's figure, and a catalogue power divided by it is
// the line's (units/Unidades.h). Factor 1 for a proposal whose standard has none.
struct PotenciasDaLinha {
    double fator = 1.0;
    // A power of the line (as a page shows or a user types it, in the interface language) in the
    // catalogue's unit; nothing for an empty text or one the number reader does not read.
    std::optional<double> noCatalogo(const QString& daLinha) const;
    double noCatalogo(double daLinha) const;
    // The same, as the pages show a power they list or offer: a converted one rounded to two
    // decimals (as naLinha rounds the way back), one in the catalogue's unit as it stands; in the
    // interface language's format; empty for nothing.
    QString noCatalogoTexto(const QString& daLinha) const;
    // A catalogue power (a motor chosen on a page) in the line's unit, as the line keeps it: a
    // converted one to two decimals, one in the catalogue's unit as it stands.
    double naLinha(double doCatalogo) const;
};
// The factor of a proposal's powers. Throws db::DbError.
PotenciasDaLinha potenciasDaProposta(const QSqlDatabase& db, const QString& numero, const QString& versao);
// The same from the proposal's row already read (its NOME_PADRAO_UNITARIO; none: factor 1), the
// standard read from the catalogue kept for the session.
PotenciasDaLinha potenciasDaProposta(const QSqlDatabase& db, const std::optional<QSqlRecord>& proposta);

// The motor chosen so far. Texts as shown (decimal comma allowed in the power and frequency);
// an empty text is "not chosen".
struct Filtro {
    int classe = 0;     // MOTOR_ROTACAO: the synchronous speed (rotacaoSincrona)
    QString frequencia; // MOTOR_FREQUENCIA
    QString fabricante; // MOTOR_FABRICANTE
    QString potencia;   // MOTOR_POTENCIA
    QString protecao;   // MOTOR_PROTECAO
    QString carcaca;    // CARCACA
    QString voltagem;   // MOTOR_VOLTAGEM
};

// Every maker of the catalogue.
QStringList fabricantes(const QSqlDatabase& db);
// The catalogue's reads the lists below are taken from, kept for the session, to be sent with a
// page's other reads (db::leJuntos) so that the lists then ask nothing: the makers, and the motors
// of a speed class.
db::Leitura leituraFabricantes();
db::Leitura leituraMotoresDaClasse(const QSqlDatabase& db, int classe);

inline constexpr int kMaximoPotencias = 10;

struct Potencias {
    QStringList potencias; // decimal comma, ascending, at most kMaximoPotencias
    int selecionada = -1;  // count of listed powers below the recommended one; -1 when all are below
};
// The powers of the maker at the class and frequency that are not below `minima` cut after two
// decimal places (see corteDuasCasas). Needs maker and frequency.
Potencias potencias(const QSqlDatabase& db, const Filtro& f, double minima, double recomendada);

// Protections of maker, class, frequency and power; frames of those and the protection; voltages of
// those and the frame.
QStringList protecoes(const QSqlDatabase& db, const Filtro& f);
QStringList carcacas(const QSqlDatabase& db, const Filtro& f);
QStringList voltagens(const QSqlDatabase& db, const Filtro& f);

struct Eletricos {
    bool encontrado = false;
    QString forma;    // FORMA_CONSTRUTIVA
    QString fases;    // MOTOR_NUM_FASES
    QString isolacao; // ISOLACAO
    QString codigo;   // COD_SYMIX
};
// The first motor (in key order) matching every attribute of the filter; nothing found when one is
// empty or not a number.
Eletricos eletricos(const QSqlDatabase& db, const Filtro& f);

// The weight of an item (ACESSORIO_PESO) as the pages show it, in the interface language; empty
// when the code is empty or has no row.
QString peso(const QSqlDatabase& db, const QString& codigo);
// The read of an accessory's stored ACESSORIO_PESO by its code, kept by the step that reads it
// (db::Passo), and its value (invalid when the code has no row). Every weight a page shows is read so.
db::Leitura leituraPeso(const QString& codigo);
QVariant pesoGuardado(const QSqlDatabase& db, const QString& codigo);

// Which conditions the shaft look-up takes.
enum class Condicoes {
    Todas,       // every attribute, an empty one matching nothing
    Preenchidas, // only the attributes chosen (the class always)
};
// The shaft diameter (DIAM_EIXO, mm) of the first motor in key order of the mounting form matching
// the filter; 0 when none.
int diametroEixo(const QSqlDatabase& db, const Filtro& f, const QString& forma, Condicoes c);

} // namespace vortiga::escopo::motor
