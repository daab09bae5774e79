// What a save tells of the line's price, fault by fault, on the demo lines: a row the catalogue cannot
// price at the line's frequency keeps its price and is named with why; a maker's motor turned to the
// client's and back is priced from the catalogue again; a price a save adds is named as one it drops,
// with the quantity and the line's new price; each row is named once, in the interface's language,
// with its quantity and its total, by the name the build-up sheet shows it by; the tests programme's
// save names the row it prices again; the deletes of the tests programme and of the drawings list,
// and a page's "Sem" for them, name what they take out of the line; a row put back without a price
// is named as left to price with what it lacks; "Sem Motor" saved, the maker's motor comes back in the
// same visit with the line's frequency; a price with more decimals than the cents shows them; a row
// of no price that stays so is named once; a borehole motor left without voltage says so; every row
// of a line has a name of its own on the build-up sheet in every language. On SQLite and PostgreSQL.
#include "datasheets/Submersivel.h"
#include "db/Sql.h"
#include "pricing/PlanilhaPrecos.h"
#include "scope/Horizontal.h"
#include "scope/ListaDesenhos.h"
#include "scope/Polpa.h"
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
        folhas::submersivel::grava(d(), kAdministrador, f, carregada);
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

// 612SE00014 item 1, a maker's motor of 2 x 11 922,60 (line R$ 65 798): "Motor Cliente", then "Motor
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
        EXPECT_TRUE(ingles.contains(QStringLiteral("FLEXIBLE COUPLING: removed, the customer supplies it, 2 × 775.00 = 1,550.00 "
                                                   "(-1,550.00)")))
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
        escopo::gravaProgramaTestes(d(), kAdministrador, ChaveLinha{numero, kVersao, 1, QStringLiteral("H")}, escopo::ProgramaTestes{}, escopo::leLidoDaLinha(d(), ChaveLinha{numero, kVersao, 1, QStringLiteral("H")}));
    ASSERT_EQ(r.trocas.linhas.size(), 1u) << r.trocas.aviso().texto().toStdString();
    EXPECT_EQ(r.trocas.linhas.front().chave, QStringLiteral("TESTES E ENSAIOS"));
    EXPECT_TRUE(r.trocas.aviso().texto().contains(QStringLiteral("TESTES E ENSAIOS: sem preço, era 2 × 2.100,00 = 4.200,00 (-4.200,00)")))
        << r.trocas.aviso().texto().toStdString();
}

// The named changes add up to the change of the stored line price, and the message says it.
void confereSoma(const escopo::TrocasDaLinha& t, Decimal antes, Decimal depois)
{
    EXPECT_EQ(t.precoAntes, antes);
    EXPECT_EQ(t.precoDepois, depois);
    EXPECT_EQ(t.somaDasLinhas() + t.encargos + t.foraDasLinhas, depois - antes) << t.aviso().texto().toStdString();
}

const escopo::LinhaTrocada* trocada(const escopo::TrocasDaLinha& t, const char* chave)
{
    const auto i = std::find_if(t.linhas.begin(), t.linhas.end(), [&](const escopo::LinhaTrocada& l) { return l.chave == QLatin1String(chave); });
    return i == t.linhas.end() ? nullptr : &*i;
}

