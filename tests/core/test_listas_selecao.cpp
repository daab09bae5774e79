// The lists of the duty-point form, their demo rows, and the duty-point rules (head, pressures, density).
#include "catalogue/ListasSelecao.h"
#include "db/Sql.h"
#include "support/BancoTeste.h"
#include "support/TesteBanco.h"
#include "text/Texto.h"
#include "units/PontoTrabalho.h"

#include <QSqlRecord>
#include <cmath>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::catalogo;

namespace {

QStringList coluna(const QSqlDatabase& db, const QString& sql, const QVariantList& v = {})
{
    QStringList r;
    QSqlQuery q = db::exec(db, sql, v);
    while (q.next())
        r << q.value(0).toString();
    return r;
}

} // namespace

// ---- Demo rows of the migration --------------------------------------------------------------

class ListasSelecaoMigracao : public teste::TesteBanco {};

TEST_P(ListasSelecaoMigracao, TabelasEDadosDeDemonstracao)
{
    teste::BancoTeste banco(GetParam());
    const QSqlDatabase db = banco.db();
    for (const char* t : {"APLICACAO", "APLICACAO_MODELO", "LIQUIDO", "COMB_MATERIAIS", "COMB_MATERIAIS_DETALHE",
                          "MODELO_BOMBAS_IMAGEM", "MODELO_BOMBAS_MEMO", "CONTATO_DIVISAO"})
        EXPECT_TRUE(db::tableExists(db, QString::fromLatin1(t))) << t;

    const QStringList apl = aplicacoes(db);
    for (const char* a : {"Saneamento", "Indústria", "Irrigação", "Mineração", "Drenagem", "Prédios"})
        EXPECT_TRUE(apl.contains(QString::fromUtf8(a))) << a;

    // Every series offered exists in the catalogue; every series has a picture (PNG) and a text.
    const QStringList series = coluna(db, "SELECT MODELO FROM MODELO_BOMBAS WHERE COALESCE(COM_CURVA, 'S') <> 'N'"); // series with curves (not the manual-only ones)
    ASSERT_EQ(series.size(), 12);
    for (const QString& m : coluna(db, "SELECT DISTINCT MODELO FROM APLICACAO_MODELO"))
        EXPECT_TRUE(series.contains(m)) << m.toStdString();
    for (const QString& m : series) {
        const QByteArray png = imagemSerie(db, m);
        EXPECT_TRUE(png.startsWith("\x89PNG")) << m.toStdString();
        EXPECT_FALSE(textoSerie(db, m).isEmpty()) << m.toStdString();
        EXPECT_FALSE(liquidosDaSerie(db, m).isEmpty()) << m.toStdString();
    }

    // Every combination offered has pressure-temperature bands and materials for its series.
    struct Linha {
        QString modelo;
        QVariant liquido;
        QString comb;
    };
    std::vector<Linha> linhas; // read first: the server driver keeps one result at a time
    {
        QSqlQuery q = db::exec(db, "SELECT MODELO, COD_LIQUIDO, COMB_MATL FROM COMB_MATERIAIS_DETALHE");
        while (q.next())
            linhas.push_back({q.value(0).toString(), q.value(1), q.value(2).toString()});
    }
    int n = 0;
    for (const Linha& l : linhas) {
        ++n;
        const QString& modelo = l.modelo;
        const QString& comb = l.comb;
        EXPECT_GT(db::scalar(db, "SELECT COUNT(*) FROM PRESSAO_TEMP WHERE MODELO = ? AND COMB_MATL = ?", {modelo, comb}).toInt(),
                  0)
            << modelo.toStdString() << " " << comb.toStdString();
        EXPECT_GT(db::scalar(db, "SELECT COUNT(*) FROM COMB_MATERIAIS WHERE MODELO = ? AND COD_LIQUIDO = ?",
                             {modelo, l.liquido})
                      .toInt(),
                  0);
        EXPECT_FALSE(materiaisDaCombinacao(db, modelo, comb).rotor.isEmpty());
    }
    EXPECT_GT(n, 20);

    const Liquido agua = liquidoPorNome(db, QStringLiteral("Água limpa"));
    EXPECT_EQ(agua.codigo, 1);
    EXPECT_DOUBLE_EQ(agua.densidade, 1.0);
    EXPECT_DOUBLE_EQ(liquidoPorNome(db, QStringLiteral("Água do mar")).densidade, 1.03);
    EXPECT_DOUBLE_EQ(liquidoPorNome(db, QStringLiteral("Etanol")).densidade, 0.79);
    EXPECT_DOUBLE_EQ(liquidoPorNome(db, QStringLiteral("Óleo diesel")).densidade, 0.85);
    EXPECT_DOUBLE_EQ(liquidoPorNome(db, QStringLiteral("Soda cáustica 30 %")).densidade, 1.33);
    EXPECT_DOUBLE_EQ(liquidoPorNome(db, QStringLiteral("Polpa de minério")).densidade, 1.30);
    const auto seloAgua = db::first(db, "SELECT PLANO_API_SELO, TEMP_MAX_SELO, FICHA_TEC_SELO FROM LIQUIDO WHERE COD_LIQUIDO = 1");
    ASSERT_TRUE(seloAgua);
    EXPECT_FALSE(db::text(seloAgua, "PLANO_API_SELO").isEmpty());

    for (const char* d : {"Indústrias", "Águas", "Energia", "Mineração"}) {
        const ContatoDivisao c = contatoDivisao(db, QString::fromUtf8(d));
        EXPECT_FALSE(c.nome.isEmpty()) << d;
        EXPECT_TRUE(c.email.contains('@')) << d;
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, ListasSelecaoMigracao, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// ---- Lists -------------------------------------------------------------------------------------

class ListasSelecaoTeste : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        db = banco.db();
    }
    teste::BancoTeste banco{teste::BancoTeste::Adiado{}};
    QSqlDatabase db;
};

