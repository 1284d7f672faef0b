/*
 * Exercises three payables print forms without a person at the screen: the tests fill the fields,
 * call the exit and click handlers themselves, then read the labels, the message boxes and the
 * last report or print result the form kept. Messages collect in boxes_ through a test, so a click
 * that must stay silent is proved by an unchanged count, not by the last text. Each test walks
 * from blank or wrong input to a successful print, so its steps depend on their order, and the
 * rows a print should find are inserted only before the click that needs them.
 */
#include "support/FormPictures.h"
#include "SettlementFixture.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/TConfigurarImpressora.h"
#include "finance/payables/forms/TFRMRelPosicaoContabil.h"
#include "finance/payables/forms/TFrmSelecaoAutorizacao.h"
#include "finance/payables/forms/TfrmRelDemoRendimentos.h"
#include "platform/gui/ModalRunner.h"
#include "support/LoggedUserSession.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TfgaShowP.h"
#include "ui/forms/TfrmListFilt.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace kv::finance::payables {
namespace {

using kv::test::fotografar;

// The report of a form, kept beside the pictures.
void guardarPdf(const ui::ReportDocument& documento, const char* nome)
{
    // Without KV_SCREENSHOTS in the environment this helper does nothing, so an ordinary run needs
    // no folder for the reports.
    const QString pasta = qEnvironmentVariable("KV_SCREENSHOTS");
    if (!pasta.isEmpty())
        documento.savePdf(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".pdf")));
}

class PayablesPrintFormsTest : public test::SettlementFixture {
protected:
    void SetUp() override
    {
        SettlementFixture::SetUp();
        openSecondConnection();
        configuracaoEmpresa().EM_FORNECEDORCOD = "0001";
    }
    template <typename Form> Form& janela()
    {
        auto* f = new Form;
        // forms_ keeps the pointer for the rest of the test. With this attribute on, Qt would
        // delete the form when it closes and leave that pointer dangling.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        forms_.emplace_back(f);
        f->show();
        return *f;
    }
    void TearDown() override
    {
        // The preview is reached through its static instance and not through forms_, so it is
        // closed here; there is none when a test never got as far as printing. Events are
        // processed next so that Qt handles what the closing queued before the base fixture is
        // torn down.
        if (ui::TFrmQckrptPreview* p = ui::TFrmQckrptPreview::instancia())
            p->close();
        QApplication::processEvents();
        SettlementFixture::TearDown();
    }
    void titulo(int registro, const char* emissao)
    {
        // One date serves as both issue and due date. Only the register and the date vary:
        // supplier 1, company 0001, value 10 and type 7 are fixed, and titulo(1, ...) gets the
        // document number NF1.
        insert("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
               "TI_DTAVENCIMENTO, TI_VLRTITULO, TP_REGISTRO) VALUES (?, '0001', 1, ?, ?, ?, 10, 7)",
               {registro, QStringLiteral("NF%1").arg(registro), emissao, emissao});
    }
};

TEST_F(PayablesPrintFormsTest, TheAuthorisationChecksItsFieldsAndPreviews)
{
    exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (7, '0001', '0007', "
         "'COMPRAS')");
    auto& f = janela<TFrmSelecaoAutorizacao>();
    // Leaving the field turns the typed 7 into 0007, the form in which TP_CODIGO holds it, and
    // brings up the description.
    f.EdTp_Codigo->setText("7");
    f.EdTp_CodigoExit();
    EXPECT_EQ(f.EdTp_Codigo->text(), "0007");
    EXPECT_EQ(f.LbTipo->text(), "COMPRAS");
    f.EdTp_Codigo->setText("8");
    f.EdTp_CodigoExit();
    EXPECT_EQ(f.LbTipo->text(), "");  // unknown: no message
    EXPECT_EQ(boxes_->count(), 0);
    // The exit handler is not called this time, so the clicks below start from a bare 7, not from
    // 0007.
    f.EdTp_Codigo->setText("7");

    f.BtnImprimirClick();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Informe uma Data Inicial e uma Data Final!!!");
    EXPECT_EQ(boxes_->last().caption, "AVISO");
    f.MaDataInicial->setText("01/03/2026");
    f.MaDataFinal->setText("31/03/2026");
    // The period is complete but no title exists yet, so the complaint moves on from the dates to
    // the empty selection.
    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não foi encontrado movimento com a seleção informada"));

    titulo(1, "2026-03-05");
    TConfigurarImpressora c;
    c.Tipo = "2";
    c.Gravar();
    // The preview box is unticked, yet with Tipo saved as 2 the print must still report visualizar
    // as true and open TfgaShowP.
    f.ChBoVisualiza->setChecked(false);
    QString mostrado;
    // The driver takes the place of the user at the modal dialog: it notes the class name and
    // returns 0. It holds mostrado by reference, so it is removed straight after the click.
    ModalRunner::setDriver([&mostrado](QDialog& d) {
        mostrado = d.metaObject()->className();
        return 0;
    });
    f.BtnImprimirClick();
    ModalRunner::setDriver({});
    EXPECT_EQ(f.ultimaImpressao().resultado, PaymentAuthorisation::Resultado::Impresso);
    EXPECT_TRUE(f.ultimaImpressao().visualizar);
    EXPECT_EQ(mostrado, "kv::ui::TfgaShowP");
    fotografar(f, "TFrmSelecaoAutorizacao");
    QFile::remove(f.ultimaImpressao().destino);
}

