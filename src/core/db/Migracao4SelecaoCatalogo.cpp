// Schema version 4: the catalogue lists of the duty-point form (applications, liquids, material combinations, series pictures and texts), and their demo rows.
//
// Tables created here (only those that do not exist yet; demo rows go only into a table created here):
// - APLICACAO (APLICACAO_APL): the applications offered on the duty-point form;
// - APLICACAO_MODELO (APLICACAO_APL, MODELO): the series offered for an application;
// - LIQUIDO (COD_LIQUIDO, DESC_LIQUIDO_PORT, DENSIDADE and the seal columns PLANO_API_SELO,
//   TEMP_MAX_SELO, FICHA_TEC_SELO read by the accessory forms);
// - COMB_MATERIAIS (MODELO, COD_LIQUIDO): the liquids a series may pump;
// - COMB_MATERIAIS_DETALHE (MODELO, COD_LIQUIDO, COMB_MATL, COMB_DESC_MATL): the material combinations of a series
//   for a liquid. Only combinations with pressure-temperature bands (PRESSAO_TEMP) are offered, since the selection
//   run refuses a size whose combination has no band for the temperature;
// - MODELO_BOMBAS_IMAGEM (MODELO, BLOB_IMAGEM): the picture of a series, a PNG shipped in the resource ":/modelos";
//   the column is BLOB on SQLite and BYTEA on PostgreSQL;
// - MODELO_BOMBAS_MEMO (MODELO, BLOB_MEMO): the description text of a series;
// - CONTATO_DIVISAO (DIVISAO, ORDEM, NOME, FONE, EMAIL): the contact of each sales division of the maker, shown on
//   the duty-point form's alert panel for a series that cannot be selected automatically. The maker keeps these rows
//   up to date in the database; DIVISAO is one of "Indústrias", "Águas", "Energia", "Mineração".
#include "db/Connection.h"
#include "db/MigracaoApoio.h"
#include "db/Migracoes.h"
#include "db/Sql.h"

#include <QFile>
#include <QHash>
#include <QSet>

// Creates the catalogue tables and keeps one flag per table, which later decides what gets filled.
// The series in MODELO_BOMBAS and the combinations in PRESSAO_TEMP are read into memory first, so
// both tables must exist beforehand; the demo constants are then filtered against them, so that no
// link names a series the catalogue lacks. Pictures and texts are added series by series, and the
// division contacts last. This function stands outside the namespace because Q_INIT_RESOURCE
// cannot be used inside one; figuraSerie calls it before it opens a picture.
static void iniciaFigurasModelos() { Q_INIT_RESOURCE(modelos); }

