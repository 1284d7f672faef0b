#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace kv::finance::payables {

// The bank-slip typing line of a payable title drawn as a Code 39 bar code
// (no check character, no text under it), on a white picture with a quiet
// zone of ten modules each side.
class Code39Picture {
public:
    // `modulo` pixels per narrow bar, `altura` pixels high. An empty line,
    // or one Code 39 cannot carry, gives a null picture.
    static QImage desenhar(const QString& linha, int modulo = 1, int altura = 20,
                           const QColor& cor = Qt::black);
};

}  // namespace kv::finance::payables
