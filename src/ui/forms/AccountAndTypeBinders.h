#pragma once

#include <QString>

class QLabel;
class QLineEdit;

namespace kv::db {
class DataSet;
}

namespace kv::ui {

// The two most common code-to-description bindings, over the lookup module's
// shared queries (or `query` when given; a query of their own without either).
// Before the company configuration is loaded both only empty the label and
// answer true.

// The bank account typed in `codigo`: the record's CT_REGISTRO is set as the
// binder does; with a label, the label shows the bank, agency, account and
// nickname, and `registro` receives the account's register.
bool MostrarContaCorrente(QLineEdit* codigo, QLabel* rotulo, db::DataSet* dataSet, bool semBuscaReversa,
                          int& registro, db::DataSet* query = nullptr);

// The title type typed in `codigo`, which is first rewritten as four digits
// (7 -> 0007) when it is a number; looked up among `empresa`'s types. With
// `comRegistro`, `registro` receives the type's TP_REGISTRO.
bool MostrarTipo(QLineEdit* codigo, QLabel* rotulo, db::DataSet* dataSet, bool semBuscaReversa, int& registro,
                 const QString& empresa, bool comRegistro, db::DataSet* query = nullptr);

}  // namespace kv::ui
