/*
 * Prints one goods item as fixed-column text, with the column plan chosen by the configured note
 * layout. ItemMercantil wraps the shared EstadoImpressao in a short-lived Item, whose switch joins
 * padded fields of the record e.r into one line and sends it to e.saida. Some layouts add lines
 * for a complement, a discount or extra descriptions, and these advance e.LinhaCorpo. Layout 18
 * also queries the database, rewrites fields of the record and uses LinhaCorpo to pick the stamp
 * text beside each body line. The item fields and the fiscal class must therefore be filled before
 * the call.
 */
#include "invoiceprint/ItemMercantil.h"

#include "common/TextPrinter.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/SegmentosLinha.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "platform/TextPrintStream.h"

namespace kv::invoiceprint {

namespace {

using linha::bl;
using linha::centro;
using linha::dir;
using linha::esq;
using linha::kCond;
using linha::kNorm;
using linha::trecho;

// A missing column gives an empty text and so reads as not set. The trim lets a padded "S " still
// equal "S" in the tests of layout18.
QString flag(const QVariantMap& item, const char* coluna)
{
    return item.value(QLatin1String(coluna)).toString().trimmed();
}

// Holds references only, so it must not outlive the state it was made from; both entry points use
// it as a temporary. What it writes to r_, as layout18 does, changes the caller's record and stays
// there after the call.
class Item {
public:
    explicit Item(EstadoImpressao& e) : e_(e), r_(e.r), c_(e.classes.ItemClassFiscal) {}

