#pragma once
// Banded reports, laid out as data. A report has a paper (A4 or Letter, portrait, millimetres,
// margins), an optional page header and page footer band and one detail band printed once per
// row of its row set (nothing for an empty set). Bands hold items placed in millimetres from the
// band's top-left corner: labels (fixed Portuguese captions, translated when laid out), data
// texts and memos (printed as given), frames, rules and stretched pictures.
//
// Before a band is placed its hook receives a fresh copy of the band as designed, so every value
// and every caption a hook blanks, moves or fills is back to its design on the next page. The
// detail band of a row is prepared before the page header of the page it lands on, so a detail
// hook may leave values the page header reads. `monta` lays the reports out into pages of placed
// items; the print layer paints those pages on a printer, a PDF file, a picture or a preview, and
// tests read them. A report needing "page x of y" is laid out twice: the first pass counts the
// pages, the second gives every hook the total.
//
// A formatted text is laid out line by line: its paragraphs are broken at blanks to the box's
// width over runs of several fonts (tabs to the paragraph's stops, else every 12.7 mm; a word
// wider than the box stays whole), each line as tall as its tallest run, placed left, right or
// centred (justified lines print left-aligned); every run segment of a line becomes a text item
// named after the formatted item. A growing formatted text or memo (`cresce`) moves what lies
// below it in its band down with its end; a band that then no longer fits the page is split
// between lines: what lies above the split stays on this page, the rest continues on the next
// page after its page header (the page footer closes every page). A paragraph that starts a
// new page splits the band there too.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vortiga::rtf {
struct Documento;
}

namespace vortiga::relatorio {

enum class Papel { A4, Carta };

// Paper size in millimetres, portrait.
double larguraPapel(Papel p);
double alturaPapel(Papel p);
// The page as it is printed: landscape swaps width and height.
double larguraPagina(Papel p, bool paisagem);
double alturaPagina(Papel p, bool paisagem);

struct Margens {
    double esquerda = 10, topo = 10, direita = 10, base = 10;
};

enum class Alinhamento { Esquerda, Direita, Centro };

struct Fonte {
    QString nome = QStringLiteral("Arial");
    double pontos = 10;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;

    bool operator==(const Fonte&) const = default;
};
// Shorthands: fonte(10), fonte(12, true), fonte(12, true, false, true).
Fonte fonte(double pontos, bool negrito = false, bool italico = false, bool sublinhado = false,
            const QString& nome = QStringLiteral("Arial"));

enum class TipoItem {
    Rotulo, // fixed caption (Portuguese), translated when laid out
    Texto,  // data text, printed as given
    Memo,   // several lines of text, printed as given, broken at "\n" (and at words with `quebra`)
    Quadro, // rectangle outline
    Regua,  // straight rule: horizontal (width) or vertical (height)
    Figura, // picture stretched into its box
    TextoRico, // formatted text (paragraphs of runs), broken at words to the box width; with
               // `cresce` it grows and flows over further pages as the text needs
};

struct Item {
    QString nome;                 // how hooks and tests find it; unique within a band
    TipoItem tipo = TipoItem::Rotulo;
    double x = 0, y = 0;          // top-left corner, mm from the band's top-left corner
    double largura = 0;           // 0 for a text: as wide as the text (the box is the text)
    double altura = 0;            // 0 for a text: one line (or the lines of the text)
    QString texto;                // caption, value or memo lines; key or path of a picture
    QString contexto;             // a label whose Portuguese caption reads two ways in another
                                  // language: the sense it prints in (a dictionary context)
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda; // within a fixed box
    bool quebra = false;          // break lines at words to fit the box width (a broken text
                                  // with no height of its own makes the band as tall as it needs)
    bool cresce = false;          // the box and its band grow downward when its lines need more room
                                  // (a formatted text or memo: and flow over further pages)
    bool encolhe = false;         // a one-line text wider than its fixed box is set smaller (down to 6 pt);
                                  // still wider at 6 pt, it is broken at words within the box
    bool visivel = true;
    double caneta = 1;            // pen width of frames and rules in dots of a 600-dpi printer, as
                                  // the layouts give it (3 is about 0.13 mm); at least one device pixel
    bool preenchido = false;      // a frame painted solid black (a mark, a dot)
    quint32 cor = 0xFF000000;     // colour of a text, ARGB (black)
    std::shared_ptr<const rtf::Documento> rico; // the text of a TextoRico item (`fonte` is the
                                  // base font of runs without their own face or size)

    // Fills the text (labels stay translatable; texts and memos print as given).
    Item& com(const QString& t) { texto = t; return *this; }
    Item& em(double nx, double ny) { x = nx; y = ny; return *this; }
    Item& esconde() { visivel = false; return *this; }
    // Names the sense a label's caption prints in (see `contexto`).
    Item& noContexto(const QString& c) { contexto = c; return *this; }
};

enum class TipoBanda { CabecalhoPagina, Detalhe, Sumario, RodapePagina };

struct Banda {
    QString nome;
    TipoBanda tipo = TipoBanda::Detalhe;
    double altura = 0;            // mm; grows when an item that grows needs it
    std::vector<Item> itens;

    // The item of that name; throws std::out_of_range when the band has none.
    Item& item(const QString& nome);
    const Item& item(const QString& nome) const;
    Item* procura(const QString& nome);

