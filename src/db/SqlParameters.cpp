#include "db/SqlParameters.h"

namespace kv::db {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

}  // namespace

ParsedSql parseParameters(const QString& sql)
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
