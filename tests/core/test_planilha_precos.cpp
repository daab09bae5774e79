// The price build-up of a proposal: the figures of a sheet, the rows it reads (and passes over),
// the summary, typed numbers, factors, the partial print, and the write-back in one transaction;
// on SQLite and (when configured) on PostgreSQL.
#include "db/Sql.h"
#include "pricing/PlanilhaPrecos.h"
#include "proposals/Linhas.h"
#include "proposals/Projeto.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/OutraConexao.h"
#include "support/TesteBanco.h"
#include "support/Traducoes.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace vortiga;
using namespace vortiga::precos;
using teste::BancoTeste;

namespace {

const QString kNum = QStringLiteral("510SE09001");
const QString kVer = QStringLiteral("0");

Decimal dec(const char* t)
{
    return *Decimal::deTexto(QString::fromLatin1(t));
}

ItemPreco item(const char* chave, qint64 qtd, const char* preco, const char* fator = "1", const char* desconto = "0")
{
    ItemPreco i;
    i.chave = QString::fromLatin1(chave);
    i.descricao = i.chave;
    i.quantidade = qtd;
    i.preco = dec(preco);
    i.fator = dec(fator);
    i.desconto = dec(desconto);
    return i;
}

FolhaPrecos folha(int linha, std::vector<ItemPreco> itens, int bombas = 1, const char* tipoLinha = "B")
{
    FolhaPrecos f;
    f.linha = linha;
    f.tipoDatasheet = QStringLiteral("H");
    f.tipoLinha = QString::fromLatin1(tipoLinha);
    f.qtdBombas = bombas;
    f.itens = std::move(itens);
    f.comPrecos = true;
    return f;
}

PlanilhaPrecos planilha(std::vector<FolhaPrecos> folhas, Percentuais pc = percentuaisPadrao())
{
    PlanilhaPrecos p;
    p.numero = kNum;
    p.versao = kVer;
    p.percentuais = pc;
    p.folhas = std::move(folhas);
    return p;
}

// What an item sheet shows adds up: each item row's shown total is its shown price after factor and
// discount times its quantity, and the item rows' shown totals add up to the shown sub-total to the
// cent. The failures, each naming its row; empty when it adds up.
QStringList somaMostrada(const PlanilhaPrecos& p, int folha)
{
    QStringList falhas;
    const auto g = gradeFolha(p, folha);
    const FolhaPrecos& f = p.folhas[size_t(folha)];
    const auto valor = [](const QString& t) { return t.trimmed().isEmpty() ? Decimal() : *Decimal::dePtBr(t.trimmed()); };
    Decimal soma;
    for (size_t r = 0; r < f.itens.size(); ++r) {
        const Decimal unitario = valor(g[r][5].texto), total = valor(g[r][6].texto);
        if (Decimal::deInteiro(f.itens[r].quantidade) * unitario != total)
            falhas << QStringLiteral("%1 row %2: %3 x %4 shown as %5")
                          .arg(f.nome())
                          .arg(r + 1)
                          .arg(g[r][5].texto.trimmed(), g[r][0].texto, g[r][6].texto.trimmed());
        soma += total;
    }
    const QString subTotal = g[f.itens.size()][6].texto.trimmed();
    if (soma.arredonda(2) != valor(subTotal))
        falhas << QStringLiteral("%1: the rows add up to %2, the sub-total shows %3").arg(f.nome(), soma.texto(6), subTotal);
    return falhas;
}

// --- database helpers ---

void insereProposta(const QSqlDatabase& d, const QString& status = QStringLiteral("RE"), double frete = 0,
                    double embalagem = 0)
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, COD_ORCAMENTISTA, MOEDA, "
             "QUANTIDADE_ITENS, UF_PROJETO, PERCENTO_EMBALAGEM, PERCENTO_FRETE, PERCENTO_ENCARGOS_FINAN, PERCENTO_OUTROS, "
             "PERCENTO_COMISSAO) VALUES (?, ?, ?, '101', '1011', 'R$', 3, 'SP', ?, ?, 0, 0, 0)",
             {kNum, kVer, status, embalagem, frete});
}

void insereLinha(const QSqlDatabase& d, int linha, int bombas, const char* tipoDatasheet = "H", const char* tipoLinha = "B",
                 const QVariant& ref = QVariant(QMetaType(QMetaType::Int)), const char* vinculo = "")
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_LINHA_PROPOSTA, "
             "QTD_BOMBAS, LINHA_REF_ALTERN, LINHA_VINCULO, MODELO, TAMANHO, TAG, TIPO_SELECAO) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'WQB-ETA', '65-200', 'B-1', 'A')",
             {kNum, kVer, linha, QString::fromLatin1(tipoDatasheet), QString::fromLatin1(tipoLinha), bombas, ref,
              QString::fromLatin1(vinculo)});
}

void insereAces(const QSqlDatabase& d, int linha, const char* chave, double qtd, const QVariant& preco,
                const char* tipo = "H", double fator = 1, double desconto = 0)
{
    db::exec(d,
             "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
             "ACESSORIO_PARA_BOMBA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, FATOR, PERC_DESCONTO) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {kNum, kVer, linha, QString::fromLatin1(tipo), QString::fromUtf8(chave),
              QStringLiteral("desc ") + QString::fromUtf8(chave), qtd, preco, fator, desconto});
}

void inserePeca(const QSqlDatabase& d, int linha, int seq, int qtd, double preco)
{
    db::exec(d,
             "INSERT INTO SOBRESSALENTES (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, SEQUENCIA, "
             "DESCRICAO, QUANTIDADE, VALOR_UNITARIO, FATOR, PERC_DESCONTO) VALUES (?, ?, ?, 'P', ?, ?, ?, ?, 1, 0)",
             {kNum, kVer, linha, seq, QStringLiteral("peça %1").arg(seq), qtd, preco});
}

std::optional<QSqlRecord> linhaProposta(const QSqlDatabase& d, int linha)
{
    return db::first(d, "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                     {kNum, kVer, linha});
}

std::optional<QSqlRecord> aces(const QSqlDatabase& d, int linha, const char* chave)
{
    return db::first(d,
                     "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                     "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                     {kNum, kVer, linha, QString::fromLatin1(chave)});
}

double num(const std::optional<QSqlRecord>& r, const char* coluna)
{
    return r ? r->value(QLatin1String(coluna)).toDouble() : -1;
}

// A snapshot of every row the write-back may touch.
QString retrato(const QSqlDatabase& d)
{
    QString s;
    for (const char* sql : {"SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? ORDER BY VERSAO_PROPOSTA",
                            "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? ORDER BY LINHA_PROPOSTA",
                            "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? ORDER BY LINHA_PROPOSTA, "
                            "ACESSORIO_PARA_BOMBA",
                            "SELECT * FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ? ORDER BY LINHA_PROPOSTA, SEQUENCIA"}) {
        QSqlQuery q = db::exec(d, QString::fromLatin1(sql), {kNum});
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                s += q.value(i).toString() + QLatin1Char('|');
    }
    return s;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Figures of a sheet (no database).

TEST(PlanilhaPrecos, SupervisaoForaDaBaseDeTresEncargos)
{
    // 10000 of pumps and 1000 of supervision, default charges.
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 2, "5000"), item("SUPMONTAGEM", 1, "1000")}, 2)});
    const TotaisFolha t = p.totais(0);
    EXPECT_EQ(t.subTotal, Decimal(11000));
    EXPECT_EQ(t.encargos[0], Decimal(100));
    EXPECT_EQ(t.encargos[1], Decimal(200));
    EXPECT_EQ(t.encargos[2], Decimal(250));
    EXPECT_EQ(t.encargos[3], Decimal(0));
    EXPECT_EQ(t.encargos[4], Decimal(0));
    EXPECT_EQ(t.total, Decimal(11550));
    EXPECT_EQ(t.precoUnitario, Decimal(5775));
    // Others and commission are taken on the whole sub-total.
    p.percentuais[3] = dec("0.1");
    p.percentuais[4] = dec("0.01");
    EXPECT_EQ(p.totais(0).encargos[3], Decimal(1100));
    EXPECT_EQ(p.totais(0).encargos[4], Decimal(110));
}

TEST(PlanilhaPrecos, FormulasPorCaso)
{
    struct Caso {
        const char* nome;
        qint64 qtd;
        const char *preco, *fator, *desconto;
        int bombas;
        const char* arredondamento;
        const char *total, *unitario;
    };
    const Percentuais zero{};
    const Caso casos[] = {
        {"100 x 1,15 sem encargos", 1, "100", "1.15", "0", 1, "0", "115", "115"},
        {"desconto de 5 %", 2, "1000", "1.2", "0.05", 2, "0", "2280", "1140"},
        {"TRUNC antes do arredondamento", 3, "33.335", "1", "0", 3, "0.5", "100.5", "33"},
        {"sem bombas: TRUNC da soma", 1, "999.99", "1", "0", 0, "7", "1006.00", "999"},
        {"tres bombas", 1, "1000", "1", "0", 3, "2", "1002", "334"},
    };
    for (const Caso& c : casos) {
        ItemPreco i = item("ACIONADOR", c.qtd, c.preco, c.fator, c.desconto);
        FolhaPrecos f = folha(1, {i}, c.bombas);
        f.arredondamento = dec(c.arredondamento);
        PlanilhaPrecos p = planilha({f}, zero);
        EXPECT_EQ(p.totais(0).total, dec(c.total)) << c.nome;
        EXPECT_EQ(p.totais(0).precoUnitario, dec(c.unitario)) << c.nome;
    }
}

TEST(PlanilhaPrecos, LinhasDaFolhaComDoisItens)
{
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 1, "100"), item("MOTOR", 1, "50")})});
    const auto g = gradeFolha(p, 0);
    ASSERT_EQ(g.size(), 10u);
    EXPECT_EQ(p.folhas[0].ultimaLinha(), 10);
    EXPECT_EQ(g[2][1].texto, "Sub-Total");  // row 3
    EXPECT_EQ(g[3][1].texto, "Embalagem");  // rows 4 to 8
    EXPECT_EQ(g[7][1].texto, "Comissão");
    EXPECT_EQ(g[8][1].texto, "Valor para Arredondamento"); // row 9
    EXPECT_EQ(g[9][1].texto, "Total do Item 1");            // row 10
    EXPECT_EQ(g[2][1].estilo, Estilo::Negrito);
    EXPECT_EQ(g[8][1].estilo, Estilo::Italico);
    EXPECT_EQ(g[9][6].estilo, Estilo::Total);
    EXPECT_EQ(g[0][2].texto, " 100,00");
    EXPECT_EQ(g[3][2].texto, "1,0%");
    EXPECT_EQ(g[5][2].texto, "2,5%");
    EXPECT_EQ(g[0][3].texto, "1,0");
}

