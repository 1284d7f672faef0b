/*
 * Drives the order and quote forms as a user would, typing into fields and clicking buttons, then
 * checks the widgets, the in-memory order, the recorded message boxes and the stored rows. A test
 * opens a form, answers the dialogs it raises, saves, and reads the database back through scalar
 * and coluna. Dialog drivers and message replies must be set before the click that needs them,
 * because the dialog runs inside that click. The recorded boxes add up across a test, so they are
 * cleared before a step whose messages are to be judged alone.
 */
#include "SalesFixture.h"

#include "common/IniRoutines.h"
#include "sales/OrderCancellation.h"
#include "sales/SalesOrderStore.h"
#include "sales/forms/SalesForms.h"
#include "sales/forms/TfmCadItensPedidoVenda.h"
#include "sales/forms/TfmCadPedidoVendas.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TableColumnMenu.h"
#include "ui/forms/TfConfItens.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <QToolButton>

#include <memory>

namespace kv::sales {
namespace {

using kv::test::leaveEdit;
using kv::test::typeInto;

// Owns the forms opened during a test and holds the typing sequences that several tests share.
// References returned by abrir and novoPedido stay valid until TearDown.
class OrderFormTest : public test::SalesFixture {
protected:
    // The forms are destroyed before the base fixture is taken down, so no form is still alive
    // when SalesFixture::TearDown runs.
    void TearDown() override
    {
        forms_.clear();
        SalesFixture::TearDown();
    }
    // Builds a form with all four rights granted and shows it. Rights are set before show, so the
    // buttons are already in their permitted state when the test first looks at them.
    template <typename Form> Form& abrir()
    {
        auto* f = new Form;
        // forms_ owns the form through a unique_ptr. With delete-on-close left on, closing the
        // form would free it and the pointer would free it again at TearDown.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        forms_.emplace_back(f);
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        f->setDireitos(r);
        f->show();
        return *f;
    }
    // A new order of client 12 with operation 5, seller 5 and payment form 30.
    TfmCadPedidoVendas& novoPedido()
    {
        // Each field is typed and then left, because lookups and padding happen on leaving: "12"
        // becomes "00012" and brings the client's name. The form comes back still inserting, with
        // no items, so a save at this point is refused.
        auto& f = abrir<TfmPedidoVendas>();
        f.TBtnIncluir->click();
        typeInto(f.edtCliente, "12");
        leaveEdit(f.edtCliente);
        typeInto(f.edtOperacao, "5");
        leaveEdit(f.edtOperacao);
        typeInto(f.edtVendedor[0], "5");
        leaveEdit(f.edtVendedor[0]);
        typeInto(f.edtFormaPagto, "00030");
        leaveEdit(f.edtFormaPagto);
        return f;
    }
    // The item form's answer: code, quantity and the save button.
    static void itemDriver(const QString& codigo, const QString& qtde, bool servico = false,
                           const QString& preco = {})
    {
        // The lambda runs later, when a click opens the item form, so it captures the arguments by
        // copy; references would dangle once itemDriver has returned. The driver stays installed
        // for later clicks until another replaces it. The cast is unchecked, so the next dialog
        // run through ModalRunner must be the item form.
        ModalRunner::setDriver([=](QDialog& d) {
            auto& item = static_cast<TfmCadItensPedidoVenda&>(d);
            if (servico)
                item.DBTipo->setCurrentIndex(1);
            kv::test::takeShot(item, servico ? "TfmCadItensPedidoVenda-servico" : "TfmCadItensPedidoVenda");
            typeInto(item.dbeCodProduto, codigo);
            leaveEdit(item.dbeCodProduto);
            typeInto(item.rxQtde, qtde);
            leaveEdit(item.rxQtde);
            // The price goes in last, after the code and quantity have been left, so nothing
            // filled in by those fields can replace it. An empty price leaves the form's own value
            // alone.
            if (!preco.isEmpty()) {
                typeInto(item.rxVlrUnit, preco);
                leaveEdit(item.rxVlrUnit);
            }
            // The dialog's own result is passed on, not a fixed Accepted, so a save that the item
            // form refuses is not reported as a success.
            item.BtnGravar->click();
            return item.result();
        });
    }
    // Gathers the texts of the recorded messages, mainly so that a failing assertion can print
    // what the form complained about.
    QStringList textos() const
    {
        QStringList l;
        for (const MessageRequest& m : boxes_->shown())
            l << m.text;
        return l;
    }
    // Holds the forms as QWidget, whose virtual destructor lets order and quote forms share one
    // list.
    std::vector<std::unique_ptr<QWidget>> forms_;
};

// Follows one order through its whole life: header, a product and a service, one item removed,
// save, and the receivable titles seen afterwards.
TEST_F(OrderFormTest, AnOrderIsEnteredWithItsItemsAndSaved)
{
    auto& f = novoPedido();
    EXPECT_EQ(f.edtCliente->text(), "00012");
    EXPECT_EQ(f.lbCliente->text(), "ACME LTDA");
    EXPECT_EQ(f.edtComprador->text(), "JOANA") << "a new order takes the client's buyer";
    EXPECT_EQ(f.lbVendedor[0]->text(), "CARLOS");
    EXPECT_EQ(f.edtMascara[0]->text(), "NONO") << "the user is not linked to the seller";
    EXPECT_TRUE(f.edtMascara[0]->isVisibleTo(&f));
    EXPECT_EQ(f.DBEdDescricaoFormaPagto->text(), "30 DIAS");
    EXPECT_TRUE(f.TBtnImportar->isEnabled());
    EXPECT_FALSE(f.TBtnIncluir->isEnabled());

    f.PaCoPadrao->setCurrentWidget(f.TaShItens);
    itemDriver("000100", "2");
    f.btnIncluirItens->click();
    itemDriver("000200", "3", true, "80,00");  // a service takes no price from the registry
    f.btnIncluirItens->click();
    // ASSERT is used for the sizes because the following lines index into the lists and would read
    // past the end of an empty one.
    ASSERT_EQ(f.pedido().produtos.size(), 1) << textos().join("|").toStdString();
    ASSERT_EQ(f.pedido().servicos.size(), 1);
    EXPECT_EQ(f.dbgServico->item(0, 0)->text(), "000200");
    // Services are numbered from 10001 while products start at 1, so the two kinds share IT_NUMERO
    // without clashing.
    EXPECT_EQ(integerOf(f.pedido().servicos[0], "IT_NUMERO"), 10001);
    EXPECT_EQ(f.lbValorTotalOp->text(), "350,00") << "2 x 50 + 10% IPI + 3 x 80";
    // A third item deleted again: the question names its kind, the totals follow.
    itemDriver("000200", "1", true, "5,00");
    // The extra service is 1 x 5,00 with no tax, so the total goes from 350,00 to 355,00.
    f.btnIncluirItens->click();
    EXPECT_EQ(f.lbValorTotalOp->text(), "355,00");
    // Row 1 is the second service, the one just added. The first must survive the deletion for the
    // total to return to 350,00.
    f.dbgServico->setCurrentCell(1, 0);
    // The answer is queued before the click, since the question is asked and answered while the
    // click is still running.
    boxes_->reply(MessageButton::Yes);
    f.btnExcluirItens->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Deseja realmente excluir este SERVIÇO? "));
    EXPECT_EQ(f.pedido().servicos.size(), 1);
    EXPECT_EQ(f.lbValorTotalOp->text(), "350,00");
    // Drops the deletion question, so that the empty-message check after saving sees just what the
    // save itself says.
    boxes_->clear();
    f.mmMsgNoPedido->setPlainText("PRIMEIRA\nSEGUNDA");
    f.Memo1->setPlainText("MSG PEDIDO");

    // Walks through all the tabs, including any that are hidden, and takes a picture of each under
    // its index.
    for (int i = 0; i < f.PaCoPadrao->count(); ++i) {
        f.PaCoPadrao->setCurrentIndex(i);
        kv::test::takeShot(f, QString("TfmPedidoVendas-%1").arg(i));
    }
    f.BitBtnGravar->click();
    EXPECT_TRUE(textos().isEmpty()) << textos().join("|").toStdString();
    EXPECT_FALSE(f.editando());
    const int k = f.pedido().key();
    ASSERT_GT(k, 0);
    const QString ks = QString::number(k);
    // The parts read 1, PV, 0001, 4, 21, 11 and 51. The row stores registry keys, not the codes
    // typed: seller 5 is key 21, operation 5 is key 11 and payment form 00030 is key 51. A null in
    // any part would make the whole concatenation null, so this also proves that every column is
    // filled.
    EXPECT_EQ(scalar("select PV_NUMERO || PV_TIPO || CECODEMP || NV_REGISTRO || VE_REGISTRO || OD_REGISTRO "
                     "|| FO_REGISTRO "
                     "from PEDIDOVENDAS where PV_REGISTRO = " +
                     ks)
                  .toString(),
              "1PV000142111"
              "51");
    EXPECT_EQ(scalar("select PV_OBSERVACAO from PEDIDOVENDAS where PV_REGISTRO = " + ks).toString(),
              "MSG PEDIDO");
    // The product's stored total includes its tax: 2 x 50 = 100 plus 10% gives 110. The service is
    // 3 x 80 = 240. Together they make the 350,00 shown on the form.
    EXPECT_EQ(coluna("select IT_NUMERO || '=' || cast(IT_VLRTOTAL as varchar(20)) from PEDIDOVENDASITENS "
                     "where PV_REGISTRO = " +
                     ks + " order by IT_NUMERO"),
              (QStringList{"1=110.0000", "10001=240.0000"}));
    // One row is expected although the order has two items: the product's 2 is scheduled and the
    // service's 3 is not.
    EXPECT_EQ(coluna("select cast(PE_QTDE as integer) from PROGRAMACAOENTREGA where PV_REGISTRO = " + ks),
              (QStringList{"2"}))
        << "the first schedule row takes the quantity";
    // The message is stored as one row per line, and the ascending key keeps the lines in the
    // order they were typed.
    EXPECT_EQ(coluna("select PED_DESCRICAO from PED_MSGNOPEDIDO where PV_REGISTRO = " + ks +
                     " order by PED_REGISTRO"),
              (QStringList{"PRIMEIRA", "SEGUNDA"}));
    EXPECT_EQ(f.DBEdPV_NUMERO->text(), "1");
    EXPECT_TRUE(f.TBtnEditar->isEnabled());

    // "Financeiro" lists the order's receivable titles with their sum.
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, PV_REGISTRO, TI_DUPLICATA, TI_PARCELA, "
         "TI_PARCELATOTAL, TI_DTAVENCIMENTO, TI_VLRTITULO) VALUES (1, '0001', 1, " +
         ks + ", '000001/A', 1, 2, '2027-01-15', 175.5)");
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, PV_REGISTRO, TI_DUPLICATA, TI_PARCELA, "
         "TI_PARCELATOTAL, TI_DTAVENCIMENTO, TI_VLRTITULO) VALUES (2, '0001', 1, " +
         ks + ", '000001/B', 2, 2, '2027-02-15', 174.5)");
    // The titles were inserted directly into the database, so the order is loaded again for the
    // form to pick them up. Their sum is 175,50 + 174,50 = 350,00.
    f.LocalizarRegistro(k);
    f.PaCoPadrao->setCurrentWidget(f.TaShFinanceiro);
    EXPECT_EQ(f.lbTotalTitulos->text(), "350,00");
    ASSERT_EQ(f.grdTitulos->rowCount(), 2);
    // This column joins the instalment number and the instalment count: 2 of 2 for the second
    // title.
    EXPECT_EQ(f.grdTitulos->item(1, 4)->text(), "2/2");
    kv::test::takeShot(f, "TfmPedidoVendas-financeiro");
}

