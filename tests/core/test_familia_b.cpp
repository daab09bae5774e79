// The submersible (B) and drainage submersible (D) manual lines: a new line from the catalogue, the
// reactions of the scope boxes and of the installation kit, the rows a save writes, a stored line
// read back unchanged, the refusals and the failures of a save or delete half-way; on SQLite and
// (when configured) on PostgreSQL.
#include "db/Sql.h"
#include "manual/Cabecalho.h"
#include "manual/Comum.h"
#include "manual/FamiliaSubmersivel.h"
#include "manual/Gravacao.h"
#include "proposals/Linhas.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>

using namespace vortiga;
using namespace vortiga::manual;
using teste::BancoTeste;
using teste::conta;

namespace {

const QString kNum = QStringLiteral("416SB00001");
const QString kVer = QStringLiteral("0");
const QString kModelo = QStringLiteral("TST SUBMERSA B");
const QString kTamanho = QStringLiteral("TB-100");
const propostas::Autor& kAdmin = teste::kAdministrador;

void insereProposta(const QSqlDatabase& d, const QString& numero, const QString& status)
{
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, MOEDA, QUANTIDADE_ITENS, "
             "NOME_PADRAO_UNITARIO, QTD_BOMBAS_PROPOSTA, QTD_BOMBAS_ABERTO, VALOR_TOTAL_PROPOSTA, VALOR_TOTAL_ALTERNATIVA, "
             "VALOR_ABERTO, VALOR_TOTAL_SOBRESSALENTES, VALOR_TOTAL_SOBRESS_ALTERN, PERCENTO_EMBALAGEM, PERCENTO_FRETE, "
             "PERCENTO_ENCARGOS_FINAN, PERCENTO_COMISSAO, PERCENTO_OUTROS) "
             "VALUES (?, ?, ?, '1', 'FPK', 4, 'SI', 0, 0, 0, 0, 0, 0, 0, 0.03, 0.02, 0.025, 0, 0)",
             {numero, kVer, status});
}

// The catalogue rows of a submersible series of the test's own.
void insereCatalogo(const QSqlDatabase& d)
{
    db::exec(d,
             "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, FLANGE_SUCCAO_DN1, FLANGE_SUCCAO_NORMA_CON, FLANGE_SUCCAO_CLASSE_CON, "
             "FLANGE_SUCCAO_POSICAO_CON, FLANGE_DESCARGA_DN2, FLANGE_DESCARGA_NORMA_CON, FLANGE_DESCARGA_CLASSE_CON, "
             "FLANGE_DESCARGA_POSICAO_CON, CARCACA_TIPO, CARCACA_MONTAGEM, ROTOR_TIPO_CON, ROTOR_ENTRADA, ROTOR_MONTAGEM, "
             "MANCAIS_TIPO, MANCAIS_LUBRIFICACAO, NUM_ESTAGIOS_CON, SENTIDO_ROTACAO, LARGURA_SOLIDOS, POTENCIA_MOTOR, "
             "ROTACAO_MAXIMA_S_CAMARA) VALUES (?, ?, '125', 'ISO 7005', 'PN10', 'VERTICAL', '100', 'ANSI B16.1', '125#', "
             "'Horiz. a Direita', 'RADIAL', 'FIXA', 'VORTEX', 'SIMPLES', 'EM BALANÇO', 'ROLAMENTOS', 'ÓLEO', 1, 'A', 35, 15, "
             "'1750')",
             {kModelo, kTamanho});
    const char* const pecas[][2] = {{"CORPO", "FOFO"},           {"ROTOR", "INOX"},
                                    {"EIXO", "AISI 420"},        {"LUVA", "AISI 304"},
                                    {"ANEL DESG. CORPO", "BRONZE"}, {"ANEL DESG. ROTOR", "LATÃO"},
                                    {"CARCAÇA", "FOFO"}};
    for (const auto& p : pecas)
        db::exec(d, "INSERT INTO MATERIAIS (MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL) VALUES (?, 'XY', ?, ?)",
                 {kModelo, QString::fromUtf8(p[0]), QString::fromUtf8(p[1])});
    db::exec(d, "INSERT INTO BOMBA_SYMIX (MODELO, TAMANHO, COMB_MATL, COD_SYMIX_BOMBA) VALUES (?, ?, 'XY', 'TSB0002')",
             {kModelo, kTamanho});
    db::exec(d, "INSERT INTO ACESSORIOS (COD_SYMIX, PRECO_UNITARIO_FPK) VALUES ('TSB0002', 1234.5)");
}

CabecalhoLinha cabecalho(QChar editor, int linha = 1)
{
    CabecalhoLinha c;
    c.numero = kNum;
    c.versao = kVer;
    c.linha = linha;
    c.tag = QStringLiteral("BS-01");
    c.qtdBombas = QStringLiteral("2");
    c.modelo = kModelo;
    c.tamanho = kTamanho;
    c.padraoUnitario = QStringLiteral("SI");
    c.tipoDatasheet = QStringLiteral("B");
    c.letraEditor = editor;
    return c;
}

// A whole row as texts by column, the line's date aside.
std::map<QString, QString> comoMapa(const QSqlRecord& r)
{
    std::map<QString, QString> m;
    for (int i = 0; i < r.count(); ++i)
        if (r.fieldName(i).toUpper() != QLatin1String("DATA_LINHA"))
            m[r.fieldName(i).toUpper()] = r.isNull(i) ? QStringLiteral("<null>") : campo(r, r.fieldName(i));
    return m;
}

// Every row of the line in the line tables, and the proposal totals.
std::vector<std::map<QString, QString>> fotografia(const QSqlDatabase& d, const QString& numero = kNum)
{
    std::vector<std::map<QString, QString>> r;
    for (const char* t : {"LINHA_PROPOSTA", "SUBMERSIVEL", "ACESSORIO_LIN_PROPOSTA"}) {
        QSqlQuery q = db::exec(d,
                               QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? ORDER BY LINHA_PROPOSTA%2")
                                   .arg(QLatin1String(t),
                                        QLatin1String(qstrcmp(t, "ACESSORIO_LIN_PROPOSTA") == 0 ? ", ACESSORIO_PARA_BOMBA" : "")),
                               {numero});
        std::vector<QSqlRecord> recs;
        while (q.next())
            recs.push_back(q.record());
        for (const QSqlRecord& rec : recs)
            r.push_back(comoMapa(rec));
    }
    const auto p = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {numero});
    if (p)
        r.push_back(comoMapa(*p));
    return r;
}

std::optional<QSqlRecord> escopo(const QSqlDatabase& d, const QString& tipo, int linha = 1)
{
    return db::first(d,
                     "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? "
                     "AND ACESSORIO_PARA_BOMBA = ?",
                     {kNum, kVer, linha, tipo});
}

std::optional<QSqlRecord> tabela(const QSqlDatabase& d, const char* t, int linha = 1)
{
    return db::first(d,
                     QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                         .arg(QLatin1String(t)),
                     {kNum, kVer, linha});
}

