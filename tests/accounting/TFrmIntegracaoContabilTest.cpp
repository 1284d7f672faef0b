/*
 * Drives the accounting integration window as a user would and checks what it shows, asks and
 * writes. The fixture fills the test database, the global configuration and the local company
 * table, empties the shared routine registry and opens the form. Tests that start a run put their
 * own lambdas in that registry, queue the message box replies and then call the click handler,
 * which does its work before it returns. Previews opened on the way are caught by a modal driver
 * and kept as text. Registry and driver outlive a test, so TearDown has to reset both.
 */
#include "accounting/forms/TFrmIntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/LocalAccountingTables.h"
#include "common/LocalFiscalTables.h"
#include "platform/gui/ModalRunner.h"
#include "platform/gui/ScreenFit.h"
#include "support/FormPictures.h"
#include "support/LoggedUserSession.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TextPreviewForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

// The three companies differ on purpose. 0002 is the working company and points to 0003 as its
// configurator, while 0001 is its own configurator. 0003 exists in the database but not in the
// local accounting base, so it can be picked as an origin and is refused as a destination.
class TFrmIntegracaoContabilTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        LerConfiguracoes();
        // Configuration and rows must be in place before the form is built, because the form reads
        // the working company, its configurator and the data folder as it opens.
        configuracaoGlobal().dados = data_.path();
        configuracaoGlobal().codigo = "0002";
        GravarConfiguracoes();
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR, EM_CONTABIL) "
             "values ('0001', 'MATRIZ', '0001', 'C')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR, EM_CONTABIL) "
             "values ('0002', 'FILIAL', '0003', 'C')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CODIGOCONFURADOR, EM_CONTABIL) "
             "values ('0003', 'CONFIGURADORA', '0003', 'O')");
        // The single-entry flag is set only for receivables and only on 0003. Reading "S" through
        // working company 0002 therefore shows that the configurator's row was used.
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_PARTIDASIMPLESREC) values (1, '0003', 'S')");
        LocalFiscalTables& base = LocalFiscalTables::instance();
        ASSERT_TRUE(base.AbrirArquivoEmpresa(1));
        // 0003 is left out here. Adding it would give it a name in the destination field and break
        // the tests that expect it to be invalid.
        for (const char* codigo : {"0001", "0002"}) {
            base.empresa()->append();
            base.empresa()->setValue("CEcodemp", codigo);
            base.empresa()->setValue("CEnom", QString("Empresa ") + codigo);
            base.empresa()->post();
        }
        base.AbrirArquivoEmpresa(2);
        // With the registry empty, a run finds only the routines a test inserts, so no real
        // posting takes part in these tests.
        IntegracaoContabil::rotinas().clear();
        form_ = std::make_unique<TFrmIntegracaoContabil>();
        form_->show();
    }
    void TearDown() override
    {
        // The driver set by marco() captures this fixture, so it is dropped first. The form goes
        // next, while the tables and the database it works on are still open.
        ModalRunner::setDriver({});
        form_.reset();
        // Test routines capture locals of the test body by reference. Those are gone by now, so
        // the registry must not carry the lambdas into the next test.
        IntegracaoContabil::restaurarRotinas();
        LocalAccountingTables::instance().fecharTodas();
        DatabaseTest::TearDown();
    }
    // The run of March 2025 over company 0001, with every preview's text kept.
    void marco()
    {
        // Only the two dates and the driver are set here. The output mode, the ticked boxes and
        // the company list stay as the form or the test has them, and the test still has to click.
        form_->MaEdDataInicial->setText("01/03/2025");
        form_->MaEdDataFinal->setText("31/03/2025");
        // Answers dialogs in place of a user, so none waits for input. A preview is loaded by hand
        // before its text is read; any other dialog is just dismissed as rejected.
        ModalRunner::setDriver([this](QDialog& d) {
            if (auto* p = dynamic_cast<ui::TextPreviewForm*>(&d)) {
                p->carregar();
                previas_ << p->view()->toPlainText();
            }
            return int(QDialog::Rejected);
        });
    }
    // The fixture is built anew for each test, so each gets an empty data folder, and files
    // written by one run cannot be met by another test.
    QTemporaryDir data_;
    std::unique_ptr<TFrmIntegracaoContabil> form_;
    QStringList previas_;
};

