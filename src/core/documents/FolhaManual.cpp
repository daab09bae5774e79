// The pages of the one-page sheets of manual lines: A4, margins 10 mm, one band the size of the
// printable area, laid out per sheet letter from the positions below (mm from the band's corner)
// and filled from the line's rows as they are stored.
#include "documents/FolhaManual.h"

#include "db/Sql.h"

#include <vector>

namespace vortiga::documentos {

namespace {

using relatorio::Alinhamento;
using relatorio::Banda;
using relatorio::Fonte;
using relatorio::TipoItem;

// Captions and values share size 10, so a caption and its value set at the same y read as one row;
// they differ in the second argument alone. Block titles go up to 12.
Fonte legenda() { return relatorio::fonte(10); }
Fonte dado() { return relatorio::fonte(10, true); }
Fonte tituloBloco() { return relatorio::fonte(12, true); }
Fonte tituloSublinhado() { return relatorio::fonte(12, true, false, true); }

// A4 less the two 10 mm margins leaves 190 mm, so a full-width frame ends 0.2 mm inside the
// printable area.
constexpr double kLargura = 189.8;  // the frames' width
// The step has to hold the longest list, the 14 rows of the submersible sheet: from 48.3 the last
// one falls at 48.3 + 13 * 4.85 = 111.35, inside a box that ends at 116.4. One more row there
// would nearly touch the frame.
constexpr double kPassoOperacional = 4.85;
constexpr double kPassoMaterial = 5.08;
// Nine rows have eight gaps: the first row stands at 217.6 and the ninth at 255.0, 4.675 mm apart,
// which keeps the last scope line above the price row at 261.6.
constexpr double kPassoEscopo = (255.0 - 217.6) / 8;

// The texts here are Portuguese whatever the print language. S has no case of its own and takes
// the default.
QString tituloDaLetra(QChar letra)
{
    switch (letra.unicode()) {
    case 'H':
        return QStringLiteral("FOLHA DE DADOS - BOMBA HORIZONTAL");
    case 'E':
        return QStringLiteral("FOLHA DE DADOS - BOMBA À COMBUSTÃO");
    case 'F':
        return QStringLiteral("FOLHA DE DADOS - VÁLVULAS");
    case 'B':
        return QStringLiteral("FOLHA DE DADOS - BOMBA SUBMERSÍVEL");
    case 'D':
        return QStringLiteral("FOLHA DE DADOS - BOMBA FENDRIX");
    default:
        return QStringLiteral("FOLHA DE DADOS - BOMBA SUBMERSA");
    }
}

// H, E and F share one table, which is why the combustion and valve pages read the family columns
// ending in _HOR. The letter settles both the rows that are read for the page and the design
// diameters that rotor() asks for, so a new letter needs its case here as well as in banda().
QString tabelaDaLetra(QChar letra)
{
    switch (letra.unicode()) {
    case 'B':
    case 'D':
        return QStringLiteral("SUBMERSIVEL");
    case 'S':
        return QStringLiteral("SUBMERSA");
    default:
        return QStringLiteral("HORIZONTAL");
    }
}

// A row of the operating data: caption, value and unit (a fixed caption, translated, or a caption
// of the unit standard, printed as it is).
struct Operacional {
    // `nome` is the stem of the item names: the row prints as "lbl", "qrl" and "uni" plus it. Two
    // rows with one `nome` on a page would give items of the same name.
    QString nome, legenda, valor, unidade;
    // Decides how operacionais() prints the unit: a fixed one goes through rot() at its natural
    // width, another through val(), which shrinks it to end before 94.0.
    bool unidadeFixa = false;
};

// Where the scope lines go: columns of `porColuna` places from `y`, `passo` apart.
struct Vagas {
    // Parallel lists, one entry per column: left edge and usable width. vagas() takes the number
    // of columns from `xs` and reads `larguras` at the same index without a check, so both must
    // have the same length.
    std::vector<double> xs, larguras;
    double y = 217.6, passo = kPassoEscopo;
    int porColuna = 9;
};

// Builds the page in memory: the constructor works out the scope, banda() lays out frame and
// blocks, and the leftovers are collected on the way. So alem() and dimensoesAlem() mean something
// after banda() has run, and banda() is to be called once per object, since it starts a new band
// but does not empty those two lists.
class PaginaManual {
public:
    // Keeps references to the surroundings, the page data and the dimensions, so all three must
    // outlive the object; a temporary passed here would dangle by the time banda() runs.
    PaginaManual(const AmbienteFolhas& a, QChar letra, const DadosPagina& d, const DimensoesValvula& dim)
        : a_(a), letra_(letra), d_(d), dim_(dim)
    {
        // Worked out before any layout because several blocks draw on the same result: the model
        // bar takes its size, the motor blocks their fields and vagas() its lines. The helpers
        // called here read a_ and d_, which the initialiser list has already set.
        escopo_ = escopoFolhaManual(letra_, d_.acessorios, linha("FREQUENCIA"), daLinha("TAMANHO"), a_.traduz, a_.formato,
                                    daLinha("TIPO_DATASHEET"), d_.regra());
    }

    Banda banda()
    {
        // The lowest frame, the observation box, ends at 269.2 + 7.6 = 276.8, just inside this
        // height. A block moved or made taller has to stay above that.
        b_ = Banda{QStringLiteral("DetailBand1"), relatorio::TipoBanda::Detalhe, 277.2, {}};
        moldura();
        // Each branch fills the area between the model bar, which ends at 38.7, and the scope box
        // at 209.0, then puts the scope lines into the box that moldura() has drawn.
        switch (letra_.unicode()) {
        case 'H':
            horizontal();
            break;
        case 'E':
            combustao();
            break;
        case 'F':
            valvula();
            break;
        case 'B':
        case 'D':
            submersivel(letra_ == QLatin1Char('D'));
            break;
        default:
            submersa();
            break;
        }
        // A unit only beside a figure, as on every data sheet.
        unidadesSoComFiguras(b_);
        return b_;
    }

    // Scope lines past the sheet's places, for the continuation page.
    const QStringList& alem() const { return alem_; }

private:
    // With no translator set the text comes back unchanged, and an empty text is returned without
    // asking the translator.
    QString T(const QString& t) const { return a_.traduz && !t.isEmpty() ? a_.traduz(t) : t; }
    static QString U(const QString& t) { return maiusculas(t); }
    // Every stored value in the print language, its numbers in the page's format.
    QString linha(const char* c) const { return a_.valor(d_.linha, QLatin1String(c)); }
    // The family row may be absent: folhaManual() and submersa() test it before they dereference
    // it. The readers here hand it over whole, so the page code can name columns without testing
    // first.
    QString familia(const char* c) const { return a_.valor(d_.familia, QLatin1String(c)); }
    // A nozzle diameter of the family row as every document prints it.
    QString diametroBocal(const char* c) const { return a_.bocal(d_.familia, QLatin1String(c)); }
    QString construtivo(const char* c) const { return a_.valor(d_.construtivos, QLatin1String(c)); }
    // A key, a name or a code as it is stored (model, size, tag, codes that decide a text).
    QString daLinha(const char* c) const { return campo(d_.linha, QLatin1String(c)); }
    QString daFamilia(const char* c) const { return campo(d_.familia, QLatin1String(c)); }
    // A sheet can be printed for a line without a proposal record; client, reference, number and
    // currency then come out empty.
    QString proposta(const char* c) const
    {
        return d_.proposta ? a_.formato.gravado(d_.proposta->value(QLatin1String(c))) : QString();
    }
    // A key the scope does not hold gives an empty text, so a misspelt key shows as a blank value
    // and not as an error.
    QString escopo(const char* chave) const { return escopo_.campos.value(QLatin1String(chave)); }
    const PadraoUnidades& u() const { return a_.contexto.unidades; }

