// Placeholder until the version delete is built.
#include "proposals/Versoes.h"

namespace vortiga::propostas {

void apagaVersao(const QSqlDatabase& db, const Chave& chave, const Progresso& progresso)
{
    (void)db;
    (void)chave;
    (void)progresso;
    throw db::DbError(QStringLiteral("Operação ainda não disponível."));
}

void excluiVersao(const QSqlDatabase& db, const Autor& autor, const Chave& chave, const Progresso& progresso)
{
    (void)autor;
    apagaVersao(db, chave, progresso);
}

} // namespace vortiga::propostas
