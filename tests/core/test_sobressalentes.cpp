// Spare-part lines: the proposals and items offered, the catalogue, the price in the proposal's
// currency, adding parts (line value, totals, sequence, tie to the pump line, the code question)
// and deleting the line, each change in one transaction; on SQLite and PostgreSQL.
#include "db/Sql.h"
#include "proposals/Sobressalentes.h"
#include "session/Relogio.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/OutraConexao.h"
#include "support/TesteBanco.h"
#include "support/Traducoes.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>

using namespace vortiga;
using namespace vortiga::propostas;
using teste::BancoTeste;

namespace {

const Chave kChave{QStringLiteral("T17SOB0001"), QStringLiteral("0")};
const Autor kCoordenador{QStringLiteral("coord"), QStringLiteral("C"), QStringLiteral("101")};

class Sobressalentes : public teste::TesteBanco {
protected:
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;

    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        proposta(kChave, QStringLiteral("R$"), 4);
        // Line 1: a basic pump line; line 2: its alternative, on a size of the demo catalogue.
        bomba(kChave, 1, QStringLiteral("B"), 1, 1500.0, 1);
        bomba(kChave, 2, QStringLiteral("A"), 1, 1000.0, 2);
        item(QStringLiteral("TSP0001"), 100.0, 19.23, 78.0);
        item(QStringLiteral("TSP0002"), 50.0, 9.62, 39.0);
    }

    void proposta(const Chave& c, const QString& moeda, int itens, const QString& status = QStringLiteral("RE"),
                  const QString& coordenador = QStringLiteral("1011"))
    {
        db::exec(d,
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, QUANTIDADE_ITENS, COD_COORDENADOR, "
                 "COD_ORCAMENTISTA, MOEDA, PERCENTO_COMISSAO) VALUES (?, ?, ?, ?, ?, ?, ?, 0.1)",
                 {c.numero, c.versao, status, double(itens), coordenador, QStringLiteral("1011"), moeda});
    }

    void bomba(const Chave& c, int linha, const QString& tipo, int referencia, double preco, int bombas)
    {
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, MODELO, "
                 "TAMANHO, QTD_BOMBAS, TIPO_SELECAO, TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN, VALOR_UNIT_LIN_PROPOSTA, "
                 "VALOR_UNITARIO) VALUES (?, ?, ?, 'H', 'WQB-ETA', '65-200', ?, 'A', ?, ?, ?, ?)",
                 {c.numero, c.versao, linha, bombas, tipo, referencia, preco, preco * bombas});
    }

    void item(const QString& codigo, double local, double dolar, double fpk)
    {
        db::exec(d,
                 "INSERT INTO ACESSORIOS (COD_SYMIX, DESCRICAO_ACESSORIO, PRECO_UNITARIO_ACESSORIO, PRECO_UNITARIO_USS, "
                 "PRECO_UNITARIO_FPK) VALUES (?, 'PECA DE TESTE', ?, ?, ?)",
                 {codigo, local, dolar, fpk});
    }

    static NovaPeca peca(int linha, const QString& quantidade, const QString& valor,
                         TipoLinha tipo = TipoLinha::Basica)
    {
        NovaPeca p;
        p.chave = kChave;
        p.linha = linha;
        p.tag = QStringLiteral("SP-%1").arg(linha);
        p.tipo = tipo;
        p.modelo = QStringLiteral("WQB-ETA");
        p.tamanho = QStringLiteral("65-200");
        p.descricao = QStringLiteral("ROTOR");
        p.material = QStringLiteral("FERRO FUNDIDO");
        p.quantidade = quantidade;
        p.valor = valor;
        return p;
    }

    QVariant linha(int n, const char* coluna) const
    {
        return db::scalar(d,
                          QStringLiteral("SELECT %1 FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                                         "AND LINHA_PROPOSTA = ?")
                              .arg(QLatin1String(coluna)),
                          {kChave.numero, kChave.versao, n});
    }

    QVariant proposta(const char* coluna) const
    {
        return db::scalar(d,
                          QStringLiteral("SELECT %1 FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?")
                              .arg(QLatin1String(coluna)),
                          {kChave.numero, kChave.versao});
    }

    int pecas(int n = -1) const
    {
        if (n < 0)
            return teste::conta(d, "SELECT COUNT(*) FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ?", {kChave.numero});
        return teste::conta(d, "SELECT COUNT(*) FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                            {kChave.numero, n});
    }

    int linhas() const
    {
        return teste::conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kChave.numero});
    }
};

} // namespace

