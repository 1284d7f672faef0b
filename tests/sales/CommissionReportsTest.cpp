/*
 * Checks the commission calculations and reports by calling their functions directly, without a
 * form. Rows are mostly written through the program's own save functions and the fixture helpers,
 * so the listings read what the program would store. Listed rows then feed the totals, the seller
 * list and the report layouts. A report is checked by saving it as PDF and searching the text
 * extracted from it. Expected figures depend on the sellers, contract, products and orders the
 * fixtures set up, so a change there can shift counts and sums here.
 */
#include "ContractCommissionFixture.h"
#include "sales/CommissionTables.h"
#include "sales/ContractCommissions.h"
#include "sales/OrderReads.h"
#include "sales/OrdersByProductReport.h"
#include "ui/ReportDocument.h"

#include <QProcess>

#include <utility>

namespace kv::sales {
namespace {

// Amounts are given as text, so a value such as 1.5 reaches Decimal without passing through a
// binary floating point number.
Decimal dec(const char* t)
{
    return Decimal::fromString(QString::fromLatin1(t));
}

// Commission tables and additions, the contract commissions and the
// orders-by-product report, on one company's rows.
class CommissionReportsTest : public test::ContractCommissionFixture {
protected:
    // The base set-up runs first, because the statements here change and extend the rows it
    // creates.
    void SetUp() override
    {
        ContractCommissionFixture::SetUp();
        // With the seller's own rate at 0, the 10 read for seller 22 further down can only come
        // from the commission itself.
        exec("UPDATE VENDEDORES SET VE_COMISSAO = 0 WHERE VE_REGISTRO = 22");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) VALUES "
             "(24, '0001', "
             "7, 'EVA', 0)");
        exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) VALUES "
             "(25, '0001', "
             "8, 'FABIO', 0)");
        // MATCHING on the company updates its row if there is one and inserts it otherwise, so
        // this works whatever the base set-up left in the table.
        exec("UPDATE OR INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_IPICOMISSAO) VALUES (1, '0001', 'S') "
             "MATCHING "
             "(CECODEMP)");
    }

    // Returns the text of each page of a report. The document is saved as PDF, pdftotext writes
    // its text to standard output, and the form feed that ends each page is used to split it. The
    // program must be on the path.
    QStringList paginas(const ui::ReportDocument& doc, const QString& nome)
    {
        const QString pdf = home() + "/" + nome + ".pdf";
        doc.savePdf(pdf);
        // When KV_SHOTS is set, a second copy is kept in that folder for looking at; the check
        // still reads the first.
        if (qEnvironmentVariableIsSet("KV_SHOTS"))
            doc.savePdf(qEnvironmentVariable("KV_SHOTS") + "/" + nome + ".pdf");
        QProcess p;
        // The layout option keeps the columns of a printed line on one text line, which the
        // searches for several figures in a row rely on. The final dash sends the text to standard
        // output.
        p.start("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(p.waitForFinished());
        // The last page also ends in a form feed, so skipping empty parts keeps the page count
        // from being one too high.
        return QString::fromUtf8(p.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    }
};

TEST_F(CommissionReportsTest, VariableTableRateIsTheRowOfTheExactDayCount)
{
    // The rates differ for each day count, so a wrong row shows up as a wrong rate: 30 days gives
    // 1.5, 31 gives 2 and 0 gives 9.
    for (const auto& [dias, pct] : {std::pair{30, "1.5"}, {31, "2"}, {0, "9"}}) {
        OrderRow r{{"TC_TABELA", "a"}, {"TC_DIAS", dias}};
        setDecimal(r, "TC_PERCENTUAL", dec(pct));
        CommissionTables::gravarLinhaTabela(r);
    }
    // One distinct value proves that all three letters saved as "a" were stored upper case.
    EXPECT_EQ(coluna("select distinct trim(TC_TABELA) from TABELA_VARIAVEL_COMISSAO"), QStringList{"A"});
    const QDateTime emissao(QDate(2026, 3, 1), QTime(15, 0));
    struct Caso {
        QDateTime baixa;
        const char* taxa;
    } casos[] = {
        {QDateTime(QDate(2026, 4, 2), QTime(15, 0)), "0"},     // 32 days: no row
        {QDateTime(QDate(2026, 4, 1), QTime(15, 0)), "2"},     // 31 days
        {QDateTime(QDate(2026, 4, 1), QTime(14, 0)), "1.5"},   // 30 days and 23 hours
        {QDateTime(QDate(2026, 3, 31), QTime(15, 0)), "1.5"},  // 30 days
        {QDateTime(QDate(2026, 3, 1), QTime(18, 0)), "9"},     // the same day: the 0-day row
    };
    for (const Caso& c : casos) {
        // Counts completed periods of 24 hours, not calendar dates. From 1 March 15:00 to 1 April
        // 14:00 the dates are 31 apart, but one hour is lacking, so the result is 30.
        const int d = CommissionTables::diasEntre(emissao, c.baixa);
        // The match is exact: 32 days gives zero and does not fall back to the row of 31.
        EXPECT_EQ(CommissionTables::percentualTabelaVariavel(d, "A"), dec(c.taxa)) << d;
    }
    EXPECT_EQ(CommissionTables::diasEntre(emissao, QDateTime(QDate(2026, 4, 1), QTime(14, 0))), 30);
    EXPECT_EQ(CommissionTables::percentualTabelaVariavel(30, "a"), dec("1.5"));
    EXPECT_EQ(CommissionTables::percentualTabelaVariavel(30, "B"), Decimal());
}

TEST_F(CommissionReportsTest, AdditionsSellerLookupAndNavigation)
{
    // The typed code 5 leads to the seller's key 21, which is what the additions store.
    EXPECT_EQ(CommissionTables::vendedorPorCodigo("5")->first, 21);
    EXPECT_FALSE(CommissionTables::vendedorPorCodigo("9"));  // a seller of another company
    EXPECT_FALSE(CommissionTables::vendedorPorCodigo("99"));
    // Quotes and a condition inside the code do not widen the search; it simply finds no seller.
    EXPECT_FALSE(CommissionTables::vendedorPorCodigo("5' or '1'='1"));
    CommissionAddition a;
    a.vendedor = 21;
    a.data = QDate(2026, 3, 10);
    a.historico = "DESCONTO";
    a.valor = dec("-50.00");
    const int k = CommissionTables::gravarAdicional(a);
    // Key 0 makes the second save a new addition. Were the first one overwritten with the April
    // date, the March listing below would be empty.
    a.registro = 0;
    a.data = QDate(2026, 4, 1);
    CommissionTables::gravarAdicional(a);
    const QList<CommissionAddition> l =
        CommissionTables::adicionaisDoVendedor(21, QDate(2026, 3, 1), QDate(2026, 3, 31));
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l.first().registro, k);
    EXPECT_EQ(l.first().valor, dec("-50"));
    CommissionTables::excluirAdicional(k);
    EXPECT_FALSE(CommissionTables::adicional(k));

    // A position counts from 0, and -1 of 0 is the empty table. First and previous share one
    // expected flag, next and last the other: position 1 of 3 enables all four, position 0 of 1
    // none.
    struct {
        int pos, n;
        bool primeiro, proximo;
    } casos[] = {{0, 3, false, true},
                 {1, 3, true, true},
                 {2, 3, true, false},
                 {0, 1, false, false},
                 {-1, 0, false, false}};
    for (const auto& c : casos) {
        const RegistryNavigation n = CommissionTables::navegacao(c.pos, c.n);
        EXPECT_EQ(n.primeiro, c.primeiro) << c.pos;
        EXPECT_EQ(n.anterior, c.primeiro) << c.pos;
        EXPECT_EQ(n.proximo, c.proximo) << c.pos;
        EXPECT_EQ(n.ultimo, c.proximo) << c.pos;
    }
}

