// What the client supplies, or what is not included, carries no price of the maker's on any road: a
// row turned over to the client (or left out) on a scope page of each family loses the price typed
// for it on the build-up sheet and the save names it; the stored row has no price, the line's price
// holds nothing of it, the build-up sheet neither lists it nor asks a price for it, the simplified
// proposal does not list it in the maker's scope of supply and the data sheet says whose it is.
// The demo rows hold what the saves write. On SQLite and PostgreSQL.
#include "db/Sql.h"
#include "documents/Contexto.h"
#include "documents/FaxPrecos.h"
#include "documents/FolhasDados.h"
#include "documents/Formato.h"
#include "pricing/PlanilhaPrecos.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Fornecimento.h"
#include "scope/Horizontal.h"
#include "scope/Polpa.h"
#include "scope/Submersa.h"
#include "scope/Submersivel.h"
#include "scope/Vertical.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

using namespace vortiga;
using teste::kAdministrador;

namespace {

// The rule, row by row: the attribute that names a row's supplier.
TEST(FornecidoPeloCliente, AtributoQueNomeiaQuemFornece)
{
    struct Caso {
        const char *tipo, *ca1, *ca6;
        bool fora;
    };
    const Caso casos[] = {
        {"ACIONADOR", "200M", "MOTOR CLIENTE", true},
        {"ACIONADOR", "200M", "Motor Cliente", true}, // spelt as older rows spell it
        {"ACIONADOR", "", "SEM MOTOR", true},
        {"ACIONADOR", "200M", "MOTOR WQB", false},
        {"ACIONADOR", "CLIENTE", "", false}, // a driver's CA1 is its frame
        {"LUVA ELASTICA", "SEM", "CLIENTE", true},  // the horizontal client's coupling, a pulley drive
        {"LUVA ELASTICA", "COM", "WQB", false},
        {"LUVA ELASTICA", "WQB", "", false},        // a vertical line's coupling
        {"MANOMETRO", "CLIENTE", "", true},
        {"MANOVACUOMETRO", "Cliente", "", true},
        {"MANOMETRO", "WQB", "", false},
        {"MOTOR", "CLIENTE", "", true},             // a vertical line's motor of the client's
        {"MOTOR", "WQB", "", false},
        {"MOTOR", "DIRETA", "MSB021000S40", false}, // a submersible motor: CA1 its starting
        {"CABO", "Não incluso", "", true},
        {"CABO", "INCLUSO", "", false},
        {"BOMBA", "", "", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(propostas::foraDoFornecimento(QString::fromUtf8(c.tipo), QString::fromUtf8(c.ca1), QString::fromUtf8(c.ca6)),
                  c.fora)
            << c.tipo << " " << c.ca1 << " " << c.ca6;
}

class FornecidoPeloClienteBanco : public teste::TesteComBanco {};

// A line's data sheet, its texts by item name.
std::map<QString, QString> folhaDaLinha(const QSqlDatabase& d, const QString& numero, int linha)
{
    const documentos::ContextoImpressao c = documentos::contextoDoItem(d, {numero, QStringLiteral("0")}, linha, 0, 1);
    const relatorio::Documento doc = documentos::folhasDeDados(d, c);
    std::map<QString, QString> textos;
    for (const relatorio::Pagina& p : doc.paginas)
        for (const relatorio::ItemPosto& i : p.itens)
            if (!i.nome.isEmpty())
                textos[i.nome] = i.texto;
    return textos;
}

// A row turned over to the client (or left out) on a scope page.
struct Entrega {
    int banco;              // the database copy it runs on (cases of one copy run in order)
    const char* nome;       // the case
    const char* numero;     // a demo proposal
    int linha;
    const char* familia;    // the line's family letter
    const char* chave;      // the row (ACESSORIO_PARA_BOMBA)
    const char* item;       // how the scope lines would name it
    bool ficaSemPreco;      // the row stays, without a price (the client's); otherwise it goes
    const char* campoFolha; // the data-sheet item that says whose it is ("": any item of the sheet)
    const char* textoFolha; // what that item prints (begins with); "" nothing checked
    std::function<void(const QSqlDatabase&, const QString&, int)> entrega; // loads, changes and saves the line
};

escopo::Gravacao gravaH(const QSqlDatabase& d, const QString& numero, int linha,
                        const std::function<void(escopo::EstadoEscopo&)>& muda)
{
    const escopo::Carga c = escopo::carregaLinha(d, kAdministrador, numero, QStringLiteral("0"), linha);
    EXPECT_EQ(c.resultado, escopo::ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
    escopo::EstadoEscopo e = c.estado;
    muda(e);
    return escopo::grava(d, kAdministrador, e);
}

// Every family's page that offers "Cliente" or "Não incluso": the price typed on the sheet for the
// row, then the row turned over on its page and the line saved.
TEST_P(FornecidoPeloClienteBanco, LinhaEntregueAoClienteEmCadaPagina)
{
    if (!d().isValid())
        return;
    using namespace escopo;
    escopo::Gravacao g;
    const std::vector<Entrega> casos = {
        {0, "H gauge Cliente", "612SE00014", 1, "H", "MANOMETRO", "Manômetro", true, "valManometro", "CLIENTE",
         [&g](const QSqlDatabase& d, const QString& n, int l) {
             g = gravaH(d, n, l, [](EstadoEscopo& e) { e.p2.manometro = FornecInstrumento::Cliente; });
         }},
        {1, "H gauge Nao incluso", "612SE00014", 1, "H", "MANOMETRO", "Manômetro", false, "valManometro", "Não Incluso",
         [&g](const QSqlDatabase& d, const QString& n, int l) {
             g = gravaH(d, n, l, [](EstadoEscopo& e) { e.p2.manometro = FornecInstrumento::NaoIncluso; });
         }},
        {0, "H coupling Luva Cliente", "612SE00014", 1, "H", "LUVA ELASTICA", "Luva elástica", true, "valLuva", "CLIENTE",
         [&g](const QSqlDatabase& db, const QString& n, int l) {
             g = gravaH(db, n, l, [&db](EstadoEscopo& e) {
                 e.p1.fornecLuva = FornecLuva::LuvaCliente;
                 aplica(db, e, Mudanca::FornecLuva);
             });
         }},
        {0, "H motor Motor Cliente", "612SE00014", 1, "H", "ACIONADOR", "Motor elétrico", true, "", "",
         [&g](const QSqlDatabase& db, const QString& n, int l) {
             g = gravaH(db, n, l, [&db](EstadoEscopo& e) {
                 e.p1.fornecMotor = FornecMotor::MotorCliente;
                 aplica(db, e, Mudanca::FornecMotor);
             });
         }},
        {0, "V coupling Cliente", "612SE00014", 5, "V", "LUVA ELASTICA", "Luva elástica", true, "", "Luva Elástica - CLIENTE",
         [&g](const QSqlDatabase& db, const QString& n, int l) {
             vertical::Carga c = vertical::carregaLinha(db, kAdministrador, n, QStringLiteral("0"), l);
             ASSERT_EQ(c.resultado, decltype(c.resultado)::Carregada) << c.aviso.texto().toStdString();
             c.estado.t2.luva = vertical::Fornec::Cliente;
             vertical::aplica(db, c.estado, vertical::Mudanca::FornecLuva);
             g = vertical::grava(db, kAdministrador, c.estado);
         }},
        {1, "V motor Cliente", "612SE00014", 5, "V", "MOTOR", "Motor elétrico", true, "", "Motor Elétrico - CLIENTE",
         [&g](const QSqlDatabase& db, const QString& n, int l) {
             vertical::Carga c = vertical::carregaLinha(db, kAdministrador, n, QStringLiteral("0"), l);
             ASSERT_EQ(c.resultado, decltype(c.resultado)::Carregada) << c.aviso.texto().toStdString();
             c.estado.t1.fornecMotor = vertical::Fornec::Cliente;
             vertical::aplica(db, c.estado, vertical::Mudanca::FornecMotor);
             g = vertical::grava(db, kAdministrador, c.estado);
         }},
        {0, "B cable Nao incluso", "612SE00015", 1, "B", "CABO", "Cabo elétrico", false, "", "",
         [&g](const QSqlDatabase& db, const QString& n, int l) {
             submersivel::Carga c = submersivel::carregaLinha(db, kAdministrador, n, QStringLiteral("0"), l);
             ASSERT_EQ(c.resultado, decltype(c.resultado)::Carregada) << c.aviso.texto().toStdString();
             c.estado.p1.cabo = submersivel::Fornec::NaoIncluso;
             submersivel::aplica(db, c.estado, submersivel::Mudanca::Cabo);
             submersivel::ativaPagina2(c.estado);
             g = submersivel::grava(db, kAdministrador, c.estado);
         }},
        {0, "S clamps Nao incluso", "612SE00015", 4, "S", "BRACADEIRA", "Braçadeiras", false, "", "",
         [&g](const QSqlDatabase& db, const QString& n, int l) {
             submersa::Carga c = submersa::carregaLinha(db, kAdministrador, n, QStringLiteral("0"), l);
             ASSERT_EQ(c.resultado, decltype(c.resultado)::Carregada) << c.aviso.texto().toStdString();
             c.estado.abracadeiras.incluso = false;
             submersa::aplica(db, c.estado, submersa::Mudanca::Abracadeiras);
             g = submersa::grava(db, kAdministrador, c.estado);
         }},
        {0, "L motor Motor Cliente", "612SE00016", 1, "L", "ACIONADOR", "Motor elétrico", true, "vAcionamento", "CLIENTE",
         [&g](const QSqlDatabase& db, const QString& n, int l) {
             polpa::Carga c = polpa::carregaLinha(db, kAdministrador, n, QStringLiteral("0"), l);
             ASSERT_EQ(c.resultado, decltype(c.resultado)::Carregada) << c.aviso.texto().toStdString();
             c.estado.p1.fornecimento = polpa::Fornecimento::MotorCliente;
             polpa::aplica(db, c.estado, polpa::Mudanca::Fornecimento);
             g = polpa::grava(db, kAdministrador, c.estado);
         }},
        {1, "L coupling Polia", "612SE00016", 1, "L", "LUVA ELASTICA", "Luva elástica", true, "", "",
         [&g](const QSqlDatabase& db, const QString& n, int l) {
             polpa::Carga c = polpa::carregaLinha(db, kAdministrador, n, QStringLiteral("0"), l);
             ASSERT_EQ(c.resultado, decltype(c.resultado)::Carregada) << c.aviso.texto().toStdString();
             c.estado.p1.transmissao = polpa::Transmissao::Polia;
             polpa::aplica(db, c.estado, polpa::Mudanca::Transmissao);
             g = polpa::grava(db, kAdministrador, c.estado);
         }},
    };
    const Decimal digitado = *Decimal::deTexto(QStringLiteral("1234.56"));
    // Two copies of the demo database: each case on its own line or row, a row turned over twice on
    // two copies.
    const teste::BancoTeste outra(GetParam(), true, QStringLiteral("vortiga_outra"));
    for (const Entrega& c : casos) {
        SCOPED_TRACE(c.nome);
        const QSqlDatabase db = c.banco == 0 ? d() : outra.db();
        const QString numero = QString::fromLatin1(c.numero);
        const QString chave = QString::fromUtf8(c.chave);
        // A price typed on the build-up sheet for the row, as a user types it.
        {
            precos::PlanilhaPrecos p = precos::montaPlanilha(db, kAdministrador, numero, QStringLiteral("0"));
            const int f = p.folhaDaLinha(c.linha);
            ASSERT_GE(f, 0);
            const auto& itens = p.folhas[size_t(f)].itens;
            const auto i = std::find_if(itens.begin(), itens.end(), [&](const precos::ItemPreco& x) { return x.chave == chave; });
            ASSERT_NE(i, itens.end());
            ASSERT_FALSE(precos::editaCelula(p, f, int(i - itens.begin()), 2, QStringLiteral("1.234,56")));
            ASSERT_TRUE(precos::gravaPlanilha(db, kAdministrador, p));
        }
        c.entrega(db, numero, c.linha);
        if (HasFatalFailure())
            return;

        // The stored row: there, without a price; or gone.
        const std::optional<QSqlRecord> linha =
            db::first(db, "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                          "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                      {numero, c.linha, chave});
        EXPECT_EQ(linha.has_value(), c.ficaSemPreco);
        if (linha) {
            EXPECT_TRUE(propostas::foraDoFornecimento(*linha));
            EXPECT_TRUE(linha->value("VALOR_UNITARIO").isNull()) << linha->value("VALOR_UNITARIO").toString().toStdString();
        }
        // The save names the price it dropped.
        const auto retirado = std::find_if(g.trocas.linhas.begin(), g.trocas.linhas.end(), [&](const escopo::LinhaTrocada& t) {
            return t.chave == chave && t.precoAntes == digitado && t.totalDepois.ehZero();
        });
        EXPECT_NE(retirado, g.trocas.linhas.end()) << g.avisoTrocas.texto().toStdString();
        EXPECT_TRUE(g.avisoTrocas.texto().contains(QStringLiteral("1.234,56"))) << g.avisoTrocas.texto().toStdString();

        // The build-up sheet: not listed, nothing asked; the line holds the price of its rows.
        const precos::PlanilhaPrecos p = precos::montaPlanilha(db, kAdministrador, numero, QStringLiteral("0"));
        const int f = p.folhaDaLinha(c.linha);
        ASSERT_GE(f, 0);
        for (const precos::ItemPreco& i : p.folhas[size_t(f)].itens)
            EXPECT_NE(i.chave, chave);
        EXPECT_TRUE(p.linhasComPrecoDiferente().empty());

        // The simplified proposal's scope of supply does not list it.
        const std::vector<QSqlRecord> acessorios = documentos::acessoriosDaLinha(db, numero, QStringLiteral("0"), c.linha);
        const documentos::fax::EscopoFax escopoFax = documentos::fax::escopoDaLinha(
            acessorios, QString::fromLatin1(c.familia), precos::RegraPreco::Planilha, false, documentos::Formato(), {});
        QStringList nomes;
        for (QString l : escopoFax.linhas) {
            if (l.endsWith(QLatin1Char(',')))
                l.chop(1);
            nomes << l.split(QStringLiteral(", "));
        }
        EXPECT_FALSE(nomes.contains(QString::fromUtf8(c.item), Qt::CaseInsensitive)) << nomes.join(" | ").toStdString();

        // The data sheet says whose it is.
        if (*c.textoFolha) {
            const std::map<QString, QString> folha = folhaDaLinha(db, numero, c.linha);
            const QString esperado = QString::fromUtf8(c.textoFolha);
            bool achado = false;
            QStringList vistos;
            for (const auto& [nome, texto] : folha)
                if (!*c.campoFolha || nome == QLatin1String(c.campoFolha)) {
                    achado = achado || texto.startsWith(esperado);
                    vistos << nome + QStringLiteral("=") + texto;
                }
            EXPECT_TRUE(achado) << vistos.join(" | ").toStdString();
        }
    }
}

// The demo rows are what the saves write: no row outside the maker's supply holds a price, and no
// build-up sheet of a demo proposal lists one.
TEST_P(FornecidoPeloClienteBanco, DemoSemPrecoNoQueOClienteFornece)
{
    if (!d().isValid())
        return;
    int clientes = 0;
    QSqlQuery q = db::exec(d(), "SELECT * FROM ACESSORIO_LIN_PROPOSTA");
    while (q.next()) {
        const QSqlRecord r = q.record();
        if (!propostas::foraDoFornecimento(r))
            continue;
        ++clientes;
        EXPECT_TRUE(r.value("VALOR_UNITARIO").isNull())
            << r.value("NUM_PROPOSTA").toString().toStdString() << " " << r.value("LINHA_PROPOSTA").toInt() << " "
            << r.value("ACESSORIO_PARA_BOMBA").toString().toStdString();
    }
    EXPECT_GE(clientes, 4); // the demo's client motor, coupling and vacuum gauge, and a pulley drive
    // 612SE00014 item 1 charges nothing for its client's vacuum gauge: its price is its rows'.
    const std::optional<precos::PrecoLinha> preco = precos::precoDasLinhasGuardadas(d(), "612SE00014", "0", 1);
    ASSERT_TRUE(preco);
    EXPECT_EQ(*Decimal::deDouble(db::scalar(d(), "SELECT VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = "
                                                 "'612SE00014' AND VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = 1")
                                     .toDouble()),
              preco->total);
}

INSTANTIATE_TEST_SUITE_P(Bancos, FornecidoPeloClienteBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
