// The horizontal-pump manual line: a new line from the catalogue, the scope rows, the reactions of
// its fields, the price lookup, the load of a stored line, the save and its refusals and failures,
// and the demo catalogue rows the editor reads; on SQLite and (when configured) on PostgreSQL.
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/Paginas.h"
#include "documents/PropostaCompleta.h"
#include "documents/PropostaFax.h"
#include "manual/FamiliaH.h"
#include "manual/Gravacao.h"
#include "proposals/Acionador.h"
#include "proposals/Alteracao.h"
#include "proposals/Linhas.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"
#include "text/Texto.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vortiga;
using namespace vortiga::manual;
using teste::BancoTeste;
using teste::conta;

namespace {

// The number and version are text, as the queries below bind them. Together with a line number
// they pick out the one stored line a test works on. SetUp creates exactly one proposal under this
// pair, which is why several checks further down can count rows by NUM_PROPOSTA alone.
const QString kNum = QStringLiteral("409SE09101");
const QString kVer = QStringLiteral("0");

// The power unit of the proposal's unit standard (P_ORIGEM): the unit the editor's powers are typed in.
QString unidadePotencia(const QSqlDatabase& d)
{
    // The inner query finds the unit standard named in the proposal, the outer one reads its power
    // unit, so the expected text follows the database instead of being fixed here. With no
    // matching row the text would come back empty, and a comparison built on it would prove
    // little; the callers therefore assert that it is not empty first.
    return db::scalar(d,
                      "SELECT P_ORIGEM FROM PADROES_UNITARIOS WHERE NOME_PADRAO_UNITARIO = (SELECT NOME_PADRAO_UNITARIO "
                      "FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?)",
                      {kNum, kVer})
        .toString();
}

// A model used just by these tests. Its sizes, materials and prices come from catalogo(), so the
// expected numbers stay put when the demo catalogue changes. DemoDoCatalogo is the test that uses
// a demo model instead.
const QString kModelo = QStringLiteral("HTESTE");
const QString kTamanho = QStringLiteral("50-200");
const propostas::Autor& kAdmin = teste::kAdministrador;

// A short name for the family object under test. It is returned by reference and holds no line:
// each call is handed the EstadoLinha it works on, and the database where it needs one, so tests
// can share it.
const Familia& fam()
{
    return familiaH();
}

// One test gets one database, holding the catalogue and the empty proposal that SetUp writes. The
// helpers below act as the user (muda, marca, escolhe), build a full line (preenchida), or read
// back what was stored (linhas, escopo, foto). They are const, so the state of a line lives in the
// test's own EstadoLinha and not in the fixture.
class FamiliaHTeste : public teste::TesteBanco {
protected:
    // Constructed without opening anything; SetUp opens it after checking that the backend is
    // available. It is declared before d, so on destruction the connection handle goes first and
    // the object that opened it goes last.
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;

    void SetUp() override
    {
        // Returning from SetUp does not stop the test body from running in gtest. That is why each
        // TEST_P below repeats this check: without it, the body would run its queries on a handle
        // that was never opened.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        catalogo();
        // The proposal starts in a status that accepts saves, with its totals at 0, so a total
        // above 0 later shows that a save recalculated it. The charges are 3 %, 2 % and 2.5 %,
        // with commission and others at 0; the first gives the 0.03 that a new sheet must show.
        // The quantity of 8 items is independent of the lines the tests add.
        db::exec(d,
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, MOEDA, QUANTIDADE_ITENS, "
                 "NOME_PADRAO_UNITARIO, QTD_BOMBAS_PROPOSTA, QTD_BOMBAS_ABERTO, VALOR_TOTAL_PROPOSTA, "
                 "VALOR_TOTAL_ALTERNATIVA, VALOR_ABERTO, VALOR_TOTAL_SOBRESSALENTES, VALOR_TOTAL_SOBRESS_ALTERN, "
                 "PERCENTO_EMBALAGEM, PERCENTO_FRETE, PERCENTO_ENCARGOS_FINAN, PERCENTO_COMISSAO, PERCENTO_OUTROS) "
                 "VALUES (?, ?, 'RE', '1', 'R$', 8, 'SI', 0, 0, 0, 0, 0, 0, 0, 0.03, 0.02, 0.025, 0, 0)",
                 {kNum, kVer});
    }

    // Removes the code before inserting it, so a price the database already holds for it is
    // replaced and not doubled. The three price columns get different values on purpose: for 1000
    // they hold 2000, 333.33 and 1000, so a lookup that read a column other than
    // PRECO_UNITARIO_FPK would show at once in the expected numbers.
    void preco(const QString& codigo, double fpk)
    {
        db::exec(d, "DELETE FROM ACESSORIOS WHERE COD_SYMIX = ?", {codigo});
        db::exec(d,
                 "INSERT INTO ACESSORIOS (COD_SYMIX, DESCRICAO_ACESSORIO, PRECO_UNITARIO_ACESSORIO, PRECO_UNITARIO_USS, "
                 "PRECO_UNITARIO_FPK) VALUES (?, ?, ?, ?, ?)",
                 {codigo, codigo, fpk * 2, fpk / 3, fpk});
    }

    // A series of its own: one size, its construction row, two material combinations, its pump
    // code, a motor, bases, couplings and their prices.
    void catalogo()
    {
        db::exec(d, "INSERT INTO MODELO_BOMBAS (MODELO, DESCRICAO, TIPO_DATASHEET) VALUES (?, 'Bomba de teste', 'H')",
                 {kModelo});
        // The _CON columns and the _ACO columns hold different norms and classes, so the tests can
        // tell which set the editor took for flanged and threaded nozzles. The shaft of 30 is what
        // the couplings are measured against. 'LATERAL' is chosen as a discharge position that the
        // editor's list lacks, to show that such a value comes up empty.
        db::exec(d,
                 "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, CARCACA_TIPO, CARCACA_MONTAGEM, ROTOR_TIPO_CON, ROTOR_ENTRADA, "
                 "ROTOR_MONTAGEM, MANCAIS_TIPO, MANCAIS_LUBRIFICACAO, NUM_ESTAGIOS_CON, SENTIDO_ROTACAO, DIAM_EIXO_CON, "
                 "FLANGE_SUCCAO_DN1, FLANGE_SUCCAO_NORMA_CON, FLANGE_SUCCAO_CLASSE_CON, FLANGE_SUCCAO_POSICAO_CON, "
                 "FLANGE_DESCARGA_DN2, FLANGE_DESCARGA_NORMA_CON, FLANGE_DESCARGA_CLASSE_CON, FLANGE_DESCARGA_POSICAO_CON, "
                 "FLANGE_SUCCAO_NORMA_ACO, FLANGE_SUCCAO_CLASSE_ACO, FLANGE_DESCARGA_NORMA_ACO, FLANGE_DESCARGA_CLASSE_ACO) "
                 "VALUES (?, ?, 'RADIAL', 'PES', 'FECHADO', 'SIMPLES', 'BALANCO', 'ROLAMENTO', 'OLEO', 1, 'A', 30, "
                 "'65', 'ANSI B16.1', '125#', 'HORIZONTAL', '50', 'ANSI B16.1', '125#', 'LATERAL', "
                 "'BSP', '150#', 'NPT', '300#')",
                 {kModelo, kTamanho});
        // Combination FB gives the parts different materials, so a field filled from the wrong
        // part is noticed: the body is FOFO, the rotor BRONZE, the shaft SAE 1045. Combination FF
        // gives them all FOFO.
        const std::pair<const char*, const char*> pecas[] = {{"CORPO", "FOFO"}, {"ROTOR", "BRONZE"}, {"EIXO", "SAE 1045"},
                                                             {"LUVA", "AISI 420"}, {"ANEL DESG. CORPO", "FOFO"},
                                                             {"ANEL DESG. ROTOR", "BRONZE"}, {"SOBREPOSTA", "FOFO"}};
        for (const auto& [peca, material] : pecas) {
            db::exec(d, "INSERT INTO MATERIAIS (MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL) VALUES (?, 'FB', ?, ?)",
                     {kModelo, QLatin1String(peca), QLatin1String(material)});
            db::exec(d, "INSERT INTO MATERIAIS (MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL) VALUES (?, 'FF', ?, 'FOFO')",
                     {kModelo, QLatin1String(peca)});
        }
        // Only FB gets a pump code. FF has its materials but no code, which is the case the price
        // lookup test needs to show that the pump price then stays as it was.
        db::exec(d, "INSERT INTO BOMBA_SYMIX (MODELO, TAMANHO, COMB_MATL, COD_SYMIX_BOMBA) VALUES (?, ?, 'FB', 'HT50FB')",
                 {kModelo, kTamanho});
        // A lookup reaches this motor by the values typed in the motor block, so preenchida must
        // repeat them exactly: make, 1800 rpm, 50 Hz, 7,5, protection, frame, voltage and mounting
        // form. If one is changed here, change it there too, or the expected price of 700 is no
        // longer found.
        db::exec(d,
                 "INSERT INTO MOTOR (MOTOR_FABRICANTE, MOTOR_ROTACAO, MOTOR_FREQUENCIA, MOTOR_POTENCIA, MOTOR_PROTECAO, "
                 "CARCACA, MOTOR_VOLTAGEM, FORMA_CONSTRUTIVA, COD_SYMIX) "
                 "VALUES ('WEG/STANDARD', 1800, 50, 7.5, 'IPW55', '112M', '220/440V', 'B34E', 'HTMOT75')");
        // Two bases for the same frame: one without spacer at 300 and one with spacer at 999. They
        // differ in base type as well, so a price of 999 in row 2 of the sheet would mean that the
        // choice of coupling type or base type was not respected.
        db::exec(d,
                 "INSERT INTO DIM_ACOPLAMENTO (MODELO, TAMANHO, CARCACA, ESPACADOR, BASE_TIPO, BASE_COD_SYMIX, COMPLEMENTO) "
                 "VALUES (?, ?, '112M', 'N', 'BS', 'HTBASEBS', '0')",
                 {kModelo, kTamanho});
        db::exec(d,
                 "INSERT INTO DIM_ACOPLAMENTO (MODELO, TAMANHO, CARCACA, ESPACADOR, BASE_TIPO, BASE_COD_SYMIX, COMPLEMENTO) "
                 "VALUES (?, ?, '112M', 'S', 'BD', 'HTBASEESP', '0')",
                 {kModelo, kTamanho});
        // Couplings of one maker at 1800 rpm: too weak, too thin, the smallest adequate, a larger one.
        const std::tuple<const char*, double, int, int> luvas[] = {
            {"HTLUV1", 5, 40, 0}, {"HTLUV2", 9, 25, 0}, {"HTLUV3", 9, 35, 0}, {"HTLUV4", 20, 50, 0}, {"HTLUV5", 8, 35, 100}};
        // The tuple holds power, shaft, spacer, while the statement binds power, spacer, shaft;
        // keep the two orders apart when adding a row. With a 7.5 motor and a shaft of 30, HTLUV1
        // fails on power (5), HTLUV2 on shaft (25), and HTLUV5 has the least sufficient power (8)
        // but a spacer of 100. HTLUV3, with 9 and 35, is left ahead of HTLUV4. The model name
        // takes the last digit of the code, as AN-3.
        for (const auto& [codigo, potencia, eixo, espacador] : luvas)
            db::exec(d,
                     "INSERT INTO LUVA (COD_SYMIX, LUVA_FABRICANTE, LUVA_MODELO, POTENCIA_LUVA, ROTACAO_LUV, COMPR_ESPACADOR, "
                     "DIAM_MAX_EIXO) VALUES (?, 'ANTARES', ?, ?, 1800, ?, ?)",
                     {QLatin1String(codigo), QStringLiteral("AN-") + QLatin1String(codigo).right(1), potencia, espacador, eixo});
        // A second maker with a coupling strong and wide enough for the motor. Its code gets no
        // price from this fixture, and its model must not turn up in a list filled for the first
        // maker.
        db::exec(d,
                 "INSERT INTO LUVA (COD_SYMIX, LUVA_FABRICANTE, LUVA_MODELO, POTENCIA_LUVA, ROTACAO_LUV, COMPR_ESPACADOR, "
                 "DIAM_MAX_EIXO) VALUES ('HTLUV9', 'REXNORD', 'RX-1', 50, 1800, 0, 60)");
        preco(QStringLiteral("HT50FB"), 1000);
        preco(QStringLiteral("HTMOT75"), 700);
        preco(QStringLiteral("HTBASEBS"), 300);
        preco(QStringLiteral("HTBASEESP"), 999);
        // Each coupling costs 100 plus its number, so the price tells which one was picked: 103
        // means HTLUV3, 105 would mean the one with a spacer.
        for (int i = 1; i <= 5; ++i)
            preco(QStringLiteral("HTLUV%1").arg(i), 100 + i);
        // The two codes that price the seal plans: plan 11 gives 55 and plan 13 gives 66, as
        // PesquisaPrecosEmUpk checks.
        preco(QStringLiteral("010907552"), 55);
        preco(QStringLiteral("010907560"), 66);
    }

