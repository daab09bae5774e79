// Demo data of the printed documents in the catalogue:
//
// - CONSTRUTIVOS: the pump weight, the highest discharge pressure and the motor power of every size
//   of the demo series; the highest speed without cooling jacket of the submersible sizes; the
//   threaded nozzle, the largest set diameter, the set length and the smallest well of the borehole
//   sizes;
// - the wear-plate series "OXRATEMS": its model and the construction row of its size "100-315";
// - MOTOR_SUBMERSIVEL: the connection, the full-load efficiency and power factor of the demo
//   motors (those the demo series pair with their sizes in BOMBA_MOTORSUB), consistent with the
//   rated current the catalogue has.
//
// Only what is missing is written, on a new and on an upgraded database: a column that holds a
// value keeps it, and series and motors other than the demo catalogue's are not touched.
#include "catalogue/GeradorCatalogo.h"
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "demo/CatalogoDemo.h"

#include <QHash>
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

bool vazio(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Writes into a row the values whose column it has and holds nothing in.
void completa(const QSqlDatabase& db, const QString& tabela, const QStringList& chave, const QVariantList& valoresChave,
              const QHash<QString, QVariant>& atual, const std::map<QString, QVariant>& novos)
{
    QStringList atribuicoes;
    QVariantList valores;
    for (const auto& [coluna, valor] : novos) {
        if (!atual.contains(coluna) || !vazio(atual.value(coluna)))
            continue;
        atribuicoes << coluna + QStringLiteral(" = ?");
        valores << valor;
    }
    if (atribuicoes.isEmpty())
        return;
    QStringList condicoes;
    for (const QString& c : chave)
        condicoes << c + QStringLiteral(" = ?");
    valores << valoresChave;
    exec(db,
         QStringLiteral("UPDATE %1 SET %2 WHERE %3")
             .arg(tabela, atribuicoes.join(QStringLiteral(", ")), condicoes.join(QStringLiteral(" AND "))),
         valores);
}

// The columns of `colunas` the table has.
QStringList existentes(const QSqlDatabase& db, const QString& tabela, QStringList colunas)
{
    const QSqlRecord r = tableRecord(db, tabela);
    colunas.erase(std::remove_if(colunas.begin(), colunas.end(), [&r](const QString& c) { return r.indexOf(c) < 0; }),
                  colunas.end());
    return colunas;
}

// ---------------------------------------------------------------------------------------------
// Construction of the sizes

// The highest discharge pressure (kgf/cm²) of a flange class.
double pressaoDaClasse(const QString& classe)
{
    if (classe.contains(QLatin1String("300")))
        return 40.0;
    if (classe.contains(QLatin1String("250")))
        return 25.0;
    if (classe.contains(QLatin1String("150")))
        return 16.0;
    if (classe.contains(QLatin1String("125")))
        return 12.0;
    return 16.0; // threaded nozzles
}

void construtivosDemo(const QSqlDatabase& db)
{
    const QString t = QStringLiteral("CONSTRUTIVOS");
    if (!tableExists(db, t) || !tableExists(db, QStringLiteral("MODELO_BOMBAS")))
        return;
    const QStringList colunas =
        existentes(db, t,
                   {QStringLiteral("CONSTRUTIVOS_PESO"), QStringLiteral("PRESSAO_MAX_DESCARGA"), QStringLiteral("POTENCIA_MOTOR"),
                    QStringLiteral("ROTACAO_MAXIMA_S_CAMARA"), QStringLiteral("DIAM_BOCA_ROSQUEADA"),
                    QStringLiteral("DIA_MAX_CONJUNTO"), QStringLiteral("COMPRIM_TOTAL_CON"), QStringLiteral("DIAM_MIN_POCO")});
    if (colunas.isEmpty())
        return;
    const QStringList demo = catalogo::seriesDemo();
    QHash<QString, DadosTamanho> porChave;
    for (const DadosTamanho& d : tamanhos(db))
        if (demo.contains(d.modelo))
            porChave.insert(d.modelo + QLatin1Char('|') + d.tamanho, d);

    // The largest impeller of each size's curves (mm).
    QHash<QString, int> diametros;
    if (tableExists(db, QStringLiteral("CURVA_BOMBA"))) {
        QSqlQuery q = exec(db, QStringLiteral("SELECT MODELO, TAMANHO, MAX(DIAM_ROTOR_INTERNO) FROM CURVA_BOMBA GROUP BY MODELO, TAMANHO"));
        while (q.next())
            diametros.insert(q.value(0).toString() + QLatin1Char('|') + q.value(1).toString(), q.value(2).toInt());
    }

    // The stored values, read whole before anything is written.
    struct Tamanho {
        DadosTamanho dados;
        int estagios = 1;
        double potenciaEixo = 0;
        QString classe, descarga;
        QHash<QString, QVariant> atual;
    };
    std::vector<Tamanho> lista;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT MODELO, TAMANHO, NUM_ESTAGIOS_CON, POTENCIA_MAX_EIXO, "
                                              "FLANGE_DESCARGA_CLASSE_CON, FLANGE_DESCARGA_DN2, %1 FROM CONSTRUTIVOS")
                                   .arg(colunas.join(QStringLiteral(", "))));
        while (q.next()) {
            const QString chave = q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
            if (!porChave.contains(chave))
                continue;
            Tamanho s{porChave.value(chave), std::max(q.value(2).toInt(), 1), q.value(3).toDouble(),
                      q.value(4).toString().trimmed(), q.value(5).toString().trimmed(), {}};
            for (int i = 0; i < colunas.size(); ++i)
                s.atual.insert(colunas[i], q.value(6 + i));
            lista.push_back(s);
        }
    }
    std::sort(lista.begin(), lista.end(), [](const Tamanho& a, const Tamanho& b) {
        return std::pair(a.dados.modelo, a.dados.tamanho) < std::pair(b.dados.modelo, b.dados.tamanho);
    });

    for (const Tamanho& s : lista) {
        const QString& familia = s.dados.familia;
        const int d = std::max(diametros.value(s.dados.modelo + QLatin1Char('|') + s.dados.tamanho), 60);
        const int dn = s.dados.dn > 0 ? s.dados.dn : 50;
        // Cast body and impeller grow with the impeller; every further stage adds a third.
        double peso = 8.0 + 0.00045 * d * d * (1.0 + 0.35 * (s.estagios - 1)) + 0.25 * dn;
        if (familia == QLatin1String("V"))
            peso *= 1.8; // bowl assembly with its suction bell
        else if (familia == QLatin1String("L"))
            peso *= 2.2; // lined casing on its pedestal
        std::map<QString, QVariant> novos{
            {QStringLiteral("CONSTRUTIVOS_PESO"), arredonda(peso, 0)},
            {QStringLiteral("PRESSAO_MAX_DESCARGA"), pressaoDaClasse(s.classe)},
        };
        if (s.potenciaEixo > 0)
            novos[QStringLiteral("POTENCIA_MOTOR")] = catalogo::motorPadrao(s.potenciaEixo * 1.1);
        if (familia == QLatin1String("B"))
            novos[QStringLiteral("ROTACAO_MAXIMA_S_CAMARA")] = QStringLiteral("3500");
        if (familia == QLatin1String("S")) {
            novos[QStringLiteral("DIAM_BOCA_ROSQUEADA")] = s.descarga;
            novos[QStringLiteral("DIA_MAX_CONJUNTO")] = QString::number(diametroConjuntoDemo(d));
            novos[QStringLiteral("COMPRIM_TOTAL_CON")] = 600 + 85 * s.estagios;
            // The smallest well: the one that takes the set.
            novos[QStringLiteral("DIAM_MIN_POCO")] = construtivoLinhaDemo(familia, s.estagios, dn, d).diametroMinimoPoco;
        }
        completa(db, t, {QStringLiteral("MODELO"), QStringLiteral("TAMANHO")}, {s.dados.modelo, s.dados.tamanho}, s.atual,
                 novos);
    }
}

