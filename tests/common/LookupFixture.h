/*
 * Prepares the rows that lookup tests read, on top of the database made by DatabaseTest, and opens
 * the second connection. The company configuration is a global that outlives a test, so it is
 * reset both before and after each one.
 */
#pragma once

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "support/TestEnvironment.h"

namespace kv::test {

// A database with a few companies and sellers, open on both connections.
class LookupFixture : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_RECDESPCOD, EM_DEPARTAMENTOCOD, EM_CLIENTECOD) "
             "VALUES ('0001', 'Empresa Um Ltda', '0009', '0002', NULL)");
        // The doubled quote stores D'Avila, giving lookups a name with an apostrophe.
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_RECDESPCOD) VALUES ('0002', 'D''Avila & Cia', "
             "'0009')");
        // This code starts with a blank, so it differs from '003'.
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_RECDESPCOD) VALUES (' 003', 'Com brancos', "
             "'0007')");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, US_REGISTRO) "
             "VALUES (10, '0001', 5, 'Ana Vendas', 1)");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) "
             "VALUES (11, '0001', 6, 'Bruno')");
        // Seller code 6 exists in companies 0001 and 0002, so only code and company together
        // identify a seller.
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) "
             "VALUES (12, '0002', 6, 'Bruno Filial')");
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        DatabaseTest::TearDown();
    }
};

}  // namespace kv::test
