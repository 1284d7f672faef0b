#include "finance/bank/BalanceRecalculation.h"
#include "finance/bank/BankMovements.h"
#include "support/DecimalText.h"
#include "support/TestEnvironment.h"

#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace kv::finance::bank {
namespace {

using kv::test::dec;

QDate dia(int d, int m = 3)
{
    return QDate(2026, m, d);
}

class BankBalancesTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (7, '0001', 70)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (8, '0001', 80)");
    }

    int lanca(const char* tipo, const char* valor, QDate lancamento, QDate efetiva = {}, int conta = 7,
              const char* origem = "L")
    {
        BankMovement m;
        m.conta = conta;
        m.tipo = QString::fromLatin1(tipo);
        m.valor = dec(valor);
        m.dataLancamento = lancamento;
        m.dataEfetiva = efetiva;
        m.origem = QString::fromLatin1(origem);
        return BankMovements().incluir(m);
    }

    // The account's balance rows as "date real pending" lines.
    QStringList linhas(int conta = 7)
    {
        QStringList r;
        QSqlQuery q(db());
        q.exec(QStringLiteral(
                   "SELECT SB_DATA, CAST(SB_VLRREAL AS VARCHAR(30)), CAST(SB_VLRVINCULADO AS VARCHAR(30)) "
                   "FROM BANCOSLD WHERE CT_REGISTRO = %1 ORDER BY SB_DATA")
                   .arg(conta));
        while (q.next())
            r << q.value(0).toDate().toString("dd/MM") + ' ' + q.value(1).toString() + ' ' +
                     q.value(2).toString();
        return r;
    }

    // What a rebuild of the whole account writes, the stored rows left as they were.
    QStringList reconstruido(int conta = 7)
    {
        QSqlDatabase d = db();
        d.transaction();
        QSqlQuery q(d);
        EXPECT_TRUE(
            q.exec(QStringLiteral("EXECUTE PROCEDURE KV_BANCOSLD_RECALCULAR(%1, DATE '1900-01-01', NULL)")
                       .arg(conta)));
        const QStringList r = linhas(conta);
        d.rollback();
        return r;
    }

    Decimal saldoCompensado(int conta, QDate data)
    {
        return Decimal::fromString(
            scalar(QStringLiteral("SELECT CAST(SALDOFINAL AS VARCHAR(30)) FROM SP_SALDOCOMPENSADO('%1', %2)")
                       .arg(data.toString(Qt::ISODate))
                       .arg(conta))
                .toString());
    }
};

TEST_F(BankBalancesTest, PostingsKeepTheDailyBalancesARebuildWouldWrite)
{
    const int a = lanca("D", "1000.0001", dia(2), dia(2));
    EXPECT_EQ(linhas(), QStringList({"02/03 0.0000 0.0000"}));
    const int b = lanca("C", "250.5000", dia(4));  // pending cheque
    const int c = lanca("D", "80.2500", dia(5));   // pending deposit
    lanca("C", "0.0001", dia(3), dia(6));          // fee cleared later
    EXPECT_EQ(linhas(), QStringList({"02/03 0.0000 0.0000", "04/03 1000.0001 0.0000",
                                     "05/03 1000.0001 -250.5000", "06/03 1000.0001 0.0000"}));
    EXPECT_EQ(linhas(), reconstruido());

    BankMovements().compensar(b, dia(7));  // the cheque clears
    EXPECT_EQ(linhas(), reconstruido());
    EXPECT_EQ(linhas(), QStringList({"02/03 0.0000 0.0000", "05/03 1000.0001 0.0000",
                                     "06/03 1000.0001 0.0000", "07/03 1000.0000 0.0000"}));

    BankMovement mudado;
    mudado.registro = a;
    mudado.conta = 7;
    mudado.valor = dec("999.9999");
    mudado.dataLancamento = dia(1);
    mudado.dataEfetiva = dia(1);
    BankMovements().alterar(mudado);
    EXPECT_EQ(linhas(), reconstruido());
    EXPECT_EQ(linhas().first(), "01/03 0.0000 0.0000");

    BankMovements().excluir(c);
    EXPECT_EQ(linhas(), reconstruido());
    lanca("D", "5", dia(6), {}, 8);  // another account's posting leaves this one alone
    EXPECT_EQ(linhas(), reconstruido());
    EXPECT_EQ(linhas(8), QStringList({"06/03 0.0000 0.0000"}));

    // The cleared balance before a date follows the movements of each sign: 999.9999 in on the 1st, 0.0001
    // out on the 6th, 250.5 out on the 7th.
    const struct {
        QDate data;
        const char* fimDoDia;
    } casos[] = {{dia(28, 2), "0"},    {dia(1), "999.9999"}, {dia(5), "999.9999"},
                 {dia(6), "999.9998"}, {dia(7), "749.4998"}, {dia(30), "749.4998"}};
    for (const auto& caso : casos) {
        EXPECT_EQ(saldoCompensado(7, caso.data.addDays(1)), dec(caso.fimDoDia))
            << caso.data.toString().toStdString();
    }
}

