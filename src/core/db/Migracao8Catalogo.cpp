// Schema version 8: the catalogue holds every column the line save reads, and text widths agree
// between the tables and with the fields that feed them.
//
// - CONSTRUTIVOS: the stages column is NUM_ESTAGIOS_CON, as every reader names it (databases made
//   before this version call it NUMERO_ESTAGIOS). The columns VAZAO_MINIMA (minimum continuous
//   flow, % of the flow at the end of the curve), SENTIDO_ROTACAO ("H" clockwise, "A"
//   anticlockwise), SUBMERGENCIA_MIN (mm), COMPRIM_TOTAL_CON (mm) and DIAM_MIN_POCO (mm, text) are
//   added when missing; only the columns added here get the demo values.
// - BOMBA_SYMIX (MODELO, TAMANHO, COMB_MATL, ROSCADA_FLANGEADA, FASES_MOTOR, FREQUENCIA_MOTOR,
//   VOLTAGEM_MOTOR, POTENCIA_MOTOR, ROTACAO_MOTOR, COD_SYMIX_BOMBA): the item codes of the pumps;
//   created when missing, with a demo code for every size and material combination.
// - The series "TORVEGOLT FENDRIX" is a submersible series (family "B"), as the line save, the
//   scope forms and the data sheets treat it; earlier demo catalogues listed it as "H". Its demo
//   description, text and nozzle positions follow, where they are still the old demo ones.
// - Text widths: the unit standard of a proposal as wide as PADROES_UNITARIOS names it (30); the
//   coordinator and estimator codes of proposals and contacts as wide as the users' codes (20),
//   COORDENADOR's own included; the contact's position of a proposal, which the designer's project
//   fills with its 18-character telephone, as wide as CONTATO.CARGO (30). The server changes the
//   column types; the embedded database, which keeps the declared types in the table's statement,
//   makes those tables anew with the same rows and indexes.
#include "db/Connection.h"
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <utility>
#include <vector>