    // The header as the caller of the editor would pass it in. Its quantity of 2 is the number
    // that the scope rows take when they come into use, and that the pump row must still have at
    // the save. Pass existe as true when the line is already stored and is about to be loaded.
    CabecalhoLinha cab(int linha = 1, bool existe = false) const
    {
        CabecalhoLinha c;
        c.numero = kNum;
        c.versao = kVer;
        c.linha = linha;
        c.tag = QStringLiteral("B-101");
        c.qtdBombas = QStringLiteral("2");
        c.modelo = kModelo;
        c.tamanho = kTamanho;
        c.padraoUnitario = QStringLiteral("SI");
        c.tipoDatasheet = QStringLiteral("H");
        c.letraEditor = QLatin1Char('H');
        c.linhaExiste = existe;
        return c;
    }

    // The user changes a control; the editor reacts.
    void muda(EstadoLinha& e, const QString& controle, const QString& texto) const
    {
        e.textos[controle] = texto;
        fam().reage(d, e, controle);
    }
    // The same two steps for a check box. The reaction works on the sheet row and on the detail
    // fields tied to the box, so details written before an unticking are lost.
    void marca(EstadoLinha& e, const QString& caixa, bool valor) const
    {
        e.marcas[caixa] = valor;
        fam().reage(d, e, caixa);
    }
    void escolhe(EstadoLinha& e, const QString& grupo, int item) const
    {
        e.escolhas[grupo] = item;
        fam().reage(d, e, grupo);
    }

    // A line filled as a user would: duty data, materials, motor, base, coupling, seal, drawings.
    EstadoLinha preenchida(int linha = 1) const
    {
        EstadoLinha e = fam().nova(d, cab(linha));
        e.textos[QStringLiteral("cbLiquido_Bombear")] = QStringLiteral("ÁGUA LIMPA");
        e.textos[QStringLiteral("eVazao_Nominal")] = QStringLiteral("45,5");
        e.textos[QStringLiteral("eAltura_Manometrica_Total")] = QStringLiteral("32");
        e.textos[QStringLiteral("eNpsh_Requerido")] = QStringLiteral("3,2");
        e.textos[QStringLiteral("eRendimento_Nominal")] = QStringLiteral("71");
        e.textos[QStringLiteral("eRotor_Dia_Proj_Int_Hor")] = QStringLiteral("198");
        e.textos[QStringLiteral("eRotor_Dia_Proj_Ext_Hor")] = QStringLiteral("205");
        e.textos[QStringLiteral("eTemperatura_Operacao")] = QStringLiteral("25");
        e.textos[QStringLiteral("ePeso_Especifico")] = QStringLiteral("1,5");
        e.textos[QStringLiteral("eRotacao_Nominal")] = QStringLiteral("1750");
        e.textos[QStringLiteral("ePotencia_Absorvida_Nominal")] = QStringLiteral("6,1");
        e.textos[QStringLiteral("eMotor_Recomendado")] = QStringLiteral("7,5");
        e.textos[QStringLiteral("cbFrequencia")] = QStringLiteral("50");
        e.textos[QStringLiteral("eObs1")] = QStringLiteral("Água d'chuva");
        // Goes through the reaction, since it is the choice of combination that fills the material
        // fields from the catalogue. A plain assignment would leave them without FB's materials,
        // and the stored MATL_ROTOR_HOR would not be BRONZE.
        muda(e, QStringLiteral("cbComb_Matls"), QStringLiteral("FB"));
        marca(e, QStringLiteral("cbxCamaraRefr"), true);
        e.textos[QStringLiteral("cbPlanoRefr")] = QStringLiteral("C");
        // The box is ticked before its details are written, in the order a user has to follow: the
        // details belong to a ticked box and are emptied when it is unticked. The base and
        // coupling blocks below keep the same order.
        marca(e, QStringLiteral("cbxMotor"), true);
        e.textos[QStringLiteral("cbMotMarca")] = QStringLiteral("WEG/STANDARD");
        e.textos[QStringLiteral("cbMotCarcaca")] = QStringLiteral("112M");
        e.textos[QStringLiteral("cbMotForma")] = QStringLiteral("B34E");
        e.textos[QStringLiteral("cbMotProt")] = QStringLiteral("IPW55");
        e.textos[QStringLiteral("cbMotIso")] = QStringLiteral("F");
        e.textos[QStringLiteral("cbMotTensao")] = QStringLiteral("220/440V");
        e.textos[QStringLiteral("cbMotRotac")] = QStringLiteral("1800");
        e.textos[QStringLiteral("cbMotPint")] = QStringLiteral("WEG 203");
        marca(e, QStringLiteral("cbxBase"), true);
        e.textos[QStringLiteral("cbBasTipo")] = QStringLiteral("ESTRUTURAL");
        marca(e, QStringLiteral("cbxLuva"), true);
        e.textos[QStringLiteral("cbLuvTipo")] = QStringLiteral("SEM ESPAÇADOR");
        // The maker is chosen while the model is still empty, because that is when the reaction
        // fills the model list. The model is written afterwards, as a pick from that list.
        muda(e, QStringLiteral("cbLuvFabr"), QStringLiteral("ANTARES"));
        e.textos[QStringLiteral("cbLuvMod")] = QStringLiteral("AN-3");
        // The reaction to the guard material is what puts the PROTETOR row in use; the text alone
        // would leave row 12 of the sheet empty.
        muda(e, QStringLiteral("cbLuvMatProt"), QStringLiteral("LATÃO"));
        // Selects the seal instead of the packing, so row 7 becomes SELO MECANICO and the seal
        // fields below are open for input. Choosing it after filling them would not be what a user
        // can do.
        escolhe(e, QStringLiteral("rgVedacao"), 1);
        e.textos[QStringLiteral("cbSelFabr")] = QStringLiteral("BURGMANN");
        e.textos[QStringLiteral("cbSelPlanoSel")] = QStringLiteral("13");
        marca(e, QStringLiteral("cbxDesenhos"), true);
        marca(e, QStringLiteral("cbxTestes"), true);
        // The plan was written without a reaction of its own. Reacting to the tab sheet brings
        // rows 7 and 8 up to date: the seal takes the pump quantity and the plan row comes into
        // use, which the lookup below then prices.
        fam().reage(d, e, QStringLiteral("TabSheet5"));
        // Runs after the fields it searches by have been filled: combination, motor data, base
        // type, coupling and plan. An earlier call would price an incomplete line.
        fam().pesquisaUPK(d, e);
        // Turns the looked-up prices into unit values with a multiplier of 2: the pump goes from
        // 1000 to 2000 and the seal plan from 66 to 132. The call must give back nothing, which is
        // the accepted case. EXPECT is used because an ASSERT cannot stand in a function that
        // returns a value.
        EXPECT_FALSE(e.planilha.aplicaUPK(QStringLiteral("2")).has_value());
        // A factor on the motor, a discount on the seal and a negative rounding, so that a save
        // and a load have something other than default values to carry in each of those columns.
        // The texts use a decimal comma, which deTexto accepts as well as the point.
        e.planilha.itens[1].fator = Decimal::deTexto(QStringLiteral("1,2")).value();
        e.planilha.itens[7].desconto = Decimal::deTexto(QStringLiteral("0,1")).value();
        e.planilha.arredondamento = Decimal(-7);
        return e;
    }

    // The rows of a table for the line, as column -> value, ordered; DATA_LINHA left aside.
    std::vector<QVariantMap> linhas(const QString& tabela, int linha = 1) const
    {
        QSqlQuery q = db::exec(d,
                               QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                              "LINHA_PROPOSTA = ?")
                                   .arg(tabela),
                               {kNum, kVer, linha});
        std::vector<QVariantMap> r;
        while (q.next()) {
            QVariantMap m;
            const QSqlRecord rec = q.record();
            // Names are put in capitals because PostgreSQL returns unquoted names in small
            // letters, and the sort below looks up a name in capitals. A NULL is kept as an empty
            // QVariant, apart from an empty string, so a save that turned one into the other is
            // seen as a change. The line's date is left out here and has a test of its own.
            for (int i = 0; i < rec.count(); ++i)
                if (rec.fieldName(i).toUpper() != QLatin1String("DATA_LINHA"))
                    m.insert(rec.fieldName(i).toUpper(), rec.value(i).isNull() ? QVariant() : QVariant(rec.value(i).toString()));
            r.push_back(m);
        }
        // The query has no ORDER BY, and a database may return rows in another order after they
        // were rewritten. Sorting by the kind of scope row makes two photos comparable; the other
        // two tables lack that column and hold one row per line.
        std::sort(r.begin(), r.end(), [](const QVariantMap& a, const QVariantMap& b) {
            return a.value(QStringLiteral("ACESSORIO_PARA_BOMBA")).toString() < b.value(QStringLiteral("ACESSORIO_PARA_BOMBA")).toString();
        });
        return r;
    }

    // The scope row of one kind, or nothing when that kind is not in the line's scope. Tests use
    // the empty result directly to show that a row was not written or was removed.
    std::optional<QSqlRecord> escopo(const QString& tipo, int linha = 1) const
    {
        return db::first(d,
                         "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                         "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                         {kNum, kVer, linha, tipo});
    }

