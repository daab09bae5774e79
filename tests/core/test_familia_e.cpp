// The engine-driven ("E") and submersa ("S") manual lines: the state of a new and of a stored
// line, the reactions of their fields, the sheet's scope rows, the saved rows, refusals, and saves
// and deletes that fail half-way; on SQLite and PostgreSQL. The catalogue rows the tests need are
// inserted by the tests.
#include "db/Sql.h"
#include "manual/Cabecalho.h"
#include "manual/Gravacao.h"
#include "manual/Linha.h"
#include "proposals/Linhas.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <functional>

using namespace vortiga;
using namespace vortiga::manual;
using teste::BancoTeste;
using teste::conta;

namespace {

// These two keys name the one proposal that SetUp inserts, and the helpers and most queries below
// select by them, so rows from different lines of a test share its totals and charges.
const QString kNum = QStringLiteral("409SE09001");
const QString kVer = QStringLiteral("0");
const QString kDiesel = QStringLiteral("TDIESEL");
const QString kSubmersa = QStringLiteral("TSUBSA");

// The parse result is dereferenced unchecked, so pass only literals that deTexto accepts. The
// decimal mark here is a point, as in "0.05", while the text fields of a line use a comma, as in
// "120,5".
Decimal dec(const char* t)
{
    return *Decimal::deTexto(QLatin1String(t));
}

// Fixture for the tests that need a database. SetUp stores one proposal and a small catalogue,
// linhaDiesel and linhaSubmersa build complete line states from it, and linha, escopo, aces and
// fotografia read back what a save left. googletest builds a new fixture object for each test and
// each backend, so one test's edits to its state objects never reach another.
class FamiliaES : public teste::TesteBanco {
protected:
    // Construction is deferred because the backend to open is the test parameter, and it should be
    // opened only after bancoDisponivel has said that it can be reached.
    BancoTeste banco{BancoTeste::Adiado{}};

    void SetUp() override
    {
        // This return ends SetUp alone and not the test, which is why the database tests below
        // repeat the check before they touch db().
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        const QSqlDatabase d = db();
        // The five charge rates differ, 0.01 for packing up to 0.05 for the last one, so a rate
        // read into the wrong cell shows up in a comparison. The totals start at zero, and status
        // 'RE' is one in which saves are accepted; a later test changes it to 'EM' to have a save
        // refused.
        db::exec(d,
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, MOEDA, QUANTIDADE_ITENS, "
                 "NOME_PADRAO_UNITARIO, PERCENTO_EMBALAGEM, PERCENTO_FRETE, PERCENTO_ENCARGOS_FINAN, PERCENTO_COMISSAO, "
                 "PERCENTO_OUTROS, QTD_BOMBAS_PROPOSTA, QTD_BOMBAS_ABERTO, VALOR_TOTAL_PROPOSTA, VALOR_TOTAL_ALTERNATIVA, "
                 "VALOR_ABERTO, VALOR_TOTAL_SOBRESSALENTES, VALOR_TOTAL_SOBRESS_ALTERN) "
                 "VALUES (?, ?, 'RE', '1', 'R$', 4, 'SI', 0.01, 0.02, 0.03, 0.04, 0.05, 0, 0, 0, 0, 0, 0, 0)",
                 {kNum, kVer});
        // One series per editor letter: the first is reached through "E", the second through "S".
        for (const auto& [modelo, letra] : {std::pair{kDiesel, "E"}, std::pair{kSubmersa, "S"}})
            db::exec(d, "INSERT INTO MODELO_BOMBAS (MODELO, TIPO_DATASHEET, COM_CURVA, SELECAO_SIMPLIFICADA) VALUES (?, ?, 'N', 'S')",
                     {modelo, QLatin1String(letra)});
        // T1 and T2 get identical construction data, and only T1 is paired with an engine below,
        // so a difference between them comes from the pairing. The discharge position is
        // 'DIAGONAL', a value the position list does not have, while the suction position
        // 'HORIZONTAL' is one it has.
        for (const char* tamanho : {"T1", "T2"})
            db::exec(d,
                     "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, LARGURA_SOLIDOS, NUM_ESTAGIOS_CON, FLANGE_SUCCAO_DN1, "
                     "FLANGE_SUCCAO_NORMA_CON, FLANGE_SUCCAO_CLASSE_CON, FLANGE_SUCCAO_POSICAO_CON, FLANGE_DESCARGA_DN2, "
                     "FLANGE_DESCARGA_NORMA_CON, FLANGE_DESCARGA_CLASSE_CON, FLANGE_DESCARGA_POSICAO_CON, CARCACA_TIPO, "
                     "CARCACA_MONTAGEM, ROTOR_TIPO_CON, ROTOR_ENTRADA, ROTOR_MONTAGEM, MANCAIS_TIPO, MANCAIS_LUBRIFICACAO, "
                     "SENTIDO_ROTACAO) VALUES (?, ?, 12.5, 1, '80', 'ANSI', '125#', 'HORIZONTAL', '65', 'DIN', 'PN16', "
                     "'DIAGONAL', 'ESPIRAL', 'SUPORTE', 'FECHADO', 'SIMPLES', 'BALANCO', 'ROLAMENTOS', 'GRAXA', 'A')",
                     {kDiesel, QLatin1String(tamanho)});
        // The pairing leads from model and size to the engine code. For T1 it gives 1800, 27.5 and
        // 'TM-1', and that code then finds the row of MOTOR_COMBUSTAO inserted next.
        db::exec(d,
                 "INSERT INTO BOMBA_MOTORSUB (MODELO, TAMANHO, ROTACAO, POTENCIA_NOMINAL, TEMPERATURA, STD_EXPL, CODIGO_MOTOR) "
                 "VALUES (?, 'T1', 1800, 27.5, 40, 'S', 'TM-1')",
                 {kDiesel});
        db::exec(d,
                 "INSERT INTO MOTOR_COMBUSTAO (MOTOR_MODELO, MOTOR_FABRICANTE, COMBUSTIVEL, CAPACIDADE_TANQUE, DIMENSOES) "
                 "VALUES ('TM-1', 'MWM', 'DIESEL', '40 L', '1100 x 650')");
        // An engine of no name: found only by a search with an empty name.
        db::exec(d,
                 "INSERT INTO MOTOR_COMBUSTAO (MOTOR_MODELO, MOTOR_FABRICANTE, COMBUSTIVEL, CAPACIDADE_TANQUE, DIMENSOES) "
                 "VALUES ('', 'SEM NOME', 'GAS', '1 L', '1 x 1')");
        // The material goes through fromUtf8 because "AÇO" is not plain ASCII and QLatin1String
        // would read its UTF-8 bytes as separate characters. Just three parts have a material, so
        // the fields of other parts must stay empty after a combination is chosen.
        for (const auto& [peca, material] : {std::pair{"CORPO", "FOFO"}, std::pair{"ROTOR", "BRONZE"}, std::pair{"EIXO", "AÇO"}})
            db::exec(d, "INSERT INTO MATERIAIS (MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL) VALUES (?, 'C1', ?, ?)",
                     {kDiesel, QLatin1String(peca), QString::fromUtf8(material)});
        // First half of the price path: model, size and combination give a code, here T1 with C1
        // giving 'TD-T1-C1'. The next insert gives that code its price of 1234.5, which
        // pesquisaUPK must find.
        db::exec(d, "INSERT INTO BOMBA_SYMIX (MODELO, TAMANHO, COMB_MATL, COD_SYMIX_BOMBA) VALUES (?, 'T1', 'C1', 'TD-T1-C1')",
                 {kDiesel});
        db::exec(d, "INSERT INTO ACESSORIOS (COD_SYMIX, PRECO_UNITARIO_FPK) VALUES ('TD-T1-C1', 1234.5)");

        // The submersa series fills other columns of the same table. They hold text such as '2
        // 1/2', which must reach the form unchanged and not be read as a number.
        db::exec(d,
                 "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, DIAM_BOCA_ROSQUEADA, COMPRIM_TOTAL_CON, DIA_MAX_CONJUNTO, "
                 "DIAM_MIN_POCO) VALUES (?, 'S1', '2 1/2', '1500', '145', '6')",
                 {kSubmersa});
        // The order matters: the loop below numbers the materials by position, so the first part
        // gets MAT1, "ROTOR" MAT2, "EIXO MOTOR" MAT9 and "MANCAL AXIAL" MAT11. Tests name those
        // numbers, and moving an entry breaks them.
        const char* pecas[] = {"CORPO BOMBA", "ROTOR", "DIFUSOR", "EIXO BOMBA", "BUCHA MANCAL", "LUVA MANCAL",
                               "CORPO DO MOTOR", "CAMISA ESTATOR", "EIXO MOTOR", "BUCHA M MOTOR", "MANCAL AXIAL"};
        int n = 0;
        for (const char* peca : pecas)
            db::exec(d, "INSERT INTO MATERIAIS (MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL) VALUES (?, 'A1', ?, ?)",
                     {kSubmersa, QLatin1String(peca), QStringLiteral("MAT%1").arg(++n)});
    }

    // A QSqlDatabase is a handle, so copies made here share one connection. That lets the triggers
    // created through it act on the saves made through it. It is usable only after SetUp has
    // opened the database.
    QSqlDatabase db() const { return banco.db(); }

