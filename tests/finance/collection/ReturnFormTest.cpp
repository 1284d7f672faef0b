/*
 * Drives the automatic settlement form and the boleto form through their widgets, then checks
 * message boxes, dialogs and the database. SetUp registers a small module for bank 999 that turns
 * the lines of a return file into paid records, and a modal driver that notes the class of a
 * dialog and closes it at once. The tests insert accounts and titles, write a return file into a
 * temporary directory, click, and read the driver's notes to learn whether a preview or file
 * dialog came up.
 */
#include "BoletoFixture.h"

#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/TituloRetorno.h"
#include "finance/collection/forms/TFRMBaixaAutomaticaTitulos.h"
#include "finance/collection/forms/TFRMPrintBoleto.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace kv::finance_collection::test {

namespace {

// Every record of the file is a paid boleto of the given nosso número.
class ModuloRetornoSimples : public ModuloDeTeste {
public:
    ModuloRetornoSimples() : ModuloDeTeste(999) {}
    void LerRetorno(const QStringList& linhas, TLayoutArquivo, RetornoLido& lido) const override
    {
        lido.DataArquivo = QDate(2025, 3, 13);
        for (int i = 1; i < linhas.size(); ++i) {
            TituloRetorno t;
            // Position 0 holds the record type, so "106555" gives occurrence "06" and, once the
            // padding is trimmed, nosso número "555".
            t.OcorrenciaOriginal = linhas[i].mid(1, 2);
            t.DescricaoOcorrencia = t.OcorrenciaOriginal + "-LIQUIDACAO";
            t.NossoNumero = linhas[i].mid(3, 10).trimmed();
            t.DataVencimento = QDate(2025, 3, 10);
            t.DataOcorrencia = t.DataCredito = QDate(2025, 3, 12);
            // The first detail carries 100, the amount of title 10 in the tests, and is paid in
            // full; later ones carry 55.
            t.ValorDocumento = t.ValorPago = Decimal(i == 1 ? 100 : 55);
            t.SacadoNumeroCPFCGC = "98765432000198";
            lido.Titulos << t;
        }
    }
};

}  // namespace

class ReturnFormTest : public BoletoFixture {
protected:
    void SetUp() override
    {
        BoletoFixture::SetUp();
        BankModules::registrar(std::make_shared<ModuloRetornoSimples>());
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (7, '0001', '0007', "
             "'COBRANCA')");
        // Nobody can answer a modal dialog here, so the driver does. Returning 0 equals
        // QDialog::Rejected: the file dialog counts as cancelled after its proposed name, filters
        // and title were copied, and the preview closes after its screenshot.
        ModalRunner::setDriver([this](QDialog& d) {
            dialogos << d.metaObject()->className();
            if (auto* f = qobject_cast<QFileDialog*>(&d)) {
                arquivoProposto = f->selectedFiles().value(0);
                filtros = f->nameFilters();
                filtroEscolhido = f->selectedNameFilter();
                tituloDialogo = f->windowTitle();
                return 0;
            }
            if (qobject_cast<ui::TFrmQckrptPreview*>(&d)) {
                d.resize(1000, 700);
                kv::test::takeShot(d, "TfrmRelBaixaAutomaticaTitulos-preview");
            }
            return 0;
        });
    }
    void TearDown() override
    {
        // The driver captures this fixture by pointer, so it is removed before the fixture goes
        // away.
        ModalRunner::setDriver({});
        BoletoFixture::TearDown();
    }
    // Class names are appended in the order the dialogs appear, so the size also counts them
    // within one test.
    QStringList dialogos, filtros;
    QString arquivoProposto, filtroEscolhido, tituloDialogo;
    QTemporaryDir dir;
};

