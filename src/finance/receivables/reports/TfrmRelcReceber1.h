#pragma once

#include "finance/receivables/reports/ReceivableReportBase.h"
#include "ui/ReportDocument.h"

#include <QMap>

namespace kv::finance::receivables {

// "Relatórios de Títulos": the simplified listing, one entry per title
// (its first revenue line's revenue, its other lines under it when
// detailed), breaks per company, client or account, day and title, and the
// general totals by period and settlement state (per company with
// "Agrupar").
class TfrmRelcReceber1 : public ReceivableReportFields {
public:
    QString QRLaFornecedor;  // "Total do Cliente :", "Total da Conta :" or empty

    // Reads the statement's rows (6.161's listing) into one row per title.
    void abrir(const ReportStatement& sql);
    const QList<QVariantMap>& titulos() const { return titulos_; }
    bool vazio() const { return titulos_.isEmpty(); }

    // The general totals of each block: by company with "Agrupar" and
    // companies listed, else one block under the key "".
    QMap<QString, TotaisGerais> totaisGerais() const;
    QString chaveBloco(const QVariantMap& titulo) const;

    ui::ReportDocument relatorio() const;

private:
    QList<QVariantMap> titulos_;
};

}  // namespace kv::finance::receivables