QString txt(const std::optional<QSqlRecord>& r, const char* coluna)
{
    return campo(r, QLatin1String(coluna));
}

Decimal dec(const char* t)
{
    return *Decimal::deTexto(QLatin1String(t));
}

// What a user types into a B line: every field, the fixed kit, a few boxes and sheet prices.
void preencheB(const QSqlDatabase& d, EstadoLinha& e)
{
    const Familia& f = familiaB();
    const std::pair<const char*, const char*> textos[] = {
        {"cbLiquido_Bombear", "ESGOTO"},      {"eVazao_Nominal", "55,5"},     {"eAltura_Manometrica_Total", "24"},
        {"eSolido_Suspensao", "30"},          {"eRendimento_Nominal", "61,2"}, {"eRotor_Dia_Proj_Int", "312,5"},
        {"eRotor_Dia_Proj_Ext", "320"},       {"eTemperatura_Operacao", "25"}, {"ePeso_Especifico", "1,01"},
        {"eRotacao_Nominal", "1750"},         {"eViscosidade", "1"},           {"ePotencia_Absorvida_Nominal", "8,4"},
        {"eMotor_Recomendado", "12,5"},       {"cbFrequencia", "60"},          {"eObs1", "Poço úmido 'A'"},
        {"cbMotTensao", "380T"},              {"cbMotTip", "MSB041000S40"},    {"cbMotProt", "IP68"},
        {"cbMotIso", "F"},                    {"cbFlange_Curva_Posicao_Subvel", "HORIZONTAL"},
    };
    for (const auto& [c, v] : textos)
        e.textos[QLatin1String(c)] = QString::fromUtf8(v);
    e.textos[QStringLiteral("cbComb_Matls")] = QStringLiteral("XY");
    f.reage(d, e, QStringLiteral("cbComb_Matls"));
    e.escolhas[QStringLiteral("rgSeguranca")] = 1;
    e.escolhas[QStringLiteral("rgVedacao_Superior_Subvel")] = 1;
    e.escolhas[QStringLiteral("rgTipoKit")] = 0;
    f.reage(d, e, QStringLiteral("rgTipoKit"));
    for (const char* caixa : {"cbxCabo", "cbxChaveBoia", "cbxCorrente", "cbxDesenhos", "cbxSensorTermico", "cbxCaboC",
                              "cbxSupMontagem", "cbxTestes"}) {
        e.marcas[QLatin1String(caixa)] = true;
        f.reage(d, e, QLatin1String(caixa));
    }
    const std::pair<const char*, const char*> detalhes[] = {
        {"eCaboComp", "20"},       {"eCaboBit", "4X6MM2"},   {"eCaboDia", "18"},     {"eChaveBMar", "ANAUGER"},
        {"eChaveBTen", "220"},     {"eChaveBTem", "60"},     {"eChaveBAmp", "10"},   {"eCorrComp", "6"},
        {"eCorrMat", "INOX"},      {"eCaboCComp", "20"},     {"eCaboCBit", "1,5"},   {"eCaboCDia", "9"},
    };
    for (const auto& [c, v] : detalhes)
        e.textos[QLatin1String(c)] = QString::fromUtf8(v);
    PlanilhaManual& p = e.planilha;
    p.itens[0].valor = dec("10500.5");
    p.itens[0].fator = dec("1.1");
    p.itens[0].desconto = dec("0.05");
    p.itens[1].valor = dec("45");
    p.itens[1].quantidade = Decimal(40);
    p.itens[6].valor = dec("800");
    p.itens[6].quantidade = Decimal(3);
    p.itens[7].valor = dec("120.25");
    p.arredondamento = dec("-12.75");
}

void preencheD(const QSqlDatabase& d, EstadoLinha& e)
{
    const Familia& f = familiaD();
    const std::pair<const char*, const char*> textos[] = {
        {"cbLiquido_Bombear", "ÁGUA DE DRENAGEM"}, {"eVazao_Nominal", "30"},      {"eAltura_Manometrica_Total", "18,5"},
        {"eTemperatura_Operacao", "30"},           {"ePeso_Especifico", "1"},      {"eViscosidade", "1"},
        {"cbFrequencia", "50"},                    {"eObs1", "Drenagem"},          {"cbMotTensao", "220T"},
        {"cbMotProt", "IP-68"},                    {"cbMotIso", "B"},              {"cbFlange_Bomba_Posicao_Subvel", "VERTICAL"},
    };
    for (const auto& [c, v] : textos)
        e.textos[QLatin1String(c)] = QString::fromUtf8(v);
    e.textos[QStringLiteral("cbComb_Matls")] = QStringLiteral("XY");
    f.reage(d, e, QStringLiteral("cbComb_Matls"));
    for (const char* caixa : {"cbxCabo", "cbxMangueira", "cbxChavePartida", "cbxPintura", "cbxTestes"}) {
        e.marcas[QLatin1String(caixa)] = true;
        f.reage(d, e, QLatin1String(caixa));
    }
    const std::pair<const char*, const char*> detalhes[] = {
        {"eCaboComp", "15"}, {"eCaboBit", "4X4MM2"}, {"eCaboDia", "14"},  {"eMangComp", "10"},  {"eMangDia", "3\""},
        {"eMangMat", "PVC"}, {"eChavePMar", "WEG"},  {"eChavePPot", "15"}, {"eChavePTen", "220"}, {"eChavePAmp", "40"},
    };
    for (const auto& [c, v] : detalhes)
        e.textos[QLatin1String(c)] = QString::fromUtf8(v);
    e.planilha.itens[0].valor = dec("7300");
    e.planilha.itens[5].valor = dec("64");
    e.planilha.itens[5].quantidade = Decimal(10);
    e.planilha.arredondamento = dec("0.5");
}

// The state an editor shows, control by control and cell by cell.
void esperaIgual(const EstadoLinha& a, const EstadoLinha& b)
{
    for (auto it = a.textos.begin(); it != a.textos.end(); ++it)
        EXPECT_EQ(it.value(), b.texto(it.key())) << it.key().toStdString();
    for (auto it = b.textos.begin(); it != b.textos.end(); ++it)
        EXPECT_EQ(it.value(), a.texto(it.key())) << it.key().toStdString();
    EXPECT_EQ(a.marcas, b.marcas);
    EXPECT_EQ(a.escolhas, b.escolhas);
    EXPECT_EQ(a.desabilitados, b.desabilitados);
    ASSERT_EQ(a.planilha.n(), b.planilha.n());
    for (int i = 0; i < a.planilha.n(); ++i) {
        const ItemManual& x = a.planilha.itens[std::size_t(i)];
        const ItemManual& y = b.planilha.itens[std::size_t(i)];
        EXPECT_EQ(x.quantidade, y.quantidade) << "A" << i + 1;
        EXPECT_EQ(x.descricao, y.descricao) << "B" << i + 1;
        EXPECT_EQ(x.valor, y.valor) << "D" << i + 1;
        EXPECT_EQ(x.fator, y.fator) << "E" << i + 1;
        EXPECT_EQ(x.desconto, y.desconto) << "F" << i + 1;
        EXPECT_EQ(a.planilha.totalItem(i), b.planilha.totalItem(i)) << "H" << i + 1;
    }
    EXPECT_EQ(a.planilha.encargos, b.planilha.encargos);
    EXPECT_EQ(a.planilha.arredondamento, b.planilha.arredondamento);
    EXPECT_EQ(a.planilha.total(), b.planilha.total());
}

