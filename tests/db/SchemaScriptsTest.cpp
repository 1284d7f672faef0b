#include "db/SchemaUpgrader.h"

#include <QSet>

#include <gtest/gtest.h>

using kv::db::bundledSchemaScripts;

// The ledger records a script by its file name alone: two folders holding the
// same name would make the second one look applied already.
TEST(SchemaScriptsTest, NamesAreUniqueAcrossTheLayerFolders)
{
    const auto scripts = bundledSchemaScripts();
    ASSERT_FALSE(scripts.isEmpty());
    QSet<QString> names;
    for (const auto& script : scripts) {
        EXPECT_FALSE(names.contains(script.name)) << script.name.toStdString();
        names.insert(script.name);
        EXPECT_FALSE(script.text.trimmed().isEmpty()) << script.name.toStdString();
    }
}

// Landed scripts keep the names existing databases recorded for them.
TEST(SchemaScriptsTest, LandedScriptsKeepTheirLedgerNames)
{
    QSet<QString> names;
    for (const auto& script : bundledSchemaScripts())
        names.insert(script.name);
    for (const char* name : {"001_users_groups_menus_rights.sql", "002_scopes.sql", "003_audit_log.sql",
                             "004_grid_layout.sql", "005_neighbour_tables.sql", "006_server_functions.sql"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}
