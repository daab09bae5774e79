#pragma once
// Printing a grid sheet (the price build-up sheets): the pages are laid out first, as a list of
// positioned texts, then painted on the printer canvas; the page header and footer are texts with
// page codes, resolved once the number of pages is known.
//
// Page codes: "&L", "&C", "&R" start the left, centre and right sections; "&B" and "&I" switch
// bold and italic; "&" followed by one or two digits sets the font size in points; "&P" the page,
// "&N" the number of pages, "&A" the sheet name, "&D" the date, "&T" the time; "&&" is "&".
#include "print/Impressao.h"
#include "pricing/PlanilhaPrecos.h"
#include "session/Relogio.h"

#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vortiga::impressao {

// One run of text of a header or footer section.
struct Trecho {
    enum class Campo { Texto, Pagina, Paginas, Folha, Data, Hora } campo = Campo::Texto;
    QString texto;
    int pontos = 10;
    bool negrito = false;
    bool italico = false;
};
struct SecoesPagina {
    std::vector<Trecho> esquerda, centro, direita;
};

// Reads a header or footer text.
SecoesPagina leCodigosPagina(const QString& codigos);
// The text of a section with its fields filled in.
QString textoTrecho(const Trecho& t, int pagina, int paginas, const QString& folha, const QDateTime& quando);

// A sheet to print: headings, column widths (1/256 of a character), rows, header and footer.
struct FolhaImpressa {
    QString nome;
    QStringList titulos;
    std::vector<int> larguras;
    std::vector<precos::LinhaGrade> linhas;
    QString cabecalho; // page codes
    QString rodape;    // page codes
};

// One text placed on a page, in printer units (600 dpi).
struct ItemPagina {
    QRect caixa;
    QString texto;
    int pontos = 8;
    bool negrito = false;
    bool italico = false;
    bool direita = false; // right-aligned
    bool grade = false;   // a grid cell: its frame is drawn
};
struct PaginaImpressa {
    std::vector<ItemPagina> itens;
    int primeiraLinha = 0, ultimaLinha = -1; // rows of the sheet on this page
};

// Width and height of a text, in printer units.
using Medidor = std::function<QSize(const QString& texto, int pontos, bool negrito, bool italico)>;
// Measures with the sheets' font ("Arial") at 600 dpi.
Medidor medidorPadrao();

// Margins in printer units: left 1,1", right 0,6", top 1", bottom 0,5" (A4 portrait).
struct Margens {
    int esquerda = 660, direita = 360, topo = 600, base = 300;
};

// Lays the sheet out on A4 portrait pages: the column headings on top of every page, each row
// whole on one page (long texts wrap inside their cell), the columns scaled down when the sheet is
// wider than the page.
std::vector<PaginaImpressa> montaPaginas(const FolhaImpressa& f, const Medidor& medidor = medidorPadrao(),
                                         const Margens& m = Margens());

// Paints the laid-out pages (each after the first on a new page) with their header and footer.
void pintaPaginas(Trabalho& t, const FolhaImpressa& f, const std::vector<PaginaImpressa>& paginas,
                  const QDateTime& quando = relogio::agora(), const Margens& m = Margens());

} // namespace vortiga::impressao
