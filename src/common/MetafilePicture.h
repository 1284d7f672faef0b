#pragma once

#include <QByteArray>
#include <QImage>

namespace kv {

// Windows metafiles (EMF and WMF, placeable or not) as pictures: the
// pictures chosen for logos and banners may be metafiles, while the blobs
// that keep them hold bitmaps or JPEGs. An EMF is read by libemf2svg, a WMF
// by libwmf's SVG device (which needs the URW base fonts installed); the
// drawing is then rendered by Qt's SVG renderer.

enum class MetafileKind { None, Emf, Wmf };

// The kind by the file's own header, whatever its name says.
MetafileKind metafileKind(const QByteArray& bytes);

// The metafile drawn on a white picture of its own size (at 96 dots per
// inch, at most `maxLado` pixels on its longer side); a null picture for
// bytes that are no metafile or that the libraries cannot read.
QImage lerMetafile(const QByteArray& bytes, int maxLado = 1024);

}  // namespace kv
