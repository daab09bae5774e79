// What a save tells of the line's price, fault by fault, on the demo lines: a row the catalogue cannot
// price at the line's frequency keeps its price and is named with why; a maker's motor turned to the
// client's and back is priced from the catalogue again; a price a save adds is named as one it drops,
// with the quantity and the line's new price; each row is named once, in the interface's language,
// with its quantity and its total, by the name the build-up sheet shows it by; the tests programme's
// save names the row it prices again. On SQLite and PostgreSQL.
#include "datasheets/Submersivel.h"
#include "db/Sql.h"
#include "pricing/PlanilhaPrecos.h"
#include "scope/Horizontal.h"
#include "scope/ProgramaTestes.h"
#include "scope/Submersa.h"
#include "scope/Submersivel.h"
#include "scope/Vertical.h"
#include "session/Sessao.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"
#include "translation/Dicionario.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

#include <algorithm>

using namespace vortiga;
using teste::kAdministrador;

namespace {

const QString kVersao = QStringLiteral("0");

class GravacaoNomeiaPrecos : public teste::TesteComBanco {
protected:
    void TearDown() override { sessao().Idioma_Sistema = 0; }

    // A row of the line as stored.
    std::optional<QSqlRecord> linhaGuardada(const QString& numero, int linha, const char* chave)
    {
        return db::first(d(), "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                              "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                         {numero, linha, QString::fromLatin1(chave)});
    }
    Decimal precoDaLinha(const QString& numero, int linha)
    {
        return *Decimal::deDouble(db::scalar(d(), "SELECT VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                  "VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?",
                                             {numero, linha})
                                      .toDouble());
    }
};

const escopo::LinhaTrocada* nomeada(const escopo::Gravacao& g, const char* chave)
{
    const auto i = std::find_if(g.trocas.linhas.begin(), g.trocas.linhas.end(),
                                [&](const escopo::LinhaTrocada& l) { return l.chave == QLatin1String(chave); });
    return i == g.trocas.linhas.end() ? nullptr : &*i;
}

// The lines of a message that begin with `item` and a colon.
qsizetype vezes(const QString& texto, const QString& item)
{
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    return std::count_if(linhas.begin(), linhas.end(), [&](const QString& l) { return l.startsWith(item + QLatin1Char(':')); });
}

// The message in the language `idioma` (1 Spanish, 2 English), every text of it translated.
QString traduzida(const Mensagem& m, quint8 idioma)
{
    const auto dic = Dicionario::doPrograma();
    ConsultasDicionario consultas;
    const QString t = m.texto([&](const QString& x) { return dic->traduz(x, idioma); });
    for (const ConsultasDicionario::Consulta& c : consultas.consultas())
        if (std::any_of(c.texto.begin(), c.texto.end(), [](QChar ch) { return ch.isLetter(); })) {
            EXPECT_EQ(c.resultado, ConsultasDicionario::Resultado::Traduzido) << c.texto.toStdString();
        }
    return t;
}

// 612SE00015 item 1, a drainage pump of the catalogue (D80-160 at 60 Hz, 2 x 2 750,00), set to 50 Hz
// and 3 pumps on its data sheet: the catalogue has no such pump at 50 Hz, and the save of its scope
// keeps the pump row's price, for the 3 pumps, and says so, never 0 in silence.
TEST_P(GravacaoNomeiaPrecos, BombaSemPrecoNoCatalogoMantemSeuPrecoENomeada)
{
    if (!d().isValid())
        return;
    const QString numero = QStringLiteral("612SE00015");
    {
        const ChaveLinha chave{numero, kVersao, 1, QStringLiteral("B")};
        const folhas::submersivel::Folha carregada = folhas::submersivel::carrega(d(), kAdministrador, chave, QStringLiteral("1 _ B"));
        folhas::submersivel::Folha f = carregada;
        ASSERT_EQ(f.p3.frequencia, QStringLiteral("60"));
        f.p3.frequencia = QStringLiteral("50");
        f.p1.qtd = QStringLiteral("3");
        folhas::submersivel::grava(d(), kAdministrador, f, &carregada);
    }
    const Decimal antes = precoDaLinha(numero, 1);
    escopo::submersivel::Estado e = escopo::submersivel::carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
    ASSERT_EQ(e.p1.frequencia, QStringLiteral("50"));
    const escopo::Gravacao g = escopo::submersivel::grava(d(), kAdministrador, e);

    const std::optional<QSqlRecord> bomba = linhaGuardada(numero, 1, "BOMBA");
    ASSERT_TRUE(bomba.has_value());
    EXPECT_DOUBLE_EQ(bomba->value("VALOR_UNITARIO").toDouble(), 2750);
    EXPECT_DOUBLE_EQ(bomba->value("QUANTIDADE").toDouble(), 3);
    EXPECT_TRUE(bomba->value("CODIGO_SYMIX").toString().isEmpty());
    ASSERT_EQ(g.trocas.semCatalogo.size(), 1u) << g.avisoTrocas.texto().toStdString();
    const escopo::SemPrecoDoCatalogo& s = g.trocas.semCatalogo.front();
    EXPECT_EQ(s.chave, "BOMBA");
    EXPECT_EQ(s.mantido, std::optional<Decimal>(Decimal(2750)));
    EXPECT_EQ(s.quantidade, 3);
    // Named once: its quantity's change with why it kept its price.
    const QString texto = g.avisoTrocas.texto();
    EXPECT_EQ(vezes(texto, QStringLiteral("BOMBA + MOTOR")), 1) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("BOMBA + MOTOR: 2 × 2.750,00 = 5.500,00 → 3 × 2.750,00 = 8.250,00 (+2.750,00); "
                                              "sem preço no catálogo (o catálogo não tem a bomba WQB-DRENO D80-160 a 50 Hz")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("mantém o preço que tinha"))) << texto.toStdString();
    // The line's price grows with the third pump and its rows, never loses the pump.
    EXPECT_GT(precoDaLinha(numero, 1), antes);
    EXPECT_TRUE(texto.contains(QStringLiteral("O item 1 passa de US$ "))) << texto.toStdString();
}

