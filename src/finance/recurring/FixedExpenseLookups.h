#pragma once

#include <QString>

#include <optional>

namespace kv::finance::recurring {

// How the fixed-expense form turns typed codes into keys and keys back into
// what it shows. Each throws db::DatabaseError.
class FixedExpenseLookups {
public:
    struct Registro {
        int chave = 0;
        QString codigo;     // as the form shows it
        QString descricao;
    };

    // A bank account by its code, and an account key's code (empty: none).
    static int contaPorCodigo(int codigo);
    static QString codigoDaConta(int chave);
    // An expense code of the current company's expense-code company by its
    // group and item; an expense code by key, its code as "001.002".
    static std::optional<Registro> despesa(int cod1, int cod2);
    static std::optional<Registro> despesaPorChave(int chave);
    // A title type of the current company by its code.
    static std::optional<Registro> tipo(const QString& codigo);
    // A cost centre of the current company's cost-centre company by its code.
    static std::optional<Registro> centroCusto(int codigo);
};

}  // namespace kv::finance::recurring
