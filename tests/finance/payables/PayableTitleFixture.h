#pragma once

#include "support/FormPictures.h"
#include "PayablesFixture.h"

#include "platform/Decimal.h"

#include <QDir>
#include <QWidget>

namespace kv::finance::payables::test {

using kv::test::fotografar;

// Payable title entry over a database with expense codes of the registry
// company 0009 (plain, interest, discount-reducer, a group, a withholding
// and a tax-title expense), cost centres kept by company 0003 for 0001, a
// supplier with a default expense, and a tax that the service expense
// withholds.
class PayableTitleFixture : public PayablesFixture {
protected:
    enum Despesas {
        kGrupo = 10,
        kMaterial = 11,   // 001.002
        kJuros = 12,      // 001.003
        kDesconto = 13,   // 001.004, discount and reducer
        kServico = 14,    // 003.012, withholds
        kRetencao = 15,   // 005.001, the withholding line's expense
        kGuia = 16,       // 005.002, the tax title's expense
    };
    void SetUp() override
    {
        PayablesFixture::SetUp();
        exec("UPDATE EMPRESAS SET EM_DEPARTAMENTOCOD = '0003', EM_RECDESPCOD = '0009', EM_FORNECEDORCOD = '0001' "
             "WHERE CECODEMP = '0001'");
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0003', 'CENTROS') MATCHING (CECODEMP)");
        despesa(kGrupo, "0009", 1, 0, "DESPESAS GERAIS");
        despesa(kMaterial, "0009", 1, 2, "MATERIAL DE ESCRITORIO");
        despesa(kJuros, "0009", 1, 3, "JUROS PAGOS");
        despesa(kDesconto, "0009", 1, 4, "DESCONTOS OBTIDOS");
        despesa(kServico, "0009", 3, 12, "SERVICOS PRESTADOS");
        despesa(kRetencao, "0009", 5, 1, "IRRF RETIDO");
        despesa(kGuia, "0009", 5, 2, "IRRF A RECOLHER");
        exec("UPDATE DESPESAS SET DS_JUROS = 'S' WHERE DS_REGISTRO = 12");
        exec("UPDATE DESPESAS SET DS_DESCONTO = 'S', DS_REDUTOR = 'S' WHERE DS_REGISTRO = 13");
        exec("UPDATE FORNECEDORES SET DS_REGISTRO = 14, FO_TIPO = 'J', FO_CNPJ = '12345678000190' "
             "WHERE CFCODIGO = 1");
        // Cost centre 10 exists in two companies: 0003's is the one 0001 uses.
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (1, '0002', 10, "
             "'OUTRA EMPRESA')");
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (2, '0003', 10, "
             "'ADMINISTRATIVO')");
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (3, '0003', 20, "
             "'COMERCIAL')");
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (4, '0003', 30, "
             "'PRODUCAO')");
    }

    // A tax the service expense withholds.
    void imposto(const char* calculo, const char* percentual, const char* minimo, const char* limite,
                 int credor = 0)
    {
        insert("INSERT INTO IMPOSTO_CPAGAR (IP_REGISTRO, DS_REGISTRO, DS_NOVA_DESPESA, IP_COD_RECOLHIMENTO, "
               "IP_PERCENTUAL, VAL_RECOLHIMENTO_GUIA, VAL_LIMITE_BASE_CALC, FLG_CALC_TIPO_OPER, FLG_TIPO_GUIAS, "
               "CFCODIGO) VALUES (1, 15, 16, '1708', CAST(? AS NUMERIC(9,4)), CAST(? AS NUMERIC(18,4)), "
               "CAST(? AS NUMERIC(18,4)), ?, 'D', ?)",
               {percentual, minimo, limite, calculo, credor});
        exec("INSERT INTO TAB_IMPOSTORETIDOXDESPESA (ID_DESPESA, ID_IMPOSTO_PAGAR, CECODEMP) VALUES (14, 1, "
             "'0001')");
    }

    static Decimal d(const char* texto) { return Decimal::fromString(QString::fromLatin1(texto)); }
};

}  // namespace kv::finance::payables::test
