// The decline letter: its values read from the installation, proposal, client, contact,
// coordinator and division rows, and its page: the body by reason, one or two signatures, the
// signatures without a division row of the year, the footers.
#include "db/Sql.h"
#include "documents/CartaDeclinio.h"
#include "session/Relogio.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace vortiga;
using teste::BancoTeste;

namespace {

// The letter's proposal by number and version. SetUp inserts it with both parts, while the tests'
// updates filter by number alone, so a second version added under this number would be changed
// along with it.
const propostas::Chave kChave{QStringLiteral("T1040"), QStringLiteral("0")};

// Each parameterised test gets a fresh fixture, so SetUp opens the database and inserts the
// proposal again, and what one test changes in its rows is written after that.
class CartaDeclinio : public teste::TesteBanco {
protected:
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;

    void SetUp() override
    {
        // Returning here leaves d default-constructed and therefore not open. The parameterised
        // tests start by testing d.isOpen() and end at once in that case, before any query is sent
        // through it.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        // Coordinator 101 (Otávio Mendes, division SE, whose manager this year is Renata Albuquerque).
        db::exec(d,
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, MOTIVO_PERDA_CANCELAMENTO, "
                 "NUM_SOLICITACAO_CLIENTE, COD_COORDENADOR, COD_ORCAMENTISTA, NOME_FANTASIA, CONTATO, DEPTO) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {kChave.numero, kChave.versao, QStringLiteral("DE"), QStringLiteral("00"), QStringLiteral("RFQ-9/24"),
                  QStringLiteral("101"), QStringLiteral("1011"), QStringLiteral("AGUAS DO VALE"),
                  QStringLiteral("Sílvia Moraes"), QStringLiteral("COMPRAS")});
        // The same contact in another department has another fax: the proposal's department decides.
        db::exec(d, "UPDATE CONTATO SET FAX = ? WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?",
                 {QStringLiteral("+55 12 3900-0599"), QStringLiteral("AGUAS DO VALE"), QStringLiteral("Sílvia Moraes"),
                  QStringLiteral("COMPRAS")});
        // The proposal is inserted with COMPRAS, so a lookup by trade name and contact alone would
        // match two rows with different fax numbers, and the fax check in ACartaComDuasAssinaturas
        // could then fail.
        db::exec(d,
                 "INSERT INTO CONTATO (NOME_FANTASIA, CONTATO, DEPTO, FAX) VALUES (?, ?, ?, ?)",
                 {QStringLiteral("AGUAS DO VALE"), QStringLiteral("Sílvia Moraes"), QStringLiteral("OBRAS"),
                  QStringLiteral("+55 12 0000-0000")});
    }

    // Changes the stored reason of the proposal. Call it before pagina(), which builds the letter
    // from the rows as they are at that moment; a page already returned keeps its old body.
    void motivo(const char* m) const
    {
        db::exec(d, "UPDATE PROPOSTA SET MOTIVO_PERDA_CANCELAMENTO = ? WHERE NUM_PROPOSTA = ?",
                 {QString::fromLatin1(m), kChave.numero});
    }

    // Builds the letter afresh on each call. The default date is evaluated per call, not once, and
    // passing another date changes both the printed date and the year in which the division row is
    // looked up.
    relatorio::Pagina pagina(const QDate& hoje = relogio::hoje(), const QString& instalacao = QStringLiteral("WQB")) const
    {
        const relatorio::Documento doc = documentos::cartaDeclinio(d, kChave, instalacao, hoje);
        // The assertion is a non-fatal one because gtest's ASSERT macros need a void function. The
        // test therefore runs on after a wrong page count, and the next line returns a blank page
        // instead of calling front() on an empty container.
        EXPECT_EQ(doc.paginas.size(), 1u);
        return doc.paginas.empty() ? relatorio::Pagina{} : doc.paginas.front();
    }
};

