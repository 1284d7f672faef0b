/*
 * Runs the vertical analysis of revenues or expenses in the database and opens the rows it stored.
 * executar picks the procedure by kind and date, runs it under the run code and commits; linhas is
 * called afterwards with the same code and the same kind, since each kind is read from its own
 * table.
 */
#include "finance/reports/VerticalAnalysisRun.h"

#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "finance/reports/MonthlyComparativeRun.h"

namespace kv::finance::reports::VerticalAnalysisRun {

QString procedimento(const VerticalAnalysisFilter& f)
{
    const QString base = f.receitas ? QStringLiteral("SP_RECEITA_DTA_") : QStringLiteral("SP_DESPESA_DTA_");
    // Vencimento shares the last return with a value outside the enum. Revenues by Pagamento give
    // SP_RECEITA_DTA_BAIXA.
    switch (f.data) {
    case DataFluxo::Emissao:
        return base + QStringLiteral("EMISSAO");
    case DataFluxo::Pagamento:
        return base + QStringLiteral("BAIXA");
    case DataFluxo::Vencimento:
        break;
    }
    return base + QStringLiteral("VENCIMENTO");
}

void executar(const VerticalAnalysisFilter& f, const QString& codigoExecucao, const QDate& hoje)
{
    db::UnitOfWork work;
    db::StoredProcedure sp(procedimento(f));
    sp.setParam(QStringLiteral("DATA_INICIAL"), QDateTime(f.inicial, QTime(0, 0)));
    // The period runs from 00:00 on the first day to 23:59 on the last, so times during the final
    // day fall within it.
    sp.setParam(QStringLiteral("DATA_FINAL"), QDateTime(f.final, QTime(23, 59)));
    sp.setParam(QStringLiteral("STATUS_BAIXA"), MonthlyComparativeRun::statusBaixa(f.situacao));
    sp.setParam(QStringLiteral("DATA_EXECUCAO"), QDateTime(hoje, QTime(23, 59)));
    sp.setParam(QStringLiteral("CODIGO_EXECUCAO"), codigoExecucao);
    sp.execute();
    // Reached only when the procedure did not throw.
    work.commit();
}

std::unique_ptr<db::DataSet> linhas(const QString& codigoExecucao, bool receitas)
{
    auto q = std::make_unique<db::DataSet>(
        receitas ? QStringLiteral("SELECT * FROM ANALISE_VERTICAL_RECEITA WHERE CODIGO_EXECUCAO = :CODIGO "
                                  "ORDER BY CECODEMP, RE_COD1, RE_COD2, VALOR")
                 : QStringLiteral("SELECT * FROM ANALISE_VERTICAL_DESPESA WHERE CODIGO_EXECUCAO = :CODIGO "
                                  "ORDER BY CECODEMP, DS_COD1, DS_COD2, VALOR"));
    q->setParam(QStringLiteral("CODIGO"), codigoExecucao);
    q->open();
    return q;
}

}  // namespace kv::finance::reports::VerticalAnalysisRun
