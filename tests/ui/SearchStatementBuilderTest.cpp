/*
 * Checks the statements that SearchStatementBuilder writes for the search form, mostly by running
 * them and comparing the keys they list. Tests start from one input for a limited user, change a
 * few fields, and build either the first opening or a search. run() binds the parameters and
 * returns the keys, so wrong brackets around an OR show up as rows of company 0003. Where the
 * wording itself matters, such as the order line or the start of a condition, the text is compared
 * instead.
 */
#include "SearchFixture.h"

#include "ui/SearchStatementBuilder.h"
#include "ui/forms/TfgpPesqQ.h"

#include <functional>

namespace kv::test {
namespace {

using ui::ColumnKind;
using ui::SearchInput;
using ui::SearchMode;
using ui::SearchStatementBuilder;

class SearchStatementBuilderTest : public SearchFixture {
protected:
    // A limited user in a program that keeps the user's company scope.
    static SearchInput clientes()
    {
        // The baseline has no typed text, filter or panel, so whatever a test sets is the only
        // difference. It lists clients 1, 2, 3 and 5.
        SearchInput in;
        in.tabela = "CLIENTES";
        in.campoChave = "CFCODIGO";
        in.listaCampos = {"CFCODIGO", "CECODEMP", "CL_RAZAO", "CL_TIPO", "CL_STATUS"};
        in.todasEmpresas = false;
        in.empresasUsuario = {"0001", "0002"};
        in.scopedProgram = true;
        // Asks the real schema, so the connection must be open when the builder calls it. The
        // table name is fixed here, and a test that runs against another table must replace this
        // function too.
        in.tableHasColumn = [](const QString& c) { return ui::TfgpPesqQ::TabelaTemCampo("CLIENTES", c); };
        in.column = "CL_RAZAO";
        in.columnKind = ColumnKind::Text;
        return in;
    }

