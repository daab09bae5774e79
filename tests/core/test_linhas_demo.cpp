// A new database holds exactly the recorded rows: every table, every column and every row of the
// demo database, read in a fixed order and reduced to one digest per table, against the digests
// of linhas_demo.tsv (one line per backend and table: backend, table, rows, SHA-1).
//
// Values that depend on the day the database is created, or on the machine, are replaced by a
// mark before the digest, so that the digests hold on any day and any machine:
// - dates ("<data>") and proposal numbers ("<numero>" and the division): the demo proposals are
//   spread over this month and the months before it, numbered from each year's counters;
// - password hashes (salted anew each time), the test's data folder and, on the server, the
//   database user who created the schema.
// Left out (foraDoDigest): the tables whose rows follow from the year and month of the day
// (DIV_VENDAS: the divisions of this year and the last with their counters; OBJETIVO_VENDAS and
// PLANO_VENDAS: objectives and plans of the years the demo proposals fall in), and the dictionary
// (DICIONARIO, its hash in SCHEMA_VERSAO), which is the program's text rather than rows of the demo.
//
// When the demo rows change on purpose, the failure lists every table's new line for the file.
// Both databases give the same digest for every table but three: USUARIO and PERMISSAO (the
// built-in user is the server's database user) and PROJETO_USUARIO (the embedded database's
// built-in user has its scratch row).
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QCryptographicHash>
#include <stdexcept>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <gtest/gtest.h>

#include <algorithm>

using namespace vortiga;
using teste::BancoTeste;

