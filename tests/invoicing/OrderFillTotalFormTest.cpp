#include "InvoiceFormFixture.h"

#include "invoicing/forms/InvoiceHeaderPanel.h"
#include "invoicing/forms/TfmNotaSaida.h"
#include "support/FormDriving.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using invoicing::TfmNotaSaida;

// Approved order 15 of client 1 under operation 1: 10 units of product 10
// at 100 (1.000,00) and a service of 100,00, for an order total of 1.100,00.
class OrderFillTotalFormTest : public InvoiceFormFixture {
protected:
    void SetUp() override
    {
        InvoiceFormFixture::SetUp();
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) values (10, '0001', "
             "'000010', 'PARAFUSO')");
        exec("insert into PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_NUMERO, CFCODIGO, OD_REGISTRO, VE_APROVADO, "
             "PV_VLRTOTALNF) values (101, '0001', 15, 1, 1, 'S', 1100)");
        exec("insert into PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_PRODUTO, IT_DESCRICAO, "
             "IT_UNIDADE, IT_ESTOQUE, IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_RTICMS, "
             "IT_RTICMSTIPO) values (101, 1, 10, '000010', 'PARAFUSO', 'UN', 'S', 10, 100, 1000, 1000, '000', '1')");
        exec("insert into PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, IT_PRODUTO, IT_DESCRICAO, IT_UNIDADE, "
             "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_RTICMS) values (101, 10001, 'SRV01', "
             "'MONTAGEM', 'HR', 1, 100, 100, 100, '000')");
    }
};

TEST_F(OrderFillTotalFormTest, TheFilledTotalOnScreenIsTheOneTheSaveStores)
{
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    form.show();
    form.TBtnIncluir->click();
    ASSERT_EQ(h().state(), db::DataSet::State::Insert);
    dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
    auto* pedido = form.cabecalho()->findChild<QLineEdit*>("EvPedido");
    ASSERT_TRUE(pedido);
    typeInto(pedido, QStringLiteral("15"));
    leaveEdit(pedido);
    ASSERT_EQ(itens().recordCount(), 1);
    ASSERT_EQ(dm->cdsNfItensServ.recordCount(), 1);
    auto* total = form.findChild<QLineEdit*>("DBEdNF_VLRTOTALNF");
    ASSERT_TRUE(total);
    EXPECT_EQ(total->text(), QStringLiteral("1.100,00"));
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("1100"));

    const int id = dm->registroNota();
    form.BitBtnGravar->click();
    ASSERT_EQ(scalar(QStringLiteral("select count(*) from NOTASAIDA where NF_REGISTRO = %1").arg(id)).toInt(), 1)
        << textos().join(" | ").toStdString();
    EXPECT_EQ(Decimal::fromString(
                  scalar(QStringLiteral("select NF_VLRTOTALNF from NOTASAIDA where NF_REGISTRO = %1").arg(id))
                      .toString()),
              dec("1100"));
    EXPECT_EQ(total->text(), QStringLiteral("1.100,00"));
}

}  // namespace
}  // namespace kv::test
