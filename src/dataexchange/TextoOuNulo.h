#pragma once

#include <QString>
#include <QVariant>

namespace kv::dataexchange {

// An imported text as a column takes it: a blank one as no value.
inline QVariant textoOuNulo(const QString& t)
{
    return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

}  // namespace kv::dataexchange
