/*
 * Converts paragraph indents in points to ruler marker pixels and back at 4/3 pixel per point,
 * rounding to whole numbers.
 */
#include "reportgen/ReguaDoEditor.h"

#include <QtGlobal>

namespace kv::reportgen {

MarcasDaRegua marcasDaRegua(const RecuosDoParagrafo& r, int larguraDaRegua)
{
    const auto px = [](int pontos) { return qRound(pontos * 4.0 / 3.0); };
    return {px(r.primeiro) + 2, px(r.esquerdo + r.primeiro) + 2, larguraDaRegua - px(r.direito + 6) - 6};
}

RecuosDoParagrafo recuosDaRegua(const MarcasDaRegua& m, int meiaLargura, int larguraDaRegua)
{
    const auto pt = [](int pixels) { return qRound(pixels * 3.0 / 4.0); };
    RecuosDoParagrafo r;
    r.primeiro = pt(m.primeiro + meiaLargura - 6);
    r.esquerdo = pt(m.esquerdo + meiaLargura - 6) - r.primeiro;
    // With width 600, half-width 4 and the marker at 586: 16 × 3/4 - 12 = 0.
    r.direito = qRound((larguraDaRegua + meiaLargura - m.direito - 2) * 3.0 / 4.0 - 12);
    return r;
}

}  // namespace kv::reportgen
