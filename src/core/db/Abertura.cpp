#include "db/Abertura.h"

#include "db/AcessoServidor.h"
#include "db/Sql.h"

namespace vortiga::db {

ResultadoAbertura abreBanco(const AliasConfig& cfg, const OpcoesCarga& opcoes, const PedeSenha& pedeSenha,
                            const QList<Pedido>& leituras)
{
    ResultadoAbertura r;
    OpenResult aberto = openAliasSondado(cfg);
    QString senha;
    // Asked again while the server refuses the password; any other failure is not mended by one.
    while (!aberto.ok && (aberto.needsPassword || aberto.passwordRefused) && pedeSenha &&
           pedeSenha(perguntaSenha(cfg, motivoSenha(aberto)), senha))
        aberto = openAliasSondado(cfg, senha);
    if (!aberto.ok) {
        r.falha = aberto.aviso;
        r.mensagem = aberto.message;
        r.detalhe = aberto.detalhe;
        return r;
    }
    {
        QSqlDatabase db = database(cfg.alias);
        try {
            Inicio inicio = iniciaBanco(db, opcoes, leituras);
            r.criado = inicio.versaoAntes == 0;
            // What a refusal of the server names, for the refusals met later inside a transaction,
            // and whether the server takes writes, read with it.
            r.aviso = avisoSomenteLeitura(db, inicio.soLeitura);
            r.lidas = std::move(inicio.lidas);
            r.ok = true;
        } catch (const DbError& e) {
            // A login the server refuses the tables to is told what gives it access.
            r.falha = avisoDoErro(db, e);
            r.mensagem = r.falha.texto();
            r.detalhe = e.detalhe();
            r.semAcesso = e.semPrivilegio();
        }
    }
    if (!r.ok)
        closeAlias(cfg.alias);
    return r;
}

} // namespace vortiga::db
