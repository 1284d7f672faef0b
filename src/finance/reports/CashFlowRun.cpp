/*
 * Runs the cash-flow procedure for a filter and reads back the day rows it stored. CashFlowCodes
 * turns the filter's choices into the procedure's letters and digits, the title column and the
 * screen texts. The run code ties the steps together: executar passes it to the company capture
 * and to the procedure, and linhas selects by it, so linhas comes after executar with the same
 * code.
 */
#include "finance/reports/CashFlowRun.h"

#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "finance/reports/AnalysisCapture.h"

namespace kv::finance::reports {

namespace CashFlowCodes {

QString statusTitulo(SituacaoFluxo s)
{
    switch (s) {
    case SituacaoFluxo::Abertos:
        return QStringLiteral("N");
    case SituacaoFluxo::Quitados:
        return QStringLiteral("S");
    case SituacaoFluxo::Todos:
        break;
    }
    return {};
}

// Vencimento leaves the switch and shares the final return, so a value outside the enum is treated
// as the due date too; colunaData and textoData do the same.
QString statusData(DataFluxo d)
{
    switch (d) {
    case DataFluxo::Emissao:
        return QStringLiteral("2");
    case DataFluxo::Pagamento:
        return QStringLiteral("3");
    case DataFluxo::Vencimento:
        break;
    }
    return QStringLiteral("1");
}

QString colunaData(DataFluxo d)
{
    switch (d) {
    case DataFluxo::Emissao:
        return QStringLiteral("TI_DTAEMISSAO");
    case DataFluxo::Pagamento:
        return QStringLiteral("TI_DTABAIXA");
    case DataFluxo::Vencimento:
        break;
    }
    return QStringLiteral("TI_DTAVENCIMENTO");
}

QString textoData(DataFluxo d)
{
    switch (d) {
    case DataFluxo::Emissao:
        return QString::fromUtf8("Emissão");
    case DataFluxo::Pagamento:
        return QStringLiteral("Pagamento");
    case DataFluxo::Vencimento:
        break;
    }
    return QStringLiteral("Vencimento");
}

QString textoSituacao(SituacaoFluxo s)
{
    switch (s) {
    case SituacaoFluxo::Quitados:
        return QString::fromUtf8("Somente Títulos Quitados");
    case SituacaoFluxo::Todos:
        return QString::fromUtf8("Considerar Todos os Títulos");
    case SituacaoFluxo::Abertos:
        break;
    }
    return QString::fromUtf8("Somente Títulos em Aberto");
}

}  // namespace CashFlowCodes

CashFlowTotals CashFlowRun::executar(const CashFlowFilter& filtro, const QString& codigoExecucao,
                                     const QDate& hoje)
{
    db::UnitOfWork work;
    // The company procedure receives no company list among its parameters; it depends on the
    // capture made just before it under the same run code and date.
    const bool porEmpresa = !filtro.empresas.isEmpty();
    if (porEmpresa)
        AnalysisCapture::CapturarEmpresas(filtro.empresas, codigoExecucao, hoje);
    db::StoredProcedure sp(porEmpresa ? QStringLiteral("SP_MOSTRA_FLUXO_DE_CAIXA_EMP")
                                      : QStringLiteral("SP_MOSTRA_FLUXO_DE_CAIXA_GERAL"));
    sp.setParam(QStringLiteral("DATA_INICIAL"), filtro.inicial);
    sp.setParam(QStringLiteral("DATA_FINAL"), filtro.final);
    sp.setParam(QStringLiteral("STATUS_TITULO"), CashFlowCodes::statusTitulo(filtro.situacao));
    sp.setParam(QStringLiteral("STATUS_DATA"), CashFlowCodes::statusData(filtro.data));
    sp.setParam(QStringLiteral("VALOR_DO_SALDO"), filtro.saldoInicial);
    // The same `hoje` goes to the capture and to the procedure, so a run that crosses midnight
    // still carries one date.
    sp.setParam(QStringLiteral("DATA_EXECUCAO"), hoje);
    sp.setParam(QStringLiteral("CODIGO_EXECUCAO"), codigoExecucao);
    sp.execute();
    CashFlowTotals t;
    t.receber = sp.output(QStringLiteral("VTOTAL_VALOR_RECEBER")).asDecimal();
    t.previsaoReceber = sp.output(QStringLiteral("VTOTAL_PREVISAO_RECEBER")).asDecimal();
    t.pagar = sp.output(QStringLiteral("VTOTAL_VALOR_PAGAR")).asDecimal();
    t.previsaoPagar = sp.output(QStringLiteral("VTOTAL_PREVISAO_PAGAR")).asDecimal();
    t.subtotal = sp.output(QStringLiteral("VTOTAL_SUBTOTAL")).asDecimal();
    // Commit comes after the outputs are read, so an exception in any earlier step leaves the unit
    // of work uncommitted.
    work.commit();
    return t;
}

std::unique_ptr<db::DataSet> CashFlowRun::linhas(const QString& codigoExecucao)
{
    // The table is shared between runs, and the code in the WHERE clause keeps them apart. A code
    // without rows gives an open, empty data set.
    auto q = std::make_unique<db::DataSet>(
        QStringLiteral("SELECT * FROM FLUXO_DE_CAIXA WHERE CODIGO_EXECUCAO = :CODIGO ORDER BY DATA"));
    q->setParam(QStringLiteral("CODIGO"), codigoExecucao);
    q->open();
    return q;
}

}  // namespace kv::finance::reports
