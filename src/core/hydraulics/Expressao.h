#pragma once
// The user's head-loss formula: an arithmetic expression in the flow q (m³/h) whose value is the
// total head in metres. Evaluated here, never by the database.
//
// Grammar (blanks and line breaks are ignored):
//   expressao := termo (("+" | "-") termo)*
//   termo     := unario (("*" | "×" | "/" | "÷") unario)*
//   unario    := ("-" | "+") unario | potencia
//   potencia  := primario ("^" unario)?          -- right-associative: 2^3^2 = 2^9; -2^2 = -4
//   primario  := numero | "q" | "Q" | "(" expressao ")"
//   numero    := digits with at most one decimal comma or point ("0,001", "0.001", ",5", "5.")
// "−" (minus sign) is read as "-". Every q stands for the flow.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vortiga::hidraulica {

// Why a formula cannot be read or has no value. `modelo` is the Portuguese message with %1, %2
// placeholders (the dictionary key); `argumentos` fill them.
struct ErroExpressao {
    QString modelo;
    QStringList argumentos;
    int posicao = 0; // 1-based character of the joined formula where the fault was found (0: none)

    // The message in Portuguese, placeholders filled.
    QString mensagem() const;
    // The message with `modelo` replaced by its translation, placeholders filled.
    QString mensagem(const QString& modeloTraduzido) const;
};

struct ValorExpressao {
    std::optional<double> valor;
    ErroExpressao erro; // when there is no value
    bool ok() const { return valor.has_value(); }
};

class Expressao {
public:
    // Reads the formula. Line breaks are removed first (the lines are joined without a separator).
    static Expressao compila(const QString& formula);

    bool valida() const { return !erro_.has_value(); }
    // The reading fault, when not valid.
    const std::optional<ErroExpressao>& erro() const { return erro_; }
    // Whether the formula names the flow at all.
    bool usaVazao() const { return usaVazao_; }

    // The value at flow q. A formula that could not be read, a division by zero or a result that
    // is not a finite number gives no value and says why.
    ValorExpressao avalia(double q) const;

private:
    enum class Op { Numero, Vazao, Soma, Subtracao, Produto, Divisao, Potencia, Negativo };
    struct Passo {
        Op op;
        double numero = 0;
        int posicao = 0;
    };
    friend class LeitorExpressao;
    std::vector<Passo> programa_; // postfix order
    std::optional<ErroExpressao> erro_;
    bool usaVazao_ = false;
};

// Shortcut: reads and evaluates once.
ValorExpressao avaliaExpressao(const QString& formula, double q);

} // namespace vortiga::hidraulica
