/*
 * Checks the entry of a payable title against a test database, with no form involved. Each case
 * opens a title, posts expense lines through the entry object and compares the running header
 * fields, the line dataset, the tax titles held in memory or the stored rows. The header and the
 * lines belong to one shared entry whose datasets keep a current row, so a case places the row
 * before it changes or deletes a line. Saving gives back the title's key, and the later SQL checks
 * and the payment helper depend on it.
 */
#include "finance/payables/PayableTitleEntry.h"
#include "PayableTitleFixture.h"
#include "support/TitleSettlements.h"
#include "ui/TKvQuery.h"

#include <QSqlQuery>

namespace kv::finance::payables {
namespace {

// One entry object lives through a whole case and works as company 0001. Expense codes come from
// company 0009 and cost centres from company 0003, as the base fixture sets them, so a code or key
// in these tests often belongs to another company than the title.
class PayableTitleEntryTest : public test::PayableTitleFixture {
protected:
    void SetUp() override
    {
        // The base fills the database before the entry is created, and TearDown drops the entry
        // before the base cleans up.
        PayableTitleFixture::SetUp();
        entrada = std::make_unique<PayableTitleEntry>();
        entrada->empresa = QStringLiteral("0001");
    }
    void TearDown() override
    {
        entrada.reset();
        PayableTitleFixture::TearDown();
    }
    // Opens a new title with supplier, emission and a due date thirty days later, so 10 March 2026
    // falls due on 9 April. It neither posts a line nor saves.
    void novoTitulo(int fornecedor = 1, const QDate& emissao = QDate(2026, 3, 10))
    {
        entrada->incluir();
        entrada->QuPagarTit->setValue(QStringLiteral("CFCODIGO"), fornecedor);
        entrada->QuPagarTit->setValue(QStringLiteral("TI_DTAEMISSAO"), emissao);
        entrada->QuPagarTit->setValue(QStringLiteral("TI_DTAVENCIMENTO"), emissao.addDays(30));
    }
    // Posts one line in the order the entry expects: open the line, give its expense, give its
    // value, post. A failed ASSERT here leaves this helper but not the calling test, which goes on
    // with the line missing.
    void linha(const char* codigo, const char* valor)
    {
        ASSERT_TRUE(entrada->novaLinha());
        ASSERT_EQ(entrada->definirDespesa(QString::fromLatin1(codigo)), "");
        entrada->definirValor(d(valor));
        ASSERT_TRUE(entrada->gravarLinha());
    }
    Decimal campo(const char* nome) const
    {
        return entrada->QuPagarTit->field(QString::fromLatin1(nome)).asDecimal();
    }
    // "number:code:value" of each line.
    QString linhas() const
    {
        QStringList l;
        db::DataSet& i = *entrada->QuForTitItens;
        // Record numbers start at 1. The walk leaves the dataset on the last line, so a caller
        // that wants another line must set the row again.
        for (int r = 1; r <= i.recordCount(); ++r) {
            i.setRecNo(r);
            l << QStringLiteral("%1:%2:%3")
                     .arg(i.field("IT_REGISTRO").asInteger())
                     .arg(i.field("IT_RECEITA").asString(), i.field("IT_VLRTOTAL").asDecimal().toString(2));
        }
        return l.join(QLatin1Char(' '));
    }
    // A title typed with one service line of `valor`, saved, then paid in
    // full on `pagamento` from account 70 under the type 0001. Its key.
    int tituloPago(int fornecedor, const QDate& emissao, const char* valor, const QDate& pagamento)
    {
        // A case may call this several times. The bank, account and type have set keys, so they
        // are inserted just on the first call.
        if (scalar("SELECT COUNT(*) FROM CONTAS WHERE CT_REGISTRO = 7").toInt() == 0) {
            exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO UM')");
            exec(
                "INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO) VALUES (7, '0001', 70, 1)");
            exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
                 "VALUES (11, '0001', '0001', 'CARTEIRA', 'N')");
        }
        novoTitulo(fornecedor, emissao);
        linha("003012", valor);
        const int chave = entrada->gravar();
        // Pays what was stored, not `valor`: a withholding line lowers the title. With 1 %
        // withheld, 5500 is stored as 5445, and paying 5500 would not be a payment in full.
        const Decimal titulo =
            Decimal::fromString(
                scalar(
                    QStringLiteral("select TI_VLRTITULO from FORTITULOS where TI_REGISTRO = %1").arg(chave))
                    .toString())
                .rounded(2);
        // The last argument names the account by key 7 and code 70, and the type by key 11 and
        // code 0001, matching the rows inserted above.
        kv::test::pagarTitulo(chave, QStringLiteral("0001"), pagamento, titulo,
                              {7, QStringLiteral("70"), 11, QStringLiteral("0001")});
        return chave;
    }
    std::unique_ptr<PayableTitleEntry> entrada;
};

TEST_F(PayableTitleEntryTest, ExpenseCodesAreValidatedAmongTheRegistryCompanysExpenses)
{
    novoTitulo();
    ASSERT_TRUE(entrada->novaLinha());
    // The typed code is two groups of three characters, each filled with zeros on the left: "1  "
    // and "2  " become 001 and 002. An empty answer means accepted; otherwise the answer is the
    // message for the user.
    EXPECT_EQ(entrada->definirDespesa(QStringLiteral("1  2  ")), "");
    EXPECT_EQ(entrada->QuForTitItens->field("IT_RECEITA").asString(), "001002");
    EXPECT_EQ(entrada->QuForTitItens->field("IT_DESCRICAO").asString(), "MATERIAL DE ESCRITORIO");
    // A code whose second group is 000 is a heading in this data. It exists but cannot take a
    // value.
    EXPECT_EQ(entrada->definirDespesa(QStringLiteral("001000")),
              QString::fromUtf8("Este Código de Despesa é um grupo."));
    EXPECT_EQ(entrada->definirDespesa(QStringLiteral("9  8  ")),
              QString::fromUtf8("Código de despesa [009.008] inválido."));
    EXPECT_EQ(entrada->QuForTitItens->field("IT_RECEITA").asString(), "001002");  // kept

    // Company 0001's own expense of the same code is not its registry's.
    despesa(20, "0001", 7, 7, "DA EMPRESA");
    EXPECT_EQ(entrada->definirDespesa(QStringLiteral("007007")),
              QString::fromUtf8("Código de despesa [007.007] inválido."));
}

TEST_F(PayableTitleEntryTest, LinesKeepTheTitlesTotals)
{
    novoTitulo();
    linha("001002", "1000");
    linha("001004", "50");  // discount and reducer
    // The reducer counts against the value but not the total: 1000 - 50 = 950 to pay, with 50 as
    // discount and 1000 as total.
    EXPECT_EQ(campo("TI_VLRTITULO"), d("950.0000"));
    EXPECT_EQ(campo("TI_VLRDESCONTO"), d("50.0000"));
    EXPECT_EQ(campo("TI_VLRTOTAL"), d("1000.0000"));
    linha("001003", "20.004");  // interest, rounded to cents
    // Interest raises the value to pay, 950 + 20 = 970, and leaves the total at 1000.
    EXPECT_EQ(campo("TI_VLRTITULO"), d("970.0000"));
    EXPECT_EQ(campo("TI_VLRJUROS"), d("20.0000"));
    EXPECT_EQ(campo("TI_VLRTOTAL"), d("1000.0000"));

    // The interest line becomes a plain expense.
    entrada->QuForTitItens->setRecNo(3);
    // Reposting has to take the old line's effect out before adding the new one. The value stays
    // 970, while the 20 moves from interest to the total.
    EXPECT_EQ(entrada->definirDespesa(QStringLiteral("001002")), "");
    ASSERT_TRUE(entrada->gravarLinha());
    EXPECT_EQ(campo("TI_VLRTITULO"), d("970.0000"));
    EXPECT_EQ(campo("TI_VLRJUROS"), d("0.0000"));
    EXPECT_EQ(campo("TI_VLRTOTAL"), d("1020.0000"));

    // Deleting a plain line right after posting an interest line leaves the interest.
    linha("001003", "7");
    // Row 3 is the plain 20 and row 4 the interest of 7. The value goes from 977 to 957; undoing
    // the deleted row by the kind of the line posted last would wrongly clear the interest.
    entrada->QuForTitItens->setRecNo(3);
    entrada->excluirLinha();
    EXPECT_EQ(campo("TI_VLRJUROS"), d("7"));
    EXPECT_EQ(campo("TI_VLRTITULO"), d("957"));
    linha("001002", "20");
    // The earlier deletion moved the interest line up to row 3, and the new 20 came after it. The
    // check on the code makes sure the interest is what gets deleted.
    entrada->QuForTitItens->setRecNo(3);
    ASSERT_EQ(entrada->QuForTitItens->field("IT_RECEITA").asString(), "001003");
    entrada->excluirLinha();

    // Deleting the reducer raises the value back.
    entrada->QuForTitItens->setRecNo(2);
    entrada->excluirLinha();
    // The plain lines left are 1000 and 20. With the reducer gone, value and total meet at 1020.
    EXPECT_EQ(campo("TI_VLRTITULO"), d("1020.0000"));
    EXPECT_EQ(campo("TI_VLRDESCONTO"), d("0.0000"));
    EXPECT_EQ(campo("TI_VLRTOTAL"), d("1020.0000"));
    EXPECT_EQ(entrada->TotalItensSemRetencao, d("1020.00"));
}

TEST_F(PayableTitleEntryTest, LinesAreNumberedOneAtATimeAndACancelledNumberIsReused)
{
    novoTitulo();
    linha("001002", "10");
    ASSERT_TRUE(entrada->novaLinha());
    EXPECT_FALSE(entrada->novaLinha());  // one new line at a time
    EXPECT_EQ(entrada->QuForTitItens->field("IT_REGISTRO").asInteger(), 2);
    // Cancelling gives number 2 back, so the next line posted is 2 and the numbering has no gap.
    entrada->cancelarLinha();
    linha("001002", "5");
    EXPECT_EQ(linhas(), "1:001002:10.00 2:001002:5.00");
    // A line without an expense code is not posted, and leaving the grid drops it.
    ASSERT_TRUE(entrada->novaLinha());
    EXPECT_FALSE(entrada->gravarLinha());
    entrada->sairDasLinhas();
    EXPECT_EQ(entrada->QuForTitItens->recordCount(), 2);
    // The counter has to drop with the abandoned line, or the next one would be numbered 4.
    EXPECT_EQ(entrada->ContadorItens, 2);
}

TEST_F(PayableTitleEntryTest, AWithholdingLineAndItsTaxTitleFollowAPostedLine)
{
    // A tax of 1.5 % with a minimum of 10, no base limit and no accumulation over the month.
    imposto("N", "1.5", "10", "0", 0);
    novoTitulo();
    linha("003012", "1000");
    // 1000 x 1.5 % = 15, above the minimum of 10. Posting the service line adds the negative line
    // under expense 005001 by itself, and the title falls to 985.
    EXPECT_EQ(linhas(), "1:003012:1000.00 2:005001:-15.00");
    EXPECT_EQ(campo("TI_VLRTITULO"), d("985.0000"));
    // The total without withholding leaves the -15 line out and stays at 1000.
    EXPECT_EQ(entrada->TotalItensSemRetencao, d("1000.00"));
    db::DataSet& i = *entrada->QuForTitItens;
    i.setRecNo(1);
    EXPECT_EQ(i.field("RETENCAO").asString(), "S");
    i.setRecNo(2);
    // The withholding line points back to the number of the line it came from and to the tax's
    // key.
    EXPECT_EQ(i.field("IT_REGISTRO_ORIGEM").asInteger(), 1);
    EXPECT_EQ(i.field("IP_REGISTRO").asInteger(), 1);
    ASSERT_EQ(entrada->MemImpostos.linhas().size(), 1);
    const TaxTitle& t = entrada->MemImpostos.linhas().first();
    EXPECT_EQ(t.dsRegistro, kGuia);
    EXPECT_EQ(t.valor, d("-15.00"));
    EXPECT_EQ(t.valorTotal, d("15.00"));
    EXPECT_EQ(t.cfcodigo, 1);  // no creditor of its own: the supplier
    EXPECT_EQ(t.dsCodigo, "005002");

    // 500 withholds 7.50, not above the minimum.
    novoTitulo();
    linha("003012", "500");
    EXPECT_EQ(linhas(), "1:003012:500.00");
    // The tax title of the previous entry, never saved, must not survive the opening of a new
    // title.
    EXPECT_TRUE(entrada->MemImpostos.isEmpty());
}

TEST_F(PayableTitleEntryTest, ACumulativeTaxCountsTheSuppliersMonth)
{
    // Now the tax accumulates: 1 %, no minimum, and a base limit of 5000.
    imposto("S", "1", "0", "5000");
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (2, '0001', '00002', "
         "'B')");
    // March: 5500 of the service, above the limit on its own: 1 % = 55 withheld.
    const int marco = tituloPago(1, QDate(2026, 3, 2), "5500", QDate(2026, 3, 5));
    EXPECT_EQ(scalar(QStringLiteral("select sum(IT_VLRTOTAL) from FORTITITENS where TI_REGISTRO = %1 and "
                                    "RETENCAO = 'S' and IP_REGISTRO = 1")
                         .arg(marco))
                  .toInt(),
              -55);
    // Another supplier's March and the supplier's February do not count.
    tituloPago(2, QDate(2026, 3, 2), "9000", QDate(2026, 3, 5));
    tituloPago(1, QDate(2026, 2, 3), "9000", QDate(2026, 2, 5));

    // 2000 more in March: 1 % of 5500 + 2000 = 75, of which 55 was withheld.
    novoTitulo(1, QDate(2026, 3, 20));
    linha("003012", "2000");
    // 2000 alone is under the limit of 5000 and would withhold nothing, so a line of -20 shows
    // that March's 5500 was counted. Had either 9000 been counted too, the amount would be higher.
    EXPECT_EQ(linhas(), "1:003012:2000.00 2:005001:-20.00");
    ASSERT_EQ(entrada->MemImpostos.linhas().size(), 1);
    // The tax title carries the month's whole 75, while the line carries the 20 still to withhold.
    EXPECT_EQ(entrada->MemImpostos.linhas().first().valorTotal, d("75.00"));
}

TEST_F(PayableTitleEntryTest, ATitleIsStoredWithItsLinesAndSplitAndDeletedWithThem)
{
    novoTitulo();
    linha("001002", "1000");
    linha("001003", "10");
    entrada->substituirRateio(1, {{2, "10", d("40"), d("400")}, {3, "20", d("60"), d("600")}});
    entrada->substituirRateio(2, {{4, "30", d("100"), d("10")}});
    const int chave = entrada->gravar();
    ASSERT_GT(chave, 0);
    EXPECT_EQ(scalar(QStringLiteral("select TI_VLRTITULO from FORTITULOS where TI_REGISTRO = %1").arg(chave))
                  .toString(),
              "1010");
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from FORTITITENS where TI_REGISTRO = %1").arg(chave)).toInt(),
        2);
    // 400 + 600 + 10 matches the title's 1010. The rows are kept under the title's company 0001,
    // although the centres belong to 0003.
    EXPECT_EQ(scalar(QStringLiteral("select sum(RCC_VALOR) from RATEIOCENTROCUSTO where TI_REGISTRO = %1 and "
                                    "CECODEMP = '0001'")
                         .arg(chave))
                  .toString(),
              "1010");
    // The view gives the title with its supplier and cost centre.
    EXPECT_EQ(
        scalar(
            QStringLiteral("select FO_RAZAO from VW_TITULOSFORNECEDORES where TI_REGISTRO = %1").arg(chave))
            .toString(),
        "PAPELARIA CENTRAL");

