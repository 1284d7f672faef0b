#pragma once

#include "db/Connection.h"
#include "db/DataSet.h"
#include "support/TestEnvironment.h"
#include "ui/SearchHooks.h"

#include <QSet>

namespace kv::test {

// Clients of three companies and invoices, for the search tests. The logged
// user may see companies 0001 and 0002 only.
class SearchFixture : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_TIPO, CL_STATUS) VALUES (1, '0001', "
             "'ALFA', '2', 'A')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_TIPO, CL_STATUS) VALUES (2, '0001', "
             "'BETA', '1', 'I')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_TIPO, CL_STATUS) VALUES (3, '0002', "
             "'ALFABETO', '2', NULL)");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_TIPO, CL_STATUS) VALUES (4, '0003', "
             "'ALFA SECRETA', '2', 'A')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_TIPO, CL_STATUS) VALUES (5, '0001', "
             "'GAMA ALFA', '3', 'B')");
        exec("INSERT INTO NOTASAIDA (NF_NUMERO, CECODEMP, NF_SERIE, NF_STATUS, NF_TIPO, NF_TIPO_CLI_FOR, "
             "NF_DTAEMISSAO) VALUES (1, '0001', 'A1', '1', 'M', 'C', '2024-03-05')");
        exec("INSERT INTO NOTASAIDA (NF_NUMERO, CECODEMP, NF_SERIE, NF_STATUS, NF_TIPO, NF_TIPO_CLI_FOR, "
             "NF_DTAEMISSAO) VALUES (2, '0001', 'B', '3', 'S', 'F', '2023-03-01')");
        exec("INSERT INTO NOTASAIDA (NF_NUMERO, CECODEMP, NF_SERIE, NF_STATUS, NF_TIPO, NF_TIPO_CLI_FOR, "
             "NF_DTAEMISSAO) VALUES (3, '0001', 'A2', '2', 'I', 'C', '2024-07-01')");
        exec("INSERT INTO NOTASAIDA (NF_NUMERO, CECODEMP, NF_SERIE, NF_STATUS, NF_TIPO, NF_TIPO_CLI_FOR, "
             "NF_DTAEMISSAO) VALUES (4, '0001', 'A3', '4', 'C', 'C', '2022-01-01')");
        exec("INSERT INTO NOTASAIDA (NF_NUMERO, CECODEMP, NF_SERIE, NF_STATUS, NF_TIPO, NF_TIPO_CLI_FOR, "
             "NF_DTAEMISSAO) VALUES (5, '0003', 'A1', '1', 'M', 'C', '2024-03-05')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (1, '0001', 10)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (2, NULL, 11)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (3, '', 12)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (4, '0003', 13)");
        ui::searchHooks().currentUser = [] { return ui::SearchUser{7, false, {"0001", "0002"}}; };
    }

    void TearDown() override
    {
        ui::searchHooks() = {};
        DatabaseTest::TearDown();
    }

    // The values of `column` of every row the statement lists.
    static QSet<int> keys(db::DataSet& ds, const QString& column)
    {
        QSet<int> result;
        for (ds.first(); !ds.eof(); ds.next())
            result.insert(int(ds.field(column).asInteger()));
        return result;
    }
};

}  // namespace kv::test
