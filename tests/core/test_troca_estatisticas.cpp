// The usage statistics of the selection tool: items made with the tool, only on the follow-up sheet,
// or not at all, for the proposals registered and those offered in a month; the listings.
#include "db/Sql.h"
#include "exchange/Estatisticas.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::troca;

namespace {

const QString kOrc = QStringLiteral("9091");

void proposta(const QSqlDatabase& d, const char* numero, const char* versao, const char* status, const QVariant& itens,
              QDate consulta, QDate emissao)
{
    db::exec(d,
             QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, QUANTIDADE_ITENS, "
                            "COD_ORCAMENTISTA, DATA_CONSULTA, DATA_PROPOSTA, NOME_FANTASIA, CONTATO, DEPTO) VALUES "
                            "(?, ?, ?, ?, ?, ?, ?, 'CLIENTE Z', 'Ana', 'COMPRAS')"),
             {QString::fromLatin1(numero), QString::fromLatin1(versao), QString::fromLatin1(status), itens, kOrc, consulta,
              emissao.isValid() ? QVariant(emissao) : QVariant(QMetaType(QMetaType::QDate))});
}

void linha(const QSqlDatabase& d, const char* numero, const char* versao, int n, const char* tipo,
           const char* modelo = "WQB-ETA", const char* obs9 = "", const char* obs10 = "")
{
    db::exec(d,
             QStringLiteral("INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_SELECAO, "
                            "MODELO, TAMANHO, OBS9, OBS10, QTD_BOMBAS) VALUES (?, ?, ?, ?, ?, '50-200', ?, ?, 2)"),
             {QString::fromLatin1(numero), QString::fromLatin1(versao), n, QString::fromLatin1(tipo),
              QString::fromUtf8(modelo), QString::fromLatin1(obs9), QString::fromLatin1(obs10)});
}

} // namespace

class TrocaEstatisticas : public teste::TesteBanco {};

TEST_P(TrocaEstatisticas, ItensPelaFerramentaSoNaFapOuFaltando)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    const QDate marco(2005, 3, 10), abril(2005, 4, 5);
    // Three items: lines "A" and "F", the third missing -> tool +1, manual +1, missing +0.
    proposta(d, "503ZZ00001", "0", "EM", 3, marco, abril);
    linha(d, "503ZZ00001", "0", 1, "A");
    linha(d, "503ZZ00001", "0", 2, "F");
    // Two items and no line -> missing +2; a second version counts again.
    proposta(d, "503ZZ00002", "0", "RE", 2, marco, QDate());
    proposta(d, "503ZZ00002", "1", "EM", 2, marco, marco);
    linha(d, "503ZZ00002", "1", 1, "", "VÁRIOS MODELOS", "Bomba X", "e Y");
    // No items; and a declined one, never counted.
    proposta(d, "503ZZ00003", "0", "RE", QVariant(), marco, QDate());
    proposta(d, "503ZZ00004", "0", "DE", 5, marco, abril);
    linha(d, "503ZZ00004", "0", 1, "A");

    EscolhaEstatistica e{2005, 3, QStringLiteral("ZZ"), kOrc};
    EXPECT_EQ(e.prefixo(), "503ZZ");
    EXPECT_EQ(orcamentistas(d, e), QStringList{kOrc});
    const Sintetico s = sintetico(d, e);
    EXPECT_EQ(s.propostas, 4);
    EXPECT_EQ(s.itensFerramenta, 2); // line 1 of 00001 and line 1 of 00002/1
    EXPECT_EQ(s.itensManuais, 1);
    EXPECT_EQ(s.itensFaltando, 2);   // 00002/0 has none of its two lines; 00002/1 misses one: not counted
    EXPECT_EQ(s.totalItens(), 5);
    EXPECT_EQ(parcela(s.itensFerramenta, s.totalItens()), "40,0%");
    // Offered in March: 00002/1 only (00001 was issued in April).
    EXPECT_EQ(s.ofertadas, 1);
    EXPECT_EQ(s.itensOfertados, 1);
    EXPECT_EQ(s.ofertadosFerramenta, 1);
    const Sintetico abr = sintetico(d, EscolhaEstatistica{2005, 4, QStringLiteral("ZZ"), kOrc});
    EXPECT_EQ(abr.propostas, 0);
    EXPECT_EQ(parcela(abr.itensFerramenta, abr.totalItens()), "-");
    EXPECT_EQ(abr.ofertadas, 1);
    EXPECT_EQ(abr.itensOfertados, 2);
    EXPECT_EQ(abr.ofertadosManuais, 1);

    const std::vector<PropostaOfertada> p = propostasOfertadas(d, e);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].numero + "-" + p[0].versao, "503ZZ00002-1");
    EXPECT_EQ(p[0].data, "10/03/2005");
    // The items of every version of a number offered in the month.
    const std::vector<ItemOfertado> i = itensOfertados(d, e);
    ASSERT_EQ(i.size(), 1u);
    EXPECT_EQ(i[0].chave, "503ZZ00002-1-1");
    EXPECT_EQ(i[0].modelo, "Bomba X e Y");
    EXPECT_EQ(i[0].selecao, "V");
    const std::vector<ItemOfertado> ia = itensOfertados(d, EscolhaEstatistica{2005, 4, QStringLiteral("ZZ"), kOrc});
    ASSERT_EQ(ia.size(), 2u);
    EXPECT_EQ(ia[1].selecao, "M");
    EXPECT_EQ(contatosPropostas(d, e).size(), 4u); // the declined one left out

    // Laid out: one page each, also when empty.
    for (relatorio::Relatorio r : {relatorioSintetico(s), relatorioPropostas(p, e.referencia(), s.orcamentista),
                                   relatorioItens({}, e.referencia(), s.orcamentista), relatorioContatos({})}) {
        const relatorio::Documento doc = relatorio::monta(r);
        EXPECT_EQ(doc.paginas.size(), 1u) << r.nome.toStdString();
    }
    const relatorio::Documento sint = relatorio::monta(*std::make_unique<relatorio::Relatorio>(relatorioSintetico(s)));
    EXPECT_EQ(sint.paginas.front().texto(QStringLiteral("FerramentaParcela")), "40,0%");
    EXPECT_EQ(sint.paginas.front().texto(QStringLiteral("Referencia")), "03/2005");
}

INSTANTIATE_TEST_SUITE_P(Bancos, TrocaEstatisticas, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
