/*
 * Reads an invoice's receivable titles and formats them as fixed-width cells for the headers. The
 * titles loaded with the invoice's record are preferred, so a header repeated on each sheet needs
 * no new query.
 */
#include "invoiceprint/DuplicatasNota.h"

#include "common/Formatting.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "ui/NumberMask.h"

#include <QDateTime>

namespace kv::invoiceprint {

QList<Duplicata> duplicatasDaNota(int registro)
{
    QList<Duplicata> r;
    // The first title must be the earliest for PrimeiraDuplicata; TI_REGISTRO keeps titles due on
    // the same day in a stable order.
    for (const QVariantMap& l : invoicing::todasLinhas(
             QStringLiteral("select TI_DUPLICATA, TI_DTAVENCIMENTO, TI_VLRTITULO from CLITITULOS where "
                            "NF_REGISTRO = :r order by TI_DTAVENCIMENTO, TI_REGISTRO"),
             {{QStringLiteral("r"), registro}}))
        r << Duplicata{l.value(QStringLiteral("TI_DUPLICATA")).toString(),
                       l.value(QStringLiteral("TI_DTAVENCIMENTO")).toDateTime().date(),
                       invoicing::decimalDe(l.value(QStringLiteral("TI_VLRTITULO")))};
    return r;
}

QList<Duplicata> duplicatasDaNota(const EstadoImpressao& e)
{
    // Tests whether the list was read, not whether it has titles: an empty list is returned as it
    // is, without a query.
    if (e.duplicatasLidas)
        return *e.duplicatasLidas;
    return duplicatasDaNota(e.nota.value(QStringLiteral("NF_REGISTRO")).toInt());
}

QString dataCurta(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString LinhaDuplicata(const QList<Duplicata>& duplicatas, int n, int layoutNota)
{
    if (duplicatas.isEmpty())
        return {};
    if (n > duplicatas.size())
        return Space(40);
    // Needs n of at least 1. An invalid due date becomes an empty text that is still padded, which
    // keeps the value in its column.
    const Duplicata& d = duplicatas.at(n - 1);
    const bool seis = layoutNota == 6;
    QString cell = PadR(d.numero, 9) + Space(2) + PadR(dataCurta(d.vencimento), seis ? 10 : 12) + Space(1) +
                   PadL(ui::formatNumber(d.valor, QStringLiteral("#,##0.00")), seis ? 18 : 19);
    if (n <= 6)
        cell += Space(3);
    return cell;
}

QString PrimeiraDuplicata(const QList<Duplicata>& duplicatas)
{
    if (duplicatas.isEmpty())
        return {};
    return PadR(duplicatas.first().numero, 22) + Space(2) + dataCurta(duplicatas.first().vencimento);
}

}  // namespace kv::invoiceprint
