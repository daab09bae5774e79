/*
 * Decides who may use the data exchange and where its files are kept. The setting's text becomes a
 * list of upper-case logins, and access needs both a place in that list and a right stored in
 * PERMISSAO. The refusal text starts from the same check, so the two cannot disagree. The folder
 * functions work on the local configuration and treat a blank folder as the default one.
 */
#include "exchange/Administracao.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "install/Configuracao.h"
#include "text/Enumeracao.h"

#include <QDir>

namespace vortiga::troca {

QStringList administradores(const QString& configurado)
{
    QStringList l;
    for (const QString& n : configurado.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!n.trimmed().isEmpty())
            l << n.trimmed().toUpper();
    return l;
}

bool ehAdministrador(const QSqlDatabase& db, const QString& login, const QString& configurado)
{
    const QString nome = login.trimmed().toUpper();
    // The list is checked first, so a blank or unnamed login is refused without a query.
    if (nome.isEmpty() || !administradores(configurado).contains(nome))
        return false;
    // The login as typed at any case: its rights are those of the stored login.
    return db::first(db,
                     QStringLiteral("SELECT 1 FROM PERMISSAO WHERE UPPER(LOGIN_USUARIO) = ? AND NOME_PROGRAMA = ? AND "
                                    "TIPO_PERMISSAO = 'T'"),
                     {nome, kProgramaAdministracao})
        .has_value();
}

std::optional<Mensagem> motivoSemTroca(const QSqlDatabase& db, const QString& login, const QString& configurado,
                                       const QString& arquivo, const QString& ondeDireitos)
{
    if (ehAdministrador(db, login, configurado))
        return std::nullopt;
    const QStringList logins = administradores(configurado);
    const Mensagem quem =
        Mensagem("A exportação e a importação de dados são só para os logins nomeados na configuração "
                 "utilitarios/administradores do arquivo %1 (agora: %2; vários logins vão entre aspas, separados por "
                 "\";\") que também têm o direito \"%3\" (%4).")
            .arg(QDir::toNativeSeparators(arquivo))
            .parte(logins.isEmpty() ? Mensagem("nenhum") : enumeracao(logins))
            .arg(kProgramaAdministracao)
            .arg(ondeDireitos);
    const QString nome = login.trimmed();
    // The access check has already failed here, so a login found in the list can only lack the
    // right. A blank login is never in the list and gets the second sentence.
    const Mensagem porque = logins.contains(nome.toUpper())
                                ? Mensagem("O login %1 está nessa configuração, mas não tem esse direito.").arg(nome)
                                : Mensagem("O login %1 não está nessa configuração.").arg(nome);
    return Mensagem("%1 %2").parte(quem).parte(porque);
}

QString pastaTroca(const ConfiguracaoLocal& c)
{
    return c.pastaTroca.trimmed().isEmpty() ? QDir(db::dataDir()).filePath(QStringLiteral("troca")) : c.pastaTroca;
}

bool guardaPastaTroca(const QString& pasta, const QString& arquivo)
{
    const QString ini = arquivo.isEmpty() ? arquivoConfiguracao() : arquivo;
    ConfiguracaoLocal c = carregaConfiguracaoLocal(ini);
    // Compares the folders in effect: choosing the default while the setting is blank writes
    // nothing, and "x/troca/" equals "x/troca".
    if (QDir::cleanPath(pastaTroca(c)) == QDir::cleanPath(pasta))
        return false;
    c.pastaTroca = pasta;
    gravaConfiguracaoLocal(c, ini);
    return true;
}

} // namespace vortiga::troca