class FamiliaSubmersivelTeste : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        insereProposta(d, kNum, QStringLiteral("RE"));
        insereCatalogo(d);
    }

    // Reopens the line as the editor would.
    EstadoLinha reabre(QChar editor, int linha = 1) const
    {
        CabecalhoLinha c = cabecalho(editor, linha);
        c.linhaExiste = true;
        return familia(editor)->carrega(d, c);
    }

    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;
};

TEST_P(FamiliaSubmersivelTeste, NovaLinhaBDoCatalogo)
{
    const EstadoLinha e = familiaB().nova(d, cabecalho(QLatin1Char('B')));
    EXPECT_TRUE(e.listas.value(QStringLiteral("cbComb_Matls")).contains(QStringLiteral("XY")));
    EXPECT_FALSE(e.listas.value(QStringLiteral("cbMotTensao")).isEmpty());
    EXPECT_FALSE(e.listas.value(QStringLiteral("cbMotTip")).isEmpty());
    EXPECT_TRUE(e.texto(QStringLiteral("cbMotTensao")).isEmpty());
    // The bend outlet from the suction nozzle, the pump outlet from the discharge nozzle; a position
    // that is not an item of the box shows nothing.
    EXPECT_EQ(e.texto(QStringLiteral("eFlange_Curva_Diam_Subvel")), QStringLiteral("125"));
    EXPECT_EQ(e.texto(QStringLiteral("eFlange_Curva_Norma_Subvel")), QStringLiteral("ISO 7005"));
    EXPECT_EQ(e.texto(QStringLiteral("eFlange_Curva_Classe_Subvel")), QStringLiteral("PN10"));
    EXPECT_EQ(e.texto(QStringLiteral("cbFlange_Curva_Posicao_Subvel")), QStringLiteral("VERTICAL"));
    EXPECT_EQ(e.texto(QStringLiteral("eFlange_Bomba_Diam_Subvel")), QStringLiteral("100"));
    EXPECT_EQ(e.texto(QStringLiteral("eFlange_Bomba_Norma_Subvel")), QStringLiteral("ANSI B16.1"));
    EXPECT_EQ(e.texto(QStringLiteral("cbFlange_Bomba_Posicao_Subvel")), QString());
    EXPECT_EQ(e.texto(QStringLiteral("eCarcaca_Tipo")), QStringLiteral("RADIAL"));
    EXPECT_EQ(e.texto(QStringLiteral("eMancais_Lubrificacao")), QStringLiteral("ÓLEO"));
    EXPECT_EQ(e.texto(QStringLiteral("eNum_Estagios_Con")), QStringLiteral("1"));
    EXPECT_EQ(e.texto(QStringLiteral("eSentido_Rotacao")), QStringLiteral("ANTI-HORÁRIO"));
    // Unit labels of the "SI" standard.
    EXPECT_EQ(e.texto(QStringLiteral("lblQ1")), QStringLiteral("m³/h"));
    // The impeller diameter and the solids size keep their caption "mm": millimetres whatever the standard.
    EXPECT_FALSE(e.textos.contains(QStringLiteral("lblL1")));
    EXPECT_FALSE(e.textos.contains(QStringLiteral("lblL2")));
    EXPECT_EQ(e.texto(QStringLiteral("lblP3")), QStringLiteral("cv"));
    // Stored choices; the kit and the safety class start without one.
    EXPECT_EQ(e.escolha(QStringLiteral("rgVedacao_Superior_Subvel")), 0);
    EXPECT_EQ(e.escolha(QStringLiteral("rgVedacao_Inferior_Subvel")), 0);
    EXPECT_EQ(e.escolha(QStringLiteral("rgRoscada_Flangeada")), 0);
    EXPECT_EQ(e.escolha(QStringLiteral("rgTipoKit")), -1);
    EXPECT_EQ(e.escolha(QStringLiteral("rgSeguranca")), -1);
    EXPECT_TRUE(e.marcado(QStringLiteral("cbxBomba")));
    EXPECT_TRUE(e.marcado(QStringLiteral("cbxMotor")));
    EXPECT_TRUE(e.desabilitados.isEmpty());
    // Sheet: the pump row only, the default charges of a new line.
    ASSERT_EQ(e.planilha.n(), 16);
    EXPECT_EQ(e.planilha.itens[0].quantidade, Decimal(2));
    EXPECT_EQ(e.planilha.itens[0].descricao, QStringLiteral("BOMBA + MOTOR"));
    for (int i = 1; i < 16; ++i) {
        EXPECT_EQ(e.planilha.itens[std::size_t(i)].quantidade, Decimal()) << i;
        EXPECT_TRUE(e.planilha.itens[std::size_t(i)].descricao.isEmpty()) << i;
    }
    EXPECT_EQ(e.planilha.encargos[0], dec("0.03"));
}

TEST_P(FamiliaSubmersivelTeste, NovaLinhaDDoCatalogo)
{
    const EstadoLinha e = familiaD().nova(d, cabecalho(QLatin1Char('D')));
    EXPECT_EQ(e.texto(QStringLiteral("eMotor_Recomendado")), QStringLiteral("15"));
    EXPECT_EQ(e.texto(QStringLiteral("eRotacao_Nominal")), QStringLiteral("1750"));
    EXPECT_EQ(e.texto(QStringLiteral("eSolido_Suspensao")), QStringLiteral("35"));
    EXPECT_EQ(e.texto(QStringLiteral("eFlange_Bomba_Classe_Subvel")), QStringLiteral("125#"));
    EXPECT_FALSE(e.textos.contains(QStringLiteral("eFlange_Curva_Diam_Subvel")));
    EXPECT_FALSE(e.textos.contains(QStringLiteral("lblL1"))); // keeps its stored caption
    EXPECT_EQ(e.texto(QStringLiteral("lblP2")), QStringLiteral("cv"));
    EXPECT_FALSE(e.listas.contains(QStringLiteral("cbMotTensao"))); // its fixed items
    ASSERT_EQ(e.planilha.n(), 8);
    EXPECT_EQ(e.planilha.itens[0].descricao, QStringLiteral("BOMBA + MOTOR"));
    EXPECT_EQ(familiaD().descritor().nomePaginas, QStringLiteral("pcFendrix"));
    EXPECT_EQ(familiaB().descritor().paginas[2].nome, QStringLiteral("tsConstrutivosB"));
}

