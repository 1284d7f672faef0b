#include "MonthClosing.h"
#include "MonthCommissions.h"
#include "MonthCostOfGoods.h"
#include "MonthInvariants.h"
#include "MonthMoneyAndBooks.h"
#include "MonthPartPayment.h"
#include "MonthPurchasesAndSales.h"

#include "../reportgen/CatalogueWalk.h"
#include "MonthReports.h"
#include "ScenarioBooks.h"

#include "finance/recurring/PreInvoiceReport.h"
#include "stock/ExtratoEstoque.h"
#include "support/ScriptedAnswerer.h"

#include <QDir>
#include <QTemporaryDir>

#include <iostream>

namespace kv::scenario {
namespace {

class MonthScenarioTest : public ScenarioCompany {
protected:
    void TearDown() override
    {
        fecharLivros();
        ScenarioCompany::TearDown();
    }
    // Company 0002 on 0001's registers, its reference rows written, its
    // files in a folder of its own.
    void segundaEmpresaPronta()
    {
        um_ = codes();
        dois_ = segundaEmpresa(um_);
        ASSERT_NO_FATAL_FAILURE(referenciaDaEmpresa(dois_, um_.empresa));
        pastaDois_ = QDir(home()).filePath(dois_.empresa);
        ASSERT_TRUE(QDir().mkpath(pastaDois_));
    }
    QTemporaryDir livros_;      // the accounting program's data folder
    QTemporaryDir livrosDois_;  // the second company's
    ScenarioCodes um_, dois_;
    QString pastaDois_;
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

// What a company's month leaves for its closing.
struct MesDaEmpresa {
    PurchaseOutputs compra;
    IncomingOutputs entrada;
    SalesOutputs venda;
    MonthMoney mes;
    MoneyDone feito;
};

// The fiscal files of a company's month, which read the whole month: the
// fiscal text file and the IN86.
void arquivosFiscaisDoMes(const MesDaEmpresa& m)
{
    SCOPED_TRACE(m.mes.empresa.toStdString());
    fiscalFileOfTheMonth(m.mes, textoFiscalDaNota(m.venda.emissao));
    in86OfTheMonth(m.mes, in86DaNota(m.venda.emissao, m.compra.dataPedido));
}

// The month of the company of `c` in order, each step reading what the one
// before saved, its files in `pasta` and its books in `livros`. The bank
// numbers the remittances it receives in one sequence, whichever company
// sends them: `remessasAntes` were sent to it before this company's month.
void mesDaEmpresa(const ScenarioCodes& c, const QString& pasta, const QString& livros, MesDaEmpresa& m,
                  int remessasAntes = 0)
{
    const auto numero = [remessasAntes](int n) {
        return QByteArray::number(n + remessasAntes).rightJustified(7, '0');
    };
    const QByteArray arquivoDaNota = numero(1), arquivoDoContrato = numero(2);
    SCOPED_TRACE(c.empresa.toStdString());
    ASSERT_NO_FATAL_FAILURE(entrarNaEmpresa(c));
    ASSERT_NO_FATAL_FAILURE(step1(c, m.compra));
    ASSERT_NO_FATAL_FAILURE(step2(c, m.compra, m.entrada));
    ASSERT_NO_FATAL_FAILURE(step3(c, m.entrada, m.venda));
    const SalesOutputs& venda = m.venda;
    // The invoice's titles collected through the bank: boletos, the
    // remittance and the bank's return (MonthMoneyAndBooks).
    m.mes = moneyOfTheCompany(c, pasta, venda.titulos);
    MonthMoney& mes = m.mes;
    MoneyDone& feito = m.feito;
    ASSERT_NO_FATAL_FAILURE(booksOfTheCompany(mes, c, livros));
    ASSERT_NO_FATAL_FAILURE(putOnTheCollectingAccount(mes));
    Cobranca cobranca = cobrancaDaNota(venda.emissao);
    cobranca.numeroArquivo7 = arquivoDaNota.constData();
    ASSERT_NO_FATAL_FAILURE(collectThroughTheBank(mes, cobranca, feito));
    // A service payable with its tax withheld, paid by cheque from the cash
    // account; a transfer from the bank to it; the statement and balances.
    ASSERT_NO_FATAL_FAILURE(payablesOfTheCompany(mes, c));
    ASSERT_NO_FATAL_FAILURE(payWithWithholding(mes, pagamentoDaNota(venda.emissao), feito));
    ASSERT_NO_FATAL_FAILURE(transferAndBalances(mes, saldosDaNota(venda.emissao)));
    // A contract of the assembly service readjusted and billed twice.
    contractOfTheCompany(mes, c);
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
        Cobranca doContrato = cobrancaDoContrato(venda.emissao);
        doContrato.numeroArquivo7 = arquivoDoContrato.constData();
        ASSERT_NO_FATAL_FAILURE(collectThroughTheBank(contrato, doContrato, parte));
        feito.tituloResto = parte.tituloResto;
    }

