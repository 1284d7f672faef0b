/*
 * Keeps the header amounts of an invoice in step with its items by adding differences instead of
 * summing all rows again. lerCabecalho loads the sums, the snapshot is taken before an item
 * changes, somarDiferenca or subtrairItem moves the sums, and escreverCabecalho puts them back.
 * One table pairs each header column with its sum and its item amount, so reading, adding,
 * subtracting and writing cover the same columns.
 */
#include "incoming/TotaisCorrentesNota.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
#include "invoicing/CamposNota.h"

namespace kv::incoming {

namespace {

// The header columns of the item sums, beside the member each one keeps.
struct SomaCabecalho {
    const char* coluna;
    Decimal TotaisCorrentesNota::*soma;
    Decimal ValoresItemClassico::*item;
};

// The item subtotal feeds two sums, NF_VLRBASEIPI and NF_VLRSUBTOTAL.
const SomaCabecalho kSomas[] = {
    {"NF_VLRBASEICMS", &TotaisCorrentesNota::baseIcms, &ValoresItemClassico::base},
    {"NF_VLRBASEIPI", &TotaisCorrentesNota::baseIpi, &ValoresItemClassico::subtotal},
    {"NF_VLRICMS", &TotaisCorrentesNota::icms, &ValoresItemClassico::icms},
    {"NF_VLRISENTASICMS", &TotaisCorrentesNota::isentasIcms, &ValoresItemClassico::isentas},
    {"NF_VLROUTRASICMS", &TotaisCorrentesNota::outrasIcms, &ValoresItemClassico::outras},
    {"NF_VLRIPI", &TotaisCorrentesNota::ipi, &ValoresItemClassico::ipi},
    {"NF_VLRISENTASIPI", &TotaisCorrentesNota::isentasIpi, &ValoresItemClassico::isentasIpi},
    {"NF_VLROUTRASIPI", &TotaisCorrentesNota::outrasIpi, &ValoresItemClassico::outrasIpi},
    {"NF_VLRSUBTOTAL", &TotaisCorrentesNota::subtotal, &ValoresItemClassico::subtotal},
};

// Used for reading only; of these, escreverCabecalho writes back just the discount and the total.
const std::pair<const char*, Decimal TotaisCorrentesNota::*> kDigitados[] = {
    {"NF_VLRFRETE", &TotaisCorrentesNota::frete},
    {"NF_VLRSEGURO", &TotaisCorrentesNota::seguro},
    {"NF_VLROUTRASDESP", &TotaisCorrentesNota::outrasDespesas},
    {"NF_ICMSRETIDO", &TotaisCorrentesNota::icmsRetido},
    {"NF_DESCONTO", &TotaisCorrentesNota::desconto},
    {"NF_VLRTOTALNF", &TotaisCorrentesNota::total},
};

}  // namespace

ValoresItemClassico ValoresItemClassico::de(const ItemNotaClassica& i)
{
    // The values are matched by position, so their order must follow the member declaration, with
    // the ICMS base last.
    return {i.icms, i.isentas, i.outras, i.ipi, i.isentasIpi, i.outrasIpi, i.subtotal, i.baseIcms};
}

void TotaisCorrentesNota::somarDiferenca(const ValoresItemClassico& atual)
{
    // With a snapshot subtotal of 100 and a current one of 120, the sum grows by 20; after a
    // cleared snapshot the full 120 goes in.
    for (const SomaCabecalho& s : kSomas)
        this->*s.soma += atual.*s.item - instantaneo.*s.item;
    instantaneo = atual;
    calcularTotal();
}

void TotaisCorrentesNota::subtrairItem(const ValoresItemClassico& item)
{
    for (const SomaCabecalho& s : kSomas)
        this->*s.soma -= item.*s.item;
    calcularTotal();
}

void TotaisCorrentesNota::calcularDesconto(const Decimal& somaProdutos, const Decimal* percentual, int casas)
{
    if (!percentual)
        return;
    // Goods of 250.00 at 5 percent give 12.50. The total is not touched here, so calcularTotal has
    // to follow.
    desconto = Arredondar(somaProdutos * *percentual * Decimal::fromUnits(1, 2), casas, 0);
}

void TotaisCorrentesNota::calcularTotal()
{
    total = subtotal + ipi + frete + seguro + outrasDespesas + icmsRetido - desconto;
}

TotaisCorrentesNota TotaisCorrentesNota::lerCabecalho(const db::DataSet& nota)
{
    TotaisCorrentesNota t;
    for (const SomaCabecalho& s : kSomas)
        t.*s.soma = invoicing::valor(nota, s.coluna);
    for (const auto& [coluna, membro] : kDigitados)
        t.*membro = invoicing::valor(nota, coluna);
    return t;
}

void TotaisCorrentesNota::escreverCabecalho(db::DataSet& nota) const
{
    for (const SomaCabecalho& s : kSomas)
        nota.setValue(QLatin1String(s.coluna), this->*s.soma);
    nota.setValue(QStringLiteral("NF_DESCONTO"), desconto);
    nota.setValue(QStringLiteral("NF_VLRTOTALNF"), total);
}

Decimal SomarProdutos(const std::vector<ItemNotaClassica>& itens)
{
    Decimal soma;
    // Each line is rounded before it is added: 1.25 × 0.3333 = 0.416625 counts as 0.4166, and
    // three such lines make 1.2498, not 1.2499.
    for (const ItemNotaClassica& i : itens)
        soma += (i.quantidade.rounded(4) * i.valorUnitario.rounded(4)).rounded(4);
    return soma;
}

}  // namespace kv::incoming