// Goes through refusals made by the form and then one made by the database, checking that the
// entry survives them and can still be saved.
TEST_F(OrderFormTest, ARefusedOrFailedSaveKeepsWhatWasTyped)
{
    auto& f = novoPedido();
    // Leaving the payment form with an unknown code says so; a known one
    // writes its description.
    typeInto(f.edtFormaPagto, "99999");
    leaveEdit(f.edtFormaPagto);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Forma de Pagamento não cadastrada !"));
    EXPECT_EQ(boxes_->last().caption, QString::fromUtf8("Atenção"));
    typeInto(f.edtFormaPagto, "00030");
    leaveEdit(f.edtFormaPagto);
    EXPECT_EQ(f.DBEdDescricaoFormaPagto->text(), "30 DIAS");
    boxes_->clear();
    // The second seller repeats the first one's code. The order has no items yet either, but the
    // message shown is the one about the sellers; the missing items are reported once this is
    // cleared.
    typeInto(f.edtVendedor[1], "5");
    leaveEdit(f.edtVendedor[1]);
    f.BitBtnGravar->click();
    ASSERT_FALSE(textos().isEmpty());
    EXPECT_EQ(boxes_->last().text, "Os vendedores precisam ser diferentes.");
    EXPECT_EQ(boxes_->last().caption, "AVISO");
    typeInto(f.edtVendedor[1], "");
    leaveEdit(f.edtVendedor[1]);
    boxes_->clear();
    f.BitBtnGravar->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("O Pedido não pode ser gravado sem Itens!!!"));
    EXPECT_TRUE(f.editando());

    itemDriver("000100", "2");
    f.btnIncluirItens->click();
    // A trigger that raises on insert makes the database itself refuse an otherwise valid order,
    // which reaches the failure path behind the form's own checks.
    exec("CREATE EXCEPTION KV_TESTE_RECUSA 'nao pode'");
    exec("CREATE TRIGGER KV_TESTE_PEDIDO FOR PEDIDOVENDAS ACTIVE BEFORE INSERT AS BEGIN EXCEPTION "
         "KV_TESTE_RECUSA; END");
    boxes_->clear();
    f.BitBtnGravar->click();
    // Exactly one box is expected, carrying the database's text, so the error is neither swallowed
    // nor repeated.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.contains("nao pode")) << boxes_->last().text.toStdString();
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_TRUE(f.editando()) << "the document is still being inserted";
    EXPECT_EQ(f.lbCliente->text(), "ACME LTDA");
    EXPECT_EQ(f.pedido().produtos.size(), 1);
    // No row may remain from the failed attempt, while the form above still holds the client and
    // the item.
    EXPECT_EQ(scalar("select count(*) from PEDIDOVENDAS").toInt(), 0);
    // With the trigger gone, the same click on the untouched form must succeed, which shows that
    // the failure left the document in a state that can be saved.
    exec("DROP TRIGGER KV_TESTE_PEDIDO");
    boxes_->clear();
    f.BitBtnGravar->click();
    EXPECT_EQ(boxes_->count(), 0) << textos().join("|").toStdString();
    EXPECT_EQ(scalar("select PV_NUMERO from PEDIDOVENDAS").toInt(), 1)
        << "the number given back is used again";
}

