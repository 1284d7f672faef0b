#pragma once

#include "common/UserPassword.h"
#include "db/Connection.h"
#include "platform/Registry.h"
#include "support/FirebirdTestServer.h"
#include "support/TestEnvironment.h"
#include "users/TDaMoGer.h"

#include <QDate>
#include <QSettings>
#include <QSqlQuery>

#include <memory>

namespace kv::test {

// A fresh database, a registry whose Global\Acesso points the main module at
// it, and helpers that add users as the user manager stores them.
class LoginFixture : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        setAcesso("Path Servidor KvM", databaseFile_);
        setAcesso("Servidor KvM", testServerName());
    }

    void TearDown() override
    {
        daMoGer_.reset();
        DatabaseTest::TearDown();
    }

    // The fixture's own statements need the main connection, which the
    // module and the login close.
    void reopen()
    {
        if (!db().isOpen()) {
            ASSERT_TRUE(db::openConnection(db::kMainConnection, testSettings(databaseFile_)));
        }
    }

    users::TDaMoGer& daMoGer()
    {
        if (!daMoGer_)
            daMoGer_ = std::make_unique<users::TDaMoGer>();
        return *daMoGer_;
    }

    void setAcesso(const QString& name, const QString& value)
    {
        Registry registry;
        registry.openKey("Software\\Korvane\\Global\\Acesso", true);
        registry.writeString(name, value);
    }

    void setSecret(const QString& key, const QVariant& value)
    {
        QSettings settings(home_->filePath("korvane.conf"), QSettings::IniFormat);
        if (value.isValid())
            settings.setValue(key, value);
        else
            settings.remove(key);
    }

    // A user with its password stored as the user manager stores it; in the
    // supervisors' group unless told otherwise.
    int addUser(const QString& name, const QString& password, const QVariant& desativada = "N",
                const QVariant& expira = QVariant(), int group = 1)
    {
        reopen();
        QSqlQuery q(db());
        q.prepare("INSERT INTO USUARIOS (US_NOME, US_DESATIVADA, US_DATAEXPIRAR) VALUES (?, ?, ?)");
        q.addBindValue(name);
        q.addBindValue(desativada);
        q.addBindValue(expira);
        EXPECT_TRUE(q.exec());
        q.prepare("SELECT US_REGISTRO FROM USUARIOS WHERE US_NOME = ?");
        q.addBindValue(name);
        EXPECT_TRUE(q.exec() && q.next());
        const int id = q.value(0).toInt();
        q.finish();
        EXPECT_TRUE(UserPassword::store(db(), id, password));
        if (group > 0) {
            QSqlQuery m(db());
            m.prepare("INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (?, ?)");
            m.addBindValue(id);
            m.addBindValue(group);
            EXPECT_TRUE(m.exec());
        }
        return id;
    }

    void addGroup(int id, const QString& name)
    {
        reopen();
        exec(QString("INSERT INTO GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE) VALUES (%1, '%2', 2)")
                 .arg(id)
                 .arg(name));
    }

    static QString dateText(const QDate& d) { return d.toString("dd/MM/yyyy"); }

    std::unique_ptr<users::TDaMoGer> daMoGer_;
};

}  // namespace kv::test
