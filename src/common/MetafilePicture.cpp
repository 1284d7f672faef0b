#include "common/MetafilePicture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" {
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
}

namespace kv {

namespace {

constexpr quint32 kWmfPlaceable = 0x9AC6CDD7;  // the key of a placeable WMF
constexpr quint32 kEmfSignature = 0x464D4520;  // " EMF" at offset 40 of an EMR_HEADER

QByteArray svgDoEmf(const QByteArray& bytes)
{
    generatorOptions opcoes{};
    opcoes.nameSpace = const_cast<char*>("svg");
    opcoes.verbose = false;
    opcoes.emfplus = true;
    opcoes.svgDelimiter = true;
    char* saida = nullptr;
    size_t tamanho = 0;
    QByteArray copia = bytes;  // the library takes a writable buffer
    const int ok = emf2svg(copia.data(), size_t(copia.size()), &saida, &tamanho, &opcoes);
    QByteArray svg = ok && saida ? QByteArray(saida, qsizetype(tamanho)) : QByteArray();
    std::free(saida);
    return svg;
}

QByteArray svgDoWmf(const QByteArray& bytes)
{
    wmfAPI_Options opcoes{};
    opcoes.function = wmf_svg_function;
    wmfAPI* api = nullptr;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &opcoes) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return {};
    }
    QByteArray copia = bytes;
    QByteArray svg;
    char* buffer = nullptr;
    size_t tamanho = 0;
    FILE* memoria = nullptr;
    wmfD_Rect caixa{};
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(copia.data()), long(copia.size())) == wmf_E_None &&
        wmf_scan(api, 0, &caixa) == wmf_E_None) {
        wmf_svg_t* dados = WMF_SVG_GetData(api);
        unsigned int largura = 0, altura = 0;
        wmf_display_size(api, &largura, &altura, 96, 96);
        dados->bbox = caixa;
        dados->width = largura ? largura : 1;
        dados->height = altura ? altura : 1;
        memoria = open_memstream(&buffer, &tamanho);
        if (memoria) {
            dados->out = wmf_stream_create(api, memoria);
            // The stream belongs to the API, which frees it when destroyed
            // (wmf_stream_destroy is for its string streams).
            const bool tocou = wmf_play(api, 0, &caixa) == wmf_E_None;
            std::fflush(memoria);
            if (tocou && buffer)
                svg = QByteArray(buffer, qsizetype(tamanho));
        }
    }
    wmf_api_destroy(api);
    if (memoria)
        std::fclose(memoria);
    std::free(buffer);
    return svg;
}

}  // namespace

MetafileKind metafileKind(const QByteArray& bytes)
{
    if (bytes.size() >= 44) {
        const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
        if (qFromLittleEndian<quint32>(d) == 1 && qFromLittleEndian<quint32>(d + 40) == kEmfSignature)
            return MetafileKind::Emf;
    }
    if (bytes.size() >= 18) {
        const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
        if (qFromLittleEndian<quint32>(d) == kWmfPlaceable)
            return MetafileKind::Wmf;
        // A standard header: memory (1) or disk (2) metafile, a 9-word
        // header, version 0x0100 or 0x0300.
        const quint16 tipo = qFromLittleEndian<quint16>(d);
        const quint16 cabecalho = qFromLittleEndian<quint16>(d + 2);
        const quint16 versao = qFromLittleEndian<quint16>(d + 4);
        if ((tipo == 1 || tipo == 2) && cabecalho == 9 && (versao == 0x0100 || versao == 0x0300))
            return MetafileKind::Wmf;
    }
    return MetafileKind::None;
}

QImage lerMetafile(const QByteArray& bytes, int maxLado)
{
    const MetafileKind tipo = metafileKind(bytes);
    if (tipo == MetafileKind::None)
        return {};
    const QByteArray svg = tipo == MetafileKind::Emf ? svgDoEmf(bytes) : svgDoWmf(bytes);
    if (svg.isEmpty())
        return {};
    QSvgRenderer desenho(svg);
    if (!desenho.isValid())
        return {};
    QSize tamanho = desenho.defaultSize();
    if (tamanho.isEmpty())
        tamanho = desenho.viewBox().size();
    if (tamanho.isEmpty())
        return {};
    if (tamanho.width() > maxLado || tamanho.height() > maxLado)
        tamanho.scale(maxLado, maxLado, Qt::KeepAspectRatio);
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    desenho.render(&p);
    p.end();
    return imagem;
}

}  // namespace kv
