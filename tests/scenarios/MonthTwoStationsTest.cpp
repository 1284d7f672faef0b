// The month's purchases and sales saved from two workstations at once: this
// process and the scenario station, each on its own connection, the stock of
// the same products changed by both while one holds its save open.
#include "MonthClosing.h"
#include "MonthInvariants.h"
#include "MonthPurchasesAndSales.h"
#include "ScenarioSaves.h"

#include "db/UnitOfWork.h"
#include "support/FirebirdTestServer.h"

#include <QProcess>
#include <QThread>

#include <functional>

namespace kv::scenario {
namespace {

class MonthTwoStationsTest : public ScenarioCompany {
protected:
    void SetUp() override
    {
        ScenarioCompany::SetUp();
        estacao_.setProgram(QStringLiteral(KV_SCENARIO_STATION));
        estacao_.setArguments({databaseFile()});
        if (kv::test::testsRunOnServer()) {
            QProcessEnvironment env = kv::test::sharedTestServer().clientEnvironment();
            env.insert(QStringLiteral("KORVANE_TEST_SERVER_HOST"), kv::test::sharedTestServer().host());
            estacao_.setProcessEnvironment(env);
        }
        estacao_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        estacao_.start();
        ASSERT_TRUE(estacao_.waitForStarted(30000));
        ASSERT_EQ(resposta(), "pronta");
    }
    void TearDown() override
    {
        if (estacao_.state() == QProcess::Running) {
            estacao_.write("fim\n");
            if (!estacao_.waitForFinished(30000))
                estacao_.kill();
        }
        ScenarioCompany::TearDown();
    }
    QString resposta()
    {
        while (!estacao_.canReadLine())
            if (!estacao_.waitForReadyRead(60000))
                return QStringLiteral("sem resposta");
        return QString::fromUtf8(estacao_.readLine()).trimmed();
    }
    // This station's save held open in its unit of work while the other one
    // is asked for `pedido`, then committed; the other's answer.
    QString aoMesmoTempo(const std::function<void()>& salvar, const QString& pedido)
    {
        {
            db::UnitOfWork segura;
            salvar();
            estacao_.write((pedido + u'\n').toUtf8());
            estacao_.waitForBytesWritten(5000);
            // The other station has begun its save and waits on the product.
            QThread::msleep(300);
            segura.commit();
        }
        return resposta();
    }

    QProcess estacao_;
};

constexpr int kRodadas = 5;

// After the month's steps (PARAFUSO 100 at 1.2864, CHAPA 10 - 4 = 6 at 49.50),
// five rounds of each pair at once, by hand:
//   here 10 PARAFUSO at 2.00 in, there 4 PARAFUSO sold (at 3.00: 12.00, two
//   titles of 6.00): PARAFUSO 100 + 5 x 10 - 5 x 4 = 130;
//   here 2 CHAPA at 50.00 in, there 3 CHAPA at 52.00 in: CHAPA 6 + 5 x 2 + 5 x 3
//   = 31, worth 6 x 49.50 + 5 x 100.00 + 5 x 156.00 = 297.00 + 500.00 + 780.00
//   = 1,577.00 at its average cost.
TEST_F(MonthTwoStationsTest, PurchasesAndSalesFromTwoStationsAtOnceAllCount)
{
    const ScenarioCodes& c = codes();
    PurchaseOutputs compra;
    ASSERT_NO_FATAL_FAILURE(step1(c, compra));
    IncomingOutputs entrada;
    ASSERT_NO_FATAL_FAILURE(step2(c, compra, entrada));
    SalesOutputs venda;
    ASSERT_NO_FATAL_FAILURE(step3(c, entrada, venda));

    const QDate hoje = QDate::currentDate();
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        Salvo aqui;
        const QString outra = aoMesmoTempo(
            [&] { aqui = salvarEntrada(6000 + rodada, c.fornecedorBReduzido, c.parafuso, Decimal(10), Decimal(2), hoje); },
            QStringLiteral("venda %1 %2 %3 4").arg(300 + rodada).arg(c.clientePj).arg(c.parafusoCodigo));
        ASSERT_TRUE(aqui.ok()) << "round " << rodada << ": " << aqui.erro.toStdString();
        ASSERT_TRUE(outra.startsWith("ok ")) << "round " << rodada << ": " << outra.toStdString();
    }
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        Salvo aqui;
        const QString outra = aoMesmoTempo(
            [&] { aqui = salvarEntrada(7000 + rodada, c.fornecedorAReduzido, c.chapa, Decimal(2), Decimal(50), hoje); },
            QStringLiteral("entrada %1 %2 %3 3 52.00").arg(8000 + rodada).arg(c.fornecedorBReduzido).arg(c.chapa));
        ASSERT_TRUE(aqui.ok()) << "round " << rodada << ": " << aqui.erro.toStdString();
        ASSERT_TRUE(outra.startsWith("ok ")) << "round " << rodada << ": " << outra.toStdString();
    }

