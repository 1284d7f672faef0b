/*
 * Follows purchase quotations from the arithmetic of one item to the release of the requisition
 * approvals they hold. The fixture makes requisitions with a bought quantity;
 * PesquisarItensAprovados lists them, marked rows are imported into a participant, and TDmCotacao
 * saves the whole. The shared state is the approval's status: 2 while it is free to quote, 3 once
 * a saved quotation holds it, and 2 again when it is let go. Edits in TDmCotacao reach the
 * database on Gravar, so many checks depend on whether a save or a reload came in between.
 * Refusals arrive as CotacaoRecusada, and their texts are compared word for word.
 */
#include "PurchasingFixture.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/ImportacaoRequisicao.h"
#include "purchasing/ProdutosCotacao.h"
#include "purchasing/TDmCotacao.h"

namespace kv::purchasing {
namespace {

// Amounts are given as text so that a value such as 0.3333 reaches Decimal without passing through
// a binary double.
Decimal D(const char* texto)
{
    return Decimal::fromString(texto);
}

// First case traced: 3 x 10.00 is 30 gross, 10% off is 3, IPI of 5% on the remaining 27 is 1.35,
// and the total is 30 - 3 + 1.35 = 28.35.
TEST(QuotationItemValues, GrossDiscountIpiAndTotalInFourDecimals)
{
    const struct {
        const char *qtde, *unit, *ipi, *desc;
        const char *bruto, *desconto, *valorIpi, *total;
    } casos[] = {
        {"3", "10.00", "5", "10", "30", "3", "1.35", "28.35"},  // IPI on the discounted value
        {"3", "10.00", "5", "100", "30", "30", "0", "0"},       // all discount: no IPI
        {"0", "10.00", "5", "10", "0", "0", "0", "0"},
        {"2", "0", "12", "0", "0", "0", "0", "0"},
        {"10", "1", "0", "3.333", "10", "0.3333", "0", "9.6667"},
        {"1", "0.00125", "0", "0", "0.0012", "0", "0", "0.0012"},  // a tie goes to the even digit
    };
    // Tax and discount are both percentages, and the tax comes before the discount in the
    // arguments. In the fifth case 3.333% of 10 is 0.3333, which leaves 9.6667.
    for (const auto& c : casos) {
        const ValoresItemCotacao v = CalcularItemCotacao(D(c.qtde), D(c.unit), D(c.ipi), D(c.desc));
        EXPECT_EQ(v.bruto, D(c.bruto)) << c.qtde << " x " << c.unit;
        EXPECT_EQ(v.desconto, D(c.desconto)) << c.desc;
        EXPECT_EQ(v.ipi, D(c.valorIpi)) << c.ipi;
        EXPECT_EQ(v.total, D(c.total)) << c.total;
    }
    // Exact ties look at the fourth decimal: 0.00125 stays at 0.0012 because 2 is even, 0.00135
    // goes up to 0.0014 because 3 is odd, and the sign makes no difference. 1.23456 and 1.23454
    // are not ties and round to the nearer value.
    const struct {
        const char *valor, *esperado;
    } arredondados[] = {{"0.00125", "0.0012"}, {"0.00135", "0.0014"}, {"-0.00125", "-0.0012"},
                        {"1.23456", "1.2346"}, {"1.23454", "1.2345"}, {"2.5", "2.5"}};
    for (const auto& a : arredondados)
        EXPECT_EQ(QuatroCasas(D(a.valor)), D(a.esperado)) << a.valor;
}

// Quotations of company 0001 by buyer 3, over requisitions whose items the
// portfolio bought (approval status 2).
class QuotationTest : public test::PurchasingFixture {
protected:
    // Suppliers 33 and 34 give the tests a third participant and one to exchange it for. The limit
    // of 3 is low enough to be reached by hand.
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        dadosDeRequisicao();
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA) "
             "VALUES (33, '0001', '00009', 'TERCEIRO LTDA', 'TERCEIRO')");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA) "
             "VALUES (34, '0001', '00010', 'QUARTO LTDA', 'QUARTO')");
        limite(3);
    }
    // Can be called in the middle of a test: the next participant added is checked against the new
    // number.
    void limite(int n) { configuracaoEmpresa().codigos.insert("CO_PARTCOTACAO", n); }
    // A requisition of product 91 (10 requested) with `comprado` bought; its key.
    int comprada(double comprado)
    {
        // The requisition has a single item, so it gets a single approval, and the helpers that
        // look one up by requisition key can read one scalar. Saving the decision in Comprar mode
        // leaves that approval at status 2, ready to be quoted.
        const int rq = requisicaoGravada({{91, 10}});
        LinhaDecisao l;
        l.IT_ITEM = 1;
        l.PR_REGISTRO = 91;
        l.QtdeRequisitada = 10;
        l.QtdeAprovar = 10;
        // This is the quantity that the approval carries and the import later offers, not the 10
        // requested.
        l.QtdeAprovada = comprado;
        l.DataAprovada = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
        l.marcada = true;
        GravarDecisoes(rq, ModoDecisao::Comprar, {l}, 7);
        return rq;
    }
    int statusDe(int rq)
    {
        return scalar(QString("SELECT IA_STATUS FROM ITENSAPROVADOS_REQ WHERE RQ_REGISTRO = %1").arg(rq))
            .toInt();
    }
    QList<ItemAprovadoImportacao> aprovados(const QString& empresa = "0001")
    {
        // With just the company filled in, the search is not narrowed by number or product.
        FiltroImportacao f;
        f.empresa = empresa;
        return PesquisarItensAprovados(f);
    }
    // A new quotation ready to pass the header checks.
    void nova(TDmCotacao& dm)
    {
        // Without the buyer code the save would be refused before reaching what a test is about.
        dm.NovaCotacao(7);
        dm.cotacao.CO_CODIGO = "3";
    }
    // A participant with the supplier of that reduced code.
    int participante(TDmCotacao& dm, const char* reduzido, int modelo = -1)
    {
        // Two steps that can fail apart: the limit is checked when the row is added, the supplier
        // afterwards. If the supplier is refused, the new row stays in the list and the caller has
        // to remove it. A modelo of -1 means no participant to copy items from.
        const int i = dm.NovoParticipante();
        dm.DefinirFornecedor(i, reduzido, modelo);
        return i;
    }
    // An empty result means that the action went through. Exceptions of another type are not
    // caught, so they fail the test instead of passing for a refusal.
    QString recusa(const std::function<void()>& acao)
    {
        try {
            acao();
        } catch (const CotacaoRecusada& e) {
            return e.texto();
        }
        return {};
    }
};

