#pragma once

#include <QDate>
#include <QString>

namespace kv::finance_collection {

// The font of the boleto and invoice pages and of the collection's reports.
inline const QString kArial = QStringLiteral("Arial");

// A date as the printed pages show it (dd/MM/yyyy), blank for none.
inline QString dataImpressa(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace kv::finance_collection
