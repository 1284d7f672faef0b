#pragma once

#include "finance/reports/PartyStatementRun.h"

#include <optional>

namespace kv::finance::reports {

// What one run of the horizontal analysis of expenses covers: twelve date
// columns and the expense codes, group and item (no item: the whole group).
struct HorizontalExpenseFilter {
    QList<QPair<QDate, QDate>> colunas;
    DataFluxo data = DataFluxo::Vencimento;
    SituacaoFluxo situacao = SituacaoFluxo::Quitados;
    QStringList empresas;
    QList<QPair<int, std::optional<int>>> codigos;
};

namespace HorizontalExpenseRun {

// Companies and codes captured and SP_DEMONSTRATIVO_HORIZ run in one unit of
// work; throws db::DatabaseError, and nothing of the run is kept then.
void executar(const HorizontalExpenseFilter& f, const QString& codigoExecucao,
              const QDateTime& agora = QDateTime::currentDateTime());
// The run's rows by company and code, opened.
std::unique_ptr<db::DataSet> linhas(const QString& codigoExecucao);

}  // namespace HorizontalExpenseRun

}  // namespace kv::finance::reports
