#pragma once
// APV-I: a coordinator's sales month by month against the coordinator's monthly sales plan
// (PLANO_VENDAS). For one division and one year, each chosen coordinator gets a report of its own:
// per month of its purchase proposals (class "C", declined ones left out) the won value and pumps,
// the visits and the yield of the proposals, each planned, real and as a percentage; a year line
// closes it and the heading lists the market segments of the clients served.
#include "documents/Relatorio.h"
#include "pricing/Decimal.h"
#include "reports/Contexto.h"
#include "reports/Fatores.h"
#include "reports/Gerencial.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace vortiga::gerencial {

struct EntradasApvi {
    QString divisao;     // the two-letter division code
    QString moeda;       // the report currency
    int ano = 0;         // four digits
    QString coordenador; // the coordinator code of this run
};

// One PLANO_VENDAS row (an empty column counts as 0).
struct PlanoMesApvi {
    double valorPedidos = 0; // thousands of US$
    double bombas = 0, visitasPrevistas = 0, visitasReais = 0, rendimento = 0;
};

// What a run reads: the coordinator's name (" " when the coordinator is not a "C" of the staff),
// the selected purchase proposals in number order, the segments of their clients, the year's plan.
struct DadosApvi {
    QString nomeCoordenador;
    std::vector<PropostaLida> propostas;
    std::map<int, PlanoMesApvi> plano; // by month (the first row of each month)
};

// What the report selects (before the role rule): the rows leApvi reads.
SelecaoRelatorio selecaoApvi(const EntradasApvi& e);

// The proposals of the coordinator in the division and year (number begins with the year's last
// digit, any month, the division code; DATA_CONSULTA within the year), class "C", not declined,
// limited by the role rule of `contexto.autor`; the plan of the coordinator's year is read once.
// Throws db::DbError.
DadosApvi leApvi(const QSqlDatabase& db, const EntradasApvi& e, const ContextoRelatorio& contexto);

// The currencies of the rows in row order (for the factor questions).
QStringList moedasApvi(const DadosApvi& d);

// The factor that converts the planned values (thousands of US$) into the report currency: 1 when
// the report is in US$; the factor the run already asked for US$ (as its own slot or as the
// installation's default currency); otherwise one question "Digite o Fator de Conversão de US$
// para <moeda>." through `pergunta` (cancelled: 1; not a number of at least 0: asked again). This
// factor adds no entry to the factor text.
Decimal fatorPlanoApvi(const Fatores& fatores, const QString& escolhida, const Perguntador& pergunta);

// The colours of the value percentage, ARGB.
inline constexpr quint32 kCorApviVermelho = 0xFFFF0000; // below 70
inline constexpr quint32 kCorApviAmarelo = 0xFFD4AA00;  // from 70 (a yellow that reads on white paper)
inline constexpr quint32 kCorApviVerde = 0xFF008000;    // from 90
inline constexpr quint32 kCorApviAzul = 0xFF0000FF;     // from 100
// The colour of a value percentage as printed (rounded to a whole number).
quint32 corPercentualApvi(double percentual);

// One line of figures: the month band or the year line. Columns in order: value planned, real,
// %; pumps planned, real, %; visits planned, real, %; yield planned, real, %.
struct LinhaApvi {
    QString mesTexto;        // characters 2 and 3 of the numbers ("" on the year line)
    int mes = 0;             // those characters as a number (0 when they are not one)
    QString legenda;         // "Mês => Janeiro" / "Month => January" ("" on the year line)
    Decimal valorPrevisto;   // thousands of the report currency
    Decimal valorReal;
    double valorPct = 0;
    double bombasPrevistas = 0, bombasReais = 0, bombasPct = 0;
    double visitasPrevistas = 0, visitasReais = 0, visitasPct = 0;
    double rendPrevisto = 0, rendReal = 0, rendPct = 0;
    // The month's converted sums: won, total, cancelled (the year line: the year's).
    Decimal ganho, total, cancelado;
    bool temPlano = false;
    std::array<QString, 12> textos; // as printed
    quint32 corValorPct = kCorApviVermelho;
};

struct ConteudoApvi {
    QString alcance; // the heading line of a run the role rule narrows (textoAlcanceParcial); empty otherwise
    quint8 idioma = 0;
    QString divisao, coordenador, ano, dataEmissao;
    QString segmentos;       // "C / B / A"
    QString unidade;         // "Milhares de US$"
    QString fatorTexto;      // factor text in the print language ("" when nothing was asked)
    QString fatorColchete;   // its bracket label ("" when nothing was asked)
    std::vector<LinhaApvi> meses;
    LinhaApvi anual;
    bool vazio() const { return meses.empty(); }
};

// The content of one coordinator's report: `fatores` converts the proposals, `fatorPlano` the
// planned values. Pure.
ConteudoApvi conteudoApvi(const EntradasApvi& e, const DadosApvi& d, const Fatores& fatores, const Decimal& fatorPlano,
                          quint8 idioma, const QDate& hoje);

// The layout: US Letter, landscape, 10 mm margins, "page x of y" in the print language. The
// headings and column captions are the report's fixed Portuguese texts in every language; the
// heading block (division, coordinator, year, segments, currency and factors) prints on the first
// page, the page and column headers on every page. `medidor` (none: the default measure) widens
// the brackets of the currency and factor texts to what they hold.
relatorio::Relatorio layoutApvi(const ConteudoApvi& c, const relatorio::Medidor* medidor = nullptr);

// Content laid out into a document, the labels translated into the print language.
relatorio::Documento documentoApvi(const QSqlDatabase& db, const ConteudoApvi& c, const relatorio::Medidor* medidor);

} // namespace vortiga::gerencial
