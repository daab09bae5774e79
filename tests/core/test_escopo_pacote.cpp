// The scope of supply of a package pump line: the pump codes by motor phases, voltage and
// frequency, the voltage look-up, the rows of each package series, the load (reset first, by
// number and version), the save with its checks, the refused save that changes nothing, the
// delete and the rights; on SQLite and (when configured) PostgreSQL.
#include "catalogue/ReservaMotor.h"
#include "db/Migracoes.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "pricing/PlanilhaPrecos.h"
#include "proposals/Projeto.h"
#include "scope/ListaDesenhos.h"
#include "scope/Pacote.h"
#include "scope/ProgramaTestes.h"
#include "scope/Submersa.h"
#include "scope/Submersivel.h"
#include "support/Dados.h"
#include "support/Escopo.h"
#include "support/TesteBanco.h"
#include "support/NumerosDigitados.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

using namespace vortiga;
using namespace vortiga::escopo::pacote;
using vortiga::escopo::EntradaInvalida;
using vortiga::escopo::Gravacao;
using vortiga::escopo::ResultadoCarga;
using teste::BancoTeste;
using teste::conta;
using teste::ca;
using teste::campo;
using teste::chaves;
using teste::kAdministrador;
using teste::motivoRecusa;

namespace {

const QString kNum = QStringLiteral("T4001");

struct LinhaTeste {
    int item;
    const char* familia;
    const char* modelo;
    const char* tamanho;
    const char* frequencia;
    const char* tipoSelecao = "A";
};

// The lines of the proposal: one of every package series, a line of another series, a line made
// outside the program.
const LinhaTeste kLinhas[] = {
    {1, "H", "TORVEGOLT", "TV-05", "60"},
    {2, "B", "TORVEGOLT FENDRIX", "TF-60", "60"},
    {3, "S", "TORVEGOLT SUBMERSA", "TS-06", "50"},
    {4, "H", "TORVEGOLT JET", "JT-01", "60"},
    {5, "H", "TORVEGOLT M", "M-01", "60"},
    {6, "H", "WQB-ETA", "65-200", "60"},
    {7, "H", "TORVEGOLT", "TV-05", "60", "F"},
};

void insereProposta(const QSqlDatabase& d, const QString& versao, const QString& status = QStringLiteral("RE"))
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_FANTASIA, STATUS, MOEDA, COD_COORDENADOR, "
             "COD_ORCAMENTISTA) VALUES (?, ?, 'AGUAS DO VALE', ?, 'R$', '12', '77')",
             {kNum, versao, status});
}

void insereLinha(const QSqlDatabase& d, const QString& versao, const LinhaTeste& l)
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, "
             "TAMANHO, TAG, QTD_BOMBAS, FREQUENCIA, BOMBA_COD_SYMIX, MOTOR_RECOMENDADO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 2, ?, 'BB1', 3)",
             {kNum, versao, l.item, QString(l.familia), QString(l.tipoSelecao), QString(l.modelo), QString(l.tamanho),
              QStringLiteral("P-%1").arg(l.item), QString(l.frequencia)});
    if (QLatin1String(l.familia) == QLatin1String("H"))
        db::exec(d,
                 "INSERT INTO HORIZONTAL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, VEDACAO_GAXETA_HOR, "
                 "COD_SYMIX_HOR) VALUES (?, ?, ?, 'H', 'M', 'BB1')",
                 {kNum, versao, l.item});
}

using Linhas = std::map<QString, QSqlRecord>;

// The accessory rows of line `item` of the test proposal.
teste::LinhasGravadas linhasGravadas(const QSqlDatabase& d, int item = 1, const QString& versao = QStringLiteral("0"))
{
    return teste::linhasGravadas(d, kNum, versao, item);
}

