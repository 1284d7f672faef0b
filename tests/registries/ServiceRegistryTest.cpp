/*
 * Drives two forms through a test database: one keeps the ISS rates of a service by municipality,
 * the other keeps the services and opens the first as a dialog. A test seeds rows with the
 * fixture's helpers, builds the form with abrir(), types into edits, leaves them and calls the
 * click handlers. Results are then checked in the form's data set, in the stored tables and in the
 * message boxes recorded by boxes_. The company configuration and the accounting tables are shared
 * by the whole process, so each TearDown drops the form first and then puts that state back.
 */
#include "PartyFixtures.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/LocalAccountingTables.h"
#include "common/ProductCodes.h"
#include "db/DataSet.h"
#include "platform/ParadoxTable.h"
#include "platform/gui/ModalRunner.h"
#include "registries/IssRateRules.h"
#include "registries/ServiceRules.h"
#include "registries/forms/TFcaAlqIss.h"
#include "registries/forms/TfrmCadServicos.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/TKvQuery.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace kv::registries {
namespace {

using State = db::DataSet::State;

// The fixture owns one rates form at a time. Rows are normally inserted before abrir(), so that
// they are in the list the form opens with.
class IssRatesTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        users::configModulos().Usuario = 0;
        // Code 100 has a row here on purpose: it lets the tests tell a code refused for not being
        // above 100 from one refused for not being in the table.
        exec("INSERT INTO CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) VALUES (100, 'NAO E MUNICIPIO')");
        exec("INSERT INTO CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) VALUES (3550308, 'SAO PAULO')");
        exec("INSERT INTO CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) VALUES (3304557, 'RIO DE JANEIRO')");
    }
    void TearDown() override
    {
        // The form goes first, while the configuration and the database it was opened on still
        // exist.
        form_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    TFcaAlqIss& abrir(int servico)
    {
        form_ = std::make_unique<TFcaAlqIss>();
        // form_ owns the form. If Qt also deleted it on close, the reset in TearDown would free it
        // a second time.
        form_->setAttribute(Qt::WA_DeleteOnClose, false);
        // The service is set before the form is shown. The tests rely on the list holding that
        // service's rows and no others, for instance 2 of the 3 rows seeded in the editing test.
        form_->setServico(servico);
        form_->show();
        return *form_;
    }
    // Writes straight into ALQISS, past every check of the form, so a test can set up rates
    // without raising boxes.
    void taxa(int servico, int municipio, double aliquota)
    {
        insert("INSERT INTO ALQISS (PR_REGISTRO, MU_CODIGOMUNICIPIO, AS_ALIQUOTA) VALUES (?, ?, ?)",
               {servico, municipio, aliquota});
    }
    std::unique_ptr<TFcaAlqIss> form_;
};

TEST_F(IssRatesTest, AMunicipalityIsACodeAbove100OfTheTable)
{
    // This row makes 3550308 a repeated municipality for service 7. The check is on the pair of
    // service and municipality, which is why service 8 still gets Valido for the same code below.
    taxa(7, 3550308, 2);
    // Blanks around the code are ignored. A code must be a number, exceed 100 and be in CODMUN: 99
    // fails the limit, 1234567 passes the limit but has no row, and "SP" is no number. A repeated
    // municipality has its own result, apart from an invalid code.
    const struct {
        const char* codigo;
        IssRateRules::Municipio esperado;
    } casos[] = {
        {"3304557", IssRateRules::Municipio::Valido},
        {" 3304557 ", IssRateRules::Municipio::Valido},
        {"100", IssRateRules::Municipio::CodigoInvalido},  // registered, yet no municipality
        {"99", IssRateRules::Municipio::CodigoInvalido},
        {"1234567", IssRateRules::Municipio::CodigoInvalido},
        {"SP", IssRateRules::Municipio::CodigoInvalido},
        {"3550308", IssRateRules::Municipio::JaCadastrado},
    };
    for (const auto& c : casos)
        EXPECT_EQ(IssRateRules::verificar(7, c.codigo), c.esperado) << c.codigo;
    // Another service may have its own rate there.
    EXPECT_EQ(IssRateRules::verificar(8, "3550308"), IssRateRules::Municipio::Valido);
    // The result is optional, so "?" turns a municipality that was not found into an ordinary
    // failed comparison.
    EXPECT_EQ(IssRateRules::municipio("3550308").value_or("?"), "SAO PAULO");
}

