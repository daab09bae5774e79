// Rich-text files: every formatting the editors offer is written and read back equal; files as
// word processors write them (hex escapes, Unicode escapes, font tables, pictures, fields,
// unknown groups) load their text; damaged input never throws.
#include "documents/Rtf.h"

#include <gtest/gtest.h>

#include <random>

using namespace vortiga;
using namespace vortiga::rtf;
using relatorio::Fonte;

namespace {

// The face comes first so that the calls below read as face and size; relatorio::fonte takes the
// name last, after the size and the three style flags, so the arguments are reordered here.
Fonte f(const QString& nome, double pontos, bool b = false, bool i = false, bool u = false)
{
    return relatorio::fonte(pontos, b, i, u, nome);
}

// Name and size are blanked explicitly, whatever a default Fonte carries: an empty name with 0
// points marks a run without a format of its own. fonteEfetiva fills both from a base font, and le
// returns this same value for text after \plain.
Fonte semFormato()
{
    Fonte x;
    x.nome.clear();
    x.pontos = 0;
    return x;
}

// The defaults describe a paragraph of default layout: left aligned, without tab stops or page
// break. normaliza drops an empty one of these when it stands alone, so a case that needs a lone
// empty paragraph to survive has to change its layout.
Paragrafo par(std::vector<Trecho> trechos, Alinhamento a = Alinhamento::Esquerda, std::vector<double> tabs = {},
              bool quebra = false)
{
    Paragrafo p;
    p.trechos = std::move(trechos);
    p.alinhamento = a;
    p.tabulacoes = std::move(tabs);
    p.quebraPagina = quebra;
    return p;
}

Documento doc(std::vector<Paragrafo> ps)
{
    Documento d;
    d.paragrafos = std::move(ps);
    return d;
}

const Fonte kArial = f(QStringLiteral("Arial"), 10);

// The document has to be in normal form already, because the round-trip test asserts that
// normaliza leaves it unchanged before writing it. A case with an empty run, or with two
// neighbouring runs of the same font, would stop the test there.
struct CasoIda {
    const char* nome;
    Documento documento;
};

// One document per formatting the editors can make.
std::vector<CasoIda> casosIdaEVolta()
{
    // Tab stops start from whole twips, the unit RTF stores (1440 to the inch), so that reading
    // them back gives the same double. 1134 twips are 20.0025 mm; a stop given here as 20 mm would
    // come back as 20.0025 and break the exact comparison.
    const double tab1 = twipsParaMm(1134), tab2 = twipsParaMm(2835), tab3 = twipsParaMm(5670);
    // Neighbouring runs in a paragraph differ in at least one font attribute, and sizes are whole
    // half points such as 10.5, because the normal form joins equal runs and rounds sizes. For the
    // same reason the empty document is Documento{} and not one blank paragraph.
    return {
        {"vazio", Documento{}},
        {"texto simples", doc({par({{QStringLiteral("Texto simples."), kArial}})})},
        {"negrito", doc({par({{QStringLiteral("forte"), f(QStringLiteral("Arial"), 10, true)}})})},
        {"italico", doc({par({{QStringLiteral("inclinado"), f(QStringLiteral("Arial"), 10, false, true)}})})},
        {"sublinhado", doc({par({{QStringLiteral("sublinhado"), f(QStringLiteral("Arial"), 10, false, false, true)}})})},
        {"estilos combinados",
         doc({par({{QStringLiteral("tudo "), f(QStringLiteral("Arial"), 10, true, true, true)},
                   {QStringLiteral("negrito e itálico "), f(QStringLiteral("Arial"), 10, true, true)},
                   {QStringLiteral("itálico sublinhado"), f(QStringLiteral("Arial"), 10, false, true, true)},
                   {QStringLiteral(" normal"), kArial}})})},
        {"faces",
         doc({par({{QStringLiteral("Arial "), kArial},
                   {QStringLiteral("Times "), f(QStringLiteral("Times New Roman"), 10)},
                   {QStringLiteral("Courier "), f(QStringLiteral("Courier New"), 10)},
                   {QStringLiteral("Algerian"), f(QStringLiteral("Algerian"), 16)}})})},
        {"tamanhos",
         doc({par({{QStringLiteral("8 "), f(QStringLiteral("Arial"), 8)},
                   {QStringLiteral("10,5 "), f(QStringLiteral("Arial"), 10.5)},
                   {QStringLiteral("12 "), f(QStringLiteral("Arial"), 12)},
                   {QStringLiteral("72"), f(QStringLiteral("Arial"), 72)}})})},
        {"alinhamentos",
         doc({par({{QStringLiteral("esquerda"), kArial}}, Alinhamento::Esquerda),
              par({{QStringLiteral("direita"), kArial}}, Alinhamento::Direita),
              par({{QStringLiteral("centro"), kArial}}, Alinhamento::Centro),
              par({{QStringLiteral("justificado justificado justificado"), kArial}}, Alinhamento::Justificado)})},
        {"tabulacoes",
         doc({par({{QStringLiteral("Item\tQtd.\tValor"), kArial}}, Alinhamento::Esquerda, {tab1, tab2, tab3}),
              par({{QStringLiteral("\tsó tabulação padrão"), kArial}})})},
        {"quebras de linha e de pagina",
         doc({par({{QStringLiteral("primeira linha\nsegunda linha"), kArial}}),
              par({}),
              par({{QStringLiteral("página nova"), kArial}}, Alinhamento::Esquerda, {}, true),
              par({}, Alinhamento::Centro, {}, true)})},
        {"acentos",
         doc({par({{QStringLiteral("ação ñ ¿¡ Ü çÇ ãõ éÉ â ü ß ø å"), kArial}})})},
        {"fora da pagina de codigo",
         doc({par({{QStringLiteral("Ω ✓ 中 😀 € “aspas” — … ‰ Ÿ"), kArial}})})},
        {"caracteres de controle do formato", doc({par({{QStringLiteral("C:\\pasta\\{chaves} ; fim"), kArial}})})},
        {"sem formato proprio",
         doc({par({{QStringLiteral("base "), semFormato()},
                   {QStringLiteral("forte"), [] { Fonte x = semFormato(); x.negrito = true; return x; }()}})})},
        {"paragrafos vazios", doc({par({}), par({}), par({{QStringLiteral("após duas vazias"), kArial}}), par({})})},
        {"espacos", doc({par({{QStringLiteral("  dois no início, dois  no meio e no fim  "), kArial}})})},
        {"espaco inseparavel", doc({par({{QStringLiteral("10\u00A0kgf/cm²"), kArial}})})},
    };
}

} // namespace

