/*
 * Checks that pictures are recognised by their bytes and that only bitmaps and JPEGs are loaded,
 * using small images encoded in memory.
 */
#include "common/Pictures.h"

#include <QBuffer>
#include <QColor>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

QByteArray encoded(const char* format)
{
    // Width and height differ, so a swap of the two would show in the size checks.
    QImage imagem(8, 6, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, format);
    return bytes;
}

TEST(PicturesTest, TestarFormatoImagem)
{
    const QByteArray bmp = encoded("BMP");
    const QByteArray jpeg = encoded("JPEG");
    // An image format that Qt cannot write would give an empty array, so this stops the test
    // before it yields misleading results.
    ASSERT_FALSE(bmp.isEmpty());
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_TRUE(TestarFormatoImagem(bmp, kFormatoBitmap));
    EXPECT_FALSE(TestarFormatoImagem(bmp, kFormatoJpeg));
    EXPECT_TRUE(TestarFormatoImagem(jpeg, kFormatoJpeg));
    EXPECT_FALSE(TestarFormatoImagem(jpeg, kFormatoBitmap));
    EXPECT_FALSE(TestarFormatoImagem(QByteArray(), kFormatoBitmap));
    EXPECT_FALSE(TestarFormatoImagem("not a picture", kFormatoJpeg));
}

TEST(PicturesTest, CarregarImagemBlobLoadsBitmapsAndJpegsOnly)
{
    QImage imagem;
    CarregarImagemBlob(encoded("BMP"), imagem);
    EXPECT_EQ(imagem.size(), QSize(8, 6));
    EXPECT_EQ(imagem.pixelColor(0, 0), QColor(Qt::red));

    imagem = QImage();
    CarregarImagemBlob(encoded("JPEG"), imagem);
    // JPEG is lossy, so just the size is compared here and not the colour.
    EXPECT_EQ(imagem.size(), QSize(8, 6));

    // Neither a bitmap nor a JPEG (a PNG), or nothing: the picture is emptied.
    CarregarImagemBlob(encoded("PNG"), imagem);
    EXPECT_TRUE(imagem.isNull());
    // The picture is filled again because the PNG has already emptied it; otherwise the next check
    // would prove nothing.
    imagem = QImage(2, 2, QImage::Format_RGB32);
    CarregarImagemBlob(QByteArray(), imagem);
    EXPECT_TRUE(imagem.isNull());
}

}  // namespace
}  // namespace kv::test
