/*
 * Drives the registry windows through their own controls and reads the outcome back from the
 * database, the datasets and the message boxes. A typical test opens a form with abrir, starts an
 * insert, types into the controls, saves, then checks the rows with SQL and the last message in
 * boxes_. A refused save is expected to leave the dataset in Insert, so several tests correct one
 * field and save the same record again. Two tests run the search dialog under a scripted
 * ModalRunner driver and follow it to the registry form it opens. The last two check the
 * configuration record without a window.
 */
#include "registries/forms/RegistryForms.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ConfigurationRecord.h"
#include "registries/PaymentTermRules.h"
#include "registries/forms/TFrmCadCodMun.h"
#include "registries/forms/TFrmCadOBSPadrao.h"
#include "registries/forms/TfrmCadAtividade.h"
#include "registries/forms/TfrmCadCarimbos.h"
#include "registries/forms/TfrmCadFormaPagto.h"
#include "registries/forms/TfrmCadGrupoProdutos.h"
#include "registries/forms/TfrmCadOpEstoque.h"
#include "registries/forms/TfrmCadTransportadora.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui/forms/TfgpPesqQ.h"

#include "users/TConfigModulos.h"
#include <QApplication>
#include <QDialog>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace kv::registries {
namespace {

using State = db::DataSet::State;

// Sets the company and user that the forms read from process-wide objects, and owns the windows a
// test opens. A test that needs another module name or user changes those objects itself, and
// TearDown puts them back.
class RegistryFormsTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        // The product registry belongs to a company other than the current '0001', so a form that
        // used the wrong one of the two codes would fail the product group test.
        c.EM_PRODUTOCOD = QStringLiteral("0002");
        c.EM_RECDESPCOD.clear();
        users::configModulos().Usuario = 0;
    }
    void TearDown() override
    {
        // The windows go first, while the connection their datasets work on and the configuration
        // they read still exist. The shared objects are reset next, so that nothing set here
        // reaches the following test.
        forms_.clear();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        users::configModulos().Usuario = 0;
        DatabaseTest::TearDown();
    }

    // The form, shown, with every right.
    template <typename Form> Form& abrir()
    {
        auto* form = new Form;
        // forms_ owns the window. If closing it also deleted it, the unique_ptr would delete it a
        // second time.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        forms_.emplace_back(form);
        form->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        // Granted after show(), so these rights replace whatever the form took for itself while
        // being shown.
        form->setDireitos(r);
        return *form;
    }
    static QToolButton* botao(QWidget& f, const char* nome) { return test::control<QToolButton>(f, nome); }
    int contar(const QString& sql) { return scalar(sql).toInt(); }

    // Owners of the windows under test, including those opened by a search dialog. A window may be
    // in the list only once, or it would be deleted twice.
    std::vector<std::unique_ptr<QWidget>> forms_;
};

// A code is brought to four digits when the field is left: "7" becomes "0007". Text that is not a
// number, such as "7A", is not cut to its digits but clears the code.
TEST_F(RegistryFormsTest, ActivityCodesArePaddedAndTheFirstIs0001)
{
    auto& f = abrir<TfrmCadAtividade>();
    f.TBtnIncluirClick();
    EXPECT_EQ(f.DBEdCodigo->text(), "0001");
    test::typeInto(f.DBEdCodigo, "7");
    // Leaving the field is what a user would do here; the test has no focus change and sends the
    // signal itself.
    emit f.DBEdCodigo->editingFinished();
    EXPECT_EQ(f.DBEdCodigo->text(), "0007");
    test::typeInto(f.DBEdCodigo, "7A");
    emit f.DBEdCodigo->editingFinished();
    EXPECT_EQ(f.DBEdCodigo->text(), "");
    // The dataset is checked as well as the control, since a cleared field over a kept value would
    // still save the old code.
    EXPECT_EQ(f.QuAtividades->value("AT_CODIGO").toString(), "");
}

