/*
 * Pins the rules applied around an order form before anything is written: save checks, button
 * states, who sees an order, code lookups, stock, item details, rental fields and the four-line
 * note. Much of it calls plain functions on values built in the test, while the lookup and product
 * tests read rows that are already in the database when a test starts, such as client 00012 or
 * product 000100. The visibility and stock tests add their own rows first. Where cases sit in a
 * table, the loop puts the case's name or inputs in the failure message.
 */
#include "support/StockPostings.h"
#include "SalesFixture.h"
#include "sales/OrderAccess.h"
#include "sales/OrderItemRules.h"
#include "sales/OrderLookups.h"
#include "sales/OrderSaveChecks.h"
#include "sales/RentalData.h"

namespace kv::sales {
namespace {

class OrderRulesTest : public test::SalesFixture {
protected:
    // A document that passes every check.
    static OrderSaveInput valido()
    {
        // Codes are short, as a user types them. The lookup test below shows the padding they get:
        // operation "5" becomes "0005" and client "12" becomes "00012".
        OrderSaveInput i;
        // Both company fields get the same code, so no case built from this document tells one
        // from the other.
        i.empresa = i.empresaClientes = "0001";
        i.operacao = "5";
        i.cliente = "12";
        // The two sellers must differ, and at least one item must be present, or the baseline
        // itself would be refused by the later checks.
        i.vendedor1 = "5";
        i.vendedor2 = "6";
        i.transportadora = "8";
        i.enderecoEntrega = "1";
        i.formaPagamento = "00030";
        i.produtos = 1;
        i.emissao = QDate(2026, 12, 1);
        return i;
    }
};

// Proves the sequence of the checks as well as their messages. Since a case usually breaks two
// neighbouring fields, swapping two checks in verificarGravacao brings out the other message and
// fails the case by name.
TEST_F(OrderRulesTest, TheSaveChecksRunInTheirOrder)
{
    // The untouched document has to pass first; otherwise a refusal in the table could come from
    // the baseline and not from the field a case breaks.
    EXPECT_FALSE(verificarGravacao(valido()));
    // Each case breaks one field and every field checked after it: the
    // first check's message must come out.
    struct Case {
        const char* nome;
        // A plain function pointer is enough because the lambdas capture nothing. A case that
        // needs a local variable would no longer convert to this type.
        void (*quebrar)(OrderSaveInput&);
        const char* texto;
    } cases[] = {
        {"operation blank",
         [](OrderSaveInput& i) {
             // Blank and unknown codes have different sentences, so each needs its own case. Here
             // the client is blank too, and its message would appear if the client were checked
             // first.
             i.operacao = "";
             i.cliente = "";
         },
         "A Operação de Saída deve ser informada!!!"},
        {"operation unknown",
         [](OrderSaveInput& i) {
             i.operacao = "77";
             i.cliente = "99";
         },
         "Operação inválida!!"},
        {"client blank",
         [](OrderSaveInput& i) {
             i.cliente = "";
             i.vendedor1 = "99";
         },
         "O Cliente deve ser informado!!!"},
        {"client unknown",
         [](OrderSaveInput& i) {
             i.cliente = "99";
             i.vendedor1 = "99";
         },
         "Cliente inválido!!!"},
        {"seller 1",
         [](OrderSaveInput& i) {
             i.vendedor1 = "99";
             i.vendedor2 = "99";
         },
         "Vendedor inválido!!!"},
        {"seller of another company", [](OrderSaveInput& i) { i.vendedor1 = "9"; }, "Vendedor inválido!!!"},
        {"seller 2",
         [](OrderSaveInput& i) {
             i.vendedor2 = "99";
             i.vendedor3 = "99";
         },
         "Vendedor2 inválido!!!"},
        {"seller 3 before 4",
         [](OrderSaveInput& i) {
             // Both codes are unknown; the number in the message, Vendedor3 or Vendedor4, tells
             // which field was reached first.
             i.vendedor3 = "98";
             i.vendedor4 = "99";
         },
         "Vendedor3 inválido!!!"},
        {"seller 4 before carrier",
         [](OrderSaveInput& i) {
             i.vendedor4 = "99";
             i.transportadora = "99";
         },
         "Vendedor4 inválido!!!"},
        {"carrier before address",
         [](OrderSaveInput& i) {
             i.transportadora = "99";
             i.enderecoEntrega = "9";
         },
         "Transportadora Inválida!!!"},
        {"delivery address",
         [](OrderSaveInput& i) {
             i.enderecoEntrega = "9";
             // This repeats the code of seller 1, so the refusal for equal sellers stands ready
             // behind the address refusal.
             i.vendedor2 = "5";
         },
         "End. Entrega Inválido!!!"},
        {"same sellers",
         [](OrderSaveInput& i) {
             // "05" must count as the same seller as "5". Comparing the typed texts would find
             // them different, and the message about the missing items would come out instead.
             i.vendedor2 = "05";
             i.produtos = 0;
         },
         "Os vendedores precisam ser diferentes."},
        {"down payment",
         [](OrderSaveInput& i) {
             // The enabled flag matters together with the amount: further down an amount of 50
             // passes because the flag is left alone.
             i.entradaHabilitada = true;
             i.valorEntrada = Decimal(10);
             i.produtos = 0;
         },
         "A Forma de Pagamento do Valor de Entrada deve ser informada!!!"},
        {"no items",
         [](OrderSaveInput& i) {
             // The document has no services either, so nothing is left to save. With 3 services
             // the same zero passes below.
             i.produtos = 0;
             i.emissao = {};
         },
         "O Pedido não pode ser gravado sem Itens!!!"},
        {"issue date",
         [](OrderSaveInput& i) {
             i.emissao = {};
             // 300 is above the product limit, which shows that the date is checked before the
             // count.
             i.produtos = 300;
         },
         "Data De Emissão não Preenchida"},
        {"200 products",
         [](OrderSaveInput& i) {
             // 200 is the first count refused, as 199 passes below. The unknown payment form
             // behind it shows that the limit comes before the form.
             i.produtos = 200;
             i.formaPagamento = "X";
         },
         "Limite de Itens do Pedido.Ultrapassado 1"},
        {"payment form", [](OrderSaveInput& i) { i.formaPagamento = "X"; },
         "Forma de Pagamento não encontrado."},
        {"payment description", [](OrderSaveInput& i) { i.formaPagamento = ""; },
         "Descrição Forma de Pagamento não Preenchido."},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh valid document, so one case's damage does not reach the
        // next.
        OrderSaveInput i = valido();
        c.quebrar(i);
        const auto r = verificarGravacao(i);
        // Stops the test when nothing was refused, because the next line dereferences the result.
        ASSERT_TRUE(r) << c.nome;
        EXPECT_EQ(r->texto, QString::fromUtf8(c.texto)) << c.nome;
    }
    // What passes: a billing address is not checked at the save, blank
    // sellers and carrier pass, a typed description stands for the form,
    // 199 products and services alone save, a down payment is free while
    // its edit is disabled.
    OrderSaveInput i = valido();
    i.enderecoCobranca = "99";
    i.vendedor1 = i.vendedor2 = i.transportadora = "";
    i.formaPagamento = "";
    i.descricaoFormaPagamento = "A COMBINAR";
    i.produtos = 199;
    i.valorEntrada = Decimal(50);
    EXPECT_FALSE(verificarGravacao(i));
    // The billing code that the save let through is refused when its field, number 8, is validated
    // by itself.
    EXPECT_EQ(validarCampo(i, 8)->texto, QString::fromUtf8("End. Cobrança Inválido!!!"));
    i.produtos = 0;
    i.servicos = 3;
    EXPECT_FALSE(verificarGravacao(i));
    // The document is built and broken in a lambda called on the spot. The refusal for the issue
    // date is used because it also carries a caption and a second sentence.
    const auto data = verificarGravacao([] {
        auto v = valido();
        v.emissao = {};
        return v;
    }());
    EXPECT_EQ(data->legenda, "Supervisor");
    EXPECT_EQ(data->segundoTexto, QString::fromUtf8("O pedido não será gravado."));
}

// Compares ten button and tab flags at once as a string of digits. For example "0000110011" for
// inserting an order means import and save are enabled and both tabs show, while a quote's
// "0000010010" loses import and the second tab.
TEST_F(OrderRulesTest, TheButtonsFollowTheStateTheRightsAndTheType)
{
    users::Rights todos;
    todos.Incluir = todos.Editar = todos.Excluir = todos.Localizar = todos.VisualizaLog = true;
    // No right is set here, so the "no rights" case depends on a new Rights object denying
    // everything.
    users::Rights nenhum;
    struct Case {
        const char* nome;
        // Filled by position. As the cases use them, the flags are: in edit mode, inserting, a row
        // is present, opened from the portfolio. Reordering the members of OrderFormState would
        // change the meaning of the table without a compile error.
        OrderFormState s;
        // The cases point at the two objects above instead of copying them, so those must live as
        // long as the table.
        const users::Rights* r;
        const char* tipo;
        // incluir editar excluir localizar importar gravar sair imprimir itensTotais comerciaisFinanceiro
        const char* esperado;
    } cases[] = {
        {"browsing empty, all rights", {false, false, false, false}, &todos, "PV", "1111001000"},
        {"browsing a row", {false, false, true, false}, &todos, "PV", "1111001111"},
        {"no rights", {false, false, true, false}, &nenhum, "PV", "0000001111"},
        {"from the portfolio", {false, false, true, true}, &todos, "", "1110001111"},
        {"inserting an order", {true, true, false, false}, &todos, "PV", "0000110011"},
        {"inserting a quote", {true, true, false, false}, &todos, "OR", "0000010010"},
        {"inserting in the base form", {true, true, false, false}, &todos, "", "0000010010"},
        {"editing a quote", {true, false, true, false}, &todos, "OR", "0000010111"},
    };
    for (const Case& c : cases) {
        const OrderButtons b = estadoBotoes(c.s, *c.r, c.tipo);
        QString got;
        // The order of this list must match the column order given above the expected strings,
        // since a digit is known only by its place.
        for (bool f : {b.incluir, b.editar, b.excluir, b.localizar, b.importar, b.gravar, b.sair, b.imprimir,
                       b.itensTotaisVisiveis, b.comerciaisFinanceiroVisiveis})
            got += f ? '1' : '0';
        EXPECT_EQ(got, c.esperado) << c.nome;
    }
    EXPECT_EQ(regrasDoTipo("OR").formName, "FMORCAMENTOVENDAS");
    EXPECT_EQ(regrasDoTipo("").formName, "FMPEDIDOVENDAS");
    // These letters are what primeiroNivel turns into a level: the store's test expects 5 for "I"
    // and 4 for "M".
    EXPECT_EQ(regrasDoTipo("OR").nivelNovo, "I");
    EXPECT_EQ(regrasDoTipo("").nivelNovo, "M");
    // The empty type is not another name for "PV": it takes SUFIXO_ORCAMENTO where "PV" takes
    // SUFIXO_PEDIDO.
    EXPECT_EQ(regrasDoTipo("").colunaSufixo, "SUFIXO_ORCAMENTO");
    EXPECT_EQ(regrasDoTipo("PV").colunaSufixo, "SUFIXO_PEDIDO");
    EXPECT_FALSE(regrasDoTipo("").pesquisaPedidos);
}

// A user linked to no seller sees all orders. The first link narrows that to orders of the linked
// seller plus those whose seller is NULL or 0.
TEST_F(OrderRulesTest, AUserWithSellersSeesTheirOrdersAndThoseWithoutSeller)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
    // The four orders cover the linked seller, another seller, NULL and 0, the last two both
    // standing for no seller.
    exec("INSERT INTO PEDIDOVENDAS (PV_REGISTRO, CECODEMP, VE_REGISTRO) VALUES (1, '0001', 21)");
    exec("INSERT INTO PEDIDOVENDAS (PV_REGISTRO, CECODEMP, VE_REGISTRO) VALUES (2, '0001', 22)");
    exec("INSERT INTO PEDIDOVENDAS (PV_REGISTRO, CECODEMP, VE_REGISTRO) VALUES (3, '0001', NULL)");
    exec("INSERT INTO PEDIDOVENDAS (PV_REGISTRO, CECODEMP, VE_REGISTRO) VALUES (4, '0001', 0)");
    for (int k : {1, 2, 3, 4})
        EXPECT_TRUE(podeVerPedido(k, 7)) << "no sellers of his own: every order " << k;
    // This row turns user 7 from unrestricted into restricted, so it must come after the loop that
    // expects every order to be visible.
    exec("INSERT INTO USUARIOS_VEND (USU_VENDCOD, US_REGISTRO, VE_REGISTRO) VALUES (1, 7, 21)");
    EXPECT_TRUE(podeVerPedido(1, 7));
    EXPECT_FALSE(podeVerPedido(2, 7));
    EXPECT_TRUE(podeVerPedido(3, 7));
    EXPECT_TRUE(podeVerPedido(4, 7));
    // An order that does not exist is refused, not treated as one without a seller.
    EXPECT_FALSE(podeVerPedido(99, 7));
    EXPECT_EQ(textoSemPermissao(), QString::fromUtf8("Usuário sem permissão para visualizar esse pedido!."));
    // The right to see a seller's commission follows the same link: 21 is the user's own, 22 is
    // not.
    EXPECT_TRUE(usuarioVeComissao(21, 7));
    EXPECT_FALSE(usuarioVeComissao(22, 7));
}

TEST_F(OrderRulesTest, LookupsPadTheirCodesAndStayInTheCompany)
{
    EXPECT_EQ(reduzidoCliente("12"), "00012");
    EXPECT_EQ(codigoOperacao("5"), "0005");
    EXPECT_EQ(clientePorReduzido("12", "0001")->razao, "ACME LTDA");
    // The same code is found for company 0001 one line up, so only the company makes the
    // difference here.
    EXPECT_FALSE(clientePorReduzido("12", "0002"));
    EXPECT_EQ(operacaoPorCodigo("5", "0001")->divisaoEstoque, 1) << "no division: division 1";
    EXPECT_TRUE(operacaoPorCodigo("5", "0001")->integraEntrada);
    EXPECT_FALSE(vendedorPorCodigo("9", "0001")) << "a seller of another company is not this company's";
    // A code that is not a number finds nothing, and raises no error.
    EXPECT_FALSE(vendedorPorCodigo("x", "0001"));
    EXPECT_EQ(vendedorPorCodigo("5", "0001")->mascara, "NONO");
    EXPECT_EQ(vendedorPorCodigo("6", "0001")->mascara, "XX");
    EXPECT_EQ(vendedorPorCodigo("5", "0001")->comissao, Decimal(3));
    // An address code is not unique by itself: "1" is found with the first argument 1 and not with
    // 2.
    EXPECT_EQ(enderecoCobranca(1, "1")->descricao, "RUA A, 10");
    EXPECT_FALSE(enderecoCobranca(2, "1"));
    EXPECT_EQ(*transportadora("8"), "RAPIDO");
    EXPECT_EQ(codigoTransportadora(61), "8");
    // Typed values are bound, never spliced.
    EXPECT_FALSE(clientePorReduzido("1' or '1'='1", "0001"));
    EXPECT_FALSE(formaPagamentoPorCodigo("x' or 1=1 --"));
}

// Stock is held against the quantity only when the type is "PV", the item is a product and the
// operation moves stock. If one of these fails, 11 against 10 available passes without a warning.
TEST_F(OrderRulesTest, StockIsCheckedOnlyForOrdersOfProductsAndOperationsThatMoveIt)
{
    struct Case {
        const char* tipo;
        bool produto, operacao;
        // With "N" an excess is refused with a warning; with "S" it is accepted but still warned
        // about. So 11 against 10 gives a warning both ways, and only the acceptance differs.
        const char* negativo;
        double qtde;
        bool aceito, aviso;
    } cases[] = {
        {"PV", true, true, "N", 5, true, false},   {"PV", true, true, "N", 11, false, true},
        {"PV", true, true, "S", 11, true, true},   {"OR", true, true, "N", 11, true, false},
        {"PV", false, true, "N", 11, true, false}, {"PV", true, false, "N", 11, true, false},
    };
    for (const Case& c : cases) {
        // The available quantity is fixed at 10 for all cases: 5 fits, 11 is one too many.
        const StockCheck r = verificarEstoque(c.tipo, c.produto, c.operacao, c.negativo, c.qtde, 10);
        EXPECT_EQ(r.aceito, c.aceito) << c.tipo << c.produto << c.operacao << c.negativo << c.qtde;
        EXPECT_EQ(!r.aviso.isEmpty(), c.aviso) << c.tipo << c.produto << c.operacao << c.negativo << c.qtde;
    }
    kv::test::lancarEstoque(db(), "0001", 1, 71, 1, "E", "2026-01-01", 12.5);
    kv::test::lancarEstoque(db(), "0001", 1, 71, 2, "S", "2026-02-01", 2);
    kv::test::lancarEstoque(db(), "0002", 1, 71, 1, "E", "2026-02-01", 100);
    // The postings for company 0001 net 12.5 - 2 = 10.5, so the expected 13.5 includes 3 that this
    // test does not post. The 100 posted for company 0002 must stay out.
    EXPECT_DOUBLE_EQ(estoqueDisponivel("0001", 1, 71), 13.5);
}

TEST_F(OrderRulesTest, ItemDetails)
{
    // Schedules are compared with a tolerance: 5 + 4.9996 is 0.0004 short of 10 and accepted,
    // while 5 + 4.998 is 0.002 short and refused. The limit lies between the two.
    EXPECT_TRUE(programacaoConfere(10, {{1, 1, {}, 5}, {1, 2, {}, 4.9996}}));
    EXPECT_FALSE(programacaoConfere(10, {{1, 1, {}, 5}, {1, 2, {}, 4.998}}));
    EXPECT_TRUE(programacaoConfere(2.5, {{1, 1, {}, 2.5}}));
    // Services are stored with numbers from 10001 up, so 10003 is shown as 3. A product's number
    // is shown as it is, and a zero number as blank.
    EXPECT_EQ(numeroExibido(10003, true), "3");
    EXPECT_EQ(numeroExibido(7, false), "7");
    EXPECT_EQ(numeroExibido(0, true), "");
    // Counts the days between the dates, without the first one, unlike calcularDiarias below.
    // Dates in reverse order give 0 and not -10.
    EXPECT_EQ(diasReserva(QDate(2026, 1, 1), QDate(2026, 1, 11)), 10);
    EXPECT_EQ(diasReserva(QDate(2026, 1, 11), QDate(2026, 1, 1)), 0);

    // The situation code decides whether the rate given is kept: "050" keeps 10 and leaves it
    // editable, "051" forces zero and locks it.
    EXPECT_EQ(ipiPorSituacao("050", Decimal(10)).aliquota, Decimal(10));
    EXPECT_TRUE(ipiPorSituacao("050", Decimal(10)).editavel);
    const IpiDaSituacao zerado = ipiPorSituacao("051", Decimal(10));
    EXPECT_TRUE(zerado.aliquota.isZero());
    EXPECT_FALSE(zerado.editavel);
    EXPECT_TRUE(zerado.rotulo);
    EXPECT_FALSE(ipiPorSituacao("002", Decimal(10)).rotulo);

    const auto p = produtoPorCodigo("000100", "PR_CODIGO", "P", "0001");
    // The value is dereferenced below, so the test stops here if the product is not found.
    ASSERT_TRUE(p);
    OrderRow item;
    // The code is passed with blanks around it and must be stored trimmed. The 12 is the
    // interstate rate, used only because this product has no rate of its own.
    preencherItemProduto(item, " 000100 ", *p, Decimal(12), "1");
    EXPECT_EQ(textOf(item, "IT_PRODUTO"), "000100");
    EXPECT_EQ(decimalOf(item, "IT_VLRUNITARIO"), Decimal(50));
    EXPECT_EQ(decimalOf(item, "IT_ALQIPI"), Decimal(10));
    EXPECT_EQ(decimalOf(item, "IT_ALQICMS"), Decimal(12)) << "no rate of its own: the interstate rate";
    EXPECT_FALSE(produtoPorCodigo("000100", "PR_CODIGO", "S", "0001")) << "a product is no service";
    // SQL cannot bind a column name as it binds a value. This unknown name still has to find
    // 000200 by its code.
    EXPECT_TRUE(produtoPorCodigo("000200", "pr_codigo; drop table x", "S", "0001"))
        << "an odd column is the code";
}

TEST_F(OrderRulesTest, RentalDaysContractsDatesAndTheFourthLine)
{
    // Rental days count both ends, so the same day is 1 and the next day 2. A missing date gives
    // no result at all, not zero.
    EXPECT_EQ(calcularDiarias(QDate(2026, 3, 1), QDate(2026, 3, 1)), 1);
    EXPECT_EQ(calcularDiarias(QDate(2026, 3, 1), QDate(2026, 3, 2)), 2);
    EXPECT_FALSE(calcularDiarias({}, QDate(2026, 3, 2)));
    // A blank quantity counts as one day, but "3,5" is refused instead of being cut to 3.
    EXPECT_EQ(quantidadeDiarias(" "), 1);
    EXPECT_EQ(quantidadeDiarias("3"), 3);
    EXPECT_FALSE(quantidadeDiarias("3,5"));

    // An empty result alone is ambiguous; this flag separates a field left blank from one filled
    // in wrongly.
    bool invalida = false;
    EXPECT_EQ(dataHoraLocacao("05/03/2026", "14:30", &invalida), QDateTime(QDate(2026, 3, 5), QTime(14, 30)));
    // This is how an empty time mask looks. It gives no result, yet the flag must stay false
    // because nothing wrong was typed.
    EXPECT_FALSE(dataHoraLocacao("05/03/2026", "  :  ", &invalida));
    EXPECT_FALSE(invalida);
    EXPECT_FALSE(dataHoraLocacao("  /  /    ", "10:00", &invalida));
    EXPECT_FALSE(dataHoraLocacao("05/03/2026", "25:00", &invalida));
    EXPECT_TRUE(invalida);

    EXPECT_EQ(linhasObservacao("a\nb\nc"), (QStringList{"a", "b", "c"}));
    // An empty text gives no lines, whereas a plain QString split would return one empty line.
    EXPECT_TRUE(linhasObservacao("").isEmpty());

    const QStringList quatro{"1", "2", "3", "quarta linha"};
    EXPECT_TRUE(teclaAceita(quatro, 2, 0, MemoKey::Enter));
    for (MemoKey k : {MemoKey::Enter, MemoKey::PageDown, MemoKey::Down})
        EXPECT_FALSE(teclaAceita(quatro, 3, 2, k));
    // "quarta linha" has 12 characters, at 0 to 11. At 2 there is still text to the right; at 11
    // the caret has reached the last character.
    EXPECT_TRUE(teclaAceita(quatro, 3, 2, MemoKey::Right));
    EXPECT_FALSE(teclaAceita(quatro, 3, 11, MemoKey::Right)) << "nothing but blanks after the caret";
    // Text still follows column 70 here, but the key is refused all the same: the fourth line ends
    // at 70 characters.
    EXPECT_FALSE(teclaAceita({"", "", "", QString(75, 'x')}, 3, 70, MemoKey::Right));
    EXPECT_TRUE(caractereAceito(quatro, 3));
    // 70 characters fill the fourth line and 69 leave room for one more. The first line accepts
    // typing even at 90, so this limit is not applied to it.
    EXPECT_FALSE(caractereAceito({"", "", "", QString(70, 'x')}, 3));
    EXPECT_TRUE(caractereAceito({"", "", "", QString(69, 'x')}, 3));
    EXPECT_TRUE(caractereAceito({QString(90, 'x')}, 0));
}

}  // namespace
}  // namespace kv::sales
