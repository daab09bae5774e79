// Hit rates of a market segment over twelve months: the window and its period, the rows read (one
// query, the segment's clients, the class, no declined proposals, the window's own years), the
// content (detail amounts, sums, percentages) and the laid-out pages in the three print languages.
#include "db/Sql.h"
#include "reports/RapS.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vortiga;
using namespace vortiga::gerencial;

namespace {

// The text must parse as a Decimal, because the parsed result is dereferenced without a check.
Decimal dec(const char* t)
{
    return *Decimal::deTexto(QString::fromLatin1(t));
}

// Builds a row in memory, as the reader would deliver it, so the content tests need no database.
// The amounts come in the order total, won, lost, cancelled, open. Nothing checks that the last
// four add up to the total, so the caller must keep them consistent.
LinhaLidaRapS linhaRapS(const char* numero, const char* status, const char* total, const char* ganho,
                        const char* perdido, const char* cancelado, const char* aberto, const char* moeda = "R$")
{
    LinhaLidaRapS l;
    l.proposta.numero = QString::fromLatin1(numero);
    l.proposta.versao = QStringLiteral("0");
    l.proposta.status = QString::fromLatin1(status);
    l.proposta.moeda = QString::fromLatin1(moeda);
    l.proposta.cliente = QStringLiteral("CLIENTE");
    l.proposta.valorTotal = dec(total);
    l.proposta.valorGanho = dec(ganho);
    l.proposta.valorPerdido = dec(perdido);
    l.proposta.valorCancelado = dec(cancelado);
    l.proposta.valorAberto = dec(aberto);
    l.dataProposta = QStringLiteral("10/03/2005");
    l.projeto = QStringLiteral("PROJETO");
    return l;
}

// The segment "ZQSG" is the one the database fixture gives to its two clients, so these inputs
// serve both the tests in memory and those on the databases.
EntradasRapS entradas(int mes, int ano, Classe classe = Classe::Geral)
{
    EntradasRapS e;
    e.segmento = QStringLiteral("ZQSG");
    e.moeda = QStringLiteral("R$");
    e.mes = mes;
    e.ano = ano;
    e.classe = classe;
    return e;
}

// One proposal of each outcome: GT 100 won; GP 200, won 50, lost 150; PE 300 lost; CA 400
// cancelled; EM 100 open.
std::vector<LinhaLidaRapS> cincoDesfechos()
{
    // In each row the total equals won + lost + cancelled + open. Summed over the five rows that
    // is 1.100 issued, 150 won (100 in full and 50 in part), 450 lost, 400 cancelled and 100 open,
    // the figures the summary test starts from.
    return {linhaRapS("503ZZ00001", "GT", "100", "100", "0", "0", "0"),
            linhaRapS("503ZZ00002", "GP", "200", "50", "150", "0", "0"),
            linhaRapS("503ZZ00003", "PE", "300", "0", "300", "0", "0"),
            linhaRapS("503ZZ00004", "CA", "400", "0", "0", "400", "0"),
            linhaRapS("503ZZ00005", "EM", "100", "0", "0", "0", "100")};
}

using Celulas = std::array<QString, kColunasRapS>;

} // namespace

