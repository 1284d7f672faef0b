#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::finance::payables {

// The open payable titles a shortfall is split into: each a copy of the paid
// title (company, type, account, document, issue date, notes, bearer,
// pending flag, supplier, invoice, order and cost centre) with its own due
// date and expense lines, pointing back at it through TI_ORIGEM. They are
// written inside the settlement's unit of work, so that cancelling the
// dialog or a failed settlement removes them again.
class PayableRemainderTitles {
public:
    struct Linha {
        QString despesa;  // IT_RECEITA: the six digits of the expense code
        int dsRegistro = 0;
        QString descricao;
        Decimal valor;
    };
    struct Titulo {
        int registro = 0;  // 0 until written
        QDate vencimento;
        QDate emissao;
        QString duplicata;
        QList<Linha> linhas;
        Decimal valor() const;
    };

    // A new title started from the paid one: its document and issue date and
    // one line per line of it with the same expense and no value.
    static Titulo iniciar(int origem);
    // The first title shown: its last line (or a new empty line when the
    // paid title has none) carries the whole remainder.
    static void receberSaldo(Titulo& titulo, const Decimal& saldo);

    // The text of the first check the title fails (due date missing, issue
    // date after the due date, no lines), or empty; `campo` names the edit
    // that takes the focus.
    static QString verificar(const Titulo& titulo, QString* campo = nullptr);

    // Writes the title and its lines (a new key from SP_GENERATOR_FORTITULOS
    // for a new one, the lines numbered 1, 2, ...; an edited one's lines are
    // replaced), its value and total the sum of the lines, inside the open
    // unit of work or one of its own. Returns the key. Throws
    // db::DatabaseError.
    static int gravar(int origem, Titulo& titulo);
    // Deletes a written title (its lines go with it).
    static void excluir(int registro);

    // What is left to cover, to cents.
    static Decimal restante(const Decimal& saldo, const Decimal& totalLancado);

    // An expense code as typed ("ggg.iii", "gggiii" or with blanks, each part
    // zero-padded to three digits) looked up in the expense registry
    // company. `texto` is empty when it is valid, else the refusal.
    struct Despesa {
        QString codigo;  // six digits
        int dsRegistro = 0;
        QString descricao;
        QString texto;
    };
    static Despesa verificarDespesa(const QString& digitado, const QString& empresaDespesas);
};

}  // namespace kv::finance::payables