TEST_F(CommissionReportsTest, ContractCommissionsPerSellerPositionAndTotals)
{
    // The manual entry that the commission marked avulso below belongs to; its text is how that
    // row is recognised in the listing.
    exec("INSERT INTO CLITITAVULSO (LA_REGISTRO, LA_COMPLEMENTO) VALUES (1, 'AVULSO MARCO')");
    const int aberto = titulo("00000801", QDate(2026, 3, 10), "100");
    const int avulso = titulo("00000802", QDate(2026, 3, 10), "100");
    // The fourth argument is the settlement date, so this title alone is received in full and
    // counts as paid.
    const int pago = titulo("00000803", QDate(2026, 4, 10), "100", QDate(2026, 4, 10));
    // Commission 1: two sellers; 2 and 3: seller 21 alone; 4: no title.
    comissao(aberto, QDate(2026, 3, 5), 21, "5", 22, "10", "200");
    comissao(avulso, QDate(2026, 3, 6), 21, "5", 0, "0", "100", true);
    comissao(pago, QDate(2026, 4, 6), 21, "5", 0, "0", "100");
    comissao(0, QDate(2026, 3, 7), 22, "3", 0, "0", "50");

    ContractCommissionFilter f;
    QList<OrderRow> rows = ContractCommissions::listar(f);
    ASSERT_EQ(rows.size(), 5);  // no date kind: every commission, the first one twice
    EXPECT_EQ(integerOf(rows.at(0), "VE_REGISTRO"), 21);
    EXPECT_EQ(decimalOf(rows.at(0), "VALORCOMISSAO"), dec("10"));  // 5 % of 200
    // Row 1 is already seller 21's next commission, so the two rows of the first commission do not
    // stand together.
    EXPECT_EQ(textOf(rows.at(1), "LA_COMPLEMENTO").trimmed(), "AVULSO MARCO");
    const ContractCommissionTotals t = ContractCommissions::totais(rows);
    EXPECT_EQ(t.abertos, 4);  // the commission without title counts open
    EXPECT_EQ(t.pagos, 1);
    // The share is by number of rows, 4 of 5. By value it would be 36.50 of 41.50, about 88 %.
    EXPECT_EQ(t.percentualAbertos, dec("80"));

    f.vendedor = 22;
    rows = ContractCommissions::listar(f);
    // Seller 22 is matched in either position: second in the first commission, first in the one
    // without title.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(decimalOf(rows.at(0), "VE_COMISSAO"), dec("10"));  // the second position's percentage
    EXPECT_EQ(decimalOf(rows.at(0), "VALORCOMISSAO"), dec("20"));

    // Seller 0 lifts the seller filter. The same filter object is used throughout, so each step
    // has to undo the conditions of the one before.
    f.vendedor = 0;
    f.empresa = "0001";
    EXPECT_EQ(ContractCommissions::listar(f).size(), 4);  // the commission without title is gone
    f.empresa.clear();
    f.data = ContractCommissionFilter::Data::EmissaoComissao;
    // Both limits are included: the commission of the 5th gives two rows and that of the 6th one,
    // while those of 7 March and 6 April stay out.
    f.dataInicial = "05/03/2026";
    f.dataFinal = "06/03/2026";
    EXPECT_EQ(ContractCommissions::listar(f).size(), 3);
    f.data = ContractCommissionFilter::Data::PagamentoTitulo;
    f.dataInicial = "10/04/2026";
    f.dataFinal = "10/04/2026";
    EXPECT_EQ(ContractCommissions::listar(f).size(), 1);  // settled at any time of the last day
    f.somentePagos = true;
    f.data = ContractCommissionFilter::Data::Nenhuma;
    EXPECT_EQ(ContractCommissions::listar(f).size(), 1);

    // 3 open and 1 paid, whatever the values.
    QList<OrderRow> quatro;
    // An empty mark counts as open and "S" as paid, so the open share is 3 of 4, or 75 %.
    for (const char* b : {"N", "N", "", "S"})
        quatro << OrderRow{{"TI_BAIXADO", b}, {"VALORCOMISSAO", QVariant::fromValue(dec("1"))}};
    const ContractCommissionTotals q = ContractCommissions::totais(quatro);
    EXPECT_EQ(q.percentualAbertos.toString(2), "75.00");
    EXPECT_EQ(q.percentualPagos.toString(2), "25.00");
    // With no rows the share is zero; there is no division by the row count.
    EXPECT_EQ(ContractCommissions::totais({}).percentualAbertos, Decimal());

    // Digits are filled with zeros to the four places of a company code; anything else gives an
    // empty text.
    EXPECT_EQ(ContractCommissions::empresaDigitada("12"), "0012");
    EXPECT_EQ(ContractCommissions::empresaDigitada("AB"), "");
    EXPECT_TRUE(ContractCommissions::empresaExiste("0001"));
    EXPECT_FALSE(ContractCommissions::empresaExiste("0012"));
    ContractCommissionFilter d;
    d.data = ContractCommissionFilter::Data::EmissaoTitulo;
    // The date has the right form but does not exist, so the check must go by the calendar.
    d.dataInicial = "31/02/2026";
    d.dataFinal = "01/03/2026";
    EXPECT_EQ(ContractCommissions::verificar(d).value_or(""), "Data inicial inválida.");
    d.dataInicial = "01/02/2026";
    // This is an empty date mask; with a date kind chosen, a blank limit is refused like a wrong
    // one.
    d.dataFinal = "  /  /    ";
    EXPECT_EQ(ContractCommissions::verificar(d).value_or(""), "Data final inválida.");
    // Without a date kind the limits are not checked, so the same blank final date passes.
    d.data = ContractCommissionFilter::Data::Nenhuma;
    EXPECT_FALSE(ContractCommissions::verificar(d));
}

