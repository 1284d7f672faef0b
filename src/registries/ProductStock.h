#pragma once

#include "platform/Decimal.h"

#include <QString>

namespace kv::registries {

// The stock figures the product registry shows for a product, from the
// database's procedures and the incoming invoices.
class ProductStock {
public:
    struct Figuras {
        // Quantities (measures).
        double atual = 0;       // Estoque Atual
        double reservado = 0;   // Estoque Reservado
        double disponivel = 0;  // Estoque Disponível
        // Amounts, to four places.
        Decimal custoMedio;    // Custo Médio
        Decimal ultimaCompra;  // Valor Ult Compra
        Decimal valorTotal;    // Valor Tot Estoque: custoMedio x atual
    };

    // The figures of the product `registro` of company `empresa` in the
    // current division.
    static Figuras calcular(const QString& empresa, int registro);
    // The unit price of the product's item in its latest incoming invoice; 0
    // when there is none.
    static Decimal ultimaCompra(int registro);
};

}  // namespace kv::registries
