#pragma once
// What a selection run needs of one pump series, read in a few statements and kept in memory.
#include "catalogue/ReservaMotor.h"
#include "hydraulics/PerdaCarga.h"
#include "db/Memoria.h"
#include "hydraulics/Rotacao.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace vortiga::catalogo {

using hidraulica::CurvaRotor;
using hidraulica::Ponto;

struct Construtivo {
    QString rotorRebaixavel;     // "N": the impeller cannot be trimmed
    double larguraSolidos = 0;
    double reducaoRendimento = 0;
    double potenciaMaxEixo = 0;
};

struct FaixaPressaoTemp {
    double tempInicial = 0, tempFinal = 0, pressaoMax = 0;
};

struct FaixaFlange {
    double tempInicial = 0, tempFinal = 0, pressaoInicial = 0, pressaoFinal = 0;
    QString posicao;
};

// A size at the catalogue speed: its impeller curves and the envelope of their diameters.
struct Tamanho {
    QString nome;
    int rotacao = 0;
    int minInterno = 0, minExterno = 0, maxInterno = 0, maxExterno = 0;
    std::vector<CurvaRotor> rotores;      // head curves, in diameter order
    std::vector<CurvaRotor> npsh;         // NPSH curves
    std::vector<CurvaRotor> rendimentos;  // efficiency curves
    std::vector<Ponto> perdaBomba;        // the pump's own loss (vertical pumps)
    std::optional<Construtivo> construtivo;
    QHash<QString, QString> dimensoes;    // DIM_BOMBA_A -> DIM_BOMBA_B (COMPLEMENTO '0')
    // A package series (pump and motor sold as one item): the motor powers (cv) of the size's pump
    // codes at the run's frequency (BOMBA_SYMIX.POTENCIA_MOTOR), ascending; empty for any other
    // series, or a size whose codes name no motor.
    std::vector<double> motoresFixos;

    const CurvaRotor* rotor(int interno, int externo) const;
    const CurvaRotor* rendimento(int interno, int externo) const;
};

struct LinhaColuna {
    int comprimento = 0;
    int numColunas = 0;
    QString coluna, comprTubosCol, comprTuboSup, numVariacao;
};

using FaixaPerda = hidraulica::FaixaPerda;

struct Serie {
    QString modelo;
    bool existe = false;
    QString tipoDatasheet;
    double reducRend12 = 0, reducRend15 = 0;
    int rotacaoCurva = 0;
    int frequencia = 0;
    std::vector<Tamanho> tamanhos;                     // sizes with curves at rotacaoCurva, by their numbers
    std::vector<FaixaPressaoTemp> pressaoTemp;         // for the material combination, in order
    std::vector<FaixaFlange> flanges;                  // for the material combination, in order
    std::vector<QString> materiaisRotor;               // impeller materials of the combination
    std::vector<FaixaReserva> reservas;                // motor reserve bands (RESERVA_POTENCIA)
    // Vertical pumps: column rows by type at rotacaoCurva, and the loss ladders by component and
    // diameter.
    std::map<QString, std::vector<LinhaColuna>> colunas;
    std::map<std::pair<QString, double>, std::vector<FaixaPerda>> perdas;
};

// Order of size names by their numbers ("32-160" before "100-200", "VT75-4" before "VT100-3"):
// runs of digits compare as numbers, other characters without regard to case.
bool tamanhoAntes(const QString& a, const QString& b);

// The lowest catalogue speed of the series at the frequency between the typed speed and the
// class (0 when there is none).
int rotacaoCatalogo(const QSqlDatabase& db, const QString& modelo, int frequencia, int rotacaoDigitada, int classe);

// The catalogue speed a line of the series belongs to, as the selection finds it for the line's
// speed at its frequency: the lowest catalogue speed of the series at the frequency between the
// speed and its class (hidraulica::classeRotacao), the lowest of the frequency for a speed of 0.
// 0 when there is none: no curves of the series at the frequency, a speed outside every class, or
// curves in the class only at speeds below it (curves are brought down to a speed, never up). The
// motor lists of the pages whose catalogue keeps motors by pump speed read at it.
int rotacaoCatalogoDaLinha(const QSqlDatabase& db, const QString& modelo, int frequencia, int rotacao);
// Its read, to be sent with others (db::leJuntos); none where the speed has no class.
std::optional<db::Leitura> leituraRotacaoCatalogoDaLinha(const QString& modelo, int frequencia, int rotacao);

// Reads everything the run needs of the series at that speed and frequency.
Serie carregaSerie(const QSqlDatabase& db, const QString& modelo, int rotacaoCurva, int frequencia,
                   const QString& combMatl);

} // namespace vortiga::catalogo
