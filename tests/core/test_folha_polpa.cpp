// The data sheet of a slurry line: the checks in order, the gland-water rule, the option codes, the
// materials by part name, the load of a line with nothing carried over from the line before, the
// save of the line, its POLPA row and the proposal's unit standard and currency in one
// transaction, and the delete of every row of the line; on SQLite and (when configured) PostgreSQL.
#include "datasheets/Polpa.h"
#include "documents/FolhasDados.h"
#include "db/Sql.h"
#include "proposals/Linhas.h"
#include "session/Relogio.h"
#include "support/GravaLendo.h"
#include "support/Dados.h"
#include "support/Escopo.h"
#include "support/TesteBanco.h"
#include "support/DadosFolhas.h"

#include <QDate>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace vortiga;
using namespace vortiga::folhas;
using namespace vortiga::folhas::polpa;
using teste::conta;
using teste::kAdministrador;

namespace {

const QString kNum = QStringLiteral("T7001");
const QString kSerie = QStringLiteral("TP-POLPA");
const QString kTamanho = QStringLiteral("100-400");

// A line with every field of both pages filled (line 1 of the test proposal).
Valores cheia()
{
    Valores v;
    v.numero = kNum;
    v.versao = QStringLiteral("0");
    v.padraoUnitario = QStringLiteral("SI l/s");
    v.moeda = QStringLiteral("US$");
    v.linha = 1;
    v.tag = QStringLiteral("BP-101");
    v.qtd = QStringLiteral("2");
    v.modelo = kSerie;
    v.tamanho = kTamanho;
    v.liquido = QStringLiteral("ÁGUA");
    v.d50 = QStringLiteral("150");
    v.densidadeSolidos = QStringLiteral("2,7");
    v.tamMaxParticula = QStringLiteral("6,5");
    v.pesoEspecifico = QStringLiteral("1,02");
    v.viscosidadeUnidade = QStringLiteral("SSU");
    v.viscosidade = QStringLiteral("31");
    v.densidadePolpa = QStringLiteral("1,45");
    v.viscosidadePolpa = QStringLiteral("40");
    v.concSolidosPeso = QStringLiteral("45");
    v.concSolidosVol = QStringLiteral("23,5");
    v.vazao = QStringLiteral("10");
    v.vazaoSolidos = QStringLiteral("120");
    v.malhas = {QStringLiteral("#10"), QStringLiteral("#35"), QStringLiteral("#48"), QStringLiteral("#100"),
                QStringLiteral("#150"), QStringLiteral(">#150")};
    v.retidas = {QStringLiteral("5"), QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("20"),
                 QStringLiteral("15")};
    v.cicloTrab = QStringLiteral("24");
    v.servico = QStringLiteral("PESADO");
    v.temperatura = QStringLiteral("35");
    v.potenciaAbsorvida = QStringLiteral("88,5");
    v.pressaoSuccao = QStringLiteral("0,5");
    v.pressaoDescarga = QStringLiteral("2,5");
    v.altura = QStringLiteral("32");
    v.npshDisponivel = QStringLiteral("8");
    v.npshRequerido = QStringLiteral("4,2");
    v.velocSuccao = QStringLiteral("2,1");
    v.velocRecalque = QStringLiteral("3,4");
    v.velocPerif = QStringLiteral("24");
    v.pressMaxCarc = QStringLiteral("10");
    v.succaoPosicao = QStringLiteral("HORIZONTAL");
    v.descargaPosicao = QStringLiteral("45  Graus");
    v.rotorDiametro = QStringLiteral("390");
    v.tipoVedacao = QStringLiteral("CENTRÍFUGA");
    v.tipoSelo = QStringLiteral("GAXETAS");
    v.vazaoAguaGaxeta = QStringLiteral("0,8");
    v.pressaoAguaGaxeta = QStringLiteral("3,5");
    v.combinacao = QStringLiteral("A05");
    v.materiais = {QStringLiteral("FOFO"), QStringLiteral("AÇO 1045"), QStringLiteral("BORRACHA"),
                   QStringLiteral("HI-CROMO"), QStringLiteral("FOFO NODULAR"), QStringLiteral("AISI 420"),
                   QStringLiteral("AÇO CARBONO"), QStringLiteral("PTFE")};
    v.lubrificacao = QStringLiteral("ÓLEO");
    v.posicaoEixo = QStringLiteral("HORIZONTAL");
    v.rotacao = QStringLiteral("1180");
    v.rendimento = QStringLiteral("68,5");
    v.frequencia = QStringLiteral("60");
    v.vazaoMinima = QStringLiteral("3");
    v.alturaMaxProj = QStringLiteral("40");
    v.potMaxEmAgua = QStringLiteral("95");
    v.rendimentoEmAgua = QStringLiteral("72");
    return v;
}

// Every field of the values as text, named, to compare two loads.
QStringList campos(const Valores& v)
{
    QStringList l{v.numero, v.versao, v.padraoUnitario, v.moeda, QString::number(v.linha), v.alternativa ? "A" : "B",
                  v.referencia, v.tag, v.qtd, v.modelo, v.tamanho, v.liquido, v.d50, v.densidadeSolidos,
                  v.tamMaxParticula, v.pesoEspecifico, v.viscosidadeUnidade, v.viscosidade, v.densidadePolpa,
                  v.viscosidadePolpa, v.concSolidosPeso, v.concSolidosVol, v.vazao, v.vazaoSolidos, v.cicloTrab,
                  v.servico, v.temperatura, v.potenciaAbsorvida, v.pressaoSuccao, v.pressaoDescarga, v.altura,
                  v.npshDisponivel, v.npshRequerido, v.velocSuccao, v.velocRecalque, v.velocPerif, v.pressMaxCarc,
                  v.succaoPosicao, v.descargaPosicao, v.rotorDiametro, v.tipoVedacao, v.tipoSelo, v.vazaoAguaGaxeta,
                  v.pressaoAguaGaxeta, v.combinacao, v.lubrificacao, v.posicaoEixo, v.rotacao, v.rendimento,
                  v.frequencia, v.vazaoMinima, v.alturaMaxProj, v.potMaxEmAgua, v.rendimentoEmAgua};
    for (const QString& m : v.malhas)
        l << m;
    for (const QString& r : v.retidas)
        l << r;
    for (const QString& m : v.materiais)
        l << m;
    return l;
}

QString mensagem(const std::optional<Recusa>& r)
{
    return r ? r->mensagem.texto() : QStringLiteral("<aceita>");
}

QString mensagemDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const FolhaRecusada& r) {
        return r.recusa().mensagem.texto();
    }
    return QStringLiteral("<aceita>");
}