// Every column of every row of a table for the proposal, in key order, as one text.
QString retrato(const QSqlDatabase& d, const QString& tabela, const QString& ordem)
{
    QStringList l;
    QSqlQuery q = db::exec(d, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? ORDER BY %2").arg(tabela, ordem), {kNum});
    while (q.next()) {
        QStringList c;
        for (int i = 0; i < q.record().count(); ++i)
            c << q.value(i).toString();
        l << c.join(QLatin1Char('|'));
    }
    return l.join(QLatin1Char('\n'));
}

class EscopoPacote : public teste::TesteComBanco {
protected:
    void preenche() override
    {
        insereProposta(d(), "0");
        for (const LinhaTeste& l : kLinhas)
            insereLinha(d(), "0", l);
        // The jet and "M" series are not in the demo catalogue: one size each, three-phase 220 V.
        for (const auto& [modelo, tamanho, codigo] : {std::tuple{"TORVEGOLT JET", "JT-01", "JET001"}, std::tuple{"TORVEGOLT M", "M-01", "MMM001"}})
            db::exec(d(),
                     "INSERT INTO BOMBA_SYMIX (MODELO, TAMANHO, COMB_MATL, ROSCADA_FLANGEADA, FASES_MOTOR, FREQUENCIA_MOTOR, "
                     "VOLTAGEM_MOTOR, POTENCIA_MOTOR, ROTACAO_MOTOR, COD_SYMIX_BOMBA) VALUES (?, ?, 'FF', 'R', '3', '60', '220', 1.5, 3500, ?)",
                     {QString(modelo), QString(tamanho), QString(codigo)});
    }

    EstadoPacote carrega(int item, const QString& versao = QStringLiteral("0"))
    {
        const Carga c = carregaLinha(d(), kAdministrador, kNum, versao, item);
        EXPECT_EQ(c.resultado, ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
        return c.estado;
    }

    // The line loaded with the phases and voltage chosen as the user does.
    EstadoPacote escolhido(int item, Fases fases, const QString& tensao)
    {
        EstadoPacote e = carrega(item);
        escolheFases(d(), e, fases);
        e.tensao = tensao;
        return e;
    }
};

class MigracaoPacote : public teste::TesteBanco {};

} // namespace

// ---------------------------------------------------------------------------------------------
// Rules without a database

TEST(PacoteRegras, FasesSeriesEApresentacao)
{
    EXPECT_EQ(codigoFases(Fases::Monofasica), "1");
    EXPECT_EQ(codigoFases(Fases::Trifasica), "3");
    EXPECT_EQ(codigoFases(Fases::Nenhuma), "");
    // By meaning, as the driver is read: case, accents, gender and the word "MOTOR" aside.
    for (const char* t : {"1", "MONOFÁSICO", "MOTOR MONOFÁSICO", "Monofásica", "monofasico", " MOTOR MONOFASICA "})
        EXPECT_EQ(fasesDe(QString::fromUtf8(t)), Fases::Monofasica) << t;
    for (const char* t : {"3", "TRIFÁSICO", "MOTOR TRIFÁSICO", "TRIFÁSICA", "Trifasico", "motor trifásica"})
        EXPECT_EQ(fasesDe(QString::fromUtf8(t)), Fases::Trifasica) << t;
    for (const char* t : {"", "2", "TRIFÁSICO 6 PONTAS", "BIFÁSICO", "MOTOR"})
        EXPECT_EQ(fasesDe(QString::fromUtf8(t)), Fases::Nenhuma) << t;

    struct Caso {
        const char* modelo;
        const char* numero;
        bool cabo, testes, precos, finalizar;
    };
    const Caso casos[] = {
        {"TORVEGOLT", "T1", false, true, true, false},
        {"TORVEGOLT FENDRIX", "T1", true, true, true, false},
        {"TORVEGOLT SUBMERSA", "T1", false, true, true, false},
        {"TORVEGOLT M", "T1", false, false, true, false},
        {"TORVEGOLT JET", "PROJETISTA", false, true, false, true},
    };
    for (const Caso& c : casos) {
        LinhaPacote l;
        l.modelo = QString::fromUtf8(c.modelo);
        l.chave.numero = QString::fromUtf8(c.numero);
        const Apresentacao a = apresentacao(l);
        EXPECT_EQ(a.caboEChaveBoia, c.cabo) << c.modelo;
        EXPECT_EQ(a.testes, c.testes) << c.modelo;
        EXPECT_EQ(a.precos, c.precos) << c.modelo;
        EXPECT_EQ(a.finalizar, c.finalizar) << c.modelo;
    }
}

// ---------------------------------------------------------------------------------------------
// Catalogue

TEST_P(EscopoPacote, CodigosDasSeriesPorFasesTensaoEFrequencia)
{
    const QSqlDatabase d = this->d();
    for (const char* serie : {"TORVEGOLT", "TORVEGOLT FENDRIX", "TORVEGOLT SUBMERSA"}) {
        SCOPED_TRACE(serie);
        const int tamanhos = conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO = ?", {QString(serie)});
        ASSERT_GT(tamanhos, 0);
        // Three-phase at 220 and 380 V, at 50 and 60 Hz, for every size.
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = ? AND FASES_MOTOR = '3'", {QString(serie)}), tamanhos * 4);
        EXPECT_EQ(conta(d, "SELECT COUNT(DISTINCT VOLTAGEM_MOTOR) FROM BOMBA_SYMIX WHERE MODELO = ? AND FASES_MOTOR = '3'", {QString(serie)}), 2);
        // Single-phase at 220 V only, up to 3 CV.
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = ? AND FASES_MOTOR = '1' AND (VOLTAGEM_MOTOR <> '220' "
                           "OR POTENCIA_MOTOR > 3)",
                        {QString(serie)}),
                  0);
        EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = ? AND FASES_MOTOR IS NOT NULL AND (POTENCIA_MOTOR IS NULL "
                           "OR ROTACAO_MOTOR IS NULL OR COD_SYMIX_BOMBA IS NULL)",
                        {QString(serie)}),
                  0);
    }
    EXPECT_GT(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = 'TORVEGOLT' AND FASES_MOTOR = '1'"), 0);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO = 'TORVEGOLT FENDRIX' AND FASES_MOTOR = '1'"), 0);
    // Every code has its catalogue item, once.
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX b WHERE b.MODELO LIKE 'TORVEGOLT%' AND b.FASES_MOTOR IS NOT NULL AND "
                       "b.COD_SYMIX_BOMBA <> 'JET001' AND b.COD_SYMIX_BOMBA <> 'MMM001' AND "
                       "NOT EXISTS (SELECT 1 FROM ACESSORIOS a WHERE a.COD_SYMIX = b.COD_SYMIX_BOMBA)"),
              0);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO LIKE 'TORVEGOLT%' AND FASES_MOTOR IS NOT NULL"),
              conta(d, "SELECT COUNT(DISTINCT COD_SYMIX_BOMBA) FROM BOMBA_SYMIX WHERE MODELO LIKE 'TORVEGOLT%' AND FASES_MOTOR IS NOT NULL"));
}

// Every package size's motor drives whatever its curves let it absorb: the motor of each of its pump
// codes is at least the size's largest shaft power (the power the selection lists for it) with the
// series' reserve, as the selected-pump form shows it, and the code's item names that motor.
TEST_P(EscopoPacote, MotorDeCadaTamanhoAcionaOQueAsCurvasDeixamAbsorver)
{
    const QSqlDatabase d = this->d();
    struct Codigo {
        QString modelo, tamanho, descricao;
        double motor, eixo;
    };
    std::vector<Codigo> codigos;
    QSqlQuery q = db::exec(d, "SELECT b.MODELO, b.TAMANHO, b.POTENCIA_MOTOR, c.POTENCIA_MAX_EIXO, a.DESCRICAO_ACESSORIO "
                              "FROM BOMBA_SYMIX b JOIN CONSTRUTIVOS c ON c.MODELO = b.MODELO AND c.TAMANHO = b.TAMANHO "
                              "JOIN ACESSORIOS a ON a.COD_SYMIX = b.COD_SYMIX_BOMBA "
                              "WHERE b.MODELO LIKE 'TORVEGOLT%' AND b.FASES_MOTOR IS NOT NULL");
    while (q.next())
        codigos.push_back({q.value(0).toString(), q.value(1).toString(), q.value(4).toString(), q.value(2).toDouble(),
                           q.value(3).toDouble()});
    ASSERT_FALSE(codigos.empty());
    for (const Codigo& c : codigos) {
        SCOPED_TRACE((c.modelo + " " + c.tamanho).toStdString());
        ASSERT_GT(c.eixo, 0);
        const auto faixas = catalogo::carregaFaixasReserva(d, c.modelo);
        EXPECT_TRUE(catalogo::motorAciona(faixas, c.eixo, c.motor))
            << c.motor << " cv for " << catalogo::motorComReserva(faixas, c.eixo) << " cv";
        EXPECT_TRUE(c.descricao.endsWith(QLatin1Char(' ') + QString::number(c.motor, 'g', 6).replace('.', ',') + "CV"))
            << c.descricao.toStdString();
    }
    // Every size of the three series has its codes.
    for (const char* serie : {"TORVEGOLT", "TORVEGOLT FENDRIX", "TORVEGOLT SUBMERSA"})
        EXPECT_EQ(conta(d, "SELECT COUNT(DISTINCT TAMANHO) FROM BOMBA_SYMIX WHERE MODELO = ? AND FASES_MOTOR IS NOT NULL",
                        {QString(serie)}),
                  conta(d, "SELECT COUNT(*) FROM CONSTRUTIVOS WHERE MODELO = ?", {QString(serie)}))
            << serie;
}

