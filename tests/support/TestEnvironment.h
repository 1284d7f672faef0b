#pragma once

#include "support/ScriptedAnswerer.h"
#include "support/TestDatabase.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace kv::test {

// Each test gets its own registry file and INI folder (KORVANE_REGISTRY and
// KORVANE_HOME point at them) and a scripted answerer for message boxes.
class IsolatedTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString home() const { return home_->path(); }
    QString registryFile() const { return home_->filePath("registry.json"); }

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<ScriptedAnswerer> boxes_;
};

// An isolated test with a fresh database open as the main connection.
class DatabaseTest : public IsolatedTest {
protected:
    void SetUp() override;
    void TearDown() override;

    QSqlDatabase db() const;
    // Runs a statement that must succeed (test set-up and checks).
    void exec(const QString& sql);
    // The first column of the first row of a query.
    QVariant scalar(const QString& sql);
    // Runs a statement with positional (?) values bound in order, which must succeed.
    void insert(const QString& sql, const QVariantList& values);
    // Opens the second connection on this test's database.
    void openSecondConnection();

    QString databaseFile_;
    // Set before SetUp: the database as a new installation has it, with the
    // reference rows the schema ships.
    bool withReferenceData_ = false;
};

}  // namespace kv::test
