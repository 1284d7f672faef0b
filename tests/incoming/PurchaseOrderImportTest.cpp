// The import of approved purchase-order items into an incoming invoice, over
// the view of the orders still to receive, on the real engine.

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "incoming/ImportacaoPedidoEntrada.h"
#include "incoming/TDmNotaEntrada.h"
#include "support/DecimalText.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QDateTime>

namespace kv::test {
namespace {

using incoming::FiltroImportacaoPedido;
using incoming::TDmNotaEntrada;

// Seeds a few purchase orders and checks which items an incoming invoice of supplier 3 is offered,
// how rows are marked and what marked rows become. SetUp fills the tables through pedido and item;
// each test opens the shared TDmNotaEntrada, then searches or loads one order, which leaves the
// rows in cdsPesquisaItem. The helpers, the marking calls and the import work on that one dataset,
// so the search or load has to come first.
class PurchaseOrderImportTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_DEPARTAMENTOCOD) values ('0001', 'MATRIZ', '0001')");
        exec("insert into DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO) values (41, '0001', 102)");
        for (const char* p : {"(1, '1', 'PARAFUSO SEXTAVADO', 'P')", "(2, '2', 'PORCA', 'P')",
                              "(3, '3', 'ARRUELA DE PRESSAO', 'P')"})
            exec(QStringLiteral("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DESCRICAO, PR_TIPO) values %1")
                     .arg(QLatin1String(p)));
        // order key, number, supplier, status, purchase date
        pedido(40, 12, 3, "1", "2024-03-01");
        pedido(41, 13, 3, "1", "2006-12-01 18:00");  // on the cut-off day: never offered
        pedido(42, 14, 3, "2", "2024-03-02");         // not approved
        pedido(43, 15, 4, "1", "2024-03-03");         // another supplier
        pedido(44, 16, 3, "1", "2024-04-10");
        // order, item, product, quantity, unit value, requisition, approved item
        item(40, 1, 1, 10, "2.50", 7, 70);
        item(40, 2, 2, 5, "1.00", 7, 71);
        item(41, 1, 1, 3, "1", 0, 0);
        item(42, 1, 1, 3, "1", 0, 0);
        item(43, 1, 1, 3, "1", 0, 0);
        item(44, 1, 3, 8, "0.75", 8, 80);
        // Four screws of order 40 already received.
        exec("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, CFCODIGO) values (900, '0001', 3)");
        // The receipt names order 40 and its item 1, which leaves 10 − 4 = 6 to receive; item 2
        // has no receipt and stays at 5.
        exec("insert into NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, OC_REGISTRO, IT_CODIGO, "
             "IT_QUANTIDADE) values (900, 1, 1, 40, 1, 4)");
    }
    void TearDown() override
    {
        // The data module is one shared instance, so it is released before the base class takes
        // down the database it works on.
        TDmNotaEntrada::liberar();
        DatabaseTest::TearDown();
    }
    void pedido(int registro, int codigo, int fornecedor, const char* status, const char* data)
    {
        exec(QStringLiteral("insert into ORDCOMPRA (OC_REGISTRO, OC_CODIGO, CECODEMP, CFCODIGO, OC_STATUS, "
                            "OC_DTACOMPRA) values (%1, %2, '0001', %3, '%4', '%5')")
                 .arg(registro)
                 .arg(codigo)
                 .arg(fornecedor)
                 .arg(QLatin1String(status), QLatin1String(data)));
    }
    // A 0 for rq or ia is stored as null. The total is worked out in the SQL, 10 * 2.50 = 25.00
    // for the first item, and codigo fills both IT_CODIGO and IT_ITEM.
    void item(int pedido, int codigo, int produto, int qtde, const char* unitario, int rq, int ia)
    {
        exec(QStringLiteral("insert into ORDCITENS (OC_REGISTRO, IT_CODIGO, PR_REGISTRO, IT_QUANTIDADE, "
                            "IT_VLRUNITARIO, IT_VLRTOTAL, OC_TIPO, OC_UNIDADE, DE_REGISTRO, RQ_REGISTRO, IT_ITEM, "
                            "IA_REGISTRO) values (%1, %2, %3, %4, %5, %4 * %5, 'P', 'UN', 41, %6, %2, %7)")
                 .arg(pedido)
                 .arg(codigo)
                 .arg(produto)
                 .arg(qtde)
                 .arg(QLatin1String(unitario))
                 .arg(rq ? QString::number(rq) : QStringLiteral("null"))
                 .arg(ia ? QString::number(ia) : QStringLiteral("null")));
    }
    TDmNotaEntrada& dm() { return TDmNotaEntrada::instancia(); }
    // "order/product:quantity" of every offered row.
    QStringList oferecidos()
    {
        QStringList r;
        db::DataSet& q = dm().cdsPesquisaItem;
        // setRecNo counts from 1 and moves the current row, so a search made through pesquisar
        // leaves the dataset on its last offered row.
        for (int linha = 1; linha <= q.recordCount(); ++linha) {
            q.setRecNo(linha);
            r << QStringLiteral("%1/%2:%3")
                     .arg(q.field(QStringLiteral("OC_CODIGO")).asString().trimmed())
                     .arg(q.field(QStringLiteral("PR_REGISTRO")).asInteger())
                     .arg(q.field(QStringLiteral("TOTAL")).asDecimal().toString());
        }
        return r;
    }
    QStringList pesquisar(const FiltroImportacaoPedido& f)
    {
        const auto r = incoming::PesquisarItensPedido(dm(), 3, f);
        EXPECT_TRUE(r.ok()) << r.erro.toStdString();
        return oferecidos();
    }
    QStringList marcas()
    {
        QStringList r;
        db::DataSet& q = dm().cdsPesquisaItem;
        // value takes a row index from 0 and does not go through setRecNo, so reading the marks
        // does not disturb the later check of the current row.
        for (int linha = 0; linha < q.recordCount(); ++linha)
            r << q.value(linha, q.fieldIndex(QStringLiteral("SELECAO"))).toString();
        return r;
    }
};

