/*
 * Checks spreadsheet exports by writing a small CLIENTE table to a workbook and searching the XML
 * inside it. The parts are read with the unzip program, which must be installed. The fixture swaps
 * the function that opens a finished workbook for one that records its path, so tests can tell
 * whether a file would have been opened. Values are looked for in the shared strings, the sheet
 * cells or the styles, depending on how the workbook stores them. The column-letter test at the
 * end needs none of this.
 */
#include "common/SpreadsheetExport.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace kv::test {
namespace {

// The text of one part of a workbook, read with the unzip program.
QString partOf(const QString& workbook, const QString& part)
{
    // With -p unzip writes the part's contents to standard output, so nothing has to be extracted
    // to disk.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), workbook, part});
    // A failure comes back as text holding the reason, so a test that looks for a fragment and
    // prints the part shows why it is not there.
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return QStringLiteral("<unzip failed: %1>").arg(QString::fromLocal8Bit(unzip.readAllStandardError()));
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

class SpreadsheetExportTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        setSpreadsheetOpener([this](const QString& path) { opened_.append(path); });
        // The sheet keeps this column order, from A for ID to K for HORA. Titles take row 1, so
        // record 1 is on row 2 and record 2 on row 3, which is how the cell names in the tests are
        // worked out.
        exec("CREATE TABLE CLIENTE (ID INTEGER, NOME VARCHAR(40), QTD INTEGER, VALOR NUMERIC(15,2), "
             "NASC DATE, OBS VARCHAR(10), CNPJ_CPF VARCHAR(14), CPF VARCHAR(11), TELEFONE VARCHAR(20), "
             "MOMENTO TIMESTAMP, HORA TIMESTAMP)");
        // HORA is dated 1899-12-30, day zero of the spreadsheet's calendar, so it counts as a time
        // alone.
        exec("INSERT INTO CLIENTE VALUES (1, 'Ação Comércio', 42, 1234.5, '2024-03-15', NULL, "
             "'52998224725', '52998224725', '11 5555 1234', '2024-03-15 10:30:00', '1899-12-30 08:15:00')");
        // The opposite cases: negative numbers, nulls where record 1 has values, an OBS where it
        // has none, a 14-digit CNPJ_CPF and a timestamp at midnight.
        exec("INSERT INTO CLIENTE VALUES (2, 'Zé', -7, -0.05, NULL, 'x', '11222333000181', NULL, NULL, "
             "'2024-03-16 00:00:00', NULL)");
        dataSet_.setSql("SELECT * FROM CLIENTE ORDER BY ID");
        dataSet_.open();
    }
    void TearDown() override
    {
        // The recording function holds a pointer to this fixture, so it has to be replaced before
        // the fixture is destroyed.
        restoreDefaultSpreadsheetOpener();
        DatabaseTest::TearDown();
    }

    // Has no extension; the export adds .xlsx itself, which is why file() names the result.
    QString base() const { return home() + QStringLiteral("/clientes"); }
    QString file() const { return base() + QStringLiteral(".xlsx"); }
    QString sheet() const { return partOf(file(), QStringLiteral("xl/worksheets/sheet1.xml")); }
    QString strings() const { return partOf(file(), QStringLiteral("xl/sharedStrings.xml")); }
    QString styles() const { return partOf(file(), QStringLiteral("xl/styles.xml")); }

    db::DataSet dataSet_;
    QStringList opened_;
};

