#include "invoicing/ValoresAnterioresItem.h"

#include "db/DataSet.h"

namespace kv::invoicing {

ValoresAnterioresItem ValoresAnterioresItem::doItem(const db::DataSet& item)
{
    ValoresAnterioresItem v;
    v.aliquotaIcms = item.field("IT_ALQICMS").asDecimal();
    v.rtIcms = item.field("IT_RTICMS").asString();
    v.copiarValores(item);
    v.iss = item.field("IT_VLRISS").asDecimal();
    v.inss = item.field("IT_VLRINSS").asDecimal();
    v.irrf = item.field("IT_VLRIRRF").asDecimal();
    return v;
}

void ValoresAnterioresItem::copiarValores(const db::DataSet& item)
{
    const auto d = [&](const char* name) { return item.field(QLatin1String(name)).asDecimal(); };
    baseIcms = d("IT_VLRBASEICMS");
    icms = d("IT_VLRICMS");
    subtotal = d("IT_VLRSUBTOTAL");
    ipi = d("IT_VLRIPI");
    isentasIpi = d("IT_VLRISENTASIPI");
    outrasIpi = d("IT_VLROUTRASIPI");
    totTrib = d("IT_VTOT_TRIB");
    descRateio = d("IT_VLRDESCRATEIO");
    desconto = d("IT_VLRDESCONTO");
    total = d("IT_VLRTOTAL");
    pis = d("IT_VLRPIS");
    cofins = d("IT_VLRCOFINS");
    baseSubs = d("IT_VLRBASESUBS");
    icmsSubs = d("IT_VLRICMSSUBS");
    retida = d("IT_VLRRETIDA");
    pesoBruto = item.field("IT_PESO").asDouble();
    pesoLiquido = pesoBruto;
    frete = d("IT_VLRFRETE");
    seguro = d("IT_VLRSEGURO");
    outrasDesp = d("IT_VLROUTRASDESP");
}

}  // namespace kv::invoicing