namespace {

// The columns left out of the digest, by table; a table without columns is left out whole.
const QMap<QString, QStringList>& foraDoDigest()
{
    static const QMap<QString, QStringList> m = {
        {QStringLiteral("DICIONARIO"), {}},
        {QStringLiteral("DIV_VENDAS"), {}},
        {QStringLiteral("OBJETIVO_VENDAS"), {}},
        {QStringLiteral("PLANO_VENDAS"), {}},
        {QStringLiteral("SCHEMA_VERSAO"), {QStringLiteral("DICIONARIO")}},
        // Computed from COMPONENTE; the embedded database's driver does not list computed columns.
        {QStringLiteral("PERDA_CARGA_WQB"), {QStringLiteral("TIPO_COMPONENTE")}},
    };
    return m;
}

struct Marcas {
    QString pasta;
    QString login; // empty on SQLite
};

QString textoDe(const QVariant& v, const Marcas& m)
{
    if (v.isNull())
        return QStringLiteral("<nulo>");
    switch (v.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return QStringLiteral("<data>");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray().toHex());
    default:
        break;
    }
    QString t = v.toString();
    static const QRegularExpression data(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([T ][0-9:.]+)?$"));
    if (data.match(t).hasMatch())
        return QStringLiteral("<data>");
    if (t.startsWith(QLatin1String("pbkdf2-sha256$")))
        return QStringLiteral("<hash>");
    if (!m.pasta.isEmpty())
        t.replace(m.pasta, QStringLiteral("<pasta>"));
    if (!m.login.isEmpty() && t == m.login)
        return QStringLiteral("<login>");
    // A proposal number: year digit and month, division, counter ("612SE00042").
    static const QRegularExpression numero(QStringLiteral("\\b\\d(0[1-9]|1[0-2])([A-Z]{2})\\d{5}\\b"));
    t.replace(numero, QStringLiteral("<numero>\\2"));
    return t;
}

// backend + tab + table -> rows + tab + digest
QMap<QString, QString> digests(const QSqlDatabase& d, const std::string& backend, const Marcas& marcas)
{
    QMap<QString, QString> r;
    // Upper-case name -> the name the database gives (PostgreSQL keeps unquoted names in lower
    // case, and its driver finds the columns only under that name).
    QMap<QString, QString> tabelas;
    for (const QString& t : d.tables(QSql::Tables))
        tabelas.insert(t.toUpper(), t);
    for (auto it = tabelas.cbegin(); it != tabelas.cend(); ++it) {
        const QString& tabela = it.key();
        const QStringList fora = foraDoDigest().value(tabela);
        if (foraDoDigest().contains(tabela) && fora.isEmpty())
            continue;
        const QSqlRecord rec = d.record(it.value());
        if (rec.isEmpty())
            throw std::runtime_error("no columns found for table " + tabela.toStdString());
        QStringList colunas;
        for (int i = 0; i < rec.count(); ++i) {
            const QString c = rec.fieldName(i).toUpper();
            if (!fora.contains(c))
                colunas << c;
        }
        colunas.sort();
        QStringList linhas;
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT %1 FROM %2").arg(colunas.join(QStringLiteral(", ")), tabela));
        while (q.next()) {
            QStringList valores;
            for (int i = 0; i < colunas.size(); ++i)
                valores << textoDe(q.value(i), marcas);
            linhas << valores.join(QLatin1Char('\x1f'));
        }
        std::sort(linhas.begin(), linhas.end());
        QCryptographicHash h(QCryptographicHash::Sha1);
        h.addData(colunas.join(QLatin1Char('\x1f')).toUtf8());
        for (const QString& l : std::as_const(linhas)) {
            h.addData(QByteArrayView("\n"));
            h.addData(l.toUtf8());
        }
        r.insert(QString::fromStdString(backend) + QLatin1Char('\t') + tabela,
                 QString::number(linhas.size()) + QLatin1Char('\t') + QString::fromLatin1(h.result().toHex()));
    }
    return r;
}

QMap<QString, QString> gravados(const std::string& backend)
{
    QMap<QString, QString> r;
    QFile f(QStringLiteral(VORTIGA_TESTS_DIR "/core/linhas_demo.tsv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return r;
    QTextStream in(&f);
    const QString prefixo = QString::fromStdString(backend) + QLatin1Char('\t');
    while (!in.atEnd()) {
        const QString l = in.readLine();
        if (!l.startsWith(prefixo))
            continue;
        const QStringList c = l.split(QLatin1Char('\t'));
        if (c.size() == 4)
            r.insert(c[0] + QLatin1Char('\t') + c[1], c[2] + QLatin1Char('\t') + c[3]);
    }
    return r;
}

class LinhasDemo : public teste::TesteBanco {};

TEST_P(LinhasDemo, BancoNovoTemAsLinhasGravadas)
{
    BancoTeste b(GetParam());
    Marcas marcas{b.pasta(), b.config().isServer() ? b.login() : QString()};
    const QMap<QString, QString> atuais = digests(b.db(), GetParam(), marcas);
    const QMap<QString, QString> esperados = gravados(GetParam());
    EXPECT_FALSE(esperados.isEmpty()) << "linhas_demo.tsv has no line for " << GetParam();
    QStringList diferentes;
    for (auto it = esperados.cbegin(); it != esperados.cend(); ++it)
        if (atuais.value(it.key()) != it.value())
            diferentes << it.key().section(QLatin1Char('\t'), 1);
    for (auto it = atuais.cbegin(); it != atuais.cend(); ++it)
        if (!esperados.contains(it.key()))
            diferentes << it.key().section(QLatin1Char('\t'), 1);
    if (!diferentes.isEmpty()) {
        QString novas;
        for (auto it = atuais.cbegin(); it != atuais.cend(); ++it)
            novas += it.key() + QLatin1Char('\t') + it.value() + QLatin1Char('\n');
        ADD_FAILURE() << "tables whose rows differ: " << diferentes.join(QStringLiteral(", ")).toStdString()
                      << "\nthe lines of this database:\n"
                      << novas.toStdString();
    }
}

// The nozzle diameters of the demo lines are plain millimetres (or inches with their mark): the
// documents print them beside "mm", never as the catalogue's "80m".
TEST_P(LinhasDemo, BocaisDasLinhasEmMilimetros)
{
    BancoTeste b(GetParam());
    const std::pair<const char*, const char*> colunas[] = {
        {"HORIZONTAL", "FLANGE_SUCCAO_DIAM_HOR"},      {"HORIZONTAL", "FLANGE_DESCARGA_DIAM_HOR"},
        {"VERTICAIS", "FLANGE_SUC_DIA_VER"},           {"VERTICAIS", "FLANGE_DESC_DIA_VER"},
        {"SUBMERSIVEL", "FLANGE_BOMBA_DIAM_SUBVEL"},   {"SUBMERSIVEL", "FLANGE_CURVA_DIAM_SUBVEL"},
        {"SUBMERSA", "DIAM_BOCA_ROSQUEADA_SUBSA"},
    };
    const QRegularExpression valido(QStringLiteral("^(\\d+|[0-9 /]+\"|)$"));
    int lidos = 0;
    for (const auto& [tabela, coluna] : colunas) {
        QSqlQuery q = db::exec(b.db(), QStringLiteral("SELECT NUM_PROPOSTA, LINHA_PROPOSTA, %1 FROM %2")
                                           .arg(QLatin1String(coluna), QLatin1String(tabela)));
        while (q.next()) {
            const QString v = q.value(2).toString().trimmed();
            lidos += v.isEmpty() ? 0 : 1;
            EXPECT_TRUE(valido.match(v).hasMatch()) << tabela << "." << coluna << " of " << q.value(0).toString().toStdString()
                                                    << " / " << q.value(1).toString().toStdString() << ": \""
                                                    << v.toStdString() << "\"";
        }
    }
    EXPECT_GT(lidos, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, LinhasDemo, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
