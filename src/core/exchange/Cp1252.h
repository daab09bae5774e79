#pragma once
// Windows-1252, the 8-bit text of the exchange files: Latin-1 with printable characters in place of
// most of the control range 0x80-0x9F (0x81, 0x8D, 0x8F, 0x90 and 0x9D are left undefined).
#include <QByteArray>
#include <QString>

#include <optional>

namespace vortiga::troca {

// The bytes of a text; nothing when a character has no byte in Windows-1252 (`posicao` receives the
// index of the first such character).
std::optional<QByteArray> codificaCp1252(const QString& texto, qsizetype* posicao = nullptr);
// True when every character of the text has a byte in Windows-1252.
bool cabeEmCp1252(const QString& texto);

// Why bytes are not Windows-1252 text as the exchange writes it.
enum class FalhaCodificacao {
    Nenhuma,
    Nulo,        // a NUL byte
    Indefinido,  // a byte Windows-1252 leaves undefined
    MarcaUtf8,   // the UTF-8 byte-order mark at the start
    Utf8,        // a multi-byte UTF-8 sequence (the file was written as UTF-8)
};

struct TextoLido {
    QString texto;
    FalhaCodificacao falha = FalhaCodificacao::Nenhuma;
    qsizetype posicao = -1; // byte index of the fault
};

// Decodes bytes, refusing those of a file that is not Windows-1252 text (see FalhaCodificacao).
TextoLido decodificaCp1252(const QByteArray& bytes);

} // namespace vortiga::troca
