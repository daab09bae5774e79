#pragma once
// The installation record (INSTALACAO) as the frame reads and the settings form writes it.
#include "db/Retrato.h"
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

// The installation as the settings form reads it to change it: the row the session reads (as
// carregaInstalacao) and that row as read, which the save compares (gravaConfiguracao); no row
// when neither exists.
struct InstalacaoLida {
    Instalacao instalacao;
    db::RegistroLido lido;
};
InstalacaoLida leInstalacaoLida(const QSqlDatabase& db, const QString& nome = QStringLiteral("WQB"));
// The reading of the row of `nome` by a form that read none.
db::RegistroLido instalacaoNaoLida(const QString& nome);

// What became of a save of the settings.
enum class ResultadoConfiguracao {
    Gravada,       // the row holds the new language and unit standard
    PadraoVazio,   // no unit standard was given: nothing was written
    SemInstalacao, // the installation row does not exist: nothing was written
};

// Stores the interface language and default unit standard in the installation row the form read
// (`lido`, from leInstalacaoLida), in one transaction with the row locked. Only what the form
// changed against its reading is written: a field another save changed meanwhile and the form did
// not is kept as that save left it. A field both changed, or the row deleted (or added) after the
// reading, refuses the save (db::RegistroDesatualizado, one sentence), nothing written. Throws
// db::DbError when the database refuses the write.
ResultadoConfiguracao gravaConfiguracao(const QSqlDatabase& db, int idioma, const QString& padraoUnitario,
                                        const db::RegistroLido& lido);

// What the settings' save tells, by what it changed against the row `antes` it was shown with: the
// program ends, and the new language, the new unit standard (named) or both apply from the next
// start; or nothing changed.
Mensagem avisoConfiguracaoGravada(const Instalacao& antes, int idioma, const QString& padraoUnitario);

// Names of the unit standards, in the order of the table.
QStringList nomesPadroesUnitarios(const QSqlDatabase& db);

} // namespace vortiga
