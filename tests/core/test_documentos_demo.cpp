// What the printed documents find in the demo database: a line of every family made by the
// selection and typed on a sheet, each with its family row and the scope rows its pages print, the
// package and wear-plate series, the spare parts, the charges and the currencies, the three-line fax
// proposal, the data of the fax cover, the construction and motor values of the catalogue; the demo
// rows stay out of the counts of the other tests; an older database keeps its own values when
// upgraded. On SQLite and (when configured) PostgreSQL.
#include "db/Migracoes.h"
#include "db/Sql.h"
#include "session/Relogio.h"
#include "pricing/PlanilhaPrecos.h"
#include "proposals/Acessorios.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <vector>

using namespace vortiga;
using teste::BancoTeste;
using teste::conta;

namespace {

const char* const kDemo = "Proposta de demonstração dos documentos.";

class DocumentosDemo : public teste::TesteComBanco {};

// The lines of the demo proposals of the documents meeting a condition on the line `l`.
int linhas(const QSqlDatabase& d, const QString& condicao, const QVariantList& valores = {})
{
    QVariantList v{QString::fromUtf8(kDemo)};
    v << valores;
    return conta(d,
                 QStringLiteral("SELECT COUNT(*) FROM LINHA_PROPOSTA l JOIN PROPOSTA p ON p.NUM_PROPOSTA = l.NUM_PROPOSTA "
                                "AND p.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA WHERE p.COMENTARIOS_PROPOSTA = ? AND ") +
                     condicao,
                 v);
}

// ---------------------------------------------------------------------------------------------
// Lines of every family

struct Familia {
    const char* letra;
    const char* tabela;
};

const Familia kFamilias[] = {
    {"H", "HORIZONTAL"}, {"V", "VERTICAIS"}, {"B", "SUBMERSIVEL"}, {"S", "SUBMERSA"}, {"L", "POLPA"},
};

TEST_P(DocumentosDemo, CadaFamiliaTemLinhaDaSelecaoEDigitadaComSuaLinhaDeFamilia)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    for (const Familia& f : kFamilias)
        for (const char* selecao : {"A", "M"}) {
            const QString familia = QStringLiteral("EXISTS (SELECT 1 FROM %1 x WHERE x.NUM_PROPOSTA = l.NUM_PROPOSTA AND "
                                                   "x.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA AND x.LINHA_PROPOSTA = "
                                                   "l.LINHA_PROPOSTA AND x.TIPO_DATASHEET = l.TIPO_DATASHEET)")
                                        .arg(QLatin1String(f.tabela));
            EXPECT_GE(linhas(d, QStringLiteral("l.TIPO_DATASHEET = ? AND l.TIPO_SELECAO = ? AND ") + familia,
                             {QLatin1String(f.letra), QLatin1String(selecao)}),
                      1)
                << f.letra << " " << selecao;
        }
    // A line made by the selection lies on a curve of the catalogue: size, speed and frequency.
    EXPECT_EQ(linhas(d, QStringLiteral("l.TIPO_SELECAO = 'A' AND NOT EXISTS (SELECT 1 FROM CURVA_BOMBA c WHERE "
                                       "c.MODELO = l.MODELO AND c.TAMANHO = l.TAMANHO AND c.ROTACAO = l.ROTACAO_CURVA "
                                       "AND c.FREQ = 60 AND l.FREQUENCIA = '60')")),
              0);
    // The package series and the wear-plate series.
    for (const char* modelo : {"TORVEGOLT", "OXRATEMS", "TORVEGOLT FENDRIX", "TORVEGOLT SUBMERSA"})
        EXPECT_GE(linhas(d, QStringLiteral("l.MODELO = ? AND l.TIPO_SELECAO = 'M'"), {QString::fromUtf8(modelo)}), 1) << modelo;
}

// ---------------------------------------------------------------------------------------------
// Scope rows

struct Escopo {
    const char* familia;
    const char* tipo;
};

// Every kind of scope row a family's pages print, which the demo lines of that family carry as the
// family's scope save writes them (the submersible control cable is a row of the manual sheet only,
// printed in the data sheet's own tests).
const Escopo kEscopos[] = {
    {"H", "BOMBA"},          {"H", "ACIONADOR"},         {"H", "BASE"},           {"H", "LUVA ELASTICA"},
    {"H", "SELO MECANICO"},  {"H", "GAXETA"},            {"H", "MANOMETRO"},      {"H", "MANOVACUOMETRO"},
    {"H", "OUTROS1"},        {"H", "OUTROS2"},           {"H", "OUTROS3"},        {"H", "TESTES E ENSAIOS"},
    {"H", "SUPMONTAGEM"},    {"V", "MOTOR"},             {"V", "LUVA ELASTICA"},  {"V", "CRIVO DE SUCCAO"},
    {"V", "COLUNA"},         {"V", "ANEL FUNDACAO"},     {"V", "PROTETOR"},       {"V", "DESENHOS"},
    {"V", "PINTURA"},        {"V", "TESTES E ENSAIOS"},  {"V", "SUPMONTAGEM"},    {"V", "OUTROS1"},
    {"V", "TRILHO FUNDACAO"}, {"V", "TUBO ELEVACAO"},  {"V", "BOMBA DE GRAXA"}, {"B", "MOTOR"},
    {"B", "KIT"},            {"B", "CABO"},              {"B", "CORRENTE"},
    {"B", "MANGUEIRA"},      {"B", "CHAVE DE PARTIDA"},  {"B", "CHAVE BOIA"},     {"B", "SENSOR TERMICO"},
    {"B", "SENSOR DE UMIDADE"}, {"B", "SENSOR NIVEL OLEO"}, {"B", "DESENHOS"},    {"B", "TESTES E ENSAIOS"},
    {"B", "SUPMONTAGEM"},    {"B", "OUTROS1"},           {"B", "OUTROS2"},        {"S", "BOMBA"},
    {"S", "MOTOR"},          {"S", "BRACADEIRA"},        {"S", "EMENDA"},         {"S", "PRESILHA"},
    {"S", "RELE"},           {"S", "CABO"},              {"S", "ELETRODO"},       {"S", "FIO PARA ELETRODO"},
    {"S", "OUTROS1"},        {"S", "OUTROS2"},           {"S", "TESTES E ENSAIOS"}, {"L", "ACIONADOR"},
    {"L", "BASE"},           {"L", "LUVA ELASTICA"},     {"L", "POLIAS"},         {"L", "OUTROS1"},
    {"L", "OUTROS2"},        {"L", "OUTROS3"},
};