TEST(Rtf, CadaFormatacaoVoltaIgual)
{
    for (const CasoIda& c : casosIdaEVolta()) {
        SCOPED_TRACE(c.nome);
        // The table is written in normal form already.
        ASSERT_EQ(normaliza(c.documento), c.documento);
        const QByteArray rtf = escreve(c.documento);
        bool ok = false;
        const Documento lido = le(rtf, &ok);
        EXPECT_TRUE(ok);
        // The comparison is between whole documents, so a format lost by the writer or by the
        // reader shows up alike; the RTF printed on failure tells which of the two lost it.
        EXPECT_EQ(lido, c.documento) << rtf.toStdString();
        // Written again: the same bytes.
        EXPECT_EQ(escreve(lido), rtf);
    }
}

TEST(Rtf, EscreveSoAsciiComPaginaDeCodigo1252)
{
    const Documento d = doc({par({{QStringLiteral("ação € Ω"), kArial}})});
    const QByteArray rtf = escreve(d);
    // The cast matters where char is signed: a stray byte 0xE7 would be -25 there and would pass a
    // plain comparison with 0x80.
    for (char c : rtf)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil Arial;}}"));
    EXPECT_TRUE(rtf.contains("a\\'e7\\'e3o \\'80 \\u937?")) << rtf.toStdString();
    // \fs counts half points, so 10 points are written as 20.
    EXPECT_TRUE(rtf.contains("\\plain\\f0\\fs20 "));
}

