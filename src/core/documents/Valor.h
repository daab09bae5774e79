#pragma once
// How every printed document writes a value it reads from the database: a catalogue value, a
// choice stored by a form or a text the user typed. One rule for every sheet and document, so the
// same value never prints in two languages, or with two decimal separators, in one document.
#include "documents/Formato.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace vortiga::documentos {

// Translates a Portuguese text into a document's print language (the dictionary read for the job).
using Tradutor = std::function<QString(const QString&)>;

// A stored value as a document prints it:
//  - a text that the dictionary holds, matched as every lookup of the dictionary matches (the
//    whole text, its case and accents as they stand), prints translated into the print language;
//    a text without a row of its own whose capitals have one ("Placa de identificação em aço
//    inox" typed as a sentence) prints that row's translation;
//  - any other text prints as stored, a number in it in the page's number format (Formato::texto);
//  - a number prints in its plain decimal form with the page's decimal separator (Formato::gravado);
//  - null prints nothing.
// A text without a letter is not looked up; a row whose column for the language is empty leaves
// the value as stored.
QString valorImpresso(const QVariant& valor, const Formato& f, const Tradutor& traduz);

// A nozzle diameter as every document prints it. The catalogue marks a diameter in millimetres
// with an "m" ("80m"), and a line copies that text from it: such a value prints as its number of
// millimetres ("80"), as the diameter of a line that keeps plain millimetres prints, so that no
// reader takes it for metres. An inch size ("3\"") and any other value print as valorImpresso
// prints them.
QString diametroBocalImpresso(const QVariant& valor, const Formato& f, const Tradutor& traduz);

// The unit printed after a stored length that may carry its own (a well's least diameter: "152",
// "6\"", "150 MM MINIMO"): "mm" after a plain number, the unit every page gives such lengths;
// nothing after a value that names its own unit or is no number.
QString unidadeMilimetros(const QVariant& valor);

// Whether a printed value is a figure a unit may follow: a number in either number format, or
// numbers joined by "/" or a blank ("165/160", "1.1/2", "1 1/2"), a sign allowed. A text ("460T", "TRIFÁSICO 6
// PONTAS", "a definir") or nothing is none. Every page prints a unit only beside a figure: a row
// whose value is a text or blank prints no unit (the page writers: linhaFax, escreveLinhaCampos,
// unidadesSoComFiguras).
bool ehFigura(const QString& impresso);
// Whether a printed text is one of the units the pages print beside their figures (the unit
// standards' captions, "mm", "rpm", "V", "A", "Hz", "%", "°C", "Kg" and the like).
bool ehUnidade(const QString& impresso);
// A printed value with its unit, as a text that joins both: "15 m"; a value that is no figure as it
// is, without the unit; nothing for nothing.
QString comUnidade(const QString& impresso, const QString& unidade);

// A fixed Portuguese text of a document (a line of a letter, a caption written by the code) in the
// print language: looked up without the blanks around it, which stay around its translation; a
// text the dictionary does not hold prints as it stands.
QString textoFixo(const QString& portugues, const Tradutor& traduz);
// The lines of a fixed Portuguese text (a letter's body) each in the print language (textoFixo).
QStringList textosFixos(QStringList portugues, const Tradutor& traduz);
// Where a document names the company of a proposal's client: the client's stored company name; for
// a client this database lacks (a proposal imported from the exchange files, which carry no
// client) "Cliente não cadastrado: " and the name the proposal gives, in the print language, so
// that the addressee is never blank.
QString razaoDoCliente(const std::optional<QSqlRecord>& cliente, const QString& nomeFantasia, const Tradutor& traduz);

// A text joined from fixed pieces (the lines of a letter, each in the print language) as it reads:
// no blank between a word and the full stop, comma, semicolon or colon after it ("desejados ."
// reads "desejados."), one blank after a comma or semicolon between two words ("epígrafe,temos"
// reads "epígrafe, temos"; "1,5" stays a number), and one blank where a line has a run of them.
// The blanks at the start and end of a line stay.
QString pontuado(const QString& texto);
// A letter's body as its memo prints it (the covers of the fax and of both parts of the complete
// proposal): the lines of one paragraph run on, joined by a blank (a translated line is longer or
// shorter than the Portuguese one it stands for, so the memo breaks the paragraph at its own
// width, never leaving a word of a line alone before the next line); an empty line ends a
// paragraph. Its punctuation is made right where the pieces meet and within them (pontuado),
// whatever a line or its translation brings.
QString textoCarta(const QStringList& linhas);

} // namespace vortiga::documentos
