/*
 * Carries stored quotations through to purchase orders, first by direct calls and then through the
 * form. ParticipantesParaPedido reads the suppliers with the items still to order, a MelhorOferta
 * function sets marcado on the chosen items in place, MontarCarrinho collects the marked items,
 * and GerarPedidosDoCarrinho stores the orders and returns them with the errors. The cart is
 * therefore built after the marking, and a test that wants other offers reads the participants
 * again or sets marcado itself. IA_STATUS in ITENSAPROVADOS_REQ follows the run: 3 while quoted, 5
 * once ordered.
 */
#include "PurchasingFixture.h"
#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/GeracaoPedidosCotacao.h"
#include "purchasing/ImportacaoRequisicao.h"
#include "purchasing/RequisitionAnalysisReport.h"
#include "purchasing/TDmCotacao.h"
#include "purchasing/forms/TfrmGeraPedidoCot.h"
#include "purchasing/forms/TfrmObsPedido.h"
#include "support/FormDriving.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace kv::purchasing {
namespace {

Decimal Dq(const char* t)
{
    return Decimal::fromString(t);
}

// A quotation stored by its own save: suppliers 00007, 00008 and 00009 on
// products 91 (from a requisition with 10 bought) and 92.
class QuotationOrdersTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        dadosDeRequisicao();
        // A third supplier, key 33, beside 31 and 32, so that the offers can include one without
        // prices and still leave two to compare.
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA) "
             "VALUES (33, '0001', '00009', 'TERCEIRO LTDA', 'TERCEIRO')");
        configuracaoEmpresa().codigos.insert("CO_PARTCOTACAO", 5);
        rq_ = requisicaoGravada({{91, 10}});
        LinhaDecisao l;
        l.IT_ITEM = 1;
        l.PR_REGISTRO = 91;
        // The whole 10 are approved in one decision, which leaves a single approval row for cotar
        // to import.
        l.QtdeRequisitada = l.QtdeAprovar = l.QtdeAprovada = 10;
        l.DataAprovada = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
        l.marcada = true;
        GravarDecisoes(rq_, ModoDecisao::Comprar, {l}, 7);
    }
    // Prices per supplier: {reduced code, price of 91, price of 92}.
    int cotar(const std::vector<std::tuple<const char*, const char*, const char*>>& precos,
              const char* freteDoPrimeiro = "0")
    {
        TDmCotacao dm;
        dm.NovaCotacao(7);
        dm.cotacao.CO_CODIGO = "3";
        FiltroImportacao f;
        f.empresa = "0001";
        QList<ItemAprovadoImportacao> aprovados = PesquisarItensAprovados(f);
        MarcarTodos(aprovados, true);
        for (const auto& [reduzido, p91, p92] : precos) {
            const int k = dm.NovoParticipante();
            dm.DefinirFornecedor(k, reduzido);
            // The reference points into participantes and is taken anew in each round, because
            // adding a participant may move the elements.
            ParticipanteCotacao& p = dm.cotacao.participantes[size_t(k)];
            ImportarParaCotacao(aprovados, p);
            // Item 0 is the imported product 91 with its approved 10; the service on 92 follows as
            // item 2 with quantity 1, so its price is also its amount.
            p.itens[0].IT_VLRUNIT = Dq(p91);
            ItemCotacao servico;
            servico.CO_ITEM = 2;
            servico.PR_REGISTRO = 92;
            servico.PR_TIPO = "S";
            servico.IT_QTDE = Dq("1");
            servico.IT_VLRUNIT = Dq(p92);
            p.itens.push_back(servico);
        }
        // Needs at least one supplier in precos; the freight goes to the first of them.
        dm.cotacao.participantes[0].PC_VLRFRETE = Dq(freteDoPrimeiro);
        dm.Gravar();
        return dm.cotacao.CO_REGISTRO;
    }
    int rq_ = 0;
};

