#pragma once

#include "finance/bank/MovementRefusal.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::finance::bank {

// The movements of transfers between accounts, each transfer's credit row
// before its debit row, and the deletion of a whole transfer.
class TransferList {
public:
    struct Filtro {
        QDate inicio;  // both needed for a date condition
        QDate fim;
        QString documento;  // exact, case kept; blank: any
        Decimal valor;      // 0 or less: any
    };
    struct Linha {
        int registro = 0;
        QDate efetiva;
        Decimal valor;
        QString documento;
        QString historico;
        QString tipo;  // "D" credit (destination), "C" debit (origin)
        QString transferencia;
        QString agencia;  // CT_AGENCIA-CT_AGENCIADIG
        QString conta;    // CT_CONTA-CT_DIG
        QString apelido;
    };
    static QList<Linha> consultar(const Filtro& filtro);

    // Deletes both rows of the transfer of that row (same clearing date
    // and transfer number). Refused without the delete right ("Usuário sem
    // permissão para excluir.") and when the transfer's month is closed.
    // Answers how many rows went.
    static int excluir(const Linha& linha, bool podeExcluir);
};

}  // namespace kv::finance::bank
