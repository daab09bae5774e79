// What the line save reads of the catalogue, the text widths of both databases, and damaged rows:
// the construction columns and item codes of the demo catalogue, the migration of an older
// database, columns of the same text with the same width, and missing columns, non-finite
// numbers and absurd counts refused with a message; on SQLite and (when configured) PostgreSQL.
#include "demo/CatalogoDemo.h"
#include "catalogue/ListasSelecao.h"
#include "db/Migracoes.h"
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "proposals/Acessorios.h"
#include "proposals/Alteracao.h"
#include "proposals/GravaLinha.h"
#include "proposals/Linhas.h"
#include "proposals/Projeto.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

using namespace vortiga;
using propostas::LinhaSelecao;
using teste::BancoTeste;

namespace {

// Key of the proposal that the helpers and tests of this file share. insereProposta creates it,
// the line helpers point to it, and nadaGravado searches by kNum.
const QString kNum = QStringLiteral("409SE00001");
const QString kVer = QStringLiteral("0");
using teste::conta;
using teste::kAdministrador;

// Selects between the PostgreSQL and the SQLite form wherever catalogue queries or literals
// differ.
bool servidor(const BancoTeste& b)
{
    return b.config().isServer();
}

// The declared width of a text column (0 when it has none).
int largura(const BancoTeste& b, const QString& tabela, const QString& coluna)
{
    // PostgreSQL folds unquoted names to lower case, and information_schema compares them as plain
    // text, so both names are lowered first. A NULL length or no row turns into 0.
    if (servidor(b))
        return db::scalar(b.db(),
                          "SELECT character_maximum_length FROM information_schema.columns WHERE table_schema = 'public' "
                          "AND table_name = ? AND column_name = ?",
                          {tabela.toLower(), coluna.toLower()})
            .toInt();
    QSqlQuery q = db::exec(b.db(), QStringLiteral("PRAGMA table_info(%1)").arg(tabela));
    // Takes the number out of the declared type: "VARCHAR(30)" gives 30. A type without a width
    // captures nothing, and toInt() of the empty text gives 0.
    static const QRegularExpression varchar(QStringLiteral("VARCHAR\\s*\\((\\d+)\\)"), QRegularExpression::CaseInsensitiveOption);
    while (q.next())
        if (q.value(1).toString().compare(coluna, Qt::CaseInsensitive) == 0)
            return varchar.match(q.value(2).toString()).captured(1).toInt();
    // An unknown column also ends here with 0, so callers must check for a positive width before
    // they compare two of them.
    return 0;
}

// Starts the proposal with the standard 'SI' and zero totals. nadaGravado and the totals test
// later compare against exactly these values.
void insereProposta(const QSqlDatabase& d, int itens = 3)
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, MOEDA, QUANTIDADE_ITENS, "
             "NOME_PADRAO_UNITARIO, QTD_BOMBAS_PROPOSTA, VALOR_TOTAL_PROPOSTA) VALUES (?, ?, 'RE', '1', 'R$', ?, 'SI', 0, 0)",
             {kNum, kVer, itens});
}

// Takes the duty point as plain text, so the case tables can list the numbers as they would be
// typed.
hidraulica::EntradaSelecao entrada(const QString& modelo, const QString& comb, const char* vazao, const char* altura)
{
    return teste::pontoDeServico(modelo, comb, QString::fromLatin1(vazao), QString::fromLatin1(altura));
}

// A line of the first accepted candidate of a run on the demo catalogue.
std::optional<LinhaSelecao> linhaDaSelecao(const QSqlDatabase& d, const hidraulica::EntradaSelecao& e, const QString& familia,
                                           const QString& item = QStringLiteral("1"))
{
    // A failed run and a run without accepted candidates both give an empty optional; the caller
    // has to assert it before use.
    const hidraulica::ResultadoSelecao r = hidraulica::executaSelecao(d, e);
    if (!r.ok || r.aceitos().empty())
        return std::nullopt;
    LinhaSelecao l;
    l.autor = kAdministrador;
    l.numero = kNum;
    l.versao = kVer;
    l.item = item;
    l.padraoUnitario = QStringLiteral("SI");
    // The line and the pump get the same combination. The item code is later looked up by it, so
    // it must be the one the run used.
    l.combMatl = l.combMatlBomba = e.combMatl;
    l.qtdBombas = QStringLiteral("2");
    l.liquido = QStringLiteral("ÁGUA LIMPA");
    l.temperatura = e.temperatura;
    l.densidade = e.densidade;
    l.viscosidade = QStringLiteral("1");
    l.vazao = e.vazao;
    l.altura = e.altura;
    l.pressaoSuccao = l.pressaoDescarga = l.npshDisponivel = QStringLiteral("0");
    l.rotacao = e.rotacao;
    l.tipoDatasheet = familia;
    // Fixed figures, not results of the run; the tests here do not compare them.
    l.potenciaConsumida = l.motorRecomendado = QStringLiteral("10");
    l.materiais = {QStringLiteral("A48CL30"), QStringLiteral("A48CL30"), QStringLiteral("SAE1045"),
                   QStringLiteral("AISI420"), QStringLiteral("A48CL30"), QStringLiteral("A48CL30")};
    // The candidate is copied out of the result, because r is destroyed when this function
    // returns.
    l.candidato = *r.aceitos().front();
    // The viscosity factors and the corrected flow come from the same run as the candidate, so the
    // line does not mix two calculations.
    l.fatoresViscosidade = r.Fatores_Viscosidade;
    l.vazaoCorrigida = r.Vazao_Corrigida;
    return l;
}

// A horizontal line of a size of the demo catalogue, without a run.
LinhaSelecao linhaSimples(const QString& item = QStringLiteral("1"))
{
    LinhaSelecao l;
    l.autor = kAdministrador;
    l.numero = kNum;
    l.versao = kVer;
    l.item = item;
    l.padraoUnitario = QStringLiteral("SI");
    l.combMatl = l.combMatlBomba = QStringLiteral("FF");
    l.qtdBombas = QStringLiteral("1");
    l.vazao = l.altura = QStringLiteral("50");
    // Tests for other families overwrite this letter and keep the size. The save then takes the
    // branch of that family while the catalogue rows are still those of WQB-ETA 65-200.
    l.tipoDatasheet = QStringLiteral("H");
    l.candidato.modelo = QStringLiteral("WQB-ETA");
    // The tests on damaged catalogue numbers update the rows of exactly this model and size, and
    // expect "WQB-ETA / 65-200" in the message.
    l.candidato.tamanho = QStringLiteral("65-200");
    l.candidato.rotacao = 3500;
    l.candidato.freq = 60;
    l.candidato.diamInterno = l.candidato.diamExt = 200;
    // A percentage of the catalogue's VAZAO_MINIMA; 100 carries the catalogue value over
    // unchanged.
    l.candidato.vazaoMinContinua = 100;
    return l;
}

