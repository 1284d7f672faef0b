/*
 * Prints one item line in the service area of a combined invoice, where certain lines also carry
 * an invoice total in a box at the right. The index ContadorServicos decides which line gets which
 * box value, so linhaDoServicoCons takes it along with the layout. The observations then go
 * through ObservacoesItem, and the lines it adds to LinhaCorpo are added to ContadorServicos as
 * well.
 */
#include "invoiceprint/ItemServicoConsolidada.h"

#include "common/TextPrinter.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/ItemServico.h"
#include "invoiceprint/SegmentosLinha.h"
#include "platform/TextPrintStream.h"

namespace kv::invoiceprint {

namespace {

using linha::bl;
using linha::dir;
using linha::esq;
using linha::kCond;
using linha::kNorm;

// Pure text building: it changes no counter, and an empty result means that the layout has no
// service area here.
QString linhaDoServicoCons(const RegistroImpressao& r, int layout, int indice)
{
    const QString& q = r.ItemQuantidade;
    const QString& d = r.ItemDescricao;
    const QString& vu = r.ItemValorUnitario;
    const QString& vt = r.ItemValorTotal;
    // Layouts 8 and 10 share their plain line.
    const QString comum8 = kCond + bl(1) + dir(q, 8) + bl(3) + esq(d, 40) + bl(10) + dir(vu, 12) + bl(3) + dir(vt, 15);
    const QString comum14 =
        kCond + bl(1) + dir(q, 8) + bl(3) + dir(r.ItemUnidade, 8) + bl(5) + esq(d, 40) + bl(35) + dir(vt, 15);
    const QString comum23 = kCond + esq(r.ItemUnidade, 5) + bl(1) + dir(q, 7) + bl(2) + esq(d, 40) + bl(43);
    switch (layout) {
    case 8:
        // Indices count from 0, so the ISS stands on the third line of the area and the services
        // total on the fifth.
        if (indice == 2)
            return comum8 + bl(10) + kNorm + esq(r.ValorIss, 15);
        if (indice == 4)
            return comum8 + bl(10) + kNorm + esq(r.TotalServicos, 15);
        return comum8 + kNorm;
    case 10:
        if (indice == 3)
            return kCond + bl(1) + dir(q, 8) + bl(3) + esq(d, 40) + bl(44) + dir(r.AliquotaIss, 12) + bl(8) +
                   dir(r.ValorIss, 10) + bl(3) + dir(r.ValorTotalServicos, 21) + kNorm;
        if (indice == 4)
            return comum8 + bl(10) + kNorm + esq(r.TotalServicos, 15);
        return comum8 + kNorm;
    case 14: case 15:
        if (indice == 5)
            return comum14 + bl(1) + kNorm + dir(r.ValorIss, 11);
        // Layouts 14 and 15 differ only in this indent, by one blank.
        if (indice == 7)
            return comum14 + bl(layout == 14 ? 8 : 9) + kNorm + esq(r.TotalServicos, 13);
        return comum14 + bl(10) + kNorm;
    // The ISS rate is on every line of this layout; only the last column depends on the index.
    case 19:
        return kCond + bl(1) + esq(r.ItemProduto, 18) + esq(d, 35) + dir(r.ItemUnidade, 5) + dir(q, 11) + dir(vu, 13) +
               dir(vt, 16) + bl(6) + esq(r.AliquotaIss, 25) +
               (indice == 4 ? r.ValorIss : indice == 7 ? r.TotalServicos : QString());
    case 20:
        if (indice == 0)
            return kCond + bl(1) + esq(d, 40) + bl(64) + kNorm + dir(r.ValorIss, 15);
        if (indice == 2)
            return kCond + bl(1) + esq(d, 40) + bl(64) + kNorm + dir(r.TotalServicos, 15);
        return kCond + bl(1) + esq(d, 40);
    case 23:
        if (indice == 5)
            return comum23 + dir(vt, 15) + bl(5) + kNorm + dir(r.ValorIss, 11);
        if (indice == 9)
            return comum23 + dir(vt, 15) + bl(5) + kNorm + dir(r.TotalServicos, 11);
        return comum23 + dir(vu, 15) + bl(5) + kNorm;
    default:
        return {};
    }
}

}  // namespace

void ItemServicoConsolidada(EstadoImpressao& e)
{
    const int layout = e.config.layoutNota;
    // The index is read before the observations move it on.
    const QString linha = linhaDoServicoCons(e.r, layout, e.ContadorServicos);
    if (linha.isEmpty())
        return;
    ImprimirLinha(*e.saida, linha);
    // These two layouts print no observations, so both counters stay as they were.
    if (layout == 20 || layout == 23)
        return;
    // The observation lines take the area's next indices too.
    const int antes = e.LinhaCorpo;
    ObservacoesItem(e, 26);
    // ObservacoesItem raises LinhaCorpo only, so the difference is the number of lines it printed.
    // An item at index 1 with two observations leaves 3 here, and the caller's own step for the
    // item line makes it 4.
    e.ContadorServicos += e.LinhaCorpo - antes;
}

}  // namespace kv::invoiceprint
