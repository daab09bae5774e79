// The commercial part as a user prints it: the composite of the seven documents written to a PDF
// in Portuguese, Spanish and English (with VORTIGA_CAPTURAS set, its pages saved as pictures
// there); a cancelled set-up that writes nothing, not even the scope's file; a scope that cannot
// be saved stopping the job with a message; nothing chosen; a price sheet with nothing to print.
#include "db/Sql.h"
#include "documents/Estradas.h"
#include "print/Impressao.h"
#include "session/Relogio.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/Insercao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::documentos;

namespace {

// Prints the commercial part of a proposal through imprimeParteComercial and checks the returned
// result, the PDF file and the messages shown. The tests that need data open a BancoTeste and fill
// it with fixture; entrada then builds the input for the same proposal, and kChave is the key that
// ties the two together. teste::imprimeEmPdf has to be called before the print call, because it
// sets how the print set-up is answered, where the PDF goes and which counter records the dialogs.
// Messages from the code under test gather in the class's shared list, which init empties before
// each test.
const ChaveProposta kChave{QStringLiteral("PC-15"), QStringLiteral("1")};

// Inserts one complete proposal. The rows hang together by value: the proposal names the client
// HIDRO SUL and the coordinator 9771, and the coordinator's division QX is the key used in
// DIV_VENDAS and in INSTALACAO. Change one of these values and its partner must change too, or a
// document loses part of its data.
void fixture(const QSqlDatabase& d)
{
    using teste::insere;
    insere(d, QStringLiteral("CLIENTES"),
           {{QStringLiteral("NOME_FANTASIA"), QStringLiteral("HIDRO SUL")},
            {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Hidráulica do Sul S.A.")},
            {QStringLiteral("ENDERECO1"), QStringLiteral("Av. Corrientes, 1234")},
            {QStringLiteral("MUNICIPIO"), QStringLiteral("Buenos Aires")},
            {QStringLiteral("CEP"), QStringLiteral("C1043")},
            {QStringLiteral("UF"), QStringLiteral("EX")},
            {QStringLiteral("PAIS"), QStringLiteral("ARGENTINA")}});
    insere(d, QStringLiteral("COORDENADOR"),
           {{QStringLiteral("COD_COORDENADOR"), QStringLiteral("9771")},
            {QStringLiteral("NOME"), QStringLiteral("Marina")},
            {QStringLiteral("SOBRENOME"), QStringLiteral("Conceição")},
            {QStringLiteral("COD_DIV_VENDAS"), QStringLiteral("QX")},
            {QStringLiteral("CARGO"), QStringLiteral("Coordenadora de Vendas")}});
    // The year is taken from relogio::hoje, the same clock that entrada puts in e.hoje, so the
    // division row goes on matching the print date as the years pass.
    insere(d, QStringLiteral("DIV_VENDAS"),
           {{QStringLiteral("ANO"), relogio::hoje().year()},
            {QStringLiteral("COD_DIV_VENDAS"), QStringLiteral("QX")},
            {QStringLiteral("DIV_VENDAS"), QStringLiteral("DIVISÃO SUDESTE")},
            {QStringLiteral("GERENTE"), QStringLiteral("Roberto Almeida")},
            {QStringLiteral("CARGO"), QStringLiteral("Gerente de Vendas")}});
    insere(d, QStringLiteral("INSTALACAO"),
           {{QStringLiteral("NOME_FANTASIA"), QStringLiteral("QX")},
            {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("WQB Bombas Centrífugas Ltda.")},
            {QStringLiteral("MUNICIPIO"), QStringLiteral("Campinas")},
            {QStringLiteral("RODAPE_CARTA"),
             QStringLiteral("Rodovia das Bombas, km 12 - Campinas - SP - CEP 13000-000\nFone +55 19 3000-0000 - "
                            "www.wqb.example")}});
    // The number and version come from kChave, as in entrada, so the proposal stored is the one
    // the tests ask for.
    insere(d, QStringLiteral("PROPOSTA"),
           {{QStringLiteral("NUM_PROPOSTA"), kChave.numero},
            {QStringLiteral("VERSAO_PROPOSTA"), kChave.versao},
            {QStringLiteral("NOME_FANTASIA"), QStringLiteral("HIDRO SUL")},
            {QStringLiteral("STATUS"), QStringLiteral("RE")},
            {QStringLiteral("COD_COORDENADOR"), QStringLiteral("9771")},
            {QStringLiteral("MOEDA"), QStringLiteral("US$")},
            {QStringLiteral("NOME_PROJETO"), QStringLiteral("Estação Elevatória Norte")},
            {QStringLiteral("CONTATO"), QStringLiteral("Ing. Pablo Ruiz")},
            {QStringLiteral("NUM_SOLICITACAO_CLIENTE"), QStringLiteral("RFQ-2031-044")},
            {QStringLiteral("PERCENTO_FRETE"), 0.05}});
    auto linha = [&](int n, const char* familia, const char* modelo, const char* tipo, int ref, int bombas, double unit) {
        insere(d, QStringLiteral("LINHA_PROPOSTA"),
               {{QStringLiteral("NUM_PROPOSTA"), kChave.numero},
                {QStringLiteral("VERSAO_PROPOSTA"), kChave.versao},
                {QStringLiteral("LINHA_PROPOSTA"), n},
                {QStringLiteral("TIPO_DATASHEET"), QString::fromLatin1(familia)},
                {QStringLiteral("TIPO_SELECAO"), QStringLiteral("A")},
                {QStringLiteral("MODELO"), QString::fromUtf8(modelo)},
                {QStringLiteral("TAMANHO"), QStringLiteral("80-250")},
                {QStringLiteral("QTD_BOMBAS"), bombas},
                {QStringLiteral("TIPO_LINHA_PROPOSTA"), QString::fromLatin1(tipo)},
                {QStringLiteral("LINHA_REF_ALTERN"), ref},
                {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), unit},
                {QStringLiteral("VALOR_UNITARIO"), bombas * unit}});
    };
    linha(1, "H", "MEGA", "B", 0, 2, 18450.5);
    linha(2, "H", "MEGA", "A", 1, 2, 16200);
    // The one line of family P, the spare parts. planilhaSemItensDizPorque relies on it being the
    // only line left after its DELETE.
    linha(3, "P", "MEGA", "B", 0, 1, 900);
    insere(d, QStringLiteral("ACESSORIO_LIN_PROPOSTA"),
           {{QStringLiteral("NUM_PROPOSTA"), kChave.numero},
            {QStringLiteral("VERSAO_PROPOSTA"), kChave.versao},
            {QStringLiteral("LINHA_PROPOSTA"), 1},
            {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("H")},
            {QStringLiteral("ACESSORIO_PARA_BOMBA"), QStringLiteral("ACIONADOR")},
            {QStringLiteral("DESCRICAO"), QStringLiteral("MOTOR ELÉTRICO 30 CV IV POLOS")},
            {QStringLiteral("QUANTIDADE"), 2},
            {QStringLiteral("VALOR_UNITARIO"), 2100.0},
            {QStringLiteral("FATOR"), 1.2},
            {QStringLiteral("PERC_DESCONTO"), 0.05}});
}

// Builds the input shared by the tests. pasta is the folder for the scope's file, and escopo is
// left unset, so a test that needs a scope fills it in afterwards.
EntradaParte entrada(quint8 idioma, const QString& pasta)
{
    EntradaParte e;
    e.ctx.chave = kChave;
    e.ctx.idioma = idioma;
    e.ctx.precoMotorSeparado = true;
    e.pasta = pasta;
    e.hoje = relogio::hoje();
    e.anexosCom = anexosComerciaisPadrao();
    // Replaces the fifth default annex with an accented text. The index needs
    // anexosComerciaisPadrao to give at least five entries.
    e.anexosCom[4] = QStringLiteral("relação de peças de reposição");
    // The line break inside the text makes the notes two lines long, and the accents exercise
    // non-ASCII text.
    e.notas = QStringLiteral("Prazo de entrega: 90 dias após a aprovação dos desenhos.\nValidade da proposta: 30 dias.");
    e.desvios = QStringLiteral("Nenhum desvio em relação à especificação do cliente.");
    return e;
}

// Lists the seven documents of the composite. compostoEmPdf expects seven pages from this list, so
// a document added or removed here changes that count as well.
std::vector<DocComercial> todos()
{
    return {DocComercial::Capa,  DocComercial::Complemento, DocComercial::Escopo,     DocComercial::Precos,
            DocComercial::Anexos, DocComercial::Garantia,   DocComercial::Comentarios};
}

} // namespace