TEST_P(MigracaoPacote, BancoDaVersao10EGrupoRepetido)
{
    BancoTeste b(GetParam(), false);
    teste::criaAteVersao(b, 10);
    QSqlDatabase d = b.db();
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO LIKE 'TORVEGOLT%' AND FASES_MOTOR IS NOT NULL"), 0);
    db::atualizaBanco(d, b.opcoes());
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida());
    const int codigos = conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX");
    const int itens = conta(d, "SELECT COUNT(*) FROM ACESSORIOS");
    EXPECT_GT(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX WHERE MODELO LIKE 'TORVEGOLT%' AND FASES_MOTOR IS NOT NULL"), 0);
    // The group run again adds nothing.
    {
        db::Transaction t(d);
        db::escopoPacote(d, b.opcoes());
        t.commit();
    }
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM BOMBA_SYMIX"), codigos);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM ACESSORIOS"), itens);
}

// ---------------------------------------------------------------------------------------------
// Look-ups

TEST_P(EscopoPacote, TensoesDaEscolhaDeFases)
{
    struct Caso {
        int item;
        Fases fases;
        QStringList tensoes;
        bool motivo;
    };
    const Caso casos[] = {
        {1, Fases::Monofasica, {"220"}, false},       {1, Fases::Trifasica, {"220", "380"}, false},
        {1, Fases::Nenhuma, {}, false},               {2, Fases::Monofasica, {}, true},
        {2, Fases::Trifasica, {"220", "380"}, false}, {3, Fases::Trifasica, {"220", "380"}, false},
        {4, Fases::Monofasica, {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        SCOPED_TRACE(codigoFases(c.fases).toStdString());
        EstadoPacote e = carrega(c.item);
        e.tensao = "999";
        const auto m = escolheFases(d(), e, c.fases);
        EXPECT_EQ(e.tensoes, c.tensoes);
        EXPECT_EQ(e.tensao, "");
        EXPECT_EQ(m.has_value(), c.motivo);
        if (m) {
            EXPECT_TRUE(m->texto().contains(e.linha.modelo)) << m->texto().toStdString();
        }
    }
    EXPECT_EQ(fasesDoCatalogo(d(), carrega(1).linha), QStringList({"1", "3"}));
    EXPECT_EQ(fasesDoCatalogo(d(), carrega(2).linha), QStringList({"3"}));
    // The pump row: the first in catalogue order, with the motor's data.
    const auto b = bomba(d(), carrega(2).linha, Fases::Trifasica, "380");
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->codigo, db::scalar(d(), "SELECT COD_SYMIX_BOMBA FROM BOMBA_SYMIX WHERE MODELO = 'TORVEGOLT FENDRIX' AND TAMANHO = "
                                         "'TF-60' AND FASES_MOTOR = '3' AND FREQUENCIA_MOTOR = '60' AND VOLTAGEM_MOTOR = '380'")
                             .toString());
    EXPECT_EQ(b->potencia, "25");
    EXPECT_EQ(b->rotacao, "3500");
    EXPECT_FALSE(bomba(d(), carrega(2).linha, Fases::Trifasica, "440").has_value());
    EXPECT_FALSE(bomba(d(), carrega(2).linha, Fases::Nenhuma, "380").has_value());
}

// ---------------------------------------------------------------------------------------------
// Rows of each series

TEST_P(EscopoPacote, LinhasDeCadaSerie)
{
    struct Caso {
        const char* nome;
        int item;
        Fases fases;
        const char* tensao;
        QStringList chaves; // in the order written
        std::function<void(const Linhas&)> confere;
    };
    const Caso casos[] = {
        {"FENDRIX", 2, Fases::Trifasica, "380",
         {"BOMBA", "MOTOR", "DESENHOS", "TESTES E ENSAIOS", "SELO MECANICO", "CABO", "CHAVE BOIA", "KIT"},
         [](const Linhas& m) {
             EXPECT_EQ(campo(m, "MOTOR", "QUANTIDADE").toDouble(), 2); // the set's quantity
             EXPECT_EQ(ca(m, "MOTOR", 3), "25");
             EXPECT_EQ(ca(m, "MOTOR", 4), "380");
             EXPECT_EQ(ca(m, "MOTOR", 10), "TRIFÁSICO");
             EXPECT_EQ(ca(m, "KIT", 2), "MÓVEL");
             EXPECT_EQ(campo(m, "KIT", "DESCRICAO"), "KIT PARA INSTALAÇÃO");
             EXPECT_EQ(ca(m, "CABO", 2), "15");
             // The float switch's voltage is a number read by the one reader: "1.200" is twelve hundred.
             EXPECT_EQ(ca(m, "CHAVE BOIA", 3), "1200");
             EXPECT_EQ(ca(m, "CHAVE BOIA", 5), "5");
             EXPECT_EQ(campo(m, "DESENHOS", "QUANTIDADE").toDouble(), 1);
             EXPECT_EQ(campo(m, "SELO MECANICO", "QUANTIDADE").toDouble(), 2);
         }},
        {"SUBMERSA", 3, Fases::Trifasica, "220", {"BOMBA", "MOTOR", "DESENHOS", "TESTES E ENSAIOS"},
         [](const Linhas& m) {
             EXPECT_EQ(ca(m, "MOTOR", 3), "4");
             EXPECT_EQ(ca(m, "MOTOR", 6), "WQB");
             EXPECT_EQ(ca(m, "MOTOR", 7), "220");
             EXPECT_EQ(ca(m, "MOTOR", 8), "TRIFÁSICO");
             EXPECT_EQ(ca(m, "MOTOR", 9), "IP68");
         }},
        {"JET", 4, Fases::Trifasica, "220", {"BOMBA", "ACIONADOR", "DESENHOS", "TESTES E ENSAIOS", "SELO MECANICO"},
         [](const Linhas& m) {
             EXPECT_EQ(campo(m, "BOMBA", "CODIGO_SYMIX"), "JET001");
             EXPECT_EQ(campo(m, "ACIONADOR", "DESCRICAO"), "MOTOR TRIFÁSICO");
             EXPECT_EQ(campo(m, "ACIONADOR", "QUANTIDADE").toDouble(), 2);
             EXPECT_EQ(ca(m, "ACIONADOR", 2), "JP");
             EXPECT_EQ(ca(m, "ACIONADOR", 4), "IP44");
             EXPECT_EQ(ca(m, "ACIONADOR", 5), "ELÉTRICO");
             EXPECT_EQ(ca(m, "ACIONADOR", 6), "MOTOR WQB");
             EXPECT_EQ(ca(m, "ACIONADOR", 8), "220");
             EXPECT_EQ(ca(m, "ACIONADOR", 9), "1,5");
             EXPECT_EQ(ca(m, "ACIONADOR", 10), "3");
             EXPECT_EQ(ca(m, "ACIONADOR", 11), "2");
             EXPECT_EQ(ca(m, "ACIONADOR", 12), "3500");
         }},
        {"M", 5, Fases::Trifasica, "220", {"BOMBA", "ACIONADOR", "DESENHOS", "SELO MECANICO"},
         [](const Linhas& m) {
             EXPECT_EQ(ca(m, "ACIONADOR", 2), "JM");
             EXPECT_EQ(ca(m, "ACIONADOR", 4), "IP55");
         }},
        {"TORVEGOLT monofásica", 1, Fases::Monofasica, "220", {"BOMBA", "ACIONADOR", "DESENHOS", "TESTES E ENSAIOS", "SELO MECANICO"},
         [](const Linhas& m) {
             EXPECT_EQ(campo(m, "ACIONADOR", "DESCRICAO"), "MOTOR MONOFÁSICO");
             EXPECT_EQ(ca(m, "ACIONADOR", 2), "JM");
             EXPECT_EQ(ca(m, "ACIONADOR", 4), "IP44");
             EXPECT_EQ(ca(m, "ACIONADOR", 10), "1");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoPacote e = escolhido(c.item, c.fases, c.tensao);
        // Every box ticked: the hidden ones of a series add nothing.
        e.desenhos = e.testes = e.cabo = e.chaveBoia = true;
        e.comprimentoCabo = "15";
        e.tensaoChaveBoia = "1.200";
        e.correnteChaveBoia = "5";
        const Gravacao g = grava(d(), kAdministrador, teste::lendo(d(), e));
        const Linhas m = linhasGravadas(d(), c.item);
        QStringList gravadas;
        for (const Reg_Aces& r : linhasAcessorio(e, bomba(d(), e.linha, c.fases, c.tensao)))
            gravadas << r.ACESSORIO_PARA_BOMBA;
        EXPECT_EQ(gravadas, c.chaves);
        EXPECT_EQ(int(m.size()), c.chaves.size());
        EXPECT_EQ(g.linhas, int(m.size()));
        for (const QString& k : c.chaves)
            EXPECT_TRUE(m.count(k)) << k.toStdString();
        const QString codigo = bomba(d(), e.linha, c.fases, c.tensao)->codigo;
        EXPECT_FALSE(codigo.isEmpty());
        EXPECT_EQ(campo(m, "BOMBA", "CODIGO_SYMIX"), codigo);
        EXPECT_EQ(campo(m, "BOMBA", "DESCRICAO"), "BOMBA MONOBLOCO");
        // The pump row carries its code's catalogue price (none for the codes of the jet and "M"
        // series, which the item catalogue lacks); no other row is priced, the drawings row neither;
        // every row has the line's family letter.
        const double catalogo =
            db::scalar(d(), "SELECT PRECO_UNITARIO_ACESSORIO FROM ACESSORIOS WHERE COD_SYMIX = ?", {codigo}).toDouble();
        EXPECT_EQ(catalogo > 0, c.item <= 3);
        for (const auto& [k, r] : m) {
            EXPECT_EQ(r.value("VALOR_UNITARIO").toDouble(), k == QLatin1String("BOMBA") ? catalogo : 0.0) << k.toStdString();
            EXPECT_EQ(r.value("TIPO_DATASHEET").toString(), QString(kLinhas[c.item - 1].familia)) << k.toStdString();
        }
        c.confere(m);
    }
}

// A float switch's voltage that is no number is refused by name before anything is written.
TEST_P(EscopoPacote, TensaoDaChaveBoiaLidaPeloLeitor)
{
    EstadoPacote e = escolhido(2, Fases::Trifasica, "380");
    e.chaveBoia = true;
    e.tensaoChaveBoia = "1e3";
    try {
        grava(d(), kAdministrador, teste::lendo(d(), e));
        ADD_FAILURE() << "a voltage with an exponent saved";
    } catch (const EntradaInvalida& x) {
        EXPECT_EQ(x.campo, QStringLiteral("Tensão"));
        EXPECT_TRUE(x.message().contains(QStringLiteral("1e3"))) << x.message().toStdString();
    }
    EXPECT_TRUE(linhasGravadas(d(), 2).empty());
    // A text another writer stored there ("250V") is shown and saved whole while left as it is.
    e.tensaoChaveBoia = "220";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    db::exec(d(), "UPDATE ACESSORIO_LIN_PROPOSTA SET CA3 = '250V' WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2 AND "
                  "ACESSORIO_PARA_BOMBA = 'CHAVE BOIA'",
             {kNum});
    EstadoPacote lido = carrega(2);
    EXPECT_EQ(lido.tensaoChaveBoia, "250V");
    grava(d(), kAdministrador, teste::lendo(d(), lido));
    EXPECT_EQ(ca(linhasGravadas(d(), 2), "CHAVE BOIA", 3), "250V");
}

TEST_P(EscopoPacote, GravarDuasVezesDeixaUmConjunto)
{
    // A row of another family and a tests row of the line stay.
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA, QUANTIDADE) VALUES (?, '0', 2, 'H', 'OUTRO', 1)",
             {kNum});
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA, QUANTIDADE) SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "'PCQ 01', 1 FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2",
             {kNum});
    EstadoPacote e = escolhido(2, Fases::Trifasica, "220");
    e.desenhos = true;
    e.cabo = true;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const int antes = conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {kNum});
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2", {kNum}), antes);
    // Unticked, the rows go at the next save.
    e.desenhos = false;
    e.cabo = false;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const Linhas m = linhasGravadas(d(), 2);
    EXPECT_FALSE(m.count("DESENHOS"));
    EXPECT_FALSE(m.count("CABO"));
    EXPECT_TRUE(m.count("OUTRO"));
    EXPECT_TRUE(m.count("PCQ 01"));
    EXPECT_EQ(int(m.size()), antes - 2);
}

