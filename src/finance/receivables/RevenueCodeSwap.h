#pragma once

#include <QObject>
#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::finance::receivables {

// Moving the receivable title lines (CLITITITENS) of one revenue code to
// another, so that the revenue registry can delete the old code afterwards.
class RevenueCodeSwap {
public:
    // The lines of the revenue :Receita with their title and client: the
    // title's key, issue, due and settlement dates, number and value, the
    // client's trade name, the line's revenue code and key.
    static db::DataSet* criarQryTitulos(QObject* parent);
    // The codes the lines may move to (:ReceitaAntiga is the old key): every
    // other revenue of the old code's registry company, as RECEITA
    // ("ggg.iii"), RE_DESC1 and RE_REGISTRO, in code order.
    static db::DataSet* criarQryReceitasNovas(QObject* parent);

    // "ggg.iii" without its point.
    static QString codigoSemPonto(const QString& receita);

    // Rewrites every line of `receitaAntiga` (in every company, settled
    // titles too) with the key, six-digit code and description of
    // `receitaNova`, in one transaction; returns how many lines changed.
    // A new revenue that does not exist, or the old one itself, changes
    // nothing and throws std::invalid_argument; database errors throw
    // db::DatabaseError with nothing written.
    static int trocar(int receitaAntiga, int receitaNova);
};

}  // namespace kv::finance::receivables
