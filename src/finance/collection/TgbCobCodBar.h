#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

namespace kv::finance_collection {

// The boleto's bar code drawn as Interleaved 2 of 5: each pair of digits
// gives five bars (the first digit) interleaved with five spaces (the
// second), two of each five wide; a start of four narrow elements and a stop
// of a wide bar, a narrow space and a narrow bar frame them.
class TgbCobCodBar {
public:
    QString Codigo;

    // The element widths as text, "0" narrow and "1" wide, bars and spaces
    // alternating from a bar; "Erro" when the code holds anything but digits.
    // An odd count of digits gets a leading zero; an empty code gives only
    // the start and the stop.
    QString PadraoBarras() const;

    // The pattern as a picture 50 pixels high, one pixel per narrow element
    // and three per wide one, bars black and spaces white; a null picture
    // for "Erro".
    QImage GerarImagem() const;

    // The bars of the pattern as boxes stretched over `caixa` (the spaces
    // between them left out), so that a page can draw them as filled
    // rectangles and keep their widths in any resolution. None for "Erro".
    QList<QRectF> Barras(const QRectF& caixa) const;
};

}  // namespace kv::finance_collection