// Nothing of a refused save was written.
void nadaGravado(const QSqlDatabase& d, int linhasAntes)
{
    // linhasAntes is the number of lines the test itself put in: 0 for most callers, 1 where a
    // damaged line was stored beforehand.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), linhasAntes);
    // The family tables are searched by proposal number alone, so a row left under another version
    // or item would be found too.
    for (const char* tabela : {"HORIZONTAL", "VERTICAIS", "SUBMERSIVEL", "SUBMERSA"})
        EXPECT_EQ(conta(d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ?").arg(QLatin1String(tabela)), {kNum}),
                  0)
            << tabela;
    // The line save also writes the line's unit standard into the proposal header, so the header
    // belongs to what must stay as insereProposta left it.
    EXPECT_EQ(db::scalar(d, "SELECT NOME_PADRAO_UNITARIO FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(), "SI");
}

// Adds nothing to the base class. Each test opens its own BancoTeste from GetParam(), which lets
// some of them drop columns or tables freely.
class DadosCatalogo : public teste::TesteBanco {};

} // namespace

// ---------------------------------------------------------------------------------------------
// The demo catalogue holds what the line save reads.

TEST_P(DadosCatalogo, ConstrutivosEItemDeCadaTamanho)
{
    // Reads every size of the series with curves and checks its construction columns against rules
    // that depend on the family letter, then the item codes against the material combinations.
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    db::requireColumns(d, "CONSTRUTIVOS",
                       {"NUM_ESTAGIOS_CON", "VAZAO_MINIMA", "SENTIDO_ROTACAO", "SUBMERGENCIA_MIN", "COMPRIM_TOTAL_CON",
                        "DIAM_MIN_POCO"});
    // The stages column must exist under its new name only; indexOf gives -1 for a name the record
    // lacks.
    EXPECT_LT(db::tableRecord(d, "CONSTRUTIVOS").indexOf("NUMERO_ESTAGIOS"), 0);
    std::vector<QSqlRecord> linhas;
    {
        // The records are copied in a block of their own, so this query is finished before the
        // loop below runs two more per size. COALESCE counts a series with no COM_CURVA as one
        // with curves.
        QSqlQuery q = db::exec(d, "SELECT c.MODELO, c.TAMANHO, m.TIPO_DATASHEET, c.VAZAO_MINIMA, c.SENTIDO_ROTACAO, "
                                  "c.SUBMERGENCIA_MIN, c.COMPRIM_TOTAL_CON, c.DIAM_MIN_POCO FROM CONSTRUTIVOS c "
                                  "JOIN MODELO_BOMBAS m ON m.MODELO = c.MODELO WHERE COALESCE(m.COM_CURVA, 'S') <> 'N'");
        while (q.next())
            linhas.push_back(q.record());
    }
    int tamanhos = 0;
    for (const QSqlRecord& q : linhas) {
        ++tamanhos;
        const QString nome = q.value(0).toString() + " " + q.value(1).toString();
        const QString familia = q.value(2).toString();
        SCOPED_TRACE(nome.toStdString());
        EXPECT_GT(q.value(3).toDouble(), 0);
        EXPECT_LT(q.value(3).toDouble(), 50);
        // Families V and S turn "A", the others "H".
        EXPECT_EQ(q.value(4).toString(), familia == "V" || familia == "S" ? "A" : "H");
        // Submergence must be filled for V, B and S and NULL for the rest. The minimum well
        // diameter further down is tighter still: only S has it.
        const bool submerso = familia == "V" || familia == "B" || familia == "S";
        EXPECT_EQ(q.value(5).isNull(), !submerso);
        EXPECT_GT(q.value(6).toInt(), 300);
        EXPECT_EQ(q.value(7).isNull(), familia != "S");
        // A code for every combination of the series (besides the codes by motor of one series).
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND POTENCIA_MOTOR IS NULL",
                        {q.value(0), q.value(1)}),
                  conta(d, "SELECT COUNT(DISTINCT COMB_MATL) FROM MATERIAIS WHERE MODELO = ?", {q.value(0)}));
    }
    // Without this a catalogue query that returned nothing would pass, since the loop would check
    // no size at all.
    EXPECT_GE(tamanhos, 50);
    // Equal counts mean that no item code repeats and none is NULL, because COUNT(DISTINCT) skips
    // NULL while COUNT(*) does not.
    EXPECT_EQ(conta(d, "SELECT COUNT(DISTINCT COD_SYMIX_BOMBA) FROM BOMBA_SYMIX"), conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX"));
    // A borehole pump of 4" fits a 4" well; an 8" one needs an 8" well.
    EXPECT_EQ(db::scalar(d, "SELECT DIAM_MIN_POCO FROM CONSTRUTIVOS WHERE TAMANHO = '4S05-20'").toString(), "102");
    EXPECT_EQ(db::scalar(d, "SELECT DIAM_MIN_POCO FROM CONSTRUTIVOS WHERE TAMANHO = '8S60-06'").toString(), "203");

    // "TORVEGOLT FENDRIX" is a submersible series.
    EXPECT_EQ(db::scalar(d, "SELECT TIPO_DATASHEET FROM MODELO_BOMBAS WHERE MODELO = 'TORVEGOLT FENDRIX'").toString(), "B");
}

// Runs a real selection for each family, saves the line, and compares the stored rows with the
// catalogue row of whichever size the run accepted. The size is not fixed here, so the expected
// values are read from the catalogue.
TEST_P(DadosCatalogo, LinhaDeCadaFamiliaLevaOsDadosConstrutivosEOCodigo)
{
    struct Caso {
        const char *familia, *modelo, *comb, *vazao, *altura;
    };
    // Each duty point must have at least one accepted size in the demo catalogue; otherwise
    // linhaDaSelecao returns nothing and the test stops.
    const Caso casos[] = {
        {"H", "WQB-ETA", "FF", "100", "50"},
        {"V", "WQB-VT", "FB", "55", "80"},
        {"B", "TORVEGOLT FENDRIX", "FF", "60", "35"},
        {"S", "WQB-SUB", "AI", "17", "140"},
    };
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d, 4);
    int item = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        ++item;
        const auto l = linhaDaSelecao(d, entrada(c.modelo, c.comb, c.vazao, c.altura), c.familia, QString::number(item));
        ASSERT_TRUE(l) << "no size accepted";
        // The save returns an optional failure: empty means the line was written, and a filled one
        // carries the message.
        const auto f = propostas::gravaLinhaSelecao(d, *l);
        ASSERT_FALSE(f) << f->mensagem().toStdString();
        const auto cons = db::first(d, "SELECT * FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?",
                                    {l->candidato.modelo, l->candidato.tamanho});
        ASSERT_TRUE(cons);
        // The item code depends on model, size and material combination together.
        const QString codigo = db::scalar(d, "SELECT COD_SYMIX_BOMBA FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND "
                                             "COMB_MATL = ?",
                                          {l->candidato.modelo, l->candidato.tamanho, c.comb})
                                   .toString();
        // Checked before the comparisons below, because an empty code on both sides would compare
        // as equal.
        EXPECT_FALSE(codigo.isEmpty());
        const QVariantList chave{kNum, kVer, item};
        const auto linha = db::first(d, "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                        "LINHA_PROPOSTA = ?",
                                     chave);
        ASSERT_TRUE(linha);
        EXPECT_EQ(db::text(linha, "SENTIDO_ROTACAO"), cons->value("SENTIDO_ROTACAO").toString());
        // The stored minimum flow is the catalogue value times the candidate's percentage. With 25
        // in the catalogue and 80 percent, 20 would be stored.
        EXPECT_NEAR(linha->value("VAZAO_MINIMA_CONTINUA").toDouble(),
                    cons->value("VAZAO_MINIMA").toDouble() * l->candidato.vazaoMinContinua / 100.0, 1e-9);
        EXPECT_GT(linha->value("VAZAO_MINIMA_CONTINUA").toDouble(), 0);
        const QString onde = QStringLiteral(" WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?");
        const QString familia = QString::fromLatin1(c.familia);
        // Each family has its own table and its own column names, so the checks split here. For H
        // the item code is the value compared.
        if (familia == "H") {
            EXPECT_EQ(db::scalar(d, "SELECT COD_SYMIX_HOR FROM HORIZONTAL" + onde, chave).toString(), codigo);
        } else if (familia == "V") {
            const auto v = db::first(d, "SELECT * FROM VERTICAIS" + onde, chave);
            ASSERT_TRUE(v);
            // The vertical family copies two construction measures from the catalogue, submergence
            // and total length, into columns of its own.
            EXPECT_DOUBLE_EQ(v->value("SUBMERGENCIA_MIN_VER").toDouble(), cons->value("SUBMERGENCIA_MIN").toDouble());
            EXPECT_DOUBLE_EQ(v->value("COMPRIM_BOMBEADOR_VER").toDouble(), cons->value("COMPRIM_TOTAL_CON").toDouble());
            EXPECT_GT(v->value("COMPRIM_BOMBEADOR_VER").toDouble(), 0);
        } else if (familia == "B") {
            const auto s = db::first(d, "SELECT * FROM SUBMERSIVEL" + onde, chave);
            ASSERT_TRUE(s);
            EXPECT_EQ(db::text(s, "COD_SYMIX_SUBVEL"), codigo);
            // The rotor diameter must have been filled in, not left at zero.
            EXPECT_GT(s->value("ROTOR_DIA_SUBVEL").toDouble(), 0);
            EXPECT_EQ(db::text(s, "TIPO_DATASHEET"), "B");
        } else {
            const auto s = db::first(d, "SELECT * FROM SUBMERSA" + onde, chave);
            ASSERT_TRUE(s);
            EXPECT_EQ(db::text(s, "COD_SYMIX_BOMBA_SUBSA"), codigo);
            // Compared as text because the well diameter is a text column in both tables; the next
            // check rules out two empty values.
            EXPECT_EQ(db::text(s, "DIAM_MIN_POCO_SUBSA"), cons->value("DIAM_MIN_POCO").toString());
            EXPECT_FALSE(db::text(s, "DIAM_MIN_POCO_SUBSA").isEmpty());
            EXPECT_DOUBLE_EQ(s->value("COMPR_TOT_GRUPO_SUBSA").toDouble(), cons->value("COMPRIM_TOTAL_CON").toDouble());
            EXPECT_EQ(db::text(s, "DIAM_BOCA_ROSQUEADA_SUBSA"), cons->value("FLANGE_DESCARGA_DN2").toString());
        }
    }
    // A combination of the user's own has no item code.
    LinhaSelecao propria = linhaSimples(QStringLiteral("5"));
    // Only the pump's combination changes; "99" has no row in BOMBA_SYMIX. The save must still
    // succeed and leave the code empty, unlike a missing catalogue column, which refuses the whole
    // line.
    propria.combMatlBomba = QStringLiteral("99");
    const auto f = propostas::gravaLinhaSelecao(d, propria);
    ASSERT_FALSE(f) << f->mensagem().toStdString();
    EXPECT_EQ(db::scalar(d, "SELECT COD_SYMIX_HOR FROM HORIZONTAL WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 5", {kNum})
                  .toString(),
              "");
}

