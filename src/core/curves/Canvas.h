#pragma once
// The drawing surface of the printed sheets, as the sheet routines see it: a page in printer
// units of a 600-dpi laser printer (y downwards). Every coordinate a routine hands over is
// undivided; the surface divides it by its printer divisor (1 laser, 2 ink-jet; whole-number
// division) just before drawing. The printer canvas implements it on a painter; tests record
// the calls with `CanvasGravador`.
#include <QString>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace vortiga::curvas {

// Colour numbers: blue x 65536 + green x 256 + red.
namespace cores {
inline constexpr int Preto = 0;
inline constexpr int Vermelho = 255;
inline constexpr int Lima = 65280;
inline constexpr int Azul = 16711680;
inline constexpr int Oliva = 32896;
inline constexpr int Marinho = 8388608;
inline constexpr int Branco = 16777215;
} // namespace cores

// Colour number of red, green, blue.
constexpr int corRGB(int r, int g, int b) { return b * 65536 + g * 256 + r; }

enum class EstiloCaneta { Solido, TracoPonto };
enum class EstiloPincel { Solido, Vazio };

// Font style flags, combined with |.
enum EstiloFonte : int { Normal = 0, Negrito = 1, Italico = 2, Sublinhado = 4 };

class Canvas {
public:
    // Pen, brush and font state; a canvas starts with these defaults.
    struct Estado {
        int larguraCaneta = 1;
        int corCaneta = cores::Preto;
        EstiloCaneta estiloCaneta = EstiloCaneta::Solido;
        int corPincel = cores::Branco;
        EstiloPincel estiloPincel = EstiloPincel::Solido;
        QString nomeFonte = QStringLiteral("Arial");
        int tamanhoFonte = 10;
        int estiloFonte = Normal;
        int corFonte = cores::Preto;
    };

    virtual ~Canvas() = default;

    virtual int divisor() const = 0;
    virtual void defineDivisor(int divisor) = 0;   // values below 1 count as 1

    // Pen position and lines; the line ends at (x, y), which becomes the pen position.
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    // Rectangle from corner to corner: outline with the pen, inside with the brush.
    virtual void retangulo(int x1, int y1, int x2, int y2) = 0;
    // Text whose top-left corner is (x, y).
    virtual void texto(int x, int y, const QString& t) = 0;
    // Width of a text in the current font, in printer units (undivided, as the sheet places it).
    virtual int larguraTexto(const QString& t) const = 0;
    // The maker's logo stretched into the rectangle (x1, y1) to (x2, y2).
    virtual void logotipo(int x1, int y1, int x2, int y2) = 0;
    // The maker's logo at its own size (one picture pixel per device unit of the printer) with its
    // top-left corner at (x, y).
    virtual void logotipoNatural(int x, int y) = 0;

    // Pen width in printer units (not divided), colour number, style.
    virtual void defineLarguraCaneta(int largura) = 0;
    virtual void defineCorCaneta(int numero) = 0;
    virtual void defineEstiloCaneta(EstiloCaneta estilo) = 0;
    virtual void defineCorPincel(int numero) = 0;
    virtual void defineEstiloPincel(EstiloPincel estilo) = 0;
    // Font: name, size in points, style flags; the font colour is a colour number.
    virtual void defineNomeFonte(const QString& nome) = 0;
    virtual void defineTamanhoFonte(int pontos) = 0;
    virtual void defineEstiloFonte(int estilo) = 0;
    virtual void defineCorFonte(int numero) = 0;
};

// A canvas that records what is drawn, with coordinates as they reach the device (divided), and
// the pen, brush and font state at each drawing call. For tests and for measuring a sheet.
class CanvasGravador : public Canvas {
public:
    enum class Tipo { Linha, Retangulo, Texto, Logotipo };
    struct Comando {
        Tipo tipo = Tipo::Linha;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // line: from, to; rectangle/logo: corners; text: corner
        QString texto;
        Estado estado;
        int ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0; // the coordinates as the sheet gave them (undivided)
    };

