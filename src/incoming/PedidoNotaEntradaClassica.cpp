/*
 * Finds a purchase order by its typed number and copies its header data and its missing items into
 * the data sets of the invoice being typed. Appended items are posted one by one, while the header
 * fields are set and left for the caller to post. The discount fields are written whether or not
 * an order was found. The result tells the caller what was found and which items were added.
 */
#include "incoming/PedidoNotaEntradaClassica.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "db/DataSet.h"
#include "invoicing/CabecalhoLeitura.h"

#include <QSet>

namespace kv::incoming {

namespace {

// A null or invalid value counts as 0; others are converted through their text.
Decimal decimalPedido(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? Decimal() : Decimal::fromString(db::Field::toText(v));
}

}  // namespace

PedidoNotaClassica TrazerPedidoClassico(TDmNotaEntradaClassica& dm, const QString& numero)
{
    PedidoNotaClassica p;
    db::DataSet& n = dm.QuNfEntrada;
    bool inteiro = false;
    // Text that is not a whole number, or is too large for an int, counts as no order; so does 0.
    // The query is then skipped, `pedido` stays empty and the discounts at the end become 0.
    const int codigo = numero.trimmed().toInt(&inteiro);
    QVariantMap pedido;
    if (inteiro && codigo != 0)
        pedido = firstRow(QStringLiteral("select OC_REGISTRO, CFCODIGO, FO_REGISTRO, DE_REGISTRO, OC_ALQDESCONTO, "
                                         "OC_VLRDESCONTO from ORDCOMPRA where CECODEMP = :e and OC_CODIGO = :c"),
                          {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP}, {QStringLiteral("c"), codigo}});
    if (!pedido.isEmpty()) {
        p.encontrado = true;
        p.registro = pedido.value(QStringLiteral("OC_REGISTRO")).toInt();
        p.fornecedor = pedido.value(QStringLiteral("CFCODIGO")).toInt();
        p.formaPagto = pedido.value(QStringLiteral("FO_REGISTRO")).toInt();
        p.departamento = pedido.value(QStringLiteral("DE_REGISTRO")).toInt();
        n.setValue(QStringLiteral("OC_REGISTRO"), p.registro);
        // An order without a supplier clears the invoice's supplier, whereas a missing payment
        // term or cost centre leaves the invoice's own in place.
        n.setValue(QStringLiteral("CFCODIGO"), p.fornecedor > 0 ? QVariant(p.fornecedor) : QVariant());
        if (p.formaPagto > 0)
            n.setValue(QStringLiteral("FO_REGISTRO"), p.formaPagto);
        if (p.departamento > 0)
            n.setValue(QStringLiteral("DE_REGISTRO"), p.departamento);

        // The key pairs product code and order item, so two order lines of the same product, items
        // 1 and 2, both come in, while bringing the same order again adds neither.
        QSet<QPair<QString, int>> presentes;
        for (const ItemNotaClassica& i : dm.itens())
            presentes.insert({i.codigo, i.itemOrdem});
        const QList<QVariantMap> itens = invoicing::todasLinhas(
            QStringLiteral("select IT_CODIGO, IT_PRODUTO, PR_REGISTRO, IT_DESCRICAO, OC_UNIDADE, IT_QUANTIDADE, "
                           "IT_VLRUNITARIO, IT_VLRTOTAL from ORDCITENS where OC_REGISTRO = :o order by IT_CODIGO"),
            {{QStringLiteral("o"), p.registro}});
        for (const QVariantMap& l : itens) {
            ItemNotaClassica i;
            i.codigo = invoicing::textoDe(l, "IT_PRODUTO");
            // An order item typed before its code was kept carries only the
            // product's key: the code is the product's.
            if (i.codigo.isEmpty() && invoicing::inteiroDe(l, "PR_REGISTRO") > 0)
                i.codigo = firstValue(QStringLiteral("select PR_CODIGO from PRODUTOS where PR_REGISTRO = :p"),
                                      {{QStringLiteral("p"), invoicing::inteiroDe(l, "PR_REGISTRO")}})
                               .toString()
                               .trimmed();
            i.itemOrdem = invoicing::inteiroDe(l, "IT_CODIGO");
            // Tested once the code has been completed from the product, because the code is half
            // of the key.
            if (presentes.contains({i.codigo, i.itemOrdem}))
                continue;
            i.produto = invoicing::inteiroDe(l, "PR_REGISTRO");
            i.descricao = l.value(QStringLiteral("IT_DESCRICAO")).toString();
            i.unidade = invoicing::textoDe(l, "OC_UNIDADE");
            i.quantidade = decimalPedido(l.value(QStringLiteral("IT_QUANTIDADE")));
            i.valorUnitario = decimalPedido(l.value(QStringLiteral("IT_VLRUNITARIO")));
            i.subtotal = decimalPedido(l.value(QStringLiteral("IT_VLRTOTAL")));
            // Rates and tax amounts keep their zero defaults here; the ICMS base starts as the
            // whole item total.
            i.baseIcms = i.subtotal;
            // The number has to be in the item before its row is written, and the post follows
            // when the columns are filled.
            i.numero = dm.NovoItem();
            escreverItemClassico(dm.QuNfItens, i);
            dm.QuNfItens.post();
            // Remembered at once, so a repeat among the order's own rows is skipped too.
            presentes.insert({i.codigo, i.itemOrdem});
            p.acrescentados.push_back(i);
        }
    }
    // Four places, as the order keeps them; nothing without an order.
    n.setValue(QStringLiteral("NF_PERCDESCONTO"), decimalPedido(pedido.value(QStringLiteral("OC_ALQDESCONTO"))).rounded(4));
    n.setValue(QStringLiteral("NF_DESCONTO"), decimalPedido(pedido.value(QStringLiteral("OC_VLRDESCONTO"))).rounded(4));
    return p;
}

}  // namespace kv::incoming