// A row's price after factor and discount with more decimals than the cents (221,15 less 5 % is
// 210,0925): the row shows the decimals its total uses, so that its price times its quantity is its
// total and the rows add up to the sub-total shown (never 210,09 x 2 shown as 420,19, the rows adding
// up to a cent more than the sub-total). The figures computed and stored stay as they are.
TEST(PlanilhaPrecos, LinhasMostradasSomamOSubTotal)
{
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 2, "221.15", "1", "0.05"), item("MOTOR", 3, "100.005"),
                                           item("LUVA ELASTICA", 1, "80.10", "1.1")})});
    const auto g = gradeFolha(p, 0);
    EXPECT_EQ(g[0][5].texto, " 210,0925");
    EXPECT_EQ(g[0][6].texto, " 420,185");
    EXPECT_EQ(g[1][5].texto, " 100,005");
    EXPECT_EQ(g[1][6].texto, " 300,015");
    EXPECT_EQ(g[2][5].texto, " 88,11");
    EXPECT_EQ(g[2][6].texto, " 88,11");
    EXPECT_EQ(p.totais(0).subTotal, dec("808.31"));
    EXPECT_EQ(g[3][6].texto, " 808,31");
    EXPECT_TRUE(somaMostrada(p, 0).isEmpty()) << somaMostrada(p, 0).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(formataValorCalculado(dec("420.189")), " 420,189");
    EXPECT_EQ(formataValorCalculado(dec("-1234.5")), "-1.234,50");
    EXPECT_EQ(formataValorCalculado(dec("0.000001")), " 0,000001");
    EXPECT_EQ(formataValorCalculado(Decimal()), "");
}

TEST(PlanilhaPrecos, Formatos)
{
    EXPECT_EQ(formataValor(dec("11550")), " 11.550,00");
    EXPECT_EQ(formataValor(dec("-1234567.891")), "-1.234.567,89");
    EXPECT_EQ(formataValor(Decimal()), "");
    EXPECT_EQ(formataFator(dec("1.2")), "1,2");
    EXPECT_EQ(formataFator(dec("1.23456")), "1,2346");
    EXPECT_EQ(formataPercentual(dec("0.05")), "5,0%");
    EXPECT_EQ(formataPercentual(dec("0.1234")), "12,34%");
    EXPECT_EQ(formataQuantidade(0), "");
    EXPECT_EQ(formataQuantidade(12), "12");
}

TEST(PlanilhaPrecos, ResumoSomaBasicasEAlternativas)
{
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 1, "100")}), folha(2, {item("BOMBA", 1, "200")}, 1, "A"),
                                 folha(3, {item("BOMBA", 1, "300")})},
                                Percentuais{});
    p.folhas[1].linhaRefAltern = QStringLiteral("1");
    EXPECT_EQ(p.totalBasico(), Decimal(400));
    EXPECT_EQ(p.totalAlternativo(), Decimal(200));
    const auto g = gradeResumo(p);
    ASSERT_EQ(g.size(), 5u);
    EXPECT_EQ(g[1][0].texto, "Total do Item 2 (Alternativa do item 1)");
    EXPECT_EQ(g[3][0].texto, "Total da Proposta");
    EXPECT_EQ(g[3][1].texto, " 400,00");
    EXPECT_EQ(g[4][0].texto, "Total da Proposta Alternativa");
    EXPECT_EQ(g[4][1].texto, " 200,00");
}

TEST(PlanilhaPrecos, AplicaFatoresConfereOsDoisCamposAntes)
{
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 1, "100"), item("MOTOR", 1, "50", "0")})});
    EXPECT_TRUE(aplicaFatores(p, "1,2", "x").has_value());
    EXPECT_TRUE(aplicaFatores(p, "abc", "5").has_value());
    // The discount is typed in percent, as the sheet shows it: more than 100 is refused.
    EXPECT_TRUE(aplicaFatores(p, "1,2", "150").has_value());
    EXPECT_TRUE(aplicaFatores(p, "1,2", "-1").has_value());
    // A factor multiplies the prices: one that is not greater than 0 is refused, naming the field.
    for (const char* fator : {"0", "0,0", "-1", "-0,5", ""}) {
        const std::optional<Mensagem> m = aplicaFatores(p, QString::fromLatin1(fator), "5");
        ASSERT_TRUE(m.has_value()) << fator;
        EXPECT_TRUE(m->texto().contains("\"Fator\"")) << m->texto().toStdString();
        EXPECT_TRUE(m->texto().contains("maiores que zero")) << m->texto().toStdString();
    }
    EXPECT_EQ(p.folhas[0].itens[0].fator, Decimal(1));
    EXPECT_EQ(p.folhas[0].itens[0].desconto, Decimal(0));
    EXPECT_FALSE(aplicaFatores(p, "1,2", "5").has_value());
    EXPECT_EQ(p.folhas[0].itens[0].fator, dec("1.2"));
    EXPECT_EQ(p.folhas[0].itens[0].desconto, dec("0.05"));
    EXPECT_EQ(gradeFolha(p, 0)[0][4].texto, "5,0%");
    EXPECT_EQ(p.folhas[0].itens[0].valorComDesconto(), dec("114"));
    EXPECT_EQ(p.folhas[0].itens[1].fator, Decimal(0)); // a row without factor keeps it
}

TEST(PlanilhaPrecos, TotaisGrandesDemaisSaoRecusadosSemMudarNada)
{
    // 2 000 000 000 pumps at 10 000 each would wrap round a 64-bit total: refused, the sheet kept.
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 1, "10000")})});
    EXPECT_TRUE(editaCelula(p, 0, 0, 0, "2000000000").has_value());
    EXPECT_EQ(p.folhas[0].itens[0].quantidade, 1);
    EXPECT_TRUE(aplicaFatores(p, "9999999999", "0").has_value());
    EXPECT_EQ(p.folhas[0].itens[0].fator, Decimal(1));
    EXPECT_EQ(p.totais(0).subTotal, Decimal(10000));
}

// A row's description the user typed as a sentence ("Placa de identificação em aço inox") is named in
// the sheet's language as a form shows a stored value (by the row of its capitals), in its cell and
// in the notice of the rows without a price; the description kept is the one stored.
TEST(PlanilhaPrecos, DescricaoDigitadaNoIdiomaDaPlanilha)
{
    ItemPreco placa = item("OUTROS1", 1, "0");
    placa.descricao = QStringLiteral("Placa de identificação em aço inox");
    const PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 1, "100"), placa})});
    const auto dic = Dicionario::doPrograma();
    const struct {
        quint8 idioma;
        const char* nome;
    } casos[] = {{Espanhol, "PLACA DE IDENTIFICACIÓN EN ACERO INOXIDABLE"}, {Ingles, "STAINLESS STEEL NAMEPLATE"}};
    for (const auto& c : casos) {
        const Tradutor tr = [&](const QString& t) { return dic->traduz(t, c.idioma); };
        const std::vector<LinhaGrade> g = gradeFolha(p, 0, tr);
        EXPECT_EQ(g.at(1).at(1).texto.toStdString(), c.nome);
        const std::optional<Mensagem> aviso = avisoSemPreco(p, tr);
        ASSERT_TRUE(aviso.has_value());
        EXPECT_TRUE(aviso->texto(tr).contains(QString::fromUtf8(c.nome))) << aviso->texto(tr).toStdString();
    }
    EXPECT_EQ(p.folhas[0].itens[1].descricao, QStringLiteral("Placa de identificação em aço inox"));
}

// A price or rounding value too large is refused naming the limit the sheet takes, as the weight
// field names its own, not as "no number"; so is one whose totals would pass it.
TEST(PlanilhaPrecos, ValorGrandeDemaisDizOLimite)
{
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 1, "100")})});
    // The typed number written as the limit is; one beyond every amount the program holds as typed.
    for (const auto& [texto, citado] : {std::pair{"1000000000000", "1.000.000.000.000"},
                                        std::pair{"99999999999999999999999", "99999999999999999999999"}}) {
        SCOPED_TRACE(texto);
        const auto m = editaCelula(p, 0, 0, 2, QString::fromLatin1(texto));
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->texto(), QStringLiteral("\"Vl. Unitário\" aceita valores de -999.999.999.999,99 a "
                                             "999.999.999.999,99: \"%1\" não foi lido.")
                                  .arg(QLatin1String(citado)));
        EXPECT_EQ(p.folhas[0].itens[0].preco, Decimal(100));
        // The rounding cell (row 7, column 6) the same.
        const auto r = editaCelula(p, 0, 7, 6, QString::fromLatin1(texto));
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->texto().contains(QStringLiteral("999.999.999.999,99"))) << r->texto().toStdString();
    }
    // The largest price itself, with the line's charges, would put its total beyond that money.
    const auto m = editaCelula(p, 0, 0, 2, "999.999.999.999,99");
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->texto(), QStringLiteral("\"Vl. Unitário\" não foi aceito: com \"999.999.999.999,99\" um total da "
                                         "planilha passaria do maior valor que o programa guarda, "
                                         "999.999.999.999,99 (de um ou outro sinal)."));
    EXPECT_EQ(p.folhas[0].itens[0].preco, Decimal(100));
    EXPECT_FALSE(editaCelula(p, 0, 0, 2, "900.000.000.000").has_value());
    EXPECT_EQ(editaCelula(p, 0, 0, 2, "mil")->texto(), QStringLiteral("O valor de \"Vl. Unitário\" não é um número: \"mil\"."));
}

// A price takes the cents the sheet shows and prints, no more: "1.200,555" would show 1.200,56 and
// compute another total; it is refused naming the column and its decimals, and nothing changes.
TEST(PlanilhaPrecos, PrecoComMaisCasasQueAsMostradasERecusado)
{
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 2, "100")})}, Percentuais{});
    for (const char* texto : {"1.200,555", "0,001"}) {
        SCOPED_TRACE(texto);
        const auto m = editaCelula(p, 0, 0, 2, QString::fromLatin1(texto));
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->texto(), QStringLiteral("\"Vl. Unitário\" aceita no máximo 2 casas decimais: \"%1\" não foi lido.")
                                  .arg(QLatin1String(texto)));
        EXPECT_EQ(p.folhas[0].itens[0].preco, Decimal(100));
        // The rounding value likewise.
        const auto r = editaCelula(p, 0, 7, 6, QString::fromLatin1(texto));
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->texto().contains(QStringLiteral("2 casas decimais"))) << r->texto().toStdString();
    }
    ASSERT_FALSE(editaCelula(p, 0, 0, 2, "1.200,55"));
    EXPECT_EQ(gradeFolha(p, 0)[0][2].texto.trimmed(), QStringLiteral("1.200,55"));
    EXPECT_EQ(p.totais(0).subTotal, dec("2401.10"));
    // Stored prices with more decimals are shown as stored and never refused: only what is typed is read.
    EXPECT_FALSE(editaCelula(p, 0, 0, 0, "3"));
}

