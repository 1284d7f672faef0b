#include "common/CodigoExecucao.h"
#include "common/SpreadsheetExport.h"
#include "db/DataSet.h"
#include "finance/reports/CashFlowFixture.h"
#include "finance/reports/forms/CashFlowFilterBox.h"
#include "finance/reports/forms/ReportsFormCalls.h"
#include "finance/reports/forms/TFrmFluxoDeCaixa.h"
#include "finance/reports/forms/TFrmRelFluxoDeCaixa.h"
#include "finance/reports/forms/TFrmRelOrcamento.h"
#include "finance/reports/forms/TFrmRelOrcamentoCompacto.h"
#include "finance/reports/forms/TFrmSelFluxoCaixa.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"
#include "ui/ReportDocument.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TKvDBGrid.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace kv::finance::reports {
namespace {

using kv::test::captions;
using kv::test::leaveEdit;
using kv::test::takeShot;
using kv::test::typeInto;
using test::dec;

// The title forms, standing in for the real ones: what they were asked.
template <class Req, class Res> class TitleStandIn : public QDialog {
public:
    using Request = Req;
    using Result = Res;
    // The list is static because the registered factory creates the form and the test holds no
    // pointer to it. The two instantiations have different request types, so receivable and
    // payable requests land in separate lists. Each lasts for the whole process: another test that
    // opens titles adds to the same lists and changes the sizes checked below.
    static inline QList<Request> received;
    void applyRequest(const Request& r) { received << r; }
    Result handBack() const { return {}; }
};
using ReceivableStandIn =
    TitleStandIn<receivables::ReceivableTitleRequest, receivables::ReceivableTitleResult>;
using PayableStandIn = TitleStandIn<bank::PayableTitleShowRequest, bank::PayableTitleShowResult>;

// User 10 may use 0001 and 0002, not 0003.
class CashFlowFormsTest : public test::CashFlowTest {
protected:
    // The base set-up comes first because the rights inserted here refer to the companies it
    // creates, and the session for user 10 starts once that user and both rights exist. Leaving
    // 0003 without a right is what lets the tests tell the user's companies from all companies.
    void SetUp() override
    {
        CashFlowTest::SetUp();
        openSecondConnection();
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO) VALUES (10, 'ana', 'Ana')");
        exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (10, '0001')");
        exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (10, '0002')");
        sessao_ = std::make_unique<kv::test::LoggedUserSession>(10);
        // An empty opener stands in for the default one while a test runs, and TearDown puts the
        // default back.
        setSpreadsheetOpener({});
    }
    // Undoes SetUp in reverse: the session ends while the database of the base class is still
    // there.
    void TearDown() override
    {
        restoreDefaultSpreadsheetOpener();
        sessao_.reset();
        CashFlowTest::TearDown();
    }
    // Takes the ends as text rather than as QDate, so a case can also hand over something like
    // 32/03/2024, which no QDate could carry to the form.
    static void periodo(CashFlowFilterBox* f, const char* i, const char* fim)
    {
        f->MaDataI->setText(QString::fromLatin1(i));
        f->MaDataF->setText(QString::fromLatin1(fim));
    }
    std::unique_ptr<kv::test::LoggedUserSession> sessao_;
};

