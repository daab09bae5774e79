#pragma once
// The curve sheet of the designer's complete listing: a header box with the line's duty data and,
// below it, the characteristic curves of the stored line, on one printer-canvas page.
#include "documents/Contexto.h"
#include "documents/Paginas.h"

#include <QSqlDatabase>

namespace vortiga::documentos {

// True when the line's model has catalogue curves (MODELO_BOMBAS.COM_CURVA "S").
bool listagemTemCurva(const QSqlDatabase& db, const ChaveProposta& chave, int linha);

// Draws the header box and the curves of the line on the current page (600-dpi units divided by
// `divisor`). Draws nothing and returns false when the model has no curves. Throws db::DbError
// when a row cannot be read.
bool desenhaCurvaListagem(Paginador& paginas, const QSqlDatabase& db, const ChaveProposta& chave, int linha,
                          quint8 idioma, int divisor);

} // namespace vortiga::documentos
