// Placeholder until the version delete is built: the delete loop that the revision needs.
#include "proposals/Versoes.h"

#include "proposals/Tabelas.h"

namespace vortiga::propostas {

void apagaVersao(const QSqlDatabase& db, const Chave& chave, const Progresso& progresso)
{
    const QStringList& tabelas = tabelasExclusaoVersao();
    int feitas = 0;
    for (const QString& tabela : tabelas) {
        if (db::tableExists(db, tabela)) {
            try {
                db::exec(db, QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(tabela),
                         {chave.numero, chave.versao});
            } catch (const db::DbError& e) {
                throw db::DbError(Mensagem("A proposta %1 revisão %2 não foi excluída (tabela %3): %4")
                                      .arg(chave.numero)
                                      .arg(chave.versao)
                                      .arg(tabela)
                                      .arg(e.message()));
            }
        }
        if (progresso)
            progresso(++feitas, static_cast<int>(tabelas.size()));
    }
}

void excluiVersao(const QSqlDatabase& db, const Autor& autor, const Chave& chave, const Progresso& progresso)
{
    (void)autor;
    (void)db;
    (void)chave;
    (void)progresso;
    throw db::DbError(QStringLiteral("Operação ainda não disponível."));
}

} // namespace vortiga::propostas
