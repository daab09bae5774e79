// The demo proposal of the complete proposal in a new database: the rows its covers, price sheet,
// spare-parts list, drawings list, test plan, data sheets and follow-up sheet read; the built-in
// administrator finds it among the proposals to print; an upgraded database gets the columns but
// no demo rows. On SQLite and (when configured) PostgreSQL.
#include "db/Migracoes.h"
#include "db/Sql.h"
#include "documents/Contexto.h"
#include "session/Relogio.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QDate>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <cmath>

using namespace vortiga;
using teste::BancoTeste;
using teste::conta;

namespace {

const char* const kDemo = "Proposta de demonstração da proposta completa.";

class DemoCompleta : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
    }
    // The demo proposal's number and version (empty when there is not exactly one).
    documentos::ChaveProposta chave() const
    {
        QSqlQuery q = db::exec(banco.db(), "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA = ?",
                               {QString::fromUtf8(kDemo)});
        std::vector<documentos::ChaveProposta> r;
        while (q.next())
            r.push_back({q.value(0).toString(), q.value(1).toString()});
        return r.size() == 1 ? r.front() : documentos::ChaveProposta{};
    }
    BancoTeste banco{BancoTeste::Adiado{}};
};

// A count over the demo proposal: every "?" of `sql` stands for its number and version, in turn.
struct Caso {
    const char* oQue;
    const char* sql;
    int minimo, maximo;
};

