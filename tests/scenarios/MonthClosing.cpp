/*
 * Reconciles the scenario's month once its money steps are done, by deriving the same balances
 * along separate paths and requiring them to agree. Bank movements are set against the monthly
 * accounting files, and open titles against their settlements and the portfolio's own totals. A
 * collection return is then read a second time, with the rows before and after compared. The
 * database rows and the files under the folders named in MonthMoney must therefore already be in
 * place.
 */
#include "MonthClosing.h"

#include "MonthFigures.h"
#include "ScenarioCompany.h"  // also how a QString prints in a failure

#include "db/DataSet.h"
#include "finance/collection/BaixaAutomaticaTitulos.h"
#include "finance/payables/PayablesPortfolio.h"
#include "finance/receivables/ReceivablesPortfolio.h"
#include "support/PxDump.h"

#include <QDir>
#include <QMap>

#include <gtest/gtest.h>

namespace kv::scenario {

namespace {

// Only the first column of the first row is read, so the query must yield a single value. A sum
// without a group by returns a row even when nothing matches, so the eof branch does not cover
// that case.
Decimal somaDe(const QString& sql)
{
    db::DataSet q;
    q.sql() << sql;
    q.open();
    return q.eof() ? Decimal() : q.field(0).asDecimal();
}

// Each account's debits less credits over every month's On-Line entries
// of every year the books hold.
QMap<QString, Decimal> livros(const MonthMoney& m)
{
    QMap<QString, Decimal> saldo;
    const QDir contabil(QDir(m.pastaContabil).filePath(QStringLiteral("Contabil")));
    for (const QString& ano : contabil.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (int mes = 1; mes <= 12; ++mes) {
            // The month is padded to two digits: for company 01, March is La0103.db.
            const QString arquivo = QDir(contabil.filePath(ano))
                                        .filePath(QStringLiteral("La%1%2.db")
                                                      .arg(m.empresa, QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'))));
            // A month with no file adds nothing to the balances.
            if (!QFile::exists(arquivo))
                continue;
            const test::PxDump d = test::pxdump(arquivo);
            EXPECT_TRUE(d.ok) << arquivo.toStdString();
            const QStringList deb = d.column(QStringLiteral("Lc_Deb")), cre = d.column(QStringLiteral("Lc_Cre")),
                              vd = d.column(QStringLiteral("Lc_Vld")), vc = d.column(QStringLiteral("Lc_Vlc"));
            for (qsizetype i = 0; i < d.rows.size(); ++i) {
                // One entry can carry both sides: 100.00 with debit account A and credit account B
                // adds 100.00 to A and takes 100.00 from B. A blank account skips that side alone.
                if (!deb[i].trimmed().isEmpty())
                    saldo[deb[i].trimmed()] += Decimal::fromString(vd[i]);
                if (!cre[i].trimmed().isEmpty())
                    saldo[cre[i].trimmed()] -= Decimal::fromString(vc[i]);
            }
        }
    return saldo;
}

// What is open of one side's titles, three ways: the open titles' values;
// every title less the face value its settlement took (paid, less interest
// and fine, plus discount); and the portfolio's open total.
void abertoConfere(const char* tabela, const QString& empresa, const Decimal& portfolio, const char* esperado)
{
    SCOPED_TRACE(tabela);
    const Decimal abertos =
        somaDe(QStringLiteral("select sum(TI_VLRTITULO) from %1 where CECODEMP = '%2' and "
                              "TI_BAIXADO = 'N'")
                   .arg(QLatin1String(tabela), empresa));
    const Decimal titulos = somaDe(QStringLiteral("select sum(TI_VLRTITULO) from %1 where CECODEMP = '%2'")
                                       .arg(QLatin1String(tabela), empresa));
    // The face value is rebuilt from the payment: a 1,000.00 title settled with 20.00 interest and
    // 50.00 discount was paid 970.00, and 970.00 - 20.00 + 50.00 = 1,000.00.
    const Decimal face =
        somaDe(QStringLiteral("select sum(TI_VLRBAIXADO - coalesce(TI_VLRJUROS, 0) - "
                              "coalesce(TI_VLRMULTA, 0) + coalesce(TI_VLRDESCONTO, 0)) from %1 "
                              "where CECODEMP = '%2' and TI_BAIXADO = 'S'")
                   .arg(QLatin1String(tabela), empresa));
    EXPECT_EQ(abertos, Decimal::fromString(QString::fromLatin1(esperado)));
    EXPECT_EQ(titulos - face, abertos);
    EXPECT_EQ(portfolio, abertos);
}

}  // namespace

void bankAccountsEqualTheBooks(const MonthMoney& m)
{
    const QMap<QString, Decimal> contabil = livros(m);
    // Accounts with no accounting account are left out, having nothing to be compared with. Two
    // accounts sharing one would each be compared with its combined balance and fail.
    for (const QString& r : rowsOf(QStringLiteral("select CT_REGISTRO, CT_CONTACOMPLETA from CONTAS where "
                                                  "CECODEMP = '%1' and CT_CONTACOMPLETA is not null")
                                       .arg(m.empresa))) {
        const QString conta = r.section(QLatin1Char('|'), 0, 0),
                      contabilConta = r.section(QLatin1Char('|'), 1, 1);
        SCOPED_TRACE(conta.toStdString());
        // Any type other than 'D' is subtracted.
        const Decimal movimentos = somaDe(
            QStringLiteral("select sum(case MB_TIPO when 'D' then MB_VALOR else -MB_VALOR end) from BANCOMOV "
                           "where CT_REGISTRO = %1")
                .arg(conta));
        // An account absent from the books reads as a default Decimal instead of being skipped.
        EXPECT_EQ(contabil.value(contabilConta), movimentos);
    }
}

void openTitlesEqualTitlesLessSettlements(const MonthMoney& m, bool pagar, const char* esperado)
{
    Decimal portfolio;
    if (pagar) {
        finance::payables::PortfolioFilter fp;
        fp.empresa = m.empresa;
        // The range is kept very wide because the sums in abertoConfere have no date limit; a
        // narrower one could drop titles from the portfolio alone.
        fp.dataInicial = QDate(2000, 1, 1);
        fp.dataFinal = QDate(2099, 12, 31);
        portfolio = finance::payables::PayablesPortfolio::calcularTotais(
                        finance::payables::PayablesPortfolio::totais(fp, {m.empresa}, false))
                        .valorAberto;
    } else {
        finance::receivables::PortfolioFilter fr;
        fr.inicio = QDate(2000, 1, 1);
        fr.fim = QDate(2099, 12, 31);
        fr.empresa = m.empresa;
        fr.empresasUsuario = {m.empresa};
        // An empty message means the filter was accepted.
        EXPECT_EQ(finance::receivables::ReceivablesPortfolio::verificar(fr), QString());
        portfolio = finance::receivables::ReceivablesPortfolio::calcularTotais(fr).valorAberto;
    }
    abertoConfere(pagar ? "FORTITULOS" : "CLITITULOS", m.empresa, portfolio, esperado);
}

// The return must have been settled earlier in the month, since a first reading would itself
// change the rows.
void aReturnReadAgainSettlesNothing(const MonthMoney& m)
{
    // The fixed order lets the lists be compared row by row, so an added, removed or altered
    // movement shows.
    const QString movimentos = QStringLiteral(
        "select MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_VALOR from BANCOMOV order by MB_REGISTRO");
    const QString titulos =
        QStringLiteral("select TI_REGISTRO, TI_BAIXADO, TI_VLRBAIXADO from CLITITULOS order by TI_REGISTRO");
    const QStringList antes = rowsOf(movimentos), titulosAntes = rowsOf(titulos);
    finance_collection::BaixaAutomaticaTitulos baixa;
    baixa.Arquivo = QDir(m.pasta).filePath(QStringLiteral("CB1803A1.RET"));
    baixa.TipoRegistro = m.tipoCobranca;
    baixa.TipoCodigo = m.codigoTipoCobranca;
    baixa.caption = QStringLiteral("Korvane");
    // Reading the file must still succeed, otherwise unchanged rows would prove nothing.
    ASSERT_TRUE(baixa.Baixar());
    EXPECT_EQ(rowsOf(movimentos), antes);
    EXPECT_EQ(rowsOf(titulos), titulosAntes);
}

// The repeated reading comes before the final count, so a movement it added would also break the
// total of 6.
void closeTheMonth(const MonthMoney& m, const MoneyDone& done)
{
    bankAccountsEqualTheBooks(m);
    openTitlesEqualTitlesLessSettlements(m, false, kReceberEmAberto);
    openTitlesEqualTitlesLessSettlements(m, true, kPagarEmAberto);
    aReturnReadAgainSettlesNothing(m);
    // Every settled title has one bank movement of its own: the three
    // receipts, the transfer's two sides and the cheque, 3 + 2 + 1 = 6.
    EXPECT_EQ(rowsOf(QStringLiteral("select count(*) from BANCOMOV where CECODEMP = '%1'").arg(m.empresa)),
              QStringList{QStringLiteral("6")});
    (void)done;
}

}  // namespace kv::scenario
