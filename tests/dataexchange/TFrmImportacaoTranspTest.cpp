#include "common/ConfiguracaoGlobal.h"
#include "dataexchange/ImportacaoTransportadoras.h"
#include "dataexchange/forms/TFrmImportacaoTransp.h"
#include "DbfFixtures.h"
#include "support/FormPictures.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::dataexchange {
namespace {

class TFrmImportacaoTranspTest : public test::DatabaseTest {};

TEST_F(TFrmImportacaoTranspTest, TheFolderIsRememberedAndTheRunEndsWithItsMessage)
{
    QTemporaryDir pasta;
    fixtures::criarDbf(pasta.path(), "ma.add",
                       {{"MO_COD", FTString, 'C', 5, 0}, {"MO_NOM", FTString, 'C', 40, 0},
                        {"MO_CID", FTString, 'C', 20, 0}, {"MO_EST", FTString, 'C', 2, 0},
                        {"MO_EDR", FTString, 'C', 40, 0}, {"MO_BAI", FTString, 'C', 20, 0},
                        {"MO_CEP", FTString, 'C', 9, 0}, {"MO_TEL", FTString, 'C', 15, 0},
                        {"MO_NSC", FTDate, 'D', 8, 0}, {"MO_ORR", FTString, 'C', 10, 0},
                        {"MO_CIR", FTString, 'C', 20, 0}, {"MO_RG", FTString, 'C', 15, 0},
                        {"MO_CPF", FTString, 'C', 14, 0}, {"MO_CAD", FTDate, 'D', 8, 0}},
                       {{"00001", "TRANSPORTES RAPIDOS", "", "", "", "", "", "", "", "", "", "", "", ""}});
    GuardarPastaTransp(pasta.path());
    configuracaoGlobal().codigo = "0001";
    {
        TFrmImportacaoTransp f;
        f.show();
        auto* diretorio = f.findChild<QLineEdit*>("edtDiretorio");
        ASSERT_NE(diretorio, nullptr);
        EXPECT_EQ(diretorio->text(), pasta.path());
        const QDate hoje = QDate::currentDate();
        EXPECT_EQ(f.findChild<QLineEdit*>("edtDataInicial")->text(),
                  QDate(hoje.year(), hoje.month(), 1).addMonths(-1).toString("dd/MM/yyyy"));
        test::fotografar(f, "TFrmImportacaoTransp");
        f.findChild<QPushButton*>("BtnPrint")->click();
        EXPECT_EQ(boxes_->last().text, "Rotina Executada Com Exíto");
        EXPECT_EQ(boxes_->last().caption, "Kv Marlo");
        EXPECT_EQ(scalar("SELECT FO_RAZAO FROM FORNECEDORES WHERE FO_REDUZIDO = '00001'").toString(),
                  "TRANSPORTES RAPIDOS");
        f.findChild<QLineEdit*>("edtDataFinal")->setText("99/99/2024");
        f.findChild<QPushButton*>("BtnPrint")->click();
        EXPECT_EQ(boxes_->last().text, "Data Inválida");
        diretorio->setText(home());
        f.close();
    }
    EXPECT_EQ(UltimaPastaTransp(), home()) << "written back when the window closes";
}

}  // namespace
}  // namespace kv::dataexchange
