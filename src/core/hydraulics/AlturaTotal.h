#pragma once
// The total head of a line by the formula ("F") and typed-points ("C") methods, as the total-head
// form reads and shows it: from a formula typed now, from six points typed now, or from what is
// stored for the line. Flows m³/h, heads metres.
#include "hydraulics/Expressao.h"
#include "hydraulics/PerdaCarga.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

namespace vortiga::hidraulica {

// A formula at the duty flow: its value there (the total head) and its six curve points, or why it
// has none.
struct ResultadoFormula {
    std::optional<double> amt;
    CurvaSistema curva{};
    ErroExpressao erro; // when there is no total head
    bool ok() const { return amt.has_value(); }
};
ResultadoFormula calculaFormula(const QString& formula, double vazaoServico);

// Which field of a typed point cannot be read.
enum class CampoDigitado { Nenhum, Vazao, Altura };

// Six points typed as texts: each flow a whole number from 0, each head a finite number (kept in
// single precision). Without a curve, `ponto` (0..5) and `falha` name the first field that cannot be
// read.
struct PontosDigitados {
    std::optional<CurvaSistema> curva;
    int ponto = -1;
    CampoDigitado falha = CampoDigitado::Nenhum;
};
PontosDigitados lePontosDigitados(const std::array<QString, 6>& vazoes, const std::array<QString, 6>& alturas);

// The total head stored for a line: by method F the stored formula at the duty flow, by method C the
// head of the fifth stored point. Nothing for the other methods or when nothing usable is stored.
std::optional<double> amtGravada(const QSqlDatabase& db, const ChaveLinha& chave, int metodo, double vazaoServico);

} // namespace vortiga::hidraulica
