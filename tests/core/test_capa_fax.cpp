// The fax cover letter: the values of each block read from the proposal version, its client,
// contact, coordinator, the division of the year, the estimator and the installation (the maker's
// row when the division has none); the body in the print language; the page as laid out, captions
// translated and values as read. On SQLite and (when configured) on PostgreSQL.
#include "db/Sql.h"
#include "documents/CapaFax.h"
#include "documents/CartaDeclinio.h"
#include "documents/FolhasDados.h"
#include "documents/PropostaCompleta.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"
#include "translation/Dicionario.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::documentos;
using teste::BancoTeste;

namespace {

// Passed to every call that takes a date, so the printed date 07/05/2031 never depends on the
// machine's clock. Its year also drives the fixture: one division row is stored for 2031 and
// another for 2030.
const QDate kHoje(2031, 5, 7);
// Both versions share the number C0001, so a read that ignored the version could return the wrong
// row. Version "7" of the same number is never inserted, and the tests use it as the missing
// proposal.
const ChaveProposta kVersao0{QStringLiteral("C0001"), QStringLiteral("0")};
const ChaveProposta kVersao1{QStringLiteral("C0001"), QStringLiteral("1")};
// Used both as the client's company name and as the Portuguese key of a dictionary row. The two
// must stay the same text, or the check that names are not translated would pass without testing
// anything.
const QString kRazao = QStringLiteral("Águas Claras Saneamento S.A.");

// Client, contact, department and coordinator are the same for each proposal; only the client's
// reference and the estimator vary. Both are QString and the column list wants the estimator
// first, so swapping them at a call would compile and store them in the wrong columns.
void insereProposta(const QSqlDatabase& d, const ChaveProposta& k, const QString& ref, const QString& orcamentista)
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_FANTASIA, CONTATO, DEPTO, COD_COORDENADOR, "
             "COD_ORCAMENTISTA, NUM_SOLICITACAO_CLIENTE, STATUS, MOEDA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {k.numero, k.versao, QStringLiteral("CAPA CLIENTE"), QStringLiteral("Ana Souza"), QStringLiteral("COMPRAS"),
              QStringLiteral("901"), orcamentista, ref, QStringLiteral("RE"), QStringLiteral("R$")});
}

// Estimators go into this table too, so the same helper stores coordinator 901 and estimators 9011
// and 9012. The literals are UTF-8, and converting them as such keeps accented titles such as
// "Orçamentista" intact.
void insereCoordenador(const QSqlDatabase& d, const char* cod, const char* nome, const char* sobrenome,
                       const char* div, const char* cargo, const char* fone, const char* email)
{
    db::exec(d,
             "INSERT INTO COORDENADOR (COD_COORDENADOR, NOME, SOBRENOME, COD_DIV_VENDAS, CARGO, FONE, EMAIL) "
             "VALUES (?, ?, ?, ?, ?, ?, ?)",
             {QString::fromUtf8(cod), QString::fromUtf8(nome), QString::fromUtf8(sobrenome), QString::fromUtf8(div),
              QString::fromUtf8(cargo), QString::fromUtf8(fone), QString::fromUtf8(email)});
}

// The division code, the manager's title and the e-mail are fixed, so rows of different years
// differ only in the division name and the manager. Those two values are what reveals that the
// wrong year was read.
void insereDivisao(const QSqlDatabase& d, int ano, const char* nome, const char* gerente)
{
    db::exec(d,
             "INSERT INTO DIV_VENDAS (ANO, COD_DIV_VENDAS, DIV_VENDAS, GERENTE, CARGO, EMAIL) VALUES (?, ?, ?, ?, ?, ?)",
             {ano, QStringLiteral("TS"), QString::fromUtf8(nome), QString::fromUtf8(gerente),
              QStringLiteral("Gerente Regional"), QStringLiteral("gerencia@ts.example")});
}

