#pragma once
// Shared by the pages of the simplified proposal: the rows of the line being printed, the page's
// canvas, formatter and translator, and the steps of the page each family file provides.
#include "documents/Formato.h"
#include "documents/PropostaFax.h"
#include "documents/Valor.h"

#include <QSqlRecord>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vortiga::documentos::fax {

struct PaginaFax {
    curvas::Canvas& tela;
    QSqlDatabase db;
    const PedidoFax& pedido;
    int linha = 0;
    QSqlRecord registro;                    // LINHA_PROPOSTA
    std::optional<QSqlRecord> proposta;     // PROPOSTA
    std::optional<QSqlRecord> unidades;     // PADROES_UNITARIOS of the proposal
    std::optional<QSqlRecord> construtivos; // CONSTRUTIVOS of MODELO and TAMANHO
    Formato formato;                        // with the proposal's MOEDA
    std::function<QString(const QString&)> traduz; // into pedido.idioma
    // Where the value of each row drawn with linhaFax begins (by its y): after its caption's colon.
    std::map<int, int> xValores;
    bool projetista() const { return pedido.chave.numero == QLatin1String("PROJETISTA"); }

    // A stored value as every document prints it (valorImpresso); nothing for a missing row.
    QString impresso(const QVariant& v) const { return valorImpresso(v, formato, traduz); }
    QString impresso(const QSqlRecord& r, const char* coluna) const { return impresso(r.value(QLatin1String(coluna))); }
    QString impresso(const std::optional<QSqlRecord>& r, const char* coluna) const
    {
        return r ? impresso(*r, coluna) : QString();
    }
    // A nozzle diameter as every document prints it (diametroBocalImpresso); nothing for a
    // missing row.
    QString bocal(const QSqlRecord& r, const char* coluna) const
    {
        return diametroBocalImpresso(r.value(QLatin1String(coluna)), formato, traduz);
    }
    QString bocal(const std::optional<QSqlRecord>& r, const char* coluna) const
    {
        return r ? bocal(*r, coluna) : QString();
    }
};

// What a family body leaves for the foot and the curve box.
struct CorpoFax {
    int diamInterno = 0;          // design impeller diameters (mm) for the curve box
    int diamExterno = 0;
    QStringList materiais;        // the five material values, drawn by the foot at x 1130, y 4800..5200
    QString familia;              // the letter the foot prices a line stored without one by
};

// Column scheme of the operating, construction and material rows: caption at 250 and ":" at
// 1080 in 11 regular, value at 1130 in 10 bold italic, unit at 1550 in 11 regular. Captions are
// translated; values are drawn as given; the unit only beside a figure (ehFigura: none after a
// text or a blank value). A caption that reaches its colon moves the colon, and
// the colon the value, the room of a blank to the right: the row's value x is kept (xDoValor).
void linhaFax(PaginaFax& p, int y, const QString& legenda, const QString& valor, const QString& unidade = {});
// Where the value of the row at `y` begins: after its caption's colon (linhaFax), else 1130. A
// value drawn apart from its caption (a construction value, a material by the foot) is drawn there.
int xDoValor(const PaginaFax& p, int y);
// A text at (x, y) in Arial of that size and style (curvas::EstiloFonte flags); an empty text
// draws nothing. The frame draws the three headings ("Dados Operacionais:", "Dados
// Construtivos:", "Materiais:") before the body; an empty caption in linhaFax draws neither
// caption nor ":", an empty value or unit draws nothing.
void textoFax(PaginaFax& p, int x, int y, const QString& t, int tamanho, int estilo);

// A material row: its caption, the value the foot draws, and whether the model's rule shows the
// caption. A value that prints always has its caption: a caption the rule leaves out is drawn
// when the value is not empty.
struct MaterialFax {
    QString legenda;
    QString valor;
    bool legendaDoModelo = true;
};
// Draws the captions of the five material rows (y 4800 to 5200) and puts their values into the
// body for the foot.
void materiaisFax(PaginaFax& p, CorpoFax& corpo, const std::vector<MaterialFax>& materiais);

// The bodies of the families (operating, construction and material data), the model line's
// suffix included where a family adds one.
CorpoFax corpoHorizontal(PaginaFax& p);
CorpoFax corpoSubmersivel(PaginaFax& p);
CorpoFax corpoSubmersa(PaginaFax& p);
CorpoFax corpoPolpa(PaginaFax& p);
// The page of a line without a family page of its own (the vertical, valve and spare-parts
// families and every other letter but an engine-driven set's; a line registered only on the
// follow-up sheet): the operating rows the line holds, under the heading "Dados Operacionais:"
// (drawn only over rows) one under the other from the first row (flow, head, liquid, temperature,
// density, speed and viscosity, each when the line stores it: not empty and not 0), no
// construction or material data; the foot names its scope and prices.
CorpoFax corpoDaLinha(PaginaFax& p);

// The model line's text: MODELO + " " + TAMANHO + the family's suffix (the submersible family
// adds the motor; the others add nothing).
QString modeloDaLinha(PaginaFax& p);
QString sufixoModelo(PaginaFax& p);

// The foot of the page: scope of supply, material values, prices and the closing sentence.
void rodapeFax(PaginaFax& p, const CorpoFax& corpo);

} // namespace vortiga::documentos::fax
