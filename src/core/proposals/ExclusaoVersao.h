#pragma once
// Why the delete of a proposal version (excluiVersao, Versoes.h) was refused before anything was
// deleted. A version the user's role does not reach, or that does not exist, is refused with
// AlteracaoRecusada (exigeVisivel).
#include "db/Sql.h"

namespace vortiga::propostas {

enum class MotivoExclusao {
    SemDireito, // the user does not hold the right "EXCLUIR PROPOSTAS" (read when the delete runs)
};

class ExclusaoRecusada : public db::DbError {
public:
    ExclusaoRecusada(MotivoExclusao m, Mensagem aviso) : db::DbError(std::move(aviso)), motivo(m) {}
    MotivoExclusao motivo;
};

} // namespace vortiga::propostas
