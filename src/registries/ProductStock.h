#pragma once

#include <QString>

namespace kv::registries {

// The stock figures the product registry shows for a product, from the
// database's procedures and the incoming invoices.
class ProductStock {
public:
    struct Figuras {
        double atual = 0;         // Estoque Atual
        double reservado = 0;     // Estoque Reservado
        double disponivel = 0;    // Estoque Disponível
        double custoMedio = 0;    // Custo Médio
        double ultimaCompra = 0;  // Valor Ult Compra
        double valorTotal = 0;    // Valor Tot Estoque
    };

    // The figures of the product `registro` of company `empresa` in the
    // current division.
    static Figuras calcular(const QString& empresa, int registro);
    // The unit price of the product's item in its latest incoming invoice; 0
    // when there is none.
    static double ultimaCompra(int registro);
};

}  // namespace kv::registries