TEST(CartaDeclinioTexto, OCorpoPeloMotivo)
{
    const QStringList zero = documentos::textoCartaDeclinio(QStringLiteral("00"));
    const QStringList um = documentos::textoCartaDeclinio(QStringLiteral("01"));
    // Fatal checks, since the at() calls below need the indexes up to 6 to exist.
    ASSERT_EQ(zero.size(), 7);
    ASSERT_EQ(um.size(), 7);
    EXPECT_EQ(zero.at(1), um.at(1));
    EXPECT_TRUE(zero.at(1).contains(QStringLiteral("da  apresentação de uma proposta  correspondente por  não")));
    EXPECT_EQ(zero.at(2), QStringLiteral("em nossa linha de fabricação equipamentos que atendam as condições especificadas."));
    EXPECT_EQ(um.at(2), QStringLiteral("tempo hábil para a elaboração da proposta."));
    EXPECT_EQ(zero.at(3), QStringLiteral(" "));
    EXPECT_EQ(zero.at(6), QStringLiteral("Atenciosamente,"));
    // An unknown reason gives an empty list, not a default text. "0" is in the list to show that
    // the code is compared as text: it is not the same reason as "00".
    for (const char* outro : {"07", "", "0", "02"})
        EXPECT_TRUE(documentos::textoCartaDeclinio(QString::fromLatin1(outro)).isEmpty()) << outro;
}

