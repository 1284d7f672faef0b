#pragma once

#include <QByteArray>
#include <QImage>

namespace kv {

// Windows metafiles as pictures: the pictures chosen for logos and banners
// may be metafiles, while the blobs that keep them hold bitmaps or JPEGs.
// An EMF is read by libemf2svg and its drawing rendered by Qt's SVG
// renderer. A WMF is recognised but not drawn: libwmf, the reader at hand,
// needs the URW base fonts installed, and those fonts change which fonts
// the program's PDF reports are set in.

enum class MetafileKind { None, Emf, Wmf };

// The kind by the file's own header, whatever its name says.
MetafileKind metafileKind(const QByteArray& bytes);

// An EMF drawn on a white picture of its own size (at most `maxLado`
// pixels on its longer side); a null picture for a WMF, for bytes that are
// no metafile and for an EMF the library cannot read.
QImage lerMetafile(const QByteArray& bytes, int maxLado = 1024);

}  // namespace kv