namespace vortiga::db {

namespace {

// One row of LIQUIDO plus the list that links it to the series. descricao and ficha are decoded as
// UTF-8 and may hold accents; planoApi and combinacoes are decoded as Latin-1 and must stay plain
// ASCII.
struct LiquidoDemo {
    // Primary key of LIQUIDO, and the value that COMB_MATERIAIS and COMB_MATERIAIS_DETALHE repeat,
    // so it must be unique in the list.
    int codigo;
    const char* descricao;
    double densidade;
    const char* planoApi;
    double tempMaxSelo;
    const char* ficha;
    const char* combinacoes; // the combinations suited to the liquid, in order of preference
};

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid, and the two loops that use it see the same rows.
const std::vector<LiquidoDemo>& liquidosDemo()
{
    // The combination codes are split at single spaces, so a double space would yield an empty
    // code. On PostgreSQL the texts must also fit their columns: 40 characters for the
    // description, 20 for the seal plan and 80 for the seal sheet.
    static const std::vector<LiquidoDemo> lista = {
        {1, "Água limpa", 1.00, "11", 80, "Selo simples, carvão x carbeto de silício, elastômero EPDM", "FF FB NN AI AA"},
        {2, "Água do mar", 1.03, "11", 60, "Selo simples, carbeto de silício x carbeto de silício, elastômero Viton",
         "AA FB"},
        {3, "Água quente", 0.97, "21", 150, "Selo simples balanceado com resfriamento, elastômero EPDM", "FF NN AI AA"},
        {4, "Esgoto sanitário", 1.01, "32", 60, "Selo duplo, carbeto de tungstênio x carbeto de tungstênio", "FF AI HC"},
        {5, "Etanol", 0.79, "11/52", 60, "Selo duplo sem pressurização, elastômero Kalrez", "AI AA"},
        {6, "Óleo diesel", 0.85, "11", 80, "Selo simples, carvão x carbeto de silício, elastômero Viton", "FF NN AI"},
        {7, "Soda cáustica 30 %", 1.33, "11/62", 80, "Selo simples com quench, carbeto de silício, elastômero EPDM",
         "AA FF"},
        {8, "Polpa de minério", 1.30, "32", 70, "Selo duplo pressurizado, carbeto de tungstênio", "HC"},
        {9, "Água bruta com areia", 1.05, "32", 60, "Selo simples com lavagem externa, carbeto de silício",
         "FF HC AI"},
    };
    return lista;
}

// Application -> series offered for it (only those present in MODELO_BOMBAS are written).
const std::vector<std::pair<const char*, const char*>>& aplicacoesDemo()
{
    // The series are separated by a bar because their names contain spaces, as in "TORVEGOLT
    // FENDRIX". Names are compared whole and case by case with MODELO_BOMBAS, so a space beside a
    // bar would make a name match nothing and drop it silently.
    static const std::vector<std::pair<const char*, const char*>> lista = {
        {"Saneamento", "WQB-ETA|WQB-VT|ZOQ|ZOQ FENDRIX|WQB-DRENO|WQB-SUB"},
        {"Indústria", "WQB-ETA|TORVEGOLT|TORVEGOLT FENDRIX|OXRAGOLT|ZOQ FENDRIX|WQB-POLPA"},
        {"Irrigação", "ZOQ|ZOQ FENDRIX|WQB-ETA|WQB-VT|WQB-SUB|TORVEGOLT SUBMERSA"},
        {"Mineração", "OXRAKESTGOLT|WQB-POLPA|OXRAGOLT|WQB-DRENO"},
        {"Drenagem", "WQB-DRENO|ZOQ|WQB-VT"},
        {"Prédios", "TORVEGOLT|TORVEGOLT FENDRIX|TORVEGOLT SUBMERSA|WQB-SUB|WQB-ETA"},
        {"Poços", "WQB-SUB|TORVEGOLT SUBMERSA|WQB-VT"},
    };
    return lista;
}

const QHash<QString, QString>& descricoesCombinacao()
{
    // Covers the six codes used in liquidosDemo. A code added there without an entry here is still
    // stored, with the code itself as its description. COMB_DESC_MATL takes 60 characters.
    static const QHash<QString, QString> d = {
        {QStringLiteral("FF"), QStringLiteral("Carcaça e rotor em ferro fundido")},
        {QStringLiteral("FB"), QStringLiteral("Carcaça em ferro fundido, rotor em bronze")},
        {QStringLiteral("AI"), QStringLiteral("Carcaça e rotor em aço inox AISI 304")},
        {QStringLiteral("AA"), QStringLiteral("Carcaça e rotor em aço inox AISI 316")},
        {QStringLiteral("NN"), QStringLiteral("Carcaça e rotor em ferro nodular")},
        {QStringLiteral("HC"), QStringLiteral("Carcaça e rotor em ferro branco alto cromo")},
    };
    return d;
}

// Description of each demo series (the first line of the text is MODELO_BOMBAS.DESCRICAO).
const QHash<QString, QString>& textosSerie()
{
    // Keyed by the exact series name. These texts must not repeat the series description, since
    // the migration puts it in front of them. The text for TORVEGOLT FENDRIX is a shared constant
    // declared outside this function, so it has to be edited there.
    static const QHash<QString, QString> t = {
        {QStringLiteral("TORVEGOLT"),
         QStringLiteral("Construção monobloco compacta, rotor fechado fixo (não rebaixável), conexões roscadas BSP. "
                        "Para recalque de água limpa em prédios, pequenas indústrias e sistemas de pressurização. "
                        "Vazões até 45 m³/h e alturas até 45 m em 3500 rpm.")},
        {QStringLiteral("TORVEGOLT FENDRIX"), QString::fromUtf8(apoio::kTextoTorvegoltFendrix)},
        {QStringLiteral("TORVEGOLT SUBMERSA"),
         QStringLiteral("Bomba multiestágio para poços a partir de 4\", com motor submerso de 2 polos. "
                        "Para abastecimento de água em residências, sítios e pequenas comunidades. "
                        "Alturas até 80 m.")},
        {QStringLiteral("ZOQ"),
         QStringLiteral("Bomba vertical de fluxo misto com coluna flangeada e mancais lubrificados a água. "
                        "Para captação de água bruta, irrigação e drenagem de grandes volumes em baixa rotação. "
                        "Vazões até 450 m³/h por unidade.")},
        {QStringLiteral("ZOQ FENDRIX"),
         QStringLiteral("Carcaça bipartida axialmente, rotor de dupla sucção e mancais de rolamento nos dois lados. "
                        "Para adutoras, sistemas de resfriamento e combate a incêndio. Vazões até 1600 m³/h.")},
        {QStringLiteral("OXRAKESTGOLT"),
         QStringLiteral("Bomba robusta de alta pressão com rotor de ferro fundido e revestimento anti-desgaste. "
                        "Para transporte de polpas finas e água com sólidos em mineração. "
                        "Selagem por gaxeta com água de lavagem ou selo mecânico duplo.")},
        {QStringLiteral("OXRAGOLT"),
         QStringLiteral("Bomba de alta pressão com carcaça e rotor de ferro nodular, flanges ANSI B16.42 300#. "
                        "Para alimentação de caldeiras, lavagem industrial e pressurização. Alturas até 170 m.")},
        {QStringLiteral("WQB-ETA"),
         QStringLiteral("Bomba de sucção axial e recalque vertical para cima, dimensões conforme norma, "
                        "rotor fechado rebaixável. Para saneamento, indústria, irrigação e prédios. "
                        "Vazões até 500 m³/h e alturas até 110 m; disponível em ferro fundido, bronze e aço inox.")},
        {QStringLiteral("WQB-VT"),
         QStringLiteral("Bomba turbina vertical multiestágio para poços profundos, acionada por motor vertical de eixo "
                        "oco na superfície. Coluna com mancais de bronze e crivo na sucção. Informe a profundidade do "
                        "poço para o cálculo da perda na coluna.")},
        {QStringLiteral("WQB-DRENO"),
         QStringLiteral("Bomba submersível com motor estanque, rotor aberto para passagem de sólidos. "
                        "Para drenagem de obras, esgoto sanitário e águas pluviais. Trabalha sempre afogada: "
                        "não requer verificação de NPSH.")},
        {QStringLiteral("WQB-SUB"),
         QStringLiteral("Bomba submersa multiestágio de 4\", 6\" e 8\" em aço inox, com válvula de retenção "
                        "incorporada. Para abastecimento público e irrigação a partir de poços profundos. "
                        "Alturas até 170 m.")},
        {QStringLiteral("WQB-POLPA"),
         QStringLiteral("Bomba centrífuga horizontal para polpa com carcaça e rotor em ferro branco alto cromo. "
                        "Para mineração, beneficiamento de minérios e dragagem. Vazões até 600 m³/h em baixa rotação.")},
    };
    return t;
}

QString tipoBinario(const QSqlDatabase& db)
{
    // PostgreSQL has no type named BLOB, so the column type must be chosen by the connection
    // before the CREATE TABLE text is built.
    return isServer(db) ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
}

// Returns the bytes of the PNG as they are, without decoding them. An empty array means there is
// no picture for the series, which the caller takes as a normal case and not as an error.
QByteArray figuraSerie(const QString& modelo)
{
    // Needed when the resource is linked from a static library, where it is not registered by
    // itself and the open below would fail. Calling it here spares the callers from having to
    // remember it.
    iniciaFigurasModelos();
    // The series name goes into the path unchanged, spaces included: "ZOQ FENDRIX" looks for
    // ":/modelos/ZOQ FENDRIX.png". A picture must be named in the resource exactly like its
    // series, upper and lower case included.
    QFile f(QStringLiteral(":/modelos/%1.png").arg(modelo));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

void migracao4SelecaoCatalogo(QSqlDatabase& db, const OpcoesCarga&)
{
    const QString D = QStringLiteral("DOUBLE PRECISION");
    // Each flag speaks for its own table only. A database may already hold some of these tables,
    // so the fills further down test the flags separately and leave alone the rows of a table that
    // was there before.
    const bool novaAplicacao = criaTabela(db, QStringLiteral("APLICACAO"),
                                          QStringLiteral("CREATE TABLE APLICACAO (APLICACAO_APL VARCHAR(30) NOT NULL PRIMARY KEY)"));
    const bool novaAplicacaoModelo =
        criaTabela(db, QStringLiteral("APLICACAO_MODELO"),
                   QStringLiteral("CREATE TABLE APLICACAO_MODELO (APLICACAO_APL VARCHAR(30) NOT NULL, MODELO VARCHAR(20) NOT NULL, "
                                  "PRIMARY KEY (APLICACAO_APL, MODELO))"));
    // The one arg() call fills both %1 markers, the density and the seal temperature limit.
    const bool novoLiquido =
        criaTabela(db, QStringLiteral("LIQUIDO"),
                   QStringLiteral("CREATE TABLE LIQUIDO (COD_LIQUIDO INTEGER NOT NULL PRIMARY KEY, DESC_LIQUIDO_PORT VARCHAR(40), "
                                  "DENSIDADE %1, PLANO_API_SELO VARCHAR(20), TEMP_MAX_SELO %1, FICHA_TEC_SELO VARCHAR(80))")
                       .arg(D));
    const bool novaComb = criaTabela(db, QStringLiteral("COMB_MATERIAIS"),
                                     QStringLiteral("CREATE TABLE COMB_MATERIAIS (MODELO VARCHAR(20) NOT NULL, "
                                                    "COD_LIQUIDO INTEGER NOT NULL, PRIMARY KEY (MODELO, COD_LIQUIDO))"));
    // One liquid can have several combinations for a series, hence the three-part key.
    // COMB_MATERIAIS holds the same pairs of series and liquid once each, and both tables are
    // filled from one loop below, so that they agree.
    const bool novaCombDetalhe =
        criaTabela(db, QStringLiteral("COMB_MATERIAIS_DETALHE"),
                   QStringLiteral("CREATE TABLE COMB_MATERIAIS_DETALHE (MODELO VARCHAR(20) NOT NULL, COD_LIQUIDO INTEGER NOT NULL, "
                                  "COMB_MATL VARCHAR(10) NOT NULL, COMB_DESC_MATL VARCHAR(60), "
                                  "PRIMARY KEY (MODELO, COD_LIQUIDO, COMB_MATL))"));
    const bool novaImagem =
        criaTabela(db, QStringLiteral("MODELO_BOMBAS_IMAGEM"),
                   QStringLiteral("CREATE TABLE MODELO_BOMBAS_IMAGEM (MODELO VARCHAR(20) NOT NULL PRIMARY KEY, BLOB_IMAGEM %1)")
                       .arg(tipoBinario(db)));
    const bool novoMemo = criaTabela(db, QStringLiteral("MODELO_BOMBAS_MEMO"),
                                     QStringLiteral("CREATE TABLE MODELO_BOMBAS_MEMO (MODELO VARCHAR(20) NOT NULL PRIMARY KEY, "
                                                    "BLOB_MEMO TEXT)"));
    const bool novoContato =
        criaTabela(db, QStringLiteral("CONTATO_DIVISAO"),
                   QStringLiteral("CREATE TABLE CONTATO_DIVISAO (DIVISAO VARCHAR(20) NOT NULL PRIMARY KEY, ORDEM INTEGER, "
                                  "NOME VARCHAR(40), FONE VARCHAR(30), EMAIL VARCHAR(60))"));

    // The series of the catalogue and their combinations with pressure-temperature bands.
    QHash<QString, QString> descricaoSerie;
    // Holds the names in the order of the query. It serves both as the list to walk and as the
    // test of whether a demo series exists, so with an empty MODELO_BOMBAS no row that depends on
    // a series is written.
    QStringList series;
    {
        // The braces end the query object before the inserts begin, so no SELECT is left open on
        // the connection while it is being written to.
        QSqlQuery q = exec(db, QStringLiteral("SELECT MODELO, DESCRICAO FROM MODELO_BOMBAS ORDER BY MODELO"));
        while (q.next()) {
            series << q.value(0).toString();
            descricaoSerie.insert(q.value(0).toString(), q.value(1).toString());
        }
    }
    // Series to the set of its combination codes. DISTINCT is used because a combination can have
    // several pressure-temperature bands and only its presence counts here.
    QHash<QString, QSet<QString>> combinacoesSerie;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT DISTINCT MODELO, COMB_MATL FROM PRESSAO_TEMP"));
        while (q.next())
            combinacoesSerie[q.value(0).toString()].insert(q.value(1).toString());
    }

    // The applications are written without looking at the series, so one whose series are all
    // absent from the catalogue still gets its row here, but no row in APLICACAO_MODELO.
    if (novaAplicacao)
        for (const auto& [aplicacao, _] : aplicacoesDemo())
            exec(db, QStringLiteral("INSERT INTO APLICACAO (APLICACAO_APL) VALUES (?)"), {QString::fromUtf8(aplicacao)});
    // With only ZOQ in MODELO_BOMBAS, "WQB-DRENO|ZOQ|WQB-VT" gives the application "Drenagem" a
    // single row.
    if (novaAplicacaoModelo)
        for (const auto& [aplicacao, modelos] : aplicacoesDemo())
            for (const QString& m : QString::fromUtf8(modelos).split(QLatin1Char('|')))
                if (series.contains(m))
                    exec(db, QStringLiteral("INSERT INTO APLICACAO_MODELO (APLICACAO_APL, MODELO) VALUES (?, ?)"),
                         {QString::fromUtf8(aplicacao), m});

    if (novoLiquido)
        for (const LiquidoDemo& l : liquidosDemo())
            exec(db,
                 QStringLiteral("INSERT INTO LIQUIDO (COD_LIQUIDO, DESC_LIQUIDO_PORT, DENSIDADE, PLANO_API_SELO, TEMP_MAX_SELO, "
                                "FICHA_TEC_SELO) VALUES (?, ?, ?, ?, ?, ?)"),
                 {l.codigo, QString::fromUtf8(l.descricao), l.densidade, QString::fromLatin1(l.planoApi), l.tempMaxSelo,
                  QString::fromUtf8(l.ficha)});

    // A liquid is offered for a series when at least one of its combinations is among the series' own.
    if (novoLiquido && (novaComb || novaCombDetalhe)) {
        // The links use the demo codes 1 to 9, which mean these liquids only if this run wrote
        // them. In a LIQUIDO table that was there before, the same codes could stand for other
        // liquids, so no links are made then, even if the combination tables are new.
        for (const QString& modelo : std::as_const(series)) {
            // value() gives an empty set for a series with no bands in PRESSAO_TEMP; such a series
            // then gets no liquid at all.
            const QSet<QString> daSerie = combinacoesSerie.value(modelo);
            for (const LiquidoDemo& l : liquidosDemo()) {
                QStringList adequadas;
                // For a series with bands for FF and AI, "FF FB NN AI AA" is cut down to FF and
                // AI, and "HC" to nothing. The order of preference survives in adequadas and so in
                // the order of the inserts, but no column records it.
                for (const QString& c : QString::fromLatin1(l.combinacoes).split(QLatin1Char(' ')))
                    if (daSerie.contains(c))
                        adequadas << c;
                // Skipped before either insert, so that COMB_MATERIAIS never gains a pair here for
                // which there would be no combination to list.
                if (adequadas.isEmpty())
                    continue;
                // The two flags are tested apart: if just one of the tables is new, it alone is
                // filled and the other keeps its rows.
                if (novaComb)
                    exec(db, QStringLiteral("INSERT INTO COMB_MATERIAIS (MODELO, COD_LIQUIDO) VALUES (?, ?)"), {modelo, l.codigo});
                if (novaCombDetalhe)
                    for (const QString& c : std::as_const(adequadas))
                        exec(db,
                             QStringLiteral("INSERT INTO COMB_MATERIAIS_DETALHE (MODELO, COD_LIQUIDO, COMB_MATL, COMB_DESC_MATL) "
                                            "VALUES (?, ?, ?, ?)"),
                             {modelo, l.codigo, c, descricoesCombinacao().value(c, c)});
            }
        }
    }

    // Walks the series of the catalogue and not the demo texts, so a series unknown to textosSerie
    // is handled too, with whatever picture and description it has.
    for (const QString& modelo : std::as_const(series)) {
        if (novaImagem) {
            const QByteArray figura = figuraSerie(modelo);
            // A series without a picture gets no row at all instead of an empty one, so readers of
            // the table must expect missing series.
            if (!figura.isEmpty())
                exec(db, QStringLiteral("INSERT INTO MODELO_BOMBAS_IMAGEM (MODELO, BLOB_IMAGEM) VALUES (?, ?)"),
                     {modelo, figura});
        }
        if (novoMemo) {
            // The description is followed by a full stop, a blank line and the longer text.
            // DESCRICAO should therefore not end in a full stop itself, or two would appear. If it
            // is empty the longer text stands alone, and if there is no longer text the
            // description is stored without the stop.
            QString texto = descricaoSerie.value(modelo);
            const QString resto = textosSerie().value(modelo);
            if (!resto.isEmpty())
                texto += (texto.isEmpty() ? QString() : QStringLiteral(".\n\n")) + resto;
            // Both sources may be empty for a series; then no row is written.
            if (!texto.isEmpty())
                exec(db, QStringLiteral("INSERT INTO MODELO_BOMBAS_MEMO (MODELO, BLOB_MEMO) VALUES (?, ?)"), {modelo, texto});
        }
    }

    // These rows depend neither on the series nor on the liquids, only on whether their own table
    // is new.
    if (novoContato) {
        const QString ins =
            QStringLiteral("INSERT INTO CONTATO_DIVISAO (DIVISAO, ORDEM, NOME, FONE, EMAIL) VALUES (?, ?, ?, ?, ?)");
        // DIVISAO is the primary key and is stored with its accents, so a lookup has to spell it
        // the same way. ORDEM numbers the four rows from 1 to 4, since the key alone would sort
        // them alphabetically.
        exec(db, ins, {QStringLiteral("Indústrias"), 1, QStringLiteral("Eng. Marcos Tavares"), QStringLiteral("(11) 4000-1210"),
                       QStringLiteral("industrias@wqb.example")});
        exec(db, ins, {QStringLiteral("Águas"), 2, QStringLiteral("Eng. Helena Prado"), QStringLiteral("(11) 4000-1220"),
                       QStringLiteral("aguas@wqb.example")});
        exec(db, ins, {QStringLiteral("Energia"), 3, QStringLiteral("Eng. Rogério Lins"), QStringLiteral("(11) 4000-1230"),
                       QStringLiteral("energia@wqb.example")});
        exec(db, ins, {QStringLiteral("Mineração"), 4, QStringLiteral("Eng. Carla Menezes"), QStringLiteral("(31) 4000-1240"),
                       QStringLiteral("mineracao@wqb.example")});
    }
}

} // namespace vortiga::db
