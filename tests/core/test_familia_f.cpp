// The valve family of the manual line editor: its norms, body types and designation, its screen,
// the load of a new and of a stored line, the reactions of its fields and item rows, the price
// lookup, the save with its refusals and failures, and the demo valve series; on SQLite and (when
// configured) on PostgreSQL.
#include "db/Sql.h"
#include "manual/Cabecalho.h"
#include "manual/Comum.h"
#include "manual/FamiliaF.h"
#include "manual/Gravacao.h"
#include "proposals/Linhas.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QSet>
#include <functional>
#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::manual;
using teste::BancoTeste;
using teste::conta;

namespace {

// Decodes a literal as UTF-8. Literals with accents have to go through here, because QLatin1String
// would turn each byte of "ÁGUA" or "SECÇÃO U" into a separate character and the comparison would
// fail.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// Dereferences the lookup result directly, so the whole suite presupposes that a family is
// registered under the letter F.
const Familia& F()
{
    return *familia(QLatin1Char('F'));
}

// For numeric literals known to parse: the result of deTexto is dereferenced unchecked. The
// decimal separator is a dot here ("1.2", "-3.25"), unlike the comma used in the texts of the
// screen fields.
Decimal dec(const char* t)
{
    return *Decimal::deTexto(QLatin1String(t));
}

// ---------------------------------------------------------------------------------------------
// Rules without a database

TEST(ValvulaRegras, NormasNaOrdemDosCodigos)
{
    // Each character selects one norm and the list follows the order of the characters: "152"
    // gives 1 = ISO PN 6, 5 = ANSI B16.5 150# RF, 2 = ISO PN 10. Characters that stand for no norm
    // are skipped without an error, such as the x in "7x3" and the 0 in "6540".
    const struct {
        const char* codigos;
        QStringList itens;
    } casos[] = {
        {"152", {"ISO PN 6", "ANSI B16.5 150# RF", "ISO PN 10"}},
        {"", {}},
        {"7x3", {"ISO PN 25", "ISO PN 16"}},
        {"6540", {"ANSI B16.1 125# FF", "ANSI B16.5 150# RF", "ISO PN 20"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(valvula::normas(QLatin1String(c.codigos)), c.itens) << c.codigos;
}

TEST(ValvulaRegras, NormaEClasseDeCadaItem)
{
    // In each of these items the class is the last two words and the norm is what stands before
    // them: one word for ISO, two for ANSI. A split at the first blank would therefore break the
    // two ANSI items.
    const struct {
        const char *item, *norma, *classe;
    } casos[] = {
        {"ISO PN 6", "ISO", "PN 6"},         {"ISO PN 10", "ISO", "PN 10"},
        {"ISO PN 16", "ISO", "PN 16"},       {"ISO PN 20", "ISO", "PN 20"},
        {"ANSI B16.5 150# RF", "ANSI B16.5", "150# RF"}, {"ANSI B16.1 125# FF", "ANSI B16.1", "125# FF"},
        {"ISO PN 25", "ISO", "PN 25"},
    };
    for (const auto& c : casos) {
        const auto n = valvula::normaClasse(QLatin1String(c.item));
        // Has to be an ASSERT: the result is dereferenced right below, so an item that is not
        // recognised must end the test here.
        ASSERT_TRUE(n) << c.item;
        EXPECT_EQ(n->norma, QLatin1String(c.norma));
        EXPECT_EQ(n->classe, QLatin1String(c.classe));
    }
    // A known class is not enough. "DIN PN 16" ends like a valid item, but the norm before it is
    // unknown, so there is no result rather than half of one.
    EXPECT_FALSE(valvula::normaClasse(QStringLiteral("DIN PN 16")));
    EXPECT_FALSE(valvula::normaClasse(QString()));
}

TEST(ValvulaRegras, TiposDeCorpoDosCodigos)
{
    // One character per body type, in the order given: 1 = WAFER, 4 = LUG, 6 = SECÇÃO U, 5 =
    // FLANGEADA, 2 = SEMI-LUG. The 3 in "136" names none and is dropped, so three codes give two
    // entries, and "37" gives an empty list.
    EXPECT_EQ(valvula::tiposCorpo(QStringLiteral("136")), (QStringList{"WAFER", U("SECÇÃO U")}));
    EXPECT_EQ(valvula::tiposCorpo(QStringLiteral("146")), (QStringList{"WAFER", "LUG", U("SECÇÃO U")}));
    EXPECT_EQ(valvula::tiposCorpo(QStringLiteral("52")), (QStringList{"FLANGEADA", "SEMI-LUG"}));
    EXPECT_TRUE(valvula::tiposCorpo(QString()).isEmpty());
    EXPECT_TRUE(valvula::tiposCorpo(QStringLiteral("37")).isEmpty());
}

TEST(ValvulaRegras, DesignacaoECodigoDaValvula)
{
    // The body code and the five combinations are separated by single blanks, but the size is
    // appended with no blank: "E" and "DN100" become "EDN100". The stored texts have this form, so
    // adding a blank would change them.
    EXPECT_EQ(valvula::designacao(QStringLiteral("WAFER"), {"A", "B", "C", "D", "E"}, QStringLiteral("DN100")),
              QStringLiteral("T1 A B C D EDN100"));
    // Empty combinations keep their blanks: "T4 " followed by four blanks and the size.
    EXPECT_EQ(valvula::designacao(QStringLiteral("LUG"), {"", "", "", "", ""}, QStringLiteral("DN100")),
              QStringLiteral("T4     DN100"));
    // An empty combination in the middle keeps its separators too: A, nothing, C gives two blanks
    // between A and C, and the two empty ones at the end give two more before the size.
    EXPECT_EQ(valvula::designacao(U("SECÇÃO U"), {"A", "", "C", "", ""}, QStringLiteral("DN80")),
              QStringLiteral("T6 A  C  DN80"));
    // With no body type both the code and the blank after it disappear, so the text starts with
    // the first combination.
    EXPECT_EQ(valvula::designacao(QString(), {"A", "B", "C", "D", "E"}, QStringLiteral("DN80")),
              QStringLiteral("A B C D EDN80"));

    // The names are matched exactly and with case: "lug" gives no code although "LUG" gives T4. An
    // unknown or empty name gives an empty code, not an error.
    const struct {
        const char *corpo, *codigo;
    } corpos[] = {{"WAFER", "T1"}, {"SEMI-LUG", "T2"}, {"LUG", "T4"}, {"FLANGEADA", "T5"}, {"SECÇÃO U", "T6"}, {"lug", ""}, {"", ""}};
    for (const auto& c : corpos)
        EXPECT_EQ(valvula::codigoCorpo(U(c.corpo)), QLatin1String(c.codigo)) << c.corpo;

    // The lookup key joins the body code with the combinations of body, shaft and disc, without
    // blanks. The seat is set to D here to show that it is left out: "T4" + "A" + "B" + "C", not
    // "T4ABCD". This is the form in which BOMBA_SYMIX.COMB_MATL holds it.
    EstadoLinha e;
    e.textos[QStringLiteral("cbTipo_Corpo")] = QStringLiteral("LUG");
    e.textos[QStringLiteral("cbComb_Matl_Corpo")] = QStringLiteral("A");
    e.textos[QStringLiteral("cbComb_Matl_Eixo")] = QStringLiteral("B");
    e.textos[QStringLiteral("cbComb_Matl_Disco")] = QStringLiteral("C");
    e.textos[QStringLiteral("cbComb_Matl_Sede")] = QStringLiteral("D");
    EXPECT_EQ(valvula::combinacaoCodigo(e), QStringLiteral("T4ABC"));
}

// Pins the static description of the screen. A control that is renamed, moved or added has to be
// changed here as well, because the names are also the keys of the state's texts and ticks and of
// the reactions.
TEST(ValvulaRegras, Descritor)
{
    const Descritor& d = F().descritor();
    EXPECT_EQ(F().itens(), 5);
    EXPECT_EQ(d.letra, QLatin1Char('F'));
    EXPECT_EQ(d.nomeForma, QStringLiteral("TfPropSimplesF"));
    EXPECT_EQ(d.nomePaginas, QStringLiteral("pcValvula"));
    EXPECT_EQ(d.botaoFatorDesc, QStringLiteral("Button1"));
    ASSERT_EQ(d.paginas.size(), 4u);

    QStringList paginas, nomes;
    // Holds pointers into the descriptor's own controls. The loops below iterate by reference for
    // that reason; iterating over copies would leave pointers to objects that are gone after each
    // pass.
    QHash<QString, const Controle*> porNome;
    for (const Pagina& p : d.paginas) {
        // Page name, title, first field and last field joined by slashes. The scope page has
        // neither a first nor a last field, which is why its expected text ends in two slashes.
        paginas << p.nome + QLatin1Char('/') + p.titulo + QLatin1Char('/') + p.primeiroCampo + QLatin1Char('/') + p.ultimoCampo;
        for (const Controle& c : p.controles) {
            nomes << c.nome;
            porNome.insert(c.nome, &c);
        }
    }
    EXPECT_EQ(paginas, (QStringList{"tsPerformance/Performance/cbLiquido_Bombear/eObs1",
                                    "tsMateriais/Materiais/cbComb_Matl_Corpo/eMatl_Contra",
                                    "tsConstrutivos/Construtivos/eFlange_Succao_Diam_Hor/eObs10",
                                    "tsEscopo/Escopo de Fornecimento//"}));
    // Every control once, in tab order.
    EXPECT_EQ(nomes, (QStringList{"cbLiquido_Bombear", "ePeso_Especifico", "eTemperatura_Operacao", "eViscosidade", "eObs1",
                                  "cbComb_Matl_Corpo", "eMatl_Corpo_Hor", "cbComb_Matl_Eixo", "eMatl_Eixo_Hor",
                                  "cbComb_Matl_Disco", "eMatl_Disco", "cbComb_Matl_Sede", "eMatl_Sede", "cbComb_Matl_Contra",
                                  "eMatl_Contra", "eFlange_Succao_Diam_Hor", "cbNorma", "eFlange_Succao_Norma_Hor",
                                  "eFlange_Succao_Classe_Hor", "cbTipo_Corpo", "eObs10", "ePressao_Max_Descarga",
                                  "cbxValvula", "cbxAtuador", "cbAtuaTipo", "cbxDesenhos", "cbxTestes", "cbAtuaDet",
                                  "cbxCaixa", "cbCaixaComp1", "cbCaixaComp2", "cbCaixaComp3", "cbCaixaComp4"}));
    // A repeated name would silently replace the earlier entry in porNome, so uniqueness is
    // checked on the list, by comparing its length with that of a set made from it.
    EXPECT_EQ(QSet<QString>(nomes.begin(), nomes.end()).size(), nomes.size());

    // From here on the controls are fetched by name and dereferenced. QHash::value gives a null
    // pointer for an absent key, so the names used must be ones the descriptor declares.
    const Controle& norma = *porNome.value("cbNorma");
    EXPECT_EQ(norma.tipo, TipoControle::ComboLista);
    // The norms keep the order of the catalogue codes while the body types are flagged as sorted.
    // The flag does not change the list in the state, which stays in code order:
    // LinhaNovaDoCatalogo expects WAFER before LUG for DN80.
    EXPECT_FALSE(norma.ordenado);
    EXPECT_TRUE(norma.temReacao);
    const Controle& corpo = *porNome.value("cbTipo_Corpo");
    EXPECT_EQ(corpo.tipo, TipoControle::ComboLista);
    EXPECT_TRUE(corpo.ordenado);
    EXPECT_TRUE(corpo.temReacao);
    EXPECT_TRUE(porNome.value("cbLiquido_Bombear")->ordenado);
    EXPECT_EQ(porNome.value("ePeso_Especifico")->nomeUnidade, QStringLiteral("lblPE1"));
    EXPECT_EQ(porNome.value("ePeso_Especifico")->unidade, QStringLiteral("kg/dm3"));
    // This is the fixed disabling of the descriptor. It is separate from
    // EstadoLinha::desabilitados, which holds what the reactions disable and is empty on a new
    // line even though these controls are already disabled.
    for (const char* n : {"eFlange_Succao_Norma_Hor", "eFlange_Succao_Classe_Hor", "ePressao_Max_Descarga", "cbxValvula"})
        EXPECT_TRUE(porNome.value(n)->fixoDesabilitado) << n;
    for (const char* n : {"cbComb_Matl_Corpo", "cbComb_Matl_Eixo", "cbComb_Matl_Disco", "cbComb_Matl_Sede", "cbComb_Matl_Contra",
                          "cbxAtuador", "cbxCaixa", "cbxDesenhos", "cbxTestes"})
        EXPECT_TRUE(porNome.value(n)->temReacao) << n;
    // The valve box is disabled for good and comes ticked on a new line, so there is no change for
    // it to react to.
    EXPECT_FALSE(porNome.value("cbxValvula")->temReacao);
    EXPECT_EQ(porNome.value("cbAtuaTipo")->itens,
              (QStringList{"ALAVANCA MANUAL", "REDUTOR ENGRENAGEM", U("PNEUMÁT.SIMPLES AÇÃO"), U("PNEUMÁT.DUPLA AÇÃO"),
                           U("ELÉTRICO")}));
    EXPECT_EQ(porNome.value("cbAtuaDet")->itens,
              (QStringList{"LIGA LEVE", "FOFO NODULAR", "MANUAL", U("+AT. EMERGÊNCIA MAN.")}));
    // The longest fixed items, such as "PNEUMÁT.SIMPLES AÇÃO", fill the 20 characters exactly, so
    // a longer item would not fit the field. The save itself accepts more:
    // ValoresLongosEComMaisCasasReabremEGravamIgual stores 25 characters in cbAtuaDet.
    for (const char* n : {"cbAtuaTipo", "cbAtuaDet", "cbCaixaComp1", "cbCaixaComp2", "cbCaixaComp3", "cbCaixaComp4"}) {
        EXPECT_EQ(porNome.value(n)->maxLen, 20) << n;
        EXPECT_FALSE(porNome.value(n)->ordenado) << n;
    }
    EXPECT_EQ(porNome.value("cbCaixaComp4")->itens,
              (QStringList{U("DETEC. POSIÇÃO/PROX"), U("DETEC. POSIÇÃO ELÉT."), "POSICIONADOR", U("SOLENÓIDES")}));
}

// ---------------------------------------------------------------------------------------------
// On a database

const QString kNum = QStringLiteral("412SE00077");
const QString kVer = QStringLiteral("0");
// Differs from the name of the demo series, so the rows that catalogo() inserts do not mix with
// those that SerieDemo reads.
const QString kSerie = QStringLiteral("VALV-TESTE");
const propostas::Autor& kAdmin = teste::kAdministrador;

// Gives each test a proposal without lines and a small catalogue, on the backend named by the test
// parameter. The tests write through F().grava and then read the tables back with the helpers
// below, so what they compare is what was stored and not what the state still holds in memory.
class FamiliaValvula : public teste::TesteBanco {
protected:
    // Constructed without being opened. SetUp opens it once the availability check has passed and
    // GetParam() has given the backend.
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d() const { return banco.db(); }

    void SetUp() override
    {
        // Returning from SetUp does not in itself keep googletest from running the test body, so
        // each TEST_P of this fixture repeats the check before touching the database.
        if (!bancoDisponivel())
            return;
        // The database must be open before catalogo() and the insert below, since both work
        // through d().
        banco.abre(GetParam());
        catalogo();
        // Status RE is one in which lines can be saved; RecusasNadaGravam changes it to EM to get
        // a refusal. The charges 0.05, 0.01 and 0.1 add up to the 16% that the expected totals of
        // the tests are built on.
        db::exec(d(),
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, MOEDA, QUANTIDADE_ITENS, "
                 "NOME_PADRAO_UNITARIO, PERCENTO_EMBALAGEM, PERCENTO_FRETE, PERCENTO_ENCARGOS_FINAN, PERCENTO_COMISSAO, "
                 "PERCENTO_OUTROS, QTD_BOMBAS_PROPOSTA, QTD_BOMBAS_ABERTO, VALOR_TOTAL_PROPOSTA, VALOR_TOTAL_ALTERNATIVA, "
                 "VALOR_ABERTO, VALOR_TOTAL_SOBRESSALENTES, VALOR_TOTAL_SOBRESS_ALTERN) "
                 "VALUES (?, ?, 'RE', '1', 'R$', 8, 'SI', 0.05, 0.01, 0, 0.1, 0, 0, 0, 0, 0, 0, 0, 0)",
                 {kNum, kVer});
    }

    // A valve series of the test's own: DN100 allows norms 1, 5, 2 and bodies 1, 3, 6; DN80 bodies
    // 1, 4, 6. Each part has its combinations; a piece of a pump ("ROTOR") is not a valve part.
    void catalogo()
    {
        // The same three flags that SerieDemo expects of the demo series: data sheet F, no curve,
        // simplified selection.
        db::exec(d(), "INSERT INTO MODELO_BOMBAS (MODELO, TIPO_DATASHEET, COM_CURVA, SELECAO_SIMPLIFICADA) VALUES (?, 'F', 'N', 'S')",
                 {kSerie});
        // The two code columns feed valvula::normas and valvula::tiposCorpo. With '136' the body
        // list has just two entries, because the 3 names no type. The pressure is a whole number
        // here and 10.5 for DN80, so that both "16" and "10,5" are seen on the screen.
        db::exec(d(),
                 "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, FLANGE_DESCARGA_DN2, FLANGE_DESCARGA_NORMA_CON, CARCACA_TIPO, "
                 "PRESSAO_MAX_DESCARGA) VALUES (?, 'DN100', '100', '152', '136', 16)",
                 {kSerie});
        db::exec(d(),
                 "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, FLANGE_DESCARGA_DN2, FLANGE_DESCARGA_NORMA_CON, CARCACA_TIPO, "
                 "PRESSAO_MAX_DESCARGA) VALUES (?, 'DN80', '80', '', '146', 10.5)",
                 {kSerie});
        // The letters overlap on purpose. B exists for body and shaft with different materials,
        // and C exists for the disc but not for the body, so a lookup that ignored the part would
        // show up as a wrong material or a wrong list entry.
        const struct {
            const char *comb, *peca, *material;
        } materiais[] = {
            {"A", "CORPO", "FERRO NODULAR"}, {"B", "CORPO", "AÇO WCB"},    {"B", "EIXO", "INOX 420"},
            {"C", "DISCO", "INOX CF8M"},     {"D", "SEDE", "EPDM"},        {"E", "CONTRA-SEDE", "FENOLITE"},
            {"X", "ROTOR", "BRONZE"},
        };
        for (const auto& m : materiais)
            db::exec(d(), "INSERT INTO MATERIAIS (MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL) VALUES (?, ?, ?, ?)",
                     {kSerie, QLatin1String(m.comb), QLatin1String(m.peca), U(m.material)});
        // Two item codes for one combination, the higher one inserted first and with another
        // price. A lookup that took the first row it met could return 99 instead of the 1234.5 of
        // VT-1.
        db::exec(d(), "INSERT INTO BOMBA_SYMIX (MODELO, TAMANHO, COMB_MATL, COD_SYMIX_BOMBA) VALUES (?, 'DN100', 'T6ABC', 'VT-9')",
                 {kSerie});
        db::exec(d(), "INSERT INTO BOMBA_SYMIX (MODELO, TAMANHO, COMB_MATL, COD_SYMIX_BOMBA) VALUES (?, 'DN100', 'T6ABC', 'VT-1')",
                 {kSerie});
        db::exec(d(), "INSERT INTO ACESSORIOS (COD_SYMIX, PRECO_UNITARIO_FPK) VALUES ('VT-1', 1234.5)");
        db::exec(d(), "INSERT INTO ACESSORIOS (COD_SYMIX, PRECO_UNITARIO_FPK) VALUES ('VT-9', 99)");
    }

    CabecalhoLinha cabecalho(int linha = 1, const QString& tamanho = QStringLiteral("DN100")) const
    {
        CabecalhoLinha c;
        c.numero = kNum;
        c.versao = kVer;
        c.linha = linha;
        c.tag = QStringLiteral("XV-101");
        // The quantity is text, as typed in the header, and is checked when saving: "1,5" is
        // refused by RecusasNadaGravam.
        c.qtdBombas = QStringLiteral("2");
        c.modelo = kSerie;
        c.tamanho = tamanho;
        c.padraoUnitario = QStringLiteral("SI");
        c.tipoDatasheet = QStringLiteral("F");
        c.letraEditor = QLatin1Char('F');
        // Read from the database when the header is built, so it is a snapshot. A header made
        // before a save still says that the line does not exist; the tests that reopen a line call
        // cabecalho() again after grava.
        c.linhaExiste = db::first(d(), "SELECT 1 FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                       "LINHA_PROPOSTA = ?",
                                  {kNum, kVer, linha})
                            .has_value();
        return c;
    }

    // A filled-in valve: every field, every box, every sheet row priced.
    EstadoLinha preenchida(int linha = 1) const
    {
        EstadoLinha e = F().nova(d(), cabecalho(linha));
        // Mimics the user: first the value goes into the state, then the reaction runs and reads
        // it from there. In the opposite order the reaction would work on the old value.
        auto muda = [&](const char* controle, const QString& valor) {
            e.textos[QLatin1String(controle)] = valor;
            F().reage(d(), e, QLatin1String(controle));
        };
        // These texts go straight into the state, without a reaction.
        e.textos["cbLiquido_Bombear"] = U("ÁGUA BRUTA");
        e.textos["ePeso_Especifico"] = QStringLiteral("1,02");
        e.textos["eTemperatura_Operacao"] = QStringLiteral("35");
        e.textos["eViscosidade"] = QStringLiteral("1");
        e.textos["eObs1"] = U("Válvula de bloqueio");
        muda("cbComb_Matl_Corpo", QStringLiteral("A"));
        muda("cbComb_Matl_Eixo", QStringLiteral("B"));
        muda("cbComb_Matl_Disco", QStringLiteral("C"));
        muda("cbComb_Matl_Sede", QStringLiteral("D"));
        muda("cbComb_Matl_Contra", QStringLiteral("E"));
        muda("cbNorma", QStringLiteral("ANSI B16.5 150# RF"));
        // Must come after the five combinations. The designation in eObs10 is built when the body
        // type is chosen and is not rebuilt later, so choosing it first would give "T6     DN100"
        // instead of "T6 A B C D EDN100".
        muda("cbTipo_Corpo", U("SECÇÃO U"));
        // Setting the tick alone is not enough: it is the reaction that gives the sheet row its
        // description and its quantity of 2.
        e.marcas["cbxAtuador"] = true;
        F().reage(d(), e, "cbxAtuador");
        e.textos["cbAtuaTipo"] = QStringLiteral("ALAVANCA MANUAL");
        e.textos["cbAtuaDet"] = QStringLiteral("LIGA LEVE");
        e.marcas["cbxCaixa"] = true;
        F().reage(d(), e, "cbxCaixa");
        for (int i = 1; i <= 4; ++i)
            e.textos[QStringLiteral("cbCaixaComp%1").arg(i)] = QStringLiteral("COMP %1").arg(i);
        for (const char* c : {"cbxDesenhos", "cbxTestes"}) {
            e.marcas[QLatin1String(c)] = true;
            F().reage(d(), e, QLatin1String(c));
        }
        // Indexed like the sheet: valve, actuator, box, drawings, tests. The comma in "250,5" is
        // changed to a dot before parsing, as deTexto is given dots throughout these tests.
        const char* valores[] = {"1000", "250,5", "80", "40", "120"};
        for (int i = 0; i < 5; ++i) {
            e.planilha.itens[std::size_t(i)].valor = *Decimal::deTexto(QString::fromLatin1(valores[i]).replace(',', '.'));
            e.planilha.itens[std::size_t(i)].fator = dec("1.2");
        }
        // Only the actuator has a discount, so its net price is 250.5 x 1.2 x 0.9 = 270.54 while
        // the other rows are simply price x 1.2.
        e.planilha.itens[1].desconto = dec("0.1");
        e.planilha.arredondamento = dec("-3.25");
        return e;
    }

    std::optional<QSqlRecord> linhaProposta(int linha = 1) const
    {
        return db::first(d(), "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                         {kNum, kVer, linha});
    }
    std::optional<QSqlRecord> horizontal(int linha = 1) const
    {
        return db::first(d(), "SELECT * FROM HORIZONTAL WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                         {kNum, kVer, linha});
    }
    std::optional<QSqlRecord> escopo(const char* tipo, int linha = 1) const
    {
        return db::first(d(),
                         "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                         "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                         {kNum, kVer, linha, U(tipo)});
    }

    // Every row of the proposal in the line tables and its totals, as texts (DATA_LINHA aside).
    QStringList fotografia() const
    {
        // The basis of the "nothing was written" and "saved the same" checks: equal lists mean
        // equal rows. The filter is the proposal alone, so a line added, lost or changed shows, as
        // does a change of the totals in PROPOSTA.
        QStringList r;
        for (const char* tabela : {"PROPOSTA", "LINHA_PROPOSTA", "HORIZONTAL", "ACESSORIO_LIN_PROPOSTA"}) {
            // SQL promises no row order without ORDER BY, and a rewritten row may come back in
            // another place. Sorting by version, by line, or by line and kind makes two snapshots
            // comparable.
            QSqlQuery q = db::exec(d(), QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? ORDER BY ")
                                                .arg(QLatin1String(tabela)) +
                                            (QLatin1String(tabela) == QLatin1String("PROPOSTA")
                                                 ? QStringLiteral("VERSAO_PROPOSTA")
                                                 : QLatin1String(tabela) == QLatin1String("ACESSORIO_LIN_PROPOSTA")
                                                     ? QStringLiteral("LINHA_PROPOSTA, ACESSORIO_PARA_BOMBA")
                                                     : QStringLiteral("LINHA_PROPOSTA")),
                                   {kNum});
            while (q.next()) {
                const QSqlRecord rec = q.record();
                QStringList campos;
                // Column names are put in upper case because PostgreSQL folds unquoted names to
                // lower case. NULL gets a word of its own, so a column that goes from NULL to an
                // empty text counts as a change.
                for (int i = 0; i < rec.count(); ++i)
                    if (rec.fieldName(i).compare(QLatin1String("DATA_LINHA"), Qt::CaseInsensitive) != 0)
                        campos << rec.fieldName(i).toUpper() + QLatin1Char('=') +
                                      (rec.isNull(i) ? QStringLiteral("NULL") : campo(rec, rec.fieldName(i)));
                r << QLatin1String(tabela) + QLatin1Char(':') + campos.join(QLatin1Char('|'));
            }
        }
        return r;
    }
};

// A missing row gives a marker text, so it cannot be mistaken for a column that is there but
// empty.
QString txt(const std::optional<QSqlRecord>& r, const char* coluna)
{
    return r ? campo(*r, QLatin1String(coluna)) : QStringLiteral("<sem linha>");
}

double num(const std::optional<QSqlRecord>& r, const char* coluna)
{
    return r ? r->value(QLatin1String(coluna)).toDouble() : -1;
}

// One sheet row as quantity|description|upk|value|factor|discount, for example
// "2|ATUADOR|0|250.5|1.2|0.1". The texts go into a single arg() call, which replaces them all at
// once, so a percent sign in a description cannot be taken for a placeholder.
QString celula(const PlanilhaManual& p, int i)
{
    const ItemManual& it = p.itens.at(std::size_t(i));
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(it.quantidade.textoCurto(), it.descricao, it.upk.textoCurto(), it.valor.textoCurto(), it.fator.textoCurto(),
             it.desconto.textoCurto());
}

// Rows first, then the charges, the rounding and the total. For this family that makes 5 + 5 + 1 +
// 1 = 12 texts, the length of the list expected for a new line.
QStringList celulas(const PlanilhaManual& p)
{
    QStringList r;
    for (int i = 0; i < p.n(); ++i)
        r << celula(p, i);
    for (int i = 0; i < kEncargosManual; ++i)
        r << p.encargos[std::size_t(i)].textoCurto();
    r << p.arredondamento.textoCurto() << p.total().textoCurto();
    return r;
}

TEST_P(FamiliaValvula, LinhaNovaDoCatalogo)
{
    if (!bancoDisponivel())
        return;
    const EstadoLinha e = F().nova(d(), cabecalho());
    EXPECT_EQ(e.listas.value("cbNorma"), (QStringList{"ISO PN 6", "ANSI B16.5 150# RF", "ISO PN 10"}));
    EXPECT_EQ(e.listas.value("cbTipo_Corpo"), (QStringList{"WAFER", U("SECÇÃO U")}));
    EXPECT_TRUE(e.texto("cbNorma").isEmpty());
    EXPECT_TRUE(e.texto("cbTipo_Corpo").isEmpty());
    // Each list holds the combinations of its own part only. X belongs to "ROTOR", which is no
    // valve part, so it appears in none of them.
    EXPECT_EQ(e.listas.value("cbComb_Matl_Corpo"), (QStringList{"A", "B"}));
    EXPECT_EQ(e.listas.value("cbComb_Matl_Eixo"), QStringList{"B"});
    EXPECT_EQ(e.listas.value("cbComb_Matl_Disco"), QStringList{"C"});
    EXPECT_EQ(e.listas.value("cbComb_Matl_Sede"), QStringList{"D"});
    EXPECT_EQ(e.listas.value("cbComb_Matl_Contra"), QStringList{"E"});
    for (const char* c : {"cbComb_Matl_Corpo", "eMatl_Corpo_Hor", "eObs10", "eFlange_Succao_Norma_Hor"})
        EXPECT_TRUE(e.texto(QLatin1String(c)).isEmpty()) << c;
    // The value is the one the catalogue keeps in FLANGE_DESCARGA_DN2, although the field is named
    // for the suction flange.
    EXPECT_EQ(e.texto("eFlange_Succao_Diam_Hor"), QStringLiteral("100"));
    EXPECT_EQ(e.texto("ePressao_Max_Descarga"), QStringLiteral("16"));
    // The state carries its own unit text, which differs from the static "kg/dm3" of the
    // descriptor.
    EXPECT_EQ(e.texto("lblPE1"), U("kgf/dm³"));
    EXPECT_FALSE(e.listas.value("cbLiquido_Bombear").isEmpty());
    EXPECT_TRUE(e.marcado("cbxValvula"));
    EXPECT_FALSE(e.marcado("cbxAtuador"));
    // Detail fields enabled whatever their box, until the box first changes.
    EXPECT_TRUE(e.desabilitados.isEmpty());
    // Tells whether the line has its row in HORIZONTAL; a line not yet saved has none.
    EXPECT_FALSE(e.familiaExiste);
    // Only the valve row, with the number of valves; the proposal's charges (as when reopened).
    EXPECT_EQ(celulas(e.planilha), (QStringList{"2|VALVULA|0|0|1|0", "0||0|0|1|0", "0||0|0|1|0", "0||0|0|1|0", "0||0|0|1|0",
                                                "0.05", "0.01", "0", "0.1", "0", "0", "0"}));

    // A size with other body types and no norm: bodies 1, 4, 6, an empty norm list.
    const EstadoLinha e80 = F().nova(d(), cabecalho(1, QStringLiteral("DN80")));
    EXPECT_EQ(e80.listas.value("cbTipo_Corpo"), (QStringList{"WAFER", "LUG", U("SECÇÃO U")}));
    EXPECT_TRUE(e80.listas.value("cbNorma").isEmpty());
    // Stored as 10.5 and shown with a decimal comma, unlike the sheet values, which celula()
    // prints with a dot.
    EXPECT_EQ(e80.texto("ePressao_Max_Descarga"), QStringLiteral("10,5"));
    // A size the catalogue lacks: empty lists and fields.
    const EstadoLinha sem = F().nova(d(), cabecalho(1, QStringLiteral("DN999")));
    EXPECT_TRUE(sem.listas.value("cbNorma").isEmpty());
    EXPECT_TRUE(sem.listas.value("cbTipo_Corpo").isEmpty());
    EXPECT_TRUE(sem.texto("eFlange_Succao_Diam_Hor").isEmpty());
}

TEST_P(FamiliaValvula, ReacoesDosCampos)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = F().nova(d(), cabecalho());
    // The last two cases pick letters that exist in the catalogue for another part: C is a disc
    // and X a "ROTOR". The lookup goes by part and combination together, so both find nothing and
    // the material is emptied.
    const struct {
        const char *combo, *valor, *edit, *material;
    } materiais[] = {
        {"cbComb_Matl_Corpo", "B", "eMatl_Corpo_Hor", "AÇO WCB"}, {"cbComb_Matl_Eixo", "B", "eMatl_Eixo_Hor", "INOX 420"},
        {"cbComb_Matl_Disco", "C", "eMatl_Disco", "INOX CF8M"},   {"cbComb_Matl_Sede", "D", "eMatl_Sede", "EPDM"},
        {"cbComb_Matl_Contra", "E", "eMatl_Contra", "FENOLITE"},  {"cbComb_Matl_Corpo", "C", "eMatl_Corpo_Hor", ""},
        {"cbComb_Matl_Disco", "X", "eMatl_Disco", ""},
    };
    for (const auto& m : materiais) {
        // A previous text is planted so that an emptied field can be told from one the reaction
        // did not touch.
        e.textos[QLatin1String(m.edit)] = QStringLiteral("antes");
        e.textos[QLatin1String(m.combo)] = QLatin1String(m.valor);
        F().reage(d(), e, QLatin1String(m.combo));
        EXPECT_EQ(e.texto(QLatin1String(m.edit)), U(m.material)) << m.combo << " " << m.valor;
    }

    // The norm writes norm and class; a text that is no norm changes nothing.
    e.textos["cbNorma"] = QStringLiteral("ANSI B16.1 125# FF");
    F().reage(d(), e, "cbNorma");
    EXPECT_EQ(e.texto("eFlange_Succao_Norma_Hor"), QStringLiteral("ANSI B16.1"));
    EXPECT_EQ(e.texto("eFlange_Succao_Classe_Hor"), QStringLiteral("125# FF"));
    e.textos["cbNorma"] = QStringLiteral("DIN");
    F().reage(d(), e, "cbNorma");
    // "DIN" gives no norm and class, so the pair of the last valid choice stays; the fields are
    // not emptied as a material is.
    EXPECT_EQ(e.texto("eFlange_Succao_Norma_Hor"), QStringLiteral("ANSI B16.1"));

    // The body type builds the designation from the combinations and the header's size.
    for (const char* c : {"cbComb_Matl_Corpo", "cbComb_Matl_Eixo", "cbComb_Matl_Disco", "cbComb_Matl_Sede", "cbComb_Matl_Contra"})
        e.textos[QLatin1String(c)].clear();
    // The combinations were emptied just above because the material cases left letters in them.
    // With all five empty only the separators remain between code and size.
    e.textos["cbTipo_Corpo"] = QStringLiteral("LUG");
    F().reage(d(), e, "cbTipo_Corpo");
    EXPECT_EQ(e.texto("eObs10"), QStringLiteral("T4     DN100"));
    const char* combs[] = {"A", "B", "C", "D", "E"};
    int i = 0;
    for (const char* c : {"cbComb_Matl_Corpo", "cbComb_Matl_Eixo", "cbComb_Matl_Disco", "cbComb_Matl_Sede", "cbComb_Matl_Contra"})
        e.textos[QLatin1String(c)] = QLatin1String(combs[i++]);
    e.textos["cbTipo_Corpo"] = QStringLiteral("WAFER");
    F().reage(d(), e, "cbTipo_Corpo");
    EXPECT_EQ(e.texto("eObs10"), QStringLiteral("T1 A B C D EDN100"));
    // Not rebuilt when a combination changes afterwards.
    e.textos["cbComb_Matl_Corpo"] = QStringLiteral("B");
    // The reaction of a combination updates its material only. The designation still shows the A
    // that was chosen when the body type was picked.
    F().reage(d(), e, "cbComb_Matl_Corpo");
    EXPECT_EQ(e.texto("eObs10"), QStringLiteral("T1 A B C D EDN100"));
}

TEST_P(FamiliaValvula, CaixasELinhasDaPlanilha)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = F().nova(d(), cabecalho());
    // Sets the tick and then runs the reaction of that box, as a click would.
    auto clica = [&](const char* caixa, bool v) {
        e.marcas[QLatin1String(caixa)] = v;
        F().reage(d(), e, QLatin1String(caixa));
    };
    // Drawings take 1, the others the number of valves.
    clica("cbxDesenhos", true);
    EXPECT_EQ(celula(e.planilha, 3), QStringLiteral("1|DESENHOS|0|0|1|0"));
    clica("cbxTestes", true);
    EXPECT_EQ(celula(e.planilha, 4), QStringLiteral("2|TESTES E ENSAIOS|0|0|1|0"));
    clica("cbxCaixa", true);
    EXPECT_EQ(celula(e.planilha, 2), QStringLiteral("2|CAIXA BELSIVAN|0|0|1|0"));

    // Ticking enables the actuator's fields; unticking empties and disables them and the row,
    // which keeps its price for when it comes back with the number of valves, not a typed 3.
    clica("cbxAtuador", true);
    e.textos["cbAtuaTipo"] = QStringLiteral("ELÉTRICO");
    e.textos["cbAtuaDet"] = QStringLiteral("MANUAL");
    // Stands for a quantity and a price typed by hand. They are treated differently: the quantity
    // is set again on every tick, while the price outlasts the untick.
    e.planilha.itens[1].quantidade = Decimal(3);
    e.planilha.itens[1].valor = Decimal(500);
    clica("cbxAtuador", false);
    EXPECT_TRUE(e.texto("cbAtuaTipo").isEmpty());
    EXPECT_TRUE(e.texto("cbAtuaDet").isEmpty());
    EXPECT_TRUE(e.desabilitados.contains("cbAtuaTipo"));
    EXPECT_TRUE(e.desabilitados.contains("cbAtuaDet"));
    // Unticked: quantity 0 and no description, but the 500 is still in the row. With quantity 0 it
    // adds nothing to the total.
    EXPECT_EQ(celula(e.planilha, 1), QStringLiteral("0||0|500|1|0"));
    clica("cbxAtuador", true);
    EXPECT_FALSE(e.desabilitados.contains("cbAtuaTipo"));
    EXPECT_EQ(celula(e.planilha, 1), QStringLiteral("2|ATUADOR|0|500|1|0"));

    e.textos["cbCaixaComp3"] = QStringLiteral("POSICIONADOR");
    clica("cbxCaixa", false);
    // Covers all the detail fields of the box, those that were empty already included: disabling
    // does not depend on whether a field had a text.
    for (const QString& c : valvula::detalhesCaixa()) {
        EXPECT_TRUE(e.texto(c).isEmpty()) << c.toStdString();
        EXPECT_TRUE(e.desabilitados.contains(c)) << c.toStdString();
    }
    EXPECT_EQ(celula(e.planilha, 2), QStringLiteral("0||0|0|1|0"));
    clica("cbxDesenhos", false);
    EXPECT_EQ(celula(e.planilha, 3), QStringLiteral("0||0|0|1|0"));

    // Entering the page "Preços" brings the rows up to date; the valve row stays in use.
    e.planilha.itens[0].quantidade = Decimal();
    e.planilha.itens[0].descricao.clear();
    // This name is a page and not a control of the descriptor; reage accepts it as well. The valve
    // row, blanked above, gets its description back and the quantity 2 from the header.
    F().reage(d(), e, "TabSheet5");
    EXPECT_EQ(celula(e.planilha, 0), QStringLiteral("2|VALVULA|0|0|1|0"));
}

TEST_P(FamiliaValvula, PesquisaDoPrecoDaValvula)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = F().nova(d(), cabecalho());
    e.textos["cbTipo_Corpo"] = U("SECÇÃO U");
    e.textos["cbComb_Matl_Corpo"] = QStringLiteral("A");
    e.textos["cbComb_Matl_Eixo"] = QStringLiteral("B");
    e.textos["cbComb_Matl_Disco"] = QStringLiteral("C");
    e.textos["cbComb_Matl_Sede"] = QStringLiteral("D");
    e.planilha.itens[1].upk = Decimal(7);
    // The key is "T6" + "A" + "B" + "C"; the seat D plays no part. It matches VT-9 and VT-1. The
    // lowest code wins, not the lowest price, so the result is 1234.5 and not 99.
    F().pesquisaUPK(d(), e);
    // Code "T6ABC": of its two rows the lowest code; the other rows are not looked up.
    EXPECT_EQ(e.planilha.itens[0].upk, dec("1234.5"));
    EXPECT_EQ(e.planilha.itens[1].upk, Decimal(7));

    // No code for the combination: the cell keeps what it held.
    e.textos["cbTipo_Corpo"] = QStringLiteral("WAFER");
    F().pesquisaUPK(d(), e);
    EXPECT_EQ(e.planilha.itens[0].upk, dec("1234.5"));
}

TEST_P(FamiliaValvula, GravaLinhaNova)
{
    if (!bancoDisponivel())
        return;
    const EstadoLinha e = preenchida();
    F().grava(d(), kAdmin, e);

    const auto l = linhaProposta();
    // Fatal on purpose, since the pointer is used further down without another check.
    ASSERT_TRUE(l);
    EXPECT_EQ(txt(l, "TIPO_DATASHEET"), QStringLiteral("F"));
    EXPECT_EQ(txt(l, "TIPO_SELECAO"), QStringLiteral("S"));
    EXPECT_EQ(txt(l, "TIPO_LINHA_PROPOSTA"), QStringLiteral("B"));
    EXPECT_EQ(num(l, "LINHA_REF_ALTERN"), 0);
    EXPECT_EQ(txt(l, "TAG"), QStringLiteral("XV-101"));
    EXPECT_EQ(num(l, "QTD_BOMBAS"), 2);
    EXPECT_EQ(txt(l, "MODELO"), kSerie);
    EXPECT_EQ(txt(l, "TAMANHO"), QStringLiteral("DN100"));
    // The line row gets a fixed "XX" here. The five chosen combinations are stored in HORIZONTAL,
    // checked below.
    EXPECT_EQ(txt(l, "COMB_MATLS"), QStringLiteral("XX"));
    EXPECT_EQ(txt(l, "LIQUIDO_BOMBEAR"), U("ÁGUA BRUTA"));
    EXPECT_DOUBLE_EQ(num(l, "PESO_ESPECIFICO"), 1.02);
    EXPECT_DOUBLE_EQ(num(l, "TEMPERATURA_OPERACAO"), 35);
    EXPECT_DOUBLE_EQ(num(l, "VISCOSIDADE"), 1);
    EXPECT_EQ(txt(l, "VISCOSIDADE_UNIDADE"), QStringLiteral("cSt"));
    EXPECT_EQ(num(l, "VAZAO_NOMINAL"), 0);
    EXPECT_EQ(num(l, "ALTURA_MANOMETRICA_TOTAL"), 0);
    EXPECT_TRUE(l->isNull("NPSH_DISPONIVEL"));
    EXPECT_TRUE(l->isNull("FREQUENCIA"));
    EXPECT_TRUE(l->isNull("ROTACAO_NOMINAL"));
    EXPECT_EQ(txt(l, "OBS1"), U("Válvula de bloqueio"));
    EXPECT_EQ(txt(l, "OBS10"), QStringLiteral("T6 A B C D EDN100"));
    EXPECT_DOUBLE_EQ(num(l, "VALOR_ARREDONDAMENTO"), -3.25);
    // Sheet: 2 x 1200 + 2 x 270,54 + 2 x 96 + 1 x 48 + 2 x 144 = 3469,08; the proposal's charges
    // 16% = 555,0528; rounding -3,25: 4020,8828, the line's total to the cent 4020,88, unit price
    // 2010,44.
    EXPECT_EQ(e.planilha.total(), dec("4020.88"));
    // The two columns are easily confused. VALOR_UNITARIO holds the total of the line, 4020.88,
    // and VALOR_UNIT_LIN_PROPOSTA the price of one valve, 4020.88 / 2 = 2010.44.
    EXPECT_DOUBLE_EQ(num(l, "VALOR_UNITARIO"), 4020.88);
    EXPECT_DOUBLE_EQ(num(l, "VALOR_UNIT_LIN_PROPOSTA"), 2010.44);
    EXPECT_FALSE(txt(l, "DATA_LINHA").isEmpty());

    const auto h = horizontal();
    ASSERT_TRUE(h);
    // The valve data live in columns named for pump parts. The disc material is in MATL_ROTOR_HOR,
    // seat and counter-seat in the wear ring columns, the five combinations A to E in the columns
    // from MATL_LUVA_PROTETORA_EIXO_HOR to FLANGE_DESCARGA_NORMA_HOR, and the body type in
    // GAXETA_MAT_HOR. Loading must follow the same mapping, or stored lines reopen with mixed-up
    // fields.
    const struct {
        const char *coluna, *valor;
    } colunas[] = {
        {"TIPO_DATASHEET", "F"},
        {"MATL_CORPO_HOR", "FERRO NODULAR"},
        {"MATL_EIXO_HOR", "INOX 420"},
        {"MATL_ROTOR_HOR", "INOX CF8M"},
        {"MATL_ANEL_DESGASTE_CORPO_HOR", "EPDM"},
        {"MATL_ANEL_DESGASTE_ROTOR_HOR", "FENOLITE"},
        {"MATL_LUVA_PROTETORA_EIXO_HOR", "A"},
        {"MATL_SOBREPOSTA_HOR", "B"},
        {"FLANGE_SUCCAO_POSICAO_HOR", "C"},
        {"FLANGE_DESCARGA_DIAM_HOR", "D"},
        {"FLANGE_DESCARGA_NORMA_HOR", "E"},
        {"FLANGE_SUCCAO_DIAM_HOR", "100"},
        {"FLANGE_SUCCAO_NORMA_HOR", "ANSI B16.5"},
        {"FLANGE_SUCCAO_CLASSE_HOR", "150# RF"},
        {"GAXETA_MAT_HOR", "SECÇÃO U"},
    };
    for (const auto& c : colunas)
        EXPECT_EQ(txt(h, c.coluna), U(c.valor)) << c.coluna;
    for (const char* c : {"VEDACAO_GAXETA_HOR", "FLANGE_DESCARGA_CLASSE_HOR", "FLANGE_DESCARGA_POSICAO_HOR"})
        EXPECT_TRUE(h->isNull(QLatin1String(c))) << c;

    // The five scope rows: kind, description, quantity, price, factor, discount, attributes.
    const struct {
        // The kind is the key of the row and has no accent; the stored description is a text of
        // its own. The sheet cell says "VALVULA" while the row stores "VÁLVULA", and the box has
        // the kind "CAIXA" but the description "CAIXA BELSIVAN".
        const char *tipo, *descricao;
        double qtd, valor, fator, desconto;
        QStringList ca;
    } linhas[] = {
        {"VALVULA", "VÁLVULA", 2, 1000, 1.2, 0, {}},
        {"ATUADOR", "ATUADOR", 2, 250.5, 1.2, 0.1, {"ALAVANCA MANUAL", "LIGA LEVE"}},
        {"CAIXA", "CAIXA BELSIVAN", 2, 80, 1.2, 0, {"COMP 1", "COMP 2", "COMP 3", "COMP 4"}},
        {"DESENHOS", "DESENHOS", 1, 40, 1.2, 0, {}},
        {"TESTES E ENSAIOS", "TESTES E ENSAIOS", 2, 120, 1.2, 0, {}},
    };
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 5);
    for (const auto& s : linhas) {
        const auto r = escopo(s.tipo);
        ASSERT_TRUE(r) << s.tipo;
        EXPECT_EQ(txt(r, "TIPO_DATASHEET"), QStringLiteral("F")) << s.tipo;
        EXPECT_EQ(txt(r, "DESCRICAO"), QString::fromUtf8(s.descricao)) << s.tipo;
        EXPECT_DOUBLE_EQ(num(r, "QUANTIDADE"), s.qtd) << s.tipo;
        EXPECT_DOUBLE_EQ(num(r, "VALOR_UNITARIO"), s.valor) << s.tipo;
        EXPECT_DOUBLE_EQ(num(r, "FATOR"), s.fator) << s.tipo;
        EXPECT_DOUBLE_EQ(num(r, "PERC_DESCONTO"), s.desconto) << s.tipo;
        // Checks all fifteen attribute columns, not just the filled ones. QStringList::value gives
        // an empty text past the end of the list, so CA3 to CA15 of the actuator must be empty.
        for (int i = 1; i <= 15; ++i)
            EXPECT_EQ(txt(r, QStringLiteral("CA%1").arg(i).toLatin1().constData()), s.ca.value(i - 1)) << s.tipo << " CA" << i;
        EXPECT_TRUE(txt(r, "CODIGO_SYMIX").isEmpty()) << s.tipo;
    }
    // The proposal totals.
    EXPECT_NEAR(db::scalar(d(), "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(),
                4020.88, 0.005);
    EXPECT_EQ(db::scalar(d(), "SELECT QTD_BOMBAS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toInt(), 2);
}

// Texts without the empty ones: an empty field and one never written show the same.
QHash<QString, QString> semVazios(QHash<QString, QString> t)
{
    // Works on its own copy, as the parameter is passed by value; the state of the caller keeps
    // its empty entries.
    t.removeIf([](const QHash<QString, QString>::iterator it) { return it.value().isEmpty(); });
    return t;
}

TEST_P(FamiliaValvula, ReabreIgualEGravaDeNovoAsMesmasLinhas)
{
    if (!bancoDisponivel())
        return;
    const EstadoLinha e = preenchida();
    F().grava(d(), kAdmin, e);

    // Built after the save, so linhaExiste is true and the line can be loaded.
    const CabecalhoLinha cab = cabecalho();
    ASSERT_TRUE(cab.linhaExiste);
    const EstadoLinha r = F().carrega(d(), cab);
    EXPECT_TRUE(r.familiaExiste);
    // Every field as saved, but the norm choice, which is not kept (its norm and class are).
    QHash<QString, QString> esperados = e.textos;
    // Emptied instead of expected: no column holds the choice itself. The norm and the class it
    // wrote are in columns of their own and do come back.
    esperados["cbNorma"].clear();
    // A number typed with a decimal comma comes back as the stored number.
    esperados["ePeso_Especifico"] = QStringLiteral("1,02");
    EXPECT_EQ(semVazios(r.textos), semVazios(esperados));
    EXPECT_EQ(r.marcas, e.marcas);
    EXPECT_EQ(r.listas, e.listas);
    EXPECT_EQ(r.desabilitados, e.desabilitados);
    // A stored line shows the proposal's charges instead of a new line's; every other cell as
    // saved, the rounding value included.
    PlanilhaManual p = e.planilha;
    // In the order of the sheet: packing, freight, financial charges, commission, others. These
    // are the percentages that SetUp put into the proposal.
    p.encargos = {dec("0.05"), dec("0.01"), Decimal(), dec("0.1"), Decimal()};
    EXPECT_EQ(celulas(r.planilha), celulas(p));

    // Saved unchanged, reopened: every field and cell again; saved again: the same rows, each once.
    F().grava(d(), kAdmin, r);
    // Taken after the second save, so it describes a line that was saved from a loaded state. The
    // two saves that follow must reproduce it exactly, which shows that loading and saving lose
    // nothing and add no rows.
    const QStringList antes = fotografia();
    const EstadoLinha r2 = F().carrega(d(), cab);
    // Compared without semVazios: both states come from a load, so even the set of empty entries
    // must be the same.
    EXPECT_EQ(r2.textos, r.textos);
    EXPECT_EQ(r2.marcas, r.marcas);
    EXPECT_EQ(r2.desabilitados, r.desabilitados);
    EXPECT_EQ(celulas(r2.planilha), celulas(r.planilha));
    F().grava(d(), kAdmin, r2);
    EXPECT_EQ(fotografia(), antes);
    F().grava(d(), kAdmin, r2);
    EXPECT_EQ(fotografia(), antes);
    EXPECT_DOUBLE_EQ(num(linhaProposta(), "VALOR_ARREDONDAMENTO"), -3.25);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum}), 1);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 1);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 5);
}

