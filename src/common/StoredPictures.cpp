/*
 * Recognises, decodes and writes the pictures kept in blob fields. Each blob becomes plain bytes,
 * pictureFormat decides from the content whether they are a bitmap or a JPEG, and that answer
 * picks both the decoder and the file extension. Files receive the stored bytes as they are,
 * without encoding them again. Null, empty and unrecognised blobs all end as PictureFormat::None,
 * which gives a null image and no file.
 */
#include "common/StoredPictures.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "db/Field.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <stdexcept>

namespace kv {

namespace {

bool decodesAs(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Without this Qt may choose another decoder from the content, and a JPEG could then pass the
    // "bmp" test.
    reader.setDecideFormatFromContent(false);
    return reader.canRead();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Opening for writing empties an existing file, and a short write counts as a failure just
    // like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

QByteArray blobBytes(const db::Field& campo)
{
    return campo.isNull() ? QByteArray() : campo.value().toByteArray();
}

}  // namespace

PictureFormat pictureFormat(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return PictureFormat::None;
    if (decodesAs(bytes, "bmp"))
        return PictureFormat::Bitmap;
    if (decodesAs(bytes, "jpeg"))
        return PictureFormat::Jpeg;
    return PictureFormat::None;
}

QImage pictureFromBytes(const QByteArray& bytes)
{
    switch (pictureFormat(bytes)) {
    case PictureFormat::Bitmap:
        return QImage::fromData(bytes, "BMP");
    case PictureFormat::Jpeg:
        return QImage::fromData(bytes, "JPEG");
    case PictureFormat::None:
        break;
    }
    return {};
}

QByteArray jpegBytes(const QImage& picture, int quality)
{
    if (picture.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPEG", quality))
        return {};
    return bytes;
}

bool fitsSizeLimitKb(qint64 bytes, int limitKb)
{
    // Dividing as double keeps the fraction: 1,536 bytes are 1.5 KB and do not fit a limit of 1,
    // while integer division would give 1 and let them through.
    return double(bytes) / 1024.0 <= double(limitKb);
}

void CarregarImagemBlob(const db::Field* campo, QImage& imagem)
{
    if (!campo)
        return;
    imagem = pictureFromBytes(blobBytes(*campo));
}

void CarregarImagemBanco(const db::Field& campo, QImage& imagem, bool salvar, const QString& pasta)
{
    // Cleared before any test, so an early return never leaves the previous picture showing.
    imagem = QImage();
    const QByteArray bytes = blobBytes(campo);
    const PictureFormat format = pictureFormat(bytes);
    if (format == PictureFormat::None)
        return;
    imagem = pictureFromBytes(bytes);
    // The folder is trimmed only to test for blank and is then joined as given: "/tmp/" gives
    // "/tmp/imgBanco.jpg", but "/tmp" gives "/tmpimgBanco.jpg". The fixed name means a later
    // picture of the same format replaces this one.
    if (salvar && !pasta.trimmed().isEmpty())
        writeFile(pasta + (format == PictureFormat::Bitmap ? QStringLiteral("imgBanco.bmp")
                                                           : QStringLiteral("imgBanco.jpg")),
                  bytes);
}

void SalvarImagemCampo(const db::Field& campo, const QString& pasta, const QString& nome)
{
    const QByteArray bytes = blobBytes(campo);
    const PictureFormat format = pictureFormat(bytes);
    if (format == PictureFormat::None || pasta.trimmed().isEmpty() || nome.trimmed().isEmpty())
        return;
    writeFile(pasta + nome +
                  (format == PictureFormat::Bitmap ? QStringLiteral(".bmp") : QStringLiteral(".jpg")),
              bytes);
}

void CarregarLogoEmpresa(QImage& imagem)
{
    db::DataSet query;
    query.sql() << QStringLiteral("select em_imagem from empresas  ")
                << QStringLiteral("where cecodemp=:Codigo");
    query.setParam(QStringLiteral("Codigo"), configuracaoGlobal().codigo);
    query.open();
    // Returning before the load is what keeps the caller's image when there is no row; past this
    // point a null logo clears it.
    if (query.isEmpty())
        return;
    const db::Field logo = query.field(QStringLiteral("EM_IMAGEM"));
    CarregarImagemBlob(&logo, imagem);
}

}  // namespace kv
