#pragma once
// The canvas pages of one proposal line printed from the complete-proposal form (the
// characteristic-curve page and the system-curve page), and the painting plans a proposal
// version needs.
#include "curves/Associacao.h"
#include "curves/Canvas.h"
#include "documents/Contexto.h"
#include "documents/Formato.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace vortiga::documentos {

// ------------------------------------------------------------------------------------------------
// Painting plans.

enum class PlanoPintura { HV1, HV2, S, B };

// What a line contributes to the choice of plans: its family and operating temperature.
struct LinhaPintura {
    QString familia;              // TIPO_DATASHEET
    QVariant temperatura;         // TEMPERATURA_OPERACAO as stored
};

// The plans the lines need: horizontal or vertical lines at most 90 °C the first plan of
// horizontal/vertical pumps, above 90 °C the second; submersible "S" and "B" lines their own.
// Other families need none. A temperature that is not a number counts as 0.
std::set<PlanoPintura> planosPintura(const std::vector<LinhaPintura>& linhas);

// The lines of a proposal version, as the plans read them (in item order).
std::vector<LinhaPintura> linhasPintura(const QSqlDatabase& db, const ChaveProposta& chave);

// ------------------------------------------------------------------------------------------------
// Characteristic-curve page.

// Why a line has no curve page.
enum class FalhaCurva {
    Nenhuma,
    SemLinha,   // the line does not exist in the version
    SemCurva,   // its model has no curves (COM_CURVA other than "S")
};
Mensagem mensagemFalhaCurva(FalhaCurva f, const ChaveProposta& chave, int linha, const QString& modelo);

// The header of the page as printed: captions in the print language, values formatted.
struct CabecalhoCurva {
    QString numero, sRef, projeto, item, tag, bomba;
    QString vazao, unidadeVazao, altura, unidadeAltura, npsh, rotacao;
    QString viscosidade, unidadeViscosidade;
    QString diametro;              // rated impeller diameter ("260/250", "250", or empty)
    bool mostraNpsh = true;        // false for models whose name starts with "TORVEGOLT"
    bool fatores = false;          // viscosity above 10: the six correction factors
    QString fq, fr, fh1, fh2, fh3, fh4; // fh1 … fh4: the head factors at 0,6 … 1,2 of the best-efficiency flow
    QChar decimal = QLatin1Char(',');  // the print language's decimal separator, in the factors' captions
};

// What the page of one line is drawn from, read before any printer is asked for.
struct PaginaCurva {
    FalhaCurva falha = FalhaCurva::Nenhuma;
    QString modelo;
    CabecalhoCurva cabecalho;
    int diamInterno = 1, diamExterno = 0; // rated diameters handed to the chart
    QString frequencia;
};

// The rated impeller diameter a curve page's header prints for a line of model `modelo` whose family
// row (of the family table `tabela`) is `familia`: the design diameters as every page of the offer
// prints them (diametrosProjeto), for every family; nothing for a package set ("TORVEGOLT" pumps, the
// "TORVEGOLT FENDRIX" and "TORVEGOLT SUBMERSA" sets), whose pages show no rated impeller.
QString diametroDoCabecalho(const QString& modelo, const QString& tabela, const std::optional<QSqlRecord>& familia,
                            const Formato& f);

// Reads the line, its proposal, unit standard and family row, its numbers written in the print
// language `idioma`. Throws db::DbError.
PaginaCurva lePaginaCurva(const QSqlDatabase& db, const ChaveProposta& chave, int linha, quint8 idioma);

// Draws the header block: the frame (200, 400)-(4650, 1300), captions translated with `traduz`,
// values in bold, measured with the canvas's font so that no text of a line runs into the next
// (curvas::escreveLinhaCampos).
void desenhaCabecalhoCurva(curvas::Canvas& tela, const CabecalhoCurva& c,
                           const std::function<QString(const QString&)>& traduz);

// The whole page: header and chart of the line (area 200, 1400, 4650, 6150).
void desenhaPaginaCurva(curvas::Canvas& tela, const QSqlDatabase& db, const ChaveProposta& chave, int linha,
                        const PaginaCurva& p, quint8 idioma, int divisor,
                        const std::function<QString(const QString&)>& traduz);

// ------------------------------------------------------------------------------------------------
// System-curve page.

// The sheet of a stored line, prepared before any printer is asked for: nothing with the reason
// when the line is missing, its model has no curves, or the curves cannot be read.
struct FolhaSistemaLinha {
    FalhaCurva falha = FalhaCurva::Nenhuma;
    QString modelo;
    std::optional<curvas::FalhaAssociacao> falhaFolha;
    std::optional<curvas::FolhaSistema> folha;
};
FolhaSistemaLinha preparaSistemaLinha(const QSqlDatabase& db, const ChaveProposta& chave, int linha, quint8 idioma,
                                      int divisor);

} // namespace vortiga::documentos
