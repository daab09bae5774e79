/*
 * Decides which proposals a role and user code reach, and gives the answer in three forms: a test
 * on one proposal's codes, an SQL condition with its bound values, and the reason or message for
 * an empty list. Each form goes through regra, so a change to a role belongs there alone. The user
 * code must be trimmed before it gets there, because regra tests it for emptiness as it stands.
 */
#include "proposals/Acesso.h"

#include "db/Sql.h"

namespace vortiga::propostas {

namespace {

enum class Regra { Todas, Coordenador, Orcamentista, Nenhuma };

Regra regra(const QString& cargo, const QString& codigo)
{
    const QString c = cargo.trimmed();
    if (c == QLatin1String("A"))
        return Regra::Todas;
    // This must come before the "C", "G" and "O" tests: every text starts with the empty text, so
    // an empty code would otherwise open every proposal to those roles.
    if (codigo.isEmpty())
        return Regra::Nenhuma;
    if (c == QLatin1String("C") || c == QLatin1String("G"))
        return Regra::Coordenador;
    if (c == QLatin1String("O"))
        return Regra::Orcamentista;
    return Regra::Nenhuma;
}

} // namespace

bool podeVer(const QString& cargo, const QString& codUsuario, const QString& codCoordenador,
             const QString& codOrcamentista)
{
    const QString codigo = codUsuario.trimmed();
    switch (regra(cargo, codigo)) {
    case Regra::Todas: return true;
    case Regra::Coordenador: return codCoordenador.startsWith(codigo);
    case Regra::Orcamentista: return codOrcamentista.startsWith(codigo);
    case Regra::Nenhuma: return false;
    }
    return false;
}

MotivoListaVazia motivoListaVazia(const QString& cargo, const QString& codUsuario)
{
    return regra(cargo, codUsuario.trimmed()) == Regra::Nenhuma ? MotivoListaVazia::Cargo : MotivoListaVazia::Condicao;
}

Mensagem mensagemListaVazia(const QString& cargo, const QString& codUsuario, const CondicaoVazia& condicao)
{
    switch (regra(cargo, codUsuario.trimmed())) {
    case Regra::Nenhuma: return Mensagem("O seu cargo não dá acesso a propostas: a lista não mostra nenhuma.");
    case Regra::Todas:
        // Every proposal is within reach: the reach is no reason.
        return condicao.todas.vazia() ? Mensagem("Não há propostas para esta lista.") : condicao.todas;
    case Regra::Coordenador:
    case Regra::Orcamentista: break;
    }
    return condicao.alcance.vazia() ? Mensagem("Nenhuma proposta está ao alcance do seu código de usuário.")
                                    : condicao.alcance;
}

CondicaoAcesso condicaoAcesso(const QString& cargo, const QString& codUsuario, const QString& tabela)
{
    const QString codigo = codUsuario.trimmed();
    const QString pre = tabela.isEmpty() ? QString() : tabela + QLatin1Char('.');
    switch (regra(cargo, codigo)) {
    case Regra::Todas: return {QStringLiteral("1 = 1"), {}};
    case Regra::Coordenador:
        return {pre + QStringLiteral("COD_COORDENADOR LIKE ? ESCAPE '!'"), {db::likePrefixo(codigo)}};
    case Regra::Orcamentista:
        return {pre + QStringLiteral("COD_ORCAMENTISTA LIKE ? ESCAPE '!'"), {db::likePrefixo(codigo)}};
    case Regra::Nenhuma: break;
    }
    // Still a valid condition with no values, so the list's query runs and returns no row.
    return {QStringLiteral("1 = 0"), {}};
}

void acrescentaAcesso(QString& sql, QVariantList& valores, const QString& cargo, const QString& codUsuario,
                      const QString& tabela)
{
    const CondicaoAcesso c = condicaoAcesso(cargo, codUsuario, tabela);
    // The text in sql must already hold a WHERE condition, and valores the values of its
    // placeholders: the new ones go last in both.
    sql += QStringLiteral(" AND (") + c.sql + QLatin1Char(')');
    valores += c.valores;
}

} // namespace vortiga::propostas
