#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kv::db {
class Field;
}

namespace kv {

// Pictures kept in blob fields: a Windows bitmap or a JPEG image, told apart
// by their content, never by a stored tag.
enum class PictureFormat { None, Bitmap, Jpeg };

// The format the bytes decode as: a bitmap first, then a JPEG.
PictureFormat pictureFormat(const QByteArray& bytes);

// The picture of a stored bitmap or JPEG; a null image for anything else.
QImage pictureFromBytes(const QByteArray& bytes);

// The picture encoded as a JPEG (empty when it cannot be encoded: a null image).
QByteArray jpegBytes(const QImage& picture, int quality = -1);

// Whether a picture of that many bytes fits a limit in kilobytes (bytes / 1024,
// not rounded, compared with the limit: 51,200 bytes fit 50 KB, 51,201 do not).
bool fitsSizeLimitKb(qint64 bytes, int limitKb);

// Loads the stored picture of field into picture: nothing for a missing
// field; otherwise the picture is cleared and gets the bitmap or JPEG the
// blob holds, if any.
void CarregarImagemBlob(const db::Field* campo, QImage& imagem);

// Clears imagem and loads the blob's bitmap or JPEG into it; with salvar and a
// folder (pasta ends with its separator) the picture is also written there as
// "imgBanco.bmp" or "imgBanco.jpg". Throws std::runtime_error when the file
// cannot be written.
void CarregarImagemBanco(const db::Field& campo, QImage& imagem, bool salvar, const QString& pasta);

// Writes the blob's picture to pasta + nome + ".bmp" or ".jpg" (nothing for a
// null, empty or unknown blob, or a blank folder or name). Throws
// std::runtime_error when the file cannot be written.
void SalvarImagemCampo(const db::Field& campo, const QString& pasta, const QString& nome);

// Loads the logo (EM_IMAGEM) of the workstation's company (the Codigo setting)
// into imagem; a company without a row leaves imagem as it was, a null logo
// clears it. Database errors reach the caller.
void CarregarLogoEmpresa(QImage& imagem);

}  // namespace kv