// Covers who may open an order through the search, and what approval and cancellation do to a
// stored one.
TEST_F(OrderFormTest, RefusalsOfEditDeleteAndSearch)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
    // Links user 7 to seller key 21. The order given to seller 22 below therefore belongs to
    // somebody else and the search refuses it.
    exec("INSERT INTO USUARIOS_VEND (USU_VENDCOD, US_REGISTRO, VE_REGISTRO) VALUES (1, 7, 21)");
    SalesOrder deOutro = pedido(1);
    deOutro.header.insert("VE_REGISTRO", 22);
    const int outro = gravar(deOutro).registro;
    SalesOrder semVendedor = pedido(1);
    const OrderSaveResult livre = gravar(semVendedor);
    auto& f = abrir<TfmPedidoVendas>();
    // The hook stands in for the search and returns the chosen order's key as text.
    f.pesquisaPedido = [&] { return QString::number(outro); };
    f.TBtnLocalizar->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Usuário sem permissão para visualizar esse pedido!."));
    EXPECT_EQ(boxes_->last().caption, "KVMARLO");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    f.pesquisaPedido = [&] { return QString::number(livre.registro); };
    f.TBtnLocalizar->click();
    EXPECT_EQ(f.DBEdPV_NUMERO->text(), QString::number(livre.numero)) << "an order without seller opens";

    // Opening by key is not held to the seller rule that stopped the search: the approval label
    // below is read from the same order that was just refused.
    f.LocalizarRegistro(outro);
    aprovar(outro, 22, QDate(2026, 5, 4));
    // The approval was written outside the form, so the order is loaded again before the label is
    // checked. Key 22 is shown as the seller's code and name, 6 DORA.
    f.LocalizarRegistro(outro);
    EXPECT_EQ(f.lbAprovacao->text(), QString::fromUtf8("Data Aprovação 04/05/2026   Aprovado por 6 DORA"));
    boxes_->clear();
    f.TBtnEditar->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Pedido já está Aprovado."));
    EXPECT_FALSE(f.editando());
    f.TBtnExcluir->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Pedido já está Aprovado."));

    // A cancelled order shows its date, who cancelled it and why.
    exec("INSERT INTO MOTIVO_CANCELAMENTO (MC_CODIGO, MC_DESCRICAO) VALUES (3, 'PRECO ALTO')");
    OrderCancellation::cancelar(outro, 22, 3, QDate(2026, 5, 6));
    f.LocalizarRegistro(outro);
    EXPECT_EQ(f.lbAprovacao->text(), "CANCELADO 06/05/2026   CANCELADO POR 6 DORA   MOTIVO PRECO ALTO");

    f.LocalizarRegistro(livre.registro);
    // Unlike the approved order, this one reaches the confirmation question, so a Yes is queued
    // before the click and the row is then gone.
    boxes_->reply(MessageButton::Yes);
    f.TBtnExcluir->click();
    EXPECT_EQ(scalar(QString("select count(*) from PEDIDOVENDAS where PV_REGISTRO = %1").arg(livre.registro))
                  .toInt(),
              0);
}