TEST_P(CartaDeclinio, ACartaComDuasAssinaturas)
{
    if (!d.isOpen())
        return;
    const relatorio::Pagina p = pagina();
    EXPECT_EQ(p.papel, relatorio::Papel::A4);
    EXPECT_EQ(p.texto(QStringLiteral("qrlTitulo")), QStringLiteral("Carta de Declínio"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlLocal")), QStringLiteral("São Paulo, ") + relogio::hoje().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(p.texto(QStringLiteral("qrlCliente")), QStringLiteral("Águas do Vale Saneamento S.A."));
    EXPECT_EQ(p.texto(QStringLiteral("qrlFax")), QStringLiteral("+55 12 3900-0599"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlSolicitacao")), QStringLiteral("RFQ-9/24"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlProposta")), QStringLiteral("T1040"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlContato")), QStringLiteral("Sílvia Moraes"));
    // The split keeps empty parts, so comparing the two lists checks the number and order of the
    // lines as well as their words.
    const QStringList corpo = p.texto(QStringLiteral("qrmTexto")).split(QLatin1Char('\n'));
    EXPECT_EQ(corpo, documentos::textoCartaDeclinio(QStringLiteral("00")));
    EXPECT_EQ(p.texto(QStringLiteral("qrlNome_Gerente")), QStringLiteral("Renata Albuquerque"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlCargo_Gerente")), QStringLiteral("Gerente de Vendas"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlDiv_Gerente")), QStringLiteral("DIVISÃO SUDESTE"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlNome_Coordenador")), QStringLiteral("Otávio Mendes"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlCargo_Coordenador")), QStringLiteral("Coordenador de Vendas"));
    // The two signatures show the division differently: the manager's has its name, DIVISÃO
    // SUDESTE, and the coordinator's has its code, SE.
    EXPECT_EQ(p.texto(QStringLiteral("qrlDiv_Coordenador")), QStringLiteral("SE"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlRodape_1")), QStringLiteral("WQB Bombas Centrífugas Ltda."));
    // The installation's letter footer, all its lines.
    const QString rodape =
        db::scalar(d, "SELECT RODAPE_CARTA FROM INSTALACAO WHERE NOME_FANTASIA = 'WQB'").toString();
    EXPECT_TRUE(rodape.startsWith(QStringLiteral("WQB Bombas Centrífugas Ltda. - Departamento de Vendas")));
    EXPECT_EQ(p.texto(QStringLiteral("qrmRodape_2")), rodape);
    // Captions print in Portuguese as designed.
    for (const char* legenda : {"Local/Data", "Cliente:", "Fax Nº", "Sua Referência", "Proposta Nº", "Att.:"})
        EXPECT_TRUE(p.textos().contains(QString::fromUtf8(legenda))) << legenda;
    // The coordinator signs on the right of the manager.
    EXPECT_GT(p.procura(QStringLiteral("qrlNome_Coordenador"))->x, p.procura(QStringLiteral("qrlNome_Gerente"))->x);
}

TEST_P(CartaDeclinio, OCoordenadorQueEOGerenteAssinaUmaVez)
{
    if (!d.isOpen())
        return;
    // 10 is the code of Renata Albuquerque, the manager of the division, so coordinator and
    // manager become one person and the second signature has to go.
    db::exec(d, "UPDATE PROPOSTA SET COD_COORDENADOR = '10' WHERE NUM_PROPOSTA = ?", {kChave.numero});
    motivo("01");
    const relatorio::Pagina p = pagina();
    EXPECT_EQ(p.texto(QStringLiteral("qrlNome_Gerente")), QStringLiteral("Renata Albuquerque"));
    EXPECT_EQ(p.procura(QStringLiteral("qrlNome_Gerente"))->x, 20.0); // left, inside the 10 mm margin
    // The coordinator's items must be absent from the page, not just blank: procura gives a null
    // pointer for a name it does not find.
    for (const char* nome : {"qrlNome_Coordenador", "qrlCargo_Coordenador", "qrlDiv_Coordenador"})
        EXPECT_EQ(p.procura(QString::fromLatin1(nome)), nullptr) << nome;
    EXPECT_TRUE(p.texto(QStringLiteral("qrmTexto")).contains(QStringLiteral("tempo hábil")));
}

TEST_P(CartaDeclinio, OutroMotivoDeixaOCorpoVazio)
{
    if (!d.isOpen())
        return;
    motivo("07");
    const relatorio::Pagina p = pagina();
    // Trimming lets a body of blanks or line ends count as empty. The signature is checked next
    // because an unknown reason must not remove it.
    EXPECT_EQ(p.texto(QStringLiteral("qrmTexto")).trimmed(), QString());
    EXPECT_EQ(p.texto(QStringLiteral("qrlNome_Coordenador")), QStringLiteral("Otávio Mendes"));
}

TEST_P(CartaDeclinio, SemDivisaoNoAnoSoOCoordenadorAssina)
{
    if (!d.isOpen())
        return;
    // A date in a year without a division row. No manager can be found for it, so the three
    // manager items are missing while the coordinator, who does not depend on the year, still
    // signs.
    const QDate outroAno(1999, 6, 1);
    const relatorio::Pagina p = pagina(outroAno);
    for (const char* nome : {"qrlNome_Gerente", "qrlCargo_Gerente", "qrlDiv_Gerente"})
        EXPECT_EQ(p.procura(QString::fromLatin1(nome)), nullptr) << nome;
    EXPECT_EQ(p.texto(QStringLiteral("qrlNome_Coordenador")), QStringLiteral("Otávio Mendes"));
    EXPECT_EQ(p.texto(QStringLiteral("qrlLocal")), QStringLiteral("São Paulo, 01/06/1999"));
}

TEST_P(CartaDeclinio, AInstalacaoDaSessaoOuAdoFabricante)
{
    if (!d.isOpen())
        return;
    db::exec(d, "INSERT INTO INSTALACAO (NOME_FANTASIA, RAZAO_SOCIAL, MUNICIPIO, RODAPE_CARTA) VALUES (?, ?, ?, ?)",
             {QStringLiteral("WQB-NE"), QStringLiteral("WQB Nordeste Ltda."), QStringLiteral("Recife"),
              QStringLiteral("Linha 1\nLinha 2")});
    // The city, the company name and the footer must come from the row just inserted. The footer
    // has two lines, which shows that the line break survives to the page.
    const relatorio::Pagina ne = pagina(relogio::hoje(), QStringLiteral("WQB-NE"));
    EXPECT_TRUE(ne.texto(QStringLiteral("qrlLocal")).startsWith(QStringLiteral("Recife, ")));
    EXPECT_EQ(ne.texto(QStringLiteral("qrlRodape_1")), QStringLiteral("WQB Nordeste Ltda."));
    EXPECT_EQ(ne.texto(QStringLiteral("qrmRodape_2")), QStringLiteral("Linha 1\nLinha 2"));
    // An installation name without a row does not fail: the letter falls back to one whose city is
    // São Paulo, as with the default WQB.
    const relatorio::Pagina nenhuma = pagina(relogio::hoje(), QStringLiteral("NAO EXISTE"));
    EXPECT_TRUE(nenhuma.texto(QStringLiteral("qrlLocal")).startsWith(QStringLiteral("São Paulo, ")));
}

} // namespace

// Runs the TEST_P cases once for each backend. OCorpoPeloMotivo is a plain TEST and runs once, as
// it needs no database.
INSTANTIATE_TEST_SUITE_P(Bancos, CartaDeclinio, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