const Caso kCasos[] = {
    {"registered, class, currency, the five surcharges and the totals",
     "SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND STATUS = 'RE' AND "
     "CLASSE_PROPOSTA = 'R' AND MOEDA = 'R$' AND PERCENTO_EMBALAGEM > 0 AND PERCENTO_FRETE > 0 AND "
     "PERCENTO_ENCARGOS_FINAN > 0 AND PERCENTO_COMISSAO > 0 AND PERCENTO_OUTROS > 0 AND VALOR_TOTAL_PROPOSTA > 0 AND "
     "VALOR_TOTAL_ALTERNATIVA > 0 AND VALOR_TOTAL_SOBRESSALENTES > 0 AND VALOR_TOTAL_SOBRESS_ALTERN IS NOT NULL AND "
     "DATA_PROPOSTA IS NULL",
     1, 1},
    {"three lines", "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?", 3, 3},
    {"pump lines whose total is their pumps times the price of one",
     "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND TIPO_DATASHEET <> 'P' AND "
     "QTD_BOMBAS = 2 AND VALOR_UNIT_LIN_PROPOSTA > 0 AND VALOR_UNITARIO = QTD_BOMBAS * VALOR_UNIT_LIN_PROPOSTA",
     2, 2},
    {"a driver priced with quantity, factor and discount",
     "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
     "ACESSORIO_PARA_BOMBA = 'ACIONADOR' AND VALOR_UNITARIO > 0 AND QUANTIDADE = 2 AND FATOR > 1 AND PERC_DESCONTO > 0 "
     "AND CA6 <> 'MOTOR CLIENTE'",
     1, 1},
    // What the client supplies carries no price of the maker's, as every save stores it.
    {"a driver of the client, without a price",
     "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
     "ACESSORIO_PARA_BOMBA = 'ACIONADOR' AND CA6 = 'MOTOR CLIENTE' AND VALOR_UNITARIO IS NULL",
     1, 1},
    {"an alternative of line 1",
     "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND TIPO_LINHA_PROPOSTA <> 'B' "
     "AND LINHA_REF_ALTERN = 1",
     1, 1},
    {"a spare-parts line serving line 1",
     "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND TIPO_DATASHEET = 'P' AND "
     "LINHA_VINCULO = '1' AND OBS1 <> '' AND OBS2 <> ''",
     1, 1},
    {"line 1 naming its spare-parts line",
     "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = 1 AND "
     "LINHA_VINCULO = '3'",
     1, 1},
    {"priced parts of the spare-parts line",
     "SELECT COUNT(*) FROM SOBRESSALENTES s WHERE s.NUM_PROPOSTA = ? AND s.VERSAO_PROPOSTA = ? AND "
     "s.TIPO_DATASHEET = 'P' AND s.LINHA_PROPOSTA = 3 AND s.VALOR_UNITARIO > 0 AND s.QUANTIDADE > 0 AND s.FATOR > 0 AND "
     "s.PERC_DESCONTO >= 0 AND s.DESCRICAO <> ''",
     4, 99},
    {"parts with a factor and a discount",
     "SELECT COUNT(*) FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND FATOR <> 1 AND "
     "PERC_DESCONTO > 0",
     1, 99},
    {"drawings of both pump lines",
     "SELECT COUNT(DISTINCT LINHA_PROPOSTA) FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
     "QTD_DESENHOS > 0",
     2, 2},
    {"tests with the client's inspector",
     "SELECT COUNT(*) FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND TIPO_INSPECAO = 'C'", 1, 99},
    {"tests without inspector",
     "SELECT COUNT(*) FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND TIPO_INSPECAO = 'S'", 1, 99},
    {"tests by document",
     "SELECT COUNT(*) FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND TIPO_INSPECAO = 'D'", 1, 99},
    {"a line at 80 degrees",
     "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND TIPO_DATASHEET = 'H' AND "
     "TEMPERATURA_OPERACAO = 80",
     1, 1},
    {"a line at 120 degrees",
     "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND TIPO_DATASHEET = 'H' AND "
     "TEMPERATURA_OPERACAO = 120",
     1, 1},
    {"the horizontal rows of the data sheets",
     "SELECT COUNT(*) FROM HORIZONTAL h WHERE h.NUM_PROPOSTA = ? AND h.VERSAO_PROPOSTA = ? AND h.TIPO_DATASHEET = 'H' AND "
     "h.MATL_CORPO_HOR <> '' AND h.ROTOR_DIA_PROJ_INT_HOR > 0",
     2, 2},
    {"a client abroad with its country and address",
     "SELECT COUNT(*) FROM PROPOSTA p JOIN CLIENTES c ON c.NOME_FANTASIA = p.NOME_FANTASIA WHERE p.NUM_PROPOSTA = ? AND "
     "p.VERSAO_PROPOSTA = ? AND c.UF = 'EX' AND c.PAIS <> '' AND c.RAZAO_SOCIAL <> '' AND c.ENDERECO1 <> '' AND "
     "c.MUNICIPIO <> '' AND c.CEP <> ''",
     1, 1},
    {"its contact with phone, fax, e-mail and title",
     "SELECT COUNT(*) FROM PROPOSTA p JOIN CONTATO c ON c.NOME_FANTASIA = p.NOME_FANTASIA AND c.CONTATO = p.CONTATO AND "
     "c.DEPTO = p.DEPTO WHERE p.NUM_PROPOSTA = ? AND p.VERSAO_PROPOSTA = ? AND c.FONE <> '' AND c.FAX <> '' AND "
     "c.EMAIL <> '' AND c.CARGO <> ''",
     1, 1},
    {"its coordinator and estimator with name, surname, title and division",
     "SELECT COUNT(*) FROM PROPOSTA p JOIN COORDENADOR c ON c.COD_COORDENADOR IN (p.COD_COORDENADOR, p.COD_ORCAMENTISTA) "
     "WHERE p.NUM_PROPOSTA = ? AND p.VERSAO_PROPOSTA = ? AND c.NOME <> '' AND c.SOBRENOME <> '' AND c.CARGO <> '' AND "
     "c.COD_DIV_VENDAS <> ''",
     2, 2},
    {"no letterhead of the coordinator's division: the maker's, with a footer of several lines",
     "SELECT COUNT(*) FROM INSTALACAO i WHERE i.NOME_FANTASIA = 'WQB' AND i.RAZAO_SOCIAL <> '' AND i.MUNICIPIO <> '' AND "
     "i.RODAPE_CARTA LIKE '%' || CHR(10) || '%' AND NOT EXISTS (SELECT 1 FROM INSTALACAO d JOIN COORDENADOR c ON "
     "d.NOME_FANTASIA = c.COD_DIV_VENDAS JOIN PROPOSTA p ON p.COD_COORDENADOR = c.COD_COORDENADOR WHERE "
     "p.NUM_PROPOSTA = ? AND p.VERSAO_PROPOSTA = ?)",
     1, 1},
};