// The scope rows of the demo lines of the documents meeting a condition on the row `a` and the line `l`.
int escopos(const QSqlDatabase& d, const QString& condicao, const QVariantList& valores = {})
{
    return linhas(d,
                  QStringLiteral("EXISTS (SELECT 1 FROM ACESSORIO_LIN_PROPOSTA a WHERE a.NUM_PROPOSTA = l.NUM_PROPOSTA "
                                 "AND a.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA AND a.LINHA_PROPOSTA = l.LINHA_PROPOSTA AND ") +
                      condicao + QLatin1Char(')'),
                  valores);
}

TEST_P(DocumentosDemo, LinhasDeCadaFamiliaTemCadaTipoDeEscopoQueSuasPaginasImprimem)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    for (const Escopo& e : kEscopos)
        EXPECT_GE(escopos(d, QStringLiteral("a.ACESSORIO_PARA_BOMBA = ? AND l.TIPO_DATASHEET = ?"),
                          {QString::fromUtf8(e.tipo), QLatin1String(e.familia)}),
                  1)
            << e.familia << " " << e.tipo;

    // The customer's motor as the scope save writes it, a slurry pump without motor, the slurry coupling as the
    // slurry scope stores it, pulleys, a seal of the horizontal sheet.
    EXPECT_GE(escopos(d, QStringLiteral("a.ACESSORIO_PARA_BOMBA = 'ACIONADOR' AND a.CA6 = 'MOTOR CLIENTE'")), 1);
    EXPECT_GE(linhas(d, QStringLiteral("l.TIPO_DATASHEET = 'L' AND EXISTS (SELECT 1 FROM ACESSORIO_LIN_PROPOSTA a WHERE "
                                       "a.NUM_PROPOSTA = l.NUM_PROPOSTA AND a.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA AND "
                                       "a.LINHA_PROPOSTA = l.LINHA_PROPOSTA AND a.ACESSORIO_PARA_BOMBA = 'BOMBA') AND NOT EXISTS "
                                       "(SELECT 1 FROM ACESSORIO_LIN_PROPOSTA a WHERE a.NUM_PROPOSTA = l.NUM_PROPOSTA AND "
                                       "a.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA AND a.LINHA_PROPOSTA = l.LINHA_PROPOSTA AND "
                                       "a.ACESSORIO_PARA_BOMBA = 'ACIONADOR')")),
              1);
    EXPECT_GE(escopos(d, QStringLiteral("a.ACESSORIO_PARA_BOMBA = 'LUVA ELASTICA' AND a.CA6 = 'WQB' AND a.CA1 = 'COM' AND "
                                        "l.TIPO_DATASHEET = 'L'")),
              1);
    EXPECT_GE(escopos(d, QStringLiteral("a.ACESSORIO_PARA_BOMBA = 'POLIAS' AND a.CA1 = 'COM' AND a.CA7 <> ''")), 1);
    // A "CHAVE DE PARTIDA" row with its power, voltage and current; a hose with its length.
    EXPECT_GE(escopos(d, QStringLiteral("a.ACESSORIO_PARA_BOMBA = 'CHAVE DE PARTIDA' AND a.CA3 = '10' AND a.CA4 = '380T' AND "
                                        "a.CA5 = '15'")),
              1);
    EXPECT_GE(escopos(d, QStringLiteral("a.ACESSORIO_PARA_BOMBA = 'MANGUEIRA' AND a.CA2 = '20'")), 1);
    // Two rows of one priced kind on one line.
    EXPECT_GE(linhas(d, QStringLiteral("(SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA a WHERE a.NUM_PROPOSTA = l.NUM_PROPOSTA "
                                       "AND a.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA AND a.LINHA_PROPOSTA = l.LINHA_PROPOSTA AND "
                                       "a.ACESSORIO_PARA_BOMBA = 'SUPMONTAGEM') = 2")),
              1);
    // A priced driver with a factor and a discount.
    EXPECT_GE(escopos(d, QStringLiteral("a.ACESSORIO_PARA_BOMBA = 'ACIONADOR' AND a.FATOR > 1 AND a.PERC_DESCONTO > 0")), 1);
    // Every priced pump line holds the scope rows its price comes from, as the saves write them
    // (a borehole line typed on its sheet has the scope chosen on the borehole page).
    EXPECT_EQ(linhas(d, QStringLiteral("l.TIPO_DATASHEET <> 'P' AND l.TIPO_SELECAO <> 'F' AND l.VALOR_UNIT_LIN_PROPOSTA > 0 "
                                       "AND NOT EXISTS (SELECT 1 FROM ACESSORIO_LIN_PROPOSTA a WHERE "
                                       "a.NUM_PROPOSTA = l.NUM_PROPOSTA AND a.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA AND "
                                       "a.LINHA_PROPOSTA = l.LINHA_PROPOSTA)")),
              0);
}

