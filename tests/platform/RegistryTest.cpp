#include "platform/Registry.h"

#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <future>

#include <gtest/gtest.h>

namespace {

using kv::Registry;
using kv::RegistryBatch;
using kv::RegistryError;

class RegistryTest : public kv::test::IsolatedTest {
protected:
    QString file() const { return home_->filePath("reg.json"); }
};

TEST_F(RegistryTest, KeysAndValueNamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    Registry reg(file());
    ASSERT_TRUE(reg.openKey("Software\\Korvane\\Global\\Acesso", true));
    reg.writeString("Path Servidor KvM", "d:\\base\\suite.gdb");
    reg.closeKey();

    ASSERT_TRUE(reg.openKey("SOFTWARE\\korvane\\GLOBAL\\acesso", false));
    EXPECT_EQ(reg.currentPath(), "Software\\Korvane\\Global\\Acesso");
    EXPECT_TRUE(reg.valueExists("PATH SERVIDOR KVM"));
    EXPECT_EQ(reg.readString("path servidor kvm"), "d:\\base\\suite.gdb");

    // Writing through another spelling updates the same value.
    reg.writeString("PATH SERVIDOR KVM", "e:\\outra.gdb");
    EXPECT_EQ(reg.valueNames(), QStringList{"Path Servidor KvM"});
    EXPECT_EQ(reg.readString("Path Servidor KvM"), "e:\\outra.gdb");

    // Accented names fold too.
    reg.writeString(QString::fromUtf8("Orçamento"), "False");
    EXPECT_EQ(reg.readString(QString::fromUtf8("ORÇAMENTO")), "False");
}

TEST_F(RegistryTest, CreatingAKeyCreatesItsParentsAndOpeningAMissingOneFails)
{
    Registry reg(file());
    EXPECT_FALSE(reg.keyExists("Software\\Korvane"));
    ASSERT_TRUE(reg.openKey("Software\\Korvane\\Ativo\\Empresa", true));
    ASSERT_TRUE(reg.openKey("\\Software\\Korvane\\Global\\Empresa", true));

    EXPECT_TRUE(reg.keyExists("\\Software"));
    EXPECT_TRUE(reg.keyExists("\\Software\\Korvane"));
    EXPECT_FALSE(reg.keyExists("\\Software\\Korvane\\Fiscal"));

    // A failed open leaves the open key as it was.
    EXPECT_FALSE(reg.openKey("\\Software\\Korvane\\Fiscal\\Empresa", false));
    EXPECT_EQ(reg.currentPath(), "Software\\Korvane\\Global\\Empresa");

    reg.closeKey();
    ASSERT_TRUE(reg.openKey("Software\\Korvane", false));
    EXPECT_EQ(reg.keyNames(), (QStringList{"Ativo", "Global"}));
}

TEST_F(RegistryTest, RelativePathsStartAtTheOpenKey)
{
    Registry reg(file());
    ASSERT_TRUE(reg.openKey("Software\\Korvane", true));
    ASSERT_TRUE(reg.openKey("Global\\Acesso", true));
    EXPECT_EQ(reg.currentPath(), "Software\\Korvane\\Global\\Acesso");
    EXPECT_TRUE(reg.keyExists("\\Software\\Korvane\\Global\\Acesso"));
    EXPECT_FALSE(reg.keyExists("\\Global"));

    // A leading backslash is absolute; after closeKey relative paths start at the root.
    ASSERT_TRUE(reg.openKey("\\Software", false));
    EXPECT_EQ(reg.currentPath(), "Software");
    reg.closeKey();
    EXPECT_EQ(reg.currentPath(), "");
    EXPECT_FALSE(reg.openKey("Korvane", false));
}

TEST_F(RegistryTest, ValuesAreTypedAndBooleansAreIntegers)
{
    Registry reg(file());
    ASSERT_TRUE(reg.openKey("Software\\Korvane\\Global\\Acesso", true));
    reg.writeString("Usuario", "Maria");
    reg.writeInteger("Contador", -42);
    reg.writeBool("Lembrar Senha", true);
    reg.writeBool("AutenticaEmail", false);

    EXPECT_EQ(reg.valueType("Usuario"), Registry::ValueType::String);
    EXPECT_EQ(reg.valueType("Lembrar Senha"), Registry::ValueType::Integer);
    EXPECT_EQ(reg.valueType("Ausente"), Registry::ValueType::None);
    EXPECT_EQ(reg.readInteger("Contador"), -42);
    EXPECT_EQ(reg.readInteger("Lembrar Senha"), 1);
    EXPECT_TRUE(reg.readBool("Lembrar Senha"));
    EXPECT_FALSE(reg.readBool("AutenticaEmail"));
    EXPECT_TRUE(reg.readBool("Contador"));  // any integer but 0

    // A missing text reads empty and a missing integer is an error, as for
    // the Windows registry; a value of the other type reads as missing.
    EXPECT_EQ(reg.readString("Ausente"), "");
    EXPECT_FALSE(reg.valueExists("Ausente"));
    EXPECT_THROW(reg.readInteger("Ausente"), RegistryError);
    EXPECT_THROW(reg.readBool("Ausente"), RegistryError);
    EXPECT_THROW(reg.readInteger("Usuario"), RegistryError);
    EXPECT_EQ(reg.readString("Lembrar Senha"), "");

    // A write may change a value's type.
    reg.writeString("Contador", "7");
    EXPECT_EQ(reg.readString("Contador"), "7");
    EXPECT_EQ(reg.valueNames(), (QStringList{"Usuario", "Contador", "Lembrar Senha", "AutenticaEmail"}));
}

TEST_F(RegistryTest, EveryWriteIsSeenAtOnceByAnotherInstanceOnTheSameFile)
{
    Registry first(file());
    Registry second(file());
    ASSERT_TRUE(first.openKey("Software\\Korvane\\Global\\Acesso", true));
    ASSERT_TRUE(second.openKey("Software\\Korvane\\Global\\Acesso", false));
    EXPECT_FALSE(second.valueExists("Usuario"));

    first.writeString("Usuario", "Maria");
    EXPECT_EQ(second.readString("Usuario"), "Maria");

    // The second writes on top of what the first wrote, and the first sees it.
    second.writeString("Senha", "A1B2");
    EXPECT_EQ(first.readString("Senha"), "A1B2");
    EXPECT_EQ(first.readString("Usuario"), "Maria");

    first.deleteValue("Usuario");
    EXPECT_FALSE(second.valueExists("Usuario"));

    // Texts keep backslashes, slashes, quotes, accents and line breaks.
    const QString odd = QString::fromUtf8("C:\\Korvane\\ \"Dados\" / ação\r\nfim");
    first.writeString("Comercio/Industria", odd);
    Registry third(file());
    ASSERT_TRUE(third.openKey("Software\\Korvane\\Global\\Acesso", false));
    EXPECT_EQ(third.readString("comercio/industria"), odd);
}

TEST_F(RegistryTest, DeletingAKeyTakesItsSubkeysAndValues)
{
    Registry reg(file());
    ASSERT_TRUE(reg.openKey("Software\\Korvane\\Global\\Acesso", true));
    reg.writeString("Dados", "/dados/");
    ASSERT_TRUE(reg.openKey("\\Software\\Korvane\\GlobalX", true));  // a sibling sharing the prefix
    ASSERT_TRUE(reg.openKey("\\Software\\Korvane\\Global\\Empresa", true));
    reg.writeString("Codigo", "0001");

    EXPECT_TRUE(reg.deleteKey("\\software\\korvane\\global"));
    EXPECT_FALSE(reg.keyExists("\\Software\\Korvane\\Global\\Acesso"));
    EXPECT_FALSE(reg.keyExists("\\Software\\Korvane\\Global"));
    EXPECT_TRUE(reg.keyExists("\\Software\\Korvane\\GlobalX"));
    EXPECT_FALSE(reg.deleteKey("\\Software\\Korvane\\Global"));

    // The open key went with it: nothing is left to read.
    EXPECT_FALSE(reg.valueExists("Codigo"));
    EXPECT_TRUE(reg.valueNames().isEmpty());

    ASSERT_TRUE(reg.openKey("\\Software\\Korvane\\Global\\Acesso", true));
    EXPECT_TRUE(reg.valueNames().isEmpty());
    EXPECT_FALSE(reg.deleteValue("Dados"));
}

TEST_F(RegistryTest, TheFileComesFromTheEnvironmentWhenNoneIsGiven)
{
    // The fixture points KORVANE_REGISTRY at its own file.
    EXPECT_EQ(Registry::defaultFilePath(), registryFile());
    Registry reg;
    EXPECT_EQ(reg.filePath(), registryFile());
    ASSERT_TRUE(reg.openKey("Software\\Korvane", true));
    EXPECT_TRUE(QFile::exists(registryFile()));
}

TEST_F(RegistryTest, AFileThatIsNotARegistryIsAnErrorNotAnEmptyTree)
{
    QFile broken(file());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("[Acesso]\r\nDados=c:\\\r\n");
    broken.close();

    Registry reg(file());
    EXPECT_THROW(reg.keyExists("Software"), RegistryError);
    EXPECT_THROW(reg.openKey("Software", true), RegistryError);

    // Nothing was written over it.
    ASSERT_TRUE(broken.open(QIODevice::ReadOnly));
    EXPECT_EQ(broken.readAll(), QByteArray("[Acesso]\r\nDados=c:\\\r\n"));
}

TEST_F(RegistryTest, AFileThatCannotBeWrittenIsAnError)
{
    // A plain file stands where the registry file's folder should be.
    QFile blocker(home_->filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Registry reg(home_->filePath("blocker/reg.json"));
    EXPECT_THROW(reg.openKey("Software", true), RegistryError);
}

TEST_F(RegistryTest, ABrokenFileIsAMessageNamingItAndIsLeftUntouched)
{
    const struct {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"truncated", R"({"korvane-registry": 1, "keys": [{"path": "Software", "val)", "JSON"},
        {"not JSON", "\x01\x02 lixo", "JSON"},
        {"wrong shape", R"({"korvane-registry": 1, "keys": {"path": "x"}})", "keys"},
        {"bad value", R"({"korvane-registry": 1, "keys": [{"path": "A", "values": [{"name": 3}]}]})",
         "valor"},
    };
    for (const auto& c : cases) {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        Registry reg(file());
        try {
            reg.openKey("Software\\Korvane", true);
            reg.writeString("x", "y");
            ADD_FAILURE() << c.name << ": no error";
        } catch (const RegistryError& e) {
            const QString text = QString::fromStdString(e.what());
            EXPECT_TRUE(text.contains(file())) << c.name << ": " << e.what();
            EXPECT_TRUE(text.contains(c.says)) << c.name << ": " << e.what();
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.bytes) << c.name;
        f.close();
    }
    // A folder where the file should be.
    QDir().mkpath(home_->filePath("pasta.json"));
    Registry folder(home_->filePath("pasta.json"));
    EXPECT_THROW(folder.load(), RegistryError);
}

// A value of the wrong type (a text where a flag is kept, written by hand or
// by another program) is taken as absent, with one warning naming the file
// and the value, however often it is read.
TEST_F(RegistryTest, AValueOfTheWrongTypeIsAbsentWithOneWarningNamingFileAndValue)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    Registry reg(file());
    ASSERT_TRUE(reg.openKey("Software\\Korvane\\Global\\Acesso", true));
    reg.writeString("AutenticaEmail", "Sim");
    reg.writeInteger("Porta", 25);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(reg.valueExists("AutenticaEmail", Registry::ValueType::Integer));
        EXPECT_THROW(reg.readBool("AutenticaEmail"), RegistryError);
        EXPECT_EQ(reg.readString("Porta"), "");
    }
    EXPECT_TRUE(reg.valueExists("Porta", Registry::ValueType::Integer));
    qInstallMessageHandler(previous);
    ASSERT_EQ(warnings.size(), 2) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings[0].contains(file())) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains("Acesso\\AutenticaEmail")) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[1].contains("Acesso\\Porta")) << warnings[1].toStdString();
    // The value itself is left as it was.
    EXPECT_EQ(reg.valueType("AutenticaEmail"), Registry::ValueType::String);
}

