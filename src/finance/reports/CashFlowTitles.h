#pragma once

#include "finance/reports/CashFlowRun.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace kv::db {
class DataSet;
}

namespace kv::finance::reports {

// Which titles lie behind a cell of the day grid.
enum class TitulosDoDia { Nenhum, Receber, PrevisaoReceber, Pagar, PrevisaoPagar };

// The titles of one day behind the cash-flow screen's columns: the titles of
// that kind placed on the day by the run's date kind and status, of the
// listed companies (none listed: every company). A title is a forecast when
// its type's code is the forecast type of its own company's configuration.
namespace CashFlowTitles {

// The kind of a day-grid column by its field ("VALOR_RECEBER_FINAL" ...);
// Nenhum for "Data", "Dia", "SubTotal" and "Saldo".
TitulosDoDia doCampo(const QString& campo);
bool pagar(TitulosDoDia t);
// The status letter a title's TI_BAIXADO must differ from: "S" for open
// titles, "N" for settled ones, "?" for all (a null TI_BAIXADO is open).
QString letraSituacao(SituacaoFluxo s);

// The titles, opened, ordered by TI_REGISTRO (Nenhum: null). Receivables
// come from VW_TITULOSCLIENTES, payables from VW_TITULOSFORNECEDORES; every
// value is bound.
std::unique_ptr<db::DataSet> titulos(TitulosDoDia tipo, const QDate& dia, const CashFlowFilter& filtro);

}  // namespace CashFlowTitles

}  // namespace kv::finance::reports
