/*
 * Drives the receivables portfolio form and the forms it works with, over four titles due on the
 * day of the run. Most tests set the filter edits, search through BtnLocalizarClick, then act on
 * the listed rows and compare database values, labels or messages. ScriptedAnswerer answers and
 * records message boxes, while a ModalRunner driver takes the place of the user in modal dialogs.
 * Row order matters throughout, since titles 61 to 64 are addressed by position. Drivers,
 * registered forms and the global company code outlive a form, so they are reset between tests.
 */
#include "common/ConfiguracaoGlobal.h"
#include "common/SpreadsheetExport.h"
#include "finance/receivables/ReceivableTitleEntry.h"
#include "finance/receivables/TitlesFixture.h"
#include "finance/receivables/forms/ReceivablesForms.h"
#include "finance/receivables/forms/TfrmBaixaCliente.h"
#include "finance/receivables/forms/SettledRowDelegate.h"
#include "finance/receivables/forms/TfrmConsultaCliTitulos.h"
#include "finance/receivables/forms/TfrmReceberTit.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"
#include "ui/TKvQuery.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QAction>
#include <QFileInfo>
#include <QFileDialog>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace kv::finance::receivables {
namespace {

using test::dec;

// Stands for a form of another subsystem: records the request it gets.
template <class Req, class Res> class StandIn : public QWidget {
public:
    using Request = Req;
    using Result = Res;
    // Static, because the form is created by the entry point out of the test's reach and the
    // request must still be readable later. Each instantiation of the template has its own list,
    // so boleto and receipt requests do not mix; a test clears both before use.
    static inline QList<Req> pedidos;
    void applyRequest(const Req& r) { pedidos << r; }
    // Hands back a default result, as if the other form had nothing to report.
    Res handBack() const { return {}; }
};
using BoletoStandIn = StandIn<BoletoPrintRequest, BoletoPrintResult>;
using ReceiptStandIn = StandIn<ReceiptPrintRequest, ReceiptPrintResult>;

// Titles of company 0001 due today: 61 and 62 of client 1 (61 on account
// 70 of bank 341), 63 of client 12, 64 settled.
class PortfolioFormTest : public test::TitlesTest {
protected:
    void SetUp() override
    {
        TitlesTest::SetUp();
        openSecondConnection();
        // The company code is global state, cleared again in TearDown.
        configuracaoGlobal().codigo = QStringLiteral("0001");
        // Gives account 7 the bank code that the boleto request must carry for title 61.
        exec("UPDATE CONTAS SET CT_CONTA = '12345', BC_CODIGO = '341' WHERE CT_REGISTRO = 7");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_RAZAO) "
             "VALUES (12, '0009', '00012', 'DOZE', 'DOZE LTDA')");
        // The dates are taken from the clock because the form's own default range is today; fixed
        // dates would fall outside it.
        const QString hoje = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        // The account is put into the SQL unquoted, so the word NULL becomes a real null for
        // titles 62 and 63. The four-argument arg() fills the remaining markers %3 to %6 in the
        // order date, value, account, settled flag.
        for (auto [registro, cliente, valor, baixado, conta] :
             {std::tuple{61, 1, "100", "N", "7"}, std::tuple{62, 1, "50.25", "N", "NULL"},
              std::tuple{63, 12, "10", "N", "NULL"}, std::tuple{64, 1, "7", "S", "8"}})
            exec(QStringLiteral("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, CT_REGISTRO, "
                                "TI_DUPLICATA, TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_BAIXADO, "
                                "TI_OBSERVACAO1) VALUES (%1, '0001', %2, 12, %5, 'D%1', '%3', '%3', %4, '%6', 'N%1')")
                     .arg(registro)
                     .arg(cliente)
                     .arg(hoje, QString::fromLatin1(valor), QString::fromLatin1(conta), QString::fromLatin1(baixado)));
        // Completes title 64 as settled, with value and date.
        exec("UPDATE CLITITULOS SET TI_VLRBAIXADO = 7, TI_DTABAIXA = TI_DTAVENCIMENTO WHERE TI_REGISTRO = 64");
        // Only title 61 gets a revenue line, which lets the detail grid be seen both filled and
        // empty.
        exec("INSERT INTO CLITITITENS (TI_REGISTRO, IT_REGISTRO, CECODEMP, RE_REGISTRO, IT_RECEITA, IT_DESCRICAO, "
             "IT_VLRTOTAL) VALUES (61, 1, '0001', 101, '001001', 'VENDAS', 100)");
        respostas = std::make_unique<kv::test::ScriptedAnswerer>();
        form = std::make_unique<TfrmConsultaCliTitulos>();
    }
    void TearDown() override
    {
        // Drivers capture locals of the test by reference, so the last one is dropped before
        // anything else is torn down.
        ModalRunner::setDriver({});
        form.reset();
        respostas.reset();
        for (const char* n : {"TFRMPrintBoleto", "TFrmRecibosCReceber"})
            ui::RegisterForms::remove(QString::fromLatin1(n));
        configuracaoGlobal().codigo.clear();
        TitlesTest::TearDown();
    }
    // An empty string stands for "no message yet", so it can be streamed into a failure text at
    // any time.
    QString ultima() const { return respostas->count() ? respostas->last().text : QString(); }
    void hoje()
    {
        const QString d = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        form->MaDataI->setText(d);
        form->MaDataF->setText(d);
    }
    // Reads by row index and must leave the cursor where it is: the client registry test checks
    // recNo() right after calling it.
    QList<int> listados()
    {
        QList<int> r;
        db::DataSet& l = form->lista();
        for (int i = 0; i < l.recordCount(); ++i)
            r << l.value(i, l.fieldIndex(QStringLiteral("TI_REGISTRO"))).toInt();
        return r;
    }
    // Rows count from 0 here, whereas setRecNo counts from 1. Selecting through the selection
    // model adds rows without changing the current one, so a test can have the selection and the
    // cursor on different rows.
    void selecionar(QList<int> linhas)
    {
        form->DBGrid1->clearSelection();
        for (int r : linhas)
            form->DBGrid1->selectionModel()->select(form->DBGrid1->model()->index(r, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    std::unique_ptr<kv::test::ScriptedAnswerer> respostas;
    std::unique_ptr<TfrmConsultaCliTitulos> form;
};

// Opened from the menu with nothing remembered: the company, both dates
// today and open titles only, so that Localizar lists at once; a remembered
// value, once there is one, takes the place of its default.
TEST_F(PortfolioFormTest, FirstOpeningShowsTheCompanyTodayAndOpenTitlesThenTheRememberedValues)
{
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The defaults are filled in when the form is shown, so the checks come after show().
    form->show();
    EXPECT_EQ(form->MaEmpresa->text(), QStringLiteral("0001"));
    EXPECT_EQ(form->MaDataI->text(), hoje);
    EXPECT_EQ(form->MaDataF->text(), hoje);
    EXPECT_TRUE(form->CheckBoxAberto->isChecked());
    EXPECT_TRUE(form->ckbDetalhes->isChecked());
    EXPECT_FALSE(form->CK_UtilizacaoSaldo->isChecked());
    EXPECT_FALSE(form->CheckBoxCalculadora->isChecked());
    // Searching straight away must raise no message and leave out 64, the settled title.
    form->BtnLocalizarClick();
    EXPECT_EQ(respostas->count(), 0) << ultima().toStdString();
    EXPECT_EQ(listados(), (QList<int>{61, 62, 63}));

    // An empty initial date still stops the search; a click on it gives today.
    form->MaDataI->clear();
    form->BtnLocalizarClick();
    EXPECT_EQ(ultima(), QStringLiteral("Data inicial inválida."));
    // The press is sent straight to the edit with sendEvent, so its effect is there when the call
    // returns.
    QMouseEvent clique(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(form->MaDataI, &clique);
    EXPECT_EQ(form->MaDataI->text(), hoje);

    // What a search leaves is remembered for the next opening, an unticked
    // box too.
    form->MaDataI->setText(QStringLiteral("01/02/2020"));
    // The order's handler is called by hand after the index is set, as elsewhere in these tests.
    form->CoOrdem->setCurrentIndex(PortfolioFilter::Tipo);
    form->CoOrdemChange();
    form->CheckBoxAberto->setChecked(false);
    form->MaEmpresa->setText(QStringLiteral("0002"));
    // The values have to be stored by the time the form is closed, since a second instance reads
    // them when it is shown.
    form->close();
    TfrmConsultaCliTitulos outro;
    outro.show();
    EXPECT_EQ(outro.MaDataI->text(), QStringLiteral("01/02/2020"));
    // The final date was never changed, so the remembered value is still today.
    EXPECT_EQ(outro.MaDataF->text(), hoje);
    EXPECT_EQ(outro.CoOrdem->currentIndex(), PortfolioFilter::Tipo);
    EXPECT_FALSE(outro.CheckBoxAberto->isChecked());
    EXPECT_EQ(outro.MaEmpresa->text(), QStringLiteral("0002"));
}

TEST_F(PortfolioFormTest, TheClientRegistrysCallListsTheClientsOpenTitlesDueToday)
{
    // The caller fills in client, company and order, and applyRequest has to run the search by
    // itself; no search button is pressed here.
    ClientTitlesRequest p;
    p.ordem = 4;
    p.reduzidoInicial = p.reduzidoFinal = QStringLiteral("00001");
    p.cliente = 1;
    p.empresa = QStringLiteral("0001");
    p.irParaUltimo = true;
    form->applyRequest(p);
    EXPECT_EQ(listados(), (QList<int>{61, 62}));
    // irParaUltimo puts the cursor on the last of the two rows.
    EXPECT_EQ(form->lista().recNo(), 2);
    EXPECT_EQ(form->Label_Qtde_Aberto->text(), QStringLiteral("2"));
    // 100 + 50.25, shown with a decimal comma. Total equals open and the share is 100% because
    // only open titles were asked for.
    EXPECT_EQ(form->Label_Valor_Aberto->text(), QStringLiteral("150,25"));
    EXPECT_EQ(form->Label_Valor_Total->text(), QStringLiteral("150,25"));
    EXPECT_EQ(form->Label_Por_Aberto->text(), QStringLiteral("100,00%"));
    // The caller's edits stay; the remembered values came back around them.
    EXPECT_EQ(form->CoOrdem->currentIndex(), 4);
    EXPECT_EQ(form->MaInicial->text(), QStringLiteral("00001"));
    EXPECT_EQ(respostas->count(), 0) << ultima().toStdString();

    // The revenue lines follow the current row, while "Detalhes" is on.
    form->ckbDetalhes->setChecked(true);
    form->ckbDetalhesClick();
    // Title 61 has the one seeded revenue line and 62 has none, so moving the cursor must reload
    // the details.
    form->lista().first();
    EXPECT_EQ(form->detalhes().recordCount(), 1);
    form->lista().next();
    EXPECT_EQ(form->detalhes().recordCount(), 0);
}

// The counts carry thousands separators, as the sums do.
TEST_F(PortfolioFormTest, TheCountsCarryThousandsSeparators)
{
    // Copies title 61 1200 times under keys from 100001 on. The cross join with a system table
    // serves only to supply enough rows. With 61 and 62, client 1 then has 1202 open titles due
    // today.
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, TI_DUPLICATA, TI_DTAEMISSAO, "
         "TI_DTAVENCIMENTO, TI_VLRTITULO, TI_BAIXADO) SELECT FIRST 1200 100000 + ROW_NUMBER() OVER (), T.CECODEMP, "
         "T.CFCODIGO, T.TP_REGISTRO, T.TI_DUPLICATA, T.TI_DTAEMISSAO, T.TI_DTAVENCIMENTO, T.TI_VLRTITULO, "
         "T.TI_BAIXADO FROM CLITITULOS T CROSS JOIN RDB$TYPES A CROSS JOIN RDB$TYPES B WHERE T.TI_REGISTRO = 61");
    ClientTitlesRequest p;
    p.ordem = 4;
    p.reduzidoInicial = p.reduzidoFinal = QStringLiteral("00001");
    p.cliente = 1;
    p.empresa = QStringLiteral("0001");
    form->applyRequest(p);
    EXPECT_EQ(form->Label_Qtde_Aberto->text(), QStringLiteral("1.202"));
    EXPECT_EQ(form->Label_Qtde_Total->text(), QStringLiteral("1.202"));
}

TEST_F(PortfolioFormTest, FilterEditsAndTheirMessages)
{
    hoje();
    // With the revenue order, an initial code of just "." counts as empty and is refused, even
    // though the final one is complete.
    form->CoOrdem->setCurrentIndex(PortfolioFilter::Receitas);
    form->CoOrdemChange();
    form->MaInicial->setText(QStringLiteral("."));
    form->MaFinal->setText(QStringLiteral("001.001"));
    form->BtnLocalizarClick();
    EXPECT_EQ(ultima(), QStringLiteral("Informe os números das receitas inicial e final."));

    exec("UPDATE CODIGOS SET CO_CARACTER_SUFIXO = '/'");
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_CARACTER_SUFIXO) VALUES (1, '0001', '/')");
    form->CoOrdem->setCurrentIndex(PortfolioFilter::Documento);
    form->CoOrdemChange();
    EXPECT_FALSE(form->chkZerar->isHidden());
    form->chkZerar->setChecked(true);
    // With chkZerar on, the part before the suffix character is filled with zeros to six digits,
    // 77/2 becoming 000077/2, and the same value is copied to the final edit.
    form->MaInicial->setText(QStringLiteral("77/2"));
    form->MaInicialExit();
    EXPECT_EQ(form->MaInicial->text(), QStringLiteral("000077/2"));
    EXPECT_EQ(form->MaFinal->text(), QStringLiteral("000077/2"));

    form->CoOrdem->setCurrentIndex(PortfolioFilter::Cliente);
    form->CoOrdemChange();
    // A single client needs no range, so the final edit disappears.
    EXPECT_TRUE(form->MaFinal->isHidden());
    form->MaInicial->setText(QStringLiteral("00099"));
    form->MaInicialExit();
    EXPECT_EQ(ultima(), QStringLiteral("Cliente não encontrado !"));

    // An empty company: the user's companies.
    form->CoOrdem->setCurrentIndex(PortfolioFilter::Data);
    form->CoOrdemChange();
    // With the open-only box off, the settled 64 joins the list: 100 + 50.25 + 10 + 7 = 167.25.
    form->CheckBoxAberto->setChecked(false);
    form->BtnLocalizarClick();
    EXPECT_EQ(listados(), (QList<int>{61, 62, 63, 64}));
    EXPECT_EQ(form->Label_Qtde_Baixado->text(), QStringLiteral("1"));
    EXPECT_EQ(form->Label_Valor_Total->text(), QStringLiteral("167,25"));

    // The export is of the search's own statement.
    const QString arquivo = home() + QStringLiteral("/carteira.xlsx");
    // An opener that does nothing keeps the export from starting a spreadsheet program; the
    // default is put back right after.
    setSpreadsheetOpener([](const QString&) {});
    form->ExportarExcel(arquivo);
    restoreDefaultSpreadsheetOpener();
    EXPECT_EQ(ultima(), QStringLiteral("Operação Concluída!!!"));
    QProcess unzip;
    // An xlsx file is a zip archive that can keep its cell texts in xl/sharedStrings.xml. The
    // check depends on the unzip command being installed: if it cannot start, waitForFinished
    // returns false and the test stops.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, QStringLiteral("xl/sharedStrings.xml")});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    const QString textos = QString::fromUtf8(unzip.readAllStandardOutput());
    // One text from each kind of column is looked up: document numbers, a note and the client's
    // name.
    for (const char* t : {"D61", "D64", "N63", "PADARIA"})
        EXPECT_TRUE(textos.contains(QString::fromLatin1(t))) << t;
}

TEST_F(PortfolioFormTest, PickModeHandsBackTheTitleDoubleClicked)
{
    ClientTitlesRequest p;
    // With localizar set, a double click picks the title under the cursor. Before a search there
    // is no row, so the result stays 0.
    p.localizar = true;
    form->applyRequest(p);
    form->DBGrid1DblClick();  // no list: nothing
    EXPECT_EQ(form->handBack().tituloSelecionado, 0);
    hoje();
    form->CheckBoxAberto->setChecked(false);
    form->BtnLocalizarClick();
    ASSERT_EQ(listados().size(), 4);
    // The third record is title 63.
    form->lista().setRecNo(3);
    form->DBGrid1DblClick();
    EXPECT_EQ(form->handBack().tituloSelecionado, 63);
}

TEST_F(PortfolioFormTest, BatchSettlementFromThePanel)
{
    hoje();
    form->CheckBoxAberto->setChecked(false);
    form->BtnLocalizarClick();
    ASSERT_EQ(listados(), (QList<int>{61, 62, 63, 64}));
    // Without the settlement menu's rights the screen stays off.
    EXPECT_FALSE(form->RaTelasBaixa->isEnabled());
    // setChecked works even on a disabled button, so this shows that the batch handler itself
    // refuses without the rights: no message appears at all.
    form->RaTelasBaixa->setChecked(true);
    form->SpeedButton2Click();
    EXPECT_EQ(respostas->count(), 0);
    users::Rights baixa;
    baixa.Visible = baixa.Enable = true;
    // Granting the rights is what enables the settlement panel.
    form->setPermissoesBaixa(baixa);
    form->RaTelasBaixa->setChecked(true);
    EXPECT_TRUE(form->PaBaixa->isEnabled());
    form->MaDtaBaixa->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // Account code 80 is resolved to key 8, which is what title 61 carries afterwards.
    form->MaConta->setText(QStringLiteral("80"));
    form->MaTipo->setText(QStringLiteral("0002"));
    // Nothing selected: the confirmation counts 0 and the empty batch commits.
    form->DBGrid1->clearSelection();
    // The answer is queued before the click, because the handler asks its question while it runs.
    respostas->reply(MessageButton::Yes);
    form->SpeedButton2Click();
    ASSERT_GE(respostas->count(), 2);
    EXPECT_EQ(respostas->shown().at(0).text, QStringLiteral("Existe(m) 0 título(s) selecionado(s).\n\r"
                                                             "Deseja baixar todos os titulos selecionados?"));
    EXPECT_EQ(ultima(), QStringLiteral("Títulos baixados."));

    // 62 was settled by someone else after the list was read; 64 shows settled.
    exec("UPDATE CLITITULOS SET TI_BAIXADO = 'S' WHERE TI_REGISTRO = 62");
    // Rows 0, 1 and 3 are titles 61, 62 and 64. The list still shows 62 as open, so its new state
    // can only be noticed at settlement time.
    selecionar({0, 1, 3});
    respostas->reply(MessageButton::Yes);
    // Marks where this batch's messages begin, as those of the empty batch are still recorded.
    const int antes = respostas->count();
    form->SpeedButton2Click();
    QStringList vistos;
    for (int i = antes; i < respostas->count(); ++i)
        vistos << respostas->shown().at(i).text;
    // The question counts all three selected rows. 62 is reported because the database disagrees
    // with the list, 64 is passed over without a message, and 61 is still settled.
    EXPECT_EQ(vistos.join(QStringLiteral(" | ")).toStdString(),
              QStringLiteral("Existe(m) 3 título(s) selecionado(s).\n\rDeseja baixar todos os titulos selecionados? | "
                             "Título 62 já está baixado. | Títulos baixados.")
                  .toStdString());
    // Both columns are read as one text: S for settled, 8 for the account.
    EXPECT_EQ(scalar("select TI_BAIXADO || CT_REGISTRO from CLITITULOS where TI_REGISTRO = 61").toString(),
              QStringLiteral("S8"));
    // Title 63 was not selected and must stay open. After the new search, the settled ones are 61,
    // 62 and 64.
    EXPECT_EQ(scalar("select TI_BAIXADO from CLITITULOS where TI_REGISTRO = 63").toString(), QStringLiteral("N"));
    // The list was searched again.
    EXPECT_EQ(form->Label_Qtde_Baixado->text(), QStringLiteral("3"));

    // "No" stops before anything.
    respostas->reply(MessageButton::No);
    // Row 2 is title 63, still open; the refusal must leave it so.
    selecionar({2});
    form->SpeedButton2Click();
    EXPECT_EQ(scalar("select TI_BAIXADO from CLITITULOS where TI_REGISTRO = 63").toString(), QStringLiteral("N"));
}

TEST_F(PortfolioFormTest, BoletoAndReceiptHandOffs)
{
    ui::RegisterForms::addEntryPoint<BoletoStandIn>(QStringLiteral("TFRMPrintBoleto"),
                                                    [](const ui::MenuRights&) { return new BoletoStandIn; });
    ui::RegisterForms::addEntryPoint<ReceiptStandIn>(QStringLiteral("TFrmRecibosCReceber"),
                                                     [](const ui::MenuRights&) { return new ReceiptStandIn; });
    BoletoStandIn::pedidos.clear();
    ReceiptStandIn::pedidos.clear();
    // Each modal dialog is accepted at once, so the calls return without waiting for input.
    ModalRunner::setDriver([](QDialog&) { return int(QDialog::Accepted); });
    hoje();
    form->Office97Button2Click();
    EXPECT_EQ(ultima(), QStringLiteral("Nenhum título selecionado."));
    form->CheckBoxAberto->setChecked(false);
    form->BtnLocalizarClick();
    // One row selected, the cursor on another: the row under the cursor.
    form->lista().setRecNo(1);
    // Index 1 is title 62 while the cursor, set with setRecNo(1), is on 61. The request must carry
    // 61 with that title's account and bank.
    selecionar({1});
    form->Office97Button2Click();
    ASSERT_EQ(BoletoStandIn::pedidos.size(), 1);
    const BoletoPrintRequest b = BoletoStandIn::pedidos.first();
    EXPECT_TRUE(b.umTitulo);
    EXPECT_EQ(b.registroTitulo, 61);
    EXPECT_EQ(b.contaCodigo, QStringLiteral("70"));
    EXPECT_EQ(b.codigoBanco, QStringLiteral("341"));
    EXPECT_EQ(b.clienteReduzido, QStringLiteral("00001"));
    EXPECT_EQ(b.vencimento, QDate::currentDate());
    EXPECT_FALSE(b.carregarConfiguracao);
    // Several rows: the form with nothing but the due-date range.
    selecionar({0, 1});
    form->Office97Button2Click();
    // A second request shows that the form was opened again; umTitulo tells whether it was for a
    // single title.
    ASSERT_EQ(BoletoStandIn::pedidos.size(), 2);
    EXPECT_FALSE(BoletoStandIn::pedidos.last().umTitulo);

    // Receipts: one client only.
    selecionar({0, 2});
    // Rows 0 and 2 belong to clients 1 and 12, so the receipt is refused and no request may be
    // recorded.
    form->Office97Button3Click();
    EXPECT_EQ(ultima(), QStringLiteral("Não é possível emitir recibo único para clientes diferentes ou\r"
                                       "você não marcou nenhum título na grade."));
    EXPECT_TRUE(ReceiptStandIn::pedidos.isEmpty());
    form->lista().setRecNo(2);
    selecionar({0, 1});
    form->Office97Button3Click();
    ASSERT_EQ(ReceiptStandIn::pedidos.size(), 1);
    // Both titles of client 1 go into one request, in list order.
    EXPECT_EQ(ReceiptStandIn::pedidos.first().titulos, (QList<int>{61, 62}));
    EXPECT_EQ(ReceiptStandIn::pedidos.first().empresaCabecalho, QStringLiteral("0001"));
    EXPECT_EQ(ReceiptStandIn::pedidos.first().tipo, QStringLiteral("0002"));
}

// The title form's locate and settle go through the portfolio and the
// settlement form.
TEST_F(PortfolioFormTest, TheTitleFormLocatesAndSettlesThroughThem)
{
    // Registers the real forms, since the title form reaches the portfolio by its registered name.
    // The portfolio's entry is removed at the end of the test.
    installReceivablesForms();
    TfrmReceberTit titulos;
    users::Rights todos;
    todos.Localizar = true;
    titulos.setDireitos(todos);
    users::Rights baixa;
    baixa.Enable = baixa.Visible = true;
    titulos.setDireitosBaixa(baixa);
    int mostrados = 0;
    // The dialog is rejected as if closed without a pick; the counter proves that it was opened.
    ModalRunner::setDriver([&](QDialog&) {
        ++mostrados;
        return int(QDialog::Rejected);
    });
    // Loads title 63 first, so that an unwanted change after the locate would be visible.
    titulos.LocalizarRegistroGravado(63);
    titulos.TBtnLocalizarClick();  // closed without a pick
    EXPECT_EQ(mostrados, 1);
    EXPECT_EQ(titulos.DBEdTI_REGISTRO->text(), QStringLiteral("63"));

    ModalRunner::setDriver([&](QDialog& d) {
        auto* carteira = d.findChild<TfrmConsultaCliTitulos*>();
        // A fatal ASSERT cannot be used in a lambda that returns a value, so the missing form is
        // reported with EXPECT and the driver leaves by hand.
        EXPECT_NE(carteira, nullptr);
        if (!carteira)
            return int(QDialog::Rejected);
        EXPECT_TRUE(carteira->ModoLocalizar);
        const QString h = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        carteira->MaDataI->setText(h);
        carteira->MaDataF->setText(h);
        carteira->CheckBoxAberto->setChecked(false);
        carteira->BtnLocalizarClick();
        // The second record is title 62, which the title form must load once the dialog is
        // accepted.
        carteira->lista().setRecNo(2);
        carteira->DBGrid1DblClick();
        return int(QDialog::Accepted);
    });
    titulos.TBtnLocalizarClick();
    EXPECT_EQ(titulos.DBEdTI_REGISTRO->text(), QStringLiteral("62"));
    EXPECT_EQ(titulos.StCecodEmp->text(), QStringLiteral("EMPRESA UM"));

    // The first title of a balance use (no parent) settles in mode 3.
    exec("UPDATE CLITITULOS SET FLG_UTILIZACAO = 'S', TI_BAIXADO = 'S', TI_REGISTROPAISALDO = 0 WHERE TI_REGISTRO = 62");
    // The row was changed directly in the database, so it is loaded again before the button is
    // pressed.
    titulos.LocalizarRegistroGravado(62);
    QList<int> modos;
    ModalRunner::setDriver([&](QDialog& d) {
        auto* baixa = dynamic_cast<TfrmBaixaCliente*>(&d);
        // The settlement form may be the dialog itself or sit inside it, so both are tried.
        if (!baixa)
            baixa = d.findChild<TfrmBaixaCliente*>();
        if (baixa)
            modos << baixa->Modo;
        return int(QDialog::Rejected);
    });
    titulos.btn_baixatituloClick();
    EXPECT_EQ(modos, QList<int>{3});
    // The second, settled by the use, is refused.
    exec("UPDATE CLITITULOS SET TI_REGISTROPAISALDO = 61 WHERE TI_REGISTRO = 62");
    titulos.LocalizarRegistroGravado(62);
    // The list of modes stays at one entry: the refusal comes before any settlement form is
    // opened.
    titulos.btn_baixatituloClick();
    EXPECT_EQ(modos.size(), 1);
    EXPECT_EQ(ultima(), QStringLiteral("Esse título foi baixado através de Utilização de Saldo.\r"
                                       "Ele não pode ser baixado só Excluído !"));
    ui::RegisterForms::remove(QStringLiteral("frmConsultaCliTitulos"));
}

// Pick mode closed with "&Sair" after moving over the rows hands back no
// title, and the title form's locate then keeps the title it shows.
TEST_F(PortfolioFormTest, PickModeClosedWithSairHandsBackNoTitle)
{
    ClientTitlesRequest pedido;
    pedido.localizar = true;
    form->applyRequest(pedido);
    form->show();
    hoje();
    form->CheckBoxAberto->setChecked(false);
    form->BtnLocalizarClick();
    ASSERT_GE(listados().size(), 2);
    // Moving to a row is not a pick. Only the double click may set the returned title, so leaving
    // with the button must give 0.
    form->lista().setRecNo(2);
    form->Office97Button1->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->handBack().tituloSelecionado, 0);

    installReceivablesForms();
    TfrmReceberTit titulos;
    users::Rights todos;
    todos.Localizar = true;
    titulos.setDireitos(todos);
    titulos.LocalizarRegistroGravado(63);
    // Starts at -1 so that a driver that never reached the search is not mistaken for an empty
    // list.
    int vistos = -1;
    ModalRunner::setDriver([&](QDialog& d) {
        auto* carteira = d.findChild<TfrmConsultaCliTitulos*>();
        if (!carteira)
            return int(QDialog::Rejected);
        const QString h = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        carteira->MaDataI->setText(h);
        carteira->MaDataF->setText(h);
        carteira->CheckBoxAberto->setChecked(false);
        carteira->BtnLocalizarClick();
        vistos = carteira->lista().recordCount();
        // Puts the cursor on 61 before leaving; if that row were handed back, the title form would
        // no longer show 63.
        carteira->lista().setRecNo(1);
        carteira->Office97Button1->click();
        return int(QDialog::Rejected);
    });
    titulos.TBtnLocalizarClick();
    EXPECT_EQ(vistos, 4);
    EXPECT_EQ(titulos.DBEdTI_REGISTRO->text(), QStringLiteral("63"));
    ui::RegisterForms::remove(QStringLiteral("frmConsultaCliTitulos"));
}