TEST_P(ListasSelecaoTeste, OrdemIgnoraAcentosEMaiusculas)
{
    EXPECT_EQ(ordenada({"Prédios", "Água", "drenagem", "Esgoto", "agua bruta"}),
              QStringList({"Água", "agua bruta", "drenagem", "Esgoto", "Prédios"}));
    EXPECT_EQ(chaveOrdem("Ção"), chaveOrdem("cao"));
}

TEST_P(ListasSelecaoTeste, AplicacaoModelosLiquidosCombinacoes)
{
    EXPECT_TRUE(modelosDaAplicacao(db, QStringLiteral("Saneamento")).contains("WQB-ETA"));
    EXPECT_TRUE(modelosDaAplicacao(db, QStringLiteral("Mineração")).contains("WQB-POLPA"));
    EXPECT_TRUE(modelosDaAplicacao(db, QStringLiteral("nenhuma")).isEmpty());

    const QList<Liquido> liquidos = liquidosDaSerie(db, QStringLiteral("WQB-ETA"));
    QStringList nomes;
    for (const Liquido& l : liquidos)
        nomes << l.descricao;
    EXPECT_EQ(nomes, ordenada(nomes));
    EXPECT_TRUE(nomes.contains(QStringLiteral("Água limpa")));
    EXPECT_FALSE(nomes.contains(QStringLiteral("Polpa de minério"))); // no high-chrome combination
    EXPECT_TRUE(liquidosDaSerie(db, QStringLiteral("NADA")).isEmpty());

    const QList<CombinacaoMateriais> comb = combinacoesMateriais(db, QStringLiteral("WQB-ETA"), 1);
    QStringList codigos;
    for (const CombinacaoMateriais& c : comb)
        codigos << c.codigo;
    EXPECT_EQ(codigos, QStringList({"AA", "AI", "FB", "FF"}));
    EXPECT_FALSE(comb.front().descricao.isEmpty());
    EXPECT_TRUE(combinacoesMateriais(db, QStringLiteral("WQB-ETA"), 0).isEmpty());

    const MateriaisCombinacao m = materiaisDaCombinacao(db, QStringLiteral("WQB-ETA"), QStringLiteral("FB"));
    EXPECT_EQ(m.corpo, "A48CL30");
    EXPECT_EQ(m.rotor, "GCUSN10");
    EXPECT_EQ(m.eixo, "SAE 1045");
    EXPECT_TRUE(materiaisDaCombinacao(db, QStringLiteral("WQB-ETA"), QStringLiteral("XX")).rotor.isEmpty());

    // Without a "CORPO" row the casing is shown as the body; a "CORPO" row wins over it.
    db::exec(db, "DELETE FROM MATERIAIS WHERE MODELO = 'WQB-ETA' AND COMB_MATL = 'FB' AND NOME_PECA = 'CORPO'");
    EXPECT_EQ(materiaisDaCombinacao(db, QStringLiteral("WQB-ETA"), QStringLiteral("FB")).corpo, "A48CL30");
    db::exec(db, "INSERT INTO MATERIAIS (MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL) VALUES ('WQB-ETA', 'FB', 'CORPO', 'BRONZE')");
    EXPECT_EQ(materiaisDaCombinacao(db, QStringLiteral("WQB-ETA"), QStringLiteral("FB")).corpo, "BRONZE");
}