// Removes one column or table that the save reads, then expects a refusal that names it and leaves
// the proposal untouched.
TEST_P(DadosCatalogo, ColunaOuTabelaDoCatalogoAusenteEErro)
{
    struct Caso {
        const char* familia;
        const char* tabela;
        const char* coluna; // nullptr: the table is dropped
    };
    // The family of each row is the one whose save needs that column: SUBMERGENCIA_MIN is read for
    // V and DIAM_MIN_POCO for S, for example.
    const Caso casos[] = {
        {"H", "CONSTRUTIVOS", "VAZAO_MINIMA"},  {"H", "CONSTRUTIVOS", "SENTIDO_ROTACAO"},
        {"V", "CONSTRUTIVOS", "SUBMERGENCIA_MIN"}, {"V", "CONSTRUTIVOS", "COMPRIM_TOTAL_CON"},
        {"S", "CONSTRUTIVOS", "DIAM_MIN_POCO"}, {"H", "BOMBA_SYMIX", "COD_SYMIX_BOMBA"},
        {"H", "BOMBA_SYMIX", nullptr},
    };
    for (const Caso& c : casos) {
        // The null test is needed because a std::string cannot be built from nullptr, which marks
        // a dropped table.
        SCOPED_TRACE(std::string(c.tabela) + " " + (c.coluna ? c.coluna : "-"));
        // A new database for each case, since the column or table dropped by the previous one is
        // gone for good.
        BancoTeste b(GetParam());
        const QSqlDatabase d = b.db();
        insereProposta(d);
        if (c.coluna)
            db::exec(d, QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(QLatin1String(c.tabela), QLatin1String(c.coluna)));
        else
            db::exec(d, QStringLiteral("DROP TABLE %1").arg(QLatin1String(c.tabela)));
        LinhaSelecao l = linhaSimples();
        // The size stays the horizontal one of linhaSimples; the letter alone decides which
        // columns are read.
        l.tipoDatasheet = QString::fromLatin1(c.familia);
        const auto f = propostas::gravaLinhaSelecao(d, l);
        // Asserted before the message is read, because an empty optional has none.
        ASSERT_TRUE(f);
        const QString m = f->mensagem();
        EXPECT_TRUE(m.contains(QLatin1String(c.tabela))) << m.toStdString();
        // When the whole table is dropped there is no single column to name, so only the table
        // name is required.
        if (c.coluna) {
            EXPECT_TRUE(m.contains(QLatin1String(c.coluna))) << m.toStdString();
        }
        EXPECT_TRUE(m.contains("não existe")) << m.toStdString();
        nadaGravado(d, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Text widths

TEST_P(DadosCatalogo, LargurasIguaisAsDosCamposQueAsAlimentam)
{
    // Compares declared widths of columns that pass text to each other. If the receiving column
    // were narrower, PostgreSQL would refuse a value that its source had accepted.
    BancoTeste b(GetParam());
    struct Caso {
        const char *tabela, *coluna, *origem, *colunaOrigem;
    };
    // The first pair of names is the column that receives the text, the second the column it comes
    // from.
    const Caso iguais[] = {
        {"PROPOSTA", "NOME_PADRAO_UNITARIO", "PADROES_UNITARIOS", "NOME_PADRAO_UNITARIO"},
        {"INSTALACAO", "PADRAO_UNITARIO", "PADROES_UNITARIOS", "NOME_PADRAO_UNITARIO"},
        {"PROPOSTA", "COD_COORDENADOR", "COORDENADOR", "COD_COORDENADOR"},
        {"PROPOSTA", "COD_ORCAMENTISTA", "COORDENADOR", "COD_COORDENADOR"},
        {"CONTATO", "COORDENADOR1", "COORDENADOR", "COD_COORDENADOR"},
        {"CONTATO", "COORDENADOR2", "COORDENADOR", "COD_COORDENADOR"},
        {"CONTATO", "COORDENADOR3", "COORDENADOR", "COD_COORDENADOR"},
        {"USUARIO", "COD_USUARIO", "COORDENADOR", "COD_COORDENADOR"},
        {"PROPOSTA", "CARGO_CONTATO", "CONTATO", "CARGO"},
        {"PROPOSTA", "NOME_FANTASIA", "CLIENTES", "NOME_FANTASIA"},
        {"PROPOSTA", "CONTATO", "CONTATO", "CONTATO"},
        {"LINHA_PROPOSTA", "SENTIDO_ROTACAO", "CONSTRUTIVOS", "SENTIDO_ROTACAO"},
        {"SUBMERSA", "DIAM_MIN_POCO_SUBSA", "CONSTRUTIVOS", "DIAM_MIN_POCO"},
        {"SUBMERSA", "DIAM_BOCA_ROSQUEADA_SUBSA", "CONSTRUTIVOS", "FLANGE_DESCARGA_DN2"},
        {"HORIZONTAL", "COD_SYMIX_HOR", "BOMBA_SYMIX", "COD_SYMIX_BOMBA"},
        {"SUBMERSIVEL", "COD_SYMIX_SUBVEL", "BOMBA_SYMIX", "COD_SYMIX_BOMBA"},
        {"SUBMERSA", "COD_SYMIX_BOMBA_SUBSA", "BOMBA_SYMIX", "COD_SYMIX_BOMBA"},
        {"LINHA_PROPOSTA", "BOMBA_COD_SYMIX", "BOMBA_SYMIX", "COD_SYMIX_BOMBA"},
        {"LINHA_PROPOSTA", "COMB_MATLS", "BOMBA_SYMIX", "COMB_MATL"},
    };
    for (const Caso& c : iguais) {
        const int n = largura(b, c.tabela, c.coluna);
        // largura returns 0 for a column it cannot find, so two misspelt names would compare as
        // equal without this check.
        EXPECT_GT(n, 0) << c.tabela << "." << c.coluna;
        EXPECT_EQ(n, largura(b, c.origem, c.colunaOrigem)) << c.tabela << "." << c.coluna;
    }
    // The fields of the project form: name 20, contact 30, telephone 18, reference 20.
    EXPECT_EQ(largura(b, "PROPOSTA", "NOME_FANTASIA"), 20);
    EXPECT_EQ(largura(b, "PROPOSTA", "CONTATO"), 30);
    // This column also receives the telephone of the project form, as the project save below
    // shows, so it must hold at least those 18 characters.
    EXPECT_GE(largura(b, "PROPOSTA", "CARGO_CONTATO"), 18);
    EXPECT_EQ(largura(b, "PROPOSTA", "NUM_SOLICITACAO_CLIENTE"), 20);
    EXPECT_EQ(largura(b, "PROPOSTA", "COD_COORDENADOR"), 20);
    EXPECT_EQ(largura(b, "PROPOSTA", "NOME_PADRAO_UNITARIO"), 30);

    // ESQUEMA gives a column the same type letter on both databases.
    const std::tuple<const char*, const char*, const char*> tipos[] = {
        {"PROPOSTA", "DATA_CONSULTA", "D"},     {"PROPOSTA", "QUANTIDADE_ITENS", "N"},  {"PROPOSTA", "NOME_FANTASIA", "C"},
        {"PROPOSTA", "COMENTARIOS_PROPOSTA", "C"}, {"LINHA_PROPOSTA", "LINHA_PROPOSTA", "N"},
        {"LINHA_PROPOSTA", "VALOR_UNIT_LIN_PROPOSTA", "N"}, {"LINHA_PROPOSTA", "DATA_LINHA", "D"},
        {"CONSTRUTIVOS", "VAZAO_MINIMA", "N"},  {"CONSTRUTIVOS", "COMPRIM_TOTAL_CON", "N"},
        {"CONSTRUTIVOS", "DIAM_MIN_POCO", "C"}, {"BOMBA_SYMIX", "POTENCIA_MOTOR", "N"},
        {"MODELO_BOMBAS_IMAGEM", "BLOB_IMAGEM", "C"}, {"PERDA_CARGA_WQB", "TIPO_COMPONENTE", "C"},
    };
    // The letter follows the kind of column: D for dates, N for numbers, C for text. DIAM_MIN_POCO
    // is C although it holds digits.
    for (const auto& [tabela, campo, tipo] : tipos)
        EXPECT_EQ(db::scalar(b.db(), "SELECT TIPO FROM ESQUEMA WHERE TABELA = ? AND CAMPO = ?", {tabela, campo}).toString(),
                  QLatin1String(tipo))
            << tabela << "." << campo;
}

// Tests both sides of the limit: a text that fills the column is stored whole, and longer ones are
// refused by the program with a message that names the field.
TEST_P(DadosCatalogo, TextosNaLarguraGravamEMaisLongosSaoRecusadosComMensagem)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();

    // A unit standard with a name of 30 characters, stored in the proposal by the line save.
    const QString padrao = QString(30, QLatin1Char('P'));
    db::exec(d, "INSERT INTO PADROES_UNITARIOS (NOME_PADRAO_UNITARIO, Q_FATOR, H_FATOR) VALUES (?, 1, 1)", {padrao});
    insereProposta(d);
    // The name of exactly 30 characters must get through the line save and reach the proposal
    // header uncut.
    LinhaSelecao l = linhaSimples();
    l.padraoUnitario = padrao;
    auto f = propostas::gravaLinhaSelecao(d, l);
    ASSERT_FALSE(f) << f->mensagem().toStdString();
    EXPECT_EQ(db::scalar(d, "SELECT NOME_PADRAO_UNITARIO FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(), padrao);

    // Coordinator and estimator codes as long as the users' codes.
    const QString codigo = QString(20, QLatin1Char('1'));
    db::exec(d, "INSERT INTO COORDENADOR (COD_COORDENADOR, NOME) VALUES (?, 'Longo')", {codigo});
    db::exec(d, "UPDATE PROPOSTA SET COD_COORDENADOR = ?, COD_ORCAMENTISTA = ? WHERE NUM_PROPOSTA = ?", {codigo, codigo, kNum});
    db::exec(d, "INSERT INTO CONTATO (NOME_FANTASIA, CONTATO, DEPTO, COORDENADOR1, COORDENADOR2, COORDENADOR3) "
                "VALUES ('AGUAS DO VALE', 'Longo', 'X', ?, ?, ?)",
             {codigo, codigo, codigo});
    // Counting by the full codes proves that neither was shortened on the way in.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE COD_COORDENADOR = ? AND COD_ORCAMENTISTA = ?", {codigo, codigo}), 1);

    // The project's telephone of 18 characters.
    propostas::Projeto p;
    p.nome = QStringLiteral("Obra");
    p.contato = QStringLiteral("Ana");
    p.fone = QStringLiteral("+55 (11) 5555-0101");
    // Ties the sample to the width under test, so that editing the number by accident cannot make
    // the case easier.
    ASSERT_EQ(p.fone.size(), 18);
    p.data = QDate(2024, 3, 9);
    // An empty message means the project was saved.
    ASSERT_EQ(propostas::gravaProjeto(d, b.login(), p).mensagem.texto(), QString());
    // The project is stored under the fixed number 'PROJETISTA', with its telephone in
    // CARGO_CONTATO.
    EXPECT_EQ(db::scalar(d, "SELECT CARGO_CONTATO FROM PROPOSTA WHERE NUM_PROPOSTA = 'PROJETISTA'").toString(), p.fone);

    // Longer texts: a message naming the field, nothing written, on both databases alike.
    struct Caso {
        const char* nome;
        // Spoils one field of an otherwise valid line, so the message can only come from that
        // field.
        std::function<void(LinhaSelecao&)> muda;
        const char* trecho;
    };
    // The standard gets 31 characters where its column holds 30. A new case needs a text that is
    // too long and the words the message uses for the field.
    const std::vector<Caso> casos = {
        {"padrao", [](LinhaSelecao& x) { x.padraoUnitario = QString(31, 'P'); }, "padrão unitário"},
        {"combinacao", [](LinhaSelecao& x) { x.combMatl = QString(11, 'C'); }, "combinação de materiais"},
        {"combinacao da bomba", [](LinhaSelecao& x) { x.combMatlBomba = QString(11, 'C'); }, "combinação de materiais"},
        {"familia", [](LinhaSelecao& x) { x.tipoDatasheet = "HV"; }, "folha de dados"},
        {"construcao", [](LinhaSelecao& x) { x.construcao = propostas::ConstrucaoVertical{}; x.construcao->rotorTipo = QString(31, 'R'); },
         "dados construtivos"},
    };
    // Counted after the valid save above, so the line already stored is part of the number that
    // must not grow.
    const int linhas = conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The refused lines use item 2, a new one. If any were written, the count of lines would
        // rise.
        LinhaSelecao x = linhaSimples(QStringLiteral("2"));
        c.muda(x);
        f = propostas::gravaLinhaSelecao(d, x);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->mensagem().contains(QString::fromUtf8(c.trecho))) << f->mensagem().toStdString();
        // An empty detail shows that the program refused the text before the database did. SQLite
        // does not enforce VARCHAR widths, so relying on a driver error would let the two
        // databases behave differently.
        EXPECT_TRUE(f->detalhe.isEmpty()) << "no driver message";
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), linhas);
    }
    // One character more than the 30 that CARGO_CONTATO holds.
    p.fone = QString(31, QLatin1Char('9'));
    EXPECT_EQ(propostas::gravaProjeto(d, b.login(), p).mensagem.texto(), "O campo \"Fone\" tem no máximo 30 caracteres.");
    propostas::ConstrucaoVertical longa;
    longa.bombaTipo = QString(61, 'B');
    // Called directly, the construction save reports a text that is too long by throwing, whereas
    // the line save returns a failure. Its last argument is what was just read for the same line.
    EXPECT_THROW(propostas::gravaConstrucaoVertical(d, kAdministrador, kNum, kVer, 1, longa,
                                                    propostas::leConstrucaoVertical(d, kNum, kVer, 1).lido), db::DbError);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM VERTICAIS WHERE NUM_PROPOSTA = ?", {kNum}), 0);
}

