// Enquiry registration: the proposal number, the checks, the registration with its client, contact
// and header in one transaction, the change, the decline, the item delete and the role lists; on
// SQLite and (when configured) on PostgreSQL.
#include "db/Sql.h"
#include "proposals/Acesso.h"
#include "proposals/Registro.h"
#include "session/Relogio.h"
#include "support/BancoTeste.h"
#include "support/Consulta.h"
#include "support/ValorGuardado.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::propostas;
using teste::BancoTeste;
using teste::conta;
using teste::consultaNova;

namespace {

// Returns the stored counter of one division in one year. The counter is the next number to hand
// out, not the last one used, whatever the column is called: with 7 stored, a registration yields
// ...00007 and leaves 8. The tests read it before and after a call to prove that a number was
// taken or left alone.
int contador(const QSqlDatabase& d, int ano, const QString& div = QStringLiteral("SE"))
{
    return conta(d, "SELECT ULTIMO_NUM_PROPOSTA FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = ?", {ano, div});
}

// The table name is pasted into the statement because a table name cannot be bound to a
// placeholder. Only literals written in these tests may be passed here, not text from data.
int linhas(const QSqlDatabase& d, const char* tabela)
{
    return conta(d, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela)));
}

// The rows of the three tables a registration writes.
struct Contagem {
    int propostas, clientes, contatos;
    // The defaulted comparison lets a whole snapshot be checked in one EXPECT_EQ: one row more or
    // less in any of the three tables makes it fail.
    bool operator==(const Contagem&) const = default;
};
// Taken before a registration that must be refused or rolled back and compared with a second
// snapshot after it.
Contagem contagem(const QSqlDatabase& d)
{
    return {linhas(d, "PROPOSTA"), linhas(d, "CLIENTES"), linhas(d, "CONTATO")};
}