// The duplicate check runs on its own connection, not on the one the form edits with. The test
// saves the same record three times: with that connection closed, with it open and a code in use,
// and with a free code.
TEST_F(RegistryFormsTest, ActivityDuplicateIsCountedOnTheSecondConnection)
{
    exec("INSERT INTO ATIVIDADE (AT_CODIGO, AT_DESCRICAO) VALUES ('0007', 'SETE')");
    auto& f = abrir<TfrmCadAtividade>();
    f.TBtnIncluirClick();
    test::typeInto(f.DBEdCodigo, "7");
    test::typeInto(f.DBEdDescricao, "OUTRA");

    // Without the second connection the count fails: reported, nothing saved.
    f.BtnGravarClick();
    EXPECT_TRUE(boxes_->last().text.startsWith("Um erro ocorreu ao pesquisar duplicação de registros!"));
    EXPECT_EQ(f.QuAtividades->state(), State::Insert);

    // Opened on the same database file, so the count can find the '0007' inserted at the start.
    ASSERT_TRUE(db::openConnection(db::kSecondConnection, test::embeddedSettings(databaseFile_)));
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "CÓDIGO já cadastrado.");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ATIVIDADE"), 1);

    // Only the code is typed again. The refused save kept the record, so the description "OUTRA"
    // typed earlier is stored with '0008'.
    test::typeInto(f.DBEdCodigo, "8");
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT AT_DESCRICAO FROM ATIVIDADE WHERE AT_CODIGO = '0008'").toString(), "OUTRA");
    // After a good save the form shows no record, not the one just stored.
    EXPECT_TRUE(f.QuAtividades->isEmpty());
}

// Adding and deleting depend on the module name in caption and on the rights, while searching
// depends on neither.
TEST_F(RegistryFormsTest, MunicipalityCodesAreAddedAndDeletedOnlyInTheMainModule)
{
    for (const char* modulo : {"KvFolha", "KvMarlo"}) {
        // Set before the form is built, so it holds whenever the form reads it.
        configuracaoEmpresa().caption = modulo;
        auto& f = abrir<TFrmCadCodMun>();
        const bool principal = QString(modulo) == "KvMarlo";
        EXPECT_EQ(botao(f, "TBtnIncluir")->isEnabled(), principal) << modulo;
        EXPECT_EQ(botao(f, "TBtnExcluir")->isEnabled(), principal) << modulo;
        EXPECT_TRUE(botao(f, "TBtnLocalizar")->isEnabled()) << modulo;
        // A default Rights grants nothing. In the main module this turns off an insert button that
        // was on; in the other it was off already.
        users::Rights nenhum;
        f.setDireitos(nenhum);
        EXPECT_FALSE(botao(f, "TBtnIncluir")->isEnabled());
        EXPECT_TRUE(botao(f, "TBtnLocalizar")->isEnabled());  // no right consulted
    }
}

// Unlike the other registries here, this form keeps showing the record it saved. It also has no
// duplicate message of its own: the key in the table refuses the row, and the user sees the
// general failure text.
TEST_F(RegistryFormsTest, MunicipalityShowsTheSavedCodeAndAnExistingCodeFailsAtTheDatabase)
{
    exec("INSERT INTO CODMUN VALUES (3550308, 'SAO PAULO')");
    auto& f = abrir<TFrmCadCodMun>();
    f.TBtnIncluirClick();
    test::typeInto(f.DBEdCodigo, "3304557");
    // Typed in lower case and expected in capitals, so the conversion is checked along with the
    // save.
    test::typeInto(f.DBEdDescricao, "rio de janeiro");
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT MU_DESCRICAO FROM CODMUN WHERE MU_CODIGOMUNICIPIO = 3304557").toString(),
              "RIO DE JANEIRO");
    EXPECT_EQ(f.DBEdCodigo->text(), "3304557");  // shown after the save
    EXPECT_EQ(f.QuCodMun->state(), State::Browse);

    f.TBtnIncluirClick();
    test::typeInto(f.DBEdCodigo, "3550308");
    test::typeInto(f.DBEdDescricao, "OUTRA");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().caption, "Vimbra");
    EXPECT_EQ(boxes_->last().text, "Não foi possível Gravar este registro no momento.");
    EXPECT_EQ(scalar("SELECT MU_DESCRICAO FROM CODMUN WHERE MU_CODIGOMUNICIPIO = 3550308").toString(),
              "SAO PAULO");

    // The failed insert is still pending and has to be dropped before the form can move to a
    // stored row.
    f.BtnCancelarClick();
    f.LocalizarRegistro(3550308);
    f.TBtnExcluirClick();
    // The box offers Yes as its default. Two rows were stored, 3304557 and 3550308, so one is left
    // after the deletion.
    EXPECT_EQ(boxes_->last().defaultButton, MessageButton::Yes);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CODMUN"), 1);  // the scripted answer is the default: Yes
}