TEST(RelatoriosRapS, JanelaDeDozeMeses)
{
    // A prefix is the last digit of the year followed by the month in two digits, newest month
    // first. March 2005 gives "503", and stepping back past January changes the digit: "501" is
    // followed by "412". The 2010 case crosses a decade, from "001" to "912".
    const struct {
        int mes, ano;
        QStringList prefixos;
        const char* periodo;
        // The window is half open: inicio is its first day, depois the first day after it.
        QDate inicio, depois;
    } casos[] = {
        {3, 2005, {"503", "502", "501", "412", "411", "410", "409", "408", "407", "406", "405", "404"},
         "04/2004 a 03/2005", QDate(2004, 4, 1), QDate(2005, 4, 1)},
        {12, 2005, {"512", "511", "510", "509", "508", "507", "506", "505", "504", "503", "502", "501"},
         "01/2005 a 12/2005", QDate(2005, 1, 1), QDate(2006, 1, 1)},
        {5, 2010, {"005", "004", "003", "002", "001", "912", "911", "910", "909", "908", "907", "906"},
         "06/2009 a 05/2010", QDate(2009, 6, 1), QDate(2010, 6, 1)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.periodo);
        // The window comes from a date chosen on the calendar, through the month box's text.
        const QString texto = textoMesRapS(QDate(c.ano, c.mes, 17));
        const auto mes = leMesRapS(texto);
        // Stops here when the text was not understood, since the pair is dereferenced on the next
        // line.
        ASSERT_TRUE(mes) << texto.toStdString();
        const auto j = janelaRapS(mes->first, mes->second);
        ASSERT_TRUE(j);
        EXPECT_EQ(j->prefixos, c.prefixos);
        EXPECT_EQ(j->periodo, c.periodo);
        EXPECT_EQ(j->inicio, c.inicio);
        EXPECT_EQ(j->depois, c.depois);
        // Each prefix's year digit stands for the year of its month in the window, as read on the
        // window's last day, and the registration dates bound the rows to those years.
        const QDate ultimoDia = j->depois.addDays(-1);
        for (int n = 0; n < 12; ++n) {
            // Counting from the first of the month keeps addMonths from shortening a day such as
            // the 31st. With n = 0 it is the chosen month, matching the order of the prefixes: for
            // 3/2005, n = 3 gives December 2004 and "412".
            const QDate mes = QDate(c.ano, c.mes, 1).addMonths(-n);
            // A single digit repeats every ten years, so it needs a reference date. Read on
            // 31/05/2010, the 9 of "906" means 2009 and the 0 of "005" means 2010.
            EXPECT_EQ(anoDoDigito(j->prefixos.at(n).at(0), ultimoDia), mes.year()) << j->prefixos.at(n).toStdString();
            EXPECT_EQ(j->prefixos.at(n).mid(1).toInt(), mes.month());
            EXPECT_TRUE(mes >= j->inicio && mes < j->depois);
        }
    }
    // The month is written without a leading zero and the day is dropped, on the first as on the
    // last day of a month.
    EXPECT_EQ(textoMesRapS(QDate(2005, 3, 1)), "3/2005");
    EXPECT_EQ(textoMesRapS(QDate(2005, 12, 31)), "12/2005");
    EXPECT_EQ(leMesRapS(QStringLiteral("12/2005")), std::make_pair(12, 2005));
    // Rejected are the empty text, months outside 1 to 12, a two-digit year, another separator,
    // and a month that is not a number or is left out.
    for (const char* ruim : {"", "13/2005", "0/2005", "3/05", "3-2005", "a/2005", "/2005"})
        EXPECT_FALSE(leMesRapS(QString::fromLatin1(ruim))) << ruim;
    // The window function checks the month itself, so a caller that does not come through
    // leMesRapS still gets an empty result for 0 or 13.
    EXPECT_FALSE(janelaRapS(0, 2005));
    EXPECT_FALSE(janelaRapS(13, 2005));
}