TEST_P(FamiliaValvula, GravadaDeNovoGuardaADataDaPrimeiraGravacao)
{
    if (!bancoDisponivel())
        return;
    F().grava(d(), kAdmin, preenchida());
    // Moves the stored date into the past, because two saves on the same day could not show
    // whether the second one had replaced it.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET DATA_LINHA = ? WHERE NUM_PROPOSTA = ?", {QDate(2023, 2, 1), kNum});
    F().grava(d(), kAdmin, F().carrega(d(), cabecalho()));
    EXPECT_EQ(linhaProposta()->value(QStringLiteral("DATA_LINHA")).toDate(), QDate(2023, 2, 1));
}

TEST_P(FamiliaValvula, ValoresLongosEComMaisCasasReabremEGravamIgual)
{
    if (!bancoDisponivel())
        return;
    EstadoLinha e = preenchida();
    // The values are longer or finer than the usual ones, so a cut text or a number rounded on its
    // way to the database or back would show. They have to return in the typed form, decimal comma
    // included.
    e.textos["cbLiquido_Bombear"] = U("ÁGUA BRUTA COM AREIA E SILTE FINO");
    e.textos["ePeso_Especifico"] = QStringLiteral("1,0234567");
    e.textos["eTemperatura_Operacao"] = QStringLiteral("35,125");
    e.textos["eObs1"] = U("Válvula de bloqueio da adutora norte");
    e.textos["cbAtuaDet"] = QStringLiteral("REDUTOR COM VOLANTE 600MM");
    e.planilha.itens[0].valor = dec("1000.123457");
    // Each of the five differs from the percentage that SetUp stored. Getting them back shows that
    // the save kept the edited charges and did not fall back on the initial ones.
    e.planilha.encargos = {dec("0.0325"), dec("0.015"), dec("0.02"), Decimal(), dec("0.005")};
    F().grava(d(), kAdmin, e);
    const QStringList antes = fotografia();

    const EstadoLinha r = F().carrega(d(), cabecalho());
    for (const char* c : {"cbLiquido_Bombear", "ePeso_Especifico", "eTemperatura_Operacao", "eObs1", "cbAtuaDet"})
        EXPECT_EQ(r.texto(QLatin1String(c)), e.texto(QLatin1String(c))) << c;
    EXPECT_EQ(r.planilha.encargos, e.planilha.encargos);
    EXPECT_EQ(r.planilha.total(), e.planilha.total());
    F().grava(d(), kAdmin, r);
    EXPECT_EQ(fotografia(), antes);
}

