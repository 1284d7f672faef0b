/*
 * Tests the handlers behind the invoice's reference fields directly on the data module, with no
 * form involved. Each test starts with novaNota, which gives the handlers a record to write to.
 * The mark handlers then decide how the other invoice is named: by its key for a return, by series
 * and number for a complementary one; the exit handlers look it up or take the key apart and fill
 * the remaining fields. Referred coupons take a separate path, from a list in the form state to a
 * memo field of fixed-width lines and back.
 */
#include "CabecalhoFixture.h"

#include "invoicing/ReferenciasNota.h"
#include "invoicing/TIDNFe.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using invoicing::CupomReferenciado;
using invoicing::EstadoReferencias;
using invoicing::ExcluirCupom;
using invoicing::NotaSaidaFormState;
using invoicing::TIDNFe;

// The parts the tests read back are state 35, year and month 2409, CNPJ 12345678000195, series 001
// and number 000000123. The last of the 44 digits is the check digit.
const QString kChave = QStringLiteral("35240912345678000195550010000001231000012345");

class InvoiceReferencesTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        // This CNPJ is the one inside kChave, and the short code 00001 is the one put on the
        // screen below. Together they make the key belong to the party entered.
        exec("update CLIENTES set CL_REDUZIDO = '00001', CL_CNPJ = '12345678000195' where CFCODIGO = 1");
        // Client 2 has a CPF only; its invoice 1/123 is the one referred to.
        exec("insert into CLIENTES (CFCODIGO, CL_RAZAO, CL_EST, CL_CPF, MU_CODIGOMUNICIPIO) "
             "values (2, 'PESSOA', 'MG', '123.456.789-09', 3106200)");
        // Its key, date and client differ from those in kChave, so a value found by series and
        // number cannot be mistaken for one cut from that key.
        exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO, CFCODIGO, NFE_ID, "
             "NF_DTAEMISSAO) "
             "values (900, '0001', '1', 123, 2, '31240999999999000199550010000001231000000011', "
             "'2024-09-02 08:00:00')");
        f().tela.codigoParceiro = QStringLiteral("00001");
    }
    NotaSaidaFormState& f() { return dm->formulario; }
    QString campo(const char* c) { return h().field(QLatin1String(c)).asString(); }
};

TEST_F(InvoiceReferencesTest, AReturnClearsTheComplementaryReferenceAndTheAdjustment)
{
    novaNota();
    h().setValue("NF_COMPLEMENTAR", "S");
    h().setValue("NF_SERIE_REFERENCIA", "1");
    h().setValue("NF_NUMERO_REFERENCIA", "123");
    h().setValue("NF_ID_NFE_REFERENCIA", "31240999");
    h().setValue("NF_AJUSTE", "S");
    // The handler works on two sides: it changes the record, and it returns which fields and which
    // page the screen should now show.
    const EstadoReferencias e = dbckDevolucaoClick(*dm, true);
    EXPECT_EQ(campo("NF_COMPLEMENTAR"), "N");
    EXPECT_EQ(campo("NF_DEVOLUCAO"), "S");
    EXPECT_EQ(campo("NF_AJUSTE"), "N");
    EXPECT_TRUE(h().field("NF_SERIE_REFERENCIA").isNull());
    EXPECT_TRUE(h().field("NF_NUMERO_REFERENCIA").isNull());
    EXPECT_TRUE(h().field("NF_ID_NFE_REFERENCIA").isNull());
    // A return is named by its key alone.
    EXPECT_TRUE(e.chaveEditavel);
    EXPECT_FALSE(e.serieNumeroEditaveis);
    EXPECT_EQ(e.pagina, 1);

    // The adjustment mark clears the complementary mark and the reference.
    h().setValue("NF_COMPLEMENTAR", "S");
    // The return emptied the series, so it is filled again to make the next clearing visible.
    h().setValue("NF_SERIE_REFERENCIA", "1");
    dbckAjusteClick(*dm, true);
    EXPECT_EQ(campo("NF_COMPLEMENTAR"), "N");
    EXPECT_TRUE(h().field("NF_SERIE_REFERENCIA").isNull());
}

TEST_F(InvoiceReferencesTest, AComplementaryInvoiceWithGoodsItemsIsRefused)
{
    novaNota();
    EstadoReferencias e = dbckComplementarClick(*dm, true);
    EXPECT_TRUE(e.aceito);
    EXPECT_TRUE(e.serieNumeroEditaveis);
    EXPECT_EQ(campo("NF_COMPLEMENTAR"), "S");
    EXPECT_EQ(caixas().count(), 0);

    // The same call that was accepted before is refused once an item exists. The mark is also set
    // back to N, although the first call had left it at S.
    adicionarItem({});
    e = dbckComplementarClick(*dm, true);
    EXPECT_FALSE(e.aceito);
    EXPECT_EQ(campo("NF_COMPLEMENTAR"), "N");
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().text.toStdString(),
              "Nota fiscal NÃO pode ser complementar com itens lançados.");
}