TEST_P(ListasSelecaoTeste, SerieEAlerta)
{
    SerieInfo s = serie(db, QStringLiteral("WQB-VT"));
    EXPECT_TRUE(s.existe);
    EXPECT_EQ(s.tipoDatasheet, "V");
    EXPECT_FALSE(mostraAlerta(s, QStringLiteral("PROJETISTA")));
    EXPECT_FALSE(serie(db, QStringLiteral("NADA")).existe);
    EXPECT_FALSE(mostraAlerta(serie(db, QStringLiteral("NADA")), QStringLiteral("PROJETISTA")));

    s.comCurva = "N";
    EXPECT_TRUE(mostraAlerta(s, QStringLiteral("31001WQ00001")));
    s.comCurva = "S";
    s.selecaoProjetista = "N";
    EXPECT_TRUE(mostraAlerta(s, QStringLiteral("PROJETISTA")));
    EXPECT_FALSE(mostraAlerta(s, QStringLiteral("31001WQ00001")));
}

TEST_P(ListasSelecaoTeste, RotacoesDoCatalogo)
{
    const QList<int> r60 = rotacoes(db, QStringLiteral("WQB-ETA"), 60);
    ASSERT_FALSE(r60.isEmpty());
    EXPECT_TRUE(std::is_sorted(r60.begin(), r60.end()));
    EXPECT_TRUE(r60.contains(3500));
    EXPECT_TRUE(r60.contains(1750));
    const QList<int> r50 = rotacoes(db, QStringLiteral("WQB-ETA"), 50);
    EXPECT_TRUE(r50.contains(2900));
    EXPECT_FALSE(r50.contains(3500));
    EXPECT_TRUE(rotacoes(db, QStringLiteral("NADA"), 60).isEmpty());
}

