#include "documents/PropostaCompleta.h"

// Placeholder: the covers and the text reports land with the commercial part.

namespace vortiga::documentos {

QStringList anexosComerciaisPadrao()
{
    QStringList l{QStringLiteral("ESCOPO DE FORNECIMENTO"), QStringLiteral("COMPLEMENTO COMERCIAL"),
                  QStringLiteral("PLANILHA DE PREÇOS"), QStringLiteral("TERMO DE GARANTIA")};
    while (l.size() < 15)
        l << QString();
    return l;
}

DadosCarta leDadosCarta(const QSqlDatabase&, const ChaveProposta&, const QDate&)
{
    return {};
}

QStringList corpoCartaPortugues()
{
    return {};
}

QStringList corpoCartaIngles()
{
    return {};
}

QStringList corpoCarta(quint8 idioma)
{
    return idioma == 2 ? corpoCartaIngles() : corpoCartaPortugues();
}

relatorio::Relatorio relatorioCarta(Parte, const DadosCarta&, const QStringList&,
                                    const std::function<QString(const QString&)>&)
{
    return {};
}

relatorio::Relatorio relatorioTexto(const DesenhoTexto& d, std::shared_ptr<const rtf::Documento>, const QString&, int)
{
    relatorio::Relatorio r;
    r.nome = d.nome;
    r.titulo = d.titulo;
    return r;
}

} // namespace vortiga::documentos
