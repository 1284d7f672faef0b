/*
 * Prints one item of a combined invoice as a condensed line whose columns depend on the goods
 * layout. ItemConsolidada first brings the quantity to the form the layout needs, then has
 * linhaDoItemCons assemble the columns, and for layout 8 may add a second line with the item's
 * complement. The record and the fiscal class must already hold the current item, which the print
 * run loads just before.
 */
#include "invoiceprint/ItemConsolidada.h"

#include "common/TextPrinter.h"
#include "invoiceprint/CabecalhoConsolidada.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/SegmentosLinha.h"
#include "platform/ConversionError.h"
#include "platform/Decimal.h"
#include "platform/TextPrintStream.h"

namespace kv::invoiceprint {

namespace {

using linha::bl;
using linha::centro;
using linha::dir;
using linha::esq;
using linha::kCond;
using linha::kNorm;
using linha::semControles;
using linha::trecho;

// The widths and gaps follow the pre-printed form, so changing one shifts every column to its
// right. A layout added here also needs a case in ItemConsolidada, which otherwise returns before
// asking for the line.
QString linhaDoItemCons(const RegistroImpressao& r, const QString& ncm, int layout, const QString& q)
{
    switch (layout) {
    case 8:
        return kCond + esq(r.ItemProduto, 6) + bl(3) + esq(r.ItemDescricao, 40) + bl(10) + esq(ncm, 3) + bl(6) +
               esq(r.ItemSituacaoTributaria, 3) + bl(2) + esq(r.ItemUnidade, 3) + bl(1) + dir(q, 8) + bl(1) +
               dir(r.ItemValorUnitario, 12) + bl(5) + dir(r.ItemValorTotal, 12) + bl(1) + dir(r.ItemAliquotaIcms, 5) +
               bl(1) + dir(r.ItemAliquotaIpi, 5) + dir(r.ItemValorIpi, 8) + kNorm;
    case 10:
        return kCond + bl(1) + esq(r.ItemProduto, 11) + bl(6) + esq(r.ItemDescricao, 40) + bl(12) + esq(ncm, 3) +
               bl(2) + esq(r.ItemSituacaoTributaria, 3) + bl(3) + esq(r.ItemUnidade, 3) + centro(q, 5) + bl(5) +
               dir(r.ItemValorUnitario, 12) + bl(7) + dir(r.ItemValorTotal, 12) + dir(r.ItemAliquotaIcms, 5) + bl(2) +
               dir(r.ItemAliquotaIpi, 5) + bl(6) + dir(r.ItemValorIpi, 8) + kNorm;
    case 14: case 25:
        return kCond + bl(1) + esq(r.ItemProduto, 11) + bl(1) + esq(r.ItemDescricao, 40) + bl(10) + esq(ncm, 3) +
               bl(1) + esq(r.ItemSituacaoTributaria, 3) + bl(4) + esq(r.ItemUnidade, 3) + bl(1) + centro(q, 5) +
               bl(2) + dir(r.ItemValorUnitario, 12) + bl(3) + dir(r.ItemValorTotal, 12) +
               dir(r.ItemAliquotaIcms, 5) + bl(2) + dir(r.ItemAliquotaIpi, 5) + bl(4) + dir(r.ItemValorIpi, 8) + kNorm;
    // The same columns as layouts 14 and 25 with other gaps: 6 blanks instead of 10 after the
    // description, 3 instead of 4 before the unit and 7 instead of 3 between the two prices.
    case 15:
        return kCond + bl(1) + esq(r.ItemProduto, 11) + bl(1) + esq(r.ItemDescricao, 40) + bl(6) + esq(ncm, 3) +
               bl(1) + esq(r.ItemSituacaoTributaria, 3) + bl(3) + esq(r.ItemUnidade, 3) + bl(1) + centro(q, 5) +
               bl(2) + dir(r.ItemValorUnitario, 12) + bl(7) + dir(r.ItemValorTotal, 12) +
               dir(r.ItemAliquotaIcms, 5) + bl(2) + dir(r.ItemAliquotaIpi, 5) + bl(4) + dir(r.ItemValorIpi, 8) + kNorm;
    // This form takes neither the fiscal class nor the IPI rate and value.
    case 19:
        return kCond + bl(1) + esq(r.ItemProduto, 27) + esq(r.ItemDescricao, 50) + esq(r.ItemSituacaoTributaria, 4) +
               esq(r.ItemUnidade, 6) + centro(q, 5) + dir(r.ItemValorUnitario, 19) + dir(r.ItemValorTotal, 18) +
               dir(r.ItemAliquotaIcms, 5) + kNorm;
    case 20:
        return kCond + bl(1) + esq(trecho(r.ItemProduto, 1, 7), 7) + bl(1) + esq(r.ItemDescricao, 48) + bl(1) +
               esq(ncm, 5) + bl(1) + esq(r.ItemSituacaoTributaria, 5) + bl(1) + esq(r.ItemUnidade, 3) + bl(1) +
               centro(q, 6) + bl(1) + dir(r.ItemValorUnitario, 12) + bl(1) + dir(r.ItemValorTotal, 18) +
               dir(r.ItemAliquotaIcms, 5) + bl(2) + dir(r.ItemAliquotaIpi, 5) + bl(4) + dir(r.ItemValorIpi, 8) + kNorm;
    case 23:
        return kCond + esq(r.ItemProduto, 6) + bl(1) + esq(r.ItemDescricao, 55) + bl(10) + esq(ncm, 3) + bl(1) +
               esq(r.ItemSituacaoTributaria, 6) + bl(1) + esq(r.ItemUnidade, 6) + bl(1) + centro(q, 8) + bl(2) +
               dir(r.ItemValorUnitario, 12) + bl(3) + dir(r.ItemValorTotal, 16) + bl(1) +
               dir(r.ItemAliquotaIcms, 2) + kNorm;
    default:
        return {};
    }
}

}  // namespace

// With semPontos, "1.234,00" loses its point, becomes "1234.00" and gives "1234"; without it the
// same text throws, since the point is still there. The message quotes the quantity as received,
// before any change.
QString QuantidadeInteira(const QString& quantidade, bool semPontos)
{
    QString texto = semPontos ? RetirarCaractere(quantidade, QStringLiteral(".")) : quantidade;
    // The comma is the decimal separator; a point left in the text makes
    // it no number.
    if (texto.contains(QLatin1Char('.')))
        throw ConversionError(QStringLiteral("\"%1\" não é uma quantidade válida").arg(quantidade));
    // Done after the test for points, which would otherwise reject every quantity with a comma.
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return QString::number(Decimal::fromString(texto).toInt64());
}

void ItemConsolidada(EstadoImpressao& e)
{
    const int layout = e.config.layoutNota;
    const RegistroImpressao& r = e.r;
    // A copy, so that the record keeps the quantity text as it was loaded.
    QString q = r.ItemQuantidade;
    switch (layout) {
    // Layout 8 prints the quantity text unchanged, decimals included, right-aligned in 8 columns.
    case 8:
        break;
    case 14: case 19: case 23: case 25:
        q = QuantidadeInteira(q, true);
        break;
    // A quantity with a thousands point throws here; the error ends the run and the current
    // invoice's mark rolls back.
    case 10: case 15: case 20:
        q = QuantidadeInteira(q, false);
        break;
    // Nothing is printed for other layouts; if the whole invoice writes no line, the run stops
    // with an error instead of marking it.
    default:
        return;
    }
    ImprimirLinha(*e.saida, linhaDoItemCons(r, e.classes.ItemClassFiscal, layout, q));
    if (layout == 8 && !semControles(r.ItemComplemento).isEmpty()) {
        // The 9 blanks match the product code's 6 columns and the 3 after it, which puts the
        // complement under the description; 9 + 40 + 86 gives the 135 columns of the item line.
        ImprimirLinha(*e.saida, kCond + bl(9) + esq(r.ItemComplemento, 40) + bl(86) + kNorm);
        // Counts just the complement's line, because the caller adds one for the item itself after
        // this block returns. Without it the next sheet break would come too late.
        ++e.LinhaCorpo;
    }
}

}  // namespace kv::invoiceprint
