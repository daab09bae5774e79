// Placeholder until the version operations are built.
#include "proposals/Versoes.h"

namespace vortiga::propostas {

void excluiVersao(const QSqlDatabase& db, const Autor& autor, const Chave& chave, const Progresso& progresso)
{
    (void)db;
    (void)autor;
    (void)chave;
    (void)progresso;
    throw db::DbError(QStringLiteral("Operação ainda não disponível."));
}

} // namespace vortiga::propostas
