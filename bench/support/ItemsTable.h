#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace kv::bench {

// The benchmarks' own ten-column table BENCH_ITENS, with `count` rows whose
// descriptions all contain "ITEM".
void createItems(QSqlDatabase db, int count);

// A database holding the items table with `count` rows (see fixtureDatabase),
// a fresh copy per call.
QString itemsDatabase(int count);

// The ten values of a new row with the key `key`.
QVariantList itemValues(int key);

QString itemColumns();     // "IT_REGISTRO, IT_CODIGO, ..."
QString itemInsert();      // with :IT_REGISTRO ... parameters
QString itemInsertBare();  // with ? placeholders
QString itemModify();      // by :OLD_IT_REGISTRO
QString itemDelete();

}  // namespace kv::bench
