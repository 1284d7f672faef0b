/*
 * Drives the carrier import window and its folder picker by finding widgets by object name,
 * clicking them and reading back texts, message boxes and the database. The first test stores a
 * folder, opens the window on it, runs one good import and one with a bad date, then closes the
 * window to see the folder stored again. The second test uses the picker alone, then through the
 * window's folder button, where a queued timer answers the modal dialog.
 */
#include "common/ConfiguracaoGlobal.h"
#include "dataexchange/ImportacaoTransportadoras.h"
#include "dataexchange/forms/TFrmDiretorio.h"
#include "dataexchange/forms/TFrmImportacaoTransp.h"
#include "DbfFixtures.h"
#include "support/FormPictures.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace kv::dataexchange {
namespace {

class TFrmImportacaoTranspTest : public test::DatabaseTest {};

TEST_F(TFrmImportacaoTranspTest, TheFolderIsRememberedAndTheRunEndsWithItsMessage)
{
    QTemporaryDir pasta;
    // Values pair with fields by position, so the blank cells must stay. Only MO_COD and MO_NOM
    // are filled; the query after the import expects them in FO_REDUZIDO and FO_RAZAO.
    fixtures::criarDbf(pasta.path(), "ma.add",
                       {{"MO_COD", FTString, 'C', 5, 0}, {"MO_NOM", FTString, 'C', 40, 0},
                        {"MO_CID", FTString, 'C', 20, 0}, {"MO_EST", FTString, 'C', 2, 0},
                        {"MO_EDR", FTString, 'C', 40, 0}, {"MO_BAI", FTString, 'C', 20, 0},
                        {"MO_CEP", FTString, 'C', 9, 0}, {"MO_TEL", FTString, 'C', 15, 0},
                        {"MO_NSC", FTDate, 'D', 8, 0}, {"MO_ORR", FTString, 'C', 10, 0},
                        {"MO_CIR", FTString, 'C', 20, 0}, {"MO_RG", FTString, 'C', 15, 0},
                        {"MO_CPF", FTString, 'C', 14, 0}, {"MO_CAD", FTDate, 'D', 8, 0}},
                       {{"00001", "TRANSPORTES RAPIDOS", "", "", "", "", "", "", "", "", "", "", "", ""}});
    // Stored before the window is built, because the window must already show this folder in its
    // first text.
    GuardarPastaTransp(pasta.path());
    configuracaoGlobal().codigo = "0001";
    {
        TFrmImportacaoTransp f;
        f.show();
        auto* diretorio = f.findChild<QLineEdit*>("edtDiretorio");
        ASSERT_NE(diretorio, nullptr);
        EXPECT_EQ(diretorio->text(), pasta.path());
        const QDate hoje = QDate::currentDate();
        // The start date defaults to the first day of the previous month: on 20/01/2024 it would
        // be 01/12/2023, as addMonths also steps back over the year.
        EXPECT_EQ(f.findChild<QLineEdit*>("edtDataInicial")->text(),
                  QDate(hoje.year(), hoje.month(), 1).addMonths(-1).toString("dd/MM/yyyy"));
        test::fotografar(f, "TFrmImportacaoTransp");
        f.findChild<QPushButton*>("BtnPrint")->click();
        EXPECT_EQ(boxes_->last().text, "Rotina Executada Com Exíto");
        EXPECT_EQ(boxes_->last().caption, "Kv Marlo");
        EXPECT_EQ(scalar("SELECT FO_RAZAO FROM FORNECEDORES WHERE FO_REDUZIDO = '00001'").toString(),
                  "TRANSPORTES RAPIDOS");
        // Day 99 of month 99 has the shape of a date but is none, so the second run must end in
        // the date message.
        f.findChild<QLineEdit*>("edtDataFinal")->setText("99/99/2024");
        f.findChild<QPushButton*>("BtnPrint")->click();
        EXPECT_EQ(boxes_->last().text, "Data Inválida");
        // Differs from the folder stored at the start, so the check after the block passes only if
        // closing the window stored the field again.
        diretorio->setText(home());
        f.close();
    }
    EXPECT_EQ(UltimaPastaTransp(), home()) << "written back when the window closes";
}

TEST_F(TFrmImportacaoTranspTest, TheFolderPickerGivesItsFolderOnlyWhenConfirmed)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(QDir(pasta.path()).mkdir("Vimbra"));
    const QString vimbra = QDir::toNativeSeparators(pasta.path() + "/Vimbra");
    {
        TFrmDiretorio d(pasta.path());
        EXPECT_EQ(d.windowTitle(), "Diretório");
        EXPECT_FALSE(d.confirmado());
        EXPECT_EQ(d.pasta(), QDir::toNativeSeparators(pasta.path()));
        // A folder is chosen before Cancel is clicked, so the choice alone must not count as
        // confirmation.
        d.selecionar(vimbra);
        d.show();
        test::fotografar(d, "TFrmDiretorio");
        d.findChild<QPushButton*>("BitBtn2")->click();
        EXPECT_FALSE(d.confirmado()) << "Cancel";
    }
    {
        TFrmDiretorio d("/nao/existe");
        EXPECT_EQ(d.pasta(), QDir::toNativeSeparators(QDir::homePath())) << "a folder that is not there";
    }

    // The transport window's folder button: the picker opens on the typed
    // folder; a cancelled one leaves it, a confirmed one puts its folder.
    configuracaoGlobal().codigo = "0001";
    TFrmImportacaoTransp f;
    f.show();
    auto* diretorio = f.findChild<QLineEdit*>("edtDiretorio");
    diretorio->setText(pasta.path());
    QString aberta;
    // Cancel goes first: it leaves the field on the typed folder, so both passes can expect the
    // picker to open there. In the other order the second pass would open on Vimbra.
    for (const char* botao : {"BitBtn2", "BitBtn1"}) {
        // The button's click does not return while the modal picker is open, so the answer is
        // queued beforehand and runs inside the picker's event loop. The captured references stay
        // valid because the click returns before the pass ends.
        QTimer::singleShot(0, [&, botao] {
            auto* d = qobject_cast<TFrmDiretorio*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            aberta = d->pasta();
            d->selecionar(vimbra);
            d->findChild<QPushButton*>(botao)->click();
        });
        f.findChild<QPushButton*>("SpeedButton_Diretorio")->click();
        EXPECT_EQ(aberta, QDir::toNativeSeparators(pasta.path()));
        EXPECT_EQ(diretorio->text(), QString(botao) == "BitBtn1" ? vimbra : pasta.path()) << botao;
    }
    // Closing stores the field's text, so the temporary folder is taken out of it first.
    diretorio->setText(home());
    f.close();
}

}  // namespace
}  // namespace kv::dataexchange
