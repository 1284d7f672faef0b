#include "MonthCommissions.h"

#include "MonthMoneyAndBooks.h"

#include "sales/ContractCommissions.h"

#include <gtest/gtest.h>

namespace kv::scenario {

void contractCommissionOfTheMonth(const MonthMoney& m, int titulo)
{
    sales::ContractCommissionFilter f;
    f.empresa = m.empresa;
    QStringList lidas;
    for (const sales::OrderRow& r : sales::ContractCommissions::listar(f)) {
        const auto texto = [&r](const char* coluna) {
            return r.value(QLatin1String(coluna)).toString().trimmed();
        };
        const auto valor = [&r](const char* coluna) {
            return Decimal::fromString(r.value(QLatin1String(coluna)).toString()).toString(2);
        };
        lidas << QStringList{texto("CECODEMP"),     texto("TI_REGISTRO"),   texto("NF_NUMERO"),
                             texto("PR_DESCRICAO"), texto("VE_DESCRICAO"),  texto("VE_REGISTRO"),
                             valor("VE_COMISSAO"),  valor("CM_VLRPRODUTO"), valor("VALORCOMISSAO")}
                     .join(QLatin1Char(' '));
    }
    // The contract's service 1.500,00 readjusted by 4 % = 1.560,00, billed
    // on the company's invoice 2 and its own title; its seller's 5 %:
    // 1.560,00 x 5 / 100 = 78,00. Another company billing the same client
    // on the same day has its own commission, on its own title.
    EXPECT_EQ(lidas, QStringList{QStringLiteral("%1 %2 2 MONTAGEM DORA %3 5.00 1560.00 78.00")
                                     .arg(m.empresa)
                                     .arg(titulo)
                                     .arg(m.vendedor)});
}

}  // namespace kv::scenario