// A line stored beyond the money limit (written before the limit was kept) blames no value typed
// on another line; the write-back names the line beyond the limit and writes nothing.
TEST(PlanilhaPrecos, LinhaGuardadaAlemDoLimiteNaoCulpaOQueSeDigita)
{
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 1, "999999999999.99")}), folha(2, {item("BOMBA", 1, "100")})});
    ASSERT_EQ(figurasAlemDoLimite(p), (std::set<int>{0, -1}));
    EXPECT_FALSE(editaCelula(p, 1, 0, 2, "250")) << "a price typed on another line refused";
    EXPECT_EQ(p.folhas[1].itens[0].preco, Decimal(250));
    const auto m = recusaGravacao(p);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->texto(), QStringLiteral("O total do item 1 passaria do maior valor que o programa guarda, "
                                         "999.999.999.999,99: diminua um preço, uma quantidade ou um fator desse item. "
                                         "Nada foi gravado."));
    // A price that brings the line back within the limit is taken, and the sheets may be written.
    EXPECT_FALSE(editaCelula(p, 0, 0, 2, "800.000.000.000"));
    EXPECT_FALSE(recusaGravacao(p));
    // A value that takes a figure within the limit beyond it is still refused, naming the limit.
    const auto alem = editaCelula(p, 1, 0, 0, "1000000000");
    ASSERT_TRUE(alem.has_value());
    EXPECT_TRUE(alem->texto().contains(QStringLiteral("999.999.999.999,99"))) << alem->texto().toStdString();
}

// A quantity is refused by its own limit, named, or by the money its line's total would pass, named
// too: never as "not a whole number" when it is one.
// In the English interface the sheet reads and shows numbers as English writes them: "2.5" is a
// charge of 2,5 %, "1,200.5" a price; "1,5" is refused naming the cell, never read as 15.
TEST(PlanilhaPrecos, NumerosNoIdiomaDaInterface)
{
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 1, "100")})});
    sessao().Idioma_Sistema = 2;
    EXPECT_FALSE(editaCelula(p, 0, 2, 2, "2.5").has_value());
    EXPECT_FALSE(editaCelula(p, 0, 0, 2, "1,200.5").has_value());
    EXPECT_FALSE(editaCelula(p, 0, 0, 4, "12.5%").has_value());
    const auto recusa = editaCelula(p, 0, 0, 3, "1,5");
    EXPECT_EQ(textoEdicao(p, 0, 0, 2), QStringLiteral("1200.5"));
    EXPECT_EQ(textoEdicao(p, 0, 2, 2), QStringLiteral("2.5"));
    EXPECT_FALSE(aplicaFatores(p, "1.5", "2.5").has_value());
    sessao().Idioma_Sistema = 0;
    EXPECT_EQ(p.encargosDaFolha(0).percentuais[0], dec("0.025"));
    EXPECT_EQ(p.folhas[0].itens[0].preco, dec("1200.5"));
    EXPECT_EQ(p.folhas[0].itens[0].fator, dec("1.5"));
    EXPECT_EQ(p.folhas[0].itens[0].desconto, dec("0.025"));
    ASSERT_TRUE(recusa.has_value());
    EXPECT_TRUE(recusa->texto().contains(QStringLiteral("\"Fator\""))) << recusa->texto().toStdString();
}

TEST(PlanilhaPrecos, QuantidadeAlemDosLimitesDizQualLimite)
{
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 1, "1000")}), folha(2, {item("BOMBA", 1, "10")})});
    const struct {
        const char* texto;
        const char* mensagem; // nullptr: taken
    } casos[] = {
        {"999999999999", "\"Qtde.\" aceita valores de 0 a 2.147.483.647: \"999.999.999.999\" não foi lido."},
        {"2147483647", "\"Qtde.\" não foi aceito: com \"2.147.483.647\" um total da planilha passaria do maior valor "
                       "que o programa guarda, 999.999.999.999,99 (de um ou outro sinal)."},
        {"1,5", "\"Qtde.\" aceita só números inteiros: \"1,5\" não foi lido."},
        {"1.200", nullptr},
        {"900.000.000", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const qint64 antes = p.folhas[0].itens[0].quantidade;
        const auto m = editaCelula(p, 0, 0, 0, QString::fromLatin1(c.texto));
        if (!c.mensagem) {
            EXPECT_FALSE(m.has_value()) << (m ? m->texto().toStdString() : std::string());
            continue;
        }
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->texto(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(p.folhas[0].itens[0].quantidade, antes);
    }
    EXPECT_EQ(p.folhas[0].itens[0].quantidade, 900000000);
    // The proposal's total counts too: two lines each within the limit, together beyond it.
    const auto m = editaCelula(p, 1, 0, 2, "90.000.000.000");
    ASSERT_TRUE(m.has_value());
    EXPECT_TRUE(m->texto().contains(QStringLiteral("999.999.999.999,99"))) << m->texto().toStdString();
    EXPECT_EQ(p.folhas[1].itens[0].preco, Decimal(10));
}

TEST(PlanilhaPrecos, PrecoUnitarioCortaOValorExato)
{
    // 3 x 2,999999 + 0,000002 = 8,999999 for 3 pumps: 2,999999666... cut to units is 2, not the 3
    // of a quotient rounded to the millionth first.
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 3, "2.999999"), item("PINTURA", 1, "0.000002")})});
    p.percentuais = {};
    EXPECT_EQ(p.totais(0).precoUnitario, Decimal(2));
}

TEST(PlanilhaPrecos, EdicaoDeCelulas)
{
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 1, "100")}), folha(2, {item("BOMBA", 1, "100")})});
    struct Caso {
        int folha, linha, coluna;
        const char* texto;
        bool aceito;
    };
    const Caso casos[] = {
        {0, 0, 0, "3", true},  {0, 0, 0, "2,5", false}, {0, 0, 0, "-1", false}, {0, 0, 2, "1.234,5", true},
        {0, 0, 2, "1234,5", true}, {0, 0, 3, "nan", false}, {0, 0, 4, "10%", true}, {0, 0, 5, "1", false},
        {0, 2, 2, "3%", true}, {1, 2, 2, "3%", false}, {0, 7, 6, "-0,5", true}, {0, 1, 1, "x", false},
    };
    for (const Caso& c : casos) {
        const QString antes = textoEdicao(p, c.folha, c.linha, c.coluna);
        const auto m = editaCelula(p, c.folha, c.linha, c.coluna, QString::fromUtf8(c.texto));
        EXPECT_EQ(!m.has_value(), c.aceito) << c.folha << "/" << c.linha << "/" << c.coluna << " " << c.texto;
        if (m) {
            EXPECT_EQ(textoEdicao(p, c.folha, c.linha, c.coluna), antes);
        }
    }
    EXPECT_EQ(p.folhas[0].itens[0].quantidade, 3);
    EXPECT_EQ(p.folhas[0].itens[0].preco, dec("1234.5"));
    EXPECT_EQ(p.folhas[0].itens[0].desconto, dec("0.1"));
    EXPECT_EQ(p.percentuais[0], dec("0.03"));
    EXPECT_EQ(p.folhas[0].arredondamento, dec("-0.5"));
    EXPECT_TRUE(editaCelula(p, 0, 0, 1, QString(256, QLatin1Char('x'))).has_value());
}

TEST(PlanilhaPrecos, NumerosDigitadosNaFormaDaPlanilha)
{
    // What each kind of cell makes of the texts a user types; "-" marks a refusal, "faixa" a
    // percentage outside 0 to 100 or a factor put on every row that is not greater than 0.
    struct Caso {
        const char* texto;
        const char *valor, *percentual, *quantidade, *fatorAplicado;
        const char* fator = nullptr; // when it reads otherwise than a value (which has a limit)
    };
    const Caso casos[] = {
        {"1.500", "1500", "faixa", "1500", "1500"},
        {"1.500,00", "1500", "faixa", "1500", "1500"},
        {"10", "10", "0.1", "10", "10"},
        {"3%", "-", "0.03", "-", "-"},
        {"3 %", "-", "0.03", "-", "-"},
        {"-1", "-1", "faixa", "-", "faixa"},
        {"150", "150", "faixa", "150", "150"},
        {"1,5", "1.5", "0.015", "-", "1.5"},
        // A price takes the cents the sheet shows; a factor any decimals.
        {"0,001", "-", "0.00001", "-", "0.001", "0.001"},
        {"1.200,555", "-", "faixa", "-", "1200.555", "1200.555"},
        {"1.200,55", "1200.55", "faixa", "-", "1200.55"},
        {"0", "0", "0", "0", "faixa"},
        {"2,5%", "-", "0.025", "-", "-"},
        {"100", "100", "1", "100", "100"},
        {"1.5", "-", "-", "-", "-"},
        {"", "0", "0", "0", "faixa"},
        {"%", "-", "-", "-", "-"},
        {"dez", "-", "-", "-", "-"},
        // An amount beyond what the sheet takes, or beyond what a figure holds: beyond the limit.
        {"999.999.999.999,99", "999999999999.99", "faixa", "-", "999999999999.99"},
        // A whole number beyond what a quantity holds is beyond its limit too, never "no number".
        {"1.000.000.000.000", "faixa", "faixa", "faixa", "1000000000000", "1000000000000"},
        {"-1.000.000.000.000", "faixa", "faixa", "-", "faixa", "-1000000000000"},
        {"99999999999999999999999", "faixa", "faixa", "faixa", "faixa", "faixa"},
    };
    auto confere = [](const char* texto, TipoNumero tipo, const char* esperado) {
        const NumeroDigitado n = leNumeroDigitado(QString::fromUtf8(texto), tipo);
        if (qstrcmp(esperado, "-") == 0) {
            EXPECT_FALSE(n.valor.has_value());
            EXPECT_EQ(n.recusa, RecusaNumero::NaoNumero);
        } else if (qstrcmp(esperado, "faixa") == 0) {
            EXPECT_FALSE(n.valor.has_value());
            EXPECT_EQ(n.recusa, RecusaNumero::ForaDaFaixa);
        } else {
            ASSERT_TRUE(n.valor.has_value());
            EXPECT_EQ(*n.valor, dec(esperado));
        }
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        confere(c.texto, TipoNumero::Valor, c.valor);
        confere(c.texto, TipoNumero::Fator, c.fator ? c.fator : c.valor);
        confere(c.texto, TipoNumero::Percentual, c.percentual);
        confere(c.texto, TipoNumero::Quantidade, c.quantidade);
        confere(c.texto, TipoNumero::FatorAplicado, c.fatorAplicado);
    }
}