// The expected values come from different rows: the name in the list is the database's FILIAL,
// while the label beside the destination shows the local base's "Empresa 0002".
TEST_F(TFrmIntegracaoContabilTest, TheWindowOpensOnTheWorkingCompanyAndTheCurrentMonth)
{
    TFrmIntegracaoContabil& f = *form_;
    test::fotografar(f, "TFrmIntegracaoContabil");
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Integração Contábil"));
    ASSERT_EQ(f.ListBox_Empresa->count(), 1);
    EXPECT_EQ(f.ListBox_Empresa->item(0)->text(), "0002-FILIAL");
    EXPECT_EQ(f.ListBox2->item(0)->text(), "0002");
    EXPECT_TRUE(f.MaEmpresa->text().isEmpty());
    EXPECT_EQ(f.MaskEdit1->text(), "0002");
    EXPECT_EQ(f.stEmpresa->text(), " Empresa 0002");
    const QDate hoje = QDate::currentDate();
    // The helpers take month and year packed in one number, month times 10000 plus year: March
    // 2025 is 3 * 10000 + 2025 = 32025.
    EXPECT_EQ(f.MaEdDataInicial->text(), PrimeiroDiaDoMes(hoje.month() * 10000 + hoje.year()));
    EXPECT_EQ(f.MaEdDataFinal->text(), UltimoDiaDoMes(hoje.month() * 10000 + hoje.year()));
    EXPECT_EQ(f.EdCaminho->text(), data_.path());
    // The accounting system is the configurator company's.
    EXPECT_EQ(f.cmbTipoIntegracao->currentText(), "Outros");
    EXPECT_EQ(f.integracao().PartidaSimplesReceber, "S");
    EXPECT_EQ(f.integracao().PartidaSimplesPagar, "N");
    EXPECT_TRUE(f.ChBoBaixaFornecedor->isChecked() && f.ChBoBaixaCliente->isChecked() &&
                f.ChBoBancoMov->isChecked());
    EXPECT_FALSE(f.ckbProvisaoFornecedor->isChecked() || f.ckbProvisaoCliente->isChecked() ||
                 f.cbMercantil->isChecked());
    EXPECT_TRUE(f.ckbImprimirDespesa->isEnabled());
    EXPECT_FALSE(f.gbLayout->isVisible());
    EXPECT_FALSE(f.PnlProgresso->isVisible());
    EXPECT_FALSE(f.ckbIgnorarLog->isVisible());
    EXPECT_EQ(f.focusWidget(), f.ChBoBaixaFornecedor);
    // The expense print option hangs on the supplier settlement box: unticking that box must both
    // disable the option and leave it unchecked, so that a greyed option does not stay on.
    f.ChBoBaixaFornecedor->setChecked(false);
    EXPECT_FALSE(f.ckbImprimirDespesa->isEnabled());
    EXPECT_FALSE(f.ckbImprimirDespesa->isChecked());
}

