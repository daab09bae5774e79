// The exchange files: names, chunks, line layout, value texts, the Windows-1252 codec, and the round
// trip of whole proposals between two databases.
#include "db/Sql.h"
#include "exchange/Cp1252.h"
#include "exchange/FormatoTroca.h"
#include "exchange/Troca.h"
#include "proposals/GeradorPropostas.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::troca;

namespace {

// A missing file gives a marker text, so that a comparison with an empty QByteArray tells "written
// but empty" from "not written".
QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

} // namespace

TEST(TrocaFormato, TabelasPalavrasLimitesEColunas)
{
    // The order of the list is part of what is checked: casos[i] is compared with t[i], so a table
    // moved to another place fails. The size is asserted first because the loop indexes casos by
    // it.
    const std::vector<TabelaTroca>& t = tabelasTroca();
    ASSERT_EQ(t.size(), 15u);
    // numero is the position of the proposal number in the line: 0, except in the two SIMPLES
    // tables, where a type comes first. segunda and terceira pin the next two columns, because
    // line and version do not come in the same order in every table.
    const struct {
        const char* tabela;
        const char* palavra;
        int limite, valores, numero;
        const char *segunda, *terceira;
    } casos[] = {
        {"PROPOSTA", "Proposta", 150, 40, 0, "VERSAO_PROPOSTA", "DATA_CONSULTA"},
        {"LINHA_PROPOSTA", "Linha_Proposta", 200, 67, 0, "VERSAO_PROPOSTA", "LINHA_PROPOSTA"},
        {"HORIZONTAL", "Horizontal", 200, 41, 0, "LINHA_PROPOSTA", "VERSAO_PROPOSTA"},
        {"VERTICAIS", "Verticais", 100, 65, 0, "LINHA_PROPOSTA", "VERSAO_PROPOSTA"},
        {"SUBMERSA", "Submersa", 100, 29, 0, "LINHA_PROPOSTA", "VERSAO_PROPOSTA"},
        {"SUBMERSIVEL", "Submersivel", 100, 36, 0, "VERSAO_PROPOSTA", "LINHA_PROPOSTA"},
        {"POLPA", "Polpa", 100, 50, 0, "VERSAO_PROPOSTA", "LINHA_PROPOSTA"},
        {"SOBRESSALENTES", "Sobressalentes", 500, 12, 0, "VERSAO_PROPOSTA", "LINHA_PROPOSTA"},
        {"ACESSORIO_LIN_PROPOSTA", "Acessorio_Lin_Proposta", 400, 26, 0, "LINHA_PROPOSTA", "VERSAO_PROPOSTA"},
        {"SIMPLES_DESENHO", "Simples_Desenho", 800, 5, 1, "NUM_PROPOSTA", "VERSAO_PROPOSTA"},
        {"SIMPLES_PCQ", "Simples_Pcq", 100, 6, 1, "NUM_PROPOSTA", "VERSAO_PROPOSTA"},
        {"PERDA_CARGA", "Perda_Carga", 100, 8, 0, "VERSAO_PROPOSTA", "LINHA_PROPOSTA"},
        {"CURVA_PERDA_CARGA", "Curva_Perda_Carga", 100, 6, 0, "VERSAO_PROPOSTA", "LINHA_PROPOSTA"},
        {"PERDA_CARGA_FORMULA", "Perda_Carga_Formula", 100, 4, 0, "VERSAO_PROPOSTA", "LINHA_PROPOSTA"},
        {"PERDA_CARGA_COMPONENTES", "Perda_Carga_Componentes", 100, 10, 0, "VERSAO_PROPOSTA", "LINHA_PROPOSTA"},
    };
    for (size_t i = 0; i < t.size(); ++i) {
        const auto& c = casos[i];
        EXPECT_EQ(t[i].tabela, c.tabela);
        EXPECT_EQ(t[i].palavra, c.palavra);
        EXPECT_EQ(t[i].limite, c.limite) << c.tabela;
        EXPECT_EQ(t[i].valores(), c.valores) << c.tabela;
        EXPECT_EQ(t[i].posicaoNumero, c.numero) << c.tabela;
        EXPECT_EQ(t[i].colunas.at(1), c.segunda) << c.tabela;
        EXPECT_EQ(t[i].colunas.at(2), c.terceira) << c.tabela;
    }
    // A place in the line without a column behind it: the name is empty, yet it counts among the
    // 40 values. Code that walks colunas must skip the name and still keep the position.
    EXPECT_EQ(t[0].colunas.at(18), ""); // "Coment"
    EXPECT_EQ(t[0].colunas.at(16), "UF_PROJETO");
    EXPECT_EQ(t[0].colunas.at(17), "CIDADE_PROJETO");
    EXPECT_EQ(t[0].colunas.last(), "VALOR_DESCONTO");
    EXPECT_EQ(t[9].colunas.at(0), "TIPO_DESENHO");
    EXPECT_EQ(t[10].colunas.at(0), "TIPO_TESTE");
    EXPECT_EQ(t[0].arquivo(QStringLiteral("901"), 1), "Proposta_901_1.txt");
}

