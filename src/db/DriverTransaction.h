#pragma once

#include <QString>

#include <ibase.h>

namespace kv::db {

// The engine's handle of the transaction the driver begins for a
// Transaction. The driver keeps it to itself, yet a statement prepared once
// on the attachment may run in any of its transactions if it is given the
// handle: the layer's kept writes need it.
//
// The client library's isc_start_transaction is wrapped by the program's
// own definition (exported from every executable, so the driver's calls
// reach it first); while a capture is alive on the thread, the handle of the
// transaction begun is noted. Outside a capture the wrapper only passes the
// call on. When the driver's call did not come through the wrapper (another
// link order), the capture notes nothing and the layer goes on without it.
class DriverTransactionCapture {
public:
    DriverTransactionCapture();
    ~DriverTransactionCapture();
    DriverTransactionCapture(const DriverTransactionCapture&) = delete;
    DriverTransactionCapture& operator=(const DriverTransactionCapture&) = delete;

    // The handle of the transaction begun while the capture was alive; 0
    // when none was begun, or not through the wrapper.
    isc_tr_handle handle() const;
};

// The driver's handle of the Transaction active on the connection; 0 when
// none is active or its handle was not seen.
isc_tr_handle activeDriverTransaction(const QString& connectionName);

}  // namespace kv::db
