#include "session/Relogio.h"

#include <atomic>
#include <limits>

namespace vortiga::relogio {

namespace {

// The Julian day fixed by fixaHoje(), or kLivre for the computer's date. Read from any thread.
constexpr qint64 kLivre = std::numeric_limits<qint64>::min();
std::atomic<qint64> diaFixo{kLivre};

} // namespace

QDate hoje()
{
    const qint64 dia = diaFixo.load(std::memory_order_relaxed);
    return dia == kLivre ? QDate::currentDate() : QDate::fromJulianDay(dia);
}

QDateTime agora()
{
    const QDateTime agora = QDateTime::currentDateTime();
    const qint64 dia = diaFixo.load(std::memory_order_relaxed);
    return dia == kLivre ? agora : QDateTime(QDate::fromJulianDay(dia), agora.time());
}

void fixaHoje(const QDate& data)
{
    diaFixo.store(data.isValid() ? data.toJulianDay() : kLivre, std::memory_order_relaxed);
}

} // namespace vortiga::relogio
