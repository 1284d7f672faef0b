#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace kv::sales {

// The caption of the service order forms' messages.
inline const QString kCaption = QStringLiteral("KvMarlo");

// The day of a stored date and time as the forms show it ("dd/MM/yyyy"), blank
// for null.
inline QString textoData(const QVariant& v)
{
    return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace kv::sales
