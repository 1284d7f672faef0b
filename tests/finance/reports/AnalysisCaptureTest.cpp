/*
 * Checks the tables that hold an analysis's selected companies and codes, where rows are kept
 * apart by run code and day. The tests capture under several run codes and dates, then read the
 * whole table back as one line of text. Together they show which rows a new capture removes: those
 * of earlier days from any run, and those of its own run. The run code itself is tested for
 * staying the same until it is forgotten.
 */
#include "common/CodigoExecucao.h"
#include "db/UnitOfWork.h"
#include "finance/reports/AnalysisCapture.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::finance::reports {
namespace {

class AnalysisCaptureTest : public kv::test::DatabaseTest {
protected:
    void TearDown() override
    {
        // The code is kept for the whole program, so it is dropped here to let the next test draw
        // its own.
        EsquecerCodigoExecucao();
        DatabaseTest::TearDown();
    }
    // Takes a query that yields a single value; the callers join their rows into one text with
    // list().
    QString linhas(const char* sql) { return scalar(QString::fromLatin1(sql)).toString(); }
};

TEST_F(AnalysisCaptureTest, TheRunCodeIsDrawnOnceAndTwoInstancesDiffer)
{
    const QString a = CodigoExecucao();
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(CodigoExecucao(), a) << "kept while the program runs";
    // Forgetting the code stands in for starting a second instance.
    EsquecerCodigoExecucao();
    const QString b = CodigoExecucao();  // another instance draws its own
    EXPECT_NE(a, b);
    bool numero = false;
    // The code is text but must read as a whole number.
    b.toLongLong(&numero);
    EXPECT_TRUE(numero);
}

TEST_F(AnalysisCaptureTest, ACapturePurgesEarlierDaysOfEveryRunAndKeepsOtherRunsOfToday)
{
    // The day is passed in, so the result does not depend on the clock.
    const QDate hoje(2026, 12, 31);
    AnalysisCapture::CapturarEmpresas({QStringLiteral("0001")}, QStringLiteral("7"), hoje.addDays(-1));
    // The first capture dated today removes run 7, which is dated yesterday. Run 8 then survives
    // the capture of run 9, as both have the same day.
    AnalysisCapture::CapturarEmpresas({QStringLiteral("0002")}, QStringLiteral("8"), hoje);
    // The quote in the last code would break a statement built by joining text, so finding it
    // intact shows that it was handled as data.
    AnalysisCapture::CapturarEmpresas({QStringLiteral("0003"), QStringLiteral("0003"), QStringLiteral("1'or")},
                                      QStringLiteral("9"), hoje);
    EXPECT_EQ(linhas("select list(CODIGO_EXECUCAO || ':' || CECODEMP, ' ') from (select * from CAPTURA_EMPRESA "
                     "order by CODIGO_EXECUCAO, CECODEMP)"),
              QStringLiteral("8:0002 9:0003 9:0003 9:1'or"))
        << "yesterday's run goes, today's other run stays, a company twice is two rows, a text is a value";
    // A second capture of a run replaces its rows only.
    AnalysisCapture::CapturarEmpresas({QStringLiteral("0004")}, QStringLiteral("9"), hoje);
    EXPECT_EQ(linhas("select list(CODIGO_EXECUCAO || ':' || CECODEMP, ' ') from (select * from CAPTURA_EMPRESA "
                     "order by CODIGO_EXECUCAO, CECODEMP)"),
              QStringLiteral("8:0002 9:0004"));
}

TEST_F(AnalysisCaptureTest, CodesTwoLevelSingleAndEveryClient)
{
    const QDate hoje(2026, 6, 1);
    AnalysisCapture::CapturarCodigos({{1, 2}, {3, std::nullopt}}, QStringLiteral("5"), hoje.addDays(-3));
    AnalysisCapture::CapturarCodigos({{1, 2}, {3, std::nullopt}}, QStringLiteral("6"), hoje);
    // An absent second code is stored as null and shown here as -1; without the coalesce the null
    // would blank out the joined text.
    EXPECT_EQ(linhas("select list(CODIGO_EXECUCAO || ':' || CODIGO_1 || '.' || coalesce(CODIGO_2, -1), ' ') from "
                     "(select * from CAPTURA_CODIGO order by CODIGO_1)"),
              QStringLiteral("6:1.2 6:3.-1"));
    insert("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO) VALUES (?, '0001', ?)", {41, "A"});
    insert("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO) VALUES (?, '0001', ?)", {42, "B"});
    {
        // Capture, procedure and reading of one analysis in one unit of work.
        db::UnitOfWork work;
        // Run 6 already holds codes 1 and 3 from above. Only 41 and 42 are expected afterwards, so
        // capturing every client replaces the run's earlier selection instead of adding to it.
        AnalysisCapture::CapturarTodos(AnalysisCapture::Todos::Clientes, QStringLiteral("6"), hoje);
        // The unit of work is committed and closed before the check reads the table.
        work.commit();
    }
    EXPECT_EQ(linhas("select list(CODIGO_1, ',') from (select CODIGO_1 from CAPTURA_CODIGO where CODIGO_EXECUCAO = "
                     "'6' order by 1)"),
              QStringLiteral("41,42"));
}

}  // namespace
}  // namespace kv::finance::reports
