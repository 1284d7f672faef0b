#pragma once

#include "platform/Decimal.h"

#include <QDateTime>
#include <QString>

namespace kv::db {
class UnitOfWork;
}

namespace kv::stock {

// An opening balance of one product in one company at a moment.
struct SaldoInicial {
    QString CECODEMP;
    int PR_REGISTRO = 0;
    QDateTime momento;  // the typed day at the time of the save
    Decimal quantidade;
    Decimal valor;        // unit value
    Decimal compraDolar;  // purchase value in dollars; 0 keeps the one from valor
    Decimal vendaDolar;   // sale value in dollars; 0 keeps the sale value
};

// Why an opening balance was not saved.
struct RecusaSaldoInicial {
    enum class Tipo { Nenhuma, ProdutoInexistente, SemOperacao, MesFechado };
    Tipo tipo = Tipo::Nenhuma;
    QString texto;
    explicit operator bool() const { return tipo != Tipo::Nenhuma; }
};

// Replaces the company's opening balance of the product on that day
// (whatever its time) with this one, posted under the stock operation of
// code 301; the product takes the value and the day as its last purchase, the
// dollar values above 0 as its purchase and sale values, and the company a
// first cost row when the product has none in any company. Refusals change nothing;
// database errors reach the caller, whose unit of work then rolls back.
RecusaSaldoInicial gravarSaldoInicial(db::UnitOfWork& work, const SaldoInicial& saldo);

}  // namespace kv::stock
