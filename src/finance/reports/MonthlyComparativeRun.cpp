/*
 * Runs the monthly comparative in the database and opens its result. executar captures the
 * companies and calls the procedure under one run code; linhas then selects the rows carrying that
 * code. So linhas must get the code that an earlier executar was given and has committed.
 */
#include "finance/reports/MonthlyComparativeRun.h"

#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "finance/reports/AnalysisCapture.h"

namespace kv::finance::reports::MonthlyComparativeRun {

QString statusBaixa(SituacaoFluxo s)
{
    switch (s) {
    case SituacaoFluxo::Abertos:
        return QStringLiteral("S");
    case SituacaoFluxo::Quitados:
        return QStringLiteral("N");
    case SituacaoFluxo::Todos:
        break;
    }
    return QStringLiteral("?");
}

void executar(const MonthlyComparativeFilter& f, const QString& codigoExecucao, const QDateTime& agora)
{
    db::UnitOfWork work;
    // None of the parameters below names a company. The run code is the only link shown between
    // the procedure and this capture, so both must get the same one.
    AnalysisCapture::CapturarEmpresas(f.empresas, codigoExecucao, agora.date());
    db::StoredProcedure sp(QStringLiteral("SP_COMPARATIVO_MENSAL"));
    sp.setParam(QStringLiteral("MES_INICIAL"), f.mesInicial);
    sp.setParam(QStringLiteral("MES_FINAL"), f.mesFinal);
    sp.setParam(QStringLiteral("ANO_INICIAL"), f.anoInicial);
    sp.setParam(QStringLiteral("ANO_FINAL"), f.anoFinal);
    sp.setParam(QStringLiteral("STATUS_DATA_PAGAR"), CashFlowCodes::statusData(f.dataPagar));
    sp.setParam(QStringLiteral("STATUS_DATA_RECEBER"), CashFlowCodes::statusData(f.dataReceber));
    sp.setParam(QStringLiteral("STATUS_BAIXA_PAGAR"), statusBaixa(f.baixaPagar));
    sp.setParam(QStringLiteral("STATUS_BAIXA_RECEBER"), statusBaixa(f.baixaReceber));
    sp.setParam(QStringLiteral("POR_EMPRESA"), f.porEmpresa ? QStringLiteral("S") : QStringLiteral("N"));
    sp.setParam(QStringLiteral("DATA_EXECUCAO"), agora);
    sp.setParam(QStringLiteral("CODIGO_EXECUCAO"), codigoExecucao);
    sp.setParam(QStringLiteral("DIA_INICIAL"), f.diaInicial);
    sp.setParam(QStringLiteral("DIA_FINAL"), f.diaFinal);
    sp.execute();
    // An exception from the capture or the procedure skips this line and leaves the unit
    // uncommitted.
    work.commit();
}

std::unique_ptr<db::DataSet> linhas(const QString& codigoExecucao)
{
    auto q = std::make_unique<db::DataSet>(QStringLiteral(
        "SELECT * FROM COMPARATIVO_MENSAL WHERE CODIGO_EXECUCAO = :CODIGO ORDER BY CECODEMP, ANO, MES"));
    q->setParam(QStringLiteral("CODIGO"), codigoExecucao);
    q->open();
    return q;
}

}  // namespace kv::finance::reports::MonthlyComparativeRun
