/*
 * Lists the purchase orders of one product that no incoming invoice names yet, and turns their
 * fields into Brazilian display text. criarQuPedidos builds the data set without opening it; abrir
 * then binds the product and company and runs it, and can be called again for another product. The
 * status text is a calculated field worked out from the order's stored code.
 */
#include "registries/ProductPurchaseOrders.h"

#include "db/DataSet.h"

#include <QDateTime>
#include <QLocale>

namespace kv::registries {

namespace {

QLocale brasil()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

}  // namespace

db::DataSet* ProductPurchaseOrders::criarQuPedidos(QObject* parent)
{
    // Returned closed, and handed to parent, which deletes it as a QObject child; with a null
    // parent the caller must delete it.
    auto* q = new db::DataSet(parent);
    q->setObjectName(QStringLiteral("quPedidos"));
    // An order counts as received once any incoming invoice names it. NOT
    // EXISTS rather than NOT IN: one invoice without an order (a null
    // OC_REGISTRO) would make NOT IN reject every row.
    q->setSql(QStringLiteral(
        "select a.oc_codigo, a.oc_dtacompra, a.oc_dtaprevisao,  a.oc_status,\n"
        "       b.it_quantidade, b.it_vlrunitario, b.it_vlrtotal,\n"
        "       c.fo_razao, d.fo_descricao from ordcitens b\n"
        "left join ordcompra a on a.oc_registro = b.oc_registro\n"
        "left join fornecedores c on a.cfcodigo = c.cfcodigo\n"
        "left join formapagto d on a.fo_registro = d.fo_registro\n"
        "where (b.pr_registro = :pr_registro) and\n"
        "          not exists (select 1 from notaentrada n where n.oc_registro = a.oc_registro) and\n"
        "          (a.cecodemp = :empresa or a.cecodemp in\n"
        "              (select e.cecodemp from empresas e where e.em_produtocod = :empresa_cadastro))\n"
        "order by a.oc_dtacompra, a.oc_codigo"));
    q->addCalculatedField(QStringLiteral("status"), [](const db::DataSet& d) -> QVariant {
        return status(d.value(QStringLiteral("OC_STATUS")).toString());
    });
    return q;
}

void ProductPurchaseOrders::abrir(db::DataSet& pedidos, int registro, const QString& empresa)
{
    // Closing first makes the next open run the query with the new values instead of keeping the
    // rows of the previous product.
    pedidos.close();
    pedidos.clearParams();
    pedidos.setParam(QStringLiteral("pr_registro"), registro);
    pedidos.setParam(QStringLiteral("empresa"), empresa);
    // The same company under a second name: one parameter matches the order's own company, the
    // other finds the companies whose em_produtocod points to it.
    pedidos.setParam(QStringLiteral("empresa_cadastro"), empresa);
    pedidos.open();
}

QString ProductPurchaseOrders::status(const QString& codigo)
{
    static const char* const kTextos[] = {"Em aberto geral", "Em aberto aguardando", "Encerrado parcialmente",
                                          "Encerrado",       "Não aprovado",         "Orçamento"};
    const QString c = codigo.trimmed();
    // This test also guards the array index below: only a single character from 0 to 5 gets
    // through, so "3" reads "Encerrado" and "6" or an empty code gives no text.
    if (c.size() != 1 || c[0] < QLatin1Char('0') || c[0] > QLatin1Char('5'))
        return {};
    return QString::fromUtf8(kTextos[c[0].unicode() - '0']);
}

QString ProductPurchaseOrders::texto(const QString& campo, const QVariant& valor)
{
    // Without this a null quantity or value would convert to 0 and be shown as a number.
    if (valor.isNull())
        return {};
    const QString c = campo.toUpper();
    if (c == QLatin1String("OC_DTACOMPRA") || c == QLatin1String("OC_DTAPREVISAO"))
        return valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    if (c == QLatin1String("IT_QUANTIDADE")) {
        QString t = brasil().toString(valor.toDouble(), 'f', 2);
        // Two decimals are always present at this point, so the loop stops at the comma at the
        // latest and never eats zeros of the whole part: "10,00" becomes "10," and then "10",
        // while "2,50" becomes "2,5".
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char(',')))
            t.chop(1);
        return t;
    }
    // Money keeps both decimals, unlike quantities: 1234.5 gives "1.234,50".
    if (c == QLatin1String("IT_VLRUNITARIO") || c == QLatin1String("IT_VLRTOTAL"))
        return brasil().toString(valor.toDouble(), 'f', 2);
    return valor.toString().trimmed();
}

}  // namespace kv::registries