// A division row of `ano` for "SE" with the counter `proximo`.
void divisao(const QSqlDatabase& d, int ano, int proximo)
{
    // The delete comes first so that the year ends with exactly one SE row holding the given
    // counter, whether or not the test database already had one. It also lets a test set the same
    // year again.
    db::exec(d, "DELETE FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = 'SE'", {ano});
    db::exec(d,
             "INSERT INTO DIV_VENDAS (ANO, COD_DIV_VENDAS, DIV_VENDAS, INICIO_NUM_PROPOSTA, ULTIMO_NUM_PROPOSTA) "
             "VALUES (?, 'SE', 'DIVISAO SUDESTE', 1, ?)",
             {ano, proximo});
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Without a database.

TEST(Registro, NumeroDaProposta)
{
    struct Caso {
        QDate data;
        const char* divisao;
        qint64 contador;
        const char* numero;
    };
    // The number is the last digit of the year, the month in two digits, the division and the
    // counter padded with zeros to five digits. 15 July 2003, AB and 42 give 3 + 07 + AB + 00042 =
    // 307AB00042. The day leaves no trace in it, and only the last digit of the year does: 2010
    // starts with 0, 2019 with 9.
    const Caso casos[] = {
        {QDate(2003, 7, 15), "AB", 42, "307AB00042"},     {QDate(2003, 7, 1), "SE", 7, "307SE00007"},
        {QDate(2003, 7, 1), "SE", 9999, "307SE09999"},    {QDate(2003, 7, 1), "SE", 10000, "307SE10000"},
        {QDate(2003, 7, 1), "SE", 123456, "307SE123456"}, {QDate(2010, 1, 31), "NE", 1, "001NE00001"},
        {QDate(2019, 12, 1), "SE", 99999, "912SE99999"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(numeroProposta(c.data, QString::fromLatin1(c.divisao), c.contador), QString::fromLatin1(c.numero))
            << c.numero;
    // Five digits is a minimum width here, not a cut: 123456 keeps its six digits, so the text has
    // 1 + 2 + 2 + 6 = 11 characters instead of 10. The refusal of such counters belongs to the
    // registration, which ContadorAlemDosCincoDigitosNadaGrava exercises.
    EXPECT_EQ(numeroProposta(QDate(2003, 7, 1), "SE", 123456).size(), 11);
}

TEST(Registro, DataDeVencimentoDigitada)
{
    struct Caso {
        const char* texto;
        QDate data;
    };
    // Day and month need two digits each and the year two or four, so 1/2/30 and 01/01/301 are
    // refused, and a year typed as 30 means 2030. The date must also exist: 29/02/28 passes
    // because 2028 is a leap year, 29/02/27 does not, and 31/04, month 13 and day 00 fail the same
    // way. A mask left blank is no date.
    const Caso casos[] = {
        {"31/12/30", QDate(2030, 12, 31)}, {"01/02/2031", QDate(2031, 2, 1)}, {"29/02/28", QDate(2028, 2, 29)},
        {"29/02/27", QDate()},             {"31/04/30", QDate()},             {"  /  /  ", QDate()},
        {"1/2/30", QDate()},               {"12/13/30", QDate()},             {"00/01/30", QDate()},
        {"aa/bb/cc", QDate()},             {"", QDate()},                     {"01/01/301", QDate()},
    };
    for (const Caso& c : casos) {
        const auto d = dataDigitada(QString::fromLatin1(c.texto));
        // A refused text gives no value, which value_or turns into a null QDate. Two null dates
        // compare equal, so an expected QDate() in the table stands for "refused".
        EXPECT_EQ(d.value_or(QDate()), c.data) << c.texto;
    }
}

TEST(Registro, ConferenciaNaOrdemComPaginaEMensagem)
{
    // The starting enquiry has to pass as it is. The cases below spoil one field of a fresh copy
    // each, so the pending item they get can only come from that field.
    EXPECT_FALSE(confere(consultaNova(), Acao::Registrar).has_value());
    struct Caso {
        // A pointer to member, so that a row of the table can name the field to spoil. The other
        // members are the value put there, the expected pending item, the form page that holds the
        // field (counted from 0) and the message.
        QString Consulta::*campo;
        const char* valor;
        Pendencia pendencia;
        int pagina;
        const char* mensagem;
    };
    // A blank counts as empty, as the " " for the company name shows. The job title used here has
    // 31 characters, one over the limit of 30. Missing and malformed values are different pending
    // items: an empty due date gives DataVencimento, 31/02/30 gives DataVencimentoInvalida. Where
    // the message is nullptr, the test asks only that there is one.
    const Caso casos[] = {
        {&Consulta::nomeFantasia, "", Pendencia::NomeFantasia, 0, "Nome fantasia do cliente obrigatório."},
        {&Consulta::razaoSocial, " ", Pendencia::RazaoSocial, 0, "Razão social obrigatória."},
        {&Consulta::endereco1, "", Pendencia::Endereco, 0, "Endereço obrigatório."},
        {&Consulta::municipio, "", Pendencia::Cidade, 0, "Cidade obrigatória."},
        {&Consulta::cep, "", Pendencia::Cep, 0, "CEP obrigatório."},
        {&Consulta::pais, "", Pendencia::Pais, 0, "Pais obrigatório."},
        {&Consulta::uf, "", Pendencia::Estado, 0, "Estado obrigatório."},
        {&Consulta::contato, "", Pendencia::Contato, 1, "Contato obrigatório."},
        {&Consulta::depto, "", Pendencia::Departamento, 1, "Departamento do contato obrigatório."},
        {&Consulta::cargo, "Gerente de Projetos e Contratos", Pendencia::Cargo, 1,
         "O cargo do contato tem no máximo 30 caracteres."},
        {&Consulta::ufProjeto, "", Pendencia::EstadoProjeto, 2, "Estado do projeto obrigatório."},
        {&Consulta::dataVencimento, "", Pendencia::DataVencimento, 2, "Data de vencimento obrigatória."},
        {&Consulta::dataVencimento, "31/02/30", Pendencia::DataVencimentoInvalida, 2, nullptr},
        {&Consulta::quantidadeItens, "", Pendencia::QuantidadeItens, 2, "Quantidade de itens obrigatória."},
        {&Consulta::quantidadeItens, "3a", Pendencia::QuantidadeInvalida, 2, nullptr},
        {&Consulta::quantidadeSobressalentes, "-1", Pendencia::QuantidadeInvalida, 2, nullptr},
        {&Consulta::codCoordenador, "", Pendencia::Coordenador, 2, "Coordenador obrigatório."},
        {&Consulta::codOrcamentista, "", Pendencia::Orcamentista, 2, "Orçamentista obrigatório."},
        {&Consulta::moeda, "", Pendencia::Moeda, 2, "Moeda obrigatória."},
        {&Consulta::padraoUnitario, "", Pendencia::PadraoUnitario, 2, "Padrão Unitário obrigatório."},
        {&Consulta::classe, "X", Pendencia::Classe, 2, nullptr},
    };
    for (const Caso& k : casos) {
        Consulta c = consultaNova();
        // The member access binds tighter than the pointer-to-member operator, so this reads as
        // c.*(k.campo) and assigns to the field of the copy that the row names.
        c.*k.campo = QString::fromUtf8(k.valor);
        const auto p = confere(c, Acao::Registrar);
        // This must be an ASSERT, since the next lines dereference the result; an accepted bad
        // value ends the test here with the value in the message.
        ASSERT_TRUE(p.has_value()) << k.valor;
        EXPECT_EQ(*p, k.pendencia) << k.valor;
        EXPECT_EQ(paginaDa(*p), k.pagina) << k.valor;
        EXPECT_FALSE(mensagemDa(*p).vazia());
        if (k.mensagem) {
            EXPECT_EQ(mensagemDa(*p).texto(), QString::fromUtf8(k.mensagem));
        }
    }
    // The first failing check wins: no client name and no contact names the client name.
    Consulta c = consultaNova();
    // The two emptied fields sit on different pages, 0 and 1, so this also shows that the client
    // page is checked before the contact page.
    c.nomeFantasia.clear();
    c.contato.clear();
    EXPECT_EQ(confere(c, Acao::Registrar), Pendencia::NomeFantasia);
    // Empty spare items count as none.
    c = consultaNova();
    c.quantidadeSobressalentes.clear();
    EXPECT_FALSE(confere(c, Acao::Registrar).has_value());
    // A change checks neither coordinator nor estimator, but its status.
    c = consultaNova();
    // Both fields stay empty through the two loops below. In a registration the same gaps are
    // refused, as the Coordenador and Orcamentista rows of the table show.
    c.codCoordenador.clear();
    c.codOrcamentista.clear();
    for (const char* s : {"RE", "DE", "EM"}) {
        c.status = QString::fromLatin1(s);
        EXPECT_FALSE(confere(c, Acao::Alterar).has_value()) << s;
    }
    // An empty status is refused as well, so a change has to carry one of RE, DE or EM; there is
    // no default for it.
    for (const char* s : {"GT", "", "CA"}) {
        c.status = QString::fromLatin1(s);
        EXPECT_EQ(confere(c, Acao::Alterar), Pendencia::Status) << s;
    }
}

// ---------------------------------------------------------------------------------------------
// On each database.

class RegistroBanco : public teste::TesteBanco {};

TEST_P(RegistroBanco, RegistraClienteNovoComContatoECabecalho)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // The date is read once and handed to the registration, so the expected number, the year of
    // the counter and the stored enquiry date are built from the same day.
    const QDate hoje = relogio::hoje();
    const int antes = contador(d, hoje.year());

    const QString numero = registraConsulta(d, consultaNova(), hoje);
    // The counter read before the call is the one that goes into the number; the stored one then
    // stands one higher, ready for the next enquiry.
    EXPECT_EQ(numero, numeroProposta(hoje, "SE", antes));
    EXPECT_EQ(contador(d, hoje.year()), antes + 1);

    const auto p = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero});
    ASSERT_TRUE(p.has_value());
    // Reads a column of the found row as text. It holds the row by reference and dereferences it,
    // so it may only be used after the ASSERT above.
    auto t = [&p](const char* c) { return db::text(*p, QLatin1String(c)); };
    EXPECT_EQ(t("VERSAO_PROPOSTA"), "0");
    EXPECT_EQ(t("STATUS"), "RE");
    EXPECT_EQ(p->value("DATA_CONSULTA").toDate(), hoje);
    EXPECT_EQ(p->value("DATA_VENCIMENTO").toDate(), QDate(2030, 12, 31));
    EXPECT_TRUE(p->value("DATA_PROPOSTA").isNull());
    EXPECT_EQ(p->value("QUANTIDADE_ITENS").toInt(), 5); // 3 items + 2 spare items
    for (const char* c : {"PERCENTO_EMBALAGEM", "PERCENTO_FRETE", "PERCENTO_ENCARGOS_FINAN", "PERCENTO_COMISSAO",
                          "PERCENTO_OUTROS"}) {
        // The null check is needed beside the comparison: a null QVariant converts to 0.0, so a
        // column left NULL would pass the second line alone.
        EXPECT_FALSE(p->value(c).isNull()) << c;
        EXPECT_EQ(p->value(c).toDouble(), 0.0) << c;
    }
    // No value or pump-count column is written.
    for (const char* c :
         {"VALOR_TOTAL_PROPOSTA", "VALOR_ABERTO", "VALOR_CANCELADO", "VALOR_PERDIDO", "QTD_BOMBAS_PROPOSTA",
          "VALOR_GANHO", "QTD_BOMBAS_ABERTO", "QTD_BOMBAS_CANCELADO", "QTD_BOMBAS_PERDIDO", "QTD_BOMBAS_GANHO",
          "VALOR_TOTAL_SOBRESSALENTES", "VALOR_TOTAL_ALTERNATIVA", "VALOR_DESCONTO", "VALOR_TOTAL_SOBRESS_ALTERN"})
        EXPECT_TRUE(p->value(c).isNull()) << c;
    EXPECT_EQ(t("NOME_PROJETO"), "Adutora Sul");
    EXPECT_EQ(t("CIDADE_PROJETO"), "Sumaré");
    EXPECT_EQ(t("CARGO_CONTATO"), "Compradora");
    EXPECT_EQ(t("NUM_SOLICITACAO_CLIENTE"), "RFQ-9");
    EXPECT_EQ(t("COD_COORDENADOR"), "101");
    EXPECT_EQ(t("COD_ORCAMENTISTA"), "1011");
    EXPECT_EQ(t("NOME_FANTASIA"), "CLIENTE NOVO");
    EXPECT_EQ(t("CONTATO"), "ANA SOUZA");
    EXPECT_EQ(t("DEPTO"), "COMPRAS");
    EXPECT_EQ(t("CLASSE_PROPOSTA"), "R");
    EXPECT_EQ(t("NOME_PADRAO_UNITARIO"), "SI");
    EXPECT_EQ(t("MOEDA"), "R$");
    EXPECT_EQ(t("UF_PROJETO"), "SP");

    // The client did not exist, so the registration created its row. Segment, fax, state
    // registration and code are checked here with the values a new client gets; a client already
    // stored keeps its own, as RegistroGravaAsLinhasDeCadaCaminho shows.
    const auto cli = cadastros::leCliente(d, "CLIENTE NOVO");
    ASSERT_TRUE(cli.has_value());
    EXPECT_EQ(cli->segmentoMercado, "W-DR");
    EXPECT_EQ(cli->fax, "0");
    EXPECT_EQ(cli->inscritoNoEstado, "S");
    EXPECT_EQ(cli->codCliente, "0");
    EXPECT_EQ(cli->fone, "+55 19 3000-0000");
    EXPECT_EQ(cli->razaoSocial, "Cliente Novo Ltda.");
    // A contact is found by three parts: client, name and department. The same person in another
    // department is another row, which the tests on existing clients rely on.
    const auto ct = cadastros::leContato(d, "CLIENTE NOVO", "ANA SOUZA", "COMPRAS");
    ASSERT_TRUE(ct.has_value());
    EXPECT_EQ(ct->dataNascimento, "2001-01-01");
    EXPECT_EQ(ct->ultimaVisita, "2001-01-01");
    EXPECT_EQ(ct->tipoBrinde, "X");
    // The enquiry names one coordinator, and a new contact takes that code in all three of its
    // coordinator columns.
    EXPECT_EQ(ct->coordenador1, "101");
    EXPECT_EQ(ct->coordenador2, "101");
    EXPECT_EQ(ct->coordenador3, "101");
    EXPECT_EQ(ct->email, "ana@novo.example");
}

