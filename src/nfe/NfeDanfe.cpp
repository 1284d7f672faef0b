/*
 * Draws the DANFE pages of an invoice XML and saves them as PDF or JPG. lerDanfe flattens the XML
 * into maps keyed by element path, one for the invoice, one per item and one per instalment.
 * desenharDanfe looks its values up there and places boxes and texts on a ReportDocument, from
 * which both save functions start. Fixed heights set at its top decide how many items a page
 * takes, so a change to a box height or to the steps of y must be matched there.
 */
#include "nfe/NfeDanfe.h"

#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>

#include <zint.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace kv::nfe {

namespace {

const QString kFonte = QStringLiteral("DejaVu Sans");
// The fixed-pitch font serves the item rows and the additional information, whose texts are cut by
// a count of characters.
const QString kMono = QStringLiteral("DejaVu Sans Mono");

}  // namespace

// A text without infNFe leaves chave empty, and desenharDanfe refuses it on that account.
DanfeDados lerDanfe(const QString& xml)
{
    DanfeDados d;
    QXmlStreamReader r(xml);
    QStringList caminho;
    // Points at the map that receives the texts. It is set again right after each emplace_back, so
    // growth of a vector cannot leave it dangling, and it returns to the invoice's map when the
    // det or dup closes.
    QVariantMap* atual = &d.campos;
    int baseAtual = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const QString nome = r.name().toString();
            // The Id attribute is the key behind the three letters "NFe", which are cut off here.
            if (nome == QLatin1String("infNFe"))
                d.chave = r.attributes().value(QLatin1String("Id")).toString().mid(3);
            if (nome == QLatin1String("det")) {
                d.itens.emplace_back();
                atual = &d.itens.back();
                // The element itself is pushed only below, hence the + 1. With nfeProc/NFe/infNFe
                // open the base is 4, so a text at nfeProc/NFe/infNFe/det/prod/cProd is stored in
                // the item as "prod/cProd".
                baseAtual = int(caminho.size()) + 1;
            } else if (nome == QLatin1String("dup")) {
                d.duplicatas.emplace_back();
                atual = &d.duplicatas.back();
                baseAtual = int(caminho.size()) + 1;
            }
            caminho << nome;
        } else if (r.isEndElement()) {
            const QString nome = caminho.isEmpty() ? QString() : caminho.takeLast();
            if (nome == QLatin1String("det") || nome == QLatin1String("dup")) {
                atual = &d.campos;
                baseAtual = 0;
            }
        } else if (r.isCharacters() && !r.isWhitespace() && !caminho.isEmpty()) {
            // Paths below infNFe (or from the root for protNFe), the
            // signature left out.
            if (caminho.contains(QLatin1String("Signature")))
                continue;
            // For the invoice's own fields the base is 0 and the prefix goes in the next steps:
            // nfeProc/NFe/infNFe/ide/nNF becomes "ide/nNF", and nfeProc/protNFe/infProt/nProt
            // becomes "protNFe/infProt/nProt". Inside det or dup the cut has already removed
            // infNFe.
            QStringList p = caminho.mid(baseAtual);
            const int inf = int(p.indexOf(QLatin1String("infNFe")));
            if (inf >= 0)
                p = p.mid(inf + 1);
            else if (const int prot = int(p.indexOf(QLatin1String("protNFe"))); prot >= 0)
                p = p.mid(prot);
            const QString chave = p.join(u'/');
            // Appends because the reader may deliver the text of one element in several pieces.
            atual->insert(chave, atual->value(chave).toString() + r.text().toString());
            // The tax groups under their own element names too (ICMS00/vBC as ICMS/vBC).
            if (p.size() >= 3 && p.at(0) == QLatin1String("imposto"))
                atual->insert(p.at(1) + u'/' + p.last(), r.text().toString());
        }
    }
    return d;
}

// The 44 digits give eleven groups of four; a length that is not a multiple of four leaves a
// shorter last group.
QString chaveEmGrupos(const QString& chave)
{
    QStringList g;
    for (int i = 0; i < chave.size(); i += 4)
        g << chave.mid(i, 4);
    return g.join(u' ');
}

