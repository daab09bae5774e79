#pragma once
// The selection run as the duty-point form asks for it. The form reads its fields into an
// EntradaSelecao as typed; this service fills the defaults of the fields left empty, runs the
// selection (a database failure becomes the run's message), names the field at fault by a code,
// finds the first accepted size, and says which values the run used that the form shows
// afterwards (the default speed, well depth and NPSH, the catalogue speed of a typed "0").
// The checks of the pump count and of the number of associated pumps live here too.
#include "hydraulics/Selecao.h"
#include "text/Mensagem.h"
#include "units/PontoTrabalho.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace vortiga::hidraulica {

// The values a field left empty stands for in the run.
inline constexpr const char* kRotacaoPadrao = "1750";      // rpm
inline constexpr const char* kProfundidadePadrao = "2000"; // mm
inline constexpr const char* kNpshPadrao = "10";           // head unit of the standard
// The viscosity of water in the unit it is typed in: 31 SSU, or 1 cSt (no correction either way).
// A viscosity left empty is water's, never 1 of whatever unit the form shows.
QString viscosidadeDaAgua(bool ssu);

// The field of the duty-point form a refused run points at.
enum class CampoSelecao {
    Nenhum,
    Modelo,
    Vazao,
    Altura,
    NpshDisponivel,
    Temperatura,
    PressaoSuccao,
    Densidade,
    Viscosidade,
    Rotacao,
    ProfundidadePoco,
    Frequencia,
    PadraoUnitario,
    CombMatl,
};

// The code of a field named by the run's checks (Nenhum for an unknown or empty name).
CampoSelecao campoSelecao(const QString& nome);

// The texts the form writes into its fields once the run has been made; an absent one leaves
// the field as typed.
struct ValoresUsados {
    std::optional<QString> rotacao;
    std::optional<QString> profundidadePoco;
    std::optional<QString> npshDisponivel;
    std::optional<QString> viscosidade;
};

// What a run asked by the form gives back.
struct SelecaoPedida {
    ResultadoSelecao resultado;
    // The inputs as the run used them: the NPSH available and the viscosity defaulted (a line saved
    // from them stores what its field shows), the catalogue speed in place
    // of a typed "0". A speed or well depth left empty stays empty (the run read its default).
    EntradaSelecao entrada;
    bool ok = false;
    CampoSelecao campo = CampoSelecao::Nenhum; // the field at fault when not ok
    Mensagem falha;                            // why the run was not made, never empty when not ok
    ValoresUsados mostrar;                     // when ok
    int candidato = -1; // index in resultado.linhas of the first accepted size (lowest power); -1: none
};

// The duty point of the run as the duty-point form shows it: the unit standard and the figures of
// flow, head, NPSH available, temperature, suction pressure, density and viscosity, each as the one
// reader of typed numbers reads its text and written without thousands separators (a text it
// refuses as typed).
void pontoNaEntrada(const PontoTrabalho& ponto, EntradaSelecao& e);

// Runs the selection over what the form holds (see above). A bad input or a failure changes
// no candidate row.
SelecaoPedida pedeSelecao(const QSqlDatabase& db, EntradaSelecao e);

// Why a typed pump count or number of associated pumps is refused.
enum class FalhaAssociacao {
    Nenhuma,
    AssociadasNaoInteiro, // the number of associated pumps is not a whole number
    QuantidadeNaoInteiro, // the pump count is not a whole number
    NumeroInvalido,       // one associated pump, or more than the pump count
};

// Checks the number of associated pumps against the pump count, both as typed; an empty number of
// associated pumps is not checked.
FalhaAssociacao checaAssociacao(const QString& associadas, const QString& quantidade);

// The message of a refused count; `texto` is the text at fault (not used for NumeroInvalido).
Mensagem mensagemAssociacao(FalhaAssociacao falha, const QString& texto = {});

// The message for a typed text that is not a whole number.
Mensagem naoInteiro(const QString& texto);

} // namespace vortiga::hidraulica
