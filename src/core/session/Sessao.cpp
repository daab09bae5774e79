/*
 * Keeps one Sessao, built on the first call and shared by reference.
 */
#include "session/Sessao.h"

namespace vortiga {

Sessao& sessao()
{
    static Sessao s;
    return s;
}

} // namespace vortiga
