/*
 * Builds the two printed layouts of a service order and remembers in an ini file which one is in
 * use. The analytic layout reads one row per item and prints them as a table with a total, taking
 * the order's own data from the first row. The synthetic layout reads a single row without items
 * and draws the same block twice on one band, as first and second copy. Both put the company's
 * data and logo on top through the same header routine, whose returned height decides where the
 * content below starts.
 */
#include "sales/ServiceOrderReport.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/IniRoutines.h"
#include "common/StoredPictures.h"
#include "sales/OrderReads.h"
#include "sales/SalesIni.h"
#include "sales/ServiceOrders.h"
#include "ui/BandedReport.h"
#include "ui/NotasVersao.h"
#include "ui/NumberMask.h"

namespace kv::sales {

namespace {

const QString SecaoRelOSINI = QStringLiteral("RelOrdemServico");

using ui::ReportBand;
using ui::ReportItem;

// Texts may be stored as RTF or as plain text. The opening {\rtf mark, looked for after leading
// blanks, decides whether the text goes through the RTF conversion; other text is only trimmed.
QString visivel(const QString& texto)
{
    if (texto.trimmed().startsWith(QStringLiteral("{\\rtf")))
        return ui::TextoRtf(texto.toLatin1()).trimmed();
    return texto.trimmed();
}

// A null date gives an empty text, so the caption in front of it still prints with nothing after
// it.
QString data(const QVariant& v)
{
    return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

// Seconds are dropped unless the caller passes another format, as the synthetic layout does for
// the delivery time.
QString hora(const QVariant& v, const QString& formato = QStringLiteral("hh:mm"))
{
    return v.isNull() ? QString() : v.toDateTime().time().toString(formato);
}

OrderRow empresaAtual()
{
    return readRow(QStringLiteral("select * from EMPRESAS where CECODEMP = :E"),
                   {{QStringLiteral("E"), configuracaoEmpresa().CECODEMP}});
}

// The contact's telephone through its display mask (99)9000-0000; a value
// of another length prints as it is.
QString telefone(const QString& valor)
{
    // Only the digits count for the length: "11 0000 1234" has ten and becomes (11)0000-1234. With
    // eleven digits the value is returned with its original punctuation.
    QString d;
    for (QChar c : valor)
        if (c.isDigit())
            d += c;
    if (d.size() != 10)
        return valor;
    return "(" + d.left(2) + ")" + d.mid(2, 4) + "-" + d.mid(6);
}

QImage logo()
{
    QImage img;
    try {
        CarregarLogoEmpresa(img);
    } catch (...) {
        // The loader may have thrown after touching the image, so it is reset; cabecalho skips a
        // null image and the report still prints.
        img = QImage();  // a logo that cannot be read is left out
    }
    return img;
}

// The company header of both layouts, from y = 0; answers its height.
double cabecalho(QList<ReportItem>& items, const OrderRow& empresa, const QImage& imagem, double y)
{
    // The logo's space stays reserved when there is no image, since the texts start at a fixed 560
    // and the returned height is never below 260.
    if (!imagem.isNull())
        items << ReportItem::image(QRectF(120, y, 400, 250), imagem);
    items << ReportItem::label(560, y + 50, configuracaoEmpresa().EM_RAZAO).size(12).setBold();
    double linha = y + 100;
    // The number of lines varies with the data the company has filled in, so the running position
    // is what tells where the header ends.
    for (const QString& l : ServiceOrderReport::cabecalhoEmpresa(empresa)) {
        items << ReportItem::label(560, linha, l);
        linha += 38;
    }
    items << ReportItem::label(1900, y + 50, QStringLiteral("Ordem de Serviço")).size(11).setBold();
    items << ReportItem::label(1900, y + 100,
                               QStringLiteral("Emissão: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // The larger of the text's end and the logo's space, measured from y. Three lines end at 100 +
    // 3 * 38 = 214, so 260 is returned; five end at 290, which is returned instead. Subtracting y
    // keeps the result a height for the second copy, which starts at 1650.
    return std::max(linha, y + 260) - y;
}

}  // namespace

// Any stored value other than "1", and a missing entry as well, selects the analytic layout.
int ServiceOrderReport::tipoRel()
{
    return LerIni(SecaoRelOSINI, QStringLiteral("TipoRel"), QStringLiteral("0"), kIni).trimmed() == QLatin1String("1")
               ? Sintetico
               : Analitico;
}

// Writes the key that tipoRel reads, so section and key name must stay the same in both.
void ServiceOrderReport::gravarTipoRel(int tipo)
{
    GravarIni(SecaoRelOSINI, QStringLiteral("TipoRel"), QString::number(tipo), kIni);
}

// Expects bare digits and groups them by position. Fourteen are split 2-3-3-4-2, so 11222333000144
// becomes 11.222.333/0001-44; fifteen have a first group of three, so 011222333000144 becomes
// 011.222.333/0001-44. Any other length follows the fourteen-digit split, and an empty value
// leaves just the separators.
QString ServiceOrderReport::cnpj(const QString& valor)
{
    const QString v = valor.trimmed();
    if (v.size() == 15)
        return v.mid(0, 3) + '.' + v.mid(3, 3) + '.' + v.mid(6, 3) + '/' + v.mid(9, 4) + '-' + v.mid(13, 2);
    return v.mid(0, 2) + '.' + v.mid(2, 3) + '.' + v.mid(5, 3) + '/' + v.mid(8, 4) + '-' + v.mid(12, 2);
}

// Answers three to five lines: address, postal code with city, and registration are always there,
// while telephone and site appear when filled in. The fax depends on the telephone and the e-mail
// on the site, so neither prints without its partner. cabecalho sets its height from the number of
// lines.
QStringList ServiceOrderReport::cabecalhoEmpresa(const OrderRow& e)
{
    auto t = [&e](const char* c) { return textOf(e, QLatin1String(c)).trimmed(); };
    QStringList l;
    l << t("EM_ENDERECO") + ", " + t("EM_NUMERO") + " - " + t("EM_BAIRRO") + "   " + t("EM_COMPLEMENTO");
    const QString cep = t("EM_CEP");
    l << "CEP: " + cep.left(5) + "-" + cep.mid(5, 3) + "  " + t("EM_CIDADE") + " - " + t("EM_ESTADO");
    QString registro = "CNPJ: " + cnpj(t("EM_CNPJ"));
    if (!t("EM_INSCESTADUAL").isEmpty())
        registro += "   IE: " + t("EM_INSCESTADUAL");
    l << registro;
    if (!t("EM_TELEFONE").isEmpty())
        l << "TEL: " + t("EM_TELEFONE") + (t("EM_FAX").isEmpty() ? QString() : "   FAX: " + t("EM_FAX"));
    if (!t("EM_SITE").isEmpty())
        l << "Site: " + t("EM_SITE") + (t("EM_EMAIL").isEmpty() ? QString() : "   Email: " + t("EM_EMAIL"));
    return l;
}

// Number 120 with suffix A gives 120-A, and a null or blank suffix gives 120. The "Nº " in front
// is added by the caller, unlike in numeroSintetico.
QString ServiceOrderReport::numeroAnalitico(const OrderRow& os)
{
    const QString sufixo = textOf(os, QStringLiteral("OS_SUFIXO"));
    return textOf(os, QStringLiteral("OS_NUMERO")) + (sufixo.trimmed().isEmpty() ? QString() : "-" + sufixo);
}

// Includes the "Nº " prefix, and leaves the suffix out only when it is null; a suffix that is
// empty but not null still brings its hyphen.
QString ServiceOrderReport::numeroSintetico(const OrderRow& os)
{
    const QVariant sufixo = os.value(QStringLiteral("OS_SUFIXO"));
    return QStringLiteral("Nº ") + textOf(os, QStringLiteral("OS_NUMERO")) +
           (sufixo.isNull() ? QString() : "-" + sufixo.toString());
}

// The contact key on the order decides, not whether a name was found: an order with a key prints
// CC_NOME even if that is empty, and one without prints the requester's name typed on the order.
// The row must therefore carry the joined CC_NOME.
QString ServiceOrderReport::contatoOuSolicitante(const OrderRow& os)
{
    return os.value(QStringLiteral("CC_REGISTRO")).isNull() ? textOf(os, QStringLiteral("OS_NOMESOL")).trimmed()
                                                            : textOf(os, QStringLiteral("CC_NOME")).trimmed();
}

// One row per item, with the order, client and contact columns repeated on each. The left joins
// keep an order that lacks a client, contact, items or product, so an existing order gives at
// least one row and an unknown key gives an empty list.
QList<OrderRow> ServiceOrderReport::linhasAnalitico(int codigoOs)
{
    QList<OrderRow> rows = readRows(
        QStringLiteral("select o.*, c.CL_RAZAO, cc.CC_NOME, cc.CC_TEL, cc.CC_RAMAL, i.OSI_CODIGO, i.PR_REGISTRO, "
                       "i.OSI_STATUS, i.OSI_OBS, i.OSI_QTDE, i.OSI_VALOR, p.PR_DESCRICAO from ORDEMSERVICO o "
                       "left join CLIENTES c on c.CFCODIGO = o.CFCODIGO "
                       "left join CLICONTATOS cc on cc.CFCODIGO = o.CFCODIGO and cc.CC_REGISTRO = o.CC_REGISTRO "
                       "left join ORDEMDESERVICO_ITENS i on i.OS_CODIGO = o.OS_CODIGO "
                       "left join PRODUTOS p on p.PR_REGISTRO = i.PR_REGISTRO "
                       "where o.OS_CODIGO = :codigo order by i.OSI_CODIGO"),
        {{QStringLiteral("codigo"), codigoOs}});
    const QStringList prioridades{QStringLiteral("Alta"), QStringLiteral("Media"), QStringLiteral("Baixa")};
    for (OrderRow& r : rows) {
        // The captions are stored under new keys beside the raw codes, and the report's labels and
        // fields refer to them by these exact names.
        r.insert(QStringLiteral("Status"), ServiceOrders::legenda(ServiceOrders::statusOrdem(), r.value("OS_STATUS")));
        r.insert(QStringLiteral("Prioridade"), ServiceOrders::legenda(prioridades, r.value("OS_PRIOR")));
        r.insert(QStringLiteral("StatusOSI"), ServiceOrders::legenda(ServiceOrders::statusItem(), r.value("OSI_STATUS")));
        r.insert(QStringLiteral("Servico"), textOf(r, QStringLiteral("PR_DESCRICAO")).trimmed());
        // An order without items prints one line with its item columns empty.
        if (!r.value(QStringLiteral("OSI_CODIGO")).isNull()) {
            // The line total exists only on rows with an item: 3 at 12.50 gives a valortotal of
            // 37.50. Where it is missing, analitico finds a null and prints a blank cell.
            const Decimal valor = decimalOf(r, QStringLiteral("OSI_VALOR"));
            setDecimal(r, QStringLiteral("OSI_VALOR"), valor);
            setDecimal(r, QStringLiteral("valortotal"), valor * Decimal(integerOf(r, QStringLiteral("OSI_QTDE"))));
        }
    }
    return rows;
}

// Reads no items, so the order comes as one row. The technician's name is joined through
// OS_CODUS_TECNICO and is null when the order carries no such key; sintetico then falls back on
// OS_NOMETEC.
OrderRow ServiceOrderReport::linhaSintetico(int codigoOs)
{
    return readRow(QStringLiteral("select o.*, c.CL_RAZAO, c.CL_ENDERECO, c.CL_NUMERO, c.CL_BAIRRO, c.CL_CEP, "
                                  "c.CL_CIDADE, c.CL_EST, c.CL_TEL1, cc.CC_NOME, u.US_NOME from ORDEMSERVICO o "
                                  "left join CLIENTES c on c.CFCODIGO = o.CFCODIGO "
                                  "left join CLICONTATOS cc on cc.CFCODIGO = o.CFCODIGO and "
                                  "cc.CC_REGISTRO = o.CC_REGISTRO "
                                  "left join USUARIOS u on u.US_REGISTRO = o.OS_CODUS_TECNICO "
                                  "where o.OS_CODIGO = :codigo"),
                   {{QStringLiteral("codigo"), codigoOs}});
}

ui::ReportDocument ServiceOrderReport::analitico(int codigoOs)
{
    const QList<OrderRow> rows = linhasAnalitico(codigoOs);
    const OrderRow empresa = empresaAtual();
    // The order's columns are equal on all rows, so the first serves for everything outside the
    // item table. With no rows an empty one stands in and the captions print without values.
    const OrderRow os = rows.isEmpty() ? OrderRow() : rows.first();
    auto txt = [&os](const char* c) { return textOf(os, QLatin1String(c)).trimmed(); };

    ui::BandedReport r;
    r.title = QStringLiteral("Ordem de Serviço");
    r.source = ui::ReportDataSource::fromRows(rows);
    // The line of an order without items has no valortotal, so it is counted as zero instead of
    // being read as a number.
    r.totals << ui::ReportTotal{QStringLiteral("total"), {}, [](const ui::ReportContext& c) {
                                    return c.value(QStringLiteral("valortotal")).isNull()
                                               ? Decimal()
                                               : c.decimal(QStringLiteral("valortotal"));
                                }};
    // Makes the function that formats one money column, blank when the value is null. The inner
    // function keeps just the pointer to the column name and runs later, during rendering, so pass
    // string literals.
    auto valor = [](const char* campo) {
        return [campo](const ui::ReportContext& c) {
            return c.value(QLatin1String(campo)).isNull()
                       ? QString()
                       : ui::formatNumber(c.decimal(QLatin1String(campo)), QStringLiteral("###,##0.00"));
        };
    };

    ReportBand titulo;
    const double h = cabecalho(titulo.items, empresa, logo(), 0);
    // Takes the place right under the heading and the issue date, which cabecalho puts at 50 and
    // 100 in the same column.
    titulo.items << ReportItem::label(1900, 150, QStringLiteral("Nº ") + numeroAnalitico(os)).size(11).setBold();
    titulo.height = h + 20;
    r.titleBands << titulo;

    ui::ReportGroup grupo;
    grupo.name = QStringLiteral("os");
    // All rows carry the same order key and so form one group, whose header holds the order's data
    // and the column titles.
    grupo.field = QStringLiteral("OS_CODIGO");
    ReportBand dados(330);
    dados.items << ReportItem::label(120, 40, QStringLiteral("Cliente: ") + txt("CL_RAZAO"))
                << ReportItem::label(120, 80,
                                     QStringLiteral("Contato: ") + txt("CC_NOME") + QStringLiteral("   Tel.: ") +
                                         telefone(txt("CC_TEL")) + QStringLiteral("   Rm.: ") + txt("CC_RAMAL"))
                << ReportItem::label(120, 120, QStringLiteral("Status: ") + txt("Status"))
                << ReportItem::label(1200, 120, QStringLiteral("Prioridade: ") + txt("Prioridade"))
                << ReportItem::label(120, 160,
                                     QStringLiteral("Data de Cadastro: ") + data(os.value("OS_DTCAD")) + " " +
                                         hora(os.value("OS_HRCAD")))
                << ReportItem::label(1200, 160,
                                     QStringLiteral("Previsão de Entrega: ") + data(os.value("OS_DTPREV")) + " " +
                                         hora(os.value("OS_HRPREV")))
                << ReportItem::label(120, 200, QStringLiteral("Série do Produto: ") + txt("OS_SERIE"))
                << ReportItem::label(120, 240, QStringLiteral("Descrição do Serviço:")).setBold();
    // The description can be of any length, so it has a band of its own that may stretch; the
    // column titles are a separate band after it.
    ReportBand descricao(45, {ReportItem::label(120, 35, visivel(textOf(os, QStringLiteral("OS_DESCRI"))))});
    descricao.stretch = true;
    ReportBand titulos(60);
    titulos.items << ReportItem::rect(QRectF(110, 5, 2260, 50))
                  << ReportItem::label(120, 40, QStringLiteral("Código")).setBold()
                  << ReportItem::label(300, 40, QStringLiteral("Serviços / Produtos")).setBold()
                  << ReportItem::label(1000, 40, QStringLiteral("Observação")).setBold()
                  << ReportItem::label(1500, 40, QStringLiteral("Status")).setBold()
                  << ReportItem::label(1800, 40, QStringLiteral("Qtd")).aligned(ReportItem::Align::Right, 120).setBold()
                  << ReportItem::label(1940, 40, QStringLiteral("Unit.")).aligned(ReportItem::Align::Right, 200).setBold()
                  << ReportItem::label(2160, 40, QStringLiteral("Total")).aligned(ReportItem::Align::Right, 200).setBold();
    grupo.header << dados << descricao << titulos;
    r.groups << grupo;

    ReportBand linha(45);
    // The horizontal positions repeat those of the column titles above, so a column has to be
    // moved in both bands.
    linha.items << ReportItem::rect(QRectF(110, 0, 2260, 45)) << ReportItem::field(120, 33, QStringLiteral("PR_REGISTRO"))
                << ReportItem::field(300, 33, QStringLiteral("Servico"))
                << ReportItem::field(1000, 33, QStringLiteral("OSI_OBS"))
                << ReportItem::field(1500, 33, QStringLiteral("StatusOSI"))
                << ReportItem::field(1800, 33, QStringLiteral("OSI_QTDE")).aligned(ReportItem::Align::Right, 120)
                << ReportItem::expr(1940, 33, valor("OSI_VALOR")).aligned(ReportItem::Align::Right, 200)
                << ReportItem::expr(2160, 33, valor("valortotal")).aligned(ReportItem::Align::Right, 200);
    r.detail << linha;

    // Adds up quantities, not lines: two items with quantities 2 and 3 print 5.
    int quantidade = 0;
    for (const OrderRow& row : rows)
        quantidade += integerOf(row, QStringLiteral("OSI_QTDE"));
    ReportBand totais(120);
    totais.items << ReportItem::label(1300, 50, QStringLiteral("Quantidade de Itens: ") + QString::number(quantidade))
                 << ReportItem::total(1900, 50, QStringLiteral("total"), QStringLiteral("###,##0.00"))
                 << ReportItem::label(120, 100, QStringLiteral("Serviço Executado:")).setBold();
    // Index 1 is the total added just above. An item inserted before it would receive this prefix
    // in its place, so the index must follow the order of the list.
    totais.items[1].text = QStringLiteral("Total: R$ ");
    ReportBand servico(45, {ReportItem::label(120, 35, visivel(textOf(os, QStringLiteral("OS_SERVI"))))});
    servico.stretch = true;
    ReportBand conclusao(420);
    if (!os.value(QStringLiteral("OS_DTCONC")).isNull())
        conclusao.items << ReportItem::label(120, 50,
                                             QStringLiteral("Conclusão em: ") + data(os.value("OS_DTCONC")) + " " +
                                                 hora(os.value("OS_HRCONC")));
    // The delivery line has three outcomes. A delivery date prints with its time; a concluded
    // order without one prints "Aguardando Retirada"; an order that is neither concluded nor
    // delivered prints the caption alone.
    const bool aguardando = !os.value(QStringLiteral("OS_DTCONC")).isNull() && os.value(QStringLiteral("OS_DTENT")).isNull();
    conclusao.items << ReportItem::label(1200, 50,
                                         QStringLiteral("Entrega em: ") +
                                             (aguardando ? QStringLiteral("Aguardando Retirada")
                                                         : data(os.value("OS_DTENT")) + " " + hora(os.value("OS_HRENT"))));
    conclusao.items << ReportItem::line(QPointF(150, 300), QPointF(1050, 300))
                    << ReportItem::label(150, 340, textOf(empresa, QStringLiteral("EM_RAZAO")).trimmed())
                    << ReportItem::line(QPointF(1350, 300), QPointF(2300, 300))
                    << ReportItem::label(1350, 340, txt("CL_RAZAO")) << ReportItem::label(1350, 380, txt("CC_NOME"));
    // The executed service comes between the totals, which end with its caption, and the
    // conclusion, so this order must be kept.
    r.summary << totais << servico << conclusao;
    return r.render();
}

ui::ReportDocument ServiceOrderReport::sintetico(int codigoOs)
{
    const OrderRow os = linhaSintetico(codigoOs);
    const OrderRow empresa = empresaAtual();
    // Loaded once and drawn in both copies.
    const QImage imagem = logo();
    auto txt = [&os](const char* c) { return textOf(os, QLatin1String(c)).trimmed(); };
    const QString contato = contatoOuSolicitante(os);
    // A technician registered as a user prints under the user's name; otherwise the name typed on
    // the order is used.
    const QString tecnico = os.value(QStringLiteral("OS_CODUS_TECNICO")).isNull() ? txt("OS_NOMETEC") : txt("US_NOME");
    const QString cep = txt("CL_CEP");

    ui::BandedReport r;
    r.title = QStringLiteral("Ordem de Serviço");
    // The single row makes the detail band print once. The band holds only labels with the values
    // already filled in, so nothing in it is looked up by column.
    r.source = ui::ReportDataSource::fromRows({os});
    // Holds both copies, 2 * 1650 high. The offset in the loop and this height have to change
    // together.
    ReportBand bloco(3300);
    for (int via = 0; via < 2; ++via) {
        const double y0 = via * 1650;
        QList<ReportItem>& it = bloco.items;
        const double h = cabecalho(it, empresa, imagem, y0);
        // The order's data hang from y, below the header, while the signature lines hang from y0
        // and stay put however tall the header is. With a header of 260 in the first copy, y is
        // 280, so the service text starts at 920 and has until 1480; a header of 290 moves it to
        // 950.
        double y = y0 + h + 20;
        // The labels sit at fixed distances, so a long text does not push down what follows: the
        // description has 300 units before the service caption. A null delivery date or time
        // prints a blank to be filled in by hand. Taking the postal code's first five and last
        // three characters gives 12345 - 678 both for 12345678 and for 12345-678.
        it << ReportItem::label(1900, y0 + 150, numeroSintetico(os)).size(11).setBold()
           << ReportItem::label(1900, y0 + 200, via == 0 ? QStringLiteral("1ª VIA") : QStringLiteral("2ª VIA")).setBold()
           << ReportItem::label(120, y + 40, QStringLiteral("Cliente: ") + txt("CL_RAZAO"))
           << ReportItem::label(120, y + 80,
                                QStringLiteral("Endereço: ") + txt("CL_ENDERECO") + ", " + txt("CL_NUMERO") + " - " +
                                    txt("CL_BAIRRO"))
           << ReportItem::label(120, y + 120,
                                QStringLiteral("CEP:") + cep.left(5) + " - " + cep.right(3) + " - " + txt("CL_CIDADE") +
                                    " - " + txt("CL_EST"))
           << ReportItem::label(120, y + 160,
                                QStringLiteral("Contato/Solicitante: ") + contato + QStringLiteral("   Tel:") +
                                    txt("CL_TEL1"))
           << ReportItem::label(120, y + 200,
                                os.value("OS_DTENT").isNull() ? QStringLiteral("Entrega: ___/___/___")
                                                              : QStringLiteral("Entrega: ") + data(os.value("OS_DTENT")))
           << ReportItem::label(800, y + 200,
                                os.value("OS_HRENT").isNull()
                                    ? QStringLiteral("Hora: ___:___")
                                    : QStringLiteral("Hora: ") + hora(os.value("OS_HRENT"), QStringLiteral("hh:mm:ss")))
           << ReportItem::label(120, y + 260, QStringLiteral("Descrição")).setBold()
           << ReportItem::label(120, y + 300, visivel(txt("OS_DESCRI")))
           << ReportItem::label(120, y + 600, QStringLiteral("Serviço")).setBold()
           << ReportItem::label(120, y + 640, visivel(txt("OS_SERVI")))
           << ReportItem::line(QPointF(150, y0 + 1480), QPointF(1050, y0 + 1480))
           << ReportItem::label(150, y0 + 1520, tecnico)
           << ReportItem::label(150, y0 + 1560, textOf(empresa, QStringLiteral("EM_RAZAO")).trimmed())
           << ReportItem::line(QPointF(1350, y0 + 1480), QPointF(2300, y0 + 1480))
           << ReportItem::label(1350, y0 + 1520, contato) << ReportItem::label(1350, y0 + 1560, txt("CL_RAZAO"));
    }
    r.detail << bloco;
    return r.render();
}

}  // namespace kv::sales