TEST_F(IssRatesTest, ANewRateIsSavedForTheServiceAndTheNextOneStarts)
{
    auto& f = abrir(7);
    EXPECT_TRUE(f.QuAlqISS->isEmpty());
    // The handler is called directly, so this step does not depend on whether the button is
    // enabled.
    f.TBtnIncluirClick();
    ASSERT_EQ(f.QuAlqISS->state(), State::Insert);
    test::typeInto(f.DBEdMunicipio, "3550308");
    // The description is looked up when the edit is left, not while typing, so the label can be
    // checked only after this call.
    test::leaveEdit(f.DBEdMunicipio);
    EXPECT_EQ(f.LbMunicipio->text(), "SAO PAULO");
    test::typeInto(f.DBEdAliquota, "2.5");  // the point types a comma
    EXPECT_EQ(f.DBEdAliquota->text(), "2,5");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->count(), 0);
    // The edit shows "2,5" but the column holds the number 2.5, so the decimal comma has to be
    // converted on the way to the table.
    EXPECT_EQ(scalar("SELECT AS_ALIQUOTA FROM ALQISS WHERE PR_REGISTRO = 7 AND MU_CODIGOMUNICIPIO = 3550308")
                  .toDouble(),
              2.5);
    // No key was typed, so a value above 0 shows that saving through the form assigned one.
    EXPECT_GT(scalar("SELECT AS_REGISTRO FROM ALQISS").toInt(), 0);
    // Ready for the next municipality, with the saved one in the list.
    EXPECT_EQ(f.QuAlqISS->state(), State::Insert);
    EXPECT_TRUE(f.DBEdMunicipio->text().isEmpty());

    // The same municipality again is refused when the edit is left and at the save.
    test::typeInto(f.DBEdMunicipio, "3550308");
    // No box had been shown up to here, so the count of 1 below comes from leaving the edit and
    // not from the save.
    test::leaveEdit(f.DBEdMunicipio);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Municipio já cadastrado."));
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Municipio já cadastrado."));
    // The text of the last box is the same for both refusals. The row count shows that the save
    // stored nothing, and the Insert state that the user can go on correcting the entry.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ALQISS").toInt(), 1);
    EXPECT_EQ(f.QuAlqISS->state(), State::Insert);
}

TEST_F(IssRatesTest, CodesOf100OrLessAndBlankMunicipalitiesAreRefused)
{
    auto& f = abrir(7);
    f.TBtnIncluirClick();
    // 100 is in CODMUN, so the refusal comes from the limit and not from a failed lookup. The
    // label stays empty although the table has a description for it.
    test::typeInto(f.DBEdMunicipio, "100");
    test::leaveEdit(f.DBEdMunicipio);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Código Inválido."));
    EXPECT_TRUE(f.LbMunicipio->text().isEmpty());

    test::typeInto(f.DBEdMunicipio, "");
    // A blank municipality is tested at the save without leaving the edit first, and has its own
    // text, different from the one for a bad code.
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Municipio Inválido."));
    EXPECT_EQ(f.QuAlqISS->state(), State::Insert);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ALQISS").toInt(), 0);

    // Cancelar with an unknown code in the edit says nothing.
    boxes_->clear();
    test::typeInto(f.DBEdMunicipio, "5");
    // Focus moves to the button before its handler runs, as in a real click. Leaving the edit with
    // 5 in it would otherwise raise the box that 100 raised above.
    test::control<QPushButton>(f, "BtnCancelar")->setFocus();
    f.BtnCancelarClick();
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_FALSE(f.QuAlqISS->isEditing());
}

