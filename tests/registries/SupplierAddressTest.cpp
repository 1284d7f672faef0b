/*
 * Drives the supplier form's address, phone, web and contact fields against a test database,
 * through the same widgets and click handlers a user would reach. Most tests load supplier 5,
 * switch to editing, type into named edits, then read back the widgets, the recorded message boxes
 * or the stored row. Modal searches are answered by a driver installed in ModalRunner before the
 * click that opens them. The postal code tests add a second connection on top of the same fixture.
 */
#include "PartyFixtures.h"
#include "common/BuscaEndereco.h"
#include "common/CepDatabase.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ClientWebLinks.h"
#include "registries/RegistryQueries.h"
#include "registries/forms/TfrmCadFornecedor.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TfgpPesqQ.h"
#include "users/TConfigModulos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

namespace kv::registries {
namespace {

TEST(SupplierAddress, TheMunicipalitySearchBindsTheCity)
{
    EXPECT_EQ(pesquisaCodMunCidadeSql(),
              "Select * from CODMUN Where MU_CODIGOMUNICIPIO>100 and mu_descricao like :Cidade");
    // The parameter is trimmed, upper-cased and wrapped in percent signs, so " santos " becomes
    // "%SANTOS%" and matches anywhere in the description.
    EXPECT_EQ(pesquisaCodMunParametros(" santos ").value("Cidade").toString(), "%SANTOS%");
    // The apostrophe goes through undoubled because the value is bound to :Cidade, not pasted into
    // the SQL text.
    EXPECT_EQ(pesquisaCodMunParametros("D'OESTE").value("Cidade").toString(), "%D'OESTE%");
}

// Builds one company, one supplier (key 5) and a visible form with insert and edit rights. The
// configuration is global, so TearDown puts a default one back.
class SupplierAddressTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_FORNECEDORCOD = QStringLiteral("0001");
        users::configModulos().Usuario = 0;
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        // The four phone columns hold 10, 8, 7 and 11 digits, one for each way the form shows a
        // number. Address, site, e-mail and country are left out, and some tests rely on the
        // address being empty.
        exec(
            "insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_TIPO, FO_STATUS, FO_CNPJ, FO_EST, "
            "FO_RAZAO, FO_TEL1, FO_TEL2, FO_FAX, FO_TELRES3) values (5, '0001', '00005', 'J', 'A', "
            "'11444777000161', 'SP', 'ANTIGO', '1133334444', '33334444', '3333444', '11999998888')");
        form_ = std::make_unique<TfrmCadFornecedor>();
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = true;
        // Given after show(), because showing the form can load rights of its own and would
        // replace these.
        form_->setDireitos(r);
    }
    void TearDown() override
    {
        // The driver and the opener may hold references to a finished test's locals, so both are
        // dropped before anything else is torn down.
        ModalRunner::setDriver({});
        ClientWebLinks::setAbridor({});
        form_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    QLineEdit* edit(const char* nome) { return test::control<QLineEdit>(*form_, nome); }
    // Sends just the button release straight to the widget, so the reaction being tested must hang
    // on the release, not on the press.
    void clicar(QWidget* w)
    {
        QMouseEvent solto(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &solto);
    }
    std::unique_ptr<TfrmCadFornecedor> form_;
};

TEST_F(SupplierAddressTest, PhonesAreMaskedByTheirLengthAndTypedWithoutTheMask)
{
    form_->LocalizarRegistro(5);
    struct Caso {
        const char* edit;
        const char* mostrado;
    };
    // Ten digits split 2+4+4, eight split 4+4 and eleven split 2+5+4. Seven digits fit no mask and
    // are shown bare.
    for (const Caso& c : {Caso{"DBEdFO_TEL1", "(11)3333-4444"}, Caso{"DBEdFO_TEL2", "3333-4444"},
                          Caso{"DBEdFO_FAX", "3333444"}, Caso{"DBEdFO_TELRES3", "(11)99999-8888"}})
        EXPECT_EQ(edit(c.edit)->displayText(), c.mostrado) << c.edit;

    form_->TBtnEditarClick();
    QLineEdit* tel = edit("DBEdFO_TEL1");
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(tel, &entra);
    EXPECT_EQ(tel->displayText(), "1133334444");  // no mask while typed
    test::typeInto(tel, "2199998888");
    // A QLineEdit selects its whole text when focused by Tab, and the next key would replace it.
    // The mouse reason avoids that, so the 7 is appended to the ten digits.
    QFocusEvent clique(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(tel, &clique);
    test::typeKeys(tel, "7a-");  // digits only
    EXPECT_EQ(tel->text(), "21999988887");
    test::leaveEdit(tel);
    // The added digit makes eleven, so leaving the edit now picks the 2+5+4 mask.
    EXPECT_EQ(tel->displayText(), "(21)99998-8887");
    form_->BtnGravarClick();
    EXPECT_EQ(scalar("select FO_TEL1 from FORNECEDORES where CFCODIGO = 5").toString(), "21999988887");
}

TEST_F(SupplierAddressTest, SiteAndEmailOpenOnlyAddressesOfTheirOwnScheme)
{
    QList<QUrl> abertos;
    ClientWebLinks::setAbridor([&](const QUrl& u) {
        abertos << u;
        return true;
    });
    form_->LocalizarRegistro(5);
    form_->TBtnEditarClick();
    test::typeInto(edit("DBEdFO_URL"), "www.acme.com.br");
    clicar(edit("DBEdFO_URL"));
    // A file: address must not reach the opener. The check is the final list, which has two
    // entries for four clicks.
    test::typeInto(edit("DBEdFO_URL"), "file:///etc/passwd");
    clicar(edit("DBEdFO_URL"));
    test::typeInto(edit("DBEdFO_EMAIL"), "compras.acme.com");
    // The cursor shape follows the text as it is typed: without an @ it stays a text cursor, and a
    // well-formed address turns it into a hand.
    EXPECT_EQ(edit("DBEdFO_EMAIL")->cursor().shape(), Qt::IBeamCursor);
    clicar(edit("DBEdFO_EMAIL"));
    EXPECT_EQ(boxes_->last().text, "e-Mail incorreto, favor verificar!");
    test::typeInto(edit("DBEdFO_EMAIL"), "compras@acme.com");
    EXPECT_EQ(edit("DBEdFO_EMAIL")->cursor().shape(), Qt::PointingHandCursor);
    clicar(edit("DBEdFO_EMAIL"));
    EXPECT_EQ(abertos, QList<QUrl>({QUrl("http://www.acme.com.br"), QUrl("mailto:compras@acme.com")}));
}

TEST_F(SupplierAddressTest, MunicipalityAndCountrySearchesFillTheAddress)
{
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3548500, 'SANTOS')");
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (4125506, 'SAO JOSE DOS PINHAIS')");
    exec("insert into TABELA_PAISES (CODIGO, SIGLA, NOME) values (1058, 'BRA', 'BRASIL')");
    exec("insert into TABELA_PAISES (CODIGO, SIGLA, NOME) values (2496, 'ARG', 'ARGENTINA')");
    form_->LocalizarRegistro(5);
    form_->TBtnEditarClick();
    test::typeInto(edit("DBEdFO_CIDADE"), "pinha");
    // Starts at -1 so that a driver that did not run cannot pass for a search with a valid row
    // count.
    int linhas = -1;
    auto escolher = [&](const char* campo, const QVariant& valor) {
        // The driver runs after escolher has returned, so campo and valor are copied into it,
        // while linhas is a reference to the test's own variable.
        ModalRunner::setDriver([&, campo, valor](QDialog& d) {
            auto& pesquisa = static_cast<ui::TfgpPesqQ&>(d);
            pesquisa.show();
            pesquisa.SpBtPesquisaClick();
            linhas = pesquisa.query()->recordCount();
            // The double click takes the row the cursor is on, so locate must come first.
            EXPECT_TRUE(pesquisa.query()->locate(campo, valor));
            pesquisa.DBGrid1DblClick();
            return pesquisa.result();
        });
    };
    escolher("MU_CODIGOMUNICIPIO", 4125506);
    test::control<QToolButton>(*form_, "SpCodMun")->click();
    EXPECT_EQ(linhas, 1);  // only the municipalities of the typed city
    EXPECT_EQ(edit("DBEdMU_CODIGOMUNICIPIO")->text(), "4125506");
    EXPECT_EQ(edit("DBEdFO_CIDADE")->text(), "SAO JOSE DOS PINHAIS");
    // The municipality row was inserted with just a code and a name, and the supplier started in
    // SP, so the change to PR comes from choosing the municipality.
    EXPECT_EQ(test::control<QComboBox>(*form_, "DBCoBoFO_EST")->currentText(), "PR");

    escolher("SIGLA", "ARG");
    test::pressKey(edit("DBEdFO_PAIS"), Qt::Key_F2);
    // The country edit had nothing typed in it, so the search lists both countries.
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(edit("DBEdFO_PAIS")->text(), "ARG");
    form_->BtnGravarClick();
    // In SQL a null operand makes the whole concatenation null, so one comparison proves that all
    // three columns were stored.
    EXPECT_EQ(scalar("select FO_PAIS || MU_CODIGOMUNICIPIO || FO_EST from FORNECEDORES where CFCODIGO = 5")
                  .toString(),
              "ARG4125506PR");
}

TEST_F(SupplierAddressTest, AContactsBirthDateMustBeADate)
{
    form_->LocalizarRegistro(5);
    form_->TBtnEditarClick();
    form_->pfContatosIncluir->click();
    QTableWidget* g = test::control<QTableWidget>(*form_, "gridContatos");
    // Setting an item's text raises the table's change signal, which is how the form gets to
    // reformat or refuse a cell without an open editor.
    g->item(0, 0)->setText("ANA");
    g->item(0, 1)->setText("1133334444");
    EXPECT_EQ(g->item(0, 1)->text(), "(11)3333-4444");
    g->item(0, 4)->setText("1/5/1990");
    EXPECT_EQ(g->item(0, 4)->text(), "01/05/1990");
    // February has no 31st day, so the form shows its box and puts back the last accepted date.
    g->item(0, 4)->setText("31/02/1990");
    EXPECT_EQ(boxes_->last().text, "Data Inválida!");
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_EQ(g->item(0, 4)->text(), "01/05/1990");  // the value is left as it was
    form_->BtnGravarClick();
    // The grid's masks are for display: the phone is stored as ten digits and 01/05/1990 as the
    // date 1990-05-01, day before month.
    EXPECT_EQ(scalar("select FC_TEL || '|' || FC_DATANASC from FORCONTATOS where CFCODIGO = 5").toString(),
              "1133334444|1990-05-01");
}

class SupplierCepTest : public SupplierAddressTest {
protected:
    void SetUp() override
    {
        SupplierAddressTest::SetUp();
        test::conectarCepDeTeste(home() + "/cep.fdb");
    }
    void TearDown() override
    {
        // Closed before the base fixture takes down the rest, the reverse of the order in SetUp.
        db::closeConnection(kCepConnection);
        SupplierAddressTest::TearDown();
    }
};

TEST_F(SupplierCepTest, ThePostalCodeAndTheStreetFillTheAddressOnlyWhileInserting)
{
    form_->TBtnIncluirClick();
    test::typeInto(edit("DBEdFO_CEP"), "01310100");
    test::leaveEdit(edit("DBEdFO_CEP"));
    EXPECT_EQ(edit("DBEdFO_ENDERECO")->text(), "AV PAULISTA");
    EXPECT_EQ(edit("DBEdFO_BAIRRO")->text(), "BELA VISTA");
    EXPECT_EQ(edit("DBEdFO_CIDADE")->text(), "SAO PAULO");
    // Cancelling ends the insert, so the next step starts from an empty record and cannot pass on
    // leftover values.
    form_->BtnCancelarClick();

    form_->TBtnIncluirClick();
    test::typeInto(edit("DBEdFO_ENDERECO"), "AV PAULISTA");
    test::leaveEdit(edit("DBEdFO_ENDERECO"));
    EXPECT_EQ(form_->QuFornecedores->value("FO_CEP").toString(), "01310100");
    form_->BtnCancelarClick();

    form_->LocalizarRegistro(5);
    form_->TBtnEditarClick();
    test::typeInto(edit("DBEdFO_CEP"), "01310100");
    test::leaveEdit(edit("DBEdFO_CEP"));
    // The same postal code filled the street while inserting. On an existing supplier the lookup
    // must not touch the address, which was empty from the start.
    EXPECT_EQ(edit("DBEdFO_ENDERECO")->text(), "");
}

// Several addresses for one street go through the program's address
// choice: the chosen one fills the form, a cancelled choice fills nothing.
TEST_F(SupplierCepTest, SeveralMatchesFillThroughTheInstalledChoice)
{
    {
        // The inner block destroys the query before TearDown closes the connection it uses.
        QSqlQuery q(QSqlDatabase::database(kCepConnection));
        ASSERT_TRUE(
            q.exec("INSERT INTO CEP VALUES ('01311000', 'AV', 'PAULISTA', 'lado par', 'CERQUEIRA CESAR', "
                   "'SAO PAULO', 'SP')"));
    }
    int vistas = 0;
    bool confirmar = true;
    BuscaEndereco::setEscolhaPadrao([&](db::DataSet& linhas) {
        ++vistas;
        EXPECT_EQ(linhas.recordCount(), 2);
        // The row under the cursor is the one taken, so moving to the last of the two selects
        // 01311000 and not 01310100.
        linhas.last();
        return confirmar;
    });
    form_->TBtnIncluirClick();
    // The table holds "AV" and "PAULISTA" in separate columns, so the match has to reduce
    // "Avenida" to its short form and ignore case.
    test::typeInto(edit("DBEdFO_ENDERECO"), "Avenida Paulista");
    test::leaveEdit(edit("DBEdFO_ENDERECO"));
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(form_->QuFornecedores->value("FO_CEP").toString(), "01311000");
    EXPECT_EQ(edit("DBEdFO_BAIRRO")->text(), "CERQUEIRA CESAR");
    form_->BtnCancelarClick();

    // The installed choice reads this variable by reference, so the same function now answers with
    // a refusal.
    confirmar = false;
    form_->TBtnIncluirClick();
    test::typeInto(edit("DBEdFO_ENDERECO"), "AV PAULISTA");
    test::leaveEdit(edit("DBEdFO_ENDERECO"));
    EXPECT_EQ(vistas, 2);
    EXPECT_TRUE(form_->QuFornecedores->value("FO_CEP").toString().isEmpty());
    form_->BtnCancelarClick();
    // The default choice is shared by the whole program and TearDown does not clear it. It refers
    // to this test's locals, so it must go before they do.
    BuscaEndereco::setEscolhaPadrao({});
}

}  // namespace
}  // namespace kv::registries
