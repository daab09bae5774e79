// Demo data of the data sheets in the catalogue:
//
// - CONSTRUTIVOS: the construction of every size of the demo series (casing, impeller, bearings,
//   refill cup, auxiliary connections, rotation, GD2, impeller diameters of its curves, solids
//   passage, submergence, well and nozzle positions), so that every code the sheets map to an
//   option occurs among the sizes of its family;
// - MATERIAIS: the part names each family's sheet fills from a material combination, for every
//   combination a demo series already has;
// - COMB_MATERIAIS_DETALHE: every combination of the slurry series, which the slurry sheet lists.
//
// Only what is missing is written, on a new and on an upgraded database: a column that holds a value
// keeps it, a part or a combination row that exists is left alone, and series other than the demo
// catalogue's are not touched.
#include "catalogue/GeradorCatalogo.h"
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "demo/CatalogoDemo.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace vortiga::demo {

using namespace db;

namespace {

using catalogo::gerador::arredonda;
using namespace apoio;

const QString kConstrutivos = QStringLiteral("CONSTRUTIVOS");

// ---------------------------------------------------------------------------------------------
// Construction of the sizes

// The construction of a series; `conexoes` holds the six auxiliary connections in the order
// respiro, dreno, gotejamento, manômetro, refrigeração, selagem ("S" or "N" each).
struct Perfil {
    const char* serie;
    const char* carcacaTipo;
    const char* carcacaMontagem;
    const char* rotorTipo;
    const char* rotorEntrada;
    const char* rotorMontagem;
    const char* rotorFluxo;
    const char* mancaisTipo;
    const char* lubrificacao;
    const char* copo;
    const char* conexoes;
};

const Perfil kPerfis[] = {
    // Horizontal
    {"TORVEGOLT", "BIPARTIDA RADIALMENTE", "EM PÉS", "FECHADO", "SIMPLES", "EM BALANÇO", "RADIAL", "ROLAMENTOS", "GRAXA",
     "N", "NNNNNN"},
    {"WQB-ETA", "BIPARTIDA RADIALMENTE", "SUPORTE", "FECHADO", "SIMPLES", "EM BALANÇO", "RADIAL", "ROLAMENTOS", "ÓLEO",
     "S", "SSNSNS"},
    {"OXRAGOLT", "BIPARTIDA RADIALMENTE", "LINHA CENTRO", "FECHADO", "SIMPLES", "ENTRE MANCAIS", "RADIAL", "ROLAMENTOS",
     "ÓLEO", "S", "SSSSSS"},
    {"ZOQ FENDRIX", "BIPARTIDA AXIALMENTE", "EM PÉS", "FECHADO", "DUPLA", "ENTRE MANCAIS", "RADIAL", "ROLAMENTOS", "ÓLEO",
     "S", "SSSSSS"},
    // Vertical
    {"WQB-VT", "BIPARTIDA RADIALMENTE", "SUPORTE", "FECHADO", "SIMPLES", "ENTRE MANCAIS", "MISTO", "DESLIZANTES", "GRAXA",
     "N", "NSNSNN"},
    {"ZOQ", "BIPARTIDA RADIALMENTE", "SUPORTE", "ABERTO", "SIMPLES", "ENTRE MANCAIS", "MISTO", "DESLIZANTES", "ÓLEO", "N",
     "NSNSNN"},
    // Submersible
    {"TORVEGOLT FENDRIX", "BIPARTIDA RADIALMENTE", "FIXA", "PÁ ÚNICA", "SIMPLES", "EM BALANÇO", "RADIAL", "ROLAMENTOS",
     "GRAXA", "N", "NNNNNN"},
    {"WQB-DRENO", "BIPARTIDA RADIALMENTE", "MÓVEL", "PÁ ÚNICA", "SIMPLES", "EM BALANÇO", "RADIAL", "ROLAMENTOS", "GRAXA",
     "N", "NNNSNN"},
    // Borehole
    {"TORVEGOLT SUBMERSA", "BIPARTIDA RADIALMENTE", "FIXA", "FECHADO", "SIMPLES", "ENTRE MANCAIS", "RADIAL",
     "DESLIZANTES", "GRAXA", "N", "NNNNNN"},
    {"WQB-SUB", "BIPARTIDA RADIALMENTE", "FIXA", "FECHADO", "SIMPLES", "ENTRE MANCAIS", "MISTO", "DESLIZANTES", "GRAXA",
     "N", "NNNNNN"},
    // Slurry
    {"OXRAKESTGOLT", "BIPARTIDA RADIALMENTE", "SUPORTE", "FECHADO", "SIMPLES", "EM BALANÇO", "RADIAL", "ROLAMENTOS", "ÓLEO",
     "S", "SSNSNS"},
    {"WQB-POLPA", "BIPARTIDA RADIALMENTE", "SUPORTE", "SEMIABERTO", "SIMPLES", "EM BALANÇO", "RADIAL", "ROLAMENTOS",
     "GRAXA", "S", "NSNSNS"},
};

// Sizes built otherwise than their series.
struct Variante {
    const char* serie;
    const char* tamanho;
    const char* coluna;
    const char* valor;
};

const Variante kVariantes[] = {
    // The smallest end-suction pump has an open impeller on grease-lubricated bearings.
    {"WQB-ETA", "32-160", "ROTOR_TIPO_CON", "ABERTO"},
    {"WQB-ETA", "32-160", "MANCAIS_LUBRIFICACAO", "GRAXA"},
    {"WQB-ETA", "32-160", "COPO_DE_RESSUPRIMENTO", "N"},
    // The largest high-pressure pump runs on sleeve bearings.
    {"OXRAGOLT", "80-315", "MANCAIS_TIPO", "DESLIZANTES"},
    // The largest split-case pump has a mixed-flow tubular impeller on sleeve bearings.
    {"ZOQ FENDRIX", "300-500F", "ROTOR_TIPO_CON", "TUBULAR"},
    {"ZOQ FENDRIX", "300-500F", "ROTOR_FLUXO_CON", "MISTO"},
    {"ZOQ FENDRIX", "300-500F", "MANCAIS_TIPO", "DESLIZANTES"},
    // Submersible pumps: the compact one on a guide rail; the drainage pumps with a vortex, a
    // cutter and a double-entry impeller in an axially split casing.
    {"TORVEGOLT FENDRIX", "TF-90", "CARCACA_MONTAGEM", "MOVEL"},
    {"WQB-DRENO", "D50-120", "ROTOR_TIPO_CON", "VORTEX"},
    {"WQB-DRENO", "D80-160", "ROTOR_TIPO_CON", "TRITURADOR"},
    {"WQB-DRENO", "D100-200", "ROTOR_ENTRADA", "DUPLA"},
    {"WQB-DRENO", "D100-200", "CARCACA_TIPO", "BIPARTIDA AXIALMENTE"},
};

const char* const kConexoes[] = {"CONEXAO_AUX_RESPIRO",   "CONEXAO_AUX_DRENO", "CONEXAO_AUX_GOTEJAMENTO",
                                 "CONEXAO_AUX_MANOMETRO", "CONEXAO_AUX_REFRIG", "CONEXAO_AUX_SELAGEM"};

// The text columns of a size from its series' construction and the variants of the size.
std::map<QString, QString> textosDoPerfil(const Perfil& p, const QString& tamanho)
{
    std::map<QString, QString> v{
        {QStringLiteral("CARCACA_TIPO"), QString::fromUtf8(p.carcacaTipo)},
        {QStringLiteral("CARCACA_MONTAGEM"), QString::fromUtf8(p.carcacaMontagem)},
        {QStringLiteral("ROTOR_TIPO_CON"), QString::fromUtf8(p.rotorTipo)},
        {QStringLiteral("ROTOR_ENTRADA"), QString::fromUtf8(p.rotorEntrada)},
        {QStringLiteral("ROTOR_MONTAGEM"), QString::fromUtf8(p.rotorMontagem)},
        {QStringLiteral("ROTOR_FLUXO_CON"), QString::fromUtf8(p.rotorFluxo)},
        {QStringLiteral("MANCAIS_TIPO"), QString::fromUtf8(p.mancaisTipo)},
        {QStringLiteral("MANCAIS_LUBRIFICACAO"), QString::fromUtf8(p.lubrificacao)},
        {QStringLiteral("COPO_DE_RESSUPRIMENTO"), QString::fromUtf8(p.copo)},
    };
    for (int i = 0; i < 6; ++i)
        v[QLatin1String(kConexoes[i])] = QString(QLatin1Char(p.conexoes[i]));
    for (const Variante& var : kVariantes)
        if (QString::fromUtf8(var.serie) == QString::fromUtf8(p.serie) && QString::fromUtf8(var.tamanho) == tamanho)
            v[QLatin1String(var.coluna)] = QString::fromUtf8(var.valor);
    return v;
}

const Perfil* perfil(const QString& serie)
{
    for (const Perfil& p : kPerfis)
        if (serie == QString::fromUtf8(p.serie))
            return &p;
    return nullptr;
}

// Impeller diameters of a size's curves, mm.
struct Diametros {
    int internoMax = 0, internoMin = 0, externoMax = 0, externoMin = 0;
};

QHash<QString, Diametros> diametrosDasCurvas(const QSqlDatabase& db)
{
    QHash<QString, Diametros> d;
    if (!tableExists(db, QStringLiteral("CURVA_BOMBA")))
        return d;
    QSqlQuery q = exec(db, QStringLiteral("SELECT MODELO, TAMANHO, MAX(DIAM_ROTOR_INTERNO), MIN(DIAM_ROTOR_INTERNO), "
                                          "MAX(DIAM_ROTOR_EXTERNO_CUR_BOM), MIN(DIAM_ROTOR_EXTERNO_CUR_BOM) "
                                          "FROM CURVA_BOMBA GROUP BY MODELO, TAMANHO"));
    while (q.next())
        d.insert(q.value(0).toString() + QLatin1Char('|') + q.value(1).toString(),
                 {q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt()});
    return d;
}

// GD2 of the rotating parts with water (kgf·m²) from the largest impeller and the stages.
double gd2(int diametroMm, int estagios)
{
    const double d = std::max(diametroMm, 50) / 1000.0;
    return arredonda(0.04 + std::max(estagios, 1) * 30.0 * std::pow(d, 4), 3);
}

// Nozzle positions of a family, suction then discharge, as the sheets of that family list them.
std::pair<QString, QString> posicoesBocais(const QString& familia)
{
    if (familia == QLatin1String("V"))
        return {QStringLiteral("Vertical"), QStringLiteral("Horiz. a Direita")};
    if (familia == QLatin1String("S"))
        return {QStringLiteral("Vertical"), QStringLiteral("Vertical")};
    if (familia == QLatin1String("L"))
        return {QStringLiteral("HORIZONTAL"), QStringLiteral("VERTICAL")};
    return {QStringLiteral("Horiz. a Direita"), QStringLiteral("Vertical")};
}

bool vazio(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

} // namespace

void folhasConstrutivosDemo(QSqlDatabase& db, const OpcoesCarga&)
{
    if (!tableExists(db, kConstrutivos) || !tableExists(db, QStringLiteral("MODELO_BOMBAS")))
        return;
    const QStringList demo = catalogo::seriesDemo();
    const QSqlRecord colunasTabela = tableRecord(db, kConstrutivos);
    auto tem = [&colunasTabela](const QString& c) { return colunasTabela.indexOf(c) >= 0; };

    // The columns this step may fill that the table has.
    QStringList colunas{QStringLiteral("GD2"),
                        QStringLiteral("CARCACA_TIPO"),
                        QStringLiteral("CARCACA_MONTAGEM"),
                        QStringLiteral("ROTOR_TIPO_CON"),
                        QStringLiteral("ROTOR_ENTRADA"),
                        QStringLiteral("ROTOR_MONTAGEM"),
                        QStringLiteral("ROTOR_FLUXO_CON"),
                        QStringLiteral("MANCAIS_TIPO"),
                        QStringLiteral("MANCAIS_LUBRIFICACAO"),
                        QStringLiteral("COPO_DE_RESSUPRIMENTO"),
                        QStringLiteral("DIAM_ROTOR_INTERNO_MAX"),
                        QStringLiteral("DIAM_ROTOR_EXTERNO_MAX"),
                        QStringLiteral("DIAM_ROTOR_INTERNO_MIN"),
                        QStringLiteral("DIAM_ROTOR_EXTERNO_MIN"),
                        QStringLiteral("SENTIDO_ROTACAO"),
                        QStringLiteral("LARGURA_SOLIDOS"),
                        QStringLiteral("SUBMERGENCIA_MIN"),
                        QStringLiteral("DIAM_MIN_POCO"),
                        QStringLiteral("FLANGE_SUCCAO_POSICAO_CON"),
                        QStringLiteral("FLANGE_DESCARGA_POSICAO_CON")};
    for (const char* c : kConexoes)
        colunas << QLatin1String(c);
    colunas.erase(std::remove_if(colunas.begin(), colunas.end(), [&tem](const QString& c) { return !tem(c); }),
                  colunas.end());
    if (colunas.isEmpty())
        return;

    // The stored values of the demo sizes, read whole before anything is written.
    struct Tamanho {
        DadosTamanho dados;
        int estagios = 1;
        QHash<QString, QVariant> atual;
    };
    std::vector<Tamanho> lista;
    {
        QHash<QString, DadosTamanho> porChave;
        for (const DadosTamanho& t : tamanhos(db))
            if (demo.contains(t.modelo))
                porChave.insert(t.modelo + QLatin1Char('|') + t.tamanho, t);
        QSqlQuery q = exec(db, QStringLiteral("SELECT MODELO, TAMANHO, NUM_ESTAGIOS_CON, %1 FROM CONSTRUTIVOS")
                                   .arg(colunas.join(QStringLiteral(", "))));
        while (q.next()) {
            const QString chave = q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
            if (!porChave.contains(chave))
                continue;
            Tamanho t{porChave.value(chave), std::max(q.value(2).toInt(), 1), {}};
            for (int i = 0; i < colunas.size(); ++i)
                t.atual.insert(colunas[i], q.value(3 + i));
            lista.push_back(t);
        }
    }
    std::sort(lista.begin(), lista.end(), [](const Tamanho& a, const Tamanho& b) {
        return std::pair(a.dados.modelo, a.dados.tamanho) < std::pair(b.dados.modelo, b.dados.tamanho);
    });

    const QHash<QString, Diametros> diametros = diametrosDasCurvas(db);
    for (const Tamanho& t : lista) {
        const QString& familia = t.dados.familia;
        const Diametros d = diametros.value(t.dados.modelo + QLatin1Char('|') + t.dados.tamanho);
        const catalogo::ConstrutivoLinha linha =
            catalogo::construtivoLinhaDemo(familia, t.estagios, t.dados.dn, d.internoMax);
        const auto [posSuccao, posDescarga] = posicoesBocais(familia);

        std::map<QString, QVariant> novos;
        if (const Perfil* p = perfil(t.dados.modelo))
            for (const auto& [coluna, valor] : textosDoPerfil(*p, t.dados.tamanho))
                novos[coluna] = valor;
        if (d.internoMax > 0) {
            novos[QStringLiteral("GD2")] = gd2(d.internoMax, t.estagios);
            novos[QStringLiteral("DIAM_ROTOR_INTERNO_MAX")] = QString::number(d.internoMax);
            novos[QStringLiteral("DIAM_ROTOR_INTERNO_MIN")] = QString::number(d.internoMin);
            novos[QStringLiteral("DIAM_ROTOR_EXTERNO_MAX")] = QString::number(d.externoMax);
            novos[QStringLiteral("DIAM_ROTOR_EXTERNO_MIN")] = QString::number(d.externoMin);
        }
        novos[QStringLiteral("SENTIDO_ROTACAO")] = linha.sentidoRotacao;
        novos[QStringLiteral("FLANGE_SUCCAO_POSICAO_CON")] = posSuccao;
        novos[QStringLiteral("FLANGE_DESCARGA_POSICAO_CON")] = posDescarga;
        if (familia == QLatin1String("B") || familia == QLatin1String("S")) {
            // Solids passage of a submersible pump about half its discharge; a borehole pump passes sand only.
            const int dn = t.dados.dn > 0 ? t.dados.dn : 50;
            novos[QStringLiteral("LARGURA_SOLIDOS")] = familia == QLatin1String("B") ? double(dn / 2) : 3.0;
            if (linha.submergencia)
                novos[QStringLiteral("SUBMERGENCIA_MIN")] = *linha.submergencia;
            if (!linha.diametroMinimoPoco.isEmpty())
                novos[QStringLiteral("DIAM_MIN_POCO")] = linha.diametroMinimoPoco;
        }

        QStringList atribuicoes;
        QVariantList valores;
        for (const auto& [coluna, valor] : novos) {
            if (!t.atual.contains(coluna) || !vazio(t.atual.value(coluna)))
                continue;
            atribuicoes << coluna + QStringLiteral(" = ?");
            valores << valor;
        }
        if (atribuicoes.isEmpty())
            continue;
        valores << t.dados.modelo << t.dados.tamanho;
        exec(db,
             QStringLiteral("UPDATE CONSTRUTIVOS SET %1 WHERE MODELO = ? AND TAMANHO = ?")
                 .arg(atribuicoes.join(QStringLiteral(", "))),
             valores);
    }
}

// ---------------------------------------------------------------------------------------------
// Materials by part name

namespace {

// The part names each family's sheet fills from a combination.
QStringList pecasDaFamilia(const QString& familia)
{
    if (familia == QLatin1String("H") || familia == QLatin1String("V"))
        return {QStringLiteral("CORPO"),           QStringLiteral("ROTOR"),           QStringLiteral("EIXO"),
                QStringLiteral("ANEL DESG. CORPO"), QStringLiteral("ANEL DESG. ROTOR"), QStringLiteral("LUVA")};
    if (familia == QLatin1String("S"))
        return {QStringLiteral("CORPO BOMBA"),    QStringLiteral("ROTOR"),          QStringLiteral("DIFUSOR"),
                QStringLiteral("EIXO BOMBA"),     QStringLiteral("BUCHA MANCAL"),   QStringLiteral("LUVA MANCAL"),
                QStringLiteral("CORPO DO MOTOR"), QStringLiteral("CAMISA ESTATOR"), QStringLiteral("EIXO MOTOR"),
                QStringLiteral("BUCHA M MOTOR"),  QStringLiteral("MANCAL AXIAL")};
    if (familia == QLatin1String("L"))
        return {QStringLiteral("CARCAÇA"),  QStringLiteral("REVESTIMENTO"), QStringLiteral("GAXETAS"),
                QStringLiteral("BASE"),     QStringLiteral("PEDESTAL"),     QStringLiteral("EIXO"),
                QStringLiteral("ROTOR"),    QStringLiteral("LUVA PROT. DO EIXO")};
    return {};
}

// The material of a part that a combination lacks, from the parts it has (casing, impeller, shaft,
// sleeve) and its code.
QString materialDaPeca(const QString& peca, const QString& comb, const QHash<QString, QString>& tem)
{
    auto ou = [](const QString& a, const char* b) { return a.isEmpty() ? QString::fromUtf8(b) : a; };
    const QString carcaca = ou(tem.value(QStringLiteral("CARCAÇA"), tem.value(QStringLiteral("CORPO"))), "A48CL30");
    const QString rotor = ou(tem.value(QStringLiteral("ROTOR")), "A48CL30");
    const QString eixo = ou(tem.value(QStringLiteral("EIXO")), "SAE 1045");
    const QString luva = ou(tem.value(QStringLiteral("LUVA")), "AISI 420");
    const bool inox316 = comb == QLatin1String("AA");
    const bool altoCromo = comb == QLatin1String("HC");
    if (peca == QLatin1String("CORPO") || peca == QLatin1String("CORPO BOMBA") || peca == QLatin1String("DIFUSOR") ||
        peca == QStringLiteral("CARCAÇA") || peca == QLatin1String("ANEL DESG. CORPO"))
        return carcaca;
    if (peca == QLatin1String("ROTOR") || peca == QLatin1String("ANEL DESG. ROTOR"))
        return rotor;
    if (peca == QLatin1String("EIXO") || peca == QLatin1String("EIXO BOMBA"))
        return eixo;
    if (peca == QLatin1String("LUVA") || peca == QLatin1String("LUVA MANCAL") || peca == QLatin1String("LUVA PROT. DO EIXO"))
        return luva;
    if (peca == QLatin1String("BUCHA MANCAL"))
        return QStringLiteral("BORRACHA NITRÍLICA");
    if (peca == QLatin1String("CORPO DO MOTOR") || peca == QLatin1String("CAMISA ESTATOR"))
        return inox316 ? QStringLiteral("AISI 316") : QStringLiteral("AISI 304");
    if (peca == QLatin1String("EIXO MOTOR"))
        return inox316 ? QStringLiteral("AISI 316") : QStringLiteral("AISI 420");
    if (peca == QLatin1String("BUCHA M MOTOR"))
        return QStringLiteral("GRAFITE");
    if (peca == QLatin1String("MANCAL AXIAL"))
        return QStringLiteral("GRAFITE X AISI 420");
    if (peca == QLatin1String("REVESTIMENTO"))
        return altoCromo ? QStringLiteral("A532 III A") : QStringLiteral("BORRACHA NATURAL");
    if (peca == QLatin1String("GAXETAS"))
        return QStringLiteral("ARAMIDA C/ PTFE");
    if (peca == QLatin1String("BASE"))
        return QStringLiteral("AÇO CARBONO A36");
    if (peca == QLatin1String("PEDESTAL"))
        return QStringLiteral("A48CL30");
    return carcaca;
}

// The slurry combinations the selection shows for a liquid, by code.
const QHash<QString, QString>& descricoesPolpa()
{
    static const QHash<QString, QString> d = {
        {QStringLiteral("HC"), QStringLiteral("Carcaça e rotor em ferro branco alto cromo")},
        {QStringLiteral("FF"), QStringLiteral("Carcaça e rotor em ferro fundido")},
    };
    return d;
}

} // namespace

void folhasMateriaisDemo(QSqlDatabase& db, const OpcoesCarga&)
{
    if (!tableExists(db, QStringLiteral("MATERIAIS")) || !tableExists(db, QStringLiteral("MODELO_BOMBAS")))
        return;
    const QStringList demo = catalogo::seriesDemo();

    // The family of each demo series and the parts of each of its combinations.
    std::map<QString, QString> familias;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT MODELO, TIPO_DATASHEET FROM MODELO_BOMBAS"));
        while (q.next())
            if (demo.contains(q.value(0).toString()))
                familias[q.value(0).toString()] = q.value(1).toString().trimmed();
    }
    std::map<std::pair<QString, QString>, QHash<QString, QString>> pecas;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL FROM MATERIAIS"));
        while (q.next()) {
            const QString modelo = q.value(0).toString();
            if (familias.count(modelo))
                pecas[{modelo, q.value(1).toString()}].insert(q.value(2).toString(), q.value(3).toString().trimmed());
        }
    }
    for (const auto& [chave, tem] : pecas) {
        const auto& [modelo, comb] = chave;
        for (const QString& peca : pecasDaFamilia(familias[modelo])) {
            if (tem.contains(peca))
                continue;
            exec(db, QStringLiteral("INSERT INTO MATERIAIS (MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL) VALUES (?, ?, ?, ?)"),
                 {modelo, comb, peca, materialDaPeca(peca, comb, tem)});
        }
    }

    // Every combination of a slurry series in COMB_MATERIAIS_DETALHE, for the ore slurry (or the
    // first liquid of the catalogue) when the combination has no row for any liquid.
    if (!tableExists(db, QStringLiteral("COMB_MATERIAIS_DETALHE")) || !tableExists(db, QStringLiteral("LIQUIDO")))
        return;
    QVariant liquido = scalar(db, QStringLiteral("SELECT MIN(COD_LIQUIDO) FROM LIQUIDO WHERE DESC_LIQUIDO_PORT = ?"),
                              {QStringLiteral("Polpa de minério")});
    if (liquido.isNull())
        liquido = scalar(db, QStringLiteral("SELECT MIN(COD_LIQUIDO) FROM LIQUIDO"));
    if (liquido.isNull())
        return;
    for (const auto& [chave, tem] : pecas) {
        const auto& [modelo, comb] = chave;
        if (familias[modelo] != QLatin1String("L"))
            continue;
        if (scalar(db, QStringLiteral("SELECT COUNT(*) FROM COMB_MATERIAIS_DETALHE WHERE MODELO = ? AND COMB_MATL = ?"),
                   {modelo, comb})
                .toInt() > 0)
            continue;
        exec(db,
             QStringLiteral("INSERT INTO COMB_MATERIAIS_DETALHE (MODELO, COD_LIQUIDO, COMB_MATL, COMB_DESC_MATL) "
                            "VALUES (?, ?, ?, ?)"),
             {modelo, liquido.toInt(), comb,
              descricoesPolpa().value(comb, QStringLiteral("Rotor em %1").arg(tem.value(QStringLiteral("ROTOR"))))});
    }
}

} // namespace vortiga::demo
