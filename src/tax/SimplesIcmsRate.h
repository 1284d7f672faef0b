#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>

namespace kv::tax {

// The first and last day of the twelve whole months before data's month.
struct JanelaFaturamento {
    QDate inicio;
    QDate fim;
};
JanelaFaturamento JanelaFaturamentoSimples(const QDate& data);

// The company's billed revenue in the window: every outgoing invoice of kind
// M, C, I or S to a client, status neither 2 nor 4, counting its items whose
// operation nature bills, plus each such invoice's other expenses once.
Decimal FaturamentoSimples(const QString& empresa, const JanelaFaturamento& janela);

// The ICMS rate of the Simples band that holds the company's revenue of the
// twelve months before data's month, the revenue rounded to cents (roundCents)
// first; above (or outside) every band the table's highest rate, 0 for an
// empty table. Read on the second connection.
Decimal AliquotaIcmsSimples(const QString& empresa, const QDate& data);

}  // namespace kv::tax