TEST_F(CommissionReportsTest, ContractCommissionLayoutsCarryDateAndUser)
{
    comissao(titulo("00000801", QDate(2026, 3, 10), "100"), QDate(2026, 3, 5), 21, "5", 22, "10", "200");
    const QList<OrderRow> rows = ContractCommissions::listar({});
    const QList<OrderRow> v = ContractCommissions::vendedores(rows);
    // One entry per seller: 21 and 22 share the single commission.
    ASSERT_EQ(v.size(), 2);
    const QVariantMap par{{"Data", "16/12/2026"}, {"Usuario", "ANA"}};
    for (const char* layout : {"ComissaoContratoAgrupado", "ComissaoContrato"}) {
        const QStringList pg = paginas(ContractCommissions::relatorio(layout, rows, v, par), layout);
        ASSERT_EQ(pg.size(), 1) << layout;
        EXPECT_TRUE(pg.at(0).contains("Data: 16/12/2026")) << layout;
        EXPECT_TRUE(pg.at(0).contains("Usuário: ANA")) << layout;
        // The total adds both sellers' parts, 5 % and 10 % of 200, which is 10 + 20.
        EXPECT_TRUE(pg.at(0).contains(QRegularExpression("Total de comissões:\\s+30,00"))) << layout;
        // One comparison covers both layouts: the seller heading must be in the grouped one and
        // must be absent from the other.
        EXPECT_EQ(pg.at(0).contains("Vendedor: 6 - DORA"), QString(layout) == "ComissaoContratoAgrupado");
    }
}

