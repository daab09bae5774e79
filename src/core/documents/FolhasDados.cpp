/*
 * Builds what the technical data sheets have in common and joins the sheets of the pump families
 * into one print document. ambienteFolhas prepares the dictionary, formatter and print context;
 * montaFolhas hands that environment to the builder of each family that has lines, adds the manual
 * sheets and has relatorio::monta lay everything out. For page content, leDadosPagina gathers the
 * database rows of one line, and the helpers after it turn stored values into figures with their
 * units. Other helpers work on a filled band: they hide rows or units with nothing to show and fit
 * one-line texts between their neighbours. The fitting reads the final texts and visibility, so it
 * has to come after the band is filled.
 */
#include "documents/FolhasDados.h"
#include "units/Unidades.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/FolhaManual.h"
#include "documents/ValoresLinha.h"
#include "translation/Dicionario.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vortiga::documentos {

AmbienteFolhas ambienteFolhas(const QSqlDatabase& db, const ContextoImpressao& contexto)
{
    AmbienteFolhas a;
    a.db = db;
    a.contexto = contexto;
    a.formato = Formato::doIdioma(contexto.idioma, contexto.moeda);
    // Both lambdas hold the shared pointer by value, so the dictionary outlives this function and
    // every copy of the environment uses the same single reading.
    const std::shared_ptr<const Dicionario> dic = Dicionario::le(db);
    const quint8 idioma = contexto.idioma;
    a.traduz = [dic, idioma](const QString& t) { return dic->traduz(t, idioma); };
    a.traduzContexto = [dic, idioma](const QString& t, const QString& c) { return dic->traduz(t, c, idioma); };
    return a;
}

QString AmbienteFolhas::valor(const QSqlRecord& r, const QString& coluna) const
{
    return r.contains(coluna) ? valor(r.value(coluna)) : QString();
}

QString AmbienteFolhas::valor(const std::optional<QSqlRecord>& r, const QString& coluna) const
{
    return r ? valor(*r, coluna) : QString();
}

QString AmbienteFolhas::valor(const QSqlRecord* r, const QString& coluna) const
{
    return r ? valor(*r, coluna) : QString();
}

QString AmbienteFolhas::bocal(const QSqlRecord* r, const QString& coluna) const
{
    return r && r->contains(coluna) ? diametroBocalImpresso(r->value(coluna), formato, traduz) : QString();
}

namespace {

bool ehTextoDeUmaLinha(const relatorio::Item& i)
{
    // limitaAosVizinhos sets a width and encolhe only on these items; a text with quebra or cresce
    // set keeps its box as it stands.
    return (i.tipo == relatorio::TipoItem::Rotulo || i.tipo == relatorio::TipoItem::Texto) && !i.quebra && !i.cresce;
}

// Something a text must not run into: a visible caption, value, memo, formatted text or picture.
bool ocupa(const relatorio::Item& i)
{
    using relatorio::TipoItem;
    if (!i.visivel)
        return false;
    // Frames and rules do not block a text. limitaAosVizinhos treats a frame as the enclosing
    // limit of the texts inside it instead.
    switch (i.tipo) {
    case TipoItem::Rotulo:
    case TipoItem::Texto:
    case TipoItem::Memo:
        return !i.texto.trimmed().isEmpty();
    case TipoItem::TextoRico:
    case TipoItem::Figura:
        return true;
    case TipoItem::Quadro:
    case TipoItem::Regua:
        return false;
    }
    return false;
}

// A figure ("12,5", "1 1/2"): the unit after it reads with it.
bool ehNumero(const QString& t)
{
    // Has to start with a digit, after an optional minus: "12,5", "1 1/2" and "-3" match, "460T"
    // and an empty text do not. Static, so the expression is compiled once.
    static const QRegularExpression numero(QStringLiteral("^-?[0-9][0-9.,/ ]*$"));
    return numero.match(t.trimmed()).hasMatch();
}

} // namespace

