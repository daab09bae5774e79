// Demo rows of the management reports (version 17): group "Objetivos". The yearly proposal
// objectives of this year and the last one for the divisions ("D"), the coordinators ("I") and the
// market segments ("S") that the demo proposals reach, each set from the proposals the database
// holds so that the rating (monthly average over a twelfth of the objective) lands in a chosen
// band: "Ótimo", "Bom", "Regular" or "Insatisfatório". The objective of coordinator 111 for this
// year is left out (a missing row reads as 0).
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "session/Relogio.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace vortiga::demo {

using namespace db;

namespace {

// Proposals of a year and key (declined ones left out) and the month of the latest number.
struct Contagem {
    int propostas = 0;
    int ultimoMes = 0;
};

using Chave = std::tuple<int, QString, QString>; // year, type, key

} // namespace

void relatoriosDemoObjetivos(const QSqlDatabase& db)
{
    const QDate hoje = relogio::hoje();
    QHash<QString, QString> segmentos;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT NOME_FANTASIA, SEGMENTO_MERCADO FROM CLIENTES"));
        while (q.next())
            segmentos.insert(q.value(0).toString(), q.value(1).toString().trimmed());
    }
    std::map<Chave, Contagem> contagens;
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT NUM_PROPOSTA, STATUS, COD_COORDENADOR, NOME_FANTASIA, "
                                              "DATA_CONSULTA FROM PROPOSTA WHERE STATUS <> 'DE'"));
        while (q.next()) {
            const QString numero = q.value(0).toString();
            if (numero.size() < 5 || !numero.at(0).isDigit() || !numero.at(1).isDigit() || !numero.at(2).isDigit())
                continue;
            const QDate consulta = q.value(4).toDate();
            if (!consulta.isValid() || consulta.year() % 10 != numero.at(0).digitValue())
                continue;
            const int ano = consulta.year();
            if (ano != hoje.year() && ano != hoje.year() - 1)
                continue;
            const int mes = numero.mid(1, 2).toInt();
            const auto conta = [&](const QString& tipo, const QString& chave) {
                if (chave.isEmpty())
                    return;
                Contagem& c = contagens[{ano, tipo, chave}];
                ++c.propostas;
                c.ultimoMes = std::max(c.ultimoMes, mes);
            };
            conta(QStringLiteral("D"), numero.mid(3, 2));
            conta(QStringLiteral("I"), q.value(2).toString().trimmed());
            conta(QStringLiteral("S"), segmentos.value(q.value(3).toString()));
        }
    }
    // The rating aimed at, d = monthly average / (objective / 12) x 100.
    const auto alvo = [&](const Chave& k, int indice) -> double {
        const auto& [ano, tipo, chave] = k;
        const bool atual = ano == hoje.year();
        if (tipo == QLatin1String("D"))
            return chave == QLatin1String("SE") ? (atual ? 130 : 95) : (atual ? 80 : 50);
        if (tipo == QLatin1String("I")) {
            if (chave == QLatin1String("101"))
                return atual ? 95 : 120;
            if (chave == QLatin1String("102"))
                return atual ? 50 : 75;
            if (chave == QLatin1String("111"))
                return atual ? 0 : 110; // 0: no row
            return 85;
        }
        const double faixas[] = {130, 80, 95, 50};
        return faixas[indice % 4];
    };
    int indice = 0;
    for (const auto& [k, c] : contagens) {
        const double d = alvo(k, indice++);
        if (d <= 0 || c.ultimoMes <= 0)
            continue;
        const double media = double(c.propostas) / c.ultimoMes;
        const int objetivo = std::max(1, static_cast<int>(std::lround(1200.0 * media / d)));
        const auto& [ano, tipo, chave] = k;
        apoio::insere(db, QStringLiteral("OBJETIVO_VENDAS"),
                      {{QStringLiteral("ANO"), ano},
                       {QStringLiteral("TIPO"), tipo},
                       {QStringLiteral("CLASSE"), chave},
                       {QStringLiteral("QTD_PROPOSTAS"), objetivo}});
    }
}

} // namespace vortiga::demo
