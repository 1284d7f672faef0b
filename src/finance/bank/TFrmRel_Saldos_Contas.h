#pragma once

#include "finance/bank/AccountStatement.h"
#include "finance/bank/AccountStatementReport.h"
#include "ui/ReportDocument.h"

namespace kv::finance::bank {

// "Extrato de Conta Corrente" "RESUMIDO": one line per movement with debit
// and credit columns, the running balance, and the pending totals at the end.
class TFrmRel_Saldos_Contas {
public:
    using Cabecalho = AccountStatementReport::Cabecalho;

    // What the heading takes as the report starts: the report user name and
    // the company logo (a logo that cannot be read is left out).
    static void QuickRep1BeforePrint(Cabecalho& cabecalho);
    // The pages of the statement.
    static ui::ReportDocument QuickRep1(const AccountStatement::Extrato& extrato, const Cabecalho& cabecalho);
};

// "Extrato de Conta Corrente" "DETALHADO": one row per movement or cheque,
// each followed by the title lines it paid.
class TFrmRel_Saldos_Contas_Analitico {
public:
    using Cabecalho = AccountStatementReport::Cabecalho;

    // The report user name and the company logo, as the summary's.
    static void FormCreate(Cabecalho& cabecalho);
    static ui::ReportDocument QuickRep1(const AccountStatement::Extrato& extrato, const Cabecalho& cabecalho);
};

}  // namespace kv::finance::bank
