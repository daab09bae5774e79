#include "db/Abertura.h"

#include "db/Sql.h"

namespace vortiga::db {

ResultadoAbertura abreBanco(const AliasConfig& cfg, const OpcoesCarga& opcoes,
                            const std::function<bool(QString& senha)>& pedeSenha)
{
    ResultadoAbertura r;
    OpenResult aberto = openAlias(cfg);
    if (!aberto.ok && aberto.needsPassword && pedeSenha) {
        QString senha;
        while (!aberto.ok && pedeSenha(senha)) {
            aberto = openAlias(cfg, senha);
            // Another failure than the password: asking again would not help.
            if (!aberto.ok && !aberto.passwordRefused)
                break;
        }
    }
    if (!aberto.ok) {
        r.mensagem = aberto.message;
        return r;
    }
    try {
        QSqlDatabase db = database(cfg.alias);
        r.criado = versaoAtual(db) == 0;
        atualizaBanco(db, opcoes);
        r.ok = true;
    } catch (const DbError& e) {
        r.mensagem = e.message();
        closeAlias(cfg.alias);
    }
    return r;
}

} // namespace vortiga::db
