#pragma once

#include <QString>

// The books' side of a company, reference data of the accounting program:
// its company and parameters in the fiscal tables, the chart of accounts
// every registry of the month names, and the integration's settings (data
// folder, company, no cost centres). The accounts of the chart:
//   00050 the collecting bank account     00051 the paying (cash) account
//   00400 the sales client                00300 the service supplier
//   00100 services expense                00111 sales revenue
//   00200 interest paid                   00201 interest received
//   00220 discount granted
//   00150 the merchandise stock            00112 ICMS on sales
//   00113 ISS on services                  00310 ICMS due
//   00311 ISS due
namespace kv::scenario {

// Writes the books of `empresa` into `pasta` and points the integration at
// them. Fatal failures are gtest's.
void prepararLivros(const QString& empresa, const QString& pasta);
// Closes the books' tables and restores the integration's routines.
void fecharLivros();

// The configuration record's accounting settings (double entry, the
// history templates of payments and receipts) and the books' company of
// `empresa`: reference rows of the company, not business rows.
void configurarContabilidade(const QString& empresa, int registroCodigos);

}  // namespace kv::scenario