// 612SE00014 item 1, a maker's motor of 2 x 11 922,60 (line R$ 61 983): "Motor Cliente", then "Motor
// WQB" again, saved: the motor shown is the maker's of the catalogue again, priced from it; the line
// keeps its price. A maker's motor the page can no longer find in the catalogue (its power changed
// under the client's supply) keeps its price and the save says so.
TEST_P(GravacaoNomeiaPrecos, MotorDoFabricanteDeVoltaPrecificadoPeloCatalogo)
{
    if (!d().isValid())
        return;
    using namespace escopo;
    const QString numero = QStringLiteral("612SE00014");
    const Decimal antes = precoDaLinha(numero, 1);
    {
        EstadoEscopo e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
        e.p1.fornecMotor = FornecMotor::MotorCliente;
        aplica(d(), e, Mudanca::FornecMotor);
        e.p1.fornecMotor = FornecMotor::MotorWQB;
        aplica(d(), e, Mudanca::FornecMotor);
        EXPECT_EQ(e.p1.fabricante, QStringLiteral("SULMOTOR"));
        const Gravacao g = grava(d(), kAdministrador, e);
        const std::optional<QSqlRecord> motor = linhaGuardada(numero, 1, "ACIONADOR");
        ASSERT_TRUE(motor.has_value());
        EXPECT_EQ(motor->value("CODIGO_SYMIX").toString(), QStringLiteral("MS6025-0400"));
        EXPECT_DOUBLE_EQ(motor->value("VALOR_UNITARIO").toDouble(), 11922.6);
        EXPECT_EQ(precoDaLinha(numero, 1), antes) << g.avisoTrocas.texto().toStdString();
        EXPECT_EQ(nomeada(g, "ACIONADOR"), nullptr) << g.avisoTrocas.texto().toStdString();
        EXPECT_TRUE(g.trocas.semCatalogo.empty() ||
                    std::none_of(g.trocas.semCatalogo.begin(), g.trocas.semCatalogo.end(),
                                 [](const SemPrecoDoCatalogo& s) { return s.chave == QLatin1String("ACIONADOR"); }));
    }
    {
        EstadoEscopo e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
        e.p1.fornecMotor = FornecMotor::MotorCliente;
        aplica(d(), e, Mudanca::FornecMotor);
        e.p1.potencia = QStringLiteral("30");
        e.p1.fornecMotor = FornecMotor::MotorWQB;
        aplica(d(), e, Mudanca::FornecMotor);
        const Gravacao g = grava(d(), kAdministrador, e);
        EXPECT_DOUBLE_EQ(linhaGuardada(numero, 1, "ACIONADOR")->value("VALOR_UNITARIO").toDouble(), 11922.6);
        EXPECT_EQ(precoDaLinha(numero, 1), antes);
        const auto s = std::find_if(g.trocas.semCatalogo.begin(), g.trocas.semCatalogo.end(),
                                    [](const SemPrecoDoCatalogo& x) { return x.chave == QLatin1String("ACIONADOR"); });
        ASSERT_NE(s, g.trocas.semCatalogo.end()) << g.mensagem().texto().toStdString();
        EXPECT_TRUE(g.mensagem().texto().contains(
            QStringLiteral("MOTOR: sem preço no catálogo (nenhum motor do catálogo escolhido): mantém o preço que tinha, 2 × "
                           "11.922,60 = 23.845,20.")))
            << g.mensagem().texto().toStdString();
    }
}

