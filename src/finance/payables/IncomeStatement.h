#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace kv::finance::payables {

// "Demonstrativo de Rendimentos Pagos": per supplier, the service documents
// paid in a period and the taxes withheld from them, summed per tax code
// ("Sintético") or document by document with their withholding lines
// ("Analítico"). Read on the second connection, every value bound.
class IncomeStatement {
public:
    enum class Data { Emissao, Vencimento, Apuracao };

    struct Filtro {
        QDate inicial;
        QDate final;
        Data data = Data::Emissao;
        QString codigo;      // IP_COD_RECOLHIMENTO; blank: every tax (summary only)
        int fornecedor = 0;  // CFCODIGO; 0: every supplier
        QString empresa;     // CECODEMP
    };

    // One tax code of one supplier.
    struct Resumo {
        QString codigo;     // IP_COD_RECOLHIMENTO
        QString descricao;  // DS_DESC1 of the tax's expense
        int fornecedor = 0;
        QString razao;
        QString cnpj;
        Decimal documento;  // TOTAL_DOCUMENTO
        Decimal retido;     // VALOR_RECOLHIMENTO
    };

    struct Retencao {
        QString descricao;
        QString codigo;
        Decimal valor;  // IT_VLRRETIDO, positive
    };

    // One document line with the withholding lines of its title.
    struct Documento {
        int titulo = 0;
        QDate emissao;
        QString duplicata;
        QString descricao;
        int fornecedor = 0;
        QString razao;
        QString cnpj;
        Decimal valor;   // IT_VLRTOTAL
        Decimal retido;  // TOTAL_RETIDO, positive
        QList<Retencao> retencoes;
        Decimal pago() const { return valor - retido; }
    };

    static QList<Resumo> sintetico(const Filtro& filtro);
    // The tax code is not a condition of the detailed form.
    static QList<Documento> analitico(const Filtro& filtro);

    struct Fornecedor {
        int codigo = 0;
        QString reduzido;
        QString razao;
    };
    static std::optional<Fornecedor> fornecedor(int cfcodigo);
};

}  // namespace kv::finance::payables
