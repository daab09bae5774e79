#include "documents/TextosProposta.h"

// Placeholder: the texts folder lands with its own change.

namespace vortiga::documentos {

Mensagem mensagemFalhaTexto(FalhaTexto, TextoProposta, const ChaveProposta&)
{
    return Mensagem("O texto da proposta não pôde ser lido nem gravado.");
}

QString subpastaTexto(TextoProposta)
{
    return {};
}

TextoLido leTexto(const QSqlDatabase&, const QString&, TextoProposta, const ChaveProposta&)
{
    return {};
}

FalhaTexto gravaTexto(const QSqlDatabase&, const QString&, TextoProposta, const ChaveProposta&, const rtf::Documento&)
{
    return FalhaTexto::Gravacao;
}

QString arquivoPadrao(const QString&, TextoProposta, int, quint8)
{
    return {};
}

bool instalaPadroes(const QString&)
{
    return true;
}

TextoLido leArquivo(const QString&)
{
    return {FalhaTexto::Leitura, std::nullopt, {}};
}

} // namespace vortiga::documentos