// The type stays OR throughout while the level moves: 5 when the quote is started and first saved,
// 4 after it has been edited and saved again.
TEST_F(OrderFormTest, AQuoteStartsAtTheFirstQuoteLevelAndEditingMovesItToTheFirstOrderLevel)
{
    auto& f = abrir<TfmOrcamentoVendas>();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Orçamento de Vendas"));
    f.TBtnIncluir->click();
    EXPECT_EQ(integerOf(f.pedido().header, "NV_REGISTRO"), 5);
    EXPECT_FALSE(f.TBtnImportar->isEnabled()) << "quotes never import";
    EXPECT_FALSE(f.PaCoPadrao->isTabVisible(3)) << "Comerciais waits for a stored quote";
    typeInto(f.edtCliente, "12");
    leaveEdit(f.edtCliente);
    typeInto(f.edtOperacao, "5");
    leaveEdit(f.edtOperacao);
    // The quote gets its payment terms as free text, with no payment code typed behind it.
    f.DBEdDescricaoFormaPagto->setText("A VISTA");
    itemDriver("000100", "99");  // far above the stock: quotes are not checked
    f.btnIncluirItens->click();
    f.BitBtnGravar->click();
    EXPECT_EQ(boxes_->count(), 0) << textos().join("|").toStdString();
    EXPECT_EQ(scalar("select PV_TIPO || NV_REGISTRO from PEDIDOVENDAS").toString(), "OR5");
    // Nothing is changed between Editar and Gravar, so the move from level 5 to 4 comes from the
    // editing itself and not from a changed field.
    f.TBtnEditar->click();
    f.BitBtnGravar->click();
    EXPECT_EQ(scalar("select PV_TIPO || NV_REGISTRO from PEDIDOVENDAS").toString(), "OR4");
    EXPECT_TRUE(f.PaCoPadrao->isTabVisible(3));
}

// The same quantity of 5 is tried twice with one driver. The first time it is refused; after the
// company setting changes it is warned about and accepted. The first test enters 2 of this product
// without a message.
TEST_F(OrderFormTest, AnOrderAboveTheStockIsRefusedUnlessTheCompanyAllowsIt)
{
    auto& f = novoPedido();
    itemDriver("000100", "5");
    f.btnIncluirItens->click();
    EXPECT_EQ(boxes_->last().text, "Produto com saldo insuficiente em estoque!!!");
    EXPECT_TRUE(f.pedido().produtos.isEmpty());
    // The setting is changed while the order form is open and takes effect on the next item, so it
    // need not be set before the form is built.
    configuracaoEmpresa().codigos.insert("CO_PRODUTO_NEGATIVO_PEDIDO", "S");
    boxes_->clear();
    f.btnIncluirItens->click();
    EXPECT_EQ(boxes_->last().text, "Produto com saldo insuficiente em estoque!!!");
    EXPECT_EQ(f.pedido().produtos.size(), 1) << "warned, and accepted";
}