// Version 0: estimator of division "TS" (which has its letterhead); version 1: estimator of
// division "ZZ" (which has none).
void fixture(const QSqlDatabase& d)
{
    db::exec(d,
             "INSERT INTO CLIENTES (NOME_FANTASIA, RAZAO_SOCIAL, MUNICIPIO, UF, PAIS) VALUES (?, ?, ?, ?, ?)",
             {QStringLiteral("CAPA CLIENTE"), kRazao, QStringLiteral("Santos"), QStringLiteral("SP"),
              QStringLiteral("BRASIL")});
    // The same contact name is stored under two departments with different numbers. The proposal
    // says COMPRAS, so the expected phone ends in 0001 and the fax in 0002; a lookup by client and
    // name alone could return the ENGENHARIA row, with 0009 and 0008.
    const QString insContato = QStringLiteral(
        "INSERT INTO CONTATO (NOME_FANTASIA, CONTATO, DEPTO, CARGO, FONE, FAX) VALUES (?, ?, ?, ?, ?, ?)");
    db::exec(d, insContato,
             {QStringLiteral("CAPA CLIENTE"), QStringLiteral("Ana Souza"), QStringLiteral("COMPRAS"),
              QStringLiteral("Compradora"), QStringLiteral("+55 13 5555-0001"), QStringLiteral("+55 13 5555-0002")});
    db::exec(d, insContato,
             {QStringLiteral("CAPA CLIENTE"), QStringLiteral("Ana Souza"), QStringLiteral("ENGENHARIA"),
              QStringLiteral("Engenheira"), QStringLiteral("+55 13 5555-0009"), QStringLiteral("+55 13 5555-0008")});
    // Code 901 is also the beginning of 9011 and 9012, so a lookup has to match the whole code to
    // find the coordinator and not one of the estimators.
    insereCoordenador(d, "901", "Paulo", "Teixeira", "TS", "Coordenador de Vendas", "+55 19 3000-0901",
                      "paulo@ts.example");
    insereCoordenador(d, "9011", "Rita", "Moura", "TS", "Orçamentista", "+55 19 3000-9011", "rita@ts.example");
    insereCoordenador(d, "9012", "Bruno", "Dias", "ZZ", "Orçamentista", "+55 19 3000-9012", "bruno@ts.example");
    // Two years of the same division: the cover must show the row of the date's year, "DIVISÃO
    // TESTE" with Carla Nunes, and not the 2030 row below. Division "ZZ" gets no row here.
    insereDivisao(d, kHoje.year(), "DIVISÃO TESTE", "Carla Nunes");
    insereDivisao(d, kHoje.year() - 1, "DIVISÃO ANTIGA", "Gerente Antigo");
    // The installation is found by the division code held in NOME_FANTASIA, here "TS". No "WQB"
    // row is inserted, so the fallback test relies on the opened test database already holding
    // one.
    db::exec(d,
             "INSERT INTO INSTALACAO (NOME_FANTASIA, RAZAO_SOCIAL, ENDERECO1, MUNICIPIO, UF, PAIS, FAX, HOME_PAGE, EMAIL) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {QStringLiteral("TS"), QStringLiteral("WQB Filial Campinas Ltda."), QStringLiteral("Av. das Bombas, 10"),
              QStringLiteral("Campinas"), QStringLiteral("SP"), QStringLiteral("Brasil"),
              QStringLiteral("+55 19 3000-0000"), QStringLiteral("www.ts.example"), QStringLiteral("ts@ts.example")});
    insereProposta(d, kVersao0, QStringLiteral("RFQ-123"), QStringLiteral("9011"));
    insereProposta(d, kVersao1, QStringLiteral("RFQ-456"), QStringLiteral("9012"));
    // A value that happens to have a dictionary row must still print as read.
    db::exec(d, "INSERT INTO DICIONARIO (DIC_PORTUGUES, DIC_ESPANHOL, DIC_INGLES) VALUES (?, ?, ?)",
             {kRazao, QStringLiteral("Aguas Claras ES"), QStringLiteral("Clear Waters Sanitation Inc.")});
}

} // namespace

// GoogleTest builds a new object for each test and each backend, so SetUp opens the database and
// inserts the rows again before each test body. A new test can count on the fixture's rows without
// calling anything itself.
class CapaFax : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        // This check has to come before the database is opened. On the early return banco stays
        // unopened and no rows are inserted.
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        fixture(banco.db());
    }
    // Built with the Adiado tag and opened separately by abre in SetUp, because the object is
    // constructed before the availability check has run.
    BancoTeste banco{BancoTeste::Adiado{}};
};

