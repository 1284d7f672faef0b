#pragma once

#include "finance/reports/CashFlowRun.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

namespace kv::db {
class DataSet;
}

namespace kv::finance::reports {

// What one run of the horizontal statement by client or supplier covers:
// twelve columns of date ranges (a null bound: the column gets nothing).
struct PartyStatementFilter {
    QList<QPair<QDate, QDate>> colunas;  // twelve, start and end
    DataFluxo data = DataFluxo::Vencimento;
    SituacaoFluxo situacao = SituacaoFluxo::Quitados;
    QString tipo;          // "C" clients; "F" or empty suppliers
    QStringList empresas;  // CECODEMP, never empty: the window fills the user's
    QList<int> codigos;    // CFCODIGO; none: every client or supplier
};

namespace PartyStatementRun {

// The twelve months of a year, first to last day.
QList<QPair<QDate, QDate>> mesesDoAno(int ano);

// Companies, clients or suppliers captured and SP_DEMONS_HORIZ_CL_FO run in
// one unit of work; throws db::DatabaseError, and nothing of the run is kept
// then.
void executar(const PartyStatementFilter& f, const QString& codigoExecucao,
              const QDateTime& agora = QDateTime::currentDateTime());
// The run's rows by company and name, opened.
std::unique_ptr<db::DataSet> linhas(const QString& codigoExecucao);

}  // namespace PartyStatementRun

}  // namespace kv::finance::reports