TEST(PlanilhaPrecos, CelulasDePercentualMostramELeemPercentual)
{
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 1, "1000")})});
    struct Caso {
        int linha, coluna;
        const char* texto;
        bool aceito;
        const char* motivo; // of a refusal
    };
    // Row 0 column 4: the discount; row 2 column 2: the packing charge.
    const Caso casos[] = {
        {0, 4, "10", true, ""},        {0, 4, "3%", true, ""},       {0, 4, "-1", false, "de 0 a 100"},
        {0, 4, "150", false, "de 0 a 100"}, {0, 4, "x", false, "número"}, {2, 2, "3", true, ""},
        {2, 2, "150", false, "\"Embalagem\" aceita valores de 0 a 100"},
        {2, 2, "-1", false, "\"Embalagem\" aceita valores de 0 a 100"}, {0, 2, "1.500,00", true, ""},
        {0, 2, "1.500", true, ""},     {0, 2, "1.5", false, "o ponto separa os milhares"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.linha) + "/" + std::to_string(c.coluna) + " " + c.texto);
        const QString antes = textoEdicao(p, 0, c.linha, c.coluna);
        const auto m = editaCelula(p, 0, c.linha, c.coluna, QString::fromUtf8(c.texto));
        EXPECT_EQ(!m.has_value(), c.aceito);
        if (m) {
            EXPECT_TRUE(m->texto().contains(QString::fromUtf8(c.motivo))) << m->texto().toStdString();
            EXPECT_EQ(textoEdicao(p, 0, c.linha, c.coluna), antes);
        }
    }
    // The last accepted of each: 3 % discount, 3 % packing, a price of 1500.
    EXPECT_EQ(p.folhas[0].itens[0].desconto, dec("0.03"));
    EXPECT_EQ(p.percentuais[0], dec("0.03"));
    EXPECT_EQ(p.folhas[0].itens[0].preco, Decimal(1500));
    // Offered for editing as shown, in percent, and read back to the same value.
    EXPECT_EQ(textoEdicao(p, 0, 0, 4), "3");
    EXPECT_EQ(gradeFolha(p, 0)[0][4].texto, "3,0%");
    p.percentuais[2] = dec("0.025");
    EXPECT_EQ(textoEdicao(p, 0, 4, 2), "2,5");
    const PlanilhaPrecos copia = p;
    for (const auto& [linha, coluna] : {std::pair{0, 4}, std::pair{4, 2}, std::pair{0, 2}}) {
        ASSERT_FALSE(editaCelula(p, 0, linha, coluna, textoEdicao(copia, 0, linha, coluna)));
        EXPECT_EQ(p.totais(0).total, copia.totais(0).total);
    }
}

TEST(PlanilhaPrecos, GravacaoRecusaPrecoNegativoEPercentualForaDaFaixa)
{
    // A 10 read as a fraction would be a discount of 1 000 %: such a stored value is refused.
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 1, "1000", "1", "10")})});
    auto m = recusaGravacao(p);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->texto().contains("desconto")) << m->texto().toStdString();
    p.folhas[0].itens[0].desconto = dec("0.1");
    EXPECT_FALSE(recusaGravacao(p));
    // A negative factor gives a negative price.
    p.folhas[0].itens[0].fator = Decimal(-1);
    m = recusaGravacao(p);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->texto().contains("negativo")) << m->texto().toStdString();
    p.folhas[0].itens[0].fator = Decimal(1);
    // A rounding value that takes the total below zero.
    p.folhas[0].arredondamento = Decimal(-5000);
    ASSERT_TRUE(recusaGravacao(p));
    EXPECT_TRUE(recusaGravacao(p)->texto().contains("item 1")) << recusaGravacao(p)->texto().toStdString();
    p.folhas[0].arredondamento = Decimal(-5);
    EXPECT_FALSE(recusaGravacao(p));
    // A charge beyond 100 %.
    p.percentuais[3] = dec("1.5");
    ASSERT_TRUE(recusaGravacao(p));
    EXPECT_TRUE(recusaGravacao(p)->texto().contains("Outros")) << recusaGravacao(p)->texto().toStdString();
}

TEST(PlanilhaPrecos, ItensSemPrecoNomeadosPorLinha)
{
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 1, "0"), item("MOTOR", 1, "50"), item("MANOMETRO", 1, "0")}),
                                 folha(2, {item("BOMBA", 1, "10")}), folha(3, {item("SUPMONTAGEM", 1, "0")})});
    const std::vector<SemPreco> s = itensSemPreco(p);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].linha, 1);
    EXPECT_EQ(s[0].itens, QStringList({"BOMBA", "MANOMETRO"}));
    EXPECT_EQ(s[1].linha, 3);
    const auto aviso = avisoSemPreco(p);
    ASSERT_TRUE(aviso);
    EXPECT_EQ(aviso->texto(), "Itens sem preço no catálogo, somados como 0 (digite o preço na planilha): "
                              "Item 1: BOMBA, MANOMETRO; Item 3: SUPMONTAGEM.");
    // Named as the translated sheet.
    const auto traduzido = avisoSemPreco(p, [](const QString& t) { return t == "Item %1" ? QString("Ítem %1") : t; });
    EXPECT_TRUE(traduzido->texto().contains("Ítem 3: SUPMONTAGEM")) << traduzido->texto().toStdString();
    // Every row priced: nothing to say.
    p.folhas[0].itens[0].preco = Decimal(1);
    p.folhas[0].itens[2].preco = Decimal(1);
    p.folhas[2].itens[0].preco = Decimal(1);
    EXPECT_FALSE(avisoSemPreco(p));
}

TEST(PlanilhaPrecos, ImpressaoParcial)
{
    PlanilhaPrecos p = planilha({folha(1, {item("BOMBA", 1, "1")}), folha(2, {item("BOMBA", 1, "1")}),
                                 folha(4, {item("BOMBA", 1, "1")})});
    using T = EscolhaImpressao::Tipo;
    const std::pair<const char*, T> casos[] = {{"0", T::Invalido}, {"6", T::Invalido}, {"3", T::Invalido},
                                               {"a", T::Nada},     {"-", T::Nada},     {"", T::Nada},
                                               {"2", T::Folha},    {"4", T::Folha},    {"5", T::Resumo}};
    for (const auto& [texto, tipo] : casos)
        EXPECT_EQ(escolheImpressao(p, QString::fromLatin1(texto)).tipo, tipo) << texto;
    EXPECT_EQ(escolheImpressao(p, "4").folha, 2);
}

// ---------------------------------------------------------------------------------------------
// On the database.

class PlanilhaBanco : public teste::TesteBanco {
protected:
    // "Gravar" after a change of the user's: sheets nobody changed write nothing (gravaPlanilha
    // returns false), so the tests of what a write-back writes write as after a change.
    static bool gravaAlterada(const QSqlDatabase& bd, const propostas::Autor& autor, PlanilhaPrecos& p)
    {
        p.inicial.reset();
        return gravaPlanilha(bd, autor, p);
    }
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
    }
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;
    const propostas::Autor& admin = teste::kAdministrador;
};

TEST_P(PlanilhaBanco, CasoCompletoGravado)
{
    if (!d.isValid()) return;
    insereProposta(d);
    insereLinha(d, 1, 2);
    insereAces(d, 1, "BOMBA", 2, 5000.0);
    insereAces(d, 1, "SUPMONTAGEM", 1, 1000.0);
    PlanilhaPrecos p = montaPlanilha(d, admin, kNum, kVer);
    ASSERT_EQ(p.folhas.size(), 1u);
    EXPECT_EQ(p.totais(0).total, Decimal(11550));
    EXPECT_EQ(p.totais(0).precoUnitario, Decimal(5775));
    EXPECT_TRUE(gravaAlterada(d, admin, p));
    const auto l = linhaProposta(d, 1);
    EXPECT_DOUBLE_EQ(num(l, "VALOR_UNITARIO"), 11550);
    EXPECT_DOUBLE_EQ(num(l, "VALOR_UNIT_LIN_PROPOSTA"), 5775);
    EXPECT_DOUBLE_EQ(num(l, "QTD_BOMBAS"), 2);
    const auto prop = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    EXPECT_DOUBLE_EQ(num(prop, "PERCENTO_EMBALAGEM"), 0.01);
    EXPECT_DOUBLE_EQ(num(prop, "PERCENTO_FRETE"), 0.02);
    EXPECT_DOUBLE_EQ(num(prop, "PERCENTO_ENCARGOS_FINAN"), 0.025);
    EXPECT_DOUBLE_EQ(num(prop, "VALOR_TOTAL_PROPOSTA"), 11550);
}

TEST_P(PlanilhaBanco, UmaFolhaPorLinhaExistenteEChavesEmOrdemDeBytes)
{
    if (!d.isValid()) return;
    insereProposta(d);
    insereLinha(d, 1, 1);
    insereLinha(d, 3, 1, "B");
    for (const char* chave : {"SUPMONTAGEM", "MOTOR", "GAXETA", "KIT", "BOMBA", "BASE", "ÁGUA", "Zeta", "LUVA ELASTICA"})
        insereAces(d, 1, chave, 1, 10.0);
    insereAces(d, 1, "SEM PRECO", 1, QVariant(QMetaType(QMetaType::Double)));
    for (const char* chave : {"BOMBA", "MOTOR", "GAXETA", "SUPMONTAGEM"})
        insereAces(d, 3, chave, 1, 10.0, "B");
    const PlanilhaPrecos p = montaPlanilha(d, admin, kNum, kVer);
    ASSERT_EQ(p.folhas.size(), 2u);
    EXPECT_EQ(p.folhas[1].linha, 3);
    QStringList chaves;
    for (const ItemPreco& i : p.folhas[0].itens)
        chaves << i.chave;
    EXPECT_EQ(chaves.join(",").toStdString(), "BASE,BOMBA,LUVA ELASTICA,MOTOR,SUPMONTAGEM,Zeta,ÁGUA");
    chaves.clear();
    for (const ItemPreco& i : p.folhas[1].itens)
        chaves << i.chave;
    EXPECT_EQ(chaves.join(",").toStdString(), "BOMBA,SUPMONTAGEM");
    EXPECT_EQ(escolheImpressao(p, "4").tipo, EscolhaImpressao::Tipo::Resumo);
}

// A charge stored 0 on a proposal with charges set is 0 %, on the sheet as on every page; a
// proposal with none set shows the defaults, and the sheet says so.
TEST_P(PlanilhaBanco, ZeroGuardadoEZeroSeAPropostaTemEncargos)
{
    if (!d.isValid()) return;
    insereProposta(d, "RE", 0, 0.03);
    insereLinha(d, 1, 1);
    insereAces(d, 1, "BOMBA", 1, 100.0);
    PlanilhaPrecos p = montaPlanilha(d, admin, kNum, kVer);
    EXPECT_EQ(p.percentuais[1], Decimal());
    EXPECT_EQ(p.percentuais[0], dec("0.03"));
    EXPECT_EQ(gradeFolha(p, 0)[2][2].texto, "3,0%");
    EXPECT_EQ(gradeFolha(p, 0)[3][2].texto, "");
    EXPECT_FALSE(avisoPercentuaisPadrao(p));

    db::exec(d, "UPDATE PROPOSTA SET PERCENTO_EMBALAGEM = 0 WHERE NUM_PROPOSTA = ?", {kNum});
    p = montaPlanilha(d, admin, kNum, kVer);
    EXPECT_EQ(p.percentuais, percentuaisPadrao());
    EXPECT_EQ(gradeFolha(p, 0)[3][2].texto, "2,0%");
    ASSERT_TRUE(avisoPercentuaisPadrao(p));
    EXPECT_TRUE(avisoPercentuaisPadrao(p)->texto().contains("Embalagem 1,0%")) << avisoPercentuaisPadrao(p)->texto().toStdString();
    // Untouched, nothing is written; changed, the defaults it shows are written with it. (The line
    // holds the price the sheet computes: 100 x 1,055, truncated.)
    db::exec(d, "UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = 105, VALOR_UNIT_LIN_PROPOSTA = 105 WHERE NUM_PROPOSTA = ?",
             {kNum});
    p = montaPlanilha(d, admin, kNum, kVer);
    EXPECT_TRUE(p.linhasComPrecoDiferente().empty());
    const QString antes = retrato(d);
    EXPECT_FALSE(gravaPlanilha(d, admin, p));
    EXPECT_EQ(retrato(d), antes);
    ASSERT_FALSE(editaCelula(p, 0, 0, 2, "110"));
    EXPECT_TRUE(gravaPlanilha(d, admin, p));
    const auto prop = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    EXPECT_DOUBLE_EQ(num(prop, "PERCENTO_FRETE"), 0.02);
    EXPECT_FALSE(avisoPercentuaisPadrao(p));
}

