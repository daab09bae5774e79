// Placeholder: the curve sheet of the designer's complete listing.
#include "documents/Listagem.h"

namespace vortiga::documentos {

bool listagemTemCurva(const QSqlDatabase& db, const ChaveProposta& chave, int linha)
{
    (void)db;
    (void)chave;
    (void)linha;
    return false;
}

bool desenhaCurvaListagem(Paginador& paginas, const QSqlDatabase& db, const ChaveProposta& chave, int linha,
                          quint8 idioma, int divisor)
{
    (void)paginas;
    (void)db;
    (void)chave;
    (void)linha;
    (void)idioma;
    (void)divisor;
    return false;
}

} // namespace vortiga::documentos
