#include "db/SqlScript.h"

#include <QRegularExpression>

namespace kv::db {

QStringList splitSqlScript(const QString& script)
{
    QStringList statements;
    QString terminator = ";";
    QString current;
    const int n = script.size();
    int i = 0;

    auto flush = [&]() {
        const QString stmt = current.trimmed();
        current.clear();
        if (stmt.isEmpty())
            return;
        static const QRegularExpression setTerm(R"(^SET\s+TERM\s+(\S+)\s*$)",
                                                QRegularExpression::CaseInsensitiveOption);
        const auto m = setTerm.match(stmt);
        if (m.hasMatch()) {
            terminator = m.captured(1);
            return;
        }
        statements << stmt;
    };

    while (i < n) {
        const QChar c = script[i];
        if (c == '-' && i + 1 < n && script[i + 1] == '-') {
            while (i < n && script[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && script[i + 1] == '*') {
            const int end = script.indexOf("*/", i + 2);
            i = end < 0 ? n : end + 2;
            current += ' ';
            continue;
        }
        if (c == '\'' || c == '"') {
            int j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    if (j + 1 < n && script[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            current += script.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (script.mid(i, terminator.size()) == terminator) {
            // "SET TERM ^ ;" is itself ended by the terminator in force.
            flush();
            i += terminator.size();
            continue;
        }
        current += c;
        ++i;
    }
    flush();
    return statements;
}

}  // namespace kv::db
