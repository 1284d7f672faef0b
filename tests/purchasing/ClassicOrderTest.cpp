/*
 * Drives the classic purchase order from its totals and checks through saving, editing, deleting,
 * printing and importing a requisition, against database rows that the fixtures insert. The first
 * fixture builds an order and an instalment plan in memory and calls the order functions directly,
 * then reads the tables back as lines of text. The second puts the form on top, with a hook
 * answering the instalment dialog and recorded message boxes standing for what the user sees.
 * Hooks, the modal driver and the company configuration outlive a single call, so tests set them
 * before the step they affect and put most of them back afterwards.
 */
#include "PurchasingFixture.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "purchasing/OrdemCompraClassica.h"
#include "purchasing/ImpressaoOrdemClassica.h"
#include "purchasing/forms/TfrmCadOrdemCompra.h"
#include "purchasing/forms/TfrmOrdemCPrint.h"
#include "support/LoggedUserSession.h"
#include "support/PdfText.h"
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "support/FormDriving.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/EntradaCompras.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFPesqGruProd.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace kv::purchasing {
namespace {

using finance::receivables::InstalmentPlan;

// Company 0001 integrating purchases with the payables, the purchase
// operation 21 (integrating; type 5, cost centre 6, account 7, expense 8)
// and 22 (not integrating).
class ClassicOrderTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        // The base goes first: the rows below belong to company 0001 and are written through its
        // database helpers.
        PurchasingFixture::SetUp();
        // With "1" an integrating operation writes titles; the edit test switches to "3" and
        // expects none.
        configuracaoEmpresa().codigos.insert("CO_COMPRASFIN", "1");
        exec("INSERT INTO OPCOMPRA (OR_REGISTRO, CECODEMP, OR_CODIGO, OR_DESCRICAO, DE_REGISTRO, OR_INTEGRA, "
             "DS_REGISTRO, TP_REGISTRO, CT_REGISTRO) VALUES (21, '0001', 1, 'COMPRA', 6, 'S', 8, 5, 7)");
        exec("INSERT INTO OPCOMPRA (OR_REGISTRO, CECODEMP, OR_CODIGO, OR_DESCRICAO, OR_INTEGRA) "
             "VALUES (22, '0001', 2, 'SEM FINANCEIRO', 'N')");
        // The codes 1 and 2 come back in the title items as the IT_RECEITA "001002", three digits
        // each.
        exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (8, '0001', 1, 2, "
             "'MATERIAL')");
    }
    // An unsaved order that passes the save checks: operation 21, supplier 31 and one item of
    // quantity 1 at the given price. Tests spoil or extend it from there.
    static OrdemCompraClassica ordem(const char* valor = "1000.00")
    {
        OrdemCompraClassica o;
        o.OC_DTACOMPRA = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
        o.OC_DTAPREVISAO = o.OC_DTACOMPRA;
        o.CFCODIGO = 31;
        o.FO_REGISTRO = 51;
        o.OR_REGISTRO = 21;
        o.CO_REGISTRO = 41;
        o.OC_VENDEDOR = "CARLOS";
        ItemOrdemClassica i;
        i.IT_CODIGO = 1;
        i.IT_PRODUTO = "000100";
        i.PR_REGISTRO = 91;
        i.IT_QUANTIDADE = Decimal(1);
        i.IT_VLRUNITARIO = Decimal::fromString(valor);
        Decimal anterior;
        // Steps 1 and 3 bring the item into the order's totals. They run before the push_back,
        // which copies the item, so anything they write into it goes along.
        CalcularTotais(o, 1, &i, anterior);
        CalcularTotais(o, 3, &i, anterior);
        o.itens.push_back(i);
        return o;
    }
    // Three instalments of the total, as the dialog hands them back.
    static InstalmentPlan tresParcelas(const Decimal& total)
    {
        InstalmentPlan p(QStringLiteral("F"));
        // The first two parts are cut to cents and the last takes the remainder, so the sum is
        // exact: 1000.00 gives 333.33, 333.33 and 333.34.
        const Decimal terco = total.divided(Decimal(3), 2);
        for (int n = 1; n <= 3; ++n) {
            finance::receivables::Parcela parcela;
            parcela.TI_PARCELA = n;
            // Due dates fall 30, 60 and 90 days after 5 March 2024: 4 April, 4 May and 3 June.
            parcela.TI_DTAVENCIMENTO = QDate(2024, 3, 5).addDays(30 * n);
            parcela.TI_VLRTITULO = n < 3 ? terco : total - terco - terco;
            p.parcelas << parcela;
        }
        return p;
    }
    // One text per title in instalment order, columns parted by a blank. The inner cast fixes two
    // decimals, so amounts compare as text.
    QStringList titulos()
    {
        return linhas("SELECT TI_PARCELA, TI_PARCELATOTAL, CAST(CAST(TI_VLRTITULO AS NUMERIC(18,2)) AS VARCHAR(20)), "
                      "OC_REGISTRO, NF_REGISTRO, TP_REGISTRO, DE_REGISTRO, CT_REGISTRO, TI_BAIXADO FROM FORTITULOS "
                      "ORDER BY TI_PARCELA");
    }
};

TEST_F(ClassicOrderTest, TotalsFollowItemsAndDiscountWithoutTheFreight)
{
    OrdemCompraClassica o;
    o.OC_VLRFRETE = Decimal(35);
    ItemOrdemClassica a;
    a.IT_QUANTIDADE = Decimal(2);
    a.IT_VLRUNITARIO = Decimal(100);
    Decimal anterior;
    // 2 x 100.00 gives 200.00, less 10% is 180.00; with the freight of 35 counted it would be
    // 215.00.
    CalcularTotais(o, 1, &a, anterior);
    CalcularTotais(o, 3, &a, anterior);
    o.OC_ALQDESCONTO = Decimal(10);
    // Step 5 applies the discount to the whole order and takes no item.
    CalcularTotais(o, 5, nullptr, anterior);
    EXPECT_EQ(o.OC_VLRSUBTOTAL, Decimal::fromString("200.00"));
    EXPECT_EQ(o.OC_VLRDESCONTO, Decimal::fromString("20.00"));
    EXPECT_EQ(o.OC_VLRTOTAL, Decimal::fromString("180.00")) << "the freight is not part of the total";

    // An item changed from 50.00 to 80.00 raises the sub-total by 30.00.
    OrdemCompraClassica m;
    ItemOrdemClassica b;
    b.IT_QUANTIDADE = Decimal(1);
    b.IT_VLRUNITARIO = Decimal(50);
    CalcularTotais(m, 1, &b, anterior);
    CalcularTotais(m, 3, &b, anterior);
    // Step 2 before the change and step 3 after it work as a pair through anterior, which carries
    // the item's old amount. The subtotal goes 50 - 50 + 80 = 80; without the pair it would reach
    // 130.
    CalcularTotais(m, 2, &b, anterior);
    b.IT_VLRUNITARIO = Decimal(80);
    CalcularTotais(m, 3, &b, anterior);
    EXPECT_EQ(m.OC_VLRSUBTOTAL, Decimal(80));
    // Step 4 takes the item out again, leaving a subtotal of zero.
    CalcularTotais(m, 4, &b, anterior);
    EXPECT_EQ(m.OC_VLRSUBTOTAL, Decimal());
    // A third of 100.00 stays unrounded.
    m.OC_VLRSUBTOTAL = Decimal(100);
    // 33.3333% of 100 is 33.3333; rounding to cents would give 33.33 and fail here.
    m.OC_ALQDESCONTO = Decimal::fromString("33.3333");
    CalcularTotais(m, 5, nullptr, anterior);
    EXPECT_EQ(m.OC_VLRDESCONTO, Decimal::fromString("33.3333"));
}

