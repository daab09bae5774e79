/*
 * Registers the app resource once, through a helper outside any namespace, as Q_INIT_RESOURCE
 * requires.
 */
#include "app/Recursos.h"

#include <QtGlobal>

static void registraRecursosApp() { Q_INIT_RESOURCE(app); }

namespace vortiga::app {
void iniciaRecursos()
{
    static const bool feito = (registraRecursosApp(), true);
    (void)feito;
}
} // namespace vortiga::app