// ---------------------------------------------------------------------------------------------
// Migration of a database of version 7

TEST_P(DadosCatalogo, BancoDaVersaoSeteAtualizado)
{
    // The schema is built up to version 7 by criaAteVersao and not by the constructor, so that
    // atualizaBanco has later steps to run.
    BancoTeste b(GetParam(), false);
    const QSqlDatabase d = b.db();
    teste::criaAteVersao(b, 7);
    // Version 2 to 7 named the stages column NUMERO_ESTAGIOS and listed "TORVEGOLT FENDRIX" as horizontal.
    db::exec(d, "ALTER TABLE CONSTRUTIVOS RENAME COLUMN NUM_ESTAGIOS_CON TO NUMERO_ESTAGIOS");
    // Puts back the family letter and description that the upgrade has to replace. Without this
    // the checks on the series would not prove that the upgrade did anything.
    db::exec(d, "UPDATE MODELO_BOMBAS SET TIPO_DATASHEET = 'H', DESCRICAO = ? WHERE MODELO = 'TORVEGOLT FENDRIX'",
             {QString::fromUtf8("Bomba centrífuga compacta bipartida com rotor fixo")});
    // The flange positions also need old values, because the upgrade is expected to end with
    // 'Vertical' in the discharge position.
    db::exec(d, "UPDATE CONSTRUTIVOS SET FLANGE_SUCCAO_POSICAO_CON = 'Horiz.a Esq.', FLANGE_DESCARGA_POSICAO_CON = "
                "'Horiz. a Direita' WHERE MODELO = 'TORVEGOLT FENDRIX'");
    // These assertions confirm the old starting state: widths of 10 and 4 and no item code table.
    // If they failed, the later checks on 30 and 20 would say nothing about the upgrade.
    ASSERT_EQ(largura(b, "PROPOSTA", "NOME_PADRAO_UNITARIO"), 10);
    ASSERT_EQ(largura(b, "PROPOSTA", "COD_COORDENADOR"), 4);
    ASSERT_FALSE(db::tableExists(d, "BOMBA_SYMIX"));
    // Counts and one stage value are taken before the upgrade, to be compared with the same data
    // afterwards.
    const int propostas = conta(d, "SELECT COUNT(*) FROM PROPOSTA");
    const int contatos = conta(d, "SELECT COUNT(*) FROM CONTATO");
    const QString estagiosVt = db::scalar(d, "SELECT NUMERO_ESTAGIOS FROM CONSTRUTIVOS WHERE TAMANHO = 'VT100-5'").toString();

    // Runs the upgrade under test. What follows reads the same connection without opening the
    // database again.
    db::atualizaBanco(d, b.opcoes());
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida());

    // The rows are kept, with the widths of the fields that feed them and the indexes.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA"), propostas);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONTATO"), contatos);
    // The old short codes must survive the widening of their column, not just the number of rows.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE COD_ORCAMENTISTA = '1011'"), 2);
    EXPECT_EQ(largura(b, "PROPOSTA", "NOME_PADRAO_UNITARIO"), 30);
    EXPECT_EQ(largura(b, "PROPOSTA", "COD_COORDENADOR"), 20);
    EXPECT_EQ(largura(b, "PROPOSTA", "CARGO_CONTATO"), 30);
    EXPECT_EQ(largura(b, "CONTATO", "COORDENADOR2"), 20);
    EXPECT_EQ(largura(b, "COORDENADOR", "COD_COORDENADOR"), 20);
    EXPECT_EQ(largura(b, "PROPOSTA", "NUM_PROPOSTA"), 11);
    // Each database lists its indexes in its own catalogue. PostgreSQL keeps the unquoted name in
    // lower case, SQLite as it was written.
    const QString indice = servidor(b) ? "SELECT COUNT(*) FROM pg_indexes WHERE indexname = 'proposta_status'"
                                       : "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = 'PROPOSTA_STATUS'";
    EXPECT_EQ(conta(d, indice), 1);
    // Inserts each existing key a second time, which the primary key has to refuse. It works only
    // because PROPOSTA has rows; with an empty table nothing would be inserted and nothing thrown.
    EXPECT_THROW(db::exec(d, "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA) SELECT NUM_PROPOSTA, VERSAO_PROPOSTA "
                             "FROM PROPOSTA"),
                 db::DbError)
        << "the key is kept";

    // The stages column renamed with its values, the construction columns and the item codes.
    EXPECT_EQ(db::scalar(d, "SELECT NUM_ESTAGIOS_CON FROM CONSTRUTIVOS WHERE TAMANHO = 'VT100-5'").toString(), estagiosVt);
    // No size may be left without these three values, including those that existed before the
    // upgrade.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE VAZAO_MINIMA IS NULL OR SENTIDO_ROTACAO IS NULL OR "
                       "COMPRIM_TOTAL_CON IS NULL"),
              0);
    EXPECT_GT(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX"), 50);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM ESQUEMA WHERE TABELA = 'CONSTRUTIVOS' AND CAMPO = 'VAZAO_MINIMA' AND TIPO = 'N'"),
              1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM ESQUEMA WHERE TABELA = 'BOMBA_SYMIX'"), 10);

    // The submersible series as a new database has it.
    const auto m = db::first(d, "SELECT TIPO_DATASHEET, DESCRICAO FROM MODELO_BOMBAS WHERE MODELO = 'TORVEGOLT FENDRIX'");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->value(0).toString(), "B");
    // Compared with the constant of the catalogue code instead of a copy of its text, so the two
    // cannot drift apart.
    EXPECT_EQ(m->value(1).toString(), QString::fromUtf8(catalogo::kDescricaoTorvegoltFendrix));
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO = 'TORVEGOLT FENDRIX' AND "
                       "FLANGE_DESCARGA_POSICAO_CON = 'Vertical'"),
              3);
    // The series has three sizes, and as a submersible each of them needs a submergence.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO = 'TORVEGOLT FENDRIX' AND SUBMERGENCIA_MIN > 0"), 3);

    // A proposal of the widened columns is saved.
    const QString padrao = QString(30, QLatin1Char('P'));
    // Fills both widened columns to their new limits of 30 and 20, which the old widths of 10 and
    // 4 could not hold on PostgreSQL.
    db::exec(d, "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_PADRAO_UNITARIO, COD_COORDENADOR) VALUES (?, ?, ?, ?)",
             {kNum, kVer, padrao, QString(20, QLatin1Char('1'))});
    EXPECT_EQ(db::scalar(d, "SELECT NOME_PADRAO_UNITARIO FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(), padrao);
}

// ---------------------------------------------------------------------------------------------
// Damaged rows and odd values

namespace {

// A damaged value written into a number column: the SQL literal on each database (empty: the
// database cannot hold it).
struct Danificado {
    // Used only to label a case in the test output.
    const char* nome;
    const char* sqlite;
    const char* postgres;
};

// 9e999 is beyond the range of a double, so SQLite stores infinity. SQLite turns NaN into NULL,
// and a PostgreSQL number column refuses 'abc', hence the empty entries.
const Danificado kDanificados[] = {
    {"infinito", "9e999", "'Infinity'"},
    {"menos infinito", "-9e999", "'-Infinity'"},
    {"NaN", "", "'NaN'"},
    {"texto", "'abc'", ""},
};

// Callers must skip an empty result, because it would leave an UPDATE with no value after the
// equals sign.
QString literal(const BancoTeste& b, const Danificado& v)
{
    return QString::fromLatin1(servidor(b) ? v.postgres : v.sqlite);
}

} // namespace

// Covers the item count of the proposal header, from which the list of free items is built. An
// unreasonable count must be reported quickly instead of being looped over.
TEST_P(DadosCatalogo, QuantidadeDeItensAbsurdaNaoPrendeERecusada)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d);
    struct Caso {
        const char* valor; // SQL literal
        int itens;         // -1: refused
    };
    // The limit lies between 1998, accepted, and 1999, refused. A fraction is cut, so 2.7 counts
    // as 2, while negative, zero and NULL all count as 0. 2147483648 is one more than a 32-bit int
    // can hold.
    std::vector<Caso> casos = {{"1e12", -1}, {"2147483648", -1}, {"1999", -1}, {"1998", 1998}, {"2.7", 2},
                               {"-5", 0},    {"0", 0},           {"NULL", 0}};
    // Adds the damaged values this database is able to store; all of them must be refused.
    for (const Danificado& v : kDanificados)
        if (!literal(b, v).isEmpty())
            casos.push_back({servidor(b) ? v.postgres : v.sqlite, -1});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        db::exec(d, QStringLiteral("UPDATE PROPOSTA SET QUANTIDADE_ITENS = %1 WHERE NUM_PROPOSTA = ?").arg(QLatin1String(c.valor)),
                 {kNum});
        // The clock covers reading the header and listing the items. Building a list for 1e12
        // would run far past the limit of five seconds checked at the end.
        QElapsedTimer t;
        t.start();
        const catalogo::CabecalhoProposta cab = catalogo::cabecalhoProposta(d, kNum, kVer);
        // The proposal still counts as existing; only its item count is unusable.
        EXPECT_TRUE(cab.existe);
        if (c.itens < 0) {
            // A refused count reads as 0 here, the same as a real zero. Code that uses it has to
            // look at itensDanificados to tell the two apart.
            EXPECT_EQ(cab.quantidadeItens, 0);
            EXPECT_FALSE(cab.itensDanificados.isEmpty());
            try {
                // Reaching the line after this call means that no exception came, so the test
                // records a failure.
                catalogo::itensSemLinha(d, kNum, kVer);
                ADD_FAILURE() << "accepted";
            } catch (const db::DataError& e) {
                EXPECT_EQ(e.kind(), db::DataError::Kind::BadValue);
                EXPECT_EQ(e.column(), "QUANTIDADE_ITENS");
                EXPECT_TRUE(e.message().contains(kNum)) << e.what();
            }
            // The search for the next free item depends on the same count and must refuse it as
            // well.
            EXPECT_THROW(propostas::proximoItemLivre(d, kNum, kVer), db::DataError);
        } else {
            EXPECT_EQ(cab.quantidadeItens, c.itens);
            // The proposal has no lines yet, so every item up to the count is free: 1998 gives a
            // list of 1998.
            EXPECT_EQ(catalogo::itensSemLinha(d, kNum, kVer).size(), c.itens);
        }
        EXPECT_LT(t.elapsed(), 5000);
    }
}