// The rows the triggers keep by adding and taking off each movement's amount
// are the ones a rebuild of the whole account writes, whatever the order:
// postings back-dated before days that already have rows, pending movements
// entered after the last pending date and cleared or reopened, amounts,
// kinds, days and accounts changed, movements deleted one by one and many at
// once. A fixed seed, so a failure names a step that can be replayed.
TEST_F(BankBalancesTest, KeptBalancesMatchAFullRebuildAfterAnyMixOfChanges)
{
    std::mt19937 sorte(20261216);
    auto ate = [&](int n) { return int(sorte() % unsigned(n)); };
    auto diaQualquer = [&] { return dia(1 + ate(24)); };
    auto valorQualquer = [&] {
        return QStringLiteral("%1.%2").arg(ate(5000)).arg(ate(10000), 4, 10, QLatin1Char('0')).toLatin1();
    };
    std::vector<int> vivos;
    auto algum = [&] { return vivos[size_t(ate(int(vivos.size())))]; };
    auto confere = [&](int passo, const char* oQue) {
        for (int conta : {7, 8})
            ASSERT_EQ(linhas(conta), reconstruido(conta))
                << "step " << passo << ": " << oQue << ", account " << conta;
    };

    int comPendentes = 0;
    for (int passo = 0; passo < 240; ++passo) {
        const int escolha = vivos.size() < 6 ? 0 : ate(10);
        const char* oQue = "";
        if (escolha <= 3) {  // a posting, pending or cleared, dated anywhere
            oQue = "insert";
            const QDate lancamento = diaQualquer();
            const QDate efetiva = ate(3) == 0 ? QDate() : lancamento.addDays(ate(4));
            vivos.push_back(lanca(ate(2) ? "D" : "C", valorQualquer().constData(), lancamento, efetiva,
                                  ate(4) == 0 ? 8 : 7));
        } else if (escolha == 4) {  // cleared on another day, or reopened
            oQue = "clear or reopen";
            BankMovements().compensar(algum(), ate(3) == 0 ? QDate() : diaQualquer());
        } else if (escolha == 5) {  // amount and days rewritten
            oQue = "rewrite";
            BankMovement m;
            m.registro = algum();
            m.conta = 7;
            m.tipo = ate(2) ? "D" : "C";
            m.valor = dec(valorQualquer().constData());
            m.dataLancamento = diaQualquer();
            m.dataEfetiva = ate(2) ? m.dataLancamento.addDays(ate(3)) : QDate();
            BankMovements().alterar(m);
        } else if (escolha == 6) {  // moved to the other account, or made of a kind that counts nothing
            oQue = "account or kind";
            exec(QString::fromLatin1(
                     ate(2) ? "UPDATE BANCOMOV SET CT_REGISTRO = 15 - CT_REGISTRO WHERE MB_REGISTRO = %1"
                            : "UPDATE BANCOMOV SET MB_TIPO = CASE MB_TIPO WHEN 'X' THEN 'D' ELSE 'X' "
                              "END WHERE MB_REGISTRO = %1")
                     .arg(algum()));
        } else if (escolha == 7) {  // several rows of one day in one statement
            oQue = "update of a day";
            exec(
                QStringLiteral("UPDATE BANCOMOV SET MB_VALOR = MB_VALOR + 1, MB_DATALACTO = MB_DATALACTO - 1 "
                               "WHERE MB_DATALACTO = '%1'")
                    .arg(diaQualquer().toString(Qt::ISODate)));
        } else if (escolha == 8) {
            oQue = "delete";
            const int m = algum();
            BankMovements().excluir(m);
            vivos.erase(std::find(vivos.begin(), vivos.end(), m));
        } else {
            oQue = "delete of a day";
            exec(QStringLiteral("DELETE FROM BANCOMOV WHERE MB_DATAEFETIVA = '%1' OR MB_DATALACTO = '%1'")
                     .arg(diaQualquer().toString(Qt::ISODate)));
            vivos.clear();
            QSqlQuery q(db());
            q.exec("SELECT MB_REGISTRO FROM BANCOMOV");
            while (q.next())
                vivos.push_back(q.value(0).toInt());
        }
        confere(passo, oQue);
        if (HasFatalFailure())
            return;
        comPendentes += scalar("SELECT COUNT(*) FROM BANCOSLD WHERE SB_VLRVINCULADO <> 0").toInt() > 0;
    }
    // The sequence went through days holding pending balances, not only cleared ones.
    EXPECT_GT(comPendentes, 40);

    // The repair of each account over all its days leaves the kept rows as they are.
    for (int conta : {7, 8}) {
        const QStringList mantidas = linhas(conta);
        BalanceRecalculation::RecalculoSaldosAlternativo(conta, dia(1, 1), dia(31, 12));
        EXPECT_EQ(linhas(conta), mantidas) << conta;
    }
}