TEST_F(ReturnFormTest, TheRunSettlesPreviewsAndPrintsAgain)
{
    conta(1, 999);
    titulo(10, 1, "1001", QDate(2025, 3, 10), "100.00", "555");
    const QString arquivo = dir.filePath("CB130301.RET");
    // A blank record of 400 characters; both replacements put in as many characters as they take
    // out, so the length stays 400. Offset 76 is column 77, where the bank number goes.
    QString cabecalho(400, ' ');
    cabecalho.replace(0, 9, "02RETORNO");
    cabecalho.replace(76, 3, "999");
    // The first detail is occurrence 06 for 555, which is title 10. The second is occurrence 02
    // for 556, which has no title and therefore supplies the rejected row for the reprint below.
    ArquivoRemessa::Gravar(arquivo, {cabecalho, QStringLiteral("106555").leftJustified(400),
                                     QStringLiteral("102556").leftJustified(400)});

    TFRMBaixaAutomaticaTitulos f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Baixa Automatica de Títulos");
    EXPECT_FALSE(f.BtnImprimir->isEnabled());
    EXPECT_TRUE(f.chkImprimir->isChecked());
    EXPECT_TRUE(f.CBPreview->isChecked());

    f.BtnBaixa->click();
    EXPECT_EQ(boxes_->last().text, "Favor selecionar o arquivo de retorno.");
    // Focus can only be demanded of an active window, and some test platforms never activate one.
    EXPECT_TRUE(f.edtArquivo->hasFocus() || !f.isActiveWindow());

    kv::test::typeInto(f.edtArquivo, arquivo);
    f.BtnBaixa->click();
    EXPECT_EQ(boxes_->last().text, "Favor selecionar o tipo.");

    kv::test::typeInto(f.edtTipo, "7");
    // Leaving the field runs the lookup, which pads "7" to "0007" and fills in the description.
    kv::test::leaveEdit(f.edtTipo);
    EXPECT_EQ(f.edtTipo->text(), "0007");
    EXPECT_EQ(f.stTipo->text(), "COBRANCA");
    kv::test::takeShot(f, "TFRMBaixaAutomaticaTitulos");

    f.BtnBaixa->click();
    EXPECT_EQ(scalar("SELECT TI_BAIXADO FROM CLITITULOS WHERE TI_REGISTRO = 10").toString(), "S");
    EXPECT_EQ(dialogos, QStringList{"kv::ui::TFrmQckrptPreview"});
    EXPECT_TRUE(f.BtnImprimir->isEnabled());
    EXPECT_EQ(f.pbProgresso->value(), 0);
    // Two rows for three lines in the file, as the header is not a record.
    EXPECT_EQ(f.baixa().Linhas.size(), 2);

    // Only the rejected: the record without a title.
    f.chkSomenteRejeitados->setChecked(true);
    // The list still has the first preview, so the reprint brings the count to two.
    f.BtnImprimir->click();
    EXPECT_EQ(dialogos.size(), 2);

    // A change of the type clears it until it is looked up again.
    kv::test::typeInto(f.edtTipo, "8");
    EXPECT_EQ(f.stTipo->text(), "");
}

TEST_F(ReturnFormTest, NothingRejectedToReprint)
{
    conta(1, 999);
    titulo(10, 1, "1001", QDate(2025, 3, 10), "100.00", "555");
    const QString arquivo = dir.filePath("R.RET");
    QString cabecalho(400, ' ');
    cabecalho.replace(0, 9, "02RETORNO");
    cabecalho.replace(76, 3, "999");
    ArquivoRemessa::Gravar(arquivo, {cabecalho, QStringLiteral("106555").leftJustified(400)});
    TFRMBaixaAutomaticaTitulos f;
    f.edtArquivo->setText(arquivo);
    f.edtTipo->setText("0007");
    // Setting the text from code moves no focus, so the exit handler that looks up the type is
    // called by hand.
    f.edtTipoExit();
    f.chkImprimir->setChecked(false);
    f.BtnBaixaClick();
    // With the print box unticked the settlement runs without a preview. Its only record was
    // settled, so the filter for rejected ones then finds nothing and a notice replaces the
    // report.
    EXPECT_TRUE(dialogos.isEmpty());
    f.chkSomenteRejeitados->setChecked(true);
    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->last().caption, "Aviso");
    EXPECT_EQ(boxes_->last().text, "Nenhum registro encontrado");
}

TEST_F(ReturnFormTest, BoletoFormProposesTheRemittanceNameByBankAndMode)
{
    BoletoFixture::conta(1, 237);
    TFRMPrintBoleto f;
    f.show();
    f.spArquivoClick();
    EXPECT_EQ(boxes_->last().text, "Favor selecionar uma conta.");
    EXPECT_TRUE(dialogos.isEmpty());

    kv::test::typeInto(f.edtConta, "1");
    kv::test::leaveEdit(f.edtConta);
    f.rgRemessaTeste->setChecked(true);
    f.spArquivoClick();
    const QString dd = QDate::currentDate().toString("ddMM");
    EXPECT_EQ(tituloDialogo, "Salvar Arquivo de Remessa");
    // The name is CB, day and month, then 01; on 13 March it would be CB130301.TST. Test mode
    // decides both the extension and the preselected filter.
    EXPECT_TRUE(arquivoProposto.endsWith("/CB" + dd + "01.TST")) << arquivoProposto.toStdString();
    EXPECT_EQ(filtros, (QStringList{"Remessa (*.REM)", "Teste (*.TST)"}));
    EXPECT_EQ(filtroEscolhido, "Teste (*.TST)");
}

}  // namespace kv::finance_collection::test
