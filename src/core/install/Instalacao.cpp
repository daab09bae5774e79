#include "install/Instalacao.h"

#include "db/Sql.h"
#include "units/Unidades.h"

#include <QFileInfo>

namespace vortiga {

static Instalacao le(const QSqlDatabase& db, const QString& nome)
{
    Instalacao inst;
    const auto r = db::first(db, QStringLiteral("SELECT * FROM INSTALACAO WHERE NOME_FANTASIA = ?"), {nome});
    if (!r)
        return inst;
    inst.existe = true;
    inst.nomeFantasia = db::text(r, QStringLiteral("NOME_FANTASIA"));
    // The language is kept in one byte.
    inst.idioma = static_cast<quint8>(r->value(QStringLiteral("IDIOMA")).toInt());
    inst.padraoUnitario = db::text(r, QStringLiteral("PADRAO_UNITARIO"));
    inst.moedaPadrao = db::text(r, QStringLiteral("MOEDA_PADRAO"));
    inst.pastaRtf = db::text(r, QStringLiteral("PASTA_RTF"));
    inst.pastaRtfEst = db::text(r, QStringLiteral("PASTA_RTF_EST"));
    return inst;
}

Instalacao carregaInstalacao(const QSqlDatabase& db, const QString& nome)
{
    Instalacao inst = le(db, nome);
    if (!inst.existe && nome != QLatin1String("WQB"))
        inst = le(db, QStringLiteral("WQB"));
    return inst;
}

QString linhaInstalacao(const QSqlDatabase& db, const QString& nome)
{
    const QString sql = QStringLiteral("SELECT NOME_FANTASIA FROM INSTALACAO WHERE NOME_FANTASIA = ?");
    if (db::first(db, sql, {nome}))
        return nome;
    if (nome != QLatin1String("WQB") && db::first(db, sql, {QStringLiteral("WQB")}))
        return QStringLiteral("WQB");
    return QString();
}

QString escolhePastaRtf(const Instalacao& inst, const QString& tipoBanco, const QString& arquivoBaseLocal)
{
    if (tipoBanco != QLatin1String("Access"))
        return inst.pastaRtf;
    return QFileInfo::exists(arquivoBaseLocal) ? inst.pastaRtf : inst.pastaRtfEst;
}

ResultadoConfiguracao gravaConfiguracao(const QSqlDatabase& db, int idioma, const QString& padraoUnitario,
                                        const QString& nome)
{
    if (padraoUnitario.trimmed().isEmpty())
        return ResultadoConfiguracao::PadraoVazio;
    const QString linha = linhaInstalacao(db, nome);
    if (linha.isEmpty())
        return ResultadoConfiguracao::SemInstalacao;
    QSqlQuery q = db::exec(db, QStringLiteral("UPDATE INSTALACAO SET IDIOMA = ?, PADRAO_UNITARIO = ? WHERE NOME_FANTASIA = ?"),
                           {idioma, padraoUnitario, linha});
    // A row deleted meanwhile is a row that does not exist.
    return q.numRowsAffected() > 0 ? ResultadoConfiguracao::Gravada : ResultadoConfiguracao::SemInstalacao;
}

Mensagem avisoConfiguracaoGravada(const Instalacao& antes, int idioma, const QString& padraoUnitario)
{
    const bool novoIdioma = antes.idioma != idioma;
    const bool novoPadrao = antes.padraoUnitario != padraoUnitario;
    if (novoIdioma && novoPadrao)
        return Mensagem("Configuração gravada. O programa será encerrado; o novo idioma e o padrão unitário %1 valem a partir "
                        "da próxima abertura.")
            .arg(padraoUnitario);
    if (novoPadrao)
        return Mensagem("Configuração gravada. O programa será encerrado; o padrão unitário %1 vale a partir da próxima "
                        "abertura.")
            .arg(padraoUnitario);
    if (novoIdioma)
        return Mensagem("Configuração gravada. O programa será encerrado; o novo idioma vale a partir da próxima abertura.");
    return Mensagem("Nada mudou na configuração. O programa será encerrado.");
}

QStringList nomesPadroesUnitarios(const QSqlDatabase& db)
{
    return nomesDosPadroes(db);
}

} // namespace vortiga