TEST(TrocaFormato, TextosDosValores)
{
    // Numbers use a decimal comma, no thousands separator and no exponent, so 1e20 is written with
    // all its digits. A number or date held as text is converted first: "3.75" becomes "3,75". A
    // null number becomes an empty text.
    const struct {
        QVariant valor;
        TipoValor tipo;
        const char* texto;
    } casos[] = {
        {QVariant(1.5), TipoValor::Numero, "1,5"},
        {QVariant(1234567.0), TipoValor::Numero, "1234567"},
        {QVariant(0.1), TipoValor::Numero, "0,1"},
        {QVariant(-2.25), TipoValor::Numero, "-2,25"},
        {QVariant(123456789012.345), TipoValor::Numero, "123456789012,345"},
        {QVariant(1e20), TipoValor::Numero, "100000000000000000000"},
        {QVariant(0.0), TipoValor::Numero, "0"},
        {QVariant(QStringLiteral("3.75")), TipoValor::Numero, "3,75"},
        {QVariant(QMetaType(QMetaType::Double)), TipoValor::Numero, ""},
        {QVariant(QDate(2025, 3, 7)), TipoValor::Data, "07/03/2025"},
        {QVariant(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9))), TipoValor::Data, "07/03/2025 14:05:09"},
        {QVariant(QStringLiteral("2025-03-07")), TipoValor::Data, "07/03/2025"},
        {QVariant(QStringLiteral("Ação")), TipoValor::Texto, "Ação"},
        {QVariant(), TipoValor::Texto, ""},
    };
    for (const auto& c : casos) {
        const QString t = textoValor(c.valor, c.tipo);
        EXPECT_EQ(t, QString::fromUtf8(c.texto)) << c.valor.toString().toStdString();
        // Reading the text back must give exactly the same double, which a text with too few
        // digits would not. Empty texts are left out, since they stand for no number.
        if (c.tipo == TipoValor::Numero && !t.isEmpty()) {
            EXPECT_EQ(leNumero(t), c.valor.toDouble()) << t.toStdString();
        }
    }
    // A two-digit year is read in this century, and a date without a time becomes midnight.
    EXPECT_EQ(leData(QStringLiteral("07/03/25")), QDateTime(QDate(2025, 3, 7), QTime(0, 0)));
    EXPECT_EQ(leData(QStringLiteral("07/03/2025 14:05:09")), QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)));
    // Day and month need two digits, the date must exist (31 February does not), and an hour of 25
    // refuses the whole value instead of keeping only the date.
    for (const char* ruim : {"7/3/2025", "31/02/2025", "2025-03-07", "07/03/2025 25:00:00", "x"})
        EXPECT_FALSE(leData(QString::fromLatin1(ruim))) << ruim;
    for (const char* ruim : {"1.5", "1,5,0", "1e5", "abc", "1 000", "nan", "inf"})
        EXPECT_FALSE(leNumero(QString::fromLatin1(ruim))) << ruim;
    // Two different outcomes: no result at all for a text that cannot be read, and a result
    // holding a null value for an empty number. An empty text column gives "" and not null.
    EXPECT_FALSE(leValor(QStringLiteral("x"), TipoValor::Numero));
    EXPECT_TRUE(leValor(QString(), TipoValor::Numero)->isNull());
    EXPECT_EQ(leValor(QString(), TipoValor::Texto)->toString(), "");
    EXPECT_EQ(linhaTroca({"a", "", "c"}), "a;;c\r\n");
    // A separator at the end still opens one more value, so "a;;c;" has four. The number of values
    // in a line is then always its separators plus one, whatever is empty.
    EXPECT_EQ(valoresLinha(QStringLiteral("a;;c;")), (QStringList{"a", "", "c", ""}));
    // The format has no quoting, so a value holding the separator or a line break would shift or
    // split the line; such values are refused instead of altered. The euro sign passes because
    // Windows-1252 has it.
    EXPECT_EQ(recusaValor(QStringLiteral("a;b")), ValorRecusado::Separador);
    EXPECT_EQ(recusaValor(QStringLiteral("a\nb")), ValorRecusado::QuebraLinha);
    EXPECT_EQ(recusaValor(QStringLiteral("a\u4e2d")), ValorRecusado::ForaDoCp1252);
    EXPECT_EQ(recusaValor(QStringLiteral("Ação €")), ValorRecusado::Nenhum);
}