TEST_F(TFrmIntegracaoContabilTest, CompaniesAreAddedByCodeOrAllAndRemovedBySelection)
{
    TFrmIntegracaoContabil& f = *form_;
    // Digits only: a letter never reaches the padding.
    f.MaEmpresa->setFocus();
    // Sent as key events so that the field's filter on typing takes part; setText would bypass a
    // validator.
    QTest::keyClicks(f.MaEmpresa, "a1b");
    EXPECT_EQ(f.MaEmpresa->text(), "1");
    f.MaEmpresaExit();
    EXPECT_EQ(f.MaEmpresa->text(), "0001");
    f.BitBtn1Click();
    f.MaEmpresa->setText("0009");
    f.BitBtn1Click();
    EXPECT_EQ(f.MaEmpresa->text(), "0009") << "an unknown code adds nothing";
    f.MaEmpresa->setText("0001");
    f.BitBtn1Click();
    QStringList codigos;
    for (int i = 0; i < f.ListBox2->count(); ++i)
        codigos << f.ListBox2->item(i)->text();
    EXPECT_EQ(codigos, QStringList({"0002", "0001", "0001"})) << "a code twice is listed twice";
    // Rows 0 and 2 are picked because they are not adjacent: removing one shifts the rows after
    // it. From 0002, 0001, 0001 the middle entry must remain, and ListBox2 must lose the same rows
    // as the visible list.
    f.ListBox_Empresa->item(0)->setSelected(true);
    f.ListBox_Empresa->item(2)->setSelected(true);
    f.BitBtn2Click();
    ASSERT_EQ(f.ListBox2->count(), 1);
    EXPECT_EQ(f.ListBox_Empresa->item(0)->text(), "0001-MATRIZ");
    // The 0001 still listed does not show up twice afterwards, so adding all rebuilds the list
    // instead of appending to it.
    f.BitBtn5Click();
    codigos.clear();
    for (int i = 0; i < f.ListBox2->count(); ++i)
        codigos << f.ListBox2->item(i)->text();
    EXPECT_EQ(codigos, QStringList({"0001", "0002", "0003"})) << "the base's own 0000 is no company to pick";

    {
        // A user kept to 0001 and 0003 adds only those, by code or all.
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'CAIXA')");
        exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (7, '0001')");
        exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (7, '0003')");
        // The session is held in this inner block so that the restriction to two companies ends
        // with it and does not reach the destination checks below.
        test::LoggedUserSession sessao(7);
        f.BitBtn5Click();
        codigos.clear();
        for (int i = 0; i < f.ListBox2->count(); ++i)
            codigos << f.ListBox2->item(i)->text();
        EXPECT_EQ(codigos, QStringList({"0001", "0003"}));
        // 0002 does exist, unlike 0009 above, so a count that stays at 2 is due to the user's
        // permitted companies and not to an unknown code.
        f.MaEmpresa->setText("0002");
        f.BitBtn1Click();
        EXPECT_EQ(f.ListBox2->count(), 2) << "another's company is not added by its code";
    }

    f.MaskEdit1->setText("1");
    f.MaskEdit1Exit();
    EXPECT_EQ(f.MaskEdit1->text(), "0001");
    EXPECT_EQ(f.stEmpresa->text(), " Empresa 0001");
    // 0003 is a company of the database but has no row in the local base, so the name left by 0001
    // must be cleared instead of staying beside the wrong code.
    f.MaskEdit1->setText("0003");
    f.MaskEdit1Exit();
    EXPECT_TRUE(f.stEmpresa->text().isEmpty()) << "not in the accounting base";
}