TEST_P(RegistroBanco, DuasSeguidasTomamNumerosConsecutivos)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const QDate hoje = relogio::hoje();
    const int antes = contador(d, hoje.year());
    // The same enquiry is sent twice. The second call meets the client and the contact that the
    // first one wrote, and must still go through and take the following number.
    const QString n1 = registraConsulta(d, consultaNova(), hoje);
    const QString n2 = registraConsulta(d, consultaNova(), hoje);
    EXPECT_EQ(n1, numeroProposta(hoje, "SE", antes));
    EXPECT_EQ(n2, numeroProposta(hoje, "SE", antes + 1));
    EXPECT_EQ(contador(d, hoje.year()), antes + 2);
}

TEST_P(RegistroBanco, ODemoNumeraSemColidir)
{
    // The counters the demo leaves are the next numbers: registering in each division works.
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    Consulta c = consultaNova();
    EXPECT_NO_THROW(registraConsulta(d, c));
    // The division follows from the coordinator, as 101 belongs to SE, so changing this one code
    // is enough to draw the number from another division's counter.
    c.codCoordenador = QStringLiteral("111");
    EXPECT_NO_THROW(registraConsulta(d, c));
}

TEST_P(RegistroBanco, CadaAnoTemSeuContador)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // The two years get counters far apart, 500 and 7, so a number drawn from the wrong year is
    // recognised at once.
    divisao(d, 2009, 500);
    divisao(d, 2010, 7);
    EXPECT_EQ(registraConsulta(d, consultaNova(), QDate(2010, 1, 5)), "001SE00007");
    EXPECT_EQ(contador(d, 2010), 8);
    EXPECT_EQ(contador(d, 2009), 500);
    // The date given decides the counter, not the order of the calls: after an enquiry of January
    // 2010, one dated 31 December 2009 still takes 500 from the row of 2009 and leaves 2010 at 8.
    EXPECT_EQ(registraConsulta(d, consultaNova(), QDate(2009, 12, 31)), "912SE00500");
    EXPECT_EQ(contador(d, 2009), 501);
    EXPECT_EQ(contador(d, 2010), 8);
}

TEST_P(RegistroBanco, ConferenciaFalhaNaoConsomeNumero)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const QDate hoje = relogio::hoje();
    const int antes = contador(d, hoje.year());
    const Contagem c0 = contagem(d);
    // The fields come from all three form pages, so a refusal at an early check and one at a late
    // check are both shown to leave the database alone.
    for (QString Consulta::*campo : {&Consulta::razaoSocial, &Consulta::depto, &Consulta::codOrcamentista,
                                     &Consulta::dataVencimento}) {
        Consulta c = consultaNova();
        // The due date gets a day that does not exist, the other fields are emptied. That covers a
        // refusal for a malformed value as well as those for missing ones.
        c.*campo = campo == &Consulta::dataVencimento ? QStringLiteral("30/02/30") : QString();
        try {
            registraConsulta(d, c, hoje);
            // Reached only when no exception was thrown. Without it, an enquiry wrongly accepted
            // would pass through the loop unnoticed.
            ADD_FAILURE() << "registered";
        } catch (const RegistroRecusado& e) {
            EXPECT_EQ(e.motivo, MotivoRegistro::Pendencia);
            EXPECT_TRUE(e.pendencia.has_value());
        }
    }
    EXPECT_EQ(contador(d, hoje.year()), antes);
    EXPECT_EQ(contagem(d), c0);
    // After four refusals the next good enquiry gets the number it would have had without them, so
    // failed checks leave no gap in the numbering.
    EXPECT_EQ(registraConsulta(d, consultaNova(), hoje), numeroProposta(hoje, "SE", antes));
}

TEST_P(RegistroBanco, SemDivisaoDoAnoNadaGrava)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const Contagem c0 = contagem(d);
    try {
        // The test needs a year for which the division has no row; 2061 serves as that year. The
        // registration refuses instead of starting a new counter by itself.
        registraConsulta(d, consultaNova(), QDate(2061, 3, 1));
        ADD_FAILURE() << "registered";
    } catch (const RegistroRecusado& e) {
        EXPECT_EQ(e.motivo, MotivoRegistro::SemDivisao);
        EXPECT_TRUE(e.message().contains("SE")) << e.message().toStdString();
        // The message has to name both the division and the year, because the pair identifies the
        // row that is absent.
        EXPECT_TRUE(e.message().contains("2061")) << e.message().toStdString();
    }
    EXPECT_EQ(contagem(d), c0);
    // A coordinator that does not exist is told apart.
    Consulta c = consultaNova();
    c.codCoordenador = QStringLiteral("999");
    try {
        registraConsulta(d, c);
        ADD_FAILURE() << "registered";
    } catch (const RegistroRecusado& e) {
        EXPECT_EQ(e.motivo, MotivoRegistro::CoordenadorInexistente);
    }
    EXPECT_EQ(contagem(d), c0);
}

// The number holds the counter in five digits: the counter 99999 makes the last number of the year;
// a counter beyond (599999999 typed before the register refused it, or 100000 after the last
// number) makes none: the registration is refused naming the division, the year and the counter,
// nothing is written and the counter stays.
TEST_P(RegistroBanco, ContadorAlemDosCincoDigitosNadaGrava)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    divisao(d, 2011, 99999);
    // This takes the last number that fits and leaves 100000 behind. The loop below depends on it:
    // it reads 2011 in that state without setting the counter again.
    EXPECT_EQ(registraConsulta(d, consultaNova(), QDate(2011, 4, 5)), "104SE99999");
    divisao(d, 2012, 599999999);
    // Taken after the successful registration above, so the final comparison covers the two
    // refused ones alone.
    const Contagem c0 = contagem(d);
    // The two ways past the limit: 2011 got to 100000 by counting on from 99999, while 2012 was
    // set far beyond it directly. Both must end in the same refusal.
    for (const auto& [ano, guardado] : {std::pair{2011, 100000}, std::pair{2012, 599999999}}) {
        try {
            registraConsulta(d, consultaNova(), QDate(ano, 4, 5));
            ADD_FAILURE() << "registered in " << ano;
        } catch (const RegistroRecusado& e) {
            EXPECT_EQ(e.motivo, MotivoRegistro::ContadorForaDosNumeros);
            EXPECT_EQ(e.message(), QStringLiteral("O contador de propostas da divisão SE em %1 está em %2, fora dos "
                                                  "números de proposta (de 1 a 99999): a consulta não foi registrada. "
                                                  "Corrija o contador em Divisões de Vendas.")
                                       .arg(ano)
                                       .arg(guardado));
        }
        // The counter is neither advanced nor brought back into range by the refusal; it stays for
        // someone to correct.
        EXPECT_EQ(contador(d, ano), guardado);
    }
    EXPECT_EQ(contagem(d), c0);
}

