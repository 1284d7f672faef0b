/*
 * Prints sales orders as fixed-width text and supplies what the print dialogs need around that:
 * checking the typed range, turning it into order keys and opening values for one order. A caller
 * runs erroDoIntervalo first, passes a range it accepts to pedidosDoIntervalo, and gives the
 * resulting keys to imprimirPedidosTexto. That function drives one Impressao, which reads each
 * order with its company and client, then writes header, items and footer through linha so that
 * the line counter stays right. The page number and quantity sum belong to one order, while the
 * line counter carries over from order to order within a copy.
 */
#include "sales/OrderTextPrint.h"

#include "common/TextPrinter.h"
#include "platform/TextPrintStream.h"
#include "sales/OrderReads.h"
#include "sales/OrderValues.h"

#include <QDateTime>

namespace kv::sales {

namespace {

const QString kTracos(78, QLatin1Char('-'));
// Control character 18 goes out in front of an order's first line of dashes and after its last
// one. It takes no column in the 78-character layout.
const QChar kFimCondensado(18);

// Pads on the right to n columns. The false argument means that longer text comes back whole and
// pushes the following columns along, so callers that need a hard width cut with left(n) first.
QString esquerda(const QString& texto, int n)
{
    return texto.leftJustified(n, QLatin1Char(' '), false);
}

QString direita(const QString& texto, int n)
{
    return texto.rightJustified(n, QLatin1Char(' '), false);
}

QString branco(int n)
{
    return QString(n, QLatin1Char(' '));
}

// A null or unreadable value prints as nothing. A time of midnight is taken as a plain date and
// left out; a value stored with 14:30 prints as the date followed by 14:30:00.
QString dataImpressa(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDateTime dt = v.toDateTime();
    if (!dt.isValid())
        return {};
    return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                    : dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString valor(const OrderRow& r, const QString& coluna)
{
    return formatarValor(decimalOf(r, coluna), 2);
}

QString quantidade(double q)
{
    return formatarValor(quantityAsDecimal(q), 2);
}

// Gives an invalid QDate when the text does not match. The range check and the query both parse
// through here, so a date accepted by the first is read the same way by the second.
QDate lerData(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// Holds the state of one print run. The stream is kept by reference and must outlive the object;
// the three rows are replaced for each order and are what cabecalho and rodape read.
class Impressao {
public:
    Impressao(TextPrintStream& s, int linhasPorPagina) : s_(s), porPagina_(linhasPorPagina) {}

    void pedido(int pv)
    {
        const QList<OrderRow> h = readRows(QStringLiteral("select * from PEDIDOVENDAS where PV_REGISTRO = :K"),
                                           {{QStringLiteral("K"), pv}});
        // An unknown key prints nothing and leaves the line counter as it was, so the run goes on
        // with the next order.
        if (h.isEmpty())
            return;
        pedido_ = h.first();
        empresa_ = primeira(QStringLiteral("select EM_RAZAO from EMPRESAS where CECODEMP = :K"),
                            textOf(pedido_, QStringLiteral("CECODEMP")));
        cliente_ = primeira(QStringLiteral("select CL_TIPO, CL_CNPJ, CL_CPF, CL_FANTASIA, CL_RAZAO, CL_INSC, "
                                           "CL_ENDERECO, CL_NUMERO, CL_COMPLEMENTO, CL_CIDADE, CL_EST "
                                           "from CLIENTES where CFCODIGO = :K"),
                            pedido_.value(QStringLiteral("CFCODIGO")));
        // Page number and quantity sum restart for each order. The line counter does not, because
        // the new order follows the previous one on the same paper.
        pagina_ = 1;
        soma_ = 0;
        cabecalho();
        for (const OrderRow& item :
             readRows(QStringLiteral("select IT_PRODUTO, IT_QUANTIDADE, IT_UNIDADE, IT_DESCRICAO, IT_STATUS, "
                                     "IT_VLRUNITARIO, IT_VLRTOTAL from PEDIDOVENDASITENS where PV_REGISTRO = :K "
                                     "order by IT_DESCRICAO, IT_NUMERO"),
                      {{QStringLiteral("K"), pv}})) {
            // The test is "greater than" and comes before the item is written. With porPagina_ 60
            // and a fresh page, the header uses 12 lines and 49 items bring the counter to 61, so
            // the break comes before the 50th item.
            if (linhas_ > porPagina_) {
                saltarPagina();
                // Page number and counter must change before cabecalho, which prints the one and
                // adds its own 12 lines to the other.
                ++pagina_;
                linhas_ = 0;
                cabecalho();
            }
            itemPedido(item);
        }
        rodape();
    }

    // Sends a form feed and flushes the stream. It leaves the line counter alone, so a caller that
    // goes on printing has to reset it.
    void saltarPagina()
    {
        s_.write(QByteArray(1, char(12)));
        s_.flush();
    }
    void reiniciar() { linhas_ = 0; }

private:
    // Without a match the result is an empty row, so a missing company or client does not stop the
    // order from printing.
    static OrderRow primeira(const QString& sql, const QVariant& chave)
    {
        const QList<OrderRow> r = readRows(sql, {{QStringLiteral("K"), chave}});
        return r.isEmpty() ? OrderRow() : r.first();
    }
    // Every printed line has to pass through here, since this is where the page break's counter
    // advances.
    void linha(const QString& texto)
    {
        ImprimirLinha(s_, texto);
        ++linhas_;
    }
    // Trims before the callers pad, so trailing blanks in a stored value do not widen its column.
    QString c(const OrderRow& r, const char* coluna) const { return textOf(r, QString::fromLatin1(coluna)).trimmed(); }

    void cabecalho()
    {
        const OrderRow& p = pedido_;
        const OrderRow& cl = cliente_;
        linha(kFimCondensado + kTracos);
        linha(esquerda(c(empresa_, "EM_RAZAO"), 40) + branco(13) + QStringLiteral(" Pag: ") +
              QStringLiteral("%1").arg(pagina_, 4, 10, QLatin1Char('0')));
        linha(kTracos);
        // The number is zero-filled to six digits and then padded to ten columns: order 123 prints
        // as 000123 and four blanks.
        linha(QStringLiteral("Pedido - ") +
              esquerda(QStringLiteral("%1").arg(integerOf(p, QStringLiteral("PV_NUMERO")), 6, 10, QLatin1Char('0')),
                       10) +
              branco(2) + QStringLiteral("Emissao: ") + dataImpressa(p.value(QStringLiteral("PV_DTAEMISSAO"))) +
              branco(2) + QStringLiteral("Previsao: ") + dataImpressa(p.value(QStringLiteral("PV_DTASAIDA"))));
        linha(kTracos);
        // Any type other than "1", a blank one included, prints the CPF column instead of the
        // CNPJ.
        const bool juridica = c(cl, "CL_TIPO") == QLatin1String("1");
        linha(esquerda(QStringLiteral("Fantasia:"), 12) + esquerda(c(cl, "CL_FANTASIA"), 40) + branco(2) +
              (juridica ? QStringLiteral("CGC: ") + esquerda(c(cl, "CL_CNPJ"), 20)
                        : QStringLiteral("CPF: ") + esquerda(c(cl, "CL_CPF"), 20)));
        linha(esquerda(QStringLiteral("Cliente:"), 12) + esquerda(c(cl, "CL_RAZAO"), 40) + branco(2) +
              QStringLiteral("Ins.Est: ") + esquerda(c(cl, "CL_INSC"), 20));
        linha(esquerda(QStringLiteral("Endereco:"), 12) + esquerda(c(cl, "CL_ENDERECO").left(40), 40) +
              QLatin1Char(' ') + esquerda(c(cl, "CL_NUMERO").left(5), 5) + QLatin1Char(' ') +
              esquerda(c(cl, "CL_COMPLEMENTO").left(9), 9));
        linha(esquerda(QStringLiteral("Municipio:"), 12) + esquerda(c(cl, "CL_CIDADE"), 30) + branco(2) +
              QStringLiteral("Est.: ") + esquerda(c(cl, "CL_EST"), 2) + branco(2) + QStringLiteral("Prazo..:") +
              esquerda(c(p, "DESCRICAO_FORMAPAGTO"), 20));
        linha(kTracos);
        // The widths 7, 6, 3, 30, 6, 10 and 10 make 72, and the six bars bring the line to 78, the
        // length of the dashes. itemPedido repeats these widths, so a change here must be made
        // there too.
        linha(QStringList{esquerda(QStringLiteral("Cod"), 7), direita(QStringLiteral("Qtde"), 6),
                          esquerda(QStringLiteral("Und"), 3), esquerda(QStringLiteral("Descricao"), 30),
                          esquerda(QStringLiteral("Status"), 6), direita(QStringLiteral("Unit"), 10),
                          direita(QStringLiteral("SubTotal"), 10)}
                  .join(QLatin1Char('|')));
        linha(kTracos);
    }

    void itemPedido(const OrderRow& i)
    {
        const QString st = c(i, "IT_STATUS");
        // Both words have exactly the six characters of the Status column; any other status leaves
        // it blank.
        const QString status = st == QLatin1String("E")   ? QStringLiteral("ENTREG")
                               : st == QLatin1String("C") ? QStringLiteral("COBRAR")
                                                          : QString();
        const double q = measureOf(i, QStringLiteral("IT_QUANTIDADE"));
        linha(QStringList{esquerda(c(i, "IT_PRODUTO"), 7), direita(quantidade(q), 6), esquerda(c(i, "IT_UNIDADE"), 3),
                          esquerda(c(i, "IT_DESCRICAO").left(30), 30), direita(status, 6),
                          direita(valor(i, QStringLiteral("IT_VLRUNITARIO")), 10),
                          direita(valor(i, QStringLiteral("IT_VLRTOTAL")), 10)}
                  .join(QLatin1Char('|')));
        // Collected here for the Qtde figure in rodape, which therefore has to run after the last
        // item.
        soma_ += q;
    }

    void rodape()
    {
        const OrderRow& p = pedido_;
        linha(kTracos);
        const std::pair<const char*, const char*> extras[] = {{"PV_VLRDESCONTO", "Desconto"},
                                                              {"PV_VLRFRETE", "Frete"},
                                                              {"PV_VLRSEGURO", "Seguro"},
                                                              {"PV_VLROUTRASDESP", "Outras Desp."}};
        // A charge or discount of zero or less gets no line, so the footer's height varies from
        // order to order.
        for (const auto& [coluna, rotulo] : extras)
            if (decimalOf(p, QString::fromLatin1(coluna)).sign() > 0)
                linha(branco(46) + esquerda(QString::fromLatin1(rotulo), 12) + branco(10) +
                      direita(valor(p, QString::fromLatin1(coluna)), 10));
        // 8 + 6 + 32 columns place "Total" at column 46, under the labels of the extra lines, and
        // its amount ends at column 78 like theirs. The total is the one stored in the order, not
        // a sum of the printed items.
        linha(esquerda(QStringLiteral("Qtde"), 8) + direita(quantidade(soma_), 6) + branco(32) +
              esquerda(QStringLiteral("Total"), 12) + branco(10) + direita(valor(p, QStringLiteral("PV_VLRTOTALNF")), 10));
        linha(kTracos);
        linha(QStringLiteral("Obs: ") + textOf(p, QStringLiteral("PV_OBSERVACAO")));
        linha(QStringLiteral("Assinatura:"));
        linha(kTracos + kFimCondensado);
    }

    TextPrintStream& s_;
    int porPagina_;
    int linhas_ = 0;
    int pagina_ = 1;
    double soma_ = 0;
    OrderRow pedido_, empresa_, cliente_;
};

}  // namespace

// Looks only at the pair of fields that the chosen order uses and reports the first bad one. Blank
// text, "12,5" and a number too large for an int all fail. A start beyond the end is accepted and
// simply finds no orders.
std::optional<QString> erroDoIntervalo(const OrderPrintRange& r)
{
    if (r.ordem == OrderPrintRange::Ordem::Numero) {
        for (const QString& n : {r.numeroInicial, r.numeroFinal}) {
            bool ok = false;
            n.trimmed().toInt(&ok);
            if (!ok)
                return QStringLiteral("'%1' não é um número de pedido válido.").arg(n.trimmed());
        }
        return std::nullopt;
    }
    for (const QString& d : {r.dataInicial, r.dataFinal})
        if (!lerData(d).isValid())
            return QStringLiteral("'%1' não é uma data válida.").arg(d.trimmed());
    return std::nullopt;
}

QList<int> pedidosDoIntervalo(const OrderPrintRange& r)
{
    QString sql;
    QVariantMap p{{QStringLiteral("E"), r.empresa}};
    switch (r.ordem) {
    case OrderPrintRange::Ordem::Numero:
        // PV_REGISTRO as second sort key gives orders with the same number a fixed sequence.
        sql = QStringLiteral("select PV_REGISTRO from PEDIDOVENDAS where CECODEMP = :E and PV_NUMERO between :A "
                             "and :B order by PV_NUMERO, PV_REGISTRO");
        p.insert(QStringLiteral("A"), r.numeroInicial.trimmed().toInt());
        p.insert(QStringLiteral("B"), r.numeroFinal.trimmed().toInt());
        break;
    case OrderPrintRange::Ordem::Emissao:
    case OrderPrintRange::Ordem::Previsao: {
        // A column name cannot be a bound parameter, so it is put into the text from these two
        // constants; arg() replaces all three %1 marks.
        const QString col = r.ordem == OrderPrintRange::Ordem::Emissao ? QStringLiteral("PV_DTAEMISSAO")
                                                                       : QStringLiteral("PV_DTASAIDA");
        // Whole days: a stored time on the last day is still in the range.
        sql = QStringLiteral("select PV_REGISTRO from PEDIDOVENDAS where CECODEMP = :E and %1 >= :A and %1 < :B "
                             "order by %1, PV_REGISTRO")
                  .arg(col);
        p.insert(QStringLiteral("A"), QDateTime(lerData(r.dataInicial), QTime(0, 0)));
        p.insert(QStringLiteral("B"), QDateTime(lerData(r.dataFinal).addDays(1), QTime(0, 0)));
        break;
    }
    }
    QList<int> keys;
    for (const OrderRow& row : readRows(sql, p))
        keys << integerOf(row, QStringLiteral("PV_REGISTRO"));
    return keys;
}

int ultimoNumeroPedido(const QString& empresa)
{
    // max() over no rows is an SQL null, which toInt() turns into 0.
    return readValue(QStringLiteral("select max(PV_NUMERO) from PEDIDOVENDAS where CECODEMP = :E"),
                     {{QStringLiteral("E"), empresa}})
        .toInt();
}

void imprimirPedidosTexto(TextPrintStream& stream, const QList<int>& pedidos, int vias, int linhasPorPagina)
{
    Impressao imp(stream, linhasPorPagina);
    // Copies are collated: the whole list is printed once, then again. Each pass reads the orders
    // anew through pedido. With vias at 0 or less, just the closing form feed is sent.
    for (int via = 0; via < vias; ++via) {
        imp.reiniciar();
        for (int pv : pedidos)
            imp.pedido(pv);
    }
    imp.saltarPagina();
}

OrderPrintRequest pedidoParaImpressao(int pedido)
{
    const OrderRow p =
        readRow(QStringLiteral("select * from PEDIDOVENDAS where PV_REGISTRO = :K"), {{QStringLiteral("K"), pedido}});
    OrderPrintRequest q;
    q.codigoCliente = textOf(p, QStringLiteral("CFCODIGO"));
    q.reduzidoCliente = q.codigoCliente.left(5);
    q.numeroPedido = integerOf(p, QStringLiteral("PV_NUMERO"));
    q.empresaPedido = textOf(p, QStringLiteral("CECODEMP"));
    q.valorTotal = formatarValor(decimalOf(p, QStringLiteral("PV_VLRTOTALNF")).rounded(2), 2);
    // Blank observations are added too, so a line's position still tells which of the four columns
    // it came from.
    for (const char* c : {"PV_OBSERVACAO", "PV_OBSERVACAO2", "PV_OBSERVACAO3", "PV_OBSERVACAO4"})
        q.mensagem << textOf(p, QString::fromLatin1(c));
    return q;
}

}  // namespace kv::sales
