#pragma once
// The prices at the foot of a simplified-proposal page and the scope-of-supply lines, computed
// apart from the drawing.
#include "documents/Contexto.h"
#include "pricing/Decimal.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vortiga::documentos::fax {

struct PrecosFax {
    Decimal fatorEncargos{1};   // 1 + packing, freight, commission, financial and other charges
    // The line's whole price of each kind (every unit of its rows).
    Decimal motor;              // the family's motor kind ("ACIONADOR" in H and L, "MOTOR" in B and S)
    Decimal testes;             // "TESTES E ENSAIOS"
    Decimal supervisao;         // "SUPMONTAGEM"
    // VALOR_UNIT_LIN_PROPOSTA (one pump) less each pump's share of the supervision and, when the
    // tests are priced apart, of the tests: unitario x bombas + supervision (+ tests apart) is the
    // line's total. Nothing when the line's price is empty.
    std::optional<Decimal> unitario;
    int bombas = 1;             // QTD_BOMBAS of the line; 1 when it is empty or below one
    // The spare-parts line (LINHA_VINCULO neither empty nor "0"): whether there is one, and its
    // VALOR_UNIT_LIN_PROPOSTA (0 when that line does not exist; nothing when its price is empty).
    bool temSobressalentes = false;
    std::optional<Decimal> sobressalentes;
};

// Each priced kind sums all its rows of the line: VALOR_UNITARIO x QUANTIDADE x FATOR x
// (1 - PERC_DESCONTO) x the charge factor (an empty value counts as 0, an empty quantity as one
// unit), so that each price printed apart is what the line's rows of that kind cost. `familia` is
// the line's family letter; `testesSeparados` the "Preço de Testes separado" choice. Throws db::DbError when a row cannot be
// read.
PrecosFax precosDaLinha(const QSqlDatabase& db, const ChaveProposta& chave, const QSqlRecord& linha,
                        const std::optional<QSqlRecord>& proposta, const QString& familia, bool testesSeparados);

// The scope-of-supply lines of a page from the line's scope rows (in the fixed order of
// acessoriosDaLinha): each non-empty DESCRICAO translated and capitalised joins the last line when
// the line and the text together hold at most 100 characters (the ", " separator not counted),
// else it starts a new line; a text longer than a line wraps at blanks. Nothing is left out and
// the rows keep their order. Rows left out by family: in "H" a driver supplied by the client
// ("ACIONADOR" with CA6 "MOTOR CLIENTE"), in "B" every "MOTOR" row. A line with spare parts adds
// the translated "Sobressalentes" by the same rule with 110 characters. A row of a manual line
// (`linhaManual`) stored without a description is named by its item (nomeDoAcessorio): the manual
// editors stored their pump, driver, base and coupling rows so before they described them.
struct EscopoFax {
    QStringList linhas;
};
EscopoFax escopoDaLinha(const std::vector<QSqlRecord>& acessorios, const QString& familia, bool sobressalentes,
                        const std::function<QString(const QString&)>& traduz, bool linhaManual = false);

// A manual line (TIPO_SELECAO "S", written by the manual line editors).
bool linhaManual(const QSqlRecord& linha);

// True when LINHA_VINCULO names a spare-parts line (neither empty nor "0").
bool temVinculo(const QSqlRecord& linha);

} // namespace vortiga::documentos::fax
