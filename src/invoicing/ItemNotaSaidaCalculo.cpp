// The recomputation of an item's values: goods (IPI, ICMS, ST, PIS/COFINS),
// services (ISS and withholdings), other items, the interstate difference and
// the approximate tax.

#include "invoicing/ItemNotaSaida.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "db/DataSet.h"
#include "invoicing/CamposNota.h"
#include "invoicing/ProdutosDaNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "tax/TaxArithmetic.h"
#include "tax/TaxRounding.h"

namespace kv::invoicing {

namespace {

using tax::percentOf;
using tax::roundCents;

// Writes an explicit zero into each named column, so a rate or value left by an earlier
// computation, or by another item type, cannot linger.
void zerar(db::DataSet& ds, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        gravarCampo(ds, c, Decimal());
}

// Turns the dataset's double into a Decimal before it is multiplied, so prices and per-unit rates
// are worked out in decimal arithmetic.
Decimal quantidade(const db::DataSet& ds, const char* campo)
{
    return Decimal::fromDouble(ds.field(QLatin1String(campo)).asDouble());
}

}  // namespace

// Recomputes the current item from its typed prices, quantities and rates. Complementary,
// adjustment and import invoices leave at once, so their items keep the values they already hold.
void ItemNotaSaida::CalcularItem()
{
    if (notaComplementarOuAjuste() || notaImportacao())
        return;
    db::DataSet& it = itens();
    const bool porPeso = configuracaoEmpresa().flag(QStringLiteral("CO_UNDMEDMULTIPLA")) &&
                         textoCampo(it, "IT_OPERACAO") == QLatin1String("2");
    // Goods are priced on this quantity, so it must be set before calcularMercadoria runs.
    // Services and other items read IT_QUANTIDADE themselves and ignore it.
    QuantidadeBase = porPeso ? it.field(QStringLiteral("IT_PESO")).asDouble()
                             : it.field(QStringLiteral("IT_QUANTIDADE")).asDouble();
    if (TipoItem == QLatin1Char('P'))
        calcularMercadoria();
    else if (TipoItem == QLatin1Char('S'))
        calcularServico();
    else
        calcularOutro();
    // Has to come last: CalcularTotalTributos takes its percentage of IT_VLRTOTAL, which the
    // branches above have just written.
    if (ConsumidorFinal)
        gravarCampo(it, "IT_VTOT_TRIB", CalcularTotalTributos());
}

// Works from gross to total in a fixed order, since later steps read columns that earlier ones
// write. Example: gross 1000, discount 100, IPI 10%, expenses 50, IPI outside the ICMS base. The
// IPI is 90 and the ICMS base 950; a 10% reduction takes 95 and leaves 855, so ICMS at 18% is
// 153.90. The item total is 90 + 950 = 1040 before any ST.
void ItemNotaSaida::calcularMercadoria()
{
    db::DataSet& it = itens();
    const Decimal F = roundCents(valor(it, "IT_VLRFRETE"));
    const Decimal S = roundCents(valor(it, "IT_VLRSEGURO"));
    const Decimal O = roundCents(valor(it, "IT_VLROUTRASDESP"));
    const bool somaSeguro = marcado(it, "IT_SOMASEGURO");
    const bool somaFrete = marcado(it, "IT_SOMAFRETE");

    // The gross stays unrounded; rounding happens on the discount and on each column written, so
    // cents are not lost on the way.
    const Decimal G = valor(it, "IT_VLRUNITARIO") * Decimal::fromDouble(QuantidadeBase);
    const Decimal D = roundCents(percentOf(G, valor(it, "IT_ALQDESCONTO")));
    // The discount has two parts: the share of a discount spread over the invoice, and the item's
    // own percentage. IT_VLRDESCONTO receives just the second.
    const Decimal T = roundCents(valor(it, "IT_VLRDESCRATEIO")) + D;
    Decimal A = G - T;
    gravarCampo(it, "IT_VLRDESCONTO", D);
    gravarCampo(it, "IT_VLRSUBTOTAL", roundCents(A));

    // Reads IT_VLRSUBTOTAL, so it must follow the write above and come before the IPI is read back
    // for the ICMS base and the total.
    CalcularIpi();
    const Decimal ipi = valor(it, "IT_VLRIPI");

    Decimal B = G - T;
    if (textoCampo(it, "IT_RTICMSTIPO") == QLatin1String("2"))
        B += ipi;
    // Expenses the item adds to the invoice enter both the base and the total.
    Decimal despesas = O;
    if (somaSeguro)
        despesas += S;
    if (somaFrete)
        despesas += F;
    B += despesas;
    A += despesas;

    const Decimal aliquotaIcms = valor(it, "IT_ALQICMS");
    // The reduction is a percentage of the full base, with expenses and, for type 2, the IPI
    // already in it. Moving it above those additions would change the tax.
    const Decimal R = percentOf(B, valor(it, "IT_ALQREDICMS"));
    B -= R;
    // An item without an ICMS rate shows no base either. R keeps its value, because the ST base
    // below still subtracts it.
    if (aliquotaIcms.isZero())
        B = Decimal();
    gravarCampo(it, "IT_VLRBASEICMS", roundCents(B));

    // Sets PIS and COFINS from the typed or stored base. CalcularBasesPisCofins at the end
    // replaces the result for situations taxed by a rate on the base; for the others this pass is
    // the final value.
    primeiraPassagemPisCofins("RTP_CODIGO_PIS", "IR_ALQPIS", "IT_VLRPIS", BasePisDigitada);
    primeiraPassagemPisCofins("RTP_CODIGO_COFINS", "IT_ALQCOFINS", "IT_VLRCOFINS", BaseCofinsDigitada);

    const Decimal icms = roundCents(percentOf(B, aliquotaIcms));
    gravarCampo(it, "IT_VLRICMS", icms);

    // The ST base always carries the IPI, and a zero ICMS rate does not
    // empty it.
    const Decimal Y = ipi + (G - T - R) + despesas;
    const Decimal iva = valor(it, "IT_ALQIVA");
    // With a margin the ST base is rebuilt from Y; without one, the base already stored on the
    // item is used as it stands. Following the example above, Y = 90 + (1000 - 100 - 95) + 50 =
    // 945, and a 40% margin gives 1323.
    if (iva.sign() > 0) {
        MargemSt = iva;
        gravarCampo(it, "IT_VLRBASESUBS", Y + percentOf(Y, iva));
    }
    const Decimal baseSubs = valor(it, "IT_VLRBASESUBS");
    if (baseSubs.sign() > 0) {
        const Decimal icmsSubs = roundCents(percentOf(baseSubs, valor(it, "IT_ALQSUBSICMS")));
        gravarCampo(it, "IT_VLRICMSSUBS", icmsSubs);
        // What is withheld is the ST less the item's own ICMS: 18% of 1323 is 238.14, and 238.14 -
        // 153.90 leaves 84.24.
        gravarCampo(it, "IT_VLRRETIDA", icmsSubs - icms);
    } else {
        // Without an ST base there is no ST: a value left from an earlier
        // situation must not reach the item total.
        zerar(it, {"IT_VLRICMSSUBS", "IT_VLRRETIDA"});
    }
    Decimal total = ipi + A;
    // The withheld ST is charged to the client just when the item is marked for it; the example's
    // total then goes from 1040 to 1124.24.
    if (marcado(it, "IT_RETIDANF"))
        total += valor(it, "IT_VLRRETIDA");
    gravarCampo(it, "IT_VLRTOTAL", roundCents(total));

    zerar(it, {"IT_ALQISS", "IT_ALQREDISS", "IT_VLRISS"});
    // Must stay after the first pass, whose PIS and COFINS values it overwrites.
    CalcularBasesPisCofins();
}

// Puts the subtotal into exactly one of three columns: taxed base, exempt or other. All are
// cleared first, so a changed situation does not leave the amount in two of them. Freight,
// insurance and other expenses do not enter the IPI base.
void ItemNotaSaida::CalcularIpi()
{
    db::DataSet& it = itens();
    zerar(it, {"IT_VLRIPI", "IT_VLROUTRASIPI", "IT_VLRISENTASIPI", "IT_VLRBASEIPI"});
    const QString rt = textoCampo(it, "IT_RTIPI");
    const Decimal subtotal = valor(it, "IT_VLRSUBTOTAL");
    if (rt == QLatin1String("000") || rt == QLatin1String("050") || rt == QLatin1String("049")) {
        gravarCampo(it, "IT_VLRBASEIPI", subtotal);
        const Decimal aliquota = valor(it, "IT_ALQIPI");
        if (aliquota.sign() > 0)
            gravarCampo(it, "IT_VLRIPI", roundCents(percentOf(subtotal, aliquota)));
    } else if (classeIpi(rt) == ClasseIpi::Isento) {
        gravarCampo(it, "IT_VLRISENTASIPI", subtotal);
    } else {
        gravarCampo(it, "IT_VLROUTRASIPI", subtotal);
    }
}

// The column names are passed in so that PIS and COFINS share one calculation; campoValor also
// tells which base column belongs to the tax.
void ItemNotaSaida::primeiraPassagemPisCofins(const char* situacao, const char* aliquota, const char* campoValor,
                                              const Decimal& digitada)
{
    db::DataSet& it = itens();
    const char* campoBase = campoValor == QLatin1String("IT_VLRPIS") ? "IT_BASEPIS" : "IT_BASECOFINS";
    const Decimal taxa = valor(it, aliquota);
    // A typed base wins over the stored one when it is above zero.
    const Decimal X = digitada.sign() > 0 ? digitada : valor(it, campoBase);
    Decimal v = roundCents(percentOf(X, taxa));
    // In situation 03 the rate is an amount per unit, not a percentage: 10 units at 0.35 give
    // 3.50. A typed figure is then taken as the tax value itself.
    if (textoCampo(it, situacao) == QLatin1String("03"))
        v = digitada.sign() > 0 ? roundCents(digitada) : roundCents(quantidade(it, "IT_QUANTIDADE") * taxa);
    gravarCampo(it, campoValor, v);
}

// Builds the base both taxes share: subtotal, other expenses, and insurance and freight when the
// item adds them.
void ItemNotaSaida::CalcularBasesPisCofins()
{
    db::DataSet& it = itens();
    Decimal H = valor(it, "IT_VLRSUBTOTAL");
    if (marcado(it, "IT_SOMASEGURO"))
        H += valor(it, "IT_VLRSEGURO");
    if (marcado(it, "IT_SOMAFRETE"))
        H += valor(it, "IT_VLRFRETE");
    H = roundCents(valor(it, "IT_VLROUTRASDESP") + H);
    // Without a product there is no reduction to look up, so the bases and the first pass's values
    // stay as they are.
    const qint64 prRegistro = it.field(QStringLiteral("PR_REGISTRO")).asInteger();
    if (prRegistro == 0)
        return;
    const QVariant r = firstValue(sqlReducaoPisCofinsProduto(), {{QStringLiteral("p"), prRegistro}});
    if (r.isValid())
        ReducaoPisCofinsClassificacao = decimalDe(r);
    basePisCofins("RTP_CODIGO_PIS", "IT_BASEPIS", "IR_ALQPIS", "IT_VLRPIS", BasePisDigitada, H);
    basePisCofins("RTP_CODIGO_COFINS", "IT_BASECOFINS", "IT_ALQCOFINS", "IT_VLRCOFINS", BaseCofinsDigitada, H);
}

void ItemNotaSaida::basePisCofins(const char* situacao, const char* base, const char* aliquota,
                                  const char* campoValor, const Decimal& digitada, const Decimal& H)
{
    db::DataSet& it = itens();
    // Other situations keep what the first pass wrote; going on would replace a per-unit value
    // with a percentage.
    if (grupoPisCofins(textoCampo(it, situacao)) != GrupoPisCofins::BaseAliquota)
        return;
    // The reduction applies to the typed base as typed, so a recomputation
    // never reduces an already reduced base.
    const Decimal X = digitada.sign() > 0 ? digitada : H;
    const Decimal r = ReducaoPisCofinsClassificacao;
    // The tax is taken from the rounded base, so the two stored columns agree. With H = 950 and a
    // 20% reduction the base is 760.00, and 1.65% of it is 12.54.
    const Decimal b = r.sign() > 0 ? roundCents(X - percentOf(X, r)) : roundCents(X);
    gravarCampo(it, base, b);
    gravarCampo(it, campoValor, roundCents(percentOf(b, valor(it, aliquota))));
}

// Services reuse IT_VLRBASEICMS for their ISS base. Example: gross 1000, discount 10%, reduction
// 40%. The base is 1000 - 100 - 400 = 500, so ISS at 5% is 25.00, while the total stays 900.
void ItemNotaSaida::calcularServico()
{
    db::DataSet& it = itens();
    const Decimal G = valor(it, "IT_VLRUNITARIO") * quantidade(it, "IT_QUANTIDADE");
    const Decimal R = percentOf(G, valor(it, "IT_ALQREDISS"));
    const Decimal D = roundCents(percentOf(G, valor(it, "IT_ALQDESCONTO")));
    const Decimal T = roundCents(valor(it, "IT_VLRDESCRATEIO")) + D;
    // ISS, IRRF and INSS share one base; the reduction lowers them, not the total.
    const Decimal base = G - T - R;
    gravarCampo(it, "IT_VLRBASEICMS", base);
    gravarCampo(it, "IT_VLRDESCONTO", D);
    gravarCampo(it, "IT_VLRISS", roundCents(percentOf(base, valor(it, "IT_ALQISS"))));
    gravarCampo(it, "IT_VLRSUBTOTAL", roundCents(G - T));
    gravarCampo(it, "IT_VLRTOTAL", roundCents(G - T));
    zerar(it, {"IT_ALQICMS", "IT_ALQIPI", "IT_VLRIPI", "IT_ALQREDICMS", "IT_VLRICMS"});
    // Reads the PIS and COFINS bases already on the item and does not recompute them; situation 03
    // again multiplies the quantity by an amount per unit.
    const auto pisCofins = [&](const char* situacao, const char* aliquota, const char* campoBase, const char* campo) {
        const Decimal taxa = valor(it, aliquota);
        const Decimal v = textoCampo(it, situacao) == QLatin1String("03")
                              ? roundCents(quantidade(it, "IT_QUANTIDADE") * taxa)
                              : roundCents(percentOf(valor(it, campoBase), taxa));
        gravarCampo(it, campo, v);
    };
    pisCofins("RTP_CODIGO_PIS", "IR_ALQPIS", "IT_BASEPIS", "IT_VLRPIS");
    pisCofins("RTP_CODIGO_COFINS", "IT_ALQCOFINS", "IT_BASECOFINS", "IT_VLRCOFINS");
    // The withholdings are recorded beside the total and are not subtracted from it.
    gravarCampo(it, "IT_VLRIRRF", roundCents(percentOf(base, valor(it, "IT_ALQIRRF"))));
    gravarCampo(it, "IT_VLRINSS", roundCents(percentOf(base, valor(it, "IT_ALQINSS"))));
}

// Items of other types are worth their gross value: no discount is taken, and every tax rate and
// value listed here is cleared in case the item was of another type before.
void ItemNotaSaida::calcularOutro()
{
    db::DataSet& it = itens();
    const Decimal G = valor(it, "IT_VLRUNITARIO") * quantidade(it, "IT_QUANTIDADE");
    gravarCampo(it, "IT_VLRBASEICMS", G);
    gravarCampo(it, "IT_VLRSUBTOTAL", roundCents(G));
    gravarCampo(it, "IT_VLRTOTAL", roundCents(G));
    zerar(it, {"IT_VLRDESCONTO", "IT_VLRISS", "IT_ALQICMS", "IT_ALQIPI", "IT_VLRIPI", "IT_ALQREDICMS", "IT_VLRICMS",
               "IT_ALQISS", "IT_ALQREDISS", "IR_ALQPIS", "IT_ALQCOFINS", "IT_ALQIRRF", "IT_ALQINSS", "IT_VLRPIS",
               "IT_VLRCOFINS", "IT_VLRIRRF", "IT_VLRINSS"});
}

void ItemNotaSaida::SairDesconto()
{
    db::DataSet& it = itens();
    const bool porPeso = configuracaoEmpresa().flag(QStringLiteral("CO_UNDMEDMULTIPLA")) &&
                         textoCampo(it, "IT_OPERACAO") == QLatin1String("2");
    QuantidadeBase = porPeso && itemGoods() ? it.field(QStringLiteral("IT_PESO")).asDouble()
                                            : it.field(QStringLiteral("IT_QUANTIDADE")).asDouble();
    const Decimal bruto = valor(it, "IT_VLRUNITARIO") * Decimal::fromDouble(QuantidadeBase);
    if (TipoItem == QLatin1Char('R')) {
        gravarCampo(it, "IT_VLRDESCONTO", Decimal());
        gravarCampo(it, "IT_VLRTOTAL", roundCents(bruto));
    } else {
        if (valor(it, "IT_VLRDESCONTO").isZero())
            gravarCampo(it, "IT_VLRDESCONTO", percentOf(bruto, valor(it, "IT_ALQDESCONTO")));
        gravarCampo(it, "IT_VLRTOTAL", roundCents(bruto - valor(it, "IT_VLRDESCONTO")));
    }
    // On invoices where CalcularItem returns at once, the discount and total set above are the
    // ones that stay.
    CalcularItem();
}

// Starts from the ICMS base on the item, so the item must be computed first. The base and both
// rates are stored next to their results.
void ItemNotaSaida::CalcularDifal()
{
    db::DataSet& it = itens();
    const int cliente = int(dm.QuNfSaida.field(QStringLiteral("CFCODIGO")).asInteger());
    const Decimal base = valor(it, "IT_VLRBASEICMS");
    gravarCampo(it, "VLR_BASE_CALC_ICMS_DIF", base);
    const Decimal destino = AliquotaIcmsDestino(cliente);
    gravarCampo(it, "ALQ_ICMS_DIF", destino);
    gravarCampo(it, "VLR_ICMS_DIF", roundCents(percentOf(base, destino)));
    const Decimal inter = AliquotaIcmsInterestadual(cliente);
    gravarCampo(it, "ALQ_ICMS_INTER", inter);
    gravarCampo(it, "VLR_ICMS_INTER", roundCents(percentOf(base, inter)));
    // The clock can be replaced through hoje_, which lets the year's share be checked for a fixed
    // date.
    const int ano = (hoje_ ? hoje_() : QDate::currentDate()).year();
    if (ano == 2017)
        gravarCampo(it, "ALQ_RECOLHIMENTO_DIFAL_DEST", Decimal(60));
    else if (ano == 2018)
        gravarCampo(it, "ALQ_RECOLHIMENTO_DIFAL_DEST", Decimal(80));
    else if (ano > 2018)
        gravarCampo(it, "ALQ_RECOLHIMENTO_DIFAL_DEST", Decimal(100));
    ValorDifal = tax::CalcularBaseReduzida(base, destino, inter);
    // Read back from the item because a year before 2017 sets no share above and the stored one
    // applies. The two shares add up to 100: 80 for the destination leaves 20.
    const Decimal partilhaDestino = valor(it, "ALQ_RECOLHIMENTO_DIFAL_DEST");
    gravarCampo(it, "VLR_DIFAL_DEST", tax::CalcularPercentual(ValorDifal, partilhaDestino));
    gravarCampo(it, "ALQ_RECOLHIMENTO_DIFAL", Decimal(100) - partilhaDestino);
    gravarCampo(it, "VLR_DIFAL", tax::CalcularPercentual(ValorDifal, Decimal(100) - partilhaDestino));
    // A tax value, in cents like every other one the item carries.
    gravarCampo(it, "VLR_FUNDO_POBREZA", roundCents(percentOf(base, valor(it, "ALQ_FUNDO_POBREZA"))));
    MostrarDifal = false;
}

// Recomputes just this value from the base CalcularDifal stored: 2% of 1000 is 20.00.
void ItemNotaSaida::SairFundoPobreza()
{
    db::DataSet& it = itens();
    gravarCampo(it, "VLR_FUNDO_POBREZA",
           roundCents(percentOf(valor(it, "VLR_BASE_CALC_ICMS_DIF"), valor(it, "ALQ_FUNDO_POBREZA"))));
}

Decimal ItemNotaSaida::CalcularTotalTributos() const
{
    const db::DataSet& it = itens();
    // By the item's product key: codes are unique only within a company.
    const QString classificacao =
        firstValue(QStringLiteral("select PR_CLASSFISCAL from PRODUTOS where PR_REGISTRO = :p"),
                   {{QStringLiteral("p"), it.field(QStringLiteral("PR_REGISTRO")).asInteger()}})
            .toString()
            .remove(QLatin1Char('.'))
            .trimmed();
    // Without a fiscal class there is no rate to look up, so the approximate tax is zero.
    if (classificacao.isEmpty())
        return {};
    const QString situacao = textoCampo(it, "IT_RTICMS");
    // The first digit of the ICMS situation is the origin: "260" gives 2 and takes the import
    // rate, "060" gives 0 and takes the national one. An empty situation counts as origin 0.
    const int origem = situacao.isEmpty() ? 0 : situacao.left(1).toInt();
    const bool importado = origem == 1 || origem == 2 || origem == 6 || origem == 7;
    const Decimal aliquota = decimalDe(firstValue(
        importado ? QStringLiteral("select CT_ALIQ_IMP from CLASSIFICACAO_FISCAL_TRIBUTACAO where CF_CODIGO = :c")
                  : QStringLiteral("select CT_ALIQ_NAC from CLASSIFICACAO_FISCAL_TRIBUTACAO where CF_CODIGO = :c"),
        {{QStringLiteral("c"), classificacao}}));
    return roundCents(percentOf(valor(it, "IT_VLRTOTAL"), aliquota));
}

}  // namespace kv::invoicing
