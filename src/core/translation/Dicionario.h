#pragma once
// Run-time translation over the dictionary table: Portuguese text is the key. The rows are read
// into memory once per connection (at start and after the program updates them), so translating a
// form costs no statement per caption.
//
// A caption that reads one way in Portuguese but two ways in another language ("Projeto:" is the
// customer's project and also the design impeller diameter) names the sense it is printed in: a
// context. Its row is keyed by chaveContexto(context, text); the plain text's row keeps the common
// sense. Portuguese always prints the plain text.
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace vortiga {

enum Idioma : quint8 { Portugues = 0, Espanhol = 1, Ingles = 2 };

// The dictionary key of a text in the sense a context names: "{context}text".
QString chaveContexto(const QString& contexto, const QString& texto);

// The rows of DICIONARIO as read at one moment.
class Dicionario {
public:
    // The text in the given language: the row's column for that language (empty when that column is
    // empty), or the text itself when it has no row. Languages other than 1 and 2 give Portuguese.
    QString traduz(const QString& texto, quint8 idioma) const;
    // The text in the sense `contexto` names: the row of its context key when the dictionary has
    // one, else as the plain text translates. Portuguese (and any language but 1 and 2) gives the
    // text itself; an empty context is the plain text.
    QString traduz(const QString& texto, const QString& contexto, quint8 idioma) const;
    // A stored value in the given language (traduzValor below).
    QString traduzValor(const QString& valor, quint8 idioma) const;
    // A stored text of several lines in the given language (traduzLinhas below).
    QString traduzLinhas(const QString& texto, quint8 idioma) const;
    qsizetype tamanho() const { return linhas_.size(); }

    // Reads every row of the connection's DICIONARIO. Throws db::DbError when it cannot be read.
    static std::shared_ptr<const Dicionario> le(const QSqlDatabase& db);
    // The statement that reads them, to be sent with others (db::execJuntos), and the rows it gave.
    static const QString& sqlLeitura();
    static std::shared_ptr<const Dicionario> lido(QSqlQuery& q);
    // Keeps `d`, read from the connection's rows, as the connection's dictionary.
    static void guarda(const QSqlDatabase& db, std::shared_ptr<const Dicionario> d);

    // The dictionary kept for the connection, read on its first use (or when the connection now
    // points at another database). Throws db::DbError when it cannot be read.
    static std::shared_ptr<const Dicionario> daConexao(const QSqlDatabase& db);

    // Reads the connection's rows again and keeps them: at start and after a dictionary update.
    static void carrega(const QSqlDatabase& db);

    // The dictionary kept for the connection, without a statement: nothing when none was read for
    // it (or it now points at another database). An open connection is not needed.
    static std::shared_ptr<const Dicionario> guardado(const QSqlDatabase& db);

    // The rows shipped with the program (the files the database's DICIONARIO is written from), read
    // once: what the interface speaks before a database has been read.
    static std::shared_ptr<const Dicionario> doPrograma();

    // The one kept for the connection, else the rows shipped with the program: never a statement
    // (a name the wait shows, translated while a statement is about to be sent).
    static std::shared_ptr<const Dicionario> daMemoria(const QSqlDatabase& db);

    // The dictionary the interface translates by: the one kept for the connection, closed or not;
    // else the connection's, read now while it can be; else the rows shipped with the program. Never
    // throws: the interface's language never depends on the database being reachable.
    static std::shared_ptr<const Dicionario> daInterface(const QSqlDatabase& db);

    // Forgets the dictionary kept for the named connection.
    static void descarta(const QString& conexao);

private:
    // Reads the connection's rows and keeps them for it.
    static std::shared_ptr<const Dicionario> lidoEGuardado(const QSqlDatabase& db);

    QHash<QString, std::array<QString, 2>> linhas_; // Portuguese -> Spanish, English
};

// While an object of this class lives, every text looked up in Spanish or English on its thread
// (by any Dicionario) is noted with what the dictionary had for it. Lets a check lay out documents
// and find the texts they translate that have no translation. Objects nest: the innermost notes.
class ConsultasDicionario {
public:
    enum class Resultado : quint8 {
        Traduzido,  // a row with a text in that language
        SemLinha,   // no row: the text prints in Portuguese
        ColunaVazia, // a row whose column for that language is empty: nothing prints
        SemContexto  // a text in a named sense whose context key has no row: the plain text's
                     // translation prints, in the sense it has there
    };
    struct Consulta {
        QString texto;    // the text looked up; in a named sense, its context key
        QString traducao; // what the lookup gave back
        quint8 idioma = 0;
        Resultado resultado = Resultado::Traduzido;
    };

    ConsultasDicionario();
    ~ConsultasDicionario();
    ConsultasDicionario(const ConsultasDicionario&) = delete;
    ConsultasDicionario& operator=(const ConsultasDicionario&) = delete;

    // Every lookup noted, in order.
    const std::vector<Consulta>& consultas() const { return consultas_; }

private:
    friend class Dicionario;
    std::vector<Consulta> consultas_;
    ConsultasDicionario* anterior_ = nullptr;
};

// The dictionary files shipped with the program (":/data/dicionario*.tsv"), one after the other.
// Throws db::DbError when there is none.
QByteArray dicionarioDoPrograma();

// The rows of such a text: Portuguese, Spanish, English. A comment is a line beginning with "#"
// that holds no tab (a row whose Portuguese text begins with "#", "# Tag", is a row).
std::vector<std::array<QString, 3>> linhasDoDicionario(const QByteArray& dados);

// A stored value (a key word, a catalogue value, a text the user typed) as every form shows it and
// every document prints it: the translation of its own row, matched as every lookup matches (the
// whole text, its case and accents as they stand); without a row of its own, the translation of the
// row of its capitals ("Placa de identificação em aço inox" typed as a sentence reads as "PLACA DE
// IDENTIFICAÇÃO EM AÇO INOX" does); else the value as stored. A row whose column for the language is
// empty leaves the value as stored; a text without a letter is not looked up. What is stored never
// changes: only what is shown or printed.
QString traduzValor(const QString& valor, const std::function<QString(const QString&)>& traduz);

// A stored text of several lines (a series' description and notes, a packing's execution) as a box
// that only shows it shows it: the whole text as traduzValor gives it when it has a row of its own,
// else each of its lines so ("\r\n" read as a line break), the line breaks and blank lines kept. A
// line without a row reads as stored.
QString traduzLinhas(const QString& texto, const std::function<QString(const QString&)>& traduz);

// The text in the given language, by the interface's dictionary of the connection
// (Dicionario::daInterface): the same whether the connection is open, closed or lost.
QString Traduz(const QSqlDatabase& db, const QString& texto, quint8 idioma);

} // namespace vortiga
