// Demo rows of the sales office (version 16): group "Completa". An issued proposal ("EM") of the
// south-east division with rows in every table a proposal version has, to revise and to copy items
// from: a horizontal line with its scope, drawings, tests and head-loss input, a vertical line
// with its own, a slurry line, a drainage line, a borehole line and the spare-parts line of the
// horizontal one. Empty values (NULL), decimals and dates stand among the values.
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "demo/DemoPropostas.h"
#include "proposals/Linhas.h"
#include "session/Relogio.h"

#include <QDate>

namespace vortiga::demo {

using namespace db;

namespace {

using apoio::Colunas;
using apoio::insere;

const QString kComentario = QStringLiteral("Proposta de demonstração da revisão e da cópia de itens.");

// Gives a null that still carries its column type, unlike a plain QVariant(), which has no type at
// all. Use it wherever a demo column has to hold NULL rather than an empty text or a zero.
QVariant nulo(QMetaType::Type tipo)
{
    return QVariant(QMetaType(tipo));
}

// Writes the header row alone. The caller passes the same number and version to the steps that add
// the lines and their details, since that pair ties the rows together.
void insereProposta(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    // Taken once so that the three dates keep their distance: on 20 June the enquiry falls on 8
    // June, the issue on 18 June and the due date on 8 July.
    const QDate hoje = relogio::hoje();
    // The 6 in QUANTIDADE_ITENS is a fixed figure that matches the five lines and the spare-parts
    // line added by vendasDemoCompleta; adding or dropping a line there means changing it here.
    // PERCENTO_OUTROS is NULL while PERCENTO_ENCARGOS_FINAN is 0.0, so a copy of this row has to
    // keep "no value" and "zero" apart.
    insere(db, QStringLiteral("PROPOSTA"),
           {{QStringLiteral("NUM_PROPOSTA"), numero},
            {QStringLiteral("VERSAO_PROPOSTA"), versao},
            {QStringLiteral("DATA_CONSULTA"), hoje.addDays(-12)},
            {QStringLiteral("NOME_PROJETO"), QStringLiteral("Ampliação ETA Leste")},
            {QStringLiteral("DATA_VENCIMENTO"), hoje.addDays(18)},
            {QStringLiteral("DATA_PROPOSTA"), hoje.addDays(-2)},
            {QStringLiteral("NUM_SOLICITACAO_CLIENTE"), QStringLiteral("RFQ-4410")},
            {QStringLiteral("STATUS"), QStringLiteral("EM")},
            {QStringLiteral("QUANTIDADE_ITENS"), 6.0},
            {QStringLiteral("MOTIVO_PERDA_CANCELAMENTO"), nulo(QMetaType::QString)},
            {QStringLiteral("VALOR_CANCELADO"), nulo(QMetaType::Double)},
            {QStringLiteral("VALOR_PERDIDO"), nulo(QMetaType::Double)},
            {QStringLiteral("COD_ORCAMENTISTA"), QStringLiteral("1011")},
            {QStringLiteral("UF_PROJETO"), QStringLiteral("SP")},
            {QStringLiteral("CIDADE_PROJETO"), QStringLiteral("Campinas")},
            {QStringLiteral("PERCENTO_EMBALAGEM"), 0.025},
            {QStringLiteral("PERCENTO_FRETE"), 0.035},
            {QStringLiteral("PERCENTO_ENCARGOS_FINAN"), 0.0},
            {QStringLiteral("PERCENTO_COMISSAO"), 0.045},
            {QStringLiteral("PERCENTO_OUTROS"), nulo(QMetaType::Double)},
            {QStringLiteral("COD_COORDENADOR"), QStringLiteral("101")},
            {QStringLiteral("NOME_FANTASIA"), QStringLiteral("AGUAS DO VALE")},
            {QStringLiteral("CONTATO"), QStringLiteral("Paulo Rezende")},
            {QStringLiteral("DEPTO"), QStringLiteral("ENGENHARIA")},
            {QStringLiteral("CLASSE_PROPOSTA"), QStringLiteral("C")},
            {QStringLiteral("COMENTARIOS_PROPOSTA"), kComentario},
            {QStringLiteral("NOME_PADRAO_UNITARIO"), QStringLiteral("SI")},
            {QStringLiteral("MOEDA"), QStringLiteral("US$")}});
}

struct Desenho {
    const char* tipo;
    int copias;
};

// A null detalhe is allowed and is stored as NULL.
struct Teste {
    const char* tipo;
    const char* inspecao;
    const char* detalhe;
};

void desenhosETestes(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha,
                     const std::vector<Desenho>& desenhos, const std::vector<Teste>& testes)
{
    for (const Desenho& d : desenhos)
        insere(db, QStringLiteral("SIMPLES_DESENHO"),
               {{QStringLiteral("NUM_PROPOSTA"), numero},
                {QStringLiteral("VERSAO_PROPOSTA"), versao},
                {QStringLiteral("LINHA_PROPOSTA"), linha},
                {QStringLiteral("TIPO_DESENHO"), QString::fromUtf8(d.tipo)},
                {QStringLiteral("QTD_DESENHOS"), d.copias}});
    for (const Teste& t : testes)
        insere(db, QStringLiteral("SIMPLES_PCQ"),
               {{QStringLiteral("NUM_PROPOSTA"), numero},
                {QStringLiteral("VERSAO_PROPOSTA"), versao},
                {QStringLiteral("LINHA_PROPOSTA"), linha},
                {QStringLiteral("TIPO_TESTE"), QString::fromUtf8(t.tipo)},
                {QStringLiteral("TIPO_INSPECAO"), QString::fromUtf8(t.inspecao)},
                {QStringLiteral("DETALHE_INSPECAO"), t.detalhe ? QVariant(QString::fromUtf8(t.detalhe))
                                                               : nulo(QMetaType::QString)}});
}

// A pipe run or fitting of the head-loss input; a negative figure is stored as NULL.
struct Componente {
    int segmento;
    const char* nome;
    const char* tipo;
    int quantidade;
    // Only coeficiente and comprimento use a negative figure for "no value". The diameter is
    // written as it stands, so it needs a real figure in each component.
    double diametro, coeficiente, comprimento;
};

// Zero is kept as a value and only figures below it turn into NULL: 0 stays 0, while -1 is stored
// as NULL. A column that may rightly be negative can't go through here.
QVariant numeroOuNulo(double v)
{
    return v < 0 ? nulo(QMetaType::Double) : QVariant(v);
}

// Stores one line's head-loss input in four tables: the main row, the curve points, the formula
// and the components. Nothing is calculated or compared here: the total head, the points and the
// formula are saved as the caller gives them, so a change to one doesn't carry over to the others.
// A negative amt is stored as NULL, but the two level differences are written unchanged.
void perdaDeCarga(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha, double succao,
                  double recalque, const char* metodo, double amt, const std::vector<std::pair<int, double>>& curva,
                  const char* formula, const std::vector<Componente>& componentes)
{
    // The three key columns shared by the four tables. Each row starts from a copy of this list
    // and appends its own columns; appending to the list itself would carry the columns of one row
    // into the next.
    const Colunas chave{{QStringLiteral("NUM_PROPOSTA"), numero},
                        {QStringLiteral("VERSAO_PROPOSTA"), versao},
                        {QStringLiteral("LINHA_PROPOSTA"), linha}};
    Colunas r = chave;
    r.insert(r.end(), {{QStringLiteral("DESNIVEL_SUCCAO"), succao},
                       {QStringLiteral("TIPO_DESNIVEL_SUCCAO"), QStringLiteral("P")},
                       {QStringLiteral("DESNIVEL_RECALQUE"), recalque},
                       {QStringLiteral("METODO_CALCULO"), QString::fromUtf8(metodo)},
                       {QStringLiteral("AMT_CALCULADA"), numeroOuNulo(amt)}});
    insere(db, QStringLiteral("PERDA_CARGA"), r);
    int i = 0;
    for (const auto& [q, h] : curva) {
        Colunas p = chave;
        p.insert(p.end(), {{QStringLiteral("I_PERDA"), ++i}, {QStringLiteral("Q_PERDA"), q}, {QStringLiteral("H_PERDA"), h}});
        insere(db, QStringLiteral("CURVA_PERDA_CARGA"), p);
    }
    Colunas f = chave;
    // Kept as text with decimal commas, as a reader would see it; it is never evaluated here.
    f.emplace_back(QStringLiteral("FORMULA"), QString::fromUtf8(formula));
    insere(db, QStringLiteral("PERDA_CARGA_FORMULA"), f);
    for (const Componente& c : componentes) {
        Colunas p = chave;
        p.insert(p.end(), {{QStringLiteral("SEGMENTO"), c.segmento},
                           {QStringLiteral("COMPONENTE"), QString::fromUtf8(c.nome)},
                           {QStringLiteral("TIPO_COMPONENTE"), QString::fromUtf8(c.tipo)},
                           {QStringLiteral("QUANTIDADE"), c.quantidade},
                           {QStringLiteral("DIAMETRO"), c.diametro},
                           {QStringLiteral("COEFICIENTE"), numeroOuNulo(c.coeficiente)},
                           {QStringLiteral("COMPR_EQUIV"), numeroOuNulo(c.comprimento)}});
        insere(db, QStringLiteral("PERDA_CARGA_COMPONENTES"), p);
    }
}

} // namespace

void vendasDemoCompleta(const QSqlDatabase& db)
{
    // All or nothing: one missing table ends the function before a number is requested or a row is
    // written, so no partial proposal is left. CONSTRUTIVOS, MATERIAIS and DIV_VENDAS are required
    // too, although this function names no insert into them.
    for (const char* t : {"PROPOSTA", "LINHA_PROPOSTA", "HORIZONTAL", "VERTICAIS", "SUBMERSA", "SUBMERSIVEL", "POLPA",
                          "SOBRESSALENTES", "ACESSORIO_LIN_PROPOSTA", "SIMPLES_DESENHO", "SIMPLES_PCQ", "PERDA_CARGA",
                          "CURVA_PERDA_CARGA", "PERDA_CARGA_FORMULA", "PERDA_CARGA_COMPONENTES", "CONSTRUTIVOS",
                          "MATERIAIS", "DIV_VENDAS"})
        if (!tableExists(db, QLatin1String(t)))
            return;

    const char* agua = "Água bruta";
    // The pump, motor, base and coupling carry 2, like the line h1 that uses this scope, while
    // drawings and tests carry 1. Only the motor sets the two last figures; the other entries
    // leave them to their defaults.
    const std::vector<Escopo> escopoH = {
        {"BOMBA", "BOMBA CENTRÍFUGA", 2, 9800, "", {}},
        {"ACIONADOR", "MOTOR ELÉTRICO", 2, 2443.04, "MBS602-0400",
         {"200M", "SULMOTOR", "B3D", "IP55", "ELÉTRICO", "MOTOR WQB", "F", "220/380", "40", "3", "2", "3600", "215"}, 1.125,
         0.05},
        {"BASE", "BASE METÁLICA", 2, 1150, "BAS0102", {"DOBRADA", "46"}},
        {"LUVA ELASTICA", "LUVA ELÁSTICA", 2, 690, "LUV0102", {"SEM", "COM", "H-90", "AÇO CARBONO", "VULKAN NOR-MEX", "WQB"}},
        {"DESENHOS", "DESENHOS", 1, 350, "DES001", {"COM"}},
        {"TESTES E ENSAIOS", "TESTES E ENSAIOS", 1, 2100, "TST0102", {"COM"}},
    };
    // The vertical and slurry rows as their scope sets write them.
    const std::vector<Escopo> escopoV = {
        {"BOMBA", "BOMBEADOR", 1, 10000, "BB000118", {}},
        {"COLUNA", "", 1, 0, "", {"WQB"}},
        {"LUVA ELASTICA", "", 1, 775, "LV3500-000-2", {"WQB", "C", "Aço Carbono", "VULKAN NOR-MEX", "H-110"}},
        {"MOTOR", "", 1, 21293.28, "MVS602-0500",
         {"WQB", "50", "440", "SULMOTOR", "3500", "3", "2", "326TP", "F", "IP55", "V1", "", "306,3", ""}},
        {"PROTETOR", "", 1, 260, "PRT0101", {}},
    };
    const std::vector<Escopo> escopoL = {
        {"BOMBA", "BOMBA DE POLPA", 1, 21800, "", {}},
        {"BASE", "BASE METÁLICA", 1, 5890, "BAS0202", {"ATRÁS ALINHADO"}},
    };
    // The cable's 10 stands both as a number and as a text among its details, so the two have to
    // be changed together.
    const std::vector<Escopo> escopoB = {
        {"BOMBA", "BOMBA + MOTOR", 1, 6400, "", {}},
        {"CABO", "CABO ELÉTRICO", 10, 21.4, "2070004", {"INCLUSO", "10", "4X4MM2"}},
    };
    // clang-format off
    const Linha h1{1, "H", "A", "B", 0, "WQB-ETA", "65-200", "FF", "B-1201A/B", 2, "ÁGUA BRUTA", agua, 22.5, 1.0, 90, 68, 8, 3.2, 3500, 71.5, 28500.75, escopoH, "6"};
    const Linha v2{2, "V", "A", "B", 0, "WQB-VT", "VT100-5", "FB", "BV-1202", 1, "CAPTAÇÃO", agua, 25, 1.0, 55, 135, 15, 5.0, 3500, 73, 41200, escopoV};
    // The one line with its own liquid instead of the shared agua text, and with 1.12 where the
    // other four have 1.0.
    const Linha l3{3, "L", "M", "A", 1, "WQB-POLPA", "80-315P", "HC", "BP-1203", 1, "LODO", "Lodo de decantador", 30, 1.12, 100, 32, 9, 4.2, 1750, 66, 60500, escopoL};
    const Linha b4{4, "B", "M", "B", 0, "WQB-DRENO", "D50-120", "FF", "BS-1204", 1, "DRENAGEM", agua, 25, 1.0, 15, 14, 10, 0, 3500, 53, 7300, escopoB};
    // The scope is empty on purpose: escopoDaSubmersa adds it once the line has been written.
    const Linha s5{5, "S", "M", "B", 0, "WQB-SUB", "4S08-14", "AA", "BP-1205", 1, "ABASTECIMENTO", agua, 25, 1.0, 8, 120, 20, 3.5, 3500, 62, 19800, {}};
    // clang-format on

    const QString numero = apoio::numerosPropostas(db, 1, QStringLiteral("SE")).constFirst();
    // One version for all the rows of this proposal; a step given another value would write rows
    // that don't belong to the header.
    const QString versao = QStringLiteral("0");
    // The header goes in before anything that refers to its number and version.
    insereProposta(db, numero, versao);
    for (const Linha& l : {h1, v2, l3, b4, s5})
        linhaComFamilia(db, numero, versao, l);
    // The borehole line's scope as its page saved it before the proposal was issued.
    escopoDaSubmersa(db, numero, versao, s5.linha, {"PRESILHA", "RELE"});
    sobressalentes(db, numero, versao, 6, h1,
                   {{"ROTOR", "ASTM A743 CF8M", 2, 2380.5, 1.2, 0.05},
                    {"ANÉIS DE DESGASTE (JOGO)", "AISI 316", 2, 540, 1.2},
                    {"ROLAMENTOS (JOGO)", "", 4, 310}},
                   "1");
    // A free text left empty (NULL) on one line, a comment on another.
    exec(db,
         QStringLiteral("UPDATE LINHA_PROPOSTA SET OBS1 = ?, OBS2 = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                        "LINHA_PROPOSTA = 1"),
         {QStringLiteral("Bombas com placa de identificação em aço inox."), nulo(QMetaType::QString), numero, versao});

    // The vibration test has no detail, which gives SIMPLES_PCQ a row with NULL in
    // DETALHE_INSPECAO next to two filled ones.
    desenhosETestes(db, numero, versao, 1,
                    {{"FOLHA DE DADOS DA BOMBA", 3}, {"CURVAS CARACTERÍSTICAS - BOMBA", 3}, {"PLANO DE FUNDAÇÃO", 2}},
                    {{"HIDROSTATICO", "C", "AGUA STD"}, {"PERFORMANCE", "C", "100"}, {"VIBRACAO", "S", nullptr}});
    desenhosETestes(db, numero, versao, 2, {{"FOLHA DE DADOS DA BOMBA", 2}},
                    {{"HIDROSTATICO", "S", "AGUA STD"}, {"INSPECAO FINAL", "D", "DIMENSIONAL"}});

    perdaDeCarga(db, numero, versao, 1, 2.5, 48.75, "H", 68.4,
                 {{0, 46.25}, {18, 47.1}, {36, 49.6}, {54, 53.8}, {72, 59.7}, {90, 67.2}},
                 "46,25 + 0,002611 * q^1,85",
                 {{1, "TUBULAÇÃO", "T", 1, 150, 130, 120.5},
                  {1, "CURVA DE 90", "A", 4, 150, 130, -1},
                  {2, "VÁLVULA DE RETENÇÃO", "A", 1, 100, -1, 10.0}});
    perdaDeCarga(db, numero, versao, 2, 0, 130.5, "K", -1, {{0, 130.5}, {11, 131.0}, {22, 132.2}, {33, 133.9}, {44, 136.1}, {55, 139.0}},
                 "130,5 + 0,0028 * q^2", {{1, "TUBULAÇÃO", "T", 1, 200, 0.018, -1}});

    // Issued: its prices are those its sheets wrote back when they were printed.
    precosDaPlanilha(db, numero, versao, true);
    // Kept last, after the lines, the spare parts and the sheet prices, so that no row written by
    // this function changes once the totals have been updated.
    Atualiza_Totais(db, numero, versao);
}

} // namespace vortiga::demo
