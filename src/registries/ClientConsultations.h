#pragma once

#include "finance/receivables/ReceivablesServices.h"
#include "finance/recurring/RecurringServices.h"
#include "sales/SalesServices.h"

#include <QString>

namespace kv::registries {

// What the client form hands the forms it opens for the shown client: the
// order portfolio, the receivables portfolio, the financial record and the
// fixed revenues, each a request of the subsystem that owns the form.
class ClientConsultations {
public:
    struct Cliente {
        int cfcodigo = 0;
        QString reduzido;
        QString tipo;  // CL_TIPO
        QString cnpj, cpf, rg, inscricao;
        QString codigoVendedor;  // the code of the first seller
        QString empresa;         // the current company
    };

    // "Consulta Pedidos": orders ("Pedido", the first selection) of the
    // client's first seller and of the client alone, in the company.
    static sales::OrderQueryRequest consultaPedidos(const Cliente& c);
    // "Consulta Duplicatas": the receivables by client (fifth order) of the
    // client alone, at the last title.
    static finance::receivables::ClientTitlesRequest consultaDuplicatas(const Cliente& c);
    // "Ficha ": the financial record; a private person shows CPF and RG in
    // place of CNPJ and state registration.
    static finance::receivables::FinancialRecordRequest fichaFinanceira(const Cliente& c);
    // "Cadastrar Contratos": the fixed revenues of the client (key in hand)
    // from the client registry.
    static finance::recurring::FixedRevenuesRequest contratos(int chaveEmMaos,
                                                              const QString& cfcodigoMostrado);
};

}  // namespace kv::registries