TEST_P(DadosCatalogo, LinhaDanificadaDaPropostaParaOsTotaisComMensagem)
{
    // This database only tells which literals apply. Each case then works on one of its own, named
    // banco.
    BancoTeste b(GetParam());
    struct Caso {
        const char* coluna;
        QString valor;
    };
    // The count of -2 is a valid number for the column type, so it is the program that has to
    // refuse it.
    std::vector<Caso> casos = {{"QTD_BOMBAS", "-2"}};
    if (!servidor(b))
        casos.push_back({"QTD_BOMBAS", "1e300"}); // the server's INTEGER column cannot hold it
    for (const Danificado& v : kDanificados)
        if (!literal(b, v).isEmpty())
            casos.push_back({"VALOR_UNIT_LIN_PROPOSTA", literal(b, v)});
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.valor.toStdString());
        BancoTeste banco(GetParam());
        const QSqlDatabase d = banco.db();
        insereProposta(d);
        // The line is stored sound, with 1 pump at 100, and damaged afterwards, so just one column
        // is wrong in each case.
        db::exec(d, QStringLiteral("INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, "
                                   "TIPO_LINHA_PROPOSTA, TIPO_DATASHEET, QTD_BOMBAS, VALOR_UNIT_LIN_PROPOSTA) "
                                   "VALUES (?, ?, 1, 'B', 'H', 1, 100)"),
                 {kNum, kVer});
        db::exec(d, QStringLiteral("UPDATE LINHA_PROPOSTA SET %1 = %2").arg(QLatin1String(c.coluna), c.valor));
        // The totals are first recomputed directly, where the damaged line shows up as an
        // exception.
        EXPECT_THROW(Atualiza_Totais(d, kNum, kVer), db::DataError);

        const auto f = propostas::gravaLinhaSelecao(d, linhaSimples(QStringLiteral("2")));
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->mensagem().contains(QLatin1String(c.coluna))) << f->mensagem().toStdString();
        EXPECT_TRUE(f->mensagem().contains("LINHA_PROPOSTA")) << f->mensagem().toStdString();
        // The message gives the key of the damaged line, "409SE00001 / 0 / 1", and not that of
        // item 2, which the user was saving.
        EXPECT_TRUE(f->mensagem().contains(kNum + " / " + kVer + " / 1")) << f->mensagem().toStdString();
        // One line is expected: the damaged one stored above, without the new item.
        nadaGravado(d, 1);
        // The total is still the zero from insereProposta, so no partial sum was written.
        EXPECT_DOUBLE_EQ(db::scalar(d, "SELECT QTD_BOMBAS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(), 0);
    }
}

