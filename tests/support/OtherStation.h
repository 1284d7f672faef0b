#pragma once

#include "db/Connection.h"
#include "support/FirebirdTestServer.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace kv::test {

// Another workstation on the test database: its own attachment, which
// changes rows in a transaction it keeps open (holding their locks) until
// release() or its end, when it rolls back.
class OtherStation {
public:
    explicit OtherStation(const QString& databaseFile, const QString& name = QStringLiteral("outra-estacao"))
        : name_(name)
    {
        db::openConnection(name_, testSettings(databaseFile), &error_);
        QSqlDatabase d = db::connection(name_);
        if (d.isOpen())
            d.transaction();
    }
    ~OtherStation()
    {
        release();
        db::closeConnection(name_);
    }
    OtherStation(const OtherStation&) = delete;
    OtherStation& operator=(const OtherStation&) = delete;

    // Runs a write inside the open transaction; false with error() when refused.
    bool hold(const QString& sql)
    {
        QSqlQuery q(db::connection(name_));
        if (q.exec(sql))
            return true;
        error_ = q.lastError().text();
        return false;
    }
    // Commits what it holds (as the other station's action ending well)
    // and goes on in a new transaction.
    bool commit()
    {
        QSqlDatabase d = db::connection(name_);
        if (!d.commit()) {
            error_ = d.lastError().text();
            return false;
        }
        return d.transaction();
    }
    void release()
    {
        QSqlDatabase d = db::connection(name_);
        if (d.isOpen())
            d.rollback();
    }
    QString error() const { return error_; }

private:
    QString name_;
    QString error_;
};

}  // namespace kv::test