// The deletes of the tests programme and the drawings list of a drainage line (612SE00015 item 1, in
// US$), by their own "Excluir" and by the page's "Sem", each name the row they take out of the line
// with the line's price before and after, and say that the page's "Cancelar" does not undo it.
TEST_P(GravacaoNomeiaPrecos, ExclusoesDeTestesEDesenhosNomeiamOQueTiramDaLinha)
{
    if (!d().isValid())
        return;
    const QString numero = QStringLiteral("612SE00015");
    const ChaveLinha chave{numero, kVersao, 1, QStringLiteral("B")};
    escopo::ProgramaTestes programa;
    programa.itens[0].inspecao = escopo::Inspecao::Com; // certificate of materials with the client's inspector
    programa.itens[5].inspecao = escopo::Inspecao::Sem; // balancing
    escopo::ListaDesenhos lista;
    lista.itens[8] = {true, QStringLiteral("5")}; // the pump's data sheet, 5 copies
    {
        const escopo::PrecoItens gravado = escopo::gravaProgramaTestes(d(), kAdministrador, chave, programa, escopo::leLidoDaLinha(d(), chave));
        ASSERT_GT(gravado.total, Decimal()) << gravado.trocas.aviso().texto().toStdString();
        EXPECT_TRUE(gravado.trocas.aviso().texto().contains(QStringLiteral("o \"Cancelar\" da página de acessórios não o desfaz")));
        const Decimal antes = precoDaLinha(numero, 1);
        const escopo::TrocasDaLinha t = escopo::excluiProgramaTestes(d(), kAdministrador, chave, escopo::leLidoDaLinha(d(), chave));
        confereSoma(t, antes, precoDaLinha(numero, 1));
        EXPECT_LT(precoDaLinha(numero, 1), antes);
        const escopo::LinhaTrocada* l = trocada(t, "TESTES E ENSAIOS");
        ASSERT_NE(l, nullptr) << t.aviso().texto().toStdString();
        EXPECT_EQ(l->precoAntes, gravado.total);
        EXPECT_EQ(l->qtdAntes, 2);
        const QString texto = t.aviso().texto();
        EXPECT_TRUE(texto.startsWith(QStringLiteral("Preços do item 1 mudados pela exclusão:"))) << texto.toStdString();
        // The row goes with the programme, as with the page's "Sem": the page shows "Sem" at once.
        EXPECT_TRUE(texto.contains(QStringLiteral("TESTES E ENSAIOS: retirado, não incluído, 2 × %1")
                                       .arg(gravado.total.textoLocal(2, QLatin1Char(','), QLatin1Char('.')))))
            << texto.toStdString();
        EXPECT_FALSE(linhaGuardada(numero, 1, "TESTES E ENSAIOS").has_value());
        EXPECT_TRUE(texto.contains(QStringLiteral("O item 1 passa de US$ "))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Já gravado: o \"Cancelar\" da página de acessórios não o desfaz."))) << texto.toStdString();
    }
    {
        // The page's "Sem", confirmed: the row goes at once.
        const escopo::PrecoItens gravado = escopo::gravaProgramaTestes(d(), kAdministrador, chave, programa, escopo::leLidoDaLinha(d(), chave));
        const Decimal antes = precoDaLinha(numero, 1);
        const escopo::TrocasDaLinha t = escopo::apagaTestes(d(), kAdministrador, chave, escopo::leLidoDaLinha(d(), chave));
        confereSoma(t, antes, precoDaLinha(numero, 1));
        const escopo::LinhaTrocada* l = trocada(t, "TESTES E ENSAIOS");
        ASSERT_NE(l, nullptr) << t.aviso().texto().toStdString();
        EXPECT_EQ(l->totalAntes, gravado.total * Decimal(2));
        EXPECT_EQ(l->totalDepois, Decimal());
        EXPECT_TRUE(t.aviso().texto().contains(QStringLiteral("Já gravado"))) << t.aviso().texto().toStdString();
        EXPECT_FALSE(linhaGuardada(numero, 1, "TESTES E ENSAIOS").has_value());
    }
    {
        const escopo::PrecoItens gravada = escopo::gravaListaDesenhos(d(), kAdministrador, chave, lista, escopo::leLidoDaLinha(d(), chave));
        ASSERT_GT(gravada.total, Decimal()) << gravada.trocas.aviso().texto().toStdString();
        const Decimal antes = precoDaLinha(numero, 1);
        const escopo::TrocasDaLinha t = escopo::excluiListaDesenhos(d(), kAdministrador, chave, escopo::leLidoDaLinha(d(), chave));
        confereSoma(t, antes, precoDaLinha(numero, 1));
        const escopo::LinhaTrocada* l = trocada(t, "DESENHOS");
        ASSERT_NE(l, nullptr) << t.aviso().texto().toStdString();
        EXPECT_EQ(l->precoAntes, gravada.total);
        EXPECT_TRUE(t.aviso().texto().contains(QStringLiteral("DESENHOS: retirado, não incluído, 1 × "))) << t.aviso().texto().toStdString();
    }
    {
        // The horizontal page's "Sem" for its drawings (612NE00003 item 1, in R$).
        const ChaveLinha h{QStringLiteral("612NE00003"), kVersao, 1, QStringLiteral("H")};
        const escopo::PrecoItens gravada = escopo::gravaListaDesenhos(d(), kAdministrador, h, lista, escopo::leLidoDaLinha(d(), h));
        ASSERT_GT(gravada.total, Decimal());
        const Decimal antes = precoDaLinha(h.numero, 1);
        const escopo::TrocasDaLinha t = escopo::apagaDesenhos(d(), kAdministrador, h, escopo::leLidoDaLinha(d(), h));
        confereSoma(t, antes, precoDaLinha(h.numero, 1));
        ASSERT_NE(trocada(t, "DESENHOS"), nullptr) << t.aviso().texto().toStdString();
        EXPECT_TRUE(t.aviso().texto().contains(QStringLiteral("O item 1 passa de R$ "))) << t.aviso().texto().toStdString();
    }
}

