/*
 * Joins the messages of a status vector with line breaks; fb_interpret advances `p` until none is
 * left.
 */
#include "db/FirebirdStatus.h"

namespace kv::db {

QString interpretStatus(const ISC_STATUS* status)
{
    QString text;
    char buffer[1024];
    const ISC_STATUS* p = status;
    while (fb_interpret(buffer, sizeof buffer, &p)) {
        if (!text.isEmpty())
            text += '\n';
        text += QString::fromLocal8Bit(buffer);
    }
    return text;
}

}  // namespace kv::db