// Each case but the last breaks two neighbouring checks at once, so the message shows which one
// comes first. With no items and no operation, for example, the complaint must be about the items.
TEST_F(ClassicOrderTest, TheSaveChecksInTheirOrder)
{
    OrdemCompraClassica o = ordem();
    EXPECT_FALSE(ValidarOrdemClassica(o));
    const struct {
        std::function<void(OrdemCompraClassica&)> mudar;
        const char* mensagem;
    } casos[] = {
        {[](OrdemCompraClassica& x) { x.itens.clear(); x.OR_REGISTRO = 0; }, "Favor informar os itens."},
        {[](OrdemCompraClassica& x) { x.OR_REGISTRO = 0; x.CFCODIGO = 0; }, "Favor a operação de compra."},
        {[](OrdemCompraClassica& x) { x.CFCODIGO = 0; x.FO_REGISTRO = 0; }, "Favor informar o fornecedor."},
        {[](OrdemCompraClassica& x) { x.FO_REGISTRO = 0; x.itens[0].IT_VLRUNITARIO = Decimal(); },
         "Favor informar a forma de pagamento."},
        {[](OrdemCompraClassica& x) { x.itens[0].IT_VLRUNITARIO = Decimal(); }, "Existem itens com valor zero."},
    };
    for (const auto& c : casos) {
        // A fresh valid order per case keeps one case's damage out of the next.
        OrdemCompraClassica x = ordem();
        c.mudar(x);
        const auto falha = ValidarOrdemClassica(x);
        ASSERT_TRUE(falha);
        EXPECT_EQ(falha->mensagem, QString::fromUtf8(c.mensagem));
    }
}

TEST_F(ClassicOrderTest, ANewOrderWritesItsTitlesWithTheOrdersKeyAndOperation)
{
    OrdemCompraClassica o = ordem();
    // The plan is passed in as the dialog would return it; 7 is the user recorded on the order.
    const GravacaoOrdemClassica r = GravarOrdemClassica(o, tresParcelas(o.OC_VLRTOTAL), 7);
    EXPECT_GT(r.OC_REGISTRO, 0);
    EXPECT_GT(r.OC_CODIGO, 0);
    EXPECT_TRUE(r.avisos.isEmpty());
    const QString oc = QString::number(r.OC_REGISTRO);
    // Read as instalment, count, amount, order key, invoice 0, then type 5, cost centre 6 and
    // account 7 from operation 21, and N for open.
    EXPECT_EQ(titulos(), (QStringList{"1 3 333.33 " + oc + " 0 5 6 7 N", "2 3 333.33 " + oc + " 0 5 6 7 N",
                                      "3 3 333.34 " + oc + " 0 5 6 7 N"}));
    EXPECT_EQ(linhas("SELECT CECODEMP, OC_PARCFIN, US_REGISTRO FROM ORDCOMPRA"), QStringList{"0001 S 7"});
    // Saving also updates the supplier: its contact becomes the order's OC_VENDEDOR and its
    // CO_REGISTRO the order's 41.
    EXPECT_EQ(linhas("SELECT FO_CONTATO, CO_REGISTRO FROM FORNECEDORES WHERE CFCODIGO = 31"),
              QStringList{"CARLOS 41"});
    EXPECT_EQ(linhas("SELECT DISTINCT IT_RECEITA FROM FORTITITENS"), QStringList{"001002"});
    // The log is keyed by the order's OC_CODIGO, not by its OC_REGISTRO. DISTINCT folds the
    // entries into one row, so an entry under another type or code would show as a second.
    EXPECT_EQ(linhas("SELECT DISTINCT TB_TIPO, TB_CODIGO FROM TABLOG"),
              QStringList{"OC " + QString::number(r.OC_CODIGO)}) << "header and items in the audit log";
    ASSERT_EQ(TitulosDaOrdem(r.OC_REGISTRO).size(), 3);
    EXPECT_EQ(TitulosDaOrdem(r.OC_REGISTRO)[2].Parcela, "3/3");

    // Reopened, the order reads back as it was written.
    const auto aberta = AbrirOrdemClassica(r.OC_REGISTRO, "0001");
    ASSERT_TRUE(aberta);
    EXPECT_EQ(aberta->OC_VLRTOTAL, Decimal::fromString("1000.00"));
    ASSERT_EQ(aberta->itens.size(), 1u);
    EXPECT_EQ(aberta->itens[0].IT_PRODUTO, "000100");
    // The key exists, but under company 0001, so asking for it as 0002 finds nothing.
    EXPECT_FALSE(AbrirOrdemClassica(r.OC_REGISTRO, "0002"));
}

