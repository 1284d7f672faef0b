#include "finance/collection/TgbCobCodBar.h"

#include <QPainter>

namespace kv::finance_collection {

namespace {

// Narrow (0) and wide (1) elements of each digit.
constexpr const char* kPadroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                      "10100", "01100", "00011", "10010", "01010"};

int largura(QChar elemento)
{
    return elemento == u'1' ? 3 : 1;
}

int larguraTotal(const QString& padrao)
{
    int total = 0;
    for (const QChar c : padrao)
        total += largura(c);
    return total;
}

}  // namespace

QString TgbCobCodBar::PadraoBarras() const
{
    QString digitos;
    for (const QChar c : Codigo) {
        if (c < u'0' || c > u'9')
            return QStringLiteral("Erro");
        digitos += c;
    }
    if (digitos.size() % 2 != 0)
        digitos.prepend(u'0');
    QString resultado = QStringLiteral("0000");
    for (qsizetype i = 0; i < digitos.size(); i += 2) {
        const char* barras = kPadroes[digitos[i].unicode() - u'0'];
        const char* espacos = kPadroes[digitos[i + 1].unicode() - u'0'];
        for (int k = 0; k < 5; ++k) {
            resultado += QLatin1Char(barras[k]);
            resultado += QLatin1Char(espacos[k]);
        }
    }
    return resultado + QStringLiteral("100");
}

QImage TgbCobCodBar::GerarImagem() const
{
    const QString padrao = PadraoBarras();
    if (padrao == QLatin1String("Erro"))
        return {};
    QImage imagem(larguraTotal(padrao), 50, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    int x = 0;
    for (qsizetype k = 0; k < padrao.size(); ++k) {
        const int w = largura(padrao[k]);
        if (k % 2 == 0)
            p.fillRect(x, 0, w, 50, Qt::black);
        x += w;
    }
    return imagem;
}

QList<QRectF> TgbCobCodBar::Barras(const QRectF& caixa) const
{
    const QString padrao = PadraoBarras();
    if (padrao == QLatin1String("Erro"))
        return {};
    const double unidade = caixa.width() / larguraTotal(padrao);
    QList<QRectF> barras;
    int x = 0;
    for (qsizetype k = 0; k < padrao.size(); ++k) {
        const int w = largura(padrao[k]);
        if (k % 2 == 0)
            barras << QRectF(caixa.left() + x * unidade, caixa.top(), w * unidade, caixa.height());
        x += w;
    }
    return barras;
}

}  // namespace kv::finance_collection
