#pragma once

#include <QDate>

#include <functional>

namespace kv::finance::bank {

// The repair of one account's daily balances over a date range: settlement
// movements whose title no longer points at them are deleted, then the
// account's BANCOSLD rows of the range are written again from its
// movements. The whole run is one transaction holding the account's row, so
// postings to the account from other connections wait for it, and a failure
// leaves every movement and balance as it was.
class BalanceRecalculation {
public:
    // Which date of a movement selects it for the purge.
    enum class Ordem { Pagamento, Compensacao };

    struct Pedido {
        int conta = 0;  // CT_REGISTRO
        QDate inicio;
        QDate fim;
        Ordem ordem = Ordem::Pagamento;
    };

    struct Resultado {
        int movimentosExaminados = 0;
        int movimentosExcluidos = 0;
        int saldosGravados = 0;
    };

    // Called after each movement of the purge with (done, total).
    using Progresso = std::function<void(int feitos, int total)>;

    // Throws db::DatabaseError (the run is then rolled back).
    static Resultado executar(const Pedido& pedido, const Progresso& progresso = {});

    // The rebuild alone: the account's BANCOSLD rows dated from `inicio` to
    // `fim` written again from its movements, in one transaction holding
    // the account's row. Returns how many rows the range then holds.
    // Throws db::DatabaseError (nothing is then changed).
    static int RecalculoSaldosAlternativo(int conta, const QDate& inicio, const QDate& fim);
};

}  // namespace kv::finance::bank
