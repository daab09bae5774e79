// The states of the country with their tax factor (ESTADO), and demo proposals priced in dollars and
// in the "FPK" price code for the price build-up sheet: one with a basic, an alternative and a
// spare-parts line, each with its horizontal row and the accessory rows a scope save leaves.
#include "db/Migracoes.h"
#include "db/Sql.h"
#include "proposals/GravaLinha.h"
#include "session/Relogio.h"

#include <QDate>

#include <cmath>
#include <vector>

namespace vortiga::db {

namespace {

// State code and its tax rate in per cent; the factor stored is 1 / (1 - rate).
struct Estado {
    const char* uf;
    double aliquota;
};

// Each code appears once, as UF is the primary key of ESTADO. Rates are percentages and may have a
// fraction, such as 20.5; they must stay below 100, because cargaEstados divides by one minus the
// rate.
constexpr Estado kEstados[] = {
    {"AC", 17}, {"AL", 19}, {"AM", 20}, {"AP", 18}, {"BA", 20.5}, {"CE", 20}, {"DF", 20}, {"ES", 17}, {"GO", 19},
    {"MA", 22}, {"MG", 18}, {"MS", 17}, {"MT", 17}, {"PA", 19}, {"PB", 20}, {"PE", 20.5}, {"PI", 21}, {"PR", 19.5},
    {"RJ", 22}, {"RN", 18}, {"RO", 19.5}, {"RR", 20}, {"RS", 17}, {"SC", 17}, {"SE", 19}, {"SP", 18}, {"TO", 20},
};

// Turns each rate into the factor that grosses a net price up so that the tax is contained in the
// result. For SP, 18 per cent gives 1 / 0.82 = 1.219512..., stored as 1.21951; for BA, 20.5 per
// cent gives 1 / 0.795, stored as 1.25786. Rows are plainly inserted, so the table must not hold
// these states yet.
void cargaEstados(const QSqlDatabase& db)
{
    for (const Estado& e : kEstados) {
        // Five places, as the sheet shows it.
        const double fator = std::round(100000.0 / (1.0 - e.aliquota / 100.0)) / 100000.0;
        exec(db, QStringLiteral("INSERT INTO ESTADO (UF, FATOR_ICMS) VALUES (?, ?)"), {QString::fromLatin1(e.uf), fator});
    }
}

// One LINHA_PROPOSTA row. The demo data fills the fields by position, so a field added or moved
// here shifts the values in each initializer list. The text pointers refer to string literals and
// own nothing.
struct Linha {
    int linha;
    const char *tipoLinha, *tipoDatasheet, *modelo, *tamanho, *tag;
    int bombas;
    QVariant refAltern; // line an alternative stands for
    // Held as text, unlike refAltern, and empty for a line that is not tied to another one.
    const char* vinculo; // pump line of a spare-parts line
    double rotacao;
    double motorRecomendado; // the driver's power, as the scope save writes it (0: none)
};

// One ACESSORIO_LIN_PROPOSTA row, tied to its line by linha and tipoDatasheet. Also filled by
// position: here fator comes before desconto, while the INSERT lists PERC_DESCONTO first, so
// insereAcessorios swaps the two when it binds them.
struct Aces {
    int linha;
    const char *tipoDatasheet, *chave, *descricao;
    double quantidade;
    double preco;
    // The discount is stored just as given here, as a fraction: the demo's 0.05 is not multiplied
    // by 100 on the way to PERC_DESCONTO.
    double fator, desconto;
    const char* codigo;
    std::vector<const char*> ca; // CA1, CA2, ... ('' for the rest, as the scope save writes them)
};

// A horizontal line's family row as the line save and the scope save leave it: the pump's item code
// of the catalogue, the packing, and whether the line has tests and drawings.
struct Horizontal {
    int linha;
    // An empty gaxeta is stored as it is, for lines without a packing material.
    const char *modelo, *tamanho, *gaxeta;
    bool testes, desenhos;
};

// One SOBRESSALENTES row; linha must name a line of datasheet type "P", which inserePecas writes
// as a constant. The sequence comes from the data and is not counted, so gaps are kept.
struct Peca {
    int linha, sequencia;
    const char *codigo, *descricao;
    int quantidade;
    double preco, fator, desconto;
};

// Writes the header row of version '0', the version the other insert helpers also use. itens must
// equal the number of lines inserted afterwards, since nothing here counts them. The totals start
// at zero and this load does not compute them.
void insereProposta(const QSqlDatabase& db, const QString& numero, const QString& moeda, const QString& uf, int itens,
                    const QString& projeto)
{
    // The dates are relative to today, so the demo proposal is always fresh: consulted three days
    // ago and due in 27 days, a span of 30 days.
    const QDate hoje = relogio::hoje();
    exec(db,
         QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, DATA_CONSULTA, NOME_PROJETO, DATA_VENCIMENTO, "
                        "STATUS, QUANTIDADE_ITENS, COD_ORCAMENTISTA, UF_PROJETO, PERCENTO_EMBALAGEM, PERCENTO_FRETE, "
                        "PERCENTO_ENCARGOS_FINAN, PERCENTO_COMISSAO, PERCENTO_OUTROS, COD_COORDENADOR, NOME_FANTASIA, "
                        "CONTATO, DEPTO, CLASSE_PROPOSTA, NOME_PADRAO_UNITARIO, MOEDA, QTD_BOMBAS_PROPOSTA, "
                        "VALOR_TOTAL_PROPOSTA, VALOR_TOTAL_ALTERNATIVA, VALOR_ABERTO, QTD_BOMBAS_ABERTO, "
                        "VALOR_TOTAL_SOBRESSALENTES, VALOR_TOTAL_SOBRESS_ALTERN) "
                        "VALUES (?, '0', ?, ?, ?, 'RE', ?, '1011', ?, 0, 0, 0, 0, 0, '101', 'AGUAS DO VALE', "
                        "'Paulo Rezende', 'ENGENHARIA', 'R', 'SI', ?, 0, 0, 0, 0, 0, 0, 0)"),
         {numero, hoje.addDays(-3), projeto, hoje.addDays(27), itens, uf, moeda});
}

// The bound values follow the column list, not the field order of Linha: the datasheet type goes
// before the line type. A motorRecomendado of 0 becomes a NULL of type double, so a line without a
// driver does not show a power of zero. The material combination is fixed at 'FF', the same one
// insereHorizontais uses to look up the pump code.
void insereLinhas(const QSqlDatabase& db, const QString& numero, std::initializer_list<Linha> linhas)
{
    for (const Linha& l : linhas)
        exec(db,
             QStringLiteral("INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TAG, QTD_BOMBAS, "
                            "TIPO_SELECAO, FREQUENCIA, TIPO_DATASHEET, TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN, LINHA_VINCULO, "
                            "MODELO, TAMANHO, ROTACAO_NOMINAL, COMB_MATLS, ROSCADA_FLANGEADA, VALOR_ARREDONDAMENTO, "
                            "VALOR_UNITARIO, VALOR_UNIT_LIN_PROPOSTA, MOTOR_RECOMENDADO) "
                            "VALUES (?, '0', ?, ?, ?, 'A', '60', ?, ?, ?, ?, ?, ?, ?, 'FF', 'F', 0, 0, 0, ?)"),
             {numero, l.linha, QString::fromUtf8(l.tag), l.bombas, QString::fromLatin1(l.tipoDatasheet),
              QString::fromLatin1(l.tipoLinha), l.refAltern, QString::fromLatin1(l.vinculo), QString::fromUtf8(l.modelo),
              QString::fromUtf8(l.tamanho), l.rotacao,
              l.motorRecomendado > 0 ? QVariant(l.motorRecomendado) : QVariant(QMetaType(QMetaType::Double))});
}

// Builds one INSERT per accessory with the fixed columns plus CA1 to CA15. Text that may carry
// accents, such as "ELÉTRICO" among the CA values, is read as UTF-8; the datasheet type and item
// code are read as Latin-1 and should stay plain ASCII.
void insereAcessorios(const QSqlDatabase& db, const QString& numero, std::initializer_list<Aces> linhas)
{
    for (const Aces& a : linhas) {
        QString colunas = QStringLiteral("NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, TIPO_DATASHEET, ACESSORIO_PARA_BOMBA, "
                                         "DESCRICAO, QUANTIDADE, VALOR_UNITARIO, PERC_DESCONTO, FATOR, CODIGO_SYMIX");
        QString marcas = QStringLiteral("?, ?, '0', ?, ?, ?, ?, ?, ?, ?, ?");
        QVariantList valores{numero, a.linha, QString::fromLatin1(a.tipoDatasheet), QString::fromUtf8(a.chave),
                             QString::fromUtf8(a.descricao), a.quantidade, a.preco, a.desconto, a.fator,
                             QString::fromLatin1(a.codigo)};
        // Column name, placeholder and value are appended together so that the three lists stay in
        // step. The 13 values of a motor list fill CA1 to CA13, while CA14 and CA15 get an empty
        // string. A list longer than 15 would lose its tail without an error.
        for (int n = 1; n <= 15; ++n) {
            colunas += QStringLiteral(", CA%1").arg(n);
            marcas += QStringLiteral(", ?");
            valores << (n <= int(a.ca.size()) ? QString::fromUtf8(a.ca[size_t(n - 1)]) : QString(QLatin1String("")));
        }
        exec(db, QStringLiteral("INSERT INTO ACESSORIO_LIN_PROPOSTA (%1) VALUES (%2)").arg(colunas, marcas), valores);
    }
}

void insereHorizontais(const QSqlDatabase& db, const QString& numero, std::initializer_list<Horizontal> linhas)
{
    for (const Horizontal& h : linhas) {
        // The code is looked up rather than written in the demo data, so the catalogue has to be
        // loaded before this runs; migracao10Escopo calls escopoPrecos last.
        const QString codigo =
            propostas::codigoBombaCatalogo(db, QString::fromUtf8(h.modelo), QString::fromUtf8(h.tamanho), QStringLiteral("FF"));
        exec(db,
             QStringLiteral("INSERT INTO HORIZONTAL (NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, TIPO_DATASHEET, PINTURA, "
                            "PINTURA_NORMA_HOR, COD_SYMIX_HOR, VEDACAO_GAXETA_HOR, GAXETA_MAT_HOR, VEDACAO_GAXETA_EXEC_HOR, "
                            "VEDACAO_LIQ_EXT_HOR, VEDACAO_VAZAO_HOR, VEDACAO_PRESSAO_HOR, LIQ_REFRIG_BOMBA_VAZAO, "
                            "LIQ_REFRIG_BOMBA_PRESSAO, PCQ_HOR, DESENHO_HOR) "
                            "VALUES (?, ?, '0', 'H', 'P', '', ?, 'G', ?, '1', 'N', 0, 0, 0, 0, ?, ?)"),
             {numero, h.linha, codigo, QString::fromUtf8(h.gaxeta),
              h.testes ? QStringLiteral("S") : QStringLiteral("N"), h.desenhos ? QStringLiteral("S") : QStringLiteral("N")});
    }
}

void inserePecas(const QSqlDatabase& db, const QString& numero, std::initializer_list<Peca> pecas)
{
    for (const Peca& p : pecas)
        exec(db,
             QStringLiteral("INSERT INTO SOBRESSALENTES (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                            "SEQUENCIA, COD_SYMIX, DESCRICAO, MATERIAL, QUANTIDADE, VALOR_UNITARIO, PERC_DESCONTO, FATOR) "
                            "VALUES (?, '0', ?, 'P', ?, ?, ?, '', ?, ?, ?, ?)"),
             {numero, p.linha, p.sequencia, QString::fromLatin1(p.codigo), QString::fromUtf8(p.descricao), p.quantidade,
              p.preco, p.desconto, p.fator});
}