TEST_P(CapaFax, ValoresDeCadaBloco)
{
    // Language 0 is Portuguese, 1 Spanish and 2 English, as the body test below shows.
    const DadosCapa d = leDadosCapa(banco.db(), kVersao0, 0, kHoje);
    EXPECT_TRUE(d.proposta);
    // The field name serves only as the failure message. Without it a mismatch in the loop would
    // show two strings and not say which value of the cover was wrong.
    struct Caso {
        const char* campo;
        QString valor;
        const char* esperado;
    };
    // Some values are composed, not copied: "Paulo" and "Teixeira" give the full name, division
    // code TS gives "COMERCIAL - TS", and the address joins street, city/state and country. The
    // table also keeps similar fields apart: emailDe is the estimator's address, while email is
    // the installation's.
    const Caso casos[] = {
        // Recipient: client and the contact of the proposal's department.
        {"razaoPara", d.razaoPara, "Águas Claras Saneamento S.A."},
        {"nomePara", d.nomePara, "Ana Souza"},
        {"deptoPara", d.deptoPara, "COMPRAS"},
        {"faxPara", d.faxPara, "+55 13 5555-0002"},
        {"telPara", d.telPara, "+55 13 5555-0001"},
        {"dataHoje", d.dataHoje, "07/05/2031"},
        // References.
        {"suaRef", d.suaRef, "RFQ-123"},
        {"numProp", d.numProp, "C0001"},
        {"verProp", d.verProp, "0"},
        // Coordinator and the manager of the coordinator's division this year.
        {"nomeCoord", d.nomeCoord, "Paulo Teixeira"},
        {"cargoCoord", d.cargoCoord, "Coordenador de Vendas"},
        {"emailCoord", d.emailCoord, "paulo@ts.example"},
        {"deptoCoord", d.deptoCoord, "DIVISÃO TESTE"},
        {"nomeGerente", d.nomeGerente, "Carla Nunes"},
        {"cargoGerente", d.cargoGerente, "Gerente Regional"},
        {"deptoGerente", d.deptoGerente, "DIVISÃO TESTE"},
        {"emailGerente", d.emailGerente, "gerencia@ts.example"},
        // Sender: the estimator under the letterhead of the estimator's division.
        {"nomeDe", d.nomeDe, "Rita Moura"},
        {"cargoDe", d.cargoDe, "Orçamentista"},
        {"telDe", d.telDe, "+55 19 3000-9011"},
        {"emailDe", d.emailDe, "rita@ts.example"},
        {"deptoDe", d.deptoDe, "COMERCIAL - TS"},
        {"razaoDe", d.razaoDe, "WQB Filial Campinas Ltda."},
        {"enderecoDe", d.enderecoDe, "Av. das Bombas, 10 - Campinas/SP - Brasil"},
        {"faxDe", d.faxDe, "+55 19 3000-0000"},
        {"home", d.home, "www.ts.example"},
        {"email", d.email, "ts@ts.example"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports all the wrong fields.
    for (const Caso& c : casos)
        EXPECT_EQ(c.valor, QString::fromUtf8(c.esperado)) << c.campo;
}

TEST_P(CapaFax, VersaoEscolhidaEInstalacaoDoFabricante)
{
    // Version 1 differs from version 0 in its reference and in its estimator, 9012 of division
    // "ZZ". The sender's department still names ZZ even though the letterhead below comes from
    // another row.
    const DadosCapa d = leDadosCapa(banco.db(), kVersao1, 0, kHoje);
    EXPECT_EQ(d.suaRef, "RFQ-456");
    EXPECT_EQ(d.verProp, "1");
    EXPECT_EQ(d.nomeDe, "Bruno Dias");
    EXPECT_EQ(d.deptoDe, "COMERCIAL - ZZ");
    // Division "ZZ" has no installation row: the maker's row "WQB".
    const auto wqb = db::first(banco.db(), "SELECT * FROM INSTALACAO WHERE NOME_FANTASIA = 'WQB'");
    // ASSERT ends the test here when the row is absent, since the lines below dereference the
    // optional.
    ASSERT_TRUE(wqb.has_value());
    // The expected letterhead is read from the stored row instead of being written as literals, so
    // the test holds whatever that row contains.
    EXPECT_EQ(d.razaoDe, campo(*wqb, QStringLiteral("RAZAO_SOCIAL")));
    EXPECT_EQ(d.enderecoDe, campo(*wqb, QStringLiteral("ENDERECO1")) + " - " + campo(*wqb, QStringLiteral("MUNICIPIO")) +
                                "/" + campo(*wqb, QStringLiteral("UF")) + " - " + campo(*wqb, QStringLiteral("PAIS")));
    EXPECT_EQ(d.home, campo(*wqb, QStringLiteral("HOME_PAGE")));

    // A proposal that does not exist: blank values, the page still prints.
    const DadosCapa nada = leDadosCapa(banco.db(), {QStringLiteral("C0001"), QStringLiteral("7")}, 0, kHoje);
    // This flag tells a missing proposal from one whose fields happen to be blank. The date is
    // still filled in because it comes from the argument and not from the database.
    EXPECT_FALSE(nada.proposta);
    EXPECT_EQ(nada.razaoPara, "");
    EXPECT_EQ(nada.nomeCoord, "");
    EXPECT_EQ(nada.dataHoje, "07/05/2031");
    // Callers can rely on getting one page even when nothing was found, so an unknown key does not
    // yield an empty document.
    EXPECT_EQ(capaFax(banco.db(), {QStringLiteral("C0001"), QStringLiteral("7")}, 0, kHoje).paginas.size(), 1u);
}

TEST_P(CapaFax, CorpoNoIdiomaDaImpressao)
{
    struct Caso {
        quint8 idioma;
        qsizetype linhas;
        const char* primeira;
        const char* ultima;
    };
    // The Portuguese and Spanish first lines end in a blank because the sentence continues in the
    // next piece; trimming the expected text would break the comparison. The English body has one
    // line more and ends in an empty one.
    const Caso casos[] = {
        {0, 10, "Em atendimento à consulta em epígrafe, temos a satisfação de submeter à sua apreciação ",
         "Atenciosamente."},
        {1, 10, "En atención a la consulta de la referencia, tenemos la satisfacción de someter a su consideración ",
         "Atentamente."},
        {2, 11, "Answering your inquiry mentioned above, we are glad to submit our offer.", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.idioma));
        const DadosCapa d = leDadosCapa(banco.db(), kVersao0, c.idioma, kHoje);
        // The count must be asserted first: first() and last() are not valid on an empty list.
        ASSERT_EQ(d.corpo.size(), c.linhas);
        EXPECT_EQ(d.corpo.first(), QString::fromUtf8(c.primeira));
        EXPECT_EQ(d.corpo.last(), QString::fromUtf8(c.ultima));
    }
    const QStringList ingles = corpoCapaIngles();
    // Index 6 is the closing, and mid(7) takes all that follows it. Seven lines plus four empty
    // ones make the 11 expected in the table above.
    EXPECT_EQ(ingles.at(6), "Best Regards");
    EXPECT_EQ(ingles.mid(7), QStringList({"", "", "", ""}));

    // Each print builds the body from its own language: Portuguese after English.
    const auto corpoImpresso = [&](quint8 idioma) {
        // Goes through the full print and reads the memo from the page, so it covers the path from
        // language to laid-out text and not just the list of lines.
        return capaFax(banco.db(), kVersao0, idioma, kHoje).paginas.at(0).texto(QStringLiteral("QRMemo1"));
    };
    EXPECT_TRUE(corpoImpresso(2).startsWith(QStringLiteral("Answering")));
    EXPECT_TRUE(corpoImpresso(0).startsWith(QStringLiteral("Em atendimento")));
    EXPECT_TRUE(corpoImpresso(1).startsWith(QStringLiteral("En atención")));
}

// The letter of every cover a customer receives (the fax cover, the manual proposal's fax cover,
// the covers of the commercial and technical parts), in each print language, reads with its
// punctuation right where its lines and their translations meet: no blank before a full stop or a
// comma, a blank after a comma, no double blank.
TEST_P(CapaFax, CartasComPontuacaoCerta)
{
    // The dictionary is read once and shared. Each translator below captures the shared pointer by
    // value, which keeps the dictionary alive as long as the translator that uses it.
    const std::shared_ptr<const Dicionario> dic = Dicionario::le(banco.db());
    const DadosCarta carta = leDadosCarta(banco.db(), kVersao0, kHoje);
    struct Erro {
        const char* nome;
        QRegularExpression padrao;
    };
    const auto padrao = [](const char* p) {
        // Without the Unicode option \w matches only ASCII letters, digits and the underscore, so
        // a blank before a comma after a word ending in an accented letter, such as "você ,",
        // would go unnoticed.
        return QRegularExpression(QString::fromLatin1(p), QRegularExpression::UseUnicodePropertiesOption);
    };
    // The first pattern catches "desejados ." and the second "epígrafe,temos". The second would
    // also match a decimal such as "1,5", so it suits only letters without one. The third needs a
    // non-blank on both sides, which leaves line indents and trailing blanks alone.
    const Erro erros[] = {
        {"blank before a sign", padrao("\\w +[.,;:]")},
        {"no blank after a comma", padrao("\\w[,;]\\w")},
        {"double blank", padrao("\\S  +\\S")},
    };
    const auto memo = [](const relatorio::Documento& doc, const char* nome) {
        // A document without pages gives an empty string instead of an access past the end; the
        // non-empty assertion below then reports it as a failure.
        return doc.paginas.empty() ? QString() : doc.paginas.at(0).texto(QString::fromLatin1(nome));
    };
    for (quint8 idioma = 0; idioma < 3; ++idioma) {
        // The same translator goes to the letter's lines, to the report and, through the options,
        // to the layout, so all three work in one language.
        const Tradutor traduz = [dic, idioma](const QString& t) { return dic->traduz(t, idioma); };
        relatorio::Opcoes o;
        o.traduz = traduz;
        const QStringList corpo = corpoCarta(idioma, traduz);
        relatorio::Relatorio comercial = relatorioCarta(Parte::Comercial, carta, corpo, traduz);
        relatorio::Relatorio tecnica = relatorioCarta(Parte::Tecnica, carta, corpo, traduz);
        // The body sits in QRMemo1 on three of the documents but in QRMemo44 on the technical
        // cover. The manual cover takes no language, so the same text is simply checked again on
        // each pass.
        const struct {
            const char* documento;
            QString texto;
        } cartas[] = {
            {"fax cover", memo(capaFax(banco.db(), kVersao0, idioma, kHoje), "QRMemo1")},
            {"manual fax cover", memo(capaFaxManual(banco.db(), kVersao0, kHoje), "QRMemo1")},
            {"commercial cover", memo(relatorio::monta(comercial, o), "QRMemo1")},
            {"technical cover", memo(relatorio::monta(tecnica, o), "QRMemo44")},
        };
        for (const auto& c : cartas) {
            SCOPED_TRACE(std::string(c.documento) + " " + std::to_string(idioma));
            // An empty text contains none of the faulty patterns and would pass them all, so a
            // wrong memo name or a blank letter has to be stopped here.
            ASSERT_FALSE(c.texto.trimmed().isEmpty());
            for (const Erro& e : erros) {
                const QRegularExpressionMatch m = e.padrao.match(c.texto);
                EXPECT_FALSE(m.hasMatch()) << e.nome << ": \"" << m.captured().toStdString() << "\" in\n"
                                           << c.texto.toStdString();
            }
        }
    }
    // The Portuguese letter as it reads.
    const QString portugues = textoCarta(leDadosCapa(banco.db(), kVersao0, 0, kHoje).corpo);
    EXPECT_TRUE(portugues.startsWith(QStringLiteral("Em atendimento à consulta em epígrafe, temos a satisfação")))
        << portugues.toStdString();
    // The joins are checked where they matter: a comma followed by exactly one blank, a full stop
    // directly followed by the line break, and the closing as the last line with nothing after it.
    EXPECT_TRUE(portugues.contains(QStringLiteral("seja de seu agrado, colocamo-nos"))) << portugues.toStdString();
    EXPECT_TRUE(portugues.contains(QStringLiteral("porventura sejam desejados.\n"))) << portugues.toStdString();
    EXPECT_TRUE(portugues.endsWith(QStringLiteral("\nAtenciosamente."))) << portugues.toStdString();
}

// Pieces joined as a letter's memo joins them read with their punctuation right, whatever blanks
// each piece brings; numbers, a line's own indent and the end of a line stay as they are.
TEST(Pontuacao, PontuadoAjustaOsSinaisEntreAsPalavras)
{
    // A plain TEST, since pontuado works on text alone and needs no database. Half the table
    // guards what must not change: the comma in "1,5" gets no blank, "Tel.:" keeps its two
    // adjoining signs, and outer blanks and the indent after a line break survive.
    const struct {
        const char *antes, *depois;
    } casos[] = {
        {"desejados .", "desejados."},
        {"Atenciosamente .", "Atenciosamente."},
        {"em epígrafe,temos", "em epígrafe, temos"},
        {"agrado,  colocamo-nos", "agrado, colocamo-nos"},
        {"uma , duas ; três :", "uma, duas; três:"},
        {"vale 1,5 m", "vale 1,5 m"},
        {"   recuo e fim   ", "   recuo e fim   "},
        {"linha .\n  seguinte", "linha.\n  seguinte"},
        {"Tel.: 21 4000", "Tel.: 21 4000"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(pontuado(QString::fromUtf8(c.antes)), QString::fromUtf8(c.depois)) << c.antes;
}

TEST_P(CapaFax, PaginaCartaComOsElementosNoLugar)
{
    const relatorio::Documento doc = capaFax(banco.db(), kVersao0, 0, kHoje);
    EXPECT_EQ(doc.nome, "Capa_Fax");
    ASSERT_EQ(doc.paginas.size(), 1u);
    // A reference into doc, and the pointers returned by procura point into that page, so doc has
    // to live until the end of the test.
    const relatorio::Pagina& p = doc.paginas[0];
    EXPECT_EQ(p.papel, relatorio::Papel::Carta);

    struct Caso {
        const char* nome;
        double x, y;           // band position (mm); the page adds the 10 mm margin
        double pontos;
        bool negrito;
        const char* texto;     // nullptr: not checked
    };
    // Legends are mostly bold and the values beside them mostly regular, but not by rule: the
    // sender's department and the reference values are bold too. Each row therefore states its own
    // weight and size.
    const Caso casos[] = {
        {"qrlTelefax", 0.0, 16.2, 14, true, "TELEFAX"},
        {"qrlPara", 3.0, 24.8, 10, true, "Para:"},
        {"qrlDataLeg", 3.0, 77.4, 10, true, "Data:"},
        {"qrlDeptoDeLeg", 99.5, 67.5, 10, true, "Depto:"},
        {"qrlNumPag", 99.2, 77.4, 10, true, "Num.  Pag:"},
        {"qrlNomePara", 33.4, 47.6, 10, false, "Ana Souza"},
        {"qrlDataHoje", 33.4, 77.4, 10, false, "07/05/2031"},
        {"qrlHome", 125.0, 39.7, 8, false, "www.ts.example"},
        {"qrlEmailDe", 125.0, 57.5, 8, false, "rita@ts.example"},
        {"qrlDeptoDe", 125.0, 67.5, 10, true, "COMERCIAL - TS"},
        {"qrlSuaRefLeg", 25.5, 88.6, 10, false, "Sua Referência:"},
        {"qrlSuaRef", 55.6, 88.6, 10, true, "RFQ-123"},
        {"qrlNumProp", 137.6, 88.6, 10, true, "C0001"},
        {"qrlVerProp", 161.4, 88.6, 10, true, "0"},
        {"qrlPrezados", 14.6, 110.8, 11, false, "Prezados Senhores"},
        {"QRMemo1", 14.6, 128.3, 11, false, nullptr},
        {"qrlNome_Gerente", 14.6, 212.3, 10, false, "Carla Nunes"},
        {"qrlCargo_Gerente", 14.6, 218.3, 10, true, "Gerente Regional"},
        {"qrlEmail_Gerente", 14.6, 228.9, 10, false, "gerencia@ts.example"},
        {"qrlNome_Coord", 113.8, 212.3, 10, false, "Paulo Teixeira"},
        {"qrlCargo_Coordenador", 113.8, 217.6, 10, true, "Coordenador de Vendas"},
        {"qrlDepto_Coord", 113.8, 223.6, 10, false, "DIVISÃO TESTE"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const relatorio::ItemPosto* i = p.procura(QString::fromLatin1(c.nome));
        // Stops at the first missing element, because the checks below dereference the pointer.
        // The trace above adds the element's name to the failure.
        ASSERT_NE(i, nullptr);
        // For the label at 99.5 the page position is 10 + 99.5 = 109.5 mm. The tolerance only
        // absorbs floating-point rounding; a real shift of any visible size fails.
        EXPECT_NEAR(i->x, 10 + c.x, 1e-9);
        EXPECT_NEAR(i->y, 10 + c.y, 1e-9);
        EXPECT_EQ(i->fonte.pontos, c.pontos);
        EXPECT_EQ(i->fonte.negrito, c.negrito);
        EXPECT_EQ(i->fonte.nome, "Arial");
        // Only the memo row has no text here; its wording is covered by the body and punctuation
        // tests.
        if (c.texto) {
            EXPECT_EQ(i->texto, QString::fromUtf8(c.texto));
        }
    }

    // A rule has no extent across its direction: width 0 for a vertical one, height 0 for a
    // horizontal one. A height of -1 means the height is not checked.
    struct Forma {
        const char* nome;
        relatorio::TipoItem tipo;
        double x, y, largura, altura, caneta;
    };
    // The vertical rules share the top and height of the main frame, 23.2 and 60.9, so moving the
    // frame means moving them as well. It ends at 84.1, leaving 2.2 mm before the reference frame
    // at 86.3.
    const Forma formas[] = {
        {"qriCapaFax", relatorio::TipoItem::Figura, 0.0, 0.0, 30.1, 12.9, 1},
        {"qriMarca", relatorio::TipoItem::Figura, 126.0, 1.0, 33.7, 15.2, 1},
        {"qrsQuadro", relatorio::TipoItem::Quadro, 0.0, 23.2, 190.2, 60.9, 7},
        {"qrsReferencia", relatorio::TipoItem::Quadro, 0.0, 86.3, 190.2, 9.9, 7},
        {"qrsVertical1", relatorio::TipoItem::Regua, 24.1, 23.2, 0, 60.9, 3},
        {"qrsVertical2", relatorio::TipoItem::Regua, 96.2, 23.2, 0, 60.9, 3},
        {"qrsVertical3", relatorio::TipoItem::Regua, 120.7, 23.2, 0, 60.9, 3},
        {"qrsHorizontal1", relatorio::TipoItem::Regua, 0.0, 47.0, 190.2, 0, 1},
        {"qrsHorizontal5", relatorio::TipoItem::Regua, 0.0, 76.7, 190.2, 0, 1},
        {"qrlRazaoPara", relatorio::TipoItem::Texto, 33.7, 24.8, 60.9, 11.2, 1},
        {"qrlEnderecoDe", relatorio::TipoItem::Texto, 125.0, 30.4, 61.5, 8.6, 1},
        {"qrlRazaoDe", relatorio::TipoItem::Texto, 125.0, 24.8, 61.5, -1, 1},
        {"QRMemo1", relatorio::TipoItem::Memo, 14.6, 128.3, 157.1, 55.2, 1},
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nome);
        const relatorio::ItemPosto* i = p.procura(QString::fromLatin1(f.nome));
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->tipo, f.tipo);
        EXPECT_NEAR(i->x, 10 + f.x, 1e-9);
        EXPECT_NEAR(i->y, 10 + f.y, 1e-9);
        EXPECT_NEAR(i->largura, f.largura, 1e-9);
        if (f.altura >= 0) {
            EXPECT_NEAR(i->altura, f.altura, 1e-9);
        }
        EXPECT_DOUBLE_EQ(i->caneta, f.caneta);
    }
    // For a picture element the page's text holds the identifier of the figure, so this checks
    // which image goes in each place.
    EXPECT_EQ(p.texto(QStringLiteral("qriCapaFax")), kFiguraLogotipo);
    EXPECT_EQ(p.texto(QStringLiteral("qriMarca")), kFiguraMarca);
    // The client's company name breaks within its box.
    EXPECT_EQ(p.texto(QStringLiteral("qrlRazaoPara")).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
              QString(kRazao).remove(QLatin1Char(' ')));
}

TEST_P(CapaFax, LegendasTraduzidasValoresComoLidos)
{
    struct Caso {
        quint8 idioma;
        const char* para;
        const char* nome;
        const char* prezados;
        const char* depto;
        const char* cargo;
    };
    // Spanish and Portuguese share "Para:", so that caption alone could not show a missing
    // translation; "Nombre:" and the salutation do. In "SALES - TS" only the word is translated
    // and the division code stays.
    const Caso casos[] = {
        {0, "Para:", "Nome:", "Prezados Senhores", "COMERCIAL - TS", "Orçamentista"},
        {1, "Para:", "Nombre:", "Estimados Señores", "COMERCIAL - TS", "Presupuestista"},
        {2, "To:", "Name:", "Dear Sirs", "SALES - TS", "Estimator"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.idioma));
        // The page is copied on purpose: the document returned by capaFax is a temporary that ends
        // with this statement, and a reference into it would dangle.
        const relatorio::Pagina p = capaFax(banco.db(), kVersao0, c.idioma, kHoje).paginas.at(0);
        EXPECT_EQ(p.texto(QStringLiteral("qrlPara")), QString::fromUtf8(c.para));
        EXPECT_EQ(p.texto(QStringLiteral("qrlNomeParaLeg")), QString::fromUtf8(c.nome));
        EXPECT_EQ(p.texto(QStringLiteral("qrlNomeDeLeg")), QString::fromUtf8(c.nome));
        EXPECT_EQ(p.texto(QStringLiteral("qrlPrezados")), QString::fromUtf8(c.prezados));
        EXPECT_EQ(p.texto(QStringLiteral("qrlDeptoDe")), QString::fromUtf8(c.depto));
        // Names print as read in every language; a staff title or a division prints translated
        // when the dictionary holds it (the test division has no row).
        EXPECT_EQ(p.texto(QStringLiteral("qrlRazaoPara")).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
                  QString(kRazao).remove(QLatin1Char(' ')));
        EXPECT_EQ(p.texto(QStringLiteral("qrlCargoDe")), QString::fromUtf8(c.cargo));
        EXPECT_EQ(p.texto(QStringLiteral("qrlDepto_Coord")), "DIVISÃO TESTE");
    }
}

// A proposal whose client and contact this database lacks (imported from the exchange files, which
// carry neither): every document that names the addressee says the client is not registered, in
// its print language, and the department is the proposal's own; nothing is blank there.
TEST_P(CapaFax, ClienteNaoCadastradoDitoOndeIriaODestinatario)
{
    // Contacts are removed before their client, an order that also holds if the tables are linked
    // by a foreign key. The proposal row stays, and it still carries the client's short name, the
    // contact and the department.
    db::exec(banco.db(), "DELETE FROM CONTATO WHERE NOME_FANTASIA = 'CAPA CLIENTE'");
    db::exec(banco.db(), "DELETE FROM CLIENTES WHERE NOME_FANTASIA = 'CAPA CLIENTE'");
    const std::shared_ptr<const Dicionario> dic = Dicionario::le(banco.db());
    struct Caso {
        quint8 idioma;
        const char* razao;
    };
    // The name after the colon is the short name stored in the proposal. The company name went
    // away with the client's row and can no longer be printed.
    const Caso casos[] = {
        {0, "Cliente não cadastrado: CAPA CLIENTE"},
        {1, "Cliente no registrado: CAPA CLIENTE"},
        {2, "Client not registered: CAPA CLIENTE"},
    };
    // The box may break the long message over lines. Turning each break into a blank and
    // collapsing repeats restores one line while still checking that the words are separated. The
    // text is taken by value because replace edits it in place.
    const auto semQuebra = [](QString t) { return t.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.idioma));
        const relatorio::Pagina p = capaFax(banco.db(), kVersao0, c.idioma, kHoje).paginas.at(0);
        EXPECT_EQ(semQuebra(p.texto(QStringLiteral("qrlRazaoPara"))), QString::fromUtf8(c.razao));
        // With the contact row gone, these two can only come from the proposal itself.
        EXPECT_EQ(p.texto(QStringLiteral("qrlDeptoPara")), QStringLiteral("COMPRAS"));
        EXPECT_EQ(p.texto(QStringLiteral("qrlNomePara")), QStringLiteral("Ana Souza"));
        const Tradutor traduz = [dic, c](const QString& t) { return dic->traduz(t, c.idioma); };
        // The cover letter's data gets its language through the translator argument instead of a
        // number. No layout is involved, so the message is compared without undoing line breaks.
        EXPECT_EQ(leDadosCarta(banco.db(), kVersao0, kHoje, traduz).razao, QString::fromUtf8(c.razao));
    }
    // The Portuguese-only documents: the manual cover and the decline letter.
    const DadosCapa manual = leDadosCapaManual(banco.db(), kVersao0, kHoje);
    EXPECT_EQ(manual.razaoPara, QStringLiteral("Cliente não cadastrado: CAPA CLIENTE"));
    EXPECT_EQ(manual.deptoPara, QStringLiteral("COMPRAS"));
    EXPECT_EQ(leDadosCartaDeclinio(banco.db(), {kVersao0.numero, kVersao0.versao}, QStringLiteral("TS"), kHoje).cliente,
              QStringLiteral("Cliente não cadastrado: CAPA CLIENTE"));
    // A version not found names no addressee.
    EXPECT_EQ(leDadosCapa(banco.db(), {QStringLiteral("C0001"), QStringLiteral("7")}, 0, kHoje).razaoPara, QString());
}

// Without this line the parameterized tests above would have no backend to run on. Each runs once
// for every entry of backends(), with nomeBanco supplying the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Bancos, CapaFax, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
