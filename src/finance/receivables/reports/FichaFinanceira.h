#pragma once

#include "finance/receivables/reports/ReceivableReportBase.h"
#include "ui/ReportDocument.h"

namespace kv::finance::receivables {

// The client's financial record ("Ficha Financeira"): its registration
// data, credit limit, last and largest purchases, the purchase volume of
// the last 12 months, the balance left under the limit, the settled title
// paid with the longest delay, its largest recorded accumulation of debt
// with its titles (HISTACUM, only read here) and its open titles.
class FichaFinanceira {
public:
    // Reads everything of client `cliente` (CFCODIGO, bound); `hoje` is the
    // end of the 12 months. Throws db::DatabaseError.
    void CarregarDados(int cliente, const QDate& hoje = QDate::currentDate());

    QVariantMap cliente;                                             // the CLIENTES row
    QString rotuloInscricao, inscricao, rotuloDocumento, documento;  // "RG"/"CPF" for CL_TIPO 2
    QString valorUltimaCompra, dataUltimaCompra, valorMaiorCompra, dataMaiorCompra;
    QString volume12Meses, saldoDisponivel;
    bool saldoNegativo = false;  // printed in red
    // "Nº Lançamento", "Documento", "Data vencimento", "Valor", "Data
    // pagamento", "Dias", "Valor pago": blank when no settled late title.
    QStringList maiorPeriodo;
    QList<QVariantMap> titulosAbertos, historico;

    QString empresa, codigoEmpresa;  // the current company's name and code
    QDate emissao = QDate::currentDate();

    ui::ReportDocument relatorio() const;
};

}  // namespace kv::finance::receivables
