#pragma once

#include "platform/Decimal.h"

#include <QString>

#include <optional>

namespace kv::registries {

// The taxes withheld by payables (IMPOSTO_CPAGAR), shared by all companies.
class WithheldTaxRules {
public:
    // What Gravar refuses, in the order it checks.
    enum class Falta { Nenhuma, Retencao, Recolhimento, Fornecedor, Percentual };
    struct Campos {
        QString retencao;      // the retention expense edit, "ggg.iii"
        QString recolhimento;  // the payment expense edit
        QString fornecedor;    // the supplier's reduced code
        QString percentual;    // the rate as typed
    };
    static Falta faltando(const Campos& campos);
    static QString mensagem(Falta falta);

    // A typed expense code with no digits ("   .   ") is no code.
    static bool codigoVazio(const QString& codigo);
    // A typed supplier reduced code, as an integer zero-padded to five digits.
    static QString reduzido(const QString& digitado);
    // A rate typed with either decimal separator, as a number.
    static std::optional<Decimal> percentual(const QString& digitado);

    struct Despesa {
        int registro = 0;
        QString codigo;  // "ggg.iii"
        QString descricao;
    };
    // The expense with that code in the revenue/expense registry company.
    static std::optional<Despesa> despesaPorCodigo(const QString& empresa, const QString& codigo);
    static std::optional<Despesa> despesaPorRegistro(int registro);

    struct Fornecedor {
        int codigo = 0;  // CFCODIGO
        QString reduzido;
        QString razao;
    };
    // The supplier with that reduced code in the supplier-registry company.
    static std::optional<Fornecedor> fornecedorPorReduzido(const QString& empresa, const QString& reduzido);
    static std::optional<Fornecedor> fornecedorPorCodigo(int codigo);
};

}  // namespace kv::registries