TEST_F(CashFlowFormsTest, TheFilterForcesSettledTitlesForPaymentAndKeepsRefusedCodesOut)
{
    // "All" is checked before the payment date is chosen so that the forced change to settled
    // shows. Going back to another date kind gives the open titles and not the earlier "all": the
    // box does not remember the choice it overrode.
    CashFlowFilterBox f(CashFlowFilterBox::Variante::Tela);
    EXPECT_EQ(f.CoData->currentText(), "Vencimento");
    f.tipos[2]->setChecked(true);
    f.CoData->setCurrentIndex(2);
    EXPECT_TRUE(f.tipos[1]->isChecked());
    EXPECT_FALSE(f.RadioGroup_Tipo->isEnabled());
    f.CoData->setCurrentIndex(0);
    EXPECT_TRUE(f.tipos[0]->isChecked()) << "the other kinds reset to the open titles";
    EXPECT_TRUE(f.RadioGroup_Tipo->isEnabled());

    // Companies: the user's go in, another is refused with its message.
    for (const char* c : {"1", "3", "9"}) {
        // Three outcomes of a typed code: 1 is completed to 0001 and goes in, 3 is a company that
        // exists but is not among the user's, and 9 has no row in EMPRESAS. Only the first may
        // leave an entry in the list.
        typeInto(f.MaEmpresa, QString::fromLatin1(c));
        f.adicionarEmpresa();
    }
    EXPECT_EQ(captions(f.ListBox_Empresa), (QStringList{"0001-EMPRESA UM"}));
    EXPECT_EQ(boxes_->shown().last().text, "Este Usuário não tem direito de acessar esta empresa!");
    // 0001 is already in the list when all companies are added, and must not appear twice.
    f.todasEmpresas();
    EXPECT_EQ(f.empresas(), (QStringList{"0001", "0002"}));
    f.ListBox_Empresa->item(0)->setSelected(true);
    f.removerEmpresas();
    EXPECT_EQ(f.empresas(), (QStringList{"0002"}));

    // Accounts: 90 of 0002 and 70 of 0001 are the user's; their balances at
    // the balance date plus one day open the flow.
    insert("INSERT INTO BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_DATALACTO, MB_DATAEFETIVA, "
           "MB_EFETIVADO, "
           "MB_VALOR) VALUES (1, 7, 'D', ?, ?, 'S', 100)",
           {marco(5), marco(5)});
    insert("INSERT INTO BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_DATALACTO, MB_DATAEFETIVA, "
           "MB_EFETIVADO, "
           "MB_VALOR) VALUES (2, 9, 'D', ?, ?, 'S', 23.45)",
           {marco(1), marco(1)});
    // The date has to be set before the accounts are added, since each addition works out the
    // balance. A balance counts movements cleared before its date, so 5 March is asked for as 6
    // March and account 70's 100.00 of 5 March is included. Account 90 then adds 23.45, giving
    // 123.45.
    f.MaDtaSaldo->setText("05/03/2024");
    // The company list holds just 0002 at this point, yet account 70 of 0001 is accepted: accounts
    // are checked against the user's companies, not against the chosen ones.
    typeInto(f.MaContaCorrente, "70");
    f.adicionarConta();
    EXPECT_EQ(f.edtatual->text(), "100,00") << "the day's own movement counts from the next day";
    typeInto(f.MaContaCorrente, "90");
    f.adicionarConta();
    EXPECT_EQ(f.edtatual->text(), "123,45");
    EXPECT_EQ(captions(f.ListBox_Conta),
              (QStringList{"70-1234-5-CENTRO-BANCO VERDE", "90-555-1-SUL-BANCO AZUL"}));
    // A typed value drops the accounts.
    kv::test::pressKey(f.edtatual, Qt::Key_5);
    // The opening value comes either from the accounts or from typing. Once a digit is typed the
    // sum no longer belongs to the listed accounts, so both the visible list and the keys behind
    // it must be empty.
    EXPECT_EQ(f.ListBox_Conta->count(), 0);
    EXPECT_TRUE(f.contas().isEmpty());

    // An account of no company of the user's never reaches the list.
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (10, '0003', 33)");
    typeInto(f.MaContaCorrente, "33");
    f.adicionarConta();
    EXPECT_EQ(f.ListBox_Conta->count(), 0);
    EXPECT_EQ(boxes_->shown().last().text,
              QString::fromUtf8("Este Usuário não tem direito de acessar esta Conta [33]!"));

    // A date that is no calendar date.
    f.MaDataI->setText("31/02/2024");
    // 31/02/2024 has the shape of a date, so the refusal has to come from the calendar check. An
    // empty optional tells the caller to stop, and the message has already been shown by then.
    EXPECT_FALSE(f.filtro(QStringLiteral("KVMARLO")).has_value());
    EXPECT_EQ(boxes_->shown().last().text, QString::fromUtf8("Data Inválida."));
}