    int divisor() const override { return divisor_; }
    void defineDivisor(int d) override { divisor_ = d < 1 ? 1 : d; }
    void moveTo(int x, int y) override { x_ = x; y_ = y; }
    void lineTo(int x, int y) override;
    void retangulo(int x1, int y1, int x2, int y2) override;
    void texto(int x, int y, const QString& t) override;
    // Measured with the measure given to defineMedida (the print layer hands over the printer's);
    // without one every text is 0 wide, so each is written at the x its sheet designed.
    int larguraTexto(const QString& t) const override;
    void logotipo(int x1, int y1, int x2, int y2) override;
    void logotipoNatural(int x, int y) override;
    void defineLarguraCaneta(int l) override { estado_.larguraCaneta = l; }
    void defineCorCaneta(int n) override { estado_.corCaneta = n; }
    void defineEstiloCaneta(EstiloCaneta e) override { estado_.estiloCaneta = e; }
    void defineCorPincel(int n) override { estado_.corPincel = n; }
    void defineEstiloPincel(EstiloPincel e) override { estado_.estiloPincel = e; }
    void defineNomeFonte(const QString& n) override { estado_.nomeFonte = n; }
    void defineTamanhoFonte(int p) override { estado_.tamanhoFonte = p; }
    void defineEstiloFonte(int e) override { estado_.estiloFonte = e; }
    void defineCorFonte(int n) override { estado_.corFonte = n; }

    // The measure of a text in a font state (undivided printer units): a test hands over the
    // printer canvas's, so what is recorded is laid out as it prints.
    using Medida = std::function<int(const QString&, const Estado&)>;
    void defineMedida(Medida m) { medida_ = std::move(m); }

    const std::vector<Comando>& comandos() const { return comandos_; }
    const Estado& estado() const { return estado_; }
    // The texts written, in order, and the first text equal to `t` (nullptr when none).
    std::vector<QString> textos() const;
    const Comando* textoIgual(const QString& t) const;
    // Lines drawn with a pen of that colour number (and width, when given).
    std::vector<Comando> linhas(int cor, int largura = -1) const;

private:
    int d(int v) const { return v / divisor_; }
    int divisor_ = 1;
    int x_ = 0, y_ = 0;
    Estado estado_;
    std::vector<Comando> comandos_;
    Medida medida_;
};

// One caption, value and unit of a line of a sheet's header, each at the x it was designed at
// (undivided printer units); an empty text is left out.
struct CampoLinha {
    // Fields are given left to right; the unit and its style may be left out.
    CampoLinha(int xLegenda = 0, QString legenda = {}, int xValor = 0, QString valor = {}, int xUnidade = 0,
               QString unidade = {}, bool unidadeNegrito = false)
        : xLegenda(xLegenda), legenda(std::move(legenda)), xValor(xValor), valor(std::move(valor)), xUnidade(xUnidade),
          unidade(std::move(unidade)), unidadeNegrito(unidadeNegrito)
    {
    }
    int xLegenda = 0;
    QString legenda;
    int xValor = 0;
    QString valor;
    int xUnidade = 0;
    QString unidade;
    bool unidadeNegrito = false; // a unit in bold, like its value
};

// Space left between two texts of one line: about 1,3 mm.
inline constexpr int kFolgaTexto = 30;

// Writes the fields of one line at height y, left to right: the caption in the regular style, the
// value in bold, the unit in the regular style (unless bold) and only beside a figure
// (documentos::ehFigura: none after a text or a blank value), in the canvas's font name and size,
// measured with the canvas. A caption that would reach its value ends the space before it (a
// longer translation grows to the left); a text that would begin before the text before it ends
// (and the space) moves right: no text of the line runs into another. When the line then ends
// past `limite`, its last field moves left as far as the field before it leaves room. The canvas
// is left in the regular style.
void escreveLinhaCampos(Canvas& c, int y, const std::vector<CampoLinha>& campos,
                        int limite = std::numeric_limits<int>::max());

} // namespace vortiga::curvas