    // Reloaded, the split is there; changing one line's split leaves the other's.
    entrada->localizar(chave);
    EXPECT_EQ(entrada->rateioDaLinha(1).size(), 2);
    ASSERT_EQ(entrada->editar(true), "");
    entrada->substituirRateio(1, {{2, "10", d("100"), d("1000")}});
    entrada->gravar();
    EXPECT_EQ(scalar(QStringLiteral(
                         "select count(*) from RATEIOCENTROCUSTO where TI_REGISTRO = %1 and IT_REGISTRO = 2")
                         .arg(chave))
                  .toInt(),
              1);
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from RATEIOCENTROCUSTO where TI_REGISTRO = %1").arg(chave))
            .toInt(),
        2);

    // The title is deleted by plain SQL, past the entry object, so it is the database that has to
    // remove the lines and splits.
    exec(QStringLiteral("delete from FORTITULOS where TI_REGISTRO = %1").arg(chave));
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from FORTITITENS where TI_REGISTRO = %1").arg(chave)).toInt(),
        0);
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from RATEIOCENTROCUSTO where TI_REGISTRO = %1").arg(chave))
            .toInt(),
        0);
}

TEST_F(PayableTitleEntryTest, EditingRefusalsAndTheDefaultExpense)
{
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_BAIXADO, FLG_UTILIZACAO, "
         "TI_REGISTROPAISALDO) "
         "VALUES (600, '0001', 1, 'S', 'S', 7)");
    const int pago = tituloPago(1, QDate(2026, 3, 2), "100", QDate(2026, 3, 5));
    entrada->localizar(600);
    // Settlement through a balance refuses the edit even with true, the argument that lets an
    // ordinary settled title be changed.
    EXPECT_TRUE(entrada->editar(true).startsWith(QString::fromUtf8("Esse título foi baixado através")));
    entrada->localizar(pago);
    EXPECT_EQ(entrada->editar(false), QString::fromUtf8("Título já baixado, não é possível alterar."));
    EXPECT_FALSE(entrada->editando());
    EXPECT_EQ(entrada->editar(true), "");
    EXPECT_TRUE(entrada->editando());
    entrada->cancelar();

    novoTitulo();
    // Supplier 1 has expense key 14 as its default, which is code 003012.
    EXPECT_TRUE(entrada->lancarDespesaPadrao());
    EXPECT_EQ(entrada->QuForTitItens->field("IT_RECEITA").asString(), "003012");
    EXPECT_FALSE(entrada->lancarDespesaPadrao());  // only a title without lines
}

}  // namespace
}  // namespace kv::finance::payables