// Checks both ends of the allowed count: 0, 49 and an empty field are refused, 48 is accepted.
// Codes are proposed from 0 upwards, so the first term gets 0 and the second 1.
TEST_F(RegistryFormsTest, PaymentTermInstalmentCount)
{
    auto& f = abrir<TfrmCadFormaPagto>();
    f.TBtnIncluirClick();
    EXPECT_EQ(test::control<QLineEdit>(f, "DBEdCodigo")->text(), "0");  // the first term of an empty table
    EXPECT_EQ(test::control<QComboBox>(f, "DBCoBoInicio")->currentText(), "1 - Direto");
    EXPECT_EQ(f.QuFoPagto->value("TIPO").toInt(), 2);
    test::typeInto(test::control<QLineEdit>(f, "DBEdDescricao"), "A VISTA");
    for (const char* recusado : {"0", "49", ""}) {
        // Emptied on each pass, so that a count of 1 means this save raised exactly one message
        // and not one left from the pass before.
        boxes_->clear();
        test::typeInto(test::control<QLineEdit>(f, "DBEdQtdParcelas"), recusado);
        f.BtnGravarClick();
        ASSERT_EQ(boxes_->count(), 1) << recusado;
        EXPECT_EQ(boxes_->last().caption, "KvMarlo");
        EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
        EXPECT_EQ(boxes_->last().text, "Informe o Número de Parcelas Válido.");
        EXPECT_EQ(f.QuFoPagto->state(), State::Insert);
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FORMAPAGTO"), 0);
    test::typeInto(test::control<QLineEdit>(f, "DBEdQtdParcelas"), "48");
    f.BtnGravarClick();
    // FO_REGISTRO is the row's key and was never typed; a value above 0 shows that the save
    // assigned one.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FORMAPAGTO WHERE FO_QTDPARCELAS = 48 AND FO_REGISTRO > 0"), 1);
    EXPECT_EQ(scalar("SELECT FO_RECSABADO FROM FORMAPAGTO").toString(), "1 - Permanece");
    EXPECT_TRUE(f.QuFoPagto->isEmpty());  // no record after the save

    // The next term is proposed the next number; the same code is refused.
    f.TBtnIncluirClick();
    EXPECT_EQ(test::control<QLineEdit>(f, "DBEdCodigo")->text(), "1");
    // Puts back the code of the first term over the proposed "1", which makes the clash.
    test::typeInto(test::control<QLineEdit>(f, "DBEdCodigo"), "0");
    test::typeInto(test::control<QLineEdit>(f, "DBEdQtdParcelas"), "2");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().caption, "Supervisor");
    EXPECT_EQ(boxes_->last().text, "Código já cadastrado.");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FORMAPAGTO"), 1);
}

// The NF-e payment kind is chosen among the layout's kinds, shown with their
// descriptions, and stored as its code.
TEST_F(RegistryFormsTest, PaymentTermNfePaymentKind)
{
    auto& f = abrir<TfrmCadFormaPagto>();
    auto* tipo = test::control<QComboBox>(f, "DBCoBoTipoPagamentoNfe");
    // The list is counted and its two ends are read, so a kind added to or taken from the list has
    // to be followed here.
    ASSERT_EQ(tipo->count(), 17);  // blank and the 16 kinds
    EXPECT_EQ(tipo->itemText(0), "");
    EXPECT_EQ(tipo->itemText(1), "01 - Dinheiro");
    EXPECT_EQ(tipo->itemText(tipo->count() - 1), "99 - Outros");
    f.TBtnIncluirClick();
    EXPECT_EQ(tipo->currentIndex(), 0);
    test::typeInto(test::control<QLineEdit>(f, "DBEdDescricao"), "BOLETO 30");
    test::typeInto(test::control<QLineEdit>(f, "DBEdQtdParcelas"), "1");
    const int boleto = tipo->findText(QString::fromUtf8("15 - Boleto Bancário"));
    ASSERT_GT(boleto, 0);
    tipo->setCurrentIndex(boleto);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user. The
    // test emits it so that the form's handler runs as it would on a click.
    emit tipo->activated(boleto);
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT FO_NFE_TPAG FROM FORMAPAGTO").toString(), "15");

    // Shown again on the stored term, and changed to blank.
    const int chave = scalar("SELECT FO_REGISTRO FROM FORMAPAGTO").toInt();
    f.LocalizarRegistro(chave);
    EXPECT_EQ(tipo->currentText(), QString::fromUtf8("15 - Boleto Bancário"));
    test::takeShot(f, QStringLiteral("forma-pagamento-tipo-nfe"));  // with KV_SHOTS, for a look
    f.TBtnEditarClick();
    tipo->setCurrentIndex(0);
    emit tipo->activated(0);
    f.BtnGravarClick();
    // coalesce lets the blank be stored either as null or as an empty string.
    EXPECT_EQ(scalar("SELECT coalesce(FO_NFE_TPAG, '') FROM FORMAPAGTO").toString(), "");
}

