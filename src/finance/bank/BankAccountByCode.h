#pragma once

#include <QString>

#include <optional>

namespace kv::finance::bank {

// A bank account as the statement and recalculation forms show it.
struct ContaBancaria {
    int registro = 0;   // CT_REGISTRO
    int codigo = 0;     // CT_CODIGO
    QString empresa;    // CECODEMP
    QString banco;      // BC_CODIGO
    QString bancoNome;  // BC_DESCRICAO
    QString agencia;
    QString conta;
    QString apelido;
};

// The account whose CT_CODIGO is the typed text (any company); none when the
// text is not a whole number or names no account.
std::optional<ContaBancaria> contaPorCodigo(const QString& texto);

}  // namespace kv::finance::bank
