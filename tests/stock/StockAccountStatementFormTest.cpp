// The per-product stock account statement screen, driven offscreen.

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "stock/forms/TFrmEstoqueContaCorrente.h"
#include "support/FormPictures.h"
#include "support/LoggedUserSession.h"
#include "support/PdfText.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

namespace kv::test {
namespace {

using stock::TFrmEstoqueContaCorrente;

class StockAccountStatementFormTest : public DatabaseTest {
protected:
    // The order matters: the user and its link to company 0001 are inserted before the session is
    // opened for user 7, and the operation and product before the movement that refers to them.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        configuracaoEmpresa().campoCodigoCompras = QStringLiteral("Pr_Codigo");
        configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
        configuracaoEmpresa().casasEntrada = QStringLiteral("00");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ESTOQUE')");
        exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (7, '0001')");
        session_.emplace(7);
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (1, 101, 'COMPRA')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO) "
             "values (10, '0001', 'P', '000042', 'PARAFUSO')");
        // Posts 4 units at 6 under operation 1, which is the 24,00 looked for in the printed
        // statement.
        exec("execute procedure SP_ESTOQUE_INSERT('0001', 10, '2026-03-02 10:00:00', 4, 6, 1, 1, 1, 0)");
    }
    // The session ends before the database under it is torn down, and the company settings go back
    // to their defaults so that they do not leak into other tests.
    void TearDown() override
    {
        session_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        DatabaseTest::TearDown();
    }
    // Optional because the session cannot be built with the fixture: it needs rows that SetUp
    // inserts.
    std::optional<LoggedUserSession> session_;
};

TEST_F(StockAccountStatementFormTest, LooksCodesUpAndShowsTheStatementOrRefusesADate)
{
    ScriptedAnswerer answers;
    TFrmEstoqueContaCorrente f;
    f.show();
    EXPECT_EQ(f.MaDataI->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    f.MaPR_Registro_ini->setText("42");
    // Setting the text moves no focus, so the exit handler is called directly to run the lookup.
    f.MaPR_Registro_iniExit();
    EXPECT_EQ(f.MaPR_Registro_ini->text(), "000042");
    EXPECT_EQ(f.descricaoInicial(), "PARAFUSO");
    EXPECT_EQ(f.MaPR_Registro_fim->text(), "000042");  // copied into the last code
    EXPECT_EQ(f.descricaoFinal(), "PARAFUSO");
    f.MaPR_Registro_fim->setText("77");
    f.MaPR_Registro_fimExit();
    EXPECT_EQ(f.descricaoFinal(), "");  // unknown: only no description
    f.MaPR_Registro_fim->setText("42");
    f.MaOS_REGISTRO->setText("101");
    f.MaOS_REGISTROExit();
    EXPECT_EQ(f.descricaoOperacao(), "COMPRA");

    // February has no 31st, while the last date is valid, so the refusal can come from the first
    // date alone.
    f.MaDataI->setText("31/02/2026");
    f.MaDataF->setText("31/03/2026");
    EXPECT_FALSE(f.BitBtn1Click());
    EXPECT_EQ(answers.last().text, "Data informada inválida!!!");
    // The focus should go back to the wrong date. Offscreen the window may not be active, and a
    // widget has no focus then, so that case is accepted.
    EXPECT_TRUE(f.MaDataI->hasFocus() || !f.isActiveWindow());

    f.MaDataI->setText("01/03/2026");
    fotografar(f, "TFrmEstoqueContaCorrente");
    QTemporaryDir dir;
    QString texto;
    f.impressora->CBPreview->setChecked(false);
    // Receives the report in place of a printer and keeps its text. It captures by reference, so
    // dir and texto must outlive the click.
    f.impressora->destino = [&](const ui::ReportDocument& d, bool, int) {
        d.savePdf(dir.filePath("conta.pdf"));
        texto = pdfPages(dir.filePath("conta.pdf")).join("\f");
    };
    // The last answer is read for the failure message only if there was one.
    ASSERT_TRUE(f.BitBtn1Click()) << (answers.count() ? answers.last().text.toStdString() : "");
    EXPECT_TRUE(texto.contains("CONTA CORRENTE")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Empresa: MATRIZ")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("COMPRA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("24,00")) << texto.toStdString();
}

}  // namespace
}  // namespace kv::test
