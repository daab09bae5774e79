#pragma once
// Settings of this workstation, kept in vortiga.ini in the user's configuration folder.
// Every value that the program once had built in is a setting with the same default.
#include <QString>

namespace vortiga {

struct ConfiguracaoLocal {
    QString usuarioPadrao = QStringLiteral("Vortiga");  // built-in login
    QString senhaPadrao = QStringLiteral("Pz7Hv2c");    // built-in password
    QString mostraLogin = QStringLiteral("N");          // "S" shows the login dialog
    // Presence of this file chooses the server folder of the rich-text files (PASTA_RTF)
    // instead of the workstation folder (PASTA_RTF_EST).
    QString arquivoBaseLocal = QStringLiteral("C:\\VORTIGA\\Vortiga.mdb");
    QString arquivoAjuda;                                // help file; empty: no help
    QString nomeInstalacao = QStringLiteral("WQB");     // the maker's installation row
    // "S": the designer's accessory save exports the project's lines to the drawings database
    // (alias "desenhos"); "N" (default): it does not.
    QString exportaDesenhos = QStringLiteral("N");
    // The logins that see the administrator panel of the utilities form (compared in upper case,
    // separated by ";"); they must also hold the right "ADMINISTRACAO DE DADOS".
    QString administradores = QStringLiteral("LUMICOR;VORTIGA");
    // The folder of the exchange files; empty: "troca" in the data folder.
    QString pastaTroca;
    // The interface language of this workstation's last session (0 Portuguese, 1 Spanish, 2 English):
    // what the next start speaks until it has read the installation's language from the database.
    int idioma = 0;
};

QString arquivoConfiguracao(); // configDir()/vortiga.ini

// On the server kind the built-in login (usuarioPadrao, senhaPadrao) is never used: the login is
// the database user, whose password the server checks.
ConfiguracaoLocal carregaConfiguracaoLocal(const QString& arquivo = arquivoConfiguracao());
// Writes the file readable and writable by its owner only (also when it existed with wider rights).
void gravaConfiguracaoLocal(const ConfiguracaoLocal& c, const QString& arquivo = arquivoConfiguracao());
// Keeps `idioma` as the language of the last session (ConfiguracaoLocal::idioma), when it differs;
// the file stays readable by its owner only.
void gravaIdiomaLocal(int idioma, const QString& arquivo = arquivoConfiguracao());

} // namespace vortiga
