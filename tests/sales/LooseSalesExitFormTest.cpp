/*
 * Drives the exit form as a user would, typing into its widgets and pressing its buttons, then
 * compares the widgets with the rows in the database. The fixture stands in for the user's
 * answers: message boxes are collected as text and the instalment dialog is answered from a flag.
 * Each test types the same new exit, whose order number brings a line into the grid, and then
 * saves it, spoils it or moves the focus.
 */
#include "SalesFixture.h"

#include "platform/MessageService.h"
#include "sales/forms/TfrmSaidaAvulsa.h"
#include "support/FormDriving.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kv::sales::test {
namespace {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;

// The exit form offscreen over the sales fixture, with an operation 0006
// that moves stock (operation 3) and integrates, and an order 45 of two
// product lines; the boxes are recorded and the instalment dialog answered
// by the test.
class LooseSalesExitFormTest : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, OD_INTEGRA, OS_REGISTRO) VALUES "
             "(12, '0001', '0006', 'VENDA AVULSA', 'S', 3)");
        exec("INSERT INTO PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_NUMERO, CFCODIGO, OD_REGISTRO, VE_REGISTRO) VALUES "
             "(301, '0001', 45, 1, 12, 21)");
        // One line of 2 x 10, so each time the order is brought into the grid the total grows by
        // 20,00.
        exec("INSERT INTO PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_PRODUTO, IT_DESCRICAO, "
             "IT_UNIDADE, IT_QUANTIDADE, IT_VLRUNITARIO) VALUES (301, 1, 71, '000100', 'PARAFUSO', 'UN', 2, 10)");
        // Each box gets its default button, so no test waits for a user and the texts can be
        // compared afterwards.
        MessageService::setAnswerer([this](const MessageRequest& r) {
            mensagens << r.text;
            return r.defaultButton;
        });
        // The form's proposed plan goes back unchanged. Only the confirmation varies, so a
        // cancelled and a confirmed dialog differ in nothing else.
        form.dialogoParcelas = [this](const InstalmentDialogRequest& r) {
            ++dialogos;
            InstalmentDialogResult escolha;
            escolha.confirmado = confirmar;
            escolha.plano = r.plano;
            return std::optional<InstalmentDialogResult>(escolha);
        };
    }
    void TearDown() override
    {
        // The answerer captures this fixture object, so it has to be removed before the object is
        // destroyed.
        MessageService::setAnswerer({});
        SalesFixture::TearDown();
    }
    // Types a complete new exit. The order goes last and its field is then left, because leaving
    // it is what loads the order's line; setText alone does not count as finished editing in a
    // QLineEdit.
    void novaSaida()
    {
        form.TBtnIncluirClick();
        form.EditDocumento->setText("77");
        form.MaskEditEmissao->setText("10/12/2026");
        form.EditOper->setText("0006");
        form.EditCliente->setText("12");
        form.EditPedido->setText("45");
        kv::test::leaveEdit(form.EditPedido);
    }
    int contar(const char* sql) { return scalar(QString::fromLatin1(sql)).toInt(); }
    // Built together with the fixture object, so before SetUp runs: the form's constructor cannot
    // see the rows inserted there.
    TfrmSaidaAvulsa form;
    QStringList mensagens;
    int dialogos = 0;
    bool confirmar = true;
};

TEST_F(LooseSalesExitFormTest, ACancelledDialogLeavesTheNewExitUnsavedAndWithoutAMessage)
{
    novaSaida();
    EXPECT_EQ(form.DBGridItens->rowCount(), 1);
    EXPECT_EQ(form.LbPedido->text(), "45");
    // Leaving the order field again appends its lines again.
    kv::test::leaveEdit(form.EditPedido);
    EXPECT_EQ(form.DBGridItens->rowCount(), 2);
    EXPECT_EQ(form.LbTotal->text(), "Valor total da saída -----> 40,00");
    // First save: the dialog is opened once and refused. The form must stay in insert mode with
    // nothing stored and no box shown.
    confirmar = false;
    form.BtnGravarClick();
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_TRUE(form.inserindo());
    EXPECT_EQ(contar("select count(*) from SAIDA_AVULSA"), 0);

    // Second save of the same typed exit, now confirmed, which shows that cancelling left the form
    // ready to try again.
    confirmar = true;
    form.BtnGravarClick();
    EXPECT_FALSE(form.editando());
    // Key 1 means that the cancelled attempt used up no number.
    EXPECT_EQ(form.registro(), 1);
    EXPECT_EQ(contar("select count(*) from SAIDA_AVULSA_ITENS where SA_REGISTRO = 1"), 2);
    // One stock movement for each of the two grid lines, even though both are the same product.
    EXPECT_EQ(contar("select count(*) from SALDOESTOQUE where TM_REGISTRO = 2 and SA_REGISTRO = 1"), 2);
    // Compared with the table instead of a fixed number, because the count of titles follows from
    // the plan the form proposed.
    EXPECT_EQ(form.GrTitulos->rowCount(), contar("select count(*) from CLITITULOS where SA_REGISTRO = 1"));
    EXPECT_EQ(form.LbTotalParcelas->text(), "Valor total das parcelas -----> 40,00");
    EXPECT_EQ(form.LbCliente->text(), "ACME LTDA");
    EXPECT_TRUE(form.TBtnEditar->isEnabled());
}