    // What the database holds for one line, plus the total of the proposal, since a save touches
    // them all. Two equal photos, one taken before and one after an operation, show that the
    // operation left these rows and the total alone.
    struct Foto {
        std::vector<QVariantMap> lp, hor, aces;
        QString total;
        bool operator==(const Foto&) const = default;
    };
    // A friend defined within the fixture is found by gtest through the nested type Foto, so a
    // failed comparison prints the columns and values instead of raw bytes. NULL is written out to
    // tell it from an empty text.
    friend void PrintTo(const Foto& f, std::ostream* os)
    {
        auto imprime = [os](const char* nome, const std::vector<QVariantMap>& linhas) {
            for (const QVariantMap& m : linhas) {
                *os << "\n" << nome << ":";
                for (auto it = m.cbegin(); it != m.cend(); ++it)
                    *os << " " << it.key().toStdString() << "=" << (it.value().isNull() ? "NULL" : it.value().toString().toStdString());
            }
        };
        imprime("LINHA_PROPOSTA", f.lp);
        imprime("HORIZONTAL", f.hor);
        imprime("ACESSORIO", f.aces);
        *os << "\ntotal=" << f.total.toStdString();
    }
    Foto foto(int linha = 1) const
    {
        return {linhas(QStringLiteral("LINHA_PROPOSTA"), linha), linhas(QStringLiteral("HORIZONTAL"), linha),
                linhas(QStringLiteral("ACESSORIO_LIN_PROPOSTA"), linha),
                db::scalar(d, "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                           {kNum, kVer})
                    .toString()};
    }
};

QString txt(const std::optional<QSqlRecord>& r, const char* coluna)
{
    return db::text(r, QLatin1String(coluna));
}

// A missing row gives -1, so a check against 0 does not pass when nothing was stored. A NULL
// column, however, converts to 0, and a test that cares about the difference has to ask isNull as
// well.
double num(const std::optional<QSqlRecord>& r, const char* coluna)
{
    return r ? r->value(QLatin1String(coluna)).toDouble() : -1;
}

// Keeps expected values exact: 0.03 is read from its digits and not from a double, so it can be
// compared with EXPECT_EQ.
Decimal dec(const char* t)
{
    return Decimal::deTexto(QString::fromLatin1(t)).value();
}

// ---------------------------------------------------------------------------------------------

TEST_P(FamiliaHTeste, NovaLinhaDoCatalogo)
{
    if (!bancoDisponivel())
        return;
    // Nothing is set after the call, so what is checked below is what the catalogue, the proposal
    // and the defaults give by themselves.
    const EstadoLinha e = fam().nova(d, cab());
    EXPECT_EQ(fam().itens(), 13);
    EXPECT_EQ(e.planilha.n(), 13);
    // Quantity 2: the pump and the packing rows only.
    for (int i = 0; i < 13; ++i) {
        // Rows 0 and 7 are in use from the start: the pump, and the packing because the sealing
        // group begins at item 0. They take the header's quantity, 2; the other eleven have
        // neither quantity nor description, which is how a row out of scope looks.
        const ItemManual& it = e.planilha.itens[std::size_t(i)];
        if (i == 0 || i == 7) {
            EXPECT_EQ(it.quantidade, Decimal(2)) << i;
            EXPECT_EQ(it.descricao, i == 0 ? QStringLiteral("BOMBA") : QStringLiteral("GAXETA"));
        } else {
            EXPECT_TRUE(it.quantidade.ehZero()) << i;
            EXPECT_TRUE(it.descricao.isEmpty()) << i;
        }
    }
    EXPECT_EQ(e.planilha.encargos[0], dec("0.03"));
    EXPECT_EQ(e.texto("eSentido_Rotacao"), QStringLiteral("ANTI-HORÁRIO"));
    EXPECT_EQ(e.texto("eCarcaca_Tipo"), QStringLiteral("RADIAL"));
    EXPECT_EQ(e.texto("eNum_Estagios_Con"), QStringLiteral("1"));
    EXPECT_EQ(e.texto("eFlange_Succao_Diam_Hor"), QStringLiteral("65"));
    EXPECT_EQ(e.texto("eFlange_Succao_Norma_Hor"), QStringLiteral("ANSI B16.1"));
    EXPECT_EQ(e.texto("eFlange_Descarga_Classe_Hor"), QStringLiteral("125#"));
    EXPECT_EQ(e.texto("cbFlange_Succao_Posicao_Hor"), QStringLiteral("HORIZONTAL"));
    EXPECT_EQ(e.texto("cbFlange_Descarga_Posicao_Hor"), QString()) << "not one of the two items";
    // Both combinations of the model are offered but none is chosen for the user, so the material
    // fields wait for a choice.
    EXPECT_EQ(e.listas.value("cbComb_Matls"), (QStringList{"FB", "FF"}));
    EXPECT_TRUE(e.texto("cbComb_Matls").isEmpty());
    EXPECT_FALSE(e.listas.value("cbLiquido_Bombear").isEmpty());
    EXPECT_FALSE(e.texto("lblQ1").isEmpty());
    EXPECT_EQ(e.texto("lblH1"), e.texto("lblH2"));
    EXPECT_TRUE(e.marcado("cbxBomba"));
    EXPECT_EQ(e.escolha("rgVedacao"), 0);
    EXPECT_EQ(e.escolha("rgRoscada_Flangeada"), 0);
    EXPECT_TRUE(e.desabilitados.isEmpty()) << "detail fields are enabled when the editor opens";
}

// The catalogue stores a letter and the editor shows a word. A letter outside the two known ones
// must give an empty field and not a guessed direction. The line is created anew in each round
// because nova is what reads the catalogue.
TEST_P(FamiliaHTeste, SentidoDeRotacao)
{
    if (!bancoDisponivel())
        return;
    const std::pair<const char*, QString> casos[] = {{"A", QStringLiteral("ANTI-HORÁRIO")}, {"H", QStringLiteral("HORÁRIO")},
                                                     {"X", QString()}};
    for (const auto& [valor, esperado] : casos) {
        db::exec(d, "UPDATE CONSTRUTIVOS SET SENTIDO_ROTACAO = ? WHERE MODELO = ?", {QLatin1String(valor), kModelo});
        EXPECT_EQ(fam().nova(d, cab()).texto("eSentido_Rotacao"), esperado) << valor;
    }
}

TEST_P(FamiliaHTeste, CaixasELinhasDoEscopo)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = fam().nova(d, cab());
    // Drawings: 1 and the description; unticked, both empty.
    marca(e, "cbxDesenhos", true);
    EXPECT_EQ(e.planilha.itens[10].quantidade, Decimal(1));
    EXPECT_EQ(e.planilha.itens[10].descricao, QStringLiteral("DESENHOS"));
    marca(e, "cbxDesenhos", false);
    EXPECT_TRUE(e.planilha.itens[10].quantidade.ehZero());
    EXPECT_TRUE(e.planilha.itens[10].descricao.isEmpty());

    // Motor: 3 typed, unticked 0 with the fields emptied and disabled, ticked the pump quantity.
    marca(e, "cbxMotor", true);
    e.textos["cbMotMarca"] = QStringLiteral("WEG/STANDARD");
    // A typed quantity of 3 and a price of 9 are given to the motor row to see what survives.
    // Unticking sets the quantity to 0; ticking again brings the pump quantity, 2, and not the
    // earlier 3, while the price is still 9.
    e.planilha.itens[1].quantidade = Decimal(3);
    e.planilha.itens[1].upk = Decimal(9);
    marca(e, "cbxMotor", false);
    EXPECT_TRUE(e.planilha.itens[1].quantidade.ehZero());
    EXPECT_TRUE(e.texto("cbMotMarca").isEmpty());
    // The list of fields comes from the family itself, so a detail added to the motor block is
    // covered here without touching the test.
    for (const QString& c : FamiliaH::detalhesMotor())
        EXPECT_TRUE(e.desabilitados.contains(c)) << c.toStdString();
    marca(e, "cbxMotor", true);
    EXPECT_EQ(e.planilha.itens[1].quantidade, Decimal(2));
    EXPECT_EQ(e.planilha.itens[1].descricao, QStringLiteral("ACIONADOR"));
    EXPECT_EQ(e.planilha.itens[1].upk, Decimal(9)) << "a row out of use keeps its prices";
    EXPECT_FALSE(e.desabilitados.contains(QStringLiteral("cbMotMarca")));

    // Base: unticking unselects the type.
    marca(e, "cbxBase", true);
    e.textos["cbBasTipo"] = QStringLiteral("LEVE");
    marca(e, "cbxBase", false);
    EXPECT_TRUE(e.texto("cbBasTipo").isEmpty());
    EXPECT_TRUE(e.desabilitados.contains(QStringLiteral("cbBasTipo")));

    // Seal: 3 typed in A8 is overwritten with the pump quantity; the packing field is emptied
    // and disabled, the seal fields enabled; the plan puts row 9 in use with the pump quantity.
    e.textos["cbGaxMat"] = QStringLiteral("TEFLON");
    escolhe(e, "rgVedacao", 1);
    EXPECT_EQ(e.planilha.itens[7].descricao, QStringLiteral("SELO MECANICO"));
    EXPECT_TRUE(e.texto("cbGaxMat").isEmpty());
    EXPECT_TRUE(e.desabilitados.contains(QStringLiteral("cbGaxMat")));
    e.planilha.itens[7].quantidade = Decimal(3);
    e.textos["cbSelPlanoSel"] = QStringLiteral("11");
    e.planilha.itens[8].quantidade = Decimal(5);
    // The reaction to the tab sheet treats a seal differently from a packing: with the seal
    // chosen, the typed 3 and 5 are both replaced by the pump quantity of 2.
    fam().reage(d, e, QStringLiteral("TabSheet5"));
    EXPECT_EQ(e.planilha.itens[7].quantidade, Decimal(2));
    EXPECT_EQ(e.planilha.itens[8].quantidade, Decimal(2));
    EXPECT_EQ(e.planilha.itens[8].descricao, QStringLiteral("PLANO SELAGEM"));
    // Back to packing: the seal fields emptied and disabled, the plan's row gone; a typed
    // packing quantity is kept.
    escolhe(e, "rgVedacao", 0);
    EXPECT_TRUE(e.texto("cbSelPlanoSel").isEmpty());
    EXPECT_TRUE(e.desabilitados.contains(QStringLiteral("cbSelFabr")));
    EXPECT_EQ(e.planilha.itens[7].descricao, QStringLiteral("GAXETA"));
    e.planilha.itens[7].quantidade = Decimal(3);
    // Called directly, as the step that settles the sealing rows. With packing chosen, a typed 3
    // must remain, and with no plan selected row 8 must be out of use. Compare this with the seal
    // case above, where the same quantity is overwritten.
    fam().alteraPlan(e);
    EXPECT_EQ(e.planilha.itens[7].quantidade, Decimal(3));
    EXPECT_TRUE(e.planilha.itens[8].descricao.isEmpty());

