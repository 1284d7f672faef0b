/*
 * Checks, against a test database and a temporary folder, how picture bytes are recognised,
 * encoded as JPEG, loaded from a data set field and written to disk. The pictures are drawn in
 * memory by sample() and encoded(), and stored() puts the bytes in company 0001's row and hands
 * back an open data set on it. The calls within a test share row_, so a field taken from it
 * belongs to the latest stored(). The last two tests need no picture: one checks the size limit,
 * the other the folders remembered for alias names, which outlive a single test.
 */
#include "common/StoredPictures.h"
#include "LookupFixture.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/ParadoxAliases.h"
#include "db/DataSet.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace kv::test {
namespace {

// Width and height differ, so a swap of the two would show in the size checks. The blue line
// covers x 0 to 19 of row 10 only, and the rest stays plain red.
QImage sample()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    for (int x = 0; x < 20; ++x)
        image.setPixelColor(x, 10, Qt::blue);
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class StoredPicturesTest : public LookupFixture {
protected:
    // Stores the bytes as company 0001's logo and reads the row back.
    db::DataSet& stored(const QVariant& bytes)
    {
        QSqlQuery update(db());
        update.prepare("UPDATE EMPRESAS SET EM_IMAGEM = :IMG WHERE CECODEMP = '0001'");
        update.bindValue(":IMG", bytes);
        // EXPECT and not ASSERT, because a googletest ASSERT can only be used in a function that
        // returns void.
        EXPECT_TRUE(update.exec());
        // row_ may still be open from an earlier call in the same test, so it is closed before the
        // new select reads the updated row.
        row_.close();
        row_.setSql("select EM_IMAGEM from EMPRESAS where CECODEMP = '0001'");
        row_.open();
        return row_;
    }
    db::DataSet row_;
    QTemporaryDir folder_;
};

TEST_F(StoredPicturesTest, FormatIsToldFromContent)
{
    EXPECT_EQ(pictureFormat(encoded(sample(), "BMP")), PictureFormat::Bitmap);
    EXPECT_EQ(pictureFormat(encoded(sample(), "JPEG")), PictureFormat::Jpeg);
    // PNG is a valid picture but not one of the two recognised kinds, so it ends up as None, like
    // plain text and no bytes at all.
    EXPECT_EQ(pictureFormat(encoded(sample(), "PNG")), PictureFormat::None);
    EXPECT_EQ(pictureFormat("not a picture"), PictureFormat::None);
    EXPECT_EQ(pictureFormat({}), PictureFormat::None);
}

TEST_F(StoredPicturesTest, BitmapStoredAsJpegRoundTrip)
{
    const QImage bitmap = QImage::fromData(encoded(sample(), "BMP"), "BMP");
    const QByteArray jpeg = jpegBytes(bitmap, 90);
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_TRUE(fitsSizeLimitKb(jpeg.size(), 50));

    db::DataSet& row = stored(jpeg);
    // Starts as a 5 by 5 picture, so a load that did nothing would fail the size check below.
    QImage loaded(5, 5, QImage::Format_RGB32);
    CarregarImagemBanco(row.field("EM_IMAGEM"), loaded, true, folder_.path() + "/");
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.size(), QSize(40, 30));
    const QColor corner = loaded.pixelColor(35, 25);
    // JPEG is lossy, hence the margin of 12 around the red drawn. The pixel (35, 25) lies well
    // away from the blue line, whose colour could bleed into its neighbours.
    EXPECT_NEAR(corner.red(), 200, 12);
    EXPECT_NEAR(corner.green(), 30, 12);
    QFile saved(folder_.filePath("imgBanco.jpg"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file holds the stored bytes unchanged, not a second encoding, and its extension follows
    // the content: .jpg and no .bmp.
    EXPECT_EQ(saved.readAll(), jpeg);
    EXPECT_FALSE(QFile::exists(folder_.filePath("imgBanco.bmp")));
}

TEST_F(StoredPicturesTest, LoadAndSaveRules)
{
    const QByteArray bmp = encoded(sample(), "BMP");
    QImage image;
    CarregarImagemBanco(stored(bmp).field("EM_IMAGEM"), image, true, "  ");  // blank folder: no file
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());

    // The name is passed without an extension; .bmp is added from what the bytes are.
    SalvarImagemCampo(stored(bmp).field("EM_IMAGEM"), folder_.path() + "/", "assinatura");
    EXPECT_TRUE(QFile::exists(folder_.filePath("assinatura.bmp")));
    // A blank name writes nothing, so the one file counted is still assinatura.bmp.
    SalvarImagemCampo(stored(bmp).field("EM_IMAGEM"), folder_.path() + "/", " ");
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), 1);

    // Neither a bitmap nor a JPEG: empty picture, no file.
    CarregarImagemBanco(stored(encoded(sample(), "PNG")).field("EM_IMAGEM"), image, true,
                        folder_.path() + "/");
    // image held the bitmap loaded above, so a null picture here means it was cleared, not just
    // left alone.
    EXPECT_TRUE(image.isNull());
    // row_ still holds the PNG from the call before.
    SalvarImagemCampo(row_.field("EM_IMAGEM"), folder_.path() + "/", "outra");
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), 1);

    // image comes in null from the PNG step, so finding it filled after the exception shows that
    // this very call set it.
    EXPECT_THROW(CarregarImagemBanco(stored(bmp).field("EM_IMAGEM"), image, true, "/nao/existe/"),
                 std::runtime_error);
    EXPECT_FALSE(image.isNull());  // loaded before the failed save
    EXPECT_THROW(SalvarImagemCampo(row_.field("EM_IMAGEM"), "/nao/existe/", "x"), std::runtime_error);
}

