#pragma once

#include "db/Connection.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace kv::finance::bank {

// Cancelling a cheque that settled payable titles: every settled title the
// cheque paid on the account is opened again, and the cancellation is
// recorded as a cleared debit of value 0 marked cancelled, with the cheque
// number as its document, all in one transaction.
class ChequeCancellation {
public:
    struct Titulo {
        int registro = 0;
        QString empresa;  // CECODEMP
        QDate baixa;      // TI_DTABAIXA
        QDate vencimento;
        Decimal valor;
        int tipo = 0;  // TP_REGISTRO
        QString portador;
    };
    struct Cheque {
        QString numero;  // six digits
        QList<Titulo> titulos;
        Decimal valor;
    };
    // The settled titles the cheque of the typed number (zero-filled to six)
    // paid on the account; none when there is none.
    static std::optional<Cheque> localizar(int conta, const QString& numeroDigitado,
                                           const QString& conexao = QString::fromLatin1(db::kMainConnection));

    // The history of the cancellation's movement: "Cheque Cancelado " and the
    // value "#,###,##0.00" right-aligned in 22.
    static QString historico(const Decimal& valor);

    // Reopens every settled title of the cheque through
    // SP_FORTITULOS_TIRABAIXA and records the cancelled movement (dates and
    // type of its first title) in one transaction; returns the movement's
    // key. "Cheque não encontrado." (ChequeRefusal) when the cheque settled
    // nothing. A failing reopen or movement leaves nothing. Throws
    // ChequeRefusal, db::DatabaseError.
    static int cancelar(int conta, const QString& numeroDigitado,
                        const QString& conexao = QString::fromLatin1(db::kMainConnection));
};

}  // namespace kv::finance::bank