TEST_F(CommissionReportsTest, OrdersByProductCallsWithTheDayBefore)
{
    exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) VALUES (73, '0001', "
         "'000050', 'ARRUELA')");
    exec("EXECUTE PROCEDURE SP_ESTOQUE_INSERT('0001', 71, '2026-03-10 00:00:00', 5, 0, 3, 1, 901, 0)");
    // Orders of 2 PARAFUSO saved by the order save: two of the 10th, one of
    // the 9th; the first of the 10th also has 1 ARRUELA.
    bool primeiro = true;
    for (const QDate& dia : {QDate(2026, 3, 10), QDate(2026, 3, 10), QDate(2026, 3, 9)}) {
        SalesOrder o = pedido(0);
        o.header.insert("PV_DTAEMISSAO", dia);
        OrderRow i = produto(1, 2, "50.00");
        calcularItemProduto(i);
        o.produtos << i;
        // exchange returns the old value and leaves false behind, so only the first order gets the
        // second item.
        if (std::exchange(primeiro, false)) {
            OrderRow a = produto(2, 1, "1.00");
            // Code, key and description are replaced together, so the row points to the product
            // inserted above, and before the item is calculated.
            a.insert("IT_PRODUTO", "000050");
            a.insert("PR_REGISTRO", 73);
            a.insert("IT_DESCRICAO", "ARRUELA");
            calcularItemProduto(a);
            o.produtos << a;
        }
        // Stops the test if an order was not saved, as the quantities below depend on all three.
        ASSERT_GT(gravar(o).registro, 0);
    }
    const auto st = OrdersByProductReport::montar(QDate(2026, 3, 10), QDate(2026, 3, 10), false);
    EXPECT_EQ(st.params.value("ANTES").toDate(), QDate(2026, 3, 9));
    const QList<OrderRow> l = OrdersByProductReport::linhas(QDate(2026, 3, 10), QDate(2026, 3, 10), false);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(textOf(l.at(0), "PR_DESCRICAO").trimmed(), "ARRUELA");  // description order
    // 2 + 2 from the orders of the 10th; the 2 of the 9th lie outside the period.
    EXPECT_EQ(measureOf(l.at(1), "QTDE"), 4);                         // two orders of the day, one line
    EXPECT_EQ(measureOf(l.at(1), "QTDE_ANTERIOR"), 3);                // up to the day before
    EXPECT_EQ(measureOf(l.at(1), "QTDE_ATUAL"), 8);
    EXPECT_EQ(textOf(OrdersByProductReport::linhas(QDate(2026, 3, 10), QDate(2026, 3, 10), true).at(0),
                     "PR_CODIGO"),
              "000050");
    const QStringList pg =
        paginas(OrdersByProductReport::relatorio(l, "10/03/2026", "10/03/2026", "ANA"), "pedidos");
    ASSERT_EQ(pg.size(), 1);
    EXPECT_TRUE(pg.at(0).contains("Período : 10/03/2026 à 10/03/2026"));
    // The printed order is previous quantity, quantity of the period, current quantity, with
    // decimal commas.
    EXPECT_TRUE(pg.at(0).contains(QRegularExpression("PARAFUSO\\s+3,00\\s+4,00\\s+8,00")));
    // The total counts product lines, not pieces: 2, although 5 pieces were ordered.
    EXPECT_TRUE(pg.at(0).contains(QRegularExpression("Total de Produtos\\s+2")));
    EXPECT_EQ(OrdersByProductReport::verificar("  /  /    ", "10/03/2026").value_or(""),
              "A Data Inicial Informada é Invalida");
    EXPECT_EQ(OrdersByProductReport::verificar("10/03/2026", "").value_or(""),
              "A Data Final Informada é Invalida");
    // No message means the period is accepted; it may begin and end on the same day.
    EXPECT_FALSE(OrdersByProductReport::verificar("10/03/2026", "10/03/2026"));
}

}  // namespace
}  // namespace kv::sales