// Gives the bars in modules, or an empty list when the symbol cannot be made. The rectangles
// belong to the zint symbol, which the unique_ptr frees on every return, so they are copied out.
std::vector<QRectF> barrasCode128(const QString& digitos, double altura)
{
    std::vector<QRectF> barras;
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
    if (!s)
        return barras;
    s->symbology = BARCODE_CODE128;
    s->show_hrt = 0;
    s->height = float(altura);
    s->scale = 0.5f;  // one module per unit in the vector output
    // No quiet zone is added here; the caller keeps its own margin around the bars.
    s->whitespace_width = 0;
    const QByteArray dados = digitos.toLatin1();
    // zint's warnings are numbered below ZINT_ERROR, so a symbol made with a warning is still
    // used. The last argument is the rotation angle.
    if (ZBarcode_Encode_and_Buffer_Vector(s.get(), reinterpret_cast<const unsigned char*>(dados.constData()),
                                          int(dados.size()), 0) >= ZINT_ERROR)
        return barras;
    for (const zint_vector_rect* r = s->vector->rectangles; r; r = r->next)
        barras.emplace_back(r->x, r->y, r->width, r->height);
    return barras;
}

// A '|' forces a new line and a longer part is cut at the column count: "ABCDEF|G" with 4 columns
// gives "ABCD", "EF" and "G". The do-while lets an empty part still produce a blank line.
QStringList linhasInfCpl(const QString& infCpl, int colunas, int linhas)
{
    QStringList r;
    for (const QString& parte : infCpl.split(u'|')) {
        QString resto = parte.trimmed();
        do {
            // Tested before each append, so text beyond the line limit is dropped.
            if (r.size() >= linhas)
                return r;
            r << resto.left(colunas);
            resto = resto.mid(colunas);
        } while (!resto.isEmpty());
    }
    return r;
}

namespace {

// One DANFE being drawn: boxes with a small caption and a value.
class Desenho {
public:
    // The x values given to this class count from the left margin, while y is absolute on the
    // page. Direct calls on the document must add the margin themselves.
    Desenho(ui::ReportDocument& doc, double margem) : doc_(doc), m_(margem) {}

    // The caption hangs from the top edge and the value stands on the bottom edge, so the two keep
    // apart only if h leaves room for both.
    void caixa(double x, double y, double w, double h, const QString& rotulo, const QString& valor,
               double tamanho = 8, bool negrito = false)
    {
        doc_.rect(QRectF(m_ + x, y, w, h));
        doc_.text(QPointF(m_ + x + 8, y + 26), rotulo, kFonte, 5);
        if (!valor.isEmpty())
            doc_.text(QPointF(m_ + x + 8, y + h - 14), valor, kFonte, tamanho, negrito);
    }
    void texto(double x, double y, const QString& t, double tamanho = 7, bool negrito = false)
    {
        doc_.text(QPointF(m_ + x, y), t, kFonte, tamanho, negrito);
    }
    void mono(double x, double y, const QString& t, double tamanho = 6)
    {
        doc_.text(QPointF(m_ + x, y), t, kMono, tamanho);
    }
    // y is the top of the box that follows; the heading sits 8 units above it.
    void titulo(double y, const QString& t) { doc_.text(QPointF(m_, y - 8), t, kFonte, 6, true); }

private:
    ui::ReportDocument& doc_;
    double m_;
};

// Formats an amount the Brazilian way: an empty text counts as zero, and one that is not a number
// is returned as it came.
QString dinheiroBr(const QString& v)
{
    if (v.isEmpty())
        return QStringLiteral("0,00");
    bool ok = false;
    const double n = v.toDouble(&ok);
    if (!ok)
        return v;
    QString t = QString::number(n, 'f', 2);
    t.replace(u'.', u',');
    const int virgula = int(t.indexOf(u','));
    // Inserts points from the right, so earlier positions stay valid: "1234567,50" has its comma
    // at 7, and points go in at 4 and then 1, giving "1.234.567,50". The limit of 1 for a negative
    // number keeps "-123,00" from getting a point after its sign.
    for (int i = virgula - 3; i > (t.startsWith(u'-') ? 1 : 0); i -= 3)
        t.insert(i, u'.');
    return t;
}

// Works on the text as written, so a time zone offset is not applied; a text shorter than 10
// characters comes back unchanged.
QString dataBr(const QString& v)
{
    // "2024-09-05..." gives "05/09/2024".
    return v.size() >= 10 ? v.mid(8, 2) + u'/' + v.mid(5, 2) + u'/' + v.left(4) : v;
}

// A CNPJ of 14 characters is preferred, then a CPF of 11. Otherwise whatever the group holds is
// shown without punctuation, or nothing when both are absent.
QString documento(const DanfeDados& d, const QString& grupo)
{
    const QString cnpj = d.valor(grupo + QStringLiteral("/CNPJ"));
    if (cnpj.size() == 14)
        return cnpj.left(2) + u'.' + cnpj.mid(2, 3) + u'.' + cnpj.mid(5, 3) + u'/' + cnpj.mid(8, 4) + u'-' +
               cnpj.mid(12);
    const QString cpf = d.valor(grupo + QStringLiteral("/CPF"));
    if (cpf.size() == 11)
        return cpf.left(3) + u'.' + cpf.mid(3, 3) + u'.' + cpf.mid(6, 3) + u'-' + cpf.mid(9);
    return cnpj + cpf;
}

}  // namespace

