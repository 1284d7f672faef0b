/*
 * The decisions dialog is built from a list of rows, rows are marked and given quantities, and the
 * Gravar button turns the marked ones into stored approvals. The tests read the grid and linhas
 * for what the dialog holds, boxes_ for its messages, and the tables for what was written. While a
 * row is marked the dialog refuses to close, so a decision has to be saved or cancelled first.
 */
#include "PurchasingFixture.h"
#include "purchasing/TDmRequisicao.h"
#include "purchasing/forms/TfrmItensAprovados.h"
#include "support/FormDriving.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kv::purchasing {
namespace {

using kv::test::takeShot;

// The decisions dialog on a stored requisition of two items (10 and 5).
class RequisitionDecisionFormTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        // Set before a dialog is built; its quantity field is expected to read 10,00.
        configuracaoEmpresa().casasEntrada = QStringLiteral("00");
        dadosDeRequisicao();
        rq_ = requisicaoGravada({{91, 10}, {92, 5}});
    }
    std::vector<LinhaDecisao> lista()
    {
        std::vector<LinhaDecisao> l(2);
        l[0].IT_ITEM = 2;  // the list comes unordered; the dialog orders it by item
        l[0].PR_REGISTRO = 92;
        l[0].QtdeRequisitada = l[0].QtdeAprovar = 5;
        l[1].IT_ITEM = 1;
        l[1].PR_REGISTRO = 91;
        l[1].Produto = "PARAFUSO";
        l[1].Und = "UN";
        l[1].QtdeRequisitada = l[1].QtdeAprovar = 10;
        return l;
    }
    // The texts of the boxes shown since the last clear, oldest first, so a test clears before the
    // step it wants to check.
    QStringList textos()
    {
        QStringList t;
        for (const MessageRequest& m : boxes_->shown())
            t << m.text;
        return t;
    }
    int rq_ = 0;
};

TEST_F(RequisitionDecisionFormTest, MarkedRowsAreBoughtWithTheirQuantities)
{
    TfrmItensAprovados d(rq_, ModoDecisao::Comprar, lista());
    EXPECT_EQ(d.windowTitle(), "Itens Comprados");
    EXPECT_EQ(d.grid->horizontalHeaderItem(5)->text(), "Qtde a comprar");
    EXPECT_EQ(d.grid->item(0, 2)->text(), "PARAFUSO");
    EXPECT_EQ(d.grid->item(0, 1)->text(), "1");
    // Marking a row puts its open quantity, 10, into the quantity field; typing 4 over it makes
    // the purchase a partial one.
    d.AlternarMarca(0);
    EXPECT_EQ(d.grid->item(0, 0)->text(), "X");
    EXPECT_EQ(d.EdQuantidade->text(), "10,00") << "the open quantity";
    d.EdQuantidade->setText("4");
    takeShot(d, "requisition_decisions_dialog");
    boxes_->clear();
    d.reject();
    EXPECT_EQ(textos(), QStringList{"Para sair, salve ou cancele a operação"});
    d.BtnGravar->click();
    // The row reads item 1, status 2 for bought, quantity 4. Item 2 was not marked and leaves no
    // row.
    EXPECT_EQ(linhas("SELECT IT_ITEM, IA_STATUS, IA_QUANTIDADE FROM ITENSAPROVADOS_REQ"),
              QStringList{"1 2 4"});
    // With 4 of 15 units bought, the requisition is only partly approved, which is situation 1.
    EXPECT_EQ(scalar("SELECT RQ_SITUACAO FROM REQUISICAO").toInt(), 1);
}

TEST_F(RequisitionDecisionFormTest, AllRowsUnmarkAsAWholeAndAServiceNeedsAnOperation)
{
    TfrmItensAprovados d(rq_, ModoDecisao::Atender, lista());
    d.ChTodos->click();
    EXPECT_TRUE(d.linhas()[0].marcada && d.linhas()[1].marcada);
    d.ChTodos->click();
    EXPECT_FALSE(d.linhas()[0].marcada || d.linhas()[1].marcada);
    EXPECT_EQ(d.linhas()[1].QtdeAprovada, 5) << "unmarking keeps the quantities";
    // The row is marked without an operation code, so the save stops at the message and stores
    // nothing.
    d.AlternarMarca(0);
    boxes_->clear();
    d.BtnGravar->click();
    EXPECT_EQ(textos(), QStringList{"Operação inválida"});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ITENSAPROVADOS_REQ").toInt(), 0);
    d.BtnCancelar->click();
    EXPECT_FALSE(d.linhas()[0].marcada);
    EXPECT_EQ(d.linhas()[0].QtdeAprovada, 0) << "cancel clears the marked rows";
}

}  // namespace
}  // namespace kv::purchasing
