#pragma once

#include "platform/Decimal.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace kv::finance::recurring {

// What the monthly billing window hands the run: its fields as typed.
struct MonthlyBillingRequest {
    QString mesAno;       // six digits, month then year
    QString dataEmissao;  // "dd/mm/yyyy", empty for now
    QString diaInicial;   // both days or neither
    QString diaFinal;
    int cliente = 0;  // CFCODIGO of the chosen client, 0 when none
    QString serie;    // series of the contract items
    bool numeracaoSequencial = true;
    QString numeroNF;  // first number when not sequential
    QDateTime agora;   // the issue date of an empty dataEmissao
};

// The monthly billing run of fixed revenues and manual entries into service
// invoices, receivable titles and commissions.
class MonthlyBilling {
public:
    // The request once every check before the run has passed.
    struct Conferido {
        int mes = 0;
        int ano = 0;
        QDateTime emissao;
        bool dias = false;  // a day range was given
        int diaInicial = 0;
        int diaFinal = 0;
        int cliente = 0;
        bool integraReceber = false;
    };

    // The checks and questions before anything is read or written, in the
    // run's order, each refusal or No told through the message service:
    // input that is not what the fields accept, the month and year, a month
    // closed for finance, the issue date, the billing operation's link to
    // receivables, titles of the month that may have left, and the final
    // confirmation. None when the run stops.
    static std::optional<Conferido> conferir(const MonthlyBillingRequest& pedido);

    // An invoice or title amount: to cents, half away from zero.
    static Decimal valorEmCentavos(const Decimal& valor);
};

}  // namespace kv::finance::recurring
