#pragma once

#include "finance/recurring/MonthlyBillingClosing.h"

#include <QDate>
#include <QString>

#include <memory>

namespace kv::finance::recurring {

// The receivable title of an invoice the billing run closes: the title
// value, its revenue line of the gross total and, for a contract invoice,
// one negative line per withheld tax the company asks to show. One object
// writes the titles of one run.
class MonthlyBillingTitle {
public:
    struct Pedido {
        int cliente = 0;
        QString razao;
        int nota = 0;    // NF_REGISTRO
        int numero = 0;  // NF_NUMERO, the duplicate's number
        QDate emissao;
        QDate vencimento;
        Decimal valorTitulo;
        Decimal bruto;
        bool contrato = false;
        MonthlyBillingClosing::Impostos retidos;
        int fixo = 0;     // FR_REGISTRO of the invoice's last item
        int produto = 0;  // PR_REGISTRO of the invoice's last item
    };

    MonthlyBillingTitle();
    ~MonthlyBillingTitle();
    MonthlyBillingTitle(const MonthlyBillingTitle&) = delete;
    MonthlyBillingTitle& operator=(const MonthlyBillingTitle&) = delete;

    // Writes the title in the caller's unit of work and returns its key.
    // A withheld tax whose revenue the company does not name is told
    // "Código de Receita de … não informado, verifique no Configurador do
    // Sistema !" and throws DatabaseError with that text. The billing
    // operation and the company's withheld-line settings are read for the
    // first title and kept for the others: the run writes neither.
    int gravar(const Pedido& pedido);

private:
    struct Lidos;
    std::unique_ptr<Lidos> lidos_;
};

}  // namespace kv::finance::recurring
