// The opening stock balance screen, driven offscreen.

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "stock/forms/TFrmSaldoEstoque.h"
#include "support/FormPictures.h"
#include "support/LoggedUserSession.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace kv::test {
namespace {

using stock::TFrmSaldoEstoque;

// Gives the screen one company, one logged-in user and one product, 000042 with key 10.
// tipoCodigoCompras "0" makes the screen pad a typed code, so "42" finds that product.
class OpeningBalanceFormTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        configuracaoEmpresa().campoCodigoCompras = QStringLiteral("Pr_Codigo");
        configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ESTOQUE')");
        exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (7, '0001')");
        // User 7 and its link to company 0001 are already in the tables when the session starts.
        session_.emplace(7);
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO) "
             "values (10, '0001', 'P', '000042', 'PARAFUSO')");
    }
    void TearDown() override
    {
        // The session ends while the base class still has the database up.
        session_.reset();
        DatabaseTest::TearDown();
    }
    // Optional, so that it can start after the inserts of SetUp and end before the base TearDown.
    std::optional<LoggedUserSession> session_;
};

TEST_F(OpeningBalanceFormTest, EntersOneBalanceAfterAnotherAndRefusesBadInput)
{
    // Declared before the form, so it outlives the form and is in place for its first message.
    ScriptedAnswerer answers;
    TFrmSaldoEstoque f;
    f.show();
    EXPECT_FALSE(f.Cadastro->isEnabled());
    EXPECT_FALSE(f.BtnGravar->isEnabled());
    f.TBtnIncluir->click();
    EXPECT_TRUE(f.Cadastro->isEnabled());
    EXPECT_EQ(f.Edt_Empresa->text(), "0001");
    EXPECT_EQ(f.MaskEdit_Data->text(), QDate::currentDate().toString("dd/MM/yyyy"));

    f.MaPR_Registro->setText("42");
    f.MaPR_RegistroExit();
    EXPECT_EQ(f.MaPR_Registro->text(), "000042");
    EXPECT_EQ(f.produto(), 10);
    f.MaskEdit_Data->setText("01/03/2026");
    f.NuQtde->setText("10");
    f.NuValor->setText("5,25");
    // The total is worked out on leaving the quantity: 10 x 5,25 = 52,50, with a decimal comma.
    f.NuQtdeExit();
    EXPECT_EQ(f.NuTotal->text(), "52,50");
    fotografar(f, "TFrmSaldoEstoque");
    ASSERT_TRUE(f.BtnGravarClick()) << (answers.count() ? answers.last().text.toStdString() : "");
    // Ready for the next product of the same company and date.
    EXPECT_TRUE(f.Cadastro->isEnabled());
    EXPECT_TRUE(f.MaPR_Registro->text().isEmpty());
    EXPECT_EQ(f.MaskEdit_Data->text(), "01/03/2026");
    EXPECT_EQ(scalar("select SE_QTDE from SALDOESTOQUE").toDouble(), 10);

    // No exit handler runs this time, so the save itself has to look the product up and refuse it.
    f.MaPR_Registro->setText("77");
    EXPECT_FALSE(f.BtnGravarClick());
    EXPECT_EQ(answers.last().text, "Produto não encontrado.");

    // The product is valid again, which leaves the impossible date as the only reason to refuse.
    f.MaPR_Registro->setText("42");
    f.MaskEdit_Data->setText("31/02/2026");
    EXPECT_FALSE(f.BtnGravarClick());
    EXPECT_EQ(answers.last().text, "Data informada inválida!!!");
    // Neither refused save left a row behind; only the first balance is stored.
    EXPECT_EQ(scalar("select count(*) from SALDOESTOQUE").toInt(), 1);
}

}  // namespace
}  // namespace kv::test