// Calls the rule directly, with no form. The stored row has key 7 and code 'AB1', and the cases
// vary the code and the key of the record being saved.
TEST_F(RegistryFormsTest, PaymentTermCodeInUseIgnoresCaseAndTheRowItself)
{
    exec("INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO) VALUES (7, 'AB1', 'TRINTA')");
    const QSqlDatabase db = db::connection();
    struct Caso {
        const char* codigo;
        // Key of the record being saved, or an invalid QVariant when it has none yet.
        QVariant registro;
        bool emUso;
    };
    // "ab1" without a key meets row 7 despite its case, and so does "AB1" from key 8. From key 7
    // the only match is the record itself, so the code is free. The last code must be compared as
    // plain text: read as SQL, its OR 1=1 would match row 7 and report it in use.
    for (const Caso& c : {Caso{"ab1", QVariant(), true}, Caso{"AB1", 8, true}, Caso{"AB1", 7, false},
                          Caso{"AB2", QVariant(), false}, Caso{"' OR 1=1 --", QVariant(), false}})
        EXPECT_EQ(PaymentTermRules::codigoEmUso(db, c.codigo, c.registro), c.emUso) << c.codigo;
}

// The alternate intervals need an instalment count first, and that count decides how many interval
// fields are open. Raising the count opens more fields, but lowering it does not close them.
TEST_F(RegistryFormsTest, PaymentTermAlternateIntervals)
{
    auto& f = abrir<TfrmCadFormaPagto>();
    f.TBtnIncluirClick();
    test::control<QCheckBox>(f, "DBCkIntervalosAlternados")->click();  // empty count while inserting
    // The click is undone in both places: the box is unticked again and the dataset holds "N".
    EXPECT_FALSE(test::control<QCheckBox>(f, "DBCkIntervalosAlternados")->isChecked());
    EXPECT_EQ(f.QuFoPagto->value("FO_INTERVALOSALTERNADOS").toString(), "N");
    EXPECT_EQ(boxes_->last().text, "Favor informar o número de parcelas.");

    test::typeInto(test::control<QLineEdit>(f, "DBEdQtdParcelas"), "3");
    test::control<QCheckBox>(f, "DBCkIntervalosAlternados")->click();
    // With a count of 3, the third field is open and the fourth is not.
    EXPECT_TRUE(test::control<QLineEdit>(f, "DBEdParcela03")->isEnabled());
    EXPECT_FALSE(test::control<QLineEdit>(f, "DBEdParcela04")->isEnabled());
    // "12" typed after a "1" (clearing the count first would uncheck the
    // box, as above).
    QLineEdit* quantidade = test::control<QLineEdit>(f, "DBEdQtdParcelas");
    quantidade->setText("1");
    // Puts the cursor after the "1", so that the key sent next makes "12" and not "21".
    quantidade->end(false);
    QKeyEvent dois(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
    QApplication::sendEvent(quantidade, &dois);
    EXPECT_EQ(quantidade->text(), "12");
    EXPECT_TRUE(test::control<QLineEdit>(f, "DBEdParcela10")->isEnabled());
    // Takes the count from 12 back to 1, which would leave field 10 out of range if the form
    // closed fields again.
    QKeyEvent apaga(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(quantidade, &apaga);
    EXPECT_TRUE(test::control<QLineEdit>(f, "DBEdParcela10")->isEnabled());  // never disabled again
}

// Follows two carriers through one window. The first, in state EX, has its state registration
// judged by the form: "123" is refused and "ISENTO" passes. The second, in SP, depends on the
// outside verifier.
TEST_F(RegistryFormsTest, CarrierCnpjAndStateRegistration)
{
    auto& f = abrir<TfrmCadTransportadora>();
    f.TBtnIncluirClick();
    EXPECT_EQ(test::control<QLineEdit>(f, "DBEdCodigo")->text(), "1");
    EXPECT_TRUE(test::control<QRadioButton>(f, "RbCnpj")->isChecked());
    test::typeInto(test::control<QLineEdit>(f, "DBEdNome"), "RAPIDO");
    // These 14 digits carry correct check digits, so no question about the CNPJ comes up.
    test::typeInto(test::control<QLineEdit>(f, "DBEdCnpj"), "11222333000181");
    test::control<QComboBox>(f, "DBCoBoEstado")->setEditText("EX");
    test::typeInto(test::control<QLineEdit>(f, "DBEdInscEst"), "123");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    EXPECT_EQ(boxes_->last().text, "Inscrição Estadual inválida");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TRANSPORTADORA"), 0);

    test::typeInto(test::control<QLineEdit>(f, "DBEdInscEst"), "ISENTO");
    f.BtnGravarClick();
    // The column holds 15 characters: the 14 digits typed with a zero in front.
    EXPECT_EQ(scalar("SELECT TR_CNPJ FROM TRANSPORTADORA WHERE TR_CODIGO = 1").toString(), "011222333000181");
    // Ready for the next carrier with the next code.
    EXPECT_EQ(f.QuTransp->state(), State::Insert);
    // This form goes straight into a new insert after saving, so the second carrier below needs no
    // click on the insert button.
    EXPECT_EQ(test::control<QLineEdit>(f, "DBEdCodigo")->text(), "2");

    // A state inside the country goes to the verifier, absent here: one
    // message, and the save goes on.
    boxes_->clear();
    test::typeInto(test::control<QLineEdit>(f, "DBEdNome"), "LENTO");
    test::control<QComboBox>(f, "DBCoBoEstado")->setEditText("SP");
    test::typeInto(test::control<QLineEdit>(f, "DBEdInscEst"), "110.042.490.114");
    f.BtnGravarClick();
    // Exactly one box: the missing verifier is reported once and nothing else is asked.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Arquivo de Inscrição Estadual não encontrado.\rContate o suporte.");
    EXPECT_EQ(scalar("SELECT TR_INSCEST FROM TRANSPORTADORA WHERE TR_CODIGO = 2").toString(),
              "110.042.490.114");
}

// An invalid CNPJ is saved only after a Yes to the question; a No stops the save.
TEST_F(RegistryFormsTest, CarrierInvalidCnpjIsSavedOnlyAfterYes)
{
    auto& f = abrir<TfrmCadTransportadora>();
    f.TBtnIncluirClick();
    test::typeInto(test::control<QLineEdit>(f, "DBEdNome"), "RAPIDO");
    // The valid number of the previous test with its last digit changed from 1 to 2, so the check
    // digit no longer fits.
    test::typeInto(test::control<QLineEdit>(f, "DBEdCnpj"), "11222333000182");
    test::control<QComboBox>(f, "DBCoBoEstado")->setEditText("EX");
    test::typeInto(test::control<QLineEdit>(f, "DBEdInscEst"), "ISENTO");
    // Sets the answer to the coming question. It has to be given before the save, because the box
    // is answered while BtnGravarClick is still running.
    boxes_->reply(MessageButton::No);
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "CNPJ inválido. Deseja Continuar ?.");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TRANSPORTADORA"), 0);
    // The No leaves the record in Insert with its fields filled, so the second save needs only
    // another answer.
    EXPECT_EQ(f.QuTransp->state(), State::Insert);

    boxes_->reply(MessageButton::Yes);
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT TR_CNPJ FROM TRANSPORTADORA WHERE TR_CODIGO = 1").toString(), "011222333000182");
}

// Groups are read and stored under EM_PRODUTOCOD, '0002', although the current company is '0001'.
// The row inserted first already uses code 1 there, which is why 2 is proposed.
TEST_F(RegistryFormsTest, ProductGroupsOfTheProductRegistryCompany)
{
    exec("INSERT INTO GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) VALUES (90, '0002', 1, "
         "'UM')");
    auto& f = abrir<TfrmCadGrupoProdutos>();
    f.TBtnIncluirClick();
    EXPECT_EQ(f.DBEdCodigo->text(), "2");
    // Code and description are now both empty, so the message shown tells which of them is checked
    // first.
    test::typeInto(f.DBEdCodigo, "");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().caption, "AVISO");
    EXPECT_EQ(boxes_->last().text, "A Descrição do Grupo deve ser informada!!!");  // before the code

    test::typeInto(f.DBEdDescricao, "OUTRO");
    test::typeInto(f.DBEdCodigo, "1");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Código já cadastrado.");
    EXPECT_EQ(f.DBEdCodigo->text(), "2");  // the next free code proposed
    EXPECT_EQ(f.QuGrupoProduto->state(), State::Insert);
    // Saved again with nothing retyped: the code put in by the refusal is good as it stands.
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT CECODEMP FROM GRUPOPRODUTO WHERE GR_CODIGO = 2").toString(), "0002");
    EXPECT_GT(scalar("SELECT GR_REGISTRO FROM GRUPOPRODUTO WHERE GR_CODIGO = 2").toInt(), 0);

    // Another company sharing the registry sees the same groups.
    f.LocalizarRegistro(1);
    // The record was located by its group code, 1, and not by its key, 90.
    EXPECT_EQ(f.DBEdDescricao->text(), "UM");
}

