/*
 * Checks the look-up helpers that build SQL from a table, a key and a wanted column, using rows
 * that are already in the database when each look-up test starts. Calls go straight to the
 * helpers, and the answers are compared as text, flags or name=value lists. The company settings
 * in configuracaoEmpresa() are shared state: a look-up that gets no company falls back on them, so
 * tests set them before the call. Further tests cover the product code settings, ODBC source names
 * and the calculated description fields of a list.
 */
#include "common/GenericSqlLookups.h"
#include "LookupFixture.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/FieldLookups.h"
#include "common/TFind.h"
#include "common/TSQLQuery.h"
#include "platform/Registry.h"
#include "support/OdbcTestSources.h"

namespace kv::test {
namespace {

class GenericSqlLookupsTest : public LookupFixture {};

TEST_F(GenericSqlLookupsTest, ValueByKey)
{
    // valor is a QVariant so that text and integer keys can share one case table; extra is a
    // further SQL condition, empty when unused.
    struct Case {
        const char* tabela;
        const char* chave;
        const char* retorno;
        QVariant valor;
        const char* extra;
        const char* expected;
    };
    // The key D'Avila & Cia must find 0002, so an apostrophe in a key may not end the SQL text.
    // VE_CODIGO 6 is narrowed by the extra condition to company 0002.
    const Case cases[] = {
        {"EMPRESAS", "CECODEMP", "EM_RAZAO", "0001", "", "Empresa Um Ltda"},
        {"EMPRESAS", "CECODEMP", "EM_RAZAO", "7777", "", ""},  // unknown code
        {"EMPRESAS", "CECODEMP", "EM_RAZAO", "   ", "", ""},   // blank key: no query
        {"EMPRESAS", "EM_RAZAO", "CECODEMP", "D'Avila & Cia", "", "0002"},
        {"VENDEDORES", "VE_REGISTRO", "VE_DESCRICAO", 12, "", "Bruno Filial"},
        {"VENDEDORES", "VE_CODIGO", "VE_DESCRICAO", 6, "CECODEMP = '0002'", "Bruno Filial"},
        {"VENDEDORES", "VE_CODIGO", "Max(VE_REGISTRO) TOTAL", 6, "", "12"},  // alias read back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tabela) + " " + c.valor.toString().toStdString());
        EXPECT_EQ(PegarValorCampo(c.tabela, c.chave, c.retorno, c.valor, c.extra), c.expected);
    }
    // A missing row gives 0.0, which the caller cannot tell from a stored zero.
    EXPECT_EQ(PegarValorNumerico("VENDEDORES", "VE_REGISTRO", "VE_CODIGO", 10), 5.0);
    EXPECT_EQ(PegarValorNumerico("VENDEDORES", "VE_REGISTRO", "VE_CODIGO", 99), 0.0);
    // An unknown table throws, whereas an unknown key just gives an empty text.
    EXPECT_THROW(PegarValorCampo("NAO_EXISTE", "A", "B", 1), std::exception);
}

TEST_F(GenericSqlLookupsTest, ExistenceNextValueAndServerTime)
{
    EXPECT_TRUE(ExisteRegistro("VENDEDORES", "VE_CODIGO", 6));
    // Code 6 exists, as the line above shows, but not in company 0003: the extra condition must
    // hold together with the key.
    EXPECT_FALSE(ExisteRegistro("VENDEDORES", "VE_CODIGO", 6, "CECODEMP = '0003'"));
    EXPECT_FALSE(ExisteRegistro("VENDEDORES", "VE_CODIGO", QVariant()));
    // The result is one above the highest stored value, so 12 leads to 13; with nothing stored,
    // numbering starts at 1.
    EXPECT_EQ(ProximoValor("VENDEDORES", "VE_REGISTRO"), 13);
    EXPECT_EQ(ProximoValor("PEDIDOVENDAS_NIVEL", "NV_REGISTRO"), 1);
    const QDateTime now = DataHoraServidor();
    EXPECT_TRUE(now.isValid());
    // The server's clock moves on, so a lower bound is all that can be checked; it still rejects a
    // default date.
    EXPECT_GE(now.date().year(), 2024);
}

TEST_F(GenericSqlLookupsTest, WholeRowIntoNameValueList)
{
    // The list starts with an entry to show that PegarRegistro appends its name=value lines, while
    // BuscarCampos replaces what the list held.
    QStringList lista{"kept"};
    EXPECT_TRUE(PegarRegistro("VENDEDORES", "VE_REGISTRO", 11, "0001", true, lista));
    EXPECT_EQ(lista.first(), "kept");
    EXPECT_TRUE(lista.contains("VE_DESCRICAO=Bruno"));
    EXPECT_TRUE(lista.contains("CECODEMP=0001"));
    // Without a company given, any other table is limited to the configured company.
    configuracaoEmpresa().CECODEMP = "0002";
    QStringList other;
    // Register 11 belongs to 0001 and is hidden while 0002 is configured; register 12 belongs to
    // 0002 and is found.
    EXPECT_FALSE(PegarRegistro("VENDEDORES", "VE_REGISTRO", 11, "", true, other));
    EXPECT_TRUE(PegarRegistro("VENDEDORES", "VE_REGISTRO", 12, "", true, other));
    EXPECT_FALSE(PegarRegistro("VENDEDORES", "VE_REGISTRO", "", "", false, other));
    QStringList byCompany;
    // Register 12 is a row of 0002. With the flag true the row must belong to the given company
    // 0001, so nothing is found; with false the company does not limit the search.
    EXPECT_FALSE(PegarRegistroPorEmpresa("VENDEDORES", "VE_REGISTRO", 12, "0001", true, byCompany));
    EXPECT_TRUE(PegarRegistroPorEmpresa("VENDEDORES", "VE_REGISTRO", 12, "0001", false, byCompany));
    EXPECT_TRUE(byCompany.contains("VE_CODIGO=6"));
}

TEST_F(GenericSqlLookupsTest, TableOfStatement)
{
    // The name comes back in upper case without its alias, and notasaida_itens loses the part from
    // the underscore on. A statement without FROM gives an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"select * from notasaida_itens where x = 1", "NOTASAIDA"},
        {"  Select a.* From    Empresas a", "EMPRESAS"},
        {"select 1 as x", ""},
        {"select * from\nVENDEDORES", ""},  // only a blank after FROM counts
    };
    for (const auto& [sql, table] : cases)
        EXPECT_EQ(TabelaDoSql(sql), table) << sql;
}

TEST_F(GenericSqlLookupsTest, FindFieldsOfFirstRow)
{
    QStringList lista{"old"};
    // The value is bound to :Razao by name, so its apostrophe needs no escaping in the condition.
    EXPECT_TRUE(BuscarCampos("EMPRESAS", "CECODEMP, EM_RAZAO", "EM_RAZAO = :Razao", lista,
                             {{"Razao", "D'Avila & Cia"}}));
    EXPECT_EQ(lista, QStringList({"0002", "D'Avila & Cia"}));
    // A blank condition is refused instead of returning the first row of the table, and the list
    // is emptied even though the call fails.
    EXPECT_FALSE(BuscarCampos("EMPRESAS", "CECODEMP", "  ", lista));
    EXPECT_TRUE(lista.isEmpty());
    // An unknown column answers false here, unlike PegarValorCampo, which throws on a bad table.
    EXPECT_FALSE(BuscarCampos("EMPRESAS", "NAO_EXISTE", "1 = 1", lista));

    // The same search as an object: table, fields and condition are set before Executar, which
    // fills NomesCampos and Valores in matching order.
    TFind find(db::kMainConnection);
    find.setTabela("VENDEDORES");
    find.setCampos("VE_CODIGO, VE_DESCRICAO");
    find.setCondicao("VE_REGISTRO = 10");
    ASSERT_TRUE(find.Executar());
    EXPECT_EQ(find.NomesCampos, QStringList({"VE_CODIGO", "VE_DESCRICAO"}));
    EXPECT_EQ(find.Valores, QStringList({"5", "Ana Vendas"}));
}

TEST_F(GenericSqlLookupsTest, RegisterCompanies)
{
    EXPECT_EQ(EmpresaReceitasDespesas("0001"), "0009");
    EXPECT_EQ(EmpresaDepartamentos("0001"), "0002");
    EXPECT_EQ(EmpresaReceitasDespesas("003"), "0007");  // the stored code is trimmed
    // An empty or unknown company gives an empty text here, while PegarEmpresaCadastro below
    // answers with the company it was asked about.
    EXPECT_EQ(EmpresaReceitasDespesas(""), "");
    EXPECT_EQ(EmpresaReceitasDespesas("4444"), "");
    EXPECT_EQ(PegarEmpresaCadastro("EM_RECDESPCOD", "0001"), "0009");
    EXPECT_EQ(PegarEmpresaCadastro("EM_CLIENTECOD", "0001"), "");      // null column
    EXPECT_EQ(PegarEmpresaCadastro("EM_CLIENTECOD", "8888"), "8888");  // no row: the company itself
    EXPECT_EQ(PegarEmpresaCadastro("EM_CLIENTECOD", "0'--"), "0'--");  // a quote is just a value
}

TEST_F(GenericSqlLookupsTest, FieldByKeyOnSecondConnection)
{
    // The code is stored as " 003". The first helper trims the column before comparing, so "003"
    // matches; the SemTrim one compares it as stored and needs the leading blank.
    EXPECT_EQ(PegarCampoPorChave("EMPRESAS", "CECODEMP", "EM_RAZAO", "003"), "Com brancos");
    EXPECT_EQ(PegarCampoPorChaveSemTrim("EMPRESAS", "CECODEMP", "EM_RAZAO", "003"), "");
    EXPECT_EQ(PegarCampoPorChaveSemTrim("EMPRESAS", "CECODEMP", "EM_RAZAO", " 003"), "Com brancos");
    EXPECT_EQ(PegarCampoPorChave("VENDEDORES", "VE_CODIGO", "VE_DESCRICAO", "6", "0002"), "Bruno Filial");
    EXPECT_EQ(PegarCampoPorChave("VENDEDORES", "VE_CODIGO", "VE_DESCRICAO", "6", "0009"), "");
    EXPECT_EQ(PegarCampoPorChave("EMPRESAS", "CECODEMP", "EM_RAZAO", " "), "");
    EXPECT_TRUE(UsuarioEhVendedor(1));
    EXPECT_FALSE(UsuarioEhVendedor(2));
}

TEST_F(GenericSqlLookupsTest, SecondConnectionQueriesAreAttached)
{
    QObject form;
    auto* second = new TSQLQuery(&form);
    second->setConnectionName(db::kMainConnection);
    auto* main = new db::DataSet(&form);
    // A stack object with a parent must be declared after that parent: it is then destroyed first
    // and leaves the parent's child list. The other way round, form would delete it.
    QObject panel(&form);
    auto* nested = new TSQLQuery(&panel);
    nested->setConnectionName("elsewhere");
    // nested hangs under panel, so the walk has to reach grandchildren. A TSQLQuery is moved
    // whatever connection it had, and a plain DataSet stays where it was.
    ConectarSQLQueries(&form);
    EXPECT_EQ(second->connectionName(), db::kSecondConnection);
    EXPECT_EQ(nested->connectionName(), db::kSecondConnection);
    EXPECT_EQ(main->connectionName(), db::kMainConnection);
}

TEST(ConfiguracaoEmpresaTest, ProductCodeKindsAndLogLimit)
{
    ConfiguracaoEmpresa config;
    const std::pair<const char*, const char*> kinds[] = {
        {"0", "Pr_Codigo"},  {"1", "Pr_Codigo"},  {"2", "Pr_Chave01"},
        {"3", "Pr_Chave02"}, {"4", "Pr_Chave03"}, {"5", "Pr_Barras"},
    };
    for (const auto& [kind, column] : kinds) {
        DefinirCodigoProdutoVendas(config, kind);
        DefinirCodigoProdutoCompras(config, kind);
        EXPECT_EQ(config.campoCodigoVendas, column);
        EXPECT_EQ(config.campoCodigoCompras, column);
    }
    // Kind 9 is stored although no column belongs to it, so Pr_Chave01 from kind 2 remains.
    // Purchases still hold Pr_Barras from the last pass of the loop, which shows that the two
    // settings are independent.
    DefinirCodigoProdutoVendas(config, "2");
    DefinirCodigoProdutoVendas(config, "9");
    EXPECT_EQ(config.tipoCodigoVendas, "9");
    EXPECT_EQ(config.campoCodigoVendas, "Pr_Chave01");  // unknown kind keeps the column
    EXPECT_EQ(config.campoCodigoCompras, "Pr_Barras");
    DefinirMaximoLog(config, 100);
    EXPECT_EQ(config.maxLog, 100);
    EXPECT_EQ(config.carregado, 0);
    EXPECT_FALSE(config.cacheLookups);
}

class OdbcSourceTest : public IsolatedTest {};

// The data sources are those unixODBC lists; the registry plays no part.
TEST_F(OdbcSourceTest, NamesCompareWithoutCase)
{
    OdbcTestSources fontes;
    EXPECT_FALSE(ExisteFonteODBC("FrotaDB"));  // none registered yet
    // Writes the source where Windows lists its data sources, to show that the look-up does not
    // read the registry here.
    Registry registry;
    ASSERT_TRUE(registry.openKey("\\Software\\ODBC\\ODBC.INI\\ODBC Data Sources", true));
    registry.writeString("FrotaDB", "Microsoft Access Driver");
    EXPECT_FALSE(ExisteFonteODBC("FrotaDB"));
    fontes.add("FrotaDb");
    EXPECT_TRUE(ExisteFonteODBC("frotadb"));
    EXPECT_TRUE(ExisteFonteODBC("FROTADB"));
    EXPECT_FALSE(ExisteFonteODBC("outra"));
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// The description fields of a list: two columns of the row the list's own
// column names, from the company that keeps that register.
TEST_F(GenericSqlLookupsTest, CalculatedDescriptionFieldsOfAList)
{
    // Clients 1 and 2 belong to 0007 and client 3 to 0001, so a filter on 0007 must hide client 3.
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_EST) VALUES (1, '0007', 'Rio Ltda', 'RJ')");
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_EST) VALUES (3, '0001', 'Outra', 'SP')");
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_EST) VALUES (2, '0007', 'Sul SA', 'RS')");
    exec("CREATE TABLE T_NOTAS (NF INTEGER, CLIENTE VARCHAR(10))");
    exec("INSERT INTO T_NOTAS VALUES (1, '1')");
    exec("INSERT INTO T_NOTAS VALUES (2, '2')");
    exec("INSERT INTO T_NOTAS VALUES (3, '  ')");
    exec("INSERT INTO T_NOTAS VALUES (4, '3')");  // another company's client
    // Starts from default settings so that values left by another test cannot choose the company;
    // the client register is then kept by 0007.
    configuracaoEmpresa() = ConfiguracaoEmpresa{};
    configuracaoEmpresa().EM_CLIENTECOD = "0007";

    db::DataSet notas("select * from T_NOTAS order by NF");
    // Called while the set is still closed. A field is named Calc, then the column, then the
    // suffix: CL_RAZAO with Cli becomes CalcCL_RAZAOCli.
    PreencherCamposCalculados(notas, "CLIENTES", "CFCODIGO", "CL_RAZAO", "CL_EST", "CLIENTE", "Cli", true);
    notas.open();
    // Row 3 has a blank key and row 4 names a client of 0001, so both descriptions stay null.
    const struct {
        QVariant razao, uf;
    } expected[] = {{"Rio Ltda", "RJ"}, {"Sul SA", "RS"}, {QVariant(), QVariant()}, {QVariant(), QVariant()}};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        // Record numbers start at 1, the array of expected values at 0.
        notas.setRecNo(row + 1);
        EXPECT_EQ(notas.value("CalcCL_RAZAOCli").toString(), expected[row].razao.toString());
        EXPECT_EQ(notas.value("CalcCL_ESTCli").toString(), expected[row].uf.toString());
        // A null also reads as an empty text, so the null state is compared separately.
        EXPECT_EQ(notas.value("CalcCL_ESTCli").isNull(), expected[row].uf.isNull());
    }
    // The key is a value, never a condition.
    EXPECT_TRUE(
        LerCamposCalculados("CLIENTES", "CFCODIGO", "CL_RAZAO", "CL_EST", "1 or 1=1", false).first.isNull());

    // Without the company filter any company's row counts.
    const auto semFiltro = LerCamposCalculados("CLIENTES", "CFCODIGO", "CL_RAZAO", "CL_EST", "3", false);
    EXPECT_EQ(semFiltro.second.toString(), "SP");
    EXPECT_TRUE(LerCamposCalculados("CLIENTES", "CFCODIGO", "CL_RAZAO", "CL_EST", "9", false).first.isNull());
    // The settings object outlives the test, so its defaults are put back.
    configuracaoEmpresa() = ConfiguracaoEmpresa{};
}

}  // namespace
}  // namespace kv::test