    // Builds the header of a line that is not stored yet. Tests that reopen a line set linhaExiste
    // to true on the same header before they call carrega. The number of pumps is "2", which is
    // where the quantity 2 expected in sheet and scope rows comes from.
    static CabecalhoLinha cabecalho(const QString& modelo, const QString& tamanho, const QString& letra, int linha = 1)
    {
        CabecalhoLinha c;
        c.numero = kNum;
        c.versao = kVer;
        c.linha = linha;
        c.tag = QStringLiteral("B-01");
        c.qtdBombas = QStringLiteral("2");
        c.modelo = modelo;
        c.tamanho = tamanho;
        c.padraoUnitario = QStringLiteral("SI");
        c.tipoDatasheet = letra;
        // The editor letter is worked out from the model name as well as the catalogue letter, so
        // it can differ from tipoDatasheet: a series catalogued "H" may be edited as "E".
        c.letraEditor = letraEditor(modelo, letra);
        return c;
    }

    // A new E line with every field filled and every box ticked.
    EstadoLinha linhaDiesel(const CabecalhoLinha& c) const
    {
        // The state is built in the order a user would produce it: nova fills it from the
        // catalogue, then values are typed, and reage runs after a change that other fields depend
        // on.
        const Familia& f = familiaE();
        EstadoLinha e = f.nova(db(), c);
        e.textos[QStringLiteral("cbLiquido_Bombear")] = QStringLiteral("ÁGUA LIMPA");
        e.textos[QStringLiteral("cbComb_Matls")] = QStringLiteral("C1");
        // Without this reaction the material fields would stay empty, since setting the
        // combination's text alone changes nothing else. It brings in the three materials stored
        // for C1.
        f.reage(db(), e, QStringLiteral("cbComb_Matls"));
        e.textos[QStringLiteral("eVazao_Nominal")] = QStringLiteral("120,5");
        e.textos[QStringLiteral("eAltura_Manometrica_Total")] = QStringLiteral("45");
        e.textos[QStringLiteral("eTemperatura_Operacao")] = QStringLiteral("25");
        e.textos[QStringLiteral("ePeso_Especifico")] = QStringLiteral("1");
        e.textos[QStringLiteral("eViscosidade")] = QStringLiteral("1");
        e.textos[QStringLiteral("eObs1")] = QStringLiteral("SEM OBSERVAÇÃO");
        // Each tick is followed by its own reaction, which gives the box's sheet row its quantity
        // and description. Setting the mark alone would leave the sheet without them.
        for (const char* caixa : {"cbxEscorva", "cbxCarrinho", "cbxPintura", "cbxDesenhos", "cbxTestes"}) {
            e.marcas[QLatin1String(caixa)] = true;
            f.reage(db(), e, QLatin1String(caixa));
        }
        // Runs after the boxes so that quantity and description come from the reactions and just
        // the price cells from here. The values are 100, 200 and so on up to 600, so each scope
        // row can be traced to its sheet row by its price.
        for (int i = 0; i < 6; ++i) {
            e.planilha.itens[std::size_t(i)].valor = Decimal(100 * (i + 1));
            e.planilha.itens[std::size_t(i)].fator = dec("1.1");
            e.planilha.itens[std::size_t(i)].desconto = dec("0.05");
        }
        // A negative rounding amount, so that the tests also cover its sign on the way to the
        // database and back.
        e.planilha.arredondamento = dec("-12.5");
        return e;
    }

    // A new S line with every field filled and every box ticked.
    EstadoLinha linhaSubmersa(const CabecalhoLinha& c) const
    {
        // Same order of steps as linhaDiesel, for the twelve-row submersa sheet.
        const Familia& f = familiaS();
        EstadoLinha e = f.nova(db(), c);
        e.textos[QStringLiteral("cbLiquido_Bombear")] = QStringLiteral("ÁGUA LIMPA");
        e.textos[QStringLiteral("cbComb_Matls")] = QStringLiteral("A1");
        f.reage(db(), e, QStringLiteral("cbComb_Matls"));
        // The loop below gives these fields 10, 20, 30 and so on by position, so eNpsh_Requerido
        // holds "30" and eMotor_Recomendado, the eleventh, "110". A test relies on the 30, so keep
        // the order.
        const char* numeros[] = {"eVazao_Nominal", "eAltura_Manometrica_Total", "eNpsh_Requerido", "eRendimento_Nominal",
                                 "eDiam_Rotor_Projeto", "eTemperatura_Operacao", "ePeso_Especifico", "eRotacao_Nominal",
                                 "eViscosidade", "ePotencia_Absorvida_Nominal", "eMotor_Recomendado"};
        int v = 0;
        for (const char* n : numeros)
            e.textos[QLatin1String(n)] = QString::number(++v * 10);
        e.textos[QStringLiteral("cbFrequencia")] = QStringLiteral("50");
        e.textos[QStringLiteral("eObs1")] = QStringLiteral("POÇO 1");
        e.textos[QStringLiteral("eTensao_Operacao_Subsa")] = QStringLiteral("380V");
        e.textos[QStringLiteral("eEnrolamento_Subsa")] = QStringLiteral("PVC");
        e.textos[QStringLiteral("eMetodo_Partida_Subsa")] = QStringLiteral("DIRETA");
        // The boxes stand in the order of the sheet rows after the pump row: cbxBrac belongs to
        // itens[1], cbxRele to itens[7], cbxDesenhos to itens[10] and cbxTestes to itens[11].
        for (const char* caixa : {"cbxBrac", "cbxPresilha", "cbxCabo", "cbxEmenda", "cbxEletrodo", "cbxFio", "cbxRele",
                                  "cbxConjugacao", "cbxSupMont", "cbxDesenhos", "cbxTestes"}) {
            e.marcas[QLatin1String(caixa)] = true;
            f.reage(db(), e, QLatin1String(caixa));
        }
        // Typed after its box has been ticked, because the reaction to an unticked cbxBrac empties
        // this field and disables it.
        e.textos[QStringLiteral("eBracDiam")] = QStringLiteral("6 POL");
        // Row values run from 10 to 120 in steps of 10: the clamp in the second row costs 20 and
        // the tests in the last one 120, the figures expected in the scope rows.
        for (int i = 0; i < 12; ++i)
            e.planilha.itens[std::size_t(i)].valor = Decimal(10 * (i + 1));
        e.planilha.arredondamento = dec("7.25");
        return e;
    }

    // Reads the row of one proposal line from the given table, or nothing when there is none,
    // which is how the delete test sees that a row is gone. The table name is put into the SQL
    // text because an identifier cannot be bound, so pass a fixed name.
    std::optional<QSqlRecord> linha(const QString& tabela, int item = 1) const
    {
        return db::first(db(),
                         QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                             .arg(tabela),
                         {kNum, kVer, item});
    }

    // Returns the scope rows of one line sorted by kind. SQL promises no order without ORDER BY,
    // and the callers compare whole lists taken before and after a save.
    std::vector<QSqlRecord> escopo(int item = 1) const
    {
        QSqlQuery q = db::exec(db(),
                               "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                               "LINHA_PROPOSTA = ? ORDER BY ACESSORIO_PARA_BOMBA",
                               {kNum, kVer, item});
        std::vector<QSqlRecord> r;
        while (q.next())
            r.push_back(q.record());
        return r;
    }

    // Picks a single scope row by its kind, the stored key such as "BRACADEIRA", which is written
    // without the accents that its description carries.
    std::optional<QSqlRecord> aces(const char* tipo, int item = 1) const
    {
        return db::first(db(),
                         "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                         "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                         {kNum, kVer, item, QLatin1String(tipo)});
    }

