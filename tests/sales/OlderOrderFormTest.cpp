/*
 * Drives the older order form through its widgets and click handlers, then compares its labels and
 * grids with the rows in the database. SetUp completes the financial data, so that a save can
 * produce titles, and replaces the message boxes and the instalment dialog with lambdas that
 * record what was asked. digitar types a complete order; the tests vary it, save through
 * BitBtnGravarClick and check that mensagens is empty, since a refused save shows up there as
 * text. The answerer, the modal driver and the company settings are reached through static or
 * global functions, so settings go in before the step that reads them and lambdas that capture
 * test state are removed afterwards.
 */
#include "OrderInvoiceFixture.h"
#include "common/ConfiguracaoGlobal.h"
#include "platform/MessageService.h"
#include "sales/forms/SalesForms.h"
#include "sales/forms/TfrmPedidoVendas.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "ui/AnaliseLogData.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TfrmAnaliseLog.h"

#include <QAction>
#include <QRadioButton>
#include <QToolButton>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace kv::sales {
namespace {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;

// The older order form offscreen: typed header and grid, "&Gravar" through
// the instalment dialog, and what the database and the form show after.
class OlderOrderFormTest : public test::OrderInvoiceFixture {
protected:
    // The base fixture has to run first: the UPDATE statements below change operation 11 and
    // payment form 51, which are not inserted here.
    void SetUp() override
    {
        OrderInvoiceFixture::SetUp();
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (81, '0001', "
             "4, 12, "
             "'VENDAS')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (82, '0001', 70)");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (83, '0001', '0001', "
             "'CARTEIRA')");
        // Links operation 11, the one digitar picks with code 5, to the three rows just inserted.
        // Titles take their type, account and revenue from the operation.
        exec(
            "UPDATE OPSAIDA SET TP_REGISTRO = 83, CT_REGISTRO = 82, RE_REGISTRO = 81 WHERE OD_REGISTRO = 11");
        // Three instalments 30 days apart: an order of 300,00 gives three titles of 100,00, the
        // first shown as 1/3.
        exec("UPDATE FORMAPAGTO SET FO_QTDPARCELAS = 3, FO_INTERVALODIAS = 30, FO_INICIO = '1' WHERE "
             "FO_REGISTRO = "
             "51");
        // With "1" a save goes through the instalment dialog and writes titles. Tests that want a
        // plain save overwrite it with "3".
        configuracaoEmpresa().codigos.insert("CO_VENDASFIN", "1");
        // Gives each message its own default button and keeps the text, so an unexpected question
        // ends up in mensagens instead of waiting for a user.
        MessageService::setAnswerer([this](const MessageRequest& r) {
            mensagens << r.text;
            return r.defaultButton;
        });
        // Takes the place of the instalment dialog and hands the proposed plan back unchanged. The
        // optional holds a value even for a cancel, which is told by confirmado being false.
        form.dialogoParcelas = [this](const InstalmentDialogRequest& r) {
            ++dialogos;
            InstalmentDialogResult escolha;
            escolha.confirmado = confirmar;
            escolha.plano = r.plano;
            return std::optional<InstalmentDialogResult>(escolha);
        };
    }
    void TearDown() override
    {
        // The answerer captures this, so it must be gone before the fixture object is destroyed.
        MessageService::setAnswerer({});
        SalesFixture::TearDown();
    }
    // A new order typed as a user would: operation, client, two sellers,
    // carrier, delivery address, payment form and one product row.
    void digitar(const QString& vendedor2 = "6")
    {
        // Comes first because it puts the form into editing with a new order; the fields typed
        // next belong to that order.
        form.TBtnIncluirClick();
        form.DBEdPV_DTAEMISSAO->setDate(QDate(2026, 12, 1));
        // QLineEdit::setText does not emit editingFinished, which Qt sends when a user leaves the
        // field or presses Enter. Without the explicit emit the form would not get the signal that
        // a typed code is complete.
        auto typed = [](QLineEdit* e, const QString& t) {
            e->setText(t);
            emit e->editingFinished();
        };
        // These are codes, not keys. The saved order holds operation 11 for code 5, client 1 for
        // 12, sellers 21 and 22 for 5 and 6, carrier 41 for 8 and payment form 51 for 00030.
        typed(form.MaOd_Registro, "5");
        typed(form.MaskEdit_Reduzido, "12");
        typed(form.EdVe_Registro[0], "5");
        typed(form.EdVe_Registro[1], vendedor2);
        typed(form.DBEdPV_TRANSPORTADORA, "8");
        typed(form.MaEndEntrega, "1");
        typed(form.DBEdNF_FORMAFPG, "00030");
        // The code brings the registry price of 50,00, which the typed 100,00 then replaces, so
        // the row is worth 3 x 100,00 = 300,00.
        form.GrProdutos->setItem(0, TfrmPedidoVendas::ColCodigo, new QTableWidgetItem("000100"));
        form.GrProdutos->setItem(0, TfrmPedidoVendas::ColQuantidade, new QTableWidgetItem("3"));
        form.GrProdutos->setItem(0, TfrmPedidoVendas::ColUnitario, new QTableWidgetItem("100,00"));
    }
    // Google Test builds the fixture anew for each test, so no order is carried over. The form is
    // constructed before SetUp runs, hence before the rows inserted there exist.
    TfrmPedidoVendas form;
    // Texts of the messages shown, oldest first. Tests that install their own answerer may append
    // here too or collect elsewhere.
    QStringList mensagens;
    int dialogos = 0;
    // Answer of the replaced instalment dialog; false makes it a cancel.
    bool confirmar = true;
};

// Follows one order from the typed codes to the stored header, item and titles, and back to what
// the form shows after the save.
TEST_F(OlderOrderFormTest, GravarSavesTheOrderWithItsTitlesAndShowsThem)
{
    digitar();
    EXPECT_EQ(form.LaCliente->text(), "ACME LTDA");
    EXPECT_EQ(form.DBEdPV_COMPRADOR->text(), "JOANA");  // the client's buyer on a new order
    form.BitBtnGravarClick();
    // Stops the test on a refused save and prints the reason, which the comparisons below could
    // not tell.
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    EXPECT_EQ(dialogos, 1);
    EXPECT_FALSE(form.editando());
    // One string covers the whole header. In Firebird a null joined with || makes the result null,
    // so the match also proves that none of these columns was left null.
    EXPECT_EQ(
        scalar("select PV_NUMERO || ':' || OD_REGISTRO || ':' || CFCODIGO || ':' || VE_REGISTRO || ':' || "
               "VE_REGISTRO2 || ':' || CG_REGISTRO || ':' || FO_REGISTRO || ':' || "
               "cast(PV_VLRTOTALNF as numeric(18,2)) || ':' || PV_COMPRADOR from PEDIDOVENDAS")
            .toString(),
        "1:11:1:21:22:41:51:300.00:JOANA");
    EXPECT_EQ(scalar("select IT_PRODUTO || ':' || PR_REGISTRO || ':' || IT_DESCRICAO || ':' || "
                     "cast(IT_VLRTOTAL as numeric(18,2)) from PEDIDOVENDASITENS")
                  .toString(),
              "000100:71:PARAFUSO:300.00");
    // Read as a plain numeric column, 100.00 arrives as 100. Where SQL joins an amount with || it
    // becomes text and keeps its decimals.
    EXPECT_EQ(
        coluna("select cast(TI_VLRTITULO as numeric(18,2)) from CLITITULOS order by TI_PARCELA").join(' '),
        "100 100 100");
    // The drawn number and the titles must appear at once, without the order being opened again.
    EXPECT_EQ(form.DBEdPV_NUMERO->text(), "1");
    EXPECT_EQ(form.GrTitulos->rowCount(), 3);
    EXPECT_EQ(form.GrTitulos->item(0, 0)->text(), "1/3");
    EXPECT_TRUE(form.LaTotalParcelas->text().contains("300,00"));
    // The change of page and the closing happen only when the first shot reports true, so a run
    // without shots leaves the form as it is.
    if (kv::test::takeShot(form, "pedido_antigo")) {
        form.PaCoPadrao->setCurrentIndex(2);
        kv::test::takeShot(form, "pedido_antigo_titulos");
        form.close();
    }
}

// A product row takes its IPI and ICMS situations, IPI rate and the values
// they give from the shared tax calculator, and the save keeps them.
TEST_F(OlderOrderFormTest, ProductRowsAreTaxedByTheSharedCalculator)
{
    // Selecting from the one-row table RDB$DATABASE with NOT EXISTS yields one row or none, so the
    // situation is added only if its code is not there yet.
    exec("INSERT INTO IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) SELECT 951, '050', 'SAIDA TRIBUTADA' "
         "FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM IPITRIB WHERE RTI_CODIGO = '050')");
    exec("INSERT INTO ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO) SELECT 952, '000', "
         "'TRIBUTADA', '1' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM ICMSTRIB WHERE RTC_CODIGO = "
         "'000')");
    // Set before digitar, so the product already has its ICMS situation when the row looks it up.
    exec("UPDATE PRODUTOS SET RTC_CODIGO = '000' WHERE PR_REGISTRO = 71");
    digitar();
    form.BitBtnGravarClick();
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    // The IPI is 10 % of 300,00 = 30,00. The coalesce to -1 separates a null ICMS rate from a
    // stored zero, so 0.00 means that a zero was written.
    EXPECT_EQ(
        scalar("select trim(IT_RTIPI) || ':' || trim(IT_RTICMS) || ':' || trim(IT_RTICMSTIPO) || ':' || "
               "cast(IT_ALQIPI as numeric(18,2)) || ':' || cast(IT_VLRIPI as numeric(18,2)) || ':' || "
               "cast(coalesce(IT_ALQICMS, -1) as numeric(18,2)) from PEDIDOVENDASITENS")
            .toString(),
        "050:000:1:10.00:30.00:0.00");
    // The IPI column starts hidden and comes into view because this product carries an IPI rate.
    EXPECT_FALSE(form.GrProdutos->isColumnHidden(TfrmPedidoVendas::ColAlqIpi));
}

// Both ways out come before any write: a failed check does not reach the dialog, and a cancelled
// dialog leaves the form in editing with its rows, so the clerk can correct and save again.
TEST_F(OlderOrderFormTest, ARefusedCheckOrACancelledDialogWritesNothing)
{
    digitar("5");  // both sellers the same
    form.BitBtnGravarClick();
    // One message and no dialog: the sellers are compared before the instalments are offered.
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(dialogos, 0);
    EXPECT_TRUE(form.editando());

    mensagens.clear();
    // No editingFinished follows here. The save gets past the seller check all the same, so it
    // does not depend on that signal for the new code.
    form.EdVe_Registro[1]->setText("6");
    confirmar = false;
    form.BitBtnGravarClick();
    // The dialog was reached this time, so the checks passed and the cancel alone stopped the
    // save.
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(form.editando());
    EXPECT_EQ(form.GrProdutos->item(0, 0)->text(), "000100");  // still as typed
    EXPECT_EQ(scalar("select count(*) from PEDIDOVENDAS").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from CLITITULOS").toInt(), 0);
}

TEST_F(OlderOrderFormTest, HeaderValuesFollowTheTotalAsTypedAndAreSaved)
{
    configuracaoEmpresa().codigos.insert("CO_VENDASFIN", "3");  // no titles
    digitar();
    // Freight and discount rate are typed after the product row, so each has to bring an existing
    // total up to date.
    form.EdPV_VLRFRETE->setText("10,00");
    emit form.EdPV_VLRFRETE->editingFinished();
    form.DBEdit3->setText("10");
    emit form.DBEdit3->editingFinished();
    // 300,00 less 10 % plus 10,00 freight; the item IPI (10 % of 300,00) stays outside.
    EXPECT_EQ(form.LaValorTotal->text(), "280,00");
    // The discount value comes from the rate typed in DBEdit3, 10 % of the 300,00 in products; the
    // freight is not discounted.
    EXPECT_EQ(form.EdPV_VLRDESCONTO->text(), "30,00");
    EXPECT_FALSE(form.LaValorIpi->isHidden());
    EXPECT_TRUE(form.LaValorIpi->text().contains("30,00"));
    form.BitBtnGravarClick();
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    // With no titles to write, the instalment dialog must not be offered at all.
    EXPECT_EQ(dialogos, 0);
    // The IPI of 30.00 goes to its own column and is not part of the 280.00.
    EXPECT_EQ(
        scalar("select cast(PV_VLRTOTALNF as numeric(18,2)) || ':' || cast(PV_VLRDESCONTO as numeric(18,2)) "
               "|| ':' || cast(PV_VLRFRETE as numeric(18,2)) || ':' || cast(PV_VLRIPI as numeric(18,2)) from "
               "PEDIDOVENDAS")
            .toString(),
        "280.00:30.00:10.00:30.00");
    EXPECT_EQ(scalar("select count(*) from CLITITULOS").toInt(), 0);
    EXPECT_EQ(form.EdPV_VLRFRETE->text(), "10,00");  // read back from the stored order
}

// The form keeps a running balance across the rows being typed, so two rows of the same product
// compete for the 3 in stock before anything is saved.
TEST_F(OlderOrderFormTest, TheStockPanelFollowsTheRowsAndRefusesTooMuch)
{
    configuracaoEmpresa().codigos.insert("CO_MOSTRA_ESTOQUE_PEDIDO", "S");
    configuracaoEmpresa().codigos.insert("CO_PRODUTO_NEGATIVO_PEDIDO", "N");
    configuracaoEmpresa().codigos.insert("CO_VENDASFIN", "3");
    const QString empresaSelecionada = configuracaoGlobal().codigo;
    configuracaoGlobal().codigo = "0001";  // where the stock balance is read
    // The selected company is global and would leak into later tests. A destructor puts it back
    // even when an ASSERT returns early.
    struct Volta {
        QString empresa;
        ~Volta() { configuracaoGlobal().codigo = empresa; }
    } volta{empresaSelecionada};
    digitar();  // 3 of the 3 in stock
    EXPECT_EQ(form.LaSaldoFinal->text(), "Saldo Final: 0,000");
    form.GrProdutos->setRowCount(2);
    form.GrProdutos->setItem(1, TfrmPedidoVendas::ColCodigo, new QTableWidgetItem("000100"));
    EXPECT_EQ(form.LaSaldoEstoque->text(), "Saldo Estoque: 0,000");  // the first row's take counts
    // One more against a balance of 0 is refused as soon as the quantity is typed, not first at
    // the save.
    form.GrProdutos->setItem(1, TfrmPedidoVendas::ColQuantidade, new QTableWidgetItem("1"));
    ASSERT_EQ(mensagens, QStringList{"Saldo de estoque insuficiente para atender."});
    form.BitBtnGravarClick();  // refused while a row does not fit
    // The save adds its own refusal to the one shown while typing, hence two messages, and no
    // order is written.
    EXPECT_EQ(mensagens.size(), 2);
    EXPECT_EQ(scalar("select count(*) from PEDIDOVENDAS").toInt(), 0);

    // The first row lowered to 2 gives one back; the save checks the second row again and it fits.
    form.GrProdutos->item(0, TfrmPedidoVendas::ColQuantidade)->setText("2");
    // 3 in stock less the 2 now taken leaves 1; the refused second row has taken nothing.
    EXPECT_EQ(form.LaSaldoFinal->text(), "Saldo Final: 1,000");
    mensagens.clear();
    form.BitBtnGravarClick();
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    // Two items of 2 and 1, together exactly the 3 in stock.
    EXPECT_EQ(scalar("select count(*) || ':' || cast(sum(IT_QUANTIDADE) as integer) from PEDIDOVENDASITENS")
                  .toString(),
              "2:3");
}

// Takes one order through search, approval, invoicing, cancelled invoice and deletion. Each stage
// builds on the state left by the one before, so the blocks cannot be reordered.
TEST_F(OlderOrderFormTest, ToolbarDeletesFindsAndShowsTheApproval)
{
    configuracaoEmpresa().codigos.insert("CO_VENDASFIN", "3");
    // The user has no seller yet, so the first search is not limited to one seller's orders.
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
    // Seller 22 approves the order further down and needs this flag for it.
    exec("UPDATE VENDEDORES SET VE_APROVAPEDIDO = 'S' WHERE VE_REGISTRO = 22");
    digitar();
    form.BitBtnGravarClick();
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    const int chave = form.pedido().key();

    // "&Localizar" opens the company's order by its number.
    form.pesquisaPedido = [] { return QStringLiteral("1"); };
    // Key 0 empties the form, so what the search shows cannot be left over from the save.
    form.AbrirPedido(0);
    form.TBtnLocalizarClick();
    EXPECT_EQ(form.pedido().key(), chave);
    EXPECT_EQ(form.LaCliente->text(), "ACME LTDA");
    // A user tied to another seller finds nothing and the form stays empty.
    exec("UPDATE USUARIOS SET VE_REGISTRO = 22 WHERE US_REGISTRO = 7");
    // The order has seller 21 first and 22 second. A user tied to 22 finds nothing, so the first
    // seller is the one that counts here.
    form.TBtnLocalizarClick();
    EXPECT_EQ(form.pedido().key(), 0);
    EXPECT_TRUE(form.LaCliente->text().isEmpty());
    // Tied to the first seller, the same search succeeds again. It also brings the order back into
    // the form for the steps below.
    exec("UPDATE USUARIOS SET VE_REGISTRO = 21 WHERE US_REGISTRO = 7");
    form.TBtnLocalizarClick();
    EXPECT_EQ(form.pedido().key(), chave);

    // The approval panel, read only.
    aprovar(chave, 22, QDate(2026, 12, 5));
    // The approval was written past the form, which still shows the order as loaded earlier, so it
    // has to be opened again.
    form.AbrirPedido(chave);
    // The panel shows the seller's code 6, not the key 22 that was used for the approval.
    EXPECT_EQ(form.EdAprovadoPor->text(), "6");
    EXPECT_EQ(form.LaAprovadoPor->text(), "DORA");
    EXPECT_EQ(form.EdDataAprovacao->text(), "05/12/2026");
    EXPECT_FALSE(form.EdAprovadoPor->isEnabled());

    // Approved or invoiced orders are neither edited nor deleted; a cancelled invoice does not count.
    form.TBtnEditarClick();
    EXPECT_EQ(mensagens.last(), "Pedido já está Aprovado.");
    EXPECT_FALSE(form.editando());
    // False is the good result: the approval is withdrawn. Otherwise the deletion below, once the
    // invoice is cancelled, would still be barred by it.
    EXPECT_FALSE(OrderApproval::retirarAprovacao(chave, 4, 7));
    ASSERT_GT(faturarPedido(chave, 9), 0) << mensagens.join(" | ").toStdString();
    form.TBtnExcluirClick();
    EXPECT_EQ(mensagens.last(), "Pedido já Faturado.");
    // Answers Yes to whatever the cancelling asks and records nothing; the recording answerer is
    // put back right after.
    MessageService::setAnswerer([](const MessageRequest&) { return MessageButton::Yes; });
    ASSERT_TRUE(cancelarNota(9));
    MessageService::setAnswerer([this](const MessageRequest& r) {
        mensagens << r.text;
        return r.defaultButton;
    });
    mensagens.clear();
    form.TBtnExcluirClick();  // the question's default is No
    EXPECT_EQ(mensagens, QStringList{"Deseja realmente excluir este registro."});
    EXPECT_EQ(scalar("select count(*) from PEDIDOVENDAS").toInt(), 1);
    // Yes is given only where the box offers it; a plain notice still gets its default button.
    MessageService::setAnswerer([this](const MessageRequest& r) {
        mensagens << r.text;
        return r.buttons.contains(MessageButton::Yes) ? MessageButton::Yes : r.defaultButton;
    });
    form.TBtnExcluirClick();
    // The items must go with the order, and the form returns to its empty state with key 0.
    EXPECT_EQ(scalar("select count(*) from PEDIDOVENDAS").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from PEDIDOVENDASITENS").toInt(), 0);
    EXPECT_EQ(form.pedido().key(), 0);
}

TEST_F(OlderOrderFormTest, GridsShowTheirColumnsAndDeleteRowsAndSearchWithF2)
{
    configuracaoEmpresa().codigos.insert("CO_VENDASFIN", "3");
    MessageService::setAnswerer([this](const MessageRequest& r) {
        mensagens << r.text;
        return r.buttons.contains(MessageButton::Yes) ? MessageButton::Yes : r.defaultButton;
    });
    // Headers are collected in column order, so a renamed, moved or added column shows up in this
    // one comparison.
    QStringList titulos;
    for (int c = 0; c < form.GrProdutos->columnCount(); ++c)
        titulos << form.GrProdutos->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titulos.join('|'),
              "Produto|Descrição|Unid.|Quantidade|Vlr. Unitário|Aliq. Desconto|Desconto|Valor "
              "Total|Aliq. Comissão|Comissão|Status|Alq. IPI|Valor IPI");
    EXPECT_TRUE(form.GrProdutos->isColumnHidden(TfrmPedidoVendas::ColAlqIpi));

    // F2 in the client edit puts the chosen code there and resolves it.
    form.TBtnIncluirClick();
    // The search window is replaced by a function that gets the edit asking for it and returns the
    // chosen code as text.
    form.pesquisaCampo = [](QLineEdit*) { return QStringLiteral("12"); };
    kv::test::pressKey(form.MaskEdit_Reduzido, Qt::Key_F2);
    EXPECT_EQ(form.LaCliente->text(), "ACME LTDA");
    form.pesquisaCampo = [](QLineEdit*) { return QStringLiteral("6"); };
    // 1,00 differs from the seller's own 2,00, so the rate brought by the search can be told from
    // the typed one.
    form.EdComissao[0]->setText("1,00");
    form.pesquisar(form.EdVe_Registro[0]);
    EXPECT_EQ(form.LaVendedor[0]->text(), "DORA");
    EXPECT_EQ(form.EdComissao[0]->text(), "2,00") << "a searched seller brings its rate";
    // Drops the half-typed order, because digitar starts a new one.
    form.BtnCancelarClick();

    digitar();
    // Changed after the first row was typed, yet that row is expected to show 9,00 below: the rate
    // reaches rows that already exist.
    form.EdComissao[0]->setText("3,00");
    // F2 in the code column fills a new row with the chosen product.
    form.pesquisaItem = [](bool servico) {
        // The flag tells a service search from a product search; asking for the wrong kind would
        // bring 000200 and fail the check on row 1.
        return servico ? QStringLiteral("000200") : QStringLiteral("000100");
    };
    // Row 0 already has a product. F2 there must not replace it: the chosen one goes into the
    // blank row at index 1.
    form.GrProdutos->setCurrentCell(0, TfrmPedidoVendas::ColCodigo);
    kv::test::pressKey(form.GrProdutos, Qt::Key_F2);
    ASSERT_EQ(form.GrProdutos->rowCount(), 3);  // and the blank row for the next item
    EXPECT_EQ(form.GrProdutos->item(1, TfrmPedidoVendas::ColCodigo)->text(), "000100");
    form.GrProdutos->setItem(1, TfrmPedidoVendas::ColQuantidade, new QTableWidgetItem("1"));
    EXPECT_EQ(form.GrProdutos->item(0, TfrmPedidoVendas::ColUnidade)->text(), "UN");
    EXPECT_EQ(form.GrProdutos->item(0, TfrmPedidoVendas::ColComissao)->text(), "9,00");  // 3 % of 300,00
    EXPECT_FALSE(form.GrProdutos->isColumnHidden(TfrmPedidoVendas::ColAlqIpi)) << "a product with IPI";
    EXPECT_EQ(form.GrProdutos->item(0, TfrmPedidoVendas::ColValorIpi)->text(), "30,00");
    EXPECT_EQ(form.LaValorTotal->text(), "350,00");  // the new row at the registry price, 50,00

    // Del on a row asks and takes it out.
    mensagens.clear();
    form.GrProdutos->setCurrentCell(0, TfrmPedidoVendas::ColDescricao);
    kv::test::pressKey(form.GrProdutos, Qt::Key_Delete);
    EXPECT_EQ(mensagens, QStringList{"Confirma Exclusão do Item ?"});
    ASSERT_EQ(form.GrProdutos->rowCount(), 2);
    // What remains is the row of 1 x 50,00 and the blank row, which adds nothing to the total.
    EXPECT_EQ(form.LaValorTotal->text(), "50,00");
    form.BitBtnGravarClick();
    // One item is stored, so the blank row was left out. Its rate is the 3,00 typed in the header,
    // not the seller's 2,00.
    EXPECT_EQ(scalar("select count(*) || ':' || cast(sum(IT_QUANTIDADE) as integer) || ':' || "
                     "cast(max(IT_ALQCOMISSAO) as numeric(9,2)) from PEDIDOVENDASITENS")
                  .toString(),
              "1:1:3.00");
    kv::test::takeShot(form, "pedido_antigo_colunas");
}

TEST_F(OlderOrderFormTest, ToolbarFollowsTheRightsOfTheRunningMenuItem)
{
    // Nothing loaded for the running item: no button but the state's own.
    users::Rights nenhum;
    // A default-built Rights grants nothing.
    form.setDireitos(nenhum);
    EXPECT_FALSE(form.TBtnIncluir->isEnabled());
    EXPECT_FALSE(form.TBtnLocalizar->isEnabled());
    EXPECT_TRUE(form.sbVerLog->isHidden());
    // The click handlers are called directly, so the disabled buttons do not stop the order from
    // being typed and saved.
    digitar();
    form.BitBtnGravarClick();
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    // An order is loaded and could be edited or deleted; the missing rights alone keep both
    // buttons off.
    EXPECT_FALSE(form.TBtnEditar->isEnabled());
    EXPECT_FALSE(form.TBtnExcluir->isEnabled());

    // One flag for each right. Across the three sets below every right is seen both granted and
    // withheld.
    struct Caso {
        bool incluir, editar, excluir, localizar, log;
    };
    for (const Caso c : {Caso{true, false, false, false, false}, Caso{false, true, true, false, true},
                         Caso{false, false, false, true, false}}) {
        users::Rights r;
        r.Incluir = c.incluir;
        r.Editar = c.editar;
        r.Excluir = c.excluir;
        r.Localizar = c.localizar;
        r.VisualizaLog = c.log;
        form.setDireitos(r);
        EXPECT_EQ(form.TBtnIncluir->isEnabled(), c.incluir);
        EXPECT_EQ(form.TBtnEditar->isEnabled(), c.editar);
        EXPECT_EQ(form.TBtnExcluir->isEnabled(), c.excluir);
        EXPECT_EQ(form.TBtnLocalizar->isEnabled(), c.localizar);
        // The log entry is hidden rather than greyed out, on the toolbar and in the grid's pop-up
        // alike.
        EXPECT_EQ(form.sbVerLog->isHidden(), !c.log);
        EXPECT_EQ(form.VerLogItem->isVisible(), c.log);
    }
    // While editing every toolbar button is off, whatever the rights.
    users::Rights todos;
    todos.Incluir = todos.Editar = todos.Excluir = todos.Localizar = todos.VisualizaLog = true;
    form.setDireitos(todos);
    // All rights are granted before editing starts, so the disabled buttons below can only come
    // from the editing state.
    form.TBtnEditarClick();
    for (QToolButton* b : {form.TBtnIncluir, form.TBtnEditar, form.TBtnExcluir, form.TBtnLocalizar})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

    // Opened from the menu, the form takes the rights the menu hands it.
    installSalesForms();
    users::Rights busca;
    busca.Localizar = true;
    // The factory returns a plain QWidget owned by the unique_ptr. The cast proves its class, and
    // f is a borrowed pointer that dies with w.
    std::unique_ptr<QWidget> w(ui::RegisterForms::create("TfrmPedidoVendas", busca));
    auto* f = qobject_cast<TfrmPedidoVendas*>(w.get());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->TBtnLocalizar->isEnabled());
    EXPECT_FALSE(f->TBtnIncluir->isEnabled());
}

TEST_F(OlderOrderFormTest, FreightAndTransportRadiosAreSavedAndShown)
{
    struct Caso {
        const char* configuracao;
        bool freteSim;
    };
    // Only "S" starts a new order with RbFreteSim; "N", an empty text and the unknown "X" all fall
    // to RbFreteNao.
    for (const Caso c : {Caso{"S", true}, Caso{"N", false}, Caso{"", false}, Caso{"X", false}}) {
        configuracaoEmpresa().codigos.insert("CO_FRETE_PAGO_EMITENTE", c.configuracao);
        // The setting takes effect when a new order begins, so it is changed before this call, and
        // the cancel below lets the next turn begin another.
        form.TBtnIncluirClick();
        EXPECT_EQ(form.RbFreteSim->isChecked(), c.freteSim) << c.configuracao;
        EXPECT_EQ(form.RbFreteNao->isChecked(), !c.freteSim) << c.configuracao;
        EXPECT_TRUE(form.RbRodoviario->isChecked());
        form.BtnCancelarClick();
    }
    // Outside editing the radios are locked; digitar unlocks them by starting an order.
    EXPECT_FALSE(form.RbAereo->isEnabled());
    configuracaoEmpresa().codigos.insert("CO_FRETE_PAGO_EMITENTE", "S");
    digitar();
    EXPECT_TRUE(form.RbAereo->isEnabled());
    form.RbFreteNao->setChecked(true);
    form.RbAereo->setChecked(true);
    form.BitBtnGravarClick();
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    // One letter for each group: N for RbFreteNao and A for RbAereo.
    EXPECT_EQ(scalar("select PV_FRETE || PV_TRANSPORTE from PEDIDOVENDAS").toString(), "NA");
    const int chave = form.pedido().key();
    // Other letters are written straight to the table, so the form can show them only by reading
    // the order again. F selects RbFerroviario.
    exec("UPDATE PEDIDOVENDAS SET PV_FRETE = 'S', PV_TRANSPORTE = 'F'");
    form.AbrirPedido(chave);
    EXPECT_TRUE(form.RbFreteSim->isChecked());
    EXPECT_TRUE(form.RbFerroviario->isChecked());
    EXPECT_FALSE(form.RbFerroviario->isEnabled());
    kv::test::takeShot(form, "pedido_antigo_frete");
}

// The dialog is given one document of the client, picked by CL_TIPO. Each save is stopped in the
// dialog, so the loop stores no order.
TEST_F(OlderOrderFormTest, TheInstalmentDialogGetsTheClientsTaxId)
{
    QStringList documentos;
    form.dialogoParcelas = [&](const InstalmentDialogRequest& r) {
        documentos << r.documentoParte;
        InstalmentDialogResult escolha;  // left with "Cancelar": nothing is written
        return std::optional<InstalmentDialogResult>(escolha);
    };
    struct Caso {
        const char* tipo;
        const char* esperado;
    };
    // Both numbers are filled in, so the choice must come from CL_TIPO: 1 gives CL_CNPJ, 2 gives
    // CL_CPF and 3 an empty text.
    exec("UPDATE CLIENTES SET CL_CNPJ = '12345678000199', CL_CPF = '12345678909' WHERE CFCODIGO = 1");
    for (const Caso c : {Caso{"1", "12345678000199"}, Caso{"2", "12345678909"}, Caso{"3", ""}}) {
        exec(QString("UPDATE CLIENTES SET CL_TIPO = '%1' WHERE CFCODIGO = 1").arg(c.tipo));
        digitar();
        form.BitBtnGravarClick();
        // The cancelled dialog leaves the form in editing, so the order is dropped before the
        // client's type changes and the next one is typed.
        form.BtnCancelarClick();
        // QList::last() needs a filled list, so this must stop the test if the dialog was not
        // reached.
        ASSERT_FALSE(documentos.isEmpty());
        EXPECT_EQ(documentos.last(), c.esperado) << c.tipo;
    }
    // A stored order reopened for editing passes it too.
    exec("UPDATE CLIENTES SET CL_TIPO = '1' WHERE CFCODIGO = 1");
    // Confirms this time, because the order has to be stored before it can be opened again.
    form.dialogoParcelas = [&](const InstalmentDialogRequest& r) {
        documentos << r.documentoParte;
        InstalmentDialogResult escolha;
        escolha.confirmado = true;
        escolha.plano = r.plano;
        return std::optional<InstalmentDialogResult>(escolha);
    };
    digitar();
    form.BitBtnGravarClick();
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    const int chave = form.pedido().key();
    // Emptied in between, so the tax number must come from reading the stored order and not from
    // the typing before.
    form.AbrirPedido(0);
    form.AbrirPedido(chave);
    form.TBtnEditarClick();
    // Raises the total from 300,00 to 400,00, so the second save works on a changed order.
    form.GrProdutos->item(0, TfrmPedidoVendas::ColQuantidade)->setText("4");
    documentos.clear();
    form.BitBtnGravarClick();
    EXPECT_EQ(documentos, QStringList{"12345678000199"});
}

TEST_F(OlderOrderFormTest, TheProductGridsPopupShowsTheItemsLog)
{
    QList<ui::AuditLogRequest> vistos;
    // Runs in place of the modal loop, which would wait for a user. Casting to a reference throws
    // if another kind of dialog opens, so a wrong one cannot pass unnoticed.
    ModalRunner::setDriver([&](QDialog& d) {
        vistos << dynamic_cast<ui::TfrmAnaliseLog&>(d).data().request();
        return int(QDialog::Accepted);
    });
    digitar();
    // A second item is needed to show that the log follows the current row rather than the first.
    form.GrProdutos->setRowCount(2);
    form.GrProdutos->setItem(1, TfrmPedidoVendas::ColCodigo, new QTableWidgetItem("000100"));
    form.GrProdutos->setItem(1, TfrmPedidoVendas::ColQuantidade, new QTableWidgetItem("1"));
    form.GrProdutos->setItem(1, TfrmPedidoVendas::ColUnitario, new QTableWidgetItem("10,00"));
    form.BitBtnGravarClick();
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    const int chave = form.pedido().key();
    form.AbrirPedido(chave);
    // The same action serves as the grid's pop-up entry, so triggering it below stands for the
    // clerk's choice there.
    EXPECT_TRUE(form.GrProdutos->actions().contains(form.VerLogItem));

    // Without the log right the pop-up item is hidden and opens nothing.
    form.setDireitos(users::Rights());
    form.GrProdutos->setCurrentCell(1, TfrmPedidoVendas::ColCodigo);
    form.VerLogItem->trigger();
    EXPECT_TRUE(vistos.isEmpty());
    users::Rights r;
    r.VisualizaLog = true;
    form.setDireitos(r);
    form.VerLogItem->trigger();
    ASSERT_EQ(vistos.size(), 1) << mensagens.join(" | ").toStdString();
    EXPECT_EQ(vistos.first().table, "PEDIDOVENDASITENS");
    // Descending order with "rows 1" gives the highest item number, that of the second row.
    const QString segundo =
        scalar("select IT_NUMERO from PEDIDOVENDASITENS order by IT_NUMERO desc rows 1").toString();
    // The row under the cursor: the second item, not the first.
    EXPECT_EQ(vistos.first().keyText, QString("PV_REGISTRO=%1,IT_NUMERO=%2").arg(chave).arg(segundo));
    // The toolbar's "Ver Log" is the order's.
    form.sbVerLogClick();
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos.last().table, "PEDIDOVENDAS");
    // The driver captures the local list by reference, so it must be removed before the test
    // returns.
    ModalRunner::setDriver({});
}

