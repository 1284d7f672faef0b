#pragma once

#include "finance/receivables/InstalmentPlan.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace kv::finance::receivables {

class ReceivableTitleEntry;

// The writes of the receivable title form, each one user action in one
// unit of work (the caller's when one is open): a new title written as its
// instalments (with the client made from a supplier when a payable is
// copied, and the titles of an advance-balance use), an edited title with
// its lines and its bank movement, and a delete with its lines and the
// balance-use title it points at. A failure rolls everything back and
// throws; the entry keeps what was typed.
class ReceivableTitleSave {
public:
    // What the save hands over beside the entry's title row and lines.
    struct Novo {
        InstalmentPlan plano;         // the confirmed instalments
        bool utilizarSaldo = false;   // the dialog's "Utilizar Saldo:"
        Decimal saldo;                // the client's advance balance
        bool completarDocumento = false;  // CO_COMPL_CAMPO_DOCUMENTO
        QString separador = QStringLiteral("/");  // CO_CARACTER_SUFIXO
        // Copying a payable: the supplier's reduced code, whose client the
        // titles go to (found or made in the same unit).
        std::optional<QString> fornecedor;
    };
    struct Escrito {
        int primeiroTitulo = 0;
        int ultimoTitulo = 0;  // the last title this save wrote
        int cliente = 0;
        bool clienteNovo = false;
    };
    // Writes the instalments of the new title in the entry. Throws
    // std::runtime_error with the service's text when a title is not
    // stored, db::DatabaseError for a failed statement.
    static Escrito gravarNovo(ReceivableTitleEntry& entrada, const Novo& novo);

    // Writes the edited title and its lines, then records the bank movement
    // of a settled title whose type asks for one. Throws with nothing
    // written; the entry stays in edit with what was typed.
    static void gravarEdicao(ReceivableTitleEntry& entrada);

    // Deletes the shown title with its lines. For a balance-use title,
    // `manterAberto` says what happens to the title it points at (in the
    // company `empresaAtual`): true reopens it, false deletes it.
    static void excluir(ReceivableTitleEntry& entrada, std::optional<bool> manterAberto, const QString& empresaAtual);

    // The plan the instalment dialog starts from.
    static InstalmentPlan planoInicial(const QDate& vencimento, int parcelaInicial, int quantidade,
                                       const Decimal& total, bool baixaAutomatica, bool sufixoNumerico);
};

}  // namespace kv::finance::receivables
