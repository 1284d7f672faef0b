/*
 * Works out what an invoice closes with: the title value left after withholding, and the taxes to
 * store. The client's month so far is summed from NOTASAIDA by one method and passed by the caller
 * to the other, which reads no database itself and uses that sum to decide PIS and COFINS. A
 * delivery note leaves with its gross total as the title value and no taxes.
 */
#include "finance/recurring/MonthlyBillingClosing.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"

namespace kv::finance::recurring {

namespace {

const Decimal kZero;
const Decimal kCem = Decimal::fromString(QStringLiteral("100"));

Decimal centavos(const Decimal& v)
{
    return Arredondar(v, 2, 0);
}

}  // namespace

MonthlyBillingClosing::Acumulado MonthlyBillingClosing::acumulado(int cliente, int mes, int ano)
{
    // The coalesce keeps invoices with a null status in the sums: in SQL a bare comparison of null
    // with '4' is not true and would drop them.
    db::DataSet q(QStringLiteral(
        "select sum(NF_VLRSUBITEM) BASE, sum(NF_VLRPIS) PIS, sum(NF_VLRCOFINS) COFINS from NOTASAIDA where "
        "extract(month from NF_DTAEMISSAO) = :Mes and extract(year from NF_DTAEMISSAO) = :Ano and CECODEMP = "
        ":Empresa and CFCODIGO = :Cliente and NF_TIPO = 'S' and coalesce(NF_STATUS, '') <> '4' and "
        "NF_CANCELA is "
        "null"));
    q.setParam(QStringLiteral("Mes"), mes);
    q.setParam(QStringLiteral("Ano"), ano);
    q.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    q.setParam(QStringLiteral("Cliente"), cliente);
    q.open();
    return {q.field(QStringLiteral("BASE")).asDecimal(), q.field(QStringLiteral("PIS")).asDecimal(),
            q.field(QStringLiteral("COFINS")).asDecimal()};
}

MonthlyBillingClosing::Fechamento MonthlyBillingClosing::fechar(bool contrato, const Decimal& bruto,
                                                                const Impostos& aReter,
                                                                const Impostos& calculados,
                                                                const Impostos& retidos, const Regras& regras,
                                                                const Acumulado& acumulado)
{
    Fechamento f;
    f.valorTitulo = bruto;
    if (!contrato)
        return f;
    f.calculados = calculados;
    f.retidos = retidos;
    // IRRF and INSS under their minimum stay in the title but are still
    // written on the invoice.
    if (aReter.irrf > regras.minimoIrrf)
        f.valorTitulo = f.valorTitulo - aReter.irrf;
    // The comparison is strict, so an amount equal to its minimum also stays in the title.
    if (aReter.inss > regras.minimoInss)
        f.valorTitulo = f.valorTitulo - aReter.inss;
    if (aReter.iss > kZero)
        f.valorTitulo = f.valorTitulo - aReter.iss;
    f.gravados.iss = aReter.iss;
    f.gravados.irrf = aReter.irrf;
    f.gravados.inss = aReter.inss;

    Decimal pis = aReter.pis;
    Decimal cofins = aReter.cofins;
    if (regras.baseMinimaPisCofins > kZero) {
        // With a minimum of 5000, rates 0.65 and 3, and 4000 already invoiced with nothing
        // withheld, a gross of 500 withholds nothing (4500), while 2000 reaches 6000 and withholds
        // 39 and 180, catching up on the earlier invoices.
        f.base = acumulado.base + bruto;
        if (regras.baseMinimaPisCofins > f.base) {
            pis = cofins = kZero;
            f.retidos.pis = f.retidos.cofins = kZero;
        } else {
            pis = centavos((f.base * regras.aliquotaPis).divided(kCem, 10));
            if (acumulado.pis > kZero)
                pis = pis - acumulado.pis;
            cofins = centavos((regras.aliquotaCofins * f.base).divided(kCem, 10));
            if (acumulado.cofins > kZero)
                cofins = cofins - acumulado.cofins;
            const Decimal soma = regras.aliquotaPis + regras.aliquotaCofins;
            // The catch-up may not exceed the invoice. When it takes up the whole gross or more,
            // the gross is shared out by rate: 100 at rates 1 and 3 gives 25 and 75.
            if (!(bruto > pis + cofins) && soma > kZero) {
                pis = centavos((bruto * regras.aliquotaPis).divided(soma, 10));
                cofins = centavos((bruto * regras.aliquotaCofins).divided(soma, 10));
            }
        }
        f.retidos.pis = pis > kZero ? pis : kZero;
        f.retidos.cofins = cofins > kZero ? cofins : kZero;
    } else {
        if (!(pis > kZero)) {
            pis = kZero;
            f.calculados.pis = kZero;
        }
        if (!(cofins > kZero)) {
            cofins = kZero;
            f.calculados.cofins = kZero;
        }
    }
    // Taking off the month's earlier PIS can leave a negative amount. It is stored as 0 and never
    // raises the title above the gross.
    if (pis > kZero)
        f.valorTitulo = f.valorTitulo - pis;
    else
        pis = kZero;
    if (cofins > kZero)
        f.valorTitulo = f.valorTitulo - cofins;
    else
        cofins = kZero;
    f.gravados.pis = pis;
    f.gravados.cofins = cofins;
    f.valorTitulo = centavos(f.valorTitulo);
    return f;
}

}  // namespace kv::finance::recurring
