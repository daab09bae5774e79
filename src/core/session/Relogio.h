#pragma once
// The one clock of the program: every date it writes or shows as today's (proposal and line
// dates, the demo rows, document dates, default fields) is read here.
#include <QDate>
#include <QDateTime>

namespace vortiga::relogio {

// Today's date: the computer's, or the date fixed by fixaHoje().
QDate hoje();

// The moment printed on pages: the computer's clock, on hoje()'s date.
QDateTime agora();

// Fixes the date hoje() answers for the rest of the process, so that a run that crosses midnight
// dates everything by one day (the test programs fix it when they start). An invalid date gives
// the computer's date back.
void fixaHoje(const QDate& data);

} // namespace vortiga::relogio