// A line whose row holds a price other than its sheet's (written under other rules, or by another
// road) is named, and the write-back writes the computed price even when no value was typed;
// written, the sheets and the rows agree and an untouched write-back writes nothing again.
TEST_P(PlanilhaBanco, PrecoGuardadoDiferenteDitoEGravado)
{
    if (!d.isValid()) return;
    insereProposta(d, "RE", 0.02, 0.01);
    insereLinha(d, 1, 1);
    insereAces(d, 1, "BOMBA", 1, 1000.0);
    insereLinha(d, 2, 1);
    insereAces(d, 2, "BOMBA", 1, 500.0);
    db::exec(d, "UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = 1055, VALOR_UNIT_LIN_PROPOSTA = 1055 WHERE LINHA_PROPOSTA = 1");
    db::exec(d, "UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = 515, VALOR_UNIT_LIN_PROPOSTA = 515 WHERE LINHA_PROPOSTA = 2");
    PlanilhaPrecos p = montaPlanilha(d, admin, kNum, kVer);
    EXPECT_EQ(p.linhasComPrecoDiferente(), std::vector<int>{1});
    ASSERT_TRUE(avisoPrecoDiferente(p));
    // One item: "do item 1".
    EXPECT_TRUE(avisoPrecoDiferente(p)->texto().startsWith(QStringLiteral("O preço gravado do item 1 difere")))
        << avisoPrecoDiferente(p)->texto().toStdString();
    // What is typed in a cell is no stored difference: only the line whose row differs is named.
    {
        PlanilhaPrecos q = p;
        ASSERT_FALSE(editaCelula(q, 1, 0, 2, "600"));
        EXPECT_EQ(q.linhasComPrecoDiferente(), std::vector<int>{1});
        EXPECT_TRUE(q.alterada());
        // Two lines whose rows differ: "dos itens 1, 2".
        q.folhas[1].guardada.setValue(QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), 999.0);
        q.folhas[1].guardada.setValue(QStringLiteral("VALOR_UNITARIO"), 999.0);
        ASSERT_TRUE(avisoPrecoDiferente(q));
        EXPECT_TRUE(avisoPrecoDiferente(q)->texto().startsWith(QStringLiteral("O preço gravado dos itens 1, 2 difere")))
            << avisoPrecoDiferente(q)->texto().toStdString();
    }
    EXPECT_TRUE(p.alterada());
    EXPECT_TRUE(gravaPlanilha(d, admin, p));
    EXPECT_DOUBLE_EQ(num(linhaProposta(d, 1), "VALOR_UNITARIO"), 1030);
    EXPECT_DOUBLE_EQ(num(linhaProposta(d, 1), "VALOR_UNIT_LIN_PROPOSTA"), 1030);
    EXPECT_DOUBLE_EQ(num(db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), "VALOR_TOTAL_PROPOSTA"),
                     1545);
    EXPECT_FALSE(p.alterada());
    EXPECT_FALSE(avisoPrecoDiferente(p));
    const QString antes = retrato(d);
    EXPECT_FALSE(gravaPlanilha(d, admin, p));
    EXPECT_FALSE(montaPlanilha(d, admin, kNum, kVer).alterada());
    EXPECT_EQ(retrato(d), antes);
}

// A charge stored outside 0 to 100 % (imported, or kept from before) leaves the sheet open, where
// it shows as stored and is corrected: the write-back refuses it until then. Five zeros typed are
// refused too, as a proposal that holds them is priced with the defaults.
TEST_P(PlanilhaBanco, PercentualDanificadoCorrigidoNaPlanilha)
{
    if (!d.isValid()) return;
    insereProposta(d, "RE", 0.02, 0.01);
    insereLinha(d, 1, 1);
    insereAces(d, 1, "BOMBA", 1, 1000.0);
    db::exec(d, "UPDATE PROPOSTA SET PERCENTO_OUTROS = 1.5 WHERE NUM_PROPOSTA = ?", {kNum});
    PlanilhaPrecos p;
    ASSERT_NO_THROW(p = montaPlanilha(d, admin, kNum, kVer));
    EXPECT_EQ(p.percentuais[3], dec("1.5"));
    const QString antes = retrato(d);
    try {
        gravaAlterada(d, admin, p);
        ADD_FAILURE();
    } catch (const PlanilhaRecusada& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Outros"))) << e.message().toStdString();
    }
    EXPECT_EQ(retrato(d), antes);
    ASSERT_FALSE(editaCelula(p, 0, 5, 2, "0")); // the "Outros" row
    EXPECT_TRUE(gravaPlanilha(d, admin, p));
    EXPECT_DOUBLE_EQ(num(db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), "PERCENTO_OUTROS"), 0);

    for (int k = 0; k < kEncargos; ++k)
        p.percentuais[size_t(k)] = Decimal();
    const QString antesDosZeros = retrato(d);
    ASSERT_TRUE(recusaGravacao(p));
    EXPECT_TRUE(recusaGravacao(p)->texto().contains(QStringLiteral("todos 0"))) << recusaGravacao(p)->texto().toStdString();
    EXPECT_THROW(gravaPlanilha(d, admin, p), PlanilhaRecusada);
    EXPECT_EQ(retrato(d), antesDosZeros);
}

// A row of no quantity (a package set's motor saved before it carried the set's quantity) is
// nothing of the line's price: the sheet does not offer it, and writing the sheet back leaves it.
TEST_P(PlanilhaBanco, LinhaSemQuantidadeNaoEntraNaPlanilha)
{
    if (!d.isValid()) return;
    insereProposta(d, "RE", 0.02, 0.03);
    insereLinha(d, 1, 1);
    insereAces(d, 1, "BOMBA", 1, 100.0);
    insereAces(d, 1, "MOTOR", 0, 0.0);
    PlanilhaPrecos p = montaPlanilha(d, admin, kNum, kVer);
    ASSERT_EQ(p.folhas[0].itens.size(), 1u);
    EXPECT_EQ(p.folhas[0].itens[0].chave, QStringLiteral("BOMBA"));
    EXPECT_FALSE(avisoSemPreco(p)); // nothing left to price
    ASSERT_FALSE(editaCelula(p, 0, 0, 2, "120"));
    EXPECT_TRUE(gravaPlanilha(d, admin, p));
    EXPECT_DOUBLE_EQ(num(aces(d, 1, "MOTOR"), "QUANTIDADE"), 0);
    EXPECT_DOUBLE_EQ(num(aces(d, 1, "MOTOR"), "VALOR_UNITARIO"), 0);
}

// The name of the item a sheet shows for an empty stored description (by its key word) goes back as
// stored (empty or NULL) while it is unchanged; typed over, the description is written.
TEST_P(PlanilhaBanco, DescricaoVaziaMostradaPelaChaveVoltaComoEstava)
{
    if (!d.isValid()) return;
    insereProposta(d, "RE", 0.02, 0.03);
    insereLinha(d, 1, 1);
    insereAces(d, 1, "BOMBA", 1, 100.0);
    insereAces(d, 1, "MANOMETRO", 1, 50.0);
    db::exec(d, "UPDATE ACESSORIO_LIN_PROPOSTA SET DESCRICAO = '' WHERE ACESSORIO_PARA_BOMBA = 'BOMBA'");
    db::exec(d, "UPDATE ACESSORIO_LIN_PROPOSTA SET DESCRICAO = NULL WHERE ACESSORIO_PARA_BOMBA = 'MANOMETRO'");
    auto guardado = [&](const char* sql) { return db::scalar(d, QString::fromLatin1(sql), {kNum}); };
    const char* bomba = "SELECT DESCRICAO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'BOMBA'";
    const char* manometro =
        "SELECT DESCRICAO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'MANOMETRO'";

    PlanilhaPrecos p = montaPlanilha(d, admin, kNum, kVer);
    ASSERT_EQ(p.folhas[0].itens.size(), 2u);
    // Each shown by the name of its item, as the saves' messages name it.
    EXPECT_EQ(p.folhas[0].itens[0].descricao, "BOMBA");
    EXPECT_EQ(p.folhas[0].itens[1].descricao, "MANÔMETRO");
    gravaPlanilha(d, admin, p);
    EXPECT_EQ(guardado(bomba).toString(), "");
    EXPECT_FALSE(guardado(bomba).isNull());
    EXPECT_TRUE(guardado(manometro).isNull());

    // Typed over: written.
    ASSERT_FALSE(editaCelula(p, 0, 0, 1, "BOMBA CENTRÍFUGA"));
    gravaPlanilha(d, admin, p);
    EXPECT_EQ(guardado(bomba).toString(), QString("BOMBA CENTRÍFUGA"));
    EXPECT_TRUE(guardado(manometro).isNull());
}

TEST_P(PlanilhaBanco, PrecoDeUmaBombaPorQuantidade)
{
    if (!d.isValid()) return;
    insereProposta(d);
    // Supervision only: no charge on it, so the total is its price.
    const std::pair<int, double> casos[] = {{2, 5000}, {0, 10000}, {1, 10000}};
    int linha = 0;
    for (const auto& [bombas, esperado] : casos) {
        insereLinha(d, ++linha, bombas);
        insereAces(d, linha, "SUPMONTAGEM", 1, 10000.0);
    }
    PlanilhaPrecos p = montaPlanilha(d, admin, kNum, kVer);
    gravaAlterada(d, admin, p);
    linha = 0;
    for (const auto& [bombas, esperado] : casos) {
        const auto l = linhaProposta(d, ++linha);
        EXPECT_DOUBLE_EQ(num(l, "VALOR_UNITARIO"), 10000) << bombas;
        EXPECT_DOUBLE_EQ(num(l, "VALOR_UNIT_LIN_PROPOSTA"), esperado) << bombas;
        EXPECT_DOUBLE_EQ(num(l, "QTD_BOMBAS"), bombas);
    }
}

