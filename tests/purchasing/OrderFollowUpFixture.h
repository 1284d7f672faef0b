#pragma once

#include "PurchasingFixture.h"
#include "purchasing/ValidacaoPedidoCompra.h"

namespace kv::purchasing::test {

// Orders stored by the order form's own save, and what incoming invoices
// received of them.
class OrderFollowUpFixture : public PurchasingFixture {
protected:
    // An order issued on `emissao` with one item of `quantidade` x 50.00 per
    // entry; its key.
    int pedidoGravado(const QDate& emissao, std::initializer_list<int> quantidades = {2})
    {
        return pedidoGravado(emissao, std::vector<int>(quantidades));
    }
    int pedidoGravado(const QDate& emissao, const std::vector<int>& quantidades)
    {
        TDmPedidoCompra dm;
        dm.ExecutarDataServer();
        novoPedido(dm, int(quantidades.size()));
        int k = 0;
        for (int q : quantidades) {
            ItemPedidoCompra& item = dm.pedido.itens[size_t(k++)];
            item.IT_QUANTIDADE = Decimal(q);
            item.IT_VLRTOTAL = item.Total();
        }
        dm.pedido.OC_DTACOMPRA = QDateTime(emissao, QTime(0, 0));
        dm.pedido.OC_DTAPREVISAO = QDateTime(emissao.addDays(10), QTime(0, 0));
        QString aviso;
        EXPECT_EQ(ValidarCabecalho(dm.pedido, true, aviso), 0) << aviso.toStdString();
        dm.Gravar(true, 0, 7);
        return dm.pedido.OC_REGISTRO;
    }
    // Incoming invoice `numero` receiving `quantidade` of item `item` of the order.
    void recebido(int oc, int item, int quantidade, int numero)
    {
        ++notas_;
        exec(QString("INSERT INTO NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_NUMERO, CFCODIGO) "
                     "VALUES (%1, '0001', %2, 31)")
                 .arg(notas_)
                 .arg(numero));
        exec(QString("INSERT INTO NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, IT_PRODUTO, PR_REGISTRO, "
                     "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRTOTAL, OC_REGISTRO, IT_CODIGO) "
                     "VALUES (%1, 1, '000100', 91, %2, 50, %3, %4, %5)")
                 .arg(notas_)
                 .arg(quantidade)
                 .arg(quantidade * 50)
                 .arg(oc)
                 .arg(item));
    }
    int numeroDe(int oc)
    {
        return linhas(QString("SELECT OC_CODIGO FROM ORDCOMPRA WHERE OC_REGISTRO = %1").arg(oc)).value(0).toInt();
    }

private:
    int notas_ = 0;
};

}  // namespace kv::purchasing::test
