#pragma once

#include "finance/receivables/ReceivablesServices.h"

#include <QString>
#include <QStringList>

namespace kv::finance::payables {

// Mirroring a payable that is being settled as a receivable of the client
// that stands for its supplier, for the companies the settings list.
class PayableReplication {
public:
    // The CNPJs of [payables] ReplicacaoCnpjs in the settings file, separated
    // by commas, semicolons or blanks; empty by default.
    static QStringList cnpjsReplicacao();
    // Whether "Replicar" is offered to the company of that CNPJ (compared by
    // its digits).
    static bool oferecida(const QString& cnpj);

    // The receivable title form's request copying the payable: its supplier,
    // dates, document, cost centre, notes and value, with the company,
    // revenue and type the user chose the last time (KVMARLO.INI, section
    // "BaixaFornecedor"; the company defaults to `empresaAtual`).
    static receivables::ReceivableTitleRequest pedido(int titulo, const QString& empresaAtual);
};

}  // namespace kv::finance::payables
