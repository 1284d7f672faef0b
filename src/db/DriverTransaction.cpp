#include "db/DriverTransaction.h"

#include <cstdarg>
#include <vector>

namespace kv::db {

namespace {

struct Capture {
    int depth = 0;
    isc_tr_handle handle = 0;
};

thread_local Capture captureState;

// One database of a transaction as isc_start_multiple takes it.
struct TransactionDatabase {
    isc_db_handle* database;
    int parametersLength;
    const ISC_SCHAR* parameters;
};

}  // namespace

DriverTransactionCapture::DriverTransactionCapture()
{
    if (captureState.depth++ == 0)
        captureState.handle = 0;
}

DriverTransactionCapture::~DriverTransactionCapture()
{
    if (--captureState.depth == 0)
        captureState.handle = 0;
}

isc_tr_handle DriverTransactionCapture::handle() const
{
    return captureState.handle;
}

}  // namespace kv::db

// The client library's entry point, passed on to isc_start_multiple with the
// same databases and parameters (the variable arguments are, per database,
// its handle's address, the parameters' length as an int, and the parameters).
extern "C" ISC_STATUS ISC_EXPORT_VARARG isc_start_transaction(ISC_STATUS* status, isc_tr_handle* transaction,
                                                              short count, ...)
{
    std::vector<kv::db::TransactionDatabase> databases(count > 0 ? size_t(count) : 0);
    va_list arguments;
    va_start(arguments, count);
    for (kv::db::TransactionDatabase& d : databases) {
        d.database = va_arg(arguments, isc_db_handle*);
        d.parametersLength = va_arg(arguments, int);
        d.parameters = va_arg(arguments, const ISC_SCHAR*);
    }
    va_end(arguments);
    const ISC_STATUS result = isc_start_multiple(status, transaction, count, databases.data());
    if (result == 0 && kv::db::captureState.depth > 0 && transaction)
        kv::db::captureState.handle = *transaction;
    return result;
}
