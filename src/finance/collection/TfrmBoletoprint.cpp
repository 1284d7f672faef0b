/*
 * Draws bank payment slips, one page per boleto, each page holding three parts that share the same
 * grid. The part number changes only the title and the foot: the first two are receipts, and the
 * third carries the digit line and the bar code. Positions are written in millimetres and
 * converted just before drawing, with a vertical offset that places each part on the page.
 * Captions pass through a lookup that replaces the older terms for certain banks.
 */
#include "finance/collection/TfrmBoletoprint.h"

#include "common/Pictures.h"
#include "finance/collection/PrintTexts.h"
#include "finance/collection/TgbCobCodBar.h"

#include <QHash>

namespace kv::finance_collection {

namespace {

// Millimetres measured from the printable area (10 mm margins) into units.
struct Pagina {
    ui::ReportDocument& doc;
    double topo = 0;  // the part's offset, in mm
    // At 300 units an inch, 2.7 mm becomes (2.7 + 10) * 300 / 25.4 = 150 units.
    double u(double mm) const { return (mm + 10.0) * doc.unitsPerInch / 25.4; }
    QPointF p(double x, double y) const { return QPointF(u(x), u(topo + y)); }
    void texto(double x, double y, const QString& t, double pt = 8, bool bold = false) const
    {
        if (!t.isEmpty())
            doc.text(p(x, y), t, kArial, pt, bold);
    }
    void direita(double xDireita, double y, const QString& t, double pt = 8, bool bold = false) const
    {
        if (t.isEmpty())
            return;
        // Measured with the same size and weight as it is drawn with; a difference would shift the
        // right edge.
        const double w = doc.textWidth(t, kArial, pt, bold);
        doc.text(QPointF(u(xDireita) - w, u(topo + y)), t, kArial, pt, bold);
    }
    void centro(double x0, double x1, double y, const QString& t, double pt = 8) const
    {
        if (t.isEmpty())
            return;
        // Half of what the text leaves free goes to its left: between 100 and 300 units, a text 60
        // wide starts at 170.
        const double w = doc.textWidth(t, kArial, pt);
        doc.text(QPointF((u(x0) + u(x1) - w) / 2, u(topo + y)), t, kArial, pt);
    }
    // Callers pass the top left corner of the cell; the shift into the cell is made here.
    void legenda(double x, double y, const QString& t) const { texto(x + 0.5, y + 2.2, t, 6); }
    void horizontal(double y, double x0 = 0, double x1 = 190.8) const { doc.line(p(x0, y), p(x1, y)); }
    void vertical(double x, double y0, double y1) const { doc.line(p(x, y0), p(x, y1)); }
    // Dashes of 1 mm with gaps of 1 mm; the last, from 190 to 191, is cut at the right edge of
    // 190.8.
    void pontilhada(double y) const
    {
        for (double x = 0; x < 190.8; x += 2.0)
            doc.line(p(x, y), p(qMin(x + 1.0, 190.8), y));
    }
};

// An absent value prints nothing, while a zero that is present prints "0,00".
QString moeda(const std::optional<Decimal>& v)
{
    return v ? FormatarMoeda(*v) : QString();
}

// Draws one part at the offset held in `pg`. The rules and the texts repeat the same coordinates
// as plain numbers, so moving a line means moving the captions and values of its cells too.
void parte(Pagina& pg, const BoletoDados& b, int numero, const QImage& logo)
{
    const QString& banco = b.Banco;
    // The caption has to match a key of Legenda's table exactly; otherwise it prints unchanged
    // whatever the bank.
    auto L = [&](const char* legenda) { return TfrmBoletoprint::Legenda(QString::fromUtf8(legenda), banco); };
    // In order: the right edge of right-aligned values, just inside the frame, the start of the
    // right column's captions, and the line that divides that column from the rest.
    constexpr double direita = 190.3, colDireita = 136.5, separador = 135.2;

    // Header.
    if (!logo.isNull())
        pg.doc.stretchedImage(QRectF(pg.p(0, 0.6), pg.p(41.3, 9.9)), logo);
    pg.texto(41.5, 8.6, banco, 18, true);
    pg.vertical(64.6, 1.0, 10.3);
    if (numero == 1)
        pg.direita(direita, 8.0, L("Recibo do Sacado"), 12);
    else if (numero == 2)
        pg.direita(direita, 8.0, QStringLiteral("Ficha de Caixa"), 12);
    else
        pg.texto(65.6, 8.0, b.LinhaDigit, 11);

    // Rules across the full width first, then those that divide only the right column, then the
    // vertical ones; the two loops of verticals split one row each.
    for (double y : {10.3, 17.2, 23.5, 30.2, 36.5, 67.5, 80.4, 83.6})
        pg.horizontal(y);
    for (double y : {49.5, 60.9, 73.3})
        pg.horizontal(y, separador);
    pg.vertical(separador, 10.3, 80.4);
    for (double x : {34.9, 61.9, 83.1, 102.1})
        pg.vertical(x, 23.5, 30.2);
    for (double x : {33.1, 48.7, 61.9, 102.1})
        pg.vertical(x, 30.2, 36.5);

    pg.legenda(0, 10.3, QStringLiteral("Local de Pagamento"));
    pg.texto(0.5, 15.8, b.LocalPagamento);
    pg.legenda(colDireita, 10.3, QStringLiteral("Vencimento"));
    pg.direita(direita, 15.8, dataImpressa(b.Vencimento), 9, true);

    pg.legenda(0, 17.2, L("Cedente"));
    pg.texto(17.5, 20.4, b.Cedente, 7, true);
    pg.texto(88.0, 20.4, QStringLiteral("CNPJ"), 6);
    pg.texto(94.0, 20.4, b.CedenteCnpj, 7, true);
    pg.texto(0.5, 22.9, b.CedenteEndereco, 6, true);
    pg.legenda(colDireita, 17.2, L("Agência/Código Cedente"));
    pg.direita(direita, 22.8, b.AgConta);

    pg.legenda(0, 23.5, QStringLiteral("Data do Documento"));
    pg.texto(0.5, 29.0, dataImpressa(b.Data));
    pg.legenda(34.9, 23.5, QStringLiteral("Número do Documento"));
    pg.texto(35.4, 29.0, b.NroDocumento);
    pg.legenda(61.9, 23.5, QStringLiteral("Espécie Doc."));
    pg.texto(62.4, 29.0, QStringLiteral("RE"));
    pg.legenda(83.1, 23.5, QStringLiteral("Aceite"));
    pg.texto(83.6, 29.0, QStringLiteral("N"));
    pg.legenda(102.1, 23.5, QStringLiteral("Data do Processamento"));
    // The document's date serves as the processing date too.
    pg.texto(102.6, 29.0, dataImpressa(b.Data));
    pg.legenda(colDireita, 23.5, QStringLiteral("Nosso Número"));
    pg.direita(direita, 29.0, b.NossoNumero);

    pg.legenda(0, 30.2, QStringLiteral("Uso do Banco"));
    pg.legenda(33.1, 30.2, QStringLiteral("Carteira"));
    pg.centro(33.1, 48.7, 35.6, b.Carteira);
    pg.legenda(48.7, 30.2, QStringLiteral("Espécie"));
    pg.texto(49.2, 35.6, QStringLiteral("R$"));
    pg.legenda(61.9, 30.2, QStringLiteral("Quantidade"));
    pg.legenda(102.1, 30.2, QStringLiteral("Valor"));
    pg.legenda(colDireita, 30.2, QStringLiteral("(=) Valor do Documento"));
    pg.direita(direita, 35.6, FormatarMoeda(b.VlrTitulo), 8, true);

    pg.legenda(
        0, 36.5,
        L("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do cedente.)"));
    // Nine lines fit, at 42, 45 and so on to 66; a tenth would fall at 69, below the rule at 67.5,
    // so the rest of the text is left out.
    double y = 42.0;
    for (const QString& linha : b.Instrucao.split(QLatin1Char('\n'))) {
        if (y > 66.5)
            break;
        pg.texto(0.5, y, linha.trimmed(), 7);
        y += 3.0;
    }
    pg.legenda(colDireita, 36.5, QStringLiteral("(-) Desconto/Abatimento"));
    pg.direita(direita, 42.5, moeda(b.VlrDesconto));
    pg.legenda(colDireita, 49.5, QStringLiteral("(+) Mora/Multa"));
    pg.direita(direita, 55.5, moeda(b.VlrMulta));
    pg.legenda(colDireita, 60.9, QStringLiteral("(=) Valor Cobrado"));

    pg.legenda(0, 67.5, L("Sacado"));
    pg.texto(0.5, 72.4, b.Cliente);
    pg.texto(0.5, 75.8, b.Endereco);
    // The outer trim removes the blanks left by a missing first or last piece; a missing middle
    // one leaves a wider gap.
    pg.texto(0.5, 79.2, QStringList{b.Cep, b.Bairro, b.Cidade}.join(QStringLiteral("  ")).trimmed(), 7);
    pg.legenda(colDireita, 67.5, L("CPF/CNPJ do Sacado"));
    pg.direita(direita, 72.6, b.Cnpj);
    pg.legenda(colDireita, 73.3, QStringLiteral("Código de Baixa"));
    pg.direita(direita, 78.6, b.NossoNumero);
    pg.legenda(0, 80.4, QStringLiteral("Sacador/Avalista"));

    if (numero == 1) {
        // The run of 29 blanks leaves room for the cheque's number.
        pg.texto(0.5, 86.8,
                 QStringLiteral("Recebimento através do cheque núm.") + QString(29, u' ') +
                     QStringLiteral("do banco"),
                 7);
        pg.texto(0.5, 89.8, QStringLiteral("Esta quitação só terá validade após o pagamento do cheque pelo"),
                 7);
        pg.texto(0.5, 92.8, QStringLiteral("banco sacado."), 7);
        pg.direita(direita, 86.8, QStringLiteral("Autenticação mecânica"), 7);
    } else if (numero == 2) {
        pg.direita(direita, 86.8, QStringLiteral("Autenticação mecânica"), 7);
    } else {
        pg.direita(direita, 86.8, QStringLiteral("Autenticação mecânica - Ficha de Compensação"), 7);
        TgbCobCodBar barras;
        barras.Codigo = b.CodigoBarra;
        // The box is 102.9 mm wide and 13 mm high, its top 83.4 mm below the start of the part.
        // Each rectangle returned for it is drawn filled.
        const QRectF caixa(pg.p(1.3, 83.4), pg.p(1.3 + 102.9, 83.4 + 13.0));
        for (const QRectF& barra : barras.Barras(caixa))
            pg.doc.rect(barra, true);
    }
}

}  // namespace

QString FormatarMoeda(const Decimal& valor)
{
    // Grouping works on the absolute value so that the sign is not counted as a digit: with it,
    // -123 would become "-.123,00". For 1234567.80 the whole part is "1234567", points go in
    // before the digits that have six and three left, and the result is "1.234.567,80". The code
    // relies on toString(2) ending in a separator and two digits.
    const QString t = valor.abs().toString(2);
    const QString inteiro = t.left(t.size() - 3);
    QString comPontos;
    for (qsizetype i = 0; i < inteiro.size(); ++i) {
        if (i > 0 && (inteiro.size() - i) % 3 == 0)
            comPontos += u'.';
        comPontos += inteiro[i];
    }
    return (valor.sign() < 0 ? QStringLiteral("-") : QString()) + comPontos + u',' + t.right(2);
}

bool TfrmBoletoprint::NovaNomenclatura(const QString& banco)
{
    // Only the first three characters count, so a code printed with its check digit, such as
    // "033-7", matches too.
    const QString b = banco.left(3);
    return b == QLatin1String("033") || b == QLatin1String("353");
}

QString TfrmBoletoprint::Legenda(const QString& legendaProjeto, const QString& banco)
{
    if (!NovaNomenclatura(banco))
        return legendaProjeto;
    // Whole captions are looked up, not words inside them, so a new caption with one of the older
    // terms needs its own entry. One that is not in the table comes back as it was given.
    static const QHash<QString, QString> novas{
        {QStringLiteral("Recibo do Sacado"), QStringLiteral("Recibo do Pagador")},
        {QStringLiteral("Cedente"), QStringLiteral("Beneficiário")},
        {QStringLiteral("Sacado"), QStringLiteral("Pagador")},
        {QStringLiteral("Agência/Código Cedente"), QStringLiteral("Agência/Código Beneficiário")},
        {QStringLiteral(
             "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
             "cedente.)"),
         QStringLiteral(
             "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
             "Beneficiário.)")},
        {QStringLiteral("CPF/CNPJ do Sacado"), QStringLiteral("CPF/CNPJ do Pagador")}};
    return novas.value(legendaProjeto, legendaProjeto);
}

void TfrmBoletoprint::ImprimirPagina(ui::ReportDocument& documento, const BoletoDados& boleto)
{
    documento.newPage();
    QImage logo;
    // Loaded once for the three parts. If no image results, `logo` stays null and the parts are
    // drawn without it.
    CarregarImagemBlob(boleto.Imagem, logo);
    for (int i = 0; i < 3; ++i) {
        Pagina pg{documento, i == 0 ? 0.0 : (i == 1 ? 94.5 : 187.3)};
        parte(pg, boleto, i + 1, logo);
    }
    // The cut lines use page offsets, at 94.2 and 187.1 mm, just above the second part at 94.5 and
    // the third at 187.3.
    Pagina corte{documento, 0};
    corte.pontilhada(94.2);
    corte.pontilhada(187.1);
}

ui::ReportDocument TfrmBoletoprint::Documento(const QList<BoletoDados>& boletos)
{
    ui::ReportDocument documento;
    documento.title = QStringLiteral("Boleto");
    for (const BoletoDados& b : boletos)
        ImprimirPagina(documento, b);
    // An empty list still gives a document with one blank page.
    if (boletos.isEmpty())
        documento.newPage();
    return documento;
}

}  // namespace kv::finance_collection
