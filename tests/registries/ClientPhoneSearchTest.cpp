/*
 * Covers phone masks and the searches for municipality and country on the client form, its
 * contacts grid and the address form. Phones are stored as digits, and on the client form and in
 * the grid the mask is picked by the number of digits. The searches open modal dialogs, so a
 * driver installed in ModalRunner plays the user: it reads the rows, picks one or cancels. Most
 * tests open client 900, which the fixture stores with phones of several lengths and an ambiguous
 * city.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/EditMask.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ClientMainAddress.h"
#include "registries/forms/ClientContactsPanel.h"
#include "registries/forms/ClientMainAddressEdits.h"
#include "registries/forms/TfrmCadClient.h"
#include "registries/forms/TfrmCliEdCobranca.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfgpPesqQ.h"
#include "users/TConfigModulos.h"

#include <QDialog>
#include <QLineEdit>
#include <QSet>
#include <QToolButton>

#include <memory>

namespace kv::registries {
namespace {

class ClientPhoneSearchTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_CLIENTECOD = QStringLiteral("0001");
        users::configModulos().Usuario = 0;
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3550308, 'SAO PAULO')");
        exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3147105, 'PALMEIRAS')");
        exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (2923100, 'PALMEIRAS')");
        // The doubled quote is SQL for a single one. The name contains PALMEIRAS too, so a search
        // by part of the name finds three rows, while only two are equal to it.
        exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (5200050, 'PALMEIRAS D''OESTE')");
        exec("insert into TABELA_PAISES (CODIGO, SIGLA, NOME) values (1058, 'BRA', 'BRASIL')");
        exec("insert into TABELA_PAISES (CODIGO, SIGLA, NOME) values (2496, 'USA', 'ESTADOS UNIDOS')");
        // The phones have 8, 12, 3 and 10 digits, in the order of the columns, so three masks and
        // the case without one are covered.
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_TIPO, CL_STATUS, CL_EST, "
             "CL_CEP, CL_INSC, CL_CNPJ, CL_CIDADE, CL_PAIS, CL_TEL1, CL_TEL2, CL_FAX, CL_TELRES1) values "
             "(900, "
             "'0001', '00042', 'CLIENTE', '1', 'A', 'SP', '01001000', 'ISENTO', '12345678000195', "
             "'PALMEIRAS', "
             "'BRA', '33334444', '011333344445', '123', '1133334444')");
    }
    void TearDown() override
    {
        // The driver is shared by all tests, so it is removed before the next one starts.
        ModalRunner::setDriver({});
        form_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    void abrir()
    {
        // Any dialog that is not expected is cancelled at once instead of waiting for a user.
        // Opening the form is kept out of SetUp so that a test can first insert rows the form will
        // load.
        ModalRunner::setDriver([](QDialog&) { return int(QDialog::Rejected); });
        form_ = std::make_unique<TfrmCadClient>();
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form_->setDireitos(r);
    }
    QLineEdit* edit(const char* nome) { return test::control<QLineEdit>(*form_, nome); }
    // Runs the search the button opens: the codes it lists, then the row of
    // `chave` chosen (none: cancelled).
    QSet<QString> escolher(const char* botao, const char* campo, const QVariant& chave)
    {
        QSet<QString> listados;
        // Called in place of the dialog's own modal loop. It refers to local variables of this
        // method, so it must be replaced before the method returns.
        ModalRunner::setDriver([&](QDialog& dialog) {
            // The cast is unchecked, so botao has to name a button that opens a TfgpPesqQ.
            auto& pesquisa = static_cast<ui::TfgpPesqQ&>(dialog);
            pesquisa.show();
            db::DataSet* q = pesquisa.query();
            // Lists the rows before the choice is looked at, so a cancelled search still returns
            // what it offered.
            for (q->first(); !q->eof(); q->next())
                listados << q->value(campo).toString();
            if (!chave.isValid())
                return int(QDialog::Rejected);
            // The loop above has run past the last row, so the cursor must be put on the wanted
            // one before Return accepts it.
            q->locate(campo, chave);
            test::pressKey(dialog.findChild<ui::TKvDBGrid*>("DBGrid1"), Qt::Key_Return);
            return dialog.result();
        });
        // The dialog opens and closes within this click. If the button opens no search, the driver
        // is not called and the set stays empty, which callers use to prove that nothing opened.
        test::control<QToolButton>(*form_, botao)->click();
        ModalRunner::setDriver([](QDialog&) { return int(QDialog::Rejected); });
        return listados;
    }
    std::unique_ptr<TfrmCadClient> form_;
};

TEST_F(ClientPhoneSearchTest, PhonesShowTheMaskOfTheirLengthAndAreTypedAsDigits)
{
    abrir();
    form_->LocalizarRegistro(900);
    // Eight digits show as 4-4, ten as (2)4-4 and twelve as (4)4-4, so 011333344445 becomes
    // (0113)3334-4445.
    struct Case {
        const char* edit;
        const char* mostrado;
    } cases[] = {
        {"DBEdCL_TEL1", "3333-4444"},
        {"DBEdCL_TEL2", "(0113)3334-4445"},
        {"DBEdCL_FAX", "123"},  // no pattern for three digits
        {"DBEdCL_TELRES1", "(11)3333-4444"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(edit(c.edit)->displayText(), c.mostrado) << c.edit;

    form_->TBtnEditarClick();
    QLineEdit* tel = edit("DBEdCL_TEL1");
    tel->setFocus();
    // Sent by hand because setFocus alone delivers the event only when the window is active.
    QFocusEvent entrou(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(tel, &entrou);
    EXPECT_EQ(tel->displayText(), "33334444");  // typed without the mask
    test::typeInto(tel, "11987654321");
    test::leaveEdit(tel);
    // The mask is chosen anew when the edit is left: the field went from 8 to 11 digits, so the
    // pattern changes as well.
    EXPECT_EQ(tel->displayText(), "(11)98765-4321");
    form_->BtnGravarClick();
    // Only digits reach the table; the brackets and the hyphen belong to the display.
    EXPECT_EQ(scalar("select CL_TEL1 from CLIENTES where CFCODIGO = 900").toString(), "11987654321");

    // The masks follow each client shown, by the rule of the root.
    db::DataSet clientes("select * from CLIENTES where CFCODIGO = 900");
    clientes.open();
    // The masks come from the current record's values, so the data set has to be open and on a
    // client.
    ClientMainAddress::definirMascarasTelefone(clientes);
    // In the mask a 9 stands for an optional digit and the backslashes make the brackets literal.
    // The 0 after the first semicolon keeps literals out of the stored value, and the underscore
    // marks blanks.
    EXPECT_EQ(clientes.editMask("CL_TEL1"), "!\\(99\\)99999-9999;0;_");
    EXPECT_EQ(clientes.editMask("CL_FAX"), "");
}

TEST_F(ClientPhoneSearchTest, ContactPhonesShowTheMaskOfTheirLengthAndEditAsDigits)
{
    // Inserted before the form is opened, so the contacts are there when client 900 is loaded.
    exec("insert into CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME, CC_TEL) values (900, 1, 'ANA', "
         "'08001234567')");
    exec("insert into CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME, CC_TEL) values (900, 2, 'RUI', '12345')");
    abrir();
    form_->LocalizarRegistro(900);
    QAbstractItemModel* m = form_->PaContatos->gridContatos->model();
    ASSERT_EQ(m->rowCount(), 2);
    // The length alone decides: 08001234567 has 11 digits and is split like a mobile number,
    // whatever its prefix.
    EXPECT_EQ(m->index(0, 1).data().toString(), "(08)00123-4567");
    // The edit role returns the bare digits, so the mask's punctuation does not get into an edited
    // phone.
    EXPECT_EQ(m->index(0, 1).data(Qt::EditRole).toString(), "08001234567");
    EXPECT_EQ(m->index(1, 1).data().toString(), "12345");  // no pattern for five digits
}

TEST_F(ClientPhoneSearchTest, MunicipalitySearchListsTheCityAndFillsCodeCityAndState)
{
    // The typed city is a bound value, never part of the statement.
    EXPECT_FALSE(ClientMainAddress::pesquisaMunicipioSql().contains("PALMEIRAS"));
    // The typed city is trimmed, put in upper case and wrapped in % so that it matches anywhere in
    // a name. The quote stays single because a bound value needs no doubling.
    EXPECT_EQ(ClientMainAddress::pesquisaMunicipioParametros(" palmeiras d'oeste").value("Cidade").toString(),
              "%PALMEIRAS D'OESTE%");
    abrir();
    form_->LocalizarRegistro(900);
    form_->TBtnEditarClick();
    // Searching while browsing does nothing; while editing it lists the
    // municipalities named like the city (the quote is no harm).
    EXPECT_EQ(escolher("SpBtMU_CODIGOMUNICIPIO", "MU_CODIGOMUNICIPIO", QVariant()),
              (QSet<QString>{"3147105", "2923100", "5200050"}));
    // Cancelling the search leaves the code empty, even though rows were listed.
    EXPECT_TRUE(form_->QuClientes->value("MU_CODIGOMUNICIPIO").isNull());
    // Chooses one of the two towns called PALMEIRAS by its code, so the state must be that of
    // 2923100 and not of its namesake.
    escolher("SpBtMU_CODIGOMUNICIPIO", "MU_CODIGOMUNICIPIO", 2923100);
    EXPECT_EQ(form_->QuClientes->value("MU_CODIGOMUNICIPIO").toInt(), 2923100);
    EXPECT_EQ(form_->QuClientes->value("CL_CIDADE").toString(), "PALMEIRAS");
    EXPECT_EQ(form_->QuClientes->value("CL_EST").toString(), "BA");

    // A fragment from the end of the name is enough, and the choice then replaces it with the full
    // name.
    test::typeInto(edit("DBEdCL_CIDADE"), "D'OESTE");
    escolher("SpBtMU_CODIGOMUNICIPIO", "MU_CODIGOMUNICIPIO", 5200050);
    EXPECT_EQ(form_->QuClientes->value("CL_CIDADE").toString(), "PALMEIRAS D'OESTE");
    EXPECT_EQ(form_->QuClientes->value("CL_EST").toString(), "GO");
}

TEST_F(ClientPhoneSearchTest, CountrySearchWritesTheChosenAbbreviation)
{
    abrir();
    form_->LocalizarRegistro(900);
    EXPECT_TRUE(escolher("spbPaises", "SIGLA", "USA").isEmpty());  // browsing: no search
    form_->TBtnEditarClick();
    // Both countries are listed although the client already has BRA, so the current value does not
    // narrow the search.
    EXPECT_EQ(escolher("spbPaises", "SIGLA", "USA"), (QSet<QString>{"BRA", "USA"}));
    EXPECT_EQ(form_->QuClientes->value("CL_PAIS").toString(), "USA");
    escolher("spbPaises", "SIGLA", QVariant());  // cancelled: kept
    EXPECT_EQ(form_->QuClientes->value("CL_PAIS").toString(), "USA");
}

TEST_F(ClientPhoneSearchTest, AddressFormTypesThePhoneIntoItsMaskAndStoresTheDigits)
{
    TfrmCliEdCobranca f;
    f.show();
    // The mask is there before any phone exists, and has room for twelve digits instead of
    // following a length.
    EXPECT_EQ(f.QuEndereco->editMask("CB_TELEFONE"), "!\\(9999\\)9999-9999;0;_");
    auto* tel = test::control<QLineEdit>(f, "DBEdTelefone");
    // Here the mask is active in the edit itself, unlike the client form, where it is taken off
    // while typing.
    EXPECT_FALSE(tel->inputMask().isEmpty());
    // valueOf drops the brackets and the hyphen, so (0011)3333-4444 is stored as its twelve
    // digits, leading zeros included.
    EXPECT_EQ(db::EditMask(f.QuEndereco->editMask("CB_TELEFONE")).valueOf("(0011)3333-4444"), "001133334444");
}

}  // namespace
}  // namespace kv::registries
