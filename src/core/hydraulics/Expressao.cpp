/*
 * Turns the text of a formula into a postfix program and runs that program on a stack of doubles
 * for a given flow. Compiling walks the text once: each grammar level calls the next tighter one
 * and emits its operator after its operands, so precedence and grouping survive only as program
 * order. The first fault is kept in the Expressao and its program is dropped; evaluating then
 * hands that fault back. Evaluation changes nothing in the Expressao, so one compiled formula can
 * serve many flows.
 */
#include "hydraulics/Expressao.h"

#include <QLocale>
#include <cmath>

namespace vortiga::hidraulica {

namespace {

// Deepest nesting of parentheses and unary signs accepted: keeps the reader's recursion bounded.
constexpr int kProfundidadeMaxima = 200;

// Each text is also the key of its translation, and its placeholders must match in number and
// order the arguments given where the fault is raised.
const QString kVazia = QStringLiteral("A fórmula está vazia.");
const QString kInesperado = QStringLiteral("Fórmula inválida: \"%1\" inesperado na posição %2.");
const QString kFaltaValor = QStringLiteral("Fórmula inválida: falta um valor na posição %1.");
const QString kFaltaFecha = QStringLiteral("Fórmula inválida: falta \")\" para o \"(\" da posição %1.");
const QString kNumeroMal = QStringLiteral("Fórmula inválida: número \"%1\" mal escrito na posição %2.");
const QString kAninhada = QStringLiteral("Fórmula inválida: parênteses ou sinais aninhados demais.");
const QString kDivisaoZero = QStringLiteral("A fórmula não tem valor para q = %1: divisão por zero.");
const QString kIndefinido = QStringLiteral("A fórmula não tem valor para q = %1: o resultado não é um número.");

// Up to 15 significant digits with a decimal comma, so 0.5 appears in a message as "0,5".
QString numeroTexto(double v)
{
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool espaco(QChar c)
{
    return c.isSpace();
}

} // namespace

QString ErroExpressao::mensagem() const
{
    return mensagem(modelo);
}

QString ErroExpressao::mensagem(const QString& modeloTraduzido) const
{
    // All placeholders at once, so that a text taken from the formula is never read as one.
    switch (argumentos.size()) {
    case 0: return modeloTraduzido;
    case 1: return modeloTraduzido.arg(argumentos[0]);
    default: return modeloTraduzido.arg(argumentos[0], argumentos[1]);
    }
}

// Recursive-descent reader that writes the postfix program of an Expressao.
class LeitorExpressao {
public:
    // Both arguments are held by reference and must outlive the reader.
    LeitorExpressao(const QString& texto, Expressao& destino) : t_(texto), e_(destino) {}

    // A complete expression must use up the whole text: "2 3" stops after the 2 and reports "3" at
    // position 3, since no multiplication is implied.
    void le()
    {
        pula();
        if (i_ >= t_.size()) {
            falha({kVazia, {}, 0});
            return;
        }
        expressao(0);
        if (e_.erro_)
            return;
        pula();
        if (i_ < t_.size()) {
            if (t_[i_] == QLatin1Char(')'))
                falha({kInesperado, {QStringLiteral(")"), QString::number(i_ + 1)}, int(i_) + 1});
            else
                falha({kInesperado, {QString(t_[i_]), QString::number(i_ + 1)}, int(i_) + 1});
        }
    }

private:
    using Op = Expressao::Op;

    // Only the first fault is kept, so what is noticed while the recursion unwinds cannot replace
    // the original cause.
    void falha(const ErroExpressao& erro)
    {
        if (!e_.erro_)
            e_.erro_ = erro;
    }
    bool falhou() const { return e_.erro_.has_value(); }

    void pula()
    {
        while (i_ < t_.size() && espaco(t_[i_]))
            ++i_;
    }

    // Moves i_ past blanks before looking, so callers must take a position after this call, not
    // before. The end of the text gives a null QChar.
    QChar atual()
    {
        pula();
        return i_ < t_.size() ? t_[i_] : QChar();
    }

    void emite(Op op, int posicao, double numero = 0) { e_.programa_.push_back({op, numero, posicao}); }

