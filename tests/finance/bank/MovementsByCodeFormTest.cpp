#include "finance/bank/forms/BankAccountPanel.h"
#include "finance/bank/forms/TfrmParamRelMovDesp.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace kv::finance::bank {
namespace {

class MovementsByCodeFormTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA) VALUES ('0001', 'EMPRESA UM LTDA', "
             "'UM')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA) VALUES ('0002', 'EMPRESA DOIS LTDA', "
             "'DOIS')");
        exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (3, '0001', 1, "
             "2, 'PAPEL')");
    }
};

TEST_F(MovementsByCodeFormTest, ChoicesForceEachOtherCodesAndCompaniesAreChecked)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO) VALUES (10, 'ana', 'Ana')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (10, '0001')");
    kv::test::LoggedUserSession ana(10);
    TfrmParamRelMovDesp form;
    form.cbFiltro->setCurrentIndex(1);  // "Pagamento" forces "Todas"
    form.rgMov[0]->click();             // "Pendentes" forces "Lançamento"
    EXPECT_EQ(form.cbFiltro->currentText(), "Lançamento");
    form.cbFiltro->setCurrentIndex(1);
    EXPECT_TRUE(form.rgMov[2]->isChecked());

    form.MaskEdit_Codigo->setText("1.2");
    form.MaskEdit_CodigoExit();
    EXPECT_EQ(form.MaskEdit_Codigo->text(), "001.002");
    EXPECT_EQ(form.LbCodigo->text(), "PAPEL");
    EXPECT_EQ(form.pedido().codigo, 3);
    form.MaskEdit_Codigo->setText("");
    form.MaskEdit_CodigoExit();  // "000.000": cleared without a word
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(form.MaskEdit_Codigo->text(), "");
    form.MaskEdit_Codigo->setText("9.9");
    form.MaskEdit_CodigoExit();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Código Inválido!");
    EXPECT_EQ(form.pedido().codigo, 0);

    form.mskEmp->setText("2");
    form.mskEmpExit();
    EXPECT_EQ(form.LbEmpresa->text(), "DOIS");
    EXPECT_FALSE(form.documento());  // not one of her companies
    EXPECT_EQ(boxes_->last().text, "Este Usuário não tem direito de acessar esta empresa!");
    form.mskEmp->setText("1");
    form.mskEmpExit();
    EXPECT_EQ(form.mskEmp->text(), "0001");
    EXPECT_TRUE(form.documento());
    form.mskEmp->setText("9");
    form.mskEmpExit();
    EXPECT_EQ(boxes_->last().text, "Empresa não encontrada...");

    const QString pasta = qEnvironmentVariable("KV_SCREENSHOTS");
    form.show();
    if (!pasta.isEmpty())
        form.grab().save(QDir(pasta).filePath("movimentacao_despesa.png"));
}

}  // namespace
}  // namespace kv::finance::bank