TEST_P(DocumentosDemo, CatalogoDaOsPesosEDadosDoMotorDasLinhas)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    // Each coupling, base and motor row names a catalogue item with its weight.
    EXPECT_EQ(escopos(d, QStringLiteral("a.ACESSORIO_PARA_BOMBA IN ('LUVA ELASTICA', 'BASE', 'ACIONADOR', 'MOTOR') AND "
                                        "a.CODIGO_SYMIX <> '' AND NOT EXISTS (SELECT 1 FROM ACESSORIOS c WHERE "
                                        "c.COD_SYMIX = a.CODIGO_SYMIX AND c.ACESSORIO_PESO > 0)")),
              0);
    EXPECT_GE(escopos(d, QStringLiteral("a.ACESSORIO_PARA_BOMBA = 'LUVA ELASTICA' AND a.CODIGO_SYMIX <> ''")), 1);
    // The motor of each submersible line has its electrical data at the line's voltage (a package
    // pump's motor row names its power, voltage and phases only: the motor comes with the pump).
    const int motores = escopos(d, QStringLiteral("a.ACESSORIO_PARA_BOMBA = 'MOTOR' AND l.TIPO_DATASHEET = 'B' AND "
                                                  "l.MODELO <> 'TORVEGOLT FENDRIX'"));
    EXPECT_GE(motores, 3);
    EXPECT_EQ(escopos(d, QStringLiteral(
                             "a.ACESSORIO_PARA_BOMBA = 'MOTOR' AND l.TIPO_DATASHEET = 'B' AND l.MODELO <> 'TORVEGOLT FENDRIX' "
                             "AND EXISTS (SELECT 1 FROM "
                             "SUBMERSIVEL s JOIN MOTOR_SUBMERSIVEL m ON m.TENSAO_OPERACAO = s.TENSAO_OPERACAO WHERE "
                             "s.NUM_PROPOSTA = l.NUM_PROPOSTA AND s.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA AND "
                             "s.LINHA_PROPOSTA = l.LINHA_PROPOSTA AND m.CODIGO_MOTOR = COALESCE(NULLIF(a.CODIGO_SYMIX, ''), "
                             "a.CA6) AND "
                             "m.LIGACAO <> '' AND m.EFICIENCIA_100 <> '' AND m.FATOR_POTENCIA_100 <> '' AND "
                             "m.CORRENTE_NOMINAL_100 <> '' AND m.CLASSE_PROTECAO <> '' AND m.CLASSE_ISOLACAO <> '')")),
              motores);
    // The construction of every size of a demo line, the wear-plate series' too.
    EXPECT_EQ(linhas(d, QStringLiteral("NOT EXISTS (SELECT 1 FROM CONSTRUTIVOS c WHERE "
                                       "c.MODELO = l.MODELO AND c.TAMANHO = l.TAMANHO AND c.CONSTRUTIVOS_PESO > 0 AND "
                                       "c.PRESSAO_MAX_DESCARGA > 0)")),
              0);
    // The borehole sizes: threaded nozzle, set diameter and length, smallest well.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS c JOIN MODELO_BOMBAS m ON m.MODELO = c.MODELO WHERE "
                       "m.TIPO_DATASHEET = 'S' AND (c.DIAM_BOCA_ROSQUEADA IS NULL OR c.DIA_MAX_CONJUNTO IS NULL OR "
                       "c.COMPRIM_TOTAL_CON IS NULL OR c.DIAM_MIN_POCO IS NULL)"),
              0);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS c JOIN MODELO_BOMBAS m ON m.MODELO = c.MODELO WHERE "
                       "m.TIPO_DATASHEET = 'B' AND c.ROTACAO_MAXIMA_S_CAMARA IS NULL"),
              0);
}

// ---------------------------------------------------------------------------------------------
// Proposals

