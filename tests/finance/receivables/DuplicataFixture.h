/*
 * Builds the database rows shared by the duplicata tests on top of the base titles fixture. SetUp
 * fills in the company, the clients and one invoice, linked to each other by fixed registry
 * numbers. It adds no titles: each test creates its own through duplicata(), and ties them to
 * invoice 900 when it needs payment term, taxes or items.
 */
#pragma once

#include "finance/receivables/ReportsFixture.h"

namespace kv::finance::receivables::test {

// Company 0001 with its address; client 1 (a company with a collection
// address and a contact), client 2 (a person, no address, no contact); an
// invoice 900 numbered 123 with a payment term, its withheld taxes and two
// items.
class DuplicataTest : public ReportsTest {
protected:
    void SetUp() override
    {
        // Goes straight to TitlesTest, so a SetUp defined in ReportsTest would not run. It must
        // come first: the UPDATE statements below need company 0001 and client 1 to exist, and an
        // UPDATE that matches no row changes nothing and reports no error.
        TitlesTest::SetUp();
        exec("UPDATE EMPRESAS SET EM_CNPJ = '11222333000181', EM_ENDERECO = 'AV PAULISTA', EM_NUMERO = '1000', "
             "EM_BAIRRO = 'BELA VISTA', EM_CIDADE = 'SAO PAULO', EM_ESTADO = 'SP', EM_INSCESTADUAL = '123456', "
             "EM_TELEFONE = '1133334444' WHERE CECODEMP = '0001'");
        // CB_REGISTRO 5 names the collection address inserted next; the two numbers must stay
        // equal.
        exec("UPDATE CLIENTES SET CL_TIPO = '1', CL_CNPJ = '12345678000195', CL_INSC = '110042', CB_REGISTRO = 5, "
             "CL_ENDERECO = 'RUA DO CLIENTE', CL_NUMERO = '99', CL_CIDADE = 'CAMPINAS', CL_EST = 'SP', "
             "CL_CEP = '13000000' WHERE CFCODIGO = 1");
        exec("INSERT INTO CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_CODIGO, CB_ENDERECO, CB_NUMERO, "
             "CB_COMPLEMENTO, CB_BAIRRO, CB_CIDADE, CB_ESTADO, CB_CEP) VALUES (5, 1, '000001', 'RUA A', '10', "
             "'SALA 2', 'CENTRO', 'SAO PAULO', 'SP', '01001000')");
        // Two contacts on purpose: a plain join on contacts would give each title of client 1
        // twice, and the tests expect it once.
        exec("INSERT INTO CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME) VALUES (1, 1, 'JOAO')");
        exec("INSERT INTO CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME) VALUES (1, 2, 'MARIA')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_RAZAO, CL_TIPO, CL_CPF) "
             "VALUES (2, '0009', '00002', 'MERCADO', 'ZELIA MERCADO', '2', '11122233344')");
        exec("INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO) VALUES (3, '00003', '30 DIAS')");
        exec("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_SERIE, NF_STATUS, FO_REGISTRO, "
             "NF_VLRSUBTOTAL, NF_VLRISS, NF_VLRIRRF, NF_VLRINSS, NF_VLRPIS, NF_VLRCOFINS, NF_VLRTOTALNF) VALUES "
             "(900, '0001', 123, '1', '2', 3, 1300, 10, 15, 20, 3, 7, 1234.56)");
        // OBS1 and OBS2 are joined as they stand, hence the leading blank in ' REMOTO', and give
        // "SUPORTE REMOTO". The second item has neither and is shown by its description, "PECA B".
        exec("INSERT INTO NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_DESCRICAO, OBS1, OBS2) VALUES "
             "(900, 1, 'SERVICO', 'SUPORTE', ' REMOTO')");
        exec("INSERT INTO NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, IT_DESCRICAO) VALUES (900, 2, 'PECA B')");
    }

    // A title of client `cliente` due 10/04/2026, issued 01/03/2026.
    void duplicata(int registro, int cliente, const QString& documento, const char* valorTitulo,
                   const char* valorTotal, int nota = 0, const char* emissao = "2026-03-01",
                   const char* vencimento = "2026-04-10")
    {
        // Company 0001, instalment 1, account 7 and the unsettled state are fixed; a test that
        // needs others updates the row afterwards. An invoice of 0 is stored as NULL, which is how
        // a title without invoice is made.
        insert("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, TI_DUPLICATA, TI_PARCELA, "
               "TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRTOTAL, TI_BAIXADO, NF_REGISTRO, CT_REGISTRO) "
               "VALUES (?, '0001', ?, 11, ?, 1, ?, ?, ?, ?, 'N', ?, 7)",
               {registro, cliente, documento, emissao, vencimento, valorTitulo, valorTotal,
                nota ? QVariant(nota) : QVariant()});
    }
};

}  // namespace kv::finance::receivables::test
