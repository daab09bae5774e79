// The proposal follow-up sheet: ten lines a page in item order, the reissue banner by status, the
// class dots, the values (null totals, the alternative row, the currency before the number), the
// model and size of spare-parts lines, and the issue after printing (date and "RE" -> "EM" in one
// transaction that re-checks the user's rights; a failure changes nothing). On SQLite and (when
// configured) on PostgreSQL.
#include "db/Sql.h"
#include "documents/Fap.h"
#include "proposals/Alteracao.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"
#include "translation/Dicionario.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::documentos;
using teste::BancoTeste;

namespace {

// A fixed day passed to montaFap and emiteProposta, so the expected texts 07/05/2031 and
// 2031-05-07 hold whenever the tests run. It differs from the stored 2020-01-02, which makes a
// rewritten date visible.
const QDate kHoje(2031, 5, 7);
const ChaveProposta kChave{QStringLiteral("F100"), QStringLiteral("0")};
// Same number as kChave and another version: a query or update that filters by number alone would
// touch this proposal too, and the tests that look at it would fail.
const ChaveProposta kOutraVersao{QStringLiteral("F100"), QStringLiteral("1")};
// The identity translation: captions reach the page in the Portuguese they are written in.
const auto kPortugues = [](const QString& t) { return t; };

// A null pointer gives no value, which stands for a NULL total in the database. That is not the
// same as "0": the sheet drops the spare-parts caption for the first and prints a zero amount for
// the second.
std::optional<Decimal> dec(const char* t)
{
    return t ? Decimal::deTexto(QString::fromLatin1(t)) : std::nullopt;
}

// The client, contact, department and staff codes must match the rows that fixture inserts, or the
// header lookups come back empty. The spare-parts and alternative totals are left out of the
// column list, so the database tests run with those totals null.
void insereProposta(const QSqlDatabase& d, const ChaveProposta& k, const QString& status)
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, NOME_FANTASIA, NUM_SOLICITACAO_CLIENTE, "
             "CONTATO, DEPTO, COD_COORDENADOR, COD_ORCAMENTISTA, MOEDA, CLASSE_PROPOSTA, NOME_PROJETO, "
             "VALOR_TOTAL_PROPOSTA, DATA_PROPOSTA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {k.numero, k.versao, status, QStringLiteral("FAP CLIENTE"), QStringLiteral("RFQ-9"),
              QStringLiteral("Ana Souza"), QStringLiteral("COMPRAS"), QStringLiteral("901"), QStringLiteral("9011"),
              QStringLiteral("US$"), QStringLiteral("R"), QStringLiteral("ETA Norte"), 1234.5,
              QStringLiteral("2020-01-02")});
}

// The stored pump count follows from the item, item % 3 + 1: item 4 gives 2, item 6 gives 1. Item
// 4 alone has type "A". The defaults leave the link null, as on a spare-parts line tied to no
// other line.
void insereLinha(const QSqlDatabase& d, const ChaveProposta& k, int item, const QString& tipoDatasheet,
                 const QString& modelo, const QString& tamanho, const QVariant& vinculo = {},
                 const QString& obs9 = {}, const QString& obs10 = {})
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, QTD_BOMBAS, "
             "TIPO_LINHA_PROPOSTA, TIPO_DATASHEET, MODELO, TAMANHO, LINHA_VINCULO, OBS9, OBS10) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {k.numero, k.versao, item, item % 3 + 1, item == 4 ? QStringLiteral("A") : QStringLiteral("B"),
              tipoDatasheet, modelo, tamanho, vinculo, obs9, obs10});
}