TEST(TrocaFormato, Cp1252)
{
    // The euro sign and "Ÿ" lie in the range 0x80 to 0x9F, where Windows-1252 differs from
    // Latin-1; a Latin-1 conversion would fail on these two.
    EXPECT_EQ(*codificaCp1252(QStringLiteral("€çŸ")), QByteArray("\x80\xE7\x9F"));
    // Starts at a value that is not a valid index, so the 2 found below must have been set by the
    // call: the index of the first character without a code.
    qsizetype pos = -1;
    EXPECT_FALSE(codificaCp1252(QStringLiteral("ab\u4e2d"), &pos));
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(decodificaCp1252(QByteArray("\x80\xE7\x9F")).texto, QStringLiteral("€çŸ"));
    // The length is given for the first case because the bytes hold a NUL, where the literal would
    // otherwise end. 0x81 and 0x9D have no character in Windows-1252. The byte order mark has a
    // failure of its own, though its bytes are also a well-formed UTF-8 sequence.
    const struct {
        QByteArray bytes;
        FalhaCodificacao falha;
        qsizetype posicao;
    } casos[] = {
        {QByteArray("ab\0c", 4), FalhaCodificacao::Nulo, 2},
        {QByteArray("a\x81"), FalhaCodificacao::Indefinido, 1},
        {QByteArray("a\x9D"), FalhaCodificacao::Indefinido, 1},
        {QByteArray("\xEF\xBB\xBFx"), FalhaCodificacao::MarcaUtf8, 0},
        {QByteArray("A\xC3\xA7\xC3\xA3o"), FalhaCodificacao::Utf8, 1},
        {QByteArray("\xE2\x82\xAC"), FalhaCodificacao::Utf8, 0},
        {QByteArray("\xE7\xE3o"), FalhaCodificacao::Nenhuma, -1}, // "ção" in Windows-1252
    };
    for (const auto& c : casos) {
        // UTF-8 is told apart by its byte pattern: C3 A7 is a complete sequence, so "Ação" in
        // UTF-8 is refused at index 1. E7 would need two continuation bytes and E3 is not one, so
        // E7 E3 6F is accepted as Windows-1252, with position -1.
        const TextoLido r = decodificaCp1252(c.bytes);
        EXPECT_EQ(r.falha, c.falha) << c.bytes.toHex().toStdString();
        EXPECT_EQ(r.posicao, c.posicao) << c.bytes.toHex().toStdString();
    }
}

// Each test opens its own database and writes to its own temporary folder, so the tests need no
// order among themselves.
class TrocaArquivos : public teste::TesteBanco {
protected:
    // PROPOSTA rows "9019Z" + counter, version 0, with a client named "Ação".
    static void insereCabecalhos(const QSqlDatabase& d, int quantos)
    {
        // Removes the rows of an earlier call, so a test can call this repeatedly and have exactly
        // quantos proposals under prefix 901. With quantos at 2 the numbers are 9019Z00000 and
        // 9019Z00001.
        db::exec(d, QStringLiteral("DELETE FROM PROPOSTA WHERE NUM_PROPOSTA LIKE '901%'"));
        for (int i = 0; i < quantos; ++i)
            db::exec(d,
                     QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_FANTASIA, "
                                    "COMENTARIOS_PROPOSTA, VALOR_TOTAL_PROPOSTA, DATA_CONSULTA) VALUES (?, '0', ?, ?, ?, ?)"),
                     {QStringLiteral("9019Z%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Ação"),
                      QStringLiteral("não vai"), 1234.5, QDate(2025, 1, 31)});
    }
};

