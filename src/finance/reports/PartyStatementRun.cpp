/*
 * Runs the horizontal statement of clients or suppliers and opens its rows. executar captures the
 * companies and then the parties under the run code, passes twelve date ranges to the procedure
 * and commits it all together; linhas reads back by the same code. mesesDoAno builds a list of
 * ranges that fits the filter's twelve columns.
 */
#include "finance/reports/PartyStatementRun.h"

#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "finance/reports/AnalysisCapture.h"
#include "finance/reports/MonthlyComparativeRun.h"

namespace kv::finance::reports::PartyStatementRun {

// The last day comes from the month's own length, so leap years need no special case: for 2024 the
// second pair is 1 to 29 February.
QList<QPair<QDate, QDate>> mesesDoAno(int ano)
{
    QList<QPair<QDate, QDate>> r;
    for (int m = 1; m <= 12; ++m) {
        const QDate primeiro(ano, m, 1);
        r << qMakePair(primeiro, QDate(ano, m, primeiro.daysInMonth()));
    }
    return r;
}

void executar(const PartyStatementFilter& f, const QString& codigoExecucao, const QDateTime& agora)
{
    db::UnitOfWork work;
    AnalysisCapture::CapturarEmpresas(f.empresas, codigoExecucao, agora.date());
    // No codes means the whole table of the chosen kind, and a type other than exactly "C" takes
    // suppliers.
    if (f.codigos.isEmpty()) {
        AnalysisCapture::CapturarTodos(f.tipo == QLatin1String("C") ? AnalysisCapture::Todos::Clientes
                                                                    : AnalysisCapture::Todos::Fornecedores,
                                       codigoExecucao, agora.date());
    } else {
        QList<QPair<int, std::optional<int>>> codigos;
        for (int c : f.codigos)
            codigos << qMakePair(c, std::optional<int>());
        AnalysisCapture::CapturarCodigos(codigos, codigoExecucao, agora.date());
    }
    db::StoredProcedure sp(QStringLiteral("SP_DEMONS_HORIZ_CL_FO"));
    for (int n = 1; n <= 12; ++n) {
        // value() gives a pair of null dates when the list has fewer than twelve entries, so the
        // procedure still gets all 24 bounds.
        const QPair<QDate, QDate> c = f.colunas.value(n - 1);
        // A null date becomes a null that keeps its date-time type, not a variant without a type.
        const auto data = [](const QDate& d) {
            return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0)))
                               : QVariant(QMetaType(QMetaType::QDateTime));
        };
        // The column number is padded to two digits: n = 3 sets DATA_INICIAL_COL_03.
        sp.setParam(QStringLiteral("DATA_INICIAL_COL_%1").arg(n, 2, 10, QLatin1Char('0')), data(c.first));
        sp.setParam(QStringLiteral("DATA_FINAL_COL_%1").arg(n, 2, 10, QLatin1Char('0')), data(c.second));
    }
    sp.setParam(QStringLiteral("STATUS_BAIXA"), MonthlyComparativeRun::statusBaixa(f.situacao));
    sp.setParam(QStringLiteral("STATUS_DATA"), CashFlowCodes::statusData(f.data));
    sp.setParam(QStringLiteral("TIPO_DE_TABELA"), f.tipo);
    sp.setParam(QStringLiteral("DATA_EXECUCAO"), agora);
    sp.setParam(QStringLiteral("CODIGO_EXECUCAO"), codigoExecucao);
    sp.execute();
    work.commit();
}

std::unique_ptr<db::DataSet> linhas(const QString& codigoExecucao)
{
    auto q = std::make_unique<db::DataSet>(
        QStringLiteral("SELECT * FROM DEMONSTRATIVO_HORIZ_CLI_FOR WHERE CODIGO_EXECUCAO = :CODIGO ORDER BY "
                       "CECODEMP, DESCRICAO"));
    q->setParam(QStringLiteral("CODIGO"), codigoExecucao);
    q->open();
    return q;
}

}  // namespace kv::finance::reports::PartyStatementRun