TEST_P(DocumentosDemo, PropostasTemSobressalentesEncargosEAsTresMoedas)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    const QString demo = QString::fromUtf8(kDemo);
    // A pump line names the spare-parts line that holds its parts, whose price is the one its price
    // build-up sheet writes back from them.
    int vinculadas = 0;
    QSqlQuery q = db::exec(d,
                           "SELECT s.NUM_PROPOSTA, s.VERSAO_PROPOSTA, s.LINHA_PROPOSTA, s.VALOR_UNIT_LIN_PROPOSTA FROM "
                           "LINHA_PROPOSTA l JOIN PROPOSTA p ON p.NUM_PROPOSTA = l.NUM_PROPOSTA AND p.VERSAO_PROPOSTA = "
                           "l.VERSAO_PROPOSTA JOIN LINHA_PROPOSTA s ON s.NUM_PROPOSTA = l.NUM_PROPOSTA AND "
                           "s.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA AND CAST(s.LINHA_PROPOSTA AS VARCHAR(10)) = "
                           "l.LINHA_VINCULO WHERE p.COMENTARIOS_PROPOSTA = ? AND p.STATUS = 'RE' AND "
                           "s.TIPO_DATASHEET = 'P' AND EXISTS (SELECT 1 FROM SOBRESSALENTES o WHERE o.NUM_PROPOSTA = "
                           "s.NUM_PROPOSTA AND o.VERSAO_PROPOSTA = s.VERSAO_PROPOSTA AND o.LINHA_PROPOSTA = "
                           "s.LINHA_PROPOSTA)",
                           {demo});
    struct Pecas {
        QString numero, versao;
        int linha;
        double preco;
    };
    std::vector<Pecas> pecas;
    while (q.next())
        pecas.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toDouble()});
    q.finish();
    for (const Pecas& l : pecas) {
        const precos::PlanilhaPrecos p = precos::montaPlanilha(d, teste::kAdministrador, l.numero, l.versao);
        const int folha = p.folhaDaLinha(l.linha);
        ASSERT_GE(folha, 0);
        EXPECT_NEAR(l.preco, p.totais(folha).precoUnitario.paraDouble(), 0.005) << l.numero.toStdString() << " line " << l.linha;
        ++vinculadas;
    }
    EXPECT_GE(vinculadas, 1);
    // Charges, currencies and totals.
    EXPECT_GE(conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA = ? AND PERCENTO_EMBALAGEM > 0 AND "
                       "PERCENTO_FRETE > 0 AND PERCENTO_ENCARGOS_FINAN > 0 AND PERCENTO_COMISSAO > 0 AND PERCENTO_OUTROS > 0",
                    {demo}),
              1);
    for (const char* moeda : {"R$", "US$", "FPK"})
        EXPECT_GE(conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA = ? AND MOEDA = ?",
                        {demo, QString::fromUtf8(moeda)}),
                  1)
            << moeda;
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA = ? AND (VALOR_TOTAL_PROPOSTA IS NULL OR "
                       "VALOR_TOTAL_PROPOSTA <= 0 OR STATUS <> 'RE')",
                    {demo}),
              0);
    EXPECT_GE(conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA = ? AND VALOR_TOTAL_SOBRESSALENTES > 0",
                    {demo}),
              1);
    // Every line's number is within its proposal's item count.
    EXPECT_EQ(linhas(d, QStringLiteral("l.LINHA_PROPOSTA > p.QUANTIDADE_ITENS")), 0);
}

// The demo lines pass through their family's scope save (and the package lines through the package
// save) and keep the prices written for the rows those saves do not price, as a price typed on the
// price sheet stays: every pump line with scope rows carries a price. The package pumps carry their
// codes' catalogue prices, which the package save writes.
TEST_P(DocumentosDemo, PrecosEscritosFicamNaPassagemPeloEscopo)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    EXPECT_EQ(escopos(d, QStringLiteral("l.TIPO_DATASHEET <> 'P' AND (l.VALOR_UNITARIO IS NULL OR l.VALOR_UNITARIO <= 0)")), 0);
    struct Caso {
        const char* projeto;
        int linha;
        const char* chave;
        double preco;
    };
    const Caso casos[] = {
        {"Estação Elevatória Norte", 1, "OUTROS1", 90},       {"Estação Elevatória Norte", 1, "MANOMETRO", 185},
        {"Estação Elevatória Norte", 1, "TESTES E ENSAIOS", 2100},
        // A kit is priced with the pump (the submersible save writes its row without a price).
        {"Drenagem da Unidade 2", 1, "KIT", 0},                {"Drenagem da Unidade 2", 1, "CHAVE DE PARTIDA", 1280},
        {"Drenagem da Unidade 2", 2, "CABO", 447},
        {"Drenagem da Unidade 2", 4, "OUTROS1", 620},
        {"Rejeito Barragem Sul", 1, "BASE", 5890},             {"Rejeito Barragem Sul", 2, "POLIAS", 2450},
        {"Recalque Vila Nova", 2, "KIT", 0},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(db::scalar(d,
                                    "SELECT a.VALOR_UNITARIO FROM ACESSORIO_LIN_PROPOSTA a JOIN PROPOSTA p ON p.NUM_PROPOSTA = "
                                    "a.NUM_PROPOSTA AND p.VERSAO_PROPOSTA = a.VERSAO_PROPOSTA WHERE p.NOME_PROJETO = ? AND "
                                    "a.LINHA_PROPOSTA = ? AND a.ACESSORIO_PARA_BOMBA = ?",
                                    {QString::fromUtf8(c.projeto), c.linha, QString::fromUtf8(c.chave)})
                             .toDouble(),
                         c.preco)
            << c.projeto << " " << c.linha << " " << c.chave;
    const struct {
        const char* projeto;
        int linha;
    } pacotes[] = {{"Estação Elevatória Norte", 3}, {"Drenagem da Unidade 2", 2}, {"Drenagem da Unidade 2", 6}};
    for (const auto& c : pacotes) {
        const auto r = db::first(d,
                                 "SELECT a.VALOR_UNITARIO, p.MOEDA, a.CODIGO_SYMIX FROM ACESSORIO_LIN_PROPOSTA a JOIN PROPOSTA p "
                                 "ON p.NUM_PROPOSTA = a.NUM_PROPOSTA AND p.VERSAO_PROPOSTA = a.VERSAO_PROPOSTA WHERE "
                                 "p.NOME_PROJETO = ? AND a.LINHA_PROPOSTA = ? AND a.ACESSORIO_PARA_BOMBA = 'BOMBA'",
                                 {QString::fromUtf8(c.projeto), c.linha});
        ASSERT_TRUE(r.has_value()) << c.projeto << " " << c.linha;
        const double catalogo =
            db::scalar(d, QStringLiteral("SELECT %1 FROM ACESSORIOS WHERE COD_SYMIX = ?").arg(colunaPreco(r->value(1).toString())),
                       {r->value(2)})
                .toDouble();
        EXPECT_GT(catalogo, 0) << c.projeto << " " << c.linha;
        EXPECT_DOUBLE_EQ(r->value(0).toDouble(), catalogo) << c.projeto << " " << c.linha;
    }
}