TEST_F(TFrmIntegracaoContabilTest, NoToTheQuestionChangesNothingAndTheChecksStopBeforeAnythingOpens)
{
    TFrmIntegracaoContabil& f = *form_;
    int rodadas = 0;
    // Counts real starts of a run. It must still be 0 at the end, which shows that each refusal
    // came before any routine was called.
    IntegracaoContabil::rotinas().insert("IntegrarBaixaDespesas", [&](IntegracaoContabil&) { ++rodadas; });
    // Replies are queued before the click because the boxes open inside the handler and take them
    // in order.
    boxes_->reply(MessageButton::No);
    f.BtnProcessarClick();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Confirma o processamento?");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Question);
    EXPECT_EQ(boxes_->last().defaultButton, MessageButton::No);
    EXPECT_EQ(f.cmbTipoIntegracao->currentText(), "Outros") << "No leaves even the type";

    // One refused run: the form's input, the message expected and the widget that must receive the
    // focus so the user can correct the entry.
    struct Caso {
        const char* destino;
        const char* inicial;
        QStringList empresas;
        QRadioButton* modo;
        const char* mensagem;
        QWidget* foco;
    };
    // Each row spoils one input and leaves the others valid, so the message tells which check
    // stopped the run: 0003 is not in the local base, day 32 does not exist, and the last row has
    // no origin company.
    const QList<Caso> casos = {
        {"0003", "01/03/2025", {"0001"}, f.RaBuOnLine, "Empresa destino inválida.", f.MaskEdit1},
        {"0001", "32/03/2025", {"0001"}, f.RaBuOnLine, "A data inicial está incorreta.", f.MaEdDataInicial},
        {"0001",
         "01/03/2025",
         {},
         f.RaBuTexto,
         "Não foi selecionada nenhuma empresa de origem.",
         f.MaEmpresa},
    };
    for (const Caso& c : casos) {
        c.modo->setChecked(true);
        f.MaskEdit1->setText(c.destino);
        f.MaskEdit1Exit();
        f.MaEdDataInicial->setText(c.inicial);
        // The two lists run in parallel, one with code and name and one with the code alone, so
        // they have to be emptied together.
        f.ListBox_Empresa->clear();
        f.ListBox2->clear();
        for (const QString& e : c.empresas) {
            f.MaEmpresa->setText(e);
            f.BitBtn1Click();
        }
        boxes_->clear();
        boxes_->reply(MessageButton::Yes);
        f.BtnProcessarClick();
        // Two boxes are expected: the confirmation answered with Yes, then the error. The checks
        // therefore run after the question, not before it.
        ASSERT_EQ(boxes_->count(), 2) << c.mensagem;
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
        EXPECT_EQ(f.focusWidget(), c.foco) << c.mensagem;
        EXPECT_TRUE(f.BtnProcessar->isEnabled());
        EXPECT_FALSE(f.PnlProgresso->isVisible());
    }
    EXPECT_EQ(rodadas, 0);
    EXPECT_FALSE(f.FrmLog());

    // On-Line without a data folder.
    f.RaBuOnLine->setChecked(true);
    // Destination, date and origin are made valid again, so the blank folder is the only thing
    // left to refuse.
    f.MaskEdit1->setText("0001");
    f.MaskEdit1Exit();
    f.MaEdDataInicial->setText("01/03/2025");
    f.EdCaminho->clear();
    f.MaEmpresa->setText("0001");
    f.BitBtn1Click();
    boxes_->clear();
    boxes_->reply(MessageButton::Yes);
    f.BtnProcessarClick();
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Não foi possível efetuar a integração: o diretório está em branco."));
    EXPECT_EQ(f.cmbTipoIntegracao->currentText(), "Korvane") << "On-Line is always the reduced codes";
    EXPECT_EQ(rodadas, 0);
}

TEST_F(TFrmIntegracaoContabilTest, AnEmptyRunAsksForTheLogAndShowsTheNoMovementLine)
{
    TFrmIntegracaoContabil& f = *form_;
    marco();
    // These are the routines behind the three boxes ticked by default. Receivables go by the
    // "Simples" name, in line with the flag of 0003, and payables by the plain one, whose flag
    // reads "N".
    for (const char* nome :
         {"IntegrarBaixaDespesas", "IntegrarBaixaReceitasSimples", "IntegrarMovimentacaoBancaria"})
        IntegracaoContabil::rotinas().insert(nome, [](IntegracaoContabil&) {});
    f.RaBuTexto->setChecked(true);
    f.EdCaminhoTexto->setText(QDir(data_.path()).filePath("Integracao.Txt"));
    // The first Yes starts the run and the second opens the log.
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::Yes);
    f.BtnProcessarClick();
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Integração efetuada. Deseja visualizar o log?"));
    EXPECT_EQ(boxes_->last().kind, MessageKind::Information);
    ASSERT_EQ(previas_.size(), 1);
    // The printout writes accents plain, as every text print.
    EXPECT_TRUE(previas_[0].contains("Sem movimento periodo de 01/03/2025 a 31/03/2025."))
        << previas_[0].toStdString();
    EXPECT_TRUE(previas_[0].contains("L O G   D E   I N T E G R A C A O"));
    EXPECT_TRUE(QFile::exists(f.EdCaminhoTexto->text())) << "nothing found, nothing held back: an empty file";
    EXPECT_TRUE(f.BtnProcessar->isEnabled());
    EXPECT_FALSE(f.PnlProgresso->isVisible());
    EXPECT_FALSE(f.msEstTimer1->Enabled());
    EXPECT_FALSE(f.FrmLog());
    EXPECT_FALSE(QApplication::overrideCursor()) << "the hourglass is gone after the run";

    // No: nothing shown.
    previas_.clear();
    boxes_->clear();
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::No);
    f.BtnProcessarClick();
    EXPECT_EQ(boxes_->count(), 2);
    EXPECT_TRUE(previas_.isEmpty());
}