TEST_F(IssRatesTest, EditingKeepsTheMunicipalityAndReturnsToTheRow)
{
    taxa(7, 3304557, 3);
    taxa(7, 3550308, 2);
    // Service 8 has the same municipality as service 7. It must stay out of the list, which has 2
    // rows, and must keep its rate of 9 when service 7's rate is changed.
    taxa(8, 3550308, 9);
    auto& f = abrir(7);
    ASSERT_EQ(f.QuAlqISS->recordCount(), 2);
    // The form opens on the first row, so the button for going to the first is off and the one for
    // the last is on. After the jump the button for the next row goes off in turn.
    EXPECT_FALSE(test::control<QToolButton>(f, "TBtnPrimeiro")->isEnabled());
    EXPECT_TRUE(test::control<QToolButton>(f, "TBtnUltimo")->isEnabled());
    test::control<QToolButton>(f, "TBtnUltimo")->click();
    // SAO PAULO comes last whether the rows are ordered by name or by code, since 3550308 is
    // greater than 3304557.
    EXPECT_EQ(f.QuAlqISS->value("Municipio").toString(), "SAO PAULO");
    EXPECT_FALSE(test::control<QToolButton>(f, "TBtnProximo")->isEnabled());
    f.TBtnEditarClick();
    // The municipality says which rate is being edited, so both the edit and its search button are
    // locked until the save.
    EXPECT_FALSE(f.DBEdMunicipio->isEnabled());
    EXPECT_FALSE(f.SpMunicipio->isEnabled());
    EXPECT_FALSE(
        test::control<QTabWidget>(f, "PaCoPadrao")
            ->isTabVisible(
                test::control<QTabWidget>(f, "PaCoPadrao")->indexOf(test::control<QWidget>(f, "TaSh02"))));
    // Typed with a comma here and with a point in the insert test; both ways end as a plain number
    // in the table, here 4.75.
    test::typeInto(f.DBEdAliquota, "4,75");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(scalar("SELECT AS_ALIQUOTA FROM ALQISS WHERE PR_REGISTRO = 7 AND MU_CODIGOMUNICIPIO = 3550308")
                  .toDouble(),
              4.75);
    EXPECT_EQ(scalar("SELECT AS_ALIQUOTA FROM ALQISS WHERE PR_REGISTRO = 8").toDouble(), 9);
    // The list has to come back to the edited row. Falling back to the first row would give
    // 3304557.
    EXPECT_EQ(f.QuAlqISS->value("MU_CODIGOMUNICIPIO").toInt(), 3550308);
    // isEnabledTo() looks at the edit and its parents below the page, so the result holds even if
    // the page itself is disabled after the save.
    EXPECT_TRUE(f.DBEdMunicipio->isEnabledTo(f.paginaPadrao()));
    EXPECT_TRUE(
        test::control<QTabWidget>(f, "PaCoPadrao")
            ->isTabVisible(
                test::control<QTabWidget>(f, "PaCoPadrao")->indexOf(test::control<QWidget>(f, "TaSh02"))));

    // Localizar shows the list.
    f.TBtnLocalizarClick();
    EXPECT_EQ(test::control<QTabWidget>(f, "PaCoPadrao")->currentWidget(),
              test::control<QWidget>(f, "TaSh02"));
}

TEST_F(IssRatesTest, DeleteAsksInItsOwnWordsAndRemovesOnlyThatRate)
{
    taxa(7, 3550308, 2);
    taxa(7, 3304557, 3);
    auto& f = abrir(7);
    // The answer is queued before the handler is called, because the box opens and is answered
    // inside that call.
    boxes_->reply(MessageButton::No);
    f.TBtnExcluirClick();
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Deseja realmente excluir este registro\rdo Histórico de Eventos?"));
    EXPECT_EQ(boxes_->last().caption, "Folha de Pagamento");
    // No is the default button, so pressing Enter by habit deletes nothing.
    EXPECT_EQ(boxes_->last().defaultButton, MessageButton::No);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ALQISS").toInt(), 2);
    // Read before the deletion: afterwards the data set stands on the other rate. Taking the code
    // from the current row also keeps the test free of any assumption about which row comes first.
    const int municipio = f.QuAlqISS->value("MU_CODIGOMUNICIPIO").toInt();
    boxes_->reply(MessageButton::Yes);
    f.TBtnExcluirClick();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ALQISS").toInt(), 1);
    EXPECT_EQ(
        scalar(QString("SELECT COUNT(*) FROM ALQISS WHERE MU_CODIGOMUNICIPIO = %1").arg(municipio)).toInt(),
        0);
    EXPECT_EQ(f.QuAlqISS->recordCount(), 1);
}