TEST_F(QuotationOrdersTest, TheBestOffersAreMarkedBySupplierTotalOrByItemPrice)
{
    // The discount per unit is rounded to cents: 3.333% of 10.00 is 0.3333, taken as 0.33, which
    // leaves 9.67.
    EXPECT_EQ(DescontoUnitarioPedido(Dq("10.00"), Dq("3.333")), Dq("0.33"));
    EXPECT_EQ(Dq("10.00") - DescontoUnitarioPedido(Dq("10.00"), Dq("3.333")), Dq("9.67"));

    // Totals 120, 0 and 95: the one of 95.
    const int co = cotar({{"7", "11", "10"}, {"8", "0", "0"}, {"9", "8.5", "10"}});
    std::vector<ParticipantePedido> ps = ParticipantesParaPedido(co);
    ASSERT_EQ(ps.size(), 3u);
    std::map<int, Decimal> totais;
    for (const ParticipantePedido& p : ps)
        totais[p.CFCODIGO] = p.TOTAL;
    // 10 x 11 + 1 x 10 = 120 for key 31, and 10 x 8.5 + 1 x 10 = 95 for key 33.
    EXPECT_EQ(totais[31], Dq("120"));
    EXPECT_EQ(totais[32], Dq("0"));
    EXPECT_EQ(totais[33], Dq("95"));
    // Returns an index into ps. The total of 0 is the lowest number but counts as no offer, so the
    // choice falls on 95. The call also marks that supplier's items, which is why the cart below
    // holds two lines.
    const int melhor = MelhorOfertaPorFornecedor(ps);
    ASSERT_GE(melhor, 0);
    EXPECT_EQ(ps[size_t(melhor)].CFCODIGO, 33);
    QList<LinhaCarrinho> carrinho = MontarCarrinho(ps);
    EXPECT_EQ(carrinho.size(), 2);

    // By item: 92 at 10 is tied between 00007 and 00009, both marked.
    ps = ParticipantesParaPedido(co);
    // ps was read again just above, to start without the marks of the choice by supplier. For
    // product 91 the price 0 is passed over and 8.5 beats 11, so 00009 alone is marked.
    MelhorOfertaPorItens(ps);
    QStringList marcados;
    for (const ParticipantePedido& p : ps)
        for (const ItemParaPedido& i : p.itens)
            if (i.marcado)
                marcados << QString("%1/%2").arg(p.CFCODIGO).arg(i.PR_REGISTRO);
    marcados.sort();
    EXPECT_EQ(marcados, (QStringList{"31/92", "33/91", "33/92"}));
    carrinho = MontarCarrinho(ps);
    EXPECT_EQ(carrinho.size(), 3) << "an item without a price never goes into the cart";
}

TEST_F(QuotationOrdersTest, EachSupplierGetsOneOrderInItsOwnUnitAndTheApprovalsGoToFive)
{
    const int co = cotar({{"7", "5", "50"}, {"8", "6", "40"}}, "20");
    ASSERT_EQ(PesquisarCotacoesParaPedido({}).size(), 1);
    std::vector<ParticipantePedido> ps = ParticipantesParaPedido(co);
    MelhorOfertaPorItens(ps);  // 91 from 00007 at 5, 92 from 00008 at 40
    // and 92 by 00007 too, by hand: 00007's order then holds 50 + 50.
    for (ParticipantePedido& p : ps)
        if (p.CFCODIGO == 31)
            for (ItemParaPedido& i : p.itens)
                i.marcado = true;
    QList<LinhaCarrinho> carrinho = MontarCarrinho(ps);
    ASSERT_EQ(carrinho.size(), 3);
    // Notes made of blanks count as none. The refused call leaves no order, so the same cart is
    // used again below.
    EXPECT_TRUE(GerarPedidosDoCarrinho(carrinho, "  ", 7).pedidos.isEmpty()) << "no notes, no orders";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCOMPRA").toInt(), 0);

    exec("UPDATE CODIGOS SET CO_PEDIDO = 1");
    const ResultadoGeracaoPedidos r = GerarPedidosDoCarrinho(carrinho, "entregar pela manhã", 7);
    ASSERT_EQ(r.erros, QStringList());
    ASSERT_EQ(r.pedidos.size(), 2);
    EXPECT_EQ(r.pedidos[1], r.pedidos[0] + 1) << "consecutive numbers";
    // Supplier 31 gets 10 x 5 + 1 x 50 = 100 and supplier 32 gets 1 x 40. The freight of 20 quoted
    // by 00007 is kept in OC_VLRFRETE and is not part of the expected OC_VLRTOTAL.
    EXPECT_EQ(
        linhas("SELECT CFCODIGO, CO_COTACAO, OC_VLRFRETE, OC_VLRSUBTOTAL, OC_VLRTOTAL, OC_STATUS, OC_FRETE, "
               "OC_PARCFIN, OC_OBSERCACAO FROM ORDCOMPRA ORDER BY CFCODIGO"),
        (QStringList{QString("31 %1 20 100 100 1 A S entregar pela manhã").arg(co),
                     QString("32 %1 0 40 40 1 A S entregar pela manhã").arg(co)}));
    EXPECT_EQ(
        linhas(
            "SELECT O.CFCODIGO, I.IT_CODIGO, I.PR_REGISTRO, I.IT_QUANTIDADE, I.IT_VLRUNITARIO FROM "
            "ORDCITENS I JOIN ORDCOMPRA O ON O.OC_REGISTRO = I.OC_REGISTRO ORDER BY O.CFCODIGO, I.IT_CODIGO"),
        (QStringList{"31 1 91 10 5", "31 2 92 1 50", "32 1 92 1 40"}));
    EXPECT_EQ(
        scalar(QString("SELECT IA_STATUS FROM ITENSAPROVADOS_REQ WHERE RQ_REGISTRO = %1").arg(rq_)).toInt(),
        5);
    EXPECT_TRUE(PesquisarCotacoesParaPedido({}).isEmpty()) << "every product ordered";
}

