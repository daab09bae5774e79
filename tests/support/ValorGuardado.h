#pragma once
// A value read from the database as text, for the tests that compare stored rows: alike on both
// databases and to the last digit.
#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace vortiga::teste {

// NULL apart, dates in ISO (a date read as a date and time by its date), numbers with every digit.
inline QString comoTexto(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("<NULL>");
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 17);
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return v.toDateTime().date().toString(Qt::ISODate);
    default:
        return v.toString();
    }
}

} // namespace vortiga::teste
