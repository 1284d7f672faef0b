/*
 * Seeds a small test database and opens a session for its limited user, so that searches can be
 * checked against known rows. SetUp prepares the base fixture first, inserts the rows next and
 * starts the session last; TearDown undoes this in reverse. Derived tests run a statement, turn
 * its rows into a set with keys() and compare that with the expected numbers. Rows of company 0003
 * act as bait: they match the same texts and filters as permitted rows, so a lost company limit
 * shows up in the result.
 */
#pragma once

#include "db/Connection.h"
#include "db/DataSet.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"
#include "ui/SearchHooks.h"

#include <QSet>

#include <optional>

namespace kv::test {

// Clients of three companies and invoices, for the search tests. The logged
// user (7) may see companies 0001 and 0002 only.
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
        // The NULL status matters: the active situation is expected to list this client together
        // with those marked 'A'.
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
        // Equal to invoice 1 except for its number and company, so only the company limit can keep
        // it out of a list.
        exec("INSERT INTO NOTASAIDA (NF_NUMERO, CECODEMP, NF_SERIE, NF_STATUS, NF_TIPO, NF_TIPO_CLI_FOR, "
             "NF_DTAEMISSAO) VALUES (5, '0003', 'A1', '1', 'M', 'C', '2024-03-05')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (1, '0001', 10)");
        // Accounts 11 and 12 have a NULL and an empty company; the account search is expected to
        // list both alongside the user's own companies.
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (2, NULL, 11)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (3, '', 12)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (4, '0003', 13)");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA) VALUES ('0001', 'UM LTDA', 'UM')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA) VALUES ('0002', 'DOIS LTDA', 'DOIS')");
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'CAIXA')");
        exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, '0001')");
        exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, '0002')");
        session_.emplace(7);
    }

    void TearDown() override
    {
        session_.reset();
        // The hooks are shared state that outlives the test object, so a hook left set would reach
        // the next test.
        ui::searchHooks() = {};
        DatabaseTest::TearDown();
    }

    // The values of `column` of every row the statement lists.
    static QSet<int> keys(db::DataSet& ds, const QString& column)
    {
        // A set drops order and duplicates, so a row listed twice goes unnoticed here. The loop
        // leaves the cursor at the end; callers must move it before reading a current row.
        QSet<int> result;
        for (ds.first(); !ds.eof(); ds.next())
            result.insert(int(ds.field(column).asInteger()));
        return result;
    }

    // Optional, so that it can start after the user's rows exist and end before the base fixture
    // is torn down.
    std::optional<LoggedUserSession> session_;
};

}  // namespace kv::test