// Services ------------------------------------------------------------------

class ServicesTest : public test::DatabaseTest {
protected:
    // The current company is 0001 but its products and services belong to 0002. Keeping the two
    // apart lets the tests see which company a rule uses: a new service, for example, has to be
    // stored under 0002.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_PRODUTOCOD = QStringLiteral("0002");
        c.EM_RECDESPCOD = QStringLiteral("0002");
        users::configModulos().Usuario = 0;
        // The chart of accounts and the cost centres are files, so each test gets its own
        // temporary folder for them.
        LocalAccountingTables::instance().setFolder(contabil_.path());
        // Both companies point at this configuration row. The tests of accounts and cost centres
        // change FLGCCSP to 'S' before they open the form.
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, FLGCCSP) VALUES (1, '0002', 'N')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO, EM_CONTABIL) VALUES ('0001', 'UM', 1, "
             "'C')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) VALUES ('0002', 'DOIS', 1)");
    }
    void TearDown() override
    {
        form_.reset();
        // A driver may hold references to a test's local variables, so it must not outlive the
        // test.
        ModalRunner::setDriver({});
        LocalAccountingTables& t = LocalAccountingTables::instance();
        // One call is not taken as enough to close the chart; the loop goes on until the table is
        // inactive. This comes before the folder is changed, and before contabil_ deletes the
        // files.
        while (t.planoContas()->active())
            t.AbrirArquivoPlanoContas(2);
        t.setFolder({});
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    TfrmCadServicos& abrir()
    {
        form_ = std::make_unique<TfrmCadServicos>();
        form_->setAttribute(Qt::WA_DeleteOnClose, false);
        form_->show();
        return *form_;
    }
    // Inserts a row of PRODUTOS directly. The type is "S" for a service or "P" for a product, and
    // RE_REGISTRO is stored as 0, a value the editing test expects to become null on a save.
    void produto(int registro, const char* empresa, const char* codigo, const char* tipo,
                 const char* situacao = "A")
    {
        insert("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_SITUACAO, PR_DESCRICAO, "
               "RE_REGISTRO) VALUES (?, ?, ?, ?, ?, 'X', 0)",
               {registro, empresa, codigo, tipo, situacao});
    }
    // A chart of accounts: group, sub-group, grade, reduced code, description.
    void plano(const std::vector<test::ContaDoPlano>& contas)
    {
        test::criarPlanoDeContas(contabil_.path(), contas);
    }
    // Asks Firebird's own catalogue, where a table created with an unquoted name is listed in
    // capitals.
    bool temDescricoes()
    {
        return scalar("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PRDDESCRICAO'").toInt() >
               0;
    }

    // Declared before form_ and therefore destroyed after it, so the folder is still there while
    // the form is being destroyed.
    QTemporaryDir contabil_;
    std::unique_ptr<TfrmCadServicos> form_;
};