// The lines of the demo offers a customer gets printed (the documents, the complete proposal, the
// revision and copy of items) hold nothing a customer would query: every driver is at least the
// power its pump absorbs, every priced pump line holds the scope rows its price comes from, and
// every line's size has its catalogue row with the pump's weight the sheets print.
TEST_P(DocumentosDemo, LinhasDasOfertasSemOQueUmClienteQuestionaria)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    const QString ofertas = QStringLiteral("p.COMENTARIOS_PROPOSTA IN ('Proposta de demonstração dos documentos.', "
                                           "'Proposta de demonstração da proposta completa.', "
                                           "'Proposta de demonstração da revisão e da cópia de itens.')");
    QSqlQuery q = db::exec(d, QStringLiteral("SELECT l.NUM_PROPOSTA, l.LINHA_PROPOSTA, l.MODELO, l.TIPO_DATASHEET, "
                                             "l.POTENCIA_ABSORVIDA_NOMINAL, a.ACESSORIO_PARA_BOMBA, a.CA3, a.CA4, a.CA9 "
                                             "FROM LINHA_PROPOSTA l JOIN PROPOSTA p ON p.NUM_PROPOSTA = l.NUM_PROPOSTA AND "
                                             "p.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA JOIN ACESSORIO_LIN_PROPOSTA a ON "
                                             "a.NUM_PROPOSTA = l.NUM_PROPOSTA AND a.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA AND "
                                             "a.LINHA_PROPOSTA = l.LINHA_PROPOSTA WHERE a.ACESSORIO_PARA_BOMBA IN "
                                             "('ACIONADOR', 'MOTOR') AND ") +
                               ofertas);
    const auto numero = [](const QVariant& v) { return v.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    int acionadores = 0;
    while (q.next()) {
        const QString tipo = q.value(5).toString();
        const bool combustao = q.value(3).toString() == QLatin1String("E") || q.value(2).toString() == QLatin1String("OXRAPOLDEN");
        const QVariant potencia = tipo == QLatin1String("MOTOR") ? q.value(6) : (combustao ? q.value(7) : q.value(8));
        if (potencia.toString().trimmed().isEmpty())
            continue; // a motor priced with the pump, its power kept on the line
        ++acionadores;
        EXPECT_GE(numero(potencia), numero(q.value(4)))
            << q.value(0).toString().toStdString() << " item " << q.value(1).toInt() << " " << q.value(2).toString().toStdString();
    }
    EXPECT_GT(acionadores, 10);
    EXPECT_EQ(conta(d, QStringLiteral("SELECT COUNT(*) FROM LINHA_PROPOSTA l JOIN PROPOSTA p ON p.NUM_PROPOSTA = l.NUM_PROPOSTA "
                                      "AND p.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA WHERE l.TIPO_DATASHEET <> 'P' AND "
                                      "l.TIPO_SELECAO <> 'F' AND l.VALOR_UNIT_LIN_PROPOSTA > 0 AND NOT EXISTS (SELECT 1 FROM "
                                      "ACESSORIO_LIN_PROPOSTA a WHERE a.NUM_PROPOSTA = l.NUM_PROPOSTA AND a.VERSAO_PROPOSTA = "
                                      "l.VERSAO_PROPOSTA AND a.LINHA_PROPOSTA = l.LINHA_PROPOSTA) AND ") +
                        ofertas),
              0);
    EXPECT_EQ(conta(d, QStringLiteral("SELECT COUNT(*) FROM LINHA_PROPOSTA l JOIN PROPOSTA p ON p.NUM_PROPOSTA = l.NUM_PROPOSTA "
                                      "AND p.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA WHERE l.TIPO_DATASHEET <> 'P' AND "
                                      "l.TIPO_SELECAO <> 'F' AND NOT EXISTS (SELECT 1 FROM CONSTRUTIVOS c WHERE c.MODELO = "
                                      "l.MODELO AND c.TAMANHO = l.TAMANHO AND c.CONSTRUTIVOS_PESO > 0) AND ") +
                        ofertas),
              0);
}

