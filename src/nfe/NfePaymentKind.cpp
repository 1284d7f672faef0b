/*
 * Runs one bound query for the payment form's kind and trims the result; an invalid value becomes
 * an empty text.
 */
#include "nfe/NfePaymentKind.h"

#include "common/FirstValue.h"

namespace kv::nfe {

QString tipoPagamentoNfe(int registroFormaPagamento)
{
    const QVariant v = kv::firstValue(QStringLiteral("SELECT FO_NFE_TPAG FROM FORMAPAGTO WHERE FO_REGISTRO = :R"),
                                      {{QStringLiteral("R"), registroFormaPagamento}});
    return v.isValid() ? v.toString().trimmed() : QString();
}

}  // namespace kv::nfe