TEST_F(ClassicOrderTest, EditingReplacesOpenTitlesKeepsSettledOnesAndANonIntegratingOperationWritesNone)
{
    OrdemCompraClassica o = ordem();
    // A successful save puts the new key into o, which is why the later saves of the same object
    // edit this order instead of adding another.
    GravarOrdemClassica(o, tresParcelas(o.OC_VLRTOTAL), 7);
    // One title of each kind before the edit: 1 settled, 2 with a null flag, 3 open with N.
    exec("UPDATE FORTITULOS SET TI_BAIXADO = 'S' WHERE TI_PARCELA = 1");
    exec("UPDATE FORTITULOS SET TI_BAIXADO = NULL WHERE TI_PARCELA = 2");
    // Operation 22 does not integrate, so the edit clears titles 2 and 3 and writes none of the
    // plan it is handed.
    o.OR_REGISTRO = 22;
    GravarOrdemClassica(o, tresParcelas(o.OC_VLRTOTAL), 7);
    EXPECT_EQ(linhas("SELECT TI_PARCELA, TI_BAIXADO FROM FORTITULOS"), QStringList{"1 S"})
        << "a null settled flag counts as open";

    o.OR_REGISTRO = 21;
    // No plan is how a cancelled dialog reaches the save. The operation integrates again, yet the
    // settled title stays alone.
    GravarOrdemClassica(o, std::nullopt, 7);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM FORTITULOS"), QStringList{"1"}) << "the dialog cancelled: no titles";

    // Operation and plan would both allow titles here; the company setting by itself holds them
    // back, so the count stays 1 instead of reaching 4.
    configuracaoEmpresa().codigos.insert("CO_COMPRASFIN", "3");
    GravarOrdemClassica(o, tresParcelas(o.OC_VLRTOTAL), 7);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM FORTITULOS"), QStringList{"1"});
}

// An instalment marked to settle at once in the dialog is settled as it is
// written, on its due date to the operation's account, when the user may
// settle payables; without that right, or without an account, it is written
// open. A later edit keeps the settled title.
TEST_F(ClassicOrderTest, AMarkedInstalmentIsSettledAsItIsWrittenWhenTheUserMaySettlePayables)
{
    // The operation's title type records a bank movement when settled.
    exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
         "VALUES (5, '0001', '0005', 'BOLETO', 'S')");
    OrdemCompraClassica o = ordem();
    InstalmentPlan marcada = tresParcelas(o.OC_VLRTOTAL);
    // Index 1 is the second instalment, due 4 May 2024, which must become its settlement date.
    marcada.parcelas[1].TI_BAIXADO = "S";
    // S sorts before N in descending order, so the settled title leads the list. A missing date
    // shows as a dash and a missing amount as 0.00.
    const auto situacao = [this] {
        return linhas("SELECT TI_PARCELA, TI_BAIXADO, COALESCE(CAST(CAST(TI_DTABAIXA AS DATE) AS VARCHAR(10)), '-'), "
                      "CAST(CAST(COALESCE(TI_VLRBAIXADO, 0) AS NUMERIC(18,2)) AS VARCHAR(20)) FROM FORTITULOS "
                      "ORDER BY TI_BAIXADO DESC, TI_PARCELA");
    };
    GravarOrdemClassica(o, marcada, 7);  // user 7 holds no right on the settlement menu
    EXPECT_EQ(situacao(), (QStringList{"1 N - 0.00", "2 N - 0.00", "3 N - 0.00"}));

    {
        // The right is taken from the logged user, not from the 7 passed to the save: that
        // argument is the same as above and the outcome differs.
        kv::test::LoggedUserSession sessao(users::kSuperUsuario);
        // This edits the order saved above. Its three open titles are replaced, and this time the
        // marked one is settled.
        GravarOrdemClassica(o, marcada, 7);
        EXPECT_EQ(situacao(), (QStringList{"2 S 2024-05-04 333.33", "1 N - 0.00", "3 N - 0.00"}));
        EXPECT_EQ(linhas("SELECT CT_REGISTRO FROM FORTITULOS WHERE TI_BAIXADO = 'S'"), QStringList{"7"});
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM BANCOMOV"), QStringList{"1"}) << "the settlement's movement";

        // The new plan is written in full beside the settled title, so instalment 2 appears twice,
        // once settled and once open.
        GravarOrdemClassica(o, tresParcelas(o.OC_VLRTOTAL), 7);
        EXPECT_EQ(situacao(), (QStringList{"2 S 2024-05-04 333.33", "1 N - 0.00", "2 N - 0.00", "3 N - 0.00"}));

        exec("UPDATE OPCOMPRA SET CT_REGISTRO = NULL WHERE OR_REGISTRO = 21");
        // A second order, so its titles add to the first one's. The settled count staying at 1
        // means that none of the new ones was settled.
        OrdemCompraClassica outra = ordem();
        GravarOrdemClassica(outra, marcada, 7);
        EXPECT_EQ(linhas(QString("SELECT COUNT(*) FROM FORTITULOS WHERE TI_BAIXADO = 'S'")), QStringList{"1"})
            << "no account: written open";
    }
}

TEST_F(ClassicOrderTest, AnInvoicedOrderIsRefusedAndADeleteTakesItemsAndOpenTitles)
{
    OrdemCompraClassica o = ordem();
    // The save also stores the key in o, so the save tried below is an edit of this order.
    const int oc = GravarOrdemClassica(o, tresParcelas(o.OC_VLRTOTAL), 7).OC_REGISTRO;
    exec("UPDATE FORTITULOS SET TI_BAIXADO = 'S' WHERE TI_PARCELA = 3");
    // OC_APROVADO = 'S' is the mark of an invoiced order, and both the save and the delete look at
    // it.
    exec(QString("UPDATE ORDCOMPRA SET OC_APROVADO = 'S' WHERE OC_REGISTRO = %1").arg(oc));
    // Caught by hand, since the text shown to the user matters as well as the type.
    try {
        GravarOrdemClassica(o, std::nullopt, 7);
        FAIL() << "saved";
    } catch (const OrdemRecusada& e) {
        EXPECT_STREQ(e.what(), "Ordem de Compra já Faturada.");
    }
    EXPECT_THROW(ExcluirOrdemClassica(oc), OrdemRecusada);
    // A save without a plan would have removed the two open titles. All three remain, so the
    // refusal comes before anything is deleted.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM FORTITULOS"), QStringList{"3"});

    // A null mark counts as not invoiced, and the delete goes through.
    exec(QString("UPDATE ORDCOMPRA SET OC_APROVADO = NULL WHERE OC_REGISTRO = %1").arg(oc));
    ExcluirOrdemClassica(oc);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ORDCOMPRA"), QStringList{"0"});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ORDCITENS"), QStringList{"0"});
    EXPECT_EQ(linhas("SELECT TI_PARCELA FROM FORTITULOS"), QStringList{"3"}) << "the settled title stays";
}