// Every line of the demo holds what the program's own roads would store, so that no page of it
// prints what a customer would query: a line of the selection holds its duty (flow, head, absorbed
// power); a borehole set fits the well its sheet names, in the catalogue and on the line; a
// submersible line's installation is its kit's; a kit carries no price of its own (the pump's price
// holds it, and the price sheet counts none).
TEST_P(DocumentosDemo, LinhasDaDemoComoOsCaminhosDoProgramaAsGravariam)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    // A diameter as the sheets store it: millimetres, or inches marked '"'.
    const auto mm = [](const QVariant& v) {
        QString t = v.toString().trimmed();
        const bool polegadas = t.endsWith(QLatin1Char('"'));
        if (polegadas)
            t.chop(1);
        const double n = t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        return polegadas ? n * 25.4 : n;
    };
    QSqlQuery q = db::exec(d, "SELECT NUM_PROPOSTA, LINHA_PROPOSTA, MODELO FROM LINHA_PROPOSTA WHERE TIPO_SELECAO = 'A' AND "
                              "TIPO_DATASHEET IN ('H', 'V', 'B', 'S', 'L') AND (VAZAO_NOMINAL IS NULL OR "
                              "ALTURA_MANOMETRICA_TOTAL IS NULL OR POTENCIA_ABSORVIDA_NOMINAL IS NULL)");
    while (q.next())
        ADD_FAILURE() << "no duty: " << q.value(0).toString().toStdString() << " item " << q.value(1).toInt() << " "
                      << q.value(2).toString().toStdString();
    int conjuntos = 0;
    q = db::exec(d, "SELECT MODELO, TAMANHO, DIA_MAX_CONJUNTO, DIAM_MIN_POCO FROM CONSTRUTIVOS WHERE DIA_MAX_CONJUNTO IS NOT NULL "
                    "AND DIAM_MIN_POCO IS NOT NULL");
    while (q.next()) {
        ++conjuntos;
        EXPECT_LE(mm(q.value(2)), mm(q.value(3))) << q.value(0).toString().toStdString() << " " << q.value(1).toString().toStdString();
    }
    EXPECT_GT(conjuntos, 3);
    conjuntos = 0;
    q = db::exec(d, "SELECT NUM_PROPOSTA, LINHA_PROPOSTA, DIAM_MAX_CONJ_SUBSA, DIAM_MIN_POCO_SUBSA FROM SUBMERSA WHERE "
                    "DIAM_MAX_CONJ_SUBSA IS NOT NULL AND DIAM_MIN_POCO_SUBSA IS NOT NULL");
    while (q.next()) {
        ++conjuntos;
        EXPECT_LE(mm(q.value(2)), mm(q.value(3))) << q.value(0).toString().toStdString() << " item " << q.value(1).toInt();
    }
    EXPECT_GT(conjuntos, 3);
    int kits = 0;
    q = db::exec(d, "SELECT a.NUM_PROPOSTA, a.LINHA_PROPOSTA, a.CA2, s.CARCACA_MONTAGEM_SUBVEL, a.VALOR_UNITARIO FROM "
                    "ACESSORIO_LIN_PROPOSTA a LEFT JOIN SUBMERSIVEL s ON s.NUM_PROPOSTA = a.NUM_PROPOSTA AND "
                    "s.VERSAO_PROPOSTA = a.VERSAO_PROPOSTA AND s.LINHA_PROPOSTA = a.LINHA_PROPOSTA WHERE "
                    "a.ACESSORIO_PARA_BOMBA = 'KIT'");
    while (q.next()) {
        ++kits;
        const std::string onde = q.value(0).toString().toStdString() + " item " + std::to_string(q.value(1).toInt());
        EXPECT_EQ(q.value(3).toString().toUpper(), q.value(2).toString().toUpper()) << onde;
        EXPECT_EQ(q.value(4).toDouble(), 0.0) << onde;
    }
    EXPECT_GE(kits, 3);
}

TEST_P(DocumentosDemo, PropostaFaxTemLinhaBasicaAlternativaEFeitaFora)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    QSqlQuery q = db::exec(d,
                           "SELECT p.NUM_PROPOSTA FROM PROPOSTA p WHERE p.COMENTARIOS_PROPOSTA = ? AND (SELECT COUNT(*) "
                           "FROM LINHA_PROPOSTA l WHERE l.NUM_PROPOSTA = p.NUM_PROPOSTA AND l.VERSAO_PROPOSTA = "
                           "p.VERSAO_PROPOSTA) = 3 ORDER BY p.NUM_PROPOSTA",
                           {QString::fromUtf8(kDemo)});
    ASSERT_TRUE(q.next());
    const QString numero = q.value(0).toString();
    q.finish();
    struct Caso {
        int linha;
        const char *familia, *selecao, *tipo;
        int referencia;
    };
    const Caso casos[] = {{1, "H", "A", "B", 0}, {2, "B", "M", "A", 1}, {3, "H", "F", "B", 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                           "LINHA_PROPOSTA = ? AND TIPO_DATASHEET = ? AND TIPO_SELECAO = ? AND TIPO_LINHA_PROPOSTA = ? "
                           "AND LINHA_REF_ALTERN = ?",
                        {numero, c.linha, QLatin1String(c.familia), QLatin1String(c.selecao), QLatin1String(c.tipo),
                         c.referencia}),
                  1)
            << c.linha;
    // The line made outside the program has no family row; the others have theirs.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 3", {numero}), 0);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {numero}), 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {numero}), 1);
}