TEST_P(TrocaArquivos, ArquivosDeUmPrefixo)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    QTemporaryDir pasta;
    // PROPOSTA has a limit of 150, but a file takes 151 lines before the next one begins: 152
    // proposals give 151 lines and 1. The cases use one folder, so each export has to deal with
    // the files of the one before.
    const struct {
        int propostas;
        int linhasArquivo1, linhasArquivo2; // -1: no second file
    } casos[] = {{0, 0, -1}, {151, 151, 0}, {152, 151, 1}};
    for (const auto& c : casos) {
        insereCabecalhos(d, c.propostas);
        const ResultadoExportacao r = exporta(d, pasta.path(), QStringLiteral("901"));
        ASSERT_TRUE(r.ok()) << r.falha->mensagem().toStdString();
        const QDir dir(pasta.path());
        // Lines are counted by their CR LF, since each line ends with one, the last included.
        EXPECT_EQ(le(dir.filePath("Proposta_901_1.txt")).count("\r\n"), c.linhasArquivo1) << c.propostas;
        if (c.linhasArquivo2 < 0)
            EXPECT_FALSE(QFile::exists(dir.filePath("Proposta_901_2.txt"))) << c.propostas;
        else
            EXPECT_EQ(le(dir.filePath("Proposta_901_2.txt")).count("\r\n"), c.linhasArquivo2) << c.propostas;
        // Every other table: one empty file numbered 1.
        for (size_t i = 1; i < tabelasTroca().size(); ++i) {
            // The loop starts at 1 because PROPOSTA is the first table. The headers have no rows
            // in the others, and even so each must get its file.
            const TabelaTroca& t = tabelasTroca()[i];
            EXPECT_EQ(le(dir.filePath(t.arquivo(QStringLiteral("901"), 1))), QByteArray()) << t.tabela.toStdString();
            EXPECT_FALSE(QFile::exists(dir.filePath(t.arquivo(QStringLiteral("901"), 2))));
        }
        // One key for each exported proposal version; here every proposal has only version 0.
        EXPECT_EQ(r.chaves.size(), size_t(c.propostas));
    }
    // The line of one header: "Coment" at 19, "ç" as 0xE7, CR LF, the values in their text form.
    insereCabecalhos(d, 1);
    ASSERT_TRUE(exporta(d, pasta.path(), QStringLiteral("901")).ok());
    const QByteArray linha = le(QDir(pasta.path()).filePath("Proposta_901_1.txt"));
    EXPECT_TRUE(linha.endsWith("\r\n"));
    // The CR LF is cut off first, or it would remain attached to the last value. 39 separators
    // then give the 40 values.
    const QList<QByteArray> valores = linha.chopped(2).split(';');
    ASSERT_EQ(valores.size(), 40);
    EXPECT_EQ(valores[0], "9019Z00000");
    EXPECT_EQ(valores[2], "31/01/2025");
    EXPECT_EQ(valores[10], "1234,5");
    // The comment text "não vai" stored in the row is not exported; the fixed word takes its
    // place.
    EXPECT_EQ(valores[18], "Coment");
    EXPECT_EQ(valores[25], "A\xE7\xE3o");
    // The second file of the earlier export (152 rows) is gone: it is above this export's last file.
    EXPECT_FALSE(QFile::exists(QDir(pasta.path()).filePath("Proposta_901_2.txt")));
}

TEST_P(TrocaArquivos, LinhaSoComAChaveTemTodosOsSeparadores)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    // Clears the prefix so that the inserted row is the only one and the file holds a single line.
    // All other columns stay NULL.
    db::exec(d, QStringLiteral("DELETE FROM PROPOSTA WHERE NUM_PROPOSTA LIKE '902%'"));
    db::exec(d, QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA) VALUES ('902ZZ00001', '0')"));
    QTemporaryDir pasta;
    ASSERT_TRUE(exporta(d, pasta.path(), QStringLiteral("902")).ok());
    const QByteArray linha = le(QDir(pasta.path()).filePath("Proposta_902_1.txt"));
    // 40 values need 39 separators, however many are empty. A line cut short after its last filled
    // value would no longer match the columns by position.
    EXPECT_EQ(linha.count(';'), 39);
    EXPECT_TRUE(linha.startsWith("902ZZ00001;0;;"));
}