TEST_F(ServicesTest, ANewServiceTakesTheNextServiceCodeAndItsDefaults)
{
    // The highest service code of company 0002 is 7, so 000008 is proposed. Counting the product
    // would give 51, and counting company 0001 would give 91.
    produto(101, "0002", "000007", "S");
    produto(102, "0002", "000050", "P");  // products do not count
    produto(103, "0001", "000090", "S");  // nor another company's services
    auto& f = abrir();
    EXPECT_TRUE(f.QuProdutos->isEmpty());
    EXPECT_TRUE(
        test::control<QToolButton>(f, "TBtnIncluir")->isEnabled());  // the state alone, without rights
    // The rates button needs a stored service: it is off on the empty form and stays off during
    // the insert.
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    f.TBtnIncluirClick();
    ASSERT_EQ(f.QuProdutos->state(), State::Insert);
    EXPECT_EQ(f.QuProdutos->value("PR_CODIGO").toString(), "000008");
    EXPECT_EQ(f.QuProdutos->value("PR_SITUACAO").toString(), "A");
    EXPECT_TRUE(test::control<QRadioButton>(f, "RbAtivo")->isChecked());
    EXPECT_EQ(f.QuProdutos->value("PR_DTACADASTRO").toDate(), QDate::currentDate());
    EXPECT_EQ(f.QuProdutos->value("PR_EAN").toInt(), 1);
    for (const char* flag : {"PR_ISSRETIDOFONTE", "PR_INSSRETIDOFONTE", "PR_IRRFRETIDOFONTE",
                             "PR_CONTSOCIALRETIDOFONTE", "PR_PISRETIDOFONTE", "PR_COFINSRETIDOFONTE"})
        EXPECT_EQ(f.QuProdutos->value(flag).toString(), "N") << flag;
    EXPECT_FALSE(f.BitBtn1->isEnabled());

    test::typeInto(test::control<QLineEdit>(f, "DBEdCodigo"), "12");
    // Leaving the edit pads the code to six digits, from "12" to "000012", and fills in the check
    // digit. The expected digit comes from CalcularDigito itself, so its arithmetic is not tested
    // here.
    test::leaveEdit(test::control<QLineEdit>(f, "DBEdCodigo"));
    EXPECT_EQ(f.QuProdutos->value("PR_CODIGO").toString(), "000012");
    EXPECT_EQ(test::control<QLineEdit>(f, "DBEdDigito")->text(), CalcularDigito("000012"));
    test::typeInto(test::control<QLineEdit>(f, "DBEdDescricao"), "CONSULTORIA");
    test::typeInto(test::control<QLineEdit>(f, "DBEdAlqIss"), "2.5");
    // Only the PIS box is clicked. The COFINS flag, which started as "N", must follow it to "S" in
    // the stored row.
    test::control<QCheckBox>(f, "DBChPisRetido")->click();
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->count(), 0) << (boxes_->count() ? boxes_->last().text.toStdString() : "");

    const QString onde = "FROM PRODUTOS WHERE PR_CODIGO = '000012'";
    EXPECT_EQ(scalar("SELECT PR_TIPO " + onde).toString(), "S");
    EXPECT_EQ(scalar("SELECT CECODEMP " + onde).toString(), "0002");
    EXPECT_GT(scalar("SELECT PR_REGISTRO " + onde).toInt(), 0);
    EXPECT_EQ(scalar("SELECT PR_DIGITO " + onde).toString(), CalcularDigito("000012"));
    EXPECT_EQ(scalar("SELECT PR_ALQISS " + onde).toDouble(), 2.5);
    // The PIS flag is copied into COFINS; no revenue stores null, not 0.
    EXPECT_EQ(scalar("SELECT PR_PISRETIDOFONTE " + onde).toString(), "S");
    EXPECT_EQ(scalar("SELECT PR_COFINSRETIDOFONTE " + onde).toString(), "S");
    EXPECT_TRUE(scalar("SELECT RE_REGISTRO " + onde).isNull());
    // Audited under the service's code and type.
    EXPECT_EQ(scalar("SELECT FIRST 1 TB_CODIGO FROM TABLOG ORDER BY 1 DESC").toString(), "000012");
    // After a save the form holds no record, which is why tests that go on with the same service
    // call LocalizarRegistro again.
    EXPECT_TRUE(f.QuProdutos->isEmpty());
}

