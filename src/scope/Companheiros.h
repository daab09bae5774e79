#pragma once
// The two companions of a scope set: the tests programme and the drawings list of the session's
// current line (Num_Proposta_Atual, Versao_Proposta_Atual, Linha_Proposta_Atual). Both are
// modeless; closing them only hides them, and each show reloads the line's stored rows.
#include "scope/Desenhosa.h"
#include "scope/PCQAX.h"
