// Demo rows of the management reports (version 17): group "Plano". The monthly sales plans of the
// south-east coordinators 101 and 102 for last year and this one: value of orders (thousands of
// US$), pumps, visits planned and made, and the planned yield of the proposals. This year, 101 has
// no row for March and 102 a row of zeros for February.
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "session/Relogio.h"

#include <QDate>

namespace vortiga::demo {

using namespace db;

void relatoriosDemoPlano(const QSqlDatabase& db)
{
    const int ano = relogio::hoje().year();
    const char* const coordenadores[] = {"101", "102"};
    for (int c = 0; c < 2; ++c) {
        const QString cod = QString::fromLatin1(coordenadores[c]);
        for (int a = ano - 1; a <= ano; ++a)
            for (int mes = 1; mes <= 12; ++mes) {
                const bool atual = a == ano;
                if (atual && c == 0 && mes == 3)
                    continue;
                const bool zeros = atual && c == 1 && mes == 2;
                const int base = (mes * 7 + c * 5 + (atual ? 3 : 0)) % 9;
                apoio::insere(db, QStringLiteral("PLANO_VENDAS"),
                              {{QStringLiteral("COD_COORDENADOR"), cod},
                               {QStringLiteral("ANO"), a},
                               {QStringLiteral("MES"), mes},
                               {QStringLiteral("VALOR_PEDIDOS_PREV"), zeros ? 0.0 : 20.0 + 7.5 * base},
                               {QStringLiteral("QTD_BOMBAS_PREV"), zeros ? 0 : 2 + base % 4},
                               {QStringLiteral("QTD_VISITAS_PREV"), zeros ? 0 : 6 + base % 5},
                               {QStringLiteral("QTD_VISITAS_REAL"), zeros ? 0 : 4 + (base * 3) % 7},
                               {QStringLiteral("REND_PROP_PREV"), zeros ? 0 : 30 + 5 * (base % 6)}});
            }
    }
}

} // namespace vortiga::demo
