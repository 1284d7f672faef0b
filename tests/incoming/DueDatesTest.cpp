// The due dates of the payable titles an incoming invoice and a goods entry
// write, from the payment term's days to the first instalment (FO_TTDIAS)
// and its interval, worked out by hand from the issue date.

#include "NotaEntradaFixture.h"
#include "common/ConfiguracaoGlobal.h"
#include "incoming/EntradaAvulsa.h"
#include "support/DecimalText.h"
#include "support/LoggedUserSession.h"

#include <QDateTime>

namespace kv::test {
namespace {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;

// Saves real documents under varying payment terms and compares the due dates stored in FORTITULOS
// with dates worked out by hand. Each case updates the single FORMAPAGTO row first and saves
// afterwards, so the save works from the new days. Both tests read the result through the same
// query, one by the invoice key and the other by the goods entry key.
class DueDatesTest : public NotaEntradaTest {
protected:
    // Returns the due dates as "dd/mm dd/mm ..." in instalment order, for the titles matching the
    // SQL condition passed in. The inner select sorts before list() joins the values, and lpad
    // keeps two digits, so 9 April reads 09/04. The year is left out.
    QString vencimentos(const QString& onde)
    {
        return scalar(QStringLiteral(
                          "select list(V, ' ') from (select lpad(extract(day from TI_DTAVENCIMENTO), 2, '0') "
                          "|| '/' || lpad(extract(month from TI_DTAVENCIMENTO), 2, '0') V "
                          "from FORTITULOS where %1 order by TI_PARCELA)")
                          .arg(onde))
            .toString();
    }
};

// Three instalments issued 01/03/2024: the first falls FO_TTDIAS after the
// issue, the others every FO_INTERVALODIAS days after it.
TEST_F(DueDatesTest, AnIncomingInvoiceFallsDueFromItsIssueDate)
{
    // The interval counts calendar days, not months: 01/03 + 30 stays in March because March has
    // 31 days.
    const struct {
        int ttDias;
        int intervalo;
        const char* esperados;
    } casos[] = {
        // 01/03 + 0 = 01/03; + 30 = 31/03; + 30 = 30/04
        {0, 30, "01/03 31/03 30/04"},
        // 01/03 + 10 = 11/03; + 30 = 10/04; + 30 = 10/05
        {10, 30, "11/03 10/04 10/05"},
        // 01/03 + 30 = 31/03; + 30 = 30/04; + 30 = 30/05
        {30, 30, "31/03 30/04 30/05"},
        // 01/03 + 30 = 31/03; + 15 = 15/04; + 15 = 30/04
        {30, 15, "31/03 15/04 30/04"},
        // 01/03 + 10 = 11/03; + 15 = 26/03; + 15 = 10/04
        {10, 15, "11/03 26/03 10/04"},
    };
    // Incremented before each save, so the five invoices are numbered 101 to 105 and each case has
    // its own document.
    int numero = 100;
    for (const auto& c : casos) {
        exec(QStringLiteral(
                 "update FORMAPAGTO set FO_TTDIAS = %1, FO_INTERVALODIAS = %2 where FO_REGISTRO = 1")
                 .arg(c.ttDias)
                 .arg(c.intervalo));
        const int nota =
            gravarNotaEntrada(++numero, QDateTime(QDate(2024, 3, 1), QTime(9, 0)),
                              QDateTime(QDate(2024, 3, 1), QTime(9, 0)), "00003", {{1, "3", "10"}});
        // Stops here if the save gave no key, since the title query below would then look for a
        // document that does not exist.
        ASSERT_GT(nota, 0);
        EXPECT_EQ(vencimentos(QStringLiteral("NF_REGISTRO = %1").arg(nota)), c.esperados)
            << "FO_TTDIAS " << c.ttDias << ", interval " << c.intervalo;
    }
}

// A goods entry of 30,00 in three, dated 10/03/2026, its term's interval
// unset on the entry: 10/03 + 30 = 09/04, + 30 = 09/05, + 30 = 08/06; with
// FO_TTDIAS 10: 20/03, 19/04, 19/05; with 0: 10/03, 09/04, 09/05.
TEST_F(DueDatesTest, AGoodsEntryTakesThePaymentTermsInterval)
{
    configuracaoGlobal().codigo = QStringLiteral("0001");
    exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
    // The user row is inserted first, and the session object lives until the test ends, so every
    // save below runs with user 7 logged in.
    LoggedUserSession sessao(7);
    // Gives the operation the code that k.operacao names below.
    exec("update OPENTRADA set OE_CODIGO = '0001' where OE_REGISTRO = 2");
    exec("update PRODUTOS set CECODEMP = '0001' where PR_REGISTRO = 1");
    configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
    configuracaoEmpresa().campoCodigoCompras = QStringLiteral("Pr_Codigo");
    const struct {
        int ttDias;
        const char* esperados;
    } casos[] = {{30, "09/04 09/05 08/06"}, {10, "20/03 19/04 19/05"}, {0, "10/03 09/04 09/05"}};
    int documento = 40;
    for (const auto& c : casos) {
        // Only the days to the first instalment change between cases, so the 30-day step stays and
        // the whole series shifts. For 30 days, 10/03 + 21 reaches 31/03 and 9 more give 09/04.
        exec(QStringLiteral("update FORMAPAGTO set FO_TTDIAS = %1 where FO_REGISTRO = 1").arg(c.ttDias));
        incoming::EntradaAvulsa e;
        e.EN_DATA = QDateTime(QDate(2026, 3, 10), QTime(9, 30));
        e.EN_DOCUMENTO = QString::number(++documento);
        incoming::ItemEntradaAvulsa i;
        i.IT_REGISTRO = 1;
        i.IT_QUANTIDADE = dec("3");
        i.IT_VLRUNITARIO = dec("10");
        // The look-up receives the item with its key, quantity and price already set and returns
        // it completed with the product, so the total is worked out after it: 3 x 10 = 30.
        i = *incoming::produtoEntradaAvulsa(QStringLiteral("000001"), i);
        i.IT_VLRTOTAL = incoming::totalItemEntradaAvulsa(i.IT_QUANTIDADE, i.IT_VLRUNITARIO);
        e.itens << i;
        incoming::CodigosEntradaAvulsa k;
        k.operacao = QStringLiteral("0001");
        k.fornecedor = QStringLiteral("3");
        k.formaPagto = QStringLiteral("1");
        incoming::InteracaoEntradaAvulsa dialogo;
        // Stands in for the instalment dialog: it confirms and hands the proposed plan back
        // unchanged, so the dates checked are the ones the program calculated, not typed ones.
        dialogo.parcelas = [](const InstalmentDialogRequest& p) -> std::optional<InstalmentDialogResult> {
            InstalmentDialogResult r;
            r.confirmado = true;
            r.plano = p.plano;
            return r;
        };
        const incoming::ResultadoEntradaAvulsa r = incoming::gravarEntradaAvulsa(e, k, true, dialogo);
        ASSERT_TRUE(r.gravada()) << r.recusa.texto.toStdString();
        // The entry's key is read from e after the save, and it selects this case's titles apart
        // from those of earlier cases.
        EXPECT_EQ(vencimentos(QStringLiteral("EN_REGISTRO = %1").arg(e.EN_REGISTRO)), c.esperados)
            << "FO_TTDIAS " << c.ttDias;
    }
}

}  // namespace
}  // namespace kv::test