// The motor of the pump chosen (its item code's) is the line's motor, in the line's unit (hp
// under "US"), in place of the recommended one the selection stored.
TEST_P(EscopoPacote, MotorDaBombaEscolhidaEOMotorDaLinha)
{
    db::exec(d(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'US' WHERE NUM_PROPOSTA = ?", {kNum});
    EstadoPacote e = escolhido(2, Fases::Trifasica, "220");
    const std::optional<BombaPacote> b = bomba(d(), e.linha, e.fases, e.tensao);
    ASSERT_TRUE(b.has_value());
    const double cv = QString(b->potencia).replace(',', '.').toDouble();
    ASSERT_GT(cv, 0);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_NEAR(db::scalar(d(), "SELECT MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2",
                           {kNum})
                    .toDouble(),
                std::round(cv / 1.0138697 * 100.0) / 100.0, 1e-9);
}

// No row of a package line but its pump carries a price, whichever form saved last: the tests
// programme and the drawings list keep their prices out of the line's rows.
// The factor and discount that the price sheet applied stay through an untouched save.
TEST_P(EscopoPacote, FatoresDaPlanilhaMantidosNaGravacao)
{
    EstadoPacote e = escolhido(2, Fases::Trifasica, "220");
    e.desenhos = true;
    e.cabo = true;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    teste::confereFatoresDaPlanilhaMantidos(d(), kNum, "0", 2, [&] { grava(d(), kAdministrador, teste::lendo(d(), carrega(2))); });
}

// The package save prices the pump from its catalogue code and no other row: a price typed on the
// sheet for the cable stays through an untouched save, one typed for the pump gives way to the
// catalogue's, and the save names it.
TEST_P(EscopoPacote, PrecoDaPlanilhaMantidoNaGravacao)
{
    EstadoPacote e = escolhido(2, Fases::Trifasica, "220");
    e.cabo = true;
    e.comprimentoCabo = "15";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    teste::conferePrecoDaPlanilha(d(), kNum, "0", 2, "CABO", "BOMBA", [&] { return grava(d(), kAdministrador, teste::lendo(d(), carrega(2))); });
}

// A quantity typed on the price sheet for any row but the pump stays through an untouched save, and
// so does the line's price.
TEST_P(EscopoPacote, QuantidadeDaPlanilhaMantidaNaGravacao)
{
    EstadoPacote e = escolhido(2, Fases::Trifasica, "220");
    e.desenhos = e.testes = e.cabo = e.chaveBoia = true;
    e.comprimentoCabo = "15";
    grava(d(), kAdministrador, teste::lendo(d(), e));
    teste::confereQuantidadesDaPlanilha(d(), kNum, "0", 2, [&] { return grava(d(), kAdministrador, teste::lendo(d(), carrega(2))); });
}

// The pump's item code is pump and motor sold as one item, with the pump's seal: the motor (or
// driver) row and the seal carry no price of their own, and the price sheet neither offers them nor
// asks a price for them. A price typed for them earlier goes at the next save, named.
TEST_P(EscopoPacote, MotorESeloNoPrecoDoConjunto)
{
    for (const int item : {1, 2, 3}) {
        EstadoPacote e = escolhido(item, Fases::Trifasica, "220");
        e.desenhos = e.testes = e.cabo = e.chaveBoia = true;
        e.comprimentoCabo = "15";
        grava(d(), kAdministrador, teste::lendo(d(), e));
    }
    const precos::PlanilhaPrecos p = precos::montaPlanilha(d(), kAdministrador, kNum, "0");
    const std::vector<precos::SemPreco> sem = precos::itensSemPreco(p);
    for (const int item : {1, 2, 3}) {
        SCOPED_TRACE(kLinhas[item - 1].modelo);
        const Linhas l = linhasGravadas(d(), item);
        const char* const doConjunto[] = {"ACIONADOR", "MOTOR", "SELO MECANICO"};
        int noConjunto = 0;
        for (const char* k : doConjunto)
            if (l.count(k)) {
                ++noConjunto;
                EXPECT_TRUE(l.at(k).value("VALOR_UNITARIO").isNull()) << k;
            }
        EXPECT_EQ(noConjunto, item == 3 ? 1 : 2);
        const int f = p.folhaDaLinha(item);
        ASSERT_GE(f, 0);
        for (const precos::ItemPreco& i : p.folhas[size_t(f)].itens)
            for (const char* k : doConjunto)
                EXPECT_NE(i.chave, QLatin1String(k));
        const auto s = std::find_if(sem.begin(), sem.end(), [&](const precos::SemPreco& x) { return x.linha == item; });
        if (s != sem.end()) {
            for (const QString& d : s->itens)
                EXPECT_TRUE(!d.contains("MOTOR") && !d.contains("SELO")) << d.toStdString();
        }
    }
    db::exec(d(), "UPDATE ACESSORIO_LIN_PROPOSTA SET VALOR_UNITARIO = 300 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1 AND "
                  "ACESSORIO_PARA_BOMBA = 'SELO MECANICO'",
             {kNum});
    const Gravacao g = grava(d(), kAdministrador, teste::lendo(d(), carrega(1)));
    EXPECT_TRUE(linhasGravadas(d(), 1).at("SELO MECANICO").value("VALOR_UNITARIO").isNull());
    ASSERT_EQ(g.trocas.linhas.size(), 1u) << g.avisoTrocas.texto().toStdString();
    const escopo::LinhaTrocada& t = g.trocas.linhas.front();
    EXPECT_EQ(t.item, "SELO MECANICO");
    EXPECT_EQ(t.troca, escopo::TipoTroca::NoConjunto);
    EXPECT_EQ(t.precoAntes, Decimal(300));
    EXPECT_EQ(t.totalDepois, Decimal());
}

// The pump row carries the catalogue price of its code in the proposal's currency, for every
// package series; the other rows have no code and no price. The price sheet then names as without a
// catalogue price only a pump whose code has none (the jet and "M" codes of this proposal are not in
// the item catalogue), never one whose price the catalogue holds.
TEST_P(EscopoPacote, BombaComPrecoDoCatalogoNaMoedaDaProposta)
{
    struct Moeda {
        const char* moeda;
        const char* coluna;
    };
    const Moeda moedas[] = {{"R$", "PRECO_UNITARIO_ACESSORIO"}, {"US$", "PRECO_UNITARIO_USS"}, {"FPK", "PRECO_UNITARIO_FPK"}};
    const int itens[] = {1, 2, 3, 4, 5};
    for (const Moeda& m : moedas) {
        SCOPED_TRACE(m.moeda);
        db::exec(d(), "UPDATE PROPOSTA SET MOEDA = ? WHERE NUM_PROPOSTA = ?", {QString::fromUtf8(m.moeda), kNum});
        for (const int item : itens)
            grava(d(), kAdministrador, teste::lendo(d(), escolhido(item, Fases::Trifasica, "220")));
        const std::vector<precos::SemPreco> sem = precos::itensSemPreco(precos::montaPlanilha(d(), kAdministrador, kNum, "0"));
        for (const int item : itens) {
            SCOPED_TRACE(kLinhas[item - 1].modelo);
            const Linhas l = linhasGravadas(d(), item);
            const QString codigo = campo(l, "BOMBA", "CODIGO_SYMIX");
            ASSERT_FALSE(codigo.isEmpty());
            const QVariant preco =
                db::scalar(d(), QStringLiteral("SELECT %1 FROM ACESSORIOS WHERE COD_SYMIX = ?").arg(QLatin1String(m.coluna)), {codigo});
            const bool noCatalogo = !preco.isNull() && preco.toDouble() > 0;
            EXPECT_EQ(noCatalogo, item <= 3) << codigo.toStdString();
            EXPECT_DOUBLE_EQ(l.at("BOMBA").value("VALOR_UNITARIO").toDouble(), noCatalogo ? preco.toDouble() : 0.0);
            for (const auto& [k, r] : l) {
                if (k == QLatin1String("BOMBA"))
                    continue;
                EXPECT_TRUE(r.value("CODIGO_SYMIX").toString().isEmpty()) << k.toStdString();
                EXPECT_EQ(r.value("VALOR_UNITARIO").toDouble(), 0) << k.toStdString();
            }
            const auto s = std::find_if(sem.begin(), sem.end(), [&](const precos::SemPreco& x) { return x.linha == item; });
            EXPECT_EQ(s != sem.end() && s->itens.contains("BOMBA MONOBLOCO"), !noCatalogo);
        }
    }
}

TEST_P(EscopoPacote, TestesEDesenhosSemPrecoEmQualquerOrdem)
{
    using namespace vortiga::escopo;
    const ChaveLinha chave{kNum, "0", 1, "H"};
    ProgramaTestes programa;
    programa.itens[0].inspecao = Inspecao::Sem;
    ListaDesenhos lista;
    lista.itens[0] = {true, QStringLiteral("1")};
    auto valor = [&](const char* k) { return linhasGravadas(d(), 1).at(k).value("VALOR_UNITARIO").toDouble(); };

    EstadoPacote e = escolhido(1, Fases::Trifasica, "220");
    e.testes = e.desenhos = true;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    EXPECT_FALSE(gravaProgramaTestes(d(), kAdministrador, chave, programa, escopo::leLidoDaLinha(d(), chave)).total.ehZero());
    gravaListaDesenhos(d(), kAdministrador, chave, lista, escopo::leLidoDaLinha(d(), chave));
    EXPECT_DOUBLE_EQ(valor("TESTES E ENSAIOS"), 0.0);
    EXPECT_DOUBLE_EQ(valor("DESENHOS"), 0.0);
    grava(d(), kAdministrador, teste::lendo(d(), e));
    gravaProgramaTestes(d(), kAdministrador, chave, programa, escopo::leLidoDaLinha(d(), chave));
    EXPECT_DOUBLE_EQ(valor("TESTES E ENSAIOS"), 0.0);
    EXPECT_DOUBLE_EQ(valor("DESENHOS"), 0.0);
}

// A line of the package series chosen on its family's pages (the sets of the "Escopo" menu) is the
// package page's: the horizontal, submersible and borehole loads hand it over, and their saves
// refuse it, changing nothing.
TEST_P(EscopoPacote, ConjuntosDasFamiliasPassamAsLinhasAoPacote)
{
    auto aviso = [](int item) {
        return QStringLiteral("O item %1 é de uma bomba Torvegolt: o seu escopo é gravado em \"Acessórios para Torvegolt\".").arg(item);
    };
    const escopo::Carga h = escopo::carregaLinha(d(), kAdministrador, kNum, "0", 1);
    EXPECT_EQ(h.resultado, ResultadoCarga::Pacote);
    EXPECT_EQ(h.aviso.texto(), aviso(1));
    const escopo::submersivel::Carga b = escopo::submersivel::carregaLinha(d(), kAdministrador, kNum, "0", 2);
    EXPECT_EQ(b.resultado, ResultadoCarga::Pacote);
    EXPECT_FALSE(b.estado.linhaCarregada);
    const escopo::submersa::Carga s = escopo::submersa::carregaLinha(d(), kAdministrador, kNum, "0", 3);
    EXPECT_EQ(s.resultado, escopo::submersa::ResultadoCarga::Pacote);
    EXPECT_FALSE(s.estado.linhaCarregada);

    // The family saves of such a line, as a page that had another line loaded would send them.
    grava(d(), kAdministrador, teste::lendo(d(), escolhido(2, Fases::Trifasica, "220")));
    const QString antes = retrato(d(), "ACESSORIO_LIN_PROPOSTA", "LINHA_PROPOSTA, ACESSORIO_PARA_BOMBA");
    escopo::EstadoEscopo eh = escopo::estadoInicial();
    eh.linhaCarregada = true;
    eh.linha.chave = {kNum, "0", 1, "H"};
    EXPECT_EQ(teste::mensagemDeErro([&] { escopo::grava(d(), kAdministrador, teste::lendo(d(), eh)); }), aviso(1));
    escopo::submersivel::Estado eb;
    eb.linhaCarregada = true;
    eb.linha.chave = {kNum, "0", 2, "B"};
    EXPECT_EQ(teste::mensagemDeErro([&] { escopo::submersivel::grava(d(), kAdministrador, teste::lendo(d(), eb)); }), aviso(2));
    escopo::submersa::EstadoSubmersa es;
    es.linhaCarregada = true;
    es.linha.chave = {kNum, "0", 3, "S"};
    EXPECT_EQ(teste::mensagemDeErro([&] { escopo::submersa::grava(d(), kAdministrador, teste::lendo(d(), es)); }), aviso(3));
    EXPECT_EQ(retrato(d(), "ACESSORIO_LIN_PROPOSTA", "LINHA_PROPOSTA, ACESSORIO_PARA_BOMBA"), antes);
}

// ---------------------------------------------------------------------------------------------
// Load

TEST_P(EscopoPacote, CarregarOutraLinhaEVoltarRestauraTudo)
{
    EstadoPacote fendrix = escolhido(2, Fases::Trifasica, "380");
    fendrix.desenhos = true;
    fendrix.testes = true;
    fendrix.cabo = true;
    fendrix.comprimentoCabo = "12,5";
    fendrix.chaveBoia = true;
    fendrix.tensaoChaveBoia = "220";
    fendrix.correnteChaveBoia = "3";
    grava(d(), kAdministrador, teste::lendo(d(), fendrix));
    EstadoPacote submersa = escolhido(3, Fases::Trifasica, "220");
    grava(d(), kAdministrador, teste::lendo(d(), submersa));
    EstadoPacote torvegolt = escolhido(1, Fases::Monofasica, "220");
    torvegolt.testes = true;
    grava(d(), kAdministrador, teste::lendo(d(), torvegolt));

    auto confere = [](const EstadoPacote& a, const EstadoPacote& b) {
        EXPECT_EQ(a.linha.chave.linha, b.linha.chave.linha);
        EXPECT_EQ(a.linha.modelo, b.linha.modelo);
        EXPECT_EQ(a.fases, b.fases);
        EXPECT_EQ(a.tensoes, b.tensoes);
        EXPECT_EQ(a.tensao, b.tensao);
        EXPECT_EQ(a.desenhos, b.desenhos);
        EXPECT_EQ(a.testes, b.testes);
        EXPECT_EQ(a.cabo, b.cabo);
        EXPECT_EQ(a.comprimentoCabo, b.comprimentoCabo);
        EXPECT_EQ(a.chaveBoia, b.chaveBoia);
        EXPECT_EQ(a.tensaoChaveBoia, b.tensaoChaveBoia);
        EXPECT_EQ(a.correnteChaveBoia, b.correnteChaveBoia);
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        confere(carrega(2), fendrix);
        confere(carrega(1), torvegolt);
        confere(carrega(3), submersa);
    }
    // A line without rows loads as the opening state: nothing of the line loaded before it.
    const EstadoPacote jet = carrega(4);
    EXPECT_EQ(jet.fases, Fases::Nenhuma);
    EXPECT_TRUE(jet.tensoes.isEmpty());
    EXPECT_TRUE(jet.tensao.isEmpty());
    EXPECT_FALSE(jet.desenhos || jet.testes || jet.cabo || jet.chaveBoia);
    EXPECT_EQ(jet.linha.qtdBombas, "2");
    EXPECT_EQ(jet.linha.cliente, "AGUAS DO VALE");
    EXPECT_EQ(jet.linha.chave.tipoDatasheet, "H");
}

TEST_P(EscopoPacote, LinhasRecusadasNaCarga)
{
    const Carga fora = carregaLinha(d(), kAdministrador, kNum, "0", 7);
    EXPECT_EQ(fora.resultado, ResultadoCarga::ForaDoVortiga);
    EXPECT_EQ(fora.aviso.texto(), "Este item não foi feito no Vortiga.");
    EXPECT_FALSE(fora.estado.linhaCarregada);
    const Carga outra = carregaLinha(d(), kAdministrador, kNum, "0", 6);
    EXPECT_EQ(outra.resultado, ResultadoCarga::OutraFamilia);
    EXPECT_FALSE(outra.estado.linhaCarregada);
    EXPECT_EQ(outra.aviso.texto(), "O item 6 não é de uma bomba Torvegolt.");
    EXPECT_THROW(carregaLinha(d(), kAdministrador, kNum, "0", 99), db::DbError);
    EXPECT_THROW(carregaLinha(d(), kAdministrador, kNum, "9", 1), propostas::AlteracaoRecusada);

    // Nothing is saved on a refused line, nor on a line never loaded.
    for (const Carga* c : {&fora, &outra}) {
        EstadoPacote e = c->estado;
        e.fases = Fases::Trifasica;
        e.tensao = "220";
        const QString erro = teste::mensagemDeErro([&] { grava(d(), kAdministrador, teste::lendo(d(), e)); });
        EXPECT_EQ(erro, "DataSheet da Proposta Inexistente!");
    }
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);
}

TEST_P(EscopoPacote, CargaPorNumeroEVersao)
{
    // Version 1 has line 2 as a package line of another size; each version keeps its own rows.
    insereProposta(d(), "1");
    insereLinha(d(), "1", {2, "B", "TORVEGOLT FENDRIX", "TF-40", "50"});
    EstadoPacote v0 = escolhido(2, Fases::Trifasica, "380");
    v0.cabo = true;
    grava(d(), kAdministrador, teste::lendo(d(), v0));
    EstadoPacote v1 = carrega(2, "1");
    EXPECT_EQ(v1.linha.tamanho, "TF-40");
    EXPECT_EQ(v1.linha.frequencia, "50");
    EXPECT_FALSE(v1.cabo);
    escolheFases(d(), v1, Fases::Trifasica);
    v1.tensao = "220";
    grava(d(), kAdministrador, teste::lendo(d(), v1));
    EXPECT_EQ(ca(linhasGravadas(d(), 2, "1"), "MOTOR", 4), "220");
    EXPECT_EQ(ca(linhasGravadas(d(), 2, "0"), "MOTOR", 4), "380");
    EXPECT_TRUE(carrega(2, "0").cabo);
    EXPECT_FALSE(carrega(2, "1").cabo);
}

// ---------------------------------------------------------------------------------------------
// Checks, refusals and rights

TEST_P(EscopoPacote, GravacaoRecusadaPelasEscolhas)
{
    struct Caso {
        const char* nome;
        int item;
        Fases fases;
        const char* tensao;
        const char* campo;
        const char* comprimento = "";
    };
    const Caso casos[] = {
        {"sem tipo de motor", 1, Fases::Nenhuma, "220", "Tipo Motor"},
        {"380 V monofásico", 1, Fases::Monofasica, "380", "Tensão"},
        {"tensão digitada fora da lista", 1, Fases::Trifasica, "440", "Tensão"},
        {"tensão vazia", 1, Fases::Trifasica, "", "Tensão"},
        {"monofásico sem bomba", 2, Fases::Monofasica, "220", "Tensão"},
        {"comprimento do cabo", 2, Fases::Trifasica, "220", "Comprimento", "doze"},
        {"comprimento negativo", 2, Fases::Trifasica, "220", "Comprimento", "-3"},
    };
    // A first save, which the refused ones leave as it is.
    EstadoPacote valido = escolhido(2, Fases::Trifasica, "380");
    grava(d(), kAdministrador, teste::lendo(d(), valido));
    const QString antes = retrato(d(), "ACESSORIO_LIN_PROPOSTA", "LINHA_PROPOSTA, TIPO_DATASHEET, ACESSORIO_PARA_BOMBA");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoPacote e = carrega(c.item);
        e.fases = c.fases;
        e.tensao = c.tensao;
        e.cabo = true;
        e.comprimentoCabo = c.comprimento;
        try {
            grava(d(), kAdministrador, teste::lendo(d(), e));
            ADD_FAILURE() << "saved";
        } catch (const EntradaInvalida& erro) {
            EXPECT_EQ(erro.campo, QString::fromUtf8(c.campo));
            EXPECT_TRUE(erro.message().contains("ada foi gravado")) << erro.message().toStdString();
        }
        EXPECT_EQ(retrato(d(), "ACESSORIO_LIN_PROPOSTA", "LINHA_PROPOSTA, TIPO_DATASHEET, ACESSORIO_PARA_BOMBA"), antes);
    }
    // A length typed with a decimal comma is a number.
    valido.cabo = true;
    valido.comprimentoCabo = " 7,5 ";
    grava(d(), kAdministrador, teste::lendo(d(), valido));
    EXPECT_EQ(ca(linhasGravadas(d(), 2), "CABO", 2), "7,5");
}