TEST_F(StoredPicturesTest, CompanyLogo)
{
    QImage logo = sample();
    configuracaoGlobal().codigo = "5555";  // no such company: picture unchanged
    CarregarLogoEmpresa(logo);
    EXPECT_EQ(logo.size(), QSize(40, 30));

    configuracaoGlobal().codigo = "0001";
    // An invalid QVariant is bound as SQL NULL. logo is still 40 by 30 at this point, so the null
    // picture comes from the load.
    stored(QVariant());  // null logo clears the picture
    CarregarLogoEmpresa(logo);
    EXPECT_TRUE(logo.isNull());

    stored(encoded(sample(), "JPEG"));
    CarregarLogoEmpresa(logo);
    EXPECT_EQ(logo.size(), QSize(40, 30));
    // The global configuration outlives the test, so the code is cleared for whatever runs next.
    configuracaoGlobal().codigo.clear();
}

TEST(PictureSizeLimitTest, KilobytesNotRounded)
{
    // The limit is 50 * 1024 = 51200 bytes, itself included. One byte more is refused, where
    // rounding down to whole kilobytes would let it through.
    EXPECT_TRUE(fitsSizeLimitKb(51200, 50));
    EXPECT_FALSE(fitsSizeLimitKb(51201, 50));
    EXPECT_TRUE(fitsSizeLimitKb(0, 50));
}

TEST(ParadoxAliasesTest, KnownNamesRememberTheirFolder)
{
    QTemporaryDir first, second;
    const QString base = CaminhoAlias("BASE");  // the fiscal base's tests of this process may have set it
    ConfigurarAliasParadox("BaseFiscal", first.path());
    // Alias names are matched whatever their case.
    EXPECT_EQ(CaminhoAlias("basefiscal"), first.path());
    ConfigurarAliasParadox("BASEFISCAL", second.path());  // configured again: replaced
    EXPECT_EQ(CaminhoAlias("BASEFISCAL"), second.path());

    ConfigurarAliasParadox("BASEFATIVO", first.path());
    EXPECT_EQ(PastaAlias("BASEFATIVO"), first.path());
    // For this name the two functions differ: PastaAlias gives the folder, CaminhoAlias hands the
    // name back as it came, as it does with a plain path.
    EXPECT_EQ(CaminhoAlias("BASEFATIVO"), "BASEFATIVO");  // not translated back
    EXPECT_EQ(CaminhoAlias("/dados/fiscal"), "/dados/fiscal");
    EXPECT_EQ(CaminhoAlias("BASEDORVEL"), "");  // never configured

    ConfigurarAliasParadox("OUTRA", first.path());  // accepted, not remembered
    EXPECT_EQ(PastaAlias("OUTRA"), "");
    EXPECT_THROW(ConfigurarAliasParadox("BASE", "/nao/existe"), std::runtime_error);
    // The refused folder leaves the earlier setting in place. Comparing with the value read at the
    // start keeps the test independent of the order in which tests run.
    EXPECT_EQ(CaminhoAlias("BASE"), base);
}

}  // namespace
}  // namespace kv::test
