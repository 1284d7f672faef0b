#pragma once

#include <ibase.h>

namespace kv::db {

// The parameter block of the layer's read transactions: read only (a write
// in them is refused by the engine), read committed with record versions
// (every commit of the others is seen, none waited for), no wait.
inline constexpr char kReadTransactionParameters[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                                      isc_tpb_rec_version, isc_tpb_nowait};

}  // namespace kv::db