// Version 0 (registered) with 23 lines written out of order: line 5 of several models and sizes,
// line 22 spare parts of line 2, line 23 spare parts tied to no line. Version 1 has one line.
void fixture(const QSqlDatabase& d)
{
    // Client, contact and department repeat the values of insereProposta. SemContatoNemPessoal
    // breaks this match by changing the contact of the proposal.
    db::exec(d,
             "INSERT INTO CONTATO (NOME_FANTASIA, CONTATO, DEPTO, CARGO, FONE, FAX, EMAIL) VALUES (?, ?, ?, ?, ?, ?, ?)",
             {QStringLiteral("FAP CLIENTE"), QStringLiteral("Ana Souza"), QStringLiteral("COMPRAS"),
              QStringLiteral("Compradora"), QStringLiteral("+55 13 5555-0001"), QStringLiteral("+55 13 5555-0002"),
              QStringLiteral("ana@cliente.example")});
    // Code 901 is a prefix of 9011, so a staff lookup that compared only part of the code could
    // confuse Paulo with Rita.
    const QString coord = QStringLiteral("INSERT INTO COORDENADOR (COD_COORDENADOR, NOME, SOBRENOME) VALUES (?, ?, ?)");
    db::exec(d, coord, {QStringLiteral("901"), QStringLiteral("Paulo"), QStringLiteral("Teixeira")});
    db::exec(d, coord, {QStringLiteral("9011"), QStringLiteral("Rita"), QStringLiteral("Moura")});
    insereProposta(d, kChave, QStringLiteral("RE"));
    insereProposta(d, kOutraVersao, QStringLiteral("RE"));
    // Written from 23 down to 1, so the order of insertion is the reverse of the item order the
    // sheet must show.
    for (int item = 23; item >= 1; --item) {
        // The two "VÁRIOS" texts are markers that modeloTamanhoFap replaces with OBS9 and OBS10,
        // where the real models and sizes are listed.
        if (item == 5)
            insereLinha(d, kChave, item, QStringLiteral("H"), QStringLiteral("VÁRIOS MODELOS"),
                        QStringLiteral("VÁRIOS TAMANHOS"), {}, QStringLiteral("ZOQ / WZT"),
                        QStringLiteral("32-160 / 50-200"));
        else if (item == 22)
            insereLinha(d, kChave, item, QStringLiteral("P"), QString(), QString(), QStringLiteral("2"));
        else if (item == 23)
            insereLinha(d, kChave, item, QStringLiteral("P"), QString(), QString());
        else
            insereLinha(d, kChave, item, QStringLiteral("H"), QStringLiteral("ZOQ"), QStringLiteral("50-200"));
    }
    // No line of version 0 has model VTZ, so finding it proves which version was read.
    insereLinha(d, kOutraVersao, 1, QStringLiteral("V"), QStringLiteral("VTZ"), QStringLiteral("250"));
}

// Reads one column as text, whichever database is in use; ten characters are just enough for a
// date such as 2031-05-07. The column name is pasted into the SQL because a placeholder cannot
// stand for an identifier, so pass only literals from the tests; the key is bound.
QString texto(const QSqlDatabase& d, const char* coluna, const ChaveProposta& k = kChave)
{
    return db::scalar(d,
                      QStringLiteral("SELECT CAST(%1 AS VARCHAR(10)) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                     "VERSAO_PROPOSTA = ?")
                          .arg(QString::fromLatin1(coluna)),
                      {k.numero, k.versao})
        .toString();
}

// A sheet of values given in code.
DadosFap dadosSimples()
{
    // One line is the least that gives a page, since montaFap returns an empty document without
    // lines. The other totals, the class and the project stay unset for each test to fill in.
    DadosFap d;
    d.chave = kChave;
    d.status = QStringLiteral("RE");
    d.moeda = QStringLiteral("US$");
    d.totalProposta = dec("1234.5");
    d.linhas.push_back(LinhaFap{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("H"),
                                QStringLiteral("ZOQ"), QStringLiteral("50-200"), {}, {}, {}});
    return d;
}

// For data that fit on one page. An ASSERT cannot be used in a function that returns a value, so a
// wrong page count is recorded by EXPECT and an empty page is returned instead of calling front()
// on an empty vector.
relatorio::Pagina primeiraPagina(const DadosFap& d)
{
    const relatorio::Documento doc = montaFap(d, kHoje, kPortugues);
    EXPECT_EQ(doc.paginas.size(), 1u);
    return doc.paginas.empty() ? relatorio::Pagina{} : doc.paginas.front();
}

} // namespace

// ------------------------------------------------------------------------------------------------
// Pure rules

