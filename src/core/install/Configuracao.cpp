#include "install/Configuracao.h"

#include "db/Connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    c.administradores = s.value(QStringLiteral("utilitarios/administradores"), c.administradores).toString();
    c.pastaTroca = s.value(QStringLiteral("troca/pasta"), c.pastaTroca).toString();
    const int idioma = s.value(QStringLiteral("instalacao/idioma"), c.idioma).toInt();
    c.idioma = idioma >= 0 && idioma <= 2 ? idioma : 0;
    return c;
}

namespace {
// The file readable and writable by its owner only, from the first byte written.
void protegeArquivo(const QString& arquivo)
{
    const QFileDevice::Permissions soDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    if (!QFileInfo::exists(arquivo)) {
        QFile novo(arquivo);
        if (novo.open(QIODevice::WriteOnly, soDono))
            novo.close();
    }
    QFile::setPermissions(arquivo, soDono);
}
} // namespace

void gravaIdiomaLocal(int idioma, const QString& arquivo)
{
    if (carregaConfiguracaoLocal(arquivo).idioma == idioma && QFileInfo::exists(arquivo))
        return;
    protegeArquivo(arquivo);
    {
        QSettings s(arquivo, QSettings::IniFormat);
        s.setValue(QStringLiteral("instalacao/idioma"), idioma);
        s.sync();
    }
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void gravaConfiguracaoLocal(const ConfiguracaoLocal& c, const QString& arquivo)
{
    // The file holds the built-in login: only its owner may read it, from the first byte written
    // and also when it was there before with wider rights.
    const QFileDevice::Permissions soDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    protegeArquivo(arquivo);
    {
        QSettings s(arquivo, QSettings::IniFormat);
        s.setValue(QStringLiteral("login/usuario"), c.usuarioPadrao);
        s.setValue(QStringLiteral("login/senha"), c.senhaPadrao);
        s.setValue(QStringLiteral("login/mostrar"), c.mostraLogin);
        s.setValue(QStringLiteral("pastas/base_local"), c.arquivoBaseLocal);
        s.setValue(QStringLiteral("pastas/ajuda"), c.arquivoAjuda);
        s.setValue(QStringLiteral("instalacao/nome"), c.nomeInstalacao);
        s.setValue(QStringLiteral("desenhos/exportar"), c.exportaDesenhos);
        s.setValue(QStringLiteral("utilitarios/administradores"), c.administradores);
        s.setValue(QStringLiteral("troca/pasta"), c.pastaTroca);
        s.setValue(QStringLiteral("instalacao/idioma"), c.idioma);
        s.sync();
    }
    QFile::setPermissions(arquivo, soDono);
}

} // namespace vortiga