TEST_F(ServicesTest, ABadOrRepeatedCodeIsRefusedAndTheInsertStays)
{
    produto(102, "0002", "000050", "P");
    // This row gives the number proposed after the refusal below: the highest code of company 0001
    // is 90, so 91. The clash itself is with 000050, which belongs to company 0002.
    produto(103, "0001", "000090", "P");
    auto& f = abrir();
    f.TBtnIncluirClick();
    test::typeInto(test::control<QLineEdit>(f, "DBEdCodigo"), "");
    test::leaveEdit(test::control<QLineEdit>(f, "DBEdCodigo"));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Código inválido."));
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);

    // A product of the product company already has 000050.
    test::typeInto(test::control<QLineEdit>(f, "DBEdCodigo"), "50");
    // The code is padded to 000050 as the edit is left; the repeated code is then reported by the
    // save.
    test::leaveEdit(test::control<QLineEdit>(f, "DBEdCodigo"));
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Código já cadastrado."));
    EXPECT_EQ(f.QuProdutos->state(), State::Insert);
    // The next code of the current company's products, as a plain number.
    EXPECT_EQ(f.QuProdutos->value("PR_CODIGO").toString(), "91");
    // Still the two seeded rows, so the refused save wrote nothing.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRODUTOS").toInt(), 2);
}

TEST_F(ServicesTest, EditingKeepsTheStoredSituationAndEmptiesARevenueOfZero)
{
    produto(201, "0002", "000003", "S", "I");
    auto& f = abrir();
    // The form opens without a record, so a stored service has to be located by its key before it
    // can be edited.
    f.LocalizarRegistro(201);
    ASSERT_FALSE(f.QuProdutos->isEmpty());
    EXPECT_TRUE(test::control<QRadioButton>(f, "RbInativo")->isChecked());
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    f.TBtnEditarClick();
    ASSERT_EQ(f.QuProdutos->state(), State::Edit);
    // An insert sets the situation to "A". Starting an edit must not do the same, or saving an
    // inactive service would silently reactivate it.
    EXPECT_EQ(f.QuProdutos->value("PR_SITUACAO").toString(), "I");
    EXPECT_TRUE(test::control<QRadioButton>(f, "RbInativo")->isChecked());
    // The code and the page of rates are locked during an edit, while the description stays open
    // to change.
    EXPECT_FALSE(test::control<QLineEdit>(f, "DBEdCodigo")->isEnabled());
    EXPECT_FALSE(test::control<QWidget>(f, "TaShAliquotas")->isEnabled());
    test::typeInto(test::control<QLineEdit>(f, "DBEdDescricao"), "REVISADO");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(scalar("SELECT PR_SITUACAO FROM PRODUTOS WHERE PR_REGISTRO = 201").toString(), "I");
    EXPECT_EQ(scalar("SELECT PR_DESCRICAO FROM PRODUTOS WHERE PR_REGISTRO = 201").toString(), "REVISADO");
    // The row was seeded with 0, and saving it turns that into null although the revenue was never
    // touched.
    EXPECT_TRUE(scalar("SELECT RE_REGISTRO FROM PRODUTOS WHERE PR_REGISTRO = 201").isNull());

    // Choosing "Ativo" while editing does reactivate it.
    f.LocalizarRegistro(201);
    f.TBtnEditarClick();
    // click() also emits the clicked signal, which setChecked() does not, so the form reacts as it
    // would to a user.
    test::control<QRadioButton>(f, "RbAtivo")->click();
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT PR_SITUACAO FROM PRODUTOS WHERE PR_REGISTRO = 201").toString(), "A");
}

TEST_F(ServicesTest, SavingAServiceDropsOnlyItsOwnDescriptionLines)
{
    if (!temDescricoes())
        GTEST_SKIP() << "the product description lines table is not in this schema";
    // Two services with one description line each: saving 201 without changing anything must
    // remove its line and leave that of 202.
    produto(201, "0002", "000003", "S");
    produto(202, "0002", "000004", "S");
    exec("INSERT INTO PRDDESCRICAO (PD_REGISTRO, PR_REGISTRO, PD_DESCRICAO) VALUES (9001, 201, 'A')");
    exec("INSERT INTO PRDDESCRICAO (PD_REGISTRO, PR_REGISTRO, PD_DESCRICAO) VALUES (9002, 202, 'B')");
    auto& f = abrir();
    f.LocalizarRegistro(201);
    f.TBtnEditarClick();
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRDDESCRICAO WHERE PR_REGISTRO = 201").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRDDESCRICAO WHERE PR_REGISTRO = 202").toInt(), 1);
}