    // The combined layouts 8, 10, 14, 15, 19, 20, 23 and 25 have no case here and fall to the
    // default. Each text is a chain of columns, so changing one width moves everything to its
    // right: on layout 1 the description starts after 4 + 6 + 2 = 12 positions.
    void imprimir()
    {
        switch (e_.config.layoutNota) {
        case 1: l(kCond + bl(4) + esq(r_.ItemProduto, 6) + bl(2) + esq(r_.ItemDescricao, 40) + bl(2) + esq(c_, 3) + bl(2) +
                  esq(r_.ItemSituacaoTributaria, 3) + bl(5) + esq(r_.ItemUnidade, 3) + bl(1) + dir(r_.ItemQuantidade, 8) +
                  bl(1) + dir(r_.ItemValorUnitario, 12) + bl(3) + dir(r_.ItemValorTotal, 15) + bl(5) +
                  dir(r_.ItemAliquotaIcms, 5) + bl(1) + dir(r_.ItemAliquotaIpi, 5) + dir(r_.ItemValorIpi, 10) + kNorm);
            break;
        // Margin 13 puts the complement under the description, which linhaDois starts after 4 + 6
        // + 3 positions.
        case 2: linhaDois(); complemento(13); break;
        case 3: l(kCond + bl(4) + esq(r_.ItemProduto, 6) + bl(9) + esq(r_.ItemDescricao, 40) + bl(1) + esq(c_, 3) + bl(2) +
                  esq(r_.ItemSituacaoTributaria, 3) + bl(5) + esq(r_.ItemUnidade, 3) + bl(3) + dir(r_.ItemQuantidade, 8) +
                  bl(1) + dir(r_.ItemValorUnitario, 12) + bl(1) + dir(r_.ItemValorTotal, 15) + bl(1) +
                  dir(r_.ItemAliquotaIcms, 5) + dir(r_.ItemAliquotaIpi, 5) + dir(r_.ItemValorIpi, 10) + kNorm);
            break;
        case 4:
            l(kCond + esq(r_.ItemProduto, 12) + bl(3) + esq(r_.ItemDescricao, 40) + bl(17) + esq(c_, 3) + bl(2) +
              esq(r_.ItemSituacaoTributaria, 3) + bl(3) + esq(r_.ItemUnidade, 3) + bl(1) + dir(r_.ItemQuantidade, 8) +
              bl(2) + dir(r_.ItemValorUnitario, 12) + bl(6) + dir(r_.ItemValorTotal, 12) + bl(5) +
              dir(r_.ItemAliquotaIcms, 2) + kNorm);
            // Margin 15 is the 12 of the product code plus 3 blanks, again the start of the
            // description.
            complemento(15);
            break;
        case 5: l(kCond + bl(6) + esq(r_.ItemProduto, 6) + bl(7) + esq(r_.ItemDescricao, 40) + bl(1) + esq(c_, 3) + bl(2) +
                  esq(r_.ItemSituacaoTributaria, 3) + bl(7) + esq(r_.ItemUnidade, 3) + bl(1) + dir(r_.ItemQuantidade, 8) +
                  bl(1) + dir(r_.ItemValorUnitario, 12) + bl(1) + dir(r_.ItemValorTotal, 15) + bl(5) +
                  dir(r_.ItemAliquotaIcms, 2) + bl(2) + dir(r_.ItemAliquotaIpi, 5) + bl(1) + dir(r_.ItemValorIpi, 6) +
                  kNorm);
            break;
        // There is no fiscal class column here, and the description takes 56 positions.
        case 6: l(kCond + bl(6) + esq(r_.ItemProduto, 6) + bl(3) + esq(r_.ItemDescricao, 56) + bl(1) +
                  esq(r_.ItemSituacaoTributaria, 3) + bl(1) + centro(r_.ItemUnidade, 5) + bl(1) + dir(r_.ItemQuantidade, 8) +
                  bl(2) + dir(r_.ItemValorUnitario, 12) + bl(3) + dir(r_.ItemValorTotal, 18) + bl(6) +
                  dir(r_.ItemAliquotaIcms, 2) + kNorm);
            break;
        case 7: l(kCond + bl(4) + esq(r_.ItemProduto, 6) + bl(2) + esq(r_.ItemDescricao, 40) + bl(1) + esq(c_, 3) + bl(2) +
                  esq(r_.ItemSituacaoTributaria, 3) + bl(5) + esq(r_.ItemUnidade, 3) + bl(3) + dir(r_.ItemQuantidade, 8) +
                  bl(1) + dir(r_.ItemValorUnitario, 12) + bl(3) + dir(r_.ItemValorTotal, 15) + bl(2) +
                  dir(r_.ItemAliquotaIcms, 5) + bl(1) + dir(r_.ItemAliquotaIpi, 5) + bl(2) + dir(r_.ItemValorIpi, 10) +
                  kNorm);
            break;
        // Prints the IPI rate and value but no ICMS rate; layout 16 does the reverse.
        case 9: l(kCond + bl(8) + esq(r_.ItemProduto, 6) + bl(2) + esq(r_.ItemDescricao, 40) + bl(15) + esq(c_, 3) +
                  bl(2) + esq(r_.ItemSituacaoTributaria, 3) + bl(3) + esq(r_.ItemUnidade, 3) + dir(r_.ItemQuantidade, 8) +
                  bl(1) + dir(r_.ItemValorUnitario, 12) + bl(1) + dir(r_.ItemValorTotal, 15) + bl(5) +
                  dir(r_.ItemAliquotaIpi, 5) + dir(r_.ItemValorIpi, 5) + kNorm);
            break;
        case 11: l(kCond + bl(6) + esq(r_.ItemProduto, 6) + bl(3) + esq(r_.ItemDescricao, 40) + bl(18) + esq(c_, 3) +
                   bl(2) + esq(r_.ItemSituacaoTributaria, 3) + bl(3) + esq(r_.ItemUnidade, 3) + bl(1) +
                   dir(r_.ItemQuantidade, 8) + dir(r_.ItemValorUnitario, 12) + dir(r_.ItemValorTotal, 15) +
                   dir(r_.ItemAliquotaIcms, 5) + dir(r_.ItemAliquotaIpi, 3) + dir(r_.ItemValorIpi, 5) + kNorm);
            break;
        // The fiscal class is right-aligned here and on layout 13, and left-aligned on the others
        // that print c_.
        case 12: l(kCond + bl(1) + esq(r_.ItemProduto, 6) + bl(2) + esq(r_.ItemDescricao, 40) + bl(19) + dir(c_, 3) +
                   bl(1) + esq(r_.ItemSituacaoTributaria, 3) + bl(2) + esq(r_.ItemUnidade, 3) + bl(1) +
                   dir(r_.ItemQuantidade, 8) + bl(1) + dir(r_.ItemValorUnitario, 12) + bl(6) + dir(r_.ItemValorTotal, 15) +
                   bl(3) + dir(r_.ItemAliquotaIcms, 5) + kNorm);
            break;
        case 13: l(kCond + bl(4) + esq(r_.ItemProduto, 6) + bl(3) + esq(r_.ItemDescricao, 40) + bl(4) + dir(c_, 3) +
                   bl(4) + esq(r_.ItemSituacaoTributaria, 3) + bl(1) + esq(r_.ItemUnidade, 3) + dir(r_.ItemQuantidade, 8) +
                   bl(1) + dir(r_.ItemValorUnitario, 12) + bl(3) + dir(r_.ItemValorTotal, 15) + bl(3) +
                   dir(r_.ItemAliquotaIcms, 5) + bl(1) + dir(r_.ItemAliquotaIpi, 5) + dir(r_.ItemValorIpi, 10) + kNorm);
            break;
        case 16: l(kCond + bl(8) + esq(r_.ItemProduto, 6) + bl(2) + esq(r_.ItemDescricao, 40) + bl(23) + esq(c_, 3) +
                   bl(2) + esq(r_.ItemSituacaoTributaria, 3) + bl(3) + esq(r_.ItemUnidade, 3) + dir(r_.ItemQuantidade, 8) +
                   bl(1) + dir(r_.ItemValorUnitario, 12) + bl(1) + dir(r_.ItemValorTotal, 14) + bl(2) +
                   dir(r_.ItemAliquotaIcms, 5) + kNorm);
            break;
        // The text carries neither kCond nor kNorm, so it sets no print mode itself. This is the
        // one layout here that prints the item's weight, and it leaves out the product code.
        case 17: l(bl(4) + esq(r_.ItemDescricao, 50) + bl(1) + esq(c_, 4) + bl(1) + esq(r_.ItemSituacaoTributaria, 4) +
                   bl(2) + esq(r_.ItemUnidade, 4) + bl(2) + dir(r_.ItemQuantidade, 6) + bl(1) + dir(r_.ItemPeso, 10) + bl(1) +
                   dir(r_.ItemValorUnitario, 10) + bl(1) + dir(r_.ItemValorTotal, 14) + dir(r_.ItemAliquotaIcms, 5) +
                   dir(r_.ItemAliquotaIpi, 5) + bl(1) + dir(r_.ItemValorIpi, 10));
            break;
        case 18: layout18(); break;
        case 21: l(kCond + bl(1) + esq(r_.ItemProduto, 11) + bl(1) + esq(r_.ItemDescricao, 40) + bl(21) + esq(c_, 2) +
                   esq(r_.ItemSituacaoTributaria, 2) + bl(3) + esq(r_.ItemUnidade, 2) + dir(r_.ItemQuantidade, 14) + bl(7) +
                   dir(r_.ItemValorUnitario, 10) + bl(1) + dir(r_.ItemValorTotal, 16) + dir(r_.ItemAliquotaIcms, 5) + kNorm);
            break;
        case 22: {
            // The integer part of the IPI rate: what stands before its comma.
            const int virgula = r_.ItemAliquotaIpi.indexOf(QLatin1Char(','));
            // "12,00" gives "12". A rate text without a comma, such as "5", gives an empty text,
            // and its two positions stay blank.
            const QString ipi = virgula < 0 ? QString() : r_.ItemAliquotaIpi.left(virgula);
            l(kCond + dir(r_.ItemProduto, 14) + bl(2) + esq(r_.ItemDescricao, 46) + bl(1) + esq(c_, 3) + bl(1) +
              esq(r_.ItemSituacaoTributaria, 2) + bl(2) + esq(r_.ItemUnidade, 5) + dir(r_.ItemQuantidade, 13) + bl(1) +
              dir(r_.ItemValorUnitario, 13) + bl(1) + dir(r_.ItemValorTotal, 16) + bl(1) + dir(r_.ItemAliquotaIcms, 2) +
              bl(1) + dir(ipi, 2) + bl(1) + dir(r_.ItemValorIpi, 7) + kNorm);
            break;
        }
        case 26: l(kCond + bl(1) + esq(r_.ItemProduto, 11) + esq(r_.ItemDescricao, 62) + bl(2) + esq(c_, 4) + bl(1) +
                   esq(r_.ItemSituacaoTributaria, 4) + bl(1) + esq(r_.ItemUnidade, 4) + bl(1) + dir(r_.ItemQuantidade, 6) +
                   bl(3) + dir(r_.ItemValorUnitario, 10) + bl(7) + esq(r_.ItemValorTotal, 14) + bl(1) +
                   dir(r_.ItemAliquotaIcms, 4));
            break;
        // The start of the complement shares the item line, so no extra line is printed or
        // counted. The class column takes ItemClassFiscalCompleta, 12 wide, in place of c_, and no
        // tax rates are printed.
        case 27: l(bl(1) + esq(r_.ItemProduto, 14) + bl(1) + esq(trecho(r_.ItemDescricao, 1, 40), 40) + bl(1) +
                   esq(trecho(r_.ItemComplemento, 1, 15), 15) + bl(3) + esq(r_.ItemClassFiscalCompleta, 12) + bl(1) +
                   esq(r_.ItemSituacaoTributaria, 3) + bl(1) + esq(r_.ItemUnidade, 2) + bl(1) + dir(r_.ItemQuantidade, 8) +
                   bl(1) + dir(r_.ItemValorUnitario, 12) + bl(1) + dir(r_.ItemValorTotal, 15) + bl(1));
            break;
        case 28: {
            // Both forms are laid out to 64 positions, so the columns after them line up: 1 + 7 +
            // 1 + 55 for a code of up to 7 characters, 1 + 63 for a longer one. A code of 8 runs
            // into the description with one blank between, which leaves 63 - 9 = 54 positions for
            // the description.
            const QString inicio = r_.ItemProduto.size() <= 7
                                       ? bl(1) + esq(r_.ItemProduto, 7) + bl(1) + esq(r_.ItemDescricao, 55)
                                       : bl(1) + esq(r_.ItemProduto + QLatin1Char(' ') + r_.ItemDescricao, 63);
            // The IPI rate stands before the ICMS rate here; the other layouts that print both
            // have them the other way round.
            l(inicio + bl(1) + esq(c_, 4) + bl(1) + esq(r_.ItemSituacaoTributaria, 3) + bl(2) + esq(r_.ItemUnidade, 3) +
              bl(1) + dir(r_.ItemQuantidade, 7) + bl(1) + dir(r_.ItemValorUnitario, 11) + bl(3) +
              dir(r_.ItemValorTotal, 17) + bl(1) + dir(r_.ItemAliquotaIpi, 4) + bl(1) + dir(r_.ItemAliquotaIcms, 4) +
              bl(1) + dir(r_.ItemValorIpi, 11));
            break;
        }
        case 29:
            l(bl(4) + esq(trecho(r_.ItemDescricao, 1, 39), 39) + bl(1) + esq(c_, 3) + bl(1) +
              esq(r_.ItemSituacaoTributaria, 4) + bl(2) + esq(r_.ItemUnidade, 4) + bl(1) + dir(r_.ItemQuantidade, 11) +
              bl(1) + dir(r_.ItemValorUnitario, 17) + bl(1) + dir(r_.ItemValorTotal, 22) + bl(1) +
              dir(r_.ItemAliquotaIcms, 4) + bl(1) + dir(r_.ItemAliquotaIpi, 5) + bl(1) + dir(r_.ItemValorIpi, 12));
            desconto();
            break;
        case 30: l(kCond + bl(1) + esq(r_.ItemProduto, 18) + bl(1) + esq(r_.ItemDescricao, 59) + bl(1) + esq(c_, 2) +
                   bl(1) + esq(r_.ItemSituacaoTributaria, 3) + bl(1) + esq(r_.ItemUnidade, 2) + bl(1) +
                   dir(r_.ItemQuantidade, 7) + bl(1) + dir(r_.ItemValorUnitario, 11) + bl(2) + dir(r_.ItemValorTotal, 16) +
                   bl(1) + dir(r_.ItemAliquotaIcms, 7));
            break;
        case 31:
            l(bl(8) + esq(trecho(r_.ItemDescricao, 1, 45), 45) + bl(1) + esq(c_, 3) + bl(1) +
              esq(r_.ItemSituacaoTributaria, 4) + bl(1) + esq(r_.ItemUnidade, 4) + dir(r_.ItemQuantidade, 5) + bl(1) +
              dir(r_.ItemValorUnitario, 15) + bl(3) + dir(r_.ItemValorTotal, 19) + bl(2) + dir(r_.ItemAliquotaIcms, 4) +
              bl(1) + dir(r_.ItemAliquotaIpi, 5) + bl(1) + dir(r_.ItemValorIpi, 12));
            desconto();
            break;
        default:
            break;
        }
    }

