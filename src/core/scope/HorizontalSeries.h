#pragma once
// The series the horizontal scope treats apart, named once for its load and its save.
#include <QString>

namespace vortiga::escopo {

inline const QString kOxragolt = QStringLiteral("OXRAGOLT");
inline const QString kTorvegolt = QStringLiteral("TORVEGOLT");

// The package series ("TORVEGOLT", "TORVEGOLT FENDRIX", ...), compared as stored.
inline bool serieTorvegolt(const QString& modelo) { return modelo.startsWith(kTorvegolt); }

} // namespace vortiga::escopo
