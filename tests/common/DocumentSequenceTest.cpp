#include "common/DocumentSequence.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace kv::test {
namespace {

const DocumentNumberSource kInvoices{QStringLiteral("NOTASAIDA"), QStringLiteral("NF_NUMERO"),
                                     QStringLiteral("CECODEMP"), QStringLiteral("NF_SERIE")};

class DocumentSequenceTest : public DatabaseTest {
protected:
    db::UnitOfWork::GuardScope strict_{db::Guard::Strict};

    qint64 drawCommitted(const DocumentSequence& sequence, const QString& empresa, const QString& serie)
    {
        db::UnitOfWork work;
        const qint64 n = sequence.next(work, empresa, serie);
        work.commit();
        return n;
    }

    // Another workstation: the drawer program on this test's database.
    std::unique_ptr<QProcess> drawer(const QStringList& args)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(KV_SEQUENCE_DRAWER), QStringList{databaseFile_} + args);
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }

    static QString readLine(QProcess& process)
    {
        while (!process.canReadLine() && process.state() == QProcess::Running)
            process.waitForReadyRead(-1);
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    // Whether a statement of another attachment is running the draw.
    bool anotherAttachmentIsDrawing()
    {
        QSqlQuery q(db());
        EXPECT_TRUE(q.exec("SELECT COUNT(*) FROM MON$STATEMENTS S "
                           "WHERE S.MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND S.MON$STATE <> 0 "
                           "AND S.MON$SQL_TEXT CONTAINING 'KV_DRAW_DOCUMENT_NUMBER'"));
        // Each query runs in a transaction of its own, with fresh monitoring rows.
        return q.next() && q.value(0).toInt() > 0;
    }
};

// Numbers go up by one per company, series and kind, each counted apart; a
// series never drawn from goes on from the highest number its documents hold.
TEST_F(DocumentSequenceTest, NumbersRunPerCompanySeriesAndKind)
{
    insert("INSERT INTO NOTASAIDA (CECODEMP, NF_SERIE, NF_NUMERO) VALUES (?, ?, ?)", {"01", "1", 41});
    insert("INSERT INTO NOTASAIDA (CECODEMP, NF_SERIE, NF_NUMERO) VALUES (?, ?, ?)", {"01", "1", 7});
    insert("INSERT INTO NOTASAIDA (CECODEMP, NF_SERIE, NF_NUMERO) VALUES (?, ?, ?)", {"02", "1", 900});
    const DocumentSequence invoices(QStringLiteral("NFSAIDA"), kInvoices);
    const DocumentSequence orders(QStringLiteral("PEDIDO"));

    struct Draw {
        const DocumentSequence& sequence;
        const char* empresa;
        const char* serie;
        qint64 expected;
    };
    const Draw draws[] = {
        {invoices, "01", "1", 42},  {invoices, "01", "1", 43}, {invoices, "01", "2", 1},
        {invoices, "02", "1", 901}, {invoices, "03", "1", 1},  {orders, "01", "1", 1},
        {orders, "01", "", 1},      {invoices, "01", "1", 44}, {orders, "01", "1", 2},
    };
    for (const Draw& d : draws) {
        SCOPED_TRACE(std::string(d.sequence.kind().toStdString()) + " " + d.empresa + "/" + d.serie);
        EXPECT_EQ(d.expected, drawCommitted(d.sequence, d.empresa, d.serie));
    }

    // Once the series runs, later documents typed by other means do not move it.
    insert("INSERT INTO NOTASAIDA (CECODEMP, NF_SERIE, NF_NUMERO) VALUES (?, ?, ?)", {"01", "2", 500});
    EXPECT_EQ(2, drawCommitted(invoices, "01", "2"));
}

// A unit of work that rolls back gives its number back; two numbers drawn in
// one unit are consecutive.
TEST_F(DocumentSequenceTest, ARolledBackUnitGivesItsNumberBack)
{
    const DocumentSequence titles(QStringLiteral("TITULO"));
    {
        db::UnitOfWork work;
        EXPECT_EQ(1, titles.next(work, "01"));
        EXPECT_EQ(2, titles.next(work, "01"));
        EXPECT_EQ(2, titles.last(work, "01"));
    }
    EXPECT_EQ(1, drawCommitted(titles, "01", {}));
    EXPECT_THROW(
        DocumentSequence(QStringLiteral("X"), DocumentNumberSource{"NOTASAIDA; DROP", "NF_NUMERO", {}, {}}),
        db::DatabaseError);
}

// A second workstation drawing from the series while the first one's unit
// is open waits inside the draw and, once the first commits, takes the next
// number.
TEST_F(DocumentSequenceTest, ASecondDrawerWaitsForTheFirstsUnitThenTakesTheNext)
{
    auto first = drawer({"hold", "NFSAIDA", "1"});
    ASSERT_EQ("drawn 1", readLine(*first));

    auto second = drawer({"draw", "1", "NFSAIDA", "1"});
    while (!anotherAttachmentIsDrawing()) {
        ASSERT_EQ(QProcess::Running, second->state()) << "the second drawer did not wait";
        ASSERT_EQ(0, second->bytesAvailable()) << "the second drawer went on before the first committed";
        second->waitForReadyRead(50);
    }
    EXPECT_EQ(0, second->bytesAvailable()) << "the second drawer went on before the first committed";

    first->write("\n");
    first->closeWriteChannel();
    EXPECT_EQ("committed", readLine(*first));
    EXPECT_EQ("2", readLine(*second));
    ASSERT_TRUE(second->waitForFinished(-1));
    ASSERT_TRUE(first->waitForFinished(-1));
    EXPECT_EQ(0, second->exitCode());
    EXPECT_EQ(0, first->exitCode());
}

// Two workstations drawing 500 numbers each from one series, each number in
// a unit of its own, get 1 to 1000 between them, none twice.
TEST_F(DocumentSequenceTest, TwoProcessesDrawingAtOnceGetDistinctConsecutiveNumbers)
{
    auto a = drawer({"draw", "500", "NFSAIDA", "1"});
    auto b = drawer({"draw", "500", "NFSAIDA", "1"});
    ASSERT_TRUE(a->waitForFinished(-1));
    ASSERT_TRUE(b->waitForFinished(-1));
    ASSERT_EQ(0, a->exitCode());
    ASSERT_EQ(0, b->exitCode());

    QList<qint64> numbers;
    for (QProcess* p : {a.get(), b.get()}) {
        const QStringList lines =
            QString::fromUtf8(p->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(500, lines.size());
        qint64 previous = 0;
        for (const QString& line : lines) {
            const qint64 n = line.toLongLong();
            EXPECT_GT(n, previous) << "one drawer's numbers rise";
            previous = n;
            numbers << n;
        }
    }
    std::sort(numbers.begin(), numbers.end());
    ASSERT_EQ(1000, numbers.size());
    for (int i = 0; i < numbers.size(); ++i)
        ASSERT_EQ(i + 1, numbers[i]);
    EXPECT_EQ(1000, scalar("SELECT COUNT(*) FROM KV_DOCUMENT_NUMBERS").toInt());
}

}  // namespace
}  // namespace kv::test