TEST_P(PlanilhaBanco, GravaPelaChaveBombaDefineQuantidade)
{
    if (!d.isValid()) return;
    insereProposta(d);
    insereLinha(d, 1, 2);
    insereAces(d, 1, "BOMBA", 2, 100.0);
    insereAces(d, 1, "GAXETA", 2, 7.0);
    insereAces(d, 1, "KIT", 2, 9.0);
    insereAces(d, 1, "MOTOR", 2, 50.0);
    insereAces(d, 1, "BOMBA AUXILIAR", 1, 30.0);
    // A row stored without a description: the sheet shows its key word and writes back what is stored.
    db::exec(d, "UPDATE ACESSORIO_LIN_PROPOSTA SET DESCRICAO = '' WHERE ACESSORIO_PARA_BOMBA = 'BOMBA AUXILIAR'");
    PlanilhaPrecos p = montaPlanilha(d, admin, kNum, kVer);
    ASSERT_EQ(p.folhas[0].itens.size(), 3u);
    EXPECT_EQ(gradeFolha(p, 0)[1][1].texto, QStringLiteral("BOMBA AUXILIAR"));
    ASSERT_FALSE(editaCelula(p, 0, 0, 0, "3"));        // BOMBA
    ASSERT_FALSE(editaCelula(p, 0, 1, 0, "5"));        // BOMBA AUXILIAR: not the pump count
    ASSERT_FALSE(editaCelula(p, 0, 2, 2, "60"));       // MOTOR
    ASSERT_FALSE(editaCelula(p, 0, 2, 1, "d'água"));   // an apostrophe saves
    gravaPlanilha(d, admin, p);
    EXPECT_DOUBLE_EQ(num(linhaProposta(d, 1), "QTD_BOMBAS"), 3);
    EXPECT_DOUBLE_EQ(num(aces(d, 1, "BOMBA"), "QUANTIDADE"), 3);
    EXPECT_DOUBLE_EQ(num(aces(d, 1, "BOMBA AUXILIAR"), "QUANTIDADE"), 5);
    EXPECT_EQ(db::text(aces(d, 1, "BOMBA AUXILIAR"), "DESCRICAO"), QString());
    EXPECT_DOUBLE_EQ(num(aces(d, 1, "MOTOR"), "VALOR_UNITARIO"), 60);
    EXPECT_EQ(db::text(aces(d, 1, "MOTOR"), "DESCRICAO"), "d'água");
    EXPECT_DOUBLE_EQ(num(aces(d, 1, "GAXETA"), "QUANTIDADE"), 2);
    EXPECT_DOUBLE_EQ(num(aces(d, 1, "GAXETA"), "VALOR_UNITARIO"), 7);
    EXPECT_DOUBLE_EQ(num(aces(d, 1, "KIT"), "VALOR_UNITARIO"), 9);
    // The total is spread over the new number of pumps.
    const auto l = linhaProposta(d, 1);
    EXPECT_NEAR(num(l, "VALOR_UNIT_LIN_PROPOSTA") * 3, num(l, "VALOR_UNITARIO"), 1e-5);
}

TEST_P(PlanilhaBanco, SobressalentesPelaSequenciaLida)
{
    if (!d.isValid()) return;
    insereProposta(d);
    insereLinha(d, 1, 1);
    insereAces(d, 1, "BOMBA", 1, 100.0);
    insereLinha(d, 2, 0, "P", "B", QVariant(QMetaType(QMetaType::Int)), "1");
    inserePeca(d, 2, 1, 1, 10);
    inserePeca(d, 2, 2, 1, 20);
    inserePeca(d, 2, 4, 1, 40);
    PlanilhaPrecos p = montaPlanilha(d, admin, kNum, kVer);
    ASSERT_EQ(p.folhas[1].itens.size(), 3u);
    EXPECT_EQ(p.folhas[1].rotuloTotal().texto(), "Total do Item 2 - Sobressalentes do item 1");
    ASSERT_FALSE(editaCelula(p, 1, 2, 0, "4")); // third row: part 4
    ASSERT_FALSE(editaCelula(p, 1, 1, 2, "25"));
    gravaPlanilha(d, admin, p);
    EXPECT_EQ(db::scalar(d, "SELECT QUANTIDADE FROM SOBRESSALENTES WHERE LINHA_PROPOSTA = 2 AND SEQUENCIA = 4").toInt(), 4);
    EXPECT_DOUBLE_EQ(db::scalar(d, "SELECT VALOR_UNITARIO FROM SOBRESSALENTES WHERE LINHA_PROPOSTA = 2 AND SEQUENCIA = 2")
                         .toDouble(),
                     25);
    EXPECT_EQ(db::scalar(d, "SELECT QUANTIDADE FROM SOBRESSALENTES WHERE LINHA_PROPOSTA = 2 AND SEQUENCIA = 1").toInt(), 1);
    const auto l = linhaProposta(d, 2);
    EXPECT_DOUBLE_EQ(num(l, "VALOR_UNIT_LIN_PROPOSTA"), num(l, "VALOR_UNITARIO"));
}

TEST_P(PlanilhaBanco, TresMoedasDasPropostasDeDemonstracao)
{
    if (!d.isValid()) return;
    for (const char* moeda : {"US$", "FPK", "R$"}) {
        const QString numero =
            db::scalar(d, "SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE MOEDA = ?", {QString::fromLatin1(moeda)}).toString();
        ASSERT_FALSE(numero.isEmpty()) << moeda;
        const QString versao = versoesProposta(d, admin, numero).value(0);
        const PlanilhaPrecos p = montaPlanilha(d, admin, numero, versao);
        EXPECT_EQ(p.moeda, QString::fromLatin1(moeda));
    }
    const QString dolar = db::scalar(d, "SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE MOEDA = 'US$' AND "
                                        "(COMENTARIOS_PROPOSTA IS NULL OR COMENTARIOS_PROPOSTA NOT LIKE ?)",
                                     {QStringLiteral("%relatórios gerenciais%")})
                              .toString();
    PlanilhaPrecos p = montaPlanilha(d, admin, dolar, "0");
    ASSERT_EQ(p.folhas.size(), 3u);
    EXPECT_EQ(p.folhas[2].linha, 4);
    EXPECT_TRUE(p.folhas[1].alternativa());
    EXPECT_TRUE(p.folhas[2].sobressalentes());
    EXPECT_GE(p.folhas[0].supervisao(), 0);
    ASSERT_TRUE(p.fatorIcms.has_value());
    EXPECT_GT(p.totais(0).total, Decimal(0));
    gravaAlterada(d, admin, p);
}

TEST_P(PlanilhaBanco, FalhaNoMeioNaoMudaNada)
{
    if (!d.isValid()) return;
    for (const char* tabela : {"PROPOSTA", "LINHA_PROPOSTA"}) {
        BancoTeste b{BancoTeste::Adiado{}, QStringLiteral("falha_preco")};
        b.abre(GetParam());
        const QSqlDatabase bd = b.db();
        insereProposta(bd);
        insereLinha(bd, 1, 2);
        insereAces(bd, 1, "BOMBA", 2, 5000.0);
        insereAces(bd, 1, "SUPMONTAGEM", 1, 1000.0);
        PlanilhaPrecos p = montaPlanilha(bd, admin, kNum, kVer);
        ASSERT_FALSE(editaCelula(p, 0, 0, 0, "3"));
        teste::recusa(b, QString::fromLatin1(tabela), QStringLiteral("UPDATE"));
        const QString antes = retrato(bd);
        try {
            gravaPlanilha(bd, admin, p);
            ADD_FAILURE() << tabela;
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().startsWith("Os preços não foram gravados")) << e.message().toStdString();
            EXPECT_TRUE(teste::recusaDoGatilho(e, QStringLiteral("gravacao recusada"))) << e.message().toStdString() << " / " << e.detalhe().toStdString();
        }
        EXPECT_EQ(retrato(bd), antes) << tabela;
    }
}

TEST_P(PlanilhaBanco, NumeroDanificadoNomeiaLinhaEChave)
{
    if (!d.isValid()) return;
    insereProposta(d);
    insereLinha(d, 1, 1);
    insereAces(d, 1, "BOMBA", 1, 100.0);
    insereAces(d, 1, "MOTOR", 1, 100.0);
    db::exec(d, banco.config().isServer() ? "UPDATE ACESSORIO_LIN_PROPOSTA SET FATOR = 'NaN' WHERE ACESSORIO_PARA_BOMBA = 'MOTOR'"
                                          : "UPDATE ACESSORIO_LIN_PROPOSTA SET FATOR = 'abc' WHERE ACESSORIO_PARA_BOMBA = 'MOTOR'");
    try {
        montaPlanilha(d, admin, kNum, kVer);
        ADD_FAILURE();
    } catch (const db::DataError& e) {
        EXPECT_EQ(e.column(), "FATOR");
        EXPECT_TRUE(e.message().contains(kNum + " / 0 / 1 / MOTOR")) << e.message().toStdString();
    }
}

TEST_P(PlanilhaBanco, DireitosEStatus)
{
    if (!d.isValid()) return;
    insereProposta(d, "EM");
    insereLinha(d, 1, 1);
    insereAces(d, 1, "BOMBA", 1, 100.0);
    const propostas::Autor estranho{QStringLiteral("outro"), QStringLiteral("O"), QStringLiteral("99")};
    try {
        montaPlanilha(d, estranho, kNum, kVer);
        ADD_FAILURE();
    } catch (const PlanilhaRecusada& e) {
        EXPECT_EQ(e.motivo, MotivoPlanilha::SemAcesso);
    }
    EXPECT_FALSE(propostasVisiveis(d, estranho).contains(kNum));
    EXPECT_TRUE(propostasVisiveis(d, admin).contains(kNum)); // whatever the status
    try {
        montaPlanilha(d, admin, kNum, "9");
        ADD_FAILURE();
    } catch (const PlanilhaRecusada& e) {
        EXPECT_EQ(e.motivo, MotivoPlanilha::PropostaInexistente);
    }
    PlanilhaPrecos p = montaPlanilha(d, admin, kNum, kVer);
    const QString antes = retrato(d);
    EXPECT_THROW(gravaAlterada(d, admin, p), propostas::AlteracaoRecusada);
    EXPECT_EQ(retrato(d), antes);
}

TEST_P(PlanilhaBanco, ProjetoDeOutroLoginNaoAbre)
{
    if (!d.isValid()) return;
    // Another login's designer project is refused even to a role that reaches every proposal.
    db::exec(d, "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR) VALUES ('PROJETISTA', '7', 'RE', '1')");
    db::exec(d, "INSERT INTO PROJETO_USUARIO (LOGIN_USUARIO, VERSAO_PROPOSTA) VALUES ('outro', '7')");
    ASSERT_NE(admin.login, QStringLiteral("outro"));
    try {
        montaPlanilha(d, admin, QStringLiteral("PROJETISTA"), QStringLiteral("7"));
        ADD_FAILURE();
    } catch (const PlanilhaRecusada& e) {
        EXPECT_EQ(e.motivo, MotivoPlanilha::SemAcesso);
    }
}

TEST_P(PlanilhaBanco, VersoesGravadaOuMaiorPrimeiro)
{
    if (!d.isValid()) return;
    for (const char* v : {"0", "01", "2", "10"})
        db::exec(d, "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR) VALUES (?, ?, 'RE', '101')",
                 {kNum, QString::fromLatin1(v)});
    EXPECT_EQ(versoesProposta(d, admin, kNum).join(","), "10,2,01,0");
    EXPECT_EQ(versoesProposta(d, admin, kNum, "01").join(","), "01,10,2,0");
    EXPECT_EQ(versoesProposta(d, admin, kNum, "7").join(","), "10,2,01,0");
}