TEST_P(ListasSelecaoTeste, ItensSemLinha)
{
    if (!db::tableExists(db, "PROPOSTA") || !db::tableExists(db, "LINHA_PROPOSTA")) {
        EXPECT_TRUE(itensSemLinha(db, "X", "0").isEmpty());
        GTEST_SKIP() << "proposal tables not created by the migrations";
    }
    db::exec(db, "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, QUANTIDADE_ITENS, STATUS) VALUES ('503TS00001', '0', 3, 'RE')");
    EXPECT_EQ(itensSemLinha(db, "503TS00001", "0"), QStringList({"1", "2", "3"}));
    for (int linha : {1, 3})
        db::exec(db, "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA) VALUES ('503TS00001', '0', ?)",
                 {linha});
    EXPECT_EQ(itensSemLinha(db, "503TS00001", "0"), QStringList({"2"}));
    EXPECT_EQ(linhasDaProposta(db, "503TS00001", "0"), QList<int>({1, 3}));
    // Another version of the proposal has its own lines.
    EXPECT_TRUE(linhasDaProposta(db, "503TS00001", "1").isEmpty());
    EXPECT_EQ(itensOferecidos(db, "503TS00001", "0"), QStringList({"2"}));
    db::exec(db, "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA) VALUES ('503TS00001', '0', 2)");
    EXPECT_TRUE(itensSemLinha(db, "503TS00001", "0").isEmpty());
    // Every item has its line: the next item number is offered, after the highest line.
    EXPECT_EQ(itensOferecidos(db, "503TS00001", "0"), QStringList({"4"}));
    db::exec(db, "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA) VALUES ('503TS00001', '0', 7)");
    EXPECT_EQ(itensOferecidos(db, "503TS00001", "0"), QStringList({"8"}));
    // No item beyond the most a proposal may announce; none for a proposal that does not exist.
    db::exec(db, "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA) VALUES ('503TS00001', '0', ?)",
             {kMaxItensProposta});
    EXPECT_TRUE(itensOferecidos(db, "503TS00001", "0").isEmpty());
    EXPECT_TRUE(itensOferecidos(db, "NADA", "0").isEmpty());

    const CabecalhoProposta c = cabecalhoProposta(db, "503TS00001", "0");
    EXPECT_TRUE(c.existe);
    EXPECT_EQ(c.quantidadeItens, 3);
    EXPECT_EQ(c.status, "RE");
    EXPECT_FALSE(cabecalhoProposta(db, "NADA", "0").existe);
    EXPECT_TRUE(itensSemLinha(db, "NADA", "0").isEmpty());
    // An apostrophe in the number is only a value.
    EXPECT_TRUE(itensSemLinha(db, "X' OR '1'='1", "0").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Bancos, ListasSelecaoTeste, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// ---- Duty-point rules -------------------------------------------------------------------------

namespace {

double num(const PontoTrabalho& p, CampoPonto c) { return paraNumero(p.texto(c)); }

// The state the opener leaves: head and suction pressure written "0", the rest empty.
PontoTrabalho aberto(const Fatores_Unidade& f = {1, 1, 1, 1, 1, 1, 1, 1})
{
    PontoTrabalho p;
    p.defineFatores(f);
    p.escreve(CampoPonto::Altura, "0");
    p.escreve(CampoPonto::PressaoSuc, "0");
    p.escreve(CampoPonto::Densidade, formataNumero(1.0, 2));
    return p;
}

} // namespace

TEST(PontoTrabalho, ExemploCompleto)
{
    PontoTrabalho p = aberto();
    p.escreve(CampoPonto::Altura, "50");
    EXPECT_FALSE(p.sai(CampoPonto::Altura));
    EXPECT_EQ(p.texto(CampoPonto::PressaoRec), formataNumero(5.0));
    EXPECT_EQ(p.texto(CampoPonto::Diferencial), formataNumero(5.0));
    EXPECT_EQ(p.texto(CampoPonto::Altura), formataNumero(50.0));

    p.escreve(CampoPonto::PressaoSuc, "2");
    EXPECT_EQ(p.texto(CampoPonto::PressaoRec), "");
    EXPECT_FALSE(p.sai(CampoPonto::PressaoRec));
    EXPECT_EQ(p.texto(CampoPonto::PressaoRec), formataNumero(7.0));
    EXPECT_EQ(p.texto(CampoPonto::Diferencial), formataNumero(5.0));
    EXPECT_EQ(p.texto(CampoPonto::Altura), formataNumero(50.0));

    p.escreve(CampoPonto::PressaoRec, "6");
    EXPECT_FALSE(p.sai(CampoPonto::PressaoRec));
    EXPECT_EQ(p.texto(CampoPonto::Diferencial), formataNumero(4.0));
    EXPECT_EQ(p.texto(CampoPonto::Altura), formataNumero(40.0));
    EXPECT_DOUBLE_EQ(p.Altura_Base, 40.0);

    p.escreve(CampoPonto::Densidade, "0,8");
    EXPECT_FALSE(p.sai(CampoPonto::Densidade));
    EXPECT_EQ(p.texto(CampoPonto::Altura), formataNumero(50.0));
    EXPECT_DOUBLE_EQ(p.Altura_Base, 50.0);
    EXPECT_DOUBLE_EQ(p.Altura_Exibida, 50.0);
}

TEST(PontoTrabalho, AlturaComSuccao)
{
    PontoTrabalho p = aberto();
    p.escreve(CampoPonto::PressaoSuc, "2");
    p.escreve(CampoPonto::Altura, "50");
    ASSERT_FALSE(p.sai(CampoPonto::Altura));
    EXPECT_EQ(p.texto(CampoPonto::PressaoRec), formataNumero(7.0));
    EXPECT_EQ(p.texto(CampoPonto::Diferencial), formataNumero(5.0));
    EXPECT_DOUBLE_EQ(p.Pressao_Rec_Base, 7.0);
    EXPECT_DOUBLE_EQ(p.Pressao_Dif_Base, 5.0);
}

TEST(PontoTrabalho, RegrasDeMudanca)
{
    PontoTrabalho p = aberto();
    p.escreve(CampoPonto::Altura, "50");
    EXPECT_DOUBLE_EQ(p.Altura_Base, 50.0);
    p.escreve(CampoPonto::Altura, "");
    EXPECT_EQ(p.texto(CampoPonto::Altura), "0");
    EXPECT_DOUBLE_EQ(p.Altura_Base, 0.0);

    // A head that is not a number keeps the last value shown.
    p.escreve(CampoPonto::Altura, "30");
    p.escreve(CampoPonto::Altura, "3x");
    EXPECT_DOUBLE_EQ(p.Altura_Exibida, 30.0);
    EXPECT_TRUE(p.sai(CampoPonto::Altura).has_value());
    EXPECT_EQ(p.texto(CampoPonto::Altura), "3x");

    p.escreve(CampoPonto::PressaoRec, "9");
    p.escreve(CampoPonto::PressaoSuc, "");
    EXPECT_EQ(p.texto(CampoPonto::PressaoSuc), "0");
    EXPECT_EQ(p.texto(CampoPonto::PressaoRec), "");

    // "-" alone changes no value; a text that is not a number keeps the value and the discharge pressure.
    p.escreve(CampoPonto::PressaoSuc, "1,5");
    EXPECT_DOUBLE_EQ(p.Pressao_Suc_Base, 1.5);
    p.escreve(CampoPonto::PressaoSuc, "-");
    EXPECT_DOUBLE_EQ(p.Pressao_Suc_Base, 1.5);
    p.escreve(CampoPonto::PressaoRec, "-");
    EXPECT_DOUBLE_EQ(p.Pressao_Rec_Base, 9.0); // as typed before
    p.escreve(CampoPonto::PressaoRec, "8");
    p.escreve(CampoPonto::PressaoSuc, "abc");
    EXPECT_DOUBLE_EQ(p.Pressao_Suc_Base, 1.5);
    EXPECT_EQ(p.texto(CampoPonto::PressaoRec), "8");
    const auto f = p.sai(CampoPonto::PressaoSuc);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->campo, CampoPonto::PressaoSuc);
    EXPECT_EQ(f->mensagem(), QString::fromUtf8("O valor de \"Pressão de sucção\" não é um número: \"abc\"."));

    p.escreve(CampoPonto::Vazao, "100");
    EXPECT_DOUBLE_EQ(p.Vazao_Base, 100.0);
    p.escreve(CampoPonto::Vazao, "");
    EXPECT_DOUBLE_EQ(p.Vazao_Base, 100.0); // an emptied flow keeps its value
    p.escreve(CampoPonto::Npsh, "6,5");
    EXPECT_DOUBLE_EQ(p.NPSH_Disp_Base, 6.5);
}

TEST(PontoTrabalho, SaidasPreenchemPadroes)
{
    PontoTrabalho p;
    EXPECT_FALSE(p.sai(CampoPonto::Temperatura));
    EXPECT_EQ(p.texto(CampoPonto::Temperatura), "25");
    // A viscosity left empty stays empty: the selection run takes water's in the unit chosen.
    EXPECT_FALSE(p.sai(CampoPonto::Viscosidade));
    EXPECT_EQ(p.texto(CampoPonto::Viscosidade), "");
    EXPECT_FALSE(p.sai(CampoPonto::Npsh));
    EXPECT_EQ(p.texto(CampoPonto::Npsh), "10");
    EXPECT_DOUBLE_EQ(p.NPSH_Disp_Base, 10.0);
    EXPECT_FALSE(p.sai(CampoPonto::Altura));
    EXPECT_EQ(p.texto(CampoPonto::Altura), "0");
    p.escreve(CampoPonto::Temperatura, "quente");
    EXPECT_TRUE(p.sai(CampoPonto::Temperatura));
    EXPECT_EQ(p.texto(CampoPonto::Temperatura), "quente");
}

TEST(PontoTrabalho, DensidadeInvalidaNaoRecalcula)
{
    PontoTrabalho p = aberto();
    p.escreve(CampoPonto::Altura, "50");
    ASSERT_FALSE(p.sai(CampoPonto::Altura));

    p.escreve(CampoPonto::Densidade, "");
    auto f = p.sai(CampoPonto::Densidade);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->campo, CampoPonto::Densidade);
    EXPECT_EQ(f->mensagem(), QString::fromUtf8("É obrigatório a informação da Densidade."));
    p.escreve(CampoPonto::Altura, "60");
    f = p.sai(CampoPonto::Altura);
    ASSERT_TRUE(f);
    // Nothing is computed, and the pressures of the head 50 are not shown beside the head 60.
    EXPECT_EQ(p.texto(CampoPonto::PressaoRec), "");
    EXPECT_EQ(p.texto(CampoPonto::Diferencial), "");

    p.escreve(CampoPonto::Densidade, "0");
    f = p.sai(CampoPonto::Densidade);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->mensagem(), QString::fromUtf8("A densidade deve ser maior que zero."));
    EXPECT_EQ(p.texto(CampoPonto::Altura), "60");

    // Leaving the discharge pressure with a density that is not a number: the head stays.
    p.escreve(CampoPonto::Densidade, "x");
    p.escreve(CampoPonto::PressaoRec, "9");
    EXPECT_FALSE(p.sai(CampoPonto::PressaoRec));
    EXPECT_EQ(p.texto(CampoPonto::Diferencial), formataNumero(9.0));
    EXPECT_EQ(p.texto(CampoPonto::Altura), "60");
    // With density 0 the failure is reported and the head stays.
    p.escreve(CampoPonto::Densidade, "0");
    f = p.sai(CampoPonto::PressaoRec);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->campo, CampoPonto::Densidade);
    EXPECT_EQ(p.texto(CampoPonto::Altura), "60");
}