    // Everything a failed save or delete must leave as it was: the proposal row and the line's rows.
    QStringList fotografia() const
    {
        QStringList r;
        // Appends one string per row, with the column name beside each value so that a failed
        // comparison shows which column changed. It binds exactly two values, so each query given
        // to it needs two placeholders, number and version.
        auto linhas = [&](const QString& sql) {
            QSqlQuery q = db::exec(db(), sql, {kNum, kVer});
            while (q.next()) {
                QStringList c;
                const QSqlRecord rec = q.record();
                for (int i = 0; i < rec.count(); ++i)
                    c << rec.fieldName(i) + QLatin1Char('=') + rec.value(i).toString();
                r << c.join(QLatin1Char('|'));
            }
        };
        // The proposal row must stay the first entry: a later test drops it with mid(1) to compare
        // just the line rows.
        linhas(QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"));
        // Both family tables are read whatever the family of the line, so a row written to the
        // wrong one is noticed too. The scope table gets a second sort key because one line has
        // several rows in it and their order would otherwise be left to the database.
        for (const char* t : {"LINHA_PROPOSTA", "HORIZONTAL", "SUBMERSA", "ACESSORIO_LIN_PROPOSTA"})
            linhas(QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA%2")
                       .arg(QLatin1String(t),
                            QLatin1String(t) == QLatin1String("ACESSORIO_LIN_PROPOSTA") ? QStringLiteral(", ACESSORIO_PARA_BOMBA")
                                                                                        : QString()));
        return r;
    }
};

// Surrounding blanks are trimmed, so padding added by a fixed-width column does not count as a
// difference. QString() compares equal to an empty string, so either can stand for "nothing
// stored".
QString txt(const std::optional<QSqlRecord>& r, const char* coluna)
{
    return db::text(r, QLatin1String(coluna)).trimmed();
}

// A missing row gives -1, a value none of the callers expects, so the comparison fails instead of
// matching a zero. A null column reads as 0 here, and for that reason tests that require a null
// ask isNull.
double num(const std::optional<QSqlRecord>& r, const char* coluna)
{
    return r ? r->value(QLatin1String(coluna)).toDouble() : -1;
}

// A row as text, column by column, DATA_LINHA aside.
QString inteira(const QSqlRecord& r)
{
    // DATA_LINHA is left out so that two saves of the same line can be compared. The name is
    // matched without regard to case because PostgreSQL folds unquoted column names to lower case.
    QStringList c;
    for (int i = 0; i < r.count(); ++i)
        if (r.fieldName(i).compare(QLatin1String("DATA_LINHA"), Qt::CaseInsensitive) != 0)
            c << r.fieldName(i) + QLatin1Char('=') + r.value(i).toString();
    return c.join(QLatin1Char('|'));
}

// Compares two sheets cell by cell, then their charges, rounding and total. The upk cells are not
// part of the comparison.
void esperaPlanilhaIgual(const PlanilhaManual& a, const PlanilhaManual& b)
{
    // The size check has to be an ASSERT, since the loop indexes both vectors by the first one's
    // size. In a helper it leaves only the helper, and the calling test goes on.
    ASSERT_EQ(a.n(), b.n());
    for (int i = 0; i < a.n(); ++i) {
        const ItemManual &x = a.itens[std::size_t(i)], &y = b.itens[std::size_t(i)];
        EXPECT_EQ(x.quantidade, y.quantidade) << "linha " << i + 1;
        EXPECT_EQ(x.descricao, y.descricao) << "linha " << i + 1;
        EXPECT_EQ(x.valor, y.valor) << "linha " << i + 1;
        EXPECT_EQ(x.fator, y.fator) << "linha " << i + 1;
        EXPECT_EQ(x.desconto, y.desconto) << "linha " << i + 1;
    }
    for (int i = 0; i < kEncargosManual; ++i)
        EXPECT_EQ(a.encargos[std::size_t(i)], b.encargos[std::size_t(i)]) << "encargo " << i;
    EXPECT_EQ(a.arredondamento, b.arredondamento);
    EXPECT_EQ(a.total(), b.total());
}

// Put the state that was saved first and the reopened one second. The texts are walked from both
// sides, so a key held by just one of the two is looked up in the other as well; the marks are
// walked by the keys of the first.
void esperaEstadoIgual(const EstadoLinha& a, const EstadoLinha& b)
{
    for (auto it = a.textos.begin(); it != a.textos.end(); ++it)
        EXPECT_EQ(b.texto(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    for (auto it = b.textos.begin(); it != b.textos.end(); ++it)
        EXPECT_EQ(a.texto(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    for (auto it = a.marcas.begin(); it != a.marcas.end(); ++it)
        EXPECT_EQ(b.marcado(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(a.desabilitados, b.desabilitados);
    esperaPlanilhaIgual(a.planilha, b.planilha);
}

// ---------------------------------------------------------------------------------------------
// Engine-driven lines

TEST_P(FamiliaES, DieselNovaMostraOMotorQueOCatalogoEmparelha)
{
    if (!bancoDisponivel())
        return;
    const EstadoLinha e = familiaE().nova(db(), cabecalho(kDiesel, QStringLiteral("T1"), QStringLiteral("E")));
    // The expected texts follow from the SetUp rows in three steps: construction data by model and
    // size, the pairing by the same key, the engine by the paired code. Numbers appear with a
    // comma, so 27.5 becomes "27,5", and the stored direction 'A' is shown as "ANTI-HORÁRIO".
    const std::pair<const char*, const char*> esperados[] = {
        {"eMotor_Modelo", "TM-1"},           {"eMotor_Recomendado", "27,5"},     {"eRotacao_Nominal", "1800"},
        {"eMotor_Fabricante", "MWM"},        {"eCombustivel", "DIESEL"},         {"eCapacidade_Tanque", "40 L"},
        {"eDimensoes", "1100 x 650"},        {"eFlange_Succao_Diam_Hor", "80"},  {"eFlange_Succao_Norma_Hor", "ANSI"},
        {"eFlange_Succao_Classe_Hor", "125#"}, {"cbFlange_Succao_Posicao_Hor", "HORIZONTAL"},
        {"eFlange_Descarga_Diam_Hor", "65"}, {"eFlange_Descarga_Norma_Hor", "DIN"}, {"eFlange_Descarga_Classe_Hor", "PN16"},
        // A position that is not an item of the list shows nothing.
        {"cbFlange_Descarga_Posicao_Hor", ""}, {"eCarcaca_Tipo", "ESPIRAL"},     {"eMancais_Lubrificacao", "GRAXA"},
        {"eNum_Estagios_Con", "1"},          {"eSolido_Suspensao", "12,5"},      {"eSentido_Rotacao", "ANTI-HORÁRIO"},
        {"lblQ1", "m³/h"},                   {"lblP2", "cv"},
    };
    for (const auto& [campo, valor] : esperados)
        EXPECT_EQ(e.texto(QLatin1String(campo)), QString::fromUtf8(valor)) << campo;
    // This asks for the key itself and not for an empty text: nova must leave the caption out of
    // the map altogether, because an entry there would replace the one the form already has.
    EXPECT_FALSE(e.textos.contains(QStringLiteral("lblL1"))) << "the solids' unit keeps its stored caption";
    EXPECT_TRUE(e.marcado(QStringLiteral("cbxBomba")));
    EXPECT_TRUE(e.marcado(QStringLiteral("cbxMotor")));
    EXPECT_EQ(e.listas.value(QStringLiteral("cbComb_Matls")), QStringList{QStringLiteral("C1")});
    // The sheet: pump row with the number of pumps, every other row empty, the default charges.
    ASSERT_EQ(e.planilha.n(), 6);
    // The quantity 2 is the header's qtdBombas "2" turned into a number.
    EXPECT_EQ(e.planilha.itens[0].quantidade, Decimal(2));
    EXPECT_EQ(e.planilha.itens[0].descricao, QStringLiteral("BOMBA + MOTOR"));
    for (int i = 1; i < 6; ++i) {
        EXPECT_TRUE(e.planilha.itens[std::size_t(i)].quantidade.ehZero());
        EXPECT_TRUE(e.planilha.itens[std::size_t(i)].descricao.isEmpty());
    }
    // A new line prices with the proposal's charges, as the same line reopened does.
    EXPECT_EQ(e.planilha.encargos[0], dec("0.01"));
    // The cells follow the order of the proposal's charge columns, so index 0 is the packing rate
    // 0.01 and index 2 the financial charges at 0.03.
    EXPECT_EQ(e.planilha.encargos[2], dec("0.03"));
}

TEST_P(FamiliaES, DieselSemMotorEmparelhadoNaoProcuraMotorSemNome)
{
    if (!bancoDisponivel())
        return;
    // T2 has construction data but no pairing, so there is no engine code to search with. If nova
    // searched anyway with an empty code, it would find the nameless engine and fill in 'SEM NOME'
    // and 'GAS'.
    const EstadoLinha e = familiaE().nova(db(), cabecalho(kDiesel, QStringLiteral("T2"), QStringLiteral("E")));
    for (const char* campo : {"eMotor_Modelo", "eMotor_Recomendado", "eRotacao_Nominal", "eMotor_Fabricante", "eCombustivel",
                              "eCapacidade_Tanque", "eDimensoes"})
        EXPECT_TRUE(e.texto(QLatin1String(campo)).isEmpty()) << campo;
    // The flange shows that the construction data was still read, so the empty fields above are
    // not simply the result of an unknown size.
    EXPECT_EQ(e.texto(QStringLiteral("eFlange_Succao_Diam_Hor")), QStringLiteral("80"));
}

TEST_P(FamiliaES, DieselPorNomeEPorLetraGravaALetraDoCatalogo)
{
    if (!bancoDisponivel())
        return;
    // "OXRAPOLDEN" is catalogued as a horizontal pump and taken by the engine-driven editor by
    // its name; a series catalogued "E" by its letter.
    EXPECT_EQ(letraEditor(QStringLiteral("OXRAPOLDEN"), QStringLiteral("H")), QLatin1Char('E'));
    EXPECT_EQ(letraEditor(kDiesel, QStringLiteral("E")), QLatin1Char('E'));
    EXPECT_EQ(familia(QLatin1Char('E'))->descritor().nomeForma, QStringLiteral("TfPropSimplesE"));

    // A separate model name is used because the database already holds a demo series called
    // OXRAPOLDEN. This one has a turning direction and nothing else: no flanges, materials or
    // engine.
    db::exec(db(), "INSERT INTO MODELO_BOMBAS (MODELO, TIPO_DATASHEET) VALUES ('OXRAPOLDEN_T', 'H')");
    db::exec(db(), "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, SENTIDO_ROTACAO) VALUES ('OXRAPOLDEN_T', 'P1', 'H')");
    const struct {
        QString modelo, tamanho, letra;
        int linha;
    } casos[] = {{QStringLiteral("OXRAPOLDEN_T"), QStringLiteral("P1"), QStringLiteral("H"), 1},
                 {kDiesel, QStringLiteral("T1"), QStringLiteral("E"), 2}};
    // Two lines of one proposal, both edited by the "E" family, differ just in the letter of their
    // series. Each letter has to reach the line row, the family row and the scope rows, and the
    // editor's own letter must not replace it.
    for (const auto& c : casos) {
        CabecalhoLinha cab = cabecalho(c.modelo, c.tamanho, c.letra, c.linha);
        // Set by hand, so the case does not depend on how letraEditor treats this invented name.
        cab.letraEditor = QLatin1Char('E');
        familiaE().grava(db(), teste::kAdministrador, linhaDiesel(cab));
        EXPECT_EQ(txt(linha(QStringLiteral("LINHA_PROPOSTA"), c.linha), "TIPO_DATASHEET"), c.letra);
        EXPECT_EQ(txt(linha(QStringLiteral("HORIZONTAL"), c.linha), "TIPO_DATASHEET"), c.letra);
        // Seven rows: the pump, the driver and the five boxes that linhaDiesel ticks.
        EXPECT_EQ(conta(db(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ? "
                              "AND TIPO_DATASHEET = ?",
                        {kNum, c.linha, c.letra}),
                  7);
        // The stored line reopens in the same editor with its letter.
        cab.linhaExiste = true;
        const EstadoLinha e = familiaE().carrega(db(), cab);
        EXPECT_TRUE(e.familiaExiste);
        EXPECT_EQ(e.texto(QStringLiteral("eObs1")), QStringLiteral("SEM OBSERVAÇÃO"));
        // The "H" series has no pairing, so its line was saved without an engine and must reopen
        // without one.
        EXPECT_EQ(e.texto(QStringLiteral("eMotor_Fabricante")), c.letra == QLatin1String("E") ? QStringLiteral("MWM") : QString());
    }
    EXPECT_EQ(txt(linha(QStringLiteral("LINHA_PROPOSTA"), 1), "SENTIDO_ROTACAO"), QStringLiteral("H"));
    EXPECT_EQ(txt(linha(QStringLiteral("LINHA_PROPOSTA"), 2), "SENTIDO_ROTACAO"), QStringLiteral("A"));
}

TEST_P(FamiliaES, DieselGravaAsLinhasDaTabela)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = linhaDiesel(cabecalho(kDiesel, QStringLiteral("T1"), QStringLiteral("E")));
    // Clears a value that nova took from the catalogue. The save must store it as empty and not
    // put the catalogue's '80' back.
    e.textos[QStringLiteral("eFlange_Succao_Diam_Hor")].clear();
    // Typed with a comma but kept in the family table as the text "65.5", so the save converts the
    // decimal mark.
    e.textos[QStringLiteral("eFlange_Descarga_Diam_Hor")] = QStringLiteral("65,5");
    e.textos[QStringLiteral("eVazao_Nominal")] = QStringLiteral("120,5");
    familiaE().grava(db(), teste::kAdministrador, e);

    const auto l = linha(QStringLiteral("LINHA_PROPOSTA"));
    EXPECT_EQ(txt(l, "COMB_MATLS"), QStringLiteral("C1"));
    EXPECT_EQ(txt(l, "TIPO_SELECAO"), QStringLiteral("S"));
    EXPECT_EQ(txt(l, "LIQUIDO_BOMBEAR"), QStringLiteral("ÁGUA LIMPA"));
    EXPECT_DOUBLE_EQ(num(l, "VAZAO_NOMINAL"), 120.5);
    EXPECT_DOUBLE_EQ(num(l, "ROTACAO_NOMINAL"), 1800);
    EXPECT_DOUBLE_EQ(num(l, "MOTOR_RECOMENDADO"), 27.5);
    EXPECT_DOUBLE_EQ(num(l, "SOLIDO_SUSPENSAO"), 12.5);
    // linhaDiesel gives no value for these two columns, and they must be stored as null and not as
    // zero. isNull is needed because num would read a null as 0.
    EXPECT_TRUE(l->isNull(QStringLiteral("NPSH_DISPONIVEL")));
    EXPECT_TRUE(l->isNull(QStringLiteral("FREQUENCIA")));
    EXPECT_EQ(txt(l, "ROSCADA_FLANGEADA"), QStringLiteral("R"));
    EXPECT_EQ(txt(l, "SENTIDO_ROTACAO"), QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(num(l, "VALOR_ARREDONDAMENTO"), -12.5);
    // VALOR_UNITARIO holds the total of the whole sheet, and VALOR_UNIT_LIN_PROPOSTA the price per
    // unit. The expected figures come from the sheet in memory, so these two lines check which
    // figure is stored where and not the arithmetic behind it.
    EXPECT_DOUBLE_EQ(num(l, "VALOR_UNITARIO"), e.planilha.total().paraDouble());
    EXPECT_DOUBLE_EQ(num(l, "VALOR_UNIT_LIN_PROPOSTA"), e.planilha.precoUnitario()->paraDouble());

    const auto h = linha(QStringLiteral("HORIZONTAL"));
    EXPECT_EQ(txt(h, "MATL_CORPO_HOR"), QStringLiteral("FOFO"));
    EXPECT_EQ(txt(h, "MATL_EIXO_HOR"), QStringLiteral("AÇO"));
    EXPECT_EQ(txt(h, "FLANGE_SUCCAO_DIAM_HOR"), QString()); // none typed: none stored
    EXPECT_EQ(txt(h, "FLANGE_DESCARGA_DIAM_HOR"), QStringLiteral("65.5"));
    EXPECT_EQ(txt(h, "FLANGE_DESCARGA_CLASSE_HOR"), QStringLiteral("PN16"));
    EXPECT_EQ(txt(h, "FLANGE_SUCCAO_POSICAO_HOR"), QStringLiteral("HORIZONTAL"));
    EXPECT_EQ(txt(h, "VEDACAO_GAXETA_HOR"), QStringLiteral("M"));
    EXPECT_TRUE(txt(h, "MATL_ANEL_DESGASTE_CORPO_HOR").isEmpty());

    // Scope rows: kind, quantity, unit value, factor, discount, description, CA1, CA2.
    const struct {
        // The values 100 to 600 identify the sheet rows: "DESENHOS" is the fourth row with 400 and
        // "PINTURA" the fifth with 500, although linhaDiesel ticks painting first. The driver has
        // no sheet row of its own, hence its quantity and price of 0 and its factor of 1. Drawings
        // count 1 where the other sheet rows count 2 pumps.
        const char* tipo;
        double qtd, valor, fator, desconto;
        const char *descricao, *ca1, *ca2;
    } linhas[] = {
        {"BOMBA", 2, 100, 1.1, 0.05, "BOMBA + MOTOR", "", ""},
        {"ACIONADOR", 0, 0, 1, 0, "MOTOR", "MWM", "TM-1"},
        {"ESCORVA", 2, 200, 1.1, 0.05, "SISTEMA DE ESCORVA", "", ""},
        {"CARRINHO", 2, 300, 1.1, 0.05, "CARRINHO PARA TRANSPORTE", "", ""},
        {"DESENHOS", 1, 400, 1.1, 0.05, "DESENHOS", "COM", ""},
        {"PINTURA", 2, 500, 1.1, 0.05, "PINTURA ESPECIAL", "", ""},
        {"TESTES E ENSAIOS", 2, 600, 1.1, 0.05, "TESTES E ENSAIOS", "COM", ""},
    };
    // The count rules out extra rows and the loop below finds each expected kind, so together they
    // fix the exact set of rows.
    EXPECT_EQ(escopo().size(), std::size(linhas));
    for (const auto& x : linhas) {
        const auto r = aces(x.tipo);
        ASSERT_TRUE(r) << x.tipo;
        EXPECT_DOUBLE_EQ(num(r, "QUANTIDADE"), x.qtd) << x.tipo;
        EXPECT_DOUBLE_EQ(num(r, "VALOR_UNITARIO"), x.valor) << x.tipo;
        EXPECT_DOUBLE_EQ(num(r, "FATOR"), x.fator) << x.tipo;
        EXPECT_DOUBLE_EQ(num(r, "PERC_DESCONTO"), x.desconto) << x.tipo;
        EXPECT_EQ(txt(r, "DESCRICAO"), QString::fromUtf8(x.descricao)) << x.tipo;
        EXPECT_EQ(txt(r, "CA1"), QLatin1String(x.ca1)) << x.tipo;
        EXPECT_EQ(txt(r, "TIPO_DATASHEET"), QStringLiteral("E")) << x.tipo;
    }
    // The driver row repeats the engine's fields as text, so the power stays "27,5" with its
    // comma, while the line row holds the number 27.5.
    const auto motor = aces("ACIONADOR");
    EXPECT_EQ(txt(motor, "CA3"), QStringLiteral("1800"));
    EXPECT_EQ(txt(motor, "CA4"), QStringLiteral("27,5"));
    EXPECT_EQ(txt(motor, "CA5"), QStringLiteral("DIESEL"));
    EXPECT_EQ(txt(motor, "CA6"), QStringLiteral("40 L"));
    EXPECT_EQ(txt(motor, "CA7"), QStringLiteral("1100 x 650"));
}

TEST_P(FamiliaES, DieselCarregadaMostraAVelocidadeDoAcionador)
{
    if (!bancoDisponivel())
        return;
    CabecalhoLinha cab = cabecalho(kDiesel, QStringLiteral("T1"), QStringLiteral("E"));
    familiaE().grava(db(), teste::kAdministrador, linhaDiesel(cab));
    // After this the three possible sources of the speed disagree: the line row says 3600, the
    // catalogue 1800 and the driver row, changed next, 2100. The expected 2100 can therefore come
    // only from the driver row's CA3. The power of "27,5" likewise shows that the 99 written here
    // is not used.
    db::exec(db(), "UPDATE LINHA_PROPOSTA SET ROTACAO_NOMINAL = 3600, MOTOR_RECOMENDADO = 99 WHERE NUM_PROPOSTA = ?", {kNum});
    db::exec(db(), "UPDATE ACESSORIO_LIN_PROPOSTA SET CA3 = '2100' WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'ACIONADOR'",
             {kNum});
    cab.linhaExiste = true;
    const EstadoLinha e = familiaE().carrega(db(), cab);
    EXPECT_EQ(e.texto(QStringLiteral("eRotacao_Nominal")), QStringLiteral("2100"));
    EXPECT_EQ(e.texto(QStringLiteral("eMotor_Recomendado")), QStringLiteral("27,5"));
    // The proposal's charges, not the defaults of a new line.
    EXPECT_EQ(e.planilha.encargos[0], dec("0.01"));
    // Index 4 is the last of the proposal's five rates, so reading too few of them would be
    // noticed.
    EXPECT_EQ(e.planilha.encargos[4], dec("0.05"));
}

// ---------------------------------------------------------------------------------------------
// Submersa lines

TEST_P(FamiliaES, SubmersaNovaEReacoes)
{
    if (!bancoDisponivel())
        return;
    const Familia& f = familiaS();
    EstadoLinha e = f.nova(db(), cabecalho(kSubmersa, QStringLiteral("S1"), QStringLiteral("S")));
    EXPECT_EQ(e.texto(QStringLiteral("eDiam_Boca_Rosqueada_Subsa")), QStringLiteral("2 1/2"));
    EXPECT_EQ(e.texto(QStringLiteral("eCompr_Tot_Grupo_Subsa")), QStringLiteral("1500"));
    EXPECT_EQ(e.texto(QStringLiteral("eDiam_Max_Conj_Subsa")), QStringLiteral("145"));
    EXPECT_EQ(e.texto(QStringLiteral("eDiam_Min_Poco_Subsa")), QStringLiteral("6"));
    EXPECT_EQ(e.texto(QStringLiteral("lblH2")), QStringLiteral("m"));
    EXPECT_FALSE(e.textos.contains(QStringLiteral("lblL1"))) << "the impeller diameter keeps its caption mm";
    // The clamp's diameter is enabled when the editor is shown.
    EXPECT_FALSE(e.desabilitados.contains(QStringLiteral("eBracDiam")));

    e.textos[QStringLiteral("cbComb_Matls")] = QStringLiteral("A1");
    f.reage(db(), e, QStringLiteral("cbComb_Matls"));
    // The eleven material fields are filled from the parts by name: MAT1 belongs to the pump body,
    // MAT2 to the impeller and MAT11 to the axial bearing of the motor.
    EXPECT_EQ(e.texto(QStringLiteral("eMatl_Corpo_Bomba_Subsa")), QStringLiteral("MAT1"));
    EXPECT_EQ(e.texto(QStringLiteral("eMatl_Rotor_Bomba_Subsa")), QStringLiteral("MAT2"));
    EXPECT_EQ(e.texto(QStringLiteral("eMatl_Mancal_Axial_Motor_Subsa")), QStringLiteral("MAT11"));

    // Ticking, unticking and ticking the clamp: the sheet row and its diameter follow.
    e.marcas[QStringLiteral("cbxBrac")] = true;
    f.reage(db(), e, QStringLiteral("cbxBrac"));
    e.textos[QStringLiteral("eBracDiam")] = QStringLiteral("6");
    // A quantity typed by hand, different from the 2 pumps of the header. Unticking must clear it,
    // and ticking again must bring back 2 and not this 3.
    e.planilha.itens[1].quantidade = Decimal(3);
    EXPECT_EQ(e.planilha.itens[1].descricao, QStringLiteral("ABRAÇADEIRA"));
    e.marcas[QStringLiteral("cbxBrac")] = false;
    f.reage(db(), e, QStringLiteral("cbxBrac"));
    EXPECT_TRUE(e.texto(QStringLiteral("eBracDiam")).isEmpty());
    EXPECT_TRUE(e.desabilitados.contains(QStringLiteral("eBracDiam")));
    EXPECT_TRUE(e.planilha.itens[1].quantidade.ehZero());
    EXPECT_TRUE(e.planilha.itens[1].descricao.isEmpty());
    e.marcas[QStringLiteral("cbxBrac")] = true;
    f.reage(db(), e, QStringLiteral("cbxBrac"));
    EXPECT_FALSE(e.desabilitados.contains(QStringLiteral("eBracDiam")));
    EXPECT_EQ(e.planilha.itens[1].quantidade, Decimal(2));

    // "Desenhos" takes 1, the other rows the number of pumps.
    e.marcas[QStringLiteral("cbxDesenhos")] = true;
    f.reage(db(), e, QStringLiteral("cbxDesenhos"));
    // Row 11 of the sheet belongs to the drawings. It takes 1 although the header says 2 pumps.
    EXPECT_EQ(e.planilha.itens[10].quantidade, Decimal(1));
    EXPECT_EQ(e.planilha.itens[10].descricao, QStringLiteral("DESENHOS"));
    e.marcas[QStringLiteral("cbxRele")] = true;
    f.reage(db(), e, QStringLiteral("cbxRele"));
    EXPECT_EQ(e.planilha.itens[7].descricao, QStringLiteral("RELE DE NÍVEL"));
    EXPECT_EQ(e.planilha.itens[7].quantidade, Decimal(2));
}

TEST_P(FamiliaES, SubmersaGravaAsLinhasDaTabela)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = linhaSubmersa(cabecalho(kSubmersa, QStringLiteral("S1"), QStringLiteral("S")));
    // An empty impeller diameter is stored as 0 in SUBMERSA, as checked below, in contrast to
    // NPSH_DISPONIVEL, which stays null in the line row.
    e.textos[QStringLiteral("eDiam_Rotor_Projeto")].clear();
    // Typed in small letters to show that the save stores capitals, including the accented one:
    // "aço inox" becomes "AÇO INOX".
    e.textos[QStringLiteral("eMatl_Difusor_Subsa")] = QStringLiteral("aço inox");
    // The line has one quantity: the header's number of pumps and the sheet's first row.
    e.cab.qtdBombas = QStringLiteral("3");
    e.planilha.itens[0].quantidade = Decimal(3);
    familiaS().grava(db(), teste::kAdministrador, e);

    const auto l = linha(QStringLiteral("LINHA_PROPOSTA"));
    EXPECT_EQ(txt(l, "TIPO_DATASHEET"), QStringLiteral("S"));
    EXPECT_EQ(txt(l, "FREQUENCIA"), QStringLiteral("50"));
    // linhaSubmersa numbers its fields by tens, and this one is the third.
    EXPECT_DOUBLE_EQ(num(l, "NPSH_REQUERIDO"), 30);
    EXPECT_TRUE(l->isNull(QStringLiteral("NPSH_DISPONIVEL")));
    EXPECT_DOUBLE_EQ(num(l, "VALOR_ARREDONDAMENTO"), 7.25);
    // The "E" line stores 'R' in this column; a submersa line must leave it null.
    EXPECT_TRUE(l->isNull(QStringLiteral("ROSCADA_FLANGEADA")));

    const auto s = linha(QStringLiteral("SUBMERSA"));
    EXPECT_EQ(txt(s, "TIPO_DATASHEET"), QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(num(s, "DIAM_ROTOR_PROJETO"), 0);
    EXPECT_DOUBLE_EQ(num(s, "COMPR_TOT_GRUPO_SUBSA"), 1500);
    EXPECT_EQ(txt(s, "MATL_DIFUSOR_SUBSA"), QStringLiteral("AÇO INOX"));
    EXPECT_EQ(txt(s, "MATL_EIXO_MOTOR_SUBSA"), QStringLiteral("MAT9"));
    EXPECT_EQ(txt(s, "TENSAO_OPERACAO_SUBSA"), QStringLiteral("380V"));
    EXPECT_EQ(txt(s, "DIAM_BOCA_ROSQUEADA_SUBSA"), QStringLiteral("2 1/2"));

    // Twelve sheet rows, the pump and the eleven boxes, plus the motor, which is stored as a scope
    // row but has no row in the sheet.
    EXPECT_EQ(escopo().size(), 13u);
    // The pump row takes the number of pumps; the motor row the quantity of sheet row 1 and no price.
    EXPECT_DOUBLE_EQ(num(aces("BOMBA"), "QUANTIDADE"), 3);
    // The prices 10, 20 and 120 checked here belong to sheet rows 1, 2 and 12, which ties pump,
    // clamp and tests to their places in the sheet.
    EXPECT_DOUBLE_EQ(num(aces("BOMBA"), "VALOR_UNITARIO"), 10);
    EXPECT_DOUBLE_EQ(num(aces("MOTOR"), "QUANTIDADE"), 3);
    EXPECT_DOUBLE_EQ(num(aces("MOTOR"), "VALOR_UNITARIO"), 0);
    EXPECT_DOUBLE_EQ(num(aces("MOTOR"), "FATOR"), 1);
    EXPECT_EQ(txt(aces("BRACADEIRA"), "CA2"), QStringLiteral("6 POL"));
    EXPECT_DOUBLE_EQ(num(aces("BRACADEIRA"), "VALOR_UNITARIO"), 20);
    EXPECT_EQ(txt(aces("BRACADEIRA"), "DESCRICAO"), QStringLiteral("ABRAÇADEIRA")); // the item's name
    EXPECT_EQ(txt(aces("SERVICO CONJUGACAO"), "DESCRICAO"), QStringLiteral("SERVIÇO DE CONJUGAÇÃO"));
    EXPECT_EQ(txt(aces("DESENHOS"), "DESCRICAO"), QStringLiteral("DESENHOS"));
    // The families differ here: an "E" line writes "COM" in CA1 for its drawings, a submersa line
    // leaves it empty and writes "COM" for the tests alone.
    EXPECT_TRUE(txt(aces("DESENHOS"), "CA1").isEmpty());
    // Still 1 with three pumps, so the quantity of the drawings does not follow the number of
    // pumps.
    EXPECT_DOUBLE_EQ(num(aces("DESENHOS"), "QUANTIDADE"), 1);
    EXPECT_EQ(txt(aces("TESTES E ENSAIOS"), "CA1"), QStringLiteral("COM"));
    EXPECT_DOUBLE_EQ(num(aces("TESTES E ENSAIOS"), "VALOR_UNITARIO"), 120);

    // A frequency not chosen is stored as none, not as 60.
    e.textos[QStringLiteral("cbFrequencia")].clear();
    // This second save goes over the row already stored under the same key, so it also shows that
    // a value can be taken back to nothing.
    familiaS().grava(db(), teste::kAdministrador, e);
    EXPECT_EQ(txt(linha(QStringLiteral("LINHA_PROPOSTA")), "FREQUENCIA"), QString());
}

TEST_P(FamiliaES, SubmersaCarregadaMostraOQueSubmersaGuarda)
{
    if (!bancoDisponivel())
        return;
    CabecalhoLinha cab = cabecalho(kSubmersa, QStringLiteral("S1"), QStringLiteral("S"));
    familiaS().grava(db(), teste::kAdministrador, linhaSubmersa(cab));
    // The catalogue is changed after the save. The reopened line must still show "145" and "2
    // 1/2", which proves that carrega takes these fields from the stored row and does not refill
    // them from the catalogue.
    db::exec(db(), "UPDATE CONSTRUTIVOS SET DIA_MAX_CONJUNTO = '999', DIAM_BOCA_ROSQUEADA = '9' WHERE MODELO = ?", {kSubmersa});
    cab.linhaExiste = true;
    const EstadoLinha e = familiaS().carrega(db(), cab);
    EXPECT_EQ(e.texto(QStringLiteral("eDiam_Max_Conj_Subsa")), QStringLiteral("145"));
    EXPECT_EQ(e.texto(QStringLiteral("eDiam_Boca_Rosqueada_Subsa")), QStringLiteral("2 1/2"));
    EXPECT_EQ(e.texto(QStringLiteral("cbFrequencia")), QStringLiteral("50"));
    // SUBMERSA is not the source of this one: the clamp's diameter was saved in CA2 of the
    // "BRACADEIRA" scope row.
    EXPECT_EQ(e.texto(QStringLiteral("eBracDiam")), QStringLiteral("6 POL"));
    EXPECT_EQ(e.planilha.arredondamento, dec("7.25"));
}

// ---------------------------------------------------------------------------------------------
// Both families: reopen unchanged, save again, price lookup, refusals, failures half-way.

TEST_P(FamiliaES, ReabertaSemMudancaEGravadaDeNovoDaAsMesmasLinhas)
{
    if (!bancoDisponivel())
        return;
    for (const bool diesel : {true, false}) {
        SCOPED_TRACE(diesel ? "E" : "S");
        const Familia& f = diesel ? familiaE() : familiaS();
        CabecalhoLinha cab = diesel ? cabecalho(kDiesel, QStringLiteral("T1"), QStringLiteral("E"), 1)
                                    : cabecalho(kSubmersa, QStringLiteral("S1"), QStringLiteral("S"), 2);
        EstadoLinha e = diesel ? linhaDiesel(cab) : linhaSubmersa(cab);
        // A stored line shows the proposal's charges (a new one the defaults): the sheet saved
        // holds them already.
        for (const auto& [i, v] : {std::pair{0, "0.01"}, {1, "0.02"}, {2, "0.03"}, {3, "0.04"}, {4, "0.05"}})
            e.planilha.encargos[std::size_t(i)] = dec(v);
        f.grava(db(), teste::kAdministrador, e);
        // Collects the stored rows of this line from the line table, the family tables and the
        // scope. A line has a row in just one of the two family tables, so a table without one is
        // passed over.
        auto linhas = [&] {
            QStringList r;
            for (const char* t : {"LINHA_PROPOSTA", "HORIZONTAL", "SUBMERSA"})
                if (const auto x = linha(QLatin1String(t), cab.linha))
                    r << inteira(*x);
            for (const QSqlRecord& x : escopo(cab.linha))
                r << inteira(x);
            return r;
        };
        const QStringList antes = linhas();
        const QString totalAntes = db::scalar(db(), "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString();

        cab.linhaExiste = true;
        EstadoLinha reaberta = f.carrega(db(), cab);
        EXPECT_TRUE(reaberta.familiaExiste);
        // Lists are the same; every field and every cell comes back.
        EXPECT_EQ(reaberta.listas, e.listas);
        esperaEstadoIgual(e, reaberta);

        // Saved twice from the same state, because a save has to replace what the line added to
        // the proposal's total. If it added the value anew, the total would grow with each save
        // and no longer match totalAntes.
        f.grava(db(), teste::kAdministrador, reaberta);
        f.grava(db(), teste::kAdministrador, reaberta);
        EXPECT_EQ(linhas(), antes);
        EXPECT_EQ(db::scalar(db(), "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString(),
                  totalAntes);
        // The repeated saves must update the rows in place: one row per line in the line table and
        // one in the family table.
        for (const char* t : {"LINHA_PROPOSTA", diesel ? "HORIZONTAL" : "SUBMERSA"})
            EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                                      .arg(QLatin1String(t)),
                            {kNum, cab.linha}),
                      1)
                << t;
    }
    // Guards the comparisons above, which would also hold if the total had stayed at zero
    // throughout.
    EXPECT_GT(db::scalar(db(), "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(), 0);
}

TEST_P(FamiliaES, ValoresLongosEComMaisCasasReabremEGravamIgual)
{
    if (!bancoDisponivel())
        return;
    for (const bool diesel : {true, false}) {
        SCOPED_TRACE(diesel ? "E" : "S");
        const Familia& f = diesel ? familiaE() : familiaS();
        CabecalhoLinha cab = diesel ? cabecalho(kDiesel, QStringLiteral("T1"), QStringLiteral("E"), 1)
                                    : cabecalho(kSubmersa, QStringLiteral("S1"), QStringLiteral("S"), 2);
        EstadoLinha e = diesel ? linhaDiesel(cab) : linhaSubmersa(cab);
        // From here the fields get long, mixed-case or many-decimal values. A column that cuts or
        // rounds one of them would make the reopened state differ from the one saved.
        e.textos[QStringLiteral("cbLiquido_Bombear")] = QStringLiteral("ÁGUA BRUTA DE POÇO COM AREIA");
        e.textos[QStringLiteral("eObs1")] = QStringLiteral("Operação em regime contínuo 24h");
        e.textos[QStringLiteral("eVazao_Nominal")] = QStringLiteral("120,123456789");
        e.textos[QStringLiteral("ePeso_Especifico")] = QStringLiteral("1,0234");
        if (diesel) {
            e.textos[QStringLiteral("eMatl_Corpo_Hor")] = QStringLiteral("FERRO FUNDIDO NODULAR GGG-40.3");
        } else {
            e.textos[QStringLiteral("eMetodo_Partida_Subsa")] = QStringLiteral("SOFT-STARTER COM BY-PASS");
            e.textos[QStringLiteral("eMotor_Recomendado")] = QStringLiteral("18,375");
        }
        e.planilha.itens[0].valor = dec("1234.567891");
        // These rates are not the ones SetUp gave the proposal, and the last is zero. The reopened
        // sheet must show them, so the save has to keep the sheet's charges and not just read the
        // proposal's.
        e.planilha.encargos = {dec("0.0325"), dec("0.015"), dec("0.02"), dec("0.0175"), Decimal()};
        f.grava(db(), teste::kAdministrador, e);
        auto linhas = [&] {
            QStringList r;
            for (const char* t : {"LINHA_PROPOSTA", "HORIZONTAL", "SUBMERSA"})
                if (const auto x = linha(QLatin1String(t), cab.linha))
                    r << inteira(*x);
            for (const QSqlRecord& x : escopo(cab.linha))
                r << inteira(x);
            // The total is read afresh in each round, because saving the second line raises the
            // total that the first round saw.
            r << db::scalar(db(), "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toString();
            return r;
        };
        const QStringList antes = linhas();
        cab.linhaExiste = true;
        const EstadoLinha reaberta = f.carrega(db(), cab);
        esperaEstadoIgual(e, reaberta);
        f.grava(db(), teste::kAdministrador, reaberta);
        EXPECT_EQ(linhas(), antes);
    }
}

TEST_P(FamiliaES, TextoMaiorQueAColunaRecusadoNomeandoOCampo)
{
    if (!bancoDisponivel())
        return;
    // No line is stored yet, so the picture holds the proposal row alone, and one row left behind
    // by a refused save would make the lists differ.
    const QStringList antes = fotografia();
    const struct {
        // Each case has a text longer than its column: 12 characters for a width of 10, 31 for 30,
        // and 13 for 10 in both submersa cases. The 31 against 30 tests the limit itself.
        bool diesel;
        const char* campo;
        QString texto;
        int largura;
    } casos[] = {
        {true, "eFlange_Succao_Diam_Hor", QStringLiteral("123456789012"), 10},
        {true, "eMatl_Corpo_Hor", QString(31, QLatin1Char('M')), 30},
        {false, "eDiam_Min_Poco_Subsa", QStringLiteral("150 MM MINIMO"), 10},
        {false, "eTensao_Operacao_Subsa", QStringLiteral("380/660 VOLTS"), 10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        const Familia& f = c.diesel ? familiaE() : familiaS();
        const CabecalhoLinha cab = c.diesel ? cabecalho(kDiesel, QStringLiteral("T1"), QStringLiteral("E"))
                                            : cabecalho(kSubmersa, QStringLiteral("S1"), QStringLiteral("S"));
        EstadoLinha e = c.diesel ? linhaDiesel(cab) : linhaSubmersa(cab);
        e.textos[QLatin1String(c.campo)] = c.texto;
        // A try block is used and not EXPECT_THROW because the exception's contents matter: campo
        // must name the offending control, and the message must state the column's width. An
        // exception of another type leaves the block and fails the test.
        try {
            f.grava(db(), teste::kAdministrador, e);
            ADD_FAILURE() << "saved";
        } catch (const EntradaInvalida& erro) {
            EXPECT_EQ(erro.campo, QLatin1String(c.campo));
            EXPECT_TRUE(erro.aviso.texto().contains(QString::number(c.largura))) << erro.aviso.texto().toStdString();
        }
        EXPECT_EQ(fotografia(), antes);
    }
}

TEST_P(FamiliaES, PesquisaUPKPrecificaABomba)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = linhaDiesel(cabecalho(kDiesel, QStringLiteral("T1"), QStringLiteral("E")));
    // A marker in the second row: the lookup prices the pump row and must leave this 7 alone.
    e.planilha.itens[1].upk = Decimal(7);
    familiaE().pesquisaUPK(db(), e);
    // T1 with C1 gives the code 'TD-T1-C1', and that code the price 1234.5.
    EXPECT_EQ(e.planilha.itens[0].upk, dec("1234.5"));
    EXPECT_EQ(e.planilha.itens[1].upk, Decimal(7));
    // Another combination without a code leaves the cell as it was.
    e.textos[QStringLiteral("cbComb_Matls")] = QStringLiteral("XX");
    // There is no code for the combination "XX", so the earlier cell content must survive. The 3
    // tells "left alone" apart from "looked up again", which would show 1234.5, and from
    // "cleared".
    e.planilha.itens[0].upk = Decimal(3);
    familiaE().pesquisaUPK(db(), e);
    EXPECT_EQ(e.planilha.itens[0].upk, Decimal(3));
}

TEST_P(FamiliaES, EntradasRecusadasNaoGravamNada)
{
    if (!bancoDisponivel())
        return;
    const QStringList antes = fotografia();
    for (const bool diesel : {true, false}) {
        const Familia& f = diesel ? familiaE() : familiaS();
        const CabecalhoLinha cab = diesel ? cabecalho(kDiesel, QStringLiteral("T1"), QStringLiteral("E"))
                                          : cabecalho(kSubmersa, QStringLiteral("S1"), QStringLiteral("S"));
        const EstadoLinha base = diesel ? linhaDiesel(cab) : linhaSubmersa(cab);
        const struct {
            // Each case has a label for the failure text, a function that spoils one thing in a
            // complete line, and the control that the refusal must name. "nan" is in the list
            // because floating-point parsers commonly accept it as a number.
            const char* caso;
            std::function<void(EstadoLinha&)> muda;
            const char* campo;
        } casos[] = {
            {"vazão", [](EstadoLinha& e) { e.textos[QStringLiteral("eVazao_Nominal")] = QStringLiteral("12x"); }, "eVazao_Nominal"},
            {"viscosidade", [](EstadoLinha& e) { e.textos[QStringLiteral("eViscosidade")] = QStringLiteral("nan"); }, "eViscosidade"},
            {"A1 zero", [](EstadoLinha& e) { e.planilha.itens[0].quantidade = Decimal(); }, "plPrecos"},
            {"sem modelo", [](EstadoLinha& e) { e.cab.modelo.clear(); }, "cbModelo"},
            {"alternativa sem referência",
             [](EstadoLinha& e) {
                 e.cab.alternativa = true;
                 e.cab.refAltern.clear();
             },
             "eLinha_Ref_Altern"},
        };
        for (const auto& c : casos) {
            // Each case starts from a fresh copy with a single mistake, so the field reported
            // cannot come from the case before.
            EstadoLinha e = base;
            c.muda(e);
            try {
                f.grava(db(), teste::kAdministrador, e);
                ADD_FAILURE() << c.caso << " was written";
            } catch (const EntradaInvalida& erro) {
                EXPECT_EQ(erro.campo, QLatin1String(c.campo)) << c.caso;
            }
        }
        EstadoLinha e = base;
        // Two commas cannot be one decimal number. The field differs by family because each has
        // its own numeric field taken from the construction data.
        e.textos[diesel ? QStringLiteral("eSolido_Suspensao") : QStringLiteral("eCompr_Tot_Grupo_Subsa")] = QStringLiteral("1,2,3");
        EXPECT_THROW(f.grava(db(), teste::kAdministrador, e), EntradaInvalida);
        // Only the submersa test line fills a frequency, and "sessenta" must be refused as such
        // and not stored as an empty value.
        if (!diesel) {
            e = base;
            e.textos[QStringLiteral("cbFrequencia")] = QStringLiteral("sessenta");
            EXPECT_THROW(f.grava(db(), teste::kAdministrador, e), EntradaInvalida);
        }
    }
    // A proposal no longer being drafted cannot be changed.
    db::exec(db(), "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kNum});
    // Taken again after the status change, which has altered the proposal row itself.
    const QStringList emitida = fotografia();
    const CabecalhoLinha cab = cabecalho(kDiesel, QStringLiteral("T1"), QStringLiteral("E"));
    // The line is complete and would be accepted in a draft, so the refusal can come only from the
    // status. It has an exception type of its own, distinct from the one for bad fields.
    EXPECT_THROW(familiaE().grava(db(), teste::kAdministrador, linhaDiesel(cab)), propostas::AlteracaoRecusada);
    EXPECT_EQ(fotografia(), emitida);
    // The first entry is the proposal row, whose status was changed on purpose, so it is skipped.
    // The rest must match, which shows that none of the refused saves left a line row behind.
    EXPECT_EQ(antes.mid(1), emitida.mid(1));
}

TEST_P(FamiliaES, GravacaoQueFalhaNaLinhaDaFamiliaNaoMudaNada)
{
    if (!bancoDisponivel())
        return;
    // A stored line of each family, then a save that fails at its family row.
    const CabecalhoLinha e1 = cabecalho(kDiesel, QStringLiteral("T1"), QStringLiteral("E"), 1);
    const CabecalhoLinha s2 = cabecalho(kSubmersa, QStringLiteral("S1"), QStringLiteral("S"), 2);
    familiaE().grava(db(), teste::kAdministrador, linhaDiesel(e1));
    familiaS().grava(db(), teste::kAdministrador, linhaSubmersa(s2));
    // Installed only after both lines are stored. From here on an update of HORIZONTAL raises an
    // error in the database, part of the way through a save.
    teste::recusa(banco, QStringLiteral("HORIZONTAL"), QStringLiteral("UPDATE"));
    const QStringList antes = fotografia();
    EstadoLinha e = linhaDiesel(e1);
    // The price changes as well, so that the save has more to undo than the family row that fails.
    e.planilha.itens[0].valor = Decimal(999);
    e.textos[QStringLiteral("eMatl_Corpo_Hor")] = QStringLiteral("BRONZE"); // the family row changes too: it is updated
    EXPECT_THROW(familiaE().grava(db(), teste::kAdministrador, e), db::DbError);
    EXPECT_EQ(fotografia(), antes);
    // A new E line fails the same way at its HORIZONTAL insert.
    db::exec(db(), banco.config().isServer() ? QStringLiteral("DROP TRIGGER recusa_gravacao ON HORIZONTAL")
                                              : QStringLiteral("DROP TRIGGER recusa_gravacao"));
    // In PostgreSQL the trigger's function is a separate object and can be dropped only once no
    // trigger uses it. SQLite has no such function, so a harmless query keeps the call valid
    // there.
    db::exec(db(), banco.config().isServer() ? QStringLiteral("DROP FUNCTION recusa_gravacao()") : QStringLiteral("SELECT 1"));
    teste::recusa(banco, QStringLiteral("SUBMERSA"), QStringLiteral("INSERT"));
    EXPECT_THROW(familiaS().grava(db(), teste::kAdministrador, linhaSubmersa(cabecalho(kSubmersa, QStringLiteral("S1"),
                                                                                       QStringLiteral("S"), 3))),
                 db::DbError);
    EXPECT_EQ(fotografia(), antes);
}

TEST_P(FamiliaES, GravacaoQueFalhaNaTerceiraLinhaDoEscopoNaoMudaNada)
{
    if (!bancoDisponivel())
        return;
    const CabecalhoLinha e1 = cabecalho(kDiesel, QStringLiteral("T1"), QStringLiteral("E"), 1);
    const CabecalhoLinha s2 = cabecalho(kSubmersa, QStringLiteral("S1"), QStringLiteral("S"), 2);
    EstadoLinha diesel = linhaDiesel(e1);
    EstadoLinha submersa = linhaSubmersa(s2);
    // Stored without their third scope rows (unticked as the user unticks them: the sheet's row
    // goes with the box), then saved with them.
    diesel.marcas[QStringLiteral("cbxEscorva")] = false;
    // alteraPlan brings the sheet in line with the boxes. Without it the state would have an
    // unticked box whose sheet row still has its quantity and price.
    familiaE().alteraPlan(diesel);
    submersa.marcas[QStringLiteral("cbxBrac")] = false;
    familiaS().alteraPlan(submersa);
    familiaE().grava(db(), teste::kAdministrador, diesel);
    familiaS().grava(db(), teste::kAdministrador, submersa);
    const QStringList antes = fotografia();
    // The third scope row of each save: "ESCORVA" after "BOMBA" and "ACIONADOR"; "BRACADEIRA"
    // after "BOMBA" and "MOTOR".
    const QSqlDatabase d = db();
    // A trigger made for this test, because it must refuse two kinds of scope row and let the
    // others pass. PostgreSQL needs the function first and then a trigger that names it; SQLite
    // keeps the body in the trigger, and RAISE(ABORT) makes the insert fail.
    if (banco.config().isServer()) {
        db::exec(d, "CREATE FUNCTION recusa_terceira() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'recusada'; END $$ "
                    "LANGUAGE plpgsql");
        db::exec(d, "CREATE TRIGGER recusa_terceira BEFORE INSERT ON ACESSORIO_LIN_PROPOSTA FOR EACH ROW WHEN "
                    "(NEW.ACESSORIO_PARA_BOMBA IN ('ESCORVA', 'BRACADEIRA')) EXECUTE FUNCTION recusa_terceira()");
    } else {
        db::exec(d, "CREATE TRIGGER recusa_terceira BEFORE INSERT ON ACESSORIO_LIN_PROPOSTA WHEN NEW.ACESSORIO_PARA_BOMBA "
                    "IN ('ESCORVA', 'BRACADEIRA') BEGIN SELECT RAISE(ABORT, 'recusada'); END");
    }
    diesel.marcas[QStringLiteral("cbxEscorva")] = true;
    familiaE().alteraPlan(diesel);
    // With a new pump price the proposal total and the pump row would change too, so an incomplete
    // rollback would show in the picture.
    diesel.planilha.itens[0].valor = Decimal(5000);
    EXPECT_THROW(familiaE().grava(d, teste::kAdministrador, diesel), db::DbError);
    EXPECT_EQ(fotografia(), antes);
    submersa.marcas[QStringLiteral("cbxBrac")] = true;
    familiaS().alteraPlan(submersa);
    // The submersa save is tried after the failed "E" save on the same connection, so it also
    // shows that the first failure left the connection usable.
    EXPECT_THROW(familiaS().grava(d, teste::kAdministrador, submersa), db::DbError);
    EXPECT_EQ(fotografia(), antes);
}

TEST_P(FamiliaES, ExclusaoQueFalhaNaoMudaNada)
{
    if (!bancoDisponivel())
        return;
    familiaE().grava(db(), teste::kAdministrador, linhaDiesel(cabecalho(kDiesel, QStringLiteral("T1"), QStringLiteral("E"), 1)));
    familiaS().grava(db(), teste::kAdministrador,
                     linhaSubmersa(cabecalho(kSubmersa, QStringLiteral("S1"), QStringLiteral("S"), 2)));
    const QStringList antes = fotografia();
    teste::recusa(banco, QStringLiteral("HORIZONTAL"), QStringLiteral("DELETE"));
    // retrataLinha reads the line just before the delete and hands over its picture, so the
    // failure comes from the trigger and not from a line changed in between.
    EXPECT_THROW(excluiLinhaManual(db(), teste::kAdministrador, kNum, kVer, 1, retrataLinha(db(), kNum, kVer, 1)), db::DbError);
    EXPECT_EQ(fotografia(), antes);
    // The submersa line has no HORIZONTAL row: its delete goes through.
    excluiLinhaManual(db(), teste::kAdministrador, kNum, kVer, 2, retrataLinha(db(), kNum, kVer, 2));
    EXPECT_FALSE(linha(QStringLiteral("SUBMERSA"), 2));
    EXPECT_TRUE(escopo(2).empty());
    EXPECT_TRUE(linha(QStringLiteral("HORIZONTAL"), 1));
}

TEST_P(FamiliaES, DemoTemAsSeriesAcionadasPorMotor)
{
    if (!bancoDisponivel())
        return;
    // SetUp inserts neither of these two series; they come with the database that was opened. The
    // counts below are exact, so a change to the demo rows has to be carried over here.
    const QSqlDatabase d = db();
    EXPECT_EQ(txt(db::first(d, "SELECT * FROM MODELO_BOMBAS WHERE MODELO = 'OXRAPOLDEN'"), "TIPO_DATASHEET"), QStringLiteral("H"));
    EXPECT_EQ(txt(db::first(d, "SELECT * FROM MODELO_BOMBAS WHERE MODELO = 'OXRADIESEL'"), "TIPO_DATASHEET"), QStringLiteral("E"));
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM MODELO_BOMBAS WHERE MODELO IN ('OXRAPOLDEN', 'OXRADIESEL') "
                       "AND SELECAO_SIMPLIFICADA = 'S' AND COM_CURVA = 'N'"),
              2);
    // Four sizes against three pairings: one size has no engine on purpose of the tests below,
    // namely 100-315 of OXRADIESEL, as the third count confirms.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO IN ('OXRAPOLDEN', 'OXRADIESEL')"), 4);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_MOTORSUB WHERE MODELO IN ('OXRAPOLDEN', 'OXRADIESEL')"), 3);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_MOTORSUB WHERE MODELO = 'OXRADIESEL' AND TAMANHO = '100-315'"), 0);
    // Each paired code must lead to an engine with its four descriptive columns filled, or a new
    // line would open with gaps.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM MOTOR_COMBUSTAO m WHERE MOTOR_FABRICANTE IS NOT NULL AND COMBUSTIVEL IS NOT NULL "
                       "AND CAPACIDADE_TANQUE IS NOT NULL AND DIMENSOES IS NOT NULL AND MOTOR_MODELO IN "
                       "(SELECT CODIGO_MOTOR FROM BOMBA_MOTORSUB WHERE MODELO IN ('OXRAPOLDEN', 'OXRADIESEL'))"),
              3);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM MATERIAIS WHERE MODELO IN ('OXRAPOLDEN', 'OXRADIESEL')"), 12);
    // Follows the whole price path: a combination counts only if its code exists among the
    // accessories with a price above zero.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX b JOIN ACESSORIOS a ON a.COD_SYMIX = b.COD_SYMIX_BOMBA "
                       "WHERE b.MODELO IN ('OXRAPOLDEN', 'OXRADIESEL') AND a.PRECO_UNITARIO_FPK > 0"),
              8);

    // A new demo line of each series shows its engine, or none.
    const EstadoLinha polden = familiaE().nova(d, cabecalho(QStringLiteral("OXRAPOLDEN"), QStringLiteral("50-200"), QStringLiteral("H")));
    // This header carries the letter "H", and the "E" family still finds the engine, since it
    // searches by model and size.
    EXPECT_EQ(polden.texto(QStringLiteral("eMotor_Modelo")), QStringLiteral("MWM D229-3"));
    EXPECT_EQ(polden.texto(QStringLiteral("eMotor_Fabricante")), QStringLiteral("MWM"));
    const EstadoLinha semMotor =
        familiaE().nova(d, cabecalho(QStringLiteral("OXRADIESEL"), QStringLiteral("100-315"), QStringLiteral("E")));
    EXPECT_TRUE(semMotor.texto(QStringLiteral("eMotor_Modelo")).isEmpty());
    // The size itself is in the catalogue, so the empty engine above means a missing pairing.
    EXPECT_EQ(semMotor.texto(QStringLiteral("eFlange_Succao_Diam_Hor")), QStringLiteral("125"));
}

// Needs no database, hence a plain TEST: the descriptors are fixed data about pages and controls.
TEST(FamiliaESDescritor, PaginasEControles)
{
    const Descritor& e = familiaE().descritor();
    EXPECT_EQ(e.nomePaginas, QStringLiteral("pcDiesel"));
    EXPECT_EQ(e.botaoFatorDesc, QStringLiteral("Button2"));
    // The item counts are the sheet's row counts, 6 here and 12 for the submersa, and the loops in
    // linhaDiesel and linhaSubmersa rely on them.
    EXPECT_EQ(familiaE().itens(), 6);
    const Descritor& s = familiaS().descritor();
    EXPECT_EQ(s.nomePaginas, QStringLiteral("pcSubmersa"));
    EXPECT_EQ(s.botaoFatorDesc, QStringLiteral("Button1"));
    EXPECT_EQ(familiaS().itens(), 12);
    // Page flow: the last field of a page leads to the next one.
    const std::pair<const Descritor*, std::vector<std::pair<const char*, const char*>>> fluxo[] = {
        {&e, {{"cbLiquido_Bombear", "eObs1"}, {"cbComb_Matls", "eMatl_Eixo_Hor"},
              {"eFlange_Succao_Diam_Hor", "cbFlange_Descarga_Posicao_Hor"}}},
        {&s, {{"cbLiquido_Bombear", "eObs1"}, {"cbComb_Matls", "eMatl_Mancal_Axial_Motor_Subsa"},
              {"eTensao_Operacao_Subsa", "eMetodo_Partida_Subsa"}}},
    };
    for (const auto& [d, paginas] : fluxo) {
        // Stops the test if there are fewer pages, because the loop below indexes them. The lists
        // give the first and last field of the first three of the four pages.
        ASSERT_EQ(d->paginas.size(), 4u);
        for (std::size_t i = 0; i < paginas.size(); ++i) {
            EXPECT_EQ(d->paginas[i].primeiroCampo, QLatin1String(paginas[i].first));
            EXPECT_EQ(d->paginas[i].ultimoCampo, QLatin1String(paginas[i].second));
        }
        // Every control name once.
        QSet<QString> nomes;
        // A line's state keeps texts and marks by control name, so two controls of one name would
        // share a value. The set is new for each descriptor: the two families may use the same
        // names, as they do with cbComb_Matls.
        for (const Pagina& p : d->paginas)
            for (const Controle& c : p.controles) {
                EXPECT_FALSE(nomes.contains(c.nome)) << c.nome.toStdString();
                nomes.insert(c.nome);
            }
    }
    // The submersa materials: at most 20 characters, in capitals.
    int materiais = 0;
    // The second page is the one that starts at cbComb_Matls, where the material fields are.
    for (const Controle& c : s.paginas[1].controles)
        if (c.nome.startsWith(QLatin1String("eMatl_"))) {
            ++materiais;
            EXPECT_EQ(c.maxLen, 20);
            EXPECT_TRUE(c.maiusculas);
        }
    // One field for each of the eleven parts in SetUp. The count also keeps the loop from passing
    // without having met a single material field.
    EXPECT_EQ(materiais, 11);
}

// Runs each TEST_P of the fixture once per backend returned by teste::backends(), and nomeBanco
// supplies the suffix that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Bancos, FamiliaES, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