// Settled rows in their colour, open ones white; each grid's pop-up has the
// column operations and the export, which writes the file the user names.
TEST_F(PortfolioFormTest, RowColoursAndTheGridsPopups)
{
    hoje();
    form->CheckBoxAberto->setChecked(false);
    form->BtnLocalizarClick();
    ASSERT_EQ(listados(), (QList<int>{61, 62, 63, 64}));
    // The painter is asked directly for its row colours, so nothing has to be drawn.
    auto* pintor = dynamic_cast<SettledRowDelegate*>(form->DBGrid1->itemDelegate());
    ASSERT_NE(pintor, nullptr);
    EXPECT_EQ(pintor->fundo(0), QColor(Qt::white));
    // Rows count from 0 here, so 3 is title 64, the settled one.
    EXPECT_EQ(pintor->fundo(3), SettledRowDelegate::corBaixado());
    for (ui::TKvDBGrid* g : {form->DBGrid1, form->dbgDetalhes}) {
        QStringList textos;
        for (QAction* a : g->popupMenu()->actions())
            textos << a->text();
        // The order of the entries matters below, where the export is triggered as the last action
        // of the menu.
        EXPECT_EQ(textos, (QStringList{QStringLiteral("Remover"), QStringLiteral("Configurar"),
                                       QStringLiteral("Restaurar"), QStringLiteral("Exportar para Microsoft Excel...")}));
    }
    const QString arquivo = home() + QStringLiteral("/carteira.xlsx");
    // The cast assumes that the export opens no dialog but the file dialog; the driver names the
    // file and accepts.
    ModalRunner::setDriver([&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(arquivo);
        return int(QDialog::Accepted);
    });
    form->DBGrid1->popupMenu()->actions().last()->trigger();
    EXPECT_TRUE(QFileInfo::exists(arquivo));
    EXPECT_EQ(ultima(), QString::fromUtf8("Operação Concluída!!!"));
}

