/*
 * Decodes a signature's bytes into an image to show, and chooses between storing those bytes and
 * storing a JPEG made from that image.
 */
#include "users/SignaturePicture.h"

#include "common/StoredPictures.h"

namespace kv::users {

SignaturePicture SignaturePicture::fromBytes(const QByteArray& bytes)
{
    SignaturePicture picture;
    picture.bytes_ = bytes;
    picture.image_ = pictureFromBytes(bytes);
    // Bytes that pictureFromBytes gives no image for get a second try through Qt's own format
    // detection.
    if (picture.image_.isNull())
        picture.image_ = QImage::fromData(bytes);
    return picture;
}

bool SignaturePicture::fitsLimit() const
{
    return fitsSizeLimitKb(bytes_.size(), kLimitKb);
}

bool SignaturePicture::convertsToJpeg() const
{
    return pictureFormat(bytes_) != PictureFormat::None && !image_.isNull();
}

QByteArray SignaturePicture::storedBytes() const
{
    if (!convertsToJpeg())
        return bytes_;
    // A JPEG is kept as it is: encoding it again would only lose quality.
    if (pictureFormat(bytes_) == PictureFormat::Jpeg)
        return bytes_;
    const QByteArray jpeg = jpegBytes(image_);
    // A failed encoding falls back on the original bytes, so the picture is not replaced by
    // nothing.
    return jpeg.isEmpty() ? bytes_ : jpeg;
}

}  // namespace kv::users