// The new order takes the source's header and items but keeps its own identity: its key stays, and
// the source's message and approval are not carried over.
TEST_F(OrderFormTest, ImportingCopiesAnOrderIntoTheNewOne)
{
    SalesOrder fonte = pedido(1);
    fonte.header.insert("PV_COMPRADOR", "PEDRO");
    fonte.header.insert("DESCRICAO_FORMAPAGTO", "A VISTA");
    fonte.observacao = QStringList{"NAO VEM"};
    {
        // The unit of work is committed and closed in its own block, so the source order is in the
        // database before it is approved and the form reads it.
        db::UnitOfWork work;
        OrderSaveContext c;
        c.empresa = "0001";
        gravarPedido(work, fonte, c);
        work.commit();
    }
    aprovar(fonte.key(), 22, QDate(2026, 12, 2));
    auto& f = abrir<TfmPedidoVendas>();
    f.TBtnIncluir->click();
    // The key exists as soon as the insertion begins. It must survive the import, and the final
    // query finds the saved row by it.
    const int novo = f.pedido().key();
    f.pesquisaImportacao = [&] { return QString::number(fonte.key()); };
    f.TBtnImportar->click();
    EXPECT_EQ(boxes_->last().text, "Pedido importado com sucesso.");
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_EQ(f.pedido().key(), novo);
    EXPECT_EQ(f.edtComprador->text(), "PEDRO");
    EXPECT_EQ(f.dbgProduto->rowCount(), 1);
    EXPECT_TRUE(f.mmMsgNoPedido->toPlainText().isEmpty());
    EXPECT_EQ(integerOf(f.pedido().header, "NV_REGISTRO"), 4);
    typeInto(f.edtOperacao, "5");
    leaveEdit(f.edtOperacao);
    boxes_->clear();
    f.BitBtnGravar->click();
    EXPECT_EQ(boxes_->count(), 0) << textos().join("|").toStdString();
    // An approval left null is turned into "-", so "-4" means not approved and at level 4,
    // although the source had been approved before the import.
    EXPECT_EQ(
        coluna("select coalesce(VE_APROVADO, '-') || NV_REGISTRO from PEDIDOVENDAS where PV_REGISTRO = " +
               QString::number(novo)),
        (QStringList{"-4"}));
}

TEST_F(OrderFormTest, TheClientsDefaultsFillOnlyANewDocumentAndOnlyWhereBlank)
{
    // There is no WHERE, so every client row gets these defaults. The values are registry keys:
    // carrier 61 is shown as code 8 and payment form 51 as 00030.
    exec("UPDATE CLIENTES SET TR_REGISTRO = 61, VE_REGISTRO = 22, FO_REGISTRO = 51, CF_REGISTRO = 31");
    auto& f = abrir<TfmPedidoVendas>();
    f.TBtnIncluir->click();
    // The seller is typed before the client on purpose. The client proposes seller key 22, and
    // that proposal must not replace a field already filled.
    typeInto(f.edtVendedor[0], "5");
    leaveEdit(f.edtVendedor[0]);
    typeInto(f.edtCliente, "12");
    leaveEdit(f.edtCliente);
    EXPECT_EQ(f.edtTransportadora->text(), "8");
    EXPECT_EQ(f.lbTransportadora->text(), "RAPIDO");
    EXPECT_EQ(f.edtVendedor[0]->text(), "5") << "a typed seller stays";
    EXPECT_EQ(f.edtFormaPagto->text(), "00030");
    EXPECT_EQ(f.edtEndCobranca->text(), "000001");
    EXPECT_EQ(f.edtEF_ENDERECO->text(), "RUA A");
    typeInto(f.edtOperacao, "5");
    leaveEdit(f.edtOperacao);
    itemDriver("000100", "1");
    f.btnIncluirItens->click();
    f.BitBtnGravar->click();
    ASSERT_EQ(boxes_->count(), 0) << textos().join("|").toStdString();
    EXPECT_EQ(scalar("select TR_CODIGO || '/' || CF_REGISTRO || '/' || PV_EF_ENDERECO from PEDIDOVENDAS")
                  .toString(),
              "8/31/RUA A");

    // Editing: the client typed again proposes nothing.
    f.TBtnEditar->click();
    // The carrier is emptied first, so blankness alone would let the client's default in. It stays
    // empty because the document is being edited and is not new.
    typeInto(f.edtTransportadora, "");
    leaveEdit(f.edtTransportadora);
    typeInto(f.edtCliente, "12");
    leaveEdit(f.edtCliente);
    EXPECT_TRUE(f.edtTransportadora->text().isEmpty());
}