// A price a save adds is named as one it drops, with its quantity and the line's new price: the
// coupling (775,00) and guard (260,00) of a vertical line turned over to the client and back to the
// maker's; a drainage line's chain left out and put back (10 x 2,50).
TEST_P(GravacaoNomeiaPrecos, PrecoAcrescentadoNomeadoComQuantidadeEPrecoDaLinha)
{
    if (!d().isValid())
        return;
    {
        using namespace escopo::vertical;
        const QString numero = QStringLiteral("612SE00014");
        EstadoVertical e = carregaLinha(d(), kAdministrador, numero, kVersao, 5).estado;
        e.t2.luva = Fornec::Cliente;
        aplica(d(), e, Mudanca::FornecLuva);
        escopo::Gravacao g = grava(d(), kAdministrador, e);
        ASSERT_NE(nomeada(g, "LUVA ELASTICA"), nullptr) << g.avisoTrocas.texto().toStdString();
        ASSERT_NE(nomeada(g, "PROTETOR"), nullptr) << g.avisoTrocas.texto().toStdString();
        EXPECT_EQ(nomeada(g, "PROTETOR")->troca, escopo::TipoTroca::DoCliente);

        e = carregaLinha(d(), kAdministrador, numero, kVersao, 5).estado;
        e.t2.luva = Fornec::WQB;
        aplica(d(), e, Mudanca::FornecLuva);
        e.t2.comProtetor = true;
        aplica(d(), e, Mudanca::Protetor);
        e.t2.luvaFabricante = QStringLiteral("VULKAN NOR-MEX");
        aplica(d(), e, Mudanca::LuvaFabricante);
        e.t2.luvaModelo = QStringLiteral("H-110");
        aplica(d(), e, Mudanca::LuvaModelo);
        const Decimal antes = precoDaLinha(numero, 5);
        g = grava(d(), kAdministrador, e);
        const Decimal depois = precoDaLinha(numero, 5);
        for (const auto& [chave, preco] : {std::pair("LUVA ELASTICA", 775), std::pair("PROTETOR", 260)}) {
            const escopo::LinhaTrocada* l = nomeada(g, chave);
            ASSERT_NE(l, nullptr) << chave << ": " << g.avisoTrocas.texto().toStdString();
            EXPECT_EQ(l->troca, escopo::TipoTroca::Acrescentado) << chave;
            EXPECT_EQ(l->qtdDepois, 1) << chave;
            EXPECT_EQ(l->precoDepois, Decimal(preco)) << chave;
        }
        const QString texto = g.avisoTrocas.texto();
        EXPECT_TRUE(texto.contains(QStringLiteral("LUVA ELÁSTICA: acrescentado, 1 × 775,00 = 775,00 (+775,00)"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("PROTETOR: acrescentado, 1 × 260,00 = 260,00 (+260,00)"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("O item 5 passa de R$ %1 a R$ %2")
                                       .arg(antes.textoLocal(2, QLatin1Char(','), QLatin1Char('.')),
                                            depois.textoLocal(2, QLatin1Char(','), QLatin1Char('.')))))
            << texto.toStdString();
        EXPECT_EQ(g.trocas.somaDasLinhas() + g.trocas.encargos + g.trocas.foraDasLinhas, depois - antes);
    }
    {
        using namespace escopo::submersivel;
        const QString numero = QStringLiteral("612SE00015");
        Estado e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
        e.p1.corrente = Fornec::NaoIncluso;
        aplica(d(), e, Mudanca::Corrente);
        escopo::Gravacao g = grava(d(), kAdministrador, e);
        ASSERT_NE(nomeada(g, "CORRENTE"), nullptr) << g.avisoTrocas.texto().toStdString();

        e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
        e.p1.corrente = Fornec::Incluso;
        aplica(d(), e, Mudanca::Corrente);
        e.p1.correnteComprimento = QStringLiteral("5");
        const Decimal antes = precoDaLinha(numero, 1);
        g = grava(d(), kAdministrador, e);
        const Decimal depois = precoDaLinha(numero, 1);
        EXPECT_GT(depois, antes);
        const escopo::LinhaTrocada* l = nomeada(g, "CORRENTE");
        ASSERT_NE(l, nullptr) << g.avisoTrocas.texto().toStdString();
        EXPECT_EQ(l->troca, escopo::TipoTroca::Acrescentado);
        ASSERT_EQ(g.trocas.linhas.size(), 1u) << g.avisoTrocas.texto().toStdString();
        const QString texto = g.avisoTrocas.texto();
        EXPECT_TRUE(texto.contains(QStringLiteral("CORRENTE: acrescentado, 10 × 2,50 = 25,00 (+25,00)"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("O item 1 passa de US$ %1 a US$ %2")
                                       .arg(antes.textoLocal(2, QLatin1Char(','), QLatin1Char('.')),
                                            depois.textoLocal(2, QLatin1Char(','), QLatin1Char('.')))))
            << texto.toStdString();
        EXPECT_EQ(g.trocas.somaDasLinhas() + g.trocas.encargos, depois - antes);
    }
}

// Each row named once, in the interface's language, with its quantity and its total: a horizontal
// coupling turned over to the client in English, a drainage cable of 20 m left out in Spanish; the
// borehole rows named as the build-up sheet names them.
TEST_P(GravacaoNomeiaPrecos, CadaLinhaNomeadaUmaVezNoIdiomaComQuantidadeETotal)
{
    if (!d().isValid())
        return;
    {
        sessao().Idioma_Sistema = Ingles;
        escopo::EstadoEscopo e = escopo::carregaLinha(d(), kAdministrador, QStringLiteral("612SE00014"), kVersao, 1).estado;
        e.p1.fornecLuva = escopo::FornecLuva::LuvaCliente;
        escopo::aplica(d(), e, escopo::Mudanca::FornecLuva);
        const escopo::Gravacao g = escopo::grava(d(), kAdministrador, e);
        const QString ingles = traduzida(g.mensagem(), Ingles);
        EXPECT_TRUE(ingles.contains(QStringLiteral("FLEXIBLE COUPLING: removed, the customer supplies it, 2 × 690.00 = 1,380.00 "
                                                   "(-1,380.00)")))
            << ingles.toStdString();
        EXPECT_FALSE(ingles.contains(QStringLiteral("LUVA"))) << ingles.toStdString();
        EXPECT_TRUE(ingles.contains(QStringLiteral("Item 1 goes from R$ "))) << ingles.toStdString();
    }
    {
        sessao().Idioma_Sistema = Espanhol;
        escopo::submersivel::Estado e = escopo::submersivel::carregaLinha(d(), kAdministrador, QStringLiteral("612SE00015"), kVersao, 1).estado;
        e.p1.cabo = escopo::submersivel::Fornec::NaoIncluso;
        escopo::submersivel::aplica(d(), e, escopo::submersivel::Mudanca::Cabo);
        const escopo::Gravacao g = escopo::submersivel::grava(d(), kAdministrador, e);
        const QString espanhol = traduzida(g.mensagem(), Espanhol);
        EXPECT_EQ(vezes(espanhol, QStringLiteral("CABLE ELÉCTRICO")), 1) << espanhol.toStdString();
        EXPECT_TRUE(espanhol.contains(QStringLiteral("CABLE ELÉCTRICO: retirado, no incluido, 20 × 46,20 = 924,00 (-924,00)")))
            << espanhol.toStdString();
        EXPECT_TRUE(espanhol.contains(QStringLiteral("El ítem 1 pasa de US$ "))) << espanhol.toStdString();
    }
    sessao().Idioma_Sistema = Portugues;
    {
        // The borehole line's clamps and relay, as the build-up sheet names them and as the save does.
        const QString numero = QStringLiteral("612SE00015");
        const precos::PlanilhaPrecos p = precos::montaPlanilha(d(), kAdministrador, numero, kVersao);
        const int f = p.folhaDaLinha(4);
        ASSERT_GE(f, 0);
        QStringList naPlanilha;
        for (const precos::ItemPreco& i : p.folhas[size_t(f)].itens)
            if (i.chave == QLatin1String("BRACADEIRA") || i.chave == QLatin1String("RELE"))
                naPlanilha << i.descricao;
        EXPECT_EQ(naPlanilha, (QStringList{QStringLiteral("ABRAÇADEIRA"), QStringLiteral("RELÉ DE NÍVEL")}));

        escopo::submersa::EstadoSubmersa e = escopo::submersa::carregaLinha(d(), kAdministrador, numero, kVersao, 4).estado;
        e.abracadeiras.incluso = false;
        escopo::submersa::aplica(d(), e, escopo::submersa::Mudanca::Abracadeiras);
        e.rele.incluso = false;
        escopo::submersa::aplica(d(), e, escopo::submersa::Mudanca::Rele);
        const escopo::Gravacao g = escopo::submersa::grava(d(), kAdministrador, e);
        const QString texto = g.avisoTrocas.texto();
        for (const QString& nome : naPlanilha)
            EXPECT_EQ(vezes(texto, nome), 1) << nome.toStdString() << ": " << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("ABRAÇADEIRA: retirado, não incluído, 12 × 18,00 = 216,00 (-216,00)")))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("RELÉ DE NÍVEL: retirado, não incluído, 1 × 390,00 = 390,00 (-390,00)")))
            << texto.toStdString();
    }
}

// The tests programme's save prices the line's tests row again and names it: 612SE00014 item 1's
// programme emptied drops its 2 x 2 100,00.
TEST_P(GravacaoNomeiaPrecos, ProgramaDeTestesNomeiaALinhaQueReprecifica)
{
    if (!d().isValid())
        return;
    const QString numero = QStringLiteral("612SE00014");
    const escopo::PrecoItens r =
        escopo::gravaProgramaTestes(d(), kAdministrador, ChaveLinha{numero, kVersao, 1, QStringLiteral("H")}, escopo::ProgramaTestes{});
    ASSERT_EQ(r.trocas.linhas.size(), 1u) << r.trocas.aviso().texto().toStdString();
    EXPECT_EQ(r.trocas.linhas.front().chave, QStringLiteral("TESTES E ENSAIOS"));
    EXPECT_TRUE(r.trocas.aviso().texto().contains(QStringLiteral("TESTES E ENSAIOS: sem preço, era 2 × 2.100,00 = 4.200,00 (-4.200,00)")))
        << r.trocas.aviso().texto().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Bancos, GravacaoNomeiaPrecos, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
