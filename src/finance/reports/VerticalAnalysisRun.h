#pragma once

#include "finance/reports/CashFlowRun.h"

#include <QDate>
#include <QString>

#include <memory>

namespace kv::db {
class DataSet;
}

namespace kv::finance::reports {

// What one run of the vertical analysis of expenses (or revenues) covers:
// the period, the date kind and the status; every company, the filters of
// companies, groups and cost centres apply when the rows are read.
struct VerticalAnalysisFilter {
    bool receitas = false;
    DataFluxo data = DataFluxo::Vencimento;
    SituacaoFluxo situacao = SituacaoFluxo::Abertos;
    QDate inicial, final;
};

namespace VerticalAnalysisRun {

// The procedure of the date kind: SP_DESPESA_DTA_EMISSAO, _VENCIMENTO,
// _BAIXA (revenues: SP_RECEITA_DTA_...).
QString procedimento(const VerticalAnalysisFilter& f);
// Runs it in one unit of work with the period's first day at 00:00 and its
// last at 23:59; throws db::DatabaseError, and nothing of the run is kept.
void executar(const VerticalAnalysisFilter& f, const QString& codigoExecucao,
              const QDate& hoje = QDate::currentDate());
// The run's rows of ANALISE_VERTICAL_DESPESA (or _RECEITA), opened.
std::unique_ptr<db::DataSet> linhas(const QString& codigoExecucao, bool receitas = false);

}  // namespace VerticalAnalysisRun

}  // namespace kv::finance::reports
