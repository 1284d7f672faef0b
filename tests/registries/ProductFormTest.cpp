/*
 * Drives the product form through its widgets, found by object name, and checks what reaches the
 * dataset, the message boxes and the database. The fixture fills the company configuration and the
 * tax tables, a test adds its products with produto(), and abrir() then builds and shows the form.
 * Typed text, clicks and emitted signals act as the user, while ModalRunner's driver answers
 * dialogs that would block. The configuration and the driver outlive a test, so tear-down puts
 * both back.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "registries/forms/TfmGradeItens.h"
#include "registries/forms/TfrmCadProdutos.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace kv::registries {
namespace {

// The selected company 0001 keeps its products under 0009; purchases code
// kind 3 (PR_CHAVE02).
class ProductFormTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_PRODUTOCOD = QStringLiteral("0009");
        c.tipoCodigoCompras = QStringLiteral("3");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (1, '000', "
             "'Tributada', 'N')");
        // 010 is the one row with substitution 'S', which the tests use to make a CEST code
        // required and its edit enabled.
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (2, '010', "
             "'Com ST', 'S')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (3, '004', "
             "'Quatro', 'N')");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (1, '050', 'Saida')");
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_NFSAIDACOL, CO_NFSAIDAITENS) values (1, '0001', "
             "60, 20)");
    }
    // The form goes first, while the database and configuration it works with still stand. The
    // driver is cleared because a test's lambda refers to local variables that no longer exist
    // here.
    void TearDown() override
    {
        form_.reset();
        ModalRunner::setDriver({});
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    TfrmCadProdutos& abrir()
    {
        form_ = std::make_unique<TfrmCadProdutos>();
        // form_ owns the window; if it deleted itself on close, the unique_ptr would free it a
        // second time.
        form_->setAttribute(Qt::WA_DeleteOnClose, false);
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form_->setDireitos(r);
        return *form_;
    }
    // Adds a product of registry company 0009. The number replaces both %1, so key 2 is described
    // as P2; the two strings then fill %2 and %3 in a single call.
    void produto(int registro, const char* codigo, const char* chave2 = "")
    {
        exec(QStringLiteral(
                 "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE02, PR_DESCRICAO, PR_TIPO, "
                 "PR_UNDVENDA, PR_UNDCOMPRA, RTC_CODIGO, RTI_CODIGO) values (%1, '0009', '%2', '%3', 'P%1', "
                 "'P', 'UN', 'UN', '000', '050')")
                 .arg(registro)
                 .arg(QString::fromLatin1(codigo), QString::fromLatin1(chave2)));
    }
    template <typename T> T* c(const char* nome) { return test::control<T>(*form_, nome); }
    std::unique_ptr<TfrmCadProdutos> form_;
};

TEST_F(ProductFormTest, OpensOnTheFirstProductAndRefusesEditWhenThereIsNone)
{
    abrir();
    c<QToolButton>("TBtnEditar")->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não há registros para editar."));
    form_.reset();
    // Key 7 goes in before key 5, so opening on 5 shows that the list does not follow insertion.
    // Product 3 belongs to the selected company 0001, not to its registry, and is not counted.
    produto(7, "000002");
    produto(5, "000001");
    exec(
        "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO) values (3, '0001', '000009', 'P')");
    abrir();
    EXPECT_EQ(form_->QuProdutos->value("PR_REGISTRO").toInt(), 5);
    EXPECT_EQ(form_->QuProdutos->recordCount(), 2);
    EXPECT_FALSE(c<QWidget>("tsPedidos")->isEnabled() && c<QWidget>("tsCompras")->isEnabled());
}

// The suggestion follows the existing 000057 as 58, without leading zeros. Leaving the edit is
// what pads a typed code to six places and works out its digit.
TEST_F(ProductFormTest, NewProductCodeIsPaddedWithItsDigitAndATakenCodeGetsTheNext)
{
    produto(1, "000057");
    abrir();
    c<QToolButton>("TBtnIncluir")->click();
    ASSERT_EQ(form_->QuProdutos->state(), db::DataSet::State::Insert);
    EXPECT_EQ(form_->QuProdutos->value("PR_CODIGO").toString(), QStringLiteral("58"));
    auto* codigo = c<QLineEdit>("DBEDCodPed");
    // 57 becomes 000057, which product 1 already holds, so the suggestion 58 comes back in its
    // place.
    test::typeInto(codigo, "57");
    emit codigo->editingFinished();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Código já cadastrado."));
    EXPECT_EQ(form_->QuProdutos->value("PR_CODIGO").toString(), QStringLiteral("58"));
    test::typeInto(codigo, "60");
    emit codigo->editingFinished();
    EXPECT_EQ(form_->QuProdutos->value("PR_CODIGO").toString(), QStringLiteral("000060"));
    EXPECT_EQ(form_->QuProdutos->value("PR_DIGITO").toString(), QStringLiteral("8"));  // 6 x 5 mod 11
}

// The save stops at the first check that fails: sale unit, purchase unit, then the CEST that
// situation 010 requires. A refused save leaves the record in Insert with its values, so the test
// can mend one field at a time and save again.
TEST_F(ProductFormTest, SaveChecksSelectTheirTabAndASavedProductStaysShown)
{
    abrir();
    c<QToolButton>("TBtnIncluir")->click();
    test::typeInto(c<QLineEdit>("DBEdPR_DESCRICAO"), "PORCA");
    test::typeInto(c<QLineEdit>("edtUndVenda"), "");
    form_->QuProdutos->setValue("PR_UNDVENDA", QString());
    c<QPushButton>("BtnGravar")->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Informe uma Unidade de Venda."));
    EXPECT_EQ(c<QTabWidget>("PaCoPadrao")->currentWidget()->objectName(), QStringLiteral("tsPedidos"));
    form_->QuProdutos->setValue("PR_UNDVENDA", "UN");
    form_->QuProdutos->setValue("PR_UNDCOMPRA", QString());
    c<QPushButton>("BtnGravar")->click();
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Informe uma Unidade de Compra."));
    EXPECT_EQ(c<QTabWidget>("PaCoPadrao")->currentWidget()->objectName(), QStringLiteral("tsCompras"));
    form_->QuProdutos->setValue("PR_UNDCOMPRA", "CX");
    form_->QuProdutos->setValue("RTC_CODIGO", "010");
    form_->QuProdutos->setValue("RTI_CODIGO", "050");
    c<QPushButton>("BtnGravar")->click();
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Produto com Situação Tributária precisa de um código CEST Válido!!! "));
    EXPECT_EQ(form_->QuProdutos->state(), db::DataSet::State::Insert);
    form_->QuProdutos->setValue("RTC_CODIGO", "000");
    c<QPlainTextEdit>("MeObs")->setPlainText("LINHA A\nLINHA B");
    const int caixas = boxes_->count();
    c<QPushButton>("BtnGravar")->click();
    EXPECT_EQ(boxes_->count(), caixas);
    EXPECT_EQ(form_->QuProdutos->state(), db::DataSet::State::Browse);
    EXPECT_EQ(form_->QuProdutos->value("PR_DESCRICAO").toString(), QStringLiteral("PORCA"));
    EXPECT_EQ(scalar("select count(*) from PRDDESCRICAO").toInt(), 2);
    // Reads as 0009, P, 1 and 050: the product goes under the registry company, with the key of
    // ICMS row 000 but the code, not the key, of the IPI row.
    EXPECT_EQ(scalar("select CECODEMP || PR_TIPO || ICM_REGISTRO || IPI_REGISTRO from PRODUTOS").toString(),
              QStringLiteral("0009P1050"));
}

// Code kind 3 finds products by PR_CHAVE02, so K2 brings P2. Numbers come from the row count, not
// from the highest number: with items 1 and 2, deleting the first leaves one row, and the next
// item is 2 again.
TEST_F(ProductFormTest, GridItemNumberIsRowCountPlusOneAndItemsSaveWithTheProduct)
{
    produto(1, "000001", "K1");
    produto(2, "000002", "K2");
    abrir();
    form_->LocalizarRegistro(1);
    c<QToolButton>("TBtnEditar")->click();
    ASSERT_TRUE(form_->QuProdutos->isEditing());
    QStringList codigos{"K2", "K1", "000002"};
    QStringList rotulos;
    // Stands for the user in the item dialog. Each opening takes one code from the list, so it
    // must hold one for each click that follows.
    ModalRunner::setDriver([&](QDialog& d) {
        auto& g = static_cast<TfmGradeItens&>(d);
        g.FormActivate();
        test::typeInto(g.EdCodigo, codigos.takeFirst());
        emit g.EdCodigo->editingFinished();
        rotulos << g.lbDescricao->text();
        g.EdQuantidade->setText("3");
        g.BtnGravarClick();
        return d.result();
    });
    c<QToolButton>("pfGradeIncluir")->click();
    c<QToolButton>("pfGradeIncluir")->click();
    EXPECT_EQ(rotulos, (QStringList{"P2", "P1"}));
    // Typing the plain code finds nothing under code kind 3.
    c<QToolButton>("pfGradeIncluir")->click();
    ASSERT_GE(boxes_->count(), 2);
    EXPECT_EQ(boxes_->shown().at(boxes_->count() - 2).text, QStringLiteral("Produto não localizado."));
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Dados inválidos."));
    // The refused item still counts as a third row, so it is cancelled before the two good ones
    // are worked on.
    EXPECT_EQ(form_->quProdutoGrade->recordCount(), 3);
    form_->quProdutoGrade->cancel();
    form_->quProdutoGrade->setRecNo(1);
    boxes_->reply(MessageButton::Yes);
    c<QToolButton>("pfGradeExcluir")->click();
    codigos = {"K2"};
    c<QToolButton>("pfGradeIncluir")->click();
    EXPECT_EQ(form_->quProdutoGrade->value("GR_NUMERO").toInt(), 2);
    c<QPushButton>("BtnGravar")->click();
    // By key order, K1 keeps number 2 with product 1, and the new K2 has number 2 with product 2.
    EXPECT_EQ(scalar("select list(GR_NUMERO || ':' || GR_PRODUTO) from (select GR_NUMERO, GR_PRODUTO from "
                     "PRODUTO_GRADE where PR_REGISTRO = 1 order by GR_REGISTRO)")
                  .toString(),
              QStringLiteral("2:1,2:2"));
}

// The description row refers to product 1. A single box means the refusal comes before any
// question, so no answer is prepared.
TEST_F(ProductFormTest, ReferencedProductIsNotDeleted)
{
    produto(1, "000001");
    exec("insert into PRDDESCRICAO (PR_REGISTRO, PD_DESCRICAO) values (1, 'X')");
    abrir();
    c<QToolButton>("TBtnExcluir")->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8(
                  "Não foi possível Excluir este registro no momento por motivo de Integridade Relacional."));
    EXPECT_EQ(scalar("select count(*) from PRODUTOS").toInt(), 1);
}

// With printing on, the configured 60 columns and 20 lines apply; the length 1240 is 20 x 62, two
// more per line than the columns. With printing off, 90 columns and 1000 lines apply.
TEST_F(ProductFormTest, TechnicalDescriptionLimitsFollowThePrintOption)
{
    produto(1, "000001");
    abrir();
    c<QToolButton>("TBtnEditar")->click();
    auto* imprime = c<QCheckBox>("dbchImpDescTec");
    imprime->setChecked(true);
    EXPECT_EQ(form_->limites().tamanhoMaximo(), 1240);
    EXPECT_EQ(c<QLabel>("sbPainel1")->text(), QString::fromUtf8("Máximo de linhas: 20"));
    imprime->setChecked(false);
    EXPECT_EQ(form_->limites().colunas, 90);
    EXPECT_EQ(form_->limites().linhas, 1000);
}

// Both edits pad to three places but differ on a code that is no number: the purchase edit turns
// A1 into 000, the sale edit stores 0A1 and reports it as not found.
TEST_F(ProductFormTest, PurchaseIcmsLookupPadsTheTypedCode)
{
    produto(1, "000001");
    abrir();
    c<QToolButton>("TBtnEditar")->click();
    auto* compra = c<QLineEdit>("edtSitIcms");
    auto* venda = c<QLineEdit>("DBEdRTC_CODIGO");
    test::typeInto(compra, "4");
    emit compra->returnPressed();
    EXPECT_EQ(compra->text(), QStringLiteral("004"));
    EXPECT_EQ(c<QLabel>("IcmsDescCompra")->text(), QStringLiteral("Quatro"));
    test::typeInto(compra, "A1");
    emit compra->returnPressed();
    EXPECT_EQ(compra->text(), QStringLiteral("000"));
    test::typeInto(venda, "A1");
    emit venda->returnPressed();
    EXPECT_EQ(form_->QuProdutos->value("RTC_CODIGO").toString(), QStringLiteral("0A1"));
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Código não encontrado!"));
    // 10 becomes 010, with substitution, and enables the CEST edit; 0 becomes 000, without it, and
    // disables it again.
    test::typeInto(venda, "10");
    emit venda->returnPressed();
    EXPECT_TRUE(c<QLineEdit>("edtPR_SAI_CEST")->isEnabled());
    test::typeInto(venda, "0");
    emit venda->returnPressed();
    EXPECT_FALSE(c<QLineEdit>("edtPR_SAI_CEST")->isEnabled());
}

}  // namespace
}  // namespace kv::registries

namespace kv::registries {
namespace {

// A price typed in Brazilian form is stored as the number and shown back in
// that form; what is no number is refused, never stored as 0.
TEST_F(ProductFormTest, PriceTypedInBrazilianFormIsStoredAndShownBack)
{
    produto(1, "000001");
    abrir();
    c<QToolButton>("TBtnEditar")->click();
    auto* preco = c<QLineEdit>("DBEdPR_VLRVENDA");
    test::typeInto(preco, "1.234,56");
    test::leaveEdit(preco);
    EXPECT_EQ(preco->text(), QStringLiteral("1.234,56"));
    c<QPushButton>("BtnGravar")->click();
    EXPECT_EQ(form_->QuProdutos->state(), db::DataSet::State::Browse);
    EXPECT_EQ(scalar("select cast(PR_VLRVENDA as numeric(18,2)) from PRODUTOS where PR_REGISTRO = 1").toString(),
              QStringLiteral("1234.56"));
    EXPECT_EQ(preco->text(), QStringLiteral("1.234,56"));

    c<QToolButton>("TBtnEditar")->click();
    const int caixas = boxes_->count();
    // Two decimal commas make no number. The edit goes back to the stored price and the record
    // stays open for another attempt.
    test::typeInto(preco, "12,3,4");
    test::leaveEdit(preco);
    ASSERT_EQ(boxes_->count(), caixas + 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("'12,3,4' não é um valor numérico válido."));
    EXPECT_EQ(preco->text(), QStringLiteral("1.234,56"));
    // The thousands point may be left out: 1234,5 is stored as 1234.5, which a double holds
    // exactly.
    test::typeInto(preco, "1234,5");
    test::leaveEdit(preco);
    c<QPushButton>("BtnGravar")->click();
    EXPECT_EQ(scalar("select PR_VLRVENDA from PRODUTOS where PR_REGISTRO = 1").toDouble(), 1234.5);
}

// Enter on the tax-situation and CEST edits moves on and runs their look-ups,
// as a real key press, not only the signal.
TEST_F(ProductFormTest, EnterRunsTheIcmsAndCestLookUps)
{
    exec("insert into TAB_CEST (COD_CEST, DES_CEST) values ('0100100', 'Catalisadores')");
    produto(1, "000001");
    abrir();
    c<QToolButton>("TBtnEditar")->click();
    auto* compra = c<QLineEdit>("edtSitIcms");
    test::typeInto(compra, "4");
    test::pressKey(compra, Qt::Key_Return);
    EXPECT_EQ(compra->text(), QStringLiteral("004"));
    EXPECT_EQ(c<QLabel>("IcmsDescCompra")->text(), QStringLiteral("Quatro"));

    auto* venda = c<QLineEdit>("DBEdRTC_CODIGO");
    test::typeInto(venda, "10");
    // This key press must look up 010, since its substitution is what enables the CEST edit used
    // next.
    test::pressKey(venda, Qt::Key_Return);
    auto* cest = c<QLineEdit>("edtPR_SAI_CEST");
    ASSERT_TRUE(cest->isEnabled());
    test::typeInto(cest, "0100100");
    test::pressKey(cest, Qt::Key_Return);
    EXPECT_EQ(c<QLabel>("lblPR_SAI_CEST")->text(), QStringLiteral("Catalisadores"));
    const int caixas = boxes_->count();
    test::typeInto(cest, "9999999");
    // The keypad's Enter is a key of its own in Qt, so it is tried besides Return.
    test::pressKey(cest, Qt::Key_Enter);
    ASSERT_EQ(boxes_->count(), caixas + 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Código CEST não encontrado!!! "));
}

}  // namespace
}  // namespace kv::registries