void unidadesSoComFiguras(relatorio::Banda& b)
{
    constexpr double kMesmaLinha = 2.0; // mm between the tops of items on one line
    for (relatorio::Item& u : b.itens) {
        // Only visible units are examined and the loop only switches visibility off, so a unit
        // hidden earlier stays hidden.
        if (!ehTextoDeUmaLinha(u) || !u.visivel || !ehUnidade(u.texto))
            continue;
        // Finds the item with the largest x still left of the unit. Pictures and rich text are
        // passed over, although ocupa counts them, because the test below reads plain text. Tops
        // at 40.0 and 41.5 are on one line; 40.0 and 42.0 are not.
        const relatorio::Item* antes = nullptr;
        for (const relatorio::Item& o : b.itens)
            if (&o != &u && ocupa(o) && o.tipo != relatorio::TipoItem::Figura && o.tipo != relatorio::TipoItem::TextoRico &&
                std::abs(o.y - u.y) < kMesmaLinha && o.x < u.x && (!antes || o.x > antes->x))
                antes = &o;
        // A blank value does not pass ocupa, so the search goes on to its caption; the caption is
        // no figure and the unit is hidden.
        if (!antes || !ehFigura(antes->texto))
            u.visivel = false;
    }
}

void limitaAosVizinhos(relatorio::Banda& b, const relatorio::Opcoes& opcoes)
{
    // Must come first: a hidden unit no longer counts in ocupa, so it does not take room from the
    // text before it.
    unidadesSoComFiguras(b);
    constexpr double kMesmaLinha = 2.0; // mm between the tops of items on one line
    constexpr double kMinima = 2.0;     // the narrowest box given
    // The printable width of an A4 page with the sheets' margins: the limit outside every frame.
    const double kLimitePagina = relatorio::larguraPapel(relatorio::Papel::A4) - 20.0;
    // Declared here rather than inside the conditional so that the reference taken next stays
    // valid for the whole function.
    const relatorio::Medidor padrao;
    const relatorio::Medidor& m = opcoes.medidor ? *opcoes.medidor : padrao;
    // Where a neighbour's text begins: its left side, or within its own box as it is aligned (a
    // text wider than its box is set smaller to fill the box).
    const auto inicio = [&](const relatorio::Item& o) {
        if (o.largura <= 0 || o.alinhamento == relatorio::Alinhamento::Esquerda)
            return o.x;
        QString t = o.tipo == relatorio::TipoItem::Rotulo ? relatorio::legendaTraduzida(o, opcoes) : o.texto;
        // Trailing blanks would add to the measured width and make a right-aligned or centred text
        // seem to begin further left than its visible characters.
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        const double w = m.largura(t, o.fonte);
        if (w >= o.largura)
            return o.x;
        // For a box at 50 that is 20 wide and holds a text 8 wide, a right-aligned text begins at
        // 62 and a centred one at 56.
        return o.alinhamento == relatorio::Alinhamento::Direita ? o.x + o.largura - w : o.x + (o.largura - w) / 2;
    };
    for (relatorio::Item& i : b.itens) {
        if (!ehTextoDeUmaLinha(i) || !i.visivel)
            continue;
        // A box the page set itself keeps its width; it only gains permission to set its text
        // smaller.
        if (i.largura > 0) {
            i.encolhe = true;
            continue;
        }
        if (i.texto.trimmed().isEmpty())
            continue;
        double limite = kLimitePagina;
        // Negative means no enclosing frame has been found yet, so the first one is taken whatever
        // its area.
        double menorArea = -1;
        for (const relatorio::Item& o : b.itens) {
            if (&o == &i)
                continue;
            if (o.tipo == relatorio::TipoItem::Quadro) {
                // The left and top sides belong to the frame, the right and bottom sides do not,
                // so a text on the edge shared by two adjoining frames falls in only one of them.
                const bool dentro = i.x >= o.x && i.x < o.x + o.largura && i.y >= o.y && i.y < o.y + o.altura;
                const double area = o.largura * o.altura;
                // The smallest enclosing frame is taken as the innermost. For a text at 110 inside
                // frames spanning 10 to 200 and 100 to 150 of equal height, the inner one wins and
                // the limit is 148.
                if (dentro && (menorArea < 0 || area < menorArea)) {
                    menorArea = area;
                    limite = std::min(kLimitePagina, o.x + o.largura - kFolgaQuadro);
                }
            }
        }
        // A caption reads with the value after it; anything else keeps the next column apart.
        for (const relatorio::Item& o : b.itens)
            if (&o != &i && ocupa(o) && std::abs(o.y - i.y) < kMesmaLinha && o.x > i.x + kFolgaValor) {
                // The close gap applies to a caption followed by a value and to a number followed
                // by a caption item, which is how a unit appears. An item that starts 1 mm or less
                // to the right is not taken as a neighbour at all.
                const bool juntos = (i.tipo == relatorio::TipoItem::Rotulo && o.tipo == relatorio::TipoItem::Texto) ||
                                    (ehNumero(i.texto) && o.tipo == relatorio::TipoItem::Rotulo);
                // The nearest neighbour wins because the limit only shrinks. For a caption at 10,
                // a left-aligned value at 40 gives 39, while another caption at 40 gives 37.
                limite = std::min(limite, std::max(o.x, inicio(o)) - (juntos ? kFolgaValor : kFolgaColuna));
            }
        // The minimum keeps the width positive when a neighbour is very close: a column starting
        // 1.5 mm to the right would otherwise give -1.5. Zero or less would read as having no box.
        i.largura = std::max(kMinima, limite - i.x);
        i.encolhe = true;
    }
}

