#pragma once

#include <QHash>
#include <QString>

namespace kv::sales {

// The stock still available to the order being typed in the older order
// form, per product: read from the database at a product's first entry and
// lowered by every item of it, so a second item of the same product sees
// what the first left. Quantities are measures (double).
class StockMemory {
public:
    // What the stock panel shows after an entry or a check.
    struct Painel {
        double saldoEstoque = 0;
        double lancado = 0;
        double saldoFinal = 0;
    };
    struct Lancamento {
        bool aceito = true;
        Painel painel;
    };

    bool aberta() const { return aberta_; }
    // A product code entered: the remembered balance, or `saldoBanco` (the
    // database's balance), which is then remembered. Opens the memory.
    double entrada(int produto, double saldoBanco);
    bool lembrado(int produto) const { return saldos_.contains(produto); }
    double saldo(int produto) const { return saldos_.value(produto); }

    // True when the memory is closed, the product is not remembered, or its
    // balance covers `quantidade`.
    bool temSaldo(int produto, double quantidade) const;

    // A new item of `quantidade` about to be posted; without
    // `negativoPermitido` a quantity above the balance is refused and the
    // balance stays, otherwise it is lowered.
    Lancamento lancarNovo(int produto, double quantidade, bool negativoPermitido);
    // A changed item: its former quantity is given back first (and stays
    // given back when the new one is refused).
    Lancamento lancarAlteracao(int produto, double quantidade, double anterior, bool negativoPermitido);
    // A deleted item gives its quantity back.
    void excluido(int produto, double anterior);

    // After the header is posted the memory is emptied; cancelling closes it.
    void esvaziar() { saldos_.clear(); }
    void fechar()
    {
        saldos_.clear();
        aberta_ = false;
    }

    // "###,###,##0.000" as the panel shows it.
    static QString formatar(double quantidade);

private:
    Lancamento lancar(int produto, double quantidade, bool negativoPermitido);

    bool aberta_ = false;
    QHash<int, double> saldos_;
};

}  // namespace kv::sales
