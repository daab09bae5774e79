#pragma once
// What of a message the shipped dictionary leaves in Portuguese.
#include "text/Mensagem.h"
#include "translation/Dicionario.h"

#include <QSqlDatabase>
#include <QStringList>

namespace vortiga::teste {

// The texts of `m` (its pattern, its words and its parts) that the connection's dictionary does not
// translate into Spanish or English, each as "es: text" or "en: text". Empty when it reads whole in
// both languages.
inline QStringList semTraducao(const QSqlDatabase& db, const Mensagem& m)
{
    const std::shared_ptr<const Dicionario> dicionario = Dicionario::daConexao(db);
    QStringList faltam;
    for (const quint8 idioma : {quint8(Espanhol), quint8(Ingles)}) {
        ConsultasDicionario consultas;
        m.texto([&](const QString& t) { return dicionario->traduz(t, idioma); });
        for (const ConsultasDicionario::Consulta& c : consultas.consultas())
            if (c.resultado != ConsultasDicionario::Resultado::Traduzido)
                faltam << (idioma == Espanhol ? QStringLiteral("es: ") : QStringLiteral("en: ")) + c.texto;
    }
    return faltam;
}

} // namespace vortiga::teste
