/*
 * Checks two lookups that turn a code typed in a line edit into a description on a label and a key
 * in the bound record. The fixture fills the bank, account and type tables and opens a one-row
 * T_TITULO as that record. While the record is being edited the typed code leads and the key
 * follows; while it is browsed the stored key leads and the code is shown. Both lookups also
 * depend on the shared configuration flag, which the last test clears.
 */
#include "ui/forms/AccountAndTypeBinders.h"
#include "BinderFixture.h"
#include "db/DataSet.h"

#include <QLabel>
#include <QLineEdit>

namespace kv::test {
namespace {

class AccountAndTypeBindersTest : public BinderFixture {
protected:
    void SetUp() override
    {
        // Has to run first: the inserts below use BANCOS, CONTAS and TIPOS, which are not created
        // here.
        BinderFixture::SetUp();
        // The spaces around the name, and the one after the agency 1234 below, are there to show
        // that the label text is trimmed.
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (341, ' Banco Itaipu ')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_AGENCIADIG, "
             "CT_CONTA, CT_DIG, CT_APELIDO_AGENCIA) VALUES (40, '0001', 7, 341, '1234 ', '5', '98765', '0', "
             "'Centro')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (41, '0001', 8)");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (3, '0001', '0007', "
             "'Duplicata')");
        // The same code 0007 exists for two companies, so only the company tells register 3 from
        // register 4.
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (4, '0002', '0007', "
             "'Boleto')");
        exec("CREATE TABLE T_TITULO (ID INTEGER, CT_REGISTRO INTEGER, TP_REGISTRO INTEGER)");
        exec("INSERT INTO T_TITULO VALUES (1, NULL, NULL)");
        record.setSql("select * from T_TITULO");
        record.open();
        // Set before every test, because one test sets it to 0 and the lookups then do nothing but
        // clear the label.
        configuracaoEmpresa().carregado = 1;
    }
    db::DataSet record;
    QLineEdit edit;
    QLabel label;
};

TEST_F(AccountAndTypeBindersTest, AccountShowsBankAgencyAndAccount)
{
    // Edit state makes the lookup go from the typed code to the key: 7 finds register 40, which
    // lands both in registro and in CT_REGISTRO.
    record.edit();
    edit.setText("7");
    int registro = 0;
    EXPECT_TRUE(ui::MostrarContaCorrente(&edit, &label, &record, false, registro));
    EXPECT_EQ(label.text(), "341 - Banco Itaipu Agencia: 1234-5    \nConta: 98765-0\nCentro");
    EXPECT_EQ(registro, 40);
    EXPECT_EQ(record.value("CT_REGISTRO").toInt(), 40);

    // An account without bank data: bank "0", nothing else.
    edit.setText("8");
    registro = 0;
    EXPECT_TRUE(ui::MostrarContaCorrente(&edit, &label, &record, false, registro));
    // The fixed words and dashes stay even when every bank field is null.
    EXPECT_EQ(label.text(), "0 -  Agencia: -    \nConta: -\n");
    EXPECT_EQ(registro, 41);

    // Unknown code: false, the target emptied; without a label the register
    // is not touched.
    edit.setText("99");
    // No account has register 5, so finding it unchanged afterwards proves that nothing was
    // written.
    registro = 5;
    EXPECT_FALSE(ui::MostrarContaCorrente(&edit, nullptr, &record, false, registro));
    EXPECT_TRUE(record.value("CT_REGISTRO").toString().isEmpty());
    EXPECT_EQ(registro, 5);
    record.cancel();

    // A browsed record shows its account's code.
    exec("UPDATE T_TITULO SET CT_REGISTRO = 40");
    // The update went past the open record, so it must be read again. After the cancel it is only
    // browsed, and the lookup now goes from register 40 back to code 7.
    record.refresh();
    edit.clear();
    EXPECT_TRUE(ui::MostrarContaCorrente(&edit, &label, &record, false, registro));
    EXPECT_EQ(edit.text(), "7");
}

// A numeric code is trimmed and padded to four digits before the search: " 7 " for company 0002
// becomes 0007 and finds register 4. For company 0003 the same code finds nothing.
TEST_F(AccountAndTypeBindersTest, TypeCodeIsPaddedAndLimitedToTheCompany)
{
    const struct {
        const char *typed, *empresa, *shown, *description;
        bool found;
        int registro;
    } cases[] = {
        {"7", "0001", "0007", "Duplicata", true, 3},
        {" 7 ", "0002", "0007", "Boleto", true, 4},
        {"0007", "0003", "0007", "", false, -1},
        {"A7", "0001", "A7", "", false, -1},  // not a number: left as typed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        record.edit();
        edit.setText(c.typed);
        int registro = -1;
        EXPECT_EQ(ui::MostrarTipo(&edit, &label, &record, false, registro, c.empresa, true), c.found);
        EXPECT_EQ(edit.text(), c.shown);
        // An unsuccessful lookup must also clear the label, which still holds "Boleto" when the
        // third case starts.
        EXPECT_EQ(label.text(), c.description);
        EXPECT_EQ(registro, c.registro);
        // Drops the key just written, so the next case starts from the stored null.
        record.cancel();
    }
    record.edit();
    edit.setText("7");
    int registro = -1;
    // With the last argument false the key goes to the record only, and registro keeps its -1.
    EXPECT_TRUE(ui::MostrarTipo(&edit, &label, &record, false, registro, "0001", false));
    EXPECT_EQ(registro, -1) << "without the register flag";
    EXPECT_EQ(record.value("TP_REGISTRO").toInt(), 3);
    record.cancel();
}

TEST_F(AccountAndTypeBindersTest, NothingIsLookedUpBeforeTheConfigurationLoads)
{
    // Neither table has a code 99, so a lookup would return false. The true results below show
    // that none was made.
    configuracaoEmpresa().carregado = 0;
    record.edit();
    edit.setText("99");
    label.setText("antes");
    int registro = 5;
    EXPECT_TRUE(ui::MostrarContaCorrente(&edit, &label, &record, false, registro));
    EXPECT_EQ(label.text(), "");
    label.setText("antes");
    EXPECT_TRUE(ui::MostrarTipo(&edit, &label, &record, false, registro, "0001", true));
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(edit.text(), "99") << "not even padded";
    EXPECT_EQ(registro, 5);
    record.cancel();
}

}  // namespace
}  // namespace kv::test