TEST_F(CashFlowFormsTest, TheScreenShowsTheDaysTheTitlesBehindACellAndExports)
{
    TFrmFluxoDeCaixa f;
    // The form lives on the stack, so closing it must not make Qt delete it.
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    periodo(f.filtro, "01/03/2024", "06/03/2024");
    // All statuses are needed further down: with open titles alone, the 4 March list would lack
    // the settled 200.00.
    f.filtro->tipos[2]->setChecked(true);
    f.BtnLocalizarClick();
    ASSERT_NE(f.dias(), nullptr);
    // By due date the titles fall on 2 to 5 March, but 1 and 6 March have their rows too.
    EXPECT_EQ(f.dias()->recordCount(), 6);
    EXPECT_TRUE(f.BtnImprimir->isEnabled());
    // 30 (0001's) + 40 (0002's); 0002's 9.99 of 0001's forecast type is none.
    EXPECT_EQ(f.LbPrevisaoReceber->text(), "70,00");
    // Every title whole, "Previsão a Receber" and "Previsão a Pagar" too.
    for (int c = 0; c < f.DBGrid1->dataSetModel()->columnCount(); ++c)
        EXPECT_GE(f.DBGrid1->columnWidth(c), f.DBGrid1->horizontalHeader()->sectionSizeHint(c))
            << f.DBGrid1->dataSetModel()->headerData(c, Qt::Horizontal).toString().toStdString();
    // 2 March, "A Receber": the day's ordinary receivables of every company.
    const auto celula = [&](int linha, const char* campo) {
        // Finds the column by its field name, so the order of the grid's columns does not matter.
        // The row counts from zero: with a period starting on 1 March, row 1 is 2 March. A name
        // that matches no column leaves the current cell where it was.
        for (int c = 0; c < f.DBGrid1->dataSetModel()->columnCount(); ++c)
            if (f.DBGrid1->dataSetModel()->fieldNameAt(c) == QLatin1String(campo))
                f.DBGrid1->setCurrentIndex(f.DBGrid1->dataSetModel()->index(linha, c));
        f.mostrarTitulos();
    };
    celula(1, "VALOR_RECEBER_FINAL");
    ASSERT_NE(f.titulos(), nullptr);
    // No company was chosen, so the cell covers all three: 100.10 and 50.05 of 0001 and 1000.00 of
    // 0003 make the 1,150.15 shown in the cell. The forecasts of 30.00 and 40.00 due the same day
    // belong to another column.
    EXPECT_EQ(f.titulos()->recordCount(), 3);
    EXPECT_EQ(f.DBGrid1->dataSetModel()->data(f.DBGrid1->dataSetModel()->index(1, 2)).toString(),
              "       1.150,15");
    celula(1, "PREVISAO_PAGAR_FINAL");
    ASSERT_NE(f.titulos(), nullptr);
    EXPECT_EQ(f.titulos()->recordCount(), 1);
    EXPECT_EQ(f.titulos()->field("TI_VLRTITULO").asDecimal(), dec("15.00"));
    EXPECT_EQ(f.titulosMostrados(), TitulosDoDia::PrevisaoPagar);
    // A double-click opens the title in its own form, with its key and company.
    ui::RegisterForms::addEntryPoint<ReceivableStandIn>(
        "TfrmReceberTit", [](const ui::MenuRights&) { return new ReceivableStandIn; });
    ui::RegisterForms::addEntryPoint<PayableStandIn>(
        "TfrmPagarTit", [](const ui::MenuRights&) { return new PayableStandIn; });
    ModalRunner::setDriver([](QDialog&) { return int(QDialog::Rejected); });
    // The kind of cell last shown decides which form opens: a forecast payable goes to the payable
    // form here, and the receivable cell below leads to the other one.
    f.DBGrid2DblClick();
    celula(3, "VALOR_RECEBER_FINAL");  // 4 March: 0001's settled 200.00 and 0002's 12.34
    ASSERT_EQ(f.titulos()->recordCount(), 2);
    // The settled 200.00 is the first row and 0002's 12.34 the last. Moving to the last row shows
    // that the request carries the key and company of the current title, not of the first one.
    f.titulos()->last();
    f.DBGrid2DblClick();
    ModalRunner::setDriver({});
    ui::RegisterForms::remove("TfrmReceberTit");
    ui::RegisterForms::remove("TfrmPagarTit");
    ASSERT_EQ(PayableStandIn::received.size(), 1);
    EXPECT_EQ(PayableStandIn::received[0].registro,
              scalar("select TI_REGISTRO from FORTITULOS where TP_REGISTRO = 32").toInt());
    EXPECT_EQ(PayableStandIn::received[0].empresa, "0002");
    ASSERT_EQ(ReceivableStandIn::received.size(), 1);
    EXPECT_EQ(ReceivableStandIn::received[0].registro,
              scalar("select TI_REGISTRO from CLITITULOS where TI_VLRTITULO = 12.34").toInt());
    EXPECT_EQ(ReceivableStandIn::received[0].empresa, "0002");
    // Settled titles on light blue, open ones on white.
    const QModelIndex pago = f.DBGrid2->dataSetModel()->index(0, 0);
    const QModelIndex aberto = f.DBGrid2->dataSetModel()->index(1, 0);
    EXPECT_EQ(f.DBGrid2->dataSetModel()->data(pago, Qt::BackgroundRole).value<QColor>(),
              QColor(194, 243, 254));
    EXPECT_EQ(f.DBGrid2->dataSetModel()->data(aberto, Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));

    // The list still holds the two titles of 4 March when the loop starts, so a null here means
    // that a column without titles clears it rather than keeping the previous cell's rows.
    for (const char* campo : {"DATA", "DIADASEMANA", "SUBTOTAL_FINAL", "SALDO_FINAL"}) {
        celula(1, campo);
        EXPECT_EQ(f.titulos(), nullptr) << campo;
    }

    const QString arquivo = QDir(home()).filePath("fluxo");
    f.exportar(f.DBGrid1, arquivo + ".xls");
    QProcess unzip;
    // The exported workbook is a zip archive whose cell texts are kept in xl/sharedStrings.xml,
    // and "-p" writes that entry to standard output. The machine needs the unzip program; without
    // it the output is empty and the checks below fail.
    unzip.start("unzip", {"-p", ArquivoPlanilha(arquivo), "xl/sharedStrings.xml"});
    unzip.waitForFinished(30000);
    const QString planilha = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(planilha.contains("SABADO")) << planilha.toStdString();
    EXPECT_TRUE(planilha.contains(QString::fromUtf8("Previsão a Receber")));

    // Printed from the screen: the same run through the layout.
    QStringList paginas;
    // The document is saved and read inside the callback, because it is handed over by reference
    // for the length of the call.
    f.destino = [&](const ui::ReportDocument& d) {
        d.savePdf(QDir(home()).filePath("tela.pdf"));
        paginas = kv::test::pdfPages(QDir(home()).filePath("tela.pdf"));
    };
    f.BtnImprimirClick();
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains("FLUXO DE CAIXA"));
    takeShot(f, "TFrmFluxoDeCaixa");

    // No day in the period: the message, and nothing to print.
    periodo(f.filtro, "06/03/2024", "01/03/2024");
    // The end lies before the start, so the run yields no day. The rows of the earlier search must
    // go from the screen too, or the print button would still have something to act on.
    f.BtnLocalizarClick();
    EXPECT_EQ(boxes_->shown().last().text, QString::fromUtf8("Não Há Dados Neste Período"));
    EXPECT_EQ(f.dias(), nullptr);
    EXPECT_FALSE(f.BtnImprimir->isEnabled());
}

