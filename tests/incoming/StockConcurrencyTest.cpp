#include "NotaEntradaFixture.h"
#include "db/UnitOfWork.h"
#include "stock/MovimentacaoAvulsa.h"
#include "support/FirebirdTestServer.h"

#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace kv::test {

namespace {

// Two workstations saving stock of one product at once: this test's save
// holds its unit of work open while the other workstation (its own process,
// the program's own incoming invoice save) saves the same product, then
// commits. The other waits for the product's stock, begins again once this
// one committed and saves over it, so both movements count: the running
// balance steps by every movement and the average cost is that of every
// unit received.
class StockConcurrencyTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        // What the other workstation's outgoing invoice needs: client 1 in
        // RJ, the sale natures, a taxed ICMS situation and an operation that
        // moves stock without titles.
        exec("update EMPRESAS set CO_REGISTRO = 1 where CECODEMP = '0001'");
        exec("insert into CLIENTES (CFCODIGO, CL_RAZAO, CL_EST) values (1, 'CLIENTE', 'RJ')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO) values (1, '5102')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO) values (2, '6102')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) values (1, '000', '1', 'N')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (7, 207, 'SAIDA')");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO, OD_INTEGRA) "
             "values (1, '0001', '0001', 7, 'N')");
        estacao_.setProgram(QStringLiteral(KV_STOCK_STATION));
        estacao_.setArguments({databaseFile_});
        if (testsRunOnServer()) {
            QProcessEnvironment env = sharedTestServer().clientEnvironment();
            env.insert(QStringLiteral("KORVANE_TEST_SERVER_HOST"), sharedTestServer().host());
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
        NotaEntradaTest::TearDown();
    }
    QString resposta()
    {
        while (!estacao_.canReadLine())
            if (!estacao_.waitForReadyRead(60000))
                return QStringLiteral("sem resposta");
        return QString::fromUtf8(estacao_.readLine()).trimmed();
    }
    // This workstation's save `salvar` inside a unit of work held open while
    // the other one is asked for `pedido`, then committed; the other's answer.
    QString aoMesmoTempo(const std::function<void()>& salvar, const QString& pedido)
    {
        {
            db::UnitOfWork segura;
            salvar();
            estacao_.write((pedido + u'\n').toUtf8());
            estacao_.waitForBytesWritten(5000);
            // The other workstation has begun its save and waits on the
            // product meanwhile.
            QThread::msleep(400);
            segura.commit();
        }
        return resposta();
    }
    // The product's running balances in the order of its movements, and its
    // average cost after the last one.
    QString saldos()
    {
        return scalar(QStringLiteral(
                          "select list(S, ' ') from (select cast(cast(EM_SALDO as integer) as varchar(12)) S "
                          "from ESTOQUE_MOVIMENTO_DETALHE where PR_REGISTRO = 1 order by EM_DATA, EM_ID)"))
            .toString();
    }
    QString custoFinal()
    {
        return scalar(QStringLiteral(
                          "select first 1 cast(EM_CUSTO_MEDIO as varchar(20)) from ESTOQUE_MOVIMENTO_DETALHE "
                          "where PR_REGISTRO = 1 order by EM_DATA desc, EM_ID desc"))
            .toString();
    }
    // The balance after the product's last movement, and the sum of its
    // movements (entries add, exits take away).
    int saldoFinal()
    {
        return scalar("select first 1 cast(EM_SALDO as integer) from ESTOQUE_MOVIMENTO_DETALHE "
                      "where PR_REGISTRO = 1 order by EM_DATA desc, EM_ID desc")
            .toInt();
    }
    int somaDosMovimentos()
    {
        return scalar("select sum(iif(EMT_TIPO in ('S', 'R', 'T'), -EM_QTDE, EM_QTDE)) from "
                      "ESTOQUE_MOVIMENTO_DETALHE where PR_REGISTRO = 1")
            .toInt();
    }
    void saidaAvulsa(int qtde)
    {
        stock::DocumentoAvulso d;
        d.EMT_REGISTRO = 2;
        d.EMT_TIPO = QStringLiteral("S");
        d.DV_REGISTRO = 1;
        d.data = QDate(2024, 3, 1);
        d.TP_CLI_FOR = QStringLiteral("F");
        ASSERT_TRUE(d.incluir("000001", "PARAFUSO", 1, Decimal(qtde), Decimal(10), Decimal()));
        db::UnitOfWork* aberta = db::UnitOfWork::current();
        ASSERT_NE(aberta, nullptr);
        stock::GravarMovimentacaoAvulsa(QStringLiteral("0001"), d, *aberta);
    }
    static QString esperados(int passo, int vezes, int inicio = 0)
    {
        QStringList l;
        for (int i = 1; i <= vezes; ++i)
            l << QString::number(inicio + i * passo);
        return l.join(u' ');
    }

    QProcess estacao_;
};

