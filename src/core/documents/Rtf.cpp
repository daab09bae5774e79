/*
 * Converts formatted texts between RTF bytes and a document of paragraphs, runs and tab stops. On
 * reading, le checks the opening bytes and hands them to a one-pass reader, which keeps one
 * formatting state per open brace group, collects characters into a current paragraph and files it
 * at each paragraph end. On writing, escreve emits a font table and then every paragraph with its
 * layout and fonts stated in full. Both directions pass through normaliza, so rounding, run
 * merging and tab order are decided in one place. The reader and the writer also share the code
 * page table and the twip conversions, and a change to one direction usually needs its counterpart
 * in the other.
 */
#include "documents/Rtf.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>

namespace vortiga::rtf {

// ---------------------------------------------------------------------------------------------
// Documents

bool Documento::vazio() const
{
    // Only characters count, so a document of several empty paragraphs, or of one with just a page
    // break, is empty here although its paragraph list is not.
    for (const Paragrafo& p : paragrafos)
        for (const Trecho& t : p.trechos)
            if (!t.texto.isEmpty())
                return false;
    return true;
}

QString Documento::textoPlano() const
{
    // An empty paragraph still adds a line: "a", nothing, "b" give "a\n\nb". A line break inside a
    // run also comes out as '\n' and can no longer be told from a paragraph end.
    QStringList linhas;
    for (const Paragrafo& p : paragrafos) {
        QString l;
        for (const Trecho& t : p.trechos)
            l += t.texto;
        linhas << l;
    }
    return linhas.join(QLatin1Char('\n'));
}

double twipsParaMm(int twips)
{
    // An inch is 1440 twips or 25.4 mm, so 567 twips give 10.00125 mm.
    return twips * 25.4 / 1440.0;
}

int mmParaTwips(double mm)
{
    // This test must come first, because clamp lets a NaN through and lround has no defined result
    // for it. The clamp then keeps the product far inside int: 10000 mm are about 566929 twips. As
    // an example, 10 mm are 566.93 twips and round to 567.
    if (!std::isfinite(mm))
        return 0;
    return int(std::lround(std::clamp(mm, -10000.0, 10000.0) * 1440.0 / 25.4));
}

namespace {

double meiosPontos(double pontos)
{
    // Zero stands for "no size of its own", so unusable sizes fall back to it. Others round to the
    // nearest half point: 10.3 doubles to 20.6, rounds to 21 and gives 10.5. A size under a
    // quarter point also ends as 0.
    if (!std::isfinite(pontos) || pontos <= 0)
        return 0;
    return std::round(std::min(pontos, 1638.0) * 2) / 2;
}

bool paragrafoPadrao(const Paragrafo& p)
{
    // Another alignment, a tab stop or a page break makes even an empty paragraph worth keeping.
    return p.trechos.empty() && p.alinhamento == Alinhamento::Esquerda && p.tabulacoes.empty() && !p.quebraPagina;
}

} // namespace

relatorio::Fonte fonteEfetiva(const relatorio::Fonte& daTrecho, const relatorio::Fonte& base)
{
    // Only face and size have an "unset" value to inherit through; bold, italic and underline are
    // taken from the run as they are.
    relatorio::Fonte f = daTrecho;
    if (f.nome.isEmpty())
        f.nome = base.nome;
    if (f.pontos <= 0)
        f.pontos = base.pontos;
    return f;
}

Documento normaliza(Documento doc)
{
    // Each tab stop goes to whole twips and back, so two positions on the same twip become the
    // identical double. The exact comparison of std::unique relies on that, and on the sort before
    // it.
    for (Paragrafo& p : doc.paragrafos) {
        std::vector<double> tabs;
        for (double t : p.tabulacoes)
            if (std::isfinite(t))
                tabs.push_back(twipsParaMm(mmParaTwips(t)));
        std::sort(tabs.begin(), tabs.end());
        tabs.erase(std::unique(tabs.begin(), tabs.end()), tabs.end());
        p.tabulacoes = std::move(tabs);
        std::vector<Trecho> trechos;
        for (Trecho& t : p.trechos) {
            if (t.texto.isEmpty())
                continue;
            // The size is rounded before the fonts are compared, so neighbours of 10.0 and 10.1
            // points, otherwise alike, both become 10 and merge into one run.
            t.fonte.pontos = meiosPontos(t.fonte.pontos);
            if (!trechos.empty() && trechos.back().fonte == t.fonte)
                trechos.back().texto += t.texto;
            else
                trechos.push_back(std::move(t));
        }
        p.trechos = std::move(trechos);
    }
    // This comes after the runs were cleaned, so a paragraph that held only empty runs counts as
    // bare too. Two bare paragraphs are kept, since they stand for a line break.
    if (doc.paragrafos.size() == 1 && paragrafoPadrao(doc.paragrafos.front()))
        doc.paragrafos.clear();
    return doc;
}

Documento dePlano(const QString& texto, const relatorio::Fonte& fonte)
{
    Documento d;
    if (texto.isEmpty())
        return d;
    // The split keeps empty parts, so "a\n\nb" gives three paragraphs, the middle one without
    // runs, and a lone "\n" gives two empty ones that normaliza leaves alone.
    for (const QString& l : texto.split(QLatin1Char('\n'))) {
        Paragrafo p;
        if (!l.isEmpty())
            p.trechos.push_back({l, fonte});
        d.paragrafos.push_back(std::move(p));
    }
    return normaliza(std::move(d));
}

// ---------------------------------------------------------------------------------------------
// Code page 1252

namespace {

// Bytes 0x80 to 0x9F of code page 1252; the five bytes it leaves undefined map to the control
// character of the same number, as the system's own conversion does.
constexpr std::array<char16_t, 32> kCp1252Alto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

QChar doCp1252(unsigned char b)
{
    // Outside this range the code page and Unicode agree on the number. Inside it, 0x93 reads
    // entry 19 of the table, which is U+201C.
    if (b >= 0x80 && b <= 0x9F)
        return QChar(kCp1252Alto[b - 0x80]);
    return QChar(char16_t(b));
}

// The byte of code page 1252 for a character; -1 when it has none (the five undefined bytes are
// written as \u too, so that they read back as they were).
int paraCp1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // The position in the table gives the byte: U+2014 is entry 23, so the result is 0x80 + 23 =
    // 0x97. The second condition passes over the entries that map to themselves, such as U+0081.
    for (int i = 0; i < 32; ++i)
        if (kCp1252Alto[size_t(i)] == u && !(u >= 0x80 && u <= 0x9F))
            return 0x80 + i;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Reader

enum class Destino { Texto, TabelaFontes, Ignora };

// The formatting in force inside one brace group. An opening brace copies it and a closing brace
// drops the copy, which is how a change made in a group ends with the group. What must outlive a
// group, such as the paragraph being built and the font table, belongs to Leitor instead.
struct Estado {
    relatorio::Fonte fonte;      // face "" and size 0: no format of its own
    Alinhamento alinhamento = Alinhamento::Esquerda;
    std::vector<double> tabulacoes;
    int uc = 1;                  // fallback characters after \uN
    Destino destino = Destino::Texto;
};

relatorio::Fonte fontePropria()
{
    // Face and size are cleared explicitly, so the result does not depend on what a new Fonte
    // holds in them.
    relatorio::Fonte f;
    f.nome.clear();
    f.pontos = 0;
    return f;
}

// Reads one document in a single pass. It keeps a reference to the bytes, so the array must
// outlive the reader, and le() is meant for one call per object, since it moves the document out
// and resets nothing.
class Leitor {
public:
    explicit Leitor(const QByteArray& b) : bytes(b) {}