// Covers the rental page: contract number, daily rates, technician list, the quantity proposed for
// services and how dates and times are stored.
TEST_F(OrderFormTest, RentalDataDailyRatesContractsAndTechnicians)
{
    // Set before the form is built; with it the inner rental tab is visible.
    configuracaoEmpresa().empresa.insert("EM_LOC_EQUIPTO", "S");
    // Another company's contract counts for the next number; both technicians are offered.
    SalesOrder outraEmpresa = pedido(1);
    outraEmpresa.header.insert("PV_LOC_NUMCONTRATO", "0099");
    outraEmpresa.header.insert("PV_LOC_TECNICOM", "JOAO SILVA");
    gravar(outraEmpresa, "0002");
    SalesOrder daEmpresa = pedido(1);
    daEmpresa.header.insert("PV_LOC_TECNICOM", "JOSE");
    gravar(daEmpresa);
    auto& f = novoPedido();
    EXPECT_TRUE(f.pgcInterno->isTabVisible(1));
    // The highest contract is 0099, saved under company 0002, so the next is 99 + 1 = 100, written
    // without leading zeros.
    EXPECT_EQ(f.edtNumContrato->text(), "100");
    EXPECT_EQ(f.edtQtdeDiarias->text(), "1");
    f.edtDataInicioLocacao->setText("10/03/2026");
    f.edtDataTerminoLocacao->setText("11/03/2026");
    // setText does not emit editingFinished, so the signal is sent by hand to trigger the count.
    // Both ends count: 10/03 to 11/03 is 2 daily rates.
    emit f.edtDataTerminoLocacao->editingFinished();
    EXPECT_EQ(f.edtQtdeDiarias->text(), "2");
    f.medtHoraInicioLocacao->setText("08:30");
    f.pgcInterno->setCurrentIndex(1);
    kv::test::takeShot(f, "TfmPedidoVendas-locacao");

    f.edtMontagem->setText("JO");
    // textEdited is emitted by hand because setText does not send it. "JO" matches JOAO SILVA and
    // JOSE, so the list opens with 2 rows and row 1 is JOSE.
    emit f.edtMontagem->textEdited("JO");
    EXPECT_TRUE(f.pnlListaTecnico->isVisibleTo(&f));
    EXPECT_EQ(f.GrdTecnico->count(), 2);
    f.GrdTecnico->setCurrentRow(1);
    f.GrdTecnicoDblClick();
    EXPECT_EQ(f.edtMontagem->text(), "JOSE");
    EXPECT_FALSE(f.pnlListaTecnico->isVisibleTo(&f));
    // A text that matches no technician closes the list instead of showing it empty.
    f.edtMontagem->setText("XYZ");
    emit f.edtMontagem->textEdited("XYZ");
    EXPECT_FALSE(f.pnlListaTecnico->isVisibleTo(&f));
    f.edtMontagem->setText("JOSE");

    // A service item of a rental order starts with the count of daily rates.
    ModalRunner::setDriver([](QDialog& d) {
        // Switching the kind to service is what brings in the quantity, 2,00 from the two daily
        // rates. The dialog is then rejected, so this probe adds no item to the order.
        auto& item = static_cast<TfmCadItensPedidoVenda&>(d);
        item.DBTipo->setCurrentIndex(1);
        EXPECT_EQ(item.rxQtde->text(), "2,00");
        return int(QDialog::Rejected);
    });
    f.btnIncluirItens->click();
    itemDriver("000100", "1");
    f.btnIncluirItens->click();
    f.BitBtnGravar->click();
    ASSERT_EQ(boxes_->count(), 0) << textos().join("|").toStdString();
    // The start has a date and a time and is stored as 2026-03-10 08:30. The end has a date but no
    // time was entered, so its column is null and reads "-".
    EXPECT_EQ(
        scalar("select PV_LOC_NUMCONTRATO || '/' || PV_QTDE_DIARIAS || '/' || PV_LOC_TECNICOM || '/' || "
               "coalesce(cast(PV_DTHR_INICIO as varchar(30)), '-') || '/' || "
               "coalesce(cast(PV_DTHR_TERMINO as varchar(30)), '-') from PEDIDOVENDAS where PV_REGISTRO = " +
               QString::number(f.pedido().key()))
            .toString(),
        "100/2/JOSE/2026-03-10 08:30:00.0000/-")
        << "a date without its time is not stored";
    EXPECT_EQ(f.medtHoraTerminoLocacao->text(), "00:00");
}

// Covers both limits of the message boxes: the number of lines and the length of the last line.
TEST_F(OrderFormTest, TheFourLineMessagesStopAtTheirFourthLine)
{
    auto& f = novoPedido();
    f.PaCoPadrao->setCurrentWidget(f.TaShComerciais);
    f.Memo1->setFocus();
    f.Memo1->setPlainText("um\ndois\ntres\nquatro");
    f.Memo1->moveCursor(QTextCursor::End);
    kv::test::pressKey(f.Memo1, Qt::Key_Return);
    // Three line breaks make four lines. Return on the fourth adds nothing and moves on to the
    // next page instead.
    EXPECT_EQ(f.Memo1->toPlainText().count('\n'), 3) << "no fifth line";
    EXPECT_EQ(f.PaCoPadrao->currentWidget(), f.TaShFinanceiro);
    // The fourth line already holds 70 characters, so the typed "yz" is dropped. section from
    // index 3 picks out that line for the comparison.
    f.mmMsgNaNota->setPlainText("a\nb\nc\n" + QString(70, 'x'));
    f.mmMsgNaNota->moveCursor(QTextCursor::End);
    kv::test::typeKeys(f.mmMsgNaNota, "yz");
    EXPECT_EQ(f.mmMsgNaNota->toPlainText().section('\n', 3), QString(70, 'x'));
    // A key typed on the first line is still accepted while the fourth is full, so the length
    // limit applies to the fourth line and not to the whole text.
    f.mmMsgNaNota->moveCursor(QTextCursor::Start);
    kv::test::typeKeys(f.mmMsgNaNota, "w");
    EXPECT_TRUE(f.mmMsgNaNota->toPlainText().startsWith("wa")) << "the first lines are plain";
}

