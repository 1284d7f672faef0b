/*
 * Plays an office in which several workstation processes and the test itself, as one more client
 * on the main connection, work on the same database. The processes are steered by their arguments
 * and stdin and answer with lines such as "holding" or "done 3"; waiting for those lines or for
 * the process to end, not sleeping, sets the order of events. A save carries the row version read
 * earlier, and failureOf turns the error of a refused one into a value the tests compare. The
 * cases cover parallel work, conflicts, held locks, a killed process and a stopped server.
 */
#include "ServerFixture.h"

#include "db/DataSet.h"
#include "db/LockWait.h"
#include "db/ServerFailureError.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "db/UiErrors.h"
#include "registries/ClientSaveService.h"

#include <csignal>

#include <sys/types.h>

namespace kv::test {
namespace {

using registries::ClienteGravacao;
using registries::ClientSaveService;

// How many actions each of the eight workstations runs: 25 by default, so
// the suite stays short on two cores; KORVANE_SERVER_ACTIONS=200 for the
// full office day.
int actionsPerWorkstation()
{
    // An unset variable or one that is not a number reads as 0, so it falls back to 25 just as
    // zero and negative counts do.
    const int n = qEnvironmentVariableIntValue("KORVANE_SERVER_ACTIONS");
    return n > 0 ? n : 25;
}

class WorkstationsTest : public ServerTest {
protected:
    // Called with no transaction open: the row has to be committed on return, since tests go on to
    // change it from another process.
    void addClient(int key, const QString& name)
    {
        QSqlQuery q(db::connection());
        ASSERT_TRUE(q.prepare("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO) VALUES (?, '0001', ?)"));
        q.addBindValue(key);
        q.addBindValue(name);
        ASSERT_TRUE(q.exec());
    }

    QString clientName(int key)
    {
        return scalar(QString("SELECT CL_RAZAO FROM CLIENTES WHERE CFCODIGO = %1").arg(key)).toString();
    }

    // A save of the client's name over the version read beforehand.
    static ClienteGravacao edit(int key, const QString& name, qint64 version)
    {
        ClienteGravacao g;
        g.chave = key;
        // The save is checked against this number. One read before another's save ends in
        // Conflict; one read after it goes through.
        g.versao = version;
        g.cliente = {{"CL_RAZAO", name}};
        return g;
    }

    // The failure of a save that must fail with the data layer's sentence.
    static db::ServerFailure failureOf(const std::function<void()>& save)
    {
        try {
            save();
        } catch (const db::ServerFailureError& e) {
            EXPECT_EQ(e.message(), db::failureMessage(e.failure()));
            return e.failure();
        } catch (const db::DatabaseError& e) {
            ADD_FAILURE() << "the engine's text reached the user: " << e.message().toStdString();
        }
        // Reached when the save threw nothing and also after a plain DatabaseError. Callers expect
        // a specific kind, so neither case can pass as the failure they wait for.
        return db::ServerFailure::Other;
    }
};

TEST_F(WorkstationsTest, EightAtOnceLoseNoRowAndUseEveryNumberOfTheSeriesOnce)
{
    const int n = actionsPerWorkstation();
    // All eight are started before the first is waited for. Waiting inside the first loop would
    // run them one after another and test nothing shared.
    std::vector<std::unique_ptr<QProcess>> stations;
    for (int i = 0; i < 8; ++i)
        stations.push_back(workstation({"actions", QString::number(n), QString("WS%1").arg(i)}));
    for (auto& w : stations) {
        finish(*w);
        // The process has ended, but its output stays in the QProcess buffer and can still be
        // read.
        EXPECT_EQ(lineOf(*w), QString("done %1").arg(n));
    }
    // With the default 25 actions this is 8 * 25 = 200. The series query must then give
    // "200|1|200": 200 different numbers between 1 and 200 leave no gap and no repeat. The codes
    // are cast because as text "9" would sort above "200".
    const int total = 8 * n;
    for (const char* table : {"CLIENTES", "CLI_EDCOBRANCA", "CLI_EDENTREGA", "CLI_EDFATURAMENTO", "CLICONTATOS",
                              "PRODUTOS"})
        EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM %1").arg(table)).toInt(), total) << table;
    // Every client has its own three addresses and contact.
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT CFCODIGO) FROM CLICONTATOS").toInt(), total);
    // Joining on CFCODIGO too drops a client that points at another client's address, so a mix-up
    // lowers the count.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTES C JOIN CLI_EDCOBRANCA B ON B.CB_REGISTRO = C.CB_REGISTRO "
                     "AND B.CFCODIGO = C.CFCODIGO")
                  .toInt(),
              total);
    // The series: 1 to total, each number once.
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT CAST(PR_CODIGO AS INTEGER)) || '|' || MIN(CAST(PR_CODIGO AS INTEGER)) "
                     "|| '|' || MAX(CAST(PR_CODIGO AS INTEGER)) FROM PRODUTOS")
                  .toString(),
              QString("%1|1|%1").arg(total));
    // One audit entry per change: each client and each product inserted once.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABLOG WHERE UPPER(NOME_TABELA) = 'CLIENTES'").toInt(), total);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABLOG WHERE UPPER(NOME_TABELA) = 'PRODUTOS'").toInt(), total);
    // With 200 actions this is 400, which leaves no room for log entries from the addresses or
    // contacts.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABLOG").toInt(), 2 * total);
}

