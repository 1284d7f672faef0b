#include "platform/ParadoxFile.h"
#include "platform/ParadoxHeaderCheck.h"
#include "platform/ParadoxTable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace kv::paradox {
namespace {

// Tables from outside (another module's folder, a copied disk) may be damaged
// or made to harm: none may crash the reader or keep it reading.
class ParadoxDamagedTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParadoxTable t(dir_.path(), "CLIENTES");
        t.setFieldDefs({{"CODIGO", FieldType::Alpha, 4, true},
                        {"NOME", FieldType::Alpha, 20, false},
                        {"DATA", FieldType::Date, 0, false},
                        {"VALOR", FieldType::Number, 0, false},
                        {"ATIVO", FieldType::Logical, 0, false}});
        t.createTable(1, "i_CODIGO");
        t.open();
        for (int i = 0; i < 120; ++i) {
            t.append();
            t.setValue("CODIGO", QString::number(1000 + i));
            t.setValue("NOME", QStringLiteral("Cliente %1").arg(i));
            t.post();
        }
        t.close();
        db_ = read("CLIENTES.db");
        px_ = read("CLIENTES.px");
        ASSERT_GT(db_.size(), 0x800);
    }
    QByteArray read(const QString& name) const
    {
        QFile f(dir_.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A table of its own name, so that its index goes with it.
    QString write(const QString& name, const QByteArray& db, const QByteArray& px)
    {
        for (const auto& [ext, bytes] : {std::pair{".db", db}, std::pair{".px", px}}) {
            QFile f(dir_.filePath(name + ext));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        return dir_.filePath(name + ".db");
    }
    static void put16(QByteArray& b, int at, int v)
    {
        b[at] = char(v & 0xff);
        b[at + 1] = char((v >> 8) & 0xff);
    }

    QTemporaryDir dir_;
    QByteArray db_, px_;
};

TEST_F(ParadoxDamagedTablesTest, NoDamagedTableCrashesOrHangsTheReader)
{
    QStringList files{write("INTACTA", db_, px_)};
    // Damage that once crashed the reader or made the library walk for ever.
    struct Case {
        const char* name;
        std::function<void(QByteArray&)> damage;
    };
    const Case cases[] = {
        {"SENHA", [](QByteArray& b) { b[0x26] = char(0x12); }},            // a password the library "decrypts" by
        {"SENHA2", [](QByteArray& b) { b[0x5C] = char(0xC4); }},           // the extended header's password
        {"CICLO", [this](QByteArray& b) { put16(b, 0x800, 1); }},          // block 1 follows itself
        {"CHAVES", [this](QByteArray& b) { put16(b, 0x23, 9); }},           // more key fields than fields
        {"BLOCOS", [this](QByteArray& b) { put16(b, 0x0C, 0xFFFF); }},      // blocks the file does not hold
        {"CABECALHO", [this](QByteArray& b) { put16(b, 0x02, 0xF800); }},   // a header past the end
        {"CAMPOS", [this](QByteArray& b) { put16(b, 0x21, 0x0400); }},      // fields beyond the header
        {"REGISTRO", [this](QByteArray& b) { put16(b, 0x00, 3); }},         // fields longer than a record
        {"PRIMEIRO", [this](QByteArray& b) { put16(b, 0x0E, 0x7000); }},    // a first block far away
        {"CURTO", [](QByteArray& b) { b.truncate(0x40); }},
        {"VAZIO", [](QByteArray& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        QByteArray b = db_;
        c.damage(b);
        files << write(c.name, b, px_);
    }
    // And a corpus of random damage, mostly to the headers, the same on every run.
    for (int i = 0; i < 400; ++i) {
        QRandomGenerator rng{quint32(i)};
        QByteArray db = db_, px = px_;
        QByteArray& target = rng.bounded(4) == 0 ? px : db;
        for (int k = 1 + int(rng.bounded(8)); k > 0; --k) {
            const int at = rng.bounded(100) < 75 ? int(rng.bounded(qMin<qsizetype>(target.size(), 0xC0)))
                                                  : int(rng.bounded(int(target.size())));
            target[at] = char(rng.bounded(256));
        }
        files << write(QStringLiteral("M%1").arg(i, 4, 10, QChar(u'0')), db, px);
    }

    QProcess reader;
    reader.setProcessChannelMode(QProcess::SeparateChannels);
    reader.start(KV_PARADOX_READER, files);
    ASSERT_TRUE(reader.waitForStarted());
    // A bound, not a measure: the whole corpus reads in well under a second
    // when nothing spins.
    const bool finished = reader.waitForFinished(120000);
    if (!finished)
        reader.kill(), reader.waitForFinished();
    const QStringList lines = QString::fromLocal8Bit(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    const QString last = lines.isEmpty() ? QString() : lines.last();
    ASSERT_TRUE(finished) << "the reader still ran at " << last.toStdString();
    ASSERT_EQ(reader.exitStatus(), QProcess::NormalExit) << "the reader crashed at " << last.toStdString();
    ASSERT_EQ(lines.size(), files.size()) << "the reader stopped at " << last.toStdString();
    EXPECT_EQ(lines.first(), files.first() + ": ok");
    for (const char* name : {"SENHA", "SENHA2", "CICLO", "CHAVES", "BLOCOS", "CABECALHO", "CAMPOS", "REGISTRO",
                             "PRIMEIRO", "CURTO", "VAZIO"})
        EXPECT_TRUE(lines.contains(dir_.filePath(QString(name) + ".db: error"))) << name;
}

// Beside the header check, a table whose rows read past the time limit is
// given up with a message naming it, and the limit is the only thing between.
TEST_F(ParadoxDamagedTablesTest, ReadingPastTheTimeLimitIsGivenUp)
{
    const QString file = write("LENTA", db_, px_);
    setReadTimeLimit(-1);
    try {
        readTable(file);
        ADD_FAILURE() << "read past the limit";
    } catch (const ParadoxError& e) {
        EXPECT_TRUE(e.message().contains(file)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("stopped")) << e.message().toStdString();
    }
    setReadTimeLimit(60000);
    EXPECT_EQ(readTable(file).rows.size(), 120);
}

// The reason a table is refused names what is wrong, for the message the
// user sees beside the table's name.
TEST_F(ParadoxDamagedTablesTest, TheRefusalSaysWhatIsWrong)
{
    EXPECT_EQ(headerProblem(write("BOA", db_, px_)), QString());
    QByteArray cycle = db_;
    put16(cycle, 0x800, 1);
    EXPECT_TRUE(headerProblem(write("CICLO", cycle, px_)).contains("chain")) << headerProblem(dir_.filePath("CICLO.db")).toStdString();
    QByteArray keys = db_;
    put16(keys, 0x23, 9);
    EXPECT_TRUE(headerProblem(write("CHAVES", keys, px_)).contains("key fields"));
}

}  // namespace
}  // namespace kv::paradox
