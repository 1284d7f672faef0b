/*
 * Keeps only ASCII digits, so "12.3-4" gives "1234" and other scripts' digits go.
 */
#include "nfe/NfeText.h"

namespace kv::nfe {

QString somenteDigitos(const QString& texto)
{
    QString d;
    d.reserve(texto.size());
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d.append(c);
    return d;
}

}  // namespace kv::nfe
