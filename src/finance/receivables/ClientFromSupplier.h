#pragma once

#include <QString>

namespace kv::finance::receivables {

// The client that stands for a supplier when a settled payable is copied
// as a receivable: the client of the supplier's CNPJ (CPF for a person) in
// the client registry of the title's company, or a new one copied from the
// supplier. Runs inside the open unit of work (or one of its own).
class ClientFromSupplier {
public:
    struct Resultado {
        int cliente = 0;     // CFCODIGO
        bool novo = false;   // a client row was written
        QString reduzido;    // its reduced code
    };
    // The supplier of `reduzidoFornecedor` in the supplier registry of
    // `empresa`. Throws std::runtime_error when there is no such supplier,
    // db::DatabaseError when a write fails. A new client keeps the
    // supplier's reduced code when no client of the registry has it, else
    // takes the registry's next free code.
    static Resultado incluir(const QString& reduzidoFornecedor, const QString& empresa);
};

}  // namespace kv::finance::receivables
