#pragma once
// The installation record (INSTALACAO) as the frame reads and the settings form writes it.
#include "db/Sql.h"
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <vector>

namespace vortiga {

struct Instalacao {
    bool existe = false;
    QString nomeFantasia;
    int idioma = 0;
    QString padraoUnitario;
    QString moedaPadrao;
    QString pastaRtf;
    QString pastaRtfEst;
};

// The row of `nome`; when it does not exist, the maker's row "WQB"; when that is missing too,
// an empty record (language 0).
Instalacao carregaInstalacao(const QSqlDatabase& db, const QString& nome);
// The statement of that read (the row of `nome` and the maker's, in one statement), to be sent with
// others (db::execJuntos), and the installation its rows give.
db::Pedido pedidoInstalacao(const QString& nome);
Instalacao instalacaoLida(QSqlQuery& q, const QString& nome);
Instalacao instalacaoLida(const std::vector<QSqlRecord>& linhas, const QString& nome);

// The folder of the rich-text files: PASTA_RTF on the server kind or when the local
// database file exists, PASTA_RTF_EST otherwise.
QString escolhePastaRtf(const Instalacao& inst, const QString& tipoBanco, const QString& arquivoBaseLocal);

// The name of the row that carregaInstalacao(db, nome) reads: `nome` when that row exists,
// otherwise "WQB" when the maker's row exists; empty when neither does.
QString linhaInstalacao(const QSqlDatabase& db, const QString& nome);

// What became of a save of the settings.
enum class ResultadoConfiguracao {
    Gravada,       // the row holds the new language and unit standard
    PadraoVazio,   // no unit standard was given: nothing was written
    SemInstalacao, // the installation row does not exist: nothing was written
};

// Stores the interface language and default unit standard in the installation row the session
// reads for `nome` (see linhaInstalacao). Throws db::DbError when the database refuses the write.
ResultadoConfiguracao gravaConfiguracao(const QSqlDatabase& db, int idioma, const QString& padraoUnitario,
                                        const QString& nome = QStringLiteral("WQB"));

// What the settings' save tells, by what it changed against the row `antes` it was shown with: the
// program ends, and the new language, the new unit standard (named) or both apply from the next
// start; or nothing changed.
Mensagem avisoConfiguracaoGravada(const Instalacao& antes, int idioma, const QString& padraoUnitario);

// Names of the unit standards, in the order of the table.
QStringList nomesPadroesUnitarios(const QSqlDatabase& db);

} // namespace vortiga
