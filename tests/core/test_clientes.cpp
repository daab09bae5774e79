// The client and contact registers: the checks of a client save (required fields, widths, the
// registration answer), insert and update; the 24 segment codes; a contact's new row with its
// defaults and coordinator in three columns, its update changing the first coordinator only; on
// SQLite and PostgreSQL.
#include "cadastros/Clientes.h"
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::cadastros;
using teste::BancoTeste;

namespace {

// The tests below that save a client start from this record, which the save accepts as it stands.
// A refusal case then spoils a single field, so the refusal can come from that field alone. Keep
// the texts within the widths the refusal table states: the trade name has 13 of 20 characters,
// the legal name 19 of 40.
Cliente clienteCompleto()
{
    Cliente c;
    c.nomeFantasia = QStringLiteral("BOMBAS DO SUL");
    c.razaoSocial = QStringLiteral("Bombas do Sul Ltda.");
    c.endereco1 = QStringLiteral("Rua das Águas, 10");
    c.endereco2 = QStringLiteral("Galpão 2");
    c.cep = QStringLiteral("90000-000");
    c.municipio = QStringLiteral("Porto Alegre");
    c.uf = QStringLiteral("RS");
    c.pais = QStringLiteral("BRASIL");
    c.segmentoMercado = QStringLiteral("E-MA");
    c.fone = QStringLiteral("+55 51 3000-0000");
    c.fax = QStringLiteral("+55 51 3000-0001");
    c.inscritoNoEstado = QStringLiteral("S");
    // Seven characters, exactly the most the client code may have; the refusal test goes over with
    // the eight of "C0000001".
    c.codCliente = QStringLiteral("C000900");
    return c;
}

} // namespace

TEST(Segmentos, VinteEQuatroCodigosNaOrdemDaLista)
{
    const QStringList& s = segmentosMercado();
    // Fatal on purpose: the reads by position below would run past the end of a shorter list.
    ASSERT_EQ(s.size(), 24);
    EXPECT_EQ(s.first(), "W-DR");
    // The positions pinned here are the edges of the three prefixes: W- ends at 8, E- runs from 9
    // to 18 and O- starts at 19. With 24 codes that makes 9, 10 and 5, so a code added or moved
    // shifts an edge and shows up here.
    EXPECT_EQ(s.at(8), "W-EX");
    EXPECT_EQ(s.at(9), "E-QU");
    EXPECT_EQ(s.at(18), "E-EX");
    EXPECT_EQ(s.at(19), "O-RH");
    EXPECT_EQ(s.last(), "O-OO");
    // removeDuplicates changes the list in place and returns how many entries it took out, so it
    // works on a copy of the shared list.
    QStringList copia = s;
    EXPECT_EQ(copia.removeDuplicates(), 0) << "no code twice";
}

class CadastroClientes : public teste::TesteBanco {
protected:
    BancoTeste banco{BancoTeste::Adiado{}};
    // Stays a default, closed connection when SetUp returns early. A plain return there does not
    // by itself keep GoogleTest from running the test body, hence the isOpen() check that opens
    // each test.
    QSqlDatabase d;
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
    }
    // Tests compare this count before and after a step instead of expecting a fixed number, so
    // clients already in the test database do not matter.
    int clientes() const { return teste::conta(d, "SELECT COUNT(*) FROM CLIENTES"); }
};

TEST_P(CadastroClientes, RecusasNaoGravamNada)
{
    if (!d.isOpen())
        return;
    struct Caso {
        const char* nome;
        std::function<void(Cliente&)> muda;
        MotivoCadastro motivo;
        const char* coluna;
        const char* mensagem;
    };
    // Each width case is one character over its limit: 41 for 40, 21 for 20, 8 for 7. The blank
    // name shows that three spaces count as no name. Messages are compared whole, accents
    // included.
    const Caso casos[] = {
        {"trade name empty", [](Cliente& c) { c.nomeFantasia.clear(); }, MotivoCadastro::Obrigatorio, "NOME_FANTASIA",
         "Nome fantasia obrigatório."},
        {"trade name blank", [](Cliente& c) { c.nomeFantasia = "   "; }, MotivoCadastro::Obrigatorio, "NOME_FANTASIA",
         "Nome fantasia obrigatório."},
        {"legal name empty", [](Cliente& c) { c.razaoSocial.clear(); }, MotivoCadastro::Obrigatorio, "RAZAO_SOCIAL",
         "Razao social obrigatória."},
        {"no segment", [](Cliente& c) { c.segmentoMercado.clear(); }, MotivoCadastro::Obrigatorio, "SEGMENTO_MERCADO",
         "Segmento de mercado obrigatório."},
        {"legal name too long", [](Cliente& c) { c.razaoSocial = QString(41, QLatin1Char('R')); },
         MotivoCadastro::Longo, "RAZAO_SOCIAL", "O campo \"Razão social\" tem no máximo 40 caracteres."},
        {"trade name too long", [](Cliente& c) { c.nomeFantasia = QString(21, QLatin1Char('N')); },
         MotivoCadastro::Longo, "NOME_FANTASIA", "O campo \"Nome fantasia\" tem no máximo 20 caracteres."},
        {"client code too long", [](Cliente& c) { c.codCliente = "C0000001"; }, MotivoCadastro::Longo, "COD_CLIENTE",
         "O campo \"Código cliente\" tem no máximo 7 caracteres."},
    };
    const int antes = clientes();
    for (const Caso& caso : casos) {
        // A fresh record for each case, so one case's spoiled field cannot cause the next one's
        // refusal.
        Cliente c = clienteCompleto();
        caso.muda(c);
        try {
            salvaCliente(d, c, clienteNaoLido(c.nomeFantasia));
            // Reached only when the save did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << caso.nome << ": saved";
        } catch (const CadastroRecusado& e) {
            EXPECT_EQ(e.motivo, caso.motivo) << caso.nome;
            EXPECT_EQ(e.coluna, QLatin1String(caso.coluna)) << caso.nome;
            EXPECT_EQ(e.message(), QString::fromUtf8(caso.mensagem)) << caso.nome;
        }
    }
    // One count after the whole table is enough: a row written by any refused save would still be
    // there.
    EXPECT_EQ(clientes(), antes);
}