namespace vortiga::db {

namespace {

using apoio::alteraLarguras;

const QString kConstrutivos = QStringLiteral("CONSTRUTIVOS");
const QString kFendrix = QStringLiteral("TORVEGOLT FENDRIX");

bool temColuna(const QSqlDatabase& db, const QString& tabela, const QString& coluna)
{
    return tableRecord(db, tabela).indexOf(coluna) >= 0;
}

void colunaEstagios(const QSqlDatabase& db)
{
    if (temColuna(db, kConstrutivos, QStringLiteral("NUMERO_ESTAGIOS")) &&
        !temColuna(db, kConstrutivos, QStringLiteral("NUM_ESTAGIOS_CON")))
        exec(db, QStringLiteral("ALTER TABLE CONSTRUTIVOS RENAME COLUMN NUMERO_ESTAGIOS TO NUM_ESTAGIOS_CON"));
}

// The old demo texts of the series, replaced only where they still stand.
const char* const kDescricaoFendrixAntiga = "Bomba centrífuga compacta bipartida com rotor fixo";
const char* const kTextoFendrixAntigo =
    "Carcaça bipartida de fácil manutenção, rotor fechado fixo, flanges ANSI B16.1 125#. "
    "Para circulação de água em ar condicionado, combate a incêndio e uso industrial geral. "
    "Vazões até 120 m³/h.";

void fendrixSubmersivel(const QSqlDatabase& db)
{
    if (!tableExists(db, QStringLiteral("MODELO_BOMBAS")))
        return;
    const QString antiga = QString::fromUtf8(kDescricaoFendrixAntiga);
    const QString nova = QString::fromUtf8(apoio::kDescricaoTorvegoltFendrix);
    exec(db, QStringLiteral("UPDATE MODELO_BOMBAS SET DESCRICAO = ? WHERE MODELO = ? AND DESCRICAO = ?"),
         {nova, kFendrix, antiga});
    exec(db, QStringLiteral("UPDATE MODELO_BOMBAS SET TIPO_DATASHEET = 'B' WHERE MODELO = ? AND TIPO_DATASHEET = 'H'"),
         {kFendrix});
    if (tableExists(db, QStringLiteral("MODELO_BOMBAS_MEMO"))) {
        const QString separador = QStringLiteral(".\n\n");
        exec(db, QStringLiteral("UPDATE MODELO_BOMBAS_MEMO SET BLOB_MEMO = ? WHERE MODELO = ? AND BLOB_MEMO = ?"),
             {nova + separador + QString::fromUtf8(apoio::kTextoTorvegoltFendrix), kFendrix,
              antiga + separador + QString::fromUtf8(kTextoFendrixAntigo)});
    }
    // The nozzles of a submersible pump: discharge upwards (the horizontal split case's were sideways).
    if (temColuna(db, kConstrutivos, QStringLiteral("FLANGE_SUCCAO_POSICAO_CON")))
        exec(db,
             QStringLiteral("UPDATE CONSTRUTIVOS SET FLANGE_SUCCAO_POSICAO_CON = ?, FLANGE_DESCARGA_POSICAO_CON = ? "
                            "WHERE MODELO = ? AND FLANGE_SUCCAO_POSICAO_CON = ? AND FLANGE_DESCARGA_POSICAO_CON = ?"),
             {QStringLiteral("Horiz. a Direita"), QStringLiteral("Vertical"), kFendrix, QStringLiteral("Horiz.a Esq."),
              QStringLiteral("Horiz. a Direita")});
}

// The construction columns of the line save that the table lacks, added; returns those added.
QStringList colunasLinha(const QSqlDatabase& db)
{
    const std::pair<const char*, const char*> colunas[] = {
        {"VAZAO_MINIMA", "DOUBLE PRECISION"}, {"SENTIDO_ROTACAO", "VARCHAR(1)"}, {"SUBMERGENCIA_MIN", "DOUBLE PRECISION"},
        {"COMPRIM_TOTAL_CON", "INTEGER"},     {"DIAM_MIN_POCO", "VARCHAR(10)"},
    };
    QStringList novas;
    for (const auto& [nome, tipo] : colunas) {
        const QString coluna = QString::fromLatin1(nome);
        if (temColuna(db, kConstrutivos, coluna))
            continue;
        exec(db, QStringLiteral("ALTER TABLE CONSTRUTIVOS ADD COLUMN %1 %2").arg(coluna, QLatin1String(tipo)));
        novas << coluna;
    }
    return novas;
}

void codigosBomba(const QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    if (criaTabela(db, QStringLiteral("BOMBA_SYMIX"),
                   QStringLiteral("CREATE TABLE BOMBA_SYMIX (MODELO VARCHAR(20) NOT NULL, TAMANHO VARCHAR(15) NOT NULL, "
                                  "COMB_MATL VARCHAR(10) NOT NULL, ROSCADA_FLANGEADA VARCHAR(1), FASES_MOTOR VARCHAR(1), "
                                  "FREQUENCIA_MOTOR VARCHAR(2), VOLTAGEM_MOTOR VARCHAR(10), POTENCIA_MOTOR DOUBLE PRECISION, "
                                  "ROTACAO_MOTOR INTEGER, COD_SYMIX_BOMBA VARCHAR(20))"))) {
        exec(db, QStringLiteral("CREATE INDEX BOMBA_SYMIX_BOMBA ON BOMBA_SYMIX (MODELO, TAMANHO, COMB_MATL)"));
        carga(opcoes).codigosBomba(db);
    }
}

void larguras(const QSqlDatabase& db)
{
    const int codigo = 20; // USUARIO.COD_USUARIO: the codes of the sales staff are the users' codes
    alteraLarguras(db, QStringLiteral("PROPOSTA"),
                   {{QStringLiteral("NOME_PADRAO_UNITARIO"), 30},
                    {QStringLiteral("COD_COORDENADOR"), codigo},
                    {QStringLiteral("COD_ORCAMENTISTA"), codigo},
                    {QStringLiteral("CARGO_CONTATO"), 30}});
    alteraLarguras(db, QStringLiteral("CONTATO"),
                   {{QStringLiteral("COORDENADOR1"), codigo},
                    {QStringLiteral("COORDENADOR2"), codigo},
                    {QStringLiteral("COORDENADOR3"), codigo}});
    alteraLarguras(db, QStringLiteral("COORDENADOR"), {{QStringLiteral("COD_COORDENADOR"), codigo}});
    alteraLarguras(db, QStringLiteral("USUARIO"), {{QStringLiteral("COD_USUARIO"), codigo}});
}

} // namespace

namespace apoio {

// New widths of text columns, kept when a column is wider already or the table lacks it. The
// embedded database, which keeps the declared types in the table's statement, makes the table anew.
void alteraLarguras(const QSqlDatabase& db, const QString& tabela, const std::vector<std::pair<QString, int>>& larguras)
{
    if (!tableExists(db, tabela))
        return;
    const QSqlRecord r = tableRecord(db, tabela);
    if (isServer(db)) {
        for (const auto& [coluna, largura] : larguras)
            if (r.indexOf(coluna) >= 0 && r.field(coluna).length() < largura)
                exec(db, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE VARCHAR(%3)").arg(tabela, coluna).arg(largura));
        return;
    }
    const auto criacao = first(db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND UPPER(name) = ?"),
                               {tabela.toUpper()});
    if (!criacao)
        return;
    const QString nome = criacao->value(0).toString();
    QString ddl = criacao->value(1).toString();
    bool mudou = false;
    for (const auto& [coluna, largura] : larguras) {
        const QRegularExpression tipo(QStringLiteral("\\b%1\\s+VARCHAR\\s*\\(\\s*(\\d+)\\s*\\)").arg(coluna),
                                      QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = tipo.match(ddl);
        if (!m.hasMatch() || m.captured(1).toInt() >= largura)
            continue;
        ddl.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("%1 VARCHAR(%2)").arg(coluna).arg(largura));
        mudou = true;
    }
    if (!mudou)
        return;
    QStringList indices;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND "
                                              "sql IS NOT NULL"),
                           {nome});
        while (q.next())
            indices << q.value(0).toString();
    }
    const QString nova = nome + QStringLiteral("_LARGURAS");
    const QRegularExpression cabecalho(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\"?)%1\\1").arg(QRegularExpression::escape(nome)),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = cabecalho.match(ddl);
    if (!m.hasMatch())
        throw DbError(QStringLiteral("A tabela %1 não pôde ser atualizada.").arg(nome));
    ddl.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("CREATE TABLE ") + nova);
    exec(db, ddl);
    exec(db, QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(nova, nome));
    exec(db, QStringLiteral("DROP TABLE %1").arg(nome));
    exec(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(nova, nome));
    for (const QString& indice : std::as_const(indices))
        exec(db, indice);
}

} // namespace apoio

void migracao8Catalogo(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    if (tableExists(db, kConstrutivos)) {
        colunaEstagios(db);
        fendrixSubmersivel(db);
        carga(opcoes).construtivosLinha(db, colunasLinha(db));
        codigosBomba(db, opcoes);
    }
    larguras(db);
}

} // namespace vortiga::db
