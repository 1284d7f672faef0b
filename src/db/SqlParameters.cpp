#include "db/SqlParameters.h"

#include <QHash>

namespace kv::db {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

ParsedSql parseText(const QString& sql)
{
    ParsedSql out;
    out.positional.reserve(sql.size());
    const int n = sql.size();
    int i = 0;
    int pieceStart = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == '\'' || c == '"') {
            // Doubled quotes inside simply close and reopen the literal.
            const int end = sql.indexOf(c, i + 1);
            const int stop = end < 0 ? n : end + 1;
            out.positional += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            const int end = sql.indexOf('\n', i);
            const int stop = end < 0 ? n : end;
            out.positional += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            const int stop = end < 0 ? n : end + 2;
            out.positional += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == ':' && i + 1 < n && isNameChar(sql[i + 1])) {
            int j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            out.names << sql.mid(i + 1, j - i - 1);
            out.pieces << out.positional.mid(pieceStart);
            out.positional += '?';
            pieceStart = out.positional.size();
            i = j;
        } else {
            out.positional += c;
            ++i;
        }
    }
    out.pieces << out.positional.mid(pieceStart);
    return out;
}

}  // namespace

ParsedSql parseParameters(const QString& sql)
{
    // A run that asks the same statements for every line of a file (a bank
    // return, an import) would read each text again character by character:
    // the texts seen last are kept, per thread, with what they gave.
    thread_local QHash<QString, ParsedSql> parsed;
    if (const auto it = parsed.constFind(sql); it != parsed.cend())
        return *it;
    ParsedSql out = parseText(sql);
    if (parsed.size() >= 256)
        parsed.clear();
    parsed.insert(sql, out);
    return out;
}

QStringList parameterNames(const QString& sql)
{
    QStringList distinct;
    for (const QString& name : parseParameters(sql).names) {
        if (!distinct.contains(name, Qt::CaseInsensitive))
            distinct << name;
    }
    return distinct;
}

}  // namespace kv::db