// Damages one number of the catalogue row that the save reads. It must be refused with table,
// column and size named, rather than copied into the proposal.
TEST_P(DadosCatalogo, NumeroDanificadoDoCatalogoRecusaAGravacao)
{
    BancoTeste b(GetParam());
    struct Caso {
        const char* familia;
        const char* tabela;
        const char* coluna;
        QString valor;
    };
    std::vector<Caso> casos;
    for (const Danificado& v : kDanificados) {
        if (literal(b, v).isEmpty())
            continue;
        // Each damaged value is tried in two places: the minimum flow, read here for H, and the
        // submergence, read for V.
        casos.push_back({"H", "CONSTRUTIVOS", "VAZAO_MINIMA", literal(b, v)});
        casos.push_back({"V", "CONSTRUTIVOS", "SUBMERGENCIA_MIN", literal(b, v)});
    }
    if (!servidor(b)) { // whole-number columns of the server cannot hold these
        casos.push_back({"S", "CONSTRUTIVOS", "COMPRIM_TOTAL_CON", "'1,2,3'"});
        casos.push_back({"B", "CURVA_BOMBA", "DIAM_ROTOR_EXTERNO_CUR_BOM", "1e300"});
        casos.push_back({"B", "CURVA_BOMBA", "DIAM_ROTOR_EXTERNO_CUR_BOM", "'abc'"});
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.valor.toStdString());
        BancoTeste banco(GetParam());
        const QSqlDatabase d = banco.db();
        insereProposta(d);
        LinhaSelecao l = linhaSimples();
        l.tipoDatasheet = QString::fromLatin1(c.familia);
        l.candidato.rpMaior = l.candidato.rpMenor = 219;
        // The value is placed into the text as a literal, because forms such as 9e999 must be
        // interpreted by the database. Model and size are bound as usual.
        db::exec(d, QStringLiteral("UPDATE %1 SET %2 = %3 WHERE MODELO = ? AND TAMANHO = ?")
                        .arg(QLatin1String(c.tabela), QLatin1String(c.coluna), c.valor),
                 {l.candidato.modelo, l.candidato.tamanho});
        const auto f = propostas::gravaLinhaSelecao(d, l);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->mensagem().contains(QLatin1String(c.coluna))) << f->mensagem().toStdString();
        EXPECT_TRUE(f->mensagem().contains(QLatin1String(c.tabela))) << f->mensagem().toStdString();
        EXPECT_TRUE(f->mensagem().contains("WQB-ETA / 65-200")) << f->mensagem().toStdString();
        // The refusal must come before any lasting write, so not even the line itself may remain.
        nadaGravado(d, 0);
    }
}