    // A parenthesis costs two levels (expressao to unario, primario to expressao), a sign or an
    // exponent one. So 99 nested parentheses reach depth 199 and pass, while 100 reach 201 and are
    // refused.
    bool fundoDemais(int profundidade)
    {
        if (profundidade > kProfundidadeMaxima) {
            falha({kAninhada, {}, int(i_) + 1});
            return true;
        }
        return false;
    }

    // The loop groups from the left: "8-3-2" emits 8 3 - 2 -, which gives 3.
    void expressao(int profundidade)
    {
        if (fundoDemais(profundidade))
            return;
        termo(profundidade);
        while (!falhou()) {
            const QChar c = atual();
            if (c != QLatin1Char('+') && c != QLatin1Char('-') && c != QChar(0x2212))
                return;
            const int pos = int(i_) + 1;
            ++i_;
            termo(profundidade);
            // This may run after the operand failed; the incomplete program does no harm because
            // compila clears it.
            emite(c == QLatin1Char('+') ? Op::Soma : Op::Subtracao, pos);
        }
    }

    void termo(int profundidade)
    {
        unario(profundidade + 1);
        while (!falhou()) {
            const QChar c = atual();
            Op op;
            if (c == QLatin1Char('*') || c == QChar(0x00D7))
                op = Op::Produto;
            else if (c == QLatin1Char('/') || c == QChar(0x00F7))
                op = Op::Divisao;
            else
                return;
            const int pos = int(i_) + 1;
            ++i_;
            unario(profundidade + 1);
            emite(op, pos);
        }
    }

    void unario(int profundidade)
    {
        if (fundoDemais(profundidade))
            return;
        const QChar c = atual();
        if (c == QLatin1Char('-') || c == QChar(0x2212)) {
            const int pos = int(i_) + 1;
            ++i_;
            unario(profundidade + 1);
            // Emitted after the whole operand, powers included: "-q^2" becomes q 2 ^ and then the
            // negation, -9 at q = 3.
            emite(Op::Negativo, pos);
            return;
        }
        if (c == QLatin1Char('+')) {
            ++i_;
            unario(profundidade + 1);
            return;
        }
        potencia(profundidade);
    }

    void potencia(int profundidade)
    {
        primario(profundidade);
        if (falhou())
            return;
        if (atual() == QLatin1Char('^')) {
            const int pos = int(i_) + 1;
            ++i_;
            // Reading the exponent through unario admits a sign, as in "2^-1" = 0.5, and lets a
            // further "^" bind first.
            unario(profundidade + 1);
            emite(Op::Potencia, pos);
        }
    }

    void primario(int profundidade)
    {
        const QChar c = atual();
        const int pos = int(i_) + 1;
        if (c.isNull()) {
            falha({kFaltaValor, {QString::number(pos)}, pos});
            return;
        }
        if (c == QLatin1Char('q') || c == QLatin1Char('Q')) {
            ++i_;
            e_.usaVazao_ = true;
            emite(Op::Vazao, pos);
            return;
        }
        if (c == QLatin1Char('(')) {
            ++i_;
            expressao(profundidade + 1);
            if (falhou())
                return;
            if (atual() != QLatin1Char(')')) {
                // At the end of the text there is no character to blame, so the message points at
                // the parenthesis left open.
                if (i_ >= t_.size())
                    falha({kFaltaFecha, {QString::number(pos)}, pos});
                else
                    falha({kInesperado, {QString(t_[i_]), QString::number(i_ + 1)}, int(i_) + 1});
                return;
            }
            ++i_;
            return;
        }
        if (c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.')) {
            numero();
            return;
        }
        // An operator standing where an operand is due means a missing value: "2**3" reports
        // position 3.
        if (c == QLatin1Char(')') || c == QLatin1Char('*') || c == QLatin1Char('/') || c == QLatin1Char('^') ||
            c == QChar(0x00D7) || c == QChar(0x00F7)) {
            falha({kFaltaValor, {QString::number(pos)}, pos});
            return;
        }
        falha({kInesperado, {QString(c), QString::number(pos)}, pos});
    }

