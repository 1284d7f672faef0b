#include "finance/bank/MovementRefusal.h"

#include "common/MonthClosingChecks.h"

namespace kv::finance::bank {

QString mensagemMesFechado()
{
    return QString::fromUtf8("Não é possível efetuar está operação, mês já está fechado.");
}

bool mesFechado(const QDate& data)
{
    if (!data.isValid())
        return false;
    return MesFechadoFinanceiro(data.month(), data.year()) || MesAnteriorAoFechamento(data.month(), data.year());
}

}  // namespace kv::finance::bank