// A head typed while there is no density has no pressure: leaving the density then keeps the head
// and gives it its pressures (the head is never wiped to 0). Pressures that belong to the head are
// held when the density changes, and the head follows.
TEST(PontoTrabalho, SemPressaoAAlturaFicaEAsPressoesSeguem)
{
    PontoTrabalho p = aberto();
    p.escreve(CampoPonto::Densidade, "");
    p.escreve(CampoPonto::Altura, "50");
    EXPECT_TRUE(p.sai(CampoPonto::Altura).has_value());
    p.escreve(CampoPonto::Densidade, "1,2");
    EXPECT_FALSE(p.sai(CampoPonto::Densidade));
    EXPECT_EQ(p.texto(CampoPonto::Altura), "50");
    EXPECT_EQ(p.texto(CampoPonto::Diferencial), formataNumero(6.0));
    EXPECT_EQ(p.texto(CampoPonto::PressaoRec), formataNumero(6.0));

    p.escreve(CampoPonto::Densidade, "1,5");
    EXPECT_FALSE(p.sai(CampoPonto::Densidade));
    EXPECT_EQ(p.texto(CampoPonto::Altura), formataNumero(40.0));
    EXPECT_EQ(p.texto(CampoPonto::Diferencial), formataNumero(6.0));
}

