// The serial dialog of the classic invoice's items: one row per unit, the
// rows stored pending under the invoice's mark when it closes.

#include "common/ConfiguracaoEmpresa.h"
#include "incoming/SeriesEntrada.h"
#include "incoming/TDmNotaEntradaClassica.h"
#include "incoming/forms/TFrmCadSerieEntrada.h"
#include "support/DecimalText.h"
#include "support/FormDriving.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace kv::test {
namespace {

using incoming::TFrmCadSerieEntrada;

// Drives the serial dialog against the test database, from the decision to open it to the rows it
// leaves in CONTROLESERIE. SeriesDoItem turns a product and quantity into a row count, or into
// nothing when no dialog is due, and InserirSeries then builds the grid from that count plus the
// rows already stored under the mark. The mark ties successive dialogs together, so the second one
// sees what the first one saved.
class ClassicInvoiceSerialDialogTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        // Two products differing in PR_CONTROLESERIE: 2 is tracked by serial, 3 is not, which is
        // what separates a count from nullopt below.
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DESCRICAO, PR_TIPO, PR_CONTROLESERIE) "
             "values (2, '000002', 'MOTOR', 'P', 'S')");
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DESCRICAO, PR_TIPO, PR_CONTROLESERIE) "
             "values (3, '000003', 'PARAFUSO', 'P', 'N')");
        marca = incoming::NovaMarcaSeries();
    }
    // Counts product 2's rows under this test's mark that no invoice owns yet, which is what
    // NF_REGISTRO_ENTRADA = 0 selects.
    int pendentes()
    {
        return scalar(QStringLiteral("select count(*) from CONTROLESERIE where NF_REGISTRO_ENTRADA = 0 and "
                                     "CS_MARCA_ENTRADA = %1 and CS_STATUS = 'A' and CECODEMP = '0001' and "
                                     "PR_REGISTRO = 2")
                          .arg(marca))
            .toInt();
    }
    int marca = 0;
};

TEST_F(ClassicInvoiceSerialDialogTest, OnlyATrackedProductOutsideTheSaveOpensTheDialog)
{
    EXPECT_EQ(incoming::SeriesDoItem(2, dec("3"), false), std::optional<int>(3));
    // The fraction is dropped, so 2.5 units give 2 rows. A quantity of 0 still returns a value, 0,
    // which differs from nullopt: the dialog opens, only without new rows.
    EXPECT_EQ(incoming::SeriesDoItem(2, dec("2.5"), false), std::optional<int>(2));
    EXPECT_EQ(incoming::SeriesDoItem(2, dec("0"), false), std::optional<int>(0));
    EXPECT_EQ(incoming::SeriesDoItem(3, dec("3"), false), std::nullopt);
    EXPECT_EQ(incoming::SeriesDoItem(2, dec("3"), true), std::nullopt);
    EXPECT_EQ(incoming::ProdutoSeriesEntrada(2).descricao, "MOTOR");
    EXPECT_EQ(incoming::ProdutoSeriesEntrada(99).codigo, "") << "an unknown product shows blank";
}

TEST_F(ClassicInvoiceSerialDialogTest, RowsPerUnitAreStoredAsTypedWhenTheDialogCloses)
{
    {
        TFrmCadSerieEntrada d;
        d.InserirSeries(2, marca, 3);
        EXPECT_EQ(d.lblMensagem->text(), QString::fromUtf8("Insira os números de série:"));
        ASSERT_EQ(d.grdSeries->rowCount(), 3);
        EXPECT_EQ(d.grdSeries->item(0, 0)->text(), "000002");
        EXPECT_EQ(d.grdSeries->item(0, 1)->text(), "MOTOR");
        EXPECT_FALSE(d.grdSeries->item(0, 1)->flags() & Qt::ItemIsEditable);
        d.grdSeries->item(0, 2)->setText(QStringLiteral("SN-1"));
        d.show();
        takeShot(d, "serie_entrada");
        // Down on the last row adds nothing.
        d.grdSeries->setCurrentCell(2, 2);
        QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(d.grdSeries, &baixo);
        EXPECT_EQ(d.grdSeries->rowCount(), 3);
        d.BtnOk->click();
    }
    EXPECT_EQ(pendentes(), 3);
    // Only row 0 was given a serial, so 3 - 1 = 2 rows are stored blank; an empty serial does not
    // keep a unit from being saved.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CONTROLESERIE where coalesce(CS_SERIE, '') = ''")).toInt(),
              2);

    // Posted again, the item shows its three rows and one more; Ctrl+Delete
    // takes a stored one away.
    {
        TFrmCadSerieEntrada d;
        d.InserirSeries(2, marca, 1);
        EXPECT_EQ(d.lblMensagem->text(), QString::fromUtf8("Insira o número de série:"));
        ASSERT_EQ(d.grdSeries->rowCount(), 4);
        EXPECT_EQ(d.grdSeries->item(0, 2)->text(), "SN-1");
        // The answer has to be in place before the key event, because the deletion asks its
        // question while sendEvent is still running.
        boxes_->reply(MessageButton::Yes);
        d.grdSeries->setCurrentCell(1, 2);
        QKeyEvent apagar(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
        QApplication::sendEvent(d.grdSeries, &apagar);
        EXPECT_EQ(d.grdSeries->rowCount(), 3);
        d.close();
    }
    // 3 stored + 1 new - 1 deleted = 3.
    EXPECT_EQ(pendentes(), 3);

    // A quantity of 0 opens the dialog with no new row.
    TFrmCadSerieEntrada d;
    // A fresh mark is needed here: under the old one the three stored rows would be listed and the
    // count could not be 0.
    d.InserirSeries(2, incoming::NovaMarcaSeries(), 0);
    EXPECT_EQ(d.grdSeries->rowCount(), 0);
}

}  // namespace
}  // namespace kv::test