TEST_F(PurchaseOrderImportTest, OnlyTheOpenItemsOfApprovedRecentOrdersAreOfferedAndFiltered)
{
    dm().Abrir(0);
    // Order numbers come padded to six digits. Orders 13, 14 and 15 are absent, each for one
    // reason: purchase date, status and supplier.
    const QStringList todos{"000012/1:6", "000012/2:5", "000016/3:8"};
    EXPECT_EQ(pesquisar({}), todos);

    struct Caso {
        const char* nome;
        FiltroImportacaoPedido filtro;
        QStringList esperado;
    };
    // The filter fields are first and last order, first and last date, description. Padded and
    // plain numbers mean the same order. The quoted text has to match no description; read as SQL,
    // its "or" would let rows through.
    const Caso casos[] = {
        {"an order range", {"000016", "16", "", "", ""}, {"000016/3:8"}},
        {"one bound of the range does not filter", {"000016", "", "", "", ""}, todos},
        {"a date range, both days included", {"", "", "01/03/2024", "01/03/2024", ""},
         {"000012/1:6", "000012/2:5"}},
        {"one bound of the dates does not filter", {"", "", "", "10/04/2024", ""}, todos},
        {"description text anywhere", {"", "", "", "", "SEXTA"}, {"000012/1:6"}},
        {"typed text stays text", {"", "", "", "", "' or 1=1 --"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(pesquisar(c.filtro), c.esperado);
    }

    const auto r = incoming::PesquisarItensPedido(dm(), 3, {"12a", "20", "", "", ""});
    EXPECT_EQ(r.erro, QString::fromUtf8("O Pedido Inicial informado não é um número válido!"));
    EXPECT_EQ(r.foco, "edtPedidoInicial");
    const auto d = incoming::PesquisarItensPedido(dm(), 3, {"", "", "31/02/2024", "01/03/2024", ""});
    EXPECT_EQ(d.foco, "edtDataInicial");
    EXPECT_EQ(incoming::NumeroPedidoDigitado(QStringLiteral("12")), "000012");
}

TEST_F(PurchaseOrderImportTest, MarkingTogglesAndAllItemsTwiceUnmarksEverything)
{
    dm().Abrir(0);
    pesquisar({});
    db::DataSet& q = dm().cdsPesquisaItem;
    // Rows count from 1 here, so row 2 is the middle entry. Toggling back leaves an empty string,
    // not the blank the search gave, so an unmarked row can read either way and "X" is what tells
    // a mark.
    incoming::AlternarSelecao(q, 2);
    EXPECT_EQ(marcas(), QStringList({" ", "X", " "}));
    incoming::AlternarSelecao(q, 2);
    EXPECT_EQ(marcas(), QStringList({" ", "", " "}));
    incoming::AlternarSelecao(q, 1);
    q.setRecNo(3);
    incoming::TodosOsItens(q, true);
    EXPECT_EQ(marcas(), QStringList({"X", "X", "X"}));
    EXPECT_EQ(q.recNo(), 3) << "the current row stays";
    incoming::TodosOsItens(q, false);
    EXPECT_EQ(marcas(), QStringList({"", "", ""}));
}

TEST_F(PurchaseOrderImportTest, MarkedRowsBecomeItemsAfterTheInvoicesOwn)
{
    dm().Abrir(0);
    // The invoice's own three items come first, so the imported ones are expected under numbers 4
    // and 5.
    for (int i = 0; i < 3; ++i) {
        dm().NovoItem();
        dm().cdsItenNota.setValue(QStringLiteral("PR_REGISTRO"), 2);
        dm().cdsItenNota.post();
    }
    pesquisar({});
    db::DataSet& q = dm().cdsPesquisaItem;
    incoming::AlternarSelecao(q, 1);
    incoming::AlternarSelecao(q, 3);
    std::vector<incoming::ItemAprovadoImportado> aprovados;
    EXPECT_EQ(incoming::ImportarItensMarcados(dm(), aprovados), 2);

    db::DataSet& it = dm().cdsItenNota;
    ASSERT_EQ(it.recordCount(), 5);
    ASSERT_TRUE(it.locate(QStringLiteral("IT_NUMERO"), 4));
    EXPECT_EQ(it.field(QStringLiteral("PR_REGISTRO")).asInteger(), 1);
    EXPECT_EQ(it.field(QStringLiteral("IT_QUANTIDADE")).asDecimal(), dec("6")) << "what is still to receive";
    // 6 still to receive * 2.50 = 15; the full ordered quantity would give 25.
    EXPECT_EQ(it.field(QStringLiteral("IT_VLRSUBTOTAL")).asDecimal(), dec("15"));
    EXPECT_EQ(it.field(QStringLiteral("IT_VLRTOTAL")).asDecimal(), dec("15"));
    EXPECT_EQ(it.field(QStringLiteral("OC_CODIGO")).asInteger(), 12);
    EXPECT_EQ(it.field(QStringLiteral("IT_ESTOQUE")).asString(), "S");
    EXPECT_EQ(it.field(QStringLiteral("CENTROCUSTO")).asString().trimmed(), "102");
    ASSERT_TRUE(it.locate(QStringLiteral("IT_NUMERO"), 5));
    EXPECT_EQ(it.field(QStringLiteral("PR_REGISTRO")).asInteger(), 3);
    ASSERT_EQ(aprovados.size(), 2u);
    // The list follows the marked rows and carries the keys stored with the order items. IT_Item
    // is 1, the item's number in the order, not the 4 it has in the invoice.
    EXPECT_EQ(aprovados[0].RQ_Registro, 7);
    EXPECT_EQ(aprovados[0].IA_Registro, 70);
    EXPECT_EQ(aprovados[0].IT_Item, 1);
    EXPECT_EQ(aprovados[1].IA_Registro, 80);
    // One entry for each invoice item, 3 of its own plus 2 imported.
    EXPECT_EQ(dm().cdsItensProduto.size(), 5u);
}

TEST_F(PurchaseOrderImportTest, OneOrderComesMarkedOrTellsItHasNothing)
{
    dm().Abrir(0);
    // The argument is the order's key, 40, not its number, 12. Both items come already marked,
    // with no call to AlternarSelecao; order 42 has status 2, so the result is false.
    ASSERT_TRUE(incoming::CarregarPedido(dm(), 40));
    EXPECT_EQ(marcas(), QStringList({"X", "X"}));
    EXPECT_FALSE(incoming::CarregarPedido(dm(), 42));
    EXPECT_EQ(incoming::MensagemPedidoSemItens(),
              QString::fromUtf8("Este pedido não retornou itens.\rEle pode não ter sido APROVADO ou \r"
                                "um erro ocorreu na sua gravação."));
}

}  // namespace
}  // namespace kv::test