// The report windows' own texts: the preview box of their printer group,
// and the budget analysis's detail box as its window names it.
TEST_F(CashFlowFormsTest, TheReportWindowsCaptions)
{
    TFrmRelFluxoDeCaixa relatorio;
    TFrmSelFluxoCaixa bancos;
    TFrmRelOrcamento orcamento;
    TFrmRelOrcamentoCompacto planejamento;
    const QString visualizar = QString::fromUtf8("Visualizar Impressão");
    // The element type is spelled out because four different window classes give no common type to
    // deduce. Each box is looked up by object name, which makes that name part of what the test
    // fixes.
    for (QWidget* w : std::initializer_list<QWidget*>{&relatorio, &bancos, &orcamento, &planejamento}) {
        auto* caixa = w->findChild<QCheckBox*>(QStringLiteral("CBPreview"));
        ASSERT_NE(caixa, nullptr) << w->objectName().toStdString();
        EXPECT_EQ(caixa->text(), visualizar) << w->objectName().toStdString();
        EXPECT_TRUE(caixa->isChecked());
    }
    // Both budget windows use the same object name for this box but give it different captions, so
    // each text is compared on its own.
    EXPECT_EQ(orcamento.findChild<QCheckBox*>(QStringLiteral("ChDetalhamento"))->text(),
              QString::fromUtf8("Detalhamento de Despesas já estava invisivel"));
    EXPECT_EQ(planejamento.findChild<QCheckBox*>(QStringLiteral("ChDetalhamento"))->text(),
              QStringLiteral("Detalhamento de Despesas"));
}