// A code typed in the product grid that names no product asks before the
// row goes; the rows keep their item numbers when one of them is deleted.
// The clerk types item after item into the product grid: a taken code
// leaves a blank row below for the next one; Insert, Down past the last
// item and Enter from the last column lead to it, never to a second one.
TEST_F(OlderOrderFormTest, ItemAfterItemIsTypedIntoTheRowBelow)
{
    digitar();
    QTableWidget* g = form.GrProdutos;
    ASSERT_EQ(g->rowCount(), 2);
    // The blank row has no cell objects yet, so code that reads its product must allow for a null
    // item.
    EXPECT_EQ(g->item(1, TfrmPedidoVendas::ColCodigo), nullptr);
    // The product brought IPI: its columns are in view, the last one is
    // "Valor IPI".
    ASSERT_FALSE(g->isColumnHidden(TfrmPedidoVendas::ColValorIpi));
    // colunaDepois tells the keys apart: Insert and Enter begin the next item at the code column,
    // while Down keeps the column it was in.
    const struct {
        const char* nome;
        int coluna;
        Qt::Key tecla;
        int colunaDepois;
    } casos[] = {
        {"Insert", TfrmPedidoVendas::ColQuantidade, Qt::Key_Insert, TfrmPedidoVendas::ColCodigo},
        {"Down", TfrmPedidoVendas::ColTotal, Qt::Key_Down, TfrmPedidoVendas::ColTotal},
        {"Enter from the last column", TfrmPedidoVendas::ColValorIpi, Qt::Key_Return,
         TfrmPedidoVendas::ColCodigo},
    };
    for (const auto& c : casos) {
        // Each case starts again on the filled row. The blank row below is not typed into, so all
        // three keys must lead to that same row.
        g->setCurrentCell(0, c.coluna);
        kv::test::pressKey(g, c.tecla);
        EXPECT_EQ(g->currentRow(), 1) << c.nome;
        EXPECT_EQ(g->currentColumn(), c.colunaDepois) << c.nome;
        EXPECT_EQ(g->rowCount(), 2) << c.nome << ": one new row at a time";
    }
    // Enter inside a row goes to the next column in view.
    g->setCurrentCell(0, TfrmPedidoVendas::ColUnitario);
    // Key_Enter is the keypad key and Key_Return, used above, the main one; the grid has to handle
    // both.
    kv::test::pressKey(g, Qt::Key_Enter);
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(g->currentColumn(), TfrmPedidoVendas::ColDesconto);

    // The second item: 2 x 50,00 at the registry price; the order total is
    // 3 x 100,00 + 2 x 50,00 = 400,00, and each row is saved as typed.
    g->setItem(1, TfrmPedidoVendas::ColCodigo, new QTableWidgetItem("000100"));
    g->setItem(1, TfrmPedidoVendas::ColQuantidade, new QTableWidgetItem("2"));
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(form.LaValorTotal->text(), "400,00");
    // Down on the blank row stays: no row of nothing is added.
    g->setCurrentCell(2, TfrmPedidoVendas::ColCodigo);
    kv::test::pressKey(g, Qt::Key_Down);
    EXPECT_EQ(g->rowCount(), 3);
    form.BitBtnGravarClick();
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    // The third row was still blank at the save and is not stored.
    EXPECT_EQ(coluna("select IT_NUMERO || ':' || cast(IT_QUANTIDADE as integer) || ':' || "
                     "cast(IT_VLRTOTAL as numeric(18,2)) from PEDIDOVENDASITENS order by IT_NUMERO"),
              (QStringList{"1:3:300.00", "2:2:100.00"}));
}

