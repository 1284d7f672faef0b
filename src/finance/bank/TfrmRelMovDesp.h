#pragma once

#include "finance/bank/MovementsByCode.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::finance::bank {

// "DESPESA POR MOVIMENTAÇÃO BANCÁRIA": the movements by code in the summary
// layout "[Sintético]" (one line per code) or the analytic "[Analítico]"
// (one line per movement), grouped by code, with the sub totals and the
// grand total. `empresa` is the heading's company text.
class TfrmRelMovDesp {
public:
    static ui::ReportDocument qrMov(const MovementsByCode::Pedido& pedido,
                                    const QList<MovementsByCode::Linha>& linhas, const QString& empresa,
                                    const QDate& emissao = QDate::currentDate());
    static ui::ReportDocument qrMovAnalitico(const MovementsByCode::Pedido& pedido,
                                             const QList<MovementsByCode::Linha>& linhas,
                                             const QString& empresa,
                                             const QDate& emissao = QDate::currentDate());
    // The layout the request's "Tipo" names.
    static ui::ReportDocument relatorio(const MovementsByCode::Pedido& pedido,
                                        const QList<MovementsByCode::Linha>& linhas, const QString& empresa,
                                        const QDate& emissao = QDate::currentDate());
};

}  // namespace kv::finance::bank