    Documento le()
    {
        Estado inicial;
        inicial.fonte = fontePropria();
        qsizetype i = 0;
        const qsizetype n = bytes.size();
        while (i < n) {
            const char c = bytes.at(i);
            if (c == '{') {
                // The outermost group starts from the plain state, each inner one from a copy of
                // its parent's.
                pilha.push_back(pilha.empty() ? inicial : pilha.back());
                primeiroDoGrupo = true;
                // Fallback skipping does not cross a brace; without this, the first characters of
                // the new group could be swallowed.
                pulaFallback = 0;
                ++i;
                continue;
            }
            if (c == '}') {
                fechaGrupo();
                ++i;
                if (pilha.empty())
                    break; // the document's outer group ended: what follows is no part of it
                continue;
            }
            if (pilha.empty())
                break; // text outside the document's group
            // The flag is taken and cleared before the token is handled, so only the token
            // directly after the brace can open a destination.
            const bool primeiro = primeiroDoGrupo;
            primeiroDoGrupo = false;
            if (c == '\\') {
                i = controle(i + 1, primeiro);
                continue;
            }
            // Raw line ends in the bytes only lay out the file; paragraphs and breaks come from
            // control words.
            if (c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            caractere(QChar(char16_t(static_cast<unsigned char>(c))), true);
            ++i;
        }
        // Must run before the document is handed over, or text not closed by \par would be lost.
        fimDoTexto();
        return normaliza(std::move(doc));
    }

private:
    const QByteArray& bytes;
    std::vector<Estado> pilha;
    Estado final;                 // the outer group's state when it closed
    Documento doc;
    Paragrafo atual;
    bool primeiroDoGrupo = false; // the next token is the first of a group (\* or a destination)
    int pulaFallback = 0;         // fallback characters of \uN still to skip
    // Font table: number -> face, and the entry being read.
    std::map<int, QString> fontes;
    // Stays -1 until a \fN names an entry, and a name read before that is dropped.
    int fonteLida = -1;
    QString nomeLido;
    bool nomeVisto = false;

    // Needs at least one open group. The loop in le() stops as soon as the stack is empty, so the
    // handlers it calls can rely on this.
    Estado& estado() { return pilha.back(); }

    void fechaGrupo()
    {
        if (pilha.empty())
            return;
        // An entry that lacks its ';' is stored here. After a ';' the name was already stored and
        // nothing is pending, so the call changes nothing.
        if (estado().destino == Destino::TabelaFontes)
            fimEntradaFonte();
        // The last state is about to be popped, but fimDoTexto may still need its alignment and
        // tab stops for a final paragraph without \par.
        if (pilha.size() == 1)
            final = pilha.back();
        pilha.pop_back();
        pulaFallback = 0;
    }

    void fimEntradaFonte()
    {
        // Called at a ';', at the next \fN and at a group's end, so one entry can reach this point
        // more than once. Only a call with a name pending stores anything, which keeps a later
        // call from replacing the face with an empty one.
        if (fonteLida >= 0 && nomeVisto) {
            QString nome = nomeLido.trimmed();
            if (nome.endsWith(QLatin1Char(';')))
                nome.chop(1);
            fontes[fonteLida] = nome.trimmed();
        }
        nomeLido.clear();
        nomeVisto = false;
    }

    // A character of the text (or of the font table's entries).
    void caractere(QChar ch, bool podePular)
    {
        if (podePular && pulaFallback > 0) {
            --pulaFallback;
            return;
        }
        Estado& e = estado();
        if (e.destino == Destino::Ignora)
            return;
        if (e.destino == Destino::TabelaFontes) {
            if (ch == QLatin1Char(';')) {
                // Set even when no character came before the ';', so that a nameless entry is
                // stored with an empty face, which means no face of its own.
                nomeVisto = true;
                fimEntradaFonte();
                nomeVisto = false;
                return;
            }
            nomeLido += ch;
            nomeVisto = true;
            return;
        }
        // Runs split on a real difference of font, not on control words: switching bold on and off
        // again between two letters leaves one run.
        if (!atual.trechos.empty() && atual.trechos.back().fonte == e.fonte)
            atual.trechos.back().texto += ch;
        else
            atual.trechos.push_back({QString(ch), e.fonte});
    }

    void fimParagrafo()
    {
        if (estado().destino != Destino::Texto)
            return;
        // The layout is the one in force when the paragraph ends, so a \qc in the middle of the
        // text centres the whole paragraph. The page break mark is different: quebraPagina has
        // already set it on the paragraph itself.
        atual.alinhamento = estado().alinhamento;
        atual.tabulacoes = estado().tabulacoes;
        doc.paragrafos.push_back(std::move(atual));
        atual = Paragrafo{};
    }

    void fimDoTexto()
    {
        // Text after the last \par is a paragraph of its own; a bare paragraph mark is not.
        if (!atual.trechos.empty()) {
            // After a properly closed document the stack is empty, and the saved outer state is
            // put back to supply the layout.
            if (pilha.empty())
                pilha.push_back(final);
            // In a file cut off inside an ignored group or the font table, fimParagrafo would
            // otherwise return without filing the collected text.
            pilha.back().destino = Destino::Texto;
            fimParagrafo();
        }
    }

    void quebraPagina()
    {
        if (estado().destino != Destino::Texto)
            return;
        // In "abc\page def\par" the text so far becomes its own paragraph and "def" starts the
        // marked one. With no text yet, as escreve writes it, only the mark is set and no extra
        // empty paragraph appears.
        bool temTexto = false;
        for (const Trecho& t : atual.trechos)
            temTexto = temTexto || !t.texto.isEmpty();
        if (temTexto)
            fimParagrafo();
        atual.quebraPagina = true;
    }

    static bool destinoIgnorado(const QByteArray& w)
    {
        // Words are compared exactly, case included, and only at the start of a group. A group
        // that is neither listed here nor marked with \* is read as text, so a missing entry shows
        // up as stray characters.
        static const char* const nomes[] = {
            "colortbl", "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf",
            "footer", "footerl", "footerr", "footerf", "footnote", "fldinst", "xe", "tc", "bkmkstart",
            "bkmkend", "nonshppict", "shp", "shpinst", "listtable", "listoverridetable", "revtbl",
            "rsidtbl", "generator", "themedata", "colorschememapping", "latentstyles", "datastore",
            "xmlnstbl", "mmathPr", "pgdsctbl", "filetbl", "author", "operator", "title", "subject",
            "keywords", "comment", "doccomm", "company", "objdata", "result", "template", "pn",
            "annotation", "atnid", "atnauthor", "listpicture", "fontemb", "fontfile", "panose", "falt"};
        for (const char* n : nomes)
            if (w == n)
                return true;
        return false;
    }

    // Reads a control word or symbol starting after the backslash; returns the next position.
    qsizetype controle(qsizetype i, bool primeiro)
    {
        const qsizetype n = bytes.size();
        // A backslash as the last byte has nothing after it; returning the end stops the loop in
        // le().
        if (i >= n)
            return i;
        const char c = bytes.at(i);
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            switch (c) {
            case '\\':
            case '{':
            case '}':
                caractere(QLatin1Char(c), true);
                return i + 1;
            case '~':
                caractere(QChar(char16_t(0x00A0)), true);
                return i + 1;
            case '_':
                caractere(QLatin1Char('-'), true);
                return i + 1;
            case '-': // optional hyphen: prints nothing
                return i + 1;
            case '*':
                // Drops the whole group whatever word follows, since that word is no longer the
                // first token and cannot set another destination.
                if (primeiro)
                    estado().destino = Destino::Ignora;
                return i + 1;
            case '\r':
            case '\n':
                // A backslash before a line end counts as \par. Of a CR LF pair the first byte
                // ends the paragraph here and le() skips the second.
                fimParagrafo();
                return i + 1;
            case '\'': {
                // \'hh: a byte of code page 1252 in two hex digits.
                if (i + 2 < n) {
                    bool ok = false;
                    const int v = bytes.mid(i + 1, 2).toInt(&ok, 16);
                    if (ok)
                        caractere(doCp1252(static_cast<unsigned char>(v)), true);
                }
                // The limit keeps the position inside the bytes when the file ends in the middle
                // of the two digits.
                return std::min(n, i + 3);
            }
            default:
                return i + 1; // \: \| and others: no text
            }
        }
        qsizetype j = i;
        while (j < n && std::isalpha(static_cast<unsigned char>(bytes.at(j))) && j - i < 32)
            ++j;
        const QByteArray palavra = bytes.mid(i, j - i);
        bool temParam = false;
        long long param = 0;
        qsizetype k = j;
        bool negativo = false;
        if (k < n && bytes.at(k) == '-') {
            negativo = true;
            ++k;
        }
        const qsizetype inicioNum = k;
        // Ten digits at most keep the sum well within long long; the value is narrowed to int only
        // when it is passed on.
        while (k < n && std::isdigit(static_cast<unsigned char>(bytes.at(k))) && k - inicioNum < 10) {
            param = param * 10 + (bytes.at(k) - '0');
            ++k;
        }
        // A '-' without digits is no parameter: j still points at it, so it is read next as text.
        if (k > inicioNum) {
            temParam = true;
            if (negativo)
                param = -param;
            j = k;
        }
        // One space after a control word belongs to the word; a second one is text.
        if (j < n && bytes.at(j) == ' ')
            ++j;
        if (palavra == "bin") {
            // Binary data of that many bytes follows; nothing of it is text.
            return std::min(n, j + qsizetype(std::max<long long>(0, param)));
        }
        palavraDeControle(palavra, temParam, int(std::clamp<long long>(param, INT32_MIN, INT32_MAX)), primeiro);
        return j;
    }