// Numbers run on from the highest use seen here, 1 then 2, but only as a proposal. The rights come
// from the form's own load for the current user, not from those abrir granted.
TEST_F(RegistryFormsTest, StockOperationsNumberedAndGatedByTheFormsOwnRights)
{
    // Numbered from an empty registry (a fresh database brings the opening-balance operation, 301).
    exec("DELETE FROM OPESTOQUE");
    auto& f = abrir<TfrmCadOpEstoque>();
    // Loads the rights again and so replaces the full set given by abrir.
    f.FormActivate();  // user 0 holds no rights on the form
    EXPECT_FALSE(botao(f, "TBtnIncluir")->isEnabled());
    // Changing the user does nothing to an open form by itself; the next FormActivate picks it up.
    users::configModulos().Usuario = users::kSuperUsuario;
    f.FormActivate();
    EXPECT_TRUE(botao(f, "TBtnIncluir")->isEnabled());

    for (const char* descricao : {"ENTRADA", "SAIDA"}) {
        f.TBtnIncluirClick();
        test::typeInto(f.DBEdDescricao, descricao);
        f.BtnGravarClick();
    }
    EXPECT_EQ(scalar("SELECT OS_CODIGO FROM OPESTOQUE WHERE OS_DESCRICAO = 'ENTRADA'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT OS_CODIGO FROM OPESTOQUE WHERE OS_DESCRICAO = 'SAIDA'").toInt(), 2);
    f.TBtnIncluirClick();
    // Types over the proposed code with one already in use. No message follows and the table ends
    // with two rows of code 2.
    test::typeInto(f.DBEdit_Codigo, "2");
    f.BtnGravarClick();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM OPESTOQUE WHERE OS_CODIGO = 2"), 2);  // the form allows it
    EXPECT_TRUE(f.QuOPestoque->isEmpty());
}