TEST(PontoTrabalho, PadraoUS)
{
    // gpm, ft and psi: the shown values are in the standard's units, the variables in base units.
    const Fatores_Unidade us{0.22712471, 0.3048, 0.3048, 0.45359237, 0.21645022, 1.0138697, 0.016018463, 0.070306958};
    PontoTrabalho p = aberto(us);
    p.escreve(CampoPonto::Vazao, "440,29");
    EXPECT_NEAR(p.Vazao_Base, 100.0, 0.001);
    p.escreve(CampoPonto::Altura, "164,04");
    EXPECT_NEAR(p.Altura_Base, 50.0, 0.001);
    ASSERT_FALSE(p.sai(CampoPonto::Altura));
    // rise 5 kgf/cm² = 71.117 psi
    EXPECT_NEAR(num(p, CampoPonto::PressaoRec), 5.0 / 0.070306958, 0.01);
    EXPECT_NEAR(num(p, CampoPonto::Diferencial), 5.0 / 0.070306958, 0.01);
    EXPECT_EQ(p.texto(CampoPonto::Altura), formataNumero(164.04));

    p.escreve(CampoPonto::PressaoSuc, formataNumero(2.0 / 0.070306958));
    EXPECT_NEAR(p.Pressao_Suc_Base, 2.0, 0.0001);
    ASSERT_FALSE(p.sai(CampoPonto::PressaoRec));
    EXPECT_NEAR(p.Pressao_Rec_Base, 7.0, 0.001);
    EXPECT_NEAR(p.Altura_Base, 50.0, 0.01);
    p.escreve(CampoPonto::Npsh, "10");
    EXPECT_NEAR(p.NPSH_Disp_Base, 3.048, 1e-9);
}