// Four runs become two: the empty 12-point run is dropped, which makes "a" and "b" neighbours with
// the same font and joins them, while 10.3 points go to the nearest half point, 10.5, and stay
// apart. The stops 30, 10, 30 are sorted and lose their duplicate, and 10 mm becomes the length of
// a whole number of twips (567).
TEST(Rtf, NormalizaJuntaTrechosERemoveVazios)
{
    Documento d = doc({par({{QStringLiteral("a"), kArial}, {QString(), f(QStringLiteral("Arial"), 12)},
                            {QStringLiteral("b"), kArial}, {QStringLiteral("c"), f(QStringLiteral("Arial"), 10.3)}},
                           Alinhamento::Esquerda, {30, 10, 30})});
    const Documento n = normaliza(d);
    ASSERT_EQ(n.paragrafos.size(), 1u);
    const Paragrafo& p = n.paragrafos[0];
    ASSERT_EQ(p.trechos.size(), 2u);
    EXPECT_EQ(p.trechos[0].texto, "ab");
    EXPECT_EQ(p.trechos[1].fonte.pontos, 10.5);
    ASSERT_EQ(p.tabulacoes.size(), 2u);
    EXPECT_EQ(p.tabulacoes[0], twipsParaMm(mmParaTwips(10)));
    // A lone empty paragraph of default layout is the empty document; dePlano("") too.
    EXPECT_TRUE(normaliza(doc({par({})})).paragrafos.empty());
    EXPECT_TRUE(dePlano(QString()).paragrafos.empty());
    // Centring is enough to keep a lone empty paragraph, since dropping it would lose the
    // alignment.
    EXPECT_EQ(normaliza(doc({par({}, Alinhamento::Centro)})).paragrafos.size(), 1u);
}

namespace {

// The RTF is handed over as a C string, so a case can't contain a zero byte: the input would end
// there. Fonts and alignment aren't compared here, just the text.
struct CasoLeitura {
    const char* nome;
    const char* rtf;
    const char* texto; // the plain text read (paragraphs joined by "\n"), UTF-8
};

} // namespace

TEST(Rtf, LeArquivosComoOsProcessadoresDeTextoGravam)
{
    const CasoLeitura casos[] = {
        {"hex de 1252", R"({\rtf1\ansi\ansicpg1252 Op\'e7\'e3o \'80 \'93x\'94 \'96 \'85\par})", "Opção € “x” – …"},
        {"hex maiusculo e indefinido", R"({\rtf1\ansi \'C7\'81\par})", "Ç\xC2\x81"},
        {"unicode com alternativa", R"({\rtf1\ansi\uc1\u937?\u8364\'80 fim\par})", "Ω€ fim"},
        {"unicode negativo", R"({\rtf1\ansi \u-255?\par})", "！"},
        {"alternativa de dois", R"({\rtf1\ansi\uc2\u20013??X\par})", "中X"},
        {"uc zero", R"({\rtf1\ansi\uc0\u20013 X\par})", "中X"},
        {"escapes", R"({\rtf1 a\\b\{c\}\~d\-e\_f\par})", "a\\b{c}\u00A0de-f"},
        {"tab e linha", R"({\rtf1 a\tab b\line c\par})", "a\tb\nc"},
        {"gerador e destinos ignoraveis",
         R"({\rtf1\ansi{\*\generator Riched20 10.0.19041}{\*\unknownthing oculto}vis\'edvel\par})", "visível"},
        {"figura", R"({\rtf1 antes {\pict\wmetafile8\picw100\pich100 0102abcdef0102{\*\blipuid 12}} depois\par})",
         "antes  depois"},
        {"objeto", R"({\rtf1 a{\object\objemb{\*\objdata 0102}{\result{\pict 00}}}b\par})", "ab"},
        {"binario", "{\\rtf1 a{\\pict\\bin4 }{}\\}b\\par}", "ab"},
        {"campo guarda o resultado",
         R"({\rtf1 ver {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt {\ul site}}} aqui\par})", "ver site aqui"},
        {"tabelas de estilo, cores, informacoes, cabecalho",
         R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}{\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}}{\header cabeçalho}{\footer rodapé}texto\par})",
         "texto"},
        {"palavra desconhecida mantem o texto", R"({\rtf1 a\foo123 b{\desconhecido c}\par})", "abc"},
        {"grupo externo termina o documento", R"({\rtf1 dentro\par} fora)", "dentro"},
        {"sem par final", R"({\rtf1 um\par dois})", "um\ndois"},
        {"quebra de linha do codigo", "{\\rtf1 um\r\ndois\\\r\ntres}", "umdois\ntres"},
        {"linha de tabela", R"({\rtf1\trowd a\cell b\cell\row c\par})", "a\tb\t\nc"},
        {"aspas e travessoes", R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote  \emdash \endash \bullet\par})",
         "‘a’ “b” —–•"},
        {"truncado", R"({\rtf1 {\b abc)", "abc"},
        {"hex incompleto", R"({\rtf1 ab\'4)", "ab"},
        {"hex invalido", R"({\rtf1 a\'zzb\par})", "ab"},
    };
    for (const CasoLeitura& c : casos) {
        SCOPED_TRACE(c.nome);
        bool ok = false;
        const Documento d = le(QByteArray(c.rtf), &ok);
        // Success is expected for the truncated and malformed cases too: ok tells that the input
        // was taken as RTF, not that it was well formed.
        EXPECT_TRUE(ok);
        EXPECT_EQ(d.textoPlano(), QString::fromUtf8(c.texto));
    }
}