TEST_P(CadastroClientes, InsereEAtualizaTodasAsColunas)
{
    if (!d.isOpen())
        return;
    Cliente c = clienteCompleto();
    c.inscritoNoEstado.clear(); // no answer: "N"
    // The result tells the two roads apart: true for a row inserted, false for one updated. The
    // third argument stands for a client not read beforehand; the update further down passes what
    // was read instead.
    EXPECT_TRUE(salvaCliente(d, c, clienteNaoLido(c.nomeFantasia)));
    auto lido = leCliente(d, c.nomeFantasia);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->razaoSocial, c.razaoSocial);
    EXPECT_EQ(lido->endereco1, c.endereco1);
    EXPECT_EQ(lido->endereco2, c.endereco2);
    EXPECT_EQ(lido->cep, c.cep);
    EXPECT_EQ(lido->municipio, c.municipio);
    EXPECT_EQ(lido->uf, "RS");
    EXPECT_EQ(lido->pais, c.pais);
    EXPECT_EQ(lido->segmentoMercado, "E-MA");
    EXPECT_EQ(lido->fone, c.fone);
    EXPECT_EQ(lido->fax, c.fax);
    EXPECT_EQ(lido->inscritoNoEstado, "N");
    EXPECT_EQ(lido->codCliente, c.codCliente);
    EXPECT_TRUE(nomesClientes(d).contains(c.nomeFantasia));

    // Every column but the key is updated, a field emptied included.
    c.razaoSocial = QStringLiteral("Bombas do Sul S.A.");
    c.endereco2.clear();
    c.segmentoMercado = QStringLiteral("O-OO");
    c.inscritoNoEstado = QStringLiteral("S");
    // Counted after the insert, so the update has to leave the number as it is.
    const int antes = clientes();
    EXPECT_FALSE(salvaCliente(d, c, leClienteLido(d, c.nomeFantasia).lido));
    EXPECT_EQ(clientes(), antes);
    lido = leCliente(d, c.nomeFantasia);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->razaoSocial, "Bombas do Sul S.A.");
    // A null QString also equals "", so this holds whether the column keeps NULL or an empty text.
    EXPECT_EQ(lido->endereco2, "");
    EXPECT_EQ(lido->segmentoMercado, "O-OO");
    EXPECT_EQ(lido->inscritoNoEstado, "S");
}

TEST_P(CadastroClientes, EstadosDaTabelaEstado)
{
    if (!d.isOpen())
        return;
    const QStringList ufs = unidadesFederacao(d);
    EXPECT_EQ(ufs.size(), teste::conta(d, "SELECT COUNT(*) FROM ESTADO"));
    EXPECT_TRUE(ufs.contains("SP"));
    // The expected order is that of QString's operator<, by character code and not by the rules of
    // a locale.
    QStringList ordenadas = ufs;
    std::sort(ordenadas.begin(), ordenadas.end());
    EXPECT_EQ(ufs, ordenadas);
}

