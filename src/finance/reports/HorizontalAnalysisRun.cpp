/*
 * Runs the horizontal analysis through a stored procedure and reads back its result rows. The
 * execution code links the steps: it marks the captured companies and codes, goes to the procedure
 * and later selects the rows, so linhas must get the same code, and the same choice of revenues or
 * expenses, as executar.
 */
#include "finance/reports/HorizontalAnalysisRun.h"

#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "finance/reports/AnalysisCapture.h"
#include "finance/reports/MonthlyComparativeRun.h"

namespace kv::finance::reports::HorizontalAnalysisRun {

void executar(const HorizontalAnalysisFilter& f, const QString& codigoExecucao, const QDateTime& agora)
{
    // Captures and procedure share this unit of work, and an exception on the way skips the
    // commit.
    db::UnitOfWork work;
    AnalysisCapture::CapturarEmpresas(f.empresas, codigoExecucao, agora.date());
    AnalysisCapture::CapturarCodigos(f.codigos, codigoExecucao, agora.date());
    db::StoredProcedure sp(f.receitas ? QStringLiteral("SP_DEMONSTRATIVO_HORIZ_RE")
                                      : QStringLiteral("SP_DEMONSTRATIVO_HORIZ"));
    for (int n = 1; n <= 12; ++n) {
        // A list shorter than twelve yields a pair of invalid dates here, which the lambda turns
        // into typed nulls, so all 24 date parameters are set on each run.
        const QPair<QDate, QDate> c = f.colunas.value(n - 1);
        const auto data = [](const QDate& d) {
            return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0)))
                               : QVariant(QMetaType(QMetaType::QDateTime));
        };
        sp.setParam(QStringLiteral("DATA_INICIAL_COL_%1").arg(n, 2, 10, QLatin1Char('0')), data(c.first));
        sp.setParam(QStringLiteral("DATA_FINAL_COL_%1").arg(n, 2, 10, QLatin1Char('0')), data(c.second));
    }
    sp.setParam(QStringLiteral("STATUS_BAIXA"), MonthlyComparativeRun::statusBaixa(f.situacao));
    sp.setParam(QStringLiteral("STATUS_DATA"), CashFlowCodes::statusData(f.data));
    sp.setParam(QStringLiteral("DATA_EXECUCAO"), QDateTime(agora.date(), QTime(0, 0)));
    sp.setParam(QStringLiteral("CODIGO_EXECUCAO"), codigoExecucao);
    sp.execute();
    work.commit();
}

std::unique_ptr<db::DataSet> linhas(const QString& codigoExecucao, bool receitas)
{
    // The caller owns the data set, which is already open.
    auto q = std::make_unique<db::DataSet>(
        receitas ? QStringLiteral("SELECT * FROM DEMONSTRATIVO_HORIZ_RECEITA WHERE CODIGO_EXECUCAO = :CODIGO "
                                  "ORDER BY CECODEMP, RE_COD1, RE_COD2")
                 : QStringLiteral("SELECT * FROM DEMONSTRATIVO_HORIZ WHERE CODIGO_EXECUCAO = :CODIGO "
                                  "ORDER BY CECODEMP, DS_COD1, DS_COD2"));
    q->setParam(QStringLiteral("CODIGO"), codigoExecucao);
    q->open();
    return q;
}

}  // namespace kv::finance::reports::HorizontalAnalysisRun