// ---------------------------------------------------------------------------------------------
// The fax cover

TEST_P(DocumentosDemo, CapaDeCadaPropostaEncontraSeusDados)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    const int ano = relogio::hoje().year();
    QSqlQuery q = db::exec(d,
                           "SELECT NOME_FANTASIA, CONTATO, DEPTO, COD_COORDENADOR, COD_ORCAMENTISTA FROM PROPOSTA "
                           "WHERE COMENTARIOS_PROPOSTA = ? ORDER BY NUM_PROPOSTA",
                           {QString::fromUtf8(kDemo)});
    std::vector<QVariantList> propostas;
    while (q.next())
        propostas.push_back({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)});
    q.finish();
    ASSERT_EQ(propostas.size(), 4u);
    bool divisaoPropria = false, divisaoDoFabricante = false;
    for (const QVariantList& p : propostas) {
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ? AND RAZAO_SOCIAL <> ''", {p[0]}), 1);
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ? AND "
                           "FAX <> '' AND FONE <> '' AND CARGO <> ''",
                        {p[0], p[1], p[2]}),
                  1)
            << p[1].toString().toStdString();
        for (const QVariant& pessoa : {p[3], p[4]})
            EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM COORDENADOR WHERE COD_COORDENADOR = ? AND NOME <> '' AND "
                               "SOBRENOME <> '' AND CARGO <> '' AND FONE <> '' AND EMAIL <> '' AND COD_DIV_VENDAS <> ''",
                            {pessoa}),
                      1)
                << pessoa.toString().toStdString();
        // The coordinator's division of this year and of the next ones, with its manager.
        for (int a = ano; a <= ano + 2; ++a)
            EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM DIV_VENDAS WHERE COD_DIV_VENDAS = (SELECT COD_DIV_VENDAS FROM "
                               "COORDENADOR WHERE COD_COORDENADOR = ?) AND ANO = ? AND GERENTE <> '' AND CARGO <> '' AND "
                               "EMAIL <> '' AND DIV_VENDAS <> ''",
                            {p[3], a}),
                      1)
                << a;
        // The letterhead of the estimator's division, or the maker's.
        const QString divisao =
            db::scalar(d, "SELECT COD_DIV_VENDAS FROM COORDENADOR WHERE COD_COORDENADOR = ?", {p[4]}).toString();
        const int propria = conta(d, "SELECT COUNT(*) FROM INSTALACAO WHERE NOME_FANTASIA = ? AND RAZAO_SOCIAL <> '' AND "
                                     "FAX <> '' AND HOME_PAGE <> '' AND EMAIL <> ''",
                                  {divisao});
        (propria ? divisaoPropria : divisaoDoFabricante) = true;
    }
    EXPECT_TRUE(divisaoPropria);
    EXPECT_TRUE(divisaoDoFabricante);
}

TEST_P(DocumentosDemo, ContagemForaDaDemoDeixaAsPropostasDosDocumentosDeFora)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    for (const char* tabela : {"LINHA_PROPOSTA", "ACESSORIO_LIN_PROPOSTA", "HORIZONTAL", "VERTICAIS", "SUBMERSIVEL", "SUBMERSA",
                               "POLPA", "SOBRESSALENTES"})
        EXPECT_EQ(teste::contaForaDaDemo(d, QLatin1String(tabela)), 0) << tabela;
}

// ---------------------------------------------------------------------------------------------
// Widths

int largura(const BancoTeste& b, const QString& tabela, const QString& coluna)
{
    if (b.config().isServer())
        return db::scalar(b.db(),
                          "SELECT character_maximum_length FROM information_schema.columns WHERE table_schema = 'public' "
                          "AND table_name = ? AND column_name = ?",
                          {tabela.toLower(), coluna.toLower()})
            .toInt();
    QSqlQuery q = db::exec(b.db(), QStringLiteral("PRAGMA table_info(%1)").arg(tabela));
    static const QRegularExpression varchar(QStringLiteral("VARCHAR\\s*\\((\\d+)\\)"), QRegularExpression::CaseInsensitiveOption);
    while (q.next())
        if (q.value(1).toString().compare(coluna, Qt::CaseInsensitive) == 0)
            return varchar.match(q.value(2).toString()).captured(1).toInt();
    return -1;
}