TEST_F(RegistryFormsTest, StampWithOnlyATitle)
{
    auto& f = abrir<TfrmCadCarimbos>();
    f.TBtnIncluirClick();
    test::typeInto(test::control<QLineEdit>(f, "DBEdTitulo"), "PADRAO");
    f.BtnGravarClick();
    // The empty lines must be stored as null. An empty string would fail IS NULL and make the
    // count 0.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CARIMBOSNF WHERE CR_TITULO = 'PADRAO' AND CR_LINHA1 IS NULL "
                     "AND CR_LINHA5 IS NULL AND CR_REGISTRO > 0"),
              1);
}

// The form shows the numbered OBS columns as one text and splits it again on save. The limits come
// from the CODIGOS row of the current company, here 3 lines of 40 columns.
TEST_F(RegistryFormsTest, StandardNoteLinesAndLimits)
{
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_LIMITE_LINHAS_OBS_PADRAO, "
         "CO_LIMITE_COLUNAS_OBS_PADRAO) "
         "VALUES (1, '0001', 3, 40)");
    exec("INSERT INTO OBSERVACAO_PADRAO (OBS_REGISTRO, OBS_TITULO, OBS1, OBS2, OBS3) "
         "VALUES (5, 'NOTA', 'PRIMEIRA', '', 'TERCEIRA')");
    auto& f = abrir<TFrmCadOBSPadrao>();
    EXPECT_EQ(f.limites().linhas, 3);
    f.LocalizarRegistro(5);
    // The empty OBS2 is left out of the text, so three columns show as two lines.
    EXPECT_EQ(f.MeObservacao->toPlainText(), "PRIMEIRA\nTERCEIRA");
    f.TBtnEditarClick();
    f.BtnGravarClick();
    // Saving without a change still rewrites the columns from the text: "TERCEIRA" moves up from
    // OBS3 to OBS2, and OBS3 is emptied so that the line is not stored twice.
    EXPECT_EQ(scalar("SELECT OBS2 FROM OBSERVACAO_PADRAO WHERE OBS_REGISTRO = 5").toString(), "TERCEIRA");
    EXPECT_TRUE(scalar("SELECT OBS3 FROM OBSERVACAO_PADRAO WHERE OBS_REGISTRO = 5").toString().isEmpty());

    // A fourth line is refused on save; a note without a title too.
    f.TBtnIncluirClick();
    // Four lines against the limit of 3. The title is filled in below, so the line limit is the
    // only reason to refuse.
    f.MeObservacao->setPlainText("a\nb\nc\nd");
    test::typeInto(f.DBEdTitulo, "X");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Limite de Linhas Permitida Execedeu.");
    f.MeObservacao->setPlainText("a");
    test::typeInto(f.DBEdTitulo, "");
    boxes_->clear();
    f.BtnGravarClick();
    // The missing title is reported first and the general failure follows, so the order of the two
    // boxes matters as well as their number.
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->shown().at(0).text, "Favor Preencher o Titulo");
    EXPECT_EQ(boxes_->shown().at(1).text, "Não foi possível Gravar este registro no momento.");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM OBSERVACAO_PADRAO"), 1);
    EXPECT_EQ(f.MeObservacao->toPlainText(), "a");  // kept for a retry
}