// A double click on the settlement screen opens the settlement with the
// row's first note line as its note.
TEST_F(PortfolioFormTest, TheSettlementOpensWithTheRowsNote)
{
    installReceivablesForms();
    exec("UPDATE CLITITULOS SET TI_OBSERVACAO1 = 'PEDIDO 77' WHERE TI_REGISTRO = 62");
    users::Rights baixa;
    baixa.Visible = baixa.Enable = true;
    // Without these rights the settlement screen stays disabled, and choosing it would not make a
    // double click settle.
    form->setPermissoesBaixa(baixa);
    hoje();
    form->BtnLocalizarClick();
    form->RaTelasBaixa->setChecked(true);
    // The second record is title 62, whose note was changed before the search read it.
    form->lista().setRecNo(2);
    QString nota;
    // The edit is found by its object name, which must therefore stay edtHistorico. Rejecting the
    // dialog leaves the title unsettled.
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* e = d.findChild<QLineEdit*>(QStringLiteral("edtHistorico")))
            nota = e->text();
        return int(QDialog::Rejected);
    });
    form->DBGrid1DblClick();
    EXPECT_EQ(nota, QStringLiteral("PEDIDO 77"));
}

TEST_F(PortfolioFormTest, Screenshots)
{
    form->show();  // the remembered values first, as from the menu
    hoje();
    form->CheckBoxAberto->setChecked(false);
    // click() emits the clicked signal, which setChecked() does not, so a handler bound to it runs
    // as for a user.
    form->ckbDetalhes->click();
    form->BtnLocalizarClick();
    form->lista().first();
    users::Rights baixa;
    baixa.Visible = baixa.Enable = true;
    form->setPermissoesBaixa(baixa);
    form->RaTelasBaixa->setChecked(true);
    // The picture is taken last, so the steps above run even when takeShot returns false and the
    // test counts as skipped.
    if (!kv::test::takeShot(*form, QStringLiteral("TfrmConsultaCliTitulos")))
        GTEST_SKIP() << "KV_SHOTS not set";
}

}  // namespace
}  // namespace kv::finance::receivables