TEST_P(TrocaArquivos, ValorQueNaoViajaNadaGrava)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    QTemporaryDir pasta;
    for (const char* ruim : {"a;b", "linha\r\noutra"}) {
        // The bad value goes into the second of two proposals, so one good line comes before the
        // failure. The folder must still be empty, which means that the values are checked before
        // any file is left there.
        insereCabecalhos(d, 2);
        db::exec(d, QStringLiteral("UPDATE PROPOSTA SET NOME_PROJETO = ? WHERE NUM_PROPOSTA = '9019Z00001'"),
                 {QString::fromLatin1(ruim)});
        const ResultadoExportacao r = exporta(d, pasta.path(), QStringLiteral("901"));
        ASSERT_FALSE(r.ok());
        // The failure names table, column and proposal with version, enough for a user to find the
        // value and correct it.
        EXPECT_EQ(r.falha->tipo, FalhaTroca::Tipo::ValorNaoTransportavel);
        EXPECT_EQ(r.falha->tabela, "PROPOSTA");
        EXPECT_EQ(r.falha->coluna, "NOME_PROJETO");
        EXPECT_EQ(r.falha->proposta, "9019Z00001 / 0");
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    }
    // A prefix has exactly three characters, and it is used in a LIKE pattern: "%" and "_" would
    // match other proposals as wildcards. The four characters of "5011" and the quote are refused
    // in the same way.
    for (const char* ruim : {"", "50%", "5_1", "5011", "5'1"}) {
        const ResultadoExportacao r = exporta(d, pasta.path(), QString::fromLatin1(ruim));
        ASSERT_FALSE(r.ok()) << ruim;
        EXPECT_EQ(r.falha->tipo, FalhaTroca::Tipo::PrefixoInvalido) << ruim;
    }
}

namespace {

// Every row of the fifteen tables for the numbers of a prefix, as texts in file form, sorted.
std::vector<QStringList> linhasDe(const QSqlDatabase& d, const QString& prefixo)
{
    std::vector<QStringList> todas;
    for (const TabelaTroca& t : tabelasTroca()) {
        // Each text row begins with its table's name, so equal values in two tables cannot be
        // mistaken for each other.
        const QStringList extra{t.tabela};
        std::vector<TipoValor> tipos;
        for (const QString& c : t.colunas) {
            // The type comes from the ESQUEMA table: N for numbers, D for dates, anything else
            // text. Nameless columns get an entry too, which keeps tipos.at(i) in step with
            // colunas.at(i) below.
            const QString tipo = db::scalar(d, QStringLiteral("SELECT TIPO FROM ESQUEMA WHERE TABELA = ? AND CAMPO = ?"),
                                            {t.tabela, c})
                                     .toString();
            tipos.push_back(tipo == QLatin1String("N")   ? TipoValor::Numero
                            : tipo == QLatin1String("D") ? TipoValor::Data
                                                         : TipoValor::Texto);
        }
        // Values are fetched by column name, so the order of the columns in the database does not
        // matter. Columns that are not part of the exchange format are not compared.
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA LIKE ?").arg(t.tabela),
                               {prefixo + QLatin1Char('%')});
        while (q.next()) {
            QStringList l = extra;
            for (int i = 0; i < t.valores(); ++i) {
                const QString& c = t.colunas.at(i);
                if (c.isEmpty())
                    continue;
                // Compared in file form: NULL and empty texts alike; numbers and dates by value.
                l << c + QLatin1Char('=') + textoValor(q.value(c), tipos.at(size_t(i)));
            }
            todas.push_back(l);
        }
    }
    // The query sets no order and the two databases may return rows differently; sorting by the
    // joined text makes the comparison depend on content alone.
    std::sort(todas.begin(), todas.end(), [](const QStringList& a, const QStringList& b) {
        return a.join(QLatin1Char('|')) < b.join(QLatin1Char('|'));
    });
    return todas;
}

} // namespace

