/*
 * Works out the tax sums, withholdings and total of an incoming invoice and writes them to its
 * header row. CalcularTotais gathers the item amounts, the supplier's and products' withholding
 * marks, the threshold and the month's figures into one input, hands it to calcularTotaisEntrada,
 * which touches no dataset, and stores the result. SomarIcmsRetido fills the retained ICMS
 * separately, and the remaining functions propose and compute the rate difference. The header is
 * left in edit, with posting and saving up to the caller.
 */
#include "incoming/TotaisNotaEntrada.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/DecimalRounding.h"
#include "common/FirstValue.h"
#include "common/Formatting.h"
#include "db/Field.h"
#include "invoicing/CamposNota.h"

#include <QHash>

namespace kv::incoming {

using invoicing::valor;

namespace {

// Ties go to the even cent: 2.345 becomes 2.34 and 2.355 becomes 2.36.
Decimal centavosPar(const Decimal& v)
{
    return roundedHalfEven(v, 2);
}

// Half up to the cent, as the PIS/COFINS shares are rounded.
Decimal centavosAcima(const Decimal& v)
{
    return Arredondar(v, 2, 0);
}

Decimal cem()
{
    return Decimal::fromUnits(100, 0);
}


// A column missing from the row, or a null in it, reads as empty text and so as not marked.
bool marcaS(const QVariantMap& linha, const char* coluna)
{
    return linha.value(QLatin1String(coluna)).toString().trimmed() == QLatin1String("S");
}

Decimal decimalDaLinha(const QVariantMap& linha, const char* coluna)
{
    const QVariant v = linha.value(QLatin1String(coluna));
    // Null, missing and blank all count as zero, which for the PIS/COFINS threshold means that no
    // threshold applies.
    if (v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty())
        return {};
    return v.typeId() == QMetaType::Double ? Decimal::fromDouble(v.toDouble()) : Decimal::fromString(v.toString());
}

}  // namespace

TotaisNotaEntrada calcularTotaisEntrada(const EntradaTotaisNota& e)
{
    TotaisNotaEntrada t;
    Decimal somaPis, somaCofins, maiorPis, maiorCofins;
    // Stays the result when there are no items, because only the item loop replaces it.
    t.totalNota = e.totalAtual;
    for (const ItemTotaisEntrada& i : e.itens) {
        const QString icms = i.tipoIcms.trimmed();
        if (icms == QLatin1String("1")) {
            if (i.usoConsumo) {
                // For goods for own use the IPI belongs to the ICMS base: a subtotal of 100.00
                // with 10.00 of IPI adds 110.00 here, but 100.00 in the other branch.
                t.baseIcms += centavosPar(i.subtotal) + centavosPar(i.ipi);
                t.icms += centavosPar(i.icms);
            } else {
                t.baseIcms += i.subtotal;
                t.icms += i.icms;
            }
        } else if (icms == QLatin1String("2")) {
            t.isentasIcms += centavosPar(i.subtotal);
        } else if (icms == QLatin1String("3")) {
            t.outrasIcms += centavosPar(i.subtotal);
        }
        // Without an IPI situation code the item enters none of the IPI sums, whatever its type
        // says.
        if (!i.situacaoIpi.trimmed().isEmpty()) {
            const QString tipo = i.tipoIpi.trimmed();
            if (tipo == QLatin1String("1")) {
                t.baseIpi += i.subtotal;
                t.ipi = centavosPar(t.ipi) + centavosPar(i.ipi);
            } else if (tipo == QLatin1String("2")) {
                t.isentasIpi += i.subtotal;
            } else if (tipo == QLatin1String("3")) {
                t.outrasIpi += i.subtotal;
            }
        }
        t.baseSubs += i.baseSubs;
        t.icmsSubs += i.icmsSubs;
        // Only an excess of the substitution base counts: 150 against 100 adds 50, while 80
        // against 100 adds nothing and takes nothing off.
        if (i.baseIcms < i.baseSubs)
            t.substituicaoOperacao += i.baseSubs - i.baseIcms;
        if (!e.totalDigitado)
            t.totalNota = e.total;
        t.iss += i.iss;
        t.irrf += i.irrf;
        t.inss += i.inss;
        somaPis += i.pis;
        somaCofins += i.cofins;
        // The highest rate among the items is kept, as the threshold calculation below applies a
        // single rate to the whole base.
        maiorPis = std::max(maiorPis, i.aliquotaPis);
        maiorCofins = std::max(maiorCofins, i.aliquotaCofins);
        RetencoesNotaEntrada& r = t.retencoes;
        // A tax is withheld once the supplier and at least one item's product are both marked for
        // it; later items cannot switch it off again.
        r.pisCofins = r.pisCofins || (e.fornecedor.pisCofins && i.produto.pisCofins);
        r.irrf = r.irrf || (e.fornecedor.irrf && i.produto.irrf);
        r.inss = r.inss || (e.fornecedor.inss && i.produto.inss);
        r.iss = r.iss || (e.fornecedor.iss && i.produto.iss);
    }

    Decimal pis = somaPis, cofins = somaCofins;
    // With no threshold set, the items' own PIS and COFINS sums stand.
    if (e.baseMinimaPisCofins > Decimal()) {
        const Decimal base = e.subTotal + e.acumulado.base;
        // A base equal to the threshold already makes the taxes due.
        if (e.baseMinimaPisCofins > base) {
            pis = Decimal();
            cofins = Decimal();
        } else {
            // Taxes the whole month and then takes off what the month already holds: threshold
            // 5000, accumulated base 4000 and this invoice's 2000 give 6000 × 0.65% = 39.00, and
            // with 10.00 accumulated 29.00 remain.
            pis = centavosAcima(base * maiorPis * Decimal::fromUnits(1, 2));
            if (e.acumulado.pis > Decimal())
                pis -= e.acumulado.pis;
            cofins = centavosAcima(maiorCofins * Decimal::fromUnits(1, 2) * base);
            if (e.acumulado.cofins > Decimal())
                cofins -= e.acumulado.cofins;
            // When the two taxes would use up the entire invoice total, they are replaced by
            // shares of the services total.
            if (!(t.totalNota > pis + cofins)) {
                // Without any rate there is nothing to share the services
                // total by: neither tax is due.
                const Decimal soma = maiorPis + maiorCofins;
                if (soma.isZero()) {
                    pis = Decimal();
                    cofins = Decimal();
                } else {
                    // The shares follow the rates: services of 300.00 at 0.65 and 3.00 give 53.42
                    // and 246.58, together 300.00 again.
                    pis = centavosAcima(dividedHalfEven(e.totalServicos * maiorPis, soma, 4));
                    cofins = centavosAcima(dividedHalfEven(e.totalServicos * maiorCofins, soma, 4));
                }
            }
        }
    }
    // The month's accumulated tax can exceed what is now due, and a negative tax must not reach
    // the invoice.
    if (!(pis > Decimal()))
        pis = Decimal();
    if (!(cofins > Decimal()))
        cofins = Decimal();

    t.totalNota = centavosPar(t.totalNota);
    // Needed for the path without a threshold, where the item sums arrive unrounded.
    t.pis = centavosAcima(pis);
    t.cofins = centavosAcima(cofins);
    // The withheld total is made of the amounts the invoice stores, so that
    // the titles and the invoice's taxes add up to its total.
    const RetencoesNotaEntrada& r = t.retencoes;
    if (r.pisCofins)
        t.totalRetido += t.pis + t.cofins;
    if (r.irrf)
        t.totalRetido += t.irrf;
    if (r.inss)
        t.totalRetido += t.inss;
    if (r.iss)
        t.totalRetido += t.iss;
    return t;
}

namespace {

Decimal valorItem(const db::DataSet& itens, const char* campo)
{
    // An item query that lacks the column contributes zero instead of failing.
    return itens.hasField(QLatin1String(campo)) ? valor(itens, campo) : Decimal();
}

QString textoItem(const db::DataSet& itens, const char* campo)
{
    return itens.hasField(QLatin1String(campo)) ? itens.field(QLatin1String(campo)).asString().trimmed()
                                                 : QString();
}

RetencoesNotaEntrada marcasProduto(const QVariant& produto)
{
    const QVariantMap p = firstRow(
        QStringLiteral("select PR_PISRETIDOFONTE, PR_IRRFRETIDOFONTE, PR_INSSRETIDOFONTE, PR_ISSRETIDOFONTE "
                       "from PRODUTOS where PR_REGISTRO = :P"),
        {{QStringLiteral("P"), produto}});
    // Filled by position: PIS/COFINS, IRRF, INSS, ISS, the same order CalcularTotais uses for the
    // supplier's marks.
    return {marcaS(p, "PR_PISRETIDOFONTE"), marcaS(p, "PR_IRRFRETIDOFONTE"), marcaS(p, "PR_INSSRETIDOFONTE"),
            marcaS(p, "PR_ISSRETIDOFONTE")};
}

// The kind of the item's ICMS situation ("1" taxed, "2" exempt, "3" other).
QString tipoSituacaoIcms(const db::DataSet& itens)
{
    // A query that brings the type along spares one lookup per item; a blank type there is taken
    // as it is.
    if (itens.hasField(QStringLiteral("RTC_TIPO")))
        return textoItem(itens, "RTC_TIPO");
    // An item without a situation gets an empty type and so enters none of the ICMS sums.
    const QVariant situacao = itens.value(QStringLiteral("RTC_REGISTRO"));
    if (situacao.isNull())
        return {};
    return firstValue(QStringLiteral("select RTC_TIPO from ICMSTRIB where RTC_REGISTRO = :R"),
                      {{QStringLiteral("R"), situacao}})
        .toString()
        .trimmed();
}

QString empresaConfiguracao()
{
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    // The company's own code is the fallback when no separate configuration code is set.
    return c.codigoConfiguracao.trimmed().isEmpty() ? c.CECODEMP : c.codigoConfiguracao;
}

}  // namespace

// Order matters here: the pending item is settled first, all inputs are read next, and the header
// fields are overwritten last. Without open items the tax sums are written as zero and the total
// keeps its current amount, rounded to the cent. The withholding marks and the withheld total are
// not stored; callers get them only from the returned value.
TotaisNotaEntrada CalcularTotais(TDmNotaEntrada& dm, bool totalDigitado)
{
    db::DataSet& n = dm.cdsNotaEntrada;
    db::DataSet& itens = dm.cdsItenNota;
    itens.checkBrowseMode();

    EntradaTotaisNota e;
    // Read afresh at every calculation: another workstation may have
    // changed the threshold.
    e.baseMinimaPisCofins = decimalDaLinha(
        firstRow(QStringLiteral("select first 1 CO_BASEMINIMACOFINS from CODIGOS where CECODEMP = :E "
                                "order by CO_REGISTRO"),
                 {{QStringLiteral("E"), empresaConfiguracao()}}),
        "CO_BASEMINIMACOFINS");
    const QVariantMap f = firstRow(
        QStringLiteral("select FO_DESCONTAR_INSS, FO_DESCONTAR_IRRF, FO_DESTACAR_ISS, FO_DESCONTAR_CONTSOCIAL "
                       "from FORNECEDORES where CFCODIGO = :F"),
        {{QStringLiteral("F"), n.field(QStringLiteral("CFCODIGO")).asInteger()}});
    e.fornecedor = {marcaS(f, "FO_DESCONTAR_CONTSOCIAL"), marcaS(f, "FO_DESCONTAR_IRRF"),
                    marcaS(f, "FO_DESCONTAR_INSS"), marcaS(f, "FO_DESTACAR_ISS")};

    if (itens.isOpen()) {
        // The products' withholding marks, read once per product of the
        // calculation however many items repeat it.
        QHash<QString, RetencoesNotaEntrada> marcas;
        const int atual = itens.recNo();
        for (int linha = 1; linha <= itens.recordCount(); ++linha) {
            itens.setRecNo(linha);
            ItemTotaisEntrada i;
            i.subtotal = valorItem(itens, "IT_VLRSUBTOTAL");
            i.baseIcms = valorItem(itens, "IT_VLRBASEICMS");
            i.icms = valorItem(itens, "IT_VLRICMS");
            i.ipi = valorItem(itens, "IT_VLRIPI");
            i.baseSubs = valorItem(itens, "IT_VLRBASESUBS");
            i.icmsSubs = valorItem(itens, "IT_VLRICMSSUBS");
            i.iss = valorItem(itens, "IT_VALORISS");
            i.irrf = valorItem(itens, "IT_VLRIRRF");
            i.inss = valorItem(itens, "IT_VLRINSS");
            i.pis = valorItem(itens, "IT_VLRPIS");
            i.cofins = valorItem(itens, "IT_VLRCOFINS");
            i.aliquotaPis = valorItem(itens, "IT_ALQPIS");
            i.aliquotaCofins = valorItem(itens, "IT_ALQCOFINS");
            i.usoConsumo = textoItem(itens, "IT_USO_CONSUMO") == QLatin1String("S");
            i.tipoIcms = tipoSituacaoIcms(itens);
            i.situacaoIpi = textoItem(itens, "RTI_CODIGO");
            i.tipoIpi = textoItem(itens, "IT_RTIPITIPO");
            const QVariant produto = itens.value(QStringLiteral("PR_REGISTRO"));
            // Items without a product share the empty key, so they too cost one lookup in total.
            const QString chave = produto.isNull() ? QString() : db::Field::toText(produto);
            auto marca = marcas.constFind(chave);
            if (marca == marcas.cend())
                marca = marcas.insert(chave, marcasProduto(produto));
            i.produto = *marca;
            e.itens.push_back(i);
        }
        // Puts the cursor back on the row the user was on; an empty set has no row to return to.
        if (atual > 0 && atual <= itens.recordCount())
            itens.setRecNo(atual);
    }
    // If the month's figures could not be read they come as zeros, and this invoice's subtotal
    // alone is then measured against the threshold.
    e.acumulado = dm.AcumuladoPisCofinsMes();
    e.subTotal = dm.SubTotal();
    e.totalServicos = dm.TotalServicos();
    e.totalDigitado = totalDigitado;
    e.totalAtual = valor(n, "NF_VLRTOTALNF");

    if (!n.isEditing())
        n.edit();
    // Total is worked out from the invoice's IPI and discount as they stand
    // before this calculation, as the form shows it.
    e.total = dm.Total();
    const TotaisNotaEntrada t = calcularTotaisEntrada(e);
    const std::pair<const char*, Decimal> campos[] = {
        {"NF_VLRBASEICMS", t.baseIcms},    {"NF_VLRICMS", t.icms},
        {"NF_VLRISENTASICMS", t.isentasIcms}, {"NF_VLROUTRASICMS", t.outrasIcms},
        {"NF_VLRBASEIPI", t.baseIpi},      {"NF_VLRIPI", t.ipi},
        {"NF_VLRISENTASIPI", t.isentasIpi}, {"NF_VLROUTRASIPI", t.outrasIpi},
        {"NF_VLRBASESUBTRIB", t.baseSubs}, {"NF_VLRSUBSICMS", t.icmsSubs},
        {"NF_VLRSOPERACAO", t.substituicaoOperacao}, {"NF_VLRISS", t.iss},
        {"NF_VLRIRRF", t.irrf},            {"NF_VLRINSS", t.inss},
        {"NF_VLRPIS", t.pis},              {"NF_VLRCOFINS", t.cofins},
        {"NF_VLRTOTALNF", t.totalNota},
    };
    for (const auto& [campo, v] : campos)
        n.setValue(QLatin1String(campo), v);
    return t;
}

// Rewrites NF_ICMSRETIDO from the items and leaves the invoice total as it is. Rows are read by
// index, so the item cursor does not move.
void SomarIcmsRetido(TDmNotaEntrada& dm)
{
    db::DataSet& itens = dm.cdsItenNota;
    Decimal soma;
    if (itens.isOpen()) {
        itens.checkBrowseMode();
        const int coluna = itens.fieldIndex(QStringLiteral("IT_VLRRETIDA"));
        // A query without the column gives index -1; the loop is then skipped and zero is written.
        for (int linha = 0; coluna >= 0 && linha < itens.recordCount(); ++linha) {
            const QVariant v = itens.value(linha, coluna);
            if (!v.isNull())
                soma += Decimal::fromString(db::Field::toText(v));
        }
    }
    db::DataSet& n = dm.cdsNotaEntrada;
    if (!n.isEditing())
        n.edit();
    n.setValue(QStringLiteral("NF_ICMSRETIDO"), soma);
}

// Zero means "not filled in" for all three fields, so a zero the user typed is replaced as well.
// Amounts already present stay, even when the invoice's base has changed since.
void preencherPainelDiferencial(PainelDiferencial& p, const Decimal& baseIcmsNota, const Decimal& aliquotaItem,
                                const QString& ufFornecedor)
{
    if (p.base.isZero())
        p.base = baseIcmsNota;
    // A rate the user typed stays; only a missing one is proposed.
    if (p.operacao.isZero())
        p.operacao = aliquotaItem.isZero() ? Decimal::fromUnits(18, 0) : aliquotaItem;
    if (p.interno.isZero())
        p.interno = SugerirAliquotaInterna(ufFornecedor);
}

Decimal diferencialAliquota(const PainelDiferencial& p, bool paginaResumo)
{
    // Nothing is due unless the internal rate is above the operation's, so the result is never
    // negative for a positive base.
    if (!paginaResumo || !(p.interno > p.operacao))
        return {};
    // Rates of 18 and 12 on a base of 1000.00 give 6 × 1000 / 100 = 60.00.
    return centavosPar(dividedHalfEven((p.interno - p.operacao) * p.base, cem(), 4));
}

Decimal SugerirAliquotaInterna(const QString& ufFornecedor)
{
    // The company's state names a column of the rate table only after the
    // state list has accepted it; the supplier's state is bound.
    return AliquotaICMS(configuracaoEmpresa().EM_ESTADO, ufFornecedor.trimmed().toUpper());
}

}  // namespace kv::incoming