ui::ReportDocument desenharDanfe(const QString& xml, const DanfeOpcoes& o)
{
    const DanfeDados d = lerDanfe(xml);
    // This length is also what the barcode and the key box are laid out for.
    if (d.chave.size() != 44)
        throw std::runtime_error("the XML holds no NF-e");
    ui::ReportDocument doc;
    doc.title = QStringLiteral("DANFE ") + d.chave;
    const double u = doc.unitsPerInch;
    doc.landscape = o.paisagem;
    doc.pageSize = o.paisagem ? QSizeF(11.69 * u, 8.27 * u) : QSizeF(8.27 * u, 11.69 * u);
    const double margem = 60;
    const double largura = doc.pageSize.width() - 2 * margem;
    // This is the y of the bottom margin, not a height, which is why the row counts below subtract
    // the top margin again.
    const double altura = doc.pageSize.height() - margem;
    Desenho p(doc, margem);

    const double linhaItem = 36;
    const double alturaCabecalho = 520;
    const double alturaPrimeira = 1500;  // everything above the items on page 1
    const double rodape = 330;           // the additional information on page 1
    // An invoice with services shows their ISSQN above the additional
    // information, so that the totals printed add up to the invoice's.
    const bool issqn = !d.valor(QStringLiteral("total/ISSQNtot/vServ")).isEmpty() ||
                       !d.valor(QStringLiteral("total/ISSQNtot/vISS")).isEmpty();
    const double alturaIssqn = issqn ? 160 : 0;
    // At least one row per page keeps the division below valid and lets the items advance. On a
    // portrait page at 300 units per inch, 1477 units remain, which gives 41 rows, or 36 when the
    // ISSQN block takes its 160.
    const int porPrimeira =
        std::max(1, int((altura - margem - alturaPrimeira - rodape - alturaIssqn - 80) / linhaItem));
    // Later pages carry no recipient, tax or additional information blocks, so a portrait page at
    // 300 units per inch takes 76 rows.
    const int porSeguinte = std::max(1, int((altura - margem - alturaCabecalho - 120) / linhaItem));
    const int nItens = int(d.itens.size());
    // Rounds the remaining items up to whole pages. With 41 and 76 rows, 117 items need 2 pages
    // and 118 need 3.
    const int paginas =
        nItens <= porPrimeira ? 1 : 1 + (nItens - porPrimeira + porSeguinte - 1) / porSeguinte;

    // An absent tpEmis does not count as contingency.
    const bool contingencia = !d.valor(QStringLiteral("ide/tpEmis")).isEmpty() &&
                              d.valor(QStringLiteral("ide/tpEmis")) != QLatin1String("1");
    // The option can force the mark onto a production XML, but cannot remove it from one issued
    // for homologation.
    const bool homologacao = o.homologacao || d.valor(QStringLiteral("ide/tpAmb")) == QLatin1String("2");

    // Runs on across the pages; resetting it inside the loop would print the first items again.
    int item = 0;
    for (int pagina = 1; pagina <= paginas; ++pagina) {
        doc.newPage();
        // From here y is the top of the next box, moved down after each row of boxes.
        double y = margem;
        // Issuer, DANFE and key.
        const double wEmit = largura * 0.42, wDanfe = largura * 0.18, wChave = largura - wEmit - wDanfe;
        doc.rect(QRectF(margem, y, wEmit, 420));
        p.texto(20, y + 70, d.valor(QStringLiteral("emit/xNome")), 9, true);
        p.texto(20, y + 130,
                d.valor(QStringLiteral("emit/enderEmit/xLgr")) + QStringLiteral(", ") +
                    d.valor(QStringLiteral("emit/enderEmit/nro")));
        p.texto(20, y + 175,
                d.valor(QStringLiteral("emit/enderEmit/xBairro")) + QStringLiteral(" - CEP ") +
                    d.valor(QStringLiteral("emit/enderEmit/CEP")));
        p.texto(20, y + 220,
                d.valor(QStringLiteral("emit/enderEmit/xMun")) + QStringLiteral(" - ") +
                    d.valor(QStringLiteral("emit/enderEmit/UF")));
        p.texto(20, y + 265, QStringLiteral("Fone: ") + d.valor(QStringLiteral("emit/enderEmit/fone")));
        doc.rect(QRectF(margem + wEmit, y, wDanfe, 420));
        p.texto(wEmit + 30, y + 70, QStringLiteral("DANFE"), 12, true);
        p.texto(wEmit + 20, y + 110, QStringLiteral("Documento Auxiliar da"), 5);
        p.texto(wEmit + 20, y + 135, QStringLiteral("Nota Fiscal Eletrônica"), 5);
        p.texto(wEmit + 20, y + 180, QStringLiteral("0 - ENTRADA"), 6);
        p.texto(wEmit + 20, y + 210, QStringLiteral("1 - SAÍDA"), 6);
        doc.rect(QRectF(margem + wEmit + wDanfe - 90, y + 170, 60, 50));
        p.texto(wEmit + wDanfe - 75, y + 210, d.valor(QStringLiteral("ide/tpNF")), 9, true);
        p.texto(wEmit + 20, y + 280, QStringLiteral("Nº ") + d.valor(QStringLiteral("ide/nNF")), 8, true);
        p.texto(wEmit + 20, y + 325, QStringLiteral("SÉRIE ") + d.valor(QStringLiteral("ide/serie")), 8,
                true);
        p.texto(wEmit + 20, y + 370, QStringLiteral("FOLHA %1/%2").arg(pagina).arg(paginas), 7);
        const double xChave = margem + wEmit + wDanfe;
        doc.rect(QRectF(xChave, y, wChave, 420));
        // The key must read from a page printed or scanned at 150 dpi: the
        // module is the widest whole number of the page's units that fits the
        // field with a quiet margin (3 units = 0.254 mm on a portrait page,
        // 4 in landscape), and the symbol starts on an even unit, so that
        // every bar edge falls on the edge of a 150 dpi pixel or half-way.
        const auto barras = barrasCode128(d.chave, 1);
        // The right edge of the last bar, that is the symbol's width in modules.
        double larguraSimbolo = 0;
        for (const QRectF& b : barras)
            larguraSimbolo = std::max(larguraSimbolo, b.right());
        const double silencio = 40;
        // The 44 digits pack in pairs into 277 modules. A portrait field of about 944 units less
        // both margins leaves 864, and 864 / 277 rounds down to 3. Without bars the value is 0,
        // which avoids a division by zero.
        const double modulo =
            larguraSimbolo > 0 ? std::max(1.0, std::floor((wChave - 2 * silencio) / larguraSimbolo)) : 0;
        // Centres the symbol, then rounds up to an even unit: on the portrait page 1533.3 becomes
        // 1534.
        const double x0 = 2 * std::ceil((xChave + (wChave - larguraSimbolo * modulo) / 2) / 2);
        // Only the horizontal measures come from zint; the bars are drawn 140 units high whatever
        // height it reports.
        for (const QRectF& b : barras)
            doc.rect(QRectF(x0 + b.x() * modulo, y + 30, b.width() * modulo, 140), true);
        p.caixa(wEmit + wDanfe, y + 200, wChave, 90, QStringLiteral("CHAVE DE ACESSO"),
                chaveEmGrupos(d.chave), 6, true);
        p.texto(wEmit + wDanfe + 20, y + 340,
                QStringLiteral("Consulta de autenticidade no portal nacional da NF-e"), 5);
        p.texto(wEmit + wDanfe + 20, y + 370,
                QStringLiteral("www.nfe.fazenda.gov.br/portal ou no site da Sefaz Autorizadora"), 5);
        y += 420;
        p.caixa(0, y, largura * 0.6, 80, QStringLiteral("NATUREZA DA OPERAÇÃO"),
                d.valor(QStringLiteral("ide/natOp")));
        // Without an authorization in the XML the box stays blank instead of showing a lone dash.
        // In the receipt text, mid(11, 8) takes the time: "2024-09-05T10:20:30-03:00" gives
        // "10:20:30".
        const QString protocolo = d.valor(QStringLiteral("protNFe/infProt/nProt"));
        const QString recebido = d.valor(QStringLiteral("protNFe/infProt/dhRecbto"));
        p.caixa(largura * 0.6, y, largura * 0.4, 80, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"),
                protocolo.isEmpty()
                    ? QString()
                    : protocolo + QStringLiteral(" - ") + dataBr(recebido) + u' ' + recebido.mid(11, 8));
        y += 80;
        p.caixa(0, y, largura / 3, 80, QStringLiteral("INSCRIÇÃO ESTADUAL"),
                d.valor(QStringLiteral("emit/IE")));
        p.caixa(largura / 3, y, largura / 3, 80, QStringLiteral("INSC. ESTADUAL DO SUBST. TRIB."),
                d.valor(QStringLiteral("emit/IEST")));
        p.caixa(2 * largura / 3, y, largura / 3, 80, QStringLiteral("CNPJ"),
                documento(d, QStringLiteral("emit")));
        y += 80;

        // These blocks appear on the first page only; later pages go from the issuer's boxes
        // straight to the items.
        if (pagina == 1) {
            y += 40;
            p.titulo(y, QStringLiteral("DESTINATÁRIO / REMETENTE"));
            p.caixa(0, y, largura * 0.6, 80, QStringLiteral("NOME / RAZÃO SOCIAL"),
                    d.valor(QStringLiteral("dest/xNome")));
            p.caixa(largura * 0.6, y, largura * 0.25, 80, QStringLiteral("CNPJ / CPF"),
                    documento(d, QStringLiteral("dest")));
            p.caixa(largura * 0.85, y, largura * 0.15, 80, QStringLiteral("DATA DA EMISSÃO"),
                    dataBr(d.valor(QStringLiteral("ide/dhEmi"))));
            y += 80;
            p.caixa(0, y, largura * 0.5, 80, QStringLiteral("ENDEREÇO"),
                    d.valor(QStringLiteral("dest/enderDest/xLgr")) + QStringLiteral(", ") +
                        d.valor(QStringLiteral("dest/enderDest/nro")));
            p.caixa(largura * 0.5, y, largura * 0.25, 80, QStringLiteral("BAIRRO / DISTRITO"),
                    d.valor(QStringLiteral("dest/enderDest/xBairro")));
            p.caixa(largura * 0.75, y, largura * 0.1, 80, QStringLiteral("CEP"),
                    d.valor(QStringLiteral("dest/enderDest/CEP")));
            p.caixa(largura * 0.85, y, largura * 0.15, 80, QStringLiteral("DATA DA SAÍDA"),
                    dataBr(d.valor(QStringLiteral("ide/dhSaiEnt"))));
            y += 80;
            p.caixa(0, y, largura * 0.5, 80, QStringLiteral("MUNICÍPIO"),
                    d.valor(QStringLiteral("dest/enderDest/xMun")));
            p.caixa(largura * 0.5, y, largura * 0.1, 80, QStringLiteral("UF"),
                    d.valor(QStringLiteral("dest/enderDest/UF")));
            p.caixa(largura * 0.6, y, largura * 0.25, 80, QStringLiteral("FONE / FAX"),
                    d.valor(QStringLiteral("dest/enderDest/fone")));
            p.caixa(largura * 0.85, y, largura * 0.15, 80, QStringLiteral("INSCRIÇÃO ESTADUAL"),
                    d.valor(QStringLiteral("dest/IE")));
            y += 120;
            p.titulo(y, QStringLiteral("FATURA / DUPLICATAS"));
            // The instalments share a single line of text, with no wrapping; an invoice without
            // them leaves the box empty.
            QStringList dups;
            for (const QVariantMap& dup : d.duplicatas)
                dups << dup.value(QStringLiteral("nDup")).toString() + u' ' +
                            dataBr(dup.value(QStringLiteral("dVenc")).toString()) + u' ' +
                            dinheiroBr(dup.value(QStringLiteral("vDup")).toString());
            doc.rect(QRectF(margem, y, largura, 80));
            p.texto(20, y + 50, dups.join(QStringLiteral("   ")), 6);
            y += 120;
            p.titulo(y, QStringLiteral("CÁLCULO DO IMPOSTO"));
            // Pairs of caption and element name under total/ICMSTot. The loops below use the
            // literal counts 5 and 6, both as limit and as divisor of the width, so an added pair
            // needs its count changed too.
            const char* t1[][2] = {{"BASE DE CÁLC. DO ICMS", "vBC"},
                                   {"VALOR DO ICMS", "vICMS"},
                                   {"BASE DE CÁLC. ICMS S.T.", "vBCST"},
                                   {"VALOR DO ICMS SUBST.", "vST"},
                                   {"V. TOTAL PRODUTOS", "vProd"}};
            const char* t2[][2] = {{"VALOR DO FRETE", "vFrete"}, {"VALOR DO SEGURO", "vSeg"},
                                   {"DESCONTO", "vDesc"},        {"OUTRAS DESPESAS", "vOutro"},
                                   {"VALOR DO IPI", "vIPI"},     {"V. TOTAL DA NOTA", "vNF"}};
            for (int i = 0; i < 5; ++i)
                p.caixa(
                    i * largura / 5, y, largura / 5, 80, QString::fromUtf8(t1[i][0]),
                    dinheiroBr(d.valor(QStringLiteral("total/ICMSTot/") + QString::fromLatin1(t1[i][1]))));
            y += 80;
            for (int i = 0; i < 6; ++i)
                p.caixa(i * largura / 6, y, largura / 6, 80, QString::fromUtf8(t2[i][0]),
                        dinheiroBr(d.valor(QStringLiteral("total/ICMSTot/") + QString::fromLatin1(t2[i][1]))),
                        8, i == 5);
            y += 120;
            p.titulo(y, QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"));
            const QString mod = d.valor(QStringLiteral("transp/modFrete"));
            p.caixa(0, y, largura * 0.45, 80, QStringLiteral("NOME / RAZÃO SOCIAL"),
                    d.valor(QStringLiteral("transp/transporta/xNome")));
            p.caixa(largura * 0.45, y, largura * 0.2, 80, QStringLiteral("FRETE POR CONTA"), mod);
            p.caixa(largura * 0.65, y, largura * 0.15, 80, QStringLiteral("PLACA DO VEÍCULO"),
                    d.valor(QStringLiteral("transp/veicTransp/placa")));
            p.caixa(largura * 0.8, y, largura * 0.2, 80, QStringLiteral("CNPJ / CPF"),
                    documento(d, QStringLiteral("transp/transporta")));
            y += 80;
            p.caixa(0, y, largura * 0.2, 80, QStringLiteral("QUANTIDADE"),
                    d.valor(QStringLiteral("transp/vol/qVol")));
            p.caixa(largura * 0.2, y, largura * 0.2, 80, QStringLiteral("ESPÉCIE"),
                    d.valor(QStringLiteral("transp/vol/esp")));
            p.caixa(largura * 0.4, y, largura * 0.2, 80, QStringLiteral("MARCA"),
                    d.valor(QStringLiteral("transp/vol/marca")));
            p.caixa(largura * 0.6, y, largura * 0.2, 80, QStringLiteral("PESO BRUTO"),
                    d.valor(QStringLiteral("transp/vol/pesoB")));
            p.caixa(largura * 0.8, y, largura * 0.2, 80, QStringLiteral("PESO LÍQUIDO"),
                    d.valor(QStringLiteral("transp/vol/pesoL")));
            y += 80;
            // The blocks above end at 1440, and this moves y to 1520 so that the item heading
            // starts at margem + alturaPrimeira, the height assumed when the rows were counted. A
            // block added above must still fit within that.
            y = std::max(y, margem + alturaPrimeira - 40);
        }
        // Items.
        y += 40;
        p.titulo(y, QStringLiteral("DADOS DOS PRODUTOS / SERVIÇOS"));
        // One table drives the headings and the values, which keeps them aligned; the fractions
        // add up to 1. The tax fields use the short keys that lerDanfe adds, so one column serves
        // whichever ICMS group an item has.
        const struct {
            const char* rotulo;
            const char* campo;
            double fracao;
        } colunas[] = {{"CÓDIGO", "prod/cProd", 0.08},    {"DESCRIÇÃO", "prod/xProd", 0.30},
                       {"NCM", "prod/NCM", 0.07},         {"CFOP", "prod/CFOP", 0.05},
                       {"UN", "prod/uCom", 0.04},         {"QUANT.", "prod/qCom", 0.08},
                       {"V. UNIT.", "prod/vUnCom", 0.09}, {"V. TOTAL", "prod/vProd", 0.09},
                       {"BC ICMS", "ICMS/vBC", 0.07},     {"V. ICMS", "ICMS/vICMS", 0.07},
                       {"V. IPI", "IPITrib/vIPI", 0.06}};
        double x = 0;
        doc.rect(QRectF(margem, y, largura, 50));
        for (const auto& c : colunas) {
            p.texto(x + 6, y + 34, QString::fromUtf8(c.rotulo), 5, true);
            x += c.fracao * largura;
        }
        y += 50;
        const int nestaPagina = pagina == 1 ? porPrimeira : porSeguinte;
        // Kept because the frame around the rows is drawn after them, once their total height is
        // known.
        const double topoItens = y;
        // Stops at a full page or at the last item; item then already points to the first row of
        // the next page.
        for (int k = 0; k < nestaPagina && item < nItens; ++k, ++item) {
            const QVariantMap& it = d.itens[size_t(item)];
            x = 0;
            for (const auto& c : colunas) {
                // Allows 20 units per character, and never fewer than 3 characters: on a portrait
                // page the description column holds 35.
                const int caber = std::max(3, int(c.fracao * largura / 20));
                QString v = it.value(QString::fromLatin1(c.campo)).toString();
                const QString campo = QString::fromLatin1(c.campo);
                // An absent tax or total stays blank here, where dinheiroBr alone would print
                // "0,00". Quantity and unit price only swap the decimal point, so decimals beyond
                // two are kept: "10.0000" prints as "10,0000".
                if (campo.startsWith(QLatin1String("ICMS/")) || campo.startsWith(QLatin1String("IPITrib/")) ||
                    campo == QLatin1String("prod/vProd"))
                    v = v.isEmpty() ? QString() : dinheiroBr(v);
                else if (campo == QLatin1String("prod/qCom") || campo == QLatin1String("prod/vUnCom"))
                    v.replace(u'.', u',');
                p.mono(x + 6, y + 28, v.left(caber));
                x += c.fracao * largura;
            }
            y += linhaItem;
        }
        doc.rect(QRectF(margem, topoItens, largura, y - topoItens + 10));

        if (pagina == 1 && issqn) {
            // Places the boxes in the 160 units reserved above the additional information: 40 for
            // the heading, 80 for the boxes and 40 left free below.
            const double yIss = altura - rodape - alturaIssqn + 40;
            p.titulo(yIss, QStringLiteral("CÁLCULO DO ISSQN"));
            const QString caixas[][2] = {
                {QStringLiteral("INSCRIÇÃO MUNICIPAL"), d.valor(QStringLiteral("emit/IM"))},
                {QStringLiteral("VALOR TOTAL DOS SERVIÇOS"),
                 dinheiroBr(d.valor(QStringLiteral("total/ISSQNtot/vServ")))},
                {QStringLiteral("BASE DE CÁLCULO DO ISSQN"),
                 dinheiroBr(d.valor(QStringLiteral("total/ISSQNtot/vBC")))},
                {QStringLiteral("VALOR DO ISSQN"),
                 dinheiroBr(d.valor(QStringLiteral("total/ISSQNtot/vISS")))}};
            for (int i = 0; i < 4; ++i)
                p.caixa(i * largura / 4, yIss, largura / 4, 80, caixas[i][0], caixas[i][1]);
        }
        if (pagina == 1) {
            const double yAd = altura - rodape;
            p.titulo(yAd, QStringLiteral("DADOS ADICIONAIS"));
            doc.rect(QRectF(margem, yAd, largura * 0.7, rodape - 20));
            doc.rect(QRectF(margem + largura * 0.7, yAd, largura * 0.3, rodape - 20));
            p.texto(8, yAd + 26, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), 5);
            p.texto(largura * 0.7 + 8, yAd + 26, QStringLiteral("RESERVADO AO FISCO"), 5);
            const QStringList linhas =
                linhasInfCpl(d.valor(QStringLiteral("infAdic/infCpl")), o.colunasInfCpl, o.linhasInfCpl);
            // The frame is 310 units high. Lines start at 64 and step by 38, so the seventh stands
            // at 292 and an eighth would fall outside; colour and size do not affect this, but
            // linhasInfCpl does.
            double yl = yAd + 64;
            for (const QString& l : linhas) {
                // A landscape page has a wider box, which allows the larger type.
                p.mono(8, yl, l, o.paisagem ? 6 : 4.2);
                yl += 38;
            }
            const QString fisco = d.valor(QStringLiteral("infAdic/infAdFisco"));
            // One line only, cut at 60 characters to suit the narrower box.
            p.texto(largura * 0.7 + 8, yAd + 64, fisco.left(60), 5);
        }
        // Printed on all pages of the invoice, as is the homologation mark below.
        if (contingencia)
            p.texto(largura * 0.2, margem + alturaCabecalho + 20,
                    QStringLiteral("DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS"), 9,
                    true);
        // Below the items, clear of the boxes.
        if (homologacao)
            p.texto(largura * 0.3, altura - (pagina == 1 ? rodape + alturaIssqn : 0) - 60,
                    QStringLiteral("SEM VALOR FISCAL"), 28, true);
    }
    return doc;
}

