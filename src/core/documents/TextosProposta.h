#pragma once
// The rich-text files of a proposal's free texts, under the texts folder (the installation's
// rich-text folder): one sub-folder per kind of text, the files of a proposal named by its number
// and version, and the standard texts the editors offer beside them.
//
//   ComplCom/ComplCom_<N>_<V>.rtf        EscopoFor/EscopoFor_<N>_<V>.rtf   TermoGar/TermoGar_<N>_<V>.rtf
//   Notas/Notas1_<N>_<V>.rtf, Notas2_…   ComplTec/ComplTec_<N>_<V>.rtf
//   PlanoPin/PlanoPinHV1_<N>_<V>.rtf, PlanoPinHV2_…, PlanoPinB_…, PlanoPinS_…
//   standards: ComplCom/Padrao_ComplCom<i>.rtf (i 0-7), EscopoFor/Padrao_EscopoFor<i>.rtf (0-2: the
//   Portuguese, English and Spanish standards), TermoGar/Padrao_TermoGar<i>.rtf (0-2, the same),
//   ComplTec/Padrao_ComplTec.rtf, PlanoPin/Padrao_PlanoPin<X>.rtf, each with Spanish and English
//   companions "…_ES.rtf", "…_EN.rtf".
//
// A version without its own file reads the newest earlier version's file, then the file named by
// the number alone ("ComplCom_<N>.rtf", as older installations kept them). File and folder names
// are matched regardless of case. A path is built only for a number and version stored in
// PROPOSTA that hold nothing but letters, digits and "-", and only when it resolves inside the
// texts folder; saving writes a temporary file beside the target and renames it into place.
#include "documents/Contexto.h"
#include "documents/Rtf.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace vortiga::documentos {

enum class TextoProposta {
    ComplCom,
    EscopoFor,
    TermoGar,
    Notas1,
    Notas2,
    ComplTec,
    PlanoPinHV1,
    PlanoPinHV2,
    PlanoPinB,
    PlanoPinS,
};

enum class FalhaTexto {
    Nenhuma,
    ChaveInvalida,        // number or version empty or holding other characters
    PropostaInexistente,  // no PROPOSTA row of that number and version
    ForaDaPasta,          // the path would leave the texts folder
    SemPasta,             // no texts folder configured, or it cannot be created
    Leitura,              // the file exists but cannot be read, or is not RTF
    Gravacao,             // the file cannot be written
    Alterado,             // another save changed the version's file after the editor read it
    Criado,               // another save created it (the editor read none)
    Excluido,             // another save deleted it
};

// The message of a failure (Portuguese, translated where shown), naming the text and the key.
Mensagem mensagemFalhaTexto(FalhaTexto f, TextoProposta t, const ChaveProposta& chave);

// The sub-folder of a kind of text ("ComplCom", "EscopoFor", "TermoGar", "Notas", "ComplTec", "PlanoPin").
QString subpastaTexto(TextoProposta t);

// The version's own file of a text (the one its save writes) as an editor read it: its bytes, or
// none when the version had no file of its own. The save compares it with the file as it is then.
struct ArquivoLido {
    std::optional<QByteArray> conteudo;
    bool operator==(const ArquivoLido&) const = default;
};

struct TextoLido {
    FalhaTexto falha = FalhaTexto::Nenhuma;
    std::optional<rtf::Documento> texto;  // none: no file for this version, earlier ones or the number
    QString arquivo;                      // the file read (empty when none)
    ArquivoLido proprio;                  // the version's own file as read (what its save is given)
};

// The text of a proposal version (its own file, else the newest earlier version's, else the
// number's). Checks the key against PROPOSTA; throws db::DbError when it cannot be read.
TextoLido leTexto(const QSqlDatabase& db, const QString& pasta, TextoProposta t, const ChaveProposta& chave);

// Saves the text of a proposal version in its own file (folders created when missing), given the
// file as the editor read it (`lido`, TextoLido::proprio). The file is compared with it first: when
// another save changed, created or deleted it meanwhile nothing is written and Alterado, Criado or
// Excluido is returned. A text the file already holds writes nothing. The file is replaced whole
// (a temporary file renamed into place), never seen half written; saves of one file by several
// workstations take turns (a lock file beside it). On success `gravado`, when given, receives the
// file as it now stands: the editor's next save is given that.
FalhaTexto gravaTexto(const QSqlDatabase& db, const QString& pasta, TextoProposta t, const ChaveProposta& chave,
                      const rtf::Documento& texto, const ArquivoLido& lido, ArquivoLido* gravado = nullptr);

// Why this workstation cannot use the texts folder `pasta` (the installation's "Pasta dos padrões
// de documentos servidor"): it does not exist here, cannot be read or, with `gravar`, cannot be
// written; one sentence naming the folder, saying that the text on the screen is kept. Nothing
// when it can (or when no folder is configured: the read and the save say that themselves).
std::optional<Mensagem> pastaInacessivel(const QString& pasta, bool gravar);

// The file of a standard text: `indice` picks among the standards of ComplCom (0-7), EscopoFor
// and TermoGar (0-2) and is ignored by the others; `idioma` 1 or 2 names the Spanish or English
// companion. Empty for a text without standards (Notas).
QString arquivoPadrao(const QString& pasta, TextoProposta t, int indice, quint8 idioma = 0);

// Copies the standard texts shipped with the program into the texts folder, each only when no
// file of that name (in any case) is there; never overwrites. Creates the folders. Returns false
// when the folder cannot be written (nothing else fails).
bool instalaPadroes(const QString& pasta);

// Reads any rich-text file the user picked (a standard). Leitura when missing or not RTF.
TextoLido leArquivo(const QString& arquivo);

} // namespace vortiga::documentos
