/*
 * Splits database values into a plain day and clock time, and works out from them how many days
 * late a title is.
 */
#include "finance/titles/DaysLate.h"

#include <cmath>

namespace kv::finance::titles {

DiaEHora diaEHora(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<QDate>())
        return {v.toDate(), QTime(0, 0)};
    // The QDateTime overload turns a value that does not convert into an empty pair.
    return diaEHora(v.toDateTime());
}

QString diasAtraso(const QVariant& vencimentoLido, const QVariant& pagamentoLido, const QDateTime& agora)
{
    const auto [vencimento, horaVencimento] = diaEHora(vencimentoLido);
    const QDate pagamento = diaEHora(pagamentoLido).first;
    double dias = 0;
    if (pagamento.isValid() && vencimento.isValid()) {
        dias = double(vencimento.daysTo(pagamento));
    } else if (vencimento.isValid()) {
        // Both readings as the clock shows them.
        const QDate hoje = agora.date();
        const QTime hora = agora.time();
        // Clock times count here: due on the 10th at 18:00 and read on the 12th at 06:00 gives 2 -
        // 0.5 = 1.5, printed as 1.
        if (hoje > vencimento || (hoje == vencimento && hora > horaVencimento))
            dias = double(vencimento.daysTo(hoje)) + double(horaVencimento.secsTo(hora)) / 86400.0;
    }
    if (dias == 0)
        return {};
    return QString::number(static_cast<long long>(std::trunc(dias)));
}

}  // namespace kv::finance::titles