// The item dialog's look-ups: a product by its purchases code (the lowest
// key of those sharing it; the code a value), and an approved requisition
// item with its product.
TEST_F(QuotationTest, AnItemTakesItsProductByItsCodeOrByItsApproval)
{
    const std::optional<ProdutoItemCotacao> p = ProdutoPorCodigoCotacao("000200");
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->PR_REGISTRO, 92);
    EXPECT_EQ(p->chave, "000200");
    EXPECT_EQ(p->PR_DESCRICAO, "MONTAGEM");
    EXPECT_EQ(p->PR_UNDVENDA, "HR");
    EXPECT_EQ(p->PR_TIPO, "S");
    // Products 90 and 91 share this code, so the look-up by code gives 90. The approval below
    // names product 91 itself and must keep it, although the code shown is the same.
    EXPECT_EQ(ProdutoPorCodigoCotacao("000100")->PR_REGISTRO, 90);
    EXPECT_FALSE(ProdutoPorCodigoCotacao("999999").has_value());
    EXPECT_FALSE(ProdutoPorCodigoCotacao("0' or '1' = '1").has_value());

    const int rq = comprada(4);
    const int ia = scalar(QString("SELECT IA_REGISTRO FROM ITENSAPROVADOS_REQ WHERE RQ_REGISTRO = %1").arg(rq)).toInt();
    const std::optional<AprovacaoItemCotacao> a = AprovacaoParaCotacao(ia);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->RQ_REGISTRO, rq);
    EXPECT_EQ(a->IT_ITEM, 1);
    EXPECT_TRUE(a->IA_QUANTIDADE == Decimal(4)) << a->IA_QUANTIDADE.toString().toStdString();
    EXPECT_EQ(a->produto.PR_REGISTRO, 91);
    EXPECT_EQ(a->produto.chave, "000100");
    EXPECT_EQ(a->produto.PR_DESCRICAO, "PARAFUSO");
    EXPECT_EQ(a->produto.PR_TIPO, "P");
    EXPECT_FALSE(AprovacaoParaCotacao(ia + 1000).has_value());
}

