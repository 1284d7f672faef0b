#include "SalesFixture.h"

#include "sales/BillingByKindReport.h"
#include "common/IniRoutines.h"
#include "platform/MessageService.h"
#include "sales/forms/TFrmRelFaturamento2.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TfrmListFilt.h"
#include "ui/ReportDocument.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QListWidget>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kv::sales::test {
namespace {

// The billing report by invoice kind's dialog and checks; what it reads of
// saved invoices is tested in the invoicing tests, over the invoice save.
class BillingByKindReportTest : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO) VALUES (123, '0001', "
             "'000123', 'CHAPA', 'P')");
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO) VALUES (12, '0001', "
             "'000012', 'TUBO', 'P')");
    }
    static BillingByKindFilter filtro()
    {
        BillingByKindFilter f;
        f.dataInicial = QStringLiteral("01/12/2026");
        f.dataFinal = QStringLiteral("31/12/2026");
        f.agrupar = false;
        return f;
    }
};

TEST_F(BillingByKindReportTest, TheThreeDateChecks)
{
    BillingByKindFilter f = filtro();
    f.dataInicial = "31/02/2026";
    EXPECT_EQ(BillingByKindReport::verificar(f)->mensagem, "Data inicial inválida.");
    f = filtro();
    f.dataFinal = "  /  /    ";
    EXPECT_EQ(BillingByKindReport::verificar(f)->mensagem, "Data final inválida.");
    f = filtro();
    f.dataFinal = "30/11/2026";
    EXPECT_EQ(BillingByKindReport::verificar(f)->mensagem, "Data final maior que inicial.");
    EXPECT_FALSE(BillingByKindReport::verificar(filtro()).has_value());
}

// The form keeps its last choices in the suite's INI file: a second opening
// shows what the first one closed with, the operation and product frames
// switched to match; a saved value that is no position leaves the default.
TEST_F(BillingByKindReportTest, TheFormReopensWithItsLastChoices)
{
    {
        TFrmRelFaturamento2 form;
        EXPECT_TRUE(form.rbMercantil->isChecked());
        EXPECT_TRUE(form.rbDetalhado->isChecked());
        EXPECT_TRUE(form.cbAgrupar->isChecked());
        form.rbConsolidada->setChecked(true);
        form.rbABC->setChecked(true);
        form.rbResumido->setChecked(true);
        form.cbCanceladas->setChecked(true);
        form.chk_Romaneio->setChecked(true);
        form.rbEntrada->click();
        form.rbGrupo->click();
        form.close();
    }
    TFrmRelFaturamento2 form;
    EXPECT_TRUE(form.rbConsolidada->isChecked());
    EXPECT_TRUE(form.rbABC->isChecked());
    EXPECT_TRUE(form.rbResumido->isChecked());
    EXPECT_FALSE(form.cbAgrupar->isChecked());
    EXPECT_TRUE(form.cbCanceladas->isChecked());
    EXPECT_TRUE(form.chk_Romaneio->isChecked());
    EXPECT_TRUE(form.rbEntrada->isChecked());
    EXPECT_EQ(form.frmOperSaida->TipPes(), ui::TTipPes::OperEntrada);
    EXPECT_TRUE(form.rbGrupo->isChecked());
    EXPECT_EQ(form.frmProduto->TipPes(), ui::TTipPes::GrpProduto2);

    GravarIni("TFrmRelFaturamento2", "rgOrdem", "7", "KVMARLO.INI");
    GravarIni("TFrmRelFaturamento2", "rgFaturamento", "x", "KVMARLO.INI");
    TFrmRelFaturamento2 estranho;
    EXPECT_TRUE(estranho.rbNotaFiscal->isChecked());
    EXPECT_TRUE(estranho.rbMercantil->isChecked());
}

// "Imprimir" with no company listed fills the company frame with the
// companies the user may use, and the report keeps to them.
TEST_F(BillingByKindReportTest, PrintingWithNoCompanyListsTheUsersCompanies)
{
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'FILIAL')");
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (8, 'BETO')");
    exec("INSERT INTO USUARIOS_EMP (USU_EMPCOD, US_REGISTRO, CECODEMP) VALUES (1, 8, '0001')");
    kv::test::LoggedUserSession sessao(8);
    QStringList mensagens;
    MessageService::setAnswerer([&](const MessageRequest& r) {
        mensagens << r.text;
        return r.defaultButton;
    });
    TFrmRelFaturamento2 form;
    form.MaDataI->setText("01/12/2026");
    form.MaDataF->setText("31/12/2026");
    form.impressora->destino = [](const ui::ReportDocument&, bool, int) {};
    form.BitBtnImprimirClick();
    EXPECT_EQ(kv::test::captions(form.frmEmpresa->lbItens), QStringList{"0001-MATRIZ"});
    EXPECT_EQ(form.filtro().empresas, QStringList{"0001"});
    // A listed company stays as listed.
    form.BitBtnImprimirClick();
    EXPECT_EQ(form.frmEmpresa->lbItens->count(), 1);
    MessageService::setAnswerer({});
}

}  // namespace
}  // namespace kv::sales::test