// A row of the maker's that comes back without a price is named as left to price, with what it
// lacks: 612SE00015 item 1, the cable (20 x 46,20, typed on the sheet) and the chain left out and
// saved, then put back with no length typed: the chain comes back priced (2 x 2,50), the cable at no
// price, counted one per pump, and both are named. In the same visit, a supply turned "Não incluso"
// and back keeps what was typed for it.
TEST_P(GravacaoNomeiaPrecos, ItemDeVoltaSemPrecoNomeadoComOQueFalta)
{
    if (!d().isValid())
        return;
    using namespace escopo::submersivel;
    const QString numero = QStringLiteral("612SE00015");
    Estado e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
    ASSERT_EQ(e.p1.caboComprimento, QStringLiteral("10"));
    const QString bitola = e.p1.caboBitola, codigo = e.p1.caboCodigo;
    e.p1.cabo = Fornec::NaoIncluso;
    aplica(d(), e, Mudanca::Cabo);
    e.p1.cabo = Fornec::Incluso;
    aplica(d(), e, Mudanca::Cabo);
    EXPECT_EQ(e.p1.caboComprimento, QStringLiteral("10"));
    EXPECT_EQ(e.p1.caboBitola, bitola);
    EXPECT_EQ(e.p1.caboCodigo, codigo);

    e.p1.cabo = Fornec::NaoIncluso;
    aplica(d(), e, Mudanca::Cabo);
    e.p1.corrente = Fornec::NaoIncluso;
    aplica(d(), e, Mudanca::Corrente);
    escopo::Gravacao g = grava(d(), kAdministrador, e);
    ASSERT_NE(nomeada(g, "CABO"), nullptr) << g.avisoTrocas.texto().toStdString();
    ASSERT_NE(nomeada(g, "CORRENTE"), nullptr) << g.avisoTrocas.texto().toStdString();

    e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
    e.p1.cabo = Fornec::Incluso;
    aplica(d(), e, Mudanca::Cabo);
    e.p1.corrente = Fornec::Incluso;
    aplica(d(), e, Mudanca::Corrente);
    const Decimal antes = precoDaLinha(numero, 1);
    g = grava(d(), kAdministrador, e);
    const QString texto = g.avisoTrocas.texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("CORRENTE: acrescentado, 2 × 2,50 = 5,00 (+5,00)"))) << texto.toStdString();
    EXPECT_EQ(vezes(texto, QStringLiteral("CABO ELÉTRICO")), 1) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("CABO ELÉTRICO: sem preço, 2 × 0,00 = 0,00, preço a definir na planilha de preços; falta o "
                                              "comprimento: contada uma unidade por bomba.")))
        << texto.toStdString();
    EXPECT_EQ(g.trocas.somaDasLinhas() + g.trocas.encargos + g.trocas.foraDasLinhas, precoDaLinha(numero, 1) - antes);
    // Saved again as it stands, the cable left to price is not named again.
    e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
    g = grava(d(), kAdministrador, e);
    EXPECT_FALSE(g.avisoTrocas.texto().contains(QStringLiteral("CABO"))) << g.avisoTrocas.texto().toStdString();
}

