/*
 * Recognises the engine's busy and locked answers by their opening words and cuts
 * semicolon-separated field lists into names.
 */
#include "platform/ParadoxTypes.h"

namespace kv::paradox {

bool isBusyOrLocked(const QString& message)
{
    // Upper-casing lets "Table is busy." match in whatever case it comes.
    const QString upper = message.trimmed().toUpper();
    return upper.startsWith("TABLE IS BUSY") || upper.startsWith("FILE IS BUSY") ||
           upper.startsWith("FILE IS LOCKED");
}

QStringList splitFieldList(const QString& fields)
{
    QStringList out;
    for (const QString& part : fields.split(';')) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            out.append(name);
    }
    return out;
}

}  // namespace kv::paradox
