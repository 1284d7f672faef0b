#pragma once

#include "platform/Decimal.h"

#include <QString>

#include <optional>

namespace kv::finance::recurring {

// How the fixed-revenue and manual-entry forms turn typed codes into keys.
class FixedRevenueLookups {
public:
    // A typed reduced client code zero-padded to five ("1" is "00001");
    // blank stays blank and text that is not a number is kept as typed.
    static QString codigoCliente(const QString& digitado);

    // Whether any company's product has the typed service number (its
    // PR_CODIGO read as a number).
    static bool servicoExiste(int codigo);

    // The service's key within the product-registry company of the current
    // company; 0 when that company has no product with that number.
    static int chaveDoServico(int codigo);

    // The service number shown zero-padded to six ("12" is "000012").
    static QString codigoServico(int codigo);

    // What a typed code or a stored key names: its key, code and
    // description, and what the form takes from it.
    struct Registro {
        int chave = 0;
        QString codigo;
        QString descricao;
        QString email;      // clients: CL_EMAIL_NEW
        Decimal comissao;   // sellers: VE_COMISSAO
        Decimal valor;      // services: PR_VLRVENDA
        int receita = 0;    // services and operations: RE_REGISTRO, 0 when none
        bool grupo = false; // revenue codes: RE_COD2 = 0
        int vendedor = 0;   // clients: their seller, VE_REGISTRO
    };

    // A client by its reduced code in the client-registry company.
    static std::optional<Registro> cliente(const QString& reduzido);
    // The reduced code of a client key, in any company; empty when none.
    static QString reduzidoDoCliente(int cfcodigo);
    // A service by its key, within the product-registry company.
    static std::optional<Registro> servico(int chave);
    // The current company's outgoing operation whose code reads as the number.
    static std::optional<Registro> operacao(int codigo);
    static std::optional<Registro> operacaoPorChave(int chave);
    // An operation number as the field shows it: four digits ("1" is "0001").
    static QString codigoOperacao(int codigo);
    // The current company's seller with that code, or that key.
    static std::optional<Registro> vendedor(int codigo);
    static std::optional<Registro> vendedorPorChave(int chave);
    // An economic index by its code or key, in no company.
    static std::optional<Registro> indice(int codigo);
    static std::optional<Registro> indicePorChave(int chave);
    // A revenue code as the entry keeps it: six digits stay; anything else
    // becomes its two parts, each zero-padded to three (a part that is not a
    // number becomes 000): "12" is "012000".
    static QString codigoReceita(const QString& digitado);
    // A revenue by its six digits (group and item), in no company, and by key.
    static std::optional<Registro> receita(const QString& seisDigitos);
    static std::optional<Registro> receitaPorChave(int chave);
    // A company's name (EM_RAZAO) by its four-digit code; nothing when no
    // company has that code.
    static std::optional<QString> razaoDaEmpresa(const QString& codigo);
};

}  // namespace kv::finance::recurring
