#pragma once

#include "db/DatabaseError.h"
#include "db/ServerFailure.h"

namespace kv::db {

// The DatabaseError of a statement refused because another workstation holds
// or changed the row, a lock was waited on too long, or the server cannot be
// reached: message() is the data layer's own sentence (failureMessage), never
// the engine's text, and failure() says which. Caught as DatabaseError by
// every form, so it shows after the form's fixed sentence like any other.
class ServerFailureError : public DatabaseError {
public:
    ServerFailureError(ServerFailure failure, const QString& sql = {})
        : DatabaseError(failureMessage(failure), sql), failure_(failure)
    {
    }
    ServerFailure failure() const { return failure_; }

private:
    ServerFailure failure_;
};

// The error to throw for a refused statement: a ServerFailureError for the
// three kinds above, else a DatabaseError with the engine's text.
// `engineCode` is the engine's SQLCODE, kept on the DatabaseError.
[[noreturn]] void throwRefusal(const QString& engineText, const QString& sql, ServerFailure kind,
                               int engineCode = 0);

}  // namespace kv::db