TEST_F(TFrmIntegracaoContabilTest, TheWorksheetModeShowsTheWorksheetWithoutTheLogQuestion)
{
    TFrmIntegracaoContabil& f = *form_;
    marco();
    // The worksheet takes the "Simples" routine for payables although the payable flag reads "N".
    // Day 5 and month 3 print as 05/03, and -12.5 prints as 12,50 without its sign.
    IntegracaoContabil::rotinas().insert("IntegrarBaixaDespesasSimples", [](IntegracaoContabil& run) {
        run.RegistrarPlanilha(PlanilhaContabilDetalhe(5, 3, "00010", "00020", "123", "BD", "PAGAMENTO", "",
                                                      Decimal::fromString("-12.5")));
    });
    IntegracaoContabil::rotinas().insert("IntegrarBaixaReceitasSimples", [](IntegracaoContabil&) {});
    IntegracaoContabil::rotinas().insert("IntegrarMovimentacaoBancaria", [](IntegracaoContabil&) {});
    f.rbtPlanilhaContabil->setChecked(true);
    boxes_->reply(MessageButton::Yes);
    f.BtnProcessarClick();
    // Only the confirmation appears; the worksheet preview opens without asking.
    EXPECT_EQ(boxes_->count(), 1);
    ASSERT_EQ(previas_.size(), 1);
    EXPECT_TRUE(previas_[0].contains("P L A N I L H A   C O N T A B I L"));
    EXPECT_TRUE(previas_[0].contains("|05/03 |00010    |00020    |123    | BD |PAGAMENTO"))
        << previas_[0].toStdString();
    EXPECT_TRUE(previas_[0].contains("12,50|"));
    EXPECT_FALSE(previas_[0].contains("-12,50"));
}

TEST_F(TFrmIntegracaoContabilTest, TheWindowCannotBeClosedWhileARunIsGoingOn)
{
    TFrmIntegracaoContabil& f = *form_;
    marco();
    bool visivelAposFechar = false;
    // The routine is called in the middle of the click handler, so closing here is closing during
    // a run. Events are processed before looking, so that a close put off to the event loop would
    // show too.
    IntegracaoContabil::rotinas().insert("IntegrarBaixaDespesas", [&](IntegracaoContabil&) {
        test::fotografar(f, "TFrmIntegracaoContabil-running");
        f.close();
        QApplication::processEvents();
        visivelAposFechar = f.isVisible();
    });
    // The other boxes are unticked so that the run needs only the one routine registered here.
    f.ChBoBaixaCliente->setChecked(false);
    f.ChBoBancoMov->setChecked(false);
    f.RaBuTexto2->setChecked(true);
    f.EdCaminhoTexto->setText(QDir(data_.path()).filePath("x.txt"));
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::No);
    f.BtnProcessarClick();
    EXPECT_TRUE(visivelAposFechar);
    EXPECT_TRUE(f.isVisible());
    // The same call closes the window once the run is over, which shows that the refusal lasts
    // only as long as the run.
    f.close();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(TFrmIntegracaoContabilTest, ARoutineErrorIsShownAfterTheRunHasEnded)
{
    TFrmIntegracaoContabil& f = *form_;
    marco();
    // A line is registered before the throw to show that what was logged up to the failure is
    // kept.
    IntegracaoContabil::rotinas().insert("IntegrarBaixaDespesas", [](IntegracaoContabil& run) {
        run.RegistrarLinha("primeira");
        throw std::runtime_error("Falha ao gravar");
    });
    f.RaBuTexto->setChecked(true);
    f.EdCaminhoTexto->setText(QDir(data_.path()).filePath("x.txt"));
    boxes_->reply(MessageButton::Yes);
    boxes_->reply(MessageButton::Yes);
    f.BtnProcessarClick();
    // The order matters: confirmation, log question, and only then the error text. The form is
    // usable again and the text file is not written, although a path was given.
    ASSERT_EQ(boxes_->count(), 3);
    EXPECT_EQ(boxes_->shown()[1].text, QString::fromUtf8("Integração efetuada. Deseja visualizar o log?"));
    EXPECT_EQ(boxes_->last().text, "Falha ao gravar");
    ASSERT_EQ(previas_.size(), 1);
    EXPECT_TRUE(previas_[0].contains("primeira"));
    EXPECT_FALSE(previas_[0].contains("Sem movimento"));
    EXPECT_TRUE(f.BtnProcessar->isEnabled());
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_FALSE(QFile::exists(f.EdCaminhoTexto->text()));
}

