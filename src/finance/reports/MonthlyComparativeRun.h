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

// What one run of the monthly comparative of payments against receipts
// covers. The defaults are the filter window's: both sides by payment date,
// settled titles only.
struct MonthlyComparativeFilter {
    int mesInicial = 1, mesFinal = 12, anoInicial = 2000, anoFinal = 2000;
    int diaInicial = 1, diaFinal = 31;
    DataFluxo dataPagar = DataFluxo::Pagamento, dataReceber = DataFluxo::Pagamento;
    SituacaoFluxo baixaPagar = SituacaoFluxo::Quitados, baixaReceber = SituacaoFluxo::Quitados;
    bool porEmpresa = false;
    QStringList empresas;  // CECODEMP, never empty: the window fills the user's
};

// The comparative computed by the database: the companies captured under the
// run code and SP_COMPARATIVO_MENSAL, which fills COMPARATIVO_MENSAL.
namespace MonthlyComparativeRun {

// STATUS_BAIXA: "S" open only, "N" settled only, "?" all.
QString statusBaixa(SituacaoFluxo s);

// Capture and procedure in one unit of work; throws db::DatabaseError, and
// nothing of the run is kept then.
void executar(const MonthlyComparativeFilter& f, const QString& codigoExecucao,
              const QDateTime& agora = QDateTime::currentDateTime());
// The run's rows by company, year and month, opened.
std::unique_ptr<db::DataSet> linhas(const QString& codigoExecucao);

}  // namespace MonthlyComparativeRun

}  // namespace kv::finance::reports