TEST_F(BankBalancesTest, TheRebuildRewritesTheRangeFromTheMovements)
{
    lanca("C", "100", dia(3));         // pending, entered on the 3rd
    lanca("D", "40", dia(2), dia(5));  // cleared on a day that is also a pending date
    lanca("C", "7", dia(5));           // pending, entered on the 5th
    lanca("D", "10", dia(4), dia(9));  // cleared after the last pending date
    // Rows that are off, and rows of a range without movements.
    exec("UPDATE BANCOSLD SET SB_VLRREAL = 123, SB_VLRVINCULADO = 456 WHERE CT_REGISTRO = 7");
    exec("INSERT INTO BANCOSLD (CT_REGISTRO, SB_DATA, SB_VLRREAL, SB_VLRVINCULADO) VALUES (7, '2026-03-20', "
         "1, 1)");
    exec("INSERT INTO BANCOSLD (CT_REGISTRO, SB_DATA, SB_VLRREAL, SB_VLRVINCULADO) VALUES (7, '2026-03-21', "
         "1, 1)");

    auto r = BalanceRecalculation::executar({7, dia(20), dia(25), BalanceRecalculation::Ordem::Pagamento});
    EXPECT_EQ(r.saldosGravados, 0);
    EXPECT_EQ(linhas().mid(4), QStringList());

    r = BalanceRecalculation::executar({7, dia(1), dia(10), BalanceRecalculation::Ordem::Pagamento});
    EXPECT_EQ(r.saldosGravados, 3);
    // No row before the range: 0 and 0. The 5th is one row, pending from the
    // entries before it and cleared from the read-back; the 9th comes after
    // the last pending date and stores no pending balance.
    EXPECT_EQ(linhas(),
              QStringList({"03/03 0.0000 0.0000", "05/03 0.0000 -100.0000", "09/03 40.0000 0.0000"}));
    EXPECT_EQ(linhas(), reconstruido());
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT SB_REGISTRO) FROM BANCOSLD").toInt(),
              scalar("SELECT COUNT(*) FROM BANCOSLD").toInt());
}