TEST_F(ServicesTest, TheRatesButtonOpensTheServicesRatesAndTheListFollows)
{
    exec("INSERT INTO CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) VALUES (3550308, 'SAO PAULO')");
    produto(201, "0002", "000003", "S");
    // A rate of another service, 999. If the list were not limited to the located service, it
    // would show 1 row instead of 0.
    insert("INSERT INTO ALQISS (PR_REGISTRO, MU_CODIGOMUNICIPIO, AS_ALIQUOTA) VALUES (?, ?, ?)",
           {999, 3550308, 7});
    auto& f = abrir();
    f.LocalizarRegistro(201);
    EXPECT_EQ(f.QuAlqISS->recordCount(), 0);
    // Stays at -1 if the dialog never opens, so the comparison with 201 below fails in that case
    // too.
    int servico = -1;
    // The driver stands in for the user while the dialog is modal. It returns an int, and a fatal
    // ASSERT needs a function returning void, hence the EXPECT followed by an explicit return.
    ModalRunner::setDriver([&](QDialog& d) {
        auto* taxas = d.findChild<TFcaAlqIss*>();
        EXPECT_NE(taxas, nullptr);
        if (!taxas)
            return int(QDialog::Rejected);
        servico = taxas->servico();
        taxas->TBtnIncluirClick();
        test::typeInto(taxas->DBEdMunicipio, "3550308");
        test::leaveEdit(taxas->DBEdMunicipio);
        test::typeInto(taxas->DBEdAliquota, "3");
        taxas->BtnGravarClick();
        // Saving starts another insert at once, so that insert is cancelled before the dialog
        // closes.
        taxas->BtnCancelarClick();
        return int(QDialog::Accepted);
    });
    // click() does nothing on a disabled button, so this depends on the located service having
    // enabled it. The driver has finished when it returns, and the list must already show the new
    // rate.
    f.BitBtn1->click();
    EXPECT_EQ(servico, 201);
    ASSERT_EQ(f.QuAlqISS->recordCount(), 1);
    EXPECT_EQ(f.QuAlqISS->value("Municipio").toString(), "SAO PAULO");
    EXPECT_EQ(f.QuAlqISS->value("AS_ALIQUOTA").toDouble(), 3);
}