TEST_F(SpreadsheetExportTest, FormattedExportWritesTitlesNumbersDatesAndDocuments)
{
    dataSet_.next();  // the export must not depend on, nor move, the current record
    ASSERT_TRUE(ExportarExcel(dataSet_, base(), true));
    // Still on record 2, although both records were exported.
    EXPECT_EQ(dataSet_.recNo(), 2);
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(opened_, QStringList{file()});

    const QString texts = strings();
    for (const char* expected :
         {"<t>ID</t>", "<t>NOME</t>", "<t>VALOR</t>", "<t>CNPJ_CPF</t>", "<t>TELEFONE</t>", "<t>Zé</t>",
          "<t>Ação Comércio</t>",
          // CNPJ_CPF follows the CNPJ rule: 11 digits get the CPF shape.
          "<t>529.982.247-25</t>", "<t>11.222.333/0001-81</t>", "<t>(11) 5555-1234</t>"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << "\n" << texts.toStdString();

    const QString cells = sheet();
    // Numbers stay numbers.
    EXPECT_TRUE(cells.contains(QLatin1String("<c r=\"C2\"><v>42</v></c>"))) << cells.toStdString();
    // The cell keeps the plain value; thousands separators and two decimals come from the number
    // format checked in the styles below.
    EXPECT_TRUE(cells.contains(QLatin1String("><v>1234.5</v>")));
    EXPECT_TRUE(cells.contains(QLatin1String("><v>-0.05</v>")));
    EXPECT_TRUE(cells.contains(QLatin1String("><v>-7</v>")));
    // Dates are the spreadsheet's day numbers: 15/03/2024 is 45366; midnight
    // has no fraction; a time alone is a fraction of a day.
    EXPECT_TRUE(cells.contains(QLatin1String("><v>45366</v>")));
    // 10:30 is 10.5 / 24 = 0.4375 of a day, added to day 45366.
    EXPECT_TRUE(cells.contains(QLatin1String("><v>45366.4375</v>")));
    EXPECT_TRUE(cells.contains(QLatin1String("><v>45367</v>")));
    // 08:15 is 8.25 / 24 = 0.34375, with no whole days in front.
    EXPECT_TRUE(cells.contains(QLatin1String("><v>0.34375</v>")));
    // Nulls leave their cells out.
    EXPECT_FALSE(cells.contains(QLatin1String("r=\"F2\"")));
    EXPECT_FALSE(cells.contains(QLatin1String("r=\"E3\"")));
    EXPECT_FALSE(cells.contains(QLatin1String("r=\"H3\"")));
    // OBS is filled in record 2, so the missing F2 above is due to the null and not to a column
    // left out.
    EXPECT_TRUE(cells.contains(QLatin1String("r=\"F3\"")));
    // Columns are sized.
    EXPECT_TRUE(cells.contains(QLatin1String("<col min=\"2\" max=\"2\" width=")));

    const QString formats = styles();
    for (const char* expected : {"formatCode=\"dd/mm/yyyy\"", "formatCode=\"dd/mm/yyyy hh:mm:ss\"",
                                 "formatCode=\"hh:mm:ss\"", "formatCode=\"#,##0.00\"", "<b/>"})
        EXPECT_TRUE(formats.contains(QLatin1String(expected))) << expected;
}

TEST_F(SpreadsheetExportTest, UnformattedExportKeepsValuesAsTheyAre)
{
    ASSERT_TRUE(ExportarExcel(dataSet_, base() + QStringLiteral(".xls"), false));  // not clientes.xls.xlsx
    ASSERT_TRUE(QFile::exists(file()));
    const QString texts = strings();
    // Without formatting the document and telephone keep the characters stored in the table.
    EXPECT_TRUE(texts.contains(QLatin1String("<t>52998224725</t>")));
    EXPECT_TRUE(texts.contains(QLatin1String("<t>11 5555 1234</t>")));
    EXPECT_FALSE(texts.contains(QLatin1String("529.982.247-25")));
    // Leaving out the formats does not turn numbers into text.
    EXPECT_TRUE(sheet().contains(QLatin1String("><v>1234.5</v>")));
    EXPECT_FALSE(styles().contains(QLatin1String("#,##0.00")));
}

TEST_F(SpreadsheetExportTest, ChosenColumnsWithTitles)
{
    db::DataSetModel model(&dataSet_);
    model.setColumns({QStringLiteral("NOME"), QStringLiteral("VALOR")});
    // Replaces the field name as the title of VALOR; NOME has no title set and shows its field
    // name.
    model.setTitle(QStringLiteral("VALOR"), QStringLiteral("Valor (R$)"));
    ASSERT_TRUE(ExportarExcel(model, base(), true));
    const QString texts = strings();
    EXPECT_TRUE(texts.contains(QLatin1String("<t>NOME</t>")));
    EXPECT_TRUE(texts.contains(QLatin1String("<t>Valor (R$)</t>")));
    EXPECT_FALSE(texts.contains(QLatin1String("<t>ID</t>")));
    const QString cells = sheet();
    EXPECT_TRUE(cells.contains(QLatin1String("r=\"B2\"")));
    // Two chosen columns fill A and B, so a title in C would mean another field had slipped in.
    EXPECT_FALSE(cells.contains(QLatin1String("r=\"C1\"")));
}

TEST_F(SpreadsheetExportTest, HeaderLinesGoAboveTheTitlesAndRecords)
{
    db::DataSetModel model(&dataSet_);
    model.setColumns({QStringLiteral("NOME"), QStringLiteral("VALOR")});
    // The empty third string becomes the blank row between the header lines and the titles.
    ASSERT_TRUE(ExportarExcel(model, base(), true,
                              {QStringLiteral("Empresa: 0001-MATRIZ"), QString::fromUtf8("Divisão: 1 - LOJA"),
                               QString()}));
    const QString texts = strings();
    EXPECT_TRUE(texts.contains(QLatin1String("<t>Empresa: 0001-MATRIZ</t>")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("<t>Divisão: 1 - LOJA</t>")));
    const QString cells = sheet();
    // Two lines, a blank one, the titles on row 4 and the two records under them.
    EXPECT_TRUE(cells.contains(QLatin1String("r=\"A1\"")));
    EXPECT_TRUE(cells.contains(QLatin1String("r=\"A2\"")));
    EXPECT_FALSE(cells.contains(QLatin1String("r=\"A3\"")));
    // Header lines take just the first column, even though the table below has two.
    EXPECT_FALSE(cells.contains(QLatin1String("r=\"B1\"")));
    EXPECT_TRUE(cells.contains(QLatin1String("r=\"B4\"")));
    // Titles on row 4 put the records on rows 5 and 6, so this is the last one and row 7 must stay
    // empty.
    EXPECT_TRUE(cells.contains(QLatin1String("r=\"B6\"")));
    EXPECT_FALSE(cells.contains(QLatin1String("r=\"A7\"")));
    // The long line does not widen the first column to its length.
    EXPECT_FALSE(cells.contains(QLatin1String("width=\"24")));
}

TEST_F(SpreadsheetExportTest, NoColumnsGivesAnEmptySheet)
{
    // An empty column list is taken literally: the export succeeds without cells and does not fall
    // back to the data set's fields.
    ASSERT_TRUE(ExportarExcel(dataSet_, QList<ExportColumn>{}, base(), true));
    EXPECT_FALSE(sheet().contains(QLatin1String("<c r=")));
}

TEST_F(SpreadsheetExportTest, FailuresShowOneMessageAndOpenNothing)
{
    // Not opened, so the export has to refuse it before writing a file.
    db::DataSet closed;
    EXPECT_FALSE(ExportarExcel(closed, base(), true));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Um erro ocorreu!\nDescrição do erro:\n"
                                                     "A fonte-de-dados (dataset) precisa estar aberta."));
    EXPECT_FALSE(QFile::exists(file()));

    // Cleared so that the next count covers the second failure alone.
    boxes_->clear();
    // The data set is open this time; the export fails because the target folder does not exist.
    EXPECT_FALSE(ExportarExcel(dataSet_, home() + QStringLiteral("/no/such/folder/x"), true));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.startsWith(QStringLiteral("Um erro ocorreu!\n")));
    // Covers both failures, since the list has not been cleared between them.
    EXPECT_TRUE(opened_.isEmpty());
}

TEST(LetraColunaExcelTest, Letters)
{
    // Letters count in base 26 without a zero: 27 is 26 + 1, so AA, and 52 is 26 + 26, so AZ.
    // Numbers below 1 give A and those above 256 give IV, so the result stays within the range.
    const struct {
        int coluna;
        const char* letras;
    } cases[] = {{-3, "A"},  {0, "A"},   {1, "A"},    {26, "Z"},   {27, "AA"}, {52, "AZ"},
                 {53, "BA"}, {78, "BZ"}, {255, "IU"}, {256, "IV"}, {300, "IV"}};
    for (const auto& c : cases)
        EXPECT_EQ(LetraColunaExcel(c.coluna), QString::fromLatin1(c.letras)) << c.coluna;
}

}  // namespace
}  // namespace kv::test
