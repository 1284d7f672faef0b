/*
 * Drives the bank windows the way a user does, with key presses, focus changes and button clicks,
 * and checks what lands in their fields, in the database and in printed files. Modal dialogs do
 * not wait for a person: a driver set on ModalRunner answers them from inside the key press or
 * click that opens them, so it has to be in place beforehand. The base fixture seeds companies,
 * accounts and codes that the searches can find. The derived one adds a movement and a temporary
 * folder for the tests that print or recalculate balances.
 */
#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "finance/bank/BalanceRecalculation.h"
#include "finance/bank/BankMovements.h"
#include "finance/bank/forms/BankAccountPanel.h"
#include "finance/bank/forms/PrinterGroup.h"
#include "finance/bank/forms/TFrmRecalculoSaldo.h"
#include "finance/bank/forms/TFrmRelContaCorrente.h"
#include "finance/bank/forms/TFrmTela_RelSaldo.h"
#include "finance/bank/forms/TfrmParamRelMovDesp.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ReportLogoCases.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

namespace kv::finance::bank {
namespace {

// The searches the bank windows open: the test's driver answers each by
// listing its rows and choosing the one whose key column holds `chave`.
class BankFormKeysTest : public kv::test::DatabaseTest {
protected:
    // The base SetUp runs first, since the inserts need its database. The company code is global
    // state, so the old value is kept here and put back in TearDown; otherwise later tests would
    // run under company 0001.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        empresaAntes_ = configuracaoGlobal().codigo;
        configuracaoGlobal().codigo = "0001";
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA) VALUES ('0001', 'EMPRESA UM LTDA', "
             "'UM')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA) VALUES ('0002', 'EMPRESA DOIS LTDA', "
             "'DOIS')");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO UM')");
        // Key and visible code differ on purpose: code 70 has key 7 and code 80 has key 8. A check
        // for 8 therefore proves that the window resolved the code to its key and did not just
        // pass the typed text on.
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_CONTA, "
             "CT_APELIDO_AGENCIA) VALUES (7, '0001', 70, 1, '001234', '55443', 'CENTRO')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_CONTA, "
             "CT_APELIDO_AGENCIA) VALUES (8, '0001', 80, 1, '004321', '99887', 'NORTE')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (1, '0001', '0007', "
             "'CHEQUE')");
        // The two code parts 1 and 2 appear in the window as "001.002", while the search picks the
        // row by its key 3.
        exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (3, '0001', 1, "
             "2, "
             "'PAPEL')");
        // Parts 12 and 5 appear as "012.005". Key 4 differs from the expense's key 3, so the
        // checks can tell which of the two registries was read.
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (4, '0001', "
             "12, 5, "
             "'ALUGUEL')");
    }
    void TearDown() override
    {
        // The driver lambdas capture this fixture, which is destroyed after the test, so the
        // driver must not outlive it.
        ModalRunner::setDriver({});
        configuracaoGlobal().codigo = empresaAntes_;
        DatabaseTest::TearDown();
    }

    // Every search answered by choosing the row whose `coluna` is `chave`.
    void escolher(const QString& coluna, const QString& chave)
    {
        // The column and key are captured by value because the lambda runs later, after this
        // method has returned. Returning Rejected stands for a user closing the dialog without a
        // choice.
        ModalRunner::setDriver([this, coluna, chave](QDialog& d) {
            // A dialog of another type gives null here. It is rejected without being recorded, so
            // the caller's check on tabelas_ fails instead of this lambda crashing.
            auto* pesquisa = qobject_cast<ui::TfgpPesqQ*>(&d);
            if (!pesquisa)
                return int(QDialog::Rejected);
            // Upper case makes the comparison independent of how a window spells the table name.
            tabelas_ << pesquisa->Tabela.toUpper();
            pesquisa->show();
            // The search has to run before the query is read, because the row is located in its
            // result set.
            pesquisa->SpBtPesquisaClick();
            db::DataSet* q = pesquisa->query();
            if (!q || !q->isOpen())
                return int(QDialog::Rejected);
            // A missing column means the test case itself is wrong, so it fails here and lists the
            // fields there are. A missing row only rejects the dialog and shows up later, when the
            // window's field does not hold the choice.
            if (!q->hasField(coluna)) {
                ADD_FAILURE() << coluna.toStdString() << " not in "
                              << q->fieldNames().join(",").toStdString();
                return int(QDialog::Rejected);
            }
            if (!q->locate(coluna, chave))
                return int(QDialog::Rejected);
            // Choosing goes through the grid's double click, so the dialog sets its own result and
            // that result is what the window receives.
            pesquisa->DBGrid1DblClick();
            return pesquisa->result();
        });
    }

    // The company code found at SetUp, restored by TearDown.
    QString empresaAntes_;
    // One entry for each search opened, in order. The drivers append to it and the tests compare
    // it, so a loop has to clear it between cases.
    QStringList tabelas_;
};

