#include "sales/OlderOrderTaxes.h"

#include "db/DataSet.h"
#include "tax/TCalculaNF.h"

namespace kv::sales {

namespace {

// What the calculator writes into an item, carried back into the row.
const char* const kColunasTributadas[] = {
    "IT_RTIPI",        "IT_RTICMS",        "IT_RTICMSTIPO",    "IT_ALQIPI",     "IT_VLRBASEIPI",
    "IT_VLRISENTASIPI", "IT_VLROUTRASIPI", "IT_ALQICMS",       "IT_VLRICMS",    "IT_VLRISENTAS",
    "IT_VLROUTRAS",
};

}  // namespace

OrderRow tributacaoItemAntigo(int produto, const Decimal& quantidade, const Decimal& unitario)
{
    db::DataSet produtos(QStringLiteral("select * from PRODUTOS where PR_REGISTRO = :P"));
    produtos.setParam(QStringLiteral("P"), produto);
    produtos.open();
    if (produtos.isEmpty())
        return {};
    // The calculator works on an order and an item of its own, never stored.
    db::DataSet cabecalho(QStringLiteral("select * from PEDIDOVENDAS where PV_REGISTRO = -1"));
    db::DataSet itens(QStringLiteral("select * from PEDIDOVENDASITENS where PV_REGISTRO = -1"));
    db::DataSet ipi(QStringLiteral("select * from IPITRIB"));
    db::DataSet icms(QStringLiteral("select * from ICMSTRIB"));
    for (db::DataSet* d : {&cabecalho, &itens, &ipi, &icms})
        d->open();
    // A situation the registries lack would make the calculator ask whether
    // to drop the row; at the save the row keeps the product's codes instead
    // and only its own arithmetic applies.
    const auto falta = [&](db::DataSet& tabela, const char* colunaTabela, const char* colunaProduto) {
        const QString codigo = produtos.field(QLatin1String(colunaProduto)).asString().trimmed();
        return codigo.size() == 3 &&
               !tabela.locate(QLatin1String(colunaTabela), codigo, {.caseInsensitive = true});
    };
    if (falta(ipi, "RTI_CODIGO", "RTI_CODIGO") || falta(icms, "RTC_CODIGO", "RTC_CODIGO")) {
        OrderRow r;
        r.insert(QStringLiteral("IT_RTIPI"), produtos.field(QStringLiteral("RTI_CODIGO")).value());
        r.insert(QStringLiteral("IT_RTICMS"), produtos.field(QStringLiteral("RTC_CODIGO")).value());
        return r;
    }
    itens.append();
    itens.setValue(QStringLiteral("IT_QUANTIDADE"), quantidade);
    tax::TCalculaNF calculo(cabecalho, itens, ipi, icms, produtos);
    calculo.ipiDoProduto = produtos.field(QStringLiteral("PR_ALQIPI")).asDecimal().sign() > 0;
    calculo.CarregarProduto();
    if (!itens.isEditing())
        return {};  // dropped at the calculator's question
    // The price typed on the row stands for the product's.
    itens.setValue(QStringLiteral("IT_VLRUNITARIO"), unitario);
    calculo.CalcularItem(quantidade);
    OrderRow r;
    for (const char* c : kColunasTributadas) {
        const QString coluna = QString::fromLatin1(c);
        if (itens.hasField(coluna))
            r.insert(coluna, itens.field(coluna).value());
    }
    return r;
}

}  // namespace kv::sales