// One header field is wrong at a time and is put right before the next is spoiled, so each message
// can be traced to its field.
TEST_F(QuotationTest, NumbersChecksAndTheHeaderRow)
{
    TDmCotacao dm;
    nova(dm);
    dm.cotacao.CO_CODIGO.clear();
    EXPECT_EQ(recusa([&] { dm.Gravar(); }), "O Comprador deve ser informada!");
    dm.cotacao.CO_CODIGO = "9";
    EXPECT_EQ(recusa([&] { dm.Gravar(); }), "O Comprador informado é inválida!");
    dm.cotacao.CO_CODIGO = "3";
    dm.cotacao.OE_CODIGO = "77";
    EXPECT_EQ(recusa([&] { dm.Gravar(); }), "A operação informada é inválida!");
    dm.cotacao.OE_CODIGO = "10";
    dm.cotacao.CECODEMP = "9";
    EXPECT_EQ(recusa([&] { dm.Gravar(); }), "A Empresa informada é inválida!");
    // The short form is accepted and stored as 0001.
    dm.cotacao.CECODEMP = "1";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM COTACAO").toInt(), 0) << "nothing written while refused";
    dm.Gravar();
    // The row holds keys, not the typed codes: operation 10 becomes 61 and buyer 3 becomes 41.
    EXPECT_EQ(linhas("SELECT CO_NUMERO, CECODEMP, US_REGISTRO, OE_REGISTRO, CO_COMPRADOR FROM COTACAO"),
              QStringList{"1 0001 7 61 41"});
    // Saving also writes the codes back into the object, padded to four digits.
    EXPECT_EQ(dm.cotacao.OE_CODIGO, "0010");
    EXPECT_EQ(dm.cotacao.CO_CODIGO, "0003");

    // The series is one over every company: another company's 2 is taken,
    // typed or drawn.
    exec("INSERT INTO COTACAO (CO_REGISTRO, CECODEMP, CO_NUMERO) VALUES (500, '0002', 2)");
    TDmCotacao outra;
    nova(outra);
    outra.cotacao.CO_NUMERO = 2;
    EXPECT_EQ(recusa([&] { outra.Gravar(); }), "Cotação já existente com esse Número!!!");
    // Zero asks for a number to be drawn. Number 1 belongs to this company and 2 to another, so
    // the next free one is 3.
    outra.cotacao.CO_NUMERO = 0;
    outra.Gravar();
    EXPECT_EQ(outra.cotacao.CO_NUMERO, 3);
}