// Only a regular file of registry size is read: a FIFO or a device would
// hang the start, a file of megabytes would stall every setting read.
TEST_F(RegistryTest, AnythingButASmallRegularFileIsRefusedAtOnce)
{
    const QString fifo = home_->filePath("fifo.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile big(home_->filePath("big.json"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(30 * 1024 * 1024));
    big.close();
    for (const QString& path : {fifo, QString("/dev/zero"), big.fileName()}) {
        // On a thread, so that a read that blocks fails the test instead of hanging it.
        auto reading = std::async(std::launch::async, [path] {
            try {
                Registry(path).load();
            } catch (const RegistryError& e) {
                return QString::fromStdString(e.what());
            }
            return QString();
        });
        ASSERT_EQ(reading.wait_for(std::chrono::seconds(30)), std::future_status::ready) << path.toStdString();
        const QString message = reading.get();
        EXPECT_TRUE(message.contains(path)) << path.toStdString() << ": " << message.toStdString();
    }
    // A FIFO opened for reading with no writer must not be left blocking anyone:
    // open it for writing now, which succeeds only while a reader holds it.
    EXPECT_LT(::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK), 0);
}

TEST_F(RegistryTest, TheFileIsReadOncePerChangeNotPerValue)
{
    Registry writer(file());
    ASSERT_TRUE(writer.openKey("Software\\Korvane", true));
    writer.writeString("a", "1");
    Registry reader(file());
    ASSERT_TRUE(reader.openKey("Software\\Korvane", false));
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(reader.readString("a"), "1");
    EXPECT_EQ(reader.fileReads(), 1);
    // Another process's change is still seen.
    writer.writeString("a", "2");
    EXPECT_EQ(reader.readString("a"), "2");
    EXPECT_EQ(reader.fileReads(), 2);
}