    // Guard material with the coupling unticked still gives "PROTETOR"; unticking the coupling
    // empties the material and so removes the row.
    muda(e, "cbLuvMatProt", QStringLiteral("AÇO CARBONO"));
    EXPECT_EQ(e.planilha.itens[12].descricao, QStringLiteral("PROTETOR"));
    EXPECT_EQ(e.planilha.itens[12].quantidade, Decimal(2));
    marca(e, "cbxLuva", true);
    EXPECT_EQ(e.texto("cbLuvMatProt"), QStringLiteral("AÇO CARBONO"));
    marca(e, "cbxLuva", false);
    EXPECT_TRUE(e.texto("cbLuvMatProt").isEmpty());
    EXPECT_TRUE(e.planilha.itens[12].descricao.isEmpty());
    EXPECT_TRUE(e.planilha.itens[12].quantidade.ehZero());

    // The other boxes only set their rows.
    const std::pair<const char*, int> simples[] = {{"cbxConjugacao", 4}, {"cbxManometro", 5}, {"cbxManovacuometro", 6},
                                                   {"cbxPintura", 9}, {"cbxTestes", 11}};
    const char* descricoes[] = {"CONJUGACAO", "MANOMETRO", "MANOVACUOMETRO", "PINTURA", "TESTES E ENSAIOS"};
    for (int i = 0; i < 5; ++i) {
        marca(e, QLatin1String(simples[i].first), true);
        EXPECT_EQ(e.planilha.itens[std::size_t(simples[i].second)].descricao, QLatin1String(descricoes[i]));
        EXPECT_EQ(e.planilha.itens[std::size_t(simples[i].second)].quantidade, Decimal(2));
    }
}

TEST_P(FamiliaHTeste, MateriaisEModelosDeLuva)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = fam().nova(d, cab());
    e.textos["eMatl_Corpo_Hor"] = QStringLiteral("typed");
    // The field was typed in before, yet the choice of a combination replaces it with the
    // catalogue's material. A user who wants a material of his own has to type it after choosing.
    muda(e, "cbComb_Matls", QStringLiteral("FB"));
    EXPECT_EQ(e.texto("eMatl_Corpo_Hor"), QStringLiteral("FOFO"));
    EXPECT_EQ(e.texto("eMatl_Rotor_Hor"), QStringLiteral("BRONZE"));
    EXPECT_EQ(e.texto("eMatl_Eixo_Hor"), QStringLiteral("SAE 1045"));
    EXPECT_EQ(e.texto("eMatl_Luva_Protetora_Eixo_Hor"), QStringLiteral("AISI 420"));
    EXPECT_EQ(e.texto("eMatl_Anel_Desgaste_Rotor_Hor"), QStringLiteral("BRONZE"));

    // The first maker fills the model list while the model is empty; a second keeps it.
    muda(e, "cbLuvFabr", QStringLiteral("ANTARES"));
    // The list holds the maker's five models, with the weak, the thin and the spacer one among
    // them: it is not narrowed to the couplings that fit the motor. That choice belongs to the
    // price lookup.
    const QStringList antares{"AN-1", "AN-2", "AN-3", "AN-4", "AN-5"};
    EXPECT_EQ(e.listas.value("cbLuvMod"), antares);
    e.textos["cbLuvMod"] = QStringLiteral("AN-3");
    muda(e, "cbLuvFabr", QStringLiteral("REXNORD"));
    EXPECT_EQ(e.listas.value("cbLuvMod"), antares);
    EXPECT_EQ(e.texto("cbLuvMod"), QStringLiteral("AN-3"));
    // Threaded nozzles: the _ACO norms and classes; flanged again, the _CON ones.
    escolhe(e, "rgRoscada_Flangeada", 1);
    EXPECT_EQ(e.texto("eFlange_Succao_Norma_Hor"), QStringLiteral("BSP"));
    EXPECT_EQ(e.texto("eFlange_Descarga_Norma_Hor"), QStringLiteral("NPT"));
    EXPECT_EQ(e.texto("eFlange_Descarga_Classe_Hor"), QStringLiteral("300#"));
    EXPECT_EQ(e.texto("eFlange_Succao_Diam_Hor"), QStringLiteral("65"));
    escolhe(e, "rgRoscada_Flangeada", 0);
    EXPECT_EQ(e.texto("eFlange_Descarga_Norma_Hor"), QStringLiteral("ANSI B16.1"));
}

TEST_P(FamiliaHTeste, PesquisaPrecosEmUpk)
{
    if (!bancoDisponivel())
        return;
    // The values come from the lookup inside preenchida. A price of 1000 also confirms the column
    // used, as the pump's other two prices are 2000 and about 333.
    EstadoLinha e = preenchida();
    const PlanilhaManual& p = e.planilha;
    EXPECT_EQ(p.itens[0].upk, Decimal(1000));
    EXPECT_EQ(p.itens[1].upk, Decimal(700));
    EXPECT_EQ(p.itens[2].upk, Decimal(300)) << "structural base without spacer";
    EXPECT_EQ(p.itens[3].upk, Decimal(103)) << "the smallest adequate coupling";
    EXPECT_EQ(p.itens[8].upk, Decimal(66)) << "plan 13";

    // Plan 52 keeps C9, plan 11 prices it, an empty plan sets 0; unticked boxes set 0.
    muda(e, "cbSelPlanoSel", QStringLiteral("52"));
    fam().pesquisaUPK(d, e);
    EXPECT_EQ(e.planilha.itens[8].upk, Decimal(66));
    muda(e, "cbSelPlanoSel", QStringLiteral("11"));
    fam().pesquisaUPK(d, e);
    EXPECT_EQ(e.planilha.itens[8].upk, Decimal(55));
    e.textos["cbSelPlanoSel"].clear();
    marca(e, "cbxMotor", false);
    marca(e, "cbxBase", false);
    marca(e, "cbxLuva", false);
    fam().pesquisaUPK(d, e);
    for (int i : {1, 2, 3, 8})
        EXPECT_TRUE(e.planilha.itens[std::size_t(i)].upk.ehZero()) << i;
    EXPECT_EQ(e.planilha.itens[0].upk, Decimal(1000));
    // No pump code for the combination: C1 as it was.
    muda(e, "cbComb_Matls", QStringLiteral("FF"));
    fam().pesquisaUPK(d, e);
    EXPECT_EQ(e.planilha.itens[0].upk, Decimal(1000));
}

TEST_P(FamiliaHTeste, PesquisaRecusaNumerosInvalidos)
{
    if (!bancoDisponivel())
        return;
    const std::pair<const char*, const char*> casos[] = {
        {"cbMotRotac", "1800 rpm"}, {"cbFrequencia", "sessenta"}, {"eMotor_Recomendado", "7,5x"}};
    for (const auto& [campo, valor] : casos) {
        EstadoLinha e = preenchida();
        // Sets the prices to 1, a value that no item of the test catalogue costs. If the lookup
        // wrote the pump's 1000 and then stopped at a bad motor field, the comparison at the end
        // would show it. The three numbers thus have to be read before any price is written.
        for (ItemManual& i : e.planilha.itens)
            i.upk = Decimal(1);
        e.textos[QLatin1String(campo)] = QLatin1String(valor);
        const PlanilhaManual antes = e.planilha;
        try {
            // Getting past this call is itself the failure, so ADD_FAILURE follows it. The
            // exception is caught by hand, and not with EXPECT_THROW, because its campo must name
            // the control that holds the bad text.
            fam().pesquisaUPK(d, e);
            ADD_FAILURE() << campo;
        } catch (const EntradaInvalida& erro) {
            EXPECT_EQ(erro.campo, QLatin1String(campo));
        }
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(e.planilha.itens[std::size_t(i)].upk, antes.itens[std::size_t(i)].upk) << campo << " " << i;
    }
}

