#pragma once

#include "finance/receivables/reports/ReceivableReportBase.h"
#include "ui/ReportDocument.h"

namespace kv::finance::receivables {

// "Relatório de Títulos (Contas a Receber)" on A4 landscape: one block per
// title with its revenue lines packed into one label, breaks per client,
// account and day, and the general totals whose open titles are split by
// today's date.
class TRltTitulosReceberPaisagem : public ReceivableReportFields {
public:
    QDate hoje = QDate::currentDate();  // the workstation's date

    // Reads the statement's rows (6.161's listing) into one row per title,
    // with the description columns and the packed lines ("DESPESAS").
    void abrir(const ReportStatement& sql);
    const QList<QVariantMap>& titulos() const { return titulos_; }
    bool vazio() const { return titulos_.isEmpty(); }

    // One text line per revenue line, the description padded so that the
    // values align on the right (cut when too long for its value).
    static QString linhaDespesa(const QString& descricao, const QString& valor);
    // The height of the rule over the lines: 1, then 18 more for the first
    // line and 15 for each further one.
    static double alturaRegua(int linhas);
    TotaisGerais totaisGerais() const;

    ui::ReportDocument relatorio() const;

private:
    QList<QVariantMap> titulos_;
};

}  // namespace kv::finance::receivables
