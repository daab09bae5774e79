#pragma once
// The rows a new database is created with beyond its schema: the demo catalogue, the demo
// proposals, the users, the sales staff and the objectives. The schema steps write them at their
// point through cargaDemo() (db/CargaInicial.h); each group is defined beside its data.
#include "db/CargaInicial.h"
#include "db/Schema.h"

#include <QSqlDatabase>

namespace vortiga::demo {

// The rows of the program's schema steps; give it to atualizaBanco (OpcoesCarga::carga).
const db::CargaInicial& cargaDemo();

// The options of a new or older database with these rows.
db::OpcoesCarga opcoesCarga();

// Version 12 (data sheets): demo values of the construction columns and the materials of the
// catalogue (every database), the demo proposals with typed lines (a new database only).
void folhasConstrutivosDemo(QSqlDatabase& db, const db::OpcoesCarga& opcoes);
void folhasMateriaisDemo(QSqlDatabase& db, const db::OpcoesCarga& opcoes);
void folhasPropostasDemo(QSqlDatabase& db, const db::OpcoesCarga& opcoes);

// Version 13 (documents): demo construction and motor values of the catalogue (every database),
// the demo proposals of the documents (a new database only).
void documentosCatalogoDemo(QSqlDatabase& db, const db::OpcoesCarga& opcoes);
void documentosPropostasDemo(QSqlDatabase& db, const db::OpcoesCarga& opcoes);

// Version 14: the demo proposal of the complete proposal.
void propostaCompletaDemo(const QSqlDatabase& db);

// The demo groups of version 15 (manual proposal lines).
void manualDemoHorizontal(const QSqlDatabase& db);  // motors, couplings, bases, seal plan codes
void manualDemoSubmersivel(const QSqlDatabase& db); // drainage and submersible series offered
void manualDemoMotorDiesel(const QSqlDatabase& db); // engine-driven series and engines
void manualDemoValvula(const QSqlDatabase& db);     // the valve series
void manualDemoProposta(const QSqlDatabase& db);    // the open proposal of free items

// The demo groups of version 16 (sales office).
void vendasDemoEquipe(const QSqlDatabase& db);         // divisions of this and last year, the staff
void vendasDemoUsuarios(const QSqlDatabase& db, const db::OpcoesCarga& opcoes); // users of every role
void vendasDemoSobressalentes(const QSqlDatabase& db); // parts catalogue and their items
void vendasDemoItens(const QSqlDatabase& db);          // "VÁRIOS" entries, proposals with manual items
void vendasDemoStatus(const QSqlDatabase& db);         // a proposal in every status
void vendasDemoCompleta(const QSqlDatabase& db);       // an issued proposal with rows in all fifteen tables

// The demo groups of version 17 (management reports).
void relatoriosDemoPropostas(const QSqlDatabase& db); // thirteen months and more of proposals, both divisions
void relatoriosDemoObjetivos(const QSqlDatabase& db); // yearly objectives (objetivo_vendas)
void relatoriosDemoPlano(const QSqlDatabase& db);     // monthly sales plans (plano_vendas)

// Version 18: the proposals of the usage statistics, and the objectives worked out again with them.
void trocaDemo(const QSqlDatabase& db);

// The figures of the demo's vertical lines of the selection (TIPO_SELECAO "A") as the selected-pump
// form saves them for their duty: the selection run again on the demo catalogue, its size's head,
// losses, NPSH, efficiency, powers, impeller and column. Throws db::DbError when a line's size is not
// accepted for its duty.
void verticaisDaSelecaoDemo(const QSqlDatabase& db);

// The duty of the demo's horizontal lines of the selection (TIPO_SELECAO "A") written without one:
// the duty their size and speed were chosen for, clean water at 25 °C, typed in the proposal's
// standard (their figures are then linhasDaSelecaoDemo's).
void horizontaisDaSelecaoDemo(const QSqlDatabase& db);

// The figures of the demo's horizontal, submersible, borehole and slurry lines of the selection
// (TIPO_SELECAO "A") as the selected-pump form saves them for the duty each line holds: the
// selection run again on the demo catalogue, its size's NPSH, efficiency, powers (a borehole size's
// at the end of its curve), shut-off head and minimum flow (propostas::figurasLinha), and its impeller
// on the family row. Throws db::DbError when a line's size is not accepted for its duty.
void linhasDaSelecaoDemo(const QSqlDatabase& db);

// The motor of the demo's borehole lines of the selection as their page gives it and saves it: a
// line whose motor row names no catalogue motor, or one below the least power its motor must carry
// (its power at the end of the curve), takes motorDaPagina (DemoPropostas.h), saved by the page's
// save. Throws db::DbError when the page offers no motor the catalogue has.
void submersasDaSelecaoDemo(const QSqlDatabase& db);
// The maker's motor of every demo horizontal line: the one the horizontal page chooses for the
// motor's data (maker, power, protection, frame, voltage, insulation, mounting) at the line's
// synchronous speed, with its code, weight and price from the catalogue, as the page's save writes
// its row; the row keeps its quantity, factor and discount.
void motoresHorizontaisDemo(const QSqlDatabase& db);
// The base, the maker's coupling and its guard of every demo line of the horizontal, vertical and
// slurry pages: those its page chooses for its motor and pump, with their codes, CA attributes and
// prices from the catalogue (a base the catalogue has none for keeps the price typed on the sheet
// and holds no code), as the page's save writes them; each row keeps its quantity, factor, discount
// and description, and the line's price is what the build-up sheet writes for its rows.
void acoplamentosDemo(const QSqlDatabase& db);

} // namespace vortiga::demo
