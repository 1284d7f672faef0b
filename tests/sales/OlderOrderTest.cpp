/*
 * Checks the order rules by calling the calculation, validation, stock and save functions
 * directly, with no form involved. pedidoAntigo builds an order with its totals, plano derives its
 * instalments and salvar stores the two together, after which the tests read the tables back. The
 * calculations and the save change the objects they are given, so results are read from the same
 * row, header or order. Item values have to be worked out before the order total that sums them.
 */
#include "SalesFixture.h"
#include "db/DatabaseError.h"
#include "sales/OlderOrderSave.h"
#include "sales/OlderOrderValues.h"
#include "sales/SalesOrderStore.h"
#include "sales/StockMemory.h"

#include <stdexcept>

namespace kv::sales {
namespace {

using finance::receivables::Parcela;

// The older order form's rules: item and order values, the stock memory,
// the save checks, and the save with its titles in one transaction.
class OlderOrderTest : public test::SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        // The guard is static state: TearDown sets it back to OtherConnections, or later tests in
        // the same program would also run under Strict.
        db::UnitOfWork::setGuard(db::Guard::Strict);
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (81, '0001', 4, 12, "
             "'VENDAS')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (82, '0001', 70)");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (83, '0001', '0001', "
             "'CARTEIRA')");
        // Links operation 11 to the rows above; the titles checked below must carry type 83,
        // account 82 and revenue 81.
        exec("UPDATE OPSAIDA SET TP_REGISTRO = 83, CT_REGISTRO = 82, RE_REGISTRO = 81 WHERE OD_REGISTRO = 11");
        exec("UPDATE FORMAPAGTO SET FO_QTDPARCELAS = 3, FO_INTERVALODIAS = 30, FO_INICIO = '1' WHERE FO_REGISTRO = "
             "51");
        // A second payment form with two instalments, used to change an order's form: 300,00 then
        // splits into 2 x 150,00.
        exec("INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, FO_INTERVALODIAS) "
             "VALUES (52, '00002', 'DUAS', 2, 30)");
    }
    void TearDown() override
    {
        db::UnitOfWork::setGuard(db::Guard::OtherConnections);
        SalesFixture::TearDown();
    }

    // A row with its values already worked out, as the order total needs them. In these tests
    // numbers from 10001 up are services.
    static OrderRow item(int numero, double qtde, const char* preco)
    {
        OrderRow i = produto(numero, qtde, preco);
        calcularItemPedidoAntigo(i);
        return i;
    }
    // An order of client 1 under operation 11 and payment form 51 with `n`
    // product items of 2 x 50,00.
    static SalesOrder pedidoAntigo(int n = 1)
    {
        SalesOrder o;
        o.header.insert("CFCODIGO", 1);
        o.header.insert("OD_REGISTRO", 11);
        o.header.insert("FO_REGISTRO", 51);
        o.header.insert("PV_DTAEMISSAO", QDate(2026, 12, 1));
        for (int i = 1; i <= n; ++i)
            o.produtos << item(i, 2, "50.00");
        // Comes last, because it sums the totals of the items added above.
        calcularTotalPedidoAntigo(o.header, o.produtos, o.servicos);
        return o;
    }
    // The order is taken by reference, since a save also changes the held order, for instance by
    // dropping blank rows. Without parcelas no titles are written.
    OlderOrderSaveResult salvar(SalesOrder& o, bool inclusao,
                                const std::optional<QList<Parcela>>& parcelas = std::nullopt)
    {
        OlderOrderSaveContext c;
        c.empresa = "0001";
        c.inclusao = inclusao;
        c.usuario = 7;
        return salvarPedidoAntigo(o, c, parcelas);
    }
    // formaOriginal is the payment form the order was stored with, 0 for a new one. If it equals
    // the header's form the stored titles are listed; otherwise new instalments are worked out.
    static QList<Parcela> plano(const SalesOrder& o, int formaOriginal)
    {
        return planoDoPedido(o, formaOriginal, {}).parcelas;
    }
    // Sorting by TI_REGISTRO as well keeps the text stable should an instalment number occur
    // twice.
    QString titulos(int pv)
    {
        return coluna("select TI_PARCELA || ':' || TI_BAIXADO || ':' || cast(TI_VLRTITULO as numeric(18,2)) from "
                      "CLITITULOS where PV_REGISTRO = " +
                      QString::number(pv) + " order by TI_PARCELA, TI_REGISTRO")
            .join(' ');
    }
};