TEST_F(ClassicOrderTest, AFailingWriteLeavesNoOrderItemNorTitleAndKeepsTheTypedOrder)
{
    OrdemCompraClassica o = ordem();
    // The first item is good, so the failure strikes after part of the order has been written.
    // Empty tables afterwards mean that the whole save was rolled back.
    o.itens.push_back(o.itens[0]);
    o.itens[1].IT_CODIGO = 2;
    o.itens[1].IT_PRODUTO = "12345678901234";  // longer than its column: the second item's write fails
    const OrdemCompraClassica antes = o;
    EXPECT_THROW(GravarOrdemClassica(o, tresParcelas(o.OC_VLRTOTAL), 7), db::DatabaseError);
    // The key must not be left in the caller's order: a second try would then edit a row that does
    // not exist.
    EXPECT_EQ(o.OC_REGISTRO, 0) << "the typed order stays new";
    EXPECT_EQ(o.OC_CODIGO, antes.OC_CODIGO);
    for (const char* tabela : {"ORDCOMPRA", "ORDCITENS", "FORTITULOS"})
        EXPECT_EQ(linhas(QString("SELECT COUNT(*) FROM %1").arg(tabela)), QStringList{"0"}) << tabela;
}

// The form offscreen, every right given, the instalment dialog answered by
// the test.
class ClassicOrderFormTest : public ClassicOrderTest {
protected:
    void SetUp() override
    {
        ClassicOrderTest::SetUp();
        // The number of zeros gives the decimals of a quantity: "00" shows 10 as 10,00.
        configuracaoEmpresa().casasEntrada = QStringLiteral("00");
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = r.VisualizaLog = true;
        todos_ = r;
        // The hook is shared by all forms and captures this fixture. It records each request, then
        // splits the amount asked for into three instalments.
        TfrmCadOrdemCompra::dialogoParcelas() = [this](QWidget*, const finance::receivables::InstalmentDialogRequest& p) {
            pedidos_ << p;
            finance::receivables::InstalmentDialogResult r;
            r.confirmado = confirmar_;
            r.plano = tresParcelas(p.plano.ValorDocumento);
            r.utilizarSaldo = utilizarSaldo_;
            if (utilizarSaldo_)
                r.plano.parcelas[0].FLG_UTILIZACAO = QStringLiteral("S");
            // A cancelled dialog is a result whose confirmado is false, not an empty optional.
            return std::optional<finance::receivables::InstalmentDialogResult>(r);
        };
    }
    void TearDown() override
    {
        // Cleared before the fixture goes away, since the hook holds a pointer to it and would
        // otherwise outlive it.
        TfrmCadOrdemCompra::dialogoParcelas() = {};
        ClassicOrderTest::TearDown();
    }
    // The texts of the recorded message boxes, in order. They pile up until boxes_ is cleared, so
    // tests clear before the step they watch.
    QStringList textos()
    {
        QStringList t;
        for (const MessageRequest& m : boxes_->shown())
            t << m.text;
        return t;
    }
    static void celula(TfrmCadOrdemCompra& f, int linha, int coluna, const QString& texto)
    {
        // Setting the text of a cell runs the form's own handling of a change, such as the product
        // lookup. The cell must exist, so NovoItem comes first.
        f.GridItens->item(linha, coluna)->setText(texto);
    }
    // A new order typed as the user does: operation 1, supplier 00007,
    // payment 00030, and one item of 2 x 500,00.
    void digitarOrdem(TfrmCadOrdemCompra& f)
    {
        // The edit is opened before any field is filled; outside an edit the form has no order to
        // type into.
        f.IncluirClick();
        f.EdOperacao->setText("1");
        f.EdFornecedor->setText("7");
        f.EdFormaPagto->setText("00030");
        f.NovoItem();
        // This code is accepted without a product behind it: no question is asked, and the saved
        // item has a null PR_REGISTRO.
        celula(f, 0, 0, "9999999999999");
        celula(f, 0, 1, "SERVICO AVULSO");
        celula(f, 0, 2, "2");
        celula(f, 0, 3, "500,00");
    }
    users::Rights todos_;
    // The hook reads this and utilizarSaldo_ when the dialog would open, so a test can change the
    // answer between two saves.
    bool confirmar_ = true;
    bool utilizarSaldo_ = false;
    // Every request made during the test, oldest first; its size tells how often the dialog was
    // asked for.
    QList<finance::receivables::InstalmentDialogRequest> pedidos_;
};

TEST_F(ClassicOrderFormTest, ButtonsFollowTheRightsAndAnInvoicedOrderIsNotEdited)
{
    TfrmCadOrdemCompra form;
    EXPECT_FALSE(form.TBtnIncluir->isEnabled()) << "no rights read for this user";
    form.setDireitos(todos_);
    EXPECT_TRUE(form.TBtnIncluir->isEnabled());
    EXPECT_FALSE(form.TBtnEditar->isEnabled()) << "no order shown";
    OrdemCompraClassica o = ordem();
    const int oc = GravarOrdemClassica(o, std::nullopt, 7).OC_REGISTRO;
    // Marked in the table before the form opens the order, so the form sees it as invoiced from
    // the start.
    exec(QString("UPDATE ORDCOMPRA SET OC_APROVADO = 'S' WHERE OC_REGISTRO = %1").arg(oc));
    form.AbrirOrdem(oc);
    EXPECT_EQ(form.LbFornecedor->text(), "ACO FORTE LTDA");
    EXPECT_EQ(form.EdFornecedor->text(), "00007");
    // The edit button stays enabled on an invoiced order. The refusal comes as a message on the
    // click, one for each of the two buttons.
    EXPECT_TRUE(form.TBtnEditar->isEnabled());
    form.TBtnEditar->click();
    form.TBtnExcluir->click();
    EXPECT_EQ(textos(), (QStringList{"Ordem de Compra já Faturada.", "Ordem de Compra já Faturada."}));
    EXPECT_FALSE(form.editando());
}

