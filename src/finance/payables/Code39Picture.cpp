/*
 * Has Zint encode the line and repaints its row of modules at the caller's scale.
 */
#include "finance/payables/Code39Picture.h"

#include "platform/ZintLibrary.h"

#include <QPainter>

namespace kv::finance::payables {

QImage Code39Picture::desenhar(const QString& linha, int modulo, int altura, const QColor& cor)
{
    if (linha.isEmpty() || modulo < 1 || altura < 1)
        return {};
    const zint::Symbol simbolo = zint::newSymbol();
    if (!simbolo)
        return {};
    simbolo->symbology = BARCODE_CODE39;
    simbolo->show_hrt = 0;
    // Code 39 has no lower-case letters, so the line is raised before encoding.
    const QByteArray dados = linha.toUpper().toLatin1();
    // Warnings rank below ZINT_ERROR and still draw.
    if (zint::encode(simbolo.get(), dados) >= ZINT_ERROR)
        return {};
    const int quieta = 10;
    const int largura = simbolo->width;
    QImage imagem((largura + 2 * quieta) * modulo, altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    for (int x = 0; x < largura; ++x) {
        // Zint packs eight modules to a byte, lowest bit first: module 10 is bit 2 of byte 1.
        const bool barra = (simbolo->encoded_data[0][x >> 3] >> (x & 7)) & 1;
        if (barra)
            p.fillRect((quieta + x) * modulo, 0, modulo, altura, cor);
    }
    return imagem;
}

}  // namespace kv::finance::payables