TEST_F(OlderOrderTest, ItemValuesFollowRatesOrGiveThemBack)
{
    // The first five fields are input, the rest expected. First case: 100,00 less 10 % is 90,00,
    // then 5 % commission gives 4,50 and 10 % IPI 9,00, both on the discounted total. Second case:
    // the values lead, so 20,00 of 100,00 gives 20 % and a commission of 8,00 on 80,00 gives 10 %.
    struct Case {
        const char* desconto;
        const char* valorDesconto;
        const char* comissao;
        const char* valorComissao;
        const char* ipi;
        const char* total, *alqDesconto, *vlrDesconto, *alqComissao, *vlrComissao, *vlrIpi;
    };
    // 4 x 25,00 = 100,00 in every case.
    const Case cases[] = {
        {"10", "0", "5", "0", "10", "90.00", "10.00", "10.00", "5.00", "4.50", "9.00"},
        {"0", "20", "0", "8", "0", "80.00", "20.00", "20.00", "10.00", "8.00", "0.00"},
        {"0", "0", "0", "0", "0", "100.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        OrderRow i = produto(1, 4, "25.00", c.ipi);
        setDecimal(i, "IT_ALQDESCONTO", Decimal::fromString(c.desconto));
        setDecimal(i, "IT_VLRDESCONTO", Decimal::fromString(c.valorDesconto));
        setDecimal(i, "IT_ALQCOMISSAO", Decimal::fromString(c.comissao));
        setDecimal(i, "IT_VLRCOMISSAO", Decimal::fromString(c.valorComissao));
        // A leftover value that must be overwritten, even by 0.00 when the IPI rate is zero.
        setDecimal(i, "IT_VLRIPI", Decimal::fromString("99"));
        calcularItemPedidoAntigo(i);
        EXPECT_EQ(amount(decimalOf(i, "IT_VLRTOTAL")), c.total) << c.desconto << c.valorDesconto;
        EXPECT_EQ(amount(decimalOf(i, "IT_ALQDESCONTO")), c.alqDesconto);
        EXPECT_EQ(amount(decimalOf(i, "IT_VLRDESCONTO")), c.vlrDesconto);
        EXPECT_EQ(amount(decimalOf(i, "IT_ALQCOMISSAO")), c.alqComissao);
        EXPECT_EQ(amount(decimalOf(i, "IT_VLRCOMISSAO")), c.vlrComissao);
        EXPECT_EQ(amount(decimalOf(i, "IT_VLRIPI")), c.vlrIpi);
    }
    // A service with no typed price totals 0 and its rate is left alone.
    OrderRow s = produto(10001, 1, "0");
    // A rate cannot be derived from 5,00 over a gross of 0, which would be a division by zero, so
    // it stays 0.
    setDecimal(s, "IT_VLRDESCONTO", Decimal::fromString("5"));
    calcularItemPedidoAntigo(s);
    EXPECT_EQ(amount(decimalOf(s, "IT_ALQDESCONTO")), "0.00");
}

TEST_F(OlderOrderTest, OrderTotalTakesARateFromBothKindsAndAValueOnce)
{
    // Products come to 2 x 50,00 + 100,00 = 200,00 and the service to 100,00.
    QList<OrderRow> produtos{item(1, 2, "50.00"), item(2, 1, "100.00")};
    setDecimal(produtos[0], "IT_VLRIPI", Decimal::fromString("10"));
    QList<OrderRow> servicos{item(10001, 1, "100.00")};
    OrderRow h;
    setDecimal(h, "PV_VLRFRETE", Decimal::fromString("15"));
    setDecimal(h, "PV_VLRSEGURO", Decimal::fromString("5"));
    setDecimal(h, "PV_VLROUTRASDESP", Decimal::fromString("3"));
    // Rate and value are both given and the rate wins: 10 % takes 20,00 off the products and 10,00
    // off the services, and the 50,00 is ignored.
    setDecimal(h, "PV_ALQDESCONTO", Decimal::fromString("10"));
    setDecimal(h, "PV_VLRDESCONTO", Decimal::fromString("50"));
    OlderOrderTotals t = calcularTotalPedidoAntigo(h, produtos, servicos);
    EXPECT_EQ(amount(t.descontoProdutos), "20.00");
    EXPECT_EQ(amount(t.descontoServicos), "10.00");
    EXPECT_EQ(amount(decimalOf(h, "PV_VLRTOTALNF")), "293.00");  // 15 + 180 + 5 + 3 + 90
    // The items' IPI is summed into the header but stays out of the 293.00.
    EXPECT_EQ(amount(decimalOf(h, "PV_VLRIPI")), "10.00");

    // With no rate the value of 50,00 applies, once and to the products alone: 200,00 less 50,00
    // is 150,00 and the services keep their 100,00.
    setDecimal(h, "PV_ALQDESCONTO", Decimal());
    t = calcularTotalPedidoAntigo(h, produtos, servicos);
    EXPECT_EQ(amount(t.descontoProdutos), "50.00");
    EXPECT_EQ(amount(t.descontoServicos), "0.00");
    EXPECT_EQ(amount(t.totalNF), "273.00");  // 15 + 150 + 5 + 3 + 100
}

TEST_F(OlderOrderTest, StockMemoryLowersAndGivesBack)
{
    StockMemory m;
    EXPECT_TRUE(m.temSaldo(71, 1000));  // closed: nothing to check
    // The first call for a product takes the balance passed in; later calls return the remembered
    // one, whatever is passed.
    EXPECT_EQ(m.entrada(71, 10), 10);
    StockMemory::Lancamento l = m.lancarNovo(71, 10, false);
    EXPECT_TRUE(l.aceito);
    EXPECT_EQ(StockMemory::formatar(l.painel.saldoFinal), "0,000");
    // A second item sees the lowered balance, not the database's.
    EXPECT_EQ(m.entrada(71, 10), 0);
    l = m.lancarNovo(71, 0.5, false);
    // A refused posting leaves the balance untouched.
    EXPECT_FALSE(l.aceito);
    EXPECT_EQ(m.saldo(71), 0);
    EXPECT_TRUE(m.lancarNovo(71, 0.5, true).aceito);  // negative stock allowed
    EXPECT_EQ(StockMemory::formatar(m.saldo(71)), "-0,500");
    // Gives back the 0,5 just taken, so the balance is 0 again before the change below.
    m.excluido(71, 0.5);
    // A change gives its former quantity back first, and keeps it given back when refused.
    l = m.lancarAlteracao(71, 12, 10, false);
    // Giving back 10 makes the balance 10, which does not cover 12.
    EXPECT_FALSE(l.aceito);
    EXPECT_EQ(l.painel.saldoEstoque, 10);
    EXPECT_EQ(m.saldo(71), 10);
    // The former quantity is 0 here because the refused change has already returned the 10;
    // passing 10 again would count it twice. 10 - 4 = 6.
    EXPECT_TRUE(m.lancarAlteracao(71, 4, 0, false).aceito);
    EXPECT_EQ(m.saldo(71), 6);
    // Two items (4 and 2) of a stock of 10: deleting the first restores 4.
    m.lancarNovo(71, 2, false);
    m.excluido(71, 4);
    // 6 - 2 = 4 after the second item, and 4 + 4 = 8 once the first is deleted.
    EXPECT_EQ(m.saldo(71), 8);
    EXPECT_EQ(StockMemory::formatar(1234567.5), "1.234.567,500");
    // Closing forgets the remembered products.
    m.fechar();
    EXPECT_FALSE(m.aberta());
    EXPECT_FALSE(m.lembrado(71));
}

TEST_F(OlderOrderTest, SaveChecksInTheirOrder)
{
    // An input that passes all the checks. Each case copies it and spoils one detail, so the
    // message can be traced to that detail.
    OlderOrderInput ok;
    ok.operacao = "0005";
    ok.operacaoLegenda = "VENDA";
    ok.cliente = "00012";
    ok.clienteLegenda = "ACME";
    ok.vendedor1 = "5";
    ok.vendedor1Legenda = "CARLOS";
    ok.formaPagamento = "00030";
    ok.formaPagamentoEncontrada = true;
    // 190 is the limit itself and still passes; 191 is refused as 1 too many.
    ok.produtos = 190;
    ok.emissao = QDate(2026, 12, 1);
    EXPECT_FALSE(verificarGravacaoAntiga(ok));

    struct Case {
        std::function<void(OlderOrderInput&)> muda;
        const char* texto;
        OrderField campo;
    };
    // A blank operation counts as not filled in, and seller "05" equals "5", so sellers are
    // compared by number and not by text.
    const Case cases[] = {
        {[](auto& i) { i.operacao = " "; }, "A Operação de Saída deve ser informada!!!", OrderField::Operacao},
        {[](auto& i) { i.operacaoLegenda.clear(); }, "Operação inválida!!", OrderField::Operacao},
        {[](auto& i) { i.cliente.clear(); }, "O Cliente deve ser informada!!!", OrderField::Cliente},
        {[](auto& i) { i.clienteLegenda.clear(); }, "Cliente inválido!!!", OrderField::Cliente},
        {[](auto& i) { i.vendedor1Legenda.clear(); }, "Vendedor inválido!!!", OrderField::Vendedor1},
        {[](auto& i) { i.vendedor2 = "9"; }, "Vendedor2 inválido!!!", OrderField::Vendedor2},
        {[](auto& i) { i.transportadora = "8"; }, "Transportador Inválida!!!", OrderField::Transportadora},
        {[](auto& i) { i.enderecoEntrega = "1"; }, "End. Entrega Inválido!!!", OrderField::EnderecoEntrega},
        {[](auto& i) { i.vendedor2 = "05"; i.vendedor2Legenda = "CARLOS"; },
         "Os vendedores precisam ser diferentes.", OrderField::Vendedor2},
        {[](auto& i) { i.produtos = 0; }, "O Pedido não pode ser gravado sem Itens!!!", OrderField::Itens},
        {[](auto& i) { i.emissao = {}; }, "Data De Emissão não Preenchida", OrderField::Emissao},
        {[](auto& i) { i.produtos = 191; }, "Limite de Itens do Pedido. Ultrapassado 1", OrderField::Itens},
        {[](auto& i) { i.formaPagamentoEncontrada = false; }, "Forma de Pagamento não encontrado.",
         OrderField::FormaPagamento},
        {[](auto& i) { i.formaPagamento.clear(); }, "Descrição Forma de Pagamento não Preenchido.",
         OrderField::DescricaoFormaPagamento},
    };
    for (const Case& c : cases) {
        OlderOrderInput in = ok;
        c.muda(in);
        const auto r = verificarGravacaoAntiga(in);
        ASSERT_TRUE(r) << c.texto;
        EXPECT_EQ(r->texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(r->campo, c.campo) << c.texto;
    }
    // Services do not count toward the limit; sellers 3 and 4 are never compared.
    OlderOrderInput in = ok;
    // An order without products passes as long as it has services.
    in.produtos = 0;
    in.servicos = 500;
    EXPECT_FALSE(verificarGravacaoAntiga(in));
    // A typed description is enough when the payment code is empty; with both empty the save is
    // refused.
    in.formaPagamento.clear();
    in.descricaoFormaPagamento = "A COMBINAR";
    EXPECT_FALSE(verificarGravacaoAntiga(in));
    EXPECT_FALSE(validarCampoAntigo(ok, 8));
}

TEST_F(OlderOrderTest, ANewOrderSavesItsItemsUnderTheNextNumber)
{
    SalesOrder o = pedidoAntigo(kLimiteItensPedidoAntigo);
    // A row with a blank product code, as the grid leaves it. The save must drop it, or the order
    // would exceed the limit with 191 rows.
    OrderRow pendente;
    pendente.insert("IT_NUMERO", 191);
    pendente.insert("IT_PRODUTO", " ");
    o.produtos << pendente;
    o.servicos << item(10001, 1, "80.00");
    o.header.insert("PV_NUMERO", 555);  // typed: replaced by the drawn number
    const OlderOrderSaveResult r = salvar(o, true);
    EXPECT_EQ(r.numero, 1);
    const QString k = QString::number(r.registro);
    // The bound of 10000 leaves out the service, which is item 10001.
    EXPECT_EQ(scalar("select count(*) from PEDIDOVENDASITENS where PV_REGISTRO = " + k + " and IT_NUMERO < 10000")
                  .toInt(),
              190);
    EXPECT_EQ(scalar("select CECODEMP || ':' || PV_NUMERO || ':' || US_REGISTRO from PEDIDOVENDAS where "
                     "PV_REGISTRO = " + k)
                  .toString(),
              "0001:1:7");
    EXPECT_EQ(o.produtos.size(), 190);  // the pending row is gone from the held order too
    SalesOrder outro = pedidoAntigo();
    // The second new order draws the following number.
    EXPECT_EQ(salvar(outro, true).numero, 2);
    EXPECT_EQ(r.titulosGravados, 0);
}

TEST_F(OlderOrderTest, TitlesNeedTheConfigurationTheOperationAndATotal)
{
    const OperacaoFinanceira op = lerOperacaoFinanceira("0001", 11);
    ASSERT_TRUE(op.existe);
    EXPECT_EQ(op.receita, 81);
    const Decimal cem = Decimal::fromString("100");
    EXPECT_TRUE(pedidoGeraTitulos("1", op, cem));
    EXPECT_FALSE(pedidoGeraTitulos("3", op, cem));
    EXPECT_FALSE(pedidoGeraTitulos("1", op, Decimal()));
    // One condition is changed in a copy, so this refusal can come from integra alone.
    OperacaoFinanceira semIntegrar = op;
    semIntegrar.integra = false;
    EXPECT_FALSE(pedidoGeraTitulos("1", semIntegrar, cem));
    EXPECT_FALSE(pedidoGeraTitulos("1", lerOperacaoFinanceira("0002", 11), cem));
    // Each part is padded to three digits, 4 and 12 giving 004012. A null counts as 0 and a
    // numeric text as its number.
    EXPECT_EQ(codigoReceitaPedido(4, 12), "004012");
    EXPECT_EQ(codigoReceitaPedido(QVariant(), "7"), "000007");
}

TEST_F(OlderOrderTest, TitlesAreWrittenWithTheOrderAndReplacedOnAChange)
{
    SalesOrder o = pedidoAntigo(3);  // 300,00 in three instalments
    const QList<Parcela> novas = plano(o, 0);
    ASSERT_EQ(novas.size(), 3);
    OlderOrderSaveResult r = salvar(o, true, novas);
    EXPECT_EQ(r.titulosGravados, 3);
    const QString k = QString::number(r.registro);
    EXPECT_EQ(titulos(r.registro), "1:N:100.00 2:N:100.00 3:N:100.00");
    // A single distinct row means that all three titles agree. The order number 1 appears as
    // 000001.
    EXPECT_EQ(coluna("select distinct TI_DUPLICATA || ':' || TP_REGISTRO || ':' || CT_REGISTRO || ':' || "
                     "CFCODIGO from CLITITULOS where PV_REGISTRO = " + k),
              QStringList{"000001:83:82:1"});
    EXPECT_EQ(coluna("select distinct I.IT_RECEITA || ':' || I.RE_REGISTRO || ':' || I.IT_DESCRICAO from "
                     "CLITITITENS I join CLITITULOS T on T.TI_REGISTRO = I.TI_REGISTRO where T.PV_REGISTRO = " + k),
              QStringList{"004012:81:VENDAS"});

    // The first instalment is settled; the second's flag is null, which counts as open.
    exec("UPDATE CLITITULOS SET TI_BAIXADO = 'S' WHERE PV_REGISTRO = " + k + " AND TI_PARCELA = 1");
    exec("UPDATE CLITITULOS SET TI_BAIXADO = NULL WHERE PV_REGISTRO = " + k + " AND TI_PARCELA = 2");

    // Payment form kept: the dialog lists the stored titles, and saving them keeps the settled one once.
    SalesOrder lido = carregarPedido(r.registro);
    // 51 is the form the order already has, so the stored titles come back instead of new
    // instalments.
    const QList<Parcela> mantidas = plano(lido, 51);
    ASSERT_EQ(mantidas.size(), 3);
    EXPECT_EQ(mantidas.at(0).TI_BAIXADO, "S");
    r = salvar(lido, false, mantidas);
    // Of the three instalments passed in, the settled one is neither deleted nor written again, so
    // both counts are 2.
    EXPECT_EQ(r.titulosExcluidos, 2);
    EXPECT_EQ(r.titulosGravados, 2);
    EXPECT_EQ(titulos(r.registro), "1:S:100.00 2:N:100.00 3:N:100.00");

    // Payment form changed: new instalments replace the open ones; the settled title survives.
    lido = carregarPedido(r.registro);
    lido.header.insert("FO_REGISTRO", 52);
    // The header now says 52 while the stored form was 51, so two new instalments of 150,00 are
    // worked out.
    const QList<Parcela> trocadas = plano(lido, 51);
    ASSERT_EQ(trocadas.size(), 2);
    r = salvar(lido, false, trocadas);
    // Instalment 1 is already settled at 100,00 and is kept, so of the new plan only the second is
    // written.
    EXPECT_EQ(titulos(r.registro), "1:S:100.00 2:N:150.00");
    // Deleting titles must take their items along; none may be left without a title.
    EXPECT_EQ(scalar("select count(*) from CLITITITENS I where not exists (select 1 from CLITITULOS T where "
                     "T.TI_REGISTRO = I.TI_REGISTRO)")
                  .toInt(),
              0);
}

TEST_F(OlderOrderTest, AFailedTitleLeavesNoOrderAndKeepsWhatWasTyped)
{
    exec("CREATE EXCEPTION E_TITULO 'titulo recusado'");
    // Refuses the second instalment, so the save fails partway and has earlier work to undo.
    exec("CREATE TRIGGER T_RECUSA FOR CLITITULOS BEFORE INSERT AS BEGIN IF (NEW.TI_PARCELA = 2) THEN "
         "EXCEPTION E_TITULO; END");
    SalesOrder o = pedidoAntigo(2);
    const QList<Parcela> novas = plano(o, 0);
    EXPECT_ANY_THROW(salvar(o, true, novas));
    EXPECT_EQ(scalar("select count(*) from PEDIDOVENDAS").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from CLITITULOS").toInt(), 0);
    // The held order must look unsaved again, with no key and no number but with its rows, so that
    // it can be saved once more as new.
    EXPECT_EQ(o.key(), 0);
    EXPECT_FALSE(o.header.contains("PV_NUMERO"));
    EXPECT_EQ(o.produtos.size(), 2);
    // No transaction may stay open after the failure.
    EXPECT_FALSE(db::UnitOfWork::current());
}

TEST_F(OlderOrderTest, ANumericProductCodeIsBoundAndATextRefused)
{
    // 100 finds the product whose code is 000100, so codes are compared as numbers here.
    EXPECT_EQ(produtoPorCodigoNumerico("100", "0001").registro.value_or(0), 71);
    EXPECT_FALSE(produtoPorCodigoNumerico("100", "0002").registro);
    // A code that is not a number gives an error text as well as no product, so callers can tell
    // it from a code that was not found.
    const ProdutoPorCodigo r = produtoPorCodigoNumerico("10' or 1=1", "0001");
    EXPECT_FALSE(r.registro);
    EXPECT_FALSE(r.erro.isEmpty());
}

}  // namespace
}  // namespace kv::sales