TEST_P(EscopoPacote, LinhaRecusadaNoMeioDaGravacaoNadaMuda)
{
    EstadoPacote e = escolhido(1, Fases::Trifasica, "220");
    e.desenhos = true;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const QString linhas = retrato(d(), "ACESSORIO_LIN_PROPOSTA", "LINHA_PROPOSTA, TIPO_DATASHEET, ACESSORIO_PARA_BOMBA");
    const QString linhaProposta = retrato(d(), "LINHA_PROPOSTA", "LINHA_PROPOSTA");
    const QString familia = retrato(d(), "HORIZONTAL", "LINHA_PROPOSTA");
    // A row half-way through the save is refused: the rows written before it go back.
    teste::recusaAcessorio(banco, "SELO MECANICO");
    e = escolhido(1, Fases::Monofasica, "220");
    e.testes = true;
    const QString erro = teste::mensagemDeErro([&] { grava(d(), kAdministrador, teste::lendo(d(), e)); });
    EXPECT_TRUE(erro.contains("não foi gravado (SELO MECANICO)")) << erro.toStdString();
    EXPECT_EQ(retrato(d(), "ACESSORIO_LIN_PROPOSTA", "LINHA_PROPOSTA, TIPO_DATASHEET, ACESSORIO_PARA_BOMBA"), linhas);
    EXPECT_EQ(retrato(d(), "LINHA_PROPOSTA", "LINHA_PROPOSTA"), linhaProposta);
    EXPECT_EQ(retrato(d(), "HORIZONTAL", "LINHA_PROPOSTA"), familia);
    EXPECT_EQ(carrega(1).fases, Fases::Trifasica);
}

