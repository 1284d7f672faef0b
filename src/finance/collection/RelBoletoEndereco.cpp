/*
 * Draws a paged list of clients with two versions of their address, placing text and lines
 * directly on a ReportDocument instead of using report bands. Positions are worked out in
 * millimetres and multiplied by mm to get document units. The page count is fixed before drawing,
 * because every page prints its number and the total.
 */
#include "finance/collection/RelBoletoEndereco.h"

#include "finance/collection/PrintTexts.h"

namespace kv::finance_collection {

ui::ReportDocument RelBoletoEndereco::Documento(const QList<EnderecoLongo>& entradas, const QString& usuario,
                                                const QDate& data)
{
    ui::ReportDocument doc;
    doc.title = QStringLiteral("RelBoletoEndereco");
    doc.landscape = true;
    doc.pageSize = QSizeF(doc.pageSize.height(), doc.pageSize.width());
    const double mm = doc.unitsPerInch / 25.4;
    const double largura = doc.pageSize.width() - 20 * mm;
    const double alturaUtil = doc.pageSize.height() - 15 * mm;
    constexpr double porEntrada = 11.0;  // mm
    // The 45 mm reserve covers the heading area. On a page 210 mm high, 195 are usable and (195 -
    // 45) / 11 gives 13 entries.
    const int porPagina = qMax(1, int((alturaUtil / mm - 45.0) / porEntrada));
    // Rounds up: at 13 per page, 26 entries take 2 pages and 27 take 3. An empty list still gets
    // one page with its headings.
    const int paginas = qMax(1, int((entradas.size() + porPagina - 1) / porPagina));
    // Adds the 10 mm left margin; largura leaves the same on the right.
    auto x = [&](double v) { return (10 + v) * mm; };
    auto direita = [&](double y, const QString& t) {
        doc.text(QPointF(x(0) + largura - doc.textWidth(t, kArial, 8), y * mm), t, kArial, 8);
    };
    for (int p = 0; p < paginas; ++p) {
        doc.newPage();
        direita(14, QStringLiteral("Data: ") + data.toString(QStringLiteral("dd/MM/yyyy")));
        direita(18, QStringLiteral("Usuário: ") + usuario);
        direita(22, QStringLiteral("Página: %1 / %2").arg(p + 1).arg(paginas));
        const QString titulo = QStringLiteral("TÍTULOS COM PROBLEMAS NO ENDEREÇO");
        doc.text(QPointF(x(0) + (largura - doc.textWidth(titulo, kArial, 12, true)) / 2, 30 * mm), titulo,
                 kArial, 12, true);
        doc.rect(QRectF(QPointF(x(0), 33 * mm), QPointF(x(0) + largura, 43 * mm)));
        doc.text(QPointF(x(2), 37.5 * mm), QStringLiteral("CÓDIGO"), kArial, 8, true);
        doc.text(QPointF(x(22), 37.5 * mm), QStringLiteral("CLIENTE"), kArial, 8, true);
        doc.text(QPointF(x(120), 37.5 * mm), QStringLiteral("ENDEREÇO BOLETO"), kArial, 8, true);
        doc.text(QPointF(x(120), 41.5 * mm), QStringLiteral("ENDEREÇO COMPLETO"), kArial, 8, true);
        double y = 49;
        // Each page takes its own slice, the last one possibly short.
        for (int i = p * porPagina; i < entradas.size() && i < (p + 1) * porPagina; ++i) {
            const EnderecoLongo& e = entradas[i];
            doc.text(QPointF(x(2), y * mm), e.cl_reduzido, kArial, 8);
            doc.text(QPointF(x(22), y * mm), e.cl_razao.left(40), kArial, 8);
            doc.text(QPointF(x(120), y * mm), e.end_boleto, kArial, 8);
            doc.text(QPointF(x(120), (y + 4) * mm), e.end_cadastro, kArial, 8);
            doc.line(QPointF(x(0), (y + 6) * mm), QPointF(x(0) + largura, (y + 6) * mm));
            y += porEntrada;
        }
    }
    return doc;
}

}  // namespace kv::finance_collection
