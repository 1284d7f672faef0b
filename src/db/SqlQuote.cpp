/*
 * Doubles each apostrophe, then adds the outer quotes: O'Neil becomes 'O''Neil'.
 */
#include "db/SqlQuote.h"

namespace kv::db {

QString quoteLiteral(const QString& text)
{
    QString inner = text;
    inner.replace('\'', QLatin1String("''"));
    return '\'' + inner + '\'';
}

}  // namespace kv::db