// The requisition analysis follows an item ordered from a quotation to that
// quotation: it shows its number and the filter "Cotação" finds the item.
TEST_F(QuotationOrdersTest, TheRequisitionAnalysisShowsAndFiltersTheQuotationAnItemWasOrderedFrom)
{
    const int co = cotar({{"7", "5", "50"}});
    std::vector<ParticipantePedido> ps = ParticipantesParaPedido(co);
    MelhorOfertaPorItens(ps);
    const ResultadoGeracaoPedidos r = GerarPedidosDoCarrinho(MontarCarrinho(ps), "obs", 7);
    ASSERT_EQ(r.erros, QStringList());
    ASSERT_EQ(r.pedidos.size(), 1);
    const QString numero =
        scalar(QString("SELECT CO_NUMERO FROM COTACAO WHERE CO_REGISTRO = %1").arg(co)).toString();
    const QString pedido = scalar("SELECT OC_CODIGO FROM ORDCOMPRA").toString();
    // Runs the analysis with the quotation number as its one filter and returns a line per row:
    // product, quotation, order, amount. consulta returns the SQL and fills p with the parameters,
    // so it has to run before they are bound, and they are bound before open.
    const auto analise = [&](const QString& codigo) {
        RequisitionAnalysisFilter f;
        f.filtroData = RequisitionAnalysisFilter::Datas::Nenhum;
        f.filtroCodigo = RequisitionAnalysisFilter::Codigo::Cotacao;
        f.codigo = codigo;
        QVariantMap p;
        db::DataSet q(RequisitionAnalysisReport::consulta(f, p));
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << QString("%1 %2 %3 %4")
                       .arg(q.field("PR_REGISTRO").asString(), q.field("CO_NUMERO").asString(),
                            q.field("OC_CODIGO").asString(), q.field("IT_VLRTOTAL").asString());
        return out;
    };
    // The requisition's 10 of product 91 at 5,00 from supplier 00007: 50,00.
    EXPECT_EQ(analise(numero), QStringList{QString("91 %1 %2 50").arg(numero, pedido)});
    // The next number belongs to no quotation here; this would fail if the filter were ignored,
    // which the check above could not show.
    EXPECT_TRUE(analise(QString::number(numero.toInt() + 1)).isEmpty());
}

// A second run for a supplier that already has an order of the quotation
// takes that order up: its items continue after its own, its number stays.
TEST_F(QuotationOrdersTest, ASupplierWithAnOrderOfTheQuotationHasItTakenUp)
{
    const int co = cotar({{"7", "5", "50"}});
    std::vector<ParticipantePedido> ps = ParticipantesParaPedido(co);
    ASSERT_EQ(ps.size(), 1u);
    ASSERT_EQ(ps[0].itens.size(), 2u);
    ps[0].itens[0].marcado = true;  // 91 first
    const ResultadoGeracaoPedidos primeiro = GerarPedidosDoCarrinho(MontarCarrinho(ps), "lote 1", 7);
    ASSERT_EQ(primeiro.pedidos.size(), 1);
    ps = ParticipantesParaPedido(co);
    ASSERT_EQ(ps[0].itens.size(), 1u) << "the ordered product is no longer offered";
    ps[0].itens[0].marcado = true;
    const ResultadoGeracaoPedidos segundo = GerarPedidosDoCarrinho(MontarCarrinho(ps), "lote 2", 7);
    ASSERT_EQ(segundo.erros, QStringList());
    EXPECT_EQ(segundo.pedidos, primeiro.pedidos) << "the same order";
    // One order row after two runs: the later notes replace the first ones, and the subtotal
    // covers both, 10 x 5 + 1 x 50 = 100.
    EXPECT_EQ(linhas("SELECT COUNT(*), MAX(OC_OBSERCACAO), MAX(OC_VLRSUBTOTAL) FROM ORDCOMPRA"),
              QStringList{"1 lote 2 100"});
    EXPECT_EQ(linhas("SELECT IT_CODIGO, PR_REGISTRO FROM ORDCITENS ORDER BY IT_CODIGO"),
              (QStringList{"1 91", "2 92"}));
}