// "Sem Motor" saved, the line opened again and the maker's motor chosen in the same visit: the
// page shows the line's frequency again, so that the horizontal page offers the motor's coupling
// models and the slurry page its motor powers (612SE00014 item 1 and 612SE00016 item 1, 60 Hz).
TEST_P(GravacaoNomeiaPrecos, MotorDoFabricanteDeVoltaDepoisDeSemMotor)
{
    if (!d().isValid())
        return;
    {
        using namespace escopo;
        const QString numero = QStringLiteral("612SE00014");
        EstadoEscopo e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
        e.p1.fornecMotor = FornecMotor::SemMotor;
        aplica(d(), e, Mudanca::FornecMotor);
        Gravacao g = grava(d(), kAdministrador, e);
        ASSERT_NE(nomeada(g, "ACIONADOR"), nullptr) << g.avisoTrocas.texto().toStdString();

        e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
        ASSERT_EQ(e.p1.fornecMotor, FornecMotor::SemMotor);
        e.p1.fornecMotor = FornecMotor::MotorWQB;
        aplica(d(), e, Mudanca::FornecMotor);
        e.p1.tipoAcionador = TipoAcionador::Eletrico;
        aplica(d(), e, Mudanca::TipoAcionador);
        EXPECT_EQ(e.p1.frequencia, QStringLiteral("60"));
        e.p1.fabricante = QStringLiteral("SULMOTOR");
        aplica(d(), e, Mudanca::FabricanteMotor);
        ASSERT_FALSE(e.p1.codSymixMotor.isEmpty());
        e.p1.fornecLuva = FornecLuva::LuvaWQB;
        aplica(d(), e, Mudanca::FornecLuva);
        e.p1.luvaFabricante = QStringLiteral("VULKAN NOR-MEX");
        aplica(d(), e, Mudanca::LuvaFabricante);
        EXPECT_FALSE(e.p1.luvaModelos.empty());
        EXPECT_FALSE(e.p1.codSymixLuva.isEmpty());
        g = grava(d(), kAdministrador, e);
        const LinhaTrocada* motor = nomeada(g, "ACIONADOR");
        ASSERT_NE(motor, nullptr) << g.avisoTrocas.texto().toStdString();
        EXPECT_EQ(motor->troca, TipoTroca::Acrescentado);
        ASSERT_NE(nomeada(g, "LUVA ELASTICA"), nullptr) << g.avisoTrocas.texto().toStdString();
    }
    {
        using namespace escopo::polpa;
        const QString numero = QStringLiteral("612SE00016");
        EstadoPolpa e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
        e.p1.fornecimento = Fornecimento::SemMotor;
        aplica(d(), e, Mudanca::Fornecimento);
        escopo::Gravacao g = grava(d(), kAdministrador, e);
        e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
        ASSERT_EQ(e.p1.fornecimento, Fornecimento::SemMotor);
        e.p1.fornecimento = Fornecimento::MotorWQB;
        aplica(d(), e, Mudanca::Fornecimento);
        EXPECT_EQ(e.p1.frequencia, QStringLiteral("60"));
        e.p1.fabricante = QStringLiteral("SULMOTOR");
        aplica(d(), e, Mudanca::Fabricante);
        EXPECT_FALSE(e.p1.potencias.isEmpty());
        EXPECT_FALSE(e.p1.codSymixMotor.isEmpty());
        g = grava(d(), kAdministrador, e);
        ASSERT_NE(nomeada(g, "ACIONADOR"), nullptr) << g.avisoTrocas.texto().toStdString();
    }
}

