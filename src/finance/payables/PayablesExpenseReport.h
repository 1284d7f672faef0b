#pragma once

#include "finance/payables/PayablesReportSql.h"
#include "ui/ReportDocument.h"

#include <QList>
#include <QSet>

namespace kv::finance::payables {

// "Relatórios de Títulos Despesas": one line per expense line of the
// selected titles (or per apportioned part of a line), grouped by expense
// code ("Despesa") or by company and cost centre ("Centro de Custo"), with a
// total per group and in all. Negative lines of a withheld-tax expense are
// marked "(*)" and left out of the totals.
class PayablesExpenseReport {
public:
    static ReportStatement consulta(const PayablesReportFilter& f);
    static QString montarWhere(const PayablesReportFilter& f, QVariantMap& params, bool atrasado);
    // 3; then 20, 21 (expense) or 25 (cost centre); then by the ordering.
    static QList<int> montarOrderBy(const PayablesReportFilter& f);
    // The cost centre of the current company with that code; 0 when none.
    static int registroCentroCusto(const QString& codigo, const QString& empresa);

    // The rows, each with CONTA ('S' when it counts in the totals), MARCA
    // ("(*)" or empty) and GRUPO (the group's key: the company and the two
    // expense numbers, or the company and the cost-centre code). With the
    // cost-centre relation, only rows of related cost centres remain.
    static QList<QVariantMap> linhas(const PayablesReportFilter& f, const QString& empresaAtual);
    static void marcar(QList<QVariantMap>& linhas, const PayablesReportFilter& f, const QSet<int>& impostos);
    // The expenses under which withheld taxes are posted.
    static QSet<int> despesasDeImposto();

    static ui::ReportDocument relatorio(const QList<QVariantMap>& linhas, const PayablesReportFilter& f,
                                        const PayablesReportHeader& cabecalho);
};

}  // namespace kv::finance::payables