// Numbers stored already (imported from another installation) are passed over in the same
// transaction: the registration takes the first free one and the counter stands after it.
TEST_P(RegistroBanco, NumeroJaGravadoEPulado)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    divisao(d, 2010, 7);
    // Stored as version 2, with no version 0 beside it. The number still counts as taken, so the
    // search for a free one looks at the number alone and not at the version 0 that a registration
    // would write.
    db::exec(d, "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS) VALUES ('001SE00007', '2', 'RE')");
    db::exec(d, "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS) VALUES ('001SE00008', '0', 'RE')");
    const Contagem c0 = contagem(d);
    EXPECT_EQ(registraConsulta(d, consultaNova(), QDate(2010, 1, 5)), "001SE00009");
    EXPECT_EQ(contagem(d).propostas, c0.propostas + 1);
    // The counter started at 7; 7 and 8 were stored already, 9 was used, so it now stands at 10.
    // Moving it by just one, to 8, would send the next registration over the same stored numbers
    // again.
    EXPECT_EQ(contador(d, 2010), 10);
    EXPECT_EQ(registraConsulta(d, consultaNova(), QDate(2010, 1, 6)), "001SE00010");
    EXPECT_EQ(contador(d, 2010), 11);
}

TEST_P(RegistroBanco, FalhaNoCabecalhoDesfazTudo)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const QDate hoje = relogio::hoje();
    const int antes = contador(d, hoje.year());
    const Contagem c0 = contagem(d);
    // From here on the database refuses inserts into PROPOSTA, so the failure comes from the
    // database in the middle of the registration and not from a check made beforehand.
    teste::recusa(b, "PROPOSTA", "INSERT");
    EXPECT_THROW(registraConsulta(d, consultaNova(), hoje), db::DbError);
    // Client, contact, header and counter share one transaction. Were the client or the counter
    // committed separately, the failed header would leave a client without an enquiry or a number
    // that nobody got.
    EXPECT_EQ(contagem(d), c0);
    EXPECT_EQ(contador(d, hoje.year()), antes);
    EXPECT_FALSE(cadastros::leCliente(d, "CLIENTE NOVO").has_value());
}

TEST_P(RegistroBanco, ClienteExistenteGuardaTelefoneEContatoGanhaDepartamentoNovo)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const auto antes = cadastros::leCliente(d, "AGUAS DO VALE");
    ASSERT_TRUE(antes.has_value());
    // The contact exists under ENGENHARIA, while the enquiry names PROJETOS. This row is kept in
    // memory to prove later that it was not touched and that the new row took values from it.
    const auto contatoAntes = cadastros::leContato(d, "AGUAS DO VALE", "Paulo Rezende", "ENGENHARIA");
    ASSERT_TRUE(contatoAntes.has_value());

    // Typed on the client the form looked up.
    Consulta c = teste::lidaDoCadastro(d, teste::consultaOutroDepartamento());
    const QString numero = registraConsulta(d, c);

    const auto cli = cadastros::leCliente(d, "AGUAS DO VALE");
    // For a client already stored, telephone, segment and code stay as they were, although the
    // enquiry carries a telephone of its own. Company name and address are replaced with what was
    // typed.
    EXPECT_EQ(cli->fone, antes->fone);
    EXPECT_EQ(cli->segmentoMercado, antes->segmentoMercado);
    EXPECT_EQ(cli->codCliente, antes->codCliente);
    EXPECT_EQ(cli->razaoSocial, "Cliente Novo Ltda.");
    EXPECT_EQ(cli->endereco2, "Sala 2");

    // The loaded department's row is kept as it was; the proposal names a row that exists.
    const auto velho = cadastros::leContato(d, "AGUAS DO VALE", "Paulo Rezende", "ENGENHARIA");
    ASSERT_TRUE(velho.has_value());
    EXPECT_EQ(velho->cargo, contatoAntes->cargo);
    EXPECT_EQ(velho->coordenador1, contatoAntes->coordenador1);
    const auto novo = cadastros::leContato(d, "AGUAS DO VALE", "Paulo Rezende", "PROJETOS");
    ASSERT_TRUE(novo.has_value());
    EXPECT_EQ(novo->cargo, "Compradora");
    // The new department's row mixes two sources: job title and first coordinator come from the
    // enquiry, the birthday from the row that was loaded.
    EXPECT_EQ(novo->coordenador1, "102");
    EXPECT_EQ(novo->dataNascimento, contatoAntes->dataNascimento);
    // The join uses the three parts of the contact's key. A count of 1 means the header points to
    // a contact row that exists; had it kept a department without a row, the count would be 0.
    EXPECT_EQ(conta(d,
                    "SELECT COUNT(*) FROM PROPOSTA p JOIN CONTATO c ON c.NOME_FANTASIA = p.NOME_FANTASIA AND "
                    "c.CONTATO = p.CONTATO AND c.DEPTO = p.DEPTO WHERE p.NUM_PROPOSTA = ?",
                    {numero}),
              1);

    // The same department again, the client looked up again: the row is updated, none added.
    const int contatos = linhas(d, "CONTATO");
    // The client has to be looked up again because the registration above rewrote it; the earlier
    // reading no longer describes what is stored.
    c = teste::lidaDoCadastro(d, c);
    // Tells the registration which department's row the form had loaded. It now equals the
    // department typed, so that row is updated in place and the count of contacts stays the same.
    c.deptoCarregado = QStringLiteral("PROJETOS");
    c.email = QStringLiteral("paulo@projetos.example");
    registraConsulta(d, c);
    EXPECT_EQ(linhas(d, "CONTATO"), contatos);
    EXPECT_EQ(cadastros::leContato(d, "AGUAS DO VALE", "Paulo Rezende", "PROJETOS")->email, "paulo@projetos.example");
}

