#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kv::users {

// A signature picture as the user-properties form holds it: the bytes it
// would be stored as (the chosen file's contents, or the stored blob) and the
// image shown. Its size is the size of those bytes.
class SignaturePicture {
public:
    static constexpr int kLimitKb = 50;

    SignaturePicture() = default;
    // From stored or loaded bytes; a picture Qt cannot show keeps its bytes.
    static SignaturePicture fromBytes(const QByteArray& bytes);

    bool isEmpty() const { return bytes_.isEmpty(); }
    const QByteArray& bytes() const { return bytes_; }
    const QImage& image() const { return image_; }
    void clear() { *this = SignaturePicture(); }

    // 51,200 bytes fit, 51,201 do not.
    bool fitsLimit() const;
    // Whether the picture is a bitmap or a JPEG, which are stored as JPEG;
    // anything else (an icon) is stored unchanged.
    bool convertsToJpeg() const;
    // The bytes to store: a JPEG for bitmaps and JPEGs, else the bytes as they are.
    QByteArray storedBytes() const;

private:
    QByteArray bytes_;
    QImage image_;
};

}  // namespace kv::users
