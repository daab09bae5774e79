/*
 * Converts text to Windows-1252 bytes and back without ever substituting a character: the first
 * one that does not fit ends the work and its position is reported. Encoding and the fit test
 * share one character lookup, and decoding reads the same table the other way. Decoding also looks
 * for signs of UTF-8, which would otherwise turn into wrong letters unnoticed.
 */
#include "exchange/Cp1252.h"

#include <array>

namespace vortiga::troca {

namespace {

// The characters of 0x80-0x9F; 0 where the code page defines none.
constexpr std::array<char16_t, 32> kAlto = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<char> byteDe(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // The index in the table is the offset from 0x80: U+2122 stands at index 25 and gives byte
    // 0x99.
    for (size_t i = 0; i < kAlto.size(); ++i)
        if (kAlto[i] != 0 && kAlto[i] == c)
            return char(0x80 + i);
    return std::nullopt;
}

// Length of a valid multi-byte UTF-8 sequence starting at i (0 when there is none).
int sequenciaUtf8(const QByteArray& b, qsizetype i)
{
    const auto u = [&](qsizetype k) { return static_cast<unsigned char>(b.at(k)); };
    const unsigned char c = u(i);
    int n = 0;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4;
    else
        return 0;
    // Must come before the continuation bytes are read, since at() may not go past the end. A
    // sequence cut off by the end of the data is not taken for UTF-8.
    if (i + n > b.size())
        return 0;
    for (int k = 1; k < n; ++k)
        if ((u(i + k) & 0xC0) != 0x80)
            return 0;
    // Overlong and out-of-range forms are no UTF-8.
    if (c == 0xE0 && u(i + 1) < 0xA0)
        return 0;
    if (c == 0xF0 && u(i + 1) < 0x90)
        return 0;
    if (c == 0xF4 && u(i + 1) > 0x8F)
        return 0;
    return n;
}

} // namespace

std::optional<QByteArray> codificaCp1252(const QString& texto, qsizetype* posicao)
{
    QByteArray r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const auto b = byteDe(texto.at(i).unicode());
        if (!b) {
            // The index counts UTF-16 units. On success the caller's variable is left untouched.
            if (posicao)
                *posicao = i;
            return std::nullopt;
        }
        r.append(*b);
    }
    return r;
}

bool cabeEmCp1252(const QString& texto)
{
    for (const QChar c : texto)
        if (!byteDe(c.unicode()))
            return false;
    return true;
}

TextoLido decodificaCp1252(const QByteArray& bytes)
{
    TextoLido r;
    // Tested before the loop because the mark is itself a valid three-byte sequence and would be
    // reported as plain Utf8.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        r.falha = FalhaCodificacao::MarcaUtf8;
        r.posicao = 0;
        return r;
    }
    QString t;
    t.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes.at(i));
        if (c == 0) {
            r.falha = FalhaCodificacao::Nulo;
            r.posicao = i;
            return r;
        }
        // Bytes C3 A9 are refused here, while E9 followed by a space is no sequence and decodes to
        // "é".
        if (c >= 0x80 && sequenciaUtf8(bytes, i) > 0) {
            r.falha = FalhaCodificacao::Utf8;
            r.posicao = i;
            return r;
        }
        if (c >= 0x80 && c < 0xA0) {
            const char16_t u = kAlto[c - 0x80];
            if (u == 0) {
                r.falha = FalhaCodificacao::Indefinido;
                r.posicao = i;
                return r;
            }
            t.append(QChar(u));
        } else {
            t.append(QChar(c));
        }
    }
    r.texto = std::move(t);
    return r;
}

} // namespace vortiga::troca