    // Step 6: the books, the fiscal text file and the IN86 of the month.
    postTheBooks(mes, livrosDaNota(venda.emissao));
    // What the goods sold cost, on the cost sheet; the merchandise invoices
    // in the books.
    costOfTheGoodsSold(c, m.compra.dataPedido, venda.emissao, pasta);
    merchandiseInTheBooks(mes, m.compra.dataPedido, venda.emissao);
    arquivosFiscaisDoMes(m);
}

// The reports and the closing of a company's month, read as its user reads
// them.
void fechamentoDoMes(const MesDaEmpresa& m, const QString& pasta)
{
    const MonthMoney& mes = m.mes;
    const SalesOutputs& venda = m.venda;
    SCOPED_TRACE(mes.empresa.toStdString());
    // The billing detail by invoice over the month: the sales invoice, goods
    // 400.00 + 1600.00 = 2000.00 less the invoice discount 100.00 plus the
    // service 300.00 = 2200.00, the month's outgoing total.
    {
        const QDate inicio(venda.emissao.year(), venda.emissao.month(), 1);
        const QString t = billingDetailText(mes.empresa, inicio, inicio.addMonths(1).addDays(-1), pasta);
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
        const QString t = stockBalanceText(mes.empresa, venda.emissao, pasta);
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
        const QString receber = receivablesPortfolioText(mes.empresa, inicio, inicio.addMonths(4), pasta);
        for (const char* linha : {"Total de Títulos em Aberto 560,00", "Total Geral 3.760,00"})
            EXPECT_TRUE(receber.contains(QString::fromUtf8(linha))) << linha << "\n" << receber.toStdString();
        const QString pagar = payablesPortfolioText(mes.empresa, inicio, inicio.addMonths(4), pasta);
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
    EXPECT_EQ(rowsOf(QStringLiteral("select count(*) from BANCOMOV where CECODEMP = '%1'").arg(mes.empresa)),
              QStringList{QStringLiteral("6")});
    aReturnReadAgainSettlesNothing(mes);
    contractCommissionOfTheMonth(mes, m.feito.tituloContrato);
}

TEST_F(MonthScenarioTest, AMonthOfPurchasesAndSales)
{
    MesDaEmpresa m;
    ASSERT_NO_FATAL_FAILURE(mesDaEmpresa(codes(), home(), livros_.path(), m));
    fechamentoDoMes(m, home());
    ASSERT_NO_FATAL_FAILURE(transferBetweenDivisions(codes(), m.venda.emissao.addDays(1), home()));
    stockEqualsItsMovements();
    ASSERT_NO_FATAL_FAILURE(aPayablePaidInPartByTheBank(codes(), m.venda.emissao.addDays(1)));
}

// What only a second company sharing the first one's registers adds to each
// company's closing, by hand: its billing detail names its own sale alone;
// its stock statement lists the goods its movements name, on the first
// company's register, with its own movements of the day of the sale (CHAPA
// in 10 and out 4, MOTOR in 2 and out 1, PARAFUSO in 100) and the next day
// CHAPA's balance 10 - 4 = 6; its pre-invoice of the month lists its own
// contract alone, 1,500.00 readjusted by 4 % = 1,560.00.
void doMesSoDaEmpresa(const ScenarioCodes& c, const SalesOutputs& venda, const QString& pasta)
{
    SCOPED_TRACE(c.empresa.toStdString());
    const QDate inicio(venda.emissao.year(), venda.emissao.month(), 1);
    const QString detalhe = billingDetailText(c.empresa, inicio, inicio.addMonths(1).addDays(-1), pasta);
    EXPECT_EQ(detalhe.count(QStringLiteral("VENDA COMERCIAL BOA VISTA")), 1) << detalhe.toStdString();

    const QString dia = venda.emissao.toString(QStringLiteral("dd/MM/yyyy"));
    stock::FiltroExtratoEstoque f;
    f.empresa = c.empresa;
    f.dataInicial = f.dataFinal = dia;
    f.coluna = QStringLiteral("PR_CODIGO");
    QStringList extrato;
    for (const stock::ProdutoExtrato& p : stock::ExtratoEstoque::produtos(f)) {
        QStringList q;
        for (const stock::MovimentoExtrato& m : stock::ExtratoEstoque::movimentos(f, p))
            q << stock::ExtratoEstoque::quantidadeTexto(m.se_qtde2);
        extrato << p.CECODEMP + QLatin1Char(' ') + p.PR_DESCRICAO + QLatin1Char(' ') +
                       stock::ExtratoEstoque::quantidadeTexto(p.Qtde) + QStringLiteral(": ") + q.join(u' ');
    }
    const QString e = c.empresa;
    for (const QString& linha :
         {e + QStringLiteral(" PARAFUSO 0,00: 100,00"), e + QStringLiteral(" CHAPA DE ACO 0,00: 10,00 -4,00"),
          e + QStringLiteral(" MOTOR ELETRICO 0,00: 2,00 -1,00")})
        EXPECT_TRUE(extrato.contains(linha)) << linha.toStdString() << "\n"
                                             << extrato.join('\n').toStdString();
    f.dataInicial = f.dataFinal = venda.emissao.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    bool chapa = false;
    for (const stock::ProdutoExtrato& p : stock::ExtratoEstoque::produtos(f))
        if (p.PR_REGISTRO == c.chapa) {
            chapa = true;
            EXPECT_EQ(p.Qtde, Decimal(6));
        }
    EXPECT_TRUE(chapa);

    finance::recurring::PreInvoiceReport::Pedido p;
    p.mes = venda.emissao.month();
    p.ano = venda.emissao.year();
    p.empresa = c.empresa;
    const auto itens = finance::recurring::PreInvoiceReport::itens(c.clientePj, p);
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(itens[0].descricao, QStringLiteral("MONTAGEM"));
    EXPECT_EQ(itens[0].total, Decimal::fromString(QStringLiteral("1560.00")));
}

// Company 0002 uses 0001's client, supplier and product registers and runs
// the same month in documents of its own, saved by the program's services as
// 0001's are: each company's reports, portfolios, queries and runs read its
// own figures (the month's, worked by hand in MonthFigures.h and the
// steps), and 0001's read again after 0002's month are unchanged.
TEST_F(MonthScenarioTest, ASecondCompanySharingTheRegistersKeepsItsMonthApart)
{
    ASSERT_NO_FATAL_FAILURE(segundaEmpresaPronta());
    const ScenarioCodes& um = um_;
    const ScenarioCodes& dois = dois_;
    const QString& pastaDois = pastaDois_;
    MesDaEmpresa m[2];
    ASSERT_NO_FATAL_FAILURE(mesDaEmpresa(um, home(), livros_.path(), m[0]));
    fechamentoDoMes(m[0], home());
    // 0001's month sent the bank two remittances: 0002's are its third and
    // fourth files.
    ASSERT_NO_FATAL_FAILURE(mesDaEmpresa(dois, pastaDois, livrosDois_.path(), m[1], 2));
    fechamentoDoMes(m[1], pastaDois);
    doMesSoDaEmpresa(dois, m[1].venda, pastaDois);
    // 0002's documents are its own, on 0001's registers.
    EXPECT_EQ(linhas(QStringLiteral(
                  "select N.CECODEMP, C.CECODEMP, N.NF_NUMERO from NOTASAIDA N join CLIENTES C on "
                  "C.CFCODIGO = N.CFCODIGO order by N.NF_REGISTRO")),
              (QStringList{"0001 0001 1", "0001 0001 2", "0002 0001 1", "0002 0001 2"}));
    // 0001's month read again after 0002's.
    ASSERT_NO_FATAL_FAILURE(entrarNaEmpresa(um));
    fechamentoDoMes(m[0], home());
    doMesSoDaEmpresa(um, m[0].venda, home());
    // Its books (fechamentoDoMes: each bank account equals its account in
    // 0001's books, which 0002's run did not touch) and its fiscal files.
    arquivosFiscaisDoMes(m[0]);

    // The report generator over the two companies' month: a user kept to
    // 0001 and one kept to 0002 read no same row of any table the catalogue
    // offers, but for the satellites of the registers they share.
    executar(QStringLiteral("insert into USUARIOS (US_REGISTRO, US_NOME) values (8, 'BIA')"));
    executar(QStringLiteral("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (8, '0001')"));
    executar(QStringLiteral("insert into USUARIOS (US_REGISTRO, US_NOME) values (9, 'CAIO')"));
    executar(QStringLiteral("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (9, '0002')"));
    const reportgen::catalogue::CaminhadaDoCatalogo r = reportgen::catalogue::percorrerCatalogo(8, 9, true);
    std::cout << r.resumo() << "\n";
    EXPECT_EQ(r.abertas, QStringList{}) << r.resumo();
    EXPECT_GE(r.lidasPorAmbos, 20) << r.resumo();

    // The next month, billed by 0001 with its titles and by 0002 without:
    // 0002's commission does not hang on 0001's title of the day.
    aBillingWithoutTitlesKeepsItsCommission(um, m[0].mes, m[0].feito.tituloContrato, dois, m[1].mes,
                                            m[0].venda.emissao);
}

// The other way round: 0002's month first, then 0001's, whose every run
// (the cash flow, the analyses, the comparative, the budget, the books,
// the fiscal files) reads its own hand-worked figures with 0002's documents
// already in the database; 0002's closing read again after 0001's month.
TEST_F(MonthScenarioTest, TheFirstCompanysMonthAfterTheSecondsReadsItsOwnFigures)
{
    ASSERT_NO_FATAL_FAILURE(segundaEmpresaPronta());
    MesDaEmpresa m[2];
    ASSERT_NO_FATAL_FAILURE(mesDaEmpresa(dois_, pastaDois_, livrosDois_.path(), m[1]));
    // 0002's month sent the bank two remittances: 0001's are its third and
    // fourth files.
    ASSERT_NO_FATAL_FAILURE(mesDaEmpresa(um_, home(), livros_.path(), m[0], 2));
    fechamentoDoMes(m[0], home());
    doMesSoDaEmpresa(um_, m[0].venda, home());
    ASSERT_NO_FATAL_FAILURE(entrarNaEmpresa(dois_));
    fechamentoDoMes(m[1], pastaDois_);
    doMesSoDaEmpresa(dois_, m[1].venda, pastaDois_);
    arquivosFiscaisDoMes(m[1]);
}

}  // namespace
}  // namespace kv::scenario
