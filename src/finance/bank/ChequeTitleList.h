#pragma once

#include "finance/bank/ChequeIssue.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kv::finance::bank {

// The titles one cheque pays, each with its key and exact value beside the
// fixed-column line shown, and their running total.
class ChequeTitleList {
public:
    // Adds the title; false, saying nothing, when it is unknown, settled or
    // listed already.
    bool adicionar(int titulo);
    // Removes the lines at these rows; the total loses what they showed.
    void remover(const QList<int>& linhas);
    void limpar();

    const QList<ChequeIssue::Titulo>& titulos() const { return titulos_; }
    QList<ChequeIssue::Linha> linhas() const;
    QStringList textos() const;
    Decimal total() const { return total_; }
    // "Total dos Lançamentos -> " and the total; "Total dos Lançamentos ->"
    // once the list is reset.
    QString rotuloTotal() const;
    // The one company of the listed titles; empty when two differ.
    QString empresa() const;

private:
    QList<ChequeIssue::Titulo> titulos_;
    Decimal total_;
    bool mexida_ = false;
};

}  // namespace kv::finance::bank
