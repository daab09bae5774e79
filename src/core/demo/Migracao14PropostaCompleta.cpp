// The demo proposal of the complete proposal, written into a new database by schema version 14
// (db/Migracao14PropostaCompleta.cpp):
//
// - a client abroad (UF "EX" with its country) and its contact with phone, fax, e-mail and title;
// - the coordinator of the north-east division, whose division has its rows of this year and the
//   next one and no letterhead of its own: the covers print the maker's, whose footer has several
//   lines;
// - three lines: a basic horizontal line of two pumps at 80 °C with a priced driver (factor and
//   discount), its alternative at 120 °C driven by the client's motor, and the spare-parts line of
//   the basic line with six priced parts, tied both ways by LINHA_VINCULO; the drawings and tests of
//   both pump lines (inspection with, without and by document); the family rows of the data sheets;
// - the five surcharges, the currency, the class and the totals recomputed from the lines.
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

using apoio::insere;

// ---------------------------------------------------------------------------------------------
// Demo proposal

const QString kComentario = QStringLiteral("Proposta de demonstração da proposta completa.");
const QString kCliente = QStringLiteral("AGUAS ANDINAS");
const QString kContato = QStringLiteral("Joaquín Fuentes");
const QString kDepto = QStringLiteral("INGENIERÍA");
const QString kCoordenador = QStringLiteral("111");
const QString kOrcamentista = QStringLiteral("1111");
const QString kDivisao = QStringLiteral("NE");

QString u(const char* texto)
{
    return QString::fromUtf8(texto);
}

bool existe(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    return scalar(db, sql, valores).toInt() > 0;
}