TEST_F(ClassicOrderFormTest, ANewOrderIsTypedTotalledAndSavedWithItsInstalments)
{
    TfrmCadOrdemCompra form;
    form.setDireitos(todos_);
    // Without an edit in progress the save does nothing and shows no message.
    form.GravarClick();
    EXPECT_TRUE(textos().isEmpty()) << "nothing to save outside an edit";
    digitarOrdem(form);
    EXPECT_EQ(form.EdSubTotal->text(), "1000,00");
    form.EdVlrFrete->setText("35,00");
    kv::test::takeShot(form, "classic_purchase_order");
    boxes_->clear();
    form.GravarClick();
    EXPECT_TRUE(textos().isEmpty()) << textos().join('|').toStdString();
    ASSERT_EQ(pedidos_.size(), 1);
    // 2 x 500,00 without the 35,00 of freight.
    EXPECT_EQ(pedidos_[0].plano.ValorDocumento, Decimal(1000)) << "the freight stays out of the total";
    EXPECT_EQ(pedidos_[0].plano.NumeroDocumento.size(), 9);
    EXPECT_EQ(linhas("SELECT COUNT(*), CAST(SUM(CAST(TI_VLRTITULO AS NUMERIC(18,2))) AS VARCHAR(20)) FROM FORTITULOS WHERE OC_REGISTRO > 0"),
              QStringList{"3 1000.00"});
    EXPECT_EQ(linhas("SELECT IT_PRODUTO, PR_REGISTRO, CAST(CAST(IT_VLRTOTAL AS NUMERIC(18,2)) AS VARCHAR(20)) "
                     "FROM ORDCITENS"),
              QStringList{"9999999999999 - 1000.00"});
    EXPECT_FALSE(form.editando()) << "after the save the form shows no order";

    EXPECT_EQ(linhas("SELECT COUNT(*) FROM FORTITULOS WHERE FLG_UTILIZACAO = 'S'"), QStringList{"0"});

    // The dialog's advance box: the instalment it marked uses the balance.
    utilizarSaldo_ = true;
    // The save closed the edit, so the same form can take another order from the beginning.
    digitarOrdem(form);
    form.GravarClick();
    EXPECT_TRUE(textos().isEmpty()) << textos().join('|').toStdString();
    // Narrows the query to the order just saved, the one with the highest key, leaving the first
    // order's titles out.
    const QString daUltima = "OC_REGISTRO = (SELECT MAX(OC_REGISTRO) FROM ORDCOMPRA)";
    EXPECT_EQ(linhas("SELECT TI_PARCELA, FLG_UTILIZACAO FROM FORTITULOS WHERE TI_BAIXADO = 'N' AND " + daUltima +
                     " ORDER BY TI_PARCELA"),
              (QStringList{"1 S", "2 N", "3 N"}));
    utilizarSaldo_ = false;
    // The title items go first: their subquery looks up the titles, and would find none once those
    // were deleted.
    exec("DELETE FROM FORTITITENS WHERE TI_REGISTRO IN (SELECT TI_REGISTRO FROM FORTITULOS WHERE " + daUltima + ")");
    exec("DELETE FROM FORTITULOS WHERE " + daUltima);

    // The dialog cancelled: the order is saved without titles.
    confirmar_ = false;
    digitarOrdem(form);
    form.GravarClick();
    // Three orders now, but the three titles are all the first order's: the second's were deleted
    // and the third has none.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ORDCOMPRA"), QStringList{"3"});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM FORTITULOS"), QStringList{"3"});
}

// The cost centre has no visible field: the operation gives a new order its
// own, and a stored order shows it in the hidden edit.
TEST_F(ClassicOrderFormTest, TheHiddenCostCentreComesFromTheOperationAndShowsWithTheOrder)
{
    // Key 6 is the cost centre named by operation 21; the form shows its code, 102, and not the
    // key.
    exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) "
         "VALUES (6, '0001', 102, 'ALMOXARIFADO')");
    TfrmCadOrdemCompra form;
    form.setDireitos(todos_);
    // The instalment dialog is answered as cancelled, since titles play no part here.
    confirmar_ = false;
    digitarOrdem(form);
    form.GravarClick();
    EXPECT_TRUE(textos().isEmpty()) << textos().join('|').toStdString();
    EXPECT_EQ(linhas("SELECT DE_REGISTRO FROM ORDCOMPRA"), QStringList{"6"});
    EXPECT_TRUE(form.EdCentroCusto->text().isEmpty()) << "no order shown after the save";
    form.AbrirOrdem(scalar("SELECT OC_REGISTRO FROM ORDCOMPRA").toInt());
    EXPECT_EQ(form.EdCentroCusto->text(), "102");
    EXPECT_EQ(form.LbCentroCusto->text(), "ALMOXARIFADO");
    // The form is not shown, so isVisible would be false for every field. isHidden is true here
    // because the field itself was hidden.
    EXPECT_TRUE(form.EdCentroCusto->isHidden());
    EXPECT_TRUE(form.LbCentroCusto->isHidden());
}

// One order is typed on the same form all the way through. Each step mends the last fault and
// meets the next check, and no step may write a row or close the edit.
TEST_F(ClassicOrderFormTest, ChecksUnknownProductsAndBadInputWriteNothing)
{
    TfrmCadOrdemCompra form;
    form.setDireitos(todos_);
    form.IncluirClick();
    form.GravarClick();
    EXPECT_EQ(textos(), QStringList{"Favor informar os itens."});

    form.NovoItem();
    boxes_->clear();
    // Even with the question answered by Yes the code is refused: a second message asks for
    // another product and the cell is emptied.
    boxes_->reply(MessageButton::Yes);
    celula(form, 0, 0, "777777");
    EXPECT_EQ(textos(), (QStringList{"Produto não Encontrado. \rDeseja Continuar ?", "Informe outro produto."}));
    EXPECT_EQ(form.GridItens->item(0, 0)->text(), "") << "the unknown code is refused";
    celula(form, 0, 0, "000100");
    EXPECT_EQ(form.GridItens->item(0, 1)->text(), "PARAFUSO");

    boxes_->clear();
    form.EdOperacao->setText("1");
    form.EdFornecedor->setText("7");
    form.EdFormaPagto->setText("00030");
    // The item has neither quantity nor price, and the quantity is complained of first.
    form.GravarClick();
    EXPECT_EQ(textos(), QStringList{"Produto sem Quantidade."});
    boxes_->clear();
    celula(form, 0, 2, "3");
    form.GravarClick();
    EXPECT_EQ(textos(), QStringList{"Existem itens com valor zero."});
    boxes_->clear();
    // Text that is not a number is reported while typing, before any save.
    celula(form, 0, 3, "abc");
    EXPECT_EQ(textos().size(), 1);
    celula(form, 0, 3, "10,00");
    // February has no 31st. The message has to name the field, as the form has more than one date.
    form.EdEmissao->setText("31/02/2024");
    boxes_->clear();
    form.GravarClick();
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].contains("Emissão")) << textos()[0].toStdString();
    form.EdEmissao->setText("05/03/2024");
    form.EdFornecedor->setText("99");
    boxes_->clear();
    form.GravarClick();
    EXPECT_EQ(textos(), QStringList{"Fornecedor inválido"});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ORDCOMPRA"), QStringList{"0"});
    EXPECT_TRUE(form.editando()) << "the typed order stays";
}

