/*
 * Reads the INSTALACAO row that applies to a name, falling back to the row "WQB", and saves the
 * language and unit standard back to it. Reading has two forms: a plain one for the session, and
 * one for the settings form that also keeps the row as it was read. That kept reading is handed to
 * gravaConfiguracao, which compares it with the row as it stands inside the transaction and writes
 * the changed fields alone. Both forms turn a row into an Instalacao through the same helper.
 */
#include "install/Instalacao.h"

#include "db/Sql.h"
#include "units/Unidades.h"

#include <QFileInfo>
#include <QSqlRecord>

namespace vortiga {

namespace {
// Being called at all means that a row was found, hence existe is set here and stays false in a
// default record. The language is narrowed to a byte: 257 would become 1.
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
    // When nome is itself "WQB" both values are equal and the statement still gives that one row.
    return {QStringLiteral("SELECT * FROM INSTALACAO WHERE NOME_FANTASIA IN (?, ?)"), {nome, QStringLiteral("WQB")}};
}

// The rows may come in either order: an exact match returns at once, and the other row is only
// remembered until the loop ends.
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

// Same preference as instalacaoLida, but it yields the name of the row. The second query is
// skipped when nome is already "WQB".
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
    // Outside Access the local file is not looked for at all.
    if (tipoBanco != QLatin1String("Access"))
        return inst.pastaRtf;
    return QFileInfo::exists(arquivoBaseLocal) ? inst.pastaRtf : inst.pastaRtfEst;
}

namespace {

const QStringList kChaveInstalacao{QStringLiteral("NOME_FANTASIA")};

db::Pedido pedidoLinhaInstalacao(const QString& linha)
{
    return {QStringLiteral("SELECT * FROM INSTALACAO WHERE NOME_FANTASIA = ?"), {linha}};
}

} // namespace

InstalacaoLida leInstalacaoLida(const QSqlDatabase& db, const QString& nome)
{
    const QString linha = linhaInstalacao(db, nome);
    InstalacaoLida l;
    // With neither row present, the request still carries nome, because gravaConfiguracao takes
    // the row name from this reading.
    l.lido = db::leRegistro(db, pedidoLinhaInstalacao(linha.isEmpty() ? nome : linha), kChaveInstalacao,
                            [&](const QSqlRecord& r) { l.instalacao = daLinha(r); });
    return l;
}

db::RegistroLido instalacaoNaoLida(const QString& nome)
{
    return {pedidoLinhaInstalacao(nome), kChaveInstalacao, {}};
}

ResultadoConfiguracao gravaConfiguracao(const QSqlDatabase& db, int idioma, const QString& padraoUnitario,
                                        const db::RegistroLido& lido)
{
    if (padraoUnitario.trimmed().isEmpty())
        return ResultadoConfiguracao::PadraoVazio;
    // The row the form read, and no other.
    const QString linha = lido.leitura.valores.value(0).toString();
    // The first value of the kept request is the row name, so a reading that fell back to "WQB"
    // also saves to "WQB".
    const db::Pedido p = pedidoLinhaInstalacao(linha);
    const Mensagem nome = Mensagem("a configuração da instalação \"%1\"").arg(linha);
    db::Transaction t(db);
    db::RetratoLinhas agora;
    db::retrata(agora, db, p.sql, p.valores, kChaveInstalacao, {}, true);
    // Absent both then and now is a plain result; absent on one side only is a conflict and goes
    // to the refusal below, on which the two begin() accesses after it rely.
    if (!lido.existe() && agora.empty())
        return ResultadoConfiguracao::SemInstalacao;
    if (!lido.existe() || agora.empty())
        db::exigeRegistro(db, lido, p, nome); // added or deleted since the reading: refused
    // Field by field: what the form changed is written, unless another save changed it too.
    const QString lidoTexto = lido.linhas.begin()->second;
    const QString agoraTexto = agora.begin()->second;
    const auto idiomaDe = [](const QString& texto) {
        return static_cast<quint8>(db::valorRetratado(texto, QStringLiteral("IDIOMA")).toInt());
    };
    const QString padraoLido = db::valorRetratado(lidoTexto, QStringLiteral("PADRAO_UNITARIO"));
    const bool novoIdioma = static_cast<quint8>(idioma) != idiomaDe(lidoTexto);
    const bool novoPadrao = padraoUnitario.trimmed() != padraoLido;
    // Example: the form read language 0 and sets 2. If another save changed only the unit
    // standard, IDIOMA alone is written and that standard is kept. If another save changed the
    // language, this one is refused, even when both chose 2.
    if ((novoIdioma && idiomaDe(agoraTexto) != idiomaDe(lidoTexto)) ||
        (novoPadrao && db::valorRetratado(agoraTexto, QStringLiteral("PADRAO_UNITARIO")) != padraoLido))
        db::exigeRegistro(db, lido, p, nome); // the row differs from the reading: refused
    QStringList colunas;
    QVariantList valores;
    if (novoIdioma) {
        colunas << QStringLiteral("IDIOMA = ?");
        valores << idioma;
    }
    if (novoPadrao) {
        colunas << QStringLiteral("PADRAO_UNITARIO = ?");
        valores << padraoUnitario;
    }
    // Values are bound by position, so the row name goes last, after the values of the SET list.
    // With nothing changed no UPDATE is sent, yet the result is still Gravada.
    if (!colunas.isEmpty()) {
        valores << linha;
        db::exec(db, QStringLiteral("UPDATE INSTALACAO SET %1 WHERE NOME_FANTASIA = ?").arg(colunas.join(QStringLiteral(", "))),
                 valores);
    }
    t.commit();
    return ResultadoConfiguracao::Gravada;
}

Mensagem avisoConfiguracaoGravada(const Instalacao& antes, int idioma, const QString& padraoUnitario)
{
    const bool novoIdioma = antes.idioma != idioma;
    const bool novoPadrao = antes.padraoUnitario != padraoUnitario;
    // The combined case has to be tested first, or one of the single messages below would hide the
    // other change.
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
