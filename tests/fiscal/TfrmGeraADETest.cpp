/*
 * Drives the IN86 window through its named widgets: first the company list, the rights of the
 * logged user and the file name, then the writing of the two files. Each test starts from three
 * companies, a user with rights to two of them and a supplier with one title issued today, inside
 * the period the window proposes. Message boxes are collected in boxes_, which is cleared before a
 * click whenever the number of messages matters.
 */
#include "common/ConfiguracaoGlobal.h"
#include "fiscal/forms/TfrmGeraADE.h"
#include "support/FormPictures.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kv::fiscal {
namespace {

class TfrmGeraADETest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // UPDATE OR INSERT with MATCHING reuses a company row that is already there, where a plain
        // insert would fail on a duplicate key.
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'MATRIZ') MATCHING (CECODEMP)");
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'FILIAL') MATCHING (CECODEMP)");
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0003', 'OUTRA') MATCHING (CECODEMP)");
        // A user limited to two of the three companies.
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
        exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, '0001')");
        exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, '0002')");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_CNPJ, FO_RAZAO) VALUES (10, '0001', "
             "'12345678000199', 'FORNECEDOR')");
        // Dated CURRENT_DATE so that it falls within the proposed period, today to today plus 30
        // days, on whatever day the test runs.
        exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, TI_VLRTITULO) "
             "VALUES (1, '0001', 10, 'NF1', CURRENT_DATE, 10)");
        configuracaoGlobal().codigo = "0001";
    }

    // Looks a widget up by type and object name. A wrong name is reported by the EXPECT before the
    // caller uses the pointer.
    template <class W> static W* filho(QWidget& f, const char* nome)
    {
        W* w = f.findChild<W*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
};

TEST_F(TfrmGeraADETest, TheWindowStartsWithTheCompanyAndMonthAndListsOnlyTheUsersCompanies)
{
    // Declared before the window so that user 7 is already logged in when it is built, and stays
    // so until the window is gone.
    test::LoggedUserSession ana(7);
    TfrmGeraADE f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Receita - IN86/2001");
    EXPECT_EQ(filho<QLineEdit>(f, "edtEmpresa")->text(), "0001");
    EXPECT_EQ(filho<QLineEdit>(f, "edtRazao")->text(), "MATRIZ");
    EXPECT_EQ(filho<QLineEdit>(f, "edtNome")->text(), "NotaFiscalIN86");
    EXPECT_EQ(filho<QLineEdit>(f, "edtDataInicial")->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(filho<QLineEdit>(f, "edtDataFinal")->text(), QDate::currentDate().addDays(30).toString("dd/MM/yyyy"));
    EXPECT_FALSE(filho<QPushButton>(f, "btnCancelar")->isEnabled());

    filho<QPushButton>(f, "btnTodas")->click();
    QListWidget* lista = filho<QListWidget>(f, "lstEmpresas");
    ASSERT_EQ(lista->count(), 2) << "0003 is not the user's";
    EXPECT_EQ(lista->item(0)->text(), "0001-MATRIZ");
    EXPECT_EQ(lista->item(1)->text(), "0002-FILIAL");
    EXPECT_TRUE(filho<QLineEdit>(f, "edtEmpresa")->text().isEmpty());

    // "+" checks the right as the search does.
    QLineEdit* empresa = filho<QLineEdit>(f, "edtEmpresa");
    // setText does not emit textEdited, so the signal that typing would cause is sent by hand.
    empresa->setText("3");
    emit empresa->textEdited("3");
    filho<QPushButton>(f, "btnAdicionar")->click();
    // Company 0003 exists, so it is the missing right that refuses it, and the list keeps its two
    // entries.
    EXPECT_EQ(lista->count(), 2);
    EXPECT_EQ(boxes_->last().text, "Este Usuário não tem direito de acessar esta empresa!");
    // A code typed short is shown zero-filled once left.
    emit empresa->editingFinished();
    EXPECT_EQ(empresa->text(), "0003");

    // "4.2.1" renames the file and decides "&Ok".
    QCheckBox* chk = filho<QCheckBox>(f, "chk421");
    // The box starts checked, so the first click clears it: the name becomes IN86 and Ok is
    // disabled. The second click checks it again and gives IN86421, not the NotaFiscalIN86 the
    // window opened with.
    chk->click();
    EXPECT_EQ(filho<QLineEdit>(f, "edtNome")->text(), "IN86");
    EXPECT_FALSE(filho<QPushButton>(f, "btnOk")->isEnabled());
    chk->click();
    EXPECT_EQ(filho<QLineEdit>(f, "edtNome")->text(), "IN86421");
    EXPECT_TRUE(filho<QPushButton>(f, "btnOk")->isEnabled());
    test::fotografar(f, "TfrmGeraADE");

    // No company has this code, and the message comes from the edit itself, before any button is
    // clicked.
    empresa->setText("9");
    emit empresa->textEdited("9");
    EXPECT_EQ(boxes_->last().text, "Empresa não cadastrada.");
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
}

TEST_F(TfrmGeraADETest, OkWritesBothFilesIntoTheChosenFolderAndEndsWithItsMessage)
{
    TfrmGeraADE f;
    f.show();
    const QString pasta = home() + "/saida";
    QDir().mkpath(pasta);
    filho<QLineEdit>(f, "edtPasta")->setText(pasta);
    // Both the folder part and the extension are dropped from a typed name: x/ABC.TXT leaves ABC,
    // to which _421.txt and _491.txt are added in the chosen folder.
    filho<QLineEdit>(f, "edtNome")->setText("x/ABC.TXT");
    boxes_->clear();
    filho<QPushButton>(f, "btnOk")->click();
    ASSERT_EQ(boxes_->count(), 1) << boxes_->last().text.toStdString();
    EXPECT_EQ(boxes_->last().text, "Fim da Geração de Arquivo.");
    EXPECT_EQ(boxes_->last().caption, "Fiscal");
    EXPECT_TRUE(QFile::exists(pasta + "/ABC_421.txt"));
    EXPECT_TRUE(QFile::exists(pasta + "/ABC_491.txt"));
    EXPECT_EQ(QFileInfo(pasta + "/ABC_421.txt").size(), 180);

    // A date that does not read writes nothing.
    QFile::remove(pasta + "/ABC_421.txt");
    filho<QLineEdit>(f, "edtDataInicial")->setText("31/02/2024");
    boxes_->clear();
    filho<QPushButton>(f, "btnOk")->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Data Inválida.");
    EXPECT_FALSE(QFile::exists(pasta + "/ABC_421.txt"));

    // A folder that is not there: both files refused with their messages.
    filho<QLineEdit>(f, "edtDataInicial")->setText(QDate::currentDate().toString("dd/MM/yyyy"));
    filho<QLineEdit>(f, "edtPasta")->setText(home() + "/nao/existe");
    boxes_->clear();
    filho<QPushButton>(f, "btnOk")->click();
    // One message for each file and then the closing one: a failure in the first file does not
    // stop the second, and the end is announced even when both fail.
    ASSERT_EQ(boxes_->count(), 3);
    EXPECT_TRUE(boxes_->shown()[0].text.startsWith("Erro na Geração de Arquivo IN/86 Registro 421."));
    EXPECT_EQ(boxes_->shown()[0].caption, "KvGate");
    EXPECT_TRUE(boxes_->shown()[1].text.startsWith("Erro na Geração de IN/86 Registro 491. Erro["));
    EXPECT_EQ(boxes_->shown()[2].text, "Fim da Geração de Arquivo.");
}

}  // namespace
}  // namespace kv::fiscal