TEST_F(ClassicOrderTest, ThePrintMarksTheFreightAndFallsBackToTheCompanysAddress)
{
    // Three zeros, so 1234.5 prints as 1.234,500.
    configuracaoEmpresa().casasEntrada = QStringLiteral("000");
    exec("UPDATE EMPRESAS SET EM_ENDERECO = 'RUA DA MATRIZ', EM_FANTASIA = 'MATRIZ SP', EM_RAZAO = 'MATRIZ LTDA' "
         "WHERE CECODEMP = '0001'");
    OrdemCompraClassica o = ordem();
    o.itens[0].IT_QUANTIDADE = Decimal::fromString("1234.5");
    o.itens.push_back(o.itens[0]);
    o.itens[1].IT_CODIGO = 2;
    // The second item has no quantity, to show that a zero prints as an empty cell.
    o.itens[1].IT_QUANTIDADE = Decimal();
    o.OC_OBS1 = "ENTREGA NA PORTARIA";
    const int oc = GravarOrdemClassica(o, std::nullopt, 7).OC_REGISTRO;
    EXPECT_EQ(DataPorPartes(QDate(2024, 3, 5)), (QStringList{"05", "Março", "2024"}));

    const struct {
        const char* frete;
        bool aPagar;
    } fretes[] = {{"'A'", true}, {"'P'", false}, {"NULL", false}};
    for (const auto& f : fretes) {
        // The value is put in as an SQL literal, which lets the same statement write NULL.
        exec(QString("UPDATE ORDCOMPRA SET OC_FRETE = %1 WHERE OC_REGISTRO = %2").arg(f.frete).arg(oc));
        TfrmOrdemCPrint impressao;
        // The first and last key are the same, so one order is printed.
        impressao.PrimeiroRegistro = impressao.UltimoRegistro = oc;
        impressao.PrepararImpressao();
        ASSERT_EQ(impressao.documento().pageCount(), 1);
        // The page's rectangles are exactly the two freight boxes, and one of them is filled: the
        // first for 'A', the second for 'P' and also for a null.
        QList<bool> caixas;
        for (const ui::ReportDocument::Element& e : impressao.documento().page(0).elements)
            if (e.kind == ui::ReportDocument::Element::Kind::Rect)
                caixas << e.filled;
        EXPECT_EQ(caixas, (QList<bool>{f.aPagar, !f.aPagar})) << f.frete;
    }

    QTemporaryDir pasta;
    TfrmOrdemCPrint::destino() = [&](const ui::ReportDocument& doc, bool) { doc.savePdf(pasta.filePath("o.pdf")); };
    TfrmOrdemCPrint impressao;
    impressao.PrimeiroRegistro = impressao.UltimoRegistro = oc;
    impressao.PrepararImpressao();
    impressao.Visualizar();
    // The hook is static and holds pasta by reference, so it is emptied before the folder goes
    // away; the printer panel further down also needs it unset.
    TfrmOrdemCPrint::destino() = {};
    const QStringList paginas = kv::test::pdfPages(pasta.filePath("o.pdf"));
    ASSERT_EQ(paginas.size(), 1);
    // With KV_SHOTS set, the page is kept for a person to look at.
    if (!qEnvironmentVariable("KV_SHOTS").isEmpty())
        QFile::copy(pasta.filePath("o.pdf"), qEnvironmentVariable("KV_SHOTS") + "/classic_order_print.pdf");
    EXPECT_TRUE(paginas[0].contains("RUA DA MATRIZ")) << "no delivery address: the company's own";
    EXPECT_TRUE(paginas[0].contains("1.234,500"));
    EXPECT_TRUE(paginas[0].contains("Março"));
    EXPECT_TRUE(paginas[0].contains("ENTREGA NA PORTARIA"));
    EXPECT_FALSE(paginas[0].contains("MATRIZ LTDA")) << "the letterhead switches are off";
    // The leading blank or line start matters: without it a figure such as 10,000 would match as
    // well.
    EXPECT_FALSE(paginas[0].contains(QRegularExpression("(^|\\s)0,000"))) << "a quantity of 0 prints empty";

    // Without the test's hook the pages go through the printer panel: the
    // preview, or the run's printer, which a key pressed in the caller's
    // window stops.
    QList<bool> pelaImpressora;
    impressao.impressora->destino = [&](const ui::ReportDocument& doc, bool previa, int vias) {
        pelaImpressora << previa;
        EXPECT_EQ(vias, 1);
        EXPECT_EQ(doc.pageCount(), 1);
    };
    // Printing passes false for the preview and viewing passes true, each with one copy of one
    // page.
    impressao.Imprimir(nullptr);
    impressao.Visualizar();
    EXPECT_EQ(pelaImpressora, (QList<bool>{false, true}));
    // With no destination left, the next run goes on to the printer, which is set up here to write
    // a PDF file instead of paper.
    impressao.impressora->destino = {};
    const QString pdf = pasta.filePath("impressa.pdf");
    impressao.impressora->prepararImpressora = [pdf](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    };
    QWidget janela;
    boxes_->clear();
    impressao.Imprimir(&janela);
    const QStringList impressas = kv::test::pdfPages(pdf);
    ASSERT_EQ(impressas.size(), 1);
    EXPECT_TRUE(impressas[0].contains("ENTREGA NA PORTARIA"));
    EXPECT_TRUE(boxes_->shown().isEmpty());
    EXPECT_FALSE(impressao.impressora->isVisible()) << "the panel is never shown";
    QFile::remove(pdf);
    // Posted and not sent: the key waits in the queue and reaches the window when the print run
    // handles events, which is when a user would press it. The queue takes over the event object.
    QCoreApplication::postEvent(&janela, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    impressao.Imprimir(&janela);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Impressão Cancelada"));

    // No items: header and footer still print.
    exec(QString("DELETE FROM ORDCITENS WHERE OC_REGISTRO = %1").arg(oc));
    TfrmOrdemCPrint vazia;
    vazia.PrimeiroRegistro = vazia.UltimoRegistro = oc;
    vazia.PrepararImpressao();
    ASSERT_EQ(vazia.documento().pageCount(), 1);
    EXPECT_TRUE(vazia.documento().pageText(0).contains(QString::fromUtf8("Observações")));
}

TEST_F(ClassicOrderFormTest, TheTitleButtonListsTheOrdersTitlesAndWarnsOfADifference)
{
    TfrmCadOrdemCompra form;
    form.setDireitos(todos_);
    OrdemCompraClassica semTitulos = ordem();
    // An order saved without a plan: the button still works, and answers with a message instead of
    // a list.
    form.AbrirOrdem(GravarOrdemClassica(semTitulos, std::nullopt, 7).OC_REGISTRO);
    EXPECT_TRUE(form.BiBtTitulo->isEnabled());
    form.TituloClick();
    EXPECT_EQ(textos(), QStringList{"Não existem lançamentos no financeiro para esta Ordem de Compra."});

    OrdemCompraClassica o = ordem();
    const int oc = GravarOrdemClassica(o, tresParcelas(o.OC_VLRTOTAL), 7).OC_REGISTRO;
    form.AbrirOrdem(oc);
    ASSERT_EQ(form.GridTitulos->rowCount(), 3);
    EXPECT_EQ(form.GridTitulos->item(2, 5)->text(), "3/3");
    EXPECT_EQ(form.EdTotalParcelas->text(), "1000,00");
    // The change is made behind the form's back, so the click must read the titles again: 300.00 +
    // 333.33 + 333.34 = 966.67, against an order of 1000.00.
    exec("UPDATE FORTITULOS SET TI_VLRTITULO = 300 WHERE TI_PARCELA = 1");
    boxes_->clear();
    form.TituloClick();
    EXPECT_TRUE(textos().contains(QString::fromUtf8("O Valor Total das parcelas gravadas no Contas a Pagar \rnão "
                                                    "Confere com o valor da ordem de compra.")))
        << textos().join('|').toStdString();
    EXPECT_EQ(form.EdTotalParcelas->text(), "966,67") << "the list shown again";
}

// A requisition's items come into the order after its own, with the code
// of the purchases code column, the quantity requested, the sale unit and
// no price; the order takes the requisition and its branch.
TEST_F(ClassicOrderTest, ARequisitionsItemsAreAppendedAfterTheOrdersOwn)
{
    dadosDeRequisicao();
    // Each pair is a product key and the quantity requested.
    const int rq = requisicaoGravada({{91, 10}, {92, 2.5}});
    // Service 92 has no first access key.
    for (const auto& [tipo, codigo91, codigo92] :
         {std::tuple{"0", "000100", "000200"}, std::tuple{"2", "CHV-PARAF", ""}}) {
        // Kind "0" writes the product code and kind "2" the first access key, which leaves service
        // 92 with an empty code.
        SCOPED_TRACE(tipo);
        configuracaoEmpresa().tipoCodigoCompras = tipo;
        OrdemCompraClassica o = ordem("10.00");
        // A branch other than the requisition's, so that the change to 0001 can be seen.
        o.CECODEMP = "0002";
        // The number of the last item, taken in and given back: the order's own item is 1, the
        // imported ones become 2 and 3.
        int ultimo = 1;
        const std::optional<RequisicaoDaOrdem> r = ImportarRequisicao(o, rq, ultimo);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->CECODEMP, "0001");
        EXPECT_EQ(r->EM_RAZAO, "MATRIZ");
        EXPECT_EQ(o.CECODEMP, "0001");
        EXPECT_EQ(o.RQ_REGISTRO, rq);
        EXPECT_EQ(ultimo, 3);
        ASSERT_EQ(o.itens.size(), 3u);
        QStringList itens;
        for (const ItemOrdemClassica& i : o.itens)
            itens << QString("%1 %2 %3 %4 %5 %6")
                         .arg(i.IT_CODIGO)
                         .arg(i.IT_PRODUTO, i.IT_QUANTIDADE.toString(2), i.IT_VLRUNITARIO.toString(2), i.OC_UNIDADE)
                         .arg(i.PR_REGISTRO);
        // The order's own item has no unit, hence the two blanks before its 91.
        EXPECT_EQ(itens, (QStringList{QString("1 000100 1.00 10.00  91"), QString("2 %1 10.00 0.00 UN 91").arg(codigo91),
                                      QString("3 %1 2.50 0.00 HR 92").arg(codigo92)}));
        EXPECT_TRUE(o.OC_VLRSUBTOTAL == Decimal(10)) << "the imported items come at no price";
        // The imported items have no price yet, so the order cannot be saved until they are given
        // one.
        EXPECT_EQ(ValidarOrdemClassica(o)->mensagem, "Existem itens com valor zero.");
    }
    // Back to product codes, which the last query of this test expects.
    configuracaoEmpresa().tipoCodigoCompras = "0";

    OrdemCompraClassica antes = ordem();
    int ultimo = 1;
    // An unknown requisition gives no result and leaves order and counter alone, so ultimo is
    // still 1 for the import that follows.
    EXPECT_FALSE(ImportarRequisicao(antes, rq + 100, ultimo).has_value());
    EXPECT_EQ(antes.itens.size(), 1u);
    EXPECT_EQ(ultimo, 1);

    // Priced and saved: the order keeps the requisition.
    OrdemCompraClassica o = ordem();
    ImportarRequisicao(o, rq, ultimo);
    for (ItemOrdemClassica& i : o.itens) {
        Decimal anterior;
        // Step 2 before the new price and step 3 after it, for every item, keep the subtotal in
        // line: the own item drops from 1000 to 4 and the others rise from 0 to 4.
        CalcularTotais(o, 2, &i, anterior);
        i.IT_VLRUNITARIO = Decimal(4);
        CalcularTotais(o, 3, &i, anterior);
    }
    const int oc = GravarOrdemClassica(o, std::nullopt, 7).OC_REGISTRO;
    EXPECT_EQ(linhas(QString("SELECT RQ_REGISTRO FROM ORDCOMPRA WHERE OC_REGISTRO = %1").arg(oc)),
              QStringList{QString::number(rq)});
    EXPECT_EQ(linhas(QString("SELECT IT_CODIGO, IT_PRODUTO, OC_UNIDADE FROM ORDCITENS WHERE OC_REGISTRO = %1 "
                             "ORDER BY IT_CODIGO").arg(oc)),
              (QStringList{"1 000100 -", "2 000100 UN", "3 000200 HR"}));
}