// Under "US" the flow and head labels are the standard's, while the specific weight keeps the unit
// it is typed and stored in: the liquid's relative density fills it, never "1 lb/ft³".
TEST_P(FamiliaSubmersivelTeste, PesoEspecificoNaUnidadeEmQueEDigitado)
{
    for (const QChar editor : {QLatin1Char('B'), QLatin1Char('D')}) {
        CabecalhoLinha c = cabecalho(editor);
        c.padraoUnitario = QStringLiteral("US");
        const EstadoLinha e = familia(editor)->nova(d, c);
        EXPECT_EQ(e.texto(QStringLiteral("lblQ1")), QStringLiteral("gpm")) << editor.toLatin1();
        EXPECT_EQ(e.texto(QStringLiteral("lblPE1")), QStringLiteral("kgf/dm³")) << editor.toLatin1();
    }
}

TEST_P(FamiliaSubmersivelTeste, TipoDeInstalacaoDecideAsLinhas7e8)
{
    const Familia& f = familiaB();
    EstadoLinha e = f.nova(d, cabecalho(QLatin1Char('B')));
    struct Caso {
        int kit;
        const char* linha7;
        int qtd7;
        const char* linha8;
        int qtd8;
    };
    const Caso casos[] = {
        {0, "CURVA DE SAÍDA", 2, "CABOS GUIA", 2},
        {1, "PÉ DE APOIO", 2, "", 0},
        {-1, "", 0, "", 0},
        {0, "CURVA DE SAÍDA", 2, "CABOS GUIA", 2},
    };
    for (const Caso& c : casos) {
        e.escolhas[QStringLiteral("rgTipoKit")] = c.kit;
        f.reage(d, e, QStringLiteral("rgTipoKit"));
        EXPECT_EQ(e.planilha.itens[6].descricao, QString::fromUtf8(c.linha7)) << c.kit;
        EXPECT_EQ(e.planilha.itens[6].quantidade, Decimal(c.qtd7)) << c.kit;
        EXPECT_EQ(e.planilha.itens[7].descricao, QString::fromUtf8(c.linha8)) << c.kit;
        EXPECT_EQ(e.planilha.itens[7].quantidade, Decimal(c.qtd8)) << c.kit;
    }
    // Drawings take 1, not the pump quantity; unticking empties the row.
    e.marcas[QStringLiteral("cbxDesenhos")] = true;
    f.reage(d, e, QStringLiteral("cbxDesenhos"));
    EXPECT_EQ(e.planilha.itens[5].quantidade, Decimal(1));
    EXPECT_EQ(e.planilha.itens[5].descricao, QStringLiteral("DESENHOS"));
    e.marcas[QStringLiteral("cbxSensorTermico")] = true;
    f.reage(d, e, QStringLiteral("cbxSensorTermico"));
    EXPECT_EQ(e.planilha.itens[12].descricao, QStringLiteral("SENSOR TÉRMICO"));
    e.marcas[QStringLiteral("cbxDesenhos")] = false;
    f.reage(d, e, QStringLiteral("cbxDesenhos"));
    EXPECT_EQ(e.planilha.itens[5].quantidade, Decimal());
    EXPECT_TRUE(e.planilha.itens[5].descricao.isEmpty());
}

TEST_P(FamiliaSubmersivelTeste, CaboEletricoDesmarcadoEsvaziaEDesabilitaSeusCampos)
{
    for (QChar letra : {QLatin1Char('B'), QLatin1Char('D')}) {
        const Familia& f = *familia(letra);
        EstadoLinha e = f.nova(d, cabecalho(letra));
        const QStringList campos{QStringLiteral("eCaboComp"), QStringLiteral("eCaboBit"), QStringLiteral("eCaboDia")};
        e.marcas[QStringLiteral("cbxCabo")] = true;
        f.reage(d, e, QStringLiteral("cbxCabo"));
        for (const QString& c : campos)
            e.textos[c] = QStringLiteral("x");
        EXPECT_EQ(e.planilha.itens[1].descricao, QStringLiteral("CABO ELÉTRICO"));
        EXPECT_EQ(e.planilha.itens[1].quantidade, Decimal(2));

        e.marcas[QStringLiteral("cbxCabo")] = false;
        f.reage(d, e, QStringLiteral("cbxCabo"));
        for (const QString& c : campos) {
            EXPECT_TRUE(e.texto(c).isEmpty()) << c.toStdString();
            EXPECT_TRUE(e.desabilitados.contains(c)) << c.toStdString();
        }
        EXPECT_TRUE(e.planilha.itens[1].descricao.isEmpty());

        e.marcas[QStringLiteral("cbxCabo")] = true;
        f.reage(d, e, QStringLiteral("cbxCabo"));
        for (const QString& c : campos) {
            EXPECT_TRUE(e.texto(c).isEmpty());
            EXPECT_FALSE(e.desabilitados.contains(c));
        }
    }
}

TEST_P(FamiliaSubmersivelTeste, CombinacaoEscreveOsMateriaisDoEditor)
{
    EstadoLinha b = familiaB().nova(d, cabecalho(QLatin1Char('B')));
    b.textos[QStringLiteral("cbComb_Matls")] = QStringLiteral("XY");
    familiaB().reage(d, b, QStringLiteral("cbComb_Matls"));
    EXPECT_EQ(b.texto(QStringLiteral("eMatl_Corpo_Subvel")), QStringLiteral("FOFO"));
    EXPECT_EQ(b.texto(QStringLiteral("eMatl_Luva_Prot_Eixo_Subvel")), QStringLiteral("AISI 304"));
    EXPECT_EQ(b.texto(QStringLiteral("eMatl_Anel_Desg_Rotor_Subvel")), QStringLiteral("LATÃO"));

    EstadoLinha dr = familiaD().nova(d, cabecalho(QLatin1Char('D')));
    dr.textos[QStringLiteral("cbComb_Matls")] = QStringLiteral("XY");
    familiaD().reage(d, dr, QStringLiteral("cbComb_Matls"));
    EXPECT_EQ(dr.texto(QStringLiteral("eMatl_Eixo_Subvel")), QStringLiteral("AISI 420"));
    EXPECT_FALSE(dr.textos.contains(QStringLiteral("eMatl_Luva_Prot_Eixo_Subvel")));

    // Leaving the efficiency: not a number becomes "0", a number stays as typed.
    for (const auto& [digitado, fica] : {std::pair{"", "0"}, {"abc", "0"}, {"61,5", "61,5"}}) {
        b.textos[QStringLiteral("eRendimento_Nominal")] = QLatin1String(digitado);
        familiaB().reage(d, b, QStringLiteral("eRendimento_Nominal"));
        EXPECT_EQ(b.texto(QStringLiteral("eRendimento_Nominal")), QLatin1String(fica));
    }
}