TEST_F(WorkstationsTest, OfTwoSavingOneClientTheLaterGetsTheConflictKeepsItsValuesAndSavesAfterReloading)
{
    addClient(500, "ORIGINAL");
    // The version is read before the other process saves, which makes this save the late one.
    ClienteGravacao mine = edit(500, "NOME DE A", ClientSaveService::versao(500));

    auto other = workstation({"edit-client", "500", "NOME DE B"});
    finish(*other);
    EXPECT_EQ(lineOf(*other), "saved");

    EXPECT_EQ(failureOf([&] { ClientSaveService::gravarEditado(mine, {}); }), db::ServerFailure::Conflict);
    // The refused save must leave the values alone, because the same object is saved again below
    // with only its version renewed.
    EXPECT_EQ(mine.cliente.value("CL_RAZAO").toString(), "NOME DE A");
    EXPECT_EQ(clientName(500), "NOME DE B");  // not overwritten

    mine.versao = ClientSaveService::versao(500);  // reloaded
    ClientSaveService::gravarEditado(mine, {});
    EXPECT_EQ(clientName(500), "NOME DE A");
}

TEST_F(WorkstationsTest, AnUpdateOverAnotherWorkstationsCommittedChangeIsAConflictNotTheEnginesText)
{
    addClient(501, "ORIGINAL");
    db::Transaction mine;  // its snapshot is taken now
    auto other = workstation({"edit-client", "501", "DE OUTRO"});
    finish(*other);
    // No version number is compared on this path. The engine itself refuses to update a row
    // changed since the snapshot, and that error must arrive as Conflict.
    const auto update = [] {
        db::executeStatement(db::connection(), "UPDATE CLIENTES SET CL_RAZAO = 'MEU' WHERE CFCODIGO = 501");
    };
    EXPECT_EQ(failureOf(update), db::ServerFailure::Conflict);
    // Rolled back before reading, as the old snapshot would still show ORIGINAL.
    mine.rollback();
    EXPECT_EQ(clientName(501), "DE OUTRO");
}

TEST_F(WorkstationsTest, ARowHeldByAnotherWorkstationEndsInTheLockMessageAfterTheSetTime)
{
    addClient(502, "ORIGINAL");
    // Used for two saves: the first meets the lock, the second the holder's committed change.
    const qint64 seen = ClientSaveService::versao(502);
    auto holder = workstation({"hold-client", "502", "SEGURADO"});
    // The holder prints this after its UPDATE and before its commit, so the row is surely locked
    // when the save below starts.
    ASSERT_EQ(lineOf(*holder), "holding");

    const int before = db::lockWaitTimeoutMs();
    db::setLockWaitTimeout(1000);
    const db::ServerFailure waited = failureOf([&] { ClientSaveService::gravarEditado(edit(502, "MEU", seen), {}); });
    // Put back at once, so the later saves wait as long as before.
    db::setLockWaitTimeout(before);
    EXPECT_EQ(waited, db::ServerFailure::LockTimeout);

    // The connection is sound after the cancelled wait.
    EXPECT_EQ(clientName(502), "ORIGINAL");
    // The holder is blocked reading stdin; this line lets it commit. "committed" is printed after
    // the commit, so the next save finds the changed row and no lock.
    holder->write("\n");
    holder->closeWriteChannel();
    EXPECT_EQ(lineOf(*holder), "committed");
    finish(*holder);
    // The other's save went in meanwhile: the old version is refused, a reload saves.
    EXPECT_EQ(failureOf([&] { ClientSaveService::gravarEditado(edit(502, "MEU", seen), {}); }),
              db::ServerFailure::Conflict);
    ClientSaveService::gravarEditado(edit(502, "MEU", ClientSaveService::versao(502)), {});
    EXPECT_EQ(clientName(502), "MEU");
}

