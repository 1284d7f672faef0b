// The average cost recalculation over a loose entry, an invoice issued to a
// supplier and an incoming invoice, each written by its own save: every
// document kind takes its own operation's word on whether its entry moves
// the cost.

#include "../incoming/NotaEntradaFixture.h"
#include "../invoicing/CabecalhoFixture.h"
#include "../invoicing/QuietInvoiceSave.h"
#include "CostRows.h"

#include "common/ConfiguracaoGlobal.h"
#include "incoming/EntradaAvulsa.h"
#include "invoicing/GravacaoNota.h"
#include "stock/RecalculoCustoMedio.h"
#include "support/LoggedUserSession.h"

#include <optional>

namespace kv::test {
namespace {

// The invoice fixture's company 0001 (SP) with supplier 3 (SP), product 10
// (PARAFUSO) and the stock operations 101 purchase and 301 opening balance.
// Incoming operation 1 ("1102") changes the purchase value, 2 ("1910") does
// not; the invoice to a supplier names incoming operation 2 as its
// operation, whose outgoing namesake 2 moves stock as a loss (250).
class DocumentKindsCostTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
        configuracaoEmpresa().campoCodigoCompras = QStringLiteral("Pr_Codigo");
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
        session_.emplace(7);
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (1, 101, 'COMPRA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (4, 250, 'PERDA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (6, 301, 'SALDO INICIAL')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (5, '1102', 'COMPRA')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (6, '1910', "
             "'BONIFICACAO')");
        exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, OS_REGISTRO, "
             "NO_REGISTRO, "
             "OE_ALTERA_VALOR_COMPRA) values (1, '0001', '1102', 'COMPRA', 1, 5, 'S')");
        exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, OS_REGISTRO, "
             "NO_REGISTRO, "
             "OE_ALTERA_VALOR_COMPRA) values (2, '0001', '1910', 'BONIFICACAO', 1, 6, 'N')");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO) values (2, '0001', '5927', "
             "4)");
        exec(
            "insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, FO_INTERVALODIAS) "
            "values (1, '1', 'A VISTA', 1, 0)");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_FANTASIA, FO_RAZAO, FO_EST, "
             "FO_TIPO, "
             "FO_CNPJ) values (3, '0001', '00003', 'ACME', 'ACME LTDA', 'SP', 'J', '11222333000144')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, PR_UNDVENDA, "
             "PR_VLRCOMPRA) values (10, '0001', 'P', '000010', 'PARAFUSO', 'UN', 1.11)");
    }
    void TearDown() override
    {
        session_.reset();
        incoming::TDmNotaEntrada::liberar();
        CabecalhoTest::TearDown();
    }

    // A loose entry of 10 at 20,00 on 03/03/2026 under operation "1910".
    void entradaAvulsa()
    {
        incoming::EntradaAvulsa e;
        e.EN_DATA = QDateTime(QDate(2026, 3, 3), QTime(9, 30));
        e.EN_DOCUMENTO = QStringLiteral("7");
        incoming::ItemEntradaAvulsa i;
        i.IT_REGISTRO = 1;
        i.IT_QUANTIDADE = dec("10");
        i.IT_VLRUNITARIO = dec("20");
        const auto produto = incoming::produtoEntradaAvulsa(QStringLiteral("000010"), i);
        ASSERT_TRUE(produto.has_value());
        i = *produto;
        i.IT_VLRTOTAL = incoming::totalItemEntradaAvulsa(i.IT_QUANTIDADE, i.IT_VLRUNITARIO);
        e.itens << i;
        incoming::CodigosEntradaAvulsa c;
        c.operacao = QStringLiteral("1910");
        c.fornecedor = QStringLiteral("3");
        c.formaPagto = QStringLiteral("1");
        const incoming::ResultadoEntradaAvulsa r = incoming::gravarEntradaAvulsa(e, c, true, {});
        ASSERT_TRUE(r.gravada()) << r.recusa.texto.toStdString();
    }

    // An invoice issued to supplier 3 on 04/03/2026 under incoming operation
    // 2 and nature 1910: 10 at 40,00.
    void notaAoFornecedor()
    {
        novaNota();
        h().setValue("NF_TIPO_CLI_FOR", "F");
        h().setValue("CFCODIGO", 3);
        h().setValue("OD_REGISTRO", 2);
        h().setValue("NO_REGISTRO", 6);
        h().setValue("NF_NUMERO", 301);
        h().setValue("NF_DTAEMISSAO", QDateTime(QDate(2026, 3, 4), QTime(10, 0)));
        dm->formulario.tela.codigoNatureza = QStringLiteral("1910");
        dm->formulario.tela.tipoParceiro = 1;
        dm->formulario.ufParceiro = QStringLiteral("SP");
        Item i;
        i.cfop = 6;
        i.cfopCodigo = "1910";
        i.subtotal = i.total = i.base = "400";
        i.aliquota = i.icms = "0";
        adicionarItem(i, [](db::DataSet& it) {
            it.setValue("PR_REGISTRO", 10);
            it.setValue("IT_PRODUTO", "000010");
            it.setValue("IT_QUANTIDADE", 10.0);
            it.setValue("IT_VLRUNITARIO", dec("40"));
        });
        ASSERT_TRUE(invoicing::GravarNotaSaida(*dm, gravacaoSemPerguntas()).gravada)
            << textos().join(" | ").toStdString();
    }

    void recalcular()
    {
        db::UnitOfWork work;
        stock::RecalculoCustoMedio(QStringLiteral("0001")).executar(work, {10});
        work.commit();
    }

    // Cost rows of product 10 as "moment=cost/invoice key".
    QStringList custos() { return linhasDeCusto(QStringLiteral("0001"), 10); }

    std::optional<LoggedUserSession> session_;
};

