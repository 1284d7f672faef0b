/*
 * Import taxes are worked out here in two passes: first each item of the current addition gets its
 * own duty, IPI and ICMS, then the sum of the items feeds the addition's bases and taxes. The
 * rates become fractions once, in fatoresAdicao, and both passes use them. The addition's amounts
 * build on each other, so their order of calculation matters. Last, the freight and insurance of
 * the listed additions are summed into the process.
 */
#include "incoming/CalculoAdicao.h"

#include "common/DecimalRounding.h"
#include "invoicing/CamposNota.h"
#include "invoicing/DadosImportacao.h"

namespace kv::incoming {

using invoicing::marcado;
using invoicing::textoCampo;
using invoicing::valor;

namespace {

const Decimal kUm(1);
const Decimal kCem(100);

// Ties go to the even neighbour, so 2.345 becomes 2.34 and 2.355 becomes 2.36 at two places.
Decimal R(const Decimal& x, int casas)
{
    return roundedHalfEven(x, casas);
}

// A percentage as a fraction rounded to four places.
Decimal fracao(const Decimal& percentual)
{
    return R(percentual * Decimal::fromUnits(1, 2), 4);
}

void gravar(db::DataSet& ds, const char* campo, const Decimal& v)
{
    ds.setValue(QLatin1String(campo), v);
}

void editar(db::DataSet& ds)
{
    if (!ds.isEditing())
        ds.edit();
}

}  // namespace

FatoresAdicao fatoresAdicao(const AliquotasAdicao& a)
{
    FatoresAdicao f;
    // Two percentages are multiplied, hence the scale of four: a reduction of 10 and a rate of 18
    // give 90 x 18 x 0.0001 = 0.1620.
    f.k = R((kCem - a.reducaoIcms) * a.icms * Decimal::fromUnits(1, 4), 4);
    f.j = fracao(a.ipi);
    f.i = fracao(a.ii);
    f.p = fracao(a.pis);
    f.c = fracao(a.cofins);
    // With p 0.021, c 0.0965, k 0.18, i 0.1 and j 0.05 the divisor is 0.8825 x 0.82 = 0.72365 and
    // L is 1.0279 / 0.72365 = 1.420438. The zero test has to come before the division.
    const Decimal divisor = (kUm - f.p - f.c) * (kUm - f.k);
    f.fatorValido = !divisor.isZero();
    if (f.fatorValido)
        f.L = dividedHalfEven(kUm + f.k * (f.i + f.j * (kUm + f.i)), divisor, 6);
    return f;
}

void CalcularAdicao(invoicing::DadosImportacao& dados)
{
    db::DataSet& processo = dados.quImportacao;
    db::DataSet& adicao = dados.quAdicao;
    db::DataSet& itens = dados.quAdicaoItens;
    if (!adicao.isOpen() || adicao.isEmpty())
        return;
    adicao.checkBrowseMode();
    if (itens.isOpen())
        itens.checkBrowseMode();

    AliquotasAdicao aliquotas;
    aliquotas.ii = valor(adicao, "IA_ALQII");
    aliquotas.ipi = valor(adicao, "IA_ALQIPI");
    aliquotas.icms = valor(adicao, "IA_ALQICMS");
    aliquotas.reducaoIcms = valor(adicao, "IA_ALQREDICMS");
    aliquotas.pis = valor(adicao, "IA_ALQPIS");
    aliquotas.cofins = valor(adicao, "IA_ALQCOFINS");
    const FatoresAdicao f = fatoresAdicao(aliquotas);
    const bool ipiNaBase = textoCampo(adicao, "IA_RTICMSTIPO") == QLatin1String("2");

    const QVariant ip = adicao.value(QStringLiteral("IP_REGISTRO"));
    const QVariant ia = adicao.value(QStringLiteral("IA_REGISTRO"));
    Decimal t;
    if (itens.isOpen()) {
        // The loop moves the list's cursor, so the row the user was on is remembered and restored
        // afterwards.
        const int posicao = itens.recNo();
        for (itens.first(); !itens.eof(); itens.next()) {
            // The open list may hold rows of other additions; both keys must match before an item
            // is changed or counted.
            if (itens.field(QStringLiteral("IP_REGISTRO")).asInteger() != ip.toLongLong() ||
                itens.field(QStringLiteral("IA_REGISTRO")).asInteger() != ia.toLongLong())
                continue;
            // For 10 units at 10.00 with i 0.1, j 0.05 and k 0.18: s is 100, the duty 10 and the
            // IPI 5.50. The ICMS is 20.79 on 115.50 when the situation type is "2", otherwise
            // 19.80 on 110.
            const Decimal s = valor(itens, "IT_QUANTIDADE") * valor(itens, "IT_VLRUNITARIO");
            const Decimal ii = f.i * s;
            const Decimal ipi = (s + ii) * f.j;
            const Decimal icms = (ipiNaBase ? s + ii + ipi : s + ii) * f.k;
            itens.edit();
            gravar(itens, "IT_ALQII", aliquotas.ii);
            gravar(itens, "IT_ALQIPI", aliquotas.ipi);
            gravar(itens, "IT_ALQICMS", aliquotas.icms);
            gravar(itens, "IT_VALORII", R(ii, 4));
            gravar(itens, "IT_VALORIPI", R(ipi, 4));
            gravar(itens, "IT_VALORICMS", R(icms, 4));
            gravar(itens, "IT_VLRSUBTOTAL", R(s, 4));
            gravar(itens, "IT_VLRTOTAL", R(s + ii + ipi, 4));
            itens.post();
            // The running total is rounded to cents after each item, not once at the end.
            t = R(t + s, 2);
        }
        if (posicao > 0)
            itens.setRecNo(posicao);
    }
    // Without a positive total the addition and the process keep their values, though matching
    // items have already been rewritten.
    if (t.sign() <= 0)
        return;

    Decimal v = t;
    if (marcado(adicao, "IA_INCFRETE"))
        v = R(v + valor(adicao, "IA_VLRFRETE"), 2);
    if (marcado(adicao, "IA_INCSEGURO"))
        v = R(v + valor(adicao, "IA_VLRSEGURO"), 2);
    // From here each amount rests on the one before: duty E on the customs value D, then IPI H on
    // D plus duty. PIS and COFINS start from D again, through L.
    const Decimal D = R(v + valor(processo, "IP_VLRCAPATASIA"), 2);
    const Decimal E = R(D * f.i, 2);
    const Decimal F = R(D + E, 2);
    const Decimal H = R(F * f.j, 2);
    const Decimal P = marcado(adicao, "IA_ALTVLRPIS") ? R(valor(adicao, "IA_VLRPIS"), 2) : R(f.p * D * f.L, 2);
    const Decimal Q =
        marcado(adicao, "IA_ALTVLRCOFINS") ? R(valor(adicao, "IA_VLRCOFINS"), 2) : R(f.c * D * f.L, 2);
    const Decimal siscomex = valor(processo, "IP_VLRSISCOMEX");
    const Decimal S = ipiNaBase ? R(siscomex + Q + P + F + H, 2) : R(siscomex + Q + F + P, 2);

    Decimal U;
    if (marcado(adicao, "IA_ALTBASEICMS")) {
        U = valor(adicao, "IA_VLRBASEICMS");
    } else {
        // The ICMS is part of its own base, so the sum is divided by what the full rate leaves: S
        // 820 at 18 % gives 820 / 0.82 = 1000. A reduction of 10 then lowers the base to 900, and
        // V becomes 0.18 x 900 = 162.
        const Decimal aliquotaLiquida = R((kCem - aliquotas.icms) * Decimal::fromUnits(1, 2), 4);
        // A 100 % rate leaves nothing to gross up; the addition check refuses it.
        if (!aliquotaLiquida.isZero())
            U = dividedHalfEven(S, aliquotaLiquida, 2);
        if (aliquotas.reducaoIcms.sign() > 0)
            U = U - R(aliquotas.reducaoIcms, 4) * U * Decimal::fromUnits(1, 2);
    }
    const Decimal V = R(fracao(aliquotas.icms) * U, 2);

    adicao.edit();
    gravar(adicao, "IA_VLRBASEII", D);
    // A zero rate leaves the stored base as it was instead of clearing it.
    if (aliquotas.ipi.sign() > 0)
        gravar(adicao, "IA_VLRBASEIPI", F);
    if (aliquotas.icms.sign() > 0)
        gravar(adicao, "IA_VLRBASEICMS", R(U, 4));
    gravar(adicao, "IA_VLRPIS", P);
    gravar(adicao, "IA_VLRCOFINS", Q);
    gravar(adicao, "IA_VLRSUBTOTAL", t);
    // Freight and insurance enter this total whatever the two inclusion flags say; those flags
    // only affect the customs value.
    gravar(adicao, "IA_VLRTOTAL", t + valor(adicao, "IA_VLRSEGURO") + valor(adicao, "IA_VLRFRETE"));
    if (!marcado(adicao, "IA_ALTVLRII"))
        gravar(adicao, "IA_VLRII", E);
    if (!marcado(adicao, "IA_ALTVLRIPI"))
        gravar(adicao, "IA_VLRIPI", H);
    if (!marcado(adicao, "IA_ALTVLRICMS"))
        gravar(adicao, "IA_VLRICMS", V);
    adicao.post();

    // This walk needs the addition already posted, as it leaves the current row and comes back to
    // it. The process is put in edit and not posted here.
    Decimal frete, seguro;
    const int atual = adicao.recNo();
    for (adicao.first(); !adicao.eof(); adicao.next()) {
        frete += valor(adicao, "IA_VLRFRETE");
        seguro += valor(adicao, "IA_VLRSEGURO");
    }
    adicao.setRecNo(atual);
    if (processo.isOpen() && !processo.isEmpty()) {
        editar(processo);
        gravar(processo, "IP_VLRFRETE", frete);
        gravar(processo, "IP_VLRSEGURO", seguro);
    }
}

}  // namespace kv::incoming
