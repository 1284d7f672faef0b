#pragma once

#include "common/ConfiguracaoEmpresa.h"
#include "platform/Decimal.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QDate>
#include <QVariant>

namespace kv::finance::receivables::test {

inline Decimal dec(const char* texto)
{
    return Decimal::fromString(QString::fromLatin1(texto));
}

// Company 0001 (client and revenue registry 0009) with a client, a revenue,
// accounts and title types: 11 records a bank movement, 12 does not, 13
// records one but keeps credits pending, 5 allows another clearing date.
class TitlesTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_RECDESPCOD = QStringLiteral("0009");
        c.codigos.insert(QStringLiteral("CO_JURRECEITA"), 201);
        c.codigos.insert(QStringLiteral("CO_MULRECEITA"), 202);
        c.codigos.insert(QStringLiteral("CO_DESRECEITA"), 203);
        users::configModulos().Usuario = 0;
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD) VALUES ('0001', 'EMPRESA UM', '0009')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD) VALUES ('0002', 'EMPRESA DOIS', '0009')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_RAZAO) "
             "VALUES (1, '0009', '00001', 'PADARIA', 'PADARIA PAO BOM LTDA')");
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
             "VALUES (101, '0009', 1, 1, 'VENDAS')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (7, '0001', 70)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (8, '0001', 80)");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
             "VALUES (11, '0001', '0001', 'DEPOSITO', 'S')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
             "VALUES (12, '0001', '0002', 'CARTEIRA', 'N')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA, CT_CREPENDENTES, "
             "TP_ALTDATAPAGCOMP) VALUES (13, '0001', '0003', 'CHEQUE PRE', 'S', 'S', 'S')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA, "
             "TP_ALTDATAPAGCOMP) VALUES (5, '0001', '0005', 'BOLETO', 'N', 'S')");
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }

    // An open title of `valor` with one line per value given (or one line
    // of the whole value).
    void titulo(int registro, const char* valor, QList<const char*> linhas = {}, const char* empresa = "0001",
                int cliente = 1)
    {
        insert("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, TI_DUPLICATA, TI_PARCELA, "
               "TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRTOTAL, TI_BAIXADO, TI_OBSERVACAO1) "
               "VALUES (?, ?, ?, 11, ?, 1, '2026-03-01', '2026-04-10', ?, ?, 'N', 'NOTA')",
               {registro, empresa, cliente, QStringLiteral("D%1").arg(registro), valor, valor});
        if (linhas.isEmpty())
            linhas << valor;
        int item = 0;
        for (const char* l : linhas)
            insert("INSERT INTO CLITITITENS (TI_REGISTRO, IT_REGISTRO, CECODEMP, RE_REGISTRO, IT_RECEITA, "
                   "IT_DESCRICAO, IT_VLRTOTAL) VALUES (?, ?, ?, 101, '001001', 'VENDAS', ?)",
                   {registro, ++item, empresa, l});
    }

    Decimal valor(const QString& sql) { return Decimal::fromString(scalar(sql).toString()).rounded(2); }
    int contar(const QString& sql) { return scalar(sql).toInt(); }
};

}  // namespace kv::finance::receivables::test