// Infinity and NaN typed as text must be refused in the accessory row and in the line save.
TEST_P(DadosCatalogo, InfinitoENaNDigitadosComoQuantidadeSaoRecusados)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    insereProposta(d);
    const ChaveLinha chave{kNum, kVer, 1, QStringLiteral("H")};
    for (const char* texto : {"inf", "-inf", "nan", "INF", "NaN", "1e999", "infinity"}) {
        SCOPED_TRACE(texto);
        Reg_Aces r;
        r.ACESSORIO_PARA_BOMBA = QStringLiteral("BASE");
        r.QUANTIDADE = QString::fromLatin1(texto);
        try {
            Insere_Reg_Aces(d, r, chave);
            ADD_FAILURE() << "accepted";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains("não é um número")) << e.what();
        }
        // The quantity is made valid again, so the second refusal can only be due to FATOR.
        r.QUANTIDADE = QStringLiteral("1");
        r.FATOR = QString::fromLatin1(texto);
        EXPECT_THROW(Insere_Reg_Aces(d, r, chave), db::DbError);

        // The pump count and the number of pumps in series or parallel of the line save.
        LinhaSelecao l = linhaSimples();
        // The pump count is tried on the validation alone, the associated count below on the full
        // save.
        l.qtdBombas = QString::fromLatin1(texto);
        auto f = propostas::validaLinhaSelecao(d, l);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->mensagem().contains("quantidade de bombas")) << f->mensagem().toStdString();
        // Starts again from a sound line; otherwise the bad pump count would be refused first and
        // hide the check on qtdAssoc.
        l = linhaSimples();
        l.qtdAssoc = QString::fromLatin1(texto);
        f = propostas::gravaLinhaSelecao(d, l);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->mensagem().contains("não é um número")) << f->mensagem().toStdString();
    }
    // The demo data has accessory rows of its own, so only rows outside it are counted.
    EXPECT_EQ(teste::contaForaDaDemo(d, "ACESSORIO_LIN_PROPOSTA"), 0);
    nadaGravado(d, 0);

    // Texts longer than the accessory row's columns.
    Reg_Aces r;
    // One text at a time is too long: first the accessory name with 31 characters, then, with the
    // name valid again, CA7 with 81.
    r.ACESSORIO_PARA_BOMBA = QString(31, 'A');
    EXPECT_THROW(Insere_Reg_Aces(d, r, chave), db::DbError);
    r.ACESSORIO_PARA_BOMBA = QStringLiteral("BASE");
    r.CA7 = QString(81, 'x');
    EXPECT_THROW(Insere_Reg_Aces(d, r, chave), db::DbError);
    EXPECT_EQ(teste::contaForaDaDemo(d, "ACESSORIO_LIN_PROPOSTA"), 0);
}