    // Adds an item and returns it. Names are free; an empty name stays empty.
    Item& rotulo(const QString& nome, double x, double y, const QString& legenda, const Fonte& f = {});
    Item& texto(const QString& nome, double x, double y, const QString& valor = {}, const Fonte& f = {});
    // A text in a fixed box (alignment within it; `quebra` breaks at words, `cresce` grows it).
    Item& caixa(const QString& nome, TipoItem tipo, double x, double y, double largura, double altura,
                const QString& t = {}, const Fonte& f = {}, Alinhamento a = Alinhamento::Esquerda);
    Item& memo(const QString& nome, double x, double y, double largura, double altura, const QString& linhas = {},
               const Fonte& f = {});
    Item& quadro(const QString& nome, double x, double y, double largura, double altura, double caneta = 1);
    Item& reguaHorizontal(const QString& nome, double x, double y, double largura, double caneta = 1);
    Item& reguaVertical(const QString& nome, double x, double y, double altura, double caneta = 1);
    Item& figura(const QString& nome, double x, double y, double largura, double altura, const QString& chave);
    // A formatted text in a box of that width (and height, the least it takes); `cresce` set.
    Item& textoRico(const QString& nome, double x, double y, double largura, double altura,
                    std::shared_ptr<const rtf::Documento> texto, const Fonte& base = {});
};

// The page a hook prepares its band for. A detail band is prepared before the layout knows
// whether it fits: its hook sees the page that is open at that moment (a band that does not fit
// then moves to the next page, whose header is prepared after it).
struct InfoPagina {
    int numero = 1;   // page number within the document (1-based)
    int total = 0;    // pages of the document; 0 in the counting pass
};

struct Relatorio {
    QString nome;                 // component name ("DSheet_HP")
    QString titulo;               // print job name ("Data Sheet Horizontal")
    Papel papel = Papel::A4;
    bool paisagem = false;        // landscape: the paper turned, wider than tall
    Margens margens;
    int linhas = 0;               // rows of the detail set: the detail band prints once per row
    bool contaPaginas = false;    // lay out twice so hooks see the total number of pages
    std::optional<Banda> cabecalho, detalhe, rodape;
    std::optional<Banda> sumario; // once after the last detail row (on a new page when it does not fit)

    // Report start: before the first band of the report (once per layout pass; a report laid out
    // twice for "page x of y" starts twice, so a hook that sums over the rows resets here).
    std::function<void()> aoIniciar;
    std::function<void(Banda&, int linha, const InfoPagina&)> antesDetalhe;
    std::function<void(Banda&, const InfoPagina&)> antesCabecalho;
    std::function<void(Banda&, const InfoPagina&)> antesRodape;
    std::function<void(Banda&, const InfoPagina&)> antesSumario;
};

// A laid-out item: position and size in mm from the paper's top-left corner, the final text
// (translated when it was a label; the lines of a broken text joined with "\n").
struct ItemPosto {
    QString nome;
    QString banda;
    TipoItem tipo = TipoItem::Texto;
    double x = 0, y = 0, largura = 0, altura = 0;
    QString texto;
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    double caneta = 1;
    bool preenchido = false;      // a solid frame
    quint32 cor = 0xFF000000;     // colour of a text, ARGB
    double alturaLinha = 0;       // mm between lines of a text
};

struct Pagina {
    Papel papel = Papel::A4;
    bool paisagem = false;
    QString relatorio;            // name of the report the page belongs to
    std::vector<ItemPosto> itens;

    // The first item of that name, or nullptr.
    const ItemPosto* procura(const QString& nome) const;
    // The text of the item of that name ("" when absent).
    QString texto(const QString& nome) const;
    // Every text on the page, in placing order.
    QStringList textos() const;
};

struct Documento {
    QString nome;                 // print job name
    std::vector<Pagina> paginas;
    bool vazio() const { return paginas.empty(); }
};

// Measures texts in millimetres. The print layer measures with the fonts it prints with; the
// default measure is an approximation good enough for tests and for counting lines.
class Medidor {
public:
    virtual ~Medidor() = default;
    virtual double largura(const QString& texto, const Fonte& f) const;
    virtual double alturaLinha(const Fonte& f) const;
};

struct Opcoes {
    // Translates a label's caption (Portuguese key) into the print language; none: as is.
    std::function<QString(const QString&)> traduz;
    const Medidor* medidor = nullptr; // none: the default measure
    // Translates the caption of a label that names its sense (Item::contexto): caption, context.
    // None: such a caption is translated by `traduz` as a plain caption.
    std::function<QString(const QString&, const QString&)> traduzContexto;
};

// The caption a label prints with these options: translated, in its sense when it names one; as
// designed when the options do not translate.
QString legendaTraduzida(const Item& rotulo, const Opcoes& o);

// Lays out one report, or several one after the other in one document (each report starts on a
// new page; a report with no rows adds nothing). The job name is the first report's title unless
// `nome` is given. Exceptions thrown by a hook (a database error) leave the layout unfinished:
// nothing has been printed, and the caller reports the failure.
Documento monta(Relatorio& relatorio, const Opcoes& opcoes = {});
Documento monta(const std::vector<Relatorio*>& relatorios, const Opcoes& opcoes = {}, const QString& nome = {});

// Breaks a text into lines that fit `largura` mm (at blanks; a word longer than the width stays
// whole on its line; blanks at the end of a line need no room), after breaking at "\n".
QStringList quebraLinhas(const QString& texto, const Fonte& f, double largura, const Medidor& m);

} // namespace vortiga::relatorio