TEST_P(FamiliaHTeste, GravaLinhaNova)
{
    if (!bancoDisponivel())
        return;
    const EstadoLinha e = preenchida();
    fam().grava(d, kAdmin, e);

    // This is the one line of the proposal, so the number and the line are enough to find it. The
    // ASSERT stops here if it is absent, as lp is dereferenced below.
    const auto lp = db::first(d, "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum});
    ASSERT_TRUE(lp);
    EXPECT_EQ(txt(lp, "TIPO_DATASHEET"), QStringLiteral("H"));
    EXPECT_EQ(txt(lp, "FREQUENCIA"), QStringLiteral("50"));
    EXPECT_EQ(txt(lp, "COMB_MATLS"), QStringLiteral("FB"));
    // Text typed with a decimal comma must arrive as a number: "1,5" as 1.5 and "45,5" as 45.5. A
    // part lost at the comma would show here as 1 and 45.
    EXPECT_DOUBLE_EQ(num(lp, "PESO_ESPECIFICO"), 1.5);
    EXPECT_DOUBLE_EQ(num(lp, "VAZAO_NOMINAL"), 45.5);
    EXPECT_DOUBLE_EQ(num(lp, "VISCOSIDADE"), 0) << "empty is 0";
    // Needed beside the check above, because num also gives 0 for a NULL. An empty viscosity is
    // stored as a real 0, while the empty available NPSH on the next line stays NULL; the two
    // columns follow different rules.
    EXPECT_FALSE(lp->isNull("VISCOSIDADE"));
    EXPECT_TRUE(lp->isNull("NPSH_DISPONIVEL"));
    EXPECT_DOUBLE_EQ(num(lp, "MOTOR_RECOMENDADO"), 7.5);
    // The word shown in the editor goes back to the catalogue's letter, the reverse of what
    // SentidoDeRotacao checks.
    EXPECT_EQ(txt(lp, "SENTIDO_ROTACAO"), QStringLiteral("A"));
    EXPECT_EQ(txt(lp, "ROSCADA_FLANGEADA"), QStringLiteral("F"));
    EXPECT_EQ(txt(lp, "OBS1"), QStringLiteral("Água d'chuva"));
    EXPECT_DOUBLE_EQ(num(lp, "VALOR_ARREDONDAMENTO"), -7);
    // VALOR_UNITARIO of the line holds the total of the sheet and VALOR_UNIT_LIN_PROPOSTA the
    // price for one pump. The names are easily confused, and in the scope rows VALOR_UNITARIO is
    // the unit value of the item, such as 2000 for the pump.
    EXPECT_DOUBLE_EQ(num(lp, "VALOR_UNITARIO"), e.planilha.total().paraDouble());
    EXPECT_DOUBLE_EQ(num(lp, "VALOR_UNIT_LIN_PROPOSTA"), e.planilha.precoUnitario()->paraDouble());
    EXPECT_EQ(txt(lp, "TIPO_SELECAO"), QStringLiteral("S"));

    const auto hor = db::first(d, "SELECT * FROM HORIZONTAL WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum});
    ASSERT_TRUE(hor);
    EXPECT_EQ(txt(hor, "TIPO_DATASHEET"), QStringLiteral("H"));
    EXPECT_EQ(txt(hor, "VEDACAO_GAXETA_HOR"), QStringLiteral("M"));
    EXPECT_EQ(txt(hor, "MATL_ROTOR_HOR"), QStringLiteral("BRONZE"));
    EXPECT_EQ(txt(hor, "FLANGE_SUCCAO_POSICAO_HOR"), QStringLiteral("HORIZONTAL"));
    EXPECT_DOUBLE_EQ(num(hor, "ROTOR_DIA_PROJ_EXT_HOR"), 205);
    EXPECT_TRUE(txt(hor, "GAXETA_MAT_HOR").isEmpty());

    // The scope rows in scope, with their attributes and prices.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 9);
    const auto bomba = escopo("BOMBA");
    EXPECT_DOUBLE_EQ(num(bomba, "QUANTIDADE"), 2);
    EXPECT_DOUBLE_EQ(num(bomba, "VALOR_UNITARIO"), 2000);
    // The meaning of the CA columns depends on the kind of scope row: CA1 is the cooling chamber
    // for the pump, the frame for the motor, the type for the base and the coupling. Check the
    // kind before reusing a column number.
    EXPECT_EQ(txt(bomba, "CA1"), QStringLiteral("COM"));
    EXPECT_EQ(txt(bomba, "CA2"), QStringLiteral("C"));
    EXPECT_EQ(txt(bomba, "TIPO_DATASHEET"), QStringLiteral("H"));
    const auto motor = escopo("ACIONADOR");
    EXPECT_DOUBLE_EQ(num(motor, "FATOR"), 1.2);
    EXPECT_EQ(txt(motor, "CA1"), QStringLiteral("112M"));
    // preenchida does not set this value, so the line has to supply it without the user's help.
    EXPECT_EQ(txt(motor, "CA6"), QStringLiteral("MOTOR WQB"));
    // The power is stored here as text, with its comma, while MOTOR_RECOMENDADO of the line holds
    // the same 7.5 as a number. The documents print the text, which is why its form matters.
    EXPECT_EQ(txt(motor, "CA9"), QStringLiteral("7,5")) << "the power as typed and shown";
    EXPECT_EQ(txt(motor, "CA12"), QStringLiteral("1800"));
    EXPECT_EQ(txt(motor, "CA15"), QStringLiteral("WEG 203"));
    EXPECT_EQ(txt(escopo("BASE"), "CA1"), QStringLiteral("ESTRUTURAL"));
    const auto luva = escopo("LUVA ELASTICA");
    EXPECT_EQ(txt(luva, "CA1"), QStringLiteral("SEM ESPAÇADOR"));
    EXPECT_EQ(txt(luva, "CA3"), QStringLiteral("AN-3"));
    EXPECT_EQ(txt(luva, "CA4"), QStringLiteral("LATÃO"));
    EXPECT_EQ(txt(luva, "CA5"), QStringLiteral("ANTARES"));
    const auto selo = escopo("SELO MECANICO");
    EXPECT_DOUBLE_EQ(num(selo, "QUANTIDADE"), 2);
    EXPECT_DOUBLE_EQ(num(selo, "PERC_DESCONTO"), 0.1);
    EXPECT_EQ(txt(selo, "CA2"), QStringLiteral("BURGMANN"));
    EXPECT_EQ(txt(selo, "CA4"), QStringLiteral("13"));
    // Seal and packing share row 7 of the sheet, so a line stores one kind or the other. With the
    // seal chosen there must be no GAXETA row.
    EXPECT_FALSE(escopo("GAXETA"));
    EXPECT_DOUBLE_EQ(num(escopo("PLANO SELAGEM"), "VALOR_UNITARIO"), 132);
    EXPECT_EQ(txt(escopo("DESENHOS"), "CA1"), QStringLiteral("COM"));
    EXPECT_DOUBLE_EQ(num(escopo("DESENHOS"), "QUANTIDADE"), 1);
    EXPECT_EQ(txt(escopo("TESTES E ENSAIOS"), "DESCRICAO"), QStringLiteral("TESTES E ENSAIOS"));
    EXPECT_EQ(txt(escopo("PROTETOR"), "DESCRICAO"), QStringLiteral("PROTETOR"));
    EXPECT_FALSE(escopo("PINTURA"));
    EXPECT_GT(num(db::first(d, "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}),
                  "VALOR_TOTAL_PROPOSTA"),
              0);
}

TEST_P(FamiliaHTeste, ReabreIgualEGravaDeNovoIgual)
{
    if (!bancoDisponivel())
        return;
    const EstadoLinha e = preenchida();
    fam().grava(d, kAdmin, e);
    const Foto primeira = foto();

    // Loaded as an existing line, into a state built from the database alone. Nothing is carried
    // over from e, so a field that was not stored cannot match by accident.
    const EstadoLinha r = fam().carrega(d, cab(1, true));
    EXPECT_TRUE(r.familiaExiste);
    // Every field back as typed ("45,5" reads "45,5").
    for (auto it = e.textos.cbegin(); it != e.textos.cend(); ++it)
        EXPECT_EQ(r.texto(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(r.marcas, e.marcas);
    // The disabled fields are compared too: the load has to repeat the effect of the boxes and
    // groups, not just their values. Otherwise a reopened line would let the user type in the
    // packing field while a seal is chosen.
    EXPECT_EQ(r.escolhas, e.escolhas);
    EXPECT_EQ(r.desabilitados, e.desabilitados);
    for (int i = 0; i < 13; ++i) {
        const ItemManual& a = e.planilha.itens[std::size_t(i)];
        const ItemManual& b = r.planilha.itens[std::size_t(i)];
        // Quantity, description, value, factor and discount are compared row by row, including the
        // unused rows, so that a scope row loaded at the wrong index is found.
        EXPECT_EQ(b.quantidade, a.quantidade) << i;
        EXPECT_EQ(b.descricao, a.descricao) << i;
        EXPECT_EQ(b.valor, a.valor) << i;
        EXPECT_EQ(b.fator, a.fator) << i;
        EXPECT_EQ(b.desconto, a.desconto) << i;
    }
    EXPECT_EQ(r.planilha.arredondamento, Decimal(-7));
    EXPECT_EQ(r.planilha.total(), e.planilha.total());

    // Saved again unchanged, twice: every row as before, each once.
    fam().grava(d, kAdmin, r);
    fam().grava(d, kAdmin, r);
    EXPECT_EQ(foto(), primeira);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum}), 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 1);
}

TEST_P(FamiliaHTeste, EncargosDaPlanilhaVoltamComALinhaEPrecoNaoMuda)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = preenchida();
    // The five charges differ from the proposal's, so a load that took the proposal's values would
    // be noticed. One of them is 0 on purpose: a stored zero is a value of its own and must not be
    // mistaken for a missing charge.
    e.planilha.encargos = {dec("0.05"), dec("0.01"), dec("0"), dec("0.02"), dec("0.015")};
    fam().grava(d, kAdmin, e);
    const Foto primeira = foto();
    // Another line's save or the proposal's charges do not reprice this one.
    db::exec(d, "UPDATE PROPOSTA SET PERCENTO_EMBALAGEM = 0.09 WHERE NUM_PROPOSTA = ?", {kNum});

    const EstadoLinha r = fam().carrega(d, cab(1, true));
    EXPECT_EQ(r.planilha.encargos, e.planilha.encargos);
    EXPECT_EQ(r.planilha.arredondamento, e.planilha.arredondamento);
    EXPECT_EQ(r.planilha.total(), e.planilha.total());
    EXPECT_EQ(r.planilha.precoUnitario(), e.planilha.precoUnitario());
    // Saved again without a change (as before printing): the same rows and the same prices.
    fam().grava(d, kAdmin, r);
    EXPECT_EQ(foto(), primeira);
}

TEST_P(FamiliaHTeste, PlanilhaEItemTemUmaSoQuantidade)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = preenchida();
    // The quantity appears twice in the state, in the header and in the pump row. Values saved
    // with 3 on one side and 2 on the other would give a line total and a proposal total that do
    // not agree, so the save refuses and reports the price sheet as the field to correct.
    e.planilha.itens[0].quantidade = Decimal(3); // the header says 2
    try {
        fam().grava(d, kAdmin, e);
        ADD_FAILURE() << "a sheet quantity other than the item's was saved";
    } catch (const EntradaInvalida& erro) {
        EXPECT_EQ(erro.campo, QStringLiteral("plPrecos"));
        EXPECT_TRUE(erro.aviso.texto().contains(QStringLiteral("(3)"))) << erro.aviso.texto().toStdString();
    }
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);

    // The same quantity on both: the line and the proposal agree on the total.
    e.planilha.itens[0].quantidade = Decimal(2);
    fam().grava(d, kAdmin, e);
    const EstadoLinha r = fam().carrega(d, cab(1, true));
    EXPECT_EQ(r.planilha.itens[0].quantidade, Decimal(2));
    EXPECT_EQ(r.cab.qtdBombas, QStringLiteral("2"));
    // With a single line in the proposal, its total must equal the sheet's total rounded to two
    // places. The sheet itself keeps the unrounded value, hence the rounding in the expected side.
    EXPECT_DOUBLE_EQ(num(db::first(d, "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}),
                         "VALOR_TOTAL_PROPOSTA"),
                     e.planilha.total().arredonda(2).paraDouble());
}

TEST_P(FamiliaHTeste, DataDaLinhaEADaPrimeiraGravacao)
{
    if (!bancoDisponivel())
        return;
    fam().grava(d, kAdmin, preenchida());
    // Moves the date into the past, since a save that wrote the current day again would otherwise
    // go unnoticed in a test that begins and ends on the same day. The photos leave this column
    // out, so this is the place where it is guarded.
    db::exec(d, "UPDATE LINHA_PROPOSTA SET DATA_LINHA = ? WHERE NUM_PROPOSTA = ?", {QDate(2023, 2, 1), kNum});
    fam().grava(d, kAdmin, fam().carrega(d, cab(1, true)));
    EXPECT_EQ(db::first(d, "SELECT DATA_LINHA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum})->value(0).toDate(),
              QDate(2023, 2, 1));
}

TEST_P(FamiliaHTeste, TextoMaiorQueAColunaRecusadoNosDoisBancos)
{
    if (!bancoDisponivel())
        return;
    struct Caso {
        const char* controle;
        QString texto;
        int largura;
    };
    // Each text is longer than its column, by one character in the last two cases: 31 for 30 and
    // 61 for 60. SQLite does not enforce declared text lengths and PostgreSQL does, so the editor
    // has to check the width itself for both to refuse alike, and its message must state the
    // limit.
    const Caso casos[] = {
        {"eFlange_Succao_Diam_Hor", QStringLiteral("123456789012"), 10},
        {"eMatl_Corpo_Hor", QString(31, QLatin1Char('M')), 30},
        {"cbLiquido_Bombear", QString(61, QLatin1Char('L')), 60},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controle);
        EstadoLinha e = preenchida();
        e.textos[QLatin1String(c.controle)] = c.texto;
        try {
            fam().grava(d, kAdmin, e);
            ADD_FAILURE() << "saved";
        } catch (const EntradaInvalida& erro) {
            EXPECT_EQ(erro.campo, QLatin1String(c.controle));
            EXPECT_TRUE(erro.aviso.texto().contains(QString::number(c.largura))) << erro.aviso.texto().toStdString();
        }
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);
        // Exactly the width is kept whole.
        e.textos[QLatin1String(c.controle)] = c.texto.left(c.largura);
        fam().grava(d, kAdmin, e);
        EXPECT_EQ(fam().carrega(d, cab(1, true)).texto(QLatin1String(c.controle)), c.texto.left(c.largura));
        excluiLinhaManual(d, kAdmin, kNum, kVer, 1, retrataLinha(d, kNum, kVer, 1));
    }
}