constexpr int kRodadas = 20;

// Two incoming invoices of product 1 at once in every round, 10 @ 10,00 here
// and 10 @ 30,00 there: 20 more units a round at an average of
// (10 × 10,00 + 10 × 30,00) / 20 = 20,00.
TEST_F(StockConcurrencyTest, TwoIncomingInvoicesAtOnceBothCount)
{
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        const QString outra = aoMesmoTempo(
            [&] {
                gravarNotaEntrada(1000 + rodada, QDateTime(QDate(2024, 3, 1), QTime(9, 0)),
                                  QDateTime(QDate(2024, 3, 1), QTime(9, 0)), "00003", {{1, "10", "10"}});
            },
            QStringLiteral("entrada %1 1 10 30").arg(2000 + rodada));
        ASSERT_TRUE(outra.startsWith("ok ")) << "round " << rodada << ": " << outra.toStdString();
    }
    EXPECT_EQ(saldos(), esperados(10, 2 * kRodadas));
    EXPECT_EQ(custoFinal(), "20.0000");
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 2 * kRodadas);
}

// A manual exit of 4 here and an incoming invoice of 10 there, on a
// balance of 100: 10 − 4 = 6 more units a round, 100 + 20 × 6 = 220 after
// the rounds, and the movements add up to the balance kept.
TEST_F(StockConcurrencyTest, AManualExitAndAnIncomingInvoiceAtOnceBothCount)
{
    gravarNotaEntrada(999, QDateTime(QDate(2024, 3, 1), QTime(8, 0)),
                      QDateTime(QDate(2024, 3, 1), QTime(8, 0)), "00003", {{1, "100", "10"}});
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        const QString outra = aoMesmoTempo(
            [&] { saidaAvulsa(4); },
            QStringLiteral("entrada %1 1 10 30").arg(3000 + rodada));
        ASSERT_TRUE(outra.startsWith("ok ")) << "round " << rodada << ": " << outra.toStdString();
    }
    EXPECT_EQ(saldoFinal(), 100 + 6 * kRodadas);
    EXPECT_EQ(somaDosMovimentos(), 100 + 6 * kRodadas);
}

// An incoming invoice of 10 here and an outgoing invoice of 4 there: 6 more
// units a round, 20 × 6 = 120 after the rounds.
TEST_F(StockConcurrencyTest, AnIncomingAndAnOutgoingInvoiceAtOnceBothCount)
{
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        const QString outra = aoMesmoTempo(
            [&] {
                gravarNotaEntrada(4000 + rodada, QDateTime(QDate(2024, 3, 1), QTime(8, 0)),
                                  QDateTime(QDate(2024, 3, 1), QTime(8, 0)), "00003", {{1, "10", "10"}});
            },
            QStringLiteral("saida %1 1 4 25").arg(100 + rodada));
        ASSERT_TRUE(outra.startsWith("ok ")) << "round " << rodada << ": " << outra.toStdString();
    }
    EXPECT_EQ(saldoFinal(), 6 * kRodadas);
    EXPECT_EQ(somaDosMovimentos(), 6 * kRodadas);
    EXPECT_EQ(contar("select count(*) from NOTASAIDA"), kRodadas);
}

// A manual exit of 5 here and an outgoing invoice of 10 there, from 400
// received: 15 fewer a round, 400 − 20 × 15 = 100 after the rounds.
TEST_F(StockConcurrencyTest, AnOutgoingInvoiceAndAManualExitAtOnceBothCount)
{
    gravarNotaEntrada(999, QDateTime(QDate(2024, 3, 1), QTime(7, 0)), QDateTime(QDate(2024, 3, 1), QTime(7, 0)),
                      "00003", {{1, "400", "10"}});
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        const QString outra =
            aoMesmoTempo([&] { saidaAvulsa(5); }, QStringLiteral("saida %1 1 10 25").arg(200 + rodada));
        ASSERT_TRUE(outra.startsWith("ok ")) << "round " << rodada << ": " << outra.toStdString();
    }
    EXPECT_EQ(saldoFinal(), 400 - 15 * kRodadas);
    EXPECT_EQ(somaDosMovimentos(), 400 - 15 * kRodadas);
}

}  // namespace

}  // namespace kv::test
