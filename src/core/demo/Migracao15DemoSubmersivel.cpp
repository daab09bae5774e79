// Schema version 15: a group of the manual proposal lines (see db/Migracao15LinhasManuais.cpp).
//
// The submersible series offered to manual lines: the drainage series "TORVEGOLT FENDRIX" (its
// lines open the drainage editor) and "WQB-DRENO". Their sizes, material combinations, construction
// rows and pump item codes are in the demo catalogue already; the motors that fit each size of
// "TORVEGOLT FENDRIX" (standard and explosion-proof, liquids up to 40 °C) are added, with codes the
// submersible motor catalogue holds.
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"

namespace vortiga::demo {

using namespace db;

namespace {

struct MotorFendrix {
    const char* tamanho;
    double cv;
    const char* codigoStd;
    const char* codigoExpl;
};

const MotorFendrix kMotores[] = {
    {"TF-40", 7.5, "MSB020750S40", "MSB020750E40"},
    {"TF-60", 12.5, "MSB021250S40", "MSB021250E40"},
    {"TF-90", 20, "MSB022000S40", "MSB022000E40"},
};

} // namespace

void manualDemoSubmersivel(const QSqlDatabase& db)
{
    const QString fendrix = QStringLiteral("TORVEGOLT FENDRIX");
    exec(db, QStringLiteral("UPDATE MODELO_BOMBAS SET SELECAO_SIMPLIFICADA = 'S' WHERE MODELO IN (?, ?)"),
         {fendrix, QStringLiteral("WQB-DRENO")});

    if (!tableExists(db, QStringLiteral("BOMBA_MOTORSUB")) || !tableExists(db, QStringLiteral("MOTOR_SUBMERSIVEL")))
        return;
    for (const MotorFendrix& m : kMotores) {
        const std::pair<const char*, const char*> tipos[] = {{"S", m.codigoStd}, {"E", m.codigoExpl}};
        for (const auto& [stdExpl, codigo] : tipos) {
            const QString cod = QString::fromLatin1(codigo);
            const bool motorExiste =
                scalar(db, QStringLiteral("SELECT COUNT(*) FROM MOTOR_SUBMERSIVEL WHERE CODIGO_MOTOR = ?"), {cod}).toInt() > 0;
            const bool parExiste =
                scalar(db, QStringLiteral("SELECT COUNT(*) FROM BOMBA_MOTORSUB WHERE MODELO = ? AND TAMANHO = ? AND CODIGO_MOTOR = ?"),
                       {fendrix, QString::fromLatin1(m.tamanho), cod})
                    .toInt() > 0;
            if (!motorExiste || parExiste)
                continue;
            exec(db,
                 QStringLiteral("INSERT INTO BOMBA_MOTORSUB (MODELO, TAMANHO, ROTACAO, POTENCIA_NOMINAL, TEMPERATURA, STD_EXPL, "
                                "CODIGO_MOTOR) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {fendrix, QString::fromLatin1(m.tamanho), 3500, m.cv, 40, QString::fromLatin1(stdExpl), cod});
        }
    }
}

} // namespace vortiga::demo