TEST(Rtf, LeFontesTamanhosEstilosPorGrupo)
{
    // The input mixes three scopes. Character formats set inside braces end with the group, so "
    // normal" is plain 12-point Arial again (\fs24); \pard resets the alignment and stops; \plain
    // resets the font. The alternative name nested in the entry of \f1 must not leak into the face
    // "Times New Roman".
    const QByteArray rtf =
        R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman\fprq2\fcharset0 Times New Roman{\*\falt Times};})"
        R"({\f2\fmodern Courier New;}}\viewkind4\uc1\pard\qc\f0\fs24 Centro {\b negrito {\i e \ul mais}} normal\par)"
        R"(\f1\fs21\i1 Times\i0\par\pard\tx1134\tx2835\f2\fs20 a\tab b\b\b0 c\ulnone\plain d\par})";
    bool ok = false;
    const Documento d = le(rtf, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(d.paragrafos.size(), 3u);
    const Paragrafo& p0 = d.paragrafos[0];
    EXPECT_EQ(p0.alinhamento, Alinhamento::Centro);
    ASSERT_EQ(p0.trechos.size(), 5u);
    EXPECT_EQ(p0.trechos[0].texto, "Centro ");
    EXPECT_EQ(p0.trechos[0].fonte, f(QStringLiteral("Arial"), 12));
    EXPECT_EQ(p0.trechos[1].fonte, f(QStringLiteral("Arial"), 12, true));
    EXPECT_EQ(p0.trechos[2].fonte, f(QStringLiteral("Arial"), 12, true, true));
    EXPECT_EQ(p0.trechos[3].texto, "mais");
    EXPECT_EQ(p0.trechos[3].fonte, f(QStringLiteral("Arial"), 12, true, true, true));
    EXPECT_EQ(p0.trechos[4].texto, " normal");
    EXPECT_EQ(p0.trechos[4].fonte, f(QStringLiteral("Arial"), 12));
    // Paragraph properties last until \pard.
    const Paragrafo& p1 = d.paragrafos[1];
    EXPECT_EQ(p1.alinhamento, Alinhamento::Centro);
    ASSERT_EQ(p1.trechos.size(), 1u);
    EXPECT_EQ(p1.trechos[0].fonte, f(QStringLiteral("Times New Roman"), 10.5, false, true));
    const Paragrafo& p2 = d.paragrafos[2];
    EXPECT_EQ(p2.alinhamento, Alinhamento::Esquerda);
    EXPECT_EQ(p2.tabulacoes, (std::vector<double>{twipsParaMm(1134), twipsParaMm(2835)}));
    EXPECT_NEAR(p2.tabulacoes[0], 20.0, 0.01);
    ASSERT_EQ(p2.trechos.size(), 2u);
    // \b followed at once by \b0 covers no text, so "b" and "c" stay in one run with the tab
    // before them.
    EXPECT_EQ(p2.trechos[0].texto, "a\tbc");
    EXPECT_EQ(p2.trechos[0].fonte, f(QStringLiteral("Courier New"), 10));
    // \plain: no face nor size of its own.
    EXPECT_EQ(p2.trechos[1].texto, "d");
    // The document names \f0 as its default font with \deff0, yet \plain gives the blank font and
    // not Arial.
    EXPECT_EQ(p2.trechos[1].fonte, semFormato());
}