TEST_P(DocumentosDemo, ColunasDosDocumentosComAMesmaLarguraEValoresQueCabem)
{
    if (!bancoDisponivel())
        return;
    struct Coluna {
        const char *tabela, *coluna;
        int largura;
    };
    const Coluna colunas[] = {
        {"CONSTRUTIVOS", "ROTACAO_MAXIMA_S_CAMARA", 20}, {"CONSTRUTIVOS", "DIAM_BOCA_ROSQUEADA", 20},
        {"CONSTRUTIVOS", "DIA_MAX_CONJUNTO", 20},        {"CONSTRUTIVOS", "DIAM_MIN_POCO", 10},
        {"CONSTRUTIVOS", "PRESSAO_MAX_DESCARGA", 0},     {"CONSTRUTIVOS", "POTENCIA_MOTOR", 0},
        {"MOTOR_SUBMERSIVEL", "LIGACAO", 20},            {"MOTOR_SUBMERSIVEL", "EFICIENCIA_100", 10},
        {"MOTOR_SUBMERSIVEL", "FATOR_POTENCIA_100", 10}, {"MOTOR_SUBMERSIVEL", "CLASSE_PROTECAO", 10},
        {"CONTATO", "FAX", 18},                          {"INSTALACAO", "FAX", 30},
    };
    const QSqlDatabase d = banco.db();
    for (const Coluna& c : colunas) {
        EXPECT_EQ(largura(banco, QLatin1String(c.tabela), QLatin1String(c.coluna)), c.largura) << c.tabela << "." << c.coluna;
        if (c.largura > 0) {
            EXPECT_EQ(conta(d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LENGTH(%2) > ?")
                                   .arg(QLatin1String(c.tabela), QLatin1String(c.coluna)),
                            {c.largura}),
                      0)
                << c.coluna;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Upgrade of a database of version 12

class DocumentosDemoAtualizacao : public teste::TesteBanco {};

TEST_P(DocumentosDemoAtualizacao, BancoDaVersaoDozeGuardaSeusValores)
{
    if (!bancoDisponivel())
        return;
    BancoTeste b(GetParam(), false);
    const QSqlDatabase d = b.db();
    teste::criaAteVersao(b, 12);
    // The maker's own values: a weight, a motor connection column he added already with a value.
    db::exec(d, "UPDATE CONSTRUTIVOS SET CONSTRUTIVOS_PESO = 999 WHERE MODELO = 'WQB-ETA' AND TAMANHO = '65-200'");
    db::exec(d, "ALTER TABLE MOTOR_SUBMERSIVEL ADD COLUMN LIGACAO VARCHAR(20)");
    db::exec(d, "UPDATE MOTOR_SUBMERSIVEL SET LIGACAO = 'DAHLANDER' WHERE CODIGO_MOTOR = 'MSB021000S40' AND TENSAO_OPERACAO = '380T'");
    const int propostas = conta(d, "SELECT COUNT(*) FROM PROPOSTA");
    const int linhasAntes = conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA");
    const int divisoes = conta(d, "SELECT COUNT(*) FROM DIV_VENDAS");
    const int instalacoes = conta(d, "SELECT COUNT(*) FROM INSTALACAO");
    const int semFax = conta(d, "SELECT COUNT(*) FROM CONTATO WHERE FAX IS NULL OR FAX = ''");

    db::atualizaBanco(d, b.opcoes());
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida());

    auto valor = [&d](const char* sql) { return db::scalar(d, QString::fromUtf8(sql)); };
    // Kept.
    EXPECT_EQ(valor("SELECT CONSTRUTIVOS_PESO FROM CONSTRUTIVOS WHERE MODELO = 'WQB-ETA' AND TAMANHO = '65-200'").toDouble(), 999);
    EXPECT_EQ(valor("SELECT LIGACAO FROM MOTOR_SUBMERSIVEL WHERE CODIGO_MOTOR = 'MSB021000S40' AND TENSAO_OPERACAO = '380T'")
                  .toString(),
              "DAHLANDER");
    // Filled where empty.
    EXPECT_GT(valor("SELECT CONSTRUTIVOS_PESO FROM CONSTRUTIVOS WHERE MODELO = 'WQB-ETA' AND TAMANHO = '80-200'").toDouble(), 0);
    EXPECT_EQ(valor("SELECT LIGACAO FROM MOTOR_SUBMERSIVEL WHERE CODIGO_MOTOR = 'MSB021000S40' AND TENSAO_OPERACAO = '220M'")
                  .toString(),
              QString::fromUtf8("MONOFÁSICA"));
    EXPECT_EQ(valor("SELECT EFICIENCIA_100 FROM MOTOR_SUBMERSIVEL WHERE CODIGO_MOTOR = 'MSB021000S40' AND "
                    "TENSAO_OPERACAO = '380T'")
                  .toString(),
              "82,0");
    // A database in use gets no demo proposals nor master data.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA"), propostas);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA"), linhasAntes);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM DIV_VENDAS"), divisoes);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM INSTALACAO"), instalacoes);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONTATO WHERE FAX IS NULL OR FAX = ''"), semFax);

    // A second run of the step changes nothing.
    const double peso = valor("SELECT SUM(CONSTRUTIVOS_PESO) FROM CONSTRUTIVOS").toDouble();
    const int preenchidos = conta(d, "SELECT COUNT(*) FROM MOTOR_SUBMERSIVEL WHERE LIGACAO IS NOT NULL");
    QSqlDatabase dd = d;
    db::migracoes().at(12)(dd, b.opcoes());
    EXPECT_DOUBLE_EQ(valor("SELECT SUM(CONSTRUTIVOS_PESO) FROM CONSTRUTIVOS").toDouble(), peso);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM MOTOR_SUBMERSIVEL WHERE LIGACAO IS NOT NULL"), preenchidos);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA"), propostas);
}

INSTANTIATE_TEST_SUITE_P(Bancos, DocumentosDemo, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
INSTANTIATE_TEST_SUITE_P(Bancos, DocumentosDemoAtualizacao, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