TEST_P(CadastroClientes, ContatoNovoEAtualizado)
{
    if (!d.isOpen())
        return;
    // Fatal, because the contact saved next belongs to this client.
    ASSERT_TRUE(salvaCliente(d, clienteCompleto(), clienteNaoLido("BOMBAS DO SUL")));
    EdicaoContato e;
    e.nomeFantasia = QStringLiteral("BOMBAS DO SUL");
    e.contato = QStringLiteral("Ana Paiva");
    e.depto = QString(); // no department: allowed
    e.cargo = QStringLiteral("Compradora");
    e.fone = QStringLiteral("+55 51 3000-0010");
    e.fax = QStringLiteral("+55 51 3000-0011");
    e.email = QStringLiteral("ana@sul.example");
    e.coordenador = QStringLiteral("101");
    EXPECT_TRUE(salvaContato(d, e, contatoNaoLido(e.nomeFantasia, e.contato, e.depto)));
    // DEPTO = '' is not true of a NULL in SQL, so finding the row also proves that the null
    // department was stored as an empty text.
    auto r = db::first(d,
                       "SELECT * FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ''",
                       {e.nomeFantasia, e.contato});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value("COORDENADOR1").toString(), "101");
    EXPECT_EQ(r->value("COORDENADOR2").toString(), "101");
    EXPECT_EQ(r->value("COORDENADOR3").toString(), "101");
    EXPECT_EQ(r->value("TIPO_BRINDE").toString(), "X");
    // The test puts no date in the edited contact, so both dates come from the insert itself. The
    // birth date is read again after the update to show that it was left alone.
    EXPECT_EQ(r->value("DATA_NASCIMENTO").toDate(), QDate(2001, 1, 1));
    EXPECT_EQ(r->value("ULTIMA_VISITA").toDate(), QDate(2001, 1, 1));
    EXPECT_EQ(r->value("CARGO").toString(), "Compradora");
    EXPECT_EQ(r->value("EMAIL").toString(), "ana@sul.example");

    // An update changes the first coordinator only, and the edited fields.
    e.coordenador = QStringLiteral("102");
    e.cargo = QStringLiteral("Gerente de Compras");
    e.fax.clear();
    // The department is still the null one of the insert, so the contact's key is the same and the
    // save must update, returning false.
    EXPECT_FALSE(salvaContato(d, e, leContatoLido(d, e.nomeFantasia, e.contato, e.depto).lido));
    r = db::first(d, "SELECT * FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ?", {e.nomeFantasia, e.contato});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value("COORDENADOR1").toString(), "102");
    EXPECT_EQ(r->value("COORDENADOR2").toString(), "101");
    EXPECT_EQ(r->value("COORDENADOR3").toString(), "101");
    EXPECT_EQ(r->value("CARGO").toString(), "Gerente de Compras");
    EXPECT_EQ(r->value("FAX").toString(), "");
    EXPECT_EQ(r->value("DATA_NASCIMENTO").toDate(), QDate(2001, 1, 1));
    // A save that inserted instead of updating would leave two rows here.
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM CONTATO WHERE NOME_FANTASIA = ?", {e.nomeFantasia}), 1);
}

TEST_P(CadastroClientes, ContatoRecusado)
{
    if (!d.isOpen())
        return;
    const int antes = teste::conta(d, "SELECT COUNT(*) FROM CONTATO");
    struct Caso {
        const char* cliente;
        const char* contato;
        const char* email;
        MotivoCadastro motivo;
        const char* coluna;
        const char* mensagem; // of a required field: it names the field
    };
    // The table holds plain C strings, so its "x" is a mark that the loop replaces with this text
    // of 41 characters, refused as too long. The other cases get a null e-mail.
    const QString email41(41, QLatin1Char('e'));
    const Caso casos[] = {
        {"", "Ana", "", MotivoCadastro::Obrigatorio, "NOME_FANTASIA", "O campo \"Cliente\" é obrigatório."},
        {"AGUAS DO VALE", "", "", MotivoCadastro::Obrigatorio, "CONTATO", "O campo \"Contato\" é obrigatório."},
        {"AGUAS DO VALE", "Ana", "x", MotivoCadastro::Longo, "EMAIL", ""},
    };
    for (const Caso& caso : casos) {
        EdicaoContato e;
        e.nomeFantasia = QString::fromUtf8(caso.cliente);
        e.contato = QString::fromUtf8(caso.contato);
        e.email = QLatin1String(caso.email) == QLatin1String("x") ? email41 : QString();
        try {
            salvaContato(d, e, contatoNaoLido(e.nomeFantasia, e.contato, e.depto));
            ADD_FAILURE() << caso.coluna << ": saved";
        } catch (const CadastroRecusado& r) {
            EXPECT_EQ(r.motivo, caso.motivo);
            EXPECT_EQ(r.coluna, QLatin1String(caso.coluna));
            // The width case leaves its message empty in the table, so its text is not compared.
            if (caso.motivo == MotivoCadastro::Obrigatorio) {
                EXPECT_EQ(r.message(), QString::fromUtf8(caso.mensagem));
            }
        }
    }
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM CONTATO"), antes);
}

TEST_P(CadastroClientes, CoordenadoresDoTipoC)
{
    if (!d.isOpen())
        return;
    const QStringList c = coordenadoresContato(d);
    EXPECT_TRUE(c.contains("101"));
    EXPECT_TRUE(c.contains("111"));
    // contains() compares whole entries, so "1" is not found just because "101" is in the list.
    EXPECT_FALSE(c.contains("1")) << "kind A";
    EXPECT_FALSE(c.contains("10")) << "kind G";
    EXPECT_FALSE(c.contains("1011")) << "kind O";
    // The codes above are samples; the count catches a coordinator of kind C left out or one of
    // another kind let in.
    EXPECT_EQ(c.size(), teste::conta(d, "SELECT COUNT(*) FROM COORDENADOR WHERE COORDEN_ORCAMEN = 'C'"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, CadastroClientes, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
