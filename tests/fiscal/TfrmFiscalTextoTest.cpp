/*
 * Drives the fiscal text window as a user would, through its named widgets, and checks the
 * messages and the file that result. The configuration has to be filled before the window is
 * built, because the proposed file name carries the company. One window goes through the whole
 * test, so each step starts from the field values the step before left behind.
 */
#include "common/ConfiguracaoGlobal.h"
#include "fiscal/forms/TfrmFiscalTexto.h"
#include "support/FormPictures.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kv::fiscal {
namespace {

class TfrmFiscalTextoTest : public test::DatabaseTest {};

TEST_F(TfrmFiscalTextoTest, TheWindowProposesTheMonthAndWritesTheFamiliesChecked)
{
    configuracaoGlobal().dados = home();
    configuracaoGlobal().codigo = "0001";
    TfrmFiscalTexto f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Integração com Escrita Fiscal");
    const QDate hoje = QDate::currentDate();
    auto* inicial = f.findChild<QLineEdit*>("edtDataInicial");
    auto* final_ = f.findChild<QLineEdit*>("edtDataFinal");
    auto* destino = f.findChild<QLineEdit*>("edtDestino");
    ASSERT_TRUE(inicial && final_ && destino);
    EXPECT_EQ(inicial->text(), QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
    EXPECT_EQ(final_->text(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString("dd/MM/yyyy"));
    // In a March the name would be NS013103.TXT: company 01, last day 31, month 03.
    EXPECT_EQ(QFileInfo(destino->text()).fileName(),
              QString("NS01%1%2.TXT").arg(hoje.daysInMonth()).arg(hoje.month(), 2, 10, QChar('0')));
    for (QCheckBox* c : f.findChildren<QCheckBox*>())
        EXPECT_TRUE(c->isChecked() && c->isEnabled()) << c->objectName().toStdString();
    test::fotografar(f, "TfrmFiscalTexto");

    // Another month's end: told, the destination kept.
    const QString antes = destino->text();
    // setText does not emit editingFinished, so the signal a user causes by leaving the field is
    // sent by hand.
    final_->setText(QDate(hoje.year(), hoje.month(), 1).addMonths(1).toString("dd/MM/yyyy"));
    emit final_->editingFinished();
    EXPECT_EQ(boxes_->last().text, "Mês inicial diferente do mês final...");
    EXPECT_EQ(destino->text(), antes);

    for (const char* c : {"chkClientes", "chkFornecedores", "chkProdutos"})
        f.findChild<QCheckBox*>(c)->setChecked(false);
    destino->setText(home() + "/NS.TXT");
    // Emptied so that the count of one proves the success message came alone.
    boxes_->clear();
    f.findChild<QPushButton*>("btnGerar")->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Arquivo Gerado com Sucesso.");
    EXPECT_TRUE(QFile::exists(home() + "/NS.TXT"));

    // Has the right form but is no calendar date.
    inicial->setText("31/02/2024");
    boxes_->clear();
    f.findChild<QPushButton*>("btnGerar")->click();
    EXPECT_EQ(boxes_->last().text, "Data Inválida.");
}

}  // namespace
}  // namespace kv::fiscal
