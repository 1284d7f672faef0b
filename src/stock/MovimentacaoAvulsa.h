#pragma once

#include "platform/Decimal.h"
#include "stock/TdmEstoque.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::db {
class UnitOfWork;
}

namespace kv::stock {

// A line of a manual movement, as the list shows it.
struct LinhaAvulsa {
    int IT_NUMERO = 0;
    QString PR_CODIGO;
    QString DS_REGISTRO;
    Decimal EM_QTDE;
    Decimal EM_UNITARIO;
    Decimal EM_CUSTO;
    Decimal EM_SUBTOTAL;
    Decimal EM_VLRADICIONAL;
    int PR_REGISTRO = 0;
};

// A manual movement document while it is entered: a movement into or out of
// one division, or a transfer to another division under an entry type.
struct DocumentoAvulso {
    int EMT_REGISTRO = 0;
    QString EMT_TIPO;
    QString documento;  // as typed; blank takes a fresh number when saved
    QDate data;
    int DV_REGISTRO = 0;
    int EMT_REGISTRO_D = 0;
    QString EMT_TIPO_D;
    int DV_REGISTRO_D = 0;
    QString TP_CLI_FOR;
    int CFCODIGO = 0;
    int OP_REGISTRO = 0;
    int NO_REGISTRO = 0;
    QString ALTERA_CUSTO;  // of the operation entered; empty without one
    int US_REGISTRO = 0;
    QList<LinhaAvulsa> linhas;
    Decimal total;

    bool transferencia() const { return EMT_TIPO == QLatin1String("T"); }
    // Whether a line with these values may be added: a product and either
    // quantity and unit value above zero or an additional cost above zero.
    static bool linhaCompleta(const QString& codigo, const Decimal& qtde, const Decimal& unitario,
                              const Decimal& adicional);
    // Appends a line as "&Incluir" does (false, nothing added, when incomplete):
    // the subtotal rounded to two places, numbered after the lines held.
    bool incluir(const QString& codigo, const QString& descricao, int produto, const Decimal& qtde,
                 const Decimal& unitario, const Decimal& adicional);
    // Deletes line `indice`; the others keep their numbers.
    void excluir(int indice);
};

// The message refusing a movement kind this document cannot post (inventory,
// adjustment and both returns), "" for an accepted one.
QString RecusaTipoMovimento(const QString& letra);
// The message refusing a transfer's destination type: the movement type
// itself or any kind but an entry; "" when accepted.
QString RecusaTipoDestino(int tipo, int destino, const QString& letraDestino);

// The movements a save posts, in order, company left blank: one per line, and
// for a transfer each line's destination leg right after its origin leg
// (which the database prices at the origin's average). A line takes the
// operation's cost-change flag; without an operation, 'S' when it has a unit
// value and 'N' when not; a line with an additional cost always 'S'.
QList<Movimento> MovimentosAvulsos(const DocumentoAvulso& d, int numero);

// Posts the document of company `empresa` in the caller's unit of work, all
// or nothing, and returns its number: the typed one, or a fresh one for the
// whole document. Throws the database error of a failing posting.
int GravarMovimentacaoAvulsa(const QString& empresa, const DocumentoAvulso& d, db::UnitOfWork& work);
// The same in a unit of work of its own, which holds the stock of the
// document's products from its start (openUnitLockingStock), committed.
int GravarMovimentacaoAvulsa(const QString& empresa, const DocumentoAvulso& d);

}  // namespace kv::stock
