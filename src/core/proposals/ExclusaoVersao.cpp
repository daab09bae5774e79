// The delete of a proposal version from the fifteen tables.
#include "proposals/ExclusaoVersao.h"

#include "auth/Login.h"
#include "db/Sql.h"
#include "proposals/Tabelas.h"
#include "proposals/Versoes.h"

namespace vortiga::propostas {

void apagaVersao(const QSqlDatabase& db, const Chave& chave, const Progresso& progresso)
{
    const QStringList& tabelas = tabelasExclusaoVersao();
    const int total = static_cast<int>(tabelas.size());
    int feitas = 0;
    for (const QString& tabela : tabelas) {
        // A table this database does not have holds no rows of the version.
        if (db::tableExists(db, tabela)) {
            try {
                db::exec(db, QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(tabela),
                         {chave.numero, chave.versao});
            } catch (const db::DbError& e) {
                throw e.noPasso(Mensagem("A exclusão da proposta %1 revisão %2 falhou na tabela %3: %4")
                                    .arg(chave.numero)
                                    .arg(chave.versao)
                                    .arg(tabela));
            }
        }
        if (progresso)
            progresso(++feitas, total);
    }
}

void excluiVersao(const QSqlDatabase& db, const Autor& autor, const Chave& chave, const db::RetratoLinhas& lida,
                  const Progresso& progresso)
{
    db::Transaction t(db);
    // The right is read again here: it may have been revoked since the form was opened.
    if (!auth::temDireito(db, autor.login, kDireitoExcluir))
        throw ExclusaoRecusada(MotivoExclusao::SemDireito,
                               Mensagem("Você não tem o direito \"%1\": a proposta %2 revisão %3 não foi excluída.")
                                   .arg(kDireitoExcluir)
                                   .arg(chave.numero)
                                   .arg(chave.versao));
    // The version the user confirmed is the one deleted: another save that changed (or deleted) its
    // row since the form read it refuses the delete. The row stays locked until the delete ends.
    if (const auto d = db::diferenca(lida, retrataProposta(db, chave.numero, chave.versao, true)))
        throw db::RegistroDesatualizado(
            d->mudanca, Mensagem("Nada foi excluído: %1 depois que esta tela a leu. Escolha a proposta de novo na lista "
                                 "para ver o que está gravado.")
                            .parte(db::mudancaDaLinha(d->mudanca, Mensagem("a proposta %1 revisão %2")
                                                                         .arg(chave.numero)
                                                                         .arg(chave.versao))));
    exigeVisivel(db, autor, chave.numero, chave.versao);
    apagaVersao(db, chave, progresso);
    t.commit();
}

} // namespace vortiga::propostas
