#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::finance::receivables {

// The open titles a shortfall is split into: each a copy of the settled
// title (company, type, account, document, issue date, notes, bearer,
// pending flag, client, invoice, order and cost centre) with its own due
// date and revenue lines, pointing back at it through TI_ORIGEM. They are
// written inside the settlement's unit of work, so that cancelling or a
// failed settlement removes them again.
class RemainderTitles {
public:
    struct Linha {
        QString receita;  // IT_RECEITA, six digits
        int reRegistro = 0;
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

    // A new title proposed from the settled one: its document and issue date,
    // and one line per line of it, each worth (saldo - lancado) /
    // (quantidade - lancados) / its number of lines, cut to cents. Empty
    // lines when the settled title has none.
    static Titulo propor(int origem, const Decimal& saldo, const Decimal& totalLancado, int quantidade,
                         int lancados);
    // The value each proposed line takes.
    static Decimal valorProposto(const Decimal& saldo, const Decimal& totalLancado, int quantidade, int lancados,
                                 int linhasDaOrigem);

    // The text of the first check the title fails (due date missing or
    // before the issue date, no lines), or empty.
    static QString verificar(const Titulo& titulo);

    // Writes the title and its lines (a new key for a new one; the lines of
    // one written before are replaced), inside the open unit of work or one
    // of its own. Returns the key. Throws db::DatabaseError.
    static int gravar(int origem, Titulo& titulo);
    // Deletes a written title with its lines.
    static void excluir(int registro);

    // What is left to cover, to cents.
    static Decimal restante(const Decimal& saldo, const Decimal& totalLancado);

    // A revenue code as typed: "ggg.iii" or "gggiii" (a shorter one padded
    // group and item to three digits) looked up in the revenue registry
    // company. `texto` is empty when it is valid, else the refusal.
    struct Receita {
        QString codigo;  // six digits
        int reRegistro = 0;
        QString descricao;
        QString texto;
    };
    static Receita verificarReceita(const QString& digitado, const QString& empresaReceitas);
};

}  // namespace kv::finance::receivables
