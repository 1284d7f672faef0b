#pragma once

#include "finance/receivables/reports/ReceivableReportBase.h"
#include "ui/ReportDocument.h"

namespace kv::finance::receivables {

// "Relatórios de Títulos Receitas": one line per revenue line of the titles
// (a title without lines once, with no value), grouped by company and
// revenue or by company and cost centre, with a total per group and the
// grand total of the lines. With "Incluir títulos atrasados" the open
// titles dated before the period come by a UNION.
class TFRMRelCReceberReceita : public ReceivableReportFields {
public:
    bool PorReceita = true;             // revenue view; cost-centre view otherwise
    QString ReceitaGrupo, ReceitaItem;  // "001", "002": blank for all
    QString CentroCusto;                // DE_CODIGO; blank for all
    QString QRLabel17;

    ReportStatement MontarSQL() const;
    void abrir();
    const QList<QVariantMap>& linhas() const { return linhas_; }
    bool vazio() const { return linhas_.isEmpty(); }

    ui::ReportDocument relatorio() const;

private:
    QList<QVariantMap> linhas_;
};

}  // namespace kv::finance::receivables