// The stored number 10003 is shown as 10003 - 10000 = 3. The order has no products, so the item
// opened for change is the service.
TEST_F(OrderFormTest, AServiceItemShowsItsNumberLessTenThousand)
{
    SalesOrder o = pedido(0);
    o.servicos << servico(10003, 1, "80");
    int k = 0;
    {
        db::UnitOfWork work;
        OrderSaveContext c;
        c.empresa = "0001";
        o.header.insert("DESCRICAO_FORMAPAGTO", "X");
        k = gravarPedido(work, o, c).registro;
        work.commit();
    }
    auto& f = abrir<TfmPedidoVendas>();
    f.LocalizarRegistro(k);
    f.TBtnEditar->click();
    // The values are copied out of the item form while it is open and checked after the click has
    // returned.
    QString numero;
    bool tipoTravado = false;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& item = static_cast<TfmCadItensPedidoVenda&>(d);
        numero = item.lbNumero->text();
        // The kind is locked on an existing item, whereas a new one lets it be chosen.
        tipoTravado = !item.DBTipo->isEnabled();
        EXPECT_FALSE(item.gbProgramacao->isVisibleTo(&item)) << "a service has no schedule";
        return int(QDialog::Rejected);
    });
    f.btnAlteraItem->click();
    EXPECT_EQ(numero, "3");
    EXPECT_TRUE(tipoTravado);
}

// The portfolio shows one order in the base form, with "&Localizar" kept off.
TEST_F(OrderFormTest, ThePortfolioOpensTheBaseFormOnOneOrder)
{
    SalesOrder o = pedido(1);
    const OrderSaveResult salvo = gravar(o);
    installSalesForms();
    // Both concrete forms must be findable by class name after installation; the base form used
    // below is looked up separately.
    for (const char* nome : {"TfmPedidoVendas", "TfmOrcamentoVendas"})
        EXPECT_TRUE(ui::RegisterForms::contains(nome)) << nome;
    concederAoUsuario7(QStringLiteral("fmPedidoVendas"));
    const ui::RegisterForms::Entry* entry = ui::RegisterForms::find("TfmCadPedidoVendas");
    ASSERT_TRUE(entry && entry->entryPoint);
    // create hands over a raw pointer that this unique_ptr now owns, so delete-on-close is
    // switched off here as it is in abrir.
    std::unique_ptr<QWidget> w(entry->create({}));
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    auto& f = static_cast<TfmCadPedidoVendas&>(*w);
    users::Rights r;
    r.Localizar = r.Incluir = true;
    f.setDireitos(r);
    // The request travels in a std::any, so it must hold exactly an OrderFormRequest: the order's
    // key and the flag that marks it as opened from the portfolio.
    entry->entryPoint->start(f, std::any(OrderFormRequest{salvo.registro, true}));
    EXPECT_EQ(f.DBEdPV_NUMERO->text(), QString::number(salvo.numero));
    EXPECT_EQ(f.lbCliente->text(), "ACME LTDA");
    EXPECT_TRUE(f.AbertoPelaCarteira);
    // The Localizar right was granted above, so the disabled button comes from the way the form
    // was opened and not from missing rights. Incluir, also granted, stays enabled.
    EXPECT_FALSE(f.TBtnLocalizar->isEnabled());
    EXPECT_TRUE(f.TBtnIncluir->isEnabled());
    EXPECT_TRUE(f.TipoDocumento.isEmpty());
}

// A stored order of one product and one service, opened in the order form.
TEST_F(OrderFormTest, TheItemGridsMenuActsOnTheGridItWasOpenedOnAndCodesShowTheirCheckPair)
{
    // With this setting the codes are shown through the mask. Without it the first test finds the
    // plain "000200" in the same column.
    configuracaoEmpresa().codigos.insert("CO_COMPRASPRODUTO", "1");
    SalesOrder o = pedido(1);
    o.produtos[0].insert("IT_PRODUTO", "12345678");
    o.servicos << servico(10001, 1, "80");
    int k = 0;
    {
        db::UnitOfWork work;
        OrderSaveContext c;
        c.empresa = "0001";
        o.header.insert("DESCRICAO_FORMAPAGTO", "X");
        k = gravarPedido(work, o, c).registro;
        work.commit();
    }
    auto& f = abrir<TfmPedidoVendas>();
    f.LocalizarRegistro(k);
    f.PaCoPadrao->setCurrentWidget(f.TaShItens);
    EXPECT_EQ(f.dbgProduto->item(0, 0)->text(), "123456-78") << "\"999999\\-99;0; \" over the stored code";
    EXPECT_EQ(f.dbgServico->item(0, 0)->text(), "000200-  ") << "a short code leaves the mask's blanks";

    ui::TableColumnMenu* menu = f.PopupMenu1;
    ASSERT_NE(menu, nullptr);
    QStringList textos;
    for (QAction* a : menu->menu()->actions())
        textos << a->text();
    // The order matters as well as the texts, because the actions are triggered by index below: 0
    // removes, 1 configures, 2 restores.
    EXPECT_EQ(textos, QStringList({"Remover", "Configurar", "Restaurar", "Ver Log"}));

    // A right click on the service grid's third column, then "Remover": that
    // column of that grid only.
    f.show();
    QWidget* vp = f.dbgServico->viewport();
    // A point 3 pixels inside column 2. The event goes to the viewport, whose coordinates
    // columnViewportPosition uses.
    const QPoint p(f.dbgServico->columnViewportPosition(2) + 3, 5);
    QContextMenuEvent clique(QContextMenuEvent::Mouse, p, vp->mapToGlobal(p));
    QApplication::sendEvent(vp, &clique);
    EXPECT_TRUE(menu->menu()->isVisible());
    // The menu is hidden before its action is triggered, so it must remember the grid and column
    // of the click after it has closed.
    menu->menu()->hide();
    EXPECT_EQ(menu->alvo(), f.dbgServico);
    menu->menu()->actions().at(0)->trigger();
    EXPECT_TRUE(f.dbgServico->isColumnHidden(2));
    EXPECT_FALSE(f.dbgProduto->isColumnHidden(2));
    kv::test::takeShot(f, "TfmPedidoVendas-itens-menu");

    // "Configurar" on the product grid: the titles in column order, the
    // unchecked one hidden, the moved one in its new place.
    menu->apontar(f.dbgProduto, 1);
    QStringList titulos;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& c = static_cast<ui::TfConfItens&>(d);
        for (int i = 0; i < c.itemList()->count(); ++i)
            titulos << c.itemList()->item(i)->text();
        // The check mark is cleared before the move, while row 1 still is column 1. After the last
        // row goes to the top, every row below it shifts down by one.
        c.itemList()->item(1)->setCheckState(Qt::Unchecked);
        c.itemList()->insertItem(0, c.itemList()->takeItem(10));  // "Valor Total" first
        return int(QDialog::Accepted);
    });
    menu->menu()->actions().at(1)->trigger();
    ASSERT_EQ(titulos.size(), 11);
    EXPECT_EQ(titulos.first(), QString::fromUtf8("Código"));
    EXPECT_TRUE(f.dbgProduto->isColumnHidden(1));
    // logicalIndex(0) tells which column stands first on screen. It is 10, the last of the 11 as
    // built, and returns to 0 after the restore.
    EXPECT_EQ(f.dbgProduto->horizontalHeader()->logicalIndex(0), 10);
    // "Restaurar" puts back the columns as built.
    menu->menu()->actions().at(2)->trigger();
    EXPECT_FALSE(f.dbgProduto->isColumnHidden(1));
    EXPECT_EQ(f.dbgProduto->horizontalHeader()->logicalIndex(0), 0);
    EXPECT_TRUE(f.dbgServico->isColumnHidden(2)) << "the other grid keeps its own layout";
}

