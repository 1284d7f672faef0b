#include "common/Pictures.h"

namespace kv {

bool TestarFormatoImagem(const QByteArray& fluxo, const char* formato)
{
    if (fluxo.isEmpty())
        return false;
    QImage imagem;
    return imagem.loadFromData(fluxo, formato);
}

void CarregarImagemBlob(const QByteArray& conteudo, QImage& imagem)
{
    imagem = QImage();
    if (conteudo.isEmpty())
        return;
    if (TestarFormatoImagem(conteudo, kFormatoBitmap))
        imagem.loadFromData(conteudo, kFormatoBitmap);
    else if (TestarFormatoImagem(conteudo, kFormatoJpeg))
        imagem.loadFromData(conteudo, kFormatoJpeg);
}

}  // namespace kv