TEST_P(RegistroBanco, ApostrofosSobrevivem)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    Consulta c = consultaNova("D'AGUA");
    // The list holds pointers, so the loop changes the fields of the enquiry itself. Each text
    // becomes O' and its first eight characters: ANA SOUZA turns into O'ANA SOUZ. With ten
    // characters at most, the job title also stays under the 15 that the header keeps, so it can
    // be compared whole below.
    for (QString* s : {&c.razaoSocial, &c.endereco1, &c.endereco2, &c.municipio, &c.pais, &c.fone, &c.contato, &c.depto,
                       &c.cargo, &c.foneContato, &c.faxContato, &c.email, &c.nomeProjeto, &c.cidadeProjeto,
                       &c.referenciaCliente})
        *s = QStringLiteral("O'") + s->left(8);
    const QString numero = registraConsulta(d, c);
    const auto p = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero});
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(db::text(*p, "NOME_FANTASIA"), "D'AGUA");
    EXPECT_EQ(db::text(*p, "CONTATO"), c.contato);
    EXPECT_EQ(db::text(*p, "DEPTO"), c.depto);
    EXPECT_EQ(db::text(*p, "NOME_PROJETO"), c.nomeProjeto);
    EXPECT_EQ(db::text(*p, "CIDADE_PROJETO"), c.cidadeProjeto);
    EXPECT_EQ(db::text(*p, "CARGO_CONTATO"), c.cargo);
    EXPECT_EQ(db::text(*p, "NUM_SOLICITACAO_CLIENTE"), c.referenciaCliente);
    const auto cli = cadastros::leCliente(d, "D'AGUA");
    ASSERT_TRUE(cli.has_value());
    EXPECT_EQ(cli->razaoSocial, c.razaoSocial);
    EXPECT_EQ(cli->municipio, c.municipio);
    const auto ct = cadastros::leContato(d, "D'AGUA", c.contato, c.depto);
    ASSERT_TRUE(ct.has_value());
    EXPECT_EQ(ct->email, c.email);

    // Read back for a change, it writes the same texts again.
    const ConsultaCarregada l = carregaConsulta(d, teste::kAdministrador, {numero, "0"});
    EXPECT_EQ(l.consulta.razaoSocial, c.razaoSocial);
    EXPECT_EQ(l.consulta.faxContato, c.faxContato);
    alteraConsulta(d, teste::kAdministrador, {numero, "0"}, l.consulta);
    EXPECT_EQ(db::scalar(d, "SELECT NOME_PROJETO FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero}).toString(),
              c.nomeProjeto);
}

TEST_P(RegistroBanco, ListasPorPapel)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // Gathers the keys that one user may see as a set, so the comparisons do not depend on the
    // order of the list.
    auto numeros = [&d](const Autor& a) {
        QSet<QString> s;
        for (const Chave& k : consultasRegistradas(d, a))
            s.insert(textoChave(k));
        return s;
    };
    // Builds the expected list with plain SQL, apart from the code under test: the three open
    // statuses, without the PROJETISTA row. The condition is appended to the statement as text, so
    // it must be a literal of this test.
    auto esperado = [&d](const QString& cond, const QVariantList& valores) {
        QSet<QString> s;
        QSqlQuery q = db::exec(d,
                               "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM PROPOSTA WHERE STATUS IN ('RE', 'DE', 'EM') "
                               "AND NUM_PROPOSTA <> 'PROJETISTA' AND " + cond,
                               valores);
        while (q.next())
            s.insert(textoChave({q.value(0).toString(), q.value(1).toString()}));
        return s;
    };
    const QSet<QString> todas = numeros(teste::kAdministrador);
    EXPECT_EQ(todas, esperado("1 = 1", {}));
    struct Caso {
        const char *cargo, *codigo, *condicao;
    };
    // Codes are matched by their beginning, which is how one level covers the next: a G with code
    // 10 gets the enquiries of coordinators 101 and 102, while a C with code 101 gets only those
    // starting with 101. Role O is matched on the estimator's code instead.
    const Caso casos[] = {
        {"G", "10", "COD_COORDENADOR LIKE '10%'"},
        {"C", "101", "COD_COORDENADOR LIKE '101%'"},
        {"O", "1011", "COD_ORCAMENTISTA LIKE '1011%'"},
    };
    for (const Caso& c : casos) {
        const QSet<QString> s = numeros({"u", c.cargo, c.codigo});
        EXPECT_FALSE(s.isEmpty()) << c.cargo;
        // Strictly fewer than the administrator's. If a role's filter did nothing, the list would
        // be as long as the full one and fail here.
        EXPECT_LT(s.size(), todas.size()) << c.cargo;
        EXPECT_EQ(s, esperado(QString::fromLatin1(c.condicao), {})) << c.cargo;
    }
    // A role outside those handled above gets an empty list, not the full one.
    EXPECT_TRUE(numeros({"u", "S", "1"}).isEmpty());
}

