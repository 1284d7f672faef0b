/*
 * Folds the flat rows of the titles query into one record per run of equal registers, with the
 * rows' total already summed.
 */
#include "finance/payables/PayablesReportTitle.h"

#include "finance/payables/PayablesReportSql.h"

#include <algorithm>

namespace kv::finance::payables {

QList<PayablesReportTitle> PayablesReportTitle::agrupar(const QList<QVariantMap>& linhas)
{
    QList<PayablesReportTitle> r;
    qsizetype i = 0;
    while (i < linhas.size()) {
        const QVariant chave = linhas.at(i).value(QStringLiteral("TI_REGISTRO"));
        QList<QVariantMap> doTitulo;
        // Only neighbouring rows are joined, so the query must return a title's rows together; the
        // same register further down would start a second title. At least one row is taken each
        // time, which `takeFirst` below needs.
        while (i < linhas.size() && linhas.at(i).value(QStringLiteral("TI_REGISTRO")) == chave)
            doTitulo << linhas.at(i++);
        std::stable_sort(doTitulo.begin(), doTitulo.end(), [](const QVariantMap& a, const QVariantMap& b) {
            return a.value(QStringLiteral("IT_REGISTRO")).toInt() <
                   b.value(QStringLiteral("IT_REGISTRO")).toInt();
        });
        PayablesReportTitle t;
        t.primeira = doTitulo.takeFirst();
        t.demais = doTitulo;
        for (const QVariantMap& l : t.todas())
            t.total += PayablesReportSql::valor(l, QStringLiteral("IT_VLRTOTAL"));
        r << t;
    }
    return r;
}

}  // namespace kv::finance::payables