// Two proposals of the built-in user's sales staff, numbered after the division's last proposal of
// this year: one in dollars with a basic line (two pumps), an alternative to it and the spare parts
// of the basic line (lines 1, 2 and 4: line 3 was deleted), and one in the "FPK" price code.
void cargaPropostas(const QSqlDatabase& db)
{
    // The number is the last digit of the year, the month in two digits, "SE" and a five-digit
    // counter. In March 2025 with a last number of 12, the two proposals become 503SE00013 and
    // 503SE00014.
    const QDate hoje = relogio::hoje();
    const QString prefixo = QString::number(hoje.year() % 10) + QStringLiteral("%1").arg(hoje.month(), 2, 10, QLatin1Char('0'));
    const int ultimo = scalar(db, QStringLiteral("SELECT ULTIMO_NUM_PROPOSTA FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = 'SE'"),
                              {hoje.year()})
                           .toInt();
    const QString dolar = prefixo + QStringLiteral("SE%1").arg(ultimo + 1, 5, 10, QLatin1Char('0'));
    const QString fpk = prefixo + QStringLiteral("SE%1").arg(ultimo + 2, 5, 10, QLatin1Char('0'));
    // If either number is already taken, nothing is written and the counter stays as it was.
    if (scalar(db, QStringLiteral("SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA IN (?, ?)"), {dolar, fpk}).toInt() > 0)
        return;
    // Moves the counter past both numbers, so that the next proposal of the division does not
    // reuse one. An UPDATE adds no row, so the row of the current year has to be there beforehand.
    exec(db, QStringLiteral("UPDATE DIV_VENDAS SET ULTIMO_NUM_PROPOSTA = ? WHERE ANO = ? AND COD_DIV_VENDAS = 'SE'"),
         {ultimo + 2, hoje.year()});

    // A typed NULL for LINHA_REF_ALTERN, used by each line that is not an alternative.
    const QVariant semRef{QMetaType(QMetaType::Int)};

    // The rows as the horizontal scope save writes them for the pages' choices (the demo's last
    // step saves them again, pricing them from the catalogue).
    const std::vector<const char*> motor30{"160L", "SULMOTOR", "B3D", "IP55", "ELÉTRICO", "MOTOR WQB", "F",
                                           "220/380", "30", "", "2", "3600", "160"};
    const std::vector<const char*> motor20{"160M", "SULMOTOR", "B3D", "IP55", "ELÉTRICO", "MOTOR WQB", "F",
                                           "440", "20", "", "4", "1800", "120"};
    const std::vector<const char*> motor10{"132S", "SULMOTOR", "B3D", "IP55", "ELÉTRICO", "MOTOR WQB", "F",
                                           "220/380", "10", "", "2", "3600", "62"};
    insereProposta(db, dolar, QStringLiteral("US$"), QStringLiteral("SP"), 3, QStringLiteral("Adutora Leste"));
    insereLinhas(db, dolar,
                 {{1, "B", "H", "WQB-ETA", "65-200", "B-201A/B", 2, semRef, "", 3500, 30},
                  {2, "A", "H", "WQB-ETA", "80-200", "B-201A/B", 2, 1, "", 1750, 20},
                  {4, "B", "P", "SOBRESSALENTES", "", "B-201A/B", 0, semRef, "1", 0, 0}});
    insereHorizontais(db, dolar,
                      {{1, "WQB-ETA", "65-200", "Grafite", true, true}, {2, "WQB-ETA", "80-200", "", false, false}});
    insereAcessorios(
        db, dolar,
        {{1, "H", "BOMBA", "", 2, 1600, 1, 0, "", {}},
         {1, "H", "ACIONADOR", "", 2, 2288.46, 1, 0, "MOT0230", motor30},
         {1, "H", "LUVA ELASTICA", "", 2, 132.69, 1.1, 0, "LUV0102", {"SEM", "SEM", "H-90", "", "VULKAN NOR-MEX", "WQB", "0"}},
         {1, "H", "BASE", "BASE DOBRADA CHAPA ATE CARC.132M", 2, 221.15, 1, 0.05, "BAS0102", {"DOBRADA", "46,0"}},
         {1, "H", "GAXETA", "", 2, 0, 1, 0, "", {"1", "Grafite"}},
         {1, "H", "TESTES E ENSAIOS", "", 2, 0, 1, 0, "", {"COM"}},
         {1, "H", "DESENHOS", "", 1, 0, 1, 0, "", {"COM"}},
         {1, "H", "SUPMONTAGEM", "", 2, 0, 1, 0, "", {"INCLUSO"}},
         {2, "H", "BOMBA", "", 2, 1738.46, 1, 0, "", {}},
         {2, "H", "ACIONADOR", "", 2, 1721.15, 1, 0, "MOT0120", motor20},
         {2, "H", "BASE", "BASE ESTRUTURAL PERFIL U ATE CARC.200L", 2, 663.46, 1, 0, "BAS0201", {"ESTRUTURAL", "140,0"}}});
    if (tableExists(db, QStringLiteral("SIMPLES_PCQ")))
        exec(db, QStringLiteral("INSERT INTO SIMPLES_PCQ (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_TESTE, "
                                "TIPO_INSPECAO, DETALHE_INSPECAO) VALUES (?, '0', 1, 'PERFORMANCE', 'C', '100')"),
             {dolar});
    if (tableExists(db, QStringLiteral("SIMPLES_DESENHO")))
        exec(db, QStringLiteral("INSERT INTO SIMPLES_DESENHO (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DESENHO, "
                                "QTD_DESENHOS) VALUES (?, '0', 1, ?, 1)"),
             {dolar, QStringLiteral("CURVAS CARACTERÍSTICAS - BOMBA")});
    inserePecas(db, dolar,
                {{4, 1, "", "JOGO DE ANEIS DE DESGASTE", 2, 96.15, 1.2, 0, },
                 {4, 2, "", "JOGO DE ROLAMENTOS", 2, 71.54, 1.2, 0},
                 {4, 4, "GAX0101", "GAXETA TRANCADA GRAFITADA (JOGO)", 4, 23.08, 1.2, 0.1}});

    insereProposta(db, fpk, QStringLiteral("FPK"), QStringLiteral("BA"), 1, QStringLiteral("Recalque Norte"));
    insereLinhas(db, fpk, {{1, "B", "H", "WQB-ETA", "50-160", "B-310", 1, semRef, "", 3500, 10}});
    insereHorizontais(db, fpk, {{1, "WQB-ETA", "50-160", "", false, false}});
    insereAcessorios(db, fpk,
                     {{1, "H", "BOMBA", "", 1, 723.81, 1, 0, "", {}},
                      {1, "H", "ACIONADOR", "", 1, 440, 1, 0, "MOT0210", motor10},
                      {1, "H", "LUVA ELASTICA", "", 1, 39.05, 1, 0, "LUV0101", {"SEM", "SEM", "H-55", "", "VULKAN NOR-MEX", "WQB", "0"}},
                      {1, "H", "BASE", "BASE DOBRADA CHAPA ATE CARC.132M", 1, 109.52, 1, 0, "BAS0102", {"DOBRADA", "46,0"}}});
}

} // namespace

void escopoPrecos(QSqlDatabase& db, const OpcoesCarga& opcoes)
{
    // The states are loaded only when criaTabela returns true; a second load into a filled table
    // would collide with the primary key.
    if (criaTabela(db, QStringLiteral("ESTADO"),
                   QStringLiteral("CREATE TABLE ESTADO (UF VARCHAR(2) NOT NULL PRIMARY KEY, FATOR_ICMS DOUBLE PRECISION)")))
        cargaEstados(db);
    // The demo proposals go into a new database only, never into one in use.
    if (opcoes.bancoNovo)
        cargaPropostas(db);
}

} // namespace vortiga::db
