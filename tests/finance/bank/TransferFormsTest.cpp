#include "support/FormPictures.h"
#include "MovementFixture.h"
#include "finance/bank/AccountTransfer.h"
#include "finance/bank/forms/TFrmConsultaSaldo.h"
#include "finance/bank/forms/TFrmConsultaTransferencia.h"
#include "finance/bank/forms/TFrmTransferencia.h"

#include "ui/forms/ProximoCampo.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace kv::finance::bank {
namespace {

using kv::test::fotografar;

class TransferFormsTest : public test::MovementFixture {
protected:
    void SetUp() override
    {
        MovementFixture::SetUp();
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_CONTA) VALUES "
             "(9, '0001', 90, 2, '77', '5555')");
    }
};

// Enter walks the transfer as the clerk fills it: date, document, amount,
// the origin account, the destination account (past each account's search
// button), then the two histories the accounts filled in.
TEST_F(TransferFormsTest, EnterWalksTheDateTheDocumentTheAmountTheAccountsThenTheHistories)
{
    kv::test::ScriptedAnswerer caixas;
    TFrmTransferencia f;
    f.show();
    f.activateWindow();
    QApplication::processEvents();
    const QList<QWidget*> ordem = {f.MaDataI,    f.EdtDocumento,   f.NuValor,       f.EdtConta_O,
                                   f.EdtConta_D, f.EdtHistorico_O, f.EdtHistorico_D};
    for (int i = 0; i + 1 < ordem.size(); ++i)
        EXPECT_EQ(ui::proximoCampo(ordem[i]), ordem[i + 1]) << i;
}

// The transfer window fills the histories on leaving the destination,
// refuses both codes empty with the equal-accounts warning first, asks on a
// look-alike and, after saving, is empty.
TEST_F(TransferFormsTest, TheTransferWindowSavesThePair)
{
    kv::test::ScriptedAnswerer caixas;
    TFrmTransferencia f;
    f.show();
    f.MaDataI->setText("12/03/2026");
    f.BtnGravarClick();
    EXPECT_EQ(caixas.last().text, "A Conta de Origem não pode ser igual a Conta de Destino!!!");
    f.EdtConta_O->setText("70");
    f.EdtConta_OExit();
    f.EdtConta_D->setText("90");
    f.EdtConta_DExit();
    EXPECT_EQ(f.EdtHistorico_O->text(), "Transf.P/Conta 90-77/5555");
    EXPECT_EQ(f.EdtHistorico_D->text(), "Transf.da Conta 70-1234/98765");
    f.NuValor->setText("1.500,35");
    f.BtnGravarClick();
    EXPECT_EQ(caixas.last().text, "Documento não Preenchido.");
    f.EdtDocumento->setText("Doc-1");
    lanca(8, "D", "1500.35", {2026, 3, 1}, {2026, 3, 12}, "DOC-1");
    fotografar(f, "transferencia");
    caixas.reply(MessageButton::No);
    f.BtnGravarClick();
    EXPECT_EQ(caixas.last().text, "Já existe transferência com estes dados. Deseja continuar?");
    EXPECT_EQ(contar("select count(*) from BANCOMOV where MB_TRANSF is not null"), 0);
    caixas.reply(MessageButton::Yes);
    f.BtnGravarClick();
    EXPECT_EQ(caixas.last().text, "Transferência Efetuada com Sucesso.");
    EXPECT_EQ(contar("select count(*) from BANCOMOV where MB_TRANSF is not null"), 2);
    EXPECT_EQ(QString(f.MaDataI->text()).remove('/').trimmed(), "");
    EXPECT_TRUE(f.EdtConta_O->text().isEmpty());
}