TEST_F(QuotationTest, ParticipantsTheirLimitTheirSuppliersAndTheTemplate)
{
    TDmCotacao dm;
    nova(dm);
    const int primeiro = participante(dm, "7");
    ItemCotacao item;
    item.CO_ITEM = 1;
    item.PR_REGISTRO = 91;
    item.IT_QTDE = D("3");
    item.IT_VLRUNIT = D("10");
    item.IT_ALIQ = D("5");
    item.IT_VLRDESC = D("10");
    // Fills in the calculated amounts from the four values above; the total of 28.35 is checked
    // further down, both in memory and in the table.
    item.Calcular();
    dm.cotacao.participantes[size_t(primeiro)].itens.push_back(item);
    EXPECT_EQ(recusa([&] { participante(dm, "00007"); }), "Fornecedor já existente nesta cotação!!!");
    // The refused supplier left its empty row behind. It has to go, or it would count towards the
    // limit of 3 and the third supplier below would not fit.
    dm.cotacao.participantes.pop_back();
    // The second participant takes the first one as its template.
    const int segundo = participante(dm, "8", primeiro);
    const ItemCotacao& copia = dm.cotacao.participantes[size_t(segundo)].itens.at(0);
    EXPECT_EQ(copia.IT_QTDE, D("3")) << "the quantity copied";
    EXPECT_TRUE(copia.IT_VLRUNIT.isZero() && copia.IT_ALIQ.isZero() && copia.IT_TOTALITEM.isZero())
        << "without prices";
    participante(dm, "9");
    // Here the refusal comes from NovoParticipante itself, before a row is added, so there is
    // nothing to clean up.
    EXPECT_EQ(recusa([&] { dm.NovoParticipante(); }), "A Cotação só permite 3 participantes!!! ");
    EXPECT_EQ(dm.cotacao.participantes.size(), 3u) << "no row left behind";

    const ParticipanteCotacao& p = dm.cotacao.participantes[size_t(primeiro)];
    EXPECT_EQ(p.TotalGeral(), D("28.35"));
    EXPECT_EQ(p.TotalDesconto(), D("3"));
    EXPECT_EQ(p.TotalIpi(), D("1.35"));
    dm.Gravar();
    // Both suppliers have the item with quantity 3, but the copy came without a price and is
    // stored with a total of 0.
    EXPECT_EQ(linhas("SELECT CFCODIGO, CO_ITEM, IT_QTDE, IT_TOTALITEM FROM ITENSCOTACAO ORDER BY CFCODIGO"),
              (QStringList{"31 1 3 28.35", "32 1 3 0"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ITENSCOTACAO WHERE IC_REGISTRO IS NULL").toInt(), 0)
        << "the item row takes its own key";

    // The same supplier in another quotation; a limit of 0 lets one in.
    limite(0);
    TDmCotacao outra;
    nova(outra);
    participante(outra, "7");
    // The first participant was let in under a limit of 0; the second is the one refused, and the
    // message quotes the limit as configured.
    EXPECT_EQ(recusa([&] { outra.NovoParticipante(); }), "A Cotação só permite 0 participantes!!! ");

    // A participant given another supplier takes its items along.
    ASSERT_TRUE(dm.Abrir(dm.cotacao.CO_REGISTRO));
    const int terceiro = 2;
    ASSERT_EQ(dm.cotacao.participantes[size_t(terceiro)].CFCODIGO, 33);
    // This participant has no items so far, so it gets one that can be seen to move with the
    // change of supplier.
    dm.cotacao.participantes[size_t(terceiro)].itens.push_back(item);
    dm.DefinirFornecedor(terceiro, "10");
    // The limit is still 0 while three participants are saved: it is enforced when one is added,
    // not on saving.
    dm.Gravar();
    EXPECT_EQ(linhas("SELECT CFCODIGO FROM PARTCOTACAO ORDER BY CFCODIGO"), (QStringList{"31", "32", "34"}));
    // The item must appear under supplier 34 alone; a row left under 33 would belong to a
    // participant that no longer exists.
    EXPECT_EQ(linhas("SELECT CFCODIGO, IT_TOTALITEM FROM ITENSCOTACAO WHERE CFCODIGO IN (33, 34)"),
              QStringList{"34 28.35"});
}

TEST_F(QuotationTest, SavingMarksTheApprovalsRemovingAndDeletingReleaseThem)
{
    const int rq1 = comprada(4);
    const int rq2 = comprada(6);
    TDmCotacao dm;
    nova(dm);
    const int a = participante(dm, "7");
    QList<ItemAprovadoImportacao> lista = aprovados();
    ASSERT_EQ(lista.size(), 2);
    MarcarTodos(lista, true);
    // The first participant imports just rq1, so rq2 can reach the quotation only through the
    // second.
    lista[1].marcado = false;
    ASSERT_EQ(ImportarParaCotacao(lista, dm.cotacao.participantes[size_t(a)]), 1);
    // The second approval is only in the second participant's list.
    const int b = participante(dm, "8", a);
    lista[0].marcado = false;
    lista[1].marcado = true;
    ImportarParaCotacao(lista, dm.cotacao.participantes[size_t(b)]);
    // One item came from the template and one from this import, which continues the numbering at
    // 2.
    ASSERT_EQ(dm.cotacao.participantes[size_t(b)].itens.size(), 2u);
    EXPECT_EQ(dm.cotacao.participantes[size_t(b)].itens[1].CO_ITEM, 2);
    EXPECT_EQ(dm.cotacao.participantes[size_t(b)].itens[1].IT_QTDE, D("6"));
    dm.Gravar();
    EXPECT_EQ(statusDe(rq1), 3);
    EXPECT_EQ(statusDe(rq2), 3) << "marked from every participant";
    EXPECT_EQ(
        scalar(QString("SELECT CO_REGISTRO FROM ITENSAPROVADOS_REQ WHERE RQ_REGISTRO = %1").arg(rq1)).toInt(),
        dm.cotacao.CO_REGISTRO);
    EXPECT_TRUE(aprovados().isEmpty()) << "quoted approvals are not offered again";

    // Removing the first participant keeps rq1 (the second one holds it too).
    dm.RemoverParticipante(a);
    // The second participant moves up to index 0 with this removal, which is why the calls below
    // address participant 0.
    dm.Gravar();
    EXPECT_EQ(statusDe(rq1), 3);
    // Removed from every participant and saved: released; cancelled: kept.
    dm.RemoverItem(0, 2);
    // Loading the quotation again without saving acts as the cancel: the item is back, and so the
    // same removal can be repeated below.
    dm.Abrir(dm.cotacao.CO_REGISTRO);
    EXPECT_EQ(statusDe(rq2), 3) << "a cancel forgets the removal";
    // The second argument is the item number, not an index: number 2 is the item that came from
    // rq2.
    dm.RemoverItem(0, 2);
    dm.Gravar();
    EXPECT_EQ(statusDe(rq2), 2);

    // Any company's order blocks the delete and the participant removal; an
    // order of the current company blocks the edit.
    exec(QString("INSERT INTO ORDCOMPRA (OC_REGISTRO, CECODEMP, CO_COTACAO) VALUES (7, '0002', %1)")
             .arg(dm.cotacao.CO_REGISTRO));
    // The order belongs to company 0002, so editing is still open, while the next two calls are
    // refused because of the same order.
    EXPECT_EQ(dm.RecusaEdicao(), "");
    EXPECT_EQ(recusa([&] { dm.Excluir(); }), "Já existe um pedido para esta cotação!!!");
    EXPECT_EQ(recusa([&] { dm.RemoverParticipante(0); }), "Já existe um pedido para esta cotação!!!");
    exec("UPDATE ORDCOMPRA SET CECODEMP = '0001'");
    EXPECT_EQ(dm.RecusaEdicao(), "A cotação foi usada no pedido: 000007.\nNão pode ser alterada.");
    // The order has to go first, since Excluir is refused as long as one refers to the quotation.
    exec("DELETE FROM ORDCOMPRA");
    dm.Excluir();
    EXPECT_EQ(statusDe(rq1), 2) << "a delete gives every approval back";
    // Counts cannot be negative, so a sum of 0 proves all three tables empty.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ITENSCOTACAO").toInt() +
                  scalar("SELECT COUNT(*) FROM PARTCOTACAO").toInt() +
                  scalar("SELECT COUNT(*) FROM COTACAO").toInt(),
              0);
}

// Three approvals of 10 differ in what was ordered: nothing, 4 and 10. What is left is 10, 6 and
// 0, and the last one drops out of the list.
TEST_F(QuotationTest, TheImportListsWhatIsLeftToOrderOfTheCallersCompany)
{
    const int inteira = comprada(10);
    const int parcial = comprada(10);
    const int completa = comprada(10);
    const auto aprovacao = [&](int rq) {
        return scalar(QString("SELECT IA_REGISTRO FROM ITENSAPROVADOS_REQ WHERE RQ_REGISTRO = %1").arg(rq))
            .toInt();
    };
    // Writes an order item straight into the table, tied to the approval through IA_REGISTRO. No
    // order header is needed for the quantity to count as ordered.
    const auto pedir = [&](int oc, int rq, const char* quantidade) {
        exec(QString("INSERT INTO ORDCITENS (OC_REGISTRO, IT_CODIGO, PR_REGISTRO, RQ_REGISTRO, IT_ITEM, "
                     "IA_REGISTRO, "
                     "IT_QUANTIDADE) VALUES (%1, 1, 91, %2, 1, %3, %4)")
                 .arg(oc)
                 .arg(rq)
                 .arg(aprovacao(rq))
                 .arg(quantidade));
    };
    pedir(801, parcial, "4");
    pedir(802, completa, "10");
    QList<ItemAprovadoImportacao> lista = aprovados();
    ASSERT_EQ(lista.size(), 2) << "an item ordered whole is not listed";
    // The checks go by requisition key, so they do not depend on the order in which the rows come.
    for (const ItemAprovadoImportacao& l : lista) {
        EXPECT_NE(l.RQ_REGISTRO, completa);
        EXPECT_EQ(l.IA_REGISTRO, aprovacao(l.RQ_REGISTRO)) << "the row carries its own approval";
        EXPECT_EQ(l.TOTAL(), l.RQ_REGISTRO == inteira ? D("10") : D("6"));
    }
    EXPECT_TRUE(aprovados("0002").isEmpty()) << "another company's caller finds none of these";

    // One typed number searches that requisition; a range needs both ends.
    FiltroImportacao f;
    f.empresa = "0001";
    // Both ends must be set even for a single requisition; number 2 finds parcial, the second one
    // saved above.
    f.numeroInicial = f.numeroFinal = 2;
    ASSERT_EQ(PesquisarItensAprovados(f).size(), 1);
    EXPECT_EQ(PesquisarItensAprovados(f)[0].RQ_REGISTRO, parcial);
    // The start of PARAFUSO is enough to match. The number filter is still set, so both conditions
    // apply together.
    f.produto = "PARAF";
    EXPECT_EQ(PesquisarItensAprovados(f).size(), 1);
    f.produto = "'; drop table COTACAO; --";
    EXPECT_TRUE(PesquisarItensAprovados(f).isEmpty()) << "the text is bound";

    // The quotation takes the whole approved quantity, the order what is left.
    for (ItemAprovadoImportacao& l : lista)
        l.marcado = l.RQ_REGISTRO == parcial;
    ParticipanteCotacao p;
    ImportarParaCotacao(lista, p);
    ASSERT_EQ(p.itens.size(), 1u);
    // The 4 already ordered are not deducted here, while the order below receives 10 - 4 = 6.
    EXPECT_EQ(p.itens[0].IT_QTDE, D("10"));
    PedidoCompra pedido;
    pedido.CECODEMP = "0002";
    // The index 0 names the current row, which gives the company and replaces the 0002 set above.
    // The items come from the marked rows, whether or not the current row is one of them.
    ImportarParaPedido(lista, 0, pedido);
    ASSERT_EQ(pedido.itens.size(), 1u);
    EXPECT_EQ(pedido.itens[0].IT_QUANTIDADE, D("6"));
    EXPECT_EQ(pedido.itens[0].IT_PRODUTO, "000100");
    EXPECT_EQ(pedido.CECODEMP, "0001") << "the order takes the current row's company";
    // "Todos os itens" unchecked unmarks the rows marked by hand too.
    MarcarTodos(lista, false);
    // The result counts the rows imported by this call, so it is 0 although the participant still
    // has its earlier item.
    EXPECT_EQ(ImportarParaCotacao(lista, p), 0);
}

}  // namespace
}  // namespace kv::purchasing