// F2 on each code field opens its search; the row chosen lands in the
// field, looked up as if typed.
TEST_F(BankFormKeysTest, F2OnEachCodeFieldSearchesAndLooksTheChoiceUp)
{
    // One window and field to try. `abrir` returns a new window that the caller owns, `campo`
    // finds the field in it, `tabela` is the table expected in upper case, `coluna` and `chave`
    // pick the row, and `confere` checks the window afterwards.
    struct Caso {
        const char* nome;
        std::function<QWidget*()> abrir;
        std::function<QLineEdit*(QWidget*)> campo;
        const char* tabela;
        const char* coluna;
        const char* chave;
        std::function<void(QWidget*)> confere;
    };
    const auto painel = [](QWidget* w) { return w->findChild<BankAccountPanel*>(); };
    // Three values from two tables: code and nickname come from the account's row, the bank name
    // from the BANCOS row it points at with BC_CODIGO 1.
    const auto contaOitenta = [painel](QWidget* w) {
        EXPECT_EQ(painel(w)->MaContaCorrente->text(), "80");
        EXPECT_EQ(painel(w)->LbApelido->text(), "NORTE");
        EXPECT_EQ(painel(w)->LbNomeBanco->text(), "BANCO UM");
    };
    const auto conta = [painel](QWidget* w) { return painel(w)->MaContaCorrente; };
    const QList<Caso> casos{
        {"recalculo", [] { return new TFrmRecalculoSaldo; }, conta, "CONTAS", "CT_CODIGO", "80",
         [contaOitenta](QWidget* w) {
             contaOitenta(w);
             // The account now counts as chosen: the run takes it.
             auto* f = static_cast<TFrmRecalculoSaldo*>(w);
             EXPECT_TRUE(f->RecalculoSaldosAlternativo());
         }},
        {"extrato", [] { return new TFrmTela_RelSaldo; }, conta, "CONTAS", "CT_CODIGO", "80",
         [contaOitenta](QWidget* w) {
             contaOitenta(w);
             auto* f = static_cast<TFrmTela_RelSaldo*>(w);
             // ASSERT_TRUE leaves only this lambda, not the test, but that is enough to keep the
             // next line from dereferencing an empty result.
             ASSERT_TRUE(f->contaEscolhida());
             EXPECT_EQ(f->contaEscolhida()->registro, 8);
         }},
        {"listagem: conta", [] { return new TFrmRelContaCorrente; }, conta, "CONTAS", "CT_CODIGO", "80",
         contaOitenta},
        {"listagem: tipo", [] { return new TFrmRelContaCorrente; },
         [](QWidget* w) { return static_cast<TFrmRelContaCorrente*>(w)->EditTipo; }, "TIPOS", "TP_CODIGO",
         "0007",
         [](QWidget* w) {
             auto* f = static_cast<TFrmRelContaCorrente*>(w);
             EXPECT_EQ(f->EditTipo->text(), "0007");
             EXPECT_EQ(f->LbTipo->text(), "CHEQUE");
         }},
        {"despesa: conta", [] { return new TfrmParamRelMovDesp; },
         [](QWidget* w) { return static_cast<TfrmParamRelMovDesp*>(w)->EdtConta; }, "CONTAS", "CT_CODIGO",
         "80",
         [contaOitenta](QWidget* w) {
             contaOitenta(w);
             // The request carries the account's key: code 80 was chosen and 8 is expected.
             EXPECT_EQ(static_cast<TfrmParamRelMovDesp*>(w)->pedido().conta, 8);
         }},
        {"despesa: código", [] { return new TfrmParamRelMovDesp; },
         [](QWidget* w) { return static_cast<TfrmParamRelMovDesp*>(w)->MaskEdit_Codigo; }, "SP_VW_DESPESAS",
         "DS_REGISTRO", "3",
         [](QWidget* w) {
             auto* f = static_cast<TfrmParamRelMovDesp*>(w);
             EXPECT_EQ(f->MaskEdit_Codigo->text(), "001.002");
             EXPECT_EQ(f->LbCodigo->text(), "PAPEL");
             EXPECT_EQ(f->pedido().codigo, 3);
         }},
        {"receita: código",
         [] {
             auto* f = new TfrmParamRelMovDesp;
             // The group has to be switched before F2 is pressed. The same code field searches
             // SP_VW_DESPESAS under the expense group and SP_VW_RECEITAS under the revenue group.
             f->rbGrupoReceita->setChecked(true);
             EXPECT_FALSE(f->rbGrupoDespesa->isChecked());
             return f;
         },
         [](QWidget* w) { return static_cast<TfrmParamRelMovDesp*>(w)->MaskEdit_Codigo; }, "SP_VW_RECEITAS",
         "RE_REGISTRO", "4",
         [](QWidget* w) {
             auto* f = static_cast<TfrmParamRelMovDesp*>(w);
             EXPECT_EQ(f->MaskEdit_Codigo->text(), "012.005");
             EXPECT_EQ(f->LbCodigo->text(), "ALUGUEL");
             EXPECT_EQ(f->pedido().codigo, 4);
         }},
        {"despesa: empresa", [] { return new TfrmParamRelMovDesp; },
         [](QWidget* w) { return static_cast<TfrmParamRelMovDesp*>(w)->mskEmp; }, "EMPRESAS", "CECODEMP",
         "0002",
         [](QWidget* w) {
             auto* f = static_cast<TfrmParamRelMovDesp*>(w);
             EXPECT_EQ(f->mskEmp->text(), "0002");
             EXPECT_EQ(f->LbEmpresa->text(), "DOIS");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The list belongs to the fixture, so without this the second case would still see the
        // first one's table.
        tabelas_.clear();
        // The window is destroyed at the end of each pass, so no two cases have theirs open
        // together.
        std::unique_ptr<QWidget> form(c.abrir());
        form->show();
        // Set before the key press, because the search opens and is answered inside pressKey.
        escolher(c.coluna, c.chave);
        QLineEdit* campo = c.campo(form.get());
        campo->setFocus();
        kv::test::pressKey(campo, Qt::Key_F2);
        // Comparing the whole list also catches a key press that opens the search twice. A
        // mismatch ends the test, as the checks that follow would have no choice to look at.
        ASSERT_EQ(tabelas_, QStringList{c.tabela});
        c.confere(form.get());
        // No message box may appear during a search. The count is tested again before last() is
        // read, so the failure text never asks an empty list for its last entry.
        EXPECT_EQ(boxes_->count(), 0) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    }
}

// A search left without a choice changes nothing; other keys than F2 do
// not search.
TEST_F(BankFormKeysTest, ALeftSearchAndOtherKeysChangeNothing)
{
    TFrmRelContaCorrente form;
    form.show();
    // Leaving the field turns "7" into "0007" and looks up its description. These are the values
    // that must survive the rejected search.
    form.EditTipo->setText("7");
    form.EditTipoExit();
    // This driver records any dialog by class name, not just the search window, so an unexpected
    // dialog would be counted as well.
    ModalRunner::setDriver([this](QDialog& d) {
        tabelas_ << d.metaObject()->className();
        return int(QDialog::Rejected);
    });
    // F3 goes first, while the list is still empty; after F2 an entry could no longer be blamed on
    // one key.
    kv::test::pressKey(form.EditTipo, Qt::Key_F3);
    EXPECT_TRUE(tabelas_.isEmpty());
    kv::test::pressKey(form.EditTipo, Qt::Key_F2);
    EXPECT_EQ(tabelas_.size(), 1);
    EXPECT_EQ(form.EditTipo->text(), "0007");
    EXPECT_EQ(form.LbTipo->text(), "CHEQUE");
}

// Enter moves to the next field on every bank window, and a button keeps
// Enter for itself.
TEST_F(BankFormKeysTest, EnterMovesToTheNextFieldOnEveryWindow)
{
    // Factories and not finished windows, so that each one is created, shown and destroyed within
    // its own pass.
    const QList<std::function<QWidget*()>> janelas{
        [] { return new TFrmRecalculoSaldo; }, [] { return new TFrmTela_RelSaldo; },
        [] { return new TFrmRelContaCorrente; }, [] { return new TfrmParamRelMovDesp; }};
    for (const auto& abrir : janelas) {
        std::unique_ptr<QWidget> form(abrir());
        SCOPED_TRACE(form->metaObject()->className());
        form->show();
        // Qt delivers focus events only within the active window, so the window is activated
        // before focus is set.
        QApplication::setActiveWindow(form.get());
        QLineEdit* conta = form->findChild<BankAccountPanel*>()->MaContaCorrente;
        conta->setFocus();
        // Without this check the later comparison could pass merely because the field never had
        // the focus.
        ASSERT_EQ(form->focusWidget(), conta);
        kv::test::pressKey(conta, Qt::Key_Return);
        EXPECT_NE(form->focusWidget(), conta);
        EXPECT_TRUE(form->isVisible());  // not taken by the default button
    }
}

// The account code of the expense report takes digits only.
TEST_F(BankFormKeysTest, TheExpenseReportsAccountCodeTakesDigitsOnly)
{
    TfrmParamRelMovDesp form;
    form.show();
    // The letter, the dash and the trailing space are dropped one by one, so "7a-0 " leaves "70".
    kv::test::typeInto(form.EdtConta, "7a-0 ");
    EXPECT_EQ(form.EdtConta->text(), "70");
    // Backspace is no digit either, yet the filter has to let it through: "70" becomes "7".
    kv::test::pressKey(form.EdtConta, Qt::Key_Backspace);
    EXPECT_EQ(form.EdtConta->text(), "7");
}

// Entering an empty date of the expense report fills it: the start with the
// month's first day, the end with today; a typed date stays.
TEST_F(BankFormKeysTest, EnteringAnEmptyDateOfTheExpenseReportFillsIt)
{
    TfrmParamRelMovDesp form;
    form.show();
    // Filling happens on focus entry, and Qt sends that event only to widgets of the active
    // window.
    QApplication::setActiveWindow(&form);
    const QDate hoje = QDate::currentDate();
    form.MaDataI->setFocus();
    // The first day is built from today's year and month, so 17 May 2026 would give "01/05/2026".
    EXPECT_EQ(form.MaDataI->text(), QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
    // The text is set before the field gets the focus, so the entry finds it filled and must leave
    // it alone.
    form.MaDataF->setText("15/01/2026");
    form.MaDataF->setFocus();
    EXPECT_EQ(form.MaDataF->text(), "15/01/2026");
    form.MaDataF->clear();
    // Focus has to leave the end date first: setFocus on a field that already holds it raises no
    // new focus event, and the cleared date would stay empty.
    form.MaDataI->setFocus();
    form.MaDataF->setFocus();
    EXPECT_EQ(form.MaDataF->text(), hoje.toString("dd/MM/yyyy"));
}

// Adds to the seeded company one cleared movement of 250.00 on account key 7 and a temporary
// folder that the save dialog starts in. The movement is what the printed statement shows and what
// the rebuilt balances are computed from.
class BankPrintToFileTest : public BankFormKeysTest {
protected:
    // The base SetUp comes first because the movement refers to account key 7, which is inserted
    // there.
    void SetUp() override
    {
        BankFormKeysTest::SetUp();
        BankMovement m;
        m.conta = 7;
        m.tipo = "D";
        m.valor = Decimal::fromString("250.00");
        // Both dates are 2 March 2026, inside the range 1 to 31 March that the tests ask for.
        m.dataLancamento = m.dataEfetiva = {2026, 3, 2};
        m.historico = "DEPOSITO INICIAL";
        m.origem = "L";
        BankMovements().incluir(m);
        // If the folder could not be created, this fatal failure makes GoogleTest skip the test
        // body, while TearDown still runs.
        ASSERT_TRUE(pasta_.isValid());
        PrinterGroup::setPastaArquivo(pasta_.path());
    }
    // The folder is a static setting of PrinterGroup. It is emptied here because the temporary
    // directory disappears with the fixture, and later tests would be offered a path that no
    // longer exists.
    void TearDown() override
    {
        PrinterGroup::setPastaArquivo({});
        BankFormKeysTest::TearDown();
    }
    // The save dialog answered with `nome` in the test's folder; its folder
    // and filter are kept for the checks.
    void salvarComo(const QString& nome)
    {
        // `nome` is captured by value: the lambda runs only when a print button opens the dialog.
        ModalRunner::setDriver([this, nome](QDialog& d) {
            auto* f = qobject_cast<QFileDialog*>(&d);
            if (!f)
                return int(QDialog::Rejected);
            // Folder and filters are recorded before the name is looked at, so they are known for
            // a cancelled dialog too.
            pastaProposta_ = f->directory().absolutePath();
            filtros_ = f->nameFilters();
            if (nome.isEmpty())
                return int(QDialog::Rejected);
            // The full path keeps the file inside the temporary folder, whatever directory the
            // dialog is showing.
            f->selectFile(QDir(pasta_.path()).filePath(nome));
            return int(QDialog::Accepted);
        });
    }
    // Extracts a printed file's text with the external pdftotext tool; "-layout" keeps the
    // arrangement of the page and "-" sends the text to standard output. If the tool cannot start
    // or takes longer than 20 seconds, the expectation fails and the method still returns whatever
    // was read, possibly nothing.
    QString texto(const QString& pdf)
    {
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(p.waitForFinished(20000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // A payable of account 70 settled on 04/03/2026 by cheque CH1.
    void tituloPago()
    {
        // The title uses seeded keys: type 1 (CHEQUE) and account key 7. Its single line of 12.50
        // points at expense key 3.
        exec("INSERT INTO FORTITULOS (TI_REGISTRO, TP_REGISTRO, CECODEMP, TI_CHEQUE, CT_REGISTRO, "
             "TI_DTABAIXA, "
             "TI_OBSERVACAO1) VALUES (1, 1, '0001', 'CH1', 7, '2026-03-04', 'LUZ')");
        exec("INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, IT_DESCRICAO, IT_VLRTOTAL, DS_REGISTRO) "
             "VALUES (1, 1, 'PAPEL', 12.5, 3)");
    }
    // Deletes itself and its files when the fixture is destroyed, so each test starts with an
    // empty folder.
    QTemporaryDir pasta_;
    QString pastaProposta_;
    QStringList filtros_;
};

// "Imprimir para Arquivo" writes the pages the printer would get into the
// printer file chosen, in place of printing; the copies field is enabled
// only while neither switch is on.
TEST_F(BankPrintToFileTest, TheStatementGoesToThePrinterFileChosen)
{
    // Traces the copies field through the switches: preview on disables it, preview off enables
    // it, and printing to file disables it again.
    TFrmTela_RelSaldo form;
    EXPECT_FALSE(form.EdVias->isEnabled());  // preview on
    form.CBPreview->setChecked(false);
    EXPECT_TRUE(form.EdVias->isEnabled());
    form.CBImpArq->setChecked(true);
    EXPECT_FALSE(form.EdVias->isEnabled());

    form.MaContaCorrente->setText("70");
    // Setting the text does not leave the field, so the exit handler is called directly to look up
    // code 70.
    form.MaContaCorrenteExit();
    form.setTipoData(1);
    form.MaDataI->setDate({2026, 3, 1});
    form.MaDataF->setDate({2026, 3, 31});
    // The driver must be ready before the print click, which opens the dialog and returns only
    // once it is answered.
    salvarComo("extrato.PRN");
    form.BitBtnImprimirClick();
    EXPECT_EQ(pastaProposta_, QDir(pasta_.path()).absolutePath());
    EXPECT_EQ(filtros_, QStringList{"Arquivos de Impressora (*.PRN)"});
    const QString arquivo = QDir(pasta_.path()).filePath("extrato.PRN");
    ASSERT_TRUE(QFile::exists(arquivo));
    // The file is named .PRN but holds PDF pages, which is why pdftotext can read it.
    const QString t = texto(arquivo);
    EXPECT_TRUE(t.contains("Extrato de Conta Corrente"));
    EXPECT_TRUE(t.contains("DEPOSITO INICIAL"));

    // A dialog left without a name writes nothing.
    QFile::remove(arquivo);
    // The empty name makes the driver reject the dialog. The first file has just been removed, so
    // one found afterwards could only come from this second click.
    salvarComo({});
    form.BitBtnImprimirClick();
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(boxes_->count(), 0);
}

// Here the file switch goes on while preview is still on, the opposite order to the statement
// test, and printing must still end in the file. The paid title is added first so that the range
// holds a title as well as the movement.
TEST_F(BankPrintToFileTest, TheListingGoesToThePrinterFileChosen)
{
    tituloPago();
    TFrmRelContaCorrente form;
    form.CBImpArq->setChecked(true);
    form.CBPreview->setChecked(false);
    form.MaDataI->setDate({2026, 3, 1});
    form.MaDataF->setDate({2026, 3, 31});
    salvarComo("listagem.PRN");
    form.BitBtnImprimirClick();
    const QString arquivo = QDir(pasta_.path()).filePath("listagem.PRN");
    ASSERT_TRUE(QFile::exists(arquivo));
    EXPECT_TRUE(texto(arquivo).contains("Listagem de Lançamentos"));
}

// The statement and the listing carry the company's logo; without one
// they print without it.
TEST_F(BankPrintToFileTest, TheStatementAndTheListingCarryTheCompanyLogo)
{
    tituloPago();
    // Both windows are built anew on each call, so the second call cannot reuse anything a window
    // read before the logo was stored. The pair holds the image counts of the statement and the
    // listing, in that order.
    const auto imagens = [this]() {
        TFrmTela_RelSaldo extrato;
        extrato.MaContaCorrente->setText("70");
        extrato.MaContaCorrenteExit();
        extrato.MaDataI->setDate({2026, 3, 1});
        extrato.MaDataF->setDate({2026, 3, 31});
        TFrmRelContaCorrente listagem;
        listagem.MaDataI->setDate({2026, 3, 1});
        listagem.MaDataF->setDate({2026, 3, 31});
        // The listing may come back without a document, so it is tested before use; -1 then makes
        // the comparison fail instead of dereferencing nothing.
        const auto doc = listagem.documento();
        EXPECT_TRUE(doc);
        return std::pair{registries::casos::imagensNoPdf(extrato.documento(), pasta_.filePath("e.pdf")),
                         doc ? registries::casos::imagensNoPdf(*doc, pasta_.filePath("l.pdf")) : -1};
    };
    // The run without a logo has to come first, since the logo stays stored for the rest of the
    // test.
    EXPECT_EQ(imagens(), std::pair(0, 0));
    registries::casos::logoNaEmpresa(db(), "0001");
    EXPECT_EQ(imagens(), std::pair(1, 1));
}

// The rebuild alone writes the account's rows of the range again from its
// movements; without an account it says so.
TEST_F(BankPrintToFileTest, TheRebuildAloneRestoresTheKeptBalances)
{
    TFrmRecalculoSaldo form;
    EXPECT_FALSE(form.RecalculoSaldosAlternativo());
    // Ends the test if no box appeared, because the next line reads the last one.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Conta não Encontrada.");

    // Taken before the rows are spoiled: this sum is what the rebuild has to reproduce from the
    // movement of 250.00.
    const QVariant antes = scalar("select sum(SB_VLRREAL) from BANCOSLD where CT_REGISTRO = 7");
    // Every balance row of the account is overwritten, so the old sum can return only if the rows
    // are really written again.
    exec("update BANCOSLD set SB_VLRREAL = 999 where CT_REGISTRO = 7");
    form.MaContaCorrente->setText("70");
    form.MaContaCorrenteExit();
    form.MaDataI->setDate({2026, 3, 1});
    form.MaDataF->setDate({2026, 3, 31});
    EXPECT_TRUE(form.RecalculoSaldosAlternativo());
    EXPECT_EQ(scalar("select sum(SB_VLRREAL) from BANCOSLD where CT_REGISTRO = 7"), antes);
    // The direct call takes the account's key 7, not its code 70, and its result is compared with
    // the number of balance rows the account has.
    EXPECT_EQ(BalanceRecalculation::RecalculoSaldosAlternativo(7, {2026, 3, 1}, {2026, 3, 31}),
              scalar("select count(*) from BANCOSLD where CT_REGISTRO = 7").toInt());
    // No account has key 99. The call must raise a database error, not report zero rows.
    EXPECT_THROW(BalanceRecalculation::RecalculoSaldosAlternativo(99, {2026, 3, 1}, {2026, 3, 31}),
                 db::DatabaseError);
}

// Screenshots of the windows with their new search buttons and printer
// group, for a person to look at.
TEST_F(BankFormKeysTest, Screenshots)
{
    // The windows are only pictured here, over the seeded data; no expectation judges the result.
    TFrmRelContaCorrente listagem;
    listagem.resize(620, 520);
    kv::test::takeShot(listagem, "listagem_de_lancamentos");
    TfrmParamRelMovDesp despesa;
    despesa.resize(620, 560);
    kv::test::takeShot(despesa, "movimentacao_despesa");
    TFrmTela_RelSaldo extrato;
    kv::test::takeShot(extrato, "extrato_de_contas");
    TFrmRecalculoSaldo recalculo;
    kv::test::takeShot(recalculo, "recalculo_de_saldos");
}

}  // namespace
}  // namespace kv::finance::bank