TEST_F(OlderOrderFormTest, AnUnknownCodeAsksAndRowsKeepTheirNumbers)
{
    digitar();
    // Quantity goes in before the code, because an unknown code may remove the row and a later
    // write would miss it. The grid grows only when needed, as a taken code has already opened a
    // row below.
    const auto linha = [this](int r, const char* codigo) {
        if (form.GrProdutos->rowCount() <= r)
            form.GrProdutos->setRowCount(r + 1);
        form.GrProdutos->setItem(r, TfrmPedidoVendas::ColQuantidade, new QTableWidgetItem("1"));
        form.GrProdutos->setItem(r, TfrmPedidoVendas::ColCodigo, new QTableWidgetItem(codigo));
    };
    QList<MessageRequest> caixas;
    // Captured by reference, so the answer can be changed between two typed codes.
    MessageButton resposta = MessageButton::No;
    MessageService::setAnswerer([&](const MessageRequest& r) {
        caixas << r;
        return r.buttons.contains(resposta) ? resposta : r.defaultButton;
    });
    linha(1, "000100");
    linha(2, "000100");
    linha(3, "999999");  // No: the new row goes
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0].caption, "Supervisor");
    EXPECT_EQ(caixas[0].text, QString::fromUtf8("Produto não Encontrado. \rDeseja Continuar ?"));
    EXPECT_EQ(caixas[0].kind, MessageKind::Question);
    EXPECT_EQ(form.GrProdutos->rowCount(), 3);
    resposta = MessageButton::Yes;  // Yes: the row stays for another code
    linha(3, "999999");
    // Three boxes by now: the question answered No, the same question answered Yes, and the
    // request for another product.
    ASSERT_EQ(caixas.size(), 3);
    EXPECT_EQ(caixas[2].text, "Informe outro produto.");
    ASSERT_EQ(form.GrProdutos->rowCount(), 4);
    EXPECT_EQ(form.GrProdutos->item(3, TfrmPedidoVendas::ColCodigo)->text(), "");
    // Takes away the emptied row, so that three items go into the save.
    form.GrProdutos->setRowCount(3);
    caixas.clear();
    MessageService::setAnswerer([this](const MessageRequest& r) {
        mensagens << r.text;
        return r.defaultButton;
    });
    form.BitBtnGravarClick();
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    const QString k = QString::number(form.pedido().key());
    EXPECT_EQ(coluna("select IT_NUMERO from PEDIDOVENDASITENS where PV_REGISTRO = " + k + " order by 1"),
              (QStringList{"1", "2", "3"}));

    // The second item deleted, a new one added: 1 and 3 stay, the new one is 4.
    form.TBtnEditarClick();
    MessageService::setAnswerer([&](const MessageRequest& r) {
        caixas << r;
        return r.buttons.contains(MessageButton::Yes) ? MessageButton::Yes : r.defaultButton;
    });
    const int antes = form.GrProdutos->rowCount();
    form.GrProdutos->setCurrentCell(1, TfrmPedidoVendas::ColDescricao);
    kv::test::pressKey(form.GrProdutos, Qt::Key_Delete);
    ASSERT_EQ(form.GrProdutos->rowCount(), antes - 1);
    // After the deletion the grid has antes - 1 rows, so this index is one past the last and linha
    // adds a row for the new item.
    linha(antes - 1, "000100");
    form.BitBtnGravarClick();
    EXPECT_EQ(coluna("select IT_NUMERO from PEDIDOVENDASITENS where PV_REGISTRO = " + k + " order by 1"),
              (QStringList{"1", "3", "4"}));
}