TEST_F(QuotationOrdersTest, ARefusedOrderChangesNoApprovalAndTheRunGoesOn)
{
    exec("UPDATE FORCONTATOS SET FC_NOME = 'MARIA APARECIDA DOS SANTOS SILVA'");
    const int co = cotar({{"7", "5", "50"}, {"8", "6", "40"}});
    exec(QString("UPDATE PARTCOTACAO SET FC_REGISTRO = 1 WHERE CFCODIGO = 31 AND CO_REGISTRO = %1").arg(co));
    std::vector<ParticipantePedido> ps = ParticipantesParaPedido(co);
    MelhorOfertaPorItens(ps);
    QList<LinhaCarrinho> carrinho = MontarCarrinho(ps);
    ASSERT_EQ(carrinho.size(), 2);
    // Supplier 00007's order (the one with the requisition item) is refused by the server.
    for (LinhaCarrinho& c : carrinho)
        if (c.CFCODIGO == 31)
            c.UNIDADE = "UNIDADES";
    const ResultadoGeracaoPedidos r = GerarPedidosDoCarrinho(carrinho, "obs", 7);
    EXPECT_EQ(r.erros.size(), 1);
    EXPECT_EQ(r.pedidos.size(), 1) << "the next supplier's order is stored";
    EXPECT_EQ(linhas("SELECT CFCODIGO FROM ORDCOMPRA"), QStringList{"32"});
    // The approval changes together with its order; with the order refused it stays at 3.
    EXPECT_EQ(
        scalar(QString("SELECT IA_STATUS FROM ITENSAPROVADOS_REQ WHERE RQ_REGISTRO = %1").arg(rq_)).toInt(),
        3)
        << "still quoted";
    // A long contact name is cut to what the order keeps.
    for (LinhaCarrinho& c : carrinho)
        c.UNIDADE = "UN";
    // Supplier 32's item is already ordered and would come back as an error in this run. The line
    // of 31 can still be generated, since the refusal left its approval as it was.
    carrinho.removeIf([](const LinhaCarrinho& c) { return c.CFCODIGO != 31; });
    ASSERT_EQ(GerarPedidosDoCarrinho(carrinho, "obs", 7).erros, QStringList());
    // The 32 characters of the name are cut to 20, the blank after DOS included.
    EXPECT_EQ(scalar("SELECT OC_VENDEDOR FROM ORDCOMPRA WHERE CFCODIGO = 31").toString(),
              "MARIA APARECIDA DOS ");
}

TEST_F(QuotationOrdersTest, TheFormMarksTheBestOffersFillsTheCartAndGeneratesOnlyWithNotes)
{
    cotar({{"7", "5", "50"}, {"8", "6", "40"}});
    TfrmGeraPedidoCot form;
    users::Rights r;
    r.Incluir = true;
    form.setDireitos(r);
    form.EdDataInicial->clear();
    form.EdDataFinal->clear();
    form.PesquisarClick();
    ASSERT_EQ(form.GridCotacoes->rowCount(), 1);
    EXPECT_EQ(form.GridCotacoes->item(0, 1)->text(), "000001");
    // The search alone fills the cart; no step of this test marks an offer. 91 comes from 00007 at
    // 5 and 92 from 00008 at 40.
    ASSERT_EQ(form.carrinho().size(), 2) << "the lowest price of each product";
    EXPECT_EQ(form.GridCarrinho->rowCount(), 2);
    kv::test::takeShot(form, "quotation_orders");

    // The notes dialog has one button for both ways out: its caption is &Sair while the notes are
    // empty and &Gravar once there is text. Leaving without notes ends the run before an order is
    // stored.
    ModalRunner::setDriver([](QDialog& d) {
        auto& obs = dynamic_cast<TfrmObsPedido&>(d);
        EXPECT_EQ(obs.BtnSair->text(), "&Sair");
        obs.BtnSair->click();
        return obs.result();
    });
    form.GerarClick();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCOMPRA").toInt(), 0) << "closed without notes";
    ModalRunner::setDriver([](QDialog& d) {
        auto& obs = dynamic_cast<TfrmObsPedido&>(d);
        obs.MeObs->setPlainText("urgente");
        EXPECT_EQ(obs.BtnSair->text(), "&Gravar");
        obs.BtnSair->click();
        return obs.result();
    });
    form.GerarClick();
    ModalRunner::setDriver({});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORDCOMPRA").toInt(), 2);
    EXPECT_EQ(form.GridCotacoes->rowCount(), 0) << "searched again: nothing left to order";
}