TEST_F(TFrmIntegracaoContabilTest, TheOutputModeShowsItsFieldsAndTheLayoutDescription)
{
    TFrmIntegracaoContabil& f = *form_;
    EXPECT_TRUE(f.RaBuOnLine->isChecked());
    EXPECT_TRUE(f.Label7->isVisible());
    EXPECT_FALSE(f.EdCaminhoTexto->isVisible());
    f.RaBuTexto->setChecked(true);
    EXPECT_FALSE(f.Label7->isVisible());
    EXPECT_TRUE(f.EdCaminhoTexto->isVisible() && f.EdCaminhoTexto->isEnabled());
    ASSERT_TRUE(f.gbLayout->isVisible());
    ASSERT_EQ(f.gridLayout->rowCount(), 7);
    EXPECT_EQ(f.gridLayout->item(0, 0)->text(), QString::fromUtf8("Dia/Mês"));
    EXPECT_EQ(f.gridLayout->item(6, 2)->text(), "137");
    EXPECT_EQ(f.gridLayout->item(6, 3)->text(), "152");
    test::fotografar(f, "TFrmIntegracaoContabil-layout1");
    f.RaBuTexto2->setChecked(true);
    ASSERT_EQ(f.gridLayout->rowCount(), 11);
    // "Histórico de Débito " with its closing blank is exactly 20 characters: 9 + 1 + 2 + 1 + 6 +
    // 1.
    EXPECT_EQ(f.gridLayout->item(5, 0)->text(), QString::fromUtf8("Histórico de Débito ")) << "cut to 20";
    EXPECT_FALSE(f.gridLayout->isColumnHidden(2));
    f.RaBuTexto3->setChecked(true);
    EXPECT_EQ(f.gridLayout->rowCount(), 5);
    EXPECT_TRUE(f.gridLayout->isColumnHidden(2) && f.gridLayout->isColumnHidden(3) &&
                f.gridLayout->isColumnHidden(4));
    f.rbtPlanilhaContabil->setChecked(true);
    EXPECT_FALSE(f.gbLayout->isVisible());
    EXPECT_FALSE(f.EdCaminhoTexto->isEnabled());
    // Hidden columns are a state of the grid itself, which all layouts share, so going back to the
    // first layout must show them again explicitly.
    f.RaBuTexto->setChecked(true);
    EXPECT_FALSE(f.gridLayout->isColumnHidden(2)) << "the columns come back";
}

// A fixed-size dialog: no output mode makes it grow, and it fits the
// smallest screen with room for its title bar, so "Processar" and "Fechar"
// are there without a scroll.
TEST_F(TFrmIntegracaoContabilTest, TheWindowKeepsItsSizeWhicheverOutputModeIsChosen)
{
    TFrmIntegracaoContabil& f = *form_;
    // Pending layout work has to be done before the size is taken, or the later comparisons would
    // start from a size that is not final.
    QApplication::processEvents();
    const QSize tamanho = f.size();
    EXPECT_LE(tamanho.height(), menorTela().height() - 40) << tamanho.height();
    EXPECT_LE(tamanho.width(), menorTela().width());
    caberNaTela(&f);
    EXPECT_TRUE(f.findChildren<QScrollArea*>().isEmpty()) << "no scroll needed";
    // The form opens On-Line, so every step here is a real change of mode. The second layout comes
    // up twice, to cover returning to it from the worksheet, which hides the layout box.
    for (QRadioButton* modo :
         {f.RaBuTexto, f.RaBuTexto2, f.RaBuTexto3, f.rbtPlanilhaContabil, f.RaBuTexto2, f.RaBuOnLine}) {
        SCOPED_TRACE(modo->text().toStdString());
        modo->setChecked(true);
        QApplication::processEvents();
        EXPECT_EQ(f.size(), tamanho);
        // The button's lower edge is translated into the form's coordinates, because an unchanged
        // window size alone would not reveal a button pushed below the border.
        const QPoint fim = f.BtnFechar->mapTo(&f, QPoint(0, f.BtnFechar->height()));
        EXPECT_LE(fim.y(), f.height());
        test::fotografar(f, qPrintable("TFrmIntegracaoContabil-tamanho-" + modo->objectName()));
    }
    f.PnlProgresso->show();
    QApplication::processEvents();
    EXPECT_EQ(f.size(), tamanho) << "the progress panel takes the same place";
}

