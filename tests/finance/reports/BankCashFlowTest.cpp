/*
 * Checks the day-by-day cash flow of each bank account against seeded movements and titles.
 * BankCashFlow::calcular turns a filter into detail rows per account and day, plus one summary by
 * account and one by day; imprimir then lays all three out as a single document. Each row opens at
 * the final balance of the row before it in the same account, so one wrong amount carries on to
 * the account's later rows. Title sums are recomputed by a separate query, while balances and
 * pending entries are checked against figures worked out from the seeded movements.
 */
#include "finance/reports/BankCashFlow.h"
#include "finance/reports/CashFlowFixture.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"
#include "ui/NumberMask.h"

#include <algorithm>

#include <QDir>
#include <QFile>

namespace kv::finance::reports {
namespace {

using test::dec;

// Besides the titles: cleared movements opening the accounts' balances,
// pending entries before the period and in it, and transfers.
class BankCashFlowTest : public test::CashFlowTest {
protected:
    void SetUp() override
    {
        CashFlowTest::SetUp();
        openSecondConnection();
        // Days are counted as days of March: 1 is the 1st, and -10 falls eleven days before it. In
        // efetiva, 0 stands for no clearing date. Type "D" raises the account's balance and "C"
        // lowers it, as the opening of account 8 shows: 300 - 50 = 250.
        const struct {
            int registro, conta;
            const char *tipo, *efetivado;
            int lancamento, efetiva;
            const char *valor, *transf;
        } movimentos[] = {
            {1, 7, "D", "S", -10, -10, "1000.00", nullptr},  // opening of 7: 1000
            {2, 8, "D", "S", -5, -5, "300.00", nullptr},     // opening of 8: 300 - 50
            {3, 8, "C", "S", -4, -4, "50.00", nullptr},
            {4, 7, "C", "N", -3, 0, "11.00", nullptr},  // pending debit before the period
            {5, 7, "D", "N", -2, 0, "4.00", nullptr},   // pending credit before the period
            {6, 7, "C", "N", 2, 0, "5.50", nullptr},    // pending debit on the 2nd
            {7, 8, "D", "N", 3, 0, "6.60", nullptr},    // pending credit on the 3rd, a day of no title of 8
            {8, 7, "C", "S", 2, 4, "20.00", "T1"},      // transfer 7 -> 8 effective on the 4th
            {9, 8, "D", "S", 2, 4, "20.00", "T1"},
        };
        // Pending movements get a NULL clearing date, and movements outside a transfer a NULL
        // MB_TRANSF. Both are typed nulls, so the bound value still carries its column's kind.
        for (const auto& m : movimentos)
            insert("INSERT INTO BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_EFETIVADO, MB_DATALACTO, "
                   "MB_DATAEFETIVA, MB_VALOR, MB_TRANSF) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {m.registro, m.conta, m.tipo, m.efetivado, marco(1).addDays(m.lancamento - 1),
                    m.efetiva ? QVariant(marco(1).addDays(m.efetiva - 1))
                              : QVariant(QMetaType(QMetaType::QDate)),
                    m.valor, m.transf ? QVariant(m.transf) : QVariant(QMetaType(QMetaType::QString))});
    }
    static BankCashFlowFilter filtro()
    {
        // No accounts are chosen, which lets in titles without an account, and the date stays at
        // its default, under which titles fall on their due date. Company 0003 is left out so that
        // its titles would show up as an excess.
        BankCashFlowFilter f;
        f.situacao = SituacaoFluxo::Todos;
        f.inicial = marco(1);
        f.final = marco(6);
        f.empresas = {QStringLiteral("0001"), QStringLiteral("0002")};
        return f;
    }
    // The titles of an account (0: none) and day, apart from the report.
    Decimal titulos(const char* tabela, bool previsao, int conta, const QDate& dia, const char* coluna,
                    const QStringList& empresas)
    {
        // Each company's settings name the title type that means a forecast, in one column for
        // receivables and another for payables.
        const QString tipo = QLatin1String(tabela) == QLatin1String("CLITITULOS")
                                 ? QStringLiteral("TP_REGISTRO_RECEBER")
                                 : QStringLiteral("TP_REGISTRO_PAGAR");
        // The fallbacks -1 and -2 differ on purpose: a title without a type never equals a missing
        // setting and so counts as ordinary. Account 0 matches titles whose account is NULL. The
        // company list is joined with quotes between the codes, the outer pair being part of the
        // query text.
        return soma(QStringLiteral(
                        "select coalesce(sum(t.TI_VLRTITULO), 0) from %1 t join EMPRESAS e on e.CECODEMP = "
                        "t.CECODEMP join CODIGOS c on c.CO_REGISTRO = e.CO_REGISTRO where cast(t.%2 as date) "
                        "= '%3' and coalesce(t.CT_REGISTRO, 0) = %4 and coalesce(t.TP_REGISTRO, -1) %5 "
                        "coalesce(c.%6, -2) and t.CECODEMP in ('%7')")
                        .arg(QLatin1String(tabela), QLatin1String(coluna), dia.toString(Qt::ISODate))
                        .arg(conta)
                        .arg(previsao ? "=" : "<>", tipo, empresas.join(QStringLiteral("','"))));
    }
};

// Walks the detail rows in order, carrying the last final balance along, then looks up single rows
// for the seeded movements and ends with the two summaries.
TEST_F(BankCashFlowTest, EachAccountsDaysMoveItsBalanceByTheDaysTitlesAndMovements)
{
    const BankCashFlowFilter f = filtro();
    const BankCashFlowResult r = BankCashFlow::calcular(f);
    ASSERT_FALSE(r.detalhe.isEmpty());
    EXPECT_EQ(r.detalhe.first().cabecalho, "0 - Carteira") << "titles without account first";
    QList<int> ordem;
    // An account is added whenever it differs from the row before. If its rows were split by
    // another account's it would be listed twice, so the comparison also proves that rows are
    // grouped.
    for (const BankFlowRow& l : r.detalhe)
        if (ordem.isEmpty() || ordem.last() != l.conta)
            ordem << l.conta;
    EXPECT_EQ(ordem, (QList<int>{0, 7, 8, 9})) << "each account once, by code";

    Decimal anterior;
    // No account has this number, so the very first row, of account 0, is checked as an opening.
    int conta = -1;
    for (const BankFlowRow& l : r.detalhe) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(l.conta).arg(l.dia.toString(Qt::ISODate)).toStdString());
        if (l.conta != conta) {
            // Only cleared movements make up the opening; pending ones stay out of it and come in
            // through the row's own columns.
            const Decimal abertura = l.conta == 7 ? dec("1000") : l.conta == 8 ? dec("250") : dec("0");
            EXPECT_EQ(l.v.anterior, abertura) << "the account's cleared balance at the start";
            conta = l.conta;
        } else {
            EXPECT_EQ(l.v.anterior, anterior);
        }
        EXPECT_EQ(l.v.recebto, titulos("CLITITULOS", false, l.conta, l.dia, "TI_DTAVENCIMENTO", f.empresas));
        EXPECT_EQ(l.v.recebtoPrev,
                  titulos("CLITITULOS", true, l.conta, l.dia, "TI_DTAVENCIMENTO", f.empresas));
        EXPECT_EQ(l.v.pagtos, titulos("FORTITULOS", false, l.conta, l.dia, "TI_DTAVENCIMENTO", f.empresas));
        EXPECT_EQ(l.v.prevPagtos,
                  titulos("FORTITULOS", true, l.conta, l.dia, "TI_DTAVENCIMENTO", f.empresas));
        // The balance takes in pending entries before any title or transfer. The first row of
        // account 7 gives 1000 - 16.50 + 4.00 = 987.50, and the final balance starts from there.
        EXPECT_EQ(l.v.saldo, l.v.anterior - l.v.pendDeb + l.v.pendCred);
        EXPECT_EQ(l.v.final, l.v.saldo - l.v.pagtos - l.v.prevPagtos - l.v.transfPagtos + l.v.recebto +
                                 l.v.recebtoPrev + l.v.recebtoTransf);
        anterior = l.v.final;
    }
    // Pending entries before the start count once, on the account's first
    // row; the day's own on its day; an entry day and a transfer's clearing
    // day are rows.
    const auto linha = [&](int c, int dia) -> const BankFlowRow* {
        // Returns a pointer into r.detalhe, or null when the account has no row that day; hence
        // the ASSERT_NE before each use.
        for (const BankFlowRow& l : r.detalhe)
            if (l.conta == c && l.dia == marco(dia))
                return &l;
        return nullptr;
    };
    const BankFlowRow* primeira = linha(7, 2);
    ASSERT_NE(primeira, nullptr);
    // Compares addresses, so it must be the very first row of account 7 and not merely one with
    // the same figures.
    EXPECT_EQ(primeira, &*std::find_if(r.detalhe.begin(), r.detalhe.end(),
                                       [](const BankFlowRow& l) { return l.conta == 7; }));
    EXPECT_EQ(primeira->v.pendDeb, dec("16.50"));  // 11 before + 5.50 that day
    EXPECT_EQ(primeira->v.pendCred, dec("4.00"));
    ASSERT_NE(linha(8, 3), nullptr);
    EXPECT_EQ(linha(8, 3)->v.pendCred, dec("6.60"));
    ASSERT_NE(linha(7, 4), nullptr);
    // The transfer was entered on the 2nd and cleared on the 4th. It appears on the 4th as a
    // transfer and not as a pending debit, and the earlier pending entries aren't counted again.
    EXPECT_EQ(linha(7, 4)->v.pendDeb, dec("0"));
    EXPECT_EQ(linha(7, 4)->v.transfPagtos, dec("20.00"));
    ASSERT_NE(linha(8, 4), nullptr);
    EXPECT_EQ(linha(8, 4)->v.recebtoTransf, dec("20.00"));

    // The account summary adds the account's rows; the day summary opens at
    // 0 without chosen accounts and each day at the day before's final.
    Decimal recebido;
    for (const BankFlowRow& l : r.detalhe)
        if (l.conta == 7)
            recebido += l.v.recebto;
    ASSERT_EQ(r.contas.size(), 4);
    // Index 1 is account 7, after the titles without account. The label shows the account's code,
    // 70, while the rows carry its record number, 7.
    EXPECT_EQ(r.contas[1].first, "70-CENTRO");
    EXPECT_EQ(r.contas[1].second.recebto, recebido);
    // The opening isn't added up over the rows like the receipts: it stays the 1000 the account
    // started with.
    EXPECT_EQ(r.contas[1].second.anterior, dec("1000"));
    ASSERT_FALSE(r.dias.isEmpty());
    EXPECT_EQ(r.dias.first().second.anterior, dec("0"));
    for (int i = 1; i < r.dias.size(); ++i)
        EXPECT_EQ(r.dias[i].second.anterior, r.dias[i - 1].second.final);
    Decimal diasRecebido, todasRecebido;
    for (const auto& d : r.dias)
        diasRecebido += d.second.recebto;
    for (const BankFlowRow& l : r.detalhe)
        todasRecebido += l.v.recebto;
    EXPECT_EQ(diasRecebido, todasRecebido);
    // The query has no date condition, so it matches only while every receivable title it selects
    // falls due within the filter's six days. A title seeded outside them would need a condition
    // here.
    EXPECT_EQ(todasRecebido,
              soma("select sum(t.TI_VLRTITULO) from CLITITULOS t join EMPRESAS e on e.CECODEMP = "
                   "t.CECODEMP join CODIGOS c on c.CO_REGISTRO = e.CO_REGISTRO where t.CECODEMP in "
                   "('0001', '0002') and t.TP_REGISTRO <> c.TP_REGISTRO_RECEBER"))
        << "0003's titles stay out; another company's forecast type is an ordinary title";
}