    // Both separators become a decimal point and neither groups thousands, so "1.200" is 1.2.
    // Blanks end a number. A digit outside ASCII gets here through isDigit but is not accepted by
    // the loop, and ends as a badly written number.
    void numero()
    {
        const qsizetype inicio = i_;
        QString digitos;
        bool separador = false;
        bool algarismo = false;
        while (i_ < t_.size()) {
            const QChar c = t_[i_];
            if (c.isDigit() && c.unicode() < 128) {
                digitos += c;
                algarismo = true;
            } else if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
                if (separador)
                    break;
                separador = true;
                digitos += QLatin1Char('.');
            } else {
                break;
            }
            ++i_;
        }
        const int pos = int(inicio) + 1;
        // A second separator right after the number ("1,2,3", "1..2") makes it unreadable.
        const bool outroSeparador = i_ < t_.size() && (t_[i_] == QLatin1Char(',') || t_[i_] == QLatin1Char('.'));
        bool ok = false;
        const double v = algarismo ? QLocale::c().toDouble(digitos, &ok) : 0.0;
        if (!algarismo || !ok || outroSeparador) {
            // Extends over the rest of the run so that the message quotes all of "1,2,3", not just
            // "1,2".
            qsizetype fim = i_;
            while (fim < t_.size() && (t_[fim].isDigit() || t_[fim] == QLatin1Char(',') || t_[fim] == QLatin1Char('.')))
                ++fim;
            falha({kNumeroMal, {t_.mid(inicio, fim - inicio), QString::number(pos)}, pos});
            return;
        }
        emite(Op::Numero, pos, v);
    }

    const QString& t_;
    Expressao& e_;
    qsizetype i_ = 0;
};

Expressao Expressao::compila(const QString& formula)
{
    Expressao e;
    QString texto = formula;
    // Positions in messages count in the text left after this removal; "2" and "5" on successive
    // lines read as 25.
    texto.remove(QLatin1Char('\r'));
    texto.remove(QLatin1Char('\n'));
    LeitorExpressao(texto, e).le();
    if (e.erro_)
        e.programa_.clear();
    return e;
}

// A program read without fault leaves every operator its operands, which is why the stack is not
// checked before each step. "(q+1)*2" at q = 3 pushes 3 and 1, reduces them to 4, pushes 2 and
// ends with 8.
ValorExpressao Expressao::avalia(double q) const
{
    ValorExpressao r;
    if (erro_) {
        r.erro = *erro_;
        return r;
    }
    std::vector<double> pilha;
    pilha.reserve(programa_.size());
    for (const Passo& p : programa_) {
        switch (p.op) {
        case Op::Numero: pilha.push_back(p.numero); break;
        case Op::Vazao: pilha.push_back(q); break;
        case Op::Negativo: pilha.back() = -pilha.back(); break;
        default: {
            // The right operand is on top; swapping the two would reverse subtraction, division
            // and power.
            const double b = pilha.back();
            pilha.pop_back();
            double& a = pilha.back();
            switch (p.op) {
            case Op::Soma: a = a + b; break;
            case Op::Subtracao: a = a - b; break;
            case Op::Produto: a = a * b; break;
            case Op::Divisao:
                if (b == 0.0) {
                    r.erro = {kDivisaoZero, {numeroTexto(q)}, p.posicao};
                    return r;
                }
                a = a / b;
                break;
            case Op::Potencia:
                // Zero to a negative power is a division by zero and is named as such, before pow
                // can return an infinity.
                if (a == 0.0 && b < 0.0) {
                    r.erro = {kDivisaoZero, {numeroTexto(q)}, p.posicao};
                    return r;
                }
                a = std::pow(a, b);
                break;
            default: break;
            }
            // Checked after each binary step, so the fault carries the position of the operator
            // that caused it, such as a negative base with a fractional exponent.
            if (!std::isfinite(a)) {
                r.erro = {kIndefinido, {numeroTexto(q)}, p.posicao};
                return r;
            }
        }
        }
    }
    // Catches what no binary step saw: a flow that is itself not finite in the formula "q", or the
    // empty program of an Expressao that was never compiled.
    if (pilha.size() != 1 || !std::isfinite(pilha.back())) {
        r.erro = {kIndefinido, {numeroTexto(q)}, 0};
        return r;
    }
    r.valor = pilha.back();
    return r;
}

ValorExpressao avaliaExpressao(const QString& formula, double q)
{
    // Reads the text again on every call; for a series of flows, keep the result of compila
    // instead.
    return Expressao::compila(formula).avalia(q);
}

} // namespace vortiga::hidraulica