// A damaged price must stop the price lookup with an error, so that it cannot enter the accessory
// row as a number.
TEST_P(DadosCatalogo, PrecoDanificadoDoCatalogoDeAcessoriosERecusado)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // One database serves all values here, since each UPDATE overwrites the price left by the one
    // before.
    for (const Danificado& v : kDanificados) {
        if (literal(b, v).isEmpty())
            continue;
        SCOPED_TRACE(v.nome);
        db::exec(d, QStringLiteral("UPDATE ACESSORIOS SET PRECO_UNITARIO_USS = %1 WHERE COD_SYMIX = 'MOT0110'").arg(literal(b, v)));
        Reg_Aces r;
        // The item code is the only field filled in; it selects the same row that the UPDATE has
        // just damaged.
        r.CODIGO_SYMIX = QStringLiteral("MOT0110");
        try {
            Busca_Preco(d, r, QStringLiteral("US$"));
            ADD_FAILURE() << "accepted";
        } catch (const db::DataError& e) {
            // Table and column are checked on the exception itself, so the assertion does not
            // depend on the wording of the message.
            EXPECT_EQ(e.table(), "ACESSORIOS");
            EXPECT_EQ(e.column(), "PRECO_UNITARIO_USS");
        }
    }
}

// Runs these tests on each backend that teste::backends() returns, named by teste::nomeBanco.
INSTANTIATE_TEST_SUITE_P(Bancos, DadosCatalogo, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