    // The item line of layout 2; the invoice's discount uses it too.
    void linhaDois()
    {
        // Neither prints the complement nor touches LinhaCorpo, so a discount sent through here as
        // a pseudo-item gives exactly one line, without the complement left in the record.
        l(kCond + bl(4) + esq(r_.ItemProduto, 6) + bl(3) + esq(r_.ItemDescricao, 40) + bl(26) + esq(c_, 3) + bl(3) +
          esq(r_.ItemSituacaoTributaria, 3) + bl(5) + esq(r_.ItemUnidade, 3) + bl(8) + dir(r_.ItemQuantidade, 6) +
          bl(3) + dir(r_.ItemValorUnitario, 11) + bl(1) + dir(r_.ItemValorTotal, 14) + bl(1) +
          dir(r_.ItemAliquotaIcms, 5) + bl(1) + kNorm);
    }

private:
    void l(const QString& texto) { ImprimirLinha(*e_.saida, texto); }

    // Not trimmed: a complement of blanks is printed.
    void complemento(int margem)
    {
        if (r_.ItemComplemento.isEmpty())
            return;
        // Counted only after the empty test, so that LinhaCorpo grows just when a line is printed.
        ++e_.LinhaCorpo;
        l(kCond + bl(margem) + esq(r_.ItemComplemento, 60));
    }

