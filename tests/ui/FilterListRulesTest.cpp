/*
 * Checks the rules behind the filter lists: rows from a query become "code-name" entries, codes
 * are read back from the selected entries, and those codes become bound parameters of an IN
 * condition. The fixture's query helper plays the part of the form's "+" button, and its rows go
 * straight to addRows. The last test is about the date windows of the change log, each run against
 * a table to see which ids fall inside.
 */
#include "ui/FilterListRules.h"
#include "db/DataSet.h"
#include "support/TestEnvironment.h"
#include "ui/ChangeLogWindows.h"

namespace kv::test {
namespace {

using ui::FilterListRules;

class FilterListRulesTest : public DatabaseTest {
protected:
    // The "+" of a company frame: the typed code padded to four digits, bound.
    QList<QStringList> plusEmpresa(const QString& typed)
    {
        db::DataSet ds("select cecodemp, em_razao from empresas where cecodemp = :Codigo");
        // Codes are stored as four characters of text, so a typed "7" only matches once it has
        // become "0007".
        ds.setParam("Codigo", FilterListRules::padded(typed, 4));
        ds.open();
        QList<QStringList> rows;
        for (ds.first(); !ds.eof(); ds.next())
            rows << QStringList{ds.field("cecodemp").asString(), ds.field("em_razao").asString()};
        return rows;
    }
};

TEST_F(FilterListRulesTest, PlusAddsTheCompanyAsCodeAndNameAndSkipsZeros)
{
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0007', 'Empresa Sete')");
    // Works whether or not the row 0000 already exists. The row has to be there, so that the zero
    // cases below show addRows dropping it and not a query that found nothing.
    exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0000', 'Matriz') MATCHING (CECODEMP)");
    QStringList list;
    EXPECT_EQ(FilterListRules::addRows(list, plusEmpresa("7")), 0);
    EXPECT_EQ(list, QStringList{"0007-Empresa Sete"});
    FilterListRules::addRows(list, plusEmpresa(" 7 "));  // twice: added twice
    EXPECT_EQ(list.size(), 2);
    FilterListRules::addRows(list, plusEmpresa("x"));  // not a number: 0000, never added
    FilterListRules::addRows(list, plusEmpresa("0"));
    EXPECT_EQ(list.size(), 2);
    EXPECT_TRUE(plusEmpresa("8").isEmpty());  // "Código não encontrado !"
}

TEST_F(FilterListRulesTest, EntriesCodesAndTheFullList)
{
    QStringList list;
    // An empty part leaves out the dash as well. Rows with both parts empty or with the code 0000
    // add nothing, yet they are not counted as left out, so the result is still 0.
    const int left = FilterListRules::addRows(
        list, {{"1", "Um"}, {"2", ""}, {"", "Tres"}, {"", ""}, {"0000", "Zero"}, {"4-5", "X"}});
    EXPECT_EQ(left, 0);
    EXPECT_EQ(list, (QStringList{"1-Um", "2", "Tres", "4-5-X"}));
    // The code ends at the first dash, so the entry made from the code 4-5 gives back 4.
    EXPECT_EQ(FilterListRules::code("4-5-X"), "4");
    EXPECT_EQ(FilterListRules::description("1- Um "), "Um");
    EXPECT_EQ(FilterListRules::code("-"), "");
    // The numbers are positions in the list, not codes. Position 1 is the entry "2", which has no
    // dash and counts as all code.
    EXPECT_EQ(FilterListRules::selectedCodes(list, {0, 1, 3}), (QStringList{"1", "2", "4"}));

    // 2000 rows: 1499 kept, and the caller learns how many were left out.
    QList<QStringList> many;
    for (int k = 1; k <= 2000; ++k)
        many << QStringList{QString::number(k), "n"};
    QStringList full;
    EXPECT_EQ(FilterListRules::addRows(full, many), 501);
    EXPECT_EQ(full.size(), 1499);
}

TEST_F(FilterListRulesTest, SelectedCodesAreBoundIntoTheInCondition)
{
    exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_DESCRICAO) VALUES (1, '0001', 'A')");
    exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_DESCRICAO) VALUES (2, '0001', 'B')");
    exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_DESCRICAO) VALUES (3, '0001', 'C')");
    QVariantMap params;
    // inCondition returns only the text with the parameter names and puts the values into params,
    // so every entry of params must be set on the data set before it opens.
    const QString cond = FilterListRules::inCondition("VE_REGISTRO", {"1", "3", "2) or (1=1"}, "Ve", params);
    db::DataSet ds("select count(*) as n from vendedores where " + cond);
    for (auto it = params.begin(); it != params.end(); ++it)
        ds.setParam(it.key(), it.value());
    // The odd code is a value, not SQL: it widens nothing.
    try {
        ds.open();
        EXPECT_EQ(ds.field("n").asInteger(), 2);
    } catch (const std::exception&) {
        SUCCEED();  // or the server refuses to convert it
    }
    // The map still holds the values of the first condition, which the second statement does not
    // use.
    params.clear();
    db::DataSet ok("select count(*) as n from vendedores where " +
                   FilterListRules::inCondition("VE_REGISTRO", {"1", "3"}, "Ve", params));
    for (auto it = params.begin(); it != params.end(); ++it)
        ok.setParam(it.key(), it.value());
    ok.open();
    EXPECT_EQ(ok.field("n").asInteger(), 2);
}

TEST_F(FilterListRulesTest, ChangeLogWindows)
{
    exec("CREATE TABLE T_LOG (ID INTEGER, OD_DATA TIMESTAMP)");
    exec("INSERT INTO T_LOG VALUES (1, '2024-05-10 00:00:00')");
    exec("INSERT INTO T_LOG VALUES (2, '2024-05-10 00:00:01')");
    exec("INSERT INTO T_LOG VALUES (3, '2024-05-10 23:59:00')");
    exec("INSERT INTO T_LOG VALUES (4, '2024-05-10 23:59:30')");
    exec("INSERT INTO T_LOG VALUES (5, '2024-05-10 23:59:59')");
    auto ids = [&](const QPair<QDateTime, QDateTime>& w) {
        db::DataSet ds("select ID from T_LOG where OD_DATA between :De and :Ate order by ID");
        ds.setParam("De", w.first);
        ds.setParam("Ate", w.second);
        ds.open();
        QList<int> r;
        for (ds.first(); !ds.eof(); ds.next())
            r << int(ds.field("ID").asInteger());
        return r;
    };
    EXPECT_EQ(ids(ui::janelaDia(QDate(2024, 5, 10))), (QList<int>{1, 2, 3, 4, 5}));
    // The operation window is narrower at both ends: row 1 at exactly midnight is out, row 3 at
    // 23:59:00 is the last one in, and rows 4 and 5 come too late.
    EXPECT_EQ(ids(ui::janelaOperacao(QDate(2024, 5, 10))), (QList<int>{2, 3}));
}

}  // namespace
}  // namespace kv::test
