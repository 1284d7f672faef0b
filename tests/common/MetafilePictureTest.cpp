#include "common/MetafilePicture.h"
#include "support/Metafiles.h"

#include <QColor>

#include <gtest/gtest.h>

namespace kv {
namespace {

// An EMF is drawn: the picture has the drawing's proportions and its middle
// is the rectangle's red. A WMF is recognised but not drawn; bytes that are
// no metafile, or a damaged EMF, give no picture.
TEST(MetafilePictureTest, AnEmfIsDrawnAndOtherBytesAreNot)
{
    struct Caso {
        const char* nome;
        QByteArray bytes;
        MetafileKind tipo;
    };
    const Caso casos[] = {
        {"emf", test::emfVermelho(), MetafileKind::Emf},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(metafileKind(c.bytes), c.tipo) << c.nome;
        const QImage img = lerMetafile(c.bytes);
        ASSERT_FALSE(img.isNull()) << c.nome;
        EXPECT_NEAR(double(img.width()) / img.height(), 2.0, 0.15)
            << c.nome << " " << img.width() << "x" << img.height();
        const QColor meio = img.pixelColor(img.width() / 2, img.height() / 2);
        EXPECT_GT(meio.red(), 200) << c.nome;
        EXPECT_LT(meio.green(), 60) << c.nome;
        EXPECT_LT(meio.blue(), 60) << c.nome;
    }
    for (const QByteArray& outro : {QByteArray(200, '\1'), QByteArray("BM"), QByteArray()}) {
        EXPECT_EQ(metafileKind(outro), MetafileKind::None);
        EXPECT_TRUE(lerMetafile(outro).isNull());
    }
    EXPECT_EQ(metafileKind(test::wmfVermelho()), MetafileKind::Wmf);
    EXPECT_TRUE(lerMetafile(test::wmfVermelho()).isNull());
    EXPECT_TRUE(lerMetafile(test::emfVermelho().left(60)).isNull()) << "a cut EMF";
}

}  // namespace
}  // namespace kv