TEST(FapRegras, FaixaPorStatus)
{
    // The last four rows must give no banner: registered, unknown, empty, and "em", which shows
    // that the status is compared with its case.
    const struct {
        const char* status;
        const char* faixa;
    } casos[] = {
        {"EM", "** REEMISSÃO ** (STATUS ATUAL: EMITIDA)"},       {"DE", "** REEMISSÃO ** (STATUS ATUAL: DECLINADA)"},
        {"CA", "** REEMISSÃO ** (STATUS ATUAL: CANCELADA)"},     {"GP", "** REEMISSÃO ** (STATUS ATUAL: GANHA PARCIAL)"},
        {"GT", "** REEMISSÃO ** (STATUS ATUAL: GANHA TOTAL)"},   {"PE", "** REEMISSÃO ** (STATUS ATUAL: PERDIDA)"},
        {"RE", ""}, {"XX", ""}, {"", ""}, {"em", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(faixaReemissao(QString::fromUtf8(c.status)), QString::fromUtf8(c.faixa)) << c.status;
        DadosFap d = dadosSimples();
        d.status = QString::fromUtf8(c.status);
        // A caption: on the page in the print language.
        const relatorio::Documento doc = montaFap(d, kHoje, [](const QString& t) { return t + QStringLiteral("#"); });
        ASSERT_EQ(doc.paginas.size(), 1u);
        const QString faixa = QString::fromUtf8(c.faixa);
        // The "#" added by the translator proves that the banner went through it. With no banner
        // the text must be wholly empty, so a lone "#" would fail. texto() also gives an empty
        // string for a name that is not on the page.
        EXPECT_EQ(doc.paginas[0].texto(QStringLiteral("qrlReemissao")), faixa.isEmpty() ? faixa : faixa + QLatin1Char('#'))
            << c.status;
    }
}

TEST(FapRegras, ValorComMoedaColada)
{
    const struct {
        const char* moeda;
        const char* valor;
        const char* esperado;
    } casos[] = {
        {"US$", "1234.5", "US$1.234,50       "},
        {"R$", "0", "R$0,00           "},
        {"R$", nullptr, "R$0,00           "},
        {"US$", "1234567.891", "US$1.234.567,89   "},
        {"EUR", "-5", "EUR-5,00          "},
        {"", "999999999999.99", "999.999.999.999,99"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(valorFap(QString::fromUtf8(c.moeda), dec(c.valor), 0), QString::fromUtf8(c.esperado)) << c.esperado;
    // Spanish as Portuguese; English with the decimal point and the thousands comma.
    EXPECT_EQ(valorFap(QStringLiteral("US$"), dec("1234567.891"), 1), QStringLiteral("US$1.234.567,89   "));
    // Language 2 changes only the separators; the padding to 15 stays, since "1,234,567.89" has 12
    // characters and gets 3 blanks.
    EXPECT_EQ(valorFap(QStringLiteral("US$"), dec("1234567.891"), 2), QStringLiteral("US$1,234,567.89   "));
    EXPECT_EQ(valorFap(QStringLiteral("EUR"), dec("-5"), 2), QStringLiteral("EUR-5.00          "));
}

TEST(FapRegras, PontoDaClasse)
{
    // The class decides both the dot and the field that takes the project name: class R puts it
    // beside the bid, class P beside the project, and the other classes print it nowhere.
    const struct {
        const char* classe;
        const char* ponto; // the one dot shown, or none
        const char* projetoConcorrencia;
        const char* projeto;
    } casos[] = {
        {"C", "PontoCompra", "", ""},
        {"R", "PontoConcorrencia", "ETA Norte", ""},
        {"P", "PontoProjeto", "", "ETA Norte"},
        {"E", "PontoEstimativa", "", ""},
        {"X", nullptr, "", ""},
        {"", nullptr, "", ""},
    };
    for (const auto& c : casos) {
        DadosFap d = dadosSimples();
        d.classe = QString::fromLatin1(c.classe);
        // Set for every class, so an empty project field in the table comes from the class and not
        // from a missing name.
        d.projeto = QStringLiteral("ETA Norte");
        const relatorio::Pagina p = primeiraPagina(d);
        for (const char* ponto : {"PontoCompra", "PontoConcorrencia", "PontoProjeto", "PontoEstimativa"}) {
            const relatorio::ItemPosto* i = p.procura(QString::fromLatin1(ponto));
            // The null check comes first because the classes "X" and "" have no dot. QByteArray
            // makes == compare the characters; two plain char pointers would compare addresses.
            const bool esperado = c.ponto && QByteArray(c.ponto) == ponto;
            EXPECT_EQ(i != nullptr, esperado) << c.classe << " " << ponto;
            if (i) {
                EXPECT_TRUE(i->preenchido);
                EXPECT_NEAR(i->largura, 2.4, 1e-9);
            }
        }
        // Every square is there, filled or not.
        for (const char* q : {"Compra", "Concorrencia", "Projeto", "Estimativa"})
            EXPECT_NE(p.procura(QString::fromLatin1(q)), nullptr) << q;
        EXPECT_EQ(p.texto(QStringLiteral("qrlProjetoConcorrencia")), QString::fromUtf8(c.projetoConcorrencia));
        EXPECT_EQ(p.texto(QStringLiteral("qrlNomeProjeto")), QString::fromUtf8(c.projeto));
    }
}

TEST(FapRegras, TotaisNulos)
{
    // A null spare-parts total hides its caption and value, while a zero prints "US$0,00". The
    // alternative row appears as soon as one of its two totals is not null, and the other then
    // counts as zero: 900 with null gives 900,00, and null with 75.5 gives 75,50. Each total is
    // the sum of its own row, as in 1000 + 250.25 = 1.250,25.
    const struct {
        const char *proposta, *sobressalentes, *alternativa, *sobressAltern;
        const char *bomba, *sobr, *total;         // basic row ("" none)
        const char *altBomba, *altSobr, *altTotal; // alternative row ("" none)
    } casos[] = {
        // No spare parts: neither caption nor value; the total is the proposal's.
        {"1234.5", nullptr, nullptr, nullptr, "US$1.234,50", "", "US$1.234,50", "", "", ""},
        {nullptr, nullptr, nullptr, nullptr, "US$0,00", "", "US$0,00", "", "", ""},
        {"1000", "250.25", nullptr, nullptr, "US$1.000,00", "US$250,25", "US$1.250,25", "", "", ""},
        {"1000", "0", "0", "0", "US$1.000,00", "US$0,00", "US$1.000,00", "US$0,00", "US$0,00", "US$0,00"},
        {"1000", nullptr, "900", nullptr, "US$1.000,00", "", "US$1.000,00", "US$900,00", "US$0,00", "US$900,00"},
        {"1000", nullptr, nullptr, "75.5", "US$1.000,00", "", "US$1.000,00", "US$0,00", "US$75,50", "US$75,50"},
    };
    for (const auto& c : casos) {
        DadosFap d = dadosSimples();
        d.totalProposta = dec(c.proposta);
        d.totalSobressalentes = dec(c.sobressalentes);
        d.totalAlternativa = dec(c.alternativa);
        d.totalSobressAltern = dec(c.sobressAltern);
        const relatorio::Pagina p = primeiraPagina(d);
        // Names the case by its expected values, because several rows share the same proposal
        // total.
        const std::string caso = std::string(c.bomba) + "/" + c.sobr + "/" + c.altBomba + "/" + c.altSobr;
        // The page texts are expected without the trailing blanks that valorFap returns.
        EXPECT_EQ(p.texto(QStringLiteral("qrlBombaBasica")), QString::fromUtf8(c.bomba)) << caso;
        EXPECT_EQ(p.texto(QStringLiteral("qrlSobressalentesBasica")), QString::fromUtf8(c.sobr)) << caso;
        // *c.sobr is the first character of the expected text, so it is zero just for "", the mark
        // of a value that is absent. The caption must come and go with its value.
        EXPECT_EQ(p.procura(QStringLiteral("qrlSobressalentesLegBasica")) != nullptr, *c.sobr != 0) << caso;
        EXPECT_EQ(p.texto(QStringLiteral("qrlTotalBasica")), QString::fromUtf8(c.total)) << caso;
        EXPECT_EQ(p.texto(QStringLiteral("qrlBombaAlternativa")), QString::fromUtf8(c.altBomba)) << caso;
        EXPECT_EQ(p.texto(QStringLiteral("qrlSobressalentesAlternativa")), QString::fromUtf8(c.altSobr)) << caso;
        EXPECT_EQ(p.texto(QStringLiteral("qrlTotalAlternativa")), QString::fromUtf8(c.altTotal)) << caso;
        // The four captions of the alternative row appear or vanish together, even when the pump
        // value shown is a null printed as zero.
        const bool alternativa = *c.altBomba != 0;
        for (const char* n : {"qrlTituloAlternativa", "qrlBombaLegAlternativa", "qrlSobressalentesLegAlternativa",
                              "qrlTotalLegAlternativa"})
            EXPECT_EQ(p.procura(QString::fromLatin1(n)) != nullptr, alternativa) << caso << " " << n;
        EXPECT_EQ(p.texto(QStringLiteral("qrlTituloBasica")), QStringLiteral("Proposta Básica"));
    }
}

TEST(FapRegras, ModeloETamanho)
{
    // Knows just the two captions these cases need and returns other texts unchanged. "do item" is
    // looked up without its number, which is added after translation: "of item" and "2" give "of
    // item 2".
    const auto ingles = [](const QString& t) {
        return t == QLatin1String("Sobressalentes") ? QStringLiteral("Spare Parts")
                                                     : t == QLatin1String("do item") ? QStringLiteral("of item") : t;
    };
    // A type "P" line prints the spare-parts caption whatever its model says, and its size tells
    // the linked item, or nothing without a link. On other types OBS9 replaces the model only
    // under the "VÁRIOS MODELOS" marker and OBS10 the size only under "VÁRIOS TAMANHOS"; each
    // works without the other, and "x" and "y" are ignored when the markers are absent.
    const struct {
        const char *tipo, *modelo, *tamanho, *vinculo, *obs9, *obs10;
        const char *esperadoModelo, *esperadoTamanho;
    } casos[] = {
        {"P", "", "", "2", "", "", "Spare Parts", "of item 2"},
        {"P", "ZOQ", "50-200", "", "", "", "Spare Parts", ""},
        {"H", "ZOQ", "50-200", "", "x", "y", "ZOQ", "50-200"},
        {"H", "VÁRIOS MODELOS", "50-200", "", "ZOQ / WZT", "", "ZOQ / WZT", "50-200"},
        {"V", "VTZ", "VÁRIOS TAMANHOS", "", "", "250 / 300", "VTZ", "250 / 300"},
    };
    for (const auto& c : casos) {
        LinhaFap l;
        l.tipoDatasheet = QString::fromUtf8(c.tipo);
        l.modelo = QString::fromUtf8(c.modelo);
        l.tamanho = QString::fromUtf8(c.tamanho);
        l.vinculo = QString::fromUtf8(c.vinculo);
        l.obs9 = QString::fromUtf8(c.obs9);
        l.obs10 = QString::fromUtf8(c.obs10);
        const ModeloTamanho mt = modeloTamanhoFap(l, ingles);
        EXPECT_EQ(mt.modelo, QString::fromUtf8(c.esperadoModelo)) << c.modelo;
        EXPECT_EQ(mt.tamanho, QString::fromUtf8(c.esperadoTamanho)) << c.modelo;
    }
}

// ------------------------------------------------------------------------------------------------
// On the databases

class Fap : public teste::TesteBanco {
protected:
    // Built unopened, because SetUp must first learn whether the database of this parameter is
    // available. It is declared before d so that d is destroyed first: Qt expects no QSqlDatabase
    // copy to be alive when a connection is removed.
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;

    void SetUp() override
    {
        // Leaves d as an invalid handle with no data behind it. The test bodies do not check for
        // this themselves.
        if (!bancoDisponivel())
            return;
        // The order matters: the handle is taken after the database is opened, and fixture needs
        // both.
        banco.abre(GetParam());
        d = banco.db();
        fixture(d);
    }
};

TEST_P(Fap, DezLinhasPorPaginaNaOrdemDosItens)
{
    const std::optional<DadosFap> dados = leDadosFap(d, kChave);
    ASSERT_TRUE(dados);
    const relatorio::Documento doc = montaFap(*dados, kHoje, kPortugues);
    // 23 lines at ten a page give pages of 10, 10 and 3. This is an ASSERT because the loop below
    // indexes the pages.
    ASSERT_EQ(doc.paginas.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        const relatorio::Pagina& pagina = doc.paginas[std::size_t(p)];
        EXPECT_EQ(pagina.papel, relatorio::Papel::Carta);
        for (int n = 1; n <= 10; ++n) {
            // Row names restart at 1 on each page while items run on: page index 2, row 3 is item
            // 23, and row 4 would be item 24, which does not exist and must be blank.
            const int item = p * 10 + n;
            const QString s = QString::number(n);
            EXPECT_EQ(pagina.texto(QStringLiteral("Item") + s), item <= 23 ? QString::number(item) : QString())
                << "page " << p + 1 << " row " << n;
            // A spare-parts line (22, 23) holds one set of parts, whatever its pumps column says.
            const QString quantidade = item >= 22 ? QStringLiteral("1 jogo") : QString::number(item % 3 + 1);
            // Item 7 prints 7 % 3 + 1 = 2 pumps. Item 22 has 2 stored as well, but prints "1
            // jogo".
            EXPECT_EQ(pagina.texto(QStringLiteral("Qtd") + s), item <= 23 ? quantidade : QString());
        }
        // The same banner (none for a registered proposal) and values on every page.
        EXPECT_EQ(pagina.texto(QStringLiteral("qrlReemissao")), QString());
        EXPECT_EQ(pagina.texto(QStringLiteral("qrlNumero")), QStringLiteral("F100"));
        EXPECT_EQ(pagina.texto(QStringLiteral("qrlBombaBasica")), QStringLiteral("US$1.234,50"));
    }
    const relatorio::Pagina& p1 = doc.paginas[0];
    EXPECT_EQ(p1.texto(QStringLiteral("Tipo4")), QStringLiteral("A"));
    EXPECT_EQ(p1.texto(QStringLiteral("Modelo5")), QStringLiteral("ZOQ / WZT"));
    EXPECT_EQ(p1.texto(QStringLiteral("Tamanho5")), QStringLiteral("32-160 / 50-200"));
    EXPECT_EQ(p1.texto(QStringLiteral("Modelo6")), QStringLiteral("ZOQ"));
    const relatorio::Pagina& p3 = doc.paginas[2];
    EXPECT_EQ(p3.texto(QStringLiteral("Modelo2")), QStringLiteral("Sobressalentes"));
    EXPECT_EQ(p3.texto(QStringLiteral("Tamanho2")), QStringLiteral("do item 2"));
    EXPECT_EQ(p3.texto(QStringLiteral("Modelo3")), QStringLiteral("Sobressalentes"));
    // Item 23 has no link, so its size cell is not placed at all; checking the text alone would
    // not tell this from an empty cell.
    EXPECT_EQ(p3.procura(QStringLiteral("Tamanho3")), nullptr);
    // The rows after the last item have no cells, so nothing is left over from the page before.
    for (int n = 4; n <= 10; ++n)
        for (const char* c : {"Item", "Tipo", "Qtd", "Modelo", "Tamanho"})
            EXPECT_EQ(p3.procura(QString::fromLatin1(c) + QString::number(n)), nullptr) << c << n;

    // The header of the version, its contact and staff.
    EXPECT_EQ(p1.texto(QStringLiteral("qrlVersao")), QStringLiteral("0"));
    // The sheet carries the day passed to montaFap, not the stored date of 2020-01-02.
    EXPECT_EQ(p1.texto(QStringLiteral("qrlData")), QStringLiteral("07/05/2031"));
    EXPECT_EQ(p1.texto(QStringLiteral("qrlCliente")), QStringLiteral("FAP CLIENTE"));
    EXPECT_EQ(p1.texto(QStringLiteral("qrlReferencia")), QStringLiteral("RFQ-9"));
    EXPECT_EQ(p1.texto(QStringLiteral("qrlContato")), QStringLiteral("Ana Souza"));
    // The position is found only in the contact record, so this text also proves that the contact
    // was matched.
    EXPECT_EQ(p1.texto(QStringLiteral("qrlDeptoCargo")), QStringLiteral("COMPRAS/Compradora"));
    EXPECT_EQ(p1.texto(QStringLiteral("qrlFone")), QStringLiteral("+55 13 5555-0001"));
    EXPECT_EQ(p1.texto(QStringLiteral("qrlFax")), QStringLiteral("+55 13 5555-0002"));
    EXPECT_EQ(p1.texto(QStringLiteral("qrlEmail")), QStringLiteral("ana@cliente.example"));
    // Coordinator and estimator appear by first name only, without the surname.
    EXPECT_EQ(p1.texto(QStringLiteral("qrlCoordenador")), QStringLiteral("Paulo"));
    EXPECT_EQ(p1.texto(QStringLiteral("qrlOrcamentista")), QStringLiteral("Rita"));
    EXPECT_EQ(p1.texto(QStringLiteral("qrlMoedaPedido")), QStringLiteral("US$"));
    EXPECT_EQ(p1.texto(QStringLiteral("qrlProjetoConcorrencia")), QStringLiteral("ETA Norte"));
    EXPECT_NE(p1.procura(QStringLiteral("PontoConcorrencia")), nullptr);
    // Null spare-parts and alternative totals.
    EXPECT_EQ(p1.procura(QStringLiteral("qrlSobressalentesLegBasica")), nullptr);
    EXPECT_EQ(p1.texto(QStringLiteral("qrlTotalBasica")), QStringLiteral("US$1.234,50"));
    EXPECT_EQ(p1.procura(QStringLiteral("qrlTituloAlternativa")), nullptr);

    // The other version reads only its own line.
    const std::optional<DadosFap> outra = leDadosFap(d, kOutraVersao);
    ASSERT_TRUE(outra);
    ASSERT_EQ(outra->linhas.size(), 1u);
    EXPECT_EQ(outra->linhas[0].modelo, QStringLiteral("VTZ"));
}

TEST_P(Fap, CaptionsEValoresTraduzidos)
{
    const std::optional<DadosFap> dados = leDadosFap(d, kChave);
    ASSERT_TRUE(dados);
    // The lambda below captures this pointer by value, so the dictionary lives as long as the
    // translation function does.
    const std::shared_ptr<const Dicionario> dic = Dicionario::le(d);
    const relatorio::Documento doc =
        montaFap(*dados, kHoje, [dic](const QString& t) { return dic->traduz(t, Idioma::Ingles); });
    ASSERT_EQ(doc.paginas.size(), 3u);
    // The third page is used because it holds a linked spare-parts line, and it shows that the
    // captions are translated beyond the first page.
    const relatorio::Pagina& p3 = doc.paginas[2];
    EXPECT_EQ(p3.texto(QStringLiteral("Modelo2")), QStringLiteral("Spare Parts"));
    EXPECT_EQ(p3.texto(QStringLiteral("Tamanho2")), QStringLiteral("of item 2"));
    EXPECT_EQ(p3.texto(QStringLiteral("qrlContatoLeg")), QStringLiteral("Contact:"));
    EXPECT_EQ(p3.texto(QStringLiteral("qrlTitulo")), QStringLiteral("PROPOSAL FOLLOW-UP SHEET (FAP)"));
    EXPECT_EQ(p3.texto(QStringLiteral("qrlResultado")), QStringLiteral("Final Result of the Proposal"));
}

TEST_P(Fap, SemContatoNemPessoal)
{
    // Three ways to find nobody: a contact with no record, a code with no staff member, and a null
    // code. The filter is on the number alone, so both versions change, but only version 0 is read
    // here.
    db::exec(d, "UPDATE PROPOSTA SET CONTATO = ?, COD_COORDENADOR = ?, COD_ORCAMENTISTA = NULL WHERE NUM_PROPOSTA = ?",
             {QStringLiteral("Ninguém"), QStringLiteral("777"), kChave.numero});
    const std::optional<DadosFap> dados = leDadosFap(d, kChave);
    ASSERT_TRUE(dados);
    // The proposal still holds department COMPRAS, yet only the slash remains: the department
    // shown depends on finding the contact record.
    EXPECT_EQ(dados->deptoCargo, QStringLiteral("/"));
    EXPECT_EQ(dados->fone, QString());
    EXPECT_EQ(dados->coordenador, QString());
    EXPECT_EQ(dados->orcamentista, QString());
    // The copy is cut to one line because primeiraPagina expects a single page and the 23 lines
    // would make three.
    EXPECT_EQ(primeiraPagina([&] {
                  DadosFap um = *dados;
                  um.linhas.resize(1);
                  return um;
              }())
                  .texto(QStringLiteral("qrlDeptoCargo")),
              QStringLiteral("/"));
}

TEST_P(Fap, VersaoInexistenteOuSemLinhas)
{
    // A version that does not exist gives no data at all; one without lines, below, gives its
    // header data but a document with no pages. Callers have to tell the two apart.
    EXPECT_FALSE(leDadosFap(d, {kChave.numero, QStringLiteral("7")}));
    db::exec(d, "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
             {kOutraVersao.numero, kOutraVersao.versao});
    const std::optional<DadosFap> vazia = leDadosFap(d, kOutraVersao);
    ASSERT_TRUE(vazia);
    EXPECT_TRUE(vazia->linhas.empty());
    EXPECT_TRUE(montaFap(*vazia, kHoje, kPortugues).vazio());
}

TEST_P(Fap, EmissaoPorStatus)
{
    // Only "RE" moves to "EM" and counts as a first issue. Any other status, even the unknown
    // "XX", is kept and reported as a reissue, while the date is rewritten in each case.
    const struct {
        const char* status;
        Emissao emissao;
        const char* depois;
    } casos[] = {
        {"RE", Emissao::Emitida, "EM"},   {"EM", Emissao::Reemitida, "EM"}, {"DE", Emissao::Reemitida, "DE"},
        {"GT", Emissao::Reemitida, "GT"}, {"XX", Emissao::Reemitida, "XX"},
    };
    for (const auto& c : casos) {
        // Filters by number alone on purpose: version 1 gets the same status and the old date, and
        // so serves as the control for the checks below. It also undoes the date written by the
        // previous case.
        db::exec(d, "UPDATE PROPOSTA SET STATUS = ?, DATA_PROPOSTA = ? WHERE NUM_PROPOSTA = ?",
                 {QString::fromLatin1(c.status), QStringLiteral("2020-01-02"), kChave.numero});
        EXPECT_EQ(emiteProposta(d, teste::kAdministrador, kChave, kHoje), c.emissao) << c.status;
        EXPECT_EQ(texto(d, "STATUS"), QString::fromLatin1(c.depois)) << c.status;
        EXPECT_EQ(texto(d, "DATA_PROPOSTA"), QStringLiteral("2031-05-07")) << c.status;
        // The other version stays as it was.
        EXPECT_EQ(texto(d, "STATUS", kOutraVersao), QString::fromLatin1(c.status));
        // Shows that the issue updates one version and not every row with the same number.
        EXPECT_EQ(texto(d, "DATA_PROPOSTA", kOutraVersao), QStringLiteral("2020-01-02"));
    }
}

TEST_P(Fap, ReimpressaoMostraAFaixa)
{
    // Data read after the issue carry "EM" and so the banner. For a first print without it, they
    // must be read before emiteProposta runs.
    ASSERT_EQ(emiteProposta(d, teste::kAdministrador, kChave, kHoje), Emissao::Emitida);
    const std::optional<DadosFap> dados = leDadosFap(d, kChave);
    ASSERT_TRUE(dados);
    const relatorio::Documento doc = montaFap(*dados, kHoje, kPortugues);
    ASSERT_EQ(doc.paginas.size(), 3u);
    for (const relatorio::Pagina& p : doc.paginas)
        EXPECT_EQ(p.texto(QStringLiteral("qrlReemissao")), QStringLiteral("** REEMISSÃO ** (STATUS ATUAL: EMITIDA)"));
}

TEST_P(Fap, FalhaNaEmissaoNaoMudaNada)
{
    // The database refuses the status change, after the date was written in the same transaction.
    QSqlQuery q(d);
    // PostgreSQL needs a function for the trigger to call, while SQLite takes the body inline. The
    // function body is itself a quoted string, hence the doubled quotes inside it.
    if (d.driverName() == QLatin1String("QPSQL")) {
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE FUNCTION recusa_status() RETURNS trigger AS "
                                          "'BEGIN RAISE EXCEPTION ''status recusado''; END' LANGUAGE plpgsql")));
        // UPDATE OF STATUS fires only for updates that name this column, so one that writes just
        // the date gets through and the failure comes in the middle of the transaction.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER recusa_status BEFORE UPDATE OF STATUS ON PROPOSTA "
                                          "FOR EACH ROW EXECUTE FUNCTION recusa_status()")));
    } else {
        // RAISE(ABORT) undoes only the failing statement and leaves the transaction open in
        // SQLite, so the earlier date is lost only if emiteProposta rolls back.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER recusa_status BEFORE UPDATE OF STATUS ON PROPOSTA "
                                          "BEGIN SELECT RAISE(ABORT, 'status recusado'); END")));
    }
    EXPECT_THROW(emiteProposta(d, teste::kAdministrador, kChave, kHoje), db::DbError);
    EXPECT_EQ(texto(d, "STATUS"), QStringLiteral("RE"));
    // The old date proves the rollback; the status alone would not, since the trigger refused that
    // change anyway.
    EXPECT_EQ(texto(d, "DATA_PROPOSTA"), QStringLiteral("2020-01-02"));
    // A transaction left open here would get in the way of the next issue on this connection.
    EXPECT_FALSE(db::emTransacao(d));
    // Once the refusal is gone the issue goes through on the same connection.
    ASSERT_TRUE(q.exec(d.driverName() == QLatin1String("QPSQL")
                           ? QStringLiteral("DROP TRIGGER recusa_status ON PROPOSTA")
                           : QStringLiteral("DROP TRIGGER recusa_status")));
    // Reported as a first issue, because the failed attempt left the status at "RE".
    EXPECT_EQ(emiteProposta(d, teste::kAdministrador, kChave, kHoje), Emissao::Emitida);
    EXPECT_EQ(texto(d, "STATUS"), QStringLiteral("EM"));
}

