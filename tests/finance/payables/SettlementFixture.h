#pragma once

#include "PayablesFixture.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/Decimal.h"
#include "users/LoggedUser.h"

#include <QDate>
#include <QList>

namespace kv::finance::payables::test {

// Payable titles to settle in company 0001 (configuration row 1, whose
// cheque-issue type is 20), with accounts 70 (key 7) and 80 (key 8) of 0001
// and 90 (key 9) of 0002, expense codes for interest, fine and discount, and
// expense 001.002 (key 11) of the registry company 0009 on every line, and
// title types: 11 moves the bank, 12 does not, 20 is the company's cheque.
class SettlementFixture : public PayablesFixture {
protected:
    void SetUp() override
    {
        PayablesFixture::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.codigos.insert(QStringLiteral("CO_JURDESPESA"), 301);
        c.codigos.insert(QStringLiteral("CO_MULDESPESA"), 302);
        c.codigos.insert(QStringLiteral("CO_DESDESPESA"), 303);
        users::loggedUser().setId(0);
        exec(
            "INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, TP_REGISTRO_EMISSAO_CHEQUE) VALUES (1, '0001', 20)");
        exec("UPDATE EMPRESAS SET CO_REGISTRO = 1, EM_CNPJ = '012345678000190' WHERE CECODEMP = '0001'");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO UM')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO) VALUES (7, '0001', 70, 1)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO) VALUES (8, '0001', 80, 1)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO) VALUES (9, '0002', 90, 1)");
        despesa(11, "0009", 1, 2, "MATERIAL");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
             "VALUES (11, '0001', '0001', 'DEPOSITO', 'S')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
             "VALUES (12, '0001', '0002', 'CARTEIRA', 'N')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
             "VALUES (20, '0001', '0020', 'CHEQUE EMITIDO', 'S')");
    }

    // An open title of `valor` with one expense line per value given (or one
    // line of the whole value).
    void aberto(int registro, const char* valor, QList<const char*> linhas = {}, const char* empresa = "0001")
    {
        insert(
            "INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, CT_REGISTRO, "
            "TI_DUPLICATA, "
            "TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRTOTAL, TI_BAIXADO, TI_OBSERVACAO1, "
            "TI_PORTADOR, TI_PENDENTE, DE_REGISTRO) VALUES (?, ?, 1, 11, 7, ?, '2026-03-01', '2026-04-10', "
            "CAST(? AS NUMERIC(18,4)), CAST(? AS NUMERIC(18,4)), 'N', 'NOTA', 'PAPELARIA', 'N', 4)",
            {registro, empresa, QStringLiteral("D%1").arg(registro), valor, valor});
        if (linhas.isEmpty())
            linhas << valor;
        int item = 0;
        for (const char* l : linhas)
            insert(
                "INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, DS_REGISTRO, IT_RECEITA, IT_DESCRICAO, "
                "IT_VLRTOTAL) VALUES (?, ?, 11, '001002', 'MATERIAL', CAST(? AS NUMERIC(18,4)))",
                {registro, ++item, l});
    }

    Decimal valor(const QString& sql) { return Decimal::fromString(scalar(sql).toString()).rounded(2); }
    int contar(const QString& sql) { return scalar(sql).toInt(); }
    static Decimal d(const char* texto) { return Decimal::fromString(QString::fromLatin1(texto)); }
};

}  // namespace kv::finance::payables::test
