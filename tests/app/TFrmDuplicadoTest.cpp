/*
 * Drives the duplicate-address form with a two-row data set, checking its captions, its grid and
 * the path from the chosen cell back to the data set's cursor. The rows are literals selected from
 * RDB$DATABASE, so no address table is touched. The second test follows Escolhido through showing,
 * confirming, cancelling and closing the form.
 */
#include "app/forms/TFrmDuplicado.h"
#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "support/TestEnvironment.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace kv::test {
namespace {

class TFrmDuplicadoTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        enderecos_.sql() = QStringList{
            "select 'R' as CEP_TP_LOGRAD, 'Rua A' as CEP_RUA, 'lado par' as CEP_COMPLEMENT, '01000000' as "
            "CEP_NUMERO,",
            "'SP' as CEP_ESTADO, 'Centro' as CEP_BAIRRO, 'São Paulo' as CEP_CIDADE from RDB$DATABASE",
            "union all",
            "select 'AV', 'Avenida B', '', '01000000', 'SP', 'Sé', 'São Paulo' from RDB$DATABASE"};
        // RDB$DATABASE holds one row, so each half of the union gives exactly one, and the
        // expected grid has two. Both share one CEP_NUMERO, the case the form exists for.
        enderecos_.open();
    }

    db::DataSet enderecos_;
};

TEST_F(TFrmDuplicadoTest, ShowsTheRowsAndTheGridMovesTheDataSet)
{
    app::TFrmDuplicado form;
    EXPECT_EQ(form.windowTitle(), "Duplicidade de endereço");
    EXPECT_EQ(form.findChild<QLabel*>("Label1")->text(), "Foi encontrada mais de uma ocorrencia:");
    form.setDataSet(&enderecos_);
    auto* grid = form.findChild<QTableWidget*>("DBGrid1");
    ASSERT_EQ(grid->rowCount(), 2);
    ASSERT_EQ(grid->columnCount(), 7);
    QStringList headers;
    for (int c = 0; c < 7; ++c)
        headers << grid->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headers, (QStringList{"Tipo", "Endereço", "Observação", "CEP", "UF", "Bairro", "Cidade"}));
    EXPECT_EQ(grid->item(1, 1)->text(), "Avenida B");
    EXPECT_EQ(grid->item(0, 6)->text(), "São Paulo");

    ModalRunner::setDriver([&](QDialog& dialog) {
        auto& f = static_cast<app::TFrmDuplicado&>(dialog);
        // FormShow clears Escolhido, so it must run before the click on BtnOk that sets it.
        f.FormShow();
        grid->setCurrentCell(1, 0);
        f.findChild<QPushButton*>("BtnOk")->click();
        return dialog.result();
    });
    ModalRunner::exec(form);
    // The driver captures locals of this test by reference, so it is removed before they go out of
    // scope.
    ModalRunner::setDriver({});
    EXPECT_TRUE(form.Escolhido);
    EXPECT_EQ(enderecos_.value("CEP_RUA").toString(), "Avenida B");
}

TEST_F(TFrmDuplicadoTest, CancelOrTheCloseButtonLeaveTheFlagClear)
{
    app::TFrmDuplicado form;
    form.setDataSet(&enderecos_);
    form.Escolhido = true;
    form.FormShow();  // each showing starts unchosen
    EXPECT_FALSE(form.Escolhido);

    form.BtnOkClick();
    EXPECT_TRUE(form.Escolhido);
    form.FormShow();
    form.findChild<QPushButton*>("BtnCancelar")->click();
    EXPECT_FALSE(form.Escolhido);

    form.show();
    EXPECT_FALSE(form.Escolhido);
    form.close();
    EXPECT_FALSE(form.Escolhido);
    // The accessor hands back the instance living on this test's stack.
    EXPECT_EQ(app::frmDuplicado(), &form);
}

}  // namespace
}  // namespace kv::test
