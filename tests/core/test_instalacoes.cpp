// The installation register: the factor as it is typed and read, the price types offered for a
// currency, the required fields in their order, the save of every column (footer included) in one
// statement, and the document folder of the running program.
#include "cadastros/Instalacoes.h"
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vortiga;
using cadastros::CampoInstalacao;
using cadastros::RegistroInstalacao;
using cadastros::ResultadoInstalacao;
using teste::BancoTeste;
using S = ResultadoInstalacao::Situacao;

namespace {

TEST(Instalacoes, FatorLido)
{
    // The typed form uses a comma for the decimals while Decimal::deTexto is given a point, so
    // "123,4" must come out equal to 123.4.
    EXPECT_EQ(cadastros::leFator(QStringLiteral("123,4")), Decimal::deTexto(QStringLiteral("123.4")));
    EXPECT_EQ(cadastros::leFator(QStringLiteral("12,5")), Decimal::deTexto(QStringLiteral("12.5")));
    EXPECT_EQ(cadastros::leFator(QStringLiteral("1")), Decimal(1));
    // Digits may be absent on one side of the comma: "123," reads as 123 and ",5" as 0.5. A comma
    // alone is among the refused texts below.
    EXPECT_EQ(cadastros::leFator(QStringLiteral("123,")), Decimal(123));
    EXPECT_EQ(cadastros::leFator(QStringLiteral(",5")), Decimal::deTexto(QStringLiteral("0.5")));
    EXPECT_EQ(cadastros::leFator(QStringLiteral("999,5")), Decimal::deTexto(QStringLiteral("999.5")));
    // Three digits before the comma is the limit, so "999,5" passes and "1234" does not. The point
    // is refused both as a thousands mark ("1.000") and as a decimal mark ("12.5"); a sign, an
    // exponent and a second comma are refused too.
    for (const char* ruim : {"", "1234", "1.000", "12.5", "1,2,3", "abc", ",", "-1", "1e3"})
        EXPECT_FALSE(cadastros::leFator(QString::fromUtf8(ruim))) << ruim;
    // The six decimals a factor keeps; a seventh is refused by name, never dropped.
    EXPECT_EQ(cadastros::leFator(QStringLiteral("1,123456")), Decimal::deTexto(QStringLiteral("1.123456")));
    EXPECT_FALSE(cadastros::leFator(QStringLiteral("1,1234567")));
    // leFator only tells that the text was refused. The reason comes from reading the same text
    // with numero::le and the same campoFator() rules, then handing that reading to
    // numero::recusa, which builds the sentence with the field's label.
    const numero::Leitura l = numero::le(QStringLiteral("1,1234567"), cadastros::campoFator(), 0);
    EXPECT_EQ(numero::recusa(l, QStringLiteral("Fator de preço"), cadastros::campoFator(), 0).texto(),
              QStringLiteral("\"Fator de preço\" aceita no máximo 6 casas decimais: \"1,1234567\" não foi lido."));
}

TEST(Instalacoes, TiposDePreco)
{
    // The chosen currency comes first, followed by US$ and FPK. When the currency is itself US$ it
    // is listed once, which leaves two entries instead of three; a blank currency offers nothing.
    EXPECT_EQ(cadastros::tiposPreco(QStringLiteral("R$")), (QStringList{"R$", "US$", "FPK"}));
    EXPECT_EQ(cadastros::tiposPreco(QStringLiteral("€")), (QStringList{"€", "US$", "FPK"}));
    EXPECT_EQ(cadastros::tiposPreco(QStringLiteral("US$")), (QStringList{"US$", "FPK"}));
    EXPECT_TRUE(cadastros::tiposPreco(QStringLiteral(" ")).isEmpty());
}

class Instalacoes : public teste::TesteBanco {
protected:
    // Built in the deferred state because the backend is chosen by the test parameter; SetUp opens
    // it with GetParam().
    BancoTeste banco{BancoTeste::Adiado{}};

    void SetUp() override
    {
        // Leaving here keeps banco unopened, so d() may be used in a test body only after the same
        // check has passed there.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
    }

    QSqlDatabase d() const { return banco.db(); }

