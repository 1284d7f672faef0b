#pragma once

#include "db/Connection.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QString>

namespace kv::finance::bank {

// One bank movement as its writers hand it over. tipo 'D' adds to the
// account's balance, 'C' subtracts; valor is positive either way. A null
// dataEfetiva leaves the movement pending.
struct BankMovement {
    int registro = 0;  // MB_REGISTRO; 0 for a new movement
    int conta = 0;     // CT_REGISTRO
    QString tipo;      // "D" or "C"
    QDate dataLancamento;
    QDate dataEfetiva;
    Decimal valor;
    QString documento;
    QString historico;
    int receita = 0;                       // RE_REGISTRO
    int despesa = 0;                       // DS_REGISTRO
    int tipoTitulo = 0;                    // TP_REGISTRO
    QString origem = QStringLiteral("L");  // 'L' entered by hand, 'B' a title's settlement
};

// The movement layer of the bank module: postings go through the
// database's SP_BANCOMOV_MANUTENCAO, and the movement triggers keep the
// account's daily balances (BANCOSLD). Each call runs inside the caller's
// db::UnitOfWork on the connection when one is open, else in one of its own
// (see lancarNaUnidade for a posting that meets a balance rebuild).
class BankMovements {
public:
    explicit BankMovements(QString conexao = QString::fromLatin1(db::kMainConnection));

    // Inserts the movement; answers its key.
    int incluir(const BankMovement& movimento) const;
    // Rewrites the movement movimento.registro (an unknown key is an error).
    void alterar(const BankMovement& movimento) const;
    // Clears (or, with a null date, reopens) the movement on that date.
    void compensar(int registro, const QDate& dataEfetiva) const;
    void excluir(int registro) const;

private:
    int manutencao(int tipo, const BankMovement& movimento) const;

    QString conexao_;
};

}  // namespace kv::finance::bank
