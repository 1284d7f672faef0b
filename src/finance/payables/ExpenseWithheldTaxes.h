#pragma once

#include <QObject>
#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::finance::payables {

// The withheld taxes an expense code triggers (TAB_IMPOSTORETIDOXDESPESA).
class ExpenseWithheldTaxes {
public:
    // The links of the expense :Despesa: IRD_REGISTRO, IP_REGISTRO,
    // IP_COD_RECOLHIMENTO, DES_RETENCAO (the tax's withholding expense) and
    // DES_RECOLHIMENTO (its collection expense), ordered by the two names.
    static db::DataSet* criarQryRetencoes(QObject* parent);

    // Links the tax to the expense, under the expense's company. Throws
    // db::DatabaseError.
    static void incluir(int despesa, int imposto, const QString& empresa);
    // Removes the link with that key; a key of 0 or below changes nothing.
    static void remover(int registro);
};

}  // namespace kv::finance::payables