namespace {

// One family of data sheets: the lines of the context it prints and the function that builds it.
struct FamiliaFolha {
    // Pointer to the member of LinhasPorFamilia that holds this family's line numbers; montaFolhas
    // applies it to the context's familias.
    std::vector<int> LinhasPorFamilia::*linhas;
    relatorio::Relatorio (*folha)(const AmbienteFolhas&, const std::vector<int>&);
};

// The data sheets of every family with lines, in the order of `ordem`, laid out as one document.
relatorio::Documento montaFolhas(const QSqlDatabase& db, const ContextoImpressao& c, const relatorio::Medidor* medidor,
                                 std::initializer_list<FamiliaFolha> ordem, const QString& nome = {},
                                 bool manuais = false)
{
    AmbienteFolhas a = ambienteFolhas(db, c);
    // ambienteFolhas leaves the measure null, and each report keeps its own copy of the
    // environment, so this has to be set before any sheet is built.
    a.medidor = medidor;
    std::vector<relatorio::Relatorio> rs;
    for (const FamiliaFolha& f : ordem)
        if (!(c.familias.*f.linhas).empty())
            rs.push_back(f.folha(a, c.familias.*f.linhas));
    // The one-page sheets of the lines entered by hand follow, in the same job.
    if (manuais)
        for (int linha : c.manuais)
            rs.push_back(folhaManual(a, linha));
    // Addresses are taken only once rs is complete, since a push_back can move its elements and
    // leave earlier pointers dangling. rs must also stay alive through monta, which runs the
    // reports' hooks.
    std::vector<relatorio::Relatorio*> ps;
    for (auto& r : rs)
        ps.push_back(&r);
    return relatorio::monta(ps, a.opcoes(), nome);
}

} // namespace

relatorio::Documento folhasDeDados(const QSqlDatabase& db, const ContextoImpressao& c, const relatorio::Medidor* medidor)
{
    return montaFolhas(db, c, medidor,
                       {{&LinhasPorFamilia::horizontal, folhaHorizontal},
                        {&LinhasPorFamilia::vertical, folhaVertical},
                        {&LinhasPorFamilia::submersa, folhaSubmersa},
                        {&LinhasPorFamilia::submersivel, folhaSubmersivel},
                        {&LinhasPorFamilia::polpa, folhaPolpa}},
                       {}, true);
}

