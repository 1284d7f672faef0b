/*
 * Points unixODBC at a private temporary folder for the object's lifetime, through two environment
 * variables. The constructor saves the old values and writes the driver list; add() and
 * addBroken() each compose a section that write() puts in odbc.ini; the destructor puts the saved
 * values back.
 */
#include "support/OdbcTestSources.h"

#include <QDir>
#include <QFile>

namespace kv::test {

OdbcTestSources::OdbcTestSources() : oldSys_(qgetenv("ODBCSYSINI")), oldIni_(qgetenv("ODBCINI"))
{
    QFile drivers(QDir(dir_.path()).filePath(QStringLiteral("odbcinst.ini")));
    if (drivers.open(QIODevice::WriteOnly))
        drivers.write("[SQLite3]\nDriver=libsqlite3odbc.so\n");
    qputenv("ODBCSYSINI", dir_.path().toLocal8Bit());
    qputenv("ODBCINI", QDir(dir_.path()).filePath(QStringLiteral("odbc.ini")).toLocal8Bit());
}

OdbcTestSources::~OdbcTestSources()
{
    qputenv("ODBCSYSINI", oldSys_);
    qputenv("ODBCINI", oldIni_);
}

void OdbcTestSources::add(const QString& name)
{
    // The two-argument arg() substitutes both in one pass, so a %2 inside the name is left alone.
    write(QStringLiteral("[%1]\nDriver=SQLite3\nDatabase=%2\n")
              .arg(name, QDir(dir_.path()).filePath(name + QStringLiteral(".db"))));
}

void OdbcTestSources::addBroken(const QString& name)
{
    write(QStringLiteral("[%1]\nDriver=%2\n").arg(name, QDir(dir_.path()).filePath(QStringLiteral("nodriver.so"))));
}

void OdbcTestSources::write(const QString& text)
{
    // The whole text is kept and rewritten each time, so a second source does not erase the first.
    ini_ += text;
    QFile sources(QDir(dir_.path()).filePath(QStringLiteral("odbc.ini")));
    if (sources.open(QIODevice::WriteOnly | QIODevice::Truncate))
        sources.write(ini_.toLocal8Bit());
}

}  // namespace kv::test
