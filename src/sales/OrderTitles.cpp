/*
 * Reads the receivable titles of an order and adds them up, and provides two helpers for filling
 * in a document: its starting suffix and the reading of a typed amount. The functions share no
 * state. Missing or unreadable input gives an empty list, blank text or zero, not an error.
 */
#include "sales/OrderTitles.h"

#include "sales/OrderReads.h"

#include <exception>

namespace kv::sales {

QList<TituloDoPedido> titulosDoPedido(int pv)
{
    // Keys of 0 or below return before any query is run.
    QList<TituloDoPedido> l;
    if (pv <= 0)
        return l;
    for (const OrderRow& r :
         readRows(QStringLiteral("select CFCODIGO, CT_REGISTRO, TP_REGISTRO, TI_PARCELA, "
                                 "TI_PARCELATOTAL, TI_DUPLICATA, TI_DTAVENCIMENTO, TI_DTABAIXA, "
                                 "TI_VLRTITULO from CLITITULOS where PV_REGISTRO = :K "
                                 "order by TI_DTAVENCIMENTO, TI_REGISTRO"),
                  {{QStringLiteral("K"), pv}})) {
        TituloDoPedido t;
        t.cliente = integerOf(r, QStringLiteral("CFCODIGO"));
        t.conta = integerOf(r, QStringLiteral("CT_REGISTRO"));
        t.tipo = integerOf(r, QStringLiteral("TP_REGISTRO"));
        // Instalment 2 of 6 becomes "2/6".
        t.parcela = textOf(r, QStringLiteral("TI_PARCELA")) + QLatin1Char('/') +
                    textOf(r, QStringLiteral("TI_PARCELATOTAL"));
        t.duplicata = textOf(r, QStringLiteral("TI_DUPLICATA"));
        // A null date column becomes an invalid QDate, so callers must test isValid() before using
        // either date.
        t.vencimento = r.value(QStringLiteral("TI_DTAVENCIMENTO")).toDate();
        t.baixa = r.value(QStringLiteral("TI_DTABAIXA")).toDate();
        t.valor = decimalOf(r, QStringLiteral("TI_VLRTITULO"));
        l << t;
    }
    return l;
}

// Adds every title in the list, with or without a TI_DTABAIXA; an empty list gives zero.
Decimal totalDosTitulos(const QList<TituloDoPedido>& titulos)
{
    Decimal s;
    for (const TituloDoPedido& t : titulos)
        s += t.valor;
    return s;
}

QString sufixoInicial(const QString& colunaSufixo, const QString& empresa)
{
    // The column name goes into the SQL text, so the argument is matched against a constant and
    // never inserted itself. Anything but SUFIXO_PEDIDO, in whatever case, selects the other
    // column.
    const QString coluna = colunaSufixo.compare(QLatin1String("SUFIXO_PEDIDO"), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("SUFIXO_PEDIDO")
                               : QStringLiteral("SUFIXO_ORCAMENTO");
    return readValue(QStringLiteral("select first 1 %1 from CODIGOS where CECODEMP = :E").arg(coluna),
                     {{QStringLiteral("E"), empresa}})
        .toString()
        .trimmed();
}

Decimal lerValorDigitado(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    // A comma marks the Brazilian form: "1.234,56" loses its dot and then becomes "1234.56".
    // Without a comma a dot is the decimal point, so "10.5" stays as it is.
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    t.remove(QLatin1Char('%'));
    try {
        return Decimal::fromString(t);
    } catch (const std::exception&) {
        // Callers cannot tell this zero from a typed 0.
        return {};
    }
}

}  // namespace kv::sales