TEST_P(TrocaArquivos, IdaEVoltaDasPropostasDaDemo)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste origem(GetParam());
    // Taking the number from SIMPLES_PCQ guarantees that the exported prefix has at least one row
    // in that table. The first three characters then choose the whole prefix, not just this
    // proposal.
    const QString numero =
        db::scalar(origem.db(), QStringLiteral("SELECT MIN(NUM_PROPOSTA) FROM SIMPLES_PCQ")).toString();
    ASSERT_FALSE(numero.isEmpty());
    const QString prefixo = numero.left(3);
    QTemporaryDir pasta;
    const ResultadoExportacao exportado = exporta(origem.db(), pasta.path(), prefixo);
    ASSERT_TRUE(exportado.ok()) << exportado.falha->mensagem().toStdString();

    // A second database under another name, so that source and destination exist side by side for
    // the final comparison.
    const teste::BancoTeste destino(GetParam(), true, QStringLiteral("destino"));
    // Goes through the tables backwards, so PROPOSTA, the first in the list, is emptied last,
    // after the rows that carry its numbers.
    for (auto it = tabelasTroca().rbegin(); it != tabelasTroca().rend(); ++it)
        db::exec(destino.db(), QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA LIKE ?").arg(it->tabela),
                 {prefixo + QLatin1Char('%')});
    // The export returns a key for each version while the import works by number. The set reduces
    // versions 0 and 1 of a number to one import.
    std::set<QString> numeros;
    for (const propostas::Chave& k : exportado.chaves)
        numeros.insert(k.numero);
    for (const QString& n : numeros) {
        // This form reads the files from the folder by itself. The callback agrees to every
        // overwrite, so the import is not stopped by a question.
        const ResultadoImportacao r = importa(destino.db(), pasta.path(), n, [](const Sobregravacao&) { return true; });
        ASSERT_EQ(r.situacao, ResultadoImportacao::Situacao::Importada)
            << n.toStdString() << " " << (r.falha ? r.falha->mensagem().toStdString() : std::string());
    }
    EXPECT_EQ(linhasDe(origem.db(), prefixo), linhasDe(destino.db(), prefixo));
}

// Generated proposals with rows in all fifteen tables, exported month by month and every number
// imported into an emptied database: every row equal, column by column.
TEST_P(TrocaArquivos, IdaEVoltaDePropostasGeradas)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste origem(GetParam());
    // Fixed options, so each database kind is filled from the same settings.
    propostas::OpcoesGerador o;
    o.quantas = 60;
    o.meses = 4;
    o.semente = 7;
    propostas::geraPropostas(origem.db(), o);
    QStringList prefixos;
    {
        // The pattern picks numbers whose sixth character is 5, and only their first three
        // characters are kept. The export that follows takes everything under such a prefix,
        // including numbers that do not match the pattern.
        QSqlQuery q = db::exec(origem.db(), QStringLiteral("SELECT DISTINCT SUBSTR(NUM_PROPOSTA, 1, 3) FROM PROPOSTA "
                                                           "WHERE NUM_PROPOSTA LIKE '_____5%'"));
        while (q.next())
            prefixos << q.value(0).toString();
    }
    ASSERT_FALSE(prefixos.isEmpty());
    const teste::BancoTeste destino(GetParam(), true, QStringLiteral("destino"));
    // All rows go, not only those of the chosen prefixes, so the row counts at the end can come
    // from nothing but the imports.
    for (auto it = tabelasTroca().rbegin(); it != tabelasTroca().rend(); ++it)
        db::exec(destino.db(), QStringLiteral("DELETE FROM %1").arg(it->tabela));
    // One folder serves all prefixes because the prefix is part of each file name.
    QTemporaryDir pasta;
    for (const QString& prefixo : prefixos) {
        const ResultadoExportacao e = exporta(origem.db(), pasta.path(), prefixo);
        ASSERT_TRUE(e.ok()) << e.falha->mensagem().toStdString();
        // The files are read once for the prefix and each number is then imported from the set in
        // memory, unlike the test above, which reads the folder for every number.
        const LeituraTroca leitura = leConjunto(destino.db(), pasta.path(), prefixo);
        ASSERT_TRUE(leitura.ok()) << leitura.falha->mensagem().toStdString();
        // The overwrite callback is left empty: the tables were emptied and each number is
        // imported once, so there is nothing to ask about.
        for (const auto& [numero, tabelas] : leitura.conjunto.porNumero)
            ASSERT_EQ(importa(destino.db(), leitura.conjunto, numero, {}).situacao,
                      ResultadoImportacao::Situacao::Importada)
                << numero.toStdString();
        EXPECT_EQ(linhasDe(origem.db(), prefixo), linhasDe(destino.db(), prefixo)) << prefixo.toStdString();
    }
    // Two empty results would also compare equal above. This check makes sure that every table
    // really carried rows through the exchange.
    for (const TabelaTroca& t : tabelasTroca())
        EXPECT_GT(teste::conta(destino.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.tabela)), 0)
            << t.tabela.toStdString();
}

// Only the database tests are repeated for each kind; the TrocaFormato tests use no database and
// run once.
INSTANTIATE_TEST_SUITE_P(Bancos, TrocaArquivos, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