// Forms are created by class name from a table that installRegistryForms fills, so it has to run
// first. A name that is not in the table gives null.
TEST_F(RegistryFormsTest, RegisteredFormsOpenByClassName)
{
    installRegistryForms();
    for (const char* classe : {"TfrmCadFormaPagto", "TFrmCadCodMun", "TfrmCadOpEstoque"}) {
        std::unique_ptr<QWidget> form(ui::RegisterForms::create(classe));
        ASSERT_NE(form, nullptr) << classe;
        // The object name is the class name without its leading T, as in "frmCadFormaPagto". The
        // tests below find opened windows by that name.
        EXPECT_EQ(form->objectName(), QString(classe).mid(1));
    }
    EXPECT_EQ(ui::RegisterForms::create("TfrmBaixaCliente"), nullptr);
}

// "Cadastro" in a preset's search opens the registered registry form and
// positions it on the search list's current row.
TEST_F(RegistryFormsTest, CadastroOpensTheRegisteredFormOnTheListsRow)
{
    installRegistryForms();
    exec("INSERT INTO ATIVIDADE (AT_CODIGO, AT_DESCRICAO) VALUES ('0001', 'UM')");
    exec("INSERT INTO ATIVIDADE (AT_CODIGO, AT_DESCRICAO) VALUES ('0002', 'DOIS')");
    exec("INSERT INTO TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) VALUES (1, 5, 'LEVA')");
    exec("INSERT INTO TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) VALUES (2, 6, 'TRAZ')");
    exec("INSERT INTO CARIMBOSNF (CR_REGISTRO, CR_TITULO) VALUES (3, 'A')");
    exec("INSERT INTO CARIMBOSNF (CR_REGISTRO, CR_TITULO) VALUES (4, 'B')");
    // One search to try: the object name of the form it should open, the call that runs it, the
    // key column, and the value of the row to select.
    struct Case {
        const char* form;
        std::function<void(const QString&)> search;
        const char* key;
        QVariant row;
    };
    // The searches return their choice through these two. The dialog is rejected each time, so the
    // test does not look at them.
    QString c, r;
    const Case cases[] = {
        {"frmCadAtividade", [&](const QString& f) { ui::PesquisaAtividade(f, c, r); }, "AT_CODIGO", "0002"},
        {"frmCadTransportadora", [&](const QString& f) { ui::PesquisaTransportadora(f, c, r); }, "TR_CODIGO",
         6},
        {"frmCadCarimbos", [&](const QString& f) { ui::PesquisaCarimbo(f, c, r); }, "CR_REGISTRO", 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.form);
        QVariant shown;
        // The driver runs in place of the dialog's modal loop, and the number it returns is the
        // dialog's result. All of it therefore happens inside the k.search call below.
        ModalRunner::setDriver([&](QDialog& dialog) {
            auto& search = static_cast<ui::TfgpPesqQ&>(dialog);
            search.show();
            search.SpBtPesquisaClick();
            // Picks the second of the two rows, so a form that merely opened on its first record
            // would be caught.
            EXPECT_TRUE(search.query()->locate(k.key, k.row));
            search.btnCadastroClick();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == k.form)
                    if (auto* reg = qobject_cast<ui::TKvRegistryForm*>(w)) {
                        // Copied while the form is still on that record. If the form never opens
                        // or has no record, shown stays invalid and the comparison after the
                        // search fails.
                        if (reg->dataSet() && reg->dataSet()->isOpen() && !reg->dataSet()->isEmpty())
                            shown = reg->dataSet()->value(k.key);
                        // The search opened this window and the fixture takes it over, so that
                        // TearDown destroys it before the database goes.
                        forms_.emplace_back(w);
                    }
            return int(QDialog::Rejected);
        });
        k.search(k.form);
        EXPECT_EQ(shown.toString(), k.row.toString());
    }
    // The driver holds references to this test's variables. Left in place, it would run on dead
    // ones at the next modal dialog.
    ModalRunner::setDriver({});
}