    // Every column of the row, as text, to compare a row before and after.
    QString linha(const QString& nome) const
    {
        // SELECT * brings whatever columns the table has, so a new column enters the comparison
        // without a change here.
        const auto r = db::first(d(), "SELECT * FROM INSTALACAO WHERE NOME_FANTASIA = ?", {nome});
        QStringList valores;
        // A name without a row skips the loop and gives an empty text. Otherwise each column
        // becomes an entry such as "IDIOMA=2", with the name in upper case so that its spelling in
        // the database does not matter.
        for (int i = 0; r && i < r->count(); ++i)
            valores << r->fieldName(i).toUpper() + QLatin1Char('=') + r->value(i).toString();
        // Sorted so that the text does not depend on the order in which the columns arrive.
        valores.sort();
        return valores.join(QLatin1Char('|'));
    }

    // A record that passes every check, for the existing row SE. Tests spoil single fields of it
    // or save it as it is, so a value made invalid here would fail them all.
    static RegistroInstalacao novo()
    {
        RegistroInstalacao r;
        r.nomeFantasia = QStringLiteral("SE");
        r.razaoSocial = QStringLiteral("WQB Sul Ltda.");
        r.endereco1 = QStringLiteral("Rua A, 1");
        r.endereco2 = QStringLiteral("Sala 2");
        r.cep = QStringLiteral("90000-000");
        r.municipio = QStringLiteral("Porto Alegre");
        r.uf = QStringLiteral("RS");
        r.pais = QStringLiteral("Brasil");
        r.fone = QStringLiteral("+55 51 1111-1111");
        // Differs from the phone in its last digit only, enough to show the two columns being
        // swapped.
        r.fax = QStringLiteral("+55 51 1111-1112");
        r.homePage = QStringLiteral("www.sul.example");
        r.email = QStringLiteral("sul@wqb.example");
        r.idioma = 2;
        r.moedaPadrao = QStringLiteral("US$");
        r.padraoUnitario = QStringLiteral("US");
        r.tipoPreco = QStringLiteral("FPK");
        r.fator = QStringLiteral("12,5");
        r.pastaRtf = QStringLiteral("/srv/rtf");
        r.pastaRtfEst = QStringLiteral("/home/rtf");
        // The line break and the apostrophe must survive the round trip; an apostrophe pasted
        // unescaped into an SQL literal would end it early.
        r.rodapeCarta = QStringLiteral("Linha 1\nLinha 2 - O'Brien");
        return r;
    }
};

TEST_P(Instalacoes, ListasDoCadastro)
{
    if (!bancoDisponivel())
        return;
    const QStringList nomes = cadastros::nomesInstalacoes(d());
    EXPECT_TRUE(nomes.contains("WQB"));
    EXPECT_TRUE(nomes.contains("SE"));
    const QStringList ufs = cadastros::estados(d());
    EXPECT_TRUE(ufs.contains("SP"));
    EXPECT_TRUE(ufs.contains("RS"));
    const auto wqb = cadastros::leInstalacao(d(), QStringLiteral("WQB"));
    ASSERT_TRUE(wqb);
    EXPECT_EQ(wqb->moedaPadrao, "R$");
    EXPECT_EQ(wqb->tipoPreco, "R$");
    EXPECT_EQ(wqb->fator, "1");
    EXPECT_FALSE(wqb->rodapeCarta.isEmpty());
    EXPECT_FALSE(cadastros::leInstalacao(d(), QStringLiteral("NINGUEM")));
}

// Every column written and read back, the factor as a number, the footer with it.
TEST_P(Instalacoes, GravaTodasAsColunas)
{
    if (!bancoDisponivel())
        return;
    const RegistroInstalacao r = novo();
    // The third argument is what was read for the same name just before the save, so the read has
    // to come first and use the name of the record being saved.
    ASSERT_EQ(cadastros::gravaInstalacao(d(), r, cadastros::leInstalacaoLida(d(), r.nomeFantasia).lido).situacao, S::Gravada);
    const auto lido = cadastros::leInstalacao(d(), QStringLiteral("SE"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->razaoSocial, r.razaoSocial);
    EXPECT_EQ(lido->endereco1, r.endereco1);
    EXPECT_EQ(lido->endereco2, r.endereco2);
    EXPECT_EQ(lido->cep, r.cep);
    EXPECT_EQ(lido->municipio, r.municipio);
    EXPECT_EQ(lido->uf, r.uf);
    EXPECT_EQ(lido->pais, r.pais);
    EXPECT_EQ(lido->fone, r.fone);
    EXPECT_EQ(lido->fax, r.fax);
    EXPECT_EQ(lido->homePage, r.homePage);
    EXPECT_EQ(lido->email, r.email);
    EXPECT_EQ(lido->idioma, 2);
    EXPECT_EQ(lido->moedaPadrao, r.moedaPadrao);
    EXPECT_EQ(lido->padraoUnitario, r.padraoUnitario);
    EXPECT_EQ(lido->tipoPreco, r.tipoPreco);
    EXPECT_EQ(lido->fator, "12,5");
    EXPECT_EQ(lido->pastaRtf, r.pastaRtf);
    EXPECT_EQ(lido->pastaRtfEst, r.pastaRtfEst);
    EXPECT_EQ(lido->rodapeCarta, r.rodapeCarta);
    // Reads the column without going through leInstalacao: the typed "12,5" must be stored as the
    // number 12.5, not merely come back as the same text.
    EXPECT_DOUBLE_EQ(db::scalar(d(), "SELECT FATOR FROM INSTALACAO WHERE NOME_FANTASIA = 'SE'").toDouble(), 12.5);

    // A valid record whose name has no row: the save answers Inexistente and does not report a new
    // row as written.
    RegistroInstalacao outro = r;
    outro.nomeFantasia = QStringLiteral("NINGUEM");
    EXPECT_EQ(cadastros::gravaInstalacao(d(), outro, cadastros::leInstalacaoLida(d(), outro.nomeFantasia).lido).situacao, S::Inexistente);
}

// The required fields stop the save in their order; a bad factor or a long text too; nothing is
// written.
TEST_P(Instalacoes, CamposObrigatoriosNaOrdem)
{
    if (!bancoDisponivel())
        return;
    const QString antes = linha(QStringLiteral("SE"));
    struct Caso {
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*apaga)(RegistroInstalacao&);
        S situacao;
        // Stays empty for the text that is too long: that refusal names its field only in the
        // message.
        std::optional<CampoInstalacao> campo;
        const char* mensagem;
    };
    // Most cases spoil two fields at once, and the one reported shows which is checked first.
    // Clearing the currency and the price type reports MoedaPadrao, for example. Chained together
    // they give the order: trade name, legal name, footer, currency, price type, factor, unit
    // standard. Text made only of spaces or line breaks counts as empty.
    const Caso casos[] = {
        {[](RegistroInstalacao& r) { r.razaoSocial = " "; r.rodapeCarta.clear(); }, S::CampoVazio,
         CampoInstalacao::RazaoSocial, "O campo \"Razão social\" é obrigatório."},
        {[](RegistroInstalacao& r) { r.rodapeCarta = "\n "; r.moedaPadrao.clear(); }, S::CampoVazio,
         CampoInstalacao::Rodape, "O campo \"Rodapé da carta\" é obrigatório."},
        {[](RegistroInstalacao& r) { r.moedaPadrao.clear(); r.tipoPreco.clear(); }, S::CampoVazio,
         CampoInstalacao::MoedaPadrao, "O campo \"Símbolo monetário\" é obrigatório."},
        {[](RegistroInstalacao& r) { r.tipoPreco.clear(); r.fator.clear(); }, S::CampoVazio, CampoInstalacao::TipoPreco,
         "O campo \"Tipo de Preço\" é obrigatório."},
        {[](RegistroInstalacao& r) { r.fator.clear(); r.padraoUnitario.clear(); }, S::CampoVazio,
         CampoInstalacao::Fator, "O campo \"Fator de preço\" é obrigatório."},
        {[](RegistroInstalacao& r) { r.padraoUnitario.clear(); }, S::CampoVazio, CampoInstalacao::PadraoUnitario,
         "O campo \"Padrão unitário\" é obrigatório."},
        {[](RegistroInstalacao& r) { r.nomeFantasia.clear(); r.razaoSocial.clear(); }, S::CampoVazio,
         CampoInstalacao::NomeFantasia, "O campo \"Nome Fantasia\" é obrigatório."},
        {[](RegistroInstalacao& r) { r.fator = "1234"; }, S::FatorInvalido, CampoInstalacao::Fator,
         "O fator de preço deve ser um número de até três dígitos antes da vírgula."},
        {[](RegistroInstalacao& r) { r.fator = "1,1234567"; }, S::FatorInvalido, CampoInstalacao::Fator,
         "\"Fator de preço\" aceita no máximo 6 casas decimais: \"1,1234567\" não foi lido."},
        {[](RegistroInstalacao& r) { r.uf = "RSS"; }, S::TextoLongo, std::nullopt,
         "O campo \"Estado\" tem no máximo 2 caracteres."},
    };
    for (const Caso& c : casos) {
        RegistroInstalacao r = novo();
        c.apaga(r);
        const ResultadoInstalacao res = cadastros::gravaInstalacao(d(), r, cadastros::leInstalacaoLida(d(), r.nomeFantasia).lido);
        EXPECT_EQ(res.situacao, c.situacao) << c.mensagem;
        EXPECT_EQ(res.campo, c.campo) << c.mensagem;
        EXPECT_EQ(res.mensagem().texto(), QString::fromUtf8(c.mensagem));
        // Compared after each case, so a refusal that still wrote something is caught at the case
        // that caused it.
        EXPECT_EQ(linha(QStringLiteral("SE")), antes);
    }
}

// One statement: a refused write leaves the whole row, the footer included, as it was.
TEST_P(Instalacoes, GravacaoRecusadaNadaMuda)
{
    if (!bancoDisponivel())
        return;
    const QString antes = linha(QStringLiteral("SE"));
    // Only UPDATE is refused, so the reads before and after the attempt still work. Unlike a bad
    // field, which comes back as a situacao, a refusal by the database reaches the caller as
    // db::DbError.
    teste::recusa(banco, QStringLiteral("INSTALACAO"), QStringLiteral("UPDATE"));
    EXPECT_THROW(cadastros::gravaInstalacao(d(), novo(), cadastros::leInstalacaoLida(d(), novo().nomeFantasia).lido), db::DbError);
    EXPECT_EQ(linha(QStringLiteral("SE")), antes);
}

// The folder rule: the server kind takes PASTA_RTF; the embedded kind PASTA_RTF when the local
// database file exists, PASTA_RTF_EST when it does not; a name without a row reads the maker's.
TEST_P(Instalacoes, PastaDosDocumentos)
{
    if (!bancoDisponivel())
        return;
    // Gives SE two different folders, /srv/rtf and /home/rtf, so each answer below shows which
    // column was used.
    ASSERT_EQ(cadastros::gravaInstalacao(d(), novo(), cadastros::leInstalacaoLida(d(), novo().nomeFantasia).lido).situacao, S::Gravada);
    QTemporaryDir dir;
    const QString existe = dir.filePath(QStringLiteral("Vortiga.mdb"));
    QFile f(existe);
    // Opening for writing creates the file; it stays empty, since only its existence matters to
    // the rule.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString falta = dir.filePath(QStringLiteral("nenhum.mdb"));
    const bool servidor = banco.config().isServer();
    EXPECT_EQ(cadastros::pastaRtfDaInstalacao(d(), QStringLiteral("SE"), existe), "/srv/rtf");
    EXPECT_EQ(cadastros::pastaRtfDaInstalacao(d(), QStringLiteral("SE"), falta), servidor ? "/srv/rtf" : "/home/rtf");
    // WQB gets folders unlike those of SE, so the answer for the unknown name can only have come
    // from the WQB row.
    db::exec(d(), "UPDATE INSTALACAO SET PASTA_RTF = '/srv/wqb', PASTA_RTF_EST = '/est/wqb' WHERE NOME_FANTASIA = 'WQB'");
    EXPECT_EQ(cadastros::pastaRtfDaInstalacao(d(), QStringLiteral("NINGUEM"), falta), servidor ? "/srv/wqb" : "/est/wqb");
}

// Runs each TEST_P once per backend, under the suite name Bancos/Instalacoes. The two plain TESTs
// need no database and run once.
INSTANTIATE_TEST_SUITE_P(Bancos, Instalacoes, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
