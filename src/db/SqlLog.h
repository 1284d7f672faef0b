#pragma once

#include <QString>

namespace kv::db {

// The SQL monitor of a connection: while enabled, the text of every statement
// that the data access layer runs on that connection is appended to a file
// (Windows-1252, one statement per line block, CRLF) and flushed at once.
// Only the text with its :params is written, never the bound values. With a
// size limit, a file that has reached it is renamed to "<name>.old.<ext>"
// (replacing an older one) before the next statement is written.
class SqlLog {
public:
    static void enable(const QString& connectionName, const QString& filePath, qint64 limitBytes = 0);
    static void disable(const QString& connectionName);
    static bool isEnabled(const QString& connectionName);

    // Called by the layer's single execution path (see Statement.h).
    static void write(const QString& connectionName, const QString& sql);

    // The monitor of a connection off for the object's life, then back as it
    // was (its file and limit), however the scope is left.
    class Off {
    public:
        explicit Off(const QString& connectionName);
        ~Off();
        Off(const Off&) = delete;
        Off& operator=(const Off&) = delete;

    private:
        QString connectionName_;
        QString path_;
        qint64 limit_ = 0;
        bool wasEnabled_ = false;
    };
};

}  // namespace kv::db