TEST_P(EscopoPacote, DireitosNaCargaGravacaoEExclusao)
{
    EstadoPacote e = escolhido(2, Fases::Trifasica, "220");
    grava(d(), kAdministrador, teste::lendo(d(), e));
    const int linhas = conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    // A user whose role does not reach the proposal: no load, no save, no delete.
    const propostas::Autor estranho{QStringLiteral("outro"), QStringLiteral("O"), QStringLiteral("99")};
    EXPECT_THROW(carregaLinha(d(), estranho, kNum, "0", 2), propostas::AlteracaoRecusada);
    EXPECT_THROW(grava(d(), estranho, teste::lendo(d(), e)), propostas::AlteracaoRecusada);
    EXPECT_THROW(escopo::pacote::exclui(d(), estranho, e.linha.chave, escopo::leLidoDaLinha(d(), e.linha.chave)), propostas::AlteracaoRecusada);
    // An issued proposal is loaded but not changed.
    db::exec(d(), "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kNum});
    EXPECT_EQ(carregaLinha(d(), kAdministrador, kNum, "0", 2).resultado, ResultadoCarga::Carregada);
    EXPECT_THROW(grava(d(), kAdministrador, teste::lendo(d(), e)), propostas::AlteracaoRecusada);
    EXPECT_THROW(escopo::pacote::exclui(d(), kAdministrador, e.linha.chave, escopo::leLidoDaLinha(d(), e.linha.chave)), propostas::AlteracaoRecusada);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), linhas);
}