TEST_F(WorkstationsTest, AWorkstationKilledInTheMiddleOfASaveLeavesNothingOfItAndTheOthersGoOn)
{
    auto victim = workstation({"hold-save", "MORTO"});
    const QString holding = lineOf(*victim);
    ASSERT_TRUE(holding.startsWith("holding ")) << holding.toStdString()
                                                << victim->readAllStandardError().toStdString();
    // Skips the eight characters of "holding ", so "holding 12" gives 12.
    const int key = holding.mid(8).toInt();
    ::kill(pid_t(victim->processId()), SIGKILL);
    // SIGKILL runs no destructor and no closing rollback in the workstation, so undoing the open
    // unit of work falls to the server.
    victim->waitForFinished(10000);

    // The others go on: the killed one's number is given back.
    auto after = workstation({"actions", "3", "DEPOIS"});
    finish(*after);
    EXPECT_EQ(lineOf(*after), "done 3");
    for (const char* table : {"CLIENTES", "CLI_EDCOBRANCA", "CLI_EDENTREGA", "CLI_EDFATURAMENTO", "CLICONTATOS"})
        EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM %1 WHERE CFCODIGO = %2").arg(table).arg(key)).toInt(), 0)
            << table;
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRODUTOS WHERE PR_DESCRICAO STARTING WITH 'MORTO'").toInt(), 0);
    // The killed action was the first to take a number in this fresh database. Had that number
    // stayed used, the list would be 2,3,4.
    EXPECT_EQ(scalar("SELECT LIST(PR_CODIGO, ',') FROM (SELECT PR_CODIGO FROM PRODUTOS ORDER BY 1)").toString(),
              "1,2,3");
    // Three actions with one client and one product each make 3 * 2 = 6; more would be left from
    // the killed one.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABLOG").toInt(), 6);

    // The validation needs the database to itself.
    db::closeConnection(db::kMainConnection);
    QProcess gfix;
    gfix.setProcessEnvironment(workstationEnvironment());
    // Merged so that a complaint on either channel breaks the check for empty output, which is
    // made besides the exit code.
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start("gfix", {"-v", "-full", "-user", server().user(), "-password", server().userPassword(),
                        server().databaseName(file_)});
    ASSERT_TRUE(gfix.waitForFinished(120000));
    EXPECT_EQ(gfix.exitCode(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(gfix.readAll()).trimmed(), "");
}

TEST_F(WorkstationsTest, TheServerStoppedShowsTheConnectionLostMessageAndTheNextActionReconnects)
{
    addClient(503, "ANTES");
    server().stop();
    const bool done = db::runFromUi([] {
        db::DataSet clients("SELECT CL_RAZAO FROM CLIENTES WHERE CFCODIGO = 503");
        clients.open();
    });
    // The error does not leave runFromUi: it comes back as false, with one message box shown.
    EXPECT_FALSE(done);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.contains(db::failureMessage(db::ServerFailure::ConnectionLost)))
        << boxes_->last().text.toStdString();

    // While the server is still down, each action says so again, without waiting on it.
    EXPECT_EQ(failureOf([] { db::executeStatement(db::connection(), "SELECT 1 FROM RDB$DATABASE"); }),
              db::ServerFailure::ConnectionLost);

    QString error;
    ASSERT_TRUE(server().restart(&error)) << error.toStdString();
    // The test does not reopen the connection itself; opening this data set has to bring it back,
    // and the row stored before the stop must still be there.
    db::DataSet clients("SELECT CL_RAZAO FROM CLIENTES WHERE CFCODIGO = 503");
    clients.open();
    EXPECT_EQ(clients.value("CL_RAZAO").toString(), "ANTES");
    // And a save in a unit of work goes through on the new attachment.
    ClientSaveService::gravarEditado(edit(503, "DEPOIS", ClientSaveService::versao(503)), {});
    EXPECT_EQ(clientName(503), "DEPOIS");
}

}  // namespace
}  // namespace kv::test