TEST_P(FamiliaHTeste, ValoresLongosEComMaisCasasReabremEGravamIgual)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = preenchida();
    e.cab.tag = QStringLiteral("B-101-A/B-RESERVA"); // 17 characters
    // Nine decimal places, more than a field formatted with a fixed few would keep. The text must
    // come back digit for digit, so neither the save nor the load may round it to a display
    // format.
    e.textos[QStringLiteral("eVazao_Nominal")] = QStringLiteral("45,123456789");
    e.textos[QStringLiteral("eAltura_Manometrica_Total")] = QStringLiteral("32,0625");
    e.textos[QStringLiteral("eMotor_Recomendado")] = QStringLiteral("7,125");
    e.textos[QStringLiteral("eObs1")] = QStringLiteral("Água de reúso com 2 % de sólidos");
    e.textos[QStringLiteral("eMatl_Corpo_Hor")] = QStringLiteral("FERRO FUNDIDO NODULAR GGG-40.3"); // 30
    e.textos[QStringLiteral("eFlange_Succao_Norma_Hor")] = QStringLiteral("ANSI B16.5 RF SERIE");
    e.textos[QStringLiteral("cbLiquido_Bombear")] = QStringLiteral("ÁGUA INDUSTRIAL CLARIFICADA E FILTRADA");
    // Six decimal places in the value and in the discount, and four in the charge, to show that
    // the money columns do not cut the sheet's numbers. A loss there would surface as a changed
    // photo after the second save.
    e.planilha.itens[1].valor = dec("1234.567891");
    e.planilha.itens[1].desconto = dec("0.033333");
    e.planilha.encargos[3] = dec("0.0175");
    fam().grava(d, kAdmin, e);
    const Foto primeira = foto();

    CabecalhoLinha c = cab(1, true);
    // The header comes from the caller, not from the load. Left as cab() makes it, it would carry
    // the short tag, and the second save would be working with a tag other than the stored one.
    c.tag = e.cab.tag;
    const EstadoLinha r = fam().carrega(d, c);
    for (auto it = e.textos.cbegin(); it != e.textos.cend(); ++it)
        EXPECT_EQ(r.texto(it.key()), it.value()) << it.key().toStdString();
    fam().grava(d, kAdmin, r);
    EXPECT_EQ(foto(), primeira);
}

TEST_P(FamiliaHTeste, PotenciaDoMotorGravadaEImpressaComoDigitada)
{
    if (!bancoDisponivel())
        return;
    fam().grava(d, kAdmin, preenchida()); // "7,5" typed
    EXPECT_EQ(txt(escopo("ACIONADOR"), "CA9"), QStringLiteral("7,5"));

    documentos::PedidoFax p;
    p.chave = {kNum, kVer};
    p.linha = 1;
    p.divisor = 1;
    // Records the drawing commands in place of printing them, so a test can look for a text by its
    // position. The same approach is used by the later tests of the simplified proposal.
    documentos::PaginasGravadas g(1);
    documentos::desenhaPropostaFax(g, d, p);
    // The details line, with the power in the unit it was typed in: the proposal's power unit.
    const QString unidade = unidadePotencia(d);
    ASSERT_FALSE(unidade.isEmpty());
    QStringList motores;
    // Position 350, 4400 is where the motor's details are drawn. All pages are searched and
    // exactly one match is required, so the details may neither be missing nor repeated. If the
    // page layout moves, this position has to move with it.
    for (int i = 0; i < g.paginas(); ++i)
        for (const auto& c : g.pagina(i).comandos())
            if (c.tipo == curvas::CanvasGravador::Tipo::Texto && c.ox1 == 350 && c.oy1 == 4400)
                motores << c.texto;
    ASSERT_EQ(motores.size(), 1) << motores.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(motores.front().startsWith(QStringLiteral("7,5 ") + unidade + QStringLiteral(" / ")))
        << motores.front().toStdString();
}

// The electric motor block offers no engine: the engines are the engine-driven editor's. A line
// stored with an engine's make still shows it, saves it unchanged, and prints it as an engine: its
// power in the unit typed, no frame, protection, voltage or phases.
TEST_P(FamiliaHTeste, BlocoDoMotorEletricoSemMotorACombustao)
{
    if (!bancoDisponivel())
        return;
    QStringList marcas;
    // Looks through the editor's own description of its pages for the list offered to the user.
    // The first check makes sure that the list was found, since the loop after it would pass on an
    // empty list.
    for (const Pagina& p : fam().descritor().paginas)
        for (const Controle& c : p.controles)
            if (c.nome == QLatin1String("cbMotMarca"))
                marcas = c.itens;
    EXPECT_TRUE(marcas.contains(QStringLiteral("WEG/STANDARD"))) << marcas.join(QLatin1Char(',')).toStdString();
    for (const QString& m : marcas)
        EXPECT_FALSE(propostas::motorACombustao(m)) << m.toStdString();

    // A line stored before with an engine's make.
    fam().grava(d, kAdmin, preenchida());
    // Writes the make straight into the table because the editor does not offer it. It must be
    // shown as stored even though it is not in the pick list, and the save must not exchange it
    // for another or empty it.
    db::exec(d,
             "UPDATE ACESSORIO_LIN_PROPOSTA SET CA2 = 'DIESEL/MWM' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
             "LINHA_PROPOSTA = 1 AND ACESSORIO_PARA_BOMBA = 'ACIONADOR'",
             {kNum, kVer});
    const Foto guardada = foto();
    const EstadoLinha e = fam().carrega(d, cab(1, true));
    EXPECT_EQ(e.texto(QStringLiteral("cbMotMarca")), QStringLiteral("DIESEL/MWM"));
    fam().grava(d, kAdmin, e);
    EXPECT_EQ(foto(), guardada);

    const QString unidade = unidadePotencia(d);
    ASSERT_FALSE(unidade.isEmpty());
    for (const quint8 idioma : {quint8(0), quint8(1), quint8(2)}) {
        SCOPED_TRACE(int(idioma));
        documentos::PedidoFax p;
        p.chave = {kNum, kVer};
        p.linha = 1;
        p.divisor = 1;
        p.idioma = idioma;
        documentos::PaginasGravadas g(1);
        // One page is expected, and the ASSERT guards the access to page 0 that follows.
        ASSERT_EQ(documentos::desenhaPropostaFax(g, d, p), 1);
        QStringList detalhes;
        for (const auto& c : g.pagina(0).comandos())
            if (c.tipo == curvas::CanvasGravador::Tipo::Texto && c.ox1 == 350 && c.oy1 == 4400)
                detalhes << c.texto;
        // Language 2 prints a decimal point and languages 0 and 1 a comma, so the stored "7,5" has
        // to be adapted to the language of the page. The comparison is with the whole text, so a
        // frame or voltage left over from the electric motor would make it fail.
        const QString virgula = idioma == 2 ? QStringLiteral(".") : QStringLiteral(",");
        EXPECT_EQ(detalhes, QStringList{QStringLiteral("7") + virgula + QStringLiteral("5 ") + unidade + QStringLiteral(" / 1800 rpm")});
    }
}

// The codes that name an engine, in one place, for the editors and the pages.
TEST(Acionador, MotorACombustaoPeloCodigo)
{
    const struct {
        const char* codigo;
        bool motor;
    } casos[] = {{"DIESEL/MWM", true},      {"DIESEL/SCANIA", true},  {"Diesel / Cummins", true}, {"GASOLINA/HONDA", true},
                 {"A DIESEL", true},        {"A GASOLINA", true},     {"DIESEL", true},           {"WEG/STANDARD", false},
                 {"WEG/PROV.EXPL.", false}, {"ELÉTRICO", false},      {"TURBINA", false},         {"", false},
                 {"DIESELX/MWM", false}};
    for (const auto& c : casos)
        EXPECT_EQ(propostas::motorACombustao(QString::fromUtf8(c.codigo)), c.motor) << c.codigo;
    // The first argument is the kind of driver and the second its make. When the kind is empty the
    // make decides; an engine as the kind wins over a make that does not say so, and a turbine
    // without a make is not electric.
    EXPECT_TRUE(propostas::acionadorEletrico(QStringLiteral("ELÉTRICO"), QStringLiteral("WEG/STANDARD")));
    EXPECT_TRUE(propostas::acionadorEletrico(QString(), QStringLiteral("WEG")));
    EXPECT_FALSE(propostas::acionadorEletrico(QStringLiteral("A DIESEL"), QStringLiteral("SCANIA")));
    EXPECT_FALSE(propostas::acionadorEletrico(QString(), QStringLiteral("DIESEL/MWM")));
    EXPECT_FALSE(propostas::acionadorEletrico(QStringLiteral("TURBINA"), QString()));
}

// The scope texts of the line's simplified-proposal page (x 250, from y 5475 down), joined as they
// read: a line that the list goes on from ends with its comma.
QString escopoDoFax(const QSqlDatabase& d, quint8 idioma = 0)
{
    documentos::PedidoFax p;
    p.chave = {kNum, kVer};
    p.linha = 1;
    p.divisor = 1;
    p.idioma = idioma;
    documentos::PaginasGravadas g(1);
    documentos::desenhaPropostaFax(g, d, p);
    std::vector<std::pair<int, QString>> l;
    // Keeps the texts that fall on the scope's grid: from 5475 in steps of 100 and below 5800,
    // which allows four lines (5475, 5575, 5675, 5775). The step test drops other texts drawn at
    // the same x between those heights.
    for (const auto& c : g.pagina(0).comandos())
        if (c.tipo == curvas::CanvasGravador::Tipo::Texto && c.ox1 == 250 && c.oy1 >= 5475 && c.oy1 < 5800 &&
            (c.oy1 - 5475) % 100 == 0)
            l.push_back({c.oy1, c.texto});
    // The order of the drawing commands need not be the reading order. Sorting by the vertical
    // position, the first member of each pair, puts the lines in the order a reader sees them.
    std::sort(l.begin(), l.end());
    QStringList r;
    for (const auto& [y, t] : l)
        r << t;
    return r.join(QLatin1Char(' '));
}

