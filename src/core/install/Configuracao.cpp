/*
 * Reads and writes the workstation settings as an INI file through QSettings. Loading starts from
 * the defaults of ConfiguracaoLocal and replaces those the file holds, so a missing file or key is
 * no error. Both writers pass a small function to one shared routine, which sets the file's
 * permissions around the write. The key names appear once in the reader and again in the writers
 * and must stay identical.
 */
#include "install/Configuracao.h"

#include "db/Connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <functional>

namespace vortiga {

QString arquivoConfiguracao()
{
    return QDir(db::configDir()).filePath(QStringLiteral("vortiga.ini"));
}

// Each setting is read with the field's own default as fallback, so the defaults live only in the
// struct.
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
    // A language outside 0..2 falls back to 0, so a stored 7 is read as Portuguese.
    c.idioma = idioma >= 0 && idioma <= 2 ? idioma : 0;
    return c;
}

namespace {
// Writes the file through `escreve`, readable and writable by its owner only from the first byte
// written (and also when it was there before with wider rights): it holds the built-in login.
void gravaProtegido(const QString& arquivo, const std::function<void(QSettings&)>& escreve)
{
    // Used when the file is created and again on either side of the write.
    const QFileDevice::Permissions soDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    // The empty file is created first, with the narrow permissions, so that QSettings does not
    // create it with the default ones.
    if (!QFileInfo::exists(arquivo)) {
        QFile novo(arquivo);
        if (novo.open(QIODevice::WriteOnly, soDono))
            novo.close();
    }
    QFile::setPermissions(arquivo, soDono);
    {
        QSettings s(arquivo, QSettings::IniFormat);
        escreve(s);
        // The write must reach the disk before the permissions are set again below, because
        // QSettings may replace the file instead of rewriting it in place.
        s.sync();
    }
    QFile::setPermissions(arquivo, soDono);
}
} // namespace

void gravaIdiomaLocal(int idioma, const QString& arquivo)
{
    // The existence test matters for language 0: a missing file also loads as 0 and would
    // otherwise never be created.
    if (carregaConfiguracaoLocal(arquivo).idioma == idioma && QFileInfo::exists(arquivo))
        return;
    // Only this key is set; QSettings keeps the others already in the file.
    gravaProtegido(arquivo, [idioma](QSettings& s) { s.setValue(QStringLiteral("instalacao/idioma"), idioma); });
}

void gravaConfiguracaoLocal(const ConfiguracaoLocal& c, const QString& arquivo)
{
    // Every key is written, defaults included, so a caller who wants to change one value should
    // start from a loaded ConfiguracaoLocal.
    gravaProtegido(arquivo, [&c](QSettings& s) {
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
    });
}

} // namespace vortiga