TEST_F(OrderFormTest, TheItemFormClosesOnlyBySavingOrCancellingAndKeepsTheIcmsChoice)
{
    auto& f = novoPedido();
    f.PaCoPadrao->setCurrentWidget(f.TaShItens);
    const QString recusa = QString::fromUtf8("Para sair, salve ou cancele a operação");
    QStringList depoisDeCadaTentativa;
    // Starts at -1, which is no page, so the check below cannot pass unless the driver really ran.
    int paginaAposSair = -1;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& item = static_cast<TfmCadItensPedidoVenda&>(d);
        // Shown here by the driver, so that isVisible tells after each attempt whether the form
        // has closed.
        item.show();
        kv::test::pressKey(&item, Qt::Key_Escape);
        // Records the state and the message of this attempt as one string. The boxes are cleared
        // after each, so a text cannot be left over from the attempt before.
        depoisDeCadaTentativa << (item.isVisible() ? "aberto" : "fechado") + QString("/") +
                                     boxes_->last().text;
        boxes_->clear();
        item.close();
        depoisDeCadaTentativa << (item.isVisible() ? "aberto" : "fechado") + QString("/") +
                                     boxes_->last().text;
        boxes_->clear();
        item.BtnSair->click();
        // The page is read while the item form is still open, since the button turns the order's
        // page without closing the dialog. Index 2 is the third page.
        paginaAposSair = f.PaCoPadrao->currentIndex();
        depoisDeCadaTentativa << (item.isVisible() ? "aberto" : "fechado") + QString("/") +
                                     boxes_->last().text;
        boxes_->clear();
        item.BtnCancelar->click();
        // Cancelling should close the form silently, so the number of boxes is recorded here in
        // place of a text: "fechado/0".
        depoisDeCadaTentativa << (item.isVisible() ? "aberto" : "fechado") + QString("/") +
                                     QString::number(boxes_->count());
        return item.result();
    });
    f.btnIncluirItens->click();
    EXPECT_EQ(depoisDeCadaTentativa,
              QStringList({"aberto/" + recusa, "aberto/" + recusa, "aberto/" + recusa, "fechado/0"}));
    EXPECT_EQ(paginaAposSair, 2) << "\"&Sair\" turns the order to its third page";
    EXPECT_TRUE(f.pedido().produtos.isEmpty());

    // A saved item writes the ICMS-kind choice under the company's key.
    ModalRunner::setDriver([&](QDialog& d) {
        auto& item = static_cast<TfmCadItensPedidoVenda&>(d);
        typeInto(item.dbeCodProduto, "000100");
        leaveEdit(item.dbeCodProduto);
        typeInto(item.rxQtde, "1");
        leaveEdit(item.rxQtde);
        // The second entry is chosen, and its index, 1, is the value expected in the INI file.
        item.dbcbTipoIcms->setCurrentIndex(1);
        item.BtnGravar->click();
        return item.result();
    });
    f.btnIncluirItens->click();
    EXPECT_EQ(f.pedido().produtos.size(), 1);
    EXPECT_EQ(LerIni("TfmCadItensPedidoVenda", "dbcbTipoIcms0001", "<none>", "KVMARLO.INI"), "1");
}

}  // namespace
}  // namespace kv::sales