// An opening balance of 10 at 5,00 on 01/03; a loose entry of 10 at 20,00
// and an invoice to a supplier of 10 at 40,00 under operation 2, which keeps
// the average (30 units at 5,00 = 150,00); then an incoming invoice of 6 at
// 8,00 under operation 1, which moves it: (150 + 48) / 36 = 5,50. Once
// operation 2 lets its entries change the cost, all weigh in:
// (50 + 200) / 20 = 12,50; (250 + 400) / 30 = 21,67; (650 + 48) / 36 = 19,39.
// Each cost row stands at its document's moment; the incoming invoice,
// issued at 00:00, at the end of its day.
TEST_F(DocumentKindsCostTest, EachDocumentKindTakesItsOwnOperationsWordOnTheCost)
{
    exec("execute procedure SP_ESTOQUE_INSERT('0001', 10, '2026-03-01 10:15:00', 10, 5, 6, 0, null, null)");
    entradaAvulsa();
    notaAoFornecedor();
    const int compra = notaEntradaGravada(45, QDateTime(QDate(2026, 3, 5), QTime(9, 0)),
                                          QDateTime(QDate(2026, 3, 5), QTime(0, 0)), "3", {{10, "6", "8"}},
                                          {}, {"1102", "1102", "1"});
    ASSERT_GT(compra, 0);

    recalcular();
    const QString n = QString::number(compra);
    EXPECT_EQ(custos(), (QStringList{"01/03 10:15:00=5.00/0", "03/03 09:30:00=5.00/0",
                                     "04/03 10:00:00=5.00/0", "05/03 23:59:59=5.50/" + n}));
    exec("update OPENTRADA set OE_ALTERA_VALOR_COMPRA = 'S' where OE_REGISTRO = 2");
    recalcular();
    EXPECT_EQ(custos(), (QStringList{"01/03 10:15:00=5.00/0", "03/03 09:30:00=12.50/0",
                                     "04/03 10:00:00=21.67/0", "05/03 23:59:59=19.39/" + n}));
}

}  // namespace
}  // namespace kv::test