// The payment terms are positioned on the FO_REGISTRO of the list's row, or
// on 0 (no record) when the search's list has no such column.
TEST_F(RegistryFormsTest, CadastroPositionsThePaymentTermsOnTheListsFoRegistroOrZero)
{
    installRegistryForms();
    exec("INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO) VALUES (7, '30', 'TRINTA')");
    exec("INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO) VALUES (8, '60', 'SESSENTA')");
    // Both lists are positioned on the row with code '60', whose key is 8. The first list can hand
    // that key on; the second lacks the column.
    const struct {
        const char* sql;
        QVariant shown;  // FO_REGISTRO of the record shown; invalid: none
    } cases[] = {
        {"select FO_REGISTRO, FO_CODIGO, FO_DESCRICAO from FORMAPAGTO", 8},
        {"select FO_CODIGO, FO_DESCRICAO from FORMAPAGTO", QVariant()},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.sql);
        QVariant shown;
        // Tells a form opened without a record from one that never opened. Both leave shown
        // invalid, and the second case would pass wrongly without this flag.
        bool opened = false;
        ModalRunner::setDriver([&](QDialog& dialog) {
            auto& search = static_cast<ui::TfgpPesqQ&>(dialog);
            search.show();
            EXPECT_TRUE(search.query()->locate("FO_CODIGO", "60"));
            search.btnCadastroClick();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "frmCadFormaPagto")
                    if (auto* reg = qobject_cast<ui::TKvRegistryForm*>(w)) {
                        opened = true;
                        if (reg->dataSet()->isOpen() && !reg->dataSet()->isEmpty())
                            shown = reg->dataSet()->value("FO_REGISTRO");
                        // The form is still owned by forms_ from the first case, and adding the
                        // same pointer again would delete it twice.
                        if (std::none_of(forms_.begin(), forms_.end(),
                                         [w](const auto& f) { return f.get() == w; }))
                            forms_.emplace_back(w);  // the second search reuses the open form
                    }
            return int(QDialog::Rejected);
        });
        db::DataSet lista;
        QString chave, empresa;
        // Runs the driver above before it returns. The statement comes from the case, which is how
        // the list with no FO_REGISTRO is produced.
        ui::TfgpPesqQ::PesquisarSQL(&lista, QString(), "FORMAPAGTO", "FO_CODIGO", "Formas", k.sql,
                                    "frmCadFormaPagto", chave, empresa, 0);
        EXPECT_TRUE(opened);
        // -1 stands for no record on both sides and cannot be confused with the keys 7 and 8.
        EXPECT_EQ(shown.isValid() ? shown.toInt() : -1, k.shown.isValid() ? k.shown.toInt() : -1);
    }
    ModalRunner::setDriver({});
}

// Two companies point to one configuration row through EMPRESAS.CO_REGISTRO. The row itself
// carries '0009', so looking it up by the company's own code would find nothing.
TEST_F(RegistryFormsTest, SharedSettingsFromTheCompanysConfigurationRow)
{
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_VENDASPRODUTO, CO_MAXLOG) VALUES (7, '0009', '5', "
         "300)");
    exec("INSERT INTO EMPRESAS (CECODEMP, CO_REGISTRO) VALUES ('0001', 7)");
    exec("INSERT INTO EMPRESAS (CECODEMP, CO_REGISTRO) VALUES ('0002', 7)");
    for (const char* empresa : {"0001", "0002"}) {
        ConfiguracaoEmpresa c;
        ConfigurationRecord::atualizarCompartilhada(c, ConfigurationRecord::linhaDaEmpresa(empresa, db()));
        // The stored '5' selects the product column used as the sales code, here "Pr_Barras".
        EXPECT_EQ(c.campoCodigoVendas, "Pr_Barras") << empresa;
        EXPECT_EQ(c.maxLog, 300) << empresa;
    }
    // '0003' has no row in EMPRESAS, so there is no link to follow and the result is empty.
    EXPECT_TRUE(ConfigurationRecord::linhaDaEmpresa("0003", db()).isEmpty());
}

// Compares the column catalogue in the code with the real table, so a column named in one and
// missing from the other is found here and not at the first read.
TEST_F(RegistryFormsTest, EveryCatalogueColumnIsInTheTable)
{
    // The names come from Firebird's system table, which pads them with blanks, hence the TRIM.
    // They are compared as stored, so a catalogue name in another case would count 0.
    for (const auto& c : ConfigurationRecord::colunas())
        EXPECT_EQ(
            contar(QString("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CODIGOS' "
                           "AND TRIM(RDB$FIELD_NAME) = '%1'")
                       .arg(c.nome)),
            1)
            << c.nome;
}

}  // namespace
}  // namespace kv::registries
