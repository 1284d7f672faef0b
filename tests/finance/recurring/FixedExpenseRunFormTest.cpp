#include "RecurringFixture.h"

#include "finance/recurring/FixedExpenses.h"
#include "finance/recurring/forms/TFRMGeraDespFix.h"
#include "support/FormDriving.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

class FixedExpenseRunFormTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        openSecondConnection();
        configuracaoEmpresa().EM_FORNECEDORCOD = QStringLiteral("0001");
        exec(QStringLiteral("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) values (4, "
                            "'0001', '00004', 'Aluguéis Reunidos')"));
        exec(QStringLiteral("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) values (5, "
                            "'0001', '00005', 'Água e Esgoto')"));
        exec(QStringLiteral("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (30, "
                            "'0001', 1, 2, 'Aluguel')"));
        for (int fornecedor : {4, 5}) {
            FixedExpenses::Despesa d;
            d.descricao = QStringLiteral("despesa %1").arg(fornecedor);
            d.inicio = QDate(2023, 1, 1);
            d.dia = 10;
            d.valor = dec("100.00");
            d.fornecedor = fornecedor;
            d.despesa = 30;
            FixedExpenses::gravar(d, false);
        }
    }
};

// One supplier chosen by its reduced code; the run over its quarter tells
// the titles it wrote.
TEST_F(FixedExpenseRunFormTest, RunsThePeriodOfTheChosenSupplier)
{
    TFRMGeraDespFix f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Gera Despesas Fixas"));
    test::typeInto(f.edtFornecedor, QStringLiteral("9"));
    EXPECT_FALSE(f.edtFornecedorExit());
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Fornecedor não encontrado!"));
    test::typeInto(f.edtFornecedor, QStringLiteral("00005"));
    EXPECT_TRUE(f.edtFornecedorExit());
    EXPECT_EQ(f.lbFornecedor->text(), QStringLiteral("Água e Esgoto"));
    EXPECT_EQ(f.fornecedor(), 5);

    f.maDataInicial->setText(QStringLiteral("01012024"));
    f.maDataFinal->setText(QStringLiteral("31032024"));
    f.maDataEmissao->setText(QStringLiteral("02012024"));
    f.BtnGerar->click();
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Operação terminada !"));
    EXPECT_EQ(f.lbTotal->text(), QStringLiteral("Total de titulos gerados: 3"));
    EXPECT_TRUE(f.BtnGerar->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("select list(distinct CFCODIGO) from FORTITULOS")).toString(), QStringLiteral("5"));
    if (test::takeShot(f, QStringLiteral("TFRMGeraDespFix")))
        SUCCEED();
}

}  // namespace
}  // namespace kv::finance::recurring
