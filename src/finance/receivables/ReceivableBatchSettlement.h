#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::finance::receivables {

// Settles the titles the user selected in the portfolio in full, all in one
// transaction: a database error takes the whole batch back.
struct BatchSettlementRequest {
    QDate data;
    QString conta;  // account code (CT_CODIGO), looked up in each title's company
    QString tipo;   // title type code, likewise
    QString aviso;  // notice number
    struct Linha {
        int registro = 0;
        // The list shows it settled (value, flag and date): skipped silently.
        bool baixadoNaLista = false;
    };
    QList<Linha> titulos;
};

struct BatchSettlementRefusal {
    QString texto;
    QString campo;     // the edit that takes the focus
    bool aviso = true; // a warning; false: a plain message
    QDate dataForcada; // the notice's settlement date, put in the date edit
};

namespace ReceivableBatchSettlement {

// The checks before the batch, in order: the date, its age, the type, the
// account, and a notice already settled on the account on another date.
std::optional<BatchSettlementRefusal> verificar(const BatchSettlementRequest& pedido);

// Settles every listed title not already settled; a title settled by someone
// else since the list was read (its row is read again, locked) is reported
// ("Título N já está baixado.") and the others are settled. Answers those
// reports. Throws db::DatabaseError (everything rolled back).
QStringList baixar(const BatchSettlementRequest& pedido, int usuario);

}  // namespace ReceivableBatchSettlement

}  // namespace kv::finance::receivables
