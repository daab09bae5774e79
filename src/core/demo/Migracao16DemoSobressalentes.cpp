// Demo rows of the sales office (version 16): the spare-parts catalogue. Part designations (ZN)
// and, for two sizes of the demo series "WQB-ETA", which parts each has in which two materials
// (SOBRESSALENTES_APLICACAO), every part and material an item of the accessory catalogue with its
// three prices.
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"

#include <cmath>
#include <vector>

namespace vortiga::demo {

using namespace db;

namespace {

struct Peca {
    const char *codigo, *descricao;
    const char *material[2];
    double peso;
    double preco[2]; // local currency, in the two materials
};

// Prices of the smaller size; the larger one costs 35 % more.
constexpr Peca kPecas[] = {
    {"ZN0101", "ROTOR", {"FERRO FUNDIDO", "AÇO INOX 316"}, 9.5, {1480.00, 3960.00}},
    {"ZN0201", "ANEL DE DESGASTE DO CORPO", {"BRONZE", "AÇO INOX 316"}, 0.8, {215.00, 380.00}},
    {"ZN0202", "ANEL DE DESGASTE DO ROTOR", {"BRONZE", "AÇO INOX 316"}, 0.6, {190.00, 340.00}},
    {"ZN0301", "EIXO", {"AÇO SAE 1045", "AÇO INOX 420"}, 4.2, {760.00, 1320.00}},
    {"ZN0302", "LUVA PROTETORA DO EIXO", {"AÇO INOX 420", "AÇO INOX 316"}, 0.7, {285.00, 410.00}},
    {"ZN0401", "JOGO DE GAXETAS", {"GRAFITE", "PTFE"}, 0.3, {95.00, 160.00}},
    {"ZN0501", "JOGO DE ROLAMENTOS", {"AÇO CROMO", "AÇO CROMO BLINDADO"}, 1.9, {340.00, 455.00}},
};

struct Tamanho {
    const char *modelo, *tamanho, *prefixo;
    double fator;
};

constexpr Tamanho kTamanhos[] = {
    {"WQB-ETA", "65-200", "SP65200", 1.0},
    {"WQB-ETA", "80-200", "SP80200", 1.35},
};

QString u(const char* texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

void vendasDemoSobressalentes(const QSqlDatabase& db)
{
    for (const Peca& p : kPecas)
        if (!first(db, QStringLiteral("SELECT 1 FROM ZN WHERE CODIGO_ZN = ?"), {u(p.codigo)}))
            exec(db, QStringLiteral("INSERT INTO ZN (CODIGO_ZN, DESCRICAO_PECA) VALUES (?, ?)"),
                 {u(p.codigo), u(p.descricao)});

    std::vector<apoio::NovoItem> itens;
    for (const Tamanho& t : kTamanhos) {
        for (const Peca& p : kPecas) {
            for (int m = 0; m < 2; ++m) {
                // "SP65200-0101A": size, part, material.
                const QString codigo = QStringLiteral("%1-%2%3")
                                           .arg(u(t.prefixo), u(p.codigo).mid(2))
                                           .arg(QLatin1Char(m == 0 ? 'A' : 'B'));
                const double preco = std::round(p.preco[m] * t.fator * 100.0) / 100.0;
                itens.push_back({codigo,
                                 QStringLiteral("%1 %2 %3").arg(u(p.descricao), u(t.tamanho), u(p.material[m])),
                                 std::round(p.peso * t.fator * 100.0) / 100.0, preco});
                if (!first(db,
                           QStringLiteral("SELECT 1 FROM SOBRESSALENTES_APLICACAO WHERE MODELO = ? AND TAMANHO = ? AND "
                                          "CODIGO_ZN = ? AND MATERIAL = ?"),
                           {u(t.modelo), u(t.tamanho), u(p.codigo), u(p.material[m])}))
                    exec(db,
                         QStringLiteral("INSERT INTO SOBRESSALENTES_APLICACAO (MODELO, TAMANHO, CODIGO_ZN, MATERIAL, "
                                        "COD_SYMIX) VALUES (?, ?, ?, ?, ?)"),
                         {u(t.modelo), u(t.tamanho), u(p.codigo), u(p.material[m]), codigo});
            }
        }
    }
    apoio::gravaItens(db, itens);
}

} // namespace vortiga::demo
