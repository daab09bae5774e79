// Placeholder until the price sheet is written.
#include "scope/AbrePrecos.h"

#include <QWidget>

namespace vortiga::escopo {

QWidget* abrePrecos(const QString&, const QString&) { return nullptr; }

} // namespace vortiga::escopo