TEST_P(FamiliaValvula, LinhaGravadaComValoresForaDoCatalogo)
{
    if (!bancoDisponivel())
        return;
    F().grava(d(), kAdmin, preenchida());
    // Rows of two boxes gone; a stored body type and a shaft combination the catalogue does not
    // list; a liquid that is not in the list.
    db::exec(d(), "DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE ACESSORIO_PARA_BOMBA IN ('CAIXA', 'DESENHOS')");
    db::exec(d(), "UPDATE HORIZONTAL SET GAXETA_MAT_HOR = 'BORBOLETA', MATL_SOBREPOSTA_HOR = 'Z' WHERE NUM_PROPOSTA = ?", {kNum});
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET LIQUIDO_BOMBEAR = 'SALMOURA' WHERE NUM_PROPOSTA = ?", {kNum});

    const EstadoLinha r = F().carrega(d(), cabecalho());
    // A stored choice that its list lacks comes back empty for body type and combination, while
    // the liquid accepts free text and keeps "SALMOURA".
    EXPECT_TRUE(r.texto("cbTipo_Corpo").isEmpty());
    EXPECT_TRUE(r.texto("cbComb_Matl_Eixo").isEmpty());
    // The material has its own column and is read from there. Loading does not run the reaction of
    // the combination, which would have emptied it for the unknown Z.
    EXPECT_EQ(r.texto("eMatl_Eixo_Hor"), QStringLiteral("INOX 420"));
    EXPECT_EQ(r.texto("cbComb_Matl_Corpo"), QStringLiteral("A"));
    EXPECT_EQ(r.texto("cbLiquido_Bombear"), QStringLiteral("SALMOURA"));
    // Read back as stored and not rebuilt, so the T6 stays although the body type is now empty.
    EXPECT_EQ(r.texto("eObs10"), QStringLiteral("T6 A B C D EDN100"));
    EXPECT_EQ(r.texto("eFlange_Succao_Norma_Hor"), QStringLiteral("ANSI B16.5"));
    EXPECT_EQ(r.texto("eFlange_Succao_Classe_Hor"), QStringLiteral("150# RF"));
    EXPECT_TRUE(r.texto("cbNorma").isEmpty());
    // The ticks are not stored as such: a box is ticked when its row exists in
    // ACESSORIO_LIN_PROPOSTA. The actuator and test rows are still there, the two deleted ones are
    // not.
    EXPECT_TRUE(r.marcado("cbxAtuador"));
    EXPECT_FALSE(r.marcado("cbxCaixa"));
    EXPECT_FALSE(r.marcado("cbxDesenhos"));
    EXPECT_TRUE(r.marcado("cbxTestes"));
    // The box that has no row keeps its fields enabled and empty until it changes.
    EXPECT_TRUE(r.texto("cbCaixaComp1").isEmpty());
    EXPECT_FALSE(r.desabilitados.contains("cbCaixaComp1"));
    EXPECT_EQ(celula(r.planilha, 2), QStringLiteral("0||0|0|1|0"));
    EXPECT_EQ(celula(r.planilha, 3), QStringLiteral("0||0|0|1|0"));
    EXPECT_EQ(celula(r.planilha, 1), QStringLiteral("2|ATUADOR|0|250.5|1.2|0.1"));

    // A line without its family row: empty family fields, the row inserted by the next save.
    db::exec(d(), "DELETE FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {kNum});
    // The line itself still exists, so it loads. eObs10 comes from LINHA_PROPOSTA and survives;
    // the materials were in the deleted row and are empty.
    EstadoLinha s = F().carrega(d(), cabecalho());
    EXPECT_FALSE(s.familiaExiste);
    EXPECT_TRUE(s.texto("eMatl_Corpo_Hor").isEmpty());
    EXPECT_EQ(s.texto("eObs10"), QStringLiteral("T6 A B C D EDN100"));
    s.textos["eMatl_Corpo_Hor"] = QStringLiteral("FERRO");
    F().grava(d(), kAdmin, s);
    EXPECT_EQ(txt(horizontal(), "MATL_CORPO_HOR"), QStringLiteral("FERRO"));
    EXPECT_EQ(txt(horizontal(), "FLANGE_SUCCAO_DIAM_HOR"), QString()); // none typed: none stored

    // A damaged rounding value is refused, not read as 0.
    db::exec(d(), banco.config().isServer() ? "UPDATE LINHA_PROPOSTA SET VALOR_ARREDONDAMENTO = 'NaN' WHERE NUM_PROPOSTA = ?"
                                            : "UPDATE LINHA_PROPOSTA SET VALOR_ARREDONDAMENTO = 'x' WHERE NUM_PROPOSTA = ?",
             {kNum});
    // The value is damaged in a way each backend lets through: SQLite stores a text in a numeric
    // column, whereas PostgreSQL refuses 'x' but takes NaN for a numeric. Either way the load must
    // throw, as a silent 0 would change the price at the next save.
    EXPECT_THROW(F().carrega(d(), cabecalho()), db::DataError);
}

TEST_P(FamiliaValvula, RecusasNadaGravam)
{
    if (!bancoDisponivel())
        return;
    // At this point the proposal has no lines, so any row left by a refused save would differ from
    // this snapshot.
    const QStringList antes = fotografia();
    const struct {
        const char* caso;
        // Spoils one thing in an otherwise complete line, so the refusal can only come from that
        // change.
        std::function<void(EstadoLinha&)> muda;
        // Name of the control the exception must point to. It may lie outside the descriptor:
        // header errors name header controls such as "cbModelo", and a valve quantity of zero
        // names the price panel "plPrecos".
        const char* campo;
    } casos[] = {
        {"temperatura", [](EstadoLinha& e) { e.textos["eTemperatura_Operacao"] = QStringLiteral("35 C"); }, "eTemperatura_Operacao"},
        {"peso", [](EstadoLinha& e) { e.textos["ePeso_Especifico"] = QStringLiteral("nan"); }, "ePeso_Especifico"},
        {"viscosidade", [](EstadoLinha& e) { e.textos["eViscosidade"] = QStringLiteral("1,2,3"); }, "eViscosidade"},
        {"A1 zero", [](EstadoLinha& e) { e.planilha.itens[0].quantidade = Decimal(); }, "plPrecos"},
        {"sem modelo", [](EstadoLinha& e) { e.cab.modelo.clear(); }, "cbModelo"},
        {"quantidade", [](EstadoLinha& e) { e.cab.qtdBombas = QStringLiteral("1,5"); }, "eQtd_Bombas"},
        {"alternativa", [](EstadoLinha& e) {
             // An alternative line must refer to another line, and 0 is no line number.
             e.cab.alternativa = true;
             e.cab.refAltern = QStringLiteral("0");
         },
         "eLinha_Ref_Altern"},
        {"material longo", [](EstadoLinha& e) { e.textos["eMatl_Disco"] = QString(31, QLatin1Char('X')); }, "eMatl_Disco"},
        {"combinação longa", [](EstadoLinha& e) { e.textos["cbComb_Matl_Sede"] = QString(11, QLatin1Char('D')); },
         "cbComb_Matl_Sede"},
        {"diâmetro longo", [](EstadoLinha& e) { e.textos["eFlange_Succao_Diam_Hor"] = QStringLiteral("DN 100 (4 pol)"); },
         "eFlange_Succao_Diam_Hor"},
    };
    for (const auto& c : casos) {
        // A fresh state for each case; changes left over from the case before could cause the
        // refusal in its place.
        EstadoLinha e = preenchida();
        c.muda(e);
        try {
            F().grava(d(), kAdmin, e);
            // Reached only when the save goes through. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.caso << ": gravou";
        } catch (const EntradaInvalida& x) {
            EXPECT_EQ(x.campo, QLatin1String(c.campo)) << c.caso;
        }
        EXPECT_EQ(fotografia(), antes) << c.caso;
    }
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);

    // A proposal no longer registered.
    db::exec(d(), "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kNum});
    // A new snapshot is needed because the status just changed is part of the PROPOSTA row; the
    // earlier one would no longer match.
    const QStringList emitida = fotografia();
    EXPECT_THROW(F().grava(d(), kAdmin, preenchida()), propostas::AlteracaoRecusada);
    EXPECT_EQ(fotografia(), emitida);
}

// A failure half-way through a save (the third scope row, or the family row) leaves every table
// and the proposal totals as they were.
TEST_P(FamiliaValvula, FalhaNoTerceiroEscopoDesfazTudo)
{
    if (!bancoDisponivel())
        return;
    // One good line goes in first, so the rollback has to preserve real rows and totals and not
    // just empty tables.
    F().grava(d(), kAdmin, preenchida(1));
    const QStringList antes = fotografia();
    // From here the database rejects the CAIXA row. Line row, valve and actuator can be written
    // before it, which is the half-done work that has to be undone.
    teste::recusaAcessorio(banco, QStringLiteral("CAIXA"));
    EXPECT_THROW(F().grava(d(), kAdmin, preenchida(2)), db::DbError);
    EXPECT_EQ(fotografia(), antes);
    // The stored line changed and saved again, the box's row too: nothing of the change is kept
    // either.
    EstadoLinha e = F().carrega(d(), cabecalho(1));
    e.textos["eObs1"] = QStringLiteral("mudada");
    // The valve row comes before the rejected one, so without a rollback its new price would stay
    // in the table.
    e.planilha.itens[0].valor = Decimal(5);
    e.planilha.itens[2].valor = Decimal(7);
    EXPECT_THROW(F().grava(d(), kAdmin, e), db::DbError);
    EXPECT_EQ(fotografia(), antes);
}

TEST_P(FamiliaValvula, FalhaNaLinhaDaFamiliaDesfazTudo)
{
    if (!bancoDisponivel())
        return;
    F().grava(d(), kAdmin, preenchida(1));
    const QStringList antes = fotografia();
    teste::recusa(banco, QStringLiteral("HORIZONTAL"), QStringLiteral("INSERT"));
    EXPECT_THROW(F().grava(d(), kAdmin, preenchida(2)), db::DbError);
    EXPECT_EQ(fotografia(), antes);
}

TEST_P(FamiliaValvula, ExclusaoRecusadaDesfazTudo)
{
    if (!bancoDisponivel())
        return;
    F().grava(d(), kAdmin, preenchida(1));
    F().grava(d(), kAdmin, preenchida(2));
    const QStringList antes = fotografia();
    teste::recusa(banco, QStringLiteral("HORIZONTAL"), QStringLiteral("DELETE"));
    // retrataLinha is read right before the deletion, so what is passed describes the line as
    // stored. The error then comes from the rejected DELETE, which DbError confirms, and not from
    // a line that had changed meanwhile.
    EXPECT_THROW(excluiLinhaManual(d(), kAdmin, kNum, kVer, 2, retrataLinha(d(), kNum, kVer, 2)), db::DbError);
    EXPECT_EQ(fotografia(), antes);
}

TEST_P(FamiliaValvula, ExclusaoLimpaALinha)
{
    if (!bancoDisponivel())
        return;
    F().grava(d(), kAdmin, preenchida(1));
    F().grava(d(), kAdmin, preenchida(2));
    excluiLinhaManual(d(), kAdmin, kNum, kVer, 2, retrataLinha(d(), kNum, kVer, 2));
    for (const char* t : {"LINHA_PROPOSTA", "HORIZONTAL", "ACESSORIO_LIN_PROPOSTA"})
        EXPECT_EQ(conta(d(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2").arg(QLatin1String(t)),
                        {kNum}),
                  0)
            << t;
    EXPECT_NEAR(db::scalar(d(), "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}).toDouble(),
                4020.88, 0.005);
}

// The demo valve series: offered to manual lines, its norms and body types by size, its parts'
// combinations, its item codes, dimensions and weight; a line of it priced by the lookup.
TEST_P(FamiliaValvula, SerieDemo)
{
    if (!bancoDisponivel())
        return;
    // This series is not inserted by the fixture; it has to be in the database as BancoTeste opens
    // it.
    const QString serie = QStringLiteral("WQB-BORBOLETA");
    const auto m = db::first(d(), "SELECT * FROM MODELO_BOMBAS WHERE MODELO = ?", {serie});
    ASSERT_TRUE(m);
    EXPECT_EQ(txt(m, "TIPO_DATASHEET"), QStringLiteral("F"));
    EXPECT_EQ(txt(m, "COM_CURVA"), QStringLiteral("N"));
    EXPECT_EQ(txt(m, "SELECAO_SIMPLIFICADA"), QStringLiteral("S"));
    // All three sizes share the norm codes, while the body codes split them two to one, as the
    // next two counts show.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO = ? AND FLANGE_DESCARGA_NORMA_CON = '152'", {serie}), 3);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO = ? AND CARCACA_TIPO = '146'", {serie}), 2);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO = ? AND CARCACA_TIPO = '136'", {serie}), 1);
    for (const char* peca : {"CORPO", "EIXO", "DISCO", "SEDE", "CONTRA-SEDE"})
        EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM MATERIAIS WHERE MODELO = ? AND NOME_PECA = ?", {serie, QLatin1String(peca)}), 2)
            << peca;
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = ? AND COMB_MATL = 'T4ABC'", {serie}), 2);
    // Counts the item codes without a positive price. It must be 0, otherwise the lookup could
    // find a code and still have no price to give.
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM BOMBA_SYMIX b WHERE b.MODELO = ? AND NOT EXISTS (SELECT 1 FROM ACESSORIOS a "
                         "WHERE a.COD_SYMIX = b.COD_SYMIX_BOMBA AND a.PRECO_UNITARIO_FPK > 0)",
                    {serie}),
              0);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM DIM_BOMBA_DETALHE WHERE MODELO = ? AND TAMANHO = 'DN100' AND COMPLEMENTO = '4'",
                    {serie}),
              18);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM DIM_BOMBA_DETALHE WHERE MODELO = ? AND DIM_BOMBA_A LIKE 'ISO%'", {serie}), 1);
    // campo() renders the number with a decimal comma, hence "14,5".
    EXPECT_EQ(txt(db::first(d(), "SELECT PESO_OUTROS FROM DIM_BOMBA WHERE MODELO = ? AND TAMANHO = 'DN100' AND COMPLEMENTO = '4'",
                            {serie}),
                  "PESO_OUTROS"),
              QStringLiteral("14,5"));

    // Usable in the editor: the lists of a size, the designation and the price of "LUG" A B C.
    CabecalhoLinha c = cabecalho();
    // Only the model changes; the size stays DN100, which the demo series also has.
    c.modelo = serie;
    EstadoLinha e = F().nova(d(), c);
    EXPECT_EQ(e.listas.value("cbNorma"), (QStringList{"ISO PN 6", "ANSI B16.5 150# RF", "ISO PN 10"}));
    EXPECT_EQ(e.listas.value("cbTipo_Corpo"), (QStringList{"WAFER", "LUG", U("SECÇÃO U")}));
    EXPECT_EQ(e.texto("eFlange_Succao_Diam_Hor"), QStringLiteral("100"));
    const char* combs[] = {"A", "B", "C", "D", "E"};
    int i = 0;
    // partes() goes through body, shaft, disc, seat and counter-seat in that order, so the letters
    // A to E land where the expected designation has them. Each reaction must find a material,
    // which ties the demo combinations to the parts of the editor.
    for (const valvula::Parte& p : valvula::partes()) {
        e.textos[QLatin1String(p.combo)] = QLatin1String(combs[i++]);
        F().reage(d(), e, QLatin1String(p.combo));
        EXPECT_FALSE(e.texto(QLatin1String(p.edit)).isEmpty()) << p.edit;
    }
    e.textos["cbTipo_Corpo"] = QStringLiteral("LUG");
    F().reage(d(), e, "cbTipo_Corpo");
    EXPECT_EQ(e.texto("eObs10"), QStringLiteral("T4 A B C D EDN100"));
    F().pesquisaUPK(d(), e);
    // The expected price is read from the item itself and not written out, so the test survives a
    // change of demo prices. What it fixes is the code: size 100 with the key "T4ABC".
    EXPECT_EQ(e.planilha.itens[0].upk,
              *Decimal::deDouble(db::scalar(d(), "SELECT PRECO_UNITARIO_FPK FROM ACESSORIOS WHERE COD_SYMIX = 'VB100T4ABC'").toDouble()));
    // Needed next to the comparison above, which two zeros would also satisfy.
    EXPECT_FALSE(e.planilha.itens[0].upk.ehZero());
}

// Every caption of the valve editor has its dictionary row.
TEST_P(FamiliaValvula, LegendasNoDicionario)
{
    if (!bancoDisponivel())
        return;
    // Gathers the title of the form, the page titles and the labels of the controls. Controls
    // without a label are left out, since they have no text to look up.
    QStringList textos{F().descritor().titulo};
    for (const Pagina& p : F().descritor().paginas) {
        textos << p.titulo;
        for (const Controle& c : p.controles)
            if (!c.rotulo.isEmpty())
                textos << c.rotulo;
    }
    // Collects all missing captions before failing, so one run names every row to be added to the
    // dictionary.
    QStringList faltam;
    for (const QString& t : textos)
        if (conta(d(), "SELECT COUNT(*) FROM DICIONARIO WHERE DIC_PORTUGUES = ?", {t}) == 0)
            faltam << t;
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join(", ").toStdString();
}

// Runs each TEST_P once for each entry of teste::backends(). googletest creates a new fixture
// object for every run, so each test has its own BancoTeste and the triggers or rows of one test
// do not carry over in that object to the next.
INSTANTIATE_TEST_SUITE_P(Bancos, FamiliaValvula, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