    // A caption; with `fim`, one that ends before `fim` (where its value begins): a longer
    // translation is set smaller instead of running into the value.
    void rot(const QString& nome, double x, double y, const QString& t, const Fonte& f = legenda(), double fim = 0)
    {
        relatorio::Item& i = b_.rotulo(nome, x, y, t, f);
        // Without `fim`, or with one less than 1 mm past `x`, the item keeps its natural width;
        // the test also keeps a zero or negative distance from becoming a width.
        if (fim > x + 1) {
            i.largura = fim - x - kFolgaValor;
            i.encolhe = true;
        }
    }
    // A value that ends before `fim`: a longer text is set smaller instead of running on.
    void val(const QString& nome, double x, double y, const QString& t, double fim = 0, const Fonte& f = dado())
    {
        relatorio::Item& i = b_.texto(nome, x, y, t, f);
        // The 1 mm taken off keeps the text clear of what starts at `fim`. For the client's name,
        // from 33.7 to 158.0, the width is 158.0 - 33.7 - 1 = 123.3, which stops it short of the
        // logotype at 158.8.
        if (fim > x + 1) {
            i.largura = fim - x - 1;
            i.encolhe = true;
        }
    }

    // Title, header, model bar, scope box with the price row, observation.
    void moldura()
    {
        b_.caixa(QStringLiteral("lblTitulo"), TipoItem::Rotulo, 0, 0, kLargura, 6.5, tituloDaLetra(letra_),
                 relatorio::fonte(14, true), Alinhamento::Centro);
        b_.quadro(QStringLiteral("qdCabecalho"), 0, 7.6, kLargura, 23.5, 3);
        rot(QStringLiteral("lblCliente"), 1.7, 9.9, QStringLiteral("CLIENTE"));
        val(QStringLiteral("qrlNome_Fantasia"), 33.7, 9.9, proposta("NOME_FANTASIA"), 158.0);
        rot(QStringLiteral("lblReferencia"), 1.7, 14.9, QStringLiteral("REFERÊNCIA"));
        val(QStringLiteral("qrlNum_Solicitacao_Cliente"), 33.7, 14.9, proposta("NUM_SOLICITACAO_CLIENTE"), 158.0);
        rot(QStringLiteral("lblItem"), 1.7, 19.8, QStringLiteral("ITEM"));
        // Item and quantity stop at 90.0 because the tag and the proposal number start their own
        // captions at 90.3 on the same two rows.
        val(QStringLiteral("qrlLinha_Proposta"), 33.7, 19.8, linha("LINHA_PROPOSTA"), 90.0);
        rot(QStringLiteral("lblQtde"), 1.7, 24.8, QStringLiteral("QTDE"));
        val(QStringLiteral("qrlQtd_Bombas"), 33.7, 24.8, linha("QTD_BOMBAS"), 90.0);
        rot(QStringLiteral("lblTag"), 90.3, 19.8, QStringLiteral("TAG"));
        val(QStringLiteral("qrlTag"), 119.1, 19.8, daLinha("TAG"), 188.0);
        rot(QStringLiteral("lblProposta"), 90.3, 24.8, QStringLiteral("PROPOSTA No."));
        val(QStringLiteral("qrlNum_Proposta"), 119.1, 24.8, proposta("NUM_PROPOSTA"), 188.0);
        b_.figura(QStringLiteral("qriLogotipo"), 158.8, 8.6, 30.1, 12.9, kFiguraLogotipo);

        b_.quadro(QStringLiteral("qdModelo"), 0, 31.8, kLargura, 6.9, 3);
        const bool valvula = letra_ == QLatin1Char('F');
        rot(QStringLiteral("lblModelo"), 42.0, 33.1, valvula ? QStringLiteral("MODELO:") : QStringLiteral("MODELO DA BOMBA:"),
            dado());
        val(QStringLiteral("qrlModelo"), 95.6, 33.1, daLinha("MODELO"), 126.3);
        // A valve keeps its printed size in OBS10. TAMANHO still counts for it elsewhere: the
        // picture's name and the search for its dimensions both use TAMANHO.
        QString tamanho = valvula ? daLinha("OBS10") : daLinha("TAMANHO");
        // For the submersible letters a size given by the scope replaces the line's. The test is
        // for the key and not for a text, so a "Tamanho" that is present but empty blanks the
        // size.
        if ((letra_ == QLatin1Char('B') || letra_ == QLatin1Char('D')) && escopo_.campos.contains(QStringLiteral("Tamanho")))
            tamanho = escopo("Tamanho");
        val(QStringLiteral("qrlTamanho"), 127.3, 33.1, tamanho, 189.0);

        // The box runs from 209.0 to 268.5 and holds three things: the title, the lines that
        // vagas() adds later, and the price row at 261.6. The observation box follows at 269.2.
        b_.quadro(QStringLiteral("qdEscopo"), 0, 209.0, kLargura, 59.5, 3);
        rot(QStringLiteral("lblEscopo"), 1.7, 210.0, QStringLiteral("Escopo de Fornecimento"), tituloSublinhado());
        // A copy, because setting the proposal's currency on the shared format would reach beyond
        // the prices.
        Formato dinheiro = a_.formato;
        dinheiro.defineMoeda(proposta("MOEDA"));
        // Unit price and quantity go in as the stored values and not as printed texts, so the
        // total is reckoned from figures that have not yet been through the page's format.
        const PrecosFolha precos = precosFolhaManual(dinheiro, d_.linha.value(QStringLiteral("VALOR_UNIT_LIN_PROPOSTA")),
                                                     d_.linha.value(QStringLiteral("QTD_BOMBAS")), a_.traduz);
        rot(QStringLiteral("lblPrecoUnitario"), 4.3, 261.6, QStringLiteral("Preço Unitário:"), dado(), 32.4);
        val(QStringLiteral("qrlValor_Unit_Lin_Proposta"), 32.4, 261.6, precos.unitario);
        rot(QStringLiteral("lblPrecoTotal"), 67.8, 261.6, QStringLiteral("Preço Total:"), dado(), 90.0);
        val(QStringLiteral("qrlValor_Total_Lin_Proposta"), 90.0, 261.6, precos.total);
        // Right under the total, what it was rounded from when the unit price times the pumps is not it.
        val(QStringLiteral("qrlArredondamento"), 90.0, 265.4, precos.arredondamento, 189.0, relatorio::fonte(7, false, true));

        b_.quadro(QStringLiteral("qdObservacao"), 0, 269.2, kLargura, 7.6, 3);
        rot(QStringLiteral("lblObservacao"), 1.7, 270.9, QStringLiteral("Observação:"), legenda(), 23.5);
        // Set in the caption's font, unlike the other values of the frame, and shrunk when longer
        // than the 164.5 mm between 23.5 and 189.0, less 1 mm.
        val(QStringLiteral("qrlObs1"), 23.5, 270.9, linha("OBS1"), 189.0, legenda());
    }

    // The scope lines in their places, column by column; what does not fit continues on the
    // next page.
    void vagas(const Vagas& v)
    {
        // Places on the sheet: 3 * 9 = 27 for the horizontal pump, 2 * 9 = 18 for the submersible
        // and submersed ones, 9 for the combustion pump and 7 for the valve.
        const int total = int(v.xs.size()) * v.porColuna;
        const QStringList& l = escopo_.linhas;
        // Runs over the places and not over the lines, so a place without a line still gets its
        // item, with an empty text, and the set of items on a sheet does not depend on how long
        // the scope is.
        for (int i = 0; i < total; ++i) {
            // The index goes down a column before moving right. With nine to a column, i = 10
            // gives column 1 and row 1: the second place of the second column.
            const int coluna = i / v.porColuna;
            const int fila = i % v.porColuna;
            const double x = v.xs[std::size_t(coluna)];
            // The number starts at 1 and is padded to two digits, so i = 0 is "qrlAce01" and i =
            // 10 is "qrlAce11".
            val(QStringLiteral("qrlAce%1").arg(i + 1, 2, 10, QLatin1Char('0')), x, v.y + fila * v.passo,
                i < l.size() ? l.at(i) : QString(), x + v.larguras[std::size_t(coluna)], legenda());
        }
        for (qsizetype i = total; i < l.size(); ++i)
            alem_ << l.at(i);
    }