TEST_F(LooseSalesExitFormTest, AFailedSaveKeepsTheTypedExitBeingEdited)
{
    // The trigger refuses only movements with TM_REGISTRO 2, the ones the exit writes, so other
    // stock rows can still be inserted.
    exec("CREATE EXCEPTION E_SEM_ESTOQUE 'sem estoque'");
    exec("CREATE TRIGGER T_SEM_ESTOQUE FOR SALDOESTOQUE BEFORE INSERT AS BEGIN IF (NEW.TM_REGISTRO = 2) THEN "
         "EXCEPTION E_SEM_ESTOQUE; END");
    novaSaida();
    form.BtnGravarClick();
    // Must stop here on failure, since the next check indexes the first message. Only the start of
    // the text is compared because the rest comes from the database.
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith("Não foi possível gravar este registro no momento.\n"));
    EXPECT_TRUE(form.inserindo());
    EXPECT_EQ(form.EditDocumento->text(), "77");
    EXPECT_EQ(form.DBGridItens->rowCount(), 1);
    // The error comes from the stock table, yet the exit and its titles must be gone too: the save
    // is stored whole or not at all.
    EXPECT_EQ(contar("select count(*) from SAIDA_AVULSA"), 0);
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
}

TEST_F(LooseSalesExitFormTest, ChecksStopTheSaveWithTheirBoxAndAnUnknownProductIsRefused)
{
    novaSaida();
    form.EditVendedor1->setText("5");
    form.EditVendedor2->setText("5");
    form.BtnGravarClick();
    EXPECT_EQ(mensagens, QStringList({"Os vendedores precisam ser diferentes."}));
    EXPECT_TRUE(form.inserindo());
    // Emptied so that the next comparison sees only the box of the second save.
    mensagens.clear();
    form.EditVendedor2->clear();
    // The table owns the item after setItem. The pointer can still be used below because the
    // refused save leaves the row in place.
    auto* linha = new QTableWidgetItem("999999");
    const int r = form.DBGridItens->rowCount();
    form.DBGridItens->insertRow(r);
    form.DBGridItens->setItem(r, 0, linha);
    form.BtnGravarClick();
    EXPECT_EQ(mensagens, QStringList({"Produto não encontrado."}));
    EXPECT_EQ(dialogos, 0);
    // A product code typed in the grid is looked up.
    linha->setText("100");
    // The short code 100 finds product 000100. The test never fills column 1, so the description
    // can only come from the lookup.
    EXPECT_EQ(form.DBGridItens->item(r, 1)->text(), "PARAFUSO");
}

// Leaving the grid drops the line being edited when it holds nothing to sell
// (a quantity rounding below 1 and no unit value), unless the focus goes to
// "&Cancelar"; a line with a quantity or a value stays.
TEST_F(LooseSalesExitFormTest, LeavingTheGridDropsAnEmptyLineButNotForCancel)
{
    // Qt delivers focus changes only within an active window, and this test depends on the form
    // noticing that the grid lost the focus.
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    novaSaida();
    ASSERT_EQ(form.DBGridItens->rowCount(), 1);
    // Appends a line and makes it the current one, with the focus in the grid. The code item joins
    // the table before it gets its text, so the table reports the change and the product is looked
    // up.
    const auto linhaNova = [&](const char* quantidade, const char* unitario) {
        const int r = form.DBGridItens->rowCount();
        form.DBGridItens->insertRow(r);
        auto* codigo = new QTableWidgetItem;
        form.DBGridItens->setItem(r, 0, codigo);
        codigo->setText("100");  // looked up as typed
        form.DBGridItens->setItem(r, 3, new QTableWidgetItem(QString::fromLatin1(quantidade)));
        form.DBGridItens->setItem(r, 4, new QTableWidgetItem(QString::fromLatin1(unitario)));
        form.DBGridItens->setFocus();
        form.DBGridItens->setCurrentCell(r, 3);
        QApplication::processEvents();
        return r;
    };
    // The expected count includes the order's line in row 0: 2 means the new line stayed, 1 that
    // it was dropped. Quantities are typed with a decimal comma.
    struct Caso {
        const char* quantidade;
        const char* unitario;
        bool paraCancelar;
        int linhas;
    };
    const Caso casos[] = {
        {"0", "0", true, 2},     // to "&Cancelar": kept
        {"0", "0", false, 1},    // dropped
        {"0,4", "0", false, 1},  // rounds to 0: dropped
        {"0,5", "0", false, 1},  // a half goes to the even 0: dropped
        {"0", "5", false, 2},    // a value: kept
        {"1", "0", false, 2},    // a unit: kept
    };
    for (const Caso& c : casos) {
        // Takes away what an earlier case kept, leaving only the order's line.
        while (form.DBGridItens->rowCount() > 1)
            form.DBGridItens->removeRow(1);
        linhaNova(c.quantidade, c.unitario);
        QWidget* foco = QApplication::focusWidget();
        // The focus may sit on the grid or on a cell editor inside it. Were it elsewhere, the next
        // step would not leave the grid and the case would prove nothing.
        ASSERT_TRUE(foco && (foco == form.DBGridItens || form.DBGridItens->isAncestorOf(foco)))
            << c.quantidade << " " << (foco ? foco->metaObject()->className() : "none");
        (c.paraCancelar ? static_cast<QWidget*>(form.BtnCancelar) : form.EditDocumento)->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(form.DBGridItens->rowCount(), c.linhas) << c.quantidade << " " << c.unitario << " " << c.paraCancelar;
    }
    // Lines are dropped silently, without a box.
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
}

TEST_F(LooseSalesExitFormTest, Screenshot)
{
    novaSaida();
    // Reported as skipped, not passed, when no picture was taken.
    if (!kv::test::takeShot(form, "TfrmSaidaAvulsa"))
        GTEST_SKIP() << "KV_SHOTS not set";
}

}  // namespace
}  // namespace kv::sales::test