// ---------------------------------------------------------------------------------------------
// Rules without a database

// The ten mandatory fields in the order of the save: with a field and every later one empty, the
// message is that field's.
TEST(FolhaPolpaRegras, ObrigatoriosNaOrdem)
{
    using Limpa = void (*)(Valores&);
    struct Caso {
        Limpa limpa;
        const char* mensagem;
        const char* campo;
    };
    const Caso casos[] = {
        {[](Valores& v) { v.numero.clear(); }, "Numero da Proposta obrigatório.", "dblcbNum_Proposta"},
        {[](Valores& v) { v.versao = QStringLiteral("  "); }, "Numero da Versão da Proposta obrigatória.", "eVersao_Proposta"},
        {[](Valores& v) { v.linha = 0; }, "Linha da Proposta obrigatória.", "dblcbLinha_Proposta"},
        {[](Valores& v) { v.modelo.clear(); }, "Modelo da Bomba obrigatório.", "cbModelo"},
        {[](Valores& v) { v.tamanho.clear(); }, "Tamanho da Bomba obrigatório.", "cbTamanho"},
        {[](Valores& v) { v.qtd.clear(); }, "Quantidade de Bombas obrigatória.", "eQtd_Bombas"},
        {[](Valores& v) { v.vazao.clear(); }, "Vazão de polpa obrigatória.", "eVazao_Nominal"},
        {[](Valores& v) { v.altura.clear(); }, "Altura Manométrica Total obrigatória.", "eAltura_Manometrica_Total"},
        {[](Valores& v) { v.npshDisponivel.clear(); }, "Npsh Disponível obrigatório.", "eNpsh_Disponivel"},
        {[](Valores& v) { v.combinacao.clear(); }, "Combinação de materiais obrigatória.", "cbComb_Matls"},
    };
    EXPECT_FALSE(verifica(cheia())) << mensagem(verifica(cheia())).toStdString();
    const int n = static_cast<int>(std::size(casos));
    for (int i = 0; i < n; ++i) {
        Valores v = cheia();
        for (int j = i; j < n; ++j)
            casos[j].limpa(v);
        const auto r = verifica(v);
        ASSERT_TRUE(r) << i;
        EXPECT_EQ(r->motivo, Motivo::Obrigatorio);
        EXPECT_EQ(r->mensagem.texto(), QString::fromUtf8(casos[i].mensagem));
        EXPECT_EQ(r->campo, QLatin1String(casos[i].campo));
    }
}

// Numbers that are no numbers, whole numbers that are not whole, an alternative without its
// reference and texts wider than their columns are refused before anything is written.
TEST(FolhaPolpaRegras, NumerosEValoresCrusRecusados)
{
    struct Caso {
        void (*muda)(Valores&);
        Motivo motivo;
        const char* campo;
    };
    const Caso casos[] = {
        {[](Valores& v) { v.qtd = QStringLiteral("2,5"); }, Motivo::NaoNumero, "eQtd_Bombas"},
        {[](Valores& v) { v.frequencia = QStringLiteral("6x"); }, Motivo::NaoNumero, "eFrequencia"},
        {[](Valores& v) { v.frequencia = QStringLiteral("400"); }, Motivo::ForaDoLimite, "eFrequencia"},
        {[](Valores& v) { v.rotacao = QStringLiteral("1,180,5"); }, Motivo::NaoNumero, "eRotacao_Nominal"},
        {[](Valores& v) { v.rotorDiametro = QStringLiteral("39O"); }, Motivo::NaoNumero, "eRotor_Diametro"},
        {[](Valores& v) { v.pressaoDescarga = QStringLiteral("-"); }, Motivo::NaoNumero, "ePressao_Descarga"},
        {[](Valores& v) { v.retidas[5] = QStringLiteral("1e"); }, Motivo::NaoNumero, "eRet_Malha_M200"},
        {[](Valores& v) { v.d50 = QStringLiteral("nan"); }, Motivo::NaoNumero, "eD50"},
        {[](Valores& v) {
             v.alternativa = true;
             v.referencia.clear();
         },
         Motivo::SemReferencia, "eLinha_Ref_Altern"},
        {[](Valores& v) {
             v.alternativa = true;
             v.referencia = QStringLiteral("1,5");
         },
         Motivo::NaoNumero, "eLinha_Ref_Altern"},
        {[](Valores& v) { v.malhas[0] = QStringLiteral("#12345678901"); }, Motivo::ForaDoLimite, "eLb_Ret_Malha_20"},
        {[](Valores& v) { v.moeda = QStringLiteral("DOLARES!"); }, Motivo::ForaDoLimite, "cbMoeda"},
    };
    for (const Caso& c : casos) {
        Valores v = cheia();
        c.muda(v);
        const auto r = verifica(v);
        ASSERT_TRUE(r) << c.campo;
        EXPECT_EQ(r->motivo, c.motivo) << c.campo;
        EXPECT_EQ(r->campo, QLatin1String(c.campo));
    }
    // A basic line needs no reference.
    Valores v = cheia();
    v.referencia = QStringLiteral("x");
    EXPECT_FALSE(verifica(v));
}