TEST_F(TFrmIntegracaoContabilTest, TheTextFileNameIsAskedForAndAnExistingFileConfirmed)
{
    TFrmIntegracaoContabil& f = *form_;
    f.RaBuTexto->setChecked(true);
    f.EdCaminhoTexto->setText("  ");
    // False means the name is not accepted. Blanks alone count as no name.
    EXPECT_FALSE(f.EdCaminhoTextoExit());
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("É necessário informar um arquivo."));
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    const QString existente = QDir(data_.path()).filePath("ja.txt");
    // An empty file is enough, since only its existence is asked about.
    QFile arquivo(existente);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    f.EdCaminhoTexto->setText(existente);
    boxes_->reply(MessageButton::No);
    EXPECT_FALSE(f.EdCaminhoTextoExit());
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("O arquivo informado já existe. Deseja sobrepor?"));
    EXPECT_EQ(boxes_->last().defaultButton, MessageButton::No);
    boxes_->reply(MessageButton::Yes);
    EXPECT_TRUE(f.EdCaminhoTextoExit());
    f.EdCaminhoTexto->setText(QDir(data_.path()).filePath("novo.txt"));
    EXPECT_TRUE(f.EdCaminhoTextoExit());
    // One warning and two overwrite questions; the new name was accepted without a box.
    EXPECT_EQ(boxes_->count(), 3);
}

TEST_F(TFrmIntegracaoContabilTest, TheTimesShowTheElapsedTimeAndTheEstimateLessIt)
{
    TFrmIntegracaoContabil& f = *form_;
    // Times are passed as fractions of a day, so one second is 1/86400.
    const double segundo = 1.0 / 86400.0;
    // The elapsed time is given first because the estimate is shown less it: 3700 s - 75 s = 3625
    // s, which is 01:00:25.
    f.msEstTimer1DisplayElapsedTime(75 * segundo);
    f.msEstTimer1DisplayEstTime(3700 * segundo);
    EXPECT_EQ(f.Label13->text(), "Tempo utilizado no processo: 00:01:15");
    EXPECT_EQ(f.Label14->text(), QString::fromUtf8("Tempo estimado para término: 01:00:25"));
    // The form's counts feed the timer: 5 of 20 rows after 10 s estimate 40 s.
    f.GaTotal->setRange(0, 20);
    f.GaTotal->setValue(5);
    QDateTime inicio = QDateTime::currentDateTime();
    // The clock is replaced so that no real time has to pass. Enabling at the start time and then
    // moving the clock by 10 s gives the elapsed time; Tick() is called by hand.
    f.msEstTimer1->agora = [&] { return inicio; };
    f.msEstTimer1->setEnabled(true);
    f.msEstTimer1->agora = [&] { return inicio.addSecs(10); };
    f.msEstTimer1->Tick();
    // Stopped before the test ends, because the replaced clock reads a local variable by
    // reference. The labels follow from 10 s * 20 / 5 = 40 s in total, less the 10 s used, leaving
    // 30 s.
    f.msEstTimer1->setEnabled(false);
    EXPECT_EQ(f.Label13->text(), "Tempo utilizado no processo: 00:00:10");
    EXPECT_EQ(f.Label14->text(), QString::fromUtf8("Tempo estimado para término: 00:00:30"));
}

}  // namespace
}  // namespace kv::accounting