TEST_F(BankCashFlowTest, ChosenAccountsLeaveTheWalletOutAndAQuietAccountPrintsItsOpening)
{
    BankCashFlowFilter f = filtro();
    // The filter takes account codes, while the rows are checked by record number: 80 and 70 are
    // accounts 8 and 7.
    f.contas = {80, 70};
    f.inicial = marco(5);  // no title or entry of 7 or 8 from the 5th
    BankCashFlowResult r = BankCashFlow::calcular(f);
    // One row per chosen account, dated on the first day, even though nothing happens in the
    // period.
    ASSERT_EQ(r.detalhe.size(), 2);
    for (const BankFlowRow& l : r.detalhe) {
        EXPECT_EQ(l.dia, marco(5));
        // 7: 1000 less the transfer cleared on the 4th, its pending entries
        // before the 5th; 8: 250 and the transfer, its pending credit.
        EXPECT_EQ(l.v.final, l.conta == 7 ? dec("980") - dec("16.50") + dec("4") : dec("270") + dec("6.60"))
            << l.conta << ": its balance and its earlier pending entries";
    }
    // The day summary opens at the chosen accounts' balances of its day.
    ASSERT_EQ(r.dias.size(), 1);
    // The transfer cancels out between the two accounts: 980 + 270 is the same 1250 as 1000 + 250.
    // Pending entries aren't part of it.
    EXPECT_EQ(r.dias.first().second.anterior, dec("1250"));

    // Titles without account come only without chosen accounts.
    f = filtro();
    f.contas = {70};
    r = BankCashFlow::calcular(f);
    for (const BankFlowRow& l : r.detalhe)
        EXPECT_EQ(l.conta, 7);
}