TEST_P(RegistroBanco, AlteraConsultaRegravaOCabecalho)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const QString numero = registraConsulta(d, consultaNova());
    const Chave k{numero, "0"};
    ConsultaCarregada l = carregaConsulta(d, teste::kAdministrador, k);
    EXPECT_EQ(l.status, "RE");
    // The header stores only the sum of items and spare items. The enquiry was registered with 3 +
    // 2, so it loads as 5 items and 0 spare ones; the split cannot be recovered.
    EXPECT_EQ(l.consulta.quantidadeItens, "5");
    EXPECT_EQ(l.consulta.quantidadeSobressalentes, "0");
    EXPECT_EQ(l.consulta.dataVencimento, "31/12/2030");
    EXPECT_EQ(l.consulta.deptoCarregado, "COMPRAS");
    EXPECT_EQ(l.consulta.razaoSocial, "Cliente Novo Ltda.");

    // Copied from the loaded enquiry and not built anew, because a change needs the reading that
    // came with it; without one it is refused.
    Consulta c = l.consulta;
    c.nomeProjeto = QStringLiteral("Adutora Norte");
    c.dataVencimento = QStringLiteral("15/01/2031");
    c.quantidadeItens = QStringLiteral("4");
    c.quantidadeSobressalentes = QStringLiteral("1");
    c.status = QStringLiteral("EM");
    c.classe = QStringLiteral("P");
    c.codOrcamentista = QStringLiteral("1012");
    c.moeda = QStringLiteral("US$");
    alteraConsulta(d, teste::kAdministrador, k, c);
    const auto p = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero});
    EXPECT_EQ(db::text(*p, "NOME_PROJETO"), "Adutora Norte");
    EXPECT_EQ(p->value("DATA_VENCIMENTO").toDate(), QDate(2031, 1, 15));
    EXPECT_EQ(p->value("QUANTIDADE_ITENS").toInt(), 5);
    EXPECT_EQ(db::text(*p, "STATUS"), "EM");
    EXPECT_EQ(db::text(*p, "CLASSE_PROPOSTA"), "P");
    EXPECT_EQ(db::text(*p, "COD_ORCAMENTISTA"), "1012");
    EXPECT_EQ(db::text(*p, "MOEDA"), "US$");
    EXPECT_EQ(db::text(*p, "COD_COORDENADOR"), "101");
    EXPECT_TRUE(p->value("VALOR_TOTAL_PROPOSTA").isNull());

    // Another coordinator's user may not change it; a won proposal is not changed here.
    EXPECT_THROW(alteraConsulta(d, {"u", "C", "102"}, k, c), AlteracaoRecusada);
    EXPECT_THROW(carregaConsulta(d, {"u", "C", "102"}, k), AlteracaoRecusada);
    // Read again after the change above, as a form opened now.
    c.lida = carregaConsulta(d, teste::kAdministrador, k).consulta.lida;
    // Code 10 is the beginning of the enquiry's coordinator code 101, so this G may change it,
    // while the C with code 102 above may not.
    EXPECT_NO_THROW(alteraConsulta(d, {"u", "G", "10"}, k, c));
    // Set directly in the table. The enquiry in c still says EM, so the refusal below has to come
    // from the stored status and not from the typed one.
    db::exec(d, "UPDATE PROPOSTA SET STATUS = 'GT' WHERE NUM_PROPOSTA = ?", {numero});
    try {
        alteraConsulta(d, teste::kAdministrador, k, c);
        ADD_FAILURE() << "changed";
    } catch (const RegistroRecusado& e) {
        EXPECT_EQ(e.motivo, MotivoRegistro::Status);
    }
    EXPECT_EQ(db::scalar(d, "SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero}).toString(), "GT");
}

TEST_P(RegistroBanco, CargoInteiroNoContatoEEstadoEstrangeiroGuardado)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // The demo's client abroad: client and project in the state abroad, a title of 17 characters.
    EXPECT_TRUE(estadosRegistro(d).contains(kEstadoExterior));
    // Found by client and status and not by a fixed number, since the number depends on the data
    // that the test database was filled with.
    const QString numero =
        db::scalar(d, "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE NOME_FANTASIA = 'AGUAS ANDINAS' AND STATUS = 'RE'").toString();
    ASSERT_FALSE(numero.isEmpty());
    const Chave k{numero, "0"};
    const ConsultaCarregada l = carregaConsulta(d, teste::kAdministrador, k);
    EXPECT_EQ(l.consulta.uf, kEstadoExterior);
    EXPECT_EQ(l.consulta.ufProjeto, kEstadoExterior);
    EXPECT_EQ(l.consulta.cargo, QStringLiteral("Jefe de Proyectos"));
    EXPECT_FALSE(confere(l.consulta, Acao::Alterar).has_value());

    // Saved as loaded: the contact keeps the whole title, the header its first 15 characters.
    alteraConsulta(d, teste::kAdministrador, k, l.consulta);
    EXPECT_EQ(db::scalar(d, "SELECT CARGO FROM CONTATO WHERE NOME_FANTASIA = 'AGUAS ANDINAS' AND CONTATO = ?",
                         {l.consulta.contato})
                  .toString(),
              QStringLiteral("Jefe de Proyectos"));
    const auto p = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'", {numero});
    // The header keeps 15 of the 17 characters, the contact keeps them all.
    EXPECT_EQ(db::text(*p, "CARGO_CONTATO"), QStringLiteral("Jefe de Proyect"));
    EXPECT_EQ(db::text(*p, "UF_PROJETO"), kEstadoExterior);
    EXPECT_EQ(db::scalar(d, "SELECT UF FROM CLIENTES WHERE NOME_FANTASIA = 'AGUAS ANDINAS'").toString(), kEstadoExterior);
    // The title is read from the contact and not from the shortened header. Otherwise opening and
    // saving an enquiry unchanged would write the cut title back over the full one.
    EXPECT_EQ(carregaConsulta(d, teste::kAdministrador, k).consulta.cargo, QStringLiteral("Jefe de Proyectos"));

    // A new enquiry with a title of 30 characters keeps it whole in the contact too.
    Consulta c = consultaNova(QStringLiteral("CLIENTE EXTERIOR"));
    // Exactly 30 characters, the longest title the check lets through; the table in
    // ConferenciaNaOrdemComPaginaEMensagem has one of 31 refused.
    c.cargo = QStringLiteral("Gerente de Projetos Hidráulico");
    c.uf = kEstadoExterior;
    c.ufProjeto = kEstadoExterior;
    const QString novo = registraConsulta(d, c);
    EXPECT_EQ(db::scalar(d, "SELECT CARGO FROM CONTATO WHERE NOME_FANTASIA = 'CLIENTE EXTERIOR'").toString(), c.cargo);
    EXPECT_EQ(db::scalar(d, "SELECT CARGO_CONTATO FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {novo}).toString(),
              c.cargo.left(15));
    EXPECT_EQ(db::scalar(d, "SELECT UF_PROJETO FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {novo}).toString(), kEstadoExterior);
}

// Two workstations change the same enquiry: B changes the project's name and saves; A, from the
// form it read before, changes the client's reference: refused, nothing written, B's name stays.
// Read again, A's change goes through and keeps B's name. A change without the form's reading is
// refused.
TEST_P(RegistroBanco, AlteracaoDeUmaLeituraAntigaERecusada)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const QString numero =
        db::scalar(d, "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE NOME_FANTASIA = 'AGUAS ANDINAS' AND STATUS = 'RE'").toString();
    ASSERT_FALSE(numero.isEmpty());
    const Chave k{numero, "0"};
    // The whole stored row as one text, so that a refused change is caught if it altered any
    // column, not just the ones it meant to change.
    const auto guardada = [&] { return db::textoDoRegistro(*db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'", {numero})); };
    // Both forms are read before either saves, so A and B start from the same stored state. That
    // is what makes A's copy old once B has saved.
    Consulta a = carregaConsulta(d, teste::kAdministrador, k).consulta;
    Consulta bConsulta = carregaConsulta(d, teste::kAdministrador, k).consulta;
    bConsulta.nomeProjeto = QStringLiteral("Projeto de B");
    alteraConsulta(d, teste::kAdministrador, k, bConsulta);
    const QString depoisDeB = guardada();

    a.referenciaCliente = QStringLiteral("REF-A");
    EXPECT_THROW(alteraConsulta(d, teste::kAdministrador, k, a), ConsultaDesatualizada);
    EXPECT_EQ(guardada(), depoisDeB);
    // The same values with the reading removed. A missing reading is refused like an outdated one
    // and is not taken as permission to overwrite.
    Consulta semLeitura = a;
    semLeitura.lida.reset();
    EXPECT_THROW(alteraConsulta(d, teste::kAdministrador, k, semLeitura), ConsultaDesatualizada);
    EXPECT_EQ(guardada(), depoisDeB);

    a = carregaConsulta(d, teste::kAdministrador, k).consulta;
    a.referenciaCliente = QStringLiteral("REF-A");
    alteraConsulta(d, teste::kAdministrador, k, a);
    const auto p = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'", {numero});
    EXPECT_EQ(db::text(*p, "NOME_PROJETO"), QStringLiteral("Projeto de B"));
    EXPECT_EQ(db::text(*p, "NUM_SOLICITACAO_CLIENTE"), QStringLiteral("REF-A"));

    // A's own decline carries its reading over: its next change goes through. After B's change, the
    // decline drops it: A's next change is refused.
    a = carregaConsulta(d, teste::kAdministrador, k).consulta;
    // The decline takes the address of A's reading because it replaces it. The reading still
    // matched the row before the decline, so A receives a new one that includes the decline and
    // can go on saving without loading again.
    declinaConsulta(d, teste::kAdministrador, k, "01", &a.lida);
    ASSERT_TRUE(a.lida);
    // The decline changed the stored status, not A's copy of the enquiry. A change writes the
    // status it carries, so the copy has to follow or the save would take the enquiry out of DE.
    a.status = QStringLiteral("DE");
    a.nomeProjeto = QStringLiteral("Projeto de A");
    alteraConsulta(d, teste::kAdministrador, k, a);
    bConsulta = carregaConsulta(d, teste::kAdministrador, k).consulta;
    // Read before B saves, so it is already out of date when A declines below.
    a = carregaConsulta(d, teste::kAdministrador, k).consulta;
    bConsulta.nomeProjeto = QStringLiteral("Projeto de B de novo");
    alteraConsulta(d, teste::kAdministrador, k, bConsulta);
    // The decline itself goes through even on an old reading. It only clears the reading, because
    // renewing it would let A's next save overwrite B's name without A having seen it.
    declinaConsulta(d, teste::kAdministrador, k, "00", &a.lida);
    EXPECT_FALSE(a.lida);
    EXPECT_THROW(alteraConsulta(d, teste::kAdministrador, k, a), ConsultaDesatualizada);
    EXPECT_EQ(db::scalar(d, "SELECT NOME_PROJETO FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'", {numero})
                  .toString(),
              QStringLiteral("Projeto de B de novo"));
}

TEST_P(RegistroBanco, DeclinaComMotivo)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const Chave k{registraConsulta(d, consultaNova()), "0"};
    // Joins status and reason into one text, so that both are compared together: "RE/" means open
    // with no reason stored, "DE/01" declined for reason 01.
    auto status = [&] {
        const auto r = db::first(d, "SELECT STATUS, MOTIVO_PERDA_CANCELAMENTO FROM PROPOSTA WHERE NUM_PROPOSTA = ?",
                                 {k.numero});
        return db::text(*r, "STATUS") + "/" + db::text(*r, "MOTIVO_PERDA_CANCELAMENTO");
    };
    // The reason must match a code exactly. A lone 0 is not taken for 00, and an empty reason is
    // refused too.
    for (const char* m : {"", "02", "0"}) {
        try {
            declinaConsulta(d, teste::kAdministrador, k, QString::fromLatin1(m));
            ADD_FAILURE() << m;
        } catch (const RegistroRecusado& e) {
            EXPECT_EQ(e.motivo, MotivoRegistro::MotivoDeclinio);
        }
    }
    // The enquiry belongs to estimator 1011, so 1012 may not decline it even with a valid reason.
    // The next line shows that none of the refused attempts wrote anything.
    EXPECT_THROW(declinaConsulta(d, {"u", "O", "1012"}, k, "00"), AlteracaoRecusada);
    EXPECT_EQ(status(), "RE/");
    declinaConsulta(d, {"u", "O", "1011"}, k, "01");
    EXPECT_EQ(status(), "DE/01");
    // Declining again is allowed and replaces the reason, here 01 with 00.
    declinaConsulta(d, teste::kAdministrador, k, "00");
    EXPECT_EQ(status(), "DE/00");
    EXPECT_EQ(carregaConsulta(d, teste::kAdministrador, k).motivo, "00");
}

TEST_P(RegistroBanco, ExcluiItemEmUmaTransacaoERecalculaTotais)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const Chave k{registraConsulta(d, consultaNova()), "0"};
    // Two items of 2 pumps at 100 each, so each is worth 200. Only item 1 gets a data sheet row
    // below, which lets the test see that the sheet goes with its item.
    for (int linha : {1, 2})
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, MODELO, TAMANHO, QTD_BOMBAS, "
                 "VALOR_UNIT_LIN_PROPOSTA, TIPO_DATASHEET, TIPO_LINHA_PROPOSTA) VALUES (?, '0', ?, 'WQ', ?, 2, 100, 'H', 'B')",
                 {k.numero, linha, QStringLiteral("%1x%1").arg(linha)});
    db::exec(d, "INSERT INTO HORIZONTAL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET) VALUES (?, '0', 1, 'H')", {k.numero});
    const auto itens = itensConsulta(d, k);
    // An ASSERT, since the next lines index into the list.
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].linha, 1);
    EXPECT_EQ(itens[1].tamanho, "2x2");

    EXPECT_THROW(excluiItem(d, {"u", "C", "102"}, k, 1), AlteracaoRecusada);
    EXPECT_EQ(itensConsulta(d, k).size(), 2u);
    excluiItem(d, teste::kAdministrador, k, 1);
    EXPECT_EQ(itensConsulta(d, k).size(), 1u);
    // The data sheet row has to go together with the item, or it would stay behind with no item to
    // belong to.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = ?", {k.numero}), 0);
    // The total is worked out again from what is left: item 2 with 2 x 100 = 200. Before the
    // delete the header had not been given a total by these inserts.
    EXPECT_EQ(db::scalar(d, "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {k.numero}).toDouble(),
              200.0);

    // A declined proposal keeps its items.
    declinaConsulta(d, teste::kAdministrador, k, "00");
    try {
        excluiItem(d, teste::kAdministrador, k, 2);
        ADD_FAILURE() << "deleted";
    } catch (const RegistroRecusado& e) {
        // The refusal depends on the status DE that the decline has just set, since the same user
        // deleted item 1 without trouble while the enquiry was open.
        EXPECT_EQ(e.motivo, MotivoRegistro::Status);
    }
    EXPECT_EQ(itensConsulta(d, k).size(), 1u);
}