// ---------------------------------------------------------------------------------------------
// The wear-plate series

// "OXRATEMS", the wear-plate series a demo line is typed for on the horizontal data sheet, which
// offers only the catalogue's models and sizes: its model row (without curves, not offered to the
// selection) and the construction row of its size "100-315", with the pump's weight the pages print.
void placasDesgasteDemo(const QSqlDatabase& db)
{
    if (!tableExists(db, QStringLiteral("CONSTRUTIVOS")) || !tableExists(db, QStringLiteral("MODELO_BOMBAS")))
        return;
    const QString modelo = QStringLiteral("OXRATEMS");
    insereSeFalta(db, QStringLiteral("MODELO_BOMBAS"),
                  {{QStringLiteral("MODELO"), modelo},
                   {QStringLiteral("DESCRICAO"), QStringLiteral("Bomba de polpa leve com placas de desgaste")},
                   {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("H")},
                   {QStringLiteral("COM_CURVA"), QStringLiteral("N")},
                   {QStringLiteral("SELECAO_PROJETISTA"), QStringLiteral("N")},
                   {QStringLiteral("ROSCADA_FLANGEADA"), QStringLiteral("F")}},
                  1);
    insereSeFalta(db, QStringLiteral("CONSTRUTIVOS"),
                  {{QStringLiteral("MODELO"), modelo},
                   {QStringLiteral("TAMANHO"), QStringLiteral("100-315")},
                   {QStringLiteral("CONSTRUTIVOS_PESO"), 345.0},
                   {QStringLiteral("PRESSAO_MAX_DESCARGA"), 12.0},
                   {QStringLiteral("NUM_ESTAGIOS_CON"), 1},
                   {QStringLiteral("VAZAO_MINIMA"), 30.0},
                   {QStringLiteral("COMPRIM_TOTAL_CON"), 1180.0},
                   {QStringLiteral("COMPR_ESPACADOR"), 0.0},
                   {QStringLiteral("DIAM_EIXO_CON"), 48.0},
                   {QStringLiteral("LARGURA_SOLIDOS"), 30.0},
                   {QStringLiteral("DIAM_ROTOR_INTERNO_MAX"), 315.0},
                   {QStringLiteral("DIAM_ROTOR_INTERNO_MIN"), 260.0},
                   {QStringLiteral("FLANGE_SUCCAO_DN1"), QStringLiteral("125")},
                   {QStringLiteral("FLANGE_SUCCAO_NORMA_CON"), QStringLiteral("ANSI B16.1")},
                   {QStringLiteral("FLANGE_SUCCAO_CLASSE_CON"), QStringLiteral("125#")},
                   {QStringLiteral("FLANGE_SUCCAO_POSICAO_CON"), QStringLiteral("HORIZONTAL")},
                   {QStringLiteral("FLANGE_DESCARGA_DN2"), QStringLiteral("100")},
                   {QStringLiteral("FLANGE_DESCARGA_NORMA_CON"), QStringLiteral("ANSI B16.1")},
                   {QStringLiteral("FLANGE_DESCARGA_CLASSE_CON"), QStringLiteral("125#")},
                   {QStringLiteral("FLANGE_DESCARGA_POSICAO_CON"), QStringLiteral("VERTICAL")},
                   {QStringLiteral("CARCACA_TIPO"), QStringLiteral("BIPARTIDA RADIALMENTE")},
                   {QStringLiteral("CARCACA_MONTAGEM"), QStringLiteral("SUPORTE")},
                   {QStringLiteral("ROTOR_TIPO_CON"), QStringLiteral("ABERTO")},
                   {QStringLiteral("ROTOR_ENTRADA"), QStringLiteral("SIMPLES")},
                   {QStringLiteral("ROTOR_MONTAGEM"), QStringLiteral("EM BALANÇO")},
                   {QStringLiteral("ROTOR_FLUXO_CON"), QStringLiteral("RADIAL")},
                   {QStringLiteral("MANCAIS_TIPO"), QStringLiteral("ROLAMENTOS")},
                   {QStringLiteral("MANCAIS_LUBRIFICACAO"), QStringLiteral("GRAXA")},
                   {QStringLiteral("SENTIDO_ROTACAO"), QStringLiteral("H")}},
                  2);
}