// Typed empty, a head or suction pressure stays empty (what is typed next is not appended to a
// "0"), counts 0, and becomes "0" when left; emptied by the program it becomes "0" at once.
TEST(PontoTrabalho, CampoEsvaziadoAoDigitarNaoGanhaZero)
{
    using Origem = PontoTrabalho::Origem;
    PontoTrabalho p = aberto();
    p.escreve(CampoPonto::Altura, "50", Origem::Digitacao);
    ASSERT_FALSE(p.sai(CampoPonto::Altura));
    p.escreve(CampoPonto::Altura, "", Origem::Digitacao);
    EXPECT_EQ(p.texto(CampoPonto::Altura), "");
    EXPECT_DOUBLE_EQ(p.Altura_Base, 0.0);
    p.escreve(CampoPonto::Altura, "x", Origem::Digitacao);
    const auto f = p.sai(CampoPonto::Altura);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->mensagem(), QString::fromUtf8("O valor de \"Altura manométrica\" não é um número: \"x\"."));
    p.escreve(CampoPonto::Altura, "", Origem::Digitacao);
    EXPECT_FALSE(p.sai(CampoPonto::Altura));
    EXPECT_EQ(p.texto(CampoPonto::Altura), "0");

    p.escreve(CampoPonto::PressaoSuc, "2", Origem::Digitacao);
    EXPECT_DOUBLE_EQ(p.Pressao_Suc_Base, 2.0);
    p.escreve(CampoPonto::PressaoSuc, "", Origem::Digitacao);
    EXPECT_EQ(p.texto(CampoPonto::PressaoSuc), "");
    EXPECT_DOUBLE_EQ(p.Pressao_Suc_Base, 0.0);
    EXPECT_EQ(p.texto(CampoPonto::PressaoRec), "");
    EXPECT_FALSE(p.sai(CampoPonto::PressaoSuc));
    EXPECT_EQ(p.texto(CampoPonto::PressaoSuc), "0");
}