TEST_P(RegistroBanco, ListasDoFormulario)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    const auto coord = pessoasRegistro(d, "C");
    ASSERT_FALSE(coord.empty());
    for (const Pessoa& p : coord)
        EXPECT_FALSE(p.codigo.isEmpty());
    const auto p = lePessoa(d, "101");
    ASSERT_TRUE(p.has_value());
    // Two texts for the same person: the list entry has code and name, the label adds the division
    // that the person belongs to.
    EXPECT_EQ(p->item(), "101 Otávio Mendes");
    EXPECT_EQ(p->rotulo(), "101-Otávio Mendes - SE");
    EXPECT_TRUE(estadosRegistro(d).contains("SP"));
    EXPECT_TRUE(padroesRegistro(d).contains("SI"));
    const QStringList moedas = moedasRegistro(d, "WQB");
    // The size is asserted before the second entry is read by its index.
    ASSERT_GE(moedas.size(), 2);
    EXPECT_EQ(moedas.at(1), "FPK");
    EXPECT_EQ(nomesContatos(d, "AGUAS DO VALE"), QStringList({"Paulo Rezende", "Sílvia Moraes"}));
}

namespace {

// Every column of the rows `sql` reads, "COLUNA=valor" joined by "|", the columns in the order given.
std::string colunas(const QSqlDatabase& d, const QString& sql, const QVariantList& valores, const QStringList& nomes)
{
    QStringList l;
    QSqlQuery q = db::exec(d, sql, valores);
    // The values are picked by name from the row, so the order of the columns in the table, which
    // may differ between databases, does not matter. Several rows simply follow one another in the
    // same text.
    while (q.next())
        for (const QString& n : nomes)
            l << n + QLatin1Char('=') + teste::comoTexto(q.value(n));
    return l.join(QLatin1Char('|')).toStdString();
}

// The order of the names is a contract: the value lists in the cases below are matched to them by
// position, so a name added or moved here needs the same change there.
const QStringList kColunasCliente{"NOME_FANTASIA", "RAZAO_SOCIAL", "ENDERECO1", "ENDERECO2", "CEP", "MUNICIPIO", "UF",
                                  "PAIS", "SEGMENTO_MERCADO", "FONE", "FAX", "INSCRITO_NO_ESTADO", "COD_CLIENTE"};
const QStringList kColunasContato{"NOME_FANTASIA", "CONTATO", "DEPTO", "CARGO", "FONE", "FAX", "EMAIL",
                                  "DATA_NASCIMENTO", "TIPO_BRINDE", "ULTIMA_VISITA", "COORDENADOR1", "COORDENADOR2",
                                  "COORDENADOR3"};

QStringList comPrefixo(const QStringList& nomes, const QStringList& valores)
{
    QStringList l;
    // The loop runs over the names, so the list of values must be at least as long; a shorter one
    // would be read past its end.
    for (qsizetype i = 0; i < nomes.size(); ++i)
        l << nomes.at(i) + QLatin1Char('=') + valores.at(i);
    return l;
}

} // namespace

