#pragma once

#include "finance/recurring/FixedRevenues.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::finance::recurring {

// The forecast receivable titles a new fixed-revenue entry may write for
// its current item: one title a billed month of the item's validity, due on
// the item's due day, with the item's value and the configuration's forecast
// title type.
class ForecastTitles {
public:
    struct Pedido {
        int fixo = 0;      // FR_REGISTRO
        int cliente = 0;   // CFCODIGO
        QString razao;     // the client's name, the titles' bearer
        int receita = 0;   // the entry's RE_REGISTRO, 0 when none
        int operacao = 0;  // the operation typed in the form (OD_REGISTRO), 0 when none
        FixedRevenues::Item item;
    };

    // The box shown when the configuration names no forecast title type.
    static QString semTipoPrevisao();

    // The due date of `mes`/`ano` for `dia`: the month's last day when the
    // month is shorter.
    static QDate vencimento(int mes, int ano, int dia);

    // The due dates of the item's titles: the months from its start to its
    // end month whose flag is set, while the due date is not after the end.
    // Empty without both dates.
    static QList<QDate> vencimentos(const FixedRevenues::Item& item);

    // Writes the titles through the receivable title-creation service, all
    // in one unit of work, and returns their keys. Without the forecast
    // title type throws RecurringRuleError(semTipoPrevisao()) with nothing
    // written; a database error throws db::DatabaseError with nothing
    // written.
    static QList<int> gerar(const Pedido& pedido);
};

}  // namespace kv::finance::recurring
