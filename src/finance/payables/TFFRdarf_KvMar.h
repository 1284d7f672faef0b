#pragma once

#include "platform/Decimal.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QString>

namespace kv::finance::payables {

// The two federal tax guides of a tax title, each drawn twice on an A4 page
// (upper and lower copy): the DARF of the Receita Federal and the GPS of the
// INSS.
class TFFRdarf_KvMar {
public:
    struct Guia {
        QString empresa;  // the company's name
        QString telefone;
        QString endereco;  // GPS: street line
        QString bairroCidadeUf;
        QString cep;
        QString cnpj;  // already formatted
        QDate apuracao;
        QDate vencimento;
        QString codigo;      // the tax's payment code
        QString referencia;  // DARF reference / GPS identifier
        Decimal principal;   // TI_VLRTOTAL
        Decimal multa;
        Decimal juros;
        Decimal total;             // TI_VLRTITULO
        QString fornecedorOrigem;  // the supplier and document of the title the tax came from
        QString documentoOrigem;
    };

    static ui::ReportDocument darf(const Guia& guia);
    static ui::ReportDocument gps(const Guia& guia);
};

}  // namespace kv::finance::payables