// Every scope row of a manual line names its item, as the scope forms name theirs: the documents
// list the pump, the motor, the base, the coupling and the seal. A line stored before without
// those descriptions prints each such row by its kind, as every document names a row without a
// description, and saved again untouched still writes nothing.
TEST_P(FamiliaHTeste, EscopoDescritoNasLinhasENosDocumentos)
{
    if (!bancoDisponivel())
        return;
    fam().grava(d, kAdmin, preenchida());
    // Kind and description are two different things: the kind is the unaccented key that finds the
    // row, such as ACIONADOR, and the description is what people read, here MOTOR. Code that
    // searches by one must not be given the other.
    const std::pair<const char*, const char*> descricoes[] = {
        {"BOMBA", "BOMBA"},
        {"ACIONADOR", "MOTOR"},
        {"BASE", "BASE"},
        {"LUVA ELASTICA", "LUVA ELÁSTICA"},
        {"SELO MECANICO", "SELO MECÂNICO"},
        {"PLANO SELAGEM", "PLANO DE SELAGEM"},
        {"DESENHOS", "DESENHOS"},
        {"TESTES E ENSAIOS", "TESTES E ENSAIOS"},
        {"PROTETOR", "PROTETOR"},
    };
    for (const auto& [tipo, descricao] : descricoes)
        EXPECT_EQ(txt(escopo(QLatin1String(tipo)), "DESCRICAO"), QString::fromUtf8(descricao)) << tipo;
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                       "(DESCRICAO IS NULL OR DESCRICAO = '')",
                    {kNum}),
              0);
    // The pump, motor and base come first, and the others follow in alphabetical order of their
    // kind. The English text keeps that same order, so the names are translated after sorting and
    // "Drawings" still stands before "Flexible coupling".
    const QString esperado = QStringLiteral("Bomba, Motor, Base, Desenhos, Luva elástica, Plano de selagem, Protetor, "
                                            "Selo mecânico, Testes e ensaios");
    EXPECT_EQ(escopoDoFax(d), esperado);
    EXPECT_EQ(escopoDoFax(d, 2), QStringLiteral("Pump, Motor, Baseplate, Drawings, Flexible coupling, Seal plan, Guard, "
                                                "Mechanical seal, Tests and inspections"));

    // The line as the editor stored it before: the pump, driver, base, coupling, seal and plan rows
    // without a description.
    db::exec(d,
             "UPDATE ACESSORIO_LIN_PROPOSTA SET DESCRICAO = '' WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA IN "
             "('BOMBA', 'ACIONADOR', 'BASE', 'LUVA ELASTICA', 'SELO MECANICO', 'PLANO SELAGEM')",
             {kNum});
    EXPECT_EQ(escopoDoFax(d), QStringLiteral("Bomba, Motor elétrico, Base metálica, Desenhos, Luva elástica, "
                                             "Plano de selagem, Protetor, Selo mecânico, Testes e ensaios"));
    // The price sheet with the motor apart names the motor by its kind, in capitals as the stored
    // drivers read.
    documentos::EntradaParte ent;
    ent.ctx.chave = {kNum, kVer};
    ent.ctx.precoMotorSeparado = true;
    ent.hoje = QDate(2024, 5, 2);
    // Hands each text back unchanged, so the expected description is the untranslated one.
    ent.traduz = [](const QString& t) { return t; };
    const relatorio::Documento precos = documentos::parteComercial(d, ent, {documentos::DocComercial::Precos});
    ASSERT_FALSE(precos.paginas.empty());
    EXPECT_EQ(precos.paginas.front().texto("qrlMotorDescricao"), QStringLiteral("MOTOR ELÉTRICO"));

    // Taken after the descriptions were emptied. A load followed by a save must not fill them in,
    // or opening an old line for printing would change its stored rows.
    const Foto antes = foto();
    fam().grava(d, kAdmin, fam().carrega(d, cab(1, true)));
    EXPECT_EQ(foto(), antes) << "saved untouched, the stored rows stay as they are";
}

// The specific weight typed on a manual line is what its full data sheet prints: the save writes
// it as the line's density too, and a line stored before with the specific weight alone prints it.
TEST_P(FamiliaHTeste, PesoEspecificoNaFolhaDeDadosCompleta)
{
    if (!bancoDisponivel())
        return;
    fam().grava(d, kAdmin, preenchida()); // specific weight "1,5"
    const auto lp = db::first(d, "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1", {kNum});
    EXPECT_DOUBLE_EQ(num(lp, "PESO_ESPECIFICO"), 1.5);
    EXPECT_DOUBLE_EQ(num(lp, "DENSIDADE"), 1.5);

    // Builds the full data sheet anew on each call, because the second use comes after the line
    // was changed in the database. The text returned when there is no page makes such a failure
    // readable, where taking the first of no pages would be undefined.
    auto pesoImpresso = [&] {
        documentos::ContextoImpressao c;
        c.chave = {kNum, kVer};
        c.unidades = documentos::lePadraoUnidades(d, QStringLiteral("SI"));
        c.familias.horizontal = {1};
        const documentos::AmbienteFolhas a = documentos::ambienteFolhas(d, c);
        relatorio::Opcoes o;
        o.traduz = a.traduz;
        relatorio::Relatorio r = documentos::folhaHorizontal(a, {1});
        const relatorio::Documento doc = relatorio::monta(r, o);
        return doc.paginas.empty() ? QStringLiteral("<sem página>") : doc.paginas.front().texto("valPesoEspecifico");
    };
    EXPECT_EQ(pesoImpresso(), QStringLiteral("1,50"));

    // Empties the density and keeps the specific weight, so the sheet has to fall back on the
    // latter. The photo taken next holds the NULL, and the save must leave it so, even though a
    // new line gets both columns written.
    db::exec(d, "UPDATE LINHA_PROPOSTA SET DENSIDADE = NULL WHERE NUM_PROPOSTA = ?", {kNum});
    EXPECT_EQ(pesoImpresso(), QStringLiteral("1,50")) << "a line stored with the specific weight alone";
    const Foto antes = foto();
    fam().grava(d, kAdmin, fam().carrega(d, cab(1, true)));
    EXPECT_EQ(foto(), antes) << "saved untouched, nothing is written";
}

TEST_P(FamiliaHTeste, CargaDeLinhasGravadas)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = preenchida();
    // A norm that the catalogue does not have for this pump, so that reading it back proves it
    // came from the stored line. For a threaded line the same column is ignored and the
    // catalogue's BSP shows instead.
    e.textos["eFlange_Succao_Norma_Hor"] = QStringLiteral("DIN 2533");
    fam().grava(d, kAdmin, e);

    // Flanged: the stored norm; threaded: the catalogue's _ACO norms and classes.
    EXPECT_EQ(fam().carrega(d, cab(1, true)).texto("eFlange_Succao_Norma_Hor"), QStringLiteral("DIN 2533"));
    // The charges are the line's own; a line saved without them takes the proposal's.
    db::exec(d, "UPDATE PROPOSTA SET PERCENTO_COMISSAO = 0.05 WHERE NUM_PROPOSTA = ?", {kNum});
    // The line was saved while the proposal's commission was 0, and that 0 is a stored value, so
    // the proposal's new 5 % does not reach it. After the charges are set to NULL the line has
    // none of its own, and the 0.05 is taken.
    EXPECT_EQ(fam().carrega(d, cab(1, true)).planilha.encargos[3], Decimal());
    db::exec(d,
             "UPDATE LINHA_PROPOSTA SET ENCARGO_EMBALAGEM = NULL, ENCARGO_FRETE = NULL, ENCARGO_FINANCEIRO = NULL, "
             "ENCARGO_COMISSAO = NULL, ENCARGO_OUTROS = NULL WHERE NUM_PROPOSTA = ?",
             {kNum});
    EXPECT_EQ(fam().carrega(d, cab(1, true)).planilha.encargos[3], dec("0.05"));
    db::exec(d, "UPDATE LINHA_PROPOSTA SET ROSCADA_FLANGEADA = 'R' WHERE NUM_PROPOSTA = ?", {kNum});
    EstadoLinha r = fam().carrega(d, cab(1, true));
    EXPECT_EQ(r.escolha("rgRoscada_Flangeada"), 1);
    EXPECT_EQ(r.texto("eFlange_Succao_Norma_Hor"), QStringLiteral("BSP"));
    EXPECT_EQ(r.texto("eFlange_Succao_Classe_Hor"), QStringLiteral("150#"));
    EXPECT_EQ(r.texto("eFlange_Descarga_Norma_Hor"), QStringLiteral("NPT"));
    EXPECT_EQ(r.texto("eFlange_Descarga_Classe_Hor"), QStringLiteral("300#"));

    // The seal row: seal chosen, maker and plan, the packing empty and disabled.
    EXPECT_EQ(r.escolha("rgVedacao"), 1);
    EXPECT_EQ(r.texto("cbSelFabr"), QStringLiteral("BURGMANN"));
    EXPECT_EQ(r.texto("cbSelPlanoSel"), QStringLiteral("13"));
    EXPECT_TRUE(r.texto("cbGaxMat").isEmpty());
    EXPECT_TRUE(r.desabilitados.contains(QStringLiteral("cbGaxMat")));
    EXPECT_FALSE(r.desabilitados.contains(QStringLiteral("cbSelFabr")));
    // The maker is set without filling the model list.
    EXPECT_EQ(r.texto("cbLuvFabr"), QStringLiteral("ANTARES"));
    // The load writes the maker without the reaction that a user's choice sets off. A test or
    // caller that needs the models after a load has to bring that reaction about itself.
    EXPECT_FALSE(r.listas.contains(QStringLiteral("cbLuvMod")));

    // Coupling types as stored by other forms.
    const std::pair<const char*, QString> tipos[] = {{"SEM", QStringLiteral("SEM ESPAÇADOR")},
                                                     {"COM", QStringLiteral("COM ESPAÇADOR")},
                                                     {"EIXO CARDAN", QStringLiteral("EIXO CARDAN")}};
    for (const auto& [ca1, esperado] : tipos) {
        db::exec(d, "UPDATE ACESSORIO_LIN_PROPOSTA SET CA1 = ? WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'LUVA ELASTICA'",
                 {QLatin1String(ca1), kNum});
        EXPECT_EQ(fam().carrega(d, cab(1, true)).texto("cbLuvTipo"), esperado) << ca1;
    }
    // Values not in a pick list show nothing there; others show as stored.
    db::exec(d, "UPDATE ACESSORIO_LIN_PROPOSTA SET CA1 = 'OUTRA' WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'BASE'",
             {kNum});
    db::exec(d, "UPDATE LINHA_PROPOSTA SET COMB_MATLS = 'ZZ', LIQUIDO_BOMBEAR = 'LAMA' WHERE NUM_PROPOSTA = ?", {kNum});
    r = fam().carrega(d, cab(1, true));
    // The box depends on the row being there, not on its type being known. The base therefore
    // stays in scope although its type cannot be shown.
    EXPECT_TRUE(r.marcado("cbxBase"));
    EXPECT_TRUE(r.texto("cbBasTipo").isEmpty());
    EXPECT_TRUE(r.texto("cbComb_Matls").isEmpty());
    EXPECT_EQ(r.texto("cbLiquido_Bombear"), QStringLiteral("LAMA"));
}

