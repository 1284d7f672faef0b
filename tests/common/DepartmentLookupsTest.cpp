#include "common/DepartmentLookups.h"
#include "db/DataSet.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class DepartmentLookupsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // 0002 is configured by 0001, whose departments it therefore uses.
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) VALUES ('0001', 'Matriz', "
             "'0001')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR) VALUES ('0002', 'Filial', "
             "'0001')");
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO, CECODEMP_CC) "
             "VALUES (3, '0001', 12, 'Vendas', '0001')");
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO, CECODEMP_CC) "
             "VALUES (4, '0002', 12, 'Vendas da filial', 'O''K')");
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO, CECODEMP_CC) "
             "VALUES (5, '0001', 13, 'Compras', '0002')");
    }
};

TEST_F(DepartmentLookupsTest, ConfiguratorDepartmentsAndOrderItems)
{
    const struct {
        const char *codigo, *empresa;
        const char* descricao;
        int registro;
    } cases[] = {
        {"12", "0002", "Vendas", 3},  // the configurator's, not the company's own
        {"12", "0001", "Vendas", 3}, {"13", "0002", "Compras", 5},
        {"14", "0002", "", 0},       {"12", "0009", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.empresa);
        EXPECT_EQ(DescricaoDepartamentoConfigurador(c.codigo, c.empresa), c.descricao);
        EXPECT_EQ(RegistroDepartamentoConfigurador(c.codigo, c.empresa), c.registro);
        EXPECT_EQ(ExisteDepartamentoConfigurador(c.codigo, c.empresa), c.registro != 0);
    }

    exec("INSERT INTO ORDCITENS (OC_REGISTRO, IT_CODIGO, DE_REGISTRO) VALUES (70, 1, 5)");
    exec("INSERT INTO ORDCITENS (OC_REGISTRO, IT_CODIGO, DE_REGISTRO) VALUES (70, 2, 4)");
    EXPECT_EQ(DescricaoDepartamentoItemPedido(1, 70, 1), "Compras");
    EXPECT_EQ(DescricaoDepartamentoItemPedido(1, 70, 2), "") << "the department belongs to 0002";
    EXPECT_EQ(DescricaoDepartamentoItemPedido(2, 70, 2), "Vendas da filial");
    EXPECT_EQ(DescricaoDepartamentoItemPedido(1, 71, 1), "");
}

// The company list travels as quoted codes: built from list entries, read
// back with every code bound, so a quote inside a code stays a value.
TEST_F(DepartmentLookupsTest, CostCentresOfACompanyList)
{
    const QString lista = ListaCodigosEmpresas({"0001 - Matriz", "0002 - Filial"});
    EXPECT_EQ(lista, "'0001','0002'");
    EXPECT_EQ(ListaCodigosEmpresas({}), "");
    EXPECT_EQ(DepartamentosDoCentroCusto(lista), "3,5");
    EXPECT_EQ(DepartamentosDoCentroCusto("'0002'"), "5");
    EXPECT_EQ(DepartamentosDoCentroCusto("'0009'"), "0") << "an IN filter from it matches nothing";
    EXPECT_EQ(DepartamentosDoCentroCusto(""), "0");
    EXPECT_EQ(DepartamentosDoCentroCusto(ListaCodigosEmpresas({"O'K - aspas"})), "4");
    EXPECT_EQ(DepartamentosDoCentroCusto("'0001') or (1=1"), "0");
}

TEST_F(DepartmentLookupsTest, DepartmentOfADocumentItem)
{
    db::DataSet itens("select 1 as IT_NUMERO, 3 as DE_REGISTRO from RDB$DATABASE "
                      "union all select 2, 5 from RDB$DATABASE");
    EXPECT_EQ(DepartamentoDoItem(itens, 1), 0) << "closed";
    itens.open();
    EXPECT_EQ(DepartamentoDoItem(itens, 2), 5);
    EXPECT_EQ(itens.recNo(), 2) << "left on the item";
    EXPECT_EQ(DepartamentoDoItem(itens, 9), 0);
}

}  // namespace
}  // namespace kv::test
