#pragma once
// Printing of laid-out documents: the banded reports (relatorio::Documento, positions in mm) and
// the printer-canvas documents recorded page by page (documentos::PaginasGravadas). Both are
// built wholly in memory before anything reaches a device, so a failure while they are built
// prints nothing and leaves no file.
//
// Every print road goes: printer set-up (Cancel: nothing is built, printed or changed) -> build
// the document (a database error: a message, nothing printed) -> paint it on the chosen printer
// (or PDF file). The set-up dialog is replaced in tests with impressao::defineTratadorConfiguracao.
#include "db/Sql.h"
#include "documents/Paginas.h"
#include "documents/Relatorio.h"
#include "print/Impressao.h"
#include "text/Mensagem.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace vortiga::impressao {

// Measures texts with the fonts the documents are printed with (Liberation Sans for "Arial" and
// "MS Sans Serif"), so the layout's line breaks and widths match the printed page.
class MedidorImpressao : public relatorio::Medidor {
public:
    double largura(const QString& texto, const relatorio::Fonte& f) const override;
    double alturaLinha(const relatorio::Fonte& f) const override;
};
const MedidorImpressao& medidorImpressao();

// The font of a document item for a painter on a device (point size kept on paper).
QFont fonteQt(const relatorio::Fonte& f);

// Pictures of the documents by key: "logotipo" is "Logotipo.bmp" in the rich-text folder when that
// file exists and reads as a picture, else the logo shipped with the program; "marca" is the
// picture shipped for the top right of the data sheets; any other key is a resource or file path.
// Replaceable in tests (nullptr restores the default); returns the previous resolver.
using ResolvedorFiguras = std::function<QImage(const QString& chave)>;
ResolvedorFiguras defineResolvedorFiguras(ResolvedorFiguras r);
QImage figura(const QString& chave);

// Paints one page of a banded document through a painter active on a device (any resolution).
void pintaPagina(QPainter& pintor, const relatorio::Pagina& pagina);

// Replays one recorded canvas page on a printer canvas.
void reproduzPagina(const curvas::CanvasGravador& pagina, Tela& tela);

enum class Resultado { Impresso, Cancelado, Vazio, Falhou };
struct SaidaImpressao {
    Resultado resultado = Resultado::Falhou;
    Mensagem erro;                // what failed, for Falhou (translated when shown)
    std::optional<db::DbError> falhaBanco; // the database's failure that stopped the build, when one did
    int paginas = 0;              // pages of the document (Impresso)
    int impressas = 0;            // of them, those printed: fewer when a page range was chosen
    bool ok() const { return resultado == Resultado::Impresso; }
    bool inteiro() const { return ok() && impressas == paginas; }
};

// Says a failed job (Falhou) over `pai` as `quadro` (a pattern whose last value is what failed)
// tells it, in the interface's language: a database failure met while the document was built, after
// the printer set-up, through the one call of database failures (ui::erro: its sentence by its code,
// alone when it is a failure of the database itself, shown once per action); any other failure
// inside the frame. Nothing for the other results.
void avisaFalha(QWidget* pai, const SaidaImpressao& s, const Mensagem& quadro);

// Set-up, build, print: the pages of the range chosen in the set-up (every page by default).
// `monta` receives the measure to lay out with; it may throw db::DbError or
// std::exception (reported as Falhou with its message; nothing printed). An empty document gives
// Vazio (nothing printed). The job name is the document's name. Shows no message itself.
SaidaImpressao imprimeDocumento(QWidget* pai, relatorio::Papel papel,
                                const std::function<relatorio::Documento(const relatorio::Medidor&)>& monta);

// As above on paper turned as asked (landscape when `paisagem`).
SaidaImpressao imprimeDocumento(QWidget* pai, relatorio::Papel papel, bool paisagem,
                                const std::function<relatorio::Documento(const relatorio::Medidor&)>& monta);

// As imprimeDocumento (A4), the banded document followed in the same job by the canvas pages
// drawn by `desenha` at `divisor` (none when it draws nothing): one set-up, one job, so a file
// printed to holds both and they reach one printer.
SaidaImpressao imprimeDocumentoComPaginas(QWidget* pai, relatorio::Papel papel,
                                          const std::function<relatorio::Documento(const relatorio::Medidor&)>& monta,
                                          int divisor, const std::function<bool(documentos::Paginador&)>& desenha);

// The pages (1-based, ascending) of a job of `total` pages that the printer set-up asked for:
// every page, or those of the page range chosen. A range beyond the document gives none: the
// print roads then print nothing and say so (Falhou).
std::vector<int> paginasPedidas(const QPrinter& impressora, int total);

// Set-up, build, preview: the printer set-up (Cancel: nothing built or shown), the document built,
// then the modal preview, from which the user prints. Impresso once the preview was shown;
// Cancelado also when the window was asked to close while the set-up or the preview ran.
SaidaImpressao visualizaComConfiguracao(QWidget* pai, relatorio::Papel papel, bool paisagem,
                                        const std::function<relatorio::Documento(const relatorio::Medidor&)>& monta);

// Set-up, record, replay: the canvas document drawn by `desenha` at `divisor`; `desenha` returns
// false when it drew nothing to print (Vazio). Exceptions as above.
SaidaImpressao imprimePaginas(QWidget* pai, int divisor, const QString& nomeTrabalho,
                              const std::function<bool(documentos::Paginador&)>& desenha);

// As imprimePaginas, on a printer already set up (no dialog): a road that asked for the printer
// once prints a further document on it.
SaidaImpressao imprimePaginasNaImpressora(QPrinter& impressora, int divisor, const QString& nomeTrabalho,
                                          const std::function<bool(documentos::Paginador&)>& desenha);

// Without a dialog: a banded document or recorded pages written to a PDF file (written beside the
// file first and moved into place only when complete; false and no file when it fails).
bool salvaDocumentoPdf(const QString& caminho, const relatorio::Documento& doc);
bool salvaPaginasPdf(const QString& caminho, const documentos::PaginasGravadas& paginas, const QString& nome = {});

// Page `i` of a banded document as a white picture at `dpi`.
QImage renderizaPagina(const relatorio::Documento& doc, int i, int dpi = 100);

// The print preview of a banded document (modal, run as every modal dialog is: ui/Dialogos.h).
void visualizaDocumento(QWidget* pai, const relatorio::Documento& doc);
// The preview on a printer already set up; false when `pai` was asked to close while it ran.
bool visualizaNaImpressora(QWidget* pai, QPrinter& impressora, const relatorio::Documento& doc);

// Replaces every preview of banded documents (tests receive the document instead of a window);
// nullptr restores the window. Returns the previous one.
using TratadorVisualizacao = std::function<void(QWidget*, const relatorio::Documento&)>;
TratadorVisualizacao defineTratadorVisualizacao(TratadorVisualizacao tratador);

} // namespace vortiga::impressao