TEST_P(EscopoPacote, ExclusaoDaLinha)
{
    EstadoPacote e = escolhido(2, Fases::Trifasica, "220");
    e.desenhos = e.testes = true;
    grava(d(), kAdministrador, teste::lendo(d(), e));
    grava(d(), kAdministrador, teste::lendo(d(), escolhido(1, Fases::Trifasica, "220")));
    db::exec(d(), "INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE) VALUES (?, '0', 2, 'HIDROSTATICO')",
             {kNum});
    db::exec(d(), "INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO) VALUES (?, '0', 2, 'CURVA')",
             {kNum});
    db::exec(d(), "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                  "ACESSORIO_PARA_BOMBA, QUANTIDADE) VALUES (?, '0', 2, 'H', 'PCQ 01', 1)",
             {kNum});
    // The line's price came from its pump row, priced from the catalogue.
    const double preco = db::scalar(d(), "SELECT VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                         "LINHA_PROPOSTA = 2", {kNum}).toDouble();
    EXPECT_GT(preco, 0.0);
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = 0, VALOR_UNIT_LIN_PROPOSTA = 0 WHERE NUM_PROPOSTA = ? AND "
                  "LINHA_PROPOSTA = 2", {kNum});
    const QString semPreco = retrato(d(), "LINHA_PROPOSTA", "LINHA_PROPOSTA");
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = ?, VALOR_UNIT_LIN_PROPOSTA = ? WHERE NUM_PROPOSTA = ? AND "
                  "LINHA_PROPOSTA = 2", {preco, preco, kNum});
    escopo::pacote::exclui(d(), kAdministrador, e.linha.chave, escopo::leLidoDaLinha(d(), e.linha.chave));
    EXPECT_TRUE(linhasGravadas(d(), 2).empty());
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ?", {kNum}), 0);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ?", {kNum}), 0);
    EXPECT_FALSE(linhasGravadas(d(), 1).empty()); // the other line keeps its rows
    // The line stays, with no price: the rows its price came from are gone.
    EXPECT_EQ(retrato(d(), "LINHA_PROPOSTA", "LINHA_PROPOSTA"), semPreco);
}

INSTANTIATE_TEST_SUITE_P(Bancos, EscopoPacote, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
INSTANTIATE_TEST_SUITE_P(Bancos, MigracaoPacote, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// The drainage set's cable length and float-switch current, typed in Portuguese and in English, are
// stored, shown again and read back alike; "1e3", "-3", "1.5" and letters are refused naming the
// field.
TEST_P(EscopoPacote, NumerosDigitadosEmCadaCampo)
{
    if (!bancoDisponivel())
        return;
    teste::NumerosDaPagina<EstadoPacote> p;
    p.carrega = [&] { return carrega(2); };
    p.numeros = [](const EstadoPacote& e) { return numeros(e); };
    p.prepara = [&](EstadoPacote& e) {
        escolheFases(d(), e, Fases::Trifasica);
        e.tensao = QStringLiteral("220");
        e.cabo = e.chaveBoia = true;
    };
    p.grava = [&](const EstadoPacote& e) { grava(d(), kAdministrador, teste::lendo(d(), e)); };
    p.verifica = [](const EstadoPacote& e) { verificaEntradas(e); };
    teste::confereNumeros(p);
}