// 100 x 2 + 50 x 1 with the proposal's 10 % of commission: the line is worth 275 in both value
// columns, as the price build-up sheet writes it, and so is the basic spare-parts total; the parts
// are numbered 1, 2, 3.
TEST_P(Sobressalentes, ValorDaLinhaESequencia)
{
    if (!bancoDisponivel())
        return;
    const PecaAdicionada a = adicionaPeca(d, teste::kAdministrador, peca(3, "2", "100,00"));
    EXPECT_TRUE(a.linhaCriada);
    EXPECT_EQ(a.sequencia, 1);
    const PecaAdicionada b = adicionaPeca(d, teste::kAdministrador, peca(3, "1", "50"));
    EXPECT_FALSE(b.linhaCriada);
    EXPECT_EQ(b.sequencia, 2);
    // The item's price before the part is the one stored, as the box and the delete question say it.
    EXPECT_EQ(a.valorAntes, Decimal());
    EXPECT_EQ(b.valorAntes, a.valorLinha);
    EXPECT_TRUE(perguntaExclusaoSobressalentes(3, 2, b.lida, QStringLiteral("R$")).texto().contains(QStringLiteral("(2 peças, R$ 275,00)")))
        << perguntaExclusaoSobressalentes(3, 2, b.lida, QStringLiteral("R$")).texto().toStdString();
    EXPECT_EQ(b.valorLinha, Decimal(275));
    EXPECT_DOUBLE_EQ(linha(3, "VALOR_UNITARIO").toDouble(), 275.0);
    EXPECT_DOUBLE_EQ(linha(3, "VALOR_UNIT_LIN_PROPOSTA").toDouble(), 275.0);
    EXPECT_DOUBLE_EQ(proposta("VALOR_TOTAL_SOBRESSALENTES").toDouble(), 275.0);
    // The pump totals stay as the pump lines make them.
    EXPECT_DOUBLE_EQ(proposta("VALOR_TOTAL_PROPOSTA").toDouble(), 1500.0);
    EXPECT_DOUBLE_EQ(proposta("VALOR_TOTAL_ALTERNATIVA").toDouble(), 2000.0);

    EXPECT_EQ(adicionaPeca(d, teste::kAdministrador, peca(3, "3", "0,5")).sequencia, 3);
    const std::vector<PecaGravada> g = pecasDaLinha(d, kChave, 3);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].sequencia, 1);
    EXPECT_EQ(g[1].sequencia, 2);
    EXPECT_EQ(g[2].sequencia, 3);
    EXPECT_EQ(g[0].quantidade, 2);
    EXPECT_EQ(g[2].valorUnitario, Decimal::deTexto("0.5").value());
    EXPECT_DOUBLE_EQ(linha(3, "VALOR_UNITARIO").toDouble(), 276.0); // 251,5 x 1,1 cut to units
    // Every part is added with factor 1 and no discount.
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ? AND FATOR = 1 AND "
                              "PERC_DESCONTO = 0 AND TIPO_DATASHEET = 'P'",
                           {kChave.numero}),
              3);
}

// Two basic spare-parts lines of 150 and 80 and an alternative one of 40, with 10 % of commission:
// 253 basic, 44 alternative.
TEST_P(Sobressalentes, TotaisDasLinhasDePecas)
{
    if (!bancoDisponivel())
        return;
    db::exec(d, "UPDATE PROPOSTA SET QUANTIDADE_ITENS = 5 WHERE NUM_PROPOSTA = ?", {kChave.numero});
    adicionaPeca(d, teste::kAdministrador, peca(3, "1", "150"));
    adicionaPeca(d, teste::kAdministrador, peca(4, "2", "40"));
    adicionaPeca(d, teste::kAdministrador, peca(5, "4", "10", TipoLinha::Alternativa));
    EXPECT_DOUBLE_EQ(proposta("VALOR_TOTAL_SOBRESSALENTES").toDouble(), 253.0);
    EXPECT_DOUBLE_EQ(proposta("VALOR_TOTAL_SOBRESS_ALTERN").toDouble(), 44.0);
    EXPECT_DOUBLE_EQ(proposta("VALOR_TOTAL_PROPOSTA").toDouble(), 1500.0);
    EXPECT_EQ(linha(5, "TIPO_LINHA_PROPOSTA").toString(), "A");
}

