#include "install/Configuracao.h"

#include "db/Connection.h"

#include <QDir>
#include <QSettings>

namespace vortiga {

QString arquivoConfiguracao()
{
    return QDir(db::configDir()).filePath(QStringLiteral("vortiga.ini"));
}

ConfiguracaoLocal carregaConfiguracaoLocal(const QString& arquivo)
{
    ConfiguracaoLocal c;
    QSettings s(arquivo, QSettings::IniFormat);
    c.usuarioPadrao = s.value(QStringLiteral("login/usuario"), c.usuarioPadrao).toString();
    c.senhaPadrao = s.value(QStringLiteral("login/senha"), c.senhaPadrao).toString();
    c.mostraLogin = s.value(QStringLiteral("login/mostrar"), c.mostraLogin).toString();
    c.arquivoBaseLocal = s.value(QStringLiteral("pastas/base_local"), c.arquivoBaseLocal).toString();
    c.arquivoAjuda = s.value(QStringLiteral("pastas/ajuda"), c.arquivoAjuda).toString();
    c.nomeInstalacao = s.value(QStringLiteral("instalacao/nome"), c.nomeInstalacao).toString();
    c.exportaDesenhos = s.value(QStringLiteral("desenhos/exportar"), c.exportaDesenhos).toString();
    return c;
}

void gravaConfiguracaoLocal(const ConfiguracaoLocal& c, const QString& arquivo)
{
    QSettings s(arquivo, QSettings::IniFormat);
    s.setValue(QStringLiteral("login/usuario"), c.usuarioPadrao);
    s.setValue(QStringLiteral("login/senha"), c.senhaPadrao);
    s.setValue(QStringLiteral("login/mostrar"), c.mostraLogin);
    s.setValue(QStringLiteral("pastas/base_local"), c.arquivoBaseLocal);
    s.setValue(QStringLiteral("pastas/ajuda"), c.arquivoAjuda);
    s.setValue(QStringLiteral("instalacao/nome"), c.nomeInstalacao);
    s.setValue(QStringLiteral("desenhos/exportar"), c.exportaDesenhos);
}

} // namespace vortiga