TEST_F(InvoiceReferencesTest, TheReferredInvoiceFillsTheReferenceWithoutLeadingZerosAndTheCpfWithoutACnpj)
{
    novaNota();
    dbckComplementarClick(*dm, true);
    h().setValue("NF_SERIE_REFERENCIA", "1");
    // The zeros must be dropped both for the search, which has to find number 123, and in the
    // field itself.
    h().setValue("NF_NUMERO_REFERENCIA", "000123");
    EXPECT_TRUE(DBE_NF_NUMERO_REFERENCIAExit(*dm));
    EXPECT_EQ(caixas().count(), 0);
    EXPECT_EQ(campo("NF_NUMERO_REFERENCIA"), "123");
    EXPECT_EQ(campo("NF_ID_NFE_REFERENCIA"), "31240999999999000199550010000001231000000011");
    // Client 2 has no CNPJ, so the CPF goes into the CNPJ field, reduced to its digits:
    // 123.456.789-09 becomes 12345678909.
    EXPECT_EQ(campo("NF_CNPJ_REFERENCIA"), "12345678909");
    EXPECT_EQ(campo("NF_MODELO_REFERENCIA"), "01");
    // The state part of the municipality's code (the column keeps two characters).
    EXPECT_EQ(campo("NF_UF_REFERENCIA"), "31");
    EXPECT_EQ(h().field("NF_EMISSAO_REFERENCIA").asDate(), QDate(2024, 9, 2));
}

TEST_F(InvoiceReferencesTest, AReferredInvoiceNotFoundClearsTheReferenceAndASplicedSeriesFindsNothing)
{
    novaNota();
    dbckComplementarClick(*dm, true);
    // "1'--" spliced into the statement would find invoice 1/123 by its series alone.
    for (const char* serie : {"2", "1'--"}) {
        SCOPED_TRACE(serie);
        caixas().clear();
        // Filled anew in each pass, because a failed search empties series and number.
        h().setValue("NF_SERIE_REFERENCIA", QString::fromLatin1(serie));
        h().setValue("NF_NUMERO_REFERENCIA", "123");
        EXPECT_FALSE(DBE_NF_NUMERO_REFERENCIAExit(*dm));
        ASSERT_EQ(caixas().count(), 1);
        EXPECT_EQ(caixas().last().text, "Nota Fiscal de referência não encontrada.");
        EXPECT_TRUE(h().field("NF_NUMERO_REFERENCIA").isNull());
        EXPECT_TRUE(h().field("NF_SERIE_REFERENCIA").isNull());
    }
}

TEST_F(InvoiceReferencesTest, AReturnKeyFillsSeriesNumberMonthAndState)
{
    novaNota();
    dbckDevolucaoClick(*dm, true);
    EXPECT_TRUE(DBE_ID_NFE_REFERENCIAExit(*dm, kChave, QDate(2026, 12, 16)));
    EXPECT_EQ(caixas().count(), 0);
    EXPECT_EQ(campo("NF_SERIE_REFERENCIA"), "1");
    EXPECT_EQ(campo("NF_NUMERO_REFERENCIA"), "123");
    // The key gives year and month but no day, so the day is taken from the date passed in: 2409
    // with the 16th of 2026-12-16 gives 2024-09-16.
    EXPECT_EQ(h().field("NF_EMISSAO_REFERENCIA").asDate(), QDate(2024, 9, 16));
    EXPECT_EQ(campo("NF_CNPJ_REFERENCIA"), "12345678000195");
    EXPECT_EQ(campo("NF_ID_NFE_REFERENCIA"), kChave);
    // The state is read from the form state here, not from a field of the record.
    EXPECT_EQ(f().UfReferencia, "35");

    // The 31st in a 30-day month is its last day.
    EXPECT_TRUE(DBE_ID_NFE_REFERENCIAExit(*dm, kChave, QDate(2026, 12, 31)));
    EXPECT_EQ(h().field("NF_EMISSAO_REFERENCIA").asDate(), QDate(2024, 9, 30));

    // A blank key clears what the key filled.
    EXPECT_TRUE(DBE_ID_NFE_REFERENCIAExit(*dm, QString(), QDate(2026, 12, 16)));
    EXPECT_TRUE(h().field("NF_SERIE_REFERENCIA").isNull());
    EXPECT_TRUE(f().UfReferencia.isEmpty());
}

