// Schema version 15: a group of the manual proposal lines (see db/Migracao15LinhasManuais.cpp).
//
// The valve series of the demo catalogue, offered to manual lines only (no curves): three
// butterfly-valve sizes with the flange norms and body types each allows, the materials of the
// five valve parts in two combinations each, the valve's item codes by size, body type and the
// combinations of body, shaft and disc, with their prices, and the dimensions and weight of one
// size and body type.
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"

namespace vortiga::demo {

using namespace db;

namespace {

const QString kSerie = QStringLiteral("WQB-BORBOLETA");

struct TamanhoValvula {
    const char* tamanho;
    const char* dn;       // nominal diameter (FLANGE_DESCARGA_DN2)
    const char* corpos;   // body type codes (CARCACA_TIPO)
    double pressao;       // maximum pressure
    double preco;         // price of the wafer valve of the first combinations
};

const TamanhoValvula kTamanhos[] = {
    {"DN100", "100", "146", 16, 1850},
    {"DN150", "150", "146", 16, 2900},
    {"DN200", "200", "136", 10, 4300},
};

// Each part with its two combinations and their materials.
struct MaterialParte {
    const char* peca;
    const char* comb;
    const char* material;
};

const MaterialParte kMateriais[] = {
    {"CORPO", "A", "FERRO FUNDIDO NODULAR"}, {"CORPO", "B", "AÇO CARBONO WCB"},
    {"EIXO", "B", "AÇO INOX AISI 420"},      {"EIXO", "C", "AÇO INOX AISI 316"},
    {"DISCO", "C", "AÇO INOX CF8M"},         {"DISCO", "D", "BRONZE ALUMÍNIO"},
    {"SEDE", "D", "EPDM"},                   {"SEDE", "E", "BUNA-N"},
    {"CONTRA-SEDE", "E", "FENOLITE"},        {"CONTRA-SEDE", "F", "AÇO CARBONO"},
};

struct CorpoValvula {
    QChar codigo;
    const char* tipo;
    const char* codigoItem;
    double fator; // price of this body type against the wafer one
};

const CorpoValvula kCorpos[] = {
    {QLatin1Char('1'), "WAFER", "T1", 1.00},
    {QLatin1Char('4'), "LUG", "T4", 1.25},
    {QLatin1Char('6'), "SECÇÃO U", "T6", 1.40},
};

// Dimensions of the DN100 lug valve: 17 measures and the actuator mounting norm.
const std::pair<const char*, const char*> kDimensoes[] = {
    {"A", "190"}, {"B", "110"}, {"C", "52"},  {"D", "100"}, {"E", "180"}, {"F", "8"},
    {"G", "19"},  {"H", "M16"}, {"J", "14"},  {"K", "11"},  {"L", "32"},  {"M", "70"},
    {"N", "90"},  {"P", "4"},   {"R", "220"}, {"S", "12"},  {"T", "28"},  {"ISO 5211", "F07"},
};

QStringList combinacoesDaPeca(const char* peca)
{
    QStringList r;
    for (const MaterialParte& m : kMateriais)
        if (QLatin1String(m.peca) == QLatin1String(peca))
            r << QLatin1String(m.comb);
    return r;
}

} // namespace

void manualDemoValvula(const QSqlDatabase& db)
{
    using apoio::insere;
    if (!tableExists(db, QStringLiteral("MODELO_BOMBAS")) ||
        scalar(db, QStringLiteral("SELECT COUNT(*) FROM MODELO_BOMBAS WHERE MODELO = ?"), {kSerie}).toInt() > 0)
        return;

    insere(db, QStringLiteral("MODELO_BOMBAS"),
           {{QStringLiteral("MODELO"), kSerie},
            {QStringLiteral("DESCRICAO"), QStringLiteral("Válvula borboleta de vedação resiliente")},
            {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("F")},
            {QStringLiteral("COM_CURVA"), QStringLiteral("N")},
            {QStringLiteral("SELECAO_PROJETISTA"), QStringLiteral("N")},
            {QStringLiteral("ROSCADA_FLANGEADA"), QStringLiteral("F")},
            {QStringLiteral("SELECAO_SIMPLIFICADA"), QStringLiteral("S")}});

    for (const TamanhoValvula& t : kTamanhos)
        insere(db, QStringLiteral("CONSTRUTIVOS"),
               {{QStringLiteral("MODELO"), kSerie},
                {QStringLiteral("TAMANHO"), QLatin1String(t.tamanho)},
                {QStringLiteral("FLANGE_SUCCAO_DN1"), QLatin1String(t.dn)},
                {QStringLiteral("FLANGE_DESCARGA_DN2"), QLatin1String(t.dn)},
                {QStringLiteral("FLANGE_DESCARGA_NORMA_CON"), QStringLiteral("152")},
                {QStringLiteral("CARCACA_TIPO"), QLatin1String(t.corpos)},
                {QStringLiteral("PRESSAO_MAX_DESCARGA"), t.pressao},
                {QStringLiteral("NUM_ESTAGIOS_CON"), 1}});

    for (const MaterialParte& m : kMateriais)
        insere(db, QStringLiteral("MATERIAIS"),
               {{QStringLiteral("MODELO"), kSerie},
                {QStringLiteral("COMB_MATL"), QLatin1String(m.comb)},
                {QStringLiteral("NOME_PECA"), QLatin1String(m.peca)},
                {QStringLiteral("NOME_MATERIAL"), QString::fromUtf8(m.material)}});

    // The valve's item codes: size, body type and the combinations of body, shaft and disc.
    std::vector<apoio::NovoItem> itens;
    const QStringList corpos = combinacoesDaPeca("CORPO"), eixos = combinacoesDaPeca("EIXO"),
                      discos = combinacoesDaPeca("DISCO");
    for (const TamanhoValvula& t : kTamanhos) {
        for (const CorpoValvula& k : kCorpos) {
            if (!QLatin1String(t.corpos).contains(k.codigo))
                continue;
            for (int c = 0; c < corpos.size(); ++c)
                for (int x = 0; x < eixos.size(); ++x)
                    for (int d = 0; d < discos.size(); ++d) {
                        const QString comb = QLatin1String(k.codigoItem) + corpos[c] + eixos[x] + discos[d];
                        const QString codigo = QStringLiteral("VB") + QLatin1String(t.dn) + comb;
                        insere(db, QStringLiteral("BOMBA_SYMIX"),
                               {{QStringLiteral("MODELO"), kSerie},
                                {QStringLiteral("TAMANHO"), QLatin1String(t.tamanho)},
                                {QStringLiteral("COMB_MATL"), comb},
                                {QStringLiteral("ROSCADA_FLANGEADA"), QStringLiteral("F")},
                                {QStringLiteral("COD_SYMIX_BOMBA"), codigo}});
                        const double preco = t.preco * k.fator * (1 + 0.30 * c + 0.10 * x + 0.20 * d);
                        itens.push_back({codigo,
                                         QStringLiteral("VALVULA BORBOLETA %1 %2 %3").arg(QLatin1String(t.tamanho),
                                                                                          QString::fromUtf8(k.tipo), comb),
                                         0, preco});
                    }
        }
    }
    apoio::gravaItens(db, itens);

    // Dimensions and weight of the DN100 lug valve (body type code "4").
    for (const auto& [nome, valor] : kDimensoes)
        insere(db, QStringLiteral("DIM_BOMBA_DETALHE"),
               {{QStringLiteral("MODELO"), kSerie},
                {QStringLiteral("TAMANHO"), QStringLiteral("DN100")},
                {QStringLiteral("DIM_BOMBA_A"), QLatin1String(nome)},
                {QStringLiteral("COMPLEMENTO"), QStringLiteral("4")},
                {QStringLiteral("DIM_BOMBA_B"), QLatin1String(valor)}});
    if (tableExists(db, QStringLiteral("DIM_BOMBA")))
        insere(db, QStringLiteral("DIM_BOMBA"),
               {{QStringLiteral("MODELO"), kSerie},
                {QStringLiteral("TAMANHO"), QStringLiteral("DN100")},
                {QStringLiteral("COMPLEMENTO"), QStringLiteral("4")},
                {QStringLiteral("PESO_OUTROS"), QStringLiteral("14,5")}});
}

} // namespace vortiga::demo
