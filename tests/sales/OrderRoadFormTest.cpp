/*
 * Drives the sales order forms against the fixture's database by calling their handlers and
 * checking the grids, message boxes, notices and stored rows that result. The setup saves three
 * orders, and the tests reach them through chaves_ for SQL and numeros_ for what the user sees.
 * Many tests open a portfolio at one approval level, select an order, and either let the portfolio
 * open the next form or hand the selected row to that form directly. Dialogs that block are
 * answered by callbacks, which must be installed before the click that opens them. Notices go to a
 * recorder that fills emails, so a test can check their number, recipients and subject.
 */
#include "OrderInvoiceFixture.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/SpreadsheetExport.h"
#include "finance/receivables/ReceivablesServices.h"
#include "platform/AppPaths.h"
#include "sales/forms/SalesForms.h"
#include "sales/forms/TFrmAprovacaoPedido.h"
#include "sales/forms/TFrmCancelaPedido.h"
#include "sales/forms/TFrmConsultaPedidos.h"
#include "sales/forms/TfmCadPedidoVendas.h"
#include "sales/forms/TfmGeraFinacReceber.h"
#include "sales/forms/TfrmCadNivel.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "support/SearchDriving.h"
#include "ui/FormularioEmail.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TableColumnMenu.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <array>

namespace kv::sales::test {
namespace {

// The receivables portfolio is another subsystem's: a stand-in records what
// it is handed.
class ClientTitlesStandIn : public QDialog {
public:
    using Request = finance::receivables::ClientTitlesRequest;
    using Result = finance::receivables::ClientTitlesResult;
    // Static, because the dialog is created and closed inside the click under test; the request
    // has to outlive it to be checked. It keeps the last request until another one arrives.
    static inline Request received;
    void applyRequest(const Request& r) { received = r; }
    Result handBack() const { return {}; }
};

// Seeds a user with rights on three levels, two linked sellers, a three-instalment payment form
// and three orders. It also installs the process-wide hooks that TearDown has to take out again.
class OrderRoadFormTest : public OrderInvoiceFixture {
protected:
    void SetUp() override
    {
        // Has to run first: the UPDATEs below only change rows that already exist, and an UPDATE
        // that matches nothing would pass silently and leave the tests with wrong data.
        OrderInvoiceFixture::SetUp();
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
        // NV_REGISTRO is the record key and NV_NIVEL the place in the chain, and the two differ:
        // key 6 is level 3 here, while key 3 is GERENTE at level 2 and key 5 is ORCAMENTO at level
        // 0. Orders and user rights refer to the key.
        exec("INSERT INTO PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO, "
             "NV_LIBERA_FINANCEIRO, "
             "NV_ENVIAEMAIL, NV_ENVIAEMAIL_CLIENTE, NV_ENVIAEMAIL_VENDEDOR) VALUES (6, 3, 'DIRETORIA', 'M', "
             "'S', 'S', 'S', "
             "'S')");
        exec("UPDATE PEDIDOVENDAS_NIVEL SET NV_ENVIAEMAIL = 'S', NV_ENVIAEMAIL_CLIENTE = 'S' WHERE "
             "NV_REGISTRO = 3");
        // User 7 gets keys 3, 6 and 5, the last without approval. Level 1, VENDEDOR, is not
        // granted, which is why the portfolio offers three levels plus a blank entry.
        exec("INSERT INTO USUARIOS_NIVEL (US_REGISTRO, NV_REGISTRO, US_APROVAR) VALUES (7, 3, 'S')");
        exec("INSERT INTO USUARIOS_NIVEL (US_REGISTRO, NV_REGISTRO, US_APROVAR) VALUES (7, 6, 'S')");
        exec("INSERT INTO USUARIOS_NIVEL (US_REGISTRO, NV_REGISTRO, US_APROVAR) VALUES (7, 5, 'N')");
        exec("UPDATE VENDEDORES SET VE_APROVAPEDIDO = 'S', VE_EMAIL = 'dora@acme.test' WHERE VE_REGISTRO = "
             "22");
        // Makes seller 22, DORA, the manager of seller 21, CARLOS. The approval and cancellation
        // forms therefore open with DORA already named for his orders.
        exec("UPDATE VENDEDORES SET VE_GERENCIA = 22, VE_EMAIL = 'carlos@acme.test' WHERE VE_REGISTRO = 21");
        exec("UPDATE CLIENTES SET CL_EMAIL_NEW = 'compras@cliente.test', CL_FANTASIA = 'ACME' WHERE CFCODIGO "
             "= 1");
        exec("UPDATE EMPRESAS SET EM_SMTP = 'smtp.acme.test', EM_POP = 'pop.acme.test' WHERE CECODEMP = "
             "'0001'");
        exec("UPDATE OPSAIDA SET OD_INTEGRANANOTA = 'N'");
        // FO_QTDPARCELAS of 3 is what makes the instalment form show three rows and an approval
        // write three titles.
        exec("INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, FO_TTDIAS, "
             "FO_INTERVALODIAS) VALUES (52, '00303', '3X', 3, 0, 30)");
        // Three orders of 3 x 100,00 by seller CARLOS, the second one a level up.
        for (int i = 0; i < 3; ++i) {
            SalesOrder o = pedido(0);
            o.header.insert("VE_REGISTRO", 21);
            o.header.insert("OD_REGISTRO", 11);
            o.header.insert("FO_REGISTRO", 52);
            o.header.insert("PV_DTAEMISSAO", QDate::currentDate());
            // Only the second order sits at key 6 (level 3); the others are at key 3 (level 2).
            // Seen from GERENTE the second is above the acting level and can only be withdrawn,
            // while the other two can be approved.
            o.header.insert("NV_REGISTRO", i == 1 ? 6 : 3);
            o.header.insert("PV_OBSERVACAO", QStringLiteral("OBS %1").arg(i + 1));
            OrderRow item = produto(1, 3, "100.00");
            // Fills in the item's amounts in place, so it has to run before the item is copied
            // into the order. Each order comes to 3 x 100,00 = 300,00.
            calcularItemProduto(item);
            o.produtos << item;
            const OrderSaveResult r = gravar(o);
            // Key and number are separate values: SQL conditions need the key, while the grid, the
            // instalments and the notice subject carry the number.
            chaves_[i] = r.registro;
            numeros_[i] = r.numero;
        }
        setExecutablePathForTesting(home() + "/KVMARLO");
        // The recorder captures this fixture, so it must not stay registered after the test object
        // is gone; TearDown replaces it with an empty one.
        ui::FormularioEmail::registrar([this](const ui::PedidoEmail& p) { emails.append(p); });
        installSalesForms();
    }
    void TearDown() override
    {
        ui::FormularioEmail::registrar({});
        // The instalment driver may hold references to a test's local variables, so it is dropped
        // here even if the test stopped at a failed assertion.
        TFrmAprovacaoPedido::setInstalmentDriver({});
        setExecutablePathForTesting({});
        // The configuration is global and outlives the test; mail servers left in it would carry
        // over into the next one.
        configuracaoGlobal().smtp.clear();
        configuracaoGlobal().pop.clear();
        SalesFixture::TearDown();
    }
    // A portfolio acting at the level with this description, searched.
    std::unique_ptr<TFrmConsultaPedidos> carteira(const QString& nivel, int situacao = 5)
    {
        auto f = std::make_unique<TFrmConsultaPedidos>();
        f->definirDireitos(true, true);
        f->nivel()->setCurrentIndex(f->nivel()->findText(nivel));
        f->situacao()->button(situacao)->setChecked(true);
        f->BtnLocalizarClick();
        return f;
    }
    // Relies on linhas() and the grid having the same order, so that index i is also row i. A
    // number that is not listed leaves the selection as it was, and the checks that follow would
    // then read the earlier row.
    void selecionar(TFrmConsultaPedidos& f, int numero)
    {
        for (int i = 0; i < f.linhas().size(); ++i)
            if (integerOf(f.linhas()[i], "PV_NUMERO") == numero)
                f.pedidos()->selectRow(i);
    }
    // Gives the first value of the query's column, or an empty string when no row matches, so a
    // missing row shows up as a failed comparison.
    QString valor(const QString& sql) { return coluna(sql).value(0); }
    // The keys and numbers of the three saved orders.
    std::array<int, 3> chaves_{}, numeros_{};
    // Grants all the rights the registries look at; tests of restricted users build their own
    // Rights instead.
    static users::Rights todosOsDireitos()
    {
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = r.Visible = r.Enable = true;
        return r;
    }
    // The search button at the end of a code field.
    static QAction* botaoPesquisa(QWidget& form, const char* nome)
    {
        // Uses EXPECT rather than ASSERT because the fatal macros return without a value and
        // cannot be used in a function that returns one.
        QAction* a = form.findChild<QAction*>(QString::fromLatin1(nome));
        EXPECT_NE(a, nullptr) << nome;
        return a;
    }
    // Filled by the recorder registered in SetUp, in the order the notices are prepared; it starts
    // empty because each test gets a new fixture object.
    QList<ui::PedidoEmail> emails;
};

TEST_F(OrderRoadFormTest, PortfolioSearchesFromTheChosenLevel)
{
    TFrmConsultaPedidos vazio;
    // With no level chosen the search stops at a message. The user does have levels here, which
    // sets this apart from the no-permission case at the end of the test.
    vazio.BtnLocalizarClick();
    EXPECT_EQ(boxes_->last().text, "Informe o tipo de consulta a ser feita...");
    EXPECT_EQ(vazio.nivel()->count(), 4);  // blank, ORCAMENTO, GERENTE, DIRETORIA

    auto f = carteira("GERENTE");
    EXPECT_EQ(f->linhas().size(), 3);
    EXPECT_EQ(f->contador("total0")->text(), "3");
    // Three orders of 300,00 make 900,00. The second order counts as not approved too, since being
    // at a higher level does not set its approval flag.
    EXPECT_EQ(f->contador("naoAprovados1")->text(), "900,00");
    EXPECT_EQ(f->contador("naoAprovados2")->text(), "100,00 %");
    EXPECT_EQ(f->contador("aprovados2")->text(), "0,00 %");
    // This order is at level 3, above GERENTE's 2, so the button offers to withdraw the approval
    // and the row is coloured.
    selecionar(*f, numeros_[1]);
    EXPECT_EQ(f->botaoAprovar()->text(), "Cancelar Aprovação");
    EXPECT_EQ(f->pedidos()->item(f->pedidos()->currentRow(), 0)->background().color(),
              QColor(0xC0, 0xDC, 0xC0));
    selecionar(*f, numeros_[0]);
    EXPECT_EQ(f->botaoAprovar()->text(), "Aprovar");
    EXPECT_TRUE(f->botaoAprovar()->isEnabled());
    EXPECT_EQ(f->produtos()->rowCount(), 1);
    EXPECT_EQ(f->produtos()->item(0, 1)->text(), "PARAFUSO");
    // Taking the rights away has to reach the buttons at once, with the same row still selected
    // and no new search.
    f->definirDireitos(false, false);
    EXPECT_FALSE(f->botaoAprovar()->isEnabled());
    EXPECT_FALSE(f->botaoDuplicatas()->isEnabled());

    // Level 0 lists quotes: none here.
    auto q = carteira("ORCAMENTO");
    EXPECT_TRUE(q->linhas().isEmpty());
    EXPECT_FALSE(q->botaoAprovar()->isEnabled());

    // Without any granted level the complaint is about permission, not about a missing choice. A
    // new form is built so that its level list is read after the delete.
    exec("DELETE FROM USUARIOS_NIVEL");
    TFrmConsultaPedidos semNivel;
    semNivel.BtnLocalizarClick();
    EXPECT_EQ(boxes_->last().text, "Usuário sem permissão de consulta...");
}

TEST_F(OrderRoadFormTest, ApprovingFromThePortfolioWritesTitlesAndPreparesTheNoticeAfterTheCommit)
{
    auto f = carteira("DIRETORIA", 0);  // pending at level 3: the second order
    ASSERT_EQ(f->linhas().size(), 1);
    int instalmentos = 0;
    // Saving the approval opens the instalment form from inside the approval dialog, so two
    // callbacks are nested: this one answers the inner form and the ModalRunner driver the outer
    // one. Both must be in place before BtnAprovarClick, which returns only when the dialogs are
    // done.
    TFrmAprovacaoPedido::setInstalmentDriver([&](TfmGeraFinacReceber& d) {
        ++instalmentos;
        EXPECT_EQ(d.grade()->rowCount(), 3);
        // Pads the number with zeros to width 8, so number 15 would read 00000015.
        EXPECT_EQ(d.grade()->item(0, 0)->text(), QString("%1").arg(numeros_[1], 8, 10, QChar('0')))
            << "the order's number in 8 digits";
        kv::test::takeShot(d, "TfmGeraFinacReceber");
        d.BtnGravarClick();
        return d.result();
    });
    ModalRunner::setDriver([&](QDialog& d) {
        auto* a = qobject_cast<TFrmAprovacaoPedido*>(&d);
        EXPECT_NE(a, nullptr);
        // A lambda that returns a value cannot use ASSERT, so a wrong dialog is rejected by hand
        // before the pointer is used. The int cast keeps both returns of the same type, which the
        // deduced return type requires.
        if (!a)
            return int(QDialog::Rejected);
        EXPECT_TRUE(a->modoAprovacao());
        EXPECT_EQ(a->nomeAprovador()->text(), "DORA");
        kv::test::takeShot(*a, "TFrmAprovacaoPedido");
        a->BtnGravarClick();
        return a->result();
    });
    f->BtnAprovarClick();
    EXPECT_EQ(instalmentos, 1);
    // The order keeps key 6 and gains the approval flag: DIRETORIA is the last level of the chain,
    // so there is none above for it to move to.
    EXPECT_EQ(
        valor(QString("SELECT VE_APROVADO || ':' || NV_REGISTRO FROM PEDIDOVENDAS WHERE PV_REGISTRO = %1")
                  .arg(chaves_[1])),
        "S:6");
    EXPECT_EQ(valor(QString("SELECT COUNT(*) FROM CLITITULOS WHERE PV_REGISTRO = %1").arg(chaves_[1])), "3");
    ASSERT_EQ(emails.size(), 1);
    // Level key 6 notifies both client and seller. The addresses are joined in that order, each
    // followed by a semicolon, including the last.
    EXPECT_EQ(emails[0].Para, "compras@cliente.test;carlos@acme.test;");
    EXPECT_EQ(emails[0].Assunto, QString("Pedido Nº %1 :DIRETORIA").arg(numeros_[1]));
    // The portfolio lists only pending orders, so after its own refresh the order just approved is
    // gone.
    EXPECT_TRUE(f->linhas().isEmpty()) << "searched again";
}

TEST_F(OrderRoadFormTest, AFailedApprovalShowsItsMessageAndSendsNoNotice)
{
    exec("CREATE EXCEPTION E_TESTE_PEDIDO 'recusado'");
    // Makes each UPDATE of an order fail in the database. It is created after SetUp has saved the
    // orders, so only the approval runs into it.
    exec("CREATE TRIGGER T_TESTE_PEDIDO FOR PEDIDOVENDAS BEFORE UPDATE AS BEGIN EXCEPTION E_TESTE_PEDIDO; "
         "END");
    auto f = carteira("DIRETORIA", 0);
    TFrmAprovacaoPedido::setInstalmentDriver([](TfmGeraFinacReceber& d) {
        d.BtnGravarClick();
        return d.result();
    });
    ModalRunner::setDriver([&](QDialog& d) {
        auto& a = static_cast<TFrmAprovacaoPedido&>(d);
        a.BtnGravarClick();
        return a.result();
    });
    f->BtnAprovarClick();
    EXPECT_TRUE(emails.isEmpty());
    // Titles and the approval record must both be absent: a failure while updating the order has
    // to undo the whole approval, whichever rows were written before it.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CLITITULOS"), "0");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PEDIDOVENDAS_APROVACAO"), "0");
    bool viu = false;
    // Looks through all the boxes shown rather than the last one, so the check does not depend on
    // whether another message follows.
    for (const MessageRequest& m : boxes_->shown())
        viu = viu || m.text == "Não foi possível atualizar este registro no momento.";
    EXPECT_TRUE(viu);
}

TEST_F(OrderRoadFormTest, ApprovalFormChecksTheApproverAndWithdraws)
{
    auto f = carteira("GERENTE");
    selecionar(*f, numeros_[1]);  // above level 2: withdrawal mode
    // Index 1 is GERENTE: the list runs ORCAMENTO, GERENTE, DIRETORIA, without the blank entry
    // that the form's combo puts first.
    const OfferedLevel nivel = OrderPortfolio::niveisDoUsuario(7).at(1);
    TFrmAprovacaoPedido retirada(OrderStepInput{f->linhaAtual(), nivel, QDate(2024, 1, 20)});
    EXPECT_FALSE(retirada.modoAprovacao());
    EXPECT_FALSE(retirada.botaoAprovar()->isEnabled());
    // Invoices the order as note 9, so that the withdrawal below meets an order that is already
    // billed.
    ASSERT_GT(faturarPedido(chaves_[1], 9), 0) << caixasMostradas();
    // The answer is given ahead, because the question is asked and answered within the click.
    boxes_->reply(MessageButton::Yes);
    retirada.TBtnExcluirClick();
    EXPECT_EQ(boxes_->last().text, "Pedido já Faturado.");
    EXPECT_EQ(boxes_->last().caption, "KVMARLO");
    boxes_->reply(MessageButton::Yes);
    ASSERT_TRUE(cancelarNota(9)) << caixasMostradas();
    // The same form succeeds once the note is cancelled, so the invoice check is made again at
    // each attempt and not just when the form opens.
    boxes_->reply(MessageButton::Yes);
    retirada.TBtnExcluirClick();
    EXPECT_EQ(retirada.result(), QDialog::Accepted);
    // "3S" is level key 3, the acting level GERENTE, followed by PA_CANCELA = S: the withdrawal is
    // recorded as a row of its own.
    EXPECT_EQ(valor("SELECT NV_REGISTRO || PA_CANCELA FROM PEDIDOVENDAS_APROVACAO"), "3S");

    selecionar(*f, numeros_[0]);
    // The same acting level now gives approval mode, because this order is at level 2 and not
    // above it; the mode comes from comparing the two levels.
    TFrmAprovacaoPedido aprovacao(OrderStepInput{f->linhaAtual(), nivel, QDate(2024, 1, 20)});
    EXPECT_TRUE(aprovacao.modoAprovacao());
    // Code 5 is the one that finds CARLOS's orders in the portfolio. Setup flags DORA with
    // VE_APROVAPEDIDO, not him, and the code is turned down as approver.
    aprovacao.aprovador()->setText("5");
    EXPECT_FALSE(aprovacao.Mask_GerenteExit());
    EXPECT_EQ(boxes_->last().text, "Informe um vendedor válido!.");
    // Saving checks the approver again with a message of its own, so ignoring the refusal on
    // leaving the field does not let the approval through.
    aprovacao.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Favor informar quem está aprovando o pedido.");
    // A quantity typed in the grid changes the order's value at once.
    aprovacao.produtos()->item(0, 3)->setText("2,000");
    EXPECT_EQ(aprovacao.valorPedido()->text(), "200,00");
}

TEST_F(OrderRoadFormTest, CancellingFromThePortfolio)
{
    exec("INSERT INTO MOTIVO_CANCELAMENTO (MC_CODIGO, MC_DESCRICAO) VALUES (2, 'PRECO')");
    auto f = carteira("GERENTE");
    selecionar(*f, numeros_[0]);
    const OfferedLevel nivel = OrderPortfolio::niveisDoUsuario(7).at(1);
    {
        TFrmCancelaPedido c(OrderStepInput{f->linhaAtual(), nivel, QDate::currentDate()});
        EXPECT_TRUE(c.modoCancelamento());
        EXPECT_EQ(c.nomeResponsavel()->text(), "DORA");
        // Refused without a reason; the form stays usable, and the same instance goes on to
        // succeed below.
        c.BtnGravarClick();
        EXPECT_EQ(boxes_->last().text, "Favor informar o motivo do cancelamento.");
        c.motivo()->setText("2");
        // Setting the text does not move the focus, so the exit handler that looks up the
        // description is called directly.
        c.edMotivoExit();
        EXPECT_EQ(c.descricaoMotivo()->text(), "PRECO");
        kv::test::takeShot(c, "TFrmCancelaPedido");
        c.BtnGravarClick();
        EXPECT_EQ(c.result(), QDialog::Accepted);
    }
    // "S222" is three values run together: cancelled S, reason code 2 and manager key 22, which is
    // DORA.
    EXPECT_EQ(
        valor(QString(
                  "SELECT VE_CANCELADO || MC_CODIGO || VE_GERENCIA FROM PEDIDOVENDAS WHERE PV_REGISTRO = %1")
                  .arg(chaves_[0])),
        "S222");
    ASSERT_EQ(emails.size(), 1);
    EXPECT_EQ(emails[0].Assunto, QString("Cancelamento do Pedido Nº %1").arg(numeros_[0]));
    // Only the client is addressed: this notice comes from GERENTE's flags, which in the setup
    // turn on the client and not the seller.
    EXPECT_EQ(emails[0].Para, "compras@cliente.test;");

    // The portfolio refuses a cancelled order.
    f->BtnLocalizarClick();
    // Selects in the freshly searched rows; those read before the cancellation would still show
    // the order as open.
    selecionar(*f, numeros_[0]);
    EXPECT_FALSE(f->botaoCancelar()->isEnabled());
    // Calls the handler although the button is disabled, which shows that the handler checks the
    // order itself and does not rely on the button.
    f->BtnCancelarClick();
    EXPECT_EQ(boxes_->last().text, "Este Pedido Já Foi Cancelado!!!");

    // An order above the level opens in withdrawal mode.
    selecionar(*f, numeros_[1]);
    TFrmCancelaPedido r(OrderStepInput{f->linhaAtual(), nivel, QDate::currentDate()});
    EXPECT_FALSE(r.modoCancelamento());
    EXPECT_TRUE(r.botaoExcluir()->isEnabled());
    // Unknown manager code: the lookup finds nobody and leaves the name already shown in place.
    r.responsavel()->setText("99");
    r.Mask_GerenteExit();
    EXPECT_EQ(r.nomeResponsavel()->text(), "DORA") << "an unknown code leaves the name";
}

TEST_F(OrderRoadFormTest, HandsItsRowToPrintOrderFormTitlesAndTheSpreadsheet)
{
    auto f = carteira("GERENTE");
    selecionar(*f, numeros_[0]);
    ui::RegisterForms::addEntryPoint<ClientTitlesStandIn>(
        "TfrmConsultaCliTitulos", [](const ui::MenuRights&) { return new ClientTitlesStandIn; });
    QStringList abertos;
    int pedidoAberto = 0;
    ModalRunner::setDriver([&](QDialog& d) {
        abertos << d.metaObject()->className();
        // The order form is embedded in another dialog, so it is looked for among the children and
        // its name replaces that of the host. Its key is read now, while the form still exists.
        if (auto* pedido = d.findChild<TfmCadPedidoVendas*>()) {
            abertos.last() = "TfmCadPedidoVendas";
            pedidoAberto = pedido->pedido().key();
        }
        // Closes each dialog as if cancelled: only what was opened and with which order matters
        // here.
        return int(QDialog::Rejected);
    });
    f->BtnDuplicatasClick();
    ui::RegisterForms::remove("TfrmConsultaCliTitulos");
    // The client's code is passed as both ends of the range, which narrows the titles to that one
    // client.
    EXPECT_EQ(ClientTitlesStandIn::received.reduzidoInicial, "00012");
    EXPECT_EQ(ClientTitlesStandIn::received.reduzidoFinal, "00012");
    EXPECT_EQ(ClientTitlesStandIn::received.ordem, 4);
    EXPECT_TRUE(ClientTitlesStandIn::received.irParaUltimo);
    f->BtnImprimirClick();
    f->AbrirPedido();
    EXPECT_EQ(abertos.size(), 3);
    // Compares the end of the name because className() includes the namespace of a class that
    // declares its own meta-object.
    EXPECT_TRUE(abertos.at(1).endsWith("TfmPrintPedidoVendas"));
    EXPECT_EQ(abertos.at(2), "TfmCadPedidoVendas");
    EXPECT_EQ(pedidoAberto, chaves_[0]);

    // The client registry's call: seller, client and company, searched at once.
    OrderQueryRequest r;
    r.vendedor = "5";
    r.clienteInicial = r.clienteFinal = "00012";
    r.empresa = "0001";
    TFrmConsultaPedidos c;
    // Level and situation are set before the request, since applyRequest searches immediately and
    // the request carries neither.
    c.nivel()->setCurrentIndex(c.nivel()->findText("GERENTE"));
    c.situacao()->button(5)->setChecked(true);
    c.applyRequest(r);
    EXPECT_EQ(c.linhas().size(), 3);
    // Applying a second request to the same form must replace the first seller filter: code 5
    // finds the three orders, code 6 none.
    r.vendedor = "6";
    c.applyRequest(r);
    EXPECT_TRUE(c.linhas().isEmpty());

    // An empty opener keeps the export from launching a spreadsheet program on the machine running
    // the tests; the default is put back once the file is written.
    setSpreadsheetOpener({});
    const QString arquivo = home() + "/carteira.xlsx";
    f->Exportar(arquivo);
    // A failed export would only show a box, so the boxes are searched for the error text, whose
    // fixed opening is 16 characters long.
    for (const MessageRequest& m : boxes_->shown())
        EXPECT_NE(m.text.left(16), "Um erro ocorreu!") << m.text.toStdString();
    restoreDefaultSpreadsheetOpener();
    QProcess unzip;
    // An xlsx file is a zip archive, and its cell texts are read here from the shared strings
    // part. This needs the unzip command on the machine; the test fails if it does not finish
    // within 30 seconds.
    unzip.start("unzip", {"-p", arquivo, "xl/sharedStrings.xml"});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    const QString textos = QString::fromUtf8(unzip.readAllStandardOutput());
    for (const char* t : {"N. Pedido", "Vendedor", "ACME", "CARLOS", "GERENTE", "DIRETORIA"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    kv::test::takeShot(*f, "TFrmConsultaPedidos");
}

// The value selection takes amounts as the grid shows them ("1.500,50"),
// the keypad's point too; what is no number selects from zero.
TEST_F(OrderRoadFormTest, TheValueSelectionReadsAmountsInTheBrazilianNotation)
{
    TFrmConsultaPedidos f;
    // Index 1 is the selection by value, which makes filtro() read NuInicial and NuFinal.
    kv::test::control<QComboBox>(f, "CoBoSelecao")->setCurrentIndex(1);
    struct Caso {
        const char* inicial;
        const char* final;
        Decimal de, ate;
    };
    // With a comma present the points only group thousands, so "1.500,50" is 1500.50 and
    // "2.000.000,00" is two million; a point without a comma, as in "1500.75", is the decimal
    // mark. Empty text and "abc" both give zero.
    for (const Caso& c :
         {Caso{"1.500,50", "2.000.000,00", Decimal::fromString("1500.50"), Decimal(2000000)},
          Caso{"1500,5", "1500.75", Decimal::fromString("1500.5"), Decimal::fromString("1500.75")},
          Caso{"", "abc", Decimal(), Decimal()}}) {
        kv::test::control<QLineEdit>(f, "NuInicial")->setText(QString::fromLatin1(c.inicial));
        kv::test::control<QLineEdit>(f, "NuFinal")->setText(QString::fromLatin1(c.final));
        const PortfolioFilter filtro = f.filtro();
        EXPECT_EQ(filtro.selecao, PortfolioFilter::Selecao::Valor);
        EXPECT_EQ(filtro.valorInicial, c.de) << c.inicial;
        EXPECT_EQ(filtro.valorFinal, c.ate) << c.final;
    }
}

// The portfolio's three grids and the order form's two item grids keep
// each user's layout: a column hidden or widened is so when the window
// opens again for that user, never for another.
TEST_F(OrderRoadFormTest, TheOrderGridsKeepTheUsersLayout)
{
    {
        // The session ends with the block, so user 7 is logged out before user 8 opens the same
        // window.
        kv::test::LoggedUserSession sessao(7);
        TFrmConsultaPedidos f;
        f.show();
        f.pedidos()->setColumnHidden(8, true);
        f.pedidos()->setColumnWidth(4, 250);
        f.produtos()->setColumnWidth(1, 300);
        f.close();
        // Built after the first window closes, so it can only know the new layout from what was
        // stored.
        TFrmConsultaPedidos outra;
        EXPECT_TRUE(outra.pedidos()->isColumnHidden(8));
        EXPECT_EQ(outra.pedidos()->columnWidth(4), 250);
        EXPECT_EQ(outra.produtos()->columnWidth(1), 300);
    }
    // The layout is stored per user, grid and field name: hidden column 8 of the order grid is
    // found under NF_NUMERO.
    EXPECT_EQ(coluna("select visible from GRIDPERFUSU where codusu = 7 and codgrid = 999 and nomcamp = "
                     "'NF_NUMERO'")
                  .value(0),
              "N");
    {
        kv::test::LoggedUserSession sessao(8);
        TFrmConsultaPedidos f;
        EXPECT_FALSE(f.pedidos()->isColumnHidden(8));
        // User 8 still gets the built-in width of 204, not the 250 that user 7 chose.
        EXPECT_EQ(f.pedidos()->columnWidth(4), 204);
    }
    {
        kv::test::LoggedUserSession sessao(7);
        TfmCadPedidoVendas f;
        f.show();
        auto* paginas = kv::test::control<QTabWidget>(f, "PaCoPadrao");
        paginas->setCurrentWidget(kv::test::control<QWidget>(f, "TaShItens"));
        auto* servicos = kv::test::control<QTableWidget>(f, "dbgServico");
        servicos->setColumnHidden(7, true);
        f.close();
        TfmCadPedidoVendas outra;
        EXPECT_TRUE(kv::test::control<QTableWidget>(outra, "dbgServico")->isColumnHidden(7));
        // Column 7 is hidden in the service grid alone; the product grid of the same form has its
        // own entry and keeps its column 7.
        EXPECT_FALSE(kv::test::control<QTableWidget>(outra, "dbgProduto")->isColumnHidden(7));
    }
    EXPECT_EQ(coluna("select visible from GRIDPERFUSU where codusu = 7 and codgrid = 53 and nomcamp = "
                     "'IT_ALQIPI'")
                  .value(0),
              "N");
}

TEST_F(OrderRoadFormTest, F2SearchesTheSelectionEdits)
{
    TFrmConsultaPedidos f;
    QStringList pedidas;
    // Takes the place of the search window: it notes which edit asked and returns the code to
    // write into it.
    f.pesquisaCampo = [&](QLineEdit* e) {
        pedidas << e->objectName();
        return e == f.cliente() ? QStringLiteral("00012") : QStringLiteral("16");
    };
    f.cliente()->setObjectName("MaCfCodigo");
    f.inicial()->setObjectName("MaEdInicial");
    kv::test::pressKey(f.cliente(), Qt::Key_F2);
    EXPECT_EQ(f.cliente()->text(), "00012");
    kv::test::pressKey(f.inicial(), Qt::Key_F2);
    EXPECT_EQ(f.inicial()->text(), "16");
    EXPECT_EQ(f.final_()->text(), "16") << "leaving the initial edit fills a blank final one";
    f.selecao()->setCurrentIndex(1);  // "Valor": nothing to search
    kv::test::pressKey(f.inicial(), Qt::Key_F2);
    // Two entries after three key presses: with the selection on "Valor" F2 never reached the
    // search.
    EXPECT_EQ(pedidas, QStringList({"MaCfCodigo", "MaEdInicial"}));
}

// The portfolio's filter edits by their names, each code edit with its search
// button, and one column menu for the order and product grids.
TEST_F(OrderRoadFormTest, ThePortfolioNamesItsFiltersSearchesByButtonAndSharesTheColumnMenu)
{
    auto f = carteira("DIRETORIA", 0);
    for (const char* nome :
         {"MaEdEmpresa", "MaEdVendedor", "MaCfCodigo", "CoboData", "MaEdDatasInicial", "MaEdDatasFinal",
          "chBoDatas", "CoBoSelecao", "MaEdInicial", "MaEdFinal", "NuInicial", "NuFinal", "rxDblNivel"})
        EXPECT_NE(f->findChild<QWidget*>(nome), nullptr) << nome;
    // The underscore after the semicolon is the character shown for positions not yet filled.
    EXPECT_EQ(f->dataInicial()->inputMask(), "99/99/9999;_");
    QStringList pedidas;
    f->pesquisaCampo = [&](QLineEdit* e) {
        pedidas << e->objectName();
        return QStringLiteral("5");
    };
    for (const char* botao : {"SpEmpresa", "SpVendedor", "SpCliente", "SpInicial", "SpFinal"}) {
        auto* a = f->findChild<QAction*>(botao);
        ASSERT_NE(a, nullptr) << botao;
        a->trigger();
    }
    // The buttons are triggered in this order, so the list also proves that each one searches its
    // own edit.
    EXPECT_EQ(pedidas,
              QStringList({"MaEdEmpresa", "MaEdVendedor", "MaCfCodigo", "MaEdInicial", "MaEdFinal"}));
    EXPECT_EQ(f->vendedor()->text(), "5");

    ui::TableColumnMenu* menu = f->PopupMenu1;
    ASSERT_NE(menu, nullptr);
    QStringList textos;
    for (QAction* a : menu->menu()->actions())
        textos << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(textos,
              QStringList({"Remover", "Configurar", "Restaurar", "-", "Exportar para Microsoft Excel..."}));
    // The menu serves several grids, so it must be pointed at a grid and column before an action;
    // its commands work on whatever it was last pointed at.
    menu->apontar(f->produtos(), 1);
    menu->RemoverColuna();
    EXPECT_TRUE(f->produtos()->isColumnHidden(1));
    EXPECT_FALSE(f->pedidos()->isColumnHidden(1));
    menu->apontar(f->pedidos(), 3);
    menu->RemoverColuna();
    EXPECT_TRUE(f->pedidos()->isColumnHidden(3));
    menu->RestaurarColunas();
    EXPECT_FALSE(f->pedidos()->isColumnHidden(3));
    // Restoring affects only the grid pointed at last: the order grid has its column back while
    // the product grid keeps column 1 hidden.
    EXPECT_TRUE(f->produtos()->isColumnHidden(1));
}

TEST_F(OrderRoadFormTest, TheApprovalsProductGridHasTheColumnMenu)
{
    auto f = carteira("GERENTE");
    selecionar(*f, numeros_[1]);
    const OfferedLevel nivel = OrderPortfolio::niveisDoUsuario(7).at(1);
    TFrmAprovacaoPedido a(OrderStepInput{f->linhaAtual(), nivel, QDate(2024, 1, 20)});
    auto* menu = a.findChild<ui::TableColumnMenu*>();
    ASSERT_NE(menu, nullptr);
    auto* produtos = a.findChild<QTableWidget*>("dbgProduto");
    // The menu already targets the product grid before being pointed at it.
    ASSERT_EQ(menu->alvo(), produtos);
    menu->apontar(produtos, 2);
    menu->menu()->findChild<QAction*>("Remover")->trigger();
    EXPECT_TRUE(produtos->isColumnHidden(2));
    menu->menu()->findChild<QAction*>("Restaurar")->trigger();
    EXPECT_FALSE(produtos->isColumnHidden(2));
}

// The suffix style starts as the company's default; "Reformular datas"
// applies the user's choice.
TEST_F(OrderRoadFormTest, TheInstalmentSuffixStyleIsChosen)
{
    OrderInstalmentInput in;
    in.formaPagamento = 52;  // 3 instalments
    in.pvRegistro = chaves_[1];
    in.pvNumero = numeros_[1];
    in.valor = Decimal::fromString("300");
    in.emissao = QDate(2026, 12, 1);
    in.empresa = "0001";
    const auto sufixos = [](const TfmGeraFinacReceber& d) {
        QStringList l;
        // Reads the suffix column of each row, which is what changes with the chosen style.
        for (int r = 0; r < d.grade()->rowCount(); ++r)
            l << d.grade()->item(r, 1)->text();
        return l;
    };
    {
        TfmGeraFinacReceber d;
        d.PrepararParcelas(in);
        EXPECT_TRUE(d.sufixoNumero()->isChecked()) << "no default: the number suffix";
        EXPECT_EQ(d.sufixoLetra()->text(), "Documento /Letra     -> ex 1000/A");
        EXPECT_EQ(d.sufixoNumero()->text(), "Documento/Numero  -> ex 1000/01");
        EXPECT_EQ(sufixos(d), QStringList({"01", "02", "03"}));
    }
    // Sets the company's default to '1', the letter style. MATCHING on the company updates its row
    // if there is one and inserts it otherwise, so the test does not depend on what the fixture
    // created.
    exec("UPDATE OR INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_DEFAULT_TIPO_SUFIXO) VALUES (1, '0001', "
         "'1') "
         "MATCHING (CECODEMP)");
    // A new form, so that the company's default is read again.
    TfmGeraFinacReceber d;
    d.PrepararParcelas(in);
    EXPECT_TRUE(d.sufixoLetra()->isChecked());
    EXPECT_EQ(sufixos(d), QStringList({"A", "B", "C"}));
    d.sufixoNumero()->setChecked(true);
    d.BiDatasClick();
    EXPECT_EQ(sufixos(d), QStringList({"01", "02", "03"}));
    EXPECT_TRUE(d.sufixoNumero()->isChecked()) << "the choice outlives the rebuild";
    kv::test::takeShot(d, "TfmGeraFinacReceber-sufixo");
}

TEST_F(OrderRoadFormTest, LevelRegistryEditsTheChainAndItsNotices)
{
    TfrmCadNivel f(todosOsDireitos());
    f.TBtnIncluirClick();
    // The new level goes to the end of the chain: the highest is 3, so it gets 4.
    EXPECT_EQ(f.nivel().nivel, 4);
    EXPECT_FALSE(f.abas()->isTabVisible(1)) << "no order tab while editing";
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Informe a descrição do nível.");
    f.descricao()->setText("FINANCEIRO");
    // click() is used because it emits clicked as a user's click would, which setChecked() does
    // not.
    f.enviaEmail()->click();
    EXPECT_TRUE(f.emailCliente()->isEnabled());
    f.emailCliente()->setChecked(true);
    f.emailOutros()->click();
    // The form is never shown, so isVisible() would be false for its children in any case;
    // isHidden() tells whether the field itself was hidden.
    EXPECT_FALSE(f.enderecosOutros()->isHidden());
    f.enviaEmail()->click();  // unchecking clears the four
    EXPECT_FALSE(f.emailCliente()->isChecked() || f.emailOutros()->isChecked());
    f.enviaEmail()->click();
    f.emailVendedor()->setChecked(true);
    f.mensagem()->setPlainText("Pedido liberado");
    f.liberaFinanceiro()->setChecked(true);
    f.BtnGravarClick();
    EXPECT_FALSE(f.editando());
    // Seven columns run together: level 4, the description, then S for sending, S for the seller,
    // N for the client, S for the financial release, and the message. The N confirms that the
    // client box stayed cleared after sending was switched back on.
    EXPECT_EQ(valor("SELECT NV_NIVEL || NV_DESCRICAO || NV_ENVIAEMAIL || NV_ENVIAEMAIL_VENDEDOR || "
                    "NV_ENVIAEMAIL_CLIENTE "
                    "|| NV_LIBERA_FINANCEIRO || NV_MENSAGEMEMAIL FROM PEDIDOVENDAS_NIVEL WHERE NV_NIVEL = 4"),
              "4FINANCEIROSSNSPedido liberado");

    // Level 0 stays fixed: no delete, no description or release flags.
    f.LocalizarRegistro(5);
    EXPECT_FALSE(f.botaoExcluir()->isEnabled());
    f.TBtnEditarClick();
    EXPECT_FALSE(f.descricao()->isEnabled());
    EXPECT_FALSE(f.liberaFinanceiro()->isEnabled());
    // The order cannot be rearranged during an edit; the same call works once the edit is
    // cancelled.
    f.mostrarOrdem();
    EXPECT_EQ(boxes_->last().text, "Finalizar a operação para refazer a ordem...");
    f.BtnCancelarClick();

    // The order tab swaps a level with its neighbour.
    f.mostrarOrdem();
    QStringList itens;
    for (int i = 0; i < f.ordem()->count(); ++i)
        itens << f.ordem()->item(i)->text();
    EXPECT_EQ(itens.join('|'), "00 - ORCAMENTO|01 - VENDEDOR|02 - GERENTE|03 - DIRETORIA|04 - FINANCEIRO");
    // Row 2 is GERENTE. Moving it up makes it 01 and the prefix is renumbered; the selection
    // follows the level, so a repeated click goes on moving the same one.
    f.ordem()->setCurrentRow(2);
    f.BtnMaisClick();
    EXPECT_EQ(f.ordem()->item(1)->text(), "01 - GERENTE");
    EXPECT_EQ(f.ordem()->currentItem()->text(), "01 - GERENTE");
    kv::test::takeShot(f, "TfrmCadNivel");
}

TEST_F(OrderRoadFormTest, ReasonRegistryNumbersItsCodes)
{
    exec("INSERT INTO MOTIVO_CANCELAMENTO (MC_CODIGO, MC_DESCRICAO) VALUES (5, 'PRAZO')");
    TFrmCadMotivoCancel f(todosOsDireitos());
    f.TBtnIncluirClick();
    // The next code is one above the highest: 5 exists, so 6.
    EXPECT_EQ(f.codigo(), 6);
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Favor informar a descricao.");
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    f.descricao()->setText("DESISTENCIA");
    f.BtnGravarClick();
    EXPECT_EQ(valor("SELECT LIST(MC_CODIGO || MC_DESCRICAO, ',') FROM MOTIVO_CANCELAMENTO"),
              "5PRAZO,6DESISTENCIA");
    // The list beside the form shows the new record without being reopened.
    EXPECT_EQ(f.lista()->count(), 2);
    boxes_->reply(MessageButton::Yes);
    f.TBtnExcluirClick();
    EXPECT_EQ(boxes_->last().text, "Deseja excluir o registro?");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MOTIVO_CANCELAMENTO"), "1");
    kv::test::takeShot(f, "TFrmCadMotivoCancel");
}

// The approval's approver, the cancellation's manager and reason and the
// instalment's type and account are searched with F2 or the field's button.
TEST_F(OrderRoadFormTest, TheStepFormsSearchTheirCodes)
{
    exec("INSERT INTO MOTIVO_CANCELAMENTO (MC_CODIGO, MC_DESCRICAO) VALUES (2, 'PRECO')");
    exec("UPDATE VENDEDORES SET VE_APROVAPEDIDO = 'S' WHERE VE_REGISTRO = 22");
    // A second approver, so that a name found by searching can be told from DORA, whom the form
    // fills in by itself.
    exec("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_APROVAPEDIDO) "
         "VALUES (24, '0001', 8, 'ELIAS', 'S')");
    auto f = carteira("GERENTE");
    selecionar(*f, numeros_[0]);
    const OfferedLevel nivel = OrderPortfolio::niveisDoUsuario(7).at(1);
    {
        TFrmAprovacaoPedido a(OrderStepInput{f->linhaAtual(), nivel, QDate(2024, 1, 20)});
        a.show();
        QStringList tabelas;
        // Prepares the answer to the next search, so it precedes the trigger: the row whose
        // VE_REGISTRO is 24 is picked and the searched table's name is added to tabelas. The key
        // differs from what the field shows, which is ELIAS's code 8.
        kv::test::escolherNaPesquisa("VE_REGISTRO", 24, &tabelas);
        botaoPesquisa(a, "SpGerenteVendas")->trigger();
        EXPECT_EQ(a.aprovador()->text(), "8");
        EXPECT_EQ(a.nomeAprovador()->text(), "ELIAS");
        kv::test::escolherNaPesquisa("VE_REGISTRO", 22, &tabelas);
        kv::test::pressKey(a.aprovador(), Qt::Key_F2);
        EXPECT_EQ(a.nomeAprovador()->text(), "DORA");
        EXPECT_EQ(tabelas, QStringList({"VW_GERENTE_VENDAS_2", "VW_GERENTE_VENDAS_2"}));
        kv::test::takeShot(a, "TFrmAprovacaoPedido-pesquisa");
    }
    {
        TFrmCancelaPedido c(OrderStepInput{f->linhaAtual(), nivel, QDate::currentDate()});
        c.show();
        QStringList tabelas;
        kv::test::escolherNaPesquisa("VE_REGISTRO", 24, &tabelas);
        botaoPesquisa(c, "SpGerenteVendas")->trigger();
        EXPECT_EQ(c.nomeResponsavel()->text(), "ELIAS");
        kv::test::escolherNaPesquisa("MC_CODIGO", 2, &tabelas);
        kv::test::pressKey(c.motivo(), Qt::Key_F2);
        EXPECT_EQ(c.motivo()->text(), "2");
        EXPECT_EQ(c.descricaoMotivo()->text(), "PRECO");
        EXPECT_EQ(tabelas.size(), 2);
        // The cancellation searches managers in a different view from the approval's
        // VW_GERENTE_VENDAS_2.
        EXPECT_EQ(tabelas.value(0), "VW_GERENTE_VENDAS");
        EXPECT_EQ(tabelas.value(1).toUpper(), "MOTIVO_CANCELAMENTO");
        kv::test::takeShot(c, "TFrmCancelaPedido-pesquisa");
    }
    // Leaves no modal driver behind for whatever runs next.
    ModalRunner::setDriver({});
}

TEST_F(OrderRoadFormTest, TheInstalmentSearchesTheCompanysTypesAndTheAccounts)
{
    exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (81, '0001', '0007', "
         "'CARTEIRA')");
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (92, '0001', 12)");
    OrderInstalment parcela;
    parcela.numero = QStringLiteral("00000015");
    parcela.parcela = QStringLiteral("A");
    parcela.data = QDate(2024, 2, 1);
    parcela.valor = Decimal(100);
    parcela.baixado = true;
    TfmParcReceber p(parcela, QStringLiteral("0001"));
    p.show();
    QStringList tabelas;
    kv::test::escolherNaPesquisa("TP_CODIGO", QStringLiteral("0007"), &tabelas);
    botaoPesquisa(p, "SpTipo")->trigger();
    EXPECT_EQ(p.tipo()->text(), "0007");
    kv::test::escolherNaPesquisa("CT_CODIGO", 12, &tabelas);
    kv::test::pressKey(p.conta(), Qt::Key_F2);
    // Trimmed, so that padding around the code in the edit does not matter.
    EXPECT_EQ(p.conta()->text().trimmed(), "12");
    EXPECT_EQ(tabelas.size(), 2);
    // Also proves that the account written by the search passes the field's own lookup.
    for (const MessageRequest& m : boxes_->shown())
        EXPECT_NE(m.text, QString::fromUtf8("Conta não encontrada.")) << "the chosen account is found";
    ModalRunner::setDriver({});
}

// The level and reason registries follow the user's rights on their menu
// items, and "&Localizar" finds a record through its search.
TEST_F(OrderRoadFormTest, TheLevelAndReasonRegistriesHonourTheRightsAndSearch)
{
    exec("INSERT INTO MOTIVO_CANCELAMENTO (MC_CODIGO, MC_DESCRICAO) VALUES (5, 'PRAZO')");
    // A user who may open the form and search but not add, edit or delete.
    users::Rights consulta;
    consulta.Localizar = consulta.Visible = consulta.Enable = true;
    TfrmCadNivel n(consulta);
    // Finds a button by its caption, mnemonic mark included. The cast gives the null return the
    // same type as the other one, as the lambda's deduced return type requires.
    const auto botao = [](QWidget& w, const QString& texto) {
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text() == texto)
                return b;
        ADD_FAILURE() << texto.toStdString();
        return static_cast<QPushButton*>(nullptr);
    };
    QStringList tabelas;
    kv::test::escolherNaPesquisa("NV_REGISTRO", 3, &tabelas);
    botao(n, "&Localizar")->click();
    EXPECT_EQ(n.nivel().registro, 3);
    EXPECT_EQ(n.descricao()->text(), "GERENTE");
    // Checked with a record loaded, so it is the rights that disable the buttons and not an empty
    // form.
    for (const char* t : {"&Incluir", "&Editar", "E&xcluir"})
        EXPECT_FALSE(botao(n, QString::fromUtf8(t))->isEnabled()) << t;
    // Called directly, past the disabled button: the handler itself refuses to start an edit.
    n.TBtnIncluirClick();
    EXPECT_FALSE(n.editando());
    // The counterpart: same record, all rights, and the buttons are enabled.
    TfrmCadNivel todos(todosOsDireitos());
    todos.LocalizarRegistro(3);
    EXPECT_TRUE(botao(todos, "&Editar")->isEnabled());
    EXPECT_TRUE(botao(todos, "E&xcluir")->isEnabled());

    TFrmCadMotivoCancel m(consulta);
    kv::test::escolherNaPesquisa("MC_CODIGO", 5, &tabelas);
    botao(m, "&Localizar")->click();
    EXPECT_EQ(m.codigo(), 5);
    EXPECT_EQ(m.descricao()->text(), "PRAZO");
    for (const char* t : {"&Incluir", "&Editar", "E&xcluir"})
        EXPECT_FALSE(botao(m, QString::fromUtf8(t))->isEnabled()) << t;
    // Yes is prepared so that a confirmation, if asked, would be accepted; the record still being
    // there then shows that the missing right stopped the deletion.
    boxes_->reply(MessageButton::Yes);
    m.TBtnExcluirClick();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MOTIVO_CANCELAMENTO"), "1");
    // One search for each registry.
    EXPECT_EQ(tabelas.size(), 2);
    ModalRunner::setDriver({});
}

}  // namespace
}  // namespace kv::sales::test