// Menus and openForm create the form by this text, so a renamed class would fail at run time and
// not when compiling.
TEST_F(OlderOrderFormTest, TheFormIsRegisteredByClassName)
{
    installSalesForms();
    EXPECT_TRUE(ui::RegisterForms::contains("TfrmPedidoVendas"));
}

TEST_F(OlderOrderFormTest, AnotherFormOpensItModallyEmptyOrOnAnOrder)
{
    installSalesForms();
    digitar();
    form.BitBtnGravarClick();
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    const int chave = form.pedido().key();
    // The order form's own item grants the clerk everything, so that what
    // the form shows is the loaded rights' doing.
    concederAoUsuario7(QStringLiteral("frmPedidoVendas"));
    // The client registry's item is the one running: its loaded rights hold.
    users::TConfigModulos& carregados = users::configModulos();
    // A copy to put back later, since configModulos returns a reference to shared rights.
    const users::TConfigModulos antes = carregados;
    // Differs on purpose from the full grant above: a disabled TBtnLocalizar shows that the loaded
    // rights were applied.
    carregados.Incluir = true;
    carregados.Localizar = carregados.Editar = carregados.Excluir = false;
    // The default key and flags are the opposite of what is expected, so a dialog without the
    // order form in it fails the checks.
    struct Visto {
        int pedido = -1;
        bool incluir = false, localizar = true;
        QString numero;
    };
    QList<Visto> vistos;
    // The values are copied out here, while the dialog and its form surely exist.
    ModalRunner::setDriver([&](QDialog& d) {
        auto* f = d.findChild<TfrmPedidoVendas*>();
        vistos << (f ? Visto{f->pedido().key(), f->TBtnIncluir->isEnabled(), f->TBtnLocalizar->isEnabled(),
                             f->DBEdPV_NUMERO->text()}
                     : Visto{});
        return int(QDialog::Accepted);
    });
    using Req = OlderOrderFormRequest;
    using Res = OlderOrderFormResult;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((ui::openForm<Req, Res>(nullptr, "TfrmPedidoVendas", Req{})));
    EXPECT_TRUE((ui::openForm<Req, Res>(nullptr, "TfrmPedidoVendas", Req{chave})));
    ModalRunner::setDriver({});
    // Put back before the ASSERT below, which would return early and leave the changed rights to
    // later tests.
    carregados = antes;
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos[0].pedido, 0);
    EXPECT_TRUE(vistos[0].numero.isEmpty());
    EXPECT_TRUE(vistos[0].incluir);
    EXPECT_FALSE(vistos[0].localizar);
    // A key in the request opens that order, shown by its number 1; the empty request opened the
    // form with key 0.
    EXPECT_EQ(vistos[1].pedido, chave);
    EXPECT_EQ(vistos[1].numero, "1");
}

}  // namespace
}  // namespace kv::sales
