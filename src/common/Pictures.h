#pragma once

#include <QByteArray>
#include <QImage>

// Pictures kept in blob fields (company logos, bank logos, signatures): a
// bitmap or a JPEG image.
namespace kv {

// The picture kinds a blob may hold, as Qt's image format names.
inline constexpr const char* kFormatoBitmap = "BMP";
inline constexpr const char* kFormatoJpeg = "JPEG";

// True when `fluxo` is not empty and loads as a picture of `formato`.
bool TestarFormatoImagem(const QByteArray& fluxo, const char* formato);

// Loads a blob's bytes into `imagem`: as a bitmap when they read as one, else
// as a JPEG image, else `imagem` is left empty. (The field form,
// CarregarImagemBlob(const db::Field*, QImage&), is in StoredPictures.h.)
void CarregarImagemBlob(const QByteArray& conteudo, QImage& imagem);

}  // namespace kv
