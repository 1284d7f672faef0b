#pragma once

namespace kv::reportgen {

// The text editor's ruler: where its three markers stand for a paragraph's
// indents, and the indents a dragged marker gives. Indents are in points:
// the first line's indent from the left edge, the other lines' indent from
// the first line's, and the right indent; positions in pixels of the ruler.
struct RecuosDoParagrafo {
    int primeiro = 0;
    int esquerdo = 0;
    int direito = 0;
    bool operator==(const RecuosDoParagrafo&) const = default;
};

struct MarcasDaRegua {
    int primeiro = 0;
    int esquerdo = 0;
    int direito = 0;
    bool operator==(const MarcasDaRegua&) const = default;
};

// first × 4/3 + 2, (left + first) × 4/3 + 2, width − (right + 6) × 4/3 − 6.
MarcasDaRegua marcasDaRegua(const RecuosDoParagrafo& r, int larguraDaRegua);

// From the markers' left edges and half a marker's width: first =
// (first marker + half − 6) × 3/4; left = (left marker + half − 6) × 3/4 −
// first; right = (width + half − right marker − 2) × 3/4 − 12, rounded.
RecuosDoParagrafo recuosDaRegua(const MarcasDaRegua& m, int meiaLargura, int larguraDaRegua);

}  // namespace kv::reportgen
