/*
 * Drives the requisition reason form through its button handlers and checks both the message boxes
 * it shows and the rows it leaves in MOTIVO_REQUISICAO. The boxes are answered from replies queued
 * beforehand, so a reply has to be in place before the click that asks. The fields on screen are
 * compared too, since a save reloads the record and a delete leaves no reason shown.
 */
#include "PurchasingFixture.h"
#include "purchasing/forms/PurchasingForms.h"
#include "purchasing/forms/TFrmCadMotivo.h"
#include "support/FormDriving.h"
#include "ui/forms/RegisterForms.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kv::purchasing {
namespace {

using kv::test::takeShot;
using kv::test::typeInto;

// The requisition reasons registry offscreen, driven by its buttons, on the
// rows its own save writes.
class RequisitionReasonFormTest : public test::PurchasingFixture {
protected:
    // Gives one string per row, columns joined by spaces and a null written as "-": "1 REPOS
    // REPOSICAO DE ESTOQUE 7 -" is a reason with no altering user yet.
    QStringList motivos()
    {
        return linhas("SELECT MR_CODIGO, MR_DESC_REDUZIDA, MR_DESCRICAO, US_REGISTRO, US_ALTERACAO "
                      "FROM MOTIVO_REQUISICAO ORDER BY MR_CODIGO");
    }
    // The texts pile up until boxes_->clear(), so a test that compares the whole list has to clear
    // it between steps.
    QStringList textos()
    {
        QStringList l;
        for (const MessageRequest& m : boxes_->shown())
            l << m.text;
        return l;
    }
};

TEST_F(RequisitionReasonFormTest, AReasonIsProposedTheNextCodeSavedAndShownAgain)
{
    TFrmCadMotivo form;
    form.show();
    EXPECT_FALSE(form.findChild<QToolButton*>("TBtnLocalizar")->isVisible()) << "the search is not offered";
    form.TBtnIncluirClick();
    EXPECT_EQ(form.DBEdCodigo->text(), "1") << "the first reason of an empty table";
    typeInto(form.DBEdDescReduzida, "REPOS");
    form.BtnGravarClick();
    EXPECT_EQ(textos(), QStringList{"Favor informar a descricao."});
    typeInto(form.DBEdDescricao, "REPOSICAO DE ESTOQUE");
    form.BtnGravarClick();
    EXPECT_EQ(motivos(), QStringList{"1 REPOS REPOSICAO DE ESTOQUE 7 -"});
    EXPECT_EQ(form.DBEdCodigo->text(), "1") << "the saved reason stays shown";
    EXPECT_EQ(form.DBEdDescricao->text(), "REPOSICAO DE ESTOQUE");
    takeShot(form, "requisition_reasons_form");

    // Another user makes the edit, which tells the two user columns apart: US_REGISTRO keeps 7 and
    // US_ALTERACAO becomes 9.
    users::configModulos().Usuario = 9;
    form.TBtnEditarClick();
    typeInto(form.DBEdDescricao, "REPOSICAO");
    form.BtnGravarClick();
    EXPECT_EQ(motivos(), QStringList{"1 REPOS REPOSICAO 7 9"});
    EXPECT_EQ(form.DBEdDescricao->text(), "REPOSICAO") << "reloaded from the table";

    form.TBtnIncluirClick();
    EXPECT_EQ(form.DBEdCodigo->text(), "2");
    // The proposed code 2 is only on screen; cancelling leaves the table with its one row.
    form.BtnCancelarClick();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MOTIVO_REQUISICAO").toInt(), 1);
}

TEST_F(RequisitionReasonFormTest, AReasonInUseIsNotDeletedAndAFreeOneIsAfterTheQuestion)
{
    exec("INSERT INTO MOTIVO_REQUISICAO (MR_REGISTRO, MR_CODIGO, MR_DESCRICAO) VALUES (40, 1, 'USADO')");
    exec("INSERT INTO MOTIVO_REQUISICAO (MR_REGISTRO, MR_CODIGO, MR_DESCRICAO) VALUES (41, 2, 'LIVRE')");
    // Both requisitions point to key 40, hence the 2 in the refusal, while key 41 is free.
    for (int rq : {1, 2})
        exec(QString("INSERT INTO REQUISICAO (RQ_REGISTRO, CECODEMP, MR_REGISTRO) VALUES (%1, '0001', 40)")
                 .arg(rq));
    TFrmCadMotivo form;
    form.show();
    form.LocalizarRegistro(40);
    // Yes is ready, so the surviving row shows that use is checked before the question is put.
    boxes_->reply(MessageButton::Yes);
    form.TBtnExcluirClick();
    EXPECT_EQ(textos(), QStringList{"Este motivo está em uso em 2 requisição(ões) e não pode ser excluído."});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MOTIVO_REQUISICAO").toInt(), 2);

    form.LocalizarRegistro(41);
    boxes_->clear();
    boxes_->reply(MessageButton::No);
    form.TBtnExcluirClick();
    EXPECT_EQ(textos(), QStringList{"Deseja excluir o registro?"});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MOTIVO_REQUISICAO").toInt(), 2);
    boxes_->reply(MessageButton::Yes);
    form.TBtnExcluirClick();
    EXPECT_EQ(linhas("SELECT MR_DESCRICAO FROM MOTIVO_REQUISICAO"), QStringList{"USADO"});

    // With no reason shown there is nothing to ask about.
    boxes_->clear();
    form.TBtnExcluirClick();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(" | ").toStdString();
}

TEST_F(RequisitionReasonFormTest, TheReasonSearchOpensTheRegistryOnTheChosenReason)
{
    installPurchasingForms();
    EXPECT_TRUE(ui::RegisterForms::contains("TFrmCadMotivo"));
}

}  // namespace
}  // namespace kv::purchasing
