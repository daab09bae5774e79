#pragma once
// The installation rows (INSTALACAO) as the installation register reads and writes them: every
// column, the states and price types it offers, the price factor as it is typed, and the document
// folder of the running program.
#include "db/Retrato.h"
#include "pricing/Decimal.h"
#include "text/Numero.h"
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
// The row as the register reads it to change it: the installation (nothing when there is none) and
// its row as read, which the save compares (gravaInstalacao).
struct InstalacaoLida {
    std::optional<RegistroInstalacao> instalacao;
    db::RegistroLido lido;
};
InstalacaoLida leInstalacaoLida(const QSqlDatabase& db, const QString& nome);
// The reading of a trade name the form did not read: none stored.
db::RegistroLido instalacaoNaoLida(const QString& nome);
// The state codes of ESTADO, in byte order.
QStringList estados(const QSqlDatabase& db);

// The price types offered for a currency symbol: the symbol, "US$" and "FPK", each once; empty
// for an empty symbol.
QStringList tiposPreco(const QString& moeda);

// How the price factor reads what is typed: the one reader of typed numbers in the interface
// language's format, a number from 0 with at most three digits before the decimal mark and the six
// decimals the factor keeps.
numero::Campo campoFator();
// The factor of a typed text ("123,4", "12", "0,75"; "123.4" in English); nothing for anything
// else (an empty text, 1000 or more, letters, an exponent, a sign).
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
    Mensagem recusa; // FatorInvalido: why the one reader refused the factor
    Mensagem mensagem() const;
};

// Writes every column of the row of r.nomeFantasia, the footer included, in one statement, inside a
// transaction that first compares `lido` (the row as the form read it: leInstalacaoLida,
// instalacaoNaoLida) with the row stored then: another save's change, delete or insert of it
// meanwhile refuses the save (db::RegistroDesatualizado), nothing written. Throws db::DbError.
ResultadoInstalacao gravaInstalacao(const QSqlDatabase& db, const RegistroInstalacao& r, const db::RegistroLido& lido);

// The folder of the standard document texts of the running program, by the installation row of
// `nome` (the maker's row when there is none): PASTA_RTF on the server kind or when the local
// database file `arquivoBaseLocal` exists, PASTA_RTF_EST otherwise. The start-up and the
// installation register both set the session's folder with it.
QString pastaRtfDaInstalacao(const QSqlDatabase& db, const QString& nome, const QString& arquivoBaseLocal);

} // namespace vortiga::cadastros
