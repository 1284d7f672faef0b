#include "PurchasingFixture.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/TDmRequisicao.h"
#include "purchasing/forms/TfrmConsultaRequisicao.h"
#include "purchasing/forms/TfrmItensAprovados.h"
#include "purchasing/forms/TfrmLegendaRequisicao.h"
#include "stock/TdmEstoque.h"
#include "support/FormDriving.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kv::purchasing {
namespace {

using kv::test::takeShot;

// The portfolio offscreen on one requisition (item 1: product 91, 10
// requested; 8 in stock), every right given.
class RequisitionPortfolioFormTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        dadosDeRequisicao();
        requisicaoGravada({{91, 10}});
        entradaEstoque(91, 8);
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = r.VisualizaLog = true;
        todos_ = r;
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        PurchasingFixture::TearDown();
    }
    // The decisions dialog: the first row marked with `quantidade`, saved.
    static ModalRunner::Driver decidir(const char* quantidade, const char* operacao = "")
    {
        return [=](QDialog& d) {
            auto& dialogo = dynamic_cast<TfrmItensAprovados&>(d);
            dialogo.AlternarMarca(0);
            dialogo.EdQuantidade->setText(quantidade);
            dialogo.EdOperacao->setText(operacao);
            dialogo.BtnGravar->click();
            return dialogo.result();
        };
    }
    QStringList textos()
    {
        QStringList t;
        for (const MessageRequest& m : boxes_->shown())
            t << m.text;
        return t;
    }
    users::Rights todos_;
};

TEST_F(RequisitionPortfolioFormTest, ABuyAServiceAndTheirReversalsFromTheButtons)
{
    TfrmConsultaRequisicao form;
    form.setDireitos(todos_);
    boxes_->clear();
    form.BtnComprar->click();
    EXPECT_EQ(textos(), QStringList{"Nenhuma requisição selecionada"});
    form.CbSituacao->setCurrentIndex(9);  // "Todas": the requisition stays listed as it moves on
    form.LocalizarClick();
    EXPECT_EQ(form.LbTotal->text(), " Total de Requisição: 1");
    ASSERT_EQ(form.GridItens->rowCount(), 1);
    EXPECT_EQ(form.GridItens->item(0, 4)->text(), "8,00") << "the branch's stock";
    EXPECT_EQ(form.GridItens->item(0, 0)->background().color(), QColor(205, 255, 155))
        << "nothing to serve yet: the stock covers it";

    ModalRunner::setDriver(decidir("4"));
    form.BtnComprar->click();
    EXPECT_EQ(form.GridItens->item(0, 6)->text(), "4,00") << "being bought";
    EXPECT_EQ(form.GridRequisicao->item(0, 5)->text(), "Comprando Parcialmente");
    ASSERT_EQ(form.GridHistorico->rowCount(), 1);
    EXPECT_EQ(form.GridHistorico->item(0, 2)->text(), "Comprando");
    EXPECT_EQ(form.AcEstornar->text(), "Estornar Compra");
    takeShot(form, "requisition_portfolio");

    form.AcEstornar->trigger();
    EXPECT_EQ(form.GridRequisicao->item(0, 5)->text(), "Stand By");
    EXPECT_EQ(form.GridHistorico->item(0, 2)->text(), "Est Compra");
    EXPECT_FALSE(form.AcEstornar->isVisible()) << "a reversed row has no reversal";

    // Serving 4: the stock goes down; its reversal brings it back.
    ModalRunner::setDriver(decidir("4", "0020"));
    form.BtnAtender->click();
    EXPECT_EQ(form.GridItens->item(0, 4)->text(), "4,00");
    EXPECT_EQ(form.GridRequisicao->item(0, 5)->text(), "Atendida Parcialmente");
    EXPECT_EQ(form.AcEstornar->text(), "Estornar Atendimento");
    form.AcEstornar->trigger();
    EXPECT_EQ(form.GridItens->item(0, 4)->text(), "8,00");

    // Without the rights the reversals are not offered.
    users::Rights sem = todos_;
    sem.VisualizaLog = false;
    ModalRunner::setDriver(decidir("2", "0020"));
    form.BtnAtender->click();
    form.setDireitos(sem);
    EXPECT_FALSE(form.AcEstornar->isVisible());
}

TEST_F(RequisitionPortfolioFormTest, AFullyBoughtItemAndTheLegend)
{
    TfrmConsultaRequisicao form;
    form.setDireitos(todos_);
    form.CbSituacao->setCurrentIndex(9);
    form.LocalizarClick();
    ModalRunner::setDriver(decidir("10"));
    form.BtnComprar->click();
    boxes_->clear();
    form.BtnComprar->click();
    EXPECT_EQ(textos(), QStringList{"Requisição 100% comprada"});
    boxes_->clear();
    form.BtnRejeitar->click();
    EXPECT_EQ(textos(), QStringList{"Não há quantidade a comprar para ser rejeitada."});

    QString titulo;
    ModalRunner::setDriver([&](QDialog& d) {
        titulo = d.windowTitle();
        takeShot(d, "requisition_legend");
        return int(QDialog::Rejected);
    });
    form.LegendaClick();
    EXPECT_EQ(titulo, "Legenda");
    EXPECT_EQ(CorDaLinha(CorItemRequisicao::SemSaldo, true), QColor(255, 83, 83));
}

}  // namespace
}  // namespace kv::purchasing