// The rows a registration writes, whole, on both databases alike: a new client with a new contact
// (the contact's other columns those of a new contact, the coordinator in all three), and a client
// that exists with a contact that exists under another department (the client's telephone, segment,
// fax and codes kept; the new department's row takes the loaded row's birthday, gift, visit and
// other coordinators, and the loaded row stays as it was).
TEST_P(RegistroBanco, RegistroGravaAsLinhasDeCadaCaminho)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    // A fixed date, because the expected numbers are written out: 2027 and February give 702, and
    // the counter 41 completes 702SE00041.
    const QDate hoje(2027, 2, 3);
    divisao(d, 2027, 41);
    // The loaded row, of values other than a new contact's.
    db::exec(d,
             "UPDATE CONTATO SET DATA_NASCIMENTO = ?, TIPO_BRINDE = 'VINHO', ULTIMA_VISITA = ?, COORDENADOR2 = '111', "
             "COORDENADOR3 = '112' WHERE NOME_FANTASIA = 'AGUAS DO VALE' AND CONTATO = 'Paulo Rezende' AND "
             "DEPTO = 'ENGENHARIA'",
             {QDate(1975, 6, 14), QDate(2024, 3, 2)});
    // Values that differ from a new client's fax 0 and registration S. Were they the same, the
    // test could not tell a kept value from one written afresh.
    db::exec(d, "UPDATE CLIENTES SET FAX = '3900-0599', INSCRITO_NO_ESTADO = 'N' WHERE NOME_FANTASIA = 'AGUAS DO VALE'");
    // Ordering by department puts ENGENHARIA before PROJETOS, the order in which the expected rows
    // of the second case are joined.
    const QString sqlContatos = QStringLiteral("SELECT * FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? ORDER BY DEPTO");
    // The loaded row as it stands before any registration. It becomes the first half of the
    // expected contacts in the second case, which proves that the row was left unchanged.
    const QStringList engenharia =
        QString::fromStdString(colunas(d, sqlContatos, {"AGUAS DO VALE", "Paulo Rezende"}, kColunasContato))
            .split(QLatin1Char('|'));
    // Makes sure the contact has one single row at the start; a second department would double the
    // list and spoil the expected text.
    ASSERT_EQ(engenharia.size(), kColunasContato.size());

    Consulta nova = consultaNova();
    nova.codCoordenador = QStringLiteral("102");
    Consulta existente = teste::lidaDoCadastro(d, teste::consultaOutroDepartamento());
    existente.classe = QStringLiteral("E");
    // With no spare items typed, the header's quantity is the 3 items alone, against 3 + 2 = 5 in
    // the first case.
    existente.quantidadeSobressalentes = QString();

    // The cases run in this order on one database and depend on it: the first takes 41, so the
    // second expects 42.
    const struct {
        const char* nome;
        Consulta consulta;
        QString numero;
        QStringList cliente, contatos;
        QString itens, classe;
    } casos[] = {
        {"cliente e contato novos", nova, "702SE00041",
         comPrefixo(kColunasCliente, {"CLIENTE NOVO", "Cliente Novo Ltda.", "Rua A, 10", "Sala 2", "13000-000",
                                      "Campinas", "SP", "BRASIL", "W-DR", "+55 19 3000-0000", "0", "S", "0"}),
         comPrefixo(kColunasContato, {"CLIENTE NOVO", "ANA SOUZA", "COMPRAS", "Compradora", "+55 19 3000-0001",
                                      "+55 19 3000-0002", "ana@novo.example", "2001-01-01", "X", "2001-01-01", "102",
                                      "102", "102"}),
         "5", "R"},
        {"cliente existente, contato noutro departamento", existente, "702SE00042",
         comPrefixo(kColunasCliente, {"AGUAS DO VALE", "Cliente Novo Ltda.", "Rua A, 10", "Sala 2", "13000-000",
                                      "Campinas", "SP", "BRASIL", "W-AP", "+55 12 3900-0500", "3900-0599", "N", "C000101"}),
         engenharia + comPrefixo(kColunasContato, {"AGUAS DO VALE", "Paulo Rezende", "PROJETOS", "Compradora",
                                                   "+55 19 3000-0001", "+55 19 3000-0002", "ana@novo.example",
                                                   "1975-06-14", "VINHO", "2024-03-02", "102", "111", "112"}),
         "3", "E"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Consulta& c = caso.consulta;
        // Asserted, because the header is then looked up under the expected number; with another
        // number the checks below would compare nothing useful.
        ASSERT_EQ(registraConsulta(d, c, hoje), caso.numero);
        EXPECT_EQ(colunas(d, "SELECT * FROM CLIENTES WHERE NOME_FANTASIA = ?", {c.nomeFantasia}, kColunasCliente),
                  caso.cliente.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(colunas(d, sqlContatos, {c.nomeFantasia, c.contato}, kColunasContato),
                  caso.contatos.join(QLatin1Char('|')).toStdString());
        const std::string proposta =
            colunas(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {caso.numero},
                    {"VERSAO_PROPOSTA", "DATA_CONSULTA", "NOME_PROJETO", "DATA_VENCIMENTO", "CARGO_CONTATO",
                     "NUM_SOLICITACAO_CLIENTE", "STATUS", "QUANTIDADE_ITENS", "COD_ORCAMENTISTA", "UF_PROJETO",
                     "CIDADE_PROJETO", "PERCENTO_EMBALAGEM", "PERCENTO_FRETE", "PERCENTO_ENCARGOS_FINAN",
                     "PERCENTO_COMISSAO", "PERCENTO_OUTROS", "COD_COORDENADOR", "NOME_FANTASIA", "CONTATO", "DEPTO",
                     "CLASSE_PROPOSTA", "NOME_PADRAO_UNITARIO", "MOEDA", "DATA_PROPOSTA", "VALOR_TOTAL_PROPOSTA"});
        EXPECT_EQ(proposta,
                  QStringList({"VERSAO_PROPOSTA=0", "DATA_CONSULTA=2027-02-03", "NOME_PROJETO=Adutora Sul",
                               "DATA_VENCIMENTO=2030-12-31", "CARGO_CONTATO=Compradora", "NUM_SOLICITACAO_CLIENTE=RFQ-9",
                               "STATUS=RE", "QUANTIDADE_ITENS=" + caso.itens, "COD_ORCAMENTISTA=1011", "UF_PROJETO=SP",
                               "CIDADE_PROJETO=Sumaré", "PERCENTO_EMBALAGEM=0", "PERCENTO_FRETE=0",
                               "PERCENTO_ENCARGOS_FINAN=0", "PERCENTO_COMISSAO=0", "PERCENTO_OUTROS=0",
                               "COD_COORDENADOR=102", "NOME_FANTASIA=" + c.nomeFantasia, "CONTATO=" + c.contato,
                               "DEPTO=" + c.depto, "CLASSE_PROPOSTA=" + caso.classe, "NOME_PADRAO_UNITARIO=SI",
                               "MOEDA=R$", "DATA_PROPOSTA=<NULL>", "VALOR_TOTAL_PROPOSTA=<NULL>"})
                      .join(QLatin1Char('|'))
                      .toStdString());
    }
    // Two registrations from 41 leave 43 as the next number, so neither took more than one.
    EXPECT_EQ(contador(d, 2027), 43);
}

// Runs the RegistroBanco tests once for each backend that the support code reports, with the
// database's name in the test name. The plain Registro tests need no database and are not
// repeated.
INSTANTIATE_TEST_SUITE_P(Bancos, RegistroBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