TEST_P(FamiliaSubmersivelTeste, PesquisaUPKPrecificaABombaPeloCodigo)
{
    EstadoLinha e = familiaB().nova(d, cabecalho(QLatin1Char('B')));
    e.planilha.itens[0].upk = dec("7");
    familiaB().pesquisaUPK(d, e); // no combination: no code, C1 kept
    EXPECT_EQ(e.planilha.itens[0].upk, dec("7"));
    e.textos[QStringLiteral("cbComb_Matls")] = QStringLiteral("XY");
    familiaB().pesquisaUPK(d, e);
    EXPECT_EQ(e.planilha.itens[0].upk, dec("1234.5"));
}

TEST_P(FamiliaSubmersivelTeste, GravaLinhaBNova)
{
    const Familia& f = familiaB();
    EstadoLinha e = f.nova(d, cabecalho(QLatin1Char('B')));
    preencheB(d, e);
    e.textos[QStringLiteral("eRotacao_Nominal")] = QStringLiteral("1750,0");
    f.grava(d, kAdmin, e);

    const auto l = tabela(d, "LINHA_PROPOSTA");
    ASSERT_TRUE(l);
    EXPECT_EQ(txt(l, "TIPO_DATASHEET"), QStringLiteral("B"));
    EXPECT_EQ(txt(l, "TIPO_SELECAO"), QStringLiteral("S"));
    EXPECT_EQ(txt(l, "COMB_MATLS"), QStringLiteral("XY"));
    EXPECT_EQ(txt(l, "FREQUENCIA"), QStringLiteral("60"));
    EXPECT_EQ(txt(l, "ROSCADA_FLANGEADA"), QStringLiteral("F"));
    EXPECT_EQ(txt(l, "SENTIDO_ROTACAO"), QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(l->value("ROTACAO_NOMINAL").toDouble(), 1750);
    EXPECT_DOUBLE_EQ(l->value("RENDIMENTO_NOMINAL").toDouble(), 61.2);
    EXPECT_DOUBLE_EQ(l->value("SOLIDO_SUSPENSAO").toDouble(), 30);
    EXPECT_DOUBLE_EQ(l->value("VALOR_ARREDONDAMENTO").toDouble(), -12.75);
    EXPECT_TRUE(l->isNull("NPSH_DISPONIVEL"));
    EXPECT_DOUBLE_EQ(l->value("VALOR_UNITARIO").toDouble(), e.planilha.total().paraDouble());
    EXPECT_DOUBLE_EQ(l->value("VALOR_UNIT_LIN_PROPOSTA").toDouble(), e.planilha.precoUnitario()->paraDouble());
    EXPECT_EQ(txt(l, "OBS1"), QStringLiteral("Poço úmido 'A'"));

    const auto s = tabela(d, "SUBMERSIVEL");
    ASSERT_TRUE(s);
    EXPECT_EQ(txt(s, "TIPO_DATASHEET"), QStringLiteral("B"));
    EXPECT_EQ(txt(s, "NUM_POLOS"), QStringLiteral("4"));
    EXPECT_EQ(txt(s, "TENSAO_OPERACAO"), QStringLiteral("380T"));
    EXPECT_EQ(txt(s, "FLANGE_CURVA_DIAM_SUBVEL"), QStringLiteral("125"));
    EXPECT_EQ(txt(s, "FLANGE_CURVA_POSICAO_SUBVEL"), QStringLiteral("HORIZONTAL"));
    EXPECT_EQ(txt(s, "CARCACA_SUBVEL"), QStringLiteral("RADIAL"));
    EXPECT_EQ(txt(s, "ROTOR_FLUXO_RADIAL_SUBVEL"), QStringLiteral("EM BALANÇO"));
    EXPECT_DOUBLE_EQ(s->value("ROTOR_DIA_SUBVEL").toDouble(), 312.5);
    EXPECT_EQ(txt(s, "VEDACAO_SUPERIOR_SUBVEL"), QStringLiteral("SELO MECÂNICO AÇO/CARVÃO"));
    EXPECT_EQ(txt(s, "VEDACAO_INFERIOR_SUBVEL"), QStringLiteral("SELO MECÂNICO CARB.SIL."));
    EXPECT_EQ(txt(s, "MATL_ANEL_DESG_CORPO_SUBVEL"), QStringLiteral("BRONZE"));

    // The scope rows: kind, sheet row, attributes.
    QSqlQuery q = db::exec(d, "SELECT ACESSORIO_PARA_BOMBA FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
    QStringList tipos;
    while (q.next())
        tipos << q.value(0).toString();
    tipos.sort();
    QStringList esperados{"BOMBA",          "MOTOR",         "CABO",          "CHAVE BOIA",   "CORRENTE",
                          "DESENHOS",       "KIT",           "CURVA DE SAIDA", "CABOS GUIA",  "SENSOR TERMICO",
                          "CABO CONTROLE",  "SUPMONTAGEM",   "TESTES E ENSAIOS"};
    esperados.sort();
    EXPECT_EQ(tipos, esperados);
    struct Linha {
        const char* tipo;
        const char* qtd;
        const char* valor;
        const char* descricao;
        std::vector<std::pair<int, const char*>> ca;
    };
    const Linha linhas[] = {
        {"BOMBA", "2", "10500.5", "BOMBA + MOTOR", {{1, ""}}},
        {"MOTOR", "0", "0", "MOTOR", {{3, "12,5"}, {4, "380T"}, {5, "1750,0"}, {6, "MSB041000S40"}, {7, "E"}, {8, "IP68"}, {9, "F"}}},
        {"CABO", "40", "45", "CABO ELÉTRICO", {{1, "INCLUSO"}, {2, "20"}, {3, "4X6MM2"}, {6, "18"}}},
        {"CHAVE BOIA", "2", "0", "CHAVE BÓIA", {{1, "INCLUSO"}, {2, "ANAUGER"}, {3, "220"}, {4, "60"}, {5, "10"}}},
        {"CORRENTE", "2", "0", "CORRENTE", {{1, "INCLUSO"}, {2, "6"}, {3, "INOX"}}},
        {"DESENHOS", "1", "0", "DESENHOS", {{1, "COM"}}},
        {"KIT", "1", "0", "KIT", {{1, "INCLUSO"}, {2, "FIXA"}}},
        {"CURVA DE SAIDA", "3", "800", "CURVA DE SAÍDA", {{1, ""}}},
        {"CABOS GUIA", "2", "120.25", "CABOS GUIA", {}},
        {"SENSOR TERMICO", "2", "0", "SENSOR TÉRMICO", {{1, "INCLUSO"}}},
        {"CABO CONTROLE", "2", "0", "CABO CONTROLE", {{1, "20"}, {2, "1,5"}, {3, "9"}}},
        {"SUPMONTAGEM", "2", "0", "SUPERVISÃO DE MONTAGEM", {{1, "COM"}}},
        {"TESTES E ENSAIOS", "2", "0", "TESTES E ENSAIOS", {{1, "COM"}}},
    };
    for (const Linha& x : linhas) {
        const auto r = escopo(d, QString::fromUtf8(x.tipo));
        ASSERT_TRUE(r) << x.tipo;
        EXPECT_DOUBLE_EQ(r->value("QUANTIDADE").toDouble(), QString::fromLatin1(x.qtd).toDouble()) << x.tipo;
        EXPECT_DOUBLE_EQ(r->value("VALOR_UNITARIO").toDouble(), QString::fromLatin1(x.valor).toDouble()) << x.tipo;
        EXPECT_EQ(txt(r, "DESCRICAO"), QString::fromUtf8(x.descricao)) << x.tipo;
        EXPECT_EQ(txt(r, "TIPO_DATASHEET"), QStringLiteral("B")) << x.tipo;
        for (const auto& [n, v] : x.ca)
            EXPECT_EQ(campo(*r, QStringLiteral("CA%1").arg(n)), QString::fromUtf8(v)) << x.tipo << " CA" << n;
    }
    const auto bomba = escopo(d, QStringLiteral("BOMBA"));
    EXPECT_DOUBLE_EQ(bomba->value("FATOR").toDouble(), 1.1);
    EXPECT_DOUBLE_EQ(bomba->value("PERC_DESCONTO").toDouble(), 0.05);
    // The proposal totals count the line.
    EXPECT_EQ(conta(d, "SELECT QTD_BOMBAS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 2);
}

TEST_P(FamiliaSubmersivelTeste, NumeroDePolosPelaVelocidadeLidaComoNumero)
{
    const std::pair<const char*, const char*> casos[] = {
        {"1750", "4"}, {" 1750", "4"}, {"1750,0", "4"}, {"3500", "2"}, {"1160", "6"}, {"880", "8"}, {"1.750", "0"}, {"", "0"},
    };
    int linha = 1;
    for (const auto& [rotacao, polos] : casos) {
        EstadoLinha e = familiaD().nova(d, cabecalho(QLatin1Char('D'), linha));
        e.textos[QStringLiteral("eRotacao_Nominal")] = QLatin1String(rotacao);
        familiaD().grava(d, kAdmin, e);
        EXPECT_EQ(txt(tabela(d, "SUBMERSIVEL", linha), "NUM_POLOS"), QLatin1String(polos)) << rotacao;
        ++linha;
    }
}

TEST_P(FamiliaSubmersivelTeste, LinhaBReabreIgualEGravaDeNovoAsMesmasLinhas)
{
    const Familia& f = familiaB();
    EstadoLinha e = f.nova(d, cabecalho(QLatin1Char('B')));
    preencheB(d, e);
    f.grava(d, kAdmin, e);
    const auto antes = fotografia(d);

    const EstadoLinha reaberta = reabre(QLatin1Char('B'));
    EXPECT_TRUE(reaberta.familiaExiste);
    // A stored line shows the proposal's charges (those of a new line here) and what was typed.
    esperaIgual(e, reaberta);

    f.grava(d, kAdmin, reaberta);
    f.grava(d, kAdmin, reaberta);
    EXPECT_EQ(fotografia(d), antes) << "a line saved again unchanged writes the same rows";
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 13);
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ?", {kNum}), 1);
}

TEST_P(FamiliaSubmersivelTeste, LinhaDReabreIgualEGravaDeNovoAsMesmasLinhas)
{
    const Familia& f = familiaD();
    EstadoLinha e = f.nova(d, cabecalho(QLatin1Char('D')));
    preencheD(d, e);
    f.grava(d, kAdmin, e);

    const auto l = tabela(d, "LINHA_PROPOSTA");
    EXPECT_EQ(txt(l, "TIPO_DATASHEET"), QStringLiteral("B"));
    EXPECT_EQ(txt(l, "ROSCADA_FLANGEADA"), QStringLiteral("R"));
    EXPECT_EQ(txt(l, "FREQUENCIA"), QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(l->value("SOLIDO_SUSPENSAO").toDouble(), 35);
    EXPECT_DOUBLE_EQ(l->value("MOTOR_RECOMENDADO").toDouble(), 15);
    EXPECT_TRUE(l->isNull("RENDIMENTO_NOMINAL"));
    EXPECT_TRUE(l->isNull("NPSH_DISPONIVEL"));
    const auto s = tabela(d, "SUBMERSIVEL");
    EXPECT_EQ(txt(s, "VEDACAO_SUPERIOR_SUBVEL"), QStringLiteral("SELO MECÂNICO AÇO/CARVÃO"));
    EXPECT_EQ(txt(s, "VEDACAO_INFERIOR_SUBVEL"), QStringLiteral("SELO MECÂNICO CARB.SIL."));
    EXPECT_TRUE(s->isNull("FLANGE_CURVA_DIAM_SUBVEL"));
    EXPECT_TRUE(s->isNull("ROTOR_DIA_SUBVEL"));
    // 1750 rpm on a 50 Hz line runs below 3000 rpm synchronous, above 1500: two poles.
    EXPECT_EQ(txt(s, "NUM_POLOS"), QStringLiteral("2"));
    const auto motor = escopo(d, QStringLiteral("MOTOR"));
    ASSERT_TRUE(motor);
    EXPECT_EQ(txt(motor, "CA3"), QStringLiteral("15"));
    EXPECT_EQ(txt(motor, "CA4"), QStringLiteral("220T"));
    EXPECT_EQ(txt(motor, "CA6"), QString());
    EXPECT_EQ(txt(motor, "CA7"), QString());
    EXPECT_EQ(txt(motor, "CA8"), QStringLiteral("IP-68"));
    EXPECT_EQ(txt(escopo(d, QStringLiteral("MANGUEIRA")), "CA3"), QStringLiteral("3\""));
    EXPECT_DOUBLE_EQ(escopo(d, QStringLiteral("MANGUEIRA"))->value("QUANTIDADE").toDouble(), 10);
    EXPECT_EQ(txt(escopo(d, QStringLiteral("PINTURA")), "DESCRICAO"), QStringLiteral("PINTURA ESPECIAL"));
    EXPECT_EQ(conta(d, "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 7);
    const auto antes = fotografia(d);

    const EstadoLinha reaberta = reabre(QLatin1Char('D'));
    esperaIgual(e, reaberta);
    f.grava(d, kAdmin, reaberta);
    EXPECT_EQ(fotografia(d), antes);
}

TEST_P(FamiliaSubmersivelTeste, ValoresLongosEComMaisCasasReabremEGravamIgual)
{
    for (const QChar editor : {QLatin1Char('B'), QLatin1Char('D')}) {
        SCOPED_TRACE(QString(editor).toStdString());
        const Familia& f = *familia(editor);
        EstadoLinha e = f.nova(d, cabecalho(editor));
        if (editor == QLatin1Char('B'))
            preencheB(d, e);
        else
            preencheD(d, e);
        e.textos[QStringLiteral("cbLiquido_Bombear")] = QStringLiteral("ESGOTO SANITÁRIO COM FIBRAS LONGAS");
        e.textos[QStringLiteral("eObs1")] = QStringLiteral("Poço úmido 'A' da estação elevatória");
        e.textos[QStringLiteral("eVazao_Nominal")] = QStringLiteral("55,123456789");
        e.textos[QStringLiteral("eAltura_Manometrica_Total")] = QStringLiteral("24,0625");
        e.textos[QStringLiteral("eCaboBit")] = QStringLiteral("4X6MM2 EPR 0,6/1KV FLEXÍVEL");
        e.planilha.itens[0].valor = dec("10500.123457");
        e.planilha.encargos = {dec("0.0325"), dec("0.015"), dec("0.02"), dec("0.0175"), dec("0.001")};
        f.grava(d, kAdmin, e);
        const auto antes = fotografia(d);

        const EstadoLinha reaberta = reabre(editor);
        esperaIgual(e, reaberta);
        f.grava(d, kAdmin, reaberta);
        EXPECT_EQ(fotografia(d), antes);
        excluiLinhaManual(d, kAdmin, kNum, kVer, 1, retrataLinha(d, kNum, kVer, 1));
    }
}

TEST_P(FamiliaSubmersivelTeste, CasosDaCargaDeUmaLinhaB)
{
    // A stored line whose scope rows carry other texts than the editor's, and no motor row.
    EstadoLinha e = familiaB().nova(d, cabecalho(QLatin1Char('B')));
    preencheB(d, e);
    familiaB().grava(d, kAdmin, e);
    struct Caso {
        const char* sql;
        QVariantList valores;
        const char* controle;
        int escolha;
    };
    const Caso casos[] = {
        {"UPDATE ACESSORIO_LIN_PROPOSTA SET CA2 = ? WHERE ACESSORIO_PARA_BOMBA = 'KIT'", {QStringLiteral("MÓVEL")}, "rgTipoKit", 1},
        {"UPDATE ACESSORIO_LIN_PROPOSTA SET CA2 = ? WHERE ACESSORIO_PARA_BOMBA = 'KIT'", {QStringLiteral("OUTRA")}, "rgTipoKit", -1},
        {"UPDATE ACESSORIO_LIN_PROPOSTA SET CA7 = ? WHERE ACESSORIO_PARA_BOMBA = 'MOTOR'", {QStringLiteral("S")}, "rgSeguranca", 0},
        {"UPDATE ACESSORIO_LIN_PROPOSTA SET CA7 = ? WHERE ACESSORIO_PARA_BOMBA = 'MOTOR'", {QString()}, "rgSeguranca", -1},
        {"UPDATE SUBMERSIVEL SET VEDACAO_SUPERIOR_SUBVEL = ?", {QStringLiteral("RETENTOR")}, "rgVedacao_Superior_Subvel", 0},
        {"UPDATE SUBMERSIVEL SET VEDACAO_SUPERIOR_SUBVEL = ?", {QStringLiteral("GAXETA")}, "rgVedacao_Superior_Subvel", -1},
        {"UPDATE LINHA_PROPOSTA SET ROSCADA_FLANGEADA = ?", {QStringLiteral("R")}, "rgRoscada_Flangeada", 1},
    };
    for (const Caso& c : casos) {
        db::exec(d, QLatin1String(c.sql), c.valores);
        EXPECT_EQ(reabre(QLatin1Char('B')).escolha(QLatin1String(c.controle)), c.escolha) << c.sql;
    }
    // Without the motor and kit rows the motor and installation fields are empty.
    db::exec(d, "DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE ACESSORIO_PARA_BOMBA IN ('MOTOR', 'KIT')");
    db::exec(d, "UPDATE LINHA_PROPOSTA SET COMB_MATLS = '0', VALOR_ARREDONDAMENTO = NULL");
    const EstadoLinha r = reabre(QLatin1Char('B'));
    for (const char* c : {"cbMotTensao", "cbMotTip", "cbMotProt", "cbMotIso", "cbComb_Matls"})
        EXPECT_TRUE(r.texto(QLatin1String(c)).isEmpty()) << c;
    EXPECT_EQ(r.escolha(QStringLiteral("rgTipoKit")), -1);
    EXPECT_EQ(r.escolha(QStringLiteral("rgSeguranca")), -1);
    EXPECT_TRUE(r.planilha.itens[6].descricao.isEmpty());
    EXPECT_EQ(r.planilha.arredondamento, Decimal());
    EXPECT_TRUE(r.marcado(QStringLiteral("cbxCabo")));
    EXPECT_FALSE(r.marcado(QStringLiteral("cbxMangueira")));
    EXPECT_EQ(r.texto(QStringLiteral("eCaboBit")), QStringLiteral("4X6MM2"));
    EXPECT_EQ(r.planilha.itens[1].quantidade, Decimal(40));
    // A damaged rounding value is refused, naming the row.
    db::exec(d, "UPDATE LINHA_PROPOSTA SET VALOR_ARREDONDAMENTO = ?", {std::numeric_limits<double>::quiet_NaN()});
    if (banco.config().isServer()) { // the embedded database keeps no NaN
        EXPECT_THROW(reabre(QLatin1Char('B')), db::DataError);
    }
}

TEST_P(FamiliaSubmersivelTeste, RecusasNaoGravamNada)
{
    const auto antes = fotografia(d);
    struct Caso {
        const char* nome;
        std::function<void(EstadoLinha&)> muda;
        const char* campo;
    };
    const std::vector<Caso> casos = {
        {"vazão", [](EstadoLinha& e) { e.textos[QStringLiteral("eVazao_Nominal")] = QStringLiteral("12a"); }, "eVazao_Nominal"},
        {"rotor", [](EstadoLinha& e) { e.textos[QStringLiteral("eRotor_Dia_Proj_Ext")] = QStringLiteral("nan"); },
         "eRotor_Dia_Proj_Ext"},
        {"frequência", [](EstadoLinha& e) { e.textos[QStringLiteral("cbFrequencia")] = QStringLiteral("6O"); }, "cbFrequencia"},
        {"A1", [](EstadoLinha& e) { e.planilha.itens[0].quantidade = Decimal(); }, "plPrecos"},
        {"modelo", [](EstadoLinha& e) { e.cab.modelo.clear(); }, "cbModelo"},
        {"alternativa", [](EstadoLinha& e) {
             e.cab.alternativa = true;
             e.cab.refAltern = QStringLiteral("");
         },
         "eLinha_Ref_Altern"},
    };
    for (const Caso& c : casos) {
        EstadoLinha e = familiaB().nova(d, cabecalho(QLatin1Char('B')));
        preencheB(d, e);
        c.muda(e);
        try {
            familiaB().grava(d, kAdmin, e);
            ADD_FAILURE() << c.nome << ": saved";
        } catch (const EntradaInvalida& erro) {
            EXPECT_EQ(erro.campo, QLatin1String(c.campo)) << c.nome;
        }
        EXPECT_EQ(fotografia(d), antes) << c.nome;
    }
    // A proposal that is no longer being drawn up.
    db::exec(d, "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {kNum});
    const auto emitida = fotografia(d);
    EstadoLinha e = familiaD().nova(d, cabecalho(QLatin1Char('D')));
    preencheD(d, e);
    EXPECT_THROW(familiaD().grava(d, kAdmin, e), propostas::AlteracaoRecusada);
    EXPECT_EQ(fotografia(d), emitida);
}

TEST_P(FamiliaSubmersivelTeste, FalhaNaGravacaoOuExclusaoNaoMudaNada)
{
    // A stored line 1 and, beside it, a line 2 whose save fails half-way.
    EstadoLinha e1 = familiaB().nova(d, cabecalho(QLatin1Char('B')));
    preencheB(d, e1);
    familiaB().grava(d, kAdmin, e1);
    const auto antes = fotografia(d);

    EstadoLinha e2 = familiaB().nova(d, cabecalho(QLatin1Char('B'), 2));
    preencheB(d, e2);
    teste::recusaAcessorio(banco, QStringLiteral("CABO")); // the third scope row
    EXPECT_THROW(familiaB().grava(d, kAdmin, e2), db::DbError);
    EXPECT_EQ(fotografia(d), antes);

    // The same line again, now failing at its family row (updating line 1 also fails there).
    teste::recusa(banco, QStringLiteral("SUBMERSIVEL"), QStringLiteral("INSERT"));
    EstadoLinha d2 = familiaD().nova(d, cabecalho(QLatin1Char('D'), 2));
    preencheD(d, d2);
    EXPECT_THROW(familiaD().grava(d, kAdmin, d2), db::DbError);
    EXPECT_EQ(fotografia(d), antes);
}

TEST_P(FamiliaSubmersivelTeste, FalhaNaExclusaoNaoMudaNada)
{
    EstadoLinha e = familiaD().nova(d, cabecalho(QLatin1Char('D')));
    preencheD(d, e);
    familiaD().grava(d, kAdmin, e);
    const auto antes = fotografia(d);
    teste::recusa(banco, QStringLiteral("SUBMERSIVEL"), QStringLiteral("DELETE"));
    EXPECT_THROW(excluiLinhaManual(d, kAdmin, kNum, kVer, 1, retrataLinha(d, kNum, kVer, 1)), db::DbError);
    EXPECT_EQ(fotografia(d), antes);
}

TEST_P(FamiliaSubmersivelTeste, DemoOfereceAsSeriesSubmersiveis)
{
    const QString fendrix = QStringLiteral("TORVEGOLT FENDRIX");
    for (const QString& m : {fendrix, QStringLiteral("WQB-DRENO")})
        EXPECT_EQ(db::text(db::first(d, "SELECT SELECAO_SIMPLIFICADA, TIPO_DATASHEET FROM MODELO_BOMBAS WHERE MODELO = ?", {m}),
                           QStringLiteral("SELECAO_SIMPLIFICADA")),
                  QStringLiteral("S"))
            << m.toStdString();
    EXPECT_EQ(letraEditor(fendrix, QStringLiteral("B")), QLatin1Char('D'));
    EXPECT_EQ(conta(d,
                    "SELECT COUNT(*) FROM BOMBA_MOTORSUB b JOIN MOTOR_SUBMERSIVEL m ON m.CODIGO_MOTOR = b.CODIGO_MOTOR "
                    "WHERE b.MODELO = ? AND m.TENSAO_OPERACAO = '380T'",
                    {fendrix}),
              6);

    // A drainage line on the demo catalogue: the editor is usable as it comes.
    CabecalhoLinha c = cabecalho(QLatin1Char('D'));
    c.modelo = fendrix;
    c.tamanho = QStringLiteral("TF-60");
    EstadoLinha e = familiaD().nova(d, c);
    QStringList combs = e.listas.value(QStringLiteral("cbComb_Matls"));
    combs.sort();
    EXPECT_EQ(combs, (QStringList{QStringLiteral("AI"), QStringLiteral("FF")}));
    EXPECT_EQ(e.texto(QStringLiteral("eMotor_Recomendado")), QStringLiteral("20"));
    EXPECT_EQ(e.texto(QStringLiteral("eRotacao_Nominal")), QStringLiteral("3500"));
    e.textos[QStringLiteral("cbComb_Matls")] = QStringLiteral("AI");
    familiaD().reage(d, e, QStringLiteral("cbComb_Matls"));
    EXPECT_FALSE(e.texto(QStringLiteral("eMatl_Corpo_Subvel")).isEmpty());
    familiaD().pesquisaUPK(d, e);
    EXPECT_GT(e.planilha.itens[0].upk, Decimal());
    e.planilha.itens[0].valor = Decimal(100);
    familiaD().grava(d, kAdmin, e);
    c.linhaExiste = true;
    const EstadoLinha r = familiaD().carrega(d, c);
    EXPECT_EQ(r.texto(QStringLiteral("eMatl_Corpo_Subvel")), e.texto(QStringLiteral("eMatl_Corpo_Subvel")));
}

TEST(DescritorSubmersivel, ControlesUnicosEFluxoDasPaginas)
{
    for (const Familia* f : {&familiaB(), &familiaD()}) {
        const Descritor& d = f->descritor();
        EXPECT_EQ(d.botaoFatorDesc, QStringLiteral("Button2"));
        ASSERT_EQ(d.paginas.size(), 4u);
        QSet<QString> nomes;
        for (const Pagina& p : d.paginas) {
            QSet<QString> daPagina;
            for (const Controle& c : p.controles) {
                EXPECT_FALSE(nomes.contains(c.nome)) << c.nome.toStdString();
                nomes.insert(c.nome);
                daPagina.insert(c.nome);
            }
            if (!p.primeiroCampo.isEmpty()) {
                EXPECT_TRUE(daPagina.contains(p.primeiroCampo)) << p.primeiroCampo.toStdString();
            }
            if (!p.ultimoCampo.isEmpty()) {
                EXPECT_TRUE(daPagina.contains(p.ultimoCampo)) << p.ultimoCampo.toStdString();
            }
        }
        // Every scope box of the editor reacts; its detail fields are on the screen.
        for (const submersivel::ItemCaixa& i : submersivel::itensCaixa()) {
            if ((d.letra == QLatin1Char('D') ? i.linhaD : i.linhaB) == 0)
                continue;
            EXPECT_TRUE(nomes.contains(QLatin1String(i.caixa))) << i.caixa;
            for (const auto& [campo, ca] : i.detalhes)
                EXPECT_TRUE(nomes.contains(QLatin1String(campo))) << campo;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, FamiliaSubmersivelTeste, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
