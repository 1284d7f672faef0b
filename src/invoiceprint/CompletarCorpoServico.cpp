/*
 * Writes the end of a service invoice's body: discount texts, filler, then the stamp blocks that
 * colunasCarimbos asks for. The filler is computed from the counters before any stamp is printed,
 * so they must already hold the stamp rows to come. LinhaCarimbos then prints the blocks, singly
 * or in pairs.
 */
#include "invoiceprint/CompletarCorpoServico.h"

#include "common/TextPrinter.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/SegmentosLinha.h"
#include "platform/TextPrintStream.h"

namespace kv::invoiceprint {

namespace {

using linha::bl;
using linha::esq;
using linha::kCond;
using linha::kNorm;
using linha::semControles;

}  // namespace

void LinhaCarimbos(EstadoImpressao& e, int modo, const std::array<QString, 5>& a, const std::array<QString, 5>& b)
{
    const auto linhaCarimbo = [&](const QString& texto) {
        ImprimirLinha(*e.saida, kCond + bl(19) + texto);
        if (e.config.layoutServico == 15)
            ++e.LinhaCorpo;
    };
    if (modo == 1) {
        for (int k = 0; k < 4; k += 2) {
            const QString x = semControles(a[k]), y = semControles(a[k + 1]);
            if (!x.isEmpty() || !y.isEmpty())
                linhaCarimbo(x + bl(1) + y);
        }
        if (!semControles(a[4]).isEmpty())
            linhaCarimbo(semControles(a[4]));
    } else if (modo == 2) {
        for (int k = 0; k < 5; ++k)
            if (!semControles(a[k]).isEmpty() || !semControles(b[k]).isEmpty())
                linhaCarimbo(esq(a[k], 40) + bl(5) + esq(b[k], 40));
    }
}

void CompletarCorpoServico(EstadoImpressao& e)
{
    const RegistroImpressao& r = e.r;
    const ContagemCorpo& c = e.corpo;
    const int layout = e.config.layoutServico;
    if (c.TemDesconto == 1)
        ImprimirLinha(*e.saida, QString());
    if (!semControles(r.TextoDescontoItens).isEmpty())
        ImprimirLinha(*e.saida, bl(19) + kCond + r.TextoDescontoItens + kNorm);
    if (!semControles(r.TextoDescontoIcms).isEmpty())
        ImprimirLinha(*e.saida, bl(19) + kCond + r.TextoDescontoIcms + kNorm);
    if (layout != 8) {
        // With a height of 40, 6 stamp rows, 1 discount text, TemDesconto 1 and 20 lines used,
        // this gives 40 - 6 - 1 - 1 - 20 - 1 = 11, or 12 on layout 12.
        int n = e.config.linhasCorpo - c.LinhasCarimbos - c.LinhasDesconto - c.TemDesconto - e.LinhaCorpo - 1;
        if (layout == 12)
            ++n;
        PularLinhas(*e.saida, n);
        // Layout 15's retention line is placed from this count, so an
        // overfull body lowers it.
        if (layout == 15)
            e.LinhaCorpo += n;
    }
    // The tests add up: 3 prints stamps 1 and 2 as a pair, then 3 alone; 4 prints two pairs; 5
    // adds the additional data. Zero prints none.
    const int colunas = e.config.colunasCarimbos;
    if (colunas == 1)
        LinhaCarimbos(e, 1, r.Carimbo[0]);
    if (colunas > 1)
        LinhaCarimbos(e, 2, r.Carimbo[0], r.Carimbo[1]);
    if (colunas == 3)
        LinhaCarimbos(e, 1, r.Carimbo[2]);
    if (colunas > 3)
        LinhaCarimbos(e, 2, r.Carimbo[2], r.Carimbo[3]);
    if (colunas == 5)
        LinhaCarimbos(e, 1, r.DadosAdicionais);
}

}  // namespace kv::invoiceprint