// The client abroad and its contact.
void clienteDoExterior(const QSqlDatabase& db)
{
    if (!existe(db, QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE NOME_FANTASIA = ?"), {kCliente}))
        insere(db, QStringLiteral("CLIENTES"),
               {{QStringLiteral("NOME_FANTASIA"), kCliente},
                {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Aguas Andinas del Pacífico S.A.")},
                {QStringLiteral("ENDERECO1"), QStringLiteral("Av. Providencia 1760, of. 502")},
                {QStringLiteral("CEP"), QStringLiteral("7500000")},
                {QStringLiteral("MUNICIPIO"), QStringLiteral("Santiago")},
                {QStringLiteral("UF"), QStringLiteral("EX")},
                {QStringLiteral("PAIS"), QStringLiteral("CHILE")},
                {QStringLiteral("SEGMENTO_MERCADO"), QStringLiteral("W-AP")},
                {QStringLiteral("FONE"), QStringLiteral("+56 2 2690-1500")},
                {QStringLiteral("FAX"), QStringLiteral("+56 2 2690-1599")},
                {QStringLiteral("INSCRITO_NO_ESTADO"), QStringLiteral("N")},
                {QStringLiteral("COD_CLIENTE"), QStringLiteral("C000201")}});
    if (!existe(db, QStringLiteral("SELECT COUNT(*) FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?"),
                {kCliente, kContato, kDepto}))
        insere(db, QStringLiteral("CONTATO"),
               {{QStringLiteral("NOME_FANTASIA"), kCliente},
                {QStringLiteral("CONTATO"), kContato},
                {QStringLiteral("DEPTO"), kDepto},
                {QStringLiteral("CARGO"), QStringLiteral("Jefe de Proyectos")},
                {QStringLiteral("FONE"), QStringLiteral("+56 2 2690-1520")},
                {QStringLiteral("FAX"), QStringLiteral("+56 2 2690-1599")},
                {QStringLiteral("EMAIL"), QStringLiteral("jfuentes@andinas.example")},
                {QStringLiteral("COORDENADOR1"), kCoordenador},
                {QStringLiteral("COORDENADOR2"), kCoordenador},
                {QStringLiteral("COORDENADOR3"), kCoordenador}});
}

// The coordinator's division this year and the next one (the covers read this year's row), and
// the maker's letterhead with a footer of several lines.
void divisaoECabecalho(const QSqlDatabase& db)
{
    const int ano = relogio::hoje().year();
    for (int a : {ano, ano + 1})
        if (!existe(db, QStringLiteral("SELECT COUNT(*) FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = ?"), {a, kDivisao}))
            insere(db, QStringLiteral("DIV_VENDAS"),
                   {{QStringLiteral("ANO"), a},
                    {QStringLiteral("COD_DIV_VENDAS"), kDivisao},
                    {QStringLiteral("DIV_VENDAS"), QStringLiteral("DIVISÃO NORDESTE")},
                    {QStringLiteral("INICIO_NUM_PROPOSTA"), 1},
                    {QStringLiteral("ULTIMO_NUM_PROPOSTA"), 0},
                    {QStringLiteral("GERENTE"), QStringLiteral("Jorge Sampaio")},
                    {QStringLiteral("CARGO"), QStringLiteral("Gerente de Vendas")},
                    {QStringLiteral("EMAIL"), QStringLiteral("jorge@wqb.example")}});
    exec(db,
         QStringLiteral("UPDATE INSTALACAO SET RODAPE_CARTA = ? WHERE NOME_FANTASIA = 'WQB'"),
         {QStringLiteral("WQB Bombas Centrífugas Ltda. - Departamento de Vendas\n"
                         "Rua das Turbinas, 1200 - CEP 04700-000 - São Paulo/SP - Brasil\n"
                         "Tel.: +55 11 4000-1200 - Fax: +55 11 4000-1299 - www.wqb.example - vendas@wqb.example")});
    exec(db, QStringLiteral("UPDATE INSTALACAO SET FAX = ? WHERE NOME_FANTASIA = 'WQB' AND (FAX IS NULL OR FAX = '')"),
         {QStringLiteral("+55 11 4000-1299")});
}

void insereProposta(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    const QDate hoje = relogio::hoje();
    insere(db, QStringLiteral("PROPOSTA"),
           {{QStringLiteral("NUM_PROPOSTA"), numero},
            {QStringLiteral("VERSAO_PROPOSTA"), versao},
            {QStringLiteral("DATA_CONSULTA"), hoje.addDays(-5)},
            {QStringLiteral("NOME_PROJETO"), QStringLiteral("Planta Elevadora Maipo")},
            {QStringLiteral("DATA_VENCIMENTO"), hoje.addDays(25)},
            {QStringLiteral("NUM_SOLICITACAO_CLIENTE"), QStringLiteral("AA-RFQ-0118")},
            {QStringLiteral("STATUS"), QStringLiteral("RE")},
            {QStringLiteral("QUANTIDADE_ITENS"), 3.0},
            {QStringLiteral("MOTIVO_PERDA_CANCELAMENTO"), QString()},
            {QStringLiteral("COD_ORCAMENTISTA"), kOrcamentista},
            {QStringLiteral("UF_PROJETO"), QStringLiteral("EX")},
            {QStringLiteral("CIDADE_PROJETO"), QStringLiteral("Santiago")},
            {QStringLiteral("PERCENTO_EMBALAGEM"), 0.02},
            {QStringLiteral("PERCENTO_FRETE"), 0.03},
            {QStringLiteral("PERCENTO_ENCARGOS_FINAN"), 0.01},
            {QStringLiteral("PERCENTO_COMISSAO"), 0.04},
            {QStringLiteral("PERCENTO_OUTROS"), 0.01},
            {QStringLiteral("COD_COORDENADOR"), kCoordenador},
            {QStringLiteral("NOME_FANTASIA"), kCliente},
            {QStringLiteral("CONTATO"), kContato},
            {QStringLiteral("DEPTO"), kDepto},
            {QStringLiteral("CLASSE_PROPOSTA"), QStringLiteral("R")},
            {QStringLiteral("COMENTARIOS_PROPOSTA"), kComentario},
            {QStringLiteral("NOME_PADRAO_UNITARIO"), QStringLiteral("SI")},
            {QStringLiteral("MOEDA"), QStringLiteral("R$")}});
}

struct Desenho {
    const char* tipo; // TIPO_DESENHO, as the drawings list stores it
    int copias;
};

struct Teste {
    const char* tipo;     // TIPO_TESTE, as the tests programme stores it
    const char* inspecao; // "C" with the client's inspector, "S" without, "D" by document
    const char* detalhe;  // as the programme's save makes it for the line's size (the test size of its flange)
};

void desenhosETestes(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha,
                     const std::vector<Desenho>& desenhos, const std::vector<Teste>& testes)
{
    for (const Desenho& d : desenhos)
        insere(db, QStringLiteral("SIMPLES_DESENHO"),
               {{QStringLiteral("NUM_PROPOSTA"), numero},
                {QStringLiteral("VERSAO_PROPOSTA"), versao},
                {QStringLiteral("LINHA_PROPOSTA"), linha},
                {QStringLiteral("TIPO_DESENHO"), u(d.tipo)},
                {QStringLiteral("QTD_DESENHOS"), d.copias}});
    for (const Teste& t : testes)
        insere(db, QStringLiteral("SIMPLES_PCQ"),
               {{QStringLiteral("NUM_PROPOSTA"), numero},
                {QStringLiteral("VERSAO_PROPOSTA"), versao},
                {QStringLiteral("LINHA_PROPOSTA"), linha},
                {QStringLiteral("TIPO_TESTE"), u(t.tipo)},
                {QStringLiteral("TIPO_INSPECAO"), u(t.inspecao)},
                {QStringLiteral("DETALHE_INSPECAO"), u(t.detalhe)}});
}

} // namespace

void propostaCompletaDemo(const QSqlDatabase& db)
{
    for (const char* t : {"PROPOSTA", "LINHA_PROPOSTA", "ACESSORIO_LIN_PROPOSTA", "SOBRESSALENTES", "SIMPLES_DESENHO",
                          "SIMPLES_PCQ", "HORIZONTAL", "CONSTRUTIVOS", "MATERIAIS", "CLIENTES", "CONTATO", "COORDENADOR",
                          "DIV_VENDAS", "INSTALACAO"})
        if (!tableExists(db, QLatin1String(t)))
            return;
    if (!existe(db, QStringLiteral("SELECT COUNT(*) FROM COORDENADOR WHERE COD_COORDENADOR = ? AND COD_DIV_VENDAS = ?"),
                {kCoordenador, kDivisao}))
        return;

    clienteDoExterior(db);
    divisaoECabecalho(db);

    // The basic line: two pumps whose motor is priced with a factor and a discount (the price sheet
    // may print it apart), and whose drawings and tests are ordered.
    const std::vector<Escopo> escopoBasica = {
        {"BOMBA", "BOMBA CENTRÍFUGA", 2, 9800, "", {}},
        {"ACIONADOR", "MOTOR ELÉTRICO", 2, 12703.8, "MBS602-0400",
         {"200M", "SULMOTOR", "B3D", "IP55", "ELÉTRICO", "MOTOR WQB", "F", "220/380", "40", "3", "2", "3600", "215"}, 1.1,
         0.05},
        {"BASE", "BASE METÁLICA", 2, 1150, "BAS0102", {"DOBRADA", "46"}},
        {"LUVA ELASTICA", "LUVA ELÁSTICA", 2, 690, "LUV0102", {"SEM", "COM", "H-90", "AÇO CARBONO", "VULKAN NOR-MEX", "WQB"}},
        {"SELO MECANICO", "SELO MECÂNICO", 2, 980, "SEL0101", {"BXH", "SELOTEC", "SIMPLES", "PLANO 23", "CARB.SIL./CARB.SIL."}},
        {"DESENHOS", "DESENHOS", 1, 350, "DES001", {"COM"}},
        {"TESTES E ENSAIOS", "TESTES E ENSAIOS", 2, 2100, "", {"COM"}},
        {"SUPMONTAGEM", "SUPERVISÃO DE MONTAGEM", 2, 1800, "", {"INCLUSO"}},
    };
    // Its alternative, hotter, driven by the client's own motor (priced at nothing).
    const std::vector<Escopo> escopoAlternativa = {
        {"BOMBA", "BOMBA CENTRÍFUGA", 2, 11200, "", {}},
        {"ACIONADOR", "MOTOR DO CLIENTE", 2, 0, "",
         {"200M", "", "", "IP55", "ELÉTRICO", "MOTOR CLIENTE", "", "440", "40", "3", "2"}},
        {"GAXETA", "GAXETA", 2, 0, "", {"PTFE"}},
        {"BASE", "BASE METÁLICA", 2, 3450, "BAS0201", {"ESTRUTURAL", "140"}},
        {"DESENHOS", "DESENHOS", 1, 350, "DES001", {"COM"}},
        {"TESTES E ENSAIOS", "TESTES E ENSAIOS", 2, 1200, "", {"COM"}},
    };
    const char* agua = "Água quente";
    const char* servico = "ÁGUA QUENTE DE PROCESSO";
    // clang-format off
    const Linha basica{1, "H", "A", "B", 0, "WQB-ETA", "65-200", "FF", "B-1101A/B", 2, servico, agua, 80, 0.97, 90, 68, 8, 3.2, 3500, 71, 28500, escopoBasica, "3"};
    const Linha alternativa{2, "H", "M", "A", 1, "WQB-ETA", "80-200", "FB", "B-1101A/B", 2, servico, agua, 120, 0.94, 90, 68, 8, 2.9, 3500, 72, 24800, escopoAlternativa};
    // clang-format on

    const QString numero = apoio::numerosPropostas(db, 1, kDivisao).constFirst();
    const QString versao = QStringLiteral("0");
    insereProposta(db, numero, versao);

    Familia pintada;
    pintada.pintura = "E";
    pintada.normaPintura = "ISO 12944";
    linhaComFamilia(db, numero, versao, basica, pintada);
    Familia gaxeta;
    gaxeta.vedacao = "G";
    gaxeta.gaxeta = "ARAMIDA C/ PTFE";
    linhaComFamilia(db, numero, versao, alternativa, gaxeta);
    sobressalentes(db, numero, versao, 3, basica,
                   {{"ROTOR", "ASTM A743 CF8M", 2, 2380, 1.2, 0.05},
                    {"ANÉIS DE DESGASTE (JOGO)", "AISI 316", 2, 540, 1.2, 0.05},
                    {"LUVA PROTETORA DO EIXO", "AISI 420", 2, 460},
                    {"ROLAMENTOS (JOGO)", "", 4, 310},
                    {"SELO MECÂNICO (CONJUNTO)", "CARB.SIL./CARB.SIL.", 1, 1850, 1.1},
                    {"JUNTAS (JOGO)", "PTFE", 4, 85}},
                   "1");
    exec(db,
         QStringLiteral("UPDATE LINHA_PROPOSTA SET OBS1 = ?, OBS2 = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                        "LINHA_PROPOSTA = 3"),
         {QStringLiteral("Peças para dois anos de operação."), QStringLiteral("Prazo de entrega: 60 dias após o pedido."),
          numero, versao});

    desenhosETestes(db, numero, versao, 1,
                    {{"FOLHA DE DADOS DA BOMBA", 3},
                     {"CURVAS CARACTERÍSTICAS - BOMBA", 3},
                     {"DESENHO DIMENS. DO ACIONADOR", 2},
                     {"PLANO DE FUNDAÇÃO", 2},
                     {"LISTA DE PEÇAS DA BOMBA", 1},
                     {"MANUAL DE INSTALAÇÃO/OPERAÇÃO", 2}},
                    {{"HIDROSTATICO", "C", "AGUA STD"},
                     {"PERFORMANCE", "C", "100"},
                     {"NPSH", "S", "100"},
                     {"VIBRACAO", "S", "STD"},
                     {"PINTURA", "C", "ADERENCIA"},
                     {"INSPECAO FINAL", "D", "DIMENSIONAL"},
                     {"DATA BOOK", "D", "CERT.TESTES"}});
    desenhosETestes(db, numero, versao, 2,
                    {{"FOLHA DE DADOS DA BOMBA", 3}, {"CURVAS CARACTERÍSTICAS - BOMBA", 3}, {"PLANO DE FUNDAÇÃO", 2}},
                    {{"HIDROSTATICO", "S", "AGUA STD"}, {"PERFORMANCE", "S", "100"}, {"FUNCIONAMENTO", "D", "STD"}});

    Atualiza_Totais(db, numero, versao);
}

} // namespace vortiga::demo
