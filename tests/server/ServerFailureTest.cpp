/*
 * Checks the functions that sort an engine error into a kind, turn the kind into the user's
 * sentence, and tell from a statement's text whether its wait on a row lock is bounded. They work
 * on text alone, so no connection is opened. The cases sit in tables, and each check prints its
 * input, which shows the failing row.
 */
#include "db/LockWait.h"
#include "db/ServerFailure.h"

#include <gtest/gtest.h>

namespace kv::db {
namespace {

// The engine's texts as the driver hands them over (several status lines).
TEST(ServerFailureTest, TheEnginesTextsOfConflictsLocksAndLostConnectionsAreKnown)
{
    // No single word settles the kind: "deadlock" comes first in one conflict and last in the
    // other, and the lock time-out names a concurrent transaction just as the first conflict does.
    const struct {
        const char* text;
        ServerFailure kind;
    } cases[] = {
        {"deadlock\nupdate conflicts with concurrent update\nconcurrent transaction number is 52",
         ServerFailure::Conflict},
        {"lock conflict on no wait transaction\ndeadlock", ServerFailure::Conflict},
        {"lock time-out on wait transaction\nconcurrent transaction number is 9", ServerFailure::LockTimeout},
        {"Error writing data to the connection.\nsend_packet/send", ServerFailure::ConnectionLost},
        {"Error reading data from the connection.", ServerFailure::ConnectionLost},
        {"connection shutdown", ServerFailure::ConnectionLost},
        {"Unable to complete network request to host \"127.0.0.1\".\nFailed to establish a connection.",
         ServerFailure::ConnectionLost},
        {"violation of PRIMARY or UNIQUE KEY constraint \"PK_CLIENTES\" on table \"CLIENTES\"",
         ServerFailure::Other},
        {"Your user name and password are not defined.", ServerFailure::Other},
        {"arithmetic exception, numeric overflow, or string truncation", ServerFailure::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyServerText(QString::fromUtf8(c.text)), c.kind) << c.text;
}

TEST(ServerFailureTest, EachKnownKindHasItsOwnPortugueseSentenceAndOtherKeepsTheServersText)
{
    const QString conflict = failureMessage(ServerFailure::Conflict);
    EXPECT_TRUE(conflict.contains(QString::fromUtf8("outro usuário")));
    EXPECT_TRUE(conflict.contains("os dados digitados foram mantidos"));
    EXPECT_NE(failureMessage(ServerFailure::LockTimeout), conflict);
    EXPECT_TRUE(failureMessage(ServerFailure::ConnectionLost).contains(QString::fromUtf8("conexão")));
    // Other has no sentence, and that empty result goes with userMessage giving back the server's
    // text. For Conflict the raw "deadlock" is dropped in favour of the sentence.
    EXPECT_TRUE(failureMessage(ServerFailure::Other).isEmpty());
    EXPECT_EQ(userMessage(ServerFailure::Other, "texto do servidor"), "texto do servidor");
    EXPECT_EQ(userMessage(ServerFailure::Conflict, "deadlock"), conflict);
}

TEST(ServerFailureTest, OnlyStatementsThatCanWaitOnARowLockAreBounded)
{
    // The verb counts in upper or lower case, after leading spaces, tabs or line breaks, and as a
    // whole word: "update(" is bounded, UPDATED_ROWS is not. A select is bounded through WITH
    // LOCK, while 'WITH LOCKS' or 'DELETE' inside a quoted value changes nothing.
    const struct {
        const char* sql;
        bool bounded;
    } cases[] = {
        {"UPDATE CLIENTES SET CL_RAZAO = :R WHERE CFCODIGO = :K", true},
        {"  insert into PRODUTOS (PR_REGISTRO) values (:R)", true},
        {"delete from CLI_OBS where CFCODIGO = :K", true},
        {"MERGE INTO T USING S ON T.ID = S.ID WHEN MATCHED THEN UPDATE SET V = S.V", true},
        {"SELECT RDB$RECORD_VERSION FROM CLIENTES WHERE CFCODIGO = :K WITH LOCK", true},
        {"select * from CLIENTES where CL_RAZAO = 'WITH LOCKS'", false},
        {"select * from CLIENTES", false},
        {"EXECUTE PROCEDURE SP_FECHAMENTO_MENSAL", false},
        {"CREATE TABLE X (A INTEGER)", false},
        {"\n\tUpdate\nCLIENTES set CL_STATUS = 'A'", true},
        {"UPDATE", true},
        {"update(", true},
        {"UPDATED_ROWS", false},
        {"INSERTS", false},
        {"DELETE_LOG", false},
        {"select 1 from RDB$DATABASE where 'DELETE' = ''", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(canWaitOnRowLocks(QString::fromUtf8(c.sql)), c.bounded) << c.sql;
}

}  // namespace
}  // namespace kv::db
