#pragma once

// A company with one supplier of goods, a three-instalment payment term, an
// operation that integrates with the payables and one that does not, a
// purchase nature and an approved purchase order of ten screws, for the
// incoming invoice's save and form.

#include "common/ConfiguracaoEmpresa.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/InstalmentPlan.h"
#include "finance/receivables/InstalmentWriter.h"
#include "incoming/TDmNotaEntrada.h"
#include "support/TestEnvironment.h"

#include "platform/Decimal.h"

namespace kv::test {

class NotaEntradaTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.CECODEMP = QStringLiteral("0001");
        c.EM_ESTADO = QStringLiteral("SP");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_CARACTER_SUFIXO) values (1, '0001', '/')");
        exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (301, '0001', 2, "
             "5, 'MATERIAL')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_FANTASIA, FO_RAZAO, FO_EST, FO_TIPO, "
             "FO_CNPJ, DS_REGISTRO) values (3, '0001', '00003', 'ACME', 'ACME LTDA', 'SP', 'J', "
             "'11222333000144', 301)");
        exec("insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, FO_INTERVALODIAS) "
             "values (1, '1', '30/60/90', 3, 30)");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (1, 100, 'COMPRA')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (5, '1102', 'COMPRA')");
        exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, OE_INTEGRA, TP_REGISTRO, "
             "DE_REGISTRO, CT_REGISTRO, OS_REGISTRO, NO_REGISTRO) values (2, '0001', '1', 'COMPRA', 'S', 12, 0, "
             "8, 1, 5)");
        exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, OE_INTEGRA, OS_REGISTRO, "
             "NO_REGISTRO) values (3, '0001', '2', 'BONIFICACAO', 'N', 1, 5)");
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DESCRICAO, PR_TIPO, PR_UNDVENDA) values (1, "
             "'000001', 'PARAFUSO', 'P', 'UN')");
        // An approved order of ten screws, bought for requisition 7.
        exec("insert into REQUISICAO_ITENS (RQ_REGISTRO, IT_ITEM, PR_REGISTRO) values (7, 1, 1)");
        exec("insert into ITENSAPROVADOS_REQ (IA_REGISTRO, RQ_REGISTRO, IT_ITEM, PR_REGISTRO, IA_STATUS) "
             "values (70, 7, 1, 1, 5)");
        exec("insert into ORDCOMPRA (OC_REGISTRO, OC_CODIGO, CECODEMP, CFCODIGO, OC_STATUS, OC_DTACOMPRA, "
             "OE_REGISTRO, FO_REGISTRO, OC_VLRFRETE) values (40, 12, '0001', 3, '1', '2024-03-01', 3, 1, 7.5)");
        exec("insert into ORDCITENS (OC_REGISTRO, IT_CODIGO, PR_REGISTRO, IT_QUANTIDADE, IT_VLRUNITARIO, "
             "IT_VLRTOTAL, RQ_REGISTRO, IT_ITEM, IA_REGISTRO, OC_TIPO, OC_UNIDADE) "
             "values (40, 1, 1, 10, 10, 100, 7, 1, 70, 'P', 'UN')");
    }
    void TearDown() override
    {
        incoming::TDmNotaEntrada::liberar();
        DatabaseTest::TearDown();
    }
    incoming::TDmNotaEntrada& dm() { return incoming::TDmNotaEntrada::instancia(); }
    // Two instalments of the order 40 (100.00) under purchase operation 21,
    // as the order's save writes them through the payables' writer.
    void escreverTitulosDoPedido()
    {
        exec("insert into OPCOMPRA (OR_REGISTRO, CECODEMP, OR_CODIGO, OR_DESCRICAO, OR_INTEGRA, DS_REGISTRO, "
             "TP_REGISTRO, CT_REGISTRO) values (21, '0001', 1, 'COMPRA', 'S', 301, 12, 8)");
        finance::receivables::InstalmentPlan plano(QStringLiteral("F"));
        plano.QtdParcelas = 2;
        plano.DiasIntervalo = 30;
        plano.DataInicial = QDate(2024, 3, 1);
        plano.ValorTotal = plano.ValorDocumento = Decimal(100);
        plano.ParcelaInicial = 1;
        plano.NumeroDocumento = QStringLiteral("000000012");
        plano.GerarParcelas();
        finance::receivables::InstalmentWriter::Pagar doc;
        doc.fornecedor = 3;
        doc.emissao = QDate(2024, 3, 1);
        doc.numero = 12;
        doc.ordemCompra = 40;
        doc.operacaoCompra = 21;
        db::UnitOfWork work;
        finance::receivables::InstalmentWriter::CarregarParcelasPAGAR(plano, doc);
        work.commit();
    }
    int contar(const QString& sql) { return scalar(sql).toInt(); }
    Decimal soma(const QString& sql)
    {
        const QVariant v = scalar(sql);
        if (v.isNull())
            return {};
        // The driver hands NUMERIC columns over through a double; read back
        // to 15 significant digits it is the stored value.
        bool numero = false;
        const double d = v.toDouble(&numero);
        return numero ? Decimal::fromDouble(d) : Decimal::fromString(v.toString());
    }
};

}  // namespace kv::test