    const auto ultimo = [](int produto) {
        return linhas(QStringLiteral("select first 1 cast(EM_SALDO as integer), %1 from ESTOQUE_MOVIMENTO_DETALHE "
                                     "where PR_REGISTRO = %2 order by EM_DATA desc, EM_ID desc")
                          .arg(dinheiro("EM_SALDO * EM_CUSTO_MEDIO"))
                          .arg(produto))
            .value(0)
            .split(u' ');
    };
    EXPECT_EQ(ultimo(c.parafuso).value(0), "130");
    const QStringList chapa = ultimo(c.chapa);
    EXPECT_EQ(chapa.value(0), "31");
    // The average is kept to four places at every entry: the value may miss
    // 1,577.00 by those roundings only.
    EXPECT_NEAR(chapa.value(1).toDouble(), 1577.00, 0.01);
    EXPECT_EQ(linhas(QStringLiteral("select count(*), %1 from NOTASAIDA where NF_NUMERO between 300 and 399")
                         .arg(dinheiro("sum(NF_VLRTOTALNF)"))),
              QStringList{QStringLiteral("%1 60.00").arg(kRodadas)});  // 5 x 4 x 3.00
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from NOTAENTRADA")), QStringList{QString::number(2 + 3 * kRodadas)});

    stockEqualsItsMovements();
    invoicesEqualTheirPartsTitlesAndNfe();

    // The money of both stations. Receivables open, nothing settled: the
    // sales invoice's 2 x 1100.00 and the rounds' 5 x 2 x 6.00: 2200.00 +
    // 60.00 = 2260.00. Payables open: the order's 2 x 285.00 = 570.00, the
    // incoming invoice's 2 x 316.82 = 633.64 and the rounds' entries, each in
    // two instalments of payment form 00030: here 5 x 10 x 2.00 = 100.00 and
    // 5 x 2 x 50.00 = 500.00, there 5 x 3 x 52.00 = 780.00; 570.00 + 633.64 +
    // 100.00 + 500.00 + 780.00 = 2583.64.
    MonthMoney m;
    m.empresa = c.empresa;
    openTitlesEqualTitlesLessSettlements(m, false, "2260.00");
    openTitlesEqualTitlesLessSettlements(m, true, "2583.64");
    // Nothing written twice: each invoice's instalment once, each invoice
    // item's stock movement once.
    for (const char* tabela : {"CLITITULOS", "FORTITULOS"})
        EXPECT_EQ(linhas(QStringLiteral("select NF_REGISTRO, TI_PARCELA from %1 where NF_REGISTRO > 0 group by 1, 2 "
                                        "having count(*) > 1")
                             .arg(QLatin1String(tabela))),
                  QStringList{})
            << tabela;
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from CLITITULOS where NF_REGISTRO > 0")),
              QStringList{QString::number(2 + 2 * kRodadas)});
}

}  // namespace
}  // namespace kv::scenario