    void palavraDeControle(const QByteArray& w, bool temParam, int param, bool primeiro)
    {
        Estado& e = estado();
        if (w == "u") {
            // A UTF-16 unit as a signed 16-bit number, then \uc fallback characters to skip.
            const char16_t u = char16_t(param < 0 ? param + 65536 : param);
            pulaFallback = 0;
            caractere(QChar(u), false);
            pulaFallback = std::max(0, e.uc);
            return;
        }
        // A control word counts as one fallback character only where it stands for text; a
        // formatting word between \uN and its fallback is rare and skipped as nothing.
        if (primeiro && (w == "fonttbl")) {
            e.destino = Destino::TabelaFontes;
            fonteLida = -1;
            return;
        }
        if (primeiro && destinoIgnorado(w)) {
            e.destino = Destino::Ignora;
            return;
        }
        if (e.destino == Destino::Ignora)
            return;
        if (e.destino == Destino::TabelaFontes) {
            if (w == "f" && temParam) {
                // The pending name is stored before the number changes, or it would go to the next
                // font.
                fimEntradaFonte();
                fonteLida = param;
            }
            return;
        }
        if (w == "par") {
            fimParagrafo();
        } else if (w == "pard") {
            // Resets the layout of the paragraph but not its font; \plain below does the reverse.
            e.alinhamento = Alinhamento::Esquerda;
            e.tabulacoes.clear();
        } else if (w == "plain") {
            e.fonte = fontePropria();
        } else if (w == "f") {
            // The number is resolved to a face at once, so the font table has to come before the
            // text that uses it. An unknown number leaves the run without a face of its own.
            auto it = fontes.find(param);
            e.fonte.nome = it != fontes.end() ? it->second : QString();
        } else if (w == "fs") {
            // The parameter counts half points: \fs21 is 10.5 points.
            e.fonte.pontos = temParam && param > 0 ? param / 2.0 : 0;
        } else if (w == "b") {
            // The word alone switches on and a parameter of 0 switches off, so \b starts bold and
            // \b0 ends it; italic and underline follow the same rule.
            e.fonte.negrito = !temParam || param != 0;
        } else if (w == "i") {
            e.fonte.italico = !temParam || param != 0;
        } else if (w == "ul" || w == "ulw" || w == "uld" || w == "uldb" || w == "uldash" || w == "ulth" ||
                   w == "uldashd" || w == "uldashdd" || w == "ulwave") {
            e.fonte.sublinhado = !temParam || param != 0;
        } else if (w == "ulnone") {
            e.fonte.sublinhado = false;
        } else if (w == "ql") {
            e.alinhamento = Alinhamento::Esquerda;
        } else if (w == "qr") {
            e.alinhamento = Alinhamento::Direita;
        } else if (w == "qc") {
            e.alinhamento = Alinhamento::Centro;
        } else if (w == "qj") {
            e.alinhamento = Alinhamento::Justificado;
        } else if (w == "tx") {
            if (temParam)
                e.tabulacoes.push_back(twipsParaMm(param));
        } else if (w == "uc") {
            e.uc = std::clamp(param, 0, 10);
        } else if (w == "line") {
            caractere(QLatin1Char('\n'), false);
        } else if (w == "tab" || w == "cell") {
            // Together with \row below, a table comes out as one paragraph per row, with a tab
            // after each cell.
            caractere(QLatin1Char('\t'), false);
        } else if (w == "row") {
            fimParagrafo();
        } else if (w == "page") {
            quebraPagina();
        } else if (w == "emdash") {
            caractere(QChar(char16_t(0x2014)), false);
        } else if (w == "endash") {
            caractere(QChar(char16_t(0x2013)), false);
        } else if (w == "bullet") {
            caractere(QChar(char16_t(0x2022)), false);
        } else if (w == "lquote") {
            caractere(QChar(char16_t(0x2018)), false);
        } else if (w == "rquote") {
            caractere(QChar(char16_t(0x2019)), false);
        } else if (w == "ldblquote") {
            caractere(QChar(char16_t(0x201C)), false);
        } else if (w == "rdblquote") {
            caractere(QChar(char16_t(0x201D)), false);
        }
        // Every other word changes nothing we keep; the text around it stays.
    }
};

// ---------------------------------------------------------------------------------------------
// Writer

void escreveTexto(QByteArray& out, const QString& t)
{
    for (QChar ch : t) {
        const char16_t u = ch.unicode();
        // These three carry the structure of RTF and would be read as markup without the
        // backslash.
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            // The space ends the control word; without it a following letter would become part of
            // its name. The reader takes it away again.
            out += "\\tab ";
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else {
            const int b = u < 0x20 ? -1 : paraCp1252(ch);
            if (b >= 0) {
                static const char hex[] = "0123456789abcdef";
                out += "\\'";
                out += hex[(b >> 4) & 0xF];
                out += hex[b & 0xF];
            } else {
                out += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
            }
        }
    }
}

} // namespace

Documento le(const QByteArray& rtf, bool* ok)
{
    qsizetype inicio = 0;
    while (inicio < rtf.size() && std::isspace(static_cast<unsigned char>(rtf.at(inicio))))
        ++inicio;
    const bool eRtf = rtf.mid(inicio, 5) == "{\\rtf";
    if (ok)
        *ok = eRtf;
    if (!eRtf)
        return {};
    try {
        // The copy is held in a variable because Leitor only refers to it. Once the opening
        // matched, a cut or damaged body still gives the text read up to there, with ok true.
        const QByteArray corpo = rtf.mid(inicio);
        return Leitor(corpo).le();
    } catch (const std::exception&) {
        // Out of memory on a damaged file: nothing read.
        if (ok)
            *ok = false;
        return {};
    }
}

QByteArray escreve(const Documento& original)
{
    // Normalizing first gives merged runs, sizes in half points and sorted tab stops, which the
    // rest of the function takes for granted.
    const Documento doc = normaliza(original);
    // Font table: the faces the runs name, in order of first use.
    QStringList faces;
    for (const Paragrafo& p : doc.paragrafos)
        for (const Trecho& t : p.trechos)
            if (!t.fonte.nome.isEmpty() && !faces.contains(t.fonte.nome))
                faces << t.fonte.nome;
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1 {\\fonttbl";
    // The table gets an entry even when no run names a face. Such runs are written without \f, so
    // this face is not attached to them on reading.
    if (faces.isEmpty()) {
        out += "{\\f0\\fnil Arial;}";
    } else {
        for (qsizetype i = 0; i < faces.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil ";
            QString nome = faces.at(i);
            // A ';' would end the entry early when the table is read.
            nome.replace(QLatin1Char(';'), QLatin1Char(','));
            escreveTexto(out, nome);
            out += ";}";
        }
    }
    out += "}\r\n";
    for (const Paragrafo& p : doc.paragrafos) {
        // Alignment and tab stops would otherwise carry over from the paragraph before.
        out += "\\pard";
        switch (p.alinhamento) {
        case Alinhamento::Esquerda:
            out += "\\ql";
            break;
        case Alinhamento::Direita:
            out += "\\qr";
            break;
        case Alinhamento::Centro:
            out += "\\qc";
            break;
        case Alinhamento::Justificado:
            out += "\\qj";
            break;
        }
        for (double t : p.tabulacoes)
            out += "\\tx" + QByteArray::number(mmParaTwips(t));
        // Written before any run, so the reader finds no text yet and marks this paragraph without
        // adding another.
        if (p.quebraPagina)
            out += "\\page";
        for (const Trecho& t : p.trechos) {
            // Clears the font left by the previous run, so only what is switched on has to be
            // written.
            out += "\\plain";
            if (!t.fonte.nome.isEmpty())
                out += "\\f" + QByteArray::number(faces.indexOf(t.fonte.nome));
            if (t.fonte.pontos > 0)
                out += "\\fs" + QByteArray::number(int(std::lround(t.fonte.pontos * 2)));
            if (t.fonte.negrito)
                out += "\\b";
            if (t.fonte.italico)
                out += "\\i";
            if (t.fonte.sublinhado)
                out += "\\ul";
            // Ends the last control word. The reader consumes exactly this space, so a text that
            // itself begins with a space keeps it.
            out += ' ';
            escreveTexto(out, t.texto);
        }
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

} // namespace vortiga::rtf