// SQLite has CHAR() where PostgreSQL has CHR().
QString paraBanco(const BancoTeste& b, const char* sql)
{
    QString s = QString::fromUtf8(sql);
    if (!b.config().isServer())
        s.replace(QStringLiteral("CHR("), QStringLiteral("CHAR("));
    return s;
}

} // namespace

TEST_P(DemoCompleta, BancoNovoTemAsLinhasQueOsDocumentosLeem)
{
    if (!bancoDisponivel())
        return;
    const documentos::ChaveProposta k = chave();
    ASSERT_FALSE(k.numero.isEmpty());
    const QSqlDatabase d = banco.db();
    for (const Caso& c : kCasos) {
        const QString sql = paraBanco(banco, c.sql);
        QVariantList valores;
        for (int i = 0; i < sql.count(QLatin1Char('?')); ++i)
            valores << (i % 2 == 0 ? k.numero : k.versao);
        const int n = conta(d, sql, valores);
        EXPECT_GE(n, c.minimo) << c.oQue;
        EXPECT_LE(n, c.maximo) << c.oQue;
    }
}

// A base of the catalogue on a demo line is named as the page names it when it chooses that base
// (its catalogue description), so that choosing it again on the page changes nothing.
TEST_P(DemoCompleta, BasesDoCatalogoComODescricaoQueAPaginaGrava)
{
    if (!bancoDisponivel())
        return;
    QSqlQuery q = db::exec(banco.db(),
                           "SELECT a.NUM_PROPOSTA, a.VERSAO_PROPOSTA, a.LINHA_PROPOSTA, a.CODIGO_SYMIX, a.DESCRICAO, "
                           "c.DESCRICAO_ACESSORIO FROM ACESSORIO_LIN_PROPOSTA a JOIN ACESSORIOS c ON c.COD_SYMIX = "
                           "a.CODIGO_SYMIX WHERE a.ACESSORIO_PARA_BOMBA = 'BASE' AND a.TIPO_DATASHEET = 'H' ORDER BY 1, 2, 3");
    int bases = 0;
    while (q.next()) {
        ++bases;
        EXPECT_EQ(q.value(4).toString(), q.value(5).toString())
            << q.value(0).toString().toStdString() << " v" << q.value(1).toString().toStdString() << " item "
            << q.value(2).toInt() << " " << q.value(3).toString().toStdString();
    }
    EXPECT_GT(bases, 0);
}

