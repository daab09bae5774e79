#pragma once
// The installation record (INSTALACAO) as the frame reads and the settings form writes it.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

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

// The folder of the rich-text files: PASTA_RTF on the server kind or when the local
// database file exists, PASTA_RTF_EST otherwise.
QString escolhePastaRtf(const Instalacao& inst, const QString& tipoBanco, const QString& arquivoBaseLocal);

// Stores the interface language and default unit standard in the maker's row.
// Returns false when the row does not exist (nothing is written).
bool gravaConfiguracao(const QSqlDatabase& db, int idioma, const QString& padraoUnitario,
                       const QString& nome = QStringLiteral("WQB"));

// Names of the unit standards, in the order of the table.
QStringList nomesPadroesUnitarios(const QSqlDatabase& db);

} // namespace vortiga