TEST_P(PlanilhaBanco, GravacaoComPrecoNegativoNaoMudaNada)
{
    if (!d.isValid()) return;
    insereProposta(d);
    insereLinha(d, 1, 2);
    insereAces(d, 1, "BOMBA", 2, 5000.0);
    insereAces(d, 1, "MANOMETRO", 2, 0.0);
    PlanilhaPrecos p = montaPlanilha(d, admin, kNum, kVer);
    // The row priced 0 is named when the sheet opens.
    ASSERT_TRUE(avisoSemPreco(p));
    EXPECT_TRUE(avisoSemPreco(p)->texto().contains("Item 1: desc MANOMETRO")) << avisoSemPreco(p)->texto().toStdString();
    const QString antes = retrato(d);
    ASSERT_FALSE(editaCelula(p, 0, 0, 3, "-1")); // a factor of -1
    try {
        gravaPlanilha(d, admin, p);
        ADD_FAILURE() << "a negative price was saved";
    } catch (const PlanilhaRecusada& e) {
        EXPECT_EQ(e.motivo, MotivoPlanilha::ValorRecusado);
        EXPECT_TRUE(e.message().contains("negativo")) << e.message().toStdString();
    }
    EXPECT_EQ(retrato(d), antes);
    // A discount of 10 %, typed as the sheet shows it, saves 10 % off.
    ASSERT_FALSE(editaCelula(p, 0, 0, 3, "1"));
    ASSERT_FALSE(editaCelula(p, 0, 0, 4, "10"));
    gravaPlanilha(d, admin, p);
    EXPECT_DOUBLE_EQ(num(aces(d, 1, "BOMBA"), "PERC_DESCONTO"), 0.1);
    EXPECT_EQ(montaPlanilha(d, admin, kNum, kVer).folhas[0].itens[0].desconto, dec("0.1"));
}

// The demo proposals of the documents store what the price sheet writes back: a pump line's pumps
// are its pump row's quantity, its total and price of one pump the sheet's, the proposal's charges
// those the sheet shows. So writing back their untouched sheets, as "&Imprimir" does before it
// prints, changes no row of their pump lines, their scope rows and spare parts, nor the proposal's
// charges, pumps and totals but that of the spare parts: a spare-parts line holds the price its
// own form writes (the sum of its parts), which the write-back replaces by its sheet's total.
TEST_P(PlanilhaBanco, PropostasDaDemonstracaoGravadasSemMudancaFicamComoEstao)
{
    if (!d.isValid()) return;
    QStringList numeros;
    QSqlQuery q = db::exec(d, "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' "
                              "ORDER BY NUM_PROPOSTA",
                           {QStringLiteral("Proposta de demonstração dos documentos.")});
    while (q.next())
        numeros << q.value(0).toString();
    ASSERT_GE(numeros.size(), 3);
    auto linhas = [&](const QString& numero) {
        QStringList r;
        for (const char* sql : {"SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'",
                                "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                                "COALESCE(TIPO_DATASHEET, '') <> 'P' ORDER BY LINHA_PROPOSTA",
                                "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' "
                                "ORDER BY LINHA_PROPOSTA, TIPO_DATASHEET, ACESSORIO_PARA_BOMBA, DESCRICAO",
                                "SELECT * FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' ORDER BY "
                                "LINHA_PROPOSTA, SEQUENCIA"}) {
            QSqlQuery l = db::exec(d, QString::fromLatin1(sql), {numero});
            while (l.next()) {
                const QSqlRecord rec = l.record();
                QStringList campos;
                for (int i = 0; i < rec.count(); ++i)
                    if (!rec.fieldName(i).startsWith(QLatin1String("VALOR_TOTAL_SOBRESS"), Qt::CaseInsensitive))
                        campos << rec.fieldName(i).toUpper() + QLatin1Char('=') +
                                  (rec.isNull(i) ? QStringLiteral("<NULL>") : rec.value(i).toString());
                r << campos.join(QLatin1Char('|'));
            }
        }
        return r;
    };
    for (const QString& numero : numeros) {
        SCOPED_TRACE(numero.toStdString());
        PlanilhaPrecos p = montaPlanilha(d, admin, numero, "0");
        for (const FolhaPrecos& f : p.folhas)
            if (!f.vazia() && !f.sobressalentes()) {
                EXPECT_EQ(f.bombas(), f.qtdBombas) << "item " << f.linha;
            }
        const QStringList antes = linhas(numero);
        ASSERT_NO_THROW(gravaAlterada(d, admin, p));
        const QStringList depois = linhas(numero);
        ASSERT_EQ(depois.size(), antes.size());
        for (int i = 0; i < antes.size(); ++i) {
            const QStringList a = antes[i].split(QLatin1Char('|')), b = depois[i].split(QLatin1Char('|'));
            ASSERT_EQ(a.size(), b.size());
            QStringList mudou;
            for (int c = 0; c < a.size(); ++c)
                if (a[c] != b[c])
                    mudou << a[c] + QStringLiteral(" -> ") + b[c].section(QLatin1Char('='), 1);
            EXPECT_TRUE(mudou.isEmpty()) << a.mid(0, 3).join(QLatin1Char('|')).toStdString() << " "
                                         << a.value(4).toStdString() << ": " << mudou.join(QStringLiteral(", ")).toStdString();
        }
    }
}

// Every demo line holds the price its sheet computes, as our own saves write it; and what each sheet
// shows adds up to its sub-total to the cent.
TEST_P(PlanilhaBanco, DemonstracaoGuardaOPrecoQueAPlanilhaCalcula)
{
    if (!d.isValid()) return;
    QSqlQuery q = db::exec(d, "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA <> ? ORDER BY "
                              "NUM_PROPOSTA, VERSAO_PROPOSTA",
                           {propostas::kNumProjeto});
    std::vector<std::pair<QString, QString>> chaves;
    while (q.next())
        chaves.emplace_back(q.value(0).toString(), q.value(1).toString());
    EXPECT_GT(chaves.size(), 10u);
    int folhas = 0;
    QStringList naoSomam;
    for (const auto& [numero, versao] : chaves) {
        const PlanilhaPrecos p = montaPlanilha(d, admin, numero, versao);
        // What every sheet shows adds up: 612SE00007 item 1's base of 2 at 379,2685 (399,23 less 5 %)
        // shows its total 758,537 (never 379,27 and 758,54), and its rows add up to its sub-total of
        // 8.593,97: its motor is the catalogue's 30 cv of 1.738,38 (once a code of 2.288,46 the page
        // does not choose), its base and coupling those its page chooses for the motor, BBDN-180M-1
        // of 399,23 and LV3500-000-2 of 149,04 (once BAS0102 of 221,15 and LUV0102 of 132,69).
        for (size_t f = 0; f < p.folhas.size(); ++f)
            if (!p.folhas[f].vazia()) {
                ++folhas;
                for (const QString& falha : somaMostrada(p, int(f)))
                    naoSomam << numero + QLatin1Char('/') + versao + QLatin1Char(' ') + falha;
            }
        if (numero == QLatin1String("612SE00007")) {
            const int f = p.folhaDaLinha(1);
            EXPECT_GE(f, 0);
            if (f >= 0) {
                const auto g = gradeFolha(p, f);
                const size_t u = p.folhas[size_t(f)].itens.size();
                EXPECT_EQ(g[u][6].texto, " 8.593,97");
                QStringList linhas;
                for (size_t r = 0; r < u; ++r)
                    linhas << g[r][0].texto + QLatin1Char('|') + g[r][5].texto + QLatin1Char('|') + g[r][6].texto;
                EXPECT_TRUE(linhas.contains(QStringLiteral("2| 379,2685| 758,537"))) << linhas.join(QLatin1Char('\n')).toStdString();
            }
        }
        QStringList linhas;
        for (int l : p.linhasComPrecoDiferente()) {
            const int f = p.folhaDaLinha(l);
            const PrecoLinha calculado = precoDaLinha(p, f);
            linhas << QStringLiteral("item %1 guarda %2 / %3 / %4, calcula %5 / %6 / %7")
                          .arg(l)
                          .arg(p.folhas[size_t(f)].guardada.value(QStringLiteral("VALOR_UNITARIO")).toString(),
                               p.folhas[size_t(f)].guardada.value(QStringLiteral("VALOR_UNIT_LIN_PROPOSTA")).toString(),
                               p.folhas[size_t(f)].guardada.value(QStringLiteral("QTD_BOMBAS")).toString(),
                               calculado.total.textoCurto(), calculado.porBomba.textoCurto(),
                               calculado.bombas ? QString::number(*calculado.bombas) : QStringLiteral("-"));
        }
        EXPECT_TRUE(linhas.isEmpty()) << numero.toStdString() << " / " << versao.toStdString() << ": "
                                      << linhas.join(QStringLiteral("; ")).toStdString();
    }
    EXPECT_GT(folhas, 20);
    EXPECT_TRUE(naoSomam.isEmpty()) << naoSomam.join(QLatin1Char('\n')).toStdString();
}