// ---------------------------------------------------------------------------------------------
// Submersible motors

void motoresDemo(const QSqlDatabase& db)
{
    const QString t = QStringLiteral("MOTOR_SUBMERSIVEL");
    if (!tableExists(db, t) || !tableExists(db, QStringLiteral("BOMBA_MOTORSUB")))
        return;
    const QStringList colunas =
        existentes(db, t, {QStringLiteral("LIGACAO"), QStringLiteral("EFICIENCIA_100"), QStringLiteral("FATOR_POTENCIA_100")});
    if (colunas.isEmpty())
        return;
    const QStringList demo = catalogo::seriesDemo();
    QSet<QString> codigos;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT DISTINCT MODELO, CODIGO_MOTOR FROM BOMBA_MOTORSUB"));
        while (q.next())
            if (demo.contains(q.value(0).toString()))
                codigos.insert(q.value(1).toString());
    }
    struct Motor {
        QString codigo, tensao, enrolamento;
        QHash<QString, QVariant> atual;
    };
    std::vector<Motor> lista;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT CODIGO_MOTOR, TENSAO_OPERACAO, ENROLAMENTO, %1 FROM MOTOR_SUBMERSIVEL")
                                   .arg(colunas.join(QStringLiteral(", "))));
        while (q.next()) {
            if (!codigos.contains(q.value(0).toString()))
                continue;
            Motor m{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), {}};
            for (int i = 0; i < colunas.size(); ++i)
                m.atual.insert(colunas[i], q.value(3 + i));
            lista.push_back(m);
        }
    }
    std::sort(lista.begin(), lista.end(),
              [](const Motor& a, const Motor& b) { return std::pair(a.codigo, a.tensao) < std::pair(b.codigo, b.tensao); });
    for (const Motor& m : lista) {
        // The efficiency and power factor the rated current of the catalogue was figured with.
        const bool trifasico = m.tensao.contains(QLatin1Char('T'));
        const bool seisPontas = m.enrolamento.contains(QLatin1String("6"));
        const QString ligacao = !trifasico  ? QStringLiteral("MONOFÁSICA")
                                : seisPontas ? QStringLiteral("ESTRELA/TRIÂNGULO")
                                             : QStringLiteral("ESTRELA");
        const std::map<QString, QVariant> novos{
            {QStringLiteral("LIGACAO"), ligacao},
            {QStringLiteral("EFICIENCIA_100"), trifasico ? QStringLiteral("82,0") : QStringLiteral("78,0")},
            {QStringLiteral("FATOR_POTENCIA_100"), trifasico ? QStringLiteral("0,84") : QStringLiteral("0,80")},
        };
        completa(db, t, {QStringLiteral("CODIGO_MOTOR"), QStringLiteral("TENSAO_OPERACAO")}, {m.codigo, m.tensao}, m.atual,
                 novos);
    }
}

} // namespace

void documentosCatalogoDemo(QSqlDatabase& db, const OpcoesCarga&)
{
    construtivosDemo(db);
    placasDesgasteDemo(db);
    motoresDemo(db);
}

} // namespace vortiga::demo
