/*
 * Turns the object name of a main-menu command into a call to the opener of its form, so that the
 * menu code needs no form class and a new form needs only its opener and one line in the table.
 */
#include "vendas/Abertura.h"

#include <QHash>

namespace vortiga::vendas {

bool abreComando(const QString& objeto, QWidget* principal)
{
    using Abridor = void (*)(QWidget*);
    static const QHash<QString, Abridor> abridores{
        {QStringLiteral("Registro1"), abreRegistro},
        {QStringLiteral("Status1"), abreStatConsulta},
        {QStringLiteral("Atualizao1"), abreAtualiza},
        {QStringLiteral("Reviso1"), abreRevisao},
        {QStringLiteral("Cpia1"), abreCopiaProp},
        {QStringLiteral("CadastroFAP1"), abreCadFap},
        {QStringLiteral("PeasSobressalentes1"), abreSobressalentes},
        {QStringLiteral("Clientes1"), abreCadClientes},
        {QStringLiteral("Contato1"), abreContato},
        {QStringLiteral("Coordenadores3"), abreCoordenador},
        {QStringLiteral("DivisodeVendas1"), abreDivVendas},
        {QStringLiteral("Acessorios1"), abreAcessorios},
        {QStringLiteral("Instalao2"), abreCadInst},
        {QStringLiteral("Permisses1"), abrePassWord},
    };
    const auto i = abridores.constFind(objeto);
    // constFind adds nothing to the table, so an unknown command leaves it as it was and opens no
    // form.
    if (i == abridores.constEnd())
        return false;
    (*i)(principal);
    return true;
}

} // namespace vortiga::vendas