TEST_F(BankBalancesTest, ThePurgeDeletesOnlySettlementMovementsTheirSideNoLongerPointsAt)
{
    exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO) VALUES (1, '0001', '0001')");
    const int entradaOrfa = lanca("D", "10", dia(2), dia(2), 7, "B");  // only a payable points at it
    const int saidaPaga = lanca("C", "20", dia(3), dia(3), 7, "B");    // its payable points at it
    const int saidaOrfa = lanca("C", "30", dia(4), dia(4), 7, "B");    // only a receivable points at it
    const int manual = lanca("D", "40", dia(5), dia(5), 7, "L");       // entered by hand
    const int pendente = lanca("C", "50", dia(6), {}, 7, "B");         // pending and orphaned
    insert("INSERT INTO FORTITULOS (TI_REGISTRO, TP_REGISTRO, MB_REGISTRO) VALUES (1, 1, ?)", {entradaOrfa});
    insert("INSERT INTO FORTITULOS (TI_REGISTRO, TP_REGISTRO, MB_REGISTRO) VALUES (2, 1, ?)", {saidaPaga});
    insert("INSERT INTO CLITITULOS (TI_REGISTRO, MB_REGISTRO) VALUES (3, ?)", {saidaOrfa});

    std::vector<std::pair<int, int>> passos;
    auto r = BalanceRecalculation::executar({7, dia(1), dia(10), BalanceRecalculation::Ordem::Compensacao},
                                            [&](int feitos, int total) {
                                                passos.push_back({feitos, total});
                                            });
    // By clearing date the pending movement is out of the purge.
    EXPECT_EQ(r.movimentosExaminados, 4);
    EXPECT_EQ(passos.back(), std::make_pair(4, 4));
    EXPECT_EQ(r.movimentosExcluidos, 2);
    auto restantes = [&] {
        return scalar("SELECT LIST(MB_REGISTRO, ',') FROM (SELECT MB_REGISTRO FROM BANCOMOV "
                      "ORDER BY MB_REGISTRO)")
            .toString();
    };
    EXPECT_EQ(restantes(), QStringLiteral("%1,%2,%3").arg(saidaPaga).arg(manual).arg(pendente));

    r = BalanceRecalculation::executar({7, dia(1), dia(10), BalanceRecalculation::Ordem::Pagamento});
    EXPECT_EQ(r.movimentosExcluidos, 1);
    EXPECT_EQ(restantes(), QStringLiteral("%1,%2").arg(saidaPaga).arg(manual));
    EXPECT_EQ(linhas(), reconstruido());
}

TEST_F(BankBalancesTest, AFailedRunLeavesMovementsAndBalancesAsTheyWere)
{
    lanca("D", "10", dia(2), dia(2));
    lanca("D", "1", dia(3), dia(3));
    const int orfao = lanca("D", "5", dia(4), dia(4), 7, "B");  // the purge deletes it first
    const QStringList antes = linhas();
    // A balance the rebuild then cannot write (the 3rd starts at 10) fails the run.
    exec("ALTER TABLE BANCOSLD ADD CONSTRAINT CK_KV_TESTE CHECK (SB_VLRREAL IS NULL OR SB_VLRREAL < 5)");
    EXPECT_THROW(BalanceRecalculation::executar({7, dia(1), dia(10), BalanceRecalculation::Ordem::Pagamento}),
                 db::DatabaseError);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM BANCOMOV WHERE MB_REGISTRO = %1").arg(orfao)).toInt(), 1);
    EXPECT_EQ(linhas(), antes);
    EXPECT_THROW(
        BalanceRecalculation::executar({99, dia(1), dia(10), BalanceRecalculation::Ordem::Pagamento}),
        db::DatabaseError);
}

TEST_F(BankBalancesTest, APostingFromAnotherConnectionDuringARunWaitsAndIsCounted)
{
    lanca("D", "10", dia(2), dia(2));
    std::atomic<bool> lancado{false};
    std::string erro;

    // The run, inside a unit of work the test ends later.
    auto unidade = std::make_unique<db::UnitOfWork>();
    BalanceRecalculation::executar({7, dia(1), dia(10), BalanceRecalculation::Ordem::Pagamento});
    std::thread outro([&] {
        {
            QSqlDatabase o = QSqlDatabase::cloneDatabase(db::kMainConnection, "outro");
            if (!o.open()) {
                erro = o.lastError().text().toStdString();
                return;
            }
            BankMovement m;
            m.conta = 7;
            m.tipo = "D";
            m.valor = dec("5");
            m.dataLancamento = m.dataEfetiva = dia(3);
            try {
                BankMovements("outro").incluir(m);
            } catch (const db::DatabaseError& e) {
                erro = e.message().toStdString();
            }
            lancado = true;
            o.close();
        }
        QSqlDatabase::removeDatabase("outro");
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(lancado.load());
    unidade->commit();
    unidade.reset();
    outro.join();
    EXPECT_EQ(erro, "");
    EXPECT_EQ(linhas(), reconstruido());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BANCOMOV").toInt(), 2);
    EXPECT_EQ(linhas(), QStringList({"02/03 0.0000 0.0000", "03/03 10.0000 0.0000"}));
}

}  // namespace
}  // namespace kv::finance::bank
