/*
 * Checks that exporting a grid writes the columns as the user sees them, by reading the texts back
 * out of the workbook, and that a grid without a data set is refused with a message. The fixture
 * swaps the spreadsheet opener for an empty one during each test and restores the default
 * afterwards.
 */
#include "ui/forms/GridExport.h"
#include "common/SpreadsheetExport.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "support/TestEnvironment.h"

#include <QHeaderView>
#include <QProcess>
#include <QTableView>

namespace kv::test {
namespace {

// An xlsx workbook is a zip archive, and unzip -p prints one part of it to the standard output. If
// unzip cannot start, the result is empty.
QString sharedStrings(const QString& workbook)
{
    QProcess unzip;
    unzip.start("unzip", {"-p", workbook, "xl/sharedStrings.xml"});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

class GridExportTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        setSpreadsheetOpener({});
    }
    void TearDown() override
    {
        restoreDefaultSpreadsheetOpener();
        DatabaseTest::TearDown();
    }
};

TEST_F(GridExportTest, ExportsTheVisibleColumnsInTheirShownOrder)
{
    db::DataSet ds("SELECT CAST('a' AS VARCHAR(5)) AS PRIMEIRO, CAST('b' AS VARCHAR(5)) AS OCULTO, "
                   "CAST('c' AS VARCHAR(5)) AS TERCEIRO FROM RDB$DATABASE");
    ds.open();
    db::DataSetModel model(&ds);
    // Only this column gets a title; PRIMEIRO is expected under its field name.
    model.setTitle("TERCEIRO", "Terceiro");
    QTableView grade;
    grade.setModel(&model);
    grade.setColumnHidden(1, true);
    grade.horizontalHeader()->moveSection(2, 0);

    ASSERT_TRUE(ExportarExcel(grade, home() + "/grade", true));
    // The export adds the .xlsx ending to the path it was given.
    const QString texts = sharedStrings(home() + "/grade.xlsx");
    EXPECT_FALSE(texts.contains("OCULTO"));
    EXPECT_FALSE(texts.contains("<t>b</t>"));
    // The moved column comes first.
    EXPECT_LT(texts.indexOf("<t>Terceiro</t>"), texts.indexOf("<t>PRIMEIRO</t>"));
    EXPECT_GE(texts.indexOf("<t>PRIMEIRO</t>"), 0);
}

TEST_F(GridExportTest, GridWithoutDataSetGivesTheClosedDataSetMessage)
{
    QTableView grade;
    EXPECT_FALSE(ExportarExcel(grade, home() + "/grade", true));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.endsWith("A fonte-de-dados (dataset) precisa estar aberta."));
}

}  // namespace
}  // namespace kv::test
