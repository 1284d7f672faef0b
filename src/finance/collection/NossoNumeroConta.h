#pragma once

#include <QString>

#include "db/Connection.h"

namespace kv::finance_collection {

// The nosso-número sequence of a bank account (CONTAS.CT_NOSSONUMERO) and the
// workstation lock on it (CT_LOCADO, "S" while a station holds the account).
struct SorteioNossoNumero {
    enum class Resultado { Sorteado, ContaTravada, SemConta } resultado = Resultado::SemConta;
    qint64 numero = 0;  // the number drawn (Sorteado)
};

class NossoNumeroConta {
public:
    // Draws the account's next number in one statement that advances
    // CT_NOSSONUMERO and skips an account another station holds: nothing
    // stands between the read and the write, so two stations never get the
    // same number. Commits on its own (a number drawn is never given back),
    // unless it runs inside a caller's unit of work, which then keeps the
    // account's row until it ends (a remittance run, whose numbers go with
    // its file or not at all). A draw of its own that meets another
    // station's uncommitted draw waits for it and tries again on the
    // committed value; inside a unit of work that conflict fails the unit.
    static SorteioNossoNumero Sortear(int ctRegistro, const QString& conexao = db::kMainConnection);

    // Whether the account is held ("S"; blank or no row is free).
    static bool ContaTravada(int ctRegistro, const QString& conexao = db::kMainConnection);
    // Sets or clears the lock (closing the issue form releases the account).
    static void TravarConta(int ctRegistro, bool travar, const QString& conexao = db::kMainConnection);
};

}  // namespace kv::finance_collection