relatorio::Documento compostoFolhas(const QSqlDatabase& db, const ContextoImpressao& c, const relatorio::Medidor* medidor)
{
    // Returns before montaFolhas, so an unticked composite does not even read the dictionary.
    if (!c.partes.dsheet)
        return {};
    return montaFolhas(db, c, medidor,
                       {{&LinhasPorFamilia::horizontal, folhaHorizontal},
                        {&LinhasPorFamilia::vertical, folhaVertical},
                        {&LinhasPorFamilia::submersivel, folhaSubmersivel},
                        {&LinhasPorFamilia::polpa, folhaPolpa},
                        {&LinhasPorFamilia::submersa, folhaSubmersa}},
                       QStringLiteral("Data Sheet"), true);
}

// The line is read first because its MODELO and TAMANHO are the key of the catalogue row. When the
// line does not exist, campo supplies empty text for both and the remaining queries still run.
DadosPagina leDadosPagina(const QSqlDatabase& db, const ChaveProposta& chave, int linha, const QString& tabela,
                          const QString& letra)
{
    DadosPagina d;
    const QVariantList k{chave.numero, chave.versao, linha};
    if (auto l = db::first(db,
                           QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                                          "AND LINHA_PROPOSTA = ?"),
                           k))
        d.linha = *l;
    d.proposta = db::first(db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                           {chave.numero, chave.versao});
    d.construtivos = db::first(db, QStringLiteral("SELECT * FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"),
                               {campo(d.linha, QStringLiteral("MODELO")), campo(d.linha, QStringLiteral("TAMANHO"))});
    // With an empty table name the family row stays unset. A table name cannot be a bound
    // parameter, so it goes into the statement text, while the key values are bound.
    if (!tabela.isEmpty())
        d.familia = db::first(db,
                              QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                             "LINHA_PROPOSTA = ? AND TIPO_DATASHEET = ?")
                                  .arg(tabela),
                              {chave.numero, chave.versao, linha, letra});
    // The scope rows are filtered by the family letter stored in the line, not by the `letra`
    // passed here.
    d.acessorios = acessoriosDaLinha(db, chave.numero, chave.versao, linha);
    return d;
}

// The CASE is needed because plain byte order would put "BASE" before "BOMBA".
QString ordemAcessorios(const QSqlDatabase& db)
{
    // The kind and the family letter are the row's key within its line: rows of one kind kept under
    // two family letters come in the order of their letters on both databases.
    return QStringLiteral("CASE WHEN ACESSORIO_PARA_BOMBA = 'BOMBA' THEN 0 ELSE 1 END, ") +
           db::ordemBytes(db, QStringLiteral("ACESSORIO_PARA_BOMBA, TIPO_DATASHEET"));
}