// The requisition's F2 imports an approved requisition into the order being
// typed; F2 in the items' product column takes a product into a new item;
// a short code is written as the purchases kind writes it; Enter walks the
// item's columns and then leaves for the observations.
TEST_F(ClassicOrderFormTest, TheRequisitionAndProductSearchesFillTheItemsAndEnterWalksTheGrid)
{
    dadosDeRequisicao();
    const int rq = requisicaoGravada({{91, 10}});
    // The requisition has to be decided first, since the search offers it to the order once its
    // purchase is approved; here the full 10 requested are approved.
    LinhaDecisao l;
    l.IT_ITEM = 1;
    l.PR_REGISTRO = 91;
    l.QtdeRequisitada = l.QtdeAprovar = l.QtdeAprovada = 10;
    l.DataAprovada = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
    l.marcada = true;
    GravarDecisoes(rq, ModoDecisao::Comprar, {l}, 7);
    int listadas = -1;
    // Plays the user in each dialog that opens. The product search picks product 91; any other
    // dialog is taken to be the requisition search, where the first row is chosen after noting how
    // many were listed.
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* grupo = dynamic_cast<ui::TFPesqGruProd*>(&d)) {
            grupo->show();
            grupo->SpBtPesquisaClick();
            grupo->shown()->locate("PR_REGISTRO", 91);
            grupo->DBGrid1DblClick();
            return grupo->result();
        }
        auto& pesquisa = static_cast<ui::TfgpPesqQ&>(d);
        pesquisa.show();
        pesquisa.SpBtPesquisaClick();
        listadas = pesquisa.query()->recordCount();
        pesquisa.query()->first();
        pesquisa.DBGrid1DblClick();
        return pesquisa.result();
    });
    TfrmCadOrdemCompra form;
    form.setDireitos(todos_);
    form.show();
    // Focus needs an active window, and both the F2 keys and the hasFocus check below depend on
    // it.
    QApplication::setActiveWindow(&form);
    form.IncluirClick();
    EXPECT_EQ(form.EdEmissao->inputMask(), "99/99/9999;_");
    form.EdRequisicao->setFocus();
    kv::test::pressKey(form.EdRequisicao, Qt::Key_F2);
    EXPECT_EQ(listadas, 1) << "the requisition bought";
    const int numero = scalar(QString("SELECT RQ_NUMERO FROM REQUISICAO WHERE RQ_REGISTRO = %1").arg(rq)).toInt();
    EXPECT_EQ(form.EdRequisicao->text(), StrZero(numero, 6));
    EXPECT_EQ(form.LbEmpresa->text(), "MATRIZ");
    // The new order had no items, so the requisition's single one is the first row.
    ASSERT_EQ(form.GridItens->rowCount(), 1);
    EXPECT_EQ(form.GridItens->item(0, 2)->text(), "10,00");

    // F2 on an item with its product: a new item takes the chosen product;
    // on a blank new item, that item does.
    form.GridItens->setFocus();
    // Row 0 already holds a product and must not be overwritten, so the choice goes into an added
    // row.
    form.GridItens->setCurrentCell(0, 0);
    kv::test::pressKey(form.GridItens, Qt::Key_F2);
    ASSERT_EQ(form.GridItens->rowCount(), 2);
    EXPECT_EQ(form.ordem().itens[1].IT_CODIGO, 2);
    EXPECT_EQ(form.GridItens->item(1, 0)->text(), "000100");
    EXPECT_EQ(form.GridItens->item(1, 1)->text(), "PARAFUSO");
    // The fresh row is blank, so the product lands in it and the count stops at 3 instead of 4.
    form.NovoItem();
    kv::test::pressKey(form.GridItens, Qt::Key_F2);
    EXPECT_EQ(form.GridItens->rowCount(), 3);
    EXPECT_EQ(form.GridItens->item(2, 0)->text(), "000100");
    // A short code typed is kept as six digits, its product found.
    form.NovoItem();
    form.GridItens->item(3, 0)->setText("200");
    EXPECT_EQ(form.GridItens->item(3, 0)->text(), "000200");
    EXPECT_EQ(form.ordem().itens[3].PR_REGISTRO, 92);

    form.GridItens->setFocus();
    // Row 3 is the last of four: the first Enter moves to column 4, and the second has no further
    // item to go to.
    form.GridItens->setCurrentCell(3, 3);
    kv::test::pressKey(form.GridItens, Qt::Key_Return);
    EXPECT_EQ(form.GridItens->currentColumn(), 4);
    kv::test::pressKey(form.GridItens, Qt::Key_Return);
    EXPECT_TRUE(form.EdObs1->hasFocus()) << "after the last item, the observations";
    // From the last column of an earlier item, Enter goes on to the first column of the next.
    form.GridItens->setCurrentCell(0, 4);
    form.GridItens->setFocus();
    kv::test::pressKey(form.GridItens, Qt::Key_Return);
    EXPECT_EQ(form.GridItens->currentRow(), 1);
    EXPECT_EQ(form.GridItens->currentColumn(), 0);

    // An empty masked date is no date, not a bad one.
    form.EdPrevisao->clear();
    EXPECT_EQ(lerDataCampo(form.EdPrevisao->text(), "Previsão"), QDateTime());
    form.CancelarClick();
    QApplication::setActiveWindow(nullptr);
    // The driver writes to the local listadas, so it is removed before that variable is gone.
    ModalRunner::setDriver({});
}