TEST(RelatoriosRapS, DetalheSomasEPercentuais)
{
    // Every row is in R$, the currency of the report, so an empty Fatores is enough, and both the
    // bracket and the factor text stay empty. The issue date is the one passed in, not the
    // clock's.
    const ConteudoRapS c = conteudoRapS(cincoDesfechos(), Fatores(), entradas(3, 2005), QDate(2005, 3, 20), 0);
    EXPECT_EQ(c.codigo, "RAP-SG");
    EXPECT_EQ(c.titulo, "Aproveitamento de Propostas - por Segmento / Geral");
    EXPECT_EQ(c.periodo, "04/2004 a 03/2005");
    EXPECT_EQ(c.emissao, "20/03/2005");
    EXPECT_EQ(c.segmento, "ZQSG");
    EXPECT_EQ(c.colchete, "");
    EXPECT_EQ(c.textoFator, "");
    // The rows keep their input order, so index 1 is the GP proposal and index 3 the CA one. The
    // size is asserted first because the checks below index into the vector.
    ASSERT_EQ(c.linhas.size(), 5u);
    // Won in total under "Ganhas", won in part under "G. Parcial", "0,00" in the other.
    EXPECT_EQ(c.linhas[0].textos, (Celulas{"100,00", "100,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(c.linhas[1].textos, (Celulas{"200,00", "0,00", "50,00", "150,00", "0,00", "0,00"}));
    EXPECT_EQ(c.linhas[3].textos, (Celulas{"400,00", "0,00", "0,00", "0,00", "400,00", "0,00"}));
    EXPECT_EQ(c.linhas[0].data, "10/03/2005");

    const ResumoRapS& z = c.resumo;
    // The summary alternates: even indices hold a caption and its amounts, and the odd index after
    // each holds the percentages of those amounts.
    EXPECT_EQ(z.legendas[0], "Total =>");
    EXPECT_EQ(z.legendas[2], "Exceto Cancelado =>");
    EXPECT_EQ(z.legendas[4], "Aproveitamento =>");
    // The cancelled proposal counts in "Total =>" only.
    EXPECT_EQ(z.celulas[0], (Celulas{"1.100,00", "100,00", "50,00", "450,00", "400,00", "100,00"}));
    // Percentages of the total issued, to three significant digits: 100 / 1.100 is 9,09, 50 /
    // 1.100 is 4,55 and 450 / 1.100 is 40,9. The number of decimals therefore varies with the size
    // of the value.
    EXPECT_EQ(z.celulas[1], (Celulas{"100", "9,09", "4,55", "40,9", "36,4", "9,09"}));
    // The cancelled 400 leaves the base, 1.100 - 400 = 700, and its cell is blank rather than
    // "0,00", because the column does not apply to this row.
    EXPECT_EQ(z.celulas[2], (Celulas{"700,00", "100,00", "50,00", "450,00", "", "100,00"}));
    // The same amounts now weigh more, being divided by 700: 100 gives 14,3 and 450 gives 64,3.
    EXPECT_EQ(z.celulas[3], (Celulas{"100", "14,3", "7,14", "64,3", "", "14,3"}));
    // The hit rate joins full and partial wins in one cell, 100 + 50 = 150. The partial, cancelled
    // and open cells are blank.
    EXPECT_EQ(z.celulas[4], (Celulas{"700,00", "150,00", "", "450,00", "", ""}));
    // 150 / 700 is 21,4 and 450 / 700 is 64,3. They do not reach 100 together because the open
    // proposals are still in the base of 700.
    EXPECT_EQ(z.celulas[5], (Celulas{"100", "21,4", "", "64,3", "", ""}));
}

TEST(RelatoriosRapS, SoCanceladasEValoresZero)
{
    // Only cancelled rows: I' = 0, so the percentages under the two rows without them are "0".
    const std::vector<LinhaLidaRapS> canceladas{linhaRapS("503ZZ00004", "CA", "400", "0", "0", "400", "0")};
    const ConteudoRapS c = conteudoRapS(canceladas, Fatores(), entradas(3, 2005), QDate(2005, 3, 20), 0);
    const ResumoRapS& z = c.resumo;
    EXPECT_EQ(z.celulas[0], (Celulas{"400,00", "0,00", "0,00", "0,00", "400,00", "0,00"}));
    // With one cancelled proposal the base is still 400, so the cancelled share is a plain "100"
    // and the others are "0".
    EXPECT_EQ(z.celulas[1], (Celulas{"100", "0", "0", "0", "100", "0"}));
    EXPECT_EQ(z.celulas[2], (Celulas{"0,00", "0,00", "0,00", "0,00", "", "0,00"}));
    // The base is now 400 - 400 = 0. The first cell keeps its "100" and the rest are "0", so no
    // division by zero shows up in the cells.
    EXPECT_EQ(z.celulas[3], (Celulas{"100", "0", "0", "0", "", "0"}));
    EXPECT_EQ(z.celulas[4], (Celulas{"0,00", "0,00", "", "0,00", "", ""}));
    EXPECT_EQ(z.celulas[5], (Celulas{"100", "0", "", "0", "", ""}));

    // Rows whose values are all 0: zero amounts, every percentage "0".
    const std::vector<LinhaLidaRapS> zeros{linhaRapS("503ZZ00006", "EM", "0", "0", "0", "0", "0")};
    const ConteudoRapS cz = conteudoRapS(zeros, Fatores(), entradas(3, 2005), QDate(2005, 3, 20), 0);
    EXPECT_EQ(cz.resumo.celulas[0], (Celulas{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    // Here even the first base is zero, and the same rule holds: "100" in the first cell, "0" in
    // the others.
    EXPECT_EQ(cz.resumo.celulas[1], (Celulas{"100", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(cz.resumo.celulas[5], (Celulas{"100", "0", "", "0", "", ""}));
}

TEST(RelatoriosRapS, ConversaoTitulosETextosDoFator)
{
    // Two proposals share US$, which shows that the factor is asked per currency and not per row.
    // The third is in R$ and must go through unconverted.
    std::vector<LinhaLidaRapS> l{linhaRapS("503ZZ00001", "GT", "100", "100", "0", "0", "0", "US$"),
                                 linhaRapS("503ZZ00002", "GP", "200", "50", "150", "0", "0", "US$"),
                                 linhaRapS("503ZZ00003", "EM", "10", "0", "0", "0", "10", "R$")};
    int perguntas = 0;
    const Fatores f = pedeFatores(moedasRapS(l), QStringLiteral("R$"), QStringLiteral("R$"),
                                  [&perguntas](const PerguntaFator& p) -> std::optional<QString> {
                                      // The counter is captured by reference so that the test can
                                      // read it after pedeFatores returns.
                                      ++perguntas;
                                      EXPECT_EQ(p.mensagem.texto(), "Digite o Fator de Conversão de US$ para R$.");
                                      return QStringLiteral("2,5");
                                  });
    EXPECT_EQ(perguntas, 1); // one question per foreign currency
    const struct {
        Classe classe;
        quint8 idioma;
        const char *codigo, *titulo, *texto;
        Celulas valores, percentuais; // in the number format of the print language
    } casos[] = {
        {Classe::Compra, 0, "RAP-SC", "Aproveitamento de Propostas - por Segmento / Compra", "de US$ => 2,5",
         {"760,00", "250,00", "125,00", "375,00", "0,00", "10,00"}, {"100", "49,3", "", "49,3", "", ""}},
        {Classe::Projeto, 1, "RAP-SP", "Aproveitamento de Propostas - por Segmento / Projeto", "de US$ => 2,5",
         {"760,00", "250,00", "125,00", "375,00", "0,00", "10,00"}, {"100", "49,3", "", "49,3", "", ""}},
        {Classe::Geral, 2, "RAP-SG", "Aproveitamento de Propostas - por Segmento / Geral", "from US$ => 2.5",
         {"760.00", "250.00", "125.00", "375.00", "0.00", "10.00"}, {"100", "49.3", "", "49.3", "", ""}},
    };
    // One Fatores, asked for once, serves all three languages. At 2,5 the total is 100 x 2,5 + 200
    // x 2,5 + 10 = 760. The hit rate is (250 + 125) / 760 = 49,3, and the lost share is the same
    // because 150 x 2,5 is also 375. The title stays Portuguese in every case, while language 2
    // changes the factor text and the decimal separator.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        const ConteudoRapS c = conteudoRapS(l, f, entradas(3, 2005, caso.classe), QDate(2005, 3, 20), caso.idioma);
        EXPECT_EQ(c.codigo, caso.codigo);
        EXPECT_EQ(c.titulo, QString::fromUtf8(caso.titulo));
        EXPECT_EQ(c.textoFator, caso.texto);
        EXPECT_EQ(c.colchete, f.colchete(caso.idioma));
        EXPECT_EQ(c.resumo.celulas[0], caso.valores);
        EXPECT_EQ(c.resumo.celulas[5], caso.percentuais);
    }
    // The bracket is the label, exactly 25 blanks and the closing parenthesis, so a change in the
    // width of the gap fails here.
    EXPECT_EQ(f.colchete(0), "(Fator de Conversão:" + QString(25, QLatin1Char(' ')) + ")");
}

// ---------------------------------------------------------------------------------------------
// On both databases.

namespace {

// A row for the PROPOSTA table. The text members are bare pointers and own nothing, so whatever
// they point to must live until insereRapS has run. Currency and coordinator come last with
// defaults, so most rows can leave them out.
struct PropostaRapS {
    const char *numero, *versao, *status, *classe, *cliente;
    QDate consulta;
    double total, ganho, perdido, cancelado, aberto;
    const char* moeda = "R$";
    const char* coordenador = "ZQ1";
};

void insereRapS(const QSqlDatabase& d, const PropostaRapS& p)
{
    // The values are bound by position: the list must keep the order of the sixteen columns. The
    // proposal date is set three days after the consultation date, so that a test can tell which
    // of the two the report prints.
    db::exec(d,
             QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, CLASSE_PROPOSTA, NOME_FANTASIA, "
                            "DATA_CONSULTA, DATA_PROPOSTA, NOME_PROJETO, VALOR_TOTAL_PROPOSTA, VALOR_GANHO, VALOR_PERDIDO, "
                            "VALOR_CANCELADO, VALOR_ABERTO, MOEDA, COD_COORDENADOR, COD_ORCAMENTISTA) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {QString::fromLatin1(p.numero), QString::fromLatin1(p.versao), QString::fromLatin1(p.status),
              QString::fromLatin1(p.classe), QString::fromLatin1(p.cliente), p.consulta, p.consulta.addDays(3),
              QStringLiteral("PROJETO ") + QString::fromLatin1(p.numero), p.total, p.ganho, p.perdido, p.cancelado,
              p.aberto, QString::fromLatin1(p.moeda), QString::fromLatin1(p.coordenador), QStringLiteral("ZQ9")});
}

} // namespace

// Runs each test once per database backend. SetUp opens the database and leaves a known set of
// clients and no proposals, and the tests then insert their own rows and read them back through
// the report functions.
class RelatoriosRapSBanco : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        // Returning here leaves banco closed, which is why each test body begins by checking
        // isOpen.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        const QSqlDatabase d = banco.db();
        // All proposals go, because the tests compare complete lists and sums. Clients are removed
        // by name only, so others in the table stay. Deleting before inserting also clears what an
        // earlier run left behind.
        db::exec(d, QStringLiteral("DELETE FROM PROPOSTA"));
        for (const char* c : {"RAPS UM", "RAPS DOIS", "RAPS FORA"})
            db::exec(d, QStringLiteral("DELETE FROM CLIENTES WHERE NOME_FANTASIA = ?"), {QString::fromLatin1(c)});
        db::exec(d, QStringLiteral("INSERT INTO CLIENTES (NOME_FANTASIA, SEGMENTO_MERCADO) VALUES ('RAPS UM', 'ZQSG')"));
        db::exec(d, QStringLiteral("INSERT INTO CLIENTES (NOME_FANTASIA, SEGMENTO_MERCADO) VALUES ('RAPS DOIS', 'ZQSG')"));
        db::exec(d, QStringLiteral("INSERT INTO CLIENTES (NOME_FANTASIA, SEGMENTO_MERCADO) VALUES ('RAPS FORA', 'ZQOU')"));
    }

    // Runs as the administrator with a fixed current date, so results do not depend on the day of
    // the run; 20/05/2010 comes back as the printed issue date.
    ContextoRelatorio contexto(quint8 idioma = 0) const
    {
        ContextoRelatorio c;
        c.autor = teste::kAdministrador;
        c.moedaPadrao = QStringLiteral("R$");
        c.hoje = QDate(2010, 5, 20);
        c.idioma = idioma;
        return c;
    }

    // Reduces the rows read to "number/version" in the order they came, so comparing lists checks
    // both the selection and the sorting.
    QStringList numeros(const EntradasRapS& e, const ContextoRelatorio& c) const
    {
        QStringList l;
        for (const LinhaLidaRapS& r : leRapS(banco.db(), e, c))
            l << r.proposta.numero + QLatin1Char('/') + r.proposta.versao;
        return l;
    }

    // Built without opening anything: the backend to open is the test parameter, which SetUp
    // passes in.
    teste::BancoTeste banco{teste::BancoTeste::Adiado{}};
};

TEST_P(RelatoriosRapSBanco, SelecionaAJanelaDoSegmento)
{
    if (!banco.db().isOpen())
        return;
    const QSqlDatabase d = banco.db();
    // The two versions of 005ZZ00001 are separate rows and both must appear. The last row differs
    // in currency and coordinator, for the checks further down.
    const PropostaRapS ps[] = {
        {"005ZZ00001", "0", "GT", "C", "RAPS UM", QDate(2010, 5, 3), 100, 100, 0, 0, 0},
        {"005ZZ00001", "1", "GP", "C", "RAPS UM", QDate(2010, 5, 3), 200, 50, 150, 0, 0},
        {"001ZZ00002", "0", "CA", "P", "RAPS DOIS", QDate(2010, 1, 9), 400, 0, 0, 400, 0},
        {"906ZZ00003", "0", "PE", "E", "RAPS DOIS", QDate(2009, 6, 1), 300, 0, 300, 0, 0},
        {"912ZZ00004", "0", "EM", "R", "RAPS UM", QDate(2009, 12, 31), 100, 0, 0, 0, 100},
        {"907ZZ00005", "0", "DE", "C", "RAPS UM", QDate(2009, 7, 1), 50, 0, 0, 0, 0},      // declined
        {"905ZZ00006", "0", "EM", "C", "RAPS UM", QDate(2009, 5, 31), 50, 0, 0, 0, 50},    // before the window
        {"006ZZ00007", "0", "EM", "C", "RAPS UM", QDate(2010, 6, 1), 50, 0, 0, 0, 50},     // after it
        {"003ZZ00008", "0", "EM", "C", "RAPS FORA", QDate(2010, 3, 1), 50, 0, 0, 0, 50},   // other segment
        {"003ZZ00009", "0", "EM", "C", "RAPS UM", QDate(2000, 3, 1), 50, 0, 0, 0, 50},     // a decade before
        {"003ZZ00010", "0", "EM", "P", "RAPS DOIS", QDate(2010, 3, 2), 70, 0, 0, 0, 70, "US$", "ZQ2"},
    };
    for (const PropostaRapS& p : ps)
        insereRapS(d, p);

    // The rows of 2010 (year digit 0) come before those of 2009.
    EXPECT_EQ(numeros(entradas(5, 2010), contexto()),
              (QStringList{"001ZZ00002/0", "003ZZ00010/0", "005ZZ00001/0", "005ZZ00001/1", "906ZZ00003/0",
                           "912ZZ00004/0"}));
    // The classes are told apart by the stored letter, "C" for Compra and "P" for Projeto. The "E"
    // and "R" rows appear under Geral only. 907ZZ00005 is also "C" but stays out as declined.
    EXPECT_EQ(numeros(entradas(5, 2010, Classe::Compra), contexto()), (QStringList{"005ZZ00001/0", "005ZZ00001/1"}));
    EXPECT_EQ(numeros(entradas(5, 2010, Classe::Projeto), contexto()), (QStringList{"001ZZ00002/0", "003ZZ00010/0"}));
    // Moving the window to January to December 2009 brings in 905ZZ00006, which was too early
    // before, and drops the rows of 2010.
    EXPECT_EQ(numeros(entradas(12, 2009), contexto()), (QStringList{"905ZZ00006/0", "906ZZ00003/0", "912ZZ00004/0"}));
    // The prefix "003" belongs to March 2000 as much as to March 2010, so only the dates keep the
    // rows of the two decades apart.
    EXPECT_EQ(numeros(entradas(3, 2000), contexto()), (QStringList{"003ZZ00009/0"}));

    // A coordinator sees his own proposals only.
    ContextoRelatorio c = contexto();
    // Only 003ZZ00010 was inserted with the coordinator ZQ2; the other rows have the default ZQ1.
    c.autor = propostas::Autor{QStringLiteral("zq2"), QStringLiteral("C"), QStringLiteral("ZQ2")};
    EXPECT_EQ(numeros(entradas(5, 2010), c), (QStringList{"003ZZ00010/0"}));

    // A typed segment is bound, never part of the statement.
    EntradasRapS e = entradas(5, 2010);
    e.segmento = QStringLiteral("ZQSG' OR '1'='1");
    EXPECT_TRUE(numeros(e, contexto()).isEmpty());

    const std::vector<LinhaLidaRapS> l = leRapS(d, entradas(5, 2010), contexto());
    ASSERT_EQ(l.size(), 6u);
    // Index 2 is 005ZZ00001/0: consulted on 03/05/2010, so its proposal date is three days later.
    EXPECT_EQ(l[2].dataProposta, "06/05/2010");
    EXPECT_EQ(l[2].projeto, "PROJETO 005ZZ00001");
    EXPECT_EQ(l[1].proposta.moeda, "US$");
    // One entry per row, in row order and with repeats; pedeFatores is what reduces them to one
    // question per currency.
    EXPECT_EQ(moedasRapS(l), (QStringList{"R$", "US$", "R$", "R$", "R$", "R$"}));
}

TEST_P(RelatoriosRapSBanco, PaginasNasTresLinguas)
{
    if (!banco.db().isOpen())
        return;
    const QSqlDatabase d = banco.db();
    // Enough rows for three pages, one of them in US$.
    for (int i = 0; i < 80; ++i) {
        // The number is padded to five digits, so i = 3 gives "004ZZ00003" and text order equals
        // numeric order. The array needs a name of its own because the row below keeps only a
        // pointer into it.
        const QByteArray n = QStringLiteral("004ZZ%1").arg(i, 5, 10, QLatin1Char('0')).toLatin1();
        // Every fifth row is cancelled, 16 of the 80, and the other 64 are open. Row 3 is an open
        // one, so its US$ amount counts both in the total and in the total without cancelled
        // proposals.
        const PropostaRapS p{n.constData(), "0", i % 5 == 0 ? "CA" : "EM", "C", "RAPS UM", QDate(2010, 4, 2),
                             100, 0, 0, i % 5 == 0 ? 100.0 : 0.0, i % 5 == 0 ? 0.0 : 100.0, i == 3 ? "US$" : "R$"};
        insereRapS(d, p);
    }
    const struct {
        quint8 idioma;
        const char *pagina, *excetoCancelado, *aproveitamento, *colchete;
        const char *emitido, *cancelado, *emitidoExc; // in the number format of the print language
    } casos[] = {
        {0, "Página  1  de  3.", "Exceto Cancelado =>", "Aproveitamento =>", "(Fator de Conversão:", "8.100,00",
         "1.600,00", "6.500,00"},
        {1, "Pagina  1  de  3.", "Excepto Cancelado =>", "Aprovechamiento =>", "(Factor de Conversion:", "8.100,00",
         "1.600,00", "6.500,00"},
        {2, "Page  1  of  3.", "Except Cancelled =>", "Hit Rate =>", "(Convertion Factor:", "8,100.00", "1,600.00",
         "6,500.00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(int(caso.idioma));
        // Reset for each language, because every document reads the rows and asks for its factors
        // again.
        int perguntas = 0;
        const relatorio::Documento doc =
            documentoRapS(d, entradas(5, 2010), contexto(caso.idioma), [&perguntas](const PerguntaFator&) {
                ++perguntas;
                return std::optional<QString>(QStringLiteral("2"));
            });
        EXPECT_EQ(perguntas, 1);
        // Asserted because the second page is indexed below.
        ASSERT_EQ(doc.paginas.size(), 3u);
        const relatorio::Pagina& p1 = doc.paginas.front();
        EXPECT_EQ(p1.papel, relatorio::Papel::Carta);
        EXPECT_TRUE(p1.paisagem);
        EXPECT_EQ(p1.texto("lblPagina"), QString::fromUtf8(caso.pagina));
        EXPECT_EQ(p1.texto("lblCodigo"), "RAP-SG");
        EXPECT_EQ(p1.texto("lblTitulo"), "Aproveitamento de Propostas - por Segmento / Geral");
        // The heading and the column captions stay Portuguese.
        EXPECT_EQ(p1.texto("lblSegmento"), "Segmento de Mercado:");
        EXPECT_EQ(p1.texto("txtSegmento"), "ZQSG");
        EXPECT_EQ(p1.texto("txtPeriodo"), "06/2009 a 05/2010");
        EXPECT_EQ(p1.texto("txtEmissao"), "20/05/2010");
        EXPECT_EQ(p1.texto("txtMoeda"), "R$");
        EXPECT_TRUE(p1.texto("lblFator").startsWith(QString::fromUtf8(caso.colchete)));
        // Only the end is compared, since the word before the currency changes with the language.
        EXPECT_TRUE(p1.texto("txtFator").endsWith("US$ => 2"));
        // The closing parenthesis after the factor text, never under it.
        const relatorio::ItemPosto* fator = p1.procura("txtFator");
        const relatorio::ItemPosto* fecha = p1.procura("lblFatorFecha");
        // Both items must exist before their positions are compared through the pointers.
        ASSERT_TRUE(fator && fecha);
        EXPECT_EQ(fecha->texto, ")");
        EXPECT_GE(fecha->x, fator->x + fator->largura);
        EXPECT_EQ(p1.texto("colValor0"), "Emitidas");
        // Every printed row has an item of this name; the lookup here gives the first row of the
        // page.
        EXPECT_EQ(p1.texto("num_proposta"), "004ZZ00000");
        // The first page's heading only: later pages start with the column captions.
        const relatorio::Pagina& p2 = doc.paginas[1];
        EXPECT_EQ(p2.procura("txtSegmento"), nullptr);
        ASSERT_NE(p2.procura("colValor0"), nullptr);
        // A smaller y is higher on the page: without the heading above them the captions move up.
        EXPECT_LT(p2.procura("colValor0")->y, p1.procura("colValor0")->y);
        // Replacing every 1 works because each of the three captions has just one, the page
        // number; the page count is 3.
        EXPECT_EQ(p2.texto("lblPagina"), QString::fromUtf8(caso.pagina).replace(QLatin1Char('1'), QLatin1Char('2')));
        // The summary on the last page, its captions in the print language.
        const relatorio::Pagina& p3 = doc.paginas.back();
        EXPECT_EQ(p3.texto("lblResumo2"), QString::fromUtf8(caso.excetoCancelado));
        EXPECT_EQ(p3.texto("lblResumo4"), QString::fromUtf8(caso.aproveitamento));
        EXPECT_EQ(p3.texto("lblResumo0"), "Total =>");
        // 64 open rows of 100, one of them in US$ at 2; 16 cancelled.
        EXPECT_EQ(p3.texto("resumo0_0"), caso.emitido);
        EXPECT_EQ(p3.texto("resumo0_4"), caso.cancelado);
        // The 8.100 issued less the 1.600 cancelled: 63 x 100 in R$ plus 100 x 2 for the US$ row.
        EXPECT_EQ(p3.texto("resumo2_0"), caso.emitidoExc);
        // The cancelled column has no value in the row that leaves cancelled proposals out, so its
        // cell is printed blank.
        EXPECT_EQ(p3.texto("resumo2_4"), "");
    }
    // Nothing selected: no pages and no question.
    int perguntas = 0;
    // The window 06/2011 to 05/2012 holds no proposal. With no rows there are no currencies to
    // convert, so the callback must not run.
    const relatorio::Documento vazio = documentoRapS(d, entradas(5, 2012), contexto(), [&perguntas](const PerguntaFator&) {
        ++perguntas;
        return std::optional<QString>();
    });
    EXPECT_TRUE(vazio.vazio());
    EXPECT_EQ(perguntas, 0);
}

// A proposal of the window whose client is not registered here (an imported one) has no segment to
// tell: it is neither dropped nor counted in the segment's summary, but listed under its own heading
// with its own total, in the print language; a proposal of another segment stays out.
TEST_P(RelatoriosRapSBanco, ClienteNaoCadastradoSobTituloProprio)
{
    if (!banco.db().isOpen())
        return;
    const QSqlDatabase d = banco.db();
    // SetUp removes only its own three clients, so this name is cleared here to make sure that it
    // is not registered.
    db::exec(d, QStringLiteral("DELETE FROM CLIENTES WHERE NOME_FANTASIA = 'HIDRO NOVA'"));
    const PropostaRapS ps[] = {
        {"005ZZ00001", "0", "GT", "C", "RAPS UM", QDate(2010, 5, 3), 100, 100, 0, 0, 0},
        {"004ZZ00002", "0", "EM", "C", "RAPS DOIS", QDate(2010, 4, 3), 200, 0, 0, 0, 200},
        {"003ZZ00003", "0", "EM", "C", "HIDRO NOVA", QDate(2010, 3, 3), 300, 0, 0, 0, 300},
        {"003ZZ00004", "0", "EM", "C", "RAPS FORA", QDate(2010, 3, 4), 400, 0, 0, 0, 400},
    };
    for (const PropostaRapS& p : ps)
        insereRapS(d, p);
    const std::vector<LinhaLidaRapS> l = leRapS(d, entradas(5, 2010), contexto());
    // The segment's two proposals and the unregistered client's one; RAPS FORA is registered under
    // another segment and stays out.
    ASSERT_EQ(l.size(), 3u);
    // The reader marks the unregistered client on the row itself, and the flag must be set on that
    // row alone.
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const LinhaLidaRapS& r) { return r.clienteAusente; }), 1);

    const struct {
        quint8 idioma;
        const char *titulo, *total, *emitido;
    } casos[] = {
        {0, "Propostas de clientes não cadastrados neste banco de dados (segmento desconhecido):",
         "Total dos clientes não cadastrados =>", "300,00"},
        {1, "Propuestas de clientes no registrados en esta base de datos (segmento desconocido):",
         "Total de los clientes no registrados =>", "300,00"},
        {2, "Proposals of clients not registered in this database (segment unknown):",
         "Total of the clients not registered =>", "300.00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(int(caso.idioma));
        const relatorio::Documento doc = documentoRapS(d, entradas(5, 2010), contexto(caso.idioma),
                                                       [](const PerguntaFator&) { return std::optional<QString>(); });
        // A single page is also what makes the y comparisons below valid, as positions on
        // different pages could not be compared.
        ASSERT_EQ(doc.paginas.size(), 1u);
        const relatorio::Pagina& p = doc.paginas.front();
        const QStringList textos = p.textos();
        EXPECT_TRUE(textos.contains(QStringLiteral("003ZZ00003")));
        EXPECT_FALSE(textos.contains(QStringLiteral("003ZZ00004")));
        EXPECT_EQ(p.texto("titulo_ausentes"), QString::fromUtf8(caso.titulo));
        EXPECT_EQ(p.texto("total_ausentes"), QString::fromUtf8(caso.total));
        // The heading comes after the segment's rows and before the unregistered client's row.
        ASSERT_NE(p.procura("titulo_ausentes"), nullptr);
        for (const relatorio::ItemPosto& i : p.itens) {
            // Skips the page's other items and blank number cells, leaving the proposal numbers
            // that are printed.
            if (i.nome != QLatin1String("num_proposta") || i.texto.isEmpty())
                continue;
            if (i.texto == QLatin1String("003ZZ00003")) {
                EXPECT_GT(i.y, p.procura("titulo_ausentes")->y);
            } else {
                // The two segment rows must lie above the heading, so none of them can be taken
                // for a row of an unregistered client.
                EXPECT_LT(i.y, p.procura("titulo_ausentes")->y);
            }
        }
        // The segment's summary sums the segment's two proposals only.
        EXPECT_EQ(p.texto("resumo0_0"), QString::fromUtf8(caso.emitido));
    }
}

// Creates one instance of every TEST_P above for each backend, with nomeBanco supplying the name
// that tells them apart in the test output.
INSTANTIATE_TEST_SUITE_P(Bancos, RelatoriosRapSBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
