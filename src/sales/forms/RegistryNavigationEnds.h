#pragma once

class QToolButton;

namespace kv::db {
class DataSet;
}

namespace kv::sales {

// The registry's four move buttons as its data set's position allows while
// browsing: first and previous off on the first row, next and last off on the
// last, all four off without rows. Nothing changes while editing (the base
// keeps them off then).
void limitarNavegacao(const db::DataSet& dados, QToolButton* primeiro, QToolButton* anterior, QToolButton* proximo,
                      QToolButton* ultimo);

}  // namespace kv::sales
