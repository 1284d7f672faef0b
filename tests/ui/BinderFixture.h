/*
 * Seeds a database for tests that depend on a current company. SetUp opens the second connection,
 * inserts the rows, then blanks the company settings and makes '0001' current; TearDown clears
 * those shared settings so that none leak into the next test.
 */
#pragma once

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/Connection.h"
#include "support/TestEnvironment.h"

namespace kv::test {

// Companies, sellers and approval levels, open on both connections.
class BinderFixture : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_RECDESPCOD) VALUES ('0001', 'Empresa Um Ltda', "
             "'0009')");
        // The doubled quote is SQL escaping: the stored name is D'Avila & Cia, with one apostrophe
        // and an ampersand.
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_RECDESPCOD) VALUES ('0002', 'D''Avila & Cia', "
             "'0009')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_RECDESPCOD) VALUES ('0003', 'Terceira', NULL)");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (10, '0001', 5, "
             "'Ana')");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (11, '0001', 6, "
             "'Bruno')");
        // Code 6 belongs to Bruno in company 0001 and to Bia in 0002, so VE_CODIGO identifies a
        // seller only together with CECODEMP.
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (12, '0002', 6, "
             "'Bia')");
        exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO) VALUES (1, 3, 'Gerente')");
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        configuracaoGlobal().codigo = "0001";
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        configuracaoGlobal().codigo.clear();
        DatabaseTest::TearDown();
    }
};

}  // namespace kv::test