TEST_P(FamiliaHTeste, LinhaSemLinhaDaFamiliaEBoxDesmarcada)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = preenchida();
    fam().grava(d, kAdmin, e);
    db::exec(d, "DELETE FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum});
    EstadoLinha r = fam().carrega(d, cab(1, true));
    EXPECT_FALSE(r.familiaExiste);
    // The stored combination is still FB, but the load does not fill the materials from it again:
    // with the family row gone they are empty, and filling them takes a new choice by the user.
    EXPECT_TRUE(r.texto("eMatl_Corpo_Hor").isEmpty());
    // Motor unticked and packing chosen since the last save; empty frequency.
    marca(r, "cbxMotor", false);
    escolhe(r, "rgVedacao", 0);
    r.textos["cbGaxMat"] = QStringLiteral("TEFLON");
    r.textos["cbFrequencia"].clear();
    r.textos["cbComb_Matls"].clear();
    fam().grava(d, kAdmin, r);
    // The family row was missing, so this save has to insert it where it would otherwise update
    // it. Reopening a line without its family row therefore repairs it.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum}), 1);
    EXPECT_FALSE(escopo("ACIONADOR"));
    EXPECT_FALSE(escopo("SELO MECANICO"));
    EXPECT_FALSE(escopo("PLANO SELAGEM"));
    EXPECT_EQ(txt(escopo("GAXETA"), "CA2"), QStringLiteral("TEFLON"));
    const auto lp = db::first(d, "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    // Neither a frequency nor a combination was chosen: none is stored.
    EXPECT_EQ(txt(lp, "FREQUENCIA"), QString());
    EXPECT_EQ(txt(lp, "COMB_MATLS"), QString());
    EXPECT_EQ(txt(db::first(d, "SELECT * FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum}), "VEDACAO_GAXETA_HOR"),
              QStringLiteral("G"));
}

TEST_P(FamiliaHTeste, RecusasNaoGravamNada)
{
    if (!bancoDisponivel())
        return;
    struct Caso {
        const char* nome;
        std::function<void(EstadoLinha&)> muda;
        const char* campo;
    };
    // Each case spoils one thing in an otherwise valid line, so the field named by the refusal can
    // only come from that change. They cover text that is no number, a blank within a number, a
    // letter O for a zero, a pump row with quantity 0, missing header data, and a number of pumps
    // that is not whole.
    const Caso casos[] = {
        {"viscosidade", [](EstadoLinha& e) { e.textos["eViscosidade"] = QStringLiteral("alta"); }, "eViscosidade"},
        {"diametro", [](EstadoLinha& e) { e.textos["eRotor_Dia_Proj_Ext_Hor"] = QStringLiteral("2 0"); },
         "eRotor_Dia_Proj_Ext_Hor"},
        {"frequencia", [](EstadoLinha& e) { e.textos["cbFrequencia"] = QStringLiteral("6O"); }, "cbFrequencia"},
        {"a1", [](EstadoLinha& e) { e.planilha.itens[0].quantidade = Decimal(); }, "plPrecos"},
        {"modelo", [](EstadoLinha& e) { e.cab.modelo.clear(); }, "cbModelo"},
        {"alternativa", [](EstadoLinha& e) { e.cab.alternativa = true; e.cab.refAltern.clear(); }, "eLinha_Ref_Altern"},
        {"bombas", [](EstadoLinha& e) { e.cab.qtdBombas = QStringLiteral("2,5"); }, "eQtd_Bombas"},
    };
    for (const Caso& c : casos) {
        EstadoLinha e = preenchida();
        c.muda(e);
        try {
            fam().grava(d, kAdmin, e);
            ADD_FAILURE() << c.nome;
        } catch (const EntradaInvalida& erro) {
            EXPECT_EQ(erro.campo, QLatin1String(c.campo)) << c.nome;
        }
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0) << c.nome;
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0) << c.nome;
    }
    // The state of the line is valid here; it is the status of the proposal that forbids the
    // change. The refusal is thus of another type, with no field for the user to correct.
    db::exec(d, "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kNum});
    EXPECT_THROW(fam().grava(d, kAdmin, preenchida()), propostas::AlteracaoRecusada);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum}), 0);
}

TEST_P(FamiliaHTeste, FalhaNaLinhaDaFamiliaDesfazTudo)
{
    if (!bancoDisponivel())
        return;
    fam().grava(d, kAdmin, preenchida());
    const Foto antes = foto();
    EstadoLinha e = fam().carrega(d, cab(1, true));
    // Changes the line, its family row, the scope and a price, so that each table would show a
    // trace if its part of the save were kept. The observation is written to the line itself, the
    // painting adds a scope row, and the price would alter the proposal's total.
    e.textos["eObs1"] = QStringLiteral("mudada");
    e.textos["eMatl_Corpo_Hor"] = QStringLiteral("BRONZE"); // the family row changes too: it is updated
    marca(e, "cbxPintura", true);
    e.planilha.itens[0].valor = Decimal(99999);
    // Makes the database refuse updates of the family table from here on. It comes after the first
    // save and the load, which must succeed. The photo taken after the error also shows that the
    // transaction was closed: PostgreSQL rejects queries in a failed one until it is rolled back.
    teste::recusa(banco, QStringLiteral("HORIZONTAL"), QStringLiteral("UPDATE"));
    EXPECT_THROW(fam().grava(d, kAdmin, e), db::DbError);
    EXPECT_EQ(foto(), antes);
}

TEST_P(FamiliaHTeste, FalhaNaTerceiraLinhaDoEscopoDesfazTudo)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = preenchida();
    e.cab.linha = 2;
    fam().grava(d, kAdmin, preenchida());
    const Foto antes1 = foto(1);
    const Foto antes2 = foto(2);
    // The scope rows are written BOMBA, ACIONADOR, BASE ...: the third one is refused.
    teste::recusaAcessorio(banco, QStringLiteral("BASE"));
    EXPECT_THROW(fam().grava(d, kAdmin, e), db::DbError);
    EXPECT_EQ(foto(1), antes1);
    EXPECT_EQ(foto(2), antes2);
    EXPECT_TRUE(antes2.lp.empty());
}

TEST_P(FamiliaHTeste, FalhaNaExclusaoDesfazTudo)
{
    if (!bancoDisponivel())
        return;
    fam().grava(d, kAdmin, preenchida());
    const Foto antes = foto();
    teste::recusa(banco, QStringLiteral("HORIZONTAL"), QStringLiteral("DELETE"));
    // The picture of the line is taken in the same call, so it matches what is stored and the
    // deletion gets as far as the family table. The refusal there must bring back whatever had
    // been removed by then.
    EXPECT_THROW(excluiLinhaManual(d, kAdmin, kNum, kVer, 1, retrataLinha(d, kNum, kVer, 1)), db::DbError);
    EXPECT_EQ(foto(), antes);
}

TEST_P(FamiliaHTeste, DemoDoCatalogo)
{
    if (!bancoDisponivel())
        return;
    EXPECT_EQ(db::text(db::first(d, "SELECT SELECAO_SIMPLIFICADA FROM MODELO_BOMBAS WHERE MODELO = 'WQB-ETA'"),
                       QStringLiteral("SELECAO_SIMPLIFICADA")),
              QStringLiteral("S"));
    // These two codes price seal plans 11 and 13. Without a price for them the lookup would leave
    // a chosen plan at no cost.
    for (const char* codigo : {"010907552", "010907560"})
        EXPECT_GT(db::scalar(d, "SELECT PRECO_UNITARIO_FPK FROM ACESSORIOS WHERE COD_SYMIX = ?", {QLatin1String(codigo)}).toDouble(),
                  0)
            << codigo;
    EXPECT_GT(conta(d, "SELECT COUNT(*) FROM LUVA WHERE LUVA_FABRICANTE = 'FALK' AND COMPR_ESPACADOR = 0 AND ROTACAO_LUV = 1800"), 1);
    EXPECT_GT(conta(d, "SELECT COUNT(*) FROM LUVA WHERE LUVA_FABRICANTE = 'FLEXIBOX' AND COMPR_ESPACADOR = 0 AND ROTACAO_LUV = 3600"), 1);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM DIM_ACOPLAMENTO WHERE COMPLEMENTO IS NULL"), 0);
    for (const char* tipo : {"BD", "BS", "BL"})
        EXPECT_GT(conta(d, "SELECT COUNT(*) FROM DIM_ACOPLAMENTO WHERE MODELO = 'WQB-ETA' AND BASE_TIPO = ? AND "
                           "CARCACA = '132S' AND ESPACADOR = 'N' AND COMPLEMENTO = '0'",
                        {QLatin1String(tipo)}),
                  0)
            << tipo;
    // The motor items of the catalogue have motor rows the editor's lists reach.
    EXPECT_EQ(conta(d, "SELECT COUNT(DISTINCT COD_SYMIX) FROM MOTOR WHERE COD_SYMIX IN ('MOT0102', 'MOT0105', 'MOT0110', "
                       "'MOT0120', 'MOT0140', 'MOT0175', 'MOT0210', 'MOT0230') AND MOTOR_VOLTAGEM = '220/380V' "
                       "AND FORMA_CONSTRUTIVA = 'B3D' AND MOTOR_PROTECAO = 'IP55' AND MOTOR_FREQUENCIA = 60"),
              8);

    // A demo line priced by the lookup: pump, 10 cv motor, base, coupling and seal plan.
    const QString tamanho = db::scalar(d, "SELECT MIN(TAMANHO) FROM BOMBA_SYMIX WHERE MODELO = 'WQB-ETA'").toString();
    // An empty size would let the rest of the test run on a pump that does not exist and fail in
    // places that say little about the cause.
    ASSERT_FALSE(tamanho.isEmpty());
    CabecalhoLinha c = cab();
    c.modelo = QStringLiteral("WQB-ETA");
    c.tamanho = tamanho;
    EstadoLinha e = fam().nova(d, c);
    EXPECT_FALSE(e.texto("eFlange_Succao_Diam_Hor").isEmpty());
    EXPECT_FALSE(e.texto("eSentido_Rotacao").isEmpty());
    const QString comb =
        db::scalar(d, "SELECT MIN(COMB_MATL) FROM BOMBA_SYMIX WHERE MODELO = 'WQB-ETA' AND TAMANHO = ?", {tamanho}).toString();
    muda(e, "cbComb_Matls", comb);
    // The values must meet those the catalogue rows carry, in the wording of the editor's lists.
    // No coupling type or model is chosen: the maker alone, with the motor data, has to be enough
    // for the lookup to find a coupling.
    e.textos["eMotor_Recomendado"] = QStringLiteral("10");
    e.textos["cbFrequencia"] = QStringLiteral("60");
    marca(e, "cbxMotor", true);
    e.textos["cbMotMarca"] = QStringLiteral("WEG/STANDARD");
    e.textos["cbMotProt"] = QStringLiteral("IP55");
    e.textos["cbMotRotac"] = QStringLiteral("1800");
    e.textos["cbMotCarcaca"] = QStringLiteral("132S");
    e.textos["cbMotTensao"] = QStringLiteral("220/380V");
    e.textos["cbMotForma"] = QStringLiteral("B3D");
    marca(e, "cbxBase", true);
    e.textos["cbBasTipo"] = QStringLiteral("DOBRADA");
    marca(e, "cbxLuva", true);
    muda(e, "cbLuvFabr", QStringLiteral("FALK"));
    EXPECT_FALSE(e.listas.value("cbLuvMod").isEmpty());
    escolhe(e, "rgVedacao", 1);
    e.textos["cbSelPlanoSel"] = QStringLiteral("11");
    fam().pesquisaUPK(d, e);
    // Pump, motor, base, coupling and seal plan need only have some price. The amounts are left
    // open so that the demo catalogue can be repriced without breaking this test.
    for (int i : {0, 1, 2, 3, 8})
        EXPECT_FALSE(e.planilha.itens[std::size_t(i)].upk.ehZero()) << i;
}

// Runs each TEST_P of the fixture once for every entry of backends(), with the name of the
// database in the name of the test. The plain TEST above is outside this and runs once.
INSTANTIATE_TEST_SUITE_P(Bancos, FamiliaHTeste, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
