#pragma once

#include <QList>
#include <QString>

// The accounting module's side of an On-Line test: the destination company
// in the fiscal base and a chart of accounts under the data folder.
namespace kv::accounting::fixture {

// One account of the chart: group, grade, reduced code (blank for a
// degree's row), whether it carries cost centres.
struct ContaPlano {
    const char* grupo;
    const char* grau;
    const char* conta;
    bool centroCusto = false;
};

// Company `empresa` of 5-digit groups in the fiscal base (its EMPRESA and
// PARAMT rows) and the chart with `plano`; the accounting folder is the
// data folder's.
void PrepararBaseContabil(const QString& empresa, const QList<ContaPlano>& plano);

}  // namespace kv::accounting::fixture
