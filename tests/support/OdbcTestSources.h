#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace kv::test {

// An ODBC configuration of the test's own: ODBCSYSINI and ODBCINI point at a
// temporary folder whose odbcinst.ini knows the SQLite ODBC driver, and
// data sources registered there are seen by unixODBC as the workstation's.
// The previous settings come back when it goes.
class OdbcTestSources {
public:
    OdbcTestSources();
    ~OdbcTestSources();
    OdbcTestSources(const OdbcTestSources&) = delete;
    OdbcTestSources& operator=(const OdbcTestSources&) = delete;

    // Registers a data source over an SQLite file of that name in the folder
    // (created on first connection).
    void add(const QString& name);
    // Registers a data source whose driver is not installed: it is listed but
    // cannot be opened.
    void addBroken(const QString& name);
    QString folder() const { return dir_.path(); }

private:
    void write(const QString& text);

    QTemporaryDir dir_;
    QByteArray oldSys_;
    QByteArray oldIni_;
    QString ini_;
};

}  // namespace kv::test
