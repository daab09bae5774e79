// The catalogues of the tests programme and of the drawings list, with their demo rows:
// - TIPO_TESTE: one row per test and method word, with the item codes of the test done without and
//   with the client's inspector;
// - TIPO_DESENHO: one row per kind of drawing or document, with the item codes of its first three
//   copies for a pump of standard and of special class.
// The item codes these rows name are added to the accessory catalogue where it lacks them, each
// with its weight and its prices in the three currencies, except TST1201C (noise test with
// inspector), left out so that the demo shows an item without a price.
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

#include <QSet>

namespace vortiga::db {

namespace {

using apoio::arredonda;

// The item deliberately missing from the accessory catalogue.
constexpr const char* kItemSemPreco = "TST1201C";

struct ParTeste {
    const char *tipo, *metodo, *semInspetor, *comInspetor;
    double preco; // without inspector, local currency; with the inspector it costs kVisitaInspetor more
};

constexpr double kVisitaInspetor = 600.0;

constexpr ParTeste kTestes[] = {
    {"CERTIFICADO MATERIAIS", "STD", "TST0101S", "TST0101C", 180.00},
    {"ENSAIO DE DUREZA", "STD", "TST0201S", "TST0201C", 220.00},
    {"PARTICULAS MAGNETICAS", "STD", "TST0301S", "TST0301C", 340.00},
    {"VERIF. FOLGAS TOLERANCIAS", "STD", "TST0401S", "TST0401C", 160.00},
    {"HIDROSTATICO", "AGUA STD", "TST0201", "TST0501C", 380.00},
    {"HIDROSTATICO", "AGUA ESP", "TST0502S", "TST0502C", 560.00},
    {"HIDROSTATICO", "QUEROZENE", "TST0503S", "TST0503C", 720.00},
    {"BALANCEAMENTO", "STD", "TST0601S", "TST0601C", 290.00},
    {"PERFORMANCE", "100", "TST0101", "TST0102", 1200.00},
    {"PERFORMANCE", "250", "TST0702S", "TST0702C", 1650.00},
    {"PERFORMANCE", "400", "TST0703S", "TST0703C", 2400.00},
    {"PERFORMANCE", "500", "TST0704S", "TST0704C", 3300.00},
    {"FUNCIONAMENTO", "STD", "TST0801S", "TST0801C", 450.00},
    {"NPSH", "100", "TST0901S", "TST0901C", 900.00},
    {"NPSH", "250", "TST0902S", "TST0902C", 1250.00},
    {"NPSH", "400", "TST0903S", "TST0903C", 1800.00},
    {"NPSH", "500", "TST0904S", "TST0904C", 2500.00},
    {"VIBRACAO", "STD", "TST1001S", "TST1001C", 310.00},
    {"TEMPERATURA", "STD", "TST1101S", "TST1101C", 210.00},
    {"RUIDO", "STD", "TST1201S", kItemSemPreco, 260.00},
    {"STRIP-TEST", "PARCIAL", "TST1301S", "TST1301C", 640.00},
    {"STRIP-TEST", "TOTAL", "TST1302S", "TST1302C", 1100.00},
    {"STRIP-TEST", "PTO.CONTRATUAL", "TST1303S", "TST1303C", 150.00},
    {"STRIP-TEST", "PRESERVACAO", "TST1304S", "TST1304C", 120.00},
    {"PINTURA", "ADERENCIA", "TST1401S", "TST1401C", 90.00},
    {"PINTURA", "VISUAL", "TST1402S", "TST1402C", 40.00},
    {"PINTURA", "ESPESSURA", "TST1403S", "TST1403C", 70.00},
    {"INSPECAO FINAL", "EMBALAGEM", "TST1501S", "TST1501C", 110.00},
    {"INSPECAO FINAL", "EMBARQUE", "TST1502S", "TST1502C", 130.00},
    {"INSPECAO FINAL", "DIMENSIONAL", "TST1503S", "TST1503C", 240.00},
    {"ENSAIOS ELETRICOS", "ROTINA", "TST1601S", "TST1601C", 380.00},
    {"ENSAIOS ELETRICOS", "TIPO", "TST1602S", "TST1602C", 950.00},
    {"QUALIFICACAO PROC. SOLDA", "STD", "TST1701S", "TST1701C", 1400.00},
    {"DATA BOOK", "CERT.TESTES", "TST1801S", "TST1801C", 200.00},
    {"DATA BOOK", "MAN.OPER.", "TST1802S", "TST1802C", 160.00},
    {"DATA BOOK", "DES.CERTIFIC.", "TST1803S", "TST1803C", 180.00},
};

// The kinds of drawings and documents, in the order of the list; the standard item of kind n is
// DES1nn, the special one DES2nn, the special one costing twice the standard.
constexpr struct {
    const char* tipo;
    double preco; // standard class, local currency
} kDesenhos[] = {
    {"COMPOSIÇÃO EM CORTE DA BOMBA", 180.00},   {"CRONOGRAMA DE FABRICAÇÃO", 90.00},
    {"CURVA DE CONJ. - BOMBA X ACION", 140.00}, {"CURVAS CARACTERÍSTICAS - BOMBA", 120.00},
    {"DATA BOOK/CERTIFIC. DE ENSAIOS PCQ1", 420.00}, {"DESENHO DIMENS. DO ACIONADOR", 110.00},
    {"DESENHO DO SÊLO MECÂNICO", 130.00},       {"FOLHA DE DADOS DO ACIONADOR", 80.00},
    {"FOLHA DE DADOS DA BOMBA", 80.00},         {"FORÇAS E MOMENTOS NOS BOCAIS", 160.00},
    {"ÍNDICE DE DESENHOS/DOCUMENTOS", 60.00},   {"LISTA DE PEÇAS DA BOMBA", 100.00},
    {"LISTA DE PEÇAS SOBRESSALENTES", 100.00},  {"MANUAL DE INSTALAÇÃO/OPERAÇÃO", 240.00},
    {"PLANO DE CONTROLE DE QUALIDADE", 150.00}, {"PLANO DE FUNDAÇÃO", 170.00},
    {"PLANO DE PINTURA", 70.00},                {"PLAQUETA DE IDENTIF. DA BOMBA", 50.00},
};

QString codigoDesenho(int classe, int indice)
{
    return QStringLiteral("DES%1%2").arg(classe).arg(indice + 1, 2, 10, QLatin1Char('0'));
}

struct ItemNovo {
    QString codigo, descricao;
    double preco;
};

void insereItens(const QSqlDatabase& db, const QList<ItemNovo>& itens)
{
    const QString ins = QStringLiteral(
        "INSERT INTO ACESSORIOS (COD_SYMIX, DESCRICAO_ACESSORIO, NORMA_ACESSORIO, ACESSORIO_PESO, DESC_MATL_ACE, "
        "PRECO_UNITARIO_ACESSORIO, PRECO_UNITARIO_USS, PRECO_UNITARIO_FPK, DESC_ACES, TXT_ACES) "
        "VALUES (?, ?, '', ?, '', ?, ?, ?, ?, ?)");
    QSet<QString> vistos;
    for (const ItemNovo& i : itens) {
        if (i.codigo == QLatin1String(kItemSemPreco) || vistos.contains(i.codigo))
            continue;
        vistos.insert(i.codigo);
        if (scalar(db, QStringLiteral("SELECT COUNT(*) FROM ACESSORIOS WHERE COD_SYMIX = ?"), {i.codigo}).toInt() > 0)
            continue;
        // Documents and tests weigh nothing worth shipping; a printed copy set weighs half a kilo.
        const double peso = i.codigo.startsWith(QLatin1String("DES")) ? 0.5 : 0.0;
        exec(db, ins,
             {i.codigo, i.descricao, peso, i.preco, apoio::precoDolar(i.preco), apoio::precoFpk(i.preco),
              i.descricao.left(19), i.descricao.mid(19, 21)});
    }
}

} // namespace

void escopoTestesDesenhos(QSqlDatabase& db, const OpcoesCarga&)
{
    QList<ItemNovo> itens;
    if (criaTabela(db, QStringLiteral("TIPO_TESTE"),
                   QStringLiteral("CREATE TABLE TIPO_TESTE (TIPO_TESTE VARCHAR(30) NOT NULL, METODO_TESTE VARCHAR(40) NOT NULL, "
                                  "COD_SYMIX_SEM_INSP VARCHAR(20), COD_SYMIX_COM_INSP VARCHAR(20), "
                                  "PRIMARY KEY (TIPO_TESTE, METODO_TESTE))"))) {
        for (const ParTeste& t : kTestes) {
            const QString tipo = QString::fromUtf8(t.tipo), metodo = QString::fromUtf8(t.metodo);
            const QString sem = QString::fromUtf8(t.semInspetor), com = QString::fromUtf8(t.comInspetor);
            exec(db,
                 QStringLiteral("INSERT INTO TIPO_TESTE (TIPO_TESTE, METODO_TESTE, COD_SYMIX_SEM_INSP, COD_SYMIX_COM_INSP) "
                                "VALUES (?, ?, ?, ?)"),
                 {tipo, metodo, sem, com});
            const QString nome = QStringLiteral("TESTE %1 %2").arg(tipo, metodo);
            itens << ItemNovo{sem, nome + QStringLiteral(" SEM INSPETOR"), t.preco}
                  << ItemNovo{com, nome + QStringLiteral(" COM INSPETOR"), t.preco + kVisitaInspetor};
        }
    }
    if (criaTabela(db, QStringLiteral("TIPO_DESENHO"),
                   QStringLiteral("CREATE TABLE TIPO_DESENHO (TIPO_DESENHO VARCHAR(40) NOT NULL PRIMARY KEY, "
                                  "COD_SYMIX_DESENHO_STD VARCHAR(20), COD_SYMIX_DESENHO_ESP VARCHAR(20))"))) {
        int indice = 0;
        for (const auto& d : kDesenhos) {
            const QString tipo = QString::fromUtf8(d.tipo);
            const QString padrao = codigoDesenho(1, indice), especial = codigoDesenho(2, indice);
            exec(db,
                 QStringLiteral("INSERT INTO TIPO_DESENHO (TIPO_DESENHO, COD_SYMIX_DESENHO_STD, COD_SYMIX_DESENHO_ESP) "
                                "VALUES (?, ?, ?)"),
                 {tipo, padrao, especial});
            itens << ItemNovo{padrao, tipo + QStringLiteral(" (PADRAO)"), d.preco}
                  << ItemNovo{especial, tipo + QStringLiteral(" (ESPECIAL)"), 2 * d.preco};
            ++indice;
        }
    }
    if (!itens.isEmpty())
        insereItens(db, itens);
}

} // namespace vortiga::db
