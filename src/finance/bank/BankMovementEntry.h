#pragma once

#include "finance/bank/MovementRefusal.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace kv::finance::bank {

// The rules of the single bank movement entry: loading a movement for the
// window, looking its code up, saving, deleting and cancelling a clearing.
// Everything the user typed goes to the server as bound values.
class BankMovementEntry {
public:
    // A movement as the entry window shows it.
    struct Carregado {
        int registro = 0;
        int conta = 0;          // CT_REGISTRO
        QString contaCodigo;    // CT_CODIGO as text
        QString empresaConta;   // the account's company
        bool credito = false;   // MB_TIPO other than "C"
        QDate lancamento;
        QDate efetiva;
        Decimal valor;
        QString documento;
        QString historico;
        QString efetivado;  // "S" cleared
        QString origem;     // "L", "B" or "T"
        int receita = 0;
        int despesa = 0;
        int tipoTitulo = 0;
        QString codigo;  // "001.002" of its revenue or expense ("000.000" without)
    };

    // What the window holds when "&Gravar" is pressed.
    struct Lancamento {
        int modo = 1;        // 1 new, 2 editing
        int registro = 0;    // key of the movement shown (0 for a new one)
        QString origem;      // origin of the movement shown
        QString contaCodigo; // as typed
        QDate lancamento;    // invalid: not a date
        QDate efetiva;       // invalid: left empty
        std::optional<Decimal> valor;  // none: the field was left empty
        bool credito = false;          // "2 - Crédito"
        QString documento;
        QString historico;
        int receita = 0;
        int despesa = 0;
        int tipoTitulo = 0;  // of the movement last loaded
    };

    struct Codigo {
        int registro = 0;
        QString codigo;  // "001.002"
        QString descricao;
    };

    static std::optional<Carregado> carregar(int registro);
    // The neighbour below (anterior) or above (proximo) the key among the
    // movements of the accounts the logged-in user may use; 0 when none.
    static int anterior(int registro);
    static int proximo(int registro);

    // The code typed as group and item, each half zero-padded to three digits.
    static QString codigoNormalizado(const QString& digitado);
    // A revenue (credit) or expense (debit) code in the code registry of the
    // account's company (the current company when none is given).
    static std::optional<Codigo> codigo(const QString& digitado, bool credito, const QString& empresaConta = {});

    // Whether the logged-in user may use the account of that code (a code
    // naming no account is not refused here: its look-up says so).
    static bool contaPermitida(const QString& contaCodigo);

    // Checks the movement in the window's order and writes it in one
    // transaction through the movement procedure. Answers the key written.
    // Throws MovementRefusal for a refused check and db::DatabaseError for
    // a failed write (nothing is then written).
    static int gravar(const Lancamento& lancamento);

    // A payable or receivable title points at the movement.
    static bool temTituloVinculado(int registro);
    // TI_REGISTRO of the first payable title that points at it; 0 when none.
    static int tituloPagarVinculado(int registro);
    // The sentence of the delete question for the origin, empty for others.
    static QString avisoExclusao(const QString& origem);
    // Deletes the movement; refuses one a title points at ("Documento
    // Vinculado ao Titulo não é possível Excluir Nesta Tela") and a cleared
    // one ("Documento já Baixado"), read in the same transaction.
    static void excluir(int registro);
    // Un-clears the movement with the history given and deletes the payable
    // title that points at it, with its lines, in one transaction. Answers
    // the title's key (0 when none).
    static int cancelarBaixa(int registro, const QString& historico);
};

}  // namespace kv::finance::bank
