/*
 * Turns the text of a refused statement into one of four failure kinds, and the kind into a
 * Portuguese sentence or the server's own text. The text and code are read from the driver error
 * with engineText and engineCode, the text goes through classifyServerText, and throwRefusal picks
 * the exception type from the result. No state changes between calls, since the phrase lists are
 * constant.
 */
#include "db/ServerFailure.h"

#include "db/ServerFailureError.h"

#include <QSqlError>
#include <QStringList>

namespace kv::db {

ServerFailure classifyServerText(const QString& text)
{
    // The engine's own phrases (its message file is English whatever the
    // client's language); the status vector puts each on its own line.
    static const QStringList conflicts{
        QStringLiteral("update conflicts with concurrent update"),
        QStringLiteral("deadlock"),
        QStringLiteral("lock conflict on no wait transaction"),
        QStringLiteral("concurrent transaction number is"),
    };
    static const QStringList timeouts{
        QStringLiteral("lock time-out on wait transaction"),
    };
    static const QStringList lost{
        QStringLiteral("Error writing data to the connection"),
        QStringLiteral("Error reading data from the connection"),
        QStringLiteral("connection shutdown"),
        QStringLiteral("Connection lost to database"),
        QStringLiteral("Unable to complete network request to host"),
        QStringLiteral("connection lost"),
    };
    const auto any = [&text](const QStringList& phrases) {
        for (const QString& p : phrases) {
            if (text.contains(p, Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
    // The order decides when a text matches several lists: one holding both "lock time-out on wait
    // transaction" and "deadlock" gives LockTimeout, and a lost connection wins over either.
    if (any(lost))
        return ServerFailure::ConnectionLost;
    if (any(timeouts))
        return ServerFailure::LockTimeout;
    if (any(conflicts))
        return ServerFailure::Conflict;
    return ServerFailure::Other;
}

QString failureMessage(ServerFailure kind)
{
    switch (kind) {
    case ServerFailure::Conflict:
        return QStringLiteral("Este registro foi alterado ou está sendo alterado por outro usuário. "
                              "Nada foi gravado e os dados digitados foram mantidos: "
                              "atualize o registro e grave novamente.");
    case ServerFailure::LockTimeout:
        return QStringLiteral("Este registro está bloqueado por outro usuário e o tempo de espera se esgotou. "
                              "Nada foi gravado e os dados digitados foram mantidos: tente gravar novamente.");
    case ServerFailure::ConnectionLost:
        return QStringLiteral("A conexão com o servidor do banco de dados foi perdida. "
                              "Nada foi gravado; a próxima operação tentará conectar de novo.");
    // Other has no sentence, so it leaves the switch for the empty string below; userMessage tests
    // the kind first and never shows that.
    case ServerFailure::Other:
        break;
    }
    return {};
}

QString userMessage(ServerFailure kind, const QString& text)
{
    return kind == ServerFailure::Other ? text : failureMessage(kind);
}

int engineCode(const QSqlError& error)
{
    bool ok = false;
    // The native code is a string: "-802" gives -802, while an empty or non-numeric one fails to
    // parse and gives 0.
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code : 0;
}

QString engineText(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

void throwRefusal(const QString& text, const QString& sql, ServerFailure kind, int engineCode)
{
    // The server's text and code travel only with Other; the known kinds keep just the SQL.
    if (kind == ServerFailure::Other)
        throw DatabaseError(text, sql, engineCode);
    throw ServerFailureError(kind, sql);
}

}  // namespace kv::db
