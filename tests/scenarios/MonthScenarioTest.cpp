#include "MonthClosing.h"
#include "MonthInvariants.h"
#include "MonthMoneyAndBooks.h"
#include "MonthPurchasesAndSales.h"

#include "MonthReports.h"
#include "ScenarioBooks.h"

#include "support/ScriptedAnswerer.h"

#include <QTemporaryDir>

namespace kv::scenario {
namespace {

class MonthScenarioTest : public ScenarioCompany {
protected:
    void TearDown() override
    {
        fecharLivros();
        ScenarioCompany::TearDown();
    }
    QTemporaryDir livros_;  // the accounting program's data folder
};

// The registries came from their own saves: each client with its three
// default addresses, each supplier with its contact, the products in the
// registry company.
TEST_F(MonthScenarioTest, TheCompanysRegistriesComeFromTheirSaves)
{
    const ScenarioCodes& c = codes();
    EXPECT_EQ(linhas(QStringLiteral("select CL_REDUZIDO, CECODEMP, CB_REGISTRO > 0, CG_REGISTRO > 0 from CLIENTES "
                                    "order by CL_REDUZIDO")),
              (QStringList{"00001 0001 true true", "00002 0001 true true"}));
    EXPECT_EQ(linhas(QStringLiteral("select F.FO_REDUZIDO, count(C.FC_REGISTRO) from FORNECEDORES F join "
                                    "FORCONTATOS C on C.CFCODIGO = F.CFCODIGO group by 1 order by 1")),
              (QStringList{"00001 1", "00002 1"}));
    EXPECT_EQ(linhas(QStringLiteral("select PR_CODIGO, PR_TIPO, coalesce(PR_CONTROLESERIE, 'N') from PRODUTOS "
                                    "order by PR_CODIGO")),
              (QStringList{"000001 P N", "000002 P N", "000003 P S", "000004 S N"}));
    EXPECT_GT(c.clientePf, c.clientePj);
    EXPECT_GT(c.fornecedorB, c.fornecedorA);
}

// The month in order, each step reading what the one before saved.
TEST_F(MonthScenarioTest, AMonthOfPurchasesAndSales)
{
    PurchaseOutputs compra;
    ASSERT_NO_FATAL_FAILURE(step1(codes(), compra));
    IncomingOutputs entrada;
    ASSERT_NO_FATAL_FAILURE(step2(codes(), compra, entrada));
    SalesOutputs venda;
    ASSERT_NO_FATAL_FAILURE(step3(codes(), entrada, venda));
    // The invoice's titles collected through the bank: boletos, the
    // remittance and the bank's return (MonthMoneyAndBooks).
    MonthMoney mes = moneyOfTheCompany(codes(), home(), venda.titulos);
    ASSERT_NO_FATAL_FAILURE(booksOfTheCompany(mes, codes(), livros_.path()));
    MoneyDone feito;
    ASSERT_NO_FATAL_FAILURE(putOnTheCollectingAccount(mes));
    ASSERT_NO_FATAL_FAILURE(collectThroughTheBank(mes, cobrancaDaNota(venda.emissao), feito));
    // A service payable with its tax withheld, paid by cheque from the cash
    // account; a transfer from the bank to it; the statement and balances.
    ASSERT_NO_FATAL_FAILURE(payablesOfTheCompany(mes, codes()));
    ASSERT_NO_FATAL_FAILURE(payWithWithholding(mes, pagamentoDaNota(venda.emissao), feito));
    ASSERT_NO_FATAL_FAILURE(transferAndBalances(mes, saldosDaNota(venda.emissao)));
    // A contract of the assembly service readjusted and billed twice.
    contractOfTheCompany(mes, codes());
    {
        // The run's boxes, answered here (the steps before answered their
        // own).
        kv::test::ScriptedAnswerer caixas;
        ASSERT_NO_FATAL_FAILURE(billTheContract(mes, contratoDaNota(venda.emissao, mes.cliente), caixas, feito));
    }
    // The cash flow of what is left open.
    cashFlowOfTheMonth(mes, fluxoDaNota(venda.emissao));
    // The revenues the month settled, vertical and horizontal.
    revenuesOfTheMonth(mes, receitasDaNota(venda.emissao));
    comparativeOfTheMonth(mes, comparativoDaNota(venda.emissao));
    ASSERT_NO_FATAL_FAILURE(budgetOfTheMonth(mes, orcamentoDaNota(venda.emissao)));

    // The contract's title collected through the bank: paid in part, the
    // return refuses it and the settlement window takes it in part.
    {
        MonthMoney contrato = mes;
        contrato.titulosReceber = {feito.tituloContrato};
        MoneyDone parte;
        ASSERT_NO_FATAL_FAILURE(collectThroughTheBank(contrato, cobrancaDoContrato(venda.emissao), parte));
        feito.tituloResto = parte.tituloResto;
    }

    // Step 6: the books, the fiscal text file and the IN86 of the month.
    postTheBooks(mes, livrosDaNota(venda.emissao));
    fiscalFileOfTheMonth(mes, textoFiscalDaNota(venda.emissao));
    in86OfTheMonth(mes, in86DaNota(venda.emissao, compra.dataPedido));
    // The billing detail by invoice over the month: the sales invoice, goods
    // 400.00 + 1600.00 = 2000.00 less the invoice discount 100.00 plus the
    // service 300.00 = 2200.00, the month's outgoing total.
    {
        const QDate inicio(venda.emissao.year(), venda.emissao.month(), 1);
        const QString t = billingDetailText(mes.empresa, inicio, inicio.addMonths(1).addDays(-1), home());
        const QString dia = venda.emissao.toString(QStringLiteral("dd/MM/yyyy"));
        for (const QString& linha : {QStringLiteral("VENDA COMERCIAL BOA VISTA LTDA 1 %1 2.200,00").arg(dia),
                                     QString::fromUtf8("TOTAL DE SAÍDAS: 2.200,00")})
            EXPECT_TRUE(t.contains(linha)) << linha.toStdString() << "\n" << t.toStdString();
    }
    // The stock balance at the day of the sale, each good at its sale price:
    // PARAFUSO 100 bought, 100 x 3.00 = 300.00; CHAPA 10 bought - 4 sold = 6,
    // 6 x 100.00 = 600.00; MOTOR 2 received - 1 sold = 1, 1 x 1600.00 =
    // 1600.00.
    {
        const QString t = stockBalanceText(mes.empresa, venda.emissao, home());
        for (const char* linha : {"PARAFUSO 000001 0,00 0,00% 3,00 100,00 0,00 300,00",
                                  "CHAPA DE ACO 000002 0,00 0,00% 100,00 6,00 0,00 600,00",
                                  "MOTOR ELETRICO 000003 0,00 0,00% 1.600,00 1,00 0,00 1.600,00"})
            EXPECT_TRUE(t.contains(QLatin1String(linha))) << linha << "\n" << t.toStdString();
    }

    // The portfolios printed, by due date from the month's first day over
    // four months (every title of the month falls due in them). Receivables:
    // open the remainder alone, 1560.00 - 1000.00 = 560.00; every title at its
    // value 1100.00 + 1100.00 + 1000.00 + 560.00 = 3760.00. Payables, open
    // only: 570.00 + 633.64 + 12.00 = 1215.64.
    {
        const QDate inicio(venda.emissao.year(), venda.emissao.month(), 1);
        const QString receber = receivablesPortfolioText(mes.empresa, inicio, inicio.addMonths(4), home());
        for (const char* linha : {"Total de Títulos em Aberto 560,00", "Total Geral 3.760,00"})
            EXPECT_TRUE(receber.contains(QString::fromUtf8(linha))) << linha << "\n" << receber.toStdString();
        const QString pagar = payablesPortfolioText(mes.empresa, inicio, inicio.addMonths(4), home());
        for (const char* linha : {"Total de Títulos em Aberto 1.215,64", "Total Geral 1.215,64", "12,00 IRRF A RECOLHER"})
            EXPECT_TRUE(pagar.contains(QString::fromUtf8(linha))) << linha << "\n" << pagar.toStdString();
    }
    // The month closes.
    stockEqualsItsMovements();
    invoicesEqualTheirPartsTitlesAndNfe();
    bankAccountsEqualTheBooks(mes);
    // The sales titles settled at face, the contract's title in part and its
    // remainder open alone: 1100.00 + 1100.00 + 1000.00 + 560.00 - (1100.00
    // + 1100.00 + 1000.00) = 560.00; the return read again settles nothing.
    openTitlesEqualTitlesLessSettlements(mes, false, "560.00");
    // Payables open: the order's two instalments (2 x 285.00 = 570.00), the
    // incoming invoice's (2 x 316.82 = 633.64) and the withheld tax's title
    // (12.00), the service's net title paid: 570.00 + 633.64 + 12.00 = 1215.64.
    openTitlesEqualTitlesLessSettlements(mes, true, "1215.64");
    // One bank movement for each receipt, each side of the transfer and the
    // cheque: 3 + 2 + 1 = 6.
    EXPECT_EQ(rowsOf(QStringLiteral("select count(*) from BANCOMOV")), QStringList{QStringLiteral("6")});
    aReturnReadAgainSettlesNothing(mes);
}

}  // namespace
}  // namespace kv::scenario
