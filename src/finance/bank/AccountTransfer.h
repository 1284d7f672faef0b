#pragma once

#include "finance/bank/MovementRefusal.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace kv::finance::bank {

// A transfer of money between two bank accounts: a cleared debit on the
// origin and a cleared credit on the destination, tied by one transfer
// number, written together or not at all.
class AccountTransfer {
public:
    struct Conta {
        int registro = 0;
        QString codigo;  // CT_CODIGO
        QString empresa;
        QString banco;
        QString agencia;
        QString conta;
        QString apelido;
        QString bancoNome;
    };
    // The account of the typed code read as a number (any company).
    static std::optional<Conta> conta(const QString& codigo);
    // "Transf.P/Conta 70-1234/98765" for the origin and "Transf.da Conta
    // ..." for the destination; empty fields for an account not found.
    static QString historicoOrigem(const std::optional<Conta>& destino);
    static QString historicoDestino(const std::optional<Conta>& origem);

    struct Transferencia {
        QDate data;  // invalid: not a date
        QString documento;
        Decimal valor;
        QString contaOrigem;  // codes as typed
        QString contaDestino;
        QString historicoOrigem;
        QString historicoDestino;
    };
    // The checks of the save, in their order, up to the duplicate question
    // (MovementRefusal for each refusal).
    static void validar(const Transferencia& t);
    // A movement of any account with the date as clearing date, the
    // document in any letter case and the value.
    static bool existeParecida(const Transferencia& t);

    struct Resultado {
        int numero = 0;  // MB_TRANSF
        int origem = 0;  // MB_REGISTRO of the debit
        int destino = 0;
    };
    // Validates again and writes both movements and their link in one
    // transaction; db::DatabaseError leaves neither row.
    static Resultado gravar(const Transferencia& t);
};

}  // namespace kv::finance::bank
