#pragma once
// Who may export, delete in bulk and import proposals: a login named in the setting of the
// administrators (compared in upper case) that also holds the right "ADMINISTRACAO DE DADOS".
// The folder of the exchange files is a setting too.
#include "text/Mensagem.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace vortiga {
struct ConfiguracaoLocal;
}

namespace vortiga::troca {

inline const QString kProgramaAdministracao = QStringLiteral("ADMINISTRACAO DE DADOS");

// The logins of the setting, upper-cased, blanks trimmed, empty entries dropped.
QStringList administradores(const QString& configurado);
// True when the login may use the exchange. Throws db::DbError.
bool ehAdministrador(const QSqlDatabase& db, const QString& login, const QString& configurado);
// Why the login may not use the exchange, for the form that hides it to say so: who may (the
// logins named in the setting, now `configurado`, of the settings file `arquivo`, that also hold
// the right given in `ondeDireitos`, a menu path) and which of the two the login lacks. Nothing
// when it may. Throws db::DbError.
std::optional<Mensagem> motivoSemTroca(const QSqlDatabase& db, const QString& login, const QString& configurado,
                                       const QString& arquivo, const QString& ondeDireitos);
// The folder of the exchange files: the setting, else "troca" in the data folder.
QString pastaTroca(const ConfiguracaoLocal& c);
// Keeps `pasta` as the folder of the exchange files in the settings file `arquivo` (vortiga.ini when
// empty) unless it is the folder they give already; true when the setting was written.
bool guardaPastaTroca(const QString& pasta, const QString& arquivo = {});

} // namespace vortiga::troca