TEST_P(DemoCompleta, TotaisSaoOsDasLinhas)
{
    if (!bancoDisponivel())
        return;
    const documentos::ChaveProposta k = chave();
    ASSERT_FALSE(k.numero.isEmpty());
    const auto p = db::first(banco.db(),
                             "SELECT VALOR_TOTAL_PROPOSTA, VALOR_TOTAL_ALTERNATIVA, VALOR_TOTAL_SOBRESSALENTES, "
                             "VALOR_TOTAL_SOBRESS_ALTERN FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                             {k.numero, k.versao});
    ASSERT_TRUE(p.has_value());
    // The prices the proposal's price build-up sheet writes back: its items at their factor and
    // discount with the proposal's charges (the supervision keeps the price written for it, which
    // the scope save does not compute). The motor is the catalogue's for its data, 2 x 11 922,60 at
    // factor 1,1 less 5 % (24 918,23: 1 632,71 under the 2 x 12 703,80 of a code the page does not
    // choose), which with the charges of 11 % takes 1 812 off the 71 413 the line held. Its base,
    // coupling and guard are those its page chooses: the folded base for the motor's frame 200M,
    // BBDN-200M-1 (2 x 2 508,00, once BAS0102 of 2 x 1 150,00, a base up to frame 132M), the coupling
    // H-110 the page offers (2 x 775,00, once an H-90 of 2 x 690,00 the catalogue does not list) and
    // its guard PRT0101 (2 x 260,00, once without code at 0): 3 406,00 more, 3 780 with the charges,
    // 73 381. Item 2's structural base for its frame, BBSN-200M-2, is 2 x 5 467,20 (once BAS0201 of
    // 2 x 3 450,00): 4 478 more with the charges, 37 123.
    EXPECT_DOUBLE_EQ(p->value(0).toDouble(), 73381.0);
    EXPECT_DOUBLE_EQ(p->value(1).toDouble(), 37123.0);
    // Six parts at their factor and discount, with the charges.
    EXPECT_NEAR(p->value(2).toDouble(), 12423.0, 0.005);
    EXPECT_DOUBLE_EQ(p->value(3).toDouble(), 0.0);
}

TEST_P(DemoCompleta, DivisaoDoCoordenadorDesteAnoEDoProximo)
{
    if (!bancoDisponivel())
        return;
    const documentos::ChaveProposta k = chave();
    ASSERT_FALSE(k.numero.isEmpty());
    const int ano = relogio::hoje().year();
    for (int a : {ano, ano + 1})
        EXPECT_EQ(conta(banco.db(),
                        "SELECT COUNT(*) FROM DIV_VENDAS v JOIN COORDENADOR c ON c.COD_DIV_VENDAS = v.COD_DIV_VENDAS JOIN "
                        "PROPOSTA p ON p.COD_COORDENADOR = c.COD_COORDENADOR WHERE p.NUM_PROPOSTA = ? AND "
                        "p.VERSAO_PROPOSTA = ? AND v.ANO = ? AND v.GERENTE <> '' AND v.CARGO <> '' AND v.DIV_VENDAS <> ''",
                        {k.numero, k.versao, a}),
                  1)
            << a;
    // The number is the division's: its counter of this year is past it.
    const auto div = db::first(banco.db(),
                               "SELECT v.COD_DIV_VENDAS, v.ULTIMO_NUM_PROPOSTA FROM DIV_VENDAS v JOIN COORDENADOR c ON "
                               "c.COD_DIV_VENDAS = v.COD_DIV_VENDAS JOIN PROPOSTA p ON p.COD_COORDENADOR = "
                               "c.COD_COORDENADOR WHERE p.NUM_PROPOSTA = ? AND v.ANO = ?",
                               {k.numero, ano});
    ASSERT_TRUE(div.has_value());
    EXPECT_EQ(k.numero.mid(3, 2), div->value(0).toString());
    EXPECT_LT(k.numero.mid(5).toInt(), div->value(1).toInt());
}

TEST_P(DemoCompleta, AdministradorEncontraAPropostaParaImprimir)
{
    if (!bancoDisponivel())
        return;
    const documentos::ChaveProposta k = chave();
    ASSERT_FALSE(k.numero.isEmpty());
    const QSqlDatabase d = banco.db();
    EXPECT_TRUE(documentos::propostasParaImpressao(d, teste::kAdministrador, documentos::ListaImpressao::Completa)
                    .contains(k.numero));
    EXPECT_TRUE(
        documentos::propostasParaImpressao(d, teste::kAdministrador, documentos::ListaImpressao::Fax).contains(k.numero));
    EXPECT_FALSE(documentos::recusaImpressao(d, teste::kAdministrador, k).has_value());
    EXPECT_EQ(documentos::itensDaProposta(d, k), (std::vector<int>{1, 2, 3}));
}

// ---------------------------------------------------------------------------------------------
// Upgrade of a database of version 13

class DemoCompletaAtualizacao : public teste::TesteBanco {};

TEST_P(DemoCompletaAtualizacao, BancoEmUsoNaoRecebeAPropostaDeDemonstracao)
{
    if (!bancoDisponivel())
        return;
    BancoTeste b(GetParam(), false);
    const QSqlDatabase d = b.db();
    teste::criaAteVersao(b, 13);
    const QString rodape = db::scalar(d, "SELECT RODAPE_CARTA FROM INSTALACAO WHERE NOME_FANTASIA = 'WQB'").toString();
    const int propostas = conta(d, "SELECT COUNT(*) FROM PROPOSTA");
    const int clientes = conta(d, "SELECT COUNT(*) FROM CLIENTES");

    db::atualizaBanco(d, b.opcoes());
    EXPECT_EQ(db::versaoAtual(d), db::versaoConhecida());
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA"), propostas);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM CLIENTES"), clientes);
    EXPECT_EQ(db::scalar(d, "SELECT RODAPE_CARTA FROM INSTALACAO WHERE NOME_FANTASIA = 'WQB'").toString(), rodape);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA = ?", {QString::fromUtf8(kDemo)}), 0);
}

INSTANTIATE_TEST_SUITE_P(Bancos, DemoCompleta, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
INSTANTIATE_TEST_SUITE_P(Bancos, DemoCompletaAtualizacao, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