TEST_F(CashFlowFormsTest, TheReportOffersTheWeekendOnAMondayAndCoversTheUsersCompanies)
{
    TFrmRelFluxoDeCaixa f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(f.filtro->MaDtaSaldo->text(), QDate::currentDate().addDays(-1).toString("dd/MM/yyyy"));
    periodo(f.filtro, "04/03/2024", "06/03/2024");  // a Monday
    f.filtro->tipos[2]->setChecked(true);
    f.filtro->edtatual->setText("10,00");
    f.filtro->MaDtaSaldo->setText("29/02/2024");
    ui::ReportDocument impresso;
    f.impressora->destino = [&](const ui::ReportDocument& d, bool, int) { impresso = d; };
    // The reply is queued before the click, because the question is asked and answered while the
    // click handler runs.
    boxes_->reply(MessageButton::Yes);
    f.BitBtnImprimirClick();
    // first() relies on the weekend question being the first box shown in this test; a message
    // raised earlier would be taken for it.
    const MessageRequest pergunta = boxes_->shown().first();
    EXPECT_EQ(
        pergunta.text,
        QString::fromUtf8("Desejá incluir os títulos de \n02/03/2024 - Sábado \n03/03/2024 - Domingo ?"));
    // Yes moves the start back two days, from Monday the 4th to Saturday the 2nd, and the field
    // itself changes. That is why the period is written again before the case that answers No.
    EXPECT_EQ(f.filtro->MaDataI->text(), "02/03/2024");
    EXPECT_EQ(f.filtro->empresas(), (QStringList{"0001", "0002"}))
        << "the empty list took the user's companies";
    ASSERT_EQ(impresso.pageCount(), 1);
    const QString pdf = QDir(home()).filePath("rel.pdf");
    impresso.savePdf(pdf);
    const QString texto = kv::test::pdfPages(pdf).value(0);
    EXPECT_TRUE(texto.contains("Saldo 29/02/2024"));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("02/03/2024 à 06/03/2024")));
    // 0003's 1000.00 of 2 March stays out: only the user's companies run.
    const qsizetype sabado = texto.indexOf("SABADO");
    ASSERT_GE(sabado, 0);
    // Looks at the 200 characters from the day's name onwards, to stay near Saturday's row. 150,15
    // is 100.10 plus 50.05.
    EXPECT_TRUE(texto.mid(sabado, 200).contains("150,15")) << texto.toStdString();
    // The check above would also match inside "1.150,15", the figure with 0003's 1000.00, so that
    // text has to be ruled out separately.
    EXPECT_FALSE(texto.contains("1.150,15"));
    takeShot(f, "TFrmRelFluxoDeCaixa");

    // No: the Monday stays.
    periodo(f.filtro, "04/03/2024", "06/03/2024");
    boxes_->reply(MessageButton::No);
    f.BitBtnImprimirClick();
    EXPECT_EQ(f.filtro->MaDataI->text(), "04/03/2024");
}

TEST_F(CashFlowFormsTest, TheBankBalanceReportRefusesABadDateAndPrintsThreeReportsOfTheUsersCompanies)
{
    TFrmSelFluxoCaixa f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    // isHidden() is true only for a widget hidden explicitly. isVisible() would prove nothing
    // here, being false for each child of a window that was never shown.
    EXPECT_TRUE(f.filtro->grupoSaldo->isHidden());
    ui::ReportDocument impresso;
    f.impressora->destino = [&](const ui::ReportDocument& d, bool, int) { impresso = d; };
    periodo(f.filtro, "32/03/2024", "06/03/2024");
    f.BtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Data Inválida."));
    // The document is still the empty one declared above: the refused date stops the click before
    // anything reaches destino.
    EXPECT_EQ(impresso.pageCount(), 0);

    periodo(f.filtro, "01/03/2024", "06/03/2024");
    typeInto(f.filtro->MaContaCorrente, "80");
    f.filtro->adicionarConta();
    // This window's list shows a shorter text for an account than the screen's filter does, which
    // also gives the account number and the bank.
    EXPECT_EQ(captions(f.filtro->ListBox_Conta), (QStringList{"80-NORTE"}));
    f.BtnImprimirClick();
    EXPECT_EQ(f.filtro->empresas(), (QStringList{"0001", "0002"}));
    // A lower bound, as a report may run over more than one page.
    ASSERT_GE(impresso.pageCount(), 3);
    EXPECT_TRUE(impresso.landscape);
    QString texto;
    for (int i = 0; i < impresso.pageCount(); ++i)
        texto += impresso.pageText(i);
    EXPECT_TRUE(texto.contains("80 - 999-0 - NORTE - BANCO AZUL")) << texto.toStdString();
    // contains() is case sensitive, so the type description CARTEIRA in upper case would not be
    // taken for this heading.
    EXPECT_FALSE(texto.contains("Carteira")) << "a chosen account leaves the titles without account out";
    // CENTRO is the nickname of account 70, so it would turn up if accounts other than the chosen
    // 80 were printed.
    EXPECT_FALSE(texto.contains("CENTRO"));
    takeShot(f, "TFrmSelFluxoCaixa");
}

}  // namespace
}  // namespace kv::finance::reports