// Holds what the tests share: the list of captured messages and one temporary folder for the PDFs.
class TstParteComercial : public QObject {
    Q_OBJECT
    teste::Mensagens mensagens;
    // Lives as long as the test object and is deleted with it. Since all the tests write here,
    // each one needs its own file name, or a check that a file is absent could meet another test's
    // output.
    QTemporaryDir pasta;

private slots:
    // Runs once before the first test. It hands the message list to iniciaFormas, and the run
    // stops here if the temporary folder could not be made.
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
    }

    // Runs before every test and every data row, so that message counts start from zero whatever
    // the test before it left behind.
    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
    }

    // Takes away the set-up handler after each test. The handler counts into a dialogos variable
    // local to the test, so it must not outlive that test.
    void cleanup() { impressao::defineTratadorConfiguracao(nullptr); }

    void compostoEmPdf_data() { teste::linhasBancoEIdioma(); }
    // Prints all seven documents as one job for each row of database and language.
    void compostoEmPdf()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        teste::BancoTeste banco(backend);
        fixture(banco.db());
        QTemporaryDir textos;
        // Backend and language both go into the name, as in "comercial-sqlite-1", so that no row
        // overwrites the PDF or the pictures of another.
        const QString nome = QStringLiteral("comercial-%1-%2").arg(QString::fromStdString(backend)).arg(idioma);
        const QString arquivo = pasta.filePath(nome + QStringLiteral(".pdf"));
        int dialogos = 0;
        teste::imprimeEmPdf(arquivo, true, &dialogos);
        const auto r = imprimeParteComercial(nullptr, entrada(quint8(idioma), textos.path()), todos());
        QCOMPARE(r, impressao::Resultado::Impresso);
        // One dialog for seven documents: the set-up is asked once for the whole job, not once per
        // document.
        QCOMPARE(dialogos, 1);
        QVERIFY(mensagens.isEmpty());
        QVERIFY(QFile::exists(arquivo));
        // Counts the pages of the finished file, which shows that no document was dropped or ran
        // over to an additional page.
        QCOMPARE(teste::paginasPdf(arquivo), 7);
        teste::capturaPdf(arquivo, nome, 60);
    }

    void canceladoNadaGrava_data() { teste::linhasBanco(); }
    // Gives the job a scope text, so that there is something to save, and then refuses the set-up.
    // The scope must not reach the folder before the user has accepted.
    void canceladoNadaGrava()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        teste::BancoTeste banco(backend);
        fixture(banco.db());
        QTemporaryDir textos;
        EntradaParte e = entrada(0, textos.path());
        e.escopo = rtf::dePlano(QStringLiteral("Bomba, motor e base comum."));
        const QString arquivo = pasta.filePath(QStringLiteral("cancelado.pdf"));
        int dialogos = 0;
        // The false is the user cancelling; the counter still goes up, which proves that the
        // dialog was reached and the job did not stop earlier.
        teste::imprimeEmPdf(arquivo, false, &dialogos);
        QCOMPARE(imprimeParteComercial(nullptr, e, todos()), impressao::Resultado::Cancelado);
        QCOMPARE(dialogos, 1);
        QVERIFY(!QFile::exists(arquivo));
        QVERIFY(mensagens.isEmpty());
        // Without NoDotAndDotDot the list would hold "." and ".." even for an empty folder, and
        // the check would fail each time.
        QVERIFY(QDir(textos.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void escopoSemPastaParaOTrabalho_data() { teste::linhasBanco(); }
    // Leaves the folder empty, so the scope text has nowhere to be saved. The cover is asked for
    // as well, to show that the failure stops the whole job and not just the scope.
    void escopoSemPastaParaOTrabalho()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        teste::BancoTeste banco(backend);
        fixture(banco.db());
        EntradaParte e = entrada(0, QString());
        e.escopo = rtf::dePlano(QStringLiteral("Bomba."));
        const QString arquivo = pasta.filePath(QStringLiteral("sem-pasta.pdf"));
        teste::imprimeEmPdf(arquivo);
        QCOMPARE(imprimeParteComercial(nullptr, e, {DocComercial::Capa, DocComercial::Escopo}),
                 impressao::Resultado::Falhou);
        QVERIFY(!QFile::exists(arquivo));
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().first, ui::TipoMensagem::Erro);
        // Only the start of the message is compared, since the text after the colon gives the
        // cause.
        QVERIFY(mensagens.first().second.startsWith(QStringLiteral("A proposta comercial não foi impressa: ")));
    }

    // Opens no database: an empty choice has to return Vazio before the dialog is shown, and
    // without a message.
    void nadaEscolhidoNemDialogo()
    {
        int dialogos = 0;
        teste::imprimeEmPdf(pasta.filePath(QStringLiteral("nada.pdf")), true, &dialogos);
        QCOMPARE(imprimeParteComercial(nullptr, entrada(0, pasta.path()), {}), impressao::Resultado::Vazio);
        QCOMPARE(dialogos, 0);
        QVERIFY(mensagens.isEmpty());
    }

    // Covers a proposal that has lines, but none that belong on the price sheet. Unlike an empty
    // choice, which is silent, this Vazio comes with an explanation.
    void planilhaSemItensDizPorque()
    {
        teste::BancoTeste banco;
        fixture(banco.db());
        db::exec(banco.db(), "DELETE FROM LINHA_PROPOSTA WHERE TIPO_DATASHEET <> 'P'");
        const QString arquivo = pasta.filePath(QStringLiteral("sem-itens.pdf"));
        teste::imprimeEmPdf(arquivo);
        QCOMPARE(imprimeParteComercial(nullptr, entrada(0, pasta.path()), {DocComercial::Precos}),
                 impressao::Resultado::Vazio);
        QVERIFY(!QFile::exists(arquivo));
        // The whole text is compared, including the number and revision, which come from kChave.
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{"A planilha de preços não foi impressa: a proposta PC-15 revisão 1 não tem itens além "
                             "dos de peças sobressalentes."});
    }
};

// Generates main and runs the private slots; the moc include after it is needed because the class
// with Q_OBJECT is declared in this source file.
QTEST_MAIN(TstParteComercial)
#include "tst_parte_comercial.moc"
