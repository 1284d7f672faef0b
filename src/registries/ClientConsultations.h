#pragma once

#include <QString>
#include <QVariantMap>

namespace kv::registries {

// What the client form hands the forms it opens for the shown client: the
// order portfolio, the receivables portfolio, the financial record and the
// fixed revenues. Each is opened by class name with these values as its
// properties, then its `metodo` (when it has one) runs before it is shown.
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

    struct Abertura {
        QString classe;
        QVariantMap propriedades;
        QString metodo;  // empty: nothing runs before it is shown
    };

    // "Consulta Pedidos": orders ("Pedido", the first selection) of the
    // client's first seller and of the client alone, in the company.
    static Abertura consultaPedidos(const Cliente& c);
    // "Consulta Duplicatas": the receivables by client (fifth order) of the
    // client alone, at the last title.
    static Abertura consultaDuplicatas(const Cliente& c);
    // "Ficha ": the financial record; a private person shows CPF and RG in
    // place of CNPJ and state registration.
    static Abertura fichaFinanceira(const Cliente& c);
    // "Cadastrar Contratos": the fixed revenues of the client (key in hand)
    // from the client registry.
    static Abertura contratos(int chaveEmMaos, const QString& cfcodigoMostrado);
};

}  // namespace kv::registries
