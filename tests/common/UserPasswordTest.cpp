/*
 * Checks the password hash by itself and then the storing and checking of user passwords in the
 * USUARIOS table. The database tests add a user with a chosen column value, go through
 * UserPassword, and read the raw column back to see what was really kept. A successful check can
 * also write: a scrambled, empty or weaker stored value is replaced by a current hash, while a
 * failed one leaves the column as it was.
 */
#include "common/UserPassword.h"
#include "common/PasswordHash.h"
#include "common/PasswordScrambler.h"
#include "db/Connection.h"
#include "support/TestEnvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QSqlQuery>

namespace kv::test {
namespace {

TEST(PasswordHashTest, VerifiesOnlyTheExactPassword)
{
    const QString stored = hashPassword("Segredo1", 1000);
    EXPECT_TRUE(isPasswordHash(stored));
    EXPECT_TRUE(verifyPasswordHash(stored, "Segredo1"));
    // The wrong ones differ by case, by a trailing space, by being empty and by one missing
    // character.
    for (const char* wrong : {"segredo1", "Segredo1 ", "", "Segredo"})
        EXPECT_FALSE(verifyPasswordHash(stored, wrong)) << wrong;
    // Two hashes of one password differ: each has its own salt.
    EXPECT_NE(hashPassword("Segredo1", 1000), stored);
    // The text has the prefix of a hash but parts that cannot be read: the check answers false
    // instead of throwing.
    EXPECT_FALSE(verifyPasswordHash("pbkdf2-sha256$x$y$z", "a"));
    EXPECT_FALSE(isPasswordHash("A1B2C3"));
}

class UserPasswordTest : public DatabaseTest {
protected:
    // RETURNING makes the insert yield a row with the generated key, which is why next() follows
    // exec(). A null senha stands for a user without a password.
    int addUser(const QString& name, const QVariant& senha)
    {
        QSqlQuery q(db());
        q.prepare("INSERT INTO USUARIOS (US_NOME, US_SENHA) VALUES (:n, :s) RETURNING US_REGISTRO");
        q.bindValue(":n", name);
        q.bindValue(":s", senha);
        EXPECT_TRUE(q.exec() && q.next());
        return q.value(0).toInt();
    }
    // Reads the column directly, not through UserPassword, so the tests see exactly what is
    // stored.
    QString stored(int id)
    {
        return scalar(QString("SELECT US_SENHA FROM USUARIOS WHERE US_REGISTRO = %1").arg(id)).toString();
    }
};

TEST_F(UserPasswordTest, StoresAHashAndNeverThePassword)
{
    // The variable holds the same number that is passed to CodificarSenha below. It belongs to the
    // whole process, so it is unset at the end.
    qputenv("KORVANE_SCRAMBLING_KEY", "90");
    const int id = addUser("ANA", QVariant());
    ASSERT_TRUE(UserPassword::store(db(), id, "Palavra7"));
    const QString value = stored(id);
    EXPECT_TRUE(isPasswordHash(value));
    EXPECT_TRUE(UserPassword::verify(db(), id, "Palavra7"));
    EXPECT_FALSE(UserPassword::verify(db(), id, "Palavra7 "));
    EXPECT_FALSE(UserPassword::verify(db(), id, "palavra7"));
    // The connection is closed before the database file is read as plain bytes, so everything that
    // queries the user has to come before this line.
    db::closeConnection(db::kMainConnection);

    // Neither the password nor its scrambled form is anywhere in the database
    // file or in any file the test wrote.
    const QByteArray plain = "Palavra7";
    const QByteArray scrambled = CodificarSenha("Palavra7", 90).toLatin1();
    // The database file is listed by itself, so it is searched wherever it lies in relation to
    // home().
    QStringList files{databaseFile_};
    QDirIterator it(home(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    for (const QString& f : files) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << f.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains(plain)) << f.toStdString();
        EXPECT_FALSE(bytes.contains(scrambled)) << f.toStdString();
    }
    qunsetenv("KORVANE_SCRAMBLING_KEY");
}

TEST_F(UserPasswordTest, LegacyScrambledValueIsAcceptedOnceAndRehashed)
{
    qputenv("KORVANE_SCRAMBLING_KEY", "90");
    const int id = addUser("BETO", CodificarSenha("velha", 90));
    EXPECT_FALSE(UserPassword::verify(db(), id, "errada"));
    EXPECT_FALSE(isPasswordHash(stored(id))) << "a failed attempt changes nothing";
    // The right password turns the scrambled value into a hash; the next check of the same
    // password then passes against that hash.
    EXPECT_TRUE(UserPassword::verify(db(), id, "velha"));
    EXPECT_TRUE(isPasswordHash(stored(id)));
    EXPECT_TRUE(UserPassword::verify(db(), id, "velha"));
    qunsetenv("KORVANE_SCRAMBLING_KEY");
}

TEST_F(UserPasswordTest, EmptyPasswordMatchesOnlyEmptyAndUnknownUserNever)
{
    const int id = addUser("CAIO", QVariant());
    EXPECT_FALSE(UserPassword::verify(db(), id, "x"));
    // A null column counts as the empty password, and this successful check stores a hash for it.
    EXPECT_TRUE(UserPassword::verify(db(), id, ""));
    EXPECT_TRUE(isPasswordHash(stored(id)));
    // A user that does not exist fails even with the empty password, so a missing row is not taken
    // for a null column.
    EXPECT_FALSE(UserPassword::verify(db(), 999999, ""));
}

TEST_F(UserPasswordTest, BlanksCountAndABlankPasswordIsNotAnEmptyOne)
{
    const int id = addUser("BRANCOS", QVariant());
    // Stored and checked exactly as typed; three spaces no longer open with "".
    const struct {
        const char* stored;
        const char* right;
        const char* wrong;
    } cases[] = {{"   ", "   ", ""}, {" a ", " a ", "a"}, {"b", "b", " b"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(UserPassword::store(db(), id, c.stored));
        EXPECT_TRUE(UserPassword::verify(db(), id, c.right)) << '"' << c.stored << '"';
        EXPECT_FALSE(UserPassword::verify(db(), id, c.wrong)) << '"' << c.stored << '"';
    }
    QString error;
    // One character over the limit: nothing is accepted and the reason comes back in error.
    EXPECT_FALSE(UserPassword::store(db(), id, QString(UserPassword::kMaxLength + 1, 'x'), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(UserPasswordTest, AWeakerHashIsReplacedAtTheNextSuccessfulLogin)
{
    const int id = addUser("ANTIGO", hashPassword("velha", 1000));
    EXPECT_FALSE(UserPassword::verify(db(), id, "errada"));
    EXPECT_EQ(passwordHashIterations(stored(id)), 1000) << "a failed attempt changes nothing";
    EXPECT_TRUE(UserPassword::verify(db(), id, "velha"));
    // The text of the password is at hand only while it is being checked, so a successful check is
    // the moment to raise the iterations, here from 1000 to 600000.
    EXPECT_EQ(passwordHashIterations(stored(id)), 600000);
    EXPECT_TRUE(UserPassword::verify(db(), id, "velha"));
}

}  // namespace
}  // namespace kv::test
