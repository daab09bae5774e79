// One line, one price: the charges a line is priced with, and the price its rows make, are read by
// one function on every road. A stored charge of 0 means 0 % on a proposal that has charges set,
// the defaults on one that has none; a manual line keeps the charges it was priced with. The price
// build-up sheet shows a manual line as its editor priced it (every row it priced, its own charges
// on the whole sub-total), writes nothing when nothing was changed, and the editor reopened shows
// what the sheet wrote; the simplified proposal splits the supervision off on the line's own
// charges; a save that changes a priced row (the scope of a line, a spare part) leaves the line's
// stored price what the sheet writes for its rows. On SQLite and PostgreSQL.
#include "db/Migracoes.h"
#include "db/Sql.h"
#include "documents/FaxPrecos.h"
#include "manual/Cabecalho.h"
#include "manual/Linha.h"
#include "pricing/PlanilhaPrecos.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Sobressalentes.h"
#include "scope/Horizontal.h"
#include "support/Dados.h"
#include "support/LinhasManuais.h"
#include "support/TesteBanco.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <optional>

using namespace vortiga;
using namespace vortiga::precos;
using teste::kAdministrador;

namespace {

Decimal dec(const char* t)
{
    return *Decimal::deTexto(QLatin1String(t));
}

// A record of the named columns, each with its value (an invalid QVariant is NULL).
QSqlRecord registro(std::initializer_list<std::pair<const char*, QVariant>> colunas)
{
    QSqlRecord r;
    for (const auto& [nome, valor] : colunas) {
        QSqlField f{QString::fromLatin1(nome), QMetaType(QMetaType::QString)};
        f.setValue(valor);
        r.append(f);
    }
    return r;
}

QSqlRecord proposta(QVariant emb, QVariant fre, QVariant fin, QVariant out, QVariant com)
{
    return registro({{"PERCENTO_EMBALAGEM", emb},
                     {"PERCENTO_FRETE", fre},
                     {"PERCENTO_ENCARGOS_FINAN", fin},
                     {"PERCENTO_OUTROS", out},
                     {"PERCENTO_COMISSAO", com}});
}

// Every row of the proposal version's PROPOSTA, LINHA_PROPOSTA, ACESSORIO_LIN_PROPOSTA and
// SOBRESSALENTES, whole, in key order.
QStringList tudoDaProposta(const QSqlDatabase& d, const QString& numero)
{
    QStringList r;
    for (const char* sql : {"SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'",
                            "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' ORDER BY LINHA_PROPOSTA",
                            "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' "
                            "ORDER BY LINHA_PROPOSTA, TIPO_DATASHEET, ACESSORIO_PARA_BOMBA",
                            "SELECT * FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' "
                            "ORDER BY LINHA_PROPOSTA, SEQUENCIA"}) {
        QSqlQuery q = db::exec(d, QString::fromLatin1(sql), {numero});
        while (q.next()) {
            QString t;
            for (int i = 0; i < q.record().count(); ++i)
                t += q.record().fieldName(i).toUpper() + QLatin1Char('=') + q.value(i).toString() + QLatin1Char(' ');
            r << t;
        }
    }
    return r;
}

Decimal guardado(const QSqlDatabase& d, const QString& numero, int linha, const char* coluna = "VALOR_UNITARIO")
{
    return Decimal::deDouble(db::scalar(d,
                                        QStringLiteral("SELECT %1 FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                       "VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?")
                                            .arg(QLatin1String(coluna)),
                                        {numero, linha})
                                 .toDouble())
        .value_or(Decimal());
}

} // namespace

// What a stored 0 means: the proposal's charges as stored when any is set (a 0 among them is 0 %),
// the defaults when none is; a manual line's own charges when its row keeps them, whatever the
// proposal's; the rule by the line's origin.
TEST(EncargosDaLinha, OQueUmZeroGuardadoQuerDizer)
{
    const QVariant nulo;
    struct Caso {
        const char* nome;
        QSqlRecord proposta;
        QSqlRecord linha;
        RegraPreco regra;
        Percentuais esperado;
        bool proprios, padrao;
    };
    const Percentuais padrao = percentuaisPadrao();
    const Percentuais oito{dec("0.02"), dec("0.03"), Decimal(), Decimal(), dec("0.03")};
    const QSqlRecord daSelecao = registro({{"TIPO_SELECAO", "A"}});
    const QSqlRecord manualSemEncargos = registro({{"TIPO_SELECAO", "S"},
                                                   {"ENCARGO_EMBALAGEM", nulo},
                                                   {"ENCARGO_FRETE", nulo},
                                                   {"ENCARGO_FINANCEIRO", nulo},
                                                   {"ENCARGO_OUTROS", nulo},
                                                   {"ENCARGO_COMISSAO", nulo}});
    const QSqlRecord manualComEncargos = registro({{"TIPO_SELECAO", "S"},
                                                   {"ENCARGO_EMBALAGEM", 0.0},
                                                   {"ENCARGO_FRETE", 0.0},
                                                   {"ENCARGO_FINANCEIRO", 0.01},
                                                   {"ENCARGO_OUTROS", 0.0},
                                                   {"ENCARGO_COMISSAO", 0.0}});
    // A line of a data sheet holds no charges of its own, whatever its columns hold.
    QSqlRecord daFolha = manualComEncargos;
    daFolha.setValue(QStringLiteral("TIPO_SELECAO"), QStringLiteral("M"));
    const Caso casos[] = {
        {"proposta com encargos: 0 e 0 %", proposta(0.02, 0.03, 0.0, 0.0, 0.03), daSelecao, RegraPreco::Planilha, oito,
         false, false},
        {"proposta registrada: cinco zeros, os padroes", proposta(0.0, 0.0, 0.0, 0.0, 0.0), daSelecao,
         RegraPreco::Planilha, padrao, false, true},
        {"proposta sem encargos: vazios, os padroes", proposta(nulo, nulo, nulo, nulo, nulo), daSelecao,
         RegraPreco::Planilha, padrao, false, true},
        {"linha manual sem encargos: os da proposta, regra do editor", proposta(0.02, 0.03, 0.0, 0.0, 0.03),
         manualSemEncargos, RegraPreco::Editor, oito, false, false},
        {"linha manual com encargos: os seus, 0 e 0 %", proposta(0.0, 0.0, 0.0, 0.0, 0.0), manualComEncargos,
         RegraPreco::Editor, {Decimal(), Decimal(), dec("0.01"), Decimal(), Decimal()}, true, false},
        {"linha da folha de dados: os da proposta", proposta(0.02, 0.03, 0.0, 0.0, 0.03), daFolha,
         RegraPreco::Planilha, oito, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const EncargosLinha e = encargosDaLinha(c.linha, encargosDaProposta(c.proposta, QStringLiteral("X / 0")),
                                                QStringLiteral("X / 0 / 1"));
        EXPECT_EQ(e.regra, c.regra);
        EXPECT_EQ(e.percentuais, c.esperado);
        EXPECT_EQ(e.proprios, c.proprios);
        EXPECT_EQ(e.padrao, c.padrao);
    }
    // A damaged charge is named, not read as 0.
    EXPECT_THROW(encargosDaProposta(proposta(0.01, QStringLiteral("abc"), 0.0, 0.0, 0.0), QStringLiteral("X / 0")),
                 db::DataError);
    EXPECT_THROW(encargosDaProposta(proposta(0.01, 1.5, 0.0, 0.0, 0.0), QStringLiteral("X / 0")), db::DataError);
}

// The two rules on the same rows: the sheet's takes packing, freight and financial charges off the
// supervision and cuts the total to units; the editor's takes every charge on the whole sub-total.
TEST(EncargosDaLinha, AsDuasRegrasSobreAsMesmasLinhas)
{
    ItemPreco bomba;
    bomba.chave = QStringLiteral("BOMBA");
    bomba.quantidade = 2;
    bomba.preco = dec("1000.50");
    bomba.fator = 1;
    ItemPreco supervisao;
    supervisao.chave = QStringLiteral("SUPMONTAGEM");
    supervisao.quantidade = 1;
    supervisao.preco = 500;
    supervisao.fator = 1;
    EncargosLinha e;
    e.percentuais = {dec("0.02"), dec("0.03"), Decimal(), Decimal(), dec("0.03")};
    const PrecoCalculado planilha = calculaPreco({bomba, supervisao}, e, Decimal(), 2, false);
    // 2001 x 1,08 + 500 x 1,03 = 2161,08 + 515 = 2676,08, cut to 2676.
    EXPECT_EQ(planilha.total, Decimal(2676));
    EXPECT_EQ(planilha.porBomba, Decimal(1338));
    EXPECT_EQ(fatorEncargos(e, QStringLiteral("SUPMONTAGEM")), dec("1.03"));
    e.regra = RegraPreco::Editor;
    const PrecoCalculado editor = calculaPreco({bomba, supervisao}, e, Decimal(), 2, false);
    // 2501 x 1,08 = 2701,08, not cut.
    EXPECT_EQ(editor.total, dec("2701.08"));
    EXPECT_EQ(editor.porBomba, dec("1350.54"));
    EXPECT_EQ(fatorEncargos(e, QStringLiteral("SUPMONTAGEM")), dec("1.08"));
    // Under the editor's rule the packing, the kit and a submersible set's motor count too.
    const auto linha = [](const char* familia, const char* chave, const QVariant& preco = 0.0, const char* ca1 = "",
                          const char* ca6 = "") {
        return registro({{"TIPO_DATASHEET", QString::fromLatin1(familia)},
                         {"ACESSORIO_PARA_BOMBA", QString::fromLatin1(chave)},
                         {"VALOR_UNITARIO", preco},
                         {"CA1", QString::fromLatin1(ca1)},
                         {"CA6", QString::fromLatin1(ca6)}});
    };
    for (const char* chave : {"GAXETA", "KIT"})
        EXPECT_TRUE(contaNaLinha(RegraPreco::Editor, QStringLiteral("H"), linha("H", chave)));
    EXPECT_TRUE(contaNaLinha(RegraPreco::Editor, QStringLiteral("B"), linha("B", "MOTOR")));
    EXPECT_FALSE(contaNaLinha(RegraPreco::Planilha, QStringLiteral("H"), linha("H", "GAXETA")));
    EXPECT_FALSE(contaNaLinha(RegraPreco::Planilha, QStringLiteral("B"), linha("B", "MOTOR")));
    // A row without a price, or of another family letter, under either rule.
    for (const RegraPreco r : {RegraPreco::Planilha, RegraPreco::Editor}) {
        EXPECT_FALSE(contaNaLinha(r, QStringLiteral("H"), linha("H", "BASE", QVariant())));
        EXPECT_FALSE(contaNaLinha(r, QStringLiteral("H"), linha("E", "BASE")));
        // What the client supplies, whatever price a row of it holds.
        EXPECT_FALSE(contaNaLinha(r, QStringLiteral("H"), linha("H", "MANOMETRO", 185.0, "CLIENTE")));
        EXPECT_FALSE(contaNaLinha(r, QStringLiteral("H"), linha("H", "ACIONADOR", 1.0, "200M", "MOTOR CLIENTE")));
        EXPECT_TRUE(contaNaLinha(r, QStringLiteral("H"), linha("H", "MANOMETRO", 185.0, "WQB")));
    }
}

// A line's total is kept to the cent on every road, half away from zero: the editor's charges on
// the whole sub-total leave fractions of a cent (101,40 x 1,075 = 109,005 is 109,01).
TEST(EncargosDaLinha, TotalDaLinhaAoCentavo)
{
    ItemPreco bomba;
    bomba.chave = QStringLiteral("BOMBA");
    bomba.quantidade = 1;
    bomba.preco = dec("101.40");
    bomba.fator = 1;
    EncargosLinha e;
    e.regra = RegraPreco::Editor;
    e.percentuais = {dec("0.03"), dec("0.02"), dec("0.025"), Decimal(), Decimal()};
    EXPECT_EQ(calculaPreco({bomba}, e, Decimal(), 1, false).total, dec("109.01"));
    // A rounding value typed with fractions of a cent, under the sheet's rule.
    e.regra = RegraPreco::Planilha;
    EXPECT_EQ(calculaPreco({bomba}, e, dec("0.005"), 1, false).total, dec("109.01"));
    EXPECT_EQ(totalAoCentavo(dec("11929.575")), dec("11929.58"));
    EXPECT_EQ(totalAoCentavo(dec("-0.005")), dec("-0.01"));
}

namespace {

class PrecoDaLinha : public teste::TesteComBanco {
protected:
    documentos::ChaveProposta chave;
    std::vector<teste::LinhaManualDeTeste> manuais;

    // The manual lines' proposal with 8 % of charges and no financial charge (stored 0), and one
    // line of each editor with a one-page sheet priced on its editor: every row in use at a price
    // of its own, the horizontal line's packing 150, and a supervision where the editor has one.
    void preenche() override
    {
        chave = teste::propostaDasLinhasManuais(d());
        db::exec(d(),
                 QStringLiteral("UPDATE PROPOSTA SET PERCENTO_EMBALAGEM = 0.02, PERCENTO_FRETE = 0.03, "
                                "PERCENTO_ENCARGOS_FINAN = 0, PERCENTO_OUTROS = 0, PERCENTO_COMISSAO = 0.03 "
                                "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                 {chave.numero, chave.versao});
        manuais = teste::gravaLinhasManuais(d(), chave, [](QChar letra, manual::EstadoLinha& e) {
            for (int i = 0; i < e.planilha.n(); ++i)
                if (!e.planilha.itens[size_t(i)].quantidade.ehZero())
                    e.planilha.itens[size_t(i)].valor = Decimal(1000 + 100 * i);
            if (letra == QLatin1Char('H'))
                e.planilha.itens[7].valor = Decimal(150); // the packing ("GAXETA")
        });
    }

    const teste::LinhaManualDeTeste* linha(QChar letra) const
    {
        for (const teste::LinhaManualDeTeste& l : manuais)
            if (l.letra == letra)
                return &l;
        return nullptr;
    }

    // The line as its editor shows it reopened.
    manual::EstadoLinha reaberta(const teste::LinhaManualDeTeste& l) const
    {
        manual::CabecalhoLinha cab;
        cab.numero = chave.numero;
        cab.versao = chave.versao;
        cab.linha = l.linha;
        manual::aplicaItem(cab, manual::leItem(d(), chave.numero, chave.versao, l.linha));
        manual::completaLetras(d(), cab);
        return manual::familia(l.letra)->carrega(d(), cab);
    }
};

} // namespace

TEST_P(PrecoDaLinha, LinhaManualTemUmPrecoNaPlanilhaNoEditorENoFax)
{
    if (!d().isValid())
        return;
    ASSERT_EQ(manuais.size(), size_t(teste::kEditoresComFolha.size()));
    PlanilhaPrecos p = montaPlanilha(d(), kAdministrador, chave.numero, chave.versao);
    for (const teste::LinhaManualDeTeste& l : manuais) {
        SCOPED_TRACE(QString(l.letra).toStdString());
        const int f = p.folhaDaLinha(l.linha);
        ASSERT_GE(f, 0);
        // The sheet prices the line as its editor did: its own 8 %, every row it priced.
        const EncargosLinha e = p.encargosDaFolha(f);
        EXPECT_EQ(e.regra, RegraPreco::Editor);
        EXPECT_TRUE(e.proprios);
        EXPECT_EQ(fatorEncargos(e, QStringLiteral("BOMBA")), dec("1.08"));
        EXPECT_EQ(p.totais(f).total, guardado(d(), chave.numero, l.linha));
        EXPECT_EQ(p.totais(f).total, reaberta(l).planilha.total());
    }
    const int h = p.folhaDaLinha(linha(QLatin1Char('H'))->linha);
    const std::vector<ItemPreco>& itens = p.folhas[size_t(h)].itens;
    const auto gaxeta = std::find_if(itens.begin(), itens.end(), [](const ItemPreco& i) { return i.chave == QLatin1String("GAXETA"); });
    ASSERT_NE(gaxeta, itens.end());
    EXPECT_EQ(gaxeta->preco, Decimal(150));
    // Its charges are its own, edited on its own sheet, and the sheet says so.
    const std::vector<LinhaGrade> grade = gradeFolha(p, h);
    const size_t embalagem = itens.size() + 1;
    EXPECT_EQ(grade[embalagem][1].texto, QStringLiteral("Embalagem (do item)"));
    EXPECT_EQ(grade[embalagem][2].texto, QStringLiteral("2,0%"));
    EXPECT_TRUE(grade[embalagem][2].editavel);

    // The motor the borehole and engine-driven editors price with the set has no price of its own:
    // no sheet offers it one (the editor could not count it), and a row stored at 0 before gets
    // none.
    const std::pair<QChar, const char*> comOConjunto[] = {{QLatin1Char('S'), "MOTOR"}, {QLatin1Char('E'), "ACIONADOR"}};
    for (const auto& [letra, tipoDoMotor] : comOConjunto) {
        const char* tipo = tipoDoMotor;
        SCOPED_TRACE(tipo);
        const int item = linha(letra)->linha;
        const char* sql = "SELECT VALOR_UNITARIO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                          "AND LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?";
        const QVariantList k{chave.numero, chave.versao, item, QLatin1String(tipo)};
        ASSERT_EQ(teste::conta(d(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                                    "AND LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                               k),
                  1);
        EXPECT_TRUE(db::scalar(d(), QString::fromLatin1(sql), k).isNull());
        const std::vector<ItemPreco>& doItem = p.folhas[size_t(p.folhaDaLinha(item))].itens;
        EXPECT_TRUE(std::none_of(doItem.begin(), doItem.end(), [&](const ItemPreco& i) { return i.chave == QLatin1String(tipo); }));
        db::exec(d(),
                 "UPDATE ACESSORIO_LIN_PROPOSTA SET VALOR_UNITARIO = 0 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                 "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                 k);
        QSqlDatabase banco = d();
        db::migracao21PrecoComOConjunto(banco, {});
        EXPECT_TRUE(db::scalar(d(), QString::fromLatin1(sql), k).isNull());
    }

    // "Gravar" on sheets nobody changed writes nothing.
    const QStringList antes = tudoDaProposta(d(), chave.numero);
    EXPECT_FALSE(gravaPlanilha(d(), kAdministrador, p));
    EXPECT_EQ(tudoDaProposta(d(), chave.numero), antes);

    // The packing typed again on the sheet: the line's price changes by it with the line's charges,
    // and the editor reopened shows what the sheet wrote.
    const Decimal antesH = guardado(d(), chave.numero, linha(QLatin1Char('H'))->linha);
    const int g = int(gaxeta - itens.begin());
    ASSERT_FALSE(editaCelula(p, h, g, 2, QStringLiteral("200,00")));
    EXPECT_TRUE(gravaPlanilha(d(), kAdministrador, p));
    const Decimal depoisH = guardado(d(), chave.numero, linha(QLatin1Char('H'))->linha);
    EXPECT_EQ(depoisH - antesH, Decimal(50) * Decimal::deInteiro(gaxeta->quantidade) * dec("1.08"));
    EXPECT_EQ(reaberta(*linha(QLatin1Char('H'))).planilha.total(), depoisH);
    // The proposal's charges are left as they are, 0 included.
    EXPECT_DOUBLE_EQ(db::scalar(d(), "SELECT PERCENTO_ENCARGOS_FINAN FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                                {chave.numero, chave.versao})
                         .toDouble(),
                     0.0);

    // The supervision printed apart is on the charges the line was priced with.
    for (const QChar letra : {QLatin1Char('B'), QLatin1Char('S')}) {
        SCOPED_TRACE(QString(letra).toStdString());
        const teste::LinhaManualDeTeste* l = linha(letra);
        ASSERT_TRUE(l);
        const auto registroLinha = db::first(d(),
                                             "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                             "LINHA_PROPOSTA = ?",
                                             {chave.numero, chave.versao, l->linha});
        const auto registroProposta =
            db::first(d(), "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?", {chave.numero, chave.versao});
        const auto sup = db::first(d(),
                                   "SELECT QUANTIDADE, VALOR_UNITARIO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                   "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'SUPMONTAGEM'",
                                   {chave.numero, chave.versao, l->linha});
        ASSERT_TRUE(sup);
        const Decimal supervisao = *Decimal::deDouble(sup->value(0).toDouble() * sup->value(1).toDouble()) * dec("1.08");
        ASSERT_FALSE(supervisao.ehZero());
        const documentos::fax::PrecosFax fax =
            documentos::fax::precosDaLinha(d(), chave, *registroLinha, registroProposta, letra == QLatin1Char('S') ? "S" : "B", false);
        EXPECT_EQ(fax.supervisao, supervisao);
        ASSERT_TRUE(fax.unitario);
        EXPECT_EQ((*fax.unitario * Decimal::deInteiro(fax.bombas) + fax.supervisao).arredonda(2),
                  guardado(d(), chave.numero, l->linha).arredonda(2));
    }
}

// A price typed on the sheet that the next scope save replaces with the catalogue's, and a spare
// part priced 0: the line's stored price is what the sheet writes for its rows now, charges
// included, and the proposal's total follows.
TEST_P(PrecoDaLinha, GravacaoQueMudaUmaLinhaPrecificadaRefazOPrecoDaLinha)
{
    if (!d().isValid())
        return;
    const QString numero = QStringLiteral("612SE00014");
    const QString versao = QStringLiteral("0");
    PlanilhaPrecos p = montaPlanilha(d(), kAdministrador, numero, versao);
    const int f = p.folhaDaLinha(1);
    ASSERT_GE(f, 0);
    const auto& itens = p.folhas[size_t(f)].itens;
    const auto base = std::find_if(itens.begin(), itens.end(), [](const ItemPreco& i) { return i.chave == QLatin1String("BASE"); });
    ASSERT_NE(base, itens.end());
    ASSERT_FALSE(editaCelula(p, f, int(base - itens.begin()), 2, QStringLiteral("1.200,00")));
    ASSERT_TRUE(gravaPlanilha(d(), kAdministrador, p));
    const Decimal comDigitado = guardado(d(), numero, 1);

    // The scope of the line saved untouched: the catalogue's price takes the typed one's place.
    const escopo::Carga c = escopo::carregaLinha(d(), kAdministrador, numero, versao, 1);
    ASSERT_EQ(c.resultado, escopo::ResultadoCarga::Carregada);
    escopo::grava(d(), kAdministrador, c.estado);
    const PlanilhaPrecos depois = montaPlanilha(d(), kAdministrador, numero, versao);
    const int fd = depois.folhaDaLinha(1);
    EXPECT_NE(depois.totais(fd).total, comDigitado);
    EXPECT_EQ(guardado(d(), numero, 1), depois.totais(fd).total);
    EXPECT_EQ(guardado(d(), numero, 1, "VALOR_UNIT_LIN_PROPOSTA"), depois.totais(fd).porBomba);

    // A spare part priced 0 on the spare-parts line: its price stays what the sheet writes for its
    // parts, with the charges.
    const Decimal pecas = guardado(d(), numero, 7);
    propostas::NovaPeca n;
    n.chave = {numero, versao};
    n.linha = 7;
    n.tipo = propostas::TipoLinha::Basica;
    n.modelo = QStringLiteral("WQB-ETA");
    n.tamanho = QStringLiteral("65-200");
    n.codigoZn = QStringLiteral("ZN-TESTE");
    n.descricao = QStringLiteral("ANEL DE TESTE");
    n.quantidade = QStringLiteral("1");
    n.valor = QStringLiteral("0");
    propostas::adicionaPeca(d(), kAdministrador, n);
    EXPECT_EQ(guardado(d(), numero, 7), pecas);
    const PlanilhaPrecos comPeca = montaPlanilha(d(), kAdministrador, numero, versao);
    EXPECT_EQ(guardado(d(), numero, 7), comPeca.totais(comPeca.folhaDaLinha(7)).total);
    // An untouched sheet of what those saves wrote writes nothing.
    PlanilhaPrecos intocada = comPeca;
    EXPECT_FALSE(gravaPlanilha(d(), kAdministrador, intocada));

    // The line's scope deleted: the rows its price came from are gone, and so is its price, out of
    // the proposal's total too.
    const double totalAntes =
        db::scalar(d(), "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                   {numero, versao})
            .toDouble();
    const Decimal daLinha = guardado(d(), numero, 1);
    ASSERT_FALSE(daLinha.ehZero());
    escopo::exclui(d(), kAdministrador, {numero, versao, 1, QStringLiteral("H")}, escopo::leLidoDaLinha(d(), {numero, versao, 1, QStringLiteral("H")}));
    EXPECT_EQ(guardado(d(), numero, 1), Decimal());
    EXPECT_EQ(guardado(d(), numero, 1, "VALOR_UNIT_LIN_PROPOSTA"), Decimal());
    EXPECT_NEAR(db::scalar(d(), "SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                           {numero, versao})
                    .toDouble(),
                totalAntes - daLinha.paraDouble(), 0.005);
}

INSTANTIATE_TEST_SUITE_P(Bancos, PrecoDaLinha, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