    QSet<int> run(const ui::SearchStatement& st, const QString& key)
    {
        db::DataSet ds;
        ds.sql() = st.lines;
        // Typed texts and filter values travel as named parameters, which must all be bound before
        // the statement is opened.
        for (auto it = st.params.constBegin(); it != st.params.constEnd(); ++it)
            ds.setParam(it.key(), it.value());
        ds.open();
        return keys(ds, key);
    }
};

// One row of a table-driven test: set changes the baseline input, and expected holds the keys that
// must then be listed, in no particular order.
struct Case {
    const char* name;
    std::function<void(SearchInput&)> set;
    QSet<int> expected;
};

TEST_F(SearchStatementBuilderTest, TableModeFiltersClients)
{
    const Case cases[] = {
        {"typed text, starts with", [](SearchInput& in) { in.typedText = "alfa"; }, {1, 3}},
        {"typed text, contains",
         [](SearchInput& in) {
             // Contains also finds client 5, GAMA ALFA, which the starts-with case leaves out.
             // That case types lower-case alfa and still matches, so letter case is ignored.
             in.typedText = "ALFA";
             in.contains = true;
         },
         {1, 3, 5}},
        {"no text: every allowed company", [](SearchInput&) {}, {1, 2, 3, 5}},
        {"descriptor's company inside the scope", [](SearchInput& in) { in.empresa = "0002"; }, {3}},
        {"descriptor's company outside the scope",
         [](SearchInput& in) { in.empresa = "0003"; },
         {1, 2, 3, 5}},
        {"unlimited user sees every company",
         [](SearchInput& in) { in.todasEmpresas = true; },
         {1, 2, 3, 4, 5}},
        {"unlimited user, company given",
         [](SearchInput& in) {
             in.todasEmpresas = true;
             // The same company is ignored for the limited user above, who gets the permitted
             // companies back; only the unlimited user is narrowed to it.
             in.empresa = "0003";
         },
         {4}},
        {"fixed filter",
         [](SearchInput& in) {
             in.campoFiltro = "CL_TIPO";
             in.valorFiltro = "2";
         },
         {1, 3}},
        {"two fixed filters",
         [](SearchInput& in) {
             in.campoFiltro = "CL_TIPO";
             in.valorFiltro = "2";
             // Both filters must hold: client 3 passes the type but has a NULL status, so only
             // client 1 is left.
             in.campoFiltro2 = "CL_STATUS";
             in.valorFiltro2 = "A";
         },
         {1}},
        {"Fisica writes tipo 2",
         [](SearchInput& in) {
             in.statusPanel = true;
             in.campoStatus = "CL_TIPO";
             in.statusKind = ColumnKind::Text;
             // The panel position is not the stored value: for CL_TIPO index 1 selects '2' and
             // index 2 selects '1'.
             in.statusIndex = 1;
         },
         {1, 3}},
        {"Juridica writes tipo 1",
         [](SearchInput& in) {
             in.statusPanel = true;
             in.campoStatus = "CL_TIPO";
             in.statusKind = ColumnKind::Text;
             in.statusIndex = 2;
         },
         {2}},
        {"status on a field that is not text is ignored for clients",
         [](SearchInput& in) {
             in.statusPanel = true;
             in.campoStatus = "CL_TIPO";
             // With a kind other than text the chosen index adds no condition, so the list is the
             // same as without the panel.
             in.statusKind = ColumnKind::Integer;
             in.statusIndex = 2;
         },
         {1, 2, 3, 5}},
        // The OR of the active situation must not reach company 0003's row 4.
        {"active or null situation keeps the company limit",
         [](SearchInput& in) {
             in.statusPanel = true;
             in.situacaoVisible = true;
             in.campoSituacao = "CL_STATUS";
             in.situacaoKind = ColumnKind::Text;
             in.situacaoIndex = 0;
         },
         {1, 3}},
        {"inactive",
         [](SearchInput& in) {
             in.statusPanel = true;
             in.situacaoVisible = true;
             in.campoSituacao = "CL_STATUS";
             in.situacaoKind = ColumnKind::Text;
             // Index 1 stands for status 'I' and index 2 for 'B', and neither brings in the client
             // whose status is NULL.
             in.situacaoIndex = 1;
         },
         {2}},
        {"blocked",
         [](SearchInput& in) {
             in.statusPanel = true;
             in.situacaoVisible = true;
             in.campoSituacao = "CL_STATUS";
             in.situacaoKind = ColumnKind::Text;
             in.situacaoIndex = 2;
         },
         {5}},
        {"every situation",
         [](SearchInput& in) {
             in.statusPanel = true;
             in.situacaoVisible = true;
             in.campoSituacao = "CL_STATUS";
             in.situacaoKind = ColumnKind::Text;
             // Index 4 adds no situation, so active, inactive, blocked and NULL clients are all
             // listed, still within the user's companies.
             in.situacaoIndex = 4;
         },
         {1, 2, 3, 5}},
        {"MostrarTodos ignores the typed text and the status",
         [](SearchInput& in) {
             in.mostrarTodos = true;
             // Would leave client 2 alone, and the status below clients 1 and 3; getting all four
             // back shows that both are ignored.
             in.typedText = "BETA";
             in.statusPanel = true;
             in.campoStatus = "CL_TIPO";
             in.statusKind = ColumnKind::Text;
             in.statusIndex = 1;
         },
         {1, 2, 3, 5}},
        {"a quote in the typed text is only a value",
         [](SearchInput& in) { in.typedText = "A' OR 1=1 --"; },
         {}},
        {"integer column compared as text",
         [](SearchInput& in) {
             in.column = "CFCODIGO";
             in.columnKind = ColumnKind::Integer;
             // Client 4 exists but belongs to company 0003, so the list is empty because of the
             // company limit and not because of the comparison.
             in.typedText = "4";
         },
         {}},
        {"integer column, visible row",
         [](SearchInput& in) {
             in.column = "CFCODIGO";
             in.columnKind = ColumnKind::Integer;
             in.typedText = "5";
         },
         {5}},
    };
    for (const Case& c : cases) {
        // A fresh input for each case, so no setting carries over to the next one.
        SearchInput in = clientes();
        c.set(in);
        const auto st = SearchStatementBuilder(in).search();
        EXPECT_EQ(run(st, "CFCODIGO"), c.expected) << c.name << "\n" << st.text().toStdString();
    }
}

// Looks at the text and not at the rows, because a condition joined wrongly might still list the
// right clients with this data.
TEST_F(SearchStatementBuilderTest, EveryConditionAfterTheFirstStartsWithAnd)
{
    SearchInput in = clientes();
    in.campoFiltro = "CL_TIPO";
    in.valorFiltro = "2";
    // The panel is on but names no status field, so it contributes the situation only. With
    // company, fixed filter and typed text that makes four conditions.
    in.statusPanel = true;
    in.situacaoVisible = true;
    in.campoSituacao = "CL_STATUS";
    in.situacaoKind = ColumnKind::Text;
    in.typedText = "A";
    const auto st = SearchStatementBuilder(in).search();
    QStringList conditionLines;
    for (const QString& line : st.lines)
        if (line.startsWith("where") || line.startsWith("and"))
            conditionLines << line;
    ASSERT_EQ(conditionLines.size(), 4) << st.text().toStdString();
    // The opening bracket keeps the alternatives of the first condition together when further
    // conditions follow.
    EXPECT_TRUE(conditionLines[0].startsWith("where ("));
    for (int i = 1; i < conditionLines.size(); ++i)
        EXPECT_TRUE(conditionLines[i].startsWith("and ")) << conditionLines[i].toStdString();
    EXPECT_EQ(st.lines.first(), "Select");
    EXPECT_EQ(st.lines.last(), " Order by CL_RAZAO");
    // Starts-with is carried by the value: the typed A is bound as A%, while the fixed filter is
    // bound as it stands.
    EXPECT_EQ(st.params.value("Data41").toString(), "A%");
    EXPECT_EQ(st.params.value("Data21").toString(), "2");
}

TEST_F(SearchStatementBuilderTest, OrderCodeSearchedAsANumberAndSortDirection)
{
    SearchInput in = clientes();
    in.column = "OC_CODIGO";
    in.columnKind = ColumnKind::Integer;
    // For OC_CODIGO the typed text must be a number as a whole; 12A is not, so 0 is bound, neither
    // 12 nor a pattern. The statement is only read here, not run.
    in.typedText = "12A";
    in.descending = true;
    const auto st = SearchStatementBuilder(in).search();
    EXPECT_EQ(st.params.value("Data41").toString(), "0");
    EXPECT_EQ(st.lines.last(), " Order by OC_CODIGO desc");
    // This column gets FU_CODIGO as a second sort key, whatever the letter case of its name. The
    // direction has to be repeated because desc applies to one column only.
    EXPECT_EQ(SearchStatementBuilder::orderLine("fu_situacao", true),
              "Order by fu_situacao desc, FU_CODIGO desc");
    EXPECT_EQ(SearchStatementBuilder::orderLine("FU_SITUACAO", false), "Order by FU_SITUACAO, FU_CODIGO");
}

TEST_F(SearchStatementBuilderTest, AccountsWithoutCompanyStayInsideTheCompanyCondition)
{
    SearchInput in = clientes();
    in.tabela = "CONTAS";
    in.listaCampos = {"CT_REGISTRO", "CECODEMP", "CT_CODIGO"};
    in.tableHasColumn = [](const QString& c) { return ui::TfgpPesqQ::TabelaTemCampo("CONTAS", c); };
    in.column = "CT_CODIGO";
    in.columnKind = ColumnKind::Integer;
    // Accounts with a NULL or an empty company are listed for the limited user, but account 13 of
    // company 0003 is not.
    EXPECT_EQ(run(SearchStatementBuilder(in).search(), "CT_CODIGO"), (QSet<int>{10, 11, 12}));
    // AND binds tighter than OR, so without brackets around the company alternatives the typed
    // text would limit only one of them, and accounts other than 11 would slip in.
    in.typedText = "11";
    EXPECT_EQ(run(SearchStatementBuilder(in).search(), "CT_CODIGO"), (QSet<int>{11}));
    in.typedText = "13";
    EXPECT_EQ(run(SearchStatementBuilder(in).search(), "CT_CODIGO"), (QSet<int>{}));
}

TEST_F(SearchStatementBuilderTest, InvoicePanel)
{
    // Invoices of the other statuses are hidden by default, so the cases about month, year, kind
    // or series lift that limit first to see the effect of their own field.
    const auto all = [](SearchInput& in) { in.impressas = in.canceladas = in.romaneio = true; };
    const Case cases[] = {
        {"only issued invoices by default", [](SearchInput&) {}, {1}},
        {"printed", [](SearchInput& in) { in.impressas = true; }, {1, 2}},
        {"cancelled and packing list",
         [](SearchInput& in) { in.canceladas = in.romaneio = true; },
         {1, 3, 4}},
        {"month",
         [all](SearchInput& in) {
             all(in);
             // The month applies across years: invoice 1 is of March 2024 and invoice 2 of March
             // 2023.
             in.mes = 3;
         },
         {1, 2}},
        {"year",
         [all](SearchInput& in) {
             all(in);
             in.ano = "2024";
         },
         {1, 3}},
        {"suppliers",
         [all](SearchInput& in) {
             all(in);
             in.agente = 2;
         },
         {2}},
        {"mercantile kind",
         [all](SearchInput& in) {
             all(in);
             // Covers the kinds 'M' and 'C', which brings in invoices 1 and 4 but not 2 ('S') or 3
             // ('I').
             in.tipo = 1;
         },
         {1, 4}},
        {"series starts with",
         [all](SearchInput& in) {
             all(in);
             // Lower-case a finds the series A1, A2 and A3, so this field ignores letter case too.
             in.suffixText = "a";
         },
         {1, 3, 4}},
        {"second fixed filter",
         [all](SearchInput& in) {
             all(in);
             in.campoFiltro2 = "NF_NUMERO";
             in.valorFiltro2 = "3";
         },
         {3}},
    };
    for (const Case& c : cases) {
        SearchInput in = clientes();
        in.tabela = "NOTASAIDA";
        in.listaCampos = {"NF_NUMERO", "CECODEMP", "NF_SERIE", "NF_STATUS"};
        in.tableHasColumn = [](const QString& col) {
            return ui::TfgpPesqQ::TabelaTemCampo("NOTASAIDA", col);
        };
        in.column = "NF_NUMERO";
        in.columnKind = ColumnKind::Integer;
        in.suffixPanel = in.invoicePanel = in.serieLabel = true;
        // Applied after the invoice settings, so a case may override any of them.
        c.set(in);
        const auto st = SearchStatementBuilder(in).search();
        EXPECT_EQ(run(st, "NF_NUMERO"), c.expected) << c.name << "\n" << st.text().toStdString();
    }
}

TEST_F(SearchStatementBuilderTest, IncomingInvoicesWriteNoStatusList)
{
    SearchInput in = clientes();
    // Only the text is examined: the field list and the column check are still those of CLIENTES,
    // so this input is not meant to be run.
    in.tabela = "NOTAENTRADA";
    in.suffixPanel = in.invoicePanel = true;
    in.agente = 1;
    in.tipo = 1;
    // The month is still written, and as a plain number in the statement instead of a parameter.
    in.mes = 2;
    const QString text = SearchStatementBuilder(in).search().text();
    EXPECT_FALSE(text.contains("NF_STATUS"));
    EXPECT_FALSE(text.contains("NF_TIPO"));
    EXPECT_TRUE(text.contains("udf_month(NF_DTAEMISSAO) = 2"));
}

TEST_F(SearchStatementBuilderTest, FirstOpening)
{
    SearchInput in = clientes();
    in.campoRegistro = "CFCODIGO";
    EXPECT_EQ(run(SearchStatementBuilder(in).firstOpening(), "CFCODIGO"), (QSet<int>{}))
        << "the registry column = 0 lists nothing until the first search";
    // Showing everything lifts the empty first opening but not the company limit, so client 4
    // stays out.
    in.mostrarTodos = true;
    EXPECT_EQ(run(SearchStatementBuilder(in).firstOpening(), "CFCODIGO"), (QSet<int>{1, 2, 3, 5}));
    in.empresa = "0002";
    EXPECT_EQ(run(SearchStatementBuilder(in).firstOpening(), "CFCODIGO"), (QSet<int>{3}));
    // A key column of blanks counts as missing, and the builder then returns a statement with no
    // lines; callers must check for that before opening it.
    in.campoChave = " ";
    EXPECT_TRUE(SearchStatementBuilder(in).firstOpening().lines.isEmpty());
}

TEST_F(SearchStatementBuilderTest, CallerStatementKeepsItsOrInsideTheCompanyLimit)
{
    SearchInput in = clientes();
    in.mode = SearchMode::CallerSql;
    in.mostrarTodos = true;
    // Client 4 has type 2, so it would be listed if the company limit were attached to only one
    // side of this OR. The statement ends with its own order, so the added conditions have to go
    // in before it.
    in.sql = "select c.* from clientes c where c.CL_TIPO = '2' or c.CL_TIPO = '3' order by c.CL_RAZAO";
    in.campoEmpresa = "CECODEMP";
    EXPECT_EQ(run(SearchStatementBuilder(in).firstOpening(), "CFCODIGO"), (QSet<int>{1, 3, 5}));
    EXPECT_EQ(run(SearchStatementBuilder(in).search(), "CFCODIGO"), (QSet<int>{1, 3, 5}));
    // The typed text narrows the caller's rows and does not replace its conditions: both ALFA
    // clients also pass the type test.
    in.typedText = "ALFA";
    EXPECT_EQ(run(SearchStatementBuilder(in).search(), "CFCODIGO"), (QSet<int>{1, 3}));
    in.typedText = "GAMA";
    EXPECT_EQ(run(SearchStatementBuilder(in).search(), "CFCODIGO"), (QSet<int>{5}));

    in.todasEmpresas = true;
    in.empresa = "0003";
    // GAMA matches nobody in company 0003 and would hide client 4.
    in.typedText.clear();
    EXPECT_EQ(run(SearchStatementBuilder(in).search(), "CFCODIGO"), (QSet<int>{4}));

    in.sql = "select * from clientes";
    // An unlimited user with no company given has no limit left, so all five clients are expected.
    in.empresa.clear();
    const auto first = SearchStatementBuilder(in).firstOpening();
    // The caller's statement has no order of its own, so the key column is used.
    EXPECT_EQ(first.lines.last(), "Order by CFCODIGO");
    EXPECT_EQ(run(first, "CFCODIGO").size(), 5);
}

TEST_F(SearchStatementBuilderTest, ClientDataSetStatement)
{
    SearchInput in = clientes();
    in.mode = SearchMode::ClientDataSet;
    // Leaves out client 5 by its type and client 4 by its company, so the limit must also enclose
    // the OR in this mode.
    in.sql = "select * from clientes where CL_TIPO = '2' or CL_TIPO = '1' order by CL_RAZAO";
    const auto st = SearchStatementBuilder(in).firstOpening();
    EXPECT_EQ(run(st, "CFCODIGO"), (QSet<int>{1, 2, 3}));
    // The sort column is read back from the finished lines, so it has to survive the rewriting of
    // the caller's statement.
    EXPECT_EQ(SearchStatementBuilder::orderColumn(st.lines), "CL_RAZAO");
}

TEST_F(SearchStatementBuilderTest, TableHasColumn)
{
    // Lower-case names are accepted; the schema lookup does not depend on letter case.
    EXPECT_TRUE(ui::TfgpPesqQ::TabelaTemCampo("CLIENTES", "cecodemp"));
    EXPECT_FALSE(ui::TfgpPesqQ::TabelaTemCampo("CLIENTES", "XX"));
    // An unknown table answers false, like an unknown column, and raises no error.
    EXPECT_FALSE(ui::TfgpPesqQ::TabelaTemCampo("NO_SUCH_TABLE", "CECODEMP"));
}

}  // namespace
}  // namespace kv::test