// A row priced with a factor and a discount shows its price with the decimals its total uses, as
// the build-up sheet does: 612NE00003 item 1's motor, 11 922,60 x 1,1 less 5 %, turned over to the
// client: "2 × 12.459,117 = 24.918,234", never "2 × 12.459,12 = 24.918,23".
TEST_P(GravacaoNomeiaPrecos, PrecoComAsCasasQueOTotalUsa)
{
    if (!d().isValid())
        return;
    using namespace escopo;
    const QString numero = QStringLiteral("612NE00003");
    EstadoEscopo e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
    e.p1.fornecMotor = FornecMotor::MotorCliente;
    aplica(d(), e, Mudanca::FornecMotor);
    const Gravacao g = grava(d(), kAdministrador, e);
    const QString texto = g.avisoTrocas.texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("MOTOR: retirado, o cliente o fornece, 2 × 12.459,117 = 24.918,234 (-24.918,234)")))
        << texto.toStdString();
}

// A row of no price that stands as it stood is not named at every save: 612SE00014 item 1's coupling
// turned to the client's and back to a model whose guard the catalogue does not price, saved once
// (the guard named), then saved again untouched (nothing named).
TEST_P(GravacaoNomeiaPrecos, ItemSemPrecoNomeadoSoQuandoVem)
{
    if (!d().isValid())
        return;
    using namespace escopo;
    const QString numero = QStringLiteral("612SE00014");
    // A guard of the maker's without a catalogue price: the catalogue loses the price of PRT0101.
    db::exec(d(), "UPDATE ACESSORIOS SET PRECO_UNITARIO_ACESSORIO = NULL WHERE COD_SYMIX = 'PRT0101'");
    EstadoEscopo e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
    e.p1.comProtetor = false;
    aplica(d(), e, Mudanca::Protetor);
    Gravacao g = grava(d(), kAdministrador, e);
    e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
    e.p1.comProtetor = true;
    aplica(d(), e, Mudanca::Protetor);
    g = grava(d(), kAdministrador, e);
    EXPECT_EQ(vezes(g.avisoTrocas.texto(), QStringLiteral("PROTETOR")), 1) << g.avisoTrocas.texto().toStdString();
    for (int i = 0; i < 2; ++i) {
        e = carregaLinha(d(), kAdministrador, numero, kVersao, 1).estado;
        g = grava(d(), kAdministrador, e);
        EXPECT_TRUE(g.avisoTrocas.vazia()) << g.avisoTrocas.texto().toStdString();
    }
}

// A borehole motor whose voltage a change of power emptied says that the voltage is missing, not
// that the catalogue lacks the motor (612SE00015 item 4).
TEST_P(GravacaoNomeiaPrecos, MotorSemTensaoDizQueFaltaATensao)
{
    if (!d().isValid())
        return;
    using namespace escopo::submersa;
    EstadoSubmersa e = carregaLinha(d(), kAdministrador, QStringLiteral("612SE00015"), kVersao, 4).estado;
    ASSERT_FALSE(e.tensao.isEmpty());
    const auto outra = std::find_if(e.potencias.begin(), e.potencias.end(), [&](const QString& p) { return p != e.potencia; });
    ASSERT_NE(outra, e.potencias.end());
    e.potencia = *outra;
    aplica(d(), e, Mudanca::Potencia);
    ASSERT_TRUE(e.tensao.isEmpty());
    const escopo::Gravacao g = grava(d(), kAdministrador, e);
    const auto s = std::find_if(g.trocas.semCatalogo.begin(), g.trocas.semCatalogo.end(),
                                [](const escopo::SemPrecoDoCatalogo& x) { return x.chave == QLatin1String("MOTOR"); });
    ASSERT_NE(s, g.trocas.semCatalogo.end()) << g.mensagem().texto().toStdString();
    EXPECT_TRUE(s->motivo.texto().startsWith(QStringLiteral("falta escolher a tensão do motor (%1 cv").arg(*outra)))
        << s->motivo.texto().toStdString();
    EXPECT_FALSE(s->motivo.texto().contains(QStringLiteral("não tem"))) << s->motivo.texto().toStdString();
}

