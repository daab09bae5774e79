#pragma once
// What a printed document of a proposal is made from: the proposal line set picked on a print
// form, the print language, the printer divisor, the unit standard and the part choices, as one
// plain value. Print forms fill it from their picks; documents read nothing from widgets.
#include "proposals/Alteracao.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vortiga::documentos {

// The proposal key of a print.
struct ChaveProposta {
    QString numero;
    QString versao;
};

// The quantities a line keeps in the units of its proposal's standard (flow, head and NPSH,
// pressure, power), whose base units are m³/h, m, kgf/cm² and cv.
enum class Grandeza { Vazao, Altura, Pressao, Potencia };

// The unit standard of a proposal (PADROES_UNITARIOS): captions and factors. A standard that
// does not exist leaves empty captions and factors 0.
struct PadraoUnidades {
    QString nome;
    QString q, h, l, pe, p, pr;                       // Q_ORIGEM, H_ORIGEM, L_ORIGEM, PE_ORIGEM, P_ORIGEM, PR_ORIGEM
    double fq = 0, fh = 0, fl = 0, fw = 0, fv = 0, fpr = 0, fp = 0, fpe = 0; // Q_Fator ... PE_Fator

    // The caption of a quantity in this standard; the base unit's when the standard has none.
    QString unidade(Grandeza g) const;
    // The factor of a quantity (a figure in this standard's unit times it is the base figure);
    // 1 when the standard has none (the figure is then in base units, and so captioned).
    double fator(Grandeza g) const;
};
PadraoUnidades lePadraoUnidades(const QSqlDatabase& db, const QString& nome);
// The same from its PADROES_UNITARIOS row, already read (none: empty captions and factors 0).
PadraoUnidades padraoUnidades(const std::optional<QSqlRecord>& r);

// The lines of each data-sheet family to print, in the order they are read (by line number).
struct LinhasPorFamilia {
    std::vector<int> horizontal; // "H"
    std::vector<int> vertical;   // "V"
    std::vector<int> submersa;   // "S"
    std::vector<int> submersivel;// "B"
    std::vector<int> polpa;      // "L"
    bool vazio() const
    {
        return horizontal.empty() && vertical.empty() && submersa.empty() && submersivel.empty() && polpa.empty();
    }
};

// The fourteen parts of the complete proposal.
struct PartesProposta {
    bool capaCom = false, complCom = false, escopoForn = false, precos = false, anexosCom = false,
         garantia = false, comentarios = false;
    bool capaTec = false, complTec = false, dsheet = false, pintura = false, anexosTec = false,
         desenhos = false, pcq = false;
};

struct ContextoImpressao {
    ChaveProposta chave;
    int linha = 0;                // the picked item; 0 when none
    quint8 idioma = 0;            // print language: 0 Portuguese, 1 Spanish, 2 English
    int divisor = 1;              // printer canvas: 1 laser (600 dpi), 2 ink-jet (300 dpi)
    PadraoUnidades unidades;      // the proposal's unit standard
    QString moeda;                // PROPOSTA.MOEDA
    LinhasPorFamilia familias;    // what the data sheets print
    PartesProposta partes;
    bool precoMotorSeparado = false;
    // Lines entered by hand whose one-page sheets follow the full data sheets ("Datasheet
    // Proposta" and the complete proposal), in item order (by line number).
    std::vector<int> manuais;
    QString pastaRtf;             // the folder of the texts and pictures (the session's Pasta_Rtf)
};

// Which list of proposals a print form shows. Both follow the one role rule
// (propostas::condicaoAcesso); the complete-proposal form adds the status limit of
// Carga_cbNum_Proposta (registered or issued, for roles other than "A"). Each number once, in byte
// order on every database.
enum class ListaImpressao { Completa, Fax };
QStringList propostasParaImpressao(const QSqlDatabase& db, const propostas::Autor& autor, ListaImpressao lista);

// The line numbers of a proposal version, ascending (every selection kind).
std::vector<int> itensDaProposta(const QSqlDatabase& db, const ChaveProposta& chave);

// A line of a proposal version as the print forms list it.
struct LinhaDaVersao {
    int linha = 0;           // LINHA_PROPOSTA
    QString numero, versao;  // NUM_PROPOSTA, VERSAO_PROPOSTA
    QString tipoDatasheet;   // TIPO_DATASHEET
};
// The lines of a proposal version, ascending by line number (every selection kind).
std::vector<LinhaDaVersao> linhasDaVersao(const QSqlDatabase& db, const ChaveProposta& chave);

// Why a proposal may not be printed by the user (it does not exist, or his role does not reach
// it); nothing when it may. Every print checks it when it opens the proposal.
std::optional<propostas::MotivoRecusa> recusaImpressao(const QSqlDatabase& db, const propostas::Autor& autor,
                                                       const ChaveProposta& chave);

// The message of a refused print (the patterns the scope forms show when a proposal is opened).
Mensagem mensagemRecusaImpressao(propostas::MotivoRecusa motivo, const ChaveProposta& chave);

// The print context of a proposal version: its unit standard and currency, and the line sets of
// the "Datasheet Proposta" road: every line of each family whose TIPO_SELECAO is "M" or "A", and
// every manual line (TIPO_SELECAO "S"): its one-page sheet, or, when its model has none, the full
// data sheet of its family. Lines registered only on the follow-up sheet ("F") have no sheet.
// Throws db::DbError when the rows cannot be read.
ContextoImpressao contextoDaProposta(const QSqlDatabase& db, const ChaveProposta& chave, quint8 idioma, int divisor);

// The print context of one line ("Datasheet Item" and the designer's listing): the line alone in
// the set of its family when its TIPO_SELECAO is not "F"; every set empty otherwise (a line that
// does not exist, a follow-up-only line or a family without a full data sheet).
ContextoImpressao contextoDoItem(const QSqlDatabase& db, const ChaveProposta& chave, int linha, quint8 idioma,
                                 int divisor);

// The family letter (TIPO_DATASHEET) of a stored line; empty when there is none.
QString familiaDaLinha(const QSqlDatabase& db, const ChaveProposta& chave, int linha);

} // namespace vortiga::documentos
