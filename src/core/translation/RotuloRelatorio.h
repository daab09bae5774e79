#pragma once
// A fixed text of a printed report. Reports own their labels as QObject children, so that the
// translation routines can walk them in creation order.
#include <QObject>
#include <QSqlDatabase>
#include <QString>

namespace vortiga {

class RotuloRelatorio : public QObject {
    Q_OBJECT
public:
    explicit RotuloRelatorio(QObject* dono, const QString& nome = {}, const QString& legenda = {})
        : QObject(dono), legenda(legenda) { setObjectName(nome); }
    QString legenda;
};

// Translates the caption of every report label owned by `relatorio` into `idioma`.
void Traduz_Relatorio(QObject* relatorio, const QSqlDatabase& db, quint8 idioma);

// Frees every report label of `relatorio` whose name begins with "Trad" (case-sensitive).
void Remove_Trad(QObject* relatorio);

} // namespace vortiga
