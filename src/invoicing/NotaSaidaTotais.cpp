/*
 * Derives the header amounts of an invoice from its item data sets and from figures typed on
 * screen. RecalcularTotalNota sums the items into header fields; CalcularTotaisNota works from
 * those fields, adds the charges that the header's marks ask for, and writes the ICMS figures and
 * the invoice total. The two discount functions convert between rate and value over
 * BaseDescontoNota and finish with CalcularTotaisNota. The functions share the header data set and
 * the form state, so order matters: BaseDescontoNota reads the NF_VLRSUBITEM that
 * CalcularTotaisNota stored.
 */
#include "invoicing/NotaSaidaTotais.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "invoicing/CamposNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "tax/TaxRounding.h"

namespace kv::invoicing {

namespace {

// The sum of a column over every row of a data set, the current row kept.
Decimal soma(const db::DataSet& ds, const char* campo, bool (*aceita)(const db::DataSet&, int) = nullptr)
{
    Decimal total;
    // A closed set counts as 0, so callers may sum a kind of item the invoice does not have. Rows
    // are read by index because walking with first() and next() would move the cursor the user
    // sees.
    if (!ds.isOpen())
        return total;
    const int coluna = ds.fieldIndex(QLatin1String(campo));
    for (int r = 0; r < ds.recordCount(); ++r) {
        if (aceita && !aceita(ds, r))
            continue;
        const QVariant v = ds.value(r, coluna);
        if (!v.isNull() && !v.toString().isEmpty())
            total += Decimal::fromString(v.toString());
    }
    return total;
}

// Filter for soma: an item enters the ICMS base only with a rate above 0, and a null rate counts
// as untaxed.
bool tributadoIcms(const db::DataSet& ds, int r)
{
    const QVariant v = ds.value(r, ds.fieldIndex(QStringLiteral("IT_ALQICMS")));
    return !v.isNull() && Decimal::fromString(v.toString()).sign() > 0;
}

const db::DataSet& itensDaPagina(const TdmNotaSaida& dm)
{
    // Values other than 1 and 2 fall back to the goods, so the result is a valid data set whatever
    // the page number.
    switch (dm.formulario.paginaItem) {
    case 1: return dm.cdsNfItensServ;
    case 2: return dm.cdsNfItensRemessa;
    default: return dm.cdsNfItens;
    }
}

}  // namespace

Decimal SomarIcmsItens(const TdmNotaSaida& dm)
{
    // The goods hold the invoice's ICMS whichever item page was last shown.
    if (!dm.cdsNfItens.isOpen())
        return {};
    return soma(dm.cdsNfItens, "IT_VLRICMS");
}

Decimal AliquotaIcmsFrete(TdmNotaSaida& dm)
{
    const db::DataSet& it = dm.cdsNfItens;
    if (it.isOpen()) {
        const int numero = it.fieldIndex(QStringLiteral("IT_NUMERO"));
        const int aliquota = it.fieldIndex(QStringLiteral("IT_ALQICMS"));
        for (int r = 0; r < it.recordCount(); ++r) {
            // A null item number converts to 0 and is passed over. A null or zero rate on item 1
            // does not end the search; it leads to the lookup by states below.
            if (it.value(r, numero).toInt() != 1)
                continue;
            const QVariant v = it.value(r, aliquota);
            if (!v.isNull()) {
                const Decimal a = Decimal::fromString(v.toString());
                if (!a.isZero())
                    return a;
            }
        }
    }
    return AliquotaICMS(configuracaoEmpresa().EM_ESTADO, dm.formulario.ufParceiro);
}

Decimal SomarBasesItens(const TdmNotaSaida& dm, int tipo)
{
    const db::DataSet& it = itensDaPagina(dm);
    if (!it.isOpen())
        return {};
    if (tipo == 0)
        return soma(it, "IT_BASEPIS");
    if (tipo == 1)
        return soma(it, "IT_BASECOFINS");
    // Every tipo other than 0 and 1 ends here. Items with bases of 0 and subtotals of 300 and 200
    // give 500; a single positive base is enough to keep the subtotals out.
    const Decimal bases = soma(it, "IT_VLRBASEICMS");
    return bases.sign() > 0 ? bases : soma(it, "IT_VLRSUBTOTAL");
}

void CalcularTotaisNota(TdmNotaSaida& dm, bool descontoSempre)
{
    db::DataSet& h = dm.QuNfSaida;
    // Outside edit or insert state nothing is computed, so a caller that needs fresh totals must
    // have the header in edit first.
    if (dm.tipoNota() == QLatin1String("I") || !h.isEditing())
        return;
    const Decimal icmsItens = SomarIcmsItens(dm);
    const bool cif = h.field(QStringLiteral("NF_FRETE")).asString() == QLatin1String("S");
    const Decimal aliquotaFrete = cif ? AliquotaIcmsFrete(dm) : Decimal();
    const bool somaFrete = marcado(h, "NF_SOMAFRETE");

    // Without freight in the total only the calculated base is refreshed; NF_VLRICMS keeps its
    // value, which may have been typed.
    if (!dm.formulario.freteHabilitado || !somaFrete) {
        h.setValue(QStringLiteral("NF_VLRBASEICMS_CALC"), Arredondar(valor(h, "NF_VLRBASEICMS"), 2, 0));
    } else if (cif) {
        // Freight is taxed along with the goods here. With a base of 1000, freight of 100, items'
        // ICMS of 120 and a rate of 12, the calculated base is 1100 and the ICMS 120 + 12 = 132.
        // NF_VLRBASEICMS itself is not written, so repeated calls do not pile up the freight.
        const Decimal frete = valor(h, "NF_VLRFRETE");
        h.setValue(QStringLiteral("NF_VLRBASEICMS_CALC"), Arredondar(valor(h, "NF_VLRBASEICMS") + frete, 2, 0));
        Decimal icms = icmsItens;
        if (aliquotaFrete.sign() > 0)
            icms += tax::percentOf(frete, aliquotaFrete);
        h.setValue(QStringLiteral("NF_VLRICMS"), icms);
    } else {
        // The freight is part of the total but not of the ICMS: base and value come from the items
        // alone.
        h.setValue(QStringLiteral("NF_VLRBASEICMS_CALC"), Arredondar(valor(h, "NF_VLRBASEICMS"), 2, 0));
        h.setValue(QStringLiteral("NF_VLRICMS"), icmsItens);
    }

    // Stored before the check for a hand-typed total, because BaseDescontoNota needs this figure
    // in that case too.
    const Decimal subItem = valor(h, "NF_VLRSUBTOTAL") + valor(h, "NF_VLRIPI");
    h.setValue(QStringLiteral("NF_VLRSUBITEM"), subItem);

    if (marcado(h, "NF_ALTVALORTOTAL"))
        return;
    Decimal total = subItem;
    if (somaFrete)
        total += valor(h, "NF_VLRFRETE");
    if (marcado(h, "NF_SOMASEGURO"))
        total += valor(h, "NF_VLRSEGURO");
    if (marcado(h, "NF_SOMAOUTRAS"))
        total += valor(h, "NF_VLROUTRASDESP");
    // A subtotal of 1000 with IPI of 50, added freight of 100, NF_VLRRETIDO of 20, no services and
    // a discount of 70 gives 1050 + 100 + 20 - 70 = 1100.
    total += valor(h, "NF_VLRRETIDO") + valor(h, "NF_VLRTOTALSRV");
    // Without descontoSempre, either the gravando or the certificado mark is enough to leave the
    // discount out of the total.
    if (descontoSempre || (!dm.formulario.gravando && !dm.formulario.certificado))
        total -= valor(h, "NF_VLRDESCNOTA");
    h.setValue(QStringLiteral("NF_VLRTOTALNF"), total);
}

Decimal BaseDescontoNota(const TdmNotaSaida& dm)
{
    const db::DataSet& h = dm.QuNfSaida;
    // The discount, the services total and NF_VLRRETIDO stay out of the base. Leaving the discount
    // out keeps rate and value convertible both ways, since applying one does not shift the base.
    Decimal base = valor(h, "NF_VLRSUBITEM");
    if (marcado(h, "NF_SOMASEGURO"))
        base += valor(h, "NF_VLRSEGURO");
    if (marcado(h, "NF_SOMAFRETE"))
        base += valor(h, "NF_VLRFRETE");
    if (marcado(h, "NF_SOMAOUTRAS"))
        base += valor(h, "NF_VLROUTRASDESP");
    return base;
}

void DescontoTaxaDigitada(TdmNotaSaida& dm)
{
    db::DataSet& h = dm.QuNfSaida;
    const Decimal taxa = tax::roundCents(valor(h, "NF_ALQDESCONTO"));
    // The rate is rounded before the test, so 0.004 counts as no rate. A base of 1050 at 5 gives a
    // discount of 52.50.
    if (taxa.sign() > 0 && valor(h, "NF_VLRDESCNOTA").isZero()) {
        const Decimal base = tax::roundCents(BaseDescontoNota(dm));
        h.setValue(QStringLiteral("NF_VLRDESCNOTA"), tax::roundCents(tax::percentOf(base, taxa)));
        CalcularTotaisNota(dm, true);
    }
}

void DescontoValorDigitado(TdmNotaSaida& dm)
{
    db::DataSet& h = dm.QuNfSaida;
    const Decimal desconto = valor(h, "NF_VLRDESCNOTA");
    if (desconto.sign() > 0) {
        const Decimal base = tax::roundCents(BaseDescontoNota(dm));
        const Decimal arredondado = tax::roundCents(desconto);
        h.setValue(QStringLiteral("NF_VLRDESCNOTA"), arredondado);
        // No rate can be drawn from a base of 0.
        h.setValue(QStringLiteral("NF_ALQDESCONTO"),
                   base.isZero() ? Decimal() : (arredondado * Decimal(100)).divided(base, 2));
    } else {
        h.setValue(QStringLiteral("NF_ALQDESCONTO"), Decimal());
    }
    CalcularTotaisNota(dm, true);
}

void BaseIcmsDigitada(TdmNotaSaida& dm, bool baseSomenteLeitura)
{
    db::DataSet& h = dm.QuNfSaida;
    // CalcularTotaisNota starts from NF_VLRBASEICMS; without this copy its next run would rebuild
    // the calculated field from the old base.
    if (h.isEditing() && !baseSomenteLeitura)
        h.setValue(QStringLiteral("NF_VLRBASEICMS"), valor(h, "NF_VLRBASEICMS_CALC"));
}

void IcmsDigitado(TdmNotaSaida& dm, bool baseSomenteLeitura)
{
    db::DataSet& h = dm.QuNfSaida;
    if (h.isEditing() && !baseSomenteLeitura)
        h.setValue(QStringLiteral("NF_VLRICMS_CALC"), valor(h, "NF_VLRICMS"));
}

void RecalcularTotalNota(TdmNotaSaida& dm)
{
    Decimal subtotal, ipi, outrasIpi, servicos, iss, irrf, inss, pis, cofins, outras, baseIcms;
    // A closed data set counts as having no items, which keeps the three cases below well defined.
    const auto temItens = [](const db::DataSet& ds) { return ds.isOpen() && !ds.isEmpty(); };
    const bool mercadorias = temItens(dm.cdsNfItens);
    const bool comServicos = temItens(dm.cdsNfItensServ);
    // A combined invoice bills both kinds: the goods fields come from the
    // goods, the services total and its retentions from the services. The
    // ICMS base is the goods' alone when there are goods: services pay ISS,
    // and a rate a service item carries does not bring it into that base.
    if (mercadorias) {
        // Goods of 1000 at a rate of 12 and 200 at rate 0, with services of 300, give a subtotal
        // of 1200, services of 300 and an ICMS base of 1000.
        const db::DataSet& it = dm.cdsNfItens;
        subtotal = soma(it, "IT_VLRSUBTOTAL");
        ipi = soma(it, "IT_VLRIPI");
        outrasIpi = soma(it, "IT_VLROUTRASIPI");
        pis += soma(it, "IT_VLRPIS");
        cofins += soma(it, "IT_VLRCOFINS");
        baseIcms += soma(it, "IT_VLRSUBTOTAL", tributadoIcms);
    }
    if (comServicos) {
        const db::DataSet& it = dm.cdsNfItensServ;
        servicos = soma(it, "IT_VLRSUBTOTAL");
        iss = soma(it, "IT_VLRISS");
        irrf = soma(it, "IT_VLRIRRF");
        inss = soma(it, "IT_VLRINSS");
        pis += soma(it, "IT_VLRPIS");
        cofins += soma(it, "IT_VLRCOFINS");
        if (!mercadorias)
            baseIcms = soma(it, "IT_VLRSUBTOTAL", tributadoIcms);
    }
    if (!mercadorias && !comServicos) {
        const db::DataSet& it = dm.cdsNfItensRemessa;
        outras = soma(it, "IT_VLRSUBTOTAL");
        baseIcms = soma(it, "IT_VLRSUBTOTAL", tributadoIcms);
    }
    db::DataSet& h = dm.QuNfSaida;
    dm.editarCabecalho();
    // Sums that no branch filled are still 0 and are written as well, which clears amounts left
    // from items that have since been removed.
    h.setValue(QStringLiteral("NF_VLRSUBTOTAL"), subtotal);
    h.setValue(QStringLiteral("NF_VLRIPI"), ipi);
    h.setValue(QStringLiteral("NF_VLROUTRASIPI"), outrasIpi);
    h.setValue(QStringLiteral("NF_VLRTOTALSRV"), servicos);
    h.setValue(QStringLiteral("NF_VLRISS"), iss);
    h.setValue(QStringLiteral("NF_VLRIRRF"), irrf);
    h.setValue(QStringLiteral("NF_VLRINSS"), inss);
    h.setValue(QStringLiteral("NF_VLRPIS"), pis);
    h.setValue(QStringLiteral("NF_VLRCOFINS"), cofins);
    h.setValue(QStringLiteral("NF_VLRSOPERACAO"), outras);
    h.setValue(QStringLiteral("NF_VLRBASEICMS"), baseIcms);
    h.setValue(QStringLiteral("NF_VLRBASEICMS_CALC"), baseIcms);
    h.post();
    // The header goes back into edit so that CalcularTotaisNota, which skips a header not being
    // edited, can follow. The invoice total is not computed here.
    h.edit();
}

void CalculaTotalProdutos(TdmNotaSaida& dm)
{
    // The sums come from the database, so item changes not yet stored there do not count. A row
    // whose type is not P, S or R enters none of the three sums.
    db::DataSet q;
    q.setSql(QStringLiteral(
        "select sum(case when IT_TIPOPRODUTO = 'P' then IT_VLRSUBTOTAL else 0 end) as PRODUTOS, "
        "sum(case when IT_TIPOPRODUTO = 'S' then IT_VLRSUBTOTAL else 0 end) as SERVICOS, "
        "sum(case when IT_TIPOPRODUTO = 'R' then IT_VLRSUBTOTAL else 0 end) as REMESSAS "
        "from NOTASAIDAITENS where NF_REGISTRO = :nota"));
    q.setParam(QStringLiteral("nota"), dm.registroNota());
    q.open();
    db::DataSet& h = dm.QuNfSaida;
    dm.editarCabecalho();
    h.setValue(QStringLiteral("NF_VLRSUBTOTAL"), valor(q, "PRODUTOS"));
    h.setValue(QStringLiteral("NF_VLRTOTALSRV"), valor(q, "SERVICOS"));
    h.setValue(QStringLiteral("NF_VLRSOPERACAO"), valor(q, "REMESSAS"));
    // Unlike RecalcularTotalNota, this leaves the header posted without reopening it for edit.
    h.post();
}

}  // namespace kv::invoicing