// The program makes several Registry objects as it starts: the file is read
// by the first alone while it stays as it was, and again once it changes.
TEST_F(RegistryTest, RegistriesOfOneProcessShareOneReadOfAnUnchangedFile)
{
    {
        Registry writer(file());
        ASSERT_TRUE(writer.openKey("Software\\Korvane", true));
        writer.writeString("a", "1");
    }
    const int before = Registry::processFileReads();
    for (int i = 0; i < 3; ++i) {
        Registry reader(file());
        ASSERT_TRUE(reader.openKey("Software\\Korvane", false));
        EXPECT_EQ(reader.readString("a"), "1");
    }
    EXPECT_EQ(Registry::processFileReads(), before + 1);
    Registry writer(file());
    ASSERT_TRUE(writer.openKey("Software\\Korvane", false));
    writer.writeString("a", "2");
    Registry reader(file());
    ASSERT_TRUE(reader.openKey("Software\\Korvane", false));
    EXPECT_EQ(reader.readString("a"), "2");
    EXPECT_EQ(reader.fileReads(), 1);
}

// A batch is one save of the file, seen by others only once committed; a
// batch left without commit (an exception on the way) changes nothing.
TEST_F(RegistryTest, ABatchIsSavedOnceAndOnlyWhenCommitted)
{
    Registry writer(file());
    ASSERT_TRUE(writer.openKey("Software\\Korvane", true));
    writer.writeString("a", "0");
    const int before = writer.fileWrites();
    Registry reader(file());
    {
        RegistryBatch batch(writer);
        ASSERT_TRUE(writer.openKey("\\Software\\Korvane\\Lote", true));
        for (int i = 0; i < 20; ++i)
            writer.writeInteger(QString("v%1").arg(i), i);
        writer.openKey("\\Software\\Korvane", false);
        writer.writeString("a", "1");
        EXPECT_EQ(writer.readString("a"), "1");  // the batch sees its own changes
        EXPECT_EQ(writer.fileWrites(), before);
        ASSERT_TRUE(reader.openKey("\\Software\\Korvane", false));
        EXPECT_EQ(reader.readString("a"), "0");
        EXPECT_FALSE(reader.keyExists("\\Software\\Korvane\\Lote"));
        batch.commit();
    }
    EXPECT_EQ(writer.fileWrites(), before + 1);
    EXPECT_EQ(reader.readString("a"), "1");
    ASSERT_TRUE(reader.openKey("\\Software\\Korvane\\Lote", false));
    EXPECT_EQ(reader.readInteger("v19"), 19);

    // Dropped, also when only an inner batch was dropped: nothing is written
    // and the writer shows the file again.
    for (bool innerCommits : {false, true}) {
        {
            RegistryBatch outer(writer);
            writer.openKey("\\Software\\Korvane", false);
            writer.writeString("a", "2");
            {
                RegistryBatch inner(writer);
                writer.writeString("b", "2");
                if (innerCommits)
                    inner.commit();
            }
            if (!innerCommits)
                outer.commit();  // too late: half of the batch is gone
        }
        EXPECT_EQ(writer.fileWrites(), before + 1) << innerCommits;
        EXPECT_EQ(writer.readString("a"), "1") << innerCommits;
        EXPECT_FALSE(writer.valueExists("b")) << innerCommits;
    }

    // A batch that changes nothing leaves the file alone.
    RegistryBatch unchanged(writer);
    writer.writeString("a", "1");
    unchanged.commit();
    EXPECT_EQ(writer.fileWrites(), before + 1);
}

TEST_F(RegistryTest, ANewFileIsForItsOwnerOnly)
{
    const mode_t old = ::umask(022);
    Registry reg(home_->filePath("novo/reg.json"));
    ASSERT_TRUE(reg.openKey("Software", true));
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(home_->filePath("novo/reg.json")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(home_->filePath("novo")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

}  // namespace