    // The title's offset, 1.7 across and 1.0 down, is what barraMateriais() uses too, so the
    // titles of neighbouring bars stand level.
    void barra(const QString& nome, double x, double y, double largura, double altura, const QString& titulo)
    {
        b_.quadro(QStringLiteral("qdBarra") + nome, x, y, largura, altura, 3);
        rot(QStringLiteral("lbl") + nome, x + 1.7, y + 1.0, titulo, tituloBloco());
    }

    void operacionais(double y, const std::vector<Operacional>& ops)
    {
        for (const Operacional& o : ops) {
            // The liquid has no unit, so its value may start early, at 17.9, and run to 94.0. The
            // other rows keep the value between 49.9 and 73.6 and leave the rest of the box, from
            // 74.1, to the unit.
            const bool liquido = o.nome == QLatin1String("Liquido_Bombear");
            const double xValor = liquido ? 17.9 : 49.9;
            rot(QStringLiteral("lbl") + o.nome, 1.7, y, o.legenda, legenda(), xValor);
            val(QStringLiteral("qrl") + o.nome, xValor, y, o.valor, liquido ? 94.0 : 73.6);
            if (o.unidadeFixa)
                rot(QStringLiteral("uni") + o.nome, 74.1, y, o.unidade);
            else if (!liquido)
                val(QStringLiteral("uni") + o.nome, 74.1, y, o.unidade, 94.0, legenda());
            y += kPassoOperacional;
        }
    }

    // The name and the caption are bare pointers, meant for string literals that live as long as
    // the program. A text built at run time must not be put in them.
    struct Material {
        const char* nome;
        const char* legenda;
        QString valor;
    };
    // The caption passes through fromUtf8 because it may have accents; the name passes as Latin-1
    // and so has to stay plain ASCII.
    void materiais(double y, double passo, const std::vector<Material>& ms, double xValor = 49.3)
    {
        for (const Material& m : ms) {
            rot(QStringLiteral("lbl") + QLatin1String(m.nome), 1.7, y, QString::fromUtf8(m.legenda), legenda(), xValor);
            val(QStringLiteral("qrl") + QLatin1String(m.nome), xValor, y, m.valor, 94.0);
            y += passo;
        }
    }

    void barraMateriais(double y, double altura, bool combinacao = true)
    {
        b_.quadro(QStringLiteral("qdBarraMateriais"), 0, y, 94.3, altura, 3);
        rot(QStringLiteral("lblMateriais"), 1.7, y + 1.0, QStringLiteral("Materiais"), tituloBloco());
        // Returns before the combination's code is read: on the valve sheet the right half of the
        // bar is a column title, and the second materials are printed row by row in valvula().
        if (!combinacao) {
            // The valve sheet's second column of materials, under its title.
            rot(QStringLiteral("lblCombinacao"), 51.6, y + 1.0, QStringLiteral("Combinação"), tituloBloco());
            return;
        }
        // The combination with its caption, or neither: a line without one (stored "0" by an editor
        // where none was chosen) prints none.
        const QString comb = daLinha("COMB_MATLS").trimmed();
        if (comb.isEmpty() || comb == QLatin1String("0"))
            return;
        rot(QStringLiteral("lblCombinacao"), 51.6, y + 1.0, QStringLiteral("Combinação"), tituloBloco(), 79.0);
        val(QStringLiteral("qrlComb_Matls"), 79.0, y + 1.0, comb, 94.0, tituloBloco());
    }

    // The curve (or drawing) box and its picture, when the picture's file exists.
    void curva(double altura, double px, double py, double pw, double ph, double largura = 94.3,
               const QString& titulo = QStringLiteral("Curva Característica"), double y = 46.6)
    {
        // The bar stays at 39.4 for every sheet; `y` moves the box below it and nothing else.
        // Title and frame are drawn before the picture is looked for, so a sheet without a picture
        // shows an empty box.
        barra(QStringLiteral("Curva"), 95.2, 39.4, largura, 6.6, titulo);
        b_.quadro(QStringLiteral("qdCurva"), 95.2, y, largura, altura, 3);
        // The parts that name the picture differ by kind: a pump is told apart by model, size and
        // nominal speed, a valve by model, size and body type. The part that does not apply is
        // passed empty.
        PartesFigura p{daLinha("MODELO"), daLinha("TAMANHO"),
                       letra_ == QLatin1Char('F') ? QString() : a_.formato.gravado(d_.linha.value(QStringLiteral("ROTACAO_NOMINAL"))),
                       letra_ == QLatin1Char('F') ? daFamilia("GAXETA_MAT_HOR") : QString()};
        const QString arquivo = arquivoFiguraManual(a_.contexto.pastaRtf, nomeFiguraManual(letra_, p));
        if (!arquivo.isEmpty())
            b_.figura(QStringLiteral("qriCurva"), px, py, pw, ph, arquivo);
    }