// The transfer list: credit before debit, delete asks and takes both rows,
// the list read again; without the right nothing goes.
TEST_F(TransferFormsTest, TheTransferListDeletesAWholeTransfer)
{
    AccountTransfer::Transferencia t;
    t.data = {2026, 3, 12};
    t.documento = "D1";
    t.valor = Decimal(40);
    t.contaOrigem = "70";
    t.contaDestino = "90";
    AccountTransfer::gravar(t);
    kv::test::ScriptedAnswerer caixas;
    TFrmConsultaTransferencia semDireito(nullptr, false);
    semDireito.MaDataI->setText("01/03/2026");
    semDireito.MaDataF->setText("31/03/2026");
    semDireito.BtnLocalizarClick();
    ASSERT_EQ(semDireito.DBGrid1->rowCount(), 2);
    caixas.reply(MessageButton::Yes);
    semDireito.Office97Button1Click();
    EXPECT_EQ(caixas.last().text, "Usuário sem permissão para excluir.");
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 2);

    TFrmConsultaTransferencia f;
    f.resize(900, 400);
    f.show();
    f.MaDataI->setText("01/03/2026");
    f.MaDataF->setText("31/03/2026");
    f.BtnLocalizarClick();
    ASSERT_EQ(f.linhas().size(), 2);
    EXPECT_EQ(f.linhas().at(0).tipo, "D");
    EXPECT_EQ(f.DBGrid1->item(1, 0)->background().color(), QColor(194, 243, 254));
    EXPECT_EQ(f.DBGrid1->item(0, 1)->text(), "40,00");
    fotografar(f, "consulta_transferencias");
    f.DBGrid1->setCurrentCell(1, 0);
    caixas.reply(MessageButton::Yes);
    f.Office97Button1Click();
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 0);
    EXPECT_EQ(f.DBGrid1->rowCount(), 0);
}

// The balance query window: "1" read "0001", the day's clearings included,
// the total of the balances.
TEST_F(TransferFormsTest, TheBalanceWindowListsAndTotals)
{
    lanca(7, "D", "100", {2026, 1, 10}, {2026, 1, 31});
    lanca(8, "D", "5.55", {2026, 1, 10}, {2026, 1, 2});
    kv::test::ScriptedAnswerer caixas;
    TFrmConsultaSaldo f;
    f.resize(900, 400);
    f.show();
    EXPECT_EQ(f.edtEmpresa->text(), "0001");
    f.MaDataI->setText("31/01/2026");
    f.edtEmpresa->setText("");
    f.edtEmpresaExit();
    f.BtnLocalizarClick();
    ASSERT_EQ(f.DBGrid1->rowCount(), 3);
    EXPECT_EQ(f.DBGrid1->item(0, 6)->text(), "100,00");
    EXPECT_EQ(f.edTotal->text(), "105,55");
    fotografar(f, "consulta_saldo");
    f.edtEmpresa->setText("1");
    f.edtEmpresaExit();
    EXPECT_EQ(f.edtEmpresa->text(), "0001");
    EXPECT_EQ(f.lbEmpresa->text(), "MATRIZ LTDA");
    f.BtnLocalizarClick();
    EXPECT_EQ(f.DBGrid1->rowCount(), 2);
    f.edtConta->setText("71");
    f.edtContaExit();
    EXPECT_EQ(caixas.last().text, "Conta não encontrada.");
    f.edtConta->setText("90");
    f.edtContaExit();
    EXPECT_EQ(f.contaEscolhida(), 9);
    f.BtnLocalizarClick();
    ASSERT_EQ(f.DBGrid1->rowCount(), 1);
    EXPECT_EQ(f.edTotal->text(), "0,00");
    f.edtConta->clear();
    f.edtContaExit();
    EXPECT_EQ(f.contaEscolhida(), 0);
}

}  // namespace
}  // namespace kv::finance::bank

#include "finance/bank/forms/TFrmBaixaChequeAviso.h"
#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/QStringPrinting.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

