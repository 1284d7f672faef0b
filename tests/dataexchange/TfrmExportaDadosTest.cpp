/*
 * Checks what the export window accepts before it writes a spreadsheet, as a user with access to
 * one of two companies. SetUp stores the companies, the user and one payable title in the other
 * company. The test then goes through the refusals in turn: no file name, an unusable company, and
 * a run that finds nothing because the title is out of the user's reach.
 */
#include "TitulosExportacao.h"
#include "dataexchange/forms/TfrmExportaDados.h"
#include "support/FormPictures.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kv::dataexchange {
namespace {

class TfrmExportaDadosTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Matching on the key updates a company that is already there instead of failing on a
        // duplicate.
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'MATRIZ') MATCHING (CECODEMP)");
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'FILIAL') MATCHING (CECODEMP)");
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
        exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, '0001')");
        // Comes before the title, which GravarTituloExportado writes for supplier 5.
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_RAZAO) VALUES (5, '0001', 'FORNECEDOR')");
        fixture::GravarTituloExportado(1, "0002", "NF1", QDate::currentDate(), {{"A", 10}});
    }
};

TEST_F(TfrmExportaDadosTest, TheCompanyIsCheckedAndOnlyTheUsersCompaniesAreExported)
{
    test::LoggedUserSession ana(7);
    TfrmExportaDados f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Exportação de Dados");
    EXPECT_EQ(f.findChild<QComboBox*>("cbTpData")->currentText(), "Data de Emissao");
    auto* empresa = f.findChild<QLineEdit*>("edEmpresa");
    auto* gerar = f.findChild<QPushButton*>("BtnGerar");
    test::fotografar(f, "TfrmExportaDados");

    gerar->click();
    EXPECT_EQ(boxes_->last().text, "É necessário informar um nome para a planilha.");
    EXPECT_EQ(boxes_->last().caption, "Atenção!");

    f.findChild<QLineEdit*>("edFile")->setText(home() + "/dados.xls");
    // A short code is completed with zeros to four digits, so "1" becomes "0001", and the
    // company's name appears beside it.
    empresa->setText("1");
    EXPECT_TRUE(f.AchaEmpresa());
    EXPECT_EQ(empresa->text(), "0001");
    EXPECT_EQ(f.findChild<QLabel*>("stEmpresa")->text(), "MATRIZ");
    // Company 0002 exists, but user 7 has no USUARIOS_EMP row for it, so it is refused like an
    // unknown code.
    empresa->setText("2");
    EXPECT_FALSE(f.AchaEmpresa()) << "not the user's";
    empresa->setText("x");
    EXPECT_FALSE(f.AchaEmpresa());
    gerar->click();
    EXPECT_EQ(boxes_->last().text, "Empresa inválida.");

    // No company: the user's only, and the title is another company's.
    empresa->clear();
    // Emptied so that the count below covers this run alone: exactly one message, and no question
    // or error besides it.
    boxes_->clear();
    gerar->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Nenhum registro encontrado no período especificado.");
    EXPECT_FALSE(QFile::exists(home() + "/dados.xlsx"));

    // SetUp creates no account, so the lookup of 99 has to fail.
    f.findChild<QLineEdit*>("edConta")->setText("99");
    EXPECT_FALSE(f.AchaConta());
}

}  // namespace
}  // namespace kv::dataexchange
