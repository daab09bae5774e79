#pragma once
// The installation rows (INSTALACAO) as the installation register reads and writes them: every
// column, the states and price types it offers, the price factor as it is typed, and the document
// folder of the running program.
#include "pricing/Decimal.h"
#include "text/Mensagem.h"

#include <QChar>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace vortiga::cadastros {

struct RegistroInstalacao {
    QString nomeFantasia; // the key
    QString razaoSocial, endereco1, endereco2, cep, municipio, uf, pais, fone, fax, homePage, email;
    int idioma = 0; // 0 Portuguese, 1 Spanish, 2 English
    QString moedaPadrao, padraoUnitario, tipoPreco;
    QString fator; // as typed or shown: decimal comma ("12,5")
    QString pastaRtf, pastaRtfEst;
    QString rodapeCarta;
};

// The trade names of the installations, in byte order.
QStringList nomesInstalacoes(const QSqlDatabase& db);
// The row of that trade name, every column (the factor shown with a decimal comma); nothing when
// there is none. Throws db::DbError.
std::optional<RegistroInstalacao> leInstalacao(const QSqlDatabase& db, const QString& nome);
// The state codes of ESTADO, in byte order.
QStringList estados(const QSqlDatabase& db);

// The price types offered for a currency symbol: the symbol, "US$" and "FPK", each once; empty
// for an empty symbol.
QStringList tiposPreco(const QString& moeda);

// The price factor as the user types it: at most three digits, then the decimal comma, then
// digits. Before the comma only digits and the comma are taken; after it only digits; with three
// digits and no comma, the next key brings the comma in (a digit follows it). `texto` is the text
// before the key, `tecla` the key typed at its end; the result is the new text, or nothing when the
// key is refused.
std::optional<QString> digitaFator(const QString& texto, QChar tecla);
// The factor of a text that digitaFator could have produced ("123,4", "12", "0,75"); nothing for
// anything else (an empty text, four digits before the comma, letters).
std::optional<Decimal> leFator(const QString& texto);

// The required fields, in the order they are checked.
enum class CampoInstalacao { NomeFantasia, RazaoSocial, Rodape, MoedaPadrao, TipoPreco, Fator, PadraoUnitario };

struct ResultadoInstalacao {
    enum class Situacao {
        Gravada,       // every column of the row written, the footer included
        CampoVazio,    // campo is empty: nothing written
        FatorInvalido, // the factor is not a number of at most three digits before the comma
        TextoLongo,    // a text passes the width of its column on the database (legenda, largura)
        Inexistente,   // no row of that trade name: nothing written
    };
    Situacao situacao = Situacao::Gravada;
    std::optional<CampoInstalacao> campo;
    QString legenda; // the caption of a field that passes its width
    int largura = 0;
    Mensagem mensagem() const;
};

// Writes every column of the row of r.nomeFantasia, the footer included, in one statement. Throws
// db::DbError.
ResultadoInstalacao gravaInstalacao(const QSqlDatabase& db, const RegistroInstalacao& r);

// The folder of the standard document texts of the running program, by the installation row of
// `nome` (the maker's row when there is none): PASTA_RTF on the server kind or when the local
// database file `arquivoBaseLocal` exists, PASTA_RTF_EST otherwise. The start-up and the
// installation register both set the session's folder with it.
QString pastaRtfDaInstalacao(const QSqlDatabase& db, const QString& nome, const QString& arquivoBaseLocal);

} // namespace vortiga::cadastros