namespace kv::finance::bank {
namespace {

// Clearing by document from its window, typed as a user does: an already
// cleared document is not found; a number with two open cheques offers the
// choice, and only the chosen one is cleared with the values corrected; F2
// searches the open documents of the kind and shows the movement picked.
TEST_F(TransferFormsTest, TheDocumentClearingWindow)
{
    lanca(7, "C", "1", {2026, 3, 1}, {2026, 3, 1}, "CH78");
    const int a = lanca(7, "C", "100", {2026, 3, 5}, {}, "CH77", "L", "PRIMEIRO");
    const int b = lanca(8, "C", "50", {2026, 3, 6}, {}, "CH77", "L", "SEGUNDO");
    lanca(7, "D", "10", {2026, 3, 5}, {}, "CH77", "L", "CREDITO");
    kv::test::ScriptedAnswerer caixas;
    TFrmBaixaChequeAviso f;
    f.show();
    kv::test::typeInto(f.EdtDocumento, "CH78");
    kv::test::pressKey(f.EdtDocumento, Qt::Key_Return);
    EXPECT_EQ(caixas.last().text, "Registro não encontrado.");
    EXPECT_FALSE(f.Grupo->isEnabled());
    // A number no movement carries at all is another fault: the field is
    // emptied and keeps the focus.
    kv::test::typeInto(f.EdtDocumento, "XX99");
    kv::test::pressKey(f.EdtDocumento, Qt::Key_Return);
    EXPECT_EQ(caixas.last().text, "Documento não encontrado.");
    EXPECT_EQ(caixas.last().caption, "KV MARLO");
    EXPECT_TRUE(f.EdtDocumento->text().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.focusWidget(), f.EdtDocumento);
    EXPECT_FALSE(f.Grupo->isEnabled());

    // The choice: the search lists the two open debits of the number.
    QStringList listados;
    auto escolher = [&](int registro, const char* foto) {
        ModalRunner::setDriver([&, registro, foto](QDialog& d) {
            auto* pesquisa = qobject_cast<ui::TfgpPesqQ*>(&d);
            if (!pesquisa)
                return int(QDialog::Rejected);
            pesquisa->show();
            pesquisa->SpBtPesquisaClick();
            listados.clear();
            db::DataSet* q = pesquisa->query();
            for (q->first(); !q->eof(); q->next())
                listados << q->field("MB_HISTORICO").asString().trimmed();
            listados.sort();
            fotografar(d, foto);
            if (!q->locate("MB_REGISTRO", registro))
                return int(QDialog::Rejected);
            kv::test::pressKey(d.findChild<ui::TKvDBGrid*>(QStringLiteral("DBGrid1")), Qt::Key_Return);
            return d.result();
        });
    };
    escolher(b, "baixa_documento_escolha");
    kv::test::typeInto(f.EdtDocumento, "CH77");
    kv::test::pressKey(f.EdtDocumento, Qt::Key_Return);
    EXPECT_EQ(listados, QStringList({"PRIMEIRO", "SEGUNDO"}));
    ASSERT_TRUE(f.Grupo->isEnabled());
    EXPECT_EQ(f.EdHistorico->text(), "SEGUNDO");
    EXPECT_EQ(f.rxValor->text(), "50,00");
    EXPECT_EQ(f.MaData_Compe->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    kv::test::typeInto(f.MaData_Compe, "10032026");
    kv::test::typeInto(f.rxValor, "49,90");
    fotografar(f, "baixa_cheque_aviso");
    f.BtnGravar->click();
    EXPECT_EQ(linha_(b, "MB_EFETIVADO"), "S");
    EXPECT_EQ(linha_(b, "MB_DATAEFETIVA"), "2026-03-10");
    EXPECT_EQ(linha_(b, "MB_VALOR"), "49.9000");
    EXPECT_EQ(linha_(a, "MB_EFETIVADO"), "N");
    EXPECT_EQ(linha_(a, "MB_VALOR"), "100.0000");
    EXPECT_FALSE(f.Grupo->isEnabled());
    EXPECT_TRUE(f.EdtDocumento->text().isEmpty());

    // F2: the search of the open debits' documents; the one picked is shown.
    escolher(a, "pesquisa_documentos_baixa");
    f.EdtDocumento->setFocus();
    kv::test::pressKey(f.EdtDocumento, Qt::Key_F2);
    EXPECT_EQ(listados, QStringList{"PRIMEIRO"});  // cleared and credit movements left out
    EXPECT_EQ(f.EdtDocumento->text(), "CH77");
    ASSERT_TRUE(f.Grupo->isEnabled());
    EXPECT_EQ(f.EdHistorico->text(), "PRIMEIRO");
    f.BtnCancelar->click();
    // The button beside the field runs the same search; leaving it changes nothing.
    ModalRunner::setDriver([](QDialog&) { return int(QDialog::Rejected); });
    f.BtnDocumento->click();
    EXPECT_FALSE(f.Grupo->isEnabled());
    EXPECT_TRUE(f.EdtDocumento->text().isEmpty());
    ModalRunner::setDriver({});
}

}  // namespace
}  // namespace kv::finance::bank
