/*
 * Drives the TfmRelFaturamentoGeral window through its controls, signals and slots, and judges it
 * by its widgets, the message boxes shown and KVMARLO.INI. One form hands its choices to the next
 * through the INI file, which is written on closing, so tests of remembered state close one form
 * before building another. Opening a form may itself show a warning; tests that look at later
 * messages clear boxes_ first.
 */
#include "common/IniRoutines.h"
#include "sales/forms/SalesForms.h"
#include "sales/forms/TfmRelFaturamentoGeral.h"
#include "support/FormPictures.h"
#include "support/TestEnvironment.h"
#include "ui/ReportDocument.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TfrmListFilt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using sales::TfmRelFaturamentoGeral;

class BillingDetailFormTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Set before any form is built, because the form's INI keys end in this company code.
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        openSecondConnection();
    }
    // Texts of the boxes shown since the last boxes_->clear(), in the order they appeared.
    QStringList textos() const
    {
        QStringList t;
        for (const MessageRequest& r : boxes_->shown())
            t << r.text;
        return t;
    }
};

TEST_F(BillingDetailFormTest, AFirstOpeningWarnsOnceAndClosingKeepsTheChoicesOfTheCompany)
{
    {
        TfmRelFaturamentoGeral form;
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Informe se Entrada ou Saída de notas!")});
        EXPECT_TRUE(form.ck_saida->isChecked());
        EXPECT_EQ(form.cmbTipoRel->currentText(), QStringLiteral("Analítico NF"));
        EXPECT_FALSE(form.cmbTipoRel->isEditable());
        EXPECT_FALSE(form.chkAgruparProd->isEnabled());

        form.resize(1100, 720);
        fotografar(form, "TfmRelFaturamentoGeral-AnaliticoNF");
        form.cmbTipoRel->setCurrentIndex(3);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand to make the form apply the type.
        emit form.cmbTipoRel->activated(3);
        fotografar(form, "TfmRelFaturamentoGeral-ResumoImpostos");
        EXPECT_FALSE(form.chkAgruparCliente->isEnabled());
        form.cmbTipoRel->setCurrentIndex(4);
        emit form.cmbTipoRel->activated(4);
        EXPECT_TRUE(form.chkAgruparProd->isChecked());
        EXPECT_TRUE(form.chkAgruparCliente->isEnabled());
        fotografar(form, "TfmRelFaturamentoGeral-Detalhamento");
        form.frmCliente->lbItens->addItem(QStringLiteral("1-ACME"));
        form.close();
    }
    EXPECT_EQ(LerIni("TfmRelFaturamentoGeral", "cmbTipoRel0001", "", "KVMARLO.INI"), "4");
    // The key is frmCliente, then line number 0, then company 0001, which together read
    // frmCliente00001.
    EXPECT_EQ(LerIni("TfmRelFaturamentoGeral", "frmCliente00001", "", "KVMARLO.INI"), "1-ACME");
    boxes_->clear();
    TfmRelFaturamentoGeral outra;
    // The first form saved a direction, so the second opens without the warning.
    EXPECT_TRUE(textos().isEmpty()) << textos().join('|').toStdString();
    EXPECT_EQ(outra.cmbTipoRel->currentIndex(), 4);
    EXPECT_EQ(outra.frmCliente->lbItens->count(), 1);
}

TEST_F(BillingDetailFormTest, PrintingChecksThePeriodAndSaysWhenNothingIsFound)
{
    TfmRelFaturamentoGeral form;
    boxes_->clear();
    // Both dates are still blank, so printing stops at the period check and never gets to report
    // missing data.
    form.btnImprimirClick();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Informe o período de pesquisa!")});
    boxes_->clear();
    form.MaDataI->setText(QStringLiteral("01/09/2024"));
    form.MaDataF->setText(QStringLiteral("30/09/2024"));
    form.btnImprimirClick();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Não Existem Dados Para Impressão !")});

    boxes_->clear();
    form.MaDataI->setText(QStringLiteral("31/02/2024"));
    // setText does not emit editingFinished, so leaving the field is simulated to trigger the date
    // check.
    emit form.MaDataI->editingFinished();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Data Inválida.")});
}

TEST_F(BillingDetailFormTest, EnterMovesToTheNextFieldButBreaksTheMessagesLines)
{
    TfmRelFaturamentoGeral form;
    form.show();
    // Keyboard focus needs an active window; without this call hasFocus could stay false however
    // the keys are handled.
    QApplication::setActiveWindow(&form);
    form.MaDataI->setFocus();
    ASSERT_TRUE(form.MaDataI->hasFocus());
    QTest::keyClick(form.MaDataI, Qt::Key_Return);
    EXPECT_FALSE(form.MaDataI->hasFocus());
    EXPECT_TRUE(form.MaDataF->hasFocus()) << qPrintable(QApplication::focusWidget()->objectName());

    form.Mem_Mensagem->setFocus();
    QTest::keyClicks(form.Mem_Mensagem, QStringLiteral("A"));
    // The message box keeps Enter for itself, so the focus stays and a line break is typed.
    QTest::keyClick(form.Mem_Mensagem, Qt::Key_Return);
    QTest::keyClicks(form.Mem_Mensagem, QStringLiteral("B"));
    EXPECT_TRUE(form.Mem_Mensagem->hasFocus());
    EXPECT_EQ(form.Mem_Mensagem->toPlainText(), QStringLiteral("A\nB"));
    QApplication::setActiveWindow(nullptr);
}

TEST_F(BillingDetailFormTest, TheMenusFormFreesItselfWhenClosedAndTheNextOneReadsTheSavedState)
{
    sales::installSalesForms();
    // A QPointer turns null when its widget is destroyed, which is how the test sees the form free
    // itself.
    QPointer<QWidget> aberta = ui::RegisterForms::create(QStringLiteral("TfmRelFaturamentoGeral"));
    ASSERT_NE(aberta, nullptr);
    auto* form = qobject_cast<TfmRelFaturamentoGeral*>(aberta.data());
    ASSERT_NE(form, nullptr);
    form->show();
    form->cmbTipoRel->setCurrentIndex(2);
    emit form->cmbTipoRel->activated(2);
    form->close();
    // Closing only schedules the deletion. No event loop runs here, so the pending delete is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aberta.isNull());

    // This form is never closed, so the unique_ptr has to delete it.
    std::unique_ptr<QWidget> outra(ui::RegisterForms::create(QStringLiteral("TfmRelFaturamentoGeral")));
    EXPECT_EQ(qobject_cast<TfmRelFaturamentoGeral*>(outra.get())->cmbTipoRel->currentIndex(), 2);
}

}  // namespace
}  // namespace kv::test