// With the purchases code kind '1' the product column is typed through the
// mask of six digits, a dash and the check digits; the dash is shown only.
TEST_F(ClassicOrderFormTest, TheCheckDigitKindMasksTheProductColumn)
{
    // Shares the code 000100 with product 91 and differs by its digit 3, so finding 93 shows that
    // the digit takes part in the lookup.
    exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DIGITO, PR_DESCRICAO, PR_UNDCOMPRA, PR_TIPO) "
         "VALUES (93, '0001', '000100', '3', 'ARRUELA', 'CX', 'P')");
    TfrmCadOrdemCompra form;
    form.setDireitos(todos_);
    form.IncluirClick();
    EXPECT_EQ(form.GridItens->itemDelegateForColumn(0), nullptr) << "kind 0: no mask";
    configuracaoEmpresa().tipoCodigoCompras = "1";
    // The new kind takes effect when an order is begun, so the edit is cancelled and opened again.
    form.CancelarClick();
    form.IncluirClick();
    QAbstractItemDelegate* mascara = form.GridItens->itemDelegateForColumn(0);
    ASSERT_NE(mascara, nullptr);
    form.NovoItem();
    const QModelIndex celula = form.GridItens->model()->index(0, 0);
    // Built by hand as the grid would for typing. The pointer is declared after the form and so
    // deletes the editor before its parent goes.
    std::unique_ptr<QWidget> editor(mascara->createEditor(form.GridItens->viewport(), {}, celula));
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->inputMask(), "000000-00") << "each digit optional: one check digit completes the code";
    edit->setText("0001003");
    // Trimmed because the mask shows its unused last position as a blank.
    EXPECT_EQ(edit->displayText().trimmed(), "000100-3");
    // Hands the text to the cell as the end of typing does, which stores the code and starts the
    // lookup.
    mascara->setModelData(edit, form.GridItens->model(), celula);
    EXPECT_EQ(form.ordem().itens[0].IT_PRODUTO, "0001003") << "kept without the dash";
    EXPECT_EQ(form.ordem().itens[0].PR_REGISTRO, 93) << "the code and its check digit";
    // The dash is put back for display: six digits, then the check digit.
    EXPECT_EQ(static_cast<QStyledItemDelegate*>(mascara)->displayText("0001003", QLocale()), "000100-3");
    form.CancelarClick();
    // Put back to the kind without a mask, as this test found it.
    configuracaoEmpresa().tipoCodigoCompras = "0";
}

}  // namespace
}  // namespace kv::purchasing
