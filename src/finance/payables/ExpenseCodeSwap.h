#pragma once

#include <QObject>
#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::finance::payables {

// Moving the payable title lines (FORTITITENS) of one expense code to
// another, so that the expense registry can delete the old code afterwards.
class ExpenseCodeSwap {
public:
    // The lines of the expense :Despesa with their title and supplier: the
    // title's key, issue, due and settlement dates, number and value, the
    // supplier's name.
    static db::DataSet* criarQryTitulos(QObject* parent);
    // The codes the lines may move to (:DespesaAntiga is the old key): every
    // other expense of the old code's registry company, as DESPESA
    // ("ggg.iii"), DS_DESC1 and DS_REGISTRO, in code order.
    static db::DataSet* criarQryDespesasNovas(QObject* parent);

    // Rewrites every line of `despesaAntiga` with the key, six-digit code and
    // description of `despesaNova`, in one transaction; returns how many
    // lines changed. A new expense that does not exist, belongs to another
    // registry company or is the old one itself changes nothing and throws
    // std::invalid_argument; database errors throw db::DatabaseError with
    // nothing written.
    static int trocar(int despesaAntiga, int despesaNova);
};

}  // namespace kv::finance::payables