TEST_F(PayablesPrintFormsTest, TheAccountingPositionFillsTheCompaniesAndChecksTheDates)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO) VALUES (10, 'ana', 'Ana')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (10, '0001')");
    // Both the company list of the form and the name in the printed report come from this login.
    // The report shows ana, which is US_NOME, and not the full name Ana.
    kv::test::LoggedUserSession ana(10);
    titulo(1, "2026-03-05");
    auto& f = janela<TFRMRelPosicaoContabil>();
    f.BitBtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, "Informe uma Data Inicial e uma Data Final!!!");
    // The empty company frame was filled with the user's companies.
    EXPECT_EQ(f.frmEmpresa->codigos(), QStringList({"0001"}));

    // Each date is broken in turn while the other is good, which ties each message to its own
    // field. 31/02 has the right shape but is no calendar day.
    f.MaskEditDtaIni->setText("31/02/2026");
    f.MaskEditDtaFin->setText("31/03/2026");
    f.BitBtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Data inicial inválida."));
    EXPECT_FALSE(f.ultimoRelatorio().has_value());
    f.MaskEditDtaIni->setText("01/03/2026");
    f.MaskEditDtaFin->setText("99/03/2026");
    f.BitBtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Data final inválida."));

    // The radio buttons follow the lookup: an unknown code leaves RbNenhuma chosen, a known one
    // switches to RbFornecedor.
    f.EditFornecedor->setText("77");
    f.EditFornecedorExit();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Fornecedor não encontrado."));
    EXPECT_TRUE(f.RbNenhuma->isChecked());
    f.EditFornecedor->setText("00001");
    f.EditFornecedorExit();
    EXPECT_EQ(f.LbFornecedor->text(), "PAPELARIA CENTRAL");
    EXPECT_TRUE(f.RbFornecedor->isChecked());

    // The last message is still the one about the final date or the supplier, so only the count
    // can show that this print raised nothing new.
    const int caixas = boxes_->count();
    f.MaskEditDtaFin->setText("31/03/2026");
    f.BitBtnImprimirClick();
    EXPECT_EQ(boxes_->count(), caixas) << boxes_->last().text.toStdString();
    ASSERT_TRUE(f.ultimoRelatorio().has_value());
    ASSERT_NE(ui::TFrmQckrptPreview::instancia(), nullptr);  // previewed
    const QString pdf = home() + "/posicao.pdf";
    f.ultimoRelatorio()->savePdf(pdf);
    QProcess t;
    // The -layout option keeps the columns and the final dash sends the text to standard output.
    // The spaces in the user line checked below are matched literally and depend on that layout.
    t.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(t.waitForFinished(60000));
    const QString texto = QString::fromUtf8(t.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Usuário   : ana"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Fornecedor / Data Emissão"));
    EXPECT_TRUE(texto.contains("Total:"));
    fotografar(f, "TFRMRelPosicaoContabil");
    guardarPdf(*f.ultimoRelatorio(), "TFRMRltPosicaoContabilPrint");
}

TEST_F(PayablesPrintFormsTest, TheIncomeStatementChecksItsFields)
{
    auto& f = janela<TfrmRelDemoRendimentos>();
    f.EdCodReceita->setText("1708");
    // A code typed for the synthetic report must not carry over into the analytic one, so the
    // switch both empties the field and locks it.
    f.RbAnalitico->setChecked(true);
    EXPECT_EQ(f.EdCodReceita->text(), "");
    EXPECT_FALSE(f.EdCodReceita->isEnabled());
    f.RbSintetico->setChecked(true);
    EXPECT_TRUE(f.EdCodReceita->isEnabled());

    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Data Inicial inválida."));
    f.MaDataInicial->setText("01/03/2026");
    f.MaDataFinal->setText("32/03/2026");
    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Data Final inválida."));
    f.MaDataFinal->setText("31/03/2026");
    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não foi encontrado movimento com a seleção informada"));

    f.EdFornecedor->setText("9");
    f.EdFornecedorExit();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Fornecedor não cadastrado."));
    // A failed lookup leaves the supplier at 0, while a typed 1 resolves to supplier 1 and is
    // padded to 00001.
    EXPECT_EQ(f.fornecedor(), 0);
    f.EdFornecedor->setText("1");
    f.EdFornecedorExit();
    EXPECT_EQ(f.fornecedor(), 1);
    EXPECT_EQ(f.EdFornecedor->text(), "00001");
    EXPECT_EQ(f.LbFornecedor->text(), "PAPELARIA CENTRAL");

    // A March document of 100,00 withholding 1,50 of code 1708, saved as the title form saves it.
    ASSERT_EQ(documentoComRetencao("100.00", QDate(2026, 3, 5)).titulosImposto.size(), 1);
    // The period is the one that found nothing earlier; the new document of 5 March falls inside
    // it and belongs to the picture now.
    const int caixas = boxes_->count();
    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->count(), caixas);
    ASSERT_TRUE(f.ultimoRelatorio().has_value());
    EXPECT_NE(ui::TFrmQckrptPreview::instancia(), nullptr);
    fotografar(f, "TfrmRelDemoRendimentos");
    guardarPdf(*f.ultimoRelatorio(), "TfrmRelDemoRendimentosPrint");
    // The same data is printed again in the other mode and saved under a second name, which keeps
    // the first PDF from being overwritten.
    f.RbAnalitico->setChecked(true);
    f.BtnImprimirClick();
    ASSERT_TRUE(f.ultimoRelatorio().has_value());
    guardarPdf(*f.ultimoRelatorio(), "TfrmRelDemoRendimentosAnalitico");
}

}  // namespace
}  // namespace kv::finance::payables