// Another unit standard chosen after the duty point was typed: the figures are converted into its
// units (164,042 ft is 50 m, its pressures 71,117 psi), never the same digits read in other units,
// and the change says so.
TEST(PontoTrabalho, PadraoMudadoConverteOPontoEAsPressoes)
{
    const Fatores_Unidade us{0.22712471, 0.3048, 0.3048, 0.45359237, 0.21645022, 1.0138697, 0.016018463, 0.070306958};
    PontoTrabalho p = aberto();
    p.escreve(CampoPonto::Vazao, "100");
    p.escreve(CampoPonto::Altura, "50");
    ASSERT_FALSE(p.sai(CampoPonto::Altura));
    p.escreve(CampoPonto::Npsh, "10");
    EXPECT_EQ(p.texto(CampoPonto::PressaoRec), formataNumero(5.0));

    EXPECT_FALSE(p.defineFatores(us).vazia());
    EXPECT_DOUBLE_EQ(p.Vazao_Base, 100.0);
    EXPECT_DOUBLE_EQ(p.Altura_Base, 50.0);
    EXPECT_DOUBLE_EQ(p.NPSH_Disp_Base, 10.0);
    EXPECT_EQ(p.texto(CampoPonto::Vazao), formataNumero(440.287));
    EXPECT_EQ(p.texto(CampoPonto::Altura), formataNumero(164.042));
    EXPECT_EQ(p.texto(CampoPonto::Npsh), formataNumero(32.808));
    EXPECT_EQ(p.texto(CampoPonto::PressaoRec), formataNumero(71.117));
    EXPECT_EQ(p.texto(CampoPonto::Diferencial), formataNumero(71.117));
    EXPECT_DOUBLE_EQ(p.Pressao_Rec_Base, 5.0);
    EXPECT_NEAR(p.Altura_Exibida, 164.042, 0.0005);

    // A suction pressure typed is converted too; the discharge is still suction plus rise.
    PontoTrabalho s = aberto();
    s.escreve(CampoPonto::PressaoSuc, "2");
    s.escreve(CampoPonto::Altura, "50");
    ASSERT_FALSE(s.sai(CampoPonto::Altura));
    s.defineFatores(us);
    EXPECT_DOUBLE_EQ(s.Pressao_Suc_Base, 2.0);
    EXPECT_EQ(s.texto(CampoPonto::PressaoSuc), formataNumero(2 / 0.070306958));
    EXPECT_EQ(s.texto(CampoPonto::PressaoRec), formataNumero(7 / 0.070306958));

    // Without a density the pressures keep their values, shown in the new unit. The same factors
    // again change nothing and say nothing.
    PontoTrabalho d = aberto();
    d.escreve(CampoPonto::Altura, "50");
    ASSERT_FALSE(d.sai(CampoPonto::Altura));
    d.escreve(CampoPonto::Densidade, "");
    d.defineFatores(us);
    EXPECT_EQ(d.texto(CampoPonto::PressaoRec), formataNumero(5 / 0.070306958));
    EXPECT_DOUBLE_EQ(d.Pressao_Rec_Base, 5.0);
    EXPECT_TRUE(d.defineFatores(us).vazia());
    EXPECT_EQ(d.texto(CampoPonto::PressaoRec), formataNumero(5 / 0.070306958));
}

TEST(PontoTrabalho, FormatoSemMenosZero)
{
    EXPECT_EQ(PontoTrabalho::formata(-0.0), formataNumero(0.0));
    EXPECT_EQ(PontoTrabalho::formata(-1e-12), formataNumero(0.0));
    EXPECT_EQ(PontoTrabalho::formata(12.3456), "12,346");
}
