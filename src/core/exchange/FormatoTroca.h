#pragma once
// The exchange text files that carry proposals between installations: per table a series of files
// "<word>_<prefix>_<n>.txt" (n from 1), each of limit + 1 lines but the last, which is always
// written (empty when nothing is left); one line per row, values joined by ";" in the table's column
// order, no quotes, CR LF after every line, Windows-1252 text. PROPOSTA carries the fixed text
// "Coment" at position 19 in place of the comments. Values are written as a Brazilian workstation
// shows them: numbers with a decimal comma and no thousands separator, in the shortest text that
// reads back to the same value; dates "dd/mm/yyyy", plus " hh:mm:ss" when not midnight; NULL as
// an empty value.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace vortiga::troca {

// The fixed text of PROPOSTA's position 19.
inline const QString kComent = QStringLiteral("Coment");

struct TabelaTroca {
    QString tabela;        // "PROPOSTA"
    QString palavra;       // file word: "Proposta"
    int limite = 0;        // a full file holds limite + 1 rows
    QStringList colunas;   // in file order; "" at the position of the fixed "Coment"
    int posicaoNumero = 0; // index of NUM_PROPOSTA in a line (1 in SIMPLES_DESENHO and SIMPLES_PCQ)
    QStringList chave;     // the columns of the table's primary key

    int valores() const { return int(colunas.size()); }
    int linhasPorArquivo() const { return limite + 1; }
    // The file of number n (from 1) for a prefix: "Proposta_501_1.txt".
    QString arquivo(const QString& prefixo, int n) const;
};

// The fifteen tables in export order.
const std::vector<TabelaTroca>& tabelasTroca();
// The table of that name; nullptr for another.
const TabelaTroca* tabelaTroca(const QString& tabela);
// The table whose file of the prefix bears that name, exactly as the export names it
// ("Proposta_503_1.txt"), among `tabelas`; nullptr for any other name.
const TabelaTroca* tabelaDoArquivo(const QString& nome, const QString& prefixo,
                                   const std::vector<TabelaTroca>& tabelas = tabelasTroca());

// Complements: columns this program keeps beyond those the fifteen tables' files carry, written in
// files of their own beside them, so that the tables' files stay as they are (an installation that
// does not know a complement reads the set as before) and a set written without them still reads.
// A complement's `tabela` is the table whose rows it completes; each of its lines names one row of
// that table by the table's key (its first columns) and gives the other columns. Its files are
// chunked and written as a table's, one line per row that holds a value in any of them.
//   "Encargos_Linha": LINHA_PROPOSTA's own charges of a manual line (ENCARGO_EMBALAGEM,
//   ENCARGO_FRETE, ENCARGO_FINANCEIRO, ENCARGO_OUTROS, ENCARGO_COMISSAO).
const std::vector<TabelaTroca>& complementosTroca();
// The columns of a complement beyond the key.
QStringList colunasComplemento(const TabelaTroca& complemento);

// The type of a column as the files write it.
enum class TipoValor { Texto, Numero, Data };

// A value as written (see above); a NULL is "".
QString textoValor(const QVariant& valor, TipoValor tipo);
// A number in the file's form: decimal comma, no thousands separator, shortest round trip.
QString textoNumero(double v);
// A date (and time) in the file's form.
QString textoData(const QDateTime& d);

// A value read back: a text as it stands; a number or date that is empty → NULL (an invalid
// QVariant of that type); nothing when the text does not read as a number or date. Dates read
// "dd/mm/yyyy" and "dd/mm/yy" (as 20yy), each with an optional " hh:mm:ss".
std::optional<QVariant> leValor(const QString& texto, TipoValor tipo);
std::optional<double> leNumero(const QString& texto);
std::optional<QDateTime> leData(const QString& texto);

// One line of a file, CR LF included, from the values already in text form.
QString linhaTroca(const QStringList& valores);
// The values of one line (without its CR LF): split at every ";", the text after the last one
// being the last value.
QStringList valoresLinha(const QString& linha);

// The control list an export writes beside a prefix's files: "Controle_<prefix>.txt", one line per
// table file written, "<file name>;<lines>;<SHA-256 of the file's bytes in lower-case hex>", CR LF,
// Windows-1252 like the table files. No table's file pattern reads it, and the table files stay as
// they are: an installation that does not know the list reads the set as before.
QString arquivoControle(const QString& prefixo);
// The control list of the complements' files, in the same form: "Controle_Complementos_<prefix>.txt",
// a line per complement file written and, last, the line of the tables' control list the complements
// belong to, so that complements left by another export of the prefix are never read with this one.
QString arquivoControleComplementos(const QString& prefixo);

struct EntradaControle {
    QString arquivo;     // "Linha_Proposta_503_1.txt"
    int linhas = 0;      // lines (rows) of the file
    QByteArray resumo;   // SHA-256 of the file's bytes, lower-case hex
};
// The entry of a file from its bytes.
EntradaControle entradaControle(const QString& arquivo, const QByteArray& bytes);
// The control list's text (its bytes are plain ASCII).
QByteArray textoControle(const std::vector<EntradaControle>& entradas);

struct LeituraControle {
    std::vector<EntradaControle> entradas; // in file order
    int linhaRuim = 0;                     // from 1: the first line that does not read; 0 when all read
};
// Reads a control list of `prefixo`: every line must end in CR LF and hold the name of a table file
// of that prefix (once), a line count and a 64-digit hex SHA-256. With `complementos`, the list of
// the complements: names of complement files of the prefix, and the tables' control list.
LeituraControle leControle(const QByteArray& bytes, const QString& prefixo, bool complementos = false);

// Why a value cannot be carried: it holds ";" or a line break, or a character Windows-1252 lacks.
enum class ValorRecusado { Nenhum, Separador, QuebraLinha, ForaDoCp1252 };
ValorRecusado recusaValor(const QString& texto);

} // namespace vortiga::troca