TEST_P(Fap, EmissaoRecusadaNaoMudaNada)
{
    // Role "C" is refused with code 30, as the coordinator of the proposal is 901. Role "X" is
    // refused even with code 901, so the matching code is not enough. The administrator has access
    // but asks for version 9, which gives the other reason.
    const struct {
        propostas::Autor autor;
        ChaveProposta chave;
        propostas::MotivoRecusa motivo;
    } casos[] = {
        {{QStringLiteral("Outro"), QStringLiteral("C"), QStringLiteral("30")}, kChave,
         propostas::MotivoRecusa::SemAcesso},
        {{QStringLiteral("Outro"), QStringLiteral("X"), QStringLiteral("901")}, kChave,
         propostas::MotivoRecusa::SemAcesso},
        {teste::kAdministrador, {kChave.numero, QStringLiteral("9")}, propostas::MotivoRecusa::PropostaInexistente},
    };
    for (const auto& c : casos) {
        // EXPECT_THROW would check only the type; the catch is needed to compare the reason. An
        // exception of another type is not caught here and fails the test.
        try {
            emiteProposta(d, c.autor, c.chave, kHoje);
            ADD_FAILURE() << "issued " << c.autor.cargo.toStdString();
        } catch (const propostas::AlteracaoRecusada& e) {
            EXPECT_EQ(e.motivo, c.motivo);
        }
        // Read from kChave in the third case too: asking for an unknown version must not alter the
        // one that exists.
        EXPECT_EQ(texto(d, "STATUS"), QStringLiteral("RE"));
        EXPECT_EQ(texto(d, "DATA_PROPOSTA"), QStringLiteral("2020-01-02"));
    }
    // The coordinator's own role reaches it.
    EXPECT_EQ(emiteProposta(d, {QStringLiteral("Paulo"), QStringLiteral("C"), QStringLiteral("901")}, kChave, kHoje),
              Emissao::Emitida);
}

// Runs each TEST_P once for every entry of teste::backends(), with nomeBanco supplying the name of
// each run.
INSTANTIATE_TEST_SUITE_P(Bancos, Fap, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
