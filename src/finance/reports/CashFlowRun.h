#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace kv::db {
class DataSet;
}

namespace kv::finance::reports {

// "Ordem": the title date that places a title on a day.
enum class DataFluxo { Emissao, Vencimento, Pagamento };
// The status choice of the cash-flow filters.
enum class SituacaoFluxo { Abertos, Quitados, Todos };

// What one cash-flow run covers.
struct CashFlowFilter {
    DataFluxo data = DataFluxo::Vencimento;
    SituacaoFluxo situacao = SituacaoFluxo::Abertos;
    QDate inicial, final;
    Decimal saldoInicial;  // the opening value the running balance starts from
    QStringList empresas;  // CECODEMP in list order; empty: every company
};

// The period totals the procedure hands back.
struct CashFlowTotals {
    Decimal receber, previsaoReceber, pagar, previsaoPagar, subtotal;
};

namespace CashFlowCodes {
// STATUS_TITULO of the procedures: "N" open only, "S" settled only, "" all.
QString statusTitulo(SituacaoFluxo s);
// STATUS_DATA: "2" issue, "1" due, "3" payment.
QString statusData(DataFluxo d);
// The title column of the date kind, from a fixed map.
QString colunaData(DataFluxo d);
QString textoData(DataFluxo d);          // "Emissão", "Vencimento", "Pagamento"
QString textoSituacao(SituacaoFluxo s);  // "Somente Títulos em Aberto", ...
}  // namespace CashFlowCodes

// The day-by-day cash flow computed by the database: the companies captured
// under the run code and SP_MOSTRA_FLUXO_DE_CAIXA_EMP, or, with no company,
// SP_MOSTRA_FLUXO_DE_CAIXA_GERAL over every company; both fill
// FLUXO_DE_CAIXA with one row per calendar day of the period.
class CashFlowRun {
public:
    // Capture and procedure in one unit of work. Throws db::DatabaseError
    // (nothing of the run is kept then).
    static CashFlowTotals executar(const CashFlowFilter& filtro, const QString& codigoExecucao,
                                   const QDate& hoje = QDate::currentDate());
    // The run's FLUXO_DE_CAIXA rows ordered by DATA, opened.
    static std::unique_ptr<db::DataSet> linhas(const QString& codigoExecucao);
};

}  // namespace kv::finance::reports