void salvarDanfePdf(const QString& xml, const QString& arquivo, const DanfeOpcoes& opcoes)
{
    desenharDanfe(xml, opcoes).savePdf(arquivo);
}

// Renders index 0 only, into an image the size of one page, so an invoice of several pages gives a
// single picture.
void salvarDanfeJpg(const QString& xml, const QString& arquivo, const DanfeOpcoes& opcoes)
{
    const ui::ReportDocument doc = desenharDanfe(xml, opcoes);
    // Scales to 150 dpi, the resolution the barcode is laid out for: at 300 units per inch the
    // factor is 0.5 and a portrait page becomes 1240 by 1753 pixels.
    const double escala = 150.0 / doc.unitsPerInch;
    QImage imagem(QSize(int(doc.pageSize.width() * escala), int(doc.pageSize.height() * escala)),
                  QImage::Format_RGB32);
    // A new QImage has undefined contents, so the background must be painted first.
    imagem.fill(Qt::white);
    QPainter painter(&imagem);
    doc.render(0, painter, QRectF(QPointF(0, 0), imagem.size()));
    // Ends the painting before the image is saved.
    painter.end();
    if (!imagem.save(arquivo, "JPG"))
        throw std::runtime_error(("cannot write " + arquivo).toStdString());
}

}  // namespace kv::nfe
