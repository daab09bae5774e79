// Placeholder forms until the tests programme and the drawings list are written.
#include "scope/Companheiros.h"

namespace vortiga::escopo {

TfPCQAX::TfPCQAX(QWidget* pai) : QWidget(pai) { setObjectName(QStringLiteral("fPCQAX")); }
TfPCQAX::~TfPCQAX() = default;
TfDesenhosa::TfDesenhosa(QWidget* pai) : QWidget(pai) { setObjectName(QStringLiteral("fDesenhosa")); }
TfDesenhosa::~TfDesenhosa() = default;

} // namespace vortiga::escopo
