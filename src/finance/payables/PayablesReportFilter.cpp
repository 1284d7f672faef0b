/*
 * Turns the launcher's filter into pieces the reports share: the database column that orders and
 * limits the rows, and the texts that describe the ordering and the range.
 */
#include "finance/payables/PayablesReportFilter.h"

namespace kv::finance::payables {

QString PayablesReportFilter::colunaData() const
{
    switch (ordem) {
    case Order::Emissao:
        return QStringLiteral("TI_DTAEMISSAO");
    case Order::Pagamento:
        return QStringLiteral("TI_DTABAIXA");
    case Order::Registro:
        return QStringLiteral("TI_REGISTRO");
    // Shares the final return, so the due date column is also what a value outside the enum gets.
    case Order::Vencimento:
        break;
    }
    return QStringLiteral("TI_DTAVENCIMENTO");
}

QString PayablesReportFilter::textoOrdem() const
{
    // Indexed by the integer value of `ordem`, so the names must stay in the enum's order: 2 gives
    // "Data de Pagamento".
    static const QString nomes[] = {QStringLiteral("Data de Emissão"), QStringLiteral("Data de Vencimento"),
                                    QStringLiteral("Data de Pagamento"),
                                    QStringLiteral("Número de Registro")};
    return nomes[int(ordem)] + QLatin1Char('/') + (pagos ? QStringLiteral("Com") : QStringLiteral("Sem")) +
           QStringLiteral(" Títulos Pagos/") + (atrasados ? QStringLiteral("Com") : QStringLiteral("Sem")) +
           QStringLiteral(" Títulos Atrasados");
}

QString PayablesReportFilter::textoPeriodo() const
{
    if (modoRegistro())
        return registroInicial.trimmed() + QStringLiteral(" a ") + registroFinal.trimmed();
    return inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
           fim.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace kv::finance::payables
