#include "install/Instalacao.h"

#include "db/Sql.h"
#include "units/Unidades.h"

#include <QFileInfo>
#include <QSqlRecord>

namespace vortiga {

namespace {
Instalacao daLinha(const QSqlRecord& r)
{
    Instalacao inst;
    inst.existe = true;
    inst.nomeFantasia = db::text(r, QStringLiteral("NOME_FANTASIA"));
    // The language is kept in one byte.
    inst.idioma = static_cast<quint8>(r.value(QStringLiteral("IDIOMA")).toInt());
    inst.padraoUnitario = db::text(r, QStringLiteral("PADRAO_UNITARIO"));
    inst.moedaPadrao = db::text(r, QStringLiteral("MOEDA_PADRAO"));
    inst.pastaRtf = db::text(r, QStringLiteral("PASTA_RTF"));
    inst.pastaRtfEst = db::text(r, QStringLiteral("PASTA_RTF_EST"));
    return inst;
}
} // namespace

db::Pedido pedidoInstalacao(const QString& nome)
{
    return {QStringLiteral("SELECT * FROM INSTALACAO WHERE NOME_FANTASIA IN (?, ?)"), {nome, QStringLiteral("WQB")}};
}

Instalacao instalacaoLida(const std::vector<QSqlRecord>& linhas, const QString& nome)
{
    // The row of the name; else the maker's.
    const QSqlRecord* doFabricante = nullptr;
    for (const QSqlRecord& r : linhas) {
        if (db::text(r, QStringLiteral("NOME_FANTASIA")) == nome)
            return daLinha(r);
        if (!doFabricante)
            doFabricante = &r;
    }
    return doFabricante ? daLinha(*doFabricante) : Instalacao{};
}

Instalacao instalacaoLida(QSqlQuery& q, const QString& nome)
{
    std::vector<QSqlRecord> linhas;
    while (q.next())
        linhas.push_back(q.record());
    return instalacaoLida(linhas, nome);
}

Instalacao carregaInstalacao(const QSqlDatabase& db, const QString& nome)
{
    const db::Pedido p = pedidoInstalacao(nome);
    QSqlQuery q = db::exec(db, p.sql, p.valores);
    return instalacaoLida(q, nome);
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