    // Decides on the raw IT_VLRDESCONTO of the item row but prints the already formatted texts of
    // the record; a discount of zero or less prints and counts nothing. The amount gets a leading
    // minus and ends at position 4 + 85 + 22 = 111, which is where the total column of layout 29
    // ends.
    void desconto()
    {
        if (!(invoicing::decimalDe(e_.item.value(QStringLiteral("IT_VLRDESCONTO"))) > Decimal()))
            return;
        ++e_.LinhaCorpo;
        l(bl(4) + esq(QStringLiteral("DESCONTO DE ") + r_.ItemAliquotaDesconto + QLatin1Char('%'), 85) +
          dir(QLatin1Char('-') + r_.ItemValorDesconto, 22));
    }

    void layout18()
    {
        // The order by PD_REGISTRO matters: the first row may take the place of the description,
        // and the others print below in that order. The query runs whatever the flags say.
        const QList<QVariantMap> extras = invoicing::todasLinhas(
            QStringLiteral("select PD_DESCRICAO from NFSPRDDESCRICAO where PR_REGISTRO = :p and NF_REGISTRO = :n and "
                           "IT_NUMERO = :i order by PD_REGISTRO"),
            {{QStringLiteral("p"), e_.item.value(QStringLiteral("PR_REGISTRO"))},
             {QStringLiteral("n"), e_.item.value(QStringLiteral("NF_REGISTRO"))},
             {QStringLiteral("i"), e_.item.value(QStringLiteral("IT_NUMERO"))}});
        const bool desc = flag(e_.item, "PR_IMPDESC") == QLatin1String("S");
        const bool comp = flag(e_.item, "PR_IMPCOMPDESC_1") == QLatin1String("S");
        const bool tec = flag(e_.item, "PR_IMPDESCTEC") == QLatin1String("S");
        int proxima = 0;
        // The first flag that holds wins: own description, then complement, then first extra
        // description. With none of them the description stays as it was, uncut. The choice is
        // written back to the record because the complement test below compares against it.
        if (desc)
            r_.ItemDescricao = trecho(r_.ItemDescricao, 1, 46);
        else if (comp)
            r_.ItemDescricao = trecho(r_.ItemComplemento, 1, 46);
        else if (tec && !extras.isEmpty()) {
            r_.ItemDescricao = trecho(extras.first().value(QStringLiteral("PD_DESCRICAO")).toString(), 1, 46);
            // The first extra is now in the item line, so the loop below starts at the second and
            // does not print it twice.
            proxima = 1;
        }
        // Switches mode within the line: the product code and the columns after the description
        // are condensed, the description itself is in normal print.
        l(bl(1) + kCond + esq(trecho(r_.ItemProduto, 1, 7), 8) + kNorm + esq(r_.ItemDescricao, 53) + kCond +
          esq(c_, 5) + esq(r_.ItemSituacaoTributaria, 8) + esq(r_.ItemUnidade, 3) + dir(r_.ItemQuantidade, 12) +
          dir(r_.ItemValorUnitario, 24) + dir(r_.ItemValorTotal, 27) + dir(r_.ItemAliquotaIcms, 8) +
          dir(r_.ItemAliquotaIpi, 7) + dir(r_.ItemValorIpi, 17) + kNorm);
        // When the complement already stands in the description column, both sides are equal and
        // it is not repeated. With both flags "S" it gets its own line, unless the description has
        // the same first 46 characters.
        if (r_.ItemDescricao != trecho(r_.ItemComplemento, 1, 46) && comp) {
            l(bl(6) + trecho(r_.ItemComplemento, 1, 50));
            ++e_.LinhaCorpo;
        }
        if (!tec)
            return;
        ++e_.LinhaCorpo;
        for (int i = proxima; i < extras.size(); ++i) {
            // 6 + 50 + 10 = 66 normal positions come before the stamp, the same indent as the
            // bl(66) of the fill lines, so the stamps form one column.
            l(bl(6) + esq(trecho(extras[i].value(QStringLiteral("PD_DESCRICAO")).toString(), 1, 50), 50) + bl(10) +
              kCond + CarimboDaLinha(e_, e_.LinhaCorpo) + kNorm);
            ++e_.LinhaCorpo;
        }
        while (e_.LinhaCorpo < 25) {
            l(bl(66) + kCond + CarimboDaLinha(e_, e_.LinhaCorpo) + kNorm);
            ++e_.LinhaCorpo;
        }
        for (int m = 0; m < 5; ++m) {
            r_.Carimbo[0][m].clear();
            r_.Carimbo[1][m].clear();
            r_.DadosAdicionais[m].clear();
        }
        // Moves the count on without printing: after a fill that stopped at 25 it ends at 33.
        e_.LinhaCorpo += 8;
    }

    EstadoImpressao& e_;
    RegistroImpressao& r_;
    const QString& c_;
};

}  // namespace

QString CarimboDaLinha(const EstadoImpressao& e, int n)
{
    if (n >= 7 && n <= 11)
        return e.r.Carimbo[2][n - 7];
    if (n >= 13 && n <= 17)
        return e.r.Carimbo[3][n - 13];
    if (n >= 19 && n <= 23)
        return e.r.DadosAdicionais[n - 19];
    return {};
}

// Does not look at layoutNota, so the caller must know that layout 2 is in use.
void LinhaItemLayout2(EstadoImpressao& e)
{
    Item(e).linhaDois();
}

// Nothing is kept in Item between calls; what has to last from item to item is in e.
void ItemMercantil(EstadoImpressao& e)
{
    Item(e).imprimir();
}

}  // namespace kv::invoiceprint