// \page in the middle of a paragraph ends it and marks the next one, so "um" and "dois" are two
// paragraphs. After \par the current paragraph is still empty, so the second \page just marks it
// and adds none: the four are "um", "dois", an empty one and "tres".
TEST(Rtf, QuebraDePagina)
{
    const Documento d = le(R"({\rtf1 um\page dois\par\page\par tres\par})");
    ASSERT_EQ(d.paragrafos.size(), 4u);
    EXPECT_FALSE(d.paragrafos[0].quebraPagina);
    EXPECT_TRUE(d.paragrafos[1].quebraPagina);
    EXPECT_EQ(d.textoPlano(), "um\ndois\n\ntres");
    EXPECT_TRUE(d.paragrafos[2].quebraPagina);
    EXPECT_FALSE(d.paragrafos[3].quebraPagina);
}

TEST(Rtf, NaoRtfEEntradaDanificada)
{
    // ok starts as true so that the first refusal has to come from le itself.
    bool ok = true;
    EXPECT_TRUE(le("texto simples", &ok).paragrafos.empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(le(QByteArray(), &ok).paragrafos.empty());
    EXPECT_FALSE(ok);
    // White space before the signature is skipped, so this still counts as RTF.
    le("  \r\n{\\rtf1 x}", &ok);
    EXPECT_TRUE(ok);

    // Deep nesting and random bytes after the signature: no crash, no exception.
    EXPECT_EQ(le("{\\rtf1 " + QByteArray(100000, '{') + "x").textoPlano(), "x");
    // A constant seed gives the same sequence of bytes on each run, so a failure can be
    // reproduced.
    std::mt19937 gerador(15);
    std::uniform_int_distribution<int> byte(0, 255);
    const char alfabeto[] = "{}\\'uc0123456789abfsparpageplain -?";
    for (int n = 0; n < 2000; ++n) {
        QByteArray b = "{\\rtf1 ";
        const int tamanho = byte(gerador);
        for (int k = 0; k < tamanho; ++k)
            b += (byte(gerador) % 3 == 0) ? char(byte(gerador)) : alfabeto[size_t(byte(gerador)) % (sizeof alfabeto - 1)];
        // Whatever was read is also written, so a document built from damaged input must be fit
        // for the writer too.
        EXPECT_NO_THROW({
            const Documento d = le(b);
            escreve(d);
        });
    }
}

// Name and size are taken from the base independently of each other: a blank name takes Arial, a
// size of 0 takes 11 points, and a value that is present wins. The style flags set on the run are
// kept.
TEST(Rtf, FonteEfetivaTomaABase)
{
    const Fonte base = f(QStringLiteral("Arial"), 11);
    Fonte propria = semFormato();
    propria.negrito = true;
    EXPECT_EQ(fonteEfetiva(propria, base), f(QStringLiteral("Arial"), 11, true));
    EXPECT_EQ(fonteEfetiva(f(QStringLiteral("Times New Roman"), 0), base), f(QStringLiteral("Times New Roman"), 11));
    EXPECT_EQ(fonteEfetiva(f(QString(), 14, false, true), base), f(QStringLiteral("Arial"), 14, false, true));
}
