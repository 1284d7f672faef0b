/*
 * Cancels settled cheques in a test database and checks the titles, the movements and the printed
 * copy afterwards. The fixture issues two cheques and settles them, so the tests start from paid
 * titles with booked movements. A cancellation finds the cheque by account and number, reopens its
 * titles and records a movement of value 0. It must happen as a whole or not at all, which the
 * last test proves by making the database refuse one title.
 */
#include "finance/bank/ChequeCancellation.h"
#include "ChequeFixture.h"
#include "db/DatabaseError.h"
#include "db/StoredProcedure.h"
#include "finance/bank/ChequeCopies.h"
#include "finance/bank/ChequeEmission.h"
#include "finance/bank/ChequeRefusal.h"
#include "ui/TImprime.h"

namespace kv::finance::bank {
namespace {

using K = ChequeCancellation;

// Titles 101 and 102 paid by cheque 000100 of account 7 and settled through
// the settlement procedure (type 3 books their movement), 103 by 000101.
class ChequeCancellationTest : public test::ChequeFixture {
protected:
    void SetUp() override
    {
        ChequeFixture::SetUp();
        // Grouping by day puts titles due on the same date on one cheque: 101 and 102 stay on the
        // 10th, while 103 is moved to the 11th below. Both updates must come before emitir, which
        // reads the due dates.
        exec("UPDATE FORTITULOS SET TI_DTAVENCIMENTO = '2026-03-10'");
        ChequeEmission::Emissao e = emissaoDeMarco();
        e.agrupamento = ChequeEmission::Agrupamento::PorDia;
        e.tipo = 3;
        exec("UPDATE FORTITULOS SET TI_DTAVENCIMENTO = '2026-03-11' WHERE TI_REGISTRO = 103");
        cheques_ = ChequeEmission::emitir(e);
        ChequeEmission::baixar(cheques_, {"0001", 7, {2026, 3, 12}, 1, "PAGO"});
    }
    // Type 'D' adds to the balance and any other type subtracts, so paid cheques make it negative.
    std::string saldo()
    {
        return scalar("select cast(sum(case MB_TIPO when 'D' then MB_VALOR else -MB_VALOR end) as "
                      "numeric(15, 2)) "
                      "from BANCOMOV where CT_REGISTRO = 7")
            .toString()
            .toStdString();
    }
    QList<ChequeEmission::Cheque> cheques_;
};

TEST_F(ChequeCancellationTest, TheChequeIsFoundByItsZeroFilledNumber)
{
    ASSERT_EQ(cheques_.size(), 2);
    const auto c = K::localizar(7, "100");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->numero, "000100");
    ASSERT_EQ(c->titulos.size(), 2);
    EXPECT_EQ(c->valor, Decimal::fromString("13580.23"));
    EXPECT_EQ(c->titulos.at(0).baixa, QDate(2026, 3, 12));
    EXPECT_TRUE(K::localizar(7, "000100"));
    // A cheque number counts only within its account, so account 8 does not find the cheque of
    // account 7.
    EXPECT_FALSE(K::localizar(8, "100"));
    EXPECT_FALSE(K::localizar(7, "555"));
    EXPECT_FALSE(K::localizar(7, "abc"));
    // The value is right-aligned in 22 places: 14 blanks before the 8 characters of "1.234,56",
    // and 13 before the 9 of "13.580,23" in the next test.
    EXPECT_EQ(K::historico(Decimal::fromString("1234.56")),
              "Cheque Cancelado " + QString(14, ' ') + "1.234,56");
}

// Both settled titles of the cheque open again; the cancellation is one
// cleared debit of 0 marked cancelled, so the balance is that of before
// the cheque; the copy then prints the mark.
TEST_F(ChequeCancellationTest, CancellingReopensEveryTitleAndRecordsTheMovement)
{
    const std::string antes = saldo();
    // 13580.23 for the cheque to be cancelled plus 10 for the one that pays 103; only the -10 is
    // left afterwards.
    EXPECT_EQ(antes, "-13590.23");
    const int movimento = K::cancelar(7, "100");
    EXPECT_EQ(
        scalar("select count(*) from FORTITULOS where TI_REGISTRO in (101, 102) and TI_BAIXADO = 'N' and "
               "MB_REGISTRO is null")
            .toInt(),
        2);
    EXPECT_EQ(scalar("select TI_BAIXADO from FORTITULOS where TI_REGISTRO = 103").toString(), "S");
    // Joining the columns checks the whole row in one comparison. A single null would turn the
    // joined text into null, so the last two columns, which may be empty, go through coalesce and
    // give the closing "00".
    EXPECT_EQ(
        scalar(
            QString("select CT_REGISTRO || '|' || MB_TIPO || '|' || MB_HISTORICO || '|' || MB_DOCUMENTO "
                    "|| '|' || MB_DATAEFETIVA || '|' || MB_DATALACTO || '|' || cast(MB_VALOR as "
                    "numeric(15, 2)) || '|' || MB_EFETIVADO || '|' || TP_REGISTRO || '|' || MB_ORIGEM || "
                    "'|' || MB_CHEQUE_CANCELADO || '|' || coalesce(RE_REGISTRO, 0) || coalesce(DS_REGISTRO, "
                    "0) from BANCOMOV where MB_REGISTRO = %1")
                .arg(movimento))
            .toString()
            .toStdString(),
        "7|C|Cheque Cancelado " + std::string(13, ' ') +
            "13.580,23|000100|2026-03-12|2026-03-10|0.00|S|3|L|S|00");
    // The settlement movements went with the settlements; the cancellation
    // moves nothing.
    EXPECT_EQ(saldo(), "-10");
    const int copia = scalar("select CC_REGISTRO from COPIACHEQUE where CC_NUMCHEQUE = '000100'").toInt();
    const QString arquivo = impressoraEmArquivo("copia.prn");
    ui::TImprime saida;
    ASSERT_TRUE(ChequeCopies::imprimirCopia(saida, copia, 1));
    EXPECT_TRUE(ler(arquivo).contains("    * * * CHEQUE CANCELADO * * *      "));
    // Nothing settled is left on it.
    EXPECT_FALSE(K::localizar(7, "100"));
    // The message is checked as well as the type, hence the try block; FAIL ends the test if
    // nothing is thrown.
    try {
        K::cancelar(7, "100");
        FAIL() << "nothing to cancel";
    } catch (const ChequeRefusal& r) {
        EXPECT_EQ(r.mensagem(), "Cheque não encontrado.");
    }
}

// A reopen that fails leaves every title settled and no movement.
TEST_F(ChequeCancellationTest, AFailingReopenLeavesNothing)
{
    exec("CREATE EXCEPTION E_TESTE_REABRE 'reabertura recusada'");
    // The trigger refuses only the reopening of 102, so 101 must also stay settled, even if it was
    // reopened first.
    exec("CREATE TRIGGER T_TESTE_REABRE FOR FORTITULOS BEFORE UPDATE AS BEGIN "
         "IF (NEW.TI_REGISTRO = 102 AND NEW.TI_BAIXADO = 'N') THEN EXCEPTION E_TESTE_REABRE; END");
    const int movimentos = scalar("select count(*) from BANCOMOV").toInt();
    try {
        K::cancelar(7, "000100");
        FAIL() << "the reopen of 102 is refused";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("reabertura recusada")) << e.message().toStdString();
    }
    EXPECT_EQ(scalar("select count(*) from FORTITULOS where TI_REGISTRO in (101, 102) and TI_BAIXADO = 'S'")
                  .toInt(),
              2);
    // An equal count alone could hide a settlement movement replaced by a cancellation, so the
    // next check looks for the cancel mark itself.
    EXPECT_EQ(scalar("select count(*) from BANCOMOV").toInt(), movimentos);
    EXPECT_EQ(scalar("select count(*) from BANCOMOV where MB_CHEQUE_CANCELADO = 'S'").toInt(), 0);
}

}  // namespace
}  // namespace kv::finance::bank
