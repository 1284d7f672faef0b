#pragma once

#include <QDate>

namespace kv {

// Whether the posting forms may use a date: the closed months of
// FECHAMENTO_MENSAL (one row per month for every company) and the server's
// clock. Each reads on the main connection; database errors reach the caller.

// True when the month has a row whose FINANCEIRO is "S".
bool MesFechadoFinanceiro(int mes, int ano);
// True when the month has a row whose ESTOQUE is "S".
bool MesFechadoEstoque(int mes, int ano);
// True when the month is not later than the earliest month recorded; false
// for every month while the table is empty.
bool MesAnteriorAoFechamento(int mes, int ano);
// True when the date's year is earlier than the server's year minus anos.
bool DataMuitoAntiga(int anos, const QDate& data);

}  // namespace kv
