#pragma once
// The two companions of a scope set: the tests programme and the drawings list of the line current
// in the session (Num_Proposta_Atual, Versao_Proposta_Atual, Linha_Proposta_Atual) when they are
// shown. Both are modeless; closing them only hides them, and each show takes the line again and
// reloads its stored rows.
#include "scope/Desenhosa.h"
#include "scope/PCQAX.h"
