#include "PurchasingFixture.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/TDmCotacao.h"
#include "purchasing/forms/TfrmCotacao.h"
#include "purchasing/forms/TfrmImpRequisicao.h"
#include "purchasing/forms/TfrmItensCotacao.h"
#include "purchasing/forms/TfrmParticipantesCotacao.h"
#include "support/FormDriving.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kv::purchasing {
namespace {

using kv::test::takeShot;

// The quotation form offscreen, its participant, item and import dialogs
// driven by their buttons, every right given; one requisition with 4 of
// product 91 bought.
class QuotationFormTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        dadosDeRequisicao();
        configuracaoEmpresa().codigos.insert("CO_PARTCOTACAO", 3);
        rq_ = requisicaoGravada({{91, 10}});
        LinhaDecisao l;
        l.IT_ITEM = 1;
        l.PR_REGISTRO = 91;
        l.QtdeRequisitada = l.QtdeAprovar = 10;
        l.QtdeAprovada = 4;
        l.DataAprovada = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
        l.marcada = true;
        GravarDecisoes(rq_, ModoDecisao::Comprar, {l}, 7);
        todos_.Incluir = todos_.Editar = todos_.Excluir = todos_.Localizar = true;
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        PurchasingFixture::TearDown();
    }
    QStringList textos()
    {
        QStringList t;
        for (const MessageRequest& m : boxes_->shown())
            t << m.text;
        return t;
    }
    int rq_ = 0;
    users::Rights todos_;
};

TEST_F(QuotationFormTest, AQuotationIsTypedWithAParticipantItsImportAndAnItem)
{
    TfrmCotacao form;
    form.setDireitos(todos_);
    form.BtnIncluir->click();
    ASSERT_TRUE(form.editando());
    form.EdComprador->setText("3");
    bool importou = false;
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* imp = dynamic_cast<TfrmImpRequisicao*>(&d)) {
            imp->LocalizarClick();
            EXPECT_EQ(imp->grid->rowCount(), 1);
            imp->AlternarMarca(0);
            EXPECT_EQ(imp->grid->item(0, 0)->text(), "X");
            takeShot(*imp, "quotation_import");
            importou = true;
            imp->BtnImportar->click();
            return imp->result();
        }
        if (auto* item = dynamic_cast<TfrmItensCotacao*>(&d)) {
            item->EdProduto->setText("000200");
            item->ProdutoExit();
            item->EdQtde->setText("3");
            item->EdUnitario->setText("10,00");
            item->EdDesconto->setText("10");
            item->EdAliqIpi->setText("5");
            item->EdAliqIpi->editingFinished();
            EXPECT_EQ(item->EdTotal->text(), "28,35");
            takeShot(*item, "quotation_item");
            item->BtnGravar->click();
            return item->result();
        }
        auto& p = dynamic_cast<TfrmParticipantesCotacao&>(d);
        p.EdFornecedor->setText("7");
        EXPECT_TRUE(p.FornecedorExit());
        EXPECT_EQ(p.EdDescFornecedor->text(), "ACO FORTE");
        EXPECT_EQ(p.EdFormaPagto->text(), "00030") << "the supplier's payment term";
        p.ImportarClick();
        p.BtnIncluirItem->click();
        EXPECT_EQ(p.GridItens->rowCount(), 2);
        EXPECT_EQ(p.LbTotal->text(), "Total: 28,35");
        takeShot(p, "quotation_participant");
        p.BtnGravar->click();
        return p.result();
    });
    form.BtnIncluirParticipante->click();
    EXPECT_TRUE(importou);
    ASSERT_EQ(form.GridParticipantes->rowCount(), 1);
    EXPECT_EQ(form.GridParticipantes->item(0, 4)->text(), "28,35");
    takeShot(form, "quotation_form");
    form.BtnGravar->click();
    EXPECT_FALSE(form.editando()) << textos().join(" | ").toStdString();
    EXPECT_EQ(form.EdNumero->text(), "000001");
    EXPECT_EQ(linhas("SELECT CO_ITEM, PR_REGISTRO, IT_QTDE, IT_TOTALITEM FROM ITENSCOTACAO ORDER BY CO_ITEM"),
              (QStringList{"1 91 4 0", "2 92 3 28.35"}));
    EXPECT_EQ(
        scalar(QString("SELECT IA_STATUS FROM ITENSAPROVADOS_REQ WHERE RQ_REGISTRO = %1").arg(rq_)).toInt(),
        3);

    // An order of the company keeps it from being changed.
    exec(QString("INSERT INTO ORDCOMPRA (OC_REGISTRO, CECODEMP, CO_COTACAO) VALUES (7, '0001', %1)")
             .arg(form.dm().cotacao.CO_REGISTRO));
    boxes_->clear();
    form.BtnEditar->click();
    EXPECT_EQ(textos(), QStringList{"A cotação foi usada no pedido: 000007.\nNão pode ser alterada."});
    EXPECT_FALSE(form.editando());
}

TEST_F(QuotationFormTest, TheHeaderChecksAndTheLimitWarnAndTheFormWillNotCloseWhileEditing)
{
    configuracaoEmpresa().codigos.insert("CO_PARTCOTACAO", 0);
    TfrmCotacao form;
    form.setDireitos(todos_);
    form.BtnIncluir->click();
    boxes_->clear();
    form.BtnIncluirParticipante->click();
    EXPECT_EQ(textos(), QStringList{"O Comprador deve ser informada!"});
    form.EdComprador->setText("3");
    ModalRunner::setDriver([](QDialog& d) {
        auto& p = dynamic_cast<TfrmParticipantesCotacao&>(d);
        p.EdFornecedor->setText("8");
        p.BtnGravar->click();
        return p.result();
    });
    form.BtnIncluirParticipante->click();
    ASSERT_EQ(form.GridParticipantes->rowCount(), 1);
    boxes_->clear();
    form.BtnIncluirParticipante->click();
    EXPECT_EQ(textos(), QStringList{"A Cotação só permite 0 participantes!!! "});
    EXPECT_EQ(form.GridParticipantes->rowCount(), 1);
    // A participant dialog cancelled takes its new row out again.
    ModalRunner::setDriver([](QDialog& d) {
        auto& p = dynamic_cast<TfrmParticipantesCotacao&>(d);
        p.BtnCancelar->click();
        return p.result();
    });
    configuracaoEmpresa().codigos.insert("CO_PARTCOTACAO", 3);
    form.BtnIncluirParticipante->click();
    EXPECT_EQ(form.dm().cotacao.participantes.size(), 1u);
    boxes_->clear();
    form.close();
    EXPECT_EQ(textos(), QStringList{"Para sair, salve ou cancele a operação"});
    form.BtnCancelar->click();
    EXPECT_FALSE(form.editando());
}

}  // namespace
}  // namespace kv::purchasing
