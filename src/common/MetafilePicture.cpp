/*
 * Recognises metafile bytes by their header and turns an EMF into a QImage. lerMetafile asks
 * metafileKind first, converts the EMF to SVG text in memory, then paints that text on a white
 * image. A failure at one of these stages ends in a null image, not an exception.
 */
#include "common/MetafilePicture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" {
#include <emf2svg.h>
}

namespace kv {

namespace {

constexpr quint32 kWmfPlaceable = 0x9AC6CDD7;  // the key of a placeable WMF
constexpr quint32 kEmfSignature = 0x464D4520;  // " EMF" at offset 40 of an EMR_HEADER

QByteArray svgDoEmf(const QByteArray& bytes)
{
    // The braces zero the options not set below, so the library reads no indeterminate value.
    generatorOptions opcoes{};
    opcoes.nameSpace = const_cast<char*>("svg");
    opcoes.verbose = false;
    opcoes.emfplus = true;
    opcoes.svgDelimiter = true;
    char* saida = nullptr;
    size_t tamanho = 0;
    QByteArray copia = bytes;  // the library takes a writable buffer
    const int ok = emf2svg(copia.data(), size_t(copia.size()), &saida, &tamanho, &opcoes);
    QByteArray svg = ok && saida ? QByteArray(saida, qsizetype(tamanho)) : QByteArray();
    // The QByteArray above has already copied the text, so the library's buffer can go. This also
    // runs after a failed conversion, where freeing a null pointer does nothing.
    std::free(saida);
    return svg;
}

}  // namespace

MetafileKind metafileKind(const QByteArray& bytes)
{
    // The signature occupies bytes 40 to 43, so 44 is the least length that can be read here.
    if (bytes.size() >= 44) {
        const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
        if (qFromLittleEndian<quint32>(d) == 1 && qFromLittleEndian<quint32>(d + 40) == kEmfSignature)
            return MetafileKind::Emf;
    }
    // A standard WMF header is nine 16-bit words, 18 bytes. Data that failed the EMF test still
    // gets this one.
    if (bytes.size() >= 18) {
        const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
        if (qFromLittleEndian<quint32>(d) == kWmfPlaceable)
            return MetafileKind::Wmf;
        // A standard header: memory (1) or disk (2) metafile, a 9-word
        // header, version 0x0100 or 0x0300.
        const quint16 tipo = qFromLittleEndian<quint16>(d);
        const quint16 cabecalho = qFromLittleEndian<quint16>(d + 2);
        const quint16 versao = qFromLittleEndian<quint16>(d + 4);
        if ((tipo == 1 || tipo == 2) && cabecalho == 9 && (versao == 0x0100 || versao == 0x0300))
            return MetafileKind::Wmf;
    }
    return MetafileKind::None;
}

QImage lerMetafile(const QByteArray& bytes, int maxLado)
{
    const MetafileKind tipo = metafileKind(bytes);
    if (tipo == MetafileKind::None)
        return {};
    if (tipo != MetafileKind::Emf)
        return {};  // no WMF reader (see the header)
    const QByteArray svg = svgDoEmf(bytes);
    if (svg.isEmpty())
        return {};
    QSvgRenderer desenho(svg);
    if (!desenho.isValid())
        return {};
    QSize tamanho = desenho.defaultSize();
    if (tamanho.isEmpty())
        tamanho = desenho.viewBox().size();
    if (tamanho.isEmpty())
        return {};
    // Only larger drawings are scaled, keeping their proportions: 3000 x 1500 with a limit of 1024
    // becomes 1024 x 512.
    if (tamanho.width() > maxLado || tamanho.height() > maxLado)
        tamanho.scale(maxLado, maxLado, Qt::KeepAspectRatio);
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    desenho.render(&p);
    // Painting must finish before the image is handed back, while the painter still refers to it.
    p.end();
    return imagem;
}

}  // namespace kv