TEST_F(ServicesTest, AccountsAreCompletedFromTheChart)
{
    // A complete account is the group, the sub-group and the reduced code joined: 11101, 01 and
    // 12345 give 111010112345.
    plano({{"11101", "01", 5, "12345", "CAIXA"}, {"11100", "00", 4, "11100", "DISPONIVEL"}});
    exec("UPDATE CODIGOS SET FLGCCSP = 'S'");
    produto(201, "0002", "000003", "S");
    auto& f = abrir();
    EXPECT_TRUE(test::control<QLineEdit>(f, "dbedtContaContabil")->isEnabledTo(f.paginaPadrao()));
    f.LocalizarRegistro(201);
    f.TBtnEditarClick();

    // The value accounts: the last five characters looked up, else emptied.
    QLineEdit* iss = f.contaEdit("ISSCRED");
    ASSERT_NE(iss, nullptr);
    // "999912345" is cut to its last five characters, 12345, and found. "1234" is too short and
    // "54321" is not in the chart, so both leave the field empty.
    for (const auto& [digitado, esperado] :
         {std::pair{"12345", "111010112345"}, std::pair{"999912345", "111010112345"}, std::pair{"1234", ""},
          std::pair{"54321", ""}}) {
        test::typeInto(iss, digitado);
        test::leaveEdit(iss);
        EXPECT_EQ(f.QuProdutos->value("ISSCRED").toString(), esperado) << digitado;
    }
    // The last case above emptied the edit, so the account is typed again for the label and for
    // the save.
    test::typeInto(iss, "12345");
    test::leaveEdit(iss);
    EXPECT_EQ(f.contaRotulo("ISSCRED")->text(), "CAIXA");

    // The service's own account must be analytical.
    test::typeInto(test::control<QLineEdit>(f, "dbedtContaContabil"), "11100");
    // 11100 is in the chart but has grade 4, so it is refused for its grade and not as unknown,
    // and the edit is emptied.
    test::leaveEdit(test::control<QLineEdit>(f, "dbedtContaContabil"));
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Só é permitido Conta Contábil de Grau 5!!"));
    EXPECT_TRUE(test::control<QLineEdit>(f, "dbedtContaContabil")->text().isEmpty());
    test::typeInto(test::control<QLineEdit>(f, "dbedtContaContabil"), "12345");
    test::leaveEdit(test::control<QLineEdit>(f, "dbedtContaContabil"));
    EXPECT_EQ(test::control<QLineEdit>(f, "dbedtContaContabil")->text(), "111010112345");
    EXPECT_EQ(test::control<QLabel>(f, "LbContaContabil")->text(), "CAIXA");
    f.BtnGravarClick();
    // The two kinds of account are stored differently: the service's own account as the reduced
    // code alone, the value accounts in full.
    EXPECT_EQ(scalar("SELECT CTACONTABIL FROM PRODUTOS WHERE PR_REGISTRO = 201").toString(), "12345");
    EXPECT_EQ(scalar("SELECT ISSCRED FROM PRODUTOS WHERE PR_REGISTRO = 201").toString(), "111010112345");

    // A new service right after starts with no account.
    f.LocalizarRegistro(201);
    // Only 12345 was stored, so the form has to look the account up in the chart again to show it
    // in full.
    EXPECT_EQ(test::control<QLineEdit>(f, "dbedtContaContabil")->text(), "111010112345");
    f.TBtnIncluirClick();
    EXPECT_TRUE(test::control<QLineEdit>(f, "dbedtContaContabil")->text().isEmpty());
    test::typeInto(test::control<QLineEdit>(f, "DBEdDescricao"), "NOVO");
    f.BtnGravarClick();
    // toString() gives an empty string for null as well, so the column may hold either.
    EXPECT_EQ(scalar("SELECT CTACONTABIL FROM PRODUTOS WHERE PR_DESCRICAO = 'NOVO'").toString(), "");
}

TEST_F(ServicesTest, TheServicesCostCentreMustBeOfGrade4)
{
    // The grade-3 centre is there to be refused. The accepted one is shown as its group and
    // reduced code joined: "01.02." and "0007" give "01.02.0007".
    test::criarCentrosDeCusto(contabil_.path(),
                              {{"01.02.", 4, "0007", "OFICINA"}, {"01.", 3, "0001", "PRODUCAO"}});
    exec("UPDATE CODIGOS SET FLGCCSP = 'S'");
    produto(201, "0002", "000003", "S");
    auto& f = abrir();
    f.LocalizarRegistro(201);
    f.TBtnEditarClick();
    auto* centro = test::control<QLineEdit>(f, "dbedtCentroCusto");
    test::typeInto(centro, "0001");
    test::leaveEdit(centro);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Só é permitido Centro de Custo de Grau 4!!"));
    EXPECT_TRUE(centro->text().isEmpty());
    test::typeInto(centro, "0007");
    test::leaveEdit(centro);
    EXPECT_EQ(centro->text(), "01.02.0007");
    EXPECT_EQ(test::control<QLabel>(f, "LbCentroCusto")->text(), "OFICINA");
    f.BtnGravarClick();
    // As with the service's own account, the edit shows the full centre while the table keeps the
    // reduced code.
    EXPECT_EQ(scalar("SELECT CENTROCUSTO FROM PRODUTOS WHERE PR_REGISTRO = 201").toString(), "0007");
}

}  // namespace
}  // namespace kv::registries
