#pragma once

#include "finance/reports/CashFlowRun.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace kv::finance::reports {

// What the cash-flow report from bank balances covers: the companies (never
// empty: the form fills the user's), the chosen bank accounts by CT_CODIGO
// (none: every account of those companies, and the titles without account
// under "0 - Carteira"), the period, the date kind and the status.
struct BankCashFlowFilter {
    DataFluxo data = DataFluxo::Vencimento;
    SituacaoFluxo situacao = SituacaoFluxo::Abertos;
    QDate inicial, final;
    QStringList empresas;
    QList<int> contas;
};

// The amounts of one row, of a day or of an account.
struct BankFlowAmounts {
    Decimal anterior, pendDeb, pendCred, saldo, pagtos, prevPagtos, transfPagtos, recebto, recebtoPrev,
        recebtoTransf, final;
    void somar(const BankFlowAmounts& o);  // the pending and the six flows
    // saldo = anterior - pendDeb + pendCred; final = saldo - outflows + inflows
    void fechar();
};

// One printed row of the detail: an account's day.
struct BankFlowRow {
    int conta = 0;      // CT_REGISTRO; 0 the titles without account
    int codigo = -1;    // CT_CODIGO; -1 none
    QString cabecalho;  // the group header: code, number, nickname, bank; or "0 - Carteira"
    QString nomeConta;  // Conta of the account summary: code, a hyphen, nickname
    QDate dia;
    BankFlowAmounts v;
};

struct BankCashFlowResult {
    QList<BankFlowRow> detalhe;
    QList<QPair<QDate, BankFlowAmounts>> dias;      // by date, each day's anterior and final as printed
    QList<QPair<QString, BankFlowAmounts>> contas;  // by account code
};

// The older cash-flow report: no procedure and no run code, the figures
// built from the titles, the bank movements and the balances. Each account
// starts from its cleared balance at the start date (SP_SALDOCOMPENSADO)
// and each of its days moves it by the pending movements, the payments,
// forecast payments and outgoing transfers, and the receipts, forecast
// receipts and incoming transfers of the day. Every value is bound.
namespace BankCashFlow {

// The rows and both summaries. Throws db::DatabaseError.
BankCashFlowResult calcular(const BankCashFlowFilter& f);

struct Cabecalho {
    QString empresa, usuario;
    QImage logo;
    QString inicial, final, ordem, situacao;
};
// The detail per account and day, then the day summary, then the account
// summary: one document, A4 landscape.
ui::ReportDocument imprimir(const BankCashFlowResult& r, const Cabecalho& c);

}  // namespace BankCashFlow

}  // namespace kv::finance::reports