// The price column by the proposal's currency.
TEST_P(Sobressalentes, PrecoNaMoedaDaProposta)
{
    if (!bancoDisponivel())
        return;
    const struct {
        const char *codigo, *moeda, *texto;
    } casos[] = {
        {"TSP0001", "R$", "100,00"}, {"TSP0001", "US$", "19,23"}, {"TSP0001", "FPK", "78,00"},
        {"TSP0002", "", "50,00"},    {"TSP0002", "EUR", "50,00"}, {"", "US$", "0,00"},
        {"NAOEXISTE", "R$", "0,00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(textoValor(precoDaPeca(d, c.codigo, c.moeda)), c.texto) << c.codigo << " " << c.moeda;
}

// The demo catalogue: the parts of a size, their materials, codes and prices.
TEST_P(Sobressalentes, CatalogoDeDemonstracao)
{
    if (!bancoDisponivel())
        return;
    for (const char* tamanho : {"65-200", "80-200"}) {
        const std::vector<PecaCatalogo> p = pecasDoTamanho(d, "WQB-ETA", tamanho);
        ASSERT_GE(p.size(), 6u) << tamanho;
        for (size_t i = 1; i < p.size(); ++i)
            EXPECT_LT(p[i - 1].descricao.toUtf8(), p[i].descricao.toUtf8());
        for (const PecaCatalogo& pc : p) {
            const QStringList m = materiaisDaPeca(d, "WQB-ETA", tamanho, pc.codigo);
            ASSERT_EQ(m.size(), 2) << pc.codigo.toStdString();
            for (const QString& material : m) {
                const QString codigo = codigoDaPeca(d, "WQB-ETA", tamanho, pc.codigo, material);
                ASSERT_FALSE(codigo.isEmpty());
                for (const char* moeda : {"R$", "US$", "FPK"})
                    EXPECT_GT(precoDaPeca(d, codigo, moeda), Decimal(0)) << codigo.toStdString() << moeda;
            }
        }
    }
    EXPECT_TRUE(modelosSobressalentes(d).contains("WQB-ETA"));
    EXPECT_TRUE(tamanhosSobressalentes(d, "WQB-ETA").contains("65-200"));
}

// Items 1 to QUANTIDADE_ITENS less the pump lines; an existing spare-parts line is offered again.
TEST_P(Sobressalentes, ItensOferecidos)
{
    if (!bancoDisponivel())
        return;
    EXPECT_EQ(itensSobressalentes(d, kChave), (std::vector<int>{3, 4}));
    EXPECT_EQ(linhasDeBombas(d, kChave), (std::vector<int>{1, 2}));
    adicionaPeca(d, teste::kAdministrador, peca(3, "1", "10"));
    EXPECT_EQ(itensSobressalentes(d, kChave), (std::vector<int>{3, 4}));
    EXPECT_EQ(linhasDeBombas(d, kChave), (std::vector<int>{1, 2}));
    EXPECT_TRUE(leLinhaSobressalentes(d, kChave, 3).has_value());
    EXPECT_FALSE(leLinhaSobressalentes(d, kChave, 1).has_value());
    EXPECT_FALSE(leLinhaSobressalentes(d, kChave, 4).has_value());
    EXPECT_TRUE(itensSobressalentes(d, {QStringLiteral("NAOEXISTE"), QStringLiteral("0")}).empty());

    db::exec(d, "UPDATE PROPOSTA SET QUANTIDADE_ITENS = 2.5 WHERE NUM_PROPOSTA = ?", {kChave.numero});
    EXPECT_THROW(itensSobressalentes(d, kChave), db::DataError);
}

// A new line without "Básica" or "Altern." is an alternative with its own number as reference,
// made with the creation values.
TEST_P(Sobressalentes, LinhaNovaSemTipo)
{
    if (!bancoDisponivel())
        return;
    NovaPeca p = peca(4, "1", "10", TipoLinha::Nenhum);
    p.observacao = QStringLiteral("Peças para dois anos");
    adicionaPeca(d, teste::kAdministrador, p);
    EXPECT_EQ(linha(4, "TIPO_LINHA_PROPOSTA").toString(), "A");
    EXPECT_EQ(linha(4, "LINHA_REF_ALTERN").toInt(), 4);
    EXPECT_EQ(linha(4, "TIPO_DATASHEET").toString(), "P");
    EXPECT_EQ(linha(4, "TIPO_SELECAO").toString(), "M");
    EXPECT_EQ(linha(4, "COMB_MATLS").toString(), "99");
    EXPECT_EQ(linha(4, "QTD_BOMBAS").toInt(), 0);
    EXPECT_EQ(linha(4, "TAG").toString(), "SP-4");
    EXPECT_EQ(linha(4, "MODELO").toString(), "WQB-ETA");
    EXPECT_EQ(linha(4, "TAMANHO").toString(), "65-200");
    EXPECT_EQ(linha(4, "OBS1").toString(), "Peças para dois anos");
    EXPECT_EQ(linha(4, "DATA_LINHA").toDate(), relogio::hoje());
    EXPECT_EQ(linha(4, "LINHA_VINCULO").toString(), "");
    EXPECT_DOUBLE_EQ(proposta("VALOR_TOTAL_SOBRESS_ALTERN").toDouble(), 11.0);
    const auto l = leLinhaSobressalentes(d, kChave, 4);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->tipo, TipoLinha::Alternativa);
    EXPECT_EQ(l->referencia, 4);
    EXPECT_FALSE(l->vinculo);

    // A typed reference of an alternative line is kept.
    NovaPeca q = peca(3, "1", "10", TipoLinha::Alternativa);
    q.referencia = 1;
    adicionaPeca(d, teste::kAdministrador, q);
    EXPECT_EQ(linha(3, "LINHA_REF_ALTERN").toInt(), 1);
}

// Tied to pump line 2: each line names the other; deleting the spare-parts line clears the tie,
// every line table of the line and brings the totals up to date.
TEST_P(Sobressalentes, VinculoFeitoEDesfeito)
{
    if (!bancoDisponivel())
        return;
    const auto b = leLinhaBomba(d, kChave, 2);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->selecionada());
    EXPECT_EQ(b->referencia, 1);
    NovaPeca p = peca(3, "2", "100");
    p.linhaBomba = 2;
    p.referencia = b->referencia;
    adicionaPeca(d, teste::kAdministrador, p);
    adicionaPeca(d, teste::kAdministrador, peca(3, "1", "50"));
    EXPECT_EQ(linha(3, "LINHA_VINCULO").toString(), "2");
    EXPECT_EQ(linha(2, "LINHA_VINCULO").toString(), "3");
    EXPECT_EQ(linha(3, "LINHA_REF_ALTERN").toInt(), 1);
    EXPECT_EQ(leLinhaSobressalentes(d, kChave, 3)->vinculo, 2);
    EXPECT_DOUBLE_EQ(proposta("VALOR_TOTAL_SOBRESSALENTES").toDouble(), 275.0);
    db::exec(d,
             "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
             "ACESSORIO_PARA_BOMBA) VALUES (?, ?, 3, 'P', 'EMBALAGEM')",
             {kChave.numero, kChave.versao});

    excluiLinhaSobressalentes(d, teste::kAdministrador, kChave, 3, retrataItemSobressalentes(d, kChave, 3));
    EXPECT_EQ(linha(2, "LINHA_VINCULO").toString(), "");
    EXPECT_FALSE(linha(3, "TIPO_DATASHEET").isValid());
    EXPECT_EQ(pecas(), 0);
    EXPECT_EQ(teste::conta(d, "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kChave.numero}), 0);
    EXPECT_EQ(linhas(), 2);
    EXPECT_DOUBLE_EQ(proposta("VALOR_TOTAL_SOBRESSALENTES").toDouble(), 0.0);
}

// A pump line without model and size takes no tie.
TEST_P(Sobressalentes, BombaNaoSelecionada)
{
    if (!bancoDisponivel())
        return;
    db::exec(d, "UPDATE LINHA_PROPOSTA SET TAMANHO = NULL WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2",
             {kChave.numero});
    EXPECT_FALSE(leLinhaBomba(d, kChave, 2)->selecionada());
    NovaPeca p = peca(3, "1", "100");
    p.linhaBomba = 2;
    try {
        adicionaPeca(d, teste::kAdministrador, p);
        ADD_FAILURE() << "added";
    } catch (const PecaRecusada& e) {
        EXPECT_EQ(e.motivo, RecusaPeca::Bomba);
    }
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(pecas(), 0);
}

// The question on a changed description or material: asked once, No drops the code.
TEST_P(Sobressalentes, PerguntaDoCodigo)
{
    if (!bancoDisponivel())
        return;
    const QString codigo = codigoDaPeca(d, "WQB-ETA", "65-200", "ZN0101", "FERRO FUNDIDO");
    ASSERT_FALSE(codigo.isEmpty());
    const struct {
        const char *descricao, *material;
        bool resposta, perguntada;
        const char* gravado;
    } casos[] = {
        {"ROTOR", "FERRO FUNDIDO", false, false, "="},
        {"ROTOR", "FERRO FUNDIDO NODULAR", false, true, ""},
        {"ROTOR", "FERRO FUNDIDO NODULAR", true, true, "="},
        {"ROTOR FECHADO", "FERRO FUNDIDO", false, true, ""},
    };
    int sequencia = 0;
    for (const auto& c : casos) {
        NovaPeca p = peca(3, "1", "10");
        p.codigoZn = QStringLiteral("ZN0101");
        p.codSymix = codigo;
        p.descricao = QString::fromUtf8(c.descricao);
        p.material = QString::fromUtf8(c.material);
        int perguntas = 0;
        const PecaAdicionada a = adicionaPeca(d, teste::kAdministrador, p, [&] {
            ++perguntas;
            return c.resposta;
        });
        ++sequencia;
        EXPECT_EQ(a.sequencia, sequencia);
        EXPECT_EQ(perguntas, c.perguntada ? 1 : 0) << c.material;
        const QString gravado =
            db::scalar(d, "SELECT COD_SYMIX FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 3 AND "
                          "SEQUENCIA = ?",
                       {kChave.numero, a.sequencia})
                .toString();
        EXPECT_EQ(gravado, QString::fromUtf8(c.gravado) == "=" ? codigo : QString()) << c.descricao << c.material;
    }
}

// The proposal list by role: "S" and unknown roles get none, and say why.
TEST_P(Sobressalentes, ListaPorCargo)
{
    if (!bancoDisponivel())
        return;
    proposta({QStringLiteral("T17SOB0002"), QStringLiteral("0")}, QStringLiteral("R$"), 1, QStringLiteral("EM"));
    proposta({QStringLiteral("T17SOB0003"), QStringLiteral("0")}, QStringLiteral("R$"), 1, QStringLiteral("RE"),
             QStringLiteral("1111"));
    const struct {
        Autor autor;
        ListaVazia vazia;
        bool primeira, terceira;
    } casos[] = {
        {teste::kAdministrador, ListaVazia::Nao, true, true},
        {{"g", "G", "10"}, ListaVazia::Nao, true, false},
        {kCoordenador, ListaVazia::Nao, true, false},
        {{"c", "C", "111"}, ListaVazia::Nao, false, true},
        {{"o", "O", "1011"}, ListaVazia::Nao, true, true},
        {{"c", "C", "102"}, ListaVazia::Nao, false, false},
        {{"s", "S", "1"}, ListaVazia::Cargo, false, false},
        {{"d", "D", "1"}, ListaVazia::Cargo, false, false},
        {{"x", "", "1"}, ListaVazia::Cargo, false, false},
    };
    for (const auto& c : casos) {
        const PropostasSobressalentes l = propostasSobressalentes(d, c.autor);
        auto tem = [&](const char* numero) {
            return std::find(l.chaves.begin(), l.chaves.end(), Chave{numero, "0"}) != l.chaves.end();
        };
        EXPECT_EQ(tem("T17SOB0001"), c.primeira) << c.autor.cargo.toStdString() << c.autor.codigo.toStdString();
        EXPECT_EQ(tem("T17SOB0003"), c.terceira) << c.autor.cargo.toStdString() << c.autor.codigo.toStdString();
        EXPECT_FALSE(tem("T17SOB0002"));
        for (const Chave& k : l.chaves)
            EXPECT_EQ(db::scalar(d, "SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                                 {k.numero, k.versao})
                          .toString(),
                      "RE");
        if (c.vazia == ListaVazia::Cargo) {
            EXPECT_EQ(l.vazia, ListaVazia::Cargo);
        } else if (c.primeira || c.terceira) {
            EXPECT_EQ(l.vazia, ListaVazia::Nao);
        }
    }
}

// Typed values that are still not valid, a proposal no longer registered or out of the role's
// reach, a line of another family: refused, nothing written.
TEST_P(Sobressalentes, RecusasNaoGravamNada)
{
    if (!bancoDisponivel())
        return;
    const struct {
        const char *quantidade, *valor;
        RecusaPeca motivo;
    } casos[] = {
        {"0", "10", RecusaPeca::Quantidade},   {"-1", "10", RecusaPeca::Quantidade},
        {"1,5", "10", RecusaPeca::Quantidade}, {"abc", "10", RecusaPeca::Quantidade},
        {"", "10", RecusaPeca::Quantidade},    {"1", "abc", RecusaPeca::Valor},
        {"1", "", RecusaPeca::Valor},          {"1", "nan", RecusaPeca::Valor},
        {"1", "1.200.5", RecusaPeca::Valor},  {"1", "1e3", RecusaPeca::Valor},
        {"1.200,5", "10", RecusaPeca::Quantidade},
        {"1000000", "9000000000", RecusaPeca::Valor}, // a line price past the largest value computed
    };
    for (const auto& c : casos) {
        try {
            adicionaPeca(d, teste::kAdministrador, peca(3, c.quantidade, c.valor));
            ADD_FAILURE() << c.quantidade << " " << c.valor;
        } catch (const PecaRecusada& e) {
            EXPECT_EQ(e.motivo, c.motivo) << c.quantidade << " " << c.valor;
        }
    }
    // The typed price a refusal quotes beside the limit is written as the limit is.
    try {
        adicionaPeca(d, teste::kAdministrador, peca(3, "2", "999999999999,99"));
        ADD_FAILURE();
    } catch (const PecaRecusada& e) {
        EXPECT_EQ(e.message().toStdString(),
                  "A peça não foi gravada: 2 × 999.999.999.999,99 passa do maior valor aceito, 999.999.999.999,99.");
    }
    NovaPeca longa = peca(3, "1", "10");
    longa.descricao = QString(61, QLatin1Char('X'));
    EXPECT_THROW(adicionaPeca(d, teste::kAdministrador, longa), PecaRecusada);
    try {
        adicionaPeca(d, teste::kAdministrador, peca(1, "1", "10"));
        ADD_FAILURE();
    } catch (const PecaRecusada& e) {
        EXPECT_EQ(e.motivo, RecusaPeca::LinhaOutraFamilia);
    }
    try {
        adicionaPeca(d, {"c", "C", "102"}, peca(3, "1", "10"));
        ADD_FAILURE();
    } catch (const AlteracaoRecusada& e) {
        EXPECT_EQ(e.motivo, MotivoRecusa::SemAcesso);
    }
    db::exec(d, "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kChave.numero});
    try {
        adicionaPeca(d, teste::kAdministrador, peca(3, "1", "10"));
        ADD_FAILURE();
    } catch (const AlteracaoRecusada& e) {
        EXPECT_EQ(e.motivo, MotivoRecusa::Status);
    }
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(pecas(), 0);
    EXPECT_DOUBLE_EQ(proposta("VALOR_TOTAL_SOBRESSALENTES").toDouble(), 0.0);

    // A pump line is not deleted through the spare-parts line's delete.
    db::exec(d, "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {kChave.numero});
    EXPECT_THROW(excluiLinhaSobressalentes(d, teste::kAdministrador, kChave, 1, retrataItemSobressalentes(d, kChave, 1)), PecaRecusada);
    EXPECT_THROW(excluiLinhaSobressalentes(d, {"c", "C", "102"}, kChave, 2, retrataItemSobressalentes(d, kChave, 2)), AlteracaoRecusada);
    EXPECT_EQ(linhas(), 2);
}

// A part whose quantity times price is within the money limit but whose line, with the proposal's
// charges, would pass it is refused naming the value field and the limit; nothing is written.
TEST_P(Sobressalentes, LinhaAlemDoLimiteComOsEncargos)
{
    if (!bancoDisponivel())
        return;
    try {
        adicionaPeca(d, teste::kAdministrador, peca(3, "1", "999.999.999.999,99"));
        ADD_FAILURE() << "a line beyond the money limit saved";
    } catch (const PecaRecusada& e) {
        EXPECT_EQ(e.motivo, RecusaPeca::Valor);
        EXPECT_EQ(e.message(), "\"Valor\" não foi aceito: com esta peça, o valor do item 3 (com os encargos da proposta) "
                               "passaria do maior valor que o programa guarda, 999.999.999.999,99. Nada foi gravado.");
        EXPECT_EQ(teste::semTraducao(d, e.aviso()), QStringList());
    }
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(pecas(), 0);
    EXPECT_DOUBLE_EQ(proposta("VALOR_TOTAL_SOBRESSALENTES").toDouble(), 0.0);
    // Within the limit with its charges, the part is kept.
    EXPECT_NO_THROW(adicionaPeca(d, teste::kAdministrador, peca(3, "1", "900.000.000.000")));
    EXPECT_DOUBLE_EQ(linha(3, "VALOR_UNITARIO").toDouble(), 990000000000.0);
}

// A part refused by the database: neither the new line, nor the tie, nor the totals are written,
// and the message names the table.
TEST_P(Sobressalentes, GatilhoRecusaPecaNaoMudaNada)
{
    if (!bancoDisponivel())
        return;
    teste::recusa(banco, QStringLiteral("SOBRESSALENTES"), QStringLiteral("INSERT"));
    NovaPeca p = peca(3, "2", "100");
    p.linhaBomba = 2;
    try {
        adicionaPeca(d, teste::kAdministrador, p);
        ADD_FAILURE() << "added";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("SOBRESSALENTES")) << e.message().toStdString();
        EXPECT_TRUE(teste::recusaDoGatilho(e, QStringLiteral("gravacao recusada"))) << e.message().toStdString() << " / " << e.detalhe().toStdString();
    }
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(linha(2, "LINHA_VINCULO").toString(), "");
    EXPECT_EQ(pecas(), 0);
}

// A delete refused half-way: the line, its parts and the tie stay.
TEST_P(Sobressalentes, GatilhoRecusaExclusaoNaoMudaNada)
{
    if (!bancoDisponivel())
        return;
    NovaPeca p = peca(3, "2", "100");
    p.linhaBomba = 2;
    adicionaPeca(d, teste::kAdministrador, p);
    teste::recusa(banco, QStringLiteral("LINHA_PROPOSTA"), QStringLiteral("DELETE"));
    try {
        excluiLinhaSobressalentes(d, teste::kAdministrador, kChave, 3, retrataItemSobressalentes(d, kChave, 3));
        ADD_FAILURE() << "deleted";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("LINHA_PROPOSTA")) << e.message().toStdString();
    }
    EXPECT_EQ(linhas(), 3);
    EXPECT_EQ(pecas(3), 1);
    EXPECT_EQ(linha(2, "LINHA_VINCULO").toString(), "3");
    EXPECT_DOUBLE_EQ(proposta("VALOR_TOTAL_SOBRESSALENTES").toDouble(), 220.0);
}

// A basic spare-parts line stored with reference line 0 (none, as basic lines are stored) takes its
// first part as the form sends it (the stored type and reference), and keeps its 0; an alternative
// line still needs a line number.
TEST_P(Sobressalentes, LinhaBasicaComReferenciaZero)
{
    if (!bancoDisponivel())
        return;
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, "
             "MODELO, TAMANHO, TAG, QTD_BOMBAS, COMB_MATLS, TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN, LINHA_VINCULO, "
             "VALOR_UNITARIO, VALOR_UNIT_LIN_PROPOSTA) VALUES (?, ?, 3, 'P', 'M', 'WQB-ETA', '65-200', 'SP-3', 0, '99', "
             "'B', 0, '', 0, 0)",
             {kChave.numero, kChave.versao});
    const std::optional<LinhaSobressalentes> l = leLinhaSobressalentes(d, kChave, 3);
    ASSERT_TRUE(l.has_value());
    ASSERT_EQ(l->referencia, 0);
    NovaPeca p = peca(3, "2", "100");
    p.tipo = l->tipo;
    p.referencia = l->referencia;
    const PecaAdicionada a = adicionaPeca(d, teste::kAdministrador, p);
    EXPECT_EQ(a.sequencia, 1);
    EXPECT_EQ(linha(3, "LINHA_REF_ALTERN").toInt(), 0);
    EXPECT_EQ(linha(3, "TIPO_LINHA_PROPOSTA").toString(), "B");
    EXPECT_DOUBLE_EQ(proposta("VALOR_TOTAL_SOBRESSALENTES").toDouble(), 220.0);

    NovaPeca alternativa = peca(4, "1", "10", TipoLinha::Alternativa);
    alternativa.referencia = 0;
    try {
        adicionaPeca(d, teste::kAdministrador, alternativa);
        ADD_FAILURE() << "an alternative without a reference line was added";
    } catch (const PecaRecusada& e) {
        EXPECT_EQ(e.motivo, RecusaPeca::Referencia);
    }
    EXPECT_EQ(pecas(4), 0);
}

// Two users on one database: B chose the item, A's save changed the line B read (or made it, for
// a new item); B's part is refused, naming the item and what A did to it, in every language, and
// nothing is written. Chosen again, the item takes B's parts, each compared with what the part
// before it left.
TEST_P(Sobressalentes, LinhaMudadaPorOutraGravacaoRecusaAPeca)
{
    if (!bancoDisponivel())
        return;
    adicionaPeca(d, teste::kAdministrador, peca(3, "1", "100"));
    teste::OutraConexao outra(banco);
    const struct {
        int item;
        const char* sql; // A's save, on A's connection
        const char* mudanca; // how the refusal names what A did
    } casos[] = {
        {3, "UPDATE LINHA_PROPOSTA SET OBS1 = 'DE A' WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 3",
         "outra gravação alterou o item 3"},
        {3, "UPDATE LINHA_PROPOSTA SET TIPO_LINHA_PROPOSTA = 'B', LINHA_REF_ALTERN = 3 WHERE NUM_PROPOSTA = ? AND "
            "LINHA_PROPOSTA = 3",
         "outra gravação alterou o item 3"},
        {4, "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, "
            "MODELO, TAMANHO, TAG, TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN) VALUES (?, '0', 4, 'P', 'M', 'WQB-ETA', "
            "'65-200', 'DE A', 'A', 1)",
         "outra gravação incluiu o item 4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        NovaPeca b = peca(c.item, "1", "50");
        b.observacao = QStringLiteral("DE B");
        b.lida = retrataItemSobressalentes(d, kChave, c.item);
        db::exec(outra.db(), QString::fromLatin1(c.sql), {kChave.numero});
        const int antes = pecas(c.item);
        const QString obs = linha(c.item, "OBS1").toString();
        try {
            adicionaPeca(d, teste::kAdministrador, b);
            ADD_FAILURE() << "the part was added over A's change";
        } catch (const PecaRecusada& e) {
            EXPECT_EQ(e.motivo, RecusaPeca::Desatualizada);
            EXPECT_EQ(e.message(), QStringLiteral("A peça não foi gravada: %1 depois que o item foi escolhido. Escolha o "
                                                  "item de novo para ver o que está gravado.")
                                       .arg(QString::fromUtf8(c.mudanca)));
            EXPECT_EQ(teste::semTraducao(d, e.aviso()), QStringList());
        }
        EXPECT_EQ(pecas(c.item), antes);
        EXPECT_EQ(linha(c.item, "OBS1").toString(), obs);

        b.lida = retrataItemSobressalentes(d, kChave, c.item);
        b.tipo = TipoLinha::Alternativa;
        b.referencia = 1;
        b.lida = adicionaPeca(d, teste::kAdministrador, b).lida;
        EXPECT_NO_THROW(adicionaPeca(d, teste::kAdministrador, b));
        EXPECT_EQ(pecas(c.item), antes + 2);
        EXPECT_EQ(linha(c.item, "OBS1").toString(), "DE B");
    }

    // "Excluir Peças Selecionadas" from a form that chose the item before A's part: refused, the
    // parts kept; chosen again, the delete goes through.
    const db::RetratoLinhas deB = retrataItemSobressalentes(d, kChave, 3);
    adicionaPeca(d, teste::kAdministrador, peca(3, "2", "10"));
    const int antes = pecas(3);
    try {
        excluiLinhaSobressalentes(d, teste::kAdministrador, kChave, 3, deB);
        ADD_FAILURE() << "the parts were deleted over A's part";
    } catch (const PecaRecusada& e) {
        EXPECT_EQ(e.motivo, RecusaPeca::Desatualizada);
        EXPECT_TRUE(e.message().contains(QStringLiteral("outra gravação alterou o item 3"))) << e.message().toStdString();
        EXPECT_EQ(teste::semTraducao(d, e.aviso()), QStringList());
    }
    EXPECT_EQ(pecas(3), antes);
    excluiLinhaSobressalentes(d, teste::kAdministrador, kChave, 3, retrataItemSobressalentes(d, kChave, 3));
    EXPECT_EQ(pecas(3), 0);
}

INSTANTIATE_TEST_SUITE_P(Bancos, Sobressalentes, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