// Packing ("GAXETAS") gives the gland water the discharge pressure + 1 kgf/cm² and enables its
// fields; any other seal disables them and keeps their values; a discharge pressure that is no number
// changes nothing. The kgf/cm² is a pressure added whatever the proposal's standard: both pressures
// are in the standard's pressure unit (US: psi, SI l/s: bar).
TEST(FolhaPolpaRegras, AguaDasGaxetas)
{
    Unidades si;
    Unidades us;
    us.pr = QStringLiteral("psi");
    us.fatorPR = 0.070306958;
    Unidades bar;
    bar.pr = QStringLiteral("bar");
    bar.fatorPR = 1.0197162;
    struct Caso {
        const char* selo;
        const char* descarga;
        const char* pressaoAgua; // after the change
        bool habilitada;
        bool recusada;
        const Unidades* u = nullptr;
    };
    // By hand: 51,771 psi × 0,070306958 = 3,640 kgf/cm²; + 1 = 4,640 kgf/cm² = 65,994 psi.
    // 3,569 bar × 1,0197162 = 3,639 kgf/cm²; + 1 = 4,639 kgf/cm² = 4,550 bar.
    // 20 psi = 1,406 kgf/cm²; + 1 = 2,406 kgf/cm² = 34,223 psi.
    const Caso casos[] = {
        {"GAXETAS", "2,5", "3,5", true, false, &si},
        {"gaxetas", "10", "11", true, false, &si},
        {"GAXETAS", "-0,5", "0,5", true, false, &si},
        {"GAXETAS", "51,771", "65,994", true, false, &us},
        {"GAXETAS", "20", "34,223", true, false, &us},
        {"GAXETAS", "3,569", "4,55", true, false, &bar},
        {"EXPELIDOR", "2,5", "9", false, false, &si},
        {"EXPELIDOR", "51,771", "9", false, false, &us},
        {"SELO MECÂNICO", "2,5", "9", false, false, &si},
        {"SÊLO MECÂNICO", "2,5", "9", false, false, &si},
        {"GAXETAS", "", "9", false, true, &si},
        {"GAXETAS", "abc", "9", false, true, &us},
        {"GAXETAS", "-", "9", false, true, &si},
    };
    for (const Caso& c : casos) {
        Valores v;
        v.tipoSelo = QString::fromUtf8(c.selo);
        v.pressaoDescarga = QString::fromUtf8(c.descarga);
        v.pressaoAguaGaxeta = QStringLiteral("9");
        v.vazaoAguaGaxeta = QStringLiteral("0,7");
        v.aguaGaxetaHabilitada = false;
        const auto r = mudaSelo(v, *c.u);
        EXPECT_EQ(r.has_value(), c.recusada) << c.selo << " " << c.descarga;
        if (r) {
            EXPECT_EQ(r->motivo, Motivo::NaoNumero);
            EXPECT_EQ(r->campo, QStringLiteral("ePressao_Descarga"));
        }
        EXPECT_EQ(v.pressaoAguaGaxeta, QString::fromUtf8(c.pressaoAgua)) << c.selo << " " << c.descarga;
        EXPECT_EQ(v.vazaoAguaGaxeta, QStringLiteral("0,7"));
        EXPECT_EQ(v.aguaGaxetaHabilitada, c.habilitada) << c.selo << " " << c.descarga;
    }
}