TEST_F(InvoiceReferencesTest, AKeyWithAWrongDigitOrALetterInItsNumberIsRefusedAndAnotherCnpjOnlyWarns)
{
    novaNota();
    dbckDevolucaoClick(*dm, true);
    QString errado = kChave;
    // Index 43 is the last of the 44 characters. Changing the check digit from 5 to 4 leaves the
    // rest of the key intact.
    errado[43] = QLatin1Char('4');
    // A letter in the number part, with the check digit worked out over it.
    const QString letra = QStringLiteral("352409123456780001955500100000A123100001234");
    QString comLetra;
    // Tries the ten digits until one passes as the check digit of these 43 characters. With it the
    // key can be refused for its letter alone, not for a wrong digit.
    for (int d = 0; d <= 9 && comLetra.isEmpty(); ++d)
        if (TIDNFe::DigitoValido(letra + QString::number(d)))
            comLetra = letra + QString::number(d);
    ASSERT_FALSE(comLetra.isEmpty());
    for (const QString& chave : {errado, comLetra}) {
        SCOPED_TRACE(chave.toStdString());
        caixas().clear();
        // A series left from before must not survive a refused key; 9 stands in neither key's
        // series, so it cannot come from the parsing.
        h().setValue("NF_SERIE_REFERENCIA", "9");
        EXPECT_FALSE(DBE_ID_NFE_REFERENCIAExit(*dm, chave, QDate(2026, 12, 16)));
        ASSERT_EQ(caixas().count(), 1);
        EXPECT_EQ(caixas().last().text, "ID NFe Inválido!");
        EXPECT_TRUE(h().field("NF_SERIE_REFERENCIA").isNull());
    }

    caixas().clear();
    f().tela.codigoParceiro = QStringLiteral("00002");
    // Another party's key is a warning, not a refusal: the box is shown, yet the call returns true
    // and the fields are filled.
    EXPECT_TRUE(DBE_ID_NFE_REFERENCIAExit(*dm, kChave, QDate(2026, 12, 16)));
    ASSERT_EQ(caixas().count(), 1);
    EXPECT_EQ(caixas().last().text, "ID NFe não corresponde ao Fornecedor/Cliente informado.");
    EXPECT_EQ(campo("NF_NUMERO_REFERENCIA"), "123");
}

TEST_F(InvoiceReferencesTest, CouponsAreStoredAsFourteenCharacterLinesAndReadBack)
{
    novaNota();
    // A reference to the list in the form state, so rows added here are the ones
    // GravarCuponsReferenciados reads.
    QList<CupomReferenciado>& cupons = f().cdsRefCupom;
    CupomReferenciado a = NovoCupom(cupons);
    a.CUPOM = QStringLiteral("5");
    a.ECF = QStringLiteral("1");
    cupons << a;
    // NovoCupom numbers from the rows already in the list, so the first coupon has to be appended
    // before this call for the second to get ITEM 2.
    CupomReferenciado b = NovoCupom(cupons);
    b.CUPOM = QStringLiteral("12345");
    b.ECF = QStringLiteral("2");
    cupons << b;
    EXPECT_EQ(b.ITEM, 2);
    EXPECT_EQ(b.MODELO, "2D");
    GravarCuponsReferenciados(*dm);
    // Each line is item (3), coupon (6), ECF (3) and model (2), padded with zeros: 001, 000005,
    // 001 and 2D make 0010000050012D.
    EXPECT_EQ(campo("NF_CUPOM_REFERENCIADO_MEMO"), "0010000050012D\r\n0020123450022D\r\n");
    gravar();
    const int id = dm->registroNota();

    dm->LocalizarRegistro(id);
    // Emptied so that the rows checked next can come from the stored memo alone.
    cupons.clear();
    CarregarCuponsReferenciados(*dm);
    ASSERT_EQ(cupons.size(), 2);
    EXPECT_EQ(cupons[1].ITEM, 2);
    // The padding is not removed on reading: 12345 went in and 012345 comes back.
    EXPECT_EQ(cupons[1].CUPOM, "012345");
    EXPECT_EQ(cupons[1].ECF, "002");
    EXPECT_EQ(cupons[1].MODELO, "2D");

    // Deleting renumbers; deleting every row keeps the stored list.
    h().edit();
    ExcluirCupom(cupons, 0);
    ASSERT_EQ(cupons.size(), 1);
    EXPECT_EQ(cupons[0].ITEM, 1);
    ExcluirCupom(cupons, 0);
    // With no rows left the memo is not written, so both stored lines are still there.
    GravarCuponsReferenciados(*dm);
    EXPECT_EQ(campo("NF_CUPOM_REFERENCIADO_MEMO"), "0010000050012D\r\n0020123450022D\r\n");
}

}  // namespace
}  // namespace kv::test
