#pragma once

#include "finance/reports/PartyStatementRun.h"

#include <optional>

namespace kv::finance::reports {

// What one run of the horizontal analysis of expenses (payable titles and
// their expense lines) or of revenues (receivable titles and their revenue
// lines) covers: twelve date columns and the codes, group and item (no item:
// the whole group).
struct HorizontalAnalysisFilter {
    bool receitas = false;
    QList<QPair<QDate, QDate>> colunas;
    DataFluxo data = DataFluxo::Vencimento;
    SituacaoFluxo situacao = SituacaoFluxo::Quitados;
    QStringList empresas;
    QList<QPair<int, std::optional<int>>> codigos;
};

namespace HorizontalAnalysisRun {

// Companies and codes captured and SP_DEMONSTRATIVO_HORIZ (revenues:
// SP_DEMONSTRATIVO_HORIZ_RE) run in one unit of work; throws
// db::DatabaseError, and nothing of the run is kept then.
void executar(const HorizontalAnalysisFilter& f, const QString& codigoExecucao,
              const QDateTime& agora = QDateTime::currentDateTime());
// The run's rows of DEMONSTRATIVO_HORIZ (or DEMONSTRATIVO_HORIZ_RECEITA) by
// company and code, opened.
std::unique_ptr<db::DataSet> linhas(const QString& codigoExecucao, bool receitas = false);

}  // namespace HorizontalAnalysisRun

}  // namespace kv::finance::reports
