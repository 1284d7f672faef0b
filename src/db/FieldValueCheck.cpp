/*
 * Refuses text that its column cannot hold, checking the characters first and the length second,
 * and throws at the first problem found.
 */
#include "db/FieldValueCheck.h"

#include "platform/Win1252.h"

namespace kv::db {

void checkStorable(const FieldDef& def, const QVariant& value)
{
    if (!def.isText() || value.isNull())
        return;
    const QString text = value.toString();
    // A character outside Windows-1252 would be stored as '?', or refused.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        // A character passes if it survives encoding and decoding: one replaced by '?' comes back
        // different, while a real '?' comes back equal. Surrogate pairs are caught first so that
        // the message shows the whole character.
        if (pair || win1252::decodeChar(win1252::encodeChar(c)) != c) {
            const QString shown = pair ? text.mid(i, 2) : QString(c);
            throw FieldValueError(def.name, QStringLiteral("O campo %1 tem um caractere que não pode ser gravado: \"%2\".")
                                                .arg(def.name, shown));
        }
    }
    // Pairs were refused above, so size() counts whole characters here. A size of 0 sets no limit.
    if (def.size > 0 && text.size() > def.size)
        throw FieldValueError(def.name, QStringLiteral("O campo %1 aceita no máximo %2 caracteres, e o texto tem %3.")
                                            .arg(def.name)
                                            .arg(def.size)
                                            .arg(text.size()));
}

}  // namespace kv::db
