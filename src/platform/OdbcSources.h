#pragma once

#include <QString>

namespace kv {

// The ODBC data sources the workstation's ODBC manager knows (the user's
// odbc.ini and the system's, as unixODBC reads them; ODBCINI and ODBCSYSINI
// point elsewhere).
class OdbcSources {
public:
    // Whether a data source of this name is registered, without regard to case.
    static bool registered(const QString& name);
};

}  // namespace kv