std::vector<QSqlRecord> acessoriosDaLinha(const QSqlDatabase& db, const QVariant& numero, const QVariant& versao,
                                          const QVariant& linha, const QString& tipo)
{
    QString sql = QStringLiteral(
        "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?");
    // The placeholders are positional, so each value must be appended in the same order as its
    // clause. The list is first used as it stands, with the three key values, to look up the
    // line's family letter.
    QVariantList valores{numero, versao, linha};
    // The line's own rows: a row kept under another family letter (from an earlier family of the
    // line) is in no price of the line, and no page lists it.
    const QString familia =
        db::scalar(db, QStringLiteral("SELECT TIPO_DATASHEET FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                                      "AND LINHA_PROPOSTA = ?"),
                   valores)
            .toString()
            .trimmed();
    // A missing line, a null letter or one made of blanks all end up empty here, and the rows are
    // then not filtered by family.
    if (!familia.isEmpty()) {
        sql += QStringLiteral(" AND TIPO_DATASHEET = ?");
        valores << familia;
    }
    if (!tipo.isEmpty()) {
        sql += QStringLiteral(" AND ACESSORIO_PARA_BOMBA = ?");
        valores << tipo;
    }
    sql += QStringLiteral(" ORDER BY ") + ordemAcessorios(db);
    QSqlQuery q = db::exec(db, sql, valores);
    std::vector<QSqlRecord> r;
    while (q.next())
        r.push_back(q.record());
    return r;
}

QString campo(const QSqlRecord& r, const QString& coluna)
{
    return db::text(r, coluna);
}

QString campo(const std::optional<QSqlRecord>& r, const QString& coluna)
{
    return r ? db::text(*r, coluna) : QString();
}

QString colunaPesoEspecifico(const QSqlRecord& linha)
{
    const QString densidade = QStringLiteral("DENSIDADE");
    if (!campo(linha, densidade).trimmed().isEmpty())
        return densidade;
    const QString peso = QStringLiteral("PESO_ESPECIFICO");
    // When both columns are blank the answer is still DENSIDADE, so callers always get a column
    // name to read.
    return campo(linha, peso).trimmed().isEmpty() ? densidade : peso;
}

int casasGuardadas(double valor)
{
    // The plain decimal form of the stored value, every digit it holds (to fifteen significant
    // digits, none of the noise of a figure worked out in binary).
    QString t = QString::number(valor, 'g', 15);
    // The 'g' form turns to an exponent for very small or very large values, where counting after
    // the point would be wrong: 0.00001 comes out as "1e-05" and is rewritten as "0.00001", giving
    // 5.
    if (t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        t = QString::number(valor, 'f', QLocale::FloatingPointShortest);
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    // "1.045" has five characters with the point at index 1, so 5 - 1 - 1 gives 3. QString::number
    // writes a point in every locale, so the search does not depend on the print language.
    return ponto < 0 ? 0 : static_cast<int>(t.size() - ponto - 1);
}

FiguraComUnidade pesoEspecificoImpresso(const QSqlRecord& linha, const PadraoUnidades& u, const Formato& f)
{
    // Factor and caption are used together or not at all: a factor without a caption, or the
    // reverse, prints the stored value in the default unit. The test also keeps a zero factor out
    // of the conversion.
    const bool doPadrao = u.fpe > 0 && !u.pe.trimmed().isEmpty();
    FiguraComUnidade r;
    r.unidade = doPadrao ? u.pe : QString::fromUtf8(kUnidadePesoEspecifico);
    if (const auto v = Formato::numero(linha.value(colunaPesoEspecifico(linha)))) {
        // The decimals are counted on the stored value, before conversion, since the converted one
        // may have a long tail of digits. 1.045 gives the picture "#0.000" and 1 gives "#0.00".
        const int casas = std::max(2, casasGuardadas(*v));
        r.figura = f.figura(doPadrao ? daBase(*v, u.fpe) : *v, QStringLiteral("#0.") + QString(casas, QLatin1Char('0')));
    }
    return r;
}

FiguraComUnidade figuraDaBase(const QVariant& base, Grandeza g, const PadraoUnidades& u, const Formato& f,
                              const QString& picture)
{
    FiguraComUnidade r;
    // Set before the number is tested, so the unit comes back even when the figure is blank.
    r.unidade = u.unidade(g);
    if (const auto v = Formato::numero(base))
        r.figura = f.figura(daBase(*v, u.fator(g)), picture);
    return r;
}

FiguraComUnidade viscosidadeImpressa(const QSqlRecord& linha, const Formato& f)
{
    const QString figura = valorViscosidade(linha.value(QStringLiteral("VISCOSIDADE")), f).trimmed();
    if (figura.isEmpty())
        return {};
    return {figura, unidadeViscosidade(campo(linha, QStringLiteral("VISCOSIDADE_UNIDADE")))};
}

QString pressaoImpressa(const QVariant& valor, const Formato& f)
{
    return f.figura(valor, QStringLiteral("##0.00"));
}

QString pesoDaBomba(const Formato& f, const std::optional<QSqlRecord>& construtivos)
{
    return f.geral(construtivos ? construtivos->value(QStringLiteral("CONSTRUTIVOS_PESO")) : QVariant(0), 5);
}

FiguraComUnidade pesoDoEscopo(const QSqlRecord& linha, const QSqlRecord& acessorio, const QString& coluna,
                              const Formato& f, const std::function<QString(const QString&)>& traduz)
{
    // Comes before the stored weight is read, so a weight left in the row of a client's item is
    // not printed.
    if (propostas::fornecedor(acessorio) == propostas::Fornecedor::Cliente)
        return {};
    const QString peso = campo(acessorio, coluna);
    const std::optional<double> n = Formato::numero(peso);
    // Only an empty text or one that reads as zero falls through; a text that is not a number
    // still goes to the formatter as a weight.
    if (!peso.isEmpty() && !(n && *n == 0.0))
        return {f.geral(peso, 5), QStringLiteral("Kg")};
    // A base counts as the maker's unless the line's TIPO_SELECAO is "S"; for other rows
    // itemDoFabricante decides.
    const bool base = campo(acessorio, QStringLiteral("ACESSORIO_PARA_BOMBA")) == QLatin1String("BASE") &&
                      campo(linha, QStringLiteral("TIPO_SELECAO")) != QLatin1String("S");
    if (base || itemDoFabricante(linha, acessorio))
        return {textoADefinir(traduz), QString()};
    return {};
}

QString textoItemFolha(const QSqlRecord& linha, const std::function<QString(const QString&)>& traduz)
{
    QString t = campo(linha, QStringLiteral("LINHA_PROPOSTA"));
    if (campo(linha, QStringLiteral("TIPO_LINHA_PROPOSTA")) == QLatin1String("A")) {
        const QString alt = QStringLiteral("(Alternativa do Item");
        t += QLatin1Char(' ') + (traduz ? traduz(alt) : alt) + QLatin1Char(' ') +
             campo(linha, QStringLiteral("LINHA_REF_ALTERN")) + QLatin1Char(')');
    }
    return t;
}

bool ehTorvegolt(const QString& modelo)
{
    return modelo.left(9) == QLatin1String("TORVEGOLT");
}

void deixaDeFora(relatorio::Banda& b, const std::vector<LinhaDaPagina>& linhas)
{
    for (const LinhaDaPagina& l : linhas) {
        // Only text items can keep a row: a caption is filled even when its values are blank. One
        // value present among several is enough for the whole row.
        const bool impressa = l.seImpressa && std::any_of(l.itens.begin(), l.itens.end(), [&b](const char* n) {
            const relatorio::Item& i = b.item(QLatin1String(n));
            return i.tipo == relatorio::TipoItem::Texto && !i.texto.trimmed().isEmpty();
        });
        // Visibility is assigned both ways, so a printed row also shows items hidden before this
        // call; a step that hides single items for good has to come after it.
        for (const char* n : l.itens)
            b.item(QLatin1String(n)).visivel = impressa;
    }
}

void semValorSemLegenda(relatorio::Banda& b, const QString& legenda, const QString& valor, const QString& unidade)
{
    for (const relatorio::Item& v : b.itens) {
        if (v.tipo != relatorio::TipoItem::Texto || !v.nome.startsWith(valor) || !v.texto.trimmed().isEmpty())
            continue;
        // What follows the value's prefix is the name shared by the row, and putting the other
        // prefixes before it gives the caption and the unit. An empty `valor` would match every
        // text item, so the prefix must not be empty.
        const QString resto = v.nome.mid(valor.size());
        // A row may lack a caption or a unit: a name that procura does not find is skipped.
        for (const QString& n : {legenda + resto, unidade + resto})
            if (relatorio::Item* i = b.procura(n))
                i->visivel = false;
    }
}

// Both pictures share the top at 2.0; only the position and size of the right one vary from sheet
// to sheet.
void figurasDaFolha(relatorio::Banda& b, double xMarca, double larguraMarca, double alturaMarca)
{
    b.figura(QStringLiteral("qriLogotipo"), 1.0, 2.0, 30.1, 12.9, kFiguraLogotipo);
    b.figura(QStringLiteral("qriMarca"), xMarca, 2.0, larguraMarca, alturaMarca, kFiguraMarca);
}

precos::RegraPreco DadosPagina::regra() const
{
    // A missing or null TIPO_SELECAO reaches the rule as an empty text.
    return precos::regraDaLinha(linha.value(QStringLiteral("TIPO_SELECAO")).toString());
}

} // namespace vortiga::documentos
