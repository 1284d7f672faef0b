/*
 * Prints one item of a service invoice: the item line of the configured service layout, then any
 * complement lines, then the item's observations. ItemServico asks colunaObservacoes first, and
 * its 0 stops an unknown layout before anything is printed; linhaDoItem then builds the text from
 * the record without changing it. ObservacoesItem is public because the service area of combined
 * invoices prints its observations through it too. LinhaCorpo is the shared count, raised here for
 * the lines after the item line only.
 */
#include "invoiceprint/ItemServico.h"

#include "common/TextPrinter.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/SegmentosLinha.h"
#include "platform/TextPrintStream.h"

namespace kv::invoiceprint {

namespace {

using linha::bl;
using linha::dir;
using linha::esq;
using linha::kCond;
using linha::kNorm;
using linha::trecho;

// The observation column of each service layout; 0: no item line.
int colunaObservacoes(int layout)
{
    // Must know the same layouts as linhaDoItem: one added only there would print nothing, and one
    // added only here would print an empty line. On several layouts the column is the start of the
    // description, as on 10: 12 + 4 + 6 + 4 + 5 = 31.
    switch (layout) {
    case 1: case 3: case 5: case 13: case 16: return 19;
    case 2: case 4: case 6: case 7: case 8: case 11: case 12: case 19: return 26;
    case 9: return 20;
    case 10: return 31;
    case 15: return 22;
    case 17: case 18: return 16;
    default: return 0;
    }
}

// Not all layouts show the same fields: 2 and 6 leave out the quantity, 3 and 5 print the item
// number in its place, and 6 and 16 have no unit value.
QString linhaDoItem(const RegistroImpressao& r, int layout)
{
    const QString& q = r.ItemQuantidade;
    const QString& u = r.ItemUnidade;
    const QString& d = r.ItemDescricao;
    const QString& vu = r.ItemValorUnitario;
    const QString& vt = r.ItemValorTotal;
    switch (layout) {
    case 1:
        return kCond + bl(7) + dir(q, 4) + bl(6) + esq(d, 40) + bl(34) + dir(vu, 12) + bl(14) + dir(vt, 15) + kNorm;
    case 2:
        return kCond + bl(26) + esq(d, 40) + bl(31) + dir(vu, 12) + bl(10) + dir(vt, 15) + kNorm;
    case 3:
        return kCond + bl(6) + dir(r.ItemNumero, 8) + bl(4) + esq(d, 40) + bl(34) + dir(vu, 12) + bl(7) +
               dir(vt, 18) + kNorm;
    case 4:
        return kCond + bl(8) + dir(q, 8) + bl(5) + esq(d, 40) + bl(41) + dir(vu, 12) + bl(4) + dir(vt, 15) + kNorm;
    case 5:
        return kCond + bl(6) + dir(r.ItemNumero, 8) + bl(5) + esq(d, 40) + bl(37) + dir(vu, 12) + bl(10) +
               dir(vt, 18) + kNorm;
    case 6:
        return kCond + bl(24) + esq(d, 40) + bl(55) + dir(vt, 15) + kNorm;
    case 7:
        return kCond + bl(6) + dir(u, 4) + bl(4) + dir(q, 8) + bl(5) + esq(d, 40) + bl(35) + dir(vu, 12) + bl(7) +
               dir(vt, 15) + kNorm;
    case 8:
        return kCond + bl(2) + dir(q, 4) + bl(13) + esq(d, 40) + bl(65) + dir(vu, 12) + bl(5) + dir(vt, 15) + kNorm;
    case 9:
        return kCond + bl(11) + dir(q, 4) + bl(5) + esq(d, 40) + bl(32) + dir(vu, 12) + bl(2) + dir(vt, 18) + kNorm;
    case 10:
        return kCond + bl(12) + dir(u, 4) + bl(6) + dir(q, 4) + bl(5) + esq(d, 40) + bl(25) + dir(vu, 12) + bl(2) +
               dir(vt, 18) + kNorm;
    case 11:
        return kCond + bl(6) + dir(u, 4) + bl(4) + dir(q, 8) + bl(4) + esq(d, 40) + bl(33) + dir(vu, 12) + bl(8) +
               dir(vt, 15) + kNorm;
    case 12: case 19:
        return kCond + bl(2) + dir(u, 3) + bl(5) + dir(q, 8) + bl(7) + esq(d, 40) + bl(31) + dir(vu, 12) + bl(10) +
               dir(vt, 15) + kNorm;
    case 13:
        return kCond + bl(4) + dir(u, 2) + bl(1) + dir(q, 8) + bl(4) + esq(d, 40) + bl(31) + dir(vu, 12) + bl(11) +
               dir(vt, 18) + kNorm;
    case 15:
        return kCond + dir(q, 10) + bl(4) + dir(u, 7) + bl(2) + esq(d, 64) + bl(2) + dir(vu, 23) + bl(4) +
               dir(vt, 18) + kNorm;
    case 16:
        return kNorm + bl(4) + dir(u, 2) + QLatin1Char(' ') + dir(q, 3) + bl(2) + esq(d, 42) + bl(10) + dir(vt, 14) +
               kNorm;
    case 17: case 18:
        return kCond + dir(q, 6) + dir(u, 8) + bl(2) + esq(d, 64) + bl(2) + dir(vu, 26) + bl(4) + dir(vt, 22) + kNorm;
    default:
        return {};
    }
}

}  // namespace

void ObservacoesItem(EstadoImpressao& e, int coluna)
{
    const bool condensado = e.config.condensadoObs == QLatin1String("S");
    // Empty entries leave no gap: with only the first and third set, two lines follow each other
    // and LinhaCorpo grows by 2. An entry of blanks is not empty and does print.
    for (const QString& o : e.r.ItemObs) {
        if (o.isEmpty())
            continue;
        // The indent is in condensed print whatever the setting, so the column does not move when
        // the text itself is in normal print.
        ImprimirLinha(*e.saida, kCond + bl(coluna) + (condensado ? kCond : kNorm) + o + kNorm);
        ++e.LinhaCorpo;
    }
}

void ItemServico(EstadoImpressao& e)
{
    const int layout = e.config.layoutServico;
    const int coluna = colunaObservacoes(layout);
    if (coluna == 0)
        return;
    const RegistroImpressao& r = e.r;
    ImprimirLinha(*e.saida, linhaDoItem(r, layout));
    const bool pedeComplemento = e.item.value(QStringLiteral("PR_IMPCOMPDESC_1")).toString() == QLatin1String("S");
    // Only an empty complement is skipped here; one of blanks still prints its first line, while
    // layouts 17 and 18 trim before testing.
    if (layout == 16 && pedeComplemento && !r.ItemComplemento.isEmpty()) {
        ImprimirLinha(*e.saida, kNorm + bl(13) + trecho(r.ItemComplemento, 1, 40));
        ++e.LinhaCorpo;
        // The second line needs something other than blanks from character 41 on: a complement of
        // 35 characters gives one line, one of 55 gives two and raises LinhaCorpo by 2.
        if (!trecho(r.ItemComplemento, 41, 60).trimmed().isEmpty()) {
            ImprimirLinha(*e.saida, kNorm + bl(13) + trecho(r.ItemComplemento, 41, 60));
            ++e.LinhaCorpo;
        }
    } else if ((layout == 17 || layout == 18) && pedeComplemento && !r.ItemComplemento.trimmed().isEmpty()) {
        // Indent 16 and width 64 repeat the description column of these layouts, which starts
        // after 6 + 8 + 2 positions.
        ImprimirLinha(*e.saida, kCond + bl(16) + esq(r.ItemComplemento, 64) + kNorm);
        ++e.LinhaCorpo;
    }
    // Comes last so that the observations stand below the complement.
    ObservacoesItem(e, coluna);
}

}  // namespace kv::invoiceprint
