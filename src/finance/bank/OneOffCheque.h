#pragma once

#include "db/Connection.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QString>

namespace kv::finance::bank {

// A cheque that pays no title: a typed payee, value, date and place printed
// on the layout of the account's bank; "integrated" it is also recorded: the
// account's last number, a copy without titles and a cleared debit movement,
// in one transaction.
class OneOffCheque {
public:
    // A typed number as the cheque takes it: its value in six digits;
    // "000001" when it is not a number of up to six digits.
    static QString numeroDigitado(const QString& texto);

    struct Pedido {
        int conta = 0;  // CT_REGISTRO; 0 when the code names no account
        QString codigoConta;
        int layout = -1;  // AACHEQUE key; -1 none
        QString numero;
        QString localidade;
        QString favorecido;
        Decimal valor;
        QString historico;
        QDate data;
        bool integrado = false;
        bool visualizar = true;
    };
    struct Resultado {
        int copia = 0;      // CC_REGISTRO; 0 when not recorded
        int movimento = 0;  // MB_REGISTRO; 0 when not recorded
    };
    // The checks in order (account, number, place: "Favor informar ...";
    // an account without a layout; an invalid date; the number already on a
    // debit movement or a copy of the account: "Cheque já Emitido."), the
    // print, then, integrated, the records. A cheque that did not print
    // records nothing. Throws ChequeRefusal, ChequeIssue::ChequeJaEmitido,
    // db::DatabaseError.
    static Resultado emitir(const Pedido& pedido,
                            const QString& conexao = QString::fromLatin1(db::kMainConnection));

    // The records of an integrated cheque in one transaction: the number
    // taken on the account (CT_NUMCHEQUE its digits; refused when a copy of
    // the account has it), the copy and the movement.
    static Resultado registrar(const Pedido& pedido,
                               const QString& conexao = QString::fromLatin1(db::kMainConnection));
};

}  // namespace kv::finance::bank
