#include "db/SqlScript.h"

#include <QRegularExpression>
#include <QStringView>

namespace kv::db {

QStringList splitSqlScript(const QString& script)
{
    QStringList statements;
    QString terminator = ";";
    QString current;
    const QStringView text(script);
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Where the text not yet copied into `current` begins: plain text and
    // quoted texts are copied a run at a time (a schema's scripts are half
    // a megabyte, read at every create).
    qsizetype copiedTo = 0;
    const auto copyUpTo = [&](qsizetype end) {
        current += text.mid(copiedTo, std::min(end, n) - copiedTo);
        copiedTo = end;
    };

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
        const QChar c = text[i];
        if (c == '-' && i + 1 < n && text[i + 1] == '-') {
            copyUpTo(i);
            while (i < n && text[i] != '\n')
                ++i;
            copiedTo = i;
            continue;
        }
        if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            copyUpTo(i);
            const qsizetype end = text.indexOf(u"*/", i + 2);
            i = end < 0 ? n : end + 2;
            current += ' ';
            copiedTo = i;
            continue;
        }
        if (c == '\'' || c == '"') {
            // Copied as it stands, doubled quotes included.
            qsizetype j = i + 1;
            while (j < n) {
                if (text[j] == c) {
                    if (j + 1 < n && text[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j + 1;
            continue;
        }
        if (c == terminator.front() && text.mid(i, terminator.size()) == terminator) {
            // "SET TERM ^ ;" is itself ended by the terminator in force.
            copyUpTo(i);
            flush();
            i += terminator.size();
            copiedTo = i;
            continue;
        }
        ++i;
    }
    copyUpTo(n);
    flush();
    return statements;
}

}  // namespace kv::db