TEST_F(BankCashFlowTest, PaymentPlacesTheSettledTitlesOnTheirSettlementDays)
{
    BankCashFlowFilter f = filtro();
    f.data = DataFluxo::Pagamento;
    f.situacao = SituacaoFluxo::Quitados;
    const BankCashFlowResult r = BankCashFlow::calcular(f);
    Decimal recebido, pago;
    for (const BankFlowRow& l : r.detalhe) {
        // Forecast titles are added too, so the totals cover every settled title the report
        // places.
        recebido += l.v.recebto + l.v.recebtoPrev;
        pago += l.v.pagtos + l.v.prevPagtos;
        // Only rows with ordinary titles have to fall on the two settlement days; other rows can
        // exist for a pending entry or a transfer.
        if (l.v.recebto != Decimal() || l.v.pagtos != Decimal())
            EXPECT_TRUE(l.dia == marco(4) || l.dia == marco(5)) << l.dia.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(recebido, dec("209.99"));
    EXPECT_EQ(pago, dec("71.81"));
}

TEST_F(BankCashFlowTest, TheThreeReportsPrintAsOneDocument)
{
    const BankCashFlowResult r = BankCashFlow::calcular(filtro());
    // The heading takes ready-made texts and filters nothing, so the dates have to repeat those of
    // filtro() by hand.
    BankCashFlow::Cabecalho c;
    c.empresa = QStringLiteral("EMPRESA UM");
    c.inicial = QStringLiteral("01/03/2024");
    c.final = QStringLiteral("06/03/2024");
    c.ordem = QStringLiteral("Vencimento");
    c.situacao = CashFlowCodes::textoSituacao(SituacaoFluxo::Todos);
    const ui::ReportDocument doc = BankCashFlow::imprimir(r, c);
    EXPECT_TRUE(doc.landscape);
    const QString pdf = QDir(home()).filePath("bancos.pdf");
    doc.savePdf(pdf);
    if (!qEnvironmentVariable("KV_SHOTS").isEmpty())  // for a look at the pages
        QFile::copy(pdf, qEnvironmentVariable("KV_SHOTS") + QStringLiteral("/TFrmSelFluxoCaixa.pdf"));
    // Pages are joined into one text so that positions can be compared across pages.
    const QString texto = kv::test::pdfPages(pdf).join(QStringLiteral("\f"));
    const qsizetype detalhe = texto.indexOf(QStringLiteral("0 - Carteira"));
    const qsizetype dia = texto.indexOf(QStringLiteral("RESUMO FLUXO DE CAIXA POR DIA"));
    const qsizetype conta = texto.indexOf(QStringLiteral("RESUMO FLUXO DE CAIXA POR CONTA"));
    // indexOf gives -1 for a missing heading. Starting at 0 or more and rising strictly, the three
    // positions prove that all headings are there and in this order.
    EXPECT_TRUE(detalhe >= 0 && dia > detalhe && conta > dia) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("70 - 1234-5 - CENTRO - BANCO VERDE")));
    // The account summary's total of receipts under its column.
    Decimal recebido;
    for (const auto& p : r.contas)
        recebido += p.second.recebto;
    // Cut from the account summary's heading onwards, otherwise the first "Total" found could
    // belong to an earlier report.
    const QString resumo = texto.mid(conta);
    const QString total = resumo.mid(resumo.indexOf(QStringLiteral("Total")));
    EXPECT_TRUE(total.left(total.indexOf('\n'))
                    .contains(ui::formatNumber(recebido, QStringLiteral("###,###,##0.00"))))
        << total.toStdString();
}

}  // namespace
}  // namespace kv::finance::reports
