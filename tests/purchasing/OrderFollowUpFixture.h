#pragma once

#include "PurchasingFixture.h"
#include "db/DataSet.h"
#include "incoming/CabecalhoNotaEntrada.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/ImportacaoPedidoEntrada.h"
#include "incoming/TDmNotaEntrada.h"
#include "purchasing/AprovacaoPedidoCompra.h"
#include "purchasing/ValidacaoPedidoCompra.h"

#include <optional>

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
    // Incoming invoice `numero`, entered on `entrada`, receiving `quantidade`
    // of item `item` of the order, through the invoice's own save: the
    // order approved first (an invoice receives approved orders only), its
    // item imported into the invoice and the quantity typed over.
    void recebido(int oc, int item, int quantidade, int numero, const QDate& entrada = QDate(2024, 4, 1))
    {
        prepararEntradas();
        if (linhas(QString("SELECT OC_STATUS FROM ORDCOMPRA WHERE OC_REGISTRO = %1").arg(oc)).value(0) != "1")
            ASSERT_TRUE(MudarSituacaoPedido(oc, QStringLiteral("1"), entrada.addDays(-1), 7));
        incoming::TDmNotaEntrada& dm = incoming::TDmNotaEntrada::instancia();
        incoming::EstadoNotaEntrada estado;
        dm.Abrir(0);
        db::DataSet& n = dm.cdsNotaEntrada;
        n.setValue(QStringLiteral("NF_NUMERO"), numero);
        n.setValue(QStringLiteral("NF_DTAENTRADA"), QDateTime(entrada, QTime(9, 0)));
        n.setValue(QStringLiteral("NF_DTAEMISSAO"), QDateTime(entrada, QTime(0, 0)));
        estado.cabecalho.operacao = QStringLiteral("0010");
        estado.cabecalho.natureza = QStringLiteral("1102");
        estado.cabecalho.fornecedor = QStringLiteral("00007");
        estado.cabecalho.formaPagto = QStringLiteral("00030");
        ASSERT_TRUE(incoming::SairFornecedor(dm, estado.cabecalho).ok());
        ASSERT_TRUE(incoming::CarregarPedido(dm, oc)) << "the order is not offered to the invoice";
        db::DataSet& oferta = dm.cdsPesquisaItem;
        incoming::TodosOsItens(oferta, false);
        for (int linha = 1; linha <= oferta.recordCount(); ++linha) {
            oferta.setRecNo(linha);
            if (oferta.field(QStringLiteral("IT_CODIGO")).asInteger() == item)
                incoming::AlternarSelecao(oferta, linha);
        }
        ASSERT_EQ(incoming::ImportarItensMarcados(dm, estado.itensAprovados), 1);
        db::DataSet& it = dm.cdsItenNota;
        it.edit();
        const Decimal unitario = it.field(QStringLiteral("IT_VLRUNITARIO")).asDecimal();
        const Decimal total = unitario * Decimal(quantidade);
        it.setValue(QStringLiteral("IT_QUANTIDADE"), QVariant::fromValue(Decimal(quantidade)));
        for (const char* c : {"IT_VLRSUBTOTAL", "IT_VLRTOTAL", "IT_VLRBASEICMS"})
            it.setValue(QLatin1String(c), QVariant::fromValue(total));
        it.post();
        incoming::InteracaoGravacaoEntrada interacao;
        interacao.solucionarInventario = [] { return false; };
        interacao.parcelas = [](const finance::receivables::InstalmentDialogRequest&) {
            return std::optional<finance::receivables::InstalmentDialogResult>();
        };
        const incoming::ResultadoGravacaoEntrada r = incoming::GravarNotaEntrada(dm, estado, interacao);
        ASSERT_TRUE(r.gravada) << r.erro.toStdString() << " at " << r.foco.toStdString();
    }
    void TearDown() override
    {
        incoming::TDmNotaEntrada::liberar();
        PurchasingFixture::TearDown();
    }
    int numeroDe(int oc)
    {
        return linhas(QString("SELECT OC_CODIGO FROM ORDCOMPRA WHERE OC_REGISTRO = %1").arg(oc)).value(0).toInt();
    }

private:
    // What an incoming invoice of supplier 00007 under operation 0010 needs
    // beside the purchasing registries: the company's state, the purchase
    // nature and a stock operation, the supplier's state and kind.
    void prepararEntradas()
    {
        if (entradas_)
            return;
        entradas_ = true;
        configuracaoEmpresa().EM_ESTADO = QStringLiteral("SP");
        exec("INSERT INTO OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) VALUES (1, 100, 'COMPRA')");
        exec("INSERT INTO NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) VALUES (5, '1102', 'COMPRA')");
        exec("UPDATE OPENTRADA SET OE_INTEGRA = 'N', OS_REGISTRO = 1, NO_REGISTRO = 5 WHERE OE_REGISTRO = 61");
        exec("UPDATE FORNECEDORES SET FO_EST = 'SP', FO_TIPO = 'J', FO_CNPJ = '11222333000144' WHERE CFCODIGO = 31");
    }
    bool entradas_ = false;
};

}  // namespace kv::purchasing::test