// The filter's fields are checked as they are left forwards: codes padded
// and looked up in the current company, the first number and date copied
// into the last; leaving towards "&Sair" checks nothing.
TEST_F(QuotationOrdersTest, TheFiltersFieldsAreCheckedAsTheyAreLeftForwards)
{
    // Operation 0011 belongs to company 0002, so the case that types 11 must fail: the lookup is
    // bound to the current company and does not take another's code.
    exec("INSERT INTO OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO) VALUES (62, '0002', '0011', "
         "'DA FILIAL')");
    TfrmGeraPedidoCot form;
    form.show();
    QApplication::setActiveWindow(&form);
    form.EdDataInicial->clear();
    form.EdDataFinal->clear();
    struct Caso {
        QLineEdit* campo;
        QString digitado;
        QString aviso;
        QString mostrado;
        QLineEdit* outro;  // the description or the copied field
        QString outroTexto;
    };
    // The order of the cases matters for the numbers: 12 in the first number is copied to the last
    // as 000012, then 7 typed in the last leaves the first at 000012, so copying goes one way.
    // Unknown operation and branch codes stay padded, an unknown buyer stays as typed, and an
    // empty branch is accepted.
    const std::vector<Caso> casos{
        {form.EdOperacao, "10", "", "0010", form.EdDescOperacao, "COMPRA"},
        {form.EdOperacao, "11", "A operação informada é inválida!", "0011", form.EdDescOperacao, ""},
        {form.EdComprador, "3", "", "0003", form.EdDescComprador, "JOSE"},
        {form.EdComprador, "4", "O Comprador informado é inválida!", "4", form.EdDescComprador, ""},
        {form.EdFilial, "2", "", "0002", form.EdDescFilial, "FILIAL"},
        {form.EdFilial, "9", "A Empresa informada é inválida!", "0009", form.EdDescFilial, ""},
        {form.EdFilial, "", "", "", form.EdDescFilial, ""},
        {form.EdNumeroInicial, "12", "", "000012", form.EdNumeroFinal, "000012"},
        {form.EdNumeroFinal, "7", "", "000007", form.EdNumeroInicial, "000012"},
        {form.EdDataInicial, "03/02/2026", "", "03/02/2026", form.EdDataFinal, "03/02/2026"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo->objectName().toStdString() + " " + c.digitado.toStdString());
        c.campo->setFocus();
        c.campo->setText(c.digitado);
        boxes_->clear();
        form.BtnSair->setFocus();
        EXPECT_EQ(c.campo->text(), c.digitado) << "not checked towards Sair";
        c.campo->setFocus();
        form.BtnPesquisar->setFocus();
        QStringList avisos;
        for (const MessageRequest& m : boxes_->shown())
            avisos << m.text;
        EXPECT_EQ(avisos, c.aviso.isEmpty() ? QStringList{} : QStringList{c.aviso});
        EXPECT_EQ(c.campo->text(), c.mostrado);
        EXPECT_EQ(c.outro->text(), c.outroTexto);
        if (!c.aviso.isEmpty())
            EXPECT_EQ(QApplication::focusWidget(), c.campo);
    }
    QApplication::setActiveWindow(nullptr);

    // F2 in the buyer: the search of the company typed in "Filial"; the
    // chosen code is checked at once.
    QString empresaListada;
    // Notes the company of the first row before the double click takes it. An empty list rejects
    // the dialog, and the expectations on empresaListada and the buyer then fail.
    ModalRunner::setDriver([&](QDialog& d) {
        auto& pesquisa = static_cast<ui::TfgpPesqQ&>(d);
        pesquisa.show();
        pesquisa.SpBtPesquisaClick();
        db::DataSet* q = pesquisa.query();
        if (!q || q->isEmpty())
            return int(QDialog::Rejected);
        q->first();
        empresaListada = q->field("CECODEMP").asString();
        pesquisa.DBGrid1DblClick();
        return pesquisa.result();
    });
    // The last branch case left this field empty, so the company for the search is typed here.
    form.EdFilial->setText("0001");
    form.EdComprador->clear();
    kv::test::pressKey(form.EdComprador, Qt::Key_F2);
    ModalRunner::setDriver({});
    EXPECT_EQ(empresaListada, "0001");
    // No focus is moved after the choice: padding and description come from the check run by the
    // search itself.
    EXPECT_EQ(form.EdComprador->text(), "0003");
    EXPECT_EQ(form.EdDescComprador->text(), "JOSE");
}

}  // namespace
}  // namespace kv::purchasing
