#pragma once

#include <QDate>
#include <QString>

namespace kv::finance::payables {

// How the payables' windows and papers write a date.
inline const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// A date as the printed papers show it; blank when there is none.
inline QString dataImpressa(const QDate& d)
{
    return d.isValid() ? d.toString(kFormatoData) : QString();
}

}  // namespace kv::finance::payables