// Each option's stored texts, with the variants other writers store, matched ignoring case,
// accents and blanks; a text no item matches stays as stored.
TEST(FolhaPolpaRegras, CodigosDasOpcoes)
{
    struct Caso {
        const ListaCodigos& lista;
        const char* guardado;
        const char* mostrado;
    };
    const Caso casos[] = {
        {listaSelo(), "SÊLO MECÂNICO", "SELO MECÂNICO"},
        {listaSelo(), "selo mecanico", "SELO MECÂNICO"},
        {listaSelo(), "Gaxetas", "GAXETAS"},
        {listaSelo(), "GAXETA DE GRAFITE", "GAXETA DE GRAFITE"},
        {listaPosicaoDescarga(), "45 Graus", "45  Graus"},
        {listaPosicaoDescarga(), "315 GRAUS", "315 Graus"},
        {listaPosicaoDescarga(), "", ""},
        {listaPosicaoSuccao(), "vertical", "VERTICAL"},
        {listaVedacao(), "HIDRAULICA", "HIDRÁULICA"},
        {listaVedacao(), "centrífuga", "CENTRÍFUGA"},
        {listaLubrificacao(), "OLEO", "ÓLEO"},
        {listaLubrificacao(), "GRAXA", "GRAXA"},
        {listaPosicaoEixo(), "Horizontal", "HORIZONTAL"},
        {listaServico(), "medio", "MÉDIO"},
        {listaUnidadeViscosidade(), "cSt", "CST"},
        {listaUnidadeViscosidade(), "SSU", "SSU"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(opcao(c.lista, QString::fromUtf8(c.guardado)), QString::fromUtf8(c.mostrado)) << c.guardado;
    EXPECT_EQ(listaPosicaoDescarga().tamanho(), 9);
    EXPECT_EQ(listaSelo().itens(), QStringList({"GAXETAS", "SELO MECÂNICO", "EXPELIDOR"}));
}

TEST(FolhaPolpaRegras, LimpaGuardaSoAProposta)
{
    Valores v = cheia();
    v.aguaGaxetaHabilitada = false;
    v.sentidoRotacao = QStringLiteral("A");
    limpaLinha(v);
    EXPECT_EQ(v.numero, kNum);
    EXPECT_EQ(v.moeda, QStringLiteral("US$"));
    EXPECT_EQ(v.linha, 0);
    EXPECT_TRUE(v.d50.isEmpty());
    EXPECT_TRUE(v.material(Peca::Luva).isEmpty());
    EXPECT_TRUE(v.aguaGaxetaHabilitada);
    EXPECT_TRUE(v.sentidoRotacao.isEmpty());
    EXPECT_EQ(v.malhas, kMalhas);
    EXPECT_EQ(v.viscosidadeUnidade, QStringLiteral("CST"));
}

// ---------------------------------------------------------------------------------------------
// With a database

class FolhaPolpa : public teste::TesteComBanco {
protected:
    void preenche() override
    {
        teste::insereSerie(d(), kSerie, QStringLiteral("L"));
        db::exec(d(),
                 "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, FLANGE_SUCCAO_DN1, FLANGE_DESCARGA_DN2, FLANGE_SUCCAO_NORMA_CON, "
                 "FLANGE_DESCARGA_NORMA_CON, FLANGE_SUCCAO_CLASSE_CON, FLANGE_DESCARGA_CLASSE_CON, FLANGE_SUCCAO_POSICAO_CON, "
                 "FLANGE_DESCARGA_POSICAO_CON, ROTOR_TIPO_CON, DIAM_ROTOR_INTERNO_MIN, MANCAIS_LUBRIFICACAO) "
                 "VALUES (?, ?, '150m', '100m', 'ANSI B16.5', 'DIN 2533', '150#', 'PN16', 'HORIZONTAL', 'VERTICAL', "
                 "'FECHADO', '355', 'GRAXA')",
                 {kSerie, kTamanho});
        db::exec(d(), "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO) VALUES (?, '80-315')", {kSerie});
        for (const char* comb : {"A05", "B12"})
            for (int liquido : {1, 2})
                db::exec(d(), "INSERT INTO COMB_MATERIAIS_DETALHE (MODELO, COD_LIQUIDO, COMB_MATL) VALUES (?, ?, ?)",
                         {kSerie, liquido, QLatin1String(comb)});
        teste::PropostaDeTeste{
            .numero = kNum, .cliente = QStringLiteral("MINERADORA SUL"), .coordenador = QStringLiteral("12"), .bombas = 7, .valorTotal = 123}
            .insere(d());
    }

    // A stored line of the test proposal.
    void insereLinha(int linha, const QString& tipo = QStringLiteral("L"), const QString& selecao = QStringLiteral("A"),
                     const QString& sentido = QStringLiteral("A"))
    {
        db::exec(d(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, "
                 "TAMANHO, TAG, QTD_BOMBAS, COMB_MATLS, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, NPSH_DISPONIVEL, "
                 "SENTIDO_ROTACAO, TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN, VALOR_UNIT_LIN_PROPOSTA) "
                 "VALUES (?, '0', ?, ?, ?, ?, '80-315', ?, 1, 'B12', 50, 20, 6, ?, 'B', ?, 1000)",
                 {kNum, linha, tipo, selecao, kSerie, QStringLiteral("P-%1").arg(linha), sentido, linha});
    }

    void insereMateriais()
    {
        teste::insereMateriais(d(), kSerie, QStringLiteral("A05"),
                               {{"CARCAÇA", "FOFO"}, {"REVESTIMENTO", "BORRACHA"}, {"GAXETAS", "PTFE"}, {"BASE", "AÇO CARBONO"},
                                {"PEDESTAL", "FOFO N"}, {"EIXO", "AÇO 1045"}, {"ROTOR", "HI-CROMO"}, {"LUVA PROT. DO EIXO", "AISI 420"},
                                {"IMPULSOR", "OUTRO"}});
        teste::insereMateriais(d(), kSerie, QStringLiteral("B12"), {{"ROTOR", "B-ROTOR"}});
    }

    Valores carrega(int linha)
    {
        Valores v;
        v.numero = kNum;
        v.versao = QStringLiteral("0");
        v.padraoUnitario = QStringLiteral("SI");
        v.moeda = QStringLiteral("R$");
        return carregaLinha(d(), kAdministrador, v, linha);
    }

    std::optional<QSqlRecord> linha(int n)
    {
        return db::first(d(), "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?",
                         {kNum, n});
    }
    std::optional<QSqlRecord> polpa(int n)
    {
        return db::first(d(), "SELECT * FROM POLPA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?",
                         {kNum, n});
    }
    std::optional<QSqlRecord> proposta()
    {
        return db::first(d(), "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'", {kNum});
    }
};

} // namespace

TEST_P(FolhaPolpa, ListasDaFolha)
{
    EXPECT_TRUE(modelos(d()).contains(kSerie));
    EXPECT_EQ(tamanhos(d(), kSerie), QStringList({"100-400", "80-315"}));
    EXPECT_EQ(combinacoes(d(), kSerie), QStringList({"A05", "B12"}));
    EXPECT_EQ(moedas(d(), QStringLiteral("WQB")), QStringList({"R$", "US$", "FPK"}));
    db::exec(d(), "UPDATE INSTALACAO SET MOEDA_PADRAO = 'US$'");
    EXPECT_EQ(moedas(d(), QStringLiteral("WQB")), QStringList({"US$", "FPK"}));
    EXPECT_FALSE(liquidos(d()).isEmpty());

    insereLinha(2, QStringLiteral("H"));
    const PropostaFolha p = leProposta(d(), kAdministrador, kNum, QStringLiteral("0"), QStringLiteral("WQB"));
    EXPECT_EQ(p.cabecalho.nomeFantasia, QStringLiteral("MINERADORA SUL"));
    ASSERT_EQ(p.linhas.size(), 3u);
    EXPECT_EQ(p.linhas[0].texto, QStringLiteral("1 _ "));
    EXPECT_EQ(p.linhas[1].texto, QStringLiteral("2 _ H"));
    EXPECT_FALSE(p.listasLivres);
    EXPECT_TRUE(p.padroes.contains(QStringLiteral("SI l/s")));
}

// The catalogue defaults of the size, the series' combinations, and the materials of the chosen
// combination by part name (eight parts; another name is skipped; a part without a row keeps its text).
TEST_P(FolhaPolpa, CatalogoEMateriaisPorNomeDaPeca)
{
    insereMateriais();
    Valores v;
    v.modelo = kSerie;
    v.tamanho = kTamanho;
    leConstrutivos(d(), v);
    EXPECT_EQ(v.succaoDiam, QStringLiteral("150m"));
    EXPECT_EQ(v.descargaDiam, QStringLiteral("100m"));
    EXPECT_EQ(v.succaoNorma, QStringLiteral("ANSI B16.5"));
    EXPECT_EQ(v.descargaNorma, QStringLiteral("DIN 2533"));
    EXPECT_EQ(v.succaoClasse, QStringLiteral("150#"));
    EXPECT_EQ(v.descargaClasse, QStringLiteral("PN16"));
    EXPECT_EQ(v.succaoPosicao, QStringLiteral("HORIZONTAL"));
    EXPECT_EQ(v.descargaPosicao, QStringLiteral("VERTICAL"));
    EXPECT_EQ(v.rotorTipo, QStringLiteral("FECHADO"));
    EXPECT_EQ(v.rotorDiametro, QStringLiteral("355"));
    EXPECT_EQ(v.lubrificacao, QStringLiteral("GRAXA"));
    EXPECT_EQ(v.combinacoes, QStringList({"A05", "B12"}));

    v.combinacao = QStringLiteral("A05");
    leMateriais(d(), v);
    const std::pair<Peca, const char*> esperados[] = {
        {Peca::Carcaca, "FOFO"},   {Peca::Eixo, "AÇO 1045"}, {Peca::Revestimento, "BORRACHA"}, {Peca::Rotor, "HI-CROMO"},
        {Peca::Pedestal, "FOFO N"}, {Peca::Luva, "AISI 420"}, {Peca::Base, "AÇO CARBONO"},      {Peca::Gaxetas, "PTFE"},
    };
    for (const auto& [peca, material] : esperados)
        EXPECT_EQ(v.material(peca), QString::fromUtf8(material)) << static_cast<int>(peca);
    v.combinacao = QStringLiteral("B12");
    leMateriais(d(), v);
    EXPECT_EQ(v.material(Peca::Rotor), QStringLiteral("B-ROTOR"));
    EXPECT_EQ(v.material(Peca::Carcaca), QStringLiteral("FOFO"));

    // A size without a catalogue row empties the catalogue fields.
    v.tamanho = QStringLiteral("SEM-LINHA");
    leConstrutivos(d(), v);
    EXPECT_TRUE(v.succaoDiam.isEmpty());
    EXPECT_TRUE(v.rotorDiametro.isEmpty());
    EXPECT_TRUE(v.lubrificacao.isEmpty());
}

// A new line: one LINHA_PROPOSTA and one POLPA row with the columns of the sheet, the proposal's
// unit standard and currency, the totals; QC and HC in base units; MOTOR_RECOMENDADO the absorbed
// power; reopened, it shows what was typed.
TEST_P(FolhaPolpa, GravaLinhaNovaEReabre)
{
    insereMateriais();
    const Valores v = cheia();
    ASSERT_TRUE(leProposta(d(), kAdministrador, kNum, "0", "WQB").listasLivres);
    teste::gravaLendo(d(), kAdministrador, v);

    const auto l = linha(1);
    ASSERT_TRUE(l);
    EXPECT_EQ(db::text(*l, "TIPO_SELECAO"), QStringLiteral("M"));
    EXPECT_EQ(db::text(*l, "TIPO_DATASHEET"), QStringLiteral("L"));
    EXPECT_EQ(db::text(*l, "SENTIDO_ROTACAO"), QStringLiteral("H"));
    EXPECT_EQ(db::text(*l, "TIPO_LINHA_PROPOSTA"), QStringLiteral("B"));
    EXPECT_EQ(l->value("LINHA_REF_ALTERN").toInt(), 1);
    EXPECT_DOUBLE_EQ(l->value("MOTOR_RECOMENDADO").toDouble(), 88.5);
    EXPECT_DOUBLE_EQ(l->value("POTENCIA_ABSORVIDA_NOMINAL").toDouble(), 88.5);
    for (const char* f : {"FQ", "FR", "FH1", "FH2", "FH3", "FH4"})
        EXPECT_DOUBLE_EQ(l->value(f).toDouble(), 1.0) << f;
    // "SI l/s": 10 l/s are 36 m³/h; the head factor is 1.
    EXPECT_DOUBLE_EQ(l->value("VAZAO_NOMINAL").toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(l->value("QC").toDouble(), 36.0);
    EXPECT_DOUBLE_EQ(l->value("HC").toDouble(), 32.0);
    EXPECT_EQ(l->value("QTD_BOMBAS").toInt(), 2);
    EXPECT_EQ(db::text(*l, "FREQUENCIA"), QStringLiteral("60"));
    EXPECT_EQ(l->value("DATA_LINHA").toDate(), relogio::hoje());
    const auto p = polpa(1);
    ASSERT_TRUE(p);
    EXPECT_EQ(db::text(*p, "TIPO_DATASHEET"), QStringLiteral("L"));
    EXPECT_DOUBLE_EQ(p->value("DENSIDADE_SOLIDOS").toDouble(), 2.7);
    EXPECT_EQ(db::text(*p, "LB_RET_MALHA_M200"), QStringLiteral(">#150"));
    EXPECT_EQ(db::text(*p, "MATL_LUVA"), QStringLiteral("AISI 420"));
    EXPECT_TRUE(p->value("MATL_ROLAMENTOS").isNull());
    const auto pr = proposta();
    EXPECT_EQ(db::text(*pr, "NOME_PADRAO_UNITARIO"), QStringLiteral("SI l/s"));
    EXPECT_EQ(db::text(*pr, "MOEDA"), QStringLiteral("US$"));
    EXPECT_DOUBLE_EQ(pr->value("QTD_BOMBAS_PROPOSTA").toDouble(), 2.0);

    // Reopened: the same values (the catalogue fields shown beside them come from the size).
    Valores lido = carrega(1);
    EXPECT_EQ(lido.padraoUnitario, QStringLiteral("SI")); // the proposal fields are the caller's
    lido.padraoUnitario = v.padraoUnitario;
    lido.moeda = v.moeda;
    EXPECT_EQ(campos(lido), campos(v));
    EXPECT_EQ(lido.succaoDiam, QStringLiteral("150m"));
    EXPECT_EQ(lido.sentidoRotacao, QStringLiteral("H"));

    // The proposal now has a line: its unit standard and currency stay.
    const PropostaFolha prop = leProposta(d(), kAdministrador, kNum, "0", "WQB");
    EXPECT_FALSE(prop.listasLivres);
    EXPECT_EQ(prop.cabecalho.moeda, QStringLiteral("US$"));
}

// Saved again: the row is updated (no second row), the stored rotation and the bearing material
// stay, empty numbers become 0.
TEST_P(FolhaPolpa, GravaDeNovoMantemRotacaoERolamentos)
{
    insereLinha(1, QStringLiteral(""), QStringLiteral("A"), QStringLiteral("A"));
    db::exec(d(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'SI l/s', MOEDA = 'US$' WHERE NUM_PROPOSTA = ?", {kNum});
    db::exec(d(), "INSERT INTO POLPA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, MATL_ROLAMENTOS, D50) "
                  "VALUES (?, '0', 1, 'L', 'SKF', 99)",
             {kNum});
    Valores v = cheia();
    v.d50.clear();
    v.temperatura.clear();
    // Saved with no values as loaded (every column written), as a sheet cleared on the line saves.
    Valores nada;
    nada.lida = leLeitura(d(), ChaveLinha{kNum, QStringLiteral("0"), 1, QStringLiteral("L")}, Familia::Polpa);
    grava(d(), kAdministrador, v, nada);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 1);
    EXPECT_EQ(conta(d(), "SELECT COUNT(*) FROM POLPA WHERE NUM_PROPOSTA = ?", {kNum}), 1);
    const auto l = linha(1);
    EXPECT_EQ(db::text(*l, "SENTIDO_ROTACAO"), QStringLiteral("A"));
    EXPECT_EQ(db::text(*l, "TIPO_SELECAO"), QStringLiteral("A"));
    EXPECT_EQ(db::text(*l, "TIPO_DATASHEET"), QStringLiteral("L"));
    EXPECT_DOUBLE_EQ(l->value("TEMPERATURA_OPERACAO").toDouble(), 0.0);
    EXPECT_FALSE(l->value("TEMPERATURA_OPERACAO").isNull());
    const auto p = polpa(1);
    EXPECT_EQ(db::text(*p, "MATL_ROLAMENTOS"), QStringLiteral("SKF"));
    EXPECT_DOUBLE_EQ(p->value("D50").toDouble(), 0.0);
    EXPECT_EQ(carrega(1).sentidoRotacao, QStringLiteral("A"));
}

// A line loaded after another shows nothing of the one before: a line without POLPA row has empty
// slurry, sieve, operating and design fields and the default sieve labels; a line without any row
// is empty but for the proposal.
// A pressure or power the program worked out or converted ("7,06567609361989") shows to six
// decimals at most, never fifteen digits; the line saved untouched keeps the stored figure whole.
TEST_P(FolhaPolpa, FigurasCalculadasMostradasComSeisCasas)
{
    insereLinha(2);
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET PRESSAO_DESCARGA = 7.06567609361989, POTENCIA_ABSORVIDA_NOMINAL = 12.345678901 "
                  "WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2",
             {kNum});
    const Valores carregados = carrega(2);
    Valores v = carregados;
    EXPECT_EQ(v.pressaoDescarga, QStringLiteral("7,065676"));
    // The absorbed power, worked out by the selection, to the hundredth its printed sheet gives it.
    EXPECT_EQ(v.potenciaAbsorvida, QStringLiteral("12,35"));
    EXPECT_EQ(v.vazao, QStringLiteral("50"));
    v.tag = QStringLiteral("P-2B");
    grava(d(), kAdministrador, v, carregados);
    EXPECT_EQ(linha(2)->value("PRESSAO_DESCARGA").toDouble(), 7.06567609361989);
    EXPECT_EQ(linha(2)->value("POTENCIA_ABSORVIDA_NOMINAL").toDouble(), 12.345678901);
}

TEST_P(FolhaPolpa, NadaPassaDeUmaLinhaParaAOutra)
{
    insereMateriais();
    teste::gravaLendo(d(), kAdministrador, cheia());
    insereLinha(2);
    const Valores primeira = carrega(1);
    EXPECT_EQ(primeira.d50, QStringLiteral("150"));
    EXPECT_EQ(primeira.material(Peca::Luva), QStringLiteral("AISI 420"));

    const Valores segunda = carregaLinha(d(), kAdministrador, primeira, 2);
    EXPECT_EQ(segunda.numero, kNum);
    EXPECT_EQ(segunda.linha, 2);
    EXPECT_EQ(segunda.tag, QStringLiteral("P-2"));
    EXPECT_EQ(segunda.tamanho, QStringLiteral("80-315"));
    EXPECT_EQ(segunda.combinacao, QStringLiteral("B12"));
    for (const QString* campo : {&segunda.d50, &segunda.densidadeSolidos, &segunda.densidadePolpa, &segunda.concSolidosPeso,
                                 &segunda.vazaoSolidos, &segunda.cicloTrab, &segunda.velocSuccao, &segunda.pressMaxCarc,
                                 &segunda.potenciaAbsorvida, &segunda.alturaMaxProj, &segunda.tipoSelo,
                                 &segunda.pressaoAguaGaxeta, &segunda.posicaoEixo, &segunda.frequencia, &segunda.liquido})
        EXPECT_TRUE(campo->isEmpty()) << campo->toStdString();
    for (const QString& r : segunda.retidas)
        EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(segunda.malhas, kMalhas);
    // Its catalogue row has no data: the nozzles and impeller are empty; its combination has only a rotor.
    EXPECT_TRUE(segunda.succaoDiam.isEmpty());
    EXPECT_EQ(segunda.material(Peca::Rotor), QStringLiteral("B-ROTOR"));
    EXPECT_TRUE(segunda.material(Peca::Luva).isEmpty());
    EXPECT_FALSE(segunda.alternativa);

    const Valores terceira = carregaLinha(d(), kAdministrador, primeira, 3);
    EXPECT_TRUE(terceira.tag.isEmpty());
    EXPECT_TRUE(terceira.modelo.isEmpty());
    EXPECT_TRUE(terceira.vazao.isEmpty());
    EXPECT_TRUE(terceira.combinacoes.isEmpty());
    EXPECT_TRUE(terceira.material(Peca::Carcaca).isEmpty());
}

// An alternative line keeps the reference it was saved with; without one it is refused.
TEST_P(FolhaPolpa, LinhaAlternativaEReferencia)
{
    insereLinha(1);
    db::exec(d(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'SI l/s', MOEDA = 'US$' WHERE NUM_PROPOSTA = ?", {kNum});
    Valores v = cheia();
    v.linha = 2;
    v.alternativa = true;
    EXPECT_EQ(mensagemDe([&] { teste::gravaLendo(d(), kAdministrador, v); }),
              QStringLiteral("Linha de referência obrigatória para uma linha alternativa."));
    EXPECT_FALSE(linha(2));
    v.referencia = QStringLiteral("1");
    teste::gravaLendo(d(), kAdministrador, v);
    EXPECT_EQ(db::text(*linha(2), "TIPO_LINHA_PROPOSTA"), QStringLiteral("A"));
    EXPECT_EQ(linha(2)->value("LINHA_REF_ALTERN").toInt(), 1);
    const Valores lido = carrega(2);
    EXPECT_TRUE(lido.alternativa);
    EXPECT_EQ(lido.referencia, QStringLiteral("1"));
}

// With lines in the proposal its unit standard and currency cannot change; without, an unknown
// standard is refused. Nothing is written either way.
// The gland water of a "US" proposal: the discharge pressure 51,771 psi (3,640 kgf/cm²) plus
// 1 kgf/cm² is 4,640 kgf/cm², 65,994 psi, kept and printed in psi, captioned so, in English and
// Spanish; under "SI l/s" 3,569 bar gives 4,550 bar.
TEST_P(FolhaPolpa, AguaDasGaxetasGravadaEImpressaNoPadrao)
{
    insereMateriais();
    const struct {
        const char* padrao;
        const char* descarga;
        double guardada;
        const char* ingles;
        const char* espanhol;
        const char* unidade;
    } casos[] = {{"US", "51,771", 65.994, "65.99", "65,99", "psi"}, {"SI l/s", "3,569", 4.55, "4.55", "4,55", "bar"}};
    int linha = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.padrao);
        ++linha;
        db::exec(d(), "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
        db::exec(d(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = ? WHERE NUM_PROPOSTA = ?", {QString::fromLatin1(c.padrao), kNum});
        Valores v = cheia();
        v.linha = linha;
        v.padraoUnitario = QString::fromLatin1(c.padrao);
        v.pressaoDescarga = QString::fromLatin1(c.descarga);
        v.tipoSelo = QStringLiteral("GAXETAS");
        ASSERT_FALSE(mudaSelo(v, unidadesDoPadrao(d(), v.padraoUnitario)));
        teste::gravaLendo(d(), kAdministrador, v);
        const auto p = polpa(linha);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->value("PRESSAO_AGUA_GAXETA").toDouble(), c.guardada, 1e-9);
        for (const auto& [idioma, esperado] : {std::pair<quint8, const char*>{2, c.ingles}, {1, c.espanhol}}) {
            documentos::ContextoImpressao ctx = documentos::contextoDaProposta(d(), {kNum, QStringLiteral("0")}, idioma, 1);
            const documentos::AmbienteFolhas a = documentos::ambienteFolhas(d(), ctx);
            relatorio::Relatorio r = documentos::folhaPolpa(a, {linha});
            const relatorio::Documento doc = relatorio::monta(r, a.opcoes());
            ASSERT_EQ(doc.paginas.size(), 1u);
            EXPECT_EQ(doc.paginas[0].texto("vPressaoAgua"), QString::fromLatin1(esperado)) << int(idioma);
            EXPECT_EQ(doc.paginas[0].texto("uPressaoAgua"), QString::fromLatin1(c.unidade)) << int(idioma);
            EXPECT_EQ(doc.paginas[0].texto("uPressaoDescarga"), QString::fromLatin1(c.unidade)) << int(idioma);
        }
    }
}

TEST_P(FolhaPolpa, PadraoEMoedaSoSemLinhas)
{
    Valores v = cheia();
    v.padraoUnitario = QStringLiteral("XYZ");
    EXPECT_EQ(mensagemDe([&] { teste::gravaLendo(d(), kAdministrador, v); }), QStringLiteral("O padrão unitário XYZ não existe."));
    EXPECT_FALSE(linha(1));

    insereLinha(2);
    v = cheia();
    const QString recusa = mensagemDe([&] { teste::gravaLendo(d(), kAdministrador, v); });
    EXPECT_EQ(recusa, QStringLiteral("O padrão unitário e a moeda só mudam enquanto a proposta não tem linhas."));
    EXPECT_FALSE(linha(1));
    EXPECT_EQ(db::text(*proposta(), "MOEDA"), QStringLiteral("R$"));
    // The stored ones are accepted and left as they are.
    v.padraoUnitario = QStringLiteral("SI");
    v.moeda = QStringLiteral("R$");
    teste::gravaLendo(d(), kAdministrador, v);
    EXPECT_TRUE(linha(1));
    EXPECT_EQ(db::text(*proposta(), "NOME_PADRAO_UNITARIO"), QStringLiteral("SI"));
}

// Lines the sheet refuses to load: made outside the program, of another family; and a user who may
// not see the proposal.
TEST_P(FolhaPolpa, LinhasRecusadasNaCarga)
{
    insereLinha(1, QStringLiteral("L"), QStringLiteral("F"));
    insereLinha(2, QStringLiteral("H"));
    EXPECT_EQ(mensagemDe([&] { carrega(1); }), QStringLiteral("Este item não foi feito no Vortiga."));
    EXPECT_EQ(mensagemDe([&] { carrega(2); }), QStringLiteral("TipoDataSheet não é Polpa."));
    const propostas::Autor outro{QStringLiteral("outro"), QStringLiteral("C"), QStringLiteral("9")};
    Valores v;
    v.numero = kNum;
    v.versao = QStringLiteral("0");
    try {
        carregaLinha(d(), outro, v, 3);
        ADD_FAILURE() << "loaded";
    } catch (const FolhaRecusada& r) {
        EXPECT_EQ(r.recusa().motivo, Motivo::SemAcesso);
    }
    try {
        teste::gravaLendo(d(), outro, cheia());
        ADD_FAILURE() << "saved";
    } catch (const FolhaRecusada& r) {
        EXPECT_EQ(r.recusa().motivo, Motivo::SemAcesso);
    }
    EXPECT_FALSE(linha(3));
}

// A database that refuses the POLPA row: no line, the totals and the proposal's unit standard as
// they were, and a message naming the table.
TEST_P(FolhaPolpa, RecusaDaLinhaPolpaNaoDeixaNada)
{
    teste::recusa(banco, QStringLiteral("POLPA"), QStringLiteral("INSERT"));
    const QString erro = teste::mensagemDeErro([&] { teste::gravaLendo(d(), kAdministrador, cheia()); });
    EXPECT_TRUE(erro.contains(QStringLiteral("POLPA"))) << erro.toStdString();
    EXPECT_FALSE(linha(1));
    EXPECT_FALSE(polpa(1));
    const auto pr = proposta();
    EXPECT_EQ(db::text(*pr, "NOME_PADRAO_UNITARIO"), QStringLiteral("SI"));
    EXPECT_EQ(db::text(*pr, "MOEDA"), QStringLiteral("R$"));
    EXPECT_DOUBLE_EQ(pr->value("QTD_BOMBAS_PROPOSTA").toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(pr->value("VALOR_TOTAL_PROPOSTA").toDouble(), 123.0);
}

// The delete removes the line from every line table and recomputes the totals; other lines stay.
TEST_P(FolhaPolpa, ExcluiTodasAsLinhasDasTabelas)
{
    insereLinha(2);
    QStringList tabelas;
    for (const QString& tabela : tabelasExclusaoLinha()) {
        if (!db::tableExists(d(), tabela))
            continue;
        tabelas << tabela;
        if (tabela == QLatin1String("LINHA_PROPOSTA"))
            continue;
        // One row of the line: the key, every other column a value of its type.
        const QSqlRecord rec = db::tableRecord(d(), tabela);
        QStringList colunas, marcas;
        QVariantList valores;
        for (int i = 0; i < rec.count(); ++i) {
            const QString nome = rec.fieldName(i).toUpper();
            colunas << rec.fieldName(i);
            marcas << QStringLiteral("?");
            if (nome == QLatin1String("NUM_PROPOSTA"))
                valores << kNum;
            else if (nome == QLatin1String("VERSAO_PROPOSTA"))
                valores << QStringLiteral("0");
            else if (nome == QLatin1String("LINHA_PROPOSTA"))
                valores << 2;
            else if (nome == QLatin1String("TIPO_DATASHEET"))
                valores << QStringLiteral("L");
            else {
                switch (rec.field(i).metaType().id()) {
                case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Double: valores << 1; break;
                case QMetaType::QDate: case QMetaType::QDateTime: valores << QDate(2024, 3, 9); break;
                default: valores << QStringLiteral("1"); break;
                }
            }
        }
        db::exec(d(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(", "), marcas.join(", ")),
                 valores);
    }
    insereLinha(3);
    Valores v;
    v.numero = kNum;
    v.versao = QStringLiteral("0");
    v.linha = 2;
    exclui(d(), kAdministrador, v, leLeitura(d(), ChaveLinha{v.numero, v.versao, v.linha, QStringLiteral("L")}, Familia::Polpa));
    for (const QString& tabela : tabelas)
        EXPECT_EQ(conta(d(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2").arg(tabela),
                        {kNum}),
                  0)
            << tabela.toStdString();
    EXPECT_TRUE(linha(3));
    EXPECT_DOUBLE_EQ(proposta()->value("QTD_BOMBAS_PROPOSTA").toDouble(), 1.0);

    // A line of another family is not the slurry sheet's to delete.
    insereLinha(1, QStringLiteral("H"));
    v.linha = 1;
    EXPECT_EQ(mensagemDe([&] { exclui(d(), kAdministrador, v, leLeitura(d(), ChaveLinha{v.numero, v.versao, v.linha, QStringLiteral("L")}, Familia::Polpa)); }), QStringLiteral("TipoDataSheet não é Polpa."));
    EXPECT_TRUE(linha(1));
}

INSTANTIATE_TEST_SUITE_P(Bancos, FolhaPolpa, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