// Two users on one database: B builds the sheets, A's save changes a row B read, B writes back
// untouched. B's stale values never go over A's (a BASE row mixing A's code with B's price): the
// write-back is refused naming the item and the row as B's sheet showed it (its description, its
// kind when it has none; the item itself for the line's own row; a save that changed a priced row
// and the line's price with it names the priced row), in every language, and writes nothing. Built
// again, the sheets show A's row and write back; a second write-back of the same sheets compares
// with the first.
TEST_P(PlanilhaBanco, PlanilhaVelhaNaoGravaPorCimaDeOutraGravacao)
{
    if (!d.isValid()) return;
    // Each case on the same proposal, as inserted here.
    const auto insere = [this] {
        for (const char* tabela : {"ACESSORIO_LIN_PROPOSTA", "SOBRESSALENTES", "LINHA_PROPOSTA", "PROPOSTA"})
            db::exec(d, QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ?").arg(QLatin1String(tabela)), {kNum});
        insereProposta(d, "RE", 0.02, 0.01);
        insereLinha(d, 1, 1);
        insereAces(d, 1, "BOMBA", 1, 5000.0);
        insereAces(d, 1, "BASE", 1, 1150.0);
        insereAces(d, 1, "GAXETA", 1, 30.0);
        insereLinha(d, 2, 0, "P", "B", QVariant(QMetaType(QMetaType::Int)), "1");
        inserePeca(d, 2, 1, 1, 10);
        inserePeca(d, 2, 2, 1, 20);
    };
    teste::OutraConexao outra(banco);
    const QSqlDatabase a = outra.db();
    struct Caso {
        const char* nome;
        const char* antes; // what B's sheets are built on, besides the rows above (none: nothing)
        std::vector<const char*> sql; // A's save, on A's connection
        const char* mudanca; // how B's refusal names what A did
    };
    const Caso casos[] = {
        {"another base", nullptr,
         {"UPDATE ACESSORIO_LIN_PROPOSTA SET CODIGO_SYMIX = 'BBSN-160L-1', VALOR_UNITARIO = 2719.2, "
          "DESCRICAO = 'BASE ESTRUTURAL CAR' WHERE LINHA_PROPOSTA = 1 AND ACESSORIO_PARA_BOMBA = 'BASE'"},
         "outra gravação alterou a linha \"desc BASE\" do item 1"},
        {"a scope save: the base and the line's price", nullptr,
         {"UPDATE ACESSORIO_LIN_PROPOSTA SET VALOR_UNITARIO = 1300 WHERE LINHA_PROPOSTA = 1 AND "
          "ACESSORIO_PARA_BOMBA = 'BASE'",
          "UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = 6300, VALOR_UNIT_LIN_PROPOSTA = 6300 WHERE LINHA_PROPOSTA = 1"},
         "outra gravação alterou a linha \"desc BASE\" do item 1"},
        {"a row passed over", nullptr, {"UPDATE ACESSORIO_LIN_PROPOSTA SET QUANTIDADE = 2 WHERE ACESSORIO_PARA_BOMBA = 'GAXETA'"},
         "outra gravação alterou a linha \"desc GAXETA\" do item 1"},
        {"a row without a description", "UPDATE ACESSORIO_LIN_PROPOSTA SET DESCRICAO = NULL WHERE ACESSORIO_PARA_BOMBA = 'BASE'",
         {"UPDATE ACESSORIO_LIN_PROPOSTA SET VALOR_UNITARIO = 1200 WHERE ACESSORIO_PARA_BOMBA = 'BASE'"},
         "outra gravação alterou a linha \"BASE\" do item 1"},
        {"a row deleted", nullptr, {"DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE ACESSORIO_PARA_BOMBA = 'BASE'"},
         "outra gravação excluiu a linha \"desc BASE\" do item 1"},
        {"a row added", nullptr,
         {"INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
          "ACESSORIO_PARA_BOMBA, QUANTIDADE, VALOR_UNITARIO, FATOR, PERC_DESCONTO) VALUES "
          "('510SE09001', '0', 1, 'H', 'MANOMETRO', 1, 185, 1, 0)"},
         "outra gravação incluiu a linha \"MANOMETRO\" do item 1"},
        {"the line's pumps", nullptr, {"UPDATE LINHA_PROPOSTA SET QTD_BOMBAS = 3 WHERE LINHA_PROPOSTA = 1"},
         "outra gravação alterou o item 1"},
        {"a spare part", nullptr, {"UPDATE SOBRESSALENTES SET VALOR_UNITARIO = 25 WHERE SEQUENCIA = 2"},
         "outra gravação alterou a peça \"peça 2\" do item 2"},
        {"a spare part without a description", "UPDATE SOBRESSALENTES SET DESCRICAO = NULL WHERE SEQUENCIA = 1",
         {"UPDATE SOBRESSALENTES SET VALOR_UNITARIO = 15 WHERE SEQUENCIA = 1"},
         "outra gravação alterou a peça 1 do item 2"},
        {"the charges", nullptr, {"UPDATE PROPOSTA SET PERCENTO_FRETE = 0.05"},
         "outra gravação alterou os percentuais da proposta"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        insere();
        if (c.antes)
            db::exec(d, QString::fromUtf8(c.antes));
        PlanilhaPrecos b = montaPlanilha(d, admin, kNum, kVer);
        for (const char* sql : c.sql)
            db::exec(a, QString::fromUtf8(sql));
        const QString depoisDeA = retrato(d);
        try {
            gravaAlterada(d, admin, b);
            ADD_FAILURE() << "the stale sheets were written";
        } catch (const PlanilhaRecusada& e) {
            EXPECT_EQ(e.motivo, MotivoPlanilha::Desatualizada);
            EXPECT_EQ(e.message(), QStringLiteral("Os preços não foram gravados: %1 depois que a planilha foi montada. "
                                                  "Escolha a proposta de novo para ver o que está gravado.")
                                       .arg(QString::fromUtf8(c.mudanca)));
            EXPECT_EQ(teste::semTraducao(d, e.aviso()), QStringList());
        }
        EXPECT_EQ(retrato(d), depoisDeA);
        // Built again: A's rows, written back; the same sheets written back once more.
        PlanilhaPrecos nova = montaPlanilha(d, admin, kNum, kVer);
        ASSERT_NO_THROW(gravaAlterada(d, admin, nova));
        const auto& itens = nova.folhas[0].itens;
        const int bomba = int(std::find_if(itens.begin(), itens.end(), [](const ItemPreco& i) { return i.chave == "BOMBA"; }) -
                              itens.begin());
        ASSERT_FALSE(editaCelula(nova, 0, bomba, 2, "5100"));
        ASSERT_NO_THROW(gravaPlanilha(d, admin, nova));
        EXPECT_DOUBLE_EQ(num(aces(d, 1, "BOMBA"), "VALOR_UNITARIO"), 5100);
        if (QString::fromUtf8(c.nome) == QLatin1String("another base")) {
            EXPECT_EQ(db::text(aces(d, 1, "BASE"), "CODIGO_SYMIX"), "BBSN-160L-1");
            EXPECT_NEAR(num(aces(d, 1, "BASE"), "VALOR_UNITARIO"), 2719.2, 1e-9);
            EXPECT_EQ(db::text(aces(d, 1, "BASE"), "DESCRICAO"), "BASE ESTRUTURAL CAR");
        }
        db::exec(d, "UPDATE ACESSORIO_LIN_PROPOSTA SET VALOR_UNITARIO = 5000 WHERE ACESSORIO_PARA_BOMBA = 'BOMBA'");
    }
}

// A line priced outside the sheet (the follow-up sheet's item form, a data sheet: a price and no
// priced rows) shows its stored total on the summary, marked so, and counts in the totals as the
// proposal counts it; written back, it keeps its price.
TEST_P(PlanilhaBanco, LinhaPrecificadaForaDaPlanilhaEntraNoResumo)
{
    if (!d.isValid()) return;
    insereProposta(d);
    insereLinha(d, 1, 2);
    insereAces(d, 1, "BOMBA", 2, 5000.0);
    insereLinha(d, 2, 2);
    insereLinha(d, 3, 1, "H", "A", 1);
    insereLinha(d, 4, 1);
    db::exec(d, "UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = 19800, VALOR_UNIT_LIN_PROPOSTA = 9900 WHERE LINHA_PROPOSTA = 2");
    db::exec(d, "UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = 7300, VALOR_UNIT_LIN_PROPOSTA = 7300 WHERE LINHA_PROPOSTA = 3");
    Atualiza_Totais(d, kNum, kVer);
    PlanilhaPrecos p = montaPlanilha(d, admin, kNum, kVer);
    ASSERT_EQ(p.folhas.size(), 4u);
    EXPECT_TRUE(p.folhas[1].precoForaDaPlanilha());
    EXPECT_FALSE(p.folhas[3].precoForaDaPlanilha()); // no price at all
    const std::vector<LinhaGrade> g = gradeResumo(p);
    ASSERT_EQ(g.size(), 6u);
    EXPECT_EQ(g[1][0].texto, "Total do Item 2 - preço gravado fora da planilha");
    EXPECT_EQ(g[1][1].texto, " 19.800,00");
    EXPECT_EQ(g[2][0].texto, "Total do Item 3 (Alternativa do item 1) - preço gravado fora da planilha");
    EXPECT_EQ(g[2][1].texto, " 7.300,00");
    EXPECT_EQ(g[3][0].texto, "Item 4");
    EXPECT_EQ(g[3][1].texto, "");
    // 2 x 5000 with 1 %, 2 % and 2,5 % is 10 550; the proposal's totals are the summary's.
    const auto prop = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    EXPECT_EQ(g[4][1].texto, " 30.350,00");
    EXPECT_EQ(p.totalBasico(), Decimal(10550) + Decimal(19800));
    EXPECT_DOUBLE_EQ(num(prop, "VALOR_TOTAL_PROPOSTA"), 19800); // before the write-back, line 1 holds no price
    EXPECT_EQ(p.totalAlternativo(), Decimal(7300));
    EXPECT_DOUBLE_EQ(num(prop, "VALOR_TOTAL_ALTERNATIVA"), 7300);
    gravaAlterada(d, admin, p);
    const auto depois = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    EXPECT_DOUBLE_EQ(num(depois, "VALOR_TOTAL_PROPOSTA"), 30350);
    EXPECT_DOUBLE_EQ(num(linhaProposta(d, 2), "VALOR_UNITARIO"), 19800);
    EXPECT_DOUBLE_EQ(num(linhaProposta(d, 2), "VALOR_UNIT_LIN_PROPOSTA"), 9900);
}

// The demo's printed offers: the summary's totals are the proposal's on every demo proposal of the
// documents, lines priced outside the sheet included (a line with a price and no priced rows);
// the spare-parts lines, which the proposal totals apart, left out of the comparison.
TEST_P(PlanilhaBanco, ResumoDaDemonstracaoSomaComoAProposta)
{
    if (!d.isValid()) return;
    std::vector<QSqlRecord> demo;
    {
        QSqlQuery q = db::exec(d, "SELECT NUM_PROPOSTA, VALOR_TOTAL_PROPOSTA, VALOR_TOTAL_ALTERNATIVA FROM PROPOSTA WHERE "
                                  "COMENTARIOS_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' ORDER BY NUM_PROPOSTA",
                               {QStringLiteral("Proposta de demonstração dos documentos.")});
        while (q.next())
            demo.push_back(q.record());
    }
    int foraDaPlanilha = 0, propostas = 0;
    for (const QSqlRecord& q : demo) {
        const QString numero = q.value(0).toString();
        SCOPED_TRACE(numero.toStdString());
        const PlanilhaPrecos p = montaPlanilha(d, admin, numero, "0");
        Decimal basico, alternativo;
        bool pecas = false;
        for (size_t i = 0; i < p.folhas.size(); ++i) {
            const FolhaPrecos& f = p.folhas[i];
            foraDaPlanilha += f.precoForaDaPlanilha() ? 1 : 0;
            pecas = pecas || f.sobressalentes();
            if (!f.sobressalentes())
                (f.alternativa() ? alternativo : basico) += p.totalDaLinha(int(i));
        }
        EXPECT_EQ(formataValor(basico), formataValor(*Decimal::deDouble(q.value(1).toDouble())));
        EXPECT_EQ(formataValor(alternativo), formataValor(*Decimal::deDouble(q.value(2).toDouble())));
        if (!pecas) {
            ++propostas;
            const std::vector<LinhaGrade> g = gradeResumo(p);
            EXPECT_EQ(g[p.folhas.size()][1].texto, formataValor(*Decimal::deDouble(q.value(1).toDouble())));
        }
    }
    EXPECT_GE(foraDaPlanilha, 1);
    EXPECT_GE(propostas, 1);
}

INSTANTIATE_TEST_SUITE_P(Bancos, PlanilhaBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