    Operacional op(const char* nome, const char* legendaPt, const QString& valor, const QString& unidade,
                   bool fixa = false) const
    {
        return {QLatin1String(nome), QString::fromUtf8(legendaPt), valor, unidade, fixa};
    }
    // The name is also a switch: operacionais() knows this row by "Liquido_Bombear" and gives it
    // the wide layout, so the two texts must change together.
    Operacional liquido() const { return op("Liquido_Bombear", "Líquido", linha("LIQUIDO_BOMBEAR"), {}); }
    Operacional vazao() const { return op("Vazao_Nominal", "Vazão", linha("VAZAO_NOMINAL"), u().q); }
    Operacional amt() const { return op("Altura_Manometrica_Total", "AMT", linha("ALTURA_MANOMETRICA_TOTAL"), u().h); }
    Operacional temperatura() const
    {
        return op("Temperatura_Operacao", "Temperatura", temperaturaImpressa(d_.linha, a_.formato, a_.traduz),
                  QString::fromUtf8(kUnidadeTemperatura), true);
    }
    Operacional pesoEspecifico() const
    {
        // Figure and unit are taken from one result because the unit goes with the figure as
        // printed; pairing the figure with a unit read elsewhere could make the row wrong.
        const FiguraComUnidade p = pesoEspecificoImpresso(d_.linha, u(), a_.formato);
        return op("Peso_Especifico", "Peso Específico", p.figura, p.unidade);
    }
    Operacional rotacao() const
    {
        return op("Rotacao_Nominal", "Rotação", linha("ROTACAO_NOMINAL"), QStringLiteral("rpm"), true);
    }
    Operacional viscosidade() const
    {
        // As every page prints it, in the unit the line keeps it in (a line whose viscosity was
        // typed elsewhere keeps its own until the editor's is typed).
        const FiguraComUnidade v = viscosidadeImpressa(d_.linha, a_.formato);
        // Marked as fixed although the unit can vary from line to line, because it comes with the
        // figure and not from the unit standard.
        return op("Viscosidade", "Viscosidade", v.figura, v.unidade, true);
    }
    Operacional motorRecomendado() const
    {
        return op("Motor_Recomendado", "Motor Recomendado", linha("MOTOR_RECOMENDADO"), u().p);
    }
    Operacional frequencia() const
    {
        return op("Frequencia", "Frequência", linha("FREQUENCIA"), QStringLiteral("Hz"), true);
    }
    // The solids size (the line's, else the catalogue's: solidosDaLinha) and the submergence are
    // millimetres, as the editors and the catalogue keep them, whatever the unit standard's length unit.
    Operacional solidos() const
    {
        return op("Solido_Suspensao", "Diâm. Máximo Sólidos",
                  solidosDaLinha(d_.linha, d_.construtivos, a_.formato, a_.traduz), QStringLiteral("mm"), true);
    }
    Operacional submergencia() const
    {
        return op("Submergencia_Min", "Submergência Mínima", construtivo("SUBMERGENCIA_MIN"), QStringLiteral("mm"), true);
    }
    // NPSH, efficiency and absorbed power: `zero` leaves them empty when they are 0.
    Operacional npsh(bool zero) const
    {
        // The horizontal sheet asks for the empty form of a 0; the submersed sheet passes false
        // and prints the 0 as stored.
        const QVariant v = d_.linha.value(QStringLiteral("NPSH_REQUERIDO"));
        return op("Npsh_Requerido", "NPSH (Requerido)", zero ? valorNaoNulo(a_.formato, v) : a_.formato.gravado(v), u().h);
    }
    Operacional rendimento(bool zero) const
    {
        const QVariant v = d_.linha.value(QStringLiteral("RENDIMENTO_NOMINAL"));
        return op("Rendimento_Nominal", "Rendimento", zero ? valorNaoNulo(a_.formato, v) : a_.formato.gravado(v),
                  QStringLiteral("%"), true);
    }
    Operacional potencia(bool zero) const
    {
        // Two readings of the power: the stored column decides whether it counts as 0, and
        // potenciaAbsorvidaImpressa() gives the text that is printed. With `zero` false the text
        // is printed whatever the column holds.
        const QVariant v = d_.linha.value(QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL"));
        const QString potencia = potenciaAbsorvidaImpressa(d_.linha, a_.formato);
        return op("Potencia_Absorvida_Nominal", "Potência Absorvida",
                  zero && valorNaoNulo(a_.formato, v).isEmpty() ? QString() : potencia, u().p);
    }
    // The design diameters in the order they were typed (diametrosProjeto), in whole millimetres
    // whatever the unit standard.
    Operacional rotor() const
    {
        return op("Rotor_Proj", "Diâm. Rotor Projeto",
                  diametrosProjeto(tabelaDaLetra(letra_), d_.familia, a_.formato, a_.traduz), QStringLiteral("mm"), true);
    }
    // The driver's power and the unit it was typed or stored in (potenciaDoAcionador).
    PotenciaImpressa potenciaMotor() const
    {
        // A combustion pump is driven by an accessory marked "ACIONADOR", the other pumps by one
        // marked "MOTOR"; looking for the wrong mark would leave the driver out.
        const char* tipo = letra_ == QLatin1Char('E') ? "ACIONADOR" : "MOTOR";
        // Stays empty when no accessory carries the mark; the call below then has just the line
        // and the unit standard's power unit to go by.
        std::optional<QSqlRecord> acionador;
        for (const QSqlRecord& r : d_.acessorios)
            if (campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA")).trimmed() == QLatin1String(tipo)) {
                // The first accessory that matches is taken and the search ends, so with two
                // motors in the scope the order of the accessories decides which power is printed.
                acionador = r;
                break;
            }
        return potenciaDoAcionador(d_.linha, acionador, u().p, a_.formato, a_.traduz);
    }

    // The motor's power (potenciaMotor): caption at `x`, value from `xValor` to `xUnidade`, its unit
    // from there to `fim`.
    void linhaPotencia(double x, double y, const char* legendaPt, double xValor, double xUnidade, double fim)
    {
        const PotenciaImpressa p = potenciaMotor();
        rot(QStringLiteral("lblMotorPotencia"), x, y, QString::fromUtf8(legendaPt), legenda(), xValor);
        // `xUnidade` bounds the value and places the unit. On the combustion sheet the value
        // starts at 145.0 and is 172.0 - 145.0 - 1 = 26 mm wide, and the unit follows at 172.5.
        val(QStringLiteral("qrlMotorPotencia"), xValor, y, p.valor, xUnidade);
        val(QStringLiteral("uniMotorPotencia"), xUnidade + 0.5, y, p.unidade, fim, legenda());
    }

    QString sentidoDaLinha() const
    {
        // Compared with the exact code: "H" is clockwise, and another content, an empty one
        // included, prints as counter-clockwise. The code is read as stored because a translated
        // value might no longer equal "H".
        return T(daLinha("SENTIDO_ROTACAO") == QLatin1String("H") ? QStringLiteral("HORÁRIO") : QStringLiteral("ANTI-HORÁRIO"));
    }
    QString mancais() const
    {
        return juntaComBarra({U(construtivo("MANCAIS_TIPO")), U(construtivo("MANCAIS_LUBRIFICACAO"))});
    }
    // A flange: norm/class/position, the class raised to capitals or not.
    QString flange(const char* norma, const char* classe, const char* posicao, bool classeMaiuscula = false) const
    {
        // The order of the parts matches the caption "Norma/Classe/Posição" that bocal() prints.
        // The position is raised to capitals after it is translated, so the capitals are those of
        // the printed language.
        const QString c = familia(classe);
        return juntaComBarra({familia(norma), classeMaiuscula ? U(c) : c, U(familia(posicao))});
    }
    // The defaults keep the value in the left part, up to 125.0, because linhaDireita() starts its
    // caption at 125.7 on the same row. A row with nothing at its right can pass 189.0 instead, as
    // the casing's does.
    void linhaConstrutiva(const char* nome, double y, const char* legendaPt, const QString& valor, double xValor = 53.9,
                          double fim = 125.0)
    {
        rot(QStringLiteral("lbl") + QLatin1String(nome), 1.7, y, QString::fromUtf8(legendaPt), legenda(), xValor);
        val(QStringLiteral("qrl") + QLatin1String(nome), xValor, y, valor, fim);
    }
    void linhaDireita(const char* nome, double y, const char* legendaPt, const QString& valor)
    {
        rot(QStringLiteral("lbl") + QLatin1String(nome), 125.7, y, QString::fromUtf8(legendaPt), legenda(), 160.4);
        val(QStringLiteral("qrl") + QLatin1String(nome), 160.4, y, valor, 189.0);
    }
    // A nozzle: its diameter (the family row's column `diametro`), then norm/class/position.
    void bocal(const char* nome, double y, const char* legendaPt, double xDiam, const char* diametro,
               const QString& norma)
    {
        // One row in four pieces: caption, diameter up to 60.0, fixed caption at 60.9, then the
        // joined text from 104.8 to 189.0. `xDiam` is the one position that changes, 21.2 for the
        // short captions and 40.0 for the longer ones of the submersible sheet.
        rot(QStringLiteral("lbl") + QLatin1String(nome), 1.7, y, QString::fromUtf8(legendaPt), legenda(), xDiam);
        val(QStringLiteral("qrl") + QLatin1String(nome) + QStringLiteral("_Diam"), xDiam, y, diametroBocal(diametro),
            60.0);
        rot(QStringLiteral("lbl") + QLatin1String(nome) + QStringLiteral("_Norma"), 60.9, y,
            QStringLiteral("Norma/Classe/Posição"), legenda(), 104.8);
        val(QStringLiteral("qrl") + QLatin1String(nome) + QStringLiteral("_Norma"), 104.8, y, norma, 189.0);
    }

    // The left column goes down in three boxes: operating data to 112.7, the materials bar from
    // 113.4, and the materials from 121.0 to 154.1, where the construction box takes the full
    // width as far as 208.0.
    void horizontal()
    {
        barra(QStringLiteral("Operacionais"), 0, 39.4, 94.3, 6.6, QStringLiteral("Dados Operacionais"));
        b_.quadro(QStringLiteral("qdOperacionais"), 0, 46.6, 94.3, 66.1, 3);
        // Thirteen rows, the last at 48.3 + 12 * 4.85 = 106.5.
        operacionais(48.3, {liquido(), vazao(), amt(), npsh(true), rendimento(true),
                            rotor(), temperatura(), pesoEspecifico(),
                            rotacao(), viscosidade(), potencia(true), motorRecomendado(), frequencia()});
        curva(109.5, 96.6, 48.3, 91.6, 105.5);
        barraMateriais(113.4, 6.9);
        b_.quadro(QStringLiteral("qdMateriais"), 0, 121.0, 94.3, 33.1, 3);
        materiais(122.4, kPassoMaterial,
                  {{"Matl_Corpo_Hor", "Corpo Espiral", familia("MATL_CORPO_HOR")},
                   {"Matl_Rotor_Hor", "Rotor", familia("MATL_ROTOR_HOR")},
                   {"Matl_Eixo_Hor", "Eixo da Bomba", familia("MATL_EIXO_HOR")},
                   {"Matl_Luva_Protetora_Eixo_Hor", "Luva Protetora Eixo", familia("MATL_LUVA_PROTETORA_EIXO_HOR")},
                   {"Matl_Anel_Desgaste_Corpo_Hor", "Anel Desgaste Corpo", familia("MATL_ANEL_DESGASTE_CORPO_HOR")},
                   {"Matl_Anel_Desgaste_Rotor_Hor", "Anel Desgaste Rotor", familia("MATL_ANEL_DESGASTE_ROTOR_HOR")}});

        b_.quadro(QStringLiteral("qdConstrutivos"), 0, 154.1, kLargura, 53.9, 3);
        rot(QStringLiteral("lblConstrutivos"), 1.7, 157.8, QStringLiteral("Dados Construtivos"), tituloSublinhado());
        bocal("Succao", 167.3, "Sucção", 21.2, "FLANGE_SUCCAO_DIAM_HOR",
              flange("FLANGE_SUCCAO_NORMA_HOR", "FLANGE_SUCCAO_CLASSE_HOR", "FLANGE_SUCCAO_POSICAO_HOR"));
        bocal("Descarga", 175.0, "Descarga", 21.2, "FLANGE_DESCARGA_DIAM_HOR",
              flange("FLANGE_DESCARGA_NORMA_HOR", "FLANGE_DESCARGA_CLASSE_HOR", "FLANGE_DESCARGA_POSICAO_HOR", true));
        linhaConstrutiva("Carcaca", 182.2, "Carcaça Bipartida/Montagem",
                         juntaComBarra({U(construtivo("CARCACA_TIPO")), U(construtivo("CARCACA_MONTAGEM"))}),
                         53.9, 189.0);
        linhaConstrutiva("Rotor_Tipo", 189.8, "Rotor Tipo/Entrada/Montagem",
                         juntaComBarra({U(construtivo("ROTOR_TIPO_CON")), U(construtivo("ROTOR_ENTRADA")),
                                        U(construtivo("ROTOR_MONTAGEM"))}));
        // The direction comes from the construction row here, while the combustion and submersible
        // sheets take the line's own through sentidoDaLinha(). The two are not interchangeable:
        // each can hold a different code.
        linhaDireita("Sentido_Rotacao", 189.8, "Sentido de Rotação",
                     U(T(campo(d_.construtivos, QStringLiteral("SENTIDO_ROTACAO")) == QLatin1String("H") ? QStringLiteral("HORÁRIO")
                                                                              : QStringLiteral("ANTI-HORÁRIO"))));
        linhaConstrutiva("Mancais", 197.1, "Mancais Tipo/Lubrificação", mancais());
        linhaDireita("Num_Estagios_Con", 197.1, "Número de Estágios", construtivo("NUM_ESTAGIOS_CON"));

        // Each column ends before the next starts: 4.3 + 62.5 = 66.8 against 67.8, then 67.8 +
        // 67.8 = 135.6 against 136.6. The last ends at 188.8, inside the frame.
        vagas({{4.3, 67.8, 136.6}, {62.5, 67.8, 52.2}});
    }

    // Made of two construction boxes, pump and engine. They end at 184.9 and 208.7, which leaves
    // the engine box 0.3 mm above the scope box at 209.0, so neither can grow without moving the
    // other.
    void combustao()
    {
        barra(QStringLiteral("Operacionais"), 0, 39.4, 94.3, 6.6, QStringLiteral("Dados Operacionais"));
        b_.quadro(QStringLiteral("qdOperacionais"), 0, 46.6, 94.3, 69.8, 3);
        operacionais(48.3, {liquido(), vazao(), amt(), solidos(), temperatura(), pesoEspecifico(), rotacao(),
                            viscosidade(), motorRecomendado()});
        curva(107.2, 96.6, 48.3, 91.6, 104.5, 94.6);
        barraMateriais(116.7, 6.9);
        b_.quadro(QStringLiteral("qdMateriais"), 0, 124.0, 94.3, 29.8, 3);
        materiais(125.6, kPassoMaterial,
                  {{"Matl_Corpo_Hor", "Corpo Bomba", familia("MATL_CORPO_HOR")},
                   {"Matl_Rotor_Hor", "Rotor", familia("MATL_ROTOR_HOR")},
                   {"Matl_Eixo_Hor", "Eixo da Bomba", familia("MATL_EIXO_HOR")}});

        b_.quadro(QStringLiteral("qdConstrutivos"), 0, 154.1, kLargura, 30.8, 3);
        rot(QStringLiteral("lblConstrutivos"), 1.7, 155.2, QStringLiteral("Dados Construtivos Bomba"), tituloSublinhado());
        bocal("Succao", 161.5, "Sucção", 21.2, "FLANGE_SUCCAO_DIAM_HOR",
              flange("FLANGE_SUCCAO_NORMA_HOR", "FLANGE_SUCCAO_CLASSE_HOR", "FLANGE_SUCCAO_POSICAO_HOR"));
        bocal("Descarga", 166.8, "Descarga", 21.2, "FLANGE_DESCARGA_DIAM_HOR",
              flange("FLANGE_DESCARGA_NORMA_HOR", "FLANGE_DESCARGA_CLASSE_HOR", "FLANGE_DESCARGA_POSICAO_HOR"));
        linhaConstrutiva("Rotor_Tipo", 172.1, "Rotor Tipo/Entrada/Montagem",
                         juntaComBarra({U(construtivo("ROTOR_TIPO_CON")), U(construtivo("ROTOR_ENTRADA")),
                                        U(construtivo("ROTOR_FLUXO_CON"))}));
        linhaDireita("Sentido_Rotacao", 172.1, "Sentido de Rotação", sentidoDaLinha());
        linhaConstrutiva("Mancais", 177.4, "Mancais Tipo/Lubrificação", mancais());
        linhaDireita("Num_Estagios_Con", 177.4, "Número de Estágios", construtivo("NUM_ESTAGIOS_CON"));

        b_.quadro(QStringLiteral("qdMotor"), 0, 185.2, kLargura, 23.5, 3);
        rot(QStringLiteral("lblMotor"), 1.7, 186.3, QStringLiteral("Dados Construtivos Motor"), tituloSublinhado());
        // `nome` does double duty: it names the items and is the key looked up in the scope's
        // fields. Renaming an item here would also lose its value.
        auto par = [this](const char* nome, double x, double y, const char* legendaPt, double xv, double fim) {
            rot(QStringLiteral("lbl") + QLatin1String(nome), x, y, QString::fromUtf8(legendaPt), legenda(), xv);
            val(QStringLiteral("qrl") + QLatin1String(nome), xv, y, escopo(nome), fim);
        };
        par("MotorFabricante", 1.7, 193.0, "Fabricante", 24.0, 65.0);
        par("MotorModelo", 66.0, 193.0, "Modelo", 82.0, 125.0);
        // Not a par(): the power has a unit of its own and is found through the accessory or the
        // line, not through the scope's fields.
        linhaPotencia(125.7, 193.0, "Potência", 145.0, 172.0, 189.0);
        par("MotorRotacao", 1.7, 200.0, "Rotação", 24.0, 52.0);
        // Put down whether or not there is a speed; the pass over the units at the end of banda()
        // settles whether it stays.
        rot(QStringLiteral("uniMotorRotacao"), 52.5, 200.0, QStringLiteral("rpm"));
        par("Combustivel", 66.0, 200.0, "Combustível", 90.0, 125.0);
        par("CapacidadeTanque", 125.7, 200.0, "Capacidade do tanque", 166.0, 183.0);
        // A capacity typed as a bare number is in litres, the unit the engine catalogue gives
        // capacities in ("60 L"); one stored with its unit prints as stored.
        if (Formato::numero(escopo("CapacidadeTanque")))
            rot(QStringLiteral("uniCapacidadeTanque"), 183.5, 200.0, QStringLiteral("L"));

        // A single wide column, so this sheet has nine places, each 185 mm long, and the tenth
        // scope line is already one for the continuation.
        vagas({{2.6}, {185.0}});
    }

    void valvula()
    {
        barra(QStringLiteral("Operacionais"), 0, 39.4, 94.3, 6.6, QStringLiteral("Dados Operacionais"));
        b_.quadro(QStringLiteral("qdOperacionais"), 0, 46.6, 94.3, 59.5, 3);
        double y = 49.0;
        // Each row is sent on its own so that it can have its own y: operacionais() would set a
        // list 4.85 mm apart, and these four are to stand 6.0 apart, at 49.0, 55.0, 61.0 and 67.0.
        for (const Operacional& o : {liquido(), pesoEspecifico(), temperatura(), viscosidade()}) {
            operacionais(y, {o});
            y += 6.0;
        }
        curva(106.5, 97.2, 50.3, 90.0, 100.0, 94.3, QStringLiteral("Dimensões"));

        barraMateriais(106.8, 6.9, false);
        b_.quadro(QStringLiteral("qdMateriais"), 0, 114.4, 94.3, 39.0, 3);
        struct Peca {
            const char* nome;
            const char* legenda;
            const char* material;
            const char* combinacao;
        };
        // A valve is kept in the pump's columns, so a column's name does not tell what is printed
        // from it: the disc's material is in MATL_ROTOR_HOR and its combination in
        // FLANGE_SUCCAO_POSICAO_HOR. Go by this table, not by the names, when a column is changed.
        const Peca pecas[] = {
            {"Corpo", "Corpo", "MATL_CORPO_HOR", "MATL_LUVA_PROTETORA_EIXO_HOR"},
            {"Eixo", "Eixo", "MATL_EIXO_HOR", "MATL_SOBREPOSTA_HOR"},
            {"Disco", "Disco", "MATL_ROTOR_HOR", "FLANGE_SUCCAO_POSICAO_HOR"},
            {"Sede", "Sede", "MATL_ANEL_DESGASTE_CORPO_HOR", "FLANGE_DESCARGA_DIAM_HOR"},
            {"Contra_Sede", "Contra-Sede", "MATL_ANEL_DESGASTE_ROTOR_HOR", "FLANGE_DESCARGA_NORMA_HOR"},
        };
        y = 116.8;
        for (const Peca& p : pecas) {
            rot(QStringLiteral("lbl") + QLatin1String(p.nome), 1.7, y, QString::fromUtf8(p.legenda), legenda(), 25.0);
            val(QStringLiteral("qrl") + QLatin1String(p.nome), 25.0, y, familia(p.material), 51.0);
            val(QStringLiteral("qrl") + QLatin1String(p.nome) + QStringLiteral("_Comb"), 51.6, y, familia(p.combinacao),
                94.0);
            y += 7.0;
        }

        b_.quadro(QStringLiteral("qdConstrutivos"), 0, 154.1, 94.3, 53.9, 3);
        rot(QStringLiteral("lblConstrutivos"), 1.7, 155.2, QStringLiteral("Dados Construtivos"), tituloSublinhado());
        // The flange is printed in separate rows of diameter, norm and class, not through
        // flange(), which would add the position column, and that one holds the disc's combination
        // here.
        linhaConstrutiva("Diametro", 162.0, "Diâmetro", diametroBocal("FLANGE_SUCCAO_DIAM_HOR"), 49.3, 94.0);
        linhaConstrutiva("Norma", 167.5, "Norma", familia("FLANGE_SUCCAO_NORMA_HOR"), 49.3, 94.0);
        linhaConstrutiva("Classe", 173.0, "Classe", familia("FLANGE_SUCCAO_CLASSE_HOR"), 49.3, 94.0);
        // The same column also takes part in the picture's name and in the search for the
        // dimensions, so a change in how the body type is stored reaches all three.
        linhaConstrutiva("Tipo_Corpo", 178.5, "Tipo do Corpo", familia("GAXETA_MAT_HOR"), 49.3, 94.0);
        linhaConstrutiva("Pressao_Max", 184.0, "Pressão Máxima", construtivo("PRESSAO_MAX_DESCARGA"), 49.3, 73.6);
        val(QStringLiteral("uniPressao_Max"), 74.1, 184.0, u().pr, 94.0, legenda());
        rot(QStringLiteral("lblNorma_Atuador"), 1.7, 190.5, QStringLiteral("Norma de Montagem do Atuador"));
        val(QStringLiteral("qrlNorma_Atuador"), 1.7, 196.5, dim_.normaAtuador, 48.0);
        val(QStringLiteral("qrlNorma_Atuador_Valor"), 49.3, 196.5, dim_.normaAtuadorValor, 94.0);

        b_.quadro(QStringLiteral("qdDimensoes"), 95.2, 154.1, 94.3, 53.9, 3);
        // Eight rows have seven gaps: 43.3 / 7 is about 6.19 mm, with the first row at 158.1 and
        // the eighth at 201.4.
        const double passo = (201.4 - 158.1) / 7;
        // Sixteen places in two columns of eight. The first fifteen are dimensions and the last, i
        // = 15, is kept for the weight, so the weight stays at the foot of the second column
        // however many dimensions there are.
        for (int i = 0; i < 16; ++i) {
            const bool segunda = i >= 8;
            const double yy = 158.1 + (i % 8) * passo;
            QString l, v;
            if (i < 15) {
                // value() gives an empty text past the end of the list, so a valve with fewer than
                // fifteen dimensions leaves the other places blank.
                l = dim_.legendas.value(i);
                v = dim_.valores.value(i);
            } else {
                l = dim_.pesoLegenda;
                v = dim_.pesoValor;
            }
            const double xl = segunda ? 138.6 : 98.9;
            const double xv = segunda ? 152.5 : 112.8;
            // The caption is data that comes with the valve and not a fixed text, hence val() in
            // the caption's font, held to end before the value begins.
            val(QStringLiteral("qrlDim%1").arg(i + 1), xl, yy, l, xv, legenda());
            val(QStringLiteral("qrlDimValor%1").arg(i + 1), xv, yy, v, segunda ? 189.0 : 138.0);
        }
        // Past the places a dimension becomes one line of text, caption and value with a space
        // between, because the continuation page has no columns for them.
        for (qsizetype i = 0; i < dim_.legendasAlem.size(); ++i)
            dimensoesAlem_ << dim_.legendasAlem.at(i) + QLatin1Char(' ') + dim_.valoresAlem.value(i);

        Vagas v{{4.3}, {185.0}};
        // This sheet spreads its scope lines wider: seven rows from 218.3 to 252.3, about 5.67 mm
        // apart, instead of nine at the usual step. `passo` and `porColuna` belong together;
        // changing one alone moves the last row.
        v.y = 218.3;
        v.passo = (252.3 - 218.3) / 6;
        v.porColuna = 7;
        vagas(v);
    }

    // One layout for B and D. With `drenagem` the sheet leaves out efficiency, design diameter,
    // absorbed power, three materials, the elbow's nozzle, the seals and the motor's type, and the
    // rows below move up.
    void submersivel(bool drenagem)
    {
        barra(QStringLiteral("Operacionais"), 0, 39.4, 94.3, 6.6, QStringLiteral("Dados Operacionais"));
        b_.quadro(QStringLiteral("qdOperacionais"), 0, 46.6, 94.3, 69.8, 3);
        if (drenagem)
            operacionais(48.3, {liquido(), vazao(), amt(), solidos(), temperatura(), pesoEspecifico(), rotacao(),
                                viscosidade(), motorRecomendado(), frequencia(), submergencia()});
        else
            operacionais(48.3, {liquido(), vazao(), amt(), solidos(), rendimento(false),
                                rotor(), temperatura(), pesoEspecifico(),
                                rotacao(), viscosidade(), potencia(false), motorRecomendado(), frequencia(),
                                submergencia()});
        curva(107.2, 96.6, 48.3, 91.6, 104.5, 94.6);
        barraMateriais(116.7, 6.9);
        b_.quadro(QStringLiteral("qdMateriais"), 0, 124.0, 94.3, 29.8, 3);
        std::vector<Material> ms = {
            {"Matl_Corpo_Subvel", "Corpo Bomba/Motor", familia("MATL_CORPO_SUBVEL")},
            {"Matl_Rotor_Bomba_Subvel", "Rotor", familia("MATL_ROTOR_BOMBA_SUBVEL")},
            {"Matl_Eixo_Subvel", "Eixo da Bomba", familia("MATL_EIXO_SUBVEL")},
        };
        if (!drenagem) {
            ms.push_back({"Matl_Luva_Prot_Eixo_Subvel", "Luva Protetora Eixo", familia("MATL_LUVA_PROT_EIXO_SUBVEL")});
            ms.push_back({"Matl_Anel_Desg_Corpo_Subvel", "Anel Desgaste Corpo", familia("MATL_ANEL_DESG_CORPO_SUBVEL")});
            ms.push_back({"Matl_Anel_Desg_Rotor_Subvel", "Anel Desgaste Rotor", familia("MATL_ANEL_DESG_ROTOR_SUBVEL")});
        }
        // Set closer than on the other sheets, 4.7 mm, for up to six materials: the last falls at
        // 125.3 + 5 * 4.7 = 148.8, in a box that ends at 153.8.
        materiais(125.3, 4.7, ms);

        b_.quadro(QStringLiteral("qdConstrutivos"), 0, 154.1, kLargura, 36.7, 3);
        rot(QStringLiteral("lblConstrutivos"), 1.7, 155.0, QStringLiteral("Dados Construtivos Bomba"), tituloSublinhado());
        // A running position, because the number of rows differs. Without `drenagem` they go
        // 161.0, 165.8, 170.6, 175.4, 180.2 and 185.0, in a box that ends at 190.8; with it they
        // stop at 170.6.
        double y = 161.0;
        // Holds `y` by reference and moves it on after the row, so the order of the calls is the
        // order on the page. The elbow's nozzle reads other columns and advances `y` by hand.
        auto bocalBomba = [&](const char* nome, const char* legendaPt) {
            bocal(nome, y, legendaPt, 40.0, "FLANGE_BOMBA_DIAM_SUBVEL",
                  flange("FLANGE_BOMBA_NORMA_SUBVEL", "FLANGE_BOMBA_CLASSE_SUBVEL", "FLANGE_BOMBA_POSICAO_SUBVEL"));
            y += 4.8;
        };
        if (drenagem) {
            bocalBomba("Bocal_Bomba", "Bocal Descarga");
        } else {
            bocal("Bocal_Curva", y, "Bocal Descarga Curva", 40.0, "FLANGE_CURVA_DIAM_SUBVEL",
                  flange("FLANGE_CURVA_NORMA_SUBVEL", "FLANGE_CURVA_CLASSE_SUBVEL", "FLANGE_CURVA_POSICAO_SUBVEL"));
            y += 4.8;
            bocalBomba("Bocal_Bomba", "Bocal Descarga Bomba");
        }
        linhaConstrutiva("Rotor_Tipo", y, "Rotor Tipo/Entrada/Montagem",
                         juntaComBarra({U(familia("ROTOR_TIPO_SUBVEL")), U(familia("ROTOR_ENTRADA_SUBVEL")),
                                        U(familia("ROTOR_FLUXO_RADIAL_SUBVEL"))}));
        // Shares the row of the line above it, so `y` moves on after both. Advancing it between
        // the two would push the right half down a row.
        linhaDireita("Sentido_Rotacao", y, "Sentido de Rotação", sentidoDaLinha());
        y += 4.8;
        linhaConstrutiva("Mancais", y, "Mancais Tipo/Lubrificação", mancais());
        linhaDireita("Num_Estagios_Con", y, "Número de Estágios", construtivo("NUM_ESTAGIOS_CON"));
        y += 4.8;
        // The seals come last in the box, so leaving them out for drainage opens no gap between
        // the other rows.
        if (!drenagem) {
            linhaConstrutiva("Vedacao_Superior", y, "Vedação Superior do Eixo", U(familia("VEDACAO_SUPERIOR_SUBVEL")));
            y += 4.8;
            linhaConstrutiva("Vedacao_Inferior", y, "Vedação Inferior do Eixo", U(familia("VEDACAO_INFERIOR_SUBVEL")));
            linhaDireita("Instalacao", y, "Tipo de Instalação", escopo("Instalacao"));
        }

        b_.quadro(QStringLiteral("qdMotor"), 0, 191.2, kLargura, 17.5, 3);
        rot(QStringLiteral("lblMotor"), 1.7, 192.1, QStringLiteral("Dados Construtivos Motor"), tituloSublinhado());
        auto par = [this](const char* nome, double x, double y, const char* legendaPt, double xv, double fim) {
            rot(QStringLiteral("lbl") + QLatin1String(nome), x, y, QString::fromUtf8(legendaPt), legenda(), xv);
            val(QStringLiteral("qrl") + QLatin1String(nome), xv, y, escopo(nome), fim);
        };
        // A drainage pump shows no motor type, so the power takes that first place and the voltage
        // moves from the third place to the second. The next row is the same for both.
        if (drenagem) {
            linhaPotencia(1.7, 198.3, "Potência Nominal", 36.0, 52.0, 65.0);
        } else {
            par("MotorTipo", 1.7, 198.3, "Tipo", 36.0, 65.0);
            linhaPotencia(66.0, 198.3, "Potência Nominal", 98.0, 114.0, 125.0);
        }
        par("MotorTensao", drenagem ? 66.0 : 125.7, 198.3, "Tensão de Operação", drenagem ? 101.0 : 160.4,
            drenagem ? 125.0 : 189.0);
        par("MotorProtecao", 1.7, 203.6, "Classe de Proteção", 36.0, 65.0);
        par("MotorIsolacao", 66.0, 203.6, "Classe de Isolação", 98.0, 125.0);

        vagas({{1.7, 95.2}, {92.5, 93.6}});
    }

    // The bars over the left column are 7.2 high here and not 6.6, so the boxes start at 47.0 and
    // are 94.6 wide; the curve's box is passed 47.0 too, to stand level with its neighbour.
    void submersa()
    {
        barra(QStringLiteral("Operacionais"), 0, 39.4, 94.6, 7.2, QStringLiteral("Dados Operacionais"));
        b_.quadro(QStringLiteral("qdOperacionais"), 0, 47.0, 94.6, 66.1, 3);
        operacionais(48.7, {liquido(), vazao(), amt(), npsh(false), rendimento(false),
                            rotor(), temperatura(), pesoEspecifico(),
                            rotacao(), viscosidade(), potencia(false), motorRecomendado(), frequencia()});
        curva(104.5, 96.6, 48.3, 91.6, 101.5, 94.6, QStringLiteral("Curva Característica"), 47.0);
        barraMateriais(113.8, 7.2);
        // One box for two lists. The pump's six rows run from 128.2 to 154.2 and the motor's five
        // from 166.0 to 186.8, with its heading at 160.6 between them. A seventh pump row would
        // fall at 159.4, on top of that heading.
        b_.quadro(QStringLiteral("qdMateriais"), 0, 121.4, 94.6, 87.0, 3);
        const Fonte sub = relatorio::fonte(10, true, false, true);
        rot(QStringLiteral("lblMateriaisBomba"), 1.7, 122.8, QStringLiteral("Bomba"), sub);
        materiais(128.2, 5.2,
                  {{"Matl_Corpo_Bomba_Subsa", "Corpos", familia("MATL_CORPO_BOMBA_SUBSA")},
                   {"Matl_Rotor_Bomba_Subsa", "Rotores", familia("MATL_ROTOR_BOMBA_SUBSA")},
                   {"Matl_Difusor_Subsa", "Difusores", familia("MATL_DIFUSOR_SUBSA")},
                   {"Matl_Eixo_Bomba_Subsa", "Eixo", familia("MATL_EIXO_BOMBA_SUBSA")},
                   {"Matl_Bucha_Mancal_Subsa", "Bucha do Mancal", familia("MATL_BUCHA_MANCAL_SUBSA")},
                   {"Matl_Luva_Mancal_Subsa", "Luva do Mancal", familia("MATL_LUVA_MANCAL_SUBSA")}});
        rot(QStringLiteral("lblMateriaisMotor"), 1.7, 160.6, QStringLiteral("Motor"), sub);
        materiais(166.0, 5.2,
                  {{"Matl_Corpo_Motor_Subsa", "Corpo", familia("MATL_CORPO_MOTOR_SUBSA")},
                   {"Matl_Camisa_Estator_Subsa", "Camisa do Estator", familia("MATL_CAMISA_ESTATOR_SUBSA")},
                   {"Matl_Eixo_Motor_Subsa", "Eixo", familia("MATL_EIXO_MOTOR_SUBSA")},
                   {"Matl_Bucha_Mancal_Motor_Subsa", "Bucha do Mancal", familia("MATL_BUCHA_MANCAL_MOTOR_SUBSA")},
                   {"Matl_Mancal_Axial_Motor_Subsa", "Mancal Axial", familia("MATL_MANCAL_AXIAL_MOTOR_SUBSA")}});

        b_.quadro(QStringLiteral("qdConstrutivos"), 95.2, 152.1, 94.6, 56.2, 3);
        rot(QStringLiteral("lblConstrutivos"), 96.9, 153.3, QStringLiteral("Dados Construtivos"), tituloSublinhado());
        struct Linha {
            const char* nome;
            const char* legenda;
            const char* coluna;
            bool mm;
            bool bocal = false; // a nozzle diameter
            bool mmSeNumero = false; // "mm" after a plain number, nothing after a length naming its own unit
        };
        // Flags left out are false. `mm` is for a column that is taken as millimetres whatever it
        // holds, `mmSeNumero` for one whose content has to be looked at first.
        const Linha linhas[] = {
            {"Diam_Boca_Rosqueada_Subsa", "Boca Descarga", "DIAM_BOCA_ROSQUEADA_SUBSA", false, true},
            {"Diam_Max_Conj_Subsa", "Diâmetro Máximo do Grupo", "DIAM_MAX_CONJ_SUBSA", true},
            {"Compr_Tot_Grupo_Subsa", "Comprimento do Grupo", "COMPR_TOT_GRUPO_SUBSA", true},
            {"Diam_Min_Poco_Subsa", "Diâmetro Mínimo do Poço", "DIAM_MIN_POCO_SUBSA", false, false, true},
            {"Tensao_Operacao_Subsa", "Tensão de Operação", "TENSAO_OPERACAO_SUBSA", false},
            {"Enrolamento_Subsa", "Enrolamento", "ENROLAMENTO_SUBSA", false},
            {"Metodo_Partida_Subsa", "Método de Partida", "METODO_PARTIDA_SUBSA", false},
        };
        double y = 160.5;
        for (const Linha& l : linhas) {
            rot(QStringLiteral("lbl") + QLatin1String(l.nome), 96.9, y, QString::fromUtf8(l.legenda), legenda(), 146.0);
            // A row that may carry a unit ends its value at 177.0 to leave room for it at 177.5;
            // the others may run on to 189.0. The room is kept even when the length turns out to
            // name its own unit.
            val(QStringLiteral("qrl") + QLatin1String(l.nome), 146.0, y,
                l.bocal ? diametroBocal(l.coluna) : familia(l.coluna), l.mm || l.mmSeNumero ? 177.0 : 189.0);
            // The test is made on the stored value and not on the printed text, and is skipped
            // when there is no family row. An empty result means that no unit item is made at all.
            const QString unidade =
                l.mm ? QStringLiteral("mm")
                     : (l.mmSeNumero && d_.familia ? unidadeMilimetros(d_.familia->value(QLatin1String(l.coluna))) : QString());
            if (!unidade.isEmpty())
                rot(QStringLiteral("uni") + QLatin1String(l.nome), 177.5, y, unidade);
            y += 6.6;
        }
        vagas({{4.3, 96.6}, {91.3, 92.2}});
    }

public:
    // Filled by valvula() alone, so it stays empty for the pump letters.
    const QStringList& dimensoesAlem() const { return dimensoesAlem_; }

private:
    const AmbienteFolhas& a_;
    QChar letra_;
    const DadosPagina& d_;
    const DimensoesValvula& dim_;
    EscopoFolha escopo_;
    Banda b_;
    // What found no place: scope lines gathered by vagas() and dimensions gathered by valvula().
    QStringList alem_, dimensoesAlem_;
};

// The continuation page: the scope lines (and valve dimensions) that had no place on the sheet.
Banda continuacao(const QStringList& escopo, const QStringList& dimensoes)
{
    // The height given here is provisional; the real one is known once both blocks are placed and
    // is set at the end.
    Banda b{QStringLiteral("Continuacao"), relatorio::TipoBanda::Sumario, 10.0, {}};
    const double passo = 4.7;
    double y = 0;
    // Places a block and moves `y` past it; an empty list returns first and leaves neither a title
    // nor a gap. With three scope lines the title is at 0, the text at 7.0 with a height of 3 *
    // 4.7 = 14.1, and the next block starts at 25.1.
    auto bloco = [&](const QString& nome, const QString& titulo, const QStringList& linhas) {
        if (linhas.isEmpty())
            return;
        b.rotulo(QStringLiteral("lbl") + nome, 1.7, y, titulo, tituloSublinhado());
        y += 7.0;
        relatorio::Item& m = b.memo(QStringLiteral("qrm") + nome, 4.3, y, 185.0, passo * double(linhas.size()),
                                    linhas.join(QLatin1Char('\n')), legenda());
        // The height counts one row per line, and a line too long for the 185 mm may need more
        // than one.
        m.cresce = true;
        y += passo * double(linhas.size()) + 4.0;
    };
    bloco(QStringLiteral("EscopoContinuacao"), QStringLiteral("Escopo de Fornecimento (continuação)"), escopo);
    bloco(QStringLiteral("DimensoesContinuacao"), QStringLiteral("Dimensões (continuação)"), dimensoes);
    b.altura = y;
    return b;
}

} // namespace

relatorio::Relatorio folhaManual(const AmbienteFolhas& a, int linha)
{
    relatorio::Relatorio r;
    r.titulo = QStringLiteral("DSH");
    r.papel = relatorio::Papel::A4;
    r.margens = relatorio::Margens{10, 10, 10, 10};
    const FolhaDaLinha f = folhaDaLinha(a.db, a.contexto.chave, linha);
    // No sheet for this line: the report goes back before its row count is set, and the overload
    // below takes a count of 0 as nothing to print.
    if (f.letra.isNull())
        return r;
    r.nome = QStringLiteral("qrDS") + f.letra;
    const DadosPagina d = leDadosPagina(a.db, a.contexto.chave, linha, tabelaDaLetra(f.letra), f.letraCatalogo);
    // Stays empty for pumps, but is declared out here because the page keeps a reference to it
    // whatever the letter.
    DimensoesValvula dim;
    if (f.letra == QLatin1Char('F')) {
        // The body type is taken as stored, without translation, since it serves to find the
        // valve's dimensions and not to be printed.
        const QString corpo = d.familia ? db::text(*d.familia, QStringLiteral("GAXETA_MAT_HOR")) : QString();
        dim = dimensoesValvula(a.db, campo(d.linha, QStringLiteral("MODELO")), campo(d.linha, QStringLiteral("TAMANHO")),
                               corpo, a.traduz);
    }
    PaginaManual p(a, f.letra, d, dim);
    // Must come before the two lists are asked for below: they are filled while the band is laid
    // out, and asked earlier they would be empty and the leftover lines lost.
    r.detalhe = p.banda();
    r.linhas = 1;
    // The summary is set when either list has something, so a sheet whose lines all fit gets no
    // continuation.
    if (!p.alem().isEmpty() || !p.dimensoesAlem().isEmpty())
        r.sumario = continuacao(p.alem(), p.dimensoesAlem());
    return r;
}

relatorio::Documento folhaManual(const QSqlDatabase& db, const ContextoImpressao& c, int linha,
                                 const relatorio::Medidor* medidor)
{
    AmbienteFolhas a = ambienteFolhas(db, c);
    // Set before the report is built, so that the layout and the final assembly work from the same
    // surroundings. The pointer is just passed on; the caller keeps what it points to.
    a.medidor = medidor;
    relatorio::Relatorio r = folhaManual(a, linha);
    if (r.linhas == 0)
        return {};
    return relatorio::monta(r, a.opcoes());
}

} // namespace vortiga::documentos
