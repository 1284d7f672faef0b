#pragma once

#include <QObject>
#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::finance::payables {

// The rules of the expense codes (DESPESAS), kept per revenue/expense
// registry company: a group and an item of three digits each, accounts of
// the accounting chart and the role flags.
class ExpenseRules {
public:
    // The registry's query: the expense Data2 of the registry company Data1,
    // cached, written by DS_REGISTRO (the database gives a new row its key).
    static db::DataSet* criarQuDespesas(QObject* parent);

    // "ggg.iii" from the two code boxes; a box that is no number counts as 0.
    static QString codigo(const QString& grupo, const QString& item);
    // The item proposed for a group: the highest item of the group in the
    // company plus one; 1 for a new group or when it cannot be read.
    static int proximoItem(const QString& empresa, int grupo);
    // Whether the company already has an expense with that group and item.
    static bool codigoCadastrado(const QString& empresa, int grupo, int item);

    // The defaults of a new code: not fixed, not settled automatically,
    // released to accounting, every role and option flag off.
    static void preencherNovo(db::DataSet& despesas);

    // The role flags: interest, fine and discount exclude each other; a
    // reducer is a discount and neither interest nor fine.
    enum class Papel { Redutor, Juros, Multa, Desconto };
    struct Papeis {
        bool redutor = false, juros = false, multa = false, desconto = false;
        bool operator==(const Papeis&) const = default;
    };
    // The flags after the user set (or cleared) one of them.
    static Papeis marcar(Papeis atuais, Papel papel, bool marcado);
    // The flags when an edit starts: a reducer becomes a discount without
    // interest or fine; otherwise the discount is cleared and interest wins
    // over fine.
    static Papeis normalizar(Papeis atuais);
    static Papeis ler(const db::DataSet& despesas);
    static void escrever(db::DataSet& despesas, const Papeis& papeis);

    // How many rows use the expense (SP_VERIFICA_INTEGRIDADE).
    static int usos(int registro);
    // The question asked when rows use the expense.
    static QString perguntaUsos(int total);
    // Deletes the expense and its withheld-tax links in one transaction;
    // throws on failure with nothing deleted.
    static void excluir(int registro);
};

}  // namespace kv::finance::payables