// Each row has one name on its page, in the save's box and on the build-up sheet, and different rows
// different names, in every language: the borehole page's "Fixing Clips" and "Additional Cable" are
// "FIXING CLIPS" and "ADDITIONAL CABLE" on the English sheet after the page's save; on every sheet
// of every demo proposal no two rows of a line read alike.
TEST_P(GravacaoNomeiaPrecos, CadaLinhaComSeuNomeNoIdioma)
{
    if (!d().isValid())
        return;
    const auto dic = Dicionario::doPrograma();
    const QString numero = QStringLiteral("612SE00015");
    {
        escopo::submersa::EstadoSubmersa e = escopo::submersa::carregaLinha(d(), kAdministrador, numero, kVersao, 4).estado;
        const escopo::Gravacao g = escopo::submersa::grava(d(), kAdministrador, e);
        const precos::PlanilhaPrecos p = precos::montaPlanilha(d(), kAdministrador, numero, kVersao);
        std::map<QString, QString> ingles;
        for (const precos::ItemPreco& i : p.folhas[size_t(p.folhaDaLinha(4))].itens)
            ingles[i.chave] = dic->traduz(i.descricao, Ingles);
        EXPECT_EQ(ingles[QStringLiteral("PRESILHA")], QStringLiteral("FIXING CLIPS"));
        EXPECT_EQ(ingles[QStringLiteral("CABO")], QStringLiteral("ADDITIONAL CABLE"));
    }
    QStringList erros;
    int linhas = 0;
    QSqlQuery q = db::exec(d(), "SELECT DISTINCT NUM_PROPOSTA, VERSAO_PROPOSTA FROM ACESSORIO_LIN_PROPOSTA ORDER BY 1, 2");
    std::vector<std::pair<QString, QString>> versoes;
    while (q.next())
        versoes.emplace_back(q.value(0).toString(), q.value(1).toString());
    for (const auto& [n, v] : versoes) {
        const precos::PlanilhaPrecos p = precos::montaPlanilha(d(), kAdministrador, n, v);
        for (const precos::FolhaPrecos& f : p.folhas) {
            ++linhas;
            for (const quint8 idioma : {quint8(Portugues), quint8(Espanhol), quint8(Ingles)}) {
                std::map<QString, QString> nomes;
                for (const precos::ItemPreco& i : f.itens) {
                    const QString nome = idioma == Portugues ? i.descricao.trimmed() : dic->traduz(i.descricao, idioma).trimmed();
                    const QString qual = i.chave.isEmpty() ? QString::number(i.sequencia) : i.chave;
                    if (const auto o = nomes.find(nome.toUpper()); o != nomes.end())
                        erros << QStringLiteral("%1/%2/%3 in language %4: %5 and %6 both read \"%7\"")
                                     .arg(n, v)
                                     .arg(f.linha)
                                     .arg(idioma)
                                     .arg(o->second, qual, nome);
                    nomes.emplace(nome.toUpper(), qual);
                }
            }
        }
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(linhas, 25);
}

INSTANTIATE_TEST_SUITE_P(Bancos, GravacaoNomeiaPrecos, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
